// Test helper: a descrambled slide-help block with given settings and hints by bracket.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "ui/classic/slide_help.h"

namespace slidetest {

struct Bracket {
    int threshold;
    int count;  // written as is, so it may disagree with the texts
    std::vector<std::string> hints;
};

// Stores the low byte first: 0x01020304 becomes 04 03 02 01. The range is not checked, so at + 4
// must not exceed b.size().
inline void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

inline std::vector<uint8_t> Block(uint32_t interval, float speed, const std::vector<Bracket>& brackets) {
    std::vector<uint8_t> b(SLIDE_FILE_SIZE, 0);
    uint32_t bits;
    // Copies the float's bits; a cast would convert the value, turning 1.5 into 1.
    std::memcpy(&bits, &speed, 4);
    PutU32(b, 0, interval);
    PutU32(b, 4, bits);
    // Brackets past SLIDE_BRACKETS are dropped, and those not given stay zero from the fill.
    for (size_t i = 0; i < brackets.size() && i < SLIDE_BRACKETS; ++i) {
        const size_t base = 8 + SLIDE_BRACKET_SIZE * i;
        PutU32(b, base, static_cast<uint32_t>(brackets[i].threshold));
        PutU32(b, base + 4, static_cast<uint32_t>(brackets[i].count));
        for (size_t j = 0; j < brackets[i].hints.size() && j < SLIDE_HINTS_PER_BRACKET; ++j) {
            const std::string& t = brackets[i].hints[j];
            // A shorter text is ended by the fill's zeros; one of SLIDE_HINT_TEXT_SIZE bytes or
            // more is cut to its slot and has no ending zero.
            std::memcpy(b.data() + base + 8 + SLIDE_HINT_TEXT_SIZE * j, t.data(),
                        t.size() < SLIDE_HINT_TEXT_SIZE ? t.size() : SLIDE_HINT_TEXT_SIZE);
        }
    }
    return b;
}

}  // namespace slidetest
