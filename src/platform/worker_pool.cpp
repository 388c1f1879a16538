// The worker threads of parallel batches: started on the first batch, woken per batch, joined at exit.
#include "platform/worker_pool.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {

int DefaultCount() {
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(processors - 1, 0, 7);
}

class Pool {
public:
    ~Pool() { StopAll(); }

    // Both from the thread that starts the batches, between batches.
    void SetCount(int count) {
        StopAll();
        m_Wanted = std::max(count, 0);
    }
    int Count() const { return m_Wanted < 0 ? DefaultCount() : m_Wanted; }

    void StopAll() {
        if (m_Threads.empty()) return;
        if (m_Owner != ::getpid()) {
            // A forked child holds the records but not the threads.
            for (std::thread& t : m_Threads) t.detach();
        } else {
            {
                std::lock_guard<std::mutex> lock(m_Mutex);
                m_Stop = true;
            }
            m_Wake.notify_all();
            for (std::thread& t : m_Threads) t.join();
        }
        m_Threads.clear();
    }

    void Run(int count, const std::function<void(int)>& body) {
        if (count <= 0) return;
        // A batch inside a batch, or a forked copy of the owner: no workers to lean on.
        const bool forked = m_Owner != 0 && m_Owner != ::getpid();
        if (count == 1 || forked || m_InBatch.exchange(true)) {
            for (int i = 0; i < count; ++i) body(i);
            return;
        }
        StartWorkers();
        if (m_Threads.empty()) {
            for (int i = 0; i < count; ++i) body(i);
            m_InBatch = false;
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Body = &body;
            const int shares = static_cast<int>(m_Shares.size());
            for (int s = 0; s < shares; ++s) {
                m_Shares[static_cast<size_t>(s)].Next = static_cast<int>(static_cast<long long>(count) * s / shares);
                m_Shares[static_cast<size_t>(s)].End = static_cast<int>(static_cast<long long>(count) * (s + 1) / shares);
            }
            m_Open = true;
            ++m_Generation;
        }
        m_Wake.notify_all();
        Take(static_cast<int>(m_Threads.size()));
        // Every item is taken: the batch ends when the workers that joined it are through. One that
        // wakes later finds it closed and leaves it alone, so a worker waiting for a processor on a
        // busy host does not hold the batch (the caller took its items).
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Done.wait(lock, [this] { return m_Joined == 0; });
        m_Open = false;
        m_Body = nullptr;
        m_InBatch = false;
    }

private:
    void StartWorkers() {
        if (!m_Threads.empty()) return;
        const int wanted = m_Wanted < 0 ? DefaultCount() : m_Wanted;
        m_Owner = ::getpid();
        m_Stop = false;
        // A worker waits for the next batch, not for the batches before it was started.
        const unsigned generation = m_Generation;
        m_Shares = std::vector<Share>(static_cast<size_t>(wanted) + 1);
        for (int i = 0; i < wanted; ++i) m_Threads.emplace_back([this, generation, i] { Work(generation, i); });
    }

    // Each thread (the caller last) takes its own run of the items first, the same run every batch of
    // the same count, so what an item touched stays in that thread's caches from batch to batch and
    // the threads do not all count on one shared line; then it takes one at a time from the others' runs
    // (items differ in size, and a thread may start late).
    void Take(int self) {
        const int shares = static_cast<int>(m_Shares.size());
        for (int k = 0; k < shares; ++k) {
            Share& share = m_Shares[static_cast<size_t>((self + k) % shares)];
            for (int i = share.Next.fetch_add(1); i < share.End; i = share.Next.fetch_add(1)) (*m_Body)(i);
        }
    }

    void Work(unsigned seen, int self) {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_Mutex);
                m_Wake.wait(lock, [&] { return m_Stop || m_Generation != seen; });
                if (m_Stop) return;
                seen = m_Generation;
                if (!m_Open) continue;
                ++m_Joined;
            }
            Take(self);
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (--m_Joined == 0) m_Done.notify_one();
        }
    }

    std::atomic<bool> m_InBatch{false};
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Done;
    std::vector<std::thread> m_Threads;
    const std::function<void(int)>* m_Body = nullptr;
    // A thread's run of the batch's items: the next to take and the end. A line each.
    struct alignas(64) Share {
        std::atomic<int> Next{0};
        int End = 0;
    };
    std::vector<Share> m_Shares;
    bool m_Open = false;  // a batch whose items the workers may join
    int m_Joined = 0;     // workers in the open batch
    unsigned m_Generation = 0;
    bool m_Stop = false;
    int m_Wanted = -1;  // -1: the default
    pid_t m_Owner = 0;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void SetWorkerCount(int count) { ThePool().SetCount(count); }
int GetWorkerCount() { return ThePool().Count(); }
void RunParallel(int count, const std::function<void(int)>& body) { ThePool().Run(count, body); }
void StopWorkers() { ThePool().StopAll(); }

}  // namespace platform
