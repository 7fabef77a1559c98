/*
 * Shows one device report as text and lets the user save or copy it. setReport() fills the window
 * and keeps the text with the time the report was made; saving and copying both use that kept
 * text, not the widget's. The note label tells how the last action ended, and a new report or a
 * new save clears it.
 */
#include "report_window.h"

#include "platform/files.h"
#include "text_view.h"
#include "form_font.h"
#include "glyphs.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

ReportWindow::ReportWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("reportForm"));
    setWindowTitle(tr("Извештај за уредот"));
    setWindowIcon(DrawAppIcon());
    UseFormFont(this);
    resize(820, 600);

    m_text = NewTextView(this, QStringLiteral("reportText"));

    m_noteLabel = new QLabel(this);
    m_noteLabel->setObjectName(QStringLiteral("reportNote"));
    m_saveButton = new QPushButton(tr("Зачувај…"), this);
    m_saveButton->setObjectName(QStringLiteral("reportSaveButton"));
    m_saveButton->setToolTip(tr("Зачувај го извештајот како текстуална датотека (само за вас)"));
    m_copyButton = new QPushButton(tr("Копирај"), this);
    m_copyButton->setObjectName(QStringLiteral("reportCopyButton"));
    m_copyButton->setToolTip(tr("Копирај го целиот извештај, за да го залепите во порака"));
    m_closeButton = new QPushButton(tr("Затвори"), this);
    m_closeButton->setObjectName(QStringLiteral("reportCloseButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_noteLabel, 1);
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_copyButton);
    buttons->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);

    // Outside a QDialog push buttons are not auto-default; with this on, Enter presses the button
    // that has the focus, as Space does.
    for (QPushButton* button : {m_saveButton, m_copyButton, m_closeButton})
        button->setAutoDefault(true);
    connect(m_saveButton, &QPushButton::clicked, this, &ReportWindow::onSaveClicked);
    connect(m_copyButton, &QPushButton::clicked, this, &ReportWindow::onCopyClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void ReportWindow::setReport(const DeviceReport& report)
{
    m_textShown = DeviceReportText(report);
    // Goes into the proposed file name, which thus follows the time of the report and not that of
    // saving.
    m_madeAt = report.madeAt;
    m_text->setPlainText(m_textShown);
    m_noteLabel->clear();
}

QString ReportWindow::saveTo(const QString& path)
{
    const Replacement saved = ReplaceWithOwnerOnlyFile(path, m_textShown.toUtf8());
    return saved.ok() ? QString() : DeviceReportNotSavedText(path, saved.error);
}

void ReportWindow::onSaveClicked()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    OpenSaveTextDialog(
        this, tr("Зачувај го извештајот"), QDir(folder).filePath(DeviceReportFileName(m_madeAt)),
        QStringLiteral("reportSaveDialog"), [this](const QString& path) {
            // An older note must not stay beside a save that fails. The text returned is the
            // problem, empty on success; the second function below then writes the new note.
            m_noteLabel->clear();
            return saveTo(path);
        },
        [this](const QString& path) { m_noteLabel->setText(DeviceReportSavedText(path)); });
}

void ReportWindow::onCopyClicked()
{
    QGuiApplication::clipboard()->setText(m_textShown);
    m_noteLabel->setText(tr("Извештајот е копиран."));
}
