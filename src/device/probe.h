#pragma once
// Finding the port and the line speed a device answers on: the status query sent on each port in
// turn, at the speed chosen first and then at the other speeds of the device family, the usual ones
// first. Nothing but the status query is ever sent.
#include "exchange.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct ProbeResult {
    LineAddress port;       // the port asked
    bool answered = false;  // a whole, checked reply to the status query came
    qint32 baudRate = 0;    // answered: the speed it came at; else the last speed asked (0: none, or a
                            // line without a speed: LineAddress::hasSpeed)
    int speedsAsked = 0;    // how many speeds the port was asked at
    Reply reply;            // answered: that reply (DecodeReplyStatus reads its status bytes)
    DeviceFailure failure;  // not answered: why (at the last speed asked)
};

// The speeds a port is asked at, in order: `chosen` first (when it is one of the device family's),
// then 9600, 19200, 38400, 57600, 115200, 4800, 2400 and 1200, each once.
QList<qint32> ProbeSpeeds(qint32 chosen);

// Whether a port that failed this way may still answer at another speed: a device set to another
// speed hears only noise, and says nothing or something garbled. A port that cannot be opened, is
// gone, or a counter that cannot be used gives the same at every speed.
bool ProbeTriesAnotherSpeed(DeviceFailure::Kind kind);

// Before each query: port k (1..n) of n, at this speed; false stops the probe (cancel): the speeds
// and ports not yet asked are not, and a port not asked at all is not in the result.
using ProbeProgress = std::function<bool(int k, int n, const QString& port, qint32 baudRate)>;

// Sends the status query on each port in order, at the speeds of ProbeSpeeds(base.address.baudRate)
// until one answers (a line without a speed is asked once), with base's sequence file, answer times
// and limits (its address is ignored but for its speed). Each query takes its own sequence number,
// like any operation.
QList<ProbeResult> ProbePorts(const QList<LineAddress>& ports, const Link& base, const ProbeProgress& progress = {});

// The first port that answered, nullptr when none did.
const ProbeResult* FirstAnswering(const QList<ProbeResult>& results);
// Its name, empty when none did.
QString FirstAnsweringPort(const QList<ProbeResult>& results);
