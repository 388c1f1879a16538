// The dev server's answer layouts: each row gives the size the client's reader takes, written out here
// once more from the messages' layouts so that the table cannot drift to agree with a wrong builder; and
// the check refuses a frame short or long of its layout.
#include "devserver/answer_layouts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int NONE = -1;

struct Expected {
    bool chatRoom;
    uint8_t type, opcode;
    int subCode;
    size_t head;       // the whole size of a fixed answer
    size_t entry;      // 0: fixed
    size_t countAt;    // where the count sits
    size_t countWidth;
    bool highFirst;
    int entryTail;     // an entry's own count of bytes after it; -1 none
};

// Fixed answers: {type, opcode, sub-code, size}.
Expected F(uint8_t type, uint8_t opcode, int sub, size_t size) { return {false, type, opcode, sub, size, 0, 0, 0, false, -1}; }
// Counted answers: the head, one entry, and the count's place and width.
Expected N(uint8_t type, uint8_t opcode, int sub, size_t head, size_t entry, size_t at, size_t width = 1,
           bool highFirst = false, int tail = -1) {
    return {false, type, opcode, sub, head, entry, at, width, highFirst, tail};
}
Expected Room(Expected e) {
    e.chatRoom = true;
    return e;
}

const std::vector<Expected> kAnswers = {
    F(0xC1, 0x00, NONE, 103), F(0xC1, 0x02, NONE, 103), F(0xC1, 0x0C, NONE, 4), F(0xC1, 0x11, NONE, 28),
    N(0xC2, 0x12, NONE, 5, 36, 4, 1, false, 35), N(0xC2, 0x13, NONE, 5, 10, 4, 1, false, 9),
    N(0xC1, 0x14, NONE, 4, 2, 3), F(0xC1, 0x16, NONE, 16), F(0xC1, 0x17, NONE, 9), F(0xC1, 0x18, NONE, 9), F(0xC1, 0x19, NONE, 9),
    F(0xC1, 0x1C, NONE, 10), N(0xC2, 0x20, NONE, 5, 16, 4), N(0xC2, 0x21, NONE, 5, 2, 4),
    F(0xC1, 0x22, NONE, 16), F(0xC1, 0x23, NONE, 5), F(0xC1, 0x24, NONE, 17), F(0xC1, 0x25, NONE, 17),
    F(0xC1, 0x26, NONE, 20), F(0xC1, 0x27, NONE, 14), F(0xC1, 0x28, NONE, 5), F(0xC1, 0x2A, NONE, 6),
    F(0xC1, 0x30, NONE, 6), N(0xC2, 0x31, NONE, 6, 13, 5), F(0xC1, 0x32, NONE, 16), F(0xC1, 0x33, NONE, 8),
    F(0xC1, 0x34, NONE, 8), F(0xC1, 0x36, NONE, 13), F(0xC1, 0x37, NONE, 20), F(0xC1, 0x38, NONE, 4),
    F(0xC1, 0x39, NONE, 16), F(0xC1, 0x3A, NONE, 4), F(0xC1, 0x3B, NONE, 8), F(0xC1, 0x3C, NONE, 4),
    F(0xC1, 0x3D, NONE, 4), N(0xC2, 0x3F, 0x00, 6, 38, 5), F(0xC1, 0x3F, 0x01, 5), F(0xC1, 0x3F, 0x02, 5),
    F(0xC1, 0x3F, 0x03, 7), N(0xC2, 0x3F, 0x05, 55, 20, 54), F(0xC1, 0x3F, 0x06, 20), F(0xC1, 0x3F, 0x10, 52),
    F(0xC1, 0x40, NONE, 5), F(0xC1, 0x41, NONE, 4), N(0xC1, 0x42, NONE, 5, 24, 4), F(0xC1, 0x43, NONE, 3),
    N(0xC1, 0x44, NONE, 4, 1, 3), F(0xC1, 0x50, NONE, 5), F(0xC1, 0x51, NONE, 4), N(0xC2, 0x52, NONE, 24, 13, 5),
    F(0xC1, 0x53, NONE, 4), F(0xC1, 0x54, NONE, 3), F(0xC1, 0x56, NONE, 4), F(0xC1, 0x5D, NONE, 5),
    F(0xC1, 0x60, NONE, 4), F(0xC1, 0x61, NONE, 12), F(0xC1, 0x62, NONE, 13), F(0xC1, 0x63, NONE, 4),
    F(0xC1, 0x64, NONE, 5), N(0xC2, 0x65, NONE, 5, 12, 4), F(0xC1, 0x66, NONE, 57), F(0xC1, 0x71, NONE, 3),
    F(0xC1, 0x81, NONE, 12), F(0xC1, 0x86, NONE, 16), F(0xC1, 0x88, NONE, 16), F(0xC1, 0x90, NONE, 4),
    F(0xC1, 0x92, NONE, 4), F(0xC1, 0x9A, NONE, 4), F(0xC1, 0x9B, NONE, 13), F(0xC1, 0xA1, NONE, 5),
    F(0xC1, 0x91, NONE, 7), F(0xC1, 0x94, NONE, 14), F(0xC1, 0x95, NONE, 8), F(0xC1, 0x9D, NONE, 68),
    F(0xC1, 0x9E, NONE, 6), F(0xC1, 0xAF, 0x01, 5),
    F(0xC1, 0xA2, NONE, 6), F(0xC1, 0xA3, NONE, 7), F(0xC1, 0xA4, NONE, 48), F(0xC1, 0xA7, NONE, 7),
    F(0xC1, 0xA8, NONE, 9), F(0xC1, 0xA9, NONE, 13), F(0xC1, 0xAA, 0x01, 17), F(0xC1, 0xAA, 0x02, 16),
    F(0xC1, 0xAA, 0x03, 17), F(0xC1, 0xAA, 0x04, 10), F(0xC1, 0xAA, 0x06, 92), F(0xC1, 0xAA, 0x07, 30), F(0xC1, 0xAA, 0x0C, 24), F(0xC2, 0xAE, NONE, 261),
    F(0xC1, 0xB2, 0x08, 15), N(0xC1, 0xB3, NONE, 12, 28, 8, 4), F(0xC1, 0xBC, 0x00, 5), F(0xC1, 0xBC, 0x01, 5),
    F(0xC1, 0xB2, 0x00, 46), F(0xC1, 0xB2, 0x01, 5), F(0xC1, 0xB2, 0x02, 5), F(0xC1, 0xB2, 0x03, 18),
    F(0xC1, 0xB2, 0x09, 10), F(0xC1, 0xB2, 0x11, 7), F(0xC1, 0xB2, 0x12, 8), F(0xC1, 0xB2, 0x13, 7),
    F(0xC1, 0xB2, 0x14, 9), F(0xC1, 0xB2, 0x15, 12), F(0xC1, 0xB2, 0x16, 5), F(0xC1, 0xB2, 0x17, 5),
    F(0xC1, 0xB2, 0x18, 13), F(0xC1, 0xB2, 0x19, 5), F(0xC1, 0xB2, 0x1D, 8), F(0xC1, 0xB2, 0x1E, 6),
    F(0xC1, 0xB2, 0x1F, 6), F(0xC1, 0xB2, 0x20, 26), N(0xC2, 0xB4, NONE, 12, 14, 8, 4), N(0xC2, 0xB5, NONE, 12, 16, 8, 4),
    N(0xC2, 0xB6, NONE, 8, 2, 4, 4), F(0xC1, 0xB7, 0x00, 8), F(0xC1, 0xB7, 0x01, 10), F(0xC1, 0xB7, 0x02, 7),
    F(0xC1, 0xB9, 0x01, 7), F(0xC1, 0xB9, 0x02, 36), F(0xC1, 0xB9, 0x03, 20), F(0xC1, 0xB9, 0x05, 5),
    F(0xC1, 0xBD, 0x00, 6), F(0xC1, 0xBD, 0x02, 13), F(0xC1, 0xBD, 0x03, 8), F(0xC1, 0xBD, 0x04, 6),
    F(0xC1, 0xBD, 0x05, 9), F(0xC1, 0xBD, 0x07, 12), N(0xC1, 0xBD, 0x08, 5, 20, 4), F(0xC1, 0xBD, 0x0C, 10),
    F(0xC1, 0xBF, 0x00, 5), N(0xC1, 0xBF, 0x01, 14, 6, 13), F(0xC1, 0xBF, 0x02, 12), F(0xC1, 0xBF, 0x03, 10),
    N(0xC1, 0xBF, 0x04, 7, 20, 6), F(0xC1, 0xBF, 0x06, 5), F(0xC1, 0xBF, 0x07, 8), F(0xC1, 0xBF, 0x08, 6),
    F(0xC1, 0xBF, 0x09, 6), N(0xC1, 0xBF, 0x0A, 10, 2, 8), F(0xC1, 0xBF, 0x0B, 8), F(0xC1, 0xBF, 0x0C, 12),
    F(0xC1, 0xBF, 0x0D, 5),
    F(0xC1, 0xBD, 0x09, 5), F(0xC1, 0xBF, 0x51, 13), N(0xC2, 0xC0, NONE, 7, 11, 6), F(0xC1, 0xC1, NONE, 15),
    F(0xC1, 0xC3, NONE, 14), F(0xC1, 0xC4, NONE, 14), F(0xC1, 0xC5, NONE, 8), F(0xC1, 0xC6, NONE, 107),
    N(0xC2, 0xC7, NONE, 28, 1, 6, 2), F(0xC1, 0xC8, NONE, 6), F(0xC1, 0xCA, NONE, 36), F(0xC1, 0xCB, NONE, 8),
    F(0xC1, 0xD2, 0x01, 45), F(0xC1, 0xD2, 0x02, 5), F(0xC1, 0xD2, 0x03, 5), F(0xC1, 0xD2, 0x04, 5),
    F(0xC1, 0xD2, 0x06, 12), F(0xC1, 0xD2, 0x0B, 5), F(0xC1, 0xD2, 0x0C, 10), F(0xC1, 0xD2, 0x0D, 33),
    F(0xC1, 0xD2, 0x0E, 244), F(0xC1, 0xD2, 0x12, 12), F(0xC1, 0xD2, 0x13, 6), F(0xC1, 0xD2, 0x14, 40),
    F(0xC1, 0xD2, 0x15, 10), F(0xC1, 0xD4, NONE, 8), F(0xC1, 0xDE, 0x00, 14),
    F(0xC1, 0xE1, NONE, 5), F(0xC1, 0xE5, NONE, 7), F(0xC1, 0xE6, NONE, 8), N(0xC2, 0xE9, NONE, 8, 41, 4),
    F(0xC1, 0xEB, 0x01, 5), F(0xC1, 0xF1, 0x00, 12), F(0xC1, 0xF1, 0x01, 5), F(0xC1, 0xF1, 0x02, 5),
    N(0xC1, 0xF3, 0x00, 8, 34, 6), F(0xC1, 0xF3, 0x01, 19), F(0xC1, 0xF3, 0x02, 5), F(0xC1, 0xF3, 0x03, 132),
    F(0xC1, 0xF3, 0x04, 44), F(0xC1, 0xF3, 0x05, 52), N(0xC2, 0xF3, 0x10, 6, 13, 5), N(0xC1, 0xF3, 0x11, 6, 4, 4),
    N(0xC2, 0xF3, 0xE2, 6, 12, 5), F(0xC1, 0xF4, 0x03, 22), F(0xC1, 0xF4, 0x05, 4), N(0xC2, 0xF4, 0x06, 7, 4, 5, 2, true),
    N(0xC2, 0xF3, 0xF0, 12, 48, 8, 4),
    N(0xC1, 0xF6, 0x0A, 8, 4, 6, 2), F(0xC1, 0xF6, 0x0B, 8), F(0xC1, 0xF8, 0x02, 6), F(0xC1, 0xF8, 0x04, 5),
    F(0xC1, 0xF9, 0x01, 12), F(0xC1, 0xF8, 0x07, 24), F(0xC1, 0xFB, 0x00, 28), N(0xC2, 0xFB, 0x0B, 12, 20, 8, 4),
    F(0xC1, 0x2D, NONE, 17), F(0xC1, 0xFB, 0x15, 36),
    F(0xC1, 0xBF, 0x0E, 5), F(0xC1, 0xBF, 0x0F, 5), F(0xC1, 0xBF, 0x10, 5), F(0xC1, 0xBF, 0x11, 6),
    N(0xC1, 0xBF, 0x12, 8, 4, 6), F(0xC1, 0xBF, 0x13, 5), F(0xC1, 0xBF, 0x14, 6), F(0xC1, 0xF7, 0x02, 12),
    F(0xC1, 0xF7, 0x04, 13), F(0xC1, 0xF7, 0x06, 12), F(0xC1, 0xD1, 0x00, 12), F(0xC1, 0xD1, 0x01, 5),
    F(0xC1, 0xD1, 0x02, 6), F(0xC1, 0xD1, 0x03, 6), F(0xC1, 0xD1, 0x04, 5), F(0xC1, 0xD1, 0x05, 8),
    F(0xC1, 0xD1, 0x06, 7), F(0xC1, 0xD1, 0x07, 6),
    Room(F(0xC1, 0x00, NONE, 4)), Room(F(0xC1, 0x01, NONE, 15)), Room(N(0xC1, 0x02, NONE, 8, 11, 6)),
    Room(N(0xC1, 0x04, NONE, 5, 1, 4)),
};

// The frame head of the answer, its size written, the rest zero.
std::vector<uint8_t> Frame(uint8_t type, uint8_t opcode, int subCode, size_t size) {
    std::vector<uint8_t> f(size, 0);
    f[0] = type;
    const size_t opcodeAt = type == 0xC2 ? 3 : 2;
    if (type == 0xC2) {
        f[1] = static_cast<uint8_t>(size >> 8);
        f[2] = static_cast<uint8_t>(size);
    } else {
        f[1] = static_cast<uint8_t>(size);
    }
    f[opcodeAt] = opcode;
    if (subCode >= 0) f[opcodeAt + 1] = static_cast<uint8_t>(subCode);
    return f;
}

std::string Name(const Expected& e) {
    char name[40];
    std::snprintf(name, sizeof name, "%s%02X %02X sub-code %d", e.chatRoom ? "chat room " : "", e.type, e.opcode, e.subCode);
    return name;
}

TEST(DevServerAnswerLayouts, EveryRowGivesTheSizeOfItsMessage) {
    std::set<const DevAnswerLayout*> rows;
    for (const Expected& e : kAnswers) {
        SCOPED_TRACE(Name(e));
        const DevAnswerLayout* row = FindDevAnswerLayout(e.chatRoom, e.type, e.opcode, e.subCode < 0 ? 0x5A : e.subCode);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(rows.insert(row).second) << "two expectations share one row";
        if (e.entry == 0) {
            const std::vector<uint8_t> f = Frame(e.type, e.opcode, e.subCode, e.head);
            EXPECT_EQ(DevAnswerExpectedSize(*row, f.data(), f.size()), e.head);
            EXPECT_EQ(DevAnswerLayoutFault(e.chatRoom, f.data(), f.size()), "");
            continue;
        }
        // Three entries, the first with two bytes of its own after it where its entries carry such a count.
        const size_t tail = e.entryTail >= 0 ? 2 : 0;
        const size_t size = e.head + 3 * e.entry + tail;
        std::vector<uint8_t> f = Frame(e.type, e.opcode, e.subCode, size);
        f[e.countAt + (e.highFirst ? e.countWidth - 1 : 0)] = 3;
        if (e.entryTail >= 0) f[e.head + static_cast<size_t>(e.entryTail)] = 2;
        EXPECT_EQ(DevAnswerExpectedSize(*row, f.data(), f.size()), size);
        EXPECT_EQ(DevAnswerLayoutFault(e.chatRoom, f.data(), f.size()), "");
    }
    // The notice, the quest states and the match result follow their own rules (below); every other row is
    // written out above.
    EXPECT_EQ(rows.size() + 3, DEV_ANSWER_LAYOUT_COUNT);
}

// The answers whose size a field of their own tells in its own way.
TEST(DevServerAnswerLayouts, TheRuledAnswersTakeTheirSizeFromTheirFields) {
    struct Case {
        const char* what;
        uint8_t opcode;
        size_t size;
        std::vector<std::pair<size_t, uint8_t>> bytes;  // at, value
        size_t expected;
    };
    const Case cases[] = {
        {"a notice of two letters and its zero", 0x0D, 16, {{13, 'H'}, {14, 'i'}}, 16},
        {"a notice cut before its zero", 0x0D, 15, {{13, 'H'}, {14, 'i'}}, 0},
        {"nine quests: three state bytes", 0xA0, 7, {{3, 9}}, 7},
        {"four quests: two state bytes", 0xA0, 6, {{3, 4}}, 6},
        {"a ranking of two records", 0x93, 53, {{4, 2}}, 53},
        {"a castle's result: one record", 0x93, 29, {{4, 255}}, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> f = Frame(0xC1, c.opcode, NONE, c.size);
        for (const auto& [at, value] : c.bytes) f[at] = value;
        const DevAnswerLayout* row = FindDevAnswerLayout(false, 0xC1, c.opcode, f[3]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(DevAnswerExpectedSize(*row, f.data(), f.size()), c.expected);
    }
}

TEST(DevServerAnswerLayouts, TheCheckRefusesAFrameShortOrLongOfItsLayout) {
    struct Case {
        const char* what;
        bool chatRoom;
        std::vector<uint8_t> frame;
        const char* fault;
    };
    std::vector<uint8_t> line = Frame(0xC1, 0x00, NONE, 25);  // a chat line with its text cut to its length
    std::vector<uint8_t> members = Frame(0xC1, 0x42, NONE, 5 + 24);
    members[4] = 2;
    std::vector<uint8_t> padded = Frame(0xC1, 0x24, 0xFF, 18);
    const Case cases[] = {
        {"a chat line short of its text field", false, line, "C1 00: 25 bytes sent, 103 expected"},
        {"a refused move without its item", false, Frame(0xC1, 0x24, 0xFF, 4), "C1 24: 4 bytes sent, 17 expected"},
        {"a move a byte long", false, padded, "C1 24: 18 bytes sent, 17 expected"},
        {"a party list one member short", false, members, "C1 42: 29 bytes sent, 53 expected"},
        {"a shop's list short of its count", false, Frame(0xC2, 0x3F, 0x05, 6),
         "C2 3F sub-code 05: 6 bytes sent, too short to hold its counts"},
        {"a chat room's joining answer on the game connection", false, Frame(0xC1, 0x00, NONE, 4),
         "C1 00: 4 bytes sent, 103 expected"},
        {"an opcode the table lacks", false, Frame(0xC1, 0x0F, 0x01, 5), "C1 0F sub-code 01: 5 bytes sent, no layout known"},
        {"a sub-code the table lacks", false, Frame(0xC1, 0xD2, 0x99, 5), "C1 D2 sub-code 99: 5 bytes sent, no layout known"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DevAnswerLayoutFault(c.chatRoom, c.frame.data(), c.frame.size()), c.fault);
    }
    EXPECT_EQ(DevAnswerLayoutFault(true, Frame(0xC1, 0x00, NONE, 4).data(), 4), "") << "the chat room's own answer";
}

}  // namespace
