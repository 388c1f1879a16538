// The siege battle frame's common work: map, time box, markers, battle skills, opacity and zoom.
#include "ui/windows/siege/siege_war_base.h"

#include <cmath>
#include <cstdio>

#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "data/class_rules.h"
#include "data/object_records.h"
#include "data/skill_table.h"
#include "items/skill_tooltip.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/window_image_set.h"
#include "ui/windows/upcalls.h"
#include "world/upcalls.h"

namespace VORN3B {

namespace {

// The first value past the three real commands. RenderMarkers skips it and anything above, which
// keeps its lookups in kIconSizes within the table.
constexpr int kCommandNone = 3;
// Searched in this order by UpdateSideBuff; the first buff the hero carries wins, so 15 comes
// before 14.
constexpr int kSideBuffs[] = {15, 16, 17, 14};
constexpr int kMapCharacterKinds[] = {1, 2, 4};

// Loaded linear; the three command icons keep their hard edges (nearest).
const WindowImage kFrameImages[] = {
    {TEXTURE_SIEGE_MAP, "World31\\Map1.jpg"},
    {TEXTURE_SIEGE_FRAME, "Interface\\newui_SW_Minimap_Frame.tga"},
    {TEXTURE_SIEGE_TIME, "Interface\\newui_SW_Time_Frame.tga"},
    {TEXTURE_SIEGE_SKILL_PANEL, "Interface\\newui_SW_BattleSkill_Frame.tga"},
    {TEXTURE_SIEGE_SKILL_UP, "Interface\\newui_Bt_skill_scroll_up.jpg"},
    {TEXTURE_SIEGE_SKILL_DOWN, "Interface\\newui_Bt_skill_scroll_dn.jpg"},
    {TEXTURE_SIEGE_SKILL_ICONS, "Interface\\newui_skill2.jpg"},
    {TEXTURE_SIEGE_OPACITY, "Interface\\newui_SW_MiniMap_Bt_clearness.jpg"},
};
const WindowImage kCommandIcons[] = {
    {TEXTURE_SIEGE_ATTACK, "Interface\\i_attack.tga"},
    {TEXTURE_SIEGE_ATTACK + 1, "Interface\\i_defense.tga"},
    {TEXTURE_SIEGE_ATTACK + 2, "Interface\\i_wait.tga"},
};
// Each icon's drawn part and the width of its texture (all 16 high).
const struct {
    // Rows follow the command number, as do the textures from TEXTURE_SIEGE_ATTACK on, so one
    // index serves both.
    int width, height, textureWidth;
} kIconSizes[] = {{13, 13, 16}, {18, 15, 32}, {11, 12, 16}};

// The same three ranks for which InitBattleSkills fills its list, so a shown panel has at least
// one skill to offer.
bool HasSkillPanelRank(uint8_t status) { return status == 0x20 || status == 0x40 || status == 0x80; }

}  // namespace

// Tests the mark alone; callers check for a guild status other than 0 themselves.
bool IsSiegeFighterMark(int mark) { return mark == 6 || mark == 7 || mark == 8 || mark == 12; }

int BattleSkillKillRequirement(int skill) {
    return SkillInfoOf(skill).requiredCount;
}

// Every marker starts with no command, so nothing is drawn for a group until SetMarker gives it an
// order.
CNewUISiegeWarBase::CNewUISiegeWarBase() {
    for (int g = 0; g < SIEGE_GROUPS; ++g) m_Markers[g] = SiegeMarker{static_cast<uint8_t>(g), 0, 0, kCommandNone, 0};
}

void CNewUISiegeWarBase::LoadImages() {
    LoadWindowImages(kFrameImages);
    LoadWindowImages(kCommandIcons, kWindowImageNearest);
    OnLoadImages();
}

void CNewUISiegeWarBase::UnloadImages() {
    UnloadWindowImages(kCommandIcons);
    UnloadWindowImages(kFrameImages);
    OnUnloadImages();
}

// Derives every position from the frame's corner. The skill panel is 53 high and starts at y - 53,
// so it rests on the frame's top edge. Only coordinates change here; the button rectangles are
// taken from them in Create and InitBattleSkills.
void CNewUISiegeWarBase::SetPos(int x, int y) {
    m_iPosX = x, m_iPosY = y;
    m_iMapX = x + 25, m_iMapY = y + 28;
    m_iTimeX = x + 20, m_iTimeY = y + 158;
    m_iSkillPanelX = x + 26, m_iSkillPanelY = y - 53;
    m_iSkillUpX = x + 74, m_iSkillUpY = y - 32;
    m_iSkillDownX = x + 74, m_iSkillDownY = y - 17;
    m_iSkillIconX = x + 51, m_iSkillIconY = y - 32;
    m_iRequireTextX = x + 104, m_iRequireTextY = y - 25;
    m_iKillTextX = x + 123, m_iKillTextY = y - 25;
    m_iOpacityX = x + 58, m_iOpacityY = y + 4;
    m_iToolTipX = x + 56, m_iToolTipY = y - 37;
    OnSetPos(x, y);
}

// SetPos has to come first, because OnCreate and the button rectangles read the coordinates it
// stores. If OnCreate fails, the opacity button and the battle skills are left untouched.
bool CNewUISiegeWarBase::Create(int x, int y) {
    SetPos(x, y);
    if (!OnCreate(x, y)) return false;
    m_OpacityButton.SetImageStates(true, TEXTURE_SIEGE_OPACITY, true, false, false);
    m_OpacityButton.SetButtonRect(m_iOpacityX, m_iOpacityY, 38, 23, 38, 23, 0);
    m_OpacityButton.SetCaptionFont(g_hFontBold);
    SetOpacityCaption();
    // A frame created while no siege runs gets no battle skills here; they need a later call of
    // InitBattleSkills.
    if (IsCastleSiegeInProgress()) InitBattleSkills();
    return true;
}

void CNewUISiegeWarBase::Release() {
    ClearBattleSkills();
    OnRelease();
}

void CNewUISiegeWarBase::SetOpacityCaption() {
    char caption[16];
    // The cast cuts off decimals, so the factor is a little over 100 to make up for float steps
    // that land just under a whole percent: 0.5 reached by subtraction still shows 50, and 1.0
    // gives 100.5, shown as 100.
    std::snprintf(caption, sizeof caption, "%d", static_cast<int>(m_fOpacity * 100.5f));
    m_OpacityButton.ChangeText(caption);
    m_OpacityButton.SetAlphaF(m_fOpacity, true);
}

bool CNewUISiegeWarBase::Update() {
    UpdateSideBuff();
    UpdateMapPosition();
    OnUpdate();
    return true;
}

void CNewUISiegeWarBase::UpdateSideBuff() {
    // Cleared on every update, so a side buff that has run out does not linger; -1 means no side.
    m_iSideBuff = -1;
    if (!g_pHero) return;
    for (int buff : kSideBuffs)
        if (g_pHero->Object.Buffs.IsBuffed(buff)) {
            m_iSideBuff = buff;
            return;
        }
}

// Works out the visible part of the map with the hero in the middle where possible. At scale 1 a
// hero on tile (100, 60) is at map pixel (100, 196). The view starts at x = 100 - 64 = 36 and at y
// = 196 - 64 = 132, cut to 128. His dot then lies 64 right and 68 down from the map's corner.
// TileToMap and the map texture use the same view, so this must run before they are relied on.
void CNewUISiegeWarBase::UpdateMapPosition() {
    const int tileX = g_pHero ? g_pHero->PositionX : 0, tileY = g_pHero ? g_pHero->PositionY : 0;
    m_iHeroMapX = tileX / m_iScale;
    // Tile y grows northward while screen y grows downward, hence the flip.
    m_iHeroMapY = (256 - tileY) / m_iScale;
    // Half the visible width in map pixels: 64 at scale 1, 128 at scale 2. At scale 2 the whole
    // world is 128 pixels wide, so for tiles 0 to 255 the view stays at 0 and the map does not
    // scroll.
    const int half = SIEGE_MAP_SIZE / 2 * m_iScale;
    // Only the vertical scroll stops at the map's edge; past the right edge the image's edge texels fill in.
    m_iViewX = m_iHeroMapX - half > 0 ? m_iHeroMapX - half : 0;
    m_iViewY = m_iHeroMapY - half > 0 ? m_iHeroMapY - half : 0;
    if (m_iViewY > SIEGE_MAP_SIZE) m_iViewY = SIEGE_MAP_SIZE;
    m_iHeroDotX = m_iHeroMapX - m_iViewX + m_iMapX;
    m_iHeroDotY = m_iHeroMapY - m_iViewY + m_iMapY;
    // The size of the whole map image in map pixels, 256 at scale 1 and 128 at scale 2; dividing
    // by it turns the view offset into a texture coordinate, such as 36 / 256.
    const float span = static_cast<float>(256 / m_iScale);
    m_fTexU = static_cast<float>(m_iViewX) / span;
    m_fTexV = static_cast<float>(m_iViewY) / span;
}

void CNewUISiegeWarBase::TileToMap(int tileX, int tileY, int* px, int* py) const {
    *px = tileX / m_iScale - m_iViewX + m_iMapX;
    *py = (256 - tileY) / m_iScale - m_iViewY + m_iMapY;
}

// Both edges count as inside, so offsets 0 to 128 pass.
bool CNewUISiegeWarBase::IsInMap(int px, int py) const {
    return px >= m_iMapX && px <= m_iMapX + SIEGE_MAP_SIZE && py >= m_iMapY && py <= m_iMapY + SIEGE_MAP_SIZE;
}

bool CNewUISiegeWarBase::IsMapCharacter(int index) {
    const CHARACTER& c = g_Characters[index];
    // The hero is left out because Render draws his dot itself, in yellow and over the others.
    if (&c == g_pHero || !c.Object.Live) return false;
    for (int kind : kMapCharacterKinds)
        if (c.Object.Kind == kind) return true;
    return false;
}

void CNewUISiegeWarBase::RenderDot(int px, int py) {
    RenderColorRect(static_cast<float>(px), static_cast<float>(py), 3.0f, 3.0f);
}

void CNewUISiegeWarBase::RenderCharacterDot(int index) const {
    int px = 0, py = 0;
    TileToMap(g_Characters[index].PositionX, g_Characters[index].PositionY, &px, &py);
    RenderDot(px, py);
}

// Drawing colours go through here so that the opacity control fades them together.
void CNewUISiegeWarBase::SetColor(float r, float g, float b) const { gl.Color4f(r, g, b, m_fOpacity); }

void CNewUISiegeWarBase::SetMarker(const uint8_t record[4]) {
    // Checked before the group is used as an index into m_Markers.
    if (record[0] >= SIEGE_GROUPS) return;
    // A new order replaces the group's old one and restarts its blink at 100 drawn frames. A
    // command of 3 or more takes the marker off the map.
    m_Markers[record[0]] = SiegeMarker{record[0], record[1], record[2], record[3], 100};
}

const char* CNewUISiegeWarBase::FormatTime(char* out, int size) const {
    // Minutes are padded to two digits and hours are not: 1 and 5 give "1:05", or "1 05" in the
    // half of the blink without the colon.
    const char* format = m_bColon ? (m_iMinute < 10 ? "%d:0%d" : "%d:%d") : (m_iMinute < 10 ? "%d 0%d" : "%d %d");
    std::snprintf(out, static_cast<size_t>(size), format, m_iHour, m_iMinute);
    return out;
}

// Draws from back to front: the map, the frame over its edges, the time, the variant's dots and
// markers, the hero's dot, then the panel and buttons. Moving the map later would cover what lies
// on it.
bool CNewUISiegeWarBase::Render() {
    EnableAlphaBlend(true);
    SetColor(1.0f, 1.0f, 1.0f);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    RenderMiniMap();
    RenderImage(TEXTURE_SIEGE_FRAME, static_cast<float>(m_iPosX), static_cast<float>(m_iPosY), SIEGE_FRAME_WIDTH,
                SIEGE_FRAME_HEIGHT);
    RenderImage(TEXTURE_SIEGE_TIME, static_cast<float>(m_iTimeX), static_cast<float>(m_iTimeY), SIEGE_TIME_WIDTH,
                SIEGE_TIME_HEIGHT);
    SetColor(1.0f, 1.0f, 1.0f);
    if (IsCastleSiegeInProgress()) RenderTime();
    OnRender();
    SetColor(1.0f, 1.0f, 0.0f);
    RenderDot(m_iHeroDotX, m_iHeroDotY);
    DisableAlphaBlend();
    EnableAlphaBlend(true);
    SetColor(1.0f, 1.0f, 1.0f);
    if (m_bSkillPanel) {
        RenderImage(TEXTURE_SIEGE_SKILL_PANEL, static_cast<float>(m_iSkillPanelX), static_cast<float>(m_iSkillPanelY),
                    128, 53);
        RenderBattleSkill();
        m_SkillUpButton.SetAlphaF(m_fOpacity, true);
        m_SkillDownButton.SetAlphaF(m_fOpacity, true);
        m_SkillUpButton.Render();
        m_SkillDownButton.Render();
    }
    m_OpacityButton.SetAlphaF(m_fOpacity, true);
    m_OpacityButton.Render();
    DisableAlphaBlend();
    return true;
}

void CNewUISiegeWarBase::RenderMiniMap() {
    // The share of the texture shown: half of it at scale 1, the whole of it at scale 2.
    const float size = static_cast<float>(m_iScale) * 0.5f;
    RenderBitmap(TEXTURE_SIEGE_MAP, static_cast<float>(m_iMapX), static_cast<float>(m_iMapY), SIEGE_MAP_SIZE,
                 SIEGE_MAP_SIZE, m_fTexU, m_fTexV, size, size);
}

void CNewUISiegeWarBase::RenderTime() {
    // The colon flips once more than 500 units of world time have passed since the last flip. It
    // is driven from drawing, so it stands still while the timer is not shown.
    if (g_fWorldTime - m_fLastBlink > 500.0f) {
        m_bColon = !m_bColon;
        m_fLastBlink = g_fWorldTime;
    }
    char line[32];
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontLarge);
    text->SetTextColorRGBA(255, 255, 255, static_cast<uint8_t>(m_fOpacity * 255.0f));
    text->RenderText(m_iTimeX, m_iTimeY + 10, FormatTime(line, sizeof line), SIEGE_TIME_WIDTH, 0, 3);
}

// Called by the variants that show orders. Each call also moves the blink on by one frame, so
// calling it twice in a frame would halve the blink's length.
void CNewUISiegeWarBase::RenderMarkers() {
    CUIRenderText* text = CUIRenderText::GetInstance();
    for (SiegeMarker& m : m_Markers) {
        if (m.command >= kCommandNone || m.group >= SIEGE_GROUPS) continue;
        int px = 0, py = 0;
        TileToMap(m.x, m.y, &px, &py);
        // Markers outside the scrolled view are skipped before the countdown, so their blink waits
        // until they come into view.
        if (!IsInMap(px, py)) continue;
        float r = 1.0f, g = 1.0f, b = 1.0f;
        if (m.blink > 0) {
            // The wave runs from 0 to 2 and is cut at 1, so the marker rests at white and dips to
            // red about every 31 frames. At a count of 1 it is sin(0.2) + 1, cut to 1, so the
            // blink ends on white.
            const float wave = std::sin(static_cast<float>(m.blink) * 0.2f) + 1.0f;
            g = b = wave > 1.0f ? 1.0f : wave;
            --m.blink;
        }
        SetColor(r, g, b);
        char number[8];
        std::snprintf(number, sizeof number, "%d", m.group + 1);
        text->SetTextColorRGBA(255, 255, 255, static_cast<uint8_t>(m_fOpacity * 255.0f));
        text->RenderText(px - 12, py - 5, number, 0, 0, 1);
        // Only the icon's drawn part is sampled, less one texel: for attack u runs to 12 / 16, for
        // defence to 17 / 32.
        const auto& icon = kIconSizes[m.command];
        RenderBitmap(TEXTURE_SIEGE_ATTACK + m.command, static_cast<float>(px - 7), static_cast<float>(py - 7), 11, 11,
                     0.0f, 0.0f, static_cast<float>(icon.width - 1) / static_cast<float>(icon.textureWidth),
                     static_cast<float>(icon.height - 1) / 16.0f);
    }
}

void CNewUISiegeWarBase::RenderBattleSkill() {
    if (!g_pHero) return;
    const int skill = g_pHero->KillSkill;
    const int required = BattleSkillKillRequirement(skill);
    const int kills = g_pHero->KillCount;
    // Reddens the icon below the same kill count that UpdateBattleSkillShiftKey demands, so a red
    // icon means Shift will not switch yet.
    if (kills < required) SetColor(1.0f, 0.5f, 0.5f);
    // The icon sheet has eight cells of 20 x 28 to a row, with skill 57 in the first. Skill 67 is
    // cell 10: column 2, row 1, so its corner is at texel (40, 28).
    const int cell = skill - 57;
    RenderBitmap(TEXTURE_SIEGE_SKILL_ICONS, static_cast<float>(m_iSkillIconX + 1), static_cast<float>(m_iSkillIconY),
                 20, 28, static_cast<float>(cell % 8) * 20.0f / 256.0f, static_cast<float>(cell / 8) * 28.0f / 256.0f,
                 20.0f / 256.0f, 28.0f / 256.0f);
    SetColor(1.0f, 1.0f, 1.0f);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontLarge);
    text->SetTextColorRGBA(255, 255, 255, static_cast<uint8_t>(m_fOpacity * 255.0f));
    char number[16];
    std::snprintf(number, sizeof number, "%d", required);
    text->RenderText(m_iRequireTextX, m_iRequireTextY, number, 0, 0, 1);
    std::snprintf(number, sizeof number, "%d", kills);
    text->RenderText(m_iKillTextX, m_iKillTextY, number, 0, 0, 1);
    if (m_bMouseOnSkillIcon) {
        const int slot = FindHeroSkillSlot(skill);
        RenderSkillTooltip(m_iToolTipX, m_iToolTipY, slot < 0 ? 0 : slot, skill, 8);
    }
}

// The variant sees the mouse first, then the common buttons, and the frame's area last. The zoom
// spot lies inside the frame, so testing the area earlier would swallow its clicks.
bool CNewUISiegeWarBase::UpdateMouseEvent() {
    if (!OnUpdateMouseEvent()) return false;
    if (UpdateButtons()) return false;
    if (IsMouseInRect(m_iPosX, m_iPosY, SIEGE_FRAME_WIDTH, SIEGE_FRAME_HEIGHT) ||
        IsMouseInRect(m_iTimeX, m_iTimeY, SIEGE_TIME_WIDTH, SIEGE_TIME_HEIGHT))
        return false;
    if (m_bSkillPanel) {
        m_bMouseOnSkillIcon = IsMouseInRect(m_iSkillIconX, m_iSkillIconY, 20, 28) ? 1 : 0;
        if (m_bMouseOnSkillIcon || IsMouseInRect(m_iSkillPanelX, m_iSkillPanelY, 128, 53)) return false;
    }
    return true;
}

bool CNewUISiegeWarBase::UpdateButtons() {
    if (m_OpacityButton.UpdateMouseEvent()) {
        // Single-precision steps: five from 1.0 end just below 0.5, so the sixth comes back to 1.0.
        m_fOpacity = m_fOpacity <= 0.5f ? 1.0f : m_fOpacity - 0.1f;
        SetOpacityCaption();
        return true;
    }
    if (g_bMouseLeftPressed && IsMouseInRect(m_iPosX + 134, m_iPosY + 7, 13, 12)) {
        // Switches between the close view and the whole map; the next Update works out the view
        // offsets for the new scale.
        m_iScale = m_iScale == 1 ? 2 : 1;
        return true;
    }
    if (!m_bSkillPanel) return false;
    if (m_SkillUpButton.UpdateMouseEvent()) {
        SelectPrevSkill();
        return true;
    }
    if (m_SkillDownButton.UpdateMouseEvent()) {
        SelectNextSkill();
        return true;
    }
    // The wheel changes the skill wherever the pointer is, as long as the panel is shown.
    if (g_iMouseWheel > 0) SelectPrevSkill();
    else if (g_iMouseWheel < 0) SelectNextSkill();
    else return false;
    // Uses up the wheel step, so it is not handled again by code that reads it later.
    g_iMouseWheel = 0;
    return true;
}

bool CNewUISiegeWarBase::InitBattleSkills() {
    // Clearing first means that the early return below leaves an empty list and a hidden panel
    // rather than those of an earlier rank.
    ClearBattleSkills();
    if (!g_pHero || !IsSiegeFighterMark(g_pHero->MarkKind) || g_pHero->GuildStatus == 0) return false;
    m_SkillUpButton.SetImageStates(true, TEXTURE_SIEGE_SKILL_UP, true, false, false);
    m_SkillUpButton.SetButtonRect(m_iSkillUpX, m_iSkillUpY, 15, 13, 15, 13, 0);
    m_SkillDownButton.SetImageStates(true, TEXTURE_SIEGE_SKILL_DOWN, true, false, false);
    m_SkillDownButton.SetButtonRect(m_iSkillDownX, m_iSkillDownY, 15, 13, 15, 13, 0);
    const uint8_t status = g_pHero->GuildStatus;
    if (status == 0x20) m_BattleSkills = {67, 68, 69};
    if (status == 0x40 || status == 0x80) m_BattleSkills = {70, 71};
    // Rank 0x80 has 70 and 71 already; base class 4 adds 72 as a third choice.
    if (status == 0x80 && CCharacterManager::GetBaseClass(g_pHero->Class) == 4) m_BattleSkills.push_back(72);
    m_bSkillPanel = HasSkillPanelRank(status) ? 1 : 0;
    // The first skill becomes the hero's choice at once, matching m_iCurrentSkill, which the clear
    // set to 0.
    if (!m_BattleSkills.empty()) g_pHero->KillSkill = m_BattleSkills[0];
    return true;
}

void CNewUISiegeWarBase::ClearBattleSkills() {
    m_BattleSkills.clear();
    m_iCurrentSkill = 0;
    m_bSkillPanel = 0;
}

void CNewUISiegeWarBase::SelectPrevSkill() {
    if (m_BattleSkills.empty() || m_iCurrentSkill == 0) return;
    --m_iCurrentSkill;
    // KillSkill is what the Shift key and the panel read, so it must follow each change of the
    // index.
    if (g_pHero) g_pHero->KillSkill = m_BattleSkills[m_iCurrentSkill];
}

void CNewUISiegeWarBase::SelectNextSkill() {
    // Adding one to the index, rather than taking one from the unsigned size, keeps an empty list
    // from wrapping round.
    if (m_iCurrentSkill + 1 >= m_BattleSkills.size()) return;
    ++m_iCurrentSkill;
    if (g_pHero) g_pHero->KillSkill = m_BattleSkills[m_iCurrentSkill];
}

}  // namespace VORN3B
