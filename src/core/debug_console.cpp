// The one instance of the debug console and the lines it keeps.
#include "core/debug_console.h"

#include <cstdarg>
#include <cstdio>

CvaskConsoleDebug* CvaskConsoleDebug::GetInstance() {
    static CvaskConsoleDebug s_instance;
    return &s_instance;
}

void CvaskConsoleDebug::Write(int kind, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    if (m_Lines.size() == kKeptLines) m_Lines.pop_front();
    m_Lines.push_back(std::to_string(kind) + " " + text);
    ++m_qwWritten;
}

std::vector<std::string> CvaskConsoleDebug::LinesSince(uint64_t written) const {
    const uint64_t dropped = m_qwWritten - m_Lines.size();
    const uint64_t first = written > dropped ? written - dropped : 0;
    if (first >= m_Lines.size()) return {};
    return std::vector<std::string>(m_Lines.begin() + static_cast<std::ptrdiff_t>(first), m_Lines.end());
}
