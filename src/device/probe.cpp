/*
 * Asks ports for their status one after another, working through a list of speeds until a reply
 * comes or the failure shows that another speed would not help. ProbePorts takes the list from
 * ProbeSpeeds and puts each failure to ProbeTriesAnotherSpeed. The two search functions then go
 * through its results in port order.
 */
#include "probe.h"

#include "operations.h"

QList<qint32> ProbeSpeeds(qint32 chosen)
{
    // The usual speed first, then upwards, then the slow ones that are seldom set.
    constexpr qint32 kOrder[] = {9600, 19200, 38400, 57600, 115200, 4800, 2400, 1200};
    QList<qint32> speeds;
    if (IsDeviceBaudRate(chosen))
        speeds << chosen;
    // A chosen 19200 that passes the check gives 19200, 9600, 38400 and so on, without a second
    // 19200.
    for (const qint32 speed : kOrder) {
        if (!speeds.contains(speed))
            speeds << speed;
    }
    return speeds;
}

bool ProbeTriesAnotherSpeed(DeviceFailure::Kind kind)
{
    using K = DeviceFailure::Kind;
    return kind == K::NoAnswer || kind == K::Damaged || kind == K::Refused;
}

QList<ProbeResult> ProbePorts(const QList<LineAddress>& ports, const Link& base, const ProbeProgress& progress)
{
    const QList<qint32> speeds = ProbeSpeeds(base.address.baudRate);
    QList<ProbeResult> results;
    for (int k = 0; k < ports.size(); ++k) {
        ProbeResult result;
        result.port = ports[k];
        bool cancelled = false;
        const bool hasSpeed = ports[k].hasSpeed();
        for (const qint32 speed : hasSpeed ? speeds : QList<qint32>{base.address.baudRate}) {
            // Called before the query is counted, so a stop at a port's first speed leaves
            // speedsAsked at 0 and the port out of the results; a later stop keeps its last
            // failure.
            if (progress && !progress(k + 1, int(ports.size()), ports[k].name, speed)) {
                cancelled = true;
                break;
            }
            Link link = base;
            link.address = ports[k];
            link.address.baudRate = speed;
            const OperationResult queried = QueryStatusForProbe(link);
            ++result.speedsAsked;
            result.baudRate = hasSpeed ? speed : 0;
            result.answered = queried.ok() && !queried.replies.isEmpty();
            result.failure = queried.failure;
            if (result.answered) {
                result.reply = queried.replies.last();
                break;
            }
            if (!ProbeTriesAnotherSpeed(queried.failure.kind))
                break;
        }
        if (result.speedsAsked > 0)
            results.append(result);
        if (cancelled)
            break;
    }
    return results;
}

const ProbeResult* FirstAnswering(const QList<ProbeResult>& results)
{
    // The pointer leads into the caller's list and holds only while that list is alive and
    // unchanged.
    for (const ProbeResult& result : results) {
        if (result.answered)
            return &result;
    }
    return nullptr;
}

QString FirstAnsweringPort(const QList<ProbeResult>& results)
{
    const ProbeResult* found = FirstAnswering(results);
    return found ? found->port.name : QString();
}
