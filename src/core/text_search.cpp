// The double-byte-aware text search of names and chat lines (code page 949).
#include "core/text_search.h"

#include <cstring>

#include "platform/codepage.h"

// Compares raw bytes but moves by whole characters, so a match can't begin on the second byte of a
// double-byte character. CutAtCharacter measures its cut with the same lead-byte step, while
// NameHasWord tries each byte offset. An empty part or word counts as found.
bool ContainsText(const char* text, const char* part, int prefixOnly) {
    if (!text || !part) return false;
    const size_t textLen = std::strlen(text);
    const size_t partLen = std::strlen(part);
    if (partLen > textLen) return false;
    for (size_t i = 0; i + partLen <= textLen;) {
        if (std::memcmp(text + i, part, partLen) == 0) return true;
        if (prefixOnly) return false;
        const bool dbcs = platform::IsLeadByte(static_cast<uint8_t>(text[i])) && text[i + 1] != 0;
        i += dbcs ? 2 : 1;
    }
    return false;
}

bool NameHasWord(const char* name, size_t size, const char* word) {
    if (!name || !word) return false;
    // strnlen stops at size, so a name that fills its field needs no terminating zero.
    const size_t length = strnlen(name, size);
    const size_t n = std::strlen(word);
    for (size_t i = 0; i + n <= length; ++i)
        if (std::memcmp(name + i, word, n) == 0) return true;
    return false;
}

size_t CutAtCharacter(const char* text, size_t maxBytes) {
    size_t keep = 0;
    while (text[keep]) {
        const bool dbcs = platform::IsLeadByte(static_cast<uint8_t>(text[keep])) && text[keep + 1] != 0;
        const size_t n = dbcs ? 2 : 1;
        // Two double-byte characters cut at 3 bytes give 2, since the second would need 4.
        if (keep + n > maxBytes) break;
        keep += n;
    }
    return keep;
}
