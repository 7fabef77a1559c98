#include "operation_runner.h"

#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QThread>

#include <utility>

namespace {

// The worker threads no runner uses now, each with the object that lives on it; kept for the
// process's whole life, never destroyed (nothing of them is left to end at the exit).
QMutex& parkedLock()
{
    static QMutex* lock = new QMutex;
    return *lock;
}
QList<QObject*>& parkedWorkers()
{
    static auto* workers = new QList<QObject*>;
    return *workers;
}

QObject* takeWorker()
{
    {
        QMutexLocker locked(&parkedLock());
        if (!parkedWorkers().isEmpty())
            return parkedWorkers().takeLast();
    }
    auto* thread = new QThread;
    thread->setObjectName(QStringLiteral("operation runner"));
    auto* worker = new QObject;
    worker->moveToThread(thread);
    thread->start();
    return worker;
}

// Once the job queued on `worker` before has returned.
void giveBackWorker(QObject* worker)
{
    QMetaObject::invokeMethod(worker, [] {}, Qt::BlockingQueuedConnection);
    QMutexLocker locked(&parkedLock());
    parkedWorkers().append(worker);
}

}  // namespace

ReplyObserver OperationJob::replyObserver() const
{
    OperationRunner* runner = m_runner;
    return [runner](int frameIndex, const Reply& reply) {
        QMetaObject::invokeMethod(
            runner, [runner, frameIndex, reply] { emit runner->replied(frameIndex, reply); }, Qt::QueuedConnection);
    };
}

bool OperationJob::progress(int k, int n, const QString& text) const
{
    OperationRunner* runner = m_runner;
    QMetaObject::invokeMethod(
        runner, [runner, k, n, text] { emit runner->progressed(k, n, text); }, Qt::QueuedConnection);
    return !cancelRequested();
}

bool OperationJob::cancelRequested() const { return m_runner->m_cancel.load(); }

OperationRunner::OperationRunner(QObject* parent) : QObject(parent), m_worker(takeWorker()) {}

OperationRunner::~OperationRunner()
{
    giveBackWorker(m_worker);  // after the job under way, if any
}

bool OperationRunner::start(const Link& link, std::function<void(const OperationJob& job)> work,
                            std::function<void()> done)
{
    if (m_busy)
        return false;
    m_busy = true;
    m_cancel = false;
    // The job's events are told where the caller listens, on this thread, in their order.
    const std::shared_ptr<LineListeners> callerListeners = link.listeners;
    Link jobLink = link;
    jobLink.listeners = std::make_shared<LineListeners>();
    jobLink.listeners->add([this, callerListeners](const LineEvent& event) {
        QMetaObject::invokeMethod(
            this,
            [callerListeners, event] {
                if (callerListeners)
                    callerListeners->tell(event);
            },
            Qt::QueuedConnection);
    });
    auto job = std::make_shared<OperationJob>(OperationJob(this, std::move(jobLink)));
    QMetaObject::invokeMethod(
        m_worker,
        [this, job, work = std::move(work), done = std::move(done)] {
            work(*job);  // the operations never throw
            QMetaObject::invokeMethod(this, [this, done] { finish(done); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return true;
}

void OperationRunner::cancel()
{
    if (m_busy)
        m_cancel = true;
}

void OperationRunner::finish(const std::function<void()>& done)
{
    m_busy = false;
    if (done)
        done();
    emit ended();
}
