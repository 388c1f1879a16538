// The dev server's class-change quests, by the client's own quest file: a quest is taken at its NPC when
// its requirements are met, counts the kills its steps ask for, and is finished at the NPC with the items
// and kills its steps ask for, which gives level-up points. Every change is stored before it is told.
// Quests that start at no NPC (the client's progress table's second kind) are offered, taken, gone on
// with or given up, and finished for zen at the level they ask; the world entry brings the event
// counters; the reset box gets its figures. A quest of the class-change table changes the class in
// place of the points: the second class, or the third of a second-class hero.
#include "devserver/world/quests.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "common/text_rows.h"
#include "devserver/items/bag.h"
#include "core/packet_reader.h"
#include "data/class_change_quests.h"
#include "data/quest_manager.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "devserver/store/quest_store.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/spawns.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

namespace {

constexpr uint8_t STEP_ITEMS = 1, STEP_KILLS = 2;
constexpr uint8_t ANSWER_DONE = 0, ANSWER_REFUSED = 1;
constexpr uint8_t REWARD_POINTS = 200;  // the reward kind the client shows as points
constexpr uint8_t REWARD_SECOND_CLASS = 201, REWARD_THIRD_CLASS = 204;
constexpr uint8_t SECOND_CLASS_BIT = 0x10, THIRD_CLASS_BIT = 0x08;  // of the server's class byte

std::unique_ptr<CSQuest> s_Quests;  // the records only; its state is the client's business
int s_QuestCount = 0;               // one past the last quest with an NPC
// The key of the quest NPC each hero last talked to; 0: none. Not the shop talk's partner: the client
// ends that talk (C1 31) whenever its quest window closes, also when an answer to a second click on
// the NPC reopens the window, and the quest still goes on at the NPC.
uint16_t s_QuestTalk[DEV_MAX_SLOTS] = {};
std::map<int, uint8_t> s_ClassRewards;  // quest -> its class-change reward kind

// The class byte the quest's reward gives the hero of the class byte; -1 when the quest changes no
// class or the hero's class is not the one it changes from.
int RewardedClass(int quest, int serverClass) {
    const auto it = s_ClassRewards.find(quest);
    if (it == s_ClassRewards.end() || serverClass < 0) return -1;
    const bool second = serverClass & SECOND_CLASS_BIT, third = serverClass & THIRD_CLASS_BIT;
    if (it->second == REWARD_SECOND_CLASS) return second || third ? -1 : serverClass | SECOND_CLASS_BIT;
    return second && !third ? serverClass | THIRD_CLASS_BIT : -1;
}

void ReadClassRewards(const std::string& dataDir) {
    s_ClassRewards.clear();
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Server\\quest_rewards.txt").c_str());
    // quest, reward kind
    const TextRows table = ReadTextRows(path, 2);
    for (const std::string& error : table.errors) LogEvent("quests: %s", error.c_str());
    for (const TextRow& row : table.rows) {
        long quest = 0, kind = 0;
        if (!ParseTextNumber(row.fields[0], 10, 0, MAX_QUESTS - 1, &quest) ||
            !ParseTextNumber(row.fields[1], 10, REWARD_SECOND_CLASS, REWARD_THIRD_CLASS, &kind) ||
            (kind != REWARD_SECOND_CLASS && kind != REWARD_THIRD_CLASS)) {
            LogEvent("quests: %s", TextRowError(path, row, "not a class-change reward row").c_str());
            continue;
        }
        s_ClassRewards[static_cast<int>(quest)] = static_cast<uint8_t>(kind);
    }
}

bool IsSlot(int slot) { return slot >= 0 && slot < DEV_MAX_SLOTS; }

const QuestRecord* Record(int quest) {
    return s_Quests && quest >= 0 && quest < s_QuestCount ? s_Quests->GetQuestRecord(quest) : nullptr;
}

// The quest's steps that apply to the class.
std::vector<QuestStep> Steps(const QuestRecord& rec, int baseClass) {
    std::vector<QuestStep> out;
    if (baseClass < 0) return out;
    for (int i = 0; i < std::min<int>(rec.stepCount, MAX_QUEST_STEPS); ++i)
        if (rec.steps[i].classFlags[baseClass & 7]) out.push_back(rec.steps[i]);
    return out;
}

// Every quest's state for the character, untouched where the store holds none.
std::vector<DevQuestState> StatesOf(const std::string& name) {
    std::vector<DevQuestState> all(MAX_QUESTS);
    for (int q = 0; q < MAX_QUESTS; ++q) all[q].quest = q;
    for (const DevQuestState& s : LoadDevQuestStates(name))
        if (s.quest >= 0 && s.quest < MAX_QUESTS) all[s.quest] = s;
    return all;
}

// The byte of four quests' states the quest's state is in, as the client keeps it.
uint8_t StateByte(const std::vector<DevQuestState>& states, int quest) {
    uint8_t b = 0;
    for (int i = 0; i < 4; ++i) b = static_cast<uint8_t>(b | states[quest / 4 * 4 + i].state << (2 * i));
    return b;
}

// The level and prerequisite of each requirement of the steps' groups; the money the client checks.
bool RequirementsMet(const QuestRecord& rec, const std::vector<QuestStep>& steps,
                     const std::vector<DevQuestState>& states, int level) {
    for (const QuestStep& step : steps)
        for (int i = 0; i < std::min<int>(rec.requirementCount, MAX_QUEST_REQUIREMENTS); ++i) {
            const QuestRequirement& req = rec.requirements[i];
            if (req.group != step.group && req.group != 255) continue;
            if (req.quest >= 0 && req.quest < MAX_QUESTS && states[req.quest].state != DEV_QUEST_DONE) return false;
            if ((req.minLevel && level < req.minLevel) || (req.maxLevel && level > req.maxLevel)) return false;
        }
    return true;
}

// C1 A4 [0 × 5] and five pairs (monster type, kills), 32 bits each: the running quest's kill steps.
void SendKills(int slot, const std::vector<QuestStep>& steps, int kills) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xA4);
    e.AddZeros(5, false);
    int pairs = 0;
    for (const QuestStep& step : steps)
        if (step.kind == STEP_KILLS && pairs < QUEST_KILL_PAIRS) {
            e.AddDword(step.type, false).AddDword(static_cast<uint32_t>(kills), false);
            ++pairs;
        }
    e.AddZeros(static_cast<size_t>(8 * (QUEST_KILL_PAIRS - pairs)), false);
    SendToDevPlayer(slot, e);
}

void SendAnswer(int slot, int quest, uint8_t result, const std::vector<DevQuestState>& states) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xA2);
    e.AddByte(static_cast<uint8_t>(quest), false).AddByte(result, false).AddByte(StateByte(states, quest), false);
    SendToDevPlayer(slot, e);
}

// The places of the bag items the steps ask for, count of each; false when the bag lacks one.
bool ItemsAsked(const std::string& name, const std::vector<QuestStep>& steps, std::vector<int>* places) {
    std::vector<DevStoredItem> bag = LoadDevItems(name);
    for (const QuestStep& step : steps) {
        if (step.kind != STEP_ITEMS) continue;
        for (int n = 0; n < step.count; ++n) {
            auto it = std::find_if(bag.begin(), bag.end(), [&](const DevStoredItem& i) {
                return i.place >= DEV_EQUIPMENT_SLOTS && i.type == step.type * 512 + step.index &&
                       (step.level == 255 || i.level == step.level);
            });
            if (it == bag.end()) return false;
            places->push_back(it->place);
            bag.erase(it);
        }
    }
    return true;
}

bool KillsMet(const std::vector<QuestStep>& steps, int kills) {
    return std::all_of(steps.begin(), steps.end(),
                       [&](const QuestStep& s) { return s.kind != STEP_KILLS || kills >= s.count; });
}

// C1 A3 [key][kind][value]: those who see the hero see its reward (the points, or the new class byte).
void SendReward(int slot, uint8_t kind, uint8_t value) {
    for (int to = 0; to < DEV_MAX_SLOTS; ++to) {
        if (to != slot && !DevPlayerSees(to, slot)) continue;
        CStreamPacketEngine e;
        e.Init(0xC1, 0xA3);
        e.AddWordBE(DevPlayerKey(slot), false).AddByte(kind, false).AddByte(value, false);
        SendToDevPlayer(to, e);
    }
}

void TakeOn(int slot, const QuestRecord& rec, int quest, std::vector<DevQuestState>& states) {
    const std::string name = DevPlayerName(slot);
    int level = 1, points = 0;
    uint64_t experience = 0;
    DevPlayerProgress(slot, &level, &experience, &points);
    const std::vector<QuestStep> steps = Steps(rec, DevPlayerBaseClass(slot));
    const bool classFits = !s_ClassRewards.count(quest) || RewardedClass(quest, DevPlayerServerClass(slot)) >= 0;
    if (steps.empty() || !classFits || !RequirementsMet(rec, steps, states, level) ||
        !SaveDevQuestState(name, {quest, DEV_QUEST_RUNNING, 0})) {
        LogEvent("quest: %s may not take quest %d", name.c_str(), quest);
        return SendAnswer(slot, quest, ANSWER_REFUSED, states);
    }
    states[quest] = {quest, DEV_QUEST_RUNNING, 0};
    LogEvent("quest: %s takes quest %d", name.c_str(), quest);
    SendAnswer(slot, quest, ANSWER_DONE, states);
    SendKills(slot, steps, 0);
}

void Finish(int slot, const QuestRecord& rec, int quest, std::vector<DevQuestState>& states) {
    const std::string name = DevPlayerName(slot);
    const std::vector<QuestStep> steps = Steps(rec, DevPlayerBaseClass(slot));
    std::vector<int> places;
    DevProgress progress;
    const bool met = KillsMet(steps, states[quest].kills) && ItemsAsked(name, steps, &places);
    const int serverClass = DevPlayerServerClass(slot);
    const int newClass = RewardedClass(quest, serverClass);
    const bool classReward = s_ClassRewards.count(quest) != 0;
    const bool known = DevPlayerProgressNow(slot, &progress) && serverClass >= 0;
    // A class change is the whole reward; every other quest gives points.
    const uint32_t points = !known ? 0 : classReward ? progress.points : progress.points + DEV_QUEST_REWARD_POINTS;
    if (!met || !known || (classReward && newClass < 0) ||
        !FinishDevQuest(name, quest, places, points, static_cast<uint8_t>(classReward ? newClass : serverClass))) {
        LogEvent("quest: %s has not done quest %d yet", name.c_str(), quest);
        return SendAnswer(slot, quest, ANSWER_REFUSED, states);
    }
    states[quest] = {quest, DEV_QUEST_DONE, 0};
    SetDevPlayerPoints(slot, points);
    SendAnswer(slot, quest, ANSWER_DONE, states);
    if (!places.empty()) ResendDevInventory(slot);
    if (classReward) {
        const uint8_t kind = s_ClassRewards[quest];
        LogEvent("quest: %s finishes quest %d for the %s class (class byte %02X)", name.c_str(), quest,
                 kind == REWARD_THIRD_CLASS ? "third" : "second", newClass);
        return SendReward(slot, kind, static_cast<uint8_t>(newClass));
    }
    LogEvent("quest: %s finishes quest %d for %d points", name.c_str(), quest, DEV_QUEST_REWARD_POINTS);
    SendReward(slot, REWARD_POINTS, DEV_QUEST_REWARD_POINTS);
}

// Quests away from NPCs: the record message's fields and the rule of a last step.
constexpr uint8_t AWAY_GO_ON = 1, AWAY_GIVE_UP = 2;           // the options of a first step
constexpr uint8_t PROGRESS_DONE = 1, PROGRESS_NOT_MET = 2;     // the completion's results
constexpr uint32_t REQUEST_LEVEL = 8, REWARD_ZEN = 2;          // entry kinds of the record
constexpr int AWAY_LEVEL_PER_QUEST = 5;                        // a last step asks for this level per quest number
constexpr uint32_t AWAY_ZEN_PER_QUEST = 1000;                  // and gives this zen per quest number
constexpr size_t REQUEST_ENTRY = 24, REWARD_ENTRY = 22, RECORD_ENTRIES = 5;
constexpr uint8_t USER_INFO_BYTES = 64;

std::map<uint32_t, QuestProgressRecord> s_AwaySteps;  // every step of the second window's quests
struct AwayQuests {
    std::vector<uint32_t> running;  // the step each running quest is at
    std::set<int> done;             // quest numbers
    bool changed = false;           // since the client last fetched its lists
};
std::map<std::string, AwayQuests> s_Away;  // by character

bool HasOptions(const QuestProgressRecord& r) { return r.requests[0] != 0; }
bool IsAwayStep(uint32_t code) { return s_AwaySteps.count(code) != 0; }

AwayQuests& AwayOf(int slot) { return s_Away[DevPlayerName(slot)]; }

// The first steps the hero may take: of quests neither running nor done.
std::vector<uint32_t> Offers(const AwayQuests& a) {
    std::vector<uint32_t> out;
    for (const auto& [code, rec] : s_AwaySteps) {
        const int number = QuestValueNumber(code);
        const bool running = std::any_of(a.running.begin(), a.running.end(),
                                         [&](uint32_t c) { return QuestValueNumber(c) == number; });
        if (QuestValueStep(code) == 1 && !running && !a.done.count(number)) out.push_back(code);
    }
    return out;
}

int AwayLevelAsked(uint32_t code) { return AWAY_LEVEL_PER_QUEST * QuestValueNumber(code); }

// C1 F6 [sub] [code] [requests][rewards][0] and five entries of each: a step with options asks and gives
// nothing; a last step asks for a level (its current value the hero's) and gives zen.
void SendAwayRecord(int slot, uint8_t sub, uint32_t code) {
    const bool last = !HasOptions(s_AwaySteps[code]);
    int level = 1, points = 0;
    uint64_t experience = 0;
    DevPlayerProgress(slot, &level, &experience, &points);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF6);
    e.AddByte(sub, false).AddDword(code, false);
    e.AddByte(last ? 1 : 0, false).AddByte(last ? 1 : 0, false).AddByte(0, false);
    size_t requests = 0, rewards = 0;
    if (last) {
        e.AddDword(REQUEST_LEVEL, false).AddWord(0, false).AddDword(static_cast<uint32_t>(AwayLevelAsked(code)), false);
        e.AddWord(static_cast<uint16_t>(level), false).AddZeros(12, false);
        requests = 1;
    }
    e.AddZeros(REQUEST_ENTRY * (RECORD_ENTRIES - requests), false);
    if (last) {
        e.AddDword(REWARD_ZEN, false).AddWord(0, false);
        e.AddDword(AWAY_ZEN_PER_QUEST * static_cast<uint32_t>(QuestValueNumber(code)), false).AddZeros(12, false);
        rewards = 1;
    }
    e.AddZeros(REWARD_ENTRY * (RECORD_ENTRIES - rewards), false);
    SendPlainToDevPlayer(slot, e);  // 241 bytes: enciphered they would need a C4, read as another message
}

// C1 [opcode][sub] and nothing more.
void SendSubCode(int slot, uint8_t opcode, uint8_t sub) {
    CStreamPacketEngine e;
    e.Init(0xC1, opcode);
    e.AddByte(sub, false);
    SendToDevPlayer(slot, e);
}

void SendAwayCode(int slot, uint8_t sub, uint32_t code) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF6);
    e.AddByte(sub, false).AddDword(code, false);
    SendToDevPlayer(slot, e);
}

// C1 F6 20: the client fetches its quest lists again.
void SendAwayRefresh(int slot) {
    SendSubCode(slot, 0xF6, 0x20);
    if (DevPlayerInWorld(slot)) AwayOf(slot).changed = false;
}

// C1 A5: six events' entries with their daily limits; the server counts no entries and limits none.
void SendEventEntries(int slot) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xA5);
    e.AddZeros(12, false);
    SendToDevPlayer(slot, e);
}

bool AwayReady(int slot) { return IsSlot(slot) && DevPlayerInWorld(slot); }

}  // namespace

void InitDevQuests(const std::string& dataDir) {
    s_Quests = std::make_unique<CSQuest>();
    s_QuestCount = 0;
    for (uint16_t& key : s_QuestTalk) key = 0;
    s_AwaySteps.clear();
    s_Away.clear();
    ReadClassRewards(dataDir);
    std::vector<uint8_t> progress;
    const std::string progressPath = platform::ResolvePath((dataDir + "\\Data\\Local\\QuestProgress.bmd").c_str());
    if (platform::ReadFileBytes(progressPath.c_str(), progress)) {
        auto tables = std::make_unique<CQuestMng>();
        tables->LoadQuestProgress(progress.data(), progress.size());
        for (const auto& [code, rec] : tables->GetQuestProgressRecords())
            if (rec.kind != 0) s_AwaySteps[code] = rec;
    }
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Local\\Quest.bmd").c_str());
    if (!s_Quests->LoadQuestFile(path.c_str())) {
        LogEvent("quests: none (%s)", path.c_str());
        return;
    }
    for (int q = 0; q < MAX_QUESTS; ++q)
        if (s_Quests->GetQuestRecord(q)->npc) s_QuestCount = q + 1;
}

bool IsDevQuestNpc(int npcType) {
    for (int q = 0; q < s_QuestCount; ++q)
        if (Record(q)->npc == npcType) return true;
    return false;
}

bool DevQuestLeftAt(int slot, int npcType) {
    if (!IsSlot(slot) || !DevPlayerInWorld(slot)) return false;
    const std::vector<DevQuestState> states = StatesOf(DevPlayerName(slot));
    for (int q = 0; q < s_QuestCount; ++q)
        if (Record(q)->npc == npcType && states[q].state != DEV_QUEST_DONE) return true;
    return false;
}

void TalkToDevQuestNpc(int slot, uint16_t key) {
    const int npcType = SeenDevNpcType(slot, key);
    if (!IsSlot(slot) || !DevPlayerInWorld(slot) || npcType < 0) return;
    s_QuestTalk[slot] = key;
    const std::vector<DevQuestState> states = StatesOf(DevPlayerName(slot));
    int quest = -1;
    for (int q = 0; q < s_QuestCount; ++q)
        if (Record(q)->npc == npcType && (quest < 0 || states[quest].state == DEV_QUEST_DONE)) quest = q;
    if (quest < 0) return;
    LogEvent("quest: %s talks about quest %d, state %d", DevPlayerName(slot).c_str(), quest, states[quest].state);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xA1);
    e.AddByte(static_cast<uint8_t>(quest), false).AddByte(StateByte(states, quest), false);
    SendToDevPlayer(slot, e);
    if (states[quest].state == DEV_QUEST_RUNNING && Record(quest))
        SendKills(slot, Steps(*Record(quest), DevPlayerBaseClass(slot)), states[quest].kills);
}

void CountDevQuestKill(int slot, int monsterType) {
    if (!DevPlayerInWorld(slot)) return;
    const std::string name = DevPlayerName(slot);
    for (DevQuestState s : LoadDevQuestStates(name)) {
        const QuestRecord* rec = Record(s.quest);
        if (s.state != DEV_QUEST_RUNNING || !rec) continue;
        const std::vector<QuestStep> steps = Steps(*rec, DevPlayerBaseClass(slot));
        const bool asked = std::any_of(steps.begin(), steps.end(), [&](const QuestStep& step) {
            return step.kind == STEP_KILLS && step.type == monsterType && s.kills < step.count;
        });
        if (!asked) continue;
        ++s.kills;
        if (SaveDevQuestState(name, s)) SendKills(slot, steps, s.kills);
    }
}

void ForgetDevQuestTalk(int slot) {
    if (IsSlot(slot)) s_QuestTalk[slot] = 0;
}

// No fields: the states of every quest, four to a byte.
bool OnQuestStates(int slot, PacketReader&) {
    if (!DevPlayerInWorld(slot)) return true;
    const std::vector<DevQuestState> states = StatesOf(DevPlayerName(slot));
    CStreamPacketEngine e;
    e.Init(0xC1, 0xA0);
    e.AddByte(static_cast<uint8_t>(s_QuestCount), false);
    for (int b = 0; b <= s_QuestCount / 4 && b < QUEST_STATE_BYTES; ++b) e.AddByte(StateByte(states, 4 * b), false);
    SendToDevPlayer(slot, e);
    return true;
}

void GreetDevQuestHero(int slot) {
    if (!AwayReady(slot)) return;
    SendEventEntries(slot);
    SendAwayRefresh(slot);
}

// [quest][1]: at the quest's NPC the hero takes it on, or finishes the one it runs.
bool OnQuestAnswer(int slot, PacketReader& fields) {
    const int quest = fields.Byte();
    fields.Byte();
    if (fields.Overrun()) return false;
    const QuestRecord* rec = Record(quest);
    if (!DevPlayerInWorld(slot) || !rec) return true;
    std::vector<DevQuestState> states = StatesOf(DevPlayerName(slot));
    if (!IsSlot(slot) || !s_QuestTalk[slot] || SeenDevNpcType(slot, s_QuestTalk[slot]) != rec->npc) {
        LogEvent("quest: %s answers quest %d away from its NPC", DevPlayerName(slot).c_str(), quest);
        return true;
    }
    if (states[quest].state == DEV_QUEST_UNTOUCHED) TakeOn(slot, *rec, quest, states);
    else if (states[quest].state == DEV_QUEST_RUNNING) Finish(slot, *rec, quest, states);
    else SendAnswer(slot, quest, ANSWER_REFUSED, states);
    return true;
}

bool ChooseDevAwayQuest(int slot, uint32_t code) {
    if (!IsAwayStep(code) || !AwayReady(slot)) return false;
    AwayQuests& a = AwayOf(slot);
    const std::vector<uint32_t> offers = Offers(a);
    if (std::find(offers.begin(), offers.end(), code) == offers.end()) {
        LogEvent("quest: %s may not take quest %08X", DevPlayerName(slot).c_str(), code);
        return true;
    }
    a.running.push_back(code);
    LogEvent("quest: %s takes quest %08X", DevPlayerName(slot).c_str(), code);
    SendAwayRecord(slot, 0x0C, code);
    return true;
}

void EndDevAwayQuestTalk(int slot) {
    if (AwayReady(slot) && AwayOf(slot).changed) SendAwayRefresh(slot);
}

// C1 F2 00 and 64 bytes: the reset's price and points (none spent, so none), the quest points the
// class-change quests gave, resets done of none allowed, no PK, no class-change price, no VIP.
void SendDevQuestUserInfo(int slot) {
    if (!AwayReady(slot)) return;
    int done = 0;
    for (const DevQuestState& s : LoadDevQuestStates(DevPlayerName(slot))) done += s.state == DEV_QUEST_DONE;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF2);
    e.AddByte(0x00, false);
    e.AddZeros(16, false);
    e.AddDword(static_cast<uint32_t>(done * DEV_QUEST_REWARD_POINTS), false);
    e.AddZeros(USER_INFO_BYTES - 20, false);
    SendToDevPlayer(slot, e);
}

void SendDevQuestUserInfoEmpty(int slot) { SendSubCode(slot, 0xF2, 0x01); }

// No fields: C1 F6 1A [0][count] and the steps of the hero's running quests, then each step's record.
bool OnAwayQuestList(int slot, PacketReader&) {
    if (!AwayReady(slot)) return true;
    const std::vector<uint32_t> running = AwayOf(slot).running;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF6);
    e.AddByte(0x1A, false).AddByte(static_cast<uint8_t>(running.size()), false);
    for (uint32_t code : running) e.AddDword(code, false);
    SendToDevPlayer(slot, e);
    for (uint32_t code : running) SendAwayRecord(slot, 0x1B, code);
    return true;
}

// No fields: C1 F6 03 [0 0][count, 16-bit] and the first steps offered, then each one's record.
bool OnAwayQuestOffers(int slot, PacketReader&) {
    if (!AwayReady(slot)) return true;
    const std::vector<uint32_t> offers = Offers(AwayOf(slot));
    LogEvent("quest: %s is offered %zu quests away from NPCs", DevPlayerName(slot).c_str(), offers.size());
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF6);
    e.AddByte(0x03, false);
    e.AddZeros(2, false);
    e.AddWord(static_cast<uint16_t>(offers.size()), false);
    for (uint32_t code : offers) e.AddDword(code, false);
    SendToDevPlayer(slot, e);
    for (uint32_t code : offers) SendAwayRecord(slot, 0x1B, code);
    return true;
}

// [code][option]: at a running step with options, the first goes on to the next step, the second gives
// the quest up.
bool OnAwayQuestOption(int slot, PacketReader& fields) {
    const uint32_t code = fields.Dword();
    const uint8_t option = fields.Byte();
    if (fields.Overrun()) return false;
    if (!AwayReady(slot)) return true;
    AwayQuests& a = AwayOf(slot);
    const auto at = std::find(a.running.begin(), a.running.end(), code);
    const std::string name = DevPlayerName(slot);
    if (at == a.running.end() || !HasOptions(s_AwaySteps[code]) ||
        (option == AWAY_GO_ON && !IsAwayStep(code + 1)) || (option != AWAY_GO_ON && option != AWAY_GIVE_UP)) {
        LogEvent("quest: option %d of quest %08X of %s refused", option, code, name.c_str());
        return true;
    }
    a.changed = true;
    if (option == AWAY_GIVE_UP) {
        a.running.erase(at);
        LogEvent("quest: %s gives up quest %08X", name.c_str(), code);
        SendAwayCode(slot, 0x0F, code);
        return true;
    }
    *at = code + 1;
    LogEvent("quest: %s goes on to quest %08X", name.c_str(), code + 1);
    SendAwayRecord(slot, 0x0C, code + 1);
    return true;
}

// [code]: a running last step is done when the hero has the level it asks for; its zen is stored
// before the answer.
bool OnAwayQuestComplete(int slot, PacketReader& fields) {
    const uint32_t code = fields.Dword();
    if (fields.Overrun()) return false;
    if (!AwayReady(slot)) return true;
    AwayQuests& a = AwayOf(slot);
    const auto at = std::find(a.running.begin(), a.running.end(), code);
    const std::string name = DevPlayerName(slot);
    if (at == a.running.end() || HasOptions(s_AwaySteps[code])) {
        LogEvent("quest: completion of quest %08X of %s refused", code, name.c_str());
        return true;
    }
    int level = 1, points = 0;
    uint64_t experience = 0;
    DevPlayerProgress(slot, &level, &experience, &points);
    const uint32_t zen = AWAY_ZEN_PER_QUEST * static_cast<uint32_t>(QuestValueNumber(code));
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF6);
    e.AddByte(0x0D, false).AddDword(code, false);
    if (level < AwayLevelAsked(code) || !PayDevPlayerZen(slot, zen)) {
        LogEvent("quest: %s has not done quest %08X yet", name.c_str(), code);
        e.AddByte(PROGRESS_NOT_MET, false);
        SendToDevPlayer(slot, e);
        return true;
    }
    a.running.erase(at);
    a.done.insert(QuestValueNumber(code));
    a.changed = true;
    LogEvent("quest: %s finishes quest %08X for %u zen", name.c_str(), code, zen);
    e.AddByte(PROGRESS_DONE, false);
    SendToDevPlayer(slot, e);
    return true;
}
