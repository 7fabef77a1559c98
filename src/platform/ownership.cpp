/*
 * Answers who owns a path or an open descriptor and who else may use it, from POSIX status and
 * mode bits. Both status functions fill a stat structure and share statusFrom, so a path and a
 * descriptor are judged alike; on failure they return a status of type None carrying errno.
 */
#include "ownership.h"

#include "posix_detail.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileStatus statusFrom(const struct stat& st)
{
    FileStatus status;
    if (S_ISREG(st.st_mode))
        status.type = FileStatus::Type::Regular;
    else if (S_ISDIR(st.st_mode))
        status.type = FileStatus::Type::Folder;
    else if (S_ISLNK(st.st_mode))
        status.type = FileStatus::Type::Link;
    else
        status.type = FileStatus::Type::Other;
    status.mine = st.st_uid == ::geteuid();
    // Either bit is enough: 0775 has the group's write bit and gives true, 0755 has neither and
    // gives false.
    status.othersMayWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    status.othersMayRead = (st.st_mode & (S_IRGRP | S_IROTH)) != 0;
    status.size = qint64(st.st_size);
    // The mask drops the file type and keeps the permission, set-id and sticky bits: 0100644
    // becomes 0644.
    status.attributes = FileAttributes{quint32(st.st_mode & 07777), quint32(st.st_uid), quint32(st.st_gid)};
    return status;
}

}  // namespace

FileStatus StatusOfDescriptor(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        FileStatus failed;
        failed.error = errno;
        return failed;
    }
    return statusFrom(st);
}

FileStatus StatusOf(const QString& path, Links links)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // lstat describes a link itself, so only this branch can yield Type::Link.
    const int rc = links == Links::Follow ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st);
    if (rc != 0) {
        FileStatus failed;
        failed.error = errno;
        return failed;
    }
    return statusFrom(st);
}

QString OwningGroupName(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    const struct group* group = ::getgrgid(st.st_gid);
    // The name is copied at once, as getgrgid returns storage that a later lookup may overwrite; a
    // group id without an entry gives an empty name.
    return group ? QString::fromLocal8Bit(group->gr_name) : QString();
}

bool MayOpenDevice(const QString& path)
{
    // AT_EACCESS tests the effective ids, as open does, where the default would test the real
    // ones. A missing path also gives false.
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), R_OK | W_OK, AT_EACCESS) == 0;
}
