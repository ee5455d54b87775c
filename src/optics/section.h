// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a student reads off one section of the crystal on the rotating stage
// of a polarising microscope, as numbers: the section's two indices and
// their vibration directions, its retardation and interference order, where
// it goes dark, and what an accessory does to it.
//
// The section is cut normal to a wave normal of the crystal frame and
// placed on the stage with its slow direction (the vibration direction of
// the larger index n2) at a start angle (where the grain's traces put it,
// grain.h); the stage turns it counterclockwise from there, angles counted
// from E–W as the observer sees it.

#include "optics/crystal.h"
#include "optics/jones.h"

#include <vector>

namespace telvandor::optics {

// A section whose two indices differ by no more than this is circular: what
// is left is the rounding of the arithmetic, not a birefringence (none is
// measured to better than 1e-5).
constexpr double kCircularSection = 1e-12;

struct SectionReading
{
    double n1 = 0, n2 = 0; // indices of the section, n1 <= n2
    double birrefringencia = 0; // n2 − n1
    double retardo = 0; // Γ = 1000 · t · (n2 − n1), nm
    Vector lenta; // the slow vibration direction in the crystal frame, largest component > 0
    double anguloLenta = 0; // the slow direction on the stage, degrees in [0, 180)
    // The index the polariser's light meets at this stage angle
    // (polariserIndex in grain.h).
    double indicePolarizador = 0;
    // Stage angles in [0, 360) at which a vibration direction lies along a
    // polariser, E–W or N–S, and the section is dark between crossed
    // polars; none for a circular section, which is dark at every angle.
    std::vector<double> extinciones;
    int orden = 0; // interference order of Γ: 1 below 551 nm, 2 below 1102 nm, ... (at most 1000001)
    // With an accessory: +1 addition, −1 subtraction, 0 at extinction or
    // for a circular section; and the retardation the eye then sees,
    // |Γ ± Γacc| (the accessory's alone when the section adds nothing).
    int sentido = 0;
    double retardoTotal = 0;
};

// The section of the crystal `n`, `thickness` µm thick, normal to the wave
// normal `normal` (any length but zero), its slow direction at `start`
// degrees at stage 0, at stage angle `stage` degrees, with `accessory` in
// its slot (the quartz wedge at `wedge` nm).
SectionReading readSection(const PrincipalIndices &n, double thickness, const Vector &normal, double start,
    double stage, Accessory accessory, double wedge);

} // namespace telvandor::optics
