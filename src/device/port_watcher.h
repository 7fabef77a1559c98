#pragma once
// Tells when serial ports may have come or gone, without asking the system for its ports again and
// again: it watches the system's device folder (/dev, where the node of a plugged-in adapter comes
// and goes) and the virtual ports folder, and the folders above that one up to one that is there, so
// that a folder made later is watched as soon as it is made. A burst of changes (a node and its links)
// gives one signal, after a short quiet time. On Windows: a WM_DEVICECHANGE listener for the system's
// ports, the same folder watch for the virtual ones.
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class PortListWatcher : public QObject {
    Q_OBJECT
public:
    explicit PortListWatcher(QObject* parent = nullptr);

signals:
    // AvailablePortNames() may give another list than before.
    void portsMayHaveChanged();

private:
    void watchFolders();

    QFileSystemWatcher m_watcher;
    QTimer m_quiet;
};
