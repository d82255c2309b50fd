#pragma once

// The program's own modality. While a window is displayed modally, the program's other windows
// take no input and hand the keyboard on to it; a close request still reaches them. Qt's own
// modality would drop a close request to the main window meanwhile, which must still end the
// program.

#include <QObject>

#include <vector>

class Form;
class QWidget;
class QWindow;

// The top-level widget that an event's receiver (a widget or a native window) belongs to, or
// null.
QWidget *WindowOf(QObject *receiver);

class Modality : public QObject
{
public:
    Modality();

    // The window that takes the keyboard when no other is displayed modally.
    void setMainForm(Form *form) { mainForm_ = form; }

    // A modal display's start and end: from begin() the other windows are blocked; once the
    // form has its modal result they take input again, while the form is still being hidden;
    // end() forgets it.
    void begin(Form *form);
    void end(Form *form);
    void clear();
    // Whether `form` is displayed modally, from the start of its display to its end.
    bool displays(const Form *form) const;
    // The window displayed modally that blocks the others now, or null.
    Form *current() const;

    // Whether input for `receiver` goes to a window that the modal display blocks. Windows
    // opened from the modal one (its menus, message boxes) take input too.
    bool blocks(QObject *receiver) const;
    // Brings the modal window back once the event being handled is done, however often it is
    // asked meanwhile: a click on a blocked window shows the user where the input goes.
    void bringBackSoon();
    // For a key that the window system sent to a window before it caught up with the program:
    // to a form whose display has ended or that is no longer shown, to a menu already hidden
    // (a key typed right after the one that closed it), or to a form blocked by a display that
    // has just begun: the form that takes keys now. Null when the window itself takes the key.
    QWidget *keyTarget(QObject *receiver) const;

private:
    void keepActive(QWindow *focused);
    // Makes the form that takes keys now the active window, once the event being handled is
    // done, if a hidden form is active then.
    void activateSoon();
    // Restores the modal window and gives it the keyboard again.
    void bringBack();
    // Displayed, and given its result: the form is being hidden.
    bool ending(const Form *form) const;

    Form *mainForm_ = nullptr;
    std::vector<Form *> displayed_; // the latest last
    bool backRequested_ = false;
    bool hasHadKeyboard_ = false;
};
