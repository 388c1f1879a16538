// World objects by world and model type: roofs that fade over the hero, the doors of world 2, the
// once-only emitters of world 10, the object count of the lightning, animation while visible, and the
// fire puffs and kicked props that go through the particle services.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/model_writer.h"
#include "core/random.h"
#include "core/scene_camera_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world/terrain_grids.h"
#include "world/world_object_behaviour.h"
#include "world/world_objects.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/fake_calls.h"
#include "world/world_object_maker.h"

namespace {

struct Spawned {
    int type;
    int sub;
};
// The particles made since the spawn record was last cleared.
std::vector<Spawned> Particles() {
    std::vector<Spawned> made;
    for (const fakes::EffectSpawn& s : fakes::EffectSpawns())
        if (s.kind == 'P') made.push_back({s.type, s.subType});
    return made;
}

// A box on one bone with one action of four keys, so the frame moves.
std::vector<uint8_t> AnimatedBoxFile() {
    const float centre[3] = {0, 0, 40}, half[3] = {20, 20, 40};
    ModelSource m = MakeStillBoxModel("Prop", centre, half, "prop.jpg");
    m.Actions[0].KeyCount = 4;
    for (ModelSource::Bone& b : m.Bones) {
        if (b.Positions.empty()) continue;
        b.Positions[0].assign(4, b.Positions[0][0]);
        b.Rotations[0].assign(4, b.Rotations[0][0]);
    }
    return WriteModelFile(m, 10);
}

class WorldObjectBehaviour : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedHero = g_pHero;
        g_pHero = &m_Hero;
        m_SavedWorld = g_MapManager.WorldActive;
        g_iSceneState = 5;
        g_iHeroGroundTile = 0;
    }
    void TearDown() override {
        for (int m : m_Loaded) g_ModelTable[m].Release();
        g_pHero = m_SavedHero;
        g_MapManager.WorldActive = m_SavedWorld;
        g_iHeroGroundTile = 0;
    }
    void Load(int model) {
        const std::vector<uint8_t> file = AnimatedBoxFile();
        g_ModelTable[model].Release();
        ASSERT_TRUE(g_ModelTable[model].LoadFromMemory("prop.bmd", file.data(), file.size()));
        m_Loaded.push_back(model);
    }
    static OBJECT Object(int type, float x = 5000, float y = 5000, float angle = 0) {
        return MakeWorldObject(type, x, y, angle);
    }

    CHARACTER m_Hero;
    CHARACTER* m_SavedHero = nullptr;
    int m_SavedWorld = 0;
    std::vector<int> m_Loaded;
};

TEST_F(WorldObjectBehaviour, RoofsOfWorld0FadeOverTileTexture4AndStopAnimatingUntilTheHeroLeaves) {
    Load(125);
    Load(126);
    g_MapManager.WorldActive = 0;
    for (int type : {125, 126}) {
        OBJECT o = Object(type);
        g_iHeroGroundTile = 4;
        MoveWorldObjectByType(&o);
        EXPECT_FLOAT_EQ(o.AlphaTarget, 0.0f);
        EXPECT_NEAR(o.Alpha, 0.9f, 1e-6);  // a tenth of what is left
        EXPECT_GT(o.AnimationFrame, 0.0f);
        for (int i = 0; i < 60; ++i) MoveWorldObjectByType(&o);
        ASSERT_LT(o.Alpha, 0.01f);
        const float frame = o.AnimationFrame;
        MoveWorldObjectByType(&o);
        EXPECT_FLOAT_EQ(o.AnimationFrame, frame) << "a faded roof is not animated";
        g_iHeroGroundTile = 1;
        for (int i = 0; i < 5; ++i) MoveWorldObjectByType(&o);
        EXPECT_FLOAT_EQ(o.AlphaTarget, 1.0f);
        EXPECT_GT(o.Alpha, 0.3f);
        EXPECT_NE(o.AnimationFrame, frame);
    }
    // Another object of the world keeps its alpha on that tile.
    Load(124);
    OBJECT other = Object(124);
    g_iHeroGroundTile = 4;
    MoveWorldObjectByType(&other);
    EXPECT_FLOAT_EQ(other.Alpha, 1.0f);
}

TEST_F(WorldObjectBehaviour, DoorsOfWorld2SwingOpenBeforeTheHeroAndTurnBackByTenDegreesATick) {
    g_MapManager.WorldActive = 2;
    OBJECT door = Object(20, 5000, 5000, 90);
    for (float d : {0.0f, 50.0f, 150.0f, 199.0f}) {
        m_Hero.Object.Position[0] = 5000 + d, m_Hero.Object.Position[1] = 5000;
        MoveWorldObjectByType(&door);
        EXPECT_NEAR(door.Angle[2], 30.0f - 0.5f * (200.0f - d), 1e-4) << d;
    }
    struct Facing {
        float rest, expected;
    } facings[] = {{270, 330 + 50}, {0, 300 - 50}, {180, 240 + 50}};
    m_Hero.Object.Position[0] = 5100;
    for (const Facing& f : facings) {
        OBJECT o = Object(65, 5000, 5000, f.rest);
        MoveWorldObjectByType(&o);
        EXPECT_NEAR(o.Angle[2], f.expected, 1e-4) << f.rest;
    }
    // Opened wide at d = 0 (angle -70), the hero walks away: at most 10 degrees back a tick.
    m_Hero.Object.Position[0] = 5000;
    MoveWorldObjectByType(&door);
    const float open = door.Angle[2];
    m_Hero.Object.Position[0] = 6000;
    MoveWorldObjectByType(&door);
    const float diff = std::fabs(std::remainder(door.Angle[2] - open, 360.0f));
    EXPECT_NEAR(diff, 10.0f, 1e-3);
    // The sliding door moves along its rest angle instead.
    OBJECT slide = Object(86, 5000, 5000, 90);
    m_Hero.Object.Position[0] = 5050;
    MoveWorldObjectByType(&slide);
    EXPECT_NEAR(slide.Position[1], 5000 + 2 * 150, 1e-3);
}

TEST_F(WorldObjectBehaviour, AWorld10EmitterMakesItsParticlesInItsFirstFrameOnly) {
    g_MapManager.WorldActive = 10;
    struct Case {
        int type;
        size_t count;
    } cases[] = {{2, 20}, {0, 20}, {4, 10}};
    for (const Case& c : cases) {
        OBJECT o = Object(c.type);
        fakes::EffectSpawns().clear();
        RenderWorldObjectByType(&o);
        ASSERT_EQ(Particles().size(), c.count) << c.type;
        for (const Spawned& p : Particles()) {
            EXPECT_EQ(p.type, 32146);
            EXPECT_EQ(p.sub, c.type);
        }
        EXPECT_EQ(o.HiddenMesh, -2);
        // The hidden body marks the emitter as done.
        fakes::EffectSpawns().clear();
        RenderWorldObjectByType(&o);
        EXPECT_TRUE(Particles().empty());
    }
    // Outside world 10 the same type makes nothing.
    g_MapManager.WorldActive = 0;
    OBJECT o = Object(2);
    fakes::EffectSpawns().clear();
    RenderWorldObjectByType(&o);
    EXPECT_TRUE(Particles().empty());
}

TEST_F(WorldObjectBehaviour, LightningCountsEveryObjectOfWorld10AndStrikesNoneWithoutAStrikeValue) {
    g_MapManager.WorldActive = 10;
    std::vector<OBJECT> objects;
    for (int i = 0; i < 7; ++i) objects.push_back(Object(i));
    int counter = 0, strike = 0;
    for (OBJECT& o : objects) UpdateObjectAmbience(&o, strike, counter);
    EXPECT_EQ(counter, 7);
    for (const OBJECT& o : objects) EXPECT_FLOAT_EQ(o.Light[0], 0.0f);
    // With a strike value objects of other types are never struck, and are not counted.
    counter = 0, strike = 3;
    std::vector<OBJECT> tall;
    for (int i = 0; i < 20; ++i) tall.push_back(Object(9));
    for (OBJECT& o : tall) UpdateObjectAmbience(&o, strike, counter);
    EXPECT_EQ(counter, 0);
    // The strike value of a tick lies below the count of the last pass.
    g_WorldAmbienceCounter = 7;
    for (int i = 0; i < 400; ++i) {
        const int s = UpdateSkyLightning();
        ASSERT_GE(s, 0);
        ASSERT_LT(s, 7);
    }
    g_WorldAmbienceCounter = 0;
    for (int i = 0; i < 200; ++i) ASSERT_EQ(UpdateSkyLightning(), 0);
}

TEST_F(WorldObjectBehaviour, ObjectsOfTheTablesScrollHideAndFlicker) {
    g_MapManager.WorldActive = 1;
    OBJECT hidden = Object(39);
    MoveWorldObjectByType(&hidden);
    EXPECT_EQ(hidden.HiddenMesh, -2);
    g_MapManager.WorldActive = 8;
    g_fWorldTime = 2500.0f;
    OBJECT water = Object(11);
    MoveWorldObjectByType(&water);
    EXPECT_NEAR(water.BlendMeshScrollV, -2500 * 0.0002f, 1e-6);
    g_MapManager.WorldActive = 55;
    OBJECT wheel = Object(86);
    MoveWorldObjectByType(&wheel);
    EXPECT_FLOAT_EQ(wheel.Alpha, 0.2f);
    EXPECT_NEAR(wheel.Angle[2], -0.6f, 1e-6);
    EXPECT_EQ(wheel.BlendMesh, -2);
    g_fWorldTime = 0.0f;
}

TEST_F(WorldObjectBehaviour, TheSceneLampBrightensWithTheCamerasOpening) {
    struct Case {
        int scene, ticks, phase;
        float light;
    };
    const Case cases[] = {{2, 10, 0, 0.2f}, {4, 39, 0, 0.78f}, {2, 5, 1, 1.5f}, {5, 10, 0, 0.3f}};
    const SceneCameraAnimator saved = g_SceneCameraAnimator;
    g_MapManager.WorldActive = 73;
    for (const Case& c : cases) {
        g_iSceneState = c.scene;
        g_SceneCameraAnimator.counter = c.ticks;
        g_SceneCameraAnimator.phase = c.phase;
        OBJECT lamp = Object(162);
        lamp.Light[0] = lamp.Light[1] = lamp.Light[2] = 0.3f;
        lamp.BlendMeshLight = 0.3f;
        MoveWorldObjectByType(&lamp);
        for (float l : lamp.Light) EXPECT_NEAR(l, c.light, 1e-6) << "scene " << c.scene << " tick " << c.ticks;
        EXPECT_NEAR(lamp.BlendMeshLight, c.light, 1e-6);
    }
    g_SceneCameraAnimator = saved;
    g_iSceneState = 5;
}

// The effects light the ground and glide the props (tests/app has the whole of it); the world asks
// for the flames at their two places and for the push of the light props only.
TEST_F(WorldObjectBehaviour, BraziersOfWorld0AskForFlamesAtBothSidesAndWorld4PropsAskForThePush) {
    g_MapManager.WorldActive = 0;
    OBJECT brazier = Object(55, 5000, 5000);
    MoveWorldObjectByType(&brazier);
    EXPECT_EQ(fakes::Count("SpawnPuffsAtObjectOffset kind 0 at -150,-150,140"), 1);
    EXPECT_EQ(fakes::Count("SpawnPuffsAtObjectOffset kind 0 at 150,-150,140"), 1);
    EXPECT_EQ(fakes::Count("SpawnPuffsAtObjectOffset"), 2);
    g_MapManager.WorldActive = 4;
    for (int type : {38, 39, 37}) {
        const int before = fakes::Count("PushObjectAwayFromHero");
        OBJECT prop = Object(type, 5000, 5000);
        MoveWorldObjectByType(&prop);
        EXPECT_EQ(fakes::Count("PushObjectAwayFromHero") - before, type == 37 ? 0 : 1) << type;
    }
}

TEST_F(WorldObjectBehaviour, ThePillarOfWorld3ThrowsRibbonsAndSparksFromBone58) {
    // A pillar of 66 bones; the shared matrices hold its drawn pose, bone 58 at a world point.
    const float centre[3] = {0, 0, 40}, half[3] = {20, 20, 40};
    ModelSource m = MakeStillBoxModel("Pillar", centre, half, "pillar.jpg");
    m.Bones.resize(66, m.Bones[0]);
    const std::vector<uint8_t> file = WriteModelFile(m, 10);
    g_ModelTable[39].Release();
    ASSERT_TRUE(g_ModelTable[39].LoadFromMemory("pillar.bmd", file.data(), file.size()));
    m_Loaded.push_back(39);
    float saved[3][4];
    std::memcpy(saved, g_SharedBoneMatrices[58], sizeof(saved));
    const float pose[3][4] = {{1, 0, 0, 5010}, {0, 1, 0, 6020}, {0, 0, 1, 330}};
    std::memcpy(g_SharedBoneMatrices[58], pose, sizeof(pose));
    g_MapManager.WorldActive = 3;
    OBJECT pillar = Object(39, 5000, 6000);
    int ribbons = 0, sparks = 0;
    SeedRandom(5);
    for (int frame = 0; frame < 64; ++frame) {
        fakes::EffectSpawns().clear();
        RenderWorldObjectByType(&pillar);
        int here = 0;
        for (const fakes::EffectSpawn& t : fakes::EffectSpawns()) {
            if (t.kind == 'S' || (t.type != 32222 && t.type != 32048)) continue;
            ++here;
            (t.type == 32222 ? ribbons : sparks) += 1;
            if (t.kind == 'R') {
                EXPECT_EQ(std::memcmp(t.position, t.target, sizeof(float) * 3), 0) << "from the point to the point";
            }
            EXPECT_FLOAT_EQ(t.position[0], 5010.0f);
            EXPECT_FLOAT_EQ(t.position[1], 6020.0f);
            EXPECT_FLOAT_EQ(t.position[2], 330.0f);
            EXPECT_GE(t.angle[0], 60.0f);
            EXPECT_LT(t.angle[0], 120.0f);
            EXPECT_FLOAT_EQ(t.angle[1], 140.0f);
            EXPECT_GE(t.angle[2], 0.0f);
            EXPECT_LT(t.angle[2], 30.0f);
        }
        EXPECT_TRUE(here == 0 || here == 16) << "eight ribbons and eight sparks at once";
    }
    EXPECT_GT(ribbons, 0);
    EXPECT_EQ(ribbons, sparks);

    // A scripted frame fixes each angle: the flicker, no spark at bones 61 to 65, the throw, then two
    // draws a ribbon.
    std::vector<int> script = {0, 1, 1, 1, 1, 1, 0};
    for (int i = 0; i < 8; ++i) script.insert(script.end(), {5 * i, 3 * i});
    SetRandomScript(script);
    fakes::EffectSpawns().clear();
    RenderWorldObjectByType(&pillar);
    SetRandomScript({});
    std::vector<float> angles;
    for (const fakes::EffectSpawn& t : fakes::EffectSpawns())
        if (t.kind == 'R' && t.type == 32222) angles.insert(angles.end(), {t.angle[0], t.angle[2]});
    EXPECT_EQ(angles, (std::vector<float>{60, 0, 65, 3, 70, 6, 75, 9, 80, 12, 85, 15, 90, 18, 95, 21}));
    std::memcpy(g_SharedBoneMatrices[58], saved, sizeof(saved));
}

}  // namespace
