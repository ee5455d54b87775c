// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/section.h"

#include "optics/grain.h"

#include <algorithm>
#include <cmath>

namespace telvandor::optics {

SectionReading readSection(const PrincipalIndices &n, double thickness, const Vector &normal, double start,
    double stage, Accessory accessory, double wedge)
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
    const double slow = start + stage;
    r.anguloLenta = wrappedAngle(std::round(slow * 1e9) / 1e9, 180) + 0.0;
    r.indicePolarizador = polariserIndex(r.n1, r.n2, slow);

    // The slow direction stands at start + stage, the fast one across it:
    // one of them lies along a polariser every quarter turn. A circular
    // section has no vibration directions of its own.
    const bool circular = !(r.birrefringencia > kCircularSection);
    if (!circular) {
        // Rounded to a billionth of a degree (as the slow direction above),
        // so that a start a rounding short of a right angle puts no
        // position at 360°.
        for (int quarter = 0; quarter < 4; ++quarter)
            r.extinciones.push_back(wrappedAngle(std::round((90 * quarter - start) * 1e9) / 1e9, 360) + 0.0);
        std::sort(r.extinciones.begin(), r.extinciones.end());
    }
    r.orden = interferenceOrder(r.retardo);

    if (accessory != Accessory::None) {
        const double extra = accessoryRetardation(accessory, wedge);
        r.sentido = circular ? 0 : accessorySense(slow);
        r.retardoTotal = r.sentido == 0 ? extra : std::fabs(r.retardo + r.sentido * extra);
    } else {
        r.retardoTotal = r.retardo;
    }
    return r;
}

} // namespace telvandor::optics
