#pragma once
// Shared by the benchmarks: the floor of an exchange and the median of measured / floor.
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <algorithm>

// Line time of a frame of n data bytes at 9600 baud 8N1 (10 bits a byte). A pseudo-terminal has
// none; a real port adds it to every frame.
inline double lineTimeMs(int dataBytes, bool realPort)
{
    return realPort ? (dataBytes + 10) * 10.0 * 1000.0 / 9600.0 : 0.0;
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
