// The friend, member and invitation name lists and the list of open chat windows.
#include "ui/classic/friend_list_boxes.h"

#include "ui/classic/friend_list.h"

#include <cstdio>

#include "core/language_helper.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"

namespace {

// Fills, draws and answers the mouse for two lists built on the same row list box: names with an
// optional server column, and open chat windows. AddText and RemoveText change the rows, RenderRow
// draws one line, and RowAction turns mouse input on a row into an activation post that the owning
// page handles. Column widths are measured with the renderer's font when the name list is
// constructed.
constexpr int kTextServerHeading = 1022;
constexpr int kTextServerOffline = 1039;
constexpr int kTextServerUnknown = 1041;
constexpr int kTextServerNumber = 1042;
// The title summary names this many members, then "...".
constexpr int kTitleNames = 3;

}  // namespace

namespace {
// The measured pixels are divided by the horizontal screen rate to give interface units. A null
// text or an absent language helper measures as 0.
float TextWidthUnits(const char* text) {
    platform::TextSize size{0, 0};
    if (GetLanguageHelper() && text)
        GetLanguageHelper()->GetTextExtent(CUIRenderText::GetInstance()->GetFontDC(), text,
                                           static_cast<int>(std::strlen(text)), &size);
    return static_cast<float>(size.cx) / g_fScreenRateX;
}
}  // namespace

// The cast drops the fraction: a text of 60.7 units gives 68.
int MeasureColumnWidth(const char* text) { return static_cast<int>(TextWidthUnits(text) + 8); }

int MeasureNameColumnWidth() { return MeasureColumnWidth("ZZZZZZZZZZ"); }

// Adding a half before the cast rounds to the nearest unit, so 60.7 gives 61.
int MeasureTextWidth(const char* text) { return static_cast<int>(TextWidthUnits(text) + 0.5f); }

CUIChatPalListBox::CUIChatPalListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 6;
    m_fBarWidth = 13;
    m_bSelectable = 1;
    // Two of the four columns get a width here; the others stay 0 until SetColumnWidth.
    m_aColumnWidth[0] = MeasureNameColumnWidth();
    m_aColumnWidth[1] = MeasureColumnWidth(g_TextTable.GetText(kTextServerHeading));
}

void CUIChatPalListBox::AddText(const char* name, uint8_t index, uint8_t server) {
    if (!name || !*name) return;
    GUILDLIST_TEXT row{};
    CopyListText(row.Name, name, 10);
    row.Index = index;
    row.Server = server;
    // New names go to the front, so the newest is the first row and the selection moves to it.
    // AppendMemberNames relies on this order.
    m_Rows.push_front(row);
    TrimRows();
    SetSelectLine(1);
    m_iScrollOffset = 0;
    // GetRowList sets this flag when it hands out the rows for direct editing; an added name
    // clears it again, and RemoveText passes it on to EraseRow.
    m_bRowsEdited = 0;
}

void CUIChatPalListBox::RemoveText(const char* name) {
    if (!name || !*name) return;
    for (auto it = m_Rows.begin(); it != m_Rows.end(); ++it) {
        if (!SameName(it->Name, name)) continue;
        EraseRow(it, m_bRowsEdited);
        return;
    }
}

const char* CUIChatPalListBox::FindByIndex(uint8_t index) {
    // 255 finds no member, even if a row carries that number.
    if (index == 255) return nullptr;
    for (const GUILDLIST_TEXT& row : m_Rows)
        if (row.Index == index) return row.Name;
    return nullptr;
}

void CUIChatPalListBox::AppendMemberNames(std::string* buffer) {
    if (!buffer || m_Rows.empty()) return;
    int named = 0;
    // Walking from the back names the members in the order they were added, because AddText puts
    // new rows in front. The player's own name is skipped and doesn't count towards the limit:
    // rows D, C, B, A from front to back give "A, B, C...".
    for (auto it = m_Rows.rbegin(); it != m_Rows.rend(); ++it) {
        if (g_pHero && SameName(it->Name, g_pHero->Name)) continue;
        if (named > 0) *buffer += ", ";
        buffer->append(it->Name, strnlen(it->Name, 10));
        if (++named == kTitleNames) {
            *buffer += "...";
            break;
        }
    }
}

int CUIChatPalListBox::RenderRow(int line) {
    OpenRow(line, FocusBandAlpha());
    CUIRenderText* r = CUIRenderText::GetInstance();
    const int y = GetRowY(line);
    r->RenderText(m_iX + 3 + SumColumnWidths(0), y, m_Cursor->Name, 0, 0, 1);
    if (m_bShowServer == 1) {
        const uint8_t server = m_Cursor->Server;
        char text[64];
        // Three codes share the offline text and 253 has its own. Other values are servers counted
        // from 0 and shown from 1, so server 0 reads as number 1.
        if (server == 255 || server == 254 || server == 252)
            CopyListText(text, g_TextTable.GetText(kTextServerOffline), sizeof text - 1);
        else if (server == FRIEND_SERVER_UNKNOWN)
            CopyListText(text, g_TextTable.GetText(kTextServerUnknown), sizeof text - 1);
        else
            CopyListText(text, FormatTextNumber(g_TextTable.GetText(kTextServerNumber), server + 1).c_str(), sizeof text - 1);
        r->RenderText(m_iX + 3 + SumColumnWidths(1) + 4, y, text, 0, 0, 1);
    }
    DisableAlphaBlend();
    return 1;
}

int CUIChatPalListBox::RowAction(int line) {
    if (!IsMouseInRow(line)) return 1;
    PressRow(line);
    // A name is activated on a double click. The flag is cleared once used, so the same double
    // click doesn't activate something else.
    if (g_bMouseLeftDoubleClick) {
        PostRowActivated();
        g_bMouseLeftDoubleClick = false;
    }
    return 1;
}

CUIWindowListBox::CUIWindowListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 6;
    m_fBarWidth = 13;
    m_bSelectable = 1;
}

void CUIWindowListBox::AddText(int windowId, const char* title, int value) {
    WINDOWLIST_TEXT row{};
    row.WindowId = windowId;
    // 63 leaves the last of the 64 bytes of Title for the terminating zero.
    CopyListText(row.Title, title, 63);
    row.Value = value;
    PushSelected(row);
}

void CUIWindowListBox::RemoveText(int windowId) {
    for (auto it = m_Rows.begin(); it != m_Rows.end(); ++it) {
        if (it->WindowId != windowId) continue;
        EraseRow(it, 0);
        return;
    }
}

int CUIWindowListBox::RenderRow(int line) {
    OpenRow(line, FocusBandAlpha());
    CUIRenderText::GetInstance()->RenderText(m_iX + 8, GetRowY(line), m_Cursor->Title, 0, 0, 1);
    DisableAlphaBlend();
    return 1;
}

int CUIWindowListBox::RowAction(int line) {
    // Unlike the name list, this one doesn't test for a double click itself: what PressRow reports
    // is enough to activate the row.
    if (PressRow(line)) PostRowActivated();
    return 1;
}
