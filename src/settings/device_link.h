#pragma once
// The link to the device as this installation sets it up: the one place where a port name, the
// working folder's seq.ini and the installation's least answer time become a Link.
#include "device/exchange.h"

#include <QString>

class InstallationSettings;

// The link on `portName`, with seq.ini of `workFolder` (the current folder when empty) and the least
// answer time of the installation settings, read now (their default when the settings cannot be
// used: the answer time is never sent to the device, so an unusable file need not stop an operation).
Link DeviceLink(const QString& portName, const InstallationSettings& settings, const QString& workFolder = {});
