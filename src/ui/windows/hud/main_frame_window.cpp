// The bottom frame window: its pictures, gauges, experience bar, menu buttons and the forwarders to the
// quick slots and the skill bar.
#include "ui/windows/hud/main_frame_window.h"

#include <algorithm>

#include "assets/option_save.h"
#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/render_state.h"
#include "core/timer.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/master_level.h"
#include "data/object_records.h"
#include "data/quest_manager.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/letter_list.h"
#include "ui/framework/new_ui_scroll_bar.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/hud/hot_key_window.h"
#include "ui/windows/hud/master_skill_tree.h"
#include "ui/windows/hud/skill_list_window.h"
#include "ui/windows/upcalls.h"

namespace {
// Draws the bottom frame of the screen and handles clicks on its five menu buttons. Create
// registers the window with the 3D render manager and loads the pictures; Release undoes both.
// Render paints in layers: frame pictures, item counts, skills, gauges, buttons and last the
// experience bar, with the numbers read afresh from g_HeroAttributes. The setters for gained
// experience start a highlight on that bar, and Update ends it after two seconds. Quick slots and
// skill keys are held by other objects, to which calls are passed on.
constexpr int GL_LINEAR_FILTER = 0x2601;
constexpr int GL_CLAMP_TO_EDGE_WRAP = 0x812F;
constexpr float kItemModelDepth = 11.0f;
constexpr uint32_t kHighlightMs = 2000;
constexpr int kMasterTopLevel = 400;

// The ids run on from 31291 in the order of kImageFiles, because loading and unloading compute
// TEX_FRAME_LEFT + index: index 2 is 31293, TEX_FRAME_RIGHT. A new picture must go in the same
// place in both lists. The five button ids must also stay together, in the order of the BUTTON_
// values.
enum : int {
    TEX_FRAME_LEFT = 31291,
    TEX_FRAME_MIDDLE,
    TEX_FRAME_RIGHT,
    TEX_SECOND_ROW,
    TEX_MANA,
    TEX_LIFE_POISONED,
    TEX_LIFE,
    TEX_AG,
    TEX_SD,
    TEX_EXP_BAR,
    TEX_MASTER_EXP_BAR,
    TEX_BUTTON_SHOP,
    TEX_BUTTON_CHARACTER,
    TEX_BUTTON_INVENTORY,
    TEX_BUTTON_FRIEND,
    TEX_BUTTON_MENU,
    TEX_EXP_FRAME,
};

const char* const kImageFiles[] = {
    "Interface\\newui_menu01.jpg",
    "Interface\\newui_menu02.jpg",
    "Interface\\partCharge1\\newui_menu03.jpg",
    "Interface\\newui_menu02-03.jpg",
    "Interface\\newui_menu_blue.jpg",
    "Interface\\newui_menu_green.jpg",
    "Interface\\newui_menu_red.jpg",
    "Interface\\newui_menu_ag.jpg",
    "Interface\\newui_menu_sd.jpg",
    "Interface\\newui_exbar.jpg",
    "Interface\\Exbar_Master.jpg",
    "Interface\\partCharge1\\newui_menu_Bt05.jpg",
    "Interface\\partCharge1\\newui_menu_Bt01.jpg",
    "Interface\\partCharge1\\newui_menu_Bt02.jpg",
    "Interface\\partCharge1\\newui_menu_Bt03.jpg",
    "Interface\\partCharge1\\newui_menu_Bt04.jpg",
    "Interface\\partCharge1\\InterfaceExpBar.tga",
};
constexpr int kImageCount = static_cast<int>(sizeof(kImageFiles) / sizeof(kImageFiles[0]));

// These values index m_Buttons, the tooltips and the button textures, and they are also the order
// from left to right on the screen.
enum { BUTTON_SHOP, BUTTON_CHARACTER, BUTTON_INVENTORY, BUTTON_FRIEND, BUTTON_MENU };
// Button states of the framework: 0 normal, 1 pushed, 2 under the cursor.
enum { STATE_NORMAL = 0, STATE_PUSHED = 1, STATE_OVER = 2 };

// The cut-from-below fill of a gauge 39 units high.
void RenderGauge(int texture, float x, float y0, float width, float textureWidth, float empty) {
    // The top edge and the texture's top move down by the same amount, so the remaining part of
    // the picture stays where it was instead of being squeezed. With empty at 0.25, 9.75 units are
    // cut: drawing starts at y0 + 9.75, is 29.25 high and reads the texture from 9.75 / 64.
    RenderBitmap(texture, x, y0 + empty * 39.0f, width, 39.0f - empty * 39.0f, 0.0f, empty * 39.0f / 64.0f,
                 width / textureWidth, (1.0f - empty) * 39.0f / 64.0f, true, true, 0.0f);
}

void RenderGaugeHover(int rx, int ry, int rw, int text, int64_t current, int64_t maximum, int tx, int ty) {
    // The rectangle covers the gauge's full height, so the text also appears over its empty part.
    if (!IsMouseInRect(rx, ry, rw, 39)) return;
    const int64_t values[2] = {current, maximum};
    RenderFramedText(tx, ty, FormatTextNumbers(g_TextTable.GetText(text), values, 2).c_str());
}

bool HeroHasBuff(int buff) { return g_pHero && g_pHero->Object.Buffs.IsBuffed(buff); }

// The level must be exactly 400 and the class a third one; the experience bar then switches to the
// master values.
bool IsMasterMode() {
    return g_HeroAttributes && CCharacterManager::IsThirdClassByte(g_HeroAttributes->classCode) &&
           g_HeroAttributes->level == kMasterTopLevel;
}
}  // namespace

// Gives the total experience at which a level begins: 0 for level 1, 100 for level 2 and 440 for
// level 3. Levels above 256 add a second, steeper term: level 257 has 173,670,400 from the first
// and 10,000 from the second. The level must be at least 1, since the 16-bit subtraction turns 0
// into 65535. Level 400 gives 3,822,148,080, which leaves little room in 32 bits for higher
// levels.
uint32_t GetLevelExperienceBase(uint16_t level) {
    const uint16_t l = static_cast<uint16_t>(level - 1);
    if (l == 0) return 0;
    const uint32_t L = l;
    uint32_t base = 10u * L * L * (L + 9u);
    if (L > 255) {
        const uint32_t m = L - 255u;
        base += 1000u * m * m * (m + 9u);
    }
    return base;
}

// Zero life does not count as low, so a dead hero gives no warning. The limit itself is excluded:
// 199 of 1000 is low, 200 is not. The test on the maximum also guards the division.
bool IsLifeLow(int64_t life, int64_t maximum) {
    return maximum > 0 && life > 0 && static_cast<float>(life) / static_cast<float>(maximum) < 0.2f;
}

// 0 means full and 1 means empty, the form RenderGauge takes: 300 of 400 gives 0.25. Values
// outside the range are clamped first. A maximum of 0 or less gives 0, which draws a full gauge.
float GetGaugeEmptyFraction(int64_t current, int64_t maximum) {
    if (maximum <= 0) return 0.0f;
    current = std::clamp<int64_t>(current, 0, maximum);
    return static_cast<float>(maximum - current) / static_cast<float>(maximum);
}

bool CNewUIMainFrameWindow::Create(VORN3B::CNewUIManager* manager, VORN3B::CNewUI3DRenderMng* renderMng) {
    // Both managers are required, and a null one is refused before anything is registered or
    // loaded.
    if (!manager || !renderMng) return false;
    if (!CNewUIEmptyWindow::Create(manager, renderMng)) return false;
    m_pRenderMng = renderMng;
    m_pRenderMng->Add3DRenderObj(this, kItemModelDepth);
    LoadImages();
    InitMenuButtons();
    Show(true);
    return true;
}

void CNewUIMainFrameWindow::Release() {
    UnloadImages();
    // The render manager holds this object and a callback that is given its address, so both are
    // withdrawn before the pointer is dropped. Clearing the pointer makes a second Release skip
    // this block.
    if (m_pRenderMng) {
        m_pRenderMng->Remove3DRenderObj(this);
        m_pRenderMng->DeleteUI2DEffect(RenderQuickSlotCounts);
        m_pRenderMng = nullptr;
    }
    CNewUIEmptyWindow::Release();
}

void CNewUIMainFrameWindow::LoadImages() {
    // The loader walks the list in VisitPictures, which serves other visitors too, so a picture
    // added there reaches them all.
    VisitPictures(AssetLoader());
    m_bImagesLoaded = true;
}

void CNewUIMainFrameWindow::UnloadImages() {
    // The flag pairs each unload with a load, so a repeated call deletes nothing.
    if (!m_bImagesLoaded) return;
    for (int i = 0; i < kImageCount; ++i) DeleteBitmap(TEX_FRAME_LEFT + i);
    m_bImagesLoaded = false;
}

void CNewUIMainFrameWindow::InitMenuButtons() {
    static const int kTooltips[MENU_BUTTONS] = {2277, 362, 363, 1043, 1744};
    for (int n = 0; n < MENU_BUTTONS; ++n) {
        VORN3B::CNewUIButton& b = m_Buttons[n];
        b.ClearImageStates();
        b.SetImageStates(true, TEX_BUTTON_SHOP + n, true, false, false);
        // The buttons start at x 489, 519, 549, 579 and 609. RenderMenuButtons and
        // RenderFriendButton repeat 519 and 579 for their highlights, so moving the row means
        // changing those too.
        b.SetButtonRect(489 + 30 * n, 429, 30, 41, 30, 41, 0);
        b.SetStateColor(STATE_NORMAL, 0xFFFFFFFFu);
        b.SetStateColor(STATE_PUSHED, 0xFFFFFFFFu);
        b.SetToolTipText(g_TextTable.GetText(kTooltips[n]), true);
        m_iMenuButtonStates[n] = 0;
    }
}

void CNewUIMainFrameWindow::SetMenuButtonState(int button, int pressed) {
    if (button < 0 || button >= MENU_BUTTONS) return;
    m_iMenuButtonStates[button] = pressed;
    VORN3B::CNewUIButton& b = m_Buttons[button];
    const int texture = TEX_BUTTON_SHOP + button;
    b.ClearImageStates();
    // A button picture has four rows: normal, under the cursor, pushed, and pressed under the
    // cursor. A nonzero pressed moves the first two states down by two rows, so the button keeps
    // its pressed look while the mouse is elsewhere.
    b.RegisterImageState(STATE_NORMAL, texture, pressed ? 2 : 0);
    b.RegisterImageState(STATE_OVER, texture, pressed ? 3 : 1);
    b.RegisterImageState(STATE_PUSHED, texture, 2);
    b.SetImage(texture, pressed ? 2 : 0);
}

void CNewUIMainFrameWindow::SetGainedExperience(uint32_t value) {
    m_dwGainedExperience = value;
    // Zero is stored but neither starts a highlight nor stops a running one. Another gain during a
    // highlight restarts its two seconds.
    if (value == 0) return;
    m_bHighlight = true;
    m_dwHighlightStart = platform::TimeGetTime();
}

void CNewUIMainFrameWindow::SetGainedMasterExperience(uint64_t value) {
    m_u64GainedMasterExperience = value;
    if (value == 0) return;
    // The flag and start time are shared with normal experience, so the later of the two gains
    // sets when the highlight ends.
    m_bHighlight = true;
    m_dwHighlightStart = platform::TimeGetTime();
}

bool CNewUIMainFrameWindow::Update() {
    // The unsigned subtraction gives the right age even when the timer has wrapped since the
    // start.
    if (m_bHighlight && platform::TimeGetTime() - m_dwHighlightStart > kHighlightMs) {
        m_bHighlight = false;
        m_dwHighlightStart = 0;
        m_dwGainedExperience = 0;
    }
    return true;
}

// The answer is turned round: ProcessMenuButtons says true for a click it took, while false here
// reports the mouse as used.
bool CNewUIMainFrameWindow::UpdateMouseEvent() { return !ProcessMenuButtons(); }

bool CNewUIMainFrameWindow::ProcessMenuButtons() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    auto toggle = [ui](int id) {
        ui->Toggle(id);
        PlaySoundEffect(25);
        return true;
    };
    // With an exchange window open only the inventory button is updated, and the others do not
    // react. The toggle runs only if that button was clicked.
    if (CNewUIHotKey::IsItemExchangeWindowOpen())
        return m_Buttons[BUTTON_INVENTORY].UpdateMouseEvent() && toggle(13);
    if (!CNewUIHotKey::IsNoNpcWindowOpen()) return false;
    if (m_Buttons[BUTTON_INVENTORY].UpdateMouseEvent()) return toggle(13);
    if (m_Buttons[BUTTON_CHARACTER].UpdateMouseEvent()) {
        toggle(16);
        // The test comes after the toggle, so the quest list is requested when the window has just
        // opened and not when it closes.
        if (ui->IsVisible(16)) g_QuestMng.SendQuestListRequest();
        return true;
    }
    if (m_Buttons[BUTTON_MENU].UpdateMouseEvent()) return toggle(34);
    if (m_Buttons[BUTTON_SHOP].UpdateMouseEvent()) return PressInGameShopButton();
    if (m_Buttons[BUTTON_FRIEND].UpdateMouseEvent()) return toggle(1);
    return false;
}

void CNewUIMainFrameWindow::RenderQuickSlotCounts(uintptr_t window, uint32_t, uint32_t) {
    // The number is the window's own address, cast in Render; whoever hands over this callback
    // must pass a CNewUIMainFrameWindow.
    reinterpret_cast<CNewUIMainFrameWindow*>(window)->m_ItemHotKey.RenderItemCounts();
}

bool CNewUIMainFrameWindow::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderFrameImages();
    if (m_pRenderMng)
        m_pRenderMng->RenderUI2DEffect(kItemModelDepth, RenderQuickSlotCounts, reinterpret_cast<uintptr_t>(this), 0, 0);
    GetNewUISkillList()->RenderCurrentSkillAndHotKeys();
    // The skill list has done its own drawing since blending was switched on, so it is switched on
    // again before the gauges.
    EnableAlphaBlend(true);
    RenderLifeManaGauges();
    RenderShieldGauge();
    RenderAgGauge();
    RenderMenuButtons();
    RenderExperienceBar();
    DisableAlphaBlend();
    return true;
}

void CNewUIMainFrameWindow::RenderFrameImages() {
    RenderImage(TEX_FRAME_LEFT, 0, 429, 256, 51);
    RenderImage(TEX_FRAME_MIDDLE, 256, 429, 128, 51);
    RenderImage(TEX_FRAME_RIGHT, 384, 429, 256, 51);
    if (GetNewUISkillList()->IsSecondHotKeyRowShown()) RenderImage(TEX_SECOND_ROW, 222, 429, 160, 40);
}

void CNewUIMainFrameWindow::RenderLifeManaGauges() {
    if (!g_HeroAttributes) return;
    const HeroAttributes& h = *g_HeroAttributes;
    // The inner maximum keeps the upper bound from falling below 0, since clamp is undefined when
    // its bounds are crossed.
    const int64_t life = std::clamp<int64_t>(h.life, 0, std::max<int64_t>(h.maxLife, 0));
    // This is reached on each drawn frame, so the warning sound is requested again for as long as
    // life stays low.
    if (IsLifeLow(h.life, h.maxLife)) PlaySoundEffect(34);
    RenderGauge(HeroHasBuff(55) ? TEX_LIFE_POISONED : TEX_LIFE, 158, 432, 45, 64, GetGaugeEmptyFraction(life, h.maxLife));
    RenderUINumber(183, 462, static_cast<int>(life), 1.0f);
    RenderGaugeHover(158, 432, 45, 358, life, h.maxLife, 158, 418);
    const int64_t mana = std::clamp<int64_t>(h.mana, 0, std::max<int64_t>(h.maxMana, 0));
    RenderGauge(TEX_MANA, 437, 432, 45, 64, GetGaugeEmptyFraction(mana, h.maxMana));
    RenderUINumber(467, 462, static_cast<int>(mana), 1.0f);
    RenderGaugeHover(437, 432, 45, 359, mana, h.maxMana, 437, 418);
}

void CNewUIMainFrameWindow::RenderShieldGauge() {
    if (!g_HeroAttributes) return;
    // Raising the maximum to 1 makes a hero without shield show an empty gauge: 0 of 1 gives an
    // empty fraction of 1, where a maximum of 0 would draw it full.
    const int64_t max = std::max<int64_t>(g_HeroAttributes->maxShield, 1);
    const int64_t current = std::min<int64_t>(g_HeroAttributes->shield, max);
    RenderGauge(TEX_SD, 204, 431, 16, 16, GetGaugeEmptyFraction(current, max));
    RenderUINumber(219, 462, static_cast<int>(current), 1.0f);
    RenderGaugeHover(204, 431, 16, 2037, current, max, 184, 418);
}

void CNewUIMainFrameWindow::RenderAgGauge() {
    if (!g_HeroAttributes) return;
    // The same floor applies as for the shield, so the hover text shows 1 as the maximum when the
    // hero has none.
    const int64_t max = std::max<int64_t>(g_HeroAttributes->maxAbility, 1);
    const int64_t current = std::min<int64_t>(g_HeroAttributes->ability, max);
    RenderGauge(TEX_AG, 420, 431, 16, 16, GetGaugeEmptyFraction(current, max));
    RenderUINumber(430, 462, static_cast<int>(current), 1.0f);
    RenderGaugeHover(420, 431, 16, 214, current, max, 400, 418);
}

void CNewUIMainFrameWindow::RenderExperienceBar() {
    if (!g_HeroAttributes) return;
    const bool master = IsMasterMode();
    double current, next, base, prior, alpha;
    uint64_t shownCurrent, shownNext;
    int texture;
    if (master) {
        // A level past the table's end reads its last entry.
        const int level = std::clamp<int>(g_wMasterLevel, 0, MASTER_EXP_TABLE_SIZE - 1);
        shownCurrent = static_cast<uint64_t>(g_i64MasterExperience);
        shownNext = static_cast<uint64_t>(g_i64MasterNextExperience);
        current = static_cast<double>(shownCurrent);
        next = static_cast<double>(shownNext);
        // The table entry for the current master level is the left end of the bar, as
        // GetLevelExperienceBase is for normal levels.
        base = static_cast<double>(GetNewUIMasterSkillTree()->GetExpTable()[level]);
        prior = static_cast<double>(m_u64PriorMasterExperience);
        texture = TEX_MASTER_EXP_BAR;
        alpha = 0.6;
    } else {
        shownCurrent = static_cast<uint32_t>(g_HeroAttributes->experience);
        shownNext = static_cast<uint32_t>(g_HeroAttributes->nextExperience);
        // Float keeps about seven digits, so large totals are rounded for the bar. The hover text
        // uses the whole numbers in shownCurrent and shownNext instead.
        current = static_cast<float>(shownCurrent);
        next = static_cast<float>(shownNext);
        base = static_cast<float>(GetLevelExperienceBase(g_HeroAttributes->level));
        prior = static_cast<float>(m_dwPriorExperience);
        texture = TEX_EXP_BAR;
        alpha = 0.4;
    }
    // The bar covers only the current level. With base 100, next 440 and current 270, span is 340
    // and into is 170: the fraction is 0.5, the bar is 314.5 units wide and the counter shows 5. A
    // span of 0 or less gives an empty bar instead of a division by zero.
    const double span = next - base;
    const double into = current < base ? 0.0 : current - base;
    const double fraction = span > 0 ? into / span : 0.0;
    const double tenths = into > 0 && span > 0 ? into / span * 10.0 : 0.0;
    const float width = static_cast<float>(fraction * 629.0);
    auto fill = [texture](float x, float w) { RenderBitmap(texture, x, 474, w, 4, 0.0f, 0.0f, 0.75f, 1.0f, true, true, 0.0f); };
    auto glow = [alpha](float x, float w) {
        gl.Color4f(1.0f, 1.0f, 1.0f, static_cast<float>(alpha));
        RenderColorRect(x, 474, w, 4);
        EndRenderColor();
    };
    if (!m_bHighlight) {
        // Prior experience below this level's base means that the gain crossed a level, so the
        // whole bar glows, not just a part at its end.
        fill(2, width);
    } else if (prior < base) {
        fill(2, width);
        glow(2, width);
    } else {
        const double priorFraction = prior - base > 0 && span > 0 ? (prior - base) / span : 0.0;
        // Both sides count whole bars, which is 0 for anything under a full one, so this branch
        // needs the bar to have become full with the gain.
        if (static_cast<int>(tenths) / 10 > static_cast<int>(priorFraction)) {
            fill(2, width);
            glow(2, width);
        } else {
            // Only the gained part glows. Going from 0.3 to 0.5 fills 188.7 units plainly, then
            // fills and lights the next 125.8.
            const float priorWidth = static_cast<float>(priorFraction * 629.0);
            fill(2, priorWidth);
            fill(2 + priorWidth, width - priorWidth);
            glow(2 + priorWidth, width - priorWidth);
        }
    }
    // The glow sets a partly transparent colour, so full white is restored before the frame
    // picture is drawn.
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderBitmap(TEX_EXP_FRAME, 0, 469, 640, 12, 0.0f, 0.0f, 0.625f, 0.81f, true, true, 0.0f);
    RenderUINumber(635, 469, static_cast<int>(tenths), 1.0f);
    if (IsMouseInRect(2, 473, 629, 4)) {
        const int64_t values[2] = {static_cast<int64_t>(shownCurrent), static_cast<int64_t>(shownNext)};
        RenderFramedText(280, 418, FormatTextNumbers(g_TextTable.GetText(1748), values, 2).c_str());
    }
}

void CNewUIMainFrameWindow::RenderMenuButtons() {
    m_Buttons[BUTTON_SHOP].Render();
    m_Buttons[BUTTON_CHARACTER].Render();
    if (!g_QuestMng.IsQuestListEmpty()) {
        if (GetTimeCheck()->CheckTime(5, 500)) m_bQuestBlink = !m_bQuestBlink;
        CNewUISystem* ui = CNewUISystem::GetInstance();
        // The second row of the picture is laid over the button just drawn, so it must come after
        // that button's Render. It is held back while window 70 or the character window is open.
        if (m_bQuestBlink && !ui->IsVisible(70) && !ui->IsVisible(16))
            RenderImageAt(TEX_BUTTON_CHARACTER, 519, 429, 30, 41, 0, 41);
    }
    m_Buttons[BUTTON_INVENTORY].Render();
    RenderFriendButton();
    m_Buttons[BUTTON_MENU].Render();
}

void CNewUIMainFrameWindow::RenderFriendButton() {
    m_Buttons[BUTTON_FRIEND].Render();
    CUIFriendMenu* menu = GetFriendMenu();
    // The phase is read once and advanced only at the end, so all the tests in this call see the
    // same value. The highlight is on for phases 0 to 11 of each 24 and off for 12 to 23.
    const int n = menu->GetBlinkPhase();
    const bool on = n % 24 < 12;
    // Row 3 (the pressed look under the cursor) while the friend window is open, else row 1.
    const float v = CNewUISystem::GetInstance()->IsVisible(1) ? 123.0f : 41.0f;
    auto highlight = [v] { RenderImageAt(TEX_BUTTON_FRIEND, 579, 429, 30, 41, 0, v); };
    if (menu->HasPendingAlerts() && on) highlight();
    if (menu->GetNewLetter()) {
        if (on) highlight();
        // Phase 11 is the last lit one, so a new letter's blink is counted once per cycle of 24.
        if (n % 24 == 11) menu->CountBlink();
    } else if (GetLetterList()->HasUnread()) {
        highlight();
    }
    menu->AdvanceBlink();
}

void CNewUIMainFrameWindow::BindItemHotKey(int key, int type, int level) {
    SetItemHotKey(key, type, level);
    // The options are saved with each binding, so no separate save is needed afterwards.
    SaveOption();
}

void CNewUIMainFrameWindow::RefreshSkillList() { GetNewUISkillList()->Reset(); }

// The skill list holds the hot keys and this window keeps no copy, so reads and writes cannot
// drift apart.
void CNewUIMainFrameWindow::SetSkillHotKey(int key, int skillSlot) { GetNewUISkillList()->SetHotKey(key, skillSlot); }

int CNewUIMainFrameWindow::GetSkillHotKey(int key) const { return GetNewUISkillList()->GetHotKey(key); }

CNewUIMainFrameWindow* GetNewUIMainFrameWindow() {
    static CNewUIMainFrameWindow s_Window;
    return &s_Window;
}

// The progress boxes keep the quick slots working under them.
void UpdateMainFrameItemHotKeys() {
    if (CNewUIMainFrameWindow* frame = GetNewUIMainFrameWindow()) frame->UpdateItemHotKeyKeys();
}

void CNewUIMainFrameWindow::VisitPictures(AssetLoadVisitor& visitor) {
    for (int i = 0; i < kImageCount; ++i)
        visitor.Bitmap(TEX_FRAME_LEFT + i, kImageFiles[i], GL_LINEAR_FILTER, GL_CLAMP_TO_EDGE_WRAP, true);
}
