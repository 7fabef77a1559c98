// The main window: its controls, what happens each time it is shown, the port choice and the exit
// command. The device operations live in main_window_operations.cpp.
#include "main_window.h"

#include "clock_pickers.h"
#include "device/device_error.h"
#include "device/probe.h"
#include "operation_gate.h"
#include "text/operation_text.h"
#include "device/sequence.h"
#include "settings/installation_settings.h"
#include "settings/port_memory.h"
#include "settings/setup_file.h"
#include "status_window.h"
#include "text/payment_kinds.h"
#include "ui_main_window.h"
#include "widgets.h"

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
constexpr QColor kCaptionColour(0xf4, 0xf6, 0xf8);  // the window colour: light

QString systemDateFormat() { return QLocale::system().dateFormat(QLocale::ShortFormat); }

QString systemTimeFormat()
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));  // no time-zone name
    return format.trimmed();
}

// One line on standard error, for what need not stop anything (a port choice that is not remembered).
void tellOnStandardError(const QString& text)
{
    const QByteArray line = "fptool: " + text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

// The small buttons that show only a glyph (their hints name them).
void styleGlyphButton(QPushButton* button, Glyph glyph)
{
    button->setIcon(DrawGlyph(glyph, 18));
    button->setIconSize(QSize(18, 18));
    button->setFixedSize(30, 28);
}

void useDateFormat(QDateEdit* picker)
{
    picker->setDisplayFormat(systemDateFormat());
    picker->setMinimumWidth(108);
}

}  // namespace

MainWindow::MainWindow(StatusWindow* statusWindow, const InstallationSettings& settings, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MainWindow>()), m_statusWindow(statusWindow), m_settings(settings)
{
    // The port the dialog offers first: the one chosen in the last run, else the designed one.
    const RememberedPort remembered = ReadRememberedPort();
    if (!remembered.problem.isEmpty())
        tellOnStandardError(remembered.problem);
    m_portChosen = remembered.port.has_value();
    m_portSettings = remembered.port.value_or(ParseLineAddress(DesignedPortName()));

    m_ui->setupUi(this);
    bindControls();
    styleControls();
    fillControls();
    buildLineViews();
    connectHandlers();
}

MainWindow::~MainWindow() = default;

void MainWindow::bindControls()
{
    Ui::MainWindow& ui = *m_ui;
    m_currentPortTitle = ui.Label10;
    m_currentPortLabel = ui.Label9;
    m_portChoiceButton = ui.AdvGlowButton5;
    m_xReportButton = ui.AdvGlowButton1;
    m_operatorsReportButton = ui.AdvGlowButton2;
    m_zReportButton = ui.AdvGlowButton3;
    m_manualTransferButton = ui.AdvGlowButton4;
    m_statusQueryButton = ui.AdvGlowButton6;
    m_exitImage = ui.Image1;

    m_clockGroup = ui.AdvGroupBox3;
    m_clockDateLabel = ui.Label11;
    m_clockDatePicker = ui.AdvDateTimePicker3;
    m_clockTimeLabel = ui.Label18;
    m_clockTimePicker = ui.AdvDateTimePicker4;
    m_setClockButton = ui.BitBtn4;

    m_fiscalMemoryGroup = ui.AdvGroupBox1;
    m_periodStartLabel = ui.Label25;
    m_periodStartPicker = ui.AdvDateTimePicker1;
    m_periodEndLabel = ui.Label26;
    m_periodEndPicker = ui.AdvDateTimePicker2;
    m_shortReportCheck = ui.CheckBox1;
    m_fiscalMemoryReportButton = ui.BitBtn10;
    m_exportButton = ui.BitBtn3;

    m_serviceSumGroup = ui.AdvGroupBox2;
    m_serviceSumLabel = ui.Label28;
    m_serviceSumEdit = ui.Edit22;
    m_serviceSumButton = ui.BitBtn13;

    m_receiptGroup = ui.AdvGroupBox4;
    m_vatItemsTitle = ui.Label4;
    m_quantityTitle = ui.Label5;
    m_priceTitle = ui.Label6;
    m_nonVatItemsTitle = ui.Label8;
    m_receiptLines = {{{ui.Label1, ui.Edit1, ui.Edit4, ui.Edit7, ui.CheckBox3},
                       {ui.Label2, ui.Edit2, ui.Edit5, ui.Edit8, ui.CheckBox4},
                       {ui.Label3, ui.Edit3, ui.Edit6, ui.Edit9, ui.CheckBox5},
                       {ui.Label7, ui.Edit10, ui.Edit11, ui.Edit12, ui.CheckBox6}}};
    m_paymentGroup = ui.RadioGroup2;
    m_stornoCheck = ui.CheckBox2;
    m_operatorPasswordLabel = ui.Label12;
    m_operatorPasswordEdit = ui.Edit13;
    m_printReceiptButton = ui.BitBtn1;
    m_closeReceiptButton = ui.BitBtn6;

    m_taxRatesGroup = ui.AdvGroupBox6;
    m_readTaxRatesButton = ui.BitBtn5;
    m_taxRateLabels = {ui.Label15, ui.Label16, ui.Label17, ui.Label19};
    m_taxRateEdits = {ui.Edit14, ui.Edit15, ui.Edit16, ui.Edit17};
    m_writeTaxRatesButton = ui.BitBtn2;

    m_outcomeLine = ui.outcomeLine;
    m_journalButton = ui.journalButton;
    m_aboutButton = ui.aboutButton;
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

    m_currentPortLabel->setFont(FormFont(16, true));
    m_currentPortLabel->setMinimumWidth(72);
    for (QPushButton* button : {m_portChoiceButton, m_xReportButton, m_operatorsReportButton, m_zReportButton,
                                m_manualTransferButton, m_statusQueryButton}) {
        button->setProperty("fptoolGlow", true);
        button->setFixedSize(177, 50);
        button->setFont(FormFont(13, true));
        button->setCursor(Qt::PointingHandCursor);
    }
    for (QGroupBox* group : {m_clockGroup, m_fiscalMemoryGroup, m_serviceSumGroup, m_receiptGroup,
                             static_cast<QGroupBox*>(m_paymentGroup), m_taxRatesGroup})
        group->setProperty("fptoolGroup", true);

    m_exitImage->setPixmap(DrawExitPicture(50));
    styleGlyphButton(m_setClockButton, Glyph::Clock);
    styleGlyphButton(m_fiscalMemoryReportButton, Glyph::Print);
    styleGlyphButton(m_exportButton, Glyph::Sheet);
    styleGlyphButton(m_serviceSumButton, Glyph::Money);

    useDateFormat(m_clockDatePicker);
    useDateFormat(m_periodStartPicker);
    useDateFormat(m_periodEndPicker);
    m_clockTimePicker->setDisplayFormat(systemTimeFormat());
    m_clockTimePicker->setMinimumWidth(108);

    for (const ReceiptLine& line : m_receiptLines) {
        line.taxLabel->setMinimumWidth(32);
        for (QLineEdit* field : {line.nameEdit, line.quantityEdit, line.priceEdit})
            field->setFont(FormFont(13, true));
        line.nameEdit->setMinimumWidth(200);
        line.quantityEdit->setFixedWidth(70);
        line.priceEdit->setFixedWidth(80);
    }
    m_ui->receiptLinesLayout->setColumnStretch(1, 1);
    m_operatorPasswordEdit->setFont(FormFont(16, true));
    m_operatorPasswordEdit->setFixedWidth(95);
    m_printReceiptButton->setFont(FormFont(13, true));
    m_printReceiptButton->setIcon(DrawGlyph(Glyph::Receipt, 20));
    m_printReceiptButton->setIconSize(QSize(20, 20));
    m_printReceiptButton->setMinimumHeight(44);
    m_closeReceiptButton->setIcon(DrawGlyph(Glyph::Exit, 16));
    m_closeReceiptButton->setMinimumHeight(36);
    for (QLineEdit* rate : m_taxRateEdits)
        rate->setFixedWidth(70);
    for (QPushButton* button : {m_readTaxRatesButton, m_writeTaxRatesButton})
        button->setMinimumWidth(80);

    // The outcome of the last operation, where the original window had a decorative banner: a light
    // panel, its text as large as the buttons' captions.
    QFrame* panel = m_ui->Panel1;
    QPalette light = panel->palette();
    light.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    light.setColor(QPalette::WindowText, QColor(0x1f, 0x3a, 0x5c));
    panel->setPalette(light);
    panel->setAutoFillBackground(true);
    m_outcomeLine->setFont(FormFont(13, true));
    m_outcomeLine->setWordWrap(true);
    // Two lines, whatever it says: a long outcome neither widens the window nor moves the controls.
    m_outcomeLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    const QMargins margins = panel->layout()->contentsMargins();
    panel->setMinimumHeight(2 * QFontMetrics(m_outcomeLine->font()).lineSpacing() + margins.top() + margins.bottom() +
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
    m_clockDatePicker->setDate(QDate::currentDate());
    m_clockTimePicker->setTime(QTime::currentTime());
    m_periodStartPicker->setDate(QDate::currentDate());
    m_periodEndPicker->setDate(QDate::currentDate());
    m_clockPickers = new ClockPickers(m_clockDatePicker, m_clockTimePicker, this);

    captionPaymentKinds();
    m_paymentGroup->setItemIndex(0);
    // The payment kinds in the tab order where they stand: after the receipt's lines.
    QWidget* before = m_receiptLines.back().cyrillicCheck;
    for (int i = 0; i < m_paymentGroup->count(); ++i) {
        setTabOrder(before, m_paymentGroup->item(i));
        before = m_paymentGroup->item(i);
    }
    setTabOrder(before, m_stornoCheck);
    const InstallationValues installation = m_settings.read();  // a file that cannot be used fills in nothing
    m_operatorPasswordEdit->setText(installation.problem.isEmpty() ? installation.operatorPassword : QString());
}

void MainWindow::captionPaymentKinds()
{
    QStringList payments;
    for (const PaymentKindWords& kind : PaymentKinds())
        payments << PaymentKindCaption(kind);
    if (m_paymentGroup->count() == 0) {
        m_paymentGroup->setItems(payments);
        return;
    }
    for (int i = 0; i < payments.size(); ++i)
        m_paymentGroup->setItemCaption(i, payments[i]);
}

void MainWindow::connectHandlers()
{
    connect(m_portChoiceButton, &QPushButton::clicked, this, &MainWindow::onPortChoiceClicked);
    connect(m_exitImage, &ClickableImage::clicked, this, &MainWindow::onExitClicked);
    connect(m_xReportButton, &QPushButton::clicked, this, &MainWindow::onXReportClicked);
    connect(m_operatorsReportButton, &QPushButton::clicked, this, &MainWindow::onOperatorsReportClicked);
    connect(m_zReportButton, &QPushButton::clicked, this, &MainWindow::onZReportClicked);
    connect(m_manualTransferButton, &QPushButton::clicked, this, &MainWindow::onManualTransferClicked);
    connect(m_statusQueryButton, &QPushButton::clicked, this, &MainWindow::onStatusQueryClicked);
    connect(m_printReceiptButton, &QPushButton::clicked, this, &MainWindow::onPrintReceiptClicked);
    connect(m_closeReceiptButton, &QPushButton::clicked, this, &MainWindow::onCloseReceiptClicked);
    connect(m_readTaxRatesButton, &QPushButton::clicked, this, &MainWindow::onReadTaxRatesClicked);
    connect(m_writeTaxRatesButton, &QPushButton::clicked, this, &MainWindow::onWriteTaxRatesClicked);
    connect(m_setClockButton, &QPushButton::clicked, this, &MainWindow::onSetClockClicked);
    connect(m_fiscalMemoryReportButton, &QPushButton::clicked, this, &MainWindow::onFiscalMemoryReportClicked);
    connect(m_serviceSumButton, &QPushButton::clicked, this, &MainWindow::onServiceSumClicked);
    connect(m_exportButton, &QPushButton::clicked, this, &MainWindow::onExportClicked);
    connect(m_aboutButton, &QPushButton::clicked, this, &MainWindow::onAboutClicked);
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
    resize(natural.boundedTo(screen->availableGeometry().size() - frame));
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        captionPaymentKinds();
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
        ShowError(this, FailureMessage(error.failure()));
        return;
    } catch (const SetupFileError& error) {
        ShowError(this, error.message());
        return;
    }
    onPortChoiceClicked();
    m_periodStartPicker->setDate(QDate::currentDate());
    m_periodEndPicker->setDate(QDate::currentDate());
    m_clockPickers->follow();
}

void MainWindow::setClock(const std::function<QDateTime()>& now)
{
    m_clockPickers->setClock(now);
}

void MainWindow::onPortChoiceClicked()
{
    // Never inside a running operation: its port must not change under it.
    operate([this] {
        PortDialog dialog(m_portSettings, this,
                          m_portChosen ? PortDialog::AbsentPort::Listed : PortDialog::AbsentPort::Unselected);
        dialog.setLineListeners(m_lineListeners);
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        QApplication::restoreOverrideCursor();
        if (accepted)
            m_portSettings = dialog.settings();
        if (m_portSettings.name.isEmpty()) {
            ShowMessage(this, tr("Нема избрано порт!"));
            return;
        }
        setCurrentPort(m_portSettings);
        if (accepted) {
            // Kept at once: the next start offers it even when this run does not end well.
            m_portChosen = true;
            if (const QString problem = RememberPort(m_portSettings); !problem.isEmpty())
                tellOnStandardError(problem);
        }
    });
}

void MainWindow::setCurrentPort(const LineAddress& port)
{
    m_current = port;
    // The port and the speed every operation runs at: "fpsim0 · 9600" (centred over the port button;
    // a long name widens it). A raw network line has no speed of fptool's: its address alone.
    m_currentPortLabel->setText(port.hasSpeed() ? QStringLiteral("%1 · %2").arg(port.name).arg(port.baudRate) : port.name);
}

void MainWindow::onExitClicked()
{
    bool loginRequired = false;
    try {
        loginRequired = ReadExitLoginRequired();
    } catch (const SetupFileError& error) {
        ShowError(this, error.message());
        return;
    }
    if (loginRequired)
        emit exitApplicationRequested();  // closes the login window when there is one
    close();
}
