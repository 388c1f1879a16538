// The dev server's world: each connected player in its world, the players it sees, and their
// arrivals, departures, equipment changes, actions and relocations.
#include "world.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>

#include "movement.h"
#include "request_log.h"
#include "spawns.h"
#include "net/packet_builder.h"
#include "platform/paths.h"

namespace {

constexpr int MAX_SLOTS = 16;
constexpr uint16_t FIRST_KEY = 0x1234;
constexpr int VIEW_RANGE = 15;  // tiles each way
constexpr uint8_t START_WORLD = 0;
constexpr uint8_t START_X = 125, START_Y = 125, START_DIRECTION = 3;
constexpr int EQUIPMENT_SLOTS = 12;

// Where a character stands, kept between runs.
struct Place {
    uint8_t world = START_WORLD;
    uint8_t x = START_X, y = START_Y;
    uint8_t direction = START_DIRECTION;
};

// Where the dead of a world come back: the town and the tile there. Worlds not listed send their
// dead to the first town.
struct RevivalPlace {
    uint8_t world;
    Place town;
};
const RevivalPlace kRevivalPlaces[] = {
    {0, {0, 140, 115, 1}},
    {1, {0, 140, 115, 1}},
};

// What the server keeps of a character's life, mana, AG, SD, experience and zen: a fresh
// character's, full again after a revival.
struct Vitals {
    uint32_t life = 60, maxLife = 60;
    uint32_t mana = 20, maxMana = 20;
    uint32_t ag = 0, sd = 0;
    uint64_t experience = 0;
    uint32_t zen = 0;
};

struct Player {
    bool open = false;     // the game connection is up
    bool inWorld = false;  // its character entered the world
    uint16_t key = 0;
    char name[11] = {};
    Place place;
    Vitals vitals;
    uint8_t equipment[EQUIPMENT_SLOTS][12];  // wire form; 0xFF bytes: empty
    bool sees[MAX_SLOTS] = {};
};

Player s_Players[MAX_SLOTS];
std::map<std::string, Place> s_Places;
std::string s_PlacesPath;
WorldSendFn s_Send = nullptr;
uint16_t s_NextKey = FIRST_KEY;

void LoadPlaces() {
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileBytes(s_PlacesPath.c_str(), bytes)) return;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        char name[11] = {};
        int world, x, y, direction;
        if (std::sscanf(line.c_str(), "%10[^\t]\t%d\t%d\t%d\t%d", name, &world, &x, &y, &direction) != 5) continue;
        if (world < 0 || world > 255 || x < 0 || x > 255 || y < 0 || y > 255 || direction < 1 || direction > 8)
            continue;
        s_Places[name] = {static_cast<uint8_t>(world), static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                          static_cast<uint8_t>(direction)};
    }
}

// A temporary file renamed over the old one: a crash never leaves half a file.
void SavePlaces() {
    std::string text = "# name\tworld\ttile x\ttile y\tdirection\n";
    for (const auto& p : s_Places) {
        char line[64];
        std::snprintf(line, sizeof(line), "%s\t%d\t%d\t%d\t%d\n", p.first.c_str(), p.second.world, p.second.x,
                      p.second.y, p.second.direction);
        text += line;
    }
    if (!platform::WriteFileAtomic(s_PlacesPath, text.data(), text.size()))
        LogEvent("world: cannot write %s", s_PlacesPath.c_str());
}

void Remember(const Player& p) {
    s_Places[p.name] = p.place;
    SavePlaces();
}

bool InView(const Player& a, const Player& b) {
    return a.inWorld && b.inWorld && a.place.world == b.place.world && std::abs(a.place.x - b.place.x) <= VIEW_RANGE &&
           std::abs(a.place.y - b.place.y) <= VIEW_RANGE;
}

void Send(int slot, CStreamPacketEngine& e, bool encrypt = true, bool forceC4 = false) {
    if (s_Send) s_Send(slot, e, encrypt, forceC4);
}

// The 17-byte viewport equipment block with nothing worn: empty hands (12-bit type 4095), empty
// body slots (9-bit index 511), no wings, no helper, no pet.
void ViewportEquipment(uint8_t out[17]) {
    static const uint8_t kEmpty[17] = {0xFF, 0xFF, 0xFF, 0xFF, 0xF3, 0, 0, 0, 0xF8,
                                       0,    0,    0xF0, 0xFF, 0xFF, 0xFF, 0, 0};
    std::memcpy(out, kEmpty, sizeof(kEmpty));
}

// C2 12 with one player entry (no buffs).
void SendPlayerViewport(int to, const Player& p, bool appear) {
    CStreamPacketEngine e;
    e.Init(0xC2, 0x12);
    const uint16_t key = static_cast<uint16_t>(p.key | (appear ? 0x8000 : 0));
    uint8_t entry[36] = {};
    entry[0] = static_cast<uint8_t>(key >> 8);
    entry[1] = static_cast<uint8_t>(key);
    entry[2] = p.place.x;
    entry[3] = p.place.y;
    entry[4] = 0;  // class byte, state 0
    ViewportEquipment(entry + 5);
    std::memcpy(entry + 22, p.name, 10);
    entry[32] = p.place.x;
    entry[33] = p.place.y;
    entry[34] = static_cast<uint8_t>(p.place.direction << 4);
    entry[35] = 0;
    const uint8_t count = 1;
    e.AddData(&count, 1, false);
    e.AddData(entry, sizeof(entry), false);
    Send(to, e, true, true);
}

void SendDeleteViewport(int to, const Player& p) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x14);
    const uint8_t body[3] = {1, static_cast<uint8_t>(p.key >> 8), static_cast<uint8_t>(p.key)};
    e.AddData(body, sizeof(body), false);
    Send(to, e);
}

// Brings every pair's view up to date with where the players of the slot now stand.
void RefreshView(int slot) {
    Player& me = s_Players[slot];
    RefreshSpawnView(slot, me.inWorld, me.place.world, me.place.x, me.place.y);
    for (int other = 0; other < MAX_SLOTS; ++other) {
        if (other == slot || !s_Players[other].open) continue;
        Player& them = s_Players[other];
        const bool now = InView(me, them);
        if (now && !me.sees[other]) SendPlayerViewport(slot, them, false);
        if (!now && me.sees[other]) SendDeleteViewport(slot, them);
        if (now && !them.sees[slot]) SendPlayerViewport(other, me, true);
        if (!now && them.sees[slot]) SendDeleteViewport(other, me);
        if (now != me.sees[other]) LogEvent("world: %s %s %s", me.name, now ? "sees" : "loses", them.name);
        if (now != them.sees[slot]) LogEvent("world: %s %s %s", them.name, now ? "sees" : "loses", me.name);
        me.sees[other] = now;
        them.sees[slot] = now;
    }
}

void SendJoinMapServerAnswer(int slot) {
    const Player& p = s_Players[slot];
    // Body byte n is frame byte n + 3.
    uint8_t body[129] = {};
    auto at = [&](int offset) -> uint8_t& { return body[offset - 3]; };
    auto dword = [&](int offset, uint32_t v) {
        for (int i = 0; i < 4; ++i) at(offset + i) = static_cast<uint8_t>(v >> (8 * i));
    };
    auto word = [&](int offset, uint16_t v) {
        at(offset) = static_cast<uint8_t>(v);
        at(offset + 1) = static_cast<uint8_t>(v >> 8);
    };
    at(3) = 0x03;
    at(4) = p.place.x;
    at(5) = p.place.y;
    at(6) = p.place.world;
    at(7) = p.place.direction;
    at(23) = 100;  // next experience, big-endian
    const Vitals& v = p.vitals;
    word(34, static_cast<uint16_t>(v.life));
    word(36, static_cast<uint16_t>(v.maxLife));
    word(38, static_cast<uint16_t>(v.mana));
    word(40, static_cast<uint16_t>(v.maxMana));
    dword(80, v.life);
    dword(84, v.maxLife);
    dword(88, v.mana);
    dword(92, v.maxMana);
    // A fresh character's statistics.
    for (int offset : {112, 116, 120, 124}) dword(offset, 20);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddData(body, sizeof(body), false);
    Send(slot, e);
}

void Join(int slot, const uint8_t* m, int length) {
    Player& p = s_Players[slot];
    if (length < 14) return;
    if (p.inWorld) {
        p.inWorld = false;
        RefreshView(slot);
    }
    std::memset(p.name, 0, sizeof(p.name));
    std::memcpy(p.name, m + 4, 10);
    if (!p.name[0]) return;
    const auto stored = s_Places.find(p.name);
    p.place = stored != s_Places.end() ? stored->second : Place();
    p.inWorld = true;
    Remember(p);
    LogEvent("world: %s enters world %d at %d,%d", p.name, p.place.world, p.place.x, p.place.y);
    SendJoinMapServerAnswer(slot);
    RefreshView(slot);
}

// C1 F3 04: the revived character's place and what it carries (16-bit values, then the experience high
// byte first, the zen and the wide values).
void SendRevival(int slot) {
    const Player& p = s_Players[slot];
    const Vitals& v = p.vitals;
    // Body byte n is frame byte n + 3.
    uint8_t body[41] = {};
    auto at = [&](int offset) -> uint8_t& { return body[offset - 3]; };
    auto word = [&](int offset, uint32_t value) {
        at(offset) = static_cast<uint8_t>(value);
        at(offset + 1) = static_cast<uint8_t>(value >> 8);
    };
    auto dword = [&](int offset, uint32_t value) {
        for (int i = 0; i < 4; ++i) at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
    };
    at(3) = 0x04;
    at(4) = p.place.x;
    at(5) = p.place.y;
    at(6) = p.place.world;
    at(7) = p.place.direction;
    word(8, v.life);
    word(10, v.mana);
    word(12, v.sd);
    word(14, v.ag);
    for (int i = 0; i < 8; ++i) at(16 + i) = static_cast<uint8_t>(v.experience >> (56 - 8 * i));
    dword(24, v.zen);
    dword(28, v.life);
    dword(32, v.mana);
    word(36, v.ag);
    dword(40, v.sd);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddData(body, sizeof(body), false);
    Send(slot, e);
}

const Place& RevivalPlaceOf(uint8_t world) {
    for (const RevivalPlace& r : kRevivalPlaces)
        if (r.world == world) return r.town;
    return kRevivalPlaces[0].town;
}

// A walk or position request: the character moves when the tile is walkable and those in view see
// it go there; otherwise the client is put back on the tile the server holds.
void Move(int slot, const MoveRequest& r) {
    Player& p = s_Players[slot];
    if (!p.inWorld) return;
    if (!IsWalkableTile(p.place.world, r.x, r.y)) {
        LogEvent("world: %s may not stand at %d,%d", p.name, r.x, r.y);
        CStreamPacketEngine back;
        BuildMoveFrame(back, p.key, p.place.x, p.place.y, p.place.direction);
        Send(slot, back);
        return;
    }
    p.place.x = r.x;
    p.place.y = r.y;
    if (r.direction > 0) p.place.direction = static_cast<uint8_t>(r.direction);
    LogEvent("world: %s stands at %d,%d", p.name, p.place.x, p.place.y);
    Remember(p);
    RefreshView(slot);
    for (int other = 0; other < MAX_SLOTS; ++other) {
        if (other == slot || !p.sees[other]) continue;
        CStreamPacketEngine e;
        BuildMoveFrame(e, p.key, p.place.x, p.place.y, p.place.direction);
        Send(other, e);
    }
}

void SendTeleportAnswer(int slot, uint16_t gate) {
    const Player& p = s_Players[slot];
    CStreamPacketEngine e;
    e.Init(0xC1, 0x1C);
    const uint8_t body[7] = {0, static_cast<uint8_t>(gate), static_cast<uint8_t>(gate >> 8), p.place.world,
                             p.place.x, p.place.y, p.place.direction};
    e.AddData(body, sizeof(body), false);
    Send(slot, e);
}

// C1 1C [0][gate, low byte first][x][y]: gate 0 teleports within the world to the tile; the dev
// server's gates all lead back to the starting place.
void Teleport(int slot, const uint8_t* m, int length) {
    Player& p = s_Players[slot];
    if (length < 8 || !p.inWorld) return;
    const uint16_t gate = static_cast<uint16_t>(m[4] | m[5] << 8);
    if (gate == 0) {
        p.place.x = m[6];
        p.place.y = m[7];
    } else {
        p.place = Place();
    }
    Remember(p);
    SendTeleportAnswer(slot, gate);
    RefreshView(slot);
}

// C1 18 [direction][action]: every player that sees the actor sees the action.
void Action(int slot, const uint8_t* m, int length) {
    Player& p = s_Players[slot];
    if (length < 5 || !p.inWorld) return;
    // The request's direction is 1 to 8 with 8 wrapped to 0.
    p.place.direction = static_cast<uint8_t>((m[3] & 7) == 0 ? 8 : m[3] & 7);
    for (int other = 0; other < MAX_SLOTS; ++other) {
        if (other == slot || !s_Players[other].open || !s_Players[other].sees[slot]) continue;
        CStreamPacketEngine e;
        e.Init(0xC1, 0x18);
        const uint8_t body[6] = {static_cast<uint8_t>(p.key >> 8), static_cast<uint8_t>(p.key), p.place.direction,
                                 m[4], 0, 0};
        e.AddData(body, sizeof(body), false);
        Send(other, e);
    }
}

// Item level bits 3 to 6 as the viewport's level code.
uint8_t LevelCode(uint8_t levelByte) {
    const int level = (levelByte >> 3) & 15;
    return static_cast<uint8_t>(level < 3 ? 0 : (level - 1) / 2 > 7 ? 7 : (level - 1) / 2);
}

// C1 24 [source window][source slot][item, 12 bytes][destination window][destination slot]: an item
// put on or taken off is shown to every player in view.
void EquipmentMove(int slot, const uint8_t* m, int length) {
    Player& p = s_Players[slot];
    if (length < 19 || !p.inWorld) return;
    const uint8_t* item = m + 5;
    int changed = -1;
    uint8_t block[12];
    if (m[17] == 0 && m[18] < EQUIPMENT_SLOTS) {
        changed = m[18];
        std::memcpy(p.equipment[changed], item, 12);
        std::memcpy(block, item, 12);
    } else if (m[3] == 0 && m[4] < EQUIPMENT_SLOTS) {
        changed = m[4];
        std::memset(p.equipment[changed], 0xFF, 12);
        std::memset(block, 0, 12);
        block[0] = 0xFF;
        block[3] = 0x80;
        block[5] = 0xF0;  // type 8191: the slot is empty
    }
    if (changed < 0 || changed > 8) return;
    block[1] = static_cast<uint8_t>(changed << 4 | (changed == 7 || changed == 8 ? 0 : LevelCode(item[1])));
    for (int other = 0; other < MAX_SLOTS; ++other) {
        if (other == slot || !s_Players[other].open || !s_Players[other].sees[slot]) continue;
        CStreamPacketEngine e;
        e.Init(0xC1, 0x25);
        const uint8_t key[2] = {static_cast<uint8_t>(p.key >> 8), static_cast<uint8_t>(p.key)};
        e.AddData(key, 2, false);
        e.AddData(block, 12, false);
        Send(other, e);
    }
}

}  // namespace

void InitDevWorld(const std::string& dataDir, WorldSendFn send) {
    s_Send = send;
    s_PlacesPath = platform::ResolvePath((dataDir + "\\Data\\Server\\world.txt").c_str());
    s_Places.clear();
    LoadPlaces();
    InitDevMovement(dataDir);
    for (Player& p : s_Players) p = Player();
}

uint16_t OnWorldConnectionOpened(int slot) {
    if (slot < 0 || slot >= MAX_SLOTS) return FIRST_KEY;
    Player& p = s_Players[slot];
    p = Player();
    std::memset(p.equipment, 0xFF, sizeof(p.equipment));
    p.open = true;
    p.key = s_NextKey;
    // Keys stay below the appear flag and never repeat among the connections of a run.
    s_NextKey = static_cast<uint16_t>(s_NextKey + 1 > 0x7FFF ? FIRST_KEY : s_NextKey + 1);
    return p.key;
}

void OnWorldConnectionClosed(int slot) {
    if (slot < 0 || slot >= MAX_SLOTS || !s_Players[slot].open) return;
    Player& p = s_Players[slot];
    if (p.inWorld) {
        Remember(p);
        p.inWorld = false;
        RefreshView(slot);
    }
    p = Player();
}

bool ReviveDevCharacter(const std::string& name) {
    for (int slot = 0; slot < MAX_SLOTS; ++slot) {
        Player& p = s_Players[slot];
        if (!p.open || !p.inWorld || name != p.name) continue;
        // Out of everyone's view first: the client empties its view on the revival, and those who saw
        // the character at its old place see it no more.
        p.inWorld = false;
        RefreshView(slot);
        p.place = RevivalPlaceOf(p.place.world);
        p.vitals.life = p.vitals.maxLife;
        p.vitals.mana = p.vitals.maxMana;
        p.inWorld = true;
        Remember(p);
        LogEvent("world: %s revives at %d,%d", p.name, p.place.x, p.place.y);
        SendRevival(slot);
        RefreshView(slot);
        return true;
    }
    LogEvent("world: no character %.10s in the world to revive", name.c_str());
    return false;
}

bool HandleWorldRequest(int slot, const uint8_t* m, int length) {
    if (slot < 0 || slot >= MAX_SLOTS || !s_Players[slot].open || length < 3) return false;
    // Requests of the world arrive as C1 frames (the encrypted ones re-headed).
    if (m[0] != 0xC1) return false;
    const uint8_t opcode = m[2];
    if (opcode == 0xF3 && length >= 4 && m[3] == 0x03) {
        Join(slot, m, length);
        return true;
    }
    if (opcode == 0xF3 && length >= 4 && m[3] == 0x12) return true;  // the gate move is done
    if (opcode == 0x1C) {
        Teleport(slot, m, length);
        return true;
    }
    MoveRequest move;
    if (ParseMoveRequest(m, length, &move)) {
        Move(slot, move);
        return true;
    }
    if (opcode == 0x18) {
        Action(slot, m, length);
        return true;
    }
    if (opcode == 0x24) {
        EquipmentMove(slot, m, length);
        return true;
    }
    return false;
}
