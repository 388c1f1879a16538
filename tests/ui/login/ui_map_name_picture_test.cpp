// The map-name banner read back under Xvfb: the world's plate, and nothing of the rest of its picture.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "assets/texture_registry.h"
#include "core/camera.h"
#include "core/screen_size.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "support/map_name_pictures.h"
#include "support/pixel_window.h"
#include "ui/login/ui_map_name.h"

namespace {

// Draws the banner into a real GL window and checks the pixels read back, so that only the plate
// in the picture's top-left corner reaches the screen. The fixture sets the screen rates to the
// window's size, pins the clock and puts the changed globals back afterwards. The test writes a
// two-coloured picture, renders until the fade in is over, then sorts the pixels into red plate
// and black surroundings. Blue from the rest of the picture counts as wrong.
class MapNamePicture : public PixelWindowTest {
protected:
    void SetUp() override {
        PixelWindowTest::SetUp();
        if (IsSkipped()) return;
        ResetRenderStateCache();
        g_GlobalBitmap.UnloadAllImages();
        m_saved = {g_fScreenRateX, g_fScreenRateY};
        g_fScreenRateX = W / 640.0f;
        g_fScreenRateY = H / 480.0f;
        m_savedWorld = g_MapManager.WorldActive;
        platform::UseManualClock(1000);
    }
    void TearDown() override {
        platform::ResetClockHooks();
        g_MapManager.WorldActive = m_savedWorld;
        g_fScreenRateX = m_saved[0];
        g_fScreenRateY = m_saved[1];
        g_GlobalBitmap.UnloadAllImages();
        PixelWindowTest::TearDown();
    }
    std::array<float, 2> m_saved{};
    int m_savedWorld = 0;
};

TEST_F(MapNamePicture, ShowsTheTopLeftPlateOfTheWorldsPictureAtItsPixelSize) {
    // The plate red, the rest of the 256 x 128 picture blue (TGA order B, G, R, A).
    const MapNamePictureFolder pictures{30};
    pictures.Write(30, MAP_NAME_PICTURE_WIDTH, MAP_NAME_PICTURE_HEIGHT, [](int x, int yFromBottom) {
        // Rows are counted from the bottom here, while the plate hangs from the top: row 127 is
        // the top one, and row 38 is the last plate row, since 127 - 38 = 89 is below 90.
        const bool plate = x < MAP_NAME_BANNER_WIDTH && MAP_NAME_PICTURE_HEIGHT - 1 - yFromBottom < MAP_NAME_BANNER_HEIGHT;
        return plate ? std::array<uint8_t, 4>{{0, 0, 230, 255}} : std::array<uint8_t, 4>{{230, 0, 0, 255}};
    });
    g_MapManager.WorldActive = 30;
    CUIMapName banner;
    banner.ShowMapName();
    std::vector<unsigned char> p(static_cast<size_t>(W) * H * 4);
    // The fade in advances with drawn frames, so the stopped clock does not hold it back, and 60
    // merely bounds the loop. The last frame drawn is the one read back.
    for (int frame = 0; frame < 60 && banner.GetState() != CUIMapName::HOLDING; ++frame) {
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        SetupCamera3D(0, 0, 640, 480);
        Begin2DMode();
        banner.Render();
        End2DMode();
        EndCamera3D();
    }
    ASSERT_EQ(banner.GetState(), CUIMapName::HOLDING);
    gl.Finish();
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    // At 320 x 240 the plate's corner is at ((320 - 166) / 2, 220 / 2) window pixels.
    const int left = (W - MAP_NAME_BANNER_WIDTH) / 2, top = 110;
    int wrong = 0, red = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // ReadPixels returns the bottom row first, so y = 0 at the top is found in row H - 1.
            const unsigned char* c = &p[(static_cast<size_t>(H - 1 - y) * W + x) * 4];
            const bool inX = x >= left && x < left + MAP_NAME_BANNER_WIDTH;
            const bool inY = y >= top && y < top + MAP_NAME_BANNER_HEIGHT;
            // One pixel either side of an edge may go either way.
            if (std::abs(x - left) <= 1 || std::abs(x - left - MAP_NAME_BANNER_WIDTH) <= 1 || std::abs(y - top) <= 1 ||
                std::abs(y - top - MAP_NAME_BANNER_HEIGHT) <= 1)
                continue;
            const bool isRed = c[0] > 190 && c[1] < 40 && c[2] < 40;
            const bool isBlack = c[0] < 40 && c[1] < 40 && c[2] < 40;
            red += isRed;
            wrong += (inX && inY) ? !isRed : !isBlack;
        }
    EXPECT_EQ(wrong, 0);
    // Without the skipped edge pixels 163 x 87 = 14181 red ones remain; the bound of 13440 proves
    // that the plate was drawn at full size.
    EXPECT_GT(red, 160 * 84);
}

}  // namespace
