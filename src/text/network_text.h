#pragma once
// What the user reads about a device on the network (socket://, rfc2217://): a malformed address, and
// the failures of a network line, naming the address and saying what to do. Used by failure_text
// for a failure whose port is a network address; the words are Macedonian sources of Qt's
// translation (context "NetworkText").
#include "device/device_error.h"
#include "device/network_address.h"

#include <QString>

// Why the address cannot be used and how to write it: "Адресата „socket://kasa“ нема порт: ...".
QString AddressProblemText(AddressProblem problem, const QString& address);

// The explanation of a failure on a network line (LineAddress::isNetwork), or empty when the failure's
// kind has no words of its own there (no answer, a damaged reply, ...: those of any line).
// `command` names the frame that failed ("„статус“ (наредба 74)"), `unclear` is the sentence that
// follows when the frame may have been carried out (empty otherwise).
QString NetworkFailureText(const DeviceFailure& failure, const QString& command, const QString& unclear);

// The same in a few words ("врската е одбиена"), or empty as above.
QString NetworkFailureShortText(const DeviceFailure& failure);

// The failing part's own English text for the "Error: " line ("Connection refused (Error: 111)"), or
// empty as above.
QString NetworkComponentText(const DeviceFailure& failure);

// For a device that did not answer on a socket:// line, in place of the serial line's speed hint: the
// speed is the server's own setting. Starts with a blank.
QString RawLineSpeedHint();
