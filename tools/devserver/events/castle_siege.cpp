// The dev server's castle siege: guild masters register their guilds with the castle's guard; the
// battle in world 30 opens at a start time of its timetable (or the operator's word) and runs its
// time: an attacker holding a crown switch takes the crown's shield down, and one who then stands at
// the crown long enough registers the seal and takes the castle for his guild. The gates open and
// close by their switches, the catapults fire at their targets, and at the end everyone in the world
// is told who holds the castle and sent to town. What it keeps lasts the server's run.
#include "devserver/events/castle_siege.h"
#include "devserver/events/castle_senate.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "core/packet_reader.h"
#include "devserver/events/event_times.h"
#include "devserver/store/guild_store.h"
#include "devserver/social/guilds.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/items/bag.h"
#include "devserver/items/shop_requests.h"
#include "devserver/slots.h"
#include "devserver/world/spawns.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

namespace {

constexpr uint8_t kGuardTalk = 13;
// The guard window's states: registration open, the marks handed in, the attackers known, the battle.
constexpr uint8_t kStateRegistration = 1, kStateMarks = 3, kStateGuildsKnown = 5, kStateBattle = 8;
// B2 01's results as the client words them.
constexpr uint8_t kRegistered = 1, kRegisterTwice = 2, kRegisterOwner = 3,
                  kRegisterNoGuild = 4, kRegisterNotMaster = 5, kRegisterLevel = 7, kRegisterClosed = 8;
// B2 02's: given up, not registered, not now.
constexpr uint8_t kGiveUpDone = 1, kGiveUpNotRegistered = 2, kGiveUpNotNow = 3;
// B2 04's: taken, no mark at that bag place, the guild not registered, not the marks' days.
constexpr uint8_t kMarkTaken = 1, kMarkNone = 0, kMarkNotRegistered = 2, kMarkNotNow = 3;
constexpr int kMarkItem = 14 * 512 + 21, kMarkLevel = 3;
// The hero's side (B2 19) and the marks over the heads (B9 01).
constexpr uint8_t kSideNone = 0, kSideDefence = 1, kSideAttack = 2;
// B2 14's switch states and B2 15's seal states, B2 16's crown states.
constexpr uint8_t kReleased = 0, kPushedByHero = 1, kPushedByOther = 2;
constexpr uint8_t kSealStarted = 0, kSealDone = 1, kSealFailed = 2, kSealOther = 3;
constexpr uint8_t kShieldDown = 0, kShieldUp = 1, kCrownSealed = 2;
// B2 18: the castle taken by the guild named, or held by it.
constexpr uint8_t kCastleTaken = 0, kCastleHeld = 1;
// The gateman's state for the castle's master (the owner's page: he sets the fee and opens the gate) and
// for a visitor.
constexpr uint8_t kGatemanMaster = 3, kGatemanVisitor = 1;
constexpr int32_t kFeeMax = 300000, kFeeStep = 1000;
constexpr uint16_t kSiegeArrivalGate = 90;  // the castle's arrival in world 30, beyond the gateman's gate
constexpr int kCatapultTargets = 4;
constexpr size_t kNameBytes = 10;

struct Registered {
    int64_t guild;
    std::string name;
    uint32_t marks = 0;
};

struct Hold {
    int slot;
    uint16_t hero, device;
    int x, y;
};

struct Seal {
    bool on = false;
    int slot = -1;
    uint16_t hero = 0, crown = 0;
    int x = 0, y = 0;
    uint32_t since = 0;
    int64_t guild = 0;
    std::string guildName;
};

std::vector<Registered> s_Registered;
uint8_t s_Phase = kStateRegistration;  // the guard's state between battles
DevGuild s_Owner;  // id 0: nobody holds the castle

// The castle's owner as the store holds it now: a guild disbanded since leaves the castle to nobody.
const DevGuild& Owner() {
    if (s_Owner.id && !LoadDevGuild(s_Owner.id, &s_Owner)) s_Owner = DevGuild();
    return s_Owner;
}
bool s_Running = false;
uint32_t s_Since = 0, s_Now = 0;
uint32_t s_MinutesTold = 0;
long s_OpenedMinute = -1;
std::vector<Hold> s_Switches;  // the crown switches held
Seal s_Seal;
std::map<uint16_t, bool> s_GateOpen;  // by the gate's key
uint16_t s_Told[DEV_MAX_SLOTS] = {};  // the key of the hero in world 30 told the battle, by slot
// The catapult whose window the hero of the key opened, by slot: its shot needs no reach any more, as
// the hero may have walked off since.
struct Manned {
    uint16_t hero = 0, catapult = 0;
};
Manned s_Manned[DEV_MAX_SLOTS];
// The shot of each slot whose stone is still in the air: its landing report is taken once.
Manned s_InFlight[DEV_MAX_SLOTS];
// The siege world's catapults are the attackers' kind: four targets across the castle's front, and the
// stone the client throws for that kind.
constexpr uint8_t kCatapultKind = 1;
bool s_CastleGateOpen = false;
int32_t s_Fee = 1000;

void AddName(CStreamPacketEngine& f, const std::string& text, size_t bytes) {
    const size_t n = std::min(text.size(), bytes);
    f.AddData(text.data(), n, false);
    f.AddZeros(bytes - n, false);
}

CStreamPacketEngine Castle(uint8_t subCode) {
    CStreamPacketEngine f;
    f.Init(0xC1, 0xB2);
    f.AddByte(subCode, false);
    return f;
}

bool InSiegeWorld(int slot, DevPlayerState* state) {
    return DevPlayerStateOf(slot, state) && state->world == DEV_SIEGE_WORLD;
}

std::vector<int> SlotsInSiegeWorld() {
    std::vector<int> out;
    DevPlayerState state{};
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot)
        if (InSiegeWorld(slot, &state)) out.push_back(slot);
    return out;
}

void SendToSiegeWorld(CStreamPacketEngine& f) {
    for (int slot : SlotsInSiegeWorld()) SendToDevPlayer(slot, f);
}

bool GuildOf(int slot, DevGuild* guild, uint8_t* status) { return DevGuildOfPlayer(slot, guild, status); }

Registered* RegistrationOf(int64_t guild) {
    for (Registered& r : s_Registered)
        if (r.guild == guild) return &r;
    return nullptr;
}

bool IsRegistered(int64_t guild) { return RegistrationOf(guild) != nullptr; }

uint8_t SideOf(int slot) {
    DevGuild guild;
    uint8_t status = 0;
    if (!GuildOf(slot, &guild, &status)) return kSideNone;
    if (Owner().id != 0 && guild.id == s_Owner.id) return kSideDefence;
    return IsRegistered(guild.id) ? kSideAttack : kSideNone;
}

int Steps(int x1, int y1, int x2, int y2) { return std::max(std::abs(x1 - x2), std::abs(y1 - y2)); }

// The NPC of the key in world 30 and whether the player of the slot stands within reach of it.
bool WithinReach(int slot, uint16_t key, DevNpcPlace* npc) {
    DevPlayerState state{};
    if (!InSiegeWorld(slot, &state)) return false;
    for (const DevNpcPlace& n : DevNpcsOfWorld(DEV_SIEGE_WORLD))
        if (n.key == key) {
            *npc = n;
            return Steps(state.x, state.y, n.x, n.y) <= DEV_SIEGE_REACH;
        }
    return false;
}

// The gate a switch works: the nearest gate of the world to it.
uint16_t GateOfSwitch(const DevNpcPlace& gateSwitch) {
    uint16_t best = 0;
    int bestSteps = 256;
    for (const DevNpcPlace& n : DevNpcsOfWorld(DEV_SIEGE_WORLD)) {
        if (n.type != DEV_SIEGE_GATE) continue;
        const int steps = Steps(n.x, n.y, gateSwitch.x, gateSwitch.y);
        if (steps < bestSteps) best = n.key, bestSteps = steps;
    }
    return best;
}

void SendSwitchState(int slot, uint16_t device, uint16_t pusher, uint8_t state) {
    CStreamPacketEngine f = Castle(0x14);
    f.AddWordBE(device, false).AddWordBE(pusher, false).AddByte(state, false);
    SendToDevPlayer(slot, f);
}

void SendSeal(int slot, uint8_t state, uint32_t elapsed) {
    CStreamPacketEngine f = Castle(0x15);
    f.AddByte(state, false);
    f.AddZeros(3, false);
    f.AddDword(elapsed, false);
    SendToDevPlayer(slot, f);
}

void SendCrownToWorld(uint8_t state) {
    CStreamPacketEngine f = Castle(0x16);
    f.AddByte(state, false);
    SendToSiegeWorld(f);
}

void SendCastleNotice(uint8_t result, const std::string& guild) {
    CStreamPacketEngine f = Castle(0x18);
    f.AddByte(result, false);
    AddName(f, guild, DEV_GUILD_NAME_BYTES);
    SendToSiegeWorld(f);
}

void SendTimeLeft(int slot) {
    const uint32_t ran = s_Now - s_Since;
    const uint32_t minutes = ran >= DEV_SIEGE_RUN_MS ? 0 : (DEV_SIEGE_RUN_MS - ran) / 60000;
    CStreamPacketEngine f = Castle(0x1E);
    f.AddByte(static_cast<uint8_t>(minutes / 60), false).AddByte(static_cast<uint8_t>(minutes % 60), false);
    SendToDevPlayer(slot, f);
}

void SendMark(int to, int of) {
    CStreamPacketEngine f;
    f.Init(0xC1, 0xB9);
    f.AddByte(0x01, false).AddWordBE(DevPlayerKey(of), false).AddByte(SideOf(of), false);
    SendToDevPlayer(to, f);
}

// C2 B6: a commander's map of the castle's crown and switches.
void SendNpcPositions(int slot) {
    std::vector<DevNpcPlace> shown;
    for (const DevNpcPlace& n : DevNpcsOfWorld(DEV_SIEGE_WORLD))
        if (n.type == DEV_SIEGE_CROWN || n.type == DEV_SIEGE_CROWN_SWITCH_A || n.type == DEV_SIEGE_CROWN_SWITCH_B ||
            n.type == DEV_SIEGE_GATE)
            shown.push_back(n);
    CStreamPacketEngine f;
    f.Init(0xC2, 0xB6);
    f.AddDword(static_cast<uint32_t>(shown.size()), false);
    for (const DevNpcPlace& n : shown) f.AddByte(static_cast<uint8_t>(n.x), false).AddByte(static_cast<uint8_t>(n.y), false);
    SendToDevPlayer(slot, f);
    // B6 clears the map the guild's places are drawn on: they follow it each time.
    SendDevGuildPositions(slot);
}

// A player in world 30 learns that the battle runs: the window's start, its side, the time left, the
// marks of those in the world (and they its own), and a guild master the map of the castle.
void TellBattle(int slot) {
    CStreamPacketEngine on = Castle(0x17);
    on.AddByte(1, false);
    SendToDevPlayer(slot, on);
    CStreamPacketEngine side = Castle(0x19);
    side.AddByte(SideOf(slot), false);
    SendToDevPlayer(slot, side);
    // The hero's guild again, now that he wears his side's mark: the client picks the battle frame of
    // his rank (a guild master's the commander's) from the two together.
    SendDevGuildViewport(slot, slot);
    SendTimeLeft(slot);
    for (int other : SlotsInSiegeWorld()) {
        SendMark(slot, other);
        if (other != slot) SendMark(other, slot);
    }
    DevGuild guild;
    uint8_t status = 0;
    if (SideOf(slot) != kSideNone && GuildOf(slot, &guild, &status) && status == DEV_GUILD_MASTER) SendNpcPositions(slot);
    s_Told[slot] = DevPlayerKey(slot);
    LogEvent("siege: %s is told the battle (side %d)", DevPlayerName(slot).c_str(), SideOf(slot));
}

bool ShieldDown() { return !s_Switches.empty(); }

void StopSeal(bool failed) {
    if (!s_Seal.on) return;
    if (failed && DevPlayerKey(s_Seal.slot) == s_Seal.hero) SendSeal(s_Seal.slot, kSealFailed, s_Now - s_Seal.since);
    if (failed) LogEvent("siege: the seal of %s fails after %u ms", s_Seal.guildName.c_str(), s_Now - s_Seal.since);
    s_Seal = Seal();
}

// The switch lets go: its holder is told (in view of it or not), and with no switch held the crown's
// shield comes back.
void Release(size_t i, const char* why) {
    const Hold h = s_Switches[i];
    s_Switches.erase(s_Switches.begin() + static_cast<std::ptrdiff_t>(i));
    if (DevPlayerKey(h.slot) == h.hero) SendSwitchState(h.slot, h.device, h.hero, kReleased);
    LogEvent("siege: switch %04X let go by slot %d (%s; %s)", h.device, h.slot, why,
             SeenDevNpcType(h.slot, h.device) >= 0 ? "in view" : "out of view");
    if (!ShieldDown()) {
        StopSeal(true);
        SendCrownToWorld(kShieldUp);
        LogEvent("siege: the crown's shield is up again");
    }
}

void Start() {
    s_Running = true;
    s_Since = s_Now;
    s_MinutesTold = DEV_SIEGE_RUN_MS / 60000;
    s_Switches.clear();
    s_Seal = Seal();
    for (uint16_t& told : s_Told) told = 0;
    LogEvent("siege: the battle starts with %zu guilds registered, %u s", s_Registered.size(), DEV_SIEGE_RUN_MS / 1000);
    for (int slot : SlotsInSiegeWorld()) TellBattle(slot);
}

// The end: the owner told to everyone in the world, who then go to town; a switch still held lets go
// after its holder has left, out of its view.
void End(bool taken) {
    s_Running = false;
    StopSeal(false);
    CStreamPacketEngine off = Castle(0x17);
    off.AddByte(0, false);
    SendToSiegeWorld(off);
    // The fighters' siege counters start again at the next battle.
    CStreamPacketEngine counter;
    counter.Init(0xC1, 0xB8);
    counter.AddByte(0x01, false).AddByte(0, false);
    for (int slot : SlotsInSiegeWorld())
        if (SideOf(slot) != kSideNone) SendToDevPlayer(slot, counter);
    const DevGuild& owner = Owner();
    if (!taken && owner.id != 0) SendCastleNotice(kCastleHeld, owner.name);
    LogEvent("siege: the battle ends: %s", owner.id ? ("the castle is " + owner.name + "'s").c_str() : "nobody holds the castle");
    for (int slot : SlotsInSiegeWorld())
        if (!SendDevPlayerToGate(slot, DEV_SIEGE_RETURN_GATE))
            LogEvent("siege: %s cannot be sent to town", DevPlayerName(slot).c_str());
    while (!s_Switches.empty()) Release(s_Switches.size() - 1, "the battle is over");
    s_Registered.clear();
    s_Phase = kStateRegistration;
    for (uint16_t& told : s_Told) told = 0;
}

void Take() {
    const std::string guild = s_Seal.guildName;
    if (!LoadDevGuild(s_Seal.guild, &s_Owner)) s_Owner = DevGuild();
    SendSeal(s_Seal.slot, kSealDone, s_Now - s_Seal.since);
    SendCrownToWorld(kCrownSealed);
    SendCastleNotice(kCastleTaken, guild);
    LogEvent("siege: %s registers the seal: the castle is %s's", DevPlayerName(s_Seal.slot).c_str(), guild.c_str());
    End(true);
}

void StepSeal() {
    if (!s_Seal.on) return;
    DevPlayerState state{};
    const bool here = DevPlayerKey(s_Seal.slot) == s_Seal.hero && InSiegeWorld(s_Seal.slot, &state) &&
                      Steps(state.x, state.y, s_Seal.x, s_Seal.y) <= DEV_SIEGE_REACH;
    if (!here || !ShieldDown()) StopSeal(true);
    else if (s_Now - s_Seal.since >= DEV_SIEGE_SEAL_MS) Take();
}

void StepSwitches() {
    for (size_t i = s_Switches.size(); i-- > 0;) {
        const Hold& h = s_Switches[i];
        DevPlayerState state{};
        if (DevPlayerKey(h.slot) != h.hero || !InSiegeWorld(h.slot, &state)) Release(i, "its holder left the world");
        else if (Steps(state.x, state.y, h.x, h.y) > DEV_SIEGE_REACH) Release(i, "its holder stepped away");
    }
}

bool StartsNow(const std::tm& t) {
    for (const DevEventTime& time : DevEventTimes())
        if (time.id == DEV_SIEGE_SCHEDULE && (time.weekday == -1 || time.weekday == t.tm_wday + 1) &&
            time.hour == t.tm_hour && time.minute == t.tm_min)
            return true;
    return false;
}

void PushSwitch(int slot, uint16_t key) {
    DevNpcPlace device{};
    const char* refusal = !s_Running                  ? "no battle"
                          : SideOf(slot) != kSideAttack ? "not an attacker"
                          : !WithinReach(slot, key, &device) ? "out of reach"
                                                             : nullptr;
    for (const Hold& h : s_Switches)
        if (!refusal && h.device == key && h.slot != slot) {
            SendSwitchState(slot, key, h.hero, kPushedByOther);
            LogEvent("siege: switch %04X is held already", key);
            return;
        }
    if (refusal) {
        LogEvent("siege: push of switch %04X by %s refused: %s", key, DevPlayerName(slot).c_str(), refusal);
        return;
    }
    if (std::any_of(s_Switches.begin(), s_Switches.end(), [&](const Hold& h) { return h.device == key; })) return;
    const bool wasDown = ShieldDown();
    s_Switches.push_back({slot, DevPlayerKey(slot), key, device.x, device.y});
    SendSwitchState(slot, key, DevPlayerKey(slot), kPushedByHero);
    for (int other : SlotsInSiegeWorld())
        if (other != slot) SendSwitchState(other, key, DevPlayerKey(slot), kPushedByOther);
    // Everyone in the world learns who holds it: the switch's record of the client.
    DevGuild guild;
    uint8_t status = 0;
    GuildOf(slot, &guild, &status);
    CStreamPacketEngine holder = Castle(0x20);
    holder.AddWordBE(key, false).AddByte(kPushedByHero, false).AddByte(kSideAttack, false);
    AddName(holder, guild.name, DEV_GUILD_NAME_BYTES);
    AddName(holder, DevPlayerName(slot), kNameBytes);
    SendToSiegeWorld(holder);
    LogEvent("siege: %s holds switch %04X", DevPlayerName(slot).c_str(), key);
    if (!wasDown) {
        SendCrownToWorld(kShieldDown);
        LogEvent("siege: the crown's shield is down");
    }
}

void StartSeal(int slot, uint16_t key) {
    DevNpcPlace crown{};
    DevGuild guild;
    uint8_t status = 0;
    if (s_Running && s_Seal.on && s_Seal.slot != slot) {
        SendSeal(slot, kSealOther, s_Now - s_Seal.since);
        return;
    }
    const char* refusal = !s_Running                       ? "no battle"
                          : s_Seal.on                      ? "registering already"
                          : SideOf(slot) != kSideAttack    ? "not an attacker"
                          : !WithinReach(slot, key, &crown) ? "out of reach"
                          : !ShieldDown()                  ? "the shield is up"
                          : !GuildOf(slot, &guild, &status) ? "no guild"
                                                           : nullptr;
    if (refusal) {
        LogEvent("siege: seal of %s refused: %s", DevPlayerName(slot).c_str(), refusal);
        return;
    }
    s_Seal = {true, slot, DevPlayerKey(slot), key, crown.x, crown.y, s_Now, guild.id, guild.name};
    SendSeal(slot, kSealStarted, 0);
    LogEvent("siege: %s registers the seal for %s", DevPlayerName(slot).c_str(), guild.name.c_str());
}

// An attacker within reach of the crown while its shield is down registers the seal, talked to or not.
void StartSealInReach() {
    if (s_Seal.on || !ShieldDown()) return;
    DevNpcPlace crown{};
    for (const DevNpcPlace& n : DevNpcsOfWorld(DEV_SIEGE_WORLD)) {
        if (n.type != DEV_SIEGE_CROWN) continue;
        for (int slot : SlotsInSiegeWorld())
            if (SideOf(slot) == kSideAttack && WithinReach(slot, n.key, &crown)) {
                StartSeal(slot, n.key);
                return;
            }
    }
}

// C1 0x46: the row of tiles in front of the gate (from a tile west of it to two east, a row south) loses
// its blocking bit as the gate opens and takes it again as it shuts, for everyone in the world.
void SendGateTiles(int slot, const DevNpcPlace& gate, bool open) {
    constexpr uint8_t kRectangles = 0, kBlocking = 0x04;
    CStreamPacketEngine f;
    f.Init(0xC1, 0x46);
    f.AddByte(kRectangles, false).AddByte(kBlocking, false).AddByte(open ? 1 : 0, false).AddByte(1, false);
    const auto tile = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
    f.AddByte(tile(gate.x - 1), false).AddByte(tile(gate.y + 1), false);
    f.AddByte(tile(gate.x + 2), false).AddByte(tile(gate.y + 1), false);
    SendToDevPlayer(slot, f);
}

// C2 0x68: a gate beyond the player's view is shown to him for a few seconds as it opens (carrying the
// open gate's buff) or shuts; the client lets it go again by itself.
void ShowGateAWhile(int slot, const DevNpcPlace& gate, bool open) {
    constexpr uint8_t kMonster = 2, kOpenBuff = 13;
    constexpr size_t kEquipmentBytes = 17;
    CStreamPacketEngine f;
    f.Init(0xC2, 0x68);
    f.AddByte(1, false);
    f.AddByte(kMonster, false).AddWordBE(static_cast<uint16_t>(gate.type), false).AddWordBE(gate.key, false);
    f.AddByte(static_cast<uint8_t>(gate.x), false).AddByte(static_cast<uint8_t>(gate.y), false);
    f.AddZeros(kEquipmentBytes, false);
    f.AddByte(open ? 1 : 0, false);
    if (open) f.AddByte(kOpenBuff, false);
    SendToDevPlayer(slot, f);
    LogEvent("siege: %s is shown gate %04X a while, %s", DevPlayerName(slot).c_str(), gate.key, open ? "open" : "shut");
}

void OpenGateSwitch(int slot, uint16_t key) {
    DevNpcPlace device{};
    const uint16_t gate = WithinReach(slot, key, &device) ? GateOfSwitch(device) : 0;
    CStreamPacketEngine f = Castle(0x11);
    f.AddByte(gate ? 1 : 0, false).AddWordBE(gate, false);
    SendToDevPlayer(slot, f);
    LogEvent("siege: %s at the switch of gate %04X", DevPlayerName(slot).c_str(), gate);
}

void ShowCatapult(int slot, uint16_t key) {
    DevNpcPlace device{};
    const bool ok = s_Running && WithinReach(slot, key, &device);
    s_Manned[slot] = ok ? Manned{DevPlayerKey(slot), key} : Manned();
    CStreamPacketEngine f;
    f.Init(0xC1, 0xB7);
    f.AddByte(0x00, false).AddByte(ok ? 1 : 0, false).AddByte(kCatapultKind, false).AddWordBE(key, false);
    SendToDevPlayer(slot, f);
    LogEvent("siege: %s at catapult %04X (%s)", DevPlayerName(slot).c_str(), key, ok ? "ready" : "refused");
}

bool IsCastleMaster(int slot) {
    DevGuild guild;
    uint8_t status = 0;
    return Owner().id != 0 && GuildOf(slot, &guild, &status) && guild.id == s_Owner.id && status == DEV_GUILD_MASTER;
}

void ShowGateman(int slot) {
    CStreamPacketEngine f;
    f.Init(0xC1, 0xB9);
    f.AddByte(0x03, false).AddByte(IsCastleMaster(slot) ? kGatemanMaster : kGatemanVisitor, false);
    f.AddByte(s_CastleGateOpen ? 1 : 0, false);
    f.AddZeros(2, false);
    f.AddDword(static_cast<uint32_t>(s_Fee), false);
    f.AddDword(static_cast<uint32_t>(kFeeMax), false);
    f.AddDword(static_cast<uint32_t>(kFeeStep), false);
    SendToDevPlayer(slot, f);
    LogEvent("siege: %s talks to the gateman (fee %d, %s)", DevPlayerName(slot).c_str(), s_Fee,
             s_CastleGateOpen ? "open" : "shut");
}

// The guard's window: the state, its dates (today), the owner and its master, the seconds left.
void SendState(int slot) {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    CStreamPacketEngine f = Castle(0x00);
    f.AddByte(1, false).AddByte(s_Running ? kStateBattle : s_Phase, false);
    for (int date = 0; date < 3; ++date) {
        f.AddWordBE(static_cast<uint16_t>(t.tm_year + 1900), false);
        f.AddByte(static_cast<uint8_t>(t.tm_mon + 1), false).AddByte(static_cast<uint8_t>(t.tm_mday), false);
        f.AddByte(static_cast<uint8_t>(t.tm_hour), false).AddByte(static_cast<uint8_t>(t.tm_min), false);
    }
    const DevGuild& owner = Owner();
    const std::vector<DevGuildMember> members = owner.id ? LoadDevGuildMembers(owner.id) : std::vector<DevGuildMember>();
    AddName(f, owner.id ? owner.name : std::string(), DEV_GUILD_NAME_BYTES);
    AddName(f, members.empty() ? std::string() : members.front().name, kNameBytes);
    const uint32_t ran = s_Now - s_Since;
    f.AddDwordBE(s_Running && ran < DEV_SIEGE_RUN_MS ? (DEV_SIEGE_RUN_MS - ran) / 1000 : 0, false);
    SendToDevPlayer(slot, f);
}

bool AtGuard(int slot) { return DevPlayerCanAct(slot) && DevTalkPartnerType(slot) == DEV_SIEGE_GUARD; }

void SendResult(int slot, uint8_t subCode, uint8_t result) {
    CStreamPacketEngine f = Castle(subCode);
    f.AddByte(result, false);
    SendToDevPlayer(slot, f);
}

// C2 B4 or B5's head: the result, then the count of the entries that follow.
CStreamPacketEngine GuildList(uint8_t opcode, size_t count) {
    CStreamPacketEngine f;
    f.Init(0xC2, opcode);
    f.AddByte(1, false);
    f.AddZeros(3, false);
    f.AddDword(static_cast<uint32_t>(count), false);
    return f;
}

// C2 B4: the registered guilds with their marks and members.
void SendDeclaredGuilds(int slot) {
    CStreamPacketEngine f = GuildList(0xB4, s_Registered.size());
    for (const Registered& r : s_Registered) {
        const uint32_t members = static_cast<uint32_t>(LoadDevGuildMembers(r.guild).size());
        AddName(f, r.name, DEV_GUILD_NAME_BYTES);
        f.AddDwordBE(r.marks, false);
        f.AddByte(0, false).AddByte(static_cast<uint8_t>(std::min<uint32_t>(members, 255)), false);
    }
    SendToDevPlayer(slot, f);
}

// C2 B5, once the attackers are known: the owner's guild as the defender, then each registered guild as an
// attacker that joins the battle, with its marks.
void SendSiegeGuilds(int slot) {
    std::vector<Registered> rows;
    const DevGuild& owner = Owner();
    if (owner.id) rows.push_back({owner.id, owner.name, 0});
    rows.insert(rows.end(), s_Registered.begin(), s_Registered.end());
    CStreamPacketEngine f = GuildList(0xB5, rows.size());
    for (const Registered& r : rows) {
        f.AddByte(r.guild == owner.id ? 1 : 0, false).AddByte(1, false);
        AddName(f, r.name, DEV_GUILD_NAME_BYTES);
        f.AddZeros(2, false);
        f.AddDword(r.marks, false);
    }
    SendToDevPlayer(slot, f);
}

}  // namespace

void ResetDevSiege() {
    ResetDevCastleSenate();
    s_Phase = kStateRegistration;
    s_Registered.clear();
    s_Owner = DevGuild();
    s_Running = false;
    s_Since = s_Now = 0;
    s_OpenedMinute = -1;
    s_Switches.clear();
    s_Seal = Seal();
    s_GateOpen.clear();
    for (uint16_t& told : s_Told) told = 0;
    for (Manned& m : s_Manned) m = Manned();
    for (Manned& m : s_InFlight) m = Manned();
    s_CastleGateOpen = false;
    s_Fee = 1000;
}

void TickDevSiege(uint32_t nowMs, std::time_t wallClock) {
    s_Now = nowMs;
    std::tm local{};
    const long minute = static_cast<long>(wallClock / 60);
    if (!s_Running && minute != s_OpenedMinute && localtime_r(&wallClock, &local) && StartsNow(local)) {
        s_OpenedMinute = minute;
        Start();
    }
    if (!s_Running) return;
    StepSwitches();
    StepSeal();
    if (!s_Running) return;
    StartSealInReach();
    DevPlayerState state{};
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot) {
        const bool here = InSiegeWorld(slot, &state) && DevPlayerCanAct(slot);
        if (!here) s_Told[slot] = 0;
        else if (s_Told[slot] != state.key) TellBattle(slot);
    }
    const uint32_t ran = s_Now - s_Since;
    if (ran >= DEV_SIEGE_RUN_MS) {
        End(false);
        return;
    }
    const uint32_t minutes = (DEV_SIEGE_RUN_MS - ran) / 60000;
    if (minutes != s_MinutesTold) {
        s_MinutesTold = minutes;
        for (int slot : SlotsInSiegeWorld()) SendTimeLeft(slot);
    }
}

bool RunDevSiegeCommand(const std::string& words) {
    if (words == "siege start") {
        if (s_Running) LogEvent("control: the siege runs already");
        else Start();
        return true;
    }
    // The guard's days between battles: the marks handed in, then the attackers made known.
    if (words == "siege marks" || words == "siege guilds") {
        if (s_Running) LogEvent("control: the siege runs");
        else s_Phase = words == "siege marks" ? kStateMarks : kStateGuildsKnown;
        if (!s_Running) LogEvent("control: the guard's state is %d", s_Phase);
        return true;
    }
    if (words == "siege stop") {
        if (s_Running) End(false);
        LogEvent("control: the siege stopped");
        return true;
    }
    return false;
}

bool DevSiegeRunning() { return s_Running; }

bool IsDevSiegeNpc(int npc) {
    return npc == DEV_SIEGE_GUARD || npc == DEV_SIEGE_GATEMAN || npc == DEV_SIEGE_GATE_SWITCH || npc == DEV_SIEGE_CROWN ||
           npc == DEV_SIEGE_CROWN_SWITCH_A || npc == DEV_SIEGE_CROWN_SWITCH_B || npc == DEV_SIEGE_CATAPULT;
}

void TalkToDevSiegeNpc(int slot, int npc, uint16_t key) {
    switch (npc) {
        case DEV_SIEGE_GUARD: {
            CStreamPacketEngine f;
            f.Init(0xC1, 0x30);
            f.AddByte(kGuardTalk, false).AddByte(0, false).AddByte(0, false);
            SendToDevPlayer(slot, f);
            LogEvent("siege: %s talks to the guard", DevPlayerName(slot).c_str());
            break;
        }
        case DEV_SIEGE_GATEMAN: ShowGateman(slot); break;
        case DEV_SIEGE_GATE_SWITCH: OpenGateSwitch(slot, key); break;
        case DEV_SIEGE_CROWN: StartSeal(slot, key); break;
        case DEV_SIEGE_CATAPULT: ShowCatapult(slot, key); break;
        default: PushSwitch(slot, key); break;
    }
}

// No fields: the guard's window asks for the castle's state.
bool OnSiegeStateRequest(int slot, PacketReader&) {
    if (!AtGuard(slot)) return true;
    SendState(slot);
    LogEvent("siege: %s reads the castle's state (%s)", DevPlayerName(slot).c_str(), s_Running ? "battle" : "registration");
    return true;
}

// No fields: the guild master registers the guild for the next battle.
bool OnSiegeRegister(int slot, PacketReader&) {
    if (!AtGuard(slot)) return true;
    DevGuild guild;
    uint8_t status = 0;
    int level = 0, points = 0;
    uint64_t experience = 0;
    DevPlayerProgress(slot, &level, &experience, &points);
    const bool inGuild = GuildOf(slot, &guild, &status);
    const uint8_t result = s_Running || s_Phase != kStateRegistration ? kRegisterClosed
                           : !inGuild                         ? kRegisterNoGuild
                           : status != DEV_GUILD_MASTER       ? kRegisterNotMaster
                           : Owner().id && guild.id == s_Owner.id ? kRegisterOwner
                           : IsRegistered(guild.id)           ? kRegisterTwice
                           : level < DEV_SIEGE_LOWEST_LEVEL   ? kRegisterLevel
                                                              : kRegistered;
    if (result == kRegistered) s_Registered.push_back({guild.id, guild.name});
    SendResult(slot, 0x01, result);
    LogEvent("siege: registration of %s by %s: %s", inGuild ? guild.name.c_str() : "no guild", DevPlayerName(slot).c_str(),
             result == kRegistered ? "registered" : ("refused " + std::to_string(result)).c_str());
    return true;
}

// [1]: the guild master gives the registration up.
bool OnSiegeGiveUp(int slot, PacketReader& fields) {
    fields.Byte();
    if (fields.Overrun()) return false;
    if (!AtGuard(slot)) return true;
    DevGuild guild;
    uint8_t status = 0;
    const bool master = GuildOf(slot, &guild, &status) && status == DEV_GUILD_MASTER;
    const auto it = std::find_if(s_Registered.begin(), s_Registered.end(),
                                 [&](const Registered& r) { return master && r.guild == guild.id; });
    const uint8_t result = s_Running || s_Phase > kStateMarks  ? kGiveUpNotNow
                           : it == s_Registered.end()        ? kGiveUpNotRegistered
                                                             : kGiveUpDone;
    if (result == kGiveUpDone) s_Registered.erase(it);
    SendResult(slot, 0x02, result);
    LogEvent("siege: %s gives the registration up: %d", DevPlayerName(slot).c_str(), result);
    return true;
}

// No fields: the guild's registration as the guard window shows it.
bool OnSiegeGuildInfo(int slot, PacketReader&) {
    if (!AtGuard(slot)) return true;
    DevGuild guild;
    uint8_t status = 0;
    const Registered* registered = GuildOf(slot, &guild, &status) ? RegistrationOf(guild.id) : nullptr;
    CStreamPacketEngine f = Castle(0x03);
    f.AddByte(registered ? 1 : 0, false);
    AddName(f, registered ? guild.name : std::string(), DEV_GUILD_NAME_BYTES);
    f.AddDwordBE(registered ? registered->marks : 0, false);
    f.AddByte(0, false);
    SendToDevPlayer(slot, f);
    return true;
}

// [kind][fee, high byte first]: kind 3 is the gateman's fee, which the castle's master sets.
bool OnSiegeGateFee(int slot, PacketReader& fields) {
    const uint8_t kind = fields.Byte();
    const int32_t fee = static_cast<int32_t>(fields.DwordBE());
    if (fields.Overrun()) return false;
    constexpr uint8_t kGateFee = 3;  // the other kinds are the senate's rates
    if (kind != kGateFee) {
        SetDevCastleRate(slot, kind, fee);
        return true;
    }
    const bool ok = IsCastleMaster(slot) && fee >= 0 && fee <= kFeeMax;
    if (ok) s_Fee = fee;
    CStreamPacketEngine f = Castle(0x09);
    f.AddByte(ok ? 1 : 2, false).AddByte(kind, false).AddDwordBE(static_cast<uint32_t>(s_Fee), false);
    SendToDevPlayer(slot, f);
    LogEvent("siege: the gate's fee set by %s: %s", DevPlayerName(slot).c_str(), ok ? "taken" : "refused");
    return true;
}

// [open][gate key, high byte first]: the lever the hero stands at opens or shuts its gate.
bool OnSiegeGateSwitch(int slot, PacketReader& fields) {
    const uint8_t open = fields.Byte();
    const uint16_t gate = fields.WordBE();
    if (fields.Overrun()) return false;
    bool atLever = false;
    DevPlayerState state{};
    if (InSiegeWorld(slot, &state))
        for (const DevNpcPlace& n : DevNpcsOfWorld(DEV_SIEGE_WORLD))
            if (n.type == DEV_SIEGE_GATE_SWITCH && Steps(state.x, state.y, n.x, n.y) <= DEV_SIEGE_REACH &&
                GateOfSwitch(n) == gate)
                atLever = true;
    if (atLever) s_GateOpen[gate] = open != 0;
    CStreamPacketEngine f = Castle(0x12);
    f.AddByte(atLever ? 1 : 0, false).AddByte(open ? 1 : 0, false).AddWordBE(gate, false);
    SendToDevPlayer(slot, f);
    LogEvent("siege: %s %s gate %04X%s", DevPlayerName(slot).c_str(), open ? "opens" : "shuts", gate,
             atLever ? "" : ": refused, no lever of it within reach");
    if (!atLever) return true;
    DevNpcPlace place{};
    for (const DevNpcPlace& n : DevNpcsOfWorld(DEV_SIEGE_WORLD))
        if (n.key == gate) place = n;
    for (int other : SlotsInSiegeWorld()) {
        SendGateTiles(other, place, open != 0);
        const bool sees = SeenDevNpcType(other, gate) >= 0;
        if (!sees) ShowGateAWhile(other, place, open != 0);
        if (!sees && other != slot) continue;
        CStreamPacketEngine g = Castle(0x13);
        g.AddByte(open ? 1 : 0, false).AddWordBE(gate, false);
        SendToDevPlayer(other, g);
    }
    return true;
}

// [group][x][y][order]: a guild master's order for his guild's members in the battle.
bool OnSiegeCommand(int slot, PacketReader& fields) {
    uint8_t order[4];
    for (uint8_t& b : order) b = fields.Byte();
    if (fields.Overrun()) return false;
    DevGuild guild;
    uint8_t status = 0;
    DevPlayerState state{};
    if (!s_Running || !InSiegeWorld(slot, &state) || !GuildOf(slot, &guild, &status) || status != DEV_GUILD_MASTER ||
        SideOf(slot) == kSideNone) {
        LogEvent("siege: order of %s refused", DevPlayerName(slot).c_str());
        return true;
    }
    int told = 0;
    for (int member : DevGuildSlotsInWorld(guild.id)) {
        if (!InSiegeWorld(member, &state)) continue;
        CStreamPacketEngine f = Castle(0x1D);
        f.AddData(order, sizeof order, false);
        SendToDevPlayer(member, f);
        ++told;
    }
    LogEvent("siege: %s orders %d to %d,%d (%d told)", DevPlayerName(slot).c_str(), order[3], order[1], order[2], told);
    SendNpcPositions(slot);  // his map anew, where his guild now stands
    return true;
}

// [open]: the castle's master opens or shuts the gateman's gate.
bool OnSiegeGateOpen(int slot, PacketReader& fields) {
    const uint8_t open = fields.Byte();
    if (fields.Overrun()) return false;
    const bool ok = IsCastleMaster(slot);
    if (ok) s_CastleGateOpen = open != 0;
    CStreamPacketEngine f = Castle(0x1F);
    f.AddByte(ok ? 1 : 2, false).AddByte(s_CastleGateOpen ? 1 : 0, false);
    SendToDevPlayer(slot, f);
    LogEvent("siege: the gateman's gate %s by %s", ok ? (open ? "opened" : "shut") : "left as it is",
             DevPlayerName(slot).c_str());
    return true;
}

bool OnSiegeDeclaredGuilds(int slot, PacketReader&) {
    if (AtGuard(slot)) SendDeclaredGuilds(slot);
    return true;
}

bool OnSiegeGuilds(int slot, PacketReader&) {
    if (AtGuard(slot)) SendSiegeGuilds(slot);
    return true;
}

// [bag place]: a member of a registered guild hands in one mark of the stack there, used up and stored
// before the guild's new total is told.
bool OnSiegeMark(int slot, PacketReader& fields) {
    const uint8_t place = fields.Byte();
    if (fields.Overrun()) return false;
    if (!AtGuard(slot)) return true;
    DevGuild guild;
    uint8_t status = 0;
    Registered* registered = GuildOf(slot, &guild, &status) ? RegistrationOf(guild.id) : nullptr;
    const int wirePlace = DEV_FIRST_BAG_SLOT + place;
    bool carried = false;
    for (const DevStoredItem& item : LoadDevItems(DevPlayerName(slot)))
        if (item.place == wirePlace && item.type == kMarkItem && item.level == kMarkLevel) carried = true;
    const uint8_t result = s_Running || s_Phase != kStateMarks                     ? kMarkNotNow
                           : !registered                                          ? kMarkNotRegistered
                           : !carried || !UseUpDevPlayerItem(slot, wirePlace)     ? kMarkNone
                                                                                  : kMarkTaken;
    if (result == kMarkTaken) ++registered->marks;
    CStreamPacketEngine f = Castle(0x04);
    f.AddByte(result, false);
    AddName(f, registered ? registered->name : std::string(), DEV_GUILD_NAME_BYTES);
    f.AddDwordBE(registered ? registered->marks : 0, false);
    SendToDevPlayer(slot, f);
    LogEvent("siege: %s hands in a mark from bag place %d: %s", DevPlayerName(slot).c_str(), place,
             result == kMarkTaken ? ("taken, " + std::to_string(registered->marks) + " in all").c_str()
                                  : ("refused " + std::to_string(result)).c_str());
    return true;
}

// [catapult key, high byte first][target 1-4]: from the catapult whose window the hero opened last, the shot
// lands on its target's tile, seen by the world.
bool OnSiegeCatapultFire(int slot, PacketReader& fields) {
    const uint16_t key = fields.WordBE();
    const uint8_t target = fields.Byte();
    if (fields.Overrun()) return false;
    DevNpcPlace device{};
    for (const DevNpcPlace& n : DevNpcsOfWorld(DEV_SIEGE_WORLD))
        if (n.key == key) device = n;
    const Manned manned = s_Manned[slot];
    s_Manned[slot] = Manned();
    const bool ok = s_Running && target >= 1 && target <= kCatapultTargets && device.type == DEV_SIEGE_CATAPULT &&
                    manned.catapult == key && manned.hero == DevPlayerKey(slot);
    // The targets lie in a row across the castle's front, ten tiles north of the catapult.
    const int x = std::clamp(device.x - 15 + 10 * (target - 1), 0, 255), y = std::clamp(device.y - 10, 0, 255);
    // The fire kind and the animation's byte are the weapon's kind: the client throws that kind's stone,
    // follows it and reports its landing.
    const uint8_t kind = ok ? kCatapultKind : 0;
    CStreamPacketEngine f;
    f.Init(0xC1, 0xB7);
    f.AddByte(0x01, false).AddByte(kind, false).AddWordBE(key, false);
    f.AddByte(static_cast<uint8_t>(x), false).AddByte(static_cast<uint8_t>(y), false).AddByte(kind, false);
    SendToDevPlayer(slot, f);
    LogEvent("siege: catapult %04X fires at target %d: %s", key, target, ok ? "fired" : "refused");
    if (!ok) return true;
    s_InFlight[slot] = manned;
    CStreamPacketEngine hit;
    hit.Init(0xC1, 0xB7);
    hit.AddByte(0x02, false).AddByte(1, false).AddByte(static_cast<uint8_t>(x), false).AddByte(static_cast<uint8_t>(y), false);
    SendToSiegeWorld(hit);
    return true;
}

// [catapult key, high byte first]: the client's report that the stone of its last shot came down; one
// report a shot, from the hero who fired it.
bool OnSiegeCatapultLanded(int slot, PacketReader& fields) {
    const uint16_t key = fields.WordBE();
    if (fields.Overrun()) return false;
    const Manned shot = s_InFlight[slot];
    const bool ok = shot.catapult != 0 && shot.catapult == key && shot.hero == DevPlayerKey(slot);
    if (ok) s_InFlight[slot] = Manned();
    LogEvent("siege: %s reports catapult %04X's stone landed: %s", DevPlayerName(slot).c_str(), key,
             ok ? "taken" : "no such shot");
    return true;
}

// No fields: the castle's owner's mark, blank while nobody holds it.
bool OnSiegeOwnerMark(int slot, PacketReader&) {
    CStreamPacketEngine f;
    f.Init(0xC1, 0xB9);
    f.AddByte(0x02, false);
    f.AddData(Owner().mark, DEV_GUILD_MARK_BYTES, false);
    SendToDevPlayer(slot, f);
    return true;
}

// [fee]: a visitor pays the gateman and goes into the castle while its gate is open.
bool OnSiegeGateEnter(int slot, PacketReader& fields) {
    const uint32_t offered = fields.Dword();
    if (fields.Overrun()) return false;
    DevProgress progress;
    const uint32_t fee = static_cast<uint32_t>(s_Fee);
    const char* refusal = DevTalkPartnerType(slot) != DEV_SIEGE_GATEMAN   ? "not at the gateman"
                          : s_Running                                     ? "the battle runs"
                          : !s_CastleGateOpen                             ? "the gate is shut"
                          : offered != fee                                ? "another fee"
                          : !DevPlayerProgressNow(slot, &progress)        ? "not in the world"
                          : progress.zen < fee                            ? "too little zen"
                                                                          : nullptr;
    if (!refusal) {
        progress.zen -= fee;
        if (!SaveDevCharacterProgress(DevPlayerName(slot), progress)) refusal = "not stored";
    }
    if (refusal) {
        CStreamPacketEngine f;
        f.Init(0xC1, 0xB9);
        f.AddByte(0x05, false).AddByte(0, false);
        SendToDevPlayer(slot, f);
        LogEvent("siege: entry of %s refused: %s", DevPlayerName(slot).c_str(), refusal);
        return true;
    }
    SetDevPlayerZen(slot, progress.zen);
    SendDevZen(slot, progress.zen);
    if (!SendDevPlayerToGate(slot, kSiegeArrivalGate)) LogEvent("siege: %s paid but cannot stand in the castle", DevPlayerName(slot).c_str());
    else LogEvent("siege: %s pays %u zen and goes into the castle", DevPlayerName(slot).c_str(), fee);
    return true;
}

bool IsDevCastleMaster(int slot) { return IsCastleMaster(slot); }

bool HandDevCastleTo(const std::string& guildName) {
    DevGuild guild;
    if (s_Running || !LoadDevGuildNamed(guildName, &guild)) {
        LogEvent("control: the castle cannot go to \"%.16s\"%s", guildName.c_str(), s_Running ? " while the battle runs" : "");
        return false;
    }
    s_Owner = guild;
    LogEvent("control: the castle is held by %s", s_Owner.name.c_str());
    return true;
}
