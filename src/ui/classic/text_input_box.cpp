// The classic text input box: set-up, focus, filters of typed characters, drawing and scrolling.
#include "ui/classic/text_input_box.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "assets/sound_effects.h"
#include "core/draw_2d.h"
#include "core/language_helper.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/edit_field.h"
#include "platform/ime.h"
#include "platform/messages.h"
#include "platform/text_dc.h"
#include "platform/window.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/ime_control.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/classic/ui_window_mgr.h"

// Puts a drawn text box in front of a platform edit field that is kept outside the visible window.
// Init creates the field and installs EditProc, which filters messages and hands the accepted ones
// to the field's earlier procedure through PassToEdit. Render has that same procedure paint into a
// memory bitmap, then recolours and draws the bitmap tile by tile. RenderScrollBar stores the
// track and thumb geometry that UpdateMouse later tests, so mouse hits follow the last drawn
// frame. Focus and dragging are announced to other controls through the shared control ids.
CUITextInputBox* g_pUITextInputBox = nullptr;
CUITextInputBox* g_pUIPasswordInputBox = nullptr;

namespace {

constexpr int kClickSound = 25;
constexpr uint32_t kCaretColour = 0xFFC8C8C8u;  // opaque light grey
const uint32_t kSelectionColour = MakeColorARGB(100, 210, 240, 240);

// A parent id of 0 means the box belongs to no managed window and counts as drawn. ScrollRepeat
// and the track paging use this to hold still while the window manager is not being rendered.
bool InManagerWindowDrawn(int parentId) {
    if (parentId == 0) return true;
    VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow();
    return host && host->IsWindowMgrRendered();
}

}  // namespace

CUITextInputBox::CUITextInputBox()
    : m_TextColor(MakeColorARGB(255, 255, 255, 255)),
      m_BackColor(MakeColorARGB(255, 0, 0, 0)),
      m_SelectColor(MakeColorARGB(255, 150, 150, 150)) {
    SetPosition(193, 422);
}

CUITextInputBox::~CUITextInputBox() { Release(); }

// The earlier procedure goes back in before the field is destroyed, so messages sent during
// destruction do not run through EditProc. Both handles end up null, which makes a repeated call,
// or one on a box that never had Init, do nothing.
void CUITextInputBox::Release() {
    if (m_pEdit) {
        platform::SetEditFieldProc(m_pEdit, m_pPrevProc);
        platform::DestroyEditField(m_pEdit);
        if (g_iFocusControlId == m_iControlId) g_iFocusControlId = 0;
    }
    m_pEdit = nullptr;
    if (m_pDC) platform::DeleteTextDC(m_pDC);
    m_pDC = nullptr;
}

void CUITextInputBox::Init(void* parent, int width, int height, int textLimit, int password) {
    Release();  // a second Init replaces the field rather than leaking it
    m_hParent = parent;
    uint32_t style = 0;
    if (password == 1) {
        style |= platform::kEditPassword;
        m_bPassword = 1;
    }
    // The style is fixed when the field is created, so the multi-line flag has to be set by then.
    style |= m_bMultiline ? platform::kEditMultiline | platform::kEditAutoVScroll | platform::kEditVScroll
                          : platform::kEditAutoHScroll;
    // Adding the window size moves the field past the right and bottom edges while it keeps its
    // real dimensions. With X 193, a rate of 1.25 and a window 800 wide, the field sits at 241.25
    // + 800, cut to 1041.
    m_iEditX = static_cast<int>(static_cast<float>(m_iX) * g_fScreenRateX + static_cast<float>(g_iWindowWidth));
    m_iEditY = static_cast<int>(static_cast<float>(m_iY) * g_fScreenRateY + static_cast<float>(g_iWindowHeight));
    m_pEdit = platform::CreateEditField(style, m_iEditX, m_iEditY, static_cast<int>(width * g_fScreenRateX),
                                        static_cast<int>(height * g_fScreenRateY));
    // SetSize calls Release when the bitmap cannot be made, so the field has to be tested again
    // afterwards.
    SetSize(width, height);
    if (m_pEdit) {
        SetTextLimit(textLimit);
        // The earlier procedure is kept for PassToEdit, Render and Release. Until the user data is
        // set on the next line, EditProc finds no box and answers 0.
        m_pPrevProc = platform::SetEditFieldProc(m_pEdit, EditProc);
        platform::SetEditFieldUserData(m_pEdit, this);
        platform::ShowEditField(m_pEdit, false);
    }
    m_bCreated = 1;
}

// A zero width or height leaves the present size and bitmap alone. Otherwise the drawing context
// is built anew, so the font has to be selected into it again, and the caret returns to the start
// of the text.
void CUITextInputBox::SetSize(int width, int height) {
    if (width == 0 || height == 0) return;
    m_iWidth = width;
    m_iHeight = height;
    if (m_pDC) platform::DeleteTextDC(m_pDC);
    m_pDC = platform::CreateTextDC();
    const int dw = static_cast<int>(static_cast<float>(width) * g_fScreenRateX);
    const int dh = static_cast<int>(static_cast<float>(height) * g_fScreenRateY);
    // Without a bitmap the field is dropped too. The box then stays inert, because its other
    // methods test the field before using it for drawing, focus or state.
    if (!platform::SetTextDCBitmap(m_pDC, dw, dh)) {
        Release();
        return;
    }
    SetFont(g_hFontNormal);
    if (m_pEdit) {
        platform::SetEditFieldSize(m_pEdit, dw, dh);
        platform::SendEditFieldMessage(m_pEdit, platform::EM_SETSEL, 0, 0);
    }
}

void CUITextInputBox::SetState(int state) {
    if (!m_pEdit) return;
    m_iState = state;
    platform::ShowEditField(m_pEdit, state != UI_STATE_HIDDEN);
}

void CUITextInputBox::GiveFocus(int mode) {
    if (!m_pEdit) return;
    platform::EditField* previous = platform::SetFocusEditField(m_pEdit);
    // The input method's mode is restored only when no edit field had the focus before and this
    // box takes free text. Moving between two boxes leaves the mode as it is.
    if (previous == nullptr && !HasOption(TEXTBOX_DIGITS_ONLY) && !HasOption(TEXTBOX_LETTERS_AND_DIGITS))
        RestoreIMEConversion();
    g_iFocusControlId = m_iControlId;
    // The message is posted, so the selection changes when the queue is handled and not within
    // this call.
    platform::PostMessageTo(m_pEdit, platform::EM_SETSEL, mode == 1 ? 0 : static_cast<uintptr_t>(-2), -1);
}

bool CUITextInputBox::HaveFocus() const { return m_pEdit && platform::GetFocusEditField() == m_pEdit; }

// The field lays out the text and the drawing context measures it, so both need the same font.
// Otherwise the measured width in Render would not match the painted text.
void CUITextInputBox::SetFont(platform::Font* font) {
    if (!m_pEdit || !font) return;
    platform::SendEditFieldMessage(m_pEdit, platform::MSG_SETFONT, reinterpret_cast<uintptr_t>(font), 1);
    platform::SelectTextFont(m_pDC, font);
}

void CUITextInputBox::SetTextLimit(int count) {
    // A negative count is raised to 0 first; cast to an unsigned type it would become a huge
    // limit.
    if (m_pEdit) platform::SendEditFieldMessage(m_pEdit, platform::EM_LIMITTEXT, static_cast<uintptr_t>(std::max(count, 0)), 0);
}

void CUITextInputBox::SetTextColor(int alpha, int red, int green, int blue) {
    m_TextColor = MakeColorARGB(alpha, red, green, blue);
}

void CUITextInputBox::SetBackColor(int alpha, int red, int green, int blue) {
    m_BackColor = MakeColorARGB(alpha, red, green, blue);
}

void CUITextInputBox::SetSelectColor(int alpha, int red, int green, int blue) {
    m_SelectColor = MakeColorARGB(alpha, red, green, blue);
}

void CUITextInputBox::SetText(const char* text) {
    if (!m_pEdit) return;
    if (!text) {
        platform::SetEditFieldText(m_pEdit, u"");
        return;
    }
    const CLanguageHelper* helper = GetLanguageHelper();
    if (!helper) return;
    std::u16string wide;
    helper->ToWide(wide, text);
    // A refused text leaves the old one in place. The longest accepted one, 255 units, fits with
    // its terminator into the 256-unit buffer that Render uses.
    if (wide.size() < 256) platform::SetEditFieldText(m_pEdit, wide);
}

void CUITextInputBox::GetTextW(char16_t* buffer, int size) {
    if (!buffer || size <= 0) return;
    std::u16string text = platform::GetEditFieldText(m_pEdit);
    // One unit is kept for the terminator. For size 3 and a letter followed by a surrogate pair, n
    // is 2, the second unit is the first half of the pair, and n drops to 1.
    size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    if (n > 0 && n < text.size() && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;  // no half pair
    std::copy(text.begin(), text.begin() + static_cast<long>(n), buffer);
    buffer[n] = 0;
}

void CUITextInputBox::GetText(char* buffer, int size) {
    if (!buffer || size <= 0) return;
    platform::GetEditFieldTextA(m_pEdit, buffer, static_cast<size_t>(size));
}

void CUITextInputBox::SetIMEPosition() {
    // Before the first Render the box has not yet been shown at a position worth following.
    if (!m_bRendered || !m_pEdit) return;
    int cx = 0, cy = 0;
    platform::GetEditFieldCaretPos(m_pEdit, &cx, &cy);
    // The field lies off the window; the point is the caret where the box draws it.
    const int x = static_cast<int>(static_cast<float>(m_iX) * g_fScreenRateX) + cx;
    const int y = static_cast<int>(static_cast<float>(m_iY) * g_fScreenRateY) + cy;
    int curX = 0, curY = 0;
    platform::GetImeCompositionWindow(&curX, &curY);
    // EditProc calls this for each input method message it handles, so the window is moved only
    // when the point has changed.
    if (x != curX || y != curY) platform::SetImeCompositionWindow(x, y);
}

void CUITextInputBox::Render() {
    m_bRendered = 1;
    if (!m_pEdit || !m_pDC || !platform::IsEditFieldVisible(m_pEdit)) return;
    const CLanguageHelper* helper = GetLanguageHelper();
    if (!helper) return;
    const int dx = static_cast<int>(static_cast<float>(m_iX) * g_fScreenRateX);
    const int dy = static_cast<int>(static_cast<float>(m_iY) * g_fScreenRateY);
    const int dw = static_cast<int>(static_cast<float>(m_iWidth) * g_fScreenRateX);
    const int dh = static_cast<int>(static_cast<float>(m_iHeight) * g_fScreenRateY);
    // The text width is extended by these 4 pixels, so that a caret behind the last character
    // still lies in the copied area. The caret itself is drawn 4 - 3 = 1 pixel wide.
    m_fCaretWidth = 4.0f;
    // Measured once, while still 0. It serves as the least height of a single line, so an empty
    // box still has room for its caret.
    if (m_fLineHeight == 0) {
        platform::TextSize q{0, 0};
        helper->GetTextExtent(m_pDC, "Q", 1, &q);
        m_fLineHeight = static_cast<float>(q.cy);
    }
    if (HasOption(TEXTBOX_DARK_BACKDROP))
        RenderFrame(m_iX, m_iY - 1, m_iWidth, m_iHeight - 1, MakeColorRGBA(0, 0, 0, 128));

    // The earlier procedure is called directly with the box's own context, which makes the field
    // paint into the bitmap. Erasing comes first, or the glyphs of the previous frame would remain
    // under the new ones.
    platform::CallEditFieldProc(m_pPrevProc, m_pEdit, platform::MSG_ERASEBKGND, reinterpret_cast<uintptr_t>(m_pDC), 0);
    platform::CallEditFieldProc(m_pPrevProc, m_pEdit, platform::MSG_PAINT, reinterpret_cast<uintptr_t>(m_pDC), 0);

    if (!m_bMultiline) {
        char text[256];
        char16_t wide[256];
        GetText(text, sizeof(text));
        GetTextW(wide, 256);
        platform::TextSize measured{0, 0};
        if (m_bPassword) {
            // The mask is measured as one star per byte of the text.
            CUIRenderText::GetInstance()->SetFont(g_hFontBold);
            const std::string stars(std::strlen(text), '*');
            helper->GetTextExtent(m_pDC, stars.c_str(), static_cast<int>(stars.size()), &measured);
            CUIRenderText::GetInstance()->SetFont(g_hFontNormal);
        } else {
            helper->GetTextExtentW(m_pDC, wide, static_cast<int>(std::char_traits<char16_t>::length(wide)), &measured);
        }
        const int w = std::min(static_cast<int>(static_cast<float>(measured.cx) + m_fCaretWidth), dw);
        const int h = std::min(static_cast<int>(std::max(static_cast<float>(measured.cy), m_fLineHeight)), dh);
        // Rounded up, so a width one pixel beyond a strip gives two tiles, the second 1 pixel
        // wide. Empty text still has the caret's 4 pixels and so gets one tile.
        const int tiles = w > 0 ? (w + FONT_STRIP_WIDTH - 1) / FONT_STRIP_WIDTH : 0;
        for (int i = 0; i < tiles; ++i) {
            const int tw = i == tiles - 1 ? w - FONT_STRIP_WIDTH * (tiles - 1) : FONT_STRIP_WIDTH;
            // The bitmap has 3 bytes per pixel, and a single line starts in its top row, so the
            // offset only moves sideways. The tile is drawn before the next one is written to the
            // strip.
            WriteInputTextToTexture(3 * FONT_STRIP_WIDTH * static_cast<size_t>(i), tw, h);
            UploadAndRenderInputText(dx + FONT_STRIP_WIDTH * i, dy, tw, h);
        }
    } else {
        // Counts whole lines: a height of 100 with lines of 12 gives 8. The thumb height and the
        // test for a scrollable text rely on it.
        m_iVisibleLines = m_fLineHeight > 0 ? static_cast<int>(static_cast<float>(dh) / m_fLineHeight) : 0;
        const int columns = (dw + FONT_STRIP_WIDTH - 1) / FONT_STRIP_WIDTH;
        const int rows = (dh + FONT_STRIP_ROWS - 1) / FONT_STRIP_ROWS;
        const size_t stride = static_cast<size_t>(platform::TextDCStride(m_pDC));
        // A multi-line box copies its full area, not just the measured text. The last row and
        // column take the remainder, so nothing is read past the bitmap's edge.
        for (int r = 0; r < rows; ++r) {
            const int th = r == rows - 1 ? dh - FONT_STRIP_ROWS * (rows - 1) : FONT_STRIP_ROWS;
            for (int c = 0; c < columns; ++c) {
                const int tw = c == columns - 1 ? dw - FONT_STRIP_WIDTH * (columns - 1) : FONT_STRIP_WIDTH;
                // The offset goes r strips down and c strips across. WriteInputTextToTexture works
                // r and c back out of it, so both places must use the same formula.
                WriteInputTextToTexture(stride * FONT_STRIP_ROWS * static_cast<size_t>(r) +
                                            3 * FONT_STRIP_WIDTH * static_cast<size_t>(c),
                                        tw, th);
                UploadAndRenderInputText(dx + FONT_STRIP_WIDTH * c, dy + FONT_STRIP_ROWS * r, tw, th);
            }
        }
        if (m_bCreated && m_bShowScrollBar) RenderScrollBar();
    }
    // This count is the caret's clock: it advances once per completed drawing, not by elapsed
    // time.
    ++m_iCaretCount;
}

// Copies one tile of the bitmap into the strip and recolours it on the way. The caret is not part
// of the painted bitmap; it is laid over the pixels here.
void CUITextInputBox::WriteInputTextToTexture(size_t sourceOffset, int width, int height) {
    // The caret shows for 12 drawings and hides for the next 12. Setting the count to 0 therefore
    // makes it visible at once, as OnChar does on typing.
    const bool caretShown = HaveFocus() && (m_iCaretCount % 24) < 12;
    const size_t stride = static_cast<size_t>(platform::TextDCStride(m_pDC));
    if (stride == 0) return;
    // The remainder within a row gives the column, the whole division gives the row. The caret is
    // then shifted into the tile's own coordinates; in a tile that does not contain it, no pixel
    // passes the test.
    const int column = static_cast<int>((sourceOffset % stride) / (3 * FONT_STRIP_WIDTH));
    const int row = static_cast<int>(sourceOffset / (stride * FONT_STRIP_ROWS));
    int caretX = 0, caretY = 0;
    platform::GetEditFieldCaretPos(m_pEdit, &caretX, &caretY);
    caretX -= FONT_STRIP_WIDTH * column;
    caretY -= FONT_STRIP_ROWS * row;
    const int caretW = static_cast<int>(m_fCaretWidth - 3), caretH = static_cast<int>(m_fLineHeight);
    CopyToFontStrip(m_pDC, sourceOffset, width, height, [&](const uint8_t* pixel, int c, int r) -> uint32_t {
        const bool inCaret = caretShown && c >= caretX && c < caretX + caretW && r >= caretY && r < caretY + caretH;
        // The first byte of the painted pixel picks the colour: 255 is text, 0 is background, and
        // values between are treated as selection. Under the caret, text takes the background
        // colour, so the character stays readable.
        if (pixel[0] == 255) return inCaret ? m_BackColor : m_TextColor;
        if (pixel[0] == 0) return inCaret ? kCaretColour : m_BackColor;
        return inCaret ? kCaretColour : kSelectionColour;
    });
}

void CUITextInputBox::UploadAndRenderInputText(int x, int y, int width, int height) {
    UploadAndRenderFontStrip(x, y, width, height);
}

// Works in the box's unscaled units and leaves its results in members for UpdateMouse. The track
// runs from 9 units below the top of the box to 9 above its bottom.
void CUITextInputBox::RenderScrollBar() {
    const int lines = static_cast<int>(platform::SendEditFieldMessage(m_pEdit, platform::EM_GETLINECOUNT, 0, 0));
    const int pos = platform::GetEditFieldScrollPos(m_pEdit);
    const float x = static_cast<float>(m_iX), y = static_cast<float>(m_iY);
    const float w = static_cast<float>(m_iWidth), h = static_cast<float>(m_iHeight);
    const float bx = x + w - 13;
    m_fBarWidth = 13;
    m_fTrackTop = y + 9;
    m_fTrackBottom = y + h - 9;
    const float span = m_fTrackBottom - m_fTrackTop;
    const float n = lines > 0 ? static_cast<float>(lines) : 1.0f;
    // The thumb covers the visible share of the text. With a track of 100, 5 visible lines and 20
    // in all, it is 25 high, and at scroll position 10 it starts 50 below the track top. The limit
    // of 1 keeps a short text from giving a thumb longer than the track.
    m_fThumbHeight = span * std::min(1.0f, static_cast<float>(m_iVisibleLines) / n);
    m_fThumbTop = m_fTrackTop + span * std::min(1.0f, static_cast<float>(pos) / n);

    const bool upHeld = g_bMouseLeftPressed && IsMouseInBox(static_cast<int>(x + w - 13), m_iY - 4, 13, 13, 1);
    // The held up arrow uses the down arrow's part of the texture with negative extents, so it is
    // flipped both ways: v runs from 0.90625 back to 0.5. The held down arrow borrows from the up
    // arrow in the same manner.
    if (upHeld)
        RenderBitmap(TEXTURE_WIN_SCROLLBAR, bx, y - 4, 13, 13, 0.8125f, 0.90625f, -0.8125f, -0.40625f);
    else
        RenderBitmap(TEXTURE_WIN_SCROLLBAR, bx, y - 4, 13, 13, 0, 0.09375f, 0.8125f, 0.40625f);
    const bool downHeld = g_bMouseLeftPressed && IsMouseInBox(static_cast<int>(x + w - 13), m_iY + m_iHeight - 9, 13, 13, 1);
    if (downHeld)
        RenderBitmap(TEXTURE_WIN_SCROLLBAR, bx, y + h - 9, 13, 13, 0.8125f, 0.5f, -0.8125f, -0.40625f);
    else
        RenderBitmap(TEXTURE_WIN_SCROLLBAR, bx, y + h - 9, 13, 13, 0, 0.5f, 0.8125f, 0.40625f);

    EnableAlphaBlend(true);
    SetWindowColor(2, 1.0f);
    RenderColorRect(bx, m_fTrackTop, 1, span);
    RenderColorRect(x + w - 1, m_fTrackTop, 1, span);
    EndRenderColor();
    DisableAlphaBlend();

    const float tx = bx + 1;
    // One thin slice is stretched over the thumb's height, then 1-unit caps go on both ends. Any
    // thumb height works without distorting the caps.
    RenderBitmap(TEXTURE_WIN_SCROLLBAR, tx, m_fThumbTop, 12, m_fThumbHeight, 0, 0.03125f, 0.6875f, 0.03125f);
    RenderBitmap(TEXTURE_WIN_SCROLLBAR, tx, m_fThumbTop, 11, 1, 0, 0, 0.6875f, 0.03125f);
    RenderBitmap(TEXTURE_WIN_SCROLLBAR, tx, m_fThumbTop + m_fThumbHeight, 11, 1, 0, 0.0625f, 0.6875f, 0.03125f);
}

// The arrow and track repeat: at once, then after 15 counted ticks on every tick. Answers 1 when it scrolled.
int CUITextInputBox::ScrollRepeat(int& counter, uintptr_t scroll) {
    if (counter == 0) {
        platform::SendEditFieldMessage(m_pEdit, platform::EM_SCROLL, scroll, 0);
        counter = 1;
        return 1;
    }
    // The counter stops at 16. The first call scrolls, calls 2 to 16 only count, and from the 17th
    // on each call scrolls.
    if (counter > 15) {
        platform::SendEditFieldMessage(m_pEdit, platform::EM_SCROLL, scroll, 0);
        return 1;
    }
    // Time spent while the managed window is not drawn does not bring the repeat closer.
    if (InManagerWindowDrawn(m_iParentId)) ++counter;
    return 0;
}

// The arrows, thumb and track react inside the box, while a drag already begun is followed
// wherever the mouse goes. Needs the geometry of an earlier RenderScrollBar.
int CUITextInputBox::UpdateMouse() {
    const bool inside = IsMouseInBox(m_iX, m_iY - 4, m_iWidth, m_iHeight + 8, 1) != 0;
    if (inside) {
        // Letting go of the button, or being in a state other than 0, rearms both counters, so the
        // next press scrolls at once.
        if (!g_bMouseLeftPressed || m_iState != 0) {
            m_iLineRepeat = 0;
            m_iPageRepeat = 0;
        } else if (m_bMultiline && m_pEdit) {
            // Only a multi-line box has a scroll bar to press.
            const int sx = m_iX + m_iWidth - 15;
            if (IsMouseInBox(sx, m_iY - 4, 13, 13, 1)) {
                // The sound has to be decided before ScrollRepeat raises the counter; it then
                // plays on the first press and not on the repeats.
                if (m_iLineRepeat == 0) PlaySoundEffect(kClickSound);
                ScrollRepeat(m_iLineRepeat, platform::SB_LINEUP);
            }
            if (IsMouseInBox(sx, m_iY + m_iHeight - 9, 13, 13, 1)) {
                if (m_iLineRepeat == 0) PlaySoundEffect(kClickSound);
                ScrollRepeat(m_iLineRepeat, platform::SB_LINEDOWN);
            }
            const int lines = static_cast<int>(platform::SendEditFieldMessage(m_pEdit, platform::EM_GETLINECOUNT, 0, 0));
            if (lines >= m_iVisibleLines) {
                const int bx = m_iX + m_iWidth - 14;
                const int barW = static_cast<int>(m_fBarWidth);
                if (IsMouseInBox(bx, static_cast<int>(m_fThumbTop), barW, static_cast<int>(m_fThumbHeight), 1)) {
                    // A drag begins only when no control holds the capture. The distance from the
                    // thumb's top to the mouse is kept, so the thumb does not jump to the pointer.
                    if (m_iState == 0 && g_iCaptureControlId == 0) {
                        g_iCaptureControlId = m_iControlId;
                        SetState(UI_STATE_DRAG);
                        m_fDragOffset = static_cast<float>(g_iMouseY) - m_fThumbTop;
                    }
                } else if (InManagerWindowDrawn(m_iParentId)) {
                    // Above and below the thumb share one counter. If paging brings the thumb
                    // under the still pressed mouse, the branch above takes over and a drag
                    // begins.
                    const bool above = IsMouseInBox(bx, static_cast<int>(m_fTrackTop), barW,
                                                    static_cast<int>(m_fThumbTop - m_fTrackTop), 1) != 0;
                    const bool below =
                        IsMouseInBox(bx, static_cast<int>(m_fThumbTop + m_fThumbHeight), barW,
                                     static_cast<int>(m_fTrackBottom - m_fThumbTop - m_fThumbHeight), 1) != 0;
                    if (above) ScrollRepeat(m_iPageRepeat, platform::SB_PAGEUP);
                    else if (below) ScrollRepeat(m_iPageRepeat, platform::SB_PAGEDOWN);
                }
            }
        }
        g_bMouseOverInterface = true;
        if (g_bMouseLeftPressed) {
            // This runs on each update with the button down inside the box, so the whole text is
            // selected again as long as the press lasts.
            GiveFocus(1);
            g_iHeroClickRepeat = 0;
            g_iHeroClickDelay = 6;
        }
    }
    if (m_iState == UI_STATE_DRAG) {
        if (g_bMouseLeftPressed) {
            g_bMouseOverInterface = true;
            m_fThumbTop = static_cast<float>(g_iMouseY) - m_fDragOffset;
            const float span = m_fTrackBottom - m_fTrackTop;
            const int lines = static_cast<int>(platform::SendEditFieldMessage(m_pEdit, platform::EM_GETLINECOUNT, 0, 0));
            const int line = span > 0 ? static_cast<int>((m_fThumbTop - m_fTrackTop + 0.5f) / span * static_cast<float>(lines)) : 0;
            platform::SetEditFieldScrollPos(m_pEdit, line);
            // Line scrolling is relative to the present position. Going far up first makes the top
            // the starting point, so the second message lands on the wanted line.
            platform::SendEditFieldMessage(m_pEdit, platform::EM_LINESCROLL, 0, -10000);
            platform::SendEditFieldMessage(m_pEdit, platform::EM_LINESCROLL, 0, line);
        } else {
            SetState(0);
            // The capture is given up only if this box still holds it; another control's drag is
            // left alone.
            if (g_iCaptureControlId == m_iControlId) g_iCaptureControlId = 0;
        }
    }
    return inside ? 1 : 0;
}

// Calls the stored procedure directly. Sending the message to the field would enter EditProc
// again, and a character would loop through OnChar.
intptr_t CUITextInputBox::PassToEdit(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    return platform::CallEditFieldProc(m_pPrevProc, m_pEdit, message, wParam, lParam);
}

// Handles Tab and Enter first, then the option filters. A return of 0 without PassToEdit means
// that the field does not see the character.
intptr_t CUITextInputBox::OnChar(uintptr_t code) {
    m_iCaretCount = 0;
    switch (code) {
    case 9:
        // The focus moves only to a target in state 0. Without one, a box outside the managed
        // windows passes Tab to the main window if it has a parent.
        if (m_pTabTarget && m_pTabTarget->GetState() == 0) {
            m_pTabTarget->GiveFocus(1);
            m_pTabTarget->ResetCaretCount();
        } else if (m_iParentId == 0 && m_hParent) {
            platform::SendMessage(platform::MSG_CHAR, 9, 0);
        }
        return 0;
    case 13:
        // Ignoring Enter means not announcing it: the character still reaches the field. Otherwise
        // Enter goes to the main window, or as a UI message to the managed window that owns the
        // box.
        if (GetFriendMenu()->IsSwitchMode() || m_bIgnoreEnter || m_bMultiline) return PassToEdit(platform::MSG_CHAR, code, 0);
        if (m_iParentId == 0) {
            if (m_hParent) platform::SendMessage(platform::MSG_CHAR, 13, 0);
        } else if (VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow()) {
            host->SendUIMessageToWindow(m_iParentId, UI_MSG_ENTER, 0, nullptr);
        }
        return 0;
    case 25:
    case 26:
    case 27:
    case 28: return 0;
    default: break;
    }
    // Codes above 0xFFFF do not fit one UTF-16 unit and would be cut by the cast, so they stay
    // unconverted.
    const uintptr_t converted = code <= 0xFFFF ? CLanguageHelper::ToHalfWidth(static_cast<char16_t>(code)) : code;
    // Besides digits, the control codes for Backspace (8), copy (3) and cut (24) pass. Paste (22)
    // passes only when the clipboard check succeeds, since pasted text does not come through here
    // character by character.
    if (HasOption(TEXTBOX_DIGITS_ONLY)) {
        // The character as typed decides: full-width digits from an input method stay out.
        const bool pass = code == 8 || code == 3 || code == 24 || (code == 22 && IsClipboardDigits(m_hParent) == 1) ||
                          (code >= '0' && code <= '9');
        return pass ? PassToEdit(platform::MSG_CHAR, converted, 0) : 0;
    }
    // Stricter about control codes than the digits filter: of these only Backspace passes, so
    // copy, cut and paste do nothing here.
    if (HasOption(TEXTBOX_LETTERS_AND_DIGITS)) {
        if (code == 8 || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'))
            return PassToEdit(platform::MSG_CHAR, code, 0);
        // Lower case is stored as upper case: 'a' is 97, and 97 - 32 is 65, 'A'.
        if (code >= 'a' && code <= 'z') return PassToEdit(platform::MSG_CHAR, code - 32, 0);
        return 0;
    }
    return PassToEdit(platform::MSG_CHAR, converted, 0);
}

// A static function has no box of its own, so it finds the box through the user data that Init
// stored on the field.
intptr_t CUITextInputBox::EditProc(platform::EditField* field, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    auto* box = static_cast<CUITextInputBox*>(platform::GetEditFieldUserData(field));
    if (!box) return 0;
    switch (message) {
    case platform::MSG_CHAR: return box->OnChar(wParam);
    case platform::MSG_SYSKEYDOWN: return 0;
    case platform::MSG_IME_STARTCOMPOSITION:
    case platform::MSG_IME_ENDCOMPOSITION:
    case platform::MSG_IME_COMPOSITION:
    case platform::MSG_IME_NOTIFY:
        // The composition window is placed before the field handles the message. The message goes
        // to the main window as well when there is a parent, and then on to the field.
        box->SetIMEPosition();
        if (box->m_hParent) platform::SendMessage(message, wParam, lParam);
        // Opening or closing the input method in a box with a character filter turns it off again,
        // as composed text has no use there.
        if (message == platform::MSG_IME_NOTIFY && wParam == platform::IMN_SETOPENSTATUS &&
            (box->HasOption(TEXTBOX_DIGITS_ONLY) || box->HasOption(TEXTBOX_LETTERS_AND_DIGITS)))
            DisableIMEForInput(1);
        return box->PassToEdit(message, wParam, lParam);
    case platform::MSG_KEYDOWN:
        // The caret shows at once after an arrow key; F5 switches between the chat windows.
        if (wParam >= static_cast<uintptr_t>(platform::VK_LEFT) && wParam <= static_cast<uintptr_t>(platform::VK_DOWN))
            box->m_iCaretCount = 0;
        // The repeat flag is tested so that holding F5 switches once and does not flip through the
        // windows.
        if (wParam == static_cast<uintptr_t>(platform::VK_F5) && (lParam & platform::KEY_REPEATED) == 0)
            GetFriendMenu()->SwitchWindow(1);
        return box->PassToEdit(message, wParam, lParam);
    default: return box->PassToEdit(message, wParam, lParam);
    }
}

// OnChar asks this before letting a paste into a digits-only box. The test is by UTF-16 unit, so
// one space, sign or full-width digit is enough to turn the whole text down.
int IsClipboardDigits(void* /*window*/) {
    std::u16string text;
    if (!platform::GetClipboardText(&text)) return 0;
    for (char16_t c : text)
        if (c < u'0' || c > u'9') return 0;
    return 1;
}
