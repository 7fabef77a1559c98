// Device operations of the main window (being built).
#include "test_form.h"

#include <QMessageBox>

ExchangeHooks TTestForm::exchangeHooks() { return {}; }
void TTestForm::refuse(const QString& message) { QMessageBox::warning(this, windowTitle(), message); }
#define NOT_YET(slot) void TTestForm::slot() { refuse(QStringLiteral("Оваа операција сè уште не е изградена.")); }
NOT_YET(AdvGlowButton1Click)
NOT_YET(AdvGlowButton2Click)
NOT_YET(AdvGlowButton3Click)
NOT_YET(AdvGlowButton4Click)
NOT_YET(AdvGlowButton6Click)
NOT_YET(BitBtn1Click)
NOT_YET(BitBtn6Click)
NOT_YET(BitBtn5Click)
NOT_YET(BitBtn2Click)
NOT_YET(BitBtn4Click)
NOT_YET(BitBtn10Click)
NOT_YET(BitBtn13Click)
