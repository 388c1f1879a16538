// The system log window: the six newest system messages in the upper left, one line each.
#include "ui/windows/hud/system_log_window.h"

#include "core/render_state.h"
#include "core/screen_size.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/upcalls.h"
#include "data/upcalls.h"

// Keeps a short list of messages, oldest first, and draws it as a column from the window's upper
// left corner. AddSystemLogLine passes text to the one shared window, where AddText drops the
// oldest line once the list is full. Render draws from that list on each call, and Release empties
// it and turns the display back on.
void CNewUISystemLogWindow::Release() {
    ClearAllLines();
    CNewUIEmptyWindow::Release();
    m_bShowMessages = true;
}

void CNewUISystemLogWindow::AddText(const char* text, int type) {
    if (!text || !*text) return;
    if (m_Lines.size() >= SYSTEM_LOG_MAX_LINES) m_Lines.erase(m_Lines.begin());
    CChatLogLine line;
    if (!line.Set("", text, type)) return;
    m_Lines.push_back(line);
    m_iCurrentLine = GetLineCount() - 1;
}

bool CNewUISystemLogWindow::FindText(const char* text) const {
    if (!text) return false;
    for (const CChatLogLine& line : m_Lines)
        if (line.text == text) return true;
    return false;
}

// The pointer leads into the vector itself, so it must not be kept across AddText or
// ClearAllLines.
const CChatLogLine* CNewUISystemLogWindow::GetLine(int n) const {
    if (n < 0 || n >= GetLineCount()) return nullptr;
    return &m_Lines[static_cast<size_t>(n)];
}

void CNewUISystemLogWindow::ClearAllLines() {
    m_Lines.clear();
    m_iCurrentLine = -1;
}

bool CNewUISystemLogWindow::Render() {
    if (!m_bShowMessages || m_Lines.empty()) return true;
    const double ratio = g_iWindowHeight ? static_cast<double>(g_iWindowHeight) / 480.0 : 1.0;
    // Converts the font size from pixels to units of a 480-high screen: size 20 in a 960-high
    // window gives 20 * 1.2 / 2 = 12. A height of 0 counts as ratio 1, avoiding a division by
    // zero.
    const int lineHeight = static_cast<int>(static_cast<double>(g_iFontBaseSize) * 1.2 / ratio);
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    EnableAlphaBlend(true);
    for (size_t i = 0; i < m_Lines.size(); ++i) {
        renderer->SetFont(g_hFontNormal);
        renderer->SetBgColorRGBA(0, 0, 0, 100);
        if (m_Lines[i].type == 3)
            renderer->SetTextColorRGBA(100, 150, 255, 255);
        else
            renderer->SetTextColorRGBA(255, 30, 0, 255);
        renderer->RenderText(GetX() + 4, GetY() + 4 + lineHeight * static_cast<int>(i), m_Lines[i].text.c_str(), 0,
                             0, 1);
    }
    DisableAlphaBlend();
    return true;
}

CNewUISystemLogWindow* GetNewUISystemLogWindow() {
    static CNewUISystemLogWindow s_Window;
    return &s_Window;
}

void AddSystemLogLine(const char* text, int kind) { GetNewUISystemLogWindow()->AddText(text, kind); }
