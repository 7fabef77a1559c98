// fptool-admin: sets fptool's login password, default operator password and manual-transfer code.
#include "settings.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

void print(FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

int usage()
{
    print(stderr, QStringLiteral(
        "Употреба: fptool-admin НАРЕДБА\n"
        "  set-password                   ја поставува лозинката за најава (се внесува двапати, без приказ)\n"
        "  set-operator-password [ШИФРА]  ја поставува стандардната лозинка на операторот (четири цифри)\n"
        "  set-transfer-code [ШИФРА]      го поставува кодот за рачен трансфер (четири цифри)\n"
        "  show                           покажува кои поставки се поставени (без нивните вредности)\n"
        "Без ШИФРА, шифрата се чита од стандардниот влез, без приказ.\n"
        "Датотека: %1\n").arg(InstallationSettings::defaultFilePath()));
    return 2;
}

// One line from standard input; on a terminal the typed characters are not shown.
bool readSecret(const QString& prompt, std::string* line)
{
    const bool terminal = ::isatty(STDIN_FILENO);
    termios saved {};
    if (terminal) {
        print(stderr, prompt);
        std::fflush(stderr);
        if (::tcgetattr(STDIN_FILENO, &saved) == 0) {
            termios quiet = saved;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        }
    }
    const bool ok = static_cast<bool>(std::getline(std::cin, *line));
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        print(stderr, QStringLiteral("\n"));
    }
    if (ok && !line->empty() && line->back() == '\r')
        line->pop_back();
    return ok;
}

void wipe(std::string& secret)
{
    volatile char* p = secret.data();
    for (size_t i = 0; i < secret.size(); ++i)
        p[i] = 0;
    secret.clear();
}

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
    std::string first, second;
    if (!readSecret(QStringLiteral("Нова лозинка за најава: "), &first)
        || !readSecret(QStringLiteral("Повторете ја лозинката: "), &second)) {
        wipe(first);
        print(stderr, QStringLiteral("Лозинката не е внесена двапати.\n"));
        return 1;
    }
    const bool same = first == second;
    const QString password = QString::fromLocal8Bit(first.data(), static_cast<qsizetype>(first.size()));
    wipe(first);
    wipe(second);
    if (!same) {
        print(stderr, QStringLiteral("Двете лозинки не се исти; ништо не е променето.\n"));
        return 1;
    }
    QString error;
    const bool ok = settings.setLoginPassword(password, &error);
    return finish(ok, error, QStringLiteral("Лозинката за најава е поставена."));
}

int setCode(InstallationSettings& settings, const QStringList& args, bool transfer)
{
    QString code;
    if (args.size() > 2) {
        code = args.at(2);
    } else {
        std::string line;
        if (!readSecret(transfer ? QStringLiteral("Код за рачен трансфер: ") : QStringLiteral("Лозинка на операторот: "),
                        &line)) {
            print(stderr, QStringLiteral("Не е внесена шифра.\n"));
            return 1;
        }
        code = QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
        wipe(line);
    }
    QString error;
    if (transfer) {
        const bool ok = settings.setTransferCode(code, &error);
        return finish(ok, error, QStringLiteral("Кодот за рачен трансфер е поставен."));
    }
    const bool ok = settings.setDefaultOperatorPassword(code, &error);
    return finish(ok, error, QStringLiteral("Стандардната лозинка на операторот е поставена."));
}

int show(const InstallationSettings& settings)
{
    const QString set = QStringLiteral("поставена");
    print(stdout, QStringLiteral("Датотека: %1\n").arg(settings.filePath()));
    print(stdout, QStringLiteral("Лозинка за најава: %1\n")
                      .arg(settings.hasLoginPassword() ? set : QStringLiteral("не е поставена")));
    print(stdout, QStringLiteral("Лозинка на операторот: %1\n")
                      .arg(settings.hasOperatorPassword() ? set : QStringLiteral("стандардна")));
    print(stdout, QStringLiteral("Код за рачен трансфер: %1\n")
                      .arg(settings.hasTransferCode() ? QStringLiteral("поставен") : QStringLiteral("стандарден")));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return usage();
    const QString command = args.at(1);
    InstallationSettings settings;
    if (command == QLatin1String("set-password") && args.size() == 2)
        return setPassword(settings);
    if (command == QLatin1String("set-operator-password") && args.size() <= 3)
        return setCode(settings, args, false);
    if (command == QLatin1String("set-transfer-code") && args.size() <= 3)
        return setCode(settings, args, true);
    if (command == QLatin1String("show") && args.size() == 2)
        return show(settings);
    return usage();
}
