// The hero's inventory window (least form: the bag items that quests count, the repair mode, the equip
// rule) and the one item-move request of the client.
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include <cstdint>

struct ITEM;

constexpr int INVENTORY_BAG_SLOTS = 192;  // wire slots 12 to 203
// Bag page 0 is 8 x 8 cells, each expansion page 8 x 4; a bag slot counts cells over the pages in order.
constexpr int INVENTORY_COLUMNS = 8;
constexpr int INVENTORY_FIRST_PAGE_ROWS = 8;
constexpr int INVENTORY_EXPANSION_ROWS = 4;
constexpr int INVENTORY_PAGES = 5;

// Non-zero while the inventory's repair button is on: the cursor and the repair-price text read it.
extern int32_t g_iRepairMode;
// 2 when the last repair-price tooltip described a damaged item, 1 one at full durability, 0 none.
extern int32_t g_RepairTooltipState;

// Where an item in transit came from: the owner marker, the slot there and the owner's third value.
struct EquipMoveSource {
    int owner;
    int slot;
    int extra;
};
constexpr int EQUIP_MOVE_FROM_EQUIPMENT = 1;  // owner marker of the hero's equipment

// One item move at a time for the whole client: set by the request, cleared by its answer.
extern bool g_bItemMovePending;
extern ITEM g_EquipMoveItem;
extern EquipMoveSource g_EquipMoveSource;

// The item's 12 wire bytes, rebuilt from the record.
void WriteItemWireBytes(const ITEM& item, uint8_t* out);
// C3 0x24 [srcWindow][srcSlot][item, 12 bytes][dstWindow][dstSlot]; nothing while a move is
// outstanding or without an item. True when it sent.
bool SendRequestEquipmentItem(int srcWindow, int srcSlot, const ITEM* item, int dstWindow, int dstSlot);
// Price of the NPC-shop purchase waiting for its answer, 0 when none.
extern int32_t g_iBuyPendingPrice;
// Asks for the shop item at stockSlot (row x 8 + column); nothing is sent while a purchase is unanswered.
void SendRequestBuy(int stockSlot, int price);

// Empties the hero's 12 equipment slots and the inventory's bag.
void ClearAllItems();

class CNewUIMyInventory : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 13; }
    float GetLayerDepth() override { return 4.2f; }
    ~CNewUIMyInventory();
    // Puts an item made from the 12-byte wire item into a bag slot (0 to 191), replacing what was there.
    bool InsertItem(int slot, const uint8_t* bytes);
    // STAND-IN (inventory): the first free bag slot, first page included, for the item; -1 when the
    // bag is full. The least form counts slots, not the item's size. mode 0 shows nothing.
    int FindEmptySlotForItem(const ITEM* item, int mode) const;
    void ClearItems();
    // Takes the item out of bag slot 0 to 191 and frees it.
    void DeleteItem(int slot);
    // Equipment slot 0 to 11 of HeroAttributes takes the item made from the wire bytes, or is emptied
    // (least form: the slot alone; the hero's parts follow on the next equipment refresh).
    void EquipItem(int slot, const uint8_t* bytes);
    void UnequipItem(int slot);
    void UnequipAllItems();
    // Number of items over all bag pages; GetItemByIndex(n) is the n-th of them in page order.
    int GetTotalItemCount() const;
    ITEM* GetItemByIndex(int n) const;
    // The item in a bag slot, null for none or a slot outside the bag.
    ITEM* FindItemBySlot(int slot, int mode) const;
    // The same read forward: pages in order, on a page rows from the top and each row left to right.
    int FindItemIndex(int type, int level = -1) const;
    // The first-met item of the type: pages in order, on a page the columns from right to left and each
    // from the bottom row up; its bag slot (top-left cell), -1 for none. level -1 takes any level.
    int FindItemReverseIndex(int type, int level = -1) const;
    // Bag cells over all pages that items of the type cover.
    int CountCellsOfType(int type) const;
    // An item of the type in the bag, or, with the cursor included, held on the cursor.
    bool HasItemOfType(int type, bool withCursor) const;
    // The bag slot of a mana potion, the largest kind first; -1 when the bag holds none.
    int FindManaPotion() const;
    // The wire slot under the mouse: equipment 0 to 11, a bag cell + 12, -1 for none. The least form
    // draws no grid, so the mouse is over none.
    int GetPointedSlot() const { return -1; }
    // Whether the hero may wear the item in equipment slot 0 to 11: class and grade, the statistic and
    // level requirements (harmony reductions included), and the slot kinds of both hands.
    static bool CanEquip(int slot, const ITEM* item);
    int GetRepairMode() const { return g_iRepairMode; }

private:
    // The item whose cells hold the bag cell (page, column, row), and its slot.
    ITEM* ItemCovering(int page, int column, int row, int* slot) const;

    ITEM* m_pBag[INVENTORY_BAG_SLOTS] = {};
};
