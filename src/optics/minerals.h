// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mineral table: one row per mineral with its published principal
// refractive indices, optic sign and 2V, read from plain text that a
// mineralogist can read and correct (see data/minerales.tsv for the format).
// Pure standard C++: reading the compiled-in file and searching it by name
// live in src/minerals.

#include "optics/classification.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace telvandor::optics {

struct MineralRow
{
    std::string nombre, name, grupo; // Spanish name, English name, group
    // The indices in the program's convention (uniaxial: nα = nβ = nω,
    // nγ = nε), as numbers and exactly as written in the table, so that a
    // choice types the same digits a user would.
    double alfa = 0, beta = 0, gamma = 0;
    std::string alfaText, betaText, gammaText;
    OpticSign sign = OpticSign::Isotropic;
    // Published 2V about the acute bisectrix, in degrees; a single value has
    // low == high. Empty where the source gives none.
    std::optional<double> twoVLow, twoVHigh;
    std::string composition, source;
};

struct MineralTable
{
    std::vector<MineralRow> rows;
    // One line per row left out, naming its line number and the fault.
    std::vector<std::string> warnings;
};

// Reads the table. Lines starting with '#' and blank lines are skipped; the
// first other line is the header. Every row is checked: each index a number
// within [kIndexMin, kIndexMax] (the program could not show another), the indices in the order the
// declared character needs (isotropic nα = nβ = nγ; uniaxial nα = nβ ≠ nγ,
// so a negative one has nγ < nα; biaxial nα < nβ ≤ nγ), a known sign, a 2V
// only on a biaxial row and within 0–90°, and a name not used before. A row
// that fails is left out with a warning; nothing else happens.
MineralTable parseMineralTable(std::string_view text);

// The sign column's text for a sign ("uniáxico -" and so on).
std::string signText(OpticSign sign);

} // namespace telvandor::optics
