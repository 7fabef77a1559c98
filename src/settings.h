#pragma once
// Installation settings: the login password (kept only as an Argon2id hash), the default operator
// password and the manual-transfer code. One small file, readable by its owner only.
#include <QString>

// What one read of the settings file gives.
struct InstallationValues {
    QString problem;           // not empty: the file could not be used; nothing from it may be sent
    QByteArray loginHash;      // empty: no login password set
    QString operatorPassword;  // four digits; "9582" unless set
    QString transferCode;      // four digits; "8047" unless set
    int minimumAnswerMs = 500; // the least time a device gets to begin its answer
    bool operatorPasswordSet = false;
    bool transferCodeSet = false;
    bool minimumAnswerSet = false;
};

class InstallationSettings {
public:
    InstallationValues read() const;
    explicit InstallationSettings(const QString& filePath = defaultFilePath());

    // $XDG_CONFIG_HOME/fptool/settings.ini (~/.config/fptool/settings.ini).
    static QString defaultFilePath();
    QString filePath() const { return m_filePath; }

    QString defaultOperatorPassword() const;  // "9582" unless set
    QString transferCode() const;             // "8047" unless set
    bool hasLoginPassword() const;
    bool hasOperatorPassword() const { return !m_operatorPassword.isEmpty(); }
    bool hasTransferCode() const { return !m_transferCode.isEmpty(); }

    // Exact comparison against the stored hash; false when no password is set.
    bool checkLoginPassword(const QString& password) const;

    bool setLoginPassword(const QString& password, QString* error);
    // Both refuse anything but exactly four decimal digits.
    bool setDefaultOperatorPassword(const QString& password, QString* error);
    bool setTransferCode(const QString& code, QString* error);

    // A device code must be four decimal digits.
    static bool isDeviceCode(const QString& code);

private:
    void load() const;  // read again before each use: fptool-admin may change the file meanwhile
    bool save(QString* error) const;

    QString m_filePath;
    mutable QByteArray m_loginHash;
    mutable QString m_operatorPassword;
    mutable QString m_transferCode;
};
