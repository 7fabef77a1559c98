#include "port_dialog.h"

#include "text/operation_text.h"
#include "device/probe.h"
#include "device/serial_link.h"
#include "settings/device_link.h"
#include "settings/installation_settings.h"
#include "widgets.h"

#include <QMessageBox>
#include <QProgressDialog>

#include <QComboBox>
#include <QLoggingCategory>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// "port dialog shown" marks the first window a user sees without the login; the start-up
// benchmark waits for it.
Q_LOGGING_CATEGORY(lcUi, "fptool.ui", QtWarningMsg)

namespace {

QComboBox* addList(QFormLayout* form, const QString& caption, const QString& name)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->setEditable(false);  // pick only
    box->setMinimumWidth(150);
    form->addRow(caption, box);
    return box;
}

// Fills a list with (caption, value) items and selects `current`; a value that is not listed
// leaves the list without a selection.
template <typename T>
void fill(QComboBox* box, const QList<std::pair<QString, T>>& items, T current)
{
    for (const auto& [caption, value] : items)
        box->addItem(caption, QVariant::fromValue(static_cast<int>(value)));
    box->setCurrentIndex(box->findData(static_cast<int>(current)));
}

template <typename T>
T selected(const QComboBox* box, T fallback)
{
    return box->currentIndex() < 0 ? fallback : static_cast<T>(box->currentData().toInt());
}

}  // namespace

QString DesignedPortName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM1");
#else
    return QStringLiteral("ttyS0");
#endif
}

QStringList PortDialog::AvailablePortList() { return AvailablePortNames(); }

PortDialog::PortDialog(const PortSettings& current, QWidget* parent, const QStringList& ports)
    : QDialog(parent), m_current(current)
{
    setObjectName(QStringLiteral("PortDialog"));
    setWindowTitle(QStringLiteral("Избор на порт"));
    UseFormFont(this);
    setWindowIcon(DrawAppIcon());

    auto* group = new QGroupBox(QStringLiteral("Сетирање"));
    group->setObjectName(QStringLiteral("SettingsGroup"));
    auto* form = new QFormLayout(group);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_portList = addList(form, QStringLiteral("Port"), QStringLiteral("Port"));
    m_portList->addItems(ports);
    m_portList->setCurrentIndex(m_portList->findText(current.portName, Qt::MatchExactly));

    m_baudRateList = addList(form, QStringLiteral("Baud rate"), QStringLiteral("BaudRate"));
    QList<std::pair<QString, qint32>> rates;
    for (qint32 rate : {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200})
        rates.append({QString::number(rate), rate});
    fill(m_baudRateList, rates, current.baudRate);

    m_dataBitsList = addList(form, QStringLiteral("Data bits"), QStringLiteral("DataBits"));
    fill<QSerialPort::DataBits>(m_dataBitsList,
                                {{QStringLiteral("5"), QSerialPort::Data5}, {QStringLiteral("6"), QSerialPort::Data6},
                                 {QStringLiteral("7"), QSerialPort::Data7}, {QStringLiteral("8"), QSerialPort::Data8}},
                                current.dataBits);

    m_stopBitsList = addList(form, QStringLiteral("Stop bits"), QStringLiteral("StopBits"));
    fill<QSerialPort::StopBits>(m_stopBitsList,
                                {{QStringLiteral("1"), QSerialPort::OneStop},
                                 {QStringLiteral("1.5"), QSerialPort::OneAndHalfStop},
                                 {QStringLiteral("2"), QSerialPort::TwoStop}},
                                current.stopBits);

    m_parityList = addList(form, QStringLiteral("Parity"), QStringLiteral("Parity"));
    fill<QSerialPort::Parity>(m_parityList,
                              {{QStringLiteral("None"), QSerialPort::NoParity},
                               {QStringLiteral("Odd"), QSerialPort::OddParity},
                               {QStringLiteral("Even"), QSerialPort::EvenParity},
                               {QStringLiteral("Mark"), QSerialPort::MarkParity},
                               {QStringLiteral("Space"), QSerialPort::SpaceParity}},
                              current.parity);

    m_flowControlList = addList(form, QStringLiteral("Flow control"), QStringLiteral("FlowControl"));
    fill<QSerialPort::FlowControl>(m_flowControlList,
                                   {{QStringLiteral("None"), QSerialPort::NoFlowControl},
                                    {QStringLiteral("Hardware"), QSerialPort::HardwareControl},
                                    {QStringLiteral("Software"), QSerialPort::SoftwareControl}},
                                   current.flowControl);

    m_okButton = new QPushButton(QStringLiteral("Добро"));
    m_okButton->setObjectName(QStringLiteral("OkButton"));
    m_okButton->setIcon(DrawGlyph(Glyph::Enter, 16));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(QStringLiteral("Отказ"));
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
    m_cancelButton->setIcon(DrawGlyph(Glyph::Exit, 16));
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    m_findDeviceButton = new QPushButton(QStringLiteral("Барај уред"));
    m_findDeviceButton->setObjectName(QStringLiteral("ProbeButton"));
    m_findDeviceButton->setToolTip(QStringLiteral("Го прашува секој порт за статус и го избира првиот на кој уредот одговори"));
    m_findDeviceButton->setEnabled(!ports.isEmpty());
    connect(m_findDeviceButton, &QPushButton::clicked, this, &PortDialog::onFindDeviceClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_findDeviceButton);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

PortSettings PortDialog::settings() const
{
    PortSettings result = m_current;
    result.portName = m_portList->currentIndex() < 0 ? QString() : m_portList->currentText();
    result.baudRate = selected(m_baudRateList, m_current.baudRate);
    result.dataBits = selected(m_dataBitsList, m_current.dataBits);
    result.stopBits = selected(m_stopBitsList, m_current.stopBits);
    result.parity = selected(m_parityList, m_current.parity);
    result.flowControl = selected(m_flowControlList, m_current.flowControl);
    return result;
}

void PortDialog::onFindDeviceClicked()
{
    QStringList ports;
    for (int i = 0; i < m_portList->count(); ++i)
        ports << m_portList->itemText(i);
    if (ports.isEmpty())
        return;

    const Link base = DeviceLink({}, InstallationSettings());

    const QString title = QStringLiteral("Барај уред");
    QList<ProbeResult> results;
    bool cancelled = false;
    {
        QProgressDialog progress(this);
        PrepareProgressDialog(progress, title);
        progress.setMaximum(int(ports.size()));
        progress.show();
        results = ProbePorts(ports, base, [&](int k, int n, const QString& port) {
            progress.setLabelText(QStringLiteral("Се прашува портот %1 (%2 од %3)").arg(port).arg(k).arg(n));
            // A new value past the first runs the pending events (the dialog is modal), and with
            // them a click on the cancel button; during a port's query the wait for the reply does
            // the same.
            progress.setValue(k - 1);
            cancelled = progress.wasCanceled();
            return !cancelled;
        });
        progress.setValue(progress.maximum());
        progress.close();
    }

    const QString found = FirstAnsweringPort(results);
    if (!found.isEmpty()) {
        m_portList->setCurrentIndex(m_portList->findText(found, Qt::MatchExactly));
        return;
    }
    if (cancelled && results.isEmpty())
        return;
    QString text = NoPortAnsweredText(int(results.size()), int(ports.size()));
    // A counter that cannot be used stops every query the same way: say what to fix.
    if (!results.isEmpty() && results.first().failure.kind == DeviceFailure::Kind::SequenceFile)
        text += QStringLiteral("\n\n") + FailureMessage(results.first().failure);
    QMessageBox::warning(this, title, text);
}

void PortDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    qCDebug(lcUi) << "port dialog shown";
}
