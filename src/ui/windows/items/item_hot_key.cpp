// The item quick slots: which bag item each uses, the use request, and what they draw.
#include "ui/windows/items/item_hot_key.h"

#include "core/one_of.h"
#include "ui/windows/items/item_use.h"

#include "assets/sound_effects.h"
#include "core/mouse_state.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "data/upcalls.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_scroll_bar.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/upcalls.h"
#include "ui/windows/items/window_item_rules.h"

namespace {
// Both ends of these ranges are inclusive. GetHotKeyCommonItem hands them out as lowest and
// highest type, so moving a bound changes both what a slot uses and what it counts.
constexpr int kApple = 7168;
constexpr int kHealingFamilyLast = 7171;
constexpr int kManaFamily = 7172;
constexpr int kManaFamilyLast = 7174;
constexpr int kNoItem = -1;

// This is the family matched without regard to level. GetHotKeyItemIndex tests it in the search
// and again in the count, and the two have to agree or the number shown would not fit the item
// taken.
bool IsHealingFamily(int t) { return InRange(t, kApple, kHealingFamilyLast); }

// Types of one member: the slot uses exactly that type.
bool IsSingleFamily(int t) {
    return InRange(t, 7175, 7178) || t == 7188 || InRange(t, 7214, 7218) || t == 7238 || t == 7239 || InRange(t, 7246, 7250) ||
           InRange(t, 7253, 7255) || t == 7262 || t == 7301;
}


CNewUIMyInventory* Inventory() { return CNewUISystem::GetInstance()->GetNewUIMyInventory(); }

// Left edges are 10, 48, 86 and 124. The click test and the item drawing share this, so a click
// lands on the item that is seen.
int SlotX(int slot) { return 10 + 38 * slot; }
}  // namespace

// SetHotKey refuses whatever this refuses. A type added here also needs a branch in
// GetHotKeyCommonItem, or a slot bound to it falls back to that slot's default range.
bool IsHotKeyItem(int t) {
    return InRange(t, 7168, 7178) || t == 7188 || InRange(t, 7203, 7208) || InRange(t, 7214, 7218) || t == 7238 || t == 7239 ||
           InRange(t, 7246, 7250) || InRange(t, 7253, 7255) || t == 7262 || t == 7301;
}

// Type -1 with level 0 is the empty state, the same pair SetHotKey writes when it clears a slot.
CNewUIItemHotKey::CNewUIItemHotKey() {
    for (int i = 0; i < ITEM_HOT_KEYS; ++i) {
        m_iTypes[i] = kNoItem;
        m_iLevels[i] = 0;
    }
}

// The range test comes before the arrays are touched. Type and level are written as a pair, so an
// old level cannot outlive its type.
void CNewUIItemHotKey::SetHotKey(int slot, int itemType, int level) {
    if (!InSlot(slot)) return;
    if (!IsHotKeyItem(itemType)) {
        m_iTypes[slot] = kNoItem;
        m_iLevels[slot] = 0;
        return;
    }
    m_iTypes[slot] = itemType;
    m_iLevels[slot] = level;
}

int CNewUIItemHotKey::GetHotKeyType(int slot) const { return InSlot(slot) ? m_iTypes[slot] : kNoItem; }

int CNewUIItemHotKey::GetHotKeyLevel(int slot) const { return InSlot(slot) ? m_iLevels[slot] : 0; }

// The bound type selects a range of types, so a slot goes on working with related items. A binding
// of 7170 gives 7168 to 7171, an empty slot 1 gives 7172 to 7174, and an empty slot 3 gives 7203
// to 7205.
void CNewUIItemHotKey::GetHotKeyCommonItem(int slot, int* lo, int* hi) const {
    const int t = GetHotKeyType(slot);
    const int level = GetHotKeyLevel(slot);
    if (IsSingleFamily(t) && !(t == 7188 && level != 0)) {
        *lo = *hi = t;
        return;
    }
    // Two groups of three: 7204 gives 7203 to 7205, and 7207 gives 7206 to 7208.
    if (InRange(t, 7203, 7205) || InRange(t, 7206, 7208)) {
        *lo = t <= 7205 ? 7203 : 7206;
        *hi = *lo + 2;
        return;
    }
    // An empty slot, or one of the two potion families: the slot's default.
    if (IsHealingFamily(t) || InRange(t, kManaFamily, kManaFamilyLast) || slot <= 1) {
        // The bound type decides first. The slot number counts only when the type is in neither
        // family, so slot 1 bound to a healing type keeps the healing range.
        const bool mana = InRange(t, kManaFamily, kManaFamilyLast) || (!IsHealingFamily(t) && slot == 1);
        *lo = mana ? kManaFamily : kApple;
        *hi = mana ? kManaFamilyLast : kHealingFamilyLast;
        return;
    }
    *lo = slot == 2 ? 7176 : 7203;
    *hi = slot == 2 ? 7176 : 7205;
}

int CNewUIItemHotKey::GetHotKeyItemIndex(int slot, bool countMode) const {
    CNewUIMyInventory* bag = Inventory();
    // The failure value depends on the mode: RenderItemCounts hides a count of 0, while the
    // callers that want an item test for -1.
    if (!InSlot(slot) || !bag) return countMode ? 0 : kNoItem;
    int lo = 0, hi = 0;
    GetHotKeyCommonItem(slot, &lo, &hi);
    const int level = m_iLevels[slot];
    if (!countMode) {
        // The search runs from the highest type down: with 7169 and 7171 both in the bag, 7171 is
        // taken first. The healing family is searched with level -1 instead of the slot's level.
        for (int t = hi; t >= lo; --t) {
            const int found = bag->FindItemReverseIndex(t, IsHealingFamily(t) ? -1 : level);
            if (found != kNoItem) return found;
        }
        return kNoItem;
    }
    int count = 0;
    const int items = bag->GetTotalItemCount();
    for (int n = 0; n < items; ++n) {
        const ITEM* item = bag->GetItemByIndex(n);
        if (!item || !InRange(item->type, lo, hi)) continue;
        if (!IsHealingFamily(item->type) && ItemLevelOf(item) != level) continue;
        // Three types count as one per item; the rest add their durability, so two matching items
        // with durability 3 and 5 show as 8.
        count += item->type == 7177 || item->type == 7178 || item->type == 7188 ? 1 : item->durability;
    }
    return count;
}

void CNewUIItemHotKey::UseItem(int bagSlot) { UseBagItem(bagSlot); }

bool CNewUIItemHotKey::UpdateKeyEvent() {
    static const int kKeys[ITEM_HOT_KEYS] = {'Q', 'W', 'E', 'R'};
    int slot = kNoItem;
    // The loop stops at the first pressed key, so one call handles one slot and Q wins over W, E
    // and R.
    for (int i = 0; i < ITEM_HOT_KEYS && slot == kNoItem; ++i)
        if (IsKeyPressed(kKeys[i])) slot = i;
    if (slot == kNoItem) return true;
    const int bagSlot = GetHotKeyItemIndex(slot, false);
    if (bagSlot == kNoItem) return true;
    // The bag needs no null test here, because GetHotKeyItemIndex returns -1 without one.
    const ITEM* item = Inventory()->FindItemBySlot(bagSlot, 0);
    // UseItem goes straight to UseBagItem, which knows nothing of these buffs, so the check the
    // right-click table makes for these types has to be repeated here. The key still counts as
    // handled when the box opens.
    if (item && InRange(item->type, 7246, 7250) && g_pHero && g_pHero->Object.Buffs.FindFirstBuffed({50, 51, 52, 53, 54}) != 0) {
        VORN3B::CreateOkMessageBox(g_TextTable.GetText(2530), MakeColorRGBA(255, 30, 0, 255));
        return false;
    }
    UseItem(bagSlot);
    return false;
}

void CNewUIItemHotKey::UpdateMouseEvent() {
    for (int i = 0; i < ITEM_HOT_KEYS; ++i) {
        if (!IsMouseInRect(SlotX(i), 445, 20, 20) || IsHelperRunning() || !g_bMouseRightPressed) continue;
        // The click is consumed before the item is looked up, so a right click on a slot with
        // nothing to use is used up as well, and the remaining slots no longer see it.
        g_bMouseRightPressed = false;
        const int bagSlot = GetHotKeyItemIndex(i, false);
        if (bagSlot == kNoItem) continue;
        UseItem(bagSlot);
        return;
    }
}

void CNewUIItemHotKey::RenderItems() {
    CNewUIMyInventory* bag = Inventory();
    if (!bag) return;
    for (int i = 0; i < ITEM_HOT_KEYS; ++i) {
        // The item is looked up again on each draw, so the picture follows the bag and not just
        // the binding: an unbound slot still shows an item from its default range.
        const int bagSlot = GetHotKeyItemIndex(i, false);
        const ITEM* item = bagSlot == kNoItem ? nullptr : bag->FindItemBySlot(bagSlot, 0);
        if (item) RenderItemInSlot(SlotX(i), 443, 20, 20, item->type, item->levelOption, 0, 0, false);
    }
}

void CNewUIItemHotKey::RenderItemCounts() {
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    for (int i = 0; i < ITEM_HOT_KEYS; ++i) {
        const int n = GetHotKeyItemIndex(i, true);
        // A count of zero draws nothing. The number stands 20 units right of the slot's left edge,
        // at 30, 68, 106 and 144.
        if (n > 0) RenderUINumber(30 + 38 * i, 457, n, 1.0f);
    }
}
