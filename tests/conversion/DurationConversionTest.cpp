#include "FakeDurationFields.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Commit = void (*)(DurationFields &);

struct Case
{
    const char *name;
    Commit commit;
    // Field texts before, as the fields hold them (5, 5 and 11 characters)...
    std::string hours, minutes, decimal;
    // ...and after, as the conversion handed them over.
    std::string expectedHours, expectedMinutes, expectedDecimal;
    DurationField expectedFocus;
    // The working values left behind, where a row names them.
    std::optional<std::int32_t> parseCode = {};
    std::optional<double> hoursValue = {}, minutesValue = {};
};

constexpr auto Hours = DurationField::Hours;
constexpr auto Minutes = DurationField::Minutes;
constexpr auto Decimal = DurationField::Decimal;
const std::string NoHours = "     ";
const std::string NoDecimal = "       .   ";

const Case Cases[] = {
    {"hours 7", CommitHours, "7    ", "   12", "      1.500", "7    ", "", "7.000", Minutes, 0,
        7.0},
    {"hours 99999", CommitHours, "99999", NoHours, NoDecimal, "99999", "", "99999.000", Minutes},
    {"hours 00000", CommitHours, "00000", NoHours, NoDecimal, "00000", "", "0.000", Minutes},
    {"hours blank", CommitHours, NoHours, "   30", "      2.500", NoHours, "", "      2.500",
        Minutes, 1, 0.0},
    {"hours 1 5", CommitHours, "1 5  ", NoHours, NoDecimal, "1 5  ", "", "15.000", Minutes},

    {"7 h 45 min", CommitMinutes, "    7", "45   ", NoDecimal, "    7", "45   ", "  7.750",
        Decimal},
    {"30 min", CommitMinutes, NoHours, "30   ", NoDecimal, NoHours, "30   ", "  0.500", Decimal, 0,
        0.5, 30.0},
    {"7 h, minutes blank", CommitMinutes, "    7", NoHours, NoDecimal, "    7", NoHours, "  7.000",
        Decimal, 1, 7.0, 0.0},
    {"1 h 90 min", CommitMinutes, "1    ", "90   ", NoDecimal, "1    ", "90   ", "  2.500",
        Decimal},
    {"2 h 20 min", CommitMinutes, "2    ", "20   ", NoDecimal, "2    ", "20   ", "  2.333",
        Decimal},
    {"0 h 1 min", CommitMinutes, "0    ", "1    ", NoDecimal, "0    ", "1    ", "  0.017", Decimal},
    {"12 h 30 min", CommitMinutes, "12   ", "30   ", NoDecimal, "12   ", "30   ", " 12.500",
        Decimal},
    {"100 h 0 min", CommitMinutes, "100  ", "0    ", NoDecimal, "100  ", "0    ", "100.000",
        Decimal},
    {"both blank", CommitMinutes, NoHours, NoHours, NoDecimal, NoHours, NoHours, "  0.000",
        Decimal},
    {"99999 min", CommitMinutes, NoHours, "99999", NoDecimal, NoHours, "99999", "1666.650",
        Decimal},
    {"99999 h 99999 min", CommitMinutes, "99999", "99999", NoDecimal, "99999", "99999",
        "101665.650", Decimal},

    {"7.750", CommitDecimal, NoHours, NoHours, "      7.750", "    7", "   45", "      7.750",
        Hours, 0, 7.75, 45.0},
    {"1.5", CommitDecimal, NoHours, NoHours, "      1.5  ", "    1", "   30", "      1.5  ", Hours},
    {"12.345", CommitDecimal, NoHours, NoHours, "     12.345", "   12", "   21", "     12.345",
        Hours},
    {"1666.650", CommitDecimal, NoHours, NoHours, "   1666.650", " 1666", "   39", "   1666.650",
        Hours},
    {"1.991", CommitDecimal, NoHours, NoHours, "      1.991", "    1", "   59", "      1.991",
        Hours},
    {"1.992", CommitDecimal, NoHours, NoHours, "      1.992", "    1", "   60", "      1.992",
        Hours},
    {"1.999", CommitDecimal, NoHours, NoHours, "      1.999", "    1", "   60", "      1.999",
        Hours},
    {"0.008", CommitDecimal, NoHours, NoHours, "      0.008", "    0", "    0", "      0.008",
        Hours},
    {"0.009", CommitDecimal, NoHours, NoHours, "      0.009", "    0", "    1", "      0.009",
        Hours},
    {"point alone", CommitDecimal, "   12", "   34", NoDecimal, "    0", "    0", NoDecimal, Hours},
    {"99999.999", CommitDecimal, NoHours, NoHours, "  99999.999", "99999", "   60", "  99999.999",
        Hours},
    {"100000", CommitDecimal, "    1", "    2", " 100000.   ", "", "", "", Decimal},
    {"100000.000", CommitDecimal, "    1", "    2", " 100000.000", "", "", "", Decimal},
    {"9999999.999", CommitDecimal, NoHours, NoHours, "9999999.999", "", "", "", Decimal},
    {"0.125", CommitDecimal, NoHours, NoHours, "      0.125", "    0", "    8", "      0.125",
        Hours},
    {"0.375", CommitDecimal, NoHours, NoHours, "      0.375", "    0", "   22", "      0.375",
        Hours},
    {"0.625", CommitDecimal, NoHours, NoHours, "      0.625", "    0", "   38", "      0.625",
        Hours},
    {"0.875", CommitDecimal, NoHours, NoHours, "      0.875", "    0", "   52", "      0.875",
        Hours},
    {"5.125", CommitDecimal, NoHours, NoHours, "      5.125", "    5", "    8", "      5.125",
        Hours},
    {"0.025", CommitDecimal, NoHours, NoHours, "      0.025", "    0", "    2", "      0.025",
        Hours},
    {"1.025", CommitDecimal, NoHours, NoHours, "      1.025", "    1", "    1", "      1.025",
        Hours},
    {"0.275", CommitDecimal, NoHours, NoHours, "      0.275", "    0", "   17", "      0.275",
        Hours},
    {"0.425", CommitDecimal, NoHours, NoHours, "      0.425", "    0", "   25", "      0.425",
        Hours},
    {"blanks between digits", CommitDecimal, NoHours, NoHours, "  1 2 3.2 5", "  123", "   15",
        "  1 2 3.2 5", Hours},
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

class DurationConversionTest : public testing::TestWithParam<Case>
{
};

TEST_P(DurationConversionTest, WritesTheFieldsAndMovesTheFocus)
{
    const Case &c = GetParam();
    FakeDurationFields fields(c.hours, c.minutes, c.decimal);
    c.commit(fields);
    EXPECT_EQ(fields.texts[0], c.expectedHours);
    EXPECT_EQ(fields.texts[1], c.expectedMinutes);
    EXPECT_EQ(fields.texts[2], c.expectedDecimal);
    EXPECT_EQ(fields.focus, c.expectedFocus);
    if (c.parseCode) {
        EXPECT_EQ(ParseCode, *c.parseCode);
    }
    if (c.hoursValue) {
        EXPECT_EQ(HoursValue, *c.hoursValue);
    }
    if (c.minutesValue) {
        EXPECT_EQ(MinutesValue, *c.minutesValue);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DurationConversionTest, testing::ValuesIn(Cases), [](const auto &info) {
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(DurationConversion, ResultDependsOnlyOnTheTextsRead)
{
    FakeDurationFields first("    7", "   45", NoDecimal);
    CommitMinutes(first);
    FakeDurationFields other("99999", "99999", "  99999.999");
    CommitMinutes(other);
    CommitDecimal(other);
    FakeDurationFields again("    7", "   45", NoDecimal);
    CommitMinutes(again);
    EXPECT_EQ(again.texts, first.texts);
}

// One set of fields through several conversions, as the program runs them: nothing that one
// leaves in the working values may show in the next.
TEST(DurationConversion, ASequenceOfConversionsReadsOnlyTheTextsInHand)
{
    FakeDurationFields fields(NoHours, NoHours, "      7.750");
    CommitDecimal(fields);
    EXPECT_EQ(fields.texts[0], "    7");
    EXPECT_EQ(fields.texts[1], "   45");

    fields.texts[0] = NoHours;
    CommitMinutes(fields);
    EXPECT_EQ(fields.texts[2], "  0.750");

    fields.texts[1] = "   30";
    CommitMinutes(fields);
    EXPECT_EQ(fields.texts[2], "  0.500");

    CommitHours(fields);
    EXPECT_EQ(fields.texts[2], "  0.500");
    EXPECT_EQ(fields.texts[1], "");
}

TEST(DurationConversion, KeepsTheMinutesAsAWholeNumber)
{
    FakeDurationFields fields(NoHours, NoHours, "      0.275");
    CommitDecimal(fields);
    EXPECT_EQ(MinutesValue, 17.0);
    EXPECT_EQ(WholeHours, 0.0);
    EXPECT_EQ(HoursFraction, 0.275);
    EXPECT_EQ(WorkText, "   17");
}

} // namespace
