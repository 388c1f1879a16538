// A worker thread of the game with a stop request it polls in its waits (in place of a thread handle,
// its stop event and WaitForSingleObject); a process forked from the owner leaves the owner's thread alone.
#pragma once
#include <atomic>
#include <functional>
#include <thread>

namespace platform {

class WorkerThread {
public:
    WorkerThread() = default;
    ~WorkerThread() { Stop(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts the body unless a thread runs already.
    void Start(std::function<void()> body);
    // Asks the body to return and waits until it has; a forked copy of the owner only forgets the thread.
    void Stop();
    bool IsRunning() const { return m_Thread.joinable(); }
    // Called by the body: true once the stop was asked.
    bool IsStopRequested() const { return m_bStop.load(); }
    // Called by the body: waits the microseconds or until the stop is asked; false when it was.
    bool Wait(long microseconds) const;

private:
    std::thread m_Thread;
    std::atomic<bool> m_bStop{false};
    long m_OwnerProcess = 0;
};

}  // namespace platform
