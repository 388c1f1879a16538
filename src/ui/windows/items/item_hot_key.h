// The four item quick slots of the bottom frame (Q, W, E, R): the family of types each uses, the item it
// takes from the bag, its count, the use request and the models and counts it draws.
#pragma once

constexpr int ITEM_HOT_KEYS = 4;

// Whether an item type may go on a quick slot (the potions, scrolls and the like of group 14).
bool IsHotKeyItem(int itemType);

class CNewUIItemHotKey {
public:
    CNewUIItemHotKey();
    virtual ~CNewUIItemHotKey() = default;

    // A type that may not be bound clears the slot; slot -1 does nothing.
    void SetHotKey(int slot, int itemType, int level);
    int GetHotKeyType(int slot) const;
    int GetHotKeyLevel(int slot) const;
    // The range of item types the slot uses, lowest and highest.
    void GetHotKeyCommonItem(int slot, int* lo, int* hi) const;
    // countMode false: the bag slot the slot's use takes, -1 none; true: the matching items carried.
    int GetHotKeyItemIndex(int slot, bool countMode) const;
    // Q, W, E and R; false when one was handled.
    bool UpdateKeyEvent();
    // A right click on a slot uses it.
    void UpdateMouseEvent();
    void RenderItems();
    void RenderItemCounts();

private:
    bool InSlot(int slot) const { return slot >= 0 && slot < ITEM_HOT_KEYS; }
    // The trade and storage rule, then the request and its sound.
    void UseItem(int bagSlot);

    int m_iTypes[ITEM_HOT_KEYS];
    int m_iLevels[ITEM_HOT_KEYS];
};
