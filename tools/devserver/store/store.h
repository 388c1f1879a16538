// The dev server's store: one SQLite database (Data/Server/world.db) of accounts, their characters and
// the items these carry.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/world/characters.h"

// Where a fresh character stands.
constexpr uint8_t DEV_START_WORLD = 0;
constexpr uint8_t DEV_START_X = 125, DEV_START_Y = 125, DEV_START_DIRECTION = 3;
constexpr uint32_t DEV_START_STATISTIC = 20;

// What the store keeps of a character beyond its list entry: its place, level and what it carries.
struct DevProgress {
    uint8_t world = DEV_START_WORLD;
    uint8_t x = DEV_START_X, y = DEV_START_Y;
    uint8_t direction = DEV_START_DIRECTION;
    int level = 1;
    uint64_t experience = 0;
    uint32_t points = 0;  // level-up points not yet spent
    uint32_t strength = DEV_START_STATISTIC, agility = DEV_START_STATISTIC;
    uint32_t vitality = DEV_START_STATISTIC, energy = DEV_START_STATISTIC;
    uint32_t command = 0;  // only a class with command (DEV_COMMAND_CLASS) has any
    uint32_t life = 0, mana = 0;  // 0: full at the next entry
    uint32_t zen = 0;
};

// The one base class that has command; the others keep it at 0.
constexpr int DEV_COMMAND_CLASS = 4;

// A fresh character of a base class (0-6): the strength, agility, vitality, energy and command the
// client counts as that class's base; another class number starts at DEV_START_STATISTIC in each of
// the first four and 0 command.
DevProgress DevStartProgress(int baseClass);

// An item a character carries, in the wire slot it stands in: an equipment slot below 12, a bag cell
// from 12 on.
struct DevStoredItem {
    int place = 0;
    int type = 0;  // group * 512 + index
    int level = 0;
    int durability = 0;
    int64_t id = 0;  // its row's key, which moves keep; 0 for an item not in the store yet
    int64_t expires = 0;  // a period item's end, in seconds since 1970; 0 for an item without one
    int excellent = 0;    // the six excellent option bits
    bool skill = false;   // the skill option: the skill of the item's kind goes with it
    // Its socket bytes as the wire carries them: 255 ends the list, 254 is an empty socket.
    std::array<uint8_t, 5> sockets{{255, 255, 255, 255, 255}};
};

constexpr int DEV_ITEM_DURABILITY = 20;  // what a dropped item lasts

// What lies on the ground: an item or a heap of zen, with its row in the store (0: the drop table's,
// which the table brings back at each start and the store does not keep).
struct DevGroundItem {
    int64_t id = 0;
    int world = 0, x = 0, y = 0;
    DevStoredItem item{0, 0, 0, DEV_ITEM_DURABILITY};  // the whole item, when not zen (its place unused)
    uint32_t zen = 0;         // a heap of zen in place of an item when not 0
};

// A character's place alone, as walks change it.
struct DevStoredPlace {
    std::string name;
    uint8_t world, x, y, direction;
};

enum DevSecretCheck { DEV_SECRET_NO_ACCOUNT, DEV_SECRET_WRONG, DEV_SECRET_MATCHES };

// Opens the database, creating it with its tables when the file does not exist. False, with what is
// wrong in *error, for a file that is not this store's or is damaged: the server must not start on it.
bool OpenDevStore(const std::string& path, std::string* error);
void CloseDevStore();

constexpr size_t DEV_ACCOUNT_BYTES = 10;
constexpr size_t DEV_SECRET_BYTES = 20;  // a password or a delete code

// Adds the account or gives it a new password and delete code, each kept as a salted hash; false
// for fields longer than the requests carry.
bool PutDevAccount(const std::string& account, const std::string& password, const std::string& deleteCode);
// Compared in constant time against the stored hash; nothing is logged.
DevSecretCheck CheckDevPassword(const std::string& account, const std::string& password);
DevSecretCheck CheckDevDeleteCode(const std::string& account, const std::string& code);
// The two halves of a password check, for a check off the store's thread: the stored secret (false for no
// such account), then the slow comparison, which touches no store.
struct DevStoredSecret {
    uint8_t salt[16];
    uint8_t hash[32];
};
bool LoadDevPasswordHash(const std::string& account, DevStoredSecret* stored);
bool DevSecretMatches(const std::string& secret, const DevStoredSecret& stored);
// The secret as the store keeps a password: salted and hashed.
DevStoredSecret HashDevSecret(const std::string& secret);
// A stored secret that no password matches, to spend an unknown account's check as long as a known one's.
DevStoredSecret MakeDummyDevSecret();
std::vector<std::string> DevAccountNames();

// The account's characters by slot; a damaged row is logged and left out.
std::vector<DevCharacter> LoadDevCharacters(const std::string& account);
// Whether any account holds a character of the name, in any letter case.
bool IsDevCharacterNameTaken(const std::string& name);
// Each one transaction, committed when it returns true; a new character with the items it carries.
bool InsertDevCharacter(const std::string& account, const DevCharacter& character, const DevProgress& progress,
                        const std::vector<DevStoredItem>& items = {});
bool DeleteDevCharacter(const std::string& account, const std::string& name);
bool LoadDevCharacterProgress(const std::string& name, DevProgress* progress);
// The whole progress; the list's level follows it.
bool SaveDevCharacterProgress(const std::string& name, const DevProgress& progress);
// The places of several characters in one transaction.
bool SaveDevCharacterPlaces(const std::vector<DevStoredPlace>& places);


// The character's items by place.
std::vector<DevStoredItem> LoadDevItems(const std::string& name);
// One transaction, committed when it returns true; false when the place is taken, a field is out of its
// range or the character is gone.
bool InsertDevItem(const std::string& name, const DevStoredItem& item);
// The character's item at one place moves to another free one; one transaction, false when nothing moved.
bool MoveDevItem(const std::string& name, int from, int to);
// The character's item at the place is gone from the store; one transaction, false when none was there.
bool DeleteDevItem(const std::string& name, int place);
// A use of the character's item at the place: one less of it (gone at none left) with the progress it
// brought, in one transaction; false when nothing was there.
bool ConsumeDevItem(const std::string& name, int place, const DevProgress& progress);

// What lies on the ground by the store, oldest first.
std::vector<DevGroundItem> LoadDevGround();
// A new ground row (a monster's drop); its id, 0 when the store did not take it.
int64_t InsertDevGround(const DevGroundItem& item);
// The ground row is gone (its time is over); false when none was there.
bool DeleteDevGround(int64_t id);
// The character's item at the place goes to the ground as the row, in one transaction; the row's id, 0
// when nothing moved.
int64_t DropDevItemOnGround(const std::string& name, int place, const DevGroundItem& item);
// A picked-up item: the ground row (none for id 0) gives way to the character's item, in one transaction;
// false when the row was gone or the place taken.
bool PickUpDevGroundItem(int64_t id, const std::string& name, const DevStoredItem& item);
// A picked-up heap: the ground row (none for id 0) gives way to the progress with its zen, in one
// transaction; false when the row was gone.
bool PickUpDevGroundZen(int64_t id, const std::string& name, const DevProgress& progress);

// Changes to one character's items and zen, and to its account's storage, that stand or fall together:
// a purchase, a sale, a repair, a move into or out of the storage.
struct DevItemChange {
    std::vector<DevStoredItem> put;      // new rows
    std::vector<int> take;               // places whose rows go; each must hold one
    std::vector<int64_t> takeRows;       // rows by their key whose rows go; each must be the character's
    std::vector<DevStoredItem> mend;     // rows whose durability becomes this; each must be there
    std::string account;                 // the storage's, for the three below
    std::vector<int> storageTake;        // storage cells whose rows go; each must hold one
    std::vector<DevStoredItem> storagePut;  // new storage rows, their place the cell
    int64_t storageZen = -1;             // what the storage holds after it; -1 leaves it
    int64_t luckyCoins = -1;             // the account's registered lucky coins after it; -1 leaves them
};
// One transaction of the change with the progress (its zen); false, nothing changed, when any part fails.
bool CommitDevItemChange(const std::string& name, const DevItemChange& change, const DevProgress& progress);

// The lucky coins the account has registered; 0 for no such account.
int64_t LoadDevLuckyCoins(const std::string& account);
// The zen the account's storage holds; 0 for no such account.
uint32_t LoadDevStorageZen(const std::string& account);
// The account's storage items, each at its cell (its place).
std::vector<DevStoredItem> LoadDevStorage(const std::string& account);
// One side of a trade: the character, the rows it gives away, the items it gets (their rows' keys kept)
// and its progress after.
struct DevTradeSide {
    std::string name;
    DevItemChange change;  // its take, takeRows and put only
    DevProgress progress;
};
// The whole exchange in one transaction; false, nothing changed, when any part fails.
bool CommitDevTrade(const DevTradeSide& a, const DevTradeSide& b);
