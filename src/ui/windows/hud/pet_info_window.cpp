// The pet information window: the tabs of the horse and the dark spirit, their tables, life bars and
// damage, and the spirit's commands.
#include "ui/windows/hud/pet_info_window.h"

#include <algorithm>
#include <string>

#include "core/draw_2d.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/pet_info.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/table_frame.h"
#include "ui/windows/window_frame.h"
#include "ui/windows/window_images.h"

namespace {

// Shows the hero's two pets on two tabs, reading the records from the hero at each drawing instead
// of keeping copies. Update polls the tabs and SelectTab computes the damage range into members,
// which RenderRecordLines later prints; UpdateMouseEvent handles closing and keeps clicks on the
// window from those below. Create loads the pictures and sets up the buttons before SetPos places
// them. Render picks the horse page, the spirit page or a red line when the pet is missing.
constexpr int kWidth = 190, kHeight = 429;
// The record numbers run opposite to the tabs: tab 0 is the horse with record 1, tab 1 the spirit
// with record 0. HeroRecord does the swap, so pass it a tab, never a record number.
constexpr int kHorseRecord = 1, kSpiritRecord = 0;
constexpr int kHorseSkill = 62;
// A full life of 255 maps to a fill of 147 pixels, which leaves a rim of 2 pixels on each side of
// the 151 pixel background.
constexpr int kFullLife = 255, kLifeBarFill = 147;
constexpr int TEX_TOP = 31351, TEX_EXIT = 31367, TEX_TAB = 31466, TEX_COMMAND = 31310, TEX_COMMAND_BOX = 31312,
              TEX_LIFE_BACK = 31416, TEX_LIFE = 31417;
// Loading, unloading and VisitPictures all go through this one table, so a picture added here is
// covered by all three.
const struct {
    int id;
    const char* file;
} kImages[] = {{WINDOW_FRAME_BACK, "Interface\\newui_msgbox_back.jpg"},
               {TEX_TOP, "Interface\\newui_item_back04.tga"},
               {WINDOW_FRAME_LEFT, "Interface\\newui_item_back02-L.tga"},
               {WINDOW_FRAME_RIGHT, "Interface\\newui_item_back02-R.tga"},
               {WINDOW_FRAME_BOTTOM, "Interface\\newui_item_back03.tga"},
               {TEX_EXIT, "Interface\\newui_exit_00.tga"},
               {TEX_TAB, "Interface\\newui_guild_tab04.tga"},
               {TEXTURE_TABLE_FRAME + 0, "Interface\\newui_item_table01(L).tga"},
               {TEXTURE_TABLE_FRAME + 1, "Interface\\newui_item_table01(R).tga"},
               {TEXTURE_TABLE_FRAME + 2, "Interface\\newui_item_table02(L).tga"},
               {TEXTURE_TABLE_FRAME + 3, "Interface\\newui_item_table02(R).tga"},
               {TEXTURE_TABLE_FRAME + 4, "Interface\\newui_item_table03(Up).tga"},
               {TEXTURE_TABLE_FRAME + 5, "Interface\\newui_item_table03(Dw).tga"},
               {TEXTURE_TABLE_FRAME + 6, "Interface\\newui_item_table03(L).tga"},
               {TEXTURE_TABLE_FRAME + 7, "Interface\\newui_item_table03(R).tga"},
               {TEX_COMMAND, "Interface\\newui_command.jpg"},
               {TEX_COMMAND_BOX, "Interface\\newui_skillbox.jpg"},
               {TEX_LIFE_BACK, "Interface\\newui_pet_lifebar01.jpg"},
               {TEX_LIFE, "Interface\\newui_pet_lifebar02.jpg"}};

CUIRenderText* Writer() { return CUIRenderText::GetInstance(); }

// A box of 0 writes from x with no width and mode 1; any other value is the width of the box and
// selects mode 3.
void Write(int x, int y, const std::string& text, int box) { Writer()->RenderText(x, y, text.c_str(), box, 0, box ? 3 : 1); }

// Answers null without a hero, so callers must test the result before they use it.
const PetInfoRecord* HeroRecord(int tab) {
    return g_pHero ? g_pHero->GetPetInfo(tab == 0 ? kHorseRecord : kSpiritRecord) : nullptr;
}

void RenderTable(int x, int y, int width, int height) { RenderTabbedTableFrame(x, y, width, height, 60, 20, 0.9f, 0.6f); }

}  // namespace

// The life is clamped first, so a value out of range can neither overrun the bar nor turn
// negative. Multiplying before the division keeps the precision: 128 * 147 / 255 gives 73, while a
// life of 1 rounds down to 0.
int CNewUIPetInfoWindow::LifeBarWidth(int life) { return std::clamp(life, 0, kFullLife) * kLifeBarFill / kFullLife; }

bool CNewUIPetInfoWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    // A null manager is refused before the base class is called, and no picture is loaded when
    // either test fails.
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_iSpare = 0;
    LoadImages();
    SetButtonInfo();
    // Runs after SetButtonInfo because it places the tabs which that call creates.
    SetPos(x, y);
    Show(false);
    return true;
}

void CNewUIPetInfoWindow::Release() {
    UnloadImages();
    CNewUIEmptyWindow::Release();
}

void CNewUIPetInfoWindow::LoadImages() {
    LoadWindowImagesWithTableFrame(kImages);
    m_bImagesLoaded = true;
}

void CNewUIPetInfoWindow::UnloadImages() {
    // The flag makes a second call harmless: the pictures are given back once for each load.
    if (!m_bImagesLoaded) return;
    UnloadWindowImages(kImages);
    m_bImagesLoaded = false;
}

void CNewUIPetInfoWindow::SetButtonInfo() {
    m_Tabs.CreateButtons(2, TEX_TAB, false);
    m_Tabs.SetButtonTexts({Text(1187), Text(1214)});
    m_Tabs.SetFont(g_hFontNormal);
    // The tab control is built anew here, so it is told the stored tab; otherwise the highlight
    // and the page drawn could differ.
    m_Tabs.SelectButton(m_iCurrentTab);
    m_ExitButton.SetImageStates(true, TEX_EXIT, false, false, false);
    m_ExitButton.SetToolTipText(Text(1002), true);
}

void CNewUIPetInfoWindow::SetPos(int x, int y) {
    // The tabs and the exit button hold their own screen positions, so each move of the window has
    // to set them again.
    CNewUIEmptyWindow::SetPos(x, y);
    m_Tabs.SetButtonsPos(true, x + 12, y + 48, 56, 22, 0);
    m_ExitButton.SetButtonRect(x + 13, y + 392, 36, 29, 36, 29, 0);
}

void CNewUIPetInfoWindow::SelectTab(int tab) {
    // Choosing the tab already open does nothing, so its damage figures are not computed again by
    // this path.
    if (tab == m_iCurrentTab || tab < 0 || tab > 1) return;
    // Both pages share the same damage members, so they have to be filled for the new tab before
    // it is drawn.
    UpdateDamage(tab);
    m_iCurrentTab = tab;
    m_Tabs.SelectButton(tab);
}

void CNewUIPetInfoWindow::UpdateDamage(int tab) {
    const PetInfoRecord* info = HeroRecord(tab);
    // Without a record the old figures stay. They are not shown, since Render prints the missing
    // pet line instead of a page.
    if (!info) return;
    if (tab == 0) {
        // The horse adds the base damage of its skill to its own: a record of 100 to 150 with a
        // skill range of 20 to 30 shows 120 to 180. The zeros are the starting values of the
        // call's results.
        int low = 0, high = 0;
        CCharacterManager::GetSkillBaseDamageRange(kHorseSkill, &low, &high);
        m_iDamageMin = info->damageMin + low;
        m_iDamageMax = info->damageMax + high;
        return;
    }
    const ITEM* weapon = g_HeroAttributes ? &g_HeroAttributes->equipment[0] : nullptr;
    // The spirit's bonus comes from the item in equipment slot 0, as a fraction of its magic
    // power; a negative type marks an empty slot and gives no bonus. With a magic power of 30 and
    // a minimum of 155, the bonus of 46.5 is cut to 46 and the line shows 201.
    m_fDamageBonus = weapon && weapon->type >= 0 ? static_cast<float>(weapon->magicPower) / 100.0f : 0.0f;
    m_iDamageMin = info->damageMin + static_cast<int>(static_cast<float>(info->damageMin) * m_fDamageBonus);
    m_iDamageMax = info->damageMax + static_cast<int>(static_cast<float>(info->damageMax) * m_fDamageBonus);
}

bool CNewUIPetInfoWindow::Update() {
    if (!IsVisible()) return true;
    const int tab = m_Tabs.UpdateMouseEvent();
    // A negative answer means that no tab was clicked.
    if (tab >= 0) SelectTab(tab);
    return true;
}

bool CNewUIPetInfoWindow::UpdateMouseEvent() {
    const int x = GetX(), y = GetY();
    // Two ways to close: a press on the small corner area of the frame, or the exit button. A
    // press on the corner skips the button's own update in that tick.
    if ((IsKeyPressed(platform::VK_LBUTTON) && IsMouseInRect(x + 169, y + 7, 13, 12)) ||
        m_ExitButton.UpdateMouseEvent()) {
        CNewUISystem::GetInstance()->Hide(GetInterfaceId());
        return false;
    }
    return !IsMouseInRect(x, y, kWidth, kHeight);
}

void CNewUIPetInfoWindow::RenderRecordLines(int tx, int ty, const PetInfoRecord& info) {
    Writer()->SetFont(g_hFontBold);
    Writer()->SetTextColorRGBA(255, 255, 0, 255);
    Write(tx + 2, ty + 8, FormatTextNumber(Text(200), info.level), 56);
    Writer()->SetFont(g_hFontNormal);
    Writer()->SetTextColorRGBA(255, 255, 255, 255);
    // The record holds just the current life, so the maximum printed beside it is the constant the
    // bar is scaled by.
    const int64_t life[] = {info.life, kFullLife};
    Write(tx + 10, ty + 28, FormatTextNumbers(Text(358), life, 2), 0);
    RenderImage(TEX_LIFE_BACK, static_cast<float>(tx + 7), static_cast<float>(ty + 40), 151, 12);
    const int fill = LifeBarWidth(info.life);
    // A fill of 0 is skipped, so an empty bar shows the background alone.
    if (fill > 0) RenderImage(TEX_LIFE, static_cast<float>(tx + 9), static_cast<float>(ty + 42), static_cast<float>(fill), 8);
    const int64_t experience[] = {info.experience, info.nextExperience};
    Write(tx + 10, ty + 59, FormatTextNumbers(Text(357), experience, 2), 0);
    // The range comes from the members UpdateDamage filled, with the bonuses included, not from
    // the record's raw damage; the success rate goes into the same text.
    const int64_t damage[] = {m_iDamageMin, m_iDamageMax, info.successRate};
    Write(tx + 10, ty + 72, FormatTextNumbers(Text(203), damage, 3), 0);
    Write(tx + 10, ty + 85, FormatTextNumber(Text(64), info.attackSpeed), 0);
}

void CNewUIPetInfoWindow::RenderHorsePage(const PetInfoRecord& info) {
    const int tx = GetX() + 12, ty = GetY() + 75;
    RenderTable(tx, ty, 168, 105);
    RenderRecordLines(tx, ty, info);
}

void CNewUIPetInfoWindow::RenderSpiritPage(const PetInfoRecord& info) {
    const int tx = GetX() + 12, ty = GetY() + 75;
    // This table is 16 pixels taller than the horse's to hold the extra line below the shared
    // ones.
    RenderTable(tx, ty, 168, 121);
    RenderRecordLines(tx, ty, info);
    // The value grows by 15 with each level: level 1 gives 200, level 10 gives 335.
    Write(tx + 10, ty + 98, FormatTextNumber(Text(698), info.level * 15 + 185), 0);
    // The second table starts at 196, right where the first ends (75 + 121), and its 195 pixels
    // end at 391, just above the exit button at 392. Changing one height shifts the others.
    const int x2 = GetX() + 12, y2 = GetY() + 196;
    RenderTable(x2, y2, 168, 195);
    Writer()->SetFont(g_hFontBold);
    Writer()->SetTextColorRGBA(255, 255, 0, 255);
    Write(x2 + 2, y2 + 8, Text(1218), 56);
    Writer()->SetFont(g_hFontNormal);
    Writer()->SetTextColorRGBA(255, 255, 255, 255);
    for (int i = 0; i < 4; ++i) {
        const float row = static_cast<float>(40 * i);
        RenderImage(TEX_COMMAND_BOX, static_cast<float>(x2 + 10), static_cast<float>(y2 + 28) + row, 32, 38);
        // The four command pictures lie side by side in one texture, 20 pixels apart, so the
        // source offsets are 1, 21, 41 and 61. Their texts are numbered in the same order, 1219 to
        // 1222.
        RenderImageAt(TEX_COMMAND, static_cast<float>(x2 + 17), static_cast<float>(y2 + 34) + row, 19, 27,
                      static_cast<float>(1 + 20 * i), 0);
        Write(x2 + 52, y2 + 45 + 40 * i, Text(1219 + i), 0);
    }
}

bool CNewUIPetInfoWindow::Render() {
    const int x = GetX(), y = GetY();
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    // The text writer is shared by all windows, so its background colour is saved here and put
    // back at the end. The font and the text colour are not restored; each drawer sets its own.
    const uint32_t savedBack = Writer()->GetBgColor();
    Writer()->SetBgColor(0);
    Writer()->SetFont(g_hFontNormal);
    Writer()->SetTextColorRGBA(255, 255, 255, 255);
    RenderWindowFrame(static_cast<float>(x), static_cast<float>(y), TEX_TOP);
    Writer()->SetFont(g_hFontBold);
    Write(x + 60, y + 13, Text(1217), 70);
    Writer()->SetFont(g_hFontNormal);
    m_Tabs.Render();
    const int nameText = m_iCurrentTab == 0 ? 1187 : 1214;
    const PetInfoRecord* info = HeroRecord(m_iCurrentTab);
    // A pet can be missing in two ways, with no record at all or with a record of type -1. Both
    // must be caught here, before a page dereferences the pointer.
    if (!info || info->type == -1) {
        Writer()->SetFont(g_hFontBold);
        Writer()->SetTextColorRGBA(255, 0, 0, 255);
        const std::string none = FormatTextName(Text(m_iCurrentTab == 0 ? 1233 : 1169), Text(nameText));
        Writer()->RenderText(x + 15, y + 100, none.c_str(), 160, 30, 3);
    } else {
        Writer()->SetTextColorRGBA(255, 255, 255, 255);
        Write(x + 60, y + 25, Text(nameText), 70);
        if (m_iCurrentTab == 0)
            RenderHorsePage(*info);
        else
            RenderSpiritPage(*info);
    }
    m_ExitButton.Render();
    Writer()->SetBgColor(savedBack);
    DisableAlphaBlend();
    return true;
}

void CNewUIPetInfoWindow::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImagesWithTableFrame(visitor, kImages);
}
