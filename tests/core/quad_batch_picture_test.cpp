// A HUD-like frame of 2D pictures drawn on llvmpipe with its quads batched, and one draw a quad: the
// same pixels, in far fewer draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/camera.h"
#include "core/draw_2d.h"
#include "core/quad_batch.h"
#include "core/render_state.h"
#include "platform/gl_api.h"
#include "support/pixel_window.h"

namespace {

int s_Draws = 0;
platform::GlApi s_Counted;
void CountingDrawArrays(GLenum mode, GLint first, GLsizei count) {
    ++s_Draws;
    s_Counted.DrawArrays(mode, first, count);
}
void CountingBegin(GLenum mode) {
    ++s_Draws;
    s_Counted.Begin(mode);
}

class QuadBatchPicture : public PixelWindowTest {
protected:
    void SetUp() override {
        PixelWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        gl.GenTextures(3, names);
        // Three 4 x 4 pictures of different texels, some half see-through, drawn nearest.
        for (int t = 0; t < 3; ++t) {
            uint8_t texels[4 * 4 * 4];
            for (int i = 0; i < 16; ++i) {
                texels[i * 4] = static_cast<uint8_t>(40 + 60 * t + 11 * i);
                texels[i * 4 + 1] = static_cast<uint8_t>(200 - 30 * t + 7 * i);
                texels[i * 4 + 2] = static_cast<uint8_t>(90 * t + 13 * i);
                texels[i * 4 + 3] = static_cast<uint8_t>(i % 3 ? 255 : 128);
            }
            gl.BindTexture(GL_TEXTURE_2D, names[t]);
            gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        ResetRenderStateCache();
        s_Counted = gl;
        gl.DrawArrays = CountingDrawArrays;
        gl.Begin = CountingBegin;
    }
    void TearDown() override {
        if (window && window->Ok()) {
            FlushQuadBatch();
            gl = s_Counted;
            gl.DeleteTextures(3, names);
        }
        PixelWindowTest::TearDown();
    }

    // Runs of pictures of one texture, with and without their own alpha, tinted ones, a blend switch
    // now and then and a colour box among them; returns the window's pixels and counts the draws.
    std::vector<uint8_t> DrawHud(bool drawEachQuad, int* draws) {
        s_Draws = 0;
        gl.ClearColor(0.1f, 0.2f, 0.3f, 1.0f);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
        gl.ReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, cleared);
        Begin2DMode();
        for (int i = 0; i < kQuads; ++i) {
            if (i % 24 == 0) (i / 24) % 2 ? EnableAlphaBlend(true) : DisableAlphaBlend();
            if (i == 40) {
                RenderColorRect(100, 100, 200, 60, 0.5f, 1);
                EndRenderColor();
            }
            if (i % 30 == 17) gl.Color4f(1.0f, 0.7f, 0.5f, 1.0f);
            if (i % 30 == 25) gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
            const int texture = -static_cast<int>(names[(i / 8) % 3]);
            const float x = static_cast<float>(i % 20) * 30.0f + static_cast<float>(i % 7),
                        y = static_cast<float>(i / 20) * 45.0f + static_cast<float>(i % 5);
            const float u = static_cast<float>(i % 4) * 0.25f;
            RenderBitmap(texture, x, y, 36, 50, u, 0.0f, 0.5f, 0.75f, true, true, i % 3 ? 0.0f : 0.6f);
            if (drawEachQuad) FlushQuadBatch();
        }
        End2DMode();
        FlushQuadBatch();
        *draws = s_Draws;
        gl.Finish();
        std::vector<uint8_t> pixels(W * H * 4);
        gl.ReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    static constexpr int kQuads = 200;
    GLuint names[3] = {0, 0, 0};
    uint8_t cleared[4] = {0, 0, 0, 0};
};

TEST_F(QuadBatchPicture, BatchedQuadsDrawTheSamePixelsAsOneDrawAQuad) {
    int eachDraws = 0, batchedDraws = 0;
    const std::vector<uint8_t> each = DrawHud(true, &eachDraws);
    const std::vector<uint8_t> batched = DrawHud(false, &batchedDraws);
    EXPECT_EQ(eachDraws, kQuads + 1);  // the colour box is one more
    EXPECT_LT(batchedDraws * 4, eachDraws) << batchedDraws;
    int differing = 0, drawn = 0;
    for (size_t i = 0; i < each.size(); i += 4) {
        differing += each[i] != batched[i] || each[i + 1] != batched[i + 1] || each[i + 2] != batched[i + 2];
        drawn += each[i] != cleared[0] || each[i + 1] != cleared[1] || each[i + 2] != cleared[2];
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(drawn, W * H / 2);  // the pictures cover most of the window
}

}  // namespace
