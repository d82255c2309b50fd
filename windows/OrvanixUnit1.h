#pragma once

// The main window: hours, minutes and decimal hours, a close button and the author menu.

#include "conversion/DurationConversion.h"
#include "forms/Form.h"
#include "ui_OrvanixUnit1.h"

#include <vector>

class TForm1 : public Form, public DurationFields
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    std::string text(DurationField field) const override;
    void setText(DurationField field, const std::string &text) override;
    void setFocus(DurationField field) override;
    using QWidget::setFocus;

    const Ui::TForm1 &components() const { return ui; }

protected:
    void setup() override;

private:
    void FormShow(QObject *Sender);
    void FormKeyDown(QObject *Sender, KeyCode &Key, Qt::KeyboardModifiers Shift);
    void MaskEdit1KeyDown(QObject *Sender, KeyCode &Key, Qt::KeyboardModifiers Shift);
    void MaskEdit2KeyDown(QObject *Sender, KeyCode &Key, Qt::KeyboardModifiers Shift);
    void MaskEdit3KeyDown(QObject *Sender, KeyCode &Key, Qt::KeyboardModifiers Shift);
    void BitBtn1Click(QObject *Sender);
    void Autorprogramu1Click(QObject *Sender);

    // Escape closes the window, Return and Enter run the field's conversion.
    void fieldKeyDown(KeyCode key, void (*commit)(DurationFields &));
    void announceResults(const QWidget *focusBefore);
    MaskEdit *field(DurationField field) const;

    Ui::TForm1 ui;
    // The fields the running conversion wrote.
    std::vector<DurationField> written_;
};

extern TForm1 *Form1;
