// The item grid of the item windows and the one item held on the cursor: the items and the cells they
// cover, free space, stacking, the pick-up under the mouse, where a held item would land, and the
// cursor item with where it came from.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "assets/asset_loads.h"
#include "ui/framework/new_ui_3d_render.h"

struct ITEM;
class CNewUIItemMng;
class CNewUIInventoryCtrl;

// A rectangle in interface units: its left and top edge, and one past its right and bottom edge.
struct RECT {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};
// A top-left corner and a size in interface units.
struct InterfacePoint {
    int32_t x = 0, y = 0;
};
struct InterfaceSize {
    int32_t cx = 0, cy = 0;
};
// The rectangle of the corner and size into rect (nothing for none).
void GetRectOf(const InterfacePoint& pos, const InterfaceSize& size, RECT* rect);

// The item on the cursor: a copy of the item, and the grid it came from (none: the hero's equipment).
// It draws itself on the layer above every window's item models.
class CNewUIPickedItem : public VORN3B::INewUI3DRenderObj {
public:
    CNewUIPickedItem() = default;
    virtual ~CNewUIPickedItem();
    CNewUIPickedItem(const CNewUIPickedItem&) = delete;
    CNewUIPickedItem& operator=(const CNewUIPickedItem&) = delete;
    // Holds a copy of the item, drawn centred on the cursor from now on; false without a 3D render
    // manager, a manager or an item, or when no copy could be made.
    bool Create(CNewUIItemMng* mng, CNewUIInventoryCtrl* source, ITEM* item);
    // Out of the render manager, and the copy given back.
    void Release();
    CNewUIInventoryCtrl* GetOwnerInventory() const { return m_pSrcInventory; }
    ITEM* GetItem() const { return m_pPickedItem; }
    // The cell it was taken from in its grid, its equipment slot without a grid, -1 neither.
    int GetSourceSlot() const;
    // Where the item was last drawn.
    void GetRect(RECT* rect) const;
    // The target grid's cell under the held item's top-left cell: false off the grid.
    bool GetTargetPos(const CNewUIInventoryCtrl* target, int* column, int* row) const;
    // The same as a cell index, -1 off the grid.
    int GetTargetSlotIndex(const CNewUIInventoryCtrl* target) const;
    void ShowPickedItem() { m_bShow = true; }
    void HidePickedItem() { m_bShow = false; }
    bool IsVisible() const { return m_bShow; }
    bool IsVisible() override { return m_bShow; }
    // Draws the copy centred on the cursor, nearer than the items in the grids.
    void Render3D() override;

private:
    CNewUIItemMng* m_pNewItemMng = nullptr;
    CNewUIInventoryCtrl* m_pSrcInventory = nullptr;
    ITEM* m_pPickedItem = nullptr;
    bool m_bShow = true;
    InterfacePoint m_Pos;
    InterfaceSize m_Size;
    VORN3B::CNewUI3DRenderMng* m_pNew3DRenderMng = nullptr;  // the manager it is drawn by
};

constexpr int INVENTORY_SQUARE = 20;  // interface units per cell

// Drawn by the render manager it is made with, at the side windows' depth: its item models, then its
// stack numbers and tooltip queued by its Render.
class CNewUIInventoryCtrl : public VORN3B::INewUI3DRenderObj {
public:
    CNewUIInventoryCtrl() = default;
    virtual ~CNewUIInventoryCtrl();
    CNewUIInventoryCtrl(const CNewUIInventoryCtrl&) = delete;
    CNewUIInventoryCtrl& operator=(const CNewUIInventoryCtrl&) = delete;

    // Columns x rows free cells at (x, y), drawn by the render manager and shown while the owner (when
    // given) is; false, nothing changed, without either manager or when already made.
    bool Create(VORN3B::CNewUI3DRenderMng* renderMng, CNewUIItemMng* itemMng, VORN3B::INewUIBase* owner, int x,
                int y, int columns, int rows);
    // The grid's pictures, as its Create loads them.
    static void VisitPictures(AssetLoadVisitor& visitor);
    // Empties the grid and undoes Create; the grid can be made again.
    void Release();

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
    ITEM* GetItem(int listIndex) const;
    int GetNumberOfColumn() const { return m_nColumn; }
    int GetNumberOfRow() const { return m_nRow; }
    // A record made from the wire bytes at the cell; false (nothing kept) when it does not fit.
    bool AddItem(int cellIndex, const uint8_t* bytes);
    void RemoveAllItems();
    ITEM* FindItemByKey(uint32_t key) const;
    ITEM* FindItemByType(int type) const;
    ITEM* FindItemAtPt(int x, int y) const;
    // Top-left cell of the first item of the type (and level, -1 any) in the order they were added.
    int FindItemIndex(int type, int level) const;
    // The same met column by column from the last, each from the bottom row up.
    int FindItemIndexReverse(int type, int level) const;
    // Durabilities of the matching items added up, an item of durability 0 counting one.
    int GetItemCount(int type, int level) const;
    int GetItemCellCount(int type) const;
    int GetEmptySlotCount() const;

    void SetPos(int x, int y) {
        m_Pos.x = x;
        m_Pos.y = y;
    }
    int GetX() const { return m_Pos.x; }
    int GetY() const { return m_Pos.y; }
    void GetRect(RECT* rect) const;
    // The cell under the point: false (nothing written) off the grid.
    bool GetSquarePosAtPt(int x, int y, int* column, int* row) const;
    // The same as a cell index, -1 off the grid.
    int GetSquareIndexAtPt(int x, int y) const;
    bool CheckPtInRect(int x, int y) const;
    void ShowInventory() { m_bShow = true; }
    void HideInventory() { m_bShow = false; }
    // Shown, and so is its owner.
    bool IsVisible() override;
    // A locked grid, or one in repair mode, lets nothing be picked up.
    void LockInventory() { m_bLock = true; }
    void UnlockInventory() { m_bLock = false; }
    bool IsLocked() const { return m_bLock; }
    // Repair mode also turns the tooltip into the repair price.
    void SetRepairMode(bool on) {
        m_bRepairMode = on;
        m_ToolTipType = on ? 2 : 1;
    }
    // 1 item, 2 repair price, 3 sell price, 4 and 5 the item as a shop of those kinds shows it.
    void SetToolTipType(int type) { m_ToolTipType = type; }
    int GetToolTipType() const { return m_ToolTipType; }
    // The item whose tooltip the grid shows; it holds a reference while it shows it.
    void CreateItemToolTip(ITEM* item);
    void DeleteItemToolTip();
    const ITEM* GetToolTipItem() const { return m_pToolTipItem; }
    // The tooltip of the item under the mouse, drawn from the 3D pass above the models.
    void RenderToolTip() const;
    // The stack and bundle numbers in the items' corners.
    void RenderNumbers() const;
    static void RenderCallback(uintptr_t grid, uint32_t type, uint32_t unused);
    bool IsRepairMode() const { return m_bRepairMode; }
    void SetEventState(int state) { m_EventState = state; }
    int GetEventState() const { return m_EventState; }
    int GetPointedSquareIndex() const { return m_iPointedSquareIndex; }
    // The cell under the mouse, the mouse state back to idle off the items, and the items' wear colours.
    bool Update();
    // A release over an item with the cursor empty lifts it onto the cursor: false, the event used.
    bool UpdateMouseEvent();
    // The colours of the held item's landing cells: free ones in the normal colour, taken ones in the
    // warning colour. The combining window turns the normal colour into its warning to refuse a drop.
    void SetSquareColorNormal(float r, float g, float b) { SetColour(m_SquareColorNormal, r, g, b); }
    void GetSquareColorNormal(float* out) const { CopyColour(m_SquareColorNormal, out); }
    void SetSquareColorWarning(float r, float g, float b) { SetColour(m_SquareColorWarning, r, g, b); }
    void GetSquareColorWarning(float* out) const { CopyColour(m_SquareColorWarning, out); }
    // The cells (and with the frame its border), and where the held item would land.
    void Render(bool drawFrame);
    // The items' models in their cells.
    void Render3D() override;
    // Whether a block of width x height fits free with its top-left cell at start.
    bool CheckSlot(int start, int width, int height) const;
    bool CanMove(int column, int row, const ITEM* item) const;
    // The first cell in row order where a block of width x height fits, -1 none.
    int FindEmptySlot(int width, int height) const;
    // Whether the held item can join the target's stack.
    static bool IsStackable(const ITEM* held, const ITEM* target);
    // Whether the item's cells warn of its wear, and its wear step into ColorState: 0 fine, 1-3 ever
    // more worn, 4 broken; a marked item (5) keeps its mark.
    static bool IsColorTracked(const ITEM* item);
    static void UpdateColorState(ITEM* item);
    // Whether the held item (a jewel, say) works on the target, so that its taken cell shows green;
    // in the inventory a stack the held item joins counts too.
    static bool HeldItemApplies(const ITEM* held, const ITEM* target, bool inventory);
    // The number drawn in an item's corner: the pieces of a stack, the jewels of a bundle; 0 none.
    static int StackNumberOf(const ITEM* item);
    // The cells the held item would cover, cut at the border (cut: clipped); visible false when it
    // is not over the grid at all.
    struct TargetArea {
        bool visible = false;
        bool clipped = false;
        int column = 0, row = 0, width = 0, height = 0;
    };
    TargetArea GetTargetArea(const ITEM* held, int mouseX, int mouseY) const;
    // Whether the last drawing of the held item's cells was cut at the border.
    bool IsOutOfRange() const { return m_bOutOfRange; }

    // A move request of a window holding this grid: the item, where it is and where it goes (a bag
    // place by its wire slot, a place here by its cell).
    using MoveSender = std::function<void(const ITEM* item, int from, int to)>;
    // Right-click moves between this grid and the bag, one at a time: the mouse point where one began
    // finds its item again when the server answers. The bag item under the mouse goes to this grid's
    // first free place for it (unless accept refuses it), or this grid's item under the mouse to the
    // bag's; the move is pending before send is called, and send may cancel it. False: none started.
    bool AutoMoveFromBag(const std::function<bool(const ITEM*)>& accept, const MoveSender& send);
    bool AutoMoveToBag(const MoveSender& send);
    bool IsAutoMoving() const { return m_bAutoMoving; }
    // The server's answers: the item reached this grid (its bag copy goes), it reached the bag (its
    // copy here goes), or the move was refused.
    void RemoveAutoMovedBagItem();
    void RemoveAutoMovedItem();
    void CancelAutoMove() { m_bAutoMoving = false; }
    // This grid's item the pending move takes to the bag, or null.
    ITEM* GetAutoMovedItem() const;

    // Where the held item would land here and where it comes from.
    struct PickedItemDrop {
        enum Source { NONE, BAG, EQUIPMENT, OWN };
        Source source = NONE;  // NONE: nothing held, or it is another window's
        const ITEM* item = nullptr;
        int target = -1;    // the cell under its top-left cell, -1 off the grid
        bool fits = false;  // whether its cells there are free
        int from = -1;      // its bag wire slot, its equipment slot or its cell here
    };
    PickedItemDrop GetPickedItemDrop() const;
    // The held item let go where it fits: one from the bag or the equipment goes to bringIn, one of
    // this grid's own to moveWithin. False: nothing was sent.
    bool DropPickedItem(const MoveSender& bringIn, const MoveSender& moveWithin) const;

    // The one cursor item of the client.
    static CNewUIPickedItem* GetPickedItem();
    // Picks up a copy of the item; source is null for an item taken from the equipment (its posX is
    // the slot and its posY 1). False while another item is held.
    static bool CreatePickedItem(CNewUIInventoryCtrl* source, ITEM* item);
    static void DeletePickedItem();
    // Puts the held item back where it came from, then forgets it.
    static void ReturnPickedItem();

private:
    // The cells' and the frame's pictures, held while the grid is made.
    static void LoadImages();
    static void UnloadImages();
    void BeginAutoMove();
    static void SetColour(float* colour, float r, float g, float b) {
        colour[0] = r;
        colour[1] = g;
        colour[2] = b;
    }
    static void CopyColour(const float* colour, float* out) {
        for (int i = 0; i < 3; ++i) out[i] = colour[i];
    }

    VORN3B::CNewUI3DRenderMng* m_pNew3DRenderMng = nullptr;
    CNewUIItemMng* m_pNewItemMng = nullptr;
    VORN3B::INewUIBase* m_pOwner = nullptr;
    std::vector<ITEM*> m_vecItem;  // the items in the order they were added
    InterfacePoint m_Pos;
    InterfaceSize m_Size;
    int m_nColumn = 0;
    int m_nRow = 0;
    std::vector<uint32_t> m_pdwItemCheckBox;  // per cell, the key of the item covering it, 0 free
    int m_EventState = 0;                     // 0 idle, 1 armed over a cell with the button up, 2 picked up
    int m_iPointedSquareIndex = -1;
    bool m_bShow = true;
    bool m_bLock = false;
    int m_ToolTipType = 1;
    ITEM* m_pToolTipItem = nullptr;
    float m_SquareColorNormal[3] = {0.1f, 0.4f, 0.8f};
    float m_SquareColorWarning[3] = {1.0f, 0.2f, 0.2f};  // rewritten by each drawing of a taken landing cell
    bool m_bRepairMode = false;
    bool m_bOutOfRange = true;
    bool m_bAutoMoving = false;
    int m_iAutoMoveX = 0, m_iAutoMoveY = 0;
};

// A window's grid, made with the given render manager (the window system's when none is given) and
// the run's item manager: null when it could not be made.
CNewUIInventoryCtrl* MakeInventoryCtrl(VORN3B::INewUIBase* owner, int x, int y, int columns, int rows,
                                       VORN3B::CNewUI3DRenderMng* renderMng = nullptr);
// Releases and deletes a window's grid; nothing for none.
void ReleaseInventoryCtrl(CNewUIInventoryCtrl*& grid);

// The cut-scene director's way to put the held item back (it does not stand on the windows).
void ReturnPickedInventoryItem();
// Cells an item covers; an item kind the table does not size takes one cell.
void ItemCells(const ITEM* item, int* width, int* height);
