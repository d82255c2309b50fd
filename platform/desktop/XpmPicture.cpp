#include "XpmPicture.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view NextWord(std::string_view &text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    std::size_t length = 0;
    while (length < text.size() && !IsSpace(text[length]))
        ++length;
    const std::string_view word = text.substr(0, length);
    text.remove_prefix(length);
    return word;
}

std::optional<int> NextNumber(std::string_view &text)
{
    const std::string_view word = NextWord(text);
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// The colour after the "c" key of a colour line, past its pixel character.
std::optional<QRgb> ColourOf(std::string_view definition)
{
    for (std::string_view key = NextWord(definition); !key.empty(); key = NextWord(definition)) {
        const std::string_view value = NextWord(definition);
        if (key != "c")
            continue;
        if (value == "None")
            return qRgba(0, 0, 0, 0);
        unsigned rgb = 0;
        if (value.size() != 7 || value.front() != '#')
            return std::nullopt;
        const auto [end, error] = std::from_chars(value.data() + 1, value.data() + 7, rgb, 16);
        if (error != std::errc() || end != value.data() + 7)
            return std::nullopt;
        return 0xff000000u | rgb;
    }
    return std::nullopt;
}

// The data is the program's own, so its lines are trusted to be as many as its header says.
std::optional<QImage> ReadPlainXpm(const char *const *xpm)
{
    std::string_view header(xpm[0]);
    const auto width = NextNumber(header);
    const auto height = NextNumber(header);
    const auto colours = NextNumber(header);
    const auto charactersPerPixel = NextNumber(header);
    if (!width || !height || !colours || charactersPerPixel != 1 || *width <= 0 || *height <= 0
        || *colours <= 0 || *colours > 256)
        return std::nullopt;
    std::array<std::optional<QRgb>, 256> palette {};
    for (int i = 1; i <= *colours; ++i) {
        const std::string_view line(xpm[i]);
        const auto colour = line.empty() ? std::nullopt : ColourOf(line.substr(1));
        if (!colour)
            return std::nullopt;
        palette[static_cast<unsigned char>(line.front())] = colour;
    }
    QImage picture(*width, *height, QImage::Format_ARGB32);
    for (int y = 0; y < *height; ++y) {
        const std::string_view row(xpm[1 + *colours + y]);
        if (row.size() != static_cast<std::size_t>(*width))
            return std::nullopt;
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < *width; ++x) {
            const auto &colour = palette[static_cast<unsigned char>(row[x])];
            if (!colour)
                return std::nullopt;
            line[x] = *colour;
        }
    }
    return picture;
}

} // namespace

QImage PictureFromXpm(const char *const *xpm)
{
    if (auto picture = ReadPlainXpm(xpm))
        return *picture;
    return QImage(xpm);
}
