// The new town's worlds 73 and 74 take their world objects from the fourth fortress world's object.
#include <gtest/gtest.h>

#include "world_modules/module_world_fixture.h"

#include <string>
#include <utility>
#include <vector>

#include "assets/bmd_model.h"
#include "characters/character_table.h"
#include "characters/rigged_model.h"
#include "characters/upcalls.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "platform/gl_api.h"
#include "world/ambient_creatures.h"
#include "world/followers.h"
#include "world/world_objects.h"
#include "world_modules/world_modules.h"

namespace {

// Each test picks a world through the global g_MapManager.WorldActive, hands an object or
// character to a GMNewTown hook or the general monster drawing call, and then reads back the
// object's fields, the character and follower tables, or the effect spawns recorded by the fakes.
// The first test uses no fixture and restores the world itself. The others share NewTownScenery,
// which starts them in world 51 and sweeps up the characters that drawing a place leaves behind.
// Hooks also keep state on the object itself, such as its owner, so drawing it repeatedly is part
// of what is tested.
TEST(NewTownWorld, TheTownsFortressPiecesAreSetUpByTheFortressAndHidden) {
    const int saved = g_MapManager.WorldActive;
    const struct {
        int world, type;
        bool handled;
        int hidden;
        float yaw;
    } cases[] = {{73, 129, true, -2, 5.0f},  {74, 130, true, -2, 5.0f}, {73, 132, true, -1, 5.0f},
                 {74, 10, true, -1, 725.0f}, {73, 0, false, -1, 725.0f}, {51, 129, false, -1, 725.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " type " + std::to_string(c.type));
        g_MapManager.WorldActive = c.world;
        OBJECT o{};
        o.Type = c.type;
        o.HiddenMesh = -1;
        // The yaw starts at two full turns plus 5 degrees, so a piece whose angle is wrapped shows
        // 725 - 720 = 5, while one left alone keeps 725. Types 129 and 130 are wrapped and hidden
        // with -2, 132 is wrapped but stays at -1, and type 10 is reported as handled with nothing
        // changed.
        o.Angle[2] = 725.0f;
        EXPECT_EQ(GMNewTown::SetupWorldObject(&o), c.handled);
        EXPECT_EQ(o.HiddenMesh, c.hidden);
        EXPECT_FLOAT_EQ(o.Angle[2], c.yaw);
    }
    g_MapManager.WorldActive = saved;
}

class NewTownScenery : public ModuleWorldTest {
protected:
    NewTownScenery() : ModuleWorldTest(51, kKey) {}
    // Scenery keys lie at or below SceneryCharacterKey(0), so the whole table is scanned for that
    // range instead of for one key. Without the sweep a townsman made by one test would still be
    // in g_Characters for the next.
    void TearDown() override {
        // The scenery characters' own keys as well.
        for (int i = 0; i < MAX_CHARACTERS; ++i)
            if (g_Characters[i].Key <= SceneryCharacterKey(0)) DeleteCharacterByKey(g_Characters[i].Key);
        ModuleWorldTest::TearDown();
    }
    static constexpr int kKey = 7300;
};

TEST_F(NewTownScenery, ATownsmanIsMadeOnceUnderAKeyNoServerSendsAndAServerKeyNeverTakesHim) {
    OBJECT place;
    place.Type = 134;
    place.HiddenMesh = -1;
    place.Position[0] = 12000.0f;
    EXPECT_TRUE(GMNewTown::DrawWorldObjectEffects(&place, nullptr));
    ASSERT_NE(place.Owner, nullptr);
    // Drawing the place stores two links to the character it made: a pointer to his object in
    // Owner and his index in g_Characters in UserInt3. An unchanged index after the second draw is
    // what shows that he was reused.
    const int record = place.UserInt3;
    CHARACTER& man = g_Characters[record];
    EXPECT_EQ(&man.Object, place.Owner);
    EXPECT_EQ(man.Object.Type, MODEL_PLAYER);
    // Keys from 0 to 0x7FFF are left to the server, so the townsman's key has to fall outside that
    // range.
    EXPECT_TRUE(man.Key < 0 || man.Key > 0x7FFF) << man.Key;
    EXPECT_EQ(man.Class, 1);
    EXPECT_EQ(man.BodyPart[1].Type, 4722);
    EXPECT_EQ(man.BodyPart[5].Type, 6770);
    EXPECT_EQ(man.BodyPart[2].Level, 10);
    EXPECT_EQ(man.Wing.Type, 7286);
    EXPECT_FLOAT_EQ(man.Object.Position[0], 12000.0f);
    // Drawn again he is not made again.
    EXPECT_TRUE(GMNewTown::DrawWorldObjectEffects(&place, nullptr));
    EXPECT_EQ(place.UserInt3, record);
    // A monster the server names by the record's own number gets a record of its own.
    CHARACTER* monster = CreateCharacter(record, 700, 30, 30, 0.0f);
    ASSERT_NE(monster, nullptr);
    EXPECT_NE(monster, &man);
    EXPECT_EQ(man.Object.Type, MODEL_PLAYER);
    DeleteCharacterByKey(record);
}

// In the rows that make a monster the model is the object type plus 590, for instance 149 + 590 =
// 739. Types 152 and 154 make nothing, yet their place is hidden with -2 just like the others.
TEST_F(NewTownScenery, TheScenicMonstersAreTheirTypesAndTwoPlacesStayEmpty) {
    const struct {
        int objectType, model;  // -1: nothing made
    } cases[] = {{149, 739}, {151, 741}, {152, -1}, {154, -1}, {155, 745}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objectType);
        OBJECT place;
        place.Type = c.objectType;
        place.HiddenMesh = -1;
        GMNewTown::DrawWorldObjectEffects(&place, nullptr);
        EXPECT_EQ(place.HiddenMesh, -2);
        if (c.model < 0) {
            EXPECT_EQ(place.Owner, nullptr);
            continue;
        }
        ASSERT_NE(place.Owner, nullptr);
        EXPECT_EQ(place.Owner->Type, c.model);
        // This is the same key range that TearDown sweeps, so the monsters made here are removed
        // with it.
        EXPECT_LE(g_Characters[place.UserInt3].Key, SceneryCharacterKey(0));
    }
}

TEST_F(NewTownScenery, TheTotemGolemFallsApartOnceAndTheTownHearsOnlyNearMonsters) {
    Rig(743, 100);
    CHARACTER* golem = GMNewTown::SpawnMonster(423, 30, 30, kKey);
    ASSERT_NE(golem, nullptr);
    EXPECT_FLOAT_EQ(golem->Object.Scale, 0.1615f);
    golem->Object.CurrentAction = 6;
    // Action 6 sets off the break-up. Three draws are made so that a repeated break-up would show:
    // the list of pieces would hold 18 entries instead of 6, and the two particle counts would
    // grow as well.
    for (int frame = 0; frame < 3; ++frame) DrawMonsterSkill(golem, &golem->Object, &g_ModelTable[743]);
    std::vector<int> pieces;
    for (const fakes::EffectSpawn& s : fakes::EffectSpawns())
        if (s.kind == 'E') pieces.push_back(s.type);
    EXPECT_EQ(pieces, (std::vector<int>{426, 427, 428, 429, 430, 431}));
    EXPECT_EQ(fakes::EffectSpawnsOf('P', 32370).size(), 6u);
    EXPECT_EQ(fakes::EffectSpawnsOf('P', 32101).size(), 20u);
    // Fallen, it is not drawn as a body.
    EXPECT_TRUE(GMNewTown::DrawWorldObjectMesh(&golem->Object, &g_ModelTable[743], 0));

    // The result tells whether the hook takes the monster as its own, not whether it is close
    // enough to be heard: model 743 is answered at 600 as well as at 100. Model 700 in the same
    // world and model 743 in world 52 are refused.
    const struct {
        int world, model;
        float distance;
        bool answered;
    } sounds[] = {{51, 743, 100.0f, true}, {73, 745, 100.0f, true}, {51, 743, 600.0f, true}, {51, 700, 100.0f, false},
                  {52, 743, 100.0f, false}};
    for (const auto& s : sounds) {
        g_MapManager.WorldActive = s.world;
        OBJECT o;
        o.Type = s.model;
        o.CurrentAction = 3;
        o.Position[0] = m_Hero.Object.Position[0] + s.distance;
        o.Position[1] = m_Hero.Object.Position[1];
        EXPECT_EQ(GMNewTown::EmitMonsterSound(&o), s.answered) << s.world << " " << s.model << " " << s.distance;
    }
}

TEST_F(NewTownScenery, TheTownsLargePiecesStayDrawnPastTheGroundView) {
    const struct {
        int world, type;
        float margin;
    } cases[] = {{51, 15, -300.0f}, {51, 130, -300.0f}, {51, 14, 7.0f}, {52, 15, 7.0f}};
    for (const auto& c : cases) {
        g_MapManager.WorldActive = c.world;
        OBJECT o;
        o.Type = c.type;
        ObjectViewMargin(&o) = 7.0f;
        // The hook returns false even in the rows where it has just set the margin to -300, so its
        // result does not tell whether the object was changed. The 7 stored beforehand makes an
        // untouched margin visible.
        EXPECT_FALSE(GMNewTown::SetupWorldObject(&o));
        EXPECT_FLOAT_EQ(ObjectViewMargin(&o), c.margin) << c.world << " " << c.type;
    }
}

TEST_F(NewTownScenery, ThePerchReleasesItsBirdIntoTheSecondFlyingSlotWheneverItIsFree) {
    OBJECT& bird = g_FlyingCreatures[1];
    const OBJECT saved = bird;
    const struct {
        float height;
        float shadow;
    } perches[] = {{150.0f, 15.0f}, {80.0f, 0.0f}};
    for (const auto& p : perches) {
        // Clearing Live frees the slot. Without it the second perch would find the first one's
        // bird still flying and release none.
        bird.Live = 0;
        OBJECT perch;
        perch.Type = 62;
        perch.Scale = 1.5f;
        perch.Position[0] = 9000.0f;
        perch.Position[2] = p.height;
        EXPECT_TRUE(GMNewTown::TickWorldObject(&perch));
        EXPECT_EQ(perch.HiddenMesh, -2);
        ASSERT_EQ(bird.Live, 1);
        EXPECT_EQ(bird.Type, 192);
        EXPECT_FLOAT_EQ(bird.Position[0], 9000.0f);
        EXPECT_FLOAT_EQ(CreatureTurnStep(&bird), 15.0f);
        // The value read through CreatureSpeed is compared with the table's shadow column: 15 from
        // the perch at height 150 and 0 from the one at 80.
        EXPECT_FLOAT_EQ(CreatureSpeed(&bird), p.shadow);
        // A bird already flying is left alone.
        bird.Position[0] = 1.0f;
        GMNewTown::TickWorldObject(&perch);
        EXPECT_FLOAT_EQ(bird.Position[0], 1.0f);
    }
    bird = saved;
}

TEST_F(NewTownScenery, TheMountedTownsfolkRideTheirOwnMounts) {
    // The first pair spells out its type so that the element type of the list can be deduced; the
    // second is converted to it.
    for (const auto& [type, mount] : {std::pair<int, int>{136, 386}, {146, 226}}) {
        SCOPED_TRACE(type);
        OBJECT place;
        place.Type = type;
        place.HiddenMesh = -1;
        GMNewTown::DrawWorldObjectEffects(&place, nullptr);
        ASSERT_NE(place.Owner, nullptr);
        int riding = 0;
        for (OBJECT& f : g_Followers)
            if (f.Live && f.Owner == place.Owner) {
                EXPECT_EQ(f.Type, mount);
                ++riding;
            }
        EXPECT_EQ(riding, 1);
        // g_Followers is global and outlives the test, so the mount is taken off its rider here.
        RemoveFollowers(place.Owner);
    }
}

}  // namespace
