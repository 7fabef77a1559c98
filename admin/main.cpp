// fptool-admin: sets fptool's login password, default operator password, manual-transfer code and the
// least time a device gets to begin its answer. Secrets are read from standard input only.
#include "platform/process.h"
#include "platform/terminal.h"
#include "settings/installation_settings.h"
#include "settings/setup_file.h"
#include "settings/user_folder.h"
#include "text/input_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

// fptool-admin's messages and --help: the context of these texts in the catalogs.
struct Admin {
    Q_DECLARE_TR_FUNCTIONS(Admin)
};

}  // namespace


namespace {

// UTF-8, or wide characters on a Windows console: never the system's code page, which lacks letters.
void print(FILE* stream, const QString& text) { WriteText(stream, text); }

// The usage: on standard output for --help (exit 0), on standard error after wrong arguments (exit 2).
int usage(FILE* stream, int exitCode)
{
    print(stream, Admin::tr("Употреба: fptool-admin НАРЕДБА\n"
        "  set-password            ја поставува лозинката за најава (се внесува двапати, без приказ)\n"
        "  set-operator-password   ја поставува стандардната лозинка на операторот (четири цифри)\n"
        "  set-transfer-code       го поставува кодот за рачен трансфер (четири цифри)\n"
        "  set-answer-time МС      го поставува најкусото време (во милисекунди, од %2 до %3) за кое уредот\n"
        "                          треба да почне да одговара\n"
        "  show                    покажува кои поставки се поставени (без лозинките и шифрите)\n"
        "  -h, --help              оваа помош\n"
        "  --version               верзијата на програмата\n"
        "Лозинките и шифрите се читаат само од стандардниот влез: внесете ги кога ќе бидат побарани\n"
        "(без приказ) или пренесете ги на стандардниот влез.\n"
        "Датотека: %1\n")
                      .arg(QDir::toNativeSeparators(InstallationSettings::defaultFilePath()))
                      .arg(InstallationSettings::kMinimumAnswerLowest)
                      .arg(InstallationSettings::kMinimumAnswerHighest));
    return exitCode;
}

// Overwrites the bytes through a volatile pointer, so the writes count as visible effects and
// can't be dropped as useless. It must run before clear(), which sets size() to 0 and would leave
// the loop nothing to go over.
void wipe(std::string& secret)
{
    volatile char* p = secret.data();
    for (size_t i = 0; i < secret.size(); ++i)
        p[i] = 0;
    secret.clear();
}

void wipe(QString& secret)
{
    // Works on characters that this string alone holds: the non-const begin() detaches shared data
    // first, so another QString sharing them would keep its own. The strings wiped here are locals
    // of the command functions or the caller's output of readSecret().
    if (!secret.isEmpty())
        std::fill(secret.begin(), secret.end(), QChar(u'\0'));
    secret.clear();
}

// One line from standard input; on a terminal the typed characters are not shown. A Windows
// console gives it as text (*typed); anything else as bytes (*line).
bool readLine(const QString& prompt, std::string* line, QString* typed, bool* wide)
{
    line->reserve(1024);  // no reallocation that would leave a copy behind for ordinary input
    *wide = false;
    if (!StandardInputIsTerminal())
        return static_cast<bool>(std::getline(std::cin, *line));
    print(stderr, prompt);
    bool ok = false;
    {
        const QuietTerminal quiet;
        *wide = ReadConsoleLine(typed);
        ok = *wide || static_cast<bool>(std::getline(std::cin, *line));
    }
    print(stderr, QStringLiteral("\n"));
    return ok;
}

// A secret typed or piped: refused when its bytes are no valid text in the terminal's encoding, since
// replacement characters would make every input of the same length equal.
bool readSecret(const QString& prompt, QString* secret, QString* error)
{
    std::string line;
    bool wide = false;
    if (!readLine(prompt, &line, secret, &wide)) {
        wipe(line);
        wipe(*secret);
        *error = Admin::tr("Ништо не е внесено; ништо не е променето.");
        return false;
    }
    if (wide)
        return true;  // whole letters from the console
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless);
    *secret = decoder.decode(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
    wipe(line);
    if (decoder.hasError()) {
        wipe(*secret);
        *error = Admin::tr("Внесот не е важечки текст во кодирањето на терминалот (UTF-8); ништо не е "
                                "променето. Внесете го повторно со знаци што терминалот ги праќа правилно.");
        return false;
    }
    return true;
}

// Turns a setter's result into output and exit code: the reason on standard error with 1, or the
// confirmation on standard output with 0. Code 2 stays reserved for wrong arguments.
int finish(bool ok, const QString& error, const QString& done)
{
    if (!ok) {
        print(stderr, error + QLatin1Char('\n'));
        return 1;
    }
    print(stdout, done + QLatin1Char('\n'));
    return 0;
}

int setPassword(InstallationSettings& settings)
{
    QString first, second, error;
    if (!readSecret(Admin::tr("Нова лозинка за најава: "), &first, &error)
        || !readSecret(Admin::tr("Повторете ја лозинката: "), &second, &error)) {
        wipe(first);
        print(stderr, error + QLatin1Char('\n'));
        return 1;
    }
    const bool same = first == second;
    wipe(second);
    if (!same) {
        wipe(first);
        print(stderr, Admin::tr("Двете лозинки не се исти; ништо не е променето.\n"));
        return 1;
    }
    const bool ok = settings.setLoginPassword(first, &error);
    wipe(first);
    return finish(ok, error, Admin::tr("Лозинката за најава е поставена."));
}

// words: the command and what follows it.
int setCode(InstallationSettings& settings, const QStringList& words, bool transfer)
{
    if (words.size() > 1) {
        // A code on the command line stays in the process list and the shell's history.
        print(stderr, Admin::tr("Шифрата не се дава на командната линија, каде што ја гледаат ps и историјата "
                                     "на командите. Повикајте „fptool-admin %1“ без шифра и внесете ја кога ќе биде "
                                     "побарана, или пренесете ја на стандардниот влез (на пр. од датотека: "
                                     "fptool-admin %1 < датотека).\n")
                          .arg(words.first()));
        return 2;
    }
    QString code, error;
    if (!readSecret(transfer ? Admin::tr("Код за рачен трансфер: ") : Admin::tr("Лозинка на операторот: "),
                    &code, &error)) {
        print(stderr, error + QLatin1Char('\n'));
        return 1;
    }
    bool ok = false;
    if (transfer)
        ok = settings.setTransferCode(code, &error);
    else
        ok = settings.setDefaultOperatorPassword(code, &error);
    wipe(code);
    return finish(ok, error,
                  transfer ? Admin::tr("Кодот за рачен трансфер е поставен.")
                           : Admin::tr("Стандардната лозинка на операторот е поставена."));
}

int setAnswerTime(InstallationSettings& settings, const QString& text)
{
    bool number = !text.isEmpty() && text.size() <= 9
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const int ms = number ? text.toInt(&number) : 0;
    QString error;
    if (!number) {
        error = Admin::tr("„%1“ не е број на милисекунди.").arg(PrintableText(text));
        return finish(false, error, QString());
    }
    const bool ok = settings.setMinimumAnswerMs(ms, &error);
    return finish(ok, error, Admin::tr("Најкусото време за одговор е поставено на %1 ms.").arg(ms));
}

int show(const InstallationSettings& settings)
{
    const InstallationValues values = settings.read();  // one reading for every line below
    print(stdout, Admin::tr("Датотека: %1\n").arg(QDir::toNativeSeparators(settings.filePath())));
    if (!values.problem.isEmpty()) {
        print(stderr, values.problem + QLatin1Char('\n'));
        return 1;
    }
    print(stdout, Admin::tr("Лозинка за најава: %1\n")
                      .arg(values.loginHash.isEmpty() ? Admin::tr("не е поставена") : Admin::tr("поставена")));
    print(stdout, Admin::tr("Лозинка на операторот: %1\n")
                      .arg(values.operatorPasswordSet ? Admin::tr("поставена") : Admin::tr("стандардна")));
    print(stdout, Admin::tr("Код за рачен трансфер: %1\n")
                      .arg(values.transferCodeSet ? Admin::tr("поставен") : Admin::tr("стандарден")));
    print(stdout, Admin::tr("Најкусо време за одговор: %1 ms%2\n")
                      .arg(values.minimumAnswerMs)
                      .arg(values.minimumAnswerSet ? QString() : Admin::tr(" (стандардно)")));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    DisableCoreDumps();  // before any secret is in memory
    UseParentConsoleStreams();
    QCoreApplication app(argc, argv);
    // fptool-admin speaks as fptool started from the menu does: the setup.ini of the per-user folder.
    UseLanguageOfFolder(UserWorkFolder());

    // Options only before the command: what follows it is its arguments as they are (a number of
    // milliseconds may be "-5", a code given there is refused with its own message).
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version(QStringLiteral("version"), QString());
    parser.addOptions({help, version});
    if (!parser.parse(app.arguments()))
        return usage(stderr, 2);
    const QStringList words = parser.positionalArguments();
    const bool alone = app.arguments().size() == 2;  // --help and --version take nothing with them
    if (parser.isSet(help) || parser.isSet(version)) {
        if (!alone)
            return usage(stderr, 2);
        if (parser.isSet(help))
            return usage(stdout, 0);
        print(stdout, QStringLiteral("fptool-admin %1\n").arg(QStringLiteral(FPTOOL_VERSION)));
        return 0;
    }
    if (words.isEmpty())
        return usage(stderr, 2);

    const QString command = words.first();
    InstallationSettings settings;
    if (const QString notice = settings.read().notice; !notice.isEmpty())
        print(stderr, notice + QLatin1Char('\n'));
    if (command == QLatin1String("set-password") && words.size() == 1)
        return setPassword(settings);
    if (command == QLatin1String("set-operator-password"))
        return setCode(settings, words, false);
    if (command == QLatin1String("set-transfer-code"))
        return setCode(settings, words, true);
    if (command == QLatin1String("set-answer-time") && words.size() == 2)
        return setAnswerTime(settings, words.at(1));
    if (command == QLatin1String("show") && words.size() == 1)
        return show(settings);
    return usage(stderr, 2);
}
