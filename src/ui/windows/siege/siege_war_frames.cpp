// The observer, soldier and commander layers of the siege battle frame, and the commander's orders.
#include "ui/windows/siege/siege_war_frames.h"

#include <algorithm>
#include <cstdio>

#include "assets/monster_models.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/window_image_set.h"

namespace VORN3B {

namespace {

constexpr int TEXTURE_GROUP_BUTTON = 31635, TEXTURE_COMMAND_BUTTON = 31636;
constexpr int kMonsterKind = 2, kNpcKind = 4;
const WindowImage kCommanderImages[] = {{TEXTURE_GROUP_BUTTON, "Interface\\newui_SW_Minimap_Bt_group.tga"},
                                        {TEXTURE_COMMAND_BUTTON, "Interface\\newui_SW_Minimap_Bt_Command.tga"}};
// The command icons in their own size, and where each sits in its column row.
const struct {
    // dx counts from the group buttons' left edge: 34 is 8 pixels into a command button, which
    // starts at 26. dy counts from the column's top: 25 is 3 pixels into the second row of 22.
    int dx, dy, width, height;
} kColumnIcons[] = {{34, 5, 13, 13}, {34, 25, 18, 15}, {36, 49, 11, 12}};

bool IsMagentaDot(const CHARACTER& c) {
    return c.Object.Kind == kNpcKind || (c.Object.Kind == kMonsterKind && c.Object.Type == MODEL_SIEGE_OBJECT);
}

// Sets font and colour on the shared text object, so they stay in force for whatever is drawn
// next.
CUIRenderText* BoldWhiteText() {
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(255, 255, 255, 255);
    return text;
}

}  // namespace

// An observer sees every character in the same grey, without sides, and no command markers.
bool CNewUISiegeWarObserver::OnRender() {
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    text->SetTextColorRGBA(255, 255, 255, 255);
    SetColor(0.8f, 0.8f, 0.8f);
    for (int i = 0; i < MAX_CHARACTERS; ++i)
        if (IsMapCharacter(i)) RenderCharacterDot(i);
    return true;
}

bool CNewUISiegeWarSoldier::OnRender() {
    BoldWhiteText();
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        if (!IsMapCharacter(i)) continue;
        const CHARACTER& c = g_Characters[i];
        // Tested before the side buff, so NPCs and siege objects stay magenta whatever buffs they
        // carry.
        if (IsMagentaDot(c)) SetColor(1.0f, 0.0f, 1.0f);
        else if (c.Object.Buffs.IsBuffed(m_iSideBuff)) SetColor(0.0f, 1.0f, 0.0f);
        else SetColor(0.8f, 0.0f, 0.0f);
        RenderCharacterDot(i);
    }
    DisableAlphaBlend();
    EnableAlphaBlend(true);
    // Drawn after the dots, so that orders lie on top of them.
    RenderMarkers();
    return true;
}

// Keeps the list at MEMBERS_RESERVED entries. When it is full, the first entry whose kind is not 0
// makes room; entries of kind 0 are never pushed out here, and if they fill the list the new one
// is dropped.
void CNewUISiegeWarCommander::AddMember(uint8_t kind, uint8_t x, uint8_t y) {
    if (m_Members.size() >= MEMBERS_RESERVED) {
        const auto isMember = [](const SiegeMember& m) { return m.kind != 0; };
        const auto oldest = std::find_if(m_Members.begin(), m_Members.end(), isMember);
        if (oldest == m_Members.end()) return;
        m_Members.erase(oldest);
    }
    m_Members.push_back(SiegeMember{kind, x, y});
}

void CNewUISiegeWarCommander::OnLoadImages() { LoadWindowImages(kCommanderImages); }

void CNewUISiegeWarCommander::OnUnloadImages() { UnloadWindowImages(kCommanderImages); }

// Runs inside the base's SetPos, which Create calls before OnCreate; the button rectangles set up
// there depend on these two values.
void CNewUISiegeWarCommander::OnSetPos(int x, int y) {
    m_iGroupX = x;
    m_iGroupY = y + 5;
}

bool CNewUISiegeWarCommander::OnCreate(int, int) {
    InitGroupButtons();
    InitCommandButtons();
    return true;
}

void CNewUISiegeWarCommander::InitGroupButtons() {
    for (int g = 0; g < SIEGE_GROUPS; ++g) {
        CNewUIButton& b = m_GroupButtons[g];
        char caption[8];
        std::snprintf(caption, sizeof caption, "%d", g + 1);
        b.ChangeText(caption);
        b.SetCaptionFont(g_hFontBold);
        b.SetImageStates(true, TEXTURE_GROUP_BUTTON, true, false, false);
        // Rows are 22 apart, so the seventh group's button starts 132 below the first.
        b.SetButtonRect(m_iGroupX, m_iGroupY + g * 22, 26, 22, 26, 22, 0);
    }
}

void CNewUISiegeWarCommander::InitCommandButtons() {
    for (CNewUIButton& b : m_CommandButtons) b.SetImageStates(true, TEXTURE_COMMAND_BUTTON, true, false, false);
    PlaceCommandButtons();
}

// The three commands open beside the chosen group, but no lower than row 4. For the seventh group
// (index 6) the top is 4 * 22 = 88 and the column ends at 154, level with the last group button.
// With no group chosen it starts at the first row.
int CNewUISiegeWarCommander::CommandColumnTop() const {
    const int g = m_iSelectedGroup < 0 ? 0 : m_iSelectedGroup;
    return m_iGroupY + (g > 4 ? 4 : g) * 22;
}

void CNewUISiegeWarCommander::PlaceCommandButtons() {
    const int top = CommandColumnTop();
    // Has to be repeated whenever the chosen group changes, since the rectangles, unlike the drawn
    // icons, do not follow CommandColumnTop by themselves.
    for (int i = 0; i < COMMANDS; ++i) m_CommandButtons[i].SetButtonRect(m_iGroupX + 26, top + i * 22, 30, 22, 30, 22, 0);
}

void CNewUISiegeWarCommander::SetGroupButtonLook(int group, bool selected) {
    // Lets OnBtnProcess pass the previous selection without a check, even when it is -1.
    if (group < 0 || group >= SIEGE_GROUPS) return;
    CNewUIButton& b = m_GroupButtons[group];
    // A chosen group shows picture 2 in all three states, so it looks the same whatever the mouse
    // does; otherwise the states have pictures 0, 1 and 2.
    b.RegisterImageState(0, TEXTURE_GROUP_BUTTON, selected ? 2 : 0);
    b.RegisterImageState(2, TEXTURE_GROUP_BUTTON, selected ? 2 : 1);
    b.RegisterImageState(1, TEXTURE_GROUP_BUTTON, 2);
    b.SetImage(TEXTURE_GROUP_BUTTON, selected ? 2 : 0);
}

bool CNewUISiegeWarCommander::OnRender() {
    CUIRenderText* text = BoldWhiteText();
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        if (!IsMapCharacter(i)) continue;
        const CHARACTER& c = g_Characters[i];
        // Characters with the hero's side buff get no dot in this loop; the member list below
        // supplies the dots for the commander's own people.
        if (c.Object.Buffs.IsBuffed(m_iSideBuff)) continue;
        if (IsMagentaDot(c)) SetColor(1.0f, 0.0f, 1.0f);
        else SetColor(0.8f, 0.0f, 0.0f);
        RenderCharacterDot(i);
    }
    for (const SiegeMember& m : m_Members) {
        if (m.kind == 0) SetColor(0.0f, 1.0f, 0.0f);
        else if (m.kind == 1) SetColor(0.0f, 1.0f, 1.0f);
        else if (m.kind == 2) SetColor(1.0f, 1.0f, 0.0f);
        int px = 0, py = 0;
        TileToMap(m.x, m.y, &px, &py);
        if (IsInMap(px, py)) RenderDot(px, py);
    }
    DisableAlphaBlend();
    EnableAlphaBlend(true);
    SetColor(1.0f, 1.0f, 1.0f);
    // The order being placed follows the pointer over the map. The test for a command also guards
    // the lookup in kColumnIcons, where -1 would fall outside.
    if (m_iSelectedGroup >= 0 && m_iSelectedCommand >= 0 && m_bMouseInMap) {
        char number[12];
        std::snprintf(number, sizeof number, "%d", m_iSelectedGroup + 1);
        text->SetTextColorRGBA(255, 255, 255, static_cast<uint8_t>(m_fOpacity * 255.0f));
        text->RenderText(g_iMouseX - 13, g_iMouseY - 6, number, 0, 0, 1);
        const auto& icon = kColumnIcons[m_iSelectedCommand];
        RenderImage(TEXTURE_SIEGE_ATTACK + m_iSelectedCommand, static_cast<float>(g_iMouseX - 8),
                    static_cast<float>(g_iMouseY - 8), static_cast<float>(icon.width), static_cast<float>(icon.height));
    }
    RenderMarkers();
    for (CNewUIButton& b : m_GroupButtons) {
        b.SetAlphaF(m_fOpacity, true);
        b.Render();
    }
    // The column is shown only between choosing a group and choosing its command; OnBtnProcess
    // takes clicks on it under the same condition.
    if (m_iSelectedGroup >= 0 && m_iSelectedCommand < 0) {
        for (CNewUIButton& b : m_CommandButtons) {
            b.SetAlphaF(m_fOpacity, true);
            b.Render();
        }
        SetColor(1.0f, 1.0f, 1.0f);
        const int top = CommandColumnTop();
        for (int i = 0; i < COMMANDS; ++i) {
            const auto& icon = kColumnIcons[i];
            RenderImage(TEXTURE_SIEGE_ATTACK + i, static_cast<float>(m_iGroupX + icon.dx),
                        static_cast<float>(top + icon.dy), static_cast<float>(icon.width),
                        static_cast<float>(icon.height));
        }
    }
    return true;
}

// Runs an order's first two steps, group and then command; the click on the map that sends it is
// handled in OnUpdateMouseEvent.
bool CNewUISiegeWarCommander::OnBtnProcess() {
    for (int g = 0; g < SIEGE_GROUPS; ++g) {
        if (!m_GroupButtons[g].UpdateMouseEvent()) continue;
        // The old button is reset before the selection changes, while its index is still known.
        SetGroupButtonLook(m_iSelectedGroup, false);
        if (g == m_iSelectedGroup) {
            // A second click on the chosen group drops the selection and with it the command
            // column.
            m_iSelectedGroup = -1;
        } else {
            m_iSelectedGroup = g;
            SetGroupButtonLook(g, true);
            PlaceCommandButtons();
        }
        // A command picked for one group is not carried over to another.
        m_iSelectedCommand = -1;
        return true;
    }
    if (m_iSelectedGroup < 0 || m_iSelectedCommand >= 0) return false;
    for (int i = 0; i < COMMANDS; ++i)
        if (m_CommandButtons[i].UpdateMouseEvent()) {
            m_iSelectedCommand = i;
            return true;
        }
    return false;
}

void CNewUISiegeWarCommander::SendOrder() {
    // The clicked pixel's tile; the top row and the view past the right edge reach 256 and beyond,
    // which a byte cannot carry: they are the map's last tile.
    int x = (g_iMouseX + m_iViewX - m_iMapX) * m_iScale;
    // Undoes TileToMap, the flip of y included. At scale 2 with the view at 0, a click 50 right
    // and 30 down from the map's corner is tile (100, 196), and TileToMap puts that tile back at
    // (50, 30).
    int y = 256 - (g_iMouseY + m_iViewY - m_iMapY) * m_iScale;
    x = x < 0 ? 0 : x > 255 ? 255 : x;
    y = y < 0 ? 0 : y > 255 ? 255 : y;
    CStreamPacketEngine order;
    order.Init(0xC1, 0xB2);
    // After 0x1D come group, tile x, tile y and command, the same order in which SetMarker reads
    // its record. The clamps above keep the casts of x and y from wrapping.
    order.AddByte(0x1D).AddByte(static_cast<uint8_t>(m_iSelectedGroup)).AddByte(static_cast<uint8_t>(x));
    order.AddByte(static_cast<uint8_t>(y)).AddByte(static_cast<uint8_t>(m_iSelectedCommand));
    order.Send(false, false);
}

bool CNewUISiegeWarCommander::OnUpdateMouseEvent() {
    // The buttons go first, so a click that picks a command cannot also count as a click on the
    // map.
    if (OnBtnProcess()) return false;
    if (!IsMouseInRect(m_iMapX, m_iMapY, SIEGE_MAP_SIZE, SIEGE_MAP_SIZE)) {
        m_bMouseInMap = 0;
        // Passes the mouse on, so the base can still serve its own buttons and the frame's area.
        return true;
    }
    if (g_bMouseLeftPressed && m_iSelectedCommand >= 0) {
        SendOrder();
        m_iSelectedCommand = -1;  // the group stays chosen for the next order
        return false;
    }
    m_bMouseInMap = 1;
    return true;
}

}  // namespace VORN3B
