// Accounts and characters put into a dev server's store in its run folder before it starts.
#pragma once
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "devserver/store/store.h"
#include "net/client_info.h"

namespace nettest {

struct DevAccountRow {
    std::string account, password, deleteCode;
    std::vector<std::string> characters;  // each in the next slot, level 1, no guild, nothing worn
};

// The run folder's store, made afresh with only these accounts and their characters.
inline bool WriteDevAccounts(const std::string& dir, const std::vector<DevAccountRow>& rows) {
    const std::string path = dir + "/Data/Server/world.db";
    for (const char* end : {"", "-wal", "-shm"}) std::remove((path + end).c_str());
    std::string error;
    if (!OpenDevStore(path, &error)) return false;
    bool ok = true;
    for (const DevAccountRow& r : rows) {
        ok = ok && PutDevAccount(r.account, r.password, r.deleteCode);
        for (size_t slot = 0; ok && slot < r.characters.size(); ++slot) {
            DevCharacter c{};
            c.slot = static_cast<int>(slot);
            c.name = r.characters[slot];
            c.level = 1;
            c.guildStatus = 0xFF;
            std::memset(c.equipment, 0xFF, sizeof(c.equipment));
            ok = InsertDevCharacter(r.account, c, DevProgress());
        }
    }
    CloseDevStore();
    return ok;
}

// The items given to the character in the run folder's store.
inline bool PutDevItems(const std::string& dir, const std::string& name, const std::vector<DevStoredItem>& items) {
    std::string error;
    bool ok = OpenDevStore(dir + "/Data/Server/world.db", &error);
    for (const DevStoredItem& item : items) ok = ok && InsertDevItem(name, item);
    CloseDevStore();
    return ok;
}

// "world<TAB>x<TAB>y<TAB>direction" of the character as the run folder's store holds it; empty when
// the store cannot be read or holds no such character.
inline std::string StoredPlace(const std::string& dir, const std::string& name) {
    std::string error;
    DevProgress p;
    const bool found = OpenDevStore(dir + "/Data/Server/world.db", &error) && LoadDevCharacterProgress(name, &p);
    CloseDevStore();
    if (!found) return std::string();
    return std::to_string(p.world) + "\t" + std::to_string(p.x) + "\t" + std::to_string(p.y) + "\t" +
           std::to_string(p.direction);
}

// The client-info block of the run folder, whose version and serial a login carries.
inline bool LoadRunClientInfo(const std::string& dir) { return LoadClientInfo((dir + "/Data/Local/Main.bmd").c_str()); }

}  // namespace nettest
