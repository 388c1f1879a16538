// The dev server's jewel NPC and combining NPC: their talk answers, jewels bundled and bundles split for
// their zen, combinations by the recipe file's rate with the seeded roll, each stored before its answer,
// and refusals that change nothing.
#include "devserver_hero.h"

#include <random>

#include "data/items/item_record.h"
#include "data/items/mix_recipes.h"
#include "devserver/items/jewel_requests.h"
#include "devserver/items/mix_requests.h"
#include "devserver/items/personal_shops.h"
#include "devserver/items/shop_requests.h"

namespace {

constexpr uint16_t kCutter = 0x0208;  // the jewel NPC, appended after the fixture's rows
constexpr uint16_t kMixer = 0x0209;   // the combining NPC
constexpr uint16_t kSeeker = 0x020A;  // the seed investigator
const int kJewel = GetJewelInfo(0, 1), kBundle = GetJewelInfo(1, 1);
constexpr uint8_t kChaosGrid = 3;
constexpr int kBladePlace = 12 + 16;  // bag row 2, below the jewels of the first two rows

// A recipe of mix type 0 whose rate is its highest rate: the sources as {type, lowest count, highest
// count}, any level.
VORN3A::MIX_RECIPE Recipe(int mixId, int rate, uint8_t zenRule, int zen, int minLevel,
                          const std::vector<std::vector<int>>& sources) {
    VORN3A::MIX_RECIPE r{};
    r.MixId = mixId;
    r.ResultWidth = -1;
    r.MinLevel = minLevel;
    r.ZenRule = zenRule;
    r.Zen = zen;
    r.RateTokenCount = 1;
    r.RateTokens[0].Op = 32;
    r.MaxRate = rate;
    for (const std::vector<int>& s : sources) {
        VORN3A::MIX_RECIPE_ITEM& item = r.Sources[r.SourceCount++];
        item.TypeMin = item.TypeMax = static_cast<int16_t>(s[0]);
        item.LevelMax = item.OptionMax = item.DurabilityMax = 255;
        item.CountMin = s[1];
        item.CountMax = s[2];
    }
    return r;
}

class DevServerJewels : public DevServerHero {
protected:
    void SetUp() override {
        DevServerHero::SetUp();
        if (HasFatalFailure()) return;
        const std::string spawns = m_Folder.Path() + "/Data/Server/spawns.txt";
        std::ofstream(spawns, std::ios::app) << "0\t" << DEV_JEWEL_CUTTER << "\t124\t126\t1\t0\t0\n0\t"
                                             << DEV_MIX_MASTER << "\t126\t127\t1\t0\t0\n0\t" << DEV_SEED_INVESTIGATOR
                                             << "\t127\t126\t1\t0\t0\n";
        ASSERT_NO_FATAL_FAILURE(WriteRecipes(62, 1));
    }
    // Recipes of mix type 0: 3 makes one or two jewels one level higher, always; 7 raises the blade with
    // one jewel at the rate for 1,000 zen. Of type 1: 11, 7 at 48 percent for 10 zen a percent; of type
    // 2: 8, 7 from level 50. The server starts again on them, its rolls from the seed.
    void WriteRecipes(int rate, uint32_t seed) {
        std::vector<VORN3A::MIX_RECIPE> lists[VORN3A::MIX_TYPE_COUNT];
        lists[0] = {Recipe(3, 100, 0, 0, 0, {{kJewel, 1, 2}}),
                    Recipe(7, rate, 'A', 1000, 1, {{kBlade, 1, 1}, {kJewel, 1, 1}})};
        lists[1] = {Recipe(11, 48, 'B', 10, 1, {{kBlade, 1, 1}, {kJewel, 1, 1}})};
        lists[2] = {Recipe(8, 100, 'A', 1000, 50, {{kBlade, 1, 1}, {kJewel, 1, 1}})};
        for (std::vector<VORN3A::MIX_RECIPE>& list : lists)
            for (size_t i = 0; i < list.size(); ++i) list[i].Index = static_cast<int32_t>(i);
        const std::vector<uint8_t> file = VORN3A::BuildMixRecipeFile(lists);
        std::ofstream(m_Folder.Path() + "/Data/Local/Mix.bmd", std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        ASSERT_NO_FATAL_FAILURE(Restart());
        SeedDevMixRolls(seed);
        s_Sent.clear();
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
    void Give(int jewels, uint32_t zen, bool blade = false) {
        OnWorldConnectionClosed(0);
        for (int i = 0; i < jewels; ++i) ASSERT_TRUE(InsertDevItem("Fighter", {12 + i, kJewel, 0, 1}));
        if (blade) { ASSERT_TRUE(InsertDevItem("Fighter", {kBladePlace, kBlade, 0, 20})); }
        DevProgress p;
        ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
        p.zen = zen;
        ASSERT_TRUE(SaveDevCharacterProgress("Fighter", p));
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        s_Sent.clear();
    }
    // The blade and one jewel go into the grid (the blade only when it is not there still) and are combined by
    // the recipe; the answers of that combination.
    static std::vector<SentFrame> CombineBladeAndJewel(int jewelPlace, bool placeBlade, uint8_t mixId = 7) {
        if (placeBlade) Move(0, kBladePlace, kChaosGrid, 0);
        Move(0, static_cast<uint8_t>(jewelPlace), kChaosGrid, 2);
        s_Sent.clear();
        uint8_t fields[2] = {mixId, 0};
        PacketReader r(fields, sizeof(fields));
        EXPECT_TRUE(OnMix(0, r));
        return s_Sent;
    }

    static int BladeLevel() {
        for (const DevStoredItem& i : LoadDevItems("Fighter"))
            if (i.type == kBlade) return i.level;
        return -1;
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

// The seed investigator's menu (talk 24) opens the combining window, whose grid takes the blade.
TEST_F(DevServerJewels, TheSeedInvestigatorsMenuOpensTheCombiningGrid) {
    ASSERT_NO_FATAL_FAILURE(Give(0, 0, true));
    TalkTo(kSeeker);
    EXPECT_EQ(SentOf(0x30).back(), (std::vector<uint8_t>{0xC1, 6, 0x30, 24, 0, 0}));
    Request(OnMixWindowOpen, {});
    EXPECT_EQ(SentOf(0xBD).back(), (std::vector<uint8_t>{0xC1, 5, 0xBD, 0x09, 0}));
    s_Sent.clear();
    Move(0, kBladePlace, kChaosGrid, 0);
    ASSERT_FALSE(SentOf(0x24).empty());
    EXPECT_NE(SentOf(0x24).back().at(3), 0xFF) << "the grid refused the blade";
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

// A jewel or a bundle laid out in the personal shop is held there: the bundling counts only the jewels the
// bag holds free, and a laid-out bundle does not split.
TEST_F(DevServerJewels, JewelsAndBundlesLaidOutInThePersonalShopAreNeitherBundledNorSplit) {
    ASSERT_NO_FATAL_FAILURE(Give(10, 1500000));
    Move(0, 12, DEV_SHOP_WINDOW, DEV_FIRST_SHOP_SLOT);
    ASSERT_EQ(SentOf(0x24).back()[4], DEV_FIRST_SHOP_SLOT) << "the jewel is laid out";
    TalkTo(kCutter);
    s_Sent.clear();
    Request(OnJewelCombine, {0, 0});
    EXPECT_EQ(SentOf(0xBC, 0x00).back(), (std::vector<uint8_t>{0xC1, 5, 0xBC, 0, 4})) << "nine jewels free";
    EXPECT_EQ(Carried().size(), 10u);
    // Taken back, it counts again; the bundle laid out in its place stays whole.
    Move(DEV_SHOP_WINDOW, DEV_FIRST_SHOP_SLOT, 0, 12);
    Request(OnJewelCombine, {0, 0});
    ASSERT_EQ(SentOf(0xBC, 0x00).back(), (std::vector<uint8_t>{0xC1, 5, 0xBC, 0, 1}));
    ASSERT_EQ(Carried(), (std::vector<std::vector<int>>{{12, kBundle, 0}}));
    Move(0, 12, DEV_SHOP_WINDOW, DEV_FIRST_SHOP_SLOT);
    s_Sent.clear();
    Request(OnJewelUnmix, {0, 0, 12});
    EXPECT_EQ(SentOf(0xBC, 0x01).back(), (std::vector<uint8_t>{0xC1, 5, 0xBC, 1, 0}));
    EXPECT_EQ(Carried(), (std::vector<std::vector<int>>{{12, kBundle, 0}}));
}

TEST_F(DevServerJewels, PlacedItemsStayInTheBagUntilTheCombinationMakesTheFirstOneLevelHigher) {
    ASSERT_NO_FATAL_FAILURE(Give(2, 0));
    Move(0, 12, kChaosGrid, 0);
    EXPECT_EQ(SentOf(0x24).back(), PaddedAnswer(0x24, {0xFF}, 17)) << "no combining window open";
    TalkTo(kMixer);
    s_Sent.clear();
    Move(0, 12, kChaosGrid, 0);
    Move(0, 13, kChaosGrid, 0);  // the cell is taken
    Move(0, 13, kChaosGrid, 9);
    Move(kChaosGrid, 9, kChaosGrid, 10);
    const auto moves = SentOf(0x24);
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_EQ(std::vector<int>(moves[0].begin() + 3, moves[0].begin() + 5), (std::vector<int>{kChaosGrid, 0}));
    EXPECT_EQ(moves[1], PaddedAnswer(0x24, {0xFF}, 17));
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
        if (f.bytes[2] == 0x86) { EXPECT_EQ(f.items.size(), 1u) << "answered before the store"; }
    // The result lies in the grid's first cell; leaving the NPC forgets the grid, the row stays.
    Request(OnMixExit, {});
    s_Sent.clear();
    Request(OnMix, {3, 0});
    EXPECT_EQ(SentOf(0x86).back()[3], 0);
    EXPECT_EQ(Carried(), (std::vector<std::vector<int>>{{12, kJewel, 1}}));
}

TEST_F(DevServerJewels, ACombinationSucceedsByTheSeededRollBelowTheRecipesRateAndAlwaysCostsItsZenAndJewel) {
    struct Case {
        int rate;
        uint32_t seed;
    };
    for (const Case c : {Case{0, 1}, Case{100, 1}, Case{62, 7}, Case{62, 8}}) {
        SCOPED_TRACE("rate " + std::to_string(c.rate) + " seed " + std::to_string(c.seed));
        ASSERT_NO_FATAL_FAILURE(WriteRecipes(c.rate, c.seed));
        OnWorldConnectionClosed(0);
        for (const DevStoredItem& i : LoadDevItems("Fighter")) ASSERT_TRUE(DeleteDevItem("Fighter", i.place));
        ASSERT_NO_FATAL_FAILURE(Give(8, 20000, true));
        TalkTo(kMixer);
        std::mt19937 documented(c.seed);
        int level = 0;
        for (int round = 0; round < 8; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            const bool success = documented() % 100 < static_cast<uint32_t>(c.rate);
            const std::vector<SentFrame> sent = CombineBladeAndJewel(12 + round, round == 0);
            level += success ? 1 : 0;
            std::vector<std::vector<uint8_t>> results, lists;
            for (const SentFrame& f : sent) {
                if (f.bytes[0] == 0xC1 && f.bytes[2] == 0x86) {
                    results.push_back(f.bytes);
                    // The store held the outcome before the answer went out.
                    EXPECT_EQ(f.stored.zen, 20000u - 1000u * static_cast<uint32_t>(round + 1));
                    EXPECT_EQ(f.items.size(), static_cast<size_t>(8 - round));
                }
                if (f.bytes[0] == 0xC2 && f.bytes[3] == 0x31) lists.push_back(f.bytes);
            }
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0][3], success ? 1 : 0);
            EXPECT_EQ(BladeLevel(), level);
            if (success) {
                EXPECT_EQ(GetItemTypeFromBytes(&results[0][4]), kBlade);
                EXPECT_EQ(results[0][5] >> 3 & 15, level);
                EXPECT_TRUE(lists.empty());
            } else {
                // The grid is told what it still holds: the blade where it lay.
                ASSERT_EQ(lists.size(), 1u);
                ASSERT_EQ(lists[0].size(), 6u + 13u);
                EXPECT_EQ(lists[0][4], 3);
                EXPECT_EQ(lists[0][5], 1);
                EXPECT_EQ(lists[0][6], 0);
                EXPECT_EQ(GetItemTypeFromBytes(&lists[0][7]), kBlade);
            }
        }
        if (c.rate == 0) { EXPECT_EQ(level, 0); }
        if (c.rate == 100) { EXPECT_EQ(level, 8); }
    }
}

// A placed item is its own row: it stays in its cell while placed, so the combination raises it and takes
// nothing that was moved into its cell (here the other jewel).
TEST_F(DevServerJewels, APlacedItemStaysInItsCellAndTheCombinationTakesOnlyPlacedRows) {
    ASSERT_NO_FATAL_FAILURE(Give(2, 0));
    TalkTo(kMixer);
    Move(0, 12, kChaosGrid, 0);
    s_Sent.clear();
    Move(0, 12, 0, 20);
    Move(0, 13, 0, 12);
    for (const std::vector<uint8_t>& answer : SentOf(0x24))
        EXPECT_EQ(answer, PaddedAnswer(0x24, {0xFF}, 17));
    EXPECT_NE(Log().find("placed in the combining grid"), std::string::npos);
    Request(OnMix, {3, 0});
    EXPECT_EQ(SentOf(0x86).back()[3], 1);
    EXPECT_EQ(Carried(), (std::vector<std::vector<int>>{{12, kJewel, 1}, {13, kJewel, 0}}));
}

TEST_F(DevServerJewels, ACombinationTheHeroCannotPayOrIsTooLowForOrNoRecipeMatchesTakesNothing) {
    ASSERT_NO_FATAL_FAILURE(Give(3, 999, true));
    TalkTo(kMixer);
    const std::vector<std::vector<int>> before = Carried();
    struct Case {
        uint8_t mixId;
        uint8_t result;
        const char* logged;
    };
    const Case cases[] = {
        {7, 2, "lacks the 1000 zen of recipe 7"},
        {8, 0, "the hero's level is too low"},
        {3, 0, "the placed items make no such recipe"},  // a jewel recipe, a blade placed
        {0, 0, "the placed items make no such recipe"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].logged);
        const std::vector<SentFrame> sent = CombineBladeAndJewel(12, i == 0, cases[i].mixId);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].bytes[2], 0x86);
        EXPECT_EQ(sent[0].bytes[3], cases[i].result);
        EXPECT_EQ(Carried(), before);
        EXPECT_EQ(sent[0].stored.zen, 999u);
        EXPECT_NE(Log().find(cases[i].logged), std::string::npos);
        Move(kChaosGrid, 2, 0, 12);  // the jewel back, for the next case
    }
}

TEST_F(DevServerJewels, TheRateRequestAnswersTheRateAndZenTheCombinationWouldTake) {
    ASSERT_NO_FATAL_FAILURE(Give(1, 0, true));
    TalkTo(kMixer);
    Move(0, kBladePlace, kChaosGrid, 0);
    Move(0, 12, kChaosGrid, 2);
    struct Case {
        uint8_t mixId;
        uint32_t rate, zen;
    };
    for (const Case c : {Case{7, 62, 1000}, Case{11, 48, 480}, Case{3, 0, 0}}) {
        SCOPED_TRACE(int(c.mixId));
        s_Sent.clear();
        Request(OnMixRate, {0, c.mixId, 0, 0, 0});
        const auto answers = SentOf(0x88);
        ASSERT_EQ(answers.size(), 1u);
        ASSERT_EQ(answers[0].size(), 16u);
        EXPECT_EQ(Dword(answers[0], 4), c.rate);
        EXPECT_EQ(Dword(answers[0], 8), c.zen);
        EXPECT_EQ(Dword(answers[0], 12), 0u) << "no tax";
    }
}

}  // namespace
