// Entering the Korvath, Edrin and third-class-change worlds of the sample data: their water, monsters,
// object ticks, the boss's death and roar through the module chains, and world 42's embers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/client_hooks.h"
#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "characters/monster_creation.h"
#include "characters/upcalls.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "effects/world/weather.h"
#include "platform/gl_api.h"
#include "support/started_window_system.h"
#include "world/sample_world.h"
#include "world/terrain_grids.h"
#include "world/upcalls.h"
#include "world/world_loading.h"
#include "world/world_objects.h"
#include "world_modules/korvath_monsters.h"
#include "world_modules/korvath_water.h"
#include "world_modules/third_class_worlds.h"
#include "world_modules/water_surface.h"

namespace {

// Each test loads worlds from the sample data with drawing calls going to a null GL. The worlds,
// characters, effects and particles are process-wide, so TearDown empties them for the next test.
class ModuleWorldsEntry : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the window system starts, as the start-up further down is to run without a
        // display.
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_FALSE(SampleRunDir().empty());
        platform::LoadNullGlApi();
        InstallClientHooks();
        ASSERT_TRUE(m_Windows.Start());
        g_iSceneState = 5;
        // The tests count live entries by type, so leftovers in the pool would be counted as
        // theirs.
        for (OBJECT& e : g_EffectPool) e.Live = 0;
    }
    void TearDown() override {
        m_Windows.Stop();
        // Starts at 1: slot 0 is left as it is.
        for (int i = 1; i < MAX_CHARACTERS; ++i) g_Characters[i].Object.Live = 0;
        for (OBJECT& e : g_EffectPool) e.Live = 0;
        for (Particle& p : g_AmbientParticles) p.Live = 0;
        UnloadWorld();
        DeleteAllWorldObjects();
        KorvathWorld::DeleteWaterSurface();
        // Creating monster 412 sets this flag to 1. Left set, it would let the check in the world
        // 42 test pass without the creation doing anything.
        CGM3rdChangeUp::GetInstance()->m_bAppearEffect = 0;
        g_iSceneState = 0;
    }
    // Sets the active world number before loading, so code that asks for the current world during
    // the load already sees the new one. A test may call it twice to go from one world to another.
    static void Enter(int world) {
        g_MapManager.WorldActive = world;
        g_MapManager.LoadWorld(world);
    }
    // Marks the object visible by hand, since no camera pass has run to do it. Returns null when
    // the object could not be made, which the callers assert on.
    static OBJECT* Place(int type, float x, float y) {
        const float p[3] = {x, y, 0.0f}, a[3] = {0.0f, 0.0f, 0.0f};
        OBJECT* o = CreateWorldObject(type, p, a, 1.0f);
        if (o) o->Visible = 1;
        return o;
    }
    static void TickAllObjects() {
        // The blocks are marked visible for the same reason, so that the tick does not depend on
        // where a camera looks.
        for (OBJECT_BLOCK& b : g_ObjectBlocks) b.Visible = true;
        MoveWorldObjects();
    }
    static int LiveEffects(int type) {
        int n = 0;
        for (const OBJECT& e : g_EffectPool)
            if (e.Live && e.Type == type) ++n;
        return n;
    }
    test_support::StartedWindowSystem m_Windows;
};

TEST_F(ModuleWorldsEntry, KorvathMonstersAreMadeByTheirFamilies) {
    Enter(24);
    ASSERT_TRUE(KorvathWorld::HasWaterSurface());
    // The boss's pieces come with the world.
    EXPECT_TRUE(g_ModelTable[336].Loaded);
    // A skin of -1 means the skin is not checked, while a weapon of -1 is the value expected in
    // that hand. Types 145 and 332 share model 677 and differ in scale, and the names are compared
    // byte for byte.
    const struct {
        int type, model;
        float scale;
        int skin, right, left;
        const char* name;
    } cases[] = {
        {275, 674, 2.0f, -1, -1, 3708, "\xc1\xf8\xc2\xa5\xc4\xed\xb8\xa3\xb9\xdd"},
        {145, 677, 1.5f, 9, 2683, -1, "\xb4\xeb\xc7\xfc\x20\xba\xed\xb7\xe7\xb3\xaa\xc0\xcc\xc6\xae"},
        {332, 677, 1.0f, -1, 2683, -1, "\xba\xed\xb7\xe7\xb3\xaa\xc0\xcc\xc6\xae"},
        {338, 679, 1.5f, 9, 1150, 1150, "\xc4\xed\xb8\xa3\xb9\xdd\xc8\xc4\xba\xb8"},
        {268, 673, 1.2f, -1, -1, -1, "\xc0\xe5\xbc\xf6\xb0\xc5\xba\xcf"},
    };
    // Each monster gets a key of its own, so no creation can meet a character made earlier in the
    // loop.
    int key = 900;
    for (const auto& c : cases) {
        CHARACTER* m = CreateMonsterByType(c.type, 60, 80, key++);
        ASSERT_NE(m, nullptr) << c.type;
        EXPECT_EQ(m->Object.Type, c.model) << c.type;
        EXPECT_FLOAT_EQ(m->Object.Scale, c.scale) << c.type;
        if (c.skin >= 0) { EXPECT_EQ(m->Object.Skin, c.skin) << c.type; }
        EXPECT_EQ(m->Weapon[0].Type, c.right) << c.type;
        EXPECT_EQ(m->Weapon[1].Type, c.left) << c.type;
        EXPECT_STREQ(m->Name, c.name) << c.type;
    }
    CHARACTER* boss = CreateMonsterByType(275, 40, 80, key++);
    ASSERT_NE(boss, nullptr);
    // A new boss starts its counter at 100, the value from which the roar and the death in the
    // later test count.
    EXPECT_EQ(KorvathWorld::KorvathCounter(&boss->Object), 100);
    EXPECT_EQ(boss->Weapon[1].LinkBone, 49);
    // Type 276 has attack visuals but is not one of the kinds.
    CHARACTER* other = CreateMonsterByType(276, 60, 80, key++);
    // Null is accepted here: the point is only that a type outside the kinds never receives the
    // boss's model 674.
    if (other) { EXPECT_NE(other->Object.Type, 674); }
}

TEST_F(ModuleWorldsEntry, KorvathWaterfallsHideAndFloatingObjectsRideTheWater) {
    Enter(24);
    OBJECT* fall = Place(37, 6000.0f, 8000.0f);
    OBJECT* floating = Place(15, 6200.0f, 8000.0f);
    ASSERT_NE(fall, nullptr);
    ASSERT_NE(floating, nullptr);
    // Set by hand so that the -2 seen after the tick can only come from the tick.
    fall->HiddenMesh = -1;
    TickAllObjects();
    EXPECT_EQ(fall->HiddenMesh, -2);
    // The effect pass lifts a floating object onto the water (175 at rest) plus 180.
    ::DrawWorldObjectEffects(floating, &g_ModelTable[15]);
    // 175 + 180 = 355.
    EXPECT_FLOAT_EQ(floating->Position[2], 355.0f);

    // Elsewhere the same type is left alone.
    Enter(0);
    OBJECT* dry = Place(37, 12000.0f, 12000.0f);
    ASSERT_NE(dry, nullptr);
    // The same starting value as in world 24, so the world is what makes the outcome differ.
    dry->HiddenMesh = -1;
    TickAllObjects();
    EXPECT_NE(dry->HiddenMesh, -2);
}

TEST_F(ModuleWorldsEntry, TheBossRoarsIntoTheWaterAndBurstsIntoItsPiecesOnce) {
    Enter(24);
    CHARACTER* boss = CreateMonsterByType(275, 40, 80, 950);
    ASSERT_NE(boss, nullptr);
    OBJECT* o = &boss->Object;
    BmdModel* model = &g_ModelTable[o->Type];
    WaterSurface* water = KorvathWorld::GetWaterSurface();
    ASSERT_NE(water, nullptr);
    // The water has two cells to a tile in both directions, so tile (40, 80) is column 80 of row
    // 160.
    const int cell = (2 * 80) * WATER_GRID + 2 * 40;

    // The roar past frame 4 ripples the water at the boss's tile, once.
    o->CurrentAction = 5;
    o->AnimationFrame = 4.5f;
    ::DrawMonsterSkill(boss, o, model);
    // The step from 100 to 101 records that this roar has been made.
    EXPECT_EQ(KorvathWorld::KorvathCounter(o), 101);
    // The surface holds more than one grid, and the ripple is looked for in the current one.
    EXPECT_GT(water->ripple[water->currentGrid][cell], 0);

    // Dying, drawn by the object mesh passes: past frame 8 the body breaks up, past 14.8 its pieces fall
    // and it is gone.
    o->CurrentAction = 6;
    // The roar left the counter at 101. The function returns a reference, so the death can be
    // started from 100 again.
    KorvathWorld::KorvathCounter(o) = 100;
    o->AnimationFrame = 9.0f;
    RenderObjectMeshes(o, false, 0, 0);
    // The counter carries the stage of the death: 100 before it, 90 once the body breaks up, 10
    // once the pieces have fallen. Each pass acts on the stage the one before it left.
    EXPECT_EQ(KorvathWorld::KorvathCounter(o), 90);
    o->AnimationFrame = 15.0f;
    RenderObjectMeshes(o, false, 0, 0);
    EXPECT_EQ(KorvathWorld::KorvathCounter(o), 10);
    int pieces = 0;
    for (const OBJECT& e : g_EffectPool) {
        // Types 336 to 343 are eight models, one for each piece.
        if (!e.Live || e.Type < 336 || e.Type > 343) continue;
        ++pieces;
        // Measured on the ground only, as the pieces may be at different heights.
        EXPECT_LT(std::hypot(e.Position[0] - o->Position[0], e.Position[1] - o->Position[1]), 1500.0f) << e.Type;
    }
    EXPECT_EQ(pieces, 8);
    EXPECT_GE(LiveEffects(347), 1);
    // Drawn again at the same frame with the counter already at 10. A second burst would bring the
    // count to 16.
    RenderObjectMeshes(o, false, 0, 0);
    pieces = 0;
    for (const OBJECT& e : g_EffectPool)
        if (e.Live && e.Type >= 336 && e.Type <= 343) ++pieces;
    EXPECT_LE(pieces, 8);
}

TEST_F(ModuleWorldsEntry, EdrinObjectsLightTheGroundAndItsMonstersAreMade) {
    Enter(33);
    OBJECT* lamp = Place(30, 12000.0f, 12000.0f);
    ASSERT_NE(lamp, nullptr);
    // A tile is 100 units wide, so 12000 falls in tile 120 on both axes, and the grid is stored
    // row by row.
    const int tile = 120 * TERRAIN_SIZE + 120;
    // Cleared so that the light read below was added by this tick alone.
    std::memset(g_TerrainFrameLight, 0, sizeof g_TerrainFrameLight);
    TickAllObjects();
    EXPECT_GT(g_TerrainFrameLight[tile][1], 0.5f);
    // The second channel, green, has to be the stronger one, so a white light would fail.
    EXPECT_LT(g_TerrainFrameLight[tile][0], g_TerrainFrameLight[tile][1]);
    const struct {
        int type, model;
        float scale;
    } cases[] = {{304, 710, 1.4f}, {306, 712, 1.1f}, {309, 715, 1.8f}, {552, 806, 1.75f}};
    int key = 960;
    for (const auto& c : cases) {
        CHARACTER* m = CreateMonsterByType(c.type, 110, 150, key++);
        ASSERT_NE(m, nullptr) << c.type;
        EXPECT_EQ(m->Object.Type, c.model) << c.type;
        EXPECT_FLOAT_EQ(m->Object.Scale, c.scale) << c.type;
        EXPECT_EQ(m->Weapon[0].Type, -1) << c.type;
    }
}

TEST_F(ModuleWorldsEntry, QuestWorldsMakeTheirMonstersAndWorld42FillsItsAirWithEmbers) {
    Enter(41);
    CHARACTER* soldier = CreateMonsterByType(409, 150, 100, 970);
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(soldier->Object.Type, 701);
    EXPECT_FLOAT_EQ(soldier->Object.Scale, 1.25f);
    // Cleared after the world is entered, so what is found afterwards comes from the single
    // update.
    for (Particle& p : g_AmbientParticles) p.Live = 0;
    UpdateAmbientParticles();
    // World 41 is the counter-example: the same update must not make embers there.
    for (const Particle& p : g_AmbientParticles) EXPECT_FALSE(p.Live && p.Type == 32239);

    Enter(42);
    CHARACTER* keeper = CreateMonsterByType(412, 90, 160, 971);
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->Object.Type, 736);
    EXPECT_EQ(CGM3rdChangeUp::GetInstance()->m_bAppearEffect, 1);
    // Embers appear around the hero. With him at x 9000, the range checked below, 8200 to 9800, is
    // 800 units to either side.
    g_pHero->Object.Position[0] = 9000.0f;
    g_pHero->Object.Position[1] = 16000.0f;
    for (Particle& p : g_AmbientParticles) p.Live = 0;
    UpdateAmbientParticles();
    int embers = 0;
    for (const Particle& p : g_AmbientParticles) {
        if (!p.Live) continue;
        EXPECT_EQ(p.Type, 32239);
        EXPECT_GE(p.Position[0], 8200.0f);
        EXPECT_LT(p.Position[0], 9800.0f);
        ++embers;
    }
    // Without this an empty pool would pass, because the checks in the loop would never run.
    EXPECT_GT(embers, 0);
}

}  // namespace
