#pragma once
// The questions asked before an operation that changes the device for good goes ahead.
#include <QString>

#include <array>

// The question before the rates are written into the device, naming the four rates as they would be
// sent: "Да се запишат даночните стапки во фискалниот уред?" and a line for each group.
QString TaxRatesQuestion(const std::array<QString, 4>& rates);

// The question before the daily Z report, which closes the fiscal day.
QString ZReportQuestion();
