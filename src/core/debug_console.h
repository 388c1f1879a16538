// The debug console: a trace sink that shows nothing and keeps only its last lines.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CvaskConsoleDebug {
public:
    virtual ~CvaskConsoleDebug() = default;
    static CvaskConsoleDebug* GetInstance();
    // Trace kinds: 1 requests sent, 2 messages received and window events, 3 general, 4 shop status.
    void Write(int kind, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // The line Write(2, "0x%02X [%s]", opcode, handler) leaves, put together without printf: every
    // received frame leaves one.
    void WriteReceived(uint8_t opcode, const char* handler);
    void Update() {}
    bool CheckCommand(const char* /*text*/) { return false; }

    // Lines written so far, counted from the start.
    uint64_t Written() const { return m_qwWritten; }
    // The kept lines ("<kind> <text>") written after the first `written` ones, oldest first.
    std::vector<std::string> LinesSince(uint64_t written) const;

private:
    static constexpr size_t kKeptLines = 256;
    static constexpr size_t kTextMax = 256;  // a line's text, its terminator counted
    // The last kKeptLines lines as a ring, line n in slot n % kKeptLines: formatted in place, so a
    // trace costs no allocation (handlers trace every frame they take).
    char m_Lines[kKeptLines][16 + kTextMax] = {};
    uint64_t m_qwWritten = 0;
};
