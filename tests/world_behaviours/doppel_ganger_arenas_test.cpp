// The Doppelganger arenas' scenery through the registry: world 66's emitters seen from afar in any world,
// world 67's fountain in runs, world 66's block that waits for its swing, the embers, and the butchers'
// skill visuals that every arena draws alike.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "assets/bmd_model.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/fake_calls.h"
#include "world/world_objects.h"
#include "world_behaviours/behaviour_music.h"
#include "world_behaviours/map_process.h"
#include "world_behaviours/world_registry_fixture.h"

namespace {

class DoppelGangerArenas : public WorldRegistryTest {
protected:
    DoppelGangerArenas() : WorldRegistryTest(200.0f) {}
    void SetUp() override {
        WorldRegistryTest::SetUp();
        m_Model.BoneCount = 64;
    }
    static OBJECT Object(int type) {
        OBJECT o{};
        o.Type = type;
        o.Scale = 1.0f;
        o.Alpha = 1.0f;
        o.HiddenMesh = -1;
        ObjectViewMargin(&o) = -30.0f;
        o.Position[0] = 1234.5f, o.Position[1] = 800.0f, o.Position[2] = 40.0f;
        return o;
    }
    BmdModel m_Model;
};

// The second arena's object widens the view of types 0 to 6 in every world, where no earlier object takes
// them (the duel arena takes 0 and 1, the PK field 0 to 6 in its own world).
TEST_F(DoppelGangerArenas, TheSecondArenasEmittersAreSeenFromAfarInEveryWorld) {
    const struct {
        int world, type;
        bool handled;
        float margin;
    } cases[] = {{10, 4, true, -300.0f}, {66, 6, true, -300.0f}, {66, 7, false, -30.0f}, {66, 2, true, -300.0f},
                 {0, 5, true, -300.0f}, {10, 7, false, -30.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " type " + std::to_string(c.type));
        g_MapManager.WorldActive = c.world;
        OBJECT o = Object(c.type);
        EXPECT_EQ(GetMapProcess()->SetupWorldObject(&o), c.handled);
        EXPECT_FLOAT_EQ(ObjectViewMargin(&o), c.margin);
    }
}

// World 66's waterfall at x 1234.5 (k = 60) runs while the slow wave lies in [60, 100]; elsewhere the same
// object is not the arena's.
TEST_F(DoppelGangerArenas, TheSecondArenasWaterfallRunsInItsWindow) {
    const struct {
        int world;
        float wave;  // sin of the time
        bool handled;
        size_t drops;
    } cases[] = {{66, 0.5f, true, 20}, {66, -0.5f, true, 0}, {67, 0.5f, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " wave " + std::to_string(c.wave));
        g_MapManager.WorldActive = c.world;
        g_fWorldTime = std::asin(c.wave) / 0.001f + 2.0f * 3.14159265f / 0.001f;
        fakes::EffectSpawns().clear();
        OBJECT o = Object(0);
        EXPECT_EQ(GetMapProcess()->DrawWorldObjectEffects(&o, &m_Model), c.handled);
        EXPECT_EQ(fakes::EffectSpawnsOf('P', 32287).size(), c.drops);
        if (c.handled) { EXPECT_EQ(o.HiddenMesh, -2); }
    }
}

// World 67's fountain is never drawn and sprays in runs over the second half of each hundred ticks.
TEST_F(DoppelGangerArenas, TheThirdArenasFountainSpraysOnHalfItsTicks) {
    g_MapManager.WorldActive = 67;
    OBJECT o = Object(22);
    for (int tick = 0; tick < 101; ++tick) EXPECT_TRUE(GetMapProcess()->TickWorldObject(&o));
    const auto sprays = fakes::EffectSpawnsOf('P', 32214);
    EXPECT_GE(sprays.size(), 49u);
    EXPECT_LE(sprays.size(), 52u);
    for (const fakes::EffectSpawn& s : sprays) EXPECT_FLOAT_EQ(s.position[0], 1234.5f);
    EXPECT_EQ(o.HiddenMesh, -2);
    g_MapManager.WorldActive = 68;
    OBJECT other = Object(22);
    EXPECT_FALSE(GetMapProcess()->TickWorldObject(&other));
}

// The block 67 of world 66 is held at its first frame until a 2-in-1000 draw lets it swing through once.
TEST_F(DoppelGangerArenas, TheSecondArenasBlockWaitsForItsSwing) {
    g_MapManager.WorldActive = 66;
    OBJECT block = Object(67);
    block.AnimationFrame = 1.6f;
    SetRandomScript({500});
    EXPECT_TRUE(GetMapProcess()->DrawWorldObjectMesh(&block, &m_Model, false));
    EXPECT_FLOAT_EQ(block.AnimationFrame, 1.0f);
    EXPECT_EQ(block.UserWord3, -1);
    SetRandomScript({1001});  // 1001 % 1000 = 1: it may run
    GetMapProcess()->DrawWorldObjectMesh(&block, &m_Model, false);
    EXPECT_EQ(block.UserWord3, 1);
    block.AnimationFrame = 1.8f;
    GetMapProcess()->DrawWorldObjectMesh(&block, &m_Model, false);
    EXPECT_FLOAT_EQ(block.AnimationFrame, 1.8f) << "running, it is not held";
    block.AnimationFrame = 36.0f;
    GetMapProcess()->DrawWorldObjectMesh(&block, &m_Model, false);
    EXPECT_EQ(block.UserWord3, -1) << "held again at its next return to the first frame";
}

// Embers float around the hero in world 66 only.
TEST_F(DoppelGangerArenas, EmbersFloatAroundTheHeroInTheSecondArenaOnly) {
    const struct {
        int world;
        bool filled;
    } cases[] = {{66, true}, {65, false}, {67, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        g_MapManager.WorldActive = c.world;
        Particle p{};
        EXPECT_EQ(GetDoppelGanger2Map(66)->CreateAmbientParticle(&p), c.filled);
        if (!c.filled) {
            EXPECT_EQ(p.Type, 0);
            continue;
        }
        EXPECT_EQ(p.Type, 32239);
        EXPECT_GE(p.Position[0], 4200.0f);
        EXPECT_LT(p.Position[0], 5800.0f);
        EXPECT_GE(p.Position[2], 250.0f);
        EXPECT_FLOAT_EQ(p.StartPosition[1], p.Position[1]);
    }
}

// The angry butcher glows at its fifteen lit bones in every arena; the plain butcher does not.
TEST_F(DoppelGangerArenas, TheAngryButcherGlowsAtItsLitBonesInEveryArena) {
    const struct {
        int world, model;
        size_t glows;
        bool handled;
    } cases[] = {{65, 800, 15, true}, {68, 800, 15, true}, {66, 799, 0, true}, {67, 755, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " model " + std::to_string(c.model));
        g_MapManager.WorldActive = c.world;
        fakes::EffectSpawns().clear();
        CHARACTER butcher{};
        butcher.Object = Object(c.model);
        butcher.Dying = 1;
        EXPECT_EQ(GetMapProcess()->DrawMonsterSkill(&butcher, &butcher.Object, &m_Model), c.handled);
        EXPECT_EQ(fakes::EffectSpawnsOf('S', 32002).size(), c.glows);
        EXPECT_TRUE(fakes::EffectSpawnsOf('P', 32102).empty()) << "a dying butcher sheds nothing";
    }
}

}  // namespace
