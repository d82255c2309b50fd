// Runs a GoogleTest suite inside the program's own application object, started as the program
// starts, on the offscreen platform, so that window tests see the same close, terminate and
// error handling.

#include "conversion/FloatingPoint.h"
#include "forms/Application.h"
#include "startup/Startup.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    SetFloatingPointMode();
    testing::InitGoogleTest(&argc, argv);
    BeginStartup(argc, argv);
    Application application(argc, argv);
    Startup startup(application);
    return RUN_ALL_TESTS();
}
