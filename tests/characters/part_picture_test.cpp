// A picture of one armour piece at levels 0, 7 and 15 side by side, read back from a real GL window:
// level 0 is the plain body, level 7 adds one orange chrome glow, level 15 its full ladder.
#include <gtest/gtest.h>

#include <vector>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/model_writer.h"
#include "characters/passes/part_render.h"
#include "core/camera.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "platform/gl_api.h"
#include "support/pixel_window.h"
#include "support/top_down_camera.h"
#include "world/view_frustum.h"

namespace {

constexpr int kArmour = MODEL_ITEM + 8 * 512 + 5;  // an armour no glow rule names: orange
constexpr float kSpacing = 60.0f;

class PartPicture : public PixelWindowTest {
protected:
    void SetUp() override {
        PixelWindowTest::SetUp();
        if (IsSkipped()) return;
        ResetRenderStateCache();
        const float centre[3] = {0, 0, 40}, half[3] = {20, 10, 40};
        const std::vector<uint8_t> file = WriteModelFile(MakeStillBoxModel("Armour", centre, half, "armour.jpg"), 10);
        g_ModelTable[kArmour].Release();
        ASSERT_TRUE(g_ModelTable[kArmour].LoadFromMemory("armour.bmd", file.data(), file.size()));
    }
    void TearDown() override {
        g_ModelTable[kArmour].Release();
        PixelWindowTest::TearDown();
    }
};

TEST_F(PartPicture, TheSameArmourAtLevels0_7And15GlowsAsTheLadderSays) {
    g_vCameraPosition[0] = 10000, g_vCameraPosition[1] = 9750, g_vCameraPosition[2] = 40;
    g_vCameraAngle[0] = -90, g_vCameraAngle[1] = 0, g_vCameraAngle[2] = 0;
    g_fCameraFOV = 55.0f;
    g_fCameraViewNear = 20.0f;
    g_fCameraViewFar = 2000.0f;
    g_bFogEnabled = false;
    g_fWorldTime = 0.0f;
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetupCamera3D(0, 0, 640, 480);
    BmdModel& model = g_ModelTable[kArmour];
    const float angle[3] = {0, 0, 0}, head[2] = {0, 0};
    const float light[3] = {0.5f, 0.5f, 0.5f};
    const int levels[3] = {0, 7, 15};
    for (int i = 0; i < 3; ++i) {
        OBJECT o;
        o.Live = 1;
        o.Type = kArmour;
        o.Alpha = 1.0f;
        o.Scale = 1.0f;
        o.BlendMesh = o.HiddenMesh = -1;
        o.BlendMeshLight = 1.0f;
        o.Position[0] = 10000.0f + (i - 1) * kSpacing;
        o.Position[1] = 10000.0f;
        model.AnimateBones(g_SharedBoneMatrices, 0, 0, 0, angle, head, false, false);
        RenderPartObject(&o, kArmour, nullptr, light, 1.0f, levels[i] * 8, 0, 0, true, false, true, 0, 0x2);
    }
    EndCamera3D();
    gl.Finish();

    // The three pieces stand a fifth of the picture apart, their middles at the camera's height.
    const int step = W * 55 / 320;
    const picture::Pixel plain = picture::ReadPixel(W / 2 - step, H / 2), seven = picture::ReadPixel(W / 2, H / 2),
                         fifteen = picture::ReadPixel(W / 2 + step, H / 2);
    // Level 0: the body in the grey light, no glow.
    EXPECT_NEAR(plain.r, 127, 6);
    EXPECT_NEAR(plain.g, 127, 6);
    EXPECT_NEAR(plain.b, 127, 6);
    // Level 7: the body at 0.8 of the light under one orange chrome pass.
    EXPECT_GE(seven.r, 250);
    EXPECT_NEAR(seven.g, 102 + 127, 8);
    EXPECT_NEAR(seven.b, 102, 6);
    // Level 15: the body at 0.9, the armour pass doubles it, two more orange passes saturate red and green.
    EXPECT_GE(fifteen.r, 250);
    EXPECT_GE(fifteen.g, 250);
    EXPECT_NEAR(fifteen.b, 230, 8);
    // Between the pieces the picture is empty.
    EXPECT_EQ(picture::ReadPixel(W / 2 - step / 2, H / 2).Sum(), 0);
}

}  // namespace
