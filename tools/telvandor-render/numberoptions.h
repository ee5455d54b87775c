// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tool's numeric options, one row each: the range it accepts and the
// commit the window's control makes with it. A value is read whole (a
// decimal comma as the point), refused outside its range, and only then
// committed as Return in the window's field would, so the tool draws what
// the window would show after the same numbers.

#include "model/choices.h"

#include <QString>

#include <optional>
#include <vector>

namespace telvandor {

struct NumberOption
{
    const char *name;
    const char *description; // Spanish source, context "telvandor-render"
    const char *valueName;
    double low, high;
    enum Kind {
        Index, // committed before the rest; the crystal is then classified once
        Value,
        Stage, // in the figure the stage's wider range
        Microscope, // the microscope's view is then reported too
        Own, // a number the tool itself uses, not a choice
    } kind
        = Value;
    // The window's commit of a value within range; null for Own.
    void (*commit)(model::Choices &, double, bool figure) = nullptr;
    bool whole = false; // whole numbers only
};

// Every numeric option, in the order their commits are made.
const std::vector<NumberOption> &numberOptions();

// `text` as the value of `option`, within its range (the stage's range in
// the figure); none, with the reason for the user in `error`, otherwise.
std::optional<double> readNumberOption(
    const NumberOption &option, const QString &text, bool figure, QString &error);

// The range `option` accepts, as shown in its help and its errors.
QString rangeText(const NumberOption &option, bool figure);

} // namespace telvandor
