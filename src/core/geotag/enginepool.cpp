/*
 * Runs MetadataEngine jobs on worker threads that share one job queue under one mutex. The
 * constructor and resize start workers and wait on m_idle until m_started counts them all, so each
 * engine has been made before they return. Each worker waits on m_wake, takes the front job, runs
 * it outside the lock and copies its engine's state into its Worker record, which the status
 * getters read without waiting. A worker leaves its loop once its ending flag is set; the
 * destructor drops queued jobs, then joins every thread.
 */
#include "geotag/enginepool.h"

#include "exiftool/exiftoolprocess.h"
#include "metadata/metadataengine.h"

#include <algorithm>

// One per thread, written by that thread under m_mutex after each job; ending is set by the pool
// to make it leave its loop.
struct EnginePool::Worker {
    std::thread thread;
    // The engine's state after its last job, for lookups that must not wait for the next.
    bool running = false;
    int timeouts = 0;
    int endings = 0;
    bool ending = false;
};

EnginePool::EnginePool(int size, std::unique_ptr<ExifToolProcess> first)
{
    // A process is started by the thread that makes it and is told to end with that thread:
    // each worker makes its own, so that it lives as long as the worker, whatever thread made
    // the pool or grew it.
    if (first) {
        // The raw pointer is used while the first worker runs, and resize never ends the first
        // worker.
        m_makeProcess = [model = first.get()] { return model->sibling(); };
    } else {
        m_makeProcess = [] { return std::make_unique<ExifToolProcess>(); };
    }
    std::unique_lock lock(m_mutex);
    startWorker(std::move(first));
    for (int i = 1; i < std::max(size, 1); ++i)
        startWorker({});
    // Even for a size of 0 or less, the first worker is started and waited for.
    m_idle.wait(lock, [this] { return m_started == int(m_workers.size()); });
}

EnginePool::~EnginePool()
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.clear();
        for (auto &worker : m_workers)
            worker->ending = true;
    }
    m_wake.notify_all();
    for (auto &worker : m_workers)
        worker->thread.join();
}

void EnginePool::startWorker(std::unique_ptr<ExifToolProcess> process)
{
    auto worker = std::make_unique<Worker>();
    Worker *started = worker.get();
    m_workers.push_back(std::move(worker));
    // The record is in m_workers before the thread runs, and the caller holds m_mutex, so work()
    // finds it there once it can lock.
    started->thread = std::thread([this, started, owned = process.release()] {
        work(*started, std::unique_ptr<ExifToolProcess>(owned));
    });
}

int EnginePool::size() const
{
    std::lock_guard lock(m_mutex);
    return int(m_workers.size());
}

void EnginePool::resize(int size)
{
    size = std::max(size, 1);
    std::vector<std::unique_ptr<Worker>> ended;
    {
        std::unique_lock lock(m_mutex);
        if (size > int(m_workers.size())) {
            const int more = size - int(m_workers.size());
            for (int i = 0; i < more; ++i)
                startWorker({});
            m_idle.wait(lock, [this] { return m_started == int(m_workers.size()); });
            return;
        }
        // Marked under the lock, so none of these workers takes another job after its current one.
        for (size_t i = size_t(size); i < m_workers.size(); ++i)
            m_workers[i]->ending = true;
    }
    // All are woken, since notify_one might wake a worker that is not ending.
    m_wake.notify_all();
    // An ending worker finishes the job in hand; the others take what is queued.
    for (size_t i = size_t(size); i < m_workers.size(); ++i)
        m_workers[i]->thread.join();
    std::lock_guard lock(m_mutex);
    // Each joined worker had been counted in m_started; resetting it to size keeps the count equal
    // to the workers left, which the next growth waits for.
    m_started = size;
    m_workers.resize(size_t(size));
}

const QString &EnginePool::version() const
{
    return m_version;
}

void EnginePool::post(Job job, bool readAhead)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back({std::move(job), readAhead});
    }
    m_wake.notify_one();
}

void EnginePool::dropReads()
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_jobs, [](const Queued &queued) { return queued.readAhead; });
}

void EnginePool::waitIdle()
{
    std::unique_lock lock(m_mutex);
    // A taken job is off the queue but counted in m_running, so both must be checked.
    m_idle.wait(lock, [this] { return m_jobs.empty() && m_running == 0; });
}

void EnginePool::call(const Job &job)
{
    bool done = false;
    // done is set under the mutex, and the worker notifies m_idle after each job, so the wait
    // below cannot miss it; done and job stay alive on this frame until then.
    post([&](MetadataEngine &engine) {
        job(engine);
        std::lock_guard lock(m_mutex);
        done = true;
    });
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [&] { return done; });
}

void EnginePool::work(Worker &worker, std::unique_ptr<ExifToolProcess> process)
{
    // Made and ended on this thread, so its ExifTool lives as long as the thread.
    if (!process)
        process = m_makeProcess();
    auto engine = std::make_unique<MetadataEngine>(std::move(process));
    {
        std::lock_guard lock(m_mutex);
        if (&worker == m_workers.front().get())
            m_version = engine->version();
        worker.running = engine->exifToolRunning();
        ++m_started;
    }
    m_idle.notify_all();
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return worker.ending || !m_jobs.empty(); });
            if (worker.ending)
                break;
            job = std::move(m_jobs.front().job);
            m_jobs.pop_front();
            // Counted before the lock is released, so waitIdle never sees an empty queue with this
            // job uncounted.
            ++m_running;
        }
        job(*engine);
        {
            std::lock_guard lock(m_mutex);
            worker.running = engine->exifToolRunning();
            worker.timeouts = engine->exifToolTimeouts();
            worker.endings = engine->exifToolEndings();
            --m_running;
        }
        m_idle.notify_all();
    }
    // The engine ends here, on its own thread, before that thread exits.
    engine.reset();
}

bool EnginePool::exifToolRunning() const
{
    std::lock_guard lock(m_mutex);
    return m_workers.front()->running;
}

int EnginePool::exifToolTimeouts() const
{
    std::lock_guard lock(m_mutex);
    int timeouts = 0;
    for (const auto &worker : m_workers)
        timeouts += worker->timeouts;
    return timeouts;
}

int EnginePool::exifToolEndings() const
{
    std::lock_guard lock(m_mutex);
    int endings = 0;
    for (const auto &worker : m_workers)
        endings += worker->endings;
    return endings;
}
