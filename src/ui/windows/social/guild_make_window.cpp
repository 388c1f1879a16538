// The guild-creation window: its three steps, the name checks, the mark editor and its requests.
#include "ui/windows/social/guild_make_window.h"

#include <cstring>
#include <string>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "items/guild_mark.h"
#include "net/packet_builder.h"
#include "platform/edit_field.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/window_escape.h"
#include "ui/windows/window_images.h"
#include "ui/windows/upcalls.h"
#include "ui/windows/window_frame.h"

// Runs guild creation as a three-step dialog driven by m_iStep: 0 is the introduction, 1 the name
// and mark editor, 2 the confirmation. UpdateMouseEvent hands input to the handler of the current
// step, and Render draws the matching page. The editor paints palette indices into m_Mark using
// the colour held in g_GuildMarkColor, and an accepted name is copied to m_szName. Confirming
// packs the mark, sends it with the name and hides the window, while ClosingProcess puts the
// dialog back to step 0.
int g_GuildMarkColor = 0;

namespace {

constexpr int kWindowId = 21;
constexpr int SOUND_CLICK = 25;
constexpr int TEX_BACK = 31322, TEX_WIDE_BUTTON = 31326, TEX_BUTTON = 31327, TEX_TOP = 31350, TEX_LEFT = 31352,
              TEX_RIGHT = 31353, TEX_BOTTOM = 31354, TEX_EXIT = 31367, TEX_NAME_BACK = 31435;
const WindowImage kImages[] = {
    {TEX_BACK, "Interface\\newui_msgbox_back.jpg"},
    {TEX_WIDE_BUTTON, "Interface\\newui_btn_empty.tga"},
    {TEX_BUTTON, "Interface\\newui_btn_empty_small.tga"},
    {TEX_TOP, "Interface\\newui_item_back01.tga"},
    {TEX_LEFT, "Interface\\newui_item_back02-L.tga"},
    {TEX_RIGHT, "Interface\\newui_item_back02-R.tga"},
    {TEX_BOTTOM, "Interface\\newui_item_back03.tga"},
    {TEX_EXIT, "Interface\\newui_exit_00.tga"},
    {TEX_NAME_BACK, "Interface\\newui_guildmakeeditbox.tga"},
};

// The far edges are excluded, so adjoining cells never both match: with x 100 and width 15,
// columns 100 to 114 hit and 115 belongs to the next cell.
bool Inside(int x, int y, int width, int height) {
    return g_iMouseX >= x && g_iMouseX < x + width && g_iMouseY >= y && g_iMouseY < y + height;
}

}  // namespace

// Four characters is the minimum: "abc" is refused and "abcd" passes.
bool IsGuildNameLongEnough(const char* name) { return std::strlen(name) > 3; }

// Two cells share a byte, the even cell in the high half: cells 3 and 10 give 0x3A. Each cell is
// cut to its low four bits, so only colours 0 to 15 survive, and a row of eight cells takes four
// bytes.
void PackGuildMark(const uint8_t cells[64], uint8_t packed[32]) {
    for (int k = 0; k < 32; ++k) packed[k] = static_cast<uint8_t>((cells[2 * k] & 15) << 4 | (cells[2 * k + 1] & 15));
}

CNewUIGuildMakeWindow::CNewUIGuildMakeWindow() = default;

bool CNewUIGuildMakeWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages);
    // PlaceButton works from GetX and GetY, so the position has to be set before PlaceButtons runs
    // below.
    SetPos(x, y);
    // A child of the client's window, as every text field is.
    m_NameBox.Init(platform::NativeMainWindow(), 200, 14, 8, 0);
    m_NameBox.SetPosition(x + 50, y + 66);
    m_NameBox.SetTextColor(255, 255, 230, 210);
    m_NameBox.SetBackColor(0, 0, 0, 0);
    m_NameBox.SetFont(g_hFontNormal);
    // Set directly on the box, not through SetNameBoxState, which would also give it the keyboard
    // focus while the window is still hidden.
    m_NameBox.SetState(0);
    m_Buttons[0].SetImageStates(true, TEX_WIDE_BUTTON, true, false, false);
    for (int i = 1; i < 5; ++i) m_Buttons[i].SetImageStates(true, TEX_BUTTON, true, false, false);
    m_CloseButton.SetImageStates(true, TEX_EXIT, false, false, false);
    m_CloseButton.SetButtonRect(x + 13, y + 392, 36, 29, 36, 29, 0);
    m_CloseButton.SetToolTipText(Text(1002), true);
    PlaceButtons();
    Show(false);
    return true;
}

void CNewUIGuildMakeWindow::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

void CNewUIGuildMakeWindow::ResizeNameBox() { m_NameBox.SetSize(200, 14); }

// State 0 opens the box for typing and gives it the focus. Every call also empties the text, so a
// caller that needs the typed name must copy it first.
void CNewUIGuildMakeWindow::SetNameBoxState(int state) {
    // A hidden box keeping the keyboard would keep it from the game's hot keys.
    if (state != 0 && m_NameBox.HaveFocus()) platform::SetFocusEditField(nullptr);
    m_NameBox.SetState(state);
    if (state == 0) m_NameBox.GiveFocus();
    m_NameBox.SetText("");
}

// Colour 0 counts as unpainted, so a mark made only of colour 0 is treated as blank.
bool CNewUIGuildMakeWindow::HasGuildMarkColor() const {
    for (uint8_t cell : m_Mark)
        if (cell != 0) return true;
    return false;
}

// Sends 0x54 with 0, the counterpart of the 1 sent when the introduction is accepted. The painted
// cells and the chosen colour are not reset here.
bool CNewUIGuildMakeWindow::ClosingProcess() {
    m_iStep = 0;
    SetNameBoxState(3);
    EndGuildMakeDialog();
    SendByteRequest(0x54, {0});
    return true;
}

// Offsets are relative to the window. The step handlers call this again before testing their
// buttons, so the clickable area follows the window's current position.
void CNewUIGuildMakeWindow::PlaceButton(int i, int dx, int dy, int width, int text) {
    m_Buttons[i].SetButtonRect(GetX() + dx, GetY() + dy, width, 29, width, 29, 0);
    m_Buttons[i].ChangeText(Text(text));
}

// Buttons 1 and 2 occupy the same places as 3 and 4; they don't clash because each pair is updated
// and drawn only in its own step.
void CNewUIGuildMakeWindow::PlaceButtons() {
    PlaceButton(0, 41, 100, 108, 1303);
    PlaceButton(1, 15, 379, 64, 1306);
    PlaceButton(2, 110, 379, 64, 1305);
    PlaceButton(3, 15, 379, 64, 1306);
    PlaceButton(4, 110, 379, 64, 1305);
}

bool CNewUIGuildMakeWindow::UpdateIntroStep() {
    PlaceButton(0, 41, 100, 108, 1303);
    if (m_Buttons[0].UpdateMouseEvent()) {
        SendByteRequest(0x54, {1});
        m_iStep = 1;
        SetNameBoxState(0);
        return true;
    }
    if (m_CloseButton.UpdateMouseEvent()) {
        CNewUISystem::GetInstance()->Hide(kWindowId);
        return true;
    }
    return false;
}

void CNewUIGuildMakeWindow::UpdateGuildMarkEditor() {
    if (g_pHero) g_pHero->Object.Angle[2] = 112.5f;
    const int x = GetX(), y = GetY();
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            // With the window at 0,0, a cursor at 82,117 falls in column 2 (80 to 94) and row 1
            // (115 to 129), which is m_Mark[10].
            if (!Inside(x + 50 + 15 * j, y + 100 + 15 * i, 15, 15)) continue;
            // Testing the held state lets a drag paint several cells. With both buttons down the
            // erase wins, because it is written second.
            if (g_bMouseLeftHeld) m_Mark[8 * i + j] = static_cast<uint8_t>(g_GuildMarkColor);
            if (g_bMouseRightHeld) m_Mark[8 * i + j] = 0;
        }
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 8; ++j)
            if (Inside(x + 15 + 20 * j, y + 260 + 20 * i, 20, 20) && g_bMouseLeftPressed) {
                // The press is consumed so that one click picks one colour. The second row's
                // fourth swatch gives 8 * 1 + 3 = 11.
                g_bMouseLeftPressed = false;
                PlaySoundEffect(SOUND_CLICK);
                g_GuildMarkColor = 8 * i + j;
            }
}

bool CNewUIGuildMakeWindow::UpdateEditStep() {
    m_NameBox.Update();
    UpdateGuildMarkEditor();
    PlaceButton(1, 15, 379, 64, 1306);
    PlaceButton(2, 110, 379, 64, 1305);
    if (m_Buttons[1].UpdateMouseEvent()) {
        m_iStep = 0;
        SetNameBoxState(3);
        return true;
    }
    if (!m_Buttons[2].UpdateMouseEvent()) return false;
    char name[9] = {};
    m_NameBox.GetText(name, sizeof name);
    // The character test comes first: "abc_" is refused for its character, not its length.
    const int refusal = IsInvalidNameText(name) ? 391 : !IsGuildNameLongEnough(name) ? 390 : !HasGuildMarkColor() ? 426 : 0;
    // Zero means accepted; anything else is the index of the message to show. A refusal leaves the
    // step, the typed name and the mark as they are, so the player can correct them.
    if (refusal) {
        VORN3B::CreateOkMessageBox(Text(refusal));
        return true;
    }
    // Must come before SetNameBoxState, which clears the box.
    std::memcpy(m_szName, name, sizeof m_szName);
    m_iStep = 2;
    SetNameBoxState(3);
    return true;
}

bool CNewUIGuildMakeWindow::UpdateConfirmStep() {
    PlaceButton(3, 15, 379, 64, 1306);
    PlaceButton(4, 110, 379, 64, 1305);
    if (m_Buttons[3].UpdateMouseEvent()) {
        // The name box comes back empty, so the name has to be typed again, while the painted mark
        // is kept.
        m_iStep = 1;
        SetNameBoxState(0);
        return true;
    }
    if (!m_Buttons[4].UpdateMouseEvent()) return false;
    uint8_t packed[32];
    PackGuildMark(m_Mark, packed);
    CStreamPacketEngine request;
    request.Init(0xC1, 0x55);
    request.AddByte(0);
    // The name field is always eight bytes, so a full-length name travels without its terminator.
    // With the leading byte and the 32 mark bytes, 41 bytes follow the header.
    request.AddData(m_szName, 8, true);
    request.AddData(packed, sizeof packed, true);
    request.Send(false, false);
    CNewUISystem::GetInstance()->Hide(kWindowId);
    return true;
}

// Returns false once the window has used the input and true when it is hidden or the cursor is
// elsewhere.
bool CNewUIGuildMakeWindow::UpdateMouseEvent() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!ui->IsVisible(kWindowId)) return true;
    if (g_bMouseLeftPressed && Inside(GetX() + 169, GetY() + 7, 13, 12)) {
        ui->Hide(kWindowId);
        return false;
    }
    const bool acted = m_iStep == 0 ? UpdateIntroStep() : m_iStep == 1 ? UpdateEditStep() : UpdateConfirmStep();
    if (acted) return false;
    if (!Inside(GetX(), GetY(), kWidth, kHeight)) return true;
    // This runs after the step handler, so the mark editor has already seen the right button
    // before its flags are cleared.
    if (g_bMouseRightPressed) g_bMouseRightHeld = g_bMouseRightPressed = g_bMouseRightReleased = false;
    return false;
}

bool CNewUIGuildMakeWindow::UpdateKeyEvent() {
    return HideWindowOnEscape(kWindowId, true);
}

// The text colour is put back to white afterwards, so a caller's colour does not carry over to
// later text.
void CNewUIGuildMakeWindow::RenderText(int x, int y, const char* text, uint32_t colour, int width, int align) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetFont(g_hFontNormal);
    r->SetTextColor(colour);
    r->SetBgColor(0);
    r->RenderText(x, y, text, width, 0, align, nullptr);
    r->SetTextColor(0xFFFFFFFFu);
}

// Boxes are drawn one pixel inside the areas UpdateGuildMarkEditor tests: 13 in a 15-pixel cell,
// 18 in a 20-pixel swatch. Changing a spacing or origin here means changing it there too.
void CNewUIGuildMakeWindow::RenderEditor() {
    const int x = GetX(), y = GetY();
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            RenderGuildMarkColorBox(static_cast<float>(x + 51 + 15 * j), static_cast<float>(y + 101 + 15 * i), 13,
                                    13, m_Mark[8 * i + j]);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 8; ++j)
            RenderGuildMarkColorBox(static_cast<float>(x + 16 + 20 * j), static_cast<float>(y + 261 + 20 * i), 18,
                                    18, 8 * i + j);
    RenderGuildMarkColorBox(static_cast<float>(x + 16), static_cast<float>(y + 231), 23, 23, g_GuildMarkColor);
    const uint32_t grey = MakeColorRGBA(230, 230, 230, 255);
    RenderText(x + 50, y + 230, Text(183), grey, 0, 1);
    RenderText(x + 50, y + 245, Text(184), grey, 0, 1);
}

bool CNewUIGuildMakeWindow::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    const int x = GetX(), y = GetY();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    RenderWindowFrame(fx, fy, TEX_TOP);
    const uint32_t title = MakeColorRGBA(255, 176, 73, 255);
    RenderText(x, y + 15, Text(180), title, kWidth, 3);
    if (m_iStep == 0) {
        RenderText(x, y + 50, Text(181), 0xFFFFFFFFu, kWidth, 3);
        m_Buttons[0].Render();
        m_CloseButton.Render();
    } else if (m_iStep == 1) {
        RenderText(x + 10, y + 66, Text(182), title, 0, 1);
        RenderImage(TEX_NAME_BACK, fx + 45, fy + 60, 108, 23);
        m_NameBox.Render();
        RenderBorderBox(fx + 45, fy + 95, 130, 130, 0);
        CreateGuildMarkTextureFromCells(m_Mark, true);
        RenderEditor();
        m_Buttons[1].Render();
        m_Buttons[2].Render();
    } else {
        RenderBorderBox(fx + 72, fy + 70, 53, 53, 0);
        // The texture has to be filled from the current cells before RenderBitmap draws it.
        CreateGuildMarkTextureFromCells(m_Mark, true);
        RenderBitmap(GUILD_MARK_TEXTURE, fx + 72, fy + 74, 48, 48, 0, 0, 1, 1);
        const std::string line = std::string(Text(182)) + " : " + m_szName;
        RenderText(x, y + 140, line.c_str(), title, kWidth, 3);
        m_Buttons[3].Render();
        m_Buttons[4].Render();
    }
    DisableAlphaBlend();
    return true;
}

// Walks the same table that Create loads, so a picture added to kImages is covered by both.
void CNewUIGuildMakeWindow::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
