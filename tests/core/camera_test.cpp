// Camera: viewport and perspective set-up, 2D mode at every resolution, projecting there and back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/camera.h"
#include "core/draw_2d.h"
#include "support/gl_recorder.h"
#include "core/screen_size.h"
#include "support/pixel_window.h"
#include "core/render_state.h"
#include "platform/gl_context.h"

namespace {

// Runs the camera's set-up and projection code against recorded GL calls, and further down against
// a real context whose pixels are read back. A test puts window size, view settings and camera
// pose into globals, calls SetupCamera3D, projects points or inspects the calls, and closes with
// EndCamera3D. Virtual coordinates span 640 by 480 and are scaled to the window on each axis. The
// globals and the GL function table outlive a test, so SetUp gives them known values and TearDown
// puts the window size and the real GL functions back.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        glrec::Install();
        // Render state is kept in globals that outlive a test. The exact call counts further down
        // need a known starting state.
        ResetRenderStateCache();
        // Saved before SetWindow overwrites them, so that TearDown can give later tests the size
        // they had.
        savedW = g_iWindowWidth;
        savedH = g_iWindowHeight;
        SetWindow(1024, 768);
        g_bFogEnabled = false;
        g_bCameraTopView = false;
        g_fCameraViewFar = 2000;
        g_fCameraViewNear = 20;
        g_fCameraFOV = 55;
    }
    void TearDown() override {
        g_iWindowWidth = savedW;
        g_iWindowHeight = savedH;
        g_bFogEnabled = false;
        ResetRenderStateCache();
        // The recorder has replaced the GL functions; without this the pixel tests would draw into
        // the recorder instead of their context.
        platform::LoadRealGlApi();
    }
    // Changes just the two size globals, so a test can try any resolution without opening a
    // window.
    static void SetWindow(unsigned w, unsigned h) {
        g_iWindowWidth = w;
        g_iWindowHeight = h;
    }
    // Writes the pose globals and nothing else. The matrices follow at the next SetupCamera3D or
    // SetCameraTransform, so call this first.
    static void PlaceCamera(float x, float y, float z, float ax, float ay, float az) {
        g_vCameraPosition[0] = x;
        g_vCameraPosition[1] = y;
        g_vCameraPosition[2] = z;
        g_vCameraAngle[0] = ax;
        g_vCameraAngle[1] = ay;
        g_vCameraAngle[2] = az;
    }
    decltype(g_iWindowWidth) savedW{}, savedH{};
};

TEST_F(CameraTest, ViewInsideAWindowGetsScaledViewportAndAspect) {
    SetupCamera3D(160, 120, 320, 240);
    auto vp = glrec::Named("Viewport");
    ASSERT_EQ(vp.size(), 1u);
    // At 1024x768 a virtual unit is 1.6 pixels: 160, 120, 320, 240 become 256, 192, 512, 384. GL
    // counts y from the bottom, 768 - (120 + 240) * 1.6 = 192, which equals the distance from the
    // top because this view is centred.
    EXPECT_EQ(vp[0].args, (std::vector<double>{256, 192, 512, 384}));
    auto persp = glrec::Named("gluPerspective");
    ASSERT_EQ(persp.size(), 1u);
    EXPECT_DOUBLE_EQ(persp[0].args[0], 55);
    EXPECT_NEAR(persp[0].args[1], 512.0 / 384.0, 1e-6);
    EXPECT_DOUBLE_EQ(persp[0].args[2], 20);
    // The far plane is set beyond g_fCameraViewFar: 2000 becomes 2800, a factor of 1.4.
    EXPECT_NEAR(persp[0].args[3], 2800, 1e-3);
    EXPECT_TRUE(g_bDepthTestEnabled && g_bCullFaceEnabled && g_bDepthMaskEnabled && g_bTexture2DEnabled);
    EXPECT_FALSE(g_bAlphaTestEnabled);
    EXPECT_EQ(glrec::Count("AlphaFunc", GL_GREATER), 1);
    EXPECT_EQ(glrec::Count("Disable", GL_FOG), 1);
    EndCamera3D();
    // One matrix left on either stack shows that the set-up's pushes were matched by pops.
    EXPECT_EQ(glrec::St().modelview.size(), 1u);
    EXPECT_EQ(glrec::St().projection.size(), 1u);
}

TEST_F(CameraTest, FogIsLinearFrom1500To2000WhateverTheFarDistance) {
    g_bFogEnabled = true;
    // Differs from the fog's end, so the 2000 expected below cannot have come from the far
    // distance.
    g_fCameraViewFar = 5000;
    SetupCamera3D(0, 0, 640, 480);
    EXPECT_EQ(glrec::Count("Enable", GL_FOG), 1);
    EXPECT_EQ(glrec::Count("Fogi", GL_FOG_MODE), 1);
    for (auto& c : glrec::Named("Fogf")) {
        if (c.args[0] == GL_FOG_START) {
            EXPECT_FLOAT_EQ(c.args[1], 1500);
        }
        if (c.args[0] == GL_FOG_END) {
            EXPECT_FLOAT_EQ(c.args[1], 2000);
        }
    }
    EXPECT_EQ(glrec::Count("Fogf"), 3);
    EndCamera3D();
}

TEST_F(CameraTest, TwoDModeMapsTheVirtualSpaceAtEveryResolution) {
    // The shapes range from 5:4 to 16:9, so the horizontal and vertical scales often differ:
    // 1920x1080 gives 3 and 2.25.
    const unsigned sizes[][2] = {{800, 600},   {1024, 768},  {1152, 864},  {1280, 768},  {1280, 800},
                                 {1280, 960},  {1280, 1024}, {1366, 768},  {1440, 900},  {1600, 900},
                                 {1600, 1200}, {1600, 1280}, {1680, 1050}, {1910, 970},  {1920, 1080},
                                 {1920, 1200}, {2560, 1440}, {2560, 1600}, {3840, 2160}};
    for (auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s[0]) + "x" + std::to_string(s[1]));
        SetWindow(s[0], s[1]);
        // The recorder gathers calls across rounds; without clearing, the counts of one viewport
        // and eight vertices would fail from the second size on.
        glrec::Clear();
        // Switched on first, so that finding it off afterwards shows Begin2DMode did it.
        EnableDepthTest();
        Begin2DMode();
        auto vp = glrec::Named("Viewport");
        ASSERT_EQ(vp.size(), 1u);
        EXPECT_EQ(vp[0].args, (std::vector<double>{0, 0, double(s[0]), double(s[1])}));
        auto ortho = glrec::Named("gluOrtho2D");
        ASSERT_EQ(ortho.size(), 1u);
        EXPECT_EQ(ortho[0].args, (std::vector<double>{0, double(s[0]), 0, double(s[1])}));
        EXPECT_FALSE(g_bDepthTestEnabled);
        // The virtual corners land on the window's corners, the centre on its centre.
        RenderBitmap(-9, 0, 0, 640, 480);
        // With no width or height the four corners coincide, so v[4], the first of this second
        // quad, is the mapped centre itself.
        RenderBitmap(-9, 320, 240, 0, 0);
        auto v = glrec::Named("Vertex2f");
        ASSERT_EQ(v.size(), 8u);
        // Virtual y runs down while the projection's y runs up, so the virtual top left (0, 0)
        // comes out as (0, height), and the opposite corner as (width, 0).
        EXPECT_EQ(v[0].args, (std::vector<double>{0, double(s[1])}));
        EXPECT_EQ(v[2].args, (std::vector<double>{double(s[0]), 0}));
        EXPECT_NEAR(v[4].args[0], s[0] / 2.0, 1e-3);
        EXPECT_NEAR(v[4].args[1], s[1] / 2.0, 1e-3);
        End2DMode();
        EXPECT_EQ(glrec::St().modelview.size(), 1u);
        EXPECT_EQ(glrec::St().projection.size(), 1u);
    }
}

struct CameraPose {
    float pos[3], angle[3];
};
// With zero angles the camera looks along -z. An x angle of -90 makes it look level, and -80 looks
// ten degrees below that.
const CameraPose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{12800, 12800, 1000}, {-48.5f, 0, -45}},  // the game camera looking down on the hero
    {{500, -300, 250}, {-80, 0, 170}},
    {{-200, 700, 40}, {-90, 0, 30}},
};

TEST_F(CameraTest, ScreenPointToWorldAndBackIsTheSamePoint) {
    const int points[][2] = {{320, 240}, {0, 0}, {639, 479}, {100, 400}, {600, 20}, {321, 239}};
    // The first round keeps the 1024x768 of SetUp, where both scales are 1.6; the second has
    // unequal scales, which would expose a mix-up of the axes.
    for (unsigned size : {0u, 1u}) {
        if (size) SetWindow(1920, 1080);
        for (const auto& pose : kPoses) {
            PlaceCamera(pose.pos[0], pose.pos[1], pose.pos[2], pose.angle[0], pose.angle[1], pose.angle[2]);
            SetupCamera3D(0, 0, 640, 480);
            // Either setting yields a point on the same pixel's ray, so both must project back to
            // that pixel.
            for (bool farPlane : {false, true}) {
                for (auto& p : points) {
                    vec3_t world;
                    ScreenToWorldRay(p[0], p[1], world, farPlane);
                    int sx, sy;
                    ProjectPosition(world, &sx, &sy);
                    // The results are whole numbers, so rounding may cost one pixel.
                    EXPECT_NEAR(sx, p[0], 1) << p[0] << "," << p[1];
                    EXPECT_NEAR(sy, p[1], 1) << p[0] << "," << p[1];
                }
            }
            EndCamera3D();
        }
    }
}

// The whole window, and the game scene's view above its bottom frame (432 of 480 rows).
TEST_F(CameraTest, WorldPointToScreenLiesOnTheRayBackAndMatchesOpenGl) {
    for (unsigned viewHeight : {480u, 432u})
    for (const auto& pose : kPoses) {
        SCOPED_TRACE("view height " + std::to_string(viewHeight));
        PlaceCamera(pose.pos[0], pose.pos[1], pose.pos[2], pose.angle[0], pose.angle[1], pose.angle[2]);
        SetupCamera3D(0, 0, 640, viewHeight);
        // Taken from the recorded stacks, this gives a second route to the screen position that
        // does not use the camera's own projection code.
        glrec::Mat4 mvp = glrec::Mul(glrec::St().projection.back(), glrec::St().modelview.back());
        // The eye point agrees with the camera position.
        for (int i = 0; i < 3; ++i) {
            vec3_t w;
            ScreenToWorldRay(320, 240, w, false);
            // Coordinates as large as 12800 go through float rotations, hence the tolerance.
            EXPECT_NEAR(g_vCameraEye[i], pose.pos[i], 0.05f);
        }
        // Points in front of the camera: along the view axis and off it.
        const float offsets[][3] = {{0, 0, -300}, {100, 50, -800}, {-250, -120, -600}, {30, -10, -1500}};
        for (auto& o : offsets) {
            vec3_t eye = {o[0], o[1], o[2]}, world;
            // The offsets are in eye space, where -z is ahead. Undoing the camera's rotation and
            // then adding the eye position gives the world point; the order matters, since the eye
            // is already in world space.
            InverseRotateVector(eye, g_mCameraMatrix, world);
            VectorAdd(world, g_vCameraEye, world);

            int wx, wy;
            ProjectToWindow(world, &wx, &wy);
            double clip[4];
            // The matrices are stored by column, so row r is found at r, 4 + r, 8 + r and 12 + r.
            for (int r = 0; r < 4; ++r)
                clip[r] = mvp.m[r] * world[0] + mvp.m[4 + r] * world[1] + mvp.m[8 + r] * world[2] + mvp.m[12 + r];
            // The view stands at the window's top: its rows start above the window's bottom.
            const double rows = viewHeight * g_iWindowHeight / 480.0;
            double glx = (clip[0] / clip[3] * 0.5 + 0.5) * g_iWindowWidth;
            // For 432 rows in a 768 pixel window the view is 691.2 pixels high and starts 76.8
            // above the bottom. The y compared here counts upwards from the window's bottom.
            double gly = (clip[1] / clip[3] * 0.5 + 0.5) * rows + (g_iWindowHeight - rows);
            EXPECT_NEAR(wx, glx, 1.5);
            EXPECT_NEAR(wy, gly, 1.5);

            int sx, sy;
            ProjectPosition(world, &sx, &sy);
            // A point on the view axis lands in the middle of the view. ProjectPosition counts
            // from the top, so a height of 432 gives 216.
            if (o[0] == 0 && o[1] == 0) {
                EXPECT_EQ(sx, 320);
                EXPECT_NEAR(sy, static_cast<int>(viewHeight / 2), 1);
            }
            // Back through the ray: the point lies within a virtual pixel of it at its depth.
            vec3_t farPoint, dir, rel, cross;
            ScreenToWorldRay(sx, sy, farPoint, false);
            VectorSubtract(farPoint, g_vCameraEye, dir);
            // The cross product's length equals the distance from the ray only if dir has length
            // one.
            VectorNormalize(dir);
            VectorSubtract(world, g_vCameraEye, rel);
            CrossProduct(rel, dir, cross);
            // The height of one virtual row at the point's depth: 300 units away with 480 rows it
            // is about 0.65 units, so the limit is about 1.95.
            float pixelWorld = -o[2] * 2 * std::tan(55 * 0.5f * 3.14159265f / 180) / viewHeight;
            EXPECT_LT(VectorLength(cross), 3 * pixelWorld);  // truncated on both axes, twice
        }
        EndCamera3D();
    }
}

TEST_F(CameraTest, AxisPointProjectsToTheViewportCentre) {
    PlaceCamera(0, 0, 0, 0, 0, 0);
    SetupCamera3D(160, 120, 320, 240);
    vec3_t ahead = {0, 0, -500};
    int sx, sy;
    ProjectPosition(ahead, &sx, &sy);
    EXPECT_EQ(sx, 320);
    EXPECT_EQ(sy, 240);
    EndCamera3D();
}

// A point level with the eye projects to no pixel: it must land far outside the window, not overflow.
TEST_F(CameraTest, APointLevelWithTheEyeProjectsFarOutsideTheWindow) {
    PlaceCamera(0, 0, 0, 0, 0, 0);
    SetupCamera3D(0, 0, 640, 480);
    // In the first two cases the depth is exactly zero. The third is tiny but not zero, so a check
    // for zero alone would let the division overflow.
    const vec3_t cases[] = {{300, 200, 0}, {-300, -200, 0}, {300, -200, -1e-30f}};
    for (const vec3_t& p : cases) {
        int sx = 0, sy = 0;
        ProjectPosition(p, &sx, &sy);
        EXPECT_GT(std::abs(sx), 10000);
        EXPECT_GT(std::abs(sy), 10000);
        int wx = 0, wy = 0;
        ProjectToWindow(p, &wx, &wy);
        EXPECT_GT(std::abs(wx), 10000);
    }
    EndCamera3D();
}

TEST_F(CameraTest, DepthVisibilityReadsDepthOnlyInsideTheViewport) {
    PlaceCamera(0, 0, 0, 0, 0, 0);
    SetupCamera3D(0, 0, 640, 480);
    // At a depth of 100 the view reaches about 69 units to the side, so 5000 is far outside; the
    // second point has a positive z, behind the eye.
    vec3_t outside = {5000, 0, -100}, behind = {0, 0, 100}, ahead = {0, 0, -1000};
    glrec::Clear();
    EXPECT_FALSE(TestDepthVisibility(outside));
    EXPECT_FALSE(TestDepthVisibility(behind));
    EXPECT_EQ(glrec::Count("ReadPixels"), 0);

    glrec::St().depthValue = 1.0f;  // nothing drawn there
    EXPECT_TRUE(TestDepthVisibility(ahead));
    auto reads = glrec::Named("ReadPixels");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].args[0], 512);
    EXPECT_EQ(reads[0].args[1], 384);
    // With planes at 20 and 2800, a depth value of 0.5 lies about 40 units away, while the point
    // at 1000 has a value near 0.987 and is therefore hidden.
    glrec::St().depthValue = 0.5f;  // something nearer
    EXPECT_FALSE(TestDepthVisibility(ahead));
    EndCamera3D();
}

TEST_F(CameraTest, CameraTransformAndIdentityBracket) {
    PlaceCamera(10, 20, 30, 45, 0, 0);
    SetCameraTransform();
    EXPECT_FLOAT_EQ(g_mCameraMatrix[0][3], -10);
    // The x angle is 45, yet this entry is exactly the negated z position: the last column is not
    // rotated.
    EXPECT_FLOAT_EQ(g_mCameraMatrix[2][3], -30);
    EXPECT_NEAR(g_vCameraEye[1], 20, 1e-4);
    PushIdentityMatrix();
    EXPECT_EQ(glrec::St().modelview.size(), 2u);
    PopMatrix();
    EXPECT_EQ(glrec::St().modelview.size(), 1u);
}

// ---- against a real context ----

class CameraPixelTest : public PixelWindowTest {
protected:
    void SetUp() override {
        PixelWindowTest::SetUp();
        // A failed assertion in the base SetUp leaves that function alone, so without this check
        // the code would go on to use a context that may not exist.
        if (HasFatalFailure()) return;
        g_bFogEnabled = false;
        ResetRenderStateCache();
        gl.ClearColor(0, 0, 0, 1);
    }
    // An untextured square facing the camera, of half side h around (x, y) at eye depth z.
    static void Square(float x, float y, float z, float h) {
        EnableAlphaTest(false);
        gl.Color3f(1, 1, 1);
        gl.Begin(GL_QUADS);
        // The corners run counter-clockwise as seen by the camera. SetupCamera3D turns face
        // culling on, and the reverse order would draw nothing.
        gl.Vertex3f(x - h, y - h, z);
        gl.Vertex3f(x + h, y - h, z);
        gl.Vertex3f(x + h, y + h, z);
        gl.Vertex3f(x - h, y + h, z);
        gl.End();
    }
    int Red(int x, int yFromTop) {
        uint8_t p[4] = {};
        // GL counts rows from the bottom, so row 0 from the top is H - 1.
        gl.ReadPixels(x, H - 1 - yFromTop, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return p[0];
    }
};

TEST_F(CameraPixelTest, ProjectedPointsLandOnWhatIsDrawnThere) {
    const float points[][3] = {{120, 60, -400}, {-200, -90, -700}, {0, 0, -300}, {30, 110, -250}};
    for (unsigned viewHeight : {480u, 432u})
    for (auto& p : points) {
        SCOPED_TRACE("view height " + std::to_string(viewHeight));
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SetupCamera3D(0, 0, 640, viewHeight);
        // The half side grows with depth, 8 at 400 and 14 at 700, so the squares cover about the
        // same number of pixels.
        Square(p[0], p[1], p[2], -p[2] * 0.02f);  // about five pixels each way
        vec3_t world = {p[0], p[1], p[2]};
        int sx, sy;
        ProjectPosition(world, &sx, &sy);
        EXPECT_GT(Red(sx * W / 640, sy * H / 480), 200) << p[0] << "," << p[1];
        // Twelve pixels to the right must be background again, so a hit cannot come from a square
        // that fills the view.
        EXPECT_EQ(Red(sx * W / 640 + 12, sy * H / 480), 0) << p[0] << "," << p[1];
        EndCamera3D();
    }
}

TEST_F(CameraPixelTest, DepthVisibilityAgainstADrawnWall) {
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetupCamera3D(0, 0, 640, 480);
    Square(0, 0, -300, 100);
    // The line of sight to the last point is at x = 125 when it passes the wall's depth of 300,
    // just beyond the wall's edge at 100.
    vec3_t before = {0, 0, -200}, behind = {0, 0, -600}, besideBehind = {250, 0, -600};
    EXPECT_TRUE(TestDepthVisibility(before));
    EXPECT_FALSE(TestDepthVisibility(behind));
    EXPECT_TRUE(TestDepthVisibility(besideBehind));  // nothing drawn there
    EndCamera3D();
}

}  // namespace
