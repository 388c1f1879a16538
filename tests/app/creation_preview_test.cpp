// The creation window's class preview: its place, angles and scale per class, the narrow 3D view over
// the window's corner that leaves the viewport, the camera and its matrices as they were, and its
// animation falling back to standing when an action has played through.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "app/char_scene_services.h"
#include "assets/bmd_model.h"
#include "core/camera.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "platform/gl_api.h"
#include "support/gl_recorder.h"
#include "ui/login/char_scene_hooks.h"

namespace {

class CreationPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        glrec::Install();
        RegisterCharSceneServices();
        savedW = g_iWindowWidth;
        savedH = g_iWindowHeight;
        g_iWindowWidth = 800;
        g_iWindowHeight = 600;
        g_fCameraFOV = 35.0f;
        savedScene = g_iSceneState;
        g_iSceneState = 4;  // the character scene
    }
    void TearDown() override {
        for (int m = 168; m < 175; ++m) g_ModelTable[m].ActionCount = 0, g_ModelTable[m].Actions = nullptr;
        g_iSceneState = savedScene;
        g_iWindowWidth = savedW;
        g_iWindowHeight = savedH;
        platform::LoadRealGlApi();
    }
    static const CharSceneHooks& Hooks() { return GetCharSceneHooks(); }
    unsigned savedW = 0, savedH = 0;
    int savedScene = 0;
};

TEST_F(CreationPreviewTest, EachClassStandsWithItsAnglesScaleAndShift) {
    // The common place: (10, -500, 48) turned -90 degrees about x.
    const float base[3] = {10.0f, 48.0f, 500.0f};
    const struct {
        int cls;
        float angles[3];
        float scale, dx, dz;
    } cases[] = {{0, {0, 0, -40}, 5.9f, 0, 0},      {1, {0, 0, -12}, 6.05f, 0, 0},
                 {2, {8, 0, 5}, 9.1f, 4.8f, 0},     {3, {8, 0, -13}, 6.0f, 0, 1.8f},
                 {4, {8, 0, -18}, 6.0f, 0, 0},      {5, {2, 0, 2}, 9.1f, 4.8f, 4.0f},
                 {6, {0, 0, 0}, 6.0f, 9.8f, -7.5f}};  // class 6 keeps the angles it has
    for (const auto& c : cases) {
        Hooks().setupPreview(c.cls);
        OBJECT& o = GetCreationPreview()->Object;
        const float setUp[3] = {3.0f, 0.0f, 77.0f};  // turned since its set-up
        for (int k = 0; k < 3; ++k) o.Angle[k] = setUp[k];
        o.Light[0] = o.Light[1] = o.Light[2] = 0.2f;
        Hooks().renderPreview(c.cls, 173, 97, 410, 335);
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
    Hooks().setupPreview(2);
    g_vCameraPosition[0] = 123.0f;
    g_vCameraAngle[0] = -48.5f;
    const size_t modelview = glrec::St().modelview.size(), projection = glrec::St().projection.size();
    glrec::Clear();
    Hooks().renderPreview(2, 173, 97, 410, 335);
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
    EXPECT_EQ(glrec::St().modelview.size(), modelview);
    EXPECT_EQ(glrec::St().projection.size(), projection);
    EXPECT_FLOAT_EQ(g_fCameraFOV, 35.0f) << "the scene's own field of view comes back";
    EXPECT_FLOAT_EQ(g_vCameraPosition[0], 123.0f);
    EXPECT_FLOAT_EQ(g_vCameraAngle[0], -48.5f);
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
        actions[0] = {0, 1.0f, 30, 0, nullptr};
        actions[1] = {c.once, 1.0f, c.keys, 0, nullptr};
        BmdModel& model = g_ModelTable[168 + c.cls];
        model.ActionCount = 2;
        model.Actions = actions;
        Hooks().setupPreview(c.cls);
        OBJECT& o = GetCreationPreview()->Object;
        ASSERT_EQ(o.CurrentAction, 1) << "class " << c.cls;
        int ticks = 0;
        while (o.CurrentAction == 1 && ticks < 100) {
            Hooks().animatePreview();
            ++ticks;
        }
        EXPECT_EQ(o.CurrentAction, 0) << "class " << c.cls;
        EXPECT_EQ(ticks, c.ticksOfAction1 + 1) << "class " << c.cls;
        for (int i = 0; i < 20; ++i) Hooks().animatePreview();
        EXPECT_EQ(o.CurrentAction, 0) << "class " << c.cls << ": the standing action loops";
        model.ActionCount = 0;
        model.Actions = nullptr;
    }
}

}  // namespace
