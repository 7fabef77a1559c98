#pragma once
// fptool-cli's commands, one function each: they read the arguments, run one operation of the device
// on the link the installation describes, and tell the output what came back.
class CliOutput;
class WireTrace;
struct CliArguments;

// Runs the command of the arguments and returns the exit code (CliExit). The trace sees every frame
// of it; the output every reply, message and result.
int RunCommand(const CliArguments& arguments, CliOutput& output, const WireTrace& trace);
