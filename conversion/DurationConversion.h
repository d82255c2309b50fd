#pragma once

// The three conversions between whole hours plus minutes and decimal hours, run when Return or
// Enter is pressed in the hours, minutes or decimal field.

#include <cstdint>
#include <string>

enum class DurationField { Hours, Minutes, Decimal }; // MaskEdit1, MaskEdit2, MaskEdit3

class DurationFields // what the conversions need of the window
{
public:
    virtual std::string text(DurationField field) const = 0;
    virtual void setText(DurationField field, const std::string &text) = 0;
    virtual void setFocus(DurationField field) = 0;

protected:
    ~DurationFields() = default;
};

// Hours to decimal hours; empties the minutes field and focuses it.
void CommitHours(DurationFields &fields);
// Hours plus minutes to decimal hours; focuses the decimal field.
void CommitMinutes(DurationFields &fields);
// Decimal hours to whole hours and minutes; focuses the hours field.
void CommitDecimal(DurationFields &fields);

// Working values shared by the three conversions for the whole run. Each conversion writes them
// before reading them; they are visible for inspection only.
extern double MinutesValue;
extern double HoursValue;
extern double WholeHours;
extern double HoursFraction;
extern std::string WorkText;
extern std::int32_t ParseCode;

constexpr float MinutesPerHour = 60.0F;
// The extended value nearest to 99999.999; anything above it is out of range.
constexpr long double DecimalLimit = 99999.999L;
