// The main window: its controls, what happens each time it is shown, the port choice and the exit
// command. The device operations live in test_form_operations.cpp and export_operation.cpp.
#include "main_window.h"

#include "device/device_error.h"
#include "operation_gate.h"
#include "text/operation_text.h"
#include "device/sequence.h"
#include "settings/installation_settings.h"
#include "settings/setup_file.h"
#include "status_window.h"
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
#include <QShowEvent>
#include <QTimeEdit>
#include <QToolButton>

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

TTestForm::TTestForm(TstatusForm* statusForm, const InstallationSettings& settings, QWidget* parent)
    : QWidget(parent), m_statusForm(statusForm), m_settings(settings), m_designedPortName(DesignedPortName())
{
    m_comPort.portName = m_designedPortName;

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

    // Port display and the large buttons.
    Label10 = label(this, "Label10", QStringLiteral("Избран порт"), 85, 18);
    Label9 = label(this, "Label9", QString(), 80, 37, 72, 22);
    Label9->setAlignment(Qt::AlignCenter);
    Label9->setFont(FormFont(16, true));
    AdvGlowButton5 = glowButton(this, "AdvGlowButton5", QStringLiteral("Избери порт"), 36, 67);
    AdvGlowButton1 = glowButton(this, "AdvGlowButton1", QStringLiteral("Контролен X"), 304, 18);
    AdvGlowButton2 = glowButton(this, "AdvGlowButton2", QStringLiteral("По оператори"), 304, 74);
    AdvGlowButton3 = glowButton(this, "AdvGlowButton3", QStringLiteral("Дневен Z"), 487, 18);
    AdvGlowButton4 = glowButton(this, "AdvGlowButton4", QStringLiteral("Рачен трансфер"), 487, 74);
    AdvGlowButton6 = glowButton(this, "AdvGlowButton6", QStringLiteral("Статус на ФА"), 32, 419);

    Image1 = named(new ClickableImage(this), "Image1");
    Image1->setGeometry(746, 18, 50, 50);
    Image1->setPixmap(DrawExitPicture(50));
    Image1->setToolTip(QStringLiteral("Излез"));

    // Date and time.
    AdvGroupBox3 = group(this, "AdvGroupBox3", QStringLiteral("Датум и час"), QRect(16, 135, 217, 81));
    Label11 = label(AdvGroupBox3, "Label11", QStringLiteral("Датум"), 10, 25);
    AdvDateTimePicker3 = datePicker(AdvGroupBox3, "AdvDateTimePicker3", QRect(72, 21, 108, 22));
    Label18 = label(AdvGroupBox3, "Label18", QStringLiteral("Час"), 10, 53);
    AdvDateTimePicker4 = named(new QTimeEdit(QTime::currentTime(), AdvGroupBox3), "AdvDateTimePicker4");
    AdvDateTimePicker4->setDisplayFormat(systemTimeFormat());
    AdvDateTimePicker4->setGeometry(72, 49, 108, 22);
    BitBtn4 = glyphButton(AdvGroupBox3, "BitBtn4", Glyph::Clock, QStringLiteral("Промена на датум и/или час"),
                          QRect(185, 47, 26, 26));

    // Fiscal-memory period report and the spreadsheet export.
    AdvGroupBox1 = group(this, "AdvGroupBox1", QStringLiteral("Од фискална меморија"), QRect(16, 222, 217, 113));
    Label25 = label(AdvGroupBox1, "Label25", QStringLiteral("Од датум"), 10, 25);
    AdvDateTimePicker1 = datePicker(AdvGroupBox1, "AdvDateTimePicker1", QRect(72, 21, 108, 22));
    Label26 = label(AdvGroupBox1, "Label26", QStringLiteral("До датум"), 10, 53);
    AdvDateTimePicker2 = datePicker(AdvGroupBox1, "AdvDateTimePicker2", QRect(72, 49, 108, 22));
    CheckBox1 = checkBox(AdvGroupBox1, "CheckBox1", QStringLiteral("Краток"), QRect(10, 82, 110, 18));
    CheckBox1->setChecked(true);
    BitBtn10 = glyphButton(AdvGroupBox1, "BitBtn10", Glyph::Print,
                           QStringLiteral("Печати извештај од фискална меморија"), QRect(185, 78, 26, 26));
    BitBtn3 = glyphButton(this, "BitBtn3", Glyph::Sheet, QString(), QRect(151, 300, 26, 26));
    BitBtn3->raise();

    // Service sums.
    AdvGroupBox2 = group(this, "AdvGroupBox2", QStringLiteral("Службени пари"), QRect(16, 341, 217, 52));
    Label28 = label(AdvGroupBox2, "Label28", QStringLiteral("Сума"), 10, 25);
    Edit22 = edit(AdvGroupBox2, "Edit22", QString(), QRect(72, 21, 108, 22));
    BitBtn13 = glyphButton(AdvGroupBox2, "BitBtn13", Glyph::Money, QStringLiteral("Печати службени пари"),
                           QRect(185, 19, 26, 26));

    // The receipt.
    AdvGroupBox4 = group(this, "AdvGroupBox4", QStringLiteral("Сметка"), QRect(257, 135, 561, 287));
    QWidget* r = AdvGroupBox4;
    Label4 = label(r, "Label4", QStringLiteral("Име на артикал/услуга ДДВ обврзници"), 45, 20);
    Label5 = label(r, "Label5", QStringLiteral("Количина"), 285, 20);
    Label6 = label(r, "Label6", QStringLiteral("Цена"), 365, 20);
    Label8 = label(r, "Label8", QStringLiteral("Име на артикал/услуга НЕ ДДВ обврзници"), 45, 118);
    struct Line {
        QLabel*& tax; const char* taxName; const char* rate;
        QLineEdit*& name; const char* nameName;
        QLineEdit*& quantity; const char* quantityName;
        QLineEdit*& price; const char* priceName;
        QCheckBox*& alphabet; const char* alphabetName;
        int y;
    };
    const Line lines[] = {
        {Label1, "Label1", "18%", Edit1, "Edit1", Edit4, "Edit4", Edit7, "Edit7", CheckBox3, "CheckBox3", 38},
        {Label2, "Label2", "5%", Edit2, "Edit2", Edit5, "Edit5", Edit8, "Edit8", CheckBox4, "CheckBox4", 64},
        {Label3, "Label3", "0%", Edit3, "Edit3", Edit6, "Edit6", Edit9, "Edit9", CheckBox5, "CheckBox5", 90},
        {Label7, "Label7", "0%", Edit10, "Edit10", Edit11, "Edit11", Edit12, "Edit12", CheckBox6, "CheckBox6", 136},
    };
    for (const Line& line : lines) {
        line.tax = label(r, line.taxName, QString::fromLatin1(line.rate), 10, line.y + 3, 32, 16);
        line.name = edit(r, line.nameName, QString(), QRect(45, line.y, 230, 22), true);
        line.quantity = edit(r, line.quantityName, QStringLiteral("1.00"), QRect(285, line.y, 70, 22), true);
        line.price = edit(r, line.priceName, QStringLiteral("0.00"), QRect(365, line.y, 80, 22), true);
        line.alphabet = checkBox(r, line.alphabetName, QStringLiteral("Македонски"), QRect(455, line.y + 2, 100, 18));
    }

    RadioGroup2 = new RadioGroup(QStringLiteral("Вид на плаќање"), r);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setProperty("fptoolGroup", true);
    RadioGroup2->setGeometry(10, 170, 200, 100);
    RadioGroup2->setItems({QStringLiteral("Во готово"), QStringLiteral("Фактура/Картичка"),
                           QStringLiteral("Платежна картичка")});
    RadioGroup2->setItemIndex(0);
    CheckBox2 = checkBox(r, "CheckBox2", QStringLiteral("Сторно сметка"), QRect(225, 180, 165, 18));
    Label12 = label(r, "Label12", QStringLiteral("Лозинка"), 225, 222);
    const InstallationValues installation = m_settings.read();  // a file that cannot be used fills in nothing
    Edit13 = edit(r, "Edit13", installation.problem.isEmpty() ? installation.operatorPassword : QString(),
                  QRect(290, 216, 95, 28));
    Edit13->setFont(FormFont(16, true));
    Edit13->setEchoMode(QLineEdit::Password);
    BitBtn1 = named(new QPushButton(QStringLiteral("Печати сметка"), r), "BitBtn1");
    BitBtn1->setGeometry(400, 176, 150, 44);
    BitBtn1->setFont(FormFont(13, true));
    BitBtn1->setIcon(DrawGlyph(Glyph::Receipt, 20));
    BitBtn1->setIconSize(QSize(20, 20));
    BitBtn6 = named(new QPushButton(QStringLiteral("Затвори сметка"), r), "BitBtn6");
    BitBtn6->setGeometry(400, 228, 150, 36);
    BitBtn6->setIcon(DrawGlyph(Glyph::Exit, 16));

    // Tax rates (Macedonian in both languages).
    AdvGroupBox6 = group(this, "AdvGroupBox6", QStringLiteral("ДДВ стапки"), QRect(835, 135, 161, 190));
    BitBtn5 = named(new QPushButton(QStringLiteral("Од"), AdvGroupBox6), "BitBtn5");
    BitBtn5->setGeometry(40, 22, 80, 25);
    QLabel** rateLabels[] = {&Label15, &Label16, &Label17, &Label19};
    QLineEdit** rateEdits[] = {&Edit14, &Edit15, &Edit16, &Edit17};
    const char* rateLabelNames[] = {"Label15", "Label16", "Label17", "Label19"};
    const char* rateEditNames[] = {"Edit14", "Edit15", "Edit16", "Edit17"};
    const QString rateCaptions[] = {QStringLiteral("Група А"), QStringLiteral("Група Б"), QStringLiteral("Група В"),
                                    QStringLiteral("Група Г")};
    for (int i = 0; i < 4; ++i) {
        const int y = 54 + i * 26;
        *rateLabels[i] = label(AdvGroupBox6, rateLabelNames[i], rateCaptions[i], 12, y + 3);
        *rateEdits[i] = edit(AdvGroupBox6, rateEditNames[i], QString(), QRect(75, y, 70, 22));
    }
    BitBtn2 = named(new QPushButton(QStringLiteral("Во"), AdvGroupBox6), "BitBtn2");
    BitBtn2->setGeometry(40, 160, 80, 25);

    // The banner.
    auto* panel = named(new QFrame(this), "Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(240, 444, 361, 38);
    QPalette light = panel->palette();
    light.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    panel->setPalette(light);
    panel->setAutoFillBackground(true);
    Panel1 = panel;
    Image2 = named(new QLabel(panel), "Image2");
    Image2->setGeometry(panel->contentsRect());
    Image2->setPixmap(DrawBanner(panel->contentsRect().size()));

    connect(AdvGlowButton5, &QPushButton::clicked, this, &TTestForm::AdvGlowButton5Click);
    connect(Image1, &ClickableImage::clicked, this, &TTestForm::Image1Click);
    connect(AdvGlowButton1, &QPushButton::clicked, this, &TTestForm::AdvGlowButton1Click);
    connect(AdvGlowButton2, &QPushButton::clicked, this, &TTestForm::AdvGlowButton2Click);
    connect(AdvGlowButton3, &QPushButton::clicked, this, &TTestForm::AdvGlowButton3Click);
    connect(AdvGlowButton4, &QPushButton::clicked, this, &TTestForm::AdvGlowButton4Click);
    connect(AdvGlowButton6, &QPushButton::clicked, this, &TTestForm::AdvGlowButton6Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TTestForm::BitBtn1Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TTestForm::BitBtn6Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TTestForm::BitBtn5Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TTestForm::BitBtn2Click);
    connect(BitBtn4, &QToolButton::clicked, this, &TTestForm::BitBtn4Click);
    connect(BitBtn10, &QToolButton::clicked, this, &TTestForm::BitBtn10Click);
    connect(BitBtn13, &QToolButton::clicked, this, &TTestForm::BitBtn13Click);
    connect(BitBtn3, &QToolButton::clicked, this, &TTestForm::BitBtn3Click);

    setTabOrder(AdvGlowButton5, AdvGlowButton1);
}

void TTestForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        CenterOnScreen(this);
        FormShow();
    }
    QWidget::showEvent(event);
}

void TTestForm::FormShow()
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
    if (setup.language == QLatin1String("English"))
        setEnglishCaptions();
    AdvGlowButton5Click();
    AdvDateTimePicker1->setDate(QDate::currentDate());
    AdvDateTimePicker2->setDate(QDate::currentDate());
    AdvDateTimePicker3->setDate(QDate::currentDate());
    AdvDateTimePicker4->setTime(QTime::currentTime());
}

void TTestForm::setEnglishCaptions()
{
    setWindowTitle(QStringLiteral("Test program"));
    AdvGlowButton5->setText(QStringLiteral("COM Port"));
    AdvGlowButton6->setText(QStringLiteral("Check status"));
    AdvGlowButton1->setText(QStringLiteral("X report"));
    AdvGlowButton3->setText(QStringLiteral("Z report"));
    AdvGlowButton2->setText(QStringLiteral("Operators report"));
    AdvGlowButton4->setText(QStringLiteral("Manual transfer"));
    AdvGroupBox4->setTitle(QStringLiteral("Receipt"));
    AdvGroupBox3->setTitle(QStringLiteral("Date and time"));
    AdvGroupBox1->setTitle(QStringLiteral("Periodical report"));
    AdvGroupBox2->setTitle(QStringLiteral("Service issued sums"));
    Label28->setText(QStringLiteral("Sum"));
    Label25->setText(QStringLiteral("From:"));
    Label26->setText(QStringLiteral("To:"));
    CheckBox1->setText(QStringLiteral("Short"));
    Label11->setText(QStringLiteral("Date"));
    Label18->setText(QStringLiteral("Time"));
    Label4->setText(QStringLiteral("Product,service name - registered for VAT"));
    Label8->setText(QStringLiteral("Product,service name - NOT registered for VAT "));
    Label5->setText(QStringLiteral("Quantity"));
    Label6->setText(QStringLiteral("Price"));
    for (QCheckBox* box : {CheckBox3, CheckBox4, CheckBox5, CheckBox6})
        box->setText(QStringLiteral("Macedonian"));
    CheckBox2->setText(QStringLiteral("Storno-refund receipt"));
    Label10->setText(QStringLiteral("Current port"));
    BitBtn1->setText(QStringLiteral("Print receipt"));
    BitBtn6->setText(QStringLiteral("Close receipt"));
    RadioGroup2->setTitle(QStringLiteral("Payment"));
    RadioGroup2->setItemCaption(0, QStringLiteral("Cash"));
    RadioGroup2->setItemCaption(1, QStringLiteral("Credit Card"));
    RadioGroup2->setItemCaption(2, QStringLiteral("Other"));
    Label12->setText(QStringLiteral("Password"));
    for (QLabel* l : {Label28, Label25, Label26, Label11, Label18, Label4, Label8, Label5, Label6, Label10, Label12})
        l->adjustSize();
}

void TTestForm::AdvGlowButton5Click()
{
    // Never inside a running operation: its port must not change under it.
    operate([this] {
        PortDialog dialog(m_comPort, this);
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        QApplication::restoreOverrideCursor();
        if (accepted)
            m_comPort = dialog.settings();
        if (m_comPort.portName.isEmpty())
            ShowMessage(this, QStringLiteral("Нема избрано порт!"));
        else
            showCurrentPort(m_comPort.portName);
    });
}

void TTestForm::showCurrentPort(const QString& portName)
{
    // 72 px wide and centred; a longer name widens the label about the same centre.
    Label9->setText(portName);
    const int width = qMax(72, Label9->fontMetrics().horizontalAdvance(portName) + 6);
    Label9->setGeometry(80 + 36 - width / 2, 37, width, Label9->height());
}

void TTestForm::Image1Click()
{
    QString login;
    try {
        login = ReadExitLoginValue();
    } catch (const SetupFileError& error) {
        ShowError(this, error.message());
        return;
    }
    if (login == QLatin1String("DA"))
        emit exitApplicationRequested();  // closes the login window when there is one
    close();
}
