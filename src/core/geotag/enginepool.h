#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class MetadataEngine;

// The ExifTool processes a run spreads its photos over: one metadata engine per thread, each
// thread taking the next job of a shared queue in turn. The threads live as long as the pool:
// an ExifTool is told to end when the thread that started it ends, and a hung one is started
// afresh on the thread that found it hung.
class EnginePool {
public:
    using Job = std::function<void(MetadataEngine &)>;

    // The first engine is the caller's; the others are started each on its own thread, side by
    // side. Returns once all have answered or failed to start.
    EnginePool(MetadataEngine &first, int size);
    ~EnginePool();
    EnginePool(const EnginePool &) = delete;
    EnginePool &operator=(const EnginePool &) = delete;

    int size() const { return int(m_threads.size()); }

    // A read ahead may be dropped again (dropReads); a write never is.
    void post(Job job, bool readAhead);
    void dropReads();
    // Blocks until no job is queued or under way.
    void waitIdle();

    // Guards what the jobs hand back; done is notified after each job.
    std::mutex mutex;
    std::condition_variable done;

private:
    struct Queued {
        Job job;
        bool readAhead = false;
    };

    void work(MetadataEngine *given, std::unique_ptr<MetadataEngine> *own);

    std::vector<std::unique_ptr<MetadataEngine>> m_ownEngines;
    std::vector<MetadataEngine *> m_engines;
    std::condition_variable m_wake;
    std::deque<Queued> m_jobs;
    int m_running = 0;
    int m_started = 0;
    bool m_ending = false;
    std::vector<std::thread> m_threads;
};
