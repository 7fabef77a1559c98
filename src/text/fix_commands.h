#pragma once
// The commands a message gives for putting a file or a folder of the user's own right, as the
// system's shell takes them; commands, not words, so never translated.
#include <QString>

// Makes `path` the user's alone: "chmod 700 PATH" for a folder, "chmod 600 PATH" for a file; on
// Windows icacls with what is inherited dropped and full control granted to the user's SID (for a
// folder also for what is made inside it), the path quoted and with backslashes.
QString OwnerOnlyCommand(const QString& path, bool folder);

// Removes a link that stands where a folder should be: "rm PATH"; on Windows "rmdir PATH" (a
// directory link or junction; the folder it leads to stays).
QString RemoveLinkCommand(const QString& path);
