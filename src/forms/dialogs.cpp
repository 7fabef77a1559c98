#include "dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>

void ShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

void ShowError(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

void PrepareProgressDialog(QProgressDialog& dialog, const QString& title)
{
    dialog.setWindowTitle(title);
    dialog.setCancelButtonText(QCoreApplication::translate("ProgressDialog", "Откажи"));
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    dialog.setWindowModality(Qt::ApplicationModal);
}
