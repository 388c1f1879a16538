// Ground items: creation from the wire item, the fall to rest, the labels and their colours.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "world/ground_items_fixture.h"

namespace {

// Money: a 24-bit amount from bytes 1, 2 and 4 (byte 3 is not part of it), labelled in gold.
TEST_F(GroundItems, MoneyCarriesItsAmountInTheLabel) {
    std::vector<uint8_t> money = WireItem(ITEM_TYPE_MONEY);
    money[1] = 0x01;
    money[2] = 0x11;
    money[3] = 0x3C;
    money[4] = 0x70;
    GROUND_ITEM& g = Drop(7, money, false);
    EXPECT_EQ(g.Item.levelOption, 70000u);
    EXPECT_EQ(g.Object.Type, MODEL_MONEY);
    EXPECT_STREQ(g.Label, "Gold 70000");
    EXPECT_EQ(g.LabelColor, 1);
    EXPECT_EQ(g.LabelEmphasis, 0);
}

// The colour kinds by level and options, and the label's level, skill, option and luck texts.
TEST_F(GroundItems, LabelsAndColoursByLevelAndOptions) {
    const struct {
        int type;
        uint8_t level, excellent;
        int colour;
        const char* label;
    } cases[] = {
        {0, 9 << 3, 0, 1, "Short Blade +9"},               // +9: gold
        {0, 0x04, 0, 12, "Short Blade +Luck"},             // luck: light blue
        {0, 0, 0, 3, "Short Blade"},                       // plain: grey
        {0, 1 << 3, 0, 13, "Short Blade +1"},
        {0, 3 << 3, 0, 14, "Short Blade +3"},
        {0, 5 << 3, 0, 12, "Short Blade +5"},
        {0, 0x80 | 0x02 | (2 << 3), 0, 12, "Short Blade +2 +Skill +Option"},
        {0, 0, 0x01, 11, "Short Blade"},                   // excellent: green
        {0, 0, 0x40, 3, "Short Blade +Option"},            // bit 6 of the excellent byte is an option
        {14 * 512, 7 << 3, 0, 1, "Small Apple +7"},
    };
    int index = 0;
    for (const auto& c : cases) {
        GROUND_ITEM& g = Drop(index++, WireItem(c.type, c.level, c.excellent), false);
        EXPECT_EQ(g.LabelColor, c.colour) << c.label;
        EXPECT_STREQ(g.Label, c.label);
    }
    // Item 19 of group 13 at level 1 shows the sword look 1156, keeps no level and is magenta.
    GROUND_ITEM& g = Drop(20, WireItem(13 * 512 + 19, 1 << 3), false);
    EXPECT_EQ(g.Object.Type, 1156);
    EXPECT_EQ(g.Item.levelOption, 0u);
    EXPECT_EQ(g.LabelColor, 10);
    EXPECT_STREQ(g.Label, "Relic Blade");
}

// A dropped sword rises, falls tilted about x and rests 70 above the ground; a shield tilts about y
// and rests at 30; an item already lying is at rest on the next tick.
TEST_F(GroundItems, FallAndRestHeights) {
    GROUND_ITEM& sword = Drop(1, WireItem(0), true);
    EXPECT_FLOAT_EQ(sword.Object.Position[2], 180.0f);
    GROUND_ITEM& shield = Drop(2, WireItem(6 * 512), true);
    GROUND_ITEM& lying = Drop(3, WireItem(14 * 512), false);
    EXPECT_FLOAT_EQ(lying.Object.Position[2], 0.0f);

    const float heights[] = {200, 214, 222, 224, 220, 210, 194, 172, 144, 110, 70};
    for (size_t t = 0; t < sizeof(heights) / sizeof(heights[0]); ++t) {
        MoveGroundItems();
        EXPECT_FLOAT_EQ(sword.Object.Position[2], heights[t]) << t;
        if (t == 4) {
            EXPECT_FLOAT_EQ(sword.Object.Angle[0], 100.0f);  // speed -10
            EXPECT_FLOAT_EQ(shield.Object.Angle[1], 100.0f);
            EXPECT_FLOAT_EQ(shield.Object.Angle[0], 0.0f);
        }
        EXPECT_FLOAT_EQ(lying.Object.Position[2], 30.0f) << t;
    }
    // At rest the pose comes back: swords lie at 60 about x.
    EXPECT_FLOAT_EQ(sword.Object.Angle[0], 60.0f);
    for (int t = 0; t < 4; ++t) MoveGroundItems();
    EXPECT_FLOAT_EQ(sword.Object.Position[2], 70.0f);
    EXPECT_FLOAT_EQ(shield.Object.Position[2], 30.0f);
    EXPECT_FLOAT_EQ(shield.Object.Angle[1], 270.0f);
}

// Magic box 7179 at level 5 drops as the Kundun box with its two effects and a quick bounce.
TEST_F(GroundItems, ChosenLooksAndTheirEffects) {
    GROUND_ITEM& g = Drop(4, WireItem(14 * 512 + 11, 5 << 3), true);
    EXPECT_EQ(g.Object.Type, 9483);
    EXPECT_STREQ(g.Label, "Box of Kundun");
    EXPECT_EQ(Effects(), (std::vector<int>{307, 305}));
    EXPECT_FLOAT_EQ(g.Object.Position[2], 3.0f);
    EXPECT_FLOAT_EQ(g.Object.FallSpeed, 50.0f);
    // Not dropped: no effects, on the ground.
    fakes::EffectSpawns().clear();
    EXPECT_EQ(Drop(5, WireItem(14 * 512 + 11, 5 << 3), false).Object.Position[2], 0.0f);
    EXPECT_TRUE(Effects().empty());
}

// A label longer than its 80 bytes is cut at a whole character; a double-byte character is never split.
TEST_F(GroundItems, LongLabelsStayInsideTheirField) {
    std::snprintf(items_[1].name, sizeof(items_[1].name), "Blade of the Long Northern Ri");
    std::string wide;
    for (int i = 0; i < 30; ++i) wide += "\xB0\xA1";  // thirty double-byte characters
    g_TextTable.Clear();
    g_TextTable.AddText(176, (" " + wide).c_str());
    g_TextTable.AddText(177, " +Option of the Deep");
    g_TextTable.AddText(178, " +Luck");
    GROUND_ITEM& g = Drop(6, WireItem(1, 0x80 | 0x04 | 0x01 | (15 << 3)), false);
    const std::string label = g.Label;
    EXPECT_LT(label.size(), static_cast<size_t>(GROUND_ITEM_LABEL_SIZE));
    const std::string full = std::string(items_[1].name) + " +15 " + wide + " +Option of the Deep +Luck";
    EXPECT_EQ(full.compare(0, label.size(), label), 0) << label;
    // The cut falls after a whole character of the double-byte text.
    const size_t start = std::string(items_[1].name).size() + 5;
    ASSERT_GT(label.size(), start);
    EXPECT_EQ((label.size() - start) % 2, 0u);
    EXPECT_GE(label.size(), static_cast<size_t>(GROUND_ITEM_LABEL_SIZE) - 2);
}

}  // namespace
