#include "CompositorBell.h"

#include "WindowManagerHints.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using RingFunction = void (*)();
RingFunction ring = nullptr;

} // namespace

bool ConnectCompositorBell()
{
    // Made off Wayland, a Wayland extension would open a connection of its own.
    if (!OnWayland())
        return false;
    // Beside the program in the build tree and once installed alike. The program's own folder
    // is the kernel's, not a path from outside.
    QLibrary module(QCoreApplication::applicationDirPath()
        + QStringLiteral("/../" ORVANIX_MODULE_DIR "/wayland-bell"));
    using ConnectFunction = bool (*)();
    const auto connect = reinterpret_cast<ConnectFunction>(module.resolve("ConnectWaylandBell"));
    if (connect == nullptr) {
        qWarning("The compositor's bell is not rung: %s", qPrintable(module.errorString()));
        return false;
    }
    if (!connect())
        return false;
    // The module stays loaded: QLibrary unloads only when asked to.
    ring = reinterpret_cast<RingFunction>(module.resolve("RingWaylandBell"));
    return ring != nullptr;
}

void RingCompositorBell()
{
    if (ring != nullptr)
        ring();
}
