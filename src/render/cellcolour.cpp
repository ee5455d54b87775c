// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/cellcolour.h"

#include <cmath>

namespace telvandor::render {

// |round(v)|, as std::round rounds, half away from zero, but without a
// library call (the processors the program is built for have no rounding
// instruction; the call cost as much as the rest of a cell's colour). Beyond 2^52 every
// double is whole already; below, the truncation and the fraction left are
// exact. Only the sign of a zero differs from std::round's, which the
// absolute value drops.
static double absoluteRound(double v)
{
    if (!(std::fabs(v) < 0x1p52))
        return std::fabs(v);
    const double whole = static_cast<double>(static_cast<long long>(v));
    const double fraction = v - whole;
    return std::fabs(whole + (fraction >= 0.5 ? 1.0 : fraction <= -0.5 ? -1.0 : 0.0));
}

void spectrumPositions(
    const double *__restrict index, std::size_t count, double alfa, double gamma, double *__restrict position)
{
    const double scale = 351 / (gamma - alfa);
    // nalfa above ngamma: mirror, so the smaller index is still violet.
    const bool mirrored = alfa > gamma;
    for (std::size_t j = 0; j < count; ++j) {
        const double p = absoluteRound((index[j] - alfa) * scale);
        position[j] = mirrored ? std::fabs(p - 350) : p;
    }
}

double spectrumPosition(double index, double alfa, double gamma)
{
    double position;
    spectrumPositions(&index, 1, alfa, gamma, &position);
    return position;
}

} // namespace telvandor::render
