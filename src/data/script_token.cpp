// The script token reader over a file: one token per call into shared globals (NpcName.txt).
#include "data/script_token.h"

#include "data/number_cast.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

// Splits a script file into tokens, one for each call. The caller opens g_TokenFile, calls
// ReadScriptToken until it answers TOKEN_END and closes the file itself. The token's text or
// number is left in the shared globals: the text is emptied by the next call, while the number
// stays until another number is read, so a caller must copy a text before reading on.
FILE* g_TokenFile = nullptr;
char g_TokenText[256];
float g_TokenNumber = 0.0f;
int g_LastTokenKind = TOKEN_END;

static bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
static bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
static bool IsDigit(int c) { return c >= '0' && c <= '9'; }

static int Result(int kind) {
    // The end is not recorded, so g_LastTokenKind keeps the kind of the last real token.
    if (kind != TOKEN_END) g_LastTokenKind = kind;
    return kind;
}

int ReadScriptToken() {
    g_TokenText[0] = 0;
    FILE* f = g_TokenFile;
    if (!f) return TOKEN_END;
    int c;
    for (;;) {
        c = std::fgetc(f);
        if (c == EOF || c == 255) return TOKEN_END;
        // A lone slash is dropped and the byte after it is used instead: /a reads as the name a.
        // After a // comment c holds the line feed, which is then skipped as a blank.
        if (c == '/') {
            c = std::fgetc(f);
            if (c == '/') {
                do c = std::fgetc(f);
                while (c != EOF && c != '\n');
            }
            if (c == EOF || c == 255) return TOKEN_END;
        }
        if (!IsBlank(c)) break;
    }
    if (c == '"') {
        size_t n = 0;
        for (;;) {
            int d = std::fgetc(f);
            if (d == EOF || d == '"') break;
            // Bytes past 255 are consumed but not stored, so the rest of a long string is not read
            // as further tokens.
            if (n < sizeof g_TokenText - 1) g_TokenText[n++] = static_cast<char>(d);
        }
        g_TokenText[n] = 0;
        return Result(TOKEN_NAME);
    }
    if (c == '#' || c == ',' || c == ';' || c == '{' || c == '}') return Result(c);
    if (c == '-' || c == '.' || IsDigit(c)) {
        char run[100];
        size_t n = 0;
        int d = c;  // the first byte, as if put back and read again
        while (d != EOF && (IsDigit(d) || d == '.' || d == '-')) {
            if (n < sizeof run - 1) run[n++] = static_cast<char>(d);
            d = std::fgetc(f);
        }
        run[n] = 0;
        // strtod stops where the run ceases to be a number: 1-2 gives 1, and a lone - gives 0.
        g_TokenNumber = ClampToFloat(std::strtod(run, nullptr));
        return Result(TOKEN_NUMBER);
    }
    if (IsLetter(c)) {
        size_t n = 0;
        int d = c;
        while (d != EOF && (IsLetter(d) || IsDigit(d) || d == '.' || d == '_')) {
            if (n < sizeof g_TokenText - 1) g_TokenText[n++] = static_cast<char>(d);
            d = std::fgetc(f);
        }
        g_TokenText[n] = 0;
        // The byte that ended the name goes back, so for abc; the next call returns the semicolon.
        if (d != EOF) std::ungetc(d, f);
        return Result(TOKEN_NAME);
    }
    return Result(TOKEN_OTHER);
}
