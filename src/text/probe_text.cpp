/*
 * Turns the results of a port probe into sentences. ProbeListText builds its lines from
 * ProbeOutcomeText, which takes the reason for a silent port from FailureShortText; the texts for
 * the whole probe, found or not, stand on their own. Throughout, a baud rate of zero or less means
 * a line without a speed, and the sentence then leaves the speed out.
 */
#include "probe_text.h"

#include "failure_text.h"
#include "input_text.h"

#include "device/serial_link.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The context of these texts in the catalogs.
struct ProbeText {
    Q_DECLARE_TR_FUNCTIONS(ProbeText)
};

}  // namespace

QString NoPortAnsweredText(int asked, int listed, bool everySpeed)
{
    if (listed == 0)
        return ProbeText::tr("Нема ниту еден порт.");
    // With 2 asked of 5 listed, both numbers are named; when all were asked, the count goes in as
    // %n, so that the catalog can choose the plural form.
    const QString none = asked < listed
                             ? ProbeText::tr("Ниту еден од прашаните порти (%1 од %2) не одговори на барањето за статус.")
                                   .arg(asked)
                                   .arg(listed)
                             : ProbeText::tr("Ниту еден од %n порти не одговори на барањето за статус.", nullptr, listed);
    if (!everySpeed)
        return none + QStringLiteral(" ") +
               ProbeText::tr("Проверете дали уредот е вклучен и поврзан, па обидете се повторно.");
    // The first and last rates are worded as "from" and "to", so the sentence relies on
    // kDeviceBaudRates being in rising order.
    return none + u' ' +
           QCoreApplication::translate("ProbeText",
                                       "Секој порт што се отвора е прашан на сите брзини на уредот (од %1 до %2 бауди). "
                                       "Проверете дали уредот е вклучен и поврзан, па обидете се повторно.")
               .arg(kDeviceBaudRates.front())
               .arg(kDeviceBaudRates.back());
}

QString ProbeOutcomeText(const ProbeResult& result)
{
    if (result.answered && result.baudRate <= 0)
        return ProbeText::tr("одговори");
    if (result.answered)
        return QCoreApplication::translate("ProbeText", "одговори на %1 бауди").arg(result.baudRate);
    // A count of 0 or 1 falls through to the plain wording below, which names no number of speeds.
    if (result.speedsAsked > 1)
        return QCoreApplication::translate("ProbeText", "не одговори на ниту една од %1 брзини (%2)")
            .arg(result.speedsAsked)
            .arg(FailureShortText(result.failure));
    return ProbeText::tr("не одговори (%1)").arg(FailureShortText(result.failure));
}

QString ProbeFoundText(const ProbeResult& found)
{
    if (found.baudRate <= 0)
        return ProbeText::tr("Уредот одговори на %1.").arg(found.port.name);
    return ProbeText::tr("Уредот одговори на портот %1 на %2 бауди.").arg(found.port.name).arg(found.baudRate);
}

QString ProbeListText(const QList<ProbeResult>& results)
{
    QStringList lines;
    for (const ProbeResult& result : results)
        lines << QStringLiteral("%1: %2").arg(PrintableText(result.port.name), ProbeOutcomeText(result));
    return lines.join(u'\n');
}
