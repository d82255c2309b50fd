#pragma once

// The base of the program's windows: one close operation for every way of closing, placement
// in the middle of the desktop, modal display with its own event loop, the window's own key
// event, access keys that work whatever modifiers are held, and handlers bound so that an error
// escaping them is shown instead of unwinding through Qt.

#include "field/KeyCodes.h"
#include "forms/LayoutScale.h"

#include <QEventLoop>
#include <QMainWindow>
#include <QPointer>

#include <exception>
#include <optional>

class Form : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int ModalResultNone = 0;
    static constexpr int ModalResultCancel = 2;

    explicit Form(QWidget *parent = nullptr);
    // A form destroyed during its modal display ends the display.
    ~Form() override;

    // Applies the window's description: its controls, their settings and its handlers. Once;
    // the main window's at its creation, another's at its first display.
    void build();
    bool isBuilt() const { return built_; }
    // Builds the window first if it has not been built yet.
    void setVisible(bool visible) override;

    // Modal: ends the display with the cancel result. Otherwise the main window terminates the
    // application and any other window hides.
    void closeForm();
    // Shows the window application-modal and returns its modal result once it has closed. Asked
    // while the window is displayed so, it brings it forward and returns ModalResultNone.
    int showModal();
    // Whether the window is displayed modally; the application's modality knows.
    bool isModal() const;
    // 0 while a modal display runs; the cancel result once something has ended it.
    int modalResult() const { return modalResult_; }

    // Computes the place from the inner size and the desktop, once, and creates the native
    // window there; the main window's at once, another's at the latest when first shown. The
    // window system gets the window's icon once the window has first been drawn.
    void createNativeWindow();

    // The control that gets the focus whenever the window is shown.
    void setActiveControl(QWidget *control);

    // Draws the window `factor` times as large as its description, text and boxes together;
    // a window not built yet is built so.
    void setLayoutScale(double factor);

protected:
    // The derived window's description and bindings, run by build() with the fonts of the
    // description fixed as they are set.
    virtual void setup() { }
    // After the window's description has been applied: labels take the size of their text,
    // scroll areas reach as far as the controls, menu captions without an access key get one
    // and access keys are wired.
    void finishSetup();

signals:
    void shown();
    void keyDown(KeyCode &key, Qt::KeyboardModifiers modifiers);

protected:
    // Connects `signal` of `sender` to `handler` of the derived window, which gets the sender
    // first and then the signal's arguments.
    template<class Sender, class Signal, class Owner, class... Args>
    void bind(Sender *sender, Signal signal, void (Owner::*handler)(QObject *, Args...))
    {
        connect(sender, signal, this, [this, sender, handler](Args... args) {
            guard([&] { (static_cast<Owner *>(this)->*handler)(sender, args...); });
        });
    }

    template<class Body> void guard(Body &&body)
    {
        try {
            body();
        } catch (const std::exception &error) {
            reportError(error);
        }
    }

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A dialog's frame, its native window, its owner and its place, as each display shows it.
    void prepareModalWindow();
    // The end of a modal display: the window hidden, the other windows taking input again, the
    // focus back where it was. Once for each display, however the display ends.
    void endDisplay();
    // Activates the window the display returns to, with the focus where it was.
    void giveFocusBack();
    void reportError(const std::exception &error);

    QWidget *activeControl_ = nullptr;
    // Where the focus was before the menu bar took it for its menus.
    QPointer<QWidget> focusBeforeMenu_;
    bool placed_ = false;
    // Where the window was when its last display ended.
    std::optional<QRect> keptPlace_;
    int modalResult_ = ModalResultNone;
    QEventLoop *modalLoop_ = nullptr;
    // Where the modal display returns to.
    QPointer<QWidget> returnWindow_;
    QPointer<QWidget> returnFocus_;
    bool endingDisplay_ = false;
    bool built_ = false;
    double layoutScale_ = 1.0;
    // The measures as built, taken when the window is first scaled.
    std::optional<LayoutScale> layoutBasis_;
};
