// The dev server's ground items: the drop table's standing items and the monsters' drops, shown to the
// players who see their tiles, and taken when picked up.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "devserver/store/store.h"
#include "devserver/world/world.h"

constexpr int DEV_ITEM_BYTES = 12;

// Reads Data/Server/drops.txt of the run folder (a missing file: nothing lies on the ground); the number
// of items lying.
size_t InitDevGroundItems(const std::string& dataDir, WorldSendFn send);
// The player of the slot stands at the tile of the world (or left the world): the items that came into
// its view are sent (C2 0x20), those that left it are deleted (C2 0x21); the number sent.
size_t RefreshGroundItemView(int slot, bool inWorld, int world, int x, int y);
// A monster's drop on the tile for a minute, shown at once to those who see the tile.
constexpr uint32_t DEV_DEFAULT_DROP_MS = 60000;
// How long a monster's drop lies before it goes (a script on a slow machine asks for longer).
void SetDevDropMs(uint32_t ms);
void DropDevZen(int world, int x, int y, uint32_t zen, uint32_t nowMs);
void DropDevItem(int world, int x, int y, int type, int level, uint32_t nowMs);
// Whether a drop now would find a free record (else it is not put down).
bool DevGroundHasRoom();
// A player's item put down on the tile, as a drop.
void PutDevItemOnGround(const DevGroundItem& item, uint32_t nowMs);
// The monsters' drops whose minute is over leave everyone's view.
void TickDevGroundItems(uint32_t nowMs);
// The item at the index when it lies in the view of the slot; false when it does not or is gone.
bool SeenDevGroundItem(int slot, uint16_t index, DevGroundItem* item);
// The item at the index is taken: it leaves the view of everyone who sees it.
void TakeDevGroundItem(uint16_t index);
// The 12-byte wire form of an item of the type and level, as a bag or the ground carries it.
void BuildDevWireItem(int type, int level, uint8_t (&bytes)[DEV_ITEM_BYTES], int durability = DEV_ITEM_DURABILITY);
// The same of a stored item, with its excellent options and sockets.
void BuildDevWireItem(const DevStoredItem& item, uint8_t (&bytes)[DEV_ITEM_BYTES]);
