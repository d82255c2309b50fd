#include "OrvanixUnit1.h"

#include "ProgramIcon.h"
#include "Unit2Autor.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : Form(parent)
{ }

void TForm1::setup()
{
    ui.setupUi(this);
    setWindowIcon(ProgramIcon());
    finishSetup();
    setActiveControl(ui.MaskEdit1);

    bind(this, &Form::shown, &TForm1::FormShow);
    bind(this, &Form::keyDown, &TForm1::FormKeyDown);
    bind(ui.MaskEdit1, &MaskEdit::keyDown, &TForm1::MaskEdit1KeyDown);
    bind(ui.MaskEdit2, &MaskEdit::keyDown, &TForm1::MaskEdit2KeyDown);
    bind(ui.MaskEdit3, &MaskEdit::keyDown, &TForm1::MaskEdit3KeyDown);
    bind(ui.BitBtn1, &QPushButton::clicked, &TForm1::BitBtn1Click);
    bind(ui.Autorprogramu1, &QAction::triggered, &TForm1::Autorprogramu1Click);
}

std::string TForm1::text(DurationField which) const
{
    return field(which)->fieldText();
}

void TForm1::setText(DurationField which, const std::string &text)
{
    field(which)->setFieldText(text);
}

void TForm1::setFocus(DurationField which)
{
    field(which)->setFocus();
}

MaskEdit *TForm1::field(DurationField which) const
{
    switch (which) {
    case DurationField::Hours:
        return ui.MaskEdit1;
    case DurationField::Minutes:
        return ui.MaskEdit2;
    case DurationField::Decimal:
        break;
    }
    return ui.MaskEdit3;
}

void TForm1::FormShow(QObject *)
{
    ui.MaskEdit1->setFocus();
}

void TForm1::FormKeyDown(QObject *, KeyCode &Key, Qt::KeyboardModifiers)
{
    if (Key == KeyEscape)
        closeForm();
}

void TForm1::fieldKeyDown(KeyCode key, void (*commit)(DurationFields &))
{
    if (key == KeyEscape)
        closeForm();
    if (key == KeyReturn || key == KeyEnter)
        commit(*this);
}

void TForm1::MaskEdit1KeyDown(QObject *, KeyCode &Key, Qt::KeyboardModifiers)
{
    fieldKeyDown(Key, CommitHours);
}

void TForm1::MaskEdit2KeyDown(QObject *, KeyCode &Key, Qt::KeyboardModifiers)
{
    fieldKeyDown(Key, CommitMinutes);
}

void TForm1::MaskEdit3KeyDown(QObject *, KeyCode &Key, Qt::KeyboardModifiers)
{
    fieldKeyDown(Key, CommitDecimal);
}

void TForm1::BitBtn1Click(QObject *)
{
    closeForm();
}

void TForm1::Autorprogramu1Click(QObject *)
{
    if (Form2 != nullptr)
        Form2->showModal();
}
