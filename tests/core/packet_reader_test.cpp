// The bounded reader: typed reads, overrun marking and count clamping.
#include <gtest/gtest.h>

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
