// The hero's inventory window: the twelve equipment slots, the bag pages with their item queries, the
// zen, the buttons and keys, the mouse pass with dropping on the ground; and the item-move request.
#pragma once
#include <cstdint>
#include <vector>

#include "items/repair_price_tooltip.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

struct ITEM;
class CNewUIInventoryCtrl;
class CNewUIPickedItem;

constexpr int INVENTORY_BAG_SLOTS = 192;  // wire slots 12 to 203
// Bag page 0 is 8 x 8 cells, each expansion page 8 x 4; a bag slot counts cells over the pages in order.
constexpr int INVENTORY_COLUMNS = 8;
constexpr int INVENTORY_FIRST_PAGE_ROWS = 8;
constexpr int INVENTORY_EXPANSION_ROWS = 4;
constexpr int INVENTORY_PAGES = 5;
constexpr int INVENTORY_WIDTH = 190;
constexpr int INVENTORY_HEIGHT = 429;

// Non-zero while the inventory's repair button is on: the cursor and the repair-price text read it.
extern int32_t g_iRepairMode;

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
// C3 0x23 [tile x][tile y][wire slot]: the item goes on the ground there.
void SendRequestDropItem(int tileX, int tileY, int wireSlot);
// C3 0x34 [wire slot][kind]: kind 0 at an NPC's repair shop, 1 from the inventory.
void SendRequestRepair(int wireSlot, int kind);
// C3 F3 10: the server sends the whole inventory again, which puts every grid right.
void SendRequestInventory();

// The equipment slot whose item follows the cursor (it stays worn until the move is answered), -1 none.
int GetLiftedEquipmentSlot();

// Empties the hero's 12 equipment slots and the inventory's bag.
void ClearAllItems();

class CNewUIMyInventory : public VORN3B::CNewUIEmptyWindow, public VORN3B::INewUI3DRenderObj {
public:
    CNewUIMyInventory();
    ~CNewUIMyInventory() override;
    int GetInterfaceId() const override { return 13; }
    float GetLayerDepth() override { return 4.2f; }

    // Registers under 13, joins the 3D render manager (the window system's when none is given), makes
    // the five bag grids and loads the pictures.
    bool Create(VORN3B::CNewUIManager* manager, VORN3B::CNewUI3DRenderMng* renderMng = nullptr, int x = 0, int y = 0);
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
    void Render3D() override;
    bool IsVisible() override { return CNewUIObj::IsVisible(); }

    // Pages in use: none until the join tells the number of opened expansion pages, then 1 + that, at
    // most 5; pages at or above it are invisible to every query, insert and the mouse.
    void SetExpansionPageCount(int expansions);
    int GetPageCount() const;
    bool IsValidPage(int page) const;
    CNewUIInventoryCtrl* GetInventoryCtrl(int page) const;
    // The page of a grid among the pages in use, -1 for another window's grid or null.
    int GetInventoryCtrlIndex(const CNewUIInventoryCtrl* grid) const;
    // page 5: every page in use.
    void LockInventory(int page);
    void UnlockInventory(int page);

    static int GetPageOfSlot(int bagSlot);
    static int GetSlotInPage(int bagSlot, int firstPageSize);
    static int ToBagSlot(int cell, int page);
    static int ToBagSlotXY(int column, int row, int page);
    // The first page on which the held item's top-left cell lies over a cell; that page is kept.
    int GetPickedItemTargetCell(const CNewUIPickedItem* picked);
    int ToBagSlotOfTargetPage(int cell, int page) const;
    int GetTargetPage() const { return m_iTargetPage; }

    // Puts an item made from the 12-byte wire item into a bag slot (0 to 191).
    bool InsertItem(int bagSlot, const uint8_t* bytes);
    // Takes out the item covering the slot, or the cursor item that was picked up there.
    void DeleteItem(int bagSlot);
    void RemoveAllItems();
    // page 0: the slot's own page.
    ITEM* FindItemBySlot(int bagSlot, int page = 0) const;
    int FindItemIndex(int type, int level = -1) const;
    int FindItemReverseIndex(int type, int level = -1) const;
    ITEM* FindItemByType(int type) const;
    bool HasItemOfType(int type, bool includeCursor) const;
    int GetItemAmount(int type, int level) const;
    // Bag cells that items of the type cover.
    int GetItemCountOfType(int type) const;
    int GetTotalItemCount() const;
    ITEM* GetItemByIndex(int n) const;
    // *page is the page count when nothing lies there.
    ITEM* FindItemAtPt(int x, int y, int* page) const;
    int FindEmptySlot(int width, int height) const;
    int FindEmptySlotForItem(const ITEM* item) const;
    // The wire slot under the mouse: equipment 0 to 11, a bag cell + 12, -1 for none.
    int GetPointedSlot() const;
    int FindManaPotion() const;
    void SetStandbyItemKey(uint32_t key) { m_dwStandbyItemKey = key; }
    ITEM* GetStandbyItem() const;
    int GetStandbyItemSlot() const;

    // Whether the hero may wear the item in equipment slot 0 to 11: class and grade, the slot kinds of
    // both hands, the statistic and level requirements, the pets and the worlds that forbid mounts.
    static bool IsEquipable(int slot, const ITEM* item);
    // Equipment slot 0 to 11 takes the item made from the wire bytes, after the old one left.
    void EquipItem(int slot, const uint8_t* bytes);
    void UnequipItem(int slot);
    void UnequipAllItems();
    static void OnEquipItem(ITEM* slotItem);
    static void OnUnequipItem(ITEM* slotItem);
    static void RefreshHeroParts();
    int GetPointedEquipmentSlot() const { return m_iPointedSlot; }
    // The mouse on the equipment slots; true when it handled the event.
    bool ProcessEquipmentMouse();
    // Over the bag: the held item dropped there, a right-clicked item used or worn, a repair click;
    // true when handled.
    bool ProcessBagMouse();

    int IsRepairMode() const { return g_iRepairMode; }
    void SetRepairMode(bool on);
    void ToggleRepairMode();
    void SetRepairEnabled(bool on) { m_bRepairEnabled = on; }
    bool IsRepairEnabled() const { return m_bRepairEnabled; }
    bool IsMyShopEnabled() const { return m_bMyShopEnabled; }
    bool CanOpenMyShop() const;
    void SetMyShopButtonOpen();
    void SetMyShopButtonClose();
    int GetMyShopButtonState() const { return m_iMyShopButtonState; }

    void ShowExpansionPages();
    void HideExpansionPages();
    int PlaceExpansionPages();
    int RenderExpansionPages();
    bool IsExpansionShown() const { return m_bExpansionShown; }

    static void ClearLButtonState();
    static void ClearRButtonState();
    // The end of an item window's mouse pass: outside the window's rect the mouse goes on (true);
    // inside, a right press is the window's and clears the right button, so the bag uses no item
    // through it, and so is a left button that is not up.
    static bool FinishWindowMouseEvent(int x, int y, int width, int height);
    bool UpdateButtons();

private:
    void SetEquipmentSlotInfo();
    void SetButtonInfo();
    void LoadImages();
    void UnloadImages();
    void RenderEquippedItems();
    void RenderButtons();
    // The set-option and socket labels over the equipment; hovered, their lists are drawn above the models.
    void RenderSetOption();
    void RenderSocketOption();
    // The tooltip of the hovered equipment slot: its repair price in repair mode, else the item's own.
    void RenderEquipmentToolTip(int slot);
    // Run by the 3D render manager after the item models: kind 1 the set options, 2 the socket bonus,
    // any other the tooltip of equipment slot index.
    static void RenderUI2DCallback(uintptr_t window, uint32_t index, uint32_t kind);
    // The held item onto the ground under the cursor; its result ends the mouse pass.
    bool DropPickedItemOnGround(bool* noGround);
    bool AnyTradingWindowOpen() const;

    struct EquipmentSlotInfo {
        int x, y, width, height, texture;
    };

    VORN3B::CWindowModelPlace m_ModelPlace;
    CNewUIInventoryCtrl* m_pNewInventoryCtrl[INVENTORY_PAGES] = {};
    EquipmentSlotInfo m_EquipmentSlots[12] = {};
    int m_iPointedSlot = -1;
    VORN3B::CNewUIButton m_BtnRepair;
    VORN3B::CNewUIButton m_BtnExit;
    VORN3B::CNewUIButton m_BtnMyShop;
    VORN3B::CNewUIButton m_BtnExpansion;
    bool m_bExpansionShown = false;
    int m_iTargetPage = 0;
    uint32_t m_dwStandbyItemKey = 0;
    bool m_bRepairEnabled = false;
    bool m_bMyShopEnabled = false;
    int m_iMyShopButtonState = 0;
    std::vector<int> m_listPage;
    VORN3B::CWindowImageSet m_Images;
};
