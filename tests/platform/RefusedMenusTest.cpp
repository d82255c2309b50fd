#include "desktop/RefusedMenus.h"

#include <QApplication>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

namespace {

// What happens to a menu, step by step:
//   open     the menu bar opens its menu, the first item active, as Alt and the access key do
//   popup    the menu opens on its own at a place, as a context menu does
//   frame    the menu has been on the screen
//   unseen   the window system tells of the menu's window with nothing of it on the screen
//   key      a key goes to it (Down, which closes nothing)
//   refuse   the window system closes it (the compositor refusing its grab, or taking it down)
//   hide     Qt hides it, as when an item is chosen
//   digit    a 5 typed into the window
// Once the menu is closed, an Escape is typed into the window: the one typed for a menu that was
// never seen does not reach it.
struct Case
{
    const char *name;
    const char *steps;
    bool open; // whether the menu is open at the end
    bool escapeReachesTheWindow = true;
};

const Case kCases[] = {
    {"refused before its first frame", "open refuse", true},
    {"a context menu refused before its first frame", "popup refuse", true},
    {"taken down after its first frame", "open frame refuse", false},
    {"taken down after a key went to it", "open key refuse", false},
    {"refused a second time", "open refuse refuse", false, false},
    {"a context menu refused a second time", "popup refuse refuse", false, false},
    {"refused a second time, then a digit", "open refuse refuse digit", false},
    {"refused again after it was on the screen", "open refuse frame refuse", false},
    {"opened anew after a refusal", "open refuse hide open refuse", true},
    {"a hidden menu closed", "open hide refuse", false},
    {"refused after it was told of, unseen", "open unseen refuse", true},
    {"opened anew after a key went to it", "open key hide open refuse", true},
};

// Counts the Escapes that reach a window.
class EscapeCount : public QObject
{
public:
    explicit EscapeCount(QObject *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            ++count;
        return false;
    }
};

class RefusedMenusTest : public testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        ReopenRefusedMenus();
        barMenu_ = window_.menuBar()->addMenu(QStringLiteral("&Autor"));
        first_ = barMenu_->addAction(QStringLiteral("Autor &programu"));
        barMenu_->addAction(QStringLiteral("&Koniec"));
        contextMenu_ = new QMenu(&window_);
        contextMenu_->addAction(QStringLiteral("&Kopírovať"));
        menu_ = barMenu_;
        window_.resize(300, 200);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    void TearDown() override { menu_->hide(); }

    void step(const std::string &what)
    {
        if (what == "open") {
            menu_ = barMenu_;
            window_.menuBar()->setActiveAction(menu_->menuAction());
            menu_->setActiveAction(first_);
        } else if (what == "popup") {
            menu_ = contextMenu_;
            menu_->popup(kPlace);
        } else if (what == "frame") {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu_));
        } else if (what == "unseen") {
            ASSERT_FALSE(menu_->windowHandle()->isExposed());
            QExposeEvent unseen {QRegion()};
            QCoreApplication::sendEvent(menu_->windowHandle(), &unseen);
        } else if (what == "key") {
            QTest::keyClick(menu_, Qt::Key_Down);
        } else if (what == "refuse") {
            menu_->windowHandle()->close();
        } else if (what == "hide") {
            menu_->hide();
        } else if (what == "digit") {
            QTest::keyClick(window_.windowHandle(), Qt::Key_5);
        }
    }

    static constexpr QPoint kPlace {40, 50};
    QMainWindow window_;
    QMenu *barMenu_ = nullptr;
    QMenu *contextMenu_ = nullptr;
    QMenu *menu_ = nullptr; // the one opened last
    QAction *first_ = nullptr;
};

TEST_P(RefusedMenusTest, ReopensAMenuRefusedBeforeItWasSeen)
{
    const Case &c = GetParam();
    std::istringstream steps(c.steps);
    for (std::string each; steps >> each;)
        step(each);
    ASSERT_EQ(menu_->isVisible(), c.open);
    if (!c.open) {
        EscapeCount escapes(&window_);
        QTest::keyClick(window_.windowHandle(), Qt::Key_Escape);
        EXPECT_EQ(escapes.count, c.escapeReachesTheWindow ? 1 : 0);
        QTest::keyClick(window_.windowHandle(), Qt::Key_Escape);
        EXPECT_EQ(escapes.count, c.escapeReachesTheWindow ? 2 : 1) << "the next Escape";
        return;
    }
    if (menu_ == contextMenu_) {
        EXPECT_EQ(menu_->pos(), kPlace);
    } else {
        // Opened by the bar, which moves on to the next menu and back on the arrows.
        EXPECT_EQ(window_.menuBar()->activeAction(), menu_->menuAction());
        EXPECT_EQ(menu_->activeAction(), first_);
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, RefusedMenusTest, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<Case> &info) {
        std::string name;
        for (const char *c = info.param.name; *c != '\0'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

} // namespace
