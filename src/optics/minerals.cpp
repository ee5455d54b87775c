// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/minerals.h"

#include "core/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace telvandor::optics {

namespace {

constexpr std::size_t kColumns = 10;

struct SignForm
{
    std::string_view text;
    OpticSign sign;
};

// The sign column's forms. The minus may be typed as a hyphen or as the
// typographic minus sign.
constexpr std::array<SignForm, 7> kSignForms = { {
    { "isótropo", OpticSign::Isotropic },
    { "uniáxico +", OpticSign::UniaxialPositive },
    { "uniáxico -", OpticSign::UniaxialNegative },
    { "uniáxico −", OpticSign::UniaxialNegative },
    { "biáxico +", OpticSign::BiaxialPositive },
    { "biáxico -", OpticSign::BiaxialNegative },
    { "biáxico −", OpticSign::BiaxialNegative },
} };

std::string_view trimmed(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> splitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(trimmed(line.substr(0, tab)));
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

// A whole field read as a number, independent of the locale.
std::optional<double> number(std::string_view s)
{
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || error != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<OpticSign> signFrom(std::string_view s)
{
    for (const SignForm &form : kSignForms) {
        if (form.text == s)
            return form.sign;
    }
    return std::nullopt;
}

bool isBiaxial(OpticSign sign)
{
    return sign == OpticSign::BiaxialPositive || sign == OpticSign::BiaxialNegative;
}

bool isUniaxial(OpticSign sign)
{
    return sign == OpticSign::UniaxialPositive || sign == OpticSign::UniaxialNegative;
}

// Why the row's fields do not make a mineral, or an empty string.
std::string rowFault(const std::vector<std::string_view> &f, MineralRow &row)
{
    if (f.size() != kColumns)
        return "tiene " + std::to_string(f.size()) + " columnas en vez de " + std::to_string(kColumns);
    if (f[0].empty() || f[1].empty() || f[2].empty())
        return "le falta el nombre, el nombre inglés o el grupo";
    if (f[9].empty())
        return "no cita su fuente";
    row.nombre = f[0];
    row.name = f[1];
    row.grupo = f[2];

    const char *labels[3] = { "nα", "nβ", "nγ" };
    double *values[3] = { &row.alfa, &row.beta, &row.gamma };
    std::string *texts[3] = { &row.alfaText, &row.betaText, &row.gammaText };
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> n = number(f[3 + i]);
        if (!n)
            return std::string(labels[i]) + " «" + std::string(f[3 + i]) + "» no es un número";
        if (*n < kIndexMin || *n > kIndexMax)
            return std::string(labels[i]) + " = " + std::string(f[3 + i]) + " está fuera de "
                + decimalText(kIndexMin) + " … " + decimalText(kIndexMax);
        *values[i] = *n;
        *texts[i] = f[3 + i];
    }

    const std::optional<OpticSign> sign = signFrom(f[6]);
    if (!sign)
        return "el signo «" + std::string(f[6]) + "» no es ninguna de las formas conocidas";
    row.sign = *sign;
    if (row.sign == OpticSign::Isotropic && !(row.alfa == row.beta && row.beta == row.gamma))
        return "un isótropo necesita nα = nβ = nγ";
    if (isUniaxial(row.sign) && !(row.alfa == row.beta && row.gamma != row.alfa))
        return "un uniáxico necesita nα = nβ = nω y nγ = nε distinto";
    if (isBiaxial(row.sign) && !(row.alfa < row.beta && row.beta <= row.gamma))
        return "un biáxico necesita nα < nβ ≤ nγ";

    if (!f[7].empty()) {
        if (!isBiaxial(row.sign))
            return "da un 2V a un mineral que no es biáxico";
        const std::size_t dash = f[7].find('-', 1);
        const std::optional<double> low = number(trimmed(f[7].substr(0, dash)));
        const std::optional<double> high
            = dash == std::string_view::npos ? low : number(trimmed(f[7].substr(dash + 1)));
        if (!low || !high || *low < 0 || *high > 90 || *low > *high)
            return "el 2V «" + std::string(f[7]) + "» no es un ángulo ni un intervalo dentro de 0 … 90";
        row.twoVLow = *low;
        row.twoVHigh = *high;
    }
    row.composition = f[8];
    row.source = f[9];
    return {};
}

} // namespace

std::string signText(OpticSign sign)
{
    for (const SignForm &form : kSignForms) {
        if (form.sign == sign)
            return std::string(form.text);
    }
    return {};
}

MineralTable parseMineralTable(std::string_view text)
{
    MineralTable table;
    bool headerSeen = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (trimmed(line).empty() || line.front() == '#')
            continue;
        if (!headerSeen) {
            headerSeen = true;
            continue;
        }
        MineralRow row;
        std::string fault = rowFault(splitTabs(line), row);
        for (const MineralRow &earlier : table.rows) {
            if (fault.empty() && (earlier.nombre == row.nombre || earlier.name == row.name))
                fault = "repite el nombre de otra fila";
        }
        if (fault.empty())
            table.rows.push_back(std::move(row));
        else
            table.warnings.push_back("línea " + std::to_string(lineNumber) + ": " + fault);
    }
    return table;
}

} // namespace telvandor::optics
