// The client's window and context: creation failure, resolution changes, the borderless toggle, fonts.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/gl_setup.h"
#include "app/settings.h"
#include "app/window_proc.h"
#include "assets/texture_registry.h"
#include "core/input.h"
#include "core/language_helper.h"
#include "core/registry_key.h"
#include "helper/new_ui_macro.h"
#include "hero/chat/chat_input.h"
#include "platform/edit_field.h"
#include "platform/message_box.h"
#include "ui/classic/text_input_box.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/change_resolution_msgbox.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_input_window.h"
#include "ui/windows/social/guild_make_window.h"
#include "ui/windows/shops/my_shop_inventory.h"
#include "ui/windows/social/party_info_window.h"
#include "platform/fonts.h"
#include "platform/text_dc.h"
#include "ui/classic/chat_input_box.h"
#include "ui/classic/text_input_box.h"
#include "ui/classic/ui_render_text.h"
#include "platform/gl_context.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "support/client_fonts.h"
#include "support/said_boxes.h"
#include "support/display.h"
#include "support/test_files.h"

namespace {

// Window size, resolution index and borderless flag are process-wide globals, so SetUp sets them
// to a known start and TearDown takes down whatever window, fonts and messages a test left. Tests
// that need a real window skip themselves without a display, and TearDown copes with that.
class GlSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Dir.Create("glsetup"));
        // The configuration home moves into the scratch folder before any resolution is saved, and
        // TearDown removes that folder at the end.
        m_Dir.UseAsConfigHome();
        // Set before a window or box can appear, so a question gets its default answer instead of
        // waiting for a user.
        setenv("VASK_HEADLESS", "1", 1);
        g_bBorderlessFullScreen = false;
        g_iResolution = 0;
        g_iPrevResolution = 0;
        SetWindowSize(800, 600);
        // The full-screen toggle loads the font textures from the run folder.
        ASSERT_TRUE(m_Cwd.Enter(VASK_BINARY_DIR "/run"));
        m_Boxes.Start();
    }
    void TearDown() override {
        m_Boxes.Stop();
        // Released while the window still exists; a test that stopped early may have left it
        // created.
        CUIRenderText::GetInstance()->Release();
        EXPECT_TRUE(m_Cwd.Leave());
        // There is no window after a skipped test or in NoWindowMeansNoContext.
        if (platform::HasMainWindow()) platform::DestroyMainWindow();
        platform::SetWindowProc(nullptr);
        platform::ResetMessageQueue();
        test_support::DeleteTestClientFonts();
        ASSERT_TRUE(m_Dir.Remove());
    }
    // Compares the real client area with the globals the interface draws by, so one cannot change
    // without the other. The rates are relative to a 640 x 480 layout: 1024 x 768 gives 1.6 on
    // both axes.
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
    // Opens the key anew for each call, so it reads what was stored and not a remembered value. A
    // missing value returns 0, which is also a valid index, so the expectation on ReadDword is
    // what tells them apart.
    static uint32_t StoredResolution() {
        korrim::CRegistryKey key;
        key.SetKey(platform::kRegistryRootCurrentUser, SETTINGS_KEY);
        uint32_t stored = 0;
        EXPECT_TRUE(key.ReadDword("Resolution", &stored));
        return stored;
    }
    test_support::ScratchFolder m_Dir;
    test_support::SaidBoxes m_Boxes;  // the texts of the boxes shown
    test_support::WorkingFolder m_Cwd;
};

// Must match the question letter for letter, line break included.
const char kTooLarge[] = "This resolution is larger than your desktop!\nDo you want to keep it?";

// Needs no display, so it also runs where the other tests skip. A refused creation must leave both
// handles null.
TEST_F(GlSetupTest, NoWindowMeansNoContext) {
    ASSERT_FALSE(platform::HasMainWindow());
    EXPECT_FALSE(CreateGLContext());
    EXPECT_EQ(g_hRC, nullptr);
    EXPECT_EQ(g_hDC, nullptr);
}

TEST_F(GlSetupTest, ResolutionChangesResizeStoreAndRebuildFonts) {
    SKIP_WITHOUT_DISPLAY();
    // The order matters: the context needs a window, as the test above shows, and the fonts are
    // made once both are there.
    ASSERT_TRUE(CreateMainWindow(1));
    ASSERT_TRUE(CreateGLContext());
    EXPECT_NE(g_hRC, nullptr);
    CreateClientFonts();
    // The base is 13 at 800 x 600, 14 at 1024 x 768 and 15 at 1280 x 800. In the two sizes where
    // it is checked, the large font is twice one less than the base: 24, then 26.
    EXPECT_EQ(g_iFontBaseSize, 13);
    ASSERT_NE(g_hFontLarge, nullptr);
    EXPECT_EQ(platform::FontPixelHeight(g_hFontLarge), 24);
    EXPECT_EQ(platform::FontPixelHeight(g_hFontFixed), 12);

    // Boxes and tabs made before the change keep the fonts they were given: the same fonts, resized.
    platform::Font* const normal = g_hFontNormal;
    platform::Font* const large = g_hFontLarge;
    SaveResolution(1);
    ExpectClient(1024, 768);
    EXPECT_EQ(g_iResolution, 1);
    EXPECT_EQ(g_iFontBaseSize, 14);
    // The handles must stay the same while their heights change, since a box that kept the old
    // pointer would otherwise draw with a font that is gone.
    EXPECT_EQ(g_hFontNormal, normal);
    EXPECT_EQ(g_hFontLarge, large);
    EXPECT_EQ(platform::FontPixelHeight(normal), 13);
    EXPECT_EQ(platform::FontPixelHeight(large), 26);
    korrim::CRegistryKey key;
    key.SetKey(platform::kRegistryRootCurrentUser, SETTINGS_KEY);
    uint32_t stored = 0;
    ASSERT_TRUE(key.ReadDword("Resolution", &stored));
    EXPECT_EQ(stored, 1u);

    // Borderless full screen and back: the size of the resolution in use before, the index unchanged.
    int sw = 0, sh = 0;
    ASSERT_TRUE(platform::GetScreenSize(&sw, &sh));
    // The same call switches borderless mode on and off, so the flag decides which way it goes.
    ApplyResolutionChange();
    EXPECT_TRUE(g_bBorderlessFullScreen);
    EXPECT_EQ(g_iWindowWidth, static_cast<unsigned>(sw));
    SaveResolution(4);  // ignored while borderless
    // Had the ignored call changed the index, leaving borderless mode would end in 1280 x 800
    // instead of 1024 x 768.
    EXPECT_EQ(g_iResolution, 1);
    ApplyResolutionChange();
    EXPECT_FALSE(g_bBorderlessFullScreen);
    ExpectClient(1024, 768);

    ReleaseGLContext();
    EXPECT_EQ(g_hRC, nullptr);
    EXPECT_FALSE(platform::HasGlContext());
}

TEST_F(GlSetupTest, ASizeTheScreenCannotHoldAsksAndCanGoBack) {
    SKIP_WITHOUT_DISPLAY();
    ASSERT_TRUE(CreateMainWindow(1));
    ASSERT_TRUE(CreateGLContext());
    int sw = 0, sh = 0;
    ASSERT_TRUE(platform::GetScreenSize(&sw, &sh));
    // A size fits only if both sides fit. On a screen this large the question would not appear and
    // there would be nothing to test.
    if (sw >= 3840 && sh >= 2160) GTEST_SKIP() << "the screen holds every resolution";
    // Moves off index 0 first, so the previous index of 1 expected below cannot be confused with
    // the 0 set in SetUp.
    SaveResolution(1);
    EXPECT_TRUE(m_Boxes.Texts().empty());  // 1024 x 768 fits: no question
    EXPECT_EQ(g_iPrevResolution, 0);

    // 3840 x 2160: the box asks, the size is applied all the same, and the size before is kept.
    SaveResolution(18);
    ASSERT_EQ(m_Boxes.Texts().size(), 1u);
    EXPECT_EQ(m_Boxes.Texts()[0], kTooLarge);
    EXPECT_EQ(g_iPrevResolution, 1);
    // The headless answer is the box's default, OK: the new size stays.
    EXPECT_EQ(g_iResolution, 18);
    EXPECT_EQ(g_iWindowWidth, 3840u);
    EXPECT_EQ(g_iWindowHeight, 2160u);
    EXPECT_EQ(StoredResolution(), 18u);

    // Cancel goes back to the mode before, window, registry and all, without asking again.
    CChangeResolutionMsgBoxLayout::OnCancel();
    ExpectClient(1024, 768);
    EXPECT_EQ(g_iResolution, 1);
    EXPECT_EQ(StoredResolution(), 1u);
    EXPECT_EQ(m_Boxes.Texts().size(), 1u);
    ReleaseGLContext();
}

TEST_F(GlSetupTest, TheWholeInterfaceFollowsASizeChange) {
    SKIP_WITHOUT_DISPLAY();
    ASSERT_TRUE(CreateMainWindow(1));
    ASSERT_TRUE(CreateGLContext());
    CreateClientFonts();
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    CLanguageHelper language("Eng");
    int parent = 0;
    CUITextInputBox shared;
    shared.Init(&parent, 200, 20, 50, 0);
    // The shared box lives on this test's stack, so the global pointer is saved here and must be
    // put back before the test ends.
    CUITextInputBox* savedShared = g_pUITextInputBox;
    g_pUITextInputBox = &shared;
    ASSERT_TRUE(CUIRenderText::GetInstance()->Create(g_hDC));

    // Every box out of its size, text in every chat line, the input object of another size.
    std::vector<CUITextInputBox*> boxes = {&ui->GetNewUIChatInputBox()->GetMessageBox(),
                                           &ui->GetNewUIChatInputBox()->GetWhisperBox(),
                                           &ui->GetNewUIMacro()->GetNumberBox(0),
                                           &ui->GetNewUIMacro()->GetNumberBox(1),
                                           &ui->GetNewUIMacro()->GetNameBox(),
                                           &ui->GetNewUIMacroSub()->GetNumberBox(0),
                                           &ui->GetNewUIMacroSub()->GetNumberBox(1),
                                           &ui->GetNewUIGuildMakeWindow()->GetNameBox(),
                                           &GetNewUIMyShopInventory()->GetTitleBox(),
                                           &ui->GetNewUIPartyInfoWindow()->GetPasswordBox(),
                                           &shared};
    // One width and height for each entry of boxes, in the same order: the first pair belongs to
    // the chat message box, the last to the shared box. A box added to one list needs its size at
    // the same place in the other.
    const int sizes[][2] = {{176, 14}, {50, 14}, {30, 14}, {30, 14}, {100, 14}, {30, 14},
                            {30, 14},  {200, 14}, {200, 14}, {60, 14}, {200, 20}};
    // Puts in values that no check below accepts: 7 x 7 is not in the size list, and text, active
    // line and screen size are wrong too. A check can then pass only if the resolution change
    // wrote the value.
    auto scramble = [&] {
        for (CUITextInputBox* b : boxes) b->SetSize(7, 7);
        shared.SetText("typed");
        for (int i = 0; i < CHAT_INPUT_LINES; ++i) std::strcpy(g_ChatInputLines.text[i], "line");
        g_ChatInputLines.activeLine = 4;
        CInput::GetInstance().SetScreenSize(1, 1);
    };
    auto expectRebuilt = [&](int w, int h) {
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i]->GetWidth(), sizes[i][0]) << i;
            EXPECT_EQ(boxes[i]->GetHeight(), sizes[i][1]) << i;
        }
        // Starts as something other than empty, so a GetText() that writes nothing fails the
        // comparison.
        char text[32] = "?";
        shared.GetText(text, sizeof text);
        EXPECT_STREQ(text, "");
        for (int i = 0; i < CHAT_INPUT_LINES; ++i) EXPECT_STREQ(g_ChatInputLines.text[i], "") << i;  // line 1 too
        EXPECT_EQ(g_ChatInputLines.activeLine, 0);
        EXPECT_EQ(CInput::GetInstance().GetScreenWidth(), w);
        EXPECT_EQ(CInput::GetInstance().GetScreenHeight(), h);
        EXPECT_TRUE(CUIRenderText::GetInstance()->IsCreated());
    };

    // Repeated before each change; otherwise the values from the previous rebuild would still
    // pass.
    scramble();
    SaveResolution(4);
    expectRebuilt(1280, 800);
    EXPECT_EQ(g_iFontBaseSize, 15);
    EXPECT_NE(CUIRenderText::GetInstance()->GetFontDC(), nullptr);

    // The full-screen toggle rebuilds the same and loads the font textures again.
    for (uint32_t id : {30002u, 30003u, 31770u}) DeleteBitmap(id, true);
    scramble();
    ApplyResolutionChange();
    int sw = 0, sh = 0;
    ASSERT_TRUE(platform::GetScreenSize(&sw, &sh));
    expectRebuilt(sw, sh);
    for (uint32_t id : {30002u, 30003u, 31770u}) EXPECT_NE(g_GlobalBitmap.FindTexture(id), nullptr) << id;
    scramble();
    ApplyResolutionChange();
    expectRebuilt(1280, 800);

    g_pUITextInputBox = savedShared;
    // The windows are released while the context they were created under still exists.
    ui->ReleaseMainSceneWindows();
    ReleaseGLContext();
}

TEST_F(GlSetupTest, AResolutionChangeRemakesTheTextBitmapAndHandsTheBoxesTheNewFonts) {
    SKIP_WITHOUT_DISPLAY();
    ASSERT_TRUE(CreateMainWindow(1));
    ASSERT_TRUE(CreateGLContext());
    CreateClientFonts();
    CLanguageHelper helper("Eng");
    ASSERT_TRUE(CUIRenderText::GetInstance()->Create(g_hDC));
    int parent = 0;
    g_pUITextInputBox = new CUITextInputBox();
    g_pUIPasswordInputBox = new CUITextInputBox();
    g_pMercenaryInputBox = new CUIMercenaryInputBox();
    // Made 300 wide on purpose: the change must bring this box back to 200.
    g_pUITextInputBox->Init(&parent, 300, 30, 50, 0);
    g_pUIPasswordInputBox->Init(&parent, 200, 20, 9, 1);
    g_pMercenaryInputBox->Init(&parent);
    // Only these two boxes get the normal font here. The shared box and the mercenary id box do
    // not, yet all four must have it after the change.
    for (CUITextInputBox* b : {g_pUIPasswordInputBox, &g_pMercenaryInputBox->GetMessageBox()}) b->SetFont(g_hFontNormal);

    SaveResolution(1);
    // Fetched after the change because the bitmap is remade; a pointer taken earlier could refer
    // to the old one.
    platform::TextDC* dc = CUIRenderText::GetInstance()->GetFontDC();
    EXPECT_EQ(platform::TextDCWidth(dc), 1024);
    EXPECT_EQ(platform::TextDCHeight(dc), 768);
    EXPECT_EQ(platform::GetTextDCFont(dc), g_hFontNormal);
    EXPECT_EQ(g_pUITextInputBox->GetWidth(), 200);
    // The box is 200 wide in the 640-wide layout, and its bitmap is in window pixels: 200 * 1024 /
    // 640 = 320.
    EXPECT_EQ(platform::TextDCWidth(g_pUITextInputBox->GetBitmapDC()), 320);
    for (CUITextInputBox* b : {g_pUITextInputBox, g_pUIPasswordInputBox, &g_pMercenaryInputBox->GetMessageBox(),
                               &g_pMercenaryInputBox->GetIdBox()})
        EXPECT_EQ(platform::GetEditFieldFont(b->GetHandle()), g_hFontNormal);

    delete g_pUITextInputBox;
    delete g_pUIPasswordInputBox;
    delete g_pMercenaryInputBox;
    // The globals outlive the test, so they are cleared to keep later code from using deleted
    // boxes.
    g_pUITextInputBox = g_pUIPasswordInputBox = nullptr;
    g_pMercenaryInputBox = nullptr;
    CUIRenderText::GetInstance()->Release();
    ReleaseGLContext();
}

}  // namespace
