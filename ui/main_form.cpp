#include "main_form.h"

#include "application.h"

#include "ui_main_form.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() : ui(std::make_unique<Ui::TForm1>()) {
    ui->setupUi(this);
}

TForm1::~TForm1() = default;

void TForm1::K1Click() {
    TApplication* application = TApplication::Instance();
    application->SetHelpFile(QStringLiteral("ZOLT.hlp"));
    application->ShowHelpContext(1);
}
