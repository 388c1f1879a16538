// Matching placed items against the combining recipes: the current and most similar recipe, the rate
// expression, the zen, the placing test and the ingredient lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/items/harmony_options.h"
#include "data/items/item_add_options.h"
#include "data/items/item_table.h"
#include "data/items/item_record.h"
#include "data/items/mix_recipes.h"
#include "data/table_file.h"
#include "support/scoped_texts.h"

using namespace VORN3A;

namespace {

// Builds a source that takes any level, option and durability: the minimums stay 0 and the
// maximums are 255. Both ends of the type and count ranges are included, and a countMin of 0 makes
// the source optional.
MIX_RECIPE_ITEM Source(int typeMin, int typeMax, int countMin, int countMax) {
    MIX_RECIPE_ITEM s{};
    s.TypeMin = static_cast<int16_t>(typeMin);
    s.TypeMax = static_cast<int16_t>(typeMax);
    s.LevelMax = s.OptionMax = s.DurabilityMax = 255;
    s.CountMin = countMin;
    s.CountMax = countMax;
    return s;
}

// Builds a recipe with no allowed charms, no zen rule and an empty rate expression, which the
// tests fill in as needed. The mix id must not be 0, since 0 stands for no recipe in the checks.
// The first name is text 3700 + mixId, so id 44 is named by text 3744.
MIX_RECIPE Recipe(int mixId, std::vector<MIX_RECIPE_ITEM> sources, int maxRate = 100) {
    MIX_RECIPE r{};
    r.MixId = mixId;
    r.Name[0] = 3700 + mixId;
    r.ResultWidth = -1;
    r.MaxRate = maxRate;
    for (const MIX_RECIPE_ITEM& s : sources) r.Sources[r.SourceCount++] = s;
    return r;
}

// For stacking types the durability is the number of pieces, so Item(7221, 3) is a stack of three.
// The level is stored above the low three bits of levelOption: level 1 becomes 8.
ITEM Item(int type, int durability = 1, int level = 0) {
    ITEM item;
    std::memset(&item, 0, sizeof item);
    item.type = static_cast<int16_t>(type);
    item.durability = static_cast<uint8_t>(durability);
    item.levelOption = static_cast<uint32_t>(level << 3);
    for (uint8_t& s : item.socketOption) s = 255;
    return item;
}

// Puts recipes under mix type 3 of a fresh manager and tests the given placed items.
struct Mixer {
    CMixRecipeMgr mgr;
    explicit Mixer(const std::vector<MIX_RECIPE>& recipes) {
        for (const MIX_RECIPE& r : recipes) mgr.GetRecipes(3)->Add(r);
        mgr.SetMixType(3);
    }
    // Replaces whatever was placed before, so one Mixer can serve several arrangements. The
    // matching happens in CheckMixInventory, so it must follow the last added item, and the
    // getters are asked only after it.
    void Place(const std::vector<ITEM>& items) {
        mgr.ClearMixItemInventory();
        for (const ITEM& item : items) mgr.AddItemToMixItemInventory(&item);
        mgr.CheckMixInventory();
    }
    // Gives 0 when no recipe is similar enough, so a test can compare plain numbers without
    // touching a null pointer.
    int MostSimilarId() const { return mgr.GetMostSimilarRecipe() ? mgr.GetMostSimilarRecipe()->MixId : 0; }
};

MIX_RATE_TOKEN Tok(int op, float value = 0) { return MIX_RATE_TOKEN{op, value}; }

}  // namespace

TEST(MixRecipeMatch, TheRateReadsItsTokensTruncatesAndIsCapped) {
    // These are the operation codes of the rate tokens. Only kNumber uses the token's value;
    // kMaxRate and kTotal stand for numbers taken from the recipe and from the placed items, and
    // kInt truncates the bracket after it.
    const int kNumber = 0, kPlus = 1, kTimes = 3, kDivide = 4, kOpen = 5, kClose = 6, kInt = 7, kMaxRate = 32,
              kTotal = 33;
    struct Case {
        const char* what;
        std::vector<MIX_RATE_TOKEN> tokens;
        int maxRate;
        char charms;
        int charmCount;
        int rate;
    };
    // The first two rows differ only in where the fraction is lost: 2 * int(12.7) = 24, but int(2
    // * 12.7) = int(25.4) = 25. The cap is applied before the charms, so 90 becomes 60 and seven
    // charms make it 67, while 98 + 7 is held at 100. The summed value is 100000, and 100000/20000
    // = 5.
    const std::vector<Case> cases = {
        {"truncation inside the bracket first", {Tok(kNumber, 2), Tok(kTimes), Tok(kInt), Tok(kOpen), Tok(kNumber, 12.7f), Tok(kClose)}, 100, 0, 0, 24},
        {"truncation only at the end", {Tok(kNumber, 2), Tok(kTimes), Tok(kNumber, 12.7f)}, 100, 0, 0, 25},
        {"times before plus", {Tok(kNumber, 2), Tok(kPlus), Tok(kNumber, 3), Tok(kTimes), Tok(kNumber, 4)}, 100, 0, 0, 14},
        {"brackets group", {Tok(kOpen), Tok(kNumber, 2), Tok(kPlus), Tok(kNumber, 3), Tok(kClose), Tok(kTimes), Tok(kNumber, 4)}, 100, 0, 0, 20},
        {"the summed value", {Tok(kTotal), Tok(kDivide), Tok(kNumber, 20000)}, 100, 0, 0, 5},
        {"cut to the recipe's highest rate", {Tok(kNumber, 90)}, 60, 0, 0, 60},
        {"the highest rate as a token", {Tok(kMaxRate), Tok(kDivide), Tok(kNumber, 2)}, 60, 0, 0, 30},
        {"charms add after the cut", {Tok(kNumber, 90)}, 60, 'A', 7, 67},
        {"never above 100", {Tok(kNumber, 98)}, 100, 'A', 7, 100},
        {"a division by zero lands on an end", {Tok(kNumber, 1), Tok(kDivide), Tok(kNumber, 0)}, 55, 0, 0, 55},
        {"an unknown code reads as 0", {Tok(99), Tok(kPlus), Tok(kNumber, 5)}, 100, 0, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same single source is used for every row, so the recipe passes each time and only
        // the expression, the cap and the charms change the result.
        MIX_RECIPE r = Recipe(1, {Source(7181, 7181, 1, 1)}, c.maxRate);
        r.CharmsAllowed = static_cast<uint8_t>(c.charms);
        r.RateTokenCount = static_cast<int>(c.tokens.size());
        for (size_t i = 0; i < c.tokens.size(); ++i) r.RateTokens[i] = c.tokens[i];
        Mixer m({r});
        std::vector<ITEM> items = {Item(7181)};  // worth 100,000 zen to the rate
        // The seven charms go in as one stack whose durability is 7, and each piece adds one point
        // to the rate.
        if (c.charmCount) items.push_back(Item(7221, c.charmCount));
        m.Place(items);
        // Without a current recipe the rate is 0, so a failed match has to stop the test here
        // before it is mistaken for a wrong expression.
        ASSERT_TRUE(m.mgr.IsReadyToMix());
        EXPECT_EQ(m.mgr.GetSuccessRate(), c.rate);
    }
}

TEST(MixRecipeMatch, TheFirstPassingRecipeIsCurrentAndTheRankPicksTheMostSimilar) {
    // The second source has a minimum count of 0, so two pieces of 7181 are enough. One piece is
    // too few, which lets needsOne win in the second row although it stands later in the list.
    const MIX_RECIPE needsTwo = Recipe(11, {Source(7181, 7181, 2, 2), Source(7182, 7182, 0, 1)});
    const MIX_RECIPE needsOne = Recipe(12, {Source(7181, 7181, 1, 1)});
    const MIX_RECIPE weak = Recipe(15, {Source(6159, 6159, 1, 1), Source(7181, 7181, 1, 1)});
    // The same kind of optional source placed first behaves differently: with only 7182 placed
    // this recipe does not become current, but it is still reported as the most similar.
    const MIX_RECIPE optionalFirst = Recipe(13, {Source(7190, 7190, 0, 1), Source(7182, 7182, 1, 1)});
    struct Case {
        const char* what;
        std::vector<MIX_RECIPE> recipes;
        std::vector<ITEM> items;
        int current, similar;
    };
    // In the first row needsOne is tried first but accepts exactly one piece, so the merged count
    // of 2 rules it out and 11 becomes current. A similar id of 0 means that no recipe is shown;
    // whether a weak match is shown depends on how many recipes the mix type has, as the two rows
    // with 6159 show.
    const std::vector<Case> cases = {
        {"two identical items merge into the count a source needs", {needsOne, needsTwo}, {Item(7181), Item(7181)}, 11, 11},
        {"the earlier of two passing recipes is current", {needsTwo, needsOne, needsOne}, {Item(7181)}, 12, 12},
        {"a leftover no source took fails the recipe", {needsOne}, {Item(7181), Item(7190)}, 0, 0},
        {"an optional later source needs nothing", {needsTwo}, {Item(7181), Item(7181)}, 11, 11},
        {"an optional first source still needs its item", {optionalFirst}, {Item(7182)}, 0, 13},
        {"with one recipe and nothing placed it is shown", {needsOne}, {}, 0, 12},
        {"with several a single weak match shows none", {needsOne, weak}, {Item(6159)}, 0, 0},
        {"the same weak match with one recipe shows it", {weak}, {Item(6159)}, 0, 15},
        {"allowed charms are no leftover", {[] { MIX_RECIPE r = Recipe(14, {Source(7181, 7181, 1, 1)}); r.CharmsAllowed = 'A'; return r; }()}, {Item(7181), Item(7221, 3)}, 14, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer m(c.recipes);
        m.Place(c.items);
        EXPECT_EQ(m.mgr.GetCurRecipeNumber(), c.current);
        EXPECT_EQ(m.MostSimilarId(), c.similar);
        // Without a current recipe the rate must read 0 and not keep a value from an earlier
        // match.
        if (!c.current) { EXPECT_EQ(m.mgr.GetSuccessRate(), 0); }
    }
}

// Five items go in and four entries come out, because the two stacks of 7221 share one. Entries
// keep the order in which their kinds were first added, which the indexes below depend on.
TEST(MixRecipeMatch, TheSummaryMergesKindsAndMarksWingsSocketsAndStacks) {
    CMixItemInventory inv;
    ITEM wing = Item(6145);
    wing.excellent = 0x03;  // wings with excellent bits are not excellent
    ITEM socketHigh = Item(100);
    socketHigh.socketCount = 2;
    socketHigh.requiredLevel = 400;
    ITEM socketLow = Item(101);
    socketLow.socketCount = 1;
    ITEM stackA = Item(7221, 4), stackB = Item(7221, 5);
    for (const ITEM* i : {&wing, &socketHigh, &socketLow, &stackA, &stackB}) inv.AddItem(i);
    // This has to be an ASSERT, since the checks below read entries 0 to 3 and must not run on a
    // shorter list.
    ASSERT_EQ(inv.GetCount(), 4);
    const CMixItem* e = inv.GetItems();
    EXPECT_EQ(e[0].m_dwFlags & 1u, 0u);
    EXPECT_EQ(e[0].m_bWing1, 1);
    EXPECT_EQ(e[1].m_dwFlags, 16u) << "a socket item of level 380 loses the high-level flag";
    EXPECT_EQ(e[2].m_dwFlags, 16u | 2u) << "one below 380 gains it";
    EXPECT_EQ(e[3].m_iCount, 9) << "two stacks count their summed durability";
}

TEST(MixRecipeMatch, ThePlacingTestLimitsCharmsAndTheSecondCharm) {
    Mixer m({Recipe(21, {Source(7181, 7181, 1, 1)})});
    // Eight charms are already placed, so a stack of two reaches the limit of 10 exactly and a
    // stack of three would make 11. The limit counts pieces, not stacks.
    m.Place({Item(7221, 8)});
    const ITEM two = Item(7221, 2), three = Item(7221, 3), second = Item(7264), material = Item(7181),
               other = Item(7190);
    EXPECT_TRUE(m.mgr.IsMixSource(&two));
    EXPECT_FALSE(m.mgr.IsMixSource(&three)) << "beyond 10 charms in all";
    EXPECT_FALSE(m.mgr.IsMixSource(&material)) << "with charms placed a recipe without charms takes nothing";
    // Unlike 7221, a placed 7264 does not keep the recipe's material out; it only excludes another
    // 7264. Type 7190 is refused because no source of the recipe takes it.
    m.Place({Item(7264)});
    EXPECT_FALSE(m.mgr.IsMixSource(&second));
    EXPECT_TRUE(m.mgr.IsMixSource(&material));
    EXPECT_FALSE(m.mgr.IsMixSource(&other));
}

TEST(MixRecipeMatch, ZenFollowsItsRule) {
    struct Case {
        char rule;
        int zen, rate, expect;
    };
    // Rules 'A' and 'C' charge the recipe's zen as it is, while 'B' multiplies it by the rate:
    // 3000 * 40 = 120000. The product 2000000000 * 40 does not fit in an int and is held at
    // 2147483647. A rule letter that is not known costs nothing.
    for (const Case& c : std::vector<Case>{{'A', 3000, 40, 3000}, {'C', 3000, 40, 3000}, {'B', 3000, 40, 120000},
                                           {'B', 2000000000, 40, 2147483647}, {'X', 3000, 40, 0}}) {
        SCOPED_TRACE(c.rule);
        MIX_RECIPE r = Recipe(31, {Source(7181, 7181, 1, 1)});
        r.ZenRule = static_cast<uint8_t>(c.rule);
        r.Zen = c.zen;
        // A single number token makes the success rate equal to the row's rate, which rule 'B'
        // then uses as its factor.
        r.RateTokenCount = 1;
        r.RateTokens[0] = Tok(0, static_cast<float>(c.rate));
        Mixer m({r});
        m.Place({Item(7181)});
        EXPECT_EQ(m.mgr.GetReqZen(), c.expect);
    }
}

TEST(MixRecipeMatch, HarmonyZenComesFromTheRecordOfTheFirstItemsKindAndLevel) {
    // Kind 0, option 1 is record 0; its zen of level L lies 120 + 4 L bytes into the record.
    std::vector<uint8_t> file(HARMONY_FILE_BLOCK, 0);
    // Levels 0, 3 and 13 get different amounts, so reading a wrong level would show. Level 13 is
    // the highest one with an amount here, at offset 120 + 52 = 172; levels 14 and 200 must give
    // 0.
    for (int level : {0, 3, 13}) {
        const uint32_t zen = 1000u * static_cast<uint32_t>(level + 1);
        // The amount is stored with its lowest byte first: 14000 is 0x36B0, so the bytes are B0,
        // 36, 0, 0.
        for (int b = 0; b < 4; ++b) file[120 + 4 * level + b] = static_cast<uint8_t>(zen >> (8 * b));
    }
    Xor3ByteKey(file.data(), static_cast<int>(file.size()));
    JewelHarmonyInfo table;
    table.LoadFromBytes(file.data(), file.size());
    JewelHarmonyInfo* saved = g_pJewelHarmonyInfo;
    // The required zen is looked up through this global pointer, so the test table must be in
    // place before items are matched.
    g_pJewelHarmonyInfo = &table;
    struct Case {
        int level, zen;
    };
    for (const Case& c : std::vector<Case>{{0, 1000}, {3, 4000}, {13, 14000}, {14, 0}, {200, 0}}) {
        SCOPED_TRACE(c.level);
        MIX_RECIPE r = Recipe(51, {Source(100, 100, 1, 1)});
        r.ZenRule = 'D';
        Mixer m({r});
        ITEM sword = Item(100);
        // Harmony kind 1 selects option 1, the first record for an item of kind 0. The item's
        // harmony level, not its own level, selects the amount within it.
        sword.harmonyKind = 1;
        sword.harmonyLevel = static_cast<uint16_t>(c.level);
        m.Place({sword});
        ASSERT_TRUE(m.mgr.IsReadyToMix());
        EXPECT_EQ(m.mgr.GetReqZen(), c.zen);
    }
    g_pJewelHarmonyInfo = saved;
}

TEST(MixRecipeTexts, IngredientLinesJoinTheirPartsColourAndStayInTheirBuffer) {
    test_support::ScopedTexts texts;
    texts.Set(2336, "Any equipment");
    texts.Set(2341, " or more");
    texts.Set(2343, " option");
    texts.Set(2344, "optional");
    texts.Set(2345, " pcs");
    texts.Set(2650, "Socket");
    texts.Set(1089, "Set");
    MIX_RECIPE_ITEM range = Source(0, 6143, 1, 1);
    // A minimum above 0 with the maximum left at 255 prints as "+4 or more", and equal option
    // bounds print one number. With flags 16 and 4 both set only the prefix of the higher one
    // appears.
    range.LevelMin = 4;
    range.OptionMin = 1;
    range.OptionMax = 1;
    range.RequiredFlags = 16 | 4;
    MIX_RECIPE_ITEM optional = Source(0, 6143, 0, 255);
    Mixer m({Recipe(41, {range, optional})});
    // Nothing is placed, but the only recipe of a mix type is still reported as the most similar
    // one, so its lines can be read.
    m.Place({});
    char line[256];
    EXPECT_EQ(m.mgr.GetSourceName(0, line, sizeof line), 1);
    EXPECT_STREQ(line, "Socket Any equipment +4 or more +1 option 1 pcs");
    EXPECT_EQ(m.mgr.GetSourceName(1, line, sizeof line), 2);
    EXPECT_STREQ(line, "Any equipment (optional)");
    // An index past the last source returns 0, which lets a caller loop over the lines without
    // asking for their number.
    EXPECT_EQ(m.mgr.GetSourceName(2, line, sizeof line), 0);

    // A name longer than the work buffer is cut there instead of running past it.
    texts.Set(2336, std::string(180, 'x'));
    EXPECT_EQ(m.mgr.GetSourceName(0, line, sizeof line), 1);
    // The caller's buffer holds 256 bytes, so the length of 99 comes from the limit of the work
    // buffer and not from the size passed in.
    EXPECT_EQ(std::strlen(line), 99u);
}

namespace {

// Texts of every number the ingredient lines use, and an item table naming each kind "Kind<type>".
class MixTexts : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedItems = g_ItemInfo;
        m_Items.assign(MAX_ITEM_TYPES, ItemInfo{});
        for (int t = 0; t < MAX_ITEM_TYPES; ++t)
            std::snprintf(m_Items[t].name, sizeof m_Items[t].name, "Kind%d", t);
        // The global points into the vector's storage, so m_Items must not be resized while a test
        // runs.
        g_ItemInfo = m_Items.data();
        // Some parts carry their own leading space, such as " up" and " pcs", and the expected
        // lines depend on it. Text 1213 is a format that takes another text, and 2184 and 2185
        // take a number.
        const std::vector<std::pair<int, const char*>> numbered = {
            {2335, "High"},     {2336, "Gear"},      {2337, "Arms"},      {2338, "Armour"},   {2339, "Wings1"},
            {2348, "Wings2"},   {2340, "Bolts"},     {2680, "Cloak"},     {2681, "Orb"},      {2682, "Pet"},
            {2684, "even"},     {2685, "odd"},       {2341, " up"},       {2342, " down"},    {2343, " opt"},
            {2344, "any"},      {2345, " pcs"},      {2650, "Socket"},    {1550, "Harmony"},  {1089, "Set"},
            {620, "Excellent"}, {2194, "Add option"}, {601, "Combine"},   {1213, "%s mix"},   {1212, "Cape"},
            {2061, "Orb"},      {2062, "Seal"},      {2063, "Cloak"},     {2184, "Damage +%d"}, {2185, "Speed +%d"},
            {3744, "Gloves"},
        };
        for (const auto& [number, text] : numbered) texts.Set(number, text);
    }
    // This runs before the fixture's members are destroyed, so the global no longer points into
    // m_Items when the vector is freed.
    void TearDown() override { g_ItemInfo = m_SavedItems; }
    test_support::ScopedTexts texts;
    std::vector<ItemInfo> m_Items;
    ItemInfo* m_SavedItems = nullptr;
};

// Each pair is {minimum, maximum}. The array parameters are plain pointers to non-const int, so
// callers have to pass named arrays and their length is not checked. A durability of -1 keeps the
// free range from Source; 0 or more demands exactly that value.
MIX_RECIPE_ITEM Ranged(int typeMin, int typeMax, int levels[2], int options[2], int counts[2], int flags,
                       int durability = -1) {
    MIX_RECIPE_ITEM s = Source(typeMin, typeMax, counts[0], counts[1]);
    s.LevelMin = static_cast<uint8_t>(levels[0]), s.LevelMax = static_cast<uint8_t>(levels[1]);
    s.OptionMin = static_cast<uint8_t>(options[0]), s.OptionMax = static_cast<uint8_t>(options[1]);
    if (durability >= 0) s.DurabilityMin = s.DurabilityMax = static_cast<uint8_t>(durability);
    s.RequiredFlags = flags;
    return s;
}

}  // namespace

// Each source's line: the rule that names a range (first fitting row wins), the level cut of a kind
// without a rule, then durability, level, option and count parts, and the prefix of the highest flag.
TEST_F(MixTexts, AnIngredientLineJoinsItsNameRuleAndPartsInOrder) {
    // The pairs map to the wording: equal bounds give one number, a minimum of 0 gives "down", a
    // maximum of 255 gives "up", two inner bounds give a run such as "+1~2", and 0 to 255 prints
    // nothing for level and option but "(any)" for the count.
    int freeRange[2] = {0, 255}, one[2] = {1, 1}, l12[2] = {1, 2}, l12b[2] = {12, 12}, down5[2] = {0, 5},
        up3[2] = {3, 255}, o2[2] = {2, 2}, oDown[2] = {0, 4}, oUp[2] = {5, 255}, o13[2] = {1, 3}, anyCount[2] = {0, 255},
        c24[2] = {2, 4}, cDown[2] = {0, 3}, cUp[2] = {2, 255};
    // The order of the rules matters: flag 2 names the range "High" before its types are looked
    // at, and 0 to 6143 is "Gear" although it also covers the arms. A range without a rule takes
    // the name of its first kind, from which the level is cut: "+1" and "+12" differ in length,
    // and level 0 has none to cut. The double space in "pcs  down" is part of the expected text.
    const struct {
        const char* what;
        MIX_RECIPE_ITEM source;
        const char* line;
    } cases[] = {
        {"one kind keeps its name, no level or option", Ranged(100, 100, one, o2, one, 0), "Kind100 +1 1 pcs"},
        {"one kind, free level", Ranged(100, 100, freeRange, freeRange, one, 0), "Kind100 1 pcs"},
        {"one kind, its durability", Ranged(100, 100, one, one, one, 0, 7), "Kind100 +1(7) 1 pcs"},
        {"the high-level flag first", Ranged(0, 3071, l12, freeRange, one, 2), "High +1~2 1 pcs"},
        {"all gear", Ranged(0, 6143, l12, freeRange, one, 0), "Gear +1~2 1 pcs"},
        {"all gear and more", Ranged(0, 7167, l12, freeRange, one, 0), "Gear +1~2 1 pcs"},
        {"arms", Ranged(0, 3071, l12, freeRange, one, 0), "Arms +1~2 1 pcs"},
        {"armour", Ranged(3072, 6143, l12, freeRange, one, 0), "Armour +1~2 1 pcs"},
        {"first wings", Ranged(6144, 6146, l12, freeRange, one, 0), "Wings1 +1~2 1 pcs"},
        {"6185 alone", Ranged(6185, 6185, l12, freeRange, one, 0), "Wings1 +1~2 1 pcs"},
        {"second wings", Ranged(6147, 6150, l12, freeRange, one, 0), "Wings2 +1~2 1 pcs"},
        {"6186 alone", Ranged(6186, 6186, l12, freeRange, one, 0), "Wings2 +1~2 1 pcs"},
        {"1030", Ranged(1030, 1030, l12, freeRange, one, 0), "Bolts +1~2 1 pcs"},
        {"2054", Ranged(2054, 2054, l12, freeRange, one, 0), "Bolts +1~2 1 pcs"},
        {"2567", Ranged(2567, 2567, l12, freeRange, one, 0), "Bolts +1~2 1 pcs"},
        {"cloaks", Ranged(6204, 6209, l12, freeRange, one, 0), "Cloak +1~2 1 pcs"},
        {"orbs", Ranged(6214, 6218, l12, freeRange, one, 0), "Orb +1~2 1 pcs"},
        {"pets, the whole run", Ranged(6244, 6273, l12, freeRange, one, 0), "Pet +1~2 1 pcs"},
        {"pets, even", Ranged(6244, 6272, l12, freeRange, one, 0), "Pet (even) +1~2 1 pcs"},
        {"pets, odd", Ranged(6245, 6273, l12, freeRange, one, 0), "Pet (odd) +1~2 1 pcs"},
        {"no rule: the name less its level", Ranged(6240, 6273, l12, freeRange, one, 0), "Kind6240 +1~2 1 pcs"},
        {"no rule, two-figure level", Ranged(6240, 6273, l12b, freeRange, one, 0), "Kind6240 +12 1 pcs"},
        {"no rule, level 0: nothing cut", Ranged(6240, 6273, down5, freeRange, one, 0), "Kind6240 +5 down 1 pcs"},
        {"level up", Ranged(0, 3071, up3, freeRange, one, 0), "Arms +3 up 1 pcs"},
        {"one option", Ranged(0, 3071, freeRange, o2, one, 0), "Arms +2 opt 1 pcs"},
        {"option down", Ranged(0, 3071, freeRange, oDown, one, 0), "Arms +4 opt down 1 pcs"},
        {"option up", Ranged(0, 3071, freeRange, oUp, one, 0), "Arms +5 opt up 1 pcs"},
        {"option run", Ranged(0, 3071, freeRange, o13, one, 0), "Arms +1~3 opt 1 pcs"},
        {"range durability before level", Ranged(0, 3071, l12, freeRange, one, 0, 9), "Arms(9) +1~2 1 pcs"},
        {"any count", Ranged(0, 3071, freeRange, freeRange, anyCount, 0), "Arms (any)"},
        {"count run", Ranged(0, 3071, freeRange, freeRange, c24, 0), "Arms 2~4 pcs"},
        {"count down", Ranged(0, 3071, freeRange, freeRange, cDown, 0), "Arms 3 pcs  down"},
        {"count up", Ranged(0, 3071, freeRange, freeRange, cUp, 0), "Arms 2 pcs  up"},
        {"sockets over set", Ranged(0, 3071, freeRange, freeRange, one, 16 | 4), "Socket Arms 1 pcs"},
        {"harmony over set", Ranged(0, 3071, freeRange, freeRange, one, 8 | 4 | 1), "Harmony Arms 1 pcs"},
        {"set over excellent", Ranged(0, 3071, freeRange, freeRange, one, 4 | 1), "Set Arms 1 pcs"},
        {"excellent", Ranged(0, 3071, freeRange, freeRange, one, 1), "Excellent Arms 1 pcs"},
        {"high level alone: no prefix", Ranged(3072, 6143, freeRange, freeRange, one, 2), "High 1 pcs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer m({Recipe(41, {c.source})});
        m.Place({});
        // The buffer starts with other text, so a call that reports success without writing
        // anything fails the comparison.
        char line[256] = "stale";
        ASSERT_NE(m.mgr.GetSourceName(0, line, sizeof line), 0);
        EXPECT_STREQ(line, c.line);
    }
}

// The colour of a line by what of its source is placed: 1 missing, 2 optional or partly there, 3 there.
TEST_F(MixTexts, AnIngredientsColourFollowsWhatIsPlaced) {
    const struct {
        int countMin, countMax;
        int placed;  // -1: nothing placed at all
        int colour;
    } cases[] = {
        {1, 1, -1, 1}, {0, 3, -1, 2}, {1, 1, 1, 3}, {2, 3, 1, 2}, {1, 3, 1, 3}, {2, 3, 3, 3}, {0, 3, 0, 2}, {1, 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.countMin << ".." << c.countMax << " with " << c.placed);
        Mixer m({Recipe(42, {Source(100, 100, 1, 1), Source(200, 200, c.countMin, c.countMax)})});
        std::vector<ITEM> placed;
        if (c.placed >= 0) placed.push_back(Item(100));
        // The pieces are added one by one and merge into a single count. One piece for a source of
        // 2 to 3 is partly there and gives 2; three pieces give 3.
        for (int i = 0; i < c.placed; ++i) placed.push_back(Item(200));
        m.Place(placed);
        ASSERT_EQ(m.MostSimilarId(), 42);
        char line[256];
        EXPECT_EQ(m.mgr.GetSourceName(1, line, sizeof line), c.colour);
    }
}

// A recipe of kind 'C' is named by the first item's two added options, and by text 2194 as the most
// similar recipe or when the item has none; without a recipe the mix type names the window.
TEST_F(MixTexts, TheNamesOfAnOptionRecipeAndOfAMixTypeWithoutOne) {
    // The block holds one record per item type and only the record of type 100 is filled. Type 101
    // therefore has no added options and shows the general text 2194.
    std::vector<uint8_t> block(MAX_ITEM_TYPES * ADD_OPTION_RECORD_FILE_SIZE, 0);
    ItemAddOptionRecord options{};
    options.option1Kind = 1, options.option1Value = 12;
    options.option2Kind = 2, options.option2Value = 3;
    WriteAddOptionRecord(options, block.data() + 100 * ADD_OPTION_RECORD_FILE_SIZE);
    Xor3ByteKey(block.data(), static_cast<int>(block.size()));
    ItemAddOptioninfo table;
    table.LoadFromBytes(block.data(), block.size());
    // The destructor puts the old pointer back even when an ASSERT leaves the test early. It is
    // declared after the table, so it is destroyed first and the global does not point to a dead
    // table.
    struct KeptTable {
        ItemAddOptioninfo* saved = g_pItemAddOptioninfo;
        ~KeptTable() { g_pItemAddOptioninfo = saved; }
    } kept;
    g_pItemAddOptioninfo = &table;
    const auto names = [](Mixer& m, bool similar) {
        std::vector<std::string> lines;
        for (int line = 1; line <= 3; ++line) {
            char text[256] = "";
            const int wrote = similar ? m.mgr.GetMostSimilarRecipeName(text, sizeof text, line)
                                      : m.mgr.GetCurRecipeName(text, sizeof text, line);
            lines.push_back(wrote ? text : "-");
        }
        return lines;
    };
    using Lines = std::vector<std::string>;
    for (int type : {100, 101}) {
        SCOPED_TRACE(type);
        MIX_RECIPE r = Recipe(43, {Source(type, type, 1, 1)});
        r.Kind = 'C';
        Mixer m({r});
        m.Place({Item(type)});
        ASSERT_TRUE(m.mgr.IsReadyToMix());
        // Each added option fills a line of its own: kind 1 with value 12 uses text 2184 and kind
        // 2 with value 3 uses text 2185. There is no third line.
        EXPECT_EQ(names(m, false), type == 100 ? (Lines{"Damage +12", "Speed +3", "-"}) : (Lines{"Add option", "-", "-"}));
        EXPECT_EQ(names(m, true), (Lines{"Add option", "-", "-"}));
    }
    MIX_RECIPE named = Recipe(44, {Source(300, 300, 1, 1)});
    // The name numbers are looked up and joined with spaces on one line: 3744 from Recipe, then
    // 1212 and 2062. A number of 0 adds neither a word nor a trailing space, as the second mixer
    // shows.
    named.Name[1] = 1212, named.Name[2] = 2062;
    Mixer three({named});
    three.Place({Item(300)});
    EXPECT_EQ(names(three, false), (Lines{"Gloves Cape Seal", "-", "-"}));
    named.Name[2] = 0;
    Mixer two({named});
    two.Place({Item(300)});
    EXPECT_EQ(names(two, false), (Lines{"Gloves Cape", "-", "-"}));
    // Types 4 to 7 put their own word into the format of text 1213; types 0 and 3 fall back to the
    // plain text 601.
    const struct {
        int type;
        const char* line;
    } types[] = {{0, "Combine"}, {3, "Combine"}, {4, "Cape mix"}, {5, "Orb mix"}, {6, "Seal mix"}, {7, "Cloak mix"}};
    for (const auto& c : types) {
        SCOPED_TRACE(c.type);
        // A new manager holds no recipes added by this test, so no recipe can supply the name and
        // the mix type has to. Such a name fills only the first line.
        CMixRecipeMgr mgr;
        mgr.SetMixType(c.type);
        mgr.ClearMixItemInventory();
        mgr.CheckMixInventory();
        char text[256] = "";
        EXPECT_EQ(mgr.GetCurRecipeName(text, sizeof text, 1), 1);
        EXPECT_STREQ(text, c.line);
        EXPECT_EQ(mgr.GetCurRecipeName(text, sizeof text, 2), 0);
    }
}
