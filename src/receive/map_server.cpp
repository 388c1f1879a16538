// The map-server change: the target game server, the move of the game connection and the re-join request.
#include "receive/map_server.h"

#include <cstring>

#include "core/debug_console.h"
#include "characters/character_table.h"
#include "data/table_file.h"
#include "net/client_info.h"
#include "net/client_socket.h"
#include "net/game_session.h"
#include "net/map_server_change.h"
#include "net/packet_builder.h"
#include "core/packet_reader.h"
#include "platform/clock.h"

// Keeps the target of a map-server change, moves the game connection there and builds the request
// that joins the character again. SetTarget stores the record and, once g_iLoginState is non-zero,
// replaces the connection; SendJoinMapServer then sends the stored auth words back with the
// account and character name. Both share m_bTargetSet, so without a target, or after Reset, no
// join request goes out.
CSMServer g_SMServer;

CSMServer::CSMServer() { Reset(); }

// The character name is left as it is; only SetCharacterName changes it.
void CSMServer::Reset() {
    m_bTargetSet = 0;
    std::memset(m_szAddress, 0, sizeof(m_szAddress));
    m_wPort = 0;
    m_wUnused = 0;
    std::memset(m_dwAuth, 0, sizeof(m_dwAuth));
}

void CSMServer::SetCharacterName(const char* name) {
    std::memset(m_szCharacterName, 0, sizeof(m_szCharacterName));
    if (name) std::strncpy(m_szCharacterName, name, sizeof(m_szCharacterName) - 1);
}

void CSMServer::SetTarget(const uint8_t* record) {
    PacketReader r(record, MAP_SERVER_TARGET_SIZE);
    r.Bytes(m_szAddress, 16);
    // The 16 wire bytes may hold no zero at all, so the seventeenth byte ends the string.
    m_szAddress[16] = 0;
    m_wPort = r.Word();
    m_wUnused = r.Word();
    for (uint32_t& w : m_dwAuth) w = r.Dword();
    m_bTargetSet = 1;
    if (g_iLoginState == 0) return;
    // The old connection is closed before this returns: the new one is opened at once, with no pause
    // on the game thread.
    CloseGameConnection();
    if (ConnectToServer(m_szAddress, m_wPort)) g_bGameServerConnected = true;
}

void CSMServer::SendJoinMapServer() {
    if (!m_bTargetSet || g_iLoginState == 0) return;
    uint8_t name[12] = {};
    // At most 10 characters are taken, so the 12-byte field ends in at least two zeros.
    std::memcpy(name, m_szCharacterName, strnlen(m_szCharacterName, 10));
    DeleteCharactersExcept(-1);
    ResetGameSession();

    uint8_t account[12] = {};
    std::memcpy(account, g_LoginAccount, strnlen(g_LoginAccount, 10));
    // All 12 bytes are encoded, padding included; the character name below goes in without this
    // step.
    Xor3ByteKey(account, sizeof(account));
    uint8_t version[5];
    GetClientVersionBytes(version);

    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xB1);
    engine.AddByte(0x01);
    engine.AddData(account, sizeof(account), true);
    engine.AddData(name, sizeof(name), true);
    for (uint32_t w : m_dwAuth) engine.AddDword(w);
    engine.AddDword(platform::GetTickCount());
    engine.AddData(version, sizeof(version), true);
    engine.AddData(GetLoginSerial(), CLIENT_INFO_SERIAL_SIZE, true);
    CvaskConsoleDebug::GetInstance()->Write(3, "0xB1 [SendRequestJoinMapServer(%s)]", m_szCharacterName);
    engine.Send(true, false);
}
