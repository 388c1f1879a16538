// The inventory window in the running client: opened by its key through the window pass, drawn from the
// sample pictures over the game window, its exit button's label and its frame read back in pixels.
#include <memory>
#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "data/item_table.h"
#include "data/tooltip_lines.h"
#include "data/tooltip_tables.h"
#include "support/game_window_gl.h"
#include "ui/windows/inventory_ctrl.h"
#include "ui/windows/my_inventory.h"

namespace {

class InventoryWindowGl : public GameWindowGlTest {
protected:
    InventoryWindowGl() : GameWindowGlTest("inventorygl") {}
    void SetUp() override {
        GameWindowGlTest::SetUp();
        m_Hero->money = 1234567;
        m_SavedTable = g_ItemInfo;
        m_SavedMouseX = g_iMouseX;
        m_SavedMouseY = g_iMouseY;
    }
    void TearDown() override {
        g_iMouseX = m_SavedMouseX;
        g_iMouseY = m_SavedMouseY;
        GameWindowGlTest::TearDown();
        g_ItemInfo = m_SavedTable;
    }

    ItemInfo* m_SavedTable = nullptr;
    int m_SavedMouseX = 0, m_SavedMouseY = 0;
};

TEST_F(InventoryWindowGl, TheKeyOpensTheWindowWithItsFrameAndItsLabelledExitButton) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);
    CNewUIMyInventory* bag = ui->GetNewUIMyInventory();
    ASSERT_NE(bag, nullptr);
    bag->SetExpansionPageCount(0);

    // I, as a player presses it, through the window pass of a tick.
    ASSERT_FALSE(ui->IsVisible(13));
    CKeyStateTable::GetInstance().StepKey('I', true);
    ui->Update();
    ASSERT_TRUE(ui->IsVisible(13));
    EXPECT_TRUE(bag->IsRepairEnabled()) << "a level-60 hero has the repair button";

    RenderFrame(ui);
    // The exit button (36 x 29 at x + 8, y + 389) carries its label's yellow ink on its red face.
    const std::vector<uint8_t> exit = Read(450 + 8, 389, 36, 29);
    EXPECT_GT(Count(exit, 255, 236, 64, 40), 10);
    EXPECT_GT(Count(exit, 150, 52, 48, 30), 100);
    // The frame's top piece stands in its face colour where the title leaves it plain.
    const std::vector<uint8_t> top = Read(450 + 10, 40, 20, 16);
    EXPECT_GT(Count(top, 44, 56, 92, 30), 150);
    // Left of the window the game view is untouched.
    EXPECT_TRUE(Untouched(100, 100, 40, 40));

    // I again closes it.
    PressKey(ui, 'I');
    EXPECT_FALSE(ui->IsVisible(13));
}

TEST_F(InventoryWindowGl, HoveringABagItemShowsItsTooltipAndLeavingItDropsIt) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    std::unique_ptr<ItemInfo[]> table(new ItemInfo[MAX_ITEM_TYPES]());
    const int sword = 1;  // its sample tooltip record is titled "Long Blade"
    table[sword].width = 1;
    table[sword].height = 2;
    g_ItemInfo = table.get();
    LoadItemTooltipTables();  // from the sample run folder, as the client loads them at start
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);
    CNewUIMyInventory* bag = ui->GetNewUIMyInventory();
    ASSERT_NE(bag, nullptr);
    bag->SetExpansionPageCount(0);
    CKeyStateTable::GetInstance().StepKey('I', true);
    ui->Update();
    ASSERT_TRUE(ui->IsVisible(13));
    const std::vector<uint8_t> wire = {sword, 0, 20, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    ASSERT_TRUE(bag->InsertItem(9, wire.data()));  // column 1, row 1 of the bag
    CNewUIInventoryCtrl* grid = bag->GetInventoryCtrl(0);
    ASSERT_NE(grid, nullptr);

    // The mouse rests on the lower cell of the item for a few ticks: the cell is found, the grid armed
    // and the item taken for the tooltip.
    g_iMouseX = grid->GetX() + 30;
    g_iMouseY = grid->GetY() + 50;
    for (int tick = 0; tick < 6; ++tick) {
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);  // the button stays up
        ui->Update();
    }
    ASSERT_NE(grid->GetToolTipItem(), nullptr);
    for (int i = 0; i < MAX_TOOLTIP_LINES; ++i) g_TooltipText[i][0] = 0;
    ui->Render();
    gl.Finish();
    bool named = false;
    for (int i = 0; i < MAX_TOOLTIP_LINES; ++i) named |= std::string(g_TooltipText[i]).find("Long Blade") != std::string::npos;
    std::string drawn;
    for (int i = 0; i < 8; ++i) drawn += std::string(g_TooltipText[i]) + "|";
    EXPECT_TRUE(named) << "the frame drew the hovered item's tooltip: " << drawn;

    // Off the items the tooltip goes and the next frame draws none.
    g_iMouseX = grid->GetX() + 150;
    ui->Update();
    EXPECT_EQ(grid->GetToolTipItem(), nullptr);
    for (int i = 0; i < MAX_TOOLTIP_LINES; ++i) g_TooltipText[i][0] = 0;
    ui->Render();
    for (int i = 0; i < MAX_TOOLTIP_LINES; ++i) EXPECT_EQ(std::string(g_TooltipText[i]).find("Long Blade"), std::string::npos);
}

}  // namespace
