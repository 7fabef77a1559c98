/*
 * Drives fpsim for the tests, either as a child process with a runtime directory of its own or as
 * one already running that is reached through files named in the environment. A successful start()
 * or attach() must come first. Commands then go out through control() and send(), and answers come
 * back through readLine(), which hides whether they arrive from a pipe or a file. What passed on
 * the line is read from the trace file, from an offset that start(), attach() and clearTrace()
 * set. stop() undoes both ways of connecting, and the static functions at the end cut single
 * frames apart.
 */
#include "fpsim_fixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>
#include <QtDebug>

#ifndef FPSIM_PATH
#error "FPSIM_PATH must be defined (the fpsim_fixture target exports it; empty where fpsim does not run)"
#endif

FpsimProcess::~FpsimProcess()
{
    stop();
}

bool FpsimProcess::start(const QStringList& extraArgs)
{
    // Ends an earlier run first, which also puts the old environment back, so that the value saved
    // below is the caller's and not one of this fixture's directories.
    stop();
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        qWarning("FpsimProcess: cannot create a temporary directory");
        return false;
    }
    if (!m_envSaved) {
        m_hadXdg = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        m_oldXdg = qgetenv("XDG_RUNTIME_DIR");
        m_envSaved = true;
    }
    // Set in the test's own process too, so code under test that reads the variable here sees the
    // same directory as fpsim. Every failure from here on goes through stop() to restore it.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir->path()));

    if (QLatin1String(FPSIM_PATH).isEmpty()) {
        qWarning("FpsimProcess: fpsim does not run on this system: attach to one (FPSIM_ATTACH_ADDRESS)");
        stop();
        return false;
    }
    m_tracePath = m_dir->filePath(QStringLiteral("trace.log"));
    m_traceOffset = 0;
    m_stdout.clear();
    m_process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->path());
    m_process->setProcessEnvironment(env);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{QStringLiteral("--trace"), m_tracePath, QStringLiteral("--exit-on-eof")};
    args += extraArgs;
    m_process->start(QStringLiteral(FPSIM_PATH), args);
    if (!m_process->waitForStarted(5000)) {
        qWarning("FpsimProcess: cannot start %s: %s", FPSIM_PATH, qPrintable(m_process->errorString()));
        stop();
        return false;
    }
    // One limit of five seconds for the whole greeting, not for each line.
    QDeadlineTimer deadline(5000);
    for (;;) {
        const QByteArray line = readLine(int(deadline.remainingTime()));
        if (line.isNull()) {
            qWarning("FpsimProcess: fpsim did not report ready within 5 s");
            stop();
            return false;
        }
        if (line.startsWith("port ")) {
            // Three words, as in "port A /dev/pts/3", give the name A and the terminal's path.
            const QList<QByteArray> w = line.split(' ');
            if (w.size() >= 3) {
                m_portName = QString::fromUtf8(w[1]);
                m_ptyPath = QString::fromUtf8(w[2]);
            }
        } else if (line.startsWith("listen ")) {
            m_portName = QString::fromUtf8(line.mid(7));  // on TCP: the address is the port name
        } else if (line == "ready") {
            break;
        }
    }
    m_linkPath = m_dir->path() + QStringLiteral("/fptool/ports/") + m_portName;
    return !m_portName.isEmpty();
}

bool FpsimProcess::attachable()
{
    return qEnvironmentVariableIsSet("FPSIM_ATTACH_ADDRESS");
}

bool FpsimProcess::attach()
{
    stop();
    const QString address = qEnvironmentVariable("FPSIM_ATTACH_ADDRESS");
    const QString trace = qEnvironmentVariable("FPSIM_ATTACH_TRACE");
    const QString control = qEnvironmentVariable("FPSIM_ATTACH_CONTROL");
    const QString answers = qEnvironmentVariable("FPSIM_ATTACH_ANSWERS");
    if (address.isEmpty() || trace.isEmpty() || control.isEmpty() || answers.isEmpty()) {
        qWarning("FpsimProcess: FPSIM_ATTACH_ADDRESS, _TRACE, _CONTROL and _ANSWERS name the fpsim to attach to");
        return false;
    }
    m_controlFile = std::make_unique<QFile>(control);
    m_answersFile = std::make_unique<QFile>(answers);
    // Append keeps the commands already in the control file; WriteOnly alone would empty it.
    if (!m_controlFile->open(QIODevice::WriteOnly | QIODevice::Append) || !m_answersFile->open(QIODevice::ReadOnly)) {
        qWarning("FpsimProcess: cannot open %s or %s", qPrintable(control), qPrintable(answers));
        stop();
        return false;
    }
    m_answersFile->seek(m_answersFile->size());  // what fpsim said before is not an answer
    m_stdout.clear();
    m_portName = address;
    m_tracePath = trace;
    QFile traced(trace);
    // Entries already in the trace belong to earlier work and are passed over. A trace that cannot
    // be opened yet is read from its start.
    m_traceOffset = traced.open(QIODevice::ReadOnly) ? traced.size() : 0;
    return true;
}

QByteArray FpsimProcess::readLine(int timeoutMs)
{
    // A deadline of -1 would never expire, so negative times become 0. The buffer is searched
    // before the deadline is checked, so a line that has already arrived is returned even with no
    // time left.
    QDeadlineTimer deadline(qMax(0, timeoutMs));
    for (;;) {
        const int nl = m_stdout.indexOf('\n');
        if (nl >= 0) {
            const QByteArray line = m_stdout.left(nl).trimmed();
            m_stdout.remove(0, nl + 1);
            return line;
        }
        if (deadline.hasExpired())
            return {};
        // A plain file does not announce new data, so it is polled every 5 ms.
        if (m_answersFile) {
            const QByteArray more = m_answersFile->readAll();
            if (more.isEmpty())
                QTest::qSleep(5);
            m_stdout += more;
            continue;
        }
        if (!m_process || m_process->state() == QProcess::NotRunning)
            return {};
        m_process->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        m_stdout += m_process->readAllStandardOutput();
    }
}

bool FpsimProcess::send(const QByteArray& line)
{
    if (m_controlFile)
        return m_controlFile->write(line) == line.size() && m_controlFile->flush();
    m_process->write(line);
    return m_process->waitForBytesWritten(1000);
}

void FpsimProcess::stop()
{
    // An attached fpsim is only let go of: closing the two files does not end it.
    m_controlFile.reset();
    m_answersFile.reset();
    if (m_process) {
        if (m_process->state() != QProcess::NotRunning) {
            // End of input is what --exit-on-eof waits for. If that does not end the process,
            // terminate and then kill follow, for about four seconds of waiting at most.
            m_process->closeWriteChannel();
            if (!m_process->waitForFinished(2000)) {
                m_process->terminate();
                if (!m_process->waitForFinished(1000)) {
                    m_process->kill();
                    m_process->waitForFinished(1000);
                }
            }
        }
        m_process.reset();
    }
    // Only after the process is gone, since its trace and runtime directory lie in the folder
    // removed next.
    restoreEnvironment();
    m_dir.reset();
}

bool FpsimProcess::isRunning() const
{
    // When attached there is no process to ask, so an open control file counts as running.
    return m_controlFile || (m_process && m_process->state() == QProcess::Running);
}

void FpsimProcess::restoreEnvironment()
{
    if (!m_envSaved)
        return;
    if (m_hadXdg)
        qputenv("XDG_RUNTIME_DIR", m_oldXdg);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    m_envSaved = false;
}

bool FpsimProcess::control(const QString& line)
{
    m_lastAnswer.clear();
    if (!isRunning()) {
        qWarning("FpsimProcess::control(%s): fpsim is not running", qPrintable(line));
        return false;
    }
    send(line.toUtf8() + '\n');
    QDeadlineTimer deadline(5000);
    for (;;) {
        const QByteArray answer = readLine(int(deadline.remainingTime()));
        if (answer.isNull()) {
            qWarning("FpsimProcess::control(%s): no answer", qPrintable(line));
            return false;
        }
        // Lines of any other kind are skipped until the answer comes or the five seconds are over.
        if (answer == "ok" || answer.startsWith("ok ") || answer.startsWith("error")) {
            m_lastAnswer = QString::fromUtf8(answer);
            if (answer.startsWith("error"))
                qWarning("FpsimProcess::control(%s): %s", qPrintable(line), answer.constData());
            return !answer.startsWith("error");
        }
    }
}

QHash<QString, QString> FpsimProcess::status()
{
    QHash<QString, QString> pairs;
    if (!control(QStringLiteral("status")))
        return pairs;
    const QStringList words = m_lastAnswer.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < words.size(); ++i) {  // after the "ok"
        // The first equals sign divides, so "b=x=y" gives b the value "x=y". Words without a key
        // before the sign are dropped.
        const qsizetype eq = words[i].indexOf(QLatin1Char('='));
        if (eq > 0)
            pairs.insert(words[i].left(eq), words[i].mid(eq + 1));
    }
    return pairs;
}

QList<FpsimProcess::TraceLine> FpsimProcess::traceLines() const
{
    QList<TraceLine> out;
    QFile f(m_tracePath);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    f.seek(m_traceOffset);
    const QByteArray all = f.readAll();
    // fpsim may be in the middle of writing a line, so what follows the last newline is left for a
    // later call.
    const int end = all.lastIndexOf('\n');
    if (end < 0)
        return out;
    for (const QByteArray& line : all.left(end).split('\n')) {
        // "<ms> <TAG> <hex bytes>" (CTL lines carry text, not hex)
        const int a = line.indexOf(' ');
        // In "12 RX 01 02" the spaces are at 2 and 5, which makes the tag the two characters from
        // 3.
        const int b = line.indexOf(' ', a + 1);
        if (a < 0 || b < 0)
            continue;
        out.append({line.left(a).toLongLong(), line.mid(a + 1, b - a - 1), QByteArray::fromHex(line.mid(b + 1))});
    }
    return out;
}

QList<QByteArray> FpsimProcess::traceEntries(const QByteArray& tag) const
{
    QList<QByteArray> out;
    for (const TraceLine& line : traceLines())
        if (line.tag == tag)
            out.append(line.bytes);
    return out;
}

QList<QByteArray> FpsimProcess::requests() const { return traceEntries("RX"); }
QList<QByteArray> FpsimProcess::badRequests() const { return traceEntries("RX-BAD"); }
QList<QByteArray> FpsimProcess::replies() const { return traceEntries("TX"); }
QList<QByteArray> FpsimProcess::lostReplies() const { return traceEntries("TX-LOST"); }
QList<QByteArray> FpsimProcess::echoes() const { return traceEntries("TX-ECHO"); }
QList<QByteArray> FpsimProcess::noise() const { return traceEntries("RX-NOISE"); }

QList<QByteArray> FpsimProcess::replyFrames() const
{
    QList<QByteArray> out;
    for (const QByteArray& tx : traceEntries("TX"))
        if (tx.startsWith('\x01'))
            out.append(tx);
    return out;
}

void FpsimProcess::clearTrace()
{
    QFile f(m_tracePath);
    if (!f.open(QIODevice::ReadOnly))
        return;
    f.seek(m_traceOffset);
    const QByteArray all = f.readAll();
    // With "abc\nde" unread the offset moves by 4 and the unfinished "de" stays. Without a
    // newline, -1 + 1 leaves it where it was.
    m_traceOffset += all.lastIndexOf('\n') + 1;
}

bool FpsimProcess::waitForRequests(int n, int timeoutMs) const
{
    // Keeps the event loop running while it waits, and reads the trace anew each time.
    return QTest::qWaitFor([&] { return requests().size() >= n; }, timeoutMs);
}

QByteArray FpsimProcess::requestData(const QByteArray& frame)
{
    // 01 LEN SEQ CMD data 05 c c c c 03
    if (frame.size() < 10)
        return {};
    // Four bytes before the data and six after it: a frame of 13 bytes holds 3.
    return frame.mid(4, frame.size() - 10);
}

int FpsimProcess::requestSeq(const QByteArray& frame)
{
    // Unsigned, so that a byte such as A0 gives 160 and cannot be mistaken for the -1 of a short
    // frame.
    return frame.size() > 2 ? quint8(frame[2]) : -1;
}

int FpsimProcess::requestCmd(const QByteArray& frame)
{
    return frame.size() > 3 ? quint8(frame[3]) : -1;
}

QByteArray FpsimProcess::replyData(const QByteArray& frame)
{
    // 01 LEN SEQ CMD data 04 s0..s5 05 c c c c 03
    const int sep = frame.indexOf('\x04', 4);
    return sep < 0 ? QByteArray() : frame.mid(4, sep - 4);
}

QByteArray FpsimProcess::replyStatus(const QByteArray& frame)
{
    const int sep = frame.indexOf('\x04', 4);
    return sep < 0 ? QByteArray() : frame.mid(sep + 1, 6);
}
