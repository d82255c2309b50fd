#include "field/Beep.h"

#include <QApplication>

namespace {
BeepFunction CurrentBeep = &QApplication::beep;
}

void Beep()
{
    CurrentBeep();
}

BeepFunction ReplaceBeep(BeepFunction beep)
{
    const BeepFunction previous = CurrentBeep;
    CurrentBeep = beep;
    return previous;
}
