/*
 * Turns a filled DeviceReport value into the text a technician saves, and supplies the messages
 * and the default file name that go with saving it. DeviceReportText appends to one Writer in a
 * fixed order: program, places, line, device, journal. The device section decodes the raw status
 * reply itself and ends early when the status or the rates were not read. Labels go through the
 * catalogs, while the bracketed ids are plain literals beside them, so an id stays the same when
 * the language changes.
 */
#include "device_report.h"

#include "device/status.h"
#include "device/status_bits.h"
#include "text/failure_text.h"
#include "text/input_text.h"
#include "text/status_text.h"
#include "text/system_errors.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The report's words: the context of these texts in the catalogs.
struct DeviceReportWords {
    // Gives the struct a static tr() whose catalog context is the name written here; under another
    // name the existing translations would no longer be found.
    Q_DECLARE_TR_FUNCTIONS(DeviceReportWords)
};

QString yesNo(bool yes) { return yes ? DeviceReportWords::tr("да") : DeviceReportWords::tr("не"); }


// Collects the report in one string and fixes its layout: a heading has an empty line before it,
// facts and lines are indented by two blanks, and raw text goes in untouched, so its caller brings
// the line feed.
class Writer {
public:
    void heading(const QString& title, const char* id) { m_text += QStringLiteral("\n%1 [%2]\n").arg(title, QLatin1String(id)); }
    void fact(const QString& label, const char* id, const QString& value)
    {
        // All three values go in with one arg call, which does not look for markers in what it
        // inserted: a path containing "%1" comes out as it is.
        m_text += QStringLiteral("  %1 [%2]: %3\n").arg(label, QLatin1String(id), value);
    }
    void line(const QString& text) { m_text += QStringLiteral("  ") + text + u'\n'; }
    void raw(const QString& text) { m_text += text; }
    QString text() const { return m_text; }

private:
    QString m_text;
};

// Also used for single files. An empty path becomes a visible remark, so the fact never stands
// without a value.
QString folder(const QString& path) { return path.isEmpty() ? DeviceReportWords::tr("(не се најде)") : QDir::toNativeSeparators(path); }

// The bits of one meaning that are set, each in words with its byte, its bit and its id.
void bitLines(Writer& out, const DecodedStatus& status, StatusBitMeaning meaning)
{
    // Both callers write the fact line first, so these lines read as its details. When no bit of
    // the meaning is set, nothing is added.
    for (const StatusBitRef& bit : status.setBits(meaning))
        out.line(DeviceReportWords::tr("%1 (бајт %2, бит %3) [%4]")
                     .arg(StatusBitCaption(bit.byte, bit.bit))
                     .arg(bit.byte)
                     .arg(bit.bit)
                     .arg(StatusBitId(bit.byte, bit.bit)));
}

// Has two early ends: without a status reply the section holds just the failure and what to check,
// and without rates it holds everything but their values.
void deviceSection(Writer& out, const DeviceReport& report)
{
    out.heading(DeviceReportWords::tr("Уредот сега"), "device");
    if (!report.statusReply) {
        out.fact(DeviceReportWords::tr("Не може да се достигне"), "unreachable", FailureText(report.statusFailure));
        out.line(DeviceReportWords::tr("Проверете: дали уредот е вклучен, кабелот до него, портот и брзината (со „Барај уред“ во "
                       "изборот на порт или fptool-cli ports --probe)."));
        return;
    }
    const DecodedStatus status = DecodeReplyStatus(*report.statusReply);
    out.fact(DeviceReportWords::tr("Статус"), "status", ExtractStatusText(*report.statusReply));
    // The value stays empty when bits are set, because bitLines names them on the lines below;
    // otherwise the fact itself says there are none. The warnings follow the same pattern.
    const bool refused = !status.setBits(StatusBitMeaning::Refusal).isEmpty();
    out.fact(DeviceReportWords::tr("Одбивања и грешки"), "refusals", refused ? QString() : DeviceReportWords::tr("нема"));
    bitLines(out, status, StatusBitMeaning::Refusal);
    const bool warns = status.warns();
    out.fact(DeviceReportWords::tr("Предупредувања"), "warnings", warns ? QString() : DeviceReportWords::tr("нема"));
    bitLines(out, status, StatusBitMeaning::Warning);
    out.fact(StatusErrorNumberCaption(), "errorNumber", StatusErrorText(status));
    const DeviceState state = DeviceStateOf(*report.statusReply);
    out.fact(DeviceReportWords::tr("Отворена фискална сметка"), "fiscalReceiptOpen", yesNo(state.fiscalReceiptOpen));
    out.fact(DeviceReportWords::tr("Отворена нефискална сметка"), "nonFiscalReceiptOpen", yesNo(state.nonFiscalReceiptOpen));
    out.fact(DeviceReportWords::tr("Фискализиран (пуштен во експлоатација)"), "fiscalized", yesNo(state.fiscalized));
    out.fact(DeviceReportWords::tr("Зададени даночни стапки"), "taxRatesSet", yesNo(state.taxRatesSet));
    // The short failure text is used here because the reason has to fit inside the value of a
    // single fact.
    if (!report.rates) {
        out.fact(DeviceReportWords::tr("ДДВ стапки"), "taxRates", DeviceReportWords::tr("не се прочитани: %1").arg(FailureShortText(report.ratesFailure)));
        return;
    }
    // Cyrillic letters in the order of the rates array: index 0 is group А, index 3 is group Г.
    static const char16_t groups[4] = {u'А', u'Б', u'В', u'Г'};
    QStringList rates;
    for (size_t i = 0; i < 4; ++i) {
        const std::optional<QString>& rate = (*report.rates)[i];
        // A group without a rate keeps its place as "-". If just the first group has one, 18.00,
        // the fact reads "А 18.00, Б -, В -, Г -".
        rates << QStringLiteral("%1 %2").arg(QChar(groups[i]), rate ? PrintableDeviceText(*rate) : QStringLiteral("-"));
    }
    out.fact(DeviceReportWords::tr("ДДВ стапки"), "taxRates", rates.join(QStringLiteral(", ")));
}

}  // namespace

DeviceState DeviceStateOf(const Reply& reply)
{
    const DecodedStatus status = DecodeReplyStatus(reply);
    // The order must follow the fields of DeviceState. All four are bool, so swapped values would
    // still compile and report the wrong state.
    return {status.bit(2, 3), status.bit(2, 5), status.bit(5, 3), status.bit(5, 4)};
}

// These names are deliberately outside the catalogs: each reads the same whatever language the
// program is in. The empty result is left for a value outside the enum.
QString ProgramLanguageName(ProgramLanguage language)
{
    switch (language) {
    case ProgramLanguage::Macedonian: return QStringLiteral("македонски");
    case ProgramLanguage::English: return QStringLiteral("English");
    case ProgramLanguage::Albanian: return QStringLiteral("shqip");
    }
    return {};
}

QString DeviceReportCounterMissingText() { return DeviceReportWords::tr("seq.ini го нема (главниот прозорец го прави)"); }

QString DeviceReportCounterUnreadableText() { return DeviceReportWords::tr("seq.ini не може да се прочита или не носи број"); }

QString DeviceReportSavedText(const QString& path)
{
    return DeviceReportWords::tr("Извештајот за уредот е зачуван во „%1“.").arg(QDir::toNativeSeparators(path));
}

QString DeviceReportNotSavedText(const QString& path, int error)
{
    // Path and reason are inserted in one call, so a "%2" in the path is not taken for the place
    // of the reason.
    return DeviceReportWords::tr("Извештајот не може да се зачува во „%1“: %2. Изберете друга папка или друго име.")
        .arg(QDir::toNativeSeparators(path), SystemErrorWords(error));
}

QString DeviceReportFileName(const QDateTime& madeAt)
{
    // The name goes down to the minute: reports made at 14:07:10 and 14:07:50 get the same one,
    // ending in -1407.txt.
    return QStringLiteral("fptool-report-%1.txt").arg(madeAt.toString(QStringLiteral("yyyyMMdd-HHmm")));
}

QString DeviceReportText(const DeviceReport& report)
{
    Writer out;
    // The id is part of the translatable text here, so a translation has to carry "[deviceReport]"
    // over unchanged.
    out.raw(DeviceReportWords::tr("Извештај за уредот [deviceReport]") + u'\n');
    out.fact(DeviceReportWords::tr("Направен"), "madeAt", report.madeAt.toString(Qt::ISODate));

    out.heading(DeviceReportWords::tr("Програмата"), "program");
    out.fact(DeviceReportWords::tr("Верзија"), "version", report.version);
    out.fact(DeviceReportWords::tr("Изградена"), "buildDate", report.buildDate);
    out.fact(DeviceReportWords::tr("Систем"), "system", report.system);
    out.fact(DeviceReportWords::tr("Qt"), "qtVersion", report.qtVersion);
    out.fact(DeviceReportWords::tr("Јазик"), "language", ProgramLanguageName(report.language));

    out.heading(DeviceReportWords::tr("Каде работи"), "places");
    out.fact(DeviceReportWords::tr("Работна папка"), "workFolder", folder(report.workFolder));
    out.fact(DeviceReportWords::tr("Папка на корисникот"), "userFolder", folder(report.userFolder));
    // setupProblem, like settingsProblem below, is written only when there is a problem; whoever
    // searches the text by id must expect both to be absent.
    if (!report.setupProblem.isEmpty())
        out.fact(QStringLiteral("setup.ini"), "setupProblem", report.setupProblem);
    out.fact(DeviceReportWords::tr("Најава (setup.ini L:)"), "login", report.loginRequired ? DeviceReportWords::tr("вклучена") : DeviceReportWords::tr("исклучена"));
    // The language in the settings file is a fact apart from the running one above, so a
    // difference between them shows.
    out.fact(DeviceReportWords::tr("Јазик (setup.ini Language:)"), "setupLanguage", ProgramLanguageName(report.setupLanguage));
    out.fact(DeviceReportWords::tr("Поставки на инсталацијата"), "settingsFile", folder(report.settingsFile));
    if (!report.settingsProblem.isEmpty())
        out.fact(DeviceReportWords::tr("Поставките не може да се користат"), "settingsProblem", report.settingsProblem);
    out.fact(DeviceReportWords::tr("Најкусо време за одговор"), "answerMs", DeviceReportWords::tr("%1 ms").arg(report.answerMs));
    out.fact(DeviceReportWords::tr("Лозинка за најава"), "loginPassword", report.loginPasswordSet ? DeviceReportWords::tr("поставена") : DeviceReportWords::tr("не е поставена"));
    // For this password and the transfer code, "not set" also says that the default one is taken;
    // the login password has no such remark.
    out.fact(DeviceReportWords::tr("Лозинка на операторот"), "operatorPassword",
             report.operatorPasswordSet ? DeviceReportWords::tr("поставена") : DeviceReportWords::tr("не е поставена (се зема основната)"));
    out.fact(DeviceReportWords::tr("Код за трансфер"), "transferCode",
             report.transferCodeSet ? DeviceReportWords::tr("поставен") : DeviceReportWords::tr("не е поставен (се зема основниот)"));
    out.fact(DeviceReportWords::tr("Дневник"), "journalFolder", folder(report.journalFolder));

    out.heading(DeviceReportWords::tr("Линијата"), "line");
    out.fact(DeviceReportWords::tr("Порт"), "port", report.port.isEmpty() ? DeviceReportWords::tr("(не е избран)") : report.port);
    out.fact(DeviceReportWords::tr("Брзина"), "baudRate", QString::number(report.baudRate));
    out.fact(DeviceReportWords::tr("Бројач"), "counterFile", folder(report.counterFile));
    // Without a number the reason takes its place under the same id, so the value of nextNumber
    // need not be numeric.
    out.fact(DeviceReportWords::tr("Следен број"), "nextNumber",
             report.nextNumber ? QString::number(*report.nextNumber) : report.counterProblem);

    deviceSection(out, report);

    // The count goes in as %n so that a catalog can choose the plural form; tr takes an int, hence
    // the cast.
    out.heading(DeviceReportWords::tr("Дневник: последните %n реда", nullptr, int(report.journalLines.size())), "journal");
    // Journal lines are not indented. Each gets its line feed here, and with no lines the
    // heading's own line feed ends the report.
    for (const QString& line : report.journalLines)
        out.raw(line + u'\n');
    return out.text();
}
