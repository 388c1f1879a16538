// What the derived list boxes share: the y of a line, the row box and its highlight, the line-count
// change, the two ways a new row is shown, the removal of a row, and the classic scroll-bar frame.
#pragma once
#include <cstdint>
#include <cstring>

#include "core/draw_2d.h"
#include "core/render_state.h"
#include "ui/classic/text_list_box.h"

constexpr int TEXTURE_CLASSIC_LIST_BAR = 31221;  // the classic scroll bar's arrows and thumb

// Text colours of the rows: the selected line's and the others'.
constexpr uint32_t LIST_TEXT_SELECTED = 0xFF000000u;  // (0, 0, 0, 255)
constexpr uint32_t LIST_TEXT_NORMAL = 0xFFC8DCE6u;    // (230, 220, 200, 255)

// The classic frame: the two arrow buttons, the track edges and the thumb (over the whole track when the
// rows fit). y is the box's bottom edge.
void RenderClassicListFrame(float x, float y, float width, float height, float barWidth, float trackTop,
                            float trackBottom, float thumbY, float thumbHeight, bool rowsFit);
// The translucent dark back the un-mix, socket and castle-siege boxes draw under their rows.
void RenderListBack(float x, float top, float width, float height);
// The textured track and thumb at (x + width - 8) and (x + width - 12), lowered by shiftY.
void RenderTexturedListBar(int x, int width, float trackTop, float trackBottom, float thumbY, float shiftY,
                           bool pressed);
// The sum of the first n of four column widths.
int SumColumnWidthsOf(const int (&widths)[4], int n);
// Copies at most max bytes of a text and a terminator; a null text gives an empty one.
void CopyListText(char* out, const char* text, size_t max);

template <typename T>
class CUIRowListBox : public CUITextListBox<T> {
    using Base = CUITextListBox<T>;

public:
    // Line 0 is the lowest used line; while the rows are fewer than the lines they fill from the top.
    virtual int GetRowY(int line) {
        const int rows = this->GetRowCount();
        const int n = rows < this->m_iLineNum ? rows : this->m_iLineNum;
        return this->m_iY - this->m_iHeight + LIST_LINE_HEIGHT * (n - 1 - line) + 3;
    }
    // Shrinking below the rows moves the view by one line, whatever the difference; growing beyond the
    // rows shows them from the first.
    void ChangeLineNum(int n) override {
        if (n < this->m_iLineNum && n < this->GetRowCount()) ++this->m_iScrollOffset;
        else if (this->GetRowCount() < n) this->m_iScrollOffset = 0;
        this->m_iLineNum = n;
    }
    bool IsSelectedLine(int line) const { return this->GetSelectLine() == this->m_iScrollOffset + line + 1; }

protected:
    bool IsMouseInRow(int line, int rowHeight = LIST_LINE_HEIGHT) {
        return IsMouseInBox(this->m_iX, GetRowY(line) - 3,
                            static_cast<int>(static_cast<float>(this->m_iWidth) - this->m_fBarWidth + 1), rowHeight,
                            1) != 0;
    }
    // A press in the line's row box selects the line, flips the row's mark and uses up the press.
    bool PressRow(int line, int rowHeight = LIST_LINE_HEIGHT) {
        if (!g_bMouseLeftPressed || !IsMouseInRow(line, rowHeight)) return false;
        this->SetSelectLine(this->m_iScrollOffset + line + 1);
        this->m_Cursor->Marked = (this->m_Cursor->Marked + 1) % 2;
        g_bMouseLeftPressed = false;
        return true;
    }
    // Message 13 with the box's id to its window of the friend system.
    void PostRowActivated() {
        VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow();
        if (host) host->SendUIMessageToWindow(this->m_iParentId, UI_MSG_ROW_ACTIVATED, this->m_iControlId, nullptr);
    }
    // Blending on; the selected line gets a white band at that alpha and black text, the others the
    // normal text colour; texturing on and no text background.
    void OpenRow(int line, float bandAlpha, uint32_t normalText = LIST_TEXT_NORMAL) {
        EnableAlphaBlend(true);
        CUIRenderText* text = CUIRenderText::GetInstance();
        if (IsSelectedLine(line)) {
            gl.Color4f(1.0f, 1.0f, 1.0f, bandAlpha);
            RenderColorRect(static_cast<float>(this->m_iX), static_cast<float>(GetRowY(line) - 3),
                            static_cast<float>(this->m_iWidth) - this->m_fBarWidth + 1, LIST_LINE_HEIGHT);
            gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
            text->SetTextColor(LIST_TEXT_SELECTED);
        } else {
            text->SetTextColor(normalText);
        }
        EnableTexture2D();
        text->SetBgColor(0);
    }
    // The friend system's band: brighter while the box has the keyboard.
    float FocusBandAlpha() const { return g_iFocusControlId == this->m_iControlId ? 0.7f : 0.3f; }
    // A new row at the front, shown on the lowest line and selected.
    void PushSelected(const T& row) {
        this->m_Rows.push_front(row);
        this->SetSelectLine(1);
        this->m_iScrollOffset = 0;
    }
    // A new row at the front while the view stays on the rows added first, the first one selected.
    void PushKeepingTop(const T& row) {
        this->m_Rows.push_front(row);
        this->TrimRows();
        this->SetSelectLine(0);
        ShowTopRows();
    }
    void ShowTopRows() {
        const int rows = this->GetRowCount(), lines = this->m_iLineNum;
        if (rows > lines) ++this->m_iScrollOffset;
        if (rows >= lines && rows - this->m_iScrollOffset < lines) this->m_iScrollOffset = rows - lines;
        this->SetSelectLine(rows);
        this->Scroll(-10000);
    }
    // Erases a row; while the owner edits the rows, or when it is the last, nothing stays selected,
    // otherwise the selection moves one line down.
    void EraseRow(typename Base::Position at, int rowsEdited) {
        if (rowsEdited == 1 || this->m_Rows.size() == 1) {
            this->m_Rows.erase(at);
            this->SetSelectLine(0);
            return;
        }
        if (this->GetSelectLine() != 1) this->MoveSelectionDown(1);
        this->m_Rows.erase(at);
    }
    void RenderClassicFrame() {
        this->LayoutScrollBar();
        RenderClassicListFrame(static_cast<float>(this->m_iX), static_cast<float>(this->m_iY),
                               static_cast<float>(this->m_iWidth), static_cast<float>(this->m_iHeight),
                               this->m_fBarWidth, this->m_fTrackTop, this->m_fTrackBottom, this->m_fThumbY,
                               this->m_fThumbHeight, this->GetRowCount() < this->m_iLineNum);
    }
    void RenderTexturedBar(float shiftY = 0) {
        RenderTexturedListBar(this->m_iX, this->m_iWidth, this->m_fTrackTop, this->m_fTrackBottom, this->m_fThumbY,
                              shiftY, this->m_iState == UI_STATE_DRAG && g_bMouseLeftPressed);
    }
    void LayoutUnlessDragged() {
        if (this->m_iState != UI_STATE_DRAG) this->LayoutScrollBar();
    }
};
