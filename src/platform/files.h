#pragma once
// Files and folders, as the operating system gives them. POSIX here; a Windows implementation must
// give each function the same effect, as its comment says.
#include <QByteArray>
#include <QString>

// Reads a regular file (links followed) of at most `limit` bytes, opened without blocking, so that a
// FIFO or a device in its place neither blocks nor feeds the program without end (on Windows: a file
// whose type is FILE_TYPE_DISK).
struct FileRead {
    enum class Outcome {
        Read,        // content holds the whole file
        Missing,     // no such file
        NotRegular,  // a folder, a FIFO, a device, ...
        TooLarge,    // more than the limit: content holds the first `limit` bytes
        Failed,      // error: the system's code
    };
    Outcome outcome = Outcome::Failed;
    QByteArray content;
    int error = 0;
    bool ok() const { return outcome == Outcome::Read; }
};
FileRead ReadRegularFile(const QString& path, qint64 limit);

// A new folder inside `parent`, named <prefix> and random characters, that only this user may enter
// (0700; on Windows an ACL granting the owner alone). Empty, with the system's reason in *error,
// when it cannot be made.
QString MakePrivateFolder(const QString& parent, const QString& prefix, QString* error);

// Moves a file to `to` on the same file system in one step. ReplaceIt: a file there is replaced
// whole (MoveFileEx with MOVEFILE_REPLACE_EXISTING on Windows); a link there is replaced, never
// followed. KeepIt: fails with EEXIST when `to` exists (MoveFileEx without that flag), and never
// replaces a name taken meanwhile. Returns 0 or the system error code.
enum class WhenTaken { KeepIt, ReplaceIt };
int MoveFileInto(const QString& from, const QString& to, WhenTaken whenTaken);

// Removes a file and then its folder, for leaving nothing behind; errors are ignored.
void RemoveFileAndFolder(const QString& file, const QString& folder);

// The system's text for an error code.
QString SystemErrorText(int code);
