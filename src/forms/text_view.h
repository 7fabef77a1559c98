#pragma once
// What the journal window and the device report share: a view of long text, and the file dialog with
// which it is saved as text, which opens and returns at once (an operation under way goes on), in
// the program's language.
#include <QString>

#include <functional>

class QPlainTextEdit;
class QWidget;

// A read-only view of text in a fixed font, lines not wrapped: it scrolls, selects and copies.
QPlainTextEdit* NewTextView(QWidget* parent, const QString& objectName);

// Opens the dialog over `parent` with `suggested` (a full path) as the file offered. When a file is
// chosen, `save` writes it and returns the problem for the user (empty when saved): a problem is
// shown in a warning box that does not hold anything either, a success handed to `saved`.
void OpenSaveTextDialog(QWidget* parent, const QString& title, const QString& suggested, const QString& objectName,
                        std::function<QString(const QString& path)> save, std::function<void(const QString& path)> saved);
