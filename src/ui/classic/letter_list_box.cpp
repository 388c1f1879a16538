// The letter list box of the letter-box tab.
#include "ui/classic/letter_list_box.h"

#include <algorithm>

#include "data/text_table.h"
#include "ui/classic/friend_list_boxes.h"
#include "ui/classic/letter_list.h"
#include "ui/classic/ui_text_helpers.h"

namespace {

// Draws a list of letters and handles the mouse on its rows. The constructor measures the column
// widths from the heading texts, and the drawing code derives its x positions from them. RenderRow
// and RowAction work on the row at m_Cursor and take its place on screen from the line number, so
// the two must belong together when they are called. A check mark set here is also written to the
// shared letter list, which holds its own copy of the row.
constexpr int kTextSenderHeading = 1028;
constexpr int kTextDateHeading = 1029;
constexpr int kTextSubjectHeading = 1030;
// Shared by every letter box of the run; only grows.
int s_iLetterNumber = 0;

}  // namespace

CUILetterListBox::CUILetterListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 6;
    m_fBarWidth = 13;
    m_bSelectable = 1;
    // Room for the check box and the envelope, which starts at 11 and is 13 wide, so it ends at
    // 24.
    m_aColumnWidth[0] = 25;
    // The sender and the shown date ("yy-mm-dd") fit their columns even where the headings are
    // shorter, so neither runs into the next column.
    m_aColumnWidth[1] = std::max(MeasureColumnWidth(g_TextTable.GetText(kTextSenderHeading)), MeasureNameColumnWidth());
    m_aColumnWidth[2] = std::max(MeasureColumnWidth(g_TextTable.GetText(kTextDateHeading)), MeasureColumnWidth("00-00-00"));
    // Measured from the heading alone; RenderRow gives the subject the rest of the row's width
    // instead.
    m_aColumnWidth[3] = MeasureColumnWidth(g_TextTable.GetText(kTextSubjectHeading));
}

void CUILetterListBox::AddText(const char* sender, const char* subject, const char* date, const char* time,
                               int read) {
    LETTERLIST_TEXT row{};
    // Counted up before use, so the first number is 1.
    row.LetterIndex = ++s_iLetterNumber;
    CopyListText(row.Sender, sender, 10);
    CopyListText(row.Subject, subject, 255);
    CopyListText(row.Date, date, 15);
    CopyListText(row.Time, time, 15);
    row.Read = read;
    PushSelected(row);
    m_bRowsEdited = 0;
}

void CUILetterListBox::RemoveText(int letterIndex) {
    for (auto it = m_Rows.begin(); it != m_Rows.end(); ++it) {
        if (it->LetterIndex != letterIndex) continue;
        // Erasing invalidates the iterator, so the loop must end here.
        EraseRow(it, m_bRowsEdited);
        return;
    }
}

int CUILetterListBox::RenderRow(int line) {
    const LETTERLIST_TEXT& row = *m_Cursor;
    const int x = m_iX, y = GetRowY(line);
    OpenRow(line, FocusBandAlpha());
    RenderCheckBoxMark(x + 1, y - 1, row.Marked);
    const float ex = static_cast<float>(x + 11);
    // The two pictures lie one above the other in the texture, the second starting at v 0.28125
    // where the first ends. It is one pixel taller and drawn one higher, so both end at y + 8.
    if (row.Read == 1)
        RenderBitmap(TEXTURE_LETTER_ENVELOPE, ex, static_cast<float>(y - 2), 13, 10, 0, 0.28125f, 0.8125f, 0.3125f);
    else
        RenderBitmap(TEXTURE_LETTER_ENVELOPE, ex, static_cast<float>(y - 1), 13, 9, 0, 0, 0.8125f, 0.28125f);
    CUIRenderText* r = CUIRenderText::GetInstance();
    // A sender wider than its column is cut at a whole character rather than clipped mid-glyph.
    char sender[sizeof row.Sender] = {};
    WrapTextByWidthA(row.Sender, sender, GetColumnWidth(1) - 4, 1, sizeof sender, 0);
    r->RenderText(x + SumColumnWidths(1) + 4, y, sender, GetColumnWidth(1) - 4, 0, 2);
    // The year's first two digits are left out.
    const size_t dateLength = strnlen(row.Date, sizeof row.Date);
    // A date of two characters or fewer is skipped, since there would be nothing left to draw
    // after the first two.
    if (dateLength > 2) r->RenderText(x + SumColumnWidths(2), y, row.Date + 2, GetColumnWidth(2), 0, 3);
    // A box 300 wide with a bar of 13 and three columns adding up to 135 leaves 300 - 13 - 135 - 4
    // = 148. The 4 is the left gap used in the draw call below.
    const int subjectWidth = static_cast<int>(static_cast<float>(m_iWidth) - m_fBarWidth -
                                              static_cast<float>(SumColumnWidths(3)) - 4);
    r->RenderText(x + SumColumnWidths(3) + 4, y, row.Subject, subjectWidth, 0, 2);
    DisableAlphaBlend();
    return 1;
}

int CUILetterListBox::RowAction(int line) {
    if (!IsMouseInRow(line)) return 1;
    const int x = m_iX, y = GetRowY(line);
    if (g_bMouseLeftPressed) {
        if (IsMouseInBox(x, y - 3, 12, 13, 1)) {
            m_Cursor->Marked = m_Cursor->Marked ? 0 : 1;
            // The row under the cursor is the box's own copy. Without this second write the mark
            // would be lost when the box is filled from the letter list again. The letter may not
            // be listed there, hence the test.
            LETTERLIST_TEXT* letter = GetLetterList()->GetLetter(m_Cursor->LetterIndex);
            if (letter) letter->Marked = m_Cursor->Marked;
        }
        SetSelectLine(m_iScrollOffset + line + 1);
        // Clearing the flag uses the click up, so code that tests it later does not act on it
        // again.
        g_bMouseLeftPressed = false;
    }
    // The check box strip is left out, so ticking and unticking quickly does not open the letter.
    if (g_bMouseLeftDoubleClick && g_iMouseX > x + 12) {
        PostRowActivated();
        g_bMouseLeftDoubleClick = false;
    }
    return 1;
}
