#pragma once
// Finding the port a device answers on: the status query sent on each port in turn. Nothing but the
// status query is ever sent.
#include "exchange.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct ProbeResult {
    QString port;
    bool answered = false;  // a whole, checked reply to the status query came
    Reply reply;            // answered: that reply (DecodeReplyStatus reads its status bytes)
    DeviceFailure failure;  // not answered: why
};

// Before each port: port k (1..n) of n; false stops the probe (cancel): the remaining ports are not
// tried and not in the result.
using ProbeProgress = std::function<bool(int k, int n, const QString& port)>;

// Sends the status query on each port in order, with base's sequence file, answer times and limits
// (its port name is ignored). Each query takes its own sequence number, like any operation.
QList<ProbeResult> ProbePorts(const QStringList& ports, const Link& base, const ProbeProgress& progress = {});

// The first port that answered, empty when none did.
QString FirstAnsweringPort(const QList<ProbeResult>& results);
