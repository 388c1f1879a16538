// The party list HUD: member rows, life bars, buff icons, leave buttons and the leader's flags.
#include "ui/windows/social/party_list_window.h"

#include <cstdio>
#include <cstring>

#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/party_info_window.h"
#include "ui/windows/upcalls.h"
#include "ui/windows/window_images.h"

namespace {

constexpr int TEX_FLAG = 31564, TEX_LEAVE = 31565, TEX_ROW_BACK = 31570, TEX_HP_BAR = 31571, TEX_FLAG_GREEN = 31572,
              TEX_TITLE = 31573;
// First of a run of consecutive icon sheets, 80 icons to a sheet. They are not in kImages, so this
// window neither loads nor unloads them.
constexpr int TEX_STATUS_ICONS = 31751;
// Create loads this table and VisitPictures announces it, so a picture added here reaches both.
const WindowImage kImages[] = {
    {TEX_FLAG, "Interface\\newui_party_flag.tga"},
    {TEX_LEAVE, "Interface\\newui_party_x.tga"},
    {TEX_ROW_BACK, "Interface\\newui_party_back.tga"},
    {TEX_HP_BAR, "Interface\\newui_party_hpbar.jpg"},
    {TEX_FLAG_GREEN, "Interface\\newui_party_flag_Green.tga"},
    {TEX_TITLE, "Interface\\newui_party_hide.tga"},
};
// Rows are 23 high but laid out m_iRowHeight (24) apart, so a one-pixel gap keeps two rows from
// being hovered at once.
constexpr int kRowWidth = 77, kRowHeight = 23, kWidth = 79;
// The hero's skills that may aim at a party member picked on this list.
constexpr int kMemberSkills[] = {15, 16, 26, 27, 28, 217, 234, 403, 404, 406, 413, 417, 420, 422, 423};

// Compares at most 10 characters and is false while there is no hero.
bool SameAsHero(const char* name) { return g_pHero && std::strncmp(name, g_pHero->Name, 10) == 0; }

// A member's characterIndex also carries negative marks (-1, -2, -3), so it must pass this check
// before it indexes g_Characters.
bool InWorldTable(int32_t index) { return index >= 0 && index < MAX_CHARACTERS; }

void Fill(float r, float g, float b, float a, float x, float y, float w, float h) {
    gl.Color4f(r, g, b, a);
    RenderColorRect(x, y, w, h);
}

}  // namespace

// The count is tested first because slot 0 may hold a stale name when there is no party.
bool IsHeroPartyLeader() { return PartyMemberCount() > 0 && SameAsHero(g_PartyList[0].name); }

bool IsHeroPartyMember(int member) {
    return member >= 0 && member < PartyMemberCount() && SameAsHero(g_PartyList[member].name);
}

CNewUIPartyListWindow* GetNewUIPartyListWindow() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? dynamic_cast<CNewUIPartyListWindow*>(ui->GetNewUIWindow(43)) : nullptr;
}

// The base window comes first, so a failure returns before any picture is loaded. SetPos then
// places the leave buttons, which have no rectangle until it runs.
bool CNewUIPartyListWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages);
    for (VORN3B::CNewUIButton& button : m_MemberButtons) button.SetImageStates(true, TEX_LEAVE, false, false, false);
    SetPos(x, y);
    Show(true);
    return true;
}

void CNewUIPartyListWindow::UnloadImages() {
    m_Images.Unload();
}

void CNewUIPartyListWindow::Release() {
    UnloadImages();
    CNewUIEmptyWindow::Release();
}

// The buttons keep absolute positions, so each move has to come through here. With a row step of
// 24, the button of member 2 lies at y + 51.
void CNewUIPartyListWindow::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    for (int i = 0; i < MAX_PARTY_MEMBERS; ++i)
        m_MemberButtons[i].SetButtonRect(x + 63, y + m_iRowHeight * i + 3, 11, 11, 11, 11, 0);
}

// Hides the list when there is no party or while window 80 is visible. Otherwise it resets the
// index of each slot to -2, meaning neither found nor out of view, so indices have to be filled in
// again after this call before the mouse and drawing code can use them.
bool CNewUIPartyListWindow::Update() {
    const CNewUISystem* ui = CNewUISystem::GetInstance();
    if (PartyMemberCount() < 1 || (ui && ui->IsVisible(80))) {
        m_bActive = false;
        return true;
    }
    m_bActive = true;
    if (m_bExpanded) m_bHeroIsLeader = IsHeroPartyLeader();
    for (PARTY_MEMBER& m : g_PartyList) m.characterIndex = -2;
    return true;
}

// Returns true only when a leave button took the mouse, which ends the caller's handling.
// Otherwise it records the hovered row and lets that row become the skill target.
bool CNewUIPartyListWindow::UpdateMemberRows() {
    m_iHoveredRow = -1;
    const bool leads = IsHeroPartyLeader();
    for (int i = 0; i < PartyMemberCount(); ++i) {
        // The button is tested before the row under it, so a click on it does not also pick the
        // member as target. Render draws the buttons under the same condition: all of them for the
        // leader, only the own one for others.
        if ((leads || IsHeroPartyMember(i)) && m_MemberButtons[i].UpdateMouseEvent()) {
            if (CNewUIPartyInfoWindow* info = CNewUISystem::GetInstance()->GetNewUIPartyInfoWindow())
                info->RequestLeaveParty(i);
            return true;
        }
        if (!IsMouseInRect(GetX(), GetY() + m_iRowHeight * i, kRowWidth, kRowHeight)) continue;
        m_iHoveredRow = i;
        const int32_t index = g_PartyList[i].characterIndex;
        // The name balloon appears only while no character is selected, and is decided before
        // SelectSkillTarget may change the selection.
        if (GetSelectedCharacter() == -1 && InWorldTable(index) && &g_Characters[index] != g_pHero)
            SetSpeechBalloon(g_Characters[index].Name, "", &g_Characters[index], 0, 0);
        SelectSkillTarget(i);
    }
    return false;
}

// Returns false when the list takes the mouse and true when it lets it through. The title strip
// lies above y, from y - 14, and works even when the rows are collapsed.
bool CNewUIPartyListWindow::UpdateMouseEvent() {
    if (!m_bActive) return true;
    const int x = GetX(), y = GetY();
    if (IsMouseInRect(x, y - 14, kWidth, 14)) {
        if (g_bMouseLeftPressed && IsMouseInRect(x + 65, y - 14, 14, 13)) m_bExpanded = !m_bExpanded;
        return false;
    }
    if (!m_bExpanded) {
        m_iHoveredRow = -1;
        return true;
    }
    if (UpdateMemberRows()) return false;
    if (!IsMouseInRect(x, y, kWidth, 27 * PartyMemberCount() - 4)) return true;
    if (!IsHeroPartyLeader()) return false;
    // Starts at 1 because member 0 already leads. The rectangle must match the flag that Render
    // draws at x + 53, 3 below the row's top.
    for (int i = 1; i < PartyMemberCount(); ++i) {
        if (!IsMouseInRect(x + 53, y + m_iRowHeight * i + 3, 9, 10)) continue;
        // Lasts for one drawing only: Render highlights this flag and then sets the value back to
        // -1.
        m_iHoveredLeaderFlag = i;
        if (g_bMouseLeftPressed) {
            CStreamPacketEngine spe;
            spe.Init(0xC1, 0xF3);
            // Sends the member's own number from the party list, not the row. Nothing changes
            // locally; leadership is read from whoever stands in slot 0.
            spe.AddByte(0x78).AddByte(g_PartyList[i].number);
            spe.Send(false, false);
            return false;
        }
    }
    return false;
}

int CNewUIPartyListWindow::GetHoveredMemberCharacter() const {
    // The stored row is checked against the current count, as the party may have shrunk since the
    // mouse was last handled.
    if (m_iHoveredRow < 0 || m_iHoveredRow >= PartyMemberCount()) return -1;
    return g_PartyList[m_iHoveredRow].characterIndex;
}

void CNewUIPartyListWindow::UpdateMemberViewStates() {
    for (int i = 0; i < MAX_PARTY_MEMBERS; ++i) {
        const int32_t index = g_PartyList[i].characterIndex;
        m_ViewState[i] = index == -1 ? 1 : index >= 0 ? 2 : 0;
    }
}

// A null name is looked up as the empty string. The result points into the map, so a later
// SetMemberBuffs for the same name changes what it shows.
const PartyMemberBuffs* CNewUIPartyListWindow::FindMemberBuffs(const char* name) const {
    auto it = m_MemberBuffs.find(name ? name : "");
    return it == m_MemberBuffs.end() ? nullptr : &it->second;
}

// Works only for base classes 0, 2 and 5 with a skill from kMemberSkills in the current slot;
// otherwise the selection stays as it was.
bool CNewUIPartyListWindow::SelectSkillTarget(int member) {
    if (!g_pHero || !g_HeroAttributes || member < 0 || member >= PartyMemberCount()) return false;
    const int baseClass = CCharacterManager::GetBaseClass(g_pHero->Class);
    if (baseClass != 0 && baseClass != 2 && baseClass != 5) return false;
    const int slot = g_pHero->SkillSlot;
    if (slot >= MAX_HERO_SKILLS) return false;
    const int skill = g_HeroAttributes->skills[slot];
    const int32_t index = g_PartyList[member].characterIndex;
    // Index -3 stands for the hero. Other negative marks give no target, which only skips the self
    // test below.
    const CHARACTER* target = InWorldTable(index) ? &g_Characters[index] : index == -3 ? g_pHero : nullptr;
    // Base class 0 cannot aim skill 15 at itself; the Key comparison catches the hero under either
    // form of index.
    if (baseClass == 0 && skill == 15 && target && target->Key == g_pHero->Key) return false;
    for (int s : kMemberSkills) {
        if (s != skill) continue;
        SetSelectedCharacter(index);
        return true;
    }
    return false;
}

void CNewUIPartyListWindow::RenderMemberBuffs() {
    for (int i = 0; i < PartyMemberCount(); ++i) {
        const PartyMemberBuffs* buffs = FindMemberBuffs(g_PartyList[i].name);
        if (!buffs) continue;
        // The count comes from the stored message, so it is capped at the array's size.
        const int count = buffs->count > PARTY_MEMBER_BUFFS ? PARTY_MEMBER_BUFFS : buffs->count;
        for (int j = 0; j < count; ++j) {
            // Ids start at 1, so id 0 is skipped but still leaves its place empty. Id 93 gives
            // icon 92: second sheet, cell 12, thus column 2 of row 1.
            const int icon = buffs->entries[j].buff - 1;
            if (icon < 0) continue;
            const int cell = icon % 80;
            // Icons fill columns of two from the top, growing leftwards from the window: entries 0
            // and 1 share x - 8, entries 2 and 3 sit 6.5 further left.
            const float x = static_cast<float>(GetX() - 8) - 6.5f * static_cast<float>(j / 2);
            const float y = static_cast<float>(GetY() + m_iRowHeight * i) + (j % 2 ? 11.5f : 0.0f);
            RenderBitmap(TEX_STATUS_ICONS + icon / 80, x, y, 7.5f, 10.5f, static_cast<float>(cell % 10) * 7.5f / 96.0f,
                         static_cast<float>(cell / 10) * 10.5f / 96.0f, 7.5f / 96.0f, 10.5f / 96.0f);
        }
    }
}

bool CNewUIPartyListWindow::Render() {
    if (!m_bActive) return true;
    const int x = GetX(), y = GetY();
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    if (!m_bExpanded) {
        RenderImageAt(TEX_TITLE, static_cast<float>(x), static_cast<float>(y - 14), 77, 13, 0, 0);
        m_iHoveredLeaderFlag = -1;
        DisableAlphaBlend();
        return true;
    }
    RenderMemberBuffs();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    text->SetTextColor(MakeColorRGBA(255, 255, 255, 255));
    text->SetBgColor(0);
    RenderImageAt(TEX_TITLE, static_cast<float>(x), static_cast<float>(y - 14), 77, 13, 0, 13);
    const bool leads = IsHeroPartyLeader();
    for (int i = 0; i < PartyMemberCount(); ++i) {
        const PARTY_MEMBER& m = g_PartyList[i];
        const float fx = static_cast<float>(x);
        const float r = static_cast<float>(y + m_iRowHeight * i);
        RenderColorRect(fx + 2, r + 2, 74, 17, 0.9f, 1);
        // Out-of-view members get a dark red row, which rules out the buff and hover tints.
        if (m.characterIndex == -1) {
            Fill(0.3f, 0.0f, 0.0f, 0.5f, fx + 2, r + 2, 74, 17);
        } else {
            if (InWorldTable(m.characterIndex) && g_Characters[m.characterIndex].Object.Buffs.IsBuffed(2))
                Fill(0.2f, 1.0f, 0.2f, 0.2f, fx + 2, r + 2, 74, 17);
            if (i == m_iHoveredRow) Fill(0.4f, 0.4f, 0.4f, 0.7f, fx + 2, r + 2, 74, 17);
        }
        EndRenderColor();
        RenderImage(TEX_ROW_BACK, fx, r, 77, 23);
        int nameWidth = m_iMemberNameWidth;
        if (i == 0) {
            text->SetTextColor(m.characterIndex == -1 ? MakeColorRGBA(128, 75, 11, 255)
                                                      : MakeColorRGBA(255, 148, 22, 255));
            RenderImage(TEX_FLAG, fx + 53, static_cast<float>(y + 3), 9, 10);
            // The name starts at x + 4, so a width of 48 ends it at x + 52, just before the flag
            // at x + 53.
            nameWidth = m_iLeaderNameWidth;
        } else {
            if (m_bHeroIsLeader) {
                if (i == m_iHoveredLeaderFlag) {
                    RenderImage(TEX_FLAG, fx + 53, r + 3, 9, 10);
                    char line[64];
                    std::snprintf(line, sizeof line, "Set new leader: %.*s", static_cast<int>(sizeof m.name - 1), m.name);
                    text->SetTextColor(MakeColorRGBA(150, 255, 255, 255));
                    text->SetBgColor(MakeColorRGBA(0, 0, 0, 200));
                    text->RenderText(x - 25, y + m_iRowHeight * i - 8, line, 102, 0, 1);
                    text->SetBgColor(0);
                } else {
                    RenderImage(TEX_FLAG_GREEN, fx + 53, r + 3, 9, 10);
                }
            }
            // Set after the flag's tooltip, which leaves its own text colour behind.
            text->SetTextColor(m.characterIndex == -1 ? MakeColorRGBA(128, 128, 128, 255)
                                                      : MakeColorRGBA(255, 255, 255, 255));
        }
        text->RenderText(x + 4, y + m_iRowHeight * i + 4, m.name, nameWidth, 0, 1);
        // Life comes in tenths and is capped at 10 to keep the bar within 69 pixels; a level of 7
        // draws 48.3.
        const int tenths = m.hpLevel > 10 ? 10 : m.hpLevel;
        RenderImage(TEX_HP_BAR, fx + 4, r + 16, static_cast<float>(tenths) / 10.0f * 69.0f, 3);
        if (leads || IsHeroPartyMember(i)) m_MemberButtons[i].Render();
    }
    m_iHoveredLeaderFlag = -1;
    DisableAlphaBlend();
    return true;
}

void CNewUIPartyListWindow::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
