// The NPC shop window, interface 12: the stock grid of the NPC the hero talks to, buying, selling,
// repairing one by one or all at once, and the gamble shop's confirmation.
#pragma once
#include <cstdint>

#include "ui/framework/msgbox_layout.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

struct ITEM;
class CNewUIInventoryCtrl;

namespace VORN3B {
class CNewUI3DItemCommonMsgBox;
}

// Highest zen a sale may bring the hero to.
constexpr uint32_t NPC_SHOP_ZEN_LIMIT = 2000000000u;

// C3 0x33 [wire slot]: the item in that slot is sold to the NPC.
void SendRequestSell(int wireSlot);

class CNewUINPCShop : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int COLUMNS = 8;
    static constexpr int ROWS = 15;
    static constexpr int REPAIR_OFF = 1;
    static constexpr int REPAIR_ON = 2;

    CNewUINPCShop() = default;
    ~CNewUINPCShop() override;
    int GetInterfaceId() const override { return 12; }
    float GetLayerDepth() override { return 4.55f; }

    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    void OpeningProcess() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    CNewUIInventoryCtrl* GetInventoryCtrl() const { return m_pNewInventoryCtrl; }
    // A stock entry (slot 0 to 119, row x 8 + column) from its 12 wire bytes.
    bool InsertItem(int stockSlot, const uint8_t* bytes);

    void SetTaxRate(int percent) { m_iTaxRate = percent; }
    int GetTaxRate() const { return m_iTaxRate; }
    void SetRepairShop(bool on) { m_bRepairShop = on; }
    bool IsRepairShop() const { return m_bRepairShop; }
    int GetRepairState() const { return m_iRepairState; }
    // The state alone, the inventory's repair mode untouched.
    void SetRepairState(int state) { m_iRepairState = state; }
    void ToggleRepairMode();
    int GetPointedSlot() const;
    void SetSelectedItemKey(uint32_t key) { m_dwSelectedItemKey = key; }
    ITEM* GetSelectedItem() const;
    void SetSellPending(bool on) { m_bSellPending = on; }
    bool IsSellPending() const { return m_bSellPending; }
    bool IsBuyArmed() const { return m_bBuyArmed; }

    // The cursor item dropped onto the stock grid is sold; true when the drop was handled.
    bool SellPickedItem();
    bool UpdateButtons();

private:
    void SetButtonInfo();
    void BuyItem(const ITEM* item);

    CNewUIInventoryCtrl* m_pNewInventoryCtrl = nullptr;
    int m_iRepairState = REPAIR_OFF;
    int m_iTaxRate = 0;
    bool m_bRepairShop = false;
    bool m_bBuyArmed = false;
    VORN3B::CNewUIButton m_BtnRepair;
    VORN3B::CNewUIButton m_BtnRepairAll;
    uint32_t m_dwSelectedItemKey = 0;
    bool m_bSellPending = false;
    VORN3B::CWindowImageSet m_Images;
};

// The NPC shop of the window system, or null before the game-scene windows are made.
CNewUINPCShop* GetNewUINPCShop();

// The wire slot of the cursor item for a sale: its bag slot + 12, its equipment slot, and for an item
// of another window's grid its source slot when `keepOtherSource`, else -1 (no sale); -1 without one.
int GetPickedItemSellSlot(bool keepOtherSource);

namespace VORN3B {

// The gamble merchant's purchase: the chosen stock item with text 1612; OK buys it.
class CGambleBuyMsgBoxLayout : public TMsgBoxLayout<CNewUI3DItemCommonMsgBox> {
public:
    bool SetLayout() override;
};

// Selling an item the client guards: the cursor item with texts 536 to 538; OK sells it.
class CHighValueItemCheckMsgBoxLayout : public TMsgBoxLayout<CNewUI3DItemCommonMsgBox> {
public:
    bool SetLayout() override;
};

}  // namespace VORN3B
