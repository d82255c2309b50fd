// Runs a GoogleTest suite inside a QApplication on the offscreen platform, so that widget
// tests need no display, with the program's accessible interfaces.

#include "accessibility/AccessibleFactory.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    InstallAccessibleFactory();
    return RUN_ALL_TESTS();
}
