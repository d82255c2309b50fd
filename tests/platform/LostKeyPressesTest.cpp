#include "desktop/LostKeyPresses.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Steps in order, as the program meets them: "press K", "release K" (then "lost" where its press
// is to be handed on first, "kept" where not), "hidden" (a window of the program was hidden),
// "handed K" (a press held while a window went, handed on by the program).
TEST(LostKeyPresses, AReleaseWithoutItsPressAfterAWindowWentIsTheKeyTyped)
{
    const struct
    {
        const char *name;
        const char *steps;
    } rows[] = {
        {"pressed and released", "press 1; release 1 kept"},
        {"the press lost with a window", "press 2; hidden; release 2 kept; release 1 lost"},
        {"a release before any window went", "release 1 kept"},
        {"a press since the window went", "hidden; press 2; release 1 kept; release 2 kept"},
        {"every release until a press",
            "hidden; release 1 lost; release 1 lost; press 2; "
            "release 3 kept"},
        {"pressed again after it was lost", "hidden; release 1 lost; press 1; release 1 kept"},
        {"held across the hiding", "press 1; hidden; release 1 kept"},
        {"a press held during the hiding, handed on",
            "hidden; handed 2; release 2 kept; release 1 lost"},
    };
    for (const auto &row : rows) {
        LostKeyPresses presses;
        std::istringstream steps(row.steps);
        std::string step;
        while (std::getline(steps, step, ';')) {
            std::istringstream words(step);
            std::string verb, expected;
            int key = 0;
            words >> verb >> key >> expected;
            if (verb == "hidden") {
                presses.windowHidden();
            } else if (verb == "press") {
                presses.pressed(key);
            } else if (verb == "handed") {
                presses.pressed(key, false);
            } else {
                ASSERT_EQ(verb, "release") << row.name;
                EXPECT_EQ(presses.released(key), expected == "lost") << row.name << ":" << step;
            }
        }
    }
}

class KeyRecorder : public QWidget
{
public:
    std::vector<std::string> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        keys.push_back("press " + QKeySequence(event->key()).toString().toStdString());
    }
    void keyReleaseEvent(QKeyEvent *event) override
    {
        if (!event->isAutoRepeat())
            keys.push_back("release " + QKeySequence(event->key()).toString().toStdString());
    }
};

// The window system sends the release of an Escape whose press went to a window that the
// program had just hidden: the main window gets the press first, once.
TEST(LostKeyPresses, TheWindowThatGetsTheReleaseGetsThePressFirst)
{
    RecoverKeyPressesLostWithAWindow();
    KeyRecorder main;
    QWidget going;
    main.show();
    going.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&going));
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    QTest::keyRelease(main.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(main.keys, (std::vector<std::string> {"release Return"}))
        << "a release before any window went";
    main.keys.clear();

    going.hide();
    QTest::keyRelease(main.windowHandle(), Qt::Key_Escape);
    QTest::keyClick(main.windowHandle(), Qt::Key_7);
    EXPECT_EQ(
        main.keys, (std::vector<std::string> {"press Esc", "release Esc", "press 7", "release 7"}));
}

} // namespace
