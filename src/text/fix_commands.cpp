#include "fix_commands.h"

#include "platform/account.h"

#include <QDir>

QString OwnerOnlyCommand(const QString& path, bool folder)
{
#ifdef Q_OS_WIN
    return QStringLiteral("icacls \"%1\" /inheritance:r /grant:r *%2:%3")
        .arg(QDir::toNativeSeparators(path), UserIdText(), folder ? QStringLiteral("(OI)(CI)F") : QStringLiteral("F"));
#else
    return QStringLiteral("chmod %1 %2").arg(folder ? QStringLiteral("700") : QStringLiteral("600"), path);
#endif
}

QString RemoveLinkCommand(const QString& path)
{
#ifdef Q_OS_WIN
    return QStringLiteral("rmdir \"%1\"").arg(QDir::toNativeSeparators(path));
#else
    return QStringLiteral("rm %1").arg(path);
#endif
}
