// The client's window and context: creation failure, resolution changes, the borderless toggle, fonts.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "app/gl_setup.h"
#include "core/registry_key.h"
#include "app/settings.h"
#include "app/window_proc.h"
#include "platform/fonts.h"
#include "platform/gl_context.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "support/display.h"
#include "support/test_files.h"

namespace {

class GlSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Dir.Create("glsetup"));
        m_Dir.UseAsConfigHome();
        setenv("VASK_HEADLESS", "1", 1);
        g_bBorderlessFullScreen = false;
        g_iResolution = 0;
        SetWindowSize(800, 600);
    }
    void TearDown() override {
        if (platform::HasMainWindow()) platform::DestroyMainWindow();
        platform::SetWindowProc(nullptr);
        platform::ResetMessageQueue();
        DeleteClientFonts();
        ASSERT_TRUE(m_Dir.Remove());
    }
    static void ExpectClient(int w, int h) {
        int cw = 0, ch = 0;
        platform::GetMainWindowClientSize(&cw, &ch);
        EXPECT_EQ(cw, w);
        EXPECT_EQ(ch, h);
        EXPECT_EQ(g_iWindowWidth, static_cast<unsigned>(w));
        EXPECT_EQ(g_iWindowHeight, static_cast<unsigned>(h));
        EXPECT_FLOAT_EQ(g_fScreenRateX, w / 640.0f);
        EXPECT_FLOAT_EQ(g_fScreenRateY, h / 480.0f);
    }
    test_support::ScratchFolder m_Dir;
};

TEST_F(GlSetupTest, NoWindowMeansNoContext) {
    ASSERT_FALSE(platform::HasMainWindow());
    EXPECT_FALSE(CreateGLContext());
    EXPECT_EQ(g_hRC, nullptr);
    EXPECT_EQ(g_hDC, nullptr);
}

TEST_F(GlSetupTest, ResolutionChangesResizeStoreAndRebuildFonts) {
    SKIP_WITHOUT_DISPLAY();
    ASSERT_TRUE(CreateMainWindow(1));
    ASSERT_TRUE(CreateGLContext());
    EXPECT_NE(g_hRC, nullptr);
    CreateClientFonts();
    EXPECT_EQ(g_iFontBaseSize, 13);
    ASSERT_NE(g_hFontLarge, nullptr);
    EXPECT_EQ(platform::FontPixelHeight(g_hFontLarge), 24);
    EXPECT_EQ(platform::FontPixelHeight(g_hFontFixed), 12);

    SaveResolution(1);
    ExpectClient(1024, 768);
    EXPECT_EQ(g_iResolution, 1);
    EXPECT_EQ(g_iFontBaseSize, 14);
    EXPECT_EQ(platform::FontPixelHeight(g_hFontNormal), 13);
    korrim::CRegistryKey key;
    key.SetKey(platform::kRegistryRootCurrentUser, SETTINGS_KEY);
    uint32_t stored = 0;
    ASSERT_TRUE(key.ReadDword("Resolution", &stored));
    EXPECT_EQ(stored, 1u);

    // Borderless full screen and back: the size of the resolution in use before, the index unchanged.
    int sw = 0, sh = 0;
    ASSERT_TRUE(platform::GetScreenSize(&sw, &sh));
    ApplyResolutionChange();
    EXPECT_TRUE(g_bBorderlessFullScreen);
    EXPECT_EQ(g_iWindowWidth, static_cast<unsigned>(sw));
    SaveResolution(4);  // ignored while borderless
    EXPECT_EQ(g_iResolution, 1);
    ApplyResolutionChange();
    EXPECT_FALSE(g_bBorderlessFullScreen);
    ExpectClient(1024, 768);

    ReleaseGLContext();
    EXPECT_EQ(g_hRC, nullptr);
    EXPECT_FALSE(platform::HasGlContext());
}

}  // namespace
