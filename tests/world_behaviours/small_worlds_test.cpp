// The PK field, Santa town, market, duel arena and fourth Doppelganger arena: their objects' set-up only in
// their own world, their invisible emitters with what they make and where, the arena's scenery ticks and
// bone emitters, and the market's rain with its splash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/fake_calls.h"
#include "platform/clock.h"
#include "world/object_lights.h"
#include "world/world_objects.h"
#include "world_behaviours/behaviour_music.h"
#include "world_behaviours/map_process.h"
#include "world_behaviours/still_skeleton.h"
#include "world_behaviours/world_registry_fixture.h"

namespace {

// Drives the behaviours of several maps through g_MapProcess, and the ambient-particle functions
// of three of them directly. A typical test chooses the map by writing g_MapManager.WorldActive,
// fixes the random draws and the world time, builds a body with Placed or PkBody, makes the call
// and then reads the list in fakes::EffectSpawns(). That list, the active world and the script are
// global, so a loop that counts spawns empties the list before each case. The bool a hook returns
// says whether a module claimed the object, and it is checked apart from the visible result,
// because some hooks act and still answer no.
class SmallWorlds : public WorldRegistryTest {
protected:
    SmallWorlds() : WorldRegistryTest(300.0f) {}
    void TearDown() override {
        // Some tests install a manual clock or register lights. Both outlive a test body, so they
        // are undone here, ahead of the base fixture's own clean-up.
        platform::ResetClockHooks();
        ClearObjectLights();
        WorldRegistryTest::TearDown();
    }
    // A world object as the world load makes it, before any module set it up.
    static OBJECT Placed(int type, float x = 1200.0f, float scale = 1.5f) {
        OBJECT o{};
        o.Type = type;
        o.Scale = scale;
        // The values below are the untouched baseline the tests compare with: alpha 1, hidden mesh
        // -1 and view margin -30. A changed default would make checks such as "HiddenMesh is still
        // -1" mean something else. Tests also count on the position (1200, 3400, 80) and the scale
        // of 1.5.
        o.Alpha = 1.0f;
        o.HiddenMesh = -1;
        o.Position[0] = x;
        o.Position[1] = 3400.0f;
        o.Position[2] = 80.0f;
        ObjectViewMargin(&o) = -30.0f;
        return o;
    }
};

// Offered every new object of every world, the Santa town, the duel arena and the second arena widen their
// types wherever no earlier object took them; the PK field only in its own world (the second arena takes
// its types elsewhere).
TEST_F(SmallWorlds, WideViewMarginForTheirTypesInEveryWorldButThePkFieldsOwn) {
    // A margin of -30 in a row means that nobody claimed the type, since that is what Placed
    // wrote. Type 7 stays at -30 even in world 63, where types 0 and 6 are widened.
    const struct {
        int world, type;
        float margin;
    } cases[] = {
        {63, 0, -300.0f}, {63, 6, -300.0f}, {63, 7, -30.0f}, {0, 3, -300.0f}, {0, 7, -30.0f},  // PK field
        {62, 12, -300.0f}, {62, 25, -300.0f}, {0, 21, -300.0f}, {10, 21, -300.0f}, {79, 13, -300.0f},  // Santa
        {62, 14, -30.0f}, {64, 0, -300.0f}, {64, 32, -300.0f}, {0, 32, -300.0f}, {2, 1, -300.0f},  // duel arena
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " type " + std::to_string(c.type));
        g_MapManager.WorldActive = c.world;
        OBJECT o = Placed(c.type);
        // The answer has to agree with the margin: true exactly for the rows whose margin moved
        // away from -30. A module that widened the margin but answered no would fail here.
        EXPECT_EQ(g_MapProcess->SetupWorldObject(&o), c.margin != -30.0f);
        EXPECT_FLOAT_EQ(ObjectViewMargin(&o), c.margin);
    }
}

// Every type-67 object that reaches the registry, in any world, is set up as a lamp post.
TEST_F(SmallWorlds, MarketLampPostsCastLightInEveryWorld) {
    // World 0 stands for a map with no link to the market, so the pair shows that the lamp set-up
    // does not look at the active world.
    for (int world : {79, 0}) {
        SCOPED_TRACE("world " + std::to_string(world));
        g_MapManager.WorldActive = world;
        OBJECT lamp = Placed(67);
        // The registry's answer stays no, so later objects are asked too.
        EXPECT_FALSE(g_MapProcess->SetupWorldObject(&lamp));
        EXPECT_EQ(lamp.HiddenMesh, -2);
        EXPECT_TRUE(IsObjectLight(&lamp));
        EXPECT_FLOAT_EQ(lamp.BoundingBoxMax[0], 100.0f);
        EXPECT_FLOAT_EQ(lamp.BoundingBoxMax[2], 160.0f);
        // The next pass builds a new lamp, which may sit at the same stack address. Emptying the
        // lights makes sure its IsObjectLight answer comes from its own set-up and not from the
        // pass before.
        ClearObjectLights();
    }
    // The neighbouring type 66 shows that the match is on the exact type: the hidden mesh keeps
    // its -1 and no light is registered.
    OBJECT other = Placed(66);
    EXPECT_FALSE(g_MapProcess->SetupWorldObject(&other));
    EXPECT_EQ(other.HiddenMesh, -1);
    EXPECT_FALSE(IsObjectLight(&other));
}

// The part of a recorded spawn that the emitter table compares. The kind is a letter: 'P' for a
// particle and 'S' for a sprite here, while later tests also meet 'E' for an effect and 'R' for a
// ribbon.
struct Spawn {
    char kind;
    int type, subType;
    float size;  // a particle's scale, a sprite's size
};

// Copies the record in the order of making, so index i here and index i in fakes::EffectSpawns()
// are the same spawn. The emitter test relies on that when it reads the positions, which Spawn
// leaves out, from the original list.
std::vector<Spawn> Made() {
    std::vector<Spawn> out;
    for (const fakes::EffectSpawn& s : fakes::EffectSpawns()) out.push_back({s.kind, s.type, s.subType, s.scale});
    return out;
}

// Every emitter hides its model and makes its particles and sprites at its own place.
TEST_F(SmallWorlds, EmittersMakeTheirPicturesAtTheirPlace) {
    // The random column is the script of draws for that call. Type 1 of world 63 makes its
    // particle on a draw of 0 and nothing on 1, yet is claimed both times. In world 64 it is the
    // reverse: types 35 and 36 make their pictures and still answer no. Particle sizes of 1.5
    // equal the scale Placed gives, while 32290 comes out at 1.0 in spite of it.
    const struct {
        int world, type;
        std::vector<int> random;
        float time;
        std::vector<Spawn> made;
        bool handled;
    } cases[] = {
        {63, 1, {0}, 0.0f, {{'P', 32101, 60, 1.5f}}, true},
        {63, 1, {1}, 0.0f, {}, true},
        {63, 5, {0}, 0.0f, {{'P', 32101, 21, 1.5f}}, true},
        {63, 6, {1}, 0.0f, {{'S', 32002, 0, 3.0f}, {'P', 32369, 4, 1.5f}}, true},
        {64, 35, {0}, 0.0f, {{'P', 32101, 14, 1.5f}}, false},
        {64, 36, {2}, 0.0f, {{'S', 32002, 0, 3.0f}, {'P', 32391, 0, 1.5f}}, false},
        {79, 54, {}, 0.0f, {{'P', 32290, 0, 1.0f}}, true},
        {79, 55, {}, 0.0f, {{'P', 32288, 8, 1.5f}}, true},
        {79, 56, {0}, 0.0f, {{'P', 32287, 4, 1.5f}}, true},
        {79, 57, {0}, 0.0f, {{'S', 32002, 0, 3.0f}, {'P', 32390, 0, 1.5f}}, true},
        {79, 58, {}, 0.0f, {{'S', 32002, 0, 30.0f}}, true},
        {62, 27, {}, 0.0f, {{'S', 32002, 0, 12.0f}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " type " + std::to_string(c.type));
        fakes::EffectSpawns().clear();
        g_MapManager.WorldActive = c.world;
        g_fWorldTime = c.time;
        SetRandomScript(c.random);
        OBJECT o = Placed(c.type);
        EXPECT_EQ(g_MapProcess->DrawWorldObjectEffects(&o, nullptr), c.handled);
        const std::vector<Spawn> made = Made();
        // The sizes must match before the loop indexes both lists. ASSERT leaves the whole test on
        // a mismatch, so later rows are then not run.
        ASSERT_EQ(made.size(), c.made.size());
        for (size_t i = 0; i < made.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(made[i].kind, c.made[i].kind);
            EXPECT_EQ(made[i].type, c.made[i].type);
            EXPECT_EQ(made[i].subType, c.made[i].subType);
            EXPECT_FLOAT_EQ(made[i].size, c.made[i].size);
            EXPECT_FLOAT_EQ(fakes::EffectSpawns()[i].position[0], 1200.0f);
            EXPECT_FLOAT_EQ(fakes::EffectSpawns()[i].position[1], 3400.0f);
        }
    }
}

TEST_F(SmallWorlds, TheSantaTownLightsPulseInTheirOwnColours) {
    g_MapManager.WorldActive = 62;
    g_fWorldTime = 0.0f;  // a = 1
    const struct {
        int type;
        float light[3];
    } cases[] = {{26, {0.8f, 0.2f, 0.0f}}, {27, {0.0f, 0.2f, 0.8f}}, {28, {0.0f, 0.6f, 0.6f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        fakes::EffectSpawns().clear();
        OBJECT o = Placed(c.type);
        // The tick hides the model and the draw makes the light, so both run in that order on one
        // object, as a frame would need them. The single sprite's colour is compared with a
        // tolerance because it is computed from the pulse.
        EXPECT_TRUE(g_MapProcess->TickWorldObject(&o));
        EXPECT_EQ(o.HiddenMesh, -2);
        ASSERT_TRUE(g_MapProcess->DrawWorldObjectEffects(&o, nullptr));
        ASSERT_EQ(fakes::EffectSpawns().size(), 1u);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(fakes::EffectSpawns()[0].light[k], c.light[k], 1e-5f);
    }
}

TEST_F(SmallWorlds, ThePkWaterfallRunsInTheWindowItsPlacePicks) {
    g_MapManager.WorldActive = 63;
    // The object's x picks the window and the world time moves v. The time 1570.8 is 1000 times
    // half pi, where a sine of time / 1000 is 1, which fits v = 100, and v = 50 fits time 0. So x
    // = 2 pours 20 drops at v = 100 and none at 50, while x = 3 does the opposite.
    const struct {
        float x, time;
        size_t drops;
    } cases[] = {
        // x mod 3 = 2: the window [90, 100]; x mod 3 = 0: [30, 70].
        {2.0f, 1570.8f, 20},   // v = 100
        {2.0f, 0.0f, 0},       // v = 50
        {3.0f, 0.0f, 20},      // v = 50
        {3.0f, 1570.8f, 0},    // v = 100
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        fakes::EffectSpawns().clear();
        g_fWorldTime = c.time;
        OBJECT o = Placed(0, c.x);
        // The object is claimed even when v is outside its window, so a true answer does not mean
        // that water was made.
        EXPECT_TRUE(g_MapProcess->DrawWorldObjectEffects(&o, nullptr));
        EXPECT_EQ(fakes::EffectSpawnsOf('P', 32287).size(), c.drops);
    }
}

TEST_F(SmallWorlds, TheDuelArenaFlameLightsTheGroundAndIsNeverDrawn) {
    g_MapManager.WorldActive = 64;
    for (int type : {34, 35, 36}) {
        SCOPED_TRACE(type);
        SetRandomScript({2});
        OBJECT o = Placed(type);
        // The tick hides the model and still answers no, so a caller can't take false to mean that
        // the object was left alone.
        EXPECT_FALSE(g_MapProcess->TickWorldObject(&o));
        EXPECT_EQ(o.HiddenMesh, -2);
    }
    // The same type in another world keeps its hidden mesh of -1, which shows that hiding depends
    // on the active world and not on the type alone.
    g_MapManager.WorldActive = 0;
    OBJECT o = Placed(34);
    g_MapProcess->TickWorldObject(&o);
    EXPECT_EQ(o.HiddenMesh, -1);
}

TEST_F(SmallWorlds, RainFallsAroundTheHeroTiltedAndSplashesOnceWhereItLands) {
    g_MapManager.WorldActive = 79;
    Particle drop{};
    // With these draws the drop starts at (5000, 6000, 500), straight above the point from which
    // the sound tests measure their distances. The order of the numbers matters, because each draw
    // takes the next one.
    SetRandomScript({800, 500, 0, 23});
    ASSERT_TRUE(GMUnitedMarketPlace::CreateAmbientParticle(&drop));
    EXPECT_EQ(drop.Type, 30359);
    EXPECT_FLOAT_EQ(drop.Position[0], 5000.0f);
    EXPECT_FLOAT_EQ(drop.Position[1], 6000.0f);
    EXPECT_FLOAT_EQ(drop.Position[2], 500.0f);
    // A fall of 43 a frame, tilted by 30 degrees.
    const float speed = std::sqrt(drop.Velocity[0] * drop.Velocity[0] + drop.Velocity[1] * drop.Velocity[1] +
                                  drop.Velocity[2] * drop.Velocity[2]);
    // The tilt must turn the fall without changing its length: at 30 degrees the vertical part is
    // 43 * cos 30, about 37.24, and the sideways part 21.5. Checking the length and the z part
    // together pins both down without fixing the direction of the slant.
    EXPECT_NEAR(speed, 43.0f, 1e-3f);
    EXPECT_NEAR(drop.Velocity[2], -43.0f * std::cos(30.0f * 3.14159265f / 180.0f), 1e-3f);

    // From here the drop is set by hand. It has to be live first, or the check that landing ends
    // it would prove nothing. With no sideways speed it comes down on the spot.
    drop.Live = 1;
    drop.Position[2] = 30.0f;
    drop.Velocity[0] = drop.Velocity[1] = 0.0f;
    drop.Velocity[2] = -20.0f;
    fakes::EffectSpawns().clear();
    // The first step takes 20 off a height of 30, and the drop is still falling, so there must be
    // no splash yet. This guards against a splash on each step of the fall.
    EXPECT_TRUE(GMUnitedMarketPlace::MoveAmbientParticle(&drop));
    EXPECT_TRUE(drop.Live);
    EXPECT_TRUE(fakes::EffectSpawns().empty());
    // The script is set just before the second move because this is the step that chooses a
    // splash. The drop then ends at height 10, and its one splash is made at the same height.
    SetRandomScript({0});  // the rarer of the two splashes
    EXPECT_TRUE(GMUnitedMarketPlace::MoveAmbientParticle(&drop));
    EXPECT_FALSE(drop.Live);
    EXPECT_FLOAT_EQ(drop.Position[2], 10.0f);
    ASSERT_EQ(fakes::EffectSpawns().size(), 1u);
    EXPECT_EQ(fakes::EffectSpawns()[0].type, 30354);
    EXPECT_EQ(fakes::EffectSpawns()[0].subType, 2);
    EXPECT_FLOAT_EQ(fakes::EffectSpawns()[0].position[2], 10.0f);
}

TEST_F(SmallWorlds, OtherAmbientParticlesWanderAndOtherWorldsGoOn) {
    g_MapManager.WorldActive = 79;
    Particle leaf{};
    leaf.Type = 30357;
    // A type other than the rain is still claimed in the market, but its movement is handed to the
    // shared wander routine. The fake's call count shows the hand-over.
    EXPECT_TRUE(GMUnitedMarketPlace::MoveAmbientParticle(&leaf));
    EXPECT_EQ(fakes::Count("WanderAmbientParticle"), 1);
    g_MapManager.WorldActive = 0;
    // The rain's own type is used on purpose, so that both refusals can come from the active world
    // and not from an unknown type.
    Particle rain{};
    rain.Type = 30359;
    EXPECT_FALSE(GMUnitedMarketPlace::MoveAmbientParticle(&rain));
    EXPECT_FALSE(GMUnitedMarketPlace::CreateAmbientParticle(&rain));
}

TEST_F(SmallWorlds, SnowAndEmbersOnlyInTheirWorlds) {
    Particle p{};
    g_MapManager.WorldActive = 62;
    // The first six draws serve the snow alone. The checks take its type, scale and tilt exactly,
    // but of the velocity only that it points down.
    SetRandomScript({0, 0, 800, 500, 0, 7});
    ASSERT_TRUE(CGMSantaTown::CreateAmbientParticle(&p));
    EXPECT_EQ(p.Type, 30358);
    EXPECT_FLOAT_EQ(p.Scale, 12.0f);
    EXPECT_FLOAT_EQ(p.Angle[0], -20.0f);
    EXPECT_LT(p.Velocity[2], 0.0f);
    // Each map's maker is also asked while the other map is active and must refuse. This matters
    // because both can be offered the same particle slot.
    EXPECT_FALSE(CGM_PK_Field::CreateAmbientParticle(&p));
    g_MapManager.WorldActive = 63;
    // No new script is set for the ember, so its checks don't depend on a drawn place: the start
    // must equal the current position, and the colours are fixed.
    ASSERT_TRUE(CGM_PK_Field::CreateAmbientParticle(&p));
    EXPECT_EQ(p.Type, 32239);
    EXPECT_FLOAT_EQ(p.StartPosition[0], p.Position[0]);
    EXPECT_FLOAT_EQ(p.Light[0], 1.0f);
    EXPECT_FLOAT_EQ(p.Light[1], 0.0f);
    EXPECT_FALSE(CGMSantaTown::CreateAmbientParticle(&p));
}

TEST_F(SmallWorlds, MarketNpcsAndDistantMonstersAreLeftAlone) {
    g_MapManager.WorldActive = 79;
    CHARACTER c{};
    // Monster 507 is claimed, so the common choice of action is skipped for it. Its neighbour 506
    // is not, which shows that the claim goes by the exact number.
    c.MonsterType = 507;
    EXPECT_TRUE(g_MapProcess->PickMonsterAction(&c, &c.Object));
    c.MonsterType = 506;
    EXPECT_FALSE(g_MapProcess->PickMonsterAction(&c, &c.Object));
    OBJECT far = Placed(1121);
    // The distance is measured from (5000, 6000). At 501 away the sound is claimed, which keeps it
    // silent, and at 300 the answer is no, so whoever is asked next can play it. The limit lies
    // between those two values.
    far.Position[0] = 5000.0f + 501.0f;
    far.Position[1] = 6000.0f;
    EXPECT_TRUE(g_MapProcess->EmitMonsterSound(&far));
    far.Position[0] = 5000.0f + 300.0f;
    EXPECT_FALSE(g_MapProcess->EmitMonsterSound(&far));
    // Objects 8 and 30 are left to the after-pass.
    OBJECT fountain = Placed(8);
    // Claiming the mesh stops it from being drawn in this pass, and the after-pass flag makes up
    // for it. Without the flag the object would be claimed and then not drawn at all.
    EXPECT_TRUE(g_MapProcess->DrawWorldObjectMesh(&fountain, nullptr, false));
    EXPECT_EQ(ObjectAfterPass(&fountain), 1);
}

TEST_F(SmallWorlds, TheirOwnMonstersAndNpcsAreMadeWhereTheyBelong) {
    // The names are written as raw byte escapes, so the comparison does not depend on the encoding
    // in which this source file is saved. A model of 0 marks a row where SpawnMonster must return
    // null, either for the wrong world or for a number it does not know.
    const struct {
        int world, type;
        int model;  // 0: nothing made
        const char* name;
        float scale;
    } cases[] = {
        {0, 465, 1111, "\xBB\xEA\xC5\xB8\xC5\xAC\xB7\xCE\xBD\xBA", 1.7f},  // Santa Claus in any world
        {62, 467, 1110, "\xB4\xAB\xBB\xE7\xB6\xF7", 1.3f},
        {63, 484, 769, "\xC0\xED\xB4\xF5\xB9\xCC\x20\xB5\xB5\xBB\xEC\xC0\xDA", 0.7f},
        {63, 490, 772, "\xC6\xF7\xBE\xC7\xC7\xD1\x20\xBF\xEB\xBE\xCF\x20\xB0\xC5\xC0\xCE", 1.0f},
        {0, 480, 0, "", 0.0f},  // the field's monsters only in the field
        {63, 492, 0, "", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        g_MapManager.WorldActive = c.world;
        CHARACTER* made = g_MapProcess->SpawnMonster(c.type, 20, 30, 1234);
        if (c.model == 0) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Object.Type, c.model);
        EXPECT_STREQ(made->Name, c.name);
        EXPECT_FLOAT_EQ(made->Object.Scale, c.scale);
        // The key handed to SpawnMonster must reach the character unchanged, since callers have
        // only this number to recognise it by.
        EXPECT_EQ(made->Key, 1234);
        // Takes the character out of play again, so that it does not stay live into the next row.
        // Rows that make nothing have already left the pass above.
        made->Object.Live = 0;
    }
}

TEST_F(SmallWorlds, TheSecondMarketNpcSmokesAndGlowsAtItsBones) {
    g_MapManager.WorldActive = 79;
    BmdModel model;
    model.BoneCount = 80;
    model.Scale = 1.0f;
    // The matrices are zero apart from the x translation, so any offset in the bone's own space
    // vanishes and a point lands exactly at x = k. The array needs 80 entries because the highest
    // bone checked is 79.
    float bones[80][3][4] = {};
    for (int k = 0; k < 80; ++k) bones[k][0][3] = static_cast<float>(k);  // bone k stands at x = k
    OBJECT npc = Placed(1120);
    npc.BoneTransform = bones;
    SetRandomScript({1});
    EXPECT_TRUE(g_MapProcess->DrawMonsterSkill(nullptr, &npc, &model));
    // The order of this list is the order of making. The x values are bone numbers alone, without
    // the 1200 of the object's own place: this NPC's spawns sit where the bone matrix puts them,
    // unlike the field monsters further down, which are expected at 1200 + k.
    const struct {
        char kind;
        int type;
        float x;
    } expected[] = {{'P', 32385, 43}, {'P', 32260, 43}, {'S', 32231, 43}, {'S', 32002, 79},
                    {'S', 32002, 79}, {'S', 32131, 78}, {'S', 32231, 77}, {'S', 32131, 76}};
    const std::vector<fakes::EffectSpawn>& made = fakes::EffectSpawns();
    ASSERT_EQ(made.size(), std::size(expected));
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(made[i].kind, expected[i].kind);
        EXPECT_EQ(made[i].type, expected[i].type);
        EXPECT_FLOAT_EQ(made[i].position[0], expected[i].x);
    }
    npc.BoneTransform = nullptr;
    // The first NPC draws nothing but is handled all the same.
    OBJECT first = Placed(1119);
    fakes::EffectSpawns().clear();
    // This object has no bone matrices at all, so the call also shows that the first NPC is
    // claimed without needing them.
    EXPECT_TRUE(g_MapProcess->DrawMonsterSkill(nullptr, &first, &model));
    EXPECT_TRUE(fakes::EffectSpawns().empty());
}

TEST_F(SmallWorlds, PkMonstersSoundTheirActionUnlessFarFromTheHero) {
    g_MapManager.WorldActive = 63;
    OBJECT far = Placed(770);
    // Far and near both answer true here, unlike in the market, where a near NPC is passed on. The
    // answer only tells that the field owns the type, so an unrelated type, 700, gets false at the
    // same near distance.
    far.Position[0] = 5000.0f + 600.0f;
    far.Position[1] = 6000.0f;
    far.CurrentAction = 3;
    EXPECT_TRUE(g_MapProcess->EmitMonsterSound(&far));
    OBJECT near = far;
    near.Position[0] = 5000.0f + 100.0f;
    EXPECT_TRUE(g_MapProcess->EmitMonsterSound(&near));
    OBJECT other = near;
    other.Type = 700;
    EXPECT_FALSE(g_MapProcess->EmitMonsterSound(&other));
}

// A field monster at x = 1200 whose bone k stands k further, as the renderer poses it.
struct PkBody {
    BmdModel model;
    float bones[80][3][4] = {};
    OBJECT o{};
    PkBody(int type, int action, float frame) {
        model.BoneCount = 80;
        model.Scale = 1.0f;
        for (int k = 0; k < 80; ++k) bones[k][0][3] = static_cast<float>(k);
        o.Type = type;
        o.Live = 1;
        o.Alpha = 1.0f;
        // The shadow starts on so that a test can see it being switched off. The light of 0.5
        // below differs from a plain 1.0, which tells an effect that takes the body's light from
        // one with a fixed light.
        o.CastShadow = 1;
        o.CurrentAction = static_cast<uint16_t>(action);
        o.AnimationFrame = frame;
        o.Position[0] = 1200.0f;
        o.BoneTransform = bones;
        for (float& c : o.Light) c = 0.5f;
    }
};

// The dying assassins leave their body and their head once; the counter that lets them do so is set when
// the field makes them.
TEST_F(SmallWorlds, AFieldAssassinDiesIntoItsBodyAndItsFlyingHeadOnce) {
    g_MapManager.WorldActive = 63;
    const struct {
        int monster, model, body, head;
    } cases[] = {{486, 770, 513, 511}, {487, 771, 512, 510}, {488, 771, 512, 510}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monster);
        // The spawn is made only to check the starting counter of 100. The death itself is played
        // on a separate PkBody, which has the bones the effects need and is given the same 100.
        CHARACTER* made = g_MapProcess->SpawnMonster(c.monster, 20, 30, 77);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Object.UserInt1, 100);
        made->Object.Live = 0;
        PkBody b(c.model, 6, 1.0f);
        b.o.UserInt1 = 100;
        // The body is kept across both rounds. Round 0 makes the two effects and lowers the
        // counter from 100 to 90; round 1 finds 90 and must make none, although the action is
        // still the dying one.
        for (int round = 0; round < 2; ++round) {
            fakes::EffectSpawns().clear();
            EXPECT_TRUE(g_MapProcess->DrawWorldObjectMesh(&b.o, &b.model, false));  // the body is not drawn
            EXPECT_TRUE(g_MapProcess->DrawMonsterSkill(nullptr, &b.o, &b.model));
            std::vector<fakes::EffectSpawn> effects;
            // Other kinds of spawn are ignored, because this test is only about the body and the
            // head, and both are of kind 'E'.
            for (const fakes::EffectSpawn& e : fakes::EffectSpawns())
                if (e.kind == 'E') effects.push_back(e);
            if (round == 1) {
                EXPECT_TRUE(effects.empty());
                continue;
            }
            ASSERT_EQ(effects.size(), 2u);
            EXPECT_EQ(effects[0].type, c.body);
            EXPECT_FLOAT_EQ(effects[0].position[0], 1200.0f);
            EXPECT_FLOAT_EQ(effects[0].light[0], 0.5f);
            EXPECT_EQ(effects[1].type, c.head);
            // The head starts at the bone, 1200 + 5, with a full light of its own, while the body
            // starts at the object's place and takes the object's 0.5.
            EXPECT_FLOAT_EQ(effects[1].position[0], 1205.0f);  // at bone 5
            EXPECT_FLOAT_EQ(effects[1].light[0], 1.0f);
            for (const auto& e : effects) {
                EXPECT_EQ(e.owner, &b.o);
                EXPECT_EQ(e.targetKey, 0);
            }
            EXPECT_EQ(b.o.UserInt1, 90);
            EXPECT_EQ(b.o.CastShadow, 0);
        }
    }
    // A living assassin is drawn by the field's own passes, and makes no death effect.
    fakes::EffectSpawns().clear();
    // Only the action differs from the dying case: 3 instead of 6. The counter must stay at 100,
    // or the monster would have nothing left to trigger its effects when it does die.
    PkBody alive(770, 3, 1.0f);
    alive.o.UserInt1 = 100;
    EXPECT_TRUE(g_MapProcess->DrawWorldObjectMesh(&alive.o, &alive.model, false));
    EXPECT_TRUE(fakes::EffectSpawns().empty());
    EXPECT_EQ(alive.o.UserInt1, 100);
}

// The living monsters are the field's to draw: the zombies' mark at bone 9, the assassins' body light
// left dimmed and tinted by their last two passes; in another world the common body draws them.
TEST_F(SmallWorlds, TheFieldDrawsItsOwnMonstersWithTheirGlowsAndTints) {
    const struct {
        int model;
        float light[3];  // the body light after the passes, from (1, 1, 1)
        int marks;       // sprites 32400 at bone 9
    } cases[] = {{767, {1, 1, 1}, 1}, {768, {1, 1, 1}, 1}, {769, {1, 1, 1}, 0},
                 {770, {1.3f, 0.65f, 0.26f}, 0}, {771, {1.3f, 0.65f, 0.26f}, 0}, {772, {1, 1, 1}, 0}};
    for (int world : {63, 0}) {
        g_MapManager.WorldActive = world;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(world) + " " + std::to_string(c.model));
            fakes::EffectSpawns().clear();
            PkBody b(c.model, 2, 1.0f);
            // Starting from 1 lets the expected values show the tint directly: a body light of
            // (1.3, 0.65, 0.26) remains after the passes for the assassins, and (1, 1, 1) for the
            // others.
            for (float& l : b.model.Light) l = 1.0f;
            EXPECT_EQ(g_MapProcess->DrawWorldObjectMesh(&b.o, &b.model, false), world == 63);
            int marks = 0;
            for (const auto& e : fakes::EffectSpawns()) {
                if (e.kind != 'S' || e.type != 32400) continue;
                ++marks;
                // Bone 9 of a body at 1200 gives 1209. The blue part of the mark is 0.5 although
                // the model's light is 1.
                EXPECT_FLOAT_EQ(e.position[0], 1209.0f);
                EXPECT_FLOAT_EQ(e.light[2], 0.5f);
            }
            const bool field = world == 63;
            EXPECT_EQ(marks, field ? c.marks : 0);
            for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(b.model.Light[k], field ? c.light[k] : 1.0f);
        }
    }
}

// Block 67 rests on frame 1 until a 2-in-1000 draw lets it swing once and smokes through its swing; 68
// smokes early in its run; both carry two red flares.
TEST_F(SmallWorlds, TheFieldsBlocksRestTillTheirSwingAndSmokeInTheirFrames) {
    g_MapManager.WorldActive = 63;
    // The hold word is -1 at rest and 1 in a swing. From rest at frame 1.6, a draw of 5 puts the
    // block back on frame 1 and keeps -1; a draw of 1 also puts it back but sets the hold to 1, so
    // the swing moves from the next tick on. At 36 the hold falls back to -1 but at 45 it does
    // not, so the end is a window of frames and not a threshold.
    const struct {
        int type;
        float frame;
        int16_t hold;
        std::vector<int> script;
        float frameAfter;
        int16_t holdAfter;
        int smoke;  // the smoke's sub-type, 0 for none
    } cases[] = {
        {67, 1.6f, -1, {5}, 1.0f, -1, 0},   {67, 1.6f, -1, {1}, 1.0f, 1, 0},  {67, 1.6f, 1, {}, 1.6f, 1, 0},
        {67, 36.0f, 1, {}, 36.0f, -1, 63},  {67, 45.0f, 1, {}, 45.0f, 1, 63}, {67, 50.0f, 1, {}, 50.0f, 1, 0},
        {68, 8.0f, 0, {}, 8.0f, 0, 18},     {68, 13.0f, 0, {}, 13.0f, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " frame " + std::to_string(c.frame));
        fakes::EffectSpawns().clear();
        SetRandomScript(c.script);
        PkBody b(c.type, 0, c.frame);
        // The hold is written after the body is built because PkBody leaves it at zero, and block
        // 67 needs either -1 or 1 to tell rest from swing.
        b.o.UserWord3 = c.hold;
        EXPECT_TRUE(g_MapProcess->DrawWorldObjectMesh(&b.o, &b.model, false));
        EXPECT_FLOAT_EQ(b.o.AnimationFrame, c.frameAfter);
        EXPECT_EQ(b.o.UserWord3, c.holdAfter);
        int flares = 0, smoke = 0;
        for (const auto& e : fakes::EffectSpawns()) {
            // The comparison adds 1 for each red flare. The smoke variable keeps the sub-type of
            // the smoke seen, and 0 stands for none because the sub-types expected here are 63 and
            // 18.
            flares += e.kind == 'S' && e.type == 32002;
            if (e.kind == 'P' && e.type == 32101) smoke = e.subType;
        }
        EXPECT_EQ(flares, 2);
        EXPECT_EQ(smoke, c.smoke);
    }
}

// The gladiator's, the butcher's and the assassins' swings leave five samples of their points a tick,
// only in their frames of an attack.
TEST_F(SmallWorlds, TheFieldsSwingsTrailFiveSamplesInTheirWindows) {
    BmdModel skeleton;
    LoadSkeleton(skeleton);
    // Rows that expect points name a kind, and most name a key too. Model 770 is counted over all
    // its keys, 25 being five samples for each of five points, while the 771 row looks at key 4
    // alone and so gets 5. Rows that expect nothing use the bare call name, so that a point of any
    // kind would fail them.
    const struct {
        int world, model, action;
        float frame;
        const char* point;
        size_t points;
    } cases[] = {
        {63, 768, 3, 5.0f, "AddWeaponSwingPoint kind 0 key 0", 5}, {63, 768, 4, 7.5f, "AddWeaponSwingPoint", 0},
        {63, 769, 4, 4.0f, "AddWeaponSwingPoint kind 0 key 0", 5}, {63, 769, 2, 5.0f, "AddWeaponSwingPoint", 0},
        {63, 770, 3, 8.0f, "AddWeaponSwingPoint kind 5", 25},      {63, 771, 4, 3.0f, "AddWeaponSwingPoint kind 5 key 4", 5},
        {63, 767, 3, 5.0f, "AddWeaponSwingPoint", 0},              {0, 770, 3, 5.0f, "AddWeaponSwingPoint", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + " " + std::to_string(c.model) + " frame " + std::to_string(c.frame));
        g_MapManager.WorldActive = c.world;
        CHARACTER monster;
        monster.Object.Type = c.model;
        monster.Object.CurrentAction = static_cast<uint16_t>(c.action);
        monster.Object.AnimationFrame = c.frame;
        // The call log is not emptied between rows, so only the growth during this one call is
        // compared.
        const size_t before = CallsLike(c.point);
        g_MapProcess->DrawWeaponTrail(&monster, &monster.Object, &skeleton);
        EXPECT_EQ(CallsLike(c.point) - before, c.points);
    }
}

TEST_F(SmallWorlds, ADyingAssassinsBonesBurnOutInItsOwnColour) {
    g_MapManager.WorldActive = 63;
    const struct {
        int model;
        std::vector<int> flames;  // the three textures one of which each particle takes
        float light;              // the red of the particles' light
    } cases[] = {{770, {32390, 32369, 32391}, 1.0f}, {771, {32392, 32393, 32394}, 0.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        fakes::EffectSpawns().clear();
        PkBody b(c.model, 6, 1.0f);
        EXPECT_TRUE(g_MapProcess->DrawMonsterEffects(&b.o, &b.model));
        // The glows are gathered in order, which ties the larger 2.5 to the first bone. The
        // particles are only counted and checked for belonging to the right set, because no script
        // is set and any of the three textures may come up.
        std::vector<float> glows;
        int flames = 0;
        for (const fakes::EffectSpawn& e : fakes::EffectSpawns()) {
            if (e.kind == 'S') glows.push_back(e.scale);
            if (e.kind != 'P') continue;
            EXPECT_NE(std::find(c.flames.begin(), c.flames.end(), e.type), c.flames.end()) << e.type;
            EXPECT_FLOAT_EQ(e.light[0], c.light);
            ++flames;
        }
        EXPECT_EQ(glows, (std::vector<float>{2.5f, 1.0f, 1.0f}));  // bones 5, 6 and 7
        EXPECT_EQ(flames, 6);
        // Alive, the assassin is the field's own but burns nothing.
        fakes::EffectSpawns().clear();
        PkBody alive(c.model, 3, 1.0f);
        EXPECT_TRUE(g_MapProcess->DrawMonsterEffects(&alive.o, &alive.model));
        EXPECT_TRUE(fakes::EffectSpawns().empty());
    }
}

TEST_F(SmallWorlds, TheMagmaGiantsMarkTheGroundUnderTheSteppingFootInTheirWindows) {
    g_MapManager.WorldActive = 63;
    // Model 773 leaves its print in action 2 at frames 2.0 and 2.4 but not at 2.5, so the window
    // closes in between. Bones 36 and 42 are the two feet, each with its own mark type, and in
    // action 4 the print of model 772 is larger and its smoke grows from 1 to 4.
    const struct {
        int model, action;
        float frame;
        int mark, bone;  // mark 0: no footprint
        float scale, smoke;
    } cases[] = {
        {773, 2, 2.0f, 514, 36, 1.3f, 1.0f}, {773, 2, 2.4f, 514, 36, 1.3f, 1.0f}, {772, 2, 7.2f, 515, 42, 1.3f, 1.0f},
        {772, 4, 6.3f, 515, 42, 1.6f, 4.0f}, {773, 2, 2.5f, 0, 0, 0, 0},          {773, 4, 2.2f, 0, 0, 0, 0},
        {772, 3, 6.2f, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + " action " + std::to_string(c.action) + " frame " +
                     std::to_string(c.frame));
        fakes::EffectSpawns().clear();
        // The draw also matters for the check of the last spawn below: smoke at bone 7 would be
        // one more particle in the list.
        SetRandomScript({1});  // no smoke at bone 7 this frame
        PkBody b(c.model, c.action, c.frame);
        EXPECT_TRUE(g_MapProcess->DrawMonsterSkill(nullptr, &b.o, &b.model));
        const std::vector<fakes::EffectSpawn>& made = fakes::EffectSpawns();
        int sprites = 0;
        for (const auto& e : made) sprites += e.kind == 'S' && e.type == 32400 ? 1 : 0;
        EXPECT_EQ(sprites, 3);  // the glows at bones 3, 37 and 43
        std::vector<fakes::EffectSpawn> marks;
        for (const auto& e : made)
            if (e.kind == 'E') marks.push_back(e);
        // The three glows are made whether or not a foot comes down, so they are checked before
        // the rows without a footprint leave the pass.
        if (!c.mark) {
            EXPECT_TRUE(marks.empty());
            continue;
        }
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].type, c.mark);
        EXPECT_FLOAT_EQ(marks[0].position[0], 1200.0f + static_cast<float>(c.bone));
        EXPECT_FLOAT_EQ(marks[0].scale, c.scale);
        EXPECT_EQ(marks[0].targetKey, -1);
        EXPECT_EQ(marks[0].owner, &b.o);
        // Calling back() on an empty list is undefined, hence the check first. The smoke must be
        // the last thing made, after the footprint.
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(made.back().kind, 'P');
        EXPECT_EQ(made.back().type, 32101);
        EXPECT_EQ(made.back().subType, 62);
        EXPECT_FLOAT_EQ(made.back().scale, c.smoke);
    }
    // Outside the field its monsters are not its own.
    g_MapManager.WorldActive = 0;
    // Frame 2.2 in action 2 lies inside the window that leaves a print in the field, so the
    // refusal here comes from the world and not from the frame.
    PkBody away(773, 2, 2.2f);
    EXPECT_FALSE(g_MapProcess->DrawMonsterSkill(nullptr, &away.o, &away.model));
}

// What the fourth arena made, in order: a ribbon's other end in (toX, toY).
struct ArenaSpawn {
    char kind;
    int type, subType;
    float x, y, z;
    bool owned;  // the object is the owner (a ribbon's target)
    float toX = 0.0f, toY = 0.0f;
};

void ExpectMade(const OBJECT& o, const std::vector<ArenaSpawn>& want) {
    const std::vector<fakes::EffectSpawn>& made = fakes::EffectSpawns();
    // This ASSERT leaves only this helper and not the test that called it, so the caller's loop
    // and any restoring after it still run.
    ASSERT_EQ(made.size(), want.size());
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(made[i].kind, want[i].kind);
        EXPECT_EQ(made[i].type, want[i].type);
        EXPECT_EQ(made[i].subType, want[i].subType);
        EXPECT_FLOAT_EQ(made[i].position[0], want[i].x);
        EXPECT_FLOAT_EQ(made[i].position[1], want[i].y);
        EXPECT_FLOAT_EQ(made[i].position[2], want[i].z);
        // Ownership is compared as yes or no: a row with false accepts any owner but this object,
        // including none.
        EXPECT_EQ(made[i].owner == &o, want[i].owned);
        if (made[i].kind != 'R') continue;
        EXPECT_FLOAT_EQ(made[i].target[0], want[i].toX);
        EXPECT_FLOAT_EQ(made[i].target[1], want[i].toY);
    }
}

TEST_F(SmallWorlds, TheFourthArenasEmittersMakeTheirParticlesOnlyInTheirWorld) {
    const ArenaSpawn water{'P', 32286, 2, 1200, 3400, 80, false};
    const ArenaSpawn cloud{'P', 32146, 2, 1200, 3400, 80, true};
    // The flare's draws of 10 and 80 put it at 1200 - 35 and 3400 + 35, which is each draw less
    // 45. The clouds look at the hidden mesh instead of a draw: -1 means no tick has hidden the
    // object yet and makes all 20, and -2 makes none. For the flash, 3 * 1024 + 9 leaves 9, inside
    // the first ten, and + 10 leaves 10, just past them.
    const struct {
        const char* what;
        int world, type, hidden;
        std::vector<int> random;
        uint32_t clock;
        std::vector<ArenaSpawn> made;
        bool handled;
    } cases[] = {
        {"water on an even draw", 68, 81, -1, {0}, 0, {water}, true},
        {"no water on an odd draw", 68, 81, -1, {1}, 0, {}, true},
        {"no arena water in the third arena", 67, 81, -1, {0}, 0, {}, false},
        {"spray every frame", 68, 82, -1, {}, 0, {{'P', 32288, 3, 1200, 3400, 80, false}}, true},
        {"mist one in three", 68, 83, -1, {3}, 0, {{'P', 32287, 1, 1200, 3400, 80, false}}, true},
        {"smoke one in three", 68, 59, -1, {0}, 0, {{'P', 32101, 13, 1200, 3400, 80, false}}, true},
        {"embers one in three", 68, 61, -1, {2}, 0, {}, true},
        {"sparkles, the second kind and the first", 68, 47, -1, {1}, 0,
         {{'P', 32393, 6, 1200, 3400, 80, false}, {'P', 32392, 2, 1200, 3400, 80, false}}, true},
        {"a flare drifting within the object's width", 68, 48, -1, {0, 10, 80}, 0,
         {{'P', 32002, 15, 1165, 3435, 80, true}}, true},
        {"clouds before the first tick", 68, 107, -1, {}, 0, std::vector<ArenaSpawn>(20, cloud), true},
        {"no clouds after it", 68, 108, -2, {}, 0, {}, true},
        {"the flash in the first ten milliseconds of 1024", 68, 37, -1, {}, 3 * 1024 + 9,
         {{'E', 176, 3, 1200, 3400, 80, true}}, true},
        {"no flash after them", 68, 37, -1, {}, 3 * 1024 + 10, {}, true},
        {"a type the arena does not know", 68, 36, -1, {}, 0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fakes::EffectSpawns().clear();
        g_MapManager.WorldActive = c.world;
        SetRandomScript(c.random);
        // The flash reads the platform clock and not g_fWorldTime, so it needs a manual clock.
        // TearDown takes it away again.
        platform::UseManualClock(c.clock);
        OBJECT o = Placed(c.type);
        o.HiddenMesh = c.hidden;
        EXPECT_EQ(g_MapProcess->DrawWorldObjectEffects(&o, nullptr), c.handled);
        ExpectMade(o, c.made);
        // Type 37 is hidden by the draw itself, with or without a flash in that frame, so no tick
        // is needed first.
        if (c.type == 37) { EXPECT_EQ(o.HiddenMesh, -2); }
    }
}

// The shared bones as the renderer left them: bone b stands at (100 b, 10 b, 200).
TEST_F(SmallWorlds, TheFourthArenasBoneEmittersMakeTheirBoltsSparksAndFlaresAtTheirBones) {
    // The shared matrices are global and other tests may read them, so they are copied here and
    // put back at the end. Use EXPECT in this test body: an ASSERT would return early and skip the
    // restoring.
    float saved[8][3][4];
    std::memcpy(saved, g_SharedBoneMatrices, sizeof saved);
    for (int b = 0; b < 8; ++b) {
        std::memset(g_SharedBoneMatrices[b], 0, sizeof saved[0]);
        // The rotation is the identity, so unlike in the zeroed matrices of the other tests an
        // offset in bone space shows up in the result unchanged.
        for (int k = 0; k < 3; ++k) g_SharedBoneMatrices[b][k][k] = 1.0f;
        g_SharedBoneMatrices[b][0][3] = 100.0f * b;
        g_SharedBoneMatrices[b][1][3] = 10.0f * b;
        g_SharedBoneMatrices[b][2][3] = 200.0f;
    }
    BmdModel model;
    model.BoneCount = 8;
    g_MapManager.WorldActive = 68;
    // The bolt runs from bone 1 at (100, 10) to bone 2 at (200, 20). The spark and the star sit on
    // bone 4 at (400, 40); the star belongs to the object and the spark does not.
    const ArenaSpawn bolt{'R', 32134, 8, 100, 10, 200, false, 200, 20};
    const ArenaSpawn spark{'P', 32054, 0, 400, 40, 200, false}, star{'S', 32049, 0, 400, 40, 200, true};
    // For type 105 the spark and the star come with either fifth draw, and only the ribbon needs
    // the 0. Its far end (430, 80) is bone 4 at (400, 40) plus 30 and 40, and its height is 10
    // above the bone. Type 70 makes the same star twice at bone 6.
    const struct {
        int type;
        std::vector<int> random;
        std::vector<ArenaSpawn> made;
    } cases[] = {
        {98, {0}, {{'P', 32300, 2, 100, 10, 200, false}}},
        {98, {1}, {}},
        {92, {1}, {bolt}},
        {92, {31}, {bolt}},
        {92, {0}, {}},
        // Both ends' x, then both ends' y, then the one-in-twenty chance.
        {105, {20, 30, 10, 40, 0}, {spark, star, {'R', 32134, 8, 330, 30, 210, false, 430, 80}}},
        {105, {20, 30, 10, 40, 1}, {spark, star}},
        {110, {}, {{'S', 32002, 0, 100, 10, 200, true}}},
        {70, {}, {{'S', 32049, 0, 600, 60, 200, true}, {'S', 32049, 0, 600, 60, 200, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " first draw " +
                     std::to_string(c.random.empty() ? -1 : c.random[0]));
        fakes::EffectSpawns().clear();
        SetRandomScript(c.random);
        OBJECT o = Placed(c.type);
        EXPECT_TRUE(g_MapProcess->DrawWorldObjectEffects(&o, &model));
        ExpectMade(o, c.made);
    }
    std::memcpy(g_SharedBoneMatrices, saved, sizeof saved);
}

TEST_F(SmallWorlds, TheFourthArenasTickHidesSpeedsScrollsAndTimesItsScenery) {
    g_MapManager.WorldActive = 68;
    g_fWorldTime = 0.0f;
    for (int type : {47, 48, 59, 62, 81, 82, 83, 107, 108}) {
        SCOPED_TRACE(type);
        OBJECT o = Placed(type);
        EXPECT_TRUE(g_MapProcess->TickWorldObject(&o));
        EXPECT_EQ(o.HiddenMesh, -2);
    }
    const struct {
        int type;
        float speed;
    } speeds[] = {{44, 0.02f}, {46, 0.01f}, {70, 0.04f}, {90, 0.04f}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(s.type);
        OBJECT o = Placed(s.type);
        EXPECT_TRUE(g_MapProcess->TickWorldObject(&o));
        EXPECT_FLOAT_EQ(ObjectAnimationSpeed(&o), s.speed);
    }
    OBJECT veil = Placed(96);
    EXPECT_TRUE(g_MapProcess->TickWorldObject(&veil));
    // Placed starts the object opaque at 1, so the 0.5 must come from the tick.
    EXPECT_FLOAT_EQ(veil.Alpha, 0.5f);
    // 12500 leaves 2500 of the period, and 2500 * 0.0002 is 0.5, taken as negative. A time past
    // one full period is used so that the wrap is tested as well as the slope.
    g_fWorldTime = 12500.0f;  // 2500 into the period of 10000
    OBJECT stream = Placed(77);
    EXPECT_TRUE(g_MapProcess->TickWorldObject(&stream));
    EXPECT_FLOAT_EQ(stream.BlendMeshScrollV, -0.5f);

    // The fountain sprays in the second half of its timer's run and starts over past 10.
    const struct {
        float timer, after;
        size_t sprays;
    } timers[] = {{4.85f, 4.95f, 0}, {5.0f, 5.1f, 1}, {10.0f, 0.0f, 0}};
    // A tick adds 0.1 to the timer. From 4.85 it reaches 4.95, still in the silent half; from 5.0
    // it reaches 5.1 and sprays once; from 10.0 it would pass 10, so it returns to 0 without a
    // spray.
    for (const auto& t : timers) {
        SCOPED_TRACE(t.timer);
        fakes::EffectSpawns().clear();
        OBJECT fountain = Placed(97);
        fountain.Timer = t.timer;
        EXPECT_TRUE(g_MapProcess->TickWorldObject(&fountain));
        EXPECT_NEAR(fountain.Timer, t.after, 1e-5f);
        EXPECT_EQ(fakes::EffectSpawnsOf('P', 32214).size(), t.sprays);
        EXPECT_EQ(fountain.HiddenMesh, -2);
    }
    // Type 81 was hidden by the arena's tick above. In world 66 it must be refused and keep its
    // -1.
    g_MapManager.WorldActive = 66;
    OBJECT elsewhere = Placed(81);
    EXPECT_FALSE(g_MapProcess->TickWorldObject(&elsewhere));
    EXPECT_EQ(elsewhere.HiddenMesh, -1);
}

}  // namespace
