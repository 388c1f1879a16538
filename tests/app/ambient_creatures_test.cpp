// Ambient creatures: the bird limit of world 0, the flyers of world 10, none in a world without
// them, the ground creature of world 1 that turns on a high attribute and goes on its second turn, the
// dark shapes of the Korvath worlds, and the event-state message that clears the flyers.
#include <gtest/gtest.h>

#include <cstring>

#include "assets/effect_spawners.h"
#include "characters/part_fixture.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "receive/event_handlers.h"
#include "world/ambient_creatures.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"
#include "world/world_objects.h"
#include "world/world_services.h"

namespace {

class AmbientCreatures : public ::testing::Test {
protected:
    void SetUp() override {
        ClearFlyingCreatures();
        ClearGroundCreatures();
        m_SavedHero = g_pHero;
        g_pHero = &m_Hero;
        m_Hero.Object.Position[0] = m_Hero.Object.Position[1] = 12800.0f;
        m_SavedWorld = g_MapManager.WorldActive;
        g_WorldEventState = 0;
        std::memset(g_TerrainAttribute, 0, sizeof(g_TerrainAttribute));
        std::srand(7);
    }
    void TearDown() override {
        ClearFlyingCreatures();
        ClearGroundCreatures();
        std::memset(g_TerrainAttribute, 0, sizeof(g_TerrainAttribute));
        g_pHero = m_SavedHero;
        g_MapManager.WorldActive = m_SavedWorld;
    }
    static int Live(const OBJECT* pool, int n, int type = -2) {
        int c = 0;
        for (int i = 0; i < n; ++i) c += pool[i].Live && (type == -2 || pool[i].Type == type) ? 1 : 0;
        return c;
    }
    CHARACTER m_Hero;
    CHARACTER* m_SavedHero = nullptr;
    int m_SavedWorld = 0;
};

TEST_F(AmbientCreatures, World0HasAtMostFiveBirds) {
    g_MapManager.WorldActive = 0;
    int most = 0;
    for (int tick = 0; tick < 300; ++tick) {
        SpawnFlyingCreatures();
        const int n = Live(g_FlyingCreatures, MAX_FLYING_CREATURES);
        ASSERT_LE(n, 5) << tick;
        EXPECT_EQ(n, Live(g_FlyingCreatures, MAX_FLYING_CREATURES, 175));
        most = n > most ? n : most;
    }
    EXPECT_EQ(most, 5);
    for (int i = 5; i < MAX_FLYING_CREATURES; ++i) EXPECT_EQ(g_FlyingCreatures[i].Live, 0);
}

TEST_F(AmbientCreatures, World10HasThreeMonstersAndTenTrailBirdsAtMost) {
    g_MapManager.WorldActive = 10;
    for (int tick = 0; tick < 100; ++tick) {
        SpawnFlyingCreatures();
        ASSERT_LE(Live(g_FlyingCreatures, MAX_FLYING_CREATURES), 13);
        ASSERT_LE(Live(g_FlyingCreatures, MAX_FLYING_CREATURES, 641), 3);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g_FlyingCreatures[i].Type, 641);
    for (int i = 3; i < 13; ++i) EXPECT_EQ(g_FlyingCreatures[i].Type, 322);
}

TEST_F(AmbientCreatures, NoBirdsDuringAWorldEventNorInAWorldWithout) {
    g_MapManager.WorldActive = 2;
    for (int tick = 0; tick < 50; ++tick) SpawnFlyingCreatures();
    EXPECT_EQ(Live(g_FlyingCreatures, MAX_FLYING_CREATURES), 0);
    g_MapManager.WorldActive = 0;
    g_WorldEventState = 1;
    for (int tick = 0; tick < 400; ++tick) {
        SpawnFlyingCreatures();
        ASSERT_EQ(Live(g_FlyingCreatures, MAX_FLYING_CREATURES, 175), 0);
    }
    EXPECT_GT(Live(g_FlyingCreatures, MAX_FLYING_CREATURES, 641), 0);
    g_WorldEventState = 0;
}

TEST_F(AmbientCreatures, AWorld1RatTurnsOnAttribute8AndGoesOnItsSecondTurn) {
    g_MapManager.WorldActive = 1;
    for (uint16_t& a : g_TerrainAttribute) a = 8;  // no free spot: nothing else spawns
    OBJECT& rat = g_GroundCreatures[0];
    rat.Reset();
    rat.Live = 1;
    rat.Type = 178;
    rat.Alpha = rat.AlphaTarget = 1.0f;
    rat.Scale = 0.5f;
    rat.Position[0] = rat.Position[1] = 12850.0f;
    rat.Angle[2] = 0.0f;
    CreatureLifetime(&rat) = 50;
    CreatureTurnStep(&rat) = 13.0f;
    SpawnGroundCreatures();
    EXPECT_EQ(rat.Live, 1);
    EXPECT_EQ(rat.Skin, 1);
    EXPECT_FLOAT_EQ(rat.Angle[2], 180.0f);
    SpawnGroundCreatures();
    EXPECT_EQ(rat.Live, 0);
    // On attribute 7 it walks on.
    for (uint16_t& a : g_TerrainAttribute) a = 7;
    rat.Live = 1, rat.Skin = 0, rat.Angle[2] = 0.0f;
    CreatureLifetime(&rat) = 50;
    for (int tick = 0; tick < 5; ++tick) SpawnGroundCreatures();
    EXPECT_EQ(rat.Live, 1);
    EXPECT_EQ(rat.Skin, 0);
}

TEST_F(AmbientCreatures, ABirdNearTheHeroEarlyInTheCycleSwoopsToTheGroundAndClimbsAway) {
    OBJECT bird;
    bird.Live = 1;
    bird.Type = 175;
    bird.Position[0] = m_Hero.Object.Position[0] + 300, bird.Position[1] = m_Hero.Object.Position[1];
    bird.Position[2] = 400;
    for (float t : {3000.0f, 8192.0f + 2100.0f}) {  // outside the first quarter of the cycle
        g_fWorldTime = t;
        MoveBird(&bird);
        EXPECT_EQ(CreatureState(&bird), 0) << t;
    }
    g_fWorldTime = 8192.0f * 2 + 100.0f;
    MoveBird(&bird);
    EXPECT_EQ(CreatureState(&bird), 1);
    MoveBird(&bird);
    EXPECT_FLOAT_EQ(CreatureHeading(&bird)[2], -20.0f);
    bird.Position[2] = GetTerrainHeight(bird.Position[0], bird.Position[1]) - 1;
    MoveBird(&bird);
    EXPECT_EQ(CreatureState(&bird), 3);
    EXPECT_FLOAT_EQ(CreatureHeading(&bird)[2], 20.0f);
    int ticks = 0;
    while (CreatureState(&bird) == 3 && ticks < 100) MoveBird(&bird), ++ticks;
    EXPECT_EQ(CreatureState(&bird), 0);
    EXPECT_NEAR(ticks, 20, 1);  // 1.1 down to 1.0 by 0.005 a tick
    g_fWorldTime = 0.0f;
}

std::vector<int>& BodyFlags() {
    static std::vector<int> flags;
    return flags;
}
int& EventLights() {
    static int n = 0;
    return n;
}

TEST_F(AmbientCreatures, TheEventMonsterGlowsInTwoBodyPassesAndCarriesALightWhileTheEventRuns) {
    const std::vector<uint8_t> file = parttest::BoxModelFile(1, 12);
    g_ModelTable[641].Release();
    ASSERT_TRUE(g_ModelTable[641].LoadFromMemory("flyer.bmd", file.data(), file.size()));
    const WorldServices savedServices = GetWorldServices();
    const EffectSpawners savedSpawners = GetEffectSpawners();
    WorldServices services{};
    services.RenderPartBody = [](BmdModel*, OBJECT*, int model, float, int flags, float, int) {
        if (model == 641) BodyFlags().push_back(flags);
    };
    SetWorldServices(services);
    EffectSpawners spawners{};
    spawners.CreateBillboardSprite = [](int texture, const float*, float, const float*, OBJECT*, float, int) {
        EventLights() += texture == 32066 ? 1 : 0;
        return 0;
    };
    SetEffectSpawners(spawners);
    const int savedScene = g_iSceneState;
    g_iSceneState = 3;  // every creature in view
    g_MapManager.WorldActive = 10;
    struct Case {
        int sub, event;
        std::vector<int> flags;
        int lights;
    };
    const Case cases[] = {{1, 0, {72, 68}, 0}, {0, 0, {}, 0}, {0, 2, {}, 1}, {1, 3, {72, 68}, 1}};
    for (const Case& c : cases) {
        ClearFlyingCreatures();
        OBJECT& flyer = g_FlyingCreatures[0];
        flyer.Live = 1, flyer.Type = 641, flyer.Skin = c.sub, flyer.Alpha = 1.0f, flyer.Scale = 1.0f;
        g_WorldEventState = c.event;
        BodyFlags().clear();
        EventLights() = 0;
        RenderFlyingCreatures(0);
        EXPECT_EQ(BodyFlags(), c.flags) << "sub " << c.sub << " event " << c.event;
        EXPECT_EQ(EventLights(), c.lights) << "sub " << c.sub << " event " << c.event;
    }
    g_WorldEventState = 0;
    g_iSceneState = savedScene;
    SetWorldServices(savedServices);
    SetEffectSpawners(savedSpawners);
    g_ModelTable[641].Release();
}

}  // namespace

namespace {

class KorvathBoids : public AmbientCreatures {
protected:
    void SetUp() override {
        AmbientCreatures::SetUp();
        m_SavedTick = g_iLogicTickCount;
        m_Hero.Object.Position[2] = 40.0f;
        g_MapManager.WorldActive = 24;
    }
    void TearDown() override {
        g_iLogicTickCount = m_SavedTick;
        AmbientCreatures::TearDown();
    }
    int m_SavedTick = 0;
};

}  // namespace

TEST_F(KorvathBoids, ComeOnlyOnEveryHundredthTickBehindAndBelowTheHero) {
    for (int tick = 1; tick < 400; ++tick) {
        g_iLogicTickCount = tick % 100 == 0 ? tick + 1 : tick;
        SpawnFlyingCreatures();
        ASSERT_EQ(Live(g_FlyingCreatures, MAX_FLYING_CREATURES), 0) << tick;
    }
    int hundreds = 0;
    for (; hundreds < 200 && !g_FlyingCreatures[0].Live; ++hundreds) {
        g_iLogicTickCount = 100 * (hundreds + 1);
        SpawnFlyingCreatures();
    }
    OBJECT& b = g_FlyingCreatures[0];
    ASSERT_EQ(b.Live, 1);
    EXPECT_EQ(b.Type, 643);
    EXPECT_EQ(b.HiddenMesh, 5);
    EXPECT_EQ(CreatureLifetime(&b), 199);  // made and moved once
    EXPECT_GE(b.Scale, 2.8f);
    EXPECT_LE(b.Scale, 2.9f);
    // A flyer of the default set-up would stand over the ground near the hero.
    EXPECT_NEAR(b.Position[2], 40.0f - 800.0f, 1.0f);
    EXPECT_LT(b.Position[0], 12800.0f - 900.0f);
    EXPECT_GT(b.Position[0], 12800.0f - 1300.0f);
    EXPECT_LE(Live(g_FlyingCreatures, MAX_FLYING_CREATURES), 2);
    // Outside the Korvath worlds the module leaves the slot alone.
    OBJECT other;
    other.Live = 1;
    for (int world : {0, 23, 30, 37}) {
        g_MapManager.WorldActive = world;
        EXPECT_EQ(KorvathWorld::CreateBoid(&other), 0) << world;
        EXPECT_EQ(other.Live, 1) << world;
    }
}

TEST_F(KorvathBoids, NearTheEndOfItsLifeABoidDivesFadingAndSpeedingUpThenGoes) {
    OBJECT& b = g_FlyingCreatures[0];
    g_iLogicTickCount = 100;
    ASSERT_EQ(KorvathWorld::CreateBoid(&b), 1);
    g_iLogicTickCount = 101;
    struct Case {
        int life;
        bool dives;
    };
    for (const Case c : {Case{20, false}, Case{19, true}, Case{3, true}}) {
        b.Live = 1;
        b.Alpha = 0.9f, b.AlphaTarget = 0.9f;
        b.Angle[0] = 0.0f;
        b.Position[0] = m_Hero.Object.Position[0], b.Position[1] = m_Hero.Object.Position[1];
        CreatureLifetime(&b) = c.life;
        const float speed = ObjectAnimationSpeed(&b);
        SpawnFlyingCreatures();
        ASSERT_EQ(b.Live, 1) << c.life;
        EXPECT_FLOAT_EQ(b.Angle[0], c.dives ? 2.0f : 0.0f) << c.life;
        EXPECT_FLOAT_EQ(ObjectAnimationSpeed(&b), speed + (c.dives ? 0.5f : 0.0f)) << c.life;
        if (c.dives) EXPECT_LT(b.Alpha, 0.8f) << c.life;
        else EXPECT_FLOAT_EQ(b.Alpha, 0.9f) << c.life;
        EXPECT_EQ(CreatureLifetime(&b), c.life - 1);
    }
    CreatureLifetime(&b) = 0;
    b.Position[0] = m_Hero.Object.Position[0], b.Position[1] = m_Hero.Object.Position[1];
    SpawnFlyingCreatures();
    EXPECT_EQ(b.Live, 1);
    SpawnFlyingCreatures();  // life -1
    EXPECT_EQ(b.Live, 0);
}

TEST_F(AmbientCreatures, TheEventStateMessageSetsTheStateAndAlwaysClearsTheFlyers) {
    struct Case {
        uint8_t on, kind;
        int before, after;
    };
    const Case cases[] = {{1, 1, 0, 1}, {0, 1, 1, 0}, {1, 3, 0, 3}, {0, 3, 3, 0}, {1, 2, 3, 3}, {0, 7, 1, 1}};
    for (const Case& c : cases) {
        g_WorldEventState = c.before;
        for (int i = 0; i < MAX_FLYING_CREATURES; i += 7) g_FlyingCreatures[i].Live = 1;
        g_GroundCreatures[2].Live = 1;
        const uint8_t packet[5] = {0xC1, 5, 0x0B, c.on, c.kind};
        ReceiveEventState(packet);
        EXPECT_EQ(g_WorldEventState, c.after) << int(c.on) << " " << int(c.kind);
        EXPECT_EQ(Live(g_FlyingCreatures, MAX_FLYING_CREATURES), 0) << int(c.kind);
        EXPECT_EQ(g_GroundCreatures[2].Live, 1);
    }
    g_WorldEventState = 0;
}
