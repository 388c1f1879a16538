// The small data tables: gates, chat and name filter words, monster skills, dialogues, NPC names.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int MAX_GATES = 512;
constexpr size_t GATE_INFO_FILE_SIZE = 14;

struct GateInfo {
    uint8_t kind;  // 1: an entrance area
    uint8_t world;
    uint8_t x1;
    uint8_t y1;
    uint8_t x2;
    uint8_t y2;
    uint16_t target;  // target gate record
    uint16_t unused8;
    uint16_t minLevel;
    uint16_t unused12;
};
static_assert(sizeof(GateInfo) == 14, "GateInfo keeps the file layout");

// 512 records, allocated and zeroed by start-up, freed at shutdown.
extern GateInfo* g_GateInfo;

constexpr int FILTER_WORD_LENGTH = 20;
constexpr int MAX_FILTER_WORDS = 1000;
constexpr int MAX_FILTER_NAME_WORDS = 500;
extern char g_FilterWords[MAX_FILTER_WORDS][FILTER_WORD_LENGTH];
extern int g_FilterWordCount;
extern char g_FilterNameWords[MAX_FILTER_NAME_WORDS][FILTER_WORD_LENGTH];
extern int g_FilterNameWordCount;

// One row per monster type: ten skills in action order and one further value.
constexpr int MAX_MONSTER_SKILL_ROWS = 1024;
constexpr int MONSTER_SKILL_COLUMNS = 11;
constexpr size_t MONSTER_SKILL_FILE_RECORD = 48;
extern int32_t g_MonsterSkillTable[MAX_MONSTER_SKILL_ROWS][MONSTER_SKILL_COLUMNS];

constexpr int MAX_DIALOGS = 200;
constexpr int MAX_DIALOG_ANSWERS = 10;
constexpr size_t DIALOG_INFO_FILE_SIZE = 1024;
struct DialogInfo {
    char text[300];
    int32_t answerCount;  // 0 to 10
    int32_t answerLinks[MAX_DIALOG_ANSWERS];    // the dialogue an answer leads to; 0 or less: none
    int32_t answerActions[MAX_DIALOG_ANSWERS];  // 1 ask for the quest, 2 close, 3 send the quest request
    char answers[MAX_DIALOG_ANSWERS][64];
};
static_assert(sizeof(DialogInfo) == 1024, "DialogInfo keeps the file layout");
extern DialogInfo g_DialogTable[MAX_DIALOGS];

constexpr int MAX_NPC_NAMES = 1024;
struct NpcNameEntry {
    uint16_t type;
    char name[52];
};
extern NpcNameEntry g_NpcNames[MAX_NPC_NAMES];
extern int g_NpcNameCount;

bool LoadGateTable(const char* fileName);
bool LoadFilterTable(const char* fileName);
bool LoadFilterNameTable(const char* fileName);
bool LoadMonsterSkillTable(const char* fileName);
bool LoadDialogTable(const char* fileName);
bool LoadNpcNames(const char* fileName);

// Name of the first entry with this NPC type, or null.
const char* FindNpcName(int type);

// Field-by-field record codecs (bytes not scrambled); the loaders and datakit use them.
void ReadGateRecord(const uint8_t* bytes, GateInfo* out);
void WriteGateRecord(const GateInfo& in, uint8_t* bytes);
void ReadDialogRecord(const uint8_t* bytes, DialogInfo* out);
void WriteDialogRecord(const DialogInfo& in, uint8_t* bytes);
