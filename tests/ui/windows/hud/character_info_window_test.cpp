// The character information window: the point and quest requests on the wire, the buttons' rules and
// the fruit chances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "data/hero_attributes.h"
#include "data/quest_manager.h"
#include "data/skill_table.h"
#include "fakes/ui_login/ui_windows_calls.h"
#include "ui/windows/hud_fixture.h"
#include "support/text_recorder.h"
#include "net/request_wire.h"
#include "ui/windows/hud/character_info_window.h"
#include "ui/windows/hud/hot_key_window.h"

namespace {

// These follow the Windows virtual-key numbers, as do the letter codes 0x41, 0x43 and 0x44 in the
// table of shortcuts below.
constexpr int VK_LBUTTON = 1;
constexpr int VK_MBUTTON = 4;
constexpr int VK_ESCAPE = 27;

// Opens the character window, number 16, over a recorded connection. The tests move the mouse or
// the keys by hand, call the window's update themselves and then compare the bytes that were sent,
// or check that none were.
class CharacterInfoTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        // The wire comes before Show because opening the window can itself send a request.
        ASSERT_TRUE(wire.Open(231));
        CNewUISystem::GetInstance()->Show(16);
        ASSERT_TRUE(CNewUISystem::GetInstance()->IsVisible(16));
    }
    void TearDown() override {
        // The quest manager is global. A quest left in it as fulfilled would make the next opening
        // send a report and disturb tests that expect a quiet wire.
        g_QuestMng.RemoveQuestFromHeroList(CNewUICharacterInfoWindow::QUEST_REPORTED_ON_OPENING);
        g_QuestMng.SetQuestRequestResult(CNewUICharacterInfoWindow::QUEST_REPORTED_ON_OPENING, 0);
        hud_test::HudTest::TearDown();
    }
    // Looks the window up by its number on each call. The cast is not checked, so 16 has to stay
    // the number of this type.
    static CNewUICharacterInfoWindow* Window() {
        return static_cast<CNewUICharacterInfoWindow*>(CNewUISystem::GetInstance()->GetNewUIWindow(16));
    }
    // Four pixels in from the corner, which keeps the cursor off the button's edge.
    static void PointAt(const VORN3B::CNewUIButton& b) {
        g_iMouseX = b.GetX() + 4;
        g_iMouseY = b.GetY() + 4;
    }
    // One tick of the window's mouse pass with the key down (pressed in the first, held after) or up.
    static void Step(int vk, bool down) {
        CKeyStateTable::GetInstance().StepKey(vk, down);
        Window()->UpdateMouseEvent();
    }
    // A left click: the button goes down in one tick and up in the next.
    static void Click(const VORN3B::CNewUIButton& b) {
        // The cursor must be on the button before the press, and both ticks must see it there for
        // the click to count.
        PointAt(b);
        Step(VK_LBUTTON, true);
        Step(VK_LBUTTON, false);
    }
    // The second byte is the length of the frame, 5, and the last is the index of the statistic,
    // the same number that GetStatButton takes.
    static std::vector<uint8_t> PointFrame(uint8_t stat) { return {0xC1, 0x05, 0xF3, 0x06, stat}; }
    nettest::RequestWire wire;
};

// Holding the key for four ticks sends one frame, since only the change from up to down counts. A
// second frame needs a release in between.
TEST_F(CharacterInfoTest, AHeldMiddleButtonSpendsOnePointPerPress) {
    // More points than presses, so the limit that is seen comes from the key and not from the
    // points.
    g_HeroAttributes->levelUpPoints = 5;
    PointAt(Window()->GetStatButton(2));
    for (int tick = 0; tick < 4; ++tick) Step(VK_MBUTTON, true);
    EXPECT_EQ(wire.Next(5), PointFrame(2));
    EXPECT_TRUE(wire.Quiet());
    Step(VK_MBUTTON, false);
    Step(VK_MBUTTON, true);
    EXPECT_EQ(wire.Next(5), PointFrame(2));
}

// A point request needs at least one free point, so zero and negative counts send nothing. The
// fifth button, index 4, also needs class 4: with two points left class 3 still sends nothing.
TEST_F(CharacterInfoTest, StatisticButtonsActOnlyWithFreePointsAndCommandOnlyForItsClass) {
    struct Case {
        const char* what;
        uint8_t classCode;
        int32_t points;
        int button;
        bool sent;
    };
    const Case cases[] = {
        {"strength", 0, 1, 0, true},
        {"energy", 1, 1, 3, true},
        {"no free points", 0, 0, 0, false},
        {"negative points", 0, -1, 1, false},
        {"command of class 4", 4, 2, 4, true},
        {"command of class 3", 3, 2, 4, false},
    };
    for (const Case& c : cases) {
        g_HeroAttributes->classCode = c.classCode;
        g_HeroAttributes->levelUpPoints = c.points;
        Click(Window()->GetStatButton(c.button));
        if (c.sent) EXPECT_EQ(wire.Next(5), PointFrame(static_cast<uint8_t>(c.button))) << c.what;
        else EXPECT_TRUE(wire.Quiet()) << c.what;
        // A click on a button, whether it sends or not, must not close the window.
        EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(16)) << c.what;
    }
}

// The three codes share base class 0: 0x08 is its second class and 0x18, with one more bit set,
// its third. Only the third finds the button unlocked.
TEST_F(CharacterInfoTest, TheMasterButtonOpensTheTreeOnlyForAThirdClassAndIsHandledEitherWay) {
    struct Case {
        const char* what;
        uint8_t classCode;
        bool opens;
    };
    const Case cases[] = {
        {"first class", 0x00, false},
        {"second class", 0x08, false},
        {"third class", 0x18, true},
    };
    for (const Case& c : cases) {
        CNewUISystem::GetInstance()->Hide(58);
        // The class is changed while the window is closed, so that the opening that follows sets
        // the lock for the new class.
        CNewUISystem::GetInstance()->Hide(16);
        g_HeroAttributes->classCode = c.classCode;
        CNewUISystem::GetInstance()->Show(16);
        EXPECT_EQ(Window()->GetMasterButton().IsLocked(), !c.opens) << c.what;
        PointAt(Window()->GetMasterButton());
        Step(VK_LBUTTON, true);
        // The release is stepped by hand here because Step drops the result of UpdateMouseEvent,
        // and that result is what the next check needs.
        CKeyStateTable::GetInstance().StepKey(VK_LBUTTON, false);
        // False means that the window used the event; a click on the locked button is used up as
        // well.
        EXPECT_FALSE(Window()->UpdateMouseEvent()) << c.what;
        EXPECT_EQ(CNewUISystem::GetInstance()->IsVisible(58), c.opens) << c.what;
    }
}

TEST_F(CharacterInfoTest, OpeningReportsTheFulfilledQuestOnce) {
    const uint32_t quest = CNewUICharacterInfoWindow::QUEST_REPORTED_ON_OPENING;
    // SetUp has already opened the window, so it is closed first to make the next Show a real
    // opening.
    CNewUISystem::GetInstance()->Hide(16);
    g_QuestMng.SetCurrentQuest(quest);
    // The quest has to be current and its request result set before Show, because the report is
    // sent during the opening.
    g_QuestMng.SetQuestRequestResult(quest, 1);
    CNewUISystem::GetInstance()->Show(16);
    EXPECT_EQ(wire.Next(8), (std::vector<uint8_t>{0xC1, 0x08, 0xF6, 0x10, 0x09, 0x00, 0x01, 0x00}));
    CNewUISystem::GetInstance()->Hide(16);
    // The second opening finds the quest already reported and stays quiet.
    CNewUISystem::GetInstance()->Show(16);
    EXPECT_TRUE(wire.Quiet());
}

// The mouse pass returns false for a point inside the window, which keeps the click from what lies
// behind it, and true for a point 10 to its left.
TEST_F(CharacterInfoTest, EscapeAndTheCornerCloseTheWindowAndAClickInsideIsConsumed) {
    const int x = Window()->GetX(), y = Window()->GetY();
    g_iMouseX = x + 100;
    g_iMouseY = y + 300;
    EXPECT_FALSE(Window()->UpdateMouseEvent());
    g_iMouseX = x - 10;
    EXPECT_TRUE(Window()->UpdateMouseEvent());
    PressKeys({VK_ESCAPE});
    EXPECT_FALSE(Window()->UpdateKeyEvent());
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(16));
    // Without the release the next PressKeys would start with Esc still down.
    ReleaseKeys();
    CNewUISystem::GetInstance()->Show(16);
    // The closing corner is near the top right, 170 across and 8 down from the window's own
    // corner.
    g_iMouseX = x + 170;
    g_iMouseY = y + 8;
    PressKeys({VK_LBUTTON});
    EXPECT_FALSE(Window()->UpdateMouseEvent());
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(16));
}

// Each key is pressed twice, once to open its window and once to close it. The A key counts as
// used even for a second class, although window 58 then stays closed, so the key does not fall
// through to other handlers.
TEST_F(CharacterInfoTest, TheirKeysOpenAndCloseTheCharacterWindows) {
    struct Case {
        const char* what;
        int key;
        uint8_t classCode;
        int window;
        bool opens;
    };
    const Case cases[] = {
        {"C", 0x43, 0x00, 16, true},
        {"D", 0x44, 0x00, 10, true},
        {"A, third class", 0x41, 0x18, 58, true},
        {"A, second class", 0x41, 0x08, 58, false},
    };
    CNewUISystem* ui = CNewUISystem::GetInstance();
    for (const Case& c : cases) {
        ui->Hide(c.window);
        // The shortcut goes by the class of the hero object, whereas the tests of the window's own
        // buttons set the one in the attributes.
        g_pHero->Class = c.classCode;
        PressKeys({c.key});
        EXPECT_FALSE(GetNewUIHotKey()->UpdateKeyEvent()) << "the key is used: " << c.what;
        EXPECT_EQ(ui->IsVisible(c.window), c.opens) << c.what;
        ReleaseKeys();
        // There is nothing to close when the window did not open, and the keys have been released
        // already.
        if (!c.opens) continue;
        // The same key closes it again; the open tree takes its own key before the shortcuts.
        PressKeys({c.key});
        if (c.window == 58) EXPECT_FALSE(ui->GetNewUIWindow(58)->UpdateKeyEvent()) << c.what;
        else GetNewUIHotKey()->UpdateKeyEvent();
        EXPECT_FALSE(ui->IsVisible(c.window)) << "again: " << c.what;
        ReleaseKeys();
    }
}

// The buttons stand 160 from the left edge at uneven steps: 122 to 177 is 55, but 177 to 242 is
// 65. Class 4 adds the fifth at 352. The last row uses class 4 without points to show that this
// button disappears too.
TEST_F(CharacterInfoTest, PointButtonsAreDrawnOnTheirRowsOnlyWhilePointsRemain) {
    struct Case {
        const char* what;
        uint8_t classCode;
        int32_t points;
        std::vector<double> rows;  // the tops of the drawn buttons
    };
    const Case cases[] = {
        {"four statistics", 0, 2, {122, 177, 242, 297}},
        {"with command", 4, 2, {122, 177, 242, 297, 352}},
        {"no points", 4, 0, {}},
    };
    for (const Case& c : cases) {
        g_HeroAttributes->classCode = c.classCode;
        g_HeroAttributes->levelUpPoints = c.points;
        // Drops what was drawn for the row before, so that only this Render is counted.
        glrec::Clear();
        Window()->Render();
        std::vector<double> rows;
        for (const framework_test::Quad& q : framework_test::RecordedQuads()) {
            // The texture alone tells the point buttons from all the other quads of the window.
            if (q.texture != framework_test::TextureName(31405)) continue;
            EXPECT_NEAR(q.x, Window()->GetX() + 160, 0.01) << c.what;
            EXPECT_NEAR(q.w, 16, 0.01) << c.what;
            rows.push_back(q.y - Window()->GetY());
        }
        // Compares whole lists, so a button that is missing, extra or drawn in another order fails
        // as well.
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}

// The drawn line that starts at (x, y) in the window, with its colour; empty when none is drawn there.
struct DrawnLine {
    std::string text;
    uint32_t colour = 0;
};
// Matches the position exactly and gives the first text recorded there. Where two lines start at
// the same point the second cannot be reached this way.
DrawnLine LineAt(int x, int y) {
    for (const textrec::Text& t : textrec::Texts())
        if (t.x == x && t.y == y) return {t.text, t.colour};
    return {};
}

// Each row sets the display values, worn items and one buff, draws the window and looks at a
// single line. The state is global, so it is rebuilt for each row and put back after the loop; the
// checks in between do not end the test, so that cleanup is reached.
TEST_F(CharacterInfoTest, TheDamageDefenceAndClassLinesFollowTheValuesTheWornItemsAndTheBuffs) {
    // The two arrays run in step, 14 entries each. The letter in front of each short format shows
    // in the expected text which table entry was used, and the conversions show which arguments it
    // was given.
    const int texts[] = {203, 204, 206, 207, 208, 209, 215, 216, 582, 1693, 1694, 3155, 3156, 3157};
    const char* formats[] = {"A %d-%d +%d", "A %d-%d", "D %d r%d +%d", "D %d +%d", "D %d r%d", "D %d",
                             "M %d-%d +%d", "M %d-%d", "X %d", "S %d-%d +%d", "S %d-%d", "L %d", "P %d", "Q %d"};
    for (int i = 0; i < 14; ++i) SetText(texts[i], formats[i]);
    // A zeroed table of the test's own: skills other than 9 add nothing. The global pointer must
    // be put back before this array is freed at the end of the test.
    std::unique_ptr<SkillInfo[]> skills(new SkillInfo[MAX_SKILLS]());
    SkillInfo* savedSkills = g_SkillInfo;
    g_SkillInfo = skills.get();
    g_SkillInfo[9].damage = 5;  // the magic bonus of the hero's skill in slot 2
    struct Worn {
        int slot, type, durability;
    };
    const uint32_t white = textrec::Rgba(255, 255, 255), blue = textrec::Rgba(100, 150, 255),
                   pink = textrec::Rgba(255, 0, 240);
    struct Case {
        const char* what;
        uint8_t classCode;
        std::vector<std::pair<int, int32_t>> values;  // display value index, value
        std::vector<Worn> worn;
        // 0 stands for no buff.
        int buff;
        int x, y;  // the line looked at
        const char* text;
        uint32_t colour;
    };
    // A full set for base class 0: helm, armour, trousers, gloves and boots of kind 7.
    const std::vector<Worn> fullSet = {{2, 7 * 1 + 3584, 10}, {3, 7 + 4096, 10}, {4, 7 + 4608, 10},
                                       {5, 7 + 5120, 10}, {6, 7 + 5632, 10}};
    // Entry 2 of the set is the trousers in slot 4. A single piece with no durability left costs
    // the whole set bonus.
    std::vector<Worn> brokenSet = fullSet;
    brokenSet[2].durability = 0;
    // Entry 4 is the boots in slot 6, which become kind 8 while the rest stay kind 7.
    std::vector<Worn> mixedSet = fullSet;
    mixedSet[4].type += 1;
    std::vector<Worn> noGloves = fullSet;
    // Entry 3 is the gloves, slot 5.
    noGloves.erase(noGloves.begin() + 3);
    // Item types are a multiple of 512 plus the kind, so 4111 is 4096 + 15. No helm is worn in
    // slot 2.
    const std::vector<Worn> elfSet = {{3, 4111, 10}, {4, 15 + 4608, 10}, {5, 15 + 5120, 10}, {6, 15 + 5632, 10}};
    // The same four slots in one matching kind, 16 instead of 15: matching alone does not earn the
    // bonus here.
    const std::vector<Worn> elfOtherArmour = {{3, 4112, 10}, {4, 16 + 4608, 10}, {5, 16 + 5120, 10}, {6, 16 + 5632, 10}};
    // Percentages: 100 with 10 percent more is 110, and half of that 55. A full set adds a tenth
    // of the rate, 4 of 40, or of the defence, 3 of 30, when there is no rate. A skill bonus of 5
    // adds 5 to the lower magic value and 7 to the upper, so 10 and 20 become 15 and 27; a rise of
    // 50 percent is taken from 27 and cut to 13. The second magic works alike: 1 and 2 become 6
    // and 9.
    const Case cases[] = {
        {"attack, the smaller first", 0, {{5, 50}, {6, 40}}, {}, 0, 20, 145, "A 40-40", white},
        {"attack with a bonus", 0, {{5, 50}, {6, 40}, {21, 3}}, {}, 0, 20, 145, "A 50-40 +3", white},
        {"attack percentages", 0, {{5, 100}, {6, 200}, {11, 10}, {12, 50}}, {}, 0, 20, 145, "A 55-110", white},
        {"attack under buff 46", 0, {{5, 1}, {6, 2}}, {}, 46, 20, 145, "A 1-2", pink},
        {"defence without rate", 0, {{23, 30}}, {}, 0, 20, 199, "D 30", white},
        {"defence with rate", 0, {{23, 30}, {24, 40}}, {}, 0, 20, 199, "D 30 r40", white},
        {"a full set with rate", 0, {{23, 30}, {24, 40}}, fullSet, 0, 20, 199, "D 30 r40 +4", white},
        {"a full set without rate", 0, {{23, 30}}, fullSet, 0, 20, 199, "D 30 +3", white},
        {"a broken piece", 0, {{23, 30}}, brokenSet, 0, 20, 199, "D 30", white},
        {"a piece of another kind", 0, {{23, 30}}, mixedSet, 0, 20, 199, "D 30", white},
        {"base class 6 needs no gloves", 6, {{23, 30}}, noGloves, 0, 20, 199, "D 30 +3", white},
        {"base class 0 needs its gloves", 0, {{23, 30}}, noGloves, 0, 20, 199, "D 30", white},
        {"base class 3 needs no helm", 3, {{23, 30}}, elfSet, 0, 20, 199, "D 30 +3", white},
        {"base class 3 only in its armours", 3, {{23, 30}}, elfOtherArmour, 0, 20, 199, "D 30", white},
        {"buff 131 raises the rate", 0, {{23, 30}, {24, 40}}, {}, 131, 20, 199, "D 30 r40 +4", blue},
        {"buff 131 without rate", 0, {{23, 30}}, {}, 131, 20, 199, "D 30", blue},
        {"magic with the skill's bonus", 0, {{7, 10}, {8, 20}}, {}, 0, 18, 332, "M 15-27", white},
        {"magic rise with a staff", 0, {{7, 10}, {8, 20}, {17, 50}}, {{0, 2560, 10}}, 0, 18, 332, "M 15-27 +13", white},
        {"magic under buff 47", 3, {{7, 0}, {8, 0}}, {}, 47, 18, 332, "M 5-7", pink},
        {"no magic line for base class 2", 2, {{7, 10}}, {}, 0, 18, 332, "", 0},
        {"the second magic of base class 5", 5, {{9, 1}, {10, 2}, {18, 100}}, {{1, 2581, 10}}, 0, 18, 345,
         "S 6-9 +9", white},
        {"text 582 of base class 1", 1, {{26, 8}}, {}, 0, 20, 332, "X 8", white},
        {"text 582 of base class 3", 3, {{26, 8}}, {}, 0, 20, 345, "X 8", white},
        {"text 3155 of base class 6", 6, {{27, 4}}, {}, 0, 20, 277, "L 4", white},
        {"texts 3156 and 3157 of base class 6", 6, {{28, 5}, {29, 6}}, {}, 0, 20, 345, "Q 6", white},
    };
    CNewUICharacterInfoWindow* w = Window();
    for (const Case& c : cases) {
        // Values that a row does not list must be 0, or those of the row before would leak in.
        std::fill(std::begin(g_HeroDisplayValues), std::end(g_HeroDisplayValues), 0);
        for (const auto& [index, value] : c.values) g_HeroDisplayValues[index] = value;
        // A type of -1 means an empty slot.
        for (ITEM& e : g_HeroAttributes->equipment) e.type = -1;
        for (const Worn& e : c.worn) {
            g_HeroAttributes->equipment[e.slot].type = static_cast<int16_t>(e.type);
            g_HeroAttributes->equipment[e.slot].durability = static_cast<uint8_t>(e.durability);
        }
        g_HeroAttributes->classCode = c.classCode;
        g_HeroAttributes->energy = 120;  // buff 131: (120 - 80) / 10 + 10 = 14 percent
        // The hero's chosen slot 2 holds skill 9, the one whose damage was set to 5 above.
        g_HeroAttributes->skills[2] = 9;
        g_pHero->SkillSlot = 2;
        g_pHero->Object.Buffs.ClearBuffs();
        if (c.buff) g_pHero->Object.Buffs.RegisterBuff(c.buff);
        // Installed before Render and released after the line is copied, once per row, so each row
        // sees only its own texts.
        textrec::Install();
        w->Render();
        const DrawnLine line = LineAt(w->GetX() + c.x, w->GetY() + c.y);
        CUIRenderText::GetInstance()->Release();
        EXPECT_EQ(line.text, c.text) << c.what;
        // Rows that expect no line have no colour to compare.
        if (*c.text) { EXPECT_EQ(line.colour, c.colour) << c.what; }
    }
    g_pHero->Object.Buffs.ClearBuffs();
    std::fill(std::begin(g_HeroDisplayValues), std::end(g_HeroDisplayValues), 0);
    g_SkillInfo = savedSkills;
}

// The name stands at 11 from the top. At 28 two texts share the same start, so they are collected
// in a list and the server line is taken as the second of them.
TEST_F(CharacterInfoTest, TheHeaderNamesTheHeroInItsPkColourAndTheServerInUse) {
    std::snprintf(g_pHero->Name, sizeof(g_pHero->Name), "%s", "Ysolde");
    g_pHero->PKLevel = 5;
    fakes::g_sServerInUseLine = "Brightwater 3";
    textrec::Install();
    Window()->Render();
    const int x = Window()->GetX(), y = Window()->GetY();
    const DrawnLine name = LineAt(x, y + 11);
    std::vector<std::string> shared;
    for (const textrec::Text& t : textrec::Texts())
        if (t.x == x && t.y == y + 28) shared.push_back(t.text);
    // Released before the checks, because the assertion below can leave the test early.
    CUIRenderText::GetInstance()->Release();
    EXPECT_EQ(name.text, "Ysolde");
    EXPECT_EQ(name.colour, textrec::Rgba(5, 5, 5));
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[1], "Brightwater 3");
}

// The level sits above the lowest three bits: (11 << 3) | 5 is 93, and 93 >> 3 is 11 again. Slot 0
// goes to the first weapon and slot 4 to body part 3.
TEST_F(CharacterInfoTest, OpeningGivesTheWornPartsTheLevelsOfTheirItems) {
    // The levels are handed over on opening, so the items are changed while the window is closed.
    CNewUISystem::GetInstance()->Hide(16);
    for (ITEM& e : g_HeroAttributes->equipment) e.type = -1;
    g_HeroAttributes->equipment[0].type = 5;
    g_HeroAttributes->equipment[0].levelOption = 7u << 3;
    g_HeroAttributes->equipment[4].type = 4608;
    g_HeroAttributes->equipment[4].levelOption = (11u << 3) | 5u;  // the low bits are not the level
    CNewUISystem::GetInstance()->Show(16);
    EXPECT_EQ(g_pHero->Weapon[0].Level, 7);
    // Slot 1 was emptied above and gives level 0.
    EXPECT_EQ(g_pHero->Weapon[1].Level, 0);
    EXPECT_EQ(g_pHero->BodyPart[3].Level, 11);
}

// Up to 10 fruits the chance is 100 whatever the limit. After that the used share decides, with
// each bound belonging to the better step: of 200, 20 is 10 percent and gives 70, 22 gives 60, 60
// is 30 percent and still gives 60, 62 gives 50, and past half, at 102, it is 40. A limit of 0
// with 11 used must give 70 and not divide by zero.
TEST(FruitChance, FallsWithTheShareOfTheLimitUsed) {
    struct Case {
        int count, limit, chance;
    };
    const Case cases[] = {
        {0, 0, 100},   {10, 11, 100}, {11, 0, 70},   {11, 200, 70}, {20, 200, 70}, {22, 200, 60},
        {60, 200, 60}, {62, 200, 50}, {100, 200, 50}, {102, 200, 40}, {300, 200, 40},
    };
    for (const Case& c : cases) EXPECT_EQ(GetFruitChance(c.count, c.limit), c.chance) << c.count << "/" << c.limit;
}

}  // namespace
