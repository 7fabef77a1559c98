// The main window: its controls, what happens each time it is shown, the port choice and the exit
// command. The device operations live in main_window_operations.cpp.
#include "main_window.h"

#include "clock_pickers.h"
#include "device/device_error.h"
#include "operation_gate.h"
#include "text/operation_text.h"
#include "device/sequence.h"
#include "settings/installation_settings.h"
#include "settings/port_memory.h"
#include "settings/setup_file.h"
#include "status_window.h"
#include "text/payment_kinds.h"
#include "widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QTimeEdit>
#include <QToolButton>

#include <cstdio>

namespace {

// Captions and labels are light on the dark window; groups have rounded edges; the large buttons glow.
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

// The hints of the controls whose captions have an English form: they follow the captions' language.
const LanguageText kClockDateHint{"Датумот што ќе се постави на уредот", "The date to set on the device"};
const LanguageText kClockTimeHint{"Часот што ќе се постави на уредот", "The time to set on the device"};
const LanguageText kShortReportHint{
    "Краток извештај од фискалната меморија (без ознака: целосен). За извозот во табела: "
    "со ознака секое барање го опфаќа целиот период, без ознака по еден ден.",
    "Short fiscal-memory report (unticked: full). For the spreadsheet export: ticked, each request "
    "covers the whole period; unticked, one day each."};
const LanguageText kServiceSumHint{
    "Износ на службените пари: позитивен за внес, негативен за извод (на пример -50.00)",
    "Service sum: positive to put money in, negative to take it out (for example -50.00)"};
const LanguageText kCyrillicLetterHint{
    "Буквата на даночната група на кирилица (А, Б, В, Г) наместо на латиница (A, B, C, D)",
    "The tax group letter in Cyrillic (А, Б, В, Г) instead of Latin (A, B, C, D)"};

// One line on standard error, for what need not stop anything (a port choice that is not remembered).
void tellOnStandardError(const QString& text)
{
    const QByteArray line = "fptool: " + text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, int x, int y, int w = -1, int h = 16)
{
    auto* l = named(new QLabel(caption, parent), name);
    if (w < 0)
        l->move(x, y);
    else
        l->setGeometry(x, y, w, h);
    if (w < 0)
        l->adjustSize();
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name, const QString& text, const QRect& geometry, bool bold = false)
{
    auto* e = named(new QLineEdit(text, parent), name);
    e->setGeometry(geometry);
    if (bold)
        e->setFont(FormFont(13, true));
    return e;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* c = named(new QCheckBox(caption, parent), name);
    c->setGeometry(geometry);
    return c;
}

QPushButton* glowButton(QWidget* parent, const char* name, const QString& caption, int x, int y)
{
    auto* b = named(new QPushButton(caption, parent), name);
    b->setProperty("fptoolGlow", true);
    b->setGeometry(x, y, 177, 50);
    b->setFont(FormFont(13, true));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QToolButton* glyphButton(QWidget* parent, const char* name, Glyph glyph, const QString& hint, const QRect& geometry)
{
    auto* b = named(new QToolButton(parent), name);
    b->setIcon(DrawGlyph(glyph, 18));
    b->setIconSize(QSize(18, 18));
    b->setToolTip(hint);
    b->setGeometry(geometry);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

QGroupBox* group(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* g = named(new QGroupBox(caption, parent), name);
    g->setProperty("fptoolGroup", true);
    g->setGeometry(geometry);
    return g;
}

QDateEdit* datePicker(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* p = named(new QDateEdit(QDate::currentDate(), parent), name);
    p->setDisplayFormat(systemDateFormat());
    p->setCalendarPopup(true);
    p->setGeometry(geometry);
    return p;
}

}  // namespace

MainWindow::MainWindow(StatusWindow* statusWindow, const InstallationSettings& settings, QWidget* parent)
    : QWidget(parent), m_statusWindow(statusWindow), m_settings(settings)
{
    // The port the dialog offers first: the one chosen in the last run, else the designed one.
    const RememberedPort remembered = ReadRememberedPort();
    if (!remembered.problem.isEmpty())
        tellOnStandardError(remembered.problem);
    m_portChosen = remembered.port.has_value();
    m_portSettings = remembered.port.value_or(PortSettings{DesignedPortName()});

    setObjectName(QStringLiteral("TestForm"));
    setWindowTitle(QStringLiteral("Извештаи и подесување"));
    setWindowIcon(DrawAppIcon());
    UseFormFont(this);
    setFixedSize(1043, 499);
    QPalette frame = palette();
    frame.setColor(QPalette::Window, kFrameColour);
    frame.setColor(QPalette::WindowText, kCaptionColour);
    setPalette(frame);
    setAutoFillBackground(true);
    setStyleSheet(QString::fromLatin1(kStyle));

    buildPortArea();
    buildReportButtons();
    buildClockGroup();
    buildFiscalMemoryGroup();
    buildServiceSumGroup();
    buildReceiptGroup();
    buildTaxRatesGroup();
    buildBanner();
    buildLineViews();
    connectHandlers();
}

void MainWindow::buildPortArea()
{
    m_currentPortTitle = label(this, "Label10", QStringLiteral("Избран порт"), 85, 18);
    m_currentPortLabel = label(this, "Label9", QString(), 80, 37, 72, 22);
    m_currentPortLabel->setAlignment(Qt::AlignCenter);
    m_currentPortLabel->setFont(FormFont(16, true));
    m_portChoiceButton = glowButton(this, "AdvGlowButton5", QStringLiteral("Избери порт"), 36, 67);
}

void MainWindow::buildReportButtons()
{
    m_xReportButton = glowButton(this, "AdvGlowButton1", QStringLiteral("Контролен X"), 304, 18);
    m_operatorsReportButton = glowButton(this, "AdvGlowButton2", QStringLiteral("По оператори"), 304, 74);
    m_zReportButton = glowButton(this, "AdvGlowButton3", QStringLiteral("Дневен Z"), 487, 18);
    m_manualTransferButton = glowButton(this, "AdvGlowButton4", QStringLiteral("Рачен трансфер"), 487, 74);
    m_statusQueryButton = glowButton(this, "AdvGlowButton6", QStringLiteral("Статус на ФА"), 32, 419);

    m_exitImage = named(new ClickableImage(this), "Image1");
    m_exitImage->setGeometry(746, 18, 50, 50);
    m_exitImage->setPixmap(DrawExitPicture(50));
    m_exitImage->setToolTip(QStringLiteral("Излез"));
}

void MainWindow::buildClockGroup()
{
    m_clockGroup = group(this, "AdvGroupBox3", QStringLiteral("Датум и час"), QRect(16, 135, 217, 81));
    m_clockDateLabel = label(m_clockGroup, "Label11", QStringLiteral("Датум"), 10, 25);
    m_clockDatePicker = datePicker(m_clockGroup, "AdvDateTimePicker3", QRect(72, 21, 108, 22));
    m_clockDatePicker->setToolTip(kClockDateHint.in(TextLanguage::Macedonian));
    m_clockTimeLabel = label(m_clockGroup, "Label18", QStringLiteral("Час"), 10, 53);
    m_clockTimePicker = named(new QTimeEdit(QTime::currentTime(), m_clockGroup), "AdvDateTimePicker4");
    m_clockTimePicker->setDisplayFormat(systemTimeFormat());
    m_clockTimePicker->setGeometry(72, 49, 108, 22);
    m_clockTimePicker->setToolTip(kClockTimeHint.in(TextLanguage::Macedonian));
    m_clockPickers = new ClockPickers(m_clockDatePicker, m_clockTimePicker, this);
    m_setClockButton = glyphButton(m_clockGroup, "BitBtn4", Glyph::Clock, QStringLiteral("Промена на датум и/или час"),
                                   QRect(185, 47, 26, 26));
}

void MainWindow::buildFiscalMemoryGroup()
{
    // The fiscal-memory period: its report and the spreadsheet export.
    m_fiscalMemoryGroup = group(this, "AdvGroupBox1", QStringLiteral("Од фискална меморија"), QRect(16, 222, 217, 113));
    m_periodStartLabel = label(m_fiscalMemoryGroup, "Label25", QStringLiteral("Од датум"), 10, 25);
    m_periodStartPicker = datePicker(m_fiscalMemoryGroup, "AdvDateTimePicker1", QRect(72, 21, 108, 22));
    m_periodEndLabel = label(m_fiscalMemoryGroup, "Label26", QStringLiteral("До датум"), 10, 53);
    m_periodEndPicker = datePicker(m_fiscalMemoryGroup, "AdvDateTimePicker2", QRect(72, 49, 108, 22));
    m_shortReportCheck = checkBox(m_fiscalMemoryGroup, "CheckBox1", QStringLiteral("Краток"), QRect(10, 82, 110, 18));
    m_shortReportCheck->setChecked(true);
    m_shortReportCheck->setToolTip(kShortReportHint.in(TextLanguage::Macedonian));
    m_fiscalMemoryReportButton = glyphButton(m_fiscalMemoryGroup, "BitBtn10", Glyph::Print,
                                             QStringLiteral("Печати извештај од фискална меморија"),
                                             QRect(185, 78, 26, 26));
    m_exportButton = glyphButton(this, "BitBtn3", Glyph::Sheet,
                                 QStringLiteral("Извези ги податоците од уредот за периодот во табела (.xlsx)"),
                                 QRect(151, 300, 26, 26));
    m_exportButton->raise();
}

void MainWindow::buildServiceSumGroup()
{
    m_serviceSumGroup = group(this, "AdvGroupBox2", QStringLiteral("Службени пари"), QRect(16, 341, 217, 52));
    m_serviceSumLabel = label(m_serviceSumGroup, "Label28", QStringLiteral("Сума"), 10, 25);
    m_serviceSumEdit = edit(m_serviceSumGroup, "Edit22", QString(), QRect(72, 21, 108, 22));
    m_serviceSumEdit->setToolTip(kServiceSumHint.in(TextLanguage::Macedonian));
    m_serviceSumButton = glyphButton(m_serviceSumGroup, "BitBtn13", Glyph::Money, QStringLiteral("Печати службени пари"),
                                     QRect(185, 19, 26, 26));
}

void MainWindow::buildReceiptGroup()
{
    m_receiptGroup = group(this, "AdvGroupBox4", QStringLiteral("Сметка"), QRect(257, 135, 561, 287));
    QWidget* r = m_receiptGroup;
    m_vatItemsTitle = label(r, "Label4", QStringLiteral("Име на артикал/услуга ДДВ обврзници"), 45, 20);
    m_quantityTitle = label(r, "Label5", QStringLiteral("Количина"), 285, 20);
    m_priceTitle = label(r, "Label6", QStringLiteral("Цена"), 365, 20);
    m_nonVatItemsTitle = label(r, "Label8", QStringLiteral("Име на артикал/услуга НЕ ДДВ обврзници"), 45, 118);
    buildReceiptLines();
    buildPaymentAndPassword();
}

void MainWindow::buildReceiptLines()
{
    struct LineDesign {
        const char* taxName;
        const char* rate;
        const char* nameName;
        const char* quantityName;
        const char* priceName;
        const char* cyrillicName;
        int y;
    };
    const LineDesign lines[] = {
        {"Label1", "18%", "Edit1", "Edit4", "Edit7", "CheckBox3", 38},
        {"Label2", "5%", "Edit2", "Edit5", "Edit8", "CheckBox4", 64},
        {"Label3", "0%", "Edit3", "Edit6", "Edit9", "CheckBox5", 90},
        {"Label7", "0%", "Edit10", "Edit11", "Edit12", "CheckBox6", 136},
    };
    QWidget* r = m_receiptGroup;
    for (size_t i = 0; i < m_receiptLines.size(); ++i) {
        const LineDesign& design = lines[i];
        ReceiptLine& line = m_receiptLines[i];
        line.taxLabel = label(r, design.taxName, QString::fromLatin1(design.rate), 10, design.y + 3, 32, 16);
        line.nameEdit = edit(r, design.nameName, QString(), QRect(45, design.y, 230, 22), true);
        line.quantityEdit = edit(r, design.quantityName, QStringLiteral("1.00"), QRect(285, design.y, 70, 22), true);
        line.priceEdit = edit(r, design.priceName, QStringLiteral("0.00"), QRect(365, design.y, 80, 22), true);
        line.cyrillicCheck = checkBox(r, design.cyrillicName, QStringLiteral("Македонски"), QRect(455, design.y + 2, 100, 18));
        line.cyrillicCheck->setToolTip(kCyrillicLetterHint.in(TextLanguage::Macedonian));
    }
}

void MainWindow::buildPaymentAndPassword()
{
    QWidget* r = m_receiptGroup;
    m_paymentGroup = named(new RadioGroup(QStringLiteral("Вид на плаќање"), r), "RadioGroup2");
    m_paymentGroup->setProperty("fptoolGroup", true);
    m_paymentGroup->setGeometry(10, 170, 200, 100);
    QStringList payments;
    for (const PaymentKindWords& kind : PaymentKinds())
        payments << QString::fromUtf8(kind.caption);
    m_paymentGroup->setItems(payments);
    m_paymentGroup->setItemIndex(0);
    m_stornoCheck = checkBox(r, "CheckBox2", QStringLiteral("Сторно сметка"), QRect(225, 180, 165, 18));
    m_operatorPasswordLabel = label(r, "Label12", QStringLiteral("Лозинка"), 225, 222);
    const InstallationValues installation = m_settings.read();  // a file that cannot be used fills in nothing
    m_operatorPasswordEdit = edit(r, "Edit13", installation.problem.isEmpty() ? installation.operatorPassword : QString(),
                                  QRect(290, 216, 95, 28));
    m_operatorPasswordEdit->setFont(FormFont(16, true));
    m_operatorPasswordEdit->setEchoMode(QLineEdit::Password);
    m_printReceiptButton = named(new QPushButton(QStringLiteral("Печати сметка"), r), "BitBtn1");
    m_printReceiptButton->setGeometry(400, 176, 150, 44);
    m_printReceiptButton->setFont(FormFont(13, true));
    m_printReceiptButton->setIcon(DrawGlyph(Glyph::Receipt, 20));
    m_printReceiptButton->setIconSize(QSize(20, 20));
    m_closeReceiptButton = named(new QPushButton(QStringLiteral("Затвори сметка"), r), "BitBtn6");
    m_closeReceiptButton->setGeometry(400, 228, 150, 36);
    m_closeReceiptButton->setIcon(DrawGlyph(Glyph::Exit, 16));
}

void MainWindow::buildTaxRatesGroup()
{
    // Macedonian in both languages, hints included.
    m_taxRatesGroup = group(this, "AdvGroupBox6", QStringLiteral("ДДВ стапки"), QRect(835, 135, 161, 190));
    m_readTaxRatesButton = named(new QPushButton(QStringLiteral("Од"), m_taxRatesGroup), "BitBtn5");
    m_readTaxRatesButton->setGeometry(40, 22, 80, 25);
    m_readTaxRatesButton->setToolTip(QStringLiteral("Прочитај ги ДДВ стапките од уредот"));
    const char* rateLabelNames[] = {"Label15", "Label16", "Label17", "Label19"};
    const char* rateEditNames[] = {"Edit14", "Edit15", "Edit16", "Edit17"};
    const QString rateCaptions[] = {QStringLiteral("Група А"), QStringLiteral("Група Б"), QStringLiteral("Група В"),
                                    QStringLiteral("Група Г")};
    for (size_t i = 0; i < m_taxRateEdits.size(); ++i) {
        const int y = 54 + int(i) * 26;
        m_taxRateLabels[i] = label(m_taxRatesGroup, rateLabelNames[i], rateCaptions[i], 12, y + 3);
        m_taxRateEdits[i] = edit(m_taxRatesGroup, rateEditNames[i], QString(), QRect(75, y, 70, 22));
    }
    m_writeTaxRatesButton = named(new QPushButton(QStringLiteral("Во"), m_taxRatesGroup), "BitBtn2");
    m_writeTaxRatesButton->setGeometry(40, 160, 80, 25);
    m_writeTaxRatesButton->setToolTip(QStringLiteral("Запиши ги ДДВ стапките во уредот"));
}

void MainWindow::buildBanner()
{
    auto* panel = named(new QFrame(this), "Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(240, 444, 361, 38);
    QPalette light = panel->palette();
    light.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    panel->setPalette(light);
    panel->setAutoFillBackground(true);
    auto* banner = named(new QLabel(panel), "Image2");
    banner->setGeometry(panel->contentsRect());
    banner->setPixmap(DrawBanner(panel->contentsRect().size()));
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
    connect(m_setClockButton, &QToolButton::clicked, this, &MainWindow::onSetClockClicked);
    connect(m_fiscalMemoryReportButton, &QToolButton::clicked, this, &MainWindow::onFiscalMemoryReportClicked);
    connect(m_serviceSumButton, &QToolButton::clicked, this, &MainWindow::onServiceSumClicked);
    connect(m_exportButton, &QToolButton::clicked, this, &MainWindow::onExportClicked);

    setTabOrder(m_portChoiceButton, m_xReportButton);
}

void MainWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        CenterOnScreen(this);
        onShown();
    }
    QWidget::showEvent(event);
}

void MainWindow::onShown()
{
    SetupSettings setup;
    try {
        EnsureSequenceFile();
        setup = ReadSetupFileForShowing(this);  // the start-up reading serves the first showing
    } catch (const DeviceError& error) {
        ShowError(this, FailureMessage(error.failure()));
        return;
    } catch (const SetupFileError& error) {
        ShowError(this, error.message());
        return;
    }
    if (setup.language == CaptionLanguage::English)
        setEnglishCaptions();
    onPortChoiceClicked();
    m_periodStartPicker->setDate(QDate::currentDate());
    m_periodEndPicker->setDate(QDate::currentDate());
    m_clockPickers->follow();
}

void MainWindow::setClock(const std::function<QDateTime()>& now)
{
    m_clockPickers->setClock(now);
}

void MainWindow::setEnglishCaptions()
{
    m_language = TextLanguage::English;
    captionLineViews();
    setWindowTitle(QStringLiteral("Test program"));
    m_portChoiceButton->setText(QStringLiteral("COM Port"));
    m_statusQueryButton->setText(QStringLiteral("Check status"));
    m_xReportButton->setText(QStringLiteral("X report"));
    m_zReportButton->setText(QStringLiteral("Z report"));
    m_operatorsReportButton->setText(QStringLiteral("Operators report"));
    m_manualTransferButton->setText(QStringLiteral("Manual transfer"));
    m_receiptGroup->setTitle(QStringLiteral("Receipt"));
    m_clockGroup->setTitle(QStringLiteral("Date and time"));
    m_fiscalMemoryGroup->setTitle(QStringLiteral("Periodical report"));
    m_serviceSumGroup->setTitle(QStringLiteral("Service issued sums"));
    m_serviceSumLabel->setText(QStringLiteral("Sum"));
    m_periodStartLabel->setText(QStringLiteral("From:"));
    m_periodEndLabel->setText(QStringLiteral("To:"));
    m_shortReportCheck->setText(QStringLiteral("Short"));
    m_clockDateLabel->setText(QStringLiteral("Date"));
    m_clockTimeLabel->setText(QStringLiteral("Time"));
    m_vatItemsTitle->setText(QStringLiteral("Product,service name - registered for VAT"));
    m_nonVatItemsTitle->setText(QStringLiteral("Product,service name - NOT registered for VAT "));
    m_quantityTitle->setText(QStringLiteral("Quantity"));
    m_priceTitle->setText(QStringLiteral("Price"));
    for (const ReceiptLine& line : m_receiptLines)
        line.cyrillicCheck->setText(QStringLiteral("Macedonian"));
    m_stornoCheck->setText(QStringLiteral("Storno-refund receipt"));
    m_currentPortTitle->setText(QStringLiteral("Current port"));
    m_printReceiptButton->setText(QStringLiteral("Print receipt"));
    m_closeReceiptButton->setText(QStringLiteral("Close receipt"));
    m_paymentGroup->setTitle(QStringLiteral("Payment"));
    for (size_t i = 0; i < PaymentKinds().size(); ++i)
        m_paymentGroup->setItemCaption(int(i), QString::fromUtf8(PaymentKinds()[i].englishCaption));
    m_operatorPasswordLabel->setText(QStringLiteral("Password"));
    m_clockDatePicker->setToolTip(kClockDateHint.in(TextLanguage::English));
    m_clockTimePicker->setToolTip(kClockTimeHint.in(TextLanguage::English));
    m_shortReportCheck->setToolTip(kShortReportHint.in(TextLanguage::English));
    m_serviceSumEdit->setToolTip(kServiceSumHint.in(TextLanguage::English));
    for (const ReceiptLine& line : m_receiptLines)
        line.cyrillicCheck->setToolTip(kCyrillicLetterHint.in(TextLanguage::English));
    for (QLabel* l : {m_serviceSumLabel, m_periodStartLabel, m_periodEndLabel, m_clockDateLabel, m_clockTimeLabel,
                      m_vatItemsTitle, m_nonVatItemsTitle, m_quantityTitle, m_priceTitle, m_currentPortTitle,
                      m_operatorPasswordLabel})
        l->adjustSize();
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
        if (m_portSettings.portName.isEmpty()) {
            ShowMessage(this, QStringLiteral("Нема избрано порт!"));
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

void MainWindow::setCurrentPort(const PortSettings& port)
{
    m_current = port;
    // The port and the speed every operation runs at: "fpsim0 · 9600". 72 px wide and centred; a
    // longer text widens the label about the same centre.
    const QString shown = QStringLiteral("%1 · %2").arg(port.portName).arg(port.baudRate);
    m_currentPortLabel->setText(shown);
    const int width = qMax(72, m_currentPortLabel->fontMetrics().horizontalAdvance(shown) + 6);
    m_currentPortLabel->setGeometry(80 + 36 - width / 2, 37, width, m_currentPortLabel->height());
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
