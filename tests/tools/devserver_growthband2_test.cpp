// The dev server's whole look of a player in view: the viewport entry shows nothing worn, and what the
// player wears follows it in one equipment block, packed as the client unpacks it.
#include "devserver_two_heroes.h"

namespace {

using namespace devserver_hero;

class GrowthBand2Look : public DevServerTwoHeroes {
protected:
    // Fighter wears the items; after a restart Trader enters after it and has Fighter come into its view.
    void WearAndShow(const std::vector<DevStoredItem>& worn) {
        for (const DevStoredItem& i : worn) ASSERT_TRUE(InsertDevItem("Fighter", i));
        ASSERT_NO_FATAL_FAILURE(Restart());
        LeaveOther();
        s_Sent.clear();
        ASSERT_NO_FATAL_FAILURE(JoinOther());
    }
    // Where in what Trader was sent the first frame of the opcode (and F3 sub-code) lies; -1 when none.
    static int SentToOtherAt(uint8_t head, uint8_t opcode, int subCode = -1) {
        for (size_t n = 0; n < s_Sent.size(); ++n) {
            const std::vector<uint8_t>& b = s_Sent[n].bytes;
            const size_t at = head == 0xC2 ? 3 : 2;
            if (s_Sent[n].slot == 1 && b[0] == head && b[at] == opcode && (subCode < 0 || b[at + 1] == subCode))
                return static_cast<int>(n);
        }
        return -1;
    }
};

TEST_F(GrowthBand2Look, WornItemsFollowTheEntryPackedIntoTheBlock) {
    DevStoredItem blade{0, kBlade, 7, 20};
    blade.excellent = 1;
    ASSERT_NO_FATAL_FAILURE(WearAndShow({
        blade,
        {1, 6 * 512 + 2, 0, 20},     // a shield: its type's high nibble goes to byte 12
        {2, 7 * 512 + 21, 9, 20},    // a helm of index 21: bit 4 of the index set
        {6, 11 * 512 + 421, 0, 20},  // boots of an index with bits 5 to 8 set
        {7, 12 * 512 + 4, 0, 20},    // wings of the second tier, second of it
        {8, 13 * 512 + 3, 0, 20},    // a mount
        {10, 13 * 512 + 8, 0, 20},   // a ring does not show
    }));
    const int entry = SentToOtherAt(0xC2, 0x12), look = SentToOtherAt(0xC1, 0xF3, 0x13);
    ASSERT_GE(entry, 0);
    ASSERT_GT(look, entry) << "the whole look must come after the entry that makes the character";
    const std::vector<uint8_t>& f = s_Sent[static_cast<size_t>(look)].bytes;
    ASSERT_EQ(f.size(), 24u);
    EXPECT_EQ(f[4] << 8 | f[5], m_Key);
    const std::vector<uint8_t> expected = {0x03, 0x02, 0x5F, 0xFF, 0x5B, 0x00, 0x01, 0x03, 0xF2,
                                           0x05, 0x00, 0x00, 0xC0, 0xFF, 0xFD, 0x00, 0x00};
    EXPECT_EQ(std::vector<uint8_t>(f.begin() + 7, f.end()), expected);
    // Trader wears nothing: Fighter sees its entry alone.
    EXPECT_TRUE(SentOf(0xF3, 0x13).empty());
}

// A pet worn as the helper goes to the top three bits of byte 15, by the client's pet codes, under the
// helper code 0 that lets the client read it (3 would say no helper).
TEST_F(GrowthBand2Look, APetWornAsTheHelperShowsByItsCode) {
    ASSERT_NO_FATAL_FAILURE(WearAndShow({{8, 13 * 512 + 106, 0, 255}}));  // the unicorn, code 5
    const int look = SentToOtherAt(0xC1, 0xF3, 0x13);
    ASSERT_GE(look, 0);
    const std::vector<uint8_t>& f = s_Sent[static_cast<size_t>(look)].bytes;
    ASSERT_EQ(f.size(), 24u);
    EXPECT_EQ(f[7 + 15], 0xA0);
    EXPECT_EQ(f[7 + 4] & 0x03, 0);
}

// The dark horse worn as the helper is bit 0 of byte 11, the helper code left at 3 (no other helper).
TEST_F(GrowthBand2Look, TheDarkHorseShowsByItsOwnBit) {
    ASSERT_NO_FATAL_FAILURE(WearAndShow({{8, 13 * 512 + 4, 0, 255}}));
    const int look = SentToOtherAt(0xC1, 0xF3, 0x13);
    ASSERT_GE(look, 0);
    const std::vector<uint8_t>& f = s_Sent[static_cast<size_t>(look)].bytes;
    ASSERT_EQ(f.size(), 24u);
    EXPECT_EQ(f[7 + 11] & 0x01, 0x01);
    EXPECT_EQ(f[7 + 4] & 0x03, 0x03);
    EXPECT_EQ(f[7 + 9] & 0x01, 0);
}

TEST_F(GrowthBand2Look, NothingThatShowsSendsNoLook) {
    ASSERT_NO_FATAL_FAILURE(WearAndShow({{10, 13 * 512 + 8, 0, 20}}));  // and the blade in the bag
    EXPECT_GE(SentToOtherAt(0xC2, 0x12), 0);
    EXPECT_LT(SentToOtherAt(0xC1, 0xF3, 0x13), 0);
}

TEST(GrowthBand2LevelCode, LevelsGoToCodesInPairs) {
    const struct { int level, code; } cases[] = {{0, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {13, 6}, {15, 7}};
    for (const auto& c : cases) EXPECT_EQ(DevLevelCode(c.level), c.code) << "level " << c.level;
}

}  // namespace
