// A picture of a dropped item lying on the ground, read back from a real GL window.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/client_hooks.h"
#include "assets/asset_fixtures.h"
#include "assets/bmd_model.h"
#include "assets/load_data.h"
#include "assets/texture_registry.h"
#include "core/camera.h"
#include "core/render_state.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "support/pixel_window.h"
#include "world/ground_items.h"
#include "world/terrain_grids.h"
#include "world/view_frustum.h"

namespace {

class GroundItemPicture : public PixelWindowTest {
protected:
    void SetUp() override {
        PixelWindowTest::SetUp();
        if (IsSkipped()) return;
        InstallClientHooks();  // the part renderer draws the item
        ResetRenderStateCache();
        g_GlobalBitmap.UnloadAllImages();
        dir_ = fixtures::ScratchDir("ground_item_picture");
        std::filesystem::create_directories(dir_ + "/Data/Item");
        // An apple: a box of 40 units with an opaque green picture.
        const float centre[3] = {0, 0, 20}, half[3] = {20, 20, 20};
        fixtures::WriteBytes(dir_ + "/Data/Item/Potion01.bmd",
                             WriteModelFile(MakeStillBoxModel("Potion01", centre, half, "apple.tga"), 12));
        auto green = [](int, int) { return std::array<uint8_t, 4>{{20, 230, 30, 255}}; };  // B, G, R, A
        fixtures::WriteBytes(dir_ + "/Data/Item/apple.OZT", fixtures::MakeOzt(4, 4, 32, green));
        saved_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        g_LoadData.OpenModel(8305, "Data\\Item\\", "Potion", 1);
        g_LoadData.OpenTexture(8305, "Item\\", GL_REPEAT, GL_NEAREST);
        for (float& h : g_TerrainHeight) h = 0.0f;
        ClearGroundItems();
    }
    void TearDown() override {
        if (!saved_.empty()) std::filesystem::current_path(saved_);
        ClearGroundItems();
        g_ModelTable[8305].Release();
        g_GlobalBitmap.UnloadAllImages();
        PixelWindowTest::TearDown();
    }
    // Green pixels in a box of the window: green clearly above red and blue (the item is lit per
    // vertex, so its faces away from the light are darker greens).
    int Green(int x0, int y0, int x1, int y1) {
        std::vector<unsigned char> p(static_cast<size_t>(W) * H * 4);
        gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
        gl.ReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* c = &p[(static_cast<size_t>(H - 1 - y) * W + x) * 4];
                n += c[1] > 30 && c[1] > 2 * c[0] && c[1] > 2 * c[2];
            }
        return n;
    }
    std::string dir_;
    std::filesystem::path saved_;
    ScopedWorldNumber world_{0};  // a world that draws its ground items plainly
};

TEST_F(GroundItemPicture, ADroppedItemLiesOnTheGroundInView) {
    ASSERT_GT(g_ModelTable[8305].MeshCount, 0);
    // A small apple dropped at (10000, 10000): it falls, then lies 30 above the ground.
    std::vector<uint8_t> apple(12, 0);
    apple[5] = 14 << 4;
    const float at[3] = {10000, 10000, 0};
    GROUND_ITEM& g = g_GroundItems[42];
    CreateItemDrop(g, apple.data(), at, true);
    for (int t = 0; t < 20; ++t) MoveGroundItems();
    ASSERT_FLOAT_EQ(g.Object.Position[2], 30.0f);
    g.Object.Light[0] = g.Object.Light[1] = g.Object.Light[2] = 1.0f;  // no terrain light here

    // Looking along +y from 250 in front of it, at its height.
    g_vCameraPosition[0] = 10000, g_vCameraPosition[1] = 9750, g_vCameraPosition[2] = 45;
    g_vCameraAngle[0] = -90, g_vCameraAngle[1] = 0, g_vCameraAngle[2] = 0;
    g_fCameraFOV = 55.0f;
    g_fCameraViewNear = 20.0f;
    g_fCameraViewFar = 2000.0f;
    g_bFogEnabled = false;
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetupCamera3D(0, 0, 640, 480);
    CreateViewFrustum(1.0f, g.Object.Position);
    RenderGroundItems();
    EndCamera3D();
    gl.Finish();

    EXPECT_TRUE(g.Object.Visible);
    // The apple fills the middle of the picture; the top corners show nothing.
    EXPECT_GT(Green(W / 2 - 20, H / 2 - 20, W / 2 + 20, H / 2 + 20), 800);
    EXPECT_EQ(Green(0, 0, 30, 30), 0);
    EXPECT_EQ(Green(W - 30, 0, W, 30), 0);
    // Its label sits above it on the interface's screen.
    EXPECT_NEAR(g.ScreenX, 320, 4);
    EXPECT_LT(g.ScreenY, 240);

    // Taken off the ground, it is not drawn.
    ClearGroundItems();
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetupCamera3D(0, 0, 640, 480);
    RenderGroundItems();
    EndCamera3D();
    gl.Finish();
    EXPECT_EQ(Green(0, 0, W, H), 0);
}

}  // namespace
