// A tokenizer over a text file held in memory, with "//" comments and a time limit on reading.
#include "data/mem_script.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/paths.h"

// Characters come one at a time from a private copy of the file's bytes, and ReadToken groups them
// into numbers, quoted strings and words. Opening fills that copy, rewinds it and starts the
// clock, so it has to come before the first read. The last token's text and number stay in the
// object until the next read. The end is marked by 255, so a data byte of that value reads as the
// end too.
static constexpr int kEndMark = 255;
// Counted from the opening, not per token: a script kept open longer than this throws at its next
// ReadToken.
static constexpr uint32_t kReadTimeLimitMs = 1000;

CMemScript::CMemScript() {
    m_szPath[0] = 0;
    m_szToken[0] = 0;
    SetError(4);
}

void CMemScript::SetError(int code) {
    static const char* const kTexts[] = {
        "[%s] Could not open file",
        "[%s] Could not alloc file buffer",
        "[%s] Could not read file",
        "[%s] Could not get file buffer",
        "[%s] The file were not configured correctly",
    };
    char text[sizeof m_szPath + 64];  // the longest text fits; the error text keeps its first 255 bytes
    if (code >= 0 && code <= 4)
        std::snprintf(text, sizeof text, kTexts[code], m_szPath);
    else
        std::snprintf(text, sizeof text, "[%s] Unknow error code: %d", m_szPath, code);
    std::snprintf(m_szError, sizeof m_szError, "%.255s", text);
}

void CMemScript::OpenBuffer(const char* path, const uint8_t* data, size_t size) {
    // The path may be our own (a reopen), so copy with memmove rather than snprintf onto itself.
    const char* from = path ? path : "";
    size_t n = strnlen(from, sizeof m_szPath - 1);
    std::memmove(m_szPath, from, n);
    m_szPath[n] = 0;
    // A copy, so the caller's bytes may go away afterwards, and UngetChar writes into this one.
    m_Buffer.assign(data, data + size);
    m_nPos = 0;
    m_dwOpenTime = platform::GetTickCount();
}

bool CMemScript::OpenFile(const char* path) {
    // Set before the checks so that the error texts name the file. A failed open leaves the
    // earlier buffer and position as they were.
    std::snprintf(m_szPath, sizeof m_szPath, "%s", path ? path : "");
    std::vector<uint8_t> bytes;
    if (!platform::FileExists(m_szPath)) {
        SetError(0);
        return false;
    }
    if (!platform::ReadFileBytes(m_szPath, bytes)) {
        SetError(2);
        return false;
    }
    OpenBuffer(m_szPath, bytes.data(), bytes.size());
    return true;
}

int CMemScript::GetChar() {
    if (m_nPos >= m_Buffer.size()) return kEndMark;
    return m_Buffer[m_nPos++];
}

void CMemScript::UngetChar(int c) {
    if (m_nPos == 0) return;
    --m_nPos;
    m_Buffer[m_nPos] = static_cast<uint8_t>(c);
}

int CMemScript::SkipComment(int c) {
    if (c != '/') return c;
    c = GetChar();
    if (c != '/') return c;
    do c = GetChar();
    while (c != '\n' && c != kEndMark);
    return c;
}

static bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
static bool IsDigit(int c) { return c >= '0' && c <= '9'; }
static bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

int CMemScript::ReadToken() {
    if (platform::GetTickCount() - m_dwOpenTime > kReadTimeLimitMs) {
        SetError(4);
        throw MEMSCRIPT_TIMEOUT_EXCEPTION;
    }
    // Cleared first, so ReadInt gives 0 on a word, and an end or other token leaves an empty
    // string.
    m_fNumber = 0.0f;
    m_szToken[0] = 0;
    int c;
    do c = SkipComment(GetChar());
    while (IsSpace(c));
    if (c == kEndMark) return MEMSCRIPT_END;
    size_t n = 0;
    if (c == '-' || c == '.' || c == '*' || IsDigit(c)) {
        while (c == '-' || c == '.' || c == '*' || IsDigit(c)) {
            if (n < sizeof m_szToken - 1) m_szToken[n++] = static_cast<char>(c);
            c = GetChar();
        }
        m_szToken[n] = 0;
        // A lone "*" gives -1. strtod takes the longest valid start, so "1-2" gives 1 and "-"
        // gives 0.
        m_fNumber = std::strcmp(m_szToken, "*") == 0 ? -1.0f : ClampToFloat(std::strtod(m_szToken, nullptr));
        return MEMSCRIPT_NUMBER;
    }
    if (c == '"') {
        // Read without SkipComment, so "a//b" keeps its slashes. Past 255 characters the rest is
        // consumed but not stored.
        for (c = GetChar(); c != '"' && c != kEndMark; c = GetChar())
            if (n < sizeof m_szToken - 1) m_szToken[n++] = static_cast<char>(c);
        m_szToken[n] = 0;
        if (c == kEndMark) UngetChar(c);
        return MEMSCRIPT_TEXT;
    }
    if (IsLetter(c)) {
        while (IsLetter(c) || IsDigit(c) || c == '.' || c == '_') {
            if (n < sizeof m_szToken - 1) m_szToken[n++] = static_cast<char>(c);
            c = GetChar();
        }
        m_szToken[n] = 0;
        // The character that ended the word may start the next token: in abc"x" the quote would
        // otherwise be lost.
        UngetChar(c);
        return MEMSCRIPT_TEXT;
    }
    // The character is consumed but not stored, so the caller learns just the kind.
    return MEMSCRIPT_OTHER;
}

void ShowScriptError(const CMemScript* script, const char* format, ...) {
    (void)script;
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    platform::ShowMessageBox(text, "Error", platform::MB_OK | platform::MB_ICONERROR);
}
