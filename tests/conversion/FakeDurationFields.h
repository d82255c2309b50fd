#pragma once

#include "conversion/DurationConversion.h"

#include <array>
#include <optional>

// Three field texts in memory, stored exactly as the conversions hand them over.
class FakeDurationFields final : public DurationFields
{
public:
    FakeDurationFields(std::string hours, std::string minutes, std::string decimal)
        : texts {std::move(hours), std::move(minutes), std::move(decimal)}
    { }

    std::string text(DurationField field) const override { return texts[Index(field)]; }
    void setText(DurationField field, const std::string &text) override
    {
        texts[Index(field)] = text;
    }
    void setFocus(DurationField field) override { focus = field; }

    std::array<std::string, 3> texts;
    std::optional<DurationField> focus;

private:
    static std::size_t Index(DurationField field) { return static_cast<std::size_t>(field); }
};
