// The dev server's monsters and NPCs: loaded per world from readable files, shown to the players who see them.
#include "devserver/world/spawns.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/text_rows.h"
#include "devserver/counted_frames.h"
#include "devserver/world/fight_rules.h"
#include "devserver/items/ground_items.h"
#include "devserver/world/movement.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"

namespace {

constexpr int MAX_SLOTS = DEV_MAX_SLOTS;
constexpr int VIEW_RANGE = 15;        // tiles each way, as for players
constexpr uint16_t FIRST_KEY = 0x0200;  // below the players' keys
constexpr size_t MAX_SPAWNS = 1000;
constexpr size_t MONSTER_ENTRY = 10;
// A killed monster lies this long before it leaves the view: the client fades its body out within four
// seconds of the kill, so that it never vanishes half-seen.
constexpr uint32_t CORPSE_MS = 5000;
// The key an altar stands at; 0 for any other spawn.
uint16_t AltarKey(int world, int type) {
    if (world != DEV_ALTAR_WORLD || type < DEV_FIRST_ALTAR_TYPE || type >= DEV_FIRST_ALTAR_TYPE + DEV_ALTARS) return 0;
    return static_cast<uint16_t>(DEV_ALTAR_KEY_BASE + 1 + type - DEV_FIRST_ALTAR_TYPE);
}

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
    size_t casts = 0;  // the blows it cast so far: its type's skills take turns
};

std::vector<Spawn> s_Spawns;
std::vector<DevMonsterType> s_Types;
// One blow's skill: told as the monster's attack (C1 69) or as a spell it cast (C1 19).
struct TypeSkill {
    int skill;
    bool magic;
};
std::vector<std::vector<TypeSkill>> s_TypeSkills;  // by row of s_Types: the skills its blows are cast with, in turn
uint32_t s_Now = 0;  // the last tick's time: kills and respawns are timed by it
std::vector<bool> s_SeesSpawn[MAX_SLOTS];
std::vector<bool> s_Fights[MAX_SLOTS];  // the monsters each player struck that are alive and in its view
int s_World[MAX_SLOTS], s_X[MAX_SLOTS], s_Y[MAX_SLOTS];
int s_CameX[MAX_SLOTS], s_CameY[MAX_SLOTS];  // the tile each player stood on before its present one
WorldSendFn s_Send = nullptr;
uint32_t s_WanderMs = 0;
// The eight neighbouring tiles a wander step may take.
constexpr int kStepX[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr int kStepY[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
uint32_t s_Random = 0x5EED;

int NextRandom() {
    s_Random = s_Random * 1103515245u + 12345u;
    return static_cast<int>((s_Random >> 16) & 0x7FFF);
}

bool InView(int world, int x, int y, int slot) {
    if (slot < 0 || slot >= MAX_SLOTS) return false;
    return s_World[slot] == world && std::abs(s_X[slot] - x) <= VIEW_RANGE && std::abs(s_Y[slot] - y) <= VIEW_RANGE;
}

// Whether a live monster or NPC other than the spawn `self`, or a player, stands on the tile. The client
// walks a character sent to a held tile only to the one beside it, one tile short of the server's place.
bool TileHeld(int world, int x, int y, size_t self) {
    for (size_t i = 0; i < s_Spawns.size(); ++i) {
        const Spawn& s = s_Spawns[i];
        if (i != self && s.alive && s.world == world && s.x == x && s.y == y) return true;
    }
    for (int slot = 0; slot < MAX_SLOTS; ++slot)
        if (s_World[slot] == world && s_X[slot] == x && s_Y[slot] == y) return true;
    return false;
}

// The monster of the row goes one tile straight on from (fromX, fromY), when that tile is free and
// walkable; those who see it are told (C1 0x15), and it stands there until it dies or wanders.
void PushBack(size_t i, int fromX, int fromY) {
    Spawn& s = s_Spawns[i];
    const int dx = (s.x > fromX) - (s.x < fromX), dy = (s.y > fromY) - (s.y < fromY);
    const int tx = s.x + dx, ty = s.y + dy;
    if ((dx == 0 && dy == 0) || tx < 0 || tx > 255 || ty < 0 || ty > 255 || !IsWalkableTile(s.world, tx, ty) ||
        TileHeld(s.world, tx, ty, i))
        return;
    s.x = tx;
    s.y = ty;
    LogEvent("fight: monster %04X is pushed back to %d,%d", s.key, tx, ty);
    for (int slot = 0; slot < MAX_SLOTS; ++slot) {
        if (!s_SeesSpawn[slot][i]) continue;
        CStreamPacketEngine e;
        e.Init(0xC1, 0x15);
        e.AddWordBE(s.key, false).AddByte(static_cast<uint8_t>(tx), false).AddByte(static_cast<uint8_t>(ty), false);
        if (s_Send) s_Send(slot, e, true, false);
    }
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

// F3 E2 to the slot: the life of every monster it fights, the whole table each time (the client
// replaces its own with it).
void SendMonsterBars(int slot) {
    constexpr size_t kMaxBars = 255;  // the count is one byte
    std::vector<size_t> fought;
    for (size_t i = 0; i < s_Spawns.size() && fought.size() < kMaxBars; ++i)
        if (s_Fights[slot][i]) fought.push_back(i);
    CStreamPacketEngine e;
    e.Init(0xC2, 0xF3);
    e.AddByte(0xE2, false).AddByte(static_cast<uint8_t>(fought.size()), false);
    for (size_t i : fought) {
        const Spawn& s = s_Spawns[i];
        const int full = std::max(1, s_Types[static_cast<size_t>(s.kind)].life);
        const int life = std::max(0, s.life);
        e.AddWord(s.key, false);
        e.AddByte(2, false);  // a monster's object kind
        e.AddByte(static_cast<uint8_t>(std::min(100, life * 100 / full)), false);
        e.AddDword(static_cast<uint32_t>(life), false).AddDword(static_cast<uint32_t>(full), false);
    }
    if (s_Send) s_Send(slot, e, true, true);
}

// The monster's fight with the slot ends (it died or left the view); the slot's bars follow.
void EndFight(int slot, size_t i) {
    if (!s_Fights[slot][i]) return;
    s_Fights[slot][i] = false;
    SendMonsterBars(slot);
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

// world, type, home x and y, direction, respawn seconds, wander radius: what the frames and the
// wander step can carry.
bool SpawnRowFits(const std::vector<int>& r) {
    static const int low[7] = {0, 0, 0, 0, 0, 0, 0};
    static const int high[7] = {255, 0x3FF, 255, 255, 15, 24 * 3600, 255};
    for (size_t i = 0; i < 7; ++i)
        if (r[i] < low[i] || r[i] > high[i]) return false;
    return true;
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

// A killed monster's corpse leaves the view, and after its respawn time it stands at home again. The
// corpse leaves first even when both are due: a client told of no removal keeps its dead body under
// the key and never shows the monster that comes back.
bool TickCorpse(Spawn& s, uint32_t nowMs) {
    const uint32_t lying = nowMs - s.diedAt;
    if (s.shown && lying >= CORPSE_MS) {
        s.shown = false;
        LogEvent("spawns: the body of monster %04X leaves the view", s.key);
        return true;
    }
    if (!s.shown && lying >= static_cast<uint32_t>(s.respawnSeconds) * 1000u) {
        s.alive = true;
        s.shown = true;
        s.life = s_Types[static_cast<size_t>(s.kind)].life;
        s.x = s.homeX;
        s.y = s.homeY;
        s.nextStrike = nowMs + static_cast<uint32_t>(s_Types[static_cast<size_t>(s.kind)].intervalMs);
        LogEvent("spawns: monster %04X respawns at %d,%d", s.key, s.x, s.y);
        return true;
    }
    return false;
}

bool s_MonsterStrikes = true;

// C1 0x69 to those who see the monster: the skill its blow at the player of the slot is cast with; this
// message's keys go low byte first.
void TellMonsterSkill(size_t spawn, int skill, int slot) {
    const Spawn& s = s_Spawns[spawn];
    const uint16_t target = static_cast<uint16_t>(DevPlayerKey(slot) | 0x8000);
    CStreamPacketEngine e;
    e.Init(0xC1, 0x69);
    e.AddWordBE(static_cast<uint16_t>(skill), false).AddByte(0, false);
    e.AddWord(s.key, false).AddWord(target, false);
    LogEvent("fight: monster %04X casts skill %d at %s", s.key, skill, DevPlayerName(slot).c_str());
    for (int other = 0; other < MAX_SLOTS; ++other)
        if (s_SeesSpawn[other][spawn]) SendTo(other, e);
}

// C1 0x19 to those who see the monster: the spell its blow at the player of the slot is cast with, as a
// player's skill use is told (keys high byte first, the hit bit on the target).
void TellMonsterMagic(size_t spawn, int skill, int slot) {
    const Spawn& s = s_Spawns[spawn];
    CStreamPacketEngine e;
    e.Init(0xC1, 0x19);
    e.AddWordBE(static_cast<uint16_t>(skill), false).AddWordBE(s.key, false);
    e.AddWordBE(static_cast<uint16_t>(DevPlayerKey(slot) | 0x8000), false);
    LogEvent("fight: monster %04X casts spell %d at %s", s.key, skill, DevPlayerName(slot).c_str());
    for (int other = 0; other < MAX_SLOTS; ++other)
        if (s_SeesSpawn[other][spawn]) SendTo(other, e);
}

// The rows of one file of the monsters' skills, each checked against the monster types and its range.
void LoadTypeSkillFile(const std::string& dataDir, const char* file, int lastSkill, bool magic) {
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Server\\" + file).c_str());
    std::vector<std::vector<int>> rows;
    if (!ReadDevNumberRows(path, 2, &rows)) return;
    for (const auto& r : rows) {
        const int row = TypeRow(r[0]);
        if (row < 0 || r[1] < 1 || r[1] > lastSkill) {
            LogEvent("spawns: monster %s row %d %d names no monster type or skill: left out", magic ? "spell" : "skill",
                     r[0], r[1]);
            continue;
        }
        s_TypeSkills[static_cast<size_t>(row)].push_back({r[1], magic});
    }
}

// Data/Server/monster_casts.txt: the monster types that strike with a skill, and
// Data/Server/monster_magic.txt: those that cast spells (a missing file: none do); a type of several
// rows casts their skills in turn, its attacks' rows first, in the order of the rows.
void LoadTypeSkills(const std::string& dataDir) {
    s_TypeSkills.assign(s_Types.size(), {});
    LoadTypeSkillFile(dataDir, "monster_casts.txt", DEV_LAST_MONSTER_SKILL, false);
    LoadTypeSkillFile(dataDir, "monster_magic.txt", DEV_LAST_MONSTER_SPELL, true);
}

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
        const std::vector<TypeSkill>& skills = s_TypeSkills[static_cast<size_t>(s.kind)];
        const TypeSkill cast = skills.empty() ? TypeSkill{0, false} : skills[s.casts++ % skills.size()];
        if (cast.magic) TellMonsterMagic(i, cast.skill, target);
        else if (cast.skill) TellMonsterSkill(i, cast.skill, target);
        StrikeDevPlayer(target, s.key, DevDamage(t.minDamage, t.maxDamage, 0, NextRandom()), static_cast<uint16_t>(cast.skill));
    }
}

}  // namespace

// The first `columns` numbers of each row; a row that does not hold them is logged and left out.
// False when the file cannot be read.
bool ReadDevNumberRows(const std::string& path, size_t columns, std::vector<std::vector<int>>* rows) {
    const TextRows table = ReadTextRows(path, columns);
    for (const std::string& error : table.errors) LogEvent("rows: %s", error.c_str());
    for (const TextRow& row : table.rows) {
        std::vector<int> numbers;
        long v = 0;
        for (size_t i = 0; i < columns && ParseTextNumber(row.fields[i], 10, INT_MIN, INT_MAX, &v); ++i)
            numbers.push_back(static_cast<int>(v));
        if (numbers.size() == columns)
            rows->push_back(numbers);
        else
            LogEvent("rows: %s", TextRowError(path, row, "not a row of numbers").c_str());
    }
    return table.read;
}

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
    // What a skill struck and for how much: its request names only the target the client chose.
    if (skill) LogEvent("fight: skill %u of slot %d hits monster %04X for %d", skill, slot, key, hit->damage);
    hit->type = s.type;
    hit->level = t.level;
    hit->experience = t.experience;
    hit->zen = t.zen;
    s_Fights[slot][i] = true;
    for (int other = 0; other < MAX_SLOTS; ++other) {
        if (hit->killed) EndFight(other, i);
        else if (s_Fights[other][i]) SendMonsterBars(other);
        if (!s_SeesSpawn[other][i] || (hit->killed && other == slot)) continue;
        CStreamPacketEngine e;
        BuildDevDamage(e, key, hit->damage, 0, 0);
        SendTo(other, e);
        if (!hit->killed) continue;
        CStreamPacketEngine die;
        BuildDevDeath(die, key, skill, strikerKey);
        SendTo(other, die);
    }
    // A striker that lunged onto the monster's tile pushes it on from the tile it came from.
    const bool onIt = s_X[slot] == s.x && s_Y[slot] == s.y;
    if (!hit->killed && hit->damage > 0 && skill == DEV_PUSH_SKILL)
        PushBack(i, onIt ? s_CameX[slot] : s_X[slot], onIt ? s_CameY[slot] : s_Y[slot]);
    if (hit->killed) {
        s.alive = false;
        s.diedAt = s_Now;
        LogEvent("fight: monster %04X killed by slot %d", key, slot);
        // The item by its chance, else the zen.
        if (t.itemChance > 0 && NextRandom() % 100 < t.itemChance)
            DropDevItem(s.world, s.x, s.y, t.itemType, t.itemLevel, s_Now);
        else if (t.zen > 0)
            DropDevZen(s.world, s.x, s.y, static_cast<uint32_t>(t.zen), s_Now);
    }
    return true;
}

void SetDevMonsterStrikes(bool on) { s_MonsterStrikes = on; }

bool InitDevSpawns(const std::string& dataDir, WorldSendFn send, uint32_t wanderMs) {
    s_Send = send;
    s_WanderMs = wanderMs;
    s_Spawns.clear();
    s_Now = 0;
    s_Random = 0x5EED;
    s_MonsterStrikes = true;
    const std::string monsters = platform::ResolvePath((dataDir + "\\Data\\Server\\monsters.txt").c_str());
    if (!LoadDevMonsterTypes(monsters, &s_Types)) LogEvent("spawns: no monster table (%s): none can be struck", monsters.c_str());
    LoadTypeSkills(dataDir);
    for (int slot = 0; slot < MAX_SLOTS; ++slot) s_World[slot] = -1;
    const std::string spawns = platform::ResolvePath((dataDir + "\\Data\\Server\\spawns.txt").c_str());
    std::vector<std::vector<int>> rows;
    if (!ReadDevNumberRows(spawns, 7, &rows)) {
        LogEvent("spawns: cannot read %s", spawns.c_str());
        return false;
    }
    for (const auto& r : rows) {
        if (s_Spawns.size() >= MAX_SPAWNS) break;
        if (!SpawnRowFits(r)) {
            LogEvent("spawns: row %d %d %d %d %d %d %d out of range: left out", r[0], r[1], r[2], r[3], r[4], r[5], r[6]);
            continue;
        }
        Spawn s{r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[2], r[3], 0, 0};
        s.key = static_cast<uint16_t>(FIRST_KEY + s_Spawns.size());
        if (const uint16_t altar = AltarKey(s.world, s.type)) {
            const bool twice = std::any_of(s_Spawns.begin(), s_Spawns.end(), [&](const Spawn& o) { return o.key == altar; });
            if (twice) {
                LogEvent("spawns: a second altar of type %d in world %d: left out", s.type, s.world);
                continue;
            }
            s.key = altar;
        }
        s.nextStep = static_cast<uint32_t>(NextRandom() % 1000);
        s.kind = TypeRow(s.type);
        if (s.kind >= 0) s.life = s_Types[static_cast<size_t>(s.kind)].life;
        s_Spawns.push_back(s);
    }
    for (int slot = 0; slot < MAX_SLOTS; ++slot) {
        s_SeesSpawn[slot].assign(s_Spawns.size(), false);
        s_Fights[slot].assign(s_Spawns.size(), false);
    }
    const size_t items = InitDevGroundItems(dataDir, send);
    LogEvent("spawns: %zu monsters and NPCs, %zu ground items", s_Spawns.size(), items);
    return true;
}

void RefreshSpawnView(int slot, bool inWorld, int world, int x, int y) {
    if (slot < 0 || slot >= MAX_SLOTS) return;
    if (x != s_X[slot] || y != s_Y[slot]) {
        s_CameX[slot] = s_X[slot];
        s_CameY[slot] = s_Y[slot];
    }
    s_World[slot] = inWorld ? world : -1;
    s_X[slot] = x;
    s_Y[slot] = y;
    std::vector<size_t> arrivals;
    std::vector<uint16_t> gone;
    for (size_t i = 0; i < s_Spawns.size(); ++i) {
        const Spawn& s = s_Spawns[i];
        const bool now = s.shown && InView(s.world, s.x, s.y, slot);
        if (now && !s_SeesSpawn[slot][i]) arrivals.push_back(i);
        if (!now && s_SeesSpawn[slot][i]) gone.push_back(s.key);
        s_SeesSpawn[slot][i] = now;
        if (!now) {
            if (inWorld) EndFight(slot, i);
            else s_Fights[slot][i] = false;
        }
    }
    if (inWorld) {  // else the connection is going; nothing more to tell it
        SendDevCounted(s_Send, slot, 0x13, arrivals.size(), MONSTER_ENTRY,
                       [&](CStreamPacketEngine& e, size_t i) { AddMonsterEntry(e, s_Spawns[arrivals[i]], false); });
        if (!gone.empty()) SendMonsterDeletes(slot, gone);
    }
    const size_t items = RefreshGroundItemView(slot, inWorld, world, x, y);
    if (inWorld && (!arrivals.empty() || items))
        LogEvent("spawns: slot %d at %d,%d is sent %zu monsters and NPCs, %zu ground items", slot, x, y,
                 arrivals.size(), items);
}

namespace {

// Whether a player fights the spawn (struck it while it stays alive in its view).
bool InFight(size_t i) {
    for (int slot = 0; slot < MAX_SLOTS; ++slot)
        if (i < s_Fights[slot].size() && s_Fights[slot][i]) return true;
    return false;
}

}  // namespace

void TickDevSpawns(uint32_t nowMs) {
    s_Now = nowMs;
    bool changed = false;
    for (Spawn& s : s_Spawns)
        if (s.kind >= 0 && !s.alive) changed = TickCorpse(s, nowMs) || changed;
    if (changed) RefreshAllViews();
    TickDevGroundItems(nowMs);
    TickStrikes(nowMs);
    if (!s_WanderMs) return;
    for (size_t i = 0; i < s_Spawns.size(); ++i) {
        Spawn& s = s_Spawns[i];
        if (!s.alive || s.radius <= 0 || static_cast<int32_t>(nowMs - s.nextStep) < 0) continue;
        // A monster in a fight stands its ground: a step away would leave the striker's next click on
        // the tile it left.
        if (InFight(i)) continue;
        s.nextStep = nowMs + s_WanderMs + static_cast<uint32_t>(NextRandom()) % (s_WanderMs + 1);
        // One tile at a time, within its area: a wanderer drifts, and a player walking up to it finds it
        // beside where it was clicked (a jump across its area ran off before the click's walk ended).
        const int way = NextRandom() % 8;
        const int dx = kStepX[way], dy = kStepY[way];
        const int tx = s.x + dx, ty = s.y + dy;
        if (std::abs(tx - s.homeX) > s.radius || std::abs(ty - s.homeY) > s.radius || tx < 0 || ty < 0 || tx > 255 ||
            ty > 255 || !IsWalkableTile(s.world, tx, ty) || TileHeld(s.world, tx, ty, i))
            continue;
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

int SeenDevNpcType(int slot, uint16_t key) {
    if (slot < 0 || slot >= MAX_SLOTS) return -1;
    for (size_t i = 0; i < s_Spawns.size(); ++i)
        if (s_Spawns[i].key == key) return s_SeesSpawn[slot][i] && s_Spawns[i].kind < 0 ? s_Spawns[i].type : -1;
    return -1;
}

uint16_t FindDevMonsterNear(int slot, int x, int y, int range, uint16_t preferred) {
    const std::vector<uint16_t> keys = DevMonstersNear(slot, x, y, range, preferred, 1);
    return keys.empty() ? 0 : keys[0];
}

std::vector<uint16_t> DevMonstersNear(int slot, int x, int y, int range, uint16_t preferred, size_t most) {
    std::vector<std::pair<int, uint16_t>> near;  // steps (-1 for the preferred one), key
    if (slot < 0 || slot >= MAX_SLOTS) return {};
    for (size_t i = 0; i < s_Spawns.size(); ++i) {
        const Spawn& s = s_Spawns[i];
        if (s.kind < 0 || !s.alive || !s_SeesSpawn[slot][i]) continue;
        const int steps = std::max(std::abs(s.x - x), std::abs(s.y - y));
        if (steps <= range) near.emplace_back(s.key == preferred ? -1 : steps, s.key);
    }
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<uint16_t> keys;
    for (size_t i = 0; i < near.size() && i < most; ++i) keys.push_back(near[i].second);
    return keys;
}

int ActDevMonsters(int type, uint8_t action) {
    int acted = 0;
    for (size_t i = 0; i < s_Spawns.size(); ++i) {
        const Spawn& s = s_Spawns[i];
        if (s.kind < 0 || s.type != type || !s.alive) continue;
        ++acted;
        LogEvent("world: monster %04X plays action %d", s.key, action);
        for (int slot = 0; slot < MAX_SLOTS; ++slot) {
            if (!s_SeesSpawn[slot][i]) continue;
            CStreamPacketEngine e;
            e.Init(0xC1, 0x18);
            e.AddWordBE(s.key, false).AddByte(static_cast<uint8_t>(s.direction & 7), false).AddByte(action, false);
            e.AddZeros(2, false);
            SendTo(slot, e);
        }
    }
    return acted;
}

std::vector<DevNpcPlace> DevNpcsOfWorld(int world) {
    std::vector<DevNpcPlace> out;
    for (const Spawn& s : s_Spawns)
        if (s.kind < 0 && s.world == world) out.push_back({s.key, s.type, s.x, s.y});
    return out;
}
