#pragma once
// The rights of what belongs to the machine rather than to a user, on Windows: the installation
// settings' folder %ProgramData%\fptool and its settings.ini. The installer and fptool-admin give
// both the same rights, whoever makes them: owned by the Administrators; SYSTEM and the
// Administrators may do anything; the machine's users (Users) may read; the DACL protected, so that
// nothing is inherited from %ProgramData%, where every user may create files. fptool takes the
// settings only when their folder and file still have exactly those rights. Windows only (there is no
// POSIX implementation): on Linux the installation settings are the user's own (ownership.h).
#include "files.h"

#include <QString>

struct MachineRightsCheck {
    enum class Verdict {
        Given,             // the rights above
        Missing,           // nothing of that name
        Unreadable,        // its security cannot be read: `error`
        NotAFolder,        // a file where a folder should be, or the other way round, or a device
        Link,              // a reparse point (a link, a junction): never followed
        NotTheMachines,    // its owner is neither the Administrators nor SYSTEM
        NotProtected,      // its DACL takes entries from the folder above it
        OthersMayChange,   // an entry lets a trustee other than SYSTEM and the Administrators change it
        StrangersMayRead,  // an entry lets trustees beyond the machine's users read it (Everyone, guests)
    };
    Verdict verdict = Verdict::Unreadable;
    int error = 0;  // Unreadable: the system's code
    bool ok() const { return verdict == Verdict::Given; }
};

// The folder at `path` (a link at `path` is not followed).
MachineRightsCheck CheckMachineFolder(const QString& path);
// The file that `file` has open: the very file its read() reads.
MachineRightsCheck CheckMachineFile(const RegularFile& file);

// Makes the folder `path` with the rights above (its parent must be there). 0 when it was made or
// a folder of that name is there already (which is left as it is: check it), else the system's code
// (EACCES: the program does not run as an administrator, who alone may make the Administrators
// the owner).
int MakeMachineFolder(const QString& path);

// WriteNewFile with the rights above but none for Users: a file of SYSTEM's and the Administrators'
// alone (the settings' lock, which no user may hold to keep administrators from changing them),
// made only where nothing has that name.
NewFile WriteNewAdministratorsFile(const QString& path, const QByteArray& content);

// ReplaceFileBeside with a new file that has the rights above from its first byte.
Replacement ReplaceWithMachineFile(const QString& path, const QByteArray& content);
