#include "conversion/FloatingPoint.h"

#include <cfenv>
#include <fpu_control.h>

namespace {
constexpr int FaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

void SetFloatingPointMode()
{
    fpu_control_t control = 0;
    _FPU_GETCW(control);
    control = (control & ~(_FPU_EXTENDED | _FPU_RC_ZERO)) | _FPU_EXTENDED | _FPU_RC_NEAREST;
    control
        |= _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(control);
    std::fesetround(FE_TONEAREST);
    ClearFloatingPointFaults();
}

void ClearFloatingPointFaults()
{
    std::feclearexcept(FE_ALL_EXCEPT);
}

void ThrowOnFloatingPointFault()
{
    const int raised = std::fetestexcept(FaultFlags);
    if (raised == 0)
        return;
    ClearFloatingPointFaults();
    if (raised & FE_INVALID)
        throw FloatingPointError("Neplatná operácia v pohyblivej rádovej čiarke");
    if (raised & FE_DIVBYZERO)
        throw FloatingPointError("Delenie nulou v pohyblivej rádovej čiarke");
    throw FloatingPointError("Pretečenie v pohyblivej rádovej čiarke");
}
