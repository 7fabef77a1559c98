#pragma once
// The program's plain message boxes and its progress dialog for long work.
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

// A plain message box with the program's title; returns when it is closed.
void ShowMessage(QWidget* parent, const QString& text);
void ShowError(QWidget* parent, const QString& text);
