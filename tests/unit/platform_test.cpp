// The operating-system layer: reading a regular file with a limit, what is at a path and whose it is,
// the lock that programs sharing a file take turns on, and replacing a file beside itself.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/ownership.h"
#include "small_disk.h"

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

// Checks the file functions against real files, links, folders and FIFOs in a temporary folder,
// comparing outcomes and errno values. The tests share that folder and mostly work at one name in
// it, so init() empties it before each test and each data row. Helpers put content, a mode or a
// kind of entry in place through Qt and POSIX calls, and the results are read back by the same
// independent means. Tests that depend on permission being refused skip themselves as root, and
// the full-disk test skips when no small disk can be mounted.
Q_DECLARE_METATYPE(FileRead::Outcome)
Q_DECLARE_METATYPE(FileStatus::Type)
Q_DECLARE_METATYPE(Links)

namespace {

// Uses lstat, so a link gives its own mode and not that of its target. The mask 07777 keeps the
// permission, set-id and sticky bits and drops the file type. A failure gives -1, which no masked
// mode can equal.
int modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The one name most tests work at. It is only a name: nothing stands there until write() or
    // make() puts it there.
    QString path() const { return m_dir.filePath(QStringLiteral("file")); }

    // Sets the mode with chmod after closing, because the mode at creation is cut by the umask:
    // 0666 would commonly end up as 0644. It also allows 0200, which the owner could not read. A
    // failed check in here returns from this helper only; the calling test is marked as failed but
    // runs on.
    void write(const QString& path, const QByteArray& content, int mode = 0600)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
        file.close();
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    }
    // A file that cannot be opened gives "<missing>" and not an empty array, so a comparison can
    // tell it from an empty file.
    QByteArray contentOf(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Puts something of the kind named at path(): a file of `content`, or a folder, FIFO, link ...
    void make(const QString& kind, const QByteArray& content)
    {
        // A kind that matches no branch, such as "none", creates nothing; the rows for a missing
        // file rely on that.
        const QByteArray name = QFile::encodeName(path());
        if (kind == QLatin1String("file"))
            write(path(), content);
        else if (kind == QLatin1String("link to a file")) {
            // The target lies in the same folder under its own name, so a test can check the link
            // and the file behind it separately, and init() clears both.
            write(m_dir.filePath(QStringLiteral("target")), content);
            QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("target")), path()));
        } else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path()));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == QLatin1String("link to /dev/zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path()));
        else if (kind == QLatin1String("dangling link"))
            QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nowhere")), path()));
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // QDir::System is needed to list FIFOs and dangling links, which would otherwise stay
        // behind and make the next mkfifo or link at that name fail.
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            const QString entry = m_dir.filePath(name);
            // remove() takes away a link itself, not what it points to, so the link to /dev/zero
            // is harmless here. It fails on a folder, which is then removed with its content.
            if (!QFile::remove(entry))
                QDir(entry).removeRecursively();
        }
    }

    // Whatever stands at the path, the read ends at once: a FIFO without a writer or an endless
    // device is no regular file, and a file over the limit gives its first `limit` bytes.
    void readRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<FileRead::Outcome>("outcome");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<bool>("folder");
        using O = FileRead::Outcome;
        // As long as the limit of 16 that readRegularFile() passes. The rows stand on both sides
        // of it: 16 bytes are Read whole, while 17 are TooLarge and give back the first 16.
        const QByteArray limit(16, 'x');
        QTest::newRow("missing") << "none" << QByteArray() << O::Missing << QByteArray() << false;
        QTest::newRow("dangling link") << "dangling link" << QByteArray() << O::Missing << QByteArray() << false;
        QTest::newRow("empty file") << "file" << QByteArray() << O::Read << QByteArray() << false;
        QTest::newRow("fills the limit exactly") << "file" << limit << O::Read << limit << false;
        QTest::newRow("one byte over the limit") << "file" << limit + "y" << O::TooLarge << limit << false;
        QTest::newRow("far over the limit") << "file" << limit + QByteArray(100000, 'y') << O::TooLarge << limit << false;
        QTest::newRow("through a link") << "link to a file" << QByteArray("L:DA\n") << O::Read << QByteArray("L:DA\n")
                                        << false;
        // A folder and a FIFO share the outcome NotRegular; the folder flag alone tells them
        // apart.
        QTest::newRow("folder") << "folder" << QByteArray() << O::NotRegular << QByteArray() << true;
        QTest::newRow("FIFO without a writer") << "fifo" << QByteArray() << O::NotRegular << QByteArray() << false;
        // The link is followed, so the device behind it decides the outcome. A read that judged
        // the link or the name could go on without end.
        QTest::newRow("endless device") << "link to /dev/zero" << QByteArray() << O::NotRegular << QByteArray() << false;
    }
    void readRegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(FileRead::Outcome, outcome);
        QFETCH(QByteArray, read);
        QFETCH(bool, folder);
        make(kind, content);
        const FileRead got = ReadRegularFile(path(), 16);
        QCOMPARE(got.outcome, outcome);
        QCOMPARE(got.content, read);
        QCOMPARE(got.folder, folder);
    }

    void unreadableFileGivesTheSystemsCode()
    {
        // Root passes the permission check, so the open would succeed and there would be no EACCES
        // to see.
        if (::geteuid() == 0)
            QSKIP("root reads any file");
        // Mode 0200 lets the owner write but not read, so the file is there and regular, and only
        // opening it for reading fails.
        write(path(), "secret", 0200);
        const FileRead got = ReadRegularFile(path(), 16);
        QCOMPARE(got.outcome, FileRead::Outcome::Failed);
        QCOMPARE(got.error, EACCES);
    }

    // What an opened file reports is the file it reads, also after another file took its name: an
    // owner and mode check cannot be raced by a swap.
    void statusIsOfTheFileOpened()
    {
        write(path(), "mine", 0600);
        // Must be opened before the rename below: the open file keeps the old content and mode
        // alive once its name belongs to another file.
        RegularFile opened(path());
        QVERIFY(opened.isOpen());
        write(m_dir.filePath(QStringLiteral("other")), "others may write this", 0666);
        QCOMPARE(::rename(QFile::encodeName(m_dir.filePath(QStringLiteral("other"))).constData(),
                          QFile::encodeName(path()).constData()),
                 0);
        // Asked by name, the answer is already that of the new file with mode 0666. The checks
        // after it ask the open file, which is still the one with 0600 and "mine".
        QVERIFY(StatusOf(path()).othersMayWrite);
        QVERIFY(opened.status().mine);
        QVERIFY(!opened.status().othersMayWrite);
        QCOMPARE(opened.read(64).content, QByteArray("mine"));
    }

    void statusOf_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<Links>("links");
        QTest::addColumn<FileStatus::Type>("type");
        QTest::addColumn<bool>("othersMayWrite");
        using T = FileStatus::Type;
        QTest::newRow("owner only") << "file" << 0600 << Links::Follow << T::Regular << false;
        // The write bits of group and others decide: 0620 has the group's bit 020 and 0602 the
        // others' bit 002, while 0644 has neither and counts as not writable by others.
        QTest::newRow("group may write") << "file" << 0620 << Links::Follow << T::Regular << true;
        QTest::newRow("all may write") << "file" << 0602 << Links::Follow << T::Regular << true;
        QTest::newRow("others may only read") << "file" << 0644 << Links::Follow << T::Regular << false;
        QTest::newRow("folder") << "folder" << 0700 << Links::Follow << T::Folder << false;
        QTest::newRow("link followed") << "link to a file" << 0600 << Links::Follow << T::Regular << false;
        QTest::newRow("link itself") << "link to a file" << 0600 << Links::DoNotFollow << T::Link << true;  // links are 0777
    }
    void statusOf()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(Links, links);
        QFETCH(FileStatus::Type, type);
        QFETCH(bool, othersMayWrite);
        make(kind, "x");
        // chmod follows links and would change the target. The link rows therefore leave the
        // target at the 0600 that write() gives by default.
        if (kind != QLatin1String("link to a file"))
            QCOMPARE(::chmod(QFile::encodeName(path()).constData(), mode_t(mode)), 0);
        const FileStatus status = StatusOf(path(), links);
        QVERIFY(status.found());
        QCOMPARE(status.type, type);
        QVERIFY(status.mine);
        QCOMPARE(status.othersMayWrite, othersMayWrite);

        // A name with nothing behind it is reported through the error, here ENOENT.
        QCOMPARE(StatusOf(m_dir.filePath(QStringLiteral("nothing"))).error, ENOENT);
    }

    void owningGroupName()
    {
        write(path(), "x");
        const struct group* mine = ::getgrgid(::getegid());
        // Null when the group has no entry in the group database, as can happen in a container;
        // the name is needed below.
        QVERIFY(mine);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path()).constData(), &st), 0);
        // A new file usually takes the group of the process, but in a folder with the set-group-id
        // bit it takes the folder's. The expected name would then be the wrong one to compare
        // with.
        if (st.st_gid != ::getegid())
            QSKIP("the temporary folder gives its files its own group");
        QCOMPARE(OwningGroupName(path()), QString::fromLocal8Bit(mine->gr_name));
        QCOMPARE(OwningGroupName(m_dir.filePath(QStringLiteral("nothing"))), QString());
    }

    // The lock is read through: what it reads is the file it locked, with the attributes a
    // replacement takes.
    void lockedFileReadsWhatItLocked()
    {
        // 4 bytes and 5000 more make 5004, over the 4096 read below. The result is TooLarge with
        // exactly 4096 bytes, beginning with the first line.
        write(path(), "40\r\n" + QByteArray(5000, '9'), 0640);
        LockedFile locked(path(), 1000);
        QVERIFY(locked.isLocked());
        const FileRead read = locked.read(4096);
        QCOMPARE(read.outcome, FileRead::Outcome::TooLarge);
        QCOMPARE(read.content.left(4), QByteArray("40\r\n"));
        QCOMPARE(read.content.size(), 4096);
        QCOMPARE(int(locked.attributes().mode), 0640);
    }

    // A second program waits its turn, and gets the lock once the first lets go.
    void heldLockKeepsOthersOut()
    {
        write(path(), "40");
        {
            LockedFile first(path(), 1000);
            QVERIFY(first.isLocked());
            // Both locks are asked for in one process, so this works only if the lock belongs to
            // the opened file. A record lock owned by the process would let the second one
            // through.
            LockedFile second(path(), 20);
            QCOMPARE(second.failure(), LockedFile::Failure::Lock);
            // EWOULDBLOCK after the short wait means the file was opened but its lock was taken,
            // which Failure::Lock keeps apart from a file that could not be opened.
            QCOMPARE(second.error(), EWOULDBLOCK);
        }
        // The first lock ended with the block above, so the same short wait is now enough.
        LockedFile third(path(), 20);
        QVERIFY(third.isLocked());
    }

    void lockNeedsARegularFileOfThatName_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("error");
        QTest::newRow("missing") << "none" << ENOENT;
        // ELOOP is what an open that refuses links reports, although the target here is a regular
        // file that could be locked.
        QTest::newRow("a link is not followed") << "link to a file" << ELOOP;
        // A FIFO or folder exists but is the wrong kind of file, so the code is EINVAL and not
        // ENOENT.
        QTest::newRow("FIFO") << "fifo" << EINVAL;
        QTest::newRow("folder") << "folder" << EINVAL;
    }
    void lockNeedsARegularFileOfThatName()
    {
        QFETCH(QString, kind);
        QFETCH(int, error);
        make(kind, "40");
        LockedFile locked(path(), 20);
        // Each of these rows fails at opening, before any wait for a lock.
        QCOMPARE(locked.failure(), LockedFile::Failure::Open);
        QCOMPARE(locked.error(), error);
    }

    // The new content replaces the old whole, with the old file's mode; nothing is left beside it.
    void replaceKeepsTheMode()
    {
        write(path(), "40\r\n", 0640);
        // Taken before the replacement, since afterwards the path leads to the new file and the
        // old mode can no longer be asked for.
        const FileAttributes old = StatusOf(path()).attributes;
        const Replacement replaced = ReplaceFileBeside(path(), "41\r\n", &old);
        QVERIFY(replaced.ok());
        QCOMPARE(contentOf(path()), QByteArray("41\r\n"));
        QCOMPARE(modeOf(path()), 0640);
        QVERIFY(!QFileInfo::exists(replaced.temporary));
        // Hidden and System are listed as well, so a leftover temporary file would show up even
        // with a leading dot in its name.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList{"file"});
    }

    // A link at the path is itself replaced: a caller that writes through a link resolves it first.
    void replaceTakesTheLinksPlace()
    {
        make(QStringLiteral("link to a file"), "70");
        // The null pointer means there are no old attributes to carry over.
        QVERIFY(ReplaceFileBeside(path(), "71", nullptr).ok());
        QVERIFY(!QFileInfo(path()).isSymLink());
        QCOMPARE(contentOf(path()), QByteArray("71"));
        // The old content in the target shows that nothing was written through the link: only the
        // name at path() changed hands.
        QCOMPARE(contentOf(m_dir.filePath(QStringLiteral("target"))), QByteArray("70"));
    }

    void replaceInAReadOnlyFolderKeepsTheOld()
    {
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        write(path(), "50");
        // Making a file beside the old one needs write permission on the folder, whatever the mode
        // of the file itself. Without it the replacement stops at NotCreated, before the old file
        // is touched.
        QVERIFY(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const Replacement replaced = ReplaceFileBeside(path(), "51", nullptr);
        // Write permission comes back before any result is checked, because a failed check leaves
        // the test at once and init() could then not empty the folder for the next one.
        QVERIFY(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(replaced.outcome, Replacement::Outcome::NotCreated);
        QCOMPARE(replaced.error, EACCES);
        QCOMPARE(contentOf(path()), QByteArray("50"));
    }

    // A full disk: the write fails, and the old file is left whole with nothing beside it; a new file
    // is not left half written.
    void fullDiskKeepsTheOld_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("replaced, keeping the mode") << "beside" << QByteArray("41\r\n");
        // At 9000 bytes the content spans more than two pages of 4096, so the failure is also
        // tried with a write that one page cannot hold.
        QTest::newRow("replaced by an owner-only file, larger than a page") << "owner only" << QByteArray(9000, 'x');
        QTest::newRow("a new file") << "new" << QByteArray("32");
    }
    void fullDiskKeepsTheOld()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, content);
        SmallDisk disk(m_dir.filePath(QStringLiteral("disk")));
        // Without the mount there is no disk to fill, so the row is skipped with the reason the
        // helper gives.
        if (!disk.mounted())
            QSKIP(qPrintable(disk.whyNot()));
        const QString file = QDir(disk.path()).filePath(QStringLiteral("file"));
        // The old file has to be written before fill(), while there is still room for it. A "new"
        // row starts with no file at all.
        if (how != QLatin1String("new"))
            write(file, "40\r\n", 0640);
        QVERIFY(disk.fill());

        int error = 0;
        if (how == QLatin1String("new")) {
            const NewFile made = WriteNewFile(file, content);
            QCOMPARE(made.outcome, NewFile::Outcome::NotWritten);
            error = made.error;
            // The file could be created but its content not written, so it must be gone again: a
            // name with partial content would look like a finished file.
            QVERIFY(!QFileInfo::exists(file));
        } else {
            const FileAttributes old = StatusOf(file).attributes;
            const Replacement replaced = how == QLatin1String("beside") ? ReplaceFileBeside(file, content, &old)
                                                                         : ReplaceWithOwnerOnlyFile(file, content);
            QCOMPARE(replaced.outcome, Replacement::Outcome::NotWritten);
            error = replaced.error;
            QCOMPARE(contentOf(file), QByteArray("40\r\n"));
            // The mode is checked along with the content because ReplaceWithOwnerOnlyFile would
            // have changed it: a failed call leaves the old 0640 as it was.
            QCOMPARE(modeOf(file), 0640);
        }
        QCOMPARE(error, ENOSPC);
        // Nothing may remain beside the old file: one entry is expected after a replacement and
        // none after a new file.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::System), how == QLatin1String("new") ? QStringList{} : QStringList{"file"});

        // With room again the same call succeeds.
        disk.empty();
        if (how == QLatin1String("new"))
            QCOMPARE(WriteNewFile(file, content).outcome, NewFile::Outcome::Written);
        else
            QVERIFY(ReplaceWithOwnerOnlyFile(file, content).ok());
        QCOMPARE(contentOf(file), content);
    }

    // A file written whole by another component is flushed and moved into place; one that is no longer
    // there moves nothing.
    void moveFileInto()
    {
        const QString from = m_dir.filePath(QStringLiteral("work"));
        write(from, "book");
        write(path(), "old");
        // With KeepIt a taken name gives EEXIST and both files stay as they are, so the source is
        // still there for the next call.
        QCOMPARE(MoveFileInto(from, path(), WhenTaken::KeepIt), EEXIST);
        QCOMPARE(contentOf(path()), QByteArray("old"));
        QCOMPARE(MoveFileInto(from, path(), WhenTaken::ReplaceIt), 0);
        QCOMPARE(contentOf(path()), QByteArray("book"));
        // The move before this one took "work" away, so ENOENT speaks of the source. The
        // destination must keep "book" although ReplaceIt would allow replacing it.
        QCOMPARE(MoveFileInto(from, path(), WhenTaken::ReplaceIt), ENOENT);
        QCOMPARE(contentOf(path()), QByteArray("book"));
    }
};

// File tests need no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(PlatformTest)
#include "platform_test.moc"
