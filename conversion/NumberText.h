#pragma once

// Reading and writing the numbers of the entry fields. Locale-free on purpose: the point is
// always ".", digits are never grouped, and every step runs in x87 extended precision.

#include <cstdint>
#include <string>
#include <string_view>

struct ParsedNumber
{
    long double value;
    std::int32_t errorPosition; // 0: the whole text was read; else the 1-based position that failed
};

// The text with every blank (code 32) left out; tabs and other characters stay.
std::string StripBlanks(std::string_view text);

// [blanks][sign]digits[.digits][(E|e)[sign]digits]. On failure the value is the accumulator of
// the digits read so far, unscaled and unsigned.
ParsedNumber ParseDecimal(std::string_view text);

// Fixed-point text, rounded half away from zero on an 18-digit expansion, padded on the left
// to `width` and never cut.
std::string FormatFixed(long double value, int width, int decimals);

// The whole part toward zero.
long double IntegerPart(long double value);

// The nearest whole number, halves to even.
std::int64_t RoundHalfEven(long double value);
