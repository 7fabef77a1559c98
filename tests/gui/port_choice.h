#pragma once
// Makes a port the main window's current port as the user does: the port choice button ("Избери
// порт"), and in the port dialog that port and a speed picked and confirmed. A name the dialog does not list is
// put on its list first, as a port that was there when it was chosen and is gone since.
// No other ModalAnswerer may be alive meanwhile: it would answer the dialog too.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "find_control.h"
#include "forms/main_window.h"
#include "modal_answerer.h"

// Whether the window's current port is now `port`, at `baudRate`.
inline bool ChoosePort(MainWindow& window, const QString& port, const QString& baudRate = QStringLiteral("9600"))
{
    ModalAnswerer answers;
    answers.then([&](QDialog* dialog) {
        auto* list = FindControl<QComboBox>(dialog, QStringLiteral("portList"));
        if (list->findData(port) < 0)
            list->addItem(port, port);
        list->setCurrentIndex(list->findData(port));
        auto* rates = FindControl<QComboBox>(dialog, QStringLiteral("baudRateList"));
        rates->setCurrentIndex(rates->findText(baudRate));
        FindControl<QPushButton>(dialog, QStringLiteral("okButton"))->click();
    });
    FindControl<QAbstractButton>(window, QStringLiteral("portChoiceButton"))->click();
    return answers.waitUntilAnswered() && answers.unanswered == 0 && answers.titles.size() == 1 && window.currentPort() == port &&
           window.currentBaudRate() == baudRate.toInt() &&
           FindControl<QLabel>(window, QStringLiteral("currentPortLabel"))->text() == port + QStringLiteral(" · ") + baudRate;
}
