#include "startup/StartupEnvironment.h"

#include <cstdlib>

void SetStartupEnvironment()
{
    setenv("NO_AT_BRIDGE", "1", 0);
    setenv("QT_NO_XDG_DESKTOP_PORTAL", "1", 0);
}
