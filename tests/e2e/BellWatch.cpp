// Prints a line for each ring of the X server's bell, from whichever client, until killed:
// the program's refused keys counted as the server meets them.
//
//   BellWatch

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>

int main()
{
    int event = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    Display *display = XkbOpenDisplay(nullptr, &event, &error, &major, &minor, nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display with the keyboard extension\n");
        return 2;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(display, False);
    std::printf("watching\n");
    std::fflush(stdout);
    for (;;) {
        XEvent next;
        XNextEvent(display, &next);
        if (next.type == event && reinterpret_cast<XkbAnyEvent &>(next).xkb_type == XkbBellNotify) {
            std::printf("bell\n");
            std::fflush(stdout);
        }
    }
}
