// The dev server's Durizi Ridazi temples. A temple opens for entry at its start times (or the operator's
// word); its herald's talk opens the entry window, a ticket of the temple (or a pass) lets a hero of its
// level band in, each entrant on the side with fewer players. Then the match runs against the clock:
// a kill scores a point for the killer's side and gives the killer a skill point, which its event skills
// spend. At the end the side with more points, two at least, wins and each of its players is paid; the
// result board shows until it is closed or the result's time runs out, and everyone goes home.
#include "devserver/events/cursed_temple.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "devserver/items/bag.h"
#include "devserver/social/chat.h"
#include "common/text_rows.h"
#include "core/packet_reader.h"
#include "devserver/events/event_times.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

namespace {

enum class State : uint8_t { Closed, Open, Running, Ended };

constexpr int kTemples = 6;
constexpr uint8_t kTalkEntryWindow = 20;  // the talk answer's window kind of the entry window
constexpr uint16_t kNobody = 0xFFFF;      // no relic holder, no member in that place
constexpr size_t kNameBytes = 10;
constexpr size_t kSideShown = 5;          // the system window lists five of the own side
constexpr uint32_t kEffectMs = 5000;      // how long the shield and the bind hold
constexpr int kPointsToWin = 2;           // the result board's least winning score
constexpr int kStatue = 380;              // the holy item's statue in every temple world
constexpr int kHolyItem = 14 * 512 + 64;  // the holy item a player takes from the statue and carries
// The match states of BF 09 (the client's own state is the code plus one): waiting for the start, the
// start, the barriers round the arrival open, and the end with the barriers shut again.
constexpr uint8_t kWaiting = 0, kStarting = 1, kBarriersOpen = 2, kOver = 3;
// The level bands of temples 1 to 5; the sixth takes any hero of the first band or above.
const struct {
    int lowest, highest;
} kBands[kTemples] = {{220, 270}, {271, 320}, {321, 350}, {351, 380}, {381, 400}, {220, 400}};

struct Effect {
    uint16_t skill, key;
    uint32_t until;
};

struct Member {
    int slot;
    uint16_t key;
    uint8_t side;  // 0 allied, 1 illusion
    int points = 0;
    int skillPoints = 0;
};

struct Temple {
    std::string name;
    int schedule, temple, npc, arrivalGate, returnGate, players;
    uint32_t openMs, runMs, resultMs;
    int startPoints;
    uint32_t rewardZen;
    State state = State::Closed;
    uint32_t since = 0;
    uint32_t secondsTold = 0;
    int score[2] = {0, 0};
    std::vector<Member> members;
    std::set<std::string> entered;  // the characters let in this round: each once, on one side
    std::vector<Effect> effects;
    uint16_t holder = kNobody;  // the key of the member who carries the holy item
    std::string holderName;
    long openedMinute = -1;
    int World() const { return DEV_TEMPLE_FIRST_WORLD - 1 + temple; }
};

std::vector<Temple> s_Temples;
uint32_t s_Now = 0;

const char* StateName(State s) {
    switch (s) {
        case State::Closed: return "closed";
        case State::Open: return "open";
        case State::Running: return "running";
        case State::Ended: return "ended";
    }
    return "";
}

Temple* FindByName(const std::string& name) {
    for (Temple& t : s_Temples)
        if (t.name == name) return &t;
    return nullptr;
}

Temple* FindByNumber(int temple) {
    for (Temple& t : s_Temples)
        if (t.temple == temple) return &t;
    return nullptr;
}

int WorldOf(int slot) {
    DevPlayerState state{};
    return DevPlayerStateOf(slot, &state) ? state.world : -1;
}

void SetState(Temple& t, State state) {
    t.state = state;
    t.since = s_Now;
}

uint32_t SecondsLeft(const Temple& t) {
    const uint32_t ran = s_Now - t.since;
    return ran >= t.runMs ? 0 : (t.runMs - ran + 999) / 1000;
}

void Init(CStreamPacketEngine& f, uint8_t subCode) {
    f.Init(0xC1, 0xBF);
    f.AddByte(subCode, false);
}

void SendToAll(const Temple& t, CStreamPacketEngine& f) {
    for (const Member& m : t.members) SendToDevPlayer(m.slot, f);
}

void SendState(const Temple& t, int slot, uint8_t code) {
    CStreamPacketEngine f;
    Init(f, 0x09);
    f.AddByte(static_cast<uint8_t>(t.temple), false).AddByte(code, false);
    SendToDevPlayer(slot, f);
}

void SendSkillPoints(const Member& m) {
    CStreamPacketEngine f;
    Init(f, 0x06);
    f.AddByte(static_cast<uint8_t>(std::min(m.skillPoints, 255)), false);
    SendToDevPlayer(m.slot, f);
}

// BF 01 to one member: the time left, no relic holder, the two scores, its side and up to five of its
// side with their tiles.
void SendGameInfo(const Temple& t, const Member& m) {
    std::vector<const Member*> side;
    for (const Member& other : t.members)
        if (other.side == m.side && side.size() < kSideShown) side.push_back(&other);
    CStreamPacketEngine f;
    Init(f, 0x01);
    f.AddWord(static_cast<uint16_t>(t.state == State::Running ? SecondsLeft(t) : 0), false);
    f.AddWord(t.holder, false).AddByte(0, false).AddByte(0, false);
    f.AddByte(static_cast<uint8_t>(t.score[0]), false).AddByte(static_cast<uint8_t>(t.score[1]), false);
    f.AddByte(m.side, false).AddByte(static_cast<uint8_t>(side.size()), false);
    for (const Member* s : side) {
        DevPlayerState place{};
        DevPlayerStateOf(s->slot, &place);
        f.AddWord(s->key, false).AddByte(0, false).AddByte(place.x, false).AddByte(place.y, false);
        f.AddByte(0, false);
    }
    SendToDevPlayer(m.slot, f);
}

void TellEveryone(const Temple& t) {
    for (const Member& m : t.members) SendGameInfo(t, m);
}

// BF 03: the free places of each of the six temples, none for one not open.
void SendFreePlaces(int slot) {
    CStreamPacketEngine f;
    Init(f, 0x03);
    for (int n = 1; n <= kTemples; ++n) {
        const Temple* t = FindByNumber(n);
        const int free = t && t->state == State::Open ? t->players - static_cast<int>(t->members.size()) : 0;
        f.AddByte(static_cast<uint8_t>(std::clamp(free, 0, 255)), false);
    }
    SendToDevPlayer(slot, f);
}

// The temple of the hero's level band, 0 for none.
int TempleOfLevel(int level) {
    for (int n = 0; n < kTemples - 1; ++n)
        if (kBands[n].lowest <= level && level <= kBands[n].highest) return n + 1;
    return 0;
}

// The holy item goes back to the statue: out of its carrier's bag and store rows, nobody holds it.
void TakeHolyItemBack(Temple& t, int slot) {
    if (t.holder == kNobody) return;
    for (const DevStoredItem& item : LoadDevItems(t.holderName))
        if (item.type == kHolyItem && DeleteDevItem(t.holderName, item.place) && slot >= 0 &&
            item.place >= DEV_FIRST_BAG_SLOT) {
            ReleaseDevBagCells(slot, item.place - DEV_FIRST_BAG_SLOT, kHolyItem);
            ResendDevInventory(slot);
        }
    LogEvent("temple: the holy item of %s goes back from %s", t.name.c_str(), t.holderName.c_str());
    t.holder = kNobody;
    t.holderName.clear();
}

void Close(Temple& t) {
    for (const Member& m : t.members)
        if (!SendDevPlayerToGate(m.slot, static_cast<uint16_t>(t.returnGate)))
            LogEvent("temple: %s cannot be sent home from %s", DevPlayerName(m.slot).c_str(), t.name.c_str());
    int holderSlot = -1;
    for (const Member& m : t.members)
        if (m.key == t.holder) holderSlot = m.slot;
    TakeHolyItemBack(t, holderSlot);
    LogEvent("temple: %s closes, %zu sent home", t.name.c_str(), t.members.size());
    t.members.clear();
    t.effects.clear();
    SetState(t, State::Closed);
}

void Open(Temple& t) {
    t.members.clear();
    t.entered.clear();
    t.effects.clear();
    t.score[0] = t.score[1] = 0;
    SetState(t, State::Open);
    const int told = SendDevNoticeToAll(DEV_NOTICE_SYSTEM, "The " + t.name + " temple is open: its herald lets you in.");
    LogEvent("temple: %s opens for entry for %u s (%d players told)", t.name.c_str(), t.openMs / 1000, told);
}

void Start(Temple& t) {
    if (t.members.empty()) {
        LogEvent("temple: %s starts with nobody in it", t.name.c_str());
        SetState(t, State::Closed);
        return;
    }
    SetState(t, State::Running);
    t.secondsTold = SecondsLeft(t);
    for (Member& m : t.members) {
        m.skillPoints = t.startPoints;
        SendState(t, m.slot, kStarting);
        SendState(t, m.slot, kBarriersOpen);
        SendSkillPoints(m);
    }
    TellEveryone(t);
    LogEvent("temple: %s starts with %zu players for %u s", t.name.c_str(), t.members.size(), t.runMs / 1000);
}

// BF 04: the two scores and every player's row: name, side, class and points.
void SendBoard(const Temple& t, const Member& to) {
    CStreamPacketEngine f;
    Init(f, 0x04);
    f.AddByte(static_cast<uint8_t>(t.score[0]), false).AddByte(static_cast<uint8_t>(t.score[1]), false);
    f.AddByte(static_cast<uint8_t>(t.members.size()), false);
    for (const Member& m : t.members) {
        const std::string name = DevPlayerName(m.slot);
        f.AddData(name.data(), std::min(name.size(), kNameBytes), false);
        f.AddZeros(kNameBytes - std::min(name.size(), kNameBytes) + 1, false);
        f.AddByte(m.side, false).AddByte(static_cast<uint8_t>(DevPlayerBaseClass(m.slot) << 5), false);
        f.AddZeros(3, false);
        f.AddDword(static_cast<uint32_t>(m.points), false);
    }
    SendToDevPlayer(to.slot, f);
}

// BF 07 to everyone for each shield or bind whose time is up, or for every one still holding when the
// match ends: otherwise its glow would stay on the result board.
void EndEffects(Temple& t, bool all) {
    for (auto it = t.effects.begin(); it != t.effects.end();) {
        if (!all && s_Now < it->until) {
            ++it;
            continue;
        }
        CStreamPacketEngine f;
        Init(f, 0x07);
        f.AddWordBE(it->skill, false).AddWord(it->key, false);
        SendToAll(t, f);
        it = t.effects.erase(it);
    }
}

// The winners are paid, stored before anyone is told; then the board and the match's end.
void End(Temple& t) {
    SetState(t, State::Ended);
    EndEffects(t, true);
    const int winner = t.score[0] > t.score[1] && t.score[0] >= kPointsToWin   ? 0
                       : t.score[1] > t.score[0] && t.score[1] >= kPointsToWin ? 1
                                                                               : -1;
    for (const Member& m : t.members)
        if (m.side == winner && t.rewardZen > 0 && !PayDevPlayerZen(m.slot, t.rewardZen))
            LogEvent("temple: %s could not be paid", DevPlayerName(m.slot).c_str());
    LogEvent("temple: %s ends %d to %d, %s, %zu players", t.name.c_str(), t.score[0], t.score[1],
             winner == 0 ? "the allied side wins" : winner == 1 ? "the illusion side wins" : "nobody wins",
             t.members.size());
    for (const Member& m : t.members) {
        SendBoard(t, m);
        SendState(t, m.slot, kOver);
    }
}

void DropGone(Temple& t) {
    t.members.erase(std::remove_if(t.members.begin(), t.members.end(),
                                   [&](const Member& m) {
                                       const bool here = DevPlayerCanAct(m.slot) && DevPlayerKey(m.slot) == m.key &&
                                                         WorldOf(m.slot) == t.World();
                                       if (!here) LogEvent("temple: slot %d is out of %s", m.slot, t.name.c_str());
                                       return !here;
                                   }),
                    t.members.end());
    bool held = false;
    for (const Member& m : t.members) held = held || m.key == t.holder;
    if (t.holder != kNobody && !held) {
        TakeHolyItemBack(t, -1);
        TellEveryone(t);
    }
}

void Step(Temple& t, const std::tm* local, long minute) {
    if (t.state != State::Closed) DropGone(t);
    switch (t.state) {
        case State::Closed:
            if (local && minute != t.openedMinute && DevEventStartsAt(t.schedule, *local)) {
                t.openedMinute = minute;
                Open(t);
            }
            break;
        case State::Open:
            if (s_Now - t.since >= t.openMs) Start(t);
            break;
        case State::Running: {
            const uint32_t left = SecondsLeft(t);
            if (t.members.empty() || left == 0) {
                End(t);
                break;
            }
            EndEffects(t, false);
            if (left != t.secondsTold) {
                t.secondsTold = left;
                CStreamPacketEngine f;
                Init(f, 0x08);
                f.AddWord(static_cast<uint16_t>(left), false);
                SendToAll(t, f);
                TellEveryone(t);
            }
            break;
        }
        case State::Ended:
            if (s_Now - t.since >= t.resultMs) Close(t);
            break;
    }
}

Member* MemberOf(int slot, Temple** temple) {
    for (Temple& t : s_Temples)
        for (Member& m : t.members)
            if (m.slot == slot && m.key == DevPlayerKey(slot)) {
                *temple = &t;
                return &m;
            }
    return nullptr;
}

void AnswerEntry(int slot, uint8_t code) {
    CStreamPacketEngine f;
    Init(f, 0x00);
    f.AddByte(code, false);
    SendToDevPlayer(slot, f);
}

uint8_t EntryRefusal(int slot, const Temple* t, int place, const char** why) {
    int level = 0, points = 0;
    uint64_t experience = 0;
    *why = "no such temple";
    if (!t || !DevPlayerProgress(slot, &level, &experience, &points)) return DEV_TEMPLE_NOT_OPEN;
    *why = "not open for entry";
    if (t->state != State::Open) return DEV_TEMPLE_NOT_OPEN;
    *why = "the hero entered this round already";
    if (t->entered.count(DevPlayerName(slot))) return DEV_TEMPLE_NOT_OPEN;
    *why = "not of the hero's level";
    const auto& band = kBands[t->temple - 1];
    if (level < band.lowest || level > band.highest) return DEV_TEMPLE_NO_TICKET;
    *why = "full";
    if (static_cast<int>(t->members.size()) >= t->players) return DEV_TEMPLE_FULL;
    *why = "no ticket of that temple there";
    for (const DevStoredItem& item : LoadDevItems(DevPlayerName(slot)))
        if (item.place == place && place >= DEV_FIRST_BAG_SLOT &&
            ((item.type == DEV_TEMPLE_TICKET && item.level == t->temple) || item.type == DEV_TEMPLE_PASS))
            return DEV_TEMPLE_ENTERED;
    return DEV_TEMPLE_NO_TICKET;
}

void Enter(int slot, int temple, int place) {
    Temple* t = FindByNumber(temple);
    if (t && t->state != State::Closed) DropGone(*t);
    const char* why = "";
    uint8_t result = EntryRefusal(slot, t, place, &why);
    if (result == DEV_TEMPLE_ENTERED && !UseUpDevPlayerItem(slot, place)) {
        result = DEV_TEMPLE_NO_TICKET;
        why = "the ticket could not be used up";
    }
    AnswerEntry(slot, result);
    if (result != DEV_TEMPLE_ENTERED) {
        LogEvent("temple: entry of slot %d to temple %d refused: %s", slot, temple, why);
        return;
    }
    if (!SendDevPlayerToGate(slot, static_cast<uint16_t>(t->arrivalGate))) {
        LogEvent("temple: %s took the ticket but cannot stand in %s", DevPlayerName(slot).c_str(), t->name.c_str());
        return;
    }
    int allied = 0;
    for (const Member& m : t->members) allied += m.side == 0;
    const uint8_t side = allied * 2 <= static_cast<int>(t->members.size()) ? 0 : 1;
    t->members.push_back({slot, DevPlayerKey(slot), side});
    t->entered.insert(DevPlayerName(slot));
    SendState(*t, slot, kWaiting);
    LogEvent("temple: %s enters %s on the %s side (%zu players)", DevPlayerName(slot).c_str(), t->name.c_str(),
             side == 0 ? "allied" : "illusion", t->members.size());
}

int SkillCost(uint16_t skill) {
    switch (skill) {
        case DEV_TEMPLE_SHIELD: return 1;
        case DEV_TEMPLE_BIND: return 2;
        case DEV_TEMPLE_RECALL: return 3;
        case DEV_TEMPLE_PUSH: return 1;
    }
    return -1;
}

// Why the caster may not use the skill on the target; null when it may.
const char* SkillRefusal(const Temple* t, const Member* caster, uint16_t skill, uint16_t targetKey) {
    if (!t || !caster || t->state != State::Running) return "the caster is in no running match";
    const int cost = SkillCost(skill);
    if (cost < 0) return "no event skill";
    if (caster->skillPoints < cost) return "too few skill points";
    if (skill == DEV_TEMPLE_RECALL) return "nobody holds the relic";
    const Member* target = nullptr;
    for (const Member& m : t->members)
        if (m.key == targetKey) target = &m;
    if (!target) return "the target is in no match";
    const bool own = target->side == caster->side;
    if (skill == DEV_TEMPLE_SHIELD ? !own : own) return "the target is on the wrong side";
    if (target != caster && !DevPlayerSees(caster->slot, target->slot)) return "the target is out of view";
    return nullptr;
}

// BF 02: the result, the skill, the caster and the target.
void SendSkillAnswer(int slot, uint8_t result, uint16_t skill, uint16_t caster, uint16_t target) {
    CStreamPacketEngine f;
    Init(f, 0x02);
    f.AddByte(result, false).AddWordBE(skill, false).AddByte(0, false);
    f.AddWord(caster, false).AddWord(target, false);
    SendToDevPlayer(slot, f);
}

}  // namespace

void InitDevCursedTemples(const std::string& dataDir) {
    s_Temples.clear();
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Server\\cursed_temples.txt").c_str());
    constexpr size_t kNumbers = 11;
    const TextRows table = ReadTextRows(path, 1 + kNumbers);
    for (const std::string& error : table.errors) LogEvent("temples: %s", error.c_str());
    // schedule, temple, npc, arrival and return gates, players at most, open, run and result seconds,
    // skill points at the start, reward zen
    const long lo[kNumbers] = {0, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0};
    const long hi[kNumbers] = {255, kTemples, 1023, 511, 511, 30, 86400, 86400, 3600, 255, 100000000};
    for (const TextRow& row : table.rows) {
        long v[kNumbers] = {};
        const std::string& name = row.fields[0];
        bool ok = !name.empty() && name.size() <= 32 && !FindByName(name);
        for (size_t i = 0; ok && i < kNumbers; ++i) ok = ParseTextNumber(row.fields[i + 1], 10, lo[i], hi[i], &v[i]);
        if (!ok || FindByNumber(static_cast<int>(v[1]))) {
            LogEvent("temples: %s", TextRowError(path, row, "not a temple row, or a name or temple taken").c_str());
            continue;
        }
        Temple t;
        t.name = name;
        t.schedule = static_cast<int>(v[0]);
        t.temple = static_cast<int>(v[1]);
        t.npc = static_cast<int>(v[2]);
        t.arrivalGate = static_cast<int>(v[3]);
        t.returnGate = static_cast<int>(v[4]);
        t.players = static_cast<int>(v[5]);
        t.openMs = static_cast<uint32_t>(v[6]) * 1000;
        t.runMs = static_cast<uint32_t>(v[7]) * 1000;
        t.resultMs = static_cast<uint32_t>(v[8]) * 1000;
        t.startPoints = static_cast<int>(v[9]);
        t.rewardZen = static_cast<uint32_t>(v[10]);
        s_Temples.push_back(t);
    }
    LogEvent("temples: %zu temples", s_Temples.size());
}

void TickDevCursedTemples(uint32_t nowMs, std::time_t wallClock) {
    s_Now = nowMs;
    std::tm local{};
    const bool known = localtime_r(&wallClock, &local) != nullptr;
    const long minute = static_cast<long>(wallClock / 60);
    for (Temple& t : s_Temples) Step(t, known ? &local : nullptr, minute);
}

bool RunDevCursedTempleCommand(const std::string& words) {
    const size_t space = words.rfind(' ');
    Temple* t = space == std::string::npos ? nullptr : FindByName(words.substr(0, space));
    const std::string verb = space == std::string::npos ? std::string() : words.substr(space + 1);
    if (!t || (verb != "start" && verb != "stop")) return false;
    if (verb == "start") {
        if (t->state != State::Closed) LogEvent("control: %s is %s already", t->name.c_str(), StateName(t->state));
        else Open(*t);
        return true;
    }
    if (t->state != State::Closed) DropGone(*t);
    if (t->state == State::Running) End(*t);
    else if (t->state != State::Closed) Close(*t);
    LogEvent("control: %s stopped, %s now", t->name.c_str(), StateName(t->state));
    return true;
}

bool IsDevCursedTempleWorld(int world) {
    for (const Temple& t : s_Temples)
        if (t.World() == world) return true;
    return false;
}

bool IsDevCursedTempleNpc(int npc) {
    for (const Temple& t : s_Temples)
        if (t.npc == npc) return true;
    return false;
}

bool DevCursedTempleRunning(const std::string& name) {
    const Temple* t = FindByName(name);
    return t && t->state == State::Running;
}

// C1 30 of the entry window with the free places of the hero's temple, then those of all six.
void TalkToDevCursedTempleNpc(int slot) {
    int level = 0, points = 0;
    uint64_t experience = 0;
    DevPlayerProgress(slot, &level, &experience, &points);
    const Temple* own = FindByNumber(TempleOfLevel(level));
    const int free = own && own->state == State::Open ? own->players - static_cast<int>(own->members.size()) : 0;
    CStreamPacketEngine f;
    f.Init(0xC1, 0x30);
    f.AddByte(kTalkEntryWindow, false).AddByte(0, false).AddByte(static_cast<uint8_t>(std::clamp(free, 0, 255)), false);
    SendToDevPlayer(slot, f);
    SendFreePlaces(slot);
    LogEvent("temple: %s talks to the temples' herald (level %d, %s)", DevPlayerName(slot).c_str(), level,
             own ? StateName(own->state) : "no temple of the level");
}

bool IsDevCursedTempleStatue(int npc) { return npc == kStatue; }

// The statue's box has run its course: a member of a running match takes the holy item, when nobody
// holds it and his bag has room, and every member is told its carrier.
void TalkToDevCursedTempleStatue(int slot) {
    Temple* t = nullptr;
    Member* m = MemberOf(slot, &t);
    const char* refusal = !m || t->state != State::Running || WorldOf(slot) != t->World() ? "in no running match"
                          : t->holder != kNobody                                             ? "it is held already"
                                                                                             : nullptr;
    const std::string name = DevPlayerName(slot);
    int cell = -1;
    if (!refusal && (cell = PutInDevBag(slot, kHolyItem)) < 0) refusal = "the bag is full";
    if (!refusal && !InsertDevItem(name, {DEV_FIRST_BAG_SLOT + cell, kHolyItem, 0, 1})) {
        ReleaseDevBagCells(slot, cell, kHolyItem);
        refusal = "the store refused it";
    }
    if (refusal) {
        LogEvent("temple: %s cannot take the holy item: %s", name.c_str(), refusal);
        return;
    }
    ResendDevInventory(slot);
    t->holder = m->key;
    t->holderName = name;
    TellEveryone(*t);
    LogEvent("temple: %s takes the holy item of %s (key %04X)", name.c_str(), t->name.c_str(), m->key);
}

void CountDevCursedTempleKill(int slot, int world) {
    Temple* t = nullptr;
    Member* m = MemberOf(slot, &t);
    if (!m || t->state != State::Running || t->World() != world) return;
    ++m->points;
    ++m->skillPoints;
    ++t->score[m->side];
    SendSkillPoints(*m);
    TellEveryone(*t);
    LogEvent("temple: %s scores for the %s side: %d to %d", DevPlayerName(slot).c_str(),
             m->side == 0 ? "allied" : "illusion", t->score[0], t->score[1]);
}

bool OnCursedTempleEntry(int slot, PacketReader& fields) {
    const uint8_t temple = fields.Byte(), place = fields.Byte();
    if (fields.Overrun()) return false;
    if (DevPlayerCanAct(slot)) Enter(slot, temple, place);
    return true;
}

// The caster is always answered, so that its client may cast again; a skill that goes is shown to
// everyone of the match.
bool OnCursedTempleSkill(int slot, PacketReader& fields) {
    const uint16_t skill = fields.WordBE(), target = fields.WordBE();
    fields.Byte();  // the client's own range, not trusted
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    Temple* t = nullptr;
    if (MemberOf(slot, &t)) DropGone(*t);
    Member* caster = MemberOf(slot, &t);
    const uint16_t casterKey = DevPlayerKey(slot);
    if (const char* why = SkillRefusal(t, caster, skill, target)) {
        LogEvent("temple: skill %u of %s on %04X refused: %s", skill, DevPlayerName(slot).c_str(), target, why);
        SendSkillAnswer(slot, 0, skill, casterKey, target);
        return true;
    }
    caster->skillPoints -= SkillCost(skill);
    SendSkillPoints(*caster);
    for (const Member& m : t->members) SendSkillAnswer(m.slot, 1, skill, casterKey, target);
    CStreamPacketEngine f;
    Init(f, 0x0A);
    f.AddWordBE(skill, false).AddWord(casterKey, false).AddByte(1, false).AddByte(0, false);
    f.AddWord(target, false);
    SendToAll(*t, f);
    if (skill != DEV_TEMPLE_PUSH) t->effects.push_back({skill, target, s_Now + kEffectMs});
    LogEvent("temple: %s uses skill %u on %04X, %d skill points left", DevPlayerName(slot).c_str(), skill, target,
             caster->skillPoints);
    return true;
}

// The board closed: the player leaves the temple at once.
bool OnCursedTempleBoardClosed(int slot, PacketReader&) {
    Temple* t = nullptr;
    const Member* m = MemberOf(slot, &t);
    if (!m || t->state != State::Ended) return true;
    if (m->key == t->holder) TakeHolyItemBack(*t, slot);
    t->members.erase(std::remove_if(t->members.begin(), t->members.end(), [&](const Member& m) { return m.slot == slot; }),
                     t->members.end());
    if (!SendDevPlayerToGate(slot, static_cast<uint16_t>(t->returnGate)))
        LogEvent("temple: %s cannot be sent home from %s", DevPlayerName(slot).c_str(), t->name.c_str());
    LogEvent("temple: %s closes the board and leaves %s", DevPlayerName(slot).c_str(), t->name.c_str());
    return true;
}
