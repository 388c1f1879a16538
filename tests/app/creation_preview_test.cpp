// The creation window's class preview: its place, angles and scale per class, the narrow 3D view over
// the window's corner that leaves the viewport, the camera and its matrices as they were, and its
// animation falling back to standing when an action has played through; and the sample figures drawn
// in a real GL window, seen whole in the view over a scene's depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "app/char_scene_services.h"
#include "assets/bmd_model.h"
#include "assets/scene_textures.h"
#include "assets/texture_registry.h"
#include "characters/passes/object_mesh_passes.h"
#include "characters/passes/part_render.h"
#include "core/camera.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "support/gl_recorder.h"
#include "support/pixel_window.h"
#include "ui/login/upcalls.h"
#include "world/sample_world.h"

namespace {

class CreationPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        glrec::Install();
        savedW = g_iWindowWidth;
        savedH = g_iWindowHeight;
        g_iWindowWidth = 800;
        g_iWindowHeight = 600;
        g_fCameraFOV = 35.0f;
        savedScene = g_iSceneState;
        g_iSceneState = 4;  // the character scene
        // The class figures' actions are lent tables of the tests' own; loaded ones come back after.
        for (int m = 0; m < 7; ++m) {
            savedActions[m] = g_ModelTable[168 + m].Actions;
            savedCounts[m] = g_ModelTable[168 + m].ActionCount;
        }
    }
    void TearDown() override {
        for (int m = 0; m < 7; ++m) {
            g_ModelTable[168 + m].Actions = savedActions[m];
            g_ModelTable[168 + m].ActionCount = savedCounts[m];
        }
        g_iSceneState = savedScene;
        g_iWindowWidth = savedW;
        g_iWindowHeight = savedH;
        platform::LoadRealGlApi();
    }
    unsigned savedW = 0, savedH = 0;
    int savedScene = 0;
    BmdAction* savedActions[7] = {};
    int16_t savedCounts[7] = {};
};

TEST_F(CreationPreviewTest, EachClassStandsWithItsAnglesScaleAndShift) {
    // The figure stands at the origin; the camera is the one placed at (10, -500, 48).
    const float base[3] = {0.0f, 0.0f, 0.0f};
    const struct {
        int cls;
        float angles[3];
        float scale, dx, dz;
    } cases[] = {{0, {0, 0, -40}, 5.9f, 0, 0},      {1, {0, 0, -12}, 6.05f, 0, 0},
                 {2, {8, 0, 5}, 9.1f, 4.8f, 0},     {3, {8, 0, -13}, 6.0f, 0, 1.8f},
                 {4, {8, 0, -18}, 6.0f, 0, 0},      {5, {2, 0, 2}, 9.1f, 4.8f, 4.0f},
                 {6, {0, 0, 0}, 6.0f, 9.8f, -7.5f}};  // class 6 keeps the angles it has
    for (const auto& c : cases) {
        SetupPreview(c.cls);
        OBJECT& o = GetCreationPreview()->Object;
        const float setUp[3] = {3.0f, 0.0f, 77.0f};  // turned and moved since its set-up
        for (int k = 0; k < 3; ++k) o.Angle[k] = setUp[k], o.Position[k] = 900.0f;
        o.Light[0] = o.Light[1] = o.Light[2] = 0.2f;
        RenderPreview(c.cls, 173, 97, 410, 335);
        EXPECT_NEAR(o.Position[0], base[0] + c.dx, 1e-3) << "class " << c.cls;
        EXPECT_NEAR(o.Position[1], base[1], 1e-3) << "class " << c.cls;
        EXPECT_NEAR(o.Position[2], base[2] + c.dz, 1e-3) << "class " << c.cls;
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(o.Angle[k], c.cls == 6 ? setUp[k] : c.angles[k]) << "class " << c.cls << " angle " << k;
            EXPECT_FLOAT_EQ(o.Light[k], 1.0f) << "class " << c.cls;
        }
        EXPECT_FLOAT_EQ(o.Scale, c.scale) << "class " << c.cls;
    }
}

TEST_F(CreationPreviewTest, TheViewCoversTheWindowCornerAtANarrowFieldAndIsUndoneAfter) {
    SetupPreview(2);
    const float position[3] = {123.0f, 4567.0f, 89.0f}, angle[3] = {-48.5f, 0.0f, -75.0f};
    VectorCopy(position, g_vCameraPosition);
    VectorCopy(angle, g_vCameraAngle);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) g_mCameraMatrix[r][c] = static_cast<float>(r * 4 + c + 1);
    const size_t modelview = glrec::St().modelview.size(), projection = glrec::St().projection.size();
    glrec::Clear();
    RenderPreview(2, 173, 97, 410, 335);
    const std::vector<glrec::Call> viewports = glrec::Named("Viewport");
    ASSERT_EQ(viewports.size(), 2u);
    // Window pixels from the bottom: the 335 rows below row 97 from the top of a 600-row window.
    const double want[2][4] = {{173, 600 - 97 - 335, 410, 335}, {0, 0, 800, 600}};
    for (int v = 0; v < 2; ++v)
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(viewports[v].args[k], want[v][k], 1) << "viewport " << v << " " << k;
    const std::vector<glrec::Call> perspective = glrec::Named("gluPerspective");
    ASSERT_EQ(perspective.size(), 1u);
    EXPECT_DOUBLE_EQ(perspective[0].args[0], 10.0);
    EXPECT_NEAR(perspective[0].args[1], 410.0 / 335.0, 0.01);
    // The view: the camera at (10, -500, 48) with only its pitch turned to -90, looking along +y.
    const std::vector<glrec::Call> rotations = glrec::Named("Rotatef"), moves = glrec::Named("Translatef");
    ASSERT_EQ(rotations.size(), 3u);
    const double turns[3][4] = {{0, 0, 1, 0}, {-90, 1, 0, 0}, {0, 0, 0, 1}};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(rotations[r].args[k], turns[r][k], 1e-4) << "rotation " << r << " " << k;
    ASSERT_EQ(moves.size(), 1u);
    const double eye[3] = {-10, 500, -48};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(moves[0].args[k], eye[k], 1e-3) << k;
    // Everything of the scene's camera is back, and the window's 2D pass draws without the depth test.
    EXPECT_FALSE(g_bDepthTestEnabled);
    EXPECT_EQ(glrec::Named("Disable").back().args[0], GL_DEPTH_TEST);
    EXPECT_EQ(glrec::St().modelview.size(), modelview);
    EXPECT_EQ(glrec::St().projection.size(), projection);
    EXPECT_FLOAT_EQ(g_fCameraFOV, 35.0f) << "the scene's own field of view comes back";
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(g_vCameraPosition[k], position[k]) << k;
        EXPECT_FLOAT_EQ(g_vCameraAngle[k], angle[k]) << k;
    }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(g_mCameraMatrix[r][c], static_cast<float>(r * 4 + c + 1)) << r << c;
}

TEST_F(CreationPreviewTest, ThePreviewStandsWhenItsActionHasPlayedThrough) {
    // Keys of the class's model, which plays at twice its speed: action 1 over `keys` keys, once or
    // looping (a loop in this scene ends two keys early), action 0 loops.
    const struct {
        int cls;
        uint8_t once;
        int16_t keys;
        int ticksOfAction1;
    } cases[] = {{0, 1, 3, 1}, {1, 1, 9, 4}, {4, 1, 2, 0}, {3, 0, 40, 18}};
    for (const auto& c : cases) {
        BmdAction actions[2] = {};
        actions[0] = {0, 1.0f, 30, 0, nullptr, 0};
        actions[1] = {c.once, 1.0f, c.keys, 0, nullptr, 0};
        BmdModel& model = g_ModelTable[168 + c.cls];
        model.ActionCount = 2;
        model.Actions = actions;
        SetupPreview(c.cls);
        OBJECT& o = GetCreationPreview()->Object;
        ASSERT_EQ(o.CurrentAction, 1) << "class " << c.cls;
        int ticks = 0;
        while (o.CurrentAction == 1 && ticks < 100) {
            AnimatePreview();
            ++ticks;
        }
        EXPECT_EQ(o.CurrentAction, 0) << "class " << c.cls;
        EXPECT_EQ(ticks, c.ticksOfAction1 + 1) << "class " << c.cls;
        for (int i = 0; i < 20; ++i) AnimatePreview();
        EXPECT_EQ(o.CurrentAction, 0) << "class " << c.cls << ": the standing action loops";
        model.ActionCount = 0;
        model.Actions = nullptr;
    }
}

// The sample data's class figures through the client's own loads, drawn by the preview in a real GL
// window as the creation window draws them: over a scene whose depth is nearer than anything.
class CreationPreviewPicture : public PixelWindowTest {
protected:
    // The creation window's 410 x 335 view at half size, its corner at (20, 16) from the top left.
    static constexpr int kX = 20, kY = 16, kW = 205, kH = 168;
    void SetUp() override {
        PixelWindowTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_FALSE(SampleRunDir().empty());
        ResetRenderStateCache();
        savedScene = g_iSceneState;
        savedWorld = g_MapManager.WorldActive;
        g_iSceneState = 4;
        g_MapManager.WorldActive = WD_CHARACTER_SCENE;
        g_bFogEnabled = false;
        g_fCameraViewNear = 20.0f;
        g_fCameraViewFar = 3500.0f;
        OpenCharacterSelectData();
    }
    void TearDown() override {
        if (!window) return;
        ReleaseCharacterSelectData();
        g_ModelTable[164].Release();
        g_GlobalBitmap.UnloadAllImages();
        g_iSceneState = savedScene;
        g_MapManager.WorldActive = savedWorld;
        PixelWindowTest::TearDown();
    }
    // The scene's camera somewhere else, its depth at the near plane everywhere; then the preview.
    std::vector<unsigned char> Draw(int cls) {
        g_vCameraPosition[0] = 9758.0f, g_vCameraPosition[1] = 18913.0f, g_vCameraPosition[2] = 675.0f;
        g_vCameraAngle[0] = -84.5f, g_vCameraAngle[1] = 0.0f, g_vCameraAngle[2] = -75.0f;
        g_fCameraFOV = 35.0f;
        gl.ClearColor(0, 0, 0, 1);
        gl.ClearDepth(0.0);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        gl.ClearDepth(1.0);
        SetupPreview(cls);
        RenderPreview(cls, kX, kY, kW, kH);
        gl.Finish();
        std::vector<unsigned char> p(static_cast<size_t>(W) * H * 4);
        gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
        gl.ReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
        return p;
    }
    static float DepthAt(int x, int rowFromBottom) {
        float d = -1.0f;
        gl.ReadPixels(x, rowFromBottom, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &d);
        return d;
    }
    int savedScene = 0, savedWorld = 0;
};

TEST_F(CreationPreviewPicture, EachSampleFigureStandsWholeInItsViewOverTheScenesDepthInItsOwnColour) {
    // At 500 units before the camera the 10-degree view spans 87.5 units high, 1.22 times that wide;
    // the camera's eye is at height 48 and 10 units right of the figures' origin.
    const float spanZ = 2.0f * 500.0f * std::tan(5.0f * 3.14159265f / 180.0f), spanX = spanZ * kW / kH;
    const struct {
        int cls;
        float dx, dz;  // the class's shift
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 4.8f, 0}, {5, 4.8f, 4.0f}, {6, 9.8f, -7.5f}};
    std::vector<std::array<double, 3>> colours;
    for (const auto& c : cases) {
        const std::vector<unsigned char> p = Draw(c.cls);
        int left = W, right = -1, top = H, bottom = -1, inside = 0, outside = 0;
        std::array<double, 3> sum = {0, 0, 0};
        for (int row = 0; row < H; ++row)
            for (int x = 0; x < W; ++x) {
                const unsigned char* px = &p[(static_cast<size_t>(row) * W + x) * 4];
                if (px[0] + px[1] + px[2] < 30) continue;
                const int y = H - 1 - row;  // from the top
                if (x < kX || x >= kX + kW || y < kY || y >= kY + kH) {
                    ++outside;
                    continue;
                }
                ++inside;
                for (int k = 0; k < 3; ++k) sum[k] += px[k];
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            }
        EXPECT_EQ(outside, 0) << "class " << c.cls << " drew outside its view";
        ASSERT_GT(inside, kW * kH / 20) << "class " << c.cls << ": the figure is not seen";
        EXPECT_LT(inside, kW * kH / 3) << "class " << c.cls << ": the figure fills the view";
        // The head, 80 units above the feet, shows with room above it; the feet reach the bottom.
        const float headRow = kY + kH * 0.5f - (80.0f + c.dz - 48.0f) / spanZ * kH;
        EXPECT_NEAR(top, headRow, 5) << "class " << c.cls;
        EXPECT_GT(top, kY + 10) << "class " << c.cls;
        EXPECT_GE(bottom, kY + kH - 1 - static_cast<int>((c.dz > 0 ? c.dz : 0) / spanZ * kH) - 2) << "class " << c.cls;
        // Left of the middle by the camera's 10 units, less the class's shift.
        const float middle = kX + kW * 0.5f + (c.dx - 10.0f) / spanX * kW;
        EXPECT_NEAR((left + right) * 0.5f, middle, 6) << "class " << c.cls;
        for (double& v : sum) v /= inside;
        colours.push_back(sum);
        // The preview cleared the depth of its own view only.
        EXPECT_FLOAT_EQ(DepthAt(kX + 2, H - kY - 3), 1.0f) << "class " << c.cls;
        EXPECT_FLOAT_EQ(DepthAt(kX + kW + 5, H - kY - 3), 0.0f) << "class " << c.cls;
    }
    for (size_t a = 0; a < colours.size(); ++a)
        for (size_t b = a + 1; b < colours.size(); ++b) {
            double d = 0;
            for (int k = 0; k < 3; ++k) d += std::fabs(colours[a][k] - colours[b][k]);
            EXPECT_GT(d, 60) << "classes " << cases[a].cls << " and " << cases[b].cls << " look alike";
        }
}

}  // namespace
