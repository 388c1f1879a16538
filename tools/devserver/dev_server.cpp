// The dev server: a connect server and a game server on loopback that answer the client's first requests.
#include "devserver/dev_server.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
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
#include "devserver/answer_layouts.h"
#include "devserver/events/arena_rounds.h"
#include "devserver/items/cash_shop.h"
#include "devserver/events/castle_siege.h"
#include "devserver/world/characters.h"
#include "devserver/social/chat_rooms.h"
#include "devserver/connection_limits.h"
#include "devserver/control.h"
#include "devserver/events/event_clock.h"
#include "devserver/events/event_times.h"
#include "devserver/events/cursed_temple.h"
#include "devserver/events/doppelganger.h"
#include "devserver/events/events.h"
#include "devserver/events/fortress.h"
#include "devserver/events/zozavuz.h"
#include "devserver/events/rezedaz.h"
#include "devserver/items/ground_items.h"
#include "devserver/world/helper.h"
#include "devserver/login.h"
#include "devserver/items/mix_requests.h"
#include "devserver/social/parties.h"
#include "devserver/world/pets.h"
#include "devserver/world/server_moves.h"
#include "devserver/request_log.h"
#include "devserver/requests.h"
#include "devserver/session.h"
#include "devserver/items/shop_files.h"
#include "devserver/slots.h"
#include "devserver/world/spawns.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"
#include "devserver/events/zedivez_tower.h"

namespace {

constexpr int POLL_MS = 100;
constexpr int FRAMES_PER_TURN = 64;  // a connection's frames handled before the others get their turn
constexpr int READ_PER_TURN = 256;   // bytes a turn reads from a connection: some frames, not a buffer of them
constexpr int ACCEPTS_PER_TURN = 64;   // connections taken from a listener before the others are served
constexpr int LISTEN_BACKLOG = 128;    // many clients may knock at once
constexpr size_t OUTBOX_LIMIT = 64 << 10;  // bytes a peer that does not read may leave waiting before it is closed

struct Connection {
    CClientSocket* socket = nullptr;  // null = free slot
    bool game = false;                // game server (transform ports) or connect server
    bool chat = false;                // a chat room's connection (in the connect slots)
    uint8_t sendSerial = 0;
    uint8_t recvSerial = 0;
    uint32_t peer = 0;                // its address
    std::vector<uint8_t> outbox;      // a turn's answers, sent together when the turn ends
    size_t outboxSent = 0;            // of them already taken by the kernel
    uint32_t openedAt = 0;
    uint32_t heardAt = 0;             // the last bytes from the peer
    bool settled = false;             // connect: a request came; game: a login was accepted
    uint32_t budgetFrom = 0;          // the second the request count is of
    int requests = 0;
    const char* fault = nullptr;      // why the socket went, when a send or the framing closed it
    uint64_t serial = 0;              // tells the slot's connection from the one it held before
};
uint64_t s_NextSerial = 1;

// Game connections take the slots below the game slot count, so a slot is also the world's player slot;
// connect connections the ones after them.
std::vector<Connection> s_Connections;
DevServerConfig s_Config;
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

template <class Number>
bool ParseCount(const char* text, long lo, long hi, Number* out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end || end == text || v < lo || v > hi) return false;
    *out = static_cast<Number>(v);
    return true;
}

std::string DataPath(const DevServerConfig& config, const char* gameName) {
    return platform::ResolvePath((config.dataDir + "\\" + gameName).c_str());
}

int IndexOf(const Connection& c) { return static_cast<int>(&c - s_Connections.data()); }
const char* SideOf(const Connection& c) { return c.game ? "gs" : c.chat ? "ch" : "cs"; }
bool SocketGone(const Connection& c) { return c.socket && c.socket->GetSocket() == platform::INVALID_SOCKET_HANDLE; }

// Hands the waiting answers to the kernel, as much as it takes. One send per connection and turn: a send
// per answer and recipient was most of a crowd's cost.
void FlushOutbox(Connection& c) {
    while (c.socket && !SocketGone(c) && c.outboxSent < c.outbox.size()) {
        const int n = c.socket->SendTransformed(c.socket->GetSocket(), c.outbox.data() + c.outboxSent,
                                                static_cast<int>(c.outbox.size() - c.outboxSent));
        if (n > 0) {
            c.outboxSent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && platform::SocketLastError() == platform::SOCKET_ERROR_WOULDBLOCK) break;
        c.fault = "a send to it failed";
        c.socket->CloseForFault();
    }
    if (c.outboxSent == c.outbox.size()) {
        c.outbox.clear();
        c.outboxSent = 0;
    } else if (!SocketGone(c) && c.outbox.size() - c.outboxSent > OUTBOX_LIMIT) {
        c.fault = "its answers waited unread past the limit";
        c.socket->CloseForFault();
    }
}

// The one way a connection ends: the account is free again, the character leaves the others' view, the slot is free.
void CloseConnection(Connection& c, const char* why) {
    if (!c.socket) return;
    const int index = IndexOf(c);
    FlushOutbox(c);  // what was said to it last, such as why it is closed
    LogEvent("%s: connection closed in slot %d: %s", SideOf(c), index, why);
    CClientSocket* socket = c.socket;
    c.socket = nullptr;  // sends of what follows no longer reach it
    OnDevConnectionClosed(index);
    ForgetDevRequestLogOf(index);
    if (c.game) OnWorldConnectionClosed(index);
    if (c.chat) OnDevChatConnectionClosed(index);
    socket->Close();
    delete socket;
    c = Connection();
}

// Closes every connection whose socket a send or the framing closed; telling the others of one that left
// can close more.
void CloseGoneConnections() {
    for (bool again = true; again;) {
        again = false;
        for (Connection& c : s_Connections)
            if (SocketGone(c)) {
                CloseConnection(c, c.fault ? c.fault : "its socket failed");
                again = true;
            }
    }
}

void HandleFrame(Connection& c, const uint8_t* frame, uint32_t frameLength) {
    static uint8_t working[PACKET_BUFFER_SIZE];
    const uint8_t type = PacketReader(frame, frameLength).Byte();
    const uint8_t* message = frame;
    int length = static_cast<int>(frameLength);
    bool encrypted = false;
    if (type == 0xC3 || type == 0xC4) {
        int d = DecipherFrame(s_DecryptKey, frame, frameLength, working);
        if (d < 2) {
            // The client ciphers with its Data\Enc1.dat: one that is not the pair of ours is the likely cause,
            // and its client tells only that the connection failed.
            LogEvent("%s: frame of type %02X and %u bytes does not decipher with Data\\Server\\Dec1.dat: the client's"
                     " Data\\Enc1.dat is not its pair (changed or from another data set)",
                     SideOf(c), type, frameLength);
            ++c.recvSerial;
            return;
        }
        // The deciphered bytes start with the serial; a frame out of turn counts as not encrypted.
        const uint8_t serial = PacketReader(working + 2, static_cast<size_t>(d)).Byte();
        encrypted = serial == c.recvSerial;
        if (!encrypted)
            LogEvent("%s: serial %02X where %02X was expected (a frame again, or the client's Data\\Enc1.dat is not"
                     " the pair of Data\\Server\\Dec1.dat)",
                     SideOf(c), serial, c.recvSerial);
        c.recvSerial = static_cast<uint8_t>(serial + 1);
        message = ReheadDeciphered(type, working, d, &length);
    }
    if (length < 3) return;
    std::vector<uint8_t> plain(message, message + length);
    if (c.game || c.chat) UnchainFrame(plain.data(), length);
    const DevServerSide side = c.game ? DevServerSide::Game : c.chat ? DevServerSide::Chat : DevServerSide::Connect;
    DispatchDevRequest(side, IndexOf(c), type, encrypted, plain.data(), length);
    if (!c.game) c.settled = true;
}

// False when no connection waited. The newcomer takes a free slot or one that gives way to it (DevAdmit),
// or is refused.
bool Accept(int listener, bool game, bool chat, uint32_t now, uint16_t port) {
    uint32_t peer = 0;
    int handle = platform::SocketAccept(listener, &peer);
    if (handle == platform::INVALID_SOCKET_HANDLE) return false;
    const int first = game ? 0 : s_Config.gameSlots;
    const int slots = game ? s_Config.gameSlots : s_Config.connectSlots;
    Connection* slot = nullptr;
    std::vector<DevHeldLink> held;
    std::vector<Connection*> heldBy;
    for (int i = first; i < first + slots; ++i) {
        Connection& c = s_Connections[i];
        if (!c.socket && !slot) slot = &c;
        if (!c.socket) continue;
        held.push_back({c.peer, c.openedAt, c.game, c.settled});
        heldBy.push_back(&c);
    }
    const char* side = game ? "gs" : chat ? "ch" : "cs";
    const DevAdmission admission = DevAdmit(held, slots, slot != nullptr, peer);
    if (!admission.admitted) {
        LogEvent("%s: connection refused: %s finds no slot of %d that may give way", side, DevAddressText(peer).c_str(),
                 slots);
        platform::SocketClose(handle);
        return true;
    }
    if (admission.givesWay >= 0) {
        Connection* givesWay = heldBy[static_cast<size_t>(admission.givesWay)];
        CloseConnection(*givesWay, "an older connection gives way to a new one");
        slot = givesWay;
    }
    *slot = Connection();
    slot->socket = new CClientSocket;
    slot->socket->Attach(handle, game);
    slot->socket->SetStreamTransform(STREAM_TRANSFORM_K1, STREAM_TRANSFORM_K2);
    slot->game = game;
    slot->chat = chat;
    slot->peer = peer;
    slot->serial = s_NextSerial++;
    slot->openedAt = slot->heardAt = slot->budgetFrom = now;
    LogEvent("%s: connection from %s in slot %d", SideOf(*slot), DevAddressText(peer).c_str(), IndexOf(*slot));
    if (game) NoteDevGamePort(IndexOf(*slot), port);
    if (game)
        SendDevJoinAnswer(IndexOf(*slot), OnWorldConnectionOpened(IndexOf(*slot)));
    else if (!chat)
        SendDevHello(IndexOf(*slot));
    return true;
}

// Whether the connection has used up this second's requests.
bool OverBudget(Connection& c, uint32_t now) {
    if (now - c.budgetFrom >= 1000) {
        c.budgetFrom = now;
        c.requests = 0;
    }
    return c.requests >= s_Config.requestsPerSecond;
}

// A turn's read: a few frames' worth. A whole buffer of a flood's tiny frames was cut into thousands of
// queued frames at once, and that one turn kept every other connection waiting for tens of milliseconds.
void ReceiveSome(Connection& c) {
    uint8_t bytes[READ_PER_TURN];
    const int room = SOCKET_BUFFER_SIZE - c.socket->ReceiveCount();
    const int n = c.socket->RecvTransformed(c.socket->GetSocket(), bytes, std::min(room, READ_PER_TURN));
    if (n > 0) c.socket->ReceiveBytes(bytes, n);
}

// Reads what arrived (when the socket is readable) and handles the queued frames within the connection's
// turn and its budget; frames beyond them wait in the queue.
void Serve(Connection& c, bool readable, uint32_t now) {
    if (readable) {
        int waiting = platform::SocketPeek(c.socket->GetSocket());
        if (waiting == 0 || (waiting < 0 && platform::SocketLastError() != platform::SOCKET_ERROR_WOULDBLOCK)) {
            CloseConnection(c, "the peer closed it");
            return;
        }
        if (waiting > 0) c.heardAt = now;
        // More is read only once the frames of the last read are handled: a flood waits in the kernel,
        // not in the server's memory.
        if (c.socket->GetQueue()->IsEmpty()) ReceiveSome(c);
        if (SocketGone(c)) c.fault = "it sent bytes that are no frame";
    }
    uint32_t length = 0;
    // A login being checked holds what came after it, which may need it.
    for (int turn = 0; turn < FRAMES_PER_TURN && c.socket && !SocketGone(c) && !OverBudget(c, now) &&
                       !DevLoginPending(IndexOf(c));
         ++turn) {
        const uint8_t* frame = c.socket->PopPacket(&length);
        if (!frame) break;
        ++c.requests;
        HandleFrame(c, frame, length);
    }
    if (c.game && c.socket && !c.settled) c.settled = !DevConnectionAccount(IndexOf(c)).empty();
}

bool HasQueuedFrames(const Connection& c) {
    return c.socket && !SocketGone(c) && !c.socket->GetQueue()->IsEmpty() && !DevLoginPending(IndexOf(c));
}

// Connections that never got going or fell silent are closed.
void CloseIdleConnections(uint32_t now) {
    for (Connection& c : s_Connections) {
        if (!c.socket) continue;
        if (!c.settled && now - c.openedAt >= s_Config.loginWaitMs)
            CloseConnection(c, c.game ? "no login in time" : "no request in time");
        else if (now - c.heardAt >= s_Config.idleMs)
            CloseConnection(c, "silent too long");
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
        else if (opt == "--chat-port" && ok) ok = ParsePort(value, &config->chatPort);
        else if (opt == "--shop-port" && ok) ok = ParsePort(value, &config->shopPort);
        else if (opt == "--wander-ms" && ok) config->wanderMs = static_cast<uint32_t>(std::strtoul(value, nullptr, 10));
        else if (opt == "--mix-seed" && ok) config->mixSeed = static_cast<uint32_t>(std::strtoul(value, nullptr, 10));
        else if (opt == "--drop-ms" && ok) {
            ok = ParseCount(value, 1000, 3600000, &config->dropMs);
        } else if (opt == "--monster-strikes" && ok) {
            int on = 0;
            ok = ParseCount(value, 0, 1, &on);
            config->monsterStrikes = on != 0;
        } else if (opt == "--control" && ok)
            config->controlPath = value;
        else if (opt == "--connect-slots" && ok) ok = ParseCount(value, 1, DEV_MAX_SLOTS, &config->connectSlots);
        else if (opt == "--game-slots" && ok) ok = ParseCount(value, 1, DEV_MAX_SLOTS, &config->gameSlots);
        else if (opt == "--login-wait-ms" && ok) ok = ParseCount(value, 1, 86400000, &config->loginWaitMs);
        else if (opt == "--idle-ms" && ok) ok = ParseCount(value, 1, 86400000, &config->idleMs);
        else if (opt == "--requests-per-second" && ok) ok = ParseCount(value, 1, 1000000, &config->requestsPerSecond);
        else if (opt == "--log-max-bytes" && ok) ok = ParseCount(value, 4096, 1L << 40, &config->logMaxBytes);
        else if (opt == "--event-clock" && ok) ok = ParseCount(value, 0, 1L << 40, &config->eventClock);
        else ok = false;
        if (!ok) {
            std::fprintf(stderr,
                         "usage: devserver [--data DIR] [--log FILE] [--host 127.0.0.N] [--connect-port N] "
                         "[--game-port N] [--chat-port N] [--shop-port N] [--wander-ms N] [--mix-seed N] [--drop-ms N] [--monster-strikes 0|1] [--control FIFO] [--connect-slots N] [--game-slots N] "
                         "[--login-wait-ms N] [--idle-ms N] [--requests-per-second N] [--log-max-bytes N] [--event-clock EPOCH]\n");
            return false;
        }
    }
    return true;
}

// Answers carry no chaining: every field went in as it is. They wait in the connection's outbox, as the
// client's send routine would put them on the wire (enciphered with the connection's own serial when
// asked), until the turn ends.
void SendDevFrame(int connection, CStreamPacketEngine& frame, bool encrypt, bool forceC4) {
    if (connection < 0 || connection >= static_cast<int>(s_Connections.size())) return;
    Connection& c = s_Connections[connection];
    if (!c.socket || SocketGone(c)) return;
    frame.WriteSize();
    const std::string fault = DevAnswerLayoutFault(c.chat, frame.GetBuffer(), static_cast<size_t>(frame.GetLength()));
    if (!fault.empty()) LogEvent("layout: %s", fault.c_str());
    uint8_t enciphered[ENCRYPTED_FRAME_MAX];
    int size = 0;
    const uint8_t* bytes = FrameOnWire(s_EncryptKey, c.sendSerial, frame.GetBuffer(), frame.GetLength(), encrypt,
                                       forceC4, enciphered, &size);
    if (bytes) c.outbox.insert(c.outbox.end(), bytes, bytes + size);
}

void EndDevConnection(int connection, const char* why) {
    if (connection >= 0 && connection < static_cast<int>(s_Connections.size()) && s_Connections[connection].socket) {
        CloseConnection(s_Connections[connection], why);
        return;
    }
    // No socket of it here (a test drives the handlers): what its closing does to the services.
    OnDevConnectionClosed(connection);
    OnWorldConnectionClosed(connection);
}

uint32_t DevConnectionPeer(int connection) {
    if (connection < 0 || connection >= static_cast<int>(s_Connections.size())) return 0;
    return s_Connections[connection].peer;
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
    if (!OpenRequestLog(config.logPath, config.logMaxBytes)) {
        std::fprintf(stderr, "devserver: cannot open %s\n", config.logPath.c_str());
        return 2;
    }
    s_Config = config;
    s_Connections.assign(static_cast<size_t>(config.gameSlots + config.connectSlots), Connection());
    // A store that cannot be read stops the start: a world started empty would be saved over it.
    std::string damaged;
    const std::string storePath = DataPath(config, "Data\\Server\\world.db");
    if (!OpenDevStore(storePath, &damaged)) {
        std::fprintf(stderr, "devserver: %s\n", damaged.c_str());
        LogEvent("cannot start: %s", damaged.c_str());
        CloseRequestLog();
        return 1;
    }
    ResetDevLogins();
    SetupDevGameServers(config.gamePort);
    InitDevWorld(config.dataDir, SendDevFrame);
    InitDevSpawns(config.dataDir, SendDevFrame, config.wanderMs);
    SetDevMonsterStrikes(config.monsterStrikes);
    SetDevDropMs(config.dropMs ? config.dropMs : DEV_DEFAULT_DROP_MS);
    InitDevEventTimes(config.dataDir);
    InitDevEvents(config.dataDir);
    InitDevCursedTemples(config.dataDir);
    InitDevZozavuz(config.dataDir);
    ResetDevRezedaz();
    InitDevDoppelganger(config.dataDir);
    InitDevFortress(config.dataDir);
    InitDevZedivezTower(config.dataDir);
    if (config.eventClock >= 0) HoldDevEventClock(static_cast<std::time_t>(config.eventClock));
    else FreeDevEventClock();
    SeedDevMixRolls(config.mixSeed);
    const std::string dec = DataPath(config, "Data\\Server\\Dec1.dat");
    const std::string enc = DataPath(config, "Data\\Server\\Enc2.dat");
    if (!LoadKeyFile(s_DecryptKey, dec.c_str(), KEY_FILE_ID_THREE_GROUPS, true, false, true, true) ||
        !LoadKeyFile(s_EncryptKey, enc.c_str(), KEY_FILE_ID_THREE_GROUPS, true, true, false, true)) {
        std::fprintf(stderr, "devserver: cannot load the server keys from %s\n", config.dataDir.c_str());
        LogEvent("cannot load the server keys");
        CloseDevStore();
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
    InitDevChatRooms(config.host);
    InitDevCashShop(config.dataDir);
    if (!config.controlPath.empty() && !OpenDevControl(config.controlPath)) {
        std::fprintf(stderr, "devserver: cannot open the control FIFO %s\n", config.controlPath.c_str());
        CloseDevStore();
        CloseRequestLog();
        return 2;
    }
    // Listener 0 is the connect server's, then one per game server that takes players, then the chat server's.
    std::vector<int> listeners = {platform::SocketListen(address, config.connectPort, LISTEN_BACKLOG)};
    for (const DevGameServer& g : GetDevGameServers())
        if (g.port) listeners.push_back(platform::SocketListen(address, g.port, LISTEN_BACKLOG));
    // A second server on the same address has no chat rooms rather than no game.
    const int chatHandle = platform::SocketListen(address, config.chatPort, LISTEN_BACKLOG);
    const int chatListener = chatHandle == platform::INVALID_SOCKET_HANDLE ? -1 : static_cast<int>(listeners.size());
    if (chatListener < 0) LogEvent("no chat server: cannot listen on %s:%u", config.host.c_str(), config.chatPort);
    else listeners.push_back(chatHandle);
    std::vector<uint16_t> listenerPorts = {config.connectPort};  // each listener's port, in the same order
    for (const DevGameServer& g : GetDevGameServers())
        if (g.port) listenerPorts.push_back(g.port);
    if (chatListener >= 0) listenerPorts.push_back(config.chatPort);
    for (int l : listeners)
        if (l == platform::INVALID_SOCKET_HANDLE) {
            std::fprintf(stderr, "devserver: cannot listen on %s:%u and the game ports from %u\n", config.host.c_str(),
                         config.connectPort, config.gamePort);
            for (int h : listeners) platform::SocketClose(h);
            CloseDevControl();
            CloseDevStore();
            CloseRequestLog();
            return 2;
        }
    // A second server on the same address has no shop files rather than no game.
    StartDevShopFiles(config.dataDir, config.host, config.shopPort);
    for (const DevGameServer& g : GetDevGameServers())
        if (g.port) LogEvent("game server %u (load %u) on %s:%u", g.code, g.load, config.host.c_str(), g.port);
    LogEvent("listening: connect server %s:%u, game server %s:%u, chat server %s:%u", config.host.c_str(),
             config.connectPort, config.host.c_str(), config.gamePort, config.host.c_str(), config.chatPort);

    const int listenerCount = static_cast<int>(listeners.size());
    std::vector<int> handles, owners;
    std::vector<uint64_t> serials;  // of the owners' connections as the poll set was made
    while (!*stop) {
        const uint32_t now = platform::GetTickCount();
        TickDevSpawns(now);
        TickDevPets(now);
        TickDevPlayers(now);
        TickDevParties(now);
        TickDevHelpers(now);
        uint32_t eventNow = 0;
        std::time_t eventWall = 0;
        ReadDevEventClock(now, std::time(nullptr), &eventNow, &eventWall);
        TickDevEvents(eventNow, eventWall);
        TickDevSiege(eventNow, eventWall);
        TickDevCursedTemples(eventNow, eventWall);
        TickDevZozavuz(eventNow, eventWall);
        TickDevRezedaz(eventNow);
        TickDevArenas(eventNow, eventWall);
        PollDevControl();
        FlushDevPlaces(now, false);
        CloseGoneConnections();
        CloseIdleConnections(now);
        handles.assign(listeners.begin(), listeners.end());
        owners.clear();
        serials.assign(static_cast<size_t>(listenerCount), 0);
        for (int i = 0; i < listenerCount; ++i) owners.push_back(-1 - i);
        bool queued = false;
        AnswerFinishedDevLogins(now);
        for (Connection& c : s_Connections) {
            if (!c.socket) continue;
            FlushOutbox(c);
            if (SocketGone(c)) continue;
            // Over its budget it is not read until its next second: the kernel holds the rest.
            if (OverBudget(c, now)) continue;
            // A login waiting out its back-off holds the connection's frames: watching its socket for
            // reads would only wake the poll at once, turn after turn, until the wait ends.
            if (DevLoginPending(IndexOf(c))) continue;
            queued = queued || HasQueuedFrames(c);
            handles.push_back(c.socket->GetSocket());
            owners.push_back(IndexOf(c));
            serials.push_back(c.serial);
        }
        CloseGoneConnections();
        const int count = static_cast<int>(handles.size());
        std::unique_ptr<bool[]> marks(new bool[handles.size()]());
        const int wait = queued ? 0 : DevLoginWaitMs(platform::GetTickCount(), POLL_MS);
        const int polled = platform::SocketWaitReadable(handles.data(), count, marks.get(), wait);
        if (polled < 0) continue;
        const uint32_t served = platform::GetTickCount();
        for (int k = 0; k < count; ++k) {
            if (owners[k] < 0) {
                const int listener = -1 - owners[k];
                const bool chat = listener == chatListener;
                for (int taken = 0; marks[k] && taken < ACCEPTS_PER_TURN; ++taken)
                    if (!Accept(listeners[listener], listener != 0 && !chat, chat, served, listenerPorts[listener]))
                        break;
                continue;
            }
            Connection& c = s_Connections[owners[k]];
            // A slot given this turn to a new connection (its silent one gave way) waits for the next poll.
            if (c.serial != serials[k]) continue;
            if (c.socket && !SocketGone(c) && (marks[k] || HasQueuedFrames(c))) Serve(c, marks[k], served);
            // Answers wait in the outboxes, so a turn's serving can end no socket but its own: the walk of
            // every slot after each connection was a fifth of a crowd's time.
            if (SocketGone(c)) CloseGoneConnections();
        }
    }

    StopDevLogins();
    for (Connection& c : s_Connections) CloseConnection(c, "the server stops");
    FlushDevPlaces(platform::GetTickCount(), true);
    for (int l : listeners) platform::SocketClose(l);
    StopDevShopFiles();
    CloseDevControl();
    LogEvent("stopped");
    CloseDevStore();
    CloseRequestLog();
    return 0;
}
