// A game connection driven by a test against the dev server: requests built as the client builds them.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/stream_transform.h"
#include "data/table_file.h"
#include "net/client_socket.h"
#include "net/game_session.h"
#include "net/map_server_change.h"
#include "net/packet_builder.h"
#include "net/packet_cipher.h"
#include "net/receive_pump.h"
#include "platform/socket.h"

namespace nettest {

// One game connection driven by the test: requests built as the client builds them, answers
// deciphered and re-headed as the client's pump does.
class ScriptedPlayer {
public:
    // transform: the game ports' stream transform runs (a chat room's connection has none).
    ScriptedPlayer(std::string host, uint16_t gamePort, bool transform = true)
        : m_Host(std::move(host)), m_GamePort(gamePort), m_bTransform(transform) {}
    // from: the loopback address the connection comes from, when not the host's own choice.
    bool Connect(const std::string& from = std::string()) {
        uint32_t address = 0;
        if (!platform::ParseIPv4(m_Host.c_str(), &address)) return false;
        // The platform's handle is no descriptor: the socket takes the lowest free one, found before.
        const int fd = ::dup(0);
        if (fd >= 0) ::close(fd);
        const int handle = platform::SocketCreate();
        if (handle == platform::INVALID_SOCKET_HANDLE) return false;
        sockaddr_in local{};
        local.sin_family = AF_INET;
        const bool bound = from.empty() || (fd >= 0 && inet_pton(AF_INET, from.c_str(), &local.sin_addr) == 1 &&
                                            bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) == 0);
        if (!bound || platform::SocketConnect(handle, address, m_GamePort) != 0) {
            platform::SocketClose(handle);
            return false;
        }
        platform::SocketSetNonBlocking(handle, true);
        m_Socket.Attach(handle, m_bTransform);
        m_Socket.SetStreamTransform(STREAM_TRANSFORM_K1, STREAM_TRANSFORM_K2);
        return true;
    }
    void Close() { m_Socket.Close(); }
    bool Open() const { return m_Socket.GetSocket() != platform::INVALID_SOCKET_HANDLE; }
    void Send(CStreamPacketEngine& e, bool encrypt) {
        e.WriteSize();
        SendFrameOn(m_Socket, g_SendKey, m_SendSerial, e.GetBuffer(), e.GetLength(), encrypt, false);
    }
    // The login request as the client builds it (the version and serial of the loaded client-info block),
    // the tick count given so a test can send the same one twice.
    static CStreamPacketEngine LoginRequest(const char* account, const char* password, uint32_t tick) {
        uint8_t a[10] = {}, p[20] = {};
        std::memcpy(a, account, strnlen(account, sizeof(a)));
        std::memcpy(p, password, strnlen(password, sizeof(p)));
        Xor3ByteKey(a, sizeof(a));
        Xor3ByteKey(p, sizeof(p));
        uint8_t version[5];
        GetClientVersionBytes(version);
        CStreamPacketEngine e;
        e.Init(0xC1, 0xF1);
        e.AddByte(0x01);
        e.AddData(a, sizeof(a), true);
        e.AddData(p, sizeof(p), true);
        e.AddDword(tick);
        e.AddData(version, sizeof(version), true);
        e.AddData(GetLoginSerial(), 16, true);
        return e;
    }
    // Sends the login encrypted and answers its result, or -1 when no answer came.
    int LogIn(const char* account, const char* password, uint32_t tick = 1) {
        CStreamPacketEngine e = LoginRequest(account, password, tick);
        Send(e, true);
        const std::vector<uint8_t> answer = Await(0xF1, 0x01);
        return answer.size() >= 5 ? answer[4] : -1;
    }
    // Bytes as they go on the wire (the stream transform still applies).
    void SendWire(const std::vector<uint8_t>& bytes) {
        m_Socket.SendRaw(bytes.data(), static_cast<int>(bytes.size()));
    }
    // Connected, greeted, logged in and in the world as the character; false when a step failed.
    bool Enter(const char* account, const char* password, const char* name, uint32_t tick = 1,
               const std::string& from = std::string()) {
        if (!Connect(from)) return false;
        const std::vector<uint8_t> hello = Await(0xF1, 0x00);
        if (hello.size() < 7 || LogIn(account, password, tick) != 1) return false;
        m_Key = static_cast<uint16_t>(hello[5] << 8 | hello[6]);
        Join(name);
        return !Await(0xF3, 0x03).empty();
    }
    // Connected to the server a move named (C1 B1 00, as received) and in its world as the character by
    // the move's ticket (C1 B1 01, enciphered, as the client joins); false when a step failed.
    bool EnterByTicket(const char* account, const char* name, const std::vector<uint8_t>& move, uint32_t tick = 1) {
        if (move.size() < 40 || !Connect()) return false;
        const std::vector<uint8_t> hello = Await(0xF1, 0x00);
        if (hello.size() < 7) return false;
        m_Key = static_cast<uint16_t>(hello[5] << 8 | hello[6]);
        uint8_t a[12] = {}, n[12] = {};
        std::memcpy(a, account, strnlen(account, 10));
        std::memcpy(n, name, strnlen(name, 10));
        Xor3ByteKey(a, sizeof(a));
        uint8_t version[5];
        GetClientVersionBytes(version);
        CStreamPacketEngine e;
        e.Init(0xC1, 0xB1);
        e.AddByte(0x01);
        e.AddData(a, sizeof(a), true);
        e.AddData(n, sizeof(n), true);
        e.AddData(move.data() + 24, 16, true);
        e.AddDword(tick);
        e.AddData(version, sizeof(version), true);
        e.AddData(GetLoginSerial(), 16, true);
        Send(e, true);
        const std::vector<uint8_t> joined = Await(0xB1, 0x01);
        return joined.size() >= 5 && joined[4] == 1 && !Await(0xF3, 0x03).empty();
    }
    // The server key of the greeting Enter read.
    uint16_t Key() const { return m_Key; }
    // The name goes in a 10-byte wire field: a name of 10 characters fills it without a zero.
    void Join(const char* name) {
        CStreamPacketEngine e;
        e.Init(0xC1, 0xF3);
        e.AddByte(0x03);
        e.AddFixedText(name, 10, true);
        Send(e, false);
    }
    // The next frame of the opcode (and sub-code, when not -1); the frames before it are kept.
    std::vector<uint8_t> Await(int opcode, int subCode = -1, int timeoutMs = 3000) {
        for (int waited = 0; waited <= timeoutMs; waited += 5) {
            for (size_t i = 0; i < m_Frames.size(); ++i) {
                const std::vector<uint8_t>& f = m_Frames[i];
                const int header = f[0] == 0xC2 ? 3 : 2;
                if (static_cast<int>(f.size()) <= header || f[header] != opcode) continue;
                if (subCode >= 0 && (static_cast<int>(f.size()) <= header + 1 || f[header + 1] != subCode)) continue;
                std::vector<uint8_t> found = f;
                m_Frames.erase(m_Frames.begin() + static_cast<long>(i));
                return found;
            }
            Pump(5);
        }
        return {};
    }
    // Every frame of the opcode that arrives within the time, in order.
    std::vector<std::vector<uint8_t>> Collect(int opcode, int forMs) {
        std::vector<std::vector<uint8_t>> out;
        for (int waited = 0; waited <= forMs; waited += 5) {
            Pump(5);
            for (size_t i = 0; i < m_Frames.size();) {
                const std::vector<uint8_t>& f = m_Frames[i];
                const int header = f[0] == 0xC2 ? 3 : 2;
                if (static_cast<int>(f.size()) > header && f[header] == opcode) {
                    out.push_back(f);
                    m_Frames.erase(m_Frames.begin() + static_cast<long>(i));
                } else {
                    ++i;
                }
            }
        }
        return out;
    }
    // Every frame that has arrived by now, in order, without waiting; none is kept.
    std::vector<std::vector<uint8_t>> TakeAll() {
        Pump(0);
        std::vector<std::vector<uint8_t>> out;
        out.swap(m_Frames);
        return out;
    }
    // Nothing of the opcode arrives within the time.
    bool Quiet(int opcode, int timeoutMs = 300) { return Await(opcode, -1, timeoutMs).empty(); }

private:
    void Pump(int timeoutMs) {
        int handle = m_Socket.GetSocket();
        bool readable = false;
        if (handle == platform::INVALID_SOCKET_HANDLE) return;
        if (platform::SocketWaitReadable(&handle, 1, &readable, timeoutMs) <= 0 || !readable) return;
        m_Socket.ReceiveFrames();
        uint32_t length = 0;
        while (const uint8_t* frame = m_Socket.PopPacket(&length)) {
            if (frame[0] == 0xC3 || frame[0] == 0xC4) {
                uint8_t working[PACKET_BUFFER_SIZE];
                const int d = DecipherFrame(g_ReceiveKey, frame, length, working);
                if (d < 2) continue;
                int plain = 0;
                const uint8_t* m = ReheadDeciphered(frame[0], working, d, &plain);
                m_Frames.emplace_back(m, m + plain);
            } else {
                m_Frames.emplace_back(frame, frame + length);
            }
        }
    }
    std::string m_Host;
    uint16_t m_GamePort;
    bool m_bTransform = true;
    CClientSocket m_Socket;
    uint16_t m_Key = 0;
    uint8_t m_SendSerial = 0;
    std::vector<std::vector<uint8_t>> m_Frames;
};

}  // namespace nettest
