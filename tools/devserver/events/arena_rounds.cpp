// The arena events' common round: the rows of arenas.txt, the timetable's openings, the entry checks,
// the clock from open to running to the result, and the way home.
#include "devserver/events/arena_rounds.h"

#include <algorithm>
#include <memory>

#include "devserver/social/chat.h"
#include "common/text_rows.h"
#include "devserver/events/event_times.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/world.h"

namespace {

struct Arena {
    DevArenaRound round;
    DevArenaRules rules;
};

// Each arena sits in its own heap block, so the round pointer RegisterDevArena hands out stays
// good while the vector grows or shifts.
std::vector<std::unique_ptr<Arena>> s_Arenas;
// Written only by TickDevArenas and still between ticks: a round opened by command counts from the
// last tick's time.
uint32_t s_Now = 0;
std::time_t s_Wall = 0;

const char* StateName(DevEventState s) {
    switch (s) {
        case DevEventState::Closed: return "closed";
        case DevEventState::Open: return "open";
        case DevEventState::Running: return "running";
        case DevEventState::Ended: return "ended";
    }
    return "";
}

// Restarts since together with the state, because the entry, run and result times are all measured
// from it.
void SetState(DevArenaRound& r, DevEventState state) {
    r.state = state;
    r.since = s_Now;
}

// Gives -1 for a slot without a state, which matches no arena, as a row's world is 0 to 255.
int WorldOf(int slot) {
    DevPlayerState state{};
    return DevPlayerStateOf(slot, &state) ? state.world : -1;
}

// An entrant who left the world, died or logged out is out of the round.
void DropGone(Arena& a) {
    DevArenaRound& r = a.round;
    // The slots are gathered first and the left hook called after the erase, so the hook sees the
    // list without them and cannot upset the removal.
    std::vector<int> gone;
    r.members.erase(std::remove_if(r.members.begin(), r.members.end(),
                                   [&](const DevArenaMember& m) {
                                       // The key is compared as well as the slot: a player who has
                                       // since taken over the slot must not inherit the entrant's
                                       // place.
                                       const bool here = DevPlayerCanAct(m.slot) && DevPlayerKey(m.slot) == m.key &&
                                                         WorldOf(m.slot) == r.world;
                                       if (!here) gone.push_back(m.slot);
                                       return !here;
                                   }),
                    r.members.end());
    for (int slot : gone) {
        LogEvent("arena: slot %d is out of %s", slot, r.name.c_str());
        if (a.rules.left) a.rules.left(r, slot);
    }
}

// Does not look at the state itself; both callers open only a Closed round.
void Open(DevArenaRound& r) {
    r.members.clear();
    SetState(r, DevEventState::Open);
    // Short: the line stays left of where the scripts look for figures.
    const int told = SendDevNoticeToAll(DEV_NOTICE_SYSTEM, "The " + r.name + " opens.");
    LogEvent("arena: %s opens for entry for %u s (%d players told)", r.name.c_str(), r.openMs / 1000, told);
}

// A member the gate does not take is logged and dropped like the others, so the round still
// reaches Closed.
void Close(DevArenaRound& r) {
    for (const DevArenaMember& m : r.members)
        if (!SendDevPlayerToGate(m.slot, static_cast<uint16_t>(r.returnGate)))
            LogEvent("arena: %s cannot be sent home from %s", DevPlayerName(m.slot).c_str(), r.name.c_str());
    LogEvent("arena: %s closes, %zu sent home", r.name.c_str(), r.members.size());
    r.members.clear();
    SetState(r, DevEventState::Closed);
}

// One tick works one case of the switch. With an entry time of 0 the round opens on one tick and
// starts or closes on the next.
void Step(Arena& a, const std::tm* local, long minute) {
    DevArenaRound& r = a.round;
    // Must come before the switch, whose empty checks decide whether the round starts or ends.
    if (r.state != DevEventState::Closed) DropGone(a);
    switch (r.state) {
        case DevEventState::Closed:
            // Many ticks fall in one minute, so a round that opened and closed again within it
            // would otherwise open twice. Only this path notes the minute; the operator's start
            // leaves it alone.
            if (local && minute != r.openedMinute && DevEventStartsAt(r.schedule, *local)) {
                r.openedMinute = minute;
                Open(r);
            }
            break;
        case DevEventState::Open:
            // The unsigned difference holds when the millisecond clock wraps: since 0xFFFFFF00 and
            // now 0x100 give 0x200, 512 ms.
            if (s_Now - r.since < r.openMs) break;
            if (r.members.empty()) {
                LogEvent("arena: %s starts with nobody in it", r.name.c_str());
                // With nobody in it the round goes straight to Closed: no hook is called and no
                // result time runs.
                SetState(r, DevEventState::Closed);
                break;
            }
            // Set before the start hook, so that the hook finds the round Running with the full
            // run time left, and may already end it.
            SetState(r, DevEventState::Running);
            LogEvent("arena: %s starts with %zu players for %u s", r.name.c_str(), r.members.size(), r.runMs / 1000);
            if (a.rules.start) a.rules.start(r);
            break;
        case DevEventState::Running:
            if (r.members.empty()) {
                // The finish hook is not called here, as there is no entrant left to give a result
                // to.
                EndDevArena(r, "with nobody left");
            } else if (DevArenaSecondsLeft(r) == 0) {
                if (a.rules.finish) a.rules.finish(r, true);
                // A finish hook that called EndDevArena has already left Running and keeps its own
                // outcome; this ends the round for a missing hook or one that did not.
                if (r.state == DevEventState::Running) EndDevArena(r, "over");
            } else if (a.rules.run) {
                a.rules.run(r);
            }
            break;
        case DevEventState::Ended:
            if (s_Now - r.since >= r.resultMs) Close(r);
            break;
    }
}

Arena* FindArena(const std::string& name) {
    for (auto& a : s_Arenas)
        if (a->round.name == name) return a.get();
    return nullptr;
}

}  // namespace

// The old event goes before the table is read, so a missing or bad row leaves the name
// unregistered, and round pointers from an earlier call are dead either way.
DevArenaRound* RegisterDevArena(const std::string& dataDir, const std::string& name, const DevArenaRules& rules) {
    s_Arenas.erase(std::remove_if(s_Arenas.begin(), s_Arenas.end(),
                                  [&](const std::unique_ptr<Arena>& a) { return a->round.name == name; }),
                   s_Arenas.end());
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Server\\arenas.txt").c_str());
    constexpr size_t kNumbers = 13;
    const TextRows table = ReadTextRows(path, 1 + kNumbers);
    // schedule, world, lowest and highest level, npc, arrival and return gates, players at most, open, run
    // and result seconds, goal, reward zen
    const long lo[kNumbers] = {0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0};
    const long hi[kNumbers] = {255, 255, 400, 400, 1023, 511, 511, DEV_MAX_SLOTS, 86400, 86400, 3600, 255, 100000000};
    for (const TextRow& row : table.rows) {
        if (row.fields[0] != name) continue;
        long v[kNumbers] = {};
        bool ok = true;
        for (size_t i = 0; ok && i < kNumbers; ++i) ok = ParseTextNumber(row.fields[i + 1], 10, lo[i], hi[i], &v[i]);
        // Equal levels pass, for an arena of a single level. The first row of the name decides: if
        // it is bad, no later row is tried.
        if (!ok || v[2] > v[3]) {
            LogEvent("arenas: %s", TextRowError(path, row, "not an arena row").c_str());
            return nullptr;
        }
        auto a = std::make_unique<Arena>();
        DevArenaRound& r = a->round;
        r.name = name;
        r.schedule = static_cast<int>(v[0]);
        r.world = static_cast<int>(v[1]);
        r.lowestLevel = static_cast<int>(v[2]);
        r.highestLevel = static_cast<int>(v[3]);
        r.npc = static_cast<int>(v[4]);
        r.arrivalGate = static_cast<int>(v[5]);
        r.returnGate = static_cast<int>(v[6]);
        r.players = static_cast<int>(v[7]);
        r.openMs = static_cast<uint32_t>(v[8]) * 1000;
        r.runMs = static_cast<uint32_t>(v[9]) * 1000;
        r.resultMs = static_cast<uint32_t>(v[10]) * 1000;
        r.goal = static_cast<int>(v[11]);
        r.rewardZen = static_cast<uint32_t>(v[12]);
        a->rules = rules;
        s_Arenas.push_back(std::move(a));
        LogEvent("arenas: %s in world %d", name.c_str(), r.world);
        return &s_Arenas.back()->round;
    }
    LogEvent("arenas: no row for %s, it does not run", name.c_str());
    return nullptr;
}

void TickDevArenas(uint32_t nowMs, std::time_t wallClock) {
    // Both clocks are set before any step, since SetState and the hooks read them.
    s_Now = nowMs;
    s_Wall = wallClock;
    std::tm local{};
    // Without a local time no timetable opening happens, but rounds already under way still move
    // on.
    const bool known = localtime_r(&wallClock, &local) != nullptr;
    // Minutes since the epoch, not of the hour, so the same time tomorrow is a different minute.
    const long minute = static_cast<long>(wallClock / 60);
    for (auto& a : s_Arenas) Step(*a, known ? &local : nullptr, minute);
}

uint32_t DevArenaNow() { return s_Now; }
std::time_t DevArenaWallClock() { return s_Wall; }

bool RunDevArenaCommand(const std::string& words) {
    // Split at the last space, as a name may hold spaces itself: "north road stop" gives "north
    // road" and "stop".
    const size_t space = words.rfind(' ');
    Arena* a = space == std::string::npos ? nullptr : FindArena(words.substr(0, space));
    const std::string verb = space == std::string::npos ? std::string() : words.substr(space + 1);
    if (!a || (verb != "start" && verb != "stop")) return false;
    DevArenaRound& r = a->round;
    if (verb == "start") {
        // Still answers true: the words were understood, though the round stays as it is.
        if (r.state != DevEventState::Closed) LogEvent("control: %s is %s already", r.name.c_str(), StateName(r.state));
        else Open(r);
        return true;
    }
    if (r.state != DevEventState::Closed) DropGone(*a);
    // Stopping a running round leads to Ended, so its result still shows for its time. A stop
    // while Open or Ended sends everyone home at once.
    if (r.state == DevEventState::Running) {
        if (a->rules.finish) a->rules.finish(r, false);
        if (r.state == DevEventState::Running) EndDevArena(r, "stopped");
    } else if (r.state != DevEventState::Closed) {
        Close(r);
    }
    LogEvent("control: %s stopped, %s now", r.name.c_str(), StateName(r.state));
    return true;
}

bool IsDevArenaWorld(int world) {
    for (const auto& a : s_Arenas)
        if (a->round.world == world) return true;
    return false;
}

bool IsDevArenaNpc(int npc) {
    for (const auto& a : s_Arenas)
        if (a->round.npc == npc) return true;
    return false;
}

void TalkToDevArenaNpc(int slot, int npc) {
    for (auto& a : s_Arenas) {
        if (a->round.npc != npc) continue;
        // Brings the members up to date before the hook answers, so a place left free since the
        // last tick is not counted as taken.
        if (a->round.state != DevEventState::Closed) DropGone(*a);
        LogEvent("arena: %s talks to the keeper of %s (%s)", DevPlayerName(slot).c_str(), a->round.name.c_str(),
                 StateName(a->round.state));
        if (a->rules.talk) a->rules.talk(a->round, slot);
        return;
    }
}

void CountDevArenaKill(int slot, int world) {
    for (auto& a : s_Arenas) {
        DevArenaRound& r = a->round;
        // Several arenas may share a world, so the search goes on until a running round has the
        // slot as a member; a kill counts for one round at most.
        if (r.state != DevEventState::Running || r.world != world) continue;
        DevArenaMember* m = DevArenaMemberOf(r, slot);
        if (!m) continue;
        // Counted before the hook, which therefore sees the total with this kill in it.
        ++m->kills;
        if (a->rules.kill) a->rules.kill(r, *m);
        return;
    }
}

int DevArenaMinutesToOpen(const DevArenaRound& round, std::time_t wallClock) {
    std::tm local{};
    if (!localtime_r(&wallClock, &local)) return -1;
    return DevEventMinutesToStart(round.schedule, local);
}

// Meant for an Open or Running round. Rounds up, so 0 means the time is truly out, which Step
// relies on to finish: with 60000 ms, 59001 gone gives 1 and 60000 gives 0.
uint32_t DevArenaSecondsLeft(const DevArenaRound& r) {
    const uint32_t limit = r.state == DevEventState::Open ? r.openMs : r.runMs;
    const uint32_t ran = s_Now - r.since;
    return ran >= limit ? 0 : (limit - ran + 999) / 1000;
}

// The first reason that applies is given, so the order matters: a member of a full round hears
// "full". The progress is read first because the level checks need it.
const char* DevArenaRefusal(const DevArenaRound& r, int slot) {
    int level = 0, points = 0;
    uint64_t experience = 0;
    if (!DevPlayerCanAct(slot) || !DevPlayerProgress(slot, &level, &experience, &points)) return "the hero cannot act";
    if (r.state != DevEventState::Open) return "not open for entry";
    if (level < r.lowestLevel) return "level too low";
    if (level > r.highestLevel) return "level too high";
    if (static_cast<int>(r.members.size()) >= r.players) return "full";
    for (const DevArenaMember& m : r.members)
        if (m.slot == slot) return "in it already";
    return nullptr;
}

// Makes no entry check itself, so DevArenaRefusal has to be asked first. The hero is moved before
// he is listed, and a failed move leaves the members untouched.
bool AddToDevArena(DevArenaRound& r, int slot) {
    if (!SendDevPlayerToGate(slot, static_cast<uint16_t>(r.arrivalGate))) {
        LogEvent("arena: %s cannot stand in %s", DevPlayerName(slot).c_str(), r.name.c_str());
        return false;
    }
    r.members.push_back({slot, DevPlayerKey(slot)});
    LogEvent("arena: %s enters %s (%zu players)", DevPlayerName(slot).c_str(), r.name.c_str(), r.members.size());
    return true;
}

// The pointer leads into the members vector: do not keep it past an entry, a drop or the close.
DevArenaMember* DevArenaMemberOf(DevArenaRound& r, int slot) {
    for (DevArenaMember& m : r.members)
        if (m.slot == slot && m.key == DevPlayerKey(slot)) return &m;
    return nullptr;
}

void SendToDevArena(const DevArenaRound& r, CStreamPacketEngine& frame) {
    for (const DevArenaMember& m : r.members) SendToDevPlayer(m.slot, frame);
}

CStreamPacketEngine DevArenaFrame(uint8_t opcode, uint8_t sub) {
    CStreamPacketEngine f;
    f.Init(0xC1, opcode);
    f.AddByte(sub, false);
    return f;
}

// Only marks the end and restarts the clock, so a hook may call it. The members stay listed until
// Close, after resultMs, and can still be paid and sent frames.
void EndDevArena(DevArenaRound& r, const char* outcome) {
    SetState(r, DevEventState::Ended);
    LogEvent("arena: %s ends %s, %zu players", r.name.c_str(), outcome, r.members.size());
}

// 0 stands both for a round without a reward and for a payment that failed; only the failure is
// logged.
uint32_t PayDevArenaMember(const DevArenaRound& r, const DevArenaMember& m) {
    if (r.rewardZen == 0) return 0;
    if (PayDevPlayerZen(m.slot, r.rewardZen)) return r.rewardZen;
    LogEvent("arena: %s could not be paid", DevPlayerName(m.slot).c_str());
    return 0;
}
