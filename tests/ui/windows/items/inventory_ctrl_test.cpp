// The item grid: cells covered by an item's size, free space, stacking, giving the cursor item back, and
// where an item let go over it is sent from.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/mouse_state.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "support/started_window_system.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/mix_inventory.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/my_shop_inventory.h"
#include "ui/windows/shops/npc_shop.h"
#include "ui/windows/shops/purchase_shop_inventory.h"
#include "ui/windows/items/storage_inventory.h"

namespace {

// Grids are made from the running window system's managers and filled with records the fixture
// creates, then driven by direct calls or by simulated mouse ticks. A grid numbers its cells row
// by row, index = row * columns + column, and an item is known by its top-left cell. At most one
// item is on the cursor, held in static state shared by the grids, so tests drop it before they
// end or leave that to teardown. The item table, the pending-move flag, the mouse and the key
// states are globals that the fixture saves or clears around a test.
constexpr int kSmall = 1, kWide = 2, kTall = 3;  // 1 x 1, 2 x 1 and 2 x 3 kinds

// The window system's managers, a private item table with three sizes; the old table and the move
// flag are put back afterwards.
class ItemGrid : public ::testing::Test {
protected:
    void SetUp() override {
        // The window system must run first, since the item and render managers used by the tests
        // come from it.
        ASSERT_TRUE(m_Windows.Start());
        m_SavedTable = g_ItemInfo;
        m_SavedPending = g_bItemMovePending;
        // Zeroed entries mean that types other than the three sized below have no width, height or
        // durability; tests on such types use only calls that don't depend on a size.
        m_Table.reset(new ItemInfo[MAX_ITEM_TYPES]());
        Size(kSmall, 1, 1);
        Size(kWide, 2, 1);
        Size(kTall, 2, 3);
        g_ItemInfo = m_Table.get();
        g_bItemMovePending = false;
        m_SavedActive = g_bWindowActive;
        m_SavedMouseX = g_iMouseX;
        m_SavedMouseY = g_iMouseY;
        g_bWindowActive = true;
        CKeyStateTable::GetInstance().Clear();
    }
    void TearDown() override {
        CKeyStateTable::GetInstance().Clear();
        g_bWindowActive = m_SavedActive;
        g_iMouseX = m_SavedMouseX;
        g_iMouseY = m_SavedMouseY;
        // The cursor item and the made records go while the item manager still runs; stopping the
        // window system comes last. The table pointer is put back before the fixture frees the
        // private table.
        CNewUIInventoryCtrl::DeletePickedItem();
        for (ITEM* item : m_Made) CNewUIItemMng::GetInstance()->DeleteItem(item);
        g_ItemInfo = m_SavedTable;
        g_bItemMovePending = m_SavedPending;
        m_Windows.Stop();
    }
    static VORN3B::CNewUI3DRenderMng* Render() { return CNewUISystem::GetInstance()->GetNewUI3DRenderMng(); }
    // A grid of the window system's managers at (x, y), of no window.
    static bool Made(CNewUIInventoryCtrl& grid, int columns, int rows, int x = 0, int y = 0) {
        return grid.Create(Render(), CNewUISystem::GetInstance()->GetNewUIItemMng(), nullptr, x, y, columns, rows);
    }
    void Size(int type, int w, int h) {
        m_Table[type].width = static_cast<uint8_t>(w);
        m_Table[type].height = static_cast<uint8_t>(h);
    }
    // A made record that the fixture gives up at the end; a grid takes its own reference.
    ITEM* Make(int type) {
        // Only the type is set, so the record is level 0 with no options and a durability of 0.
        // The clone starts with one reference, the fixture's.
        ITEM proto{};
        proto.type = static_cast<int16_t>(type);
        ITEM* item = CNewUIItemMng::GetInstance()->CloneItem(&proto);
        m_Made.push_back(item);
        return item;
    }
    // Lifts the item at the cell onto the cursor: the grid's entry goes, as a pick-up does.
    static void PickUp(CNewUIInventoryCtrl& grid, int column, int row, ITEM* item) {
        ASSERT_TRUE(grid.AddItem(column, row, item));
        // The cursor takes its copy while the item is still in the grid, so it keeps the cell it
        // came from: lifted at (1, 1) of a grid 8 wide, it later reports slot 9. Removing the
        // entry first would leave nothing to copy the place from.
        ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(&grid, item));
        grid.RemoveItem(item);
    }
    std::unique_ptr<ItemInfo[]> m_Table;
    ItemInfo* m_SavedTable = nullptr;
    bool m_SavedPending = false;
    bool m_SavedActive = false;
    int m_SavedMouseX = 0, m_SavedMouseY = 0;
    std::vector<ITEM*> m_Made;
    test_support::StartedWindowSystem m_Windows;
};

TEST_F(ItemGrid, AnItemCoversItsWholeSizeFromItsTopLeftCell) {
    CNewUIInventoryCtrl grid;
    ASSERT_TRUE(Made(grid, 8, 8));
    ITEM* tall = Make(kTall);
    ASSERT_TRUE(grid.AddItem(3, 4, tall));
    // 4 * 8 + 3 = 35. The item covers columns 3 and 4 of rows 4 to 6, so (4, 6) is its last cell,
    // while (5, 6) and (3, 7) lie just outside.
    EXPECT_EQ(grid.GetIndexByItem(tall), 35);
    EXPECT_EQ(grid.FindItem(4, 6), tall);
    EXPECT_EQ(grid.FindItem(35), tall);
    EXPECT_EQ(grid.FindItem(5, 6), nullptr);
    EXPECT_EQ(grid.FindItem(3, 7), nullptr);
    // Any overlap is refused, and the refused item keeps its count.
    ITEM* small = Make(kSmall);
    EXPECT_FALSE(grid.AddItem(4, 5, small));
    // Still the fixture's single reference: a grid may take its own only once the item is placed,
    // or a refused item would never be freed.
    EXPECT_EQ(small->refCount, 1);
    EXPECT_TRUE(grid.AddItem(5, 5, small));
    // Taking it out frees every cell it covered.
    grid.RemoveItem(tall);
    EXPECT_EQ(grid.FindItem(4, 6), nullptr);
    EXPECT_EQ(grid.GetIndexByItem(tall), -1);
    // The small item at (5, 5) touches this block but does not overlap it.
    EXPECT_TRUE(grid.CheckSlot(35, 2, 3));
}

TEST_F(ItemGrid, FreeSpaceIsSoughtRowByRowAndNeverPastTheLastColumn) {
    CNewUIInventoryCtrl grid;
    ASSERT_TRUE(Made(grid, 8, 4));
    for (int column = 0; column < 8; ++column) ASSERT_TRUE(grid.AddItem(column, 0, Make(kSmall)));
    EXPECT_EQ(grid.FindEmptySlot(1, 1), 8);
    // Rows 1 to 3 are free, so a height of 3 fits from index 8, and a height of 4 has no place and
    // gives -1.
    EXPECT_EQ(grid.FindEmptySlot(2, 3), 8);
    EXPECT_EQ(grid.FindEmptySlot(2, 4), -1);
    ITEM* wide = Make(kWide);
    // Columns 7 and 8 would be needed. Index 16 follows 15 in memory but is the start of the next
    // row, so a check on indexes alone would wrap round.
    EXPECT_FALSE(grid.CanMove(7, 1, wide));
    EXPECT_FALSE(grid.AddItem(7, 1, wide));
    // Only the last column of row 1 and row 2 stay free: no 2-wide place there.
    for (int column = 0; column < 7; ++column) {
        ASSERT_TRUE(grid.AddItem(column, 1, Make(kSmall)));
        ASSERT_TRUE(grid.AddItem(column, 2, Make(kSmall)));
    }
    // The first free pair side by side is in row 3, at 3 * 8 = 24. A 1 x 2 item fits sooner, in
    // column 7 over rows 1 and 2, from index 15.
    EXPECT_EQ(grid.FindEmptySlot(2, 1), 24);
    EXPECT_EQ(grid.FindEmptySlot(1, 2), 15);
}

TEST_F(ItemGrid, StacksJoinOnlyBelowTheirKindsLimit) {
    struct Case {
        int type;
        int held, target;
        bool joins;
    };
    // Held and target are each compared with the limit, and their sum is not: 249 onto 249 joins
    // at a limit of 250, but a stack that is already full refuses on either side, as 1 onto 50
    // shows for 7238.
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
    // The level sits above the low three bits, so 8 is level 1 and 16 is level 2. This kind joins
    // only at the same level.
    a.levelOption = 8;
    b.levelOption = 16;
    EXPECT_FALSE(CNewUIInventoryCtrl::IsStackable(&a, &b));
    b.levelOption = 8;
    EXPECT_TRUE(CNewUIInventoryCtrl::IsStackable(&a, &b));
    b.type = 2063;
    EXPECT_FALSE(CNewUIInventoryCtrl::IsStackable(&a, &b));
}

// One logic tick of a window holding the grid: the left button's state, then the grid's two passes.
bool Tick(CNewUIInventoryCtrl& grid, bool buttonDown) {
    // The button must change before the grid's passes, as they act on a press or release seen in
    // this tick.
    CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, buttonDown);
    grid.Update();
    return grid.UpdateMouseEvent();
}

TEST_F(ItemGrid, AClickLiftsTheItemUnderTheMouseUnlessTheGridIsLockedOrRepairingWhichStillShowItsTooltip) {
    CNewUIInventoryCtrl grid;
    ASSERT_TRUE(Made(grid, 8, 8, 100, 50));
    ITEM* tall = Make(kTall);
    ASSERT_TRUE(grid.AddItem(3, 4, tall));
    // Cells are 20 wide and high, and the extra 5 puts the mouse inside the cell instead of on its
    // edge.
    g_iMouseX = 100 + 4 * 20 + 5;  // over the item's lower right cell (4, 6)
    g_iMouseY = 50 + 6 * 20 + 5;
    const struct {
        const char* what;
        bool lock, repair;
    } refusing[] = {{"locked", true, false}, {"repairing", false, true}};
    for (const auto& c : refusing) {
        if (c.lock) grid.LockInventory();
        grid.SetRepairMode(c.repair);
        // An idle tick with the button up comes before the press, so the grid has noticed the item
        // under the mouse.
        EXPECT_TRUE(Tick(grid, false)) << c.what;  // armed
        EXPECT_TRUE(Tick(grid, false)) << c.what;
        EXPECT_EQ(grid.GetToolTipItem(), tall) << c.what;
        EXPECT_TRUE(Tick(grid, true)) << c.what;
        EXPECT_TRUE(Tick(grid, false)) << c.what << ": the release lifts nothing";
        EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr) << c.what;
        EXPECT_EQ(grid.FindItem(4, 6), tall) << c.what;
        // Both modes are undone before the next case, so each refusal is tested alone.
        grid.UnlockInventory();
        grid.SetRepairMode(false);
    }
    EXPECT_TRUE(Tick(grid, false));
    EXPECT_TRUE(Tick(grid, true));
    // The lift happens on the release, and false tells the caller that the mouse was used, so
    // windows below should not see it.
    EXPECT_FALSE(Tick(grid, false)) << "the release over the item is used";
    const CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetOwnerInventory(), &grid);
    // The source is the item's top-left cell, 35, although the click fell on (4, 6).
    EXPECT_EQ(held->GetSourceSlot(), 35);
    EXPECT_NE(held->GetItem(), tall) << "the cursor holds a copy";
    EXPECT_EQ(grid.FindItem(4, 6), nullptr);
    EXPECT_TRUE(grid.CheckSlot(35, 2, 3)) << "its cells are free at once";
    // State 2 lasts as long as the cursor holds the item and falls to 0 when it is dropped.
    EXPECT_EQ(grid.GetEventState(), 2);
    CNewUIInventoryCtrl::DeletePickedItem();
    EXPECT_EQ(grid.GetEventState(), 0);
}

TEST_F(ItemGrid, AReturnedItemWaitsForAPendingMove) {
    CNewUIInventoryCtrl grid;
    ASSERT_TRUE(Made(grid, 8, 8));
    PickUp(grid, 3, 4, Make(kTall));
    // While a move is unanswered the item stays on the cursor and its cells stay empty, since the
    // answer may still decide where it belongs.
    g_bItemMovePending = true;
    CNewUIInventoryCtrl::ReturnPickedItem();
    EXPECT_NE(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
    EXPECT_EQ(grid.FindItem(3, 4), nullptr);
    g_bItemMovePending = false;
    CNewUIInventoryCtrl::ReturnPickedItem();
    EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
    ASSERT_NE(grid.FindItem(4, 6), nullptr);
    // It comes back as a whole, from its old top-left cell, and not merely somewhere in the grid.
    EXPECT_EQ(grid.GetIndexByItem(grid.FindItem(4, 6)), 35);
}

TEST_F(ItemGrid, AReturnedItemWhoseCellsWereFilledAsksTheServerForTheListAgain) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(219));
    CNewUIInventoryCtrl grid;
    ASSERT_TRUE(Made(grid, 8, 4));
    // The wide item came from columns 6 and 7, so a single small item in column 7 is enough to
    // block its return.
    PickUp(grid, 6, 2, Make(kWide));
    ASSERT_TRUE(grid.AddItem(7, 2, Make(kSmall)));  // the server put another item there meanwhile
    const int before = grid.GetNumberOfItems();
    // Counted with the cursor's copy still alive, so the drop by one below shows that this copy
    // was freed.
    const int live = CNewUIItemMng::GetInstance()->GetLiveItemCount();
    CNewUIInventoryCtrl::ReturnPickedItem();
    // No other cell takes it (a later move would name the wrong slot): the copy goes and the list comes.
    EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
    EXPECT_EQ(grid.GetNumberOfItems(), before);
    EXPECT_EQ(CNewUIItemMng::GetInstance()->GetLiveItemCount(), live - 1);
    EXPECT_EQ(wire.Next(nettest::EncryptedSize(4)), (std::vector<uint8_t>{0xC1, 0x04, 0xF3, 0x10}));
    // Back in its own cells it asks for nothing.
    PickUp(grid, 0, 0, Make(kSmall));
    CNewUIInventoryCtrl::ReturnPickedItem();
    EXPECT_NE(grid.FindItem(0, 0), nullptr);
    // Quiet after the second return: the list is requested only when the old cells are taken.
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(ItemGrid, AnItemLetGoOverAGridIsSentByWhereItCameFrom) {
    // The second grid serves only as a source, and mouse positions are always taken over the
    // first. The small item put at (5, 0) makes the taken cell for the last case.
    CNewUIInventoryCtrl here, other;
    ASSERT_TRUE(Made(here, 8, 4, 100, 100));
    ASSERT_TRUE(Made(other, 8, 4, 300, 100));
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
            // For the equipment the slot is posX alone: with posY 1 it is still sent as 7, not as
            // 1 * 8 + 7 = 15.
            item->posX = 7;
            item->posY = 1;
            ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, item));
        }
        // Column 3 gives x = 100 + 60 + 10 = 170, the middle of the cell. A 1 x 1 item centred
        // there aims at exactly that cell.
        g_iMouseX = here.GetX() + 20 * c.overColumn + 10;
        g_iMouseY = here.GetY() + 10;
        std::string sent;
        // Builds a callback that notes which of the two was called and with what slots. An empty
        // string afterwards means that neither ran.
        const auto record = [&sent](const char* kind) {
            return [&sent, kind](const ITEM*, int from, int to) {
                sent = std::string(kind) + " " + std::to_string(from) + " " + std::to_string(to);
            };
        };
        // The result must agree with the callbacks: true only when a move was handed over.
        EXPECT_EQ(here.DropPickedItem(record("in"), record("within")), *c.sent != 0) << c.what;
        EXPECT_EQ(sent, c.sent) << c.what;
        // A refused drop keeps the item on the cursor, so it is removed before the next case lifts
        // another.
        CNewUIInventoryCtrl::DeletePickedItem();
    }
    g_iMouseX = savedX;
    g_iMouseY = savedY;
}

TEST_F(ItemGrid, WearIsTrackedForGearAndWingsAndStepsDownToBroken) {
    const struct {
        int type, level;
        bool tracked;
    } kinds[] = {
        {0, 0, true},     {6143, 0, true},  {2055, 0, false}, {2063, 0, false}, {6144, 0, true},
        {6144, 2, false}, {6656, 0, true},  {6662, 0, false}, {6676, 1, false}, {6676, 0, true},
        {6686, 0, true},  {6779, 3, true},  {6780, 0, false}, {7181, 0, false}, {6358, 0, true}, {6274, 0, true},
    };
    for (const auto& k : kinds) {
        ITEM item{};
        item.type = static_cast<int16_t>(k.type);
        // Level matters for some kinds: 6144 is tracked at level 0 but not at 2, and 6676 at 0 but
        // not at 1.
        item.levelOption = static_cast<uint32_t>(k.level << 3);
        EXPECT_EQ(CNewUIInventoryCtrl::IsColorTracked(&item), k.tracked) << k.type << " level " << k.level;
    }
    m_Table[kSmall].durability = 100;  // full durability at level 0
    const struct {
        int durability, before, after;
    } steps[] = {
        {0, 0, 4},  {1, 0, 3},  {20, 0, 3}, {21, 0, 2}, {30, 0, 2}, {31, 4, 1},
        {50, 0, 1}, {51, 3, 0}, {100, 1, 0}, {0, 5, 5}, {100, 5, 5},
    };
    for (const auto& s : steps) {
        ITEM item{};
        item.type = kSmall;
        item.durability = static_cast<uint8_t>(s.durability);
        item.colorState = static_cast<uint8_t>(s.before);
        CNewUIInventoryCtrl::UpdateColorState(&item);
        EXPECT_EQ(item.colorState, s.after) << "durability " << s.durability << " from " << s.before;
    }
}

TEST_F(ItemGrid, AHeldJewelShowsGreenOnlyOverWhatItWorksOn) {
    const auto item = [](int type, int level) {
        ITEM i{};
        i.type = static_cast<int16_t>(type);
        i.levelOption = static_cast<uint32_t>(level << 3);
        return i;
    };
    ITEM optioned = item(3072, 0);  // a shield with an additional option of 28
    optioned.specialCount = 2;
    optioned.specialId[0] = 85;
    optioned.specialValue[0] = 99;
    optioned.specialId[1] = 83;
    optioned.specialValue[1] = 28;
    // Same options on another kind: 28 is below the limit for a shield but already at the limit
    // for a sword, so the pair shows that the limit depends on the target.
    ITEM sword28 = optioned;
    sword28.type = 5;
    ITEM wing = item(6144, 0);  // id 86 counts four a level on wings: 7 -> 28
    wing.specialCount = 1;
    wing.specialId[0] = 86;
    wing.specialValue[0] = 7;
    ITEM excellent2 = item(6664, 3);
    // 0x41 has bits 0 and 6 set. Counting bit 6 would make two options and let 7370 accept it,
    // which the table below rules out.
    excellent2.excellent = 0x41;  // one option; bit 6 is no option
    ITEM harmony = item(5, 0);
    harmony.harmonyKind = 1;
    ITEM set = item(5, 0);
    set.setOption = 2;
    ITEM fenrir = item(6693, 0);
    fenrir.durability = 100;
    const struct {
        const char* what;
        int held;
        ITEM target;
        bool applies;
    } cases[] = {
        {"bless on +5", 7181, item(5, 5), true},
        {"bless on +6", 7181, item(5, 6), false},
        {"bless on a worn horn", 7181, fenrir, true},
        {"bless on arrows", 7181, item(2055, 0), false},
        {"soul on +8 wings", 7182, item(6180, 8), true},
        {"soul on +9", 7182, item(5, 9), false},
        {"life on a shield at 28", 7184, optioned, true},
        {"life on a sword at 28", 7184, sword28, false},
        {"life on wings at 28", 7184, wing, false},
        {"creation without luck", 7369, item(5, 0), true},
        {"creation with luck", 7369, optioned, false},
        {"one excellent pendant, low", 7372, excellent2, true},
        {"one excellent needs two", 7370, excellent2, false},
        {"one or two excellent", 7371, excellent2, true},
        {"harmony onto plain", 7210, item(5, 0), true},
        {"harmony onto harmony", 7210, harmony, false},
        {"harmony onto a set", 7210, set, false},
        {"refining needs harmony", 7211, harmony, true},
        {"refining plain", 7212, item(5, 0), false},
        {"not a jewel", 5, item(5, 0), false},
    };
    for (const auto& c : cases) {
        const ITEM held = item(c.held, 0);
        // With the last argument false only the jewel rules count, so a possible stack cannot turn
        // a case green.
        EXPECT_EQ(CNewUIInventoryCtrl::HeldItemApplies(&held, &c.target, false), c.applies) << c.what;
    }
    // In the inventory a stack it joins counts as well, in other windows not.
    ITEM potions = item(7168, 0), more = item(7168, 0);
    // One each is below the limit of 3 for this kind, so the two would join.
    potions.durability = more.durability = 1;
    EXPECT_TRUE(CNewUIInventoryCtrl::HeldItemApplies(&potions, &more, true));
    EXPECT_FALSE(CNewUIInventoryCtrl::HeldItemApplies(&potions, &more, false));
}

TEST_F(ItemGrid, StacksAndBundlesShowTheirCountInTheCorner) {
    const struct {
        int type, level, durability, shown;
    } cases[] = {
        {7168, 0, 2, 2}, {7168, 0, 1, 0}, {7262, 0, 45, 45}, {7301, 3, 9, 9},
        {6174, 2, 1, 30}, {6280, 0, 1, 10}, {1, 0, 20, 0},   {7181, 0, 5, 0},
    };
    for (const auto& c : cases) {
        ITEM item{};
        item.type = static_cast<int16_t>(c.type);
        item.levelOption = static_cast<uint32_t>(c.level << 3);
        item.durability = static_cast<uint8_t>(c.durability);
        EXPECT_EQ(CNewUIInventoryCtrl::StackNumberOf(&item), c.shown) << c.type;
    }
}

TEST_F(ItemGrid, TheHeldItemsCellsAreCutAtTheBorder) {
    CNewUIInventoryCtrl grid;
    ASSERT_TRUE(Made(grid, 8, 4, 100, 100));
    ITEM* square = Make(kTall);  // 2 x 3
    const struct {
        const char* what;
        int mouseX, mouseY;
        bool visible, clipped;
        int column, row, width, height;
    } cases[] = {
        {"inside", 130, 140, true, false, 1, 1, 2, 3},
        {"left half out", 100, 140, true, true, 0, 1, 1, 3},
        {"right half out", 260, 140, true, true, 7, 1, 1, 3},
        {"bottom rows out", 130, 170, true, true, 1, 2, 2, 2},
        {"above the top by a row", 130, 110, true, true, 1, 0, 2, 2},
        {"off the grid", 40, 140, false, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const CNewUIInventoryCtrl::TargetArea a = grid.GetTargetArea(square, c.mouseX, c.mouseY);
        EXPECT_EQ(a.visible, c.visible) << c.what;
        // Off the grid the other fields mean nothing and are not compared.
        if (!c.visible) continue;
        EXPECT_EQ(a.clipped, c.clipped) << c.what;
        EXPECT_EQ(std::vector<int>({a.column, a.row, a.width, a.height}),
                  std::vector<int>({c.column, c.row, c.width, c.height}))
            << c.what;
    }
}

TEST_F(ItemGrid, AMadeGridIsDrawnAtTheSideWindowsDepthWhileItAndItsOwnerAreShown) {
    CNewUIInventoryCtrl grid;
    CNewUIItemMng* items = CNewUISystem::GetInstance()->GetNewUIItemMng();
    // Both managers are required, while a null owner is accepted elsewhere in these tests. A
    // failed call leaves the grid unmade, so the real one below can still succeed.
    EXPECT_FALSE(grid.Create(nullptr, items, nullptr, 0, 0, 8, 4));
    EXPECT_FALSE(grid.Create(Render(), nullptr, nullptr, 0, 0, 8, 4));
    CNewUIMyInventory* owner = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    ASSERT_TRUE(grid.Create(Render(), items, owner, 100, 50, 8, 4));
    EXPECT_FALSE(Made(grid, 8, 8)) << "made once";
    VORN3B::CNewUI3DCamera* camera = Render()->FindCamera(VORN3B::UI3D_DEPTH_SIDE_WINDOWS);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->HasRenderObj(&grid));
    RECT rect;
    grid.GetRect(&rect);
    // 8 * 20 and 4 * 20 added to the corner (100, 50) give 260 and 130.
    EXPECT_EQ(std::vector<int>({rect.left, rect.top, rect.right, rect.bottom}), std::vector<int>({100, 50, 260, 130}));
    ITEM* tall = Make(kTall);
    ASSERT_TRUE(grid.AddItem(3, 1, tall));
    EXPECT_EQ(grid.GetEmptySlotCount(), 32 - 6);
    // Shown with its owner only.
    owner->Show(true);
    EXPECT_TRUE(grid.IsVisible());
    // Two conditions are needed: the grid's own flag and a shown owner. Here the owner is open and
    // the flag alone hides it; below, the flag is back and the closed owner hides it.
    grid.HideInventory();
    EXPECT_FALSE(grid.IsVisible());
    grid.ShowInventory();
    owner->Show(false);
    EXPECT_FALSE(grid.IsVisible());
    // Released: out of the camera, the item's reference given back, and ready to be made again.
    grid.Release();
    // The camera may go once it has nothing left to draw, so the old pointer is compared with a
    // new lookup before it is used.
    EXPECT_FALSE(camera == Render()->FindCamera(VORN3B::UI3D_DEPTH_SIDE_WINDOWS) && camera->HasRenderObj(&grid));
    // Only the fixture's reference is left, so teardown can still release the record.
    EXPECT_EQ(tall->refCount, 1);
    EXPECT_EQ(grid.GetNumberOfItems(), 0);
    EXPECT_EQ(grid.GetEmptySlotCount(), 0);
    EXPECT_TRUE(Made(grid, 8, 8));
    EXPECT_EQ(grid.GetEmptySlotCount(), 64);
}

TEST_F(ItemGrid, EveryWindowsGridIsDrawnByTheCameraAndHiddenWithItsWindow) {
    VORN3B::CNewUI3DCamera* camera = Render()->FindCamera(VORN3B::UI3D_DEPTH_SIDE_WINDOWS);
    ASSERT_NE(camera, nullptr);
    CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    const struct {
        const char* what;
        CNewUIInventoryCtrl* grid;
    } grids[] = {
        {"bag", bag->GetInventoryCtrl(0)},
        {"storage", GetNewUIStorageInventory()->GetInventoryCtrl()},
        {"NPC shop", GetNewUINPCShop()->GetInventoryCtrl()},
        {"mix", GetNewUIMixInventory()->GetInventoryCtrl()},
        {"own shop", GetNewUIMyShopInventory()->GetInventoryCtrl()},
        {"other shop", CNewUISystem::GetInstance()->GetNewUIPurchaseShopInventory()->GetInventoryCtrl()},
    };
    for (const auto& g : grids) {
        ASSERT_NE(g.grid, nullptr) << g.what;
        // Registration does not follow visibility: the grids are in the camera even with their
        // windows closed, and it is IsVisible that keeps them from being drawn.
        EXPECT_TRUE(camera->HasRenderObj(g.grid)) << g.what;
        EXPECT_FALSE(g.grid->IsVisible()) << g.what << ": its window is closed";
    }
}

TEST_F(ItemGrid, TheCursorItemIsCentredOnTheMouseAndAimsWithItsFirstCell) {
    CNewUIInventoryCtrl grid;
    ASSERT_TRUE(Made(grid, 8, 4, 80, 80));
    const int savedX = g_iMouseX, savedY = g_iMouseY;
    g_iMouseX = g_iMouseY = 100;
    const struct {
        int type;
        std::vector<int> rect;  // left, top, right, bottom
        // The tall item's corner is (80, 70), so the middle of its first cell is (90, 80). Less
        // the grid's origin of 80 that is (10, 0), cell (0, 0), although the mouse itself is over
        // (1, 1).
        int column, row;        // -1: off the grid
    } cases[] = {
        {kSmall, {90, 90, 110, 110}, 1, 1},  // the cell under (100, 100)
        {kTall, {80, 70, 120, 130}, 0, 0},   // under (90, 80)
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, Make(c.type)));
        CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
        VORN3B::CNewUI3DCamera* camera = Render()->FindCamera(VORN3B::UI3D_DEPTH_MSGBOX_AND_PICKED_ITEM);
        ASSERT_NE(camera, nullptr);
        EXPECT_TRUE(camera->HasRenderObj(held)) << "drawn above the grids";
        RECT rect;
        held->GetRect(&rect);
        EXPECT_EQ(std::vector<int>({rect.left, rect.top, rect.right, rect.bottom}), c.rect) << c.type;
        int column = -1, row = -1;
        EXPECT_TRUE(held->GetTargetPos(&grid, &column, &row)) << c.type;
        EXPECT_EQ(std::vector<int>({column, row}), std::vector<int>({c.column, c.row})) << c.type;
        EXPECT_EQ(held->GetTargetSlotIndex(&grid), c.row * 8 + c.column) << c.type;
        // No grid means no target, so callers may ask without checking first.
        EXPECT_FALSE(held->GetTargetPos(nullptr, &column, &row));
        CNewUIInventoryCtrl::DeletePickedItem();
        // As with a released grid, the camera is looked up again before the old pointer is used,
        // because it may be gone with its last object.
        EXPECT_FALSE(Render()->FindCamera(VORN3B::UI3D_DEPTH_MSGBOX_AND_PICKED_ITEM) == camera &&
                     camera->HasRenderObj(held));
    }
    // Its first cell off the grid.
    g_iMouseX = 75;
    ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, Make(kSmall)));
    int column = -1, row = -1;
    // A 1 x 1 item at x 75 aims with 75 itself, left of the grid's edge at 80, though its right
    // part reaches to 85. Overlap alone gives no target, and the slot index is -1.
    EXPECT_FALSE(CNewUIInventoryCtrl::GetPickedItem()->GetTargetPos(&grid, &column, &row));
    EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem()->GetTargetSlotIndex(&grid), -1);
    g_iMouseX = savedX;
    g_iMouseY = savedY;
}

}  // namespace
