/*
 * Puts the device's decoded replies into words: refusals, warnings, returned data and tax rates.
 * DeviceRefusalReasons is the common source of the "why": it joins the captions of the refusal
 * bits with the error number, and both the text for a single command and the one for a receipt
 * build on it. An empty result means there is nothing to report, and ReceiptRefusalText relies on
 * that to leave out the cause.
 */
#include "reply_text.h"

#include "failure_text.h"
#include "input_text.h"
#include "status_text.h"

#include "device/status.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The context of these texts in the catalogs.
struct ReplyText {
    Q_DECLARE_TR_FUNCTIONS(ReplyText)
};

}  // namespace

QString StatusBitsText(const QList<StatusBitRef>& bits)
{
    QStringList captions;
    for (const StatusBitRef& b : bits)
        captions << StatusBitCaption(b.byte, b.bit);
    return captions.join(QStringLiteral(", "));
}

QString DeviceRefusalReasons(const DecodedStatus& status)
{
    QStringList reasons;
    const QList<StatusBitRef> refusals = status.setBits(StatusBitMeaning::Refusal);
    if (!refusals.isEmpty())
        reasons << StatusBitsText(refusals);
    // Error number 0 counts as no error, so a status with neither refusal bits nor a number yields
    // an empty text.
    if (status.errorNumber() != 0)
        reasons << ReplyText::tr("грешка %1").arg(StatusErrorText(status));
    return reasons.join(QStringLiteral("; "));
}

QString DeviceRefusalText(int command, const DecodedStatus& status)
{
    return ReplyText::tr("Уредот ја одби наредбата „%1“ (%2): %3.")
        .arg(DeviceCommandName(command))
        .arg(command)
        .arg(DeviceRefusalReasons(status));
}

QString ReplyDataText(const QList<QByteArray>& data)
{
    // A value that comes again (the receipt's numbers at its opening and at its closing) counts where
    // it came last.
    QStringList shown;
    for (const QByteArray& field : data) {
        if (field.isEmpty())
            continue;
        const QString text = QStringLiteral("„%1“").arg(PrintableDeviceText(field));
        // Dropping the earlier copy before appending keeps the last position: fields A, B, A come
        // out as B, A. The comparison is on the quoted text, so fields that print alike count as
        // one.
        shown.removeAll(text);
        shown << text;
    }
    return shown.join(QStringLiteral(", "));
}

QString DeviceWarningText(const DecodedStatus& status)
{
    const QList<StatusBitRef> warnings = status.setBits(StatusBitMeaning::Warning);
    if (warnings.isEmpty())
        return {};
    return ReplyText::tr("Предупредување од уредот: %1.").arg(StatusBitsText(warnings));
}

QString ReceiptRefusalText(const ReceiptResult& receipt, const QString& closeHint)
{
    const ReceiptFrame* frame = receipt.refusedFrame();
    if (!frame)
        return {};
    QString what;
    switch (frame->role) {
    case ReceiptFrame::Role::Opening: what = ReplyText::tr("Уредот го одби отворањето на сметката."); break;
    case ReceiptFrame::Role::SaleLine:
        what = ReplyText::tr("Уредот ја одби ставката %1 („%2“).").arg(frame->line).arg(PrintableText(frame->itemName));
        break;
    case ReceiptFrame::Role::Payment: what = ReplyText::tr("Уредот го одби плаќањето."); break;
    case ReceiptFrame::Role::Closing: what = ReplyText::tr("Уредот го одби затворањето на сметката."); break;
    }
    const int index = receipt.result.stoppedAt;
    // stoppedAt indexes the replies as well as the frames, and is checked because the list may
    // hold no reply at that position; the cause is then left out.
    if (index >= 0 && index < receipt.result.replies.size()) {
        // A full stop is added only when the reasons don't already end in "!" or ".", as device
        // error texts can.
        if (const QString reasons = DeviceRefusalReasons(DecodeReplyStatus(receipt.result.replies.at(index)));
            !reasons.isEmpty())
            what += u' ' + QCoreApplication::translate("ReplyText", "Причина: %1").arg(reasons) +
                    (reasons.endsWith(u'!') || reasons.endsWith(u'.') ? QString() : QStringLiteral("."));
    }
    // Said only when frames remained: stopped at index 1 of 4 gives 2 < 4 and the sentence
    // appears, while a refusal of the last frame, index 3, gives 4 < 4 and it doesn't.
    if (receipt.result.stoppedAt + 1 < receipt.frames.size())
        what += QStringLiteral(" ") + ReplyText::tr("Ништо по тоа не е испратено.");
    if (receipt.leftOpen())
        what += QStringLiteral(" ") + ReplyText::tr("Сметката остана отворена на уредот: затворете ја со %1.").arg(closeHint);
    return what;
}

QString TaxRatesVerdictText(RatesVerdict verdict)
{
    switch (verdict) {
    case RatesVerdict::Accepted: return ReplyText::tr("Успешна промена!");
    case RatesVerdict::Refused: return ReplyText::tr("Неуспешна промена!");
    case RatesVerdict::None: break;
    }
    return ReplyText::tr("Уредот не кажа дали ги прифати стапките. Прочитајте ги со „Од“ (rates).");
}

QString TaxRateCaption(const QString& rate)
{
    static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d+)?$"));
    QString shown = rate.trimmed();
    if (shown.isEmpty())
        return {};
    // Zeros are cut only after a decimal point, or "20" would become "2". "18.50" ends as "18.5";
    // "18.00" shrinks to "18." and then loses the point too. Text that doesn't match the pattern,
    // such as "-1.50", keeps its zeros.
    if (number.match(shown).hasMatch() && shown.contains(u'.')) {
        while (shown.endsWith(u'0'))
            shown.chop(1);
        if (shown.endsWith(u'.'))
            shown.chop(1);
    }
    return PrintableDeviceText(shown) + u'%';
}
