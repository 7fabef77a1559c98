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
    // It belongs to the user this program runs as (its effective user). On Windows also when its
    // owner is SYSTEM, the Administrators or TrustedInstaller, who may change anything anyway (the
    // installation settings folder under %ProgramData% is the Administrators').
    bool mine = false;
    // Its group or all users may write it; on Windows: an ACE grants a right to change it to a
    // trustee other than the user and those owners above.
    bool othersMayWrite = false;
    // Its group or all users may read it; on Windows: an ACE grants read access to a trustee beyond
    // the machine's users (everybody, guests, anonymous or network logons): the installation
    // settings under %ProgramData% are the machine's, read by its users.
    bool othersMayRead = false;
    qint64 size = 0;              // in bytes, for a regular file
    FileAttributes attributes;

    bool found() const { return error == 0; }
    bool isFolder() const { return type == Type::Folder; }
};

// The status of `path` (stat, or lstat with DoNotFollow).
FileStatus StatusOf(const QString& path, Links links = Links::Follow);

// Whether a folder may hold files this program trusts: a folder that belongs to the user and that
// nobody else may write. The one rule for the settings folder, the per-user working folder and the
// virtual ports folder.
struct PrivateFolderCheck {
    enum class Verdict {
        Private,         // the user's, and nobody else may write it
        Missing,         // nothing of that name
        Unreadable,      // its status cannot be read: `error`
        NotAFolder,      // a file (or a device, ...) in its place
        Link,            // a symbolic link (DoNotFollow only)
        OthersOwnIt,     // another user's
        OthersMayWrite,  // the user's, but its group or all users may write it
    };
    Verdict verdict = Verdict::Unreadable;
    int error = 0;  // Unreadable: the system's code
    bool ok() const { return verdict == Verdict::Private; }
};
// With DoNotFollow a link at `path` itself is refused (Link); with Follow what it leads to is checked.
PrivateFolderCheck CheckPrivateFolder(const QString& path, Links links);

// The name of the group that owns `path` (links followed): the group a user must join to open a
// device. Empty when it cannot be told (on Windows, where devices have no owning group: empty).
QString OwningGroupName(const QString& path);

// Whether this user may open the device at `path` for reading and writing, by its rights (access
// with the effective ids): a port refused though its rights allow it is held by another program.
// On Windows, where a port has no rights of its own users, always true.
bool MayOpenDevice(const QString& path);
