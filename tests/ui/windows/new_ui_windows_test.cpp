// The game scene's windows in the window system: their part in the opening and closing rules (menu
// buttons, inventory place, trade cancel).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/items/item_record.h"
#include "net/request_wire.h"
#include "platform/clock.h"
#include "platform/edit_field.h"
#include "ui/classic/text_input_box.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud/main_frame_window.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/new_ui_windows.h"

namespace {

using framework_test::FrameworkTest;
int s_iMainWindow = 0;  // stands for the main window's handle

TEST_F(FrameworkTest, TheClientsWindowsLightTheMenuButtonsMoveTheInventoryAndCancelTheTrade) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(72));
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    CNewUIMainFrameWindow* frame = GetNewUIMainFrameWindow();
    ui->Show(13);
    EXPECT_EQ(frame->GetMenuButtonState(2), 1);
    ui->Show(16);
    EXPECT_EQ(frame->GetMenuButtonState(1), 1);
    EXPECT_EQ(ui->GetNewUIMyInventory()->GetX(), 260);
    ui->Hide(16);
    EXPECT_EQ(frame->GetMenuButtonState(1), 0);
    EXPECT_EQ(ui->GetNewUIMyInventory()->GetX(), 450);
    // A trade open beside the inventory: closing the inventory cancels it with the server.
    ui->Show(7);
    EXPECT_TRUE(ui->IsVisible(13));
    ui->Hide(13);
    EXPECT_EQ(wire.Next(13), (std::vector<uint8_t>{0xC1, 0x03, 0x3D}));
    EXPECT_FALSE(ui->IsVisible(7) || ui->IsVisible(13));
    EXPECT_EQ(frame->GetMenuButtonState(2), 0);
    EXPECT_TRUE(wire.Quiet());
}

// The chat input box's boxes take the keyboard when they are made; the window system hands it back to
// the game window, so keys typed before the first chat go to the game.
TEST_F(FrameworkTest, TheKeyboardIsTheGameWindowsOnceTheWindowsAreMade) {
    CUITextInputBox earlier;
    earlier.Init(&s_iMainWindow, 100, 20, 10, 0);
    earlier.SetState(0);
    earlier.GiveFocus(0);
    ASSERT_TRUE(earlier.HaveFocus());
    ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
    EXPECT_EQ(platform::GetFocusEditField(), nullptr);
}

// Each tick of the window system first lets the item manager collect the records nobody holds.
TEST_F(FrameworkTest, EachTickCollectsTheItemRecordsNobodyHolds) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    CNewUIItemMng* items = ui->GetNewUIItemMng();
    ASSERT_NE(items, nullptr);
    platform::UseManualClock(90000);
    Tick();  // the collection interval starts
    ITEM proto{};
    proto.type = 3;
    ITEM* record = items->CloneItem(&proto);
    const int live = items->GetLiveItemCount();
    record->refCount = 0;
    platform::ManualClockAdvance(1001);
    Tick();
    EXPECT_EQ(items->GetLiveItemCount(), live - 1);
    platform::ResetClockHooks();
}

}  // namespace
