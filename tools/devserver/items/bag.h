// The dev server's bag of each player: the client's first bag page of 8 x 8 cells, filled as the
// client's grid fills it, with item sizes from the client's item table.
#pragma once
#include <string>
#include <vector>

#include "devserver/store/store.h"

struct ItemInfo;

constexpr int DEV_BAG_COLUMNS = 8;
constexpr int DEV_BAG_ROWS = 8;
constexpr int DEV_FIRST_BAG_SLOT = 12;  // the wire slot of bag cell 0
constexpr int DEV_EQUIPMENT_SLOTS = 12;  // wire slots 0 to 11

// dataDir: the run folder whose Data\Local\Item.bmd sizes the items; without it every item takes one cell.
void InitDevBags(const std::string& dataDir);
// The bag of the slot is empty again.
void ClearDevBag(int slot);
// The bag of the slot holds what the store keeps in the character's bag cells (a character enters the
// world with it).
void FillDevBag(int slot, const std::vector<DevStoredItem>& items);
// Puts an item of the type in the first cell, row by row, where it fits; that cell, or -1 when the bag
// has no room for it.
int PutInDevBag(int slot, int type);
// The cells an item of the type covers from the cell are free again.
void ReleaseDevBagCells(int slot, int cell, int type);
// The items in an empty bag, each in the first cell where it fits as a pick-up goes; those without room
// are left out, logged.
std::vector<DevStoredItem> LayOutDevBag(const std::vector<DevStoredItem>& items);
// Puts an item of the type at the cell when its cells there lie in the bag and are free; false otherwise.
bool PutInDevBagAt(int slot, int cell, int type);
// The character's bag item of the type goes from its wire slot to another (or the same) one whose cells
// are free: its cells and its store row move together. Why not, with nothing changed, or null.
const char* MoveDevBagRow(int slot, const std::string& name, int from, int to, int type);
// Why the slot's item cannot go elsewhere: offered in a trade, laid out in its shop or placed in the
// combining grid, each by the item's own row; null when it is free.
const char* DevItemHoldRefusal(int slot, const DevStoredItem& item);
// Why a hero of the level and base class cannot wear an item of the type in the equipment slot; null when
// it can.
const char* DevWearRefusal(int type, int equipmentSlot, int level, int baseClass);
// Puts an item of the type in the first cell, row by row, where it fits in a grid of the width and height
// (taken: its cells, row by row, grown to the grid's size); that cell, or -1 when there is no room.
int PutInDevGrid(std::vector<bool>& taken, int columns, int rows, int type);
// The client's item kinds as the dev server read them; null without the item table.
ItemInfo* DevItemTable();
// Whether an item of the type fits at the cell of a grid of the width and height that holds the items
// (their places its cells), the one at the cell `moving` left out (-1: none).
bool FitsInDevGrid(const std::vector<DevStoredItem>& items, int columns, int rows, int cell, int type, int moving = -1);
// The bag places the incoming items take, each in the first cell where it fits, in a bag that holds the
// kept items; empty when one of them finds no room.
std::vector<int> PlaceInDevBag(const std::vector<DevStoredItem>& kept, const std::vector<DevStoredItem>& incoming);
