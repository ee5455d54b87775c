// SPDX-License-Identifier: GPL-3.0-or-later
// Grains of library minerals cut as a student names the cut, against the
// published orientation of each row: the section's normal is built here
// from the cell, and the expected angle is the row's published one (or 0
// where the published orientation puts an axis of the indicatrix along
// the elongation).

#include "minerals/library.h"
#include "optics/grain.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace telvandor;
using namespace telvandor::optics;

namespace {

const MineralRow &rowNamed(const char *name)
{
    const int index = minerals::indexOf(QString::fromUtf8(name));
    EXPECT_GE(index, 0) << name;
    return minerals::row(std::max(index, 0));
}

PrincipalIndices indicesOf(const MineralRow &row)
{
    return { row.alfa, row.beta, row.gamma };
}

// The published angle of the row's first angle as an extinction angle from
// its axis: the nearer of the angle and its complement.
double publishedExtinction(const MineralRow &row)
{
    const double a = std::fabs(row.angles.at(0).value);
    return std::min(a, 90 - a);
}

struct CutCase
{
    const char *mineral;
    Indices3 indices;
    bool plane; // a cut parallel to (hkl); else normal to [uvw]
    bool published; // the row's published angle; else 0
    std::optional<ExtinctionKind> type;
    std::optional<ElongationSign> sign;
};

class PublishedCut : public ::testing::TestWithParam<CutCase>
{
};

TEST_P(PublishedCut, ReadsThePublishedExtinction)
{
    const CutCase &k = GetParam();
    const MineralRow &row = rowNamed(k.mineral);
    ASSERT_TRUE(row.orientation);
    const Vector cut = k.plane ? normalOf(*row.cell, k.indices) : directionOf(*row.cell, k.indices);
    const GrainSection g = cutGrain(indicesOf(row), grainFormOf(row), inIndicatrix(*row.orientation, cut));
    EXPECT_EQ(g.type, k.type);
    EXPECT_EQ(g.sign, k.sign);
    if (!k.type) {
        EXPECT_TRUE(g.circular);
        EXPECT_FALSE(g.extinctionAngle);
        return;
    }
    ASSERT_TRUE(g.extinctionAngle);
    if (k.type != ExtinctionKind::Symmetric) {
        EXPECT_NEAR(*g.extinctionAngle, k.published ? publishedExtinction(row) : 0, 0.5) << k.mineral;
    }
}

// Diopside and hornblende cut along (010) hold Y = b across the section:
// c and Z both lie in it, at the published Z ∧ c, and Z is the nearer
// vibration. Sillimanite and enstatite have Z = c: sections along c
// extinguish parallel and carry nγ along the length. A basal section of a
// uniaxial mineral is circular; calcite cut along one rhombohedral
// cleavage shows the other two as a rhomb whose diagonals are the
// vibration directions.
INSTANTIATE_TEST_SUITE_P(Minerals, PublishedCut,
    ::testing::Values(
        CutCase { "Diópsido", { 0, 1, 0 }, true, true, ExtinctionKind::Inclined, ElongationSign::Slow },
        CutCase { "Hornblenda (magnesiohornblenda)", { 0, 1, 0 }, true, true, ExtinctionKind::Inclined,
            ElongationSign::Slow },
        CutCase { "Sillimanita", { 1, 0, 0 }, true, false, ExtinctionKind::Parallel, ElongationSign::Slow },
        CutCase { "Sillimanita", { 0, 1, 0 }, true, false, ExtinctionKind::Parallel, ElongationSign::Slow },
        CutCase { "Enstatita", { 1, 0, 0 }, true, false, ExtinctionKind::Parallel, ElongationSign::Slow },
        CutCase { "Enstatita", { 0, 1, 0 }, true, false, ExtinctionKind::Parallel, ElongationSign::Slow },
        CutCase { "Cuarzo", { 0, 0, 1 }, false, false, std::nullopt, std::nullopt },
        CutCase { "Calcita", { 0, 0, 1 }, false, false, std::nullopt, std::nullopt },
        CutCase { "Calcita", { 1, 0, 1 }, true, false, ExtinctionKind::Symmetric, std::nullopt }));

struct ReliefCase
{
    const char *mineral;
    double low, high; // bounds of n − 1.54 over a turn of the stage
};

class Relief : public ::testing::TestWithParam<ReliefCase>
{
};

// A section along c shows both ω and ε (or nα and nγ) as the stage turns.
TEST_P(Relief, FollowsTheIndexAlongThePolariser)
{
    const MineralRow &row = rowNamed(GetParam().mineral);
    const PrincipalIndices n = indicesOf(row);
    const Vibrations w = vibrationDirections(n, { 1, 0, 0 });
    double low = 10, high = -10;
    for (int stage = 0; stage < 360; stage += 5) {
        const double relief = polariserIndex(w.indices.n1, w.indices.n2, stage) - kMountIndex;
        low = std::min(low, relief);
        high = std::max(high, relief);
    }
    EXPECT_NEAR(low, GetParam().low, 1e-9);
    EXPECT_NEAR(high, GetParam().high, 1e-9);
}

// Garnet is isotropic and far above the mount in every position; quartz
// close to it; calcite from ε below it to ω far above (its twinkling).
INSTANTIATE_TEST_SUITE_P(Minerals, Relief,
    ::testing::Values(ReliefCase { "Grosularia", 0.2, 0.2 }, ReliefCase { "Cuarzo", 0.004, 0.013 },
        ReliefCase { "Calcita", 1.486 - 1.54, 1.658 - 1.54 }));

} // namespace
