// Word filters of chat lines and names (code page 949).
#include "app/word_filter.h"

#include <cstring>

#include "data/small_tables.h"
#include "data/text_table.h"
#include "core/text_search.h"
#include "hero/chat/chat_input.h"
#include "platform/codepage.h"
#include "ui/windows/upcalls.h"

// Copies text without its blanks into out (cap bytes); a text too long is cut at a character start.
static void CopyWithoutBlanks(const char* text, char* out, size_t cap) {
    size_t n = 0;
    for (const char* p = text; *p;) {
        // A lead byte with another byte after it counts as one two-byte character. A lead byte
        // right before the terminator is copied alone, so p never steps past the end.
        const bool dbcs = platform::IsLeadByte(static_cast<uint8_t>(*p)) && p[1] != 0;
        const size_t w = dbcs ? 2 : 1;
        if (*p == ' ') {
            ++p;
            continue;
        }
        // Leaves one byte for the terminator. With cap 256 and n at 254 a single byte still fits,
        // but a two-byte character ends the copy.
        if (n + w > cap - 1) break;
        std::memcpy(out + n, p, w);
        n += w;
        p += w;
    }
    out[n] = 0;
}

static bool ContainsAnyWord(const char* copy, const char (*words)[FILTER_WORD_LENGTH], int count, int max) {
    // Keeps the loop inside the array when the count exceeds its capacity.
    if (count > max) count = max;
    for (int i = 0; i < count; ++i)
        if (ContainsText(copy, words[i], 0)) return true;
    return false;
}

bool CheckNameCharacters(const char* text, int skipCommands) {
    if (!text) return false;
    if (skipCommands == 1 && text[0] == '/') return false;
    char copy[2048];
    CopyWithoutBlanks(text, copy, sizeof copy);
    return ContainsAnyWord(copy, g_FilterWords, g_FilterWordCount, MAX_FILTER_WORDS);
}

bool ContainsFilterNameWord(const char* text) {
    if (!text) return false;
    char copy[256];
    CopyWithoutBlanks(text, copy, sizeof copy);
    return ContainsAnyWord(copy, g_FilterNameWords, g_FilterNameWordCount, MAX_FILTER_NAME_WORDS);
}

bool IsForbiddenName() {
    const char* line = g_ChatInputLines.text[0];
    // Comes first and makes no exception for '/', so a line starting with one is still checked
    // against the name words.
    if (ContainsFilterNameWord(line)) return true;
    if (CheckNameCharacters(line, 1)) return true;
    static const char* const kForbidden[] = {" ", "\xA1\xA1", ".", "\xA1\xA4", "\xA1\xAD",
                                             "Halvorn", "HalVorn", "halvorn", "HALVORN"};
    // Searched in the raw line, since the copies made by the checks above have lost the blanks
    // that the first entry looks for.
    for (const char* word : kForbidden)
        if (ContainsText(line, word, 0)) return true;
    for (int number : {457, 458}) {
        const char* reserved = g_TextTable.GetText(number);
        // An empty reserved text is skipped and so forbids nothing.
        if (*reserved && ContainsText(line, reserved, 0)) return true;
    }
    return false;
}
