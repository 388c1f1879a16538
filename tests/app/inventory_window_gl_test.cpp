// The inventory window in the running client: opened by its key through the window pass, drawn from the
// sample pictures over the game window, its exit button's label and its frame read back in pixels.
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "data/items/item_table.h"
#include "data/items/set_item_options.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "data/items/tooltip_tables.h"
#include "support/game_window_gl.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/npc_shop.h"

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
        m_SavedTexts = g_TextTable.Entries();
        // The price lines' formats, which the sample's text table holds in the client.
        for (auto [n, text] : {std::pair<int, const char*>{238, "Repair cost: %s"}, {71, "Durability: %d/%d"},
                               {1620, "Price: %s zen (%s zen before tax)"}}) {
            g_TextTable.RemoveText(n);
            g_TextTable.AddText(n, text);
        }
    }
    void TearDown() override {
        g_iMouseX = m_SavedMouseX;
        g_iMouseY = m_SavedMouseY;
        g_TextTable.Clear();
        for (const auto& [n, text] : m_SavedTexts) g_TextTable.AddText(n, text.c_str());
        GameWindowGlTest::TearDown();
        g_ItemInfo = m_SavedTable;
    }

    // The sword of the sample's tooltip records ("Long Blade") in a table of the test's own.
    void UseSwordTable() {
        m_Table.reset(new ItemInfo[MAX_ITEM_TYPES]());
        m_Table[kSword].width = 1;
        m_Table[kSword].height = 2;
        m_Table[kSword].durability = 20;
        m_Table[kSword].fixedPrice = 3000;
        std::snprintf(m_Table[kSword].name, sizeof m_Table[kSword].name, "Long Blade");
        g_ItemInfo = m_Table.get();
        LoadItemTooltipTables();
    }
    // The game windows with the inventory opened by its key, the key let go again.
    static CNewUIMyInventory* OpenInventory(CNewUISystem* ui) {
        CNewUIMyInventory* bag = ui->GetNewUIMyInventory();
        if (!bag) return nullptr;
        bag->SetExpansionPageCount(0);
        CKeyStateTable::GetInstance().StepKey('I', true);
        ui->Update();
        CKeyStateTable::GetInstance().StepKey('I', false);
        return ui->IsVisible(13) ? bag : nullptr;
    }
    // The mouse rests on (x, y) for the ticks a grid needs to take the item under it for its tooltip.
    static void RestMouse(CNewUISystem* ui, int x, int y) {
        g_iMouseX = x;
        g_iMouseY = y;
        for (int tick = 0; tick < 6; ++tick) {
            CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
            ui->Update();
        }
    }
    static constexpr int kSword = 1;
    std::unique_ptr<ItemInfo[]> m_Table;
    ItemInfo* m_SavedTable = nullptr;
    int m_SavedMouseX = 0, m_SavedMouseY = 0;
    std::map<int, std::string> m_SavedTexts;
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
    CKeyStateTable::GetInstance().StepKey('I', false);  // let go, or the next ticks close it again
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

bool TooltipHolds(const char* text) {
    for (int i = 0; i < MAX_TOOLTIP_LINES; ++i)
        if (std::string(g_TooltipText[i]).find(text) != std::string::npos) return true;
    return false;
}
void ClearTooltipTexts() {
    for (int i = 0; i < MAX_TOOLTIP_LINES; ++i) g_TooltipText[i][0] = 0;
}

TEST_F(InventoryWindowGl, AHoveredWornItemShowsItsTooltipOrInRepairModeItsRepairPriceAsABagItemDoes) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    UseSwordTable();
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);
    CNewUIMyInventory* bag = OpenInventory(ui);
    ASSERT_NE(bag, nullptr);
    const std::vector<uint8_t> worn = {kSword, 0, 10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    bag->EquipItem(0, worn.data());
    ASSERT_TRUE(bag->InsertItem(9, worn.data()));

    // The cursor on the weapon slot: the slot's tooltip is drawn after the item models.
    RestMouse(ui, bag->GetX() + 38, bag->GetY() + 110);
    ASSERT_EQ(bag->GetPointedEquipmentSlot(), 0);
    ClearTooltipTexts();
    ui->Render();
    EXPECT_TRUE(TooltipHolds("Long Blade"));
    EXPECT_FALSE(TooltipHolds("Repair cost"));

    bag->SetRepairMode(true);
    g_RepairCursorState = 0;
    ClearTooltipTexts();
    ui->Render();
    EXPECT_TRUE(TooltipHolds("Repair cost")) << "the worn slot in repair mode shows its price";
    EXPECT_TRUE(TooltipHolds("Durability: 10/20"));
    EXPECT_EQ(g_RepairCursorState, 2) << "a damaged item rocks the repair cursor";

    // The same in the bag: the grid's repair tooltip.
    CNewUIInventoryCtrl* grid = bag->GetInventoryCtrl(0);
    ASSERT_NE(grid, nullptr);
    RestMouse(ui, grid->GetX() + 30, grid->GetY() + 50);
    ASSERT_NE(grid->GetToolTipItem(), nullptr);
    g_RepairCursorState = 0;
    ClearTooltipTexts();
    ui->Render();
    EXPECT_TRUE(TooltipHolds("Repair cost"));
    EXPECT_EQ(g_RepairCursorState, 2);
    bag->SetRepairMode(false);
}

TEST_F(InventoryWindowGl, TheSetLabelShowsTheSetOptionsOnlyWhileHovered) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);
    CNewUIMyInventory* bag = OpenInventory(ui);
    ASSERT_NE(bag, nullptr);
    // The label's area is 95 wide and 15 high, 20 below the window's top.
    const struct {
        int dx, dy;
    } places[] = {{40, 27}, {10, 22}, {94, 34}, {96, 27}, {40, 36}, {40, 19}, {40, 27}};
    for (const auto& p : places) {
        g_iMouseX = bag->GetX() + p.dx;
        g_iMouseY = bag->GetY() + p.dy;
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
        ui->Update();
        const bool expected = p.dx < 95 && p.dy >= 20 && p.dy < 35;
        EXPECT_EQ(CSItemOption::GetInstance()->IsShowingSetOptions(), expected) << p.dx << "," << p.dy;
    }
    CSItemOption::GetInstance()->SetShowSetOptions(false);
}

TEST_F(InventoryWindowGl, AHoveredStockItemShowsTheShopsPriceWithItsTax) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    UseSwordTable();
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);
    ui->Show(12);
    auto* shop = dynamic_cast<CNewUINPCShop*>(ui->GetNewUIWindow(12));
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(ui->IsVisible(12));
    const std::vector<uint8_t> stock = {kSword, 0, 20, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    ASSERT_TRUE(shop->InsertItem(0, stock.data()));
    CNewUIInventoryCtrl* grid = shop->GetInventoryCtrl();
    ASSERT_NE(grid, nullptr);
    RestMouse(ui, grid->GetX() + 10, grid->GetY() + 30);
    ASSERT_NE(grid->GetToolTipItem(), nullptr);
    ClearTooltipTexts();
    ui->Render();
    EXPECT_TRUE(TooltipHolds("before tax")) << "the stock's tooltip is the shop's, with the price";
}

// Each cell's fill tells its item's wear: the bag drawn by the frame shows a broken sword red, a
// half-worn one yellow and a whole one in the plain teal.
TEST_F(InventoryWindowGl, TheBagFillsAWornItemsCellsInTheColourOfItsWear) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    UseSwordTable();  // full durability 20
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);
    CNewUIMyInventory* bag = OpenInventory(ui);
    ASSERT_NE(bag, nullptr);
    const struct {
        int cell;
        uint8_t durability;
    } swords[] = {{0, 0}, {2, 10}, {4, 20}};
    for (const auto& s : swords) {
        const std::vector<uint8_t> wire = {kSword, 0, s.durability, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        ASSERT_TRUE(bag->InsertItem(s.cell, wire.data()));
    }
    CNewUIInventoryCtrl* grid = bag->GetInventoryCtrl(0);
    ASSERT_NE(grid, nullptr);
    g_iMouseX = g_iMouseY = 0;  // nothing hovered, nothing held
    RenderFrame(ui);
    // Pixels of a sword's two cells whose red, green and blue stand in the given order of strength.
    const auto cells = [&](int column) { return Read(grid->GetX() + column * 20, grid->GetY(), 20, 40); };
    const auto count = [](const std::vector<uint8_t>& rgba, auto pick) {
        int n = 0;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) n += pick(rgba[i], rgba[i + 1], rgba[i + 2]);
        return n;
    };
    const auto red = [](int r, int g, int b) { return r > g + 60 && r > b + 60; };
    const auto yellow = [](int r, int g, int b) { return r > b + 60 && g > b + 60; };
    const auto teal = [](int r, int g, int b) { return g > r + 20 && b > r + 20; };
    const std::vector<uint8_t> broken = cells(0), worn = cells(2), whole = cells(4);
    EXPECT_GT(count(broken, red), 200);
    EXPECT_EQ(count(broken, teal), 0);
    EXPECT_GT(count(worn, yellow), 200);
    EXPECT_EQ(count(worn, red), 0);
    EXPECT_GT(count(whole, teal), 200);
    EXPECT_EQ(count(whole, red) + count(whole, yellow), 0);
    EXPECT_EQ(grid->FindItem(0)->colorState, 4);
}

}  // namespace
