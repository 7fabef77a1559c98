#pragma once
// setup.ini: the installation's two switches, read from the working directory.
#include "text/program_language.h"

#include <QString>

#include <stdexcept>

class QObject;

// What the two settings say. Only the exact values count: the "L:" value "DA", and the "Language:"
// values "English" and "Shqip" (whole, case-sensitive; LanguageNamed); anything else, or no such
// line, is the other choice (no login, Macedonian).
struct SetupSettings {
    bool loginRequired = false;  // the login window stands in front of the main window
    ProgramLanguage language = ProgramLanguage::Macedonian;  // of the whole program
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

// The exit command's lookup: whether the FIRST "L:" line of the whole file (empty lines do not stop
// it) says "DA"; false without one. Throws SetupFileError.
bool ReadExitLoginRequired(const QString& path = QStringLiteral("setup.ini"));

// The start-up reading serves the first showing of a window; every later showing reads the file again.
void HandSetupToFirstShowing(QObject* window, const SetupSettings& setup);
// What a window's show handler reads: the start-up reading when it was handed to this window and not
// yet used, otherwise ReadSetupFile(). Throws SetupFileError.
SetupSettings ReadSetupFileForShowing(QObject* window);

// The language of `folder`/setup.ini put to use (UseProgramLanguage), for the programs without a
// window: fptool-cli and fptool-admin speak as fptool does in that folder. A missing or unreadable
// setup.ini leaves the program Macedonian, and says nothing: the program's own work needs no setup.ini.
void UseLanguageOfFolder(const QString& folder);
