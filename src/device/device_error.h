#pragma once
// What went wrong in a conversation with the device, as a value: its kind and the facts that tell it
// apart (the system error code, the port or file, the step, the frame, the bytes). The device
// library words nothing; the text layer (text/failure_text.h) turns a failure into the user's
// words and into the "Error: " line.
#include "frame.h"
#include "line_address.h"

#include <QString>

#include <stdexcept>

struct DeviceFailure {
    enum class Kind {
        None,
        SequenceFile,  // seq.ini missing, unreadable, not an integer, or not writable: see counter
        PortOpen,      // the port exists but could not be opened (in use, no access, ...), or none was chosen
        NoSuchPort,    // no port of that name when it was to be opened: unplugged, stopped, or never there
        PortGone,      // the port went away while it was open: unplugged or switched off during the operation
        PortSetup,     // the line controls could not be set
        PortWrite,     // a frame could not be written
        PortRead,      // the port failed while a reply was awaited
        NoAnswer,      // not a byte for the frame's answer time, or no reply within the overall limit
        Damaged,       // bytes that are no reply: wrong length, checksum or layout, or a reply cut off
        Refused,       // the device answered the frame and both resends with NAK
        NotExecuted,   // a reply with the frame's number but another command: taken for a repeat
        // A device on the network (socket://, rfc2217://), when its line is opened:
        BadAddress,         // the address is malformed (address.problem); nothing was tried
        HostNotFound,       // the host name is not known
        ConnectionRefused,  // nothing listens on that port, or the host turns the connection away
        ConnectTimeout,     // no connection within the connect time
        ComPortRefused,     // rfc2217://: the server declines Com Port Control, or does not answer it in time
        // Later on a network line: PortGone is the connection lost (systemCode ECONNRESET), PortSetup
        // a speed or frame format the server did not set, PortRead and PortWrite as on a port.
    };
    // SequenceFile: what could not be done with the counter file.
    enum class FileStep {
        None,
        Open,        // opening it (systemCode ENOENT: there is no such file)
        Lock,        // taking its lock
        Read,        // reading its first line
        NotANumber,  // its first line holds no integer: counter.lineRead
        Create,      // creating the new content beside it: path names that new file
        Write,       // writing the new content, flushing it or renaming it over the file
        Link,        // a symbolic link that is not followed: another user's, or in a folder others may write
    };
    // SequenceFile: what could not be done with the counter file, and what it held.
    struct CounterFacts {
        FileStep step = FileStep::None;
        QString lineRead;  // NotANumber: the first line of the file as read (up to 4 KiB, bytes as Latin-1)
    };
    // NoAnswer: how the silence ended the frame.
    struct SilenceFacts {
        int answerMs = 0;           // the answer time that went by in silence
        bool overallLimit = false;  // the device kept busy past the overall limit
        bool onlyEcho = false;      // nothing came but the line's echo of the frame
    };

    Kind kind = Kind::None;

    // Where, for every kind.
    LineAddress address;  // the port or network address as chosen, at the line's speed
    QString path;         // the device path, or the file concerned (absolute); a network line: HOST:PORT
    int systemCode = 0;   // errno, where there is one (ETIMEDOUT, EBADMSG, EPROTO for the device's own)

    // The frame whose exchange failed (frame -1: the failure came before any frame was sent).
    int command = -1;  // its command number ...
    int frame = -1;    // ... its place in the operation (0 = first) ...
    FrameEffect effect = FrameEffect::Reads;  // ... and what it does to the device
    // The frame went out and no reply told whether the device carried it out (no answer, a damaged
    // one, the port lost while waiting): with a frame that changes the device, it may have.
    bool mayHaveRun = false;

    // The facts of one kind each; left as they are for every other kind.
    CounterFacts counter;       // SequenceFile
    SilenceFacts silence;       // NoAnswer
    ReplyProblem replyProblem;  // Damaged: what was wrong with the bytes (a byte of them only when it may be shown)

    bool ok() const { return kind == Kind::None; }
};

// Thrown inside the device library only; every public operation returns the failure as a value.
class DeviceError : public std::runtime_error {
public:
    explicit DeviceError(DeviceFailure failure)
        : std::runtime_error("device failure"), m_failure(std::move(failure)) {}
    const DeviceFailure& failure() const { return m_failure; }
    DeviceFailure& failure() { return m_failure; }

private:
    DeviceFailure m_failure;
};

// Throws DeviceError for the serial port `portName` at `path`: `kind` with the system error `code`.
[[noreturn]] inline void ThrowPortFailure(DeviceFailure::Kind kind, const QString& portName, const QString& path, int code)
{
    DeviceFailure failure;
    failure.kind = kind;
    failure.address.name = portName;
    failure.path = path;
    failure.systemCode = code;
    throw DeviceError(failure);
}
