// The floating damage numbers: rise, shrink, fade, the waiting numbers and the height bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/render_state.h"
#include "core/scene_state.h"
#include "effects/damage_numbers.h"
#include "support/gl_recorder.h"
#include "world/terrain_grids.h"

namespace {

// Creates damage numbers in the shared pool, steps them with UpdateDamageNumbers and checks their
// height, speed, size and life against sums worked by hand. Drawing is checked by counting the
// quads the GL recorder sees. Each test starts with an empty pool, so new numbers fill the slots
// from 0 in the order they are created, and the tests read them there by index.
class DamageNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (DamageNumber& d : g_DamageNumbers) d = DamageNumber{};
        savedScene = g_iSceneState;
        g_iSceneState = 0;  // flat ground at 0
        glrec::Install();
        ResetRenderStateCache();
    }
    void TearDown() override {
        for (DamageNumber& d : g_DamageNumbers) d = DamageNumber{};
        g_iSceneState = savedScene;
        ResetRenderStateCache();
    }
    // Sprites drawn for the live numbers in the band (one quad per digit).
    static int Drawn(int band) {
        // Earlier drawing is wiped first, so the count covers this one band only.
        glrec::Clear();
        RenderDamageNumbers(band);
        return glrec::Count("Begin");
    }
    int savedScene = 0;
    const float at[3] = {1000.0f, 1000.0f, 0.0f};
    const float red[3] = {1.0f, 0.0f, 0.0f};
};

TEST_F(DamageNumberTest, RisesShrinksAndFadesOver34Ticks) {
    CreateDamageNumber(at, 7, red, 25.0f, 1, 0);
    // A reference to the slot, so the fields can still be read after the number has died.
    const DamageNumber& d = g_DamageNumbers[0];
    EXPECT_FLOAT_EQ(d.Position[2], 140.0f);
    EXPECT_FLOAT_EQ(d.Size, 25.0f);
    std::vector<float> sizes;
    int ticks = 0;
    while (d.Live && ticks < 100) {
        UpdateDamageNumbers();
        sizes.push_back(d.Size);
        ++ticks;
    }
    EXPECT_EQ(ticks, 34);
    // The size loses 5 a tick until it reaches 15: 25, 20, 15, and then stays.
    EXPECT_EQ(sizes[0], 20.0f);
    EXPECT_TRUE(std::all_of(sizes.begin() + 1, sizes.end(), [](float s) { return s == 15.0f; }));
    // The speed starts at 10 and loses 0.3 a tick, so 34 ticks add up to 340 - 0.3 * 561 = 171.7.
    EXPECT_NEAR(d.Position[2] - 140.0f, 171.7f, 0.05f);
}

TEST_F(DamageNumberTest, HitPictureKeepsItsSizeAndStillNumbersStayPut) {
    CreateDamageNumber(at, -2, red, 25.0f, 1, 0);
    CreateDamageNumber(at, 12, red, 15.0f, 0, 0);
    for (int i = 0; i < 5; ++i) UpdateDamageNumbers();
    EXPECT_FLOAT_EQ(g_DamageNumbers[0].Size, 25.0f);
    EXPECT_FLOAT_EQ(g_DamageNumbers[1].Position[2], 140.0f);
    // The speed runs down even though the number does not move: 10 - 5 * 0.3 = 8.5.
    EXPECT_NEAR(g_DamageNumbers[1].Speed, 8.5f, 1e-4f);
    // The still number fades out with the same life.
    for (int i = 0; i < 29; ++i) UpdateDamageNumbers();
    EXPECT_FALSE(g_DamageNumbers[1].Live);
}

TEST_F(DamageNumberTest, WaitingNumberShowsOnceAboveItsTarget) {
    // Leaves the flat ground of scene 0, so the height grid filled below sets the target: 100 +
    // 140 = 240.
    g_iSceneState = 5;
    std::vector<float> saved(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS);
    for (float& h : g_TerrainHeight) h = 100.0f;
    const float low[3] = {1000.0f, 1000.0f, 40.0f};  // starts at 180, target 240
    CreateDamageNumber(low, 3, red, 15.0f, 0, 1);
    CreateDamageNumber(low, 4, red, 15.0f, 1, 1);
    const DamageNumber& still = g_DamageNumbers[0];
    const DamageNumber& rising = g_DamageNumbers[1];
    EXPECT_FLOAT_EQ(still.TargetHeight, 240.0f);
    EXPECT_EQ(Drawn(0), 0);
    int ticks = 0;
    while (rising.Waiting && ticks < 40) {
        UpdateDamageNumbers();
        ++ticks;
    }
    // 180 + 10 + 9.7 + 9.4 + 9.1 + 8.8 + 8.5 = 235.5; the seventh step passes 240, the eighth tick resets.
    EXPECT_EQ(ticks, 8);
    // The reset puts the speed back to 10 and the same tick already takes 0.3.
    EXPECT_NEAR(rising.Speed, 9.7f, 1e-4f);
    // A still number never climbs to its target, so it keeps waiting and is not drawn.
    EXPECT_FLOAT_EQ(still.Position[2], 180.0f);
    EXPECT_TRUE(still.Waiting);
    EXPECT_EQ(Drawn(0), 1);  // only the one that climbed
    int more = 0;
    while (rising.Live && more < 100) {
        UpdateDamageNumbers();
        ++more;
    }
    // The tick that reset it counts as the first of the 34.
    EXPECT_EQ(more, 33);  // 34 ticks from its reset
    std::copy(saved.begin(), saved.end(), g_TerrainHeight);
}

TEST_F(DamageNumberTest, BandsSplitByHeight) {
    // Creation adds 140, so the numbers stand at 280, 320 and 360. The one at 320 lies in both
    // bands, which is why each band draws two.
    const float heights[] = {280.0f - 140.0f, 320.0f - 140.0f, 360.0f - 140.0f};
    for (float z : heights) {
        const float p[3] = {1000.0f, 1000.0f, z};
        CreateDamageNumber(p, 5, red, 15.0f, 1, 0);
    }
    EXPECT_EQ(Drawn(0), 3);
    EXPECT_EQ(Drawn(1), 2);  // up to 350
    EXPECT_EQ(Drawn(2), 2);  // above 300
    EXPECT_FALSE(g_bDepthTestEnabled);
    EXPECT_EQ(g_iBlendState, 2);
}

TEST_F(DamageNumberTest, FullPoolDropsTheNewNumber) {
    for (int i = 0; i < MAX_DAMAGE_NUMBERS; ++i) CreateDamageNumber(at, i, red, 15.0f, 1, 0);
    // No slot is free, so nothing may be replaced to make room for this value.
    CreateDamageNumber(at, 999, red, 15.0f, 1, 0);
    for (const DamageNumber& d : g_DamageNumbers) EXPECT_NE(d.Value, 999);
}

}  // namespace
