// The dev server's monsters, NPCs and ground items: loaded per world from readable files, shown to the players who see them.
#include "spawns.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/text_rows.h"
#include "fight_rules.h"
#include "movement.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "request_log.h"
#include "slots.h"

namespace {

constexpr int MAX_SLOTS = DEV_MAX_SLOTS;
constexpr int VIEW_RANGE = 15;        // tiles each way, as for players
constexpr uint16_t FIRST_KEY = 0x0200;  // below the players' keys
constexpr size_t MAX_SPAWNS = 1000;
constexpr size_t MAX_DROPS = 1000;    // the client's ground-item records
constexpr size_t MONSTER_ENTRY = 10;
constexpr size_t ITEM_ENTRY = 16;
constexpr uint32_t CORPSE_MS = 3000;  // a killed monster lies this long before it leaves the view
constexpr uint32_t DROP_MS = 60000;   // a monster's drop lies this long
constexpr int ZEN_TYPE = 14 * 512 + 15;

struct Spawn {
    int world, type, homeX, homeY, direction, respawnSeconds, radius;
    int x, y;
    uint16_t key;
    uint32_t nextStep;
    int kind = -1;  // its row of s_Types; -1: an NPC, never struck
    int life = 0;
    bool alive = true;
    bool shown = true;  // in the view of those near; a corpse leaves it, a respawn comes back
    uint32_t diedAt = 0, nextStrike = 0;
};

struct Drop {
    int world, x, y, group, index, level;
    uint32_t zen = 0;       // a heap of zen in place of the item when not 0
    bool lying = true;      // false: taken away, its record free for the next drop
    uint32_t until = 0;     // a monster's drop goes at this time; the table's stay
};

std::vector<Spawn> s_Spawns;
std::vector<DevMonsterType> s_Types;
uint32_t s_Now = 0;  // the last tick's time: kills and respawns are timed by it
std::vector<Drop> s_Drops;
std::vector<bool> s_SeesSpawn[MAX_SLOTS];
std::vector<bool> s_SeesDrop[MAX_SLOTS];
int s_World[MAX_SLOTS], s_X[MAX_SLOTS], s_Y[MAX_SLOTS];
WorldSendFn s_Send = nullptr;
uint32_t s_WanderMs = 0;
uint32_t s_Random = 0x5EED;

int NextRandom() {
    s_Random = s_Random * 1103515245u + 12345u;
    return static_cast<int>((s_Random >> 16) & 0x7FFF);
}

bool InView(int world, int x, int y, int slot) {
    if (slot < 0 || slot >= MAX_SLOTS) return false;
    return s_World[slot] == world && std::abs(s_X[slot] - x) <= VIEW_RANGE && std::abs(s_Y[slot] - y) <= VIEW_RANGE;
}

// The first `columns` numbers of each row; a row that does not hold them is logged and left out.
// False when the file cannot be read.
bool ReadNumberRows(const std::string& path, size_t columns, std::vector<std::vector<int>>* rows) {
    const TextRows table = ReadTextRows(path, columns);
    for (const std::string& error : table.errors) LogEvent("spawns: %s", error.c_str());
    for (const TextRow& row : table.rows) {
        std::vector<int> numbers;
        long v = 0;
        for (size_t i = 0; i < columns && ParseTextNumber(row.fields[i], 10, INT_MIN, INT_MAX, &v); ++i)
            numbers.push_back(static_cast<int>(v));
        if (numbers.size() == columns)
            rows->push_back(numbers);
        else
            LogEvent("spawns: %s", TextRowError(path, row, "not a row of numbers").c_str());
    }
    return table.read;
}

// A monster's or NPC's entry, standing on its tile (its walks are move frames).
void AddMonsterEntry(CStreamPacketEngine& e, const Spawn& s, bool appear) {
    e.AddWordBE(static_cast<uint16_t>(s.key | (appear ? 0x8000 : 0)), false);
    e.AddByte(static_cast<uint8_t>(0x80 | ((s.type >> 8) & 0x03)), false).AddByte(static_cast<uint8_t>(s.type), false);
    e.AddByte(static_cast<uint8_t>(s.x), false).AddByte(static_cast<uint8_t>(s.y), false);
    e.AddByte(static_cast<uint8_t>(s.x), false).AddByte(static_cast<uint8_t>(s.y), false);
    e.AddByte(static_cast<uint8_t>(s.direction << 4), false);
    e.AddByte(0, false);  // buffs
}

// A ground item's entry: its index, its tile and the 12-byte wire form of the drop table's item.
void AddItemEntry(CStreamPacketEngine& e, const Drop& d, uint16_t index) {
    const int type = d.group * 512 + d.index;
    e.AddWordBE(index, false).AddByte(static_cast<uint8_t>(d.x), false).AddByte(static_cast<uint8_t>(d.y), false);
    if (d.zen) {
        // Zen: the 24-bit amount in bytes 1, 2 and 4.
        e.AddByte(static_cast<uint8_t>(ZEN_TYPE & 0xFF), false);
        e.AddByte(static_cast<uint8_t>(d.zen >> 16), false).AddByte(static_cast<uint8_t>(d.zen >> 8), false);
        e.AddByte(0, false).AddByte(static_cast<uint8_t>(d.zen), false);
        e.AddByte(static_cast<uint8_t>((ZEN_TYPE >> 9) << 4), false);
        e.AddZeros(ITEM_ENTRY - 10, false);
        return;
    }
    e.AddByte(static_cast<uint8_t>(type & 0xFF), false).AddByte(static_cast<uint8_t>(d.level << 3), false);
    e.AddByte(20, false);  // durability
    e.AddByte(static_cast<uint8_t>((type & 0x100) ? 0x80 : 0), false).AddByte(0, false);
    e.AddByte(static_cast<uint8_t>((type >> 9) << 4), false);
    e.AddZeros(ITEM_ENTRY - 10, false);
}

// C2 frames of the opcode, each with its count after the opcode and as many entries as the count byte
// and the builder hold; add(e, i) appends entry i.
template <class AddEntry>
void SendCounted(int slot, uint8_t opcode, size_t count, size_t entrySize, AddEntry add) {
    const size_t perFrame = std::min<size_t>(255, (PACKET_ENGINE_SIZE - 5) / entrySize);
    for (size_t first = 0; first < count; first += perFrame) {
        const size_t n = std::min(perFrame, count - first);
        CStreamPacketEngine e;
        e.Init(0xC2, opcode);
        e.AddByte(static_cast<uint8_t>(n), false);
        for (size_t i = first; i < first + n; ++i) add(e, i);
        if (s_Send) s_Send(slot, e, true, true);
    }
}

void SendMonsterDeletes(int slot, const std::vector<uint16_t>& keys) {
    for (size_t first = 0; first < keys.size(); first += 255) {
        const size_t count = std::min<size_t>(255, keys.size() - first);
        CStreamPacketEngine e;
        e.Init(0xC1, 0x14);
        e.AddByte(static_cast<uint8_t>(count), false);
        for (size_t i = first; i < first + count; ++i) e.AddWordBE(keys[i], false);
        if (s_Send) s_Send(slot, e, true, false);
    }
}

int TypeRow(int type) {
    for (size_t i = 0; i < s_Types.size(); ++i)
        if (s_Types[i].type == type) return static_cast<int>(i);
    return -1;
}

void SendTo(int slot, CStreamPacketEngine& e) {
    if (s_Send) s_Send(slot, e, true, false);
}

// Every player in the world sees again what is shown near it.
void RefreshAllViews() {
    for (int slot = 0; slot < MAX_SLOTS; ++slot)
        if (s_World[slot] >= 0) RefreshSpawnView(slot, true, s_World[slot], s_X[slot], s_Y[slot]);
}

// The nearest player within the monster's range who can be struck and stands outside the safe zone;
// -1 when none.
int TargetOf(size_t i, int range) {
    const Spawn& s = s_Spawns[i];
    int best = -1, bestSteps = range + 1;
    for (int slot = 0; slot < MAX_SLOTS; ++slot) {
        if (s_World[slot] != s.world || !DevPlayerCanBeStruck(slot) || IsSafeTile(s.world, s_X[slot], s_Y[slot]))
            continue;
        const int steps = std::max(std::abs(s_X[slot] - s.x), std::abs(s_Y[slot] - s.y));
        if (steps < bestSteps) {
            best = slot;
            bestSteps = steps;
        }
    }
    return best;
}

// A heap of zen at the tile, in the first free record (or a new one while there are fewer than the
// client holds); those in view see it when their views are refreshed.
void DropZen(int world, int x, int y, uint32_t zen) {
    size_t i = 0;
    while (i < s_Drops.size() && s_Drops[i].lying) ++i;
    if (i == MAX_DROPS) {
        LogEvent("spawns: no room for a drop of %u zen", zen);
        return;
    }
    if (i == s_Drops.size()) {
        s_Drops.push_back(Drop());
        for (std::vector<bool>& sees : s_SeesDrop) sees.push_back(false);
    }
    Drop& d = s_Drops[i];
    d = Drop{world, x, y, 0, 0, 0};
    d.zen = zen;
    d.until = s_Now + DROP_MS;
    if (!d.until) d.until = 1;
}

// A killed monster's corpse leaves the view, and after its respawn time it stands at home again.
bool TickCorpse(Spawn& s, uint32_t nowMs) {
    const uint32_t lying = nowMs - s.diedAt;
    const uint32_t respawn = std::max<uint32_t>(CORPSE_MS, static_cast<uint32_t>(s.respawnSeconds) * 1000u);
    if (lying >= respawn) {
        s.alive = true;
        s.shown = true;
        s.life = s_Types[static_cast<size_t>(s.kind)].life;
        s.x = s.homeX;
        s.y = s.homeY;
        s.nextStrike = nowMs + static_cast<uint32_t>(s_Types[static_cast<size_t>(s.kind)].intervalMs);
        LogEvent("spawns: monster %04X respawns at %d,%d", s.key, s.x, s.y);
        return true;
    }
    if (s.shown && lying >= CORPSE_MS) {
        s.shown = false;
        return true;
    }
    return false;
}

bool s_MonsterStrikes = true;

// Live monsters strike the nearest player in their range once per interval.
void TickStrikes(uint32_t nowMs) {
    if (!s_MonsterStrikes) return;
    for (size_t i = 0; i < s_Spawns.size(); ++i) {
        Spawn& s = s_Spawns[i];
        if (s.kind < 0 || !s.alive || static_cast<int32_t>(nowMs - s.nextStrike) < 0) continue;
        const DevMonsterType& t = s_Types[static_cast<size_t>(s.kind)];
        const int target = TargetOf(i, t.range);
        if (target < 0) continue;
        s.nextStrike = nowMs + static_cast<uint32_t>(t.intervalMs);
        StrikeDevPlayer(target, s.key, DevDamage(t.minDamage, t.maxDamage, 0, NextRandom()));
    }
}

}  // namespace

bool StrikeDevMonster(int slot, uint16_t key, uint16_t strikerKey, uint16_t skill, int minDamage, int maxDamage,
                      DevMonsterHit* hit) {
    *hit = DevMonsterHit();
    size_t i = 0;
    while (i < s_Spawns.size() && s_Spawns[i].key != key) ++i;
    if (i == s_Spawns.size() || slot < 0 || slot >= MAX_SLOTS || !s_SeesSpawn[slot][i]) {
        LogEvent("fight: slot %d strikes %04X, which it does not see: refused", slot, key);
        return false;
    }
    Spawn& s = s_Spawns[i];
    if (s.kind < 0 || !s.alive) {
        LogEvent("fight: slot %d strikes %04X, %s: refused", slot, key, s.kind < 0 ? "not a monster" : "already dead");
        return false;
    }
    const DevMonsterType& t = s_Types[static_cast<size_t>(s.kind)];
    hit->damage = std::min(s.life, DevDamage(minDamage, maxDamage, t.defence, NextRandom()));
    s.life -= hit->damage;
    hit->killed = s.life <= 0;
    hit->level = t.level;
    hit->experience = t.experience;
    hit->zen = t.zen;
    for (int other = 0; other < MAX_SLOTS; ++other) {
        if (!s_SeesSpawn[other][i] || (hit->killed && other == slot)) continue;
        CStreamPacketEngine e;
        BuildDevDamage(e, key, hit->damage, 0, 0);
        SendTo(other, e);
        if (!hit->killed) continue;
        CStreamPacketEngine die;
        BuildDevDeath(die, key, skill, strikerKey);
        SendTo(other, die);
    }
    if (hit->killed) {
        s.alive = false;
        s.diedAt = s_Now;
        LogEvent("fight: monster %04X killed by slot %d", key, slot);
        if (t.zen > 0) {
            DropZen(s.world, s.x, s.y, static_cast<uint32_t>(t.zen));
            RefreshAllViews();
        }
    }
    return true;
}

void SetDevMonsterStrikes(bool on) { s_MonsterStrikes = on; }

bool InitDevSpawns(const std::string& dataDir, WorldSendFn send, uint32_t wanderMs) {
    s_Send = send;
    s_WanderMs = wanderMs;
    s_Spawns.clear();
    s_Drops.clear();
    s_Now = 0;
    const std::string monsters = platform::ResolvePath((dataDir + "\\Data\\Server\\monsters.txt").c_str());
    if (!LoadDevMonsterTypes(monsters, &s_Types)) LogEvent("spawns: no monster table (%s): none can be struck", monsters.c_str());
    for (int slot = 0; slot < MAX_SLOTS; ++slot) s_World[slot] = -1;
    const std::string spawns = platform::ResolvePath((dataDir + "\\Data\\Server\\spawns.txt").c_str());
    std::vector<std::vector<int>> rows;
    if (!ReadNumberRows(spawns, 7, &rows)) {
        LogEvent("spawns: cannot read %s", spawns.c_str());
        return false;
    }
    for (const auto& r : rows) {
        if (s_Spawns.size() >= MAX_SPAWNS) break;
        Spawn s{r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[2], r[3], 0, 0};
        s.key = static_cast<uint16_t>(FIRST_KEY + s_Spawns.size());
        s.nextStep = static_cast<uint32_t>(NextRandom() % 1000);
        s.kind = TypeRow(s.type);
        if (s.kind >= 0) s.life = s_Types[static_cast<size_t>(s.kind)].life;
        s_Spawns.push_back(s);
    }
    const std::string drops = platform::ResolvePath((dataDir + "\\Data\\Server\\drops.txt").c_str());
    rows.clear();
    ReadNumberRows(drops, 6, &rows);
    for (const auto& r : rows) {
        if (s_Drops.size() >= MAX_DROPS) break;
        s_Drops.push_back({r[0], r[1], r[2], r[3], r[4], r[5]});
    }
    for (int slot = 0; slot < MAX_SLOTS; ++slot) {
        s_SeesSpawn[slot].assign(s_Spawns.size(), false);
        s_SeesDrop[slot].assign(s_Drops.size(), false);
    }
    LogEvent("spawns: %zu monsters and NPCs, %zu ground items", s_Spawns.size(), s_Drops.size());
    return true;
}

void RefreshSpawnView(int slot, bool inWorld, int world, int x, int y) {
    if (slot < 0 || slot >= MAX_SLOTS) return;
    s_World[slot] = inWorld ? world : -1;
    s_X[slot] = x;
    s_Y[slot] = y;
    std::vector<size_t> arrivals, items;
    std::vector<uint16_t> gone, itemsGone;
    for (size_t i = 0; i < s_Spawns.size(); ++i) {
        const Spawn& s = s_Spawns[i];
        const bool now = s.shown && InView(s.world, s.x, s.y, slot);
        if (now && !s_SeesSpawn[slot][i]) arrivals.push_back(i);
        if (!now && s_SeesSpawn[slot][i]) gone.push_back(s.key);
        s_SeesSpawn[slot][i] = now;
    }
    for (size_t i = 0; i < s_Drops.size(); ++i) {
        const Drop& d = s_Drops[i];
        const bool now = d.lying && InView(d.world, d.x, d.y, slot);
        if (now && !s_SeesDrop[slot][i]) items.push_back(i);
        if (!now && s_SeesDrop[slot][i]) itemsGone.push_back(static_cast<uint16_t>(i));
        s_SeesDrop[slot][i] = now;
    }
    if (!inWorld) return;  // the connection is going; nothing more to tell it
    if (!arrivals.empty() || !items.empty())
        LogEvent("spawns: slot %d at %d,%d is sent %zu monsters and NPCs, %zu ground items", slot, x, y,
                 arrivals.size(), items.size());
    SendCounted(slot, 0x13, arrivals.size(), MONSTER_ENTRY, [&](CStreamPacketEngine& e, size_t i) {
        const Spawn& s = s_Spawns[arrivals[i]];
        AddMonsterEntry(e, s, false);
    });
    if (!gone.empty()) SendMonsterDeletes(slot, gone);
    SendCounted(slot, 0x20, items.size(), ITEM_ENTRY, [&](CStreamPacketEngine& e, size_t i) {
        AddItemEntry(e, s_Drops[items[i]], static_cast<uint16_t>(items[i]));
    });
    SendCounted(slot, 0x21, itemsGone.size(), 2,
                [&](CStreamPacketEngine& e, size_t i) { e.AddWordBE(itemsGone[i], false); });
}

void TickDevSpawns(uint32_t nowMs) {
    s_Now = nowMs;
    bool changed = false;
    for (Spawn& s : s_Spawns)
        if (s.kind >= 0 && !s.alive) changed = TickCorpse(s, nowMs) || changed;
    for (Drop& d : s_Drops)
        if (d.lying && d.until && static_cast<int32_t>(nowMs - d.until) >= 0) {
            d.lying = false;
            changed = true;
        }
    if (changed) RefreshAllViews();
    TickStrikes(nowMs);
    if (!s_WanderMs) return;
    for (size_t i = 0; i < s_Spawns.size(); ++i) {
        Spawn& s = s_Spawns[i];
        if (!s.alive || s.radius <= 0 || static_cast<int32_t>(nowMs - s.nextStep) < 0) continue;
        s.nextStep = nowMs + s_WanderMs + static_cast<uint32_t>(NextRandom()) % (s_WanderMs + 1);
        const int span = 2 * s.radius + 1;
        const int tx = std::min(255, std::max(0, s.homeX - s.radius + NextRandom() % span));
        const int ty = std::min(255, std::max(0, s.homeY - s.radius + NextRandom() % span));
        if ((tx == s.x && ty == s.y) || !IsWalkableTile(s.world, tx, ty)) continue;
        // The move, which the client walks from the tile it has; an entry sent again would place the
        // monster anew on the server's tile and leave it walking back to it.
        for (int slot = 0; slot < MAX_SLOTS; ++slot) {
            if (!s_SeesSpawn[slot][i]) continue;
            CStreamPacketEngine e;
            BuildMoveFrame(e, s.key, static_cast<uint8_t>(tx), static_cast<uint8_t>(ty),
                           static_cast<uint8_t>(s.direction));
            if (s_Send) s_Send(slot, e, true, false);
        }
        s.x = tx;
        s.y = ty;
    }
}
