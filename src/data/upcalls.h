// The calls the data code makes up into the folders above it, grouped by the folder that defines each.
#pragma once
#include <cstddef>
#include <cstdint>

struct ITEM;
struct OBJECT;

// --- ui/framework/
// The game-scene windows by id: open, close, close every window from 1 to 111 but those kept open on
// such a call, and whether one is open.
void ShowWindow(int id);
void HideWindow(int id);
void HideAllWindows();
bool IsWindowVisible(int id);
// 1 the own personal shop is open, 2 another player's, else -1.
int GetPersonalShopWindowKind();

// --- ui/windows/
void AddSystemLogLine(const char* text, int kind);
void AddChatLogLine(const char* name, const char* text, int type, int flag);
// Gives quest progress window id (69, or 70 for the other kind) its quest.
void SetQuestProgressWindow(int id, uint32_t quest);
// The items of the hero's bag in page order.
int GetBagItemCount();
const ITEM* GetBagItem(int n);
// The wire slot under the mouse in the inventory: 0 to 11 equipment, bag cells + 12, or -1.
int PointedInventorySlot();
// The window code and slot of the first open item window with a slot under the mouse, in the order
// bag (0), own personal shop (0), storage (1), own and other side of the trade (2, 3), combining (4),
// another player's shop (5), NPC shop (6); false when none has one.
bool FindPointedItemPlace(int* windowCode, int* slot);
// Wraps the text at "#" into at most 10 lines, 150 pixels wide (mode 0) or 200 (mode 1), each with a
// leading blank, into the tooltip line buffer from line on; with doublePercent the text shows as it
// stands, without, "%%" shows as "%". Answers the next free line.
int AddTooltipLines(const char* text, int mode, int line, int colour, int bold, bool doublePercent);
bool GetPersonalShopItemPrice(int slot, int* price, int kind);

// --- items/
// Draws the first lineCount lines of the tooltip line buffer.
void RenderTooltipBox(int x, int y, int lineCount, int fixedWidth, int align, int anchor, int drawFrame);
// The pixel height of one line of interface text.
int GetTooltipLineHeight();
// The description line of one special option of an item, written into a 100-byte line.
void FormatSkillDescription(int type, char* line, int option, int value, int callerValue);
bool ShowsClassRequirement(int type);
bool IsPersonalShopRestrictedItem(const ITEM* item);
// Money with thousands separators; the price plus the NPC shop's tax.
void FormatDecimalNumber(double value, char* out, size_t size, int decimals);
void FormatPriceWithTax(uint32_t price, char* out, size_t size);
// The lines of the Korvath ticket (item 7196) from line on; answers the next free line.
int BuildKorvathTicketTooltip(const ITEM* item, int line);

// --- pets/
void BuildPetInfoTooltip(int x, int y, const ITEM* item, int slotKind);

// --- receive/
// Removes a buff's visual effects from the object.
void DeleteBuffEffect(int32_t buff, OBJECT* object);

// --- hero/
// Whether the hero may attack its selected character.
bool CanAttackCharacter();
