// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/section.h"

#include <cmath>

namespace telvandor::optics {

SectionReading readSection(const PrincipalIndices &n, double thickness, const Vector &normal, double stage,
    Accessory accessory, double wedge)
{
    SectionReading r;
    const Vibrations waves = vibrationDirections(n, normal);
    r.n1 = waves.indices.n1;
    r.n2 = waves.indices.n2;
    r.birrefringencia = r.n2 - r.n1;
    r.retardo = retardation(thickness, r.birrefringencia);
    // A vibration direction is a line: written with its largest component positive.
    const Vector d = waves.d2;
    const double largest = std::fabs(d.x) >= std::fabs(d.y) && std::fabs(d.x) >= std::fabs(d.z) ? d.x
        : std::fabs(d.y) >= std::fabs(d.z)                                                      ? d.y
                                                                                                : d.z;
    r.lenta = largest < 0 ? Vector { -d.x, -d.y, -d.z } : d;
    r.anguloLenta = wrappedAngle(stage, 180);

    // The slow direction stands at the stage angle, the fast one across it:
    // one of them lies along a polariser every quarter turn. A circular
    // section has no vibration directions of its own.
    const bool circular = !(r.birrefringencia > kCircularSection);
    if (!circular)
        r.extinciones = { 0, 90, 180, 270 };
    r.orden = interferenceOrder(r.retardo);

    if (accessory != Accessory::None) {
        const double extra = accessoryRetardation(accessory, wedge);
        r.sentido = circular ? 0 : accessorySense(stage);
        r.retardoTotal = r.sentido == 0 ? extra : std::fabs(r.retardo + r.sentido * extra);
    } else {
        r.retardoTotal = r.retardo;
    }
    return r;
}

} // namespace telvandor::optics
