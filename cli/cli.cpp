/*
 * Turns the program's words into one exit code. Refused words, help and version are answered at
 * once; only a runnable line gets an output and a trace and goes on to RunCommand().
 */
#include "cli.h"

#include "arguments.h"
#include "commands.h"
#include "output.h"
#include "wire_trace.h"

int RunCli(const QStringList& words)
{
    const CommandLine line = ParseCommandLine(words);
    switch (line.outcome) {
    case CommandLine::Outcome::Refused:
        // Asked for by the words as typed: the options may not have been read.
        WriteArgumentsRefused(line.problem, line.commandName, words.contains(QLatin1String("--json")));
        return CliExit::kRefused;
    case CommandLine::Outcome::Help:
        WriteHelpOrVersion(CliHelpText());
        return CliExit::kDone;
    case CommandLine::Outcome::Version:
        WriteHelpOrVersion(QStringLiteral("fptool-cli %1\n").arg(QStringLiteral(FPTOOL_VERSION)));
        return CliExit::kDone;
    case CommandLine::Outcome::Run:
        break;
    }
    CliOutput output(line.arguments.json);
    WireTrace trace(line.arguments.trace);
    const int code = RunCommand(line.arguments, output, trace);
    // Comes after the command because it needs the exit code as well as what the command stored.
    output.writeJson(line.arguments, code);
    return code;
}
