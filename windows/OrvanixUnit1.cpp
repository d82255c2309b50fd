#include "windows/OrvanixUnit1.h"

#include "windows/ProgramIcon.h"
#include "windows/Unit2Autor.h"

#include <algorithm>

TForm1 *Form1 = nullptr;

namespace {

// A field as the window shows it, in words: its name and its value, or that it is empty.
QString SpokenField(const MaskEdit *field)
{
    return field->accessibleName() + u' '
        + (field->model().isBlank() ? MaskEdit::emptyWord() : field->text().trimmed());
}

} // namespace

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
    written_.push_back(which);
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
    if (key == KeyReturn || key == KeyEnter) {
        const QWidget *focusBefore = focusWidget();
        written_.clear();
        commit(*this);
        announceResults(focusBefore);
    }
}

// A sighted user sees a conversion's results appear in the other fields; a blind user hears
// where the focus went, then these, in the window's order.
void TForm1::announceResults(const QWidget *focusBefore)
{
    // Each conversion ends by putting the focus in one of the fields.
    auto *target = qobject_cast<MaskEdit *>(focusWidget());
    if (target == nullptr)
        return;
    const bool focusMoved = target != focusBefore;
    QStringList results;
    for (DurationField which :
        {DurationField::Hours, DurationField::Minutes, DurationField::Decimal}) {
        const bool wasWritten
            = std::find(written_.begin(), written_.end(), which) != written_.end();
        // The focus announcement reads the value of the field it came to.
        if (wasWritten && !(focusMoved && field(which) == target))
            results << SpokenField(field(which));
    }
    if (!results.isEmpty())
        target->announce(results.join(QStringLiteral(", ")),
            focusMoved ? MaskEdit::Told::WithFocusAnnouncement : MaskEdit::Told::AtOnce);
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
