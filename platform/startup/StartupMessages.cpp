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
// Set once the held messages are all passed on: a thread that entered the handler before it
// was replaced, and waited for the lock meanwhile, passes its message on itself.
bool passedOn = false;
QtMessageHandler previousHandler = nullptr;

bool DisplayServerNamed()
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char *name = std::getenv(variable); name != nullptr && *name != '\0')
            return true;
    return false;
}

void StartupMessageHandler(
    QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    std::unique_lock<std::mutex> lock(heldLock);
    if (passedOn) {
        lock.unlock();
        // Called directly: inside a handler, Qt takes a message for one the handler logs
        // itself and prints it plainly.
        if (previousHandler != nullptr)
            previousHandler(type, context, message);
        else
            std::fprintf(stderr, "%s\n",
                qFormatLogMessage(type, context, message).toLocal8Bit().constData());
        return;
    }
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
    const std::lock_guard<std::mutex> lock(heldLock);
    passedOn = false;
    previousHandler = qInstallMessageHandler(StartupMessageHandler);
}

void PassOnStartupMessages()
{
    {
        const std::lock_guard<std::mutex> lock(heldLock);
        // The handler that was there before, Qt's own if there was none.
        qInstallMessageHandler(previousHandler);
    }
    // Out of the lock, which a message logged meanwhile waits for; until none is left held,
    // and each in its turn.
    for (;;) {
        std::vector<std::pair<QtMsgType, QString>> held;
        {
            const std::lock_guard<std::mutex> lock(heldLock);
            if (heldMessages.empty()) {
                passedOn = true;
                return;
            }
            held.swap(heldMessages);
        }
        for (const auto &[type, message] : held)
            qt_message_output(type, QMessageLogContext(), message);
    }
}
