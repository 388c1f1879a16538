// The pet information window: the damage of each pet and the page of the current tab.
#include "ui/windows/pet_info_window.h"
#include "ui/windows/window_frame.h"

#include <string>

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
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"

namespace {
// Shows one of two pets by tab: tab 0 reads record 1 and tab 1 reads record 0. SelectTab works out
// the damage for the new tab before making it current, and Render prints those stored numbers
// beside the level, life and success rate it reads from the record on each draw. The mouse handler
// closes the window from its upper right corner and otherwise takes the mouse inside the frame.
constexpr int kWindowId = 11;
constexpr int kWidth = 190, kHeight = 429;
constexpr int kHorseRecord = 1, kSpiritRecord = 0;
constexpr int kHorseSkill = 62;
// STAND-IN (pet information window): the frame pictures the item windows load; the tabs, tables, life
// bar and command boxes are drawn with the window's own pictures when it gets them.
constexpr int TEX_TOP = 31351;
}  // namespace

void CNewUIPetInfoWindow::SelectTab(int tab) {
    // Choosing the open tab again does not refresh its damage; that takes a call of UpdateDamage.
    if (tab == m_iCurrentTab || tab < 0 || tab > 1) return;
    UpdateDamage(tab);
    m_iCurrentTab = tab;
}

void CNewUIPetInfoWindow::UpdateDamage(int tab) {
    const PetInfoRecord* info = g_pHero ? g_pHero->GetPetInfo(tab == 0 ? kHorseRecord : kSpiritRecord) : nullptr;
    // Without a record the old numbers stay, but Render then prints the text for a missing pet
    // instead of them.
    if (!info) return;
    if (tab == 0) {
        int low = 0, high = 0;
        CCharacterManager::GetSkillBaseDamageRange(kHorseSkill, &low, &high);
        m_iDamageMin = info->damageMin + low;
        m_iDamageMax = info->damageMax + high;
        return;
    }
    // This pet's damage grows with the magic power of the item in equipment slot 0; an empty slot,
    // with a negative type, gives no bonus.
    const ITEM* weapon = g_HeroAttributes ? &g_HeroAttributes->equipment[0] : nullptr;
    m_fDamageBonus = weapon && weapon->type >= 0 ? static_cast<float>(weapon->magicPower) / 100.0f : 0.0f;
    // The bonus part is cut to a whole number before it is added: a magic power of 50 gives 0.5,
    // and a minimum of 101 becomes 101 + 50 = 151.
    m_iDamageMin = info->damageMin + static_cast<int>(static_cast<float>(info->damageMin) * m_fDamageBonus);
    m_iDamageMax = info->damageMax + static_cast<int>(static_cast<float>(info->damageMax) * m_fDamageBonus);
}

bool CNewUIPetInfoWindow::UpdateMouseEvent() {
    const int x = GetX(), y = GetY();
    // Tested before the frame, because this corner lies inside it and the test below would take
    // the click without closing the window.
    if (IsKeyPressed(platform::VK_LBUTTON) && IsMouseInRect(x + 169, y + 7, 13, 12)) {
        CNewUISystem::GetInstance()->Hide(kWindowId);
        return false;
    }
    return !IsMouseInRect(x, y, kWidth, kHeight);
}

bool CNewUIPetInfoWindow::Render() {
    const int x = GetX(), y = GetY();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderWindowFrame(fx, fy, TEX_TOP);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetBgColor(0);
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->RenderText(x + 60, y + 13, g_TextTable.GetText(1217), 70, 0, 3);
    const int nameText = m_iCurrentTab == 0 ? 1187 : 1214;
    const PetInfoRecord* info = g_pHero ? g_pHero->GetPetInfo(m_iCurrentTab == 0 ? kHorseRecord : kSpiritRecord) : nullptr;
    // A record of type -1 counts as no pet, just like a missing record.
    if (!info || info->type == -1) {
        const std::string none =
            FormatTextName(g_TextTable.GetText(m_iCurrentTab == 0 ? 1233 : 1169), g_TextTable.GetText(nameText));
        text->SetTextColorRGBA(255, 0, 0, 255);
        text->RenderText(x + 15, y + 100, none.c_str(), 160, 30, 3);
    } else {
        const int tx = x + 12, ty = y + 75;
        text->SetFont(g_hFontNormal);
        text->RenderText(x + 60, y + 25, g_TextTable.GetText(nameText), 70, 0, 3);
        text->SetFont(g_hFontBold);
        text->SetTextColorRGBA(255, 255, 0, 255);
        text->RenderText(tx + 2, ty + 8, FormatTextNumber(g_TextTable.GetText(200), info->level).c_str(), 56, 0, 3);
        text->SetFont(g_hFontNormal);
        text->SetTextColorRGBA(255, 255, 255, 255);
        const int64_t life[] = {info->life, 255};
        text->RenderText(tx + 10, ty + 28, FormatTextNumbers(g_TextTable.GetText(358), life, 2).c_str(), 0, 0, 1);
        const int64_t damage[] = {m_iDamageMin, m_iDamageMax, info->successRate};
        text->RenderText(tx + 10, ty + 72, FormatTextNumbers(g_TextTable.GetText(203), damage, 3).c_str(), 0, 0, 1);
    }
    // Both branches above end here, so blending is switched off again whether or not there is a
    // pet.
    DisableAlphaBlend();
    return true;
}
