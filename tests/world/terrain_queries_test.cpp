// Ground height, attributes and light on a fixture world, position by position.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/scene_state.h"
#include "support/saved_terrain.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/view_frustum.h"
#include "data/world_number.h"

namespace {

// Heights rise 2 per column and 3 per row; tile (7, 7) has no ground height; light = column / 255.
class FixtureWorld : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedScene = g_iSceneState;
        g_iSceneState = 5;
        g_DefaultTerrainHeight = 1200.0f;
        g_TerrainLoaded = true;
        std::memset(g_TerrainAttribute, 0, sizeof(g_TerrainAttribute));
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const int k = GetTerrainIndex(x, y);
                g_TerrainHeight[k] = x * 2.0f + y * 3.0f;
                for (int ch = 0; ch < 3; ++ch) g_TerrainFrameLight[k][ch] = x / 255.0f;
            }
        g_TerrainAttribute[GetTerrainIndex(7, 7)] = TW_HEIGHT;
    }
    void TearDown() override { g_iSceneState = m_SavedScene; }

private:
    test_support::SavedTerrain m_Terrain;
    ScopedWorldNumber m_World{10};
    int m_SavedScene = 0;
};

TEST_F(FixtureWorld, HeightAtPositions) {
    struct Case {
        float x, y, height;
    };
    const Case cases[] = {
        {0, 0, 0},                     // a corner is its own height
        {500, 300, 10 + 9},            // corner (5, 3)
        {550, 300, 11 + 9},            // half way along x
        {500, 350, 10 + 10.5f},        // half way along y
        {525, 375, 10.5f + 11.25f},    // inside the tile
        {-1, 500, 0},                  // left of the grid
        {500, -0.5f, 0},               // below the grid
        {25650, 500, 1200},            // right of the grid: the default height
        {500, 25650, 1200},
        {750, 750, 1200},              // no ground height on the tile
        {25550, 0, 255 * 2 + (0 - 255 * 2) * 0.5f},  // the last column blends with column 0
        {1e30f, 100, 1200},            // far away, never an overflowing conversion
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(GetTerrainHeight(c.x, c.y), c.height) << c.x << "," << c.y;

    g_DefaultTerrainHeight = 1201.0f;
    EXPECT_FLOAT_EQ(GetTerrainHeight(750, 750), 1201.0f);
}

TEST_F(FixtureWorld, NoGroundWhileLoading) {
    for (int scene : {0, 1, 3}) {
        g_iSceneState = scene;
        EXPECT_EQ(GetTerrainHeight(500, 300), 0.0f) << scene;
        float rgb[3] = {9, 9, 9};
        GetTerrainLight(500, 300, rgb);
        EXPECT_EQ(rgb[0], 0.0f) << scene;
    }
}

TEST_F(FixtureWorld, LightAtPositions) {
    struct Case {
        float x, y, light;
    };
    const Case cases[] = {
        {1000, 1000, 10 / 255.0f},
        {1050, 1000, 10.5f / 255.0f},
        {25450, 100, 254.5f / 255.0f},
        {25500, 100, 0},    // column 255 is black
        {100, 25500, 0},    // row 255 too
        {-150, 100, 0},
    };
    for (const Case& c : cases) {
        float rgb[3];
        GetTerrainLight(c.x, c.y, rgb);
        EXPECT_NEAR(rgb[0], c.light, 1e-6) << c.x << "," << c.y;
        EXPECT_NEAR(rgb[2], c.light, 1e-6);
    }
    g_TerrainLoaded = false;
    float rgb[3];
    GetTerrainLight(1000, 1000, rgb);
    EXPECT_EQ(rgb[1], 0.0f);
}

TEST_F(FixtureWorld, AddedLightFallsOffAndNeverGoesNegative) {
    const float white[3] = {1, 1, 1};
    std::vector<float> before(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3);
    AddTerrainLight(5000, 5000, white, 0, g_TerrainFrameLight);
    EXPECT_EQ(0, std::memcmp(before.data(), g_TerrainFrameLight, before.size() * sizeof(float)));

    AddTerrainLight(5000, 5000, white, 2, g_TerrainFrameLight);
    const int centre = GetTerrainIndex(50, 50);
    EXPECT_FLOAT_EQ(g_TerrainFrameLight[centre][0], 50 / 255.0f + 1.0f);
    EXPECT_FLOAT_EQ(g_TerrainFrameLight[GetTerrainIndex(51, 50)][0], 51 / 255.0f + 0.5f);
    EXPECT_FLOAT_EQ(g_TerrainFrameLight[GetTerrainIndex(52, 50)][0], 52 / 255.0f);  // distance = radius

    const float dark[3] = {-1, -1, -1};
    AddTerrainLight(5000, 5000, dark, 3, g_TerrainFrameLight);
    AddTerrainLight(5000, 5000, dark, 3, g_TerrainFrameLight);
    for (int y = 47; y <= 53; ++y)
        for (int x = 47; x <= 53; ++x) EXPECT_GE(g_TerrainFrameLight[GetTerrainIndex(x, y)][1], 0.0f);
    EXPECT_EQ(g_TerrainFrameLight[centre][1], 0.0f);

    // Near the edge the brush wraps instead of leaving the grid.
    AddTerrainLight(0, 0, white, 2, g_TerrainFrameLight);
    EXPECT_GT(g_TerrainFrameLight[GetTerrainIndex(255, 255)][0], 1.0f);
}

// The round brush of the plain definition: the whole square around the point walked cell by cell,
// paint(cell, weight) for each weight above 0.
template <typename Paint>
void WalkWholeSquare(float x, float y, int r, Paint paint) {
    const float fx = x / TERRAIN_SCALE, fy = y / TERRAIN_SCALE;
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    for (int ty = iy - r; ty <= iy + r; ++ty)
        for (int tx = ix - r; tx <= ix + r; ++tx) {
            const float dx = fx - tx, dy = fy - ty;
            const float f = (r - std::sqrt(dx * dx + dy * dy)) / r;
            if (f > 0.0f) paint(GetTerrainIndexWrapped(tx, ty), f);
        }
}

struct BrushCase {
    float x, y;
    int radius;
    float rgb[3];
};
const BrushCase kBrushCases[] = {
    {5000, 5000, 4, {0.5f, 0.3f, 0.1f}},      // on a corner: cells exactly at the reach
    {5037.5f, 4962.25f, 4, {0.7f, 0.2f, 0.05f}},
    {5099.9f, 5000.1f, 1, {1, 1, 1}},          // a reach of one barely touching the next column
    {70.3f, 12.6f, 6, {0.25f, 0.5f, 1}},       // wraps over the low edges
    {-250.7f, 25519.4f, 3, {0.4f, 0.4f, 0.4f}},  // left of the grid, over the high edge
    {12345.6f, 6543.2f, 16, {-0.3f, -0.2f, -0.6f}},  // darkening, clamped at 0
    {25630.0f, 9000.5f, 5, {0.6f, 0.1f, 0.9f}},   // four columns that end the row, then the wrap
    {25750.0f, 6000.3f, 4, {0.2f, 0.8f, 0.3f}},   // four columns that cross the row's end
    {25650.0f, 4002.0f, 4, {0.3f, 0.3f, 0.7f}},   // the same, one column earlier
    {7777.7f, 3333.3f, 40, {0.05f, 0.07f, 0.09f}},
};

// The brush walks only the rows and columns its reach touches, several cells at a time: every cell
// still gets what a walk of the whole square, cell by cell, gives it, to the bit.
TEST_F(FixtureWorld, AddedLightIsTheWholeSquareWalkedCellByCell) {
    static float expected[TERRAIN_CELLS][3];
    std::memcpy(expected, g_TerrainFrameLight, sizeof expected);
    for (const BrushCase& c : kBrushCases) {
        WalkWholeSquare(c.x, c.y, c.radius, [&](int k, float f) {
            for (int ch = 0; ch < 3; ++ch) {
                expected[k][ch] += c.rgb[ch] * f;
                if (expected[k][ch] < 0.0f) expected[k][ch] = 0.0f;
            }
        });
        AddTerrainLight(c.x, c.y, c.rgb, c.radius, g_TerrainFrameLight);
        EXPECT_EQ(0, std::memcmp(expected, g_TerrainFrameLight, sizeof expected)) << c.x << ", " << c.y;
    }
}

TEST_F(FixtureWorld, AddedHeightIsTheWholeSquareWalkedCellByCell) {
    std::vector<float> expected(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS);
    for (const BrushCase& c : kBrushCases) {
        const float amount = -40.0f * c.rgb[0] + 13.0f;
        WalkWholeSquare(c.x, c.y, c.radius, [&](int k, float f) { expected[k] += amount * f; });
        AddTerrainHeight(c.x, c.y, amount, c.radius, g_TerrainHeight);
        EXPECT_EQ(0, std::memcmp(expected.data(), g_TerrainHeight, TERRAIN_CELLS * sizeof(float)))
            << c.x << ", " << c.y;
    }
}

TEST_F(FixtureWorld, AttributeEdits) {
    AddTerrainAttribute(3, 4, TW_NOMOVE | TW_NOGROUND);
    EXPECT_EQ(GetTerrainAttributeAt(350, 450), TW_NOMOVE | TW_NOGROUND);
    SubTerrainAttribute(3, 4, TW_SAFEZONE);  // not set: unchanged
    EXPECT_EQ(GetTerrainAttributeAt(350, 450), TW_NOMOVE | TW_NOGROUND);
    SubTerrainAttribute(3, 4, TW_NOGROUND);
    EXPECT_EQ(GetTerrainAttributeAt(399, 499), TW_NOMOVE);

    SetTerrainAttributeRect(13, 70, 3, 6, TW_NOGROUND, true);
    int set = 0;
    for (int k = 0; k < TERRAIN_CELLS; ++k) set += (g_TerrainAttribute[k] & TW_NOGROUND) ? 1 : 0;
    EXPECT_EQ(set, 18);
    EXPECT_TRUE(g_TerrainAttribute[GetTerrainIndex(15, 75)] & TW_NOGROUND);
    EXPECT_FALSE(g_TerrainAttribute[GetTerrainIndex(16, 75)] & TW_NOGROUND);
    SetTerrainAttributeRect(13, 70, 3, 6, TW_NOGROUND, false);
    EXPECT_FALSE(g_TerrainAttribute[GetTerrainIndex(15, 75)] & TW_NOGROUND);

    // Edits beyond the grid change nothing.
    SetTerrainAttributeRect(254, 254, 4, 4, TW_NOMOVE, true);
    EXPECT_TRUE(g_TerrainAttribute[GetTerrainIndex(255, 255)] & TW_NOMOVE);
    EXPECT_EQ(g_TerrainAttribute[0] & TW_NOMOVE, 0);
}

TEST_F(FixtureWorld, EventTilesAreTakenAndRestored) {
    std::vector<int> list;
    SetTerrainAttributeList(list, false);
    EXPECT_TRUE(list.empty());
    g_TerrainAttribute[100] = TW_EVENT | TW_SAFEZONE;
    g_TerrainAttribute[300] = TW_EVENT;
    SetTerrainAttributeList(list, false);
    EXPECT_EQ(list, (std::vector<int>{100, 300}));
    EXPECT_EQ(g_TerrainAttribute[100], TW_SAFEZONE);
    EXPECT_EQ(g_TerrainAttribute[300], 0);
    SetTerrainAttributeList(list, true);
    EXPECT_EQ(g_TerrainAttribute[100], TW_EVENT | TW_SAFEZONE);
    EXPECT_EQ(g_TerrainAttribute[300], TW_EVENT);
}

TEST_F(FixtureWorld, NormalsAndShadedLight) {
    for (int k = 0; k < TERRAIN_CELLS; ++k) {
        g_TerrainHeight[k] = 0;
        for (int ch = 0; ch < 3; ++ch) g_TerrainLightMap[k][ch] = 0.8f;
    }
    CreateTerrainNormals();
    CreateTerrainLight();
    // Flat ground faces up: s = 0.5 + 0.5.
    EXPECT_FLOAT_EQ(g_TerrainNormal[GetTerrainIndex(10, 10)][2], 1.0f);
    EXPECT_FLOAT_EQ(g_TerrainShadedLight[GetTerrainIndex(10, 10)][0], 0.8f);

    // A dent lowers the heights around a point and the local pass relights it.
    AddTerrainHeight(5000, 5000, -30, 2, g_TerrainHeight);
    EXPECT_FLOAT_EQ(g_TerrainHeight[GetTerrainIndex(50, 50)], -30.0f);
    EXPECT_FLOAT_EQ(g_TerrainHeight[GetTerrainIndex(51, 50)], -15.0f);
    CreateTerrainNormalsLocal(50, 50);
    CreateTerrainLightLocal(50, 50);
    EXPECT_LT(g_TerrainNormal[GetTerrainIndex(49, 49)][2], 1.0f);
    EXPECT_NE(g_TerrainShadedLight[GetTerrainIndex(49, 49)][0], 0.8f);
    EXPECT_FLOAT_EQ(g_TerrainShadedLight[GetTerrainIndex(60, 60)][0], 0.8f);  // outside the 8 x 8 window
}

TEST_F(FixtureWorld, FrameLightRefreshCoversTheViewPlusMargin) {
    for (int k = 0; k < TERRAIN_CELLS; ++k)
        for (int ch = 0; ch < 3; ++ch) {
            g_TerrainShadedLight[k][ch] = 0.5f;
            g_TerrainFrameLight[k][ch] = 2.0f;
        }
    g_ViewStartX = 8;
    g_ViewStartY = 12;
    g_ViewEndX = 20;
    g_ViewEndY = 24;
    g_fWorldTime = 1000.0f;
    g_WorldEventState = 0;
    UpdateTerrainLight();
    EXPECT_EQ(g_TerrainFrameLight[GetTerrainIndex(8, 12)][0], 0.5f);
    EXPECT_EQ(g_TerrainFrameLight[GetTerrainIndex(23, 27)][0], 0.5f);
    EXPECT_EQ(g_TerrainFrameLight[GetTerrainIndex(24, 27)][0], 2.0f);
    EXPECT_EQ(g_TerrainFrameLight[GetTerrainIndex(7, 12)][0], 2.0f);
    EXPECT_FLOAT_EQ(g_TerrainWave[GetTerrainIndex(9, 13)], std::sin(9 * 5.0f + 2.0f) * 10.0f);
    EXPECT_FLOAT_EQ(g_TerrainWave[GetTerrainIndex(9, 20)], g_TerrainWave[GetTerrainIndex(9, 13)]);
    g_ViewEndX = g_ViewEndY = 255;
    g_ViewStartX = g_ViewStartY = 0;
}

}  // namespace
