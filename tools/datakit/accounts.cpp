// datakit family "accounts": the dev server's sample accounts, put into its store Data\Server\world.db
// (created when missing) with their passwords and delete codes hashed, and their ready-made characters;
// characters already there stay.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "datakit/datakit.h"
#include "devserver/world/characters.h"
#include "devserver/store/store.h"

namespace datakit {

namespace {

constexpr int kFirstBagPlace = 12;
constexpr uint8_t kNoGuild = 0xFF;

// "group:index:level:durability" items, in bag cells from the first on; false for a malformed one.
bool ReadBagItems(const std::string& text, std::vector<DevStoredItem>* items) {
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        int group = 0, index = 0, level = 0, durability = 0;
        char tail = 0;
        if (std::sscanf(word.c_str(), "%d:%d:%d:%d%c", &group, &index, &level, &durability, &tail) != 4 || group < 0 ||
            group > 15 || index < 0 || index > 511 || level < 0 || level > 15 || durability < 0 || durability > 255)
            return false;
        items->push_back({kFirstBagPlace + static_cast<int>(items->size()), group * 512 + index, level, durability});
    }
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
    p.points = static_cast<uint32_t>(std::strtoul(r[5].c_str(), nullptr, 10));
    p.zen = static_cast<uint32_t>(std::strtoul(r[6].c_str(), nullptr, 10));
    std::vector<DevStoredItem> items;
    if (r.size() > 7 && !ReadBagItems(r[7], &items)) return false;
    return InsertDevCharacter(account, c, p, items);
}

bool BuildAccounts(const BuildContext& ctx) {
    const std::string path = OutPath(ctx, "Data\\Server\\world.db");
    std::string error;
    if (!OpenDevStore(path, &error)) {
        std::fprintf(stderr, "datakit: %s\n", error.c_str());
        return false;
    }
    bool ok = true;
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/accounts.txt")) {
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
