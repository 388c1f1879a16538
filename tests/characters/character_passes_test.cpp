// The character logic pass: occupied tiles, the view flag, the death sequence, push-back, the
// deletion countdown, the attack release on a target and the idle-tile report.
#include <gtest/gtest.h>

#include <vector>

#include "action_fixture.h"
#include "characters/character_passes.h"
#include "characters/character_update.h"
#include "characters/idle_life.h"
#include "core/camera.h"
#include "core/math_3d.h"
#include "core/scene_state.h"
#include "data/model_numbers.h"
#include "net/request_wire.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/view_frustum.h"

namespace chartest {
namespace {

// Runs the character tick on records dressed by hand and checks what it leaves in the record, the
// terrain grid, the particles, the sounds and the request wire. A test makes a record, sets the
// fields that drive one step, then either ticks that record alone or runs MoveCharacters over the
// table. Set-up names record 0 the hero before the view is built and puts the ground view at
// 12800, 12800, so a body on tile 128, 128 is in sight. The stand-tile state lives outside the
// records, so it is reset at both ends; the derived fixture adds a wire and a flagged tile for it.
class CharacterPass : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        // The hero first: the ground view reads it.
        m_SavedHeroRecord = g_pHero;
        g_pHero = &g_Characters[0];
        g_iCameraDistanceLevel = 0;
        g_fCameraDistance = g_fCameraDistanceTarget = 1000.0f;
        const float centre[3] = {12800, 12800, 0};
        CreateViewFrustum2D(centre);
        g_fWorldTime = 0.0f;
        ResetChaosCastleStandTile();
    }
    void TearDown() override {
        g_pHero = m_SavedHeroRecord;
        ResetChaosCastleStandTile();
        ActionTest::TearDown();
    }
    CHARACTER* m_SavedHeroRecord = nullptr;
    static bool Occupied(int x, int y) { return g_TerrainAttribute[GetTerrainIndexWrapped(x, y)] & TW_CHARACTER; }
    // Updates this one record without going through MoveCharacters, so tests of the tile bits or
    // the view flag call MoveCharacters instead.
    static void Tick(CHARACTER& c) { UpdateCharacterActions(&c, &c.Object); }
};

TEST_F(CharacterPass, OccupiedTilesAreRebuiltEveryTickFromTheLiveStandingCharacters) {
    CHARACTER& a = Make(1, kMonster, 120, 120);
    CHARACTER& b = Make(2, kMonster, 120, 120);  // the same tile
    CHARACTER& dying = Make(3, kMonster, 121, 121);
    // This record and the next two each fail one condition for holding a tile: a nonzero Dying,
    // Kind 8, or Live 0. Each has a tile of its own, so a wrongly set bit names its cause.
    dying.Dying = 1;
    CHARACTER& ghost = Make(4, kMonster, 122, 122);
    ghost.Object.Kind = 8;
    CHARACTER& freed = Make(5, kMonster, 123, 123);
    freed.Object.Live = 0;
    // No character stands on 50, 50, so the bit can go only if the tick clears it across the grid.
    // The second flag in the same cell shows that the clearing masks out one bit and does not zero
    // the cell.
    g_TerrainAttribute[GetTerrainIndexWrapped(50, 50)] |= TW_CHARACTER | TW_SAFEZONE;  // stale from last tick
    MoveCharacters();
    EXPECT_TRUE(Occupied(120, 120));
    EXPECT_FALSE(Occupied(121, 121));
    EXPECT_FALSE(Occupied(122, 122));
    EXPECT_FALSE(Occupied(123, 123));
    EXPECT_FALSE(Occupied(50, 50));
    EXPECT_TRUE(g_TerrainAttribute[GetTerrainIndexWrapped(50, 50)] & TW_SAFEZONE);  // other bits stay
    (void)a;
    // Both leave: the bit goes with the next tick.
    b.Object.Live = 0;
    // Only the tile number is changed here, not Object.Position, so the bit at 130, 120 shows that
    // occupancy follows PositionX and PositionY.
    a.PositionX = 130;
    MoveCharacters();
    EXPECT_FALSE(Occupied(120, 120));
    EXPECT_TRUE(Occupied(130, 120));
}

TEST_F(CharacterPass, VisibleComesFromTheGroundViewForFreeRecordsToo) {
    CHARACTER& near = Make(1, kMonster, 128, 128);
    CHARACTER& far = Make(2, kMonster, 10, 10);
    // This record is taken straight from the table and never made, so its Live stays 0. 12850 is
    // the middle of tile 128, inside the view.
    CHARACTER& freeNear = g_Characters[3];
    freeNear.Object.Position[0] = freeNear.Object.Position[1] = 12850.0f;
    freeNear.Object.Visible = 0;
    // Both flags start at the opposite of what is expected, so a tick that left them untouched
    // would fail.
    far.Object.Visible = 1;
    MoveCharacters();
    EXPECT_EQ(near.Object.Visible, 1);
    EXPECT_EQ(far.Object.Visible, 0);
    EXPECT_EQ(freeNear.Object.Visible, 1);
    EXPECT_EQ(freeNear.Object.Live, 0);
}

// What follows a character reads its last step: the update keeps where it stood before it ran.
TEST_F(CharacterPass, EachUpdateKeepsWhereTheCharacterStoodBeforeIt) {
    CHARACTER& m = Make(1, kMonster, 128, 128);
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(m.Object.PriorPosition[c], m.Object.Position[c]);  // set-up
    // Two different places are needed: the second shows that PriorPosition is refreshed on each
    // tick and not merely kept from the first.
    const float steps[][2] = {{12850.0f, 12870.0f}, {12900.0f, 12840.0f}};
    for (const auto& at : steps) {
        m.Object.Position[0] = at[0], m.Object.Position[1] = at[1];
        MoveCharacters();
        EXPECT_FLOAT_EQ(m.Object.PriorPosition[0], at[0]);
        EXPECT_FLOAT_EQ(m.Object.PriorPosition[1], at[1]);
    }
}

TEST_F(CharacterPass, ADeadMonsterFadesSinksAndIsReleasedTheDeadHeroStays) {
    CHARACTER& m = Make(1, kMonster);
    CHARACTER& hero = Make(0, kMonster);
    for (CHARACTER* c : {&m, &hero}) {
        c->Dying = 1;
        c->Object.Alpha = c->Object.AlphaTarget = 1.0f;
        c->Object.Position[2] = 0.0f;
    }
    // The fade grows by 0.02 a tick: 49 x 0.02 = 0.98, one tick short of full, so the height must
    // still be 0.
    for (int t = 0; t < 49; ++t) Tick(m);
    EXPECT_NEAR(m.DeathFade, 0.98f, 1e-3);
    EXPECT_FLOAT_EQ(m.Object.Position[2], 0.0f);  // no sinking before the fade is full
    int released = -1;
    float lastZ = 0.0f;
    // The count goes on from the 49 ticks already run, so released is the tick number since death.
    // If the record is never freed, released stays -1 and fails the lower bound below.
    for (int t = 49; t < 140 && released < 0; ++t) {
        // The height is read before the tick, because that tick may free the record. About 50
        // ticks of sinking at 0.4 bring it near -20.
        lastZ = m.Object.Position[2];
        Tick(m);
        if (!m.Object.Live) released = t + 1;
    }
    EXPECT_GE(released, 99);
    EXPECT_LE(released, 101);
    EXPECT_LT(lastZ, -15.0f);  // sank 0.4 a tick meanwhile
    // Twice the monster's lifetime, yet short of the timer's wrap: Dying goes from 1 to about 201,
    // below 255.
    for (int t = 0; t < 200; ++t) Tick(hero);
    EXPECT_EQ(hero.Object.Live, 1);
}

TEST_F(CharacterPass, TheDeathTimerReappliesTheDieActionEachFrameUntilItsByteWraps) {
    CHARACTER& hero = Make(0, kMonster);
    // Starts close to the top of the byte: four ticks give 254, the fifth 255, and the sixth wraps
    // to 0.
    hero.Dying = 250;
    for (int t = 0; t < 4; ++t) Tick(hero);
    EXPECT_EQ(hero.Dying, 254);
    EXPECT_EQ(ActionOf(hero), 6);  // lying dead
    // Overwriting the action makes the check below meaningful: a 6 can then come only from this
    // tick, not from an earlier one.
    hero.Object.CurrentAction = 0;
    Tick(hero);
    EXPECT_EQ(hero.Dying, 255);
    EXPECT_EQ(ActionOf(hero), 6);  // applied again on the last frame of the timer
    // The byte wraps to 0: the timer has run out and the die action is no longer forced.
    hero.Object.CurrentAction = 0;
    // The first of these ticks wraps the timer; the other two show that a timer at 0 does not
    // start again.
    for (int t = 0; t < 3; ++t) Tick(hero);
    EXPECT_EQ(hero.Dying, 0);
    EXPECT_EQ(ActionOf(hero), 0);
}

TEST_F(CharacterPass, PushBackEndsOnTheTileCornerInZivadIvodovAndNearTheCentreElsewhere) {
    for (int world : {19, 0}) {
        g_MapManager.WorldActive = world;
        CHARACTER& c = Make(1, kMonster, 100, 100);
        c.TargetX = 103;
        c.TargetY = 98;
        c.PushCounter = 1;
        // The bound of 40 keeps a push that never ends from hanging the test; the check below then
        // reports the counter still set.
        for (int t = 0; t < 40 && c.PushCounter; ++t) UpdateCharacterPushBack(&c, &c.Object);
        EXPECT_EQ(c.PushCounter, 0) << world;
        if (world == 19) {
            EXPECT_FLOAT_EQ(c.Object.Position[0], 10300.0f);
            EXPECT_FLOAT_EQ(c.Object.Position[1], 9800.0f);
            EXPECT_EQ(c.PositionX, 103);
            EXPECT_EQ(c.PositionY, 98);
        } else {
            // Each slide leaves 0.8 of the way, and 0.8 to the 17th is about 0.0225. Of some 300
            // units about 7 remain, hence the tolerance of 10.
            EXPECT_NEAR(c.Object.Position[0], 10350.0f, 10.0f);  // 17 slides of a fifth of the way
            EXPECT_NEAR(c.Object.Position[1], 9850.0f, 10.0f);
            // Here the slide moves the body alone: the tile numbers keep the starting tile, while
            // in world 19 they take the target's.
            EXPECT_EQ(c.PositionX, 100);
            EXPECT_EQ(c.PositionY, 100);
        }
    }
}

TEST_F(CharacterPass, OnlyTheFlyingMount7796OutsideASafeZoneLiftsTheBodyHigherInWorlds8And10) {
    struct Case {
        int world, helper, safeZone;
        // Mount 7796 gives 90 in worlds 8 and 10 and 30 in worlds 0 and 9; world 9 shows that 8 to
        // 10 is not treated as a range. A safe zone, world -1 or either of the other mounts gives
        // 0.
        float lift;
    } cases[] = {
        {8, MODEL_MOUNT_7796, 0, 90.0f}, {10, MODEL_MOUNT_7796, 0, 90.0f}, {0, MODEL_MOUNT_7796, 0, 30.0f},
        {9, MODEL_MOUNT_7796, 0, 30.0f}, {8, MODEL_MOUNT_7796, 1, 0.0f},  {-1, MODEL_MOUNT_7796, 0, 0.0f},
        {8, MODEL_MOUNT_7795, 0, 0.0f},  {8, MODEL_MOUNT_7830, 0, 0.0f},
    };
    for (const Case& k : cases) {
        g_MapManager.WorldActive = k.world;
        CHARACTER& c = Make(1, kMonster, 100, 100);
        c.Helper.Type = k.helper;
        c.SafeZone = k.safeZone;
        EXPECT_FLOAT_EQ(MountLift(&c), k.lift) << k.world << " " << k.helper << " " << k.safeZone;
    }
}

TEST_F(CharacterPass, DeleteCountdownDeletesOnTheTickItRunsOutIdleNever) {
    const struct {
        int start;
        // A countdown of 0 is already due and deletes on the first tick, just as 1 does; 3 takes
        // three ticks. Idle is -128, not 0.
        int deletedAfter;  // ticks; 0 never
    } cases[] = {{1, 1}, {0, 1}, {3, 3}, {-128, 0}};
    for (const auto& k : cases) {
        CHARACTER& c = Make(1, kMonster);
        c.DeleteCountdown = k.start;
        int deleted = 0;
        for (int t = 1; t <= 30 && !deleted; ++t) {
            Tick(c);
            if (!c.Object.Live) deleted = t;
        }
        EXPECT_EQ(deleted, k.deletedAfter) << k.start;
        // Deletion puts the countdown back to idle, and an idle one must not have moved after 30
        // ticks.
        EXPECT_EQ(c.DeleteCountdown, k.deletedAfter ? -128 : k.start) << k.start;
    }
}

TEST_F(CharacterPass, TheReleaseTouchesOnlyATargetOfTheTable) {
    g_Characters[MAX_CHARACTERS].LastDamage = 50;  // the spare must not pass for a target
    CHARACTER& victim = Make(7, kMonster);
    victim.LastDamage = 50;
    // Valid indices are 0 to 399, so 400 is the spare record just past them and 401 and 32000 lie
    // further out. Index 7 is the control that must give sparks.
    for (int target : {-1, -5, 400, 401, 32000, 7}) {
        CHARACTER& a = Make(1, kMonster);
        a.AttackTime = 14;
        a.TargetIndex = static_cast<int16_t>(target);
        Particles().clear();
        Tick(a);
        // The release ends the attack whether or not the target was valid, which also proves that
        // the release ran in this tick.
        EXPECT_EQ(a.AttackTime, 0) << target;
        int sparks = 0;
        for (const EffectCall& p : Particles()) sparks += p.type == 32084;
        EXPECT_EQ(sparks, target == 7 ? 10 : 0) << target;
    }
    g_Characters[MAX_CHARACTERS].Reset();
}

TEST_F(CharacterPass, TheReleasesHitSoundFollowsTheSkillTheAttackerAndTheHerosHands) {
    std::vector<int> slots;
    // Slot 74 lies between the two expected ranges, so a draw one past 73 or one before 75 is
    // heard and fails the range check.
    for (int s = 70; s <= 78; ++s) slots.push_back(s);
    LoadSounds(slots);
    Make(7, kMonster);
    const struct {
        const char* name;
        int target, skill, monsterType;
        bool twoSwords;
        int low, high;  // the range the sound is in; low 0: no sound
    } cases[] = {
        {"plain hit", 7, 0, 0, false, 70, 73},
        {"both hands hold swords", 7, 0, 0, true, 75, 78},
        {"silent skill", 7, 16, 0, false, 0, 0},
        {"silent attacker type", 7, 0, 70, false, 0, 0},
        {"no target", -1, 0, 0, false, 0, 0},
    };
    for (const auto& k : cases) {
        // The hands set here are the hero's, although the attacker is record 1. They are written
        // for every case so that swords from one case do not reach the next.
        for (int hand = 0; hand < 2; ++hand) m_Hero.equipment[hand].type = static_cast<int16_t>(k.twoSwords ? 2048 + hand : -1);
        CHARACTER& a = Make(1, kMonster);
        a.AttackTime = 14;
        a.TargetIndex = static_cast<int16_t>(k.target);
        a.Skill = static_cast<uint16_t>(k.skill);
        a.MonsterType = static_cast<int16_t>(k.monsterType);
        Tick(a);
        // The skill is cleared by the release even when no sound plays or there is no target.
        EXPECT_EQ(a.Skill, 0) << k.name;
        const std::vector<int> played = Played();
        if (k.low == 0) {
            EXPECT_TRUE(played.empty()) << k.name;
        } else {
            // Stops the test when the list is empty, since the next lines read its first element.
            ASSERT_EQ(played.size(), 1u) << k.name;
            EXPECT_GE(played[0], k.low) << k.name;
            EXPECT_LE(played[0], k.high) << k.name;
        }
    }
}

TEST_F(CharacterPass, AWalkingMonsterLooksAtItsTargetOnlyWithinNinetyDegrees) {
    CHARACTER& m = Make(1, kMonster, 100, 100);
    CHARACTER& t = Make(2, kMonster, 100, 100);
    m.Object.CurrentAction = 2;
    m.TargetIndex = 2;
    m.Object.Angle[2] = 0.0f;  // facing -y
    t.Object.Position[0] = m.Object.Position[0] + 100.0f;
    t.Object.Position[1] = m.Object.Position[1] - 100.0f;  // 45 degrees aside, in front
    t.Object.Position[2] = m.Object.Position[2] + 150.0f;
    UpdateHeadAngle(&m);
    const float h = CalcAngle(m.Object.Position[0], m.Object.Position[1], t.Object.Position[0], t.Object.Position[1]);
    // The body faces angle 0, so the head angle is the negated direction brought into 0 to 360:
    // -45 would become 315.
    float expectX = -h;
    if (expectX < 0) expectX += 360.0f;
    EXPECT_FLOAT_EQ(m.Object.HeadTargetAngle[0], expectX);
    EXPECT_FLOAT_EQ(m.Object.HeadTargetAngle[1], 20.0f);  // (150 - 50) x 0.2
    // With x still 100 aside, the target is now about 162 degrees off the facing, past the limit,
    // so both head angles return to 0.
    t.Object.Position[1] = m.Object.Position[1] + 300.0f;  // behind
    UpdateHeadAngle(&m);
    EXPECT_FLOAT_EQ(m.Object.HeadTargetAngle[0], 0.0f);
    EXPECT_FLOAT_EQ(m.Object.HeadTargetAngle[1], 0.0f);
    // The target is still behind, so a walking monster would get 0 here; 33 surviving shows that
    // action 6 leaves the angles unwritten.
    m.Object.HeadTargetAngle[0] = 33.0f;
    m.Object.CurrentAction = 6;  // the dead look nowhere new
    UpdateHeadAngle(&m);
    EXPECT_FLOAT_EQ(m.Object.HeadTargetAngle[0], 33.0f);
}

TEST_F(CharacterPass, AFlyingDeathFollowsItsBallisticArc) {
    CHARACTER& c = Make(1, kMonster);
    OBJECT& o = c.Object;
    o.FlightStart[0] = 1000, o.FlightStart[1] = 2000, o.FlightStart[2] = 300;
    // With no rotation, forward is +y, so x must stay at its start.
    o.FlightAngle[0] = o.FlightAngle[1] = o.FlightAngle[2] = 0.0f;
    o.Motion[0] = 1.0f;   // acceleration
    o.Motion[1] = 10.0f;  // forward speed
    o.Motion[2] = 2.0f;   // gravity
    o.UserFloat1 = 8.0f;  // vertical speed
    o.FallSpeed = 0.0f;   // height offset
    // The forward offset is the current speed itself, not a running sum: 2000 + 10, then 2000 +
    // 11, then 2000 + 12.
    const float expectY[] = {2010, 2011, 2012};  // the offset uses the speed before it grows
    // The height does add up, while gravity takes 2 from the vertical speed after each step: 300 +
    // 8 = 308, + 6 = 314, + 4 = 318.
    const float expectZ[] = {308, 314, 318};
    for (int t = 0; t < 3; ++t) {
        UpdateDeathFlight(&c, &o);
        EXPECT_FLOAT_EQ(o.Position[0], 1000.0f) << t;
        EXPECT_FLOAT_EQ(o.Position[1], expectY[t]) << t;
        EXPECT_FLOAT_EQ(o.Position[2], expectZ[t]) << t;
    }
    EXPECT_FLOAT_EQ(o.Angle[0], -15.0f);
}

class StandTileReport : public CharacterPass {
protected:
    void SetUp() override {
        CharacterPass::SetUp();
        ASSERT_TRUE(wire.Open(72));
        Make(0, MODEL_PLAYER, 40, 41);
        // The flag survives the ticks because MoveCharacters rebuilds only the occupied bit of a
        // cell.
        g_TerrainAttribute[GetTerrainIndexWrapped(40, 41)] |= TW_NOGROUND;
    }
    void TearDown() override {
            CharacterPass::TearDown();
    }
    // One MoveCharacters a second of world time; the seconds at which a report was sent.
    std::vector<int> Run(int seconds) {
        std::vector<int> at;
        // Both ends are included and the clock restarts at 0 on each call, so Run(25) makes 26
        // ticks, from 0 to 25000.
        for (int s = 0; s <= seconds; ++s) {
            g_fWorldTime = s * 1000.0f;
            MoveCharacters();
            if (!wire.Next(6, 50).empty()) at.push_back(s);
        }
        return at;
    }
    nettest::RequestWire wire;
};

TEST_F(StandTileReport, AHeroStandingOnAFlaggedTileIsReportedEveryTenSeconds) {
    g_MapManager.WorldActive = 19;
    Make(5, kMonster, 60, 60);  // more characters do not report more often
    g_fWorldTime = 0.0f;
    MoveCharacters();
    g_fWorldTime = 10000.0f;
    MoveCharacters();
    // The second byte equals the packet's six bytes, and the last two are the hero's tile.
    EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 0x06, 0xAF, 0x02, 40, 41}));
    // The clock goes back to 0, but the last report was at 10000, so the next is due at 20000 and
    // second 10 sends nothing.
    EXPECT_EQ(Run(25), (std::vector<int>{20}));
}

TEST_F(StandTileReport, SteppingAsideRestartsTheCountOtherWorldsAndTilesSendNothing) {
    g_MapManager.WorldActive = 19;
    // Stops two seconds before a report would be due, so the hero leaves the tile with a count
    // under way.
    Run(8);
    g_pHero->PositionX = 41;  // an unflagged tile
    EXPECT_TRUE(Run(25).empty());
    // Back on the flagged tile, so the silence that follows is due to world 0 alone.
    g_pHero->PositionX = 40;
    g_MapManager.WorldActive = 0;
    ResetChaosCastleStandTile();
    EXPECT_TRUE(Run(25).empty());
    g_MapManager.WorldActive = 53;
    // Drops the state of the runs before, so the ten seconds count from this run's 0 and the
    // report comes at 10.
    ResetChaosCastleStandTile();
    EXPECT_EQ(Run(12), (std::vector<int>{10}));
}

}  // namespace
}  // namespace chartest
