// The dev server's stored warehouse locks: an account's PIN and lock password, each kept as a salted
// hash, and the wrong PINs typed since the last right one.
#pragma once
#include <string>

#include "devserver/store/store.h"

// The table of the locks, made with a new store or added to an older one; an account without a row has
// no lock.
extern const char* const kDevStorageLockSchema;

struct DevStorageLock {
    DevStoredSecret pin;
    DevStoredSecret password;
    int wrongPins = 0;
};

// False when the account's warehouse has no lock.
bool LoadDevStorageLock(const std::string& account, DevStorageLock* lock);
// Locks the account's warehouse; false when it has a lock already or the store did not take it.
bool PutDevStorageLock(const std::string& account, const std::string& pin, const std::string& password);
bool RemoveDevStorageLock(const std::string& account);
bool SetDevStorageWrongPins(const std::string& account, int wrongPins);
