// The window rules: shop names, the classic shop windows, how two items rank, the reset of item state.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/items/item_record.h"
#include "data/small_tables.h"
#include "fakes/ui_login/ui_windows_calls.h"
#include "ui/windows/shops/my_shop_inventory.h"
#include "ui/windows/shops/personal_shop_titles.h"
#include "ui/windows/items/window_item_rules.h"

namespace {

// Swaps the first row of the forbidden word table and its count for one known word, so each
// verdict below depends on the word "rude" alone, and puts both back afterwards because other
// tests share the table.
class NameRuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_iSavedCount = g_FilterNameWordCount;
        std::memcpy(m_Saved, g_FilterNameWords[0], sizeof(m_Saved));
        // Clearing the whole row first leaves no tail of the former, perhaps longer, word behind
        // the new terminator.
        std::memset(g_FilterNameWords[0], 0, FILTER_WORD_LENGTH);
        std::strcpy(g_FilterNameWords[0], "rude");
        // With a count of 1 only row 0 is in use; the rows behind it are not touched, so SetUp
        // saves none of them.
        g_FilterNameWordCount = 1;
    }
    void TearDown() override {
        std::memcpy(g_FilterNameWords[0], m_Saved, sizeof(m_Saved));
        g_FilterNameWordCount = m_iSavedCount;
    }
    int m_iSavedCount = 0;
    char m_Saved[FILTER_WORD_LENGTH] = {};
};

TEST_F(NameRuleTest, ForbiddenWordsAndBlanksAtTheEnds) {
    struct Case {
        const char* name;
        bool allowed;
    };
    // Two blanks in a row are refused at either end but pass in the middle, and a single blank
    // passes at the ends too. "r u d e" is refused although no blank-free match exists, so blanks
    // do not hide a word.
    const Case cases[] = {
        {"Good wares", true}, {"Good  wares", true}, {"  Good", false}, {"Good  ", false},
        {"Good ", true},      {" Good", true},       {"so rude", false}, {"r u d e", false},
        {"", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsNameAllowed(c.name), c.allowed) << "'" << c.name << "'";
    // The string holds neither a blank nor the word, so its length alone must cause the refusal.
    const std::string tooLong(2048, 'x');
    EXPECT_FALSE(IsNameAllowed(tooLong.c_str()));
}

TEST(ClassicShopWindows, EitherShopTypeOpenCountsAsNotClosed) {
    EXPECT_TRUE(IsOldUiWindow12Or18Closed());
    for (int type : {12, 18}) {
        fakes::g_bClassicWindowOpen[type] = true;
        EXPECT_FALSE(IsOldUiWindow12Or18Closed()) << type;
        fakes::g_bClassicWindowOpen[type] = false;
    }
    // 13 lies between the two types, so this shows that 12 and 18 are tested singly and not as a
    // range.
    fakes::g_bClassicWindowOpen[13] = true;
    EXPECT_TRUE(IsOldUiWindow12Or18Closed());
}

struct Options {
    // Not explicit, so a table row can write {3} for level 3 or {0, 1} for the skill bit; {} is a
    // level 0 item with durability 30 and no specials.
    Options(int level = 0, int skill = 0, int excellent = 0, int durability = 30,
            std::vector<std::pair<int, int>> specials = {}, int twoHanded = 0)
        : level(level), skill(skill), excellent(excellent), durability(durability), specials(std::move(specials)),
          twoHanded(twoHanded) {}
    int level, skill, excellent, durability;
    std::vector<std::pair<int, int>> specials;  // code, value
    int twoHanded;
};

ITEM Make(int type, const Options& o) {
    ITEM i{};
    i.type = static_cast<int16_t>(type);
    // The level starts at bit 3 and the skill flag is bit 7: level 2 gives 16, level 3 with skill
    // gives 24 + 128 = 152. A level above 15 would spill into the skill bit.
    i.levelOption = static_cast<uint32_t>(o.level << 3 | o.skill << 7);
    i.excellent = static_cast<uint8_t>(o.excellent);
    i.durability = static_cast<uint8_t>(o.durability);
    i.twoHanded = static_cast<uint8_t>(o.twoHanded);
    i.specialCount = static_cast<uint8_t>(o.specials.size());
    for (size_t n = 0; n < o.specials.size(); ++n) {
        i.specialId[n] = static_cast<uint16_t>(o.specials[n].first);
        i.specialValue[n] = static_cast<uint8_t>(o.specials[n].second);
    }
    return i;
}

TEST(CompareItems, RanksByLevelSkillOptionsAndDurability) {
    const struct {
        const char* what;
        int typeB;
        Options a, b;
        // Seen from a: 1 when it ranks higher, -1 when lower, 0 when equal, and 2 when the types
        // differ and no ranking is made.
        int result;
    } cases[] = {
        {"other type", 2, {}, {}, 2},
        {"same", 1, {}, {}, 0},
        {"higher level", 1, {3}, {2}, 1},
        {"lower level before durability", 1, {2, 0, 0, 99}, {3}, -1},
        {"skill bit", 1, {0, 1}, {}, 1},
        {"excellent options as a number", 1, {0, 0, 0x02}, {0, 0, 0x01}, 1},
        {"only the low six excellent bits", 1, {0, 0, 0xC0}, {}, 0},
        {"more options", 1, {0, 0, 0, 30, {{18, 0}}}, {}, 1},
        {"only the first has additional option 81", 1, {0, 0, 0, 30, {{81, 4}}}, {0, 0, 0, 30, {{18, 0}}}, 1},
        {"only the second has one", 1, {0, 0, 0, 30, {{18, 0}}}, {0, 0, 0, 30, {{83, 4}}}, -1},
        {"smaller additional value", 1, {0, 0, 0, 30, {{80, 2}}}, {0, 0, 0, 30, {{84, 6}}}, -1},
        {"both with one: the values do not rank, durability does", 1, {0, 0, 0, 40, {{80, 6}}},
         {0, 0, 0, 30, {{84, 2}}}, 1},
        {"the last additional entry counts", 1, {0, 0, 0, 30, {{80, 9}, {82, 1}}},
         {0, 0, 0, 30, {{80, 5}, {18, 0}}}, -1},
        {"durability last", 1, {0, 0, 0, 31}, {0, 0, 0, 30}, 1},
        {"a differing derived byte ends at equal", 1, {5, 0, 0, 30, {}, 1}, {0, 0, 0, 30, {}, 0}, 0},
    };
    for (const auto& c : cases) {
        const int8_t r = CompareItems(Make(1, c.a), Make(c.typeB, c.b));
        EXPECT_EQ(r, c.result) << c.what;
    }
    EXPECT_EQ(static_cast<uint8_t>(CompareItems(Make(1, {1}), Make(1, {2}))), 255);  // -1 as the byte
}

TEST(ResetItemUiState, EmptiesTheOwnTitleAndEveryCachedTitle) {
    CNewUIMyShopInventory* shop = GetNewUIMyShopInventory();
    // The shop window is a shared object that outlives the test, so its title is kept and restored
    // at the end.
    const std::string savedTitle = shop->m_Title;
    shop->m_Title = "Fine wares";
    CHARACTER sellers[2];
    for (CHARACTER& c : sellers) c.Object.Kind = 1;
    GetPersonalShopTitleMng()->AddShopTitle(7, &sellers[0], "Cheap");
    GetPersonalShopTitleMng()->AddShopTitle(9, &sellers[1], "Rare");
    // Proves that a title was really stored; without it the checks after the reset could pass on
    // an empty cache.
    ASSERT_TRUE(GetPersonalShopTitleMng()->HasTitle(7));
    ResetItemUiState();
    EXPECT_EQ(shop->GetTitle(), "");
    EXPECT_FALSE(GetPersonalShopTitleMng()->HasTitle(7));
    EXPECT_FALSE(GetPersonalShopTitleMng()->HasTitle(9));
    shop->m_Title = savedTitle;
}

}  // namespace
