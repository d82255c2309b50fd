#pragma once

// The program's start, in the order main() takes it: each step needs those before it. Some
// steps must come before the application object, the rest once it stands; GNOME's look comes
// before the main window's first frame, and its changes are followed from then on.

#include <memory>

class Application;
class CaretRest;
class GnomeInterfaceRequest;
class GnomeInterfaceWatch;
struct GnomeInterface;

// Before the application object: the environment, the allocator, the fonts' configuration
// read ahead, whether the look comes from GNOME's settings, and Qt's messages held back.
void BeginStartup(int &argc, char **argv);

// The rest of the start, and what it keeps while the program runs: the caret's rest and
// GNOME's settings. Made once the application object stands and before any window is built;
// destroyed before the application object.
class Startup
{
public:
    explicit Startup(Application &application);
    ~Startup();

    Startup(const Startup &) = delete;
    Startup &operator=(const Startup &) = delete;

    // Shows the main window with GNOME's look, and follows GNOME's changes from then on.
    void showMainForm();

private:
    // All of the look the first time, afterwards what the settings changed.
    void applyGnomeSettings(const GnomeInterface &settings);

    Application &application_;
    std::unique_ptr<CaretRest> caretRest_;
    // Asked at start, so that the portal answers while the windows are built; empty off GNOME.
    std::unique_ptr<GnomeInterfaceRequest> gnomeSettings_;
    std::unique_ptr<GnomeInterfaceWatch> gnomeWatch_;
    std::unique_ptr<GnomeInterface> appliedSettings_;
};
