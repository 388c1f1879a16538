// The dev server's world: each connected player in its world, the players it sees, and their
// arrivals, departures, equipment changes, actions and relocations.
#include "devserver/world/world.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <map>
#include <vector>

#include "devserver/events/arena_rounds.h"
#include "devserver/items/bag.h"
#include "devserver/world/area_skills.h"
#include "devserver/world/buffs.h"
#include "devserver/world/characters.h"
#include "devserver/social/chat.h"
#include "devserver/social/duels.h"
#include "devserver/events/cursed_temple.h"
#include "devserver/events/events.h"
#include "devserver/events/zozavuz.h"
#include "devserver/events/rezedaz.h"
#include "core/packet_reader.h"
#include "devserver/world/fight_rules.h"
#include "devserver/items/cash_shop.h"
#include "devserver/events/castle_siege.h"
#include "devserver/social/friends.h"
#include "devserver/items/ground_items.h"
#include "devserver/social/guild_wars.h"
#include "devserver/social/guilds.h"
#include "devserver/world/helper.h"
#include "devserver/world/hero_items.h"
#include "devserver/world/server_moves.h"
#include "devserver/login.h"
#include "devserver/items/mix_requests.h"
#include "devserver/world/movement.h"
#include "devserver/world/moves.h"
#include "devserver/social/parties.h"
#include "devserver/world/quests.h"
#include "devserver/world/npc_dialogues.h"
#include "devserver/social/sworn.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "devserver/request_log.h"
#include "devserver/items/shop_requests.h"
#include "devserver/items/shops.h"
#include "devserver/slots.h"
#include "devserver/world/spawns.h"
#include "devserver/world/sky.h"
#include "devserver/world/skill_charges.h"
#include "devserver/world/class_skills.h"
#include "devserver/world/hero_options.h"
#include "devserver/world/master_levels.h"
#include "devserver/items/starting_items.h"
#include "devserver/items/storage_lock.h"
#include "devserver/items/storage_requests.h"
#include "devserver/items/personal_shops.h"
#include "devserver/world/pets.h"
#include "devserver/world/pk_levels.h"
#include "devserver/world/strength_boost.h"
#include "devserver/items/trade_requests.h"
#include "devserver/store/store.h"

namespace {

constexpr int MAX_SLOTS = DEV_MAX_SLOTS;
constexpr uint16_t FIRST_KEY = 0x1234;
constexpr int VIEW_RANGE = 15;  // tiles each way
constexpr int EQUIPMENT_SLOTS = DEV_EQUIPMENT_SLOTS;
constexpr int kHandSlots = 2;  // wire slots 0 and 1: the right and the left hand
constexpr uint32_t PLACES_WRITE_MS = 1000;  // places are stored at most this often while players move
constexpr int REACH = 8;                     // tiles each way a tile request or a teleport may go

// Where a character stands, kept between runs.
struct Place {
    uint8_t world = DEV_START_WORLD;
    uint8_t x = DEV_START_X, y = DEV_START_Y;
    uint8_t direction = DEV_START_DIRECTION;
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

// What the server keeps of a character's level, life, mana, AG, SD, experience and zen: a fresh
// character's, full again after a revival.
struct Vitals {
    int level = 1;
    uint32_t points = 0;  // level-up points not yet spent
    uint32_t life = 60, maxLife = 60;
    uint32_t mana = 20, maxMana = 20;
    uint32_t ag = 0, sd = 0;
    uint64_t experience = 0;
    uint32_t zen = 0;
    bool dead = false;
    uint32_t diedAt = 0;
};

struct Player {
    bool open = false;     // the game connection is up
    bool inWorld = false;  // its character entered the world
    uint16_t key = 0;
    char name[11] = {};
    Place place;
    Vitals vitals;
    DevProgress stored;  // as the store held it at the entry: the statistics come from it
    bool sees[MAX_SLOTS] = {};
};

Player s_Players[MAX_SLOTS];
std::map<std::string, Place> s_Places;  // walked to, not yet stored
uint32_t s_PlacesWrittenAt = 0;
WorldSendFn s_Send = nullptr;
uint16_t s_NextKey = FIRST_KEY;
uint32_t s_Now = 0;        // the last tick's time: deaths are timed by it
uint32_t s_RegenAt = 0;    // when life and mana last came back

const Place& RevivalPlaceOf(uint8_t world);

// Where the character is kept: an event world's round does not outlast the session, so one who stands
// there is kept at its town's revival place.
const Place& KeptPlace(const Player& p) {
    return p.vitals.dead || IsDevEventWorld(p.place.world) || IsDevCursedTempleWorld(p.place.world) ||
                   IsDevArenaWorld(p.place.world)
               ? RevivalPlaceOf(p.place.world)
               : p.place;
}

// Stored by FlushDevPlaces: a commit on every step would hold up every other player.
void Remember(const Player& p) { s_Places[p.name] = KeptPlace(p); }

int BaseClassOf(int slot, const std::string& name);
void SendSkillList(int slot, const std::vector<DevStoredItem>& items);

bool InView(const Player& a, const Player& b) {
    return a.inWorld && b.inWorld && a.place.world == b.place.world && std::abs(a.place.x - b.place.x) <= VIEW_RANGE &&
           std::abs(a.place.y - b.place.y) <= VIEW_RANGE;
}

void Send(int slot, CStreamPacketEngine& e, bool encrypt = true, bool forceC4 = false) {
    if (s_Send) s_Send(slot, e, encrypt, forceC4);
}

// The monster type a ring the player wears shows it as; -1 when it wears none.
int TransformationOf(const Player& p) {
    for (const DevStoredItem& i : LoadDevItems(p.name)) {
        const int type = i.place == DEV_RING_SLOT_A || i.place == DEV_RING_SLOT_B ? DevTransformationOf(i.type, i.level) : -1;
        if (type >= 0) return type;
    }
    return -1;
}

// C2 45 with one transformed player entry (no buffs).
void SendTransformViewport(int to, const Player& p, bool appear, int type) {
    CStreamPacketEngine e;
    e.Init(0xC2, 0x45);
    e.AddByte(1, false);  // entries
    e.AddWordBE(static_cast<uint16_t>(p.key | (appear ? 0x8000 : 0)), false);
    e.AddByte(p.place.x, false).AddByte(p.place.y, false);
    e.AddWordBE(static_cast<uint16_t>(type), false);
    e.AddData(p.name, 10, false);
    e.AddByte(p.place.x, false).AddByte(p.place.y, false);
    e.AddByte(static_cast<uint8_t>(p.place.direction << 4), false);
    e.AddByte(0, false);  // class byte
    e.AddData(DEV_NOTHING_WORN, DEV_EQUIPMENT_BYTES, false);
    e.AddByte(0, false);  // buffs
    LogEvent("world: %s is shown to slot %d as monster type %d", p.name, to, type);
    Send(to, e, true, true);
}

// The entry shows a player with nothing worn; one who wears anything that shows is dressed right after
// it by C1 F3 13 with its whole look.
void SendWholeLook(int to, const Player& p) {
    std::vector<DevStoredItem> worn;
    for (const DevStoredItem& i : LoadDevItems(p.name))
        if (i.place <= 8) worn.push_back(i);
    uint8_t look[DEV_EQUIPMENT_BYTES];
    BuildDevLook(worn, look);
    if (std::equal(std::begin(look), std::end(look), DEV_NOTHING_WORN)) return;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(0x13, false).AddWordBE(p.key, false).AddByte(0, false);
    e.AddData(look, sizeof(look), false);
    LogEvent("world: %s is shown to slot %d in what it wears", p.name, to);
    Send(to, e);
}

// C2 12 with one player entry (no buffs); a player a ring transforms, as the transformed entry.
void SendPlayerViewport(int to, const Player& p, bool appear) {
    const int transformed = TransformationOf(p);
    if (transformed >= 0) {
        SendTransformViewport(to, p, appear, transformed);
        return;
    }
    CStreamPacketEngine e;
    e.Init(0xC2, 0x12);
    e.AddByte(1, false);  // entries
    e.AddWordBE(static_cast<uint16_t>(p.key | (appear ? 0x8000 : 0)), false);
    e.AddByte(p.place.x, false).AddByte(p.place.y, false);
    e.AddByte(0, false);  // class byte, state 0
    e.AddData(DEV_NOTHING_WORN, DEV_EQUIPMENT_BYTES, false);
    e.AddData(p.name, 10, false);
    e.AddByte(p.place.x, false).AddByte(p.place.y, false);  // the tile it walks to
    e.AddByte(static_cast<uint8_t>(p.place.direction << 4 | DevPkLevel(DevPlayerSlotOfKey(p.key))), false);
    e.AddByte(0, false);  // buffs
    Send(to, e, true, true);
    SendWholeLook(to, p);
}

void SendDeleteViewport(int to, const Player& p) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x14);
    e.AddByte(1, false).AddWordBE(p.key, false);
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
        if (now && !me.sees[other]) {
            SendPlayerViewport(slot, them, false);
            SendDevGuildViewport(slot, other);
        }
        if (!now && me.sees[other]) SendDeleteViewport(slot, them);
        if (now && !them.sees[slot]) {
            SendPlayerViewport(other, me, true);
            SendDevGuildViewport(other, slot);
        }
        if (!now && them.sees[slot]) SendDeleteViewport(other, me);
        if (now != me.sees[other]) LogEvent("world: %s %s %s", me.name, now ? "sees" : "loses", them.name);
        if (now != them.sees[slot]) LogEvent("world: %s %s %s", them.name, now ? "sees" : "loses", me.name);
        const bool meNew = now && !me.sees[other], themNew = now && !them.sees[slot];
        me.sees[other] = now;
        them.sees[slot] = now;
        // A shop in view comes with its title.
        if (meNew) TellDevShopTitle(slot, other);
        if (themNew) TellDevShopTitle(other, slot);
    }
}

// An experience value: eight bytes, high byte first.
void AddExperience(CStreamPacketEngine& e, uint64_t value) {
    e.AddDwordBE(static_cast<uint32_t>(value >> 32), false).AddDwordBE(static_cast<uint32_t>(value), false);
}

// C1 F3 03: the place, the experience, the 16-bit and then the 32-bit life and mana, the five stored
// statistics; everything the dev server does not keep is zero.
void SendJoinMapServerAnswer(int slot) {
    const Player& p = s_Players[slot];
    const Vitals& v = p.vitals;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(0x03, false);
    e.AddByte(p.place.x, false).AddByte(p.place.y, false).AddByte(p.place.world, false);
    e.AddByte(p.place.direction, false);
    AddExperience(e, v.experience);
    AddExperience(e, DevNextLevelExperience(v.level));
    e.AddZeros(10, false);    // frame offsets 24 to 33, which the client skips
    e.AddWord(static_cast<uint16_t>(v.life), false).AddWord(static_cast<uint16_t>(v.maxLife), false);
    e.AddWord(static_cast<uint16_t>(v.mana), false).AddWord(static_cast<uint16_t>(v.maxMana), false);
    e.AddZeros(10, false);    // 42 to 51: AG
    e.AddDword(v.zen, false);  // 52 to 55
    e.AddZeros(24, false);    // 56 to 79: states, points, expansion and reset counts
    e.AddDword(v.life, false).AddDword(v.maxLife, false).AddDword(v.mana, false).AddDword(v.maxMana, false);
    e.AddZeros(16, false);    // 96 to 111: AG and SD
    const DevProgress& kept = p.stored;
    for (uint32_t statistic : {kept.strength, kept.agility, kept.vitality, kept.energy, kept.command})
        e.AddDword(statistic, false);
    Send(slot, e);
}

// C2 F3 10: everything the character carries, each entry its wire slot and item bytes; the store's
// places keep the count within a frame.
void SendInventoryList(int slot, const std::vector<DevStoredItem>& items) {
    CStreamPacketEngine e;
    e.Init(0xC2, 0xF3);
    e.AddByte(0x10, false);
    e.AddByte(static_cast<uint8_t>(items.size()), false);
    for (const DevStoredItem& item : items) {
        uint8_t bytes[DEV_ITEM_BYTES];
        BuildDevWireItem(item, bytes);
        e.AddByte(static_cast<uint8_t>(item.place), false);
        e.AddData(bytes, sizeof(bytes), false);
    }
    Send(slot, e, true, true);
}

// Whether the account logged in on the slot holds a character of that name.
bool OwnsCharacter(int slot, const std::string& name) {
    const std::string account = DevConnectionAccount(slot);
    if (account.empty()) return false;
    for (const DevCharacter& c : LoadDevCharacters(account))
        if (c.name == name) return true;
    return false;
}

// The stored progress as the session starts from it: maxima by the level, life and mana as they were
// left (full when none was kept).
void EnterWithProgress(Player& p, const DevProgress& stored) {
    p.stored = stored;
    p.place = {stored.world, stored.x, stored.y, stored.direction};
    Vitals& v = p.vitals;
    v = Vitals();
    v.level = std::max<int>(1, std::min<int>(DEV_MAX_LEVEL, stored.level));
    v.experience = stored.experience;
    v.points = stored.points;
    v.zen = stored.zen;
    v.maxLife = static_cast<uint32_t>(DevMaxLife(v.level));
    v.maxMana = static_cast<uint32_t>(DevMaxMana(v.level));
    v.life = stored.life == 0 ? v.maxLife : std::min(stored.life, v.maxLife);
    v.mana = stored.mana == 0 ? v.maxMana : std::min(stored.mana, v.maxMana);
}

// What the store keeps of the player now; the dead are kept at the revival place they will reach.
DevProgress ProgressOf(const Player& p) {
    DevProgress out = p.stored;
    const Vitals& v = p.vitals;
    const Place& place = KeptPlace(p);
    out.world = place.world;
    out.x = place.x;
    out.y = place.y;
    out.direction = place.direction;
    out.level = v.level;
    out.experience = v.experience;
    out.points = v.points;
    out.life = v.dead ? 0 : v.life;
    out.mana = v.mana;
    out.zen = v.zen;
    return out;
}

// One commit of the player's whole progress, before the answer that reports its change.
bool SaveProgress(int slot) {
    Player& p = s_Players[slot];
    s_Places.erase(p.name);
    if (SaveDevCharacterProgress(p.name, ProgressOf(p))) return true;
    LogEvent("world: the progress of %s could not be stored", p.name);
    return false;
}

void LeaveWorld(int slot);

// C1 F3 E1: what the character window shows of the hero now.
void SendCharacterInfo(int slot) {
    CStreamPacketEngine info;
    BuildDevCharacterInfo(info, ProgressOf(s_Players[slot]));
    Send(slot, info);
}

// The character of that name, one of the logged-in account's, enters the world where it last stood.
void Join(int slot, const std::string& name) {
    Player& p = s_Players[slot];
    if (!OwnsCharacter(slot, name)) {
        LogEvent("world: join of \"%.10s\" refused: not a character of the account logged in", name.c_str());
        return;
    }
    // A character is in the world on one connection at a time, whichever game server it came in on.
    for (int other = 0; other < MAX_SLOTS; ++other)
        if (other != slot && s_Players[other].inWorld && strncasecmp(s_Players[other].name, name.c_str(), sizeof(p.name)) == 0) {
            LogEvent("world: join of \"%.10s\" refused: it is in the world on slot %d", name.c_str(), other);
            return;
        }
    // A join as another character ends all the last one had open, as a closed connection does.
    LeaveWorld(slot);
    FlushDevPlaces(0, true);
    DevProgress stored;
    if (!LoadDevCharacterProgress(name, &stored)) {
        LogEvent("world: join of \"%.10s\" refused: the store holds no progress for it", name.c_str());
        return;
    }
    std::memset(p.name, 0, sizeof(p.name));
    std::memcpy(p.name, name.data(), name.size());
    const std::vector<DevStoredItem> items = LoadDevItems(name);
    FillDevBag(slot, items);
    EnterWithProgress(p, stored);
    p.inWorld = true;
    LogEvent("world: %s enters world %d at %d,%d", p.name, p.place.world, p.place.x, p.place.y);
    LogEvent("world: %s has level %d, experience %llu", p.name, p.vitals.level,
             static_cast<unsigned long long>(p.vitals.experience));
    SendJoinMapServerAnswer(slot);
    SendDevStrengthBoost(slot);  // after the entry, which clears the boost
    CStreamPacketEngine stats;
    BuildDevCharacterStats(stats, ProgressOf(p));
    Send(slot, stats);
    SendCharacterInfo(slot);
    TellDevSky(slot);
    SendInventoryList(slot, items);
    SendSkillList(slot, items);
    SendDevHeroOptions(slot);
    SendDevMasterState(slot);
    SendDevHelperSettings(slot);
    SendDevGuildViewport(slot, slot);
    GreetDevGuildMember(slot);
    RefreshView(slot);
    // A hero a ring transforms sees itself so too.
    const int transformed = TransformationOf(p);
    if (transformed >= 0) SendTransformViewport(slot, p, false, transformed);
    OnDevFriendEntered(slot);
    OnDevCashShopEntered(slot);
    GreetDevQuestHero(slot);
}

// C1 F3 04: the revived character's place and what it carries (16-bit values, then the experience, the
// zen and the wide values).
void SendRevival(int slot) {
    const Player& p = s_Players[slot];
    const Vitals& v = p.vitals;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(0x04, false);
    e.AddByte(p.place.x, false).AddByte(p.place.y, false).AddByte(p.place.world, false);
    e.AddByte(p.place.direction, false);
    e.AddWord(static_cast<uint16_t>(v.life), false).AddWord(static_cast<uint16_t>(v.mana), false);
    e.AddWord(static_cast<uint16_t>(v.sd), false).AddWord(static_cast<uint16_t>(v.ag), false);
    AddExperience(e, v.experience);
    e.AddDword(v.zen, false).AddDword(v.life, false).AddDword(v.mana, false);
    e.AddWord(static_cast<uint16_t>(v.ag), false).AddZeros(2, false);
    e.AddDword(v.sd, false);
    Send(slot, e);
}

const Place& RevivalPlaceOf(uint8_t world) {
    for (const RevivalPlace& r : kRevivalPlaces)
        if (r.world == world) return r.town;
    return kRevivalPlaces[0].town;
}

// Tiles between the character's place and the tile, counted as the walk counts them.
int StepsTo(const Place& place, int x, int y) {
    return std::max(std::abs(place.x - x), std::abs(place.y - y));
}

// A walk or position request: the character moves when the tile is walkable and within reach of the
// place the server holds (a walk report: the tile or one next to it), and those in view see it go there;
// otherwise the client is put back on the tile the server holds.
// direction: 1..8, or -1 when the request carries none.
void Move(int slot, uint8_t x, uint8_t y, int direction, int reach) {
    Player& p = s_Players[slot];
    if (!p.inWorld) {
        LogEvent("world: a move before the character entered the world refused");
        return;
    }
    if (!IsWalkableTile(p.place.world, x, y) || StepsTo(p.place, x, y) > reach) {
        LogEvent("world: %s may not stand at %d,%d from %d,%d", p.name, x, y, p.place.x, p.place.y);
        CStreamPacketEngine back;
        BuildMoveFrame(back, p.key, p.place.x, p.place.y, p.place.direction);
        Send(slot, back);
        return;
    }
    p.place.x = x;
    p.place.y = y;
    if (direction > 0) p.place.direction = static_cast<uint8_t>(direction);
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
    e.AddByte(0, false).AddWord(gate, false).AddByte(p.place.world, false);
    e.AddByte(p.place.x, false).AddByte(p.place.y, false).AddByte(p.place.direction, false);
    Send(slot, e);
}

// Out of everyone's view before a relocation: the client empties its view on a gate's or a revival's
// answer, and those who saw the character at its old place see it no more.
void LeaveView(int slot) {
    Player& p = s_Players[slot];
    p.inWorld = false;
    RefreshView(slot);
    p.inWorld = true;
}

void SendZen(int slot);

// A gate's answer: the place the move leads to (stored first, with the zen paid when paid), or the
// place the server holds with the refusal told.
void AnswerGate(int slot, uint16_t gate, const DevPlace* to, DevMoveRefusal refusal, bool paid = false) {
    Player& p = s_Players[slot];
    LeaveView(slot);
    if (to) {
        p.place.world = to->world;
        p.place.x = to->x;
        p.place.y = to->y;
        SaveProgress(slot);
        if (paid) SendZen(slot);
        LogEvent("world: %s goes through gate %u to world %d at %d,%d", p.name, gate, p.place.world, p.place.x,
                 p.place.y);
    } else {
        LogEvent("world: %s may not take gate %u from world %d at %d,%d: %s", p.name, gate, p.place.world, p.place.x,
                 p.place.y, DevMoveRefusalText(refusal));
        SendDevNotice(slot, DEV_NOTICE_SYSTEM, DevMoveRefusalText(refusal));
    }
    // A world another game server serves: the hero, stored there, moves to that server.
    if (const uint16_t port = to ? DevServerMoveFor(slot, to->world) : 0) {
        SendDevServerMove(slot, port);
        return;
    }
    SendTeleportAnswer(slot, gate);
    // The gate's world load forgets the sky the hero was told.
    if (to) TellDevSky(slot);
    RefreshView(slot);
}

// Gate 0 teleports within the world to a walkable tile within reach; a gate is taken from its entrance
// area to its target gate's. A refused request is answered with the place the server holds, since the
// client waits for the answer before it moves again.
void Teleport(int slot, uint16_t gate, uint8_t x, uint8_t y) {
    Player& p = s_Players[slot];
    if (!p.inWorld) {
        LogEvent("world: a teleport before the character entered the world refused");
        return;
    }
    if (gate != 0) {
        DevPlace to;
        const DevMoveRefusal refusal =
            DevGateMove(gate, {p.place.world, p.place.x, p.place.y}, p.vitals.level, &to);
        AnswerGate(slot, gate, refusal == DevMoveRefusal::None ? &to : nullptr, refusal);
        return;
    }
    if (!IsWalkableTile(p.place.world, x, y) || StepsTo(p.place, x, y) > REACH) {
        LogEvent("world: %s may not take gate %u to %d,%d from %d,%d", p.name, gate, x, y, p.place.x, p.place.y);
        SendTeleportAnswer(slot, gate);
        return;
    }
    p.place.x = x;
    p.place.y = y;
    Remember(p);
    LogEvent("world: %s teleports to %d,%d", p.name, x, y);
    SendTeleportAnswer(slot, gate);
    RefreshView(slot);
}

// C1 8E 01: the move list's result, 1 when the hero goes, 0 when refused.
void SendMoveListResult(int slot, bool moved) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x8E);
    e.AddByte(0x01, false).AddByte(moved ? 1 : 0, false);
    Send(slot, e);
}

// A row of the move list: paid for and stored before the answer; a refusal is only told, since the
// client's move list waits for no answer.
void MoveByList(int slot, uint16_t destination) {
    Player& p = s_Players[slot];
    if (!p.inWorld || p.vitals.dead) {
        LogEvent("world: a move-list request before the character entered the world or while dead refused");
        return;
    }
    uint16_t gate = 0;
    uint32_t price = 0;
    DevPlace to;
    const DevMoveRefusal refusal = DevListMove(destination, p.vitals.level, p.vitals.zen, &gate, &to, &price);
    if (refusal != DevMoveRefusal::None) {
        LogEvent("world: %s may not move to destination %u: %s", p.name, destination, DevMoveRefusalText(refusal));
        SendDevNotice(slot, DEV_NOTICE_SYSTEM, DevMoveRefusalText(refusal));
        SendMoveListResult(slot, false);
        return;
    }
    p.vitals.zen -= price;
    LogEvent("world: %s pays %u zen for destination %u (%u left)", p.name, price, destination, p.vitals.zen);
    AnswerGate(slot, gate, &to, refusal, true);
    SendMoveListResult(slot, true);
}

// Every player that sees the actor sees the action; the request's direction is 1 to 8 with 8 wrapped to 0.
void Action(int slot, uint8_t direction, uint8_t action) {
    Player& p = s_Players[slot];
    if (!p.inWorld) {
        LogEvent("world: an action before the character entered the world refused");
        return;
    }
    p.place.direction = static_cast<uint8_t>((direction & 7) == 0 ? 8 : direction & 7);
    for (int other = 0; other < MAX_SLOTS; ++other) {
        if (other == slot || !s_Players[other].open || !s_Players[other].sees[slot]) continue;
        CStreamPacketEngine e;
        e.Init(0xC1, 0x18);
        e.AddWordBE(p.key, false).AddByte(p.place.direction, false).AddByte(action, false);
        e.AddZeros(2, false);
        Send(other, e);
    }
}

// C1 0x19 to the caster and every player who sees it: the skill it used on the target (the hit bit set),
// so that the skill's animation and effects play where it was cast.
void TellSkillUse(int slot, uint16_t skill, uint16_t target) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x19);
    e.AddWordBE(skill, false).AddWordBE(s_Players[slot].key, false);
    e.AddWordBE(static_cast<uint16_t>(target | 0x8000), false);
    SendToDevPlayerAndViewers(slot, e);
}

// A slot whose game connection is up.
bool IsWorldSlot(int slot) { return slot >= 0 && slot < MAX_SLOTS && s_Players[slot].open; }

// C1 0x26 0xFF: the hero's life and SD now.
void SendLife(int slot) {
    const Vitals& v = s_Players[slot].vitals;
    CStreamPacketEngine e;
    e.Init(0xC1, 0x26);
    e.AddByte(0xFF, false).AddWordBE(static_cast<uint16_t>(v.life), false).AddByte(0, false);
    e.AddWordBE(static_cast<uint16_t>(v.sd), false);
    e.AddZeros(3, false);
    e.AddDword(v.life, false).AddDword(v.sd, false);
    Send(slot, e);
}

// C1 0x27 0xFF: the hero's mana and AG now.
void SendMana(int slot) {
    const Vitals& v = s_Players[slot].vitals;
    CStreamPacketEngine e;
    e.Init(0xC1, 0x27);
    e.AddByte(0xFF, false).AddWordBE(static_cast<uint16_t>(v.mana), false);
    e.AddWordBE(static_cast<uint16_t>(v.ag), false);
    e.AddDword(v.mana, false).AddWord(static_cast<uint16_t>(v.ag), false);
    Send(slot, e);
}

// C1 F3 05: the new level, its points, maxima and the experience of the next.
void BuildLevelUp(CStreamPacketEngine& e, const Vitals& v) {
    e.Init(0xC1, 0xF3);
    e.AddByte(0x05, false);
    e.AddWord(static_cast<uint16_t>(v.level), false);
    e.AddZeros(2, false);
    e.AddWord(static_cast<uint16_t>(v.life), false).AddWord(static_cast<uint16_t>(v.mana), false);
    e.AddZeros(4, false);
    e.AddZeros(8, false);  // added and removed points with their maxima: none kept
    e.AddDword(v.points, false).AddDword(v.maxLife, false).AddDword(v.maxMana, false);
    e.AddDword(0, false).AddDword(0, false);  // AG and SD
    e.AddDword(static_cast<uint32_t>(v.experience), false);
    e.AddDword(static_cast<uint32_t>(DevNextLevelExperience(v.level)), false);
}

// C1 F3 40 command 0 to the hero and every player who sees it: a firecracker over the hero's tile, as a
// level gained is celebrated.
void TellFirecracker(int slot) {
    const Player& p = s_Players[slot];
    for (int other = 0; other < MAX_SLOTS; ++other) {
        if (!s_Players[other].open || !s_Players[other].inWorld || (other != slot && !s_Players[other].sees[slot])) continue;
        CStreamPacketEngine e;
        e.Init(0xC1, 0xF3);
        e.AddByte(0x40, false).AddByte(0, false).AddByte(p.place.x, false).AddByte(p.place.y, false);
        Send(other, e);
    }
}

// The kill of the monster of the key: C1 0x16 (0x9C for a gain past 16 bits) to its killer with the
// experience and the last blow, then the levels that experience reaches, sent once the store holds them.
void AwardKill(int slot, uint16_t key, const DevMonsterHit& hit) {
    CountDevQuestKill(slot, hit.type);
    Vitals& v = s_Players[slot].vitals;
    const int gain = DevKillExperience(hit.experience, hit.level, v.level);
    CStreamPacketEngine e;
    if (gain > 0xFFFF) {
        // More than the 16 bits of 0x16 hold: the two words of 0x9C, the high one first.
        e.Init(0xC1, 0x9C);
        e.AddWordBE(static_cast<uint16_t>(key | 0x8000), false).AddByte(0, false);
        e.AddWord(static_cast<uint16_t>(gain >> 16), false).AddWord(static_cast<uint16_t>(gain), false);
        e.AddZeros(2, false);
    } else {
        e.Init(0xC1, 0x16);
        e.AddWordBE(static_cast<uint16_t>(key | 0x8000), false);  // it falls at once
        e.AddWordBE(static_cast<uint16_t>(gain), false);
        e.AddZeros(5, false);
    }
    e.AddDword(static_cast<uint32_t>(hit.damage), false);
    // A master hero's kills count for its master level only.
    int masterLevels = 0;
    if (IsDevMasterHero(slot)) {
        if (gain > 0) GainDevMasterExperience(slot, static_cast<uint64_t>(gain), &masterLevels);
    } else {
        v.experience += static_cast<uint64_t>(gain);
    }
    LogEvent("fight: %s gains %d experience (%llu)", s_Players[slot].name, gain,
             static_cast<unsigned long long>(v.experience));
    std::vector<CStreamPacketEngine> levels;
    while (v.level < DEV_MAX_LEVEL && v.experience >= DevNextLevelExperience(v.level)) {
        ++v.level;
        v.points += DEV_LEVEL_UP_POINTS;
        v.life = v.maxLife = static_cast<uint32_t>(DevMaxLife(v.level));
        v.mana = v.maxMana = static_cast<uint32_t>(DevMaxMana(v.level));
        LogEvent("fight: %s reaches level %d", s_Players[slot].name, v.level);
        levels.emplace_back();
        BuildLevelUp(levels.back(), v);
    }
    if (gain > 0) SaveProgress(slot);
    Send(slot, e);
    for (CStreamPacketEngine& level : levels) Send(slot, level);
    if (!levels.empty()) {
        // Those who see the hero see its level-up light (the hero's own comes with its level).
        CStreamPacketEngine shown;
        shown.Init(0xC1, 0x48);
        shown.AddWordBE(s_Players[slot].key, false).AddByte(DEV_LEVEL_UP_EFFECT, false);
        SendToDevPlayerAndViewers(slot, shown, false);
    }
    if (!levels.empty()) TellFirecracker(slot);
    if (!levels.empty()) SendCharacterInfo(slot);
    if (!levels.empty()) SendDevStrengthBoost(slot);
    if (masterLevels > 0) SendDevMasterLevelUp(slot);
    CountDevEventKill(slot, s_Players[slot].place.world);
    CountDevCursedTempleKill(slot, s_Players[slot].place.world);
    CountDevZozavuzKill(slot, s_Players[slot].place.world);
    CountDevArenaKill(slot, s_Players[slot].place.world);
}

// A blow of the hero of the slot at the monster of the key, a skill's when skill is not 0.
void HeroStrikes(int slot, uint16_t key, uint16_t skill) {
    const Player& p = s_Players[slot];
    if (!p.inWorld || p.vitals.dead) {
        LogEvent("fight: a blow from slot %d, %s: refused", slot, p.inWorld ? "whose hero is dead" : "not in the world");
        return;
    }
    if (DevDuelBlow(slot, key) || DevGuildWarBlow(slot, key) || DevPlayerAssault(slot, key)) return;
    DevMonsterHit hit;
    const bool bySkill = skill != 0;
    if (!StrikeDevMonster(slot, key, p.key, skill, DevHeroMinDamage(p.vitals.level, bySkill),
                          DevHeroMaxDamage(p.vitals.level, bySkill), &hit))
        return;
    if (hit.killed) AwardKill(slot, key, hit);
    CountDevRezedazBlow(slot, p.place.world, hit.type, hit.killed);
}

}  // namespace

bool StrikeDevMonsterFor(int slot, uint16_t key, uint16_t skill, int minDamage, int maxDamage) {
    if (!IsWorldSlot(slot) || !s_Players[slot].inWorld || s_Players[slot].vitals.dead) return false;
    DevMonsterHit hit;
    if (!StrikeDevMonster(slot, key, s_Players[slot].key, skill, minDamage, maxDamage, &hit) || !hit.killed)
        return false;
    AwardKill(slot, key, hit);
    return true;
}

namespace {

// Whether the hero of the slot has the skill: in the list it was sent, or a master skill it learned.
// The charge's start is never listed: it comes from the hero who has the charged skill.
bool HasSkill(int slot, uint16_t skill) {
    const std::string name = s_Players[slot].name;
    const std::vector<uint16_t> listed = DevHeroSkills(BaseClassOf(slot, name), LoadDevItems(name));
    const uint16_t asListed = skill == DEV_CHARGE_START_SKILL ? DEV_CHARGE_SKILL : skill;
    return std::find(listed.begin(), listed.end(), asListed) != listed.end() || DevMasterSkillLearned(slot, skill);
}

// A skill costs its mana first; false, logged, when the hero cannot act, lacks the skill or its mana.
bool PayForSkill(int slot, uint16_t skill) {
    Vitals& v = s_Players[slot].vitals;
    const char* refusal = !s_Players[slot].inWorld || v.dead                    ? "the hero cannot act"
                          : !HasSkill(slot, skill)                               ? "the hero does not have it"
                          : v.mana < static_cast<uint32_t>(DEV_SKILL_MANA) ? "too little mana"
                                                                                 : nullptr;
    if (refusal) {
        LogEvent("fight: skill %u of slot %d refused: %s", skill, slot, refusal);
        return false;
    }
    v.mana -= static_cast<uint32_t>(DEV_SKILL_MANA);
    SendMana(slot);
    return true;
}

// Life and mana come back by a step of their maxima, told to the hero when they changed.
void Regenerate(int slot) {
    Vitals& v = s_Players[slot].vitals;
    if (v.life < v.maxLife) {
        v.life = std::min(v.maxLife, v.life + static_cast<uint32_t>(DevRegenStep(static_cast<int>(v.maxLife))));
        SendLife(slot);
    }
    if (v.mana < v.maxMana) {
        v.mana = std::min(v.maxMana, v.mana + static_cast<uint32_t>(DevRegenStep(static_cast<int>(v.maxMana))));
        SendMana(slot);
    }
}

// C1 0x22 [slot][item or zen, zero-padded to 12]: the answer to a pick-up; 255 refuses it.
void SendPickUpAnswer(int slot, uint8_t where, const uint8_t* bytes, size_t length) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x22);
    e.AddByte(where, false);
    if (length) e.AddData(bytes, length, false);
    e.AddZeros(DEV_ITEM_BYTES - length, false);
    Send(slot, e);
}

// The zen the hero carries now, as the pick-up answer's money form tells it.
void SendZen(int slot) {
    const uint32_t zen = s_Players[slot].vitals.zen;
    const uint8_t sum[4] = {static_cast<uint8_t>(zen >> 24), static_cast<uint8_t>(zen >> 16),
                            static_cast<uint8_t>(zen >> 8), static_cast<uint8_t>(zen)};
    SendPickUpAnswer(slot, 0xFE, sum, sizeof(sum));
}

// The hero of the slot picks up the ground item of the index: zen is added to what it carries (stored,
// then its sum told, high byte first), an item goes to the first bag cell where it fits (stored, then told);
// either leaves everyone's view. Refused, logged, when the hero cannot act, does not see the item or has no
// room for it.
void PickUp(int slot, uint16_t index) {
    const Player& p = s_Players[slot];
    DevGroundItem item;
    const char* refusal = !p.inWorld || p.vitals.dead           ? "the hero cannot act"
                          : !SeenDevGroundItem(slot, index, &item) ? "not in view or gone"
                                                                   : nullptr;
    int cell = -1;
    if (!refusal && !item.zen && (cell = PutInDevBag(slot, item.item.type)) < 0) refusal = "the bag is full";
    // The item is the hero's once the store holds it in the cell; until then it stays on the ground.
    DevStoredItem taken = item.item;
    taken.place = DEV_FIRST_BAG_SLOT + cell;
    taken.id = 0;
    if (!refusal && !item.zen && !PickUpDevGroundItem(item.id, p.name, taken)) {
        ReleaseDevBagCells(slot, cell, item.item.type);
        refusal = "the store did not take it";
    }
    // A heap is the hero's zen once the store holds the sum.
    DevProgress withHeap = ProgressOf(s_Players[slot]);
    withHeap.zen = static_cast<uint32_t>(std::min<uint64_t>(INT32_MAX, static_cast<uint64_t>(withHeap.zen) + item.zen));
    if (!refusal && item.zen && !PickUpDevGroundZen(item.id, p.name, withHeap)) refusal = "the store did not take it";
    if (refusal) {
        LogEvent("world: pick-up of ground item %u by slot %d refused: %s", index, slot, refusal);
        SendPickUpAnswer(slot, 0xFF, nullptr, 0);
        return;
    }
    TakeDevGroundItem(index);
    if (item.zen) {
        Vitals& v = s_Players[slot].vitals;
        v.zen = withHeap.zen;
        LogEvent("world: %s picks up %u zen (%u)", p.name, item.zen, v.zen);
        s_Places.erase(p.name);
        SendZen(slot);
        return;
    }
    uint8_t bytes[DEV_ITEM_BYTES];
    BuildDevWireItem(taken, bytes);
    LogEvent("world: %s picks up item %d into bag cell %d", p.name, taken.type, cell);
    SendPickUpAnswer(slot, static_cast<uint8_t>(DEV_FIRST_BAG_SLOT + cell), bytes, sizeof(bytes));
    TellDevPartyPickUp(slot, taken.type, taken.level);
}

// Item level bits 3 to 6 as the viewport's level code.
uint8_t LevelCode(uint8_t levelByte) { return DevLevelCode((levelByte >> 3) & 15); }

// A worn slot's new content is shown to every player in view; the rings and the pendant do not show.
void ShowWornChange(int slot, int changed, const uint8_t (&block)[12]) {
    if (changed > 8) return;
    const Player& p = s_Players[slot];
    // The second byte carries the slot and, but for wings and helpers, the level code.
    const uint8_t levelCode = changed == 7 || changed == 8 ? 0 : LevelCode(block[1]);
    for (int other = 0; other < MAX_SLOTS; ++other) {
        if (other == slot || !s_Players[other].open || !s_Players[other].sees[slot]) continue;
        CStreamPacketEngine e;
        e.Init(0xC1, 0x25);
        e.AddWordBE(p.key, false).AddByte(block[0], false);
        e.AddByte(static_cast<uint8_t>(changed << 4 | levelCode), false);
        e.AddData(block + 2, 10, false);
        Send(other, e);
    }
}

// An item put on, taken off or moved from one worn slot to another (the slot it left is empty now); the
// store alone keeps what is worn.
void EquipmentMove(int slot, uint8_t fromWindow, uint8_t fromSlot, const uint8_t (&item)[12], uint8_t toWindow,
                   uint8_t toSlot) {
    if (!s_Players[slot].inWorld) {
        LogEvent("world: an item move before the character entered the world refused");
        return;
    }
    const bool on = toWindow == 0 && toSlot < EQUIPMENT_SLOTS;
    if (fromWindow == 0 && fromSlot < EQUIPMENT_SLOTS && !(on && toSlot == fromSlot)) {
        static const uint8_t kEmptySlot[12] = {0xFF, 0, 0, 0x80, 0, 0xF0};  // type 8191: the slot is empty
        ShowWornChange(slot, fromSlot, kEmptySlot);
    }
    if (on) ShowWornChange(slot, toSlot, item);
    // A weapon's skill comes and goes with the weapon in hand.
    if ((fromWindow == 0 && fromSlot < kHandSlots) || (on && toSlot < kHandSlots))
        SendSkillList(slot, LoadDevItems(s_Players[slot].name));
}

// The stored class byte of the character of the slot's account; -1 when it has none of the name.
int ServerClassOf(int slot, const std::string& name) {
    for (const DevCharacter& c : LoadDevCharacters(DevConnectionAccount(slot)))
        if (c.name == name) return c.serverClass;
    return -1;
}

// Its base class; -1 when it has none of the name.
int BaseClassOf(int slot, const std::string& name) {
    const int serverClass = ServerClassOf(slot, name);
    return serverClass < 0 ? -1 : serverClass >> 5;
}

// C1 F3 11: the hero's skills with the items it holds.
void SendSkillList(int slot, const std::vector<DevStoredItem>& items) {
    CStreamPacketEngine skills;
    BuildDevSkillList(skills, DevHeroSkills(BaseClassOf(slot, s_Players[slot].name), items));
    Send(slot, skills);
}

// A move within the inventory window: the item the store holds at the source goes to a free equipment slot
// that takes it for the hero's level and class, or to bag cells free of other items; stored, then answered,
// then a worn change shown to those in view. Anything else is refused, logged.
void MoveItem(int slot, uint8_t fromWindow, uint8_t from, uint8_t toWindow, uint8_t to) {
    if (fromWindow == DEV_STORAGE_WINDOW || toWindow == DEV_STORAGE_WINDOW) {
        MoveDevStorageItem(slot, fromWindow, from, toWindow, to);
        return;
    }
    if (fromWindow == DEV_TRADE_WINDOW || toWindow == DEV_TRADE_WINDOW) {
        MoveDevTradeItem(slot, fromWindow, from, toWindow, to);
        return;
    }
    if (fromWindow == DEV_SHOP_WINDOW || toWindow == DEV_SHOP_WINDOW) {
        MoveDevShopItem(slot, fromWindow, from, toWindow, to);
        return;
    }
    if (IsDevMixWindow(fromWindow) || IsDevMixWindow(toWindow)) {
        MoveDevMixItem(slot, fromWindow, from, toWindow, to);
        return;
    }
    const Player& p = s_Players[slot];
    const std::vector<DevStoredItem> items = p.inWorld ? LoadDevItems(p.name) : std::vector<DevStoredItem>();
    const DevStoredItem* held = nullptr;
    bool toTaken = false;
    for (const DevStoredItem& i : items) {
        if (i.place == from) held = &i;
        toTaken = toTaken || i.place == to;
    }
    const int bagCells = DEV_BAG_COLUMNS * DEV_BAG_ROWS;
    const char* hold = held ? DevItemHoldRefusal(slot, *held) : nullptr;  // an item offered or laid out stays
    const char* refusal = !p.inWorld || p.vitals.dead          ? "the hero cannot act"
                          : fromWindow != 0 || toWindow != 0   ? "a window the dev server does not keep"
                          : !held                              ? "nothing stored there"
                          : hold                               ? hold
                          : to >= DEV_FIRST_BAG_SLOT + bagCells ? "past the bag"
                          : to == from                         ? "the same place"
                          : nullptr;
    if (!refusal && to < EQUIPMENT_SLOTS)
        refusal = toTaken ? "the slot is taken" : DevWearRefusal(held->type, to, p.vitals.level, BaseClassOf(slot, p.name));
    DevStoredItem moved = held ? *held : DevStoredItem();
    moved.place = to;
    // The item's own cells are free for its new place.
    const bool released = !refusal && from >= DEV_FIRST_BAG_SLOT;
    if (released) ReleaseDevBagCells(slot, from - DEV_FIRST_BAG_SLOT, moved.type);
    if (!refusal && to >= DEV_FIRST_BAG_SLOT && !PutInDevBagAt(slot, to - DEV_FIRST_BAG_SLOT, moved.type))
        refusal = "no room there";
    if (!refusal && !MoveDevItem(p.name, from, to)) {
        if (to >= DEV_FIRST_BAG_SLOT) ReleaseDevBagCells(slot, to - DEV_FIRST_BAG_SLOT, moved.type);
        refusal = "the store did not take it";
    }
    if (refusal) {
        if (released) PutInDevBagAt(slot, from - DEV_FIRST_BAG_SLOT, moved.type);
        LogEvent("world: move of slot %d from %d:%d to %d:%d refused: %s", slot, fromWindow, from, toWindow, to, refusal);
        SendDevMoveAnswer(slot, 0, 0, nullptr);
        return;
    }
    LogEvent("world: %s moves item %d from %d to %d", p.name, moved.type, from, to);
    SendDevMoveAnswer(slot, 0, moved.place, &moved);
    uint8_t bytes[DEV_ITEM_BYTES];
    BuildDevWireItem(moved, bytes);
    EquipmentMove(slot, fromWindow, from, bytes, toWindow, to);
}

// C1 0x23 [result][slot]: 1, the item of the slot lies on the ground; 0 refuses the drop.
void SendDropAnswer(int slot, bool dropped, uint8_t where) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x23);
    e.AddByte(dropped ? 1 : 0, false).AddByte(where, false);
    Send(slot, e);
}

// The hero puts the item of its wire slot on a tile within reach: gone from the store, then answered, then
// shown on the ground to those who see the tile. Refused, logged, when nothing is stored there, the tile is
// out of reach or the ground has no room.
void DropItem(int slot, int x, int y, uint8_t where) {
    const Player& p = s_Players[slot];
    const DevStoredItem* held = nullptr;
    const std::vector<DevStoredItem> items = p.inWorld ? LoadDevItems(p.name) : std::vector<DevStoredItem>();
    for (const DevStoredItem& i : items)
        if (i.place == where) held = &i;
    const char* hold = held ? DevItemHoldRefusal(slot, *held) : nullptr;  // an item offered or laid out stays
    const char* refusal = !p.inWorld || p.vitals.dead      ? "the hero cannot act"
                          : !held                          ? "nothing stored there"
                          : hold                           ? hold
                          : StepsTo(p.place, x, y) > REACH ? "the tile is out of reach"
                          : !IsWalkableTile(p.place.world, x, y) ? "the tile is not walkable"
                          : !DevGroundHasRoom()            ? "the ground has no room"
                                                           : nullptr;
    DevGroundItem lying;
    if (held) {
        lying.world = p.place.world;
        lying.x = x;
        lying.y = y;
        lying.item = *held;
    }
    if (!refusal && !(lying.id = DropDevItemOnGround(p.name, where, lying))) refusal = "the store did not take it";
    if (refusal) {
        LogEvent("world: drop of slot %d's item %d refused: %s", slot, where, refusal);
        SendDropAnswer(slot, false, where);
        return;
    }
    if (where >= DEV_FIRST_BAG_SLOT) ReleaseDevBagCells(slot, where - DEV_FIRST_BAG_SLOT, held->type);
    LogEvent("world: %s drops item %d at %d,%d", p.name, held->type, x, y);
    SendDropAnswer(slot, true, where);
    PutDevItemOnGround(lying, s_Now);
    if (where < EQUIPMENT_SLOTS) {
        static const uint8_t kNothing[DEV_ITEM_BYTES] = {};
        EquipmentMove(slot, 0, where, kNothing, 0xFF, 0xFF);
    }
}

// One of the stored item used up with the player's progress, in one transaction.
bool UseUp(int slot, const DevStoredItem& item) {
    Player& p = s_Players[slot];
    s_Places.erase(p.name);
    return ConsumeDevItem(p.name, item.place, ProgressOf(p));
}

// What is left of an item one of which was used up: its count (C1 0x2A), or that it is gone (C1 0x28).
void SendUsedUp(int slot, const DevStoredItem& item) {
    const uint8_t where = static_cast<uint8_t>(item.place);
    CStreamPacketEngine e;
    if (item.durability > 1) {
        e.Init(0xC1, 0x2A);
        e.AddByte(where, false).AddByte(static_cast<uint8_t>(item.durability - 1), false).AddByte(1, false);
    } else {
        if (item.place >= DEV_FIRST_BAG_SLOT) ReleaseDevBagCells(slot, item.place - DEV_FIRST_BAG_SLOT, item.type);
        e.Init(0xC1, 0x28);
        e.AddByte(where, false).AddByte(1, false);
    }
    Send(slot, e);
}

// C1 0x26 0xFD, the life frame's other fields zero: a use that did nothing, so the client may use again.
// An item held onto another (a target wire slot) waits on the cursor for the answer, so it is sent
// back as a refused move (C1 0x24 0xFF) too.
void SendUseRefused(int slot, uint8_t target) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x26);
    e.AddByte(0xFD, false);
    e.AddZeros(16, false);
    Send(slot, e);
    if (target) SendDevMoveAnswer(slot, 0, 0, nullptr);
}

// The hero drinks the potion of its wire slot: life or mana rise up to their maxima and one of it is
// used up, both stored in one transaction; then the new life or mana is told, and the count that is left
// (C1 0x2A) or that the item is gone (C1 0x28). Refused, logged, for what is not a stored potion.
void UseItem(int slot, uint8_t where, uint8_t target) {
    Player& p = s_Players[slot];
    Vitals& v = p.vitals;
    const DevStoredItem* held = nullptr;
    const std::vector<DevStoredItem> items = p.inWorld ? LoadDevItems(p.name) : std::vector<DevStoredItem>();
    for (const DevStoredItem& i : items)
        if (i.place == where) held = &i;
    int life = 0, mana = 0;
    const char* hold = held ? DevItemHoldRefusal(slot, *held) : nullptr;  // an item offered or laid out stays whole
    const char* refusal =
        !p.inWorld || v.dead ? "the hero cannot act"
        : !held              ? "nothing stored there"
        : hold               ? hold
        : held->type != DEV_SPEED_DRAUGHT &&
                !DevPotionRestores(held->type, static_cast<int>(v.maxLife), static_cast<int>(v.maxMana), &life, &mana)
            ? "not a potion"
            : nullptr;
    const Vitals before = v;
    const DevStoredItem drunk = held ? *held : DevStoredItem();
    if (!refusal) {
        v.life = std::min(v.maxLife, v.life + static_cast<uint32_t>(life));
        v.mana = std::min(v.maxMana, v.mana + static_cast<uint32_t>(mana));
        if (!UseUp(slot, drunk)) refusal = "the store did not take it";
    }
    if (refusal) {
        v = before;
        LogEvent("world: use of slot %d's item %d refused: %s", slot, where, refusal);
        SendUseRefused(slot, target);
        return;
    }
    LogEvent("world: %s drinks item %d: life %u, mana %u", p.name, drunk.type, v.life, v.mana);
    if (life) SendLife(slot);
    if (mana) SendMana(slot);
    if (drunk.type == DEV_SPEED_DRAUGHT) {
        CStreamPacketEngine speed;
        BuildDevHeroSpeedEffect(speed, DEV_SPEED_KIND, DEV_SPEED_SECONDS);
        Send(slot, speed);
    }
    SendUsedUp(slot, drunk);
}

}  // namespace

void InitDevWorld(const std::string& dataDir, WorldSendFn send) {
    s_Send = send;
    s_Places.clear();
    ResetDevSky();
    // A start is a new run: its clocks and keys begin again as in a new process.
    s_NextKey = FIRST_KEY;
    s_Now = 0;
    s_RegenAt = 0;
    s_PlacesWrittenAt = 0;
    InitDevMovement(dataDir);
    InitDevMasterLevels(dataDir);
    for (Player& p : s_Players) p = Player();
    ResetDevParties();
    ResetDevGuilds();
    InitDevGuildWars(dataDir);
    ResetDevDuels();
    ResetDevTrades();
    ResetDevShops();
    ResetDevStorageLockTries();
    ResetDevHelpers();
    ResetDevSworn();
    ResetDevPets();
    ResetDevSiege();
    ResetDevServerMoves();
    InitDevMoves(dataDir);
    InitDevBags(dataDir);
    InitDevShops(dataDir);
    InitDevMix(dataDir);
    InitDevQuests(dataDir);
    InitDevNpcDialogues(dataDir);
    for (int slot = 0; slot < MAX_SLOTS; ++slot) ForgetDevTalk(slot);
    InitDevStartingItems(dataDir);
    InitDevClassSkills(dataDir);
}

uint16_t OnWorldConnectionOpened(int slot) {
    if (slot < 0 || slot >= MAX_SLOTS) return FIRST_KEY;
    Player& p = s_Players[slot];
    p = Player();
    p.open = true;
    p.key = s_NextKey;
    // Keys stay below the appear flag and never repeat among the connections of a run.
    s_NextKey = static_cast<uint16_t>(s_NextKey + 1 > 0x7FFF ? FIRST_KEY : s_NextKey + 1);
    return p.key;
}

namespace {

// The character leaves the world and whatever it had open; its connection may stay.
void LeaveWorld(int slot) {
    Player& p = s_Players[slot];
    ForgetDevTalk(slot);
    ForgetDevQuestTalk(slot);
    EndDevTrade(slot);
    EndDevShop(slot);
    EndDevDuelOf(slot, "one left");
    ForgetDevPkLevel(slot);
    ForgetDevGuildApplications(slot);
    ForgetDevSkillStates(slot);
    ForgetDevSworn(slot);
    if (p.inWorld) {
        OnDevGuildMemberLeaving(slot);
        OnDevFriendLeaving(slot);
        LeaveDevParty(slot);
        SaveProgress(slot);  // a player who left finds its place and what it carried on the next start
        p.inWorld = false;
        RefreshView(slot);
    }
}

}  // namespace

void OnWorldConnectionClosed(int slot) {
    if (slot < 0 || slot >= MAX_SLOTS || !s_Players[slot].open) return;
    LeaveWorld(slot);
    s_Players[slot] = Player();
}

void OnDevPlayerLoggedOut(int slot) {
    if (slot < 0 || slot >= MAX_SLOTS || !s_Players[slot].open) return;
    const bool wasIn = s_Players[slot].inWorld;
    LeaveWorld(slot);
    if (wasIn) LogEvent("world: slot %d logged out of the world", slot);
}

void FlushDevPlaces(uint32_t nowMs, bool now) {
    if (s_Places.empty() || (!now && nowMs - s_PlacesWrittenAt < PLACES_WRITE_MS)) return;
    std::vector<DevStoredPlace> places;
    for (const auto& p : s_Places)
        places.push_back({p.first, p.second.world, p.second.x, p.second.y, p.second.direction});
    if (SaveDevCharacterPlaces(places))
        LogEvent("world: %zu places stored", places.size());
    else
        LogEvent("world: %zu places could not be stored", places.size());
    s_Places.clear();
    if (!now) s_PlacesWrittenAt = nowMs;
}

bool DevPlayerCanBeStruck(int slot) {
    return IsWorldSlot(slot) && s_Players[slot].inWorld && !s_Players[slot].vitals.dead;
}

void StrikeDevPlayer(int slot, uint16_t monsterKey, int damage, uint16_t skill) {
    if (!DevPlayerCanBeStruck(slot)) return;
    Player& p = s_Players[slot];
    Vitals& v = p.vitals;
    v.life -= std::min(v.life, static_cast<uint32_t>(std::max(0, damage)));
    v.dead = v.life == 0;
    if (v.dead) SaveProgress(slot);  // at the revival place, before anyone is told of the death
    for (int other = 0; other < MAX_SLOTS; ++other) {
        if (other != slot && (!s_Players[other].open || !s_Players[other].sees[slot])) continue;
        CStreamPacketEngine e;
        BuildDevDamage(e, p.key, damage, other == slot ? v.life : 0, other == slot ? v.sd : 0);
        Send(other, e);
        if (!v.dead) continue;
        CStreamPacketEngine die;
        BuildDevDeath(die, p.key, skill, monsterKey);
        Send(other, die);
    }
    if (v.dead) {
        v.diedAt = s_Now;
        const int killer = DevPlayerSlotOfKey(monsterKey);
        if (killer >= 0)
            LogEvent("fight: %s is killed by %s", p.name, s_Players[killer].name);
        else if (skill)
            LogEvent("fight: %s is killed by monster %04X with skill %u", p.name, monsterKey, skill);
        else
            LogEvent("fight: %s is killed by monster %04X", p.name, monsterKey);
        EndDevDuelOf(slot, "one died");
    }
}

uint32_t DevWorldNowMs() { return s_Now; }

void TickDevPlayers(uint32_t nowMs) {
    s_Now = nowMs;
    TickDevSkillStates(nowMs);
    TickDevOperatorBuffs(nowMs);
    TickDevSkillCharges(nowMs);
    TickDevDuels(nowMs);
    TickDevPkLevels(nowMs);
    const bool regen = nowMs - s_RegenAt >= DEV_REGEN_MS;
    if (regen) s_RegenAt = nowMs;
    for (int slot = 0; slot < MAX_SLOTS; ++slot) {
        Player& p = s_Players[slot];
        if (!p.open || !p.inWorld) continue;
        if (p.vitals.dead && nowMs - p.vitals.diedAt >= DEV_REVIVE_MS)
            ReviveDevCharacter(p.name);
        else if (regen && !p.vitals.dead)
            Regenerate(slot);
    }
}

bool DevPlayerProgress(int slot, int* level, uint64_t* experience, int* points) {
    if (!IsWorldSlot(slot) || !s_Players[slot].inWorld) return false;
    const Vitals& v = s_Players[slot].vitals;
    *level = v.level;
    *experience = v.experience;
    *points = static_cast<int>(v.points);
    return true;
}

uint16_t DevPlayerKey(int slot) { return IsWorldSlot(slot) ? s_Players[slot].key : 0; }

std::string DevPlayerName(int slot) {
    if (slot < 0 || slot >= MAX_SLOTS || !s_Players[slot].inWorld) return std::string();
    return s_Players[slot].name;
}

bool DevPlayerInWorld(int slot) { return IsWorldSlot(slot) && s_Players[slot].inWorld; }

int DevPlayerSlotOfKey(uint16_t key) {
    for (int slot = 0; slot < MAX_SLOTS; ++slot)
        if (s_Players[slot].inWorld && s_Players[slot].key == key) return slot;
    return -1;
}

void ResendDevInventory(int slot) {
    if (!DevPlayerInWorld(slot)) return;
    const std::vector<DevStoredItem> items = LoadDevItems(s_Players[slot].name);
    FillDevBag(slot, items);
    SendInventoryList(slot, items);
}

void DevPlayerTookOff(int slot, int equipmentSlot) {
    if (!DevPlayerInWorld(slot) || equipmentSlot < 0 || equipmentSlot >= EQUIPMENT_SLOTS) return;
    static const uint8_t kNothing[DEV_ITEM_BYTES] = {};
    EquipmentMove(slot, 0, static_cast<uint8_t>(equipmentSlot), kNothing, 0xFF, 0xFF);
}

bool DevPlayerCanAct(int slot) { return DevPlayerInWorld(slot) && !s_Players[slot].vitals.dead; }

bool DevPlayerProgressNow(int slot, DevProgress* progress) {
    if (!DevPlayerInWorld(slot)) return false;
    *progress = ProgressOf(s_Players[slot]);
    return true;
}

void SetDevPlayerZen(int slot, uint32_t zen) {
    if (!DevPlayerInWorld(slot)) return;
    s_Players[slot].vitals.zen = zen;
    s_Places.erase(s_Players[slot].name);  // the committed progress holds the place as well
}

int DevPlayerBaseClass(int slot) { return DevPlayerInWorld(slot) ? BaseClassOf(slot, DevPlayerName(slot)) : -1; }
int DevPlayerServerClass(int slot) { return DevPlayerInWorld(slot) ? ServerClassOf(slot, DevPlayerName(slot)) : -1; }

void SetDevPlayerPoints(int slot, uint32_t points) {
    if (!DevPlayerInWorld(slot)) return;
    s_Players[slot].vitals.points = points;
    s_Places.erase(s_Players[slot].name);
}

void SetDevPlayerStatistics(int slot, const DevProgress& committed) {
    if (!DevPlayerInWorld(slot)) return;
    DevProgress& stored = s_Players[slot].stored;
    stored.strength = committed.strength;
    stored.agility = committed.agility;
    stored.vitality = committed.vitality;
    stored.energy = committed.energy;
    stored.command = committed.command;
    SetDevPlayerPoints(slot, committed.points);
}

void SendDevHeroLifeAndShield(int slot) {
    if (!DevPlayerInWorld(slot)) return;
    const Vitals& v = s_Players[slot].vitals;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(0x07, false).AddZeros(4, false);
    e.AddDword(v.life, false).AddDword(v.sd, false);
    Send(slot, e);
}

void RefuseDevItemUse(int slot, uint8_t target) { SendUseRefused(slot, target); }

void SendDevItemUsedUp(int slot, const DevStoredItem& item) { SendUsedUp(slot, item); }

bool DevPlayerStateOf(int slot, DevPlayerState* state) {
    if (!DevPlayerInWorld(slot)) return false;
    const Player& p = s_Players[slot];
    *state = {p.key, p.place.world, p.place.x, p.place.y, p.vitals.life, p.vitals.maxLife};
    return true;
}

bool DevPlayerSees(int viewer, int slot) {
    return DevPlayerInWorld(viewer) && slot >= 0 && slot < MAX_SLOTS && s_Players[viewer].sees[slot];
}

void SendDevMoveAnswer(int slot, uint8_t window, int place, const DevStoredItem* moved) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x24);
    if (!moved) {
        e.AddByte(0xFF, false).AddZeros(1 + DEV_ITEM_BYTES, false);
    } else {
        uint8_t bytes[DEV_ITEM_BYTES];
        BuildDevWireItem(*moved, bytes);
        e.AddByte(window, false).AddByte(static_cast<uint8_t>(place), false).AddData(bytes, sizeof(bytes), false);
    }
    SendToDevPlayer(slot, e);
}

void SendToDevPlayerAndViewers(int slot, CStreamPacketEngine& frame, bool toPlayer) {
    if (!IsWorldSlot(slot)) return;
    for (int other = 0; other < MAX_SLOTS; ++other) {
        if (!s_Players[other].open || !s_Players[other].inWorld) continue;
        if (other == slot ? !toPlayer : !s_Players[other].sees[slot]) continue;
        Send(other, frame);
    }
}

void SendToDevPlayer(int slot, CStreamPacketEngine& frame) {
    // A C2 frame enciphered as C3 would reach the client re-headed as C1, its fields one byte early.
    if (IsWorldSlot(slot)) Send(slot, frame, true, frame.GetBuffer()[0] == 0xC2);
}

void SendPlainToDevPlayer(int slot, CStreamPacketEngine& frame) {
    if (IsWorldSlot(slot)) Send(slot, frame, false, false);
}

bool SendDevPlayerToGate(int slot, uint16_t gate) {
    DevPlace to;
    if (!DevPlayerCanAct(slot) || !DevGateArrival(gate, &to)) return false;
    AnswerGate(slot, gate, &to, DevMoveRefusal::None);
    return true;
}

void LandDevPlayer(int slot) {
    if (!DevPlayerCanAct(slot)) return;
    SendTeleportAnswer(slot, 0);
}

bool UseUpDevPlayerItem(int slot, int place) {
    if (!DevPlayerInWorld(slot)) return false;
    for (const DevStoredItem& item : LoadDevItems(s_Players[slot].name)) {
        if (item.place != place) continue;
        if (!UseUp(slot, item)) return false;
        SendUsedUp(slot, item);
        return true;
    }
    return false;
}

bool PayDevPlayerZen(int slot, uint32_t zen) {
    if (!DevPlayerInWorld(slot)) return false;
    Player& p = s_Players[slot];
    const uint32_t before = p.vitals.zen;
    p.vitals.zen = before + std::min(zen, UINT32_MAX - before);
    if (!SaveProgress(slot)) {
        p.vitals.zen = before;
        return false;
    }
    SendZen(slot);
    return true;
}

bool ReviveDevCharacter(const std::string& name) {
    for (int slot = 0; slot < MAX_SLOTS; ++slot) {
        Player& p = s_Players[slot];
        if (!p.open || !p.inWorld || name != p.name) continue;
        LeaveView(slot);
        p.place = RevivalPlaceOf(p.place.world);
        p.vitals.life = p.vitals.maxLife;
        p.vitals.mana = p.vitals.maxMana;
        p.vitals.dead = false;
        SaveProgress(slot);
        LogEvent("world: %s revives at %d,%d", p.name, p.place.x, p.place.y);
        SendRevival(slot);
        RefreshView(slot);
        return true;
    }
    LogEvent("world: no character %.10s in the world to revive", name.c_str());
    return false;
}

// [name, 10 bytes, zero-padded]: only that field, and only a name a server takes.
bool OnJoinWorld(int slot, PacketReader& fields) {
    char field[10];
    fields.Bytes(field, sizeof(field));
    if (fields.Overrun()) return false;
    const std::string name(field, strnlen(field, sizeof(field)));
    if (!IsDevCharacterNameValid(name)) {
        LogEvent("world: join refused: the name field holds no valid name");
        return true;
    }
    if (IsWorldSlot(slot)) Join(slot, name);
    return true;
}

// C1 0x8E 0x02 [value, 32 bits][destination, 16 bits; both low byte first]: a row of the move list.
bool OnMoveList(int slot, PacketReader& fields) {
    fields.Dword();
    const uint16_t destination = fields.Word();
    if (fields.Overrun()) return false;
    if (IsWorldSlot(slot)) MoveByList(slot, destination);
    return true;
}

// The gate move is done: nothing to answer.
bool OnGateMoveDone(int, PacketReader&) { return true; }

// The client asks for its whole inventory again.
bool OnInventoryList(int slot, PacketReader&) {
    ResendDevInventory(slot);
    return true;
}

// [x][y][direction << 4]; a path may follow.
bool OnWalk(int slot, PacketReader& fields) {
    const uint8_t x = fields.Byte(), y = fields.Byte();
    const int code = fields.Byte() >> 4 & 7;
    if (fields.Overrun()) return false;
    if (IsWorldSlot(slot)) Move(slot, x, y, code == 0 ? 8 : code, 1);
    return true;
}

// [x][y]: the tile the client stands on, or one a dash reaches.
bool OnPosition(int slot, PacketReader& fields) {
    const uint8_t x = fields.Byte(), y = fields.Byte();
    if (fields.Overrun()) return false;
    if (IsWorldSlot(slot)) Move(slot, x, y, -1, REACH);
    return true;
}

// [0][gate, low byte first][x][y].
bool OnTeleport(int slot, PacketReader& fields) {
    fields.Skip(1);
    const uint16_t gate = fields.Word();
    const uint8_t x = fields.Byte(), y = fields.Byte();
    if (fields.Overrun()) return false;
    if (IsWorldSlot(slot)) Teleport(slot, gate, x, y);
    return true;
}

// [direction][action].
bool OnAction(int slot, PacketReader& fields) {
    const uint8_t direction = fields.Byte(), action = fields.Byte();
    if (fields.Overrun()) return false;
    if (IsWorldSlot(slot)) Action(slot, direction, action);
    return true;
}

// [source window][source slot][item, 12 bytes][destination window][destination slot].
bool OnEquipmentMove(int slot, PacketReader& fields) {
    const uint8_t fromWindow = fields.Byte(), fromSlot = fields.Byte();
    fields.Skip(DEV_ITEM_BYTES);  // the client's copy of the item: the store's is the one moved
    const uint8_t toWindow = fields.Byte(), toSlot = fields.Byte();
    if (fields.Overrun()) return false;
    if (IsWorldSlot(slot)) MoveItem(slot, fromWindow, fromSlot, toWindow, toSlot);
    return true;
}

// [key hi][key lo][marker][direction].
bool OnAttack(int slot, PacketReader& fields) {
    const uint16_t key = fields.WordBE();
    fields.Skip(2);
    if (fields.Overrun()) return false;
    if (IsWorldSlot(slot)) HeroStrikes(slot, static_cast<uint16_t>(key & 0x7FFF), 0);
    return true;
}

// [skill hi][skill lo][key hi][key lo].
bool OnMagic(int slot, PacketReader& fields) {
    const uint16_t skill = fields.WordBE(), key = fields.WordBE();
    if (fields.Overrun()) return false;
    if (!IsWorldSlot(slot) || !s_Players[slot].inWorld) return true;
    // The dark lord's beacon calls on its party: without one it is refused before its mana is paid.
    if (skill == DEV_PARTY_SKILL && DevPartyMembers(slot).empty()) {
        LogEvent("fight: skill %u of slot %d refused: the hero is in no party", skill, slot);
        return true;
    }
    if (!PayForSkill(slot, skill)) return true;
    TellSkillUse(slot, skill, static_cast<uint16_t>(key & 0x7FFF));
    UseDevChargeSkill(slot, skill);
    StartDevSkillState(slot, skill, static_cast<uint16_t>(key & 0x7FFF));
    if (key != s_Players[slot].key) HeroStrikes(slot, static_cast<uint16_t>(key & 0x7FFF), skill);
    return true;
}

// [skill BE][0][target key BE]: a targeted skill of the monk, struck like any skill on a target.
bool OnStraightAttack(int slot, PacketReader& fields) {
    const uint16_t skill = fields.WordBE();
    fields.Skip(1);
    const uint16_t key = static_cast<uint16_t>(fields.WordBE() & 0x7FFF);
    if (fields.Overrun()) return false;
    if (!IsWorldSlot(slot) || !PayForSkill(slot, skill)) return true;
    TellDevStraightAttack(slot, skill, key);
    if (key != s_Players[slot].key) HeroStrikes(slot, key, skill);
    return true;
}

// [skill BE][x][y][heading][aim][heading back][target key BE][serial]: the target, when one is named, is
// struck; the bow's and crossbow's shots are checked.
bool OnAreaMagic(int slot, PacketReader& fields) {
    const uint16_t skill = fields.WordBE();
    const uint8_t x = fields.Byte(), y = fields.Byte();
    const uint8_t heading = fields.Byte();
    const uint8_t aim = fields.Byte(), back = fields.Byte();
    const uint16_t key = fields.WordBE();
    if (fields.Overrun()) return false;
    if (!IsWorldSlot(slot) || !PayForSkill(slot, skill)) return true;
    const uint16_t named = static_cast<uint16_t>(key & 0x7FFF);
    CheckDevShot(slot, skill, x, y, heading, aim, back);
    TellDevAreaSkill(slot, skill, x, y, heading);
    // A summons calls its creature instead of striking around, and a skill at its target's tile strikes
    // only that target; a named target beyond the area (or a player in a duel) takes the skill's blow
    // alone.
    const bool summons = IsDevSummonSkill(skill);
    const bool alone = summons || IsDevTileTargetSkill(skill);
    uint8_t areaX = x, areaY = y;
    DevAimedTile(skill, x, y, aim, &areaX, &areaY);
    const std::vector<uint16_t> struck = alone ? std::vector<uint16_t>() : StrikeDevArea(slot, skill, areaX, areaY, named);
    if (key != 0xFFFF && key != s_Players[slot].key && std::find(struck.begin(), struck.end(), named) == struck.end()) {
        // The cast told above names no target: its use on the target follows it.
        if (IsDevTileTargetSkill(skill)) TellSkillUse(slot, skill, named);
        HeroStrikes(slot, named, skill);
    }
    if (summons) SummonDevCreature(slot, skill, x, y);
    // The monk's molten stride tells each monster it struck as a use on that monster: the caster's combo
    // counts its hits.
    if (skill == 264 || skill == 560 || skill == 561)
        for (uint16_t hit : struck) TellSkillUse(slot, skill, hit);
    return true;
}

// [tile x][tile y][wire slot]: the item the hero puts on the ground.
bool OnDropItem(int slot, PacketReader& fields) {
    const uint8_t x = fields.Byte(), y = fields.Byte(), where = fields.Byte();
    if (fields.Overrun()) return false;
    if (IsWorldSlot(slot)) DropItem(slot, x, y, where);
    return true;
}

// [wire slot][target wire slot][option]: the item the hero uses.
bool OnUseItem(int slot, PacketReader& fields) {
    const uint8_t where = fields.Byte();
    const uint8_t target = fields.Byte();
    const uint8_t option = fields.Byte();
    if (fields.Overrun()) return false;
    if (IsWorldSlot(slot) && !UseDevHeroItem(slot, where, target, option)) UseItem(slot, where, target);
    return true;
}

// [index hi][index lo]: the ground item the hero picks up.
bool OnPickUp(int slot, PacketReader& fields) {
    const uint16_t index = fields.WordBE();
    if (fields.Overrun()) return false;
    if (IsWorldSlot(slot)) PickUp(slot, index);
    return true;
}
