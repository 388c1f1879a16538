// The hero's own personal-shop window (interface 14): the 8 x 4 grid of items for sale with their prices,
// the shop title, the buttons that open and close the shop, and its price and opening boxes.
#pragma once
#include <cstdint>
#include <string>

#include "ui/classic/text_input_box.h"
#include "ui/framework/amount_msgbox_layout.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/item_msgbox.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/text_input_msgbox.h"
#include "ui/framework/window_image_set.h"

struct ITEM;
class CNewUIInventoryCtrl;

constexpr int MY_SHOP_SLOTS = 32;  // an 8 x 4 grid

// C1 3F 01 [wire slot][price, 32-bit LE], encrypted: the price of an item before or after it moved in.
void SendRequestPersonalShopPrice(int wireSlot, int price);
// C1 3F 02 [title, 36 bytes], encrypted: the shop opens, or takes the new title.
void SendRequestCreatePersonalShop(const std::string& title);
// C1 3F 03, encrypted: the shop closes.
void SendRequestDestroyPersonalShop();

class CNewUIMyShopInventory : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int COLUMNS = 8;
    static constexpr int ROWS = 4;
    static constexpr int FIRST_WIRE_SLOT = 204;
    static constexpr int WIRE_WINDOW = 4;  // the move request's window code of the shop grid
    // A typed price at or above this is applied without the confirmation box.
    static constexpr int CONFIRMED_PRICE_LIMIT = 999999999;

    CNewUIMyShopInventory() = default;
    ~CNewUIMyShopInventory() override;
    int GetInterfaceId() const override { return 14; }
    float GetLayerDepth() override { return 3.2f; }
    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // The title entry back at 200 x 14 after a change of resolution.
    void ResetTitleBoxSize() { m_TitleBox.SetSize(200, 14); }
    CUITextInputBox& GetTitleBox() { return m_TitleBox; }
    // What the title entry holds, as UTF-8.
    std::string GetTitle() const;
    void ClearTitle();
    // 3 hides the entry, any other state shows it; 0 also focuses it. The entry is emptied in every case.
    void SetTitleBoxState(int state);

    // Shop cell 0 to 31 takes the item made from the wire bytes; cells beyond the grid are ignored.
    bool InsertItem(int cell, const uint8_t* bytes);
    void DeleteItem(int cell);
    void RemoveAllItems();
    // The item covering the cell, or null.
    ITEM* FindItem(int cell) const;
    CNewUIInventoryCtrl* GetInventoryCtrl() const { return m_pNewInventoryCtrl; }

    // The server confirmed the shop open (true) or closed: the buttons follow.
    void SetShopOpened(bool opened);
    bool IsShopOpened() const { return m_bIsShopOpened; }
    // The open button greyed and inert (where no shop may open), or usable.
    void LockOpenButton();
    void UnlockOpenButton();
    bool IsOpenButtonLocked() const { return m_Buttons[1].IsLocked(); }

    int GetSourceSlot() const { return m_iSourceSlot; }
    void SetSourceSlot(int slot) { m_iSourceSlot = slot; }
    int GetTargetSlot() const { return m_iTargetSlot; }
    void SetTargetSlot(int slot) { m_iTargetSlot = slot; }
    bool IsPriceBoxOpen() const { return m_bPriceBoxOpen; }
    void SetPriceBoxOpen(bool open) { m_bPriceBoxOpen = open; }
    // The price the confirmation box waits to apply.
    int GetPendingPrice() const { return m_iPendingPrice; }
    void SetPendingPrice(int price) { m_iPendingPrice = price; }
    // The confirmed price: for the held item before its move into the shop, or for the re-priced one.
    void ApplyPrice(int price);
    // The open button: a shop with every item priced and a title opens (at once when it is open already).
    void OpenShop();
    // 204 + the cell under the mouse, -1 when none.
    int GetPointedSlot() const;

    std::string m_Title;  // the title where no entry was made (without a window system)

private:
    bool ProcessGridClick();
    void OpenPriceBox();
    void RenderTexts() const;

    CNewUIInventoryCtrl* m_pNewInventoryCtrl = nullptr;
    VORN3B::CNewUIButton m_Buttons[3];
    CUITextInputBox m_TitleBox;
    int m_iTargetSlot = -1;
    int m_iSourceSlot = -1;
    int m_iPendingPrice = 0;
    bool m_bIsShopOpened = false;
    bool m_bPriceBoxOpen = false;
    VORN3B::CWindowImageSet m_Images;
};

CNewUIMyShopInventory* GetNewUIMyShopInventory();

// Text 1129 over a digits-only field of eight: OK takes the price (none or 0 keeps the box open).
class CPersonalShopItemValueMsgBoxLayout : public VORN3B::CAmountMsgBoxLayout {
public:
    bool SetLayout() override;
};

// The priced item's model, the typed price in red (text 1132) and text 1133: OK applies the price the box
// keeps.
class CPersonalShopItemValueCheckMsgBoxLayout : public VORN3B::TMsgBoxLayout<VORN3B::CNewUI3DItemCommonMsgBox> {
public:
    bool SetLayout() override;
};

// Text 1131: OK opens the shop under the typed title.
class CPersonalshopCreateMsgBoxLayout : public VORN3B::TMsgBoxLayout<VORN3B::CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};
