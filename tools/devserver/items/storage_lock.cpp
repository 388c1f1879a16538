// The dev server's warehouse lock. Setting it takes a PIN and a password, and only for a warehouse that
// holds something; the password takes it off; the PIN opens it for the visit. Five wrong PINs in a row
// and the PIN opens it no more until the password has taken the lock off. The password is compared
// where a login's is, off the server's loop, one try of a connection at a time, and past five wrong
// ones the account's tries back off, from whatever connection they come.
#include "devserver/items/storage_lock.h"

#include <cstring>

#include "core/packet_reader.h"
#include "devserver/connection_limits.h"
#include "devserver/items/storage_requests.h"
#include "devserver/login.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/store/storage_lock_store.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"
#include "net/packet_builder.h"
#include "platform/clock.h"

namespace {

constexpr uint8_t kOpenMode = 0, kSetMode = 1, kRemoveMode = 2;
// The lock answer's results.
constexpr uint8_t kUnlocked = 0, kLocked = 1, kWrongPin = 10, kWrongPassword = 11, kOpened = 12, kRefused = 13;
constexpr uint8_t kNoAnswerYet = 255;  // the password is being compared: its answer comes after
constexpr uint16_t kLargestPin = 9999;
constexpr size_t kPasswordBytes = 20;

bool s_Opened[DEV_MAX_SLOTS];
DevBackOff s_PasswordFailures(DEV_STORAGE_PIN_TRIES);  // by account

bool InRange(int slot) { return slot >= 0 && slot < DEV_MAX_SLOTS; }

// C1 0x83 [result][page][page count]: the warehouse has one page.
void SendLockResult(int slot, uint8_t result) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x83);
    e.AddByte(result, false).AddByte(0, false).AddByte(1, false);
    SendToDevPlayer(slot, e);
}

bool Empty(const std::string& account) { return LoadDevStorage(account).empty() && LoadDevStorageZen(account) == 0; }

// The result of the request, and why it was refused (null when it was not).
uint8_t Answer(int slot, uint8_t mode, uint16_t pin, const std::string& password, const char** refusal) {
    const std::string account = DevConnectionAccount(slot), name = DevPlayerName(slot);
    DevStorageLock lock;
    const bool locked = LoadDevStorageLock(account, &lock);
    const std::string pinText = std::to_string(pin);
    if (mode == kSetMode) {
        *refusal = locked                                  ? "the warehouse is locked already"
                   : pin > kLargestPin                     ? "no PIN of four digits"
                   : password.empty()                      ? "no password"
                   : Empty(account)                        ? "an empty warehouse"
                   : !PutDevStorageLock(account, pinText, password) ? "the store did not take it"
                                                           : nullptr;
        if (*refusal) return kRefused;
        s_Opened[slot] = true;  // who set the PIN has typed it
        LogEvent("storage: %s locks the warehouse", name.c_str());
        return kLocked;
    }
    if (!locked) {
        *refusal = "the warehouse has no lock";
        return mode == kOpenMode ? kUnlocked : kRefused;
    }
    if (mode == kRemoveMode) {
        *refusal = DevSecretAsidePending(slot) ? "a password of it is being compared"
                   : s_PasswordFailures.WaitOf(account, platform::GetTickCount()) ? "too many wrong passwords: later"
                                                                                  : nullptr;
        if (*refusal) return kRefused;
        CompareDevSecretAside(slot, password, lock.password, [slot, account, name](bool matches) {
            const char* why = !matches ? "a wrong password"
                              : !RemoveDevStorageLock(account) ? "the store did not take it"
                                                               : nullptr;
            if (!matches) s_PasswordFailures.Failed(account, platform::GetTickCount());
            else s_PasswordFailures.Succeeded(account);
            if (why) LogEvent("storage: lock request %d of %s refused: %s", kRemoveMode, name.c_str(), why);
            else LogEvent("storage: %s takes the lock off the warehouse", name.c_str());
            SendLockResult(slot, !matches ? kWrongPassword : why ? kRefused : kUnlocked);
        });
        return kNoAnswerYet;
    }
    if (lock.wrongPins >= DEV_STORAGE_PIN_TRIES) {
        *refusal = "too many wrong PINs: only the password takes the lock off";
        return kRefused;
    }
    if (pin > kLargestPin || !DevSecretMatches(pinText, lock.pin)) {
        SetDevStorageWrongPins(account, lock.wrongPins + 1);
        LogEvent("storage: %s types a wrong PIN (%d of %d)", name.c_str(), lock.wrongPins + 1, DEV_STORAGE_PIN_TRIES);
        return kWrongPin;
    }
    if (lock.wrongPins != 0 && !SetDevStorageWrongPins(account, 0)) {
        *refusal = "the store did not take it";
        return kRefused;
    }
    s_Opened[slot] = true;
    LogEvent("storage: %s opens the warehouse's lock", name.c_str());
    return kOpened;
}

}  // namespace

uint8_t DevStorageLockState(const std::string& account) {
    DevStorageLock lock;
    return LoadDevStorageLock(account, &lock) ? kLocked : kUnlocked;
}

void ResetDevStorageLockTries() { s_PasswordFailures.Clear(); }

void BeginDevStorageVisit(int slot) {
    if (InRange(slot)) s_Opened[slot] = false;
}

bool DevStorageShut(int slot) {
    return DevStorageLockState(DevConnectionAccount(slot)) == kLocked && !(InRange(slot) && s_Opened[slot]);
}

bool OnStorageLock(int slot, PacketReader& fields) {
    const uint8_t mode = fields.Byte();
    const uint16_t pin = fields.Word();
    char bytes[kPasswordBytes + 1] = {};
    fields.Bytes(reinterpret_cast<uint8_t*>(bytes), kPasswordBytes);
    if (fields.Overrun()) return false;
    if (!InRange(slot) || !DevPlayerInWorld(slot) || !DevStorageOpenFor(slot)) {
        LogEvent("storage: lock request of slot %d refused: no warehouse open", slot);
        return true;
    }
    if (mode > kRemoveMode) {
        LogEvent("storage: lock request of slot %d refused: no such mode %d", slot, mode);
        SendLockResult(slot, kRefused);
        return true;
    }
    const char* refusal = nullptr;
    const uint8_t result = Answer(slot, mode, pin, std::string(bytes, strnlen(bytes, kPasswordBytes)), &refusal);
    if (refusal) LogEvent("storage: lock request %d of %s refused: %s", mode, DevPlayerName(slot).c_str(), refusal);
    if (result != kNoAnswerYet) SendLockResult(slot, result);
    return true;
}
