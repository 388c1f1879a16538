// The monster life bars the dev server sends its fighters (F3 E2): each blow refreshes the table of
// every player fighting that monster, and a kill or a monster leaving the view takes it out.
#include "devserver_two_heroes.h"

namespace {

// kWeak and kSmall with life for several blows and no defence, so every blow lands.
class DevServerMonsterBars : public DevServerTwoHeroes {
protected:
    std::string MonsterRows() const override {
        return "40\t5\t100\t1\t1\t0\t0\t1000\t239\t10\t0\t0\t0\t0\n41\t5\t60\t1\t1\t0\t0\t1000\t1\t3\t0\t0\t0\t0\n";
    }
    // The bar tables sent to the slot, each as its records: key, kind, percent, life, full life.
    static std::vector<std::vector<std::vector<int>>> Bars(int slot) {
        std::vector<std::vector<std::vector<int>>> out;
        for (const SentFrame& f : s_Sent) {
            if (f.slot != slot || f.bytes[0] != 0xC2 || f.bytes[3] != 0xF3 || f.bytes[4] != 0xE2) continue;
            PacketReader r(f.bytes.data(), f.bytes.size());
            r.Seek(1);
            const size_t size = r.WordBE();
            r.Seek(5);
            const int count = r.Byte();
            EXPECT_EQ(size, f.bytes.size());
            EXPECT_EQ(size, 6u + 12u * static_cast<size_t>(count)) << "the frame holds its count's records";
            std::vector<std::vector<int>> table;
            for (int i = 0; i < count; ++i) {
                const int key = r.Word(), kind = r.Byte(), percent = r.Byte();
                const int life = static_cast<int>(r.Dword()), full = static_cast<int>(r.Dword());
                table.push_back({key, kind, percent, life, full});
            }
            EXPECT_FALSE(r.Overrun());
            out.push_back(table);
        }
        return out;
    }
    // Slot 1's blow at the monster of the key.
    static void OtherAttacks(uint16_t key) {
        On(1, OnAttack, {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), 0x78, 3});
    }
    using Table = std::vector<std::vector<int>>;
};

TEST_F(DevServerMonsterBars, EachBlowSendsTheFightersTheLifeOfEveryMonsterTheyFight) {
    Attack(kWeak);
    auto bars = Bars(0);
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(bars[0].size(), 1u);
    const int first = bars[0][0][3];
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 100) << "a blow landed";
    EXPECT_EQ(bars[0][0], (std::vector<int>{kWeak, 2, first, first, 100}));
    EXPECT_TRUE(Bars(1).empty()) << "the other hero does not fight it";

    // A second monster joins the table; the other hero's blow tells both fighters.
    s_Sent.clear();
    Attack(kSmall);
    bars = Bars(0);
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(bars[0].size(), 2u);
    EXPECT_EQ(bars[0][0][0], kWeak);
    EXPECT_EQ(bars[0][1][0], kSmall);
    EXPECT_EQ(bars[0][1][2], bars[0][1][3] * 100 / 60) << "the percent of its full life";
    s_Sent.clear();
    OtherAttacks(kWeak);
    ASSERT_EQ(Bars(0).size(), 1u);
    ASSERT_EQ(Bars(1).size(), 1u);
    EXPECT_EQ(Bars(1)[0], (Table{Bars(0)[0][0]})) << "slot 1 fights kWeak only";
    EXPECT_LT(Bars(0)[0][0][3], first);

    // The kill takes it out of both tables; the other fighter still sees kSmall's bar.
    s_Sent.clear();
    for (int i = 0; i < 100 && SentOf(0x16).empty(); ++i) Attack(kWeak);
    ASSERT_EQ(SentOf(0x16).size(), 1u);
    ASSERT_FALSE(Bars(0).empty());
    ASSERT_FALSE(Bars(1).empty());
    EXPECT_EQ(Bars(0).back().size(), 1u);
    EXPECT_EQ(Bars(0).back()[0][0], kSmall);
    EXPECT_EQ(Bars(1).back(), Table{}) << "its one monster is dead";
}

TEST_F(DevServerMonsterBars, AMonsterOutOfViewLeavesTheTable) {
    Attack(kSmall);
    ASSERT_EQ(Bars(0).size(), 1u);
    s_Sent.clear();
    // Seventeen tiles east of it: out of its view.
    StandAt(133, 125);
    StandAt(141, 125);
    const auto bars = Bars(0);
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars.back(), Table{});
    s_Sent.clear();
    StandAt(133, 125);
    StandAt(126, 125);
    EXPECT_TRUE(Bars(0).empty()) << "back in view, but no longer fought";
}

}  // namespace
