#pragma once

// The author window: who made the program and how to pay for it, shown modally from the menu.

#include "forms/Form.h"
#include "ui_Unit2Autor.h"

class TForm2 : public Form
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    const Ui::TForm2 &components() const { return ui; }

protected:
    void setup() override;

private:
    void Button1Click(QObject *Sender);

    Ui::TForm2 ui;
};

extern TForm2 *Form2;
