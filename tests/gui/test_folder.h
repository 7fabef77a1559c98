#pragma once
// Each window test runs in a folder of its own: the working directory (setup.ini, seq.ini), the
// configuration folder (installation settings), the state folder (the port remembered) and the
// runtime folder (virtual ports).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "settings/installation_settings.h"

class TestFolder {
public:
    TestFolder()
    {
        if (!m_dir.isValid())
            qFatal("no temporary folder");
        QDir().mkpath(m_dir.filePath(QStringLiteral("config")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
        // On Windows no variable moves the installation settings: the test names its folder.
        InstallationSettings::useFolderOfTests(m_dir.filePath(QStringLiteral("config")));
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("state"))));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.filePath(QStringLiteral("runtime"))));
        QDir::setCurrent(m_dir.path());
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    static void writeFile(const QString& name, const QByteArray& content)
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(name));
    }
    static void writeSetup(const QByteArray& content) { writeFile(QStringLiteral("setup.ini"), content); }

    // A virtual port: a link in the runtime folder's fptool/ports.
    void addVirtualPort(const QString& name) const
    {
        const QString dir = m_dir.filePath(QStringLiteral("runtime/fptool/ports"));
        QDir().mkpath(dir);
        QFile::link(QStringLiteral("/dev/null"), dir + QLatin1Char('/') + name);
    }
    void removeVirtualPort(const QString& name) const
    {
        QFile::remove(m_dir.filePath(QStringLiteral("runtime/fptool/ports/") + name));
    }

private:
    QTemporaryDir m_dir;
};
