// The class-change quests: Quest.bmd records, the server's quest states and the quest NPC's dialogue.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/singleton.h"

constexpr int MAX_QUESTS = 200;
constexpr int QUEST_RECORD_SIZE = 744;
constexpr int MAX_QUEST_STEPS = 16;
constexpr int MAX_QUEST_REQUIREMENTS = 16;
constexpr int QUEST_STATE_BYTES = 50;
constexpr int QUEST_KILL_PAIRS = 5;
constexpr int QUEST_DIALOG_LINES = 7;
constexpr int QUEST_ANSWER_LINES = 10;
constexpr int QUEST_LINE_WIDTH = 38;
constexpr int QUEST_STATE_REFUSED = 5;
constexpr int INTERFACE_NPC_QUEST = 5;  // the NPC quest window

struct QuestStep {
    uint8_t unused0;
    uint8_t kind;  // 1 bring items, 2 kill monsters
    uint16_t type;  // item group or monster type
    uint8_t index;
    uint8_t level;  // 255: any level
    uint8_t count;
    uint8_t group;  // requirement group
    uint8_t classFlags[8];
    uint16_t texts[4];  // offer, reminder, finish, done
};

struct QuestRequirement {
    uint8_t unused0;
    uint8_t group;  // 255: every step
    int16_t quest;  // quest that must be done, -1 none
    uint16_t minLevel;
    uint16_t maxLevel;
    uint8_t unused8[4];
    uint32_t money;
    uint16_t failText;
    uint8_t unused18[2];
};

struct QuestRecord {
    int16_t stepCount;
    int16_t requirementCount;
    uint16_t npc;
    char name[32];
    QuestStep steps[MAX_QUEST_STEPS];
    uint8_t unused422[2];
    QuestRequirement requirements[MAX_QUEST_REQUIREMENTS];
};

// Field-by-field codec of one descrambled 744-byte record; datakit writes with the same layout.
void ReadQuestRecord(const uint8_t* bytes, QuestRecord* out);
void WriteQuestRecord(const QuestRecord& in, uint8_t* bytes);

class CSQuest : public Singleton<CSQuest> {
public:
    CSQuest();
    ~CSQuest() override = default;

    bool LoadQuestFile(const char* path);
    bool HasNoQuestNpc() const { return m_byClass == 255; }
    void Clear();
    // dataLength: the state bytes the message holds; only those (at most 50) are taken.
    void SetQuestStates(const uint8_t* data, size_t dataLength, int count, int classByte);
    void SetQuestState(int index, uint8_t stateByte);
    int GetQuestState(int index) const;
    // Five (monster type, count) pairs of little-endian 32-bit integers: 40 bytes.
    void SetKillCounts(const uint8_t* pairs);
    int GetKillCount(int type) const;
    void SetQuestNpc(int index);
    bool SendQuestRequest();
    bool IsQuestComplete();
    int CountMissingItems(int type, int count, int level) const;
    const char* GetQuestNpcName(int index) const;
    const char* GetCurrentQuestText() const;
    void BuildDialogLines(int number);
    int UpdateQuestStep(int state);

    // Read by the NPC quest window.
    int GetCurrentQuestIndex() const { return m_byCurrentQuestIndex; }
    int GetProgressIndex() const { return m_byProgressIndex; }
    int GetCurrentState() const { return m_byCurrentState; }
    int GetCurrentText() const { return m_shCurrentText; }
    uint32_t GetRequiredMoney() const { return m_dwRequiredMoney; }
    int GetClass() const { return m_byClass; }
    const QuestRecord* GetQuestRecord(int index) const;
    const QuestRecord* GetCurrentQuestRecord() const { return GetQuestRecord(m_byCurrentQuestIndex); }
    int GetDialogNumber() const { return m_iDialogNumber; }
    int GetDialogLineCount() const { return m_iDialogLineCount; }
    const char* GetDialogLine(int i) const;
    int GetAnswerLineCount() const { return m_iAnswerLineCount; }
    const char* GetAnswerLine(int i) const;

private:
    int ReadQuestState(int index);
    bool StepApplies(const QuestStep& step) const;
    int GetStepText(int n);
    bool CheckQuestRequirements(const QuestRecord& rec, bool testMoney);
    bool CheckStepsDone(const QuestRecord& rec);
    void UpdateHeroQuestFlag();

    uint8_t m_byClass;
    QuestRecord m_Quests[MAX_QUESTS];
    uint8_t m_byQuestStates[QUEST_STATE_BYTES];
    uint8_t m_byCurrentQuestIndex;
    uint8_t m_byProgressIndex;
    int16_t m_shCurrentText;
    uint8_t m_byCurrentState;
    uint32_t m_dwRequiredMoney;
    uint8_t m_byClassRefresh;
    int32_t m_KillCounts[QUEST_KILL_PAIRS][2];

    int m_iDialogNumber;
    int m_iDialogLineCount;
    char m_szDialogLines[QUEST_DIALOG_LINES][QUEST_LINE_WIDTH];
    int m_iAnswerLineCount;
    char m_szAnswerLines[QUEST_ANSWER_LINES][QUEST_LINE_WIDTH];
};

// The one instance for the run.
extern CSQuest g_csQuest;
// 1 when the NPC of the hero's last talk is of type 229 (the NPC quest window reads it); the arrival of
// the quest states clears it.
extern uint8_t g_TalkedToNpc229;
