// The character information window: its pictures, buttons, point requests and the texts of the hero's
// statistics.
#include "ui/windows/hud/character_info_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "data/quest_manager.h"
#include "data/items/set_item_options.h"
#include "data/skill_table.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "characters/passes/equipment_parts.h"
#include "items/hero_damage.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/window_escape.h"
#include "ui/windows/window_images.h"
#include "ui/windows/upcalls.h"
#include "ui/windows/window_frame.h"

namespace {
// Draws the hero's statistics window and turns clicks on it into requests and window switches.
// Texts and colours are worked out afresh in each Render from g_HeroAttributes,
// g_HeroDisplayValues and the buffs on g_pHero, so the window caches no statistic. Create loads
// the pictures and lays out the buttons, and SetPos lays them out again because they hold screen
// coordinates. ProcessButtons sends a point request but changes no statistic itself. Some helpers
// at the top answer for a missing hero, while Worn, WearsFullSet, MagicLine and DefenceLine need
// one, which their callers check first.
constexpr int VK_LBUTTON = 1;
constexpr int VK_MBUTTON = 4;
constexpr int kPetWindow = 11;
constexpr int kMasterWindow = 58;
constexpr int kMasterlessClassStep = 17;

// The table pieces count up from 31340, so TEX_TABLE_RIGHT is 31347; a name inserted among them
// would shift the numbers after it.
enum : int {
    TEX_TOP = WINDOW_FRAME_TOP_PLAIN,
    TEX_TABLE_TOP_LEFT = 31340,
    TEX_TABLE_TOP_RIGHT,
    TEX_TABLE_BOTTOM_LEFT,
    TEX_TABLE_BOTTOM_RIGHT,
    TEX_TABLE_TOP,
    TEX_TABLE_BOTTOM,
    TEX_TABLE_LEFT,
    TEX_TABLE_RIGHT,
    TEX_EXIT = 31367,
    TEX_TEXT_BOX = 31404,
    TEX_BUTTON_LEVEL = 31405,
    TEX_BUTTON_PET = 31407,
    TEX_BUTTON_MASTER = 31408,
};

// LoadImages and VisitPictures both walk this table, so a picture added here is loaded and read
// ahead alike.
const WindowImage kImages[] = {
    {TEX_TABLE_TOP_LEFT, "Interface\\newui_item_table01(L).tga"},
    {TEX_TABLE_TOP_RIGHT, "Interface\\newui_item_table01(R).tga"},
    {TEX_TABLE_BOTTOM_LEFT, "Interface\\newui_item_table02(L).tga"},
    {TEX_TABLE_BOTTOM_RIGHT, "Interface\\newui_item_table02(R).tga"},
    {TEX_TABLE_TOP, "Interface\\newui_item_table03(Up).tga"},
    {TEX_TABLE_BOTTOM, "Interface\\newui_item_table03(Dw).tga"},
    {TEX_TABLE_LEFT, "Interface\\newui_item_table03(L).tga"},
    {TEX_TABLE_RIGHT, "Interface\\newui_item_table03(R).tga"},
    {TEX_EXIT, "Interface\\newui_exit_00.tga"},
    {TEX_TEXT_BOX, "Interface\\newui_cha_textbox02.tga"},
    {TEX_BUTTON_LEVEL, "Interface\\newui_chainfo_btn_level.tga"},
    {TEX_BUTTON_PET, "Interface\\newui_chainfo_btn_pet.tga"},
    {TEX_BUTTON_MASTER, "Interface\\newui_chainfo_btn_master.tga"},
};

// Rows of the five statistics: the button's and the text box's top, then the row's text line.
constexpr int kStatRowY[CNewUICharacterInfoWindow::STAT_BUTTONS] = {122, 177, 242, 297, 352};

const HeroAttributes* Hero() { return g_HeroAttributes; }
// Without a hero the answer is 0, which is also a real base class, so callers that must tell the
// two apart test Hero() first.
int BaseClass() { return Hero() ? CCharacterManager::GetBaseClass(Hero()->classCode) : 0; }
bool Buffed(int buff) { return g_pHero && g_pHero->Object.Buffs.IsBuffed(buff); }
// The index is not checked; this file reads entries 0 to 29.
int32_t Shown(int n) { return g_HeroDisplayValues[n]; }

// A third-class byte is not enough: class step 17 has no master tree. Without a hero the test runs
// on class byte 0.
bool HasMasterTree() {
    const uint8_t c = Hero() ? Hero()->classCode : 0;
    return CCharacterManager::IsThirdClassByte(c) && CCharacterManager::GetClassStep(c) != kMasterlessClassStep;
}

// Values travel as 64-bit numbers, so unsigned 32-bit damage and signed counters can share one
// list without changing sign.
std::string Text(int number, std::initializer_list<int64_t> values) {
    const std::vector<int64_t> v(values);
    return FormatTextNumbers(g_TextTable.GetText(number), v.data(), static_cast<int>(v.size()));
}

void Colour(uint8_t r, uint8_t g, uint8_t b) { CUIRenderText::GetInstance()->SetTextColorRGBA(r, g, b, 255); }
void Line(int x, int y, const std::string& s) { CUIRenderText::GetInstance()->RenderText(x, y, s.c_str(), 0, 0, 1); }

// Hands out a reference into the hero's own record, so Hero() must not be null here.
const ITEM& Worn(int slot) { return Hero()->equipment[slot]; }
bool WornIn(int slot, int first, int last) { return Worn(slot).type >= first && Worn(slot).type <= last; }

// The five armour pieces count as a full set when each is worn, unbroken and of one kind; base class 3
// wears no helm and base class 6 no gloves, and base class 3's kind is read from a few armours only.
bool WearsFullSet(int base) {
    for (int slot = 2; slot <= 6; ++slot) {
        if ((base == 3 && slot == 2) || (base == 6 && slot == 5)) {
            // The piece this class goes without may be missing, but if the slot does hold an item,
            // that item must still be unbroken.
            if (Worn(slot).type == -1) continue;
        }
        if (Worn(slot).type == -1 || Worn(slot).durability == 0) return false;
    }
    // The kind is the item number within its group of 512, so pieces of one set agree across
    // groups: 4111 % 512 and 4623 % 512 are both 15.
    int kind = Worn(2).type % 512;
    if (base == 3) {
        static const int kArmours[] = {4111, 4116, 4119, 4128, 4133, 4143, 4144};
        if (std::find(std::begin(kArmours), std::end(kArmours), static_cast<int>(Worn(3).type)) == std::end(kArmours))
            return false;
        // The helm slot may be empty for this class, so the armour in slot 3 gives the kind
        // instead.
        kind = Worn(3).type % 512;
    }
    // Slot 2 is not compared: it either gave the kind or, for base class 3, has no say in it.
    for (int slot = 3; slot <= 6; ++slot) {
        if (base == 6 && slot == 5) continue;
        if (Worn(slot).type % 512 != kind) return false;
    }
    return true;
}

// Minimum and maximum raised and lowered by their percentages, in unsigned 32-bit steps.
void ApplyPercents(uint32_t& lo, uint32_t& hi, int32_t up, int32_t down) {
    // The lowering works on the raised value, not on the original one: 200 with 10 up and 20 down
    // becomes 220, then 220 - 44 = 176. Each division drops its fraction, so swapping the steps
    // can change the result.
    lo += lo * static_cast<uint32_t>(up) / 100;
    hi += hi * static_cast<uint32_t>(up) / 100;
    lo -= lo * static_cast<uint32_t>(down) / 100;
    hi -= hi * static_cast<uint32_t>(down) / 100;
}

// The magic line (or the second magic line) with the current skill's bonus; the rise shows only with a
// hand item that raises it.
std::string MagicLine(bool second) {
    int bonus = 0;
    if (g_pHero && g_SkillInfo) {  // a slot byte is always within the skill list
        const int skill = Hero()->skills[g_pHero->SkillSlot];
        bonus = SkillInfoOf(skill).damage;
    }
    // Entries 7 and 8 hold the first line's minimum and maximum, 9 and 10 the second line's.
    const int first = second ? 9 : 7;
    uint32_t lo = static_cast<uint32_t>(Shown(first) + bonus);
    // The maximum gains one and a half times the skill's bonus, with the half rounded down: a
    // bonus of 45 adds 45 to the minimum and 67 to the maximum.
    uint32_t hi = static_cast<uint32_t>(Shown(first + 1) + bonus + bonus / 2);
    ApplyPercents(lo, hi, Shown(second ? 15 : 13), Shown(second ? 16 : 14));
    // The rise is a share of the maximum after the percentages, so it has to follow ApplyPercents.
    const uint32_t rise = hi * static_cast<uint32_t>(Shown(second ? 18 : 17)) / 100;
    bool raised;
    if (second) {
        // The second line looks at the item in slot 1, the first line at the one in slot 0.
        raised = WornIn(1, 2581, 2589);
    } else {
        const int t = Worn(0).type;
        raised = (t >= 2560 && t <= 3071) || t == 21 || t == 23 || t == 25 || t == 28 || t == 31;
    }
    if (second) return raised ? Text(1693, {lo, hi, rise}) : Text(1694, {lo, hi});
    return raised ? Text(215, {lo, hi, rise}) : Text(216, {lo, hi});
}

std::string DefenceLine(int base) {
    const int32_t def = Shown(23), rate = Shown(24);
    const bool full = WearsFullSet(base);
    // A full set settles the line here, before the buff is looked at. With no rate the tenth is
    // taken from the defence instead: 250 shows 250 and 25.
    if (full) return rate > 0 ? Text(206, {def, rate, rate / 10}) : Text(207, {def, def / 10});
    int32_t bonus = 0;
    if (Buffed(131)) {
        // The percentage starts at 10 for an energy of 80, grows by one for each 10 energy and
        // stops at 100 from 980 on; an energy of 280 gives 30.
        const int p = std::min(100, static_cast<int>((static_cast<double>(Hero()->energy) - 80.0) / 10.0 + 10.0));
        bonus = rate * p / 100;
    }
    if (rate > 0) return bonus != 0 ? Text(206, {def, rate, rate / 10}) : Text(208, {def, rate});
    return Text(209, {def});
}
}  // namespace

int GetFruitChance(int count, int limit) {
    if (count <= 10) return 100;
    // A limit of 0 counts as no share used, which avoids the division and ends at 70. Otherwise
    // the share is rounded down: 12 of 127 is 9 and gives 70, 30 of 100 gives 60.
    const int p = limit == 0 ? 0 : count * 100 / limit;
    if (p <= 10) return 70;
    if (p <= 30) return 60;
    if (p <= 50) return 50;
    return 40;
}

void SendRequestAddPoint(uint8_t statistic) { SendByteRequest(0xF3, {0x06, statistic}); }

void SendRequestQuestDone(uint32_t quest) {
    CStreamPacketEngine spe;
    spe.Init(0xC1, 0xF6);
    spe.AddByte(0x10).AddDword(quest);
    spe.Send(false, false);
}

// Without a hero this is 4. It never exceeds STAT_BUTTONS, so loops up to it stay inside
// m_StatButtons and kStatRowY.
int CNewUICharacterInfoWindow::GetStatButtonCount() { return BaseClass() == 4 ? 5 : 4; }

// The base class comes first, because SetButtons reads the window's position. The window starts
// hidden.
bool CNewUICharacterInfoWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    LoadImages();
    SetButtons();
    Show(false);
    return true;
}

// The destructor calls this too, so after an explicit Release it runs a second time and its steps
// must bear being repeated.
void CNewUICharacterInfoWindow::Release() {
    UnloadImages();
    CNewUIEmptyWindow::Release();
}

void CNewUICharacterInfoWindow::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    // The button rectangles are absolute, so without this they would stay at the old place while
    // the frame moves.
    SetButtons();
}

void CNewUICharacterInfoWindow::LoadImages() {
    m_Frame.Load(TEX_TOP);
    m_Images.Load(kImages);
}

void CNewUICharacterInfoWindow::UnloadImages() {
    m_Images.Unload();
    m_Frame.Unload();
}

void CNewUICharacterInfoWindow::SetButtons() {
    const int x = GetX(), y = GetY();
    auto set = [](VORN3B::CNewUIButton& b, int texture, int bx, int by, int w, int h) {
        // This runs again on each move, so the old picture states are cleared before the new one
        // is set.
        b.ClearImageStates();
        b.SetImageStates(true, texture, false, false, false);
        b.SetButtonRect(bx, by, w, h, w, h, 0);
    };
    // All five buttons are placed whatever the hero's class; the loops that draw and ask them stop
    // at GetStatButtonCount.
    for (int i = 0; i < STAT_BUTTONS; ++i) set(m_StatButtons[i], TEX_BUTTON_LEVEL, x + 160, y + kStatRowY[i], 16, 15);
    set(m_CloseButton, TEX_EXIT, x + 13, y + 392, 36, 29);
    set(m_PetButton, TEX_BUTTON_PET, x + 87, y + 392, 36, 29);
    set(m_MasterButton, TEX_BUTTON_MASTER, x + 124, y + 392, 36, 29);
    m_CloseButton.SetToolTipText(FormatTextName(g_TextTable.GetText(927), "C"), true);
    m_PetButton.SetToolTipText(g_TextTable.GetText(1217), true);
    m_MasterButton.SetToolTipText(g_TextTable.GetText(1749), true);
}

// False means the mouse is taken, either by a button or because the cursor is over the window;
// true leaves it to others.
bool CNewUICharacterInfoWindow::UpdateMouseEvent() {
    if (ProcessButtons()) return false;
    return !IsMouseInRect(GetX(), GetY(), WIDTH, HEIGHT);
}

bool CNewUICharacterInfoWindow::ProcessButtons() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // The small corner area closes the window as well; it has no button object, so its rectangle
    // is tested by hand.
    if (IsKeyPressed(VK_LBUTTON) && IsMouseInRect(GetX() + 169, GetY() + 7, 13, 12)) {
        ui->Hide(GetInterfaceId());
        return true;
    }
    // RenderButtons has the same condition, so point buttons that are not drawn do not react. Keep
    // the two in step.
    if (Hero() && Hero()->levelUpPoints > 0) {
        const int n = GetStatButtonCount();
        for (int i = 0; i < n; ++i) {
            const VORN3B::CNewUIButton& b = m_StatButtons[i];
            // The middle button counts once per press, so a held button spends one point, not one a tick.
            const bool middle = IsKeyPressed(VK_MBUTTON) && IsMouseInRect(b.GetX(), b.GetY(), 16, 15);
            if (middle || m_StatButtons[i].UpdateMouseEvent()) {
                // The row index is the statistic number in the packet, so the order of the rows
                // must follow 0 (Strength) to 4 (Command). Returning right after limits a call to
                // one request.
                SendRequestAddPoint(static_cast<uint8_t>(i));
                PlaySoundEffect(25);
                return true;
            }
        }
    }
    if (m_CloseButton.UpdateMouseEvent()) {
        ui->Hide(GetInterfaceId());
        return true;
    }
    if (m_PetButton.UpdateMouseEvent()) {
        ui->Toggle(kPetWindow);
        return true;
    }
    if (m_MasterButton.UpdateMouseEvent()) {
        // Without a master tree the click opens nothing but still counts as handled.
        if (HasMasterTree()) ui->Toggle(kMasterWindow);
        return true;
    }
    return false;
}

bool CNewUICharacterInfoWindow::UpdateKeyEvent() {
    return HideWindowOnEscape(GetInterfaceId(), true);
}

void CNewUICharacterInfoWindow::OpeningProcess() {
    // The worn parts are brought up to date before the calls below, which may recalculate the
    // hero's attributes.
    ApplyEquipmentLevels();
    const bool master = HasMasterTree();
    // White leaves the picture as it is; the opaque grey dims the locked button.
    const uint32_t colour = master ? 0xFFFFFFFFu : 0xFF646464u;
    if (master) m_MasterButton.Unlock();
    else m_MasterButton.Lock();
    m_MasterButton.SetStateColor(0, colour);
    m_MasterButton.ChangeTextColor(colour);
    CSItemOption::GetInstance()->ClearActiveOptions();
    if (Hero() && Hero()->HasBrokenEquipment()) RecalculateHeroAttributes();
    if (g_QuestMng.IsQuestInList(QUEST_REPORTED_ON_OPENING) && g_QuestMng.IsQuestRequestDone(QUEST_REPORTED_ON_OPENING)) {
        SendRequestQuestDone(QUEST_REPORTED_ON_OPENING);
        g_QuestMng.SetQuestRequestResult(QUEST_REPORTED_ON_OPENING, 0);
    }
}

// The worn parts of the hero take the levels of the items in their slots, so the full-set glow follows.
void CNewUICharacterInfoWindow::ApplyEquipmentLevels() {
    // Both are needed: the levels are read from the hero's record and written to the hero's
    // character.
    if (!Hero() || !g_pHero) return;
    const auto level = [](int slot) { return static_cast<uint8_t>(ItemLevelOf(&Worn(slot))); };
    g_pHero->Weapon[0].Level = level(0);
    g_pHero->Weapon[1].Level = level(1);
    // Body parts are numbered one below their slots: slot 2 goes to part 1 and slot 6 to part 5.
    for (int slot = 2; slot <= 6; ++slot) g_pHero->BodyPart[slot - 1].Level = level(slot);
    // The check comes after all seven levels are written; earlier it would see old ones.
    CheckFullArmorSet(g_pHero);
}

bool CNewUICharacterInfoWindow::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderBackground();
    // The three text passes dereference Hero() without a test of their own, so this check guards
    // them. Without a hero the frame and the buttons still appear.
    if (Hero()) {
        RenderHeader();
        RenderLevelTable();
        RenderStatistics();
    }
    RenderButtons();
    DisableAlphaBlend();
    return true;
}

void CNewUICharacterInfoWindow::RenderBackground() {
    const int x = GetX(), y = GetY();
    RenderWindowFrame(x, y, TEX_TOP);
    gl.Color4f(0.0f, 0.0f, 0.0f, 0.3f);
    RenderColorRect(x + 12, y + 48, 160, 66);
    // The colour tints what is drawn next, so it returns to white after the dark, 30 percent
    // opaque panel; otherwise the table pictures would come out nearly invisible.
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderImage(TEX_TABLE_TOP_LEFT, x + 12, y + 48, 14, 14);
    RenderImage(TEX_TABLE_TOP_RIGHT, x + 163, y + 48, 14, 14);
    RenderImage(TEX_TABLE_BOTTOM_LEFT, x + 12, y + 105, 14, 14);
    RenderImage(TEX_TABLE_BOTTOM_RIGHT, x + 163, y + 105, 14, 14);
    // The edges are filled with strips one unit wide between the corners: the left corner ends at
    // x + 26 and the right one starts at x + 163, which leaves 137 columns.
    for (int c = x + 26; c <= x + 162; ++c) {
        RenderImage(TEX_TABLE_TOP, c, y + 48, 1, 14);
        RenderImage(TEX_TABLE_BOTTOM, c, y + 105, 1, 14);
    }
    // The bottom edge picture serves again as the divider below the level line.
    for (int c = x + 14; c <= x + 172; ++c) RenderImage(TEX_TABLE_BOTTOM, c, y + 60, 1, 14);
    for (int r = y + 62; r <= y + 104; ++r) {
        RenderImage(TEX_TABLE_LEFT, x + 12, r, 14, 1);
        RenderImage(TEX_TABLE_RIGHT, x + 163, r, 14, 1);
    }
    // Each box starts 2 above its button, so the first one is at y + 120.
    for (int i = 0; i < GetStatButtonCount(); ++i) RenderImage(TEX_TEXT_BOX, x + 11, y + kStatRowY[i] - 2, 170, 21);
}

void CNewUICharacterInfoWindow::RenderHeader() {
    const int x = GetX(), y = GetY();
    CUIRenderText* t = CUIRenderText::GetInstance();
    t->SetFont(g_hFontBold);
    t->SetBgColorRGBA(20, 20, 20, 20);
    if (g_pHero) SetBalloonTextColor(g_pHero->PKLevel);
    else Colour(255, 255, 255);
    t->RenderText(x, y + 11, g_pHero ? g_pHero->Name : "", WIDTH, 0, 3);
    // The class line and the server line share one place and fade into each other.
    const double a = std::sin(static_cast<double>(platform::TimeGetTime()) * 0.001) + 1.0;
    t->SetTextColorRGBA(255, 255, 255, static_cast<uint8_t>((2.0 - a) * 127.0));
    const std::string line = "(" + std::string(CCharacterManager::GetClassName(Hero()->classCode)) + ")";
    t->RenderText(x, y + 28, line.c_str(), WIDTH, 0, 3);
    t->SetTextColorRGBA(255, 255, 255, static_cast<uint8_t>(127.0 * a));
    t->RenderText(x, y + 28, GetServerInUseLine().c_str(), WIDTH, 0, 3);
}

void CNewUICharacterInfoWindow::RenderLevelTable() {
    const HeroAttributes& h = *Hero();
    const int x = GetX(), y = GetY();
    CUIRenderText* t = CUIRenderText::GetInstance();
    t->SetBgColor(0);
    t->SetFont(g_hFontBold);
    Colour(230, 230, 0);
    Line(x + 18, y + 58, Text(1983, {h.level, h.resetCount}));
    if (h.levelUpPoints > 0) {
        Colour(255, 138, 0);
        Line(x + 110, y + 58, Text(217, {h.levelUpPoints}));
    }
    t->SetFont(g_hFontNormal);
    Colour(255, 255, 255);
    // A third-class hero at level 400 gets dashes in place of the experience numbers.
    if (CCharacterManager::IsThirdClassByte(h.classCode) && h.level == 400) Line(x + 18, y + 75, "----------");
    else Line(x + 18, y + 75, Text(201, {h.experience, h.nextExperience}));
    Colour(76, 197, 254);
    Line(x + 18, y + 88,
         Text(1907, {GetFruitChance(h.addedPoints, h.maxAddedPoints), GetFruitChance(h.removedPoints, h.maxRemovedPoints)}));
    // Below level 10 all four counters show as 0. The removed points are negated for display: 5 of
    // 20 reads -5/-20.
    const bool counted = h.level >= 10;
    const int64_t counters[4] = {counted ? h.addedPoints : 0, counted ? h.maxAddedPoints : 0,
                                 counted ? -h.removedPoints : 0, counted ? -h.maxRemovedPoints : 0};
    char buffer[160];
    std::snprintf(buffer, sizeof(buffer), "%s %d/%d | %s %d/%d", g_TextTable.GetText(1412), static_cast<int>(counters[0]),
                  static_cast<int>(counters[1]), g_TextTable.GetText(1903), static_cast<int>(counters[2]),
                  static_cast<int>(counters[3]));
    Line(x + 18, y + 101, buffer);
}

void CNewUICharacterInfoWindow::RenderStatistics() {
    const HeroAttributes& h = *Hero();
    const int x = GetX(), y = GetY();
    CUIRenderText* t = CUIRenderText::GetInstance();
    // The buff's orange wins over blue, and blue over the usual yellow. The row leaves the normal
    // font set for the detail lines that follow it.
    auto row = [&](int rowY, int label, int64_t value, bool blue, int orangeBuff) {
        t->SetFont(g_hFontBold);
        if (Buffed(orangeBuff)) Colour(255, 120, 0);
        else if (blue) Colour(100, 150, 255);
        else Colour(230, 230, 0);
        t->RenderText(x + 12, y + rowY, g_TextTable.GetText(label), 74, 0, 3);
        t->RenderText(x + 86, y + rowY, std::to_string(value).c_str(), 86, 0, 3);
        t->SetFont(g_hFontNormal);
    };
    auto plain = [&](bool pink) {
        if (pink) Colour(255, 0, 240);
        else Colour(255, 255, 255);
    };
    t->SetBgColor(0);
    // Each row's text sits 4 below its entry in kStatRowY (122 and 126, 177 and 181), so the two
    // must move together. Strength and agility are cut to 16 bits, while the other sums are kept
    // in 64.
    row(126, 166, static_cast<uint16_t>(h.strength + Shown(0)), Shown(0) != 0, 50);
    uint32_t lo = static_cast<uint32_t>(Shown(5)), hi = static_cast<uint32_t>(Shown(6));
    ApplyPercents(lo, hi, Shown(11), Shown(12));
    int heroMin = 0, heroMax = 0;
    // Only the answer matters here, for the blue colour; the numbers shown are lo and hi from
    // above.
    const bool attackBlue = GetHeroDamageRange(&heroMin, &heroMax);
    const bool attackPink = Buffed(36) || Buffed(46) || Buffed(80);
    auto attackColour = [&] {
        if (attackPink) Colour(255, 0, 240);
        else if (attackBlue) Colour(100, 150, 255);
        else Colour(255, 255, 255);
    };
    attackColour();
    if (Shown(21) > 0) Line(x + 20, y + 145, Text(203, {lo, hi, Shown(21)}));
    else Line(x + 20, y + 145, Text(204, {std::min(lo, hi), hi}));
    if (Shown(22) > 0) Line(x + 20, y + 158, Text(2044, {Shown(22)}));
    row(181, 1702, static_cast<uint16_t>(h.agility + Shown(1)), h.addedAgility != 0, 51);
    const int b = BaseClass();
    // Buff 131 puts the defence line in blue ahead of the pink of buffs 37 and 45.
    if (Buffed(131)) Colour(100, 150, 255);
    else plain(Buffed(37) || Buffed(45));
    Line(x + 20, y + 199, DefenceLine(b));
    plain(Buffed(35) || Buffed(44));
    // Base classes 0 and 5 read entry 20, the others entry 19.
    Line(x + 20, y + 212, Text(64, {static_cast<uint16_t>(b == 0 || b == 5 ? Shown(20) : Shown(19))}));
    plain(false);
    Line(x + 20, y + 225, Text(2045, {Shown(25)}));
    row(246, 169, static_cast<int64_t>(h.vitality) + Shown(2), Buffed(130), 52);
    const bool lifePink = Buffed(38) || Buffed(48) || Buffed(79);
    plain(lifePink);
    Line(x + 20, y + 264, Text(211, {h.life, h.maxLife}));
    if (b == 6) Line(x + 20, y + 277, Text(3155, {Shown(27)}));
    row(301, 168, static_cast<int64_t>(h.energy) + Shown(3), h.addedEnergy != 0, 53);
    const bool manaPink = Buffed(39) || Buffed(49) || Buffed(78);
    const bool magicPink = Buffed(36) || Buffed(47) || Buffed(80);
    plain(manaPink);
    Line(x + 18, y + 319, Text(213, {h.mana, h.maxMana}));
    // Only these classes have a magic line at y + 332; the others have that place free for text
    // 582 or 3156 below.
    if (b == 0 || b == 3 || b == 5) {
        plain(magicPink);
        Line(x + 18, y + 332, MagicLine(false));
        if (b == 5) Line(x + 18, y + 345, MagicLine(true));
    }
    // Text 582 takes the colour of the line drawn just before it.
    if (b == 1 || b == 4) {
        plain(manaPink);
        Line(x + 20, y + 332, Text(582, {Shown(26)}));
    } else if (b == 3) {
        // The magic line already fills y + 332 for base class 3, so this text moves one line down.
        Line(x + 20, y + 345, Text(582, {Shown(26)}));
    } else if (b == 6) {
        plain(manaPink);
        Line(x + 20, y + 332, Text(3156, {Shown(28)}));
        Line(x + 20, y + 345, Text(3157, {Shown(29)}));
    }
    // The fifth row follows the same class test as GetStatButtonCount, so its text appears
    // together with its box.
    if (b == 4) row(356, 1900, static_cast<int64_t>(h.command) + Shown(4), Shown(4) != 0, 54);
}

void CNewUICharacterInfoWindow::RenderButtons() {
    if (Hero() && Hero()->levelUpPoints > 0)
        for (int i = 0; i < GetStatButtonCount(); ++i) m_StatButtons[i].Render();
    m_CloseButton.Render();
    m_PetButton.Render();
    m_MasterButton.Render();
}

void CNewUICharacterInfoWindow::VisitPictures(AssetLoadVisitor& visitor) {
    CWindowFrameImages::Visit(visitor, TEX_TOP);
    VisitWindowImages(visitor, kImages);
}
