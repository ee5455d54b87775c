// SPDX-License-Identifier: GPL-3.0-or-later
// Legend values, cell colour keys, the orientation mark and clipping.
#include "render/axes.h"
#include "render/cellcolour.h"
#include "render/clip.h"
#include "render/legend.h"
#include "render_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace telvandor::render;
using telvandor::render::testing::defaultInput;

TEST(SpectrumPosition, MapsNalfaToNgammaOntoTheScale)
{
    const double nan = std::nan("");
    const struct
    {
        double index, alfa, gamma, position;
    } cases[] = {
        { 1.56, 1.55, 1.58, 117 },
        { 1.57, 1.55, 1.58, 234 },
        { 1.58, 1.55, 1.58, 351 },
        { 1.55, 1.55, 1.58, 0 },
        // Mirrored when nalfa > ngamma.
        { 1.58, 1.58, 1.55, 350 },
        { 1.55, 1.58, 1.55, 1 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(spectrumPosition(c.index, c.alfa, c.gamma), c.position)
            << c.index << " " << c.alfa << " " << c.gamma;
    EXPECT_FALSE(std::isfinite(spectrumPosition(1.56, 1.55, 1.55)));
    EXPECT_TRUE(std::isnan(spectrumPosition(nan, 1.55, 1.58)));
}

// The position is the nearest whole number, halves away from zero, as the
// library's round gives it: at halves, just off them, and where every
// double is whole already.
TEST(SpectrumPosition, RoundsAsTheLibraryRounds)
{
    const double alfa = 0, gamma = 351; // the index is the position, unrounded
    std::vector<double> values = { 0.5, -0.5, 1.5, -1.5, 2.5, 116.5, -116.5, 0.49999999999999994,
        std::nextafter(116.5, 0.0), std::nextafter(116.5, 200.0), -std::nextafter(0.5, 0.0), 0x1p52 - 0.5,
        0x1p52 + 1, -0x1p60, 1e300, -0.0, std::numeric_limits<double>::infinity() };
    for (int k = -4000; k <= 4000; ++k)
        values.push_back(k * 0.125 + (k % 3) * 1e-9);
    std::vector<double> rows(values.size());
    spectrumPositions(values.data(), values.size(), alfa, gamma, rows.data());
    for (std::size_t k = 0; k < values.size(); ++k) {
        const double expected = std::fabs(std::round(values[k]));
        EXPECT_EQ(spectrumPosition(values[k], alfa, gamma), expected) << values[k];
        EXPECT_EQ(rows[k], expected) << values[k];
    }
}

TEST(Legend, StrokeValues)
{
    EXPECT_EQ(spectrumStrokeKey(0), 0);
    EXPECT_EQ(spectrumStrokeKey(1), 2); // 2.34
    EXPECT_EQ(spectrumStrokeKey(149), 349);
    EXPECT_EQ(spectrumStrokeKey(150), 351); // no key: repeats the stroke before
    const PassInput in = defaultInput();
    EXPECT_EQ(retardationStrokeValue(0, 30, in.birrefmax, 0), 0);
    EXPECT_EQ(retardationStrokeValue(75, 30, in.birrefmax, 0), 450);
    EXPECT_EQ(retardationStrokeValue(150, 30, in.birrefmax, 0), 900);
    // Compensator added after rounding, then the magnitude.
    EXPECT_EQ(retardationStrokeValue(0, 30, in.birrefmax, -551), 551);
    EXPECT_EQ(retardationStrokeValue(150, 30, in.birrefmax, -551), 349);
}

TEST(Legend, BetaTickOfTheDefaultCrystal)
{
    EXPECT_NEAR(betaTickX(1.55, 1.56, 1.58), 90, 1e-9);
    EXPECT_NEAR(betaTickX(1.55, 1.55, 1.58), 40, 1e-12);
    EXPECT_NEAR(betaTickX(1.55, 1.58, 1.58), 190, 1e-9);
}

TEST(Axes, OriginAndZAxisOfTheDefaultView)
{
    const PassInput in = defaultInput();
    const AxisPixel o = axisOrigin(in);
    EXPECT_EQ(o.x, 375);
    EXPECT_EQ(o.y, 475);
    const double k = 0.33;
    const Rotation none(0, 0, 0);
    const AxisPixel z = axisEnd({ 0, 0, k * in.gamma }, none, in, true);
    EXPECT_TRUE(z.valid);
    EXPECT_EQ(z.x, 375);
    EXPECT_EQ(z.y, 517);
    // X axis: isometric, to the right and up, truncated toward zero.
    const AxisPixel x = axisEnd({ k * in.alfa, 0, 0 }, none, in, false);
    EXPECT_EQ(x.x, static_cast<int>(375 + 100 * 0.7071067811865476 * k * 1.55));
    EXPECT_EQ(x.y, static_cast<int>(475 - 100 * 0.4082482904638631 * k * 1.55));
}

// The figure's mark shows the plate from above, turned by the stage, and
// does not follow the zoom: α - β has nα E–W and nβ N–S at 0°.
TEST(Axes, FigureMarkShowsThePlateFromAbove)
{
    PassInput in = defaultInput(Graph::Figure);
    in.escala = 200;
    const double k = 0.33 * 2;
    const AxisPixel x = axisEnd({ k * in.alfa, 0, 0 }, Rotation(0, 0, 0), in, false);
    EXPECT_EQ(x.x, static_cast<int>(375 + 100 * 0.33 * 1.55));
    EXPECT_EQ(x.y, 475);
    const AxisPixel y = axisEnd({ 0, k * in.beta, 0 }, Rotation(0, 0, 0), in, false);
    EXPECT_EQ(y.x, 375);
    EXPECT_EQ(y.y, static_cast<int>(475 - 100 * 0.33 * 1.56));
    // A quarter turn counterclockwise puts nα N–S.
    in.figure.platina = 90;
    const AxisPixel turned = axisEnd({ k * in.alfa, 0, 0 }, Rotation(0, 0, 0), in, false);
    EXPECT_EQ(turned.x, 375);
    EXPECT_EQ(turned.y, static_cast<int>(475 - 100 * 0.33 * 1.55));
}

TEST(Axes, WithXTurnTheZAxisExtentIsDividedByNgamma)
{
    PassInput in = defaultInput();
    in.giroX = -30;
    const Rotation r(in.giroX, 0, 0);
    const Vec3 p { 0, 0, 0.33 * in.gamma };
    const Vec3 q = r.apply(p);
    const AxisPixel z = axisEnd(p, r, in, true);
    EXPECT_EQ(z.x, static_cast<int>(375 + 100 * ((q.x - q.y) * 0.7071067811865476 / in.gamma)));
}

TEST(Axes, HugeOrUndefinedEndsAreClampedOrRefused)
{
    PassInput in = defaultInput();
    in.escala = 1e300;
    const AxisPixel big = axisEnd({ 1e300, 0, 0 }, Rotation(0, 0, 0), in, false);
    EXPECT_TRUE(big.valid);
    EXPECT_EQ(big.x, 1000000);
    EXPECT_EQ(big.y, -1000000);
    const AxisPixel undefined = axisEnd({ std::nan(""), 0, 0 }, Rotation(0, 0, 0), in, false);
    EXPECT_FALSE(undefined.valid);
}

TEST(ClipPolygon, KeepsInsideCutsAcrossDropsOutside)
{
    const QRectF r(0, 0, 100, 100);
    QPointF out[kClipCapacity];

    const QPointF inside[4] = { { 10, 10 }, { 20, 10 }, { 20, 20 }, { 10, 20 } };
    ASSERT_EQ(clipPolygon(inside, 4, r, out), 4);

    const QPointF across[4] = { { -50, 40 }, { 50, 40 }, { 50, 60 }, { -50, 60 } };
    const int n = clipPolygon(across, 4, r, out);
    ASSERT_EQ(n, 4);
    for (int i = 0; i < n; ++i) {
        EXPECT_GE(out[i].x(), 0);
        EXPECT_LE(out[i].x(), 50);
    }

    const QPointF outside[4] = { { 200, 200 }, { 300, 200 }, { 300, 300 }, { 200, 300 } };
    EXPECT_LT(clipPolygon(outside, 4, r, out), 3);

    // A huge quad covering the rectangle becomes the rectangle.
    const QPointF cover[4] = { { -1e12, -1e12 }, { 1e12, -1e12 }, { 1e12, 1e12 }, { -1e12, 1e12 } };
    const int m = clipPolygon(cover, 4, r, out);
    ASSERT_EQ(m, 4);
    for (int i = 0; i < m; ++i) {
        EXPECT_TRUE(out[i].x() == 0 || out[i].x() == 100);
        EXPECT_TRUE(out[i].y() == 0 || out[i].y() == 100);
    }

    // A diamond poking out on all four sides becomes an octagon; a square
    // over one corner keeps four vertices.
    const QPointF diamond[4] = { { 50, -20 }, { 120, 50 }, { 50, 120 }, { -20, 50 } };
    EXPECT_EQ(clipPolygon(diamond, 4, r, out), 8);
    const QPointF corner[4] = { { 90, 90 }, { 150, 90 }, { 150, 150 }, { 90, 150 } };
    EXPECT_EQ(clipPolygon(corner, 4, r, out), 4);
}
