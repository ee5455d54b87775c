// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour bar under the graphic: spectrum colours from nalfa to ngamma
// for the isovibration and isorefraction graphs, interference colours from
// the compensator to the plate's largest retardation for isobirefringence.

#include "render/pass.h"

class QPainter;

namespace telvandor::render {

// The bar's 151 strokes run from x = 40 to x = 190.
constexpr int kLegendStrokes = 151;

// Spectrum key of stroke i: the 151 strokes spread over 0..351.
double spectrumStrokeKey(int i);

// Retardation of stroke i of the interference bar, before quantisation:
// |round(i * (espesor * birrefmax * 10) / 1.5) + compensador|.
double retardationStrokeValue(int i, long long espesor, double birrefmax, long long compensador);

// The retardation at the top end of the interference bar, nm: the plate's
// largest plus the compensator's.
double retardationBarTop(const PassInput &in);

// Where the nbeta tick stands on the spectrum bar.
double betaTickX(double alfa, double beta, double gamma);

// Draws the legend of the selected graph (the figure's caption), leaving the
// working values of the lookups in `state`.
void drawLegend(QPainter *g, const PassInput &in, PassResult &state);

} // namespace telvandor::render
