// The module that binds and rings a Wayland compositor's bell; see CompositorBell.h. Loaded only
// under Wayland, where Qt's Wayland client that it links is loaded already: on X11 the program
// does not pay for that library.

#include "qwayland-gtk-shell.h"
#include "qwayland-xdg-system-bell-v1.h"

#include <QWaylandClientExtensionTemplate>

namespace {

// Each binds its global, if the compositor has it, as it is made.
class SystemBell : public QWaylandClientExtensionTemplate<SystemBell>,
                   public QtWayland::xdg_system_bell_v1
{
public:
    SystemBell() : QWaylandClientExtensionTemplate(1) { initialize(); }
};

class GtkShellBell : public QWaylandClientExtensionTemplate<GtkShellBell>,
                     public QtWayland::gtk_shell1
{
public:
    GtkShellBell() : QWaylandClientExtensionTemplate(1) { initialize(); }
};

// Kept to the end of the process: the connection goes with the platform plugin, before the
// application's children or the statics could release a bell on it.
SystemBell *systemBell = nullptr;
GtkShellBell *gtkShellBell = nullptr;

template<typename Bell> Bell *Bound()
{
    auto *bell = new Bell;
    if (bell->isActive())
        return bell;
    delete bell;
    return nullptr;
}

} // namespace

extern "C" {

// Binds the freedesktop.org bell, else GNOME's shell global; true if the compositor has either.
bool ConnectWaylandBell()
{
    systemBell = Bound<SystemBell>();
    if (systemBell == nullptr)
        gtkShellBell = Bound<GtkShellBell>();
    return systemBell != nullptr || gtkShellBell != nullptr;
}

void RingWaylandBell()
{
    if (systemBell != nullptr)
        systemBell->ring(nullptr);
    else if (gtkShellBell != nullptr)
        gtkShellBell->system_bell(nullptr);
}
}
