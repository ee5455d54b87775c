// SPDX-License-Identifier: GPL-3.0-or-later
// The library compiled into the program: it loads without a single bad row,
// every mineral classifies as published, and names are found the way a
// student types them.

#include "minerals/library.h"
#include "optics/classification.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

using namespace telvandor;

TEST(MineralLibrary, TheCompiledTableHasNoBadRow)
{
    const optics::MineralTable t = minerals::load(minerals::resourcePath());
    for (const std::string &warning : t.warnings)
        ADD_FAILURE() << warning;
    EXPECT_GE(t.rows.size(), 50u);
    EXPECT_EQ(static_cast<int>(t.rows.size()), minerals::count());
}

namespace {

optics::Character characterOf(optics::OpticSign sign)
{
    switch (sign) {
    case optics::OpticSign::UniaxialPositive:
    case optics::OpticSign::UniaxialNegative:
        return optics::Character::Uniaxial;
    case optics::OpticSign::BiaxialPositive:
    case optics::OpticSign::BiaxialNegative:
    case optics::OpticSign::BiaxialNeutral:
        return optics::Character::Biaxial;
    case optics::OpticSign::Isotropic:
        break;
    }
    return optics::Character::Isotropic;
}

} // namespace

// The test that catches a mistyped digit: each mineral, classified by the
// program, has its published character and sign, and its computed 2V lies
// within 5° of the published one where the source gives it.
TEST(MineralLibrary, EveryMineralClassifiesAsPublished)
{
    for (int i = 0; i < minerals::count(); ++i) {
        const optics::MineralRow &m = minerals::row(i);
        SCOPED_TRACE(m.nombre);
        const optics::Crystal crystal = optics::classify({ m.alfa, m.beta, m.gamma });
        EXPECT_FALSE(crystal.betaRaised || crystal.invalid);
        EXPECT_EQ(crystal.character, characterOf(m.sign));
        EXPECT_EQ(crystal.sign, m.sign);
        if (m.twoVLow) {
            const double acute = std::min(crystal.angles.dosVz, crystal.angles.dosVx);
            EXPECT_GE(acute, *m.twoVLow - 5);
            EXPECT_LE(acute, *m.twoVHigh + 5);
        }
    }
}

namespace {

QStringList matching(const QString &query)
{
    QStringList names;
    for (int i = 0; i < minerals::count(); ++i) {
        if (minerals::matches(i, query))
            names.append(minerals::nombre(i));
    }
    return names;
}

} // namespace

TEST(MineralLibrary, TheFilterIgnoresAccentsAndCaseInBothLanguages)
{
    EXPECT_EQ(matching(QStringLiteral("CIANI")), QStringList { QStringLiteral("Cianita") });
    EXPECT_EQ(matching(QStringLiteral("kya")), QStringList { QStringLiteral("Cianita") });
    EXPECT_EQ(matching(QStringLiteral("circon")), QStringList { QStringLiteral("Circón") });
    EXPECT_EQ(matching(QStringLiteral("OLIVINO")),
        (QStringList { QStringLiteral("Olivino (forsterita)"), QStringLiteral("Olivino (fayalita)") }));
    EXPECT_EQ(matching(QString()).size(), minerals::count());
    EXPECT_TRUE(matching(QStringLiteral("xyz")).isEmpty());
}

TEST(MineralLibrary, NamesAreLookedUpWhole)
{
    EXPECT_EQ(minerals::nombre(minerals::indexOf(QStringLiteral("QUARTZ"))), QStringLiteral("Cuarzo"));
    EXPECT_EQ(minerals::nombre(minerals::indexOf(QStringLiteral("  diopsido "))), QStringLiteral("Diópsido"));
    EXPECT_EQ(minerals::nombre(minerals::indexOf(QStringLiteral("olivine (FORSTERITE)"))),
        QStringLiteral("Olivino (forsterita)"));
    EXPECT_EQ(minerals::indexOf(QStringLiteral("cuarz")), -1);
}

TEST(MineralLibrary, CloseNamesAreSpellingNeighbours)
{
    const QStringList close = minerals::closeNames(QStringLiteral("cuarso"));
    ASSERT_FALSE(close.isEmpty());
    EXPECT_EQ(close.first(), QStringLiteral("Cuarzo"));
    EXPECT_LE(minerals::closeNames(QStringLiteral("ita")).size(), 3);
    EXPECT_TRUE(minerals::closeNames(QStringLiteral("zzzzzzzzzzzzzzzz")).isEmpty());
}

TEST(MineralLibrary, AMissingFileGivesAnEmptyTableAndAWarning)
{
    const optics::MineralTable t = minerals::load(QStringLiteral(":/no-such-table.tsv"));
    EXPECT_TRUE(t.rows.empty());
    EXPECT_EQ(t.warnings.size(), 1u);
}
