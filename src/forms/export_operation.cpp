// Spreadsheet export of device figures (being built).
#include "test_form.h"

void TTestForm::BitBtn3Click() { refuse(QStringLiteral("Извозот сè уште не е изграден.")); }
