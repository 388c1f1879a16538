// The quest contents list box of the quest-progress windows.
#include "ui/classic/quest_contents_list_box.h"

#include "data/items/tooltip_tables.h"

// Keeps a quest's text as rows, newest at the front, and draws them with the font, colour and
// alignment each was given. AddText and AddLine fill a zeroed row and hand it to Push. RowAction
// selects the line under the mouse, UpdateExtra clears that selection again, and RenderAfterRows
// reads it to show an item's tooltip.
CUIQuestContentsListBox::CUIQuestContentsListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 16;
    m_fBarWidth = 13;
    m_bSelectable = 0;
    m_bTexturedBar = 1;
    SetSize(174, 208);
}

// The jump to the far end keeps the first line added at the top while lines are added.
void CUIQuestContentsListBox::Push(const SQuestContentsRow& row) {
    m_Rows.push_front(row);
    SendUIMessageNow(UI_MSG_LIST_FAR_END, 0, nullptr);
}

void CUIQuestContentsListBox::AddText(const SQuestContents& line, int align) {
    SQuestContentsRow row{};
    row.Font = line.font;
    row.Color = line.colour;
    row.Align = align;
    CopyListText(row.Text, line.text, 63);
    row.Flag = line.rowKind;
    row.Kind = static_cast<int32_t>(line.entryKind);
    row.KindIndex = static_cast<int16_t>(line.id);
    row.Item = line.item;
    Push(row);
}

// Kind stays 0 and Item null, so a line added here brings up no tooltip.
void CUIQuestContentsListBox::AddLine(platform::Font* font, uint32_t colour, int align, const char* text) {
    SQuestContentsRow row{};
    row.Font = font;
    row.Color = colour;
    row.Align = align;
    CopyListText(row.Text, text, 63);
    Push(row);
}

int CUIQuestContentsListBox::RowAction(int line) {
    if (IsMouseInRow(line)) SetSelectLine(m_iScrollOffset + line + 1);
    return 1;
}

// The bar only while the lines do not fit; no back.
void CUIQuestContentsListBox::RenderFrame() {
    LayoutUnlessDragged();
    if (GetRowCount() > m_iLineNum) RenderTexturedBar();
}

int CUIQuestContentsListBox::RenderRow(int line) {
    EnableAlphaBlend(true);
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetFont(m_Cursor->Font);
    r->SetTextColor(m_Cursor->Color);
    r->SetBgColor(0);
    r->RenderText(m_iX + 5, GetRowY(line), m_Cursor->Text, GetWidth() - 18, 0, m_Cursor->Align);
    return 1;
}

void CUIQuestContentsListBox::RenderAfterRows() {
    Position selected = GetSelectedRow();
    // The end check comes first, before the position is dereferenced. The row holds just a
    // pointer, so the item must outlive it.
    if (selected == m_Rows.end() || selected->Kind != QUEST_LINE_ITEM || !selected->Item) return;
    BuildItemTooltipText(m_iX + m_iWidth / 2, GetRowY(GetSelectLine()), selected->Item, false, 0, true);
}
