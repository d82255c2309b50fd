#include "conversion/FloatingPoint.h"
#include "FakeDurationFields.h"
#include "conversion/NumberText.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <fpu_control.h>

namespace {

class FloatingPointTest : public testing::Test
{
protected:
    void TearDown() override { SetFloatingPointMode(); }
};

TEST_F(FloatingPointTest, ModeRestoresExtendedPrecisionAndRoundingToNearest)
{
    // What a library might leave behind: double precision, rounding upward.
    fpu_control_t control = 0;
    _FPU_GETCW(control);
    control = static_cast<fpu_control_t>((control & ~_FPU_EXTENDED) | _FPU_DOUBLE);
    _FPU_SETCW(control);
    std::fesetround(FE_UPWARD);

    SetFloatingPointMode();

    volatile long double tiny = 0x1p-60L;
    EXPECT_EQ((1.0L + tiny) - 1.0L, tiny);
    EXPECT_EQ(FormatFixed(ParseDecimal("0.625").value, 0, 2), "0.63");
    EXPECT_EQ(RoundHalfEven(ParseDecimal("2.5").value), 2);
    EXPECT_EQ(static_cast<double>(ParseDecimal("12.345").value), 12.345);
}

TEST_F(FloatingPointTest, FaultFlagsBecomeExceptions)
{
    const struct
    {
        int flag;
        const char *message;
    } cases[] = {
        {FE_INVALID, "Neplatná operácia v pohyblivej rádovej čiarke"},
        {FE_DIVBYZERO, "Delenie nulou v pohyblivej rádovej čiarke"},
        {FE_OVERFLOW, "Pretečenie v pohyblivej rádovej čiarke"},
    };
    for (const auto &c : cases) {
        ClearFloatingPointFaults();
        std::feraiseexcept(c.flag);
        try {
            ThrowOnFloatingPointFault();
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const FloatingPointError &error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_NO_THROW(ThrowOnFloatingPointFault()) << "flags not cleared after " << c.message;
    }
    std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
    EXPECT_NO_THROW(ThrowOnFloatingPointFault());
}

TEST_F(FloatingPointTest, ConversionRefusesToWriteAnOverflowedValue)
{
    // No field can hold an exponent; forced here to make the double overflow.
    // Nothing is written, so the other fields keep their texts too.
    FakeDurationFields hours("1e999", "   30", "      7.000");
    EXPECT_THROW(CommitHours(hours), FloatingPointError);
    EXPECT_EQ(hours.texts[1], "   30");
    EXPECT_EQ(hours.texts[2], "      7.000");

    FakeDurationFields decimal("    1", "    2", "1e999999999");
    EXPECT_THROW(CommitDecimal(decimal), FloatingPointError);
    EXPECT_EQ(decimal.texts[0], "    1");
    EXPECT_EQ(decimal.texts[1], "    2");
}

TEST_F(FloatingPointTest, StaleFlagsFromEarlierWorkDoNotFailAConversion)
{
    const struct
    {
        const char *name;
        void (*commit)(DurationFields &);
        std::array<std::string, 3> expected;
    } cases[] = {
        {"hours", CommitHours, {"    7", "", "7.000"}},
        {"minutes", CommitMinutes, {"    7", "   45", "  7.750"}},
        {"decimal", CommitDecimal, {"    7", "   45", "      7.750"}},
    };
    for (const auto &c : cases) {
        FakeDurationFields fields("    7", "   45", "      7.750");
        std::feraiseexcept(FE_INVALID | FE_OVERFLOW);
        EXPECT_NO_THROW(c.commit(fields)) << c.name;
        EXPECT_EQ(fields.texts, c.expected) << c.name;
    }
}

// Fields whose writing raises a flag, as toolkit code run in between might.
class FlagRaisingFields final : public DurationFields
{
public:
    std::string text(DurationField field) const override { return inner.text(field); }
    void setText(DurationField field, const std::string &text) override
    {
        inner.setText(field, text);
        std::feraiseexcept(FE_OVERFLOW);
    }
    void setFocus(DurationField field) override { inner.setFocus(field); }

    FakeDurationFields inner {"    2", "   30", "      7.750"};
};

TEST_F(FloatingPointTest, AFlagRaisedWhileWritingNeverLeavesAResultHalfShown)
{
    const struct
    {
        const char *name;
        void (*commit)(DurationFields &);
        std::array<std::string, 3> expected;
        DurationField focus;
    } cases[] = {
        {"hours", CommitHours, {"    2", "", "2.000"}, DurationField::Minutes},
        {"minutes", CommitMinutes, {"    2", "   30", "  2.500"}, DurationField::Decimal},
        {"decimal", CommitDecimal, {"    7", "   45", "      7.750"}, DurationField::Hours},
    };
    for (const auto &c : cases) {
        FlagRaisingFields fields;
        EXPECT_NO_THROW(c.commit(fields)) << c.name;
        EXPECT_EQ(fields.inner.texts, c.expected) << c.name;
        EXPECT_EQ(fields.inner.focus, c.focus) << c.name;
    }
}

} // namespace
