// Start-up and shutdown: the floating-point mode first, then the application object, the main
// window, the author window (hidden) and the event loop. Leaving main destroys the windows, the
// author window first, and the process exits with code 0.

#include "Application.h"
#include "FloatingPoint.h"
#include "OrvanixUnit1.h"
#include "Unit2Autor.h"

int main(int argc, char **argv)
{
    SetFloatingPointMode();
    // Lets Wayland compositors and docks match the windows to the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANIX_APP_ID));
    Application application(argc, argv);
    application.createForm(Form1);
    application.createForm(Form2);
    application.run();
    return 0;
}
