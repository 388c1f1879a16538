// The list of received letters: check box, envelope, sender, date and subject in four columns.
#pragma once
#include "ui/classic/list_box_rows.h"

// Defines the row record of a letter and the list box that shows such rows. The records are plain
// values that can be copied whole, so a box and the letter list can each hold their own;
// LetterIndex ties the copies together.
constexpr int TEXTURE_LETTER_ENVELOPE = 31223;

struct LETTERLIST_TEXT {
    int32_t Marked;
    int32_t LetterIndex;
    char Sender[11];
    char Subject[256];
    char Date[16];
    char Time[16];
    int32_t Read;  // 1 once read
};

class CUILetterListBox : public CUIRowListBox<LETTERLIST_TEXT> {
public:
    CUILetterListBox();
    ~CUILetterListBox() override = default;
    void RenderFrame() override { RenderClassicFrame(); }
    int RenderRow(int line) override;
    int RowAction(int line) override;
    virtual void AddText(const char* sender, const char* subject, const char* date, const char* time, int read);
    virtual void RemoveText(int letterIndex);

    // A column outside 0 to 3 is ignored here and has width 0 in the getter.
    void SetColumnWidth(int column, int width) {
        if (column >= 0 && column < 4) m_aColumnWidth[column] = width;
    }
    int GetColumnWidth(int column) const { return column >= 0 && column < 4 ? m_aColumnWidth[column] : 0; }
    int SumColumnWidths(int n) const { return SumColumnWidthsOf(m_aColumnWidth, n); }
    Rows& GetRowList() {
        // The caller can change the rows through the reference, so they count as edited from here
        // until AddText clears the flag; RemoveText hands it on to EraseRow.
        m_bRowsEdited = 1;
        return m_Rows;
    }

private:
    int m_aColumnWidth[4] = {};
    int m_bRowsEdited = 0;
};
