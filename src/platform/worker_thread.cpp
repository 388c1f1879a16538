// The worker thread: start, polled stop request and waits, and its end in the owner process only.
#include "platform/worker_thread.h"

#include <chrono>
#include <unistd.h>

namespace platform {

namespace {
// The stop request is seen within one slice of a wait.
constexpr long kSliceMicroseconds = 500;
}  // namespace

void WorkerThread::Start(std::function<void()> body) {
    if (m_Thread.joinable()) return;
    m_bStop = false;
    m_OwnerProcess = static_cast<long>(::getpid());
    m_Thread = std::thread(std::move(body));
}

void WorkerThread::Stop() {
    if (!m_Thread.joinable()) return;
    m_bStop = true;
    // A forked child holds a copy of the thread's record but not the thread: nothing to wait for.
    if (static_cast<long>(::getpid()) != m_OwnerProcess)
        m_Thread.detach();
    else
        m_Thread.join();
}

bool WorkerThread::Wait(long microseconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(microseconds);
    while (!m_bStop.load()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= until) return true;
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(until - now).count();
        std::this_thread::sleep_for(std::chrono::microseconds(left < kSliceMicroseconds ? left : kSliceMicroseconds));
    }
    return false;
}

}  // namespace platform
