// A ribbon chasing a moving target under a real OpenGL context: its band lies along the path, read back.
#include <cmath>
#include <vector>

#include "core/render_state.h"
#include "data/object_records.h"
#include "effects/ribbon_fixture.h"
#include "effects/ribbons/ribbon_render.h"
#include "effects/ribbons/ribbon_update.h"
#include "platform/gl_api.h"
#include "support/pixel_window.h"

namespace {

class RibbonPicture : public PixelWindowTest {
protected:
    void SetUp() override {
        PixelWindowTest::SetUp();
        if (IsSkipped()) return;
        fx::ClearRibbons();
        ResetRenderStateCache();
        // A white texture, bound through its OpenGL name.
        const unsigned char white[2 * 2 * 4] = {255, 255, 255, 255, 255, 255, 255, 255,
                                                255, 255, 255, 255, 255, 255, 255, 255};
        gl.GenTextures(1, &texture);
        gl.BindTexture(GL_TEXTURE_2D, texture);
        gl.TexImage2D(GL_TEXTURE_2D, 0, 4, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    void TearDown() override {
        fx::ClearRibbons();
        if (texture) gl.DeleteTextures(1, &texture);
        PixelWindowTest::TearDown();
    }
    // World units are window pixels: x right, y up, the flat arm in the picture's plane.
    void Draw() {
        gl.Viewport(0, 0, W, H);
        gl.MatrixMode(GL_PROJECTION);
        gl.LoadIdentity();
        gl.gluOrtho2D(0, W, 0, H);
        gl.MatrixMode(GL_MODELVIEW);
        gl.LoadIdentity();
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DisableDepthTest();
        RenderRibbons(0);
        gl.Finish();
        pixels.assign(static_cast<size_t>(W) * H * 4, 0);
        gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
        gl.ReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    const unsigned char* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * W + x) * 4]; }
    bool Lit(int x, int y) const { return At(x, y)[0] > 150; }
    GLuint texture = 0;
    std::vector<unsigned char> pixels;
};

TEST_F(RibbonPicture, BandFollowsTheTargetsPath) {
    OBJECT target;
    const float start[3] = {40.0f, 60.0f, 0.0f};
    VectorCopy(start, target.Position);
    const float light[3] = {1.0f, 0.3f, 0.1f};
    const float level[3] = {0.0f, 0.0f, 0.0f};
    SpawnRibbon(32300, start, start, level, 0, &target, 12.0f, -1, 0, 0, -1, light, -1);
    RibbonTrail& r = g_RibbonPool[0];
    ASSERT_TRUE(r.Live);
    // As a type's creation values would: a long life and a 40-cross tail drawn on the flat arm.
    r.LifeTime = 1000;
    r.MaxTails = 40;
    r.FaceMask = 2;
    r.TexType = -static_cast<int>(texture);
    for (int t = 1; t <= 55; ++t) {
        // The target runs right along y = 60 for 30 ticks, then up along x = 220.
        if (t <= 30)
            target.Position[0] += 6.0f;
        else
            target.Position[1] += 6.0f;
        // Steer the head onto the target: its local -y axis toward it, the distance as speed.
        const float dx = target.Position[0] - r.Position[0], dy = target.Position[1] - r.Position[1];
        r.Angle[2] = std::atan2(dx, -dy) * 180.0f / 3.14159265f;
        r.Velocity = std::sqrt(dx * dx + dy * dy);
        UpdateRibbons();
    }
    EXPECT_NEAR(r.Position[0], 220.0f, 0.01f);
    EXPECT_NEAR(r.Position[1], 210.0f, 0.01f);
    EXPECT_EQ(r.NumTails, 39);
    Draw();
    // The 40 crosses kept reach back to tick 16 (x 136): both legs of the path are lit near the head.
    for (int x : {150, 180, 214}) EXPECT_TRUE(Lit(x, 60)) << "x " << x;
    for (int y : {70, 150, 205}) EXPECT_TRUE(Lit(220, y)) << "y " << y;
    EXPECT_GT(At(220, 150)[0], At(220, 150)[1] + 100);  // coloured by its light
    // Older than the tail, off the path and beyond the head stay dark.
    EXPECT_FALSE(Lit(80, 60));
    EXPECT_FALSE(Lit(120, 60));
    EXPECT_FALSE(Lit(150, 150));
    EXPECT_FALSE(Lit(220, 225));
    EXPECT_FALSE(Lit(180, 75));  // 15 above the horizontal leg, outside its half-width of 6
}

}  // namespace
