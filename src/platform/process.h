#pragma once
// Limits of the process. POSIX here; on Windows no crash dialog (SetErrorMode), and the installer
// keeps the programs out of Windows Error Reporting's dumps, which would hold their memory.

// Switches core dumps off for the process (RLIMIT_CORE 0, and not dumpable), so that codes and
// passwords in memory never land in a core file. Called first thing by every program that holds one.
void DisableCoreDumps();

// A windowed program's standard output and error where it has them: on Windows, a program built
// for the windows subsystem that is started from a console gets none unless they were redirected,
// so it takes its parent's console (AttachConsole) for the streams that lead nowhere, and the lines
// it writes (--help, the "Error: " line) show there, in wide characters (WriteText in terminal.h),
// the console's code page left as it was. Called first by every program. Here
// the streams are already there and a terminal takes UTF-8: nothing to do.
void UseParentConsoleStreams();
