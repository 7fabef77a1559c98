/*
 * Tries the ports one after another, each on its own copy of the base link, and turns every
 * outcome into a result from which the first answering port can be picked.
 */
#include "probe.h"

#include "operations.h"

QList<ProbeResult> ProbePorts(const QStringList& ports, const Link& base, const ProbeProgress& progress)
{
    QList<ProbeResult> results;
    for (int k = 0; k < ports.size(); ++k) {
        // Stopping at port 3 leaves two results, so the list can be shorter than `ports`.
        if (progress && !progress(k + 1, int(ports.size()), ports[k]))
            break;
        Link link = base;
        link.portName = ports[k];
        const OperationResult queried = QueryStatusForProbe(link);
        ProbeResult result;
        result.port = ports[k];
        result.answered = queried.ok();
        result.failure = queried.failure;
        if (result.answered && !queried.replies.isEmpty())
            result.reply = queried.replies.last();
        results.append(result);
    }
    return results;
}

QString FirstAnsweringPort(const QList<ProbeResult>& results)
{
    for (const ProbeResult& result : results) {
        if (result.answered)
            return result.port;
    }
    return {};
}
