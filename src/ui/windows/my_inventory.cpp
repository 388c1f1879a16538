// The hero's inventory window (least form: the bag items that quests count, the equip rule) and the
// item-move request.
#include "ui/windows/my_inventory.h"

#include "characters/dualweapon/monk_system.h"
#include "core/debug_console.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/item_record.h"
#include "data/item_rules.h"
#include "data/object_records.h"
#include "data/item_table.h"
#include "data/socket_items.h"
#include "net/packet_builder.h"
#include "ui/classic/upcalls.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/inventory_ctrl.h"

// Keeps the hero's bag and equipment and sends the requests that move or buy items. The bag holds
// pointers to items that the item manager creates and frees, while the equipment slots in the
// hero's attributes hold records by value, so the two are filled and emptied differently. A move
// or a purchase first checks its pending global and sets it, which holds back the next request
// until that global is cleared. The searches walk the bag page by page and find an item through
// any cell it covers.
int32_t g_iRepairMode = 0;
int32_t g_RepairTooltipState = 0;
bool g_bItemMovePending = false;
int32_t g_iBuyPendingPrice = 0;
ITEM g_EquipMoveItem = {};
EquipMoveSource g_EquipMoveSource = {0, 0, 0};

// The caller provides room for 12 bytes. The 13-bit type is split: bits 0 to 7 go to byte 0, bit 8
// to the top of byte 3 and bits 9 to 12 to the upper half of byte 5. Type 7174 (14 x 512 + 6)
// gives 6 in byte 0, a clear top bit in byte 3 and 0xE0 in byte 5.
void WriteItemWireBytes(const ITEM& item, uint8_t* out) {
    const int type = item.type & 0x1FFF;
    out[0] = static_cast<uint8_t>(type);
    out[1] = static_cast<uint8_t>(item.levelOption);
    out[2] = item.durability;
    // The ninth index bit rides on the excellent byte.
    out[3] = static_cast<uint8_t>((item.excellent & 0x7F) | ((type & 0x100) ? 0x80 : 0));
    out[4] = item.setOption;
    out[5] = static_cast<uint8_t>(((type >> 5) & 0xF0) | (item.addOption ? 8 : 0) | (item.periodItem ? 2 : 0) |
                                  (item.expired ? 4 : 0));
    // Byte 6 has two meanings, chosen by whether the item is a socket item. Otherwise harmony kind
    // 3 at level 5 is sent as 3 x 16 + 5 = 53.
    out[6] = g_SocketItemMgr.IsSocketItem(&item) ? item.socketBonus
                                                  : static_cast<uint8_t>(item.harmonyKind * 16 + item.harmonyLevel);
    for (int i = 0; i < 5; ++i) {
        uint8_t v = 255;  // no socket: ends the list
        // An empty socket is sent as 254, apart from the 255 of a missing one. A filled one joins
        // option and level: option 7 at level 3 gives 7 + 50 x 2 = 107.
        if (i < item.socketCount)
            v = item.socketOption[i] == 255 ? 254
                                            : static_cast<uint8_t>(item.socketOption[i] + 50 * (item.socketLevel[i] - 1));
        out[7 + i] = v;
    }
}

bool SendRequestEquipmentItem(int srcWindow, int srcSlot, const ITEM* item, int dstWindow, int dstSlot) {
    // Both refusals come before the flag is set, so a call without an item does not block later
    // moves.
    if (g_bItemMovePending || !item) return false;
    g_bItemMovePending = true;
    uint8_t bytes[ITEM_WIRE_SIZE];
    WriteItemWireBytes(*item, bytes);
    CStreamPacketEngine e;
    e.Init(0xC1, 0x24);
    e.AddByte(static_cast<uint8_t>(srcWindow)).AddByte(static_cast<uint8_t>(srcSlot));
    for (uint8_t b : bytes) e.AddByte(b);
    e.AddByte(static_cast<uint8_t>(dstWindow)).AddByte(static_cast<uint8_t>(dstSlot));
    e.Send(true, false);
    CvaskConsoleDebug::GetInstance()->Write(1, "0x24 [SendRequestEquipmentItem(%d %d %d %d %d %d %d)]", srcSlot, dstSlot,
                                            srcWindow, dstWindow, item->type & 0x1FFF,
                                            static_cast<int>(item->levelOption), item->durability);
    return true;
}

void SendRequestBuy(int stockSlot, int price) {
    // The price must be back at 0 before another purchase can go out.
    if (g_iBuyPendingPrice != 0) return;
    CStreamPacketEngine e;
    e.Init(0xC1, 0x32);
    e.AddByte(static_cast<uint8_t>(stockSlot));
    e.Send(true, false);
    // A purchase at price 0 blocks nothing: the guard is the price itself.
    g_iBuyPendingPrice = price;
    CvaskConsoleDebug::GetInstance()->Write(1, "0x32 [SendRequestBuy(%d)]", stockSlot);
}

bool CNewUIMyInventory::CanEquip(int slot, const ITEM* item) {
    // The range test also turns away type -1, the mark of an empty slot, before the type indexes
    // the item table.
    if (!item || slot < 0 || slot >= MAX_EQUIPMENT || item->type < 0 || item->type >= MAX_ITEM_TYPES || !g_ItemInfo ||
        !g_HeroAttributes)
        return false;
    const ItemInfo& info = g_ItemInfo[item->type];
    const uint8_t classByte = g_pHero ? g_pHero->Class : g_HeroAttributes->classCode;
    const int base = CCharacterManager::GetBaseClass(classByte);
    const ITEM* equipment = g_HeroAttributes->equipment;
    bool fits = info.equipSlot == slot;
    // Slot 1 also takes items whose table slot is 0, but only for some base classes. Classes 1, 3
    // and 6 are refused at once when the new item is two-handed or slot 0 holds a two-handed one.
    if (!fits && info.equipSlot == 0 && slot == 1) {
        if (base == 1 || base == 3 || base == 6) {
            if (info.twoHanded != 0 || (equipment[0].type != -1 && equipment[0].twoHanded)) return false;
            fits = true;
        } else if (base == 5) {
            fits = item->type < 2560 || item->type > 3072;
        }
    } else if (!fits) {
        // Items listed for slot 10 may go in slot 11 as well.
        fits = info.equipSlot == 10 && slot == 11;
    }
    // For base class 2, an item of type 2048 to 2559 in slot 1 blocks slot 0. Type 2055 in slot 1
    // does not block, and type 2063 may enter slot 0 regardless.
    if (base == 2 && slot == 0) {
        const int left = equipment[1].type;
        if (left >= 2048 && left <= 2559 && left != 2055 && item->type != 2063) fits = false;
    }
    // These tests can only withdraw a fit found above, so they have to follow the general slot
    // rules.
    if (base == 6) {
        if (slot == 5) fits = false;
        if (info.equipSlot == 0 && !g_MonkSystem.CanEquipInHand(slot, item->type)) fits = false;
    }
    // Class, grade and the statistic requirements are the item-use rule.
    return fits && CanHeroUseItem(item);
}

// Bag items go back through the item manager, which must therefore still exist if the bag holds
// any.
CNewUIMyInventory::~CNewUIMyInventory() { ClearItems(); }

bool CNewUIMyInventory::InsertItem(int slot, const uint8_t* bytes) {
    if (slot < 0 || slot >= INVENTORY_BAG_SLOTS || !bytes) return false;
    CNewUIItemMng* mng = CNewUISystem::GetInstance()->GetNewUIItemMng();
    // The old item is freed before the new one is made, so when creation fails the slot ends up
    // empty and the old item is gone.
    if (m_pBag[slot]) mng->DeleteItem(m_pBag[slot]);
    m_pBag[slot] = mng->CreateItem(bytes);
    return m_pBag[slot] != nullptr;
}

void CNewUIMyInventory::DeleteItem(int slot) {
    if (slot < 0 || slot >= INVENTORY_BAG_SLOTS || !m_pBag[slot]) return;
    CNewUISystem::GetInstance()->GetNewUIItemMng()->DeleteItem(m_pBag[slot]);
    // Without this, a later clearing of the bag would free the same item twice.
    m_pBag[slot] = nullptr;
}

void CNewUIMyInventory::EquipItem(int slot, const uint8_t* bytes) {
    if (slot < 0 || slot >= MAX_EQUIPMENT || !bytes || !g_HeroAttributes) return;
    CNewUIItemMng* mng = CNewUISystem::GetInstance()->GetNewUIItemMng();
    // The created item is only a carrier: its record is copied into the slot and the item itself
    // is given back. When creation fails, the slot keeps what it had.
    ITEM* made = mng->CreateItem(bytes);
    if (!made) return;
    ITEM& e = g_HeroAttributes->equipment[slot];
    e = *made;
    e.refCount = 0;  // the equipment holds records by value
    mng->DeleteItem(made);
}

void CNewUIMyInventory::UnequipItem(int slot) {
    if (slot < 0 || slot >= MAX_EQUIPMENT || !g_HeroAttributes) return;
    ITEM& e = g_HeroAttributes->equipment[slot];
    e = ITEM{};
    // A cleared record has type 0, which the range checks accept as a real type, so an empty slot
    // needs -1.
    e.type = -1;
}

void CNewUIMyInventory::UnequipAllItems() {
    for (int slot = 0; slot < MAX_EQUIPMENT; ++slot) UnequipItem(slot);
}

void CNewUIMyInventory::ClearItems() {
    CNewUIItemMng* mng = CNewUISystem::GetInstance()->GetNewUIItemMng();
    for (ITEM*& item : m_pBag) {
        if (item) mng->DeleteItem(item);
        item = nullptr;
    }
}

// The equipment is cleared even when no inventory window exists.
void ClearAllItems() {
    if (g_HeroAttributes)
        for (ITEM& e : g_HeroAttributes->equipment) {
            e = ITEM{};
            e.type = -1;
        }
    if (CNewUIMyInventory* inventory = CNewUISystem::GetInstance()->GetNewUIMyInventory()) inventory->ClearItems();
}

int CNewUIMyInventory::GetTotalItemCount() const {
    int n = 0;
    for (ITEM* item : m_pBag) n += item != nullptr;
    return n;
}

ITEM* CNewUIMyInventory::FindItemBySlot(int slot, int /*mode*/) const {
    return slot >= 0 && slot < INVENTORY_BAG_SLOTS ? m_pBag[slot] : nullptr;
}

namespace {

int PageFirstSlot(int page) {
    // Page 1 starts at 8 x 8 = 64 and page 4 at 8 x (8 + 3 x 4) = 160; its 32 cells end at 191,
    // the last bag slot.
    return page == 0 ? 0 : INVENTORY_COLUMNS * (INVENTORY_FIRST_PAGE_ROWS + (page - 1) * INVENTORY_EXPANSION_ROWS);
}
int PageRows(int page) { return page == 0 ? INVENTORY_FIRST_PAGE_ROWS : INVENTORY_EXPANSION_ROWS; }

// Cells of a kind, at least one each way.
void ItemSize(const ITEM& item, int* width, int* height) {
    *width = *height = 1;
    if (!g_ItemInfo || item.type < 0 || item.type >= MAX_ITEM_TYPES) return;
    if (g_ItemInfo[item.type].width > 1) *width = g_ItemInfo[item.type].width;
    if (g_ItemInfo[item.type].height > 1) *height = g_ItemInfo[item.type].height;
}

// The level is bits 3 to 6: a levelOption of 0x58 gives 11.
int ItemLevel(const ITEM& item) { return (item.levelOption >> 3) & 0x0F; }

}  // namespace

// An item is stored only at its top-left cell, so the holder of a cell lies at or above and left
// of it on the same page. The caller keeps page, column and row in range, as they are not checked
// here. The slot is written only when an item is found.
ITEM* CNewUIMyInventory::ItemCovering(int page, int column, int row, int* slot) const {
    const int first = PageFirstSlot(page);
    for (int r = 0; r <= row; ++r)
        for (int c = 0; c <= column; ++c) {
            ITEM* item = m_pBag[first + r * INVENTORY_COLUMNS + c];
            if (!item) continue;
            int width = 1, height = 1;
            ItemSize(*item, &width, &height);
            // A 2 x 3 item at column 2, row 1 reaches column 3, row 3, since 2 + 2 > 3 and 1 + 3 >
            // 3, but not column 4.
            if (c + width > column && r + height > row) {
                *slot = first + r * INVENTORY_COLUMNS + c;
                return item;
            }
        }
    return nullptr;
}

int CNewUIMyInventory::FindItemReverseIndex(int type, int level) const {
    for (int page = 0; page < INVENTORY_PAGES; ++page)
        for (int column = INVENTORY_COLUMNS - 1; column >= 0; --column)
            for (int row = PageRows(page) - 1; row >= 0; --row) {
                int slot = -1;
                const ITEM* item = ItemCovering(page, column, row, &slot);
                // The match may come through any covered cell, yet the slot returned is the item's
                // top-left one, counted from 0 within the bag.
                if (item && item->type == type && (level < 0 || ItemLevel(*item) == level)) return slot;
            }
    return -1;
}

int CNewUIMyInventory::FindItemIndex(int type, int level) const {
    for (int page = 0; page < INVENTORY_PAGES; ++page)
        for (int row = 0; row < PageRows(page); ++row)
            for (int column = 0; column < INVENTORY_COLUMNS; ++column) {
                int slot = -1;
                const ITEM* item = ItemCovering(page, column, row, &slot);
                if (item && item->type == type && (level < 0 || ItemLevel(*item) == level)) return slot;
            }
    return -1;
}

// Counts cells, not items: one 2 x 3 item adds 6.
int CNewUIMyInventory::CountCellsOfType(int type) const {
    int cells = 0;
    for (int page = 0; page < INVENTORY_PAGES; ++page)
        for (int row = 0; row < PageRows(page); ++row)
            for (int column = 0; column < INVENTORY_COLUMNS; ++column) {
                int slot = -1;
                const ITEM* item = ItemCovering(page, column, row, &slot);
                cells += item && item->type == type;
            }
    return cells;
}

bool CNewUIMyInventory::HasItemOfType(int type, bool withCursor) const {
    for (const ITEM* item : m_pBag)
        if (item && item->type == type) return true;
    if (!withCursor) return false;
    const CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
    return held && held->GetItem() && held->GetItem()->type == type;
}

int CNewUIMyInventory::FindManaPotion() const {
    // The type loop is the outer one, so a 7174 in slot 100 is chosen before a 7172 in slot 0.
    for (int type : {7174, 7173, 7172})
        for (int slot = 0; slot < INVENTORY_BAG_SLOTS; ++slot)
            if (m_pBag[slot] && m_pBag[slot]->type == type) return slot;
    return -1;
}

const ITEM* FindMyInventoryItemBySlot(int slot) {
    CNewUIMyInventory* inventory = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    return inventory ? inventory->FindItemBySlot(slot, 0) : nullptr;
}

ITEM* CNewUIMyInventory::GetItemByIndex(int n) const {
    if (n < 0) return nullptr;
    for (ITEM* item : m_pBag)
        if (item && n-- == 0) return item;
    return nullptr;
}

int CNewUIMyInventory::FindEmptySlotForItem(const ITEM* item, int) const {
    if (!item) return -1;
    for (int slot = 0; slot < INVENTORY_BAG_SLOTS; ++slot)
        if (!m_pBag[slot]) return slot;
    return -1;
}
