#pragma once
// fptool-cli: one device operation per call, for terminals, scripts and scheduled jobs.
#include <QStringList>

// Exit codes a script can act on.
namespace CliExit {
constexpr int kDone = 0;         // done, and the device reports no error
constexpr int kDeviceError = 1;  // the device reports an error (error number in its status), or refuses the rates
constexpr int kNoAnswer = 2;     // the device did not answer, or its reply was damaged
constexpr int kNoPort = 3;       // the port, seq.ini or the working folder could not be used: nothing reached the device
constexpr int kRefused = 4;      // bad arguments or input refused before anything was sent
}  // namespace CliExit

// Runs the command line (without the program name) and returns the exit code. Its messages and
// --help are in the language of setup.ini in the working folder (--work-dir, or the per-user folder),
// as fptool's; Macedonian without one. Needs a QCoreApplication.
int RunCli(const QStringList& arguments);
