// Any bytes into StripBlanks and ParseDecimal; the values the conversions format into
// FormatFixed, checked by reading the text back.

#include "conversion/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    const std::string stripped = StripBlanks(text);
    Check(stripped.find(' ') == std::string::npos, "a blank survives StripBlanks");
    Check(stripped.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), ' '))
            == text.size(),
        "StripBlanks drops something other than blanks");

    const ParsedNumber parsed = ParseDecimal(text);
    Check(parsed.errorPosition >= 0
            && static_cast<std::size_t>(parsed.errorPosition) <= text.size() + 1,
        "error position outside the text");

    // The values the conversions format: whole hours, and hours plus minutes over 60.
    if (size >= 6) {
        std::uint32_t hours = 0, minutes = 0;
        std::memcpy(&hours, data, 3);
        std::memcpy(&minutes, data + 3, 3);
        hours %= 100000;
        minutes %= 100000;
        const bool withMinutes = data[0] & 1;
        const double value = withMinutes
            ? static_cast<double>(static_cast<long double>(minutes) / 60.0L + hours)
            : static_cast<double>(hours);
        const int decimals = withMinutes || (data[1] & 1) ? 3 : 0;
        const int width = decimals == 0 ? 5 : (data[2] & 1 ? 7 : 2);
        const std::string formatted = FormatFixed(value, width, decimals);
        Check(formatted.size() >= static_cast<std::size_t>(width), "text shorter than its width");
        const ParsedNumber back = ParseDecimal(StripBlanks(formatted));
        Check(back.errorPosition == 0, "a formatted value does not parse");
        const long double tolerance = decimals == 0 ? 0.5L : 0.0005L;
        Check(std::fabs(back.value - value) <= tolerance,
            "parsing back is off by more than the rounding");
    }
    return 0;
}
