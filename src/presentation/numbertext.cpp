// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/numbertext.h"

#include <QLocale>

#include <cmath>

namespace telvandor {

double textToNumber(QStringView text)
{
    return leadingNumber(std::u16string_view(
        reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())));
}

std::optional<double> wholeTextNumber(QString text)
{
    text = text.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString numberToText(double value)
{
    return QString::fromStdString(decimalText(value));
}

QString integerToText(long long value)
{
    return QString::number(value);
}

} // namespace telvandor
