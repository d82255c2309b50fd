#include "FakeDurationFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

std::string RightAligned(std::uint64_t number, std::size_t width)
{
    std::string text = std::to_string(number);
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

struct HoursAndMinutes
{
    std::uint64_t hours;
    std::uint64_t minutes;
};

// Integer arithmetic on the exact binary value of the double that the C library reads from the
// text: whole part, then 60 times the fraction rounded half to even.
HoursAndMinutes ExactSplit(const std::string &decimalText)
{
    const double stored = std::strtod(decimalText.c_str(), nullptr);
    if (stored == 0)
        return {0, 0};
    int exponent = 0;
    const double mantissa = std::frexp(stored, &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    const int shift = 53 - exponent; // stored == significand / 2^shift, shift > 0 below 2^53
    const unsigned __int128 one = static_cast<unsigned __int128>(1) << shift;
    const unsigned __int128 fraction = significand & (one - 1);
    const unsigned __int128 product = fraction * 60;
    auto minutes = static_cast<std::uint64_t>(product >> shift);
    const unsigned __int128 rest = product & (one - 1);
    const unsigned __int128 half = one >> 1;
    if (rest > half || (rest == half && (minutes & 1) != 0))
        ++minutes;
    return {static_cast<std::uint64_t>(significand >> shift), minutes};
}

TEST(ExactReference, CommitDecimalMatchesIntegerArithmeticForEveryThousandth)
{
    const std::uint64_t wholes[]
        = {0, 1, 2, 5, 7, 12, 59, 100, 1023, 1666, 9999, 12345, 65536, 99998, 99999};
    for (std::uint64_t whole : wholes) {
        for (int thousandths = 0; thousandths < 1000; ++thousandths) {
            std::string fraction = std::to_string(thousandths);
            fraction.insert(0, 3 - fraction.size(), '0');
            const std::string text = RightAligned(whole, 7) + "." + fraction;
            const HoursAndMinutes expected = ExactSplit(text);

            FakeDurationFields fields("     ", "     ", text);
            CommitDecimal(fields);
            ASSERT_EQ(fields.texts[0], RightAligned(expected.hours, 5)) << text;
            ASSERT_EQ(fields.texts[1], RightAligned(expected.minutes, 5)) << text;
        }
    }
}

TEST(ExactReference, HoursAndMinutesSurviveTheRoundTrip)
{
    const std::uint64_t hourValues[] = {0, 1, 7, 12, 100, 1666, 9999, 65535, 99998, 99999};
    std::vector<std::uint64_t> minuteValues;
    for (std::uint64_t m = 0; m < 1000; ++m)
        minuteValues.push_back(m);
    for (std::uint64_t m = 1000; m < 100000; m += 997)
        minuteValues.push_back(m);
    minuteValues.push_back(99999);

    for (std::uint64_t h : hourValues) {
        for (std::uint64_t m : minuteValues) {
            FakeDurationFields fields(RightAligned(h, 5), RightAligned(m, 5), "       .   ");
            CommitMinutes(fields);
            const std::string decimal = fields.texts[2];
            CommitDecimal(fields);
            const std::uint64_t totalMinutes = h * 60 + m;
            if (totalMinutes >= 100000 * 60) {
                ASSERT_EQ(fields.texts, (std::array<std::string, 3> {"", "", ""})) << decimal;
                continue;
            }
            ASSERT_EQ(fields.texts[0], RightAligned(totalMinutes / 60, 5)) << h << " h " << m;
            ASSERT_EQ(fields.texts[1], RightAligned(totalMinutes % 60, 5)) << h << " h " << m;
        }
    }
}

} // namespace
