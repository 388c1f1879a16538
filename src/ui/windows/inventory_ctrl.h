// The item grid of the item windows and the one item held on the cursor (least form: the cells that
// hold items, and the cursor item with where it came from).
#pragma once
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

    // Puts the item at a cell, shared (its reference count goes up); false outside the grid or on a
    // cell that holds an item.
    bool AddItem(int column, int row, ITEM* item);
    // Takes the item out of its cell and gives up the grid's reference.
    void RemoveItem(ITEM* item);
    ITEM* FindItem(int column, int row) const;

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
    std::vector<ITEM*> m_Cells;  // the item whose top-left cell this is
};
