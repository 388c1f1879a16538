// The dev server's monsters, NPCs and ground items: loaded per world from readable files, shown to the players who see them.
#include "spawns.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "net/packet_builder.h"
#include "platform/paths.h"
#include "request_log.h"

namespace {

constexpr int MAX_SLOTS = 16;
constexpr int VIEW_RANGE = 15;        // tiles each way, as for players
constexpr uint16_t FIRST_KEY = 0x0200;  // below the players' keys
constexpr size_t MAX_SPAWNS = 1000;
constexpr size_t MAX_DROPS = 1000;    // the client's ground-item records
constexpr size_t MONSTER_ENTRY = 10;
constexpr size_t ITEM_ENTRY = 16;
constexpr size_t MAX_BODY = 4000;     // entries per frame stay well inside the 8192-byte buffers

struct Spawn {
    int world, type, homeX, homeY, direction, respawnSeconds, radius;
    int x, y;
    uint16_t key;
    uint32_t nextStep;
};

struct Drop {
    int world, x, y, group, index, level;
};

std::vector<Spawn> s_Spawns;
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
    return s_World[slot] == world && std::abs(s_X[slot] - x) <= VIEW_RANGE && std::abs(s_Y[slot] - y) <= VIEW_RANGE;
}

std::vector<std::vector<int>> ReadRows(const std::string& path, size_t columns, bool* found) {
    std::vector<std::vector<int>> rows;
    std::vector<uint8_t> bytes;
    *found = platform::ReadFileBytes(path.c_str(), bytes);
    if (!*found) return rows;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::vector<int> row;
        int v;
        while (row.size() < columns && fields >> v) row.push_back(v);
        if (row.size() == columns) rows.push_back(row);
        else LogEvent("spawns: %s: line skipped: %s", path.c_str(), line.c_str());
    }
    return rows;
}

void AppendMonsterEntry(std::vector<uint8_t>& body, const Spawn& s, int targetX, int targetY, bool appear) {
    const uint16_t key = static_cast<uint16_t>(s.key | (appear ? 0x8000 : 0));
    const uint8_t entry[MONSTER_ENTRY] = {static_cast<uint8_t>(key >> 8),
                                          static_cast<uint8_t>(key),
                                          static_cast<uint8_t>(0x80 | ((s.type >> 8) & 0x03)),
                                          static_cast<uint8_t>(s.type),
                                          static_cast<uint8_t>(s.x),
                                          static_cast<uint8_t>(s.y),
                                          static_cast<uint8_t>(targetX),
                                          static_cast<uint8_t>(targetY),
                                          static_cast<uint8_t>(s.direction << 4),
                                          0};
    body.insert(body.end(), entry, entry + MONSTER_ENTRY);
}

// The 12-byte wire form of an item of the drop table.
void AppendItemEntry(std::vector<uint8_t>& body, const Drop& d, uint16_t index) {
    const int type = d.group * 512 + d.index;
    const uint8_t entry[ITEM_ENTRY] = {static_cast<uint8_t>(index >> 8),
                                       static_cast<uint8_t>(index),
                                       static_cast<uint8_t>(d.x),
                                       static_cast<uint8_t>(d.y),
                                       static_cast<uint8_t>(type & 0xFF),
                                       static_cast<uint8_t>(d.level << 3),
                                       20,
                                       static_cast<uint8_t>((type & 0x100) ? 0x80 : 0),
                                       0,
                                       static_cast<uint8_t>((type >> 9) << 4),
                                       0, 0, 0, 0, 0, 0};
    body.insert(body.end(), entry, entry + ITEM_ENTRY);
}

// C2 frames of the opcode with a count at offset 4, cut so that no frame grows too long.
void SendCounted(int slot, uint8_t opcode, const std::vector<uint8_t>& entries, size_t entrySize) {
    const size_t perFrame = MAX_BODY / entrySize;
    for (size_t first = 0; first * entrySize < entries.size(); first += perFrame) {
        const size_t count = std::min(perFrame, entries.size() / entrySize - first);
        CStreamPacketEngine e;
        e.Init(0xC2, opcode);
        const uint8_t n = static_cast<uint8_t>(count);
        e.AddData(&n, 1, false);
        e.AddData(entries.data() + first * entrySize, count * entrySize, false);
        if (s_Send) s_Send(slot, e, true, true);
    }
}

void SendMonsterDeletes(int slot, const std::vector<uint16_t>& keys) {
    for (size_t first = 0; first < keys.size(); first += 255) {
        const size_t count = std::min<size_t>(255, keys.size() - first);
        std::vector<uint8_t> body = {static_cast<uint8_t>(count)};
        for (size_t i = first; i < first + count; ++i) {
            body.push_back(static_cast<uint8_t>(keys[i] >> 8));
            body.push_back(static_cast<uint8_t>(keys[i]));
        }
        CStreamPacketEngine e;
        e.Init(0xC1, 0x14);
        e.AddData(body.data(), body.size(), false);
        if (s_Send) s_Send(slot, e, true, false);
    }
}

void SendItemDeletes(int slot, const std::vector<uint8_t>& indexes) {
    if (!indexes.empty()) SendCounted(slot, 0x21, indexes, 2);
}

}  // namespace

bool InitDevSpawns(const std::string& dataDir, WorldSendFn send, uint32_t wanderMs) {
    s_Send = send;
    s_WanderMs = wanderMs;
    s_Spawns.clear();
    s_Drops.clear();
    for (int slot = 0; slot < MAX_SLOTS; ++slot) s_World[slot] = -1;
    bool found = false;
    const std::string spawns = platform::ResolvePath((dataDir + "\\Data\\Server\\spawns.txt").c_str());
    for (const auto& r : ReadRows(spawns, 7, &found)) {
        if (s_Spawns.size() >= MAX_SPAWNS) break;
        Spawn s{r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[2], r[3], 0, 0};
        s.key = static_cast<uint16_t>(FIRST_KEY + s_Spawns.size());
        s.nextStep = static_cast<uint32_t>(NextRandom() % 1000);
        s_Spawns.push_back(s);
    }
    if (!found) {
        LogEvent("spawns: cannot read %s", spawns.c_str());
        return false;
    }
    const std::string drops = platform::ResolvePath((dataDir + "\\Data\\Server\\drops.txt").c_str());
    for (const auto& r : ReadRows(drops, 6, &found)) {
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
    std::vector<uint8_t> arrivals, items, itemsGone;
    std::vector<uint16_t> gone;
    for (size_t i = 0; i < s_Spawns.size(); ++i) {
        const Spawn& s = s_Spawns[i];
        const bool now = InView(s.world, s.x, s.y, slot);
        if (now && !s_SeesSpawn[slot][i]) AppendMonsterEntry(arrivals, s, s.x, s.y, false);
        if (!now && s_SeesSpawn[slot][i]) gone.push_back(s.key);
        s_SeesSpawn[slot][i] = now;
    }
    for (size_t i = 0; i < s_Drops.size(); ++i) {
        const Drop& d = s_Drops[i];
        const bool now = InView(d.world, d.x, d.y, slot);
        if (now && !s_SeesDrop[slot][i]) AppendItemEntry(items, d, static_cast<uint16_t>(i));
        if (!now && s_SeesDrop[slot][i]) {
            itemsGone.push_back(static_cast<uint8_t>(i >> 8));
            itemsGone.push_back(static_cast<uint8_t>(i));
        }
        s_SeesDrop[slot][i] = now;
    }
    if (!inWorld) return;  // the connection is going; nothing more to tell it
    if (!arrivals.empty() || !items.empty())
        LogEvent("spawns: slot %d at %d,%d is sent %zu monsters and NPCs, %zu ground items", slot, x, y,
                 arrivals.size() / MONSTER_ENTRY, items.size() / ITEM_ENTRY);
    if (!arrivals.empty()) SendCounted(slot, 0x13, arrivals, MONSTER_ENTRY);
    if (!gone.empty()) SendMonsterDeletes(slot, gone);
    if (!items.empty()) SendCounted(slot, 0x20, items, ITEM_ENTRY);
    SendItemDeletes(slot, itemsGone);
}

void TickDevSpawns(uint32_t nowMs) {
    if (!s_WanderMs) return;
    for (size_t i = 0; i < s_Spawns.size(); ++i) {
        Spawn& s = s_Spawns[i];
        if (s.radius <= 0 || static_cast<int32_t>(nowMs - s.nextStep) < 0) continue;
        s.nextStep = nowMs + s_WanderMs + static_cast<uint32_t>(NextRandom()) % (s_WanderMs + 1);
        const int span = 2 * s.radius + 1;
        const int tx = std::min(255, std::max(0, s.homeX - s.radius + NextRandom() % span));
        const int ty = std::min(255, std::max(0, s.homeY - s.radius + NextRandom() % span));
        if (tx == s.x && ty == s.y) continue;
        // Until the move message exists the entry is sent again, from its tile towards the new one.
        std::vector<uint8_t> entry;
        AppendMonsterEntry(entry, s, tx, ty, false);
        for (int slot = 0; slot < MAX_SLOTS; ++slot)
            if (s_SeesSpawn[slot][i]) SendCounted(slot, 0x13, entry, MONSTER_ENTRY);
        s.x = tx;
        s.y = ty;
    }
}
