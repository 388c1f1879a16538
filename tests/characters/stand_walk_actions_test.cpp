// Stand and walk actions: the action switch, the stand and walk choosers by body, mount, wings, hands,
// class, safe zone and world, the stand request of buff 26 on the wire, the run counter, the walk
// play speeds of the player model, the hand tables and the idle and walk sounds.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "characters/character_actions.h"
#include "characters/hand_table_actions.h"
#include "net/request_wire.h"
#include "world/terrain_grids.h"

using chartest::ActionTest;

namespace {

using namespace chartest;

// SetAction ignores a request for the running action, so a character that repeats its action each
// frame does not restart the animation. An index outside the model's actions is ignored the same
// way.
TEST_F(ActionTest, SetActionKeepsTheFrameForTheSameOrAMissingActionAndBlendsOnlyWhenAsked) {
    OBJECT& o = Make(1, kMonster).Object;
    o.CurrentAction = 3;
    o.AnimationFrame = 4.5f;
    // The frame is set to 4.5 first because a restart would put it back to 0. kModelActions is one
    // past the last valid index, so together with -1 both ends of the range are tried.
    SetAction(&o, 3);
    SetAction(&o, kModelActions);  // the model has no such action
    SetAction(&o, -1);
    EXPECT_EQ(o.CurrentAction, 3);
    EXPECT_FLOAT_EQ(o.AnimationFrame, 4.5f);

    // With the blend flag the action being left and its frame move to the Prior fields, here 3 and
    // 4.5, and the new action begins at frame 0.
    SetAction(&o, 5, true);
    EXPECT_EQ(o.CurrentAction, 5);
    EXPECT_EQ(o.PriorAction, 3);
    EXPECT_FLOAT_EQ(o.AnimationFrame, 0.0f);
    EXPECT_FLOAT_EQ(o.PriorAnimationFrame, 4.5f);

    // Frame 2.0 makes the difference visible: without the flag the prior action is still recorded
    // as 5, but the prior frame becomes 0 instead of 2.0.
    o.AnimationFrame = 2.0f;
    SetAction(&o, 6, false);
    EXPECT_EQ(o.PriorAction, 5);
    EXPECT_FLOAT_EQ(o.PriorAnimationFrame, 0.0f);
}

// One outfit with the stand action expected for it. -1 means nothing in that hand or slot. Rows
// fill the fields by position, so moving a field changes the meaning of each table row; the walk
// table nests this struct too and leaves `stand` at 0.
struct Look {
    const char* name;
    int baseClass = 0;
    int right = -1, left = -1;
    int helper = -1, wing = -1;
    bool safe = false;
    int world = 0;
    int stand = 0;
};

// Besides the character this writes the active world, which is global. Since each outfit carries
// its own world, 0 by default, a row set in world 18 does not leak into the next one.
void Dress(CHARACTER& c, const Look& l) {
    c.Class = static_cast<uint8_t>(l.baseClass);
    c.Weapon[0].Type = static_cast<int16_t>(l.right);
    c.Weapon[1].Type = static_cast<int16_t>(l.left);
    c.Helper.Type = static_cast<int16_t>(l.helper);
    c.Wing.Type = static_cast<int16_t>(l.wing);
    c.SafeZone = l.safe;
    g_MapManager.WorldActive = l.world;
}

// Many rows differ from a neighbour in one field, which shows which rule wins. A sword alone gives
// 4, a safe zone turns that into 1, and world 11 brings back 4 even in the safe zone.
TEST_F(ActionTest, StandFollowsMountWingsHandsClassSafeZoneAndWorld) {
    // Columns in order: name, class, right hand, left hand, helper, wing, safe zone, world,
    // expected stand. World 18 matters for class 5 by its hands: with none filled the stand drops
    // from 3 to 1, with a shield it is 3.
    const Look looks[] = {
        {"unarmed", 0, -1, -1, -1, -1, false, 0, 1},
        {"unarmed class 2", 2, -1, -1, -1, -1, false, 0, 2},
        {"unarmed class 5", 5, -1, -1, -1, -1, false, 0, 3},
        {"unarmed class 5 in Zivad Ivodov", 5, -1, -1, -1, -1, false, 18, 1},
        {"unarmed class 6", 6, -1, -1, -1, -1, false, 0, 283},
        {"sword", 0, kSword, -1, -1, -1, false, 0, 4},
        {"two-handed sword", 0, kBigSword, -1, -1, -1, false, 0, 5},
        {"great sword", 0, kGreatSword, -1, -1, -1, false, 0, 142},
        {"spear 2674", 0, kSpear2674, -1, -1, -1, false, 0, 6},
        {"two-handed spear", 0, kSpear, -1, -1, -1, false, 0, 7},
        {"one-handed spear", 0, kShortSpear, -1, -1, -1, false, 0, 4},
        {"staff 3711", 0, kStaff3711, -1, -1, -1, false, 0, 10},
        {"staff", 0, kStaff, -1, -1, -1, false, 0, 4},
        {"two-handed staff", 0, kBigStaff, -1, -1, -1, false, 0, 7},
        {"bow in the left hand", 0, -1, kBow, -1, -1, false, 0, 8},
        {"crossbow", 0, kCrossbow, -1, -1, -1, false, 0, 9},
        {"shield only", 0, -1, kShield, -1, -1, false, 0, 1},
        {"shield only, class 5 in Zivad Ivodov", 5, -1, kShield, -1, -1, false, 18, 3},
        {"armed in a safe zone", 0, kSword, -1, -1, -1, true, 0, 1},
        {"armed in a safe zone of Vivar Urazid", 0, kSword, -1, -1, -1, true, 11, 4},
        {"7830 both hands", 0, kSword, kShield, 7830, -1, false, 0, 123},
        {"7830 right hand", 0, kSword, -1, 7830, -1, false, 0, 124},
        {"7830 left hand", 0, -1, kShield, 7830, -1, false, 0, 125},
        {"7830 unarmed", 0, -1, -1, 7830, -1, false, 0, 122},
        {"7830 class 6 both hands", 6, kSword, kShield, 7830, -1, false, 0, 275},
        {"7830 class 6 unarmed", 6, -1, -1, 7830, -1, false, 0, 274},
        {"7830 in a safe zone is on foot", 0, -1, -1, 7830, -1, true, 0, 1},
        {"7797", 0, kSword, -1, 7797, -1, false, 0, 78},
        {"7795 unarmed", 0, -1, -1, 7795, -1, false, 0, 13},
        {"7796 armed", 0, kSword, -1, 7796, -1, false, 0, 14},
        {"7795 class 6 armed", 6, kSword, -1, 7795, -1, false, 0, 261},
        {"wings", 0, kSword, -1, -1, 7000, false, 0, 11},
        {"wings and crossbow", 0, kCrossbow, -1, -1, 7000, false, 0, 12},
        {"wings in a safe zone", 0, -1, -1, -1, 7000, true, 0, 1},
    };
    for (const Look& l : looks) {
        CHARACTER& c = Player(1);
        Dress(c, l);
        // The counter starts above 0 so that the check after the call proves standing clears it,
        // whatever the outfit.
        c.RunCounter = 12;
        SetCharacterStandAction(&c);
        EXPECT_EQ(ActionOf(c), l.stand) << l.name;
        EXPECT_EQ(c.RunCounter, 0) << l.name;
    }
}

// Action 11 is the flying stand, the same one the wings row of the table expects. Each step below
// changes one condition that grants or denies it.
TEST_F(ActionTest, StandAsFlyingInTheMovementWorldsOffSafeTilesAndForType257) {
    g_MapManager.WorldActive = 7;
    CHARACTER& c = Player(1);
    SetCharacterStandAction(&c);
    EXPECT_EQ(ActionOf(c), 11);
    // A safe tile under the body's position (not its tile fields) keeps it on the ground.
    g_TerrainAttribute[100 * 256 + 100] = TW_SAFEZONE;
    SetCharacterStandAction(&c);
    EXPECT_EQ(ActionOf(c), 1);
    // The safe tile is cleared as well, so the scene alone explains why the character stays on the
    // ground in world 7.
    g_iSceneState = 4;  // only the game scene flies there
    g_TerrainAttribute[100 * 256 + 100] = 0;
    SetCharacterStandAction(&c);
    EXPECT_EQ(ActionOf(c), 1);

    // Back in the game scene but in world 0, the character has neither wings nor a flying world,
    // so the 11 can come only from the monster type.
    g_iSceneState = 5;
    g_MapManager.WorldActive = 0;
    c.MonsterType = 257;
    SetCharacterStandAction(&c);
    EXPECT_EQ(ActionOf(c), 11);
    // The type is withdrawn and wings take its place; they would give 11 by themselves, so the 1
    // shows that skin 256 overrides them.
    c.MonsterType = -1;
    c.Wing.Type = 7000;
    c.Object.Skin = 256;  // this skin never flies
    SetCharacterStandAction(&c);
    EXPECT_EQ(ActionOf(c), 1);
}

// The pet record is looked at in a safe zone and changes the stand from 1 to 76, except in world
// 18. Characters that are not player models have their own short set of stands.
TEST_F(ActionTest, StandWithThePetRecordInASafeZoneAndMonsterStands) {
    CHARACTER& c = Player(1);
    c.SafeZone = 1;
    // Type 0 counts as a pet that is present, so a test for zero cannot be used to mean an empty
    // record.
    c.PetItemInfo[0].type = 0;
    SetCharacterStandAction(&c);
    EXPECT_EQ(ActionOf(c), 76);
    g_MapManager.WorldActive = 18;
    SetCharacterStandAction(&c);
    EXPECT_EQ(ActionOf(c), 1);

    CHARACTER& m = Make(2, kMonster, 30, 40);
    // The monster starts in another action, so the 0 below has to be set by the call and cannot be
    // left over.
    m.Object.CurrentAction = 5;
    SetCharacterStandAction(&m);
    EXPECT_EQ(ActionOf(m), 0);
    CHARACTER& lizard = Make(3, 642, 30, 40);
    SetCharacterStandAction(&lizard);
    EXPECT_EQ(ActionOf(lizard), 0);
    // The attribute grid is indexed y * 256 + x, here for the tile at x 30, y 40 where this
    // character was made. Model 642 changes its stand from 0 to 7 on a safe tile.
    g_TerrainAttribute[40 * 256 + 30] = TW_SAFEZONE;
    SetCharacterStandAction(&lizard);
    EXPECT_EQ(ActionOf(lizard), 7);
}

// Adds an open wire to the action fixture, so the tests can read the bytes a stand sends and check
// that nothing more follows. GoogleTest builds a new fixture object for each test, so the wire is
// not shared between them.
class StandRequest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to read
        // from a wire that did not open.
        ASSERT_TRUE(wire.Open(71));
    }
    nettest::RequestWire wire;
};

// Buff 26 comes before the wings, which would otherwise give stand 11. The request belongs to the
// change into action 238, not to the call, because the stand chooser may run again while the
// character stays put.
TEST_F(StandRequest, Buff26StandsStillAndTellsTheServerOnceWhenThePoseIsTaken) {
    CHARACTER& c = Player(1);
    c.Wing.Type = 7000;  // flying or not
    c.Object.Buffs.RegisterBuff(26);
    c.Object.Angle[2] = 90.0f;
    SetCharacterStandAction(&c);
    EXPECT_EQ(ActionOf(c), 238);
    EXPECT_EQ(wire.Next(5), (std::vector<uint8_t>{0xC1, 0x05, 0x18, 3, 130}));
    // The action is already 238 here, so neither repeat may put anything on the wire.
    SetCharacterStandAction(&c);
    SetCharacterStandAction(&c);
    EXPECT_EQ(ActionOf(c), 238);
    EXPECT_TRUE(wire.Quiet());
}

// The code is the angle rounded to the nearest 45 degrees, plus one, modulo 8. For 180: (180 +
// 22.5) / 45 = 4.5, cut to 4, plus 1 gives 5. For 315 the quotient is 7, and 8 wraps to 0; from
// 337.5 the quotient is 8, and 9 wraps to 1.
TEST_F(StandRequest, DirectionCodeIsTheFacingInEighths) {
    const struct {
        float angle;
        uint8_t code;
    } cases[] = {{0.0f, 1},   {22.4f, 1},  {22.5f, 2},  {45.0f, 2},  {180.0f, 5},
                 {315.0f, 0}, {337.4f, 0}, {337.5f, 1}, {359.0f, 1}};
    CHARACTER& c = Player(1);
    c.Object.Buffs.RegisterBuff(26);
    for (const auto& k : cases) {
        // Leaving the pose before each case is needed: with action 238 still set from the case
        // before, no request would be sent and there would be nothing to read.
        c.Object.CurrentAction = 1;
        c.Object.Angle[2] = k.angle;
        SetCharacterStandAction(&c);
        EXPECT_EQ(wire.Next(5), (std::vector<uint8_t>{0xC1, 0x05, 0x18, k.code, 130})) << k.angle;
    }
}

// The request depends on the pose really being taken. With 200 actions, index 238 is refused, the
// action stays 1 and the wire stays silent. A sender that looked at the buff alone would repeat
// the request on each call.
TEST_F(StandRequest, NoRequestWhenThePoseCannotBeTaken) {
    g_ModelTable[MODEL_PLAYER].ActionCount = 200;  // a player model without action 238
    CHARACTER& c = Player(1);
    c.Object.Buffs.RegisterBuff(26);
    SetCharacterStandAction(&c);
    SetCharacterStandAction(&c);
    EXPECT_EQ(ActionOf(c), 1);
    EXPECT_TRUE(wire.Quiet());
    // The model table is global, so the count is put back for whatever runs next. The EXPECT
    // checks above do not leave the function when they fail, so this line is still reached.
    g_ModelTable[MODEL_PLAYER].ActionCount = kModelActions;
}

// An outfit with two expected actions, `walk` for a run counter of 0 and `run` for 40. The name in
// the nested Look stays blank, as messages use the outer one.
struct Walk {
    const char* name;
    Look look;
    int walk, run;
};

// Equal numbers in both columns mean that the outfit has no separate run, as with wings (34) or
// helper 7797 (79). Both hands matter only for running: one sword and two swords walk alike with
// 17 but run with 26 and 27.
TEST_F(ActionTest, WalkAndRunFollowMountWingsHandsClassSafeZoneAndWorld) {
    const Walk walks[] = {
        {"unarmed", {"", 0}, 15, 25},
        {"unarmed class 2", {"", 2}, 16, 25},
        {"unarmed class 5", {"", 5}, 16, 25},
        {"unarmed class 5 in Zivad Ivodov", {"", 5, -1, -1, -1, -1, false, 18}, 15, 25},
        {"sword", {"", 0, kSword}, 17, 26},
        {"two swords", {"", 0, kSword, kSword}, 17, 27},
        {"two swords, class 6", {"", 6, kSword, kSword}, 17, 25},
        {"two-handed sword", {"", 0, kBigSword}, 18, 28},
        {"great sword", {"", 0, kGreatSword}, 143, 144},
        {"staff 3711", {"", 0, kStaff3711}, 23, 32},
        {"staff", {"", 0, kStaff}, 17, 26},
        {"two-handed staff", {"", 0, kBigStaff}, 20, 29},
        {"spear 2674", {"", 0, kSpear2674}, 19, 29},
        {"spear", {"", 0, kShortSpear}, 20, 29},
        {"bow in the left hand", {"", 0, -1, kBow}, 21, 30},
        {"crossbow", {"", 0, kCrossbow}, 22, 31},
        {"shield only, class 2", {"", 2, -1, kShield}, 16, 25},
        // A safe zone resets the run counter first, so nobody runs there.
        {"armed in a safe zone", {"", 0, kSword, -1, -1, -1, true}, 15, 15},
        {"armed in a safe zone of Vivar Urazid", {"", 0, kSword, -1, -1, -1, true, 11}, 17, 17},
        {"7797", {"", 0, -1, -1, 7797}, 79, 79},
        {"7795 unarmed", {"", 0, -1, -1, 7795}, 36, 36},
        {"7795 armed", {"", 0, kSword, -1, 7795}, 37, 37},
        {"7796 class 6 unarmed", {"", 6, -1, -1, 7796}, 259, 259},
        {"7796 class 6 armed", {"", 6, kSword, -1, 7796}, 260, 260},
        {"wings", {"", 0, kSword, -1, -1, 7000}, 34, 34},
        {"wings and crossbow", {"", 0, kCrossbow, -1, -1, 7000}, 35, 35},
        {"movement world", {"", 0, kSword, -1, -1, -1, false, 7}, 24, 33},
        {"movement world, safe zone", {"", 0, kSword, -1, -1, -1, true, 7}, 15, 15},
    };
    for (const Walk& w : walks) {
        // 40 is where the counter stops growing, so it lies past the point where running starts,
        // and 0 lies well before it.
        for (int counter : {0, 40}) {
            CHARACTER& c = Player(1);
            Dress(c, w.look);
            c.RunCounter = static_cast<uint8_t>(counter);
            SetCharacterWalkAction(&c);
            EXPECT_EQ(ActionOf(c), counter ? w.run : w.walk) << w.name << " counter " << counter;
        }
    }
}

// Covers the cases that do not fit the table: worlds where the walk leaves the action alone, the
// pet record, the switch from walk to run, and monsters.
TEST_F(ActionTest, WalkOnMountsAndPetsAndMonsters) {
    CHARACTER& c = Player(1);
    c.Helper.Type = 7796;
    for (int world : {8, 10}) {
        g_MapManager.WorldActive = world;
        // A known action is set before each world, so an unchanged 1 shows that the chooser picked
        // nothing for helper 7796 there.
        c.Object.CurrentAction = 1;
        SetCharacterWalkAction(&c);
        EXPECT_EQ(ActionOf(c), 1) << world;  // left as it was
    }
    g_MapManager.WorldActive = 0;
    // The helper is taken off and the world reset first, so that the safe zone and the pet record
    // alone decide the 77.
    c.Helper.Type = -1;
    c.SafeZone = 1;
    c.PetItemInfo[0].type = 0;
    SetCharacterWalkAction(&c);
    EXPECT_EQ(ActionOf(c), 77);

    // Mount 7830 walks by the hand table until the counter reaches 20, then runs by the other.
    CHARACTER& r = Player(2, 3);
    Arm(r, kSword);
    r.Helper.Type = 7830;
    // The counter grows before the action is chosen. The first call makes it 19 and still walks
    // with 128; the second makes it 20 and already runs with 116.
    r.RunCounter = 18;
    SetCharacterWalkAction(&r);
    EXPECT_EQ(ActionOf(r), 128);
    EXPECT_EQ(r.RunCounter, 19);
    SetCharacterWalkAction(&r);
    EXPECT_EQ(ActionOf(r), 116);

    CHARACTER& m = Make(3, kMonster);
    // 45 steps are more than the 40 a runner's counter can reach, so a monster that could run
    // would have left action 2 by now.
    for (int i = 0; i < 45; ++i) SetCharacterWalkAction(&m);
    EXPECT_EQ(ActionOf(m), 2);
}

// Who may run depends on class, mount, skin or the level of one piece of gear. Boots count in
// ordinary worlds and gloves in worlds 7 and 25, from level 5 up; the hero's own equipment words
// count from 40, while 39 is too low.
TEST_F(ActionTest, RunCounterGrowsOnlyForRunnersAndStopsAt40) {
    // `grows` is how much one walk call adds to the counter, 0 or 1. A level of -1 leaves the body
    // part as the fixture made it.
    struct Case {
        const char* name;
        int baseClass = 0;
        int world = 0;
        int bootsLevel = -1, glovesLevel = -1;  // -1: no part
        uint32_t heroBoots = 0, heroGloves = 0;
        int helper = -1, skin = 0, monsterType = -1;
        bool safe = false;
        int grows;
    } cases[] = {
        {"plain walker", 0, 0, -1, -1, 0, 0, -1, 0, -1, false, 0},
        {"class 3", 3, 0, -1, -1, 0, 0, -1, 0, -1, false, 1},
        {"class 4", 4, 0, -1, -1, 0, 0, -1, 0, -1, false, 1},
        {"class 6", 6, 0, -1, -1, 0, 0, -1, 0, -1, false, 1},
        {"boots +5", 0, 0, 5, -1, 0, 0, -1, 0, -1, false, 1},
        {"boots +4", 0, 0, 4, -1, 0, 0, -1, 0, -1, false, 0},
        {"gloves +5 outside the movement worlds", 0, 0, -1, 5, 0, 0, -1, 0, -1, false, 0},
        {"gloves +5 in world 7", 0, 7, -1, 5, 0, 0, -1, 0, -1, false, 1},
        {"boots +5 in world 7", 0, 7, 5, -1, 0, 0, -1, 0, -1, false, 0},
        {"the hero's boots word", 0, 0, -1, -1, 40, 0, -1, 0, -1, false, 1},
        {"the hero's boots word 39", 0, 0, -1, -1, 39, 0, -1, 0, -1, false, 0},
        {"the hero's gloves word in world 25", 0, 25, -1, -1, 0, 40, -1, 0, -1, false, 1},
        {"mount 7830", 0, 0, -1, -1, 0, 0, 7830, 0, -1, false, 1},
        {"skin 257", 0, 0, -1, -1, 0, 0, -1, 257, -1, false, 1},
    };
    for (const Case& k : cases) {
        CHARACTER& c = Player(1, k.baseClass);
        g_MapManager.WorldActive = k.world;
        if (k.bootsLevel >= 0) {
            c.BodyPart[5].Type = 9451;
            c.BodyPart[5].Level = static_cast<uint8_t>(k.bootsLevel);
        }
        if (k.glovesLevel >= 0) {
            c.BodyPart[4].Type = 9427;
            c.BodyPart[4].Level = static_cast<uint8_t>(k.glovesLevel);
        }
        // Both words are written for every case, zeros included, so the 40 of one row cannot let a
        // later row run.
        m_Hero.equipment[6].levelOption = k.heroBoots;
        m_Hero.equipment[5].levelOption = k.heroGloves;
        c.Helper.Type = static_cast<int16_t>(k.helper);
        c.Object.Skin = k.skin;
        // Starting from 7 keeps three results apart: 8 for growth, 7 for no change and 0 for a
        // reset.
        c.RunCounter = 7;
        SetCharacterWalkAction(&c);
        EXPECT_EQ(c.RunCounter, 7 + k.grows) << k.name;
    }

    // A class 3 character may run without any gear. From 39 the first call reaches 40 and the
    // second must not pass it.
    CHARACTER& c = Player(1, 3);
    c.RunCounter = 39;
    SetCharacterWalkAction(&c);
    SetCharacterWalkAction(&c);
    EXPECT_EQ(c.RunCounter, 40);
    c.SafeZone = 1;
    SetCharacterWalkAction(&c);
    EXPECT_EQ(c.RunCounter, 0);
    c.SafeZone = 0;
    // Starting from 20, a character that merely stopped growing would keep 20 and a runner would
    // reach 21, so the 0 shows that monster type 536 clears the counter.
    c.RunCounter = 20;
    c.MonsterType = 536;
    SetCharacterWalkAction(&c);
    EXPECT_EQ(c.RunCounter, 0);
}

// The play speeds of the player model's actions, as listed.
void ExpectSpeeds(const std::vector<std::pair<int, float>>& speeds, const char* when) {
    // Speeds are compared with EXPECT_FLOAT_EQ because some expected values are products such as
    // 0.32f * 0.33f, which may differ from the computed ones in the last bits.
    for (const auto& s : speeds)
        EXPECT_FLOAT_EQ(g_ModelTable[MODEL_PLAYER].Actions[s.first].PlaySpeed, s.second) << when << " " << s.first;
}

// Play speeds belong to the model, not to the character, and each player's walk writes them again.
// The speeds that hold are therefore those of whoever walked last.
TEST_F(ActionTest, WalkWritesTheSharedPlayerWalkSpeedsWithTheSlowingBuffs) {
    CHARACTER& c = Player(1);
    SetCharacterWalkAction(&c);
    // 24 is not among the walk speeds: the model's own stays.
    ExpectSpeeds({{15, 0.33f}, {22, 0.33f}, {23, 0.44f}, {24, 0.5f}, {25, 0.34f}, {32, 0.76f}, {37, 0.34f},
                  {77, 0.33f}, {245, 0.049f}},
                 "class 0");

    // The last walker's class and buffs hold for every player.
    CHARACTER& slow = Player(2, 6);
    // Both buffs are on at once to show that 56 wins: action 15 is halved from 0.32 to 0.16 and
    // action 30 from 0.28 to 0.14. Actions 23, 32 and 259 are not slowed.
    slow.Object.Buffs.RegisterBuff(56);
    slow.Object.Buffs.RegisterBuff(86);
    SetCharacterWalkAction(&slow);
    ExpectSpeeds({{15, 0.16f}, {30, 0.14f}, {79, 0.165f}, {259, 0.34f}, {32, 0.76f}, {23, 0.44f}}, "buff 56");
    // With 56 gone, 86 takes effect and multiplies by 0.33, so action 15 plays at about 0.106 and
    // action 36 at about 0.092.
    slow.Object.Buffs.UnregisterBuff(56);
    SetCharacterWalkAction(&slow);
    ExpectSpeeds({{15, 0.32f * 0.33f}, {36, 0.28f * 0.33f}}, "buff 86");

    // A monster's walk leaves the player model alone.
    g_ModelTable[MODEL_PLAYER].Actions[15].PlaySpeed = 9.0f;
    CHARACTER& m = Make(3, kMonster);
    SetCharacterWalkAction(&m);
    EXPECT_FLOAT_EQ(Speed(MODEL_PLAYER, 15), 9.0f);
}

// Calls the four tables directly, without the stand and walk choosers. In B, C and D a hand
// holding ammunition counts as empty: sword and arrows give B's right-hand action 108, bolts and
// bow its left-hand action 109.
TEST_F(ActionTest, HandTablesByClassAndHandsWithAmmunitionNotASecondWeapon) {
    struct Case {
        void (*table)(CHARACTER*, OBJECT*);
        const char* name;
        // In table C the ammunition rows do not follow the class: class 6 with sword and arrows
        // gets 120 and class 0 with bolts and bow gets 121, although class 6 and class 0 have
        // other actions for plain hands.
        int baseClass, right, left, action;
    } cases[] = {
        {SetActionByWeaponsA, "A both", 0, kSword, kShield, 103},
        {SetActionByWeaponsA, "A both with arrows", 0, kSword, 3192, 103},
        {SetActionByWeaponsA, "A none", 0, -1, -1, 102},
        {SetActionByWeaponsA, "A class 6 left", 6, -1, kShield, 265},
        {SetActionByWeaponsB, "B both", 0, kSword, kShield, 107},
        {SetActionByWeaponsB, "B right", 0, kSword, -1, 108},
        {SetActionByWeaponsB, "B both with arrows", 0, kSword, 3192, 108},
        {SetActionByWeaponsB, "B both with bolts", 0, 3200, kBow, 109},
        {SetActionByWeaponsB, "B left", 0, -1, kShield, 109},
        {SetActionByWeaponsB, "B none", 0, -1, -1, 106},
        {SetActionByWeaponsB, "B class 6 both", 6, kSword, kShield, 279},
        {SetActionByWeaponsB, "B class 6 both with arrows", 6, kSword, 3192, 280},
        {SetActionByWeaponsC, "C both with arrows", 6, kSword, 3192, 120},
        {SetActionByWeaponsC, "C both with bolts", 0, 3200, kBow, 121},
        {SetActionByWeaponsC, "C class 2 both", 2, kSword, kShield, 119},
        {SetActionByWeaponsC, "C class 2 none", 2, -1, -1, 118},
        {SetActionByWeaponsC, "C class 3 right", 3, kSword, -1, 116},
        {SetActionByWeaponsC, "C class 6 left", 6, -1, kShield, 273},
        {SetActionByWeaponsC, "C others both", 0, kSword, kShield, 111},
        {SetActionByWeaponsC, "C others none", 4, -1, -1, 110},
        {SetActionByWeaponsD, "D both", 0, kSword, kShield, 127},
        {SetActionByWeaponsD, "D both with arrows", 0, kSword, 3192, 128},
        {SetActionByWeaponsD, "D left", 0, -1, kShield, 129},
        {SetActionByWeaponsD, "D class 6 right", 6, kSword, -1, 267},
        {SetActionByWeaponsD, "D class 6 both with bolts", 6, 3200, kBow, 268},
        {SetActionByWeaponsD, "D class 6 none", 6, -1, -1, 266},
    };
    for (const Case& k : cases) {
        CHARACTER& c = Player(1, k.baseClass);
        Arm(c, k.right, k.left);
        k.table(&c, &c.Object);
        EXPECT_EQ(ActionOf(c), k.action) << k.name;
    }
    // The sweep covers the neighbours as well as the hits, so a range check that is too wide would
    // fail. The two groups never overlap: 161 and 162 belong to the first, 163 to the second.
    for (int a = 150; a < 180; ++a) {
        const bool mounted = a == 161 || a == 162 || a == 165 || a == 166 || a == 169 || a == 170;
        EXPECT_EQ(IsMountSkillAction(a), mounted) << a;
        EXPECT_EQ(IsMount7830SkillAction(a), a == 163 || a == 167 || a == 171) << a;
    }
}

// The first random value decides whether a sound comes: 0 and 16 let it through, 1 does not. The
// second picks the entry of the model's sound set, and the sound number is that entry plus 210, so
// entry 1 holding 4 gives 214.
TEST_F(ActionTest, IdleSoundsComeOneTimeInSixteen) {
    LoadActionSounds();
    CHARACTER& m = Make(1, kMonster);
    g_ModelTable[kMonster].SoundSet[0] = 3;
    g_ModelTable[kMonster].SoundSet[1] = 4;
    SetRandomScript({1});
    SetCharacterStandAction(&m);
    EXPECT_TRUE(Played().empty());
    SetRandomScript({16, 1});
    SetCharacterStandAction(&m);
    EXPECT_EQ(Played(), std::vector<int>{214});
    // Skin 9 moves the base from 210 to 215, so entry 0 holding 3 gives 218. Played() lists only
    // what came since the check before, which is why 214 is not seen again.
    m.Object.Skin = 9;  // the second sound set
    SetRandomScript({0, 0});
    SetCharacterStandAction(&m);
    EXPECT_EQ(Played(), std::vector<int>{218});
    // An entry of -1 means no sound, even though the first random value lets one through.
    g_ModelTable[kMonster].SoundSet[0] = -1;
    SetRandomScript({0, 0});
    SetCharacterStandAction(&m);
    EXPECT_TRUE(Played().empty());

    CHARACTER& p = Player(2);
    p.Helper.Type = 7830;
    p.SafeZone = 1;  // the mount's idle sound plays in town too
    // Both scripts for the mount begin with 0, so the second value makes the difference: 3 leads
    // to sound 697, 1 to silence.
    SetRandomScript({0, 3, 1});
    SetCharacterStandAction(&p);
    EXPECT_EQ(Played(), std::vector<int>{697});
    SetRandomScript({0, 1});
    SetCharacterStandAction(&p);
    EXPECT_TRUE(Played().empty());
}

// Mounts and some models have walk sounds of their own, while other monsters use their sound set
// with a random chance for each step.
TEST_F(ActionTest, WalkSoundsByModelMountAndStep) {
    LoadActionSounds();
    g_pHero->Object.Position[0] = g_pHero->Object.Position[1] = 10050.0f;
    CHARACTER& lizard = Make(1, 637);
    SetCharacterWalkAction(&lizard);
    EXPECT_EQ(Played(), std::vector<int>{124});

    CHARACTER& rider = Player(2, 4);
    rider.Helper.Type = 7797;
    SetRandomScript({2});
    SetCharacterWalkAction(&rider);
    EXPECT_EQ(Played(), std::vector<int>{453});

    CHARACTER& knight = Player(3, 0);
    knight.Helper.Type = 7830;
    // At 25 the counter is past the 20 where mount 7830 starts to run, so the running sound 692 is
    // expected; after the reset to 0 the walking sound 691 follows.
    knight.RunCounter = 25;  // runs: 110..121
    SetRandomScript({2});
    SetCharacterWalkAction(&knight);
    EXPECT_EQ(Played(), std::vector<int>{692});
    knight.RunCounter = 0;  // walks: 126..129
    knight.Object.CurrentAction = 1;
    SetRandomScript({1});
    SetCharacterWalkAction(&knight);
    EXPECT_EQ(Played(), std::vector<int>{691});

    // Steps: one time in 16 for others, in 64 for the hero; only monsters and figures sound.
    CHARACTER& m = Make(4, kMonster);
    g_ModelTable[kMonster].SoundSet[0] = 5;
    g_ModelTable[kMonster].SoundSet[1] = 6;
    // 32 is a multiple of 16 but not of 64, so a sound here proves the shorter interval. Entry 1
    // holds 6, which gives 216.
    SetRandomScript({32, 1});
    SetCharacterWalkAction(&m);
    EXPECT_EQ(Played(), std::vector<int>{216});
    SetRandomScript({8});
    SetCharacterWalkAction(&m);
    EXPECT_TRUE(Played().empty());
    CHARACTER& hero = *g_pHero;
    // The hero gets the monster's model so that it has step sounds at all. The value 16 would be
    // enough for another character but not for the hero; 128 is a multiple of 64 and lets entry 0
    // sound as 215.
    SetupCharacter(&hero, kMonster, 100, 100, 0.0f);
    SetRandomScript({16});
    SetCharacterWalkAction(&hero);
    EXPECT_TRUE(Played().empty());
    SetRandomScript({128, 0});
    SetCharacterWalkAction(&hero);
    EXPECT_EQ(Played(), std::vector<int>{215});

    CHARACTER& figure = Player(5);
    figure.Object.Skin = 245;
    g_ModelTable[MODEL_PLAYER].SoundSet[0] = 2;
    // Both entries hold the same value, so the second random value cannot change the result: 210 +
    // 2 = 212, played after the figure's own 123.
    g_ModelTable[MODEL_PLAYER].SoundSet[1] = 2;
    SetRandomScript({0, 0});
    SetCharacterWalkAction(&figure);
    EXPECT_EQ(Played(), (std::vector<int>{123, 212}));
    // Same model, sound set and random values as the figure, but without skin 245, so the silence
    // comes from the skin alone.
    CHARACTER& plain = Player(6);
    SetRandomScript({0, 0});
    SetCharacterWalkAction(&plain);
    EXPECT_TRUE(Played().empty());
}

}  // namespace
