// The dev server's session: the connect server's greeting, server list and address, and the game
// server's join answer, ping, login, log-out, character requests and the time and notice on entering.
#include "devserver/session.h"

#include <cstring>
#include <ctime>

#include "devserver/world/characters.h"
#include "devserver/social/chat.h"
#include "core/packet_reader.h"
#include "devserver/dev_server.h"
#include "devserver/login.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "devserver/request_log.h"
#include "devserver/world/world.h"

namespace {

constexpr size_t kHostBytes = 16;

std::string s_Host;
uint8_t s_Version[5] = {};

// A character request answered with one frame that build makes for the connection's account; false
// (and logged) before a login, when it goes unanswered.
bool AnswerCharacterRequest(int connection, PacketReader& fields,
                            void (*build)(const std::string& account, PacketReader& fields, CStreamPacketEngine& e)) {
    const std::string account = DevConnectionAccount(connection);
    if (account.empty()) {
        LogEvent("gs: character request before a login");
        return false;
    }
    CStreamPacketEngine e;
    build(account, fields, e);
    SendDevFrame(connection, e, false, false);
    return true;
}

void AnswerLogin(int connection, int result) {
    if (result == DEV_LOGIN_UNANSWERED) return;
    CStreamPacketEngine e;
    BuildDevLoginAnswer(e, static_cast<uint8_t>(result));
    SendDevFrame(connection, e, true, false);
}

}  // namespace

void InitDevSession(const std::string& host, const uint8_t version[5]) {
    s_Host = host;
    std::memcpy(s_Version, version, sizeof(s_Version));
}

void SendDevHello(int connection) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF4);
    e.AddByte(0x05, false);
    SendDevFrame(connection, e, false, false);
}

void SendDevJoinAnswer(int connection, uint16_t key) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF1);
    e.AddByte(0x00, false).AddByte(0x01, false).AddWordBE(key, false);
    e.AddData(s_Version, sizeof(s_Version), false);
    SendDevFrame(connection, e, true, false);  // built as C1, leaves as C3
}

bool OnServerList(int connection, PacketReader&) {
    CStreamPacketEngine e;
    e.Init(0xC2, 0xF4);
    e.AddByte(0x06, false);
    AddDevServerList(e);
    SendDevFrame(connection, e, false, false);
    return true;
}

void AddDevGameServerAddress(CStreamPacketEngine& e, uint16_t port) {
    char host[kHostBytes] = {};
    std::strncpy(host, s_Host.c_str(), kHostBytes - 1);
    e.AddData(host, sizeof(host), false);
    e.AddWord(port, false);
}

// The server's code, low byte first: the address and port of its game server.
bool OnServerAddress(int connection, PacketReader& fields) {
    const uint16_t code = fields.Word();
    if (fields.Overrun()) return false;
    const DevGameServer* server = FindDevGameServer(code);
    if (!server || server->port == 0) {
        LogEvent("cs: no open server for the choice");
        return true;
    }
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF4);
    e.AddByte(0x03, false);
    AddDevGameServerAddress(e, server->port);
    SendDevFrame(connection, e, false, false);
    return true;
}

// The ping carries nothing and comes back as it came; a longer frame of its opcode is no ping.
bool OnPing(int connection, PacketReader& fields) {
    if (fields.Remaining()) return true;
    CStreamPacketEngine e;
    e.Init(0xC1, 0x71);
    SendDevFrame(connection, e, false, false);
    return true;
}

bool OnLogin(int connection, PacketReader& fields) {
    int result = 0;
    if (!BeginDevLogin(connection, fields, platform::GetTickCount(), &result)) AnswerLogin(connection, result);
    return true;
}

void AnswerFinishedDevLogins(uint32_t now) {
    for (const auto& [connection, result] : TakeFinishedDevLogins(now)) AnswerLogin(connection, result);
}

// The kind asked for comes back as the result (0 quit, 1 character selection, 2 server selection): a
// game server grants every log-out.
bool OnLogOut(int connection, PacketReader& fields) {
    const uint8_t kind = fields.Byte();
    if (fields.Overrun()) return false;
    if (kind > 2) return true;
    OnDevPlayerLoggedOut(connection);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF1);
    e.AddByte(0x02, false).AddByte(kind, false);
    SendDevFrame(connection, e, true, false);
    return true;
}

// The list, then the class cards.
bool OnCharacterList(int connection, PacketReader& fields) {
    const auto list = [](const std::string& account, PacketReader&, CStreamPacketEngine& e) {
        BuildDevCharacterList(account, e);
    };
    if (AnswerCharacterRequest(connection, fields, list)) {
        CStreamPacketEngine cards;
        BuildDevClassCards(cards);
        SendDevFrame(connection, cards, false, false);
    }
    return true;
}

bool OnCreateCharacter(int connection, PacketReader& fields) {
    AnswerCharacterRequest(connection, fields, [](const std::string& account, PacketReader& f, CStreamPacketEngine& e) {
        BuildDevCreateAnswer(account, f, e);
    });
    return true;
}

bool OnDeleteCharacter(int connection, PacketReader& fields) {
    AnswerCharacterRequest(connection, fields, [](const std::string& account, PacketReader& f, CStreamPacketEngine& e) {
        BuildDevDeleteAnswer(account, f, e);
    });
    return true;
}

// The client sends its machine identifier on entering the game: the server's time and the welcome notice
// answer it, whatever it holds.
bool OnMachineId(int connection, PacketReader&) {
    std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    CStreamPacketEngine time;
    time.Init(0xC1, 0xFB);
    time.AddByte(0x00, false);
    for (int field : {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec})
        time.AddDword(static_cast<uint32_t>(field), false);
    SendDevFrame(connection, time, true, false);

    CStreamPacketEngine notice;
    BuildDevNotice(notice, DEV_NOTICE_SYSTEM, "Welcome to the dev server.");
    SendDevFrame(connection, notice, true, false);
    return true;
}
