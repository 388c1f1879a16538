// The small data tables: gates, chat and name filter words, monster skills, dialogues, NPC names.
#include "data/small_tables.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/constants/data_keys.h"
#include "data/number_cast.h"
#include "data/record_writer.h"
#include "data/script_token.h"
#include "data/table_file.h"
#include "core/packet_reader.h"
#include "platform/paths.h"

GateInfo* g_GateInfo = nullptr;
char g_FilterWords[MAX_FILTER_WORDS][FILTER_WORD_LENGTH];
int g_FilterWordCount = 0;
char g_FilterNameWords[MAX_FILTER_NAME_WORDS][FILTER_WORD_LENGTH];
int g_FilterNameWordCount = 0;
int32_t g_MonsterSkillTable[MAX_MONSTER_SKILL_ROWS][MONSTER_SKILL_COLUMNS];
DialogInfo g_DialogTable[MAX_DIALOGS];
NpcNameEntry g_NpcNames[MAX_NPC_NAMES];
int g_NpcNameCount = 0;

void ReadGateRecord(const uint8_t* bytes, GateInfo* out) {
    PacketReader r(bytes, GATE_INFO_FILE_SIZE);
    out->kind = r.Byte();
    out->world = r.Byte();
    out->x1 = r.Byte();
    out->y1 = r.Byte();
    out->x2 = r.Byte();
    out->y2 = r.Byte();
    out->target = r.Word();
    out->unused8 = r.Word();
    out->minLevel = r.Word();
    out->unused12 = r.Word();
}

void WriteGateRecord(const GateInfo& in, uint8_t* bytes) {
    RecordWriter w(bytes, GATE_INFO_FILE_SIZE);
    w.Byte(in.kind);
    w.Byte(in.world);
    w.Byte(in.x1);
    w.Byte(in.y1);
    w.Byte(in.x2);
    w.Byte(in.y2);
    w.Word(in.target);
    w.Word(in.unused8);
    w.Word(in.minLevel);
    w.Word(in.unused12);
}

// The record is always DIALOG_INFO_FILE_SIZE bytes, so each field is read at its fixed offset.
void ReadDialogRecord(const uint8_t* bytes, DialogInfo* out) {
    RecordText(out->text, sizeof out->text, bytes, 300);
    out->answerCount = static_cast<int32_t>(RecordDword(bytes + 300));
    for (int i = 0; i < MAX_DIALOG_ANSWERS; ++i) {
        out->answerLinks[i] = static_cast<int32_t>(RecordDword(bytes + 304 + 4 * i));
        out->answerActions[i] = static_cast<int32_t>(RecordDword(bytes + 344 + 4 * i));
    }
    for (int i = 0; i < MAX_DIALOG_ANSWERS; ++i) RecordText(out->answers[i], sizeof out->answers[i], bytes + 384 + 64 * i, 64);
}

void WriteDialogRecord(const DialogInfo& in, uint8_t* bytes) {
    RecordWriter w(bytes, DIALOG_INFO_FILE_SIZE);
    w.Text(in.text, 300);
    w.Dword(static_cast<uint32_t>(in.answerCount));
    for (int32_t link : in.answerLinks) w.Dword(static_cast<uint32_t>(link));
    for (int32_t action : in.answerActions) w.Dword(static_cast<uint32_t>(action));
    for (const auto& a : in.answers) w.Text(a, 64);
}

bool LoadGateTable(const char* fileName) {
    GateInfo* table = g_GateInfo;
    if (!LoadScrambledRecords(fileName, MAX_GATES, GATE_INFO_FILE_SIZE, DescrambleRecord,
                              [table](int i, const uint8_t* rec) {
                                  if (table) ReadGateRecord(rec, &table[i]);
                              }))
        return false;
    return table != nullptr;
}

bool LoadDialogTable(const char* fileName) {
    return LoadScrambledRecords(fileName, MAX_DIALOGS, DIALOG_INFO_FILE_SIZE, DescrambleRecord,
                                [](int i, const uint8_t* rec) { ReadDialogRecord(rec, &g_DialogTable[i]); });
}

// Copies records in order up to and including the first empty one, whose index becomes the count.
static void FillWordTable(const uint8_t* block, int records, char (*words)[FILTER_WORD_LENGTH], int* count) {
    uint8_t rec[FILTER_WORD_LENGTH];
    for (int i = 0; i < records; ++i) {
        std::memcpy(rec, block + i * FILTER_WORD_LENGTH, FILTER_WORD_LENGTH);
        DescrambleRecord(rec, FILTER_WORD_LENGTH);
        std::memcpy(words[i], rec, FILTER_WORD_LENGTH);
        words[i][FILTER_WORD_LENGTH - 1] = 0;  // a full record still ends inside its slot
        if (rec[0] == 0) {
            *count = i;
            return;
        }
    }
}

static bool LoadWordFile(const char* fileName, int records, bool checked, uint16_t key,
                         char (*words)[FILTER_WORD_LENGTH], int* count) {
    std::vector<uint8_t> file;
    if (!ReadTableFile(fileName, file)) return false;
    const size_t blockSize = static_cast<size_t>(records) * FILTER_WORD_LENGTH;
    // A file cut short, checked or not, is damaged: table and count stay as they were.
    if (file.size() < blockSize + 4) {
        ReportTableFileFailure(TABLE_FILE_CORRUPTED, fileName);
        return false;
    }
    const uint32_t stored = RecordDword(file.data() + blockSize);
    if (checked && ComputeFileChecksum(file.data(), static_cast<uint32_t>(blockSize), key) != stored) {
        ReportTableFileFailure(TABLE_FILE_CORRUPTED, fileName);
        return false;
    }
    FillWordTable(file.data(), records, words, count);
    return true;
}

bool LoadFilterTable(const char* fileName) {
    return LoadWordFile(fileName, MAX_FILTER_WORDS, false, 0, g_FilterWords, &g_FilterWordCount);
}

bool LoadFilterNameTable(const char* fileName) {
    return LoadWordFile(fileName, MAX_FILTER_NAME_WORDS, true, FILTER_NAME_FILE_CHECKSUM_KEY, g_FilterNameWords,
                        &g_FilterNameWordCount);
}

bool LoadMonsterSkillTable(const char* fileName) {
    std::vector<uint8_t> file;
    if (!ReadTableFile(fileName, file)) return false;
    for (int c = 0; c < MONSTER_SKILL_COLUMNS; ++c) g_MonsterSkillTable[0][c] = -1;
    PacketReader r(file.data(), file.size());
    int32_t count = r.Int();
    // The count is clamped to the records the file holds.
    if (count < 0) count = 0;
    size_t n = r.ClampCount(static_cast<size_t>(count), MONSTER_SKILL_FILE_RECORD, static_cast<size_t>(count));
    ReportShortDataFile(fileName, file.size(), 4 + static_cast<size_t>(count) * MONSTER_SKILL_FILE_RECORD);
    uint8_t rec[MONSTER_SKILL_FILE_RECORD];
    for (size_t i = 0; i < n; ++i) {
        r.Bytes(rec, sizeof rec);
        DescrambleRecord(rec, static_cast<int>(sizeof rec));
        PacketReader v(rec, sizeof rec);
        int32_t monster = v.Int();
        if (monster < 0 || monster >= MAX_MONSTER_SKILL_ROWS) continue;
        for (int c = 0; c < MONSTER_SKILL_COLUMNS; ++c) g_MonsterSkillTable[monster][c] = v.Int();
    }
    return true;
}

bool LoadNpcNames(const char* fileName) {
    g_TokenFile = platform::OpenFile(fileName, "rb");
    if (!g_TokenFile) {
        // The names are the client's to live without: no box, one line.
        ReportUnreadDataFile(fileName, "no NPC names");
        return false;
    }
    bool ended = false;
    while (g_NpcNameCount < MAX_NPC_NAMES) {
        int kind = ReadScriptToken();
        if (kind == TOKEN_END) break;
        if (kind == TOKEN_NAME && std::strcmp(g_TokenText, "end") == 0) {
            ended = true;
            break;
        }
        NpcNameEntry& e = g_NpcNames[g_NpcNameCount++];
        e.type = static_cast<uint16_t>(TruncateToInt(g_TokenNumber));
        ReadScriptToken();
        ReadScriptToken();
        std::snprintf(e.name, sizeof e.name, "%.51s", g_TokenText);
    }
    std::fclose(g_TokenFile);
    g_TokenFile = nullptr;
    // The list closes with its end word: a file that stops before it was cut short, and its last name
    // may be cut too. The names read are kept.
    if (!ended && g_NpcNameCount < MAX_NPC_NAMES) ReportCutDataFile(fileName, "the NPC names read are kept");
    return true;
}

const char* FindNpcName(int type) {
    // The loader fills entries in order, so only the first g_NpcNameCount can differ from an empty one.
    const int filled = g_NpcNameCount < 0 ? 0 : (g_NpcNameCount > MAX_NPC_NAMES ? MAX_NPC_NAMES : g_NpcNameCount);
    for (int i = 0; i < filled; ++i)
        if (g_NpcNames[i].type == type) return g_NpcNames[i].name;
    // An entry never filled has type 0 and no name.
    if (type == 0 && filled < MAX_NPC_NAMES) return g_NpcNames[filled].name;
    return nullptr;
}
