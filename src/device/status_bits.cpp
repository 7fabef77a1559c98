#include "status_bits.h"

namespace {

struct BitInfo {
    const char* caption;
    const char* id;
    StatusBitMeaning meaning;
};

constexpr auto R = StatusBitMeaning::Refusal;
constexpr auto W = StatusBitMeaning::Warning;
constexpr auto S = StatusBitMeaning::State;

// Bit 0 first; byte 3 holds the error number instead.
//
// A refusal or a fault: the command was not carried out (syntax, invalid or not allowed now, sums
// would overflow, wrong password), or the device cannot print or record (printer, cutter, paper out,
// fiscal memory failing or full). A warning: the command was carried out, but the device needs the
// user soon (clock not set, RAM cleared, paper low, fiscal memory nearly full).
const BitInfo kBits[6][8] = {
    {{"Синтаксна грешка", "syntaxError", R},
     {"Невалидна команда", "invalidCommand", R},
     {"Не се внесени дата и час", "clockNotSet", W},
     {"Нема надворешен дисплеј", "noExternalDisplay", S},
     {"Грешка на печатачот", "printerError", R},
     {"Општа грешка", "generalError", R},
     {"Не се користи", "unused06", S},
     {"Резервиран", "reserved07", S}},
    {{"Преполнување на полиња во сумите", "sumsOverflow", R},
     {"Недозволена команда во овој режим", "notAllowedInThisMode", R},
     {"Нулиран RAM", "ramCleared", W},
     {"Не се користи", "unused13", S},
     {"Не се користи", "unused14", S},
     {"Грешка во секачот", "cutterError", R},
     {"Грешна лозинка", "wrongPassword", R},
     {"Резервиран", "reserved17", S}},
    {{"Нема хартија (клиентска)", "receiptPaperOut", R},
     {"Малку хартија (клиентска)", "receiptPaperLow", W},
     {"Нема хартија (контролна лента)", "journalPaperOut", R},
     {"Отворена е фискална сметка", "fiscalReceiptOpen", S},
     {"Малку хартија (контролна лента)", "journalPaperLow", W},
     {"Отворена е нефискална сметка", "nonFiscalReceiptOpen", S},
     {"Дозволено печатење на документ", "documentPrintingAllowed", S},
     {"Резервиран", "reserved27", S}},
    {},
    {{"Грешка при запис во ФМ", "fiscalMemoryWriteError", R},
     {"Не се користи", "unused41", S},
     {"Грешен запис во ФМ", "fiscalMemoryBadRecord", R},
     {"Помалку од 50 записи во ФМ", "fiscalMemoryNearlyFull", W},
     {"Полна ФМ", "fiscalMemoryFull", R},
     {"Општа грешка", "fiscalMemoryGeneralError", R},
     {"Не се користи", "unused46", S},
     {"Резервиран", "reserved47", S}},
    {{"Преполна ФМ", "fiscalMemoryOverfull", R},
     {"Не се користи", "unused51", S},
     {"Не се користи", "unused52", S},
     {"ФУ е пуштен во експлоатација", "inService", S},
     {"Зададени даночни стапки", "taxRatesSet", S},
     {"Прог. се ид. бр. на ФУ и бр. на ФМ", "idsProgrammed", S},
     {"Готова ФМ", "fiscalMemoryReady", S},
     {"Резервиран", "reserved57", S}},
};

const BitInfo* info(int byte, int bit)
{
    if (byte < 0 || byte > 5 || byte == 3 || bit < 0 || bit > 7)
        return nullptr;
    return &kBits[byte][bit];
}

}  // namespace

QString StatusBitCaption(int byte, int bit)
{
    const BitInfo* i = info(byte, bit);
    return i ? QString::fromUtf8(i->caption) : QString();
}

QString StatusBitId(int byte, int bit)
{
    const BitInfo* i = info(byte, bit);
    return i ? QString::fromLatin1(i->id) : QString();
}

StatusBitMeaning StatusBitMeaningOf(int byte, int bit)
{
    const BitInfo* i = info(byte, bit);
    return i ? i->meaning : StatusBitMeaning::State;
}

bool StatusBitSaysSomething(int byte, int bit)
{
    const BitInfo* i = info(byte, bit);
    const QLatin1String id(i ? i->id : "");
    return i && !id.startsWith(QLatin1String("reserved")) && !id.startsWith(QLatin1String("unused"));
}

QString StatusErrorNumberCaption() { return QStringLiteral("Број грешка на ФУ"); }
