/*
 * Turns the words typed after the program name into one CommandLine: a run with its arguments
 * filled in, a request for help or version, or a refusal with the text to show. The words go
 * through two QCommandLineParser passes, one up to the command and one after it, because the
 * options allowed depend on the command. Both passes draw on the same tables of commands and
 * options, and the checks that follow run in a fixed order, which decides what is told when
 * several things are wrong. The help page and the readers of date and clock texts stand apart from
 * that path.
 */
#include "arguments.h"

#include <QCoreApplication>

#include "device/network_address.h"
#include "text/network_text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// fptool-cli's messages and --help: the context of these texts in the catalogs.
struct Cli {
    // The macro's argument is the translation context. Qt looks a text up by context and source
    // text together, so renaming it would leave the messages of this file in their source
    // language.
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

}  // namespace


namespace {

// The answer to --help; the commands, options and exit codes as the manual page lists them.
QString helpText()
{
    // The whole page is one source text, so changing a single character here unhooks its
    // translation until the catalogs follow. %1 and %2 are filled in by CliHelpText and have to
    // survive in each translation. The text is looked up at the call, so a translator has to be
    // installed before that.
    return Cli::tr(
    "Употреба: fptool-cli [опции] НАРЕДБА [аргументи]\n"
    "\n"
    "Една операција на фискалниот уред по повик. Портот се задава со --port ИМЕ\n"
    "(име од листата на порти, име на виртуелен порт или патека до уредот) или со\n"
    "мрежна адреса: socket://ДОМАЌИН:ПОРТ (бајтите на линијата непроменети преку TCP,\n"
    "сервер за сериски уреди во raw режим или уред со мрежа) или rfc2217://ДОМАЌИН:ПОРТ\n"
    "(Telnet со контрола на сериската порта: серверот ја поставува својата линија на\n"
    "брзината и 8N1); ДОМАЌИН е име, IPv4-адреса или IPv6-адреса во загради\n"
    "([::1]:4001). --port е потребен за секоја наредба освен ports и report. Брзината е 9600\n"
    "бауди, освен ако --baud не каже друга.\n"
    "\n"
    "Наредби:\n"
    "  ports [--probe [ИМЕ...]]   ги наведува сериските и виртуелните порти; со --probe\n"
    "                             секој порт (или само наведените, или само адресата на\n"
    "                             --port) го прашува за статус, на избраната брзина, па\n"
    "                             на другите, и кажува кој одговори и на која брзина;\n"
    "                             мрежата не се пребарува\n"
    "  status                     статус на уредот: шесте бајти по бит, со натпис, и\n"
    "                             бројот на грешка на уредот со неговиот текст\n"
    "  x-report                   контролен X извештај\n"
    "  operators-report           извештај по оператори\n"
    "  z-report                   дневен Z извештај\n"
    "  transfer                   рачен трансфер (со кодот за трансфер на инсталацијата)\n"
    "  clock [now|ДД-ММ-ГГ ЧЧ:ММ:СС]\n"
    "                             го поставува часовникот на уредот (стандардно: сега)\n"
    "  rates                      ги чита четирите ДДВ стапки\n"
    "  rates A,B,C,D              ги запишува четирите ДДВ стапки и ја печати одлуката\n"
    "  fm-report ОД ДО [--full]   извештај од фискалната меморија за период\n"
    "                             (датуми ГГГГ-ММ-ДД; стандардно краток, --full целосен)\n"
    "  service-sum ИЗНОС          службени пари: внес (позитивен) или извод (негативен)\n"
    "  receipt ДАТОТЕКА [--storno] [--payment cash|invoice|card]\n"
    "                             печати сметка со редовите од CSV датотека (UTF-8):\n"
    "                             назив,група,цена,количина,кирилица\n"
    "                             група A-D (A=18%, B=5%, C=0%, D=не е предмет на ДДВ),\n"
    "                             кирилица yes/no (буква на групата на кирилица);\n"
    "                             барем еден ред, најмногу еден по група; прв ред\n"
    "                             „name,...“ е заглавие; децималниот знак е точка (55.50);\n"
    "                             секое поле се проверува пред да се испрати првата рамка;\n"
    "                             ако уредот одбие рамка, ништо по неа не се праќа\n"
    "  close-receipt [--payment cash|invoice|card]\n"
    "                             плаќање и затворање на отворена сметка\n"
    "  export ОД ДО [--daily] [--out ДАТОТЕКА.xlsx]\n"
    "                             извоз на податоците во табела (датуми ГГГГ-ММ-ДД,\n"
    "                             ОД не по ДО): едно барање и еден ред за целиот период,\n"
    "                             или со --daily по едно барање и ред за секој ден;\n"
    "                             стандардно fptool-ДДММГГГГ-ДДММГГГГ.xlsx во тековната\n"
    "                             папка, без да се пребрише постоечка датотека; --out\n"
    "                             постоечка датотека ја заменува со целата нова табела;\n"
    "                             без прочитани податоци нема табела (излезен код не е 0);\n"
    "                             Ctrl-C го запира извозот и ги зачувува прочитаните денови\n"
    "  report [--out ДАТОТЕКА]    извештај за уредот, за зачувување или праќање: програмата,\n"
    "                             папките и поставките (за тајните само дали се поставени),\n"
    "                             линијата и бројачот, уредот прашан само за статус и за\n"
    "                             ДДВ стапките (ништо не менува и не печати) и последните\n"
    "                             200 реда од дневникот; без --out на стандардниот излез,\n"
    "                             со --out во датотека само за вас; --port не е потребен\n"
    "\n"
    "Опции:\n"
    "  --port ИМЕ                 портот на уредот, или неговата мрежна адреса\n"
    "                             (socket://ДОМАЌИН:ПОРТ, rfc2217://ДОМАЌИН:ПОРТ)\n"
    "  --baud БРЗИНА              брзината на линијата во бауди, како што е поставена на\n"
    "                             уредот: 1200, 2400, 4800, 9600, 19200, 38400, 57600 или\n"
    "                             115200 (стандардно 9600); другите поставки на линијата\n"
    "                             ги одредува уредот (8 бита, без парност, 1 стоп-бит);\n"
    "                             со rfc2217:// се поставува на серверот, а со socket://\n"
    "                             брзината е поставката на самиот сервер и --baud не ја\n"
    "                             менува\n"
    "  --json                     еден JSON објект на стандардниот излез (клучеви на англиски):\n"
    "                             command, port, frames, status, result, error, exitCode\n"
    "  --trace                    дневникот на комуникацијата на стандардниот излез за\n"
    "                             грешки: секоја операција, секоја рамка кон уредот и од\n"
    "                             него со време, дешифрирана и во hex, и како заврши\n"
    "                             (тајните се скриени; ехото на линијата се означува)\n"
    "  --work-dir ПАПКА           папката на seq.ini; стандардно личната папка на fptool,\n"
    "                             %1, истата\n"
    "                             што ја користи fptool пуштен од менито, па двата делат\n"
    "                             еден бројач; seq.ini што недостасува се создава со 32.\n"
    "                             Личната папка се проверува: ако е врска или туѓа, не се\n"
    "                             користи (код 3); ако другите можат да пишуваат во неа,\n"
    "                             добива права 700\n"
    "  -h, --help                 оваа помош\n"
    "  --version                  верзијата на програмата\n"
    "\n"
    "Излезни кодови:\n"
    "  0  готово, уредот не пријавува грешка (предупредувањата, како малку хартија,\n"
    "     се наведуваат)\n"
    "  1  уредот ја одби наредбата или пријавува дефект (бит за одбивање или дефект,\n"
    "     или број на грешка во статусот), или ги одби стапките; export: уредот\n"
    "     немаше податоци за ниту еден побаран ден\n"
    "  2  уредот не одговори или неговиот одговор е оштетен, или портата исчезна\n"
    "     или мрежната врска се прекина за време на операцијата (ports --probe:\n"
    "     ниту еден порт не одговори)\n"
    "  3  портот не може да се отвори (зафатен, без дозвола, го нема) или мрежната\n"
    "     врска не се воспостави (серверот не е пронајден, ја одби врската, не\n"
    "     одговори за неколку секунди, не прифаќа RFC 2217), бројачот seq.ini не може\n"
    "     да се прочита или запише, или личната папка не смее да се користи: ништо\n"
    "     не стигна до уредот и не е потрошен ниту еден број\n"
    "  4  погрешни аргументи (и погрешна мрежна адреса) или одбиен внес (и период на\n"
    "     export со ОД по ДО): ништо не е испратено\n"
    "  128+N  export запрен со сигналот N (130 за Ctrl-C)\n"
    "\n"
    "Дневникот на секоја операција (истите редови како --trace, без тајните) се додава\n"
    "во %2, една датотека\n"
    "на ден, само ваша; деновите постари од 90 и вишокот над 50 MB се бришат.\n"
    "\n"
    "Пораките одат на стандардниот излез за грешки, резултатите, помошта и верзијата\n"
    "на стандардниот излез. Јазикот е како во fptool, од setup.ini во папката на --work-dir\n"
    "(стандардно личната папка): Language:English англиски, Language:Shqip албански,\n"
    "инаку македонски.\n");
}
// The first word a parser reads, which it skips.
const QString kProgram = QStringLiteral("fptool-cli");

// The count has to match the rows. More rows do not compile, but fewer leave a pair with a null
// word at the end, which commandNamed would match to an empty name. The order of the rows also
// sets the order of commandOptions().
const std::array<std::pair<const char*, CliCommand>, 14> kCommands{{
    {"ports", CliCommand::Ports},
    {"status", CliCommand::Status},
    {"x-report", CliCommand::XReport},
    {"operators-report", CliCommand::OperatorsReport},
    {"z-report", CliCommand::ZReport},
    {"transfer", CliCommand::Transfer},
    {"clock", CliCommand::Clock},
    {"rates", CliCommand::Rates},
    {"fm-report", CliCommand::FmReport},
    {"service-sum", CliCommand::ServiceSum},
    {"receipt", CliCommand::Receipt},
    {"close-receipt", CliCommand::CloseReceipt},
    {"export", CliCommand::Export},
    {"report", CliCommand::Report},
}};

// Exact and case-sensitive: "Status" or "stat" gives nullopt, and so does the empty name that
// ParseCommandLine passes when no command was typed.
std::optional<CliCommand> commandNamed(const QString& name)
{
    for (const auto& [word, command] : kCommands) {
        if (name == QLatin1String(word))
            return command;
    }
    return std::nullopt;
}

// The value name decides how the parser treats an option: with an empty one it is a switch, with
// any other it takes a value. syntaxProblem tells the two kinds apart in the same way. The
// descriptions stay empty because the help page is written by hand in helpText, so a new option
// needs its lines there too.
QCommandLineOption flag(const char* name) { return QCommandLineOption(QLatin1String(name), QString()); }
QCommandLineOption valued(const char* name, const char* valueName)
{
    return QCommandLineOption(QLatin1String(name), QString(), QString::fromUtf8(valueName));
}

// These options are built at program start, in the order written, after kProgram. ParseCommandLine
// relies on them and so must not be called from the initialiser of a global in another source
// file.
const QCommandLineOption kPort = valued("port", "ИМЕ");
const QCommandLineOption kBaud = valued("baud", "БРЗИНА");
const QCommandLineOption kJson = flag("json");
const QCommandLineOption kTrace = flag("trace");
const QCommandLineOption kWorkDir = valued("work-dir", "ПАПКА");
// The one option with two names. Messages show the last name of an option, which is why the long
// form stands last.
const QCommandLineOption kHelp(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QString());
const QCommandLineOption kVersion = flag("version");

const QCommandLineOption kProbe = flag("probe");
const QCommandLineOption kFull = flag("full");
const QCommandLineOption kStorno = flag("storno");
// The value name is a label and restricts nothing: the parser accepts any word here, and
// ParseCommandLine hands it on as typed.
const QCommandLineOption kPayment = valued("payment", "cash|invoice|card");
const QCommandLineOption kDaily = flag("daily");
const QCommandLineOption kOut = valued("out", "ДАТОТЕКА");

// The options of every command: where the device is, how the run reports, help and version.
QList<QCommandLineOption> globalOptions() { return {kPort, kBaud, kJson, kTrace, kWorkDir, kHelp, kVersion}; }

// The options of one command only.
QList<QCommandLineOption> ownOptions(CliCommand command)
{
    // A command missing here has no options of its own, and because of the default the compiler
    // does not point that out. An option added to a case reaches both parsing passes and the "does
    // not belong" checks by itself; it still has to be copied into CliArguments at the end of
    // ParseCommandLine.
    switch (command) {
    case CliCommand::Ports: return {kProbe};
    case CliCommand::FmReport: return {kFull};
    case CliCommand::Receipt: return {kStorno, kPayment};
    case CliCommand::CloseReceipt: return {kPayment};
    case CliCommand::Export: return {kDaily, kOut};
    case CliCommand::Report: return {kOut};
    default: return {};
    }
}

// QCommandLineOption has no comparison of its own, so the list of names serves as identity. Two
// options must therefore not share the same names.
bool sameOption(const QCommandLineOption& a, const QCommandLineOption& b) { return a.names() == b.names(); }

bool contains(const QList<QCommandLineOption>& options, const QCommandLineOption& option)
{
    return std::any_of(options.begin(), options.end(), [&](const QCommandLineOption& o) { return sameOption(o, option); });
}

// Every option that belongs to some command only, each once.
QList<QCommandLineOption> commandOptions()
{
    // Duplicates are dropped because --payment belongs to receipt and close-receipt and --out to
    // export and report, while a QCommandLineParser refuses to add a name it already has. The
    // result is probe, full, storno, payment, daily, out.
    QList<QCommandLineOption> options;
    for (const auto& [word, command] : kCommands) {
        for (const QCommandLineOption& option : ownOptions(command)) {
            if (!contains(options, option))
                options << option;
        }
    }
    return options;
}

bool isCommandOption(const QString& name)
{
    for (const QCommandLineOption& option : commandOptions()) {
        if (option.names().contains(name))
            return true;
    }
    return false;
}

// QCommandLineParser takes every word that begins with '-' for options ("-50.00" for -5, -0, ...).
// Here a word of '-' and a digit is a value: it passes the parser behind a mark that no argument
// holds (a lone surrogate never comes out of decoding a command line) and loses the mark after.
const QChar kValueMark(char16_t(0xD800));

// "-50.00" gets the mark, while "-h", "--json" and a lone "-" pass unchanged. Whatever later
// leaves the parser as a value, a command name or part of a message has to go through unmarked(),
// or the mark would show up in it.
QString markValue(const QString& word)
{
    const bool negativeNumber = word.size() > 1 && word[0] == u'-' && word[1].isDigit();
    return negativeNumber ? kValueMark + word : word;
}

// Takes off one mark at the front; a word without it comes back as it was, so calling this on any
// word does no harm.
QString unmarked(const QString& word) { return word.startsWith(kValueMark) ? word.mid(1) : word; }

QStringList unmarked(const QStringList& words)
{
    QStringList plain;
    for (const QString& word : words)
        plain << unmarked(word);
    return plain;
}

// How many times one of a parser's options was given.
int timesGiven(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    // optionNames() has one entry for each occurrence, under the name that was typed. The entries
    // are compared with all names of the option, so "-h --help" counts as 2. An option the parser
    // was not given counts as 0, which lets the callers ask either pass about any option.
    int times = 0;
    for (const QString& name : parser.optionNames())
        times += option.names().contains(name) ? 1 : 0;
    return times;
}

// The word that gave an option name, as typed: "--colour=red", or "-xy" for the letter x or y.
QString typedWord(const QStringList& words, const QString& name)
{
    // A word with two dashes has to match the name in full up to '='; a word with one dash is a
    // cluster of letters, so only a one-letter name is searched for in it. For "-qx" and the name
    // q the whole "-qx" is returned. The search ends at "--", since the words behind it are no
    // options.
    for (const QString& word : words) {
        if (word == QLatin1String("--"))
            break;
        if (word.startsWith(QLatin1String("--")) ? word.mid(2).section(u'=', 0, 0) == name
                                                  : word.startsWith(u'-') && name.size() == 1 &&
                                                        word.mid(1).section(u'=', 0, 0).contains(name))
            return word;
    }
    return QStringLiteral("--") + name;
}

// What is wrong with the words a parser read with these options, first found first: an unknown
// option, an option without its value, a value given to an option that takes none. Empty when
// nothing is, or when every unknown name is some command's own option: that one is told once the
// command is known ("does not belong to the command").
QString syntaxProblem(const QCommandLineParser& parser, bool read, const QStringList& words,
                      const QList<QCommandLineOption>& options)
{
    // parse() fails on each of the faults looked for below, so a successful read needs no search.
    if (read)
        return {};
    // The parser reports bare names, so the word is looked up again to quote what the user typed.
    // Names of other commands' options are passed over here and can occur in the second pass
    // alone, as the first one knows them all.
    for (const QString& name : parser.unknownOptionNames()) {
        if (!isCommandOption(name))
            return Cli::tr("Непозната опција „%1“.").arg(unmarked(typedWord(words, name)));
    }
    // The parser records the option's name before it looks for the value, so a missing value shows
    // as more names than values: "--port" as the last word gives 1 name and 0 values. An option in
    // the middle takes the next word whatever it is: "--port --json" makes "--json" the port.
    for (const QCommandLineOption& option : options) {
        const QString& name = option.names().constLast();
        if (!option.valueName().isEmpty() && timesGiven(parser, option) > parser.values(name).size())
            return Cli::tr("На опцијата --%1 ѝ недостасува вредност.").arg(name);
    }
    // What is left is a value joined to a switch, such as "--json=1". The parser keeps no list of
    // these, so the words themselves are searched, up to "--".
    for (const QString& word : words) {
        if (word == QLatin1String("--"))
            break;
        if (!word.startsWith(u'-') || !word.contains(u'='))
            continue;
        if (!word.startsWith(QLatin1String("--")))  // a single dash takes no value: "-h=1" is no option
            return Cli::tr("Непозната опција „%1“.").arg(unmarked(word));
        const QString name = word.mid(2).section(u'=', 0, 0);
        for (const QCommandLineOption& option : options) {
            if (option.valueName().isEmpty() && option.names().contains(name))
                return Cli::tr("Опцијата --%1 не прима вредност.").arg(option.names().constLast());
        }
    }
    // Reached after a failed read as well, when the unknown names belong to other commands. The
    // caller must look at unknownOptionNames() itself before it trusts the result.
    return {};
}

// Whether a "--" just before the command at `commandAt` ended the options: then no word after the
// command is an option either. A "--" that is an option's value ("--port --") ends nothing: the
// words before it leave that option waiting for its value.
bool optionsEndedBeforeCommand(const QList<QCommandLineOption>& options, const QStringList& words, qsizetype commandAt)
{
    // The index counts the words before the command. At 0 nothing stands before it, and the bounds
    // test has to come first because the word at commandAt - 1 is read next.
    if (commandAt <= 0 || commandAt > words.size() || words[commandAt - 1] != QLatin1String("--"))
        return false;
    // The words before the "--" are parsed alone to see whether the last of them still waits for a
    // value. For "--port -- status" that is "--port" with 1 name and 0 values, so the "--" was the
    // port's value. For "--json -- status" nothing waits, and the "--" ended the options.
    QCommandLineParser before;
    before.addOptions(options);
    before.parse(QStringList{kProgram} + words.mid(0, commandAt - 1));
    return std::none_of(options.begin(), options.end(), [&](const QCommandLineOption& option) {
        return !option.valueName().isEmpty() && timesGiven(before, option) > before.values(option).size();
    });
}

// The line speed given with --baud: one of the device family's speeds, written as a plain number.
std::optional<qint32> deviceBaudRate(const QString& text)
{
    // toInt also accepts forms such as "09600" or "+9600", so the number is written back and
    // compared with the text: 9600 gives "9600", which differs from "09600". Text that is no
    // number, or too large for an int, fails before that.
    bool number = false;
    const int rate = text.toInt(&number);
    if (!number || text != QString::number(rate) || !IsDeviceBaudRate(rate))
        return std::nullopt;
    return rate;
}

QString deviceBaudRatesText()
{
    // Joined from the device's own table, so the refusal text follows a change of the speeds.
    QStringList rates;
    for (const qint32 rate : kDeviceBaudRates)
        rates << QString::number(rate);
    return rates.join(QStringLiteral(", "));
}

// Builds a fresh CommandLine, so a refusal late in ParseCommandLine carries none of the arguments
// filled in until then. The command's name stays empty for syntax problems and for a missing
// command.
CommandLine refused(const QString& problem, const QString& commandName = QString())
{
    CommandLine line;
    line.outcome = CommandLine::Outcome::Refused;
    line.problem = problem;
    line.commandName = commandName;
    return line;
}

}  // namespace

// The words must come without the program name, since kProgram is put in front for each pass and a
// second one would be taken for the command. How many words a command was given, and whether its
// dates, amounts or payment make sense, is not checked here: they are handed on as text.
CommandLine ParseCommandLine(const QStringList& typed)
{
    QStringList words;
    for (const QString& word : typed)
        words << markValue(word);

    // First stage: the options before the command. A command's own option is read there too
    // ("--full fm-report ...") and must belong to the command that follows.
    const QList<QCommandLineOption> firstOptions = globalOptions() + commandOptions();
    // In this mode the parser stops at the first bare word and leaves everything after it
    // untouched. "--baud 19200 status --json" gives the baud here and "status", "--json" as the
    // remaining words; the second pass then reads "--json".
    QCommandLineParser first;
    first.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    first.addOptions(firstOptions);
    const bool firstRead = first.parse(QStringList{kProgram} + words);
    if (const QString problem = syntaxProblem(first, firstRead, words, firstOptions); !problem.isEmpty())
        return refused(problem);
    const QStringList fromCommand = first.positionalArguments();  // the command and every word after it

    // Second stage: the words after the command, with its own options and the global ones (an unknown
    // command: with every option, so that only the command is wrong).
    const QString commandName = fromCommand.isEmpty() ? QString() : unmarked(fromCommand.first());
    // Without any command the name is empty and this is nullopt. That is not refused yet, because
    // --help and --version are valid without a command and with an unknown one.
    const std::optional<CliCommand> command = commandNamed(commandName);
    const QList<QCommandLineOption> secondOptions = globalOptions() + (command ? ownOptions(*command) : commandOptions());
    QCommandLineParser second;
    second.addOptions(secondOptions);
    QStringList afterCommand = fromCommand.mid(1);
    // The first pass swallows a "--" in front of the command. It is put back so that the second
    // pass also treats the rest as plain words: in "-- receipt --x.csv" the file name would
    // otherwise be an unknown option. The difference of the two sizes is the command's place in
    // the words.
    if (!fromCommand.isEmpty() && optionsEndedBeforeCommand(firstOptions, words, words.size() - fromCommand.size()))
        afterCommand.prepend(QStringLiteral("--"));
    const bool secondRead = second.parse(QStringList{kProgram} + afterCommand);
    if (const QString problem = syntaxProblem(second, secondRead, afterCommand, secondOptions); !problem.isEmpty())
        return refused(problem);

    // Each option once, from both stages together; the value as given.
    auto given = [&](const QCommandLineOption& option) { return timesGiven(first, option) + timesGiven(second, option); };
    // An option given with an empty value, as in "--out=", comes back as an empty text and not as
    // nullopt, so the two cases stay distinct. The check for repeats below has to run before the
    // first use, since this would pick one value and drop the other.
    auto value = [&](const QCommandLineOption& option) -> std::optional<QString> {
        if (timesGiven(first, option))
            return unmarked(first.value(option));
        if (timesGiven(second, option))
            return unmarked(second.value(option));
        return std::nullopt;
    };
    // Counting over both passes catches "--port a status --port b" as 1 + 1. Help and version may
    // be repeated, as a second one changes nothing.
    for (const QCommandLineOption& option : firstOptions) {
        if (!sameOption(option, kHelp) && !sameOption(option, kVersion) && given(option) > 1)
            return refused(Cli::tr("Опцијата --%1 е дадена двапати.").arg(option.names().constLast()));
    }

    CommandLine line;
    // Help wins over version, and both win over a missing or unknown command, a misplaced option
    // and a bad --baud or --port. Syntax problems and repeated options were refused before this
    // point.
    if (given(kHelp)) {
        line.outcome = CommandLine::Outcome::Help;
        return line;
    }
    if (given(kVersion)) {
        line.outcome = CommandLine::Outcome::Version;
        return line;
    }
    if (fromCommand.isEmpty())
        return refused(Cli::tr("Недостасува наредба."));
    if (!command)
        return refused(Cli::tr("Непозната наредба „%1“.").arg(commandName), commandName);

    // A command's option given to another command: before it (first stage) or after it (second).
    const QList<QCommandLineOption> own = ownOptions(*command);
    // "--full status" is caught here, because the first pass accepts the options of all commands.
    for (const QCommandLineOption& option : commandOptions()) {
        if (timesGiven(first, option) && !contains(own, option))
            return refused(Cli::tr("Опцијата --%1 не важи за наредбата %2.").arg(option.names().constLast(), commandName),
                           commandName);
    }
    // "status --full" is caught here. The names left in this list are options of other commands,
    // since syntaxProblem has refused the rest.
    if (!second.unknownOptionNames().isEmpty())
        return refused(Cli::tr("Опцијата --%1 не важи за наредбата %2.").arg(second.unknownOptionNames().constFirst(), commandName),
                       commandName);

    CliArguments& args = line.arguments;
    args.commandName = commandName;
    args.command = *command;
    args.words = unmarked(second.positionalArguments());
    // The speed has to be settled before the addresses are read, as ParseLineAddress and
    // LineAddresses take it as an argument. Without --baud the default of CliArguments stays.
    if (const std::optional<QString> baud = value(kBaud)) {
        const std::optional<qint32> rate = deviceBaudRate(*baud);
        if (!rate)
            return refused(Cli::tr("Брзината „%1“ (--baud) не е брзина на уредот; тоа се %2 бауди.")
                               .arg(*baud, deviceBaudRatesText()),
                           commandName);
        args.baudRate = *rate;
    }
    if (const std::optional<QString> port = value(kPort))
        args.port = ParseLineAddress(*port, args.baudRate);
    args.json = given(kJson) > 0;
    args.trace = given(kTrace) > 0;
    args.workDir = value(kWorkDir);
    args.probe = given(kProbe) > 0;
    args.full = given(kFull) > 0;
    args.storno = given(kStorno) > 0;
    args.payment = value(kPayment);
    args.daily = given(kDaily) > 0;
    args.out = value(kOut);

    if (args.command == CliCommand::Ports) {
        // The probe asks the port given, or the ports named, never both.
        if (args.port && !args.probe)
            return refused(Cli::tr("Наредбата ports прима --port само со --probe."), commandName);
        if (args.port && !args.words.isEmpty())
            return refused(Cli::tr("Дајте ги портите по --probe или една со --port, не двете."), commandName);
    } else if ((!args.port || args.port->name.isEmpty()) && args.command != CliCommand::Report) {
        // An address with an empty name counts as no port at all. report is exempt because it can
        // run without a device, and ports has its own rules above.
        return refused(Cli::tr("Недостасува --port ИМЕ (на пример --port ttyUSB0 или --port socket://192.168.1.50:4001)."),
                       commandName);
    }
    // The words are read as addresses for every command, but ports alone keeps them. The --port
    // address joins this list after portsNamed has been copied, so portsNamed holds just the names
    // typed as words, while the loop below checks both kinds.
    QList<LineAddress> named = LineAddresses(args.words, args.baudRate);
    if (args.command == CliCommand::Ports)
        args.portsNamed = named;
    if (args.port)
        named << *args.port;
    for (const LineAddress& address : std::as_const(named)) {
        if (address.refused())
            return refused(AddressProblemText(address.problem, address.name), commandName);
    }
    line.outcome = CommandLine::Outcome::Run;
    return line;
}

QString CliHelpText()
{
    // Where the per-user folder and the journal are, as the system names them.
#ifdef Q_OS_WIN
    return helpText().arg(QStringLiteral("%LOCALAPPDATA%\\fptool"), QStringLiteral("%LOCALAPPDATA%\\fptool\\journal"));
#else
    // Both texts go into one arg() call, which replaces %1 and %2 together and does not search the
    // inserted text for further markers.
    return helpText().arg(QStringLiteral("$XDG_DATA_HOME/fptool (~/.local/share/fptool)"),
                          QStringLiteral("$XDG_STATE_HOME/fptool/journal (~/.local/state/fptool/journal)"));
#endif
}

// The result counts only when this returns true. On a wrong form *date is left as it was; on the
// right form with an impossible day, such as 2024-02-30, it is overwritten with an invalid date.
bool ReadIsoDate(const QString& text, QDate* date)
{
    // The form insists on four, two and two digits, so "2024-1-5" is refused before the calendar
    // is asked. Being static, the expression is built once.
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!form.match(text).hasMatch())
        return false;
    *date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return date->isValid();
}

// Day comes first and the two-digit year is placed in 2000 to 2099: "31-12-24 23:59:58" gives
// 2024-12-31. A text that fits the form but not the calendar or the clock, such as day 32 or hour
// 24, returns false after both outputs have been written, so they must not be used then.
bool ReadClockText(const QString& text, QDate* date, QTime* time)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{2})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2}):(\\d{2})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    *date = QDate(2000 + m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    *time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    return date->isValid() && time->isValid();
}
