#pragma once
// The main window: every device operation starts here. Its controls, their names (objectName, saying
// what each is for: xReportButton, receiptLine1Price), captions, hints, accessible names, groups and
// tab order are in main_window.ui; this class styles them, fills in what the program knows (the port,
// the dates, the default password) and runs the operations. The window is resizable: its content
// scrolls where the screen is too small for it (a large scale factor), and it opens at its natural
// size, bounded by the screen's available area.
#include <QDateTime>
#include <QMessageBox>
#include <QWidget>

#include "busy_controls.h"
#include "dialog_chain.h"
#include "device/operation_runner.h"
#include "device/operations.h"
#include "port_dialog.h"
#include "status_window.h"
#include "spreadsheet/workbook.h"
#include "text/line_text.h"

#include <array>
#include <optional>
#include <functional>
#include <memory>
#include <type_traits>

class QCheckBox;
class QLabel;
class QLineEdit;
class StatusWindow;
class DailyJournal;
namespace Ui {
class MainWindow;
}
class ClockPickers;
class InstallationSettings;
class JournalWindow;
class ReportWindow;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(StatusWindow* statusWindow, const InstallationSettings& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The port every operation opens: empty until the first port choice, then the last port chosen.
    const QString& currentPort() const { return m_current.name; }
    // The line speed every operation runs at: the one chosen with the current port (9600 unless chosen).
    qint32 currentBaudRate() const { return m_current.baudRate; }

    // Where the export saves its workbook and how it opens it (tests give their own).
    void setSpreadsheetDesktop(const SpreadsheetDesktop& desktop) { m_desktop = desktop; }
    // The clock that the date and time pickers of the device clock follow (tests give their own).
    void setClock(const std::function<QDateTime()>& now);

    // Who listens to every operation started here (the port dialog's probe too): the outcome line
    // and the journal from the start; others may be added (a journal file, the wire log).
    LineListeners& lineListeners() { return *m_lineListeners; }
    // The operations named as the window shows them: the captions of their buttons, or the hints of
    // the buttons without one; the outcomes in the language of the captions.
    OperationWords operationWords() const;
    JournalWindow* journalWindow() const { return m_journalWindow; }
    // A note the outcome line carries once, after what it says (the journal that cannot be written):
    // now, or at the end of the operation under way.
    void noteInOutcomeLine(const QString& note);
    // From an operation's start (its handler reading the controls, asking its question) to its end
    // (its job ended, every dialog it brought up answered): no other operation starts meanwhile, and
    // the window's close waits for the end.
    bool operationUnderWay() const { return m_operating; }

signals:
    // The exit command decided that the whole program ends (login window closed too).
    void exitApplicationRequested();
    // The operation under way has ended (after its end was shown); the window closes after this when
    // it was closed meanwhile.
    void operationFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // During an operation the window stays and closes once the operation has ended.
    void closeEvent(QCloseEvent* event) override;
    // A translator installed or removed: every caption again in the application's language.
    void changeEvent(QEvent* event) override;

private slots:
    // Each showing: seq.ini made when missing, setup.ini read, the port choice, the period's pickers
    // set to today, the clock's pickers following the clock again.
    void onShown();
    void onPortChoiceClicked();
    void onExitClicked();  // the exit command
    void onJournalClicked();  // shows the journal window, also while an operation runs
    // The journal's "Извештај за уредот": the device asked (status and rates only), the report shown.
    void onDeviceReportRequested();
    // The report's journal lines: the day's journal, or this run's when that cannot be written.
    QStringList reportJournalLines(int count) const;
    void onAboutClicked();    // the About box (the "?" button, F1)

    // Device operations (main_window_operations.cpp).
    void onXReportClicked();
    void onOperatorsReportClicked();
    void onZReportClicked();
    void onManualTransferClicked();
    void onStatusQueryClicked();
    void onPrintReceiptClicked();
    void onCloseReceiptClicked();
    void onReadTaxRatesClicked();
    void onWriteTaxRatesClicked();
    void onSetClockClicked();
    void onFiscalMemoryReportClicked();
    void onServiceSumClicked();
    void onExportClicked();

private:
    // The constructor's steps: the form's receipt lines and tax rates as rows, the controls' look, what
    // the program fills in, then their handlers.
    void groupControls();
    void styleControls();
    void fillControls();
    // The outcome line in the bottom panel, the journal and its button (main_window_line.cpp).
    void buildLineViews();
    void connectHandlers();
    // The captions that the form does not hold: the payment kinds.
    void captionPaymentKinds();
    // The date and time pickers in the program's language's formats, whatever the system's locale.
    void useProgramDateFormats();
    // The first showing: the natural size, bounded by the screen's available area.
    void fitToScreen();

    // One line of the receipt.
    struct ReceiptLine {
        QLabel* taxLabel = nullptr;         // its tax group's rate
        QLineEdit* nameEdit = nullptr;      // item name
        QLineEdit* quantityEdit = nullptr;
        QLineEdit* priceEdit = nullptr;
        QCheckBox* cyrillicCheck = nullptr; // the tax-group letter in Cyrillic
    };

    QString operationName(OperationKind operation) const;
    // The outcome line shows `text`, and screen readers read it.
    void showOutcomeLine(const QString& text);
    // The port chosen becomes the current port, and the label shows it.
    void setCurrentPort(const LineAddress& port);
    // The port dialog closed (`accepted`: with "Добро"): its port taken, or "Нема избрано порт!".
    void portChosen(const PortDialog& dialog, bool accepted);
    // An error box with the program's title, in its place among the window's dialogs.
    void showError(const QString& text);
    // The payment kind of the selected item (cash when none is).
    PaymentKind selectedPaymentKind() const;

    // Runs a handler's work as one operation: the one start of every operation, whatever asked for it
    // (a click, a key, a timer, an accessibility action). While one is under way (operationUnderWay)
    // it does nothing: one click, one operation. The controls of operationControls() are disabled
    // meanwhile (BusyControls).
    // `prepare` runs now: it reads the controls, may ask its question (ask), and may start the job on
    // the device (onDevice), now or once the question was answered. The operation ends once no job
    // runs and every dialog it brought up (m_dialogs) has been answered.
    void operate(const std::function<void()>& prepare);
    // The same for the named operation: the status window says whose reply it shows.
    void operate(OperationKind operation, const std::function<void()>& prepare);
    // The end of the operation under way (operate), when it is over.
    void endOperationIfOver();
    void operationEnded();
    // The controls that start operations: the buttons and the exit picture.
    QList<QWidget*> operationControls() const;
    // The current port at its speed, and the installation's answer time.
    Link link() const;
    // What came back: a refused field, a failed exchange, or the status of the last reply.
    void showOutcome(const OperationResult& result, bool showStatus = true,
                     StatusWindowRule rule = StatusWindowRule::OnRefusal);
    void showStatus(const Reply& reply, StatusWindowRule rule = StatusWindowRule::OnRefusal);
    // A receipt's outcome: as showOutcome, then what the device refused, if it refused a frame.
    void showReceiptOutcome(const ReceiptResult& receipt);
    // The rates written: the device's verdict, then its status.
    void showRatesWritten(const TaxRatesWritten& written, const std::array<QString, 4>& rates);
    // Starts `work` (an operation on job.link(): the current port, the window's listeners) on the
    // runner's worker; `show` gets its result on this thread once it has ended and the line is
    // closed: every window and message of the operation opens there.
    template <class Work, class Show>
    void onDevice(Work work, Show show);
    // The caption under which the user sees a field that was refused.
    QString fieldCaption(const RefusedInput& refused) const;
    // Shows an input refusal (nothing was sent).
    void refuse(const QString& message);
    // A message box with the window's title, in its place among the window's dialogs (m_dialogs):
    // application-modal, with the ordinary cursor while it is up; nothing waits for it.
    void inform(const QString& text, bool warning = false);
    void tell(QMessageBox::Icon icon, const QString& text);
    // A yes-or-no question, in its place among the window's dialogs: `onYes` runs only after "Да",
    // `onNo` after "Не" ("Не" is the default and the Escape answer; "Yes" and "No" with the English
    // captions), once the box has closed.
    void ask(const QString& question, std::function<void()> onYes, std::function<void()> onNo);
    // The rates the device holds (read, or written and taken) beside the receipt's lines; a group
    // without one keeps its label.
    void showDeviceRates(const std::array<std::optional<QString>, 4>& rates);
    // The question before the operation was answered "Не": the outcome line says nothing was sent.
    void showDeclined(OperationKind operation);

    std::unique_ptr<Ui::MainWindow> m_ui;
    // The window's dialogs, one after the other (gone before the controls they may touch).
    std::unique_ptr<DialogChain> m_dialogs;
    OperationRunner* m_runner;  // the window's operations run on it, one at a time
    bool m_fitted = false;  // the first showing sized the window
    StatusWindow* m_statusWindow;
    const InstallationSettings& m_settings;
    // What the port dialog last confirmed, or else the port remembered from the last run, or else the
    // designed port name: what the dialog shows when it opens.
    LineAddress m_portSettings;
    bool m_portChosen = false;  // m_portSettings holds a port the user chose (listed even when absent)
    LineAddress m_current;     // the port every operation opens, and its speed
    SpreadsheetDesktop m_desktop = SpreadsheetDesktop::system();
    std::shared_ptr<LineListeners> m_lineListeners = std::make_shared<LineListeners>();
    std::unique_ptr<OutcomeLine> m_outcome;  // what the outcome line says as the stream goes on
    std::unique_ptr<DailyJournal> m_dailyJournal;  // the day's file in the per-user state folder
    bool m_lineBusy = false;                 // between an operation's start and its end
    QString m_outcomeNote;                   // noteInOutcomeLine() for the end of the operation under way
    BusyControls m_busyControls;  // shown from an operation's start to its end
    bool m_operating = false;     // from an operation's start to its end (operationUnderWay)
    bool m_closeAsked = false;    // the window was closed during the operation under way
    QString m_operationName;  // of the operation under way, for the status window; empty outside one

    // The form's controls (main_window.ui), used by their names there: m_ui->xReportButton.
    ClockPickers* m_clockPickers = nullptr;  // the clock's pickers follow the clock until the user changes them
    std::array<ReceiptLine, 4> m_receiptLines{};  // the receipt's lines 1 to 4 (4: not VAT-liable)
    std::array<QLabel*, 4> m_taxRateLabels{};     // groups А, Б, В, Г
    std::array<QLineEdit*, 4> m_taxRateEdits{};
    JournalWindow* m_journalWindow = nullptr;
    ReportWindow* m_reportWindow = nullptr;  // made at the first report
};
