// The frame loop against a manual clock: tick counts, the carried remainder, the frame cap, scenes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "app/frame_loop.h"
#include "assets/bmd_model.h"
#include "core/scene_state.h"
#include "net/client_socket.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "support/said_boxes.h"
#include "support/display.h"
#include "support/test_files.h"
#include "world/world_loading.h"

namespace {

int s_clears = 0;
int s_flushes = 0;
float s_clearColor[3] = {0, 0, 0};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scenes read the sample data from the run folder; their first-tick set-up (world
        // loading, the connection) is not what these tests are about, so it counts as done.
        ASSERT_TRUE(m_Cwd.Enter(VASK_BINARY_DIR "/run"));
        g_bLoginSceneInit = g_bCharacterSceneInit = g_bMainSceneInit = true;
        platform::LoadNullGlApi();
        gl.Clear = [](GLbitfield) { ++s_clears; };
        gl.Flush = [] { ++s_flushes; };
        gl.ClearColor = [](GLclampf r, GLclampf g, GLclampf b, GLclampf) {
            s_clearColor[0] = r, s_clearColor[1] = g, s_clearColor[2] = b;
        };
        s_clears = s_flushes = 0;
        platform::UseManualClock(10000);
        g_dwFrameStartTick = 10000;
        g_iFrameAccumulator = 40;
        g_iLogicTickCount = 0;
        g_iAnimationCycle32 = 0;
        g_iSceneState = 2;
        g_bExiting = false;
        g_bConnectionWatch = false;
        g_bServerLostShown = 0;
        g_bLoadingImagesLoaded = false;
        g_WarpWaitTicks = 0;
        // The game frames draw the loaded world's objects: one an earlier test left would ask for
        // model textures the run folder does not hold. A world is entered from an unloaded one.
        UnloadWorld();
        // The start-up's texture sweep walks the extra model slots as the process start leaves them:
        // models a world put there (world 34's, world 1's) would be textured from the skill folder.
        for (int model = MAX_WORLD_OBJECT_MODELS; model < MAX_MODELS; ++model) g_ModelTable[model].Release();
    }
    void TearDown() override {
        platform::ResetClockHooks();
        platform::LoadRealGlApi();
        g_bExiting = false;
        g_iSceneState = 1;
        g_bLoginSceneInit = g_bCharacterSceneInit = g_bMainSceneInit = false;
        g_bSceneReady = false;
        g_iSceneStep = 0;
        EXPECT_TRUE(m_Cwd.Leave());
    }
    // One frame; returns the ticks it ran.
    int Frame() {
        int before = g_iLogicTickCount;
        RenderScene(nullptr);
        return g_iLogicTickCount - before;
    }
    test_support::WorkingFolder m_Cwd;
};

TEST_F(FrameLoopTest, SlowFrameRunsSeveralTicksAndCarriesTheRest) {
    EXPECT_EQ(Frame(), 1);  // a fresh frame cap: slept up to 40 ms
    EXPECT_EQ(g_iFrameAccumulator, 40);
    EXPECT_EQ(platform::ManualClockSleptTotal(), 40u);

    platform::ManualClockAdvance(130);  // this frame took 130 ms
    EXPECT_EQ(Frame(), 1);
    EXPECT_EQ(g_iFrameAccumulator, 130);
    EXPECT_EQ(Frame(), 3);  // three ticks owed, 10 ms carried on top of the next 40
    EXPECT_EQ(g_iFrameAccumulator, 50);
    EXPECT_EQ(g_iAnimationCycle32, 5);
}

TEST_F(FrameLoopTest, FirstFrameOwesOneTickNotTheTimeSinceBoot) {
    platform::UseManualClock(9000000);  // hours since the machine started
    g_dwFrameStartTick = 0;             // no frame has run yet
    EXPECT_EQ(Frame(), 1);
    EXPECT_EQ(g_iFrameAccumulator, 40);
    EXPECT_EQ(Frame(), 1);
}

TEST_F(FrameLoopTest, FastFramesAreSpacedFortyMillisecondsApart) {
    Frame();
    std::vector<uint32_t> starts;
    for (int i = 0; i < 6; ++i) {
        platform::ManualClockAdvance(5);
        EXPECT_EQ(Frame(), 1) << "frame " << i;
        starts.push_back(g_dwFrameStartTick);
    }
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i] - starts[i - 1], 40u);
    EXPECT_EQ(g_iFrameAccumulator, 40);
    EXPECT_EQ(s_clears, 7);
}

TEST_F(FrameLoopTest, ExitingStillTicksButDrawsNothing) {
    g_bExiting = true;
    g_iFrameAccumulator = 85;
    EXPECT_EQ(Frame(), 2);
    EXPECT_EQ(s_clears, 0);
    EXPECT_EQ(s_flushes, 0);
    EXPECT_EQ(g_iFrameAccumulator, 85);  // not stored while exiting
}

TEST_F(FrameLoopTest, ScenesDispatchAndTheLoadingScreenLeadsToTheGame) {
    g_iSceneState = 1;
    Frame();
    EXPECT_EQ(g_iSceneState, 2);

    g_iSceneState = 3;
    EXPECT_EQ(Frame(), 0);  // drawn once, no logic
    EXPECT_EQ(g_iSceneState, 5);
    EXPECT_GT(g_WarpWaitTicks, 30);

    int flushes = s_flushes;
    EXPECT_EQ(Frame(), 1);  // a game frame: held, so nothing presented
    EXPECT_EQ(s_flushes, flushes);
    // The join answer lets the hero in and lowers the hold.
    g_iSceneStep = 61;
    g_WarpWaitTicks = 30;
    Frame();
    EXPECT_EQ(s_flushes, flushes + 1);

    g_iSceneState = 9;  // no such scene draws nothing
    int clears = s_clears;
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(s_clears, clears);
}

TEST_F(FrameLoopTest, LostConnectionIsReportedOnceAndOnlyWhenWatched) {
    test_support::SaidBoxes boxes;
    boxes.Start();
    ASSERT_EQ(g_SocketClient.GetSocket(), -1);
    g_iSceneState = 5;
    g_WarpWaitTicks = 30;
    Frame();
    EXPECT_EQ(boxes.Texts().size(), 0u);  // not watched before the login scene started
    EXPECT_EQ(g_bServerLostShown, 0);
    g_bConnectionWatch = true;
    for (int i = 0; i < 5; ++i) {
        Frame();
        g_bExiting = false;  // the box's button closes the client; the frames here go on regardless
    }
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(g_bServerLostShown, 1);
    boxes.Stop();
    platform::ResetMessageQueue();
}

TEST(FrameLoop, WorldClearColours) {
    struct Case {
        int world;
        float x, y;
        float rgb[3];
    } cases[] = {
        {10, 0, 0, {0.01171875f, 0.09765625f, 0.171875f}},
        {73, 0, 0, {0, 0, 0}},
        {26, 0, 0, {0.1171875f, 0.15625f, 0.15625f}},
        {36, 0, 0, {0.1171875f, 0.15625f, 0.15625f}},
        {53, 0, 0, {0, 0, 0}},
        {30, 17000, 20000, {0, 0, 0}},
        {30, 15000, 20000, {0, 0, 0}},
        {47, 0, 0, {0.03515625f, 0.03125f, 0.12890625f}},
        {51, 0, 0, {0.6953125f, 0.6953125f, 0.6953125f}},
        {65, 0, 0, {0.578125f, 0.69921875f, 0.87109375f}},
        {-1, 0, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        float rgb[3] = {-1, -1, -1};
        GetWorldClearColor(c.world, c.x, c.y, rgb);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(rgb[i], c.rgb[i]) << "world " << c.world;
    }
}

TEST(FrameLoop, RenderFlagTickIsTrueOncePerInterval) {
    platform::UseManualClock(50000);
    int trues = 0;
    bool first = MakeRenderFlagTick(1000);
    for (int frame = 0; frame < 125; ++frame) {  // five seconds of 40 ms frames
        platform::ManualClockAdvance(40);
        trues += MakeRenderFlagTick(1000) ? 1 : 0;
    }
    platform::ResetClockHooks();
    EXPECT_TRUE(first);
    EXPECT_EQ(trues, 4);
}

}  // namespace

#include "core/render_state.h"
#include "data/world_number.h"
#include "platform/gl_context.h"

namespace {

// The frame of a held game scene clears to the world's colour and presents nothing, so the back
// buffer still shows the clear; its depth is cleared too when the last frame left depth writes off.
TEST(FrameLoopGl, GameFrameClearsToTheWorldColourAndTheFarDepth) {
    SKIP_WITHOUT_DISPLAY();
    platform::ScopedGlWindow window(64, 48);
    ASSERT_TRUE(window.Ok()) << window.Error();
    platform::UseManualClock(5000);
    int oldWorld = g_MapManager.WorldActive;
    g_iSceneState = 5;
    g_WarpWaitTicks = 9999;
    g_bExiting = false;
    g_bConnectionWatch = false;

    const struct {
        int world;
        float rgb[3];
    } cases[] = {{10, {0.01171875f, 0.09765625f, 0.171875f}}, {65, {0.578125f, 0.69921875f, 0.87109375f}}};
    for (const auto& c : cases) {
        g_MapManager.WorldActive = c.world;
        EnableDepthMask();
        gl.ClearDepth(0.25);
        gl.Clear(GL_DEPTH_BUFFER_BIT);
        gl.ClearDepth(1.0);
        DisableDepthMask();
        RenderScene(nullptr);
        gl.Finish();
        unsigned char px[4] = {0, 0, 0, 0};
        gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
        gl.ReadPixels(32, 24, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(px[i], c.rgb[i] * 255.0f, 8.5f) << "world " << c.world;
        float depth = 0;
        gl.ReadPixels(32, 24, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        EXPECT_EQ(depth, 1.0f) << "world " << c.world;
    }
    ResetRenderStateCache();
    g_MapManager.WorldActive = oldWorld;
    g_iSceneState = 1;
    g_WarpWaitTicks = 0;
    platform::ResetClockHooks();
}

}  // namespace
