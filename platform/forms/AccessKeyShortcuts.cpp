#include "forms/AccessKeyShortcuts.h"

#include "forms/AccessKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QShortcut>

void AssignAccessKeys(const QList<QAction *> &actions)
{
    std::vector<std::string> captions;
    for (const QAction *action : actions)
        captions.push_back(action->text().toStdString());
    const std::vector<std::string> marked = WithAutomaticAccessKeys(captions);
    for (qsizetype i = 0; i < actions.size(); ++i)
        actions[i]->setText(QString::fromStdString(marked[static_cast<std::size_t>(i)]));
}

void GrabAccessKey(QWidget *owner, char key, const std::function<void()> &action)
{
    const Qt::KeyboardModifier each[]
        = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier};
    for (unsigned combination = 0; combination < 16; ++combination) {
        Qt::KeyboardModifiers modifiers;
        for (unsigned bit = 0; bit < 4; ++bit)
            if (combination & (1U << bit))
                modifiers |= each[bit];
        if (modifiers == Qt::AltModifier)
            continue;
        auto *shortcut = new QShortcut(
            QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key))), owner);
        QObject::connect(shortcut, &QShortcut::activated, owner, action);
    }
}

void GrabMenuAccessKeys(QMenu *menu)
{
    for (const QAction *action : menu->actions()) {
        const char key = AccessKeyOf(action->text().toStdString());
        if (key == 0)
            continue;
        for (Qt::KeyboardModifiers modifiers :
            {Qt::KeyboardModifiers {}, Qt::KeyboardModifiers {Qt::ShiftModifier},
                Qt::KeyboardModifiers {Qt::AltModifier}}) {
            auto *shortcut = new QShortcut(
                QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key))), menu);
            QObject::connect(shortcut, &QShortcut::activated, menu, [menu, key, modifiers] {
                // Qt offers a sent key to the shortcuts first: these stand aside meanwhile.
                const QList<QShortcut *> own = menu->findChildren<QShortcut *>();
                for (QShortcut *each : own)
                    each->setEnabled(false);
                QPointer<QMenu> alive(menu);
                QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(QChar(key)).toLower());
                QCoreApplication::sendEvent(menu, &press);
                if (alive)
                    for (QShortcut *each : own)
                        each->setEnabled(true);
            });
        }
    }
}
