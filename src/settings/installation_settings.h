#pragma once
// Installation settings: the login password (kept only as an Argon2id hash), the default operator
// password, the manual-transfer code and the least time a device gets to begin its answer. One small
// file, readable and writable by its owner only, read afresh at every use.
#include "device/frame.h"

#include <QByteArray>
#include <QString>

#include <functional>

// What one read of the settings file gives.
struct InstallationValues {
    // Not empty when the file could not be used (unreadable, damaged, a hash with parameters out of
    // range, or writable by others): a Macedonian message that says what is wrong and how to fix it.
    // The values below are then the defaults, and nothing that depends on them may be sent.
    QString problem;
    // Not empty when the reading closed the user's own file to others (it was readable by them, and is
    // now 0600): a Macedonian notice to show. Only the first reading after that change has it.
    QString notice;
    QByteArray loginHash;          // empty: no login password set
    QString operatorPassword;      // four digits; "9582" unless set
    QString transferCode;          // four digits; "8047" unless set
    int minimumAnswerMs = Wait::kMinimumAnswerMs;  // the least time a device gets to begin its answer
    bool operatorPasswordSet = false;
    bool transferCodeSet = false;
    bool minimumAnswerSet = false;

    // The minimum answer time to use: the file's, or the default when the file cannot be used (the
    // answer time is never sent to the device, so an unusable file need not stop an operation).
    int usableMinimumAnswerMs() const;
};

class InstallationSettings {
public:
    static constexpr int kMinimumAnswerLowest = 100;
    static constexpr int kMinimumAnswerHighest = 60000;

    explicit InstallationSettings(const QString& filePath = defaultFilePath());
    // $XDG_CONFIG_HOME/fptool/settings.ini (~/.config/fptool/settings.ini), the user's own; on
    // Windows %ProgramData%\fptool\settings.ini whatever the environment says, the machine's: its
    // folder and file must have the installer's rights (platform/machine_rights.h), which
    // fptool-admin gives them when it makes them. Any other file (one a test names) is its user's
    // own, under the owner-only rule, on every system. The tests' own file once they set one.
    static QString defaultFilePath();
    // For the tests alone: from now on this process's installation settings are
    // <folder>/fptool/settings.ini, a file of the user's own. Only code linked into the process
    // calls it: no variable or option of an installed program moves the settings.
    static void useFolderOfTests(const QString& folder);
    QString filePath() const { return m_filePath; }

    // One read of the file per call; no copy is kept: fptool-admin may change the file at any time.
    // The user's own file that others may read is made 0600 on the way (`notice` says so); when that
    // cannot be done, the file is refused with how to fix it. fptool, fptool-cli and fptool-admin read
    // it once at their start and print the notice on stderr.
    InstallationValues read() const;

    // Exact comparison with the stored hash. False when no password is set or the file cannot be
    // used; then *problem (when given) says why in Macedonian. A wrong password leaves it empty.
    bool checkLoginPassword(const QString& password, QString* problem = nullptr) const;

    // Each rewrites the file with the one setting changed, reading it, changing it and replacing it
    // under one lock of the file, so that changes made at once by several programs all stay; a file
    // that cannot be used is left as it is, and *error says why (so does a lock that another program
    // holds for seconds). The folder is made owner-only (mode 700) before the file is written (the
    // machine's on Windows: made with the installer's rights when missing, the file and its lock
    // written with them); a folder that the reading would refuse (another user's, or one that others
    // can write) is not written into, and *error is the reading's message.
    bool setLoginPassword(const QString& password, QString* error);
    bool setDefaultOperatorPassword(const QString& password, QString* error);  // four digits
    bool setTransferCode(const QString& code, QString* error);                 // four digits
    bool setMinimumAnswerMs(int ms, QString* error);  // kMinimumAnswerLowest..kMinimumAnswerHighest

    // A device code must be four decimal digits.
    static bool isDeviceCode(const QString& code);

private:
    // Takes the file's lock (<file>.lock beside it), reads the file, hands its values to `apply` when
    // they may be changed by the setter of `key`, and replaces the file with them.
    bool change(const char* key, const std::function<void(InstallationValues&)>& apply, QString* error);

    QString m_filePath;
    bool m_machines = false;  // the file is the machine's, under the installer's rights (Windows)
};

