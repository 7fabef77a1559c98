#pragma once
// The per-user working folder: where fptool started from the menu (and fptool-cli by default) keeps
// setup.ini and seq.ini. No widgets: the command line uses it too.
#include <QByteArray>
#include <QString>

// $XDG_DATA_HOME/fptool; ~/.local/share/fptool when XDG_DATA_HOME is unset, empty or not an absolute
// path. The home folder is $HOME, or the user's entry in the password database when HOME is unset or
// not absolute. Empty only when no home folder can be found at all. Nothing is created here.
QString UserWorkFolder();

// Makes UserWorkFolder() when it is missing: its parents as needed (with the usual permissions), the
// folder itself readable, writable and enterable by its owner only (0700, whatever the umask). Then
// checks it as the settings folder is checked (CheckPrivateFolder), without following a link: a
// folder of the user's that its group or others may write is set to 0700, and *notice (when given)
// says so; any other folder is left as it is. False when the folder cannot be made or may not be
// used (a symbolic link, a file, another user's folder, one that cannot be closed to others): then
// *problem (when given) is a short Macedonian text that names the path and says what to do, and
// nothing may be written there.
bool MakeUserWorkFolder(QString* problem, QString* notice = nullptr);

// The setup.ini that a new working folder gets: no login window, Macedonian captions, each line a
// setting the user may change by hand.
QByteArray DefaultSetupFileContent();

// Writes DefaultSetupFileContent() as `folder`/setup.ini (0600) when that name is free. An existing
// setup.ini is never replaced or written to, whatever it is (a file, a folder, a link, even a
// dangling one: the name is taken with O_CREAT | O_EXCL, which follows no link). A file left half
// written is removed. True when setup.ini was written or something of that name was there already;
// false with *problem (Macedonian, naming the path) when it could not be written.
bool WriteDefaultSetupFile(const QString& folder, QString* problem);

// What fptool does with its start option: MakeUserWorkFolder(), WriteDefaultSetupFile() in it, then
// makes it the current working directory. False with *problem at the first step that fails; the
// working directory is then unchanged. *notice as MakeUserWorkFolder gives it.
bool EnterUserWorkFolder(QString* problem, QString* notice = nullptr);
