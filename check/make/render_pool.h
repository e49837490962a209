// Pages rendered on a few threads while the calling thread hears of each one as it is done.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace make {

/// One finished task: its job number and, when it failed, why (empty when it succeeded).
struct RenderOutcome {
    std::size_t job = 0;
    std::string failure;
};

class RenderPool {
public:
    /// Starts `threads` threads (at least one).
    explicit RenderPool(int threads);
    /// Drops the tasks not yet begun and waits for those running.
    ~RenderPool();
    RenderPool(const RenderPool&) = delete;
    RenderPool& operator=(const RenderPool&) = delete;

    /// Queues `task` for job `job`; what it throws becomes the job's failure.
    void add(std::size_t job, std::function<void()> task);
    /// The tasks finished since the last call; waits up to `wait` when there are none yet.
    std::vector<RenderOutcome> finished(std::chrono::milliseconds wait);
    /// Tasks queued or running.
    std::size_t busy() const;

private:
    void work();

    mutable std::mutex m_mutex;
    std::condition_variable m_queued;
    std::condition_variable m_done;
    std::deque<std::pair<std::size_t, std::function<void()>>> m_tasks;
    std::vector<RenderOutcome> m_finished;
    std::size_t m_running = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace make
