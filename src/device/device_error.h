#pragma once
#include <QString>
#include <stdexcept>

// A failure inside an exchange: the port, the sequence file, a write or a read.
// `message` is the text of the "Error: " line; `hint` says what the user can do about it.
class DeviceError : public std::runtime_error {
public:
    explicit DeviceError(const QString& message, const QString& hint = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_hint(hint) {}
    const QString& message() const { return m_message; }
    const QString& hint() const { return m_hint; }

private:
    QString m_message;
    QString m_hint;
};
