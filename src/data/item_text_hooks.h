// The item-text, window and pet services that item tooltips call in the folders above data: the
// program registers them at start-up.
#pragma once
#include <cstddef>
#include <cstdint>

struct ITEM;

// Unregistered entries fall back to doing nothing: no box is drawn, no price or option line is
// written, no slot is pointed at, every item lists its classes and none is shop-restricted.
struct ItemTextHooks {
    // Draws the first lineCount lines of the tooltip line buffer.
    void (*renderTooltipBox)(int x, int y, int lineCount, int width, int align, int anchor, int frame);
    // The pixel height of one line of interface text.
    int (*tooltipLineHeight)();
    // Wraps a text into the tooltip line buffer from line on (200 pixels for mode 1, 150 for mode 0);
    // answers the next free line.
    int (*addTooltipTextLines)(const char* text, int mode, int line, int colour, int bold, bool literal);
    // The description line of one special option of an item, written into a 100-byte line.
    void (*formatSkillDescription)(int type, char* line, int option, int value, int skillValue);
    bool (*showsClassRequirement)(int type);
    bool (*isPersonalShopRestrictedItem)(const ITEM* item);
    // Money with thousands separators; the price plus the NPC shop's tax.
    void (*formatDecimalNumber)(double value, char* out, size_t size, int decimals);
    void (*formatPriceWithTax)(uint32_t price, char* out, size_t size);
    bool (*getPersonalShopItemPrice)(int slot, int* price, int kind);
    // 1 the own personal shop is open, 2 another player's, else -1.
    int (*getPersonalShopWindowKind)();
    // The wire slot under the mouse in the inventory: 0 to 11 equipment, bag cells + 12, or -1.
    int (*getPointedSlot)();
    int (*buildKorvathTicketTooltip)(const ITEM* item, int line);
    void (*buildPetInfoTooltip)(int x, int y, const ITEM* item, int slotKind);
};

void RegisterItemTextHooks(const ItemTextHooks& hooks);
const ItemTextHooks& GetItemTextHooks();
