// Start-up and shutdown: the floating-point mode and the steps that come before the application
// object, the application object and the rest of the start, the main window, the author window
// (hidden) and the event loop. Leaving main destroys the windows, the author window first, and
// the process exits with code 0.

#include "conversion/FloatingPoint.h"
#include "forms/Application.h"
#include "startup/Startup.h"
#include "windows/OrvanixUnit1.h"
#include "windows/Unit2Autor.h"

int main(int argc, char **argv)
{
    SetFloatingPointMode();
    // Lets Wayland compositors and docks match the windows to the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANIX_APP_ID));
    BeginStartup(argc, argv);
    Application application(argc, argv);
    Startup startup(application);
    application.createForm(Form1);
    application.createForm(Form2);
    startup.showMainForm();
    application.run();
    return 0;
}
