#include "dialogs.h"

#include "device/operation_runner.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>

QMessageBox* NewMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent)
{
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
    return box;
}

QMessageBox* OpenMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent)
{
    QMessageBox* box = NewMessageBox(icon, title, text, parent);
    box->show();
    return box;
}

QMessageBox* ShowMessage(QWidget* parent, const QString& text)
{
    return OpenMessageBox(QMessageBox::Information, QApplication::applicationDisplayName(), text, parent);
}

QMessageBox* ShowError(QWidget* parent, const QString& text)
{
    return OpenMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(), text, parent);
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

void FollowRunner(QProgressDialog& dialog, OperationRunner& runner)
{
    QObject::connect(&runner, &OperationRunner::progressed, &dialog, [&dialog](int k, int n, const QString& text) {
        dialog.setMaximum(n);
        dialog.setLabelText(text);
        // On the bar itself: the modal dialog's setValue() would run the pending events, the job's
        // end among them, which closes the dialog under it.
        if (auto* bar = dialog.findChild<QProgressBar*>())
            bar->setValue(k - 1);
    });
    QObject::connect(&dialog, &QProgressDialog::canceled, &runner, [&runner] { runner.cancel(); });
    // cancel() called as a slot says nothing: its mark is looked at as the job goes on.
    auto* watch = new QTimer(&dialog);
    QObject::connect(watch, &QTimer::timeout, &dialog, [&dialog, &runner] {
        if (dialog.wasCanceled())
            runner.cancel();
    });
    watch->start(20);
}
