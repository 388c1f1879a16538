// The hero's own personal-shop window (least form: the shop title, its entry's size and its 32 items).
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include <cstdint>
#include <string>

#include "ui/classic/text_input_box.h"

struct ITEM;

constexpr int MY_SHOP_SLOTS = 32;  // an 8 x 4 grid

class CNewUIMyShopInventory : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 14; }
    float GetLayerDepth() override { return 3.2f; }
    CNewUIMyShopInventory() { m_TitleBox.Init(nullptr, 200, 14, 25, 0); }
    // The title entry back at 200 x 14 after a change of resolution.
    void ResetTitleBoxSize() { m_TitleBox.SetSize(200, 14); }
    CUITextInputBox& GetTitleBox() { return m_TitleBox; }
    const std::string& GetTitle() const { return m_Title; }
    void ClearTitle() { m_Title.clear(); }

    // Shop slot 0 to 31 takes the item made from the wire bytes; slots beyond the grid are ignored.
    bool InsertItem(int slot, const uint8_t* bytes);
    void DeleteItem(int slot);
    void RemoveAllItems();
    ITEM* FindItem(int slot) const { return slot >= 0 && slot < MY_SHOP_SLOTS ? m_pItems[slot] : nullptr; }

    std::string m_Title;  // what the title entry holds; the entry comes with the window

private:
    CUITextInputBox m_TitleBox;
    ITEM* m_pItems[MY_SHOP_SLOTS] = {};
};

CNewUIMyShopInventory* GetNewUIMyShopInventory();
