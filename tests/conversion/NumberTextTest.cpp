#include "conversion/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(StripBlanks, LeavesOutEveryBlankAndNothingElse)
{
    const struct
    {
        std::string text;
        std::string expected;
    } cases[] = {
        {"", ""}, {"     ", ""}, {"\t", "\t"}, {"1 5", "15"}, {"       .   ", "."},
        {"  7.750", "7.750"}, {"7\xA0 ", "7\xA0"}, // a non-breaking space is not a blank
    };
    for (const auto &c : cases)
        EXPECT_EQ(StripBlanks(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ParseDecimal, GivesValueAndErrorPosition)
{
    const struct
    {
        std::string text;
        long double value;
        std::int32_t errorPosition;
    } cases[] = {
        {"", 0, 1}, {"     ", 0, 6}, {".", 0, 0}, {"+.", 0, 0}, {"7", 7, 0}, {"0005", 5, 0},
        {"7.", 7, 0}, {".5", 0.5L, 0}, {"12.345", 12.345L, 0}, {" 7", 7, 0}, {"7 ", 7, 2},
        {"1.2.3", 12, 4}, {"12.3x", 123, 5}, {"-", 0, 2}, {"-7", -7, 0},
        {"-7x", 7, 3}, // the partial value carries no sign
        {"5e3", 5000, 0}, {"5E-1", 0.5L, 0}, {"5e", 5, 3}, {"5e+", 5, 4}, {"5ex", 5, 3},
        {"1.25e2", 125, 0}, {"99999.999", 99999.999L, 0},
        {"1,5", 1, 2}, // a comma is no decimal point
    };
    for (const auto &c : cases) {
        const ParsedNumber parsed = ParseDecimal(c.text);
        EXPECT_EQ(parsed.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(parsed.errorPosition, c.errorPosition) << '"' << c.text << '"';
    }
}

TEST(ParseDecimal, StoresTheDoubleNearestTheDecimal)
{
    EXPECT_EQ(static_cast<double>(ParseDecimal("12.345").value), 12.345);
    EXPECT_EQ(static_cast<double>(ParseDecimal("99999.999").value),
        99999.998999999996158294379711151123046875);
}

TEST(ParseDecimal, ReturnsOnTextsFarBeyondTheFields)
{
    EXPECT_EQ(ParseDecimal(std::string(500, '9')).errorPosition, 0);
    EXPECT_EQ(ParseDecimal("0." + std::string(100000, '1')).errorPosition, 0);
    EXPECT_EQ(ParseDecimal("1e1000000000").value, std::numeric_limits<long double>::infinity());
    EXPECT_EQ(ParseDecimal("1e-1000000000").value, 0);
    EXPECT_EQ(ParseDecimal("0e99999999999999999999").value, 0);
    EXPECT_EQ(ParseDecimal(std::string(100000, '1') + "x").errorPosition, 100001);
}

TEST(FormatFixed, RoundsHalfAwayFromZeroOnTheExpansion)
{
    const struct
    {
        long double value;
        int width;
        int decimals;
        std::string expected;
    } cases[] = {
        {7, 2, 3, "7.000"}, {0, 2, 3, "0.000"}, {99999, 2, 3, "99999.000"}, {7.75, 7, 3, "  7.750"},
        {0.5, 7, 3, "  0.500"}, {1.0 / 60.0, 7, 3, "  0.017"}, {2.0 / 3.0, 7, 3, "  0.667"},
        {1666.65, 7, 3, "1666.650"}, {9.9996, 7, 3, " 10.000"},
        {1.0005, 7, 3, "  1.000"}, // the double lies just below the half
        {0.125, 7, 2, "   0.13"}, {0.625, 7, 2, "   0.63"}, {-1.75, 7, 3, " -1.750"},
        {-0.0, 7, 3, " -0.000"}, {0, 5, 0, "    0"}, {60, 5, 0, "   60"}, {99999, 5, 0, "99999"},
        {0.5, 5, 0, "    1"}, {2.5, 5, 0, "    3"}, {0.0005, 1, 3, "0.001"},
        {0.9996, 1, 3, "1.000"}, {123456.65, 1, 3, "123456.650"},
        {99999.0 + 99999.0 / 60.0, 7, 3, "101665.650"}, {1e20L, 1, 1, "100000000000000000000.0"},
        {100000000000000000.5L, 0, 0, "100000000000000000"}, // the expansion's tie goes to even
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.expected)
            << static_cast<double>(c.value) << " width " << c.width << " decimals " << c.decimals;
}

TEST(FormatFixed, GivesSomeTextForValuesTheConversionsNeverMake)
{
    EXPECT_EQ(FormatFixed(std::numeric_limits<long double>::max(), 0, 0).size(), 4933U);
    EXPECT_EQ(FormatFixed(std::numeric_limits<long double>::infinity(), 0, 3), "Inf");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<long double>::infinity(), 0, 3), "-Inf");
    EXPECT_EQ(FormatFixed(std::numeric_limits<long double>::quiet_NaN(), 0, 3), "NaN");
    EXPECT_EQ(FormatFixed(1.5, -3, -1), "2");
}

TEST(IntegerPart, CutsTowardZero)
{
    EXPECT_EQ(IntegerPart(7.75L), 7);
    EXPECT_EQ(IntegerPart(0.999L), 0);
    EXPECT_EQ(IntegerPart(-7.75L), -7);
    EXPECT_EQ(IntegerPart(99999.999L), 99999);
}

TEST(RoundHalfEven, GoesToTheEvenNeighbourOnHalves)
{
    const struct
    {
        long double value;
        std::int64_t expected;
    } cases[] = {
        {0.5L, 0},
        {1.5L, 2},
        {2.5L, 2},
        {7.5L, 8},
        {22.5L, 22},
        {37.5L, 38},
        {59.52L, 60},
        {-0.5L, 0},
        {-2.5L, -2},
        {-2.6L, -3},
        {0.49L, 0},
        {1e18L, 1000000000000000000},
        {0x1p62L + 0.5L, std::int64_t {1} << 62},
        // 0.275 as a double is a little above 0.275; the product must not be rounded first.
        {static_cast<long double>(0.275) * 60.0L, 17},
        {static_cast<long double>(0.425) * 60.0L, 25},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << static_cast<double>(c.value);
}

} // namespace
