// The guild member box with its leave icon, the move-command box and the current-quest box.
#include "ui/classic/member_command_quest_list_boxes.h"

#include <cstdio>
#include <cstring>

#include "assets/sound_effects.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/guild_list_boxes.h"
#include "ui/classic/old_dialog_kind.h"
#include "ui/classic/upcalls.h"

int g_iGuildPromptMember = 0;

namespace {

// The server value of a member who is not online; such a row gets dimmer text and no server
// number.
constexpr int kOffline = 255;
constexpr int kTextLeaveGuild = 188, kTextExpelMember = 189;
constexpr int kGuildCodeDialog = 125;

// Without a hero no name matches, so callers need no null check of their own.
bool IsHeroName(const char* name) { return g_pHero && std::strcmp(name, g_pHero->Name) == 0; }

}  // namespace

CUIGuildListBox::CUIGuildListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 18;
    m_fBarWidth = 13;
    m_iBarStyle = 0;  // the inset layout
    SetPosition(460, 340);
    SetSize(170, 250);
}

void CUIGuildListBox::AddText(const char* name, uint8_t index, uint8_t server) {
    if (!name || !*name) return;
    // Only the first name added decides whether the hero heads the list, so the guild's head must
    // be added first. The flag then holds for all rows until the list is empty again.
    if (m_Rows.empty()) m_bHeroHeadsList = IsHeroName(name) ? 1 : 0;
    GUILDLIST_TEXT row{};
    CopyListText(row.Name, name, sizeof(row.Name) - 1);
    row.Index = index;
    row.Server = server;
    m_Rows.push_front(row);
    TrimRows();
    SetSelectLine(0);
    // The view stays on the members added first; nothing is selected.
    const int rows = GetRowCount(), lines = m_iLineNum;
    // With 18 lines, the 19th member raises the offset from 0 to 1, which skips the newest row and
    // keeps the first 18 in view. The second test pulls back an offset that has run past the last
    // full view.
    if (rows > lines) ++m_iScrollOffset;
    if (rows >= lines && rows - m_iScrollOffset < lines) m_iScrollOffset = rows - lines;
}

int CUIGuildListBox::GetLineY(int line) const {
    const int rows = GetRowCount(), lines = m_iLineNum;
    return rows > lines ? m_iY - 16 - 13 * line : m_iY - 16 - 13 * (line + lines - rows);
}

// A hero who heads the list gets the icon on every row, anyone else only on their own. RenderRow
// and MouseDownHook both ask here, so a row without an icon does not react to a click.
bool CUIGuildListBox::ShowsLeaveIcon(const GUILDLIST_TEXT& row) const {
    return m_bHeroHeadsList == 1 || IsHeroName(row.Name);
}

void CUIGuildListBox::RenderFrame() {
    // Follows the line count in steps of three lines and is set before the bar is laid out. 18
    // lines give 6 * 40 + 10 = 250, the constructor's height.
    m_iHeight = (m_iLineNum / 3) * 40 + 10;
    LayoutScrollBar();
    if (GetRowCount() < m_iLineNum) return;
    const float x = static_cast<float>(m_iX), y = static_cast<float>(m_iY);
    const float w = static_cast<float>(m_iWidth), h = static_cast<float>(m_iHeight), bw = m_fBarWidth;
    RenderBitmap(TEXTURE_LIST_ARROW, x + w - 19, y - h + 8, 13, 13, 0, 0, 0.8125f, 0.8125f);
    EnableAlphaBlend(true);
    // The same arrow upside down for the way down.
    RenderBitmap(TEXTURE_LIST_ARROW, x + w - 19, y - 4, 13, -13, 0, 0, 0.8125f, 0.8125f);
    DisableAlphaBlend();
    RenderBitmap(TEXTURE_LIST_TRACK, x + w - bw - 6, m_fTrackTop, bw, m_fTrackBottom - m_fTrackTop, 0, 0, 0.8125f,
                 0.8125f);
    RenderBitmap(TEXTURE_LIST_THUMB, x + w - bw - 5, m_fThumbY, bw - 2, m_fThumbHeight, 0, 0, 0.6875f, 0.6875f);
}

int CUIGuildListBox::RenderRow(int line) {
    const GUILDLIST_TEXT& row = *m_Cursor;
    const int yr = GetLineY(line);
    int xt = m_iX + 8;
    const bool online = row.Server != kOffline;
    EnableAlphaBlend(true);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    // The back row is the first one added. Comparing addresses rather than names picks exactly
    // that row.
    if (&row == &m_Rows.back()) {
        // The head of the list, under the hero's guild mark.
        text->SetBgColorRGBA(40, 40, 150, 255);
        if (online)
            text->SetTextColorRGBA(255, 255, 255, 255);
        else
            text->SetTextColorRGBA(255, 196, 196, 196);
        if (g_pHero) CreateGuildMarkTexture(g_pHero->GuildIndex, true);
        RenderBitmap(TEXTURE_GUILD_MARK, static_cast<float>(xt), static_cast<float>(yr), 8, 8, 0, 0, 1, 1);
        xt += 13;
    } else {
        text->SetBgColor(0);
        if (online)
            text->SetTextColorRGBA(210, 230, 255, 255);
        else
            text->SetTextColorRGBA(210, 196, 196, 196);
    }
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%s", row.Name);
    text->RenderText(xt, yr, buffer, 0, 0, 1);
    if (online) {
        text->SetBgColorRGBA(255, 196, 0, 255);
        text->SetTextColor(0);
        // Servers are stored from 0 and shown from 1, so server 0 reads "(1)".
        std::snprintf(buffer, sizeof(buffer), "(%d)", row.Server + 1);
        text->RenderText(m_iX + m_iWidth - 60, yr, buffer, 0, 0, 1);
    }
    if (ShowsLeaveIcon(row)) {
        const int xi = m_iX + m_iWidth - 35, yi = yr - 1;
        RenderBitmap(TEXTURE_LEAVE_ICON, static_cast<float>(xi), static_cast<float>(yi), 13, 11, 0, 0, 0.75f, 0.75f);
        if (g_iMouseX >= xi && g_iMouseX < xi + 13 && g_iMouseY >= yi && g_iMouseY < yi + 11) {
            if (g_bMouseLeftHeld)
                RenderBitmap(TEXTURE_LEAVE_ICON_PRESSED, static_cast<float>(xi), static_cast<float>(yi), 13, 11, 0,
                             0, 0.75f, 0.75f);
            text->SetTextColorRGBA(255, 255, 255, 255);
            text->SetBgColorRGBA(0, 0, 0, 255);
            // The hero leaving a guild it heads reads differently from expelling a member.
            const bool leaving = IsHeroName(row.Name) && IsHeroName(FirstGuildMemberName());
            RenderFramedText(xi - 20, yi, g_TextTable.GetText(leaving ? kTextLeaveGuild : kTextExpelMember));
        }
    }
    text->SetFont(g_hFontNormal);
    DisableAlphaBlend();
    return 1;
}

// Walks the visible rows itself: m_Cursor first skips the scrolled-off rows, then advances
// together with the line number. Both loops stop at the end of the list, so a short list or a
// large offset is not overrun.
int CUIGuildListBox::MouseDownHook() {
    m_Cursor = m_Rows.begin();
    for (int i = 0; i < m_iScrollOffset && m_Cursor != m_Rows.end(); ++i) ++m_Cursor;
    const int rows = GetRowCount();
    for (int i = 0; i < m_iLineNum && m_Cursor != m_Rows.end(); ++i, ++m_Cursor) {
        const int yi = GetLineY(i);
        const bool onIcon = g_iMouseX >= m_iX + m_iWidth - 32 && g_iMouseX < m_iX + m_iWidth - 20 &&
                            g_iMouseY >= yi && g_iMouseY < yi + 10;
        if (!ShowsLeaveIcon(*m_Cursor) || !onIcon || !g_bMouseLeftPressed) continue;
        // Uses up the press, so the remaining rows fail the test above and one click opens one
        // prompt.
        g_bMouseLeftPressed = false;
        PlaySoundEffect(25, nullptr, 0);
        g_iGuildPromptMember = rows - 1 - i - m_iScrollOffset;
        g_iOldDialogKind = kGuildCodeDialog;
        OpenMaskedCodeInput(GUILD_CODE_LENGTH);
    }
    return 1;
}

CUIMoveCommandListBox::CUIMoveCommandListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 21;
    m_fBarWidth = 13;
    m_bSelectable = 1;
    m_bTexturedBar = 1;
    SetPosition(465, 324);
    SetSize(160, 195);
}

void CUIMoveCommandListBox::AddText(int index, const char* name, const char* text, int value1, int value2,
                                    int value3) {
    if (!name || !*name || index < 0) return;
    tagMOVECOMMAND_TEXT row{};
    // Both are drawn as texts: a long one is cut short of its field's end, which keeps the zero.
    CopyListText(row.Name, name, sizeof(row.Name) - 1);
    CopyListText(row.Text, text, sizeof(row.Text) - 1);
    row.Value1 = value1;
    row.Value2 = value2;
    row.Value3 = value3;
    m_Rows.push_front(row);
    TrimRows();
    SetSelectLine(0);
    const int rows = GetRowCount(), lines = m_iLineNum;
    // The same view rule as in the guild box: with 21 lines, the 22nd command moves the offset to
    // 1 and the first ones stay in view.
    if (rows > lines) ++m_iScrollOffset;
    if (rows >= lines && rows - m_iScrollOffset < lines) m_iScrollOffset = rows - lines;
}

CUICurQuestListBox::CUICurQuestListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 8;
    m_fBarWidth = 13;
    m_bSelectable = 1;
    m_bTexturedBar = 1;
    m_bKeepBottom = 0;
    SetSize(174, 105);
}

void CUICurQuestListBox::AddText(int questIndex, const char* text) {
    SCurQuestItem row{};
    row.QuestIndex = questIndex;
    CopyListText(row.Text, text, sizeof(row.Text) - 1);
    m_Rows.push_front(row);
    SendUIMessageNow(UI_MSG_LIST_FAR_END, 0, nullptr);
    // Cleared after the scroll message, so a new quest leaves no line selected and the next click
    // on any row counts as a change.
    SetSelectLine(0);
}

void CUICurQuestListBox::RemoveText(int questIndex) {
    for (Position it = m_Rows.begin(); it != m_Rows.end(); ++it) {
        if (it->QuestIndex != questIndex) continue;
        // Only the first match goes. The return must follow at once, because erasing the row
        // leaves the iterator unusable for another step.
        EraseRow(it, 0);
        return;
    }
}

void CUICurQuestListBox::RenderFrame() {
    LayoutUnlessDragged();
    // With the constructor's 8 lines the bar appears from the ninth quest on.
    if (GetRowCount() > m_iLineNum) RenderTexturedBar();
}

int CUICurQuestListBox::RenderRow(int line) {
    EnableAlphaBlend(true);
    if (IsSelectedLine(line)) {
        gl.Color4f(0.5f, 0.7f, 0.3f, 0.5f);
        // The band has the same left edge, top and width as the box IsMouseInRow tests, leaving
        // the scroll bar free.
        RenderColorRect(static_cast<float>(m_iX), static_cast<float>(GetRowY(line) - 3),
                        static_cast<float>(m_iWidth) - m_fBarWidth + 1, 13);
        // The colour goes back to opaque white before texturing is switched on, so the band's
        // green does not tint the text.
        gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
        EnableTexture2D();
    }
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetTextColorRGBA(255, 230, 210, 255);
    text->SetBgColor(0);
    text->RenderText(m_iX + 5, GetRowY(line), m_Cursor->Text, 0, 0, 1);
    return 1;
}

int CUICurQuestListBox::RowAction(int line) {
    if (!IsMouseInRow(line) || !g_bMouseLeftPressed) return 1;
    // The press is used up even when the row is already selected; in that case nothing more
    // happens, so repeated clicks send no further requests.
    g_bMouseLeftPressed = false;
    const int n = m_iScrollOffset + line + 1;
    if (GetSelectLine() == n) return 1;
    PlaySoundEffect(25, nullptr, 0);
    SetSelectLine(n);
    m_Cursor->Marked = (m_Cursor->Marked + 1) % 2;
    // Must come after SetSelectLine, because the request below takes its quest index from the
    // newly selected row.
    m_Cursor = GetSelectedRow();
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xF6);
    engine.AddByte(0x1B);
    engine.AddDword(static_cast<uint32_t>(m_Cursor->QuestIndex));
    engine.Send(false, false);
    return 1;
}
