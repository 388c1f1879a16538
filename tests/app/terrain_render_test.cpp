// The sample world drawn under a real OpenGL context: tile textures and objects in the read-back
// picture, and the tile picked under a screen point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "characters/passes/part_render.h"
#include "core/camera.h"
#include "core/picking.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"
#include "support/display.h"
#include "support/top_down_camera.h"
#include "world/sample_world.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/terrain_render.h"
#include "world/view_frustum.h"
#include "world/world_loading.h"
#include "data/world_number.h"
#include "world/world_objects.h"

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

using picture::Pixel;
using picture::ReadPixel;

void LookDownAt(float x, float y, float height) {
    picture::LookDownAt(x, y, height, kWidth, kHeight);
    UpdateTerrainLight();
}

// The mouse ray through a window pixel, from the eye to the far plane.
void MouseRayAt(int px, int py) {
    GLdouble model[16], proj[16];
    GLint view[4];
    gl.GetDoublev(GL_MODELVIEW_MATRIX, model);
    gl.GetDoublev(GL_PROJECTION_MATRIX, proj);
    gl.GetIntegerv(GL_VIEWPORT, view);
    GLdouble x, y, z;
    gl.gluUnProject(px + 0.5, py + 0.5, 0.0, model, proj, view, &x, &y, &z);
    g_vCameraEye[0] = static_cast<float>(x), g_vCameraEye[1] = static_cast<float>(y), g_vCameraEye[2] = static_cast<float>(z);
    gl.gluUnProject(px + 0.5, py + 0.5, 1.0, model, proj, view, &x, &y, &z);
    g_MouseRayTarget[0] = static_cast<float>(x), g_MouseRayTarget[1] = static_cast<float>(y),
    g_MouseRayTarget[2] = static_cast<float>(z);
}

// The ground particles' additive pass leaves depth writes off, and a frame's 2D layers turn them on
// again before the next clear, which writes depth only while they are on.
void Clear() {
    EnableDepthMask();
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

class TerrainRender : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_FALSE(SampleRunDir().empty());
        window = new platform::ScopedGlWindow(kWidth, kHeight);
        ASSERT_TRUE(window->Ok()) << window->Error();
        ResetRenderStateCache();
        g_iSceneState = 5;
        g_fCameraFOV = 60.0f;
        g_fCameraViewFar = 2000.0f;
        g_MapManager.WorldActive = 0;
        g_MapManager.LoadWorld(0);
        ASSERT_GT(CountWorldObjects(), 0);
    }
    void TearDown() override {
        UnloadWorld();
        delete window;
    }
    platform::ScopedGlWindow* window = nullptr;
};

TEST_F(TerrainRender, TileTexturesShowWhereTheirTilesLie) {
    // Over the pond of world 0 (tile 150, 100): water blue.
    LookDownAt(15050, 10050, 1200);
    Clear();
    RenderTerrain(false);
    gl.Finish();
    const Pixel water = ReadPixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(water.b, water.r + 60) << water.r << " " << water.g << " " << water.b;
    EXPECT_GT(water.b, water.g + 30);

    // Over grass (tile 140, 110): green.
    LookDownAt(14050, 11050, 1200);
    Clear();
    RenderTerrain(false);
    gl.Finish();
    const Pixel grass = ReadPixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(grass.g, grass.r + 60) << grass.r << " " << grass.g << " " << grass.b;
    EXPECT_GT(grass.g, grass.b + 60);

    // A road of ground (rows 88-95) is brown: red above blue.
    LookDownAt(14050, 9150, 1200);
    Clear();
    RenderTerrain(false);
    gl.Finish();
    const Pixel road = ReadPixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(road.r, road.b + 40) << road.r << " " << road.g << " " << road.b;
}

TEST_F(TerrainRender, ObjectsStandOnTheGround) {
    // The objects are drawn by the shared object renderer of the characters.
    // The first tree of the ring stands at (14600, 12500); seen from above its top covers the centre.
    LookDownAt(14600, 12500, 1200);
    Clear();
    RenderTerrain(false);
    gl.Finish();
    const Pixel ground = ReadPixel(kWidth / 2, kHeight / 2);
    RenderWorldObjects();
    gl.Finish();
    const Pixel tree = ReadPixel(kWidth / 2, kHeight / 2);
    const int diff = std::abs(tree.r - ground.r) + std::abs(tree.g - ground.g) + std::abs(tree.b - ground.b);
    EXPECT_GT(diff, 30) << "ground " << ground.r << "," << ground.g << "," << ground.b << " tree " << tree.r << ","
                        << tree.g << "," << tree.b;
    // Away from every object the picture keeps the ground.
    const Pixel corner = ReadPixel(4, 4);
    LookDownAt(14600, 12500, 1200);
    Clear();
    RenderTerrain(false);
    gl.Finish();
    const Pixel cornerGround = ReadPixel(4, 4);
    EXPECT_EQ(corner.g, cornerGround.g);
}

TEST_F(TerrainRender, PickingFindsTheTileUnderAScreenPoint) {
    // Off the tile centre, so no ray runs along a tile diagonal (a point on an edge is outside).
    LookDownAt(14030, 11065, 1200);
    struct Case {
        int px, py;
    };
    const Case cases[] = {{kWidth / 2, kHeight / 2}, {kWidth / 2 + 30, kHeight / 2}, {kWidth / 2, kHeight / 2 - 25}};
    for (const Case& c : cases) {
        MouseRayAt(c.px, c.py);
        // Where the ray meets the ground (z of the tile corners, which are near flat here).
        const float t = (g_vCameraEye[2] - GetTerrainHeight(14030, 11065)) / (g_vCameraEye[2] - g_MouseRayTarget[2]);
        const float hitX = g_vCameraEye[0] + (g_MouseRayTarget[0] - g_vCameraEye[0]) * t;
        const float hitY = g_vCameraEye[1] + (g_MouseRayTarget[1] - g_vCameraEye[1]) * t;
        RenderTerrain(true);
        ASSERT_TRUE(g_TerrainPicked) << c.px << "," << c.py;
        // The picked tile holds the ray's hit point, which lies where the ray meets the ground.
        EXPECT_EQ(static_cast<int>(g_PickedTileX), static_cast<int>(g_vCollisionPoint[0] / 100)) << c.px;
        EXPECT_EQ(static_cast<int>(g_PickedTileY), static_cast<int>(g_vCollisionPoint[1] / 100)) << c.py;
        EXPECT_NEAR(g_vCollisionPoint[0], hitX, 10.0f);
        EXPECT_NEAR(g_vCollisionPoint[1], hitY, 10.0f);
        EXPECT_NEAR(g_vCollisionPoint[2], GetTerrainHeight(g_vCollisionPoint[0], g_vCollisionPoint[1]), 6.0f);
    }
    // A ray that points away from the ground picks nothing.
    g_vCameraEye[2] = 100;
    g_MouseRayTarget[0] = g_vCameraEye[0];
    g_MouseRayTarget[1] = g_vCameraEye[1];
    g_MouseRayTarget[2] = 5000;
    RenderTerrain(true);
    EXPECT_FALSE(g_TerrainPicked);
}

}  // namespace
