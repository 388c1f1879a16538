// The dev server's jewel NPC and combining NPC: their talk answers, jewels bundled and bundles split for
// their zen, each stored before its answer, and refusals that change nothing.
#include "devserver_hero.h"

#include "data/item_record.h"
#include "devserver/jewel_requests.h"
#include "devserver/mix_requests.h"
#include "devserver/shop_requests.h"

namespace {

constexpr uint16_t kCutter = 0x0208;  // the jewel NPC, appended after the fixture's rows
constexpr uint16_t kMixer = 0x0209;   // the combining NPC
const int kJewel = GetJewelTypeOfIndex(0), kBundle = GetJewelTypeOfIndex(1);

class DevServerJewels : public DevServerHero {
protected:
    void SetUp() override {
        DevServerHero::SetUp();
        if (HasFatalFailure()) return;
        const std::string spawns = m_Folder.Path() + "/Data/Server/spawns.txt";
        std::ofstream(spawns, std::ios::app) << "0\t" << DEV_JEWEL_CUTTER << "\t124\t126\t1\t0\t0\n0\t"
                                             << DEV_MIX_MASTER << "\t126\t127\t1\t0\t0\n";
        ASSERT_NO_FATAL_FAILURE(Restart());
    }
    static void Request(bool (*handler)(int, PacketReader&), std::vector<uint8_t> fields) {
        PacketReader r(fields.data(), fields.size());
        ASSERT_TRUE(handler(0, r));
    }
    static void TalkTo(uint16_t key) { Request(OnTalk, {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)}); }
    // The hero's items as {wire slot, type, level}.
    static std::vector<std::vector<int>> Carried() {
        std::vector<std::vector<int>> out;
        for (const DevStoredItem& i : LoadDevItems("Fighter")) out.push_back({i.place, i.type, i.level});
        return out;
    }
    void Give(int jewels, uint32_t zen) {
        OnWorldConnectionClosed(0);
        for (int i = 0; i < jewels; ++i) ASSERT_TRUE(InsertDevItem("Fighter", {12 + i, kJewel, 0, 1}));
        DevProgress p;
        ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
        p.zen = zen;
        ASSERT_TRUE(SaveDevCharacterProgress("Fighter", p));
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        s_Sent.clear();
    }
};

TEST_F(DevServerJewels, EachNpcOpensItsOwnDialogueAndTheCombiningWindowGetsItsBonus) {
    TalkTo(kCutter);
    EXPECT_EQ(SentOf(0x30).back(), (std::vector<uint8_t>{0xC1, 6, 0x30, 9, 0, 0}));
    Request(OnMixWindowOpen, {});
    EXPECT_TRUE(SentOf(0xBD).empty()) << "the jewel NPC keeps no combining window";
    TalkTo(kMixer);
    EXPECT_EQ(SentOf(0x30).back(), (std::vector<uint8_t>{0xC1, 6, 0x30, 3, 0, 0}));
    Request(OnMixWindowOpen, {});
    EXPECT_EQ(SentOf(0xBD).back(), (std::vector<uint8_t>{0xC1, 5, 0xBD, 0x09, 0}));
    Request(OnMixExit, {});
    EXPECT_EQ(DevTalkPartnerType(0), -1);
}

TEST_F(DevServerJewels, TenJewelsBecomeABundleForTheirZenAndTheBundleSplitsBack) {
    ASSERT_NO_FATAL_FAILURE(Give(10, 1500000));
    // Away from the NPC nothing is bundled.
    Request(OnJewelCombine, {0, 0});
    EXPECT_EQ(SentOf(0xBC, 0x00).back(), (std::vector<uint8_t>{0xC1, 5, 0xBC, 0, 0}));
    EXPECT_EQ(Carried().size(), 10u);
    TalkTo(kCutter);
    s_Sent.clear();
    Request(OnJewelCombine, {0, 1});  // twenty asked, ten carried
    EXPECT_EQ(SentOf(0xBC, 0x00).back(), (std::vector<uint8_t>{0xC1, 5, 0xBC, 0, 4}));
    EXPECT_EQ(Carried().size(), 10u);
    s_Sent.clear();
    Request(OnJewelCombine, {0, 0});
    ASSERT_EQ(SentOf(0xBC, 0x00).size(), 1u);
    EXPECT_EQ(SentOf(0xBC, 0x00)[0], (std::vector<uint8_t>{0xC1, 5, 0xBC, 0, 1}));
    EXPECT_EQ(StoredAtFirst(0xBC, 0x00).zen, 1000000u) << "answered before the store";
    EXPECT_EQ(Carried(), (std::vector<std::vector<int>>{{12, kBundle, 0}}));
    // Splitting costs a million: what is left is enough once, and the bag holds the ten again.
    s_Sent.clear();
    Request(OnJewelUnmix, {0, 1, 12});  // the level does not match the bundle's
    EXPECT_EQ(SentOf(0xBC, 0x01).back(), (std::vector<uint8_t>{0xC1, 5, 0xBC, 1, 0}));
    Request(OnJewelUnmix, {0, 0, 12});
    EXPECT_EQ(SentOf(0xBC, 0x01).back(), (std::vector<uint8_t>{0xC1, 5, 0xBC, 1, 1}));
    DevProgress p;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
    EXPECT_EQ(p.zen, 0u);
    std::vector<std::vector<int>> jewels;
    for (int i = 0; i < 10; ++i) jewels.push_back({12 + i, kJewel, 0});
    EXPECT_EQ(Carried(), jewels);
    s_Sent.clear();
    Request(OnJewelCombine, {0, 0});
    EXPECT_EQ(SentOf(0xBC, 0x00).back(), (std::vector<uint8_t>{0xC1, 5, 0xBC, 0, 0})) << "no zen left";
    EXPECT_EQ(Carried(), jewels);
}

TEST_F(DevServerJewels, PlacedItemsStayInTheBagUntilTheCombinationMakesTheFirstOneLevelHigher) {
    ASSERT_NO_FATAL_FAILURE(Give(2, 0));
    constexpr uint8_t kChaosGrid = 3;
    Move(0, 12, kChaosGrid, 0);
    EXPECT_EQ(SentOf(0x24).back(), (std::vector<uint8_t>{0xC1, 4, 0x24, 0xFF})) << "no combining window open";
    TalkTo(kMixer);
    s_Sent.clear();
    Move(0, 12, kChaosGrid, 0);
    Move(0, 13, kChaosGrid, 0);  // the cell is taken
    Move(0, 13, kChaosGrid, 9);
    Move(kChaosGrid, 9, kChaosGrid, 10);
    const auto moves = SentOf(0x24);
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_EQ(std::vector<int>(moves[0].begin() + 3, moves[0].begin() + 5), (std::vector<int>{kChaosGrid, 0}));
    EXPECT_EQ(moves[1], (std::vector<uint8_t>{0xC1, 4, 0x24, 0xFF}));
    EXPECT_EQ(std::vector<int>(moves[3].begin() + 3, moves[3].begin() + 5), (std::vector<int>{kChaosGrid, 10}));
    EXPECT_EQ(Carried().size(), 2u) << "placed items keep their bag rows";
    // Taken back to another bag cell, the row moves there; placed again, both are combined.
    Move(kChaosGrid, 10, 0, 30);
    const std::vector<uint8_t> back = SentOf(0x24).back();
    EXPECT_EQ(std::vector<int>(back.begin() + 3, back.begin() + 5), (std::vector<int>{0, 30}));
    EXPECT_EQ(Carried(), (std::vector<std::vector<int>>{{12, kJewel, 0}, {30, kJewel, 0}}));
    Move(0, 30, kChaosGrid, 1);
    s_Sent.clear();
    Request(OnMix, {3, 0});
    const auto results = SentOf(0x86);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0].size(), 16u);
    EXPECT_EQ(results[0][3], 1);
    EXPECT_EQ(GetItemTypeFromBytes(&results[0][4]), kJewel);
    EXPECT_EQ(results[0][5] >> 3 & 15, 1) << "one level higher";
    EXPECT_EQ(Carried(), (std::vector<std::vector<int>>{{12, kJewel, 1}}));
    for (const SentFrame& f : s_Sent)
        if (f.bytes[2] == 0x86) EXPECT_EQ(f.items.size(), 1u) << "answered before the store";
    // The result lies in the grid's first cell; leaving the NPC forgets the grid, the row stays.
    Request(OnMixExit, {});
    s_Sent.clear();
    Request(OnMix, {3, 0});
    EXPECT_EQ(SentOf(0x86).back()[3], 0);
    EXPECT_EQ(Carried(), (std::vector<std::vector<int>>{{12, kJewel, 1}}));
}

}  // namespace
