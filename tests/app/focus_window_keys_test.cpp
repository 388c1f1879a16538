// The windows that own a text box keep the keys while the player types into it: Escape and Enter come
// from the window system, through the message loop and the client's window procedure, into the key
// table, and the window passes of a tick hand them to the window whose box holds the keyboard.
#include <functional>

#include "core/language_helper.h"
#include "core/mouse_state.h"
#include "data/object_records.h"
#include "helper/new_ui_helper.h"
#include "helper/new_ui_macro.h"
#include "platform/edit_field.h"
#include "support/game_window_gl.h"
#include "support/player_keyboard.h"
#include "ui/classic/text_input_box.h"
#include "ui/windows/events/gold_bowman_window.h"
#include "ui/windows/social/party_info_window.h"

namespace {

class FocusWindowKeys : public GameWindowGlTest {
protected:
    FocusWindowKeys() : GameWindowGlTest("focuswindowkeys") {}
    void SetUp() override {
        GameWindowGlTest::SetUp();
        if (HasFatalFailure()) return;
        m_pSavedHelper = g_pHelper;
        m_pSavedHero = g_pHero;
        g_pHelper = &m_Helper;
        g_pHero = nullptr;  // class page 0
        // The boxes convert their texts in the client's language, as after start-up.
        if (!GetLanguageHelper()) m_pLanguage = new CLanguageHelper("Eng");
        ClearMouse();
    }
    void TearDown() override {
        test_support::LetGoWindowFocus();
        platform::SetFocusEditField(nullptr);
        ClearMouse();
        g_pHelper = m_pSavedHelper;
        g_pHero = m_pSavedHero;
        delete m_pLanguage;
        GameWindowGlTest::TearDown();
    }
    // No button down, the pointer in the game view: a press left by an earlier test would click the
    // windows and take the keyboard from the box.
    static void ClearMouse() {
        g_bMouseLeftHeld = g_bMouseLeftPressed = g_bMouseLeftReleased = g_bMouseLeftDoubleClick = false;
        g_bMouseRightHeld = g_bMouseRightPressed = g_bMouseRightReleased = false;
        g_iMouseX = 100;
        g_iMouseY = 300;
    }
    // The game scene's windows in the client's window; null when they could not be made.
    CNewUISystem* Start() {
        OpenClientWindow();
        if (HasFatalFailure()) return nullptr;
        EXPECT_TRUE(test_support::TakeWindowFocus());
        CNewUISystem* ui = CreateGameWindows();
        EXPECT_NE(ui, nullptr);
        // A press an earlier test dispatched stays remembered by the window system until a key-table
        // step asks for it; spent here, as the client's first tick spends it, it clicks no window.
        CKeyStateTable::GetInstance().Update();
        CKeyStateTable::GetInstance().Clear();
        return ui;
    }
    // One logic tick of the game scene's windows: the messages since the last tick as the message loop
    // hands them out, the key table's step, then the window passes.
    static void Tick(CNewUISystem* ui) {
        test_support::DispatchWaitingMessages();
        CKeyStateTable::GetInstance().Update();
        ui->Update();
    }

    CNewUIHelper m_Helper{nullptr};
    CNewUIHelper* m_pSavedHelper = nullptr;
    CHARACTER* m_pSavedHero = nullptr;
    CLanguageHelper* m_pLanguage = nullptr;
};

TEST_F(FocusWindowKeys, EscapeClosesAWindowWhileItsBoxHoldsTheKeyboardAndGivesTheKeyboardBack) {
    SKIP_WITHOUT_DISPLAY();
    CNewUISystem* ui = Start();
    if (!ui) return;
    // Each window opened as the player opens it; the box that then holds the keyboard.
    const struct {
        const char* what;
        int id;
        std::function<CUITextInputBox*()> open;
    } cases[] = {
        {"party window, password box", 3,
         [ui] {
             ui->Show(3);
             CNewUIPartyInfoWindow* w = ui->GetNewUIPartyInfoWindow();
             w->SelectTab(1);
             w->GetPasswordBox().GiveFocus(0);
             return &w->GetPasswordBox();
         }},
        {"coupon window, coupon box", 59,
         [ui] {
             ui->Show(59);  // its opening gives the box the keyboard
             return dynamic_cast<CNewUIGoldBowmanWindow*>(ui->GetNewUIWindow(59))->GetCouponBox();
         }},
        {"settings window, name input", 80,
         [ui] {
             ui->Show(80);
             ui->GetNewUIMacro()->SetPage(1);
             ui->GetNewUIMacro()->GetNameBox().GiveFocus(0);
             return &ui->GetNewUIMacro()->GetNameBox();
         }},
        {"settings window, number input", 80,
         [ui] {
             ui->Show(80);
             ui->GetNewUIMacro()->SetPage(0);
             ui->GetNewUIMacro()->GetNumberBox(1).GiveFocus(0);
             return &ui->GetNewUIMacro()->GetNumberBox(1);
         }},
        {"sub-settings window, number box", 81,
         [ui] {
             ui->Show(81);
             ui->GetNewUIMacroSub()->OpenPage(6);
             ui->GetNewUIMacroSub()->GetNumberBox(0).GiveFocus(0);
             return &ui->GetNewUIMacroSub()->GetNumberBox(0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CUITextInputBox* box = c.open();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(ui->IsVisible(c.id));
        Tick(ui);
        ASSERT_TRUE(box->HaveFocus()) << "the player types into the box";
        // The box's parent is the game window: Enter typed into it goes on there, into the key table.
        test_support::PushTypedText("12");
        test_support::PushKeyTap(test_support::KEY_ENTER);
        Tick(ui);
        EXPECT_TRUE(IsKeyPressed(platform::VK_RETURN)) << "Enter typed into the box reaches the game window";
        test_support::PushKeyTap(test_support::KEY_ESCAPE);
        Tick(ui);
        EXPECT_FALSE(ui->IsVisible(c.id)) << "Escape closes the window";
        Tick(ui);
        EXPECT_EQ(platform::GetFocusEditField(), nullptr) << "the keyboard is the game window's again";
        if (ui->IsVisible(c.id)) ui->Hide(c.id);
        platform::SetFocusEditField(nullptr);
        Tick(ui);
    }
}

TEST_F(FocusWindowKeys, EnterInTheSettingsWindowsNameInputAddsTheTypedName) {
    SKIP_WITHOUT_DISPLAY();
    CNewUISystem* ui = Start();
    if (!ui) return;
    CNewUIMacro* macro = ui->GetNewUIMacro();
    ASSERT_NE(macro, nullptr);
    ui->Show(80);
    macro->SetPage(1);
    macro->GetNameBox().GiveFocus(0);
    Tick(ui);
    ASSERT_EQ(macro->GetPickList().GetCount(), 0);
    test_support::PushTypedText("Lena");
    test_support::PushKeyTap(test_support::KEY_ENTER);
    Tick(ui);
    ASSERT_EQ(macro->GetPickList().GetCount(), 1) << "Enter reached the window";
    EXPECT_EQ(macro->GetPickList().GetName(0), "Lena");
    char left[8] = {};
    macro->GetNameBox().GetText(left, sizeof left);
    EXPECT_STREQ(left, "") << "the box is ready for the next name";
    EXPECT_TRUE(macro->GetNameBox().HaveFocus());
}

}  // namespace
