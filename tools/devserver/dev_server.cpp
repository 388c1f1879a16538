// The dev server: a connect server and a game server on loopback that answer the client's first requests.
#include "dev_server.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/constants/stream_transform.h"
#include "core/packet_reader.h"
#include "net/client_info.h"
#include "net/client_socket.h"
#include "net/packet_builder.h"
#include "net/packet_cipher.h"
#include "net/receive_pump.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/socket.h"
#include "characters.h"
#include "control.h"
#include "login.h"
#include "request_log.h"
#include "requests.h"
#include "session.h"
#include "spawns.h"
#include "world.h"

namespace {

constexpr int MAX_CONNECTIONS = 16;
constexpr int POLL_MS = 100;

struct Connection {
    CClientSocket* socket;  // null = free slot
    bool game;              // game server (transform ports) or connect server
    uint8_t sendSerial;
    uint8_t recvSerial;
};

Connection s_Connections[MAX_CONNECTIONS];
CPacketCipherKeys s_DecryptKey;  // the server's side of the client's send key
CPacketCipherKeys s_EncryptKey;  // the server's side of the client's receive key
uint8_t s_byVersion[5];          // what the join answer reports, as the client compares it

bool ParsePort(const char* text, uint16_t* port) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!end || *end || v < 0 || v > 65535) return false;
    *port = static_cast<uint16_t>(v);
    return true;
}

std::string DataPath(const DevServerConfig& config, const char* gameName) {
    return platform::ResolvePath((config.dataDir + "\\" + gameName).c_str());
}

int IndexOf(const Connection& c) { return static_cast<int>(&c - s_Connections); }

void CloseConnection(Connection& c) {
    if (!c.socket) return;
    OnDevConnectionClosed(IndexOf(c));
    if (c.game) OnWorldConnectionClosed(IndexOf(c));
    c.socket->Close();
    delete c.socket;
    c.socket = nullptr;
}

void HandleFrame(Connection& c, const uint8_t* frame, uint32_t frameLength) {
    static uint8_t working[PACKET_BUFFER_SIZE];
    const uint8_t type = PacketReader(frame, frameLength).Byte();
    const uint8_t* message = frame;
    int length = static_cast<int>(frameLength);
    if (type == 0xC3 || type == 0xC4) {
        int d = DecipherFrame(s_DecryptKey, frame, frameLength, working);
        if (d < 2) {
            LogEvent("%s: frame of type %02X and %u bytes does not decipher", c.game ? "gs" : "cs", type,
                     frameLength);
            ++c.recvSerial;
            return;
        }
        // The deciphered bytes start with the serial.
        const uint8_t serial = PacketReader(working + 2, static_cast<size_t>(d)).Byte();
        if (serial != c.recvSerial)
            LogEvent("%s: serial %02X where %02X was expected", c.game ? "gs" : "cs", serial, c.recvSerial);
        c.recvSerial = static_cast<uint8_t>(serial + 1);
        message = ReheadDeciphered(type, working, d, &length);
    }
    if (length < 3) return;
    std::vector<uint8_t> plain(message, message + length);
    if (c.game) UnchainFrame(plain.data(), length);
    DispatchDevRequest(c.game ? DevServerSide::Game : DevServerSide::Connect, IndexOf(c), type, plain.data(), length);
}

void Accept(int listener, bool game) {
    uint32_t peer = 0;
    int handle = platform::SocketAccept(listener, &peer);
    if (handle == platform::INVALID_SOCKET_HANDLE) return;
    Connection* slot = nullptr;
    for (Connection& c : s_Connections)
        if (!c.socket) {
            slot = &c;
            break;
        }
    if (!slot) {
        LogEvent("connection refused: %d connections already", MAX_CONNECTIONS);
        platform::SocketClose(handle);
        return;
    }
    slot->socket = new CClientSocket;
    slot->socket->Attach(handle, game);
    slot->socket->SetStreamTransform(STREAM_TRANSFORM_K1, STREAM_TRANSFORM_K2);
    slot->game = game;
    slot->sendSerial = 0;
    slot->recvSerial = 0;
    LogEvent("%s: connection from %u.%u.%u.%u", game ? "gs" : "cs", peer >> 24, (peer >> 16) & 0xFF,
             (peer >> 8) & 0xFF, peer & 0xFF);
    if (game)
        SendDevJoinAnswer(IndexOf(*slot), OnWorldConnectionOpened(IndexOf(*slot)));
    else
        SendDevHello(IndexOf(*slot));
}

void Serve(Connection& c) {
    int waiting = platform::SocketPeek(c.socket->GetSocket());
    if (waiting == 0 || (waiting < 0 && platform::SocketLastError() != platform::SOCKET_ERROR_WOULDBLOCK)) {
        LogEvent("%s: connection closed", c.game ? "gs" : "cs");
        CloseConnection(c);
        return;
    }
    c.socket->ReceiveFrames();
    uint32_t length = 0;
    while (c.socket->GetSocket() != platform::INVALID_SOCKET_HANDLE) {
        const uint8_t* frame = c.socket->PopPacket(&length);
        if (!frame) break;
        HandleFrame(c, frame, length);
    }
    if (c.socket->GetSocket() == platform::INVALID_SOCKET_HANDLE) {
        LogEvent("%s: connection closed after a protocol fault", c.game ? "gs" : "cs");
        CloseConnection(c);
    }
}

}  // namespace

bool ParseDevServerOptions(int argc, char** argv, DevServerConfig* config) {
    for (int i = 1; i < argc; i += 2) {
        std::string opt = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        bool ok = value != nullptr;
        if (opt == "--data" && ok) config->dataDir = value;
        else if (opt == "--log" && ok) config->logPath = value;
        else if (opt == "--host" && ok) config->host = value;
        else if (opt == "--connect-port" && ok) ok = ParsePort(value, &config->connectPort);
        else if (opt == "--game-port" && ok) ok = ParsePort(value, &config->gamePort);
        else if (opt == "--wander-ms" && ok) config->wanderMs = static_cast<uint32_t>(std::strtoul(value, nullptr, 10));
        else if (opt == "--control" && ok) config->controlPath = value;
        else ok = false;
        if (!ok) {
            std::fprintf(stderr,
                         "usage: devserver [--data DIR] [--log FILE] [--host 127.0.0.N] [--connect-port N] "
                         "[--game-port N] [--wander-ms N] [--control FIFO]\n");
            return false;
        }
    }
    return true;
}

// Answers carry no chaining: every field went in as it is. The client's own send routine sends them,
// enciphered with the connection's own serial when asked.
void SendDevFrame(int connection, CStreamPacketEngine& frame, bool encrypt, bool forceC4) {
    if (connection < 0 || connection >= MAX_CONNECTIONS || !s_Connections[connection].socket) return;
    Connection& c = s_Connections[connection];
    frame.WriteSize();
    SendFrameOn(*c.socket, s_EncryptKey, c.sendSerial, frame.GetBuffer(), frame.GetLength(), encrypt, forceC4);
}

int RunDevServer(const DevServerConfig& config, volatile int* stop) {
    uint32_t address = 0;
    if (!platform::ParseIPv4(config.host.c_str(), &address) || (address >> 24) != 127) {
        std::fprintf(stderr, "devserver: %s is not a loopback address\n", config.host.c_str());
        return 2;
    }
    // The client applies the stream transform exactly on the transform ports, and so does every game
    // connection here: a game port outside them would give connections no client can read.
    if (config.gamePort < TRANSFORM_PORT_FIRST || config.gamePort > TRANSFORM_PORT_LAST) {
        std::fprintf(stderr, "devserver: game port %u is outside the transform ports %u-%u the client expects\n",
                     config.gamePort, TRANSFORM_PORT_FIRST, TRANSFORM_PORT_LAST);
        return 2;
    }
    if (!OpenRequestLog(config.logPath)) {
        std::fprintf(stderr, "devserver: cannot open %s\n", config.logPath.c_str());
        return 2;
    }
    if (!LoadDevAccounts(DataPath(config, "Data\\Server\\accounts.txt"))) {
        std::fprintf(stderr, "devserver: cannot read the accounts in %s\n", config.dataDir.c_str());
        CloseRequestLog();
        return 2;
    }
    SetupDevGameServers(config.gamePort);
    InitDevWorld(config.dataDir, SendDevFrame);
    InitDevSpawns(config.dataDir, SendDevFrame, config.wanderMs);
    SetDevCharacterFolder(DataPath(config, "Data\\Server\\characters"));
    SetDevCharacterAccounts(DevAccountNames());
    const std::string dec = DataPath(config, "Data\\Server\\Dec1.dat");
    const std::string enc = DataPath(config, "Data\\Server\\Enc2.dat");
    if (!LoadKeyFile(s_DecryptKey, dec.c_str(), KEY_FILE_ID_THREE_GROUPS, true, false, true, true) ||
        !LoadKeyFile(s_EncryptKey, enc.c_str(), KEY_FILE_ID_THREE_GROUPS, true, true, false, true)) {
        std::fprintf(stderr, "devserver: cannot load the server keys from %s\n", config.dataDir.c_str());
        LogEvent("cannot load the server keys");
        CloseRequestLog();
        return 2;
    }
    // The join answer reports the version the client was built with, so it passes the check.
    std::vector<uint8_t> bytes;
    CClientInfo info;
    if (platform::ReadFileBytes(DataPath(config, "Data\\Local\\Main.bmd").c_str(), bytes) &&
        DecodeClientInfo(bytes.data(), bytes.size(), info)) {
        for (int n = 1; n <= 5; ++n)
            s_byVersion[n - 1] = static_cast<uint8_t>(info.m_byVersion[CLIENT_INFO_VERSION_POSITIONS[n - 1]] - n);
        SetDevExpectedClient(s_byVersion, info.m_bySerial1, info.m_bySerial2);
    }
    InitDevSession(config.host, s_byVersion);
    if (!config.controlPath.empty() && !OpenDevControl(config.controlPath)) {
        std::fprintf(stderr, "devserver: cannot open the control FIFO %s\n", config.controlPath.c_str());
        CloseRequestLog();
        return 2;
    }
    // Listener 0 is the connect server's, then one per game server that takes players.
    std::vector<int> listeners = {platform::SocketListen(address, config.connectPort, 8)};
    for (const DevGameServer& g : GetDevGameServers())
        if (g.port) listeners.push_back(platform::SocketListen(address, g.port, 8));
    for (int l : listeners)
        if (l == platform::INVALID_SOCKET_HANDLE) {
            std::fprintf(stderr, "devserver: cannot listen on %s:%u and the game ports from %u\n", config.host.c_str(),
                         config.connectPort, config.gamePort);
            for (int h : listeners) platform::SocketClose(h);
            CloseDevControl();
            CloseRequestLog();
            return 2;
        }
    for (const DevGameServer& g : GetDevGameServers())
        if (g.port) LogEvent("game server %u (load %u) on %s:%u", g.code, g.load, config.host.c_str(), g.port);
    LogEvent("listening: connect server %s:%u, game server %s:%u", config.host.c_str(), config.connectPort,
             config.host.c_str(), config.gamePort);

    const int listenerCount = static_cast<int>(listeners.size());
    while (!*stop) {
        TickDevSpawns(platform::GetTickCount());
        PollDevControl();
        std::vector<int> handles(listeners), owners(listeners.size());
        for (int i = 0; i < listenerCount; ++i) owners[i] = -1 - i;
        handles.resize(listenerCount + MAX_CONNECTIONS);
        owners.resize(listenerCount + MAX_CONNECTIONS);
        bool readable[32 + MAX_CONNECTIONS];
        int count = listenerCount;
        for (int i = 0; i < MAX_CONNECTIONS; ++i) {
            if (!s_Connections[i].socket) continue;
            if (s_Connections[i].socket->PendingCount() > 0) s_Connections[i].socket->FlushSendBuffer();
            handles[count] = s_Connections[i].socket->GetSocket();
            owners[count++] = i;
        }
        if (platform::SocketWaitReadable(handles.data(), count, readable, POLL_MS) <= 0) continue;
        for (int k = 0; k < count; ++k) {
            if (!readable[k]) continue;
            if (owners[k] < 0) Accept(listeners[-1 - owners[k]], owners[k] != -1);
            else if (s_Connections[owners[k]].socket) Serve(s_Connections[owners[k]]);
        }
    }

    for (Connection& c : s_Connections) CloseConnection(c);
    for (int l : listeners) platform::SocketClose(l);
    CloseDevControl();
    LogEvent("stopped");
    CloseRequestLog();
    return 0;
}
