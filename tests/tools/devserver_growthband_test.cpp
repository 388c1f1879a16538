// The dev server's items that change the hero or another item: a stone of fortune raising a bag item's
// level, a fruit moving statistic points, and the hero's life and shield told again after a statistic
// changed; each change stored before its answer, refusals changing nothing.
#include "devserver_hero.h"

#include "devserver/world/hero_items.h"

namespace {

using namespace devserver_hero;

constexpr int kDraught = 14 * 512 + 3;
constexpr uint8_t kBladeAt = 12, kStoneAt = 16, kFruitAt = 17;  // bag cells 0 (two wide), 4 and 5

class GrowthBandItems : public DevServerHero {
protected:
    // The bag holds a blade of the level at its first cell and, when asked, a stone and a fruit of the
    // kind; the hero enters again on it.
    void Carry(int bladeLevel, int fruitKind = -1, int bladeType = kBlade) {
        ASSERT_TRUE(InsertDevItem("Fighter", {kBladeAt, bladeType, bladeLevel, 20}));
        ASSERT_TRUE(InsertDevItem("Fighter", {kStoneAt, DEV_FORTUNE_STONE, 0, 1}));
        if (fruitKind >= 0) { ASSERT_TRUE(InsertDevItem("Fighter", {kFruitAt, DEV_FRUIT, fruitKind, 1})); }
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        s_Sent.clear();
    }
    static void EmptyBag() {
        for (const DevStoredItem& i : LoadDevItems("Fighter")) ASSERT_TRUE(DeleteDevItem("Fighter", i.place));
    }
    static void UseOn(uint8_t where, uint8_t target, uint8_t option) {
        const uint8_t fields[3] = {where, target, option};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnUseItem(0, r));
    }
    static const DevStoredItem* Stored(const std::vector<DevStoredItem>& items, int place) {
        for (const DevStoredItem& i : items)
            if (i.place == place) return &i;
        return nullptr;
    }
};

TEST_F(GrowthBandItems, StoneRaisesTheBagItemItIsHeldOntoStoredBeforeTheAnswer) {
    ASSERT_NO_FATAL_FAILURE(Carry(2));
    ASSERT_NO_FATAL_FAILURE(UseOn(kStoneAt, kBladeAt, 0));
    ASSERT_EQ(SentOf(0xF3, 0x14).size(), 1u);
    const SentFrame* changed = nullptr;
    for (const SentFrame& f : s_Sent)
        if (f.bytes[2] == 0xF3 && f.bytes[3] == 0x14) changed = &f;
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->bytes[4], kBladeAt);
    EXPECT_EQ(changed->bytes[5], kBlade & 0xFF);
    EXPECT_EQ((changed->bytes[6] >> 3) & 15, 3);
    // When the changed item went out the store held it raised and the stone gone.
    ASSERT_NE(Stored(changed->items, kBladeAt), nullptr);
    EXPECT_EQ(Stored(changed->items, kBladeAt)->level, 3);
    EXPECT_EQ(Stored(changed->items, kStoneAt), nullptr);
    const auto gone = SentOf(0x28);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0][3], kStoneAt);
    EXPECT_TRUE(SentOf(0x26).empty());
}

TEST_F(GrowthBandItems, StoneRefusalsAnswerAndKeepBothItems) {
    struct Case {
        const char* what;
        int bladeLevel, bladeType;
        uint8_t target;
    } const cases[] = {
        {"an item at the stone's highest level", DEV_FORTUNE_LEVEL_CAP, kBlade, kBladeAt},
        {"not a weapon or armour", 0, kDraught, kBladeAt},
        {"an empty bag cell", 0, kBlade, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(EmptyBag());
        ASSERT_NO_FATAL_FAILURE(Carry(c.bladeLevel, -1, c.bladeType));
        const auto before = LoadDevItems("Fighter");
        ASSERT_NO_FATAL_FAILURE(UseOn(kStoneAt, c.target, 0));
        EXPECT_TRUE(SentOf(0xF3, 0x14).empty());
        const auto refused = SentOf(0x26);
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0][3], 0xFD);
        const auto after = LoadDevItems("Fighter");
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(Stored(after, kBladeAt)->level, c.bladeLevel);
        EXPECT_NE(Stored(after, kStoneAt), nullptr);
    }
}

TEST_F(GrowthBandItems, FruitMovesItsStatisticsPointsOrRefusesChangingNothing) {
    const DevProgress start = DevStartProgress(DevPlayerBaseClass(0));
    struct Case {
        const char* what;
        int kind;
        uint8_t option;
        uint32_t energy;  // the energy the hero has before
        uint8_t result;
        int energyChange, strengthChange, pointsChange;
    } const cases[] = {
        {"strength added", 3, 0, start.energy, 0, 0, DEV_FRUIT_POINTS, 0},
        {"energy added", 0, 0, start.energy, 0, DEV_FRUIT_POINTS, 0, 0},
        {"energy taken back into points", 0, 1, start.energy + DEV_FRUIT_POINTS, 3, -DEV_FRUIT_POINTS, 0, DEV_FRUIT_POINTS},
        {"energy at the class's start", 0, 1, start.energy + DEV_FRUIT_POINTS - 1, 0x26, 0, 0, 0},
        {"command is not kept", 4, 0, start.energy, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DevProgress p;
        ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
        p.energy = c.energy;
        p.points = 0;
        ASSERT_TRUE(SaveDevCharacterProgress("Fighter", p));
        ASSERT_NO_FATAL_FAILURE(EmptyBag());
        ASSERT_NO_FATAL_FAILURE(Carry(0, c.kind));
        ASSERT_NO_FATAL_FAILURE(UseOn(kFruitAt, 0, c.option));
        const auto results = SentOf(0x2C);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0][3], c.result);
        EXPECT_EQ(results[0][6], c.kind);
        const bool done = c.result == 0 || c.result == 3;
        EXPECT_EQ(results[0][4] | results[0][5] << 8, done ? DEV_FRUIT_POINTS : 0);
        const DevProgress stored = StoredAtFirst(0x2C);
        EXPECT_EQ(static_cast<int>(stored.energy) - static_cast<int>(c.energy), c.energyChange);
        EXPECT_EQ(static_cast<int>(stored.strength) - static_cast<int>(p.strength), c.strengthChange);
        EXPECT_EQ(static_cast<int>(stored.points), c.pointsChange);
        EXPECT_EQ(Stored(LoadDevItems("Fighter"), kFruitAt) == nullptr, done);
        // A done change tells the fruit gone and the hero's life and shield again; a refusal neither.
        EXPECT_EQ(SentOf(0x28).size(), done ? 1u : 0u);
        EXPECT_EQ(SentOf(0xF3, 0x07).size(), done ? 1u : 0u);
    }
}

TEST_F(GrowthBandItems, SpentPointTellsLifeAndShieldAfterItsAnswer) {
    DevProgress p;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
    p.points = 1;
    ASSERT_TRUE(SaveDevCharacterProgress("Fighter", p));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    DevPlayerState state{};
    ASSERT_TRUE(DevPlayerStateOf(0, &state));
    s_Sent.clear();
    const uint8_t strength = 0;
    PacketReader r(&strength, 1);
    ASSERT_TRUE(OnAddPoint(0, r));
    ASSERT_EQ(s_Sent.size(), 2u);
    EXPECT_EQ(s_Sent[0].bytes[3], 0x06);
    const std::vector<uint8_t>& refresh = s_Sent[1].bytes;
    ASSERT_EQ(refresh[3], 0x07);
    EXPECT_EQ(Dword(refresh, 8), state.life);
    EXPECT_GT(Dword(refresh, 8), 0u);
}

}  // namespace
