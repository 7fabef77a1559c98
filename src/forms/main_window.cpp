// The main window: its controls, what happens each time it is shown, the port choice and the exit
// command. The device operations live in main_window_operations.cpp.
#include "main_window.h"

#include "settings/daily_journal.h"
#include "text/program_language.h"

#include "clock_pickers.h"
#include "device/device_error.h"
#include "device/probe.h"
#include "text/failure_text.h"
#include "text/input_text.h"
#include "device/sequence.h"
#include "settings/installation_settings.h"
#include "settings/port_memory.h"
#include "settings/setup_file.h"
#include "status_window.h"
#include "text/payment_kinds.h"
#include "ui_main_window.h"
#include "controls.h"
#include "dialogs.h"
#include "form_font.h"
#include "glyphs.h"
#include "window_placement.h"
#include "platform/terminal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTimeEdit>

#include <cstdio>

namespace {

// Captions and labels are light on the dark window; groups have rounded edges; the large buttons glow,
// and are greyed while an operation runs.
const char kStyle[] = R"(
QGroupBox[fptoolGroup="true"] {
    color: #f4f6f8; border: 1px solid #8fa3b8; border-radius: 8px; margin-top: 8px; padding-top: 4px;
}
QGroupBox[fptoolGroup="true"]::title {
    subcontrol-origin: margin; subcontrol-position: top left; left: 10px; padding: 0 4px; color: #f4f6f8;
}
QPushButton[fptoolGlow="true"] {
    color: #ffffff; font-weight: bold; font-size: 13px; border: 1px solid #6f8fb4; border-radius: 6px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5d7ea6, stop:0.5 #3a5a82, stop:0.51 #2d4b72, stop:1 #3f638f);
}
QPushButton[fptoolGlow="true"]:hover {
    border: 1px solid #a9d4ff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #79a0cf, stop:0.5 #4a72a3, stop:0.51 #3b6293, stop:1 #5580b5);
}
QPushButton[fptoolGlow="true"]:pressed {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2a4568, stop:1 #3a5a82);
}
QPushButton[fptoolGlow="true"]:focus { border: 1px solid #d7ecff; }
QPushButton[fptoolGlow="true"]:disabled {
    color: #9aa7b5; border: 1px solid #4a5a6c;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a5563, stop:1 #3a4350);
}
)";

constexpr QColor kFrameColour(0x2b, 0x30, 0x38);   // the window frame: dark
// The same colour stands as #f4f6f8 in kStyle, for the group titles. Change both together.
constexpr QColor kCaptionColour(0xf4, 0xf6, 0xf8);  // the window colour: light

// The pickers' formats: the program's language's (ProgramLocale), whatever the system's locale.
QString programTimeFormat()
{
    QString format = ProgramLocale().timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));  // no time-zone name
    return format.trimmed();
}

// One line on standard error, for what need not stop anything (a port choice that is not remembered).
void tellOnStandardError(const QString& text)
{
    WriteText(stderr, QStringLiteral("fptool: ") + text + u'\n');
}

// The small buttons that show only a glyph (their hints name them).
void styleGlyphButton(QPushButton* button, Glyph glyph)
{
    button->setIcon(DrawGlyph(glyph, 18));
    button->setIconSize(QSize(18, 18));
    button->setFixedSize(30, 28);
}

}  // namespace

MainWindow::MainWindow(StatusWindow* statusWindow, const InstallationSettings& settings, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MainWindow>()), m_dialogs(std::make_unique<DialogChain>()),
      m_runner(new OperationRunner(this)),
      m_statusWindow(statusWindow), m_settings(settings)
{
    // The port the dialog offers first: the one chosen in the last run, else the designed one.
    const RememberedPort remembered = ReadRememberedPort();
    if (!remembered.problem.isEmpty())
        tellOnStandardError(remembered.problem);
    m_portChosen = remembered.port.has_value();
    m_portSettings = remembered.port.value_or(ParseLineAddress(DesignedPortName()));

    m_ui->setupUi(this);
    groupControls();
    styleControls();
    fillControls();
    buildLineViews();
    connectHandlers();
}

MainWindow::~MainWindow()
{
    // An operation still under way ends with the window: its job ends on the worker unseen (the
    // runner waits for it), and the journal's report button and the cursor come back.
    m_busyControls.hide();
}

void MainWindow::groupControls()
{
    const Ui::MainWindow& ui = *m_ui;
    m_receiptLines = {{{ui.receiptLine1Rate, ui.receiptLine1Name, ui.receiptLine1Quantity, ui.receiptLine1Price,
                        ui.receiptLine1Cyrillic},
                       {ui.receiptLine2Rate, ui.receiptLine2Name, ui.receiptLine2Quantity, ui.receiptLine2Price,
                        ui.receiptLine2Cyrillic},
                       {ui.receiptLine3Rate, ui.receiptLine3Name, ui.receiptLine3Quantity, ui.receiptLine3Price,
                        ui.receiptLine3Cyrillic},
                       {ui.receiptLine4Rate, ui.receiptLine4Name, ui.receiptLine4Quantity, ui.receiptLine4Price,
                        ui.receiptLine4Cyrillic}}};
    m_taxRateLabels = {ui.taxRateALabel, ui.taxRateBLabel, ui.taxRateCLabel, ui.taxRateDLabel};
    m_taxRateEdits = {ui.taxRateAEdit, ui.taxRateBEdit, ui.taxRateCEdit, ui.taxRateDEdit};
}

void MainWindow::styleControls()
{
    setWindowIcon(DrawAppIcon());
    UseFormFont(this);
    QPalette frame = palette();
    frame.setColor(QPalette::Window, kFrameColour);
    frame.setColor(QPalette::WindowText, kCaptionColour);
    setPalette(frame);
    setAutoFillBackground(true);
    // The scrolled content shows the window's dark frame colour.
    m_ui->scrollArea->viewport()->setAutoFillBackground(false);
    m_ui->content->setAutoFillBackground(false);

    m_ui->currentPortLabel->setFont(FormFont(16, true));
    m_ui->currentPortLabel->setMinimumWidth(72);
    for (QPushButton* button : {m_ui->portChoiceButton, m_ui->xReportButton, m_ui->operatorsReportButton, m_ui->zReportButton,
                                m_ui->manualTransferButton, m_ui->statusQueryButton}) {
        button->setProperty("fptoolGlow", true);
        button->setFixedSize(177, 50);
        button->setFont(FormFont(13, true));
        button->setCursor(Qt::PointingHandCursor);
    }
    for (QGroupBox* group : {m_ui->clockGroup, m_ui->fiscalMemoryGroup, m_ui->serviceSumGroup, m_ui->receiptGroup,
                             static_cast<QGroupBox*>(m_ui->paymentGroup), m_ui->taxRatesGroup})
        group->setProperty("fptoolGroup", true);

    m_ui->exitImage->setPixmap(DrawExitPicture(50));
    styleGlyphButton(m_ui->setClockButton, Glyph::Clock);
    styleGlyphButton(m_ui->fiscalMemoryReportButton, Glyph::Print);
    styleGlyphButton(m_ui->exportButton, Glyph::Sheet);
    styleGlyphButton(m_ui->serviceSumButton, Glyph::Money);

    useProgramDateFormats();
    for (QWidget* picker : std::initializer_list<QWidget*>{m_ui->clockDatePicker, m_ui->periodStartPicker,
                                                            m_ui->periodEndPicker, m_ui->clockTimePicker})
        picker->setMinimumWidth(108);

    for (const ReceiptLine& line : m_receiptLines) {
        line.taxLabel->setMinimumWidth(32);
        for (QLineEdit* field : {line.nameEdit, line.quantityEdit, line.priceEdit})
            field->setFont(FormFont(13, true));
        line.nameEdit->setMinimumWidth(200);
        line.quantityEdit->setFixedWidth(70);
        line.priceEdit->setFixedWidth(80);
    }
    m_ui->receiptLinesLayout->setColumnStretch(1, 1);
    m_ui->operatorPasswordEdit->setFont(FormFont(16, true));
    m_ui->operatorPasswordEdit->setFixedWidth(95);
    m_ui->printReceiptButton->setFont(FormFont(13, true));
    m_ui->printReceiptButton->setIcon(DrawGlyph(Glyph::Receipt, 20));
    m_ui->printReceiptButton->setIconSize(QSize(20, 20));
    m_ui->printReceiptButton->setMinimumHeight(44);
    m_ui->closeReceiptButton->setIcon(DrawGlyph(Glyph::Exit, 16));
    m_ui->closeReceiptButton->setMinimumHeight(36);
    for (QLineEdit* rate : m_taxRateEdits)
        rate->setFixedWidth(70);
    for (QPushButton* button : {m_ui->readTaxRatesButton, m_ui->writeTaxRatesButton})
        button->setMinimumWidth(80);

    // The outcome of the last operation, where the original window had a decorative banner: a light
    // panel, its text as large as the buttons' captions.
    QFrame* panel = m_ui->outcomePanel;
    QPalette light = panel->palette();
    light.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    light.setColor(QPalette::WindowText, QColor(0x1f, 0x3a, 0x5c));
    panel->setPalette(light);
    panel->setAutoFillBackground(true);
    m_ui->outcomeLine->setFont(FormFont(13, true));
    m_ui->outcomeLine->setWordWrap(true);
    // Two lines, whatever it says: a long outcome neither widens the window nor moves the controls.
    m_ui->outcomeLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    const QMargins margins = panel->layout()->contentsMargins();
    panel->setMinimumHeight(2 * QFontMetrics(m_ui->outcomeLine->font()).lineSpacing() + margins.top() + margins.bottom() +
                            2 * panel->frameWidth());

    // Enter presses the focused button, as Space does (a window that is not a dialog has no
    // default buttons otherwise).
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);
    // Last: the sheet's rules select the controls by the properties set above.
    setStyleSheet(QString::fromLatin1(kStyle));
}

void MainWindow::fillControls()
{
    m_ui->clockDatePicker->setDate(QDate::currentDate());
    m_ui->clockTimePicker->setTime(QTime::currentTime());
    m_ui->periodStartPicker->setDate(QDate::currentDate());
    m_ui->periodEndPicker->setDate(QDate::currentDate());
    m_clockPickers = new ClockPickers(m_ui->clockDatePicker, m_ui->clockTimePicker, this);

    captionPaymentKinds();
    m_ui->paymentGroup->setItemIndex(0);
    // The payment kinds in the tab order where they stand: after the receipt's lines.
    QWidget* before = m_receiptLines.back().cyrillicCheck;
    for (int i = 0; i < m_ui->paymentGroup->count(); ++i) {
        setTabOrder(before, m_ui->paymentGroup->item(i));
        before = m_ui->paymentGroup->item(i);
    }
    setTabOrder(before, m_ui->stornoCheck);
    const InstallationValues installation = m_settings.read();  // a file that cannot be used fills in nothing
    m_ui->operatorPasswordEdit->setText(installation.problem.isEmpty() ? installation.operatorPassword : QString());
}

void MainWindow::captionPaymentKinds()
{
    QStringList payments;
    for (const PaymentKindWords& kind : PaymentKinds())
        payments << PaymentKindCaption(kind);
    if (m_ui->paymentGroup->count() == 0) {
        m_ui->paymentGroup->setItems(payments);
        return;
    }
    for (int i = 0; i < payments.size(); ++i)
        m_ui->paymentGroup->setItemCaption(i, payments[i]);
}

void MainWindow::connectHandlers()
{
    // An operation ends when its job's end has been shown.
    connect(m_runner, &OperationRunner::ended, this, &MainWindow::endOperationIfOver);
    connect(m_dialogs.get(), &DialogChain::idle, this, &MainWindow::endOperationIfOver);
    connect(m_ui->portChoiceButton, &QPushButton::clicked, this, &MainWindow::onPortChoiceClicked);
    connect(m_ui->exitImage, &ClickableImage::clicked, this, &MainWindow::onExitClicked);
    connect(m_ui->xReportButton, &QPushButton::clicked, this, &MainWindow::onXReportClicked);
    connect(m_ui->operatorsReportButton, &QPushButton::clicked, this, &MainWindow::onOperatorsReportClicked);
    connect(m_ui->zReportButton, &QPushButton::clicked, this, &MainWindow::onZReportClicked);
    connect(m_ui->manualTransferButton, &QPushButton::clicked, this, &MainWindow::onManualTransferClicked);
    connect(m_ui->statusQueryButton, &QPushButton::clicked, this, &MainWindow::onStatusQueryClicked);
    connect(m_ui->printReceiptButton, &QPushButton::clicked, this, &MainWindow::onPrintReceiptClicked);
    connect(m_ui->closeReceiptButton, &QPushButton::clicked, this, &MainWindow::onCloseReceiptClicked);
    connect(m_ui->readTaxRatesButton, &QPushButton::clicked, this, &MainWindow::onReadTaxRatesClicked);
    connect(m_ui->writeTaxRatesButton, &QPushButton::clicked, this, &MainWindow::onWriteTaxRatesClicked);
    connect(m_ui->setClockButton, &QPushButton::clicked, this, &MainWindow::onSetClockClicked);
    connect(m_ui->fiscalMemoryReportButton, &QPushButton::clicked, this, &MainWindow::onFiscalMemoryReportClicked);
    connect(m_ui->serviceSumButton, &QPushButton::clicked, this, &MainWindow::onServiceSumClicked);
    connect(m_ui->exportButton, &QPushButton::clicked, this, &MainWindow::onExportClicked);
    connect(m_ui->aboutButton, &QPushButton::clicked, this, &MainWindow::onAboutClicked);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &MainWindow::onAboutClicked);
}

void MainWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        fitToScreen();
        CenterOnScreen(this);
        onShown();
    }
    QWidget::showEvent(event);
}

void MainWindow::fitToScreen()
{
    if (m_fitted)
        return;  // later showings keep the size the user gave it
    m_fitted = true;
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    // Before the first showing the frame is not known: room for a usual one (borders, title bar).
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(16, 48);
    ensurePolished();  // the style sheet's margins count
    m_ui->content->layout()->activate();
    const QSize natural = m_ui->content->sizeHint();
    resize(FittedWindowSize(natural, WindowRoom(this, frame), m_ui->scrollArea->verticalScrollBar()->sizeHint().width()));
}

void MainWindow::useProgramDateFormats()
{
    const QLocale locale = ProgramLocale();
    for (QDateEdit* picker : {m_ui->clockDatePicker, m_ui->periodStartPicker, m_ui->periodEndPicker}) {
        picker->setLocale(locale);
        picker->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat));
    }
    m_ui->clockTimePicker->setLocale(locale);
    m_ui->clockTimePicker->setDisplayFormat(programTimeFormat());
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        captionPaymentKinds();
        useProgramDateFormats();
    }
    QWidget::changeEvent(event);
}

void MainWindow::onShown()
{
    try {
        EnsureSequenceFile();
        // The start-up reading serves the first showing; one that fails is said. The captions come in
        // the program's language, put to use at the start (UseProgramLanguage).
        ReadSetupFileForShowing(this);
    } catch (const DeviceError& error) {
        showError(FailureMessage(error.failure()));
        return;
    } catch (const SetupFileError& error) {
        showError(error.message());
        return;
    }
    onPortChoiceClicked();
    // Once the port is chosen.
    m_dialogs->then([this] {
        m_ui->periodStartPicker->setDate(QDate::currentDate());
        m_ui->periodEndPicker->setDate(QDate::currentDate());
        m_clockPickers->follow();
    });
}

void MainWindow::showError(const QString& text)
{
    m_dialogs->dialog([this, text] { return ShowError(this, text); });
}

// Changes the source of time for the clock pickers alone; the period pickers go on using the
// system date.
void MainWindow::setClock(const std::function<QDateTime()>& now)
{
    m_clockPickers->setClock(now);
}

void MainWindow::onPortChoiceClicked()
{
    // Never inside a running operation: its port must not change under it.
    operate([this] {
        auto* dialog = new PortDialog(m_portSettings, this,
                                      m_portChosen ? PortDialog::AbsentPort::Listed : PortDialog::AbsentPort::Unselected);
        dialog->setLineListeners(m_lineListeners);
        dialog->setWindowModality(Qt::ApplicationModal);
        connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
        m_dialogs->dialog(
            [dialog] {
                dialog->show();
                return dialog;
            },
            [this, dialog](int result) { portChosen(*dialog, result == QDialog::Accepted); });
    });
}

void MainWindow::portChosen(const PortDialog& dialog, bool accepted)
{
    if (accepted)
        m_portSettings = dialog.settings();
    // The probe's find, when its port is the one taken: the outcome line says it.
    if (const QString found = dialog.probeFound(); accepted && !found.isEmpty())
        showOutcomeLine(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ✓ ") +
                        operationName(OperationKind::PortProbe) + QStringLiteral(": ") + found);
    if (m_portSettings.name.isEmpty()) {
        m_dialogs->dialog([this] { return ShowMessage(this, tr("Нема избрано порт!")); });
        return;
    }
    setCurrentPort(m_portSettings);
    if (accepted) {
        // Kept at once: the next start offers it even when this run does not end well.
        m_portChosen = true;
        if (const QString problem = RememberPort(m_portSettings); !problem.isEmpty())
            tellOnStandardError(problem);
    }
}

void MainWindow::setCurrentPort(const LineAddress& port)
{
    m_current = port;
    // The port and the speed every operation runs at: "fpsim0 · 9600" (centred over the port button;
    // a long name elided in the middle, whole in its tooltip). A raw network line has no speed of
    // fptool's: its address alone. A name as typed is shown with its control characters as "·".
    const QString shownPort = PrintableText(port.name);
    m_ui->currentPortLabel->setWholeText(port.hasSpeed() ? QStringLiteral("%1 · %2").arg(shownPort).arg(port.baudRate)
                                                         : shownPort);
}

void MainWindow::onExitClicked()
{
    bool loginRequired = false;
    try {
        loginRequired = ReadExitLoginRequired();
    } catch (const SetupFileError& error) {
        showError(error.message());
        return;
    }
    if (loginRequired)
        emit exitApplicationRequested();  // closes the login window when there is one
    close();
}
