// The dev server's duels: a player asks another in view, who accepts or refuses; each blow between the two
// scores and takes a share of the struck one's bars, the first to the winning score wins and both are told
// the result; either may end it. Others watch a running duel from the channel NPC until they leave.
#include "devserver/social/duels.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/packet_reader.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/world.h"

namespace {

constexpr int MAX_SLOTS = DEV_MAX_SLOTS;
constexpr size_t NAME_BYTES = 10;
// Results of the start answer as the client reads them.
constexpr uint8_t STARTED = 0, REFUSED_BY_THEM = 15, CANNOT = 16;
// The buff that makes its hero a spectator; what a spectator's leave is answered with.
constexpr uint8_t SPECTATOR_BUFF = 98, LEFT = 0;
// The countdown kind of a duel, whose end the client clears it at.
constexpr uint8_t DUEL_COUNTDOWN = 2;

struct Duel {
    int opponent = -1;    // the slot it duels, -1: none
    int invitedBy = -1;   // the slot whose invitation waits for its answer
    int score = 0;
    int watches = -1;     // the slot of the duellist whose duel it watches, -1: none
    uint32_t startedAt = 0;  // when the duel began (DevWorldNowMs)
    int secondsTold = -1;    // the seconds left its duellist was told last
};

Duel s_Duels[MAX_SLOTS];

bool IsSlot(int slot) { return slot >= 0 && slot < MAX_SLOTS; }

void AddName(CStreamPacketEngine& e, int slot) {
    const std::string name = DevPlayerName(slot);
    char bytes[NAME_BYTES] = {};
    std::memcpy(bytes, name.data(), std::min(name.size(), NAME_BYTES));
    e.AddData(bytes, NAME_BYTES, false);
}

// C1 AA [sub][result][key of the other, high byte first][its name]: the start and end answers; other -1
// (nobody of that key) leaves both zero.
void SendAbout(int to, uint8_t sub, uint8_t result, int other) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xAA);
    e.AddByte(sub, false).AddByte(result, false).AddWordBE(other >= 0 ? DevPlayerKey(other) : 0, false);
    if (other >= 0)
        AddName(e, other);
    else
        e.AddZeros(NAME_BYTES, false);
    SendToDevPlayer(to, e);
}

// C1 AA 02 [key of the one who asks][its name]: the invitation carries no result byte.
void SendInvitation(int to, int from) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xAA);
    e.AddByte(0x02, false).AddWordBE(DevPlayerKey(from), false);
    AddName(e, from);
    SendToDevPlayer(to, e);
}

// C1 AA 0C [winner's name][loser's name] to both.
void SendResult(int winner, int loser) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xAA);
    e.AddByte(0x0C, false);
    AddName(e, winner);
    AddName(e, loser);
    SendToDevPlayer(winner, e);
    SendToDevPlayer(loser, e);
}

// The slot watches the duel of the slot a (either duellist).
bool Watches(int slot, int a) {
    const int w = s_Duels[slot].watches;
    return w >= 0 && (w == a || w == s_Duels[a].opponent);
}

// The frame to both duellists of a's duel and to everyone watching it but `except`.
void SendToDuel(int a, CStreamPacketEngine& e, int except = -1) {
    for (int s = 0; s < MAX_SLOTS; ++s)
        if (s != except && (s == a || s == s_Duels[a].opponent || Watches(s, a))) SendToDevPlayer(s, e);
}

// C1 AA 04 [key A][key B][score A][score B] to the duel, or to the slot `to` alone.
void SendScore(int a, int to = -1) {
    const int b = s_Duels[a].opponent;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xAA);
    e.AddByte(0x04, false).AddWordBE(DevPlayerKey(a), false).AddWordBE(DevPlayerKey(b), false);
    e.AddByte(static_cast<uint8_t>(s_Duels[a].score), false).AddByte(static_cast<uint8_t>(s_Duels[b].score), false);
    if (to >= 0) SendToDevPlayer(to, e);
    else SendToDuel(a, e);
}

// A duellist's bars: each blow it has taken empties an equal share of both.
uint8_t BarsOf(int slot) {
    const int taken = std::min(s_Duels[s_Duels[slot].opponent].score, DEV_DUEL_WINNING_SCORE);
    return static_cast<uint8_t>(100 - 100 * taken / DEV_DUEL_WINNING_SCORE);
}

// C1 AA 05 [key A][key B][HP A][HP B][SD A][SD B], percents, to the duel.
void SendBars(int a) {
    const int b = s_Duels[a].opponent;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xAA);
    e.AddByte(0x05, false).AddWordBE(DevPlayerKey(a), false).AddWordBE(DevPlayerKey(b), false);
    e.AddByte(BarsOf(a), false).AddByte(BarsOf(b), false).AddByte(BarsOf(a), false).AddByte(BarsOf(b), false);
    SendToDuel(a, e);
}

// C1 AA [sub][result]: the bars filled again (0D) or the watch ended (09).
void SendResultOnly(int to, uint8_t sub, uint8_t result) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xAA);
    e.AddByte(sub, false).AddByte(result, false);
    SendToDevPlayer(to, e);
}

// C1 07 [1 on, 0 off][the hero's key, high byte first][buff]: the spectator buff of the slot's hero.
void SendSpectatorBuff(int slot, bool on) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x07);
    e.AddByte(on ? 1 : 0, false).AddWordBE(DevPlayerKey(slot), false).AddByte(SPECTATOR_BUFF, false);
    SendToDevPlayer(slot, e);
}

// C1 AA [08 came, 0A went][the spectator's name] to the rest of the duel it watches.
void SendWatcherChange(int slot, uint8_t sub) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xAA);
    e.AddByte(sub, false);
    AddName(e, slot);
    SendToDuel(s_Duels[slot].watches, e, slot);
}

// C1 AA 0B [count][names]: everyone watching a's duel, to the slot.
void SendWatchers(int to, int a) {
    std::vector<int> watching;
    for (int s = 0; s < MAX_SLOTS; ++s)
        if (Watches(s, a)) watching.push_back(s);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xAA);
    e.AddByte(0x0B, false).AddByte(static_cast<uint8_t>(watching.size()), false);
    for (int s : watching) AddName(e, s);
    SendToDevPlayer(to, e);
}

// The slot stops watching: it is told (AA 09 0) and loses the buff; the rest of the duel is told it went.
void StopWatching(int slot, const char* why) {
    if (s_Duels[slot].watches < 0) return;
    LogEvent("duel: %s stops watching (%s)", DevPlayerName(slot).c_str(), why);
    SendWatcherChange(slot, 0x0A);
    s_Duels[slot].watches = -1;
    SendResultOnly(slot, 0x09, LEFT);
    SendSpectatorBuff(slot, false);
}

// C1 F3 22 [kind 2, a duel][0][seconds, low byte first]: the duel's countdown to the duellist.
void SendSecondsLeft(int to, int seconds) {
    s_Duels[to].secondsTold = seconds;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(0x22, false).AddByte(DUEL_COUNTDOWN, false).AddByte(0, false);
    e.AddWord(static_cast<uint16_t>(seconds), false);
    SendToDevPlayer(to, e);
}

// C1 F3 24 [state][own name][0][own score][other's name][other's score], scores low byte first: the
// two-side result panel, the receiving duellist first. State 0 a draw, 1 it leads, 2 the other leads.
void SendEventResult(int to, int other) {
    const int own = s_Duels[to].score, theirs = s_Duels[other].score;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(0x24, false).AddByte(own == theirs ? 0 : own > theirs ? 1 : 2, false);
    AddName(e, to);
    e.AddByte(0, false).AddWord(static_cast<uint16_t>(own), false);
    AddName(e, other);
    e.AddWord(static_cast<uint16_t>(theirs), false);
    SendToDevPlayer(to, e);
}

// How a duel ended: which ends show the two scores on the result panel.
enum class End { Won, Panel, Quiet };

// Both duellists are told the end and are free again; whoever watched them stops. A duel that the time
// or a duellist's word ended shows both its score on the result panel (the winning blow has its own box;
// one that left or died leaves the other's screen as it was).
void Finish(int a, const char* why, End end = End::Panel) {
    const int b = s_Duels[a].opponent;
    if (b < 0) return;
    if (end == End::Panel) {
        SendEventResult(a, b);
        SendEventResult(b, a);
    }
    for (int s = 0; s < MAX_SLOTS; ++s)
        if (Watches(s, a)) StopWatching(s, "the duel ended");
    LogEvent("duel: %s and %s end their duel (%s) at %d:%d", DevPlayerName(a).c_str(), DevPlayerName(b).c_str(), why,
             s_Duels[a].score, s_Duels[b].score);
    s_Duels[a] = Duel();
    s_Duels[b] = Duel();
    SendAbout(a, 0x03, 0, b);
    SendAbout(b, 0x03, 0, a);
}

// Whether the slot may take part in a new duel now.
bool Free(int slot) {
    return DevPlayerCanBeStruck(slot) && s_Duels[slot].opponent < 0 && s_Duels[slot].watches < 0;
}

}  // namespace

void ResetDevDuels() {
    for (Duel& d : s_Duels) d = Duel();
}

void EndDevDuelOf(int slot, const char* why) {
    if (!IsSlot(slot)) return;
    StopWatching(slot, why);
    Finish(slot, why, End::Quiet);
    for (Duel& d : s_Duels)
        if (d.invitedBy == slot) d.invitedBy = -1;
    s_Duels[slot] = Duel();
}

void TickDevDuels(uint32_t nowMs) {
    for (int a = 0; a < MAX_SLOTS; ++a) {
        const int b = s_Duels[a].opponent;
        if (b < a) continue;
        const uint32_t passed = (nowMs - s_Duels[a].startedAt) / 1000;
        const int left = passed >= static_cast<uint32_t>(DEV_DUEL_SECONDS) ? 0 : DEV_DUEL_SECONDS - static_cast<int>(passed);
        if (left == 0) {
            Finish(a, "the time ran out");
            continue;
        }
        if (left == s_Duels[a].secondsTold) continue;
        SendSecondsLeft(a, left);
        SendSecondsLeft(b, left);
    }
}

int RunningDevDuels(int (*pairs)[2], int most) {
    int n = 0;
    for (int a = 0; a < MAX_SLOTS && n < most; ++a)
        if (s_Duels[a].opponent > a) {
            pairs[n][0] = a;
            pairs[n][1] = s_Duels[a].opponent;
            ++n;
        }
    return n;
}

bool DevDuelBlow(int slot, uint16_t key) {
    if (!IsSlot(slot)) return false;
    const int target = DevPlayerSlotOfKey(key);
    if (target < 0 || s_Duels[slot].opponent != target) return false;
    Duel& d = s_Duels[slot];
    ++d.score;
    LogEvent("duel: %s scores against %s (%d:%d)", DevPlayerName(slot).c_str(), DevPlayerName(target).c_str(), d.score,
             s_Duels[target].score);
    SendScore(slot);
    SendBars(slot);
    if (d.score >= DEV_DUEL_WINNING_SCORE) {
        SendResult(slot, target);
        Finish(slot, "won", End::Won);
    }
    return true;
}

// [key of the one asked, high byte first][its name].
bool OnDuelRequest(int slot, PacketReader& fields) {
    const uint16_t key = fields.WordBE();
    fields.Skip(NAME_BYTES);
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    const int target = DevPlayerSlotOfKey(static_cast<uint16_t>(key & 0x7FFF));
    if (target < 0 || target == slot || !Free(slot) || !Free(target) || !DevPlayerSees(slot, target) ||
        s_Duels[target].invitedBy >= 0) {
        LogEvent("duel: %s may not ask key %u for a duel", DevPlayerName(slot).c_str(), key);
        SendAbout(slot, 0x01, CANNOT, target >= 0 && target != slot ? target : -1);
        return true;
    }
    s_Duels[target].invitedBy = slot;
    LogEvent("duel: %s asks %s for a duel", DevPlayerName(slot).c_str(), DevPlayerName(target).c_str());
    SendInvitation(target, slot);
    return true;
}

// [answer: 1 accepts][key of the one who asked, high byte first][its name].
bool OnDuelAnswer(int slot, PacketReader& fields) {
    const uint8_t answer = fields.Byte();
    const uint16_t key = fields.WordBE();
    fields.Skip(NAME_BYTES);
    if (fields.Overrun()) return false;
    if (!IsSlot(slot)) return true;
    const int challenger = s_Duels[slot].invitedBy;
    if (challenger < 0 || DevPlayerKey(challenger) != key) {
        LogEvent("duel: an answer of slot %d to no invitation", slot);
        return true;
    }
    s_Duels[slot].invitedBy = -1;
    if (answer != 1) {
        LogEvent("duel: %s refuses %s", DevPlayerName(slot).c_str(), DevPlayerName(challenger).c_str());
        SendAbout(challenger, 0x01, REFUSED_BY_THEM, slot);
        return true;
    }
    if (!Free(slot) || !Free(challenger)) {
        SendAbout(challenger, 0x01, CANNOT, slot);
        return true;
    }
    s_Duels[slot] = Duel();
    s_Duels[challenger] = Duel();
    s_Duels[slot].opponent = challenger;
    s_Duels[challenger].opponent = slot;
    LogEvent("duel: %s and %s start a duel", DevPlayerName(challenger).c_str(), DevPlayerName(slot).c_str());
    SendAbout(challenger, 0x01, STARTED, slot);
    SendAbout(slot, 0x01, STARTED, challenger);
    SendResultOnly(challenger, 0x0D, STARTED);
    SendResultOnly(slot, 0x0D, STARTED);
    SendScore(challenger);
    s_Duels[challenger].startedAt = s_Duels[slot].startedAt = DevWorldNowMs();
    SendSecondsLeft(challenger, DEV_DUEL_SECONDS);
    SendSecondsLeft(slot, DEV_DUEL_SECONDS);
    return true;
}

bool OnDuelEnd(int slot, PacketReader&) {
    if (IsSlot(slot)) Finish(slot, "ended by one");
    return true;
}

bool MayWatchDevDuel(int slot, int a) {
    return IsSlot(slot) && IsSlot(a) && s_Duels[a].opponent >= 0 && Free(slot);
}

void WatchDevDuel(int slot, int a) {
    if (!MayWatchDevDuel(slot, a)) return;
    s_Duels[slot].watches = a;
    LogEvent("duel: %s watches %s and %s", DevPlayerName(slot).c_str(), DevPlayerName(a).c_str(),
             DevPlayerName(s_Duels[a].opponent).c_str());
    SendSpectatorBuff(slot, true);
    SendWatchers(slot, a);
    SendWatcherChange(slot, 0x08);
    // Its frame starts from the duel as it stands.
    SendScore(a, slot);
    SendBars(a);
}

// [channel]: the spectator leaves the duel it watches.
bool OnDuelWatchEnd(int slot, PacketReader& fields) {
    fields.Byte();
    if (fields.Overrun()) return false;
    if (!IsSlot(slot) || s_Duels[slot].watches < 0) {
        LogEvent("duel: slot %d leaves no duel it watches", slot);
        return true;
    }
    StopWatching(slot, "it left");
    return true;
}
