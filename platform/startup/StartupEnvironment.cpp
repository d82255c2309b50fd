#include "StartupEnvironment.h"

#include <cstdlib>

void SetStartupEnvironment()
{
    setenv("NO_AT_BRIDGE", "1", 0);
}
