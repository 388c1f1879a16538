// The socket list of the mix window and the jewel un-mix list.
#include "ui/classic/unmix_list_boxes.h"

#include <algorithm>
#include <cstdio>

#include "data/items/item_record.h"
#include "data/text_table.h"
#include "ui/classic/upcalls.h"

// Fills, draws and answers clicks for two scrolling row lists, one keyed by socket index and one
// by inventory slot. AddText puts rows into m_Rows, RenderRow draws a single line through
// m_Cursor, and RowAction turns a press into a notice or an un-mix choice. The un-mix list is one
// shared object, built at the first call; its rows hold just slot and level, and the item is
// looked up anew at each drawing.
CUIUnmixgemList& GetUnmixgemList() {
    static CUIUnmixgemList s_List;
    return s_List;
}

CUISocketListBox::CUISocketListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 6;
    m_fBarWidth = 13;
    m_bSelectable = 1;
    m_bTexturedBar = 1;
    m_bKeepBottom = 1;
    SetPosition(275, 360);
    SetSize(160, 65);
}

void CUISocketListBox::AddText(int socketIndex, const char* text) {
    _SOCKETLIST_TEXT row{};
    row.SocketIndex = socketIndex;
    CopyListText(row.Text, text, 63);
    PushSelected(row);
}

// Removes the first row with this index and returns at once, since the iterator may no longer be
// valid after EraseRow.
void CUISocketListBox::RemoveText(int socketIndex) {
    for (auto it = m_Rows.begin(); it != m_Rows.end(); ++it) {
        if (it->SocketIndex != socketIndex) continue;
        EraseRow(it, 0);
        return;
    }
}

// The back and the bar sit 15 units below the layout the mouse uses; the rows do not move.
void CUISocketListBox::RenderFrame() {
    const float x = static_cast<float>(m_iX), y = static_cast<float>(m_iY);
    // m_iY is the lower edge. With the constructor's values the back starts at 274, 309 (360 - 65
    // + 14) and measures 161 by 67.
    RenderListBack(x - 1, y - static_cast<float>(m_iHeight) + 14, static_cast<float>(m_iWidth + 1),
                   static_cast<float>(m_iHeight + 2));
    LayoutUnlessDragged();
    RenderTexturedBar(15);
}

int CUISocketListBox::RenderRow(int line) {
    // OpenRow comes before the text, which is read from m_Cursor.
    OpenRow(line, FocusBandAlpha());
    CUIRenderText::GetInstance()->RenderText(m_iX + 8, GetRowY(line), m_Cursor->Text, 0, 0, 1);
    DisableAlphaBlend();
    return 1;
}

int CUISocketListBox::RowAction(int line) {
    if (PressRow(line)) PostRowActivated();
    return 1;
}

CUIUnmixgemList::CUIUnmixgemList() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 8;
    m_fBarWidth = 13;
    m_bSelectable = 1;
    SetPosition(0, 0);
    SetSize(180, 109);
}

// A slot already listed keeps its row and its old level; out-of-range slots and level -1 are
// ignored.
void CUIUnmixgemList::AddText(int slot, int8_t level) {
    if (slot < 0 || slot > UNMIX_LAST_SLOT || level == -1) return;
    for (const _UNMIX_TEXT& row : m_Rows)
        if (row.Slot == slot) return;
    _UNMIX_TEXT row;
    row.Slot = slot;
    row.Level = level;
    m_Rows.push_front(row);
    TrimRows();
    // Lines are counted from 1, as RowAction shows, so 0 selects no row. The sort below moves
    // rows, and a kept selection could end up on another one.
    SetSelectLine(0);
    const int rows = GetRowCount();
    // A longer list scrolls along by one, and the next line pulls the offset back if fewer than a
    // full page would remain: 9 rows with offset 2 leave 7 of 8 lines filled, so it becomes 1.
    if (rows > m_iLineNum) ++m_iScrollOffset;
    if (rows >= m_iLineNum && rows - m_iScrollOffset < m_iLineNum) m_iScrollOffset = rows - m_iLineNum;
    SortRows();
}

// The larger slot first: row 0 is the lowest line, so the screen shows the slots rising downward.
void CUIUnmixgemList::SortRows() {
    // std::stable_sort needs random-access iterators, so m_Rows can't be turned into a std::list.
    std::stable_sort(m_Rows.begin(), m_Rows.end(),
                     [](const _UNMIX_TEXT& a, const _UNMIX_TEXT& b) { return a.Slot > b.Slot; });
}

void CUIUnmixgemList::RenderFrame() {
    const float x = static_cast<float>(m_iX), y = static_cast<float>(m_iY);
    RenderListBack(x - 1, y - static_cast<float>(m_iHeight) - 1, static_cast<float>(m_iWidth + 1),
                   static_cast<float>(m_iHeight + 2));
    EnableAlphaBlend(true);
    RenderClassicFrame();
}

int CUIUnmixgemList::RenderRow(int line) {
    const int y = GetRowY(line);
    OpenRow(line, 0.5f);
    char text[300] = "";
    const ITEM* item = FindMyInventoryItemBySlot(m_Cursor->Slot);
    // With no item in the slot the row is drawn without text.
    if (item) {
        const int jewel = GetJewelIndex(item->type, 0, 0);
        // The number shown grows by ten per level: level 0 gives 10, level 2 gives 30.
        std::snprintf(text, sizeof text, "%s,  %d", g_TextTable.GetText(GetJewelInfo(jewel, 0)),
                      (m_Cursor->Level + 1) * 10);
        CUIRenderText::GetInstance()->RenderText(m_iX + 6, y, text, 0, 0, 1);
    }
    DisableAlphaBlend();
    return 1;
}

int CUIUnmixgemList::RowAction(int line) {
    if (!IsMouseInRow(line)) return 1;
    PressRow(line);
    if (g_bMouseLeftDoubleClick) {
        SetSelectLine(m_iScrollOffset + line + 1);
        Position selected = GetSelectedRow();
        if (selected != m_Rows.end() && selected->Level != -1 && selected->Slot > 0 &&
            selected->Slot < UNMIX_LAST_SLOT)
            SelectUnmixTarget(selected->Slot, selected->Level);
        // Cleared even when the row was not accepted, so the same double click is not acted on
        // again.
        g_bMouseLeftDoubleClick = false;
    }
    return 1;
}
