// datakit family "accounts": the dev server's sample accounts, put into its store Data\Server\world.db
// (created when missing) with their passwords and delete codes hashed, and their ready-made characters;
// characters already there stay.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "datakit/datakit.h"
#include "datakit/table_common.h"
#include "devserver/items/bag.h"
#include "devserver/store/store.h"
#include "devserver/world/characters.h"
#include "devserver/world/fight_rules.h"

namespace datakit {

namespace {

constexpr uint8_t kNoGuild = 0xFF;

// "group:index:level:durability" items, each in the first bag cell where it fits by its size, as the dev
// server lays out a bag; false for a malformed item or one without room.
bool ReadBagItems(const std::string& text, std::vector<DevStoredItem>* items) {
    std::istringstream words(text);
    std::vector<DevStoredItem> read;
    for (std::string word; words >> word;) {
        int group = 0, index = 0, level = 0, durability = 0;
        char tail = 0;
        if (std::sscanf(word.c_str(), "%d:%d:%d:%d%c", &group, &index, &level, &durability, &tail) != 4 || group < 0 ||
            group > 15 || index < 0 || index > 511 || level < 0 || level > 15 || durability < 0 || durability > 255)
            return false;
        read.push_back({0, group * 512 + index, level, durability});
    }
    *items = LayOutDevBag(read);
    return items->size() == read.size();
}

// "strength:agility:vitality:energy" level-up points spent on the statistics, from the points of the
// level; false for a malformed field or more than the level gave.
bool SpendPoints(const std::string& text, int level, DevProgress* p) {
    int spent[4] = {};
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d:%d:%d:%d%c", &spent[0], &spent[1], &spent[2], &spent[3], &tail) != 4) return false;
    const int points = (level - 1) * DEV_LEVEL_UP_POINTS;
    int total = 0;
    for (int s : spent) {
        if (s < 0 || s > points) return false;
        total += s;
    }
    if (total > points) return false;
    p->strength += static_cast<uint32_t>(spent[0]);
    p->agility += static_cast<uint32_t>(spent[1]);
    p->vitality += static_cast<uint32_t>(spent[2]);
    p->energy += static_cast<uint32_t>(spent[3]);
    p->points = static_cast<uint32_t>(points - total);
    return true;
}

// One row of characters.txt into the store, unless its name is taken (a store written before).
bool PutSampleCharacter(const std::vector<std::string>& r) {
    if (r.size() < 7) return false;
    const std::string& account = r[0];
    const int slot = std::atoi(r[1].c_str()), baseClass = std::atoi(r[3].c_str()), level = std::atoi(r[4].c_str());
    if (slot < 0 || slot >= DEV_CHARACTER_SLOTS || baseClass < 0 || baseClass > 6 || level < 1 || level > 400 ||
        !IsDevCharacterNameValid(r[2]))
        return false;
    // A store written before keeps what its players made: a taken name or slot is left as it is.
    if (IsDevCharacterNameTaken(r[2])) return true;
    for (const DevCharacter& other : LoadDevCharacters(account))
        if (other.slot == slot) return true;
    DevCharacter c{};
    c.slot = slot;
    c.name = r[2];
    c.level = static_cast<uint16_t>(level);
    c.serverClass = static_cast<uint8_t>(baseClass << 5);
    c.guildStatus = kNoGuild;
    std::memcpy(c.equipment, DEV_NOTHING_WORN, sizeof(c.equipment));
    DevProgress p = DevStartProgress(baseClass);
    p.level = level;
    if (!SpendPoints(r[5], level, &p)) return false;
    p.zen = static_cast<uint32_t>(std::strtoul(r[6].c_str(), nullptr, 10));
    std::vector<DevStoredItem> items;
    if (r.size() > 7 && !ReadBagItems(r[7], &items)) return false;
    return InsertDevCharacter(account, c, p, items);
}

// The item sizes for the bag layout: the sample's item table, written to the scratch folder for the dev
// server's bag to read (the items family writes the run folder's copy after this one).
bool SizeBagItems(const BuildContext& ctx) {
    BuildContext scratch = ctx;
    scratch.outDir = ScratchFolder();
    const std::string path = OutPath(scratch, "Data\\Local\\Item.bmd");
    if (!WriteOut(scratch, "Data\\Local\\Item.bmd", ItemFileBytes(ctx))) return false;
    InitDevBags(scratch.outDir);
    const bool sized = DevItemTable() != nullptr;
    std::remove(path.c_str());
    ::rmdir((scratch.outDir + "/Data/Local").c_str());
    ::rmdir((scratch.outDir + "/Data").c_str());
    return sized;
}

bool BuildAccounts(const BuildContext& ctx) {
    const std::string path = OutPath(ctx, "Data\\Server\\world.db");
    std::string error;
    if (!OpenDevStore(path, &error)) {
        std::fprintf(stderr, "datakit: %s\n", error.c_str());
        return false;
    }
    bool ok = SizeBagItems(ctx);
    if (!ok) std::fprintf(stderr, "datakit: no item sizes for the sample characters' bags\n");
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/accounts.txt")) {
        if (!ok) break;
        // An account or password longer than the login request carries could never log in.
        if (r.size() < 3 || r[1].empty() || !PutDevAccount(r[0], r[1], r[2])) {
            std::fprintf(stderr, "datakit: the sample account \"%s\" cannot be stored\n", r.empty() ? "" : r[0].c_str());
            ok = false;
            break;
        }
    }
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/characters.txt")) {
        if (!ok) break;
        if (!PutSampleCharacter(r)) {
            std::fprintf(stderr, "datakit: the sample character \"%s\" cannot be stored\n", r.size() > 2 ? r[2].c_str() : "");
            ok = false;
        }
    }
    CloseDevStore();
    return ok;
}

}  // namespace

DATAKIT_REGISTER("accounts", BuildAccounts, nullptr);

}  // namespace datakit
