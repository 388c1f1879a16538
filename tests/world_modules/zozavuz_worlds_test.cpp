// The world objects of the ZozAvuz worlds: the weather roll counted per drawn object, the fog request of
// object 73, the gauge glow of object 81, the mist around the hero, and hooks that act only in their
// own world.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "assets/bmd_model.h"
#include "characters/upcalls.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/particle_record.h"
#include "fakes/effects/assets_calls.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/world_modules_calls.h"
#include "fakes/fake_calls.h"
#include "world/world_objects.h"
#include "world_modules/screen_overlays.h"
#include "world_modules/world_modules.h"
#include "world_modules/zozavuz_event.h"

// Calls the world-object hooks of ZozAvuz34 and ZozAvuz35 directly and checks what they return,
// what they write into the object and model, and which effects the fakes recorded. The hooks take
// much of their input from globals: active world, world time, occupation, gauge and this weather
// counter. The fixture therefore sets a known start before each test and restores the saved values
// afterwards. Tests that loop over cases reset the shared object, model or spawn list on every
// pass, so that one case cannot satisfy the next.
extern int g_iZozAvuzWeatherCounter;

namespace {

class ZozAvuzWorlds : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedTime = g_fWorldTime;
        m_SavedOccupation = g_byZozAvuzOccupation;
        m_SavedGauge = g_iZozAvuzGauge;
        m_SavedCounter = g_iZozAvuzWeatherCounter;
        // World 34 is the default because the ZozAvuz34 hooks decline elsewhere; tests that don't
        // set a world themselves rely on it.
        g_MapManager.WorldActive = 34;
        g_fWorldTime = 0.0f;
        g_iZozAvuzWeatherCounter = 0;
        // The overlay request is not saved like the others; it is simply cleared before and after
        // each test.
        g_bZozAvuzOverlayRequest = false;
        m_Object = OBJECT();
        m_Object.Live = 1;
    }
    void TearDown() override {
        g_MapManager.WorldActive = m_SavedWorld;
        g_fWorldTime = m_SavedTime;
        g_byZozAvuzOccupation = m_SavedOccupation;
        g_iZozAvuzGauge = m_SavedGauge;
        g_iZozAvuzWeatherCounter = m_SavedCounter;
        g_bZozAvuzOverlayRequest = false;
    }
    OBJECT m_Object;
    BmdModel m_Model;
    int m_SavedWorld = 0, m_SavedGauge = 0, m_SavedCounter = 0;
    float m_SavedTime = 0.0f;
    uint8_t m_SavedOccupation = 0;
};

TEST_F(ZozAvuzWorlds, TheWeatherIsRolledAgainAfterSeventyThousandDrawnObjects) {
    m_Object.Type = 12;
    // The first 70000 calls must not roll; call 70001 does, and sets the counter back to zero.
    // ASSERT stops at the first declined call instead of reporting thousands of failures.
    for (int i = 0; i < 70000; ++i) ASSERT_TRUE(ZozAvuz34::DrawWorldObjectEffects(&m_Object, &m_Model));
    EXPECT_EQ(fakes::Count("RollZozAvuzWeather"), 0);
    ZozAvuz34::DrawWorldObjectEffects(&m_Object, &m_Model);
    EXPECT_EQ(fakes::Count("RollZozAvuzWeather"), 1);
    EXPECT_EQ(g_iZozAvuzWeatherCounter, 0);
    // Elsewhere the hook declines and counts nothing.
    g_MapManager.WorldActive = 33;
    EXPECT_FALSE(ZozAvuz34::DrawWorldObjectEffects(&m_Object, &m_Model));
    EXPECT_EQ(g_iZozAvuzWeatherCounter, 0);
}

TEST_F(ZozAvuzWorlds, OnlyFogWeatherLetsTheFogObjectAskForTheLayer) {
    m_Object.Type = 73;
    for (int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        fakes::g_iZozAvuzWeatherKind = kind;
        // Cleared on each pass, or the request raised by kind 0 would still be set when kinds 1
        // and 2 are checked. The hook returns true for all three kinds; only the request differs.
        g_bZozAvuzOverlayRequest = false;
        EXPECT_TRUE(ZozAvuz34::DrawWorldObjectMesh(&m_Object, &m_Model, 0));
        EXPECT_EQ(g_bZozAvuzOverlayRequest, kind == 0);
    }
}

TEST_F(ZozAvuzWorlds, TheGaugeObjectGlowsOnlyWhileTheWorldIsTakenAndFadesAsTheGaugeFills) {
    m_Object.Type = 81;
    const struct {
        uint8_t occupation;
        int gauge;
        float time;
        std::array<float, 3> light;
    } cases[] = {
        {0, 10, 0.0f, {7, 7, 7}},  // not taken: nothing drawn, the light untouched
        {2, 10, 0.0f, {4.5f, -0.6f, 0.0f}},
        {2, 60, 0.0f, {2.0f, 1.4f, 2.5f}},
        {2, 10, 392.69908f, {7.5f, -0.6f, 0.0f}},  // sin = 1: the strong pulse
        {2, 60, 392.69908f, {2.3f, 1.4f, 2.5f}},   // and the faint one
    };
    // The time moves only the red channel: 392.69908 * 0.004 is about pi/2, where the sine peaks,
    // and red gains 3.0 at gauge 10 (4.5 to 7.5) but only 0.3 at gauge 60 (2.0 to 2.3). Between
    // those gauges green rises by 2.0 and blue by 2.5 whatever the time.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.occupation) << " " << c.gauge << " " << c.time);
        g_byZozAvuzOccupation = c.occupation;
        g_iZozAvuzGauge = c.gauge;
        g_fWorldTime = c.time;
        // 7 matches none of the glow's values, so an untouched light shows up in the row that is
        // not taken. Scale and ScrollMesh are reset too, because the same object and model serve
        // every row.
        m_Model.Light[0] = m_Model.Light[1] = m_Model.Light[2] = 7.0f;
        m_Object.Scale = 1.0f;
        m_Model.ScrollMesh = -1;
        EXPECT_TRUE(ZozAvuz34::DrawWorldObjectMesh(&m_Object, &m_Model, 0));
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(m_Model.Light[k], c.light[k], 1e-4f) << k;
        EXPECT_FLOAT_EQ(m_Object.Scale, c.occupation == 2 ? 1.03f : 1.0f);
        // The scroll mesh must read -1 after the call in every row, drawn or not, while the 1.03
        // scale stays on the object.
        EXPECT_EQ(m_Model.ScrollMesh, -1);
    }
}

TEST_F(ZozAvuzWorlds, EachWorldsHooksActOnlyInTheirOwnWorld) {
    const struct {
        int world;
        int type;
        bool hidden34, hidden35;
    } cases[] = {{34, 82, true, false}, {35, 82, false, false}, {35, 2, false, true}, {34, 2, false, false},
                 {0, 84, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << " " << c.type);
        g_MapManager.WorldActive = c.world;
        m_Object.Type = static_cast<int16_t>(c.type);
        m_Object.HiddenMesh = -1;
        // The return value follows the world alone, while hiding also needs the type: type 2 in
        // world 34 is handled yet keeps its mesh.
        EXPECT_EQ(ZozAvuz34::TickWorldObject(&m_Object), c.world == 34);
        EXPECT_EQ(m_Object.HiddenMesh == -2, c.hidden34);
        // Put back to -1 so that a -2 written by the first hook is not credited to the second.
        m_Object.HiddenMesh = -1;
        EXPECT_EQ(ZozAvuz35::TickWorldObject(&m_Object), c.world == 35);
        EXPECT_EQ(m_Object.HiddenMesh == -2, c.hidden35);
    }
}

TEST_F(ZozAvuzWorlds, MistGathersAroundAStandingHeroAndGivesItsSlotBack) {
    CHARACTER hero;
    hero.Object.Position[0] = 1000.0f;
    hero.Object.Position[1] = 2000.0f;
    CHARACTER* savedHero = g_pHero;
    g_pHero = &hero;
    const struct {
        std::vector<int> rolls;  // the 1-in-30 chance, the side, its distances, the 1-in-2 of a standing hero
        bool made;
        float x, y;
    } cases[] = {
        {{0, 4, 10, 0}, true, 1210.0f, 2000.0f},
        {{0, 1, 20, 30, 0}, true, 1070.0f, 1920.0f},
        {{0, 7, 5, 1}, false, 0, 0},  // the standing hero's second roll fails: no mist, the slot still freed
        {{1}, false, 0, 0},           // not this time: the slot is left to the site
    };
    // Each script lists the rolls in the order they are drawn, and its length depends on the side:
    // side 4 takes one distance and side 1 takes two. From the hero at (1000, 2000) the two mists
    // land at offsets (210, 0) and (70, -80).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rolls.size());
        fakes::EffectSpawns().clear();
        Particle slot{};
        slot.Live = 1;
        SetRandomScript(c.rolls);
        const bool handled = ZozAvuz34::CreateAmbientParticle(&slot);
        // The script is dropped before any check, so an early return from the ASSERT below cannot
        // leave it in force.
        SetRandomScript({});
        // Only the first roll decides whether the hook claims the slot; the third row makes no
        // mist but still returns true and clears Live.
        EXPECT_EQ(handled, c.rolls[0] == 0);
        EXPECT_EQ(slot.Live, handled ? 0 : 1);
        const std::vector<fakes::EffectSpawn> mist = fakes::EffectSpawnsOf('P', 32146);
        ASSERT_EQ(mist.size(), c.made ? 1u : 0u);
        if (!c.made) continue;
        EXPECT_FLOAT_EQ(mist[0].position[0], c.x);
        EXPECT_FLOAT_EQ(mist[0].position[1], c.y);
        EXPECT_FLOAT_EQ(mist[0].position[2], 400.0f);
        EXPECT_EQ(mist[0].subType, 8);
        EXPECT_FLOAT_EQ(mist[0].scale, 0.4f);
    }
    g_pHero = savedHero;
}

TEST_F(ZozAvuzWorlds, TheAltarFlareBobsWithTheObjectPassesFrameCount) {
    // The fixture does not cover this counter, so the test saves and restores it itself.
    const int saved = g_WorldObjectRenderCounter;
    m_Object.Type = 41;
    m_Object.Position[2] = 100.0f;
    const struct {
        int pass;
        float height;
    } cases[] = {{1, 451.0f}, {20, 470.0f}, {21, 469.0f}, {40, 450.0f}, {41, 449.0f}};
    // With the object at height 100 the flares swing around 450: they climb one unit per pass to
    // 470 at pass 20, then sink one per pass. Pass 41 gives 449, so the fall goes on below 450
    // instead of turning there.
    for (const auto& c : cases) {
        fakes::EffectSpawns().clear();
        g_WorldObjectRenderCounter = c.pass;
        ZozAvuz34::DrawWorldObjectEffects(&m_Object, &m_Model);
        const std::vector<fakes::EffectSpawn> flares = fakes::EffectSpawnsOf('S', 32131);
        ASSERT_EQ(flares.size(), 2u) << c.pass;
        for (const fakes::EffectSpawn& f : flares) EXPECT_FLOAT_EQ(f.position[2], c.height) << c.pass;
    }
    g_WorldObjectRenderCounter = saved;
}

}  // namespace
