#pragma once
// The device report in a window of its own: its text (DeviceReportText), "Зачувај…" (a file dialog,
// fptool-report-YYYYMMDD-HHMM.txt in the documents folder by default, the file the user's own) and
// "Копирај" (the whole text to the clipboard). It only shows a report made elsewhere; it asks the
// device nothing. Not modal: it opens and returns.
#include "text/device_report.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class ReportWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReportWindow(QWidget* parent = nullptr);

    // Shows this report in place of the one before.
    void setReport(const DeviceReport& report);
    QString text() const { return m_textShown; }

    // Writes the report to `path` as UTF-8 text that only its owner may read (0600), replacing the
    // file there whole. Returns the problem for the user, empty when saved.
    QString saveTo(const QString& path);

private slots:
    void onSaveClicked();
    void onCopyClicked();

private:
    QString m_textShown;
    QDateTime m_madeAt;
    QPlainTextEdit* m_text = nullptr;
    QLabel* m_noteLabel = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
