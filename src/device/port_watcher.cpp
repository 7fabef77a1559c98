#include "port_watcher.h"

#include "serial_link.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kQuietMs = 250;

// The folders whose entries are ports, and for the virtual ports the folders above, nearest first:
// the first of those that is there is the one where the next missing folder will appear.
QStringList foldersToWatch()
{
    QStringList folders{QStringLiteral("/dev")};
    QString folder = VirtualPortsDir();
    for (int depth = 0; depth < 3 && !folder.isEmpty(); ++depth) {
        folders << folder;
        if (QFileInfo(folder).isDir())
            break;
        folder = QFileInfo(folder).absolutePath();
    }
    return folders;
}

}  // namespace

PortListWatcher::PortListWatcher(QObject* parent) : QObject(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &PortListWatcher::portsMayHaveChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        watchFolders();  // a folder made or removed: watch what is there now
        m_quiet.start();
    });
    watchFolders();
}

void PortListWatcher::watchFolders()
{
    const QStringList wanted = foldersToWatch();
    const QStringList watched = m_watcher.directories();
    QStringList gone;
    for (const QString& folder : watched) {
        if (!wanted.contains(folder))
            gone << folder;
    }
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    for (const QString& folder : wanted) {
        if (!watched.contains(folder) && QFileInfo(folder).isDir())
            m_watcher.addPath(folder);
    }
}
