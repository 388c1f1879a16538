// The move command window: the destination rows, their use rules, the scroll steps and the drawing.
#include "ui/windows/hud/move_command_window.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "characters/effects/transform_rings.h"
#include "core/debug_console.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/hero_attributes.h"
#include "data/move_command_data.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_scroll_bar.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/upcalls.h"

namespace {
// Lists the destinations the hero can be moved to and sends the chosen one to the server.
// OpeningProcess has SetPos copy the row pointers from CMoveCommandData and reset the scrolling,
// then works out which rows are marked and usable. HandleMouse turns drags and wheel turns into
// whole row steps, counted as steps still remaining below; Update derives the visible rows from
// that count. UpdateRowStates writes enabled and hovered into the shared records, where the click
// test and RenderRows read them.
constexpr int kWindowId = 2;
constexpr int kTrackTop = 37, kThumbWidth = 15, kThumbHeight = 30, kMiddlePiece = 15;
// Left, top, width and height in fixed interface coordinates, as are the row values below; they do
// not follow GetX and GetY.
constexpr int kCloseBar[4] = {3, 330, 145, 12};
constexpr int kRowLeft = 3, kRowTop = 39, kRowWidth = 128;
constexpr int kSwornDestination = 42;
constexpr int kWingSlot = 7, kHelperSlot = 8, kRingSlotA = 10, kRingSlotB = 11;
constexpr int kNearest = 0x2600, kLinear = 0x2601, kClampToEdge = 0x812F;

// One number holds both group and index, with 512 indices to a group: group 13, index 37 gives 13
// * 512 + 37 = 6693.
constexpr int ItemType(int group, int index) { return group * 512 + index; }

// Without hero data the answer is -1, which equals no ItemType value and lies below all the wing
// ranges.
int Equipped(int slot) { return g_HeroAttributes ? g_HeroAttributes->equipment[slot].type : -1; }

// Wings or a mount that carry the hero to the destination of text 55.
bool CarriesToTheSky() {
    const int helper = Equipped(kHelperSlot), wings = Equipped(kWingSlot);
    if (helper == ItemType(13, 37) || helper == ItemType(13, 3) || helper == ItemType(13, 4)) return true;
    if (wings == ItemType(13, 30) || wings == ItemType(12, 49) || wings == ItemType(12, 50)) return true;
    // Index ranges within group 12, both ends included: type 6185 is 6144 + 41, so it falls into
    // 36 to 43 and carries.
    const int ranges[][2] = {{0, 6}, {36, 43}, {130, 135}, {212, 218}};
    for (const auto& r : ranges)
        if (wings >= ItemType(12, r[0]) && wings <= ItemType(12, r[1])) return true;
    return false;
}

// Only the lowest bit of the server's flag counts here.
bool ServerFlagged() { return (GetChosenServerFlag() & 1) != 0; }

// A flat rectangle in one colour; texturing and white are back afterwards.
void ColourRect(float x, float y, float w, float h, float r, float g, float b, float a) {
    DisableTexture2D();
    gl.Color4f(r, g, b, a);
    RenderColorRect(x, y, w, h);
    EndRenderColor();
}

void CenteredText(int x, int y, const char* text) { CUIRenderText::GetInstance()->RenderText(x, y, text, 0, 0, 8); }

void CenteredNumber(int x, int y, long long value) {
    // The longest 64-bit value takes 20 characters with its sign, so 24 bytes leave room for the
    // closing zero.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%lld", value);
    CenteredText(x, y, buffer);
}
}  // namespace

bool CNewUIMoveCommandWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    VisitPictures(AssetLoader());
    // Starts hidden; OpeningProcess reads the rows afresh whenever the window is opened.
    Show(false);
    return true;
}

void CNewUIMoveCommandWindow::Release() {
    if (GetManager())
        for (int id = VORN3B::TEXTURE_SCROLLBAR_UP; id <= VORN3B::TEXTURE_SCROLL_OFF; ++id) DeleteBitmap(id);
    CNewUIEmptyWindow::Release();
}

void CNewUIMoveCommandWindow::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    // Column 0 holds the mark, column 1 the name, column 2 the level and column 3 the money.
    m_ColumnX[0] = x + 20, m_ColumnX[1] = x + 30, m_ColumnX[2] = x + 70, m_ColumnX[3] = x + 110;
    m_iRowHeight = 12;
    m_Size[0] = 150, m_Size[1] = kVisibleRows * m_iRowHeight + 60;
    m_TitlePos[0] = x + 75, m_TitlePos[1] = y + 4;
    m_RowOrigin[0] = x + 2, m_RowOrigin[1] = y + 38;
    const std::list<MOVE_COMMAND_INFO*>& list = CMoveCommandData::GetInstance()->GetList();
    // Only pointers are copied: the records stay with CMoveCommandData, and the marked, enabled
    // and hovered flags set through them are changed there too.
    m_listMoveInfoData.assign(list.begin(), list.end());

    const int rows = static_cast<int>(m_listMoveInfoData.size());
    // The thumb is 15 wide and the track 7, so starting at x + 132 and x + 136 puts both on the
    // same centre line.
    m_ScrollTrackPos[0] = x + 136, m_ScrollTrackPos[1] = kTrackTop;
    m_ScrollBtnPos[0] = x + 132, m_ScrollBtnPos[1] = kTrackTop;
    m_iTrackHeight = kVisibleRows * m_iRowHeight;
    // The thumb's top can travel the track less its own height: 288 - 30 = 258 pixels for 24 rows
    // of 12.
    m_iTotalMoveScrBtnPixel = m_iTrackHeight - kThumbHeight;
    // One step per row beyond the visible ones; negative when the list is shorter than the window,
    // which the scroll functions treat as nothing to scroll.
    m_iTotalMoveScrBtnperStep = rows - kVisibleRows;
    const int n = m_iTotalMoveScrBtnperStep;
    // With 24 rows or fewer nothing scrolls: no step has a size.
    m_iMinMoveScrBtnPixelperStep = n > 0 ? m_iTotalMoveScrBtnPixel / n : 0;
    m_iMaxMoveScrBtnPixelperStep = n > 0 ? m_iMinMoveScrBtnPixelperStep + 1 : 0;
    // Shares out the pixels the division leaves over. With 40 rows there are 16 steps for 258
    // pixels: 16 each with 2 left over, so the boundary is 14. The first two steps, down to 14
    // remaining, take 17 pixels and the other 14 take 16, and 34 + 224 = 258.
    m_iLongStepBoundary = n > 0 ? n - m_iTotalMoveScrBtnPixel % n : 0;
    // Scrolling counts what is still below, so the top of the list means all steps remaining. Each
    // SetPos therefore puts the list back at its top.
    m_iRemainMoveScrBtnperStep = n;
    m_iRemainMoveScrBtnPixel = m_iTotalMoveScrBtnPixel;
    m_icurMoveScrBtnPixelperStep = m_iMaxMoveScrBtnPixelperStep;
    m_iAcumMoveMouseScrollPixel = 0;
    // Integer division makes this 0 up to 23 rows and 1 from 24 on. It only picks the thumb's
    // picture in RenderFrame; whether anything scrolls depends on the step size.
    m_bScrollEnabled = rows / kVisibleRows + 1 > 1 ? 1 : 0;
    m_iFirstVisibleRow = 0;
    m_iEndVisibleRow = rows < kVisibleRows ? rows : kVisibleRows;
}

void CNewUIMoveCommandWindow::OpeningProcess() {
    // Comes first because the next two calls need its results: the marks go over the copied rows,
    // and the row states need both the visible range and the marks.
    SetPos(GetX(), GetY());
    UpdateMarkedRows();
    UpdateRowStates();
    m_iScrollState = 0;
}

void CNewUIMoveCommandWindow::UpdateMarkedRows() {
    // The marks are set only on opening; on a server with the flag no row is marked.
    const bool flagged = ServerFlagged();
    for (MOVE_COMMAND_INFO* info : m_listMoveInfoData)
        info->marked = !flagged && info->index == static_cast<uint32_t>(kSwornDestination) ? 1 : 0;
}

void CNewUIMoveCommandWindow::UpdateRowStates() {
    // Without the hero the flags keep their last values.
    if (!g_HeroAttributes || !g_pHero) return;
    const char* sky = g_TextTable.GetText(55);
    const char* town = g_TextTable.GetText(37);
    const char* closedOnFlag = g_TextTable.GetText(2686);
    const bool flagged = ServerFlagged();
    const int helper = Equipped(kHelperSlot);
    // Only the visible rows are worked out; a row that scrolls into view gets its state on the
    // next call.
    for (int i = m_iFirstVisibleRow; i < m_iEndVisibleRow; ++i) {
        MOVE_COMMAND_INFO* info = m_listMoveInfoData[static_cast<size_t>(i)];
        // Off first, so a row that fails the basic demands below stays off after the continue.
        // Hovered is cleared as well, which is why HandleMouse sets it only after this call.
        info->enabled = 0;
        info->hovered = 0;
        const bool meets = static_cast<int>(g_HeroAttributes->level) >= static_cast<int>(info->requiredLevel) &&
                           g_HeroAttributes->money >= info->requiredMoney && g_pHero->PKLevel < 5;
        if (!meets) continue;
        // Bounded by the field's size, as a name that fills it has no closing zero.
        const std::string name(info->name, strnlen(info->name, sizeof info->name));
        bool enabled = true;
        if (name == sky) {
            // The helper of index 2 closes this destination even to a hero with wings. Index 3
            // carries him here but shuts him out of the one below.
            enabled = CarriesToTheSky() && helper != ItemType(13, 2) &&
                      !GetChangeRingManager()->IsMoveWindowBlockedByRing(Equipped(kRingSlotA), Equipped(kRingSlotB));
        } else if (std::strncmp(info->name, town, 8) == 0) {
            enabled = helper != ItemType(13, 2) && helper != ItemType(13, 3);
        } else if (flagged && name == closedOnFlag) {
            enabled = false;
        }
        // A marked row also demands a sworn faction, on top of all the other rules.
        if (enabled && info->marked && g_pHero->SwornFaction == 0) enabled = false;
        info->enabled = enabled ? 1 : 0;
    }
}

void CNewUIMoveCommandWindow::UpdateVisibleRange() {
    const int rows = static_cast<int>(m_listMoveInfoData.size());
    // Steps already taken are the total less the remaining: with 40 rows and 14 of 16 steps
    // remaining the first row is 2 and the end is 26, which is itself not shown. A list of 10 rows
    // has -14 for both counts, so it starts at 0 and ends at 10.
    m_iFirstVisibleRow = m_iTotalMoveScrBtnperStep - m_iRemainMoveScrBtnperStep;
    if (m_iFirstVisibleRow < 0) m_iFirstVisibleRow = 0;
    m_iEndVisibleRow = m_iFirstVisibleRow + kVisibleRows;
    if (m_iEndVisibleRow > rows) m_iEndVisibleRow = rows;
}

bool CNewUIMoveCommandWindow::Update() {
    if (IsVisible()) UpdateVisibleRange();
    return true;
}

// Takes as many whole steps as the gathered pixels pay for and returns the pixels used, negative
// when going up; the caller keeps the rest. With 40 rows at the top, 40 gathered pixels buy two
// steps of 17, so it returns 34, leaves 6 over and sets the next step to 16.
int CNewUIMoveCommandWindow::StepScrollButton(bool down, int gathered) {
    int moved = 0;
    // A reference to the member, so the size chosen for the next step lasts into the next call.
    int& cur = m_icurMoveScrBtnPixelperStep;
    if (cur <= 0) return 0;
    if (down) {
        while (m_iRemainMoveScrBtnperStep > 0 && gathered >= cur) {
            --m_iRemainMoveScrBtnperStep;
            m_iRemainMoveScrBtnPixel -= cur;
            gathered -= cur;
            moved += cur;
            cur = m_iRemainMoveScrBtnperStep > m_iLongStepBoundary ? m_iMaxMoveScrBtnPixelperStep
                                                                    : m_iMinMoveScrBtnPixelperStep;
        }
    } else {
        while (m_iRemainMoveScrBtnperStep < m_iTotalMoveScrBtnperStep && -gathered >= cur) {
            ++m_iRemainMoveScrBtnperStep;
            m_iRemainMoveScrBtnPixel += cur;
            gathered += cur;
            moved -= cur;
            cur = m_iRemainMoveScrBtnperStep < m_iLongStepBoundary ? m_iMinMoveScrBtnPixelperStep
                                                                    : m_iMaxMoveScrBtnPixelperStep;
        }
    }
    return moved;
}

// The thumb stays inside the track whatever the steps add up to.
void CNewUIMoveCommandWindow::MoveThumb(int pixels) {
    int y = m_ScrollBtnPos[1] + pixels;
    if (y < kTrackTop) y = kTrackTop;
    // With 27 rows the steps are 87, 86 and 86 pixels, 259 for a travel of 258; this limit holds
    // the thumb at 37 + 258 = 295.
    if (y > kTrackTop + m_iTotalMoveScrBtnPixel) y = kTrackTop + m_iTotalMoveScrBtnPixel;
    m_ScrollBtnPos[1] = y;
}

void CNewUIMoveCommandWindow::ScrollDown(int d) {
    if (m_iRemainMoveScrBtnperStep <= 0) return;
    // Small drags add up until they pay for a step: with a step of 17, two drags of 10 give 20,
    // one step is taken and 3 stay for the next drag.
    m_iAcumMoveMouseScrollPixel += d;
    if (m_iAcumMoveMouseScrollPixel < m_icurMoveScrBtnPixelperStep) return;
    const int moved = StepScrollButton(true, m_iAcumMoveMouseScrollPixel);
    MoveThumb(moved);
    m_iAcumMoveMouseScrollPixel -= moved;
    // At the end of the range what is left over has nowhere to go.
    if (m_iRemainMoveScrBtnperStep <= 0) m_iAcumMoveMouseScrollPixel = 0;
}

void CNewUIMoveCommandWindow::ScrollUp(int d) {
    if (m_iRemainMoveScrBtnperStep >= m_iTotalMoveScrBtnperStep) return;
    // Upward movement gathers below zero in the same counter, so turning round first uses up what
    // was left from the other direction.
    m_iAcumMoveMouseScrollPixel -= d;
    if (-m_iAcumMoveMouseScrollPixel < m_icurMoveScrBtnPixelperStep) return;
    const int moved = StepScrollButton(false, m_iAcumMoveMouseScrollPixel);
    MoveThumb(moved);
    // The moved value is negative here, so subtracting it brings the counter back towards zero:
    // -20 less -16 leaves -4.
    m_iAcumMoveMouseScrollPixel -= moved;
    if (m_iRemainMoveScrBtnperStep >= m_iTotalMoveScrBtnperStep) m_iAcumMoveMouseScrollPixel = 0;
}

bool CNewUIMoveCommandWindow::HandleMouse() {
    const int x = GetX(), y = GetY();
    if (IsKeyPressed(platform::VK_LBUTTON) &&
        IsMouseInRect(m_ScrollBtnPos[0], m_ScrollBtnPos[1], kThumbWidth, kThumbHeight)) {
        // State 2 means the thumb is held; it lasts until the button is released, even when the
        // pointer leaves the thumb.
        m_iScrollState = 2;
        m_iLastMouseY = g_iMouseY;
        m_iAcumMoveMouseScrollPixel = 0;
    }
    if (IsKeyReleased(platform::VK_LBUTTON)) {
        m_iScrollState = 0;
        m_iAcumMoveMouseScrollPixel = 0;
    }
    if (m_iScrollState == 2 && m_icurMoveScrBtnPixelperStep > 0) {
        const int dy = g_iMouseY - m_iLastMouseY;
        // The thumb follows only when the pointer is on the side of its middle that it moves
        // towards. After the pointer has run past the end of the track, the thumb waits until the
        // pointer comes back to it.
        const int middle = m_ScrollBtnPos[1] + kThumbHeight / 2;
        if (dy < 0 && g_iMouseY <= middle) {
            // The pixels already travelled from the top limit an upward drag, as the remaining
            // pixels limit a downward one.
            const int room = m_iTotalMoveScrBtnPixel - m_iRemainMoveScrBtnPixel;
            ScrollUp(-dy < room ? -dy : room);
        } else if (dy > 0 && g_iMouseY >= middle) {
            ScrollDown(dy < m_iRemainMoveScrBtnPixel ? dy : m_iRemainMoveScrBtnPixel);
        }
        // Updated even when the movement was ignored, so that distance does not count later.
        m_iLastMouseY = g_iMouseY;
    }
    const bool inside = IsMouseInRect(x, y, m_Size[0], m_Size[1]);
    if (inside && IsKeyPressed(platform::VK_LBUTTON)) CNewUIInventoryCtrl::ReturnPickedItem();
    // Runs before the test for the pointer being inside, so the highlight goes out when the mouse
    // leaves the window. Scrolling below changes only the step counts, and the visible range waits
    // for Update, so the click test uses the same rows whose states were set here.
    UpdateRowStates();
    if (!inside) return false;
    if (m_icurMoveScrBtnPixelperStep > 0) {
        // Only the wheel's direction counts: one step's worth of pixels is passed, which moves one
        // row when nothing is left over from before.
        if (g_iMouseWheel > 0) ScrollUp(m_icurMoveScrBtnPixelperStep);
        else if (g_iMouseWheel < 0) ScrollDown(m_icurMoveScrBtnPixelperStep);
    }
    // Taken up while the pointer is inside, even when the list cannot scroll, so code that runs
    // later finds no wheel movement.
    g_iMouseWheel = 0;
    const bool released = IsKeyReleased(platform::VK_LBUTTON);
    for (int i = 0; m_iFirstVisibleRow + i < m_iEndVisibleRow; ++i) {
        MOVE_COMMAND_INFO* info = m_listMoveInfoData[static_cast<size_t>(m_iFirstVisibleRow + i)];
        // Disabled rows neither light up nor take a click. The position counts from the first
        // visible row, not from the start of the list.
        if (info->enabled && IsMouseInRect(kRowLeft, kRowTop + m_iRowHeight * i, kRowWidth, m_iRowHeight)) {
            info->hovered = 1;
            if (released) {
                SendRequestMoveMap(0, static_cast<uint16_t>(info->index & 0xFFFF));
                CNewUISystem::GetInstance()->Hide(kWindowId);
                return true;
            }
        }
        // The last of 24 rows ends at 39 + 24 * 12 = 327, above the bar's top at 330, so one click
        // cannot hit both.
        if (released && IsMouseInRect(kCloseBar[0], kCloseBar[1], kCloseBar[2], kCloseBar[3])) {
            CNewUISystem::GetInstance()->Hide(kWindowId);
            return true;
        }
    }
    return false;
}

bool CNewUIMoveCommandWindow::UpdateMouseEvent() {
    if (!IsVisible()) return true;
    const bool clicked = HandleMouse();
    // False means the window used the mouse: for a click that closed it, for a held thumb even
    // outside the window, and for any pointer position inside it.
    if (clicked || m_iScrollState == 2 || IsMouseInRect(GetX(), GetY(), m_Size[0], m_Size[1])) return false;
    return true;
}

bool CNewUIMoveCommandWindow::UpdateKeyEvent() {
    if (!IsVisible() || !IsKeyPressed(platform::VK_ESCAPE)) return true;
    // Closed through the system, so the position strip its panel hid comes back.
    CNewUISystem::GetInstance()->Hide(kWindowId);
    PlaySoundEffect(25);
    return false;
}

void CNewUIMoveCommandWindow::RenderFrame() {
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    ColourRect(x, y, static_cast<float>(m_Size[0]), static_cast<float>(m_Size[1]), 0, 0, 0, 0.8f);
    ColourRect(kCloseBar[0], kCloseBar[1], kCloseBar[2], kCloseBar[3], 0.6f, 0, 0, 1);
    const float tx = static_cast<float>(m_ScrollTrackPos[0]), ty = static_cast<float>(m_ScrollTrackPos[1]);
    RenderImage(VORN3B::TEXTURE_SCROLLBAR_UP, tx, ty, 7, 3);
    // For a track of 288 this gives 18 pieces and a rest of 12.
    const int pieces = (m_iTrackHeight - 6) / kMiddlePiece, rest = (m_iTrackHeight - 6) % kMiddlePiece;
    for (int k = 0; k <= pieces; ++k) RenderImage(VORN3B::TEXTURE_SCROLLBAR_MIDDLE, tx, ty + 3 + 15 * k, 7, 15);
    RenderImage(VORN3B::TEXTURE_SCROLLBAR_MIDDLE, tx, ty + 3 + 15 * pieces, 7, static_cast<float>(rest));
    // Drawn after the middle pieces, because the last full one reaches to the track's very end, 3
    // + 15 * 18 + 15 = 288, and the cap has to lie over its last 3 pixels.
    RenderImage(VORN3B::TEXTURE_SCROLLBAR_DOWN, tx, ty + m_iTrackHeight - 3, 7, 3);
    const float bx = static_cast<float>(m_ScrollBtnPos[0]), by = static_cast<float>(m_ScrollBtnPos[1]);
    if (m_bScrollEnabled) {
        if (m_iScrollState == 2) gl.Color4f(0.7f, 0.7f, 0.7f, 1);
        RenderImage(VORN3B::TEXTURE_SCROLL_ON, bx, by, kThumbWidth, kThumbHeight);
        // Back to white, or the grey of a held thumb would tint what is drawn next.
        gl.Color4f(1, 1, 1, 1);
    } else {
        RenderImage(VORN3B::TEXTURE_SCROLL_OFF, bx, by, kThumbWidth, kThumbHeight);
    }
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetBgColor(0);
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(255, 204, 26, 255);
    CenteredText(m_TitlePos[0], m_TitlePos[1], g_TextTable.GetText(933));
    text->SetFont(g_hFontNormal);
    text->SetTextColorRGBA(127, 178, 255, 255);
    // The headings are three consecutive texts from 934 on; the mark column has none.
    for (int c = 0; c < 3; ++c) CenteredText(m_ColumnX[c + 1], GetY() + 24, g_TextTable.GetText(934 + c));
}

void CNewUIMoveCommandWindow::RenderRows() {
    CUIRenderText* text = CUIRenderText::GetInstance();
    const int dull[3] = {164, 39, 17}, bright[3] = {255, 51, 26};
    auto colour = [text](const int (&c)[3]) { text->SetTextColorRGBA(c[0], c[1], c[2], 255); };
    for (int i = 0; m_iFirstVisibleRow + i < m_iEndVisibleRow; ++i) {
        const MOVE_COMMAND_INFO* info = m_listMoveInfoData[static_cast<size_t>(m_iFirstVisibleRow + i)];
        const int ry = kRowTop + m_iRowHeight * i;
        char name[sizeof info->name + 1] = {};
        std::memcpy(name, info->name, sizeof info->name);
        // The highlight is drawn before the row's texts, so it lies behind them.
        if (info->enabled) {
            if (info->hovered) {
                ColourRect(kRowLeft, static_cast<float>(ry - 1), kRowWidth, static_cast<float>(m_iRowHeight), 0.8f,
                           0.8f, 0.1f, 0.6f);
            }
            text->SetTextColorRGBA(255, 255, 255, 255);
        } else {
            colour(dull);
        }
        if (info->marked) CenteredText(m_ColumnX[0], ry, g_TextTable.GetText(2987));
        CenteredText(m_ColumnX[1], ry, name);
        // These pick out the demand that fails: a disabled row shows the missing level or money in
        // the brighter red. When it is closed for another reason both numbers stay dull.
        const bool levelShort = g_HeroAttributes && static_cast<int>(info->requiredLevel) > g_HeroAttributes->level;
        const bool moneyShort = g_HeroAttributes && info->requiredMoney > g_HeroAttributes->money;
        if (!info->enabled) colour(levelShort ? bright : dull);
        CenteredNumber(m_ColumnX[2], ry, info->requiredLevel);
        // Set again even when dull, since the level may have left the bright colour behind.
        // Enabled rows keep the white set above.
        if (!info->enabled) colour(moneyShort ? bright : dull);
        CenteredNumber(m_ColumnX[3], ry, info->requiredMoney);
    }
}

bool CNewUIMoveCommandWindow::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    text->SetTextColorRGBA(255, 255, 255, 255);
    // The frame comes before the rows, as its dark background would otherwise cover them.
    RenderFrame();
    RenderRows();
    text->SetTextColorRGBA(255, 255, 255, 255);
    // Lies on the close bar that RenderFrame has drawn, near its middle at 3 + 145 / 2.
    CenteredText(75, 331, g_TextTable.GetText(1002));
    DisableAlphaBlend();
    return true;
}

void SendRequestMoveMap(uint32_t value, uint16_t destination) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x8E);
    // After the sub-code the order is fixed: four bytes of value, then two of destination. The
    // window itself sends 0 as the value.
    e.AddByte(0x02).AddDword(value).AddWord(destination);
    e.Send(false, false);
    // The casts match the %d in the format, which expects an int for both arguments.
    CvaskConsoleDebug::GetInstance()->Write(4, "0x8E [SendRequestMoveMap(%d %d)]", static_cast<int>(value),
                                            static_cast<int>(destination));
}

// Create loads through this list, and Release frees by id range, so a picture added here needs an
// id inside that range.
void CNewUIMoveCommandWindow::VisitPictures(AssetLoadVisitor& visitor) {
    visitor.Bitmap(VORN3B::TEXTURE_SCROLLBAR_UP, "Interface\\newui_scrollbar_up.tga", kNearest, kClampToEdge, true);
    visitor.Bitmap(VORN3B::TEXTURE_SCROLLBAR_MIDDLE, "Interface\\newui_scrollbar_m.tga", kLinear, kClampToEdge, true);
    visitor.Bitmap(VORN3B::TEXTURE_SCROLLBAR_DOWN, "Interface\\newui_scrollbar_down.tga", kNearest, kClampToEdge, true);
    visitor.Bitmap(VORN3B::TEXTURE_SCROLL_ON, "Interface\\newui_scroll_on.tga", kLinear, kClampToEdge, true);
    visitor.Bitmap(VORN3B::TEXTURE_SCROLL_OFF, "Interface\\newui_scroll_off.tga", kLinear, kClampToEdge, true);
}
