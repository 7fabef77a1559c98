#pragma once
// The port-setup dialog: picks the port and the line speed of the main window's port component. The
// port field is a list that also takes a typed name: a port that is not listed, or the address of a
// device on the network (socket://HOST:PORT, rfc2217://HOST:PORT). The other line settings are the
// device's own and are shown, fixed. Its words go through tr().
#include <QDialog>
#include <QString>
#include <QStringList>

#include "device/operation_runner.h"
#include "device/probe.h"
#include "settings/device_link.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QProgressDialog;
class QPushButton;

// The port component's port name before any choice: "COM1" on Windows, the first serial port elsewhere.
QString DesignedPortName();

class PortDialog : public QDialog {
    Q_OBJECT
public:
    // What the port list does with the dialog's port when that port is not present.
    enum class AbsentPort {
        Unselected,  // it is not listed, and the list has no selection (a port nobody chose)
        Listed,      // it is listed, marked as not present, and selected (a port the user chose)
    };
    // The ports present now, in the list's order; by default the system's serial ports and the
    // virtual ports. Each is shown by its label (PortLabel), and its name goes to the line.
    using PortLister = std::function<QList<PortChoice>()>;

    explicit PortDialog(const LineAddress& current, QWidget* parent = nullptr,
                        AbsentPort absentPort = AbsentPort::Unselected, PortLister listPorts = AvailablePorts);

    // The component's settings with the selections applied ("Добро"): the selected port (also one
    // marked as not present) or the name typed (its blanks at the ends left out), empty when there is
    // none; the selected speed. "Добро" on a malformed network address shows why in a warning and
    // keeps the dialog open.
    ~PortDialog() override;

    LineAddress settings() const;

    // What the last "Барај уред" found, in words ("Уредот одговори на портот ttyUSB0 на 9600 бауди."),
    // when the port it found is the one chosen; empty otherwise.
    QString probeFound() const { return settings().name == m_probeFoundPort ? m_probeFound : QString(); }

    // Who listens to the probe's queries ("Барај уред"); none by default.
    void setLineListeners(std::shared_ptr<LineListeners> listeners) { m_lineListeners = std::move(listeners); }
    // "Барај уред" is asking the ports; its result is shown when it ends.
    bool probing() const { return m_runner.busy(); }

    // Lists the ports present now, and the selected port marked as not present when it is gone;
    // the selection stays. Runs by itself while the dialog is open whenever ports come or go.
    void refreshPortList();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    // "Барај уред": sends the status query on every port present in turn (or on the network address
    // typed, alone: the network is not searched), at the selected speed and then at the device
    // family's others (ProbePorts), with a progress dialog that can cancel, and selects the first port
    // that answered and the speed it answered at; says so when none did. The queries use seq.ini of
    // the working folder and the installation's minimum answer time.
    void onFindDeviceClicked();
    // "Добро": accepts, unless the port field holds a malformed network address.
    void onOkClicked();

private:
    // The group "Сетирање" with its lists, and the row of buttons under it.
    QGroupBox* buildSettingsGroup();
    void buildPortList(QFormLayout* form);
    void buildBaudRateList(QFormLayout* form);
    void buildFixedLineSettings(QFormLayout* form);
    QHBoxLayout* buildButtons();

    // The name of the selected port, or the name typed; empty when there is none.
    QString selectedPort() const;
    // A network address in the port field that is malformed: warns and says true.
    bool refusedAddress(const QString& title);
    void updateFindDeviceButton();
    // What the probe found: the port (and speed) that answered selected, or a warning of what each said.
    void showProbeResults(const QList<ProbeResult>& results, const QList<LineAddress>& ports, bool cancelled,
                          const QString& title);
    // The ports of the list that are present, in order.
    QStringList presentPorts() const;
    // Fills the port list with `present`, and `selected` marked as not present unless it is among
    // them; selects `selected`.
    void fillPortList(const QList<PortChoice>& present, const QString& selected);

    LineAddress m_current;
    PortLister m_listPorts;
    std::shared_ptr<LineListeners> m_lineListeners;
    std::unique_ptr<QProgressDialog> m_probeProgress;  // while the probe runs
    OperationRunner m_runner;  // the probe's queries run on it

    QString m_probeFound;      // the last probe's find, in words
    QString m_probeFoundPort;  // the port it found
    QLabel* m_probeFoundLabel = nullptr;  // shows it under the settings
    QComboBox* m_portList = nullptr;
    QComboBox* m_baudRateList = nullptr;
    QPushButton* m_findDeviceButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
