// A byte stream decoded into keys, pastes of arbitrary characters, selections and clicks on both
// masks: after every step the text keeps its length, the point its place, and only digits and
// blanks fill the rest.

#include "MaskEdits.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    MaskEditModel model(data[0] & 1 ? "!9999999.999;1; " : "!99999;1; ");
    const std::string empty = model.text();
    std::size_t i = 1;
    auto next = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
    while (i < size) {
        ApplyEdit(model, next);
        if (!HasFieldShape(model, empty)) {
            std::fprintf(stderr, "field broken: \"%s\"\n", model.text().c_str());
            std::abort();
        }
    }
    return 0;
}
