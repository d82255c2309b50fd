#include "desktop/CompositorBell.h"

#include "desktop/WindowManagerHints.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using RingFunction = void (*)();

// Binds the bell the compositor offers, through its module; null where it offers none.
RingFunction ConnectBell()
{
    // Beside the program in the build tree and once installed alike. The program's own folder
    // is the kernel's, not a path from outside.
    QLibrary module(QCoreApplication::applicationDirPath()
        + QStringLiteral("/../" ORVANIX_MODULE_DIR "/wayland-bell"));
    using ConnectFunction = bool (*)();
    const auto connect = reinterpret_cast<ConnectFunction>(module.resolve("ConnectWaylandBell"));
    if (connect == nullptr) {
        qWarning("The compositor's bell is not rung: %s", qPrintable(module.errorString()));
        return nullptr;
    }
    if (!connect())
        return nullptr;
    // The module stays loaded: QLibrary unloads only when asked to.
    return reinterpret_cast<RingFunction>(module.resolve("RingWaylandBell"));
}

} // namespace

void RingCompositorBell()
{
    // Made off Wayland, a Wayland extension would open a connection of its own.
    static const RingFunction ring = OnWayland() ? ConnectBell() : nullptr;
    if (ring != nullptr)
        ring();
}
