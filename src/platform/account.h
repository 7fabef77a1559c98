#pragma once
// The user account the program runs as. POSIX here (the real user id and the password database); a
// Windows implementation must give the same from the process token (the user's SID as text) and
// the user's profile folder (SHGetKnownFolderPath with FOLDERID_Profile).
#include <QString>

// The user's number as text, for names of per-user folders ("fptool-1000"); on Windows the SID string.
QString UserIdText();

// The user's home folder: $HOME when it is an absolute path, else HomeFolderFromAccounts(); empty
// when neither names one (on Windows the profile folder).
QString HomeFolder();

// A per-user base folder of the XDG layout, as UserBaseFolder("XDG_STATE_HOME", ".local/state"):
// the variable's value when it is an absolute path, else `underHome` inside the home folder. Empty
// when it falls back to a home folder that cannot be found. On Windows the variable set to an
// absolute path still wins (no Windows program sets one); else the known folder %LOCALAPPDATA%.
QString UserBaseFolder(const char* variable, const char* underHome);

// The home folder that the password database names for the user, empty when it names none or a
// relative one. For when $HOME cannot be used.
QString HomeFolderFromAccounts();

// The folder above the installation settings' own (<it>/fptool/settings.ini): the user's
// configuration folder here (QStandardPaths' GenericConfigLocation, $XDG_CONFIG_HOME or ~/.config);
// on Windows the machine's %ProgramData% (FOLDERID_ProgramData), which the installer gives a folder
// that users may read and only administrators change, whatever the environment says.
QString SettingsBaseFolder();
