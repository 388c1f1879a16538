// The chat-room message box and the letter body box.
#include "ui/classic/chat_list_boxes.h"

#include <cstdio>

#include "core/language_helper.h"

namespace {

// Keeps what was added as whole entries and derives the drawn lines from them. AddText puts an
// entry at the front of m_Rows and calls RebuildLines, which empties m_Lines and feeds the
// entries, oldest first, through AddLines. That splits a long entry into pieces and pushes each to
// the front, so the last piece of the newest entry ends up first in m_Lines. RenderRow draws the
// one line m_Cursor stands on, so the cursor must be on a line before the call.
constexpr int kChatWrapLines = 10;
constexpr int kLetterWrapLines = 80;
constexpr int kWrapLineSize = 256;
// Entries shorter than this stay one line, however wide.
constexpr int kOneLineLength = 20;

struct ChatColours {
    uint8_t name[4], text[4], back[4];
};
// Indexed by WHISPER_TEXT::Type, so the number of rows here must agree with the 0 to 5 test in
// RenderRow.
const ChatColours kChatColours[6] = {
    {{0, 0, 0, 255}, {0, 0, 0, 255}, {255, 200, 50, 0}},
    {{100, 150, 255, 255}, {70, 165, 210, 255}, {0, 0, 0, 0}},
    {{255, 30, 0, 255}, {255, 30, 0, 255}, {0, 0, 0, 0}},
    {{239, 220, 205, 255}, {230, 220, 200, 255}, {0, 0, 0, 0}},
    {{0, 0, 0, 255}, {0, 0, 0, 255}, {0, 200, 255, 0}},
    {{0, 0, 0, 255}, {0, 0, 0, 255}, {0, 255, 150, 0}},
};

void SetColours(const uint8_t* text, const uint8_t* back) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetTextColorRGBA(text[0], text[1], text[2], text[3]);
    r->SetBgColorRGBA(back[0], back[1], back[2], back[3]);
}

}  // namespace

CUISimpleChatListBox::CUISimpleChatListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 6;
    m_fBarWidth = 13;
    m_bShowLines = 1;
    m_bKeepBottom = 0;
}

void CUISimpleChatListBox::AddText(const char* name, const char* text, int type, int value) {
    if ((!name || !*name) && (!text || !*text)) return;
    WHISPER_TEXT row{};
    CopyListText(row.Name, name, 10);
    CopyListText(row.Text, text, 255);
    row.Type = type;
    row.Value = value;
    m_Rows.push_front(row);
    RebuildLines();
}

void CUISimpleChatListBox::AddLines(const char* name, const char* text, int type, int value) {
    if (!name || !text) return;
    WHISPER_TEXT line{};
    line.Type = type;
    line.Value = value;
    // Name and text count together: 4 + 15 = 19 bytes stay one line without measuring, 5 + 15 = 20
    // go through the wrapper.
    if (std::strlen(name) + std::strlen(text) < kOneLineLength) {
        CopyListText(line.Name, name, 10);
        CopyListText(line.Text, text, 255);
        m_Lines.push_front(line);
        return;
    }
    platform::TextSize size{0, 0};
    if (GetLanguageHelper())
        GetLanguageHelper()->GetTextExtent(CUIRenderText::GetInstance()->GetFontDC(), name,
                                           static_cast<int>(std::strlen(name)), &size);
    // Room for the name in front of the first piece. The measured width is divided by the screen
    // rate to get the units of m_iWidth: 43 pixels at rate 2 give (43 + 5) / 2 = 24.
    const int indent = static_cast<int>(static_cast<float>(size.cx + 5) / g_fScreenRateX);
    char wrapped[kChatWrapLines][kWrapLineSize] = {};
    const int n = WrapTextByWidthA(text, wrapped[0], m_iWidth - 30, kChatWrapLines, kWrapLineSize, indent);
    for (int i = 0; i < n && i < kChatWrapLines; ++i) {
        if (!wrapped[i][0]) continue;
        // The name goes with the first piece alone; RenderRow starts a line with an empty name at
        // the left edge.
        CopyListText(line.Name, i == 0 ? name : "", 10);
        CopyListText(line.Text, wrapped[i], 255);
        m_Lines.push_front(line);
    }
}

void CUISimpleChatListBox::RebuildLines() {
    // AddLines wraps to m_iWidth, so the resize rule has to be applied before any entry is split.
    ApplyResizeRule();
    m_Lines.clear();
    for (auto it = m_Rows.rbegin(); it != m_Rows.rend(); ++it) AddLines(it->Name, it->Text, it->Type, it->Value);
}

int CUISimpleChatListBox::RenderRow(int line) {
    const WHISPER_TEXT& row = *m_Cursor;
    const int y = m_iY - 16 - LIST_LINE_HEIGHT * line;
    const bool known = row.Type >= 0 && row.Type < 6;
    CUIRenderText* r = CUIRenderText::GetInstance();
    char buffer[300];
    platform::TextSize drawn{0, 0};
    if (row.Name[0]) {
        if (known) SetColours(kChatColours[row.Type].name, kChatColours[row.Type].back);
        EnableAlphaBlend(true);
        std::snprintf(buffer, sizeof buffer, "%s: ", row.Name);
        r->RenderText(m_iX + 8, y, buffer, 0, 0, 1, &drawn);
        DisableAlphaBlend();
    }
    if (known) SetColours(kChatColours[row.Type].text, kChatColours[row.Type].back);
    EnableAlphaBlend(true);
    // The text follows the name by the width RenderText reported for "name: "; without a name,
    // drawn was never filled and the offset is 0.
    r->RenderText(m_iX + 8 + (row.Name[0] ? drawn.cx : 0), y, row.Text, 0, 0, 1);
    DisableAlphaBlend();
    return 1;
}

CUILetterTextListBox::CUILetterTextListBox() {
    m_iMaxRows = LIST_BOX_MAX_ROWS;
    m_iLineNum = 6;
    m_fBarWidth = 13;
    m_bShowLines = 1;
    m_bKeepBottom = 1;
}

void CUILetterTextListBox::AddText(const char* text) {
    if (!text || !*text) return;
    LETTER_TEXT row{};
    CopyListText(row.Text, text, 1000);
    m_Rows.push_front(row);
    SetSelectLine(0);
    RebuildLines();
}

void CUILetterTextListBox::AddLines(const char* text) {
    if (!text) return;
    LETTER_TEXT line{};
    if (std::strlen(text) < kOneLineLength) {
        CopyListText(line.Text, text, 255);
        m_Lines.push_front(line);
        return;
    }
    // 80 * 256 = 20480 bytes, kept off the stack. Being static, the buffer still holds the
    // previous letter, and the loop below tells unused lines by their first byte, so it must be
    // cleared on each call.
    static char wrapped[kLetterWrapLines][kWrapLineSize];
    std::memset(wrapped, 0, sizeof wrapped);
    const int n = WrapTextByWidthA(text, wrapped[0], m_iWidth - 30, kLetterWrapLines, kWrapLineSize, 0);
    for (int i = 0; i < n && i < kLetterWrapLines; ++i) {
        if (!wrapped[i][0]) continue;
        CopyListText(line.Text, wrapped[i], 255);
        m_Lines.push_front(line);
    }
}

void CUILetterTextListBox::RebuildLines() {
    ApplyResizeRule();
    m_Lines.clear();
    for (auto it = m_Rows.rbegin(); it != m_Rows.rend(); ++it) AddLines(it->Text);
}

int CUILetterTextListBox::RenderRow(int line) {
    EnableAlphaBlend(true);
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetTextColorRGBA(230, 220, 200, 255);
    r->SetBgColor(0);
    r->RenderText(m_iX + 10, GetRowY(line), m_Cursor->Text, 0, 0, 1);
    DisableAlphaBlend();
    return 1;
}
