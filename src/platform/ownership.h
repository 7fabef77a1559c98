#pragma once
// Who owns a file or folder, and who else may change it. POSIX here (owner, group and mode bits); a
// Windows implementation must answer the same questions from the security descriptor: the owner SID
// against the process token's user, and whether any ACE grants write access to another trustee.
#include <QString>
#include <QtGlobal>

// Whether a symbolic link at the path itself is looked at, or what it leads to.
enum class Links { Follow, DoNotFollow };

// What a file that replaces another takes from it (its mode, owner and group; on Windows its
// security descriptor). Only the platform layer looks inside.
struct FileAttributes {
    quint32 mode = 0;
    quint32 owner = 0;
    quint32 group = 0;
};

// What is at a path, and whose it is.
struct FileStatus {
    enum class Type { None, Regular, Folder, Link, Other };
    int error = 0;           // 0 when something is there; else the system's code (ENOENT: nothing of that name)
    Type type = Type::None;  // Link only with Links::DoNotFollow
    bool mine = false;            // it belongs to the user this program runs as (its effective user)
    bool othersMayWrite = false;  // its group or all users may write it
    qint64 size = 0;              // in bytes, for a regular file
    FileAttributes attributes;

    bool found() const { return error == 0; }
    bool isFolder() const { return type == Type::Folder; }
};

// The status of `path` (stat, or lstat with DoNotFollow).
FileStatus StatusOf(const QString& path, Links links = Links::Follow);

// Whether a folder is the user's own, and if not, why. The one rule for every folder whose content
// fptool trusts (its settings, its state, the virtual ports): a folder that belongs to the user this
// program runs as and that nobody else may write.
enum class FolderTrust {
    Own,
    NotChecked,      // its status cannot be read: `error` holds the system's code (ENOENT: nothing there)
    NotAFolder,      // something else of that name; with Links::DoNotFollow also a link to a folder
    OtherOwner,      // another user's
    OthersMayWrite,  // its group or all users may write it
};
struct FolderCheck {
    FolderTrust trust = FolderTrust::NotChecked;
    int error = 0;
    bool own() const { return trust == FolderTrust::Own; }
};
FolderCheck CheckOwnFolder(const QString& path, Links links);

// The name of the group that owns `path` (links followed): the group a user must join to open a
// device. Empty when it cannot be told (on Windows, where devices have no owning group: empty).
QString OwningGroupName(const QString& path);
