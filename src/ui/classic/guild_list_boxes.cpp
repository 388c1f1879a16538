// The guild notice, member and alliance lists.
#include "ui/classic/guild_list_boxes.h"

#include <cstdio>

#include "data/guild_mark_cache.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "ui/classic/upcalls.h"

namespace {

// Fills and draws three list boxes that share one pattern. AddText drops a null or empty text,
// fills a zeroed row and hands it to PushKeepingTop. RenderRow draws the row that m_Cursor stands
// on, so the cursor must be on that row before the call, while the line number only sets the
// height. A press on a row goes on to PressRow.
constexpr int kTextGuildMaster = 1300;
constexpr int kTextAssistant = 1301;
constexpr int kTextBattleMaster = 1302;
// A notice line is cut to its field; the window's lines are wrapped far narrower.
constexpr size_t kNoticeLength = sizeof(GUILDLOG_TEXT::Text) - 1;

// The band under a master's, an assistant's and a battle master's row; none for the others.
bool PositionBand(uint8_t status, float* rgb) {
    // Green doubles as the sign that there is a band: 0 means none, and rgb is then left unset, so
    // the caller must test the result before using it. A master gets 1.0, 100/255 and 50/255,
    // about 0.39 green and 0.20 blue.
    const float g = status == GUILD_MASTER ? 100 : status == GUILD_ASSISTANT ? 150 : status == GUILD_BATTLE_MASTER ? 200 : 0;
    if (g == 0) return false;
    rgb[0] = 1.0f;
    rgb[1] = g / 255.0f;
    rgb[2] = (status == GUILD_MASTER ? 50 : status == GUILD_ASSISTANT ? 80 : 100) / 255.0f;
    return true;
}

}  // namespace

CUIGuildNoticeListBox::CUIGuildNoticeListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 6;
    m_fBarWidth = 13;
    m_bSelectable = 1;
}

void CUIGuildNoticeListBox::AddText(const char* text) {
    if (!text || !*text) return;
    GUILDLOG_TEXT row{};
    CopyListText(row.Text, text, kNoticeLength);
    PushKeepingTop(row);
}

int CUIGuildNoticeListBox::RenderRow(int line) {
    OpenRow(line, 0.5f);
    CUIRenderText::GetInstance()->RenderText(m_iX + 4, GetRowY(line), m_Cursor->Text, 0, 0, 1);
    DisableAlphaBlend();
    return 1;
}

int CUIGuildNoticeListBox::RowAction(int line) {
    PressRow(line);
    return 1;
}

CUINewGuildMemberListBox::CUINewGuildMemberListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 18;
    m_fBarWidth = 13;
    m_bSelectable = 1;
    SetPosition(466, 360);
    SetSize(157, 235);
}

void CUINewGuildMemberListBox::AddText(const char* name, uint8_t index, uint8_t server, uint8_t status) {
    if (!name || !*name) return;
    GUILDLIST_TEXT row{};
    CopyListText(row.Name, name, 10);
    // The index is only kept with the row; the drawing here doesn't use it.
    row.Index = index;
    row.Server = server;
    row.Status = status;
    PushKeepingTop(row);
}

int CUINewGuildMemberListBox::RenderRow(int line) {
    const GUILDLIST_TEXT& row = *m_Cursor;
    const int x = m_iX, y = GetRowY(line);
    // Needed here because the position band is drawn ahead of OpenRow.
    EnableAlphaBlend(true);
    // The position band lies under the selection band.
    float rgb[3];
    if (PositionBand(row.Status, rgb)) {
        gl.Color4f(rgb[0], rgb[1], rgb[2], 127 / 255.0f);
        // The band starts 3 above the text and stops at the scroll bar: 157 - 13 + 1 gives 145 at
        // the size set in the constructor.
        RenderColorRect(static_cast<float>(x), static_cast<float>(y - 3), static_cast<float>(m_iWidth) - m_fBarWidth + 1,
                        LIST_LINE_HEIGHT);
        // Back to white, or the band's tint would colour what is drawn next.
        gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    }
    OpenRow(line, 0.5f);
    CUIRenderText* r = CUIRenderText::GetInstance();
    // A long name is cut where the position column begins rather than run into it.
    constexpr int kNameX = 8, kPositionX = 53, kPositionWidth = 70;
    r->RenderText(x + kNameX, y, row.Name, kPositionX - kNameX, 0, 1);
    // 0 stands for a member without a position, and no text is looked up for it.
    const int title = row.Status == GUILD_MASTER ? kTextGuildMaster : row.Status == GUILD_ASSISTANT ? kTextAssistant
                      : row.Status == GUILD_BATTLE_MASTER ? kTextBattleMaster : 0;
    if (title) r->RenderText(x + kPositionX, y, g_TextTable.GetText(title), kPositionWidth, 0, 3);
    // Servers count from 0 in the row and from 1 on screen, so 0 is shown as "1". An offline
    // member gets no number.
    if (row.Server != FRIEND_SERVER_OFFLINE) {
        char number[8];
        std::snprintf(number, sizeof number, "%d", row.Server + 1);
        r->SetBgColor(0);
        // This colour would also reach the name and the position, so the number is drawn after
        // them. At a width of 157 it starts at 127, just past the position column, which ends at
        // 53 + 70 = 123.
        r->SetTextColorRGBA(255, 196, 0, 255);
        r->RenderText(x + m_iWidth - 30, y, number, 0, 0, 1);
    }
    DisableAlphaBlend();
    return 1;
}

int CUINewGuildMemberListBox::RowAction(int line) {
    PressRow(line);
    return 1;
}

CUIUnionGuildListBox::CUIUnionGuildListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 6;
    m_fBarWidth = 13;
    m_bSelectable = 1;
    SetPosition(466, 360);
    SetSize(157, 235);
}

void CUIUnionGuildListBox::AddText(const uint8_t* mark, const char* name, int32_t value) {
    if (!name || !*name) return;
    UNIONGUILD_TEXT row{};
    // The caller's mark must hold at least as many bytes as the row's field. A null mark leaves
    // the field all zeros.
    if (mark) std::memcpy(row.Mark, mark, sizeof row.Mark);
    CopyListText(row.Name, name, 8);
    row.Value = value;
    PushKeepingTop(row);
}

int CUIUnionGuildListBox::RenderRow(int line) {
    const UNIONGUILD_TEXT& row = *m_Cursor;
    const int x = m_iX, y = GetRowY(line);
    OpenRow(line, 0.5f, MakeColorARGB(255, 230, 220, 220));
    // The mark goes through the cache's scratch entry, which then holds the hero's own mark again.
    GuildMarkSlot& scratch = g_GuildMarks[GUILD_MARK_SCRATCH];
    // The order matters: the bytes go into the scratch entry, the texture is made from them, and
    // the bitmap is drawn before the next row replaces both. The copy takes its length from the
    // scratch emblem, so the row's mark must not be smaller than that.
    std::memcpy(scratch.emblem, row.Mark, sizeof scratch.emblem);
    CreateGuildMarkTexture(GUILD_MARK_SCRATCH, true);
    RenderBitmap(TEXTURE_GUILD_MARK, static_cast<float>(x + 4), static_cast<float>(y), 8, 8, 0, 0, 1, 1);
    // Without a hero, or with a guild index outside the cache, the scratch emblem is cleared
    // instead. Only its bytes are put back; the texture isn't made again here, so it keeps this
    // row's mark until the next one is created.
    const int own = g_pHero ? g_pHero->GuildIndex : -1;
    if (own >= 0 && own < MAX_GUILD_MARKS) std::memcpy(scratch.emblem, g_GuildMarks[own].emblem, sizeof scratch.emblem);
    else std::memset(scratch.emblem, 0, sizeof scratch.emblem);
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->RenderText(x + 16, y, row.Name, 0, 0, 1);
    // Large enough for any 32-bit value: the longest, -2147483648, takes 11 characters and the
    // closing zero.
    char number[16];
    std::snprintf(number, sizeof number, "%d", row.Value);
    r->RenderText(x + 142, y, number, 0, 0, 7);
    DisableAlphaBlend();
    return 1;
}

int CUIUnionGuildListBox::RowAction(int line) {
    PressRow(line);
    return 1;
}
