// The framed window of the friend system: its drawing, its title buttons, moving and resizing.
#include "ui/classic/base_window.h"

#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"
#include "ui/classic/classic_palette.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/classic/ui_window_mgr.h"

namespace {
// Draws a framed window and turns mouse input into moves, resizes and title button messages.
// UpdateMouse finds the zone under the cursor, starts a drag by taking the shared mouse capture
// and setting the window state, and then runs MoveStep or ResizeStep until the button is let go.
// The title buttons do not act on the window themselves: they post a message with its id to the
// friend window. Render and UpdateMouse compute the button places separately, so a change to one
// must be made in the other.
constexpr int kSpaceWidth = 640, kSpaceHeight = 480;

// Leaves its palette colour current, so EndRenderColor must come before a textured picture that
// should not be tinted.
void Line(int entry, int x, int y, int w, int h) {
    SetWindowColor(entry, 1.0f);
    RenderColorRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}
}  // namespace

void CUIBaseWindow::Init(const char* title, int parentId) {
    SetTitle(title);
    m_iParentId = parentId;
    SetPosition(50, 50);
    SetSize(213, 170);
}

void CUIBaseWindow::SetTitle(const char* text) {
    if (!text || m_Title == text) return;
    m_Title = text;
}

// Setting limits does not change the present size; they take effect in ResizeStep when the user
// drags.
void CUIBaseWindow::SetSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight) {
    m_iMinWidth = minWidth;
    m_iMinHeight = minHeight;
    m_iMaxWidth = maxWidth;
    m_iMaxHeight = maxHeight;
}

// Only the height and the top change, the width and left edge stay. A window at y 50 with height
// 170 goes to y 0 and height 432, and the next call brings back 50 and 170.
void CUIBaseWindow::ToggleMaximize() {
    if (!m_bMaximized) {
        m_iRestoreY = m_iY;
        m_iRestoreHeight = m_iHeight;
        m_iY = 0;
        SetSize(m_iWidth, 432);
        m_bMaximized = 1;
    } else {
        m_iY = m_iRestoreY;
        SetSize(m_iWidth, m_iRestoreHeight);
        m_bMaximized = 0;
    }
    RefreshLayout();
}

// Without a friend window no window counts as active.
bool CUIBaseWindow::IsActive() const {
    VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow();
    return host && host->GetTopWindowId() == m_iControlId;
}

void CUIBaseWindow::PostToManager(int message) const {
    if (VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow()) host->PostWindowMessage(message, m_iControlId, nullptr);
}

// The border is 5 units thick: 1 of entry 0, 3 of entry 1 and 1 of entry 2, counted from outside.
// With height 170 the bottom part fills rows 165 to 169. The upright lines come later and cover
// the ends of the level ones.
void CUIBaseWindow::DrawFrame(int x, int y, int w, int h) const {
    Line(0, x, y, w, 1);
    Line(1, x, y + 1, w, 3);
    Line(2, x, y + 4, w, 1);
    Line(2, x, y + h - 5, w, 1);
    Line(1, x, y + h - 4, w, 3);
    Line(0, x, y + h - 1, w, 1);
    Line(0, x, y, 1, h);
    Line(1, x + 1, y + 5, 3, h - 10);
    Line(2, x + 4, y + 1, 1, h - 2);
    Line(2, x + w - 5, y + 1, 1, h - 2);
    Line(1, x + w - 4, y + 5, 3, h - 10);
    Line(0, x + w - 1, y, 1, h);
    Line(4, x + 2, y + 2, 1, 1);
    Line(4, x + w - 3, y + 2, 1, 1);
    Line(4, x + 2, y + h - 3, 1, 1);
    // A resizable window has its grip picture over this corner, so the dot is left out there.
    if (!HasOption(WINDOW_OPT_RESIZE)) Line(4, x + w - 3, y + h - 3, 1, 1);
}

void CUIBaseWindow::SetTitleButtonColor(int button) const {
    float grey = 0.8f;
    // The hover number dates from the last UpdateMouse, so the strip holding all three buttons is
    // tested again; a button does not stay lit after the cursor has left.
    if (m_iHoverButton == button && IsMouseInBox(m_iX + m_iWidth - 38, m_iY + 8, 38, 9, 1))
        grey = g_bMouseLeftPressed ? 0.6f : 1.0f;
    gl.Color4f(grey, grey, grey, 1.0f);
}

void CUIBaseWindow::Render() {
    const int x = m_iX, y = m_iY, w = m_iWidth, h = m_iHeight;
    EnableAlphaBlend(true);
    if (m_iOptions != 0) {
        SetWindowColor(3, 1.0f);
        // With a frame the fill leaves out the top and bottom 5 rows, which DrawFrame paints
        // itself.
        if (HasOption(WINDOW_OPT_FRAME))
            RenderColorRect(static_cast<float>(x), static_cast<float>(y + 5), static_cast<float>(w), static_cast<float>(h - 10));
        else
            RenderColorRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
    }
    EndRenderColor();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    RenderContents();
    // The contents may leave blending off (their list rows end so): the title's strip and the icons
    // need it, or the strip's empty texels cover the bar in black.
    EnableAlphaBlend(true);
    const bool active = IsActive();
    // This halves the brightness of the title strip picture drawn next, if the window is not in
    // front.
    if (!active) gl.Color4f(0.5f, 0.5f, 0.5f, 1.0f);
    if (HasOption(WINDOW_OPT_FRAME)) {
        if (HasOption(WINDOW_OPT_TITLE)) {
            // The strip is 15 units high and takes 0.9375, or 15/16, of the texture's height. The
            // short lines at its two ends add up to the same 15: 1 + 13 + 1.
            RenderBitmap(TEXTURE_WINDOW_TITLE, static_cast<float>(x + 6), static_cast<float>(y + 5),
                         static_cast<float>(w - 12), 15.0f, 0.0f, 0.0f, 1.0f, 0.9375f);
            Line(active ? 8 : 10, x + 5, y + 5, 1, 1);
            Line(active ? 9 : 10, x + 5, y + 6, 1, 13);
            Line(10, x + 5, y + 19, 1, 1);
            Line(11, x + w - 6, y + 5, 1, 1);
            Line(12, x + w - 6, y + 6, 1, 13);
            Line(13, x + w - 6, y + 19, 1, 1);
        }
        DrawFrame(x, y, w, h);
    }
    if (HasOption(WINDOW_OPT_TITLE)) {
        // This line closes the title bar at row 20; GetClientY starts the contents right below, at
        // row 21.
        Line(2, x + 5, y + 20, w - 10, 1);
        // The frame's lines leave their colour current: the title's strip would be tinted by it (and,
        // with texturing left off, came out as a box of that colour).
        EndRenderColor();
        text->SetFont(g_hFontBold);
        text->SetTextColorRGBA(active ? 230 : 115, active ? 220 : 110, active ? 200 : 100, 255);
        text->SetBgColor(0);
        char title[256] = {};
        // The title gets one line of w - 50 units. Drawn from x + 9 it ends by x + w - 41, short
        // of the leftmost button at x + w - 38.
        WrapTextByWidthA(m_Title.c_str(), title, w - 50, 1, sizeof title, 0);
        text->RenderText(x + 9, y + 8, title, 0, 0, 1);
        // The icons form a two by two grid in one texture, each 9/32 wide and high: minimize and
        // maximize above, close and restore below.
        constexpr float kIcon = 0.28125f;
        const bool withMax = HasOption(WINDOW_OPT_MAXIMIZE);
        if (HasOption(WINDOW_OPT_MINIMIZE)) {
            SetTitleButtonColor(1);
            // Without a maximize button the minimize button moves right into its place, from 38 to
            // 27 units off the edge.
            RenderBitmap(TEXTURE_WINDOW_BUTTONS, static_cast<float>(x + w - (withMax ? 38 : 27)), static_cast<float>(y + 8),
                         9, 9, 0, 0, kIcon, kIcon);
        }
        if (withMax) {
            SetTitleButtonColor(2);
            RenderBitmap(TEXTURE_WINDOW_BUTTONS, static_cast<float>(x + w - 27), static_cast<float>(y + 8), 9, 9, kIcon,
                         m_bMaximized ? kIcon : 0.0f, kIcon, kIcon);
        }
        SetTitleButtonColor(3);
        RenderBitmap(TEXTURE_WINDOW_BUTTONS, static_cast<float>(x + w - 16), static_cast<float>(y + 8), 9, 9, 0, kIcon,
                     kIcon, kIcon);
        EndRenderColor();
        text->SetFont(g_hFontNormal);
    }
    if (HasOption(WINDOW_OPT_RESIZE)) {
        EndRenderColor();  // without a title bar the frame's last line colour would tint the grip
        RenderBitmap(TEXTURE_WINDOW_GRIP, static_cast<float>(x + w - 10), static_cast<float>(y + h - 10), 9, 9, 0, 0,
                     0.5625f, 0.5625f);
    }
    EndRenderColor();
    DisableAlphaBlend();
    // Runs last and with blending off, so what a derived window draws here lies over the frame and
    // title.
    RenderOver();
}

int CUIBaseWindow::UpdateMouse() {
    const int x = m_iX, y = m_iY, w = m_iWidth, h = m_iHeight;
    // Cleared on each call, so a button is hovered only while the tests below find the cursor on
    // it.
    m_iHoverButton = 0;
    if (IsMouseInBox(x, y, w, h, 1)) {
        // A release over a title button that no other element took this tick runs the button once.
        auto released = [&]() {
            if ((g_iHoverControlId != 0 && g_iHoverControlId != m_iControlId) || !g_bMouseLeftReleased) return false;
            // The release is used up here, so code that runs later in the tick does not react to
            // it as well.
            g_bMouseLeftReleased = false;
            return true;
        };
        const bool withMax = HasOption(WINDOW_OPT_MAXIMIZE);
        const bool idleCapture = g_iCaptureControlId == 0;
        // The order of these tests matters: the buttons and the top left corner lie inside the 20
        // unit move strip and must be tested before it, or pressing them would start a move.
        if (HasOption(WINDOW_OPT_TITLE) && IsMouseInBox(x + w - 16, y + 8, 9, 9, 1)) {
            m_iHoverButton = 3;
            // The release is taken before CanClose is asked, so a refused close still uses up the
            // click.
            if (released() && CanClose()) PostToManager(WINDOW_MSG_CLOSE);
        } else if (withMax && IsMouseInBox(x + w - 27, y + 8, 9, 9, 1)) {
            m_iHoverButton = 2;
            if (released()) PostToManager(WINDOW_MSG_MAXIMIZE);
        } else if (HasOption(WINDOW_OPT_MINIMIZE) && IsMouseInBox(x + w - (withMax ? 38 : 27), y + 8, 9, 9, 1)) {
            m_iHoverButton = 1;
            if (released()) PostToManager(WINDOW_MSG_MINIMIZE);
        } else if (HasOption(WINDOW_OPT_RESIZE) && IsMouseInBox(x, y, 7, 7, 1)) {
            if (g_bMouseLeftHeld && m_iState != WINDOW_STATE_RESIZING && idleCapture) {
                g_iCaptureControlId = m_iControlId;
                m_iState = WINDOW_STATE_RESIZING;
                m_iResizeCorner = RESIZE_CORNER_TOP_LEFT;
                m_iDragStartX = g_iMouseX, m_iDragStartY = g_iMouseY;
                // A resized window no longer counts as maximized, so the next ToggleMaximize
                // stores the new height instead of restoring the old one.
                m_bMaximized = 0;
            }
        } else if (HasOption(WINDOW_OPT_MOVE) && HasOption(WINDOW_OPT_TITLE) && IsMouseInBox(x, y, w, 20, 1)) {
            if (g_bMouseLeftHeld && m_iState != WINDOW_STATE_MOVING && idleCapture) {
                g_iCaptureControlId = m_iControlId;
                m_iState = WINDOW_STATE_MOVING;
                m_iDragStartX = g_iMouseX, m_iDragStartY = g_iMouseY;
            }
        } else if (HasOption(WINDOW_OPT_RESIZE) && IsMouseInBox(x + w - 10, y + h - 10, 10, 10, 1)) {
            if (g_bMouseLeftHeld && m_iState != WINDOW_STATE_RESIZING && idleCapture) {
                g_iCaptureControlId = m_iControlId;
                m_iState = WINDOW_STATE_RESIZING;
                m_iResizeCorner = RESIZE_CORNER_BOTTOM_RIGHT;
                m_iDragStartX = g_iMouseX, m_iDragStartY = g_iMouseY;
                m_bMaximized = 0;
            }
        } else if (g_iCaptureControlId == m_iControlId && m_iState != WINDOW_STATE_MOVING &&
                   m_iState != WINDOW_STATE_RESIZING) {
            // The window holds the capture without dragging, so the press is hidden from whatever
            // reads the flags next, its own UpdateMouseContents included.
            g_bMouseLeftHeld = g_bMouseLeftPressed = false;
        }
        g_bMouseOverInterface = true;
    }
    // The steps run outside the hit test, so a drag goes on when the cursor outruns the window,
    // and letting go out there still ends it.
    if (m_iState == WINDOW_STATE_MOVING) MoveStep();
    else if (m_iState == WINDOW_STATE_RESIZING) ResizeStep();
    UpdateMouseContents();
    return 1;
}

void CUIBaseWindow::MoveStep() {
    if (!g_bMouseLeftHeld) {
        m_iState = 0;
        // The capture is given back only if it is still this window's, so another control's is not
        // cleared.
        if (g_iCaptureControlId == m_iControlId) g_iCaptureControlId = 0;
        return;
    }
    if (g_iHoverControlId == 0) g_iHoverControlId = m_iControlId;
    g_bMouseOverInterface = true;
    const int dx = g_iMouseX - m_iDragStartX, dy = g_iMouseY - m_iDragStartY;
    // Keeps the window inside the space: x 420, width 213 and a move of 20 would reach 653, so x
    // becomes 640 - 213 = 427.
    auto step = [](int pos, int size, int d, int space) {
        if (pos + d < 0) return 0;
        if (pos + size + d <= space) return pos + d;
        return space - size;
    };
    SetPosition(step(m_iX, m_iWidth, dx, kSpaceWidth), step(m_iY, m_iHeight, dy, kSpaceHeight));
    // The start point follows the cursor even at an edge, so the window moves again as soon as the
    // cursor turns back.
    m_iDragStartX = g_iMouseX, m_iDragStartY = g_iMouseY;
}

void CUIBaseWindow::ResizeStep() {
    if (!g_bMouseLeftHeld) {
        m_iState = 0;
        if (g_iCaptureControlId == m_iControlId) g_iCaptureControlId = 0;
        return;
    }
    const int dx = g_iMouseX - m_iDragStartX, dy = g_iMouseY - m_iDragStartY;
    int w = m_iWidth, h = m_iHeight;
    if (m_iResizeCorner == RESIZE_CORNER_BOTTOM_RIGHT) {
        // The anchor stays while a limit holds, so the grip comes back under the cursor.
        auto grow = [](int pos, int size, int d, int space, int least, int most, int* anchor, int cursor) {
            // The screen edge is applied first, then the limits: x 50, width 213 and a pull of 500
            // give 590, which ends at 640 unless a maximum is lower.
            int s = pos + size + d > space ? space - pos : size + d;
            if (s < least) s = least;
            else if (most != 0 && s > most) s = most;
            else *anchor = cursor;
            return s;
        };
        w = grow(m_iX, w, dx, kSpaceWidth, m_iMinWidth, m_iMaxWidth, &m_iDragStartX, g_iMouseX);
        h = grow(m_iY, h, dy, kSpaceHeight, m_iMinHeight, m_iMaxHeight, &m_iDragStartY, g_iMouseY);
    } else if (m_iResizeCorner == RESIZE_CORNER_TOP_LEFT) {
        // Position and size change by the same amount, so the far edge stays put: x 50, width 213
        // and a pull of 20 give 70 and 193, both ending at 263. A step past the minimum or the
        // screen edge is dropped whole, not shortened.
        if (w - dx >= m_iMinWidth && m_iX + dx >= 0) m_iX += dx, w -= dx;
        m_iDragStartX = g_iMouseX;
        if (h - dy >= m_iMinHeight && m_iY + dy >= 0) m_iY += dy, h -= dy;
        m_iDragStartY = g_iMouseY;
    }
    SetSize(w, h);
}

// A null text empties the line but still sets the focus flag.
void CUIBaseWindow::SetInputText(const char* text) {
    m_InputText = text ? text : "";
    m_bInputFocus = true;
}

void SetWindowInputText(CUIBaseWindow* window, const char* text) {
    if (window) window->SetInputText(text);
}
