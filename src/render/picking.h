// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// From a pixel of the picture back to the direction drawn there: a click on
// the indicatrix or on the interference figure chooses a wave normal. The
// inverse of the pass's canvas mapping, projection and rotation
// (render/geometry.h) or of the figure's (render/figure.h), for the picture
// the pass drew from `in`.

#include "render/pass.h"

#include <optional>

namespace telvandor::render {

// A direction of the crystal frame (x along nα, y along nβ, z along nγ):
// ρ from z in [0, 180], φ from x in [0, 360), degrees.
struct DirectionAngles
{
    double rho = 0, phi = 0;
};

// The direction whose point the picture shows at pixel (x, y) of the
// canvas, or none off the surface.
//
// Indicatrix graphs: the line of sight through the pixel, along the
// isometric viewing diagonal (1, 1, 1) of the turned model, meets the
// ellipsoid x²/nα² + y²/nβ² + z²/nγ² = 1 in two points. The picture shows
// the one painted last: the pass paints in rising ρ with no hidden-surface
// removal, so it is the point of larger ρ.
//
// Interference figure: the wave normal whose light reaches that point of
// the disc (optics/conoscopy.h), pointing up through the plate.
std::optional<DirectionAngles> pickDirection(const PassInput &in, double x, double y);

} // namespace telvandor::render
