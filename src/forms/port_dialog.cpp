/*
 * Builds a dialog that picks a port and a line speed, keeps its port list in step with the ports
 * present, and probes them for a device that answers. The port field's text decides:
 * selectedPort() turns it into a name, settings() parses that name with the selected speed, and
 * the address check and the probe work from the result. fillPortList() rebuilds the list for both
 * the constructor and refreshPortList(). A probe runs on m_runner while a progress dialog follows
 * it, and its results end in showProbeResults(), which selects the port that answered or lists
 * what was said.
 */
#include "port_dialog.h"

#include "text/network_text.h"
#include "text/failure_text.h"
#include "text/probe_text.h"
#include "device/network_address.h"
#include "device/port_watcher.h"
#include "device/probe.h"
#include "device/serial_link.h"
#include "settings/installation_settings.h"
#include "dialogs.h"
#include "form_font.h"
#include "glyphs.h"

#include <QMessageBox>

#include <algorithm>
#include <QProgressDialog>

#include <QComboBox>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QLabel>
#include <QVBoxLayout>

// "port dialog shown" marks the first window a user sees without the login; the start-up
// benchmark waits for it.
Q_LOGGING_CATEGORY(lcUi, "fptool.ui", QtWarningMsg)

namespace {

// The port list's items: the port's name, whether it is present, whether it is a network address.
constexpr int kPortNameRole = Qt::UserRole;
// This role and the next are set only on the items they concern; elsewhere the data is an invalid
// QVariant, which toBool() reads as false.
constexpr int kAbsentRole = Qt::UserRole + 1;
constexpr int kAddressRole = Qt::UserRole + 2;

// The box is made without a parent: addRow() hands it to the widget that holds the form, which
// then owns it.
QComboBox* addList(QFormLayout* form, const QString& caption, const QString& name)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->setEditable(false);  // pick only
    box->setMinimumWidth(150);
    form->addRow(caption, box);
    return box;
}

// Keeps the order of the ports, which refreshPortList() relies on when it compares two such lists.
QStringList portNames(const QList<PortChoice>& ports)
{
    QStringList names;
    for (const PortChoice& port : ports)
        names += port.name;
    return names;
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

PortDialog::PortDialog(const LineAddress& current, QWidget* parent, AbsentPort absentPort, PortLister listPorts)
    : QDialog(parent), m_current(current), m_listPorts(std::move(listPorts))
{
    setObjectName(QStringLiteral("PortDialog"));
    setWindowTitle(tr("Избор на порт"));
    UseFormFont(this);
    setWindowIcon(DrawAppIcon());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildSettingsGroup());
    m_probeFoundLabel = new QLabel(this);
    m_probeFoundLabel->setObjectName(QStringLiteral("probeFoundLabel"));
    m_probeFoundLabel->setWordWrap(true);
    m_probeFoundLabel->hide();
    layout->addWidget(m_probeFoundLabel);
    layout->addLayout(buildButtons());
    // The dialog always takes its layout's size hint, so it grows when the hidden probe label is
    // shown and shrinks when it is hidden again.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A network address is always one the user chose: offered as it is, never marked as absent.
    const QList<PortChoice> present = m_listPorts();
    // An absent port nobody chose is passed on as an empty name, which leaves the list without a
    // selection: a current "COM1" on a machine without it shows an empty field under Unselected,
    // and a marked item under Listed.
    const bool listed = portNames(present).contains(current.name) || absentPort == AbsentPort::Listed || current.isNetwork();
    fillPortList(present, listed ? current.name : QString());

    // While the dialog is open, adapters plugged in or out and virtual ports published or removed
    // show in the list.
    auto* watcher = new PortListWatcher(this);
    // The signal says only that something may have changed; refreshPortList() compares and leaves
    // the list alone when nothing did.
    connect(watcher, &PortListWatcher::portsMayHaveChanged, this, &PortDialog::refreshPortList);
}

QGroupBox* PortDialog::buildSettingsGroup()
{
    auto* group = new QGroupBox(tr("Сетирање"));
    group->setObjectName(QStringLiteral("settingsGroup"));
    auto* form = new QFormLayout(group);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buildPortList(form);
    buildBaudRateList(form);
    buildFixedLineSettings(form);
    return group;
}

void PortDialog::buildPortList(QFormLayout* form)
{
    m_portList = addList(form, tr("Порта:"), QStringLiteral("portList"));
    // A port that is not listed, or a device on the network, is typed in.
    m_portList->setEditable(true);
    // Enter in the field must not append the typed text as an item: such an item would carry no
    // name and no role, and presentPorts() would count it as a present port.
    m_portList->setInsertPolicy(QComboBox::NoInsert);
    m_portList->setMinimumWidth(240);
    m_portList->lineEdit()->setPlaceholderText(tr("ttyUSB0 или socket://192.168.1.50:4001"));
    m_portList->setToolTip(tr("Изберете порта од листата, или напишете адреса на уред на мрежата: "
                              "socket://ДОМАЌИН:ПОРТ (непроменети бајти, raw) или rfc2217://ДОМАЌИН:ПОРТ "
                              "(серверот ја поставува брзината)."));
    // The slot uses m_baudRateList and m_findDeviceButton, which are built after this list, so
    // nothing may change the field's text until buildButtons() has run.
    connect(m_portList, &QComboBox::editTextChanged, this, [this] { updateFindDeviceButton(); });
}

void PortDialog::buildBaudRateList(QFormLayout* form)
{
    m_baudRateList = addList(form, tr("Брзина:"), QStringLiteral("baudRateList"));
    // The speed is also the item's data, and settings() reads it from there, not from the text.
    for (const qint32 rate : kDeviceBaudRates)
        m_baudRateList->addItem(QString::number(rate), rate);
    // A speed that is not the device family's (none comes from anywhere) selects the usual one.
    const int index = m_baudRateList->findData(m_current.baudRate);
    m_baudRateList->setCurrentIndex(index >= 0 ? index : m_baudRateList->findData(kDefaultBaudRate));
    m_baudRateList->setToolTip(tr("Брзината на линијата во бауди: иста како поставената на уредот (вообичаено "
                                  "9600). За socket:// важи брзината поставена на серверот."));
}

void PortDialog::buildFixedLineSettings(QFormLayout* form)
{
    const QString fixedBy = tr("Го одредува уредот: секогаш 8 бита, без парност, 1 стоп-бит, без контрола на тек.");
    // A disabled list of one item, for show: settings() reads only the port and the speed, so a
    // change here would not reach the line.
    const auto fixedList = [&](const QString& caption, const QString& name, const QString& value) {
        QComboBox* box = addList(form, caption, name);
        box->addItem(value);
        box->setCurrentIndex(0);
        box->setEnabled(false);
        box->setToolTip(fixedBy);
    };
    fixedList(tr("Податочни битови:"), QStringLiteral("dataBitsList"), QStringLiteral("8"));
    fixedList(tr("Стоп-битови:"), QStringLiteral("stopBitsList"), QStringLiteral("1"));
    fixedList(tr("Парност:"), QStringLiteral("parityList"), tr("нема"));
    fixedList(tr("Контрола на тек:"), QStringLiteral("flowControlList"), tr("нема"));
}

QHBoxLayout* PortDialog::buildButtons()
{
    m_okButton = new QPushButton(tr("Добро"));
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setIcon(DrawGlyph(Glyph::Enter, 16));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(tr("Отказ"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setIcon(DrawGlyph(Glyph::Exit, 16));
    connect(m_okButton, &QPushButton::clicked, this, &PortDialog::onOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    m_findDeviceButton = new QPushButton(tr("Барај уред"));
    m_findDeviceButton->setObjectName(QStringLiteral("findDeviceButton"));
    m_findDeviceButton->setToolTip(tr("Го прашува секој порт за статус и го избира првиот на кој уредот одговори; "
                                      "напишана мрежна адреса ја прашува само неа"));
    connect(m_findDeviceButton, &QPushButton::clicked, this, &PortDialog::onFindDeviceClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_findDeviceButton);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    return buttons;
}

void PortDialog::fillPortList(const QList<PortChoice>& present, const QString& selected)
{
    // clear() and addItem() change the field's text, and each change would run
    // updateFindDeviceButton() on a half-filled list. With the signals blocked, the button has to
    // be updated by hand at the end.
    const QSignalBlocker quiet(m_portList);
    m_portList->clear();
    for (const PortChoice& port : present)
        m_portList->addItem(PortLabel(port), port.name);
    if (!selected.isEmpty() && !portNames(present).contains(selected)) {
        if (ParseLineAddress(selected).isNetwork()) {
            m_portList->addItem(selected, selected);
            // Tells presentPorts() to leave this item out; otherwise the next refresh would see a
            // port that the lister does not give and rebuild the list every time.
            m_portList->setItemData(m_portList->count() - 1, true, kAddressRole);
        } else {
            m_portList->addItem(tr("%1 (го нема)").arg(selected), selected);
            const int absent = m_portList->count() - 1;
            m_portList->setItemData(absent, true, kAbsentRole);
            m_portList->setItemData(absent, tr("Овој порт сега го нема. Приклучете го уредот или изберете друг порт."),
                                    Qt::ToolTipRole);
        }
    }
    // The index is set even when there is no selection, because a box that was empty selects its
    // first added item by itself.
    m_portList->setCurrentIndex(selected.isEmpty() ? -1 : m_portList->findData(selected, kPortNameRole));
    // No selection has to mean an empty field, since selectedPort() takes any text left there for
    // a typed name.
    if (m_portList->currentIndex() < 0)
        m_portList->setEditText(QString());
    updateFindDeviceButton();
}

void PortDialog::refreshPortList()
{
    // Read before the list is rebuilt, because fillPortList() clears the field.
    const QString selected = selectedPort();
    const QList<PortChoice> present = m_listPorts();
    const bool selectionMarkedAbsent = m_portList->currentData(kAbsentRole).toBool();
    const bool network = ParseLineAddress(selected).isNetwork();
    const bool selectionAbsent = !selected.isEmpty() && !portNames(present).contains(selected) && !network;
    // The marked item is not among presentPorts(), so both tests are needed. When a selected
    // ttyUSB0 is unplugged the names differ and the list is refilled with the mark; at the next
    // signal the names agree and mark and absence are both true, so it stops here.
    if (portNames(present) == presentPorts() && selectionMarkedAbsent == selectionAbsent)
        return;  // nothing came or went: an open list stays as it is
    // Typed means that no item carries this name, not even one marked as absent.
    const bool typed = !selected.isEmpty() && m_portList->findData(selected, kPortNameRole) < 0;
    // A typed plain name is held back, for fillPortList() would add it as an absent port, and it
    // may be half written, such as "ttyU". A typed network address does go in and becomes an item.
    fillPortList(present, typed && !network ? QString() : selected);
    if (typed && m_portList->currentIndex() < 0)
        m_portList->setEditText(selected);  // what is being typed stays
}

QString PortDialog::selectedPort() const
{
    const QString text = m_portList->currentText().trimmed();
    const int index = m_portList->currentIndex();
    // Typing can leave the current index on the item picked before, so the item counts only while
    // the field still shows its label. The name then comes from the item's data: an absent port's
    // label has a note after the name, which must not reach the line.
    if (index >= 0 && m_portList->currentText() == m_portList->itemText(index))
        return m_portList->itemData(index, kPortNameRole).toString();
    return text;
}

QStringList PortDialog::presentPorts() const
{
    QStringList ports;
    for (int i = 0; i < m_portList->count(); ++i) {
        // Skips the items fillPortList() added for the selection; what remains is what the lister
        // gave when the list was last filled.
        if (!m_portList->itemData(i, kAbsentRole).toBool() && !m_portList->itemData(i, kAddressRole).toBool())
            ports << m_portList->itemData(i, kPortNameRole).toString();
    }
    return ports;
}

// Parsed anew from the widgets at each call; m_current serves only to select the first speed and
// is not updated.
LineAddress PortDialog::settings() const
{
    return ParseLineAddress(selectedPort(), m_baudRateList->currentData().toInt());
}

void PortDialog::updateFindDeviceButton()
{
    // There must be something to ask: a present port or a network address. A typed plain name
    // alone does not enable the button.
    m_findDeviceButton->setEnabled(!presentPorts().isEmpty() || settings().isNetwork());
}

// Both "Добро" and "Барај уред" pass through here first, so a refused address neither closes the
// dialog nor starts a probe.
bool PortDialog::refusedAddress(const QString& title)
{
    const LineAddress address = settings();
    if (!address.refused())
        return false;
    OpenMessageBox(QMessageBox::Warning, title, AddressProblemText(address.problem, address.name), this);
    return true;
}

// Defined here, where QProgressDialog is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
PortDialog::~PortDialog() = default;

void PortDialog::onOkClicked()
{
    if (!refusedAddress(windowTitle()))
        accept();
}

void PortDialog::onFindDeviceClicked()
{
    const QString title = tr("Барај уред");
    if (refusedAddress(title))
        return;
    const LineAddress typed = settings();
    // A network address is asked alone; otherwise the present ports are asked in list order,
    // starting from the selected speed. A port marked as absent, or a plain name typed in, is not
    // asked.
    const QList<LineAddress> ports = typed.isNetwork() ? QList<LineAddress>{typed} : LineAddresses(presentPorts(), typed.baudRate);
    if (ports.isEmpty())
        return;

    // The base link has an empty port name: it carries the speed, the installation's settings and
    // the listeners, while the ports to ask go to ProbePorts() separately.
    Link base = DeviceLink(ParseLineAddress(QString(), typed.baudRate), InstallationSettings());
    base.listeners = m_lineListeners;

    // An earlier find must not outlast a new probe. m_probeFoundPort can keep its value, since
    // probeFound() then returns an empty text either way.
    m_probeFound.clear();
    m_probeFoundLabel->hide();
    // The ports are asked on the runner's worker while the progress dialog follows it; what they
    // said is shown once the probe has ended.
    m_probeProgress = std::make_unique<QProgressDialog>(this);
    PrepareProgressDialog(*m_probeProgress, title);
    m_probeProgress->setMaximum(int(ports.size()));
    m_probeProgress->show();
    FollowRunner(*m_probeProgress, m_runner);
    // The first function does the work on the worker, the second takes its results. Both hold
    // their own copy of `ports`, because this method's locals do not last until the probe ends.
    m_runner.run<QList<ProbeResult>>(
        base,
        [ports](const OperationJob& job) {
            return ProbePorts(ports, job.link(), [&job](int k, int n, const QString& port, qint32 baudRate) {
                return job.progress(k, n, tr("Се прашува портот %1 на %2 бауди (%3 од %4)").arg(port).arg(baudRate).arg(k).arg(n));
            });
        },
        [this, ports, title](const QList<ProbeResult>& results) {
            // Read before reset(), which destroys the progress dialog; that in turn goes before
            // any warning is opened.
            const bool cancelled = m_probeProgress->wasCanceled();
            m_probeProgress.reset();
            showProbeResults(results, ports, cancelled, title);
        });
}

void PortDialog::showProbeResults(const QList<ProbeResult>& results, const QList<LineAddress>& ports, bool cancelled,
                                  const QString& title)
{
    // The port and the speed it answered at are both selected (a raw network line has no speed).
    if (const ProbeResult* found = FirstAnswering(results)) {
        const int index = m_portList->findData(found->port.name, kPortNameRole);
        // A typed address may have no item, and then the field holds it already. A port may also
        // have left the list while the probe ran.
        if (index >= 0)
            m_portList->setCurrentIndex(index);
        // Without this test a missing speed would give index -1 and leave the speed list with
        // nothing selected.
        if (found->baudRate > 0)
            m_baudRateList->setCurrentIndex(m_baudRateList->findData(found->baudRate));
        m_probeFound = ProbeFoundText(*found);
        // Kept beside the text so that probeFound() gives the find only while this port is the
        // chosen one.
        m_probeFoundPort = found->port.name;
        m_probeFoundLabel->setText(QStringLiteral("✓ ") + m_probeFound);
        m_probeFoundLabel->show();
        return;
    }
    // Cancelled before any port was asked to the end: there is nothing to tell. With some results,
    // say 2 of 5 ports, the warning below still lists them.
    if (cancelled && results.isEmpty())
        return;
    // True as soon as one of the ports has a speed to vary; false for a raw network address asked
    // alone.
    const bool everySpeed = std::any_of(ports.begin(), ports.end(), [](const LineAddress& port) { return port.hasSpeed(); });
    QString text = NoPortAnsweredText(int(results.size()), int(ports.size()), everySpeed) +
                   QStringLiteral("\n\n") + ProbeListText(results);
    // A counter that cannot be used stops every query the same way: say what to fix.
    if (!results.isEmpty() && results.first().failure.kind == DeviceFailure::Kind::SequenceFile)
        text += QStringLiteral("\n\n") + FailureMessage(results.first().failure);
    OpenMessageBox(QMessageBox::Warning, title, text, this);
}

void PortDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Not printed by default: the category starts at QtWarningMsg, so a logging rule has to turn
    // its debug messages on.
    qCDebug(lcUi) << "port dialog shown";
}
