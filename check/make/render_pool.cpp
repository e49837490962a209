// A small fixed pool: the renderers are CPU-bound and the caller decides how many run.
#include "check/make/render_pool.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace make {

// Runs queued tasks on a fixed set of threads and keeps their outcomes until the caller fetches
// them. add fills the queue, work empties it, and finished hands over what has gathered. Queue,
// outcomes, running count and stop flag are shared under one mutex.
RenderPool::RenderPool(int threads) {
    for (int i = 0; i < std::max(threads, 1); ++i)
        m_threads.emplace_back([this] { work(); });
}

RenderPool::~RenderPool() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_tasks.clear();
    }
    m_queued.notify_all();
    for (auto& thread : m_threads)
        thread.join();
}

void RenderPool::add(std::size_t job, std::function<void()> task) {
    {
        const std::lock_guard lock(m_mutex);
        m_tasks.emplace_back(job, std::move(task));
    }
    m_queued.notify_one();
}

std::vector<RenderOutcome> RenderPool::finished(std::chrono::milliseconds wait) {
    std::unique_lock lock(m_mutex);
    m_done.wait_for(lock, wait, [this] { return !m_finished.empty(); });
    return std::exchange(m_finished, {});
}

std::size_t RenderPool::busy() const {
    const std::lock_guard lock(m_mutex);
    return m_tasks.size() + m_running;
}

void RenderPool::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_queued.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
        if (m_stopping) return;
        auto [job, task] = std::move(m_tasks.front());
        m_tasks.pop_front();
        // Counted under the same lock as the removal, so busy never misses a task on its way from
        // queue to thread.
        ++m_running;
        // Unlocked while the task runs, or the pool would render one page at a time and block add.
        lock.unlock();
        RenderOutcome outcome{job, {}};
        try {
            task();
        } catch (const std::bad_alloc&) {
            outcome.failure = "there was not enough memory to render it";
        } catch (const std::exception& error) {
            outcome.failure = error.what();
        }
        lock.lock();
        // The count falls and the outcome is stored under one lock: once busy gives 0, a last call
        // of finished gets the rest.
        --m_running;
        m_finished.push_back(std::move(outcome));
        m_done.notify_all();
    }
}

} // namespace make
