#pragma once
// The port-setup dialog: picks the port name and line settings of the main window's port component.
#include <QDialog>
#include <QSerialPort>
#include <QString>
#include <QStringList>

class QComboBox;
class QPushButton;

// What the main window's own port component holds. Only the port name is used by the operations;
// they open their ports with fixed line settings.
struct PortSettings {
    QString portName;
    qint32 baudRate = 9600;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::FlowControl flowControl = QSerialPort::NoFlowControl;
};

// The port component's port name before any choice: "COM1" on Windows, the first serial port elsewhere.
QString DesignedPortName();

class PortDialog : public QDialog {
    Q_OBJECT
public:
    // `ports` defaults to the system's serial ports plus the virtual ports.
    explicit PortDialog(const PortSettings& current, QWidget* parent = nullptr,
                        const QStringList& ports = AvailablePortList());

    // The component's settings with the selections applied ("Добро"); the port name is empty
    // when no port is selected. Lists without a selection keep the current value.
    PortSettings settings() const;

    static QStringList AvailablePortList();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    // "Барај уред": sends the status query on every listed port in turn, with a progress dialog that
    // can cancel, and selects the first port that answered; says so when none did. The queries use
    // seq.ini of the working folder and the installation's minimum answer time.
    void onFindDeviceClicked();

private:
    PortSettings m_current;

    QComboBox* m_portList = nullptr;
    QComboBox* m_baudRateList = nullptr;
    QComboBox* m_dataBitsList = nullptr;
    QComboBox* m_stopBitsList = nullptr;
    QComboBox* m_parityList = nullptr;
    QComboBox* m_flowControlList = nullptr;
    QPushButton* m_findDeviceButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
