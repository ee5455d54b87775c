// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/section.h"

#include <gtest/gtest.h>

using namespace telvandor::optics;

namespace {

constexpr PrincipalIndices kStartup { 1.55, 1.56, 1.58 };

// The extinction positions come from the section's vibration directions,
// not from how dark it looks: a plate too thin to show any colour still has
// them, a section across an optic axis never does.
TEST(Section, ExtinctionsFollowTheVibrationDirections)
{
    const SectionReading thin = readSection(kStartup, 0, waveNormal(90, 0), 0, 45, Accessory::None, 0);
    EXPECT_EQ(thin.retardo, 0);
    EXPECT_EQ(thin.extinciones, (std::vector<double> { 0, 90, 180, 270 }));
    const OpticAngles axes = opticAngles(kStartup);
    const SectionReading across
        = readSection(kStartup, 30, waveNormal(axes.rhoEO1, axes.phiEO1), 0, 45, Accessory::LambdaPlate, 0);
    EXPECT_TRUE(across.extinciones.empty());
    EXPECT_EQ(across.sentido, 0);
    EXPECT_EQ(across.retardoTotal, kLambdaPlateRetardation);
}

struct OrderCase
{
    double thickness;
    int order;
};

class Order : public ::testing::TestWithParam<OrderCase>
{
};

// δ = 0.02 normal to α: Γ = 20 nm per µm; an order spans the λ plate's 551 nm.
TEST_P(Order, CountsWholeLambdaPlates)
{
    const SectionReading r
        = readSection(kStartup, GetParam().thickness, waveNormal(90, 0), 0, 0, Accessory::None, 0);
    EXPECT_EQ(r.orden, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Thicknesses, Order,
    ::testing::Values(OrderCase { 27, 1 }, OrderCase { 28, 2 }, OrderCase { 55, 2 }, OrderCase { 56, 3 }));

TEST(Section, TheAccessoryAddsWithParallelSlowDirectionsAndSubtractsAcross)
{
    const Vector normal = waveNormal(90, 0); // Γ = 600 nm at 30 µm
    const SectionReading up = readSection(kStartup, 30, normal, 0, 45, Accessory::QuarterPlate, 0);
    EXPECT_EQ(up.sentido, 1);
    EXPECT_NEAR(up.retardoTotal, 738, 1e-6);
    const SectionReading down = readSection(kStartup, 30, normal, 0, 135, Accessory::QuartzWedge, 700);
    EXPECT_EQ(down.sentido, -1);
    EXPECT_NEAR(down.retardoTotal, 100, 1e-6);
}

} // namespace
