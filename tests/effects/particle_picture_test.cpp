// Torch flames and clouds over the sample world under a real OpenGL context, read back from the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "assets/texture_registry.h"
#include "core/camera.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/world_number.h"
#include "effects/particle_fixture.h"
#include "effects/particles/particle_render.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"
#include "support/display.h"
#include "support/top_down_camera.h"
#include "world/sample_world.h"
#include "world/terrain_render.h"
#include "world/view_frustum.h"
#include "world/world_loading.h"

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

using picture::Pixel;
using picture::ReadPixel;

void LookDownAt(float x, float y, float height) { picture::LookDownAt(x, y, height, kWidth, kHeight); }

class ParticlePicture : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved first: TearDown puts them back after a skip or a failure here too.
        const char* headless = std::getenv("VASK_HEADLESS");
        m_HadHeadless = headless != nullptr;
        if (headless) m_SavedHeadless = headless;
        m_SavedScene = g_iSceneState;
        m_SavedFov = g_fCameraFOV;
        m_SavedFar = g_fCameraViewFar;
        m_SavedWorld = g_MapManager.WorldActive;
        SKIP_WITHOUT_DISPLAY();
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_FALSE(SampleRunDir().empty());
        window = new platform::ScopedGlWindow(kWidth, kHeight);
        ASSERT_TRUE(window->Ok()) << window->Error();
        ResetRenderStateCache();
        fx::ClearPools();
        // The generator where a fresh process has it: a sprite's spin is drawn, and how far a streak
        // reaches along the line hangs on it.
        SetRandomScript({});
        SeedRandom(1);
        g_iSceneState = 5;
        g_fCameraFOV = 60.0f;
        g_fCameraViewFar = 2000.0f;
        g_MapManager.WorldActive = 0;
        g_MapManager.LoadWorld(0);
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(31763, "Data\\Effect\\torchfire.jpg", GL_LINEAR, GL_CLAMP));
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(32146, "Data\\Effect\\clouds.jpg", GL_LINEAR, GL_CLAMP));
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(32211, "Data\\Effect\\Fire04.jpg", GL_LINEAR, GL_CLAMP));
    }
    void TearDown() override {
        fx::ClearPools();
        UnloadWorld();
        g_GlobalBitmap.UnloadImage(31763, true);
        g_GlobalBitmap.UnloadImage(32146, true);
        g_GlobalBitmap.UnloadImage(32211, true);
        delete window;
        g_iSceneState = m_SavedScene;
        g_fCameraFOV = m_SavedFov;
        g_fCameraViewFar = m_SavedFar;
        g_MapManager.WorldActive = m_SavedWorld;
        if (m_HadHeadless) setenv("VASK_HEADLESS", m_SavedHeadless.c_str(), 1);
        else unsetenv("VASK_HEADLESS");
    }
    // The ground, then the particles as the game scene draws them after it.
    void Draw(float x, float y) {
        LookDownAt(x, y, 1200);
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        RenderTerrain(false);
        gl.MatrixMode(GL_MODELVIEW);
        gl.LoadIdentity();
        RenderParticles(0);
        gl.Finish();
    }
    platform::ScopedGlWindow* window = nullptr;

private:
    bool m_HadHeadless = false;
    std::string m_SavedHeadless;
    int m_SavedScene = 0;
    float m_SavedFov = 0, m_SavedFar = 0;
    int m_SavedWorld = 0;
};

TEST_F(ParticlePicture, TorchFlamesAndCloudsBrightenTheGround) {
    const float x = 13050, y = 11050;
    Draw(x, y);
    const Pixel groundCentre = ReadPixel(kWidth / 2, kHeight / 2);
    const Pixel groundLeft = ReadPixel(kWidth / 4, kHeight / 2);

    const float torch[3] = {x, y, 200.0f};
    const float fire[3] = {1.0f, 0.6f, 0.3f};
    const float angle[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 6; ++i) SpawnParticle(31763, torch, angle, fire, 0, 6.0f, nullptr);
    // A cloud to the left of the screen centre (the camera's +x is to the right).
    const float cloud[3] = {x - 330.0f, y, 150.0f};
    const float grey[3] = {0.8f, 0.8f, 0.8f};
    SpawnParticle(32146, cloud, angle, grey, 13, 30.0f, nullptr);
    Draw(x, y);
    const Pixel flame = ReadPixel(kWidth / 2, kHeight / 2);
    const Pixel clouded = ReadPixel(kWidth / 4, kHeight / 2);
    const Pixel corner = ReadPixel(3, 3);

    // The flames add their orange: red rises most.
    EXPECT_GT(flame.r, groundCentre.r + 40) << groundCentre.r;
    EXPECT_GE(flame.r - groundCentre.r, flame.b - groundCentre.b);
    // The cloud adds its light to the ground on the left.
    EXPECT_GT(clouded.Sum(), groundLeft.Sum() + 60) << groundLeft.Sum();
    // Far from both the ground shows through.
    EXPECT_LT(corner.Sum(), flame.Sum());
}

// A fire spark draws its trail back along its flight: a streak of light behind it on the screen, brightest
// next to the spark and fading to nothing at the trail's far end, and none ahead of it or beside the line.
TEST_F(ParticlePicture, AFireSparksTrailStreaksBackAlongItsFlight) {
    const float x = 13050, y = 11050;
    Draw(x, y);
    int before[kWidth];
    for (int i = 0; i < kWidth; ++i) before[i] = ReadPixel(i, kHeight / 2).Sum();
    const int aboveBefore = ReadPixel(kWidth / 2 - 15, kHeight / 2 - 15).Sum();

    const float spark[3] = {x, y, 200.0f};
    const float light[3] = {1.0f, 0.8f, 0.4f};
    const float angle[3] = {0.0f, 0.0f, 0.0f};
    const int slot = SpawnParticle(32211, spark, angle, light, 0, 1.0f, nullptr);
    Particle& p = g_ParticlePool[slot];
    ASSERT_TRUE(p.Live && p.Type == 32211);
    // Flying to the screen's right; sprites big enough to see from the camera's height (some 11.5 units
    // a pixel here).
    p.Velocity[0] = 200.0f, p.Velocity[1] = 0.0f, p.Velocity[2] = 0.0f;
    p.Scale = 3.0f;
    Draw(x, y);

    // The trail reaches 22 to 29 sprites back, each a fifth of a tile behind the one before: 440 to 580
    // units, 38 to 50 pixels. Pixels along the line that grew brighter:
    const int n = slot % 8 + 22;
    const int length = static_cast<int>(n * 20.0f / 11.5f);
    int behind = 0, ahead = 0;
    for (int i = 0; i < kWidth / 2 - 4; ++i) behind += ReadPixel(i, kHeight / 2).Sum() > before[i] + 30;
    for (int i = kWidth / 2 + 6; i < kWidth; ++i) ahead += ReadPixel(i, kHeight / 2).Sum() > before[i] + 30;
    EXPECT_GT(behind, length * 2 / 3) << "of " << length;
    EXPECT_LE(behind, length + 4);
    EXPECT_EQ(ahead, 0);
    // Brightest near the spark, dark again at the far end.
    const int near = ReadPixel(kWidth / 2 - 8, kHeight / 2).Sum() - before[kWidth / 2 - 8];
    const int far = ReadPixel(kWidth / 2 - length + 3, kHeight / 2).Sum() - before[kWidth / 2 - length + 3];
    EXPECT_GT(near, far + 30) << near << " " << far;
    EXPECT_LT(std::abs(ReadPixel(kWidth / 2 - 15, kHeight / 2 - 15).Sum() - aboveBefore), 10);
}

}  // namespace
