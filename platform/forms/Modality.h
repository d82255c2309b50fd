#pragma once

// The program's own modality. While a window is displayed modally, the program's other windows
// take no input and hand the keyboard on to it; a close request still reaches them. Qt's own
// modality would drop a close request to the main window meanwhile, which must still end the
// program.

#include <QObject>

#include <memory>
#include <vector>

class Form;
class QWidget;
class QWindow;

class Modality : public QObject
{
public:
    // `forms` are the application's windows, its main window first.
    explicit Modality(const std::vector<std::unique_ptr<Form>> &forms);

    void begin(Form *form);
    void end(Form *form);
    void clear() { displayed_.clear(); }
    // The window displayed modally now, or null.
    Form *current() const { return displayed_.empty() ? nullptr : displayed_.back(); }

    // Whether input for `receiver` goes to a window that the modal display blocks. Windows
    // opened from the modal one (its menus, message boxes) take input too.
    bool blocks(QObject *receiver) const;
    // Brings the modal window back once the event in hand is done, however often it is asked
    // meanwhile: a click on a blocked window shows the user where the input goes.
    void bringBackSoon();
    // For a key that the window system sent to a form just before its display ended (typed right
    // after the key that closed it) or that is no longer shown: the form that takes keys now.
    QWidget *keyTarget(QObject *receiver) const;

private:
    void keepActive(QWindow *focused);
    // Restores the modal window and gives it the keyboard again.
    void bringBack();

    const std::vector<std::unique_ptr<Form>> &forms_;
    std::vector<Form *> displayed_;
    bool backRequested_ = false;
    bool hasHadKeyboard_ = false;
};
