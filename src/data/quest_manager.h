// The quest manager: quest texts, progress records, NPC dialogues and the server's quest lists.
#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

struct ITEM;
namespace platform {
struct Font;
}

// The two quest progress windows: quests an NPC starts, and the others.
constexpr int INTERFACE_QUEST_PROGRESS = 69;
constexpr int INTERFACE_QUEST_PROGRESS_ETC = 70;

constexpr int QUEST_NPC_ANSWERS = 10;
constexpr int QUEST_MAX_REQUESTS = 5;
constexpr int QUEST_MAX_REWARDS = 5;
constexpr size_t NPC_DIALOGUE_RECORD_SIZE = 88;
constexpr size_t QUEST_PROGRESS_RECORD_SIZE = 41;
constexpr size_t QUEST_WORDS_HEADER_SIZE = 6;
constexpr int QUEST_WORDS_MAX_LENGTH = 1024;
// Offsets of the quest record message.
constexpr size_t QUEST_RECORD_MESSAGE_SIZE = 131 + QUEST_MAX_REWARDS * 22;

inline int QuestValueNumber(uint32_t quest) { return static_cast<int>(quest >> 16); }
inline int QuestValueStep(uint32_t quest) { return static_cast<int>(quest & 0xFFFF); }

struct NpcDialogueRecord {
    uint32_t key;  // NPC number * 65536 + dialogue step
    uint32_t words;
    struct {
        uint32_t words;  // 0: no answer
        int32_t result;
    } answers[QUEST_NPC_ANSWERS];
};

struct QuestProgressRecord {
    uint32_t quest;
    uint8_t kind;  // 0: quest progress window, else the second one
    uint32_t title;
    uint32_t subtitle;
    uint32_t requests[5];
    uint32_t startText;
    uint32_t unused37;
};

struct QuestRequestEntry {
    uint32_t kind;
    uint16_t id;
    uint32_t needed;
    uint16_t current;
    ITEM* item;  // kind 4 only; owned by the record
};

struct QuestRewardEntry {
    uint32_t kind;
    uint16_t id;
    uint32_t amount;
    ITEM* item;
};

struct QuestRequestReward {
    uint8_t requestCount;
    uint8_t rewardCount;  // fixed rewards
    uint8_t randomRewardCount;
    uint8_t chooseCount;
    QuestRequestEntry requests[QUEST_MAX_REQUESTS];
    QuestRewardEntry rewards[QUEST_MAX_REWARDS];  // fixed first, then random
};

struct SQuestContents {
    platform::Font* font;
    uint32_t colour;
    char text[64];
    int rowKind;  // 0 title, 1 request, 2 reward
    uint32_t entryKind;
    uint16_t id;
    ITEM* item;
};

// Field codecs of the plain (descrambled) records; datakit writes with them.
void ReadNpcDialogueRecord(const uint8_t* bytes, NpcDialogueRecord* out);
void WriteNpcDialogueRecord(const NpcDialogueRecord& in, uint8_t* bytes);
void ReadQuestProgressRecord(const uint8_t* bytes, QuestProgressRecord* out);
void WriteQuestProgressRecord(const QuestProgressRecord& in, uint8_t* bytes);

class CQuestMng {
public:
    CQuestMng();
    virtual ~CQuestMng();

    void LoadQuestData();
    // The file bodies of LoadQuestData, from bytes already in memory; each answers the bytes that made
    // whole records.
    size_t LoadNpcDialogues(const uint8_t* data, size_t size);
    size_t LoadQuestProgress(const uint8_t* data, size_t size);
    size_t LoadQuestWords(const uint8_t* data, size_t size);

    void SetCurrentNpc(int npc);
    int GetCurrentNpc() const { return m_iCurrentNpc; }
    const char* GetCurrentNpcName() const { return m_szCurrentNpcName; }

    const char* GetQuestWords(uint32_t number) const;
    const char* GetNpcDialogueText(int step) const;
    const char* GetNpcAnswerText(int step, int n) const;
    int GetNpcAnswerResult(int step, int n) const;
    const char* GetQuestTitle(uint32_t quest) const;
    const char* GetQuestSubtitle(uint32_t quest) const;
    const char* GetQuestRequestText(uint32_t quest, int n) const;
    const char* GetQuestStartText(uint32_t quest) const;

    // The quest record message; false (nothing changed) when the frame is shorter than its fields.
    bool SetQuestRequestReward(const uint8_t* packet, size_t length);
    const QuestRequestReward* FindQuestProgress(uint32_t quest) const;
    void SetCurrentQuest(uint32_t quest);
    void SetQuestRequestResult(uint32_t quest, int value);
    int IsQuestRequestDone(uint32_t quest) const;

    void SetNpcQuestList(const uint32_t* values, int count);
    bool IsQuestListEmpty() const { return m_NpcQuestList.empty(); }
    void RemoveQuestFromList(uint32_t quest);
    void SendQuestListRequest();
    void SetQuestIndices(const uint32_t* values, int count);
    void RemoveQuestFromHeroList(uint32_t quest);
    bool IsQuestInList(uint32_t quest) const;
    const std::list<uint32_t>& GetNpcQuestList() const { return m_NpcQuestList; }
    const std::list<uint32_t>& GetHeroQuestList() const { return m_HeroQuestList; }
    const std::map<uint32_t, NpcDialogueRecord>& GetNpcDialogues() const { return m_NpcDialogues; }
    const std::map<uint32_t, QuestProgressRecord>& GetQuestProgressRecords() const { return m_QuestProgress; }
    const std::map<uint32_t, std::string>& GetAllQuestWords() const { return m_QuestWords; }

    // Fills rows[0 .. maxRows) with the request and reward rows of a quest; false (rows untouched)
    // when they do not fit. requestsMet, when given, says whether every request is fulfilled.
    bool BuildRequestRewardText(SQuestContents* rows, int maxRows, uint32_t quest, bool* requestsMet = nullptr) const;

    // Frees the items of every request/reward record and empties all tables and lists.
    void Clear();

private:
    const NpcDialogueRecord* FindDialogue(int step) const;
    const QuestProgressRecord* FindProgressRecord(uint32_t quest) const;
    static void ReleaseItems(QuestRequestReward& record);

    std::map<uint32_t, NpcDialogueRecord> m_NpcDialogues;
    std::map<uint32_t, QuestProgressRecord> m_QuestProgress;
    std::map<uint32_t, std::string> m_QuestWords;
    std::map<uint32_t, QuestRequestReward> m_RequestRewards;
    std::map<int, int> m_QuestResults;
    int m_iCurrentNpc = 0;
    char m_szCurrentNpcName[32] = {};
    std::list<uint32_t> m_NpcQuestList;
    std::list<uint32_t> m_HeroQuestList;
};

// The one quest manager for the run.
extern CQuestMng g_QuestMng;
