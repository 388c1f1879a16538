// The scene camera: following the hero, the far clip and distance by level, the wheel zoom, the
// camera-up slide, the tour mode and the scenes' preset animator.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/window.h"
#include "core/camera.h"
#include "core/random.h"
#include "app/main_scene.h"
#include "app/scene_camera.h"
#include "core/scene_state.h"
#include "app/window_proc.h"
#include "data/object_records.h"
#include "net/game_dispatcher.h"
#include "ui/login/ui_manager.h"
#include "world_behaviours/camera_walk_script.h"
#include "world_behaviours/direction.h"
#include "world/terrain_grids.h"
#include "data/world_number.h"

namespace {

constexpr float kZoomFar = 458.33f * 12.0f + 458.33f;  // the game worlds' zoom 12

class SceneCamera : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(g_TerrainAttribute, 0, sizeof(g_TerrainAttribute));
        g_SceneCameraAnimator = SceneCameraAnimator();
        *CCameraWalkScript::GetInstance() = CCameraWalkScript();
        CDirection* director = CDirection::GetInstance();
        director->m_ZedivezDirection.Reset();
        director->m_ZedivezDirection.m_iState = 0;
        director->m_bSceneFinished = false;
        director->m_iCameraLevel = 0;
        director->m_fDirectedDistance = 1000.0f;
        g_bOldWinTextInput = g_bGuildMakeDialog = false;
        platform::SetFocusSource([] { return true; });  // the game window holds the keyboard
        g_iMouseWheel = 0;
        g_fCameraShake = 0.0f;
        g_fCameraShift = 0.0f;
        g_fCameraDistance = g_fCameraDistanceTarget = 1000.0f;
        g_iCameraDistanceLevel = 0;
        g_DefaultTerrainHeight = 1200.0f;
        for (float& a : g_vCameraAngle) a = 0.0f;
        m_SavedScene = g_iSceneState;
        m_SavedWorld = g_MapManager.WorldActive;
        g_iSceneState = 5;
        g_MapManager.WorldActive = 2;
        PlaceHero(5050.0f, 6050.0f, 120.0f);
    }
    void TearDown() override {
        // A tour left on would steer the camera of the next scene, as leaving the login scene switches it off.
        *CCameraWalkScript::GetInstance() = CCameraWalkScript();
        g_SceneCameraAnimator = SceneCameraAnimator();
        g_iSceneState = m_SavedScene;
        g_MapManager.WorldActive = m_SavedWorld;
        SetRandomScript({});
        platform::SetFocusSource(nullptr);
    }
    int m_SavedScene = 0;
    int m_SavedWorld = 0;

    static void PlaceHero(float x, float y, float z) {
        g_pHero->Object.Position[0] = x;
        g_pHero->Object.Position[1] = y;
        g_pHero->Object.Position[2] = z;
    }
    static void MarkHeroTile(uint16_t bits) { g_TerrainAttribute[60 * TERRAIN_SIZE + 50] = bits; }
};

TEST_F(SceneCamera, FollowsTheHeroOnAnOrdinaryTile) {
    g_fCameraDistance = 1300.0f;
    EXPECT_FALSE(UpdateCamera());
    EXPECT_FLOAT_EQ(g_fCameraFOV, 47.0f);
    EXPECT_NEAR(g_fCameraViewFar, 7958.29f, 0.01f);
    EXPECT_FLOAT_EQ(g_vCameraAngle[0], -48.5f);
    EXPECT_FLOAT_EQ(g_vCameraAngle[1], 0.0f);
    // Behind the hero by the distance before this frame's easing, raised by distance - 150.
    EXPECT_NEAR(g_vCameraPosition[0], 5050.0f, 0.01f);
    EXPECT_NEAR(g_vCameraPosition[1], 6050.0f - 1300.0f, 0.01f);
    EXPECT_NEAR(g_vCameraPosition[2], 120.0f + 1300.0f - 150.0f, 0.01f);
    // The distance eases a third of the way to the level's 1000 each frame.
    EXPECT_FLOAT_EQ(g_fCameraDistance, 1200.0f);
    UpdateCamera();
    EXPECT_NEAR(g_fCameraDistance, 1200.0f - 200.0f / 3.0f, 0.01f);
    EXPECT_FLOAT_EQ(g_fCameraDistanceTarget, 1000.0f);
}

TEST_F(SceneCamera, TurnsTheArmWithTheYaw) {
    g_fCameraShake = 3.0f;
    for (float yaw : {45.0f, 90.0f, -135.0f}) {
        g_vCameraAngle[2] = yaw;
        UpdateCamera();
        EXPECT_FLOAT_EQ(g_vCameraAngle[2], yaw);
        EXPECT_FLOAT_EQ(g_vCameraAngle[0], -48.5f + 3.0f);
        const float dx = g_vCameraPosition[0] - 5050.0f, dy = g_vCameraPosition[1] - 6050.0f;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 1000.0f, 0.1f) << yaw;
        // The arm (0, -d) turned by the inverse of the yaw.
        const float rad = yaw * DEG_TO_RAD;
        EXPECT_NEAR(dx, -1000.0f * std::sin(rad), 0.5f) << yaw;
        EXPECT_NEAR(dy, -1000.0f * std::cos(rad), 0.5f) << yaw;
    }
}

TEST_F(SceneCamera, LevelChoosesFarClipAndDistance) {
    struct Case {
        int level;
        float far, distance;
    };
    const Case cases[] = {{1, 2500, 1100}, {2, 2600, 1200}, {3, 2950, 1300}, {4, 3200, 1400}, {5, 3200, 1750}};
    CDirection* director = CDirection::GetInstance();
    g_MapManager.WorldActive = 39;  // the Zedivez scene holds the camera, past the event's early states
    director->m_ZedivezDirection.m_iState = 3;
    director->m_ZedivezDirection.m_bDirected = true;
    director->m_fDirectedDistance = 1750.0f;
    director->m_vCameraPos[0] = 7000.0f;
    director->m_vCameraPos[1] = 8000.0f;
    director->m_vCameraPos[2] = 0.0f;
    for (const Case& c : cases) {
        director->m_iCameraLevel = c.level;
        g_fCameraDistance = 1000.0f;
        UpdateCamera();  // the director's level takes effect in this frame's distance
        EXPECT_EQ(g_iCameraDistanceLevel, c.level);
        EXPECT_FLOAT_EQ(g_fCameraDistanceTarget, c.distance) << c.level;
        EXPECT_FLOAT_EQ(g_pHero->Object.Position[2], 300.0f);
        EXPECT_NEAR(g_vCameraPosition[0], 7000.0f, 0.01f);
        EXPECT_NEAR(g_vCameraPosition[1], 7000.0f, 0.01f);
        UpdateCamera();  // and in the next frame's far clip
        EXPECT_NEAR(g_fCameraViewFar, c.far + kZoomFar, 0.01f) << c.level;
    }
    // A finished cut-scene gives the camera back.
    director->m_ZedivezDirection.Reset();
    UpdateCamera();
    EXPECT_EQ(g_iCameraDistanceLevel, 0);
    UpdateCamera();
    EXPECT_NEAR(g_fCameraViewFar, 2000.0f + kZoomFar, 0.01f);
}

// A hero who falls under the boss's last detail keeps the ordinary camera when the server then starts
// a scene: the camera follows him down, and his height stays his own.
TEST_F(SceneCamera, AFallingHeroKeepsTheOrdinaryCameraUnderALaterScene) {
    const auto battle = [](uint8_t detail) {
        const uint8_t packet[] = {0xC1, 6, 0xD1, 0x02, 2, detail};
        ASSERT_TRUE(DispatchGamePacket(0xD1, packet, sizeof packet, false));
    };
    CDirection* director = CDirection::GetInstance();
    g_MapManager.WorldActive = 39;
    director->Init();
    battle(17);
    director->Update();
    ASSERT_TRUE(director->m_bHeroFalling);
    battle(2);
    ASSERT_TRUE(director->IsCameraDirected());
    director->Update();
    const float* hero = g_pHero->Object.Position;
    const float fallen = hero[2];
    ASSERT_LT(fallen, 120.0f);
    UpdateCamera();
    EXPECT_FLOAT_EQ(hero[2], fallen);
    EXPECT_EQ(g_iCameraDistanceLevel, 0);
    EXPECT_NEAR(g_vCameraPosition[0], hero[0], 0.01f);
    EXPECT_NEAR(g_vCameraPosition[1], hero[1] - 1000.0f, 0.01f);
    vec3_t target;
    MainSceneCameraTarget(target);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(target[i], hero[i]) << i;
    director->Init();
    director->ClearHeroFall();
    director->m_ZedivezDirection.m_iBossBattleState = 0;
}

TEST_F(SceneCamera, WorldRulesForFarClip) {
    struct Case {
        int world;
        float x, y, far;
        int level;
    };
    const Case cases[] = {
        {30, 17000, 20000, 3000, 0},  // the siege camera area
        {30, 1000, 1000, 2500, 0},    // the siege world elsewhere
        {51, 5050, 6050, 3220, 0},
        {63, 5050, 6050, 3700, 5},    // the PK field
        {66, 5050, 6050, 3700, 5},    // Doppelganger 2
        {65, 5050, 6050, 3200, 5},    // Doppelganger 1: by its level 5
    };
    for (const Case& c : cases) {
        g_MapManager.WorldActive = c.world;
        PlaceHero(c.x, c.y, 0.0f);
        UpdateCamera();
        UpdateCamera();
        EXPECT_EQ(g_iCameraDistanceLevel, c.level) << c.world;
        EXPECT_NEAR(g_fCameraViewFar, c.far + kZoomFar, 0.01f) << c.world;
    }
    // The siege world fixes the height and the distance.
    g_MapManager.WorldActive = 30;
    PlaceHero(1000.0f, 1000.0f, 400.0f);
    g_fCameraDistance = 900.0f;
    UpdateCamera();
    EXPECT_NEAR(g_vCameraPosition[2], 255.0f + 900.0f - 150.0f, 0.01f);
    EXPECT_FLOAT_EQ(g_fCameraDistance, 1100.0f);
    EXPECT_FLOAT_EQ(g_fCameraDistanceTarget, 1100.0f);
}

TEST_F(SceneCamera, WheelZoomStepsWithinLimits) {
    struct Case {
        int world, wheel;
        float far;
    };
    const Case cases[] = {
        {2, -1, 2000 + kZoomFar},                   // already at 12
        {2, 1, 2000 + 458.33f * 10 + 458.33f},      // down to 10
        {74, 1, 3500 + 1458.33f},                   // 0 down to -2
        {74, -1, 3500 + 458.33f * 2 + 458.33f},     // 0 up to 2
    };
    for (const Case& c : cases) {
        g_MapManager.WorldActive = c.world;
        g_iSceneState = c.world == 74 ? 4 : 5;
        g_iMouseWheel = c.wheel;
        UpdateCamera();
        EXPECT_EQ(g_iMouseWheel, 0);
        EXPECT_NEAR(g_fCameraViewFar, c.far, 0.01f) << c.world << " " << c.wheel;
        // The field of view was taken before the wheel turned.
        EXPECT_FLOAT_EQ(g_fCameraFOV, c.world == 74 ? 35.0f : 47.0f);
    }
    // Never past -12 however far the wheel turns within a frame's zoom.
    g_MapManager.WorldActive = 2;
    g_iSceneState = 5;
    g_fCameraZoom = -12.0f;
    g_iMouseWheel = 1;
    UpdateCamera();  // the zoom is set to 12 first, so one step lands on 10
    EXPECT_FLOAT_EQ(g_fCameraZoom, 10.0f);
    // While the classic interface holds the keyboard the wheel waits.
    g_bOldWinTextInput = true;
    g_iMouseWheel = 1;
    UpdateCamera();
    EXPECT_EQ(g_iMouseWheel, 1);
    EXPECT_FLOAT_EQ(g_fCameraZoom, 12.0f);
}

TEST_F(SceneCamera, CharacterSceneFixedView) {
    g_MapManager.WorldActive = WD_CHARACTER_SCENE;
    g_iSceneState = 4;
    UpdateCamera();
    EXPECT_FLOAT_EQ(g_fCameraFOV, 35.0f);
    EXPECT_NEAR(g_fCameraViewFar, 3500.0f + 1458.33f, 0.01f);
    EXPECT_FLOAT_EQ(g_vCameraAngle[0], -84.5f);
    EXPECT_FLOAT_EQ(g_vCameraAngle[1], 0.0f);
    EXPECT_FLOAT_EQ(g_vCameraAngle[2], -75.0f);
    EXPECT_FLOAT_EQ(g_vCameraPosition[0], 9758.93f);
    EXPECT_FLOAT_EQ(g_vCameraPosition[1], 18913.11f);
    EXPECT_FLOAT_EQ(g_vCameraPosition[2], 675.5f);
}

TEST_F(SceneCamera, CameraUpTileSlidesOverTwentyOneFrames) {
    MarkHeroTile(TW_CAMERA_UP);
    for (int frame = 1; frame <= 21; ++frame) {
        UpdateCamera();
        EXPECT_FLOAT_EQ(g_fCameraShift, 10.0f * frame);
    }
    UpdateCamera();
    EXPECT_FLOAT_EQ(g_fCameraShift, 210.0f);
    // The slide runs along (0, shift) turned by -45 degrees: equal parts of x and y.
    const float dx = g_vCameraPosition[0] - 5050.0f, dy = g_vCameraPosition[1] - (6050.0f - 1000.0f);
    EXPECT_NEAR(std::fabs(dx), 210.0f / std::sqrt(2.0f), 0.05f);
    EXPECT_NEAR(std::fabs(dy), 210.0f / std::sqrt(2.0f), 0.05f);
    EXPECT_GT(dy, 0.0f);
    MarkHeroTile(0);
    int frames = 0;
    while (g_fCameraShift > 0.0f && frames < 100) {
        UpdateCamera();
        ++frames;
    }
    EXPECT_EQ(frames, 21);
    EXPECT_NEAR(g_vCameraPosition[0], 5050.0f, 0.01f);
}

TEST_F(SceneCamera, NoGroundTileRaisesTheCamera) {
    MarkHeroTile(TW_HEIGHT);
    UpdateCamera();
    EXPECT_FLOAT_EQ(g_DefaultTerrainHeight, 1201.0f);
    EXPECT_NEAR(g_vCameraPosition[2], 1201.0f + 1000.0f - 150.0f, 0.01f);
}

TEST_F(SceneCamera, SwayingWorldKeepsItsDistance) {
    g_MapManager.WorldActive = 5;
    g_fCameraDistance = 1234.0f;
    g_fWorldTime = 3141.59f;
    UpdateCamera();
    EXPECT_FLOAT_EQ(g_fCameraDistance, 1234.0f);
    EXPECT_NEAR(g_vCameraAngle[0], -48.5f + std::sin(3141.59f * 0.0005f) * 2.0f, 1e-4f);
    EXPECT_NEAR(g_vCameraAngle[1], std::sin(3141.59f * 0.0008f) * 2.5f, 1e-4f);
}

TEST_F(SceneCamera, TourModeTakesTheTourView) {
    g_MapManager.WorldActive = WD_LOGIN_SCENE;
    g_iSceneState = 2;
    g_fCameraZoom = 0.0f;
    CCameraWalkScript* tour = CCameraWalkScript::GetInstance();
    // Without two way points the tour cannot be switched on.
    const float start[3] = {1.0f, 2.0f, 3.0f};
    tour->Start(start, 1000.0f);
    EXPECT_FALSE(tour->SetTourMode(1, false, 1));
    EXPECT_EQ(tour->m_iTourMode, 0);

    tour->m_WayPoints.resize(2);
    ASSERT_TRUE(tour->SetTourMode(1, false, 1));
    tour->m_vLookPos[0] = 9000.0f;
    tour->m_vLookPos[1] = 9500.0f;
    tour->m_vLookPos[2] = -300.0f;
    tour->m_fZoom = 10.0f;
    tour->m_fYaw = 30.0f;
    UpdateCamera();
    EXPECT_FLOAT_EQ(g_fCameraFOV, 65.0f);
    EXPECT_NEAR(g_fCameraViewFar, 10.0f * 390.0f + 1458.33f, 0.01f);
    EXPECT_FLOAT_EQ(g_vCameraAngle[0], -112.5f);
    EXPECT_FLOAT_EQ(g_vCameraAngle[2], 30.0f);
    EXPECT_FLOAT_EQ(tour->GetPitchDifference(), -112.5f);
    // The arm of the previous distance, lowered by 100; the height follows the tour, not the hero.
    EXPECT_NEAR(g_vCameraPosition[0], 9000.0f, 0.01f);
    EXPECT_NEAR(g_vCameraPosition[1], 9500.0f - 1000.0f, 0.01f);
    EXPECT_NEAR(g_vCameraPosition[2], -300.0f - 100.0f + 1000.0f - 150.0f, 0.01f);
    EXPECT_FLOAT_EQ(g_fCameraDistance, 1100.0f);
    EXPECT_FLOAT_EQ(g_fCameraDistanceTarget, 1100.0f);
    // The preset animator rests while the tour flies.
    UpdateSceneCamera();
    EXPECT_EQ(g_SceneCameraAnimator.counter, -1);
}

TEST_F(SceneCamera, LoginWithoutTourLooksAtTheWorldMiddle) {
    g_MapManager.WorldActive = WD_LOGIN_SCENE;
    g_iSceneState = 2;
    g_fCameraViewFar = 7000.0f;  // what the last render left
    UpdateCamera();
    EXPECT_FLOAT_EQ(g_fCameraFOV, 35.0f);
    EXPECT_NEAR(g_fCameraViewFar, 2000.0f + 1458.33f, 0.01f);
    EXPECT_NEAR(g_vCameraPosition[0], 12800.0f, 0.01f);
    EXPECT_NEAR(g_vCameraPosition[1], 12800.0f - 1000.0f, 0.01f);
    EXPECT_FLOAT_EQ(g_vCameraAngle[0], -48.5f);
}

TEST_F(SceneCamera, PresetAnimatorTimesItsChanges) {
    g_iSceneState = 2;
    UpdateSceneCamera();
    const SceneCameraAnimator& a = g_SceneCameraAnimator;
    EXPECT_EQ(a.preset, 1);
    EXPECT_EQ(a.mode, 1);
    EXPECT_FLOAT_EQ(g_fCameraFOV, 45.0f);
    // Mode 1 glides x and y towards preset 1 by 1/128 of the way per tick.
    EXPECT_FLOAT_EQ(a.offset[1], -1000.0f - 100.0f / 128.0f);
    EXPECT_FLOAT_EQ(g_vCameraPosition[1], a.offset[1]);
    EXPECT_FLOAT_EQ(g_vCameraPosition[2], 500.0f);
    EXPECT_FLOAT_EQ(g_vCameraAngle[0], -80.0f);

    for (int tick = 1; tick < 40; ++tick) UpdateSceneCamera();
    EXPECT_EQ(a.phase, 0);
    UpdateSceneCamera();  // 40 ticks after the first call
    EXPECT_EQ(a.phase, 1);
    EXPECT_EQ(a.preset, 1);
    EXPECT_EQ(a.counter, 0);
    SetRandomScript({6, 3});
    for (int tick = 1; tick < 128; ++tick) UpdateSceneCamera();
    EXPECT_EQ(a.preset, 1);
    UpdateSceneCamera();
    EXPECT_EQ(a.preset, 3);  // 6 % 4 + 1
    EXPECT_EQ(a.mode, 1);    // 3 % 2
}

TEST_F(SceneCamera, CharacterScenePresetEasesBySixths) {
    g_iSceneState = 4;
    for (int tick = 0; tick < 41 + 128; ++tick) UpdateSceneCamera();
    const SceneCameraAnimator& a = g_SceneCameraAnimator;
    EXPECT_EQ(a.preset, 5);
    EXPECT_EQ(a.mode, 0);
    float offset[3], angles[3];
    std::memcpy(offset, a.offset, sizeof(offset));
    std::memcpy(angles, a.angles, sizeof(angles));
    UpdateSceneCamera();
    const float presetOffset[3] = {200.0f, -800.0f, 250.0f}, presetAngles[3] = {-87.0f, 0.0f, -10.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(a.offset[i], offset[i] + (presetOffset[i] - offset[i]) / 6.0f, 1e-3f);
        EXPECT_NEAR(a.angles[i], angles[i] + (presetAngles[i] - angles[i]) / 6.0f, 1e-3f);
    }
    EXPECT_FLOAT_EQ(g_vCameraAngle[2], a.angles[2]);
    EXPECT_FLOAT_EQ(g_vCameraAngle[0], a.angles[0]);
}

}  // namespace
