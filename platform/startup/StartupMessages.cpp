#include "startup/StartupMessages.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Qt calls the handler on whichever thread logs: its Wayland event thread already runs while
// the application object is being created.
std::mutex heldLock;
std::vector<std::pair<QtMsgType, QString>> heldMessages;
QtMessageHandler previousHandler = nullptr;

bool DisplayServerNamed()
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char *name = std::getenv(variable); name != nullptr && *name != '\0')
            return true;
    return false;
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const std::lock_guard<std::mutex> lock(heldLock);
    if (type != QtFatalMsg) {
        heldMessages.emplace_back(type, message);
        return;
    }
    if (!DisplayServerNamed()) {
        std::fputs(
            "Orvanix potrebuje grafické prostredie (X11 alebo Wayland), žiadne nie je dostupné.\n",
            stderr);
    } else {
        std::fputs("Orvanix nemohol spustiť okenný systém. Qt hlási:\n", stderr);
        heldMessages.emplace_back(type, message);
        for (const auto &held : heldMessages)
            std::fprintf(stderr, "%s\n", held.second.toLocal8Bit().constData());
    }
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void HoldStartupMessages()
{
    previousHandler = qInstallMessageHandler(StartupMessageHandler);
}

void PassOnStartupMessages()
{
    std::vector<std::pair<QtMsgType, QString>> held;
    {
        const std::lock_guard<std::mutex> lock(heldLock);
        // The handler that was there before, Qt's own if there was none.
        qInstallMessageHandler(previousHandler);
        held.swap(heldMessages);
    }
    for (const auto &[type, message] : held)
        qt_message_output(type, QMessageLogContext(), message);
}
