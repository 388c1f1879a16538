// The layout of every answer the dev server sends, as the client's handlers read it: the size of a fixed
// answer, or a head and as many entries as its count says. Every frame is checked against it where it
// leaves, so a builder that sends a field short or long is caught.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// A counted answer's count: where it sits in the frame and how wide it is; width 0 for a fixed answer.
struct DevAnswerCount {
    uint8_t at;
    uint8_t width;
    bool highFirst;  // big-endian
};

struct DevAnswerLayout {
    bool chatRoom;    // an answer of the chat rooms' server, read by the client's chat-room handlers
    uint8_t type;     // 0xC1 or 0xC2, as built
    uint8_t opcode;
    int subCode;      // at byte 3 of a C1 and byte 4 of a C2 frame; -1 when the opcode has none
    uint16_t head;    // the whole size of a fixed answer; the bytes before the entries of a counted one
    uint16_t entry;   // the bytes of one entry; 0 for a fixed answer
    DevAnswerCount count;
    int8_t entryTail;  // the entry offset of a byte that counts bytes following the entry; -1 when none
    // For a layout neither fixed nor counted: the size it gives the frame, 0 when the frame cannot hold it.
    size_t (*rule)(const uint8_t* frame, size_t length);
};

extern const DevAnswerLayout DEV_ANSWER_LAYOUTS[];
extern const size_t DEV_ANSWER_LAYOUT_COUNT;

// The layout of an answer; null when the table has none.
const DevAnswerLayout* FindDevAnswerLayout(bool chatRoom, uint8_t type, uint8_t opcode, int subCode);
// The size the layout gives the frame (its counts read from the frame); 0 when the frame is too short to
// hold what tells its size.
size_t DevAnswerExpectedSize(const DevAnswerLayout& layout, const uint8_t* frame, size_t length);
// Empty when the built frame (its size written) has its layout's size; else what is wrong, naming the type,
// opcode, sub-code, the size sent and the size expected.
std::string DevAnswerLayoutFault(bool chatRoom, const uint8_t* frame, size_t length);
