// The item grid's cells and the cursor item.
#include "ui/windows/items/inventory_ctrl.h"

#include <algorithm>
#include <cstddef>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "characters/passes/equipment_parts.h"
#include "characters/upcalls.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/one_of.h"
#include "core/render_state.h"
#include "data/items/harmony_options.h"
#include "data/hero_attributes.h"
#include "data/items/item_durability.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "data/pet_info.h"
#include "data/items/socket_items.h"
#include "data/items/tooltip_tables.h"
#include "data/world_number.h"
#include "items/item_predicates.h"
#include "items/repair_price_tooltip.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_scroll_bar.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/my_shop_inventory.h"

namespace {
// Keeps items in a grid of cells and carries one item at a time on the cursor. A grid stores its
// contents twice, as a list of records and as an array with the item's key in each cell it covers,
// and AddItem and RemoveItem change both together. Update finds the cell under the mouse, and
// UpdateMouseEvent uses it to lift an item or open its tooltip. The lifted item is a clone held in
// this one pointer, shared by all grids. Render draws the cells and queues numbers and tooltips,
// which come back through RenderCallback, while Render3D draws the models.
CNewUIPickedItem* s_pPickedItem = nullptr;
// Wire slots 0 to 11 are the equipment; the bag's places follow.
constexpr int kFirstBagWireSlot = MAX_EQUIPMENT;

// Null when there is no window system or no inventory yet, so callers test the result.
CNewUIMyInventory* Bag() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? ui->GetNewUIMyInventory() : nullptr;
}

}  // namespace

// The size is never below 1 by 1: an unknown type, a missing item table or a zero in the table all
// give 1, so loops over an item's cells run at least once.
void ItemCells(const ITEM* item, int* width, int* height) {
    *width = *height = 1;
    if (!g_ItemInfo || item->type < 0 || item->type >= MAX_ITEM_TYPES) return;
    *width = std::max(1, static_cast<int>(g_ItemInfo[item->type].width));
    *height = std::max(1, static_cast<int>(g_ItemInfo[item->type].height));
}

CNewUIPickedItem::~CNewUIPickedItem() { Release(); }

// Refuses when this object already holds an item. The source may be null, which is how an item
// from the equipment comes in.
bool CNewUIPickedItem::Create(CNewUIItemMng* mng, CNewUIInventoryCtrl* source, ITEM* item) {
    VORN3B::CNewUI3DRenderMng* renderMng = CNewUISystem::GetInstance()->GetNewUI3DRenderMng();
    if (!renderMng || !mng || !item || m_pPickedItem) return false;
    m_pNewItemMng = mng;
    m_pSrcInventory = source;
    // The cursor gets its own copy, so the source grid can drop its record right after. The copy's
    // posX and posY also tell GetSourceSlot where the item came from.
    m_pPickedItem = mng->CloneItem(item);
    if (!m_pPickedItem) return false;
    m_pNew3DRenderMng = renderMng;
    renderMng->Add3DRenderObj(this, VORN3B::UI3D_DEPTH_MSGBOX_AND_PICKED_ITEM);
    int w, h;
    ItemCells(m_pPickedItem, &w, &h);
    m_Size.cx = w * INVENTORY_SQUARE;
    m_Size.cy = h * INVENTORY_SQUARE;
    m_Pos.x = g_iMouseX - m_Size.cx / 2;
    m_Pos.y = g_iMouseY - m_Size.cy / 2;
    return true;
}

// The pointers are cleared on the way, so the destructor's call after an explicit release finds
// nothing left to do.
void CNewUIPickedItem::Release() {
    // The manager it was put in, unless the window system made its managers again since.
    if (m_pNew3DRenderMng && m_pNew3DRenderMng == CNewUISystem::GetInstance()->GetNewUI3DRenderMng())
        m_pNew3DRenderMng->Remove3DRenderObj(this);
    m_pNew3DRenderMng = nullptr;
    if (m_pPickedItem && m_pNewItemMng) m_pNewItemMng->ReleaseItem(m_pPickedItem);
    m_pPickedItem = nullptr;
    m_pSrcInventory = nullptr;
}

// Right and bottom lie one past the last pixel, which matches the test in CheckPtInRect. A null
// rectangle is ignored.
void GetRectOf(const InterfacePoint& pos, const InterfaceSize& size, RECT* rect) {
    if (!rect) return;
    rect->left = pos.x;
    rect->top = pos.y;
    rect->right = pos.x + size.cx;
    rect->bottom = pos.y + size.cy;
}

void CNewUIPickedItem::GetRect(RECT* rect) const { GetRectOf(m_Pos, m_Size, rect); }

CNewUIInventoryCtrl::~CNewUIInventoryCtrl() { Release(); }

// A grid that still has cells or items refuses to be created again; Release has to run first. The
// owner may be null, and the grid's visibility then depends on its own flag alone.
bool CNewUIInventoryCtrl::Create(VORN3B::CNewUI3DRenderMng* renderMng, CNewUIItemMng* itemMng,
                                 VORN3B::INewUIBase* owner, int x, int y, int columns, int rows) {
    if (!m_pdwItemCheckBox.empty() || !m_vecItem.empty() || !renderMng || !itemMng || columns < 1 || rows < 1)
        return false;
    m_pNew3DRenderMng = renderMng;
    renderMng->Add3DRenderObj(this, VORN3B::UI3D_DEPTH_SIDE_WINDOWS);
    m_pNewItemMng = itemMng;
    m_pOwner = owner;
    SetPos(x, y);
    m_nColumn = columns;
    m_nRow = rows;
    m_Size.cx = columns * INVENTORY_SQUARE;
    m_Size.cy = rows * INVENTORY_SQUARE;
    // One key per cell, row by row, with 0 for a free cell.
    m_pdwItemCheckBox.assign(static_cast<std::size_t>(columns * rows), 0);
    LoadImages();
    return true;
}

void CNewUIInventoryCtrl::Release() {
    // The render manager pointer doubles as the mark of a created grid, so a second call, such as
    // the destructor's, stops here.
    if (!m_pNew3DRenderMng) return;
    // The cursor item points back to its source grid, and DeletePickedItem calls into that grid,
    // so an item lifted from here must go while the grid still exists.
    if (s_pPickedItem && s_pPickedItem->GetOwnerInventory() == this) DeletePickedItem();
    // Queued numbers and tooltips carry the grid's raw pointer, so they are taken out before the
    // grid goes away.
    m_pNew3DRenderMng->DeleteUI2DEffect(RenderCallback);
    // This needs the item manager to give the records back, so it comes before that pointer is
    // cleared.
    RemoveAllItems();
    UnloadImages();
    m_pdwItemCheckBox.clear();
    m_pNew3DRenderMng->Remove3DRenderObj(this);
    m_pNew3DRenderMng = nullptr;
    m_pNewItemMng = nullptr;
    m_pOwner = nullptr;
    // From here on the settings go back to their starting values, so that the same object can be
    // created again.
    m_Pos = {};
    m_Size = {};
    m_nColumn = m_nRow = 0;
    m_EventState = 0;
    m_iPointedSquareIndex = -1;
    m_bShow = true;
    m_bLock = false;
    m_ToolTipType = 1;
    SetSquareColorNormal(0.1f, 0.4f, 0.8f);
    SetSquareColorWarning(1.0f, 0.2f, 0.2f);
    m_bRepairMode = false;
    m_bOutOfRange = true;
    m_bAutoMoving = false;
    m_iAutoMoveX = m_iAutoMoveY = 0;
}

// The caller owns the grid and hands it to ReleaseInventoryCtrl. Null comes back when Create
// refuses, for instance for zero columns. Without a render manager the window system's own is
// used.
CNewUIInventoryCtrl* MakeInventoryCtrl(VORN3B::INewUIBase* owner, int x, int y, int columns, int rows,
                                       VORN3B::CNewUI3DRenderMng* renderMng) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    auto* grid = new CNewUIInventoryCtrl;
    if (grid->Create(renderMng ? renderMng : ui->GetNewUI3DRenderMng(), CNewUIItemMng::GetInstance(), owner, x, y,
                     columns, rows))
        return grid;
    delete grid;
    return nullptr;
}

// Takes the pointer by reference and clears it, so a repeated call does nothing.
void ReleaseInventoryCtrl(CNewUIInventoryCtrl*& grid) {
    if (!grid) return;
    grid->Release();
    delete grid;
    grid = nullptr;
}

bool CNewUIInventoryCtrl::IsVisible() { return m_bShow && (!m_pOwner || m_pOwner->IsVisible()); }

void CNewUIInventoryCtrl::GetRect(RECT* rect) const { GetRectOf(m_Pos, m_Size, rect); }

// Tells whether a block of free cells starts at this cell. The first test keeps a block from
// wrapping into the next row: with 8 columns, start 7 and width 2 make 9 and fail. The lower edge
// is checked cell by cell: in 8 by 4, start 24 with height 2 reaches cell 32 of 32. A released
// grid has 0 cells and returns before the division by its column count.
bool CNewUIInventoryCtrl::CheckSlot(int start, int width, int height) const {
    const int cells = m_nColumn * m_nRow;
    if (start < 0 || start >= cells || width < 1 || height < 1 || start % m_nColumn + width > m_nColumn)
        return false;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            const int cell = start + j * m_nColumn + i;
            if (cell >= cells || m_pdwItemCheckBox[static_cast<std::size_t>(cell)] != 0) return false;
        }
    return true;
}

bool CNewUIInventoryCtrl::CanMove(int column, int row, const ITEM* item) const {
    // Column and row are tested apart because the joined index would hide an error: column 8 of
    // row 0 in an 8-column grid is also cell 8, the start of row 1.
    if (!item || column < 0 || row < 0 || column >= m_nColumn || row >= m_nRow) return false;
    int w, h;
    ItemCells(item, &w, &h);
    return CheckSlot(row * m_nColumn + column, w, h);
}

// Searches row by row from the top left and returns the first cell where the whole block fits, or
// -1.
int CNewUIInventoryCtrl::FindEmptySlot(int width, int height) const {
    for (int cell = 0; cell < m_nColumn * m_nRow; ++cell)
        if (cell % m_nColumn <= m_nColumn - width && CheckSlot(cell, width, height)) return cell;
    return -1;
}

// This grid is the destination. Nothing moves here: the request goes out and the item stays in the
// bag until RemoveAutoMovedBagItem. It refuses while an item is held or an earlier move is still
// open. An empty accept lets each known item type through.
bool CNewUIInventoryCtrl::AutoMoveFromBag(const std::function<bool(const ITEM*)>& accept, const MoveSender& send) {
    CNewUIMyInventory* bag = Bag();
    if (s_pPickedItem || m_bAutoMoving || !bag) return false;
    int page = 0;
    const ITEM* item = bag->FindItemAtPt(g_iMouseX, g_iMouseY, &page);
    if (!item || item->type < 0 || item->type >= MAX_ITEM_TYPES || (accept && !accept(item))) return false;
    int w, h;
    ItemCells(item, &w, &h);
    const int place = FindEmptySlot(w, h);
    if (place == -1) return false;
    // The move is marked before the request is sent, so whatever handles the answer finds it open.
    BeginAutoMove();
    // The bag's places are shifted past the 12 equipment slots on the wire, so place 5 goes out as
    // 17. The target stays a plain cell index of this grid.
    send(item, CNewUIMyInventory::ToBagSlotXY(item->posX, item->posY, page) + kFirstBagWireSlot, place);
    PlaySoundEffect(29);
    return true;
}

// The reverse direction: the source is a plain cell index of this grid, and the bag place found
// for the item carries the equipment shift.
bool CNewUIInventoryCtrl::AutoMoveToBag(const MoveSender& send) {
    CNewUIMyInventory* bag = Bag();
    if (s_pPickedItem || m_bAutoMoving || !bag) return false;
    const ITEM* item = FindItemAtPt(g_iMouseX, g_iMouseY);
    if (!item) return false;
    const int place = bag->FindEmptySlotForItem(item);
    if (place == -1) return false;
    BeginAutoMove();
    send(item, item->posY * m_nColumn + item->posX, place + kFirstBagWireSlot);
    PlaySoundEffect(29);
    return true;
}

// The move is remembered by the mouse point, not by an item pointer, so the later removal looks up
// what lies at that point then.
void CNewUIInventoryCtrl::BeginAutoMove() {
    m_bAutoMoving = true;
    m_iAutoMoveX = g_iMouseX;
    m_iAutoMoveY = g_iMouseY;
}

// Ends the move even when no item is found at the point, so the next automatic move can start. The
// item may lie on any bag page, hence the page from the lookup.
void CNewUIInventoryCtrl::RemoveAutoMovedBagItem() {
    if (!m_bAutoMoving) return;
    m_bAutoMoving = false;
    CNewUIMyInventory* bag = Bag();
    int page = 0;
    if (ITEM* moved = bag ? bag->FindItemAtPt(m_iAutoMoveX, m_iAutoMoveY, &page) : nullptr)
        bag->GetInventoryCtrl(page)->RemoveItem(moved);
}

void CNewUIInventoryCtrl::RemoveAutoMovedItem() {
    if (!m_bAutoMoving) return;
    m_bAutoMoving = false;
    if (ITEM* moved = FindItemAtPt(m_iAutoMoveX, m_iAutoMoveY)) RemoveItem(moved);
}

// Looks at the item of the open move without ending it.
ITEM* CNewUIInventoryCtrl::GetAutoMovedItem() const {
    return m_bAutoMoving ? FindItemAtPt(m_iAutoMoveX, m_iAutoMoveY) : nullptr;
}

// Describes where the held item came from and where it would land here. The meaning of the source
// number depends on its kind: a wire slot for the bag, a cell index for this grid, an equipment
// slot for worn items.
CNewUIInventoryCtrl::PickedItemDrop CNewUIInventoryCtrl::GetPickedItemDrop() const {
    PickedItemDrop drop;
    if (!s_pPickedItem || !s_pPickedItem->GetItem()) return drop;
    drop.item = s_pPickedItem->GetItem();
    drop.target = s_pPickedItem->GetTargetSlotIndex(this);
    // The target index is split again for the fit test: 19 in an 8-column grid is column 3, row 2.
    // The -1 for no target is ruled out first.
    drop.fits = drop.target != -1 && CanMove(drop.target % m_nColumn, drop.target / m_nColumn, drop.item);
    const CNewUIInventoryCtrl* owner = s_pPickedItem->GetOwnerInventory();
    CNewUIMyInventory* bag = Bag();
    const int page = bag && owner ? bag->GetInventoryCtrlIndex(owner) : -1;
    // The bag is asked before this grid, so for a grid that is itself a bag page the source counts
    // as the bag and not as its own.
    if (page != -1) {
        drop.source = PickedItemDrop::BAG;
        drop.from = CNewUIMyInventory::ToBagSlot(s_pPickedItem->GetSourceSlot(), page) + kFirstBagWireSlot;
    } else if (owner == this) {
        drop.source = PickedItemDrop::OWN;
        drop.from = s_pPickedItem->GetSourceSlot();
    } else if (!owner && drop.item->posY == 1) {
        drop.source = PickedItemDrop::EQUIPMENT;
        drop.from = s_pPickedItem->GetSourceSlot();
    }
    return drop;
}

// Only calls the matching sender; the item stays on the cursor. False means that nothing was sent,
// because the item does not fit or its origin is unknown.
bool CNewUIInventoryCtrl::DropPickedItem(const MoveSender& bringIn, const MoveSender& moveWithin) const {
    const PickedItemDrop drop = GetPickedItemDrop();
    if (!drop.fits || drop.source == PickedItemDrop::NONE) return false;
    (drop.source == PickedItemDrop::OWN ? moveWithin : bringIn)(drop.item, drop.from, drop.target);
    return true;
}

bool CNewUIInventoryCtrl::AddItem(int column, int row, ITEM* item) {
    // A record without a key cannot mark its cells.
    if (!item || item->key == 0 || !m_pNewItemMng || !CanMove(column, row, item)) return false;
    // The grid takes a reference of its own, and the caller keeps and later drops the one it had.
    m_pNewItemMng->AddRef(item);
    item->posX = static_cast<uint8_t>(column);
    item->posY = static_cast<uint8_t>(row);
    int w, h;
    ItemCells(item, &w, &h);
    // Each covered cell gets the key. A 2 by 2 item at column 3, row 1 of an 8-column grid fills
    // cells 11, 12, 19 and 20.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            m_pdwItemCheckBox[static_cast<std::size_t>((row + j) * m_nColumn + column + i)] = item->key;
    m_vecItem.push_back(item);
    return true;
}

// A pointer that is not in the list is ignored. The pointer must not be used after the call, since
// the grid's reference is gone by then.
void CNewUIInventoryCtrl::RemoveItem(ITEM* item) {
    const auto found = std::find(m_vecItem.begin(), m_vecItem.end(), item);
    if (found == m_vecItem.end()) return;
    if (item == m_pToolTipItem) DeleteItemToolTip();
    m_vecItem.erase(found);
    // Cells are found by key, so keys have to be unique within a grid. This reads the record and
    // therefore comes before DeleteItem, which may free it.
    std::replace(m_pdwItemCheckBox.begin(), m_pdwItemCheckBox.end(), static_cast<uint32_t>(item->key), 0u);
    m_pNewItemMng->DeleteItem(item);
}

// Any cell an item covers leads to the same record, because they share its key. A key that has no
// record in the list gives null.
ITEM* CNewUIInventoryCtrl::FindItem(int cellIndex) const {
    if (cellIndex < 0 || cellIndex >= m_nColumn * m_nRow) return nullptr;
    const uint32_t key = m_pdwItemCheckBox[static_cast<std::size_t>(cellIndex)];
    if (key == 0) return nullptr;
    for (ITEM* item : m_vecItem)
        if (item->key == key) return item;
    return nullptr;
}

ITEM* CNewUIInventoryCtrl::FindItem(int column, int row) const {
    if (column < 0 || row < 0 || column >= m_nColumn || row >= m_nRow) return nullptr;
    return FindItem(row * m_nColumn + column);
}

// The pointer is looked for in the list before it is read, so one that has left the grid gives -1
// without being touched.
int CNewUIInventoryCtrl::GetIndexByItem(const ITEM* item) const {
    if (std::find(m_vecItem.begin(), m_vecItem.end(), item) == m_vecItem.end()) return -1;
    return item->posY * m_nColumn + item->posX;
}

// For types with a limit, the held and the lying stack are each compared with it, not their sum:
// at limit 3, two stacks of 2 pass and a stack of 3 fails.
bool CNewUIInventoryCtrl::IsStackable(const ITEM* held, const ITEM* target) {
    if (!held || !target || held->type != target->type) return false;
    const int t = held->type;
    const auto below = [&](int limit) { return held->durability < limit && target->durability < limit; };
    if (t == 7175) return below(250);
    if ((t >= 7168 && t <= 7174) || t == 7176 || (t >= 7206 && t <= 7208) || (t >= 7214 && t <= 7218) ||
        (t >= 7246 && t <= 7250) || (t >= 7253 && t <= 7255))
        return below(3);
    if (t == 7238 || t == 7239 || t == 7258 || t == 7262 || t == 7301) return below(50);
    if (t == 7256) return below(10);
    if (t == 7257) return below(30);
    if (t == 7268) return below(255);
    if (t == 7269) return below(5);
    // These two types have no limit here but must match in levelOption.
    if (t == 2055 || t == 2063) return held->levelOption == target->levelOption;
    return (t >= 6688 && t <= 6690) || t == 7197 || t == 7278;
}

// Tells which items get a cell colour from their wear. Those that fail keep the colour state they
// have, since Render updates only tracked ones.
bool CNewUIInventoryCtrl::IsColorTracked(const ITEM* item) {
    if (!item || item->type < 0) return false;
    const int t = item->type;
    if (t < 6144) return t != 2055 && t != 2063;  // arrows and bolts count pieces, not wear
    const int level = ItemLevelOf(item);
    // Types below 6144 have returned by now, so level 2 rules out only the later types; 6676 is
    // ruled out at level 1 as well.
    if (level == 2 || (t == 6676 && level == 1)) return false;
    static const int kTracked[][2] = {
        {6656, 6661}, {6664, 6666}, {6668, 6669}, {6676, 6684}, {6693, 6698}, {6720, 6721}, {6732, 6732},
        {6736, 6736}, {6762, 6763}, {6765, 6771}, {6778, 6779},
    };
    for (const auto& range : kTracked)
        if (t >= range[0] && t <= range[1]) return true;
    return IsWingItem(item);
}

void CNewUIInventoryCtrl::UpdateColorState(ITEM* item) {
    // State 5 is a mark set from elsewhere and must outlive the update, so such an item is left
    // alone.
    if (!item || item->colorState == 5 || !g_ItemInfo || item->type < 0 || item->type >= MAX_ITEM_TYPES) return;
    const float max = GetItemMaxDurability(item, &g_ItemInfo[item->type], ItemLevelOf(item));
    const float durability = item->durability;
    // The tests run from worst to best and the first match counts. With a maximum of 100,
    // durability 0 gives state 4, 10 gives 3, 25 gives 2, 40 gives 1 and 60 gives 0.
    if (item->durability == 0)
        item->colorState = 4;
    else if (durability <= max * 0.2f)
        item->colorState = 3;
    else if (durability <= max * 0.3f)
        item->colorState = 2;
    else if (durability <= max * 0.5f)
        item->colorState = 1;
    else
        item->colorState = 0;
}

namespace {
bool IsWeaponOrArmour(int t) { return InRange(t, 0, 6143) && t != 2055 && t != 2063; }
// The jewels' wing list: IsWingItem's without 6274-6279, with 6360.
bool IsWingType(int t) {
    return InRange(t, 6144, 6150) || InRange(t, 6180, 6187) || InRange(t, 6193, 6194) || InRange(t, 6356, 6362) || t == 6686;
}
bool IsPendantOrRingKind(int t) { return t == 6664 || t == 6665 || t == 6668 || t == 6669 || InRange(t, 6677, 6684); }
// Counts the set bits among the lowest six: 37 is 100101 in binary and gives 3. Higher bits are
// not counted.
int ExcellentCount(const ITEM* item) {
    int n = 0;
    for (int bit = 0; bit < 6; ++bit) n += (item->excellent >> bit) & 1;
    return n;
}
// The value of the item's additional option: its last option of ids 80-86 but luck, four steps a
// level for the wings' id 86.
int AddOptionValue(const ITEM* item) {
    int value = 0;
    // At most eight entries are read, even if the record claims more. A later match replaces an
    // earlier one.
    for (int i = 0; i < item->specialCount && i < 8; ++i) {
        const int id = item->specialId[i];
        if (id < 80 || id > 86 || id == 85) continue;
        value = item->specialValue[i];
        // On a wing type a stored value of 3 under id 86 counts as 12, which puts it on the scale
        // of the limits in HeldItemApplies.
        if (id == 86 && IsWingType(item->type)) value *= 4;
    }
    return value;
}
bool HasSpecial(const ITEM* item, int id) {
    for (int i = 0; i < item->specialCount && i < 8; ++i)
        if (item->specialId[i] == id) return true;
    return false;
}
}  // namespace

// Answers for the cursor highlight whether the held item can be used on the one below it. Stacking
// counts only when the grid is part of the inventory.
bool CNewUIInventoryCtrl::HeldItemApplies(const ITEM* held, const ITEM* target, bool inventory) {
    if (!held || !target) return false;
    const int t = target->type;
    const int level = ItemLevelOf(target);
    const bool gear = IsWeaponOrArmour(t) || IsWingType(t);
    bool applies = false;
    switch (held->type) {
        case 7181: applies = (gear && level <= 5) || (t == 6693 && target->durability != 255); break;
        case 7182: applies = gear && level <= 8; break;
        // The limit is inclusive: a value of 24 still passes on all gear, while 28 passes only for
        // types 3072 to 3583.
        case 7184: applies = gear && AddOptionValue(target) <= (InRange(t, 3072, 3583) ? 30 : 24); break;
        case 7369: applies = gear && !HasSpecial(target, 85); break;
        case 7370:
            // Between two and three excellent options: one is too few here, four are too many. The
            // next case has its own range of one to two and covers types up to 7167.
            applies = (IsWeaponOrArmour(t) || IsPendantOrRingKind(t)) && InRange(ExcellentCount(target), 2, 3);
            break;
        case 7371: applies = InRange(t, 0, 7167) && t != 2055 && t != 2063 && InRange(ExcellentCount(target), 1, 2); break;
        case 7372:
        case 7373: applies = IsPendantOrRingKind(t) && ExcellentCount(target) >= 1 && level <= 3; break;
        case 7374: applies = g_SocketItemMgr.IsSocketItem(target) && target->socketCount <= 4; break;
        // The target must have no harmony option yet, must not be a socket item, and the low two
        // bits of setOption must be neither 1 nor 2: a setOption of 4 passes and 5 does not. The
        // case after this one asks for the opposite, an option already present.
        case 7210:
            applies = target->harmonyKind == 0 && JewelHarmonyInfo::GetItemKind(t) != 3 &&
                      !g_SocketItemMgr.IsSocketItem(target) && (target->setOption & 3) != 1 &&
                      (target->setOption & 3) != 2;
            break;
        case 7211:
        case 7212: applies = target->harmonyKind != 0; break;
        default: break;
    }
    return applies || (inventory && IsStackable(held, target));
}

// Returns the number to draw on an item, with 0 for none, so a single piece carries no number.
// This list differs from the one in IsStackable: 7203 to 7205 are only here, 7268 and 7269 only
// there, so a new type needs a look at both.
int CNewUIInventoryCtrl::StackNumberOf(const ITEM* item) {
    if (!item) return 0;
    const int t = item->type;
    const bool counted = InRange(t, 7168, 7176) || InRange(t, 7203, 7208) || InRange(t, 7214, 7218) || t == 7238 || t == 7239 ||
                         InRange(t, 7246, 7250) || InRange(t, 7253, 7258) || t == 7262 || t == 7301;
    if (counted) return item->durability >= 2 ? item->durability : 0;
    return GetJewelBundleCount(item);
}

// Gives the cells the held item would cover, cut to the grid. It starts from the same point as
// GetTargetPos, the centre of the item's top-left cell, so the highlight and the drop agree. For
// an item two cells wide that point lies half a square left of the cursor.
CNewUIInventoryCtrl::TargetArea CNewUIInventoryCtrl::GetTargetArea(const ITEM* held, int mouseX, int mouseY) const {
    if (!held) return {};
    int w, h;
    ItemCells(held, &w, &h);
    // The held item is drawn centred on the cursor: nothing when it lies off the grid.
    const int left = mouseX - w * INVENTORY_SQUARE / 2, top = mouseY - h * INVENTORY_SQUARE / 2;
    if (left + w * INVENTORY_SQUARE <= m_Pos.x || left >= m_Pos.x + m_nColumn * INVENTORY_SQUARE ||
        top + h * INVENTORY_SQUARE <= m_Pos.y || top >= m_Pos.y + m_nRow * INVENTORY_SQUARE)
        return {};
    // The centre of its top-left cell, and the cell there even off the grid (rounded down).
    const int px = mouseX - (w * INVENTORY_SQUARE - INVENTORY_SQUARE) / 2;
    const int py = mouseY - (h * INVENTORY_SQUARE - INVENTORY_SQUARE) / 2;
    // Integer division rounds towards zero, so a point one pixel left of the grid would land in
    // column 0; taking one off puts it in column -1.
    const auto cellOf = [](int d) { return d / INVENTORY_SQUARE - (d < 0 ? 1 : 0); };
    int column = cellOf(px - m_Pos.x), row = cellOf(py - m_Pos.y);
    bool clipped = false;
    // Cuts one direction to the grid. With 8 columns and width 2, a start of -1 becomes 0 with
    // width 1, and a start of 7 keeps its place with width 1; both count as clipped.
    const auto clip = [&clipped](int& start, int& size, int count) {
        if (start < 0 && start >= -size) {
            size += start;
            start = 0;
            clipped = true;
        }
        if (start + size > count && start < count) {
            size = count - start;
            clipped = true;
        }
    };
    clip(column, w, m_nColumn);
    clip(row, h, m_nRow);
    return {true, clipped, column, row, w, h};
}

CNewUIPickedItem* CNewUIInventoryCtrl::GetPickedItem() { return s_pPickedItem; }

// One item at most is on the cursor, so this fails while another is held. The original stays where
// it was; the caller removes it, as UpdateMouseEvent does.
bool CNewUIInventoryCtrl::CreatePickedItem(CNewUIInventoryCtrl* source, ITEM* item) {
    // The run's one item manager, which the window system hands out too.
    CNewUIItemMng* mng = CNewUIItemMng::GetInstance();
    if (!mng || s_pPickedItem) return false;
    s_pPickedItem = new CNewUIPickedItem;
    if (s_pPickedItem->Create(mng, source, item)) return true;
    // Nothing is held after a failed pick-up.
    delete s_pPickedItem;
    s_pPickedItem = nullptr;
    return false;
}

// Drops the cursor's copy without putting it anywhere; ReturnPickedItem is the one that gives it
// back. The source grid's click state starts over, so the next lift begins from 0.
void CNewUIInventoryCtrl::DeletePickedItem() {
    if (s_pPickedItem && s_pPickedItem->GetOwnerInventory()) s_pPickedItem->GetOwnerInventory()->SetEventState(0);
    delete s_pPickedItem;
    s_pPickedItem = nullptr;
}

void ReturnPickedInventoryItem() { CNewUIInventoryCtrl::ReturnPickedItem(); }

void CNewUIInventoryCtrl::ReturnPickedItem() {
    // While a move is unanswered the item may be on its way to its new place.
    if (!s_pPickedItem || g_bItemMovePending) return;
    ITEM* copy = s_pPickedItem->GetItem();
    if (CNewUIInventoryCtrl* grid = s_pPickedItem->GetOwnerInventory()) {
        // Its cells filled meanwhile: the grid no longer shows what the server holds, and any other
        // cell would name the wrong slot in the next move, so the server's list puts it right.
        const bool back = grid->AddItem(copy->posX, copy->posY, copy);
        // This comes after AddItem because the record put back is the cursor's own copy, which
        // must still be there when the grid takes its reference.
        DeletePickedItem();
        if (!back) SendRequestInventory();
        return;
    }
    // From the equipment: only a copy that says so goes back into its slot.
    if (copy->posY != 1 || copy->posX >= MAX_EQUIPMENT || !g_HeroAttributes) return;
    ITEM& slot = g_HeroAttributes->equipment[copy->posX];
    // A lifted item is still worn: only an emptied slot takes it back.
    if (slot.type == -1) {
        slot = *copy;
        slot.refCount = 0;  // the equipment holds records by value
        CNewUIMyInventory::OnEquipItem(&slot);
        // A returned dark spirit item brings its pet back, with the values the pet had.
        if (slot.type == 6661 && g_pHero && !CMapManager::IsChaosCastle(g_MapManager.WorldActive)) {
            const PetInfoRecord* info = GetPetInfoOfItem(&slot);
            CreatePetDarkSpiritIfEquipped(g_pHero);
            SetPetInfo(g_pHero, info);
        }
    }
    DeletePickedItem();
}

namespace {
// The ids count up from 31339 in the order of kGridImages. Loading and unloading add the array
// index to the first id, so both lists must keep the same order.
enum : int {
    TEX_ITEM_BOX = 31339,
    TEX_TABLE_TOP_LEFT,
    TEX_TABLE_TOP_RIGHT,
    TEX_TABLE_BOTTOM_LEFT,
    TEX_TABLE_BOTTOM_RIGHT,
    TEX_TABLE_TOP,
    TEX_TABLE_BOTTOM,
    TEX_TABLE_LEFT,
    TEX_TABLE_RIGHT,
};
const char* const kGridImages[] = {
    "Interface\\newui_item_box.tga",           "Interface\\newui_item_table01(L).tga",
    "Interface\\newui_item_table01(R).tga",    "Interface\\newui_item_table02(L).tga",
    "Interface\\newui_item_table02(R).tga",    "Interface\\newui_item_table03(Up).tga",
    "Interface\\newui_item_table03(Dw).tga",   "Interface\\newui_item_table03(L).tga",
    "Interface\\newui_item_table03(R).tga",
};
constexpr int GL_NEAREST_FILTER = 0x2600;
constexpr int GL_CLAMP_TO_EDGE_WRAP = 0x812F;

// A negative level matches any level.
bool Matches(const ITEM* item, int type, int level) {
    return item->type == type && (level < 0 || ItemLevelOf(item) == level);
}
}  // namespace

// For an item from a grid this is its cell there: column 3, row 2 of 8 columns gives 19. Without a
// grid, a posY other than 0 means that posX is an equipment slot, and posY 0 gives -1.
int CNewUIPickedItem::GetSourceSlot() const {
    if (!m_pPickedItem) return -1;
    if (m_pSrcInventory) return m_pPickedItem->posY * m_pSrcInventory->GetNumberOfColumn() + m_pPickedItem->posX;
    return m_pPickedItem->posY != 0 ? m_pPickedItem->posX : -1;
}

// The point tested is the centre of the item's top-left cell. If it lies outside the grid the
// answer is false, even when the rest of the item overlaps, and the outputs stay untouched.
bool CNewUIPickedItem::GetTargetPos(const CNewUIInventoryCtrl* target, int* column, int* row) const {
    if (!target || !m_pPickedItem) return false;
    int w, h;
    ItemCells(m_pPickedItem, &w, &h);
    // The centre of the held item's top-left cell.
    const int px = g_iMouseX - (w * INVENTORY_SQUARE - INVENTORY_SQUARE) / 2;
    const int py = g_iMouseY - (h * INVENTORY_SQUARE - INVENTORY_SQUARE) / 2;
    return target->GetSquarePosAtPt(px, py, column, row);
}

int CNewUIPickedItem::GetTargetSlotIndex(const CNewUIInventoryCtrl* target) const {
    int column = 0, row = 0;
    if (!GetTargetPos(target, &column, &row)) return -1;
    return row * target->GetNumberOfColumn() + column;
}

void CNewUIPickedItem::Render3D() {
    if (!m_pPickedItem || m_pPickedItem->type < 0) return;
    // The position follows the mouse only when the item is drawn, so GetRect gives the place of
    // the last draw.
    m_Pos.x = g_iMouseX - m_Size.cx / 2;
    m_Pos.y = g_iMouseY - m_Size.cy / 2;
    RenderItemInSlot(static_cast<float>(m_Pos.x), static_cast<float>(m_Pos.y), static_cast<float>(m_Size.cx),
                     static_cast<float>(m_Size.cy), m_pPickedItem->type, m_pPickedItem->levelOption,
                     m_pPickedItem->excellent, m_pPickedItem->setOption, true);
}

// The index counts through the list in the order items were added, not through cells. Removing an
// item shifts the later ones down.
ITEM* CNewUIInventoryCtrl::GetItem(int listIndex) const {
    return listIndex >= 0 && listIndex < GetNumberOfItems() ? m_vecItem[static_cast<std::size_t>(listIndex)] : nullptr;
}

// Builds a record from the bytes and puts it at the cell, 19 in an 8-column grid being column 3,
// row 2. If the cells are taken, the reference dropped at the end is the one CreateItem gave, and
// the answer is false.
bool CNewUIInventoryCtrl::AddItem(int cellIndex, const uint8_t* bytes) {
    if (!bytes || !m_pNewItemMng || cellIndex < 0 || cellIndex >= m_nColumn * m_nRow) return false;
    ITEM* item = m_pNewItemMng->CreateItem(bytes);
    if (!item) return false;
    const bool added = AddItem(cellIndex % m_nColumn, cellIndex / m_nColumn, item);
    // The grid took its own reference when it kept the record.
    m_pNewItemMng->DeleteItem(item);
    return added;
}

void CNewUIInventoryCtrl::RemoveAllItems() {
    // The tooltip holds a reference of its own, so it is dropped apart from the list.
    DeleteItemToolTip();
    std::fill(m_pdwItemCheckBox.begin(), m_pdwItemCheckBox.end(), 0u);
    std::vector<ITEM*> items;
    // The list is emptied before the records are given back, so the grid holds no pointer to a
    // record that may be gone.
    items.swap(m_vecItem);
    for (ITEM* item : items) m_pNewItemMng->DeleteItem(item);
}

ITEM* CNewUIInventoryCtrl::FindItemByKey(uint32_t key) const {
    for (ITEM* item : m_vecItem)
        if (item->key == key) return item;
    return nullptr;
}

ITEM* CNewUIInventoryCtrl::FindItemByType(int type) const {
    for (ITEM* item : m_vecItem)
        if (item->type == type) return item;
    return nullptr;
}

// A point off the grid becomes index -1, for which FindItem returns null.
ITEM* CNewUIInventoryCtrl::FindItemAtPt(int x, int y) const { return FindItem(GetSquareIndexAtPt(x, y)); }

// The first match in the order the items were added, not the one nearest the top left. The result
// is the item's top-left cell, or -1.
int CNewUIInventoryCtrl::FindItemIndex(int type, int level) const {
    for (const ITEM* item : m_vecItem)
        if (Matches(item, type, level)) return item->posY * m_nColumn + item->posX;
    return -1;
}

// Searches by place, column by column from the right and upwards in each: in an 8 by 4 grid it
// visits cells 31, 23, 15, 7 and then 30.
int CNewUIInventoryCtrl::FindItemIndexReverse(int type, int level) const {
    for (int column = m_nColumn - 1; column >= 0; --column)
        for (int row = m_nRow - 1; row >= 0; --row) {
            const ITEM* item = FindItem(column, row);
            if (item && Matches(item, type, level)) return item->posY * m_nColumn + item->posX;
        }
    return -1;
}

// Counts pieces rather than records. A durability of 0 counts as one piece, so a stack of 3 and an
// item with 0 make 4.
int CNewUIInventoryCtrl::GetItemCount(int type, int level) const {
    int count = 0;
    for (const ITEM* item : m_vecItem)
        if (Matches(item, type, level)) count += item->durability == 0 ? 1 : item->durability;
    return count;
}

int CNewUIInventoryCtrl::GetItemCellCount(int type) const {
    int cells = 0;
    for (const ITEM* item : m_vecItem)
        if (item->type == type) {
            int w, h;
            ItemCells(item, &w, &h);
            cells += w * h;
        }
    return cells;
}

// Counts single free cells wherever they lie; four of them need not form a 2 by 2 block, which
// FindEmptySlot has to settle.
int CNewUIInventoryCtrl::GetEmptySlotCount() const {
    return static_cast<int>(std::count(m_pdwItemCheckBox.begin(), m_pdwItemCheckBox.end(), 0u));
}

// The right and bottom edges are outside, so a point that passes divides to at most the last
// column and row.
bool CNewUIInventoryCtrl::CheckPtInRect(int x, int y) const {
    return x >= m_Pos.x && x < m_Pos.x + m_Size.cx && y >= m_Pos.y && y < m_Pos.y + m_Size.cy;
}

bool CNewUIInventoryCtrl::GetSquarePosAtPt(int x, int y, int* column, int* row) const {
    if (!CheckPtInRect(x, y)) return false;
    if (column) *column = (x - m_Pos.x) / INVENTORY_SQUARE;
    if (row) *row = (y - m_Pos.y) / INVENTORY_SQUARE;
    return true;
}

int CNewUIInventoryCtrl::GetSquareIndexAtPt(int x, int y) const {
    int column = 0, row = 0;
    if (!GetSquarePosAtPt(x, y, &column, &row)) return -1;
    return row * m_nColumn + column;
}

// Has to run before UpdateMouseEvent, which relies on the cell index stored here. A hidden grid
// keeps its last index.
bool CNewUIInventoryCtrl::Update() {
    if (!IsVisible()) return true;
    const int pointed = GetSquareIndexAtPt(g_iMouseX, g_iMouseY);
    // Another cell: the pet values shown are another item's, unless a shop price is being typed.
    if (pointed != m_iPointedSquareIndex && !GetPickedItem() && !GetNewUIMyShopInventory()->IsPriceBoxOpen())
        ClearPetInfoCache();
    m_iPointedSquareIndex = pointed;
    // Over a free cell or outside the grid the click state falls back to 0 and the tooltip closes.
    // The index is tested first because -1 must not reach the array.
    if (m_iPointedSquareIndex < 0 || m_pdwItemCheckBox[static_cast<std::size_t>(m_iPointedSquareIndex)] == 0) {
        m_EventState = 0;
        DeleteItemToolTip();
    }
    return true;
}

// Runs the click in steps: state 0 becomes 1 once the left button is seen up over an item, and a
// release in state 1 lifts the item and sets 2. A button already down when the mouse comes in from
// a free cell therefore does not arm the click. False is returned only when an item was lifted.
bool CNewUIInventoryCtrl::UpdateMouseEvent() {
    if (!m_bShow || m_iPointedSquareIndex < 0) return true;
    if (m_EventState == 0 && IsKeyUp(platform::VK_LBUTTON)) {
        m_EventState = 1;
    } else if (m_EventState == 1 && IsKeyReleased(platform::VK_LBUTTON) && !GetPickedItem() && !m_bLock && !m_bRepairMode) {
        m_EventState = 2;
        ITEM* item = FindItem(m_iPointedSquareIndex);
        if (item && CreatePickedItem(this, item)) {
            // The original goes only after the cursor has its copy, so a failed lift leaves the
            // item in the grid.
            RemoveItem(item);
            return false;
        }
    } else if (m_EventState == 1 && IsKeyUp(platform::VK_LBUTTON) && !GetPickedItem() &&
               m_pdwItemCheckBox[static_cast<std::size_t>(m_iPointedSquareIndex)] > 1) {
        ITEM* item = FindItem(m_iPointedSquareIndex);
        // The tooltip is rebuilt only when the mouse reaches a different item.
        if (item != m_pToolTipItem) CreateItemToolTip(item);
    }
    return true;
}

void CNewUIInventoryCtrl::Render(bool drawFrame) {
    if (!m_bShow) return;
    const float x = static_cast<float>(m_Pos.x), y = static_cast<float>(m_Pos.y);
    const float width = static_cast<float>(m_Size.cx);
    const float height = static_cast<float>(m_Size.cy);
    // The cell's fill tells the item's wear (or its trade mark); a key without its item draws plain.
    static const float kStateColour[6][4] = {
        {0.3f, 0.5f, 0.5f, 0.6f}, {1.0f, 1.0f, 0.0f, 0.4f},  {1.0f, 0.66f, 0.0f, 0.4f},
        {1.0f, 0.33f, 0.0f, 0.4f}, {1.0f, 0.0f, 0.0f, 0.4f}, {1.0f, 0.2f, 0.1f, 0.4f},
    };
    // Each item's wear once, not once for each of its cells.
    for (ITEM* tracked : m_vecItem)
        if (IsColorTracked(tracked)) UpdateColorState(tracked);
    EnableAlphaBlend(true);
    const ITEM* item = nullptr;  // the item of the last taken cell: most cells belong to their left neighbour's
    for (int cell = 0; cell < m_nColumn * m_nRow; ++cell) {
        const float cx = x + static_cast<float>(cell % m_nColumn * INVENTORY_SQUARE);
        const float cy = y + static_cast<float>(cell / m_nColumn * INVENTORY_SQUARE);
        const uint32_t key = m_pdwItemCheckBox[static_cast<std::size_t>(cell)];
        if (key > 1) {
            if (!item || item->key != key) item = FindItem(cell);
            // A missing record or a state above 5 uses the first colour, so the index stays inside
            // the table.
            const float* c = kStateColour[item && item->colorState <= 5 ? item->colorState : 0];
            gl.Color4f(c[0], c[1], c[2], c[3]);
            RenderColorRect(cx, cy, INVENTORY_SQUARE, INVENTORY_SQUARE);
            EndRenderColor();
        }
        gl.Color4f(1, 1, 1, 1);
        RenderImage(TEX_ITEM_BOX, cx, cy, 21, 21);
    }
    if (drawFrame) {
        RenderImage(TEX_TABLE_TOP_LEFT, x - 4, y - 3, 14, 14);
        RenderImage(TEX_TABLE_TOP_RIGHT, x + width - 9, y - 3, 14, 14);
        RenderImage(TEX_TABLE_BOTTOM_LEFT, x - 4, y + height - 8, 14, 14);
        RenderImage(TEX_TABLE_BOTTOM_RIGHT, x + width - 9, y + height - 8, 14, 14);
        RenderImage(TEX_TABLE_TOP, x + 10, y - 3, width - 20, 14);
        RenderImage(TEX_TABLE_BOTTOM, x + 10, y + height - 8, width - 20, 14);
        RenderImage(TEX_TABLE_LEFT, x - 4, y + 11, 14, height - 20);
        RenderImage(TEX_TABLE_RIGHT, x + width - 9, y + 11, 14, height - 20);
    }
    // Where the held item would land: cut at the border all red; otherwise free cells in the normal
    // colour, taken ones green where the held item works on what is there, red where not.
    const CNewUIPickedItem* held = GetPickedItem();
    if (held && held->IsVisible() && held->GetItem()) {
        const TargetArea area = GetTargetArea(held->GetItem(), g_iMouseX, g_iMouseY);
        // The flag changes only while the held item overlaps this grid; elsewhere it keeps its
        // last value.
        if (area.visible) m_bOutOfRange = area.clipped;
        if (area.visible && area.clipped) {
            gl.Color4f(1.0f, 0.2f, 0.2f, 0.4f);
            RenderColorRect(x + static_cast<float>(area.column * INVENTORY_SQUARE),
                            y + static_cast<float>(area.row * INVENTORY_SQUARE),
                            static_cast<float>(area.width * INVENTORY_SQUARE),
                            static_cast<float>(area.height * INVENTORY_SQUARE));
            EndRenderColor();
        } else if (area.visible && area.column >= 0 && area.column < m_nColumn && area.row >= 0 &&
                   area.row < m_nRow) {
            // Stacking lights up green only on a bag page, so HeldItemApplies is told whether this
            // grid is one.
            const bool inventory = Bag() && Bag()->GetInventoryCtrlIndex(this) != -1;
            for (int j = 0; j < area.height; ++j)
                for (int i = 0; i < area.width; ++i) {
                    // The area is not clipped here, so each of its cells lies inside the grid:
                    // from column 3, row 1 of 8 columns, the cell one right and one down is 20.
                    const int cell = (area.row + j) * m_nColumn + area.column + i;
                    if (m_pdwItemCheckBox[static_cast<std::size_t>(cell)] <= 1) {
                        gl.Color4f(m_SquareColorNormal[0], m_SquareColorNormal[1], m_SquareColorNormal[2], 0.4f);
                    } else {
                        // The warning colour is written again for each taken cell, so a colour
                        // given earlier through SetSquareColorWarning does not show here.
                        if (HeldItemApplies(held->GetItem(), FindItem(cell), inventory))
                            SetColour(m_SquareColorWarning, 0.2f, 0.4f, 0.2f);
                        else
                            SetColour(m_SquareColorWarning, 1.0f, 0.2f, 0.2f);
                        gl.Color4f(m_SquareColorWarning[0], m_SquareColorWarning[1], m_SquareColorWarning[2], 0.4f);
                    }
                    RenderColorRect(x + static_cast<float>((area.column + i) * INVENTORY_SQUARE),
                                    y + static_cast<float>((area.row + j) * INVENTORY_SQUARE), INVENTORY_SQUARE,
                                    INVENTORY_SQUARE);
                    EndRenderColor();
                }
        }
    }
    gl.Color4f(1, 1, 1, 1);
    DisableAlphaBlend();
    if (VORN3B::CNewUI3DRenderMng* mng = m_pNew3DRenderMng) {
        // The numbers go above the models; a grid without a stack or bundle queues nothing.
        if (std::any_of(m_vecItem.begin(), m_vecItem.end(), [](const ITEM* i) { return StackNumberOf(i) != 0; }))
            mng->RenderUI2DEffect(VORN3B::UI3D_DEPTH_SIDE_WINDOWS, RenderCallback, reinterpret_cast<uintptr_t>(this), 1, 0);
        if (m_pToolTipItem && !GetPickedItem())
            mng->RenderUI2DEffect(VORN3B::UI3D_DEPTH_SIDE_WINDOWS, RenderCallback, reinterpret_cast<uintptr_t>(this), 2, 0);
    }
}

void CNewUIInventoryCtrl::CreateItemToolTip(ITEM* item) {
    // The old tooltip goes first, so a call with null simply closes it.
    DeleteItemToolTip();
    if (!item || !m_pNewItemMng) return;
    // The tooltip keeps its own reference to the record, which DeleteItemToolTip gives back.
    m_pNewItemMng->AddRef(item);
    m_pToolTipItem = item;
}

void CNewUIInventoryCtrl::DeleteItemToolTip() {
    if (!m_pToolTipItem) return;
    ITEM* item = m_pToolTipItem;
    m_pToolTipItem = nullptr;
    m_pNewItemMng->DeleteItem(item);
}

void CNewUIInventoryCtrl::RenderToolTip() const {
    const ITEM* item = m_pToolTipItem;
    if (!item) return;
    int w, h;
    ItemCells(item, &w, &h);
    const int x = m_Pos.x + item->posX * INVENTORY_SQUARE + w * INVENTORY_SQUARE / 2;
    // The text is anchored at the item's middle across. Down, it is the middle of the cell for an
    // item one cell high and the top edge for a taller one.
    const int y = m_Pos.y + item->posY * INVENTORY_SQUARE + (h == 1 ? INVENTORY_SQUARE / 2 : 0);
    // Type 2 shows the repair price; 1, 3, 4 and 5 show the item text with different arguments.
    // Any other type draws nothing.
    switch (m_ToolTipType) {
        case 1: BuildItemTooltipText(x, y, item, false, 0, false); break;
        case 2: BuildRepairPriceText(x, y, item); break;
        case 3: BuildItemTooltipText(x, y, item, true, 0, false); break;
        case 4:
        case 5: BuildItemTooltipText(x, y, item, false, m_ToolTipType, false); break;
        default: break;
    }
}

// The first argument is the grid's pointer as Render passed it. Types 1 and 2 must match the
// numbers Render queues.
void CNewUIInventoryCtrl::RenderCallback(uintptr_t grid, uint32_t type, uint32_t) {
    if (!grid) return;
    const CNewUIInventoryCtrl* self = reinterpret_cast<const CNewUIInventoryCtrl*>(grid);
    if (type == 1) self->RenderNumbers();
    if (type == 2) self->RenderToolTip();
}

void CNewUIInventoryCtrl::RenderNumbers() const {
    if (!m_bShow) return;
    gl.Color3f(1.0f, 0.9f, 0.7f);
    for (const ITEM* item : m_vecItem) {
        const int number = StackNumberOf(item);
        if (number == 0) continue;
        int w, h;
        ItemCells(item, &w, &h);
        const float cx = static_cast<float>(m_Pos.x + item->posX * INVENTORY_SQUARE);
        const float cy = static_cast<float>(m_Pos.y + item->posY * INVENTORY_SQUARE);
        // The number is placed from the right edge of the whole item, 6 pixels in and 1 below the
        // top, so on a wide item it sits in the last column.
        RenderUINumber(cx + static_cast<float>(w * INVENTORY_SQUARE) - 6, cy + 1, number, 1.0f);
    }
    gl.Color3f(1, 1, 1);
}

void CNewUIInventoryCtrl::Render3D() {
    // Each record is drawn once over all the cells it covers, starting at its top-left cell,
    // unlike the cell fills in Render.
    for (const ITEM* item : m_vecItem) {
        int w, h;
        ItemCells(item, &w, &h);
        gl.Color4f(1, 1, 1, 1);
        RenderItemInSlot(static_cast<float>(m_Pos.x + item->posX * INVENTORY_SQUARE),
                         static_cast<float>(m_Pos.y + item->posY * INVENTORY_SQUARE),
                         static_cast<float>(w * INVENTORY_SQUARE), static_cast<float>(h * INVENTORY_SQUARE), item->type,
                         item->levelOption, item->excellent, item->setOption, false);
    }
}

// Loading goes through the same walk as VisitPictures, so both name the same pictures with the
// same filter and wrap settings.
void CNewUIInventoryCtrl::LoadImages() { VisitPictures(AssetLoader()); }

void CNewUIInventoryCtrl::VisitPictures(AssetLoadVisitor& visitor) {
    for (int i = 0; i < static_cast<int>(sizeof(kGridImages) / sizeof(kGridImages[0])); ++i)
        visitor.Bitmap(static_cast<uint32_t>(TEX_ITEM_BOX + i), kGridImages[i], GL_NEAREST_FILTER,
                       GL_CLAMP_TO_EDGE_WRAP, true);
}

void CNewUIInventoryCtrl::UnloadImages() {
    // Counts down from the last picture; the test comes before the decrement takes effect in the
    // body, so index 0 is still included.
    for (int i = static_cast<int>(sizeof(kGridImages) / sizeof(kGridImages[0])); i-- > 0;)
        DeleteBitmap(static_cast<uint32_t>(TEX_ITEM_BOX + i));
}
