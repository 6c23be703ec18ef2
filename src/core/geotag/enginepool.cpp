#include "geotag/enginepool.h"

#include "metadata/metadataengine.h"

#include <algorithm>

EnginePool::EnginePool(MetadataEngine &first, int size)
    : m_ownEngines(size_t(std::max(size, 1) - 1))
{
    m_threads.emplace_back([this, &first] { work(&first, nullptr); });
    for (auto &own : m_ownEngines)
        m_threads.emplace_back([this, &own] { work(nullptr, &own); });
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return m_started == int(m_threads.size()); });
}

EnginePool::~EnginePool()
{
    {
        std::lock_guard lock(mutex);
        m_ending = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

void EnginePool::post(Job job, bool readAhead)
{
    {
        std::lock_guard lock(mutex);
        m_jobs.push_back({std::move(job), readAhead});
    }
    m_wake.notify_one();
}

void EnginePool::dropReads()
{
    std::lock_guard lock(mutex);
    std::erase_if(m_jobs, [](const Queued &queued) { return queued.readAhead; });
}

void EnginePool::waitIdle()
{
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return m_jobs.empty() && m_running == 0; });
}

void EnginePool::work(MetadataEngine *given, std::unique_ptr<MetadataEngine> *own)
{
    // Made and ended on this thread, so its ExifTool lives as long as the thread.
    if (!given)
        *own = std::make_unique<MetadataEngine>();
    MetadataEngine &engine = given ? *given : **own;
    {
        std::lock_guard lock(mutex);
        ++m_started;
    }
    done.notify_all();
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            m_wake.wait(lock, [this] { return m_ending || !m_jobs.empty(); });
            if (m_jobs.empty())
                break;
            job = std::move(m_jobs.front().job);
            m_jobs.pop_front();
            ++m_running;
        }
        job(engine);
        {
            std::lock_guard lock(mutex);
            --m_running;
        }
        done.notify_all();
    }
    if (own)
        own->reset();
}
