// The dev server's timed events: each castle, square or keep of Data/Server/events.txt opens for entry at
// its start times (or the operator's word), its entrants fight in its world against the clock, and the
// round ends with its result (a castle or keep won or lost, a square's ranking) and the entrants sent home.
#include "devserver/events/events.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "devserver/social/chat.h"
#include "common/text_rows.h"
#include "core/packet_reader.h"
#include "devserver/events/event_times.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "devserver/request_log.h"
#include "devserver/items/bag.h"
#include "devserver/slots.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

namespace {

constexpr uint32_t kWarnMs = 30000;   // the client's start notice counts down from 30 seconds
constexpr uint8_t kStartNotice = 3;   // C1 92's state for "begins in %d seconds"
constexpr uint8_t kSquareStartNotice = 0;  // the square's own "begins in %d seconds"
constexpr uint8_t kKeepStartNotice = 10;   // the keep's own
constexpr uint8_t kKeepResult = 254;
constexpr uint32_t kLastMinutesMs = 180000;  // the client's "three minutes left" sound
// The 0x9E sounds.
constexpr uint16_t kSoundLastMinutes = 0, kSoundStart = 1, kSoundEnd = 2;
constexpr uint8_t kCastleResult = 255;
constexpr int kSquareWorld = 9;       // the client runs its ranking match there
constexpr int kSquarePointsPerKill = 10;
constexpr size_t kSquareRanked = 10;  // rows of the ranking besides the entrant's own
constexpr uint16_t kNoCharacter = 0xFFFF;
// The 0x9B message types the castle's match reads; the keep's match reads these plus its own offset.
constexpr uint8_t kMatchStart = 0, kMatchRunning = 1, kMatchEnd = 2;
constexpr uint8_t kKeepMatchTypes = 5;
// The 0x91 answer's kinds, as the entry items ask.
constexpr uint8_t kAskSquare = 1, kAskCastle = 2, kAskKeep = 4;
constexpr int kWeekMinutes = 7 * 24 * 60;
constexpr size_t kNameBytes = 10;

struct Member {
    int slot;
    uint16_t key;
    int kills = 0;
};

struct Event {
    std::string name;
    int schedule, world, castle, lowestLevel, highestLevel, npc, arrivalGate, returnGate, players;
    uint32_t openMs, runMs, resultMs;
    int killsToWin;
    uint32_t rewardZen;
    // The round.
    DevEventState state = DevEventState::Closed;
    uint32_t since = 0;           // when the state began
    uint32_t secondsTold = 0;     // the last time left told, in seconds
    bool warned = false;
    bool lastMinutesTold = false;
    bool won = false;
    int kills = 0;
    std::vector<Member> members;
    std::set<std::string> entered;  // the characters let in this round: each once, though it leaves
    long openedMinute = -1;       // the timetable's minute it was last opened at: once a minute
    // A square (its world is the client's ranking world) instead of a castle: no win, a ranking.
    bool Square() const { return world == kSquareWorld; }
    // A keep (one of the client's keep worlds): entered by its ticket's use, not by a herald.
    bool Keep() const { return (world >= 18 && world <= 23) || world == 53; }
    const char* Kind() const { return Square() ? "square" : Keep() ? "keep" : "castle"; }
};

std::vector<Event> s_Events;
uint32_t s_Now = 0;

const char* StateName(DevEventState s) {
    switch (s) {
        case DevEventState::Closed: return "closed";
        case DevEventState::Open: return "open";
        case DevEventState::Running: return "running";
        case DevEventState::Ended: return "ended";
    }
    return "";
}

Event* FindByName(const std::string& name) {
    for (Event& e : s_Events)
        if (e.name == name) return &e;
    return nullptr;
}

int WorldOf(int slot) {
    DevPlayerState state{};
    return DevPlayerStateOf(slot, &state) ? state.world : -1;
}

// The castle's panel counts the kills up to the goal, the keep's the monsters left of it.
void SendMatchState(const Event& e, const Member& m, uint8_t type, uint32_t secondsLeft) {
    CStreamPacketEngine f;
    f.Init(0xC1, 0x9B);
    f.AddByte(static_cast<uint8_t>(e.Keep() ? type + kKeepMatchTypes : type), false);
    f.AddWord(static_cast<uint16_t>(std::min<uint32_t>(secondsLeft, 0xFFFF)), false);
    f.AddWord(static_cast<uint16_t>(std::min(e.killsToWin, 0xFFFE)), false);
    const int counted = e.Keep() ? std::max(e.killsToWin - e.kills, 0) : e.kills;
    f.AddWord(static_cast<uint16_t>(std::min(counted, 0xFFFE)), false);
    f.AddWord(kNoCharacter, false);
    f.AddByte(0, false);
    SendToDevPlayer(m.slot, f);
}

uint32_t SecondsLeft(const Event& e) {
    const uint32_t ran = s_Now - e.since;
    return ran >= e.runMs ? 0 : (e.runMs - ran + 999) / 1000;
}

// The castle's timer panel; a square has none.
void TellEveryone(const Event& e, uint8_t type) {
    if (e.Square()) return;
    const uint32_t left = type == kMatchEnd ? 0 : SecondsLeft(e);
    for (const Member& m : e.members) SendMatchState(e, m, type, left);
}

// C1 9E: one of the client's event sounds to everyone inside.
void SoundToEveryone(const Event& e, uint16_t sound) {
    CStreamPacketEngine f;
    f.Init(0xC1, 0x9E);
    f.AddByte(0, false).AddWord(sound, false);
    for (const Member& m : e.members) SendToDevPlayer(m.slot, f);
}

// C1 93: the castle's result for one entrant, with its own kills, the zen each was paid and how many
// lasted to the end; the keep's with the monsters left, the zen and no players defeated (nobody fights
// another there).
void SendResult(const Event& e, const Member& m, uint32_t paid) {
    CStreamPacketEngine f;
    f.Init(0xC1, 0x93);
    f.AddByte(e.won ? 1 : 0, false).AddByte(e.Keep() ? kKeepResult : kCastleResult, false);
    const std::string name = DevPlayerName(m.slot);
    f.AddData(name.data(), std::min(name.size(), kNameBytes), false);
    f.AddZeros(kNameBytes - std::min(name.size(), kNameBytes) + 2, false);
    if (e.Keep()) {
        f.AddDword(static_cast<uint32_t>(std::max(e.killsToWin - e.kills, 0)), false);
        f.AddDword(paid, false);
        f.AddDword(0, false);
    } else {
        f.AddDword(static_cast<uint32_t>(m.kills), false);
        f.AddDword(paid, false);
        f.AddDword(static_cast<uint32_t>(e.members.size()), false);
    }
    SendToDevPlayer(m.slot, f);
}

// The entrants by kills, most first (the first to enter first among equals).
std::vector<const Member*> Ranking(const Event& e) {
    std::vector<const Member*> out;
    for (const Member& m : e.members) out.push_back(&m);
    std::stable_sort(out.begin(), out.end(), [](const Member* a, const Member* b) { return a->kills > b->kills; });
    return out;
}

void AddRankRecord(CStreamPacketEngine& f, const Member& m, uint32_t paid) {
    const std::string name = DevPlayerName(m.slot);
    f.AddData(name.data(), std::min(name.size(), kNameBytes), false);
    f.AddZeros(kNameBytes - std::min(name.size(), kNameBytes) + 2, false);
    f.AddDword(static_cast<uint32_t>(m.kills), false);
    f.AddDword(static_cast<uint32_t>(m.kills * kSquarePointsPerKill), false);
    f.AddDword(paid, false);
}

// C1 93 of a square to one entrant: its own rank, then its own record and the first ten of the
// ranking, each with its kills as the score, ten points a kill and the zen it was paid.
void SendRanking(const Event& e, const Member& m, const std::vector<const Member*>& ranking,
                 const std::vector<uint32_t>& paid) {
    const auto paidOf = [&](const Member* r) { return paid[static_cast<size_t>(r - e.members.data())]; };
    size_t own = 0;
    while (own < ranking.size() && ranking[own] != &m) ++own;
    const size_t ranked = std::min(ranking.size(), kSquareRanked);
    CStreamPacketEngine f;
    f.Init(0xC1, 0x93);
    f.AddByte(static_cast<uint8_t>(own + 1), false).AddByte(static_cast<uint8_t>(1 + ranked), false);
    AddRankRecord(f, m, paidOf(&m));
    for (size_t i = 0; i < ranked; ++i) AddRankRecord(f, *ranking[i], paidOf(ranking[i]));
    SendToDevPlayer(m.slot, f);
}

void SetState(Event& e, DevEventState state) {
    e.state = state;
    e.since = s_Now;
}

// Everyone of the round back home; the round is over.
void Close(Event& e) {
    for (const Member& m : e.members)
        if (!SendDevPlayerToGate(m.slot, static_cast<uint16_t>(e.returnGate)))
            LogEvent("event: %s cannot be sent home from %s", DevPlayerName(m.slot).c_str(), e.name.c_str());
    LogEvent("event: %s closes, %zu sent home", e.name.c_str(), e.members.size());
    e.members.clear();
    SetState(e, DevEventState::Closed);
}

void Open(Event& e) {
    e.members.clear();
    e.entered.clear();
    e.kills = 0;
    e.won = false;
    e.warned = false;
    e.lastMinutesTold = false;
    SetState(e, DevEventState::Open);
    // A keep has no herald: its sigil's use lets in.
    const int told = SendDevNoticeToAll(DEV_NOTICE_SYSTEM, "The " + e.name + " " + e.Kind() + " is open: its " +
                                                               (e.Keep() ? "sigil" : "herald") + " lets you in.");
    LogEvent("event: %s opens for entry for %u s (%d players told)", e.name.c_str(), e.openMs / 1000, told);
}

void Start(Event& e) {
    if (e.members.empty()) {
        LogEvent("event: %s starts with nobody in it", e.name.c_str());
        SetState(e, DevEventState::Closed);
        return;
    }
    SetState(e, DevEventState::Running);
    e.secondsTold = SecondsLeft(e);
    TellEveryone(e, kMatchStart);
    SoundToEveryone(e, kSoundStart);
    // A round no longer than the last minutes has no such warning.
    e.lastMinutesTold = e.runMs <= kLastMinutesMs;
    if (e.Square())
        LogEvent("event: %s starts with %zu players: %u s, %d kills for the bonus", e.name.c_str(), e.members.size(),
                 e.runMs / 1000, e.killsToWin);
    else
        LogEvent("event: %s starts with %zu players: %d kills in %u s", e.name.c_str(), e.members.size(), e.killsToWin,
                 e.runMs / 1000);
}

// A square's end: each entrant with the kills for the bonus is paid, stored before any is told, and
// every entrant is sent the ranking.
void EndSquare(Event& e) {
    SetState(e, DevEventState::Ended);
    SoundToEveryone(e, kSoundEnd);
    std::vector<uint32_t> paid(e.members.size(), 0);
    for (size_t i = 0; i < e.members.size(); ++i) {
        const Member& m = e.members[i];
        if (m.kills < e.killsToWin || e.rewardZen == 0) continue;
        if (PayDevPlayerZen(m.slot, e.rewardZen)) paid[i] = e.rewardZen;
        else LogEvent("event: %s could not be paid", DevPlayerName(m.slot).c_str());
    }
    const std::vector<const Member*> ranking = Ranking(e);
    LogEvent("event: %s ends: %zu players ranked, %s first with %d kills", e.name.c_str(), e.members.size(),
             ranking.empty() ? "nobody" : DevPlayerName(ranking[0]->slot).c_str(), ranking.empty() ? 0 : ranking[0]->kills);
    for (const Member& m : e.members) SendRanking(e, m, ranking, paid);
}

// The result: on a win each entrant is paid, stored before any is told.
void End(Event& e, bool won) {
    if (e.Square()) {
        EndSquare(e);
        return;
    }
    e.won = won;
    SetState(e, DevEventState::Ended);
    SoundToEveryone(e, kSoundEnd);
    LogEvent("event: %s ends %s: %d of %d kills, %zu players", e.name.c_str(), won ? "won" : "lost", e.kills,
             e.killsToWin, e.members.size());
    for (const Member& m : e.members) {
        const bool paid = won && e.rewardZen > 0 && PayDevPlayerZen(m.slot, e.rewardZen);
        if (won && e.rewardZen > 0 && !paid) LogEvent("event: %s could not be paid", DevPlayerName(m.slot).c_str());
        SendMatchState(e, m, kMatchEnd, 0);
        SendResult(e, m, paid ? e.rewardZen : 0);
    }
}

// An entrant who left the world, died or logged out is out of the round.
void DropGone(Event& e) {
    e.members.erase(std::remove_if(e.members.begin(), e.members.end(),
                                   [&](const Member& m) {
                                       const bool here = DevPlayerCanAct(m.slot) && DevPlayerKey(m.slot) == m.key &&
                                                         WorldOf(m.slot) == e.world;
                                       if (!here) LogEvent("event: slot %d is out of %s", m.slot, e.name.c_str());
                                       return !here;
                                   }),
                    e.members.end());
}

bool StartsAt(const Event& e, const std::tm& t) { return DevEventStartsAt(e.schedule, t); }

std::time_t s_Wall = 0;

// Seconds until the event lets in: 0 while it does, else until the next start time of its timetable
// within a week; -1 for none.
long SecondsUntilOpen(const Event& e) {
    if (e.state == DevEventState::Open) return 0;
    const std::time_t minuteStart = s_Wall - s_Wall % 60;
    for (int i = 1; i <= kWeekMinutes; ++i) {
        const std::time_t at = minuteStart + static_cast<std::time_t>(i) * 60;
        std::tm local{};
        if (localtime_r(&at, &local) && StartsAt(e, local)) return static_cast<long>(at - s_Wall);
    }
    return -1;
}

void Step(Event& e, const std::tm* local, long minute) {
    if (e.state != DevEventState::Closed) DropGone(e);
    switch (e.state) {
        case DevEventState::Closed:
            if (local && minute != e.openedMinute && StartsAt(e, *local)) {
                e.openedMinute = minute;
                Open(e);
            }
            break;
        case DevEventState::Open: {
            const uint32_t open = s_Now - e.since;
            // Told once, to those inside 30 s before the start: the client counts the notice down from 30.
            if (!e.warned && open + kWarnMs >= e.openMs) {
                e.warned = true;
                CStreamPacketEngine f;
                f.Init(0xC1, 0x92);
                f.AddByte(e.Square() ? kSquareStartNotice : e.Keep() ? kKeepStartNotice : kStartNotice, false);
                for (const Member& m : e.members) SendToDevPlayer(m.slot, f);
                LogEvent("event: %s begins in 30 s, %zu told", e.name.c_str(), e.members.size());
            }
            if (open >= e.openMs) Start(e);
            break;
        }
        case DevEventState::Running: {
            if (e.members.empty()) {
                End(e, false);
                break;
            }
            const uint32_t left = SecondsLeft(e);
            if (left == 0) {
                End(e, e.kills >= e.killsToWin);
            } else if (left != e.secondsTold) {
                e.secondsTold = left;
                TellEveryone(e, kMatchRunning);
                if (!e.lastMinutesTold && left * 1000 <= kLastMinutesMs) {
                    e.lastMinutesTold = true;
                    SoundToEveryone(e, kSoundLastMinutes);
                    LogEvent("event: %s has three minutes left", e.name.c_str());
                }
            }
            break;
        }
        case DevEventState::Ended:
            if (s_Now - e.since >= e.resultMs) Close(e);
            break;
    }
}

// A keep has no herald: its npc field names none.
Event* EventOfNpc(int npc) {
    for (Event& e : s_Events)
        if (e.npc == npc && !e.Keep()) return &e;
    return nullptr;
}

enum class Kind { Castle, Square, Keep };

Kind KindOf(const Event& e) { return e.Square() ? Kind::Square : e.Keep() ? Kind::Keep : Kind::Castle; }

// C1 9A for a castle, C1 90 for a square, C1 AF 01 for a keep.
void AnswerEntry(int slot, Kind kind, uint8_t result) {
    CStreamPacketEngine f;
    if (kind == Kind::Keep) {
        f.Init(0xC1, 0xAF);
        f.AddByte(0x01, false);
    } else {
        f.Init(0xC1, kind == Kind::Square ? 0x90 : 0x9A);
    }
    f.AddByte(result, false);
    SendToDevPlayer(slot, f);
}

// Why the player of the slot may not go into the castle with the item at the place; DEV_EVENT_ENTERED
// when it may.
uint8_t EntryRefusal(int slot, const Event* e, int place) {
    int level = 0, points = 0;
    uint64_t experience = 0;
    if (!e || !DevPlayerProgress(slot, &level, &experience, &points)) return DEV_EVENT_NO_WAY;
    if (e->state != DevEventState::Open) return DEV_EVENT_NOT_OPEN;
    if (e->entered.count(DevPlayerName(slot))) return DEV_EVENT_ENTERED_ALREADY;
    if (level < e->lowestLevel) return DEV_EVENT_LEVEL_LOW;
    if (level > e->highestLevel) return DEV_EVENT_LEVEL_HIGH;
    if (static_cast<int>(e->members.size()) >= e->players) return DEV_EVENT_FULL;
    bool ticket = false;
    for (const DevStoredItem& item : LoadDevItems(DevPlayerName(slot))) {
        if (item.place != place || place < DEV_FIRST_BAG_SLOT) continue;
        if (e->Square())
            ticket = (item.type == DEV_SQUARE_INVITATION && (item.level == 0 || item.level == e->castle)) ||
                     item.type == DEV_SQUARE_PASS;
        else if (e->Keep())
            ticket = item.type == DEV_KEEP_TICKET && item.level == e->castle;
        else
            ticket = (item.type == DEV_CASTLE_TICKET && item.level == e->castle) || item.type == DEV_CASTLE_PASS;
    }
    return ticket ? DEV_EVENT_ENTERED : DEV_EVENT_NO_TICKET;
}

const char* EntryRefusalText(uint8_t result) {
    switch (result) {
        case DEV_EVENT_NO_TICKET: return "no ticket of that castle there";
        case DEV_EVENT_NOT_OPEN: return "not open for entry";
        case DEV_EVENT_LEVEL_LOW: return "level too low";
        case DEV_EVENT_LEVEL_HIGH: return "level too high";
        case DEV_EVENT_FULL: return "full";
        case DEV_EVENT_ENTERED_ALREADY: return "the hero entered this round already";
        default: return "no such event, or no way into it";
    }
}

const char* KindName(Kind kind) { return kind == Kind::Square ? "square" : kind == Kind::Keep ? "keep" : "castle"; }

// The event of the kind and number; nullptr for none.
Event* EventOf(Kind kind, int castle) {
    for (Event& e : s_Events)
        if (KindOf(e) == kind && e.castle == castle) return &e;
    return nullptr;
}

// A castle's, a square's or a keep's entry, numbered from 1.
void Enter(int slot, Kind kind, int castle, int place) {
    Event* e = EventOf(kind, castle);
    if (e && e->state != DevEventState::Closed) DropGone(*e);
    uint8_t result = EntryRefusal(slot, e, place);
    if (result == DEV_EVENT_ENTERED && !UseUpDevPlayerItem(slot, place)) result = DEV_EVENT_NO_TICKET;
    if (result != DEV_EVENT_ENTERED) {
        LogEvent("event: entry of slot %d to %s %d refused: %s", slot, KindName(kind), castle,
                 EntryRefusalText(result));
        // The square's answer has no word for a second entry: it cannot be entered now, as for no way in.
        if ((result == DEV_EVENT_NO_WAY || result == DEV_EVENT_ENTERED_ALREADY) && kind == Kind::Square)
            result = DEV_SQUARE_NO_WAY;
        else if (result == DEV_EVENT_NO_WAY && kind == Kind::Keep)
            result = DEV_KEEP_NO_WAY;
        AnswerEntry(slot, kind, result);
        return;
    }
    AnswerEntry(slot, kind, result);
    if (!SendDevPlayerToGate(slot, static_cast<uint16_t>(e->arrivalGate))) {
        LogEvent("event: %s took the ticket but cannot stand in %s", DevPlayerName(slot).c_str(), e->name.c_str());
        return;
    }
    e->members.push_back({slot, DevPlayerKey(slot)});
    e->entered.insert(DevPlayerName(slot));
    LogEvent("event: %s enters %s (%zu players)", DevPlayerName(slot).c_str(), e->name.c_str(), e->members.size());
}

}  // namespace

void InitDevEvents(const std::string& dataDir) {
    s_Events.clear();
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Server\\events.txt").c_str());
    constexpr size_t kNumbers = 14;
    const TextRows table = ReadTextRows(path, 1 + kNumbers);
    for (const std::string& error : table.errors) LogEvent("events: %s", error.c_str());
    // schedule, world, castle, lowest and highest level, npc, arrival and return gates, players at most,
    // open, run and result seconds, kills to win, reward zen
    const long lo[kNumbers] = {0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0};
    const long hi[kNumbers] = {255, 255, 8, 400, 400, 1023, 511, 511, DEV_MAX_SLOTS, 86400, 86400, 3600, 10000,
                               100000000};
    for (const TextRow& row : table.rows) {
        long v[kNumbers] = {};
        const std::string& name = row.fields[0];
        bool ok = !name.empty() && name.size() <= 32 && !FindByName(name);
        for (size_t i = 0; ok && i < kNumbers; ++i) ok = ParseTextNumber(row.fields[i + 1], 10, lo[i], hi[i], &v[i]);
        // A square's number is its entry window's stage, 1 to 6; a castle needs a kill to be won.
        if (ok) ok = v[1] == kSquareWorld ? v[2] <= 6 : v[12] >= 1;
        if (!ok || v[3] > v[4]) {
            LogEvent("events: %s", TextRowError(path, row, "not an event row, or a name taken").c_str());
            continue;
        }
        Event e;
        e.name = name;
        e.schedule = static_cast<int>(v[0]);
        e.world = static_cast<int>(v[1]);
        e.castle = static_cast<int>(v[2]);
        e.lowestLevel = static_cast<int>(v[3]);
        e.highestLevel = static_cast<int>(v[4]);
        e.npc = static_cast<int>(v[5]);
        e.arrivalGate = static_cast<int>(v[6]);
        e.returnGate = static_cast<int>(v[7]);
        e.players = static_cast<int>(v[8]);
        e.openMs = static_cast<uint32_t>(v[9]) * 1000;
        e.runMs = static_cast<uint32_t>(v[10]) * 1000;
        e.resultMs = static_cast<uint32_t>(v[11]) * 1000;
        e.killsToWin = static_cast<int>(v[12]);
        e.rewardZen = static_cast<uint32_t>(v[13]);
        s_Events.push_back(e);
    }
    LogEvent("events: %zu events", s_Events.size());
}

void TickDevEvents(uint32_t nowMs, std::time_t wallClock) {
    s_Now = nowMs;
    s_Wall = wallClock;
    std::tm local{};
    const bool known = localtime_r(&wallClock, &local) != nullptr;
    const long minute = static_cast<long>(wallClock / 60);
    for (Event& e : s_Events) Step(e, known ? &local : nullptr, minute);
}

bool RunDevEventCommand(const std::string& words) {
    const size_t space = words.rfind(' ');
    Event* e = space == std::string::npos ? nullptr : FindByName(words.substr(0, space));
    const std::string verb = space == std::string::npos ? std::string() : words.substr(space + 1);
    if (!e || (verb != "start" && verb != "stop")) return false;
    if (verb == "start") {
        if (e->state != DevEventState::Closed) {
            LogEvent("control: %s is %s already", e->name.c_str(), StateName(e->state));
            return true;
        }
        Open(*e);
        return true;
    }
    if (e->state != DevEventState::Closed) DropGone(*e);
    if (e->state == DevEventState::Running) End(*e, false);
    else if (e->state != DevEventState::Closed) Close(*e);
    LogEvent("control: %s stopped, %s now", e->name.c_str(), StateName(e->state));
    return true;
}

bool IsDevEventWorld(int world) {
    for (const Event& e : s_Events)
        if (e.world == world) return true;
    return false;
}

DevEventState DevEventStateOf(const std::string& name) {
    const Event* e = FindByName(name);
    return e ? e->state : DevEventState::Closed;
}

bool IsDevEventNpc(int npc) { return EventOfNpc(npc) != nullptr; }

// C1 30 with talk function 6 or 4: the client opens its castle or its square entry window.
void TalkToDevEventNpc(int slot, int npc) {
    const Event* e = EventOfNpc(npc);
    if (!e) return;
    constexpr uint8_t kCastleEntryTalk = 6, kSquareEntryTalk = 4;
    CStreamPacketEngine f;
    f.Init(0xC1, 0x30);
    f.AddByte(e->Square() ? kSquareEntryTalk : kCastleEntryTalk, false).AddByte(0, false).AddByte(0, false);
    SendToDevPlayer(slot, f);
    LogEvent("event: %s talks to the herald of %s (%s)", DevPlayerName(slot).c_str(), e->name.c_str(),
             StateName(e->state));
}

void CountDevEventKill(int slot, int world) {
    for (Event& e : s_Events) {
        if (e.state != DevEventState::Running || e.world != world) continue;
        for (Member& m : e.members) {
            if (m.slot != slot || m.key != DevPlayerKey(slot)) continue;
            ++m.kills;
            ++e.kills;
            if (!e.Square() && e.kills >= e.killsToWin) {
                End(e, true);
                return;
            }
            TellEveryone(e, kMatchRunning);
            return;
        }
    }
}

bool OnCastleEntry(int slot, PacketReader& fields) {
    const uint8_t castle = fields.Byte(), place = fields.Byte();
    if (fields.Overrun()) return false;
    if (DevPlayerCanAct(slot)) Enter(slot, Kind::Castle, castle, place);
    return true;
}

bool OnSquareEntry(int slot, PacketReader& fields) {
    const uint8_t stage = fields.Byte(), place = fields.Byte();
    if (fields.Overrun()) return false;
    // The entry window counts its stages from 0 and sends the bag slot 24 up, not 12: one wire slot on.
    if (DevPlayerCanAct(slot)) Enter(slot, Kind::Square, stage + 1, place - DEV_SQUARE_SLOT_SHIFT);
    return true;
}

bool OnKeepEntry(int slot, PacketReader& fields) {
    const uint8_t keep = fields.Byte(), place = fields.Byte();
    if (fields.Overrun()) return false;
    if (DevPlayerCanAct(slot)) Enter(slot, Kind::Keep, keep, place);
    return true;
}

bool OnEventEntryAsk(int slot, PacketReader& fields) {
    const uint8_t kind = fields.Byte(), level = fields.Byte();
    if (fields.Overrun()) return false;
    if (!DevPlayerCanAct(slot)) return true;
    const Event* e = nullptr;
    if (kind == kAskSquare) {
        // An invitation of level 0 opens any square: the one that lets in soonest answers.
        for (const Event& candidate : s_Events)
            if (candidate.Square() && (level == 0 || candidate.castle == level) &&
                (!e || SecondsUntilOpen(candidate) < SecondsUntilOpen(*e)))
                e = &candidate;
    } else if (kind == kAskCastle) {
        e = EventOf(Kind::Castle, level + 1);  // the client asks with the ticket's level less one
    } else if (kind == kAskKeep) {
        e = EventOf(Kind::Keep, level);
    }
    if (!e) {
        LogEvent("event: slot %d asks of event kind %d level %d, which is not run", slot, kind, level);
        return true;
    }
    const long seconds = SecondsUntilOpen(*e);
    CStreamPacketEngine f;
    f.Init(0xC1, 0x91);
    f.AddByte(kind, false);
    if (kind == kAskKeep) {
        const uint16_t value = static_cast<uint16_t>(seconds < 0 ? 0xFFFF : std::min<long>(seconds, 0xFFFF));
        const size_t inside = e->state == DevEventState::Open ? e->members.size() : 0;
        f.AddByte(static_cast<uint8_t>(value >> 8), false);
        f.AddByte(static_cast<uint8_t>(std::min<size_t>(inside, 100)), false);
        f.AddByte(static_cast<uint8_t>(value & 0xFF), false);
    } else {
        // The square counts in minutes, the castle in seconds; both at most a byte's.
        const long number = seconds <= 0 ? seconds : kind == kAskSquare ? (seconds + 59) / 60 : seconds;
        f.AddByte(static_cast<uint8_t>(number < 0 ? 255 : std::min<long>(number, 255)), false);
        f.AddZeros(2, false);
    }
    LogEvent("event: %s asks when %s lets in: %ld s", DevPlayerName(slot).c_str(), e->name.c_str(), seconds);
    SendToDevPlayer(slot, f);
    return true;
}
