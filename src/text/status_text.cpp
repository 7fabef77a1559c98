/*
 * Puts the device's status into the user's words: a table gives the caption for a byte and bit, a
 * switch gives the message for an error number, and StatusErrorText joins the number of a decoded
 * status with its message. An input without words gives an empty string, and StatusErrorText uses
 * that to tell a known number from an unknown one. No state is kept between calls.
 */
#include "status_text.h"

#include "device/status.h"

#include <QCoreApplication>

namespace {

// The captions of the status window, bit 0 first; byte 3 holds the error number instead.
const char* const kCaptions[6][8] = {
    {"Синтаксна грешка",
     "Невалидна команда",
     "Не се внесени дата и час",
     "Нема надворешен дисплеј",
     "Грешка на печатачот",
     "Општа грешка",
     "Не се користи",
     "Резервиран"},
    {"Преполнување на полиња во сумите",
     "Недозволена команда во овој режим",
     "Нулиран RAM",
     "Не се користи",
     "Не се користи",
     "Грешка во секачот",
     "Грешна лозинка",
     "Резервиран"},
    {"Нема хартија (клиентска)",
     "Малку хартија (клиентска)",
     "Нема хартија (контролна лента)",
     "Отворена е фискална сметка",
     "Малку хартија (контролна лента)",
     "Отворена е нефискална сметка",
     "Дозволено печатење на документ",
     "Резервиран"},
    {},
    {"Грешка при запис во ФМ",
     "Не се користи",
     "Грешен запис во ФМ",
     "Помалку од 50 записи во ФМ",
     "Полна ФМ",
     "Општа грешка",
     "Не се користи",
     "Резервиран"},
    {"Преполна ФМ",
     "Не се користи",
     "Не се користи",
     "ФУ е пуштен во експлоатација",
     "Зададени даночни стапки",
     "Прог. се ид. бр. на ФУ и бр. на ФМ",
     "Готова ФМ",
     "Резервиран"},
};

}  // namespace

QString StatusBitCaption(int byte, int bit)
{
    // The check must stand before the lookup: the empty row 3 keeps row numbers equal to byte
    // numbers, and its entries are null pointers. Byte 2, bit 1 passes; byte 3 and bit 8 do not.
    if (byte < 0 || byte > 5 || byte == 3 || bit < 0 || bit > 7)
        return {};
    return QString::fromUtf8(kCaptions[byte][bit]);
}

QString StatusErrorNumberCaption() { return QStringLiteral("Број грешка на ФУ"); }

QString DeviceErrorMessage(int errorNumber)
{
    switch (errorNumber) {
    case 66: return QStringLiteral("Грешна фискална лозинка!");
    case 81: return QStringLiteral("Дневниот извештај е преполнет.");
    case 82: return QStringLiteral("Повеќе од 24 часа без дневен Z извештај.");
    case 91: return QStringLiteral("Не е пуштен дневен Z извештај.");
    case 98: return QStringLiteral("Истечена крипто карта.");
    case 109: return QStringLiteral("10 дена без праќање кон УЈП. Пуштете РАЧЕН ТРАНСФЕР!");
    default: return {};
    }
}

QString StatusErrorText(const DecodedStatus& status)
{
    const int number = status.errorNumber();
    QString message = DeviceErrorMessage(number);
    // Zero is let through without words and shows as the bare number. This fallback is looked up
    // in the catalogs, while the known messages stay as the switch gives them.
    if (message.isEmpty() && number != 0)
        message = QCoreApplication::translate("StatusText", "непознат број на грешка (видете го упатството на уредот)");
    return message.isEmpty() ? QString::number(number) : QString::number(number) + QStringLiteral(" - ") + message;
}
