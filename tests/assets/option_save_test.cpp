// Tests of the option-save block and its frame.
#include "assets/option_save.h"

#include <gtest/gtest.h>

#include <cstring>

#include "net/packet_builder.h"

namespace {

// Value-initialised first, so switches not set here are off and item levels are 0; -1 marks an
// empty skill or item slot and ends up as 0xFF bytes.
OptionSettings EmptySettings() {
    OptionSettings s{};
    for (int& n : s.skillNumbers) n = -1;
    for (int& t : s.itemHotKeys) t = -1;
    s.slideHelp = true;
    s.chatLogLines = 7;
    s.chatLogAlpha = 0.6f;
    return s;
}

}  // namespace

TEST(OptionSave, EmptySettingsBlock) {
    uint8_t block[OPTION_BLOCK_SIZE];
    BuildOptionBlock(EmptySettings(), block);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(block[i], 0xFF) << i;
    // In order: switches, item keys 0 to 2, chat log, item key 3, four item levels. The chat byte
    // 0x26 is 7 / 3 = 2 in the high half and 0.6 * 10 = 6 in the low half.
    const uint8_t tail[] = {0x0A, 0xFF, 0xFF, 0xFF, 0x26, 0xFF, 0, 0, 0, 0};
    EXPECT_EQ(memcmp(block + 20, tail, sizeof(tail)), 0);
}

TEST(OptionSave, FieldsLandAtTheirOffsets) {
    OptionSettings s = EmptySettings();
    s.skillNumbers[1] = 0x0123;
    s.skillNumbers[0] = 0x0456;
    s.autoAttack = true;
    s.whisperSound = true;
    s.slideHelp = false;
    s.itemHotKeys[0] = 7168 + 3;
    s.itemHotKeys[3] = 7168 + 0x1FE;  // only the low 8 bits are sent
    s.itemHotKeyLevels[0] = 2;
    s.itemHotKeyLevels[3] = 9;
    s.chatLogLines = 48;  // 16 after the division, shifted out of the byte
    uint8_t block[OPTION_BLOCK_SIZE];
    BuildOptionBlock(s, block);
    // Skill numbers go high byte first, two bytes a slot: 0x0456 becomes 04 56.
    EXPECT_EQ(block[0], 0x04);
    EXPECT_EQ(block[1], 0x56);
    EXPECT_EQ(block[2], 0x01);
    EXPECT_EQ(block[3], 0x23);
    // All three switches are opposite to the empty settings, so 0x0A turns into 0x15, with no bit
    // in common.
    EXPECT_EQ(block[20], 0x01 | 0x04 | 0x10);
    EXPECT_EQ(block[21], 3);
    EXPECT_EQ(block[24], 0x06);
    EXPECT_EQ(block[25], 0xFE);
    EXPECT_EQ(block[26], 2);
    EXPECT_EQ(block[29], 9);
}

TEST(OptionSave, FrameIsChainedC1OfThirtyFourBytes) {
    OptionSettings s = EmptySettings();
    CStreamPacketEngine engine;
    BuildOptionFrame(s, engine);
    uint8_t* frame = engine.WriteSize();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(engine.GetLength(), 34);
    EXPECT_EQ(frame[0], 0xC1);
    EXPECT_EQ(frame[1], 34);
    EXPECT_EQ(frame[2], 0xF3);
    uint8_t plain[34];
    // Unchained in a copy, because the last check needs the frame as sent.
    memcpy(plain, frame, sizeof(plain));
    UnchainFrame(plain, sizeof(plain));
    uint8_t block[OPTION_BLOCK_SIZE];
    BuildOptionBlock(s, block);
    EXPECT_EQ(plain[3], 0x30);
    EXPECT_EQ(memcmp(plain + 4, block, sizeof(block)), 0);
    EXPECT_NE(memcmp(frame + 4, block, sizeof(block)), 0);  // sent chained, not as is
}
