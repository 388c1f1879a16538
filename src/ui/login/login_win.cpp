// The login window and its request (least form of the window: its frame; the account and password
// boxes, OK and Cancel come with the login itself).
#include "ui/login/login_win.h"

#include <cstdint>
#include <cstring>

#include "core/debug_console.h"
#include "core/scene_state.h"
#include "data/table_file.h"
#include "net/client_info.h"
#include "net/game_session.h"
#include "net/map_server_change.h"
#include "net/packet_builder.h"
#include "platform/clock.h"

namespace {
constexpr int kLoginBackTexture = 31009;  // "Interface\login_back.tga"
}

void CLoginWin::Create() { CWin::Create(329, 245, kLoginBackTexture); }

bool CLoginWin::CursorInWin(int area) const {
    if (!m_bShow || area == WIN_AREA_TITLE) return false;
    return CWin::CursorInWin(area);
}

void SendRequestLogIn(const char* account, const char* password) {
    uint8_t accountBytes[10] = {};
    uint8_t passwordBytes[20] = {};
    if (account) std::memcpy(accountBytes, account, strnlen(account, sizeof(accountBytes)));
    if (password) std::memcpy(passwordBytes, password, strnlen(password, sizeof(passwordBytes)));

    // The serial choice by server group joins with the server-selection window; the first serial until then.
    std::memset(g_LoginAccount, 0, sizeof(g_LoginAccount));
    std::memcpy(g_LoginAccount, accountBytes, sizeof(accountBytes));
    g_iLoginState = 1;
    g_iSceneStep = 19;

    Xor3ByteKey(accountBytes, sizeof(accountBytes));
    Xor3ByteKey(passwordBytes, sizeof(passwordBytes));
    uint8_t version[5];
    GetClientVersionBytes(version);

    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xF1);
    engine.AddByte(0x01);
    engine.AddData(accountBytes, sizeof(accountBytes), true);
    engine.AddData(passwordBytes, sizeof(passwordBytes), true);
    engine.AddDword(platform::GetTickCount());
    engine.AddData(version, sizeof(version), true);
    engine.AddData(GetLoginSerial(), CLIENT_INFO_SERIAL_SIZE, true);
    // The password never reaches a trace or the log.
    CvaskConsoleDebug::GetInstance()->Write(3, "0xF1 [SendRequestLogIn(%s)]", g_LoginAccount);
    engine.Send(true, false);
}
