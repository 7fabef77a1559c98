#pragma once
// Limits of the process. POSIX here; a Windows implementation must keep the process out of crash
// dumps that hold its memory (WerAddExcludedApplication, or SetErrorMode without a dump handler).

// Switches core dumps off for the process (RLIMIT_CORE 0, and not dumpable), so that codes and
// passwords in memory never land in a core file. Called first thing by every program that holds one.
void DisableCoreDumps();
