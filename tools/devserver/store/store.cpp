// The dev server's store: one SQLite database (Data/Server/world.db) of accounts and their characters.
#include "devserver/store/store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cryptopp/misc.h>
#include <cryptopp/osrng.h>
#include <cryptopp/pwdbased.h>
#include <cryptopp/sha.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>

#include "devserver/store/cash_shop_store.h"
#include "devserver/store/storage_lock_store.h"
#include "devserver/request_log.h"
#include "devserver/store/store_sql.h"

namespace {

constexpr int kSchemaVersion = 17;  // 2: the items table; 3: the ground and storage tables; 4: guilds, quests;
                                    // 5: guild unions and rivalries; 6: the helper's settings; 7: the cash shop;
                                    // 8: the guild notice; 9: letters numbered in their recipient's box;
                                    // 10: the saved options, master levels;
                                    // 11: the lucky coins an account registered, a period item's end;
                                    // 12: an item's excellent options and sockets;
                                    // 13: a character's command; 14: the warehouse locks;
                                    // 15: an item's skill option;
                                    // 16: the ground and the storage keep an item's every field;
                                    // 17: the last guild id given
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;
constexpr unsigned kHashRounds = 5300;
constexpr int kBusyMs = 2000;

sqlite3* s_Db = nullptr;

// Guilds and their members (a character is in one guild at most, its master the member of status 0x80),
// and quest states.
// The unions (each member guild's row names the leading guild, which has a row of its own) and rivalries
// (kept both ways) between guilds.
const char* const kRelationsSchema =
    "CREATE TABLE guild_unions ("
    " guild INTEGER PRIMARY KEY REFERENCES guilds(id) ON DELETE CASCADE,"
    " leader INTEGER NOT NULL REFERENCES guilds(id) ON DELETE CASCADE);"
    "CREATE TABLE guild_rivals ("
    " guild INTEGER NOT NULL REFERENCES guilds(id) ON DELETE CASCADE,"
    " rival INTEGER NOT NULL REFERENCES guilds(id) ON DELETE CASCADE,"
    " PRIMARY KEY (guild, rival));";

// The notice a guild's master leaves for its members, empty while none is set.
const char* const kGuildNoticeSchema =
    "ALTER TABLE guilds ADD COLUMN notice TEXT NOT NULL DEFAULT '' CHECK (length(notice) <= 89);";

const char* const kTogetherSchema =
    "CREATE TABLE guilds ("
    " id INTEGER PRIMARY KEY,"
    " name TEXT NOT NULL UNIQUE COLLATE NOCASE CHECK (length(name) BETWEEN 1 AND 8),"
    " mark BLOB NOT NULL CHECK (length(mark) = 32),"
    " score INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE guild_members ("
    " name TEXT PRIMARY KEY COLLATE NOCASE REFERENCES characters(name) ON DELETE CASCADE,"
    " guild INTEGER NOT NULL REFERENCES guilds(id) ON DELETE CASCADE,"
    " status INTEGER NOT NULL CHECK (status BETWEEN 0 AND 255));"
    // A character's class-change quests that are no longer untouched, with the kills of a running one.
    "CREATE TABLE quest_states ("
    " name TEXT NOT NULL COLLATE NOCASE REFERENCES characters(name) ON DELETE CASCADE,"
    " quest INTEGER NOT NULL CHECK (quest BETWEEN 0 AND 199),"
    " state INTEGER NOT NULL CHECK (state BETWEEN 0 AND 3),"
    " kills INTEGER NOT NULL CHECK (kills >= 0),"
    " PRIMARY KEY (name, quest));"
    // Friends by name, one way; letters kept for their recipient until it deletes them.
    "CREATE TABLE friends ("
    " owner TEXT NOT NULL COLLATE NOCASE REFERENCES characters(name) ON DELETE CASCADE,"
    " friend TEXT NOT NULL COLLATE NOCASE REFERENCES characters(name) ON DELETE CASCADE,"
    " PRIMARY KEY (owner, friend));"
    "CREATE TABLE letters ("
    " id INTEGER PRIMARY KEY CHECK (id BETWEEN 1 AND 65535),"
    " recipient TEXT NOT NULL COLLATE NOCASE REFERENCES characters(name) ON DELETE CASCADE,"
    " sender TEXT NOT NULL CHECK (length(sender) BETWEEN 1 AND 10),"
    " subject TEXT NOT NULL CHECK (length(subject) <= 60),"
    " text BLOB NOT NULL CHECK (length(text) <= 1000),"
    " sender_class INTEGER NOT NULL CHECK (sender_class BETWEEN 0 AND 255),"
    " sender_equipment BLOB NOT NULL CHECK (length(sender_equipment) = 17),"
    " view INTEGER NOT NULL CHECK (view BETWEEN 0 AND 255),"
    " action INTEGER NOT NULL CHECK (action BETWEEN 0 AND 255),"
    " sent_at INTEGER NOT NULL,"
    " read INTEGER NOT NULL CHECK (read IN (0, 1)));";

// A letter's number is its recipient's box's own, so one box that took many letters leaves every other
// box's numbers as they were; the rows keep their order of arrival.
const char* const kLetterBoxSchema =
    "CREATE TABLE letters_by_box ("
    " recipient TEXT NOT NULL COLLATE NOCASE REFERENCES characters(name) ON DELETE CASCADE,"
    " id INTEGER NOT NULL CHECK (id BETWEEN 1 AND 65535),"
    " sender TEXT NOT NULL CHECK (length(sender) BETWEEN 1 AND 10),"
    " subject TEXT NOT NULL CHECK (length(subject) <= 60),"
    " text BLOB NOT NULL CHECK (length(text) <= 1000),"
    " sender_class INTEGER NOT NULL CHECK (sender_class BETWEEN 0 AND 255),"
    " sender_equipment BLOB NOT NULL CHECK (length(sender_equipment) = 17),"
    " view INTEGER NOT NULL CHECK (view BETWEEN 0 AND 255),"
    " action INTEGER NOT NULL CHECK (action BETWEEN 0 AND 255),"
    " sent_at INTEGER NOT NULL,"
    " read INTEGER NOT NULL CHECK (read IN (0, 1)),"
    " PRIMARY KEY (recipient, id));"
    "INSERT INTO letters_by_box (recipient, id, sender, subject, text, sender_class, sender_equipment, view, action,"
    " sent_at, read) SELECT recipient, id, sender, subject, text, sender_class, sender_equipment, view, action,"
    " sent_at, read FROM letters ORDER BY id;"
    "DROP TABLE letters;"
    "ALTER TABLE letters_by_box RENAME TO letters;";

// Each character's auto-play helper settings, the 256-byte record the client sends.
const char* const kHelperSchema =
    "CREATE TABLE helper_settings ("
    " name TEXT PRIMARY KEY COLLATE NOCASE REFERENCES characters(name) ON DELETE CASCADE,"
    " record BLOB NOT NULL CHECK (length(record) = 256));";

// Each character's saved options and hot keys, the 30-byte block the client sends; a master hero's
// master level and the master skills it learned.
const char* const kOptionsSchema =
    "CREATE TABLE hero_options ("
    " name TEXT PRIMARY KEY COLLATE NOCASE REFERENCES characters(name) ON DELETE CASCADE,"
    " block BLOB NOT NULL CHECK (length(block) = 30));"
    "CREATE TABLE master_levels ("
    " name TEXT PRIMARY KEY COLLATE NOCASE REFERENCES characters(name) ON DELETE CASCADE,"
    " level INTEGER NOT NULL CHECK (level BETWEEN 0 AND 1000),"
    " experience INTEGER NOT NULL CHECK (experience >= 0),"
    " points INTEGER NOT NULL CHECK (points >= 0));"
    "CREATE TABLE master_skills ("
    " name TEXT NOT NULL COLLATE NOCASE REFERENCES characters(name) ON DELETE CASCADE,"
    " skill INTEGER NOT NULL,"
    " level INTEGER NOT NULL CHECK (level BETWEEN 1 AND 255),"
    " PRIMARY KEY (name, skill));";

using devstore::Exec;
using devstore::InTransaction;
using devstore::Statement;

const char* const kSchema =
    "CREATE TABLE accounts ("
    " name TEXT PRIMARY KEY,"
    " password_salt BLOB NOT NULL, password_hash BLOB NOT NULL,"
    " code_salt BLOB NOT NULL, code_hash BLOB NOT NULL);"
    "CREATE TABLE characters ("
    " name TEXT PRIMARY KEY COLLATE NOCASE,"
    " account TEXT NOT NULL REFERENCES accounts(name) ON DELETE CASCADE,"
    " slot INTEGER NOT NULL CHECK (slot BETWEEN 0 AND 4),"
    " class INTEGER NOT NULL CHECK (class BETWEEN 0 AND 255),"
    " flags INTEGER NOT NULL CHECK (flags BETWEEN 0 AND 255),"
    " guild INTEGER NOT NULL CHECK (guild BETWEEN 0 AND 255),"
    " equipment BLOB NOT NULL CHECK (length(equipment) = 17),"
    " world INTEGER NOT NULL CHECK (world BETWEEN 0 AND 255),"
    " x INTEGER NOT NULL CHECK (x BETWEEN 0 AND 255),"
    " y INTEGER NOT NULL CHECK (y BETWEEN 0 AND 255),"
    " direction INTEGER NOT NULL CHECK (direction BETWEEN 1 AND 8),"
    " level INTEGER NOT NULL CHECK (level BETWEEN 1 AND 65535),"
    " experience INTEGER NOT NULL CHECK (experience >= 0),"
    " points INTEGER NOT NULL CHECK (points >= 0),"
    " strength INTEGER NOT NULL, agility INTEGER NOT NULL, vitality INTEGER NOT NULL, energy INTEGER NOT NULL,"
    " life INTEGER NOT NULL, mana INTEGER NOT NULL, zen INTEGER NOT NULL CHECK (zen >= 0),"
    " UNIQUE (account, slot));";

// One row per item: its owner and the wire slot it stands in, so no item can be in two places.
const char* const kItemsSchema =
    "CREATE TABLE items ("
    " id INTEGER PRIMARY KEY,"
    " owner TEXT NOT NULL COLLATE NOCASE REFERENCES characters(name) ON DELETE CASCADE,"
    " place INTEGER NOT NULL CHECK (place BETWEEN 0 AND 75),"
    " type INTEGER NOT NULL CHECK (type BETWEEN 0 AND 8191),"
    " level INTEGER NOT NULL CHECK (level BETWEEN 0 AND 15),"
    " durability INTEGER NOT NULL CHECK (durability BETWEEN 0 AND 255),"
    " UNIQUE (owner, place));";

// The lucky coins each account has registered with the coin keeper.
const char* const kLuckyCoinSchema =
    "ALTER TABLE accounts ADD COLUMN lucky_coins INTEGER NOT NULL DEFAULT 0 CHECK (lucky_coins >= 0);";

// A period item's end (0: none); an item put down elsewhere leaves it behind.
const char* const kItemPeriodSchema =
    "ALTER TABLE items ADD COLUMN expires INTEGER NOT NULL DEFAULT 0 CHECK (expires >= 0);";

// An item's options: the excellent bits and its five socket bytes (255 ends the list).
const char* const kItemOptionsSchema =
    "ALTER TABLE items ADD COLUMN excellent INTEGER NOT NULL DEFAULT 0 CHECK (excellent BETWEEN 0 AND 63);"
    "ALTER TABLE items ADD COLUMN sockets BLOB NOT NULL DEFAULT x'FFFFFFFFFF' CHECK (length(sockets) = 5);";

// An item's skill option: a weapon with it lends its holder the skill the item table names.
const char* const kItemSkillSchema =
    "ALTER TABLE items ADD COLUMN skill INTEGER NOT NULL DEFAULT 0 CHECK (skill BETWEEN 0 AND 1);";

// The ground and the storage keep what the items table keeps of an item, so a drop or a stored item
// comes back as it went.
const char* const kWholeItemSchema =
    "ALTER TABLE ground ADD COLUMN expires INTEGER NOT NULL DEFAULT 0 CHECK (expires >= 0);"
    "ALTER TABLE ground ADD COLUMN excellent INTEGER NOT NULL DEFAULT 0 CHECK (excellent BETWEEN 0 AND 63);"
    "ALTER TABLE ground ADD COLUMN sockets BLOB NOT NULL DEFAULT x'FFFFFFFFFF' CHECK (length(sockets) = 5);"
    "ALTER TABLE ground ADD COLUMN skill INTEGER NOT NULL DEFAULT 0 CHECK (skill BETWEEN 0 AND 1);"
    "ALTER TABLE storage ADD COLUMN expires INTEGER NOT NULL DEFAULT 0 CHECK (expires >= 0);"
    "ALTER TABLE storage ADD COLUMN excellent INTEGER NOT NULL DEFAULT 0 CHECK (excellent BETWEEN 0 AND 63);"
    "ALTER TABLE storage ADD COLUMN sockets BLOB NOT NULL DEFAULT x'FFFFFFFFFF' CHECK (length(sockets) = 5);"
    "ALTER TABLE storage ADD COLUMN skill INTEGER NOT NULL DEFAULT 0 CHECK (skill BETWEEN 0 AND 1);";

// The last guild id given: a disbanded guild's id is never given again, so nothing that still names it
// (the castle's owner) passes to a newer guild.
const char* const kGuildIdsSchema =
    "CREATE TABLE guild_ids (last INTEGER NOT NULL CHECK (last >= 0));"
    "INSERT INTO guild_ids (last) SELECT coalesce(max(id), 0) FROM guilds;";

// A character's command, which only the class with it has above 0; an older store's characters of that
// class get its start (MoveUpCommand).
const char* const kCommandSchema =
    "ALTER TABLE characters ADD COLUMN command INTEGER NOT NULL DEFAULT 0 CHECK (command >= 0);";

// What lies on the ground, each row in no one's hands.
const char* const kGroundSchema =
    "CREATE TABLE ground ("
    " id INTEGER PRIMARY KEY,"
    " world INTEGER NOT NULL CHECK (world BETWEEN 0 AND 255),"
    " x INTEGER NOT NULL CHECK (x BETWEEN 0 AND 255),"
    " y INTEGER NOT NULL CHECK (y BETWEEN 0 AND 255),"
    " type INTEGER NOT NULL CHECK (type BETWEEN 0 AND 8191),"
    " level INTEGER NOT NULL CHECK (level BETWEEN 0 AND 15),"
    " durability INTEGER NOT NULL CHECK (durability BETWEEN 0 AND 255),"
    " zen INTEGER NOT NULL CHECK (zen >= 0));";

// The account's storage: its items by cell and its zen, shared by its characters.
const char* const kStorageSchema =
    "CREATE TABLE storage ("
    " id INTEGER PRIMARY KEY,"
    " account TEXT NOT NULL REFERENCES accounts(name) ON DELETE CASCADE,"
    " cell INTEGER NOT NULL CHECK (cell BETWEEN 0 AND 119),"
    " type INTEGER NOT NULL CHECK (type BETWEEN 0 AND 8191),"
    " level INTEGER NOT NULL CHECK (level BETWEEN 0 AND 15),"
    " durability INTEGER NOT NULL CHECK (durability BETWEEN 0 AND 255),"
    " UNIQUE (account, cell));"
    "ALTER TABLE accounts ADD COLUMN storage_zen INTEGER NOT NULL DEFAULT 0 CHECK (storage_zen >= 0);";

using Hashed = DevStoredSecret;
static_assert(sizeof(Hashed::salt) == kSaltBytes && sizeof(Hashed::hash) == kHashBytes, "the stored secret's sizes");

void Derive(const std::string& secret, const uint8_t* salt, uint8_t* out) {
    CryptoPP::PKCS5_PBKDF2_HMAC<CryptoPP::SHA256> kdf;
    kdf.DeriveKey(out, kHashBytes, 0, reinterpret_cast<const CryptoPP::byte*>(secret.data()), secret.size(), salt,
                  kSaltBytes, kHashRounds);
}

Hashed HashSecret(const std::string& secret) {
    Hashed h;
    CryptoPP::AutoSeededRandomPool random;
    random.GenerateBlock(h.salt, kSaltBytes);
    Derive(secret, h.salt, h.hash);
    return h;
}

// saltColumn and the hash column after it, of the account's row.
bool LoadSecret(const char* sql, const std::string& account, Hashed* stored) {
    Statement q(sql);
    q.Text(1, account);
    return q.Row() && q.ColumnBlob(0, stored->salt, kSaltBytes) && q.ColumnBlob(1, stored->hash, kHashBytes);
}

DevSecretCheck CheckSecret(const char* sql, const std::string& account, const std::string& secret) {
    Hashed stored;
    if (!LoadSecret(sql, account, &stored)) return DEV_SECRET_NO_ACCOUNT;
    return DevSecretMatches(secret, stored) ? DEV_SECRET_MATCHES : DEV_SECRET_WRONG;
}

constexpr const char* kPasswordOf = "SELECT password_salt, password_hash FROM accounts WHERE name = ?1";

// What the file holds is this store, whole: its version (*version: this one or an older one it is moved
// up from), and SQLite's own check of its pages.
bool CheckOpened(const std::string& path, int* version, std::string* error) {
    Statement stored("PRAGMA user_version");
    if (!stored.Row()) {
        *error = path + ": not a database (" + sqlite3_errmsg(s_Db) + ")";
        return false;
    }
    *version = static_cast<int>(stored.ColumnInt(0));
    if (*version < 1 || *version > kSchemaVersion) {
        *error = path + ": not the dev server's database, or damaged (schema version " +
                 std::to_string(*version) + ")";
        return false;
    }
    Statement check("PRAGMA quick_check");
    const std::string verdict = check.Row() ? check.ColumnText(0) : sqlite3_errmsg(s_Db);
    if (verdict != "ok") {
        *error = path + ": damaged (" + verdict + ")";
        return false;
    }
    return true;
}

// Every part of a fresh store's schema, in order, then its version.
bool CreateSchema(const std::string& setVersion) {
    for (const char* part : {kSchema, kItemsSchema, kGroundSchema, kStorageSchema, kTogetherSchema, kRelationsSchema,
                             kHelperSchema, kDevCashShopSchema, kGuildNoticeSchema, kLetterBoxSchema,
                             kOptionsSchema, kLuckyCoinSchema, kItemPeriodSchema, kItemOptionsSchema, kCommandSchema,
                             kDevStorageLockSchema, kItemSkillSchema, kWholeItemSchema, kGuildIdsSchema,
                             setVersion.c_str()})
        if (!Exec(part)) return false;
    return true;
}

using Columns = std::map<std::string, std::set<std::string>>;  // by table

// The tables of the open database with their columns.
Columns TablesOf() {
    Columns out;
    Statement tables("SELECT name FROM sqlite_master WHERE type = 'table'");
    while (tables.Row()) {
        Statement columns("SELECT name FROM pragma_table_info(?1)");
        const std::string table = tables.ColumnText(0);
        columns.Text(1, table);
        while (columns.Row()) out[table].insert(columns.ColumnText(0));
    }
    return out;
}

// The file holds every table and column a fresh store has, as one made in memory by the same schema shows
// them: a store that lost one would start and then refuse every change.
bool CheckTables(const std::string& path, std::string* error) {
    const Columns found = TablesOf();
    sqlite3* const opened = s_Db;
    Columns fresh;
    if (sqlite3_open(":memory:", &s_Db) == SQLITE_OK && CreateSchema("")) fresh = TablesOf();
    sqlite3_close(s_Db);
    s_Db = opened;
    for (const auto& [table, columns] : fresh) {
        const auto there = found.find(table);
        if (there == found.end()) {
            *error = path + ": damaged (its table " + table + " is missing)";
            return false;
        }
        for (const std::string& column : columns)
            if (!there->second.count(column)) {
                *error = path + ": damaged (the column " + column + " of its table " + table + " is missing)";
                return false;
            }
    }
    if (fresh.empty()) *error = path + ": the store's schema could not be made to check it against";
    return !fresh.empty();
}

// The characters of the class with command, in a store from before it was kept, start with the class's.
bool MoveUpCommand() {
    Statement put("UPDATE characters SET command = ?1 WHERE class >> 5 = ?2");
    return put.Int(1, DevStartProgress(DEV_COMMAND_CLASS).command).Int(2, DEV_COMMAND_CLASS).Run();
}

}  // namespace

sqlite3* devstore::Db() { return s_Db; }

devstore::Statement& devstore::BindItem(Statement& s, int first, const DevStoredItem& item) {
    s.Int(first, item.type).Int(first + 1, item.level).Int(first + 2, item.durability).Int(first + 3, item.expires);
    s.Int(first + 4, item.excellent).Blob(first + 5, item.sockets.data(), item.sockets.size());
    return s.Int(first + 6, item.skill ? 1 : 0);
}

void devstore::ReadItem(const Statement& s, int first, DevStoredItem* item) {
    item->type = static_cast<int>(s.ColumnInt(first));
    item->level = static_cast<int>(s.ColumnInt(first + 1));
    item->durability = static_cast<int>(s.ColumnInt(first + 2));
    item->expires = s.ColumnInt(first + 3);
    item->excellent = static_cast<int>(s.ColumnInt(first + 4));
    if (!s.ColumnBlob(first + 5, item->sockets.data(), item->sockets.size())) item->sockets.fill(0xFF);
    item->skill = s.ColumnInt(first + 6) != 0;
}

bool devstore::PutItemRow(const std::string& owner, const DevStoredItem& item) {
    Statement put("INSERT INTO items (id, owner, place, " DEV_ITEM_COLUMNS
                  ") VALUES (NULLIF(?1, 0), ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    put.Int(1, item.id).Text(2, owner).Int(3, item.place);
    return BindItem(put, 4, item).Run();
}

bool OpenDevStore(const std::string& path, std::string* error) {
    CloseDevStore();
    struct stat st;
    const bool fresh = ::stat(path.c_str(), &st) != 0;
    if (sqlite3_open_v2(path.c_str(), &s_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        *error = path + ": cannot be opened (" + (s_Db ? sqlite3_errmsg(s_Db) : "out of memory") + ")";
        CloseDevStore();
        return false;
    }
    sqlite3_busy_timeout(s_Db, kBusyMs);
    // A file there is checked before anything is written to it: switching an empty file to WAL would
    // make it a database.
    int version = 0;
    if (!fresh && !CheckOpened(path, &version, error)) {
        CloseDevStore();
        return false;
    }
    // NORMAL: a commit is in the log file when it returns, so an answer sent after it outlasts a crash of
    // the server; without a sync on every commit, which would hold up every other player.
    bool ok = Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=NORMAL") && Exec("PRAGMA foreign_keys=ON");
    const std::string setVersion = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
    if (ok && fresh)
        ok = InTransaction([&] { return CreateSchema(setVersion); });
    else if (ok && version < kSchemaVersion)
        ok = InTransaction([&] {
            return (version >= 2 || Exec(kItemsSchema)) &&
                   (version >= 3 || (Exec(kGroundSchema) && Exec(kStorageSchema))) &&
                   (version >= 4 || Exec(kTogetherSchema)) && (version >= 5 || Exec(kRelationsSchema)) &&
                   (version >= 6 || Exec(kHelperSchema)) && (version >= 7 || Exec(kDevCashShopSchema)) &&
                   (version >= 8 || Exec(kGuildNoticeSchema)) && (version >= 9 || Exec(kLetterBoxSchema)) &&
                   (version >= 10 || Exec(kOptionsSchema)) &&
                   (version >= 11 || (Exec(kLuckyCoinSchema) && Exec(kItemPeriodSchema))) &&
                   (version >= 12 || Exec(kItemOptionsSchema)) &&
                   (version >= 13 || (Exec(kCommandSchema) && MoveUpCommand())) &&
                   (version >= 14 || Exec(kDevStorageLockSchema)) &&
                   (version >= 15 || Exec(kItemSkillSchema)) &&
                   (version >= 16 || Exec(kWholeItemSchema)) &&
                   (version >= 17 || Exec(kGuildIdsSchema)) &&
                   Exec(setVersion.c_str());
        });
    if (!ok) {
        *error = path + ": not a database, or damaged (" + sqlite3_errmsg(s_Db) + ")";
        CloseDevStore();
        return false;
    }
    // A store the server cannot write to would start and then refuse every change: a write of the version
    // it holds proves it can.
    const bool readOnly = sqlite3_db_readonly(s_Db, "main") == 1;
    if (readOnly || !InTransaction([&] { return Exec(setVersion.c_str()); })) {
        *error = path + (readOnly ? ": read-only" : ": cannot be written") + ": the server could keep no change";
        CloseDevStore();
        return false;
    }
    if (!CheckTables(path, error)) {
        CloseDevStore();
        return false;
    }
    return true;
}

void CloseDevStore() {
    if (s_Db) sqlite3_close_v2(s_Db);
    s_Db = nullptr;
}

bool PutDevAccount(const std::string& account, const std::string& password, const std::string& deleteCode) {
    // What the login and deletion requests cannot carry could never be used.
    if (account.empty() || account.size() > DEV_ACCOUNT_BYTES || password.size() > DEV_SECRET_BYTES ||
        deleteCode.size() > DEV_SECRET_BYTES)
        return false;
    const Hashed p = HashSecret(password), c = HashSecret(deleteCode);
    return InTransaction([&] {
        Statement put(
            "INSERT INTO accounts (name, password_salt, password_hash, code_salt, code_hash) VALUES (?1, ?2, ?3, ?4, ?5)"
            " ON CONFLICT (name) DO UPDATE SET password_salt = ?2, password_hash = ?3, code_salt = ?4, code_hash = ?5");
        return put.Text(1, account).Blob(2, p.salt, kSaltBytes).Blob(3, p.hash, kHashBytes).Blob(4, c.salt, kSaltBytes)
            .Blob(5, c.hash, kHashBytes)
            .Run();
    });
}

DevSecretCheck CheckDevPassword(const std::string& account, const std::string& password) {
    return CheckSecret(kPasswordOf, account, password);
}

bool LoadDevPasswordHash(const std::string& account, DevStoredSecret* stored) {
    return LoadSecret(kPasswordOf, account, stored);
}

bool DevSecretMatches(const std::string& secret, const DevStoredSecret& stored) {
    uint8_t given[kHashBytes];
    Derive(secret, stored.salt, given);
    return CryptoPP::VerifyBufsEqual(given, stored.hash, kHashBytes);
}

DevStoredSecret HashDevSecret(const std::string& secret) { return HashSecret(secret); }

DevStoredSecret MakeDummyDevSecret() {
    DevStoredSecret dummy = HashSecret("");
    dummy.hash[0] ^= 0xFF;  // matches no password, not even the empty one
    return dummy;
}

DevSecretCheck CheckDevDeleteCode(const std::string& account, const std::string& code) {
    return CheckSecret("SELECT code_salt, code_hash FROM accounts WHERE name = ?1", account, code);
}

std::vector<std::string> DevAccountNames() {
    std::vector<std::string> names;
    Statement q("SELECT name FROM accounts ORDER BY name");
    while (q.Row()) names.push_back(q.ColumnText(0));
    return names;
}

std::vector<DevCharacter> LoadDevCharacters(const std::string& account) {
    std::vector<DevCharacter> out;
    Statement q("SELECT slot, name, level, class, flags, guild, equipment FROM characters WHERE account = ?1 ORDER BY slot");
    q.Text(1, account);
    while (q.Row()) {
        DevCharacter c{};
        c.slot = static_cast<int>(q.ColumnInt(0));
        c.name = q.ColumnText(1);
        c.level = static_cast<uint16_t>(q.ColumnInt(2));
        c.serverClass = static_cast<uint8_t>(q.ColumnInt(3));
        c.flags = static_cast<uint8_t>(q.ColumnInt(4));
        c.guildStatus = static_cast<uint8_t>(q.ColumnInt(5));
        if (!IsDevCharacterNameValid(c.name) || !q.ColumnBlob(6, c.equipment, DEV_EQUIPMENT_BYTES)) {
            LogEvent("store: a damaged character row of \"%s\" left out", account.c_str());
            continue;
        }
        out.push_back(c);
    }
    return out;
}

bool IsDevCharacterNameTaken(const std::string& name) {
    Statement q("SELECT 1 FROM characters WHERE name = ?1");
    return q.Text(1, name).Row();
}

DevProgress DevStartProgress(int baseClass) {
    static const uint32_t kStart[7][5] = {{18, 18, 15, 30, 0}, {28, 20, 25, 10, 0}, {22, 25, 20, 15, 0},
                                          {26, 26, 26, 26, 0}, {26, 20, 20, 15, 25}, {21, 21, 18, 23, 0},
                                          {32, 27, 25, 20, 0}};
    DevProgress p;
    if (baseClass < 0 || baseClass > 6) return p;
    const uint32_t* s = kStart[baseClass];
    p.strength = s[0];
    p.agility = s[1];
    p.vitality = s[2];
    p.energy = s[3];
    p.command = s[4];
    return p;
}

bool InsertDevCharacter(const std::string& account, const DevCharacter& c, const DevProgress& p,
                        const std::vector<DevStoredItem>& items) {
    return InTransaction([&] {
        Statement put(
            "INSERT INTO characters (name, account, slot, class, flags, guild, equipment, world, x, y, direction, level,"
            " experience, points, strength, agility, vitality, energy, life, mana, zen, command)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21,"
            " ?22)");
        put.Text(1, c.name).Text(2, account).Int(3, c.slot).Int(4, c.serverClass).Int(5, c.flags).Int(6, c.guildStatus);
        put.Blob(7, c.equipment, DEV_EQUIPMENT_BYTES).Int(8, p.world).Int(9, p.x).Int(10, p.y).Int(11, p.direction);
        put.Int(12, c.level).Int(13, static_cast<int64_t>(p.experience)).Int(14, p.points).Int(15, p.strength);
        put.Int(16, p.agility).Int(17, p.vitality).Int(18, p.energy).Int(19, p.life).Int(20, p.mana).Int(21, p.zen);
        put.Int(22, p.command);
        if (!put.Run()) return false;
        for (const DevStoredItem& item : items)
            if (!devstore::PutItemRow(c.name, item)) return false;
        return true;
    });
}

bool DeleteDevCharacter(const std::string& account, const std::string& name) {
    return InTransaction([&] {
        Statement del("DELETE FROM characters WHERE account = ?1 AND name = ?2");
        return del.Text(1, account).Text(2, name).Run() && sqlite3_changes(s_Db) == 1;
    });
}

bool LoadDevCharacterProgress(const std::string& name, DevProgress* p) {
    Statement q(
        "SELECT world, x, y, direction, level, experience, points, strength, agility, vitality, energy, life, mana, zen,"
        " command FROM characters WHERE name = ?1");
    if (!q.Text(1, name).Row()) return false;
    p->world = static_cast<uint8_t>(q.ColumnInt(0));
    p->x = static_cast<uint8_t>(q.ColumnInt(1));
    p->y = static_cast<uint8_t>(q.ColumnInt(2));
    p->direction = static_cast<uint8_t>(q.ColumnInt(3));
    p->level = static_cast<int>(q.ColumnInt(4));
    p->experience = static_cast<uint64_t>(q.ColumnInt(5));
    p->points = static_cast<uint32_t>(q.ColumnInt(6));
    p->strength = static_cast<uint32_t>(q.ColumnInt(7));
    p->agility = static_cast<uint32_t>(q.ColumnInt(8));
    p->vitality = static_cast<uint32_t>(q.ColumnInt(9));
    p->energy = static_cast<uint32_t>(q.ColumnInt(10));
    p->life = static_cast<uint32_t>(q.ColumnInt(11));
    p->mana = static_cast<uint32_t>(q.ColumnInt(12));
    p->zen = static_cast<uint32_t>(q.ColumnInt(13));
    p->command = static_cast<uint32_t>(q.ColumnInt(14));
    return true;
}

namespace {

// The whole progress of the character, within the caller's transaction.
bool PutProgress(const std::string& name, const DevProgress& p) {
    Statement put(
        "UPDATE characters SET world = ?2, x = ?3, y = ?4, direction = ?5, level = ?6, experience = ?7, points = ?8,"
        " strength = ?9, agility = ?10, vitality = ?11, energy = ?12, life = ?13, mana = ?14, zen = ?15,"
        " command = ?16 WHERE name = ?1");
    put.Text(1, name).Int(2, p.world).Int(3, p.x).Int(4, p.y).Int(5, p.direction).Int(6, p.level);
    put.Int(7, static_cast<int64_t>(p.experience)).Int(8, p.points).Int(9, p.strength).Int(10, p.agility);
    put.Int(11, p.vitality).Int(12, p.energy).Int(13, p.life).Int(14, p.mana).Int(15, p.zen).Int(16, p.command);
    return put.Run() && sqlite3_changes(s_Db) == 1;
}

}  // namespace

bool SaveDevCharacterProgress(const std::string& name, const DevProgress& p) {
    return InTransaction([&] { return PutProgress(name, p); });
}

bool SaveDevCharacterPlaces(const std::vector<DevStoredPlace>& places) {
    return InTransaction([&] {
        for (const DevStoredPlace& p : places) {
            Statement put("UPDATE characters SET world = ?2, x = ?3, y = ?4, direction = ?5 WHERE name = ?1");
            if (!put.Text(1, p.name).Int(2, p.world).Int(3, p.x).Int(4, p.y).Int(5, p.direction).Run()) return false;
        }
        return true;
    });
}

std::vector<DevStoredItem> LoadDevItems(const std::string& name) {
    std::vector<DevStoredItem> out;
    Statement q("SELECT place, id, " DEV_ITEM_COLUMNS " FROM items WHERE owner = ?1 ORDER BY place");
    q.Text(1, name);
    while (q.Row()) {
        DevStoredItem item;
        item.place = static_cast<int>(q.ColumnInt(0));
        item.id = q.ColumnInt(1);
        devstore::ReadItem(q, 2, &item);
        out.push_back(item);
    }
    return out;
}

bool InsertDevItem(const std::string& name, const DevStoredItem& item) {
    return InTransaction([&] { return devstore::PutItemRow(name, item); });
}

bool MoveDevItem(const std::string& name, int from, int to) {
    return InTransaction([&] {
        Statement move("UPDATE items SET place = ?3 WHERE owner = ?1 AND place = ?2");
        return move.Text(1, name).Int(2, from).Int(3, to).Run() && sqlite3_changes(s_Db) == 1;
    });
}

bool DeleteDevItem(const std::string& name, int place) {
    return InTransaction([&] {
        Statement del("DELETE FROM items WHERE owner = ?1 AND place = ?2");
        return del.Text(1, name).Int(2, place).Run() && sqlite3_changes(s_Db) == 1;
    });
}

bool ConsumeDevItem(const std::string& name, int place, const DevProgress& progress) {
    return InTransaction([&] {
        Statement less("UPDATE items SET durability = durability - 1 WHERE owner = ?1 AND place = ?2 AND durability > 1");
        if (!less.Text(1, name).Int(2, place).Run()) return false;
        if (sqlite3_changes(s_Db) == 0) {
            Statement gone("DELETE FROM items WHERE owner = ?1 AND place = ?2");
            if (!gone.Text(1, name).Int(2, place).Run() || sqlite3_changes(s_Db) != 1) return false;
        }
        return PutProgress(name, progress);
    });
}

namespace {

// A new ground row within the caller's transaction; its id, 0 when refused.
int64_t PutGround(const DevGroundItem& g) {
    Statement put("INSERT INTO ground (world, x, y, zen, " DEV_ITEM_COLUMNS
                  ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    put.Int(1, g.world).Int(2, g.x).Int(3, g.y).Int(4, g.zen);
    return devstore::BindItem(put, 5, g.item).Run() ? sqlite3_last_insert_rowid(s_Db) : 0;
}

// The ground row goes within the caller's transaction; id 0 (the drop table's) has none to lose.
bool TakeGround(int64_t id) {
    if (!id) return true;
    Statement del("DELETE FROM ground WHERE id = ?1");
    return del.Int(1, id).Run() && sqlite3_changes(s_Db) == 1;
}

}  // namespace

std::vector<DevGroundItem> LoadDevGround() {
    std::vector<DevGroundItem> out;
    Statement q("SELECT id, world, x, y, zen, " DEV_ITEM_COLUMNS " FROM ground ORDER BY id");
    while (q.Row()) {
        DevGroundItem g;
        g.id = q.ColumnInt(0);
        g.world = static_cast<int>(q.ColumnInt(1));
        g.x = static_cast<int>(q.ColumnInt(2));
        g.y = static_cast<int>(q.ColumnInt(3));
        g.zen = static_cast<uint32_t>(std::min<int64_t>(q.ColumnInt(4), UINT32_MAX));
        devstore::ReadItem(q, 5, &g.item);
        out.push_back(g);
    }
    return out;
}

int64_t InsertDevGround(const DevGroundItem& item) {
    int64_t id = 0;
    InTransaction([&] { return (id = PutGround(item)) != 0; });
    return id;
}

bool DeleteDevGround(int64_t id) {
    return id && InTransaction([&] { return TakeGround(id); });
}

int64_t DropDevItemOnGround(const std::string& name, int place, const DevGroundItem& item) {
    int64_t id = 0;
    const bool ok = InTransaction([&] {
        Statement del("DELETE FROM items WHERE owner = ?1 AND place = ?2");
        return del.Text(1, name).Int(2, place).Run() && sqlite3_changes(s_Db) == 1 && (id = PutGround(item)) != 0;
    });
    return ok ? id : 0;
}

bool PickUpDevGroundItem(int64_t id, const std::string& name, const DevStoredItem& item) {
    return InTransaction([&] { return TakeGround(id) && devstore::PutItemRow(name, item); });
}

bool PickUpDevGroundZen(int64_t id, const std::string& name, const DevProgress& progress) {
    return InTransaction([&] { return TakeGround(id) && PutProgress(name, progress); });
}

namespace {

// The change with the progress, within the caller's transaction.
bool ApplyChange(const std::string& name, const DevItemChange& change, const DevProgress& progress) {
    return [&] {
        for (int place : change.take) {
            Statement del("DELETE FROM items WHERE owner = ?1 AND place = ?2");
            if (!del.Text(1, name).Int(2, place).Run() || sqlite3_changes(s_Db) != 1) return false;
        }
        for (int64_t id : change.takeRows) {
            Statement del("DELETE FROM items WHERE owner = ?1 AND id = ?2");
            if (!del.Text(1, name).Int(2, id).Run() || sqlite3_changes(s_Db) != 1) return false;
        }
        for (const DevStoredItem& item : change.mend) {
            Statement mend("UPDATE items SET durability = ?3 WHERE owner = ?1 AND place = ?2");
            if (!mend.Text(1, name).Int(2, item.place).Int(3, item.durability).Run() || sqlite3_changes(s_Db) != 1)
                return false;
        }
        for (int cell : change.storageTake) {
            Statement del("DELETE FROM storage WHERE account = ?1 AND cell = ?2");
            if (!del.Text(1, change.account).Int(2, cell).Run() || sqlite3_changes(s_Db) != 1) return false;
        }
        for (const DevStoredItem& item : change.put)
            if (!devstore::PutItemRow(name, item)) return false;
        for (const DevStoredItem& item : change.storagePut) {
            Statement put("INSERT INTO storage (account, cell, " DEV_ITEM_COLUMNS
                          ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
            put.Text(1, change.account).Int(2, item.place);
            if (!devstore::BindItem(put, 3, item).Run()) return false;
        }
        if (change.storageZen >= 0) {
            Statement zen("UPDATE accounts SET storage_zen = ?2 WHERE name = ?1");
            if (!zen.Text(1, change.account).Int(2, change.storageZen).Run() || sqlite3_changes(s_Db) != 1) return false;
        }
        if (change.luckyCoins >= 0) {
            Statement coins("UPDATE accounts SET lucky_coins = ?2 WHERE name = ?1");
            if (!coins.Text(1, change.account).Int(2, change.luckyCoins).Run() || sqlite3_changes(s_Db) != 1)
                return false;
        }
        return PutProgress(name, progress);
    }();
}

}  // namespace

bool CommitDevItemChange(const std::string& name, const DevItemChange& change, const DevProgress& progress) {
    return InTransaction([&] { return ApplyChange(name, change, progress); });
}

bool CommitDevTrade(const DevTradeSide& a, const DevTradeSide& b) {
    // Both sides let go before either takes, so neither finds the other's item in a place it fills.
    DevItemChange aTakes, bTakes, aPuts, bPuts;
    aTakes.take = a.change.take;
    bTakes.take = b.change.take;
    aTakes.takeRows = a.change.takeRows;
    bTakes.takeRows = b.change.takeRows;
    aPuts.put = a.change.put;
    bPuts.put = b.change.put;
    return InTransaction([&] {
        return ApplyChange(a.name, aTakes, a.progress) && ApplyChange(b.name, bTakes, b.progress) &&
               ApplyChange(a.name, aPuts, a.progress) && ApplyChange(b.name, bPuts, b.progress);
    });
}

int64_t LoadDevLuckyCoins(const std::string& account) {
    Statement q("SELECT lucky_coins FROM accounts WHERE name = ?1");
    return q.Text(1, account).Row() ? q.ColumnInt(0) : 0;
}

uint32_t LoadDevStorageZen(const std::string& account) {
    Statement q("SELECT storage_zen FROM accounts WHERE name = ?1");
    return q.Text(1, account).Row() ? static_cast<uint32_t>(std::min<int64_t>(q.ColumnInt(0), UINT32_MAX)) : 0;
}

std::vector<DevStoredItem> LoadDevStorage(const std::string& account) {
    std::vector<DevStoredItem> out;
    Statement q("SELECT cell, " DEV_ITEM_COLUMNS " FROM storage WHERE account = ?1 ORDER BY cell");
    q.Text(1, account);
    while (q.Row()) {
        DevStoredItem item;
        item.place = static_cast<int>(q.ColumnInt(0));
        devstore::ReadItem(q, 1, &item);
        out.push_back(item);
    }
    return out;
}
