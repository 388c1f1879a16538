// The dev server: a connect server and a game server on loopback that answer the client's first requests.
#include "dev_server.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "core/constants/stream_transform.h"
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
std::string s_strHost;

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

void CloseConnection(Connection& c) {
    if (!c.socket) return;
    OnDevConnectionClosed(static_cast<int>(&c - s_Connections));
    if (c.game) OnWorldConnectionClosed(static_cast<int>(&c - s_Connections));
    c.socket->Close();
    delete c.socket;
    c.socket = nullptr;
}

// Frames from the servers carry no chaining: every field goes in as it is. The client's own send
// routine sends them, enciphered with the connection's own serial when asked.
void SendEngine(Connection& c, CStreamPacketEngine& engine, bool encrypt, bool forceC4) {
    engine.WriteSize();
    SendFrameOn(*c.socket, s_EncryptKey, c.sendSerial, engine.GetBuffer(), engine.GetLength(), encrypt, forceC4);
}

void SendHello(Connection& c) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF4);
    const uint8_t sub = 0x05;
    e.AddData(&sub, 1, false);
    SendEngine(c, e, false, false);
}

void SendServerList(Connection& c) {
    CStreamPacketEngine e;
    e.Init(0xC2, 0xF4);
    const uint8_t sub = 0x06;
    e.AddData(&sub, 1, false);
    AddDevServerList(e);
    SendEngine(c, e, false, false);
}

void SendServerAddress(Connection& c, const uint8_t* m, int length) {
    const DevGameServer* server = length >= 6 ? FindDevGameServer(static_cast<uint16_t>(m[4] | m[5] << 8)) : nullptr;
    if (!server || server->port == 0) {
        LogEvent("cs: no open server for the choice");
        return;
    }
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF4);
    uint8_t body[1 + 16 + 2] = {0x03};
    std::strncpy(reinterpret_cast<char*>(body + 1), s_strHost.c_str(), 15);
    body[17] = static_cast<uint8_t>(server->port & 0xFF);
    body[18] = static_cast<uint8_t>(server->port >> 8);
    e.AddData(body, sizeof(body), false);
    SendEngine(c, e, false, false);
}

void SendJoinAnswer(Connection& c, uint16_t key) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF1);
    uint8_t body[1 + 1 + 2 + 5] = {0x00, 0x01, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key & 0xFF)};
    std::memcpy(body + 4, s_byVersion, 5);
    e.AddData(body, sizeof(body), false);
    SendEngine(c, e, true, false);  // built as C1, leaves as C3
}

void SendServerTime(Connection& c) {
    std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    const int32_t fields[6] = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                               local.tm_hour, local.tm_min, local.tm_sec};
    CStreamPacketEngine e;
    e.Init(0xC1, 0xFB);
    const uint8_t sub = 0x00;
    e.AddData(&sub, 1, false);
    for (int32_t f : fields) {
        const uint8_t le[4] = {static_cast<uint8_t>(f), static_cast<uint8_t>(f >> 8),
                               static_cast<uint8_t>(f >> 16), static_cast<uint8_t>(f >> 24)};
        e.AddData(le, 4, false);
    }
    SendEngine(c, e, true, false);
}

void SendWelcomeNotice(Connection& c) {
    CStreamPacketEngine e;
    e.Init(0xC2, 0x0D);
    static const char text[] = "Welcome to the dev server.";
    const uint8_t kind = 0;
    e.AddData(&kind, 1, false);
    e.AddData(text, sizeof(text), false);
    SendEngine(c, e, true, true);  // built as C2, forced to C4
}

// The log-out answer F1 02 with the kind asked for as its result (0 quit, 1 character selection, 2 server
// selection), as a game server grants every log-out.
void SendLogOutAnswer(Connection& c, uint8_t kind) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF1);
    const uint8_t body[2] = {0x02, kind};
    e.AddData(body, sizeof(body), false);
    SendEngine(c, e, true, false);
}

bool HasSubCode(uint8_t opcode) { return opcode == 0xF1 || opcode == 0xF3 || opcode == 0xF4; }

void HandleConnectServerRequest(Connection& c, const uint8_t* m, int length) {
    if (length < 4 || m[2] != 0xF4) return;
    if (m[3] == 0x06) SendServerList(c);
    else if (m[3] == 0x03) SendServerAddress(c, m, length);
}

// The character list (with the class cards after it), creation and deletion of the connection's account.
void HandleCharacterRequest(Connection& c, uint8_t sub, const uint8_t* m, int length) {
    const std::string account = DevConnectionAccount(static_cast<int>(&c - s_Connections));
    if (account.empty()) {
        LogEvent("gs: character request before a login");
        return;
    }
    CStreamPacketEngine e;
    if (sub == 0x00) {
        BuildDevCharacterList(account, e);
        SendEngine(c, e, false, false);
        BuildDevClassCards(e);
    } else if (sub == 0x01) {
        BuildDevCreateAnswer(account, m, length, e);
    } else {
        BuildDevDeleteAnswer(account, DevDeleteCode(account), m, length, e);
    }
    SendEngine(c, e, false, false);
}

void HandleGameServerRequest(Connection& c, const uint8_t* m, int length) {
    const int header = m[0] == 0xC2 ? 3 : 2;
    if (length == header + 1 && m[header] == 0x71) {  // the ping: answered at once, as it came
        CStreamPacketEngine e;
        e.Init(0xC1, 0x71);
        SendEngine(c, e, false, false);
        return;
    }
    if (length < header + 2) return;
    if (HandleWorldRequest(static_cast<int>(&c - s_Connections), m, length)) return;
    const uint8_t opcode = m[header];
    const uint8_t sub = m[header + 1];
    if (opcode == 0xF1 && sub == 0x01) {
        CStreamPacketEngine e;
        BuildDevLoginAnswer(e, CheckDevLogin(static_cast<int>(&c - s_Connections), m, length));
        SendEngine(c, e, true, false);
    }
    if (opcode == 0xF3 && sub <= 0x02) HandleCharacterRequest(c, sub, m, length);
    if (opcode == 0xF3 && sub == 0x09) {
        SendServerTime(c);
        SendWelcomeNotice(c);
    } else if (opcode == 0xF1 && sub == 0x02 && length >= header + 3 && m[header + 2] <= 2) {
        SendLogOutAnswer(c, m[header + 2]);
    }
}

void HandleFrame(Connection& c, const uint8_t* frame, uint32_t frameLength) {
    static uint8_t working[PACKET_BUFFER_SIZE];
    const uint8_t type = frame[0];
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
        if (working[2] != c.recvSerial)
            LogEvent("%s: serial %02X where %02X was expected", c.game ? "gs" : "cs", working[2], c.recvSerial);
        c.recvSerial = static_cast<uint8_t>(working[2] + 1);
        message = ReheadDeciphered(type, working, d, &length);
    }
    if (length < 3) return;
    std::vector<uint8_t> plain(message, message + length);
    if (c.game) UnchainFrame(plain.data(), length);
    const int header = plain[0] == 0xC2 ? 3 : 2;
    LogRequest(c.game ? "gs" : "cs", type, plain.data(), length, HasSubCode(plain[header]));
    if (c.game)
        HandleGameServerRequest(c, plain.data(), length);
    else
        HandleConnectServerRequest(c, plain.data(), length);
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
        SendJoinAnswer(*slot, OnWorldConnectionOpened(static_cast<int>(slot - s_Connections)));
    else
        SendHello(*slot);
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

int RunDevServer(const DevServerConfig& config, volatile int* stop) {
    uint32_t address = 0;
    if (!platform::ParseIPv4(config.host.c_str(), &address) || (address >> 24) != 127) {
        std::fprintf(stderr, "devserver: %s is not a loopback address\n", config.host.c_str());
        return 2;
    }
    if (!OpenRequestLog(config.logPath)) {
        std::fprintf(stderr, "devserver: cannot open %s\n", config.logPath.c_str());
        return 2;
    }
    s_strHost = config.host;
    if (!LoadDevAccounts(DataPath(config, "Data\\Server\\accounts.txt"))) {
        std::fprintf(stderr, "devserver: cannot read the accounts in %s\n", config.dataDir.c_str());
        CloseRequestLog();
        return 2;
    }
    SetupDevGameServers(config.gamePort);
    const WorldSendFn send = [](int slot, CStreamPacketEngine& e, bool encrypt, bool forceC4) {
        if (s_Connections[slot].socket) SendEngine(s_Connections[slot], e, encrypt, forceC4);
    };
    InitDevWorld(config.dataDir, send);
    InitDevSpawns(config.dataDir, send, config.wanderMs);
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
