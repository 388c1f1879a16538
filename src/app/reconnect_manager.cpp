// The reconnection manager: re-connects, logs in and re-joins after a lost game connection.
#include "app/reconnect_manager.h"

#include <cstring>

#include "core/debug_console.h"
#include "core/draw_2d.h"
#include "app/login_scene.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "characters/character_table.h"
#include "data/buffs/buff_changes.h"
#include "ui/framework/upcalls.h"
#include "ui/login/upcalls.h"
#include "helper/new_ui_helper.h"
#include "net/answer_wait.h"
#include "net/client_socket.h"
#include "net/game_session.h"
#include "net/upcalls.h"
#include "receive/party_handlers.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "platform/socket.h"
#include "ui/login/login_win.h"
#include "core/screen_size.h"
#include "data/text_table.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/shops/personal_shop_titles.h"
#include "ui/windows/shops/purchase_shop_inventory.h"

namespace {

// Copies at most `limit` characters and always terminates; `out` holds limit + 1 bytes.
void CopyText(char* out, const char* in, size_t limit) {
    // The clear comes first, so a null `in` gives an empty string and a shorter text leaves no
    // tail of the old one. `in` must not be `out` itself, or its text is gone before it is read.
    std::memset(out, 0, limit + 1);
    if (in) std::memcpy(out, in, strnlen(in, limit));
}

}  // namespace

CReconnectManager* CReconnectManager::GetInstance() {
    static CReconnectManager s_Instance;
    return &s_Instance;
}

// Both clocks restart on each call, so a stage gets its full interval and time-out again even when
// it is set to itself. Only STATE_IDLE clears the login and auto-play flags; a caller using
// another state clears them itself if it needs to.
void CReconnectManager::SetState(int state, int stage, uint32_t interval, uint32_t timeout) {
    m_iState = state;
    m_iStage = stage;
    m_dwStartTime = m_dwLastStepTime = platform::GetTickCount();
    m_dwInterval = interval;
    m_dwTimeout = timeout;
    if (state == STATE_IDLE) {
        m_iLoginSent = 0;
        m_bAutoPlayWasRunning = 0;
    }
}

void CReconnectManager::SetServerAddress(const char* address, uint16_t port) {
    if (port < RECONNECT_PORT_LOW || port > RECONNECT_PORT_HIGH || !address) return;
    // The manager's own reconnect passes its own field.
    if (address == m_szServerAddress) return;
    // A connection to the map-server change's target does not replace the server to reconnect to.
    if (port == m_wMapServerPort && std::strcmp(address, m_szMapServerAddress) == 0) return;
    CopyText(m_szServerAddress, address, sizeof(m_szServerAddress) - 1);
    m_wServerPort = port;
    std::memset(m_szMapServerAddress, 0, sizeof(m_szMapServerAddress));
    m_wMapServerPort = 0;
}

bool CReconnectManager::IsReconnectPort(int socket) const {
    uint16_t port = 0;
    if (!platform::SocketPeerPort(socket, &port)) return false;
    return port > 55900 && port < 55951;
}

void CReconnectManager::SetLoginInfo(const char* account, const char* password) {
    CopyText(m_szAccount, account, sizeof(m_szAccount) - 1);
    CopyText(m_szPassword, password, sizeof(m_szPassword) - 1);
}

void KeepLoginForRelogin(const char* account, const char* password) {
    CReconnectManager::GetInstance()->SetLoginInfo(account, password);
}

// Only a reconnection under way is stopped. An idle manager stays armed, so a later loss still
// starts one.
void StopReconnecting() {
    CReconnectManager* reconnect = CReconnectManager::GetInstance();
    if (reconnect->GetState() == CReconnectManager::STATE_RECONNECTING)
        reconnect->SetState(CReconnectManager::STATE_NONE, 0, 0, 0);
}

// Starts the chain connect, login, character list, join. Update drives the first two by time, and
// the server's answers move it on through the other On... methods. A further loss during the chain
// starts it over at STAGE_CONNECT.
void CReconnectManager::OnConnectionLost() {
    if (m_iState == STATE_NONE) return;
    // The first attempt is due 30 s after the loss and the time-out falls at 31.5 s, so an attempt
    // that fails at 30 s is not repeated.
    SetState(STATE_RECONNECTING, STAGE_CONNECT, 30000, 31500);
    m_iLoginSent = 0;
    m_bAutoPlayWasRunning = g_pHelper && g_pHelper->IsRunning() ? 1 : 0;
    // The name first: clearing the characters takes the hero's record too.
    CopyText(m_szCharacterName, g_pHero ? g_pHero->Name : "", sizeof(m_szCharacterName) - 1);
    ClearCharacters();
    g_iPartyCount = 0;
    CNewUIInventoryCtrl::ReturnPickedItem();
}

// Shop window, buffs and shop titles are cleared while the records still exist, before the delete
// call at the end. Window 15 is hidden only when it shows the shop of the character in this slot.
void CReconnectManager::ClearCharacters() {
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        CHARACTER* c = GetCharacter(i);
        if (!c || !c->Object.Live) continue;
        CNewUISystem* ui = CNewUISystem::GetInstance();
        const CNewUIPurchaseShopInventory* shop = ui->GetNewUIPurchaseShopInventory();
        if (ui->IsVisible(15) && shop && shop->GetShopCharacterIndex() == i) ui->Hide(15);
        ClearBuffs(&c->Object);
        if (GetPersonalShopTitleMng()->HasTitle(c->Key)) GetPersonalShopTitleMng()->RemoveShopTitle(c->Key);
    }
    DeleteCharactersExcept(-1);
}

void CReconnectManager::Update() {
    if (m_iState != STATE_RECONNECTING) return;
    Render();
    const uint32_t now = platform::GetTickCount();
    // Unsigned subtraction keeps the elapsed time right when the tick counter wraps: start
    // 0xFFFFFF00 and now 0x100 give 512 ms.
    if (now - m_dwStartTime > m_dwTimeout) {
        // The state changes before the close, so a loss reported for this close returns at once in
        // OnConnectionLost.
        SetState(STATE_NONE, STAGE_CONNECT, 0, 0);
        g_SocketClient.Close();
        return;
    }
    if (now - m_dwLastStepTime < m_dwInterval) return;
    // The character-list and join stages have no step here: they wait for the server's answer or
    // the time-out.
    if (m_iStage == STAGE_CONNECT)
        Reconnect();
    else if (m_iStage == STAGE_LOGIN)
        Relogin();
    m_dwLastStepTime = platform::GetTickCount();
}

// A failed attempt leaves the stage and the start time alone, so the time-out keeps running.
// Success opens a new 30 s window, with the login sent 10 s into it.
void CReconnectManager::Reconnect() {
    if (!ConnectToServer(m_szServerAddress, m_wServerPort)) return;
    g_bGameServerConnected = true;
    SetState(STATE_RECONNECTING, STAGE_LOGIN, 10000, 30000);
}

void CReconnectManager::Relogin() {
    if (m_iLoginSent != 0) return;
    m_iLoginSent = 1;
    SendRequestLogIn(m_szAccount, m_szPassword);
}

void CReconnectManager::OnLoginResult(int result) {
    // Only Relogin sets m_iLoginSent, so the answer to a login sent by other code is not acted on
    // here.
    if (m_iStage != STAGE_LOGIN || m_iLoginSent == 0) return;
    if (result == 1) {
        g_iSceneStep = 50;
        SendRequestCharacterList();
        SetState(STATE_RECONNECTING, STAGE_CHARACTER_LIST, 30000, 30000);
    } else if (result == 3) {
        // Result 3 keeps the connection and tries again: the flag is cleared after the clocks
        // restart, so Relogin sends once more in 10 s.
        SetState(STATE_RECONNECTING, STAGE_LOGIN, 10000, 30000);
        m_iLoginSent = 0;
    } else {
        SetState(STATE_NONE, STAGE_CONNECT, 0, 0);
        g_SocketClient.Close();
    }
}

void CReconnectManager::OnCharacterList() {
    if (m_iStage != STAGE_CHARACTER_LIST) return;
    g_iSceneStep = 60;
    // The name was saved when the connection was lost, before the characters were cleared.
    SendRequestJoinWithName(m_szCharacterName);
    SetState(STATE_RECONNECTING, STAGE_JOIN, 30000, 30000);
}

void CReconnectManager::OnJoinMapServer() {
    // This must precede SetState, which resets the stage and clears the auto-play flag. An
    // ordinary world entry has another stage and sends nothing, yet it too ends in STATE_IDLE,
    // ready for the next loss.
    if (m_iStage == STAGE_JOIN && m_bAutoPlayWasRunning) SendRequestAutoPlayStart();
    SetState(STATE_IDLE, STAGE_CONNECT, 0, 0);
}

// During a reconnection a move is accepted only at the join stage. STAGE_JOIN is then carried
// through STATE_NONE with the auto-play flag untouched, so OnJoinMapServer can still restart auto
// play after the move.
void CReconnectManager::OnChangeMapServer(const char* address, uint16_t port) {
    if (m_iState == STATE_RECONNECTING && m_iStage != STAGE_JOIN) return;
    CopyText(m_szMapServerAddress, address, sizeof(m_szMapServerAddress) - 1);
    m_wMapServerPort = port;
    // The connection closed for the move is not taken as lost.
    SetState(STATE_NONE, m_iStage == STAGE_JOIN ? STAGE_JOIN : STAGE_CONNECT, 0, 0);
}

void CReconnectManager::OnChangeMapServerResult(int success) {
    if (m_iState == STATE_RECONNECTING) return;
    if (!success) {
        SetState(STATE_NONE, STAGE_CONNECT, 0, 0);
        return;
    }
    // At the join stage the current state is passed on, because STATE_IDLE would clear the
    // auto-play flag before OnJoinMapServer reads it.
    if (m_iStage == STAGE_JOIN)
        SetState(m_iState, STAGE_JOIN, 0, 0);
    else
        SetState(STATE_IDLE, STAGE_CONNECT, 0, 0);
}

// After kind 0 or 2 a connection that closes starts no reconnection.
void CReconnectManager::OnLogoutResult(int kind) {
    if (m_iState != STATE_RECONNECTING && (kind == 0 || kind == 2)) SetState(STATE_NONE, STAGE_CONNECT, 0, 0);
}

float CReconnectManager::GetProgressWidth() const {
    if (m_dwTimeout == 0) return 0.0f;
    const uint64_t elapsed = platform::GetTickCount() - m_dwStartTime;
    // With a time-out of 31500 ms, 15750 ms elapsed give 75, half the bar. The cap is needed
    // because Update draws before it checks the time-out: 32000 ms would give 152.
    const uint64_t width = elapsed * 150 / m_dwTimeout;
    return static_cast<float>(width < 150 ? width : 150);
}

void CReconnectManager::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderBitmap(RECONNECT_TEXTURE_FRAME, 240.0f, 100.0f, 160.0f, 18.0f);
    RenderBitmap(RECONNECT_TEXTURE_BAR, 245.0f, 105.0f, GetProgressWidth(), 8.0f);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColorRGBA(0, 0, 0, 0);
    text->RenderText(320, 105, GetStageText(), 0, 0, 8);
    DisableAlphaBlend();
}

// STAGE_CHARACTER_LIST shows text 802; a stage outside 0..3 falls back to text 800.
const char* CReconnectManager::GetStageText() const {
    return g_TextTable.GetText(RECONNECT_STAGE_TEXT + (m_iStage >= 0 && m_iStage <= 3 ? m_iStage : 0));
}

void SendRequestJoinWithName(const char* name) {
    uint8_t bytes[10] = {};
    // The field is a fixed 10 bytes: "Abc" goes out as 3 letters and 7 zeros, while a 10-character
    // name fills it with no terminator.
    const size_t length = name ? strnlen(name, sizeof(bytes)) : 0;
    std::memcpy(bytes, name, length);
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xF3);
    engine.AddByte(0x03);
    engine.AddData(bytes, sizeof(bytes), true);
    CvaskConsoleDebug::GetInstance()->Write(3, "0xF3 [SendRequestJoinWithName(%.10s)]", name ? name : "");
    engine.Send(false, false);
    ExpectAnswer(ANSWER_WORLD_ENTRY);
}

void SendRequestAutoPlayStart() {
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xBF);
    engine.AddByte(0x51);
    engine.AddByte(0x00);
    CvaskConsoleDebug::GetInstance()->Write(3, "0xBF [SendRequestAutoPlayStart]");
    engine.Send(false, false);
}

// The game connection's word to the one keeper.
namespace Reconnection {
void SetServerAddress(const char* address, uint16_t port) {
    CReconnectManager::GetInstance()->SetServerAddress(address, port);
}
bool IsReconnectPort(int socket) { return CReconnectManager::GetInstance()->IsReconnectPort(socket); }
void OnConnectionLost() { CReconnectManager::GetInstance()->OnConnectionLost(); }
void OnLoginResult(int result) { CReconnectManager::GetInstance()->OnLoginResult(result); }
void OnCharacterList() { CReconnectManager::GetInstance()->OnCharacterList(); }
void OnJoinMapServer() { CReconnectManager::GetInstance()->OnJoinMapServer(); }
void OnChangeMapServer(const char* address, uint16_t port) {
    CReconnectManager::GetInstance()->OnChangeMapServer(address, port);
}
void OnChangeMapServerResult(int success) { CReconnectManager::GetInstance()->OnChangeMapServerResult(success); }
void OnLogoutResult(int kind) { CReconnectManager::GetInstance()->OnLogoutResult(kind); }
}  // namespace Reconnection
