// Quest records and the quest record message in their file and wire layouts, for the quest tests.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "data/data_fixture.h"
#include "data/object_records.h"
#include "data/quest_manager.h"

namespace questtest {

using fixture::Bytes;
using fixture::Put16;
using fixture::Put32;

// Builds the byte buffers the quest tests feed in: stored records, which get the fixture's XOR
// with RECORD_KEY as their last step, and a wire message, which stays plain. Fixed-size buffers
// start zeroed and are filled at fixed offsets, so a field the caller leaves out reads as zero.
inline Bytes Scrambled(Bytes b) {
    fixture::Xor(b.data(), b.size(), RECORD_KEY);
    return b;
}

inline Bytes ProgressRecord(uint32_t quest, uint8_t kind, uint32_t title, uint32_t request0, uint32_t start) {
    Bytes b(QUEST_PROGRESS_RECORD_SIZE, 0);
    Put32(b, 0, quest);
    b[4] = kind;
    Put32(b, 5, title);
    // Derived from the same argument: title 100 puts 100 at offset 5 and 101 at offset 9.
    Put32(b, 9, title + 1);
    Put32(b, 13, request0);
    Put32(b, 33, start);
    return Scrambled(b);
}

inline Bytes WordsRecord(uint32_t number, const std::string& text) {
    Bytes h(6, 0);
    Put32(h, 0, number);
    // The length counts the zero byte appended below, so "Hello" stores 6. Text must stay within
    // 65534 bytes to fit the field.
    Put16(h, 4, static_cast<uint16_t>(text.size() + 1));
    Bytes t(text.begin(), text.end());
    t.push_back(0);
    // Header and text are scrambled in separate calls, so the text's pass starts at its own first
    // byte, not at offset 6.
    Bytes out = Scrambled(h);
    Bytes body = Scrambled(t);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// One NPC dialogue: the NPC's key (npc * 65536 + step), its words and (words, result) answers.
struct DialogueAnswer {
    uint32_t words;
    int32_t result;
};
inline Bytes DialogueRecord(int npc, int step, uint32_t words, std::initializer_list<DialogueAnswer> answers) {
    Bytes b(NPC_DIALOGUE_RECORD_SIZE, 0);
    // NPC 2 at step 3 gives 131075; a step of 65536 or more would spill into the NPC part.
    Put32(b, 0, static_cast<uint32_t>(npc) * 65536u + static_cast<uint32_t>(step));
    Put32(b, 4, words);
    size_t at = 8;
    for (const DialogueAnswer& a : answers) {
        Put32(b, at, a.words);
        Put32(b, at + 4, static_cast<uint32_t>(a.result));
        at += 8;
    }
    return Scrambled(b);
}

// The quest record message: header, five 24-byte requests from 11, five 22-byte rewards from 131.
struct RecordMessage {
    Bytes b = Bytes(QUEST_RECORD_MESSAGE_SIZE, 0);
    RecordMessage(uint32_t quest, uint8_t requests, uint8_t rewards, uint8_t choose) {
        b[0] = 0xC1;
        b[1] = static_cast<uint8_t>(b.size());
        b[2] = 0xF6;
        b[3] = 0x0C;
        Put32(b, 4, quest);
        b[8] = requests;
        b[9] = rewards;
        b[10] = choose;
    }
    void Request(int i, uint32_t kind, uint16_t id, uint32_t needed, uint16_t current, int itemType = -1) {
        // Request 2 starts at 59, and index 4 ends right where the rewards begin, so i must stay
        // within 0 to 4.
        const size_t at = 11 + 24 * i;
        Put32(b, at, kind);
        Put16(b, at + 4, id);
        Put32(b, at + 6, needed);
        Put16(b, at + 10, current);
        if (itemType >= 0) Item(at + 12, itemType);
    }
    void Reward(int i, uint32_t kind, uint16_t id, uint32_t amount, int itemType = -1) {
        const size_t at = 131 + 22 * i;
        Put32(b, at, kind);
        Put16(b, at + 4, id);
        Put32(b, at + 6, amount);
        if (itemType >= 0) Item(at + 10, itemType);
    }
    // Splits the type over three bytes: type 1300 writes 20, then 0x80 for bit 8, then 0x20 for
    // 1300 / 512 = 2.
    void Item(size_t at, int type) {
        b[at] = static_cast<uint8_t>(type & 0xFF);
        b[at + 3] = (type & 0x100) ? 0x80 : 0;
        b[at + 5] = static_cast<uint8_t>((type / 512) << 4);
    }
};

}  // namespace questtest
