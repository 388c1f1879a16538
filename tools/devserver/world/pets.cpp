// The dev server's pets and summons: the dark spirit's commands and attacks, the pet information answers
// and the summoner's creatures.
#include "devserver/world/pets.h"

#include <string>
#include <vector>

#include "core/packet_reader.h"
#include "devserver/world/fight_rules.h"
#include "devserver/world/movement.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/spawns.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

namespace {

constexpr int MAX_SLOTS = DEV_MAX_SLOTS;
constexpr int kSpiritPlace = 1;
constexpr uint8_t kResetCommand = 150;
constexpr uint8_t kWithOwnerCommand = 2;  // the spirit keeps by its owner and strikes nothing
constexpr uint8_t kTargetCommand = 3;

// The spirit of a player: the last command, its target, and when it strikes next.
struct Spirit {
    std::string owner;  // the character it belongs to; another on the slot starts afresh
    uint8_t command = 0;
    uint16_t target = 0;
    uint32_t nextBlow = 0;
    int blows = 0;
};

struct Summon {
    int slot;
    std::string owner;
    int skill, world, x, y, life;
    uint16_t target = 0;
    uint32_t nextBlow = 0, idleSince = 0;
    uint16_t key = 0;  // its key in the view of those who see its owner
};

// Summons' keys: above the monsters', below the players'.
constexpr uint16_t kFirstSummonKey = 0x0600;
constexpr uint16_t kSummonKeys = 0x0C00;
uint16_t s_SummonKeys = 0;  // handed out so far, wrapping

Spirit s_Spirits[MAX_SLOTS];
std::vector<Summon> s_Summons;

Spirit& SpiritOf(int slot) {
    Spirit& s = s_Spirits[slot];
    const std::string name = DevPlayerName(slot);
    if (s.owner != name) s = Spirit{name};
    return s;
}

// The worn item of the place, type -1 when the place is empty.
DevStoredItem WornItem(int slot, int place) {
    for (const DevStoredItem& item : LoadDevItems(DevPlayerName(slot)))
        if (item.place == place) return item;
    DevStoredItem none;
    none.type = -1;
    return none;
}

// The frame goes to the player of the slot and to everyone who sees it.
template <class Build>
void SendToViewers(int slot, Build build) {
    for (int viewer = 0; viewer < MAX_SLOTS; ++viewer) {
        if (viewer != slot && !DevPlayerSees(viewer, slot)) continue;
        CStreamPacketEngine e;
        build(e);
        SendToDevPlayer(viewer, e);
    }
}

// C2 0x1F to the owner and those who see it: the summon just appeared on its tile, with its owner's name
// and no buffs.
void ShowSummon(const Summon& s) {
    char owner[10] = {};
    s.owner.copy(owner, sizeof(owner));
    SendToViewers(s.slot, [&](CStreamPacketEngine& e) {
        e.Init(0xC2, 0x1F);
        e.AddByte(1, false);
        e.AddWordBE(static_cast<uint16_t>(s.key | 0x8000), false).AddWordBE(static_cast<uint16_t>(DevSummonType(s.skill)), false);
        e.AddByte(static_cast<uint8_t>(s.x), false).AddByte(static_cast<uint8_t>(s.y), false);
        e.AddByte(static_cast<uint8_t>(s.x), false).AddByte(static_cast<uint8_t>(s.y), false);
        e.AddByte(1 << 4, false);  // facing direction 1, no PK level
        e.AddData(reinterpret_cast<const uint8_t*>(owner), sizeof(owner), false);
        e.AddByte(0, false);
    });
}

// C1 0x14: the summon leaves the view of its owner and those who see it.
void HideSummon(const Summon& s) {
    SendToViewers(s.slot, [&](CStreamPacketEngine& e) {
        e.Init(0xC1, 0x14);
        e.AddByte(1, false).AddWordBE(s.key, false);
    });
}

void SendCommandAnswer(int slot, uint8_t petType, uint8_t command, uint16_t key) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xA7);
    e.AddByte(petType, false).AddByte(command, false).AddWordBE(key, false);
    SendToDevPlayer(slot, e);
}

void SpiritStrikes(int slot, uint32_t nowMs) {
    Spirit& spirit = SpiritOf(slot);
    if (static_cast<int32_t>(nowMs - spirit.nextBlow) < 0) return;
    spirit.nextBlow = nowMs + DEV_SPIRIT_BLOW_MS;
    DevPlayerState owner;
    if (spirit.command == kWithOwnerCommand || !DevPlayerStateOf(slot, &owner) ||
        IsSafeTile(owner.world, owner.x, owner.y))
        return;
    const DevStoredItem item = WornItem(slot, kSpiritPlace);
    if (item.type != DEV_SPIRIT_ITEM) return;
    // The commanded target, or the one it fights, while it stands in range; else the nearest.
    const uint16_t key = FindDevMonsterNear(slot, owner.x, owner.y, DEV_SPIRIT_RANGE, spirit.target);
    if (!key) return;
    spirit.target = key;
    // A dash for the first blow at a target and every other one after, a strike from where it is between.
    const uint8_t kind = static_cast<uint8_t>(spirit.blows++ % 2);
    SendToViewers(slot, [&](CStreamPacketEngine& e) {
        e.Init(0xC1, 0xA8);
        e.AddByte(0, false).AddByte(kind, false).AddWordBE(owner.key, false).AddWordBE(key, false);
    });
    LogEvent("pets: the spirit of %s strikes monster %04x", DevPlayerName(slot).c_str(), key);
    if (StrikeDevMonsterFor(slot, key, 0, DevSpiritMinDamage(item.level), DevSpiritMaxDamage(item.level))) {
        spirit.target = 0;
        spirit.blows = 0;
    }
}

// False when the summon is gone.
bool SummonStrikes(Summon& s, uint32_t nowMs) {
    DevPlayerState owner;
    if (!DevPlayerCanAct(s.slot) || DevPlayerName(s.slot) != s.owner || !DevPlayerStateOf(s.slot, &owner) ||
        owner.world != s.world)
        return false;
    if (static_cast<int32_t>(nowMs - s.nextBlow) < 0) return true;
    const uint16_t key = FindDevMonsterNear(s.slot, s.x, s.y, DEV_SUMMON_RANGE, s.target);
    if (!key) return nowMs - s.idleSince < DEV_SUMMON_IDLE_MS;
    int level = 1, points = 0;
    uint64_t experience = 0;
    DevPlayerProgress(s.slot, &level, &experience, &points);
    s.target = key;
    s.nextBlow = nowMs + DEV_SUMMON_BLOW_MS;
    s.idleSince = nowMs;
    --s.life;
    LogEvent("pets: the summon %d of %s strikes monster %04x, life %d left", s.skill, s.owner.c_str(), key, s.life);
    if (StrikeDevMonsterFor(s.slot, key, static_cast<uint16_t>(s.skill), DevHeroMinDamage(level, true),
                            DevHeroMaxDamage(level, true)))
        s.target = 0;
    return s.life > 0;
}

}  // namespace

int DevSpiritMinDamage(int level) { return 8 + 3 * level; }
int DevSpiritMaxDamage(int level) { return 14 + 4 * level; }
bool IsDevSummonSkill(int skill) { return skill >= 223 && skill <= 225; }
int DevSummonType(int skill) { return IsDevSummonSkill(skill) ? 152 + skill - 223 : 0; }
int DevSummonLife(int skill) { return IsDevSummonSkill(skill) ? skill - 220 : 0; }

void SummonDevCreature(int slot, int skill, int x, int y) {
    DevPlayerState owner;
    if (!IsDevSummonSkill(skill) || !DevPlayerCanAct(slot) || !DevPlayerStateOf(slot, &owner)) return;
    if (DevSummonCount(slot, nullptr) >= DEV_MAX_SUMMONS)  // the oldest gives way
        for (auto it = s_Summons.begin(); it != s_Summons.end(); ++it)
            if (it->slot == slot) {
                HideSummon(*it);
                s_Summons.erase(it);
                break;
            }
    Summon s{slot, DevPlayerName(slot), skill, owner.world, x, y, DevSummonLife(skill)};
    s.nextBlow = s.idleSince = 0;
    s.key = static_cast<uint16_t>(kFirstSummonKey + s_SummonKeys++ % kSummonKeys);
    s_Summons.push_back(s);
    LogEvent("pets: %s calls summon %d at %d,%d with life %d", s.owner.c_str(), skill, x, y, s.life);
    ShowSummon(s);
}

void TickDevPets(uint32_t nowMs) {
    for (int slot = 0; slot < MAX_SLOTS; ++slot)
        if (DevPlayerCanAct(slot)) SpiritStrikes(slot, nowMs);
    for (auto it = s_Summons.begin(); it != s_Summons.end();) {
        if (it->idleSince == 0) it->idleSince = nowMs;
        if (SummonStrikes(*it, nowMs)) {
            ++it;
            continue;
        }
        LogEvent("pets: the summon %d of %s leaves", it->skill, it->owner.c_str());
        HideSummon(*it);
        it = s_Summons.erase(it);
    }
}

int DevSummonCount(int slot, int* newestLife) {
    int count = 0;
    for (const Summon& s : s_Summons) {
        if (s.slot != slot) continue;
        ++count;
        if (newestLife) *newestLife = s.life;
    }
    return count;
}

void ResetDevPets() {
    for (Spirit& s : s_Spirits) s = Spirit{};
    s_Summons.clear();
    s_SummonKeys = 0;
}

// [pet type][command][key hi][key lo]: the reset (150) is answered as command 0.
bool OnPetCommand(int slot, PacketReader& fields) {
    const uint8_t petType = fields.Byte(), command = fields.Byte();
    const uint16_t key = fields.WordBE();
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    if (command != kResetCommand && command > kTargetCommand) {
        LogEvent("pets: command %u of slot %d refused", command, slot);
        return true;
    }
    Spirit& spirit = SpiritOf(slot);
    spirit.command = command == kResetCommand ? 0 : command;
    spirit.target = spirit.command == kTargetCommand ? static_cast<uint16_t>(key & 0x7FFF) : 0;
    spirit.blows = 0;
    LogEvent("pets: the spirit of %s takes command %u", spirit.owner.c_str(), spirit.command);
    SendCommandAnswer(slot, petType, spirit.command, spirit.command == kTargetCommand ? spirit.target : 0xFFFF);
    return true;
}

// [pet type][window code][slot]: the level and life of the worn or carried pet item there.
bool OnPetInfo(int slot, PacketReader& fields) {
    const uint8_t petType = fields.Byte(), window = fields.Byte(), place = fields.Byte();
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    const DevStoredItem item = window == 0 ? WornItem(slot, place) : DevStoredItem{0, -1, 0, 0};
    const int wanted = petType == 1 ? DEV_HORSE_ITEM : DEV_SPIRIT_ITEM;
    if (item.type != wanted) {
        LogEvent("pets: no pet item of type %u at window %u place %u of slot %d", petType, window, place, slot);
        return true;
    }
    CStreamPacketEngine e;
    e.Init(0xC1, 0xA9);
    e.AddByte(petType, false).AddByte(window, false).AddByte(place, false);
    e.AddByte(static_cast<uint8_t>(item.level), false).AddByte(0, false);
    e.AddDword(0, false);  // the pet's experience is not kept
    e.AddByte(static_cast<uint8_t>(item.durability), false);
    SendToDevPlayer(slot, e);
    return true;
}
