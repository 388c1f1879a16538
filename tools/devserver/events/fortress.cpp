// The fortress: its entrants clear three zones in turn, each of the goal's kills, within the round's
// time. The last zone cleared wins the round and pays each entrant; the time run out loses it.
#include "devserver/events/fortress.h"

#include <algorithm>

#include "devserver/events/arena_rounds.h"
#include "devserver/items/bag.h"
#include "core/packet_reader.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

namespace {

constexpr uint8_t kEntryTalk = 36;
// F7 02's results: granted, not open (with the wait), no pass, a party only, full, too weak.
constexpr uint8_t kGranted = 0, kNotOpen = 1, kNoPass = 2, kFull = 4, kTooWeak = 5;
// F7 04's modes: getting ready, fighting.
constexpr uint8_t kPrepare = 0, kFighting = 2;
// F7 06's outcomes.
constexpr uint8_t kHeld = 0, kTimeUp = 1, kCleared = 2;
constexpr uint8_t kClearSky = 0, kStorm = 1;  // the last zone's weather

DevArenaRound* s_Fortress = nullptr;
int s_Zone = 1;
int s_Left = 0;  // kills the zone still needs
uint32_t s_SecondsTold = 0;

CStreamPacketEngine Frame(uint8_t sub, uint8_t result) {
    CStreamPacketEngine f = DevArenaFrame(0xF7, sub);
    f.AddByte(result, false);
    return f;
}

uint32_t MsLeft(const DevArenaRound& r) { return DevArenaSecondsLeft(r) * 1000; }

// F7 02 granted: the zone, the kills it needs, its weather and the time left.
void SendZone(int slot, const DevArenaRound& r) {
    CStreamPacketEngine f = Frame(0x02, kGranted);
    f.AddByte(static_cast<uint8_t>(s_Zone), false).AddByte(static_cast<uint8_t>(s_Left), false);
    f.AddByte(s_Zone == DEV_FORTRESS_ZONES ? kStorm : kClearSky, false);
    f.AddDword(MsLeft(r), false);
    SendToDevPlayer(slot, f);
}

void SendRefusal(int slot, uint8_t result, uint32_t waitMs) {
    CStreamPacketEngine f = Frame(0x02, result);
    // Only the wait's time is read; the others go out zero-padded.
    f.AddZeros(3, false);
    f.AddDword(result == kNotOpen ? waitMs : 0, false);
    SendToDevPlayer(slot, f);
}

// F7 04 to every entrant: the mode, the time left and the kills the zone still needs.
void TellTimer(const DevArenaRound& r) {
    CStreamPacketEngine f = Frame(0x04, r.state == DevEventState::Running ? kFighting : kPrepare);
    f.AddZeros(3, false);
    f.AddDword(MsLeft(r), false).AddByte(static_cast<uint8_t>(s_Left), false);
    SendToDevArena(r, f);
}

void Outcome(DevArenaRound& r, uint8_t outcome) {
    for (const DevArenaMember& m : r.members) {
        const uint32_t paid = outcome == kCleared ? PayDevArenaMember(r, m) : 0;
        CStreamPacketEngine f = Frame(0x06, outcome);
        f.AddZeros(3, false);
        f.AddDword(paid, false);
        SendToDevPlayer(m.slot, f);
    }
    static const char* const kOutcomes[] = {"held against its entrants", "with the time up", "won: every zone cleared"};
    EndDevArena(r, kOutcomes[outcome]);
}

void Talk(DevArenaRound&, int slot) {
    CStreamPacketEngine f = DevArenaFrame(0x30, kEntryTalk);
    f.AddByte(0, false).AddByte(0, false);
    SendToDevPlayer(slot, f);
}

void Begin(DevArenaRound& r) {
    s_Zone = 1;
    s_Left = r.goal;
    s_SecondsTold = 0;
    for (const DevArenaMember& m : r.members) SendZone(m.slot, r);
    LogEvent("fortress: zone %d of %d, %d kills", s_Zone, DEV_FORTRESS_ZONES, s_Left);
}

void Run(DevArenaRound& r) {
    const uint32_t left = DevArenaSecondsLeft(r);
    if (left == s_SecondsTold) return;
    s_SecondsTold = left;
    TellTimer(r);
}

void Finish(DevArenaRound& r, bool timeUp) { Outcome(r, timeUp ? kTimeUp : kHeld); }

void Kill(DevArenaRound& r, DevArenaMember&) {
    if (--s_Left > 0) {
        for (const DevArenaMember& m : r.members) SendZone(m.slot, r);
        TellTimer(r);
        return;
    }
    LogEvent("fortress: zone %d cleared", s_Zone);
    if (s_Zone == DEV_FORTRESS_ZONES) {
        Outcome(r, kCleared);
        return;
    }
    ++s_Zone;
    s_Left = r.goal;
    for (const DevArenaMember& m : r.members) SendZone(m.slot, r);
    TellTimer(r);
    LogEvent("fortress: zone %d of %d, %d kills", s_Zone, DEV_FORTRESS_ZONES, s_Left);
}

// The wire slot of a pass in the bag; -1 for none.
int PassPlace(int slot) {
    for (const DevStoredItem& item : LoadDevItems(DevPlayerName(slot)))
        if (item.type == DEV_FORTRESS_PASS && item.place >= DEV_FIRST_BAG_SLOT) return item.place;
    return -1;
}

}  // namespace

void InitDevFortress(const std::string& dataDir) {
    s_Fortress = RegisterDevArena(dataDir, "fortress", {Talk, Begin, Run, Finish, Kill, nullptr});
}

bool OnFortressEntry(int slot, PacketReader& fields) {
    fields.Byte();
    if (fields.Overrun()) return false;
    if (!s_Fortress || !DevPlayerCanAct(slot)) return true;
    DevArenaRound& r = *s_Fortress;
    const char* refusal = DevArenaRefusal(r, slot);
    int level = 0, points = 0;
    uint64_t experience = 0;
    DevPlayerProgress(slot, &level, &experience, &points);
    uint8_t result = kGranted;
    if (r.state != DevEventState::Open) result = kNotOpen;
    else if (level < r.lowestLevel || level > r.highestLevel) result = kTooWeak;
    else if (static_cast<int>(r.members.size()) >= r.players) result = kFull;
    else if (refusal) result = kNotOpen;
    const int place = refusal ? -1 : PassPlace(slot);
    if (!refusal && place < 0) refusal = "no pass", result = kNoPass;
    if (!refusal && !UseUpDevPlayerItem(slot, place)) refusal = "the pass could not be used", result = kNoPass;
    if (refusal) {
        const int minutes = DevArenaMinutesToOpen(r, DevArenaWallClock());
        LogEvent("fortress: entry of %s refused: %s", DevPlayerName(slot).c_str(), refusal);
        SendRefusal(slot, result, minutes < 0 ? 0 : static_cast<uint32_t>(minutes) * 60000);
        return true;
    }
    s_Zone = 1;
    s_Left = r.goal;
    SendZone(slot, r);
    if (AddToDevArena(r, slot)) TellTimer(r);
    return true;
}
