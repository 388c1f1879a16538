// The class-change quests: Quest.bmd records, the server's quest states and the quest NPC's dialogue.
#include "data/class_change_quests.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/packet_reader.h"
#include "data/class_rules.h"
#include "data/event_window_state.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "data/small_tables.h"
#include "data/table_file.h"
#include "data/text_table.h"
#include "data/text_wrap.h"
#include "data/upcalls.h"
#include "net/packet_builder.h"
#include "platform/paths.h"

// Drives the class-change quests from a fixed record table, 2-bit quest states and kill counts.
// SetQuestStates and SetQuestState store what arrives and choose the current quest; SetQuestNpc
// then has UpdateQuestStep judge it and BuildDialogLines lay out the resulting dialogue.
// SendQuestRequest repeats the requirement check, this time with money, before it sends. The
// methods pass results through m_byCurrentQuestIndex, m_byCurrentState and m_shCurrentText, so a
// check can change what a later call sees.
CSQuest g_csQuest;
uint8_t g_TalkedToNpc229 = 0;

// Reads field by field, so the file layout does not depend on struct padding. The order of the
// reads is the layout; WriteQuestRecord must follow it.
void ReadQuestRecord(const uint8_t* bytes, QuestRecord* out) {
    PacketReader r(bytes, QUEST_RECORD_SIZE);
    std::memset(out, 0, sizeof(*out));
    out->stepCount = r.Short();
    out->requirementCount = r.Short();
    out->npc = r.Word();
    r.Text(out->name, sizeof(out->name), sizeof(out->name));
    for (QuestStep& s : out->steps) {
        s.unused0 = r.Byte();
        s.kind = r.Byte();
        s.type = r.Word();
        s.index = r.Byte();
        s.level = r.Byte();
        s.count = r.Byte();
        s.group = r.Byte();
        r.Bytes(s.classFlags, sizeof(s.classFlags));
        for (uint16_t& t : s.texts) t = r.Word();
    }
    r.Bytes(out->unused422, sizeof(out->unused422));
    for (QuestRequirement& q : out->requirements) {
        q.unused0 = r.Byte();
        q.group = r.Byte();
        q.quest = r.Short();
        q.minLevel = r.Word();
        q.maxLevel = r.Word();
        r.Bytes(q.unused8, sizeof(q.unused8));
        q.money = r.Dword();
        q.failText = r.Word();
        r.Bytes(q.unused18, sizeof(q.unused18));
    }
}

namespace {
// A write cursor, low byte first: 0x1234 goes out as 34 12. It checks no bounds, so the target
// must hold a full QUEST_RECORD_SIZE bytes.
struct RecordOut {
    uint8_t* p;
    void Byte(uint8_t v) { *p++ = v; }
    void Word(uint16_t v) {
        Byte(v & 0xFF);
        Byte(v >> 8);
    }
    void Dword(uint32_t v) {
        Word(v & 0xFFFF);
        Word(v >> 16);
    }
    void Bytes(const void* v, size_t n) {
        std::memcpy(p, v, n);
        p += n;
    }
};
}  // namespace

void WriteQuestRecord(const QuestRecord& in, uint8_t* bytes) {
    RecordOut w{bytes};
    w.Word(static_cast<uint16_t>(in.stepCount));
    w.Word(static_cast<uint16_t>(in.requirementCount));
    w.Word(in.npc);
    w.Bytes(in.name, sizeof(in.name));
    for (const QuestStep& s : in.steps) {
        w.Byte(s.unused0);
        w.Byte(s.kind);
        w.Word(s.type);
        w.Byte(s.index);
        w.Byte(s.level);
        w.Byte(s.count);
        w.Byte(s.group);
        w.Bytes(s.classFlags, sizeof(s.classFlags));
        for (uint16_t t : s.texts) w.Word(t);
    }
    w.Bytes(in.unused422, sizeof(in.unused422));
    for (const QuestRequirement& q : in.requirements) {
        w.Byte(q.unused0);
        w.Byte(q.group);
        // The cast keeps the bits: quest -1, which stands for no required quest, is stored as
        // 0xFFFF.
        w.Word(static_cast<uint16_t>(q.quest));
        w.Word(q.minLevel);
        w.Word(q.maxLevel);
        w.Bytes(q.unused8, sizeof(q.unused8));
        w.Dword(q.money);
        w.Word(q.failText);
        w.Bytes(q.unused18, sizeof(q.unused18));
    }
}

// The counts come straight from the file and the records keep them unclamped, so each loop over
// steps or requirements has to pass them through here to stay inside the arrays.
static int ClampCount(int16_t n, int max) { return n < 0 ? 0 : n > max ? max : n; }

CSQuest::CSQuest() {
    std::memset(m_Quests, 0, sizeof(m_Quests));
    m_dwRequiredMoney = 0;
    m_byClassRefresh = 0;
    m_byCurrentState = 0;
    // Resets the class, quest states and kill counts only. The table, the money and the dialogue
    // lines are not touched by it, hence the separate resets around it.
    Clear();
    m_iDialogNumber = 0;
    m_iDialogLineCount = 0;
    m_iAnswerLineCount = 0;
    std::memset(m_szDialogLines, 0, sizeof(m_szDialogLines));
    std::memset(m_szAnswerLines, 0, sizeof(m_szAnswerLines));
}

bool CSQuest::LoadQuestFile(const char* path) {
    std::vector<uint8_t> file;
    // A missing file is no box: start-up goes on without class-change quests, and the log says so.
    if (!platform::ReadFileBytes(path, file)) {
        ReportUnreadDataFile(path, "no class-change quests");
        return false;
    }
    // A short file is reported but still used: the loop below fills what is lacking with zeros.
    ReportShortDataFile(path, file.size(), static_cast<size_t>(MAX_QUESTS) * QUEST_RECORD_SIZE);
    std::memset(m_Quests, 0, sizeof(m_Quests));
    uint8_t record[QUEST_RECORD_SIZE];
    for (int i = 0; i < MAX_QUESTS; ++i) {
        const size_t at = static_cast<size_t>(i) * QUEST_RECORD_SIZE;
        const size_t have = at < file.size() ? file.size() - at : 0;
        const size_t take = have < QUEST_RECORD_SIZE ? have : QUEST_RECORD_SIZE;
        std::memset(record, 0, sizeof record);
        if (take) std::memcpy(record, file.data() + at, take);
        // Only the bytes taken from the file are descrambled, so the padding reaches
        // ReadQuestRecord as zeros and a record beyond the end of the file has no steps.
        DescrambleRecord(record, static_cast<int>(take));
        ReadQuestRecord(record, &m_Quests[i]);
    }
    return true;
}

void CSQuest::Clear() {
    // 255 fails the range test in StepApplies, so no step applies until a class is set.
    m_byClass = 255;
    m_shCurrentText = 0;
    m_byCurrentQuestIndex = 0;
    m_byProgressIndex = 0;
    std::memset(m_byQuestStates, 0, sizeof(m_byQuestStates));
    // A type of -1 matches no step, whose type is unsigned; 0 could match one.
    for (auto& pair : m_KillCounts) pair[0] = pair[1] = -1;
}

const QuestRecord* CSQuest::GetQuestRecord(int index) const {
    return index >= 0 && index < MAX_QUESTS ? &m_Quests[index] : nullptr;
}

// Four quests share a byte, lowest bits first. Quest 6 sits in byte 1, shifted by 4: a byte of
// 0x20 gives state 2, which the checks here treat as done.
int CSQuest::GetQuestState(int index) const {
    if (index < 0 || index >= MAX_QUESTS) return 0;
    return (m_byQuestStates[index / 4] >> (2 * (index % 4))) & 3;
}

// Index -1 means the current quest and also stores its state in m_byCurrentState; any other index
// is a plain lookup.
int CSQuest::ReadQuestState(int index) {
    if (index != -1) return GetQuestState(index);
    m_byCurrentState = static_cast<uint8_t>(GetQuestState(m_byCurrentQuestIndex));
    return m_byCurrentState;
}

// Copies onto the hero whether quest 3 is done. Both state setters call it after writing, or the
// flag would go stale.
void CSQuest::UpdateHeroQuestFlag() {
    if (g_pHero) g_pHero->QuestFlag = GetQuestState(3) == 2 ? 1 : 0;
}

void CSQuest::SetQuestStates(const uint8_t* data, size_t dataLength, int count, int classByte) {
    g_TalkedToNpc229 = 0;
    // With -1 the class stays as it was. Otherwise the refresh flag makes the next UpdateQuestStep
    // take the class from the hero again.
    if (classByte != -1) {
        m_byClassRefresh = 1;
        m_byClass = static_cast<uint8_t>(CCharacterManager::GetBaseClass(static_cast<uint8_t>(classByte)));
    }
    if (count < 0) count = 0;
    if (count > MAX_QUESTS) count = MAX_QUESTS;
    std::memset(m_byQuestStates, 0, sizeof(m_byQuestStates));
    // 5 quests need 2 bytes; for 8 this gives 3, one to spare. The limits below keep the copy
    // within both the state array and the data received, and quests not covered stay at state 0.
    size_t take = static_cast<size_t>(count / 4 + 1);
    if (take > sizeof(m_byQuestStates)) take = sizeof(m_byQuestStates);
    if (!data) take = 0;
    if (take > dataLength) take = dataLength;
    if (take) std::memcpy(m_byQuestStates, data, take);

    const int cls = m_byClass;
    // Classes 3, 4 and 6 begin at quest 4, and only class 1 is held to quest 3. For class 0 with
    // states 2, 2, 2, 0, 1 the loop passes over quest 3 and makes quest 4 current.
    const int start = (cls == 3 || cls == 4 || cls == 6) ? 4 : 0;
    // Stands when no open quest is found. With a full count it equals MAX_QUESTS, an index past
    // the table, which is why users of m_byCurrentQuestIndex test it first.
    int found = count;
    for (int i = start; i < count; ++i) {
        if (cls != 1 && start == 0 && i == 3) continue;
        if (GetQuestState(i) != 2) {
            found = i;
            break;
        }
    }
    m_byCurrentQuestIndex = static_cast<uint8_t>(found);
    m_byProgressIndex = static_cast<uint8_t>(found);
    UpdateHeroQuestFlag();
}

void CSQuest::SetQuestState(int index, uint8_t stateByte) {
    if (index < 0 || index >= MAX_QUESTS) return;
    m_byCurrentQuestIndex = static_cast<uint8_t>(index);
    // Progress only moves forward here, while the current quest may go back to an earlier one.
    if (index > m_byProgressIndex) m_byProgressIndex = static_cast<uint8_t>(index);
    // Replaces the whole byte, that is the states of four quests, so the caller must pass the
    // packed byte and not a single 2-bit state.
    m_byQuestStates[index / 4] = stateByte;
    UpdateHeroQuestFlag();
}

void CSQuest::SetKillCounts(const uint8_t* pairs) {
    // Each pair is two 4-byte integers, type then count. A null pointer gets length 0, so nothing
    // is read through it.
    PacketReader r(pairs, pairs ? QUEST_KILL_PAIRS * 8 : 0);
    for (auto& pair : m_KillCounts) {
        pair[0] = r.Int();
        pair[1] = r.Int();
    }
}

int CSQuest::GetKillCount(int type) const {
    for (const auto& pair : m_KillCounts)
        if (pair[0] == type) return pair[1];
    return 0;
}

bool CSQuest::StepApplies(const QuestStep& step) const {
    return m_byClass < 8 && step.classFlags[m_byClass] != 0;
}

// Gives text n of the first step that applies to the class: 0 for the offer, 1 while steps are
// open, 2 when they are met, 3 once the quest is done. The current index must lie within the
// table.
int CSQuest::GetStepText(int n) {
    const QuestRecord& rec = m_Quests[m_byCurrentQuestIndex];
    const int steps = ClampCount(rec.stepCount, MAX_QUEST_STEPS);
    for (int i = 0; i < steps; ++i)
        if (StepApplies(rec.steps[i])) return rec.steps[i].texts[n];
    // No entry for this class: the quest before it speaks. Quest 0 has none before it.
    if (m_byCurrentQuestIndex == 0) return 0;
    // This moves the current quest for good, and the nested UpdateQuestStep judges it afresh, so
    // state and text both come from the earlier quest and n no longer matters. The walk may repeat
    // but ends at quest 0.
    --m_byCurrentQuestIndex;
    UpdateQuestStep(255);
    return m_shCurrentText;
}

// Tests the requirements tied to each step of the class. The first refusal sets the text and the
// state and ends the check; with no applicable step the answer is true.
bool CSQuest::CheckQuestRequirements(const QuestRecord& rec, bool testMoney) {
    const int steps = ClampCount(rec.stepCount, MAX_QUEST_STEPS);
    const int reqs = ClampCount(rec.requirementCount, MAX_QUEST_REQUIREMENTS);
    const int level = g_HeroAttributes ? g_HeroAttributes->level : 0;
    const int64_t money = g_HeroAttributes ? g_HeroAttributes->money : 0;
    for (int s = 0; s < steps; ++s) {
        const QuestStep& step = rec.steps[s];
        if (!StepApplies(step)) continue;
        for (int q = 0; q < reqs; ++q) {
            const QuestRequirement& req = rec.requirements[q];
            // Group 255 applies to every step; other requirements only to steps of their own
            // group.
            if (req.group != step.group && req.group != 255) continue;
            // Noted even when money is not tested, so the price is known before the player can pay
            // it.
            if (req.money != 0) m_dwRequiredMoney = req.money;
            // A bound of 0 means no limit, and bounds are inclusive: with minLevel 150, level 149
            // is refused and 150 passes. Money is compared in 64 bits, so a large unsigned price
            // does not turn negative.
            bool refused = (req.quest != -1 && GetQuestState(req.quest) != 2) ||
                           (req.minLevel != 0 && level < req.minLevel) ||
                           (req.maxLevel != 0 && level > req.maxLevel) ||
                           (testMoney && req.money != 0 && money < static_cast<int64_t>(req.money));
            if (refused) {
                m_shCurrentText = static_cast<int16_t>(req.failText);
                m_byCurrentState = QUEST_STATE_REFUSED;
                return false;
            }
        }
    }
    return true;
}

// Each matching bag entry counts as one, and the search stops once enough are found: 2 found of 3
// wanted gives 1. Level -1 accepts any level.
int CSQuest::CountMissingItems(int type, int count, int level) const {
    int have = 0;
    const int total = GetBagItemCount();
    for (int i = 0; i < total && have < count; ++i) {
        const ITEM* item = GetBagItem(i);
        if (!item || item->type != type) continue;
        if (level != -1 && ItemLevelOf(item) != level) continue;
        ++have;
    }
    return count > have ? count - have : 0;
}

// One pair must reach the count by itself; pairs are not added up. Even a count of 0 needs a pair
// of that type.
static bool KillStepMet(const int32_t (*pairs)[2], const QuestStep& step) {
    for (int i = 0; i < QUEST_KILL_PAIRS; ++i)
        if (pairs[i][0] == step.type && pairs[i][1] >= step.count) return true;
    return false;
}

// Steps of a kind other than 1 and 2 count as met. The first unmet step leaves its text in
// m_shCurrentText, so the caller only sets one on success.
bool CSQuest::CheckStepsDone(const QuestRecord& rec) {
    const int steps = ClampCount(rec.stepCount, MAX_QUEST_STEPS);
    for (int s = 0; s < steps; ++s) {
        const QuestStep& step = rec.steps[s];
        if (!StepApplies(step)) continue;
        bool met = true;
        // Kind 1 asks for items: type 14, index 22 is item 14 * 512 + 22 = 7190, and level 255
        // becomes -1, any level. Kind 2 asks for kills.
        if (step.kind == 1)
            met = CountMissingItems(step.type * 512 + step.index, step.count, step.level == 255 ? -1 : step.level) == 0;
        else if (step.kind == 2)
            met = KillStepMet(m_KillCounts, step);
        if (!met) {
            m_shCurrentText = static_cast<int16_t>(GetStepText(1));
            return false;
        }
    }
    return true;
}

// Runs the same tests as CheckStepsDone but changes nothing, so it can be polled. It relies on the
// state left by an earlier update, and a quest without item or kill steps is not complete here,
// though CheckStepsDone passes it.
bool CSQuest::IsQuestComplete() {
    if (m_byCurrentState != 1 || m_byCurrentQuestIndex >= MAX_QUESTS) return false;
    const QuestRecord& rec = m_Quests[m_byCurrentQuestIndex];
    const int steps = ClampCount(rec.stepCount, MAX_QUEST_STEPS);
    bool any = false;
    for (int s = 0; s < steps; ++s) {
        const QuestStep& step = rec.steps[s];
        if (!StepApplies(step) || (step.kind != 1 && step.kind != 2)) continue;
        any = true;
        bool met = step.kind == 1 ? CountMissingItems(step.type * 512 + step.index, step.count,
                                                      step.level == 255 ? -1 : step.level) == 0
                                  : KillStepMet(m_KillCounts, step);
        if (!met) return false;
    }
    return any;
}

int CSQuest::UpdateQuestStep(int state) {
    // Done once per class update, and before any step is tested, because StepApplies depends on
    // the class.
    if (m_byClassRefresh) {
        m_byClassRefresh = 0;
        if (g_pHero) m_byClass = static_cast<uint8_t>(CCharacterManager::GetBaseClass(g_pHero->Class));
    }
    const int index = m_byCurrentQuestIndex;
    if (index >= MAX_QUESTS) return m_byCurrentState;  // every quest done: nothing to say
    // 255 takes the state from the stored bits; any other value is used as given, without being
    // written to them.
    if (state == 255)
        ReadQuestState(-1);
    else
        m_byCurrentState = static_cast<uint8_t>(state);
    // Bound before the switch, since GetStepText may move m_byCurrentQuestIndex to an earlier
    // quest.
    const QuestRecord& rec = m_Quests[index];
    switch (m_byCurrentState) {
    case 1:
        if (CheckStepsDone(rec)) m_shCurrentText = static_cast<int16_t>(GetStepText(2));
        break;
    case 2:
        m_shCurrentText = static_cast<int16_t>(GetStepText(3));
        break;
    case 3:
        // Money is left out here, so a player who cannot pay yet still gets the offer. On a
        // refusal the check has already set the text and state.
        if (CheckQuestRequirements(rec, false)) m_shCurrentText = static_cast<int16_t>(GetStepText(0));
        break;
    default:
        break;
    }
    return m_byCurrentState;
}

void CSQuest::SetQuestNpc(int index) {
    // An index outside the table, -1 included, keeps the current quest.
    if (index != -1 && index >= 0 && index < MAX_QUESTS) m_byCurrentQuestIndex = static_cast<uint8_t>(index);
    g_iEventNpcWindowKind = 0;
    UpdateQuestStep(255);
    BuildDialogLines(m_shCurrentText);
}

// False means the request went out; true means it was refused and the dialogue now shows the
// reason.
bool CSQuest::SendQuestRequest() {
    if (m_byCurrentQuestIndex < MAX_QUESTS && CheckQuestRequirements(m_Quests[m_byCurrentQuestIndex], true)) {
        CStreamPacketEngine spe;
        spe.Init(0xC1, 0xA2);
        spe.AddByte(m_byCurrentQuestIndex).AddByte(1);
        spe.Send(true, false);
        return false;
    }
    // The failed check left the refusal text in m_shCurrentText.
    BuildDialogLines(m_shCurrentText);
    return true;
}

const char* CSQuest::GetQuestNpcName(int index) const {
    if (index < 0 || index >= MAX_QUESTS) return nullptr;
    return FindNpcName(m_Quests[index].npc);
}

const char* CSQuest::GetCurrentQuestText() const {
    return m_byCurrentQuestIndex < MAX_QUESTS ? m_Quests[m_byCurrentQuestIndex].name : "";
}

void CSQuest::BuildDialogLines(int number) {
    m_iDialogNumber = number;
    // Cleared before the range test, so an invalid number leaves an empty dialogue and not the
    // previous one.
    std::memset(m_szDialogLines, 0, sizeof(m_szDialogLines));
    std::memset(m_szAnswerLines, 0, sizeof(m_szAnswerLines));
    m_iDialogLineCount = 0;
    m_iAnswerLineCount = 0;
    if (number < 0 || number >= MAX_DIALOGS) return;
    const DialogInfo& dialog = g_DialogTable[number];
    // The table's text may fill its field without a terminator; the extra byte makes room for one.
    // The answers below are copied the same way.
    char text[sizeof(dialog.text) + 1];
    std::memcpy(text, dialog.text, sizeof(dialog.text));
    text[sizeof(dialog.text)] = 0;
    m_iDialogLineCount = WrapTextToBuffer(text, &m_szDialogLines[0][0], QUEST_DIALOG_LINES, QUEST_LINE_WIDTH);

    char line[128];
    int answers = dialog.answerCount < 0 ? 0 : dialog.answerCount > QUEST_ANSWER_LINES ? QUEST_ANSWER_LINES
                                                                                        : dialog.answerCount;
    for (int i = 0; i < answers; ++i) {
        char answer[sizeof(dialog.answers[i]) + 1];
        std::memcpy(answer, dialog.answers[i], sizeof(dialog.answers[i]));
        answer[sizeof(dialog.answers[i])] = 0;
        // Numbered from 1, so the answer at index 0 reads "1) ...".
        std::snprintf(line, sizeof line, "%d) %s", i + 1, answer);
        WrapTextToBuffer(line, m_szAnswerLines[i], 1, QUEST_LINE_WIDTH);
    }
    // A dialogue without answers gets a stock one, so every valid dialogue has at least one answer
    // line.
    if (answers == 0) {
        std::snprintf(line, sizeof line, "%d) %s", 1, g_TextTable.GetText(609));
        WrapTextToBuffer(line, m_szAnswerLines[0], 1, QUEST_LINE_WIDTH);
        answers = 1;
    }
    m_iAnswerLineCount = answers;
}

// Lines past the count read as empty, so callers need no bounds check; GetAnswerLine does the
// same.
const char* CSQuest::GetDialogLine(int i) const {
    return i >= 0 && i < m_iDialogLineCount ? m_szDialogLines[i] : "";
}

const char* CSQuest::GetAnswerLine(int i) const {
    return i >= 0 && i < m_iAnswerLineCount ? m_szAnswerLines[i] : "";
}
