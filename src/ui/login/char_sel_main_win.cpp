// The selection bar of the character scene (Create, Menu, Connect, Delete) and the name balloons
// over the five characters of the account.
#include "ui/login/char_sel_main_win.h"

#include <cstdio>

#include "core/camera.h"
#include "core/input.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/class_rules.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "ui/classic/ui_render_text.h"
#include "ui/login/upcalls.h"
#include "ui/login/ui_mng.h"

// Offers the actions on the account's characters and labels each of the five slots with a balloon.
// Both parts read g_Characters: the UpdateDisplay methods turn its present content into button
// states, texts and colours, so they have to run again when a slot changes. Drawing then uses
// those stored results, except that a balloon projects its character's position anew on every
// Render. A click on Delete goes through CheckDeleteCharacter, which opens a message and removes
// nothing itself.
int g_iDeleteLevelLimit = 400;

namespace {
constexpr int kBarHeight = 21;
constexpr int kButtonWidth = 54;
constexpr int kButtonHeight = 30;
// Two bits, either of which blocks deletion. One of them is kStatusNotice, so a character that
// raises the notice is also refused deletion.
constexpr uint8_t kStatusNoDelete = 0x12;
constexpr uint8_t kStatusNotice = 0x10;
constexpr uint8_t kNoGuild = 0xFF;

// The range is tested before the array is read, so any slot number may be passed.
bool SlotLive(int slot) { return slot >= 0 && slot < CHARSEL_SLOTS && g_Characters[slot].Object.Live; }

void DrawText(float x, float y, const char* text, int width, int alignment) {
    CUIRenderText::GetInstance()->RenderText(static_cast<int>(x), static_cast<int>(y), text, width, 0, alignment);
}
}  // namespace

void CCharSelMainWin::Create() {
    const CInput& input = CInput::GetInstance();
    const int barWidth = input.GetScreenWidth() - 266;
    // At a screen width of 800 the bar is 534 wide and the window 534 + 216 + 6 = 756; the 6
    // covers the gaps between the controls.
    CWin::Create(barWidth + 4 * kButtonWidth + 6, kButtonHeight, WIN_BACK_NONE);
    m_sprDeco.Create(189, 103, 31004);
    m_sprBar.Create(barWidth, kBarHeight, -1);
    m_sprBar.SetColor(0, 0, 0);
    m_sprBar.SetAlpha(143);
    m_aButton[CHARSEL_CREATE].Create(kButtonWidth, kButtonHeight, 31005, 4, 2, 1, 3);
    // Has no disabled frame, unlike the other three; UpdateDisplay leaves this button enabled.
    m_aButton[CHARSEL_MENU].Create(kButtonWidth, kButtonHeight, 31006, 3, 2, 1);
    m_aButton[CHARSEL_CONNECT].Create(kButtonWidth, kButtonHeight, 31007, 4, 2, 1, 3);
    m_aButton[CHARSEL_DELETE].Create(kButtonWidth, kButtonHeight, 31008, 4, 2, 1, 3);
    for (CButton& b : m_aButton) RegisterButton(&b);
    // Worked out here and not in UpdateDisplay, so the character slots must be filled before
    // Create.
    m_byNotice = 0;
    for (int i = 0; i < CHARSEL_SLOTS; ++i)
        if (SlotLive(i) && (g_Characters[i].ControlFlags & kStatusNotice)) m_byNotice = 1;
}

// In a 756 wide window at x 0, Create starts at 0, Menu at 55, the bar runs from 111 to 645,
// Connect starts at 647 and Delete at 702.
void CCharSelMainWin::SetPosition(int x, int y) {
    CWin::SetPosition(x, y);
    m_aButton[CHARSEL_CREATE].SetPosition(x, y);
    m_aButton[CHARSEL_MENU].SetPosition(x + 55, y);
    m_sprBar.SetPosition(x + 55 + 56, y + 5);
    const int r = x + GetWidth();
    m_aButton[CHARSEL_DELETE].SetPosition(r - kButtonWidth, y);
    m_aButton[CHARSEL_CONNECT].SetPosition(r - 109, y);
    // The decoration reaches 22 pixels past the window's right edge and starts 59 above its top.
    m_sprDeco.SetPosition(r - 189 + 22, y - 59);
}

void CCharSelMainWin::Show(bool show) {
    CWin::Show(show);
    m_sprDeco.Show(show);
    m_sprBar.Show(show);
    for (CButton& b : m_aButton) b.Show(show);
}

bool CCharSelMainWin::CursorInWin(int area) const {
    if (!m_bShow || area == WIN_AREA_TITLE) return false;
    return CWin::CursorInWin(area);
}

void CCharSelMainWin::ReleaseControls() {
    m_sprDeco.Release();
    m_sprBar.Release();
}

void CCharSelMainWin::UpdateDisplay() {
    bool anyFree = false, anyLive = false;
    // The conditional picks which flag to set: a live slot sets anyLive, an empty one anyFree.
    // With five live slots anyFree stays false and Create is disabled.
    for (int i = 0; i < CHARSEL_SLOTS; ++i) (SlotLive(i) ? anyLive : anyFree) = true;
    m_aButton[CHARSEL_CREATE].SetEnable(anyFree);
    // A chosen slot without a character (the scene starts on slot 0) offers nothing to enter or delete.
    const bool chosen = SlotLive(g_SelectedCharacterSlot);
    m_aButton[CHARSEL_CONNECT].SetEnable(chosen);
    m_aButton[CHARSEL_DELETE].SetEnable(chosen);
    // An account without characters is led straight to the creation window.
    if (!anyLive) GetUIMng().ShowWin(&GetUIMng().m_CharMakeWin);
}

// Returns the number of the message it opened, or 0 when it opened none. The order of the tests
// sets the priority: a guild member of level 400 gets 146, not 131.
int CCharSelMainWin::CheckDeleteCharacter(int slot) {
    // Without a chosen character there is nothing to delete (the button is disabled then).
    if (!SlotLive(slot)) return 0;
    const CHARACTER& c = g_Characters[slot];
    int kind = 94;
    // Any status but 0xFF counts as guild membership, 0 included.
    if (c.GuildStatus != kNoGuild) kind = 146;
    else if (c.Level >= g_iDeleteLevelLimit) kind = 131;
    else if (c.ControlFlags & kStatusNoDelete) kind = 97;
    GetUIMng().PopUpMsgWin(kind);
    return kind;
}

void CCharSelMainWin::UpdateWhileActive(double /*dt*/) {
    CUIMng& mng = GetUIMng();
    // At most one action per tick, since the first clicked button ends the chain.
    if (m_aButton[CHARSEL_CONNECT].IsClicked()) {
        SelectCharacter();
    } else if (m_aButton[CHARSEL_MENU].IsClicked()) {
        mng.ShowWin(&mng.m_SysMenuWin);
        mng.SetEscapeToggle(true);
    } else if (m_aButton[CHARSEL_CREATE].IsClicked()) {
        mng.ShowWin(&mng.m_CharMakeWin);
    } else if (m_aButton[CHARSEL_DELETE].IsClicked()) {
        CheckDeleteCharacter(g_SelectedCharacterSlot);
    }
}

void CCharSelMainWin::RenderControls() {
    m_sprDeco.Render();
    m_sprBar.Render();
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontFixed);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    if (m_byNotice) {
        text->SetTextColorRGBA(0, 0, 0, 255);
        text->SetBgColorRGBA(255, 255, 0, 128);
        // Centred on the point: the yellow band lies behind the text only.
        DrawText(320, 330, g_TextTable.GetText(436), 0, 8);
        DrawText(320, 348, g_TextTable.GetText(437), 0, 8);
        // Ends the yellow background so that it does not carry over to later text.
        text->SetBgColor(0);
    }
    RenderButtons();
}

// 59 is half the width and 54 the full height, which is the middle of the sprite's bottom edge.
void CCharInfoBalloon::Create(CHARACTER* character) {
    CSprite::Create(118, 54, 31009, 0, nullptr, 59, 54);
    // Not owned: the manager passes an element of g_Characters, which has to outlive the balloon.
    m_pCharacter = character;
}

void CCharInfoBalloon::UpdateDisplay() {
    if (!m_pCharacter) return;
    // An emptied slot hides its balloon and keeps the old texts; the next update with a live
    // character shows it again and rewrites them.
    if (!m_pCharacter->Object.Live) {
        Show(false);
        return;
    }
    Show(true);
    const uint8_t s = m_pCharacter->ControlFlags;
    // The first match wins, so a character with both 0x01 and 0x10 is cyan. The colours hold red
    // in the lowest byte: 0xFF27D9FF is red 255, green 217, blue 39.
    if (s & 0x01) m_dwNameColor = 0xFFFFFF00u;       // cyan
    else if (s & 0x12) m_dwNameColor = 0xFF27D9FFu;  // gold
    else if (s & 0x04) m_dwNameColor = 0xFFFFFFFFu;
    else if (s & 0x28) m_dwNameColor = 0xFF0000FFu;  // red
    else m_dwNameColor = 0xFFFFFFFFu;
    // The precision stops after 10 characters, so the name needs no terminator within them.
    std::snprintf(m_aszText[0], BALLOON_LINE_BYTES, "%.10s", m_pCharacter->Name);
    int guildText = 0;
    switch (m_pCharacter->GuildStatus) {
    case 0x00: guildText = 1330; break;
    case 0x20: guildText = 1302; break;
    case 0x40: guildText = 1301; break;
    case 0x80: guildText = 1300; break;
    case 0xFF: guildText = 488; break;
    // An unlisted status uses text 0.
    default: guildText = 0; break;
    }
    std::snprintf(m_aszText[1], BALLOON_LINE_BYTES, "(%s)", g_TextTable.GetText(guildText));
    std::snprintf(m_aszText[2], BALLOON_LINE_BYTES, "%s %d", CCharacterManager::GetClassName(m_pCharacter->Class),
                  m_pCharacter->Level);
}

void CCharInfoBalloon::Render() {
    if (!m_pCharacter || !IsShow()) return;
    // The anchor lies 350 units above the character's position.
    vec3_t at = {m_pCharacter->Object.Position[0], m_pCharacter->Object.Position[1],
                 m_pCharacter->Object.Position[2] + 350.0f};
    int vx = 0, vy = 0;
    ProjectPosition(at, &vx, &vy);
    // The projected point is scaled up to pixels for the sprite; the text below is scaled back
    // down by the same rates.
    SetPosition(static_cast<int>(static_cast<float>(vx) * g_fScreenRateX),
                static_cast<int>(static_cast<float>(vy) * g_fScreenRateY));
    CSprite::Render();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontFixed);
    text->SetBgColor(0);
    const float left = static_cast<float>(GetXPos()) / g_fScreenRateX;
    const float top = static_cast<float>(GetYPos()) / g_fScreenRateY;
    const int width = static_cast<int>(static_cast<float>(GetWidth()) / g_fScreenRateX);
    const uint32_t c = m_dwNameColor;
    // Unpacks the colour from the lowest byte up: red, green, blue, alpha.
    text->SetTextColorRGBA(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, c >> 24);
    DrawText(left, top + 7, m_aszText[0], width, 3);
    text->SetTextColorRGBA(255, 255, 255, 255);
    DrawText(left, top + 23, m_aszText[1], width, 3);
    text->SetTextColorRGBA(255, 217, 39, 255);
    DrawText(left, top + 39, m_aszText[2], width, 3);
    // Three more lines above the balloon, 16 units apart like the three inside it; the first is
    // bold.
    if (m_pCharacter->ControlFlags & 0x80) {
        text->SetTextColorRGBA(255, 200, 180, 255);
        text->SetFont(g_hFontBold);
        DrawText(left, top - 46, g_TextTable.GetText(1241), width, 3);
        text->SetFont(g_hFontNormal);
        DrawText(left, top - 30, g_TextTable.GetText(1242), width, 3);
        DrawText(left, top - 14, g_TextTable.GetText(1243), width, 3);
    }
}

void CCharInfoBalloonMng::Create() {
    // The array is made once; a repeated Create reuses it and sets the balloons up again.
    if (!m_pBalloons) m_pBalloons.reset(new CCharInfoBalloon[CHARSEL_SLOTS]);
    for (int i = 0; i < CHARSEL_SLOTS; ++i) m_pBalloons[i].Create(&g_Characters[i]);
}

// Afterwards UpdateDisplay and Render do nothing until Create runs again.
void CCharInfoBalloonMng::Release() { m_pBalloons.reset(); }

void CCharInfoBalloonMng::UpdateDisplay() {
    if (!m_pBalloons) return;
    for (int i = 0; i < CHARSEL_SLOTS; ++i) m_pBalloons[i].UpdateDisplay();
}

void CCharInfoBalloonMng::Render() {
    if (!m_pBalloons) return;
    for (int i = 0; i < CHARSEL_SLOTS; ++i) m_pBalloons[i].Render();
}
