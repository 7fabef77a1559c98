#pragma once
// The line to the device, as one operation's exchange drives it: opened once, one frame written at
// a time, the bytes that come, and the line's failure. DeviceLineFor() makes the serial port's or a
// network line from the address; a test can drive the exchange with a line of its own.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

struct LineAddress;

// How a write went.
struct LineWrite {
    enum class Outcome {
        Written,     // the frame is on the line
        NotWritten,  // the write itself failed: `systemCode`
        LineFailed,  // the line failed while the frame was written: `gone`, `systemCode`
    };
    Outcome outcome = Outcome::Written;
    bool gone = false;   // LineFailed: the device is no longer there
    int systemCode = 0;
};

class DeviceLine : public QObject {
    Q_OBJECT
public:
    // Opens the line for this operation alone. Throws DeviceError (PortOpen, NoSuchPort, PortSetup;
    // a network line's own kinds, network_line.h) when it cannot be; nothing has been sent then.
    virtual void open() = 0;
    // Drops the bytes that came and were not taken, then writes the frame whole and waits until it
    // is on the line. Bytes that come meanwhile wait for take(); a failure of the line meanwhile is
    // told by the result, not by failed().
    virtual LineWrite write(const QByteArray& frame) = 0;
    // The bytes that came since the last take(), in order.
    virtual QByteArray take() = 0;
    // What the line reaches by another name than the port's own: a serial port's device path (a
    // virtual port's link target); empty when the port name says it (a network address).
    virtual QString devicePath() const { return {}; }

signals:
    // Bytes came (not while a write is under way): take() has them.
    void bytesArrived();
    // The line failed (not while a write is under way); `gone`: the device is no longer there.
    void failed(bool gone, int systemCode);
};

// The serial port `portName` at `baudRate` with the device's line settings, not open yet; open()
// opens it for exclusive use and raises DTR and RTS where it has them: on Windows Qt's serial port
// (CreateDevicePort, OpenDevicePort), elsewhere the device's descriptor (serial_line_posix.h).
// Closed when the line is destroyed.
std::unique_ptr<DeviceLine> SerialDeviceLine(const QString& portName, qint32 baudRate);

// The line to `address`, not open yet: a network line for a network address (NetworkDeviceLine), the
// serial port otherwise (SerialDeviceLine).
std::unique_ptr<DeviceLine> DeviceLineFor(const LineAddress& address);
