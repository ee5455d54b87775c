// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value that colours a cell of the three surface graphs.

#include <cstddef>

namespace telvandor::render {

// Position on the spectrum scale (keys 0..350) of an index between nalfa and
// ngamma: the smaller of the two at the violet end, the larger just past the
// red end (351, which has no key). Whole numbers, or NaN / infinity when
// nalfa = ngamma.
double spectrumPosition(double index, double alfa, double gamma);

// spectrumPosition of each of `count` indices, the same to the last bit,
// with what a row of cells shares worked out once.
void spectrumPositions(const double *index, std::size_t count, double alfa, double gamma, double *position);

} // namespace telvandor::render
