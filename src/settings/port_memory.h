#pragma once
// The port and line speed a user chose last, kept between runs: $XDG_STATE_HOME/fptool/port
// (~/.local/state/fptool/port when XDG_STATE_HOME is unset, empty or not an absolute path). The
// folder is the user's own: made 0700 when missing, and used only when it is a folder (not a link)
// that belongs to the user and that nobody else may write. The file is small text, one setting a line:
//
//   port=ttyUSB0
//   baud=19200
//
// Nothing here stops the program: a file that cannot be read or written leaves the choice
// unremembered, with a short Macedonian line that says why (empty when there is nothing to say).
#include "device_link.h"

#include <QString>

#include <optional>

// $XDG_STATE_HOME/fptool; empty only when no home folder can be found.
QString UserStateFolder();

// Why a folder of the user's state (or settings) cannot be trusted with a file, in Macedonian words
// for the middle of a sentence ("папката … му припаѓа на друг корисник"), or empty when it is the
// user's own folder that nobody else may write (CheckPrivateFolder, no link followed).
QString PrivateFolderProblem(const QString& folder);

struct RememberedPort {
    std::optional<LineAddress> port;  // none: nothing (usable) remembered
    QString problem;                   // why a file that is there could not be used; empty otherwise
};

// What was remembered. No file, or no folder, is nothing remembered and no problem. A line that is
// not understood is passed over; a speed that is not one of the device's is the usual 9600; a file
// without a port name remembers nothing.
RememberedPort ReadRememberedPort();

// Keeps `port` (a name that is not empty) for the next start: the folder made when missing, the file
// replaced in one step, so that a program killed at any moment leaves the old choice or the new one.
// Empty when kept; else why not. A port name with a line break or another control character is not
// kept (no port is named so).
QString RememberPort(const LineAddress& port);
