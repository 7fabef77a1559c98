// Test fixture: Debian's ser2net, a serial-device server, in front of a serial device (fpsim's
// pseudo-terminal), listening on the loopback at a free port, with its configuration in a temporary
// folder of its own. Raw: the line's bytes as they are (socket://). Rfc2217: Telnet with Com Port
// Control (rfc2217://), which lets the client set the device's line.
//
//   Ser2netProcess server;
//   QVERIFY(server.start(sim.ptyPath(), Ser2netProcess::Mode::Rfc2217));
//   link.address = ParseLineAddress(server.address());   // "rfc2217://127.0.0.1:PORT"
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class Ser2netProcess {
public:
    enum class Mode { Raw, Rfc2217 };

    Ser2netProcess() = default;
    ~Ser2netProcess();
    Ser2netProcess(const Ser2netProcess&) = delete;
    Ser2netProcess& operator=(const Ser2netProcess&) = delete;

    // Whether Debian's ser2net is installed; a test without it skips what needs it.
    static bool installed() { return !program().isEmpty(); }

    // Serves `device` (opened at `baud` 8N1 for each client) and waits until ser2net listens (5 s).
    // Without `charDelay` ser2net forwards what the device sends at once instead of gathering it for
    // two characters' time (chardelay: false, as a server for fptool should be set). False, with a
    // warning, when ser2net is not installed (scripts/setup-deps installs it) or does not start.
    bool start(const QString& device, Mode mode, int baud = 9600, bool charDelay = true);
    void stop();

    // socket://127.0.0.1:PORT or rfc2217://127.0.0.1:PORT.
    QString address() const { return m_address; }
    // Waits (5 s at most) until ser2net holds its device no longer: it closes it some time after
    // its client went, and a device shared with another server must not be held by two at once
    // (the one that closes late reads what the device sends, and sets its line back as it found
    // it). Whether it let go.
    bool waitUntilDeviceReleased() const;
    QString output() const;  // what ser2net said, for a failing test's message

private:
    static QString program();  // its full path; empty when it is not installed

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    QString m_address;
    QString m_device;
};
