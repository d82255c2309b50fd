#include "conversion/NumberText.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
    "the conversions need the x87 extended format of long double");

namespace {

// Far beyond the range of long double (about 1e4932), yet small enough that nothing overflows
// while an exponent or a digit count is gathered.
constexpr std::int64_t PowerCap = 6000;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Exact for every power up to the 27th: 5^27 still fits the 64-bit significand.
long double PowerOfTen(std::int64_t exponent)
{
    long double result = 1.0L;
    long double base = 10.0L;
    for (auto e = static_cast<std::uint64_t>(std::min(exponent, PowerCap)); e != 0; e >>= 1) {
        if (e & 1)
            result *= base;
        if (e > 1)
            base *= base;
    }
    return result;
}

// Adds one to a string of decimal digits; a carry out of the front adds a leading 1.
void IncrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

struct Expansion
{
    std::string whole;
    std::string places; // digits after the point; further places are zeros
};

// Scales the magnitude into [1, 10) when it is 10 or more, takes 17 places of it as a whole
// number (ties to even) and moves the point back.
Expansion Expand(long double magnitude)
{
    std::int64_t scale = 0;
    long double divisor = 1.0L;
    while (magnitude / divisor >= 10.0L && scale < PowerCap) {
        divisor *= 10.0L;
        ++scale;
    }
    long double scaled = std::nearbyint(magnitude / divisor * 1e17L);
    std::string digits = std::to_string(static_cast<std::uint64_t>(scaled));

    constexpr std::int64_t expansionPlaces = 17;
    Expansion result;
    if (scale >= expansionPlaces) {
        result.whole = digits + std::string(scale - expansionPlaces, '0');
        return result;
    }
    auto places = static_cast<std::size_t>(expansionPlaces - scale);
    if (digits.size() < places)
        digits.insert(0, places - digits.size(), '0');
    result.whole = digits.substr(0, digits.size() - places);
    result.places = digits.substr(digits.size() - places);
    return result;
}

} // namespace

std::string StripBlanks(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    std::copy_if(
        text.begin(), text.end(), std::back_inserter(result), [](char c) { return c != ' '; });
    return result;
}

ParsedNumber ParseDecimal(std::string_view text)
{
    const std::size_t size = text.size();
    std::size_t i = 0;
    long double accumulator = 0.0L;
    auto failAt = [&](std::size_t index) {
        return ParsedNumber {
            accumulator, static_cast<std::int32_t>(std::min<std::size_t>(index + 1, INT32_MAX))};
    };
    auto readDigits = [&] {
        std::int64_t count = 0;
        for (; i < size && IsDigit(text[i]); ++i, ++count)
            accumulator = accumulator * 10.0L + (text[i] - '0');
        return count;
    };

    while (i < size && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == size)
        return failAt(i);

    readDigits();
    std::int64_t places = 0;
    if (i < size && text[i] == '.') {
        ++i;
        places = std::min(readDigits(), PowerCap);
    }
    std::int64_t exponent = 0;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        if (i == size || !IsDigit(text[i]))
            return failAt(i);
        for (; i < size && IsDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), PowerCap);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != size)
        return failAt(i);

    long double value = accumulator;
    const std::int64_t power = exponent - places;
    if (value != 0.0L && power < 0)
        value /= PowerOfTen(-power);
    else if (value != 0.0L && power > 0)
        value *= PowerOfTen(power);
    return {negative ? -value : value, 0};
}

std::string FormatFixed(long double value, int width, int decimals)
{
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return sign + "Inf";

    const auto places = static_cast<std::size_t>(std::max(decimals, 0));
    Expansion expansion = Expand(std::fabs(value));
    expansion.places.resize(std::max(expansion.places.size(), places + 1), '0');

    std::string kept = expansion.whole + expansion.places.substr(0, places);
    if (expansion.places[places] >= '5')
        IncrementDigits(kept);
    std::string whole = kept.substr(0, kept.size() - places);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.empty())
        whole = "0";

    std::string text = sign + whole;
    if (places > 0)
        text += "." + kept.substr(kept.size() - places);
    if (text.size() < static_cast<std::size_t>(std::max(width, 0)))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

long double IntegerPart(long double value)
{
    return std::trunc(value);
}

std::int64_t RoundHalfEven(long double value)
{
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    // Like the hardware conversion: a value without an integer counterpart is an invalid
    // operation, reported through the floating-point flags.
    // 2^63 - 1/2 rounds up to 2^63, which no int64 holds.
    if (std::isnan(value) || value < -0x1p63L || value >= 0x1p63L - 0.5L) {
        std::feraiseexcept(FE_INVALID);
        return std::isnan(value) ? 0 : (value < 0 ? lowest : highest);
    }
    // Below 2^63 the difference from the floor is exact, so the half is seen as it is.
    const long double floor = std::floor(value);
    const long double rest = value - floor;
    auto result = static_cast<std::int64_t>(floor);
    if (rest > 0.5L || (rest == 0.5L && (result & 1) != 0))
        ++result;
    return result;
}
