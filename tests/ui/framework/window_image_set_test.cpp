// What a window holds between Create and Release: its pictures loaded once and given back once, and
// its place with the window system's 3D render manager taken and given back with its queued drawing.
#include <gtest/gtest.h>

#include "assets/texture_registry.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/window_image_set.h"

namespace {

using namespace VORN3B;

constexpr uint32_t kFirstId = 39990;
const WindowImage kImages[] = {
    {kFirstId, "Interface\\newui_msgbox_back.jpg"},
    {kFirstId + 1, "Interface\\newui_item_back01.tga"},
};

struct Window final : INewUI3DRenderObj {
    void Render3D() override {}
    bool IsVisible() override { return true; }
};
void Queued(uintptr_t, uint32_t, uint32_t) {}

using WindowImageSetTest = framework_test::FrameworkTest;

TEST_F(WindowImageSetTest, APictureTableIsLoadedOnceAndGivenBackOnce) {
    CWindowImageSet images;
    EXPECT_FALSE(images.IsLoaded());
    images.Load(kImages);
    images.Load(kImages);  // a second Create
    ASSERT_TRUE(images.IsLoaded());
    for (const WindowImage& image : kImages) {
        const BitmapEntry* e = g_GlobalBitmap.FindTexture(static_cast<uint32_t>(image.id));
        ASSERT_NE(e, nullptr) << image.file;
        EXPECT_EQ(e->RefCount, 1) << image.file;
    }
    images.Unload();
    images.Unload();  // Release once more from the destructor
    EXPECT_FALSE(images.IsLoaded());
    for (const WindowImage& image : kImages)
        EXPECT_EQ(g_GlobalBitmap.FindTexture(static_cast<uint32_t>(image.id)), nullptr) << image.file;
}

TEST_F(WindowImageSetTest, AModelPlaceLeavesTheManagerWithTheDrawingItQueued) {
    CNewUI3DRenderMng* mng = CNewUISystem::GetInstance()->GetNewUI3DRenderMng();
    ASSERT_NE(mng, nullptr);
    constexpr float kDepth = 7.25f;
    Window window;
    CWindowModelPlace place;
    place.Give(&window);  // never taken: nothing
    ASSERT_TRUE(place.Take(&window, kDepth));
    EXPECT_EQ(place.GetMng(), mng);
    CNewUI3DCamera* camera = mng->FindCamera(kDepth);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->HasRenderObj(&window));
    ASSERT_TRUE(mng->RenderUI2DEffect(kDepth, Queued, 0, 0, 0));
    // A second object keeps the camera alive, so its queue can be read after the window leaves.
    Window other;
    mng->Add3DRenderObj(&other, kDepth);
    place.Give(&window, Queued);
    EXPECT_EQ(place.GetMng(), nullptr);
    EXPECT_FALSE(camera->HasRenderObj(&window));
    EXPECT_EQ(camera->GetUI2DEffectCount(), 0u);
    place.Give(&window, Queued);  // a second Release: nothing
    mng->Remove3DRenderObj(&other);
    EXPECT_EQ(mng->FindCamera(kDepth), nullptr);
}

}  // namespace
