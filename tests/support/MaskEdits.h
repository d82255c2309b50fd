#pragma once

// One edit of a masked field decoded from a source of bytes, so that the fuzzer's input and a
// seeded random generator drive the model the same way, and the shape every field must keep.

#include "field/MaskEditModel.h"

#include <cstddef>
#include <cstdint>
#include <string>

template<class NextByte> void ApplyEdit(MaskEditModel &model, NextByte next)
{
    const std::uint8_t action = next();
    const bool extend = action & 0x80;
    switch (action % 14) {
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
        for (int n = next() % 32; n > 0; --n)
            clipboard += static_cast<char32_t>(next()) | (static_cast<char32_t>(next()) << 8);
        model.paste(clipboard);
        break;
    }
    case 10: {
        // The text as an outside edit leaves it: the field's own with a run replaced.
        std::u32string changed(model.text().begin(), model.text().end());
        const std::size_t start = next() % (changed.size() + 1);
        changed.erase(start, next() % (changed.size() - start + 1));
        for (int n = next() % 4; n > 0; --n)
            changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(start),
                U"0123456789. -a"[next() % 14]);
        model.replaceText(changed);
        break;
    }
    default:
        model.type(static_cast<char32_t>(next()) | (static_cast<char32_t>(next() & 1) << 8));
    }
}

// Its length, the literals where the empty field has them, digits and blanks everywhere else,
// and the caret and selection inside the text.
inline bool HasFieldShape(const MaskEditModel &model, const std::string &empty)
{
    const std::string &text = model.text();
    if (text.size() != empty.size() || model.caret() > text.size()
        || model.selectionStart() + model.selectionLength() > text.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool literal = empty[i] != ' ';
        if (literal ? text[i] != empty[i] : text[i] != ' ' && (text[i] < '0' || text[i] > '9'))
            return false;
    }
    return true;
}
