// The message-parameter byte buffer: growth by multiples of 4, shrinking, assignment.
#include <gtest/gtest.h>

#include <cstring>

#include "core/stream_buffer.h"

// Takes the byte buffer through growth, shrinking, copying and a length that cannot fit, checking
// size, position and capacity apart because each follows its own rule.
TEST(StreamBuffer, GrowsInStepsOfFourKeepingBytes) {
    korrim::xstreambuf buf;
    EXPECT_EQ(buf.GetData(), nullptr);
    EXPECT_EQ(buf.GetSize(), 0u);
    const uint8_t five[5] = {1, 2, 3, 4, 5};
    buf.Write(five, 5);
    EXPECT_EQ(buf.GetSize(), 5u);
    EXPECT_EQ(buf.GetPosition(), 5u);
    // Five bytes round up to 8, so the three written next fill the block exactly and it must not
    // move.
    EXPECT_EQ(buf.GetCapacity(), 8u);
    void* first = buf.GetData();
    const uint8_t three[3] = {6, 7, 8};
    buf.Write(three, 3);
    EXPECT_EQ(buf.GetSize(), 8u);
    EXPECT_EQ(buf.GetData(), first);
    const uint8_t one = 9;
    buf.Write(&one, 1);
    EXPECT_EQ(buf.GetCapacity(), 12u);
    const uint8_t expected[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0};
    EXPECT_EQ(std::memcmp(buf.GetData(), expected, 12), 0);  // grown bytes are zero

    buf.SetSize(2);
    EXPECT_EQ(buf.GetCapacity(), 12u);
    EXPECT_EQ(buf.GetPosition(), 2u);
    // The write lands where SetSize put the position, at index 2, and replaces the old 3.
    buf.Write(&one, 1);
    EXPECT_EQ(buf.GetSize(), 3u);
    EXPECT_EQ(static_cast<uint8_t*>(buf.GetData())[2], 9);
}

TEST(StreamBuffer, AssignmentCopiesAndEmptyAssignmentKeepsAllocation) {
    korrim::xstreambuf a, b;
    int32_t key = 0x1234ABCD;
    a.Write(&key, sizeof key);
    b = a;
    ASSERT_EQ(b.GetSize(), 4u);
    EXPECT_EQ(b.GetPosition(), 4u);
    int32_t read;
    std::memcpy(&read, b.GetData(), 4);
    EXPECT_EQ(read, key);
    EXPECT_NE(b.GetData(), a.GetData());

    korrim::xstreambuf copy(a);
    std::memcpy(&read, copy.GetData(), 4);
    EXPECT_EQ(read, key);

    korrim::xstreambuf empty;
    a = empty;
    EXPECT_EQ(a.GetSize(), 0u);
    EXPECT_EQ(a.GetPosition(), 0u);
    // The 4 bytes taken for key stay allocated although none is in use.
    EXPECT_EQ(a.GetCapacity(), 4u);
    EXPECT_NE(a.GetData(), nullptr);
}

TEST(StreamBuffer, WrappingLengthIsRefused) {
    korrim::xstreambuf a;
    uint8_t b[4] = {};
    a.Write(b, 4);
    // In 32 bits 4 + 0xFFFFFFFF wraps to 3, which would seem to fit the capacity of 4.
    a.Write(b, 0xFFFFFFFFu);
    EXPECT_EQ(a.GetSize(), 4u);
    EXPECT_EQ(a.GetPosition(), 4u);
}
