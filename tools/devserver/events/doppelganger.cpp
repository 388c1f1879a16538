// The Doppelganger road: one shadow at a time walks from the road's start to its far end, a step every
// two seconds; a kill by an entrant sends it back to the start, one that arrives has escaped. The goal's
// escapes lose the round; the clock run out with fewer wins it, each entrant paid.
#include "devserver/events/doppelganger.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "devserver/events/arena_rounds.h"
#include "devserver/items/bag.h"
#include "core/packet_reader.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

namespace {

constexpr uint8_t kEntryTalk = 35;
// BF 0E's answers.
constexpr uint8_t kEntered = 0, kLocked = 1, kFull = 3;
constexpr uint8_t kRunning = 2;  // BF 10's state that opens the frame
// BF 13's results.
constexpr uint8_t kTimeUp = 0, kBrokeThrough = 1, kHeld = 2;
constexpr uint8_t kMarkerOn = 0, kMarkerOff = 1;
constexpr int kWeakestStep = DEV_DOPPELGANGER_STEPS;

struct Start {
    int slot, x, y;
};

DevArenaRound* s_Road = nullptr;
uint32_t s_ShadowSince = 0;
int s_Escaped = 0;
int s_ShadowStep = -1;      // the step last told
uint32_t s_SecondsTold = 0;
std::vector<Start> s_Starts;  // where each entrant arrived

CStreamPacketEngine Frame(uint8_t sub) { return DevArenaFrame(0xBF, sub); }

void SendByte(int slot, uint8_t sub, uint8_t value) {
    CStreamPacketEngine f = Frame(sub);
    f.AddByte(value, false);
    SendToDevPlayer(slot, f);
}

void TellAll(uint8_t sub, uint8_t first, int second = -1) {
    CStreamPacketEngine f = Frame(sub);
    f.AddByte(first, false);
    if (second >= 0) f.AddByte(static_cast<uint8_t>(second), false);
    SendToDevArena(*s_Road, f);
}

// A member's step: one nearer the far end for every tile it stands from where it arrived.
uint8_t MemberStep(const DevArenaMember& m) {
    DevPlayerState state{};
    if (!DevPlayerStateOf(m.slot, &state)) return kWeakestStep;
    for (const Start& s : s_Starts)
        if (s.slot == m.slot) {
            const int walked = std::max(std::abs(state.x - s.x), std::abs(state.y - s.y));
            return static_cast<uint8_t>(kWeakestStep - std::min(walked, kWeakestStep));
        }
    return kWeakestStep;
}

// BF 12: the time left and every entrant's place.
void TellPlaces(uint32_t secondsLeft) {
    CStreamPacketEngine f = Frame(0x12);
    f.AddWord(static_cast<uint16_t>(std::min<uint32_t>(secondsLeft, 0xFFFF)), false);
    f.AddByte(static_cast<uint8_t>(s_Road->members.size()), false).AddByte(0, false);
    for (const DevArenaMember& m : s_Road->members)
        f.AddWord(m.key, false).AddByte(0, false).AddByte(MemberStep(m), false);
    SendToDevArena(*s_Road, f);
}

void NewShadow() {
    s_ShadowSince = DevArenaNow();
    s_ShadowStep = -1;
}

void Result(uint8_t result, bool paid) {
    for (const DevArenaMember& m : s_Road->members) {
        if (paid) PayDevArenaMember(*s_Road, m);
        SendByte(m.slot, 0x13, result);
    }
    static const char* const kOutcomes[] = {"with the time up", "lost: the shadows broke through", "won: the line held"};
    EndDevArena(*s_Road, kOutcomes[result]);
}

void Talk(DevArenaRound& r, int slot) {
    // The window's status: 0 lets the hero in, else the minutes until the road opens (at most 255).
    const int minutes = DevArenaMinutesToOpen(r, DevArenaWallClock());
    const uint8_t status =
        r.state == DevEventState::Open ? 0 : static_cast<uint8_t>(minutes < 0 ? 255 : std::clamp(minutes, 1, 255));
    CStreamPacketEngine f = DevArenaFrame(0x30, kEntryTalk);
    f.AddByte(status, false).AddByte(0, false);
    SendToDevPlayer(slot, f);
}

void Begin(DevArenaRound& r) {
    s_Escaped = 0;
    s_SecondsTold = 0;
    NewShadow();
    TellAll(0x10, kRunning);
    TellAll(0x14, static_cast<uint8_t>(r.goal), 0);
    TellAll(0x0F, 0);
}

void Run(DevArenaRound& r) {
    const uint32_t ran = DevArenaNow() - r.since;
    int walked = static_cast<int>((DevArenaNow() - s_ShadowSince) / DEV_SHADOW_STEP_MS);
    if (walked >= kWeakestStep) {
        ++s_Escaped;
        LogEvent("doppelganger: a shadow escapes (%d of %d)", s_Escaped, r.goal);
        TellAll(0x14, static_cast<uint8_t>(r.goal), s_Escaped);
        if (s_Escaped >= r.goal) {
            TellAll(0x11, kMarkerOff, 0);
            Result(kBrokeThrough, false);
            return;
        }
        NewShadow();
        walked = 0;
    }
    const int step = kWeakestStep - walked;
    if (step != s_ShadowStep) {
        s_ShadowStep = step;
        TellAll(0x11, kMarkerOn, step);
    }
    const uint32_t left = DevArenaSecondsLeft(r);
    if (left != s_SecondsTold) {
        s_SecondsTold = left;
        TellPlaces(left);
        TellAll(0x0F, static_cast<uint8_t>(static_cast<uint64_t>(ran) * DEV_DOPPELGANGER_STEPS / r.runMs));
    }
}

void Finish(DevArenaRound&, bool timeUp) { Result(timeUp ? kHeld : kTimeUp, timeUp); }

// A kill stops the shadow on the road; the next starts from the beginning.
void Kill(DevArenaRound&, DevArenaMember& m) {
    LogEvent("doppelganger: %s stops a shadow at step %d", DevPlayerName(m.slot).c_str(), s_ShadowStep);
    TellAll(0x11, kMarkerOff, 0);
    NewShadow();
}

void Left(DevArenaRound&, int slot) {
    s_Starts.erase(std::remove_if(s_Starts.begin(), s_Starts.end(), [&](const Start& s) { return s.slot == slot; }),
                   s_Starts.end());
}

bool IsEntryItem(const DevStoredItem& item) {
    return (item.type == DEV_DOPPELGANGER_TICKET && item.level == 0) || item.type == DEV_DOPPELGANGER_CARD;
}

}  // namespace

void InitDevDoppelganger(const std::string& dataDir) {
    s_Starts.clear();
    s_Road = RegisterDevArena(dataDir, "doppelganger", {Talk, Begin, Run, Finish, Kill, Left});
}

bool OnDoppelgangerEntry(int slot, PacketReader& fields) {
    // The window names the ticket's bag cell, not its wire slot.
    const int place = fields.Byte() + DEV_FIRST_BAG_SLOT;
    if (fields.Overrun()) return false;
    if (!s_Road || !DevPlayerCanAct(slot)) return true;
    const char* refusal = DevArenaRefusal(*s_Road, slot);
    bool item = false;
    for (const DevStoredItem& stored : LoadDevItems(DevPlayerName(slot)))
        if (stored.place == place && IsEntryItem(stored)) item = true;
    if (!refusal && !item) refusal = "no ticket there";
    if (!refusal && !UseUpDevPlayerItem(slot, place)) refusal = "the ticket could not be used";
    if (refusal) {
        LogEvent("doppelganger: entry of %s refused: %s", DevPlayerName(slot).c_str(), refusal);
        const bool full = static_cast<int>(s_Road->members.size()) >= s_Road->players;
        SendByte(slot, 0x0E, full ? kFull : kLocked);
        return true;
    }
    SendByte(slot, 0x0E, kEntered);
    if (!AddToDevArena(*s_Road, slot)) return true;
    DevPlayerState state{};
    if (DevPlayerStateOf(slot, &state)) {
        Left(*s_Road, slot);
        s_Starts.push_back({slot, state.x, state.y});
    }
    return true;
}
