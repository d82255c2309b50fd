#include "StartupMessages.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<QtMsgType, QString>> heldMessages;

bool DisplayServerNamed()
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char *name = std::getenv(variable); name != nullptr && *name != '\0')
            return true;
    return false;
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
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
    qInstallMessageHandler(StartupMessageHandler);
}

void PassOnStartupMessages()
{
    qInstallMessageHandler(nullptr);
    for (const auto &[type, message] : heldMessages)
        qt_message_output(type, QMessageLogContext(), message);
    heldMessages.clear();
}
