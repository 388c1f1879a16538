// The game menu box as the hot-key window opens it with Esc, among the game scene's windows.
#include <gtest/gtest.h>

#include "data/text_table.h"
#include "platform/window.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/system_menu_msgbox.h"

namespace {

using namespace VORN3B;

class SystemMenuTest : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
        const char* captions[] = {"Exit game", "Join another server", "Choose another character", "Close menu", "Options"};
        for (int i = 0; i < 5; ++i) g_TextTable.AddText(381 + i, captions[i]);
    }
    static CSystemMenuMsgBox* OpenMenu() {
        CLayoutHolder<CSystemMenuMsgBoxLayout> holder;
        if (!OpenMsgBox(&holder)) return nullptr;
        return CSystemMenuMsgBoxLayout::GetMsgBox();
    }
    // Posts a message to the box and runs the manager's dispatch of this tick.
    static void Answer(CSystemMenuMsgBox* box, int msg) {
        Boxes()->PostMsg(box, msg);
        Boxes()->Update();
    }
};

TEST_F(SystemMenuTest, EscOpensTheMenuFromTheHotKeysAndEscAgainClosesIt) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(Boxes()->IsEmpty());
    PressKeys({platform::VK_ESCAPE});
    ui->Update();
    ReleaseKeys();
    ASSERT_FALSE(Boxes()->IsEmpty());
    EXPECT_NE(dynamic_cast<CSystemMenuMsgBox*>(Boxes()->GetCurrentMsgBox()), nullptr);
    // The menu is the manager's box now: Esc is its Cancel, not a second menu.
    PressKeys({platform::VK_ESCAPE});
    ui->Update();
    ReleaseKeys();
    ui->Update();
    ui->Update();
    EXPECT_TRUE(Boxes()->IsEmpty());
    // Options opens the option window.
    CSystemMenuMsgBox* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Answer(menu, MSGBOX_MSG_MENU_OPTION);
    EXPECT_TRUE(ui->IsVisible(35));
}
}  // namespace
