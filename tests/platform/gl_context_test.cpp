// A real window with an OpenGL context under the X server: clear, read the pixels back, close.
#include <gtest/gtest.h>

#include "platform/gl_api.h"
#include "platform/gl_context.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "support/display.h"

namespace {

struct Rgba {
    int r, g, b, a;
};

Rgba ReadCentre(int width, int height) {
    unsigned char px[4] = {0, 0, 0, 0};
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    return {px[0], px[1], px[2], px[3]};
}

// A 16-bit display keeps 5 or 6 bits per channel, so allow one step of that.
void ExpectNear(const Rgba& got, float r, float g, float b) {
    EXPECT_NEAR(got.r, r * 255.0f, 8.5f);
    EXPECT_NEAR(got.g, g * 255.0f, 8.5f);
    EXPECT_NEAR(got.b, b * 255.0f, 8.5f);
}

}  // namespace

TEST(GlContext, ClearsToTheWorldColourAndReadsItBack) {
    SKIP_WITHOUT_DISPLAY();
    platform::ScopedGlWindow window(64, 48);
    ASSERT_TRUE(window.Ok()) << window.Error();

    platform::GlPixelFormat f = platform::QueryGlPixelFormat();
    EXPECT_TRUE(f.doubleBuffered);
    EXPECT_GE(f.depth, 16);
    EXPECT_GE(f.red + f.green + f.blue, 16);

    // Two different clears so a stale buffer cannot pass: world 10's blue, then world 65's sky.
    gl.ClearColor(0.01171875f, 0.09765625f, 0.171875f, 1.0f);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.Finish();
    ExpectNear(ReadCentre(64, 48), 0.01171875f, 0.09765625f, 0.171875f);

    gl.ClearColor(0.578125f, 0.69921875f, 0.87109375f, 1.0f);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.Finish();
    ExpectNear(ReadCentre(64, 48), 0.578125f, 0.69921875f, 0.87109375f);
    platform::SwapGlBuffers();
    EXPECT_EQ(gl.GetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlContext, DestroyingTheWindowSendsDestroyAndReleasesTheContext) {
    SKIP_WITHOUT_DISPLAY();
    static int s_destroys = 0;
    s_destroys = 0;
    platform::SetWindowProc([](uint32_t m, uintptr_t, intptr_t) -> intptr_t {
        if (m == platform::MSG_DESTROY) ++s_destroys;
        return 0;
    });
    {
        platform::ScopedGlWindow window(32, 32);
        ASSERT_TRUE(window.Ok()) << window.Error();
        EXPECT_TRUE(platform::HasGlContext());
        // The default handling of a close request destroys the window.
        platform::DefWindowProc(platform::MSG_CLOSE, 0, 0);
        EXPECT_FALSE(platform::HasMainWindow());
        EXPECT_FALSE(platform::HasGlContext());
    }
    EXPECT_EQ(s_destroys, 1);
    platform::SetWindowProc(nullptr);

    // A second window after the first works the same way.
    platform::ScopedGlWindow again(40, 30);
    ASSERT_TRUE(again.Ok()) << again.Error();
    int w = 0, h = 0;
    platform::GetMainWindowClientSize(&w, &h);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
    EXPECT_FALSE(platform::EnumDisplayModes().empty());
}
