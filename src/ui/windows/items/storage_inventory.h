// The storage inventory (interface 8): one page of the hero's warehouse in an 8 x 15 grid, its zen,
// the charge, the page buttons, and the state of its lock.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

struct ITEM;
class CNewUIInventoryCtrl;

// The warehouse charge for a hero of that level and master level, with or without the lock.
int ComputeStorageCharge(int level, int masterLevel, bool locked);

// C1 0xFF 0 [page, 32-bit]: the server sends that warehouse page.
void SendRequestStoragePage(int page);
// C1 0x82: the hero leaves the warehouse.
void SendRequestStorageExit();

class CNewUIStorageInventory : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int COLUMNS = 8;
    static constexpr int ROWS = 15;
    // Ticks a page request may wait for its list before the window stops waiting (4 s of 40 ms).
    static constexpr int LOADING_TIMEOUT_TICKS = 100;

    CNewUIStorageInventory() = default;
    ~CNewUIStorageInventory() override;
    int GetInterfaceId() const override { return 8; }
    float GetLayerDepth() override { return 2.2f; }

    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    bool ClosingProcess() override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    CNewUIInventoryCtrl* GetInventoryCtrl() const { return m_pNewInventoryCtrl; }
    // A warehouse entry (slot 0 to 119, row x 8 + column) from its 12 wire bytes.
    bool InsertItem(int slot, const uint8_t* bytes);
    // The server moved an item into the warehouse slot: it leaves the cursor and shows there.
    void InsertMovedItem(int slot, const uint8_t* bytes);
    // The page's list has arrived: the window stops waiting and the page buttons work again.
    void OnPageLoaded();
    // Empties the grid.
    void RemoveAllItems();
    // A page request is on its way; the inventory window leaves the mouse alone meanwhile.
    bool IsLoading() const { return m_bLoading; }
    // The server's answer to a lock request: 0 and 1 the lock state, 10, 11 and 13 refusals shown in a
    // box, 12 the lock opened.
    void ProcessLockResult(int result);
    void SetPageInfo(uint8_t page, uint8_t count);
    int GetCurrentPage() const { return m_byLockValues[0]; }
    int GetPageCount() const { return m_byLockValues[1]; }
    bool IsLocked() const { return m_iLockState != 0; }
    bool IsLockOpened() const { return m_bLockOpened; }
    int GetPointedSlot() const;
    bool UpdateButtons();
    // Moves a warehouse item into the bag (wire slot 12-203) or onto an equipment slot (0-11).
    void SendRequestItemToInventory(const ITEM* item, int slot, int wireSlot);
    // Right-clicks: a bag item under the cursor goes into the first free warehouse place, a warehouse
    // item into the first free bag place; one such move at a time.
    void AutoMoveFromInventory();
    void AutoMoveToInventory();
    bool IsAutoMoving() const;
    // The right-click move ends without an answer to wait for.
    void StopAutoMove();
    // A withdrawal that waits for the lock's PIN; the server's lock result 12 sends it.
    void SetPendingWithdraw(int amount);
    bool IsWithdrawPending() const { return m_bWithdrawPending; }
    int GetPendingAmount() const { return m_iPendingAmount; }
    // The bag wire slot an item taken out waits to go to; -1 when none waits.
    int GetPendingTargetSlot() const { return m_iPendingTargetSlot; }
    // The answers to a right-click move: the bag item left (into the warehouse), the warehouse item
    // left (into the bag), or the move was refused.
    void RemoveAutoMovedItem();
    void CancelAutoMove();
    // The title line: "Loading..." while a page is on its way, else the name and the lock state.
    void FormatTitle(char* out, size_t size) const;

    int m_iLockState = 0;
    bool m_bLockOpened = false;
    // The current page and the page count, as the lock message gives them.
    uint8_t m_byLockValues[2] = {0, 0};

private:
    void SetLockImage();
    void RequestPage(int page, VORN3B::CNewUIButton& button);
    void ProcessGridDrop();
    void SendRequestItemToStorage(const ITEM* item, int wireSlot, int slot);
    void PerformPendingAction();
    void ClearPendingAction();

    CNewUIInventoryCtrl* m_pNewInventoryCtrl = nullptr;
    VORN3B::CNewUIButton m_Buttons[5];
    bool m_bWithdrawPending = false;
    int m_iPendingAmount = 0;
    int m_iPendingTargetSlot = -1;
    bool m_bLoading = false;
    int m_iLoadingTicks = 0;
    VORN3B::CWindowImageSet m_Images;
};

// The storage inventory of the window system, or null before the game-scene windows are made.
CNewUIStorageInventory* GetNewUIStorageInventory();
