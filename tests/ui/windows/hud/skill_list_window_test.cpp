// The skill bar: binding keys, the row it shows, choosing by key, the icon cells and textures, and the
// cool-down layer over a skill whose full cool-down may be 0.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/party_list.h"
#include "data/skill_table.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "platform/window.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/hud/option_window.h"
#include "ui/windows/hud/skill_list_window.h"

namespace {

using framework_test::Quad;
using framework_test::RecordedQuads;
using hud_test::HudTest;

// Checks single skills against their place in the icon textures. In atlas 2 the cells fit eight to
// a row from skill 1: skill 56 gives 55 = 6 * 8 + 7, so column 7, row 6. Skill 259 fits the same
// way from 57 in atlas 3: 202 = 25 * 8 + 2.
TEST(SkillIconCells, EachSkillFindsItsAtlasAndCell) {
    struct Case {
        // Atlas 4 fits twelve cells to a row from skill 260: skill 273 is 13 further on, so column
        // 1, row 1. Others, such as 237 and 5541, do not follow the count of their neighbours,
        // which is why they are listed singly.
        int skill, atlas, column, row;
    } const cases[] = {
        {1, 2, 0, 0},    {9, 2, 0, 1},    {56, 2, 7, 6},   {57, 3, 0, 0},   {76, 1, 4, 0},   {150, 1, 0, 0},
        {153, 1, 3, 0},  {214, 3, 0, 3},  {218, 3, 10, 3}, {220, 3, 5, 3},  {222, 3, 9, 3},  {224, 3, 7, 3},
        {225, 3, 11, 3}, {230, 3, 2, 3},  {232, 3, 7, 2},  {233, 3, 8, 2},  {234, 3, 9, 2},  {237, 3, 2, 8},
        {238, 3, 3, 8},  {259, 3, 2, 25}, {260, 4, 0, 0},  {273, 4, 1, 1},  {5541, 3, 6, 8},
    };
    for (const Case& c : cases) {
        const SkillIconCell cell = GetSkillIconCell(c.skill);
        EXPECT_EQ(cell.atlas, c.atlas) << c.skill;
        EXPECT_EQ(cell.column, c.column) << c.skill;
        EXPECT_EQ(cell.row, c.row) << c.skill;
    }
}

// The numbers do not run in atlas order, so the texture cannot be had by adding the atlas to a
// base, and both looks are spelled out.
TEST(SkillIconCells, TheUnusableLookIsItsOwnTexture) {
    const int normal[] = {31310, 31308, 31309, 31311, 31545};
    const int unusable[] = {31316, 31314, 31315, 31317, 31546};
    // Atlases count from 1, the arrays from 0. Atlas 0 has no texture and gives 0, as checked
    // after the loop.
    for (int atlas = 1; atlas <= 5; ++atlas) {
        EXPECT_EQ(GetSkillAtlasTexture(atlas, false), normal[atlas - 1]) << atlas;
        EXPECT_EQ(GetSkillAtlasTexture(atlas, true), unusable[atlas - 1]) << atlas;
    }
    EXPECT_EQ(GetSkillAtlasTexture(0, false), 0);
}

// Swaps the global skill table for one of its own and gives the hero four skills. Slots and skill
// numbers are different things here: slots 0 to 3 hold skills 3, 6, 17 and 40, hot keys and
// SkillSlot work with slots, and g_SkillInfo is indexed by skill number.
class SkillBarTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        if (HasFatalFailure()) return;
        m_pSavedSkills = g_SkillInfo;
        // The empty parentheses value-initialise the table, so a test sets just the entries it is
        // about.
        m_Skills.reset(new SkillInfo[MAX_HERO_SKILLS]());
        g_SkillInfo = m_Skills.get();
        g_HeroAttributes->skillCount = 4;
        const int skills[] = {3, 6, 17, 40};
        for (int i = 0; i < 4; ++i) g_HeroAttributes->skills[i] = static_cast<uint16_t>(skills[i]);
    }
    void TearDown() override {
        // The global pointer must go back before the fixture is destroyed, because m_Skills then
        // frees the table it points to.
        g_SkillInfo = m_pSavedSkills;
        HudTest::TearDown();
    }
    static CNewUISkillList* Bar() { return GetNewUISkillList(); }

    std::unique_ptr<SkillInfo[]> m_Skills;
    SkillInfo* m_pSavedSkills = nullptr;
};

// SetHotKey takes the key first and the skill slot second. Slot 2 moves from key 7 to key 3, and
// key 7 then reads -1, the value for an unbound key.
TEST_F(SkillBarTest, BindingASkillAlreadyOnAnotherKeyLeavesThatKeyEmpty) {
    Bar()->SetHotKey(7, 2);
    Bar()->SetHotKey(3, 2);
    EXPECT_EQ(Bar()->GetHotKey(3), 2);
    EXPECT_EQ(Bar()->GetHotKey(7), -1);
    // The binding is ignored, and asking for a key out of range gives the same -1 as an empty one.
    Bar()->SetHotKey(12, 1);  // no such key
    EXPECT_EQ(Bar()->GetHotKey(12), -1);
}

// Keys 2 and 5 go down in the same tick and are handled in turn: slot 1 becomes current first,
// then slot 3. The prior skill is a skill number, so the check expects 6, the skill in slot 1, and
// not the 1 itself.
TEST_F(SkillBarTest, TheLastDigitPressedInATickWins) {
    Bar()->SetHotKey(2, 1);
    Bar()->SetHotKey(5, 3);
    PressKeys({'2', '5'});
    EXPECT_TRUE(Bar()->UpdateKeyEvent());
    EXPECT_EQ(g_pHero->SkillSlot, 3);
    EXPECT_EQ(Bar()->GetHeroPriorSkill(), 6);  // slot 1 was current in between
}

TEST_F(SkillBarTest, AKeyWithoutASkillChangesNothing) {
    g_pHero->SkillSlot = 2;
    // Key 4 is bound to a slot past the hero's four skills, and key 8 is not bound at all. Neither
    // may move the current slot away from 2.
    Bar()->SetHotKey(4, 9);  // an empty skill-list slot
    PressKeys({'4', '8'});
    Bar()->UpdateKeyEvent();
    EXPECT_EQ(g_pHero->SkillSlot, 2);
}

TEST_F(SkillBarTest, TheRowFollowsTheKeyOfTheCurrentSkill) {
    // Slot 1 on key 0 belongs to the second row and slot 2 on key 2 to the first, so changing the
    // current slot switches the row at the next Update.
    Bar()->SetHotKey(0, 1);
    Bar()->SetHotKey(2, 2);
    g_pHero->SkillSlot = 1;
    Bar()->Update();
    EXPECT_TRUE(Bar()->IsSecondHotKeyRowShown());
    g_pHero->SkillSlot = 2;
    Bar()->Update();
    EXPECT_FALSE(Bar()->IsSecondHotKeyRowShown());
    g_pHero->SkillSlot = 3;  // on no key: the row stays
    // This takes slot 1 off key 0, but key 8 is in the second row as well. Making slot 1 current
    // brings that row up, so that the last check can show it staying for slot 3.
    Bar()->SetHotKey(8, 1);
    g_pHero->SkillSlot = 1;
    Bar()->Update();
    g_pHero->SkillSlot = 3;
    Bar()->Update();
    EXPECT_TRUE(Bar()->IsSecondHotKeyRowShown());
}

// Shift with a digit gives a pet command, which is kept in SkillSlot as 152, far beyond the hero's
// own slots. The key alone does not look for the pet. The next Update does, and puts the bar back
// to slot 0.
TEST_F(SkillBarTest, APetCommandWithoutThePetFallsBackToTheFirstSlot) {
    CKeyStateTable& keys = CKeyStateTable::GetInstance();
    keys.Clear();
    keys.StepKey(platform::VK_SHIFT, true);
    keys.StepKey(platform::VK_SHIFT, true);  // held since the tick before
    // Shift has been stepped twice and counts as held, while the digit is stepped once and counts
    // as newly pressed.
    keys.StepKey('3', true);
    EXPECT_FALSE(Bar()->UpdateKeyEvent());
    EXPECT_EQ(g_pHero->SkillSlot, 152);
    Bar()->Update();
    EXPECT_EQ(g_pHero->SkillSlot, 0);
}

// Both keys choose a skill, but just skill 6 drops the target. Skill 17 goes first, so that its
// count of 0 cannot be confused with the other's call.
TEST_F(SkillBarTest, WithAutomaticAttackTheBasicSkillsDropTheTarget) {
    const bool saved = GetNewUIOptionWindow()->IsAutoAttack();
    GetNewUIOptionWindow()->SetAutoAttack(true);
    Bar()->SetHotKey(1, 1);  // skill 6
    Bar()->SetHotKey(2, 2);  // skill 17
    Bar()->UseHotKey(2);
    EXPECT_EQ(fakes::Count("DropHeroAttackTarget"), 0);
    Bar()->UseHotKey(1);
    EXPECT_EQ(fakes::Count("DropHeroAttackTarget"), 1);
    // The option belongs to the shared option window and would stay switched on for later tests.
    GetNewUIOptionWindow()->SetAutoAttack(saved);
}

TEST_F(SkillBarTest, TheBarDrawsItsKeysIconsAtTheirSlots) {
    Bar()->SetHotKey(1, 0);
    Bar()->SetHotKey(3, 2);
    glrec::Clear();
    Bar()->RenderCurrentSkillAndHotKeys();
    std::vector<double> xs;
    // The icons are picked out by their width of 20, with a little room for rounding. Quads of
    // other widths are ignored.
    for (const Quad& q : RecordedQuads())
        if (q.w > 19.9 && q.w < 20.1) xs.push_back(q.x);
    // Keys 1 and 3 at slots 0 and 2, then the current skill's icon.
    ASSERT_EQ(xs.size(), 3u);
    // The key boxes are 32 pixels apart from x 222, with the icon 6 pixels in. Key 1 is the first
    // box, and key 3 is two boxes further at 222 + 64 + 6 = 292.
    EXPECT_NEAR(xs[0], 222 + 6, 0.01);
    EXPECT_NEAR(xs[1], 222 + 64 + 6, 0.01);
    EXPECT_NEAR(xs[2], 392, 0.01);
}

// The layer covers the part of the icon that matches the cool-down still to run, and it hangs from
// the bottom edge.
TEST_F(SkillBarTest, TheDelayLayerShrinksWithTheCoolDownAndCoversAllWhenTheFullOneIsZero) {
    g_SkillInfo[17].coolDown = 1000;
    // The remaining time is kept by slot, the full time above by skill number. Slot 2 holds skill
    // 17, so 250 of 1000 leaves a quarter: 7 of 28 pixels, starting at y 121.
    g_HeroAttributes->coolDowns[2] = 250;
    glrec::Clear();
    Bar()->RenderSkillDelay(2, 100, 100, 20, 28);
    std::vector<Quad> q = RecordedQuads();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_NEAR(q[0].y, 100 + 28 * 0.75, 0.01);
    EXPECT_NEAR(q[0].h, 28 * 0.25, 0.01);
    // With a full time of 0 there is no ratio to take. Time is still left in the slot, so the
    // layer covers the whole icon from y 100.
    g_SkillInfo[17].coolDown = 0;
    glrec::Clear();
    Bar()->RenderSkillDelay(2, 100, 100, 20, 28);
    q = RecordedQuads();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_NEAR(q[0].y, 100, 0.01);
    EXPECT_NEAR(q[0].h, 28, 0.01);
    g_HeroAttributes->coolDowns[2] = 0;  // nothing left: no layer
    glrec::Clear();
    Bar()->RenderSkillDelay(2, 100, 100, 20, 28);
    EXPECT_TRUE(RecordedQuads().empty());
}

TEST_F(SkillBarTest, TheUnusableLookFollowsTheHerosMountAndHands) {
    struct Case {
        // Item types, with -1 for nothing worn or held. Type 0 is a real item, so a 0 in the right
        // hand counts as armed.
        int skill, mount, rightHand, leftHand;
        bool unusable;
    } const cases[] = {
        {47, -1, 1600, -1, true},    // no mount
        {47, 7795, 1600, -1, false}, // mounted with a lance
        {47, 7796, 0, -1, true},     // mounted without one
        {20, 7830, 0, -1, true},     // cannot be cast mounted
        {20, -1, 0, -1, false},
        {41, -1, -1, -1, true},      // an empty right hand
        {41, -1, 0, 2600, true},     // a staff in the left
        {41, -1, 0, -1, false},
        {17, -1, -1, -1, false},
    };
    // Skill 47 needs mount and lance together, and skill 20 is the reverse, refused because of the
    // mount. Skill 41 looks at both hands, and skill 17 passes with nothing at all.
    for (const Case& c : cases) {
        g_pHero->Helper.Type = static_cast<int16_t>(c.mount);
        g_HeroAttributes->equipment[0].type = static_cast<int16_t>(c.rightHand);
        g_HeroAttributes->equipment[1].type = static_cast<int16_t>(c.leftHand);
        EXPECT_EQ(IsSkillIconUnusable(c.skill), c.unusable) << c.skill << " mount " << c.mount;
    }
}

// Goes through the remaining conditions mostly in pairs: one row in which the skill is refused and
// a neighbour in which the deciding value is changed and the skill allowed.
TEST_F(SkillBarTest, TheUnusableLookFollowsStatsPartyWorldClassWeaponsRingsAndHandOptions) {
    // Skill 3 is given a requirement here so that the command rows have something to miss: 30
    // falls short of it, while 50 itself is enough.
    g_SkillInfo[3].requiredCommand = 50;
    const int savedParty = g_iPartyCount, savedWorld = g_MapManager.WorldActive;
    struct Case {
        // The columns follow this order. A party of 2 satisfies skill 63 except in world 66, and
        // hand option 56 satisfies skill 56 but not 414, which wants option 24.
        int skill, energy, command, party, world, buff, mount, rightHand, ring, classCode, handOption;
        bool unusable;
    } const cases[] = {
        // skill en   cmd party world buff mount  right ring  class option
        {30,    29, 0,   0,    0,    0,   -1,    0,    -1,   0,    0,  true},   // 30 energy to cast
        {30,    30, 0,   0,    0,    0,   -1,    0,    -1,   0,    0,  false},
        {3,     99, 30,  0,    0,    0,   -1,    0,    -1,   0,    0,  true},   // command short of 50
        {3,     99, 50,  0,    0,    0,   -1,    0,    -1,   0,    0,  false},
        {63,    99, 0,   0,    0,    0,   -1,    0,    -1,   0,    0,  true},   // no party
        {63,    99, 0,   2,    0,    0,   -1,    0,    -1,   0,    0,  false},
        {63,    99, 0,   2,    66,   0,   -1,    0,    -1,   0,    0,  true},   // a doppel ganger world
        {77,    99, 0,   0,    0,    82,  -1,    0,    -1,   0,    0,  true},   // under buff 82
        {77,    99, 0,   0,    0,    0,   -1,    0,    -1,   0,    0,  false},
        {49,    99, 0,   0,    19,   0,   -1,    0,    -1,   0,    0,  true},   // in Zivad Ivodov
        {49,    99, 0,   0,    0,    0,   -1,    0,    -1,   0,    0,  false},
        {262,   99, 0,   0,    0,    0,   -1,    0,    -1,   6,    0,  true},   // no class weapon
        {262,   99, 0,   0,    0,    0,   -1,    33,   -1,   6,    0,  false},
        {260,   99, 0,   0,    0,    0,   7796,  33,   -1,   6,    0,  true},   // blocked while riding
        {3,     99, 0,   0,    0,    0,   -1,    0,    6724, 6,    0,  true},   // a transform ring, class 6
        {3,     99, 0,   0,    0,    0,   -1,    0,    6724, 0,    0,  false},
        {56,    99, 0,   0,    0,    0,   -1,    0,    -1,   0,    0,  true},   // no option 56 in hand
        {56,    99, 0,   0,    0,    0,   -1,    0,    -1,   0,    56, false},
        {414,   99, 0,   0,    0,    0,   -1,    0,    -1,   0,    56, true},   // option 24 wanted
        {24,    99, 0,   0,    0,    0,   -1,    0,    -1,   0,    24, false},
    };
    HeroAttributes& h = *g_HeroAttributes;
    // Each round writes all the values, so no row depends on the one before it.
    for (const Case& c : cases) {
        h.energy = static_cast<uint16_t>(c.energy);
        h.command = static_cast<uint16_t>(c.command);
        h.classCode = static_cast<uint8_t>(c.classCode);
        g_iPartyCount = c.party;
        g_MapManager.WorldActive = c.world;
        // Buffs add up, so the buff of an earlier row has to go before this row's is registered.
        g_pHero->Object.Buffs.ClearBuffs();
        if (c.buff) g_pHero->Object.Buffs.RegisterBuff(c.buff);
        g_pHero->Helper.Type = static_cast<int16_t>(c.mount);
        h.equipment[0].type = static_cast<int16_t>(c.rightHand);
        // The count goes with the id: no option means a count of 0, otherwise one option with the
        // wanted number.
        h.equipment[0].specialCount = c.handOption ? 1 : 0;
        h.equipment[0].specialId[0] = static_cast<uint16_t>(c.handOption);
        // Slot 10 is a ring slot. The transform ring 6724 refuses skill 3 to class 6 and not to
        // class 0.
        h.equipment[10].type = static_cast<int16_t>(c.ring);
        EXPECT_EQ(IsSkillIconUnusable(c.skill), c.unusable) << "skill " << c.skill << " world " << c.world;
    }
    // The party count and the world are globals, and the hero's buffs are cleared so that none
    // stays behind.
    g_pHero->Object.Buffs.ClearBuffs();
    g_iPartyCount = savedParty;
    g_MapManager.WorldActive = savedWorld;
}

// A click here takes several passes: the cursor comes over the box, the button goes down, and the
// release does the work. The popup opens on the first release and closes on the second, which also
// makes the entry's slot current.
TEST_F(SkillBarTest, AClickOnTheCurrentSkillOpensThePopupAndAClickOnAnEntryChoosesIt) {
    g_iMouseX = 390;
    g_iMouseY = 440;
    // The box has to notice the cursor before the press. A press in the same pass as the arrival
    // would test something else.
    Bar()->UpdateMouseEvent();  // over
    g_bMouseLeftPressed = true;
    EXPECT_FALSE(Bar()->UpdateMouseEvent());
    // Clearing the flag is the release. The pass after it opens the popup.
    g_bMouseLeftPressed = false;
    EXPECT_FALSE(Bar()->UpdateMouseEvent());
    ASSERT_TRUE(Bar()->IsPopupOpen());
    // Entry 1 (slot 1) lies left of 385: x = 353.
    g_iMouseX = 360;
    g_iMouseY = 400;
    Bar()->UpdateMouseEvent();  // over the entry
    Bar()->UpdateMouseEvent();  // its tooltip
    g_bMouseLeftPressed = true;
    Bar()->UpdateMouseEvent();
    g_bMouseLeftPressed = false;
    EXPECT_FALSE(Bar()->UpdateMouseEvent());
    EXPECT_EQ(g_pHero->SkillSlot, 1);
    EXPECT_FALSE(Bar()->IsPopupOpen());
}

// A slow tick sees the button's release together with the move away that followed it: the press still
// ends where the button went up, on the current skill's box and on the popup's entry alike.
TEST_F(SkillBarTest, AReleaseSeenOnlyAfterTheMoveAwayStillCountsWhereTheButtonWentUp) {
    // Plays a whole click in which the last pass sees the button already up and the cursor already
    // elsewhere. It returns the answer of that last pass.
    auto click = [](int x, int y) {
        g_iMouseX = x;
        g_iMouseY = y;
        Bar()->UpdateMouseEvent();  // over
        Bar()->UpdateMouseEvent();
        g_bMouseLeftPressed = g_bMouseLeftHeld = true;
        Bar()->UpdateMouseEvent();
        g_bMouseLeftPressed = g_bMouseLeftHeld = false;
        g_iLeftReleaseX = x;
        g_iLeftReleaseY = y;
        // The cursor is moved before the pass that sees the release, so the release point set
        // above is the one trace of where the button went up.
        g_iMouseX = 320;
        g_iMouseY = 16;
        return Bar()->UpdateMouseEvent();
    };
    // False although the cursor is now far from the box: the click still belongs to the bar.
    EXPECT_FALSE(click(390, 440));
    ASSERT_TRUE(Bar()->IsPopupOpen());
    EXPECT_FALSE(click(360, 400));  // entry 1 (slot 1)
    EXPECT_EQ(g_pHero->SkillSlot, 1);
    EXPECT_FALSE(Bar()->IsPopupOpen());
    // The release point is global too and is set back, so that later tests do not find this
    // click's place.
    g_iLeftReleaseX = g_iLeftReleaseY = 0;
}

}  // namespace
