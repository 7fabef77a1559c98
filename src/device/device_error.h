#pragma once
// What went wrong in a conversation with the device, as a value. The device library only reports it;
// the windows and the command line turn it into words for the user.
#include "frame.h"

#include <QString>

#include <stdexcept>

struct DeviceFailure {
    enum class Kind {
        None,
        SequenceFile,  // seq.ini missing, unreadable, not an integer, or not writable
        PortOpen,      // the port exists but could not be opened (in use, no access, ...)
        PortGone,      // no port of that name: unplugged, stopped, or never there
        PortSetup,     // the line controls could not be set
        PortWrite,     // a frame could not be written
        PortRead,      // the port failed while a reply was awaited
        NoAnswer,      // not a byte for the frame's answer time, or no reply within the overall limit
        Damaged,       // bytes that are no reply: wrong length, checksum or layout, or a reply cut off
        Refused,       // the device answered the frame and both resends with NAK
        NotExecuted,   // a reply with the frame's number but another command: taken for a repeat
    };
    Kind kind = Kind::None;
    QString message;     // the failing component's own text, as the "Error: " line shows it
    QString port;        // the port name as chosen
    QString path;        // the device path or the file concerned
    int systemCode = 0;  // errno, where there is one
    QString detail;      // more about it: the system's text
    ReplyProblem replyProblem;  // Damaged: what was wrong with the bytes (a byte of them only when it may be shown)
    int command = -1;    // the frame that failed: its command number ...
    int frame = -1;      // ... and its place in the operation (0 = first)
    int answerMs = 0;    // NoAnswer: the answer time that went by in silence
    qint32 baudRate = 0;  // the line speed of the failed exchange (0: set by no exchange)
    bool overallLimit = false;  // NoAnswer: the device kept busy past the overall limit
    bool onlyEcho = false;      // NoAnswer: nothing came but the line's echo of the frame
    bool notANumber = false;    // SequenceFile: the file was read, but its first line holds no number

    bool ok() const { return kind == Kind::None; }
};

// Thrown inside the device library only; every public operation returns the failure as a value.
class DeviceError : public std::runtime_error {
public:
    explicit DeviceError(DeviceFailure failure)
        : std::runtime_error(failure.message.toStdString()), m_failure(std::move(failure)) {}
    const DeviceFailure& failure() const { return m_failure; }
    DeviceFailure& failure() { return m_failure; }

private:
    DeviceFailure m_failure;
};
