// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/graintext.h"

#include <gtest/gtest.h>

using namespace telvandor::presentation;
using telvandor::optics::CutKind;

namespace {

struct NotationCase
{
    const char *text;
    std::optional<NamedCut> cut;
    const char *written; // as cutNotation writes it back
};

class Notation : public ::testing::TestWithParam<NotationCase>
{
};

TEST_P(Notation, ReadsAndWritesTheCut)
{
    const NotationCase &k = GetParam();
    const std::optional<NamedCut> cut = cutFromNotation(QString::fromUtf8(k.text));
    ASSERT_EQ(bool(cut), bool(k.cut)) << k.text;
    if (!cut)
        return;
    EXPECT_EQ(cut->kind, k.cut->kind);
    EXPECT_EQ(cutNotation(*cut), QString::fromUtf8(k.written));
}

INSTANTIATE_TEST_SUITE_P(Cuts, Notation,
    ::testing::Values(NotationCase { "c", NamedCut { CutKind::Direction, { 0, 0, 1 } }, "[001]" },
        NotationCase { " a ", NamedCut { CutKind::Direction, { 1, 0, 0 } }, "[100]" },
        NotationCase { "(010)", NamedCut { CutKind::Plane, { 0, 1, 0 } }, "(010)" },
        NotationCase { "[1-10]", NamedCut { CutKind::Direction, { 1, -1, 0 } }, "[1-10]" },
        NotationCase { "(1, -1, 12)", NamedCut { CutKind::Plane, { 1, -1, 12 } }, "(1,-1,12)" },
        NotationCase { "normal", NamedCut {}, "normal" }, NotationCase { "[000]", std::nullopt, "" },
        NotationCase { "[1x0]", std::nullopt, "" }, NotationCase { "(01)", std::nullopt, "" },
        NotationCase { "[010)", std::nullopt, "" }, NotationCase { "d", std::nullopt, "" },
        NotationCase { "(1,0,1000)", std::nullopt, "" }));

TEST(CutName, NamesTheCutAsTheReadingsDo)
{
    EXPECT_EQ(cutName({ CutKind::Plane, { 0, 1, 0 } }, 90, 90), QStringLiteral("paralelo a (010)"));
    EXPECT_EQ(cutName({ CutKind::Direction, { 0, 0, 1 } }, 0, 0), QStringLiteral("normal a [001]"));
    EXPECT_EQ(cutName({}, 30.456, 0), QStringLiteral("normal de onda ρ = 30.46°, φ = 0°"));
}

} // namespace
