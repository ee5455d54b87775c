// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/interferencescale.h"
#include "render/legend.h"
#include "render_test_support.h"

#include <gtest/gtest.h>

using namespace telvandor;
using namespace telvandor::render;
using namespace telvandor::render::testing;

namespace {

colour::InterferenceScale scaleOf(colour::Light light, colour::Polars polars)
{
    colour::ScaleChoice choice;
    choice.light = light;
    choice.polars = polars;
    return colour::InterferenceScale(choice);
}

Colour lookedUp(const colour::InterferenceScale &scale, double r)
{
    double retardo = 0;
    Colour c = rgb(1, 2, 3);
    scale.lookup(r, retardo, c);
    return c;
}

struct ScaleCase
{
    colour::Light light;
    colour::Polars polars;
};

class PassScale : public ::testing::TestWithParam<ScaleCase>
{
};

} // namespace

TEST_P(PassScale, CellsAndLegendTakeTheirColoursFromTheScale)
{
    PassInput in = defaultInput();
    in.scale = scaleOf(GetParam().light, GetParam().polars);
    const Picture p = renderPass(in);
    // Legend strokes 0 and 75 (0 and 450 nm).
    EXPECT_EQ(pixelAt(p.image, 40, 490), lookedUp(in.scale, 0));
    EXPECT_EQ(
        pixelAt(p.image, 115, 490), lookedUp(in.scale, retardationStrokeValue(75, 30, in.birrefmax, 0)));
    // The working retardation the texts read is the table's, whatever the
    // colours: the last stroke's 900 nm.
    EXPECT_EQ(p.result.retardo, 900);
    EXPECT_EQ(p.result.colorz, lookedUp(in.scale, 900));
    // The -z pole: the last row of cells, all near 300 nm.
    const int poleY = static_cast<int>(275 - 100 * 1.58 * 0.816496580927726);
    const Colour pole = pixelAt(p.image, 225, poleY);
    bool near300 = false;
    for (int nm = 295; nm <= 305; ++nm)
        near300 = near300 || pole == lookedUp(in.scale, nm);
    EXPECT_TRUE(near300);
}

INSTANTIATE_TEST_SUITE_P(Scales, PassScale,
    ::testing::Values(ScaleCase { colour::Light::White, colour::Polars::Crossed },
        ScaleCase { colour::Light::White, colour::Polars::Parallel },
        ScaleCase { colour::Light::Monochromatic, colour::Polars::Crossed }));

TEST(PassScaleFigure, BetweenParallelPolarsTheIsogyresAreBright)
{
    PassInput in = defaultInput(Graph::Figure);
    in.scale = scaleOf(colour::Light::White, colour::Polars::Parallel);
    const Picture parallel = renderPass(in);
    in.scale = scaleOf(colour::Light::White, colour::Polars::Crossed);
    const Picture crossed = renderPass(in);
    // Where crossed polars show the dark isogyres (the stage at 0: along
    // the polarisers through the centre), parallel ones let the light
    // through unchanged.
    for (int d : { -120, -80, 80, 120 }) {
        for (const auto &[x, y] : { std::pair { 225 + d, 260 }, std::pair { 225, 260 + d } }) {
            const Colour dark = pixelAt(crossed.image, x, y), bright = pixelAt(parallel.image, x, y);
            EXPECT_LE(std::max({ red(dark), green(dark), blue(dark) }), 12) << x << ", " << y;
            EXPECT_GE(std::min({ red(bright), green(bright), blue(bright) }), 243) << x << ", " << y;
        }
    }
}
