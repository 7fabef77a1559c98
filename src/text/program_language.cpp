#include "program_language.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include <vector>

namespace {

ProgramLanguage g_language = ProgramLanguage::Macedonian;

// The translators installed for the current language, owned by the application.
std::vector<QPointer<QTranslator>>& installed()
{
    static std::vector<QPointer<QTranslator>> translators;
    return translators;
}

// The catalogs of a language, as built into the program (":/translations/<name>.qm"). Macedonian is
// the language of the source: its catalogs hold only its plural forms and the toolkit's words.
QStringList catalogs(ProgramLanguage language)
{
    switch (language) {
    case ProgramLanguage::Macedonian: return {QStringLiteral("fptool_mk"), QStringLiteral("toolkit_mk")};
    case ProgramLanguage::English: return {QStringLiteral("fptool_en")};
    case ProgramLanguage::Albanian: return {QStringLiteral("fptool_sq")};
    }
    return {};
}

}  // namespace

ProgramLanguage LanguageNamed(const QString& value)
{
    if (value == QLatin1String("English"))
        return ProgramLanguage::English;
    if (value == QLatin1String("Shqip"))
        return ProgramLanguage::Albanian;
    return ProgramLanguage::Macedonian;
}

bool UseProgramLanguage(ProgramLanguage language)
{
    for (const QPointer<QTranslator>& translator : installed()) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed().clear();
    g_language = language;
    bool loaded = true;
    for (const QString& name : catalogs(language)) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(name, QStringLiteral(":/translations"))) {
            delete translator;
            loaded = false;
            continue;
        }
        QCoreApplication::installTranslator(translator);
        installed().push_back(translator);
    }
    // The windows are told by posted events: they speak the language when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return loaded;
}

ProgramLanguage CurrentProgramLanguage() { return g_language; }

QLocale ProgramLocale()
{
    QLocale::Language language = QLocale::Macedonian;
    switch (g_language) {
    case ProgramLanguage::Macedonian: language = QLocale::Macedonian; break;
    case ProgramLanguage::English: language = QLocale::English; break;
    case ProgramLanguage::Albanian: language = QLocale::Albanian; break;
    }
    const QLocale system = QLocale::system();
    return system.language() == language ? system : QLocale(language);
}

QString ProgramDateTimeText(const QDateTime& at)
{
    return ProgramLocale().toString(at.date(), QStringLiteral("d MMMM yyyy")) + u' ' + at.time().toString(QStringLiteral("HH:mm:ss"));
}

QString ProgramShortDate(const QDate& date) { return ProgramLocale().toString(date, QLocale::ShortFormat); }
