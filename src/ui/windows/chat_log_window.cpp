// The chat log window (least form: the ten message lists it keeps).
#include "ui/windows/chat_log_window.h"

void CNewUIChatLogWindow::AddText(const char* name, const char* text, int type, int flag) {
    (void)flag;
    if (type < 0 || type >= CHAT_LOG_TYPES) return;
    std::deque<Line>& lines = m_Lines[type];
    lines.push_back({name ? name : "", text ? text : ""});
    if (lines.size() > CHAT_LOG_MAX_LINES) lines.pop_front();
}

void CNewUIChatLogWindow::ClearAll() {
    for (auto& lines : m_Lines) lines.clear();
}

int CNewUIChatLogWindow::GetLineCount(int type) const {
    return type < 0 || type >= CHAT_LOG_TYPES ? 0 : static_cast<int>(m_Lines[type].size());
}

const CNewUIChatLogWindow::Line* CNewUIChatLogWindow::GetLine(int type, int n) const {
    if (n < 0 || n >= GetLineCount(type)) return nullptr;
    return &m_Lines[type][n];
}
