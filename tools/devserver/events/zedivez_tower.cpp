// The Zedivez tower: its entrants fight three wards in turn, each of the goal's kills, within the
// round's time; the last ward is the keeper's. Between the giant's two wards and the keeper's the giant
// falls, and its entrants after it. Clearing the keeper's ward wins the round, pays each entrant and
// leaves the tower open until the entrants go home; the time run out loses it.
#include "devserver/events/zedivez_tower.h"

#include <algorithm>

#include "devserver/events/arena_rounds.h"
#include "core/packet_reader.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/sky.h"
#include "devserver/world/world.h"

namespace {

// The entry window's states.
constexpr uint8_t kShut = 1, kBattle = 2, kLastWard = 3, kAfter = 4;
constexpr uint8_t kGateOpen = 1, kTimeKnown = 1, kSoon = 0, kOpenTower = 1, kSealed = 3;
// The wards' (state, detail) pairs, each with the info window shown.
constexpr uint8_t kWards[DEV_TOWER_WARDS][2] = {{kBattle, 3}, {kBattle, 8}, {kLastWard, 3}};
// The giant's fall: its death sequence, then the entrants fall after it.
constexpr uint8_t kGiantFalls = 16;
// D1 01's refusals: shut, under way, level too low, full.
constexpr uint8_t kRefuseShut = 0, kRefuseRunning = 1, kRefuseLevel = 2, kRefuseFull = 4;
// D1 04 and D1 06.
constexpr uint8_t kFailed = 0, kSucceeded = 1;
constexpr uint8_t kKeeperStorms = 0, kKeeperFalls = 2;

DevArenaRound* s_Tower = nullptr;
int s_Ward = 0;
int s_Left = 0;
bool s_Won = false;
bool s_Falling = false;
uint32_t s_FallSince = 0;

CStreamPacketEngine Frame(uint8_t sub) { return DevArenaFrame(0xD1, sub); }

CStreamPacketEngine Pair(uint8_t sub, uint8_t first, uint8_t second) {
    CStreamPacketEngine f = Frame(sub);
    f.AddByte(first, false).AddByte(second, false);
    return f;
}

// D1 02 to everyone at the entrance and to the entrants, then D1 03 (the tower's own) to the entrants.
void TellState(const DevArenaRound& r, uint8_t state, uint8_t detail) {
    CStreamPacketEngine battle = Pair(0x02, state, detail);
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot) {
        DevPlayerState p{};
        if (DevPlayerStateOf(slot, &p) && p.world == DEV_TOWER_ENTRANCE_WORLD) SendToDevPlayer(slot, battle);
    }
    SendToDevArena(r, battle);
    CStreamPacketEngine change = Pair(0x03, state, detail);
    SendToDevArena(r, change);
}

void TellCounts(const DevArenaRound& r) {
    CStreamPacketEngine f =
        Pair(0x07, static_cast<uint8_t>(s_Left), static_cast<uint8_t>(std::min<size_t>(r.members.size(), 255)));
    SendToDevArena(r, f);
}

void TellKeeper(const DevArenaRound& r, uint8_t state) {
    CStreamPacketEngine f = Frame(0x06);
    f.AddByte(0, false).AddByte(0, false).AddByte(state, false);
    SendToDevArena(r, f);
}

void StartWard(DevArenaRound& r, int ward) {
    s_Falling = false;
    s_Ward = ward;
    s_Left = r.goal;
    TellState(r, kWards[ward][0], kWards[ward][1]);
    CStreamPacketEngine time = Frame(0x05);
    time.AddDword(DevArenaSecondsLeft(r) * 1000, false);
    SendToDevArena(r, time);
    TellCounts(r);
    if (ward == DEV_TOWER_WARDS - 1) TellKeeper(r, kKeeperStorms);
    LogEvent("tower: ward %d of %d, %d kills", ward + 1, DEV_TOWER_WARDS, s_Left);
}

// The giant's wards cleared: it falls, the kills of its fall count for nothing.
void Fall(DevArenaRound& r) {
    s_Falling = true;
    s_FallSince = DevArenaNow();
    TellState(r, kBattle, kGiantFalls);
    LogEvent("tower: the giant falls, the keeper's ward in %u s", DEV_TOWER_FALL_MS / 1000);
}

// After the fall the keeper's ward begins, and the fallen entrants land where they stood.
void Run(DevArenaRound& r) {
    if (!s_Falling || DevArenaNow() - s_FallSince < DEV_TOWER_FALL_MS) return;
    StartWard(r, DEV_TOWER_WARDS - 1);
    for (const DevArenaMember& m : r.members) LandDevPlayer(m.slot);
}

void Result(DevArenaRound& r, bool won) {
    s_Won = won;
    s_Falling = false;
    CStreamPacketEngine f = Frame(0x04);
    f.AddByte(won ? kSucceeded : kFailed, false);
    for (const DevArenaMember& m : r.members) {
        if (won) PayDevArenaMember(r, m);
        SendToDevPlayer(m.slot, f);
    }
    if (won) TellKeeper(r, kKeeperFalls);
    // Won, the tower stands open; lost, the battle is over.
    if (won) TellState(r, kAfter, kOpenTower);
    else TellState(r, kShut, kSoon);
    SetDevWorldEvent(false);
    EndDevArena(r, won ? "won: the keeper fell" : "lost: the time ran out");
}

// D1 00: the state, its detail, whether the gate lets one in, the entrants and the seconds it speaks of.
void SendState(int slot, const DevArenaRound& r) {
    uint8_t state = kShut, detail = kSoon, allowed = 0;
    uint32_t seconds = 0;
    const int minutes = DevArenaMinutesToOpen(r, DevArenaWallClock());
    switch (r.state) {
        case DevEventState::Closed:
            if (minutes >= 0) detail = kTimeKnown, seconds = static_cast<uint32_t>(minutes) * 60;
            break;
        case DevEventState::Open:
            state = kBattle, detail = kGateOpen, seconds = DevArenaSecondsLeft(r);
            allowed = static_cast<int>(r.members.size()) < r.players ? 1 : 0;
            break;
        case DevEventState::Running:
            state = kWards[s_Ward][0], detail = s_Falling ? kGiantFalls : kWards[s_Ward][1];
            seconds = DevArenaSecondsLeft(r);
            break;
        case DevEventState::Ended:
            state = kAfter, detail = s_Won ? kOpenTower : kSealed;
            seconds = minutes < 0 ? 0 : static_cast<uint32_t>(minutes) * 60;
            break;
    }
    CStreamPacketEngine f = Frame(0x00);
    f.AddByte(state, false).AddByte(detail, false).AddByte(allowed, false);
    f.AddByte(static_cast<uint8_t>(std::min<size_t>(r.members.size(), 255)), false).AddDword(seconds, false);
    SendToDevPlayer(slot, f);
}

void Talk(DevArenaRound& r, int slot) { SendState(slot, r); }

void Begin(DevArenaRound& r) {
    s_Won = false;
    s_Falling = false;
    // The tower's battle is the world's event while it is fought.
    SetDevWorldEvent(true);
    StartWard(r, 0);
}

void Finish(DevArenaRound& r, bool) { Result(r, false); }

void Kill(DevArenaRound& r, DevArenaMember&) {
    if (s_Falling) return;
    if (--s_Left > 0) {
        TellCounts(r);
        return;
    }
    LogEvent("tower: ward %d cleared", s_Ward + 1);
    if (s_Ward + 1 == DEV_TOWER_WARDS) Result(r, true);
    else if (s_Ward + 2 == DEV_TOWER_WARDS) Fall(r);
    else StartWard(r, s_Ward + 1);
}

void Left(DevArenaRound& r, int) {
    if (r.state != DevEventState::Running) return;
    TellCounts(r);
    // The round ends with nobody left in it, and the world's event with it.
    if (r.members.empty()) SetDevWorldEvent(false);
}

bool AtEntrance(int slot) {
    DevPlayerState p{};
    return DevPlayerStateOf(slot, &p) && p.world == DEV_TOWER_ENTRANCE_WORLD;
}

}  // namespace

void InitDevZedivezTower(const std::string& dataDir) {
    s_Ward = 0;
    s_Won = false;
    s_Falling = false;
    s_Tower = RegisterDevArena(dataDir, "tower", {Talk, Begin, Run, Finish, Kill, Left});
}

bool OnZedivezState(int slot, PacketReader&) {
    if (s_Tower && DevPlayerInWorld(slot)) SendState(slot, *s_Tower);
    return true;
}

bool OnZedivezEntry(int slot, PacketReader&) {
    if (!s_Tower || !DevPlayerCanAct(slot)) return true;
    DevArenaRound& r = *s_Tower;
    const char* refusal = AtEntrance(slot) ? DevArenaRefusal(r, slot) : "not at the entrance";
    if (!refusal) {
        // Granted, the hero's arrival in the tower is the answer: its world load ends the window's gesture.
        AddToDevArena(r, slot);
        return true;
    }
    int level = 0, points = 0;
    uint64_t experience = 0;
    DevPlayerProgress(slot, &level, &experience, &points);
    uint8_t result = kRefuseShut;
    if (r.state == DevEventState::Running) result = kRefuseRunning;
    else if (r.state == DevEventState::Open && level < r.lowestLevel) result = kRefuseLevel;
    else if (r.state == DevEventState::Open && static_cast<int>(r.members.size()) >= r.players) result = kRefuseFull;
    LogEvent("tower: entry of %s refused: %s", DevPlayerName(slot).c_str(), refusal);
    CStreamPacketEngine f = Frame(0x01);
    f.AddByte(result, false);
    SendToDevPlayer(slot, f);
    return true;
}
