// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace telvandor::render;

namespace {

const Indices kDefault { 1.55, 1.56, 1.58 };

struct DirectionCase
{
    double rho, phi;
    double distancia, n1, n2, retardo;
};

} // namespace

TEST(DirectionValues, AlongThePrincipalAxes)
{
    // Along z the waves vibrate along x and y; along x, along y and z.
    const DirectionCase cases[] = {
        { 0, 0, 1.58, 1.55, 1.56, 300 },
        { 90, 0, 1.55, 1.56, 1.58, 600 },
        { 90, 90, 1.56, 1.55, 1.58, 900 },
    };
    for (const DirectionCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << "rho " << c.rho << " phi " << c.phi);
        const DirectionValues d = directionValues(kDefault, 30, 0, c.rho, c.phi);
        EXPECT_NEAR(d.distancia, c.distancia, 1e-9);
        EXPECT_NEAR(d.n1, c.n1, 1e-9);
        EXPECT_NEAR(d.n2, c.n2, 1e-9);
        EXPECT_NEAR(d.birrefringencia, c.n2 - c.n1, 1e-9);
        EXPECT_NEAR(d.retardo, c.retardo, 1e-5);
        EXPECT_NEAR(d.coordZ, d.distancia * d.z, 1e-15);
    }
}

TEST(DirectionValues, FiveDigitPiLeavesTheEquatorSlightlyTilted)
{
    const DirectionValues d = directionValues(kDefault, 30, 0, 90, 0);
    EXPECT_NEAR(d.z, 1.3268e-6, 1e-10);
    EXPECT_NE(d.z, 0.0);
}

TEST(DirectionValues, CompensatorAddsToTheRetardation)
{
    const DirectionValues d = directionValues(kDefault, 30, -551, 0, 0);
    EXPECT_NEAR(d.retardo, 300 - 551, 1e-5);
}

TEST(DirectionValues, IsotropicDirectionsHaveNoBirefringenceOrAreUndefined)
{
    const Indices iso { 1.55, 1.55, 1.55 };
    for (double rho : { 0.0, 33.0, 90.0, 147.0 }) {
        const DirectionValues d = directionValues(iso, 30, 7, rho, 41);
        EXPECT_NEAR(d.distancia, 1.55, 1e-12);
        if (!std::isnan(d.retardo)) {
            EXPECT_NEAR(d.retardo, 7, 1e-3) << rho;
        }
    }
}

TEST(Rotation, TurnsInTheOrderXThenYThenZ)
{
    struct Case
    {
        long long gx, gy, gz;
        Vec3 in, out;
    } const cases[] = {
        { 0, 0, 0, { 1, 2, 3 }, { 1, 2, 3 } },
        { 0, 0, -90, { 1, 0, 0 }, { 1.3268e-6, 0.99999999999912, 0 } },
        { -90, 0, 0, { 0, 1, 0 }, { 0, 1.3268e-6, 0.99999999999912 } },
        { 0, -90, 0, { 0, 0, 1 }, { -0.99999999999912, 0, 1.3268e-6 } },
        // x first: (0, 1, 0) goes to z, which the turn about y then carries to -x.
        { -90, -90, 0, { 0, 1, 0 }, { -1, 0, 0 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.gx << " " << c.gy << " " << c.gz);
        const Vec3 r = Rotation(c.gx, c.gy, c.gz).apply(c.in);
        EXPECT_NEAR(r.x, c.out.x, 1e-5);
        EXPECT_NEAR(r.y, c.out.y, 1e-5);
        EXPECT_NEAR(r.z, c.out.z, 1e-5);
    }
    const Vec3 r = Rotation(0, 0, -90).apply({ 1, 0, 0 });
    EXPECT_NEAR(r.x, 1.3268e-6, 1e-10);
    EXPECT_NEAR(r.y, 0.99999999999912, 1e-14);
    EXPECT_EQ(r.z, 0.0);
}

TEST(CanvasMapping, CentresOnTheCanvasWithVDownward)
{
    const CanvasMapping m { 100, 450, 550 };
    EXPECT_DOUBLE_EQ(m.x(0), 225);
    EXPECT_DOUBLE_EQ(m.y(0), 275);
    EXPECT_DOUBLE_EQ(m.y(0.816496580927726), 275 + 81.6496580927726);
    EXPECT_DOUBLE_EQ(m.x(-1), 125);
}

TEST(LoopValues, CountsByRepeatedAddition)
{
    struct Case
    {
        double start, end, step;
        std::size_t count;
        double last, beyond;
    } const cases[] = {
        { -1, 181, 4, 46, 179, 183 },
        { -1, 361, 4, 91, 359, 363 },
        { -1, 181, 0.5, 365, 181, 181.5 },
        { -1, 361, 0.5, 725, 361, 361.5 },
        { 0, 40, 4, 11, 40, 44 },
        { -1, 181, 1e300, 1, -1, 1e300 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << ".." << c.end << " by " << c.step);
        const LoopValues l = loopValues(c.start, c.end, c.step);
        ASSERT_EQ(l.values.size(), c.count);
        EXPECT_DOUBLE_EQ(l.values.back(), c.last);
        EXPECT_DOUBLE_EQ(l.beyond, c.beyond);
    }
    // 0.1 is not exact: the sums drift, and the loop follows them.
    const LoopValues drift = loopValues(0, 1, 0.1);
    double v = 0;
    for (double x : drift.values) {
        EXPECT_EQ(x, v);
        v += 0.1;
    }
}

TEST(EffectiveStep, BoundsTheSampling)
{
    const double nan = std::nan(""), inf = INFINITY;
    const struct
    {
        double in, out;
    } cases[] = { { 4, 4 }, { 0.5, 0.5 }, { 0.25, 0.25 }, { 0.1, 0.25 }, { 1e-9, 0.25 }, { 0, 0 }, { -1, 0 },
        { nan, 0 }, { inf, 0 }, { -inf, 0 }, { 1e300, 1e300 } };
    for (const auto &c : cases)
        EXPECT_EQ(effectiveStep(c.in), c.out) << c.in;
}

TEST(SamplingGrid, DefaultStepVisits4186Directions)
{
    const SamplingGrid grid = makeGrid(-1, 181, -1, 361, 4);
    EXPECT_EQ(grid.rho.value.size(), 46u);
    EXPECT_EQ(grid.phi.value.size(), 91u);
    EXPECT_EQ(grid.directions(), 4186u);
    EXPECT_EQ(makeGrid(-1, 181, -1, 361, 0.5).directions(), 264625u);
}

// Corners built from the per-pass tables, a row at a time, must equal
// corners built one by one from their angles, and the values those of one
// direction at a time: the tables are only a cache, and doing the cells
// side by side changes no bit.
TEST(ComputeRow, CornersMatchTheDirectConstruction)
{
    const double step = 4, h = 2;
    const SamplingGrid grid = makeGrid(-1, 181, -1, 361, step);
    const Rotation rotation(-30, 12, 45);
    CellParams p;
    p.n = kDefault;
    p.espesor = 30;
    p.canvas = { 100, 450, 550 };
    RowCells row, vibration;
    for (std::size_t i : { std::size_t(0), std::size_t(17), std::size_t(45) }) {
        computeRow(grid, i, p, rotation, RowValues::Waves, row);
        computeRow(grid, i, p, rotation, RowValues::Vibration, vibration);
        ASSERT_EQ(row.distancia.size(), 91u);
        for (std::size_t j : { std::size_t(0), std::size_t(50), std::size_t(90) }) {
            const double rho = grid.rho.value[i], phi = grid.phi.value[j];
            const DirectionValues d = directionValues(kDefault, 30, 0, rho, phi);
            EXPECT_EQ(row.distancia[j], d.distancia);
            EXPECT_EQ(vibration.distancia[j], d.distancia);
            EXPECT_EQ(row.n1[j], d.n1);
            EXPECT_EQ(row.n2[j], d.n2);
            EXPECT_EQ(row.retardo[j], d.retardo);
            const double radius = d.distancia;
            const double corners[4][2]
                = { { rho + h, phi - h }, { rho + h, phi + h }, { rho - h, phi + h }, { rho - h, phi - h } };
            for (int k = 0; k < 4; ++k) {
                const double r = toRadians(corners[k][0]), f = toRadians(corners[k][1]);
                const Vec3 q = rotation.apply({ radius * (std::sin(r) * std::cos(f)),
                    radius * (std::sin(r) * std::sin(f)), radius * std::cos(r) });
                const PlanePoint pp = isometric(q);
                EXPECT_EQ(row.x[k][j], pp.u * 100 + 225) << i << " " << j << " " << k;
                EXPECT_EQ(row.y[k][j], pp.v * 100 + 275) << i << " " << j << " " << k;
                EXPECT_EQ(vibration.x[k][j], row.x[k][j]);
                EXPECT_EQ(vibration.y[k][j], row.y[k][j]);
            }
        }
    }
}
