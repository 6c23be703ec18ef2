#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ExifToolProcess;
class MetadataEngine;

// The ExifTool processes that read and write photos: one metadata engine per thread, each
// thread taking the next job of a shared queue in turn. An engine is made and ended on its own
// thread, which lives as long as the engine: an ExifTool is told to end when the thread that
// started it ends, and a hung one is started afresh on the thread that found it hung.
class EnginePool {
public:
    using Job = std::function<void(MetadataEngine &)>;

    // Starts size engines side by side and returns once all have answered or failed to start.
    // The first runs the given process (the installed ExifTool when none); the others run
    // processes of the same kind, each started on its engine's thread.
    explicit EnginePool(int size = 1, std::unique_ptr<ExifToolProcess> first = {});
    ~EnginePool();
    EnginePool(const EnginePool &) = delete;
    EnginePool &operator=(const EnginePool &) = delete;

    int size() const;
    // Adds engines, or ends the last ones once their jobs are done; the first is kept.
    void resize(int size);
    // The first engine's ExifTool version; empty when it did not start.
    const QString &version() const;

    // Queues a job for the next free engine. A read ahead may be dropped again (dropReads); a
    // write never is.
    void post(Job job, bool readAhead = false);
    void dropReads();
    // Blocks until no job is queued or under way.
    void waitIdle();
    // Runs the job on the next free engine and waits for it.
    void call(const Job &job);
    // As of the jobs done: whether the first engine's ExifTool runs, and how many commands
    // have run out of time, or found their ExifTool ended, on all engines.
    bool exifToolRunning() const;
    int exifToolTimeouts() const;
    int exifToolEndings() const;

private:
    struct Queued {
        Job job;
        bool readAhead = false;
    };
    struct Worker;

    // A worker given no process makes its own.
    void startWorker(std::unique_ptr<ExifToolProcess> process);
    void work(Worker &worker, std::unique_ptr<ExifToolProcess> process);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;  // a job was queued, or workers are to end
    std::condition_variable m_idle;  // a job ended, or a worker started
    std::deque<Queued> m_jobs;
    std::vector<std::unique_ptr<Worker>> m_workers;
    int m_running = 0;
    int m_started = 0;
    // Makes a worker's process, on the worker's thread: like the first engine's, which lives as
    // long as the pool.
    std::function<std::unique_ptr<ExifToolProcess>()> m_makeProcess;
    QString m_version;
};
