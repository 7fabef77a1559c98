#pragma once
// Shared by the benchmarks: the physical floor of an operation against fpsim, and the median of
// measured / floor.
//
// fpsim sends at 9600 baud 8N1 and takes a request as received only after its own line time, so no
// operation can be faster than: for every frame, the line time of the request, fpsim's work time for
// it, and the time from the first byte of the reply to its last. That is one byte time less than
// the reply's line time: fpsim writes each byte when it begins to leave, and the client has it at
// once (a pseudo-terminal or a socket hands it over whole), so the last byte's own time overlaps
// what follows. What fptool adds on top is its overhead. The line times are exact (10 bits a byte,
// not rounded up), so the floor is a lower bound that no run can beat.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <algorithm>

#include "device_model.h"
#include "fpsim_fixture.h"

// Milliseconds that n bytes take on the line, exactly.
inline double lineMs(qsizetype bytes)
{
    return double(bytes) * 10.0 * 1000.0 / double(fpsim::kDefaultBaud);
}

// The floor of the exchange whose frames fpsim received and answered since the last clearTrace().
inline double floorMs(const FpsimProcess& sim)
{
    double ms = 0;
    for (const QByteArray& request : sim.requests())
        ms += lineMs(request.size()) +
              fpsim::defaultWorkMs(FpsimProcess::requestCmd(request), FpsimProcess::requestData(request));
    for (const QByteArray& reply : sim.replyFrames())
        ms += lineMs(qMax<qsizetype>(0, reply.size() - 1));
    return ms;
}

// What the same frames took when every frame was followed by a fixed pause: the write time of the
// request plus the pause.
inline double fixedPauseMs(const FpsimProcess& sim, int pauseMs)
{
    double ms = 0;
    for (const QByteArray& request : sim.requests())
        ms += lineMs(request.size()) + pauseMs;
    return ms;
}

inline double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Makes the temporary folder the working folder, with a fresh seq.ini, as fptool's working
// folder would be. False when the folder cannot be used.
inline bool enterWorkingFolder(const QTemporaryDir& work)
{
    QFile seq(work.filePath(QStringLiteral("seq.ini")));
    return work.isValid() && QDir::setCurrent(work.path()) && seq.open(QIODevice::WriteOnly) && seq.write("32") == 2;
}
