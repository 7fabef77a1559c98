#pragma once
// One operation at a time, off the caller's thread. The runner owns a worker thread; a job (a plain
// operation of operations.h, or a few of them in a row) runs there, blocking that thread alone while
// it opens the line, waits for the device and closes the line again. What the job does is reported
// on the thread that made the runner (the windows' or the command line's), in the order it happened,
// each as a queued call:
//   - every LineEvent of the job's link, told to the listeners of the link the job was started with;
//   - replied(): each reply, when the job passes replyObserver() to its operation;
//   - progressed(): what the job reports with progress() (the export's requests, the probe's ports);
//   - the end: the job's own end callback with its result, then ended(). busy() is false from the
//     end on; by then the job has returned, so its line is closed.
// A second start while one runs is refused. cancel() is a request that the job reads between its
// frames through progress() or cancelRequested().
// The worker threads are never ended: a runner takes one that an earlier runner gave back, or
// starts a new one, and gives it back when it is destroyed; they run until the process ends. (On
// Windows, MinGW's thread library loses a lock when a thread that Qt kept thread-local objects on
// ends, and the process then hangs in its exit; threads kept until the exit do not.)
#include "exchange.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class OperationRunner;

// What a job sees while it runs on the worker thread.
class OperationJob {
public:
    // The link to run the operation on: the one the job was started with, its listeners the
    // runner's relay to the caller's thread.
    const Link& link() const { return m_link; }
    // Relays each reply to replied() before the operation sends its next frame.
    ReplyObserver replyObserver() const;
    // Relays "step k of n" and its text to progressed(); false once a cancel was asked for.
    bool progress(int k, int n, const QString& text) const;
    bool cancelRequested() const;

private:
    friend class OperationRunner;
    OperationJob(OperationRunner* runner, Link link) : m_runner(runner), m_link(std::move(link)) {}
    OperationRunner* m_runner;
    Link m_link;
};

class OperationRunner : public QObject {
    Q_OBJECT
public:
    explicit OperationRunner(QObject* parent = nullptr);
    // Waits for a job still running (the line closes before the program goes on); its end is not
    // reported any more.
    ~OperationRunner() override;

    // From start() until the end was reported.
    bool busy() const { return m_busy; }

    // Runs `work` on the worker with `link` (its listeners hear the job's events on this thread);
    // `done` runs on this thread when it has returned. Returns false, doing nothing, while a job runs.
    bool start(const Link& link, std::function<void(const OperationJob& job)> work, std::function<void()> done = {});

    // The same for a job that returns its result: `done` gets it.
    template <class Result>
    bool run(const Link& link, std::function<Result(const OperationJob& job)> work,
             std::function<void(const Result& result)> done)
    {
        auto result = std::make_shared<std::optional<Result>>();
        return start(
            link, [work = std::move(work), result](const OperationJob& job) { result->emplace(work(job)); },
            [done = std::move(done), result] {
                if (done && *result)
                    done(**result);
            });
    }

    // Asks the running job to stop between its frames; nothing when none runs.
    void cancel();

signals:
    void replied(int frameIndex, const Reply& reply);
    void progressed(int k, int n, const QString& text);
    // After the job's end callback: nothing runs any more.
    void ended();

private:
    friend class OperationJob;
    void finish(const std::function<void()>& done);

    QObject* m_worker;  // lives on a worker thread kept for the process: the jobs are its queued calls
    bool m_busy = false;
    std::atomic<bool> m_cancel{false};
};

