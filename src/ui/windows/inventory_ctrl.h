// The item grid of the item windows and the one item held on the cursor (least form: the items and the
// cells they cover, free space, stacking, and the cursor item with where it came from).
#pragma once
#include <cstdint>
#include <vector>

struct ITEM;
class CNewUIInventoryCtrl;

// The item on the cursor: a copy of the item, and the grid it came from (none: the hero's equipment).
class CNewUIPickedItem {
public:
    CNewUIPickedItem(CNewUIInventoryCtrl* source, ITEM* copy) : m_pSrcInventory(source), m_pPickedItem(copy) {}
    ~CNewUIPickedItem();
    CNewUIPickedItem(const CNewUIPickedItem&) = delete;
    CNewUIPickedItem& operator=(const CNewUIPickedItem&) = delete;
    CNewUIInventoryCtrl* GetOwnerInventory() const { return m_pSrcInventory; }
    ITEM* GetItem() const { return m_pPickedItem; }

private:
    CNewUIInventoryCtrl* m_pSrcInventory;
    ITEM* m_pPickedItem;
};

class CNewUIInventoryCtrl {
public:
    CNewUIInventoryCtrl(int columns, int rows);
    ~CNewUIInventoryCtrl();
    CNewUIInventoryCtrl(const CNewUIInventoryCtrl&) = delete;
    CNewUIInventoryCtrl& operator=(const CNewUIInventoryCtrl&) = delete;

    // Puts the item with its top-left cell there, shared (its reference count goes up); false when any
    // cell it would cover is outside the grid or taken.
    bool AddItem(int column, int row, ITEM* item);
    // Takes the item out of its cells and gives up the grid's reference.
    void RemoveItem(ITEM* item);
    // The item covering the cell, or null.
    ITEM* FindItem(int column, int row) const;
    ITEM* FindItem(int cellIndex) const;
    // The item's top-left cell index, -1 when the grid does not hold it.
    int GetIndexByItem(const ITEM* item) const;
    int GetNumberOfItems() const { return static_cast<int>(m_vecItem.size()); }
    int GetNumberOfColumn() const { return m_iColumns; }
    // Whether a block of width x height fits free with its top-left cell at start.
    bool CheckSlot(int start, int width, int height) const;
    bool CanMove(int column, int row, const ITEM* item) const;
    // The first cell in row order where a block of width x height fits, -1 none.
    int FindEmptySlot(int width, int height) const;
    // Whether the held item can join the target's stack.
    static bool IsStackable(const ITEM* held, const ITEM* target);

    // The one cursor item of the client.
    static CNewUIPickedItem* GetPickedItem();
    // Picks up a copy of the item; source is null for an item taken from the equipment (its posX is
    // the slot and its posY 1). False while another item is held.
    static bool CreatePickedItem(CNewUIInventoryCtrl* source, ITEM* item);
    static void DeletePickedItem();
    // Puts the held item back where it came from, then forgets it.
    static void ReturnPickedItem();

private:
    int m_iColumns;
    int m_iRows;
    std::vector<ITEM*> m_vecItem;             // the items in the order they were added
    std::vector<uint32_t> m_pdwItemCheckBox;  // per cell, the key of the item covering it, 0 free
};
