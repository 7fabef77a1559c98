#pragma once
// The program's plain message boxes and its progress dialog for long work.
#include <QMessageBox>
#include <QString>

class OperationRunner;
class QProgressDialog;
class QWidget;

// A modal progress dialog for long work (the export, the port probe): a cancel button "Откажи",
// shown at once, kept open until closed.
void PrepareProgressDialog(QProgressDialog& dialog, const QString& title);
// While it lives, the dialog follows the runner's job: each progressed() step sets its maximum, label
// and value ("k of n" shows k - 1 done) without running any pending event; its cancel (the button,
// Escape or cancel()) asks the runner to stop. The job's end may delete it.
void FollowRunner(QProgressDialog& dialog, OperationRunner& runner);

// A message box over `parent` (none: over no window) with an "OK" button, application-modal as the
// program's boxes are, not shown yet; it deletes itself once closed. Its answer, where one matters,
// is taken on its finished() signal: nothing waits for it.
QMessageBox* NewMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent);
// The same, shown; returned at once.
QMessageBox* OpenMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent);
// The same with the program's title.
QMessageBox* ShowMessage(QWidget* parent, const QString& text);
QMessageBox* ShowError(QWidget* parent, const QString& text);
