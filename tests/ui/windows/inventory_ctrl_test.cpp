// The item grid: cells covered by an item's size, free space, stacking, giving the cursor item back, and
// where an item let go over it is sent from.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/mouse_state.h"
#include "data/item_record.h"
#include "data/item_table.h"
#include "ui/windows/inventory_ctrl.h"
#include "ui/windows/my_inventory.h"

namespace {

constexpr int kSmall = 1, kWide = 2, kTall = 3;  // 1 x 1, 2 x 1 and 2 x 3 kinds

// A private item table with three sizes; the old table and the move flag are put back afterwards.
class ItemGrid : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedTable = g_ItemInfo;
        m_SavedPending = g_bItemMovePending;
        m_Table.reset(new ItemInfo[MAX_ITEM_TYPES]());
        Size(kSmall, 1, 1);
        Size(kWide, 2, 1);
        Size(kTall, 2, 3);
        g_ItemInfo = m_Table.get();
        g_bItemMovePending = false;
    }
    void TearDown() override {
        CNewUIInventoryCtrl::DeletePickedItem();
        for (ITEM* item : m_Made) CNewUIItemMng::GetInstance()->DeleteItem(item);
        g_ItemInfo = m_SavedTable;
        g_bItemMovePending = m_SavedPending;
    }
    void Size(int type, int w, int h) {
        m_Table[type].width = static_cast<uint8_t>(w);
        m_Table[type].height = static_cast<uint8_t>(h);
    }
    // A made record that the fixture gives up at the end; a grid takes its own reference.
    ITEM* Make(int type) {
        ITEM proto{};
        proto.type = static_cast<int16_t>(type);
        ITEM* item = CNewUIItemMng::GetInstance()->CloneItem(&proto);
        m_Made.push_back(item);
        return item;
    }
    // Lifts the item at the cell onto the cursor: the grid's entry goes, as a pick-up does.
    static void PickUp(CNewUIInventoryCtrl& grid, int column, int row, ITEM* item) {
        ASSERT_TRUE(grid.AddItem(column, row, item));
        ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(&grid, item));
        grid.RemoveItem(item);
    }
    std::unique_ptr<ItemInfo[]> m_Table;
    ItemInfo* m_SavedTable = nullptr;
    bool m_SavedPending = false;
    std::vector<ITEM*> m_Made;
};

TEST_F(ItemGrid, AnItemCoversItsWholeSizeFromItsTopLeftCell) {
    CNewUIInventoryCtrl grid(8, 8);
    ITEM* tall = Make(kTall);
    ASSERT_TRUE(grid.AddItem(3, 4, tall));
    EXPECT_EQ(grid.GetIndexByItem(tall), 35);
    EXPECT_EQ(grid.FindItem(4, 6), tall);
    EXPECT_EQ(grid.FindItem(35), tall);
    EXPECT_EQ(grid.FindItem(5, 6), nullptr);
    EXPECT_EQ(grid.FindItem(3, 7), nullptr);
    // Any overlap is refused, and the refused item keeps its count.
    ITEM* small = Make(kSmall);
    EXPECT_FALSE(grid.AddItem(4, 5, small));
    EXPECT_EQ(small->refCount, 1u);
    EXPECT_TRUE(grid.AddItem(5, 5, small));
    // Taking it out frees every cell it covered.
    grid.RemoveItem(tall);
    EXPECT_EQ(grid.FindItem(4, 6), nullptr);
    EXPECT_EQ(grid.GetIndexByItem(tall), -1);
    EXPECT_TRUE(grid.CheckSlot(35, 2, 3));
}

TEST_F(ItemGrid, FreeSpaceIsSoughtRowByRowAndNeverPastTheLastColumn) {
    CNewUIInventoryCtrl grid(8, 4);
    for (int column = 0; column < 8; ++column) ASSERT_TRUE(grid.AddItem(column, 0, Make(kSmall)));
    EXPECT_EQ(grid.FindEmptySlot(1, 1), 8);
    EXPECT_EQ(grid.FindEmptySlot(2, 3), 8);
    EXPECT_EQ(grid.FindEmptySlot(2, 4), -1);
    ITEM* wide = Make(kWide);
    EXPECT_FALSE(grid.CanMove(7, 1, wide));
    EXPECT_FALSE(grid.AddItem(7, 1, wide));
    // Only the last column of row 1 and row 2 stay free: no 2-wide place there.
    for (int column = 0; column < 7; ++column) {
        ASSERT_TRUE(grid.AddItem(column, 1, Make(kSmall)));
        ASSERT_TRUE(grid.AddItem(column, 2, Make(kSmall)));
    }
    EXPECT_EQ(grid.FindEmptySlot(2, 1), 24);
    EXPECT_EQ(grid.FindEmptySlot(1, 2), 15);
}

TEST_F(ItemGrid, StacksJoinOnlyBelowTheirKindsLimit) {
    struct Case {
        int type;
        int held, target;
        bool joins;
    };
    const Case cases[] = {
        {7175, 249, 249, true}, {7175, 250, 1, false}, {7168, 2, 2, true},   {7168, 3, 1, false},
        {7238, 49, 1, true},    {7238, 1, 50, false},  {7256, 9, 9, true},   {7256, 10, 1, false},
        {7257, 29, 1, true},    {7268, 254, 1, true},  {7269, 4, 4, true},   {7269, 5, 1, false},
        {6689, 255, 255, true}, {7278, 0, 0, true},    {3, 1, 1, false},
    };
    for (const Case& c : cases) {
        ITEM held{}, target{};
        held.type = target.type = static_cast<int16_t>(c.type);
        held.durability = static_cast<uint8_t>(c.held);
        target.durability = static_cast<uint8_t>(c.target);
        EXPECT_EQ(CNewUIInventoryCtrl::IsStackable(&held, &target), c.joins) << c.type << " " << c.held;
    }
    ITEM a{}, b{};
    a.type = b.type = 2055;
    a.levelOption = 8;
    b.levelOption = 16;
    EXPECT_FALSE(CNewUIInventoryCtrl::IsStackable(&a, &b));
    b.levelOption = 8;
    EXPECT_TRUE(CNewUIInventoryCtrl::IsStackable(&a, &b));
    b.type = 2063;
    EXPECT_FALSE(CNewUIInventoryCtrl::IsStackable(&a, &b));
}

TEST_F(ItemGrid, AReturnedItemWaitsForAPendingMove) {
    CNewUIInventoryCtrl grid(8, 8);
    PickUp(grid, 3, 4, Make(kTall));
    g_bItemMovePending = true;
    CNewUIInventoryCtrl::ReturnPickedItem();
    EXPECT_NE(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
    EXPECT_EQ(grid.FindItem(3, 4), nullptr);
    g_bItemMovePending = false;
    CNewUIInventoryCtrl::ReturnPickedItem();
    EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
    ASSERT_NE(grid.FindItem(4, 6), nullptr);
    EXPECT_EQ(grid.GetIndexByItem(grid.FindItem(4, 6)), 35);
}

TEST_F(ItemGrid, AReturnedItemWhoseCellsWereFilledTakesTheFirstFreePlace) {
    CNewUIInventoryCtrl grid(8, 4);
    PickUp(grid, 6, 2, Make(kWide));
    ASSERT_TRUE(grid.AddItem(7, 2, Make(kSmall)));  // the server put another item there meanwhile
    ASSERT_TRUE(grid.AddItem(0, 0, Make(kSmall)));
    const int before = grid.GetNumberOfItems();
    CNewUIInventoryCtrl::ReturnPickedItem();
    EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
    ASSERT_EQ(grid.GetNumberOfItems(), before + 1);
    ITEM* back = grid.FindItem(1, 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->type, kWide);
    EXPECT_EQ(grid.GetIndexByItem(back), 1);
}

TEST_F(ItemGrid, AnItemLetGoOverAGridIsSentByWhereItCameFrom) {
    CNewUIInventoryCtrl here(8, 4), other(8, 4);
    here.SetPos(100, 100);
    other.SetPos(300, 100);
    ASSERT_TRUE(here.AddItem(5, 0, Make(kSmall)));
    const int savedX = g_iMouseX, savedY = g_iMouseY;
    const struct {
        const char* what;
        CNewUIInventoryCtrl* from;  // null: the equipment, slot 7
        int overColumn;             // over row 0 of the grid here
        const char* sent;
    } cases[] = {
        {"its own item", &here, 3, "within 9 3"},
        {"from the equipment", nullptr, 3, "in 7 3"},
        {"from another window's grid, row 1", &other, 3, ""},  // not an equipment slot
        {"onto a taken cell", &here, 5, ""},
    };
    for (const auto& c : cases) {
        ITEM* item = Make(kSmall);
        if (c.from) {
            PickUp(*c.from, 1, 1, item);
        } else {
            item->posX = 7;
            item->posY = 1;
            ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, item));
        }
        g_iMouseX = here.GetX() + 20 * c.overColumn + 10;
        g_iMouseY = here.GetY() + 10;
        std::string sent;
        const auto record = [&sent](const char* kind) {
            return [&sent, kind](const ITEM*, int from, int to) {
                sent = std::string(kind) + " " + std::to_string(from) + " " + std::to_string(to);
            };
        };
        EXPECT_EQ(here.DropPickedItem(record("in"), record("within")), *c.sent != 0) << c.what;
        EXPECT_EQ(sent, c.sent) << c.what;
        CNewUIInventoryCtrl::DeletePickedItem();
    }
    g_iMouseX = savedX;
    g_iMouseY = savedY;
}

}  // namespace
