// The casts of the queued skill read back off the wire: the targeted weapon cast with its action and
// tile request, the magic cast at the target's tile and the class-2 cast with its shot rules.
#include "skill_cast_fixture.h"

#include "characters/effects/teleport_ranged_attacks.h"
#include "hero/skills/skill_casts.h"
#include "hero/skills/skill_range.h"
#include "hero/skills/skill_target_point.h"
#include "world/terrain_queries.h"

namespace {

using namespace cast_test;
using TargetedCastTest = SkillCastTest;

// Each row sets every input the cast reads and names the whole wire result, so a missing, extra or
// reordered request fails it. The default action is 41 plus the skill number: skill 21 gives 62.
TEST_F(TargetedCastTest, ActionMagicRequestAndTileFollowTheSkill) {
    // The target two tiles along +x: the heading is 90, whose neighbour step is x - 1.
    const struct {
        const char* what;
        // A helper of 7830 changes the action to 97 for skill 21, but only while safeZone is 0;
        // 7797 keeps action 62 and drops the tile request.
        int skill, world, helper;
        uint8_t safeZone;
        int monsterType, action;  // -1: the action stays
        bool magic;
        // 102 is the target's own tile and 101 the neighbour one step back towards the hero. The y
        // stays 100 throughout, because a heading of 90 steps along x alone.
        int tileX;  // -1: no tile request
    } cases[] = {
        {"41 + skill by default", 21, 0, -1, 0, 0, 62, true, 102},
        {"riding 7830 outside a safe zone", 21, 0, 7830, 0, 0, 97, true, 102},
        {"riding 7830 inside a safe zone", 21, 0, 7830, 1, 0, 62, true, 102},
        {"a Vivar Urazid world names the tile beside", 21, 11, -1, 0, 0, 62, true, 101},
        {"the castle gate names the tile beside", 21, 0, -1, 0, 277, 62, true, 101},
        {"44 outside a siege: no magic, tile beside", 44, 0, -1, 0, 0, 137, false, 101},
        {"43 plays 71", 43, 0, -1, 0, 0, 71, true, 102},
        {"47 on 7830 plays 99 and asks no tile", 47, 0, 7830, 0, 0, 99, true, -1},
        {"49 in world 8 plays 69, no tile", 49, 8, -1, 0, 0, 69, true, -1},
        {"49 elsewhere plays 68", 49, 0, -1, 0, 0, 68, true, -1},
        {"60: no action, magic, no tile", 60, 0, -1, 0, 0, -1, true, -1},
        {"238: never magic, the target's tile", 238, 0, -1, 0, 0, -1, false, 102},
        {"riding 7797 asks no tile", 21, 0, 7797, 0, 0, 62, true, -1},
        {"78 asks no tile", 78, 0, -1, 0, 0, -1, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Magic requests less than 301 ms apart are held back, so each case first moves the manual
        // clock well past the last one.
        platform::ManualClockAdvance(1000);
        g_MapManager.WorldActive = c.world;
        Hero().Helper.Type = static_cast<int16_t>(c.helper);
        Hero().SafeZone = c.safeZone;
        // 1 is an action no row expects, so a row with -1 proves that the cast left the action
        // alone.
        Hero().Object.CurrentAction = 1;
        // Starts as walking, so that the stop made by the cast can be seen; it stops him even
        // where no action plays.
        Hero().Moving = 1;
        Target(102, 100, 0x0456).MonsterType = static_cast<int16_t>(c.monsterType);
        Queue(c.skill);
        CastTargetSkill(&Hero(), &Hero().Object);
        EXPECT_EQ(Hero().Moving, 0);
        EXPECT_EQ(Hero().Object.CurrentAction, c.action == -1 ? 1 : c.action);
        EXPECT_FLOAT_EQ(Hero().Object.Angle[2], 90.0f);
        std::vector<Frame> expected;
        // The magic request goes before the tile request, and the comparison keeps that order.
        if (c.magic) expected.push_back(Magic(c.skill, 0x0456));
        if (c.tileX >= 0) expected.push_back({0xC1, 5, 0x15, static_cast<uint8_t>(c.tileX), 100});
        EXPECT_EQ(Requests(), expected);
    }
}

// World 11 makes the cast name the neighbour tile, picked by the heading in steps of 45 degrees.
// In the first row the target lies 500 along x and 149 along y, a heading of about 107, which
// falls in octant 2 (90 to 135) and steps x alone: 12 becomes 11.
TEST_F(TargetedCastTest, TheTileBesideTheTargetIsChosenByTheHeadingOctant) {
    g_MapManager.WorldActive = 11;
    const struct {
        const char* what;
        // World units, 100 to a tile, cut down and not rounded: 3399 is tile 33.
        float targetX, targetY, heroX, heroY;
        // Bytes as they go on the wire, so a step below 0 wraps: tile (0, 50) in octant 1 gives x
        // 0 - 1 = 255 and y 50 + 1 = 51.
        uint8_t tileX, tileY;
    } cases[] = {
        {"heading about 100 (octant 2): x - 1", 1250.0f, 3399.0f, 750.0f, 3250.0f, 11, 33},
        {"heading 180 (octant 4): y - 1", 1250.0f, 3399.0f, 1250.0f, 2900.0f, 12, 32},
        {"heading 0 (octant 0): y + 1", 1250.0f, 3399.0f, 1250.0f, 3900.0f, 12, 34},
        {"octant 1 on tile x 0 wraps to 255", 50.0f, 5050.0f, -250.0f, 5300.0f, 255, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ManualClockAdvance(1000);
        CHARACTER& t = Target(0, 0, 0x0456);
        // The tile is worked out from these positions, not from the 0, 0 given to Target.
        t.Object.Position[0] = c.targetX, t.Object.Position[1] = c.targetY;
        Hero().Object.Position[0] = c.heroX, Hero().Object.Position[1] = c.heroY;
        Queue(21);
        CastTargetSkill(&Hero(), &Hero().Object);
        EXPECT_EQ(Requests(), (std::vector<Frame>{Magic(21, 0x0456), {0xC1, 5, 0x15, c.tileX, c.tileY}}));
    }
}

TEST_F(TargetedCastTest, AClosedTileOrBuff57HoldsOnlyTheTileRequest) {
    Target(102, 100, 0x0456);
    // The attribute sits on the target's tile and stops the tile request alone; the magic request
    // still goes.
    g_TerrainAttribute[GetTerrainIndex(102, 100)] = 0x0008;
    Queue(21);
    CastTargetSkill(&Hero(), &Hero().Object);
    EXPECT_EQ(Requests(), (std::vector<Frame>{Magic(21, 0x0456)}));
    // Opens the tile again, so that the buff on the hero is the only thing left to hold the tile
    // request.
    g_TerrainAttribute[GetTerrainIndex(102, 100)] = 0;
    platform::ManualClockAdvance(1000);
    Hero().Object.Buffs.RegisterBuff(57);
    // Nothing is queued anew: a cast leaves the queued skill and target in place, so it can be
    // repeated.
    CastTargetSkill(&Hero(), &Hero().Object);
    Hero().Object.Buffs.UnregisterBuff(57);
    EXPECT_EQ(Requests(), (std::vector<Frame>{Magic(21, 0x0456)}));
}

// The index must be checked before anything is written to the hero, in all three cast functions
// and for skills of different groups.
TEST_F(TargetedCastTest, AQueuedTargetOffTheTableCastsNothing) {
    Target(101, 100);
    for (int target : {-1, 400, 4000}) {
        SCOPED_TRACE(target);
        for (int skill : {21, 1, 26, 260}) {
            Queue(skill, target);
            // Values a cast that went through would change: it would stop the hero and turn him to
            // the target.
            Hero().Moving = 1;
            Hero().Object.Angle[2] = 12.0f;
            CastTargetSkill(&Hero(), &Hero().Object);
            CastMagicSkill(&Hero(), &Hero().Object);
            CastClass2Skill(&Hero(), &Hero().Object);
            EXPECT_EQ(Hero().Moving, 1);
            EXPECT_FLOAT_EQ(Hero().Object.Angle[2], 12.0f);
        }
    }
    // One check covers all the casts above. The request time is 0 and the clock at 100000, so the
    // gap between requests cannot be what kept them silent.
    EXPECT_TRUE(wire.Quiet());
}

// The call returns true and fills the queue both when it casts and when it walks; only the
// movement and the wire tell the two apart.
TEST_F(TargetedCastTest, AHandSkillOnTheSelectionCastsInReachAndWalksBeyond) {
    ITEM hand{};
    const struct {
        const char* what;
        // Two tiles are beyond the 1.8 that world 11 allows skill 21, while skill 24 still casts
        // from the same spot.
        int targetX, world, skill;
        bool casts, walks;
    } cases[] = {
        {"in reach: cast at once", 103, 0, 21, true, false},
        {"beyond reach: a walk with the skill queued", 108, 0, 21, false, true},
        {"a Vivar Urazid world holds skills 19 to 23 to 1.8", 102, 11, 21, false, true},
        {"other skills keep their reach there", 102, 11, 24, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ManualClockAdvance(1000);
        g_MapManager.WorldActive = c.world;
        Hero().Moving = 0;
        // Cleared, or the walk of an earlier row would count for this one.
        Hero().PendingAction = 0;
        Target(c.targetX, 100, 0x0456);
        g_SelectedCharacter = 3;
        EXPECT_TRUE(UseSkillOnTarget(&Hero(), &Hero().Object, &hand, c.skill));
        EXPECT_EQ(g_QueuedSkillIsSlot, 0);
        EXPECT_EQ(g_QueuedSkill, c.skill);
        EXPECT_EQ(g_QueuedSkillTarget, 3);
        EXPECT_EQ(Hero().Moving == 1 && Hero().PendingAction == 5, c.walks);
        const std::vector<Frame> sent = Requests();
        // Only the first frame is compared, since a cast may be followed by its tile request and a
        // walk may send frames of its own.
        EXPECT_EQ(!sent.empty() && sent[0] == Magic(c.skill, 0x0456), c.casts);
    }
    g_SelectedCharacter = -1;
    EXPECT_FALSE(UseSkillOnTarget(&Hero(), &Hero().Object, &hand, 21)) << "nothing selected";
    EXPECT_FALSE(UseSkillOnTarget(&Hero(), &Hero().Object, nullptr, 21)) << "no hand item";
}

TEST_F(TargetedCastTest, TheTargetPointOfASelectedCharacterIsItsTileAndPosition) {
    CHARACTER& t = Target(107, 93);
    t.Object.Position[2] = 40.0f;
    for (int selected : {3, 400}) {
        SCOPED_TRACE(selected);
        g_SelectedCharacter = selected;
        // Without this the 107 left by the first pass would look like a hit for index 400.
        g_TargetX = g_TargetY = 0;
        const bool found = GetSkillTargetPoint(&Hero());
        if (selected != 3) {
            EXPECT_NE(g_TargetX, 107) << "an index off the table is no selection";
            continue;
        }
        EXPECT_TRUE(found);
        EXPECT_EQ(g_TargetX, 107);
        EXPECT_EQ(g_TargetY, 93);
        // The middle of the tile, 107 * 100 + 50 and 93 * 100 + 50, with the height of the
        // character itself.
        EXPECT_EQ(std::vector<float>(Hero().SkillTargetPosition, Hero().SkillTargetPosition + 3),
                  (std::vector<float>{10750.0f, 9350.0f, 40.0f}));
    }
}

using MagicCastTest = SkillCastTest;

TEST_F(MagicCastTest, AreaCastsGoToTheTargetsTileWhateverTheGap) {
    CHARACTER& t = Target(0, 0, 0x0456);
    t.Object.Kind = 1;  // a player the hero may not hit: the key goes as FF FF
    // Tile (123, 45) once cut down, some 23 tiles from the hero: distance does not stop this cast.
    t.Object.Position[0] = 12345.6f, t.Object.Position[1] = 4560.0f;
    Hero().Object.Position[0] = 10050.0f, Hero().Object.Position[1] = 4560.0f;
    Hero().PositionX = 100, Hero().PositionY = 45;
    // Zero ms since the last request would hold a magic request back, but the area request goes
    // all the same.
    g_SkillRequestTick = platform::GetTickCount();  // a magic request just went
    Queue(13);
    CastMagicSkill(&Hero(), &Hero().Object);
    // After the opcode come the skill in two bytes, the tile, the heading, two extra bytes, the
    // key and the serial. The heading of 90 degrees goes as 90 / 360 * 256 = 64.
    EXPECT_EQ(Requests(), (std::vector<Frame>{{0xC1, 13, 0x1E, 0, 13, 123, 45, 64, 0, 0, 0xFF, 0xFF, 0}}));
    EXPECT_EQ(g_LastSkill, 13);
    EXPECT_EQ(g_MagicSerial, 0) << "no serial drawn";
}

TEST_F(MagicCastTest, TheGroupsAndRefusals) {
    const struct {
        const char* what;
        // Hand models are the item type plus 1137, with 512 types to a group, so group 5 runs from
        // 5 * 512 + 1137 = 3697 to 4208. The rows with 3696 and 4209 stand just outside either
        // end.
        int skill, rightHandModel;
        bool turns, magic;
        int action;  // -1: unchanged
    } cases[] = {
        {"skill 336 is refused outright", 336, -1, false, false, -1},
        {"skill 73 without a group-5 item", 73, 3696, false, false, -1},
        {"skill 73 past group 5", 73, 4209, false, false, -1},
        {"skill 73 outside a siege plays 138 but sends nothing", 73, 3697, true, false, 138},
        {"skill 5 only turns", 5, -1, true, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Target(102, 100, 0x0456);
        Hero().Weapon[0].Type = static_cast<int16_t>(c.rightHandModel);
        Hero().Object.Angle[2] = 12.0f;
        Hero().Object.CurrentAction = 1;
        Queue(c.skill);
        CastMagicSkill(&Hero(), &Hero().Object);
        EXPECT_FLOAT_EQ(Hero().Object.Angle[2], c.turns ? 90.0f : 12.0f);
        EXPECT_EQ(Hero().Object.CurrentAction, c.action == -1 ? 1 : c.action);
    }
    EXPECT_TRUE(wire.Quiet());
    // The clock has not moved since the refusals, so this request also shows that they did not use
    // up the gap.
    Queue(1);
    CastMagicSkill(&Hero(), &Hero().Object);
    EXPECT_EQ(Requests(), (std::vector<Frame>{Magic(1, 0x0456)}));
}

using Class2CastTest = SkillCastTest;

// The hero turns before the checks; agility and ammunition then decide on both the action and the
// request.
TEST_F(Class2CastTest, ShotsNeedAgilityCountedWideThenAmmunition) {
    const struct {
        const char* what;
        // The two are added in more than 16 bits: 65530 + 10 would otherwise wrap to 4 and fall
        // short of 646.
        int agility, added;
        bool arrows, sends;
    } cases[] = {
        {"645 is short", 645, 0, true, false},
        {"646 passes", 646, 0, true, true},
        {"base and added sum to 646", 600, 46, true, true},
        {"a sum past 16 bits does not wrap below the bar", 65530, 10, true, true},
        {"646 without arrows", 646, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ManualClockAdvance(1000);
        m_Attributes->agility = c.agility;
        m_Attributes->addedAgility = static_cast<uint16_t>(c.added);
        HoldBow(c.arrows);
        Target(102, 100, 0x0456);
        Hero().Object.Angle[2] = 12.0f;
        Hero().Object.CurrentAction = 1;
        Learn(4, 51);
        // With the slot flag set, 4 is a place in the hero's skill list and not a skill number;
        // the request names skill 51, which Learn put there.
        g_QueuedSkillIsSlot = 1, g_QueuedSkill = 4, g_QueuedSkillTarget = 3;
        CastClass2Skill(&Hero(), &Hero().Object);
        EXPECT_FLOAT_EQ(Hero().Object.Angle[2], 90.0f) << "turns in every case";
        EXPECT_EQ(Hero().Object.CurrentAction != 1, c.sends) << "the attack action plays only with the shot";
        std::vector<Frame> got = Requests();
        if (!c.arrows) {
            // The reload's item move may go; no skill request does.
            for (const Frame& f : got) EXPECT_NE(f[2], 0x19);
            // Skips the exact comparison below, which the reload's own frame would fail.
            continue;
        }
        EXPECT_EQ(got, c.sends ? std::vector<Frame>{Magic(51, 0x0456)} : std::vector<Frame>{});
    }
}

TEST_F(Class2CastTest, SupportSkillsCastUnderTheGapAndTheMakerWord) {
    Target(102, 100, 0x0456);
    Learn(2, 26);
    g_QueuedSkillIsSlot = 1, g_QueuedSkill = 2, g_QueuedSkillTarget = 3;
    // The gap must be more than 300 ms: exactly 300 is refused, and the single ms added below lets
    // the same cast through.
    g_SkillRequestTick = platform::GetTickCount() - 300;
    CastClass2Skill(&Hero(), &Hero().Object);
    EXPECT_TRUE(wire.Quiet()) << "300 ms is too soon";
    EXPECT_NE(Hero().Object.CurrentAction, 1) << "the cast action plays all the same";
    platform::ManualClockAdvance(1);
    CastClass2Skill(&Hero(), &Hero().Object);
    EXPECT_EQ(Requests(), (std::vector<Frame>{Magic(26, 0x0456)}));
    // Opens the gap again, so that the silence after the next cast comes from the changed name and
    // not from the timing.
    platform::ManualClockAdvance(1000);
    std::strcpy(Hero().Name, "xHalvorn");
    CastClass2Skill(&Hero(), &Hero().Object);
    EXPECT_TRUE(wire.Quiet());
}

}  // namespace
