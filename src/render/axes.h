// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The orientation mark in the lower right of the graphic: the principal axes
// X, Y, Z of the indicatrix and the two optic axes, turned like the model
// around a fixed origin, so the reader sees how the model is turned.

#include "render/geometry.h"
#include "render/pass.h"

class QPainter;

namespace telvandor::render {

struct AxisPixel
{
    bool valid = false; // false when the end point is not a number
    int x = 0, y = 0;
};

// Origin of the mark: 150 px right of and 200 px below the canvas centre.
AxisPixel axisOrigin(const PassInput &in);

// Pixel end of the axis through the model point p (turned by `rotation`).
// The figure's mark shows the crystal as the plate lies on the stage, seen
// from above (east to the right, north up), and does not follow the zoom;
// the surface graphs' is isometric, with the horizontal extent of the Z axis
// divided by ngamma. Coordinates far off the canvas are clamped.
AxisPixel axisEnd(const Vec3 &p, const Rotation &rotation, const PassInput &in, bool zAxis);

// Draws the principal axes (not for isorefraction) and the optic axes (not
// for the figure), leaving the working values of the last axis in `state`.
void drawAxes(QPainter *g, const PassInput &in, PassResult &state);

} // namespace telvandor::render
