#pragma once
// The journal window "Дневник на комуникацијата": every operation of this run, its heading, its frames
// decoded and its outcome (LineJournal), filled as the operations run. It is not modal, and it stays
// usable while an operation runs: it scrolls, selects, copies and saves meanwhile (only its report
// button waits for the end). Its view is brought up to date in batches, not per event.
#include "text/line_journal.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class JournalWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own over `parent` (the main window), hidden until shown. It keeps what it
    // hears, hidden or not.
    JournalWindow(OperationWords words, QWidget* parent = nullptr);

    // What the journal hears: add it to the listeners of the links whose operations it shows.
    LineListeners::Listener listener();

    const LineJournal& journal() const { return m_journal; }
    // The button that asks for the device report: it starts an operation, so it is busy while one runs.
    QPushButton* reportButton() const { return m_reportButton; }

    // Writes the journal to `path` as UTF-8 text that only its owner may read (0600), replacing the
    // file there whole. Returns the problem for the user, empty when saved.
    QString saveTo(const QString& path);

signals:
    // "Извештај за уредот": the main window asks the device and shows the report.
    void reportRequested();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    // "Зачувај…": a file dialog that does not hold the exchange (it opens and returns); the journal
    // is written when a file is chosen.
    void onSaveClicked();

private:
    // The view brought up to the journal: lines that went removed, new lines added, the run of SYN
    // under way shown last. Keeps the view at its end when it was there.
    void updateView();

    static constexpr int kViewUpdateMs = 100;

    LineJournal m_journal;
    QTimer m_viewUpdate;
    qint64 m_viewFirst = 0;      // the journal's line shown first ...
    qint64 m_viewEnd = 0;        // ... and one past the last one shown
    bool m_viewPending = false;  // the view's last line is the run of SYN under way

    QLabel* m_droppedLabel = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QLabel* m_noteLabel = nullptr;
    QPushButton* m_reportButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
