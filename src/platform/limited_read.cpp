#include "limited_read.h"

#include <cstring>

FileRead ReadUpToLimit(qint64 limit, qint64 sizeSeen, const std::function<qint64(char*, qsizetype, int&)>& readSome)
{
    FileRead read;
    // One byte more than the limit tells a file over it from one that fills it exactly.
    const qsizetype most = qsizetype(qMax<qint64>(limit, 0)) + 1;
    const qint64 expected = qMin<qint64>(most - 1, qMax<qint64>(sizeSeen, 0));
    QByteArray buffer(qsizetype(expected) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        if (total == buffer.size()) {
            if (total == most)
                break;
            // The file grew since it was opened: a larger buffer, the old one zeroed.
            QByteArray larger(qMin<qsizetype>(total * 2, most), Qt::Uninitialized);
            std::memcpy(larger.data(), buffer.constData(), size_t(total));
            WipeBytes(buffer.data(), total);
            buffer.swap(larger);
        }
        int error = 0;
        const qint64 n = readSome(buffer.data() + total, buffer.size() - total, error);
        if (n < 0) {
            read.error = error;
            WipeBytes(buffer.data(), total);
            return read;
        }
        if (n == 0)
            break;
        total += qsizetype(n);
    }
    read.outcome = total > limit ? FileRead::Outcome::TooLarge : FileRead::Outcome::Read;
    if (total > limit) {
        WipeBytes(buffer.data() + limit, total - limit);
        total = qsizetype(limit);
    }
    buffer.truncate(total);
    read.content = std::move(buffer);
    return read;
}
