// The window of another player's personal shop, interface 15: the shop's 8 x 4 grid of priced items,
// its title and whose shop it is.
#pragma once
#include <cstdint>
#include <string>

#include "ui/framework/common_msgbox.h"
#include "ui/framework/item_msgbox.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

class CNewUIInventoryCtrl;

class CNewUIPurchaseShopInventory : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int COLUMNS = 8;
    static constexpr int ROWS = 4;

    CNewUIPurchaseShopInventory() = default;
    ~CNewUIPurchaseShopInventory() override;
    int GetInterfaceId() const override { return 15; }
    float GetLayerDepth() override { return 3.2f; }
    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool ClosingProcess() override;

    // The character index of the shop's owner in the character table, -1 when none.
    int GetShopCharacterIndex() const { return m_iShopCharacterIndex; }
    CNewUIInventoryCtrl* GetInventoryCtrl() const { return m_pNewInventoryCtrl; }
    // A listed item at grid cell 0-31 (wire slot - 204); false outside the grid.
    bool InsertItem(int cell, const uint8_t* bytes);
    // The item covering the cell leaves the grid.
    void DeleteItem(int cell);
    void RemoveAllItems();
    // The cell the buyer picked, the one a purchase answer takes away; -1 none.
    int GetSelectedCell() const { return m_iSelectedCell; }
    void SetSelectedCell(int cell) { m_iSelectedCell = cell; }
    // 204 + the cell under the mouse, -1 when none.
    int GetPointedSlot() const;
    // The buy box's OK: the request for the selected item, while it and its seller are still there.
    void SendPurchase() const;

    // Set by the receive handlers of the shop's item list.
    std::string m_strShopTitle;
    int m_iShopCharacterIndex = -1;

private:
    // The caption, the seller's title and the notes on buying.
    void RenderTexts() const;

    VORN3B::CWindowImageSet m_Images;
    VORN3B::CNewUIButton m_CloseButton;
    CNewUIInventoryCtrl* m_pNewInventoryCtrl = nullptr;
    int m_iSelectedCell = -1;
};

// The selected item's model and text 1100: OK buys it.
class CPersonalShopItemBuyMsgBoxLayout : public VORN3B::TMsgBoxLayout<VORN3B::CNewUI3DItemCommonMsgBox> {
public:
    bool SetLayout() override;
};
