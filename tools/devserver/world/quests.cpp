// The dev server's class-change quests, by the client's own quest file: a quest is taken at its NPC when
// its requirements are met, counts the kills its steps ask for, and is finished at the NPC with the items
// and kills its steps ask for, which gives level-up points. Every change is stored before it is told.
#include "devserver/world/quests.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "devserver/items/bag.h"
#include "core/packet_reader.h"
#include "data/class_change_quests.h"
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

std::unique_ptr<CSQuest> s_Quests;  // the records only; its state is the client's business
int s_QuestCount = 0;               // one past the last quest with an NPC
// The key of the quest NPC each hero last talked to; 0: none. Not the shop talk's partner: the client
// ends that talk (C1 31) whenever its quest window closes, also when an answer to a second click on
// the NPC reopens the window, and the quest still goes on at the NPC.
uint16_t s_QuestTalk[DEV_MAX_SLOTS] = {};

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

// C1 A3 [key][200][points]: those who see the hero see its reward.
void SendReward(int slot, int points) {
    for (int to = 0; to < DEV_MAX_SLOTS; ++to) {
        if (to != slot && !DevPlayerSees(to, slot)) continue;
        CStreamPacketEngine e;
        e.Init(0xC1, 0xA3);
        e.AddWordBE(DevPlayerKey(slot), false).AddByte(REWARD_POINTS, false).AddByte(static_cast<uint8_t>(points), false);
        SendToDevPlayer(to, e);
    }
}

void TakeOn(int slot, const QuestRecord& rec, int quest, std::vector<DevQuestState>& states) {
    const std::string name = DevPlayerName(slot);
    int level = 1, points = 0;
    uint64_t experience = 0;
    DevPlayerProgress(slot, &level, &experience, &points);
    const std::vector<QuestStep> steps = Steps(rec, DevPlayerBaseClass(slot));
    if (steps.empty() || !RequirementsMet(rec, steps, states, level) ||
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
    const uint32_t points = DevPlayerProgressNow(slot, &progress) ? progress.points + DEV_QUEST_REWARD_POINTS : 0;
    if (!met || !FinishDevQuest(name, quest, places, points)) {
        LogEvent("quest: %s has not done quest %d yet", name.c_str(), quest);
        return SendAnswer(slot, quest, ANSWER_REFUSED, states);
    }
    states[quest] = {quest, DEV_QUEST_DONE, 0};
    SetDevPlayerPoints(slot, points);
    LogEvent("quest: %s finishes quest %d for %d points", name.c_str(), quest, DEV_QUEST_REWARD_POINTS);
    SendAnswer(slot, quest, ANSWER_DONE, states);
    if (!places.empty()) ResendDevInventory(slot);
    SendReward(slot, DEV_QUEST_REWARD_POINTS);
}

}  // namespace

void InitDevQuests(const std::string& dataDir) {
    s_Quests = std::make_unique<CSQuest>();
    s_QuestCount = 0;
    for (uint16_t& key : s_QuestTalk) key = 0;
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
