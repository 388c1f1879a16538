// A tokenizer over a text file held in memory, with "//" comments and a time limit on reading.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/number_cast.h"

enum MemScriptToken { MEMSCRIPT_NUMBER = 0, MEMSCRIPT_TEXT = 1, MEMSCRIPT_END = 2, MEMSCRIPT_OTHER = 3 };

// Thrown by ReadToken when the file has been read for longer than the limit.
constexpr int MEMSCRIPT_TIMEOUT_EXCEPTION = 4;

class CMemScript {
public:
    CMemScript();
    virtual ~CMemScript() = default;

    bool OpenFile(const char* path);
    // Reads from bytes already in memory, as OpenFile does after reading the file.
    void OpenBuffer(const char* path, const uint8_t* data, size_t size);
    int ReadToken();
    int TokenInt() const { return TruncateToInt(m_fNumber); }
    int ReadInt() {
        ReadToken();
        return TokenInt();
    }
    const char* TokenString() const { return m_szToken; }
    const char* ReadString() {
        ReadToken();
        return m_szToken;
    }
    float TokenNumber() const { return m_fNumber; }
    const char* LastErrorText() const { return m_szError; }
    const char* FileName() const { return m_szPath; }

private:
    int GetChar();
    void UngetChar(int c);
    int SkipComment(int c);
    void SetError(int code);

    std::vector<uint8_t> m_Buffer;
    char m_szPath[256];
    size_t m_nPos = 0;
    float m_fNumber = 0.0f;
    char m_szToken[256];
    uint32_t m_dwOpenTime = 0;
    char m_szError[256];
};

// An "Error" box without owner, error icon; the script is not used.
void ShowScriptError(const CMemScript* script, const char* format, ...) __attribute__((format(printf, 2, 3)));
