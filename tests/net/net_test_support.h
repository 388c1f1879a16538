// Shared pieces of the network tests: a paired key set, a loopback peer, the message pump and the log.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants/stream_transform.h"
#include "core/error_report.h"
#include "net/client_socket.h"
#include "net/packet_cipher.h"
#include "net/receive_pump.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/socket.h"
#include "support/test_files.h"
#include "test_keys.h"

namespace nettest {

// A loopback address of this test process's own (127.P.P.n, P from the process id), so test runs
// side by side never share an address and port.
inline std::string TestHost(int n) {
    const unsigned pid = static_cast<unsigned>(getpid());
    return "127." + std::to_string((pid >> 8) & 0xFF) + "." + std::to_string(pid & 0xFF) + "." +
           std::to_string(n);
}

// A loopback listener and the one connection it accepted: the client's peer in a test.
class LoopbackPeer {
public:
    // host inside 127.0.0.0/8 but not 127.0.0.1 (the client refuses that); port 0 = any free one.
    explicit LoopbackPeer(const std::string& host, uint16_t port = 0) : m_Host(host) {
        uint32_t address = 0;
        platform::ParseIPv4(host.c_str(), &address);
        m_hListener = platform::SocketListen(address, port, 4);
        platform::SocketLocalPort(m_hListener, &m_wPort);
    }
    ~LoopbackPeer() {
        platform::SocketClose(m_hAccepted);
        platform::SocketClose(m_hListener);
    }
    bool Listening() const { return m_hListener != platform::INVALID_SOCKET_HANDLE; }
    uint16_t Port() const { return m_wPort; }
    const char* Host() const { return m_Host.c_str(); }

    bool Accept(int timeoutMs = 2000) {
        for (int waited = 0; waited < timeoutMs; waited += 5) {
            m_hAccepted = platform::SocketAccept(m_hListener, nullptr);
            if (m_hAccepted != platform::INVALID_SOCKET_HANDLE) return true;
            platform::SleepMs(5);
        }
        return false;
    }
    void Send(const std::vector<uint8_t>& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            int n = platform::SocketSend(m_hAccepted, bytes.data() + sent, bytes.size() - sent);
            if (n > 0) sent += n;
            else platform::SleepMs(1);
        }
    }
    // Reads what waits now, waiting up to timeoutMs for at least `atLeast` bytes in all.
    std::vector<uint8_t> Receive(size_t atLeast, int timeoutMs = 2000) {
        std::vector<uint8_t> out;
        uint8_t buffer[65536];
        for (int waited = 0; waited <= timeoutMs; waited += 2) {
            int n;
            while ((n = platform::SocketRecv(m_hAccepted, buffer, sizeof(buffer))) > 0)
                out.insert(out.end(), buffer, buffer + n);
            if (out.size() >= atLeast) break;
            platform::SleepMs(2);
        }
        return out;
    }
    void CloseConnection() {
        platform::SocketClose(m_hAccepted);
        m_hAccepted = platform::INVALID_SOCKET_HANDLE;
    }
    bool PeerClosed(int timeoutMs = 2000) {
        for (int waited = 0; waited <= timeoutMs; waited += 2) {
            if (platform::SocketPeek(m_hAccepted) == 0) return true;
            if (platform::SocketPeek(m_hAccepted) < 0 &&
                platform::SocketLastError() != platform::SOCKET_ERROR_WOULDBLOCK)
                return true;
            platform::SleepMs(2);
        }
        return false;
    }

private:
    std::string m_Host;
    int m_hListener = platform::INVALID_SOCKET_HANDLE;
    int m_hAccepted = platform::INVALID_SOCKET_HANDLE;
    uint16_t m_wPort = 0;
};

// Runs the message pump as the client's loop would, each message through the handler, until `done`
// holds or the time is up.
inline bool PumpUntil(const std::function<bool()>& done, int timeoutMs,
                      const std::function<void(const platform::Message&)>& onMessage) {
    for (int waited = 0; waited <= timeoutMs; waited += 1) {
        platform::Message m;
        while (platform::PeekMessage(&m, true)) onMessage(m);
        if (done()) return true;
        platform::PollSockets(1);
    }
    return done();
}

// The client's log in a file of the test's own, read back whole.
class TestLog {
public:
    // name: a file name, or a path below the build folder; a bare name gets the process id in front.
    explicit TestLog(const std::string& name) {
        m_Path = std::string(VASK_BINARY_DIR) + "/" +
                 (name.find('/') == std::string::npos ? std::to_string(getpid()) + "_" + name : name);
        std::remove(m_Path.c_str());
        g_ErrorReport.Create(m_Path.c_str());
    }
    // Kept for a look when the test failed.
    ~TestLog() {
        g_ErrorReport.Destroy();
        if (!::testing::Test::HasFailure()) std::remove(m_Path.c_str());
    }
    std::string Text() const {
        g_ErrorReport.Flush();
        return test_support::ReadWholeFile(m_Path);
    }
    bool Contains(const std::string& s) const { return Text().find(s) != std::string::npos; }

private:
    std::string m_Path;
};

}  // namespace nettest
