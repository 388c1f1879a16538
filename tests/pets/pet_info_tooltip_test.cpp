// The pet items' tooltip: nothing without a record, the spirit's combat lines, the requirement the hero
// misses, and the horse's option lines.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "data/pet_info.h"
#include "fakes/items/data_calls.h"
#include "fakes/ui_framework/data_calls.h"
#include "pets/pet_info_tooltip.h"
#include "support/scoped_texts.h"

namespace {

// Points the global hero attributes and hero character at objects of its own, since the tooltip
// takes the hero's values from there and not from its arguments.
class PetInfoTooltip : public ::testing::Test {
protected:
    void SetUp() override {
        hero = std::make_unique<HeroAttributes>();
        std::memset(hero.get(), 0, sizeof *hero);
        // After the memset the type would be 0, an ordinary number, so every equipment slot is
        // given -1 instead.
        for (ITEM& e : hero->equipment) e.type = -1;
        hero->level = 200;
        // The spirit test measures against this: a need of 335 leaves the hero 35 short.
        hero->command = 300;
        savedAttributes = g_HeroAttributes;
        savedHero = g_pHero;
        g_HeroAttributes = hero.get();
        character.Reset();
        character.Class = 4;
        g_pHero = &character;
        // The formats print their arguments, so an expected line shows which values reached it and
        // in what order.
        const std::pair<int, const char*> texts[] = {
            {1187, "Horse"}, {1214, "Spirit"}, {201, "Exp %d/%d"}, {368, "Level"}, {203, "Dmg %d~%d rate %d"},
            {64, "Speed %d"}, {70, "Life %d"}, {698, "Command %d"}, {76, "Needs level %d"}, {74, "Short by %d"},
            {61, "For %s"}, {24, "masters"}, {744, "Ride %d"}, {1188, "Mounts %d"}, {63, "Price %s"}};
        // The local array hides the member of the same name, hence the explicit this.
        for (const auto& t : texts) this->texts.Set(t.first, t.second);
    }
    // The globals must be put back here, because the attributes they point to are freed with the
    // fixture. Clearing the cache keeps one test's pet record from reaching the next.
    void TearDown() override {
        ClearPetInfoCache();
        g_HeroAttributes = savedAttributes;
        g_pHero = savedHero;
    }
    // The lines of the one box drawn, as "colour text".
    static std::vector<std::string> Drawn() {
        // A failed EXPECT does not stop the function, so the empty case returns before index 0 is
        // read. A line holding only a newline is written as "-", which keeps spacers visible in
        // the comparison.
        std::vector<std::string> out;
        EXPECT_EQ(fakes::g_TooltipBoxLines.size(), 1u);
        if (fakes::g_TooltipBoxLines.empty()) return out;
        for (const fakes::TooltipLine& l : fakes::g_TooltipBoxLines[0])
            out.push_back(std::to_string(l.colour) + " " + (l.text == "\n" ? "-" : l.text));
        return out;
    }
    std::unique_ptr<HeroAttributes> hero;
    CHARACTER character;
    HeroAttributes* savedAttributes = nullptr;
    CHARACTER* savedHero = nullptr;
    test_support::ScopedTexts texts;
};

TEST_F(PetInfoTooltip, AnItemWithoutARecordShowsNothing) {
    ITEM spirit = {};
    spirit.type = 6661;
    ClearPetInfoCache();
    BuildPetInfoTooltip(10, 300, &spirit, 0);
    EXPECT_TRUE(fakes::g_TooltipBoxes.empty());
}

TEST_F(PetInfoTooltip, TheSpiritShowsItsCombatValuesAndTheCommandItNeeds) {
    ITEM spirit = {};
    spirit.type = 6661;
    // The expected lines show the order of the fields: after the first come experience 900 of
    // 2795100, level 10, life 77, damage 390 to 470, speed 37 and rate 1160.
    g_RequestedPetInfo = {0, 900, 2795100, 10, 77, 390, 470, 37, 1160};
    BuildPetInfoTooltip(10, 300, &spirit, 0);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"1 Spirit", "0 -", "0 -", "0 Exp 900/2795100", "0 Level : 10",
                                                 "0 Dmg 390~470 rate 1160", "0 Speed 37", "0 Life 77",
                                                 "2 Command 335", "2 Short by 35", "0 -", "0 For masters"}));
}

TEST_F(PetInfoTooltip, TheHorseNamesTheLevelItNeedsAndItsOptions) {
    ITEM horse = {};
    horse.type = 6660;
    // One option is in use, so only entry 0 gives an option line.
    horse.specialCount = 1;
    horse.specialId[0] = 176;
    g_RequestedPetInfo = {1, 0, 1100, 12, 50, 0, 0, 0, 0};
    // Above the 242 the horse asks for, so that line keeps colour 0 and no "Short by" line
    // follows, unlike the spirit's unmet command in colour 2.
    hero->level = 250;
    // With class 1 the "For masters" line turns to colour 5; the fixture's class 4 shows it in
    // colour 0.
    character.Class = 1;
    BuildPetInfoTooltip(10, 300, &horse, 0);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"1 Horse", "0 -", "0 -", "0 Exp 0/1100", "0 Level : 12",
                                                 "0 Life 50", "0 Needs level 242", "0 -", "5 For masters",
                                                 "1 Option 176: 29 0", "1 Ride 21", "1 Mounts 2"}));
}

TEST_F(PetInfoTooltip, InTheNpcShopThePetIsPricedByItsLevel) {
    ITEM spirit = {};
    spirit.type = 6661;
    // Level 7 makes the order of the arithmetic visible: 7000000 / 300 is cut to 23333 before the
    // multiplication, giving 2333300, whereas multiplying first would give 2333333.
    g_RequestedPetInfo = {0, 0, 1100, 7, 10, 0, 0, 0, 0};
    fakes::g_bWindowVisible[12] = true;
    BuildPetInfoTooltip(10, 300, &spirit, 0);
    const std::vector<std::string> lines = Drawn();
    // Stops the test before the indexed reads below if fewer than three lines were drawn.
    ASSERT_GE(lines.size(), 3u);
    // 7 x 1,000,000 / 300 (integer) x 100.
    EXPECT_EQ(lines[0], "0 Price 2333300");
    EXPECT_EQ(fakes::g_TooltipBoxLines[0][0].bold, 1);
    EXPECT_EQ(lines[1], "0 -");
    EXPECT_EQ(lines[2], "1 Spirit");
}

}  // namespace
