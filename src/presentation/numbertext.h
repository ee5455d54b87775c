// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text <-> number conversions of the fields, on Qt's strings. The rules
// themselves are core/numbers.h's.

#include "core/numbers.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace telvandor {

// leadingNumber of the text: "1,55" reads 1, "abc" reads 0.
double textToNumber(QStringView text);

// The whole text as one finite number, or none: a decimal comma reads as
// the point, spaces around it are allowed, an exponent too ("1e3"); "abc",
// "1,5x", "0x10", "NaN", "inf" and an empty text are none. For an option or
// a box that takes a number or refuses it, never guessing.
std::optional<double> wholeTextNumber(QString text);

// decimalText of the value: at most 7 significant digits, no trailing zeros.
QString numberToText(double value);

// Decimal text of an integer.
QString integerToText(long long value);

} // namespace telvandor
