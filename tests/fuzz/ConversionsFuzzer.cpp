// Field texts of the right lengths, made of what the fields hold (digits and blanks, the decimal
// field's point in place), through all three conversions: whatever they write fits the fields.

#include "conversion/DurationConversion.h"
#include "conversion/FloatingPoint.h"
#include "field/EditMask.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const EditMask WholeMask("!99999;1; ");
const EditMask DecimalMask("!9999999.999;1; ");

// Holds the texts as the fields would after fitting, and checks each raw text written.
class FittingFields final : public DurationFields
{
public:
    std::array<std::string, 3> texts;

    std::string text(DurationField field) const override { return texts[Index(field)]; }
    void setText(DurationField field, const std::string &text) override
    {
        const bool decimal = field == DurationField::Decimal;
        int points = 0;
        for (char c : text) {
            if (c == '.')
                ++points;
            else if (c != ' ' && (c < '0' || c > '9'))
                Fail("a written text holds something other than digits, blanks and a point");
        }
        if (points > (decimal ? 1 : 0))
            Fail("a written text holds a point where none belongs");
        texts[Index(field)] = (decimal ? DecimalMask : WholeMask).fit(text);
        if (texts[Index(field)].size() != (decimal ? 11U : 5U))
            Fail("a fitted text has the wrong length");
    }
    void setFocus(DurationField) override { }

private:
    static std::size_t Index(DurationField field) { return static_cast<std::size_t>(field); }
    static void Fail(const char *what)
    {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
};

char FieldCharacter(std::uint8_t byte)
{
    const int choice = byte % 11;
    return choice == 10 ? ' ' : static_cast<char>('0' + choice);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 21)
        return 0;
    SetFloatingPointMode();
    FittingFields fields;
    fields.texts = {std::string(5, ' '), std::string(5, ' '), DecimalMask.emptyText()};
    for (std::size_t i = 0; i < 5; ++i) {
        fields.texts[0][i] = FieldCharacter(data[i]);
        fields.texts[1][i] = FieldCharacter(data[5 + i]);
    }
    for (std::size_t i = 0; i < 11; ++i)
        if (i != 7)
            fields.texts[2][i] = FieldCharacter(data[10 + i]);

    // The rest of the input picks the conversions, one a byte.
    for (std::size_t i = 21; i < size; ++i) {
        switch (data[i] % 3) {
        case 0:
            CommitHours(fields);
            break;
        case 1:
            CommitMinutes(fields);
            break;
        default:
            CommitDecimal(fields);
            break;
        }
    }
    return 0;
}
