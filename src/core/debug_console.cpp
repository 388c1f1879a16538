// The one instance of the debug console and the lines it keeps.
#include "core/debug_console.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>

// Keeps trace lines in one process-wide ring addressed by a running count. Write and WriteReceived
// format into the slot the count picks and then raise it, so the oldest line is overwritten once
// the ring is full; LinesSince copies lines out by the same numbering.
CvaskConsoleDebug* CvaskConsoleDebug::GetInstance() {
    static CvaskConsoleDebug s_instance;
    return &s_instance;
}

void CvaskConsoleDebug::Write(int kind, const char* format, ...) {
    char* line = m_Lines[m_qwWritten % kKeptLines];
    char* text = std::to_chars(line, line + 15, kind).ptr;  // an int takes at most 11 characters
    *text++ = ' ';
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, kTextMax, format, args);
    va_end(args);
    ++m_qwWritten;
}

void CvaskConsoleDebug::WriteReceived(uint8_t opcode, const char* handler) {
    static const char kHex[] = "0123456789ABCDEF";
    char* line = m_Lines[m_qwWritten % kKeptLines];
    char* text = line;
    *text++ = '2';
    *text++ = ' ';
    const char head[] = {'0', 'x', kHex[opcode >> 4], kHex[opcode & 15], ' ', '['};
    // Cut where the formatted text would be: kTextMax - 1 characters at most.
    char* const end = text + kTextMax - 1;
    for (char c : head) *text++ = c;
    for (const char* h = handler; *h && text < end; ++h) *text++ = *h;
    if (text < end) *text++ = ']';
    *text = '\0';
    ++m_qwWritten;
}

std::vector<std::string> CvaskConsoleDebug::LinesSince(uint64_t written) const {
    const uint64_t kept = m_qwWritten < kKeptLines ? m_qwWritten : kKeptLines;
    uint64_t from = m_qwWritten - kept;
    // After 300 lines the ring holds 44 to 299: asking from 290 returns ten lines, asking from 10
    // starts at 44, and asking from 300 or more returns none.
    if (written > from) from = written;
    std::vector<std::string> lines;
    for (uint64_t n = from; n < m_qwWritten; ++n) lines.emplace_back(m_Lines[n % kKeptLines]);
    return lines;
}
