#include "cli.h"

#include "arguments.h"
#include "commands.h"
#include "output.h"
#include "wire_trace.h"

#include "settings/setup_file.h"
#include "settings/user_folder.h"

namespace {

// The folder whose setup.ini gives the language: the one given with --work-dir (before a "--"), or
// the per-user folder that fptool-cli works in by default.
QString languageFolder(const QStringList& words)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word == QLatin1String("--"))
            break;
        if (word.startsWith(QLatin1String("--work-dir=")))
            return word.mid(11);
        if (word == QLatin1String("--work-dir") && i + 1 < words.size())
            return words[i + 1];
    }
    return UserWorkFolder();
}

}  // namespace

int RunCli(const QStringList& words)
{
    // Before anything is said: the messages and --help speak the language of the working folder.
    UseLanguageOfFolder(languageFolder(words));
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
    output.writeJson(line.arguments, code);
    return code;
}
