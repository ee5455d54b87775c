// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/identification.h"
#include "presentation/language.h"
#include "presentation/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using namespace telvandor;

struct ReadCase
{
    const char *text;
    double expected;
};

class TextToNumber : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(TextToNumber, ReadsTheLeadingNumber)
{
    const ReadCase c = GetParam();
    EXPECT_NEAR(textToNumber(QString::fromUtf8(c.text)), c.expected, 1e-12) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, TextToNumber,
    ::testing::Values(ReadCase { "1.55", 1.55 }, ReadCase { "1,55", 1.0 }, ReadCase { "abc", 0.0 },
        ReadCase { "", 0.0 }, ReadCase { "-3.7", -3.7 }, ReadCase { "+2", 2.0 },
        ReadCase { " 12.5xyz", 12.5 }, ReadCase { ".5", 0.5 }, ReadCase { "5.", 5.0 }, ReadCase { "-", 0.0 },
        ReadCase { ".", 0.0 }, ReadCase { "1e3", 1000.0 }, ReadCase { "2e", 2.0 }, ReadCase { "2e-", 2.0 },
        ReadCase { "1.5.3", 1.5 }, ReadCase { "0.2", 0.2 }, ReadCase { "nan", 0.0 }, ReadCase { "inf", 0.0 },
        ReadCase { "--1", 0.0 }, ReadCase { "١٢", 0.0 }));

TEST(TextToNumber, ExtremesNeverFail)
{
    EXPECT_EQ(textToNumber(u"1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(textToNumber(u"-1e999"), -std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(textToNumber(u"1e300"), 1e300);
    const double tiny = textToNumber(u"1e-320");
    EXPECT_GE(tiny, 0.0);
    EXPECT_LT(tiny, 1e-300);
    EXPECT_EQ(textToNumber(u"1e-99999"), 0.0);
}

struct TextCase
{
    double value;
    const char *expected;
};

class NumberToText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(NumberToText, ShortestDecimalForm)
{
    const TextCase c = GetParam();
    EXPECT_EQ(numberToText(c.value).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberToText,
    ::testing::Values(TextCase { 30 * 0.03 * 1000, "900" }, TextCase { 155000 / 100000.0, "1.55" },
        TextCase { 0.0, "0" }, TextCase { -0.0, "0" }, TextCase { 1.0, "1" }, TextCase { 0.6, "0.6" },
        TextCase { 71.31, "71.31" }, TextCase { -551, "-551" }, TextCase { 0.03, "0.03" },
        TextCase { 1.5800000000000001, "1.58" }, TextCase { 1.0 / 3.0, "0.3333333" },
        TextCase { 180.00016, "180.0002" }, TextCase { 123456789.0, "123456800" }, TextCase { 1e-7, "1e-7" },
        TextCase { 1e300, "1e300" }, TextCase { 0.00001, "0.00001" }, TextCase { std::nan(""), "NaN" },
        TextCase { std::numeric_limits<double>::infinity(), "INF" }));

// A number read whole or not at all, for options and boxes that refuse
// rather than guess.
struct WholeCase
{
    const char *text;
    std::optional<double> expected;
};

class WholeTextNumber : public ::testing::TestWithParam<WholeCase>
{
};

TEST_P(WholeTextNumber, ReadsTheWholeTextOrNothing)
{
    const std::optional<double> read = wholeTextNumber(QString::fromUtf8(GetParam().text));
    ASSERT_EQ(read.has_value(), GetParam().expected.has_value()) << GetParam().text;
    if (read) {
        EXPECT_NEAR(*read, *GetParam().expected, 1e-12) << GetParam().text;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, WholeTextNumber,
    ::testing::Values(WholeCase { "1.55", 1.55 }, WholeCase { "1,55", 1.55 }, WholeCase { " -12.5 ", -12.5 },
        WholeCase { "1e3", 1000 }, WholeCase { "abc", std::nullopt }, WholeCase { "1,5x", std::nullopt },
        WholeCase { "0x10", std::nullopt }, WholeCase { "NaN", std::nullopt },
        WholeCase { "inf", std::nullopt }, WholeCase { "1e400", std::nullopt },
        WholeCase { "", std::nullopt }, WholeCase { "1.5.5", std::nullopt }));

// The orders of the interference colours, in each language's ordinals.
struct OrdinalCase
{
    Language language;
    int order;
    const char *full, *bare;
};

class Ordinals : public ::testing::TestWithParam<OrdinalCase>
{
};

TEST_P(Ordinals, FollowTheLanguage)
{
    setLanguage(GetParam().language);
    EXPECT_EQ(presentation::orderName(GetParam().order), QString::fromUtf8(GetParam().full));
    EXPECT_EQ(presentation::orderName(GetParam().order, false), QString::fromUtf8(GetParam().bare));
    setLanguage(Language::Spanish);
}

INSTANTIATE_TEST_SUITE_P(Orders, Ordinals,
    ::testing::Values(OrdinalCase { Language::Spanish, 1, "1.er orden", "1.er" },
        OrdinalCase { Language::Spanish, 2, "2.º orden", "2.º" },
        OrdinalCase { Language::Spanish, 3, "3.er orden", "3.er" },
        OrdinalCase { Language::Spanish, 4, "4.º orden", "4.º" },
        OrdinalCase { Language::English, 1, "1st order", "1st" },
        OrdinalCase { Language::English, 2, "2nd order", "2nd" },
        OrdinalCase { Language::English, 3, "3rd order", "3rd" },
        OrdinalCase { Language::English, 4, "4th order", "4th" },
        OrdinalCase { Language::English, 11, "11th order", "11th" }));
