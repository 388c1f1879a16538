// The notice window of the character scene: up to five lines from the game server in a frame that
// grows with them.
#include "ui/login/server_msg_win.h"

#include <cstdio>
#include <cstring>

#include "core/screen_size.h"
#include "ui/classic/ui_render_text.h"

namespace {
constexpr int kLinesPerNotice = 5;
const SpriteImage kFrame[WINEX_PIECES] = {
    {31013, 0, 0, 4, 4}, {31014, 0, 0, 200, 6}, {31014, 0, 6, 200, 6}, {31015, 0, 0, 3, 4}, {31015, 3, 0, 3, 4},
};
}  // namespace

void CServerMsgWin::Create() {
    CWinEx::Create(kFrame, 1, 25);
    std::memset(m_aszLine, 0, sizeof(m_aszLine));
    m_iLineCount = 0;
}

void CServerMsgWin::AddMessage(const char* text) {
    ++m_iLineCount;
    if (m_iLineCount > SERVER_MSG_LINES) {
        m_iLineCount = SERVER_MSG_LINES;
        std::memmove(m_aszLine[0], m_aszLine[1], sizeof(m_aszLine[0]) * (SERVER_MSG_LINES - 1));
    } else {
        SetLine(m_iLineCount * kLinesPerNotice);
    }
    // A longer notice is cut to what a line holds.
    std::snprintf(m_aszLine[m_iLineCount - 1], SERVER_MSG_LINE_BYTES, "%s", text ? text : "");
    Show(true);
}

bool CServerMsgWin::CursorInWin(int area) const {
    if (!m_bShow || area == WIN_AREA_WINDOW) return false;
    return CWinEx::CursorInWin(area);
}

void CServerMsgWin::RenderControls() {
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontFixed);
    text->SetTextColor(0xFFFFFFFFu);
    text->SetBgColor(0);
    for (int i = 0; i < m_iLineCount; ++i)
        text->RenderText(static_cast<int>(static_cast<float>(m_iX + 11) / g_fScreenRateX),
                         static_cast<int>(static_cast<float>(m_iY + 12 + 20 * i) / g_fScreenRateY), m_aszLine[i], 0, 0,
                         1);
}
