#include "DurationConversion.h"

#include "FloatingPoint.h"
#include "NumberText.h"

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

// Formats into WorkText and hands it to the field, refusing to show a number that came out of
// a floating-point fault.
void WriteField(
    DurationFields &fields, DurationField field, long double value, int width, int decimals)
{
    ThrowOnFloatingPointFault();
    WorkText = FormatFixed(value, width, decimals);
    fields.setText(field, WorkText);
}

} // namespace

void CommitHours(DurationFields &fields)
{
    ClearFloatingPointFaults();
    ReadField(fields, DurationField::Hours, HoursValue);
    if (ParseCode == 0)
        WriteField(fields, DurationField::Decimal, HoursValue, 2, 3);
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
    WriteField(fields, DurationField::Decimal, HoursValue, 7, 3);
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
    WriteField(fields, DurationField::Hours, WholeHours, 5, 0);
    WriteField(fields, DurationField::Minutes, MinutesValue, 5, 0);
    fields.setFocus(DurationField::Hours);
}
