// The dev server as a child process of a test, and the client's message pump run until a condition holds.
#pragma once
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/socket_messages.h"
#include "net/receive_pump.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/socket.h"
#include "platform/paths.h"
#include "support/test_files.h"
#include "ui/login/server_list_manager.h"

// POSIX leaves it to the program to declare this. It is handed to the spawn so that the child gets
// the environment of the test.
extern char** environ;

namespace nettest {

class DevServerProcess {
public:
    // Returns true only once the server has written its listening line to the log, so a test can
    // connect right away. It looks up to 300 times with 10 ms between, about three seconds. After
    // a timeout m_Pid is kept, so Stop or the destructor still ends the child.
    bool Start(const std::string& dataDir, const std::string& logPath, const std::string& host, uint16_t connectPort,
               uint16_t gamePort) {
        m_Log = logPath;
        const std::string exe = std::string(VASK_BINARY_DIR) + "/devserver";
        const std::string cport = std::to_string(connectPort), gport = std::to_string(gamePort);
        std::vector<std::string> args = {exe,  "--data",         dataDir, "--log",       logPath, "--host",
                                         host, "--connect-port", cport,   "--game-port", gport};
        // The pointers lead into the strings of args, so args must not change or go away before
        // the spawn. The list has to end with a null.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        if (posix_spawn(&m_Pid, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
        for (int i = 0; i < 300; ++i) {
            if (test_support::ReadWholeFile(m_Log).find("# listening") != std::string::npos) return true;
            platform::SleepMs(10);
        }
        return false;
    }
    // SIGTERM, then the exit code (-1 when it did not end cleanly).
    int Stop() {
        if (m_Pid <= 0) return -1;
        kill(m_Pid, SIGTERM);
        int status = 0;
        // Waits for the child to be gone and collects it, so no zombie process remains and its
        // ports can be used again.
        waitpid(m_Pid, &status, 0);
        // Makes a second Stop return -1 and keeps the destructor from signalling a process number
        // that may by now belong to another process.
        m_Pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ~DevServerProcess() {
        if (m_Pid > 0) Stop();
    }
    std::string Log() const { return test_support::ReadWholeFile(m_Log); }

private:
    pid_t m_Pid = 0;
    std::string m_Log;
};

// Messages come first because handling a read event queues the frames that ProcessReceivedPackets
// then dispatches in the same pass.
inline void PumpClient() {
    platform::Message m;
    while (platform::PeekMessage(&m, true)) HandleSocketMessage(m.message, m.wParam, m.lParam);
    ProcessReceivedPackets(0);
}

inline bool PumpClientUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    // Counts 2 per round, not real time: the default 5000 means 2500 rounds, and time spent in
    // PumpClient comes on top.
    for (int waited = 0; waited < timeoutMs; waited += 2) {
        PumpClient();
        if (done()) return true;
        platform::PollSockets(2);
    }
    return done();
}

// The group descriptions that start-up reads from the run folder, so the listed servers find their groups.
inline bool LoadGroupDescriptions(const std::string& runDir) {
    // Gives false both for a file that cannot be read and for one without a single record.
    std::vector<uint8_t> file;
    if (!platform::ReadFileBytes((runDir + "/Data/Local/ServerList.bmd").c_str(), file)) return false;
    std::map<uint16_t, ServerGroupDescription> groups;
    ReadServerListRecords(file.data(), file.size(), groups);
    for (const auto& g : groups) GetServerListManager()->AddGroupDescription(g.first, g.second);
    return !groups.empty();
}

}  // namespace nettest
