// A byte stream decoded into keys, pastes of arbitrary bytes, selections and clicks on both
// masks: after every step the text keeps its length, the point its place, and only digits and
// blanks fill the rest.

#include "MaskEditModel.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(const MaskEditModel &model, const std::string &empty)
{
    const std::string &text = model.text();
    bool sound = text.size() == empty.size() && model.caret() <= text.size()
        && model.selectionStart() + model.selectionLength() <= text.size();
    for (std::size_t i = 0; sound && i < text.size(); ++i)
        sound = empty[i] == '.' ? text[i] == '.'
                                : text[i] == ' ' || (text[i] >= '0' && text[i] <= '9');
    if (!sound) {
        std::fprintf(stderr, "field broken: \"%s\"\n", text.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    MaskEditModel model(data[0] & 1 ? "!9999999.999;1; " : "!99999;1; ");
    const std::string empty = model.text();
    std::size_t i = 1;
    auto next = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
    while (i < size) {
        const std::uint8_t action = next();
        const bool extend = action & 0x80;
        switch (action % 13) {
        case 0:
            model.moveLeft(extend);
            break;
        case 1:
            model.moveRight(extend);
            break;
        case 2:
            model.moveHome(extend);
            break;
        case 3:
            model.moveEnd(extend);
            break;
        case 4:
            model.backspace();
            break;
        case 5:
            model.deleteForward();
            break;
        case 6:
            model.selectAll();
            break;
        case 7:
            model.placeCaret(next(), extend);
            break;
        case 8:
            model.cut();
            break;
        case 9: {
            std::u32string clipboard;
            for (std::size_t n = next() % 32; n > 0 && i < size; --n)
                clipboard += static_cast<char32_t>(next()) | (static_cast<char32_t>(next()) << 8);
            model.paste(clipboard);
            break;
        }
        default:
            model.type(static_cast<char32_t>(next()));
        }
        Check(model, empty);
    }
    return 0;
}
