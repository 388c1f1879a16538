// The castle-siege declaration list and guild list.
#include "ui/classic/siege_guild_list_boxes.h"

#include <algorithm>
#include <cstdio>

#include "data/guild_mark_cache.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "ui/classic/ui_window_mgr.h"

namespace {

// Shows two guild tables for the castle siege, each with headings drawn above its back. AddText
// copies a guild into a zeroed row, RenderFrame draws back, bar and headings, and RenderRow draws
// the columns of the row at m_Cursor. The declaration list passes each name through
// IsHeroGuildOrAlliance and draws just the matching rows. The guild list also remembers the line
// clicked last, and RenderRow writes that row's detail into the strip below the list.
constexpr int kTextGuildHeading = 182;
constexpr int kTextYes = 1531, kTextNo = 1532;
constexpr int kTextFirstOn = 1606, kTextFirstOff = 1605;
constexpr int kTextSecondOn = 1607, kTextSecondOff = 1608;
constexpr int kTextStripLabel = 1977;

void Title(int number, int x, int y) { CUIRenderText::GetInstance()->RenderText(x, y, g_TextTable.GetText(number), 0, 0, 1); }

}  // namespace

bool IsHeroGuildOrAlliance(const char* name) {
    // Without a hero the index becomes -1, and the range test below rejects it before it can index
    // g_GuildMarks.
    const int own = g_pHero ? g_pHero->GuildIndex : -1;
    // An empty name has to be refused, since it would equal the empty unionName of a guild without
    // an alliance.
    if (!name || !*name || own < 0 || own >= MAX_GUILD_MARKS) return false;
    const GuildMarkSlot& slot = g_GuildMarks[own];
    return std::strcmp(name, slot.guildName) == 0 || std::strcmp(name, slot.unionName) == 0;
}

CUIBCDeclareGuildListBox::CUIBCDeclareGuildListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 18;
    m_fBarWidth = 13;
    m_bSelectable = 1;
    m_bTexturedBar = 1;
    SetPosition(465, 364);
    SetSize(160, 235);
}

void CUIBCDeclareGuildListBox::AddText(const char* name, int32_t value, uint8_t flag, uint8_t number) {
    if (!name || !*name) return;
    BCDECLAREGUILD_TEXT row{};
    // Names are cut to 8 characters, which with the terminator fill the 9 bytes of the field. The
    // later comparison with the hero's guild is made on this cut name.
    CopyListText(row.Name, name, 8);
    row.Value = value;
    row.Flag = flag;
    row.Number = number;
    PushKeepingTop(row);
}

// AddText does not keep the order, so this has to be called after the last row is added. std::sort
// needs random-access iterators, which rules out a linked list for m_Rows, and it may swap rows of
// equal value. The selection is a line number and does not move with its row.
void CUIBCDeclareGuildListBox::SortByValue() {
    std::sort(m_Rows.begin(), m_Rows.end(),
              [](const BCDECLAREGUILD_TEXT& a, const BCDECLAREGUILD_TEXT& b) { return a.Value < b.Value; });
}

void CUIBCDeclareGuildListBox::RenderFrame() {
    const float x = static_cast<float>(m_iX), y = static_cast<float>(m_iY);
    // m_iY is the bottom edge. At the constructor's position and size the back runs from 364 - 235
    // - 1 = 128 down to 365, one pixel beyond the list on both ends, and the headings stand at
    // 117, above it.
    RenderListBack(x - 1, y - static_cast<float>(m_iHeight) - 1, static_cast<float>(m_iWidth + 1),
                   static_cast<float>(m_iHeight + 2));
    LayoutUnlessDragged();
    RenderTexturedBar();
    const int ty = m_iY - m_iHeight - 12;
    Title(kTextGuildHeading, m_iX + 5, ty);
    Title(1528, m_iX + 50, ty);
    Title(1529, m_iX + 98, ty);
    Title(1530, m_iX + 123, ty);
}

// Rows of other guilds take no line: the next row is drawn on it.
int CUIBCDeclareGuildListBox::RenderRow(int line) {
    const BCDECLAREGUILD_TEXT& row = *m_Cursor;
    if (!IsHeroGuildOrAlliance(row.Name)) return 0;
    const int x = m_iX, y = GetRowY(line);
    OpenRow(line, 0.5f);
    CUIRenderText* r = CUIRenderText::GetInstance();
    // The longest number, -2147483648, takes 11 characters and the terminator.
    char text[16];
    r->RenderText(x + 6, y, row.Name, 0, 0, 1);
    std::snprintf(text, sizeof text, "%d", row.Value);
    r->RenderText(x + 74, y, text, 0, 0, 7);
    r->RenderText(x + 124, y, g_TextTable.GetText(row.Flag ? kTextYes : kTextNo), 0, 0, 7);
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(row.Number));
    r->RenderText(x + 144, y, text, 0, 0, 7);
    DisableAlphaBlend();
    return 1;
}

// The mouse pass walks every row, hidden ones too.
int CUIBCDeclareGuildListBox::RowAction(int line) {
    PressRow(line);
    return 1;
}

CUIBCGuildListBox::CUIBCGuildListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 15;
    m_fBarWidth = 13;
    m_bSelectable = 1;
    m_bTexturedBar = 1;
    SetPosition(465, 324);
    SetSize(160, 195);
}

// value is not a column of its own; it appears only in the detail strip, and only for rows whose
// firstFlag is not 1.
void CUIBCGuildListBox::AddText(const char* name, uint8_t firstFlag, uint8_t secondFlag, int32_t value) {
    if (!name || !*name) return;
    BCGUILD_TEXT row{};
    CopyListText(row.Name, name, 8);
    row.FirstFlag = firstFlag;
    row.SecondFlag = secondFlag;
    row.Value = value;
    PushKeepingTop(row);
}

void CUIBCGuildListBox::RenderFrame() {
    const float x = static_cast<float>(m_iX), y = static_cast<float>(m_iY), w = static_cast<float>(m_iWidth);
    RenderListBack(x - 1, y - static_cast<float>(m_iHeight) - 1, w + 1, static_cast<float>(m_iHeight + 2));
    // The detail strip below the list.
    SetWindowColor(0, 0.4f);
    // With a width of 160 the first part is 61 wide and ends at x + 60, where the second starts
    // and runs 100 wide to x + 160. The detail text of RenderRow starts at the same x + 60, so the
    // offsets have to change together.
    RenderColorRect(x - 1, y + 24, w - 99, 20);
    SetWindowColor(7, 0.4f);
    RenderColorRect(x + w - 100, y + 24, w - 60, 20);
    EndRenderColor();
    LayoutUnlessDragged();
    RenderTexturedBar();
    const int ty = m_iY - m_iHeight - 12;
    Title(kTextGuildHeading, m_iX + 5, ty);
    Title(1603, m_iX + 80, ty);
    Title(1604, m_iX + 120, ty);
    Title(kTextStripLabel, m_iX + 18, m_iY + 30);
}

int CUIBCGuildListBox::RenderRow(int line) {
    const BCGUILD_TEXT& row = *m_Cursor;
    const int x = m_iX, y = GetRowY(line);
    // Rows with the first flag get a faint white tint, the selected one excepted. The colour goes
    // back to opaque white afterwards, so that the tint's alpha does not carry over into later
    // drawing.
    if (!IsSelectedLine(line) && row.FirstFlag == 1) {
        EnableAlphaBlend(true);
        gl.Color4f(1.0f, 1.0f, 1.0f, 0.2f);
        RenderColorRect(static_cast<float>(x), static_cast<float>(y - 3), static_cast<float>(m_iWidth) - m_fBarWidth + 1,
                        LIST_LINE_HEIGHT);
        gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    }
    OpenRow(line, 0.5f);
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->RenderText(x + 6, y, row.Name, 0, 0, 1);
    r->RenderText(x + 104, y, g_TextTable.GetText(row.FirstFlag == 1 ? kTextFirstOn : kTextFirstOff), 0, 0, 7);
    r->RenderText(x + 141, y, g_TextTable.GetText(row.SecondFlag == 1 ? kTextSecondOn : kTextSecondOff), 0, 0, 7);
    // The detail is written in the normal colour, whatever colour the row itself had.
    r->SetTextColor(LIST_TEXT_NORMAL);
    // The detail is drawn from here because m_Cursor is on the wanted row just now. Lines count
    // from 0, so the initial -1 matches none, and a line without a row leaves the strip empty. A
    // row with value 12 gives "Name :     12", one with the first flag "--".
    if (line == m_iClickedLine) {
        char detail[64];
        if (row.FirstFlag == 1) std::snprintf(detail, sizeof detail, "--");
        else std::snprintf(detail, sizeof detail, "%s :     %d", row.Name, row.Value);
        r->RenderText(x + 60, m_iY + 30, detail, 0, 0, 1);
    }
    DisableAlphaBlend();
    return 1;
}

// The clicked line is a line number: after scrolling the detail shows the row then on it.
int CUIBCGuildListBox::RowAction(int line) {
    // The press is tested before PressRow is called, so the test does not depend on what that call
    // does with the click.
    if (g_bMouseLeftPressed && IsMouseInRow(line)) m_iClickedLine = line;
    PressRow(line);
    return 1;
}
