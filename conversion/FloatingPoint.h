#pragma once

// The floating-point unit's mode for the whole run, and the check that turns an invalid
// operation, a division by zero or an overflow into an exception instead of a wrong number.

#include <stdexcept>

class FloatingPointError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// x87 to 64-bit precision, both units to round to nearest with ties to even. The exceptions stay
// masked: a trap would end the whole process, a flag can be reported.
void SetFloatingPointMode();

void ClearFloatingPointFaults();

// Throws FloatingPointError when an invalid operation, a division by zero or an overflow has
// happened since the last clear.
void ThrowOnFloatingPointFault();
