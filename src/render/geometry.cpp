// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/geometry.h"

#include <cmath>

namespace telvandor::render {

DirectionValues directionValues(const Indices &n, long long espesor, long long compensador, double sinRho,
    double cosRho, double sinPhi, double cosPhi)
{
    DirectionValues d;
    d.z = cosRho;
    d.y = sinRho * sinPhi;
    d.x = sinRho * cosPhi;
    d.distancia = optics::vibrationIndex(n, sinRho, cosRho, sinPhi, cosPhi);
    d.coordX = d.distancia * d.x;
    d.coordY = d.distancia * d.y;
    d.coordZ = d.distancia * d.z;
    const optics::WaveIndices w = optics::waveNormalIndices(n, { d.coordX, d.coordY, d.coordZ });
    d.n1 = w.n1;
    d.n2 = w.n2;
    d.birrefringencia = d.n2 - d.n1;
    d.retardo = optics::retardation(static_cast<double>(espesor), d.birrefringencia)
        + static_cast<double>(compensador);
    return d;
}

DirectionValues directionValues(
    const Indices &n, long long espesor, long long compensador, double rho, double phi)
{
    const double r = toRadians(rho), p = toRadians(phi);
    return directionValues(n, espesor, compensador, std::sin(r), std::cos(r), std::sin(p), std::cos(p));
}

Rotation::Rotation(long long giroX, long long giroY, long long giroZ)
{
    const double a = toRadians(static_cast<double>(giroX));
    const double b = toRadians(static_cast<double>(giroY));
    const double c = toRadians(static_cast<double>(giroZ));
    ca = std::cos(a);
    sa = std::sin(a);
    cb = std::cos(b);
    sb = std::sin(b);
    cc = std::cos(c);
    sc = std::sin(c);
}

LoopValues loopValues(double start, double end, double step)
{
    LoopValues loop;
    double v = start;
    while (!(v > end)) {
        loop.values.push_back(v);
        const double next = v + step;
        if (next == v) // a step lost in the magnitude of v would never end the loop
            break;
        v = next;
    }
    loop.beyond = v;
    return loop;
}

double effectiveStep(double intervalo)
{
    if (!std::isfinite(intervalo) || !(intervalo > 0))
        return 0;
    return intervalo < kMinimumStep ? kMinimumStep : intervalo;
}

static AngleTrig angleTrig(double start, double end, double step, double half)
{
    LoopValues loop = loopValues(start, end, step);
    AngleTrig t;
    t.beyond = loop.beyond;
    t.value = std::move(loop.values);
    const std::size_t n = t.value.size();
    t.sin.resize(n);
    t.cos.resize(n);
    t.sinPlus.resize(n);
    t.cosPlus.resize(n);
    t.sinMinus.resize(n);
    t.cosMinus.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double c = toRadians(t.value[i]);
        const double p = toRadians(t.value[i] + half);
        const double m = toRadians(t.value[i] - half);
        t.sin[i] = std::sin(c);
        t.cos[i] = std::cos(c);
        t.sinPlus[i] = std::sin(p);
        t.cosPlus[i] = std::cos(p);
        t.sinMinus[i] = std::sin(m);
        t.cosMinus[i] = std::cos(m);
    }
    return t;
}

SamplingGrid makeGrid(double rhoStart, double rhoEnd, double phiStart, double phiEnd, double step)
{
    SamplingGrid grid;
    grid.step = step;
    grid.half = 0.5 * step;
    if (!(step > 0))
        return grid;
    grid.rho = angleTrig(rhoStart, rhoEnd, step, grid.half);
    grid.phi = angleTrig(phiStart, phiEnd, step, grid.half);
    return grid;
}

void computeRow(const SamplingGrid &grid, std::size_t i, const CellParams &params, const Rotation &rotation,
    std::vector<Cell> &row)
{
    const AngleTrig &rho = grid.rho, &phi = grid.phi;
    const std::size_t count = phi.value.size();
    row.resize(count);
    const double sr = rho.sin[i], cr = rho.cos[i];
    const double srp = rho.sinPlus[i], crp = rho.cosPlus[i];
    const double srm = rho.sinMinus[i], crm = rho.cosMinus[i];
    const CanvasMapping &canvas = params.canvas;

    for (std::size_t j = 0; j < count; ++j) {
        Cell &cell = row[j];
        cell.values
            = directionValues(params.n, params.espesor, params.compensador, sr, cr, phi.sin[j], phi.cos[j]);
        const DirectionValues &d = cell.values;

        // A cell lies on the sphere through its centre point.
        const double radius = d.distancia;

        const double spm = phi.sinMinus[j], cpm = phi.cosMinus[j];
        const double spp = phi.sinPlus[j], cpp = phi.cosPlus[j];
        const double cs[4][4] = {
            { srp, crp, spm, cpm }, // rho + h, phi - h
            { srp, crp, spp, cpp }, // rho + h, phi + h
            { srm, crm, spp, cpp }, // rho - h, phi + h
            { srm, crm, spm, cpm }, // rho - h, phi - h
        };
        for (int k = 0; k < 4; ++k) {
            const double s = cs[k][0], c = cs[k][1], sp = cs[k][2], cp = cs[k][3];
            const Vec3 p = rotation.apply({ radius * (s * cp), radius * (s * sp), radius * c });
            const PlanePoint q = isometric(p);
            cell.corner[2 * k] = canvas.x(q.u);
            cell.corner[2 * k + 1] = canvas.y(q.v);
        }
    }
}

} // namespace telvandor::render
