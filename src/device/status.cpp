#include "status.h"

QString DecodedStatus::errorText() const
{
    const int number = errorNumber();
    const QString message = DeviceErrorMessage(number);
    return message.isEmpty() ? QString::number(number)
                             : QString::number(number) + QStringLiteral(" - ") + message;
}

DecodedStatus DecodeStatusText(const QString& statusText)
{
    DecodedStatus status;
    int index = 0;
    QString number;
    for (const QChar c : statusText) {
        if (index >= 6)
            break;
        if (c == u';') {
            status.bytes[index++] = number.toInt() & 0xFF;
            number.clear();
        } else {
            number += c;
        }
    }
    return status;
}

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
