#include "windows/Unit2Autor.h"

#include "windows/ProgramIcon.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : Form(parent)
{ }

void TForm2::setup()
{
    ui.setupUi(this);
    setWindowIcon(ProgramIcon());
    finishSetup();
    setActiveControl(ui.Button1);
    bind(ui.Button1, &QPushButton::clicked, &TForm2::Button1Click);
}

void TForm2::Button1Click(QObject *)
{
    closeForm();
}
