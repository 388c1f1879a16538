// The item-text services of the folders above data, as registered at start-up.
#include "data/item_text_hooks.h"

#include <cstdio>

#include "core/hook_slot.h"

namespace {

void NoBox(int, int, int, int, int, int, int) {}
int NoLineHeight() { return 0; }
// Returns the line it was given, so the caller's next free line does not move.
int NoTextLines(const char*, int, int line, int, int, bool) { return line; }
void NoDescription(int, char*, int, int, int) {}
bool ListsClasses(int) { return true; }
bool NotRestricted(const ITEM*) { return false; }
// Cuts off the fraction and ignores the decimals argument: 1234.9 is written as 1234.
void PlainNumber(double value, char* out, size_t size, int) {
    if (out && size) std::snprintf(out, size, "%u", static_cast<unsigned>(value));
}
void PlainPrice(uint32_t price, char* out, size_t size) {
    if (out && size) std::snprintf(out, size, "%u", price);
}
// Leaves price untouched, so a caller may use it only when the answer is true.
bool NoShopPrice(int, int*, int) { return false; }
int NoShopWindow() { return -1; }
// Slot 0 is a real equipment slot, so -1 has to mean none.
int NoPointedSlot() { return -1; }
int NoTicketLines(const ITEM*, int line) { return line; }
void NoPetTooltip(int, int, const ITEM*, int) {}

// Filled by position, so the order must match the struct. Several entries share a signature, and
// the compiler would accept NoLineHeight swapped with NoPointedSlot.
ItemTextHooks s_Hooks = {NoBox,       NoLineHeight,  NoTextLines,  NoDescription, ListsClasses,
                         NotRestricted, PlainNumber, PlainPrice,   NoShopPrice,   NoShopWindow,
                         NoPointedSlot, NoTicketLines, NoPetTooltip};

}  // namespace

void RegisterItemTextHooks(const ItemTextHooks& h) {
    SetHookSlot(s_Hooks.renderTooltipBox, h.renderTooltipBox, NoBox);
    SetHookSlot(s_Hooks.tooltipLineHeight, h.tooltipLineHeight, NoLineHeight);
    SetHookSlot(s_Hooks.addTooltipTextLines, h.addTooltipTextLines, NoTextLines);
    SetHookSlot(s_Hooks.formatSkillDescription, h.formatSkillDescription, NoDescription);
    SetHookSlot(s_Hooks.showsClassRequirement, h.showsClassRequirement, ListsClasses);
    SetHookSlot(s_Hooks.isPersonalShopRestrictedItem, h.isPersonalShopRestrictedItem, NotRestricted);
    SetHookSlot(s_Hooks.formatDecimalNumber, h.formatDecimalNumber, PlainNumber);
    SetHookSlot(s_Hooks.formatPriceWithTax, h.formatPriceWithTax, PlainPrice);
    SetHookSlot(s_Hooks.getPersonalShopItemPrice, h.getPersonalShopItemPrice, NoShopPrice);
    SetHookSlot(s_Hooks.getPersonalShopWindowKind, h.getPersonalShopWindowKind, NoShopWindow);
    SetHookSlot(s_Hooks.getPointedSlot, h.getPointedSlot, NoPointedSlot);
    SetHookSlot(s_Hooks.buildKorvathTicketTooltip, h.buildKorvathTicketTooltip, NoTicketLines);
    SetHookSlot(s_Hooks.buildPetInfoTooltip, h.buildPetInfoTooltip, NoPetTooltip);
}

// Returns the live table, not a copy, so a reference kept by a caller also sees later
// registrations.
const ItemTextHooks& GetItemTextHooks() { return s_Hooks; }
