// The command window: its frame and buttons, the choice and application of a command to the player
// under the cursor, the rules of each command and their requests.
#include "ui/windows/social/command_window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "data/hero_attributes.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/party_list.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_input_window.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/shops/personal_shop_titles.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/upcalls.h"
#include "ui/windows/window_escape.h"
#include "ui/windows/items/window_item_rules.h"
#include "world_behaviours/world_hooks.h"
#include "ui/windows/window_images.h"
#include "ui/windows/window_frame.h"
#include "world_behaviours/world_hooks.h"

namespace {
// Lets the player choose one of ten commands with a left click and apply it to the character under
// the cursor with a right click. BtnProcess stores the choice in m_iSelectedCommand; while the
// window is visible, UpdateCommand tests the character under the cursor and, on a right click,
// passes a valid one to ApplyCommand. That calls the Request or Set method of the command, which
// checks its rules, logs a refusal or sends a packet through the SendRequest functions. Render
// shows the target's name from the flags UpdateCommand left. A right click ends the choice even
// when it hit no valid target.
constexpr int VK_LBUTTON = 1;
// Names are handled as ten raw bytes that need not end in a zero, so every copy made for display
// goes into a zeroed buffer of NAME_BYTES + 1.
constexpr int NAME_BYTES = 10;
constexpr uint8_t NO_GUILD = 0xFF;
constexpr uint8_t GUILD_MASTER = 0x80;
constexpr uint8_t GUILD_SECOND = 0x40;
// The lowest hero levels that pass: a trade is refused at level 5 and allowed at 6, a duel is
// refused at 29 and allowed at 30.
constexpr int kTradeLevel = 6;
constexpr int kDuelLevel = 30;

enum : int {
    TEX_BACK = 31322,
    TEX_TOP = 31350,
    TEX_LEFT = 31352,
    TEX_RIGHT = 31353,
    TEX_BOTTOM = 31354,
    TEX_EXIT = 31367,
    TEX_BUTTON = 31326,
    TEX_TARGET_PLATE = 31612,
};
const WindowImage kImages[] = {
    {TEX_BACK, "Interface\\newui_msgbox_back.jpg"},   {TEX_TOP, "Interface\\newui_item_back01.tga"},
    {TEX_LEFT, "Interface\\newui_item_back02-L.tga"}, {TEX_RIGHT, "Interface\\newui_item_back02-R.tga"},
    {TEX_BOTTOM, "Interface\\newui_item_back03.tga"}, {TEX_EXIT, "Interface\\newui_exit_00.tga"},
    {TEX_BUTTON, "Interface\\newui_btn_empty.tga"},   {TEX_TARGET_PLATE, "Interface\\newui_cursorid_wnd.jpg"},
};
// Indexed by command number, so the order must match the enum in the header: index 3 is WHISPER
// and takes text 945. Moving a command in one place only would put a wrong caption on its button.
constexpr int kCaptions[CNewUICommandWindow::COMMANDS] = {943, 1124, 944, 945, 946, 1352, 1321, 1322, 948, 949};

void SystemLog(const char* text) {
    if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow()) log->AddText(text, 3);
}
void SystemLogText(int number) { SystemLog(g_TextTable.GetText(number)); }
void ChatLog(const char* text) {
    if (CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow()) log->AddText("", text, 4);
}
void ChatLogText(int number) { ChatLog(g_TextTable.GetText(number)); }

// The text with the name of the character the server knows by the key.
void SystemLogNamed(int number, int key) {
    // The key is the server's number for a character, not an index of the table, so it is looked
    // up first. If no character is found the line is still logged, with an empty name.
    const CHARACTER* c = GetCharacterByIndex(FindCharacterByKey(key));
    char name[NAME_BYTES + 1] = {};
    if (c) std::memcpy(name, c->Name, NAME_BYTES);
    char text[100];
    // The finished text goes through "%s", so a percent sign inside a player's name is not read as
    // a format; anything past 99 characters is cut off.
    std::snprintf(text, sizeof text, "%s", FormatTextName(g_TextTable.GetText(number), name).c_str());
    SystemLog(text);
}

// Without loaded attributes the level counts as 0, which fails both the trade and the duel limit.
int HeroLevel() { return g_HeroAttributes ? g_HeroAttributes->level : 0; }
// Without a hero the status is NO_GUILD, so a result of GUILD_MASTER also proves that g_pHero is
// set; RequestHostilityEnd relies on this.
uint8_t HeroGuildStatus() { return g_pHero ? g_pHero->GuildStatus : NO_GUILD; }

// The world is loaded and the hero stands in it.
bool IsWorldActive() { return g_bSceneReady; }

// A player character shown as one (rules 1 to 3 of a target).
bool IsPlayerShape(const CHARACTER* c) {
    // A transformed player no longer has the player model, so the Transformed field lets it
    // through in spite of its type. Null and the hero itself are refused here, which spares the
    // callers both checks.
    return c && c != g_pHero && c->Object.Kind == 1 && (c->Object.Type == MODEL_PLAYER || c->Transformed != 0);
}

void AddKey(CStreamPacketEngine& e, uint16_t key) {
    // High byte first: key 0x1234 goes out as 0x12, 0x34.
    e.AddByte(static_cast<uint8_t>(key >> 8));
    e.AddByte(static_cast<uint8_t>(key & 0xFF));
}
void AddName(CStreamPacketEngine& e, const CHARACTER& c) {
    // Writes all ten bytes whatever the length of the name, because the fields that follow it,
    // such as the slot of a purchase, sit at a fixed offset.
    for (int i = 0; i < NAME_BYTES; ++i) e.AddByte(static_cast<uint8_t>(c.Name[i]));
}
// Shared by the requests whose whole content is one key. With encrypt set the packet is one of
// those the header lists as C3, otherwise it stays C1.
void SendKeyRequest(uint8_t opcode, uint16_t key, bool encrypt) {
    CStreamPacketEngine e;
    e.Init(0xC1, opcode);
    AddKey(e, key);
    e.Send(encrypt, false);
}
}  // namespace

int32_t g_iGuildRequestKey = 0;

void SendRequestTrade(const CHARACTER& target) { SendKeyRequest(0x36, static_cast<uint16_t>(target.Key), true); }
void SendRequestParty(uint16_t key) { SendKeyRequest(0x40, key, true); }
void SendRequestGuildJoin(const CHARACTER& target) { SendKeyRequest(0x50, static_cast<uint16_t>(target.Key), false); }

void SendRequestShopView(const CHARACTER& target) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x3F);
    e.AddByte(0x05);
    AddKey(e, static_cast<uint16_t>(target.Key));
    AddName(e, target);
    e.Send(true, false);
}

void SendRequestPurchase(const CHARACTER& seller, int wireSlot) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x3F);
    e.AddByte(0x06);
    AddKey(e, static_cast<uint16_t>(seller.Key));
    AddName(e, seller);
    e.AddByte(static_cast<uint8_t>(wireSlot));
    e.Send(true, false);
}

// Three commands share this packet: alliance sends kind 1 with action 1, hostility kind 2 with
// action 1, and the end of hostility kind 2 with action 2.
void SendRequestAlliance(uint8_t kind, uint8_t action, const CHARACTER& target) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xE5);
    e.AddByte(kind);
    e.AddByte(action);
    AddKey(e, static_cast<uint16_t>(target.Key));
    e.Send(false, false);
}

void SendRequestDuelStart(const CHARACTER& target) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xAA);
    e.AddByte(0x01);
    AddKey(e, static_cast<uint16_t>(target.Key));
    AddName(e, target);
    e.Send(true, false);
}

void SendRequestDuelEnd() {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xAA);
    e.AddByte(0x03);
    e.Send(true, false);
}

bool IsCommandTarget(const CHARACTER* c) {
    if (!IsPlayerShape(c) || !g_pHero) return false;
    // The reach is a square, not a circle: a target 2 tiles away on both axes passes, one 3 tiles
    // away on a single axis does not.
    if (std::abs(c->PositionX - g_pHero->PositionX) > 2 || std::abs(c->PositionY - g_pHero->PositionY) > 2) return false;
    const int skin = c->Object.Skin;
    return skin != 195 && skin != 196 && skin != 197;  // the event's player-shaped figures
}

bool CNewUICommandWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages);
    InitButtons();
    Show(false);
    return true;
}

// The destructor calls this too, so it can run a second time after an explicit release.
void CNewUICommandWindow::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

void CNewUICommandWindow::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    // Button rectangles are absolute screen positions, so they have to be computed again after
    // each move.
    InitButtons();
}

void CNewUICommandWindow::InitButtons() {
    for (int i = 0; i < COMMANDS; ++i) {
        VORN3B::CNewUIButton& b = m_Buttons[i];
        // Rows are 30 apart and the buttons 29 high: button 0 starts at 33 below the window's top,
        // button 9 at 33 + 270 = 303.
        b.SetButtonRect(GetX() + 41, GetY() + 33 + 30 * i, 108, 29, 108, 29, 0);
        b.ChangeText(g_TextTable.GetText(kCaptions[i]));
        // Setting up the buttons again must not lose the choice, so the highlight is restored from
        // m_iSelectedCommand.
        SetButtonHighlight(i, i == m_iSelectedCommand);
    }
    m_CloseButton.ClearImageStates();
    m_CloseButton.SetImageStates(true, TEX_EXIT, false, false, false);
    m_CloseButton.SetButtonRect(GetX() + 13, GetY() + 392, 36, 29, 36, 29, 0);
    m_CloseButton.SetToolTipText(FormatTextName(g_TextTable.GetText(927), "D"), true);
}

void CNewUICommandWindow::SetButtonHighlight(int index, bool on) {
    // The range check lets callers pass -1, the value for no chosen command.
    if (index < 0 || index >= COMMANDS) return;
    VORN3B::CNewUIButton& b = m_Buttons[index];
    b.ClearImageStates();
    // A chosen button uses frame 2 in all three states, so it looks the same whatever the mouse
    // does. Otherwise states 0, 2 and 1 use frames 0, 1 and 2.
    b.RegisterImageState(0, TEX_BUTTON, on ? 2 : 0);
    b.RegisterImageState(2, TEX_BUTTON, on ? 2 : 1);
    b.RegisterImageState(1, TEX_BUTTON, 2);
    b.SetImage(TEX_BUTTON, on ? 2 : 0);
}

// Runs when the window opens and when it closes, so a choice never survives from one opening to
// the next. The highlight has to go first, while the index still names the button.
void CNewUICommandWindow::ResetCommand() {
    if (m_iSelectedCommand >= 0) SetButtonHighlight(m_iSelectedCommand, false);
    m_iSelectedCommand = -1;
    m_iCursorState = 0;
}

bool CNewUICommandWindow::UpdateMouseEvent() {
    // False means the window has used the mouse. Over the window the cursor turns plain even with
    // a command chosen; it becomes 9, waiting for a target, only outside the window.
    if (BtnProcess()) return false;
    if (IsMouseInRect(GetX(), GetY(), WIDTH, HEIGHT)) {
        m_iCursorState = 0;
        return false;
    }
    if (m_iSelectedCommand >= 0) m_iCursorState = 9;
    return true;
}

bool CNewUICommandWindow::BtnProcess() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Two places close the window: a 13 by 12 area at its upper right, tested by hand, and the
    // close button.
    if ((IsKeyPressed(VK_LBUTTON) && IsMouseInRect(GetX() + 169, GetY() + 7, 13, 12)) || m_CloseButton.UpdateMouseEvent()) {
        ui->Hide(GetInterfaceId());
        PlaySoundEffect(25);
        return true;
    }
    for (int i = 0; i < COMMANDS; ++i) {
        if (!m_Buttons[i].UpdateMouseEvent()) continue;
        // The old choice is dropped before the new one is checked, so clicking a command that is
        // not allowed leaves none chosen.
        if (m_iSelectedCommand >= 0) SetButtonHighlight(m_iSelectedCommand, false);
        m_iSelectedCommand = -1;
        // The event worlds keep some commands from being chosen.
        if (!CursedTemple::GetInstance()->IsCommandAllowed(10, i)) continue;
        m_iSelectedCommand = i;
        SetButtonHighlight(i, true);
    }
    return false;
}

bool CNewUICommandWindow::UpdateKeyEvent() {
    return HideWindowOnEscape(GetInterfaceId(), true);
}

bool CNewUICommandWindow::Update() {
    // A hidden window must not run this, as it would go on taking right clicks from hero control.
    if (IsVisible()) UpdateCommand();
    return true;
}

void CNewUICommandWindow::UpdateCommand() {
    // A press does not disturb the 9 of a command waiting for its target.
    if (g_bMouseLeftPressed && m_iCursorState != 9) m_iCursorState = 1;
    if (m_iSelectedCommand < 0) return;
    // Both flags are rebuilt each tick for Render: picked means a character is under the cursor,
    // valid means the command may be applied to it. A player out of reach is picked but not valid.
    m_bTargetPicked = false;
    m_bTargetValid = false;
    int target = -1;
    CHARACTER* c = nullptr;
    const int selected = GetSelectedCharacter();
    if (selected >= 0) {
        c = GetCharacterByIndex(selected);
        m_bTargetPicked = true;
        if (c && IsCommandTarget(c)) {
            target = selected;
            m_bTargetValid = true;
        }
    }
    if (!g_bMouseRightPressed) return;
    // The right click is the command's: hero control must not see it in this tick.
    g_bMouseRightPressed = false;
    g_bMouseRightHeld = false;
    m_iCursorState = 0;
    // Must come before the choice is cleared, since ApplyCommand reads m_iSelectedCommand.
    if (target >= 0) ApplyCommand(c, target);
    SetButtonHighlight(m_iSelectedCommand, false);
    m_iSelectedCommand = -1;
}

void CNewUICommandWindow::ApplyCommand(CHARACTER* c, int index) {
    switch (m_iSelectedCommand) {
    case TRADE: RequestTrade(c); break;
    case SHOP_VIEW: RequestShopView(c); break;
    case PARTY: RequestParty(static_cast<uint16_t>(c->Key)); break;
    case WHISPER: SetWhisperTarget(c); break;
    case GUILD_JOIN: RequestGuildJoin(c); break;
    case ALLIANCE: RequestAlliance(c); break;
    case HOSTILITY: RequestHostility(c); break;
    case HOSTILITY_END: RequestHostilityEnd(c); break;
    // Following is the one command that takes the index in the character table instead of the
    // character.
    case FOLLOW: SetFollowTarget(index); break;
    case DUEL: RequestDuel(c); break;
    default: break;
    }
}

bool CNewUICommandWindow::RequestTrade(CHARACTER* c) {
    if (!c) return false;
    if (HeroLevel() < kTradeLevel) return SystemLogText(478), false;
    if (GetPersonalShopTitleMng()->HasTitle(c->Key)) return ChatLogText(493), false;
    // When this condition fails nothing is sent or logged, yet the result is still true; true
    // means that no rule refused the trade, not that a request went out.
    if (IsOldUiWindow12Or18Closed() && IsWorldActive()) {
        SendRequestTrade(*c);
        SystemLogNamed(475, c->Key);
    }
    return true;
}

bool CNewUICommandWindow::RequestShopView(CHARACTER* c) {
    if (!c) return false;
    SendRequestShopView(*c);
    return true;
}

bool CNewUICommandWindow::RequestParty(uint16_t key) {
    // In a party only the member in the first entry of the list may invite; a hero without a party
    // always may.
    if (g_iPartyCount > 0 && g_pHero && std::strcmp(g_PartyList[0].name, g_pHero->Name) != 0)
        return ChatLogText(257), false;
    if (IsWorldActive()) {
        g_iPartyRequestKey = key;
        SendRequestParty(key);
        // The unsigned wire key is turned back into a signed number for the lookup: 0xFFFE becomes
        // -2.
        SystemLogNamed(476, static_cast<int16_t>(key));
    }
    return true;
}

// Sends nothing to the server; it only puts the name into the chat input box as the whisper
// target.
bool CNewUICommandWindow::SetWhisperTarget(CHARACTER* c) {
    if (!c) return false;
    char name[NAME_BYTES + 1] = {};
    std::memcpy(name, c->Name, NAME_BYTES);
    if (CNewUIChatInputBox* box = CNewUISystem::GetInstance()->GetNewUIChatInputBox()) box->SetWhisperId(name);
    return true;
}

bool CNewUICommandWindow::RequestGuildJoin(CHARACTER* c) {
    if (!c) return false;
    // The hero must have no guild, and the target must belong to one as its master or with status
    // GUILD_SECOND.
    if (HeroGuildStatus() != NO_GUILD) return SystemLogText(255), false;
    if (c->GuildIndex < 0 || (c->GuildStatus != GUILD_MASTER && c->GuildStatus != GUILD_SECOND))
        return SystemLogText(507), false;
    if (IsWorldActive()) {
        g_iGuildRequestKey = c->Key;
        SendRequestGuildJoin(*c);
        SystemLogNamed(477, c->Key);
    }
    return true;
}

bool CNewUICommandWindow::RequestAlliance(CHARACTER* c) {
    if (!c) return false;
    if (HeroGuildStatus() != GUILD_MASTER) return SystemLogText(1320), false;
    // Tested before the master check so that a target without a guild gets its own message;
    // RequestHostility answers both cases with text 507.
    if (c->GuildStatus == NO_GUILD) return SystemLogText(1385), false;
    if (c->GuildStatus != GUILD_MASTER) return SystemLogText(507), false;
    SendRequestAlliance(1, 1, *c);
    SystemLogNamed(1358, c->Key);
    return true;
}

bool CNewUICommandWindow::RequestHostility(CHARACTER* c) {
    if (!c) return false;
    if (HeroGuildStatus() != GUILD_MASTER) return SystemLogText(1320), false;
    if (c->GuildStatus != GUILD_MASTER) return SystemLogText(507), false;
    SendRequestAlliance(2, 1, *c);
    SystemLogNamed(1359, c->Key);
    return true;
}

bool CNewUICommandWindow::RequestHostilityEnd(CHARACTER* c) {
    if (!c) return false;
    if (HeroGuildStatus() != GUILD_MASTER) return SystemLogText(1320), false;
    if (c->GuildStatus != GUILD_MASTER) return SystemLogText(507), false;
    SetAction(&g_pHero->Object, 217, true);
    // Turns the facing angle into one of eight directions, each 45 degrees wide and centred on its
    // angle. Angle 0 gives 0.5 + 1 = 1.5, so 1; angle 315 gives 7.5 + 1 = 8.5, so 8, which the
    // remainder below wraps to 0.
    const int direction = static_cast<int>((g_pHero->Object.Angle[2] + 22.5f) / 360.0f * 8.0f + 1.0f);
    SendRequestAction(static_cast<uint8_t>(static_cast<uint8_t>(direction) % 8), 0x92);
    SendRequestAlliance(2, 2, *c);
    SystemLogNamed(1360, c->Key);
    return true;
}

bool CNewUICommandWindow::SetFollowTarget(int index) {
    if (index < 0) return false;
    SetHeroFollowTarget(index);
    return true;
}

int CNewUICommandWindow::RequestDuel(CHARACTER* c) {
    if (!c) return 3;
    if (HeroLevel() < kDuelLevel) {
        char text[48];
        std::snprintf(text, sizeof text, "%s", FormatTextNumber(g_TextTable.GetText(2704), kDuelLevel).c_str());
        return ChatLog(text), 3;
    }
    const int world = g_MapManager.WorldActive;
    // Worlds 65 to 68 and world 79 refuse both the start and the end of a duel, as these tests
    // come before the duel state is looked at.
    if (world >= 65 && world <= 68) return ChatLogText(2866), 3;
    if (world == 79) return ChatLogText(3063), 3;
    if (!IsHeroInDuel()) return SendRequestDuelStart(*c), 1;
    // The same command ends a running duel when applied to the opponent; on anyone else during a
    // duel it is refused.
    if (IsHeroDuelOpponent(c)) return SendRequestDuelEnd(), 2;
    return ChatLogText(915), 3;
}

bool CNewUICommandWindow::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    CUIRenderText* t = CUIRenderText::GetInstance();
    t->SetFont(g_hFontNormal);
    t->SetTextColorRGBA(255, 255, 255, 255);
    t->SetBgColor(0);
    RenderFrame();
    for (int i = 0; i < COMMANDS; ++i) {
        m_Buttons[i].SetCaptionFont(i == m_iSelectedCommand ? g_hFontBold : g_hFontNormal);
        m_Buttons[i].Render();
    }
    t->SetFont(g_hFontBold);
    t->RenderText(GetX() + 60, GetY() + 12, g_TextTable.GetText(938), 72, 0, 3);
    if (m_iCursorState == 9 && m_bTargetPicked) {
        const CHARACTER* c = GetCharacterByIndex(GetSelectedCharacter());
        // Wider than IsCommandTarget on purpose of display: a player out of reach still gets the
        // name plate, with the name in red instead of white.
        if (IsPlayerShape(c)) {
            RenderImage(TEX_TARGET_PLATE, g_iMouseX + 5, g_iMouseY + 5, 128, 32);
            char name[NAME_BYTES + 1] = {};
            std::memcpy(name, c->Name, NAME_BYTES);
            t->SetFont(g_hFontLarge);
            t->SetBgColorRGBA(20, 20, 20, 0);
            if (m_bTargetValid) t->SetTextColorRGBA(255, 255, 255, 255);
            else t->SetTextColorRGBA(255, 0, 0, 255);
            t->RenderText(g_iMouseX + 69, g_iMouseY + 12, name, 0, 0, 8);
        }
    }
    t->SetFont(g_hFontNormal);
    m_CloseButton.Render();
    DisableAlphaBlend();
    return true;
}

void CNewUICommandWindow::RenderFrame() {
    const int x = GetX(), y = GetY();
    RenderWindowFrame(x, y, TEX_TOP);
}

void CNewUICommandWindow::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
