#include "status_bits.h"

namespace {

struct BitInfo {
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
    {{"syntaxError", R},
     {"invalidCommand", R},
     {"clockNotSet", W},
     {"noExternalDisplay", S},
     {"printerError", R},
     {"generalError", R},
     {"unused06", S},
     {"reserved07", S}},
    {{"sumsOverflow", R},
     {"notAllowedInThisMode", R},
     {"ramCleared", W},
     {"unused13", S},
     {"unused14", S},
     {"cutterError", R},
     {"wrongPassword", R},
     {"reserved17", S}},
    {{"receiptPaperOut", R},
     {"receiptPaperLow", W},
     {"journalPaperOut", R},
     {"fiscalReceiptOpen", S},
     {"journalPaperLow", W},
     {"nonFiscalReceiptOpen", S},
     {"documentPrintingAllowed", S},
     {"reserved27", S}},
    {},
    {{"fiscalMemoryWriteError", R},
     {"unused41", S},
     {"fiscalMemoryBadRecord", R},
     {"fiscalMemoryNearlyFull", W},
     {"fiscalMemoryFull", R},
     {"fiscalMemoryGeneralError", R},
     {"unused46", S},
     {"reserved47", S}},
    {{"fiscalMemoryOverfull", R},
     {"unused51", S},
     {"unused52", S},
     {"inService", S},
     {"taxRatesSet", S},
     {"idsProgrammed", S},
     {"fiscalMemoryReady", S},
     {"reserved57", S}},
};

const BitInfo* info(int byte, int bit)
{
    if (byte < 0 || byte > 5 || byte == 3 || bit < 0 || bit > 7)
        return nullptr;
    return &kBits[byte][bit];
}

}  // namespace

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
