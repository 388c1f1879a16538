// Entering the fortress and Rezedaz worlds of the sample data: their objects set up by their own world, the
// entry answer's weather raining around the hero and sounding once a tick, their monsters made by the
// server's monster numbers, and the Rezedaz boss messages reaching the boss state.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/client_hooks.h"
#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "characters/character_visuals.h"
#include "characters/monster_creation.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "effects/world/weather.h"
#include "platform/gl_api.h"
#include "platform/sound.h"
#include "receive/event_handlers.h"
#include "support/mesh_passes.h"
#include "support/started_window_system.h"
#include "world/sample_world.h"
#include "world/view_frustum.h"
#include "world/world_loading.h"
#include "world/world_object_behaviour.h"
#include "world/world_objects.h"
#include "world_behaviours/behaviour_music.h"
#include "world_behaviours/map_process.h"
#include "world_modules/world_modules.h"

namespace {

class FortressWorldsEntry : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_FALSE(SampleRunDir().empty());
        platform::LoadNullGlApi();
        InstallClientHooks();
        ASSERT_TRUE(m_Windows.Start());
        g_iSceneState = 5;
        m_SavedWeather = GetEmpireGuardian1Map(69)->m_iWeather;
        m_SavedTick = g_iLogicTickCount;
    }
    void TearDown() override {
        m_Windows.Stop();
        UnloadWorld();
        DeleteAllWorldObjects();
        for (Particle& p : g_AmbientParticles) p.Live = 0;
        for (int key = 600; key < 610; ++key) DeleteCharacterByKey(key);
        GetEmpireGuardian1Map(69)->m_iWeather = m_SavedWeather;
        g_iLogicTickCount = m_SavedTick;
        g_iSceneState = 0;
        // World 58 refuses the helper: a later test would start in it.
        g_MapManager.WorldActive = 0;
    }
    static std::vector<OBJECT*> ObjectsOfType(int type) {
        std::vector<OBJECT*> out;
        for (OBJECT_BLOCK& block : g_ObjectBlocks)
            for (OBJECT* o = block.Head; o; o = o->Next)
                if (o->Type == type) out.push_back(o);
        return out;
    }
    static void Enter(int world) {
        g_MapManager.WorldActive = world;
        g_MapManager.LoadWorld(world);
    }
    // The game server's granted entry answer: result 0, the two numbers, the weather, the time left.
    static void GrantEntry(uint8_t weather) {
        const uint8_t frame[12] = {0xC1, 12, 0xF7, 0x02, 0, 1, 2, weather, 0x10, 0x27, 0, 0};
        ReceiveEmpireGuardianEnter(frame);
    }
    test_support::StartedWindowSystem m_Windows;
    int32_t m_SavedWeather = 0;
    int m_SavedTick = 0;
};

TEST_F(FortressWorldsEntry, EachFortressWorldSetsUpItsPlacedObjects) {
    for (int world : {69, 70, 71, 72}) {
        SCOPED_TRACE("world " + std::to_string(world));
        Enter(world);
        const std::vector<OBJECT*> pillars = ObjectsOfType(115), vents = ObjectsOfType(129);
        ASSERT_EQ(pillars.size(), 1u);
        ASSERT_EQ(vents.size(), 1u);
        EXPECT_EQ(pillars[0]->UserInt1, 100);  // its spark state starts armed
        EXPECT_FLOAT_EQ(vents[0]->Angle[2], 5.0f);
        EXPECT_FLOAT_EQ(ObjectInitialAngle(vents[0])[2], 5.0f);
        // The vent is never drawn as a mesh; its smoke comes from the effects pass.
        MoveWorldObjectByType(vents[0]);
        EXPECT_EQ(vents[0]->HiddenMesh, -2);
    }
}

// What a fortress object's mesh pass leaves to the after-pass is drawn there: of the frame's two world-object
// passes, the first draws nothing of a type-0 object and the second its three meshes.
TEST_F(FortressWorldsEntry, TheObjectsLeftToTheAfterPassAreDrawnThere) {
    for (int world : {69, 72}) {
        SCOPED_TRACE("world " + std::to_string(world));
        Enter(world);
        DeleteAllWorldObjects();
        BmdModel& model = g_ModelTable[0];
        model.Release();
        meshpass::LoadBoxes(model, 3);
        meshpass::LightEvenly(model);
        meshpass::Install();
        const float at[3] = {12800.0f, 12800.0f, 0.0f}, angle[3] = {0.0f, 0.0f, 0.0f};
        OBJECT* o = CreateWorldObject(0, at, angle, 1.0f);
        ASSERT_NE(o, nullptr);
        CreateViewFrustum2D(at);
        RenderWorldObjects();
        glrec::Calls();
        EXPECT_TRUE(meshpass::Passes().empty());
        EXPECT_EQ(ObjectAfterPass(o), 1);
        RenderWorldObjectsAfter();
        glrec::Calls();
        ASSERT_EQ(meshpass::Passes().size(), 3u);
        for (int mesh = 0; mesh < 3; ++mesh) EXPECT_EQ(meshpass::Passes()[mesh].mesh, mesh);
        platform::LoadNullGlApi();
        model.Release();
    }
}

TEST_F(FortressWorldsEntry, TheEntryAnswersWeatherRainsAroundTheHeroOnlyInRainAndStorm) {
    const struct {
        int world;
        uint8_t weather;
        bool rain;
    } cases[] = {{69, 1, true}, {69, 2, false}, {72, 3, true}, {70, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " weather " + std::to_string(c.weather));
        Enter(c.world);
        GrantEntry(c.weather);
        EXPECT_EQ(GetEmpireGuardian1Map(69)->m_iWeather, c.weather);
        for (Particle& p : g_AmbientParticles) p = Particle{};
        g_pHero->Object.Position[0] = 12800.0f;
        g_pHero->Object.Position[1] = 12500.0f;
        UpdateAmbientParticles();
        int drops = 0;
        for (const Particle& p : g_AmbientParticles) {
            if (!p.Live || p.Type != 30359) continue;
            EXPECT_GE(p.Position[0], 12400.0f);
            EXPECT_LT(p.Position[0], 13300.0f);
            ++drops;
        }
        EXPECT_EQ(drops > 0, c.rain);
    }
    // A refused entry leaves the weather as it was.
    const uint8_t refused[12] = {0xC1, 12, 0xF7, 0x02, 3, 1, 2, 2, 0, 0, 0, 0};
    ReceiveEmpireGuardianEnter(refused);
    EXPECT_EQ(GetEmpireGuardian1Map(69)->m_iWeather, 0);
}

// However many objects tick, the weather sounds once a tick: 896 to 898 by the weather, 899 in world 72.
TEST_F(FortressWorldsEntry, TheWeatherSoundsOnceATick) {
    ASSERT_EQ(InitDirectSound(nullptr), 0);
    const struct {
        int world;
        uint8_t weather;
        int slot;
    } cases[] = {{69, 1, 896}, {70, 2, 897}, {71, 3, 898}, {72, 1, 899}};
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world));
        Enter(c.world);
        GrantEntry(c.weather);
        std::vector<OBJECT*> objects = ObjectsOfType(0);
        ASSERT_GE(objects.size(), 2u);
        ++g_iLogicTickCount;
        GetMapProcess()->TickWorldObject(objects[0]);
        EXPECT_TRUE(platform::IsSoundBufferPlaying(GetSoundEffectBuffer(c.slot)));
        StopSoundEffect(c.slot);
        GetMapProcess()->TickWorldObject(objects[1]);
        EXPECT_FALSE(platform::IsSoundBufferPlaying(GetSoundEffectBuffer(c.slot)));
        ++g_iLogicTickCount;
        GetMapProcess()->TickWorldObject(objects[1]);
        EXPECT_TRUE(platform::IsSoundBufferPlaying(GetSoundEffectBuffer(c.slot)));
        StopAllSoundEffects();
    }
    ShutdownDirectSound();
}

// The server's monster numbers make the fortress and Rezedaz monsters by the world's roster.
TEST_F(FortressWorldsEntry, TheServersMonsterNumbersMakeTheWorldsMonsters) {
    const struct {
        int world, type, model;
        float scale;
    } cases[] = {{69, 506, 776, 1.45f}, {69, 525, 794, 1.25f}, {70, 515, 785, 1.3f}, {71, 517, 787, 1.25f},
                 {72, 504, 774, 1.4f},  {72, 528, 797, 1.25f}, {57, 454, 755, 1.2f}, {58, 459, 760, 2.0f}};
    int key = 600;
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " type " + std::to_string(c.type));
        Enter(c.world);
        CHARACTER* m = CreateMonsterByType(c.type, 120, 130, key++);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Object.Type, c.model);
        EXPECT_FLOAT_EQ(m->Object.Scale, c.scale);
        EXPECT_NE(m->Name[0], 0);
    }
}

// The character visual pass reaches the boss's swords: in his fifth attack all five fly at his target.
TEST_F(FortressWorldsEntry, TheBossThrowsHisSwordsFromTheCharacterVisualPass) {
    Enter(72);
    CHARACTER* target = CreateMonsterByType(506, 118, 128, 608);
    CHARACTER* boss = CreateMonsterByType(504, 120, 130, 609);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(boss, nullptr);
    for (OBJECT& e : g_EffectPool) e.Live = 0;
    const auto swords = [boss](int subType) {
        int n = 0;
        for (const OBJECT& e : g_EffectPool)
            n += e.Live && e.Type >= 542 && e.Type <= 546 && e.Owner == &boss->Object && e.Skin == subType;
        return n;
    };
    boss->TargetIndex = static_cast<int16_t>(target - g_Characters);
    boss->Object.Visible = 1;
    SetAction(&boss->Object, 8, false);
    boss->Object.AnimationFrame = 0.2f;
    UpdateCharacterVisuals(boss, &boss->Object);
    // Each leaves from its bone of the boss's body; the sample body has only some of them.
    int bones = 0;
    for (int bone : {4, 8, 2, 10, 6}) bones += bone < GetModel(774)->BoneCount;
    ASSERT_GT(bones, 0);
    EXPECT_EQ(swords(3), bones);
    // Standing, all five rest with him.
    for (OBJECT& e : g_EffectPool) e.Live = 0;
    SetAction(&boss->Object, 0, false);
    UpdateCharacterVisuals(boss, &boss->Object);
    EXPECT_EQ(swords(0), 5);
}

TEST_F(FortressWorldsEntry, TheHatcherysBossMessagesSetTheBossState) {
    Enter(58);
    VORN4A::CGM_Rezedaz* rezedaz = GetRezedazMapObject(57);
    const uint8_t saved = rezedaz->m_byBossState;
    const uint8_t rage[6] = {0xC1, 6, 0xD1, 0x11, 11, 6};
    ReceiveRezedazState11(rage);
    EXPECT_EQ(rezedaz->m_byBossDetailState, 6);
    const uint8_t hidden[6] = {0xC1, 6, 0xD1, 0x12, 8, 0};
    ReceiveRezedazState12(hidden);
    EXPECT_EQ(rezedaz->m_byBossState, 8);
    EXPECT_FALSE(rezedaz->IsObjectsActive());
    // A frame too short for its two bytes changes nothing.
    const uint8_t shortFrame[5] = {0xC1, 5, 0xD1, 0x10, 1};
    ReceiveRezedazState10(shortFrame);
    EXPECT_EQ(rezedaz->m_byBossState, 8);
    rezedaz->SetBossState(saved, 0);
    rezedaz->m_byBossDetailState = 0;
}

}  // namespace
