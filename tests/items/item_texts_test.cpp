// Item texts: money with separators and the shop tax, the option description lines, the predicates the
// tooltip asks, and the size and place of the tooltip box.
#include <gtest/gtest.h>

#include <string>

#include "core/screen_size.h"
#include "data/items/item_record.h"
#include "data/skill_table.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "fakes/ui_windows/items_calls.h"
#include "items/item_option_lines.h"
#include "items/item_predicates.h"
#include "items/number_format.h"
#include "items/tooltip_box.h"
#include "support/gl_recorder.h"

namespace {

constexpr int T(int group, int index) { return group * 512 + index; }

std::string Decimal(double v) {
    char out[32];
    FormatDecimalNumber(v, out, sizeof out, 0);
    return out;
}

TEST(NumberFormat, ThousandsSeparatorsAndTheShopTax) {
    const struct {
        uint32_t value;
        const char* text;
    } numbers[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1000005, "1,000,005"}, {4294967295u, "4,294,967,295"}};
    for (const auto& n : numbers) {
        char out[32];
        FormatNumber(n.value, out, sizeof out);
        EXPECT_STREQ(out, n.text) << n.value;
        EXPECT_EQ(Decimal(n.value), n.text) << n.value;
    }
    EXPECT_EQ(Decimal(12.9), "12");
    EXPECT_EQ(Decimal(1000.0), "1,000");
    EXPECT_EQ(Decimal(1000000000.5), "1,000,000,000");
    EXPECT_EQ(Decimal(-3), "0");  // no unsigned value to show
    char small[4];
    FormatNumber(123456, small, sizeof small);
    EXPECT_STREQ(small, "123");  // cut to the buffer, never past it

    fakes::g_iNPCShopTaxRate = 3;
    char taxed[32];
    FormatPriceWithTax(1000, taxed, sizeof taxed);
    EXPECT_STREQ(taxed, "1,030");
    FormatPriceWithTax(33, taxed, sizeof taxed);
    EXPECT_STREQ(taxed, "33");  // 33 x 3 / 100 is 0
}

TEST(OptionLines, EachCodeTakesItsTextAndItsNumber) {
    std::vector<SkillInfo> skills(MAX_SKILLS);
    SkillInfo* saved = g_SkillInfo;
    g_SkillInfo = skills.data();
    skills[22].manaCost = 40;
    skills[260].manaCost = 7;
    for (auto [n, text] : std::vector<std::pair<int, const char*>>{
             {84, "Skill %d"}, {87, "Luck"}, {92, "Reflect %d"}, {985, "Strength %d"}, {1695, "Caller %d"},
             {3153, "Fury %d"}, {920, "Twin %d"}})
        g_TextTable.AddText(n, text);
    const struct {
        int type, option, value, caller;
        const char* line;
    } cases[] = {
        {0, 22, 5, 9, "Skill 40"},      // a skill code: the skill's value, and text 84 is shared
        {0, 85, 5, 9, "Luck"},          // no number
        {0, 86, 5, 9, "Reflect 5"},     // the option's value byte
        {T(13, 16), 86, 5, 9, "kept"},  // items 13:14 to 13:18 show no line for it
        {0, 166, 12, 9, "Strength 12"},
        {0, 223, 5, 9, "Caller 9"},     // the caller's value
        {0, 260, 5, 9, "Fury 7"},
        {0, 235, 5, 9, "Twin 0"},       // 234 and 235 share text 920
        {0, 9, 5, 9, "kept"},           // a code without a text leaves the line alone
    };
    for (const auto& c : cases) {
        char line[TOOLTIP_LINE_LENGTH] = "kept";
        FormatSkillDescription(c.type, line, c.option, c.value, c.caller);
        EXPECT_STREQ(line, c.line) << c.option;
    }
    g_SkillInfo = saved;
}

TEST(ItemPredicates, ShopRestrictionAndClassLines) {
    auto item = [](int type, int level = 0) {
        ITEM i{};
        i.type = static_cast<int16_t>(type);
        i.levelOption = static_cast<uint32_t>(level << 3);
        return i;
    };
    const struct {
        int type, level;
        bool restricted;
    } shop[] = {
        {T(13, 20), 0, false}, {T(13, 20), 1, true}, {T(14, 21), 3, false}, {T(14, 21), 1, true},
        {T(14, 11), 13, true}, {T(14, 11), 12, false}, {T(13, 80), 0, false}, {T(13, 110), 0, true},
        {T(12, 131), 0, true},  // the special trade list
        {T(0, 1), 0, false},
    };
    for (const auto& c : shop) {
        const ITEM i = item(c.type, c.level);
        EXPECT_EQ(IsPersonalShopRestrictedItem(&i), c.restricted) << c.type << " +" << c.level;
    }
    EXPECT_FALSE(IsPersonalShopRestrictedItem(nullptr));
    for (int type : {T(12, 15), T(13, 10), T(13, 48), T(14, 133), T(14, 150)}) EXPECT_FALSE(ShowsClassRequirement(type)) << type;
    for (int type : {T(0, 0), T(12, 14), T(13, 49), T(14, 151)}) EXPECT_TRUE(ShowsClassRequirement(type)) << type;
}

class TooltipBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetWindowSize(640, 480);
        ClearTooltipLines();
        int line = 0;
        PutTooltipLine(&line, "first", 0);
        PutTooltipLine(&line, "second", 0);
    }
    void TearDown() override { SetWindowSize(800, 600); }
};

TEST_F(TooltipBoxTest, WidthAndPlaceStayOnTheScreen) {
    // A fixed width counts twice in interface units, plus 4.
    TooltipBoxLayout box = LayoutTooltipBox(5, 50, 2, 48, 0);
    EXPECT_FLOAT_EQ(box.width, 100.0f);
    EXPECT_FLOAT_EQ(box.left, 0.0f);  // 5 - 50 is cut to the left edge
    EXPECT_FLOAT_EQ(box.top, 50.0f);
    box = LayoutTooltipBox(630, 50, 2, 48, 0);
    EXPECT_FLOAT_EQ(box.left, 539.0f);  // 640 - 100 - 1
    box = LayoutTooltipBox(320, 50, 2, 48, 0);
    EXPECT_FLOAT_EQ(box.left, 270.0f);
    SetWindowSize(1024, 768);  // 1.6 units a pixel
    EXPECT_FLOAT_EQ(LayoutTooltipBox(320, 50, 2, 120, 0).width, 154.0f);
    // Anchor 8 puts the bottom at y; the height is that of the measured lines (none without a font).
    box = LayoutTooltipBox(320, 300, 2, 0, 8);
    EXPECT_FLOAT_EQ(box.top, 300.0f - box.height);
    EXPECT_EQ(box.lineCount, 2);
}

TEST_F(TooltipBoxTest, AnEmptyLineEndsTheListAndAnEmptyListHasNoFrame) {
    int line = 1;
    PutTooltipLine(&line, "", 0);
    line = 3;
    PutTooltipLine(&line, "after", 0);
    EXPECT_EQ(LayoutTooltipBox(320, 50, 4, 0, 0).lineCount, 1);
    glrec::Install();
    RenderTooltipBox(320, 50, 4, 0, 3, 0, 1);
    EXPECT_GT(glrec::Count("Begin"), 0);  // the background and the frame pieces
    g_TooltipText[0][0] = 0;
    glrec::Clear();
    RenderTooltipBox(320, 50, 4, 0, 3, 0, 1);
    EXPECT_EQ(glrec::Count("Begin"), 0);
    platform::LoadNullGlApi();
}

}  // namespace
