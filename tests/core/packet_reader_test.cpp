// The bounded reader: typed reads, overrun marking and count clamping.
#include <gtest/gtest.h>

#include <cstring>

#include "core/packet_reader.h"

TEST(PacketReader, ReadsFieldsAndMarksOverrunWithZeros) {
    const uint8_t data[] = {0xC1, 0x34, 0x12, 0x12, 0x34, 0x78, 0x56, 0x34, 0x12, 'a', 'b'};
    PacketReader r(data, sizeof data);
    EXPECT_EQ(r.Byte(), 0xC1);
    EXPECT_EQ(r.Word(), 0x1234);
    EXPECT_EQ(r.WordBE(), 0x1234);
    EXPECT_EQ(r.Dword(), 0x12345678u);
    EXPECT_FALSE(r.Overrun());
    char text[8];
    r.Text(text, sizeof text, 4);  // only 2 bytes left
    EXPECT_STREQ(text, "ab");
    EXPECT_TRUE(r.Overrun());
    EXPECT_EQ(r.Dword(), 0u);
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(PacketReader, ClampCountToFrameAndTable) {
    uint8_t data[10] = {};
    PacketReader r(data, sizeof data);
    r.Skip(2);
    EXPECT_EQ(r.ClampCount(200, 4, 100), 2u);   // 8 bytes hold two 4-byte entries
    EXPECT_EQ(r.ClampCount(200, 1, 5), 5u);     // table cap
    EXPECT_EQ(r.ClampCount(1, 4, 100), 1u);
    char small[3];
    PacketReader t(data, sizeof data);
    t.Text(small, sizeof small, 10);  // field wider than the buffer: cut and terminated
    EXPECT_EQ(small[2], 0);
    EXPECT_FALSE(t.Overrun());
}

TEST(PacketReader, TextFieldsAgainstBufferAndFrameSizes) {
    const uint8_t data[] = {'a', 'b', 'c', 'd', 'e', 'f'};
    struct Case {
        size_t skip, cap, n;
        const char* text;
        size_t position;
        bool overrun;
    } cases[] = {
        {0, 8, 4, "abcd", 4, false},   // room for the field and its end
        {0, 4, 4, "abc", 4, false},    // one short: the last byte gives way to the end
        {0, 2, 6, "a", 6, false},      // cut to the buffer, the frame read through
        {3, 8, 5, "def", 6, true},     // past the frame: zeros, marked
        {6, 8, 3, "", 6, true},        // nothing left
        {0, 1, 3, "", 3, false},       // room for the end only
        {2, 8, 0, "", 2, false},       // an empty field
    };
    for (const Case& c : cases) {
        PacketReader r(data, sizeof data);
        r.Skip(c.skip);
        char out[8];
        std::memset(out, 'x', sizeof out);
        r.Text(out, c.cap, c.n);
        EXPECT_STREQ(out, c.text) << c.skip << " " << c.cap << " " << c.n;
        EXPECT_EQ(r.Position(), c.position) << c.skip << " " << c.cap << " " << c.n;
        EXPECT_EQ(r.Overrun(), c.overrun) << c.skip << " " << c.cap << " " << c.n;
        // Between the text's end and the field's width the zeros of the frame's end are written too.
        const size_t width = c.n < c.cap ? c.n : c.cap - 1;
        for (size_t i = std::strlen(c.text); i < width; ++i) EXPECT_EQ(out[i], 0) << i;
        if (c.cap < sizeof out) { EXPECT_EQ(out[c.cap], 'x') << "written past the buffer"; }
    }
}
