// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/colourtables.h"
#include "render/geometry.h"
#include "render/legend.h"
#include "render_test_support.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <functional>
#include <limits>

using namespace telvandor;
using namespace telvandor::render;
using namespace telvandor::render::testing;

namespace {

Colour interference(double r)
{
    double q = 0;
    Colour c = rgb(1, 2, 3);
    colour::interferenceColour(r, q, c);
    return c;
}

Colour spectrumColour(double key)
{
    Colour c = rgb(1, 2, 3);
    colour::spectrum(key, c);
    return c;
}

bool isDark(Colour c)
{
    return red(c) + green(c) + blue(c) < 60;
}

} // namespace

TEST(RendererPicture, DefaultCrystalIsobirefringence)
{
    const Picture p = renderPass(defaultInput());
    EXPECT_EQ(p.result.points, 4186);
    // The pass whitens the whole canvas; the top right corner stays empty.
    EXPECT_EQ(pixelAt(p.image, 445, 5), colours::white);
    EXPECT_EQ(pixelAt(p.image, 2, 540), colours::white);
    // Legend stroke i = 75: 450 nm, orange.
    EXPECT_EQ(pixelAt(p.image, 115, 490), rgb(208, 130, 0));
    EXPECT_EQ(pixelAt(p.image, 40, 490), rgb(0, 0, 0)); // 0 nm at the left end
    // The -z pole is covered only by the last row of cells (rho = 179), all
    // within 2 degrees of the pole: 300 nm, pale yellow.
    const int poleY = static_cast<int>(275 - 100 * 1.58 * 0.816496580927726);
    EXPECT_EQ(pixelAt(p.image, 225, poleY), rgb(255, 255, 215));
    // Z axis of the mark: green from the origin (375, 475) down to (375, 517).
    EXPECT_EQ(pixelAt(p.image, 375, 500), rgb(0, 200, 0));
}

TEST(RendererPicture, IsovibrationLegendHasTheBetaTick)
{
    const Picture p = renderPass(defaultInput(Graph::Isovibration));
    // The tick stands at x = 90 (within rounding) below the bar, black.
    const bool tick
        = pixelAt(p.image, 90, 504) == colours::black || pixelAt(p.image, 89, 504) == colours::black;
    EXPECT_TRUE(tick);
    EXPECT_EQ(pixelAt(p.image, 100, 504), colours::white);
    // Stroke i = 50: spectrum key 117.
    EXPECT_EQ(pixelAt(p.image, 90, 490), spectrumColour(117));
}

TEST(RendererPicture, HeldColourCarriesIntoAPassWithoutKeys)
{
    // nalfa = ngamma gives no scale position a key: every cell takes the
    // colour the previous pass left.
    PassInput in = defaultInput(Graph::Isovibration);
    in.alfa = in.beta = in.gamma = 1.55;
    in.colorEV = rgb(10, 20, 30);
    const Picture p = renderPass(in);
    EXPECT_EQ(pixelAt(p.image, 225, 275), rgb(10, 20, 30));
    // The legend then moves on to the spectrum.
    EXPECT_EQ(p.result.colorEV, spectrumColour(349));
}

TEST(RendererPicture, FigureCrossAtZeroAndThePlatesColourAtFortyFive)
{
    // The stage at 0: nα E–W and nβ N–S, the vibration directions along the
    // polarisers through the centre, dark in both.
    PassInput in = defaultInput(Graph::Figure);
    const Picture upright = renderPass(in);
    const auto dark = [&](int x, int y) {
        const Colour c = pixelAt(upright.image, x, y);
        return std::max({ red(c), green(c), blue(c) }) < 30;
    };
    for (int d : { -80, 80, -120, 120 }) {
        EXPECT_TRUE(dark(225, 260 + d)) << d;
        EXPECT_TRUE(dark(225 + d, 260)) << d;
    }
    // Diagonally the field is bright.
    EXPECT_FALSE(isDark(pixelAt(upright.image, 225 + 100, 260 + 100)));
    EXPECT_EQ(pixelAt(upright.image, 445, 5), colours::white);

    // Turned 45 degrees, the centre shows the plate's own 300 nm.
    in.figure.platina = 45;
    const Picture turned = renderPass(in);
    EXPECT_EQ(pixelAt(turned.image, 225, 260), rgb(255, 255, 215));
}

TEST(RendererResult, WorkingValuesFollowTheLastPhase)
{
    // Isobirefringence: the legend's last stroke, 900 nm, is what the
    // classification reads afterwards.
    PassInput in = defaultInput();
    in.colorEV = rgb(4, 5, 6);
    PassResult r = renderPass(in).result;
    EXPECT_EQ(r.retardo, 900);
    EXPECT_EQ(r.colorz, interference(900));
    EXPECT_EQ(r.colorEV, rgb(4, 5, 6));
    EXPECT_EQ(r.indiceX, 1.55);
    EXPECT_EQ(r.indiceY, 1.56);
    EXPECT_EQ(r.indiceZ, 1.58);
    // The optic axes come last: rho = -VZ, phi = 180.
    EXPECT_DOUBLE_EQ(r.rho, -in.VZ);
    EXPECT_EQ(r.phi, 180);

    // Spectrum graphs leave the last direction's unquantised retardation and
    // do not touch colorz.
    in.graph = Graph::Isorefraction;
    in.colorz = rgb(7, 8, 9);
    r = renderPass(in).result;
    EXPECT_EQ(r.retardo, directionValues({ 1.55, 1.56, 1.58 }, 30, 0, 179, 359).retardo);
    EXPECT_EQ(r.colorz, rgb(7, 8, 9));
    EXPECT_EQ(r.colorEV, spectrumColour(349));

    // The figure gives the indices vibrating E–W, N–S and along the
    // microscope, and the largest retardation the light can meet there:
    // δmax on the path of the rim, with the accessory.
    in = defaultInput(Graph::Figure);
    in.figure.cut = optics::Cut::GammaBeta;
    in.compensador = 551;
    r = renderPass(in).result;
    EXPECT_NEAR(r.indiceX, 1.58, 1e-12);
    EXPECT_NEAR(r.indiceY, 1.56, 1e-12);
    EXPECT_NEAR(r.indiceZ, 1.55, 1e-12);
    EXPECT_NEAR(r.retardo, 900 / std::cos(std::asin(1 / 1.56)) + 551, 4);
}

TEST(RendererResult, StepRules)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double step;
        long long points;
    } cases[]
        = { { 4, 4186 }, { 6, 31 * 61 }, { 0, 0 }, { -1, 0 }, { nan, 0 }, { INFINITY, 0 }, { 1e300, 1 } };
    for (const auto &c : cases) {
        PassInput in = defaultInput();
        in.intervalo = c.step;
        const Picture p = renderPass(in);
        EXPECT_EQ(p.result.points, c.points) << c.step;
        // Legend and mark are drawn whatever the step.
        EXPECT_EQ(pixelAt(p.image, 115, 490), rgb(208, 130, 0)) << c.step;
    }
}

TEST(RendererOutputTexts, BlackLinesAndGreyCredits)
{
    QImage image(450, 550, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter g(&image);
    OutputTexts t;
    t.line1 = t.line2 = t.line3 = t.credits = QStringLiteral("██████");
    Renderer().drawOutputTexts(&g, t);
    g.end();
    auto darkest = [&](int y0, int y1) {
        Colour best = colours::white;
        for (int y = y0; y <= y1; ++y)
            for (int x = 5; x < 60; ++x)
                if (red(pixelAt(image, x, y)) < red(best))
                    best = pixelAt(image, x, y);
        return best;
    };
    EXPECT_EQ(red(darkest(8, 20)), 0);
    EXPECT_EQ(red(darkest(48, 60)), 0);
    EXPECT_EQ(darkest(533, 545), rgb(50, 50, 50));
}

// Any input draws, without crash, hang or undefined behaviour, in bounded time.
TEST(RendererRobustness, ExtremeInputsDraw)
{
    struct Case
    {
        const char *name;
        void (*change)(PassInput &);
    };
    const Case cases[] = {
        { "index 0", [](PassInput &in) { in.alfa = 0; } },
        { "all 0", [](PassInput &in) { in.alfa = in.beta = in.gamma = 0; } },
        { "negative", [](PassInput &in) { in.beta = -1.56; } },
        { "1e300", [](PassInput &in) { in.gamma = 1e300; } },
        { "nan", [](PassInput &in) { in.alfa = std::numeric_limits<double>::quiet_NaN(); } },
        { "inf", [](PassInput &in) { in.gamma = std::numeric_limits<double>::infinity(); } },
        { "espesor 1e18", [](PassInput &in) { in.espesor = 1000000000000000000LL; } },
        { "espesor -1e18", [](PassInput &in) { in.espesor = -1000000000000000000LL; } },
        { "comp 1e18", [](PassInput &in) { in.compensador = 1000000000000000000LL; } },
        { "comp -1e18", [](PassInput &in) { in.compensador = -1000000000000000000LL; } },
        { "escala 0", [](PassInput &in) { in.escala = 0; } },
        { "escala -1", [](PassInput &in) { in.escala = -1; } },
        { "escala 1e9", [](PassInput &in) { in.escala = 1e9; } },
        { "escala nan", [](PassInput &in) { in.escala = std::numeric_limits<double>::quiet_NaN(); } },
        { "giro 1e9", [](PassInput &in) { in.giroX = in.giroY = in.giroZ = 1000000000; } },
        { "giro -1e9", [](PassInput &in) { in.giroX = in.giroY = in.giroZ = -1000000000; } },
        { "step 1e-9", [](PassInput &in) { in.intervalo = 1e-9; } },
        { "birrefmax 1e300", [](PassInput &in) { in.birrefmax = 1e300; } },
        { "VZ nan", [](PassInput &in) { in.VZ = in.dosVz = std::numeric_limits<double>::quiet_NaN(); } },
        { "stage nan", [](PassInput &in) { in.figure.platina = std::numeric_limits<double>::quiet_NaN(); } },
        { "normal nan",
            [](PassInput &in) {
                in.figure.cut = optics::Cut::WaveNormal;
                in.figure.normalRho = std::numeric_limits<double>::quiet_NaN();
            } },
        { "indices 0", [](PassInput &in) { in.alfa = in.beta = in.gamma = 0; } },
        { "thickness huge", [](PassInput &in) { in.espesor = 1000000000000LL; } },
        { "canvas nan",
            [](PassInput &in) {
                in.canvasWidth = in.canvasHeight = std::numeric_limits<double>::quiet_NaN();
            } },
        { "window huge", [](PassInput &in) { in.windowWidth = in.windowHeight = 1e300; } },
    };
    const Graph graphs[]
        = { Graph::Isobirefringence, Graph::Isovibration, Graph::Isorefraction, Graph::Figure };
    for (const Case &c : cases) {
        for (Graph graph : graphs) {
            SCOPED_TRACE(::testing::Message() << c.name << " graph " << static_cast<int>(graph));
            // The finest step is drawn once per case, the graphs at the default step.
            if (std::string(c.name) == "step 1e-9" && graph != Graph::Isobirefringence)
                continue;
            PassInput in = defaultInput(graph);
            c.change(in);
            const Picture p = renderPass(in);
            EXPECT_GE(p.result.points, 0);
        }
    }
}

// The smooth figure is one picture of the disc as the device shows it:
// absurd sizes, a stage or a normal that is not a number, or a crystal
// without indices give a picture of what can be shown, or none.
TEST(RendererRobustness, TheSmoothFigureTakesAnyInput)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char *name;
        std::function<void(PassInput &)> change;
    } cases[] = {
        { "zoom 1e9", [](PassInput &in) { in.escala = 1e9; } },
        { "canvas and zoom huge",
            [](PassInput &in) { in.escala = in.canvasWidth = in.canvasHeight = 1e12; } },
        { "canvas nan", [nan](PassInput &in) { in.canvasWidth = nan; } },
        { "stage nan", [nan](PassInput &in) { in.figure.platina = nan; } },
        { "normal nan",
            [nan](PassInput &in) {
                in.figure.cut = optics::Cut::WaveNormal;
                in.figure.normalPhi = nan;
            } },
        { "indices 0", [](PassInput &in) { in.alfa = in.beta = in.gamma = 0; } },
        { "aperture 0", [](PassInput &in) { in.figure.aperture = 0; } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PassInput in = defaultInput(Graph::Figure);
        in.intervalo = 0.5;
        c.change(in);
        const Picture p = renderPass(in);
        EXPECT_GE(p.result.points, 0);
        EXPECT_LE(p.result.points, 2e7);
    }
}

TEST(RendererRobustness, HugeZoomPaintsTheSurfaceThroughTheCentre)
{
    PassInput in = defaultInput();
    in.escala = 1e9;
    const Picture p = renderPass(in);
    // The canvas shows a tiny piece of surface: covered by cells, not white.
    EXPECT_NE(pixelAt(p.image, 225, 275), colours::white);
}
