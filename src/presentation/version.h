// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's version and credits, the same for the program and its
// render tool.

#include <QString>

namespace telvandor {

constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 0;
constexpr int kRevision = 0;
constexpr const char *kShortVersion = "1.0";
constexpr const char *kCredits = "el equipo de TELVANDOR";

// "1.0.0": major, minor and revision.
inline QString programVersion()
{
    return QStringLiteral("%1.%2.%3").arg(kMajorVersion).arg(kMinorVersion).arg(kRevision);
}

} // namespace telvandor
