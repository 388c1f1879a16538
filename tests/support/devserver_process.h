// The dev server as a child process of a test (started on a data folder, waited for until it listens, stopped with
// SIGTERM or killed), and the client's message pump run until a condition holds.
#pragma once
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/socket_messages.h"
#include "net/receive_pump.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/socket.h"
#include "support/test_files.h"

extern char** environ;

namespace test_support {

// The run-queue wait (the second number) of a thread's schedstat file, in nanoseconds; 0 when unreadable.
inline uint64_t RunQueueNsOf(const std::string& schedstat) {
    std::ifstream in(schedstat);
    uint64_t ran = 0, waited = 0;
    return in >> ran >> waited ? waited : 0;
}

class DevServerProcess {
public:
    DevServerProcess(std::string host, uint16_t connectPort, uint16_t gamePort)
        : m_Host(std::move(host)), m_wConnectPort(connectPort), m_wGamePort(gamePort) {}
    // extra: further options after the address and ports ("--wander-ms", "200").
    bool Start(const std::string& dataDir, const std::string& logPath, const std::vector<std::string>& extra = {}) {
        m_Log = logPath;
        const std::string exe = std::string(VASK_BINARY_DIR) + "/devserver";
        const std::string cport = std::to_string(m_wConnectPort), gport = std::to_string(m_wGamePort);
        std::vector<std::string> args = {exe,   "--data",         dataDir, "--log",       logPath, "--host",
                                         m_Host, "--connect-port", cport,   "--game-port", gport};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        if (posix_spawn(&m_Pid, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
        for (int i = 0; i < 300; ++i) {
            if (ReadWholeFile(m_Log).find("# listening") != std::string::npos) return true;
            platform::SleepMs(10);
        }
        return false;
    }
    // SIGTERM, then the exit code (-1 when it did not end cleanly).
    int Stop() {
        if (m_Pid <= 0) return -1;
        kill(m_Pid, SIGTERM);
        int status = 0;
        waitpid(m_Pid, &status, 0);
        m_Pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // SIGKILL: the server dies where it stands, as in a crash.
    void Kill() {
        if (m_Pid <= 0) return;
        kill(m_Pid, SIGKILL);
        int status = 0;
        waitpid(m_Pid, &status, 0);
        m_Pid = 0;
    }
    ~DevServerProcess() {
        if (m_Pid > 0) Stop();
    }
    std::string Log() const { return ReadWholeFile(m_Log); }
    // Seconds of processor time the server has used so far, in user and kernel mode together; -1 when
    // unreadable.
    double CpuSeconds() const {
        std::ifstream in("/proc/" + std::to_string(m_Pid) + "/stat");
        std::string line;
        if (!std::getline(in, line)) return -1;
        const size_t close = line.rfind(')');  // the name may hold spaces; the fields follow it
        if (close == std::string::npos) return -1;
        std::istringstream fields(line.substr(close + 2));
        std::string field;
        unsigned long long user = 0, system = 0;
        for (int n = 3; n <= 15 && fields >> field; ++n) {
            if (n == 14) user = std::stoull(field);
            if (n == 15) system = std::stoull(field);
        }
        return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    // Nanoseconds the server's one thread has waited, runnable, for a processor: what the machine's
    // load added to its answers.
    uint64_t RunQueueNs() const { return RunQueueNsOf("/proc/" + std::to_string(m_Pid) + "/schedstat"); }

private:
    std::string m_Host;
    uint16_t m_wConnectPort;
    uint16_t m_wGamePort;
    pid_t m_Pid = 0;
    std::string m_Log;
};

inline void PumpClient() {
    platform::Message m;
    while (platform::PeekMessage(&m, true)) HandleSocketMessage(m.message, m.wParam, m.lParam);
    ProcessReceivedPackets(0);
}

inline bool PumpClientUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    for (int waited = 0; waited < timeoutMs; waited += 2) {
        PumpClient();
        if (done()) return true;
        platform::PollSockets(2);
    }
    return done();
}

}  // namespace test_support
