#pragma once
// The link to the device as this installation sets it up: the one place where a port and its line
// speed, the working folder's seq.ini and the installation's least answer time become a Link.
#include "device/exchange.h"
#include "device/line_address.h"

#include <QString>

class InstallationSettings;

// What a user chooses of the line is its address: the port and its speed (one of kDeviceBaudRates).
// The other line settings are the device's own (8 data bits, no parity, 1 stop bit, no flow control)
// and cannot be chosen.
//
// The link on `port`, with seq.ini of `workFolder` (the current folder when empty), the user's record
// of the numbers sent to each port ($XDG_STATE_HOME/fptool/sent-numbers, whatever the folder) and the least
// answer time of the installation settings, read now (their default when the settings cannot be
// used: the answer time is never sent to the device, so an unusable file need not stop an operation).
Link DeviceLink(const LineAddress& port, const InstallationSettings& settings, const QString& workFolder = {});
