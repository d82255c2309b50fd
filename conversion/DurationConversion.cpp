#include "conversion/DurationConversion.h"

#include "conversion/FloatingPoint.h"
#include "conversion/NumberText.h"

double MinutesValue = 0;
double HoursValue = 0;
double WholeHours = 0;
double HoursFraction = 0;
std::string WorkText;
std::int32_t ParseCode = 0;

namespace {

constexpr long double ExtendedMinutesPerHour = MinutesPerHour;

// The value is stored even when the text did not parse: a field without digits reads as 0.
void ReadField(const DurationFields &fields, DurationField field, double &target)
{
    WorkText = fields.text(field);
    WorkText = StripBlanks(WorkText);
    const ParsedNumber parsed = ParseDecimal(WorkText);
    target = static_cast<double>(parsed.value);
    ParseCode = parsed.errorPosition;
}

// Every value and text is worked out, and checked for a floating-point fault, before the first
// field is written: a fault never leaves a result half shown.
void WriteField(DurationFields &fields, DurationField field, const std::string &text)
{
    WorkText = text;
    fields.setText(field, WorkText);
}

} // namespace

void CommitHours(DurationFields &fields)
{
    ClearFloatingPointFaults();
    ReadField(fields, DurationField::Hours, HoursValue);
    const bool parsed = ParseCode == 0;
    ThrowOnFloatingPointFault();
    const std::string decimal = parsed ? FormatFixed(HoursValue, 2, 3) : std::string();
    ThrowOnFloatingPointFault();
    if (parsed)
        WriteField(fields, DurationField::Decimal, decimal);
    fields.setText(DurationField::Minutes, "");
    fields.setFocus(DurationField::Minutes);
}

void CommitMinutes(DurationFields &fields)
{
    ClearFloatingPointFaults();
    ReadField(fields, DurationField::Hours, HoursValue);
    ReadField(fields, DurationField::Minutes, MinutesValue);
    HoursValue = static_cast<double>(static_cast<long double>(MinutesValue) / ExtendedMinutesPerHour
        + static_cast<long double>(HoursValue));
    ThrowOnFloatingPointFault();
    const std::string decimal = FormatFixed(HoursValue, 7, 3);
    ThrowOnFloatingPointFault();
    WriteField(fields, DurationField::Decimal, decimal);
    fields.setFocus(DurationField::Decimal);
}

void CommitDecimal(DurationFields &fields)
{
    ClearFloatingPointFaults();
    ReadField(fields, DurationField::Decimal, HoursValue);
    ThrowOnFloatingPointFault();
    if (static_cast<long double>(HoursValue) > DecimalLimit) {
        fields.setText(DurationField::Hours, "");
        fields.setText(DurationField::Minutes, "");
        fields.setText(DurationField::Decimal, "");
        fields.setFocus(DurationField::Decimal);
        return;
    }
    WholeHours = static_cast<double>(IntegerPart(HoursValue));
    HoursFraction = static_cast<double>(static_cast<long double>(HoursValue) - WholeHours);
    // The product needs at most 57 bits: rounding it to double first would move the halves.
    MinutesValue = static_cast<double>(
        RoundHalfEven(static_cast<long double>(HoursFraction) * ExtendedMinutesPerHour));
    ThrowOnFloatingPointFault();
    const std::string hours = FormatFixed(WholeHours, 5, 0);
    const std::string minutes = FormatFixed(MinutesValue, 5, 0);
    ThrowOnFloatingPointFault();
    WriteField(fields, DurationField::Hours, hours);
    WriteField(fields, DurationField::Minutes, minutes);
    fields.setFocus(DurationField::Hours);
}
