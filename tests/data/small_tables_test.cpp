// Tests of the small tables: gates, filter words, monster skills, dialogues and NPC names.
#include <gtest/gtest.h>

#include "data/small_tables.h"
#include "data/table_file.h"
#include "data_fixture.h"

using namespace fixture;

namespace {

// Builds records of a fixed length, each scrambled by its own call. Places beyond the given words
// are empty texts. words must not be longer than records, or PutText would write past the end.
Bytes WordFile(const std::vector<std::string>& words, size_t records) {
    Bytes f(records * FILTER_WORD_LENGTH, 0);
    for (size_t i = 0; i < words.size(); ++i) PutText(f, i * FILTER_WORD_LENGTH, words[i].c_str());
    for (size_t i = 0; i < records; ++i) Xor(&f[i * FILTER_WORD_LENGTH], FILTER_WORD_LENGTH, RECORD_KEY);
    return f;
}

}  // namespace

TEST(GateTable, RecordsByOffset) {
    const std::string dir = TempDir();
    FailureRecorder rec(dir);
    Bytes f(MAX_GATES * GATE_INFO_FILE_SIZE, 0);
    const size_t o = 17 * GATE_INFO_FILE_SIZE;
    Put8(f, o + 0, 1);
    Put8(f, o + 1, 3);
    Put8(f, o + 2, 10);
    Put8(f, o + 3, 11);
    Put8(f, o + 4, 12);
    Put8(f, o + 5, 13);
    // 300 does not fit in one byte, so this also shows that the target is read as 16 bits. Bytes 8
    // and 9 stay 0 and the level follows at 10.
    Put16(f, o + 6, 300);
    Put16(f, o + 10, 150);
    for (int i = 0; i < MAX_GATES; ++i) Xor(&f[i * GATE_INFO_FILE_SIZE], GATE_INFO_FILE_SIZE, RECORD_KEY);
    WriteFile(dir + "/Gate.bmd", f);
    std::vector<GateInfo> gates(MAX_GATES);
    GateInfo* saved = g_GateInfo;
    g_GateInfo = gates.data();
    EXPECT_TRUE(LoadGateTable((dir + "/Gate.bmd").c_str()));
    // gates is local, so the global gets its old pointer back as soon as the load is done.
    g_GateInfo = saved;
    const GateInfo& g = gates[17];
    EXPECT_EQ(g.kind, 1);
    EXPECT_EQ(g.world, 3);
    EXPECT_EQ(g.x1, 10);
    EXPECT_EQ(g.y1, 11);
    EXPECT_EQ(g.x2, 12);
    EXPECT_EQ(g.y2, 13);
    EXPECT_EQ(g.target, 300);
    EXPECT_EQ(g.minLevel, 150);
    // The neighbour stays empty, which would fail if the record size were off.
    EXPECT_EQ(gates[16].kind, 0);
}

TEST(FilterTables, CountStopsAtTheFirstEmptyRecordAndNameFileIsChecked) {
    const std::string dir = TempDir();
    FailureRecorder rec(dir);
    // The empty third word ends the count at 2, so "after" is not counted although it is in the
    // file.
    Bytes chat = WordFile({"curse", "swear", "", "after"}, MAX_FILTER_WORDS);
    Append32(chat, 0x12345678);  // read, not compared
    WriteFile(dir + "/Filter.bmd", chat);
    g_FilterWordCount = 0;
    EXPECT_TRUE(LoadFilterTable((dir + "/Filter.bmd").c_str()));
    EXPECT_EQ(g_FilterWordCount, 2);
    EXPECT_STREQ(g_FilterWords[1], "swear");
    EXPECT_STREQ(g_FilterWords[2], "");

    Bytes names = WordFile({"admin", "keeper", "master"}, MAX_FILTER_NAME_WORDS);
    // The sum covers the scrambled words, as they stand in the file.
    Append32(names, RefChecksum(names.data(), names.size(), FILTER_NAME_FILE_CHECKSUM_KEY));
    WriteFile(dir + "/FilterName.bmd", names);
    g_FilterNameWordCount = 0;
    EXPECT_TRUE(LoadFilterNameTable((dir + "/FilterName.bmd").c_str()));
    EXPECT_EQ(g_FilterNameWordCount, 3);
    EXPECT_STREQ(g_FilterNameWords[2], "master");
    EXPECT_EQ(rec.SentDestroys(), 0);

    // The first byte after the words belongs to the sum. The words themselves are intact, yet the
    // file is refused and the count stays 0.
    names[MAX_FILTER_NAME_WORDS * FILTER_WORD_LENGTH] ^= 1;  // the stored checksum
    WriteFile(dir + "/FilterName.bmd", names);
    g_FilterNameWordCount = 0;
    EXPECT_FALSE(LoadFilterNameTable((dir + "/FilterName.bmd").c_str()));
    EXPECT_EQ(g_FilterNameWordCount, 0);
    EXPECT_EQ(rec.Log(), dir + "/FilterName.bmd - File corrupted.\r\n");
    EXPECT_EQ(rec.SentDestroys(), 1);
}

TEST(MonsterSkillTable, RowsByMonsterTypeAndCountsClampedToTheFile) {
    const std::string dir = TempDir();
    FailureRecorder rec(dir);
    // Makes one scrambled record: the monster type, then eleven values counting up from first, so
    // that a shifted column would show.
    auto record = [](int32_t type, int32_t first) {
        Bytes r(MONSTER_SKILL_FILE_RECORD, 0);
        Put32(r, 0, static_cast<uint32_t>(type));
        for (int c = 0; c < 11; ++c) Put32(r, 4 + 4 * c, static_cast<uint32_t>(first + c));
        Xor(r.data(), r.size(), RECORD_KEY);
        return r;
    };
    Bytes f;
    Append32(f, 1000000);  // far more than the file holds
    // Types -3 and MAX_MONSTER_SKILL_ROWS lie just outside or below the table and are skipped. The
    // record for 7 loses its last 10 bytes and is not taken, so its row keeps the 0 set before the
    // load.
    for (Bytes r : {record(44, 100), record(-3, 1), record(MAX_MONSTER_SKILL_ROWS, 1), record(7, 200)})
        f.insert(f.end(), r.begin(), r.end());
    f.resize(f.size() - 10);  // the last record is cut
    WriteFile(dir + "/MonsterSkill.bmd", f);
    std::memset(g_MonsterSkillTable, 0, sizeof g_MonsterSkillTable);
    EXPECT_TRUE(LoadMonsterSkillTable((dir + "/MonsterSkill.bmd").c_str()));
    for (int c = 0; c < MONSTER_SKILL_COLUMNS; ++c) {
        // Row 0 is filled with -1 by the load itself; no record in the file names it. The empty
        // file further down gives the same.
        EXPECT_EQ(g_MonsterSkillTable[0][c], -1);
        EXPECT_EQ(g_MonsterSkillTable[44][c], 100 + c);
        EXPECT_EQ(g_MonsterSkillTable[7][c], 0);
    }

    Bytes none;
    Append32(none, 0);
    WriteFile(dir + "/Empty.bmd", none);
    std::memset(g_MonsterSkillTable, 0, sizeof g_MonsterSkillTable);
    EXPECT_TRUE(LoadMonsterSkillTable((dir + "/Empty.bmd").c_str()));
    EXPECT_EQ(g_MonsterSkillTable[0][10], -1);
    EXPECT_EQ(g_MonsterSkillTable[1][0], 0);
}

TEST(DialogTable, TextAnswerCountAndAnswersByOffset) {
    const std::string dir = TempDir();
    FailureRecorder rec(dir);
    Bytes f(MAX_DIALOGS * DIALOG_INFO_FILE_SIZE, 0);
    // Within a record the text is at 0, the answer count at 300, the links at 304 and the actions
    // at 344 in steps of 4, and the answer texts at 384 in steps of 64.
    const size_t o = 3 * DIALOG_INFO_FILE_SIZE;
    PutText(f, o, "Will you help?");
    Put32(f, o + 300, 2);
    PutText(f, o + 384, "Yes");
    PutText(f, o + 384 + 64, "No");
    Put32(f, o + 304 + 4, 17);  // the second answer leads to dialogue 17
    Put32(f, o + 344, 3);       // the first answer sends the quest request
    for (int i = 0; i < MAX_DIALOGS; ++i) Xor(&f[i * DIALOG_INFO_FILE_SIZE], DIALOG_INFO_FILE_SIZE, RECORD_KEY);
    WriteFile(dir + "/Dialog.bmd", f);
    std::memset(g_DialogTable, 0, sizeof g_DialogTable);
    EXPECT_TRUE(LoadDialogTable((dir + "/Dialog.bmd").c_str()));
    EXPECT_STREQ(g_DialogTable[3].text, "Will you help?");
    EXPECT_EQ(g_DialogTable[3].answerCount, 2);
    EXPECT_STREQ(g_DialogTable[3].answers[0], "Yes");
    EXPECT_STREQ(g_DialogTable[3].answers[1], "No");
    EXPECT_EQ(g_DialogTable[3].answerLinks[0], 0);
    EXPECT_EQ(g_DialogTable[3].answerLinks[1], 17);
    EXPECT_EQ(g_DialogTable[3].answerActions[0], 3);
    EXPECT_EQ(g_DialogTable[3].answerActions[1], 0);
    EXPECT_EQ(g_DialogTable[2].text[0], 0);
}

TEST(NpcNames, TokensUpToEndAndLookups) {
    const std::string dir = TempDir();
    FailureRecorder rec(dir);
    // A row is a number, a second token and a name. The second may be a number or a word, and the
    // name may stand without quotes. Reading stops at "end", so 102 stays unknown.
    WriteText(dir + "/NpcName.txt", "// names\r\n100 0 \"Guard\"\r\n101 x Merchant\r\nend\r\n102 0 \"Never\"\r\n");
    std::memset(g_NpcNames, 0, sizeof g_NpcNames);
    g_NpcNameCount = 0;
    EXPECT_TRUE(LoadNpcNames((dir + "/NpcName.txt").c_str()));
    EXPECT_EQ(g_NpcNameCount, 2);
    EXPECT_STREQ(FindNpcName(100), "Guard");
    EXPECT_STREQ(FindNpcName(101), "Merchant");
    EXPECT_EQ(FindNpcName(102), nullptr);
    // Number 0 gives an empty name and not null, although no row names it; an unknown number such
    // as 102 gives null.
    ASSERT_NE(FindNpcName(0), nullptr);
    EXPECT_STREQ(FindNpcName(0), "");

    // A name longer than its field is cut to 51 bytes; a missing file loads nothing, shows no box and
    // writes one line.
    WriteText(dir + "/Long.txt", "7 0 \"" + std::string(80, 'n') + "\"\nend\n");
    EXPECT_TRUE(LoadNpcNames((dir + "/Long.txt").c_str()));
    EXPECT_EQ(std::strlen(FindNpcName(7)), 51u);
    EXPECT_EQ(rec.Log(), "");
    EXPECT_FALSE(LoadNpcNames((dir + "/Missing.txt").c_str()));
    EXPECT_EQ(rec.Log(), dir + "/Missing.txt - File not read; no NPC names.\r\n");
    // A list that stops before its end word was cut short: the names read are kept, one line says so.
    WriteText(dir + "/Cut.txt", "8 0 \"Guard\"\n9 0 \"Mer");
    EXPECT_TRUE(LoadNpcNames((dir + "/Cut.txt").c_str()));
    EXPECT_STREQ(FindNpcName(8), "Guard");
    // The recorder's log keeps growing, so the line about the missing file still stands before the
    // new one.
    EXPECT_EQ(rec.Log(), dir + "/Missing.txt - File not read; no NPC names.\r\n" + dir +
                             "/Cut.txt - File cut short; the NPC names read are kept.\r\n");
    EXPECT_EQ(rec.SentDestroys(), 0);
}

TEST(SmallTables, ShortFilesAreCorruptedAndLeaveTheirTablesAsTheyWere) {
    const std::string dir = TempDir();
    FailureRecorder rec(dir);
    // Two and a half filter records: the count and the words stay as they were.
    Bytes words = WordFile({"alpha", "beta", "gamma"}, 3);
    words.resize(2 * FILTER_WORD_LENGTH + 10);
    WriteFile(dir + "/Filter.bmd", words);
    // 7 is a marker: a loader that reset the count before checking the size would leave another
    // number here.
    g_FilterWordCount = 7;
    std::memset(g_FilterWords, 0, sizeof g_FilterWords);
    EXPECT_FALSE(LoadFilterTable((dir + "/Filter.bmd").c_str()));
    EXPECT_EQ(g_FilterWordCount, 7);
    EXPECT_STREQ(g_FilterWords[0], "");
    // The marker must not stay behind, because the count is global and the words are empty.
    g_FilterWordCount = 0;

    // A dialogue file cut inside its second record: not even the first is taken.
    Bytes dialogs(DIALOG_INFO_FILE_SIZE + 100, 0);
    PutText(dialogs, 0, "first");
    PutText(dialogs, DIALOG_INFO_FILE_SIZE, "second");
    // The first record is whole and correctly scrambled, so its absence afterwards is due to the
    // file size and not to its content.
    Xor(dialogs.data(), DIALOG_INFO_FILE_SIZE, RECORD_KEY);
    Xor(dialogs.data() + DIALOG_INFO_FILE_SIZE, 100, RECORD_KEY);
    WriteFile(dir + "/Dialog.bmd", dialogs);
    // Fills the table with a byte the file would not leave there. A load that cleared or partly
    // filled the table would change it.
    std::memset(g_DialogTable, 0x41, sizeof g_DialogTable);
    EXPECT_FALSE(LoadDialogTable((dir + "/Dialog.bmd").c_str()));
    EXPECT_EQ(g_DialogTable[0].text[0], 0x41);
    EXPECT_EQ(g_DialogTable[2].text[0], 0x41);
    std::memset(g_DialogTable, 0, sizeof g_DialogTable);
    EXPECT_EQ(rec.SentDestroys(), 2);
    EXPECT_EQ(rec.Log(), dir + "/Filter.bmd - File corrupted.\r\n" + dir + "/Dialog.bmd - File corrupted.\r\n");
}
