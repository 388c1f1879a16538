// The list box template of the classic controls: rows of one type stored by value, newest at the front
// and on the bottom line, a scroll offset, a selected line, per-row marks, the resize and selection
// messages, the drawing and mouse row walks, the keyboard, the wheel and the scroll bar.
#pragma once
#include <deque>
#include <initializer_list>
#include <utility>

#include "core/mouse_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "assets/sound_effects.h"
#include "ui/classic/list_scroll_bar.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/ui_control.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/classic/ui_window_mgr.h"

// Keeps rows in a deque whose front is the bottom line, and counts both the scroll offset and the
// 1-based selected line from that end, so going up the screen means going to higher indices. The
// base Update drains queued messages into MessageHook before it runs UpdateMouse, which turns keys
// into posted messages, turns the wheel and the scroll bar into offset changes, and walks the
// visible rows through RowAction. Render walks the same rows through RenderRow. Both walks share
// m_Cursor, which SeekFirstVisible has to place first. The mouse tests on the bar read the
// geometry LayoutScrollBar last stored.
constexpr int LIST_BOX_MAX_ROWS = 150;
constexpr int LIST_LINE_HEIGHT = 13;

// Every row type begins with int32_t Marked (1 marked, 0 not); the template touches nothing else of a row.
template <typename T>
class CUITextListBox : public CUIControl {
public:
    using Rows = std::deque<T>;
    using Position = typename Rows::iterator;

    CUITextListBox() {
        m_iHitMode = 2;  // y is the bottom edge
        SetSelectLine(0);
        m_Cursor = m_Rows.end();
    }
    // A virtual call in a destructor resolves to this class's own Clear, so an override in a
    // derived box does not run here.
    ~CUITextListBox() override { Clear(); }
    CUITextListBox(const CUITextListBox&) = delete;
    CUITextListBox& operator=(const CUITextListBox&) = delete;

    void Render() override;
    int UpdateMouse() override;
    int MessageHook() override;

    virtual void Clear() {
        m_Rows.clear();
        SetAllSelected(0);
        SetSelectLine(0);
        m_iScrollOffset = 0;
        // Clearing a deque invalidates its iterators, so the cursor has to be taken again.
        m_Cursor = m_Rows.end();
    }
    virtual void SpareHook() {}
    // Moves the view n lines toward row 0, within 0 .. rows - lines; nothing while the rows fit.
    virtual void Scroll(int n) {
        // With 20 rows, 8 lines and offset 5, Scroll(-1000) gives 1005 and is cut to 12, which
        // shows rows 12 to 19. Scroll(0) moves nothing and serves to clamp the offset again. With
        // fewer rows than lines the offset stays as it is.
        if (GetRowCount() < m_iLineNum) return;
        m_iScrollOffset -= n;
        if (m_iScrollOffset < 0) m_iScrollOffset = 0;
        else if (m_iScrollOffset > GetRowCount() - m_iLineNum) m_iScrollOffset = GetRowCount() - m_iLineNum;
    }
    virtual int GetLineNum() const { return m_iLineNum; }
    virtual void SetLineNum(int n) { m_iLineNum = n; }
    virtual void ChangeLineNum(int n) { m_iLineNum = n; }
    virtual void ResizeLineNum(int steps) {
        // One step is three lines and a negative step shrinks the box, to three lines at the
        // least. The scroll offset is not adjusted here.
        m_iLineNum += 3 * steps;
        if (m_iLineNum < 3) m_iLineNum = 3;
    }
    // Uses m_Cursor as its loop variable, as HasSelection and CollectSelected do. Calling one of
    // them from RenderRow or RowAction would move the cursor under the running WalkRows.
    virtual void SetAllSelected(int v) {
        for (m_Cursor = m_Rows.begin(); m_Cursor != m_Rows.end(); ++m_Cursor) m_Cursor->Marked = v;
    }
    virtual bool HasSelection() {
        for (m_Cursor = m_Rows.begin(); m_Cursor != m_Rows.end(); ++m_Cursor)
            if (m_Cursor->Marked == 1) return true;
        return false;
    }
    // Appends pointers to the marked rows to the caller's queue; answers how many were appended.
    virtual int CollectSelected(std::deque<T*>& out) {
        int n = 0;
        for (m_Cursor = m_Rows.begin(); m_Cursor != m_Rows.end(); ++m_Cursor) {
            if (m_Cursor->Marked != 1) continue;
            // The pointer refers to the row inside m_Rows. Adding rows at either end of a deque
            // keeps it valid; erasing that row or clearing the list does not.
            out.push_back(&*m_Cursor);
            ++n;
        }
        return n;
    }
    // Counts what is on show, so with m_bShowLines set this is the size of m_Lines and can differ
    // from m_Rows.size().
    virtual int GetRowCount() const { return static_cast<int>(Shown().size()); }
    virtual void SetSelectLine(int n) {
        m_iSelectLine = n;
        if (m_iSelectLine > GetRowCount()) m_iSelectLine = GetRowCount();
    }
    // Up on the screen is toward older rows, hence the addition. With nothing selected (0) the
    // call leaves it so.
    virtual void MoveSelectionUp(int n) {
        if (m_Rows.empty()) {
            m_iSelectLine = 0;
        } else if (m_iSelectLine != 0) {
            m_iSelectLine += n;
            if (m_iSelectLine > GetRowCount()) m_iSelectLine = GetRowCount();
        }
    }
    virtual void MoveSelectionDown(int n) {
        if (m_Rows.empty()) {
            m_iSelectLine = 0;
        } else if (m_iSelectLine != 0) {
            m_iSelectLine -= n;
            // Stops at the newest row; falling to 0 would drop the selection.
            if (m_iSelectLine <= 0) m_iSelectLine = 1;
        }
    }
    // The selected row of m_Rows, or the end when none is selected or the rows run out.
    virtual Position GetSelectedRow() {
        if (m_Rows.empty()) {
            m_iSelectLine = 0;
            return m_Rows.end();
        }
        // The line was limited by GetRowCount, which may count m_Lines, so it is checked again
        // against m_Rows before it becomes an index.
        if (m_iSelectLine <= 0 || m_iSelectLine > static_cast<int>(m_Rows.size())) return m_Rows.end();
        return m_Rows.begin() + (m_iSelectLine - 1);
    }
    virtual int GetSelectLine() const { return m_iSelectLine; }
    // Keeps the m_iMaxRows newest rows; once the limit is reached the selected line is cleared.
    virtual void TrimRows() {
        // With the default limit, 149 rows change nothing, 150 rows only clear the selection, and
        // 152 rows also lose the two at the back, the oldest.
        if (static_cast<int>(m_Rows.size()) < m_iMaxRows) return;
        while (static_cast<int>(m_Rows.size()) > m_iMaxRows) m_Rows.pop_back();
        SetSelectLine(0);
    }
    virtual void LayoutScrollBar();
    // Has to run before each WalkRows, since adding or removing rows can invalidate the cursor. An
    // offset beyond the rows leaves it at the end, and the walk then visits nothing.
    virtual void SeekFirstVisible() {
        m_Cursor = Shown().begin();
        for (int i = 0; i < m_iScrollOffset && m_Cursor != Shown().end(); ++i) ++m_Cursor;
    }
    virtual bool IsMouseInList() { return IsMouseInBox(m_iX, m_iY, m_iWidth, m_iHeight, 2) != 0; }
    virtual void RenderFrame() = 0;
    // Row-walk results: above 0 the row took its line, 0 none (the next row shares it), below 0 it
    // took 1 + |result| lines.
    virtual int RenderRow(int line) = 0;
    virtual void RenderAfterRows() {}
    virtual int RowAction(int line) = 0;
    virtual int MouseDownHook() { return 1; }
    virtual void RebuildLines() {}

    int GetScrollOffset() const { return m_iScrollOffset; }
    void SetScrollOffset(int offset) { m_iScrollOffset = offset; }
    Rows& GetRows() { return m_Rows; }
    Rows& GetLines() { return m_Lines; }
    float GetThumbY() const { return m_fThumbY; }
    float GetThumbHeight() const { return m_fThumbHeight; }
    float GetTrackTop() const { return m_fTrackTop; }
    float GetTrackBottom() const { return m_fTrackBottom; }

protected:
    const Rows& Shown() const { return m_bShowLines ? m_Lines : m_Rows; }
    Rows& Shown() { return m_bShowLines ? m_Lines : m_Rows; }
    // The drawing and the mouse pass walk the visible lines alike.
    template <typename Fn>
    void WalkRows(Fn rowFn) {
        int i = 0;
        while (i < m_iLineNum && m_Cursor != Shown().end()) {
            const int r = rowFn(i);
            if (r < 0) i -= r;
            else if (r == 0) i -= 1;
            ++m_Cursor;
            ++i;
        }
    }
    // The arrow and page repeat: at once, then after 15 counted ticks on every tick; inside a window of
    // the friend system only ticks after its manager drew count.
    bool Repeat(int& counter) {
        // The first call answers true and sets 1, the next fifteen answer false while the counter
        // climbs to 16, and from then on each call answers true. The caller sets the counter back
        // to 0.
        if (counter == 0) {
            counter = 1;
            return true;
        }
        if (counter > 15) return true;
        ++counter;
        return false;
    }
    bool ManagerDrawn() const {
        // A box without a parent window does not depend on the manager; one with a parent but no
        // host counts as not drawn.
        if (m_iParentId == 0) return true;
        VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow();
        return host && host->IsWindowMgrRendered();
    }

    Rows m_Rows;
    // Shared by the row walks and the loops over marks; it points into m_Rows or m_Lines,
    // depending on who set it last.
    Position m_Cursor;
    int m_bSelectable = 0;
    int m_iKeyRepeat = 0;
    // 1-based from the newest row, 0 for none.
    int m_iSelectLine = 0;
    // Chooses which deque is drawn, counted and scrolled: m_Lines when set, otherwise m_Rows.
    // Marks and the selected row are looked up in m_Rows either way.
    int m_bShowLines = 0;
    Rows m_Lines;
    int m_iMaxRows = LIST_BOX_MAX_ROWS;
    // How many of the newest rows lie hidden below the bottom line; 0 shows the newest.
    int m_iScrollOffset = 0;
    int m_iLineNum = 0;
    float m_fTrackTop = 0;
    float m_fTrackBottom = 0;
    float m_fThumbY = 0;
    float m_fBarWidth = 13;
    float m_fThumbHeight = 0;
    // Distance from the thumb's top to the mouse at the moment of the grab.
    float m_fDragOffset = 0;
    int m_iArrowRepeat = 0;
    int m_iPageRepeat = 0;
    // When 1, a resize keeps the row on the top line in place, as MessageHook works out.
    int m_bKeepBottom = 0;
    int m_iBarStyle = 1;
    int m_bTexturedBar = 0;
};

template <typename T>
void CUITextListBox<T>::Render() {
    RenderFrame();
    // Placed after RenderFrame, so whatever that override does to the rows or the cursor is over
    // before the walk starts.
    SeekFirstVisible();
    gl.Color3f(1.0f, 1.0f, 1.0f);
    CUIRenderText::GetInstance()->SetFont(g_hFontNormal);
    WalkRows([this](int line) { return RenderRow(line); });
    RenderAfterRows();
}

template <typename T>
int CUITextListBox<T>::MessageHook() {
    switch (GetMessageId()) {
    case UI_MSG_RESIZE:
        // Comes first because the test on m_Lines and the clamp in Scroll below need the new
        // number of lines.
        RebuildLines();
        if (m_iParentId != 0) {
            const int old = m_iLineNum;
            // The cast cuts toward zero, so n lines need half a line to spare: height 135 gives
            // 9.88 and 9 lines, height 137 gives 10.04 and 10 lines.
            ChangeLineNum(static_cast<int>(static_cast<double>(m_iHeight) / 13.0 - 0.5));
            // Offset plus line count stays constant, which holds the top row: offset 5 with 10
            // lines shows rows 5 to 14, and after shrinking to 7 lines offset 8 shows rows 8 to
            // 14. Scroll(0) then brings the result back into range.
            if (m_bKeepBottom == 1 && static_cast<int>(m_Lines.size()) >= m_iLineNum) m_iScrollOffset += old - m_iLineNum;
            Scroll(0);
        }
        break;
    case UI_MSG_LIST_FAR_END:
        // Relies on the clamps: 1000 is simply more than the default row limit, so view and
        // selection both stop at the oldest row.
        Scroll(-1000);
        if (m_bSelectable == 1 && !m_Rows.empty()) SetSelectLine(1000);
        break;
    case UI_MSG_SELECT_UP:
    case UI_MSG_SELECT_DOWN:
        if (m_bSelectable != 1 || m_Rows.empty()) break;
        if (GetMessageId() == UI_MSG_SELECT_UP) MoveSelectionUp(1);
        else MoveSelectionDown(1);
        if (static_cast<int>(m_Rows.size()) > m_iLineNum) {
            const int s = GetSelectLine() - 1;
            int target = m_iScrollOffset;
            if (s >= m_iScrollOffset + m_iLineNum) target = s - m_iLineNum + 1;
            else if (s < m_iScrollOffset) target = s;
            else break;
            Scroll(m_iScrollOffset - target);
        }
        break;
    default: break;
    }
    // 0 lets DefaultMessageProc run as well, which applies the anchor and resize rules.
    return 0;
}

template <typename T>
void CUITextListBox<T>::LayoutScrollBar() {
    const int rows = GetRowCount(), lines = m_iLineNum;
    const float y = static_cast<float>(m_iY), h = static_cast<float>(m_iHeight);
    if (m_bTexturedBar) {
        m_fTrackTop = y - h;
        m_fTrackBottom = y;
        m_fThumbHeight = 20;
        // The share scrolled, 0 at the newest rows and 1 at the oldest. It is 1 when the rows fit,
        // which puts the thumb at the top and avoids a division by zero.
        const float f = (rows - GetLineNum() <= 0 || rows <= 0)
                            ? 1.0f
                            : static_cast<float>(m_iScrollOffset) / static_cast<float>(rows - GetLineNum());
        // For y 200 and height 130 the track is 70 to 200; 20 rows, 10 lines and offset 5 give f
        // 0.5 and a thumb at 170 - 100 * 0.5 = 120.
        m_fThumbY = m_fTrackBottom - 30 - (m_fTrackBottom - m_fTrackTop - 30) * f;
        return;
    }
    if (m_iBarStyle == 1) {
        m_fTrackTop = y - h + 12;
        m_fTrackBottom = y - 12;
    } else {
        m_fTrackTop = y - h + 21;
        m_fTrackBottom = y - 17;
    }
    float r = rows > 0 ? static_cast<float>(lines) / static_cast<float>(rows) : 1.0f;
    if (r > 1) r = 1;
    m_fThumbHeight = (m_fTrackBottom - m_fTrackTop) * r;
    if (m_fThumbHeight < 2) m_fThumbHeight = 2;
    // Divides by all rows, not by rows minus lines, because the thumb's own height covers the
    // rest. On a track from 88 to 188 with 20 rows and 5 lines the thumb is 25 high, and offset 15
    // puts it at 188 - 75 - 25 = 88, exactly the top.
    const float p = rows > 0 ? static_cast<float>(m_iScrollOffset) / static_cast<float>(rows) : 0.0f;
    const float k = m_fThumbHeight > 2 ? 0.0f : m_fThumbHeight;
    m_fThumbY = m_fTrackBottom - (m_fTrackBottom - m_fTrackTop - k) * p - m_fThumbHeight;
}

template <typename T>
int CUITextListBox<T>::UpdateMouse() {
    int result = 0;
    const int rows = GetRowCount(), lines = m_iLineNum;

    if (m_bSelectable == 1 && g_iFocusControlId == m_iControlId) {
        const bool up = platform::IsVirtualKeyHeld(platform::VK_UP), down = platform::IsVirtualKeyHeld(platform::VK_DOWN);
        for (const auto& key : {std::make_pair(up, UI_MSG_SELECT_UP), std::make_pair(down, UI_MSG_SELECT_DOWN)}) {
            if (!key.first) continue;
            // A held key posts at once, stays silent for five ticks while the counter climbs to 6,
            // then posts every tick. The message waits in this box's own queue until the next
            // Update hands it to MessageHook.
            if (m_iKeyRepeat == 0) {
                PostUIMessage(key.second, 0, nullptr);
                m_iKeyRepeat = 1;
            } else if (m_iKeyRepeat > 5) {
                PostUIMessage(key.second, 0, nullptr);
            } else {
                ++m_iKeyRepeat;
            }
        }
        if (!up && !down) m_iKeyRepeat = 0;
    }

    if (IsMouseInList()) {
        if (g_iMouseWheel != 0) {
            // A positive wheel value goes three rows per notch toward the older ones. The value is
            // then zeroed so that no control updated later scrolls by it too.
            Scroll(-3 * g_iMouseWheel);
            g_iMouseWheel = 0;
        }
        // A drag sets m_iState, so the arrows and paging stay idle while the thumb is held.
        if (!g_bMouseLeftPressed || m_iState != 0) {
            m_iArrowRepeat = 0;
            m_iPageRepeat = 0;
        } else {
            // Pressing inside the list takes the keyboard focus, which the arrow key handling
            // above requires.
            g_iFocusControlId = m_iControlId;
            MouseDownHook();
            if (!m_bTexturedBar) {
                const bool flush = m_iBarStyle == 1;
                const int ax = m_iX + m_iWidth - (flush ? 13 : 21);
                const int upY = flush ? m_iY - m_iHeight : m_iY - m_iHeight + 8;
                const int downY = flush ? m_iY - 13 : m_iY - 21;
                for (const auto& arrow : {std::make_pair(upY, -1), std::make_pair(downY, 1)}) {
                    if (!IsMouseInBox(ax, arrow.first, 13, 13, 1)) continue;
                    if (m_iArrowRepeat == 0) {
                        Scroll(arrow.second);
                        PlaySoundEffect(25);
                        m_iArrowRepeat = 1;
                    } else if (m_iArrowRepeat > 15) {
                        Scroll(arrow.second);
                    } else if (ManagerDrawn()) {
                        ++m_iArrowRepeat;
                    }
                }
            }
            if (rows >= lines) {
                const int cx = m_bTexturedBar ? static_cast<int>(static_cast<float>(m_iX + m_iWidth) - m_fBarWidth)
                                              : m_iX + m_iWidth - (m_iBarStyle == 1 ? 11 : 19);
                const int bw = static_cast<int>(m_fBarWidth);
                if (IsMouseInBox(cx, static_cast<int>(m_fThumbY), bw, static_cast<int>(m_fThumbHeight), 1)) {
                    // The capture is taken only when free. It keeps other controls from claiming
                    // the hover during the drag.
                    if (g_iCaptureControlId == 0) {
                        g_iCaptureControlId = m_iControlId;
                        SetState(UI_STATE_DRAG);
                        m_fDragOffset = static_cast<float>(g_iMouseY) - m_fThumbY;
                    }
                } else {
                    int page = 0;
                    if (IsMouseInBox(cx, static_cast<int>(m_fTrackTop), bw, static_cast<int>(m_fThumbY - m_fTrackTop), 1))
                        page = -lines;
                    else if (IsMouseInBox(cx, static_cast<int>(m_fThumbY + m_fThumbHeight), bw,
                                          static_cast<int>(m_fTrackBottom - m_fThumbY - m_fThumbHeight), 1))
                        page = lines;
                    // The order matters: Repeat advances the counter, so it may be reached only on
                    // ticks where ManagerDrawn holds.
                    if (page != 0 && ManagerDrawn() && Repeat(m_iPageRepeat)) Scroll(page);
                }
            }
        }
        g_bMouseOverInterface = true;
        result = 1;
    }

    // Stands outside the IsMouseInList test so that a drag goes on when the pointer slips off the
    // list.
    if (m_iState == UI_STATE_DRAG) {
        if (g_bMouseLeftPressed) {
            g_bMouseOverInterface = true;
            m_fThumbY = static_cast<float>(g_iMouseY) - m_fDragOffset;
            if (m_bTexturedBar) {
                if (m_fThumbY < m_fTrackTop) m_fThumbY = m_fTrackTop;
                if (m_fThumbY > m_fTrackBottom - 30) m_fThumbY = m_fTrackBottom - 30;
                const float travel = m_fTrackBottom - m_fTrackTop - 30;
                // The inverse of LayoutScrollBar, rounded: its thumb at 120 gives 10 * 50 / 100 +
                // 0.5 = 5.5, cut to offset 5.
                m_iScrollOffset = travel > 0 ? static_cast<int>(static_cast<float>(rows - GetLineNum()) *
                                                                    (m_fTrackBottom - m_fThumbY - 30) / travel +
                                                                0.5f)
                                             : 0;
            } else if (m_fThumbY < m_fTrackTop) {
                m_iScrollOffset = rows - lines;
            } else if (m_fThumbY > m_fTrackBottom - m_fThumbHeight) {
                m_iScrollOffset = 0;
            } else {
                const float k = m_fThumbHeight > 2 ? 0.0f : 1.0f;
                const float span = m_fTrackBottom - m_fTrackTop - k;
                // The half unit guards against the cut to int: the thumb at 88 from the layout
                // example gives 75.5 / 100 * 20 = 15.1, so offset 15 reads back as 15.
                m_iScrollOffset = span > 0 ? static_cast<int>((m_fTrackBottom - m_fThumbY - m_fThumbHeight + 0.5f) /
                                                              span * static_cast<float>(rows))
                                           : 0;
            }
            // Rows can drop below the line count during a drag, which makes rows minus lines
            // negative.
            if (m_iScrollOffset < 0) m_iScrollOffset = 0;
        } else {
            SetState(0);
            if (g_iCaptureControlId == m_iControlId) g_iCaptureControlId = 0;
        }
    }

    SeekFirstVisible();
    // Runs after all scrolling, so RowAction sees the offset just set. While g_iModalWindowId is
    // set the rows do not react, though the scrolling above still does.
    if (g_iModalWindowId == 0) WalkRows([this](int line) { return RowAction(line); });
    return result;
}
