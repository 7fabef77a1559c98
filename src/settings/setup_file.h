#pragma once
// setup.ini: the installation's two switches, read from the working directory.
#include <QString>

#include <stdexcept>

class QObject;

struct SetupSettings {
    QString login;     // value of the "L:" line: "DA" puts the login window in front
    QString language;  // value of the "Language:" line: "English" switches captions
};

// The file could not be opened or read.
class SetupFileError : public std::runtime_error {
public:
    explicit SetupFileError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// Only a regular file is read (after following links), and only its first 64 KiB: the settings are
// in the first lines. A line cut off by that limit is not read.

// Reads line by line until the first empty line (or the end of the file); among lines with the same
// prefix the last one wins. Throws SetupFileError.
SetupSettings ReadSetupFile(const QString& path = QStringLiteral("setup.ini"));

// The exit command's lookup: the value of the FIRST "L:" line of the whole file (empty lines do not
// stop it), empty without one. Throws SetupFileError.
QString ReadExitLoginValue(const QString& path = QStringLiteral("setup.ini"));

// The start-up reading serves the first showing of a window; every later showing reads the file again.
void HandSetupToFirstShowing(QObject* window, const SetupSettings& setup);
// What a window's show handler reads: the start-up reading when it was handed to this window and not
// yet used, otherwise ReadSetupFile(). Throws SetupFileError.
SetupSettings ReadSetupFileForShowing(QObject* window);
