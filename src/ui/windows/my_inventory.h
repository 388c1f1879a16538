// The hero's inventory window (least form: the bag items that quests count, the repair mode).
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include <cstdint>

struct ITEM;

constexpr int INVENTORY_BAG_SLOTS = 192;  // wire slots 12 to 203

// Non-zero while the inventory's repair button is on: the cursor and the repair-price text read it.
extern int32_t g_iRepairMode;

class CNewUIMyInventory : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 13; }
    float GetLayerDepth() override { return 4.2f; }
    ~CNewUIMyInventory();
    // Puts an item made from the 12-byte wire item into a bag slot (0 to 191), replacing what was there.
    bool InsertItem(int slot, const uint8_t* bytes);
    void ClearItems();
    // Number of items over all bag pages; GetItemByIndex(n) is the n-th of them in page order.
    int GetTotalItemCount() const;
    ITEM* GetItemByIndex(int n) const;
    // The wire slot under the mouse: equipment 0 to 11, a bag cell + 12, -1 for none. The least form
    // draws no grid, so the mouse is over none.
    int GetPointedSlot() const { return -1; }

private:
    ITEM* m_pBag[INVENTORY_BAG_SLOTS] = {};
};
