#include "text_view.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace {

// The dialog's words: the context of these texts in the catalogs.
struct SaveTextDialog {
    Q_DECLARE_TR_FUNCTIONS(SaveTextDialog)
};

}  // namespace

QPlainTextEdit* NewTextView(QWidget* parent, const QString& objectName)
{
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName(objectName);
    text->setReadOnly(true);
    text->setUndoRedoEnabled(false);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return text;
}

void OpenSaveTextDialog(QWidget* parent, const QString& title, const QString& suggested, const QString& objectName,
                        std::function<QString(const QString& path)> save, std::function<void(const QString& path)> saved)
{
    auto* dialog = new QFileDialog(parent, title, suggested, SaveTextDialog::tr("Текст (*.txt)"));
    dialog->setObjectName(objectName);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    dialog->setLabelText(QFileDialog::LookIn, SaveTextDialog::tr("Папка:"));
    dialog->setLabelText(QFileDialog::FileName, SaveTextDialog::tr("Име на датотеката:"));
    dialog->setLabelText(QFileDialog::FileType, SaveTextDialog::tr("Вид:"));
    dialog->setLabelText(QFileDialog::Accept, SaveTextDialog::tr("Зачувај"));
    dialog->setLabelText(QFileDialog::Reject, SaveTextDialog::tr("Откажи"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::fileSelected, parent,
                     [parent, title, save = std::move(save), saved = std::move(saved)](const QString& path) {
                         const QString problem = save(path);
                         if (problem.isEmpty()) {
                             saved(path);
                             return;
                         }
                         auto* box = new QMessageBox(QMessageBox::Warning, title, problem, QMessageBox::Ok, parent);
                         box->setAttribute(Qt::WA_DeleteOnClose);
                         box->open();
                     });
    dialog->open();
}
