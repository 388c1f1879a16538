// The system log window (least form: the last six lines it keeps, with their kinds).
#include "ui/windows/system_log_window.h"

#include "ui/framework/upcalls.h"
#include "data/upcalls.h"

void CNewUISystemLogWindow::AddText(const char* text, int kind) {
    m_Lines.push_back(Line{text ? text : "", kind});
    while (m_Lines.size() > SYSTEM_LOG_MAX_LINES) m_Lines.pop_front();
}

const CNewUISystemLogWindow::Line* CNewUISystemLogWindow::GetLine(int n) const {
    if (n < 0 || n >= GetLineCount()) return nullptr;
    return &m_Lines[static_cast<size_t>(n)];
}

CNewUISystemLogWindow* GetNewUISystemLogWindow() {
    static CNewUISystemLogWindow s_Window;
    return &s_Window;
}

void AddSystemLogLine(const char* text, int kind) { GetNewUISystemLogWindow()->AddText(text, kind); }
