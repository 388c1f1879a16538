// The chat log window (least form: the ten message lists it keeps).
#include "ui/windows/chat_log_window.h"

#include <algorithm>

#include "core/text_search.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"

// Keeps a separate queue of lines for each message type, and a short list of filter words. Lines
// enter through AddText, which ignores a type out of range, stores null strings as empty ones and
// drops the oldest line once a list passes its limit. Index 0 in GetLine is therefore the oldest
// line kept, and the indexes of a full list shift by one with each addition.
void CNewUIChatLogWindow::AddText(const char* name, const char* text, int type, int flag) {
    (void)flag;
    if (type < 0 || type >= CHAT_LOG_TYPES) return;
    std::deque<Line>& lines = m_Lines[type];
    lines.push_back({name ? name : "", text ? text : ""});
    if (lines.size() > CHAT_LOG_MAX_LINES) lines.pop_front();
}

void CNewUIChatLogWindow::AddEmptyLines(int count, int type) {
    for (int i = 0; i < count; ++i) AddText("", "", type, 0);
}

void CNewUIChatLogWindow::ClearAll() {
    for (auto& lines : m_Lines) lines.clear();
}

int CNewUIChatLogWindow::GetLineCount(int type) const {
    return type < 0 || type >= CHAT_LOG_TYPES ? 0 : static_cast<int>(m_Lines[type].size());
}

const CNewUIChatLogWindow::Line* CNewUIChatLogWindow::GetLine(int type, int n) const {
    // A bad type has a line count of 0, so this one test also keeps the type index in range.
    if (n < 0 || n >= GetLineCount(type)) return nullptr;
    return &m_Lines[type][n];
}

void CNewUIChatLogWindow::AddFilterWord(const char* word) {
    if (!word || m_FilterWords.size() >= CHAT_LOG_MAX_FILTER_WORDS) return;
    // Compares the whole word exactly, so words that differ only in case are both kept.
    if (std::find(m_FilterWords.begin(), m_FilterWords.end(), word) != m_FilterWords.end()) return;
    m_FilterWords.emplace_back(word);
}

void CNewUIChatLogWindow::ResetFilter() { m_FilterWords.clear(); }

bool CNewUIChatLogWindow::IsFilteredName(const char* text) const {
    if (!text) return false;
    for (const std::string& word : m_FilterWords)
        if (ContainsText(text, word.c_str(), 0)) return true;
    return false;
}

void AddChatLogText(const char* text) {
    if (CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow()) log->AddText("", text, 4, 0);
}
