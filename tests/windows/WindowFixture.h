#pragma once

#include "forms/Application.h"
#include "windows/OrvanixUnit1.h"
#include "windows/Unit2Autor.h"

#include <QTest>
#include <gtest/gtest.h>

// Start-up as the program does it, short of the event loop: both windows created, the main one
// shown and active. Shutdown destroys them again.
class WindowFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        app()->createForm(Form1);
        app()->createForm(Form2);
        Form1->show();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    }
    void TearDown() override { app()->destroyForms(); }

    static Application *app() { return Application::instance(); }
    static const Ui::TForm1 &main() { return Form1->components(); }
    static const Ui::TForm2 &author() { return Form2->components(); }
    static std::string Hours() { return main().MaskEdit1->fieldText(); }
    static std::string Minutes() { return main().MaskEdit2->fieldText(); }
    static std::string Decimal() { return main().MaskEdit3->fieldText(); }
};
