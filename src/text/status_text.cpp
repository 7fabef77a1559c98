#include "status_text.h"

#include <QCoreApplication>

#include "device/status.h"

#include <QCoreApplication>

namespace {

// The status bits' captions and the device's messages: the context of these texts in the catalogs.
struct StatusText {
    Q_DECLARE_TR_FUNCTIONS(StatusText)
};

}  // namespace


namespace {

// The captions of the status window, bit 0 first; byte 3 holds the error number instead.
const char* const kCaptions[6][8] = {
    {QT_TRANSLATE_NOOP("StatusText", "Синтаксна грешка"),
     QT_TRANSLATE_NOOP("StatusText", "Невалидна команда"),
     QT_TRANSLATE_NOOP("StatusText", "Не се внесени дата и час"),
     QT_TRANSLATE_NOOP("StatusText", "Нема надворешен дисплеј"),
     QT_TRANSLATE_NOOP("StatusText", "Грешка на печатачот"),
     QT_TRANSLATE_NOOP("StatusText", "Општа грешка"),
     QT_TRANSLATE_NOOP("StatusText", "Не се користи"),
     QT_TRANSLATE_NOOP("StatusText", "Резервиран")},
    {QT_TRANSLATE_NOOP("StatusText", "Преполнување на полиња во сумите"),
     QT_TRANSLATE_NOOP("StatusText", "Недозволена команда во овој режим"),
     QT_TRANSLATE_NOOP("StatusText", "Нулиран RAM"),
     QT_TRANSLATE_NOOP("StatusText", "Не се користи"),
     QT_TRANSLATE_NOOP("StatusText", "Не се користи"),
     QT_TRANSLATE_NOOP("StatusText", "Грешка во секачот"),
     QT_TRANSLATE_NOOP("StatusText", "Грешна лозинка"),
     QT_TRANSLATE_NOOP("StatusText", "Резервиран")},
    {QT_TRANSLATE_NOOP("StatusText", "Нема хартија (клиентска)"),
     QT_TRANSLATE_NOOP("StatusText", "Малку хартија (клиентска)"),
     QT_TRANSLATE_NOOP("StatusText", "Нема хартија (контролна лента)"),
     QT_TRANSLATE_NOOP("StatusText", "Отворена е фискална сметка"),
     QT_TRANSLATE_NOOP("StatusText", "Малку хартија (контролна лента)"),
     QT_TRANSLATE_NOOP("StatusText", "Отворена е нефискална сметка"),
     QT_TRANSLATE_NOOP("StatusText", "Дозволено печатење на документ"),
     QT_TRANSLATE_NOOP("StatusText", "Резервиран")},
    {},
    {QT_TRANSLATE_NOOP("StatusText", "Грешка при запис во ФМ"),
     QT_TRANSLATE_NOOP("StatusText", "Не се користи"),
     QT_TRANSLATE_NOOP("StatusText", "Грешен запис во ФМ"),
     QT_TRANSLATE_NOOP("StatusText", "Помалку од 50 записи во ФМ"),
     QT_TRANSLATE_NOOP("StatusText", "Полна ФМ"),
     QT_TRANSLATE_NOOP("StatusText", "Општа грешка"),
     QT_TRANSLATE_NOOP("StatusText", "Не се користи"),
     QT_TRANSLATE_NOOP("StatusText", "Резервиран")},
    {QT_TRANSLATE_NOOP("StatusText", "Преполна ФМ"),
     QT_TRANSLATE_NOOP("StatusText", "Не се користи"),
     QT_TRANSLATE_NOOP("StatusText", "Не се користи"),
     QT_TRANSLATE_NOOP("StatusText", "ФУ е пуштен во експлоатација"),
     QT_TRANSLATE_NOOP("StatusText", "Зададени даночни стапки"),
     QT_TRANSLATE_NOOP("StatusText", "Прог. се ид. бр. на ФУ и бр. на ФМ"),
     QT_TRANSLATE_NOOP("StatusText", "Готова ФМ"),
     QT_TRANSLATE_NOOP("StatusText", "Резервиран")},
};

}  // namespace

QString StatusBitCaption(int byte, int bit)
{
    if (byte < 0 || byte > 5 || byte == 3 || bit < 0 || bit > 7)
        return {};
    return StatusText::tr(kCaptions[byte][bit]);
}

QString StatusErrorNumberCaption() { return StatusText::tr("Број грешка на ФУ"); }

QString DeviceErrorMessage(int errorNumber)
{
    switch (errorNumber) {
    case 66: return StatusText::tr("Грешна фискална лозинка!");
    case 81: return StatusText::tr("Дневниот извештај е преполнет.");
    case 82: return StatusText::tr("Повеќе од 24 часа без дневен Z извештај.");
    case 91: return StatusText::tr("Не е пуштен дневен Z извештај.");
    case 98: return StatusText::tr("Истечена крипто карта.");
    case 109: return StatusText::tr("10 дена без праќање кон УЈП. Пуштете РАЧЕН ТРАНСФЕР!");
    default: return {};
    }
}

QString StatusErrorText(const DecodedStatus& status)
{
    const int number = status.errorNumber();
    QString message = DeviceErrorMessage(number);
    if (message.isEmpty() && number != 0)
        message = QCoreApplication::translate("StatusText", "непознат број на грешка (видете го упатството на уредот)");
    return message.isEmpty() ? QString::number(number) : QString::number(number) + QStringLiteral(" - ") + message;
}
