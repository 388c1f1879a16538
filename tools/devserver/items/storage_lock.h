// The dev server's warehouse lock: a PIN and a password per account, kept in the store; the lock is set,
// taken off, and opened with the PIN for one visit of the warehouse.
#pragma once
#include <cstdint>
#include <string>

class PacketReader;

constexpr int DEV_STORAGE_PIN_TRIES = 5;  // wrong PINs in a row after which only the password helps

// The lock answer's state of the account's warehouse: 1 locked, 0 not.
uint8_t DevStorageLockState(const std::string& account);
// A new visit of the warehouse begins for the player of the slot: its lock is shut again.
void BeginDevStorageVisit(int slot);
// No account has wrong lock passwords behind it: a fresh start.
void ResetDevStorageLockTries();
// The warehouse of the slot's player is locked and its PIN was not typed in this visit: nothing comes out.
bool DevStorageShut(int slot);
// [mode: 0 open, 1 set, 2 take off][PIN, 16-bit little-endian][password, 20 bytes]
bool OnStorageLock(int slot, PacketReader& fields);
