// The 3D render manager's cameras: one per depth under the smallest free id, freed with their last
// object; and a camera's pass: its own projection, the visible objects' models, then the queued 2D drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/camera.h"
#include "core/screen_size.h"
#include "support/gl_recorder.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_manager.h"

using VORN3B::CNewUI3DCamera;
using VORN3B::CNewUI3DRenderMng;
using VORN3B::CNewUIManager;
using VORN3B::INewUI3DRenderObj;

namespace {

std::vector<std::string> s_Drawn;

struct Model final : INewUI3DRenderObj {
    explicit Model(std::string n) : name(std::move(n)) {}
    void Render3D() override { s_Drawn.push_back(name); }
    bool IsVisible() override { return visible; }
    std::string name;
    bool visible = true;
};

void Overlay(uintptr_t object, uint32_t b, uint32_t c) {
    s_Drawn.push_back(reinterpret_cast<Model*>(object)->name + " overlay " + std::to_string(b) + "," + std::to_string(c));
}
void OtherOverlay(uintptr_t, uint32_t, uint32_t) { s_Drawn.push_back("other overlay"); }

class UI3DRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        s_Drawn.clear();
        render.SetUIManager(&windows);
    }
    CNewUIManager windows;
    CNewUI3DRenderMng render;
};

TEST_F(UI3DRenderTest, CamerasTakeTheSmallestFreeIdAndTheTwentyFifthDepthGetsNone) {
    std::vector<Model> models;
    models.reserve(25);
    for (int i = 0; i < 25; ++i) models.emplace_back("m" + std::to_string(i));
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(render.Add3DRenderObj(&models[static_cast<size_t>(i)], 1.0f + static_cast<float>(i)), 86 + i);
        EXPECT_NE(windows.FindUIObj(86 + i), nullptr);
    }
    EXPECT_EQ(render.FindFreeId(), -1);
    EXPECT_EQ(render.Add3DRenderObj(&models[24], 100.0f), -1);
    EXPECT_EQ(render.FindCamera(100.0f), nullptr) << "the object is nowhere";
    // Freeing id 90 makes it the next one given.
    render.Remove3DRenderObj(&models[4]);
    EXPECT_EQ(windows.FindUIObj(90), nullptr);
    EXPECT_EQ(render.Add3DRenderObj(&models[24], 100.0f), 90);
    EXPECT_FLOAT_EQ(windows.FindUIObj(90)->GetLayerDepth(), 100.0f);
    render.DeleteAllCameras();
    EXPECT_TRUE(windows.GetWindows().empty());
}

TEST_F(UI3DRenderTest, ObjectsOfOneDepthShareACameraThatGoesWithTheLastOfThem) {
    Model a("a"), b("b");
    const int id = render.Add3DRenderObj(&a, 5.5f);
    EXPECT_EQ(render.Add3DRenderObj(&b, 5.5f), id);
    render.Add3DRenderObj(&a, 5.5f);  // once only
    CNewUI3DCamera* camera = render.FindCamera(5.5f);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(render.GetCameras().size(), 1u);
    render.Remove3DRenderObj(&a);
    EXPECT_EQ(render.FindCamera(5.5f), camera);
    EXPECT_FALSE(camera->HasRenderObj(&a));
    render.Remove3DRenderObj(&b);
    EXPECT_EQ(render.FindCamera(5.5f), nullptr);
    EXPECT_EQ(windows.FindUIObj(id), nullptr);
    render.Remove3DRenderObj(&b);  // held by none: nothing changes
    EXPECT_TRUE(render.GetCameras().empty());
}

TEST_F(UI3DRenderTest, DepthsMatchBitForBit) {
    Model a("a"), b("b");
    render.Add3DRenderObj(&a, 5.5f);
    render.Add3DRenderObj(&b, 10.9f);
    EXPECT_EQ(render.GetCameras().size(), 2u);
    EXPECT_EQ(render.FindCamera(10.9f)->GetInterfaceId(), 87);
    EXPECT_EQ(render.FindCamera(static_cast<float>(10.9)), render.FindCamera(10.9f));
    EXPECT_EQ(render.FindCamera(std::nextafter(10.9f, 11.0f)), nullptr);
}

TEST_F(UI3DRenderTest, RemovalLeavesNoCameraHoldingTheObject) {
    // An object drawn at two depths, with a companion at the first: removing it must empty the second
    // camera too, or a deleted object would be drawn from there.
    Model twice("twice"), companion("companion");
    render.Add3DRenderObj(&twice, 5.5f);
    render.Add3DRenderObj(&companion, 5.5f);
    render.Add3DRenderObj(&twice, 11.0f);
    render.Add3DRenderObj(&twice, 12.0f);
    render.Remove3DRenderObj(&twice);
    for (CNewUI3DCamera* c : render.GetCameras()) EXPECT_FALSE(c->HasRenderObj(&twice)) << c->GetLayerDepth();
    EXPECT_EQ(render.GetCameras().size(), 1u);
    EXPECT_EQ(windows.GetWindows().size(), 1u);
    EXPECT_NE(render.FindCamera(5.5f), nullptr);
}

TEST_F(UI3DRenderTest, ACameraDrawsVisibleModelsInItsOwnProjectionThenItsQueuedTwoDDrawing) {
    glrec::Install();
    gl.Clear = [](GLbitfield mask) { glrec::Log("Clear", {double(mask)}); };
    const unsigned savedW = g_iWindowWidth, savedH = g_iWindowHeight;
    SetWindowSize(800, 600);
    Model a("a"), hidden("hidden"), b("b");
    hidden.visible = false;
    render.Add3DRenderObj(&a, 10.9f);
    render.Add3DRenderObj(&hidden, 10.9f);
    render.Add3DRenderObj(&b, 10.9f);
    EXPECT_TRUE(render.RenderUI2DEffect(10.9f, Overlay, reinterpret_cast<uintptr_t>(&b), 3, 4));
    EXPECT_TRUE(render.RenderUI2DEffect(10.9f, nullptr, 0, 0, 0));  // skipped when run
    EXPECT_TRUE(render.RenderUI2DEffect(10.9f, OtherOverlay, 0, 0, 0));
    EXPECT_TRUE(render.RenderUI2DEffect(10.9f, Overlay, reinterpret_cast<uintptr_t>(&a), 1, 2));
    EXPECT_FALSE(render.RenderUI2DEffect(5.5f, Overlay, 0, 0, 0)) << "no camera of that depth";
    render.DeleteUI2DEffect(OtherOverlay);

    glrec::Clear();
    Begin2DMode();  // as the window system draws
    windows.Render();
    End2DMode();
    EXPECT_EQ(s_Drawn, (std::vector<std::string>{"a", "b", "b overlay 3,4", "a overlay 1,2"}));
    EXPECT_EQ(render.FindCamera(10.9f)->GetUI2DEffectCount(), 0u);
    EXPECT_TRUE(render.FindCamera(10.9f)->HasRenderObj(&hidden)) << "skipped this frame, still registered";
    const std::vector<glrec::Call> perspective = glrec::Named("gluPerspective");
    ASSERT_EQ(perspective.size(), 1u);
    EXPECT_EQ(perspective[0].args, (std::vector<double>{1.0, double(800.0f / 600.0f), 20.0, 2000.0}));
    EXPECT_EQ(glrec::Count("Viewport", 0), 3) << "the 2D mode's, the camera's full-window one, the 2D mode's again";
    EXPECT_EQ(glrec::Count("Clear", GL_DEPTH_BUFFER_BIT), 1);
    // The camera leaves the 2D mode and enters it again: every push is popped.
    EXPECT_EQ(glrec::Count("PushMatrix"), 6);
    EXPECT_EQ(glrec::Count("PopMatrix"), 6);

    // An empty camera draws nothing and leaves its queue.
    s_Drawn.clear();
    CNewUI3DCamera empty;
    empty.Init(100, 800, 600, 3.0f);
    empty.AddUI2DEffect(OtherOverlay, 0, 0, 0);
    empty.Render();
    EXPECT_TRUE(s_Drawn.empty());
    EXPECT_EQ(empty.GetUI2DEffectCount(), 1u);
    SetWindowSize(savedW, savedH);
    platform::LoadRealGlApi();
}

}  // namespace
