#pragma once

// The application object: owns the windows, knows the main one (the first created), runs the
// event loop until a terminate request, and shows errors that escape a handler.

#include "forms/Modality.h"

#include <QApplication>
#include <QEventLoop>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class Form;

class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    ~Application() override;

    static Application *instance()
    {
        return qobject_cast<Application *>(QCoreApplication::instance());
    }

    // Creates a window owned by the application and stores it in `reference`, which is reset
    // when the window is destroyed; the first one becomes the main window, built with its
    // native window created and placed at once. Any other is built at its first display.
    template<class F> void createForm(F *&reference)
    {
        reference = new F();
        adopt(reference, [&reference] { reference = nullptr; });
    }

    Form *mainForm() const { return mainForm_; }
    bool terminated() const { return terminated_; }

    // Every window drawn `factor` times as large as described, those built later too.
    void setLayoutScale(double factor);

    // Shows the main window, then handles events until the terminated flag is set.
    void run();
    // Sets the terminated flag; the code that asked runs on, then no further input is handled.
    void terminate();
    // Destroys the windows, the last created first; afterwards the application starts over.
    void destroyForms();

    // Runs `loop` until it is quit or the application terminates.
    void runLoop(QEventLoop &loop, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

    // Which window is displayed modally, and what that blocks.
    Modality &modality() { return modality_; }
    const Modality &modality() const { return modality_; }
    Form *modalForm() const { return modality_.current(); }

    // The critical error box with its one OK button.
    void showException(const std::exception &error);

    bool notify(QObject *receiver, QEvent *event) override;
    // Whether a call from another program on the bus is being handled, assistive technology's
    // that presses a menu item: the caller waits for its answer until the handler returns.
    bool answeringCall() const { return answeringCall_; }

private:
    void adopt(Form *form, std::function<void()> forget);
    // Makes the form that takes a key the active window, if it is not yet; returns that form
    // where it is not the window the key came to.
    QWidget *activateKeyWindow(QObject *receiver);

    std::vector<std::unique_ptr<Form>> forms_;
    // What resets each form's reference, in the order of forms_.
    std::vector<std::function<void()>> forgetForms_;
    std::vector<QEventLoop *> loops_;
    Form *mainForm_ = nullptr;
    bool terminated_ = false;
    bool answeringCall_ = false;
    Modality modality_;
    // How much larger than described every window is drawn.
    double layoutScale_ = 1.0;
};
