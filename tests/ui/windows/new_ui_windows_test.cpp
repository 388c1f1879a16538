// The game scene's windows in the window system: their part in the opening and closing rules (menu
// buttons, inventory place, trade cancel).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/request_wire.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/main_frame_window.h"
#include "ui/windows/my_inventory.h"
#include "ui/windows/new_ui_windows.h"

namespace {

using framework_test::FrameworkTest;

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

}  // namespace
