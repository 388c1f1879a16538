// The dev server's storage: the account's warehouse of items and zen, opened by talking to its keeper,
// every move in or out and every deposit stored before its answer.
#pragma once
#include <cstdint>

class PacketReader;

constexpr int DEV_STORAGE_KEEPER = 240;  // the NPC type that keeps the warehouse
constexpr int DEV_STORAGE_COLUMNS = 8;
constexpr int DEV_STORAGE_ROWS = 15;
constexpr uint8_t DEV_STORAGE_WINDOW = 2;  // the move request's window code of the warehouse

// The talk answer of the keeper with the storage's items and zen, for the player of the slot.
void OpenDevStorage(int slot);
// The player of the slot stands at the open warehouse.
bool DevStorageOpenFor(int slot);
// A move request with the warehouse on either side (window 0 the inventory's bag, 2 the warehouse's grid),
// answered with where the item stands now or refused.
void MoveDevStorageItem(int slot, uint8_t fromWindow, uint8_t from, uint8_t toWindow, uint8_t to);
// The request handlers of the table (see requests.h).
bool OnStorageZen(int slot, PacketReader& fields);
bool OnStorageClose(int slot, PacketReader& fields);
