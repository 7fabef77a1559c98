#include "status.h"

#include "frame.h"

QString DecodedStatus::errorText() const
{
    const int number = errorNumber();
    const QString message = DeviceErrorMessage(number);
    return message.isEmpty() ? QString::number(number)
                             : QString::number(number) + QStringLiteral(" - ") + message;
}

QList<StatusBitRef> DecodedStatus::setBits(StatusBitMeaning meaning) const
{
    QList<StatusBitRef> set;
    for (const int byte : {0, 1, 2, 4, 5}) {
        for (int b = 0; b < 8; ++b) {
            if (bit(byte, b) && StatusBitMeaningOf(byte, b) == meaning)
                set.append({byte, b});
        }
    }
    return set;
}

DecodedStatus DecodeReplyStatus(const Reply& reply)
{
    DecodedStatus status;
    for (size_t i = 0; i < reply.status.size(); ++i)
        status.bytes[i] = reply.status[i];
    return status;
}

DecodedStatus DecodeStatusText(const QString& statusText)
{
    DecodedStatus status;
    int index = 0;
    QString number;
    for (const QChar c : statusText) {
        if (index >= Frame::kStatusBytes)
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

bool StatusWindowOpens(const DecodedStatus& status, StatusWindowRule rule)
{
    return rule == StatusWindowRule::Always || status.refused();
}
