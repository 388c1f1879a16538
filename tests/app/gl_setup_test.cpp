// The client's window and context: creation failure, resolution changes, the borderless toggle, fonts.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "app/gl_setup.h"
#include "core/registry_key.h"
#include "app/settings.h"
#include "app/window_proc.h"
#include "core/language_helper.h"
#include "platform/edit_field.h"
#include "platform/fonts.h"
#include "platform/text_dc.h"
#include "ui/classic/chat_input_box.h"
#include "ui/classic/text_input_box.h"
#include "ui/classic/ui_render_text.h"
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

TEST_F(GlSetupTest, AResolutionChangeRemakesTheTextBitmapAndHandsTheBoxesTheNewFonts) {
    ASSERT_TRUE(CreateMainWindow(1));
    ASSERT_TRUE(CreateGLContext());
    CreateClientFonts();
    CLanguageHelper helper("Eng");
    ASSERT_TRUE(CUIRenderText::GetInstance()->Create(g_hDC));
    int parent = 0;
    g_pUITextInputBox = new CUITextInputBox();
    g_pUIPasswordInputBox = new CUITextInputBox();
    g_pMercenaryInputBox = new CUIMercenaryInputBox();
    g_pUITextInputBox->Init(&parent, 300, 30, 50, 0);
    g_pUIPasswordInputBox->Init(&parent, 200, 20, 9, 1);
    g_pMercenaryInputBox->Init(&parent);
    for (CUITextInputBox* b : {g_pUIPasswordInputBox, &g_pMercenaryInputBox->GetMessageBox()}) b->SetFont(g_hFontNormal);

    SaveResolution(1);
    platform::TextDC* dc = CUIRenderText::GetInstance()->GetFontDC();
    EXPECT_EQ(platform::TextDCWidth(dc), 1024);
    EXPECT_EQ(platform::TextDCHeight(dc), 768);
    EXPECT_EQ(platform::GetTextDCFont(dc), g_hFontNormal);
    EXPECT_EQ(g_pUITextInputBox->GetWidth(), 200);
    EXPECT_EQ(platform::TextDCWidth(g_pUITextInputBox->GetBitmapDC()), 320);
    for (CUITextInputBox* b : {g_pUITextInputBox, g_pUIPasswordInputBox, &g_pMercenaryInputBox->GetMessageBox(),
                               &g_pMercenaryInputBox->GetIdBox()})
        EXPECT_EQ(platform::GetEditFieldFont(b->GetHandle()), g_hFontNormal);

    delete g_pUITextInputBox;
    delete g_pUIPasswordInputBox;
    delete g_pMercenaryInputBox;
    g_pUITextInputBox = g_pUIPasswordInputBox = nullptr;
    g_pMercenaryInputBox = nullptr;
    CUIRenderText::GetInstance()->Release();
    ReleaseGLContext();
}

}  // namespace
