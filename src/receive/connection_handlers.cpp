// Receive handlers of the connection messages: connect server, join, login, log-out, map moves and server time.
#include "receive/connection_handlers.h"

#include <cstring>
#include <ctime>
#include <string>

#include "characters/character_table.h"
#include "characters/upcalls.h"
#include "core/crash_log.h"
#include "core/error_report.h"
#include "core/debug_console.h"
#include "core/scene_state.h"
#include "assets/scene_textures.h"
#include "assets/sound_effects.h"
#include "data/guild_mark_cache.h"
#include "data/hero_attributes.h"
#include "data/portal_positions.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/answer_wait.h"
#include "net/client_info.h"
#include "net/client_socket.h"
#include "net/upcalls.h"
#include "net/frame_reader.h"
#include "net/game_session.h"
#include "receive/handler_trace.h"
#include "receive/map_server.h"
#include "receive/upcalls.h"
#include "net/keep_alive.h"
#include "net/map_server_change.h"
#include "platform/messages.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/framework/logout_requests.h"
#include "ui/framework/common_msgbox.h"
#include "ui/login/server_list_manager.h"
#include "ui/login/ui_mng.h"
#include "ui/windows/hud/hero_position_info.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/hud/system_log_window.h"
#include "world_modules/world_modules.h"
#include "world_modules/zozavuz_event.h"
#include "world/world_loading.h"

// Turns the connection messages into changes of global client state: the scene and step shown, the
// server the socket talks to and the answers still awaited. A handler with fields reads them
// through a PacketReader, checks Overrun after the reads and only then acts, so a short frame
// leaves the state as it was. A login runs through hello, server list, server address, join
// greeting and login result. g_iLoginState links the last two: a successful login sets it to 2,
// and a greeting that finds it non-zero joins a map server instead of showing the login window.
// ReceiveLogOut undoes this in part or in full.
void ReceivePing(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePing");
    if (CNewUIHeroPositionInfo* window = GetNewUIHeroPositionInfo()) window->OnPingAnswer();
}

// Result 0 shows a text from the table and result 1 shows a fixed string; other results open no
// box.
void ReceiveServerImmigration(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveServerImmigration");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int result = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveServerImmigration] short frame dropped\r\n");
        return;
    }
    if (result == 0) VORN3B::CreateOkMessageBox(g_TextTable.GetText(401));
    else if (result == 1) VORN3B::CreateOkMessageBox("ReceiveServerImmigration");
}

void ReceiveMoveMapResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMoveMapResult");
}

void ReceiveMoveMapUnused(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMoveMapUnused");
}

// Takes the address of the server the hero moves to. The move is only prepared here: the target is
// kept in g_SMServer, and ReceiveJoinServer uses it when the new server sends its greeting.
void ReceiveChangeMapServer(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChangeMapServer");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    // The target is a 16-byte address followed by a two-byte port, so MAP_SERVER_TARGET_SIZE must
    // stay at least 18 for the indexes used below.
    uint8_t target[MAP_SERVER_TARGET_SIZE];
    r.Bytes(target, sizeof(target));
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveChangeMapServer] short frame dropped\r\n");
        return;
    }
    // One byte longer than the address field and zeroed, so an address that fills all 16 bytes
    // still ends in a null.
    char address[17] = {};
    std::memcpy(address, target, 16);
    // The port has its low byte first: the bytes 0x34 0x12 give 0x1234.
    const uint16_t port = static_cast<uint16_t>(target[16] | (target[17] << 8));
    Reconnection::OnChangeMapServer(address, port);
    // Port 0 means there is no server to move to. The pending warp is called off so that the hero
    // stops waiting for it, and the stored target stays untouched. Reconnection has been told by
    // then, so it hears of both outcomes.
    if (port == 0) {
        g_WarpWaitTicks = 0;
        g_bTeleportPending = 0;
        return;
    }
    g_PortalMgr.Reset();
    g_SMServer.SetTarget(target);
}

// Unlike its neighbour for sub-code 00, this handler changes no scene or target; it only passes
// the byte on to Reconnection and writes a console line.
void ReceiveChangeMapServerResult(const uint8_t* packet) {
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int result = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveChangeMapServerResult] short frame dropped\r\n");
        return;
    }
    // Offset 3 is the sub-code itself, so the manager is told 1 (success) whenever this handler runs.
    Reconnection::OnChangeMapServerResult(result);
    CvaskConsoleDebug::GetInstance()->Write(4, "0xB1 0x01 [ReceiveChangeMapServerResult]");
}

namespace {

// One row of a lookup table: when the server answers with this result, the scene moves to this
// step.
struct AccountStep {
    int result;
    int step;
};

// The step a result moves to; other results leave it.
void ApplyAccountStep(const uint8_t* packet, const char* name, const AccountStep* table, int count) {
    TraceReceive(packet, name);
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[%s] short frame dropped\r\n", name);
        return;
    }
    for (int i = 0; i < count; ++i)
        if (table[i].result == result) g_iSceneStep = table[i].step;
}

// The rows are matched by value, not by position, so their order is free, but the count passed by
// the handler must equal the number of rows.
const AccountStep kAccountTextSteps[] = {{0, 63}, {1, 62}};
const AccountStep kAccountNameSteps[] = {{0, 65}, {1, 64}, {2, 66}, {3, 67}};
const AccountStep kAccountStepSteps[] = {{0, 69}, {1, 68}, {2, 70}, {3, 71}};

}  // namespace

void ReceiveAccountTextResult(const uint8_t* packet) {
    ApplyAccountStep(packet, "ReceiveAccountTextResult", kAccountTextSteps, 2);
}

void ReceiveAccountNameResult(const uint8_t* packet) {
    ApplyAccountStep(packet, "ReceiveAccountNameResult", kAccountNameSteps, 4);
}

void ReceiveAccountStepResult(const uint8_t* packet) {
    ApplyAccountStep(packet, "ReceiveAccountStepResult", kAccountStepSteps, 4);
}

// One timer for each effect kind, indexed by the kind byte of the message. HeroEffectTimers hands
// out this same array, so writes through that pointer change it directly.
uint16_t g_HeroSpeedEffectTime[3] = {0, 0, 0};

uint16_t* HeroEffectTimers() { return g_HeroSpeedEffectTime; }

// Starts one of three timed effects on the hero: it sets the timer and raises the effect's bit in
// the hero attributes. It returns true on each path, a short frame included.
bool ReceiveHeroSpeedEffect(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    TraceReceive(packet, "ReceiveHeroSpeedEffect");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    int kind = r.Byte();
    uint16_t value = r.Word();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveHeroSpeedEffect] short frame dropped\r\n");
        return true;
    }
    // Bit of effectFlag by kind: 0 gives 0x01, 1 gives 0x02 and 2 gives 0x08. The third is not
    // 0x04, so the bit can't be had by shifting 1 by the kind.
    static const uint8_t kBits[3] = {0x01, 0x02, 0x08};
    // Whatever its kind, this answers an item use.
    ResetPotionUseDelay();
    // Guards both three-element arrays. It stands after the potion delay reset, so an unknown kind
    // still ends that delay.
    if (kind < 0 || kind > 2) return true;
    // The value is turned into ticks at 24 each: 10 becomes 240. The timer is set even when there
    // are no hero attributes yet.
    g_HeroSpeedEffectTime[kind] = static_cast<uint16_t>(value * 24);
    if (g_HeroAttributes) {
        // The bit is added to those already set, so effects of different kinds can run together.
        // It is set before the damage is recalculated below.
        g_HeroAttributes->effectFlag |= kBits[kind];
        // The second effect raises the damage the hero deals.
        if (kind == 1) {
            g_HeroAttributes->CalculateAttackDamage();
            g_HeroAttributes->CalculateMagicDamage();
        }
    }
    return true;
}

// Handles the greeting of a game server, for a first login as well as for a map-server change. The
// hero key comes from this message in both cases, high byte first.
void ReceiveJoinServer(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveJoinServer");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    int result = r.Byte();
    uint16_t key = r.WordBE();
    uint8_t version[5];
    r.Bytes(version, sizeof(version));
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveJoinServer] short frame dropped\r\n");
        return;
    }
    // The wait ends whatever the result, because even a refusal is an answer.
    AnswerArrived(ANSWER_GREETING);
    // The cached guild marks are dropped on joining any server, before either branch goes on.
    g_GuildCache.Reset();
    // Non-zero after ReceiveLoginResult has accepted a login. On this path neither the result nor
    // the version is looked at.
    if (g_iLoginState != 0) {
        // A map-server change: the new server is joined with the target's words, not a login.
        g_HeroKey = key;
        g_SMServer.SendJoinMapServer();
    } else {
        CUIMng& mng = GetUIMng();
        if (result == 1) {
            mng.ShowWin(&mng.m_LoginWin);
            g_HeroKey = key;
            g_iSceneStep = 2;
        } else {
            // A refused greeting leaves the key and the scene step as they were and only reports
            // the error.
            g_ErrorReport.Write("Connectting error. ");
            WriteCurrentTime(true);
            mng.PopUpMsgWin(112);
        }
        // Characters 0, 2, 3, 5 and 6 of the seven-character version, less 1 to 5; one report
        // however many of them differ.
        bool differs = false;
        for (int n = 1; n <= 5; ++n) {
            const uint8_t c = g_ClientInfo.m_byVersion[CLIENT_INFO_VERSION_POSITIONS[n - 1]];
            // The server's bytes are compared with the client's after taking 1 from the first, 2
            // from the second, up to 5 from the fifth. A client character '4' at n = 1 therefore
            // matches a server byte '3'. The cast keeps the difference within a byte, as the
            // subtraction is done in int.
            if (static_cast<uint8_t>(c - n) != version[n - 1]) differs = true;
        }
        if (differs) {
            // The login window may have been shown just above, so it is hidden again: a client of
            // another version must not go on to log in.
            mng.HideWin(&mng.m_LoginWin);
            mng.PopUpMsgWin(111);
            g_ErrorReport.Write("Version dismatch - Join server.\r\n");
        }
    }
    // Sent on both paths, even after a refused greeting or a version that differs.
    SendRequestMachineId();
}

namespace {

// The message window of a refused login, by result code.
int LoginFailureKind(int r) {
    switch (r) {
    case 0: return 21;
    case 2: return 22;
    case 3: return 23;
    case 4: return 24;
    case 5: return 25;
    case 6: return 26;
    case 8: return 28;
    case 9: return 37;
    case 10: return 29;
    case 11: return 30;
    case 12: return 31;
    case 13: return 32;
    case 17: return 38;
    case 0x40: return 39;
    case 0xC0: case 0xD0: return 34;
    case 0xC1: case 0xD1: return 35;
    case 0xC2: case 0xD2: return 36;
    default: return 27;
    }
}

}  // namespace

void ReceiveLoginResult(const uint8_t* packet) {
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    int result = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveLoginResult] short frame dropped\r\n");
        return;
    }
    AnswerArrived(ANSWER_LOGIN);
    Reconnection::OnLoginResult(result);
    // Two codes count as success. Setting g_iLoginState here is what makes the next greeting a
    // map-server join, and a keep-alive goes out at once.
    if (result == 1 || result == 0x20) {
        g_iSceneStep = 20;
        g_iLoginState = 2;
        SendKeepAlive();
        return;
    }
    if (result == 6) g_ErrorReport.Write("Version dismatch. - Login\r\n");
    GetUIMng().PopUpMsgWin(LoginFailureKind(result));
}

// Picks a scene step from the state byte. The steps don't follow the order of the states (0 gives
// 12, 1 gives 11), so they can't be computed by adding an offset; other states change nothing.
void ReceiveConnectionSubState(const uint8_t* packet) {
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    int state = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveConnectionSubState] short frame dropped\r\n");
        return;
    }
    if (state == 0) g_iSceneStep = 12;
    else if (state == 1) g_iSceneStep = 11;
    else if (state == 2) g_iSceneStep = 13;
}

// The answer decides how far back the client goes: 0 ends the program, 1 returns to the character
// list on the same connection, and 2 closes the connection and returns to the server list. The
// request flag is cleared first, so a new log-out can be asked for after any answer.
bool ReceiveLogOut(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    TraceReceive(packet, "ReceiveLogOut");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    int result = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveLogOut] short frame dropped\r\n");
        return true;
    }
    g_bLogOutRequested = 0;
    Reconnection::OnLogoutResult(result);
    if (result == 0) {
        WriteCrashLog("ReceiveLogOut");
        // The program is ended by a posted destroy message rather than here, so the handler still
        // runs to its end.
        platform::SendMessage(platform::MSG_DESTROY, 0, 0);
    } else if (result == 1) {
        // Only the world is left: the socket stays open and g_iLoginState keeps its value, so the
        // character list can be asked for without a new login.
        StopAllMusic();
        StopAllSoundEffects();
        CNewUIInventoryCtrl::ReturnPickedItem();
        ReleaseWorldData();
        ZozAvuz34::ClearState();
        g_iSceneState = 4;
        g_iSceneStep = 50;
        SendRequestCharacterList();
        // With the init flags cleared, the scenes are set up afresh when they are next entered.
        g_bCharacterSceneInit = false;
        g_bMainSceneInit = false;
        g_bSceneReady = false;
        g_iSceneStep = 0;  // the character list moves it on
        ResetGameSession();
    } else if (result == 2) {
        // World sounds, the picked item and the world data are dealt with only when the log-out
        // comes from scene state 5; from other scenes just the character scene's data is released
        // below.
        if (g_iSceneState == 5) {
            ZozAvuz34::ClearState();
            StopAllMusic();
            StopAllSoundEffects();
            CNewUIInventoryCtrl::ReturnPickedItem();
            ReleaseWorldData();
        }
        g_ErrorReport.Write("[ReceiveLogOut]");
        g_SocketClient.Close();
        // The character scene's set, its world and its characters.
        ReleaseCharacterSelectData();
        g_iSceneState = 2;
        g_bLoginSceneInit = false;
        g_bCharacterSceneInit = false;
        g_bMainSceneInit = false;
        g_bSceneReady = false;
        g_iSceneStep = 0;
        // Back to 0 so that the next greeting takes the login path of ReceiveJoinServer and not
        // the map-server path.
        g_iLoginState = 0;
        // Back at the server list the next game server is chosen anew: no move target is kept.
        g_SMServer.Reset();
        ResetGameSession();
    }
    // Whatever the answer, the friend system starts over with the next login.
    if (VORN3B::CNewUIFriendWindow* friends = GetNewUIFriendWindow()) friends->ResetFriendSystem();
    return true;
}

// Moves the client from the connect server to the game server whose address it was given. The
// greeting of that server then arrives in ReceiveJoinServer.
void ReceiveServerConnect(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveServerConnect");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    // At most 15 bytes are copied into 16 zeroed ones, so the text always ends in a null; the
    // sixteenth byte of the field is skipped to reach the port.
    char address[16] = {};
    r.Bytes(address, 15);
    r.Skip(1);
    uint16_t port = r.Word();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveServerConnect] short frame dropped\r\n");
        return;
    }
    AnswerArrived(ANSWER_SERVER_ADDRESS);
    g_ErrorReport.Write("[ReceiveServerConnect]");
    // The old connection must be closed before the new one is opened. The flag below is set only
    // if the connect succeeds, while the log line appears either way.
    g_SocketClient.Close();
    if (ConnectToServer(address, port)) g_bGameServerConnected = true;
    if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow())
        log->AddText(FormatTextNameNumber(g_TextTable.GetText(481), address, port).c_str(), 3);
}

// The connect server's greeting carries no fields that are read; it ends the wait and the server
// list is asked for straight away.
void ReceiveServerHello(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveServerHello");
    AnswerArrived(ANSWER_GREETING);
    SendRequestServerList();
}

void ReceiveServerList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveServerList");
    PacketReader r = FrameReader(packet);
    r.Seek(5);
    int count = r.WordBE();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveServerList] short frame dropped\r\n");
        return;
    }
    // A list that announces more servers than it holds is no list: the groups shown stay, and the wait
    // for the list goes on to its end.
    if (r.Remaining() / 4 < static_cast<size_t>(count)) {
        g_ErrorReport.Write("[ReceiveServerList] %d servers announced, %zu held: list dropped\r\n", count,
                            r.Remaining() / 4);
        return;
    }
    AnswerArrived(ANSWER_SERVER_LIST);
    CServerListManager* servers = GetServerListManager();
    // The old groups are cleared only once the new list is known to be complete.
    servers->ClearGroups();
    servers->SetListCount(count);
    for (int i = 0; i < servers->GetListCount(); ++i) {
        uint16_t code = r.Word();
        uint8_t load = r.Byte();
        r.Skip(1);
        servers->InsertServer(code, load);
    }
    CUIMng& mng = GetUIMng();
    mng.ShowWin(&mng.m_ServerSelWin);
    // Refreshed after all servers are inserted, so that the window shows the whole list.
    mng.m_ServerSelWin.UpdateServerList();
    mng.ShowWin(&mng.m_LoginMainWin);
    g_ErrorReport.Write("Success Receive Server List.\r\n");
}

// Derives the difference between the local clock and the server's. The message holds six 32-bit
// numbers: year, month, day, hour, minute and second.
void ReceiveServerTime(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveServerTime");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    int32_t fields[6];
    for (int32_t& f : fields) f = r.Int();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveServerTime] short frame dropped\r\n");
        return;
    }
    // Only a calendar time is taken; anything else would overflow the time arithmetic.
    static const int32_t kLow[6] = {1970, 1, 1, 0, 0, 0};
    // The seconds go up to 60 to admit a leap second, which mktime carries into the next minute.
    static const int32_t kHigh[6] = {9999, 12, 31, 23, 59, 60};
    for (int i = 0; i < 6; ++i)
        if (fields[i] < kLow[i] || fields[i] > kHigh[i]) {
            g_ErrorReport.Write("[ReceiveServerTime] time out of range dropped\r\n");
            return;
        }
    std::tm t = {};
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    t.tm_year = fields[0] - 1900;
    t.tm_mon = fields[1] - 1;
    t.tm_mday = fields[2];
    t.tm_hour = fields[3];
    t.tm_min = fields[4];
    t.tm_sec = fields[5];
    // A negative value lets mktime work out for itself whether daylight saving time applies.
    t.tm_isdst = -1;
    std::time_t server = std::mktime(&t);
    // mktime returns -1 for a time it can't represent; the former offset then stays in force.
    if (server == static_cast<std::time_t>(-1)) return;
    // Local time minus server time, in seconds: a client clock 30 seconds ahead gives 30, so
    // server time is local time minus this offset.
    g_ClientInfo.m_iServerTimeOffset = static_cast<int64_t>(std::time(nullptr)) - static_cast<int64_t>(server);
}
