// The loading picture: four tiles of an 800 x 600 picture scaled to the window, read back under Xvfb.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "assets/asset_fixtures.h"
#include "assets/texture_registry.h"
#include "core/camera.h"
#include "core/input.h"
#include "platform/gl_api.h"
#include "support/pixel_window.h"
#include "ui/login/loading_scene.h"

namespace {

// Each tile a colour of its own (TGA order: blue, green, red, alpha).
const std::array<uint8_t, 4> kTiles[4] = {{{0, 0, 230, 255}}, {{0, 230, 0, 255}}, {{230, 0, 0, 255}}, {{0, 230, 230, 255}}};

// Gives each of the scene's four texture slots a flat colour, so a pixel read back from the window
// names the tile that drew it. Tile i of kTiles sits in slot LOADING_SCENE_FIRST_TEXTURE + i.
class LoadingPicture : public PixelWindowTest {
protected:
    void SetUp() override {
        PixelWindowTest::SetUp();
        // A skip in the base only returns from the base's SetUp, so without this check the texture
        // loads below would still run.
        if (IsSkipped()) return;
        ResetRenderStateCache();
        g_GlobalBitmap.UnloadAllImages();
        const std::string dir = fixtures::ScratchDir("loading_picture");
        for (int i = 0; i < 4; ++i) {
            const std::string file = dir + "/tile" + std::to_string(i);
            const auto colour = kTiles[i];
            // The picture is written as .OZT but asked for as .tga. One colour over all 8 x 8
            // texels keeps linear filtering from changing it inside a tile.
            fixtures::WriteBytes(file + ".OZT", fixtures::MakeOzt(8, 8, 32, [colour](int, int) { return colour; }));
            ASSERT_TRUE(g_GlobalBitmap.LoadImage(LOADING_SCENE_FIRST_TEXTURE + i, (file + ".tga").c_str(), GL_LINEAR,
                                                 GL_CLAMP_TO_EDGE));
        }
        // The size has to be set before a test calls Create(), as the sprites' scale follows from
        // it.
        CInput::GetInstance().SetScreenSize(W, H);
    }
    void TearDown() override {
        g_GlobalBitmap.UnloadAllImages();
        PixelWindowTest::TearDown();
    }
    // The tile whose colour a pixel shows, -1 for none.
    int TileAt(const std::vector<unsigned char>& p, int x, int yFromTop) {
        // ReadPixels delivers the bottom row first, so the row is flipped: yFromTop 0 reads row H
        // - 1.
        const unsigned char* c = &p[(static_cast<size_t>(H - 1 - yFromTop) * W + x) * 4];
        // The pixel is RGBA and kTiles is BGRA, hence the crossed indices 0 and 2. Two tiles
        // differ by 230 in at least one channel, so a tolerance of 40 can't match both, and black
        // matches none.
        for (int i = 0; i < 4; ++i)
            if (std::abs(c[0] - kTiles[i][2]) < 40 && std::abs(c[1] - kTiles[i][1]) < 40 && std::abs(c[2] - kTiles[i][0]) < 40)
                return i;
        return -1;
    }
};

TEST_F(LoadingPicture, FourTilesCoverTheWindowWithoutGaps) {
    // Black is no tile's colour: a gap gives -1 and counts as wrong.
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    CLoadingScene scene;
    scene.Create();
    SetupCamera3D(0, 0, 640, 480);
    Begin2DMode();
    DisableAlphaBlend();
    scene.Render();
    End2DMode();
    EndCamera3D();
    gl.Finish();
    std::vector<unsigned char> p(static_cast<size_t>(W) * H * 4);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    // The seams: x = 400 of 800 and y = 512 of 600, scaled to the window.
    const int seamX = W / 2, seamY = 512 * H / 600;
    int wrong = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Tiles run left to right, then down: right of seamX and below seamY gives 2 + 1 = 3.
            const int expected = (y < seamY ? 0 : 2) + (x < seamX ? 0 : 1);
            // One pixel either side of a seam may blend.
            if (std::abs(x - seamX) <= 1 || std::abs(y - seamY) <= 1) continue;
            // Mismatches are summed, so a misplaced tile fails once and not for thousands of
            // pixels.
            wrong += TileAt(p, x, y) != expected;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(TileAt(p, 0, 0), 0);
    EXPECT_EQ(TileAt(p, W - 1, H - 1), 3);
}

// At 800 x 600 the factors are 1; at 1024 x 768 they are 1.28 and the tiles still reach the edges.
TEST(LoadingSceneLayout, TilesScaleWithTheWindow) {
    // Only the sprites' numbers are checked here, nothing is drawn, so no window or texture is
    // needed.
    for (const auto& size : {std::array<int, 2>{{800, 600}}, std::array<int, 2>{{1024, 768}}}) {
        CInput::GetInstance().SetScreenSize(size[0], size[1]);
        CLoadingScene scene;
        scene.Create();
        const float sx = size[0] / 800.0f, sy = size[1] / 600.0f;
        // Positions and sizes stay in 800 x 600 units at both window sizes; only the scale
        // changes. The lower tiles are 88 high because 512 + 88 = 600.
        const struct {
            float x, y, w, h;
        } expected[4] = {{0, 0, 400, 512}, {400, 0, 400, 512}, {0, 512, 400, 88}, {400, 512, 400, 88}};
        for (int i = 0; i < 4; ++i) {
            const CSprite& s = scene.GetSprite(i);
            EXPECT_TRUE(s.IsShow());
            EXPECT_EQ(s.GetTextureId(), LOADING_SCENE_FIRST_TEXTURE + i);
            EXPECT_FLOAT_EQ(s.GetScaleX(), sx);
            EXPECT_FLOAT_EQ(s.GetScaleY(), sy);
            EXPECT_EQ(s.GetXPos(), expected[i].x) << i;
            EXPECT_EQ(s.GetYPos(), expected[i].y) << i;
            EXPECT_EQ(s.GetWidth(), expected[i].w) << i;
            EXPECT_EQ(s.GetHeight(), expected[i].h) << i;
        }
        // The last tile's far corner must meet the window's: at 1024 x 768, (400 + 400) * 1.28 =
        // 1024 and (512 + 88) * 1.28 = 768.
        const CSprite& last = scene.GetSprite(3);
        EXPECT_FLOAT_EQ((last.GetXPos() + last.GetWidth()) * last.GetScaleX(), static_cast<float>(size[0]));
        EXPECT_FLOAT_EQ((last.GetYPos() + last.GetHeight()) * last.GetScaleY(), static_cast<float>(size[1]));
    }
}

}  // namespace
