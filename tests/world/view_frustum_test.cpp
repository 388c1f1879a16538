// The view volume, its visible tile rectangle and the ground view area.
#include <gtest/gtest.h>

#include <cmath>

#include "core/camera.h"
#include "core/math_3d.h"
#include "core/scene_state.h"
#include "world/view_frustum.h"
#include "fakes/fake_calls.h"
#include "fakes/world_behaviours/world_calls.h"
#include "fakes/ui_framework/world_calls.h"
#include "data/world_number.h"

namespace {

// Looking straight down -z with the camera's rotation the identity.
const float kIdentity[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

class ViewFrustum : public ::testing::Test {
protected:
    void SetUp() override {
        g_iSceneState = 5;
        g_MapManager.WorldActive = 0;
        g_fCameraViewFar = 2000.0f;
        g_fCameraFOV = 55.0f;
        g_fCameraZoom = 0.0f;
    }
};

TEST_F(ViewFrustum, VisibleRectangleFromTheFarCorners) {
    // Far plane 1000 * 0.9 with an aspect giving W = 400: x from -400 to 400 around the eye.
    g_vCameraPosition[0] = 750;
    g_vCameraPosition[1] = 750;
    g_vCameraPosition[2] = 0;
    g_fCameraViewFar = 1000.0f;
    const float t = std::tan(55.0f * 0.5f * 3.141592f / 180.0f);
    const float aspect = 300.0f / (t * 900.0f);  // W = 400, H = 300
    BuildViewFrustum(aspect, kIdentity);
    EXPECT_FLOAT_EQ(g_FrustumPoints[0][0], 750.0f);
    EXPECT_NEAR(g_FrustumPoints[2][0], 1150.0f, 1e-3);
    EXPECT_NEAR(g_FrustumPoints[1][0], 350.0f, 1e-3);
    // minX 350 -> tile 3 -> 0 * 4 - 4 -> 0; maxX 1150 -> tile 11 -> 8 + 4 = 12.
    EXPECT_EQ(g_ViewStartX, 0);
    EXPECT_EQ(g_ViewEndX, 12);
}

TEST_F(ViewFrustum, RectangleIsClampedToTheMap) {
    g_fCameraViewFar = 100000.0f;
    g_vCameraPosition[0] = 25600;
    g_vCameraPosition[1] = 0;
    BuildViewFrustum(1.0f, kIdentity);
    EXPECT_EQ(g_ViewStartX, 0);
    EXPECT_EQ(g_ViewStartY, 0);
    EXPECT_EQ(g_ViewEndX, 251);
    EXPECT_EQ(g_ViewEndY, 251);
}

TEST_F(ViewFrustum, SpheresAgainstThePlanes) {
    g_vCameraPosition[0] = g_vCameraPosition[1] = g_vCameraPosition[2] = 0;
    BuildViewFrustum(1.0f, kIdentity);
    const float ahead[3] = {0, 0, -500};
    const float behind[3] = {0, 0, 500};
    const float beyond[3] = {0, 0, -5000};
    EXPECT_TRUE(IsInViewFrustum(ahead, 0));
    EXPECT_FALSE(IsInViewFrustum(behind, 10));
    EXPECT_TRUE(IsInViewFrustum(behind, 600));
    EXPECT_FALSE(IsInViewFrustum(beyond, 100));
    // A centre on a side plane is inside for any radius of 0 or more.
    const float* n = g_FrustumNormals[0];
    float onPlane[3];
    for (int k = 0; k < 3; ++k) onPlane[k] = (g_FrustumPoints[1][k] + g_FrustumPoints[2][k]) * 0.25f;
    EXPECT_NEAR(DotProduct(onPlane, n) + g_FrustumDistances[0], 0.0f, 1e-2);
    EXPECT_TRUE(IsInViewFrustum(onPlane, 0.1f));
    // Zoom widens each plane's test a little more.
    const float nearBehind[3] = {0, 0, 50};
    EXPECT_FALSE(IsInViewFrustum(nearBehind, 0));
    g_fCameraZoom = 3.0f;
    EXPECT_TRUE(IsInViewFrustum(nearBehind, 0));
    g_fCameraZoom = 0.0f;
}

TEST_F(ViewFrustum, GroundAreaFollowsTheCentre) {
    g_iCameraDistanceLevel = 0;
    g_fCameraDistance = g_fCameraDistanceTarget = 1000.0f;
    const float centre[3] = {12800, 12800, 0};
    CreateViewFrustum2D(centre);
    EXPECT_TRUE(IsInViewFrustum2D(128, 128, 0));
    EXPECT_FALSE(IsInViewFrustum2D(128 + 60, 128 + 60, 0));
    EXPECT_FALSE(IsInViewFrustum2D(10, 10, 0));
    // A negative margin accepts points somewhat outside.
    int inside0 = 0, insideWide = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            inside0 += IsInViewFrustum2D(x + 0.5f, y + 0.5f, 0) ? 1 : 0;
            insideWide += IsInViewFrustum2D(x + 0.5f, y + 0.5f, -600) ? 1 : 0;
        }
    EXPECT_GT(inside0, 100);
    EXPECT_GT(insideWide, inside0);
}

TEST_F(ViewFrustum, LoadingScenesPassEveryPoint) {
    for (int scene : {0, 1, 3}) {
        g_iSceneState = scene;
        EXPECT_TRUE(IsInViewFrustum2D(-5000, -5000, 0));
    }
}

TEST_F(ViewFrustum, GroundLevelFollowsAZoomOutOnlyOnceTheCameraArrived) {
    const float centre[3] = {12800, 12800, 0};
    g_GroundViewLevel = 1;
    g_iCameraDistanceLevel = 3;
    g_fCameraDistance = 900.0f;
    g_fCameraDistanceTarget = 1300.0f;  // still moving out
    CreateViewFrustum2D(centre);
    EXPECT_EQ(g_GroundViewLevel, 1);
    g_fCameraDistance = 1300.0f;
    CreateViewFrustum2D(centre);
    EXPECT_EQ(g_GroundViewLevel, 3);
}

// The far edge of the ground area, in tiles: corners 0 and 1.
float FarEdgeWidth() { return std::hypot(g_GroundViewX[1] - g_GroundViewX[0], g_GroundViewY[1] - g_GroundViewY[0]); }

TEST_F(ViewFrustum, GroundAreaAsksTheLayersAbove) {
    fakes::g_fCameraTourPitch = 30.0f;
    g_iCameraDistanceLevel = 0;
    g_fCameraDistance = g_fCameraDistanceTarget = 1000.0f;
    g_GroundViewLevel = 0;
    const float centre[3] = {12800, 12800, 0};

    // Side windows narrow the free screen, and the area with it.
    CreateViewFrustum2D(centre);
    const float whole = FarEdgeWidth();
    fakes::g_iFreeScreenWidth = 320;
    CreateViewFrustum2D(centre);
    EXPECT_NEAR(FarEdgeWidth() / whole, 0.5f, 1e-4f);
    fakes::g_iFreeScreenWidth = 640;

    // World 39 before its event shows a wider area.
    g_MapManager.WorldActive = 39;
    CreateViewFrustum2D(centre);
    const float late = FarEdgeWidth();
    fakes::g_bZedivezEarlyState = true;
    CreateViewFrustum2D(centre);
    EXPECT_NEAR(FarEdgeWidth() / late, 1.15f, 1e-4f);
    fakes::g_bZedivezEarlyState = false;

    // The login world tilts the area by the camera tour's pitch.
    g_MapManager.WorldActive = 73;
    CreateViewFrustum2D(centre);
    EXPECT_EQ(fakes::Count("AdjustCameraTourDistance 89.500000"), 1);
    const float tilted = g_GroundViewY[0];
    fakes::g_fCameraTourPitch = 0.0f;
    CreateViewFrustum2D(centre);
    EXPECT_NE(g_GroundViewY[0], tilted);
}

TEST(SiegeCameraArea, Bounds) {
    const float in[3] = {16100, 21700, 0};
    const float out[3] = {16099, 20000, 0};
    EXPECT_TRUE(IsInSiegeCameraArea(in));
    EXPECT_FALSE(IsInSiegeCameraArea(out));
}

}  // namespace
