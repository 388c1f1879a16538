// The dev server's ZozAvuz defence. Everyone in world 34 is told each state as it comes: the notice (its
// first half the attackers' arrival, which the client shows as its cut-scene, then the attackers in
// place), the battle, the result, and peace again. In the battle each kill in the world weakens the attackers'
// leader (its life bar is the kills still wanted), arrows fall on a defender's tile now and then, and the
// time left is told every 20 seconds. The kills to hold reached in time, the altars are held and every
// defender with a kill is paid; otherwise the world stays occupied until the next battle. At the result
// each defender is told its grade and the five best by kills. In the battle a hero of the bowman class
// may bind itself to a free altar by its contract; each battle gives every altar a few contracts.
#include "devserver/events/zozavuz.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "devserver/social/chat.h"
#include "common/text_rows.h"
#include "core/packet_reader.h"
#include "devserver/events/event_times.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/spawns.h"
#include "devserver/world/world.h"

namespace {

// The client's states and occupations.
constexpr uint8_t kPeace = 0, kArrival = 2, kNotice = 3, kBattle = 4, kResult = 5;
constexpr uint8_t kHeld = 0, kOccupied = 1;
constexpr int kAltars = DEV_ALTARS;
constexpr size_t kRanked = 5, kNameBytes = 10;
constexpr uint32_t kTimeToldMs = 20000;  // the event window counts each report down 20 s
constexpr uint32_t kArrowsMs = 5000;
constexpr uint8_t kArrowsFromNorth = 116;
// The combining bonus rate a held defence earns until the next defence's notice.
constexpr uint8_t kHeldMixBonus = 7;
// An altar's state byte: the contracted flag in the high four bits, the contracts left in the low four.
constexpr uint8_t kContracted = 0x10, kContractsPerBattle = 2;
constexpr int kBowmanClass = 2;

struct Defender {
    int slot;
    uint16_t key;
    int kills = 0;
    int altar = -1;  // the altar it is bound to (0 to 4)
};

struct Defence {
    std::string name;
    int schedule = -1;
    uint32_t noticeMs = 0, battleMs = 0, resultMs = 0;
    int killsToHold = 1;
    uint32_t rewardZen = 0;
    bool known = false;
    uint8_t state = kPeace, occupation = kHeld;
    bool mixBonus = false;
    uint32_t since = 0, timeToldAt = 0, arrowsAt = 0;
    int kills = 0;
    uint8_t altars[kAltars] = {};
    long openedMinute = -1;
    std::vector<Defender> defenders;
};

Defence s_Defence;
uint32_t s_Now = 0;

bool InDefenceWorld(int slot) {
    DevPlayerState state{};
    return DevPlayerCanAct(slot) && DevPlayerStateOf(slot, &state) && state.world == DEV_ZOZAVUZ_WORLD;
}

template <class Fn>
void ForEachInWorld(Fn fn) {
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot)
        if (InDefenceWorld(slot)) fn(slot);
}

void SendState(int slot) {
    CStreamPacketEngine f;
    f.Init(0xC1, 0xBD);
    f.AddByte(0x00, false).AddByte(s_Defence.occupation, false).AddByte(s_Defence.state, false);
    SendToDevPlayer(slot, f);
}

void SetState(uint8_t state) {
    s_Defence.state = state;
    s_Defence.since = s_Now;
    ForEachInWorld(SendState);
}

uint32_t LeftMs() {
    const uint32_t ran = s_Now - s_Defence.since;
    return ran >= s_Defence.battleMs ? 0 : s_Defence.battleMs - ran;
}

// Every defender in the world takes part from the first tick it is seen in the battle.
Defender* DefenderOf(int slot) {
    for (Defender& d : s_Defence.defenders)
        if (d.slot == slot && d.key == DevPlayerKey(slot)) return &d;
    return nullptr;
}

void Enlist() {
    ForEachInWorld([](int slot) {
        if (!DefenderOf(slot)) s_Defence.defenders.push_back({slot, DevPlayerKey(slot)});
    });
}

// BD 02 the share of the kills to hold as the statue's gauge, with the five altars' states; BD 05 the
// leader's life, the share still wanted.
void SendBattleInfo(int slot) {
    const Defence& d = s_Defence;
    CStreamPacketEngine info;
    info.Init(0xC1, 0xBD);
    const int held = std::min(100, d.kills * 100 / d.killsToHold);
    info.AddByte(0x02, false).AddDword(static_cast<uint32_t>(held), false);
    for (uint8_t altar : d.altars) info.AddByte(altar, false);
    SendToDevPlayer(slot, info);
    CStreamPacketEngine life;
    life.Init(0xC1, 0xBD);
    const int left = std::max(0, d.killsToHold - d.kills);
    life.AddByte(0x05, false).AddDword(static_cast<uint32_t>(left * 100 / d.killsToHold), false).AddByte(0, false);
    SendToDevPlayer(slot, life);
}

// BD 04: the minutes left, rounded up.
void SendTimeLeft(int slot) {
    CStreamPacketEngine f;
    f.Init(0xC1, 0xBD);
    f.AddByte(0x04, false).AddByte(0, false).AddByte(static_cast<uint8_t>((LeftMs() + 59999) / 60000), false);
    SendToDevPlayer(slot, f);
}

// BD 0C: arrows on the tile of the defender the turn falls to.
void SendArrows() {
    std::vector<int> inWorld;
    ForEachInWorld([&](int slot) { inWorld.push_back(slot); });
    if (inWorld.empty()) return;
    DevPlayerState target{};
    DevPlayerStateOf(inWorld[(s_Now / kArrowsMs) % inWorld.size()], &target);
    CStreamPacketEngine f;
    f.Init(0xC1, 0xBD);
    f.AddByte(0x0C, false);
    f.AddZeros(2, false);
    f.AddByte(kArrowsFromNorth, false).AddByte(0, false);
    f.AddByte(target.x, false).AddByte(target.y, false);
    for (int slot : inWorld) SendToDevPlayer(slot, f);
}

void Start() {
    s_Defence.defenders.clear();
    s_Defence.kills = 0;
    s_Defence.occupation = kHeld;
    s_Defence.mixBonus = false;
    SetState(kArrival);
    const int told = SendDevNoticeToAll(DEV_NOTICE_SYSTEM, "The altars of " + s_Defence.name + " are attacked: defend them.");
    LogEvent("zozavuz: %s gives notice for %u s (%d players told)", s_Defence.name.c_str(), s_Defence.noticeMs / 1000,
             told);
}

void Battle() {
    std::fill(std::begin(s_Defence.altars), std::end(s_Defence.altars), kContractsPerBattle);
    SetState(kBattle);
    s_Defence.timeToldAt = s_Defence.arrowsAt = s_Now;
    ForEachInWorld(SendTimeLeft);
    ForEachInWorld(SendBattleInfo);
    LogEvent("zozavuz: %s battle for %u s, %d kills to hold", s_Defence.name.c_str(), s_Defence.battleMs / 1000,
             s_Defence.killsToHold);
}

// BD 07 the defender's grade (1 held, 0 lost) and BD 08 the five best by kills.
void SendResult(const Defender& to, const std::vector<const Defender*>& ranking, bool held) {
    CStreamPacketEngine grade;
    grade.Init(0xC1, 0xBD);
    grade.AddByte(0x07, false).AddByte(held ? 1 : 0, false);
    grade.AddZeros(3, false);
    grade.AddDword(0, false);
    SendToDevPlayer(to.slot, grade);
    const size_t rows = std::min(ranking.size(), kRanked);
    CStreamPacketEngine f;
    f.Init(0xC1, 0xBD);
    f.AddByte(0x08, false).AddByte(static_cast<uint8_t>(rows), false);
    for (size_t i = 0; i < rows; ++i) {
        const std::string name = DevPlayerName(ranking[i]->slot);
        f.AddByte(static_cast<uint8_t>(i), false);
        f.AddData(name.data(), std::min(name.size(), kNameBytes), false);
        f.AddZeros(kNameBytes - std::min(name.size(), kNameBytes) + 1, false);
        f.AddDword(static_cast<uint32_t>(ranking[i]->kills), false);
        f.AddByte(static_cast<uint8_t>(DevPlayerBaseClass(ranking[i]->slot) << 5), false).AddZeros(3, false);
    }
    SendToDevPlayer(to.slot, f);
}

// BD 03: the result, the altar's state and its key.
void SendAltarAnswer(int slot, uint8_t result, uint8_t state, uint16_t key) {
    CStreamPacketEngine f;
    f.Init(0xC1, 0xBD);
    f.AddByte(0x03, false).AddByte(result, false).AddByte(state, false).AddWordBE(key, false);
    SendToDevPlayer(slot, f);
}

// The defenders with a kill paid when held, stored before anyone is told; the bindings end.
void End(bool held) {
    Defence& d = s_Defence;
    d.defenders.erase(std::remove_if(d.defenders.begin(), d.defenders.end(),
                                     [](const Defender& m) { return !InDefenceWorld(m.slot) || DevPlayerKey(m.slot) != m.key; }),
                      d.defenders.end());
    for (Defender& m : d.defenders) {
        if (m.altar < 0) continue;
        d.altars[m.altar] &= 0x0F;
        SendAltarAnswer(m.slot, 0, d.altars[m.altar], static_cast<uint16_t>(DEV_ALTAR_KEY_BASE + 1 + m.altar));
        m.altar = -1;
    }
    d.occupation = held ? kHeld : kOccupied;
    d.mixBonus = held;
    for (const Defender& m : d.defenders)
        if (held && m.kills > 0 && d.rewardZen > 0 && !PayDevPlayerZen(m.slot, d.rewardZen))
            LogEvent("zozavuz: %s could not be paid", DevPlayerName(m.slot).c_str());
    SetState(kResult);
    std::vector<const Defender*> ranking;
    for (const Defender& m : d.defenders) ranking.push_back(&m);
    std::stable_sort(ranking.begin(), ranking.end(), [](const Defender* a, const Defender* b) { return a->kills > b->kills; });
    for (const Defender& m : d.defenders) SendResult(m, ranking, held);
    LogEvent("zozavuz: %s ends %s: %d of %d kills, %zu defenders", d.name.c_str(), held ? "held" : "occupied",
             d.kills, d.killsToHold, d.defenders.size());
}

// A defender gone from the world frees its altar; the contract it used stays used.
void FreeAltarsOfTheGone() {
    bool freed = false;
    for (Defender& m : s_Defence.defenders) {
        if (m.altar < 0 || (InDefenceWorld(m.slot) && DevPlayerKey(m.slot) == m.key)) continue;
        s_Defence.altars[m.altar] &= 0x0F;
        LogEvent("zozavuz: altar %d is free again", m.altar + 1);
        m.altar = -1;
        freed = true;
    }
    if (freed) ForEachInWorld(SendBattleInfo);
}

}  // namespace

void InitDevZozavuz(const std::string& dataDir) {
    s_Defence = Defence();
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Server\\zozavuz.txt").c_str());
    constexpr size_t kNumbers = 6;
    const TextRows table = ReadTextRows(path, 1 + kNumbers);
    for (const std::string& error : table.errors) LogEvent("zozavuz: %s", error.c_str());
    // schedule, notice, battle and result seconds, kills to hold, reward zen
    const long lo[kNumbers] = {0, 0, 1, 0, 1, 0};
    const long hi[kNumbers] = {255, 3600, 86400, 3600, 10000, 100000000};
    for (const TextRow& row : table.rows) {
        long v[kNumbers] = {};
        bool ok = !s_Defence.known && !row.fields[0].empty() && row.fields[0].size() <= 32;
        for (size_t i = 0; ok && i < kNumbers; ++i) ok = ParseTextNumber(row.fields[i + 1], 10, lo[i], hi[i], &v[i]);
        if (!ok) {
            LogEvent("zozavuz: %s", TextRowError(path, row, "not a defence row, or a second one").c_str());
            continue;
        }
        s_Defence.name = row.fields[0];
        s_Defence.schedule = static_cast<int>(v[0]);
        s_Defence.noticeMs = static_cast<uint32_t>(v[1]) * 1000;
        s_Defence.battleMs = static_cast<uint32_t>(v[2]) * 1000;
        s_Defence.resultMs = static_cast<uint32_t>(v[3]) * 1000;
        s_Defence.killsToHold = static_cast<int>(v[4]);
        s_Defence.rewardZen = static_cast<uint32_t>(v[5]);
        s_Defence.known = true;
    }
    LogEvent("zozavuz: %s", s_Defence.known ? s_Defence.name.c_str() : "no defence");
}

void TickDevZozavuz(uint32_t nowMs, std::time_t wallClock) {
    s_Now = nowMs;
    Defence& d = s_Defence;
    if (!d.known) return;
    std::tm local{};
    const long minute = static_cast<long>(wallClock / 60);
    switch (d.state) {
        case kPeace:
            if (minute != d.openedMinute && localtime_r(&wallClock, &local) && DevEventStartsAt(d.schedule, local)) {
                d.openedMinute = minute;
                Start();
            }
            break;
        case kArrival:
            if (s_Now - d.since >= d.noticeMs / 2) {
                SetState(kNotice);
                LogEvent("zozavuz: %s's attackers stand before the altars", d.name.c_str());
            }
            break;
        case kNotice:
            if (s_Now - d.since >= d.noticeMs - d.noticeMs / 2) Battle();
            break;
        case kBattle:
            FreeAltarsOfTheGone();
            Enlist();
            if (LeftMs() == 0) {
                End(false);
                break;
            }
            if (s_Now - d.timeToldAt >= kTimeToldMs) {
                d.timeToldAt = s_Now;
                ForEachInWorld(SendTimeLeft);
                ForEachInWorld(SendBattleInfo);
            }
            if (s_Now - d.arrowsAt >= kArrowsMs) {
                d.arrowsAt = s_Now;
                SendArrows();
            }
            break;
        default:
            if (s_Now - d.since >= d.resultMs) {
                d.defenders.clear();
                SetState(kPeace);
                LogEvent("zozavuz: %s is at peace again", d.name.c_str());
            }
            break;
    }
}

bool RunDevZozavuzCommand(const std::string& words) {
    Defence& d = s_Defence;
    if (!d.known || (words != d.name + " start" && words != d.name + " stop")) return false;
    if (words == d.name + " start") {
        if (d.state != kPeace) LogEvent("control: %s is in state %d already", d.name.c_str(), d.state);
        else Start();
    } else if (d.state == kArrival || d.state == kNotice || d.state == kBattle) {
        End(false);
    }
    return true;
}

void CountDevZozavuzKill(int slot, int world) {
    Defence& d = s_Defence;
    if (d.state != kBattle || world != DEV_ZOZAVUZ_WORLD) return;
    Enlist();
    Defender* m = DefenderOf(slot);
    if (!m) return;
    ++m->kills;
    ++d.kills;
    LogEvent("zozavuz: %s kills for the altars: %d of %d", DevPlayerName(slot).c_str(), d.kills, d.killsToHold);
    if (d.kills >= d.killsToHold) End(true);
    else ForEachInWorld(SendBattleInfo);
}

int DevZozavuzState() { return s_Defence.state; }

uint8_t DevZozavuzMixBonus() { return s_Defence.mixBonus ? kHeldMixBonus : 0; }

bool OnZozavuzState(int slot, PacketReader&) {
    if (!InDefenceWorld(slot)) return true;
    SendState(slot);
    if (s_Defence.state == kBattle) {
        SendTimeLeft(slot);
        SendBattleInfo(slot);
    }
    LogEvent("zozavuz: %s asks the state: %d, occupation %d", DevPlayerName(slot).c_str(), s_Defence.state,
             s_Defence.occupation);
    return true;
}

namespace {

// Why the hero of the slot may not bind itself to the altar of the key; null when it may.
const char* AltarRefusal(int slot, uint16_t key, int* altar) {
    *altar = key - DEV_ALTAR_KEY_BASE - 1;
    if (s_Defence.state != kBattle) return "no battle";
    if (*altar < 0 || *altar >= kAltars || SeenDevNpcType(slot, key) != DEV_FIRST_ALTAR_TYPE + *altar)
        return "no altar in view";
    if (DevPlayerBaseClass(slot) != kBowmanClass) return "not of the bowman class";
    Enlist();
    const Defender* d = DefenderOf(slot);
    if (!d) return "no defender";
    if (d->altar >= 0) return "bound to an altar already";
    if (s_Defence.altars[*altar] & kContracted) return "contracted already";
    if ((s_Defence.altars[*altar] & 0x0F) == 0) return "no contracts left";
    return nullptr;
}

}  // namespace

// A free altar with contracts left binds the hero until the battle ends, and the world is told its state.
bool OnZozavuzAltar(int slot, PacketReader& fields) {
    const uint16_t key = fields.WordBE();
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    int altar = -1;
    if (const char* why = AltarRefusal(slot, key, &altar)) {
        SendAltarAnswer(slot, 0, 0, key);
        LogEvent("zozavuz: contract of %s with altar %04X refused: %s", DevPlayerName(slot).c_str(), key, why);
        return true;
    }
    uint8_t& state = s_Defence.altars[altar];
    state = static_cast<uint8_t>(kContracted | ((state & 0x0F) - 1));
    DefenderOf(slot)->altar = altar;
    SendAltarAnswer(slot, 1, state, key);
    ForEachInWorld(SendBattleInfo);
    LogEvent("zozavuz: %s is bound to altar %d, %d contracts left", DevPlayerName(slot).c_str(), altar + 1, state & 0x0F);
    return true;
}
