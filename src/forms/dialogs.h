#pragma once
// The program's plain message boxes and its progress dialog for long work.
#include <QString>

class QProgressDialog;
class QWidget;

// A modal progress dialog for long work (the export, the port probe): a cancel button "Откажи",
// shown at once, kept open until closed.
void PrepareProgressDialog(QProgressDialog& dialog, const QString& title);

// A plain message box with the program's title; returns when it is closed.
void ShowMessage(QWidget* parent, const QString& text);
void ShowError(QWidget* parent, const QString& text);
