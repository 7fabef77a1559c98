#pragma once
// The line to the device, as one operation's exchange drives it: opened once, one frame written at
// a time, the bytes that come, and the line's failure. DeviceLineFor() makes the serial port's or a
// network line from the address; a test can drive the exchange with a line of its own.
#include <QByteArray>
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

// What a wait on the line saw.
struct LineWait {
    bool failed = false;  // the line failed: `gone`, `systemCode`; else bytes came or the time passed
    bool gone = false;    // the device is no longer there
    int systemCode = 0;
};

// The line is driven from one thread, the one that opened it (an operation's worker), by blocking
// calls alone: no signal and no event loop is needed, so the exchange is plain sequential code.
class DeviceLine {
public:
    virtual ~DeviceLine() = default;
    // Opens the line for this operation alone. Throws DeviceError (PortOpen, NoSuchPort, PortSetup;
    // a network line's own kinds, network_line.h) when it cannot be; nothing has been sent then.
    virtual void open() = 0;
    // Drops the bytes that came and were not taken, then writes the frame whole and waits until it
    // is on the line. Bytes that come meanwhile wait for take(); a failure of the line meanwhile is
    // told by the result.
    virtual LineWrite write(const QByteArray& frame) = 0;
    // The bytes that came since the last take(), in order.
    virtual QByteArray take() = 0;
    // What the line reaches by another name than the port's own: a serial port's device path (a
    // virtual port's link target); empty when the port name says it (a network address).
    virtual QString devicePath() const { return {}; }
    // Waits at most `ms` for bytes that take() will give, or for the line to fail; returns at once
    // when bytes are already waiting. A failure is told once.
    virtual LineWait waitForInput(int ms) = 0;
};

// The serial port `portName` at `baudRate` with the device's line settings, not open yet; open()
// opens it for exclusive use and raises DTR and RTS where it has them: on Windows Qt's serial port
// (CreateDevicePort, OpenDevicePort), elsewhere the device's descriptor (serial_line_posix.h).
// Closed when the line is destroyed.
std::unique_ptr<DeviceLine> SerialDeviceLine(const QString& portName, qint32 baudRate);

// The line to `address`, not open yet: a network line for a network address (NetworkDeviceLine), the
// serial port otherwise (SerialDeviceLine).
std::unique_ptr<DeviceLine> DeviceLineFor(const LineAddress& address);
