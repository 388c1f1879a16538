// Fuzz target: the game dispatcher with the hero in world 0 and players and monsters in view; sockets never connect.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "characters/passes/equipment_parts.h"
#include "characters/path_finder.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "dispatcher_feed.h"
#include "net/game_dispatcher.h"
#include "net/game_session.h"
#include "receive/map_server.h"
#include "world/ground_items.h"

namespace {

constexpr uint16_t kHeroKey = 0x0321;
constexpr int kPlayerModel = 1129;
constexpr uint8_t kHeroX = 50, kHeroY = 60;

void FinishFrame(std::vector<uint8_t>& f) {
    f[1] = static_cast<uint8_t>(f.size() >> 8);
    f[2] = static_cast<uint8_t>(f.size());
}

// C2 12: two players next to the hero (keys 0x0101 and 0x0102), the second with two buffs.
std::vector<uint8_t> PlayersInView() {
    std::vector<uint8_t> f = {0xC2, 0, 0, 0x12, 2};
    const struct {
        uint16_t key;
        uint8_t x, y, classByte;
        const char* name;
        std::vector<uint8_t> buffs;
    } players[] = {{0x0101, 52, 60, 0x00, "Alder", {}}, {0x0102, 48, 62, 0x20, "Birch", {3, 4}}};
    for (const auto& p : players) {
        f.insert(f.end(), {static_cast<uint8_t>(p.key >> 8), static_cast<uint8_t>(p.key), p.x, p.y, p.classByte});
        f.insert(f.end(), EQUIPMENT_BYTES, 0xFF);
        char name[10] = {};
        std::strncpy(name, p.name, sizeof name);
        f.insert(f.end(), name, name + sizeof name);
        f.insert(f.end(), {p.x, p.y, static_cast<uint8_t>(3 << 4), static_cast<uint8_t>(p.buffs.size())});
        f.insert(f.end(), p.buffs.begin(), p.buffs.end());
    }
    FinishFrame(f);
    return f;
}

// C2 13: two monsters in view (keys 0x0201 and 0x0202, types 6 and 26).
std::vector<uint8_t> MonstersInView() {
    std::vector<uint8_t> f = {0xC2, 0, 0, 0x13, 2};
    const struct {
        uint16_t key;
        uint16_t type;
        uint8_t x, y;
    } monsters[] = {{0x0201, 6, 54, 63}, {0x0202, 26, 46, 57}};
    for (const auto& m : monsters) {
        f.insert(f.end(), {static_cast<uint8_t>(m.key >> 8), static_cast<uint8_t>(m.key),
                           static_cast<uint8_t>(m.type >> 8), static_cast<uint8_t>(m.type), m.x, m.y, m.x, m.y,
                           static_cast<uint8_t>(5 << 4), 0});
    }
    FinishFrame(f);
    return f;
}

// The state after the join answer in world 0, as the game scene has it, before the input arrives:
// the join answer itself would load the world's files, which a fuzz run has not.
void EnterWorld(uint8_t classCode) {
    HeroAttributes& h = fuzz_support::FuzzHero();
    std::memset(&h, 0, sizeof h);
    for (ITEM& item : h.equipment) item.type = -1;
    h.classCode = classCode;
    h.level = 50;
    h.life = h.maxLife = 500;
    h.mana = h.maxMana = 300;
    h.strength = h.agility = h.vitality = h.energy = 40;
    g_HeroAttributes = &h;
    g_HeroKey = kHeroKey;
    g_SMServer.SetCharacterName("Rowan");
    g_iLoginState = 2;
    g_MapManager.WorldActive = 0;
    g_iSceneState = 5;

    CHARACTER* hero = &g_Characters[0];
    SetupCharacter(hero, kPlayerModel, kHeroX, kHeroY, 0.0f);
    hero->Key = static_cast<int16_t>(kHeroKey);
    hero->Class = classCode;
    hero->Object.Kind = 1;
    SetHeroPartsFromEquipment(hero);
    std::memset(hero->Name, 0, sizeof hero->Name);
    std::strncpy(hero->Name, "Rowan", sizeof hero->Name - 1);
    g_pHero = hero;
    SetCharacterStandAction(hero);

    for (const std::vector<uint8_t>& f : {PlayersInView(), MonstersInView()})
        DispatchGamePacket(f[3], f.data(), static_cast<int>(f.size()), false);
    // The set-up must have put them in view, or the bytes would meet an empty view.
    for (int key : {0x0101, 0x0102, 0x0201, 0x0202})
        if (FindCharacterByKey(key) >= MAX_CHARACTERS) std::abort();
}

// Everything the input's world held goes, so each run starts alike and frees what it took (a run
// that keeps allocations is scanned for leaks, which would slow every run).
void LeaveWorld() {
    DeleteCharactersExcept(-1);
    ClearGroundItems();
    g_pHero = &g_Characters[0];  // where the client's pointer starts and always points
    g_MapManager.WorldActive = -1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::StartDispatcher();
    InitPathFinder();
    return 0;
}

// Input: one byte, the hero's class code, then the chunks in game mode.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    EnterWorld(data[0]);
    fuzz_support::FeedChunks(0, data, size, 1);
    LeaveWorld();
    return 0;
}
