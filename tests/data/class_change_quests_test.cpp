// Class-change quests: the Quest.bmd layout, quest states and the quest picked, requirements, steps
// and the dialogue lines of the quest NPC.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "data/class_change_quests.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/small_tables.h"
#include "data/text_table.h"
#include "data_fixture.h"
#include "window_recorder.h"

using fixture::Bytes;
using fixture::Put16;
using fixture::Put32;
using fixture::Put8;

namespace {

// One 744-byte record from the file layout: a step of `kind` for the given classes and one requirement.
Bytes QuestRecordBytes(uint16_t npc, const char* name, uint8_t kind, uint16_t type, uint8_t index, uint8_t level,
                       uint8_t count, uint8_t classMask, uint16_t textBase, int16_t reqQuest, uint16_t minLevel,
                       uint16_t maxLevel, uint32_t money, uint16_t failText, uint8_t reqGroup = 255) {
    // The record starts as all zeros, and PutText writes no terminator, so the name ends where its
    // text stops only because of this fill. Bytes that no parameter covers also stay zero, which
    // the byte-for-byte comparison in the decoding test relies on.
    Bytes b(QUEST_RECORD_SIZE, 0);
    Put16(b, 0, 1);
    Put16(b, 2, 1);
    Put16(b, 4, npc);
    fixture::PutText(b, 6, name);
    // The first step starts at byte 38. Its offsets are relative to s, so the type at s + 2 lies
    // at byte 40 of the record.
    const size_t s = 38;
    Put8(b, s + 1, kind);
    Put16(b, s + 2, type);
    Put8(b, s + 4, index);
    Put8(b, s + 5, level);
    Put8(b, s + 6, count);
    Put8(b, s + 7, 0);  // group
    // The mask is spread over eight bytes, one per class: 0x04 sets only the byte of class 2, 0xFF
    // sets all eight.
    for (int c = 0; c < 8; ++c) Put8(b, s + 8 + c, (classMask >> c) & 1);
    // A step has four consecutive text numbers. With base 40 the tests see 40 as the offer, 41 as
    // the reminder, 42 as the finish and 43 as the text of a finished quest.
    for (int t = 0; t < 4; ++t) Put16(b, s + 16 + 2 * t, static_cast<uint16_t>(textBase + t));
    const size_t r = 424;
    Put8(b, r + 1, reqGroup);
    // The quest number is signed: -1 is stored as 0xFFFF and must read back as -1.
    Put16(b, r + 2, static_cast<uint16_t>(reqQuest));
    Put16(b, r + 4, minLevel);
    Put16(b, r + 6, maxLevel);
    Put32(b, r + 12, money);
    Put16(b, r + 16, failText);
    return b;
}

// Gives each test a fresh quest object, a zeroed hero and a bag recorder, and points the client's
// globals at them. A test loads records, sets the states and the hero's values or bag, then calls
// SetQuestNpc, which picks the state and text from what holds at that moment. A later change to
// kills, bag or level shows only after SetQuestNpc is called again.
class ClassQuests : public ::testing::Test {
protected:
    void SetUp() override {
        quest = std::make_unique<CSQuest>();
        std::memset(&hero, 0, sizeof hero);
        g_HeroAttributes = &hero;
        savedHero = g_pHero;
        g_pHero = &character;
        character.Reset();
    }
    // Both globals point into the fixture, which is destroyed after each test, so neither may keep
    // its address.
    void TearDown() override {
        g_HeroAttributes = nullptr;
        g_pHero = savedHero;
    }
    // Writes the records (scrambled, as in the file) and loads them.
    void Load(const std::vector<Bytes>& records) {
        Bytes file;
        // Each record is taken by value, so the scrambling leaves the caller's bytes plain. The
        // key restarts with every record; as 744 is a multiple of 3, this equals one run over the
        // whole file.
        for (Bytes r : records) {
            fixture::Xor(r.data(), r.size(), RECORD_KEY);
            file.insert(file.end(), r.begin(), r.end());
        }
        // TempDir empties the test's folder on every call, so a second Load in one test starts
        // without the earlier file.
        const std::string path = fixture::TempDir() + "/Quest.bmd";
        fixture::WriteFile(path, file);
        // A failed ASSERT leaves only this helper; the calling test runs on with whatever records
        // the object holds.
        ASSERT_TRUE(quest->LoadQuestFile(path.c_str()));
    }
    void States(std::initializer_list<uint8_t> bytes, int count, int classByte) {
        const std::vector<uint8_t> v(bytes);
        quest->SetQuestStates(v.data(), v.size(), count, classByte);
    }
    // Puts n single items in the bag in their 12-byte wire form. The type is split: low eight bits
    // in byte 0, bit 8 as 0x80 in byte 3, the group (type / 512) in the high half of byte 5. Type
    // 14 * 512 + 13 at level 3 gives 0x0D in byte 0, 0x18 in byte 1 and 0xE0 in byte 5.
    void Carry(int type, int level, int n) {
        for (int i = 0; i < n; ++i) {
            const uint8_t wire[12] = {static_cast<uint8_t>(type & 0xFF), static_cast<uint8_t>(level << 3), 1,
                                      static_cast<uint8_t>((type & 0x100) ? 0x80 : 0), 0,
                                      static_cast<uint8_t>((type / 512) << 4)};
            windows.Carry(wire);
        }
    }
    std::unique_ptr<CSQuest> quest;
    HeroAttributes hero;
    CHARACTER character;
    CHARACTER* savedHero = nullptr;
    fixture::WindowRecorder windows;  // the bag the quests count
};

TEST_F(ClassQuests, StatesAreTwoBitsPerQuestAndOutOfRangeReadsZero) {
    // 0x9E is 10 01 11 10 in bits, read from the lowest pair up: 2, 3, 1, 2. The count of 3 does
    // not hide quest 3, because its bits came in the same byte.
    States({0x9E}, 3, 0);
    EXPECT_EQ(quest->GetQuestState(0), 2);
    EXPECT_EQ(quest->GetQuestState(1), 3);
    EXPECT_EQ(quest->GetQuestState(2), 1);
    EXPECT_EQ(quest->GetQuestState(3), 2);
    EXPECT_EQ(quest->GetQuestState(200), 0);
    EXPECT_EQ(quest->GetQuestState(-1), 0);
    EXPECT_EQ(character.QuestFlag, 1);

    // The second argument is the whole byte for four quests, not one state: quest 5 is the second
    // pair of its byte, so 0x0C gives it 3.
    quest->SetQuestState(5, 0x0C);  // quests 4..7: quest 5 done
    EXPECT_EQ(quest->GetCurrentQuestIndex(), 5);
    EXPECT_EQ(quest->GetProgressIndex(), 5);
    EXPECT_EQ(quest->GetQuestState(5), 3);
    // The current quest follows the number passed, even backwards, while the progress index stays
    // at 5.
    quest->SetQuestState(1, 0x00);
    EXPECT_EQ(quest->GetCurrentQuestIndex(), 1);
    EXPECT_EQ(quest->GetProgressIndex(), 5);
    EXPECT_EQ(character.QuestFlag, 0);
    quest->SetQuestState(200, 0xFF);  // past the store: ignored
    EXPECT_EQ(quest->GetCurrentQuestIndex(), 1);
}

// Only state 2 counts as done here; the search passes over such quests and stops at the first
// other one. Where it starts and what it skips depend on the class, the low three bits of the
// class byte: 0x0C & 7 is 4.
TEST_F(ClassQuests, StatesPickTheFirstOpenQuestInTheClassOrder) {
    struct Case {
        int classByte;
        std::vector<uint8_t> states;
        int count;
        int expected;
    } cases[] = {
        {1, {0x0A, 0x00}, 8, 2},   // quests 0 and 1 done
        {3, {0x00, 0x00}, 8, 4},   // the search starts at 4
        {0x0C, {0x00}, 8, 4},      // base class 4 (second-class bit set)
        {0, {0x2A, 0x00}, 8, 4},   // 0..2 done, 3 skipped
        {2, {0xAA, 0x02}, 5, 5},   // every one of 0..4 done: the count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classByte);
        quest->SetQuestStates(c.states.data(), c.states.size(), c.count, c.classByte);
        EXPECT_EQ(quest->GetCurrentQuestIndex(), c.expected);
        EXPECT_EQ(quest->GetProgressIndex(), c.expected);
        EXPECT_EQ(quest->GetClass(), c.classByte & 7);
        EXPECT_FALSE(quest->HasNoQuestNpc());
    }
    quest->Clear();
    EXPECT_TRUE(quest->HasNoQuestNpc());
    EXPECT_EQ(quest->GetQuestState(0), 0);
}

TEST_F(ClassQuests, StateCopyStaysInsideTheStoreAndTheMessage) {
    std::vector<uint8_t> big(64, 0xAA);  // a count of 255 asks for 64 bytes
    quest->SetQuestStates(big.data(), big.size(), 255, 1);
    EXPECT_EQ(quest->GetQuestState(199), 2);
    // With every quest done the result is the count, here limited to the 200 quests the store
    // holds instead of 255.
    EXPECT_EQ(quest->GetCurrentQuestIndex(), 200);
    const uint8_t two[2] = {0x02, 0x02};  // count 40 but only 2 bytes arrived
    quest->SetQuestStates(two, sizeof two, 40, 1);
    EXPECT_EQ(quest->GetQuestState(4), 2);
    // Quest 8 lies in the third byte, which did not arrive. It would still read 2 from the first
    // call if the old states were not cleared.
    EXPECT_EQ(quest->GetQuestState(8), 0);
    EXPECT_EQ(quest->GetCurrentQuestIndex(), 1);
}

TEST_F(ClassQuests, KillCountsComeInFivePairs) {
    Bytes pairs;
    for (int i = 0; i < 5; ++i) {
        fixture::Append32(pairs, static_cast<uint32_t>(10 + i));
        fixture::Append32(pairs, static_cast<uint32_t>(i * 3));
    }
    // No length is passed, so the buffer must hold all five pairs of number and count, 40 bytes.
    // Monster 12 is the third pair, with a count of 2 * 3 = 6.
    quest->SetKillCounts(pairs.data());
    EXPECT_EQ(quest->GetKillCount(12), 6);
    EXPECT_EQ(quest->GetKillCount(99), 0);
    quest->Clear();
    EXPECT_EQ(quest->GetKillCount(12), 0);
    // Clear leaves -1 in number and count alike, so asking for -1 matches a cleared pair, while 12
    // matches none and gives 0.
    EXPECT_EQ(quest->GetKillCount(-1), -1);  // the cleared pairs
}

TEST_F(ClassQuests, FileRecordsDecodeFieldByFieldAndAMissingFileKeepsThem) {
    Load({QuestRecordBytes(229, "Smith", 1, 14, 13, 255, 1, 0xFF, 40, -1, 10, 90, 5000, 77)});
    const QuestRecord* rec = quest->GetQuestRecord(0);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->stepCount, 1);
    EXPECT_EQ(rec->npc, 229);
    EXPECT_STREQ(rec->name, "Smith");
    EXPECT_EQ(rec->steps[0].kind, 1);
    EXPECT_EQ(rec->steps[0].type, 14);
    EXPECT_EQ(rec->steps[0].index, 13);
    EXPECT_EQ(rec->steps[0].level, 255);
    EXPECT_EQ(rec->steps[0].texts[3], 43);
    EXPECT_EQ(rec->requirements[0].quest, -1);
    EXPECT_EQ(rec->requirements[0].maxLevel, 90);
    EXPECT_EQ(rec->requirements[0].money, 5000u);
    EXPECT_EQ(rec->requirements[0].failText, 77);
    EXPECT_EQ(quest->GetQuestRecord(1)->npc, 0);  // the short file's other records stay zero

    // The buffer is not initialised, so the comparison holds only if WriteQuestRecord fills all
    // 744 bytes, gaps included.
    uint8_t bytes[QUEST_RECORD_SIZE];
    WriteQuestRecord(*rec, bytes);
    EXPECT_EQ(Bytes(bytes, bytes + QUEST_RECORD_SIZE),
              QuestRecordBytes(229, "Smith", 1, 14, 13, 255, 1, 0xFF, 40, -1, 10, 90, 5000, 77));

    // A failed load returns false and must leave the records loaded before untouched.
    EXPECT_FALSE(quest->LoadQuestFile((fixture::TempDir() + "/none.bmd").c_str()));
    EXPECT_EQ(quest->GetQuestRecord(0)->npc, 229);
}

TEST_F(ClassQuests, RequirementsRefuseWithTheirTextOrOfferTheQuest) {
    // Quest 0: level 10..90, quest -1, money 5000; quest 1: needs quest 0 done, no level bound.
    Load({QuestRecordBytes(229, "A", 2, 7, 0, 0, 3, 0xFF, 40, -1, 10, 90, 5000, 77),
          QuestRecordBytes(229, "B", 2, 7, 0, 0, 3, 0xFF, 50, 0, 0, 0, 0, 78)});
    struct Case {
        int level;
        int quest;
        uint8_t stateByte;
        int state;
        int text;
    } cases[] = {
        {9, 0, 0x03, 5, 77},    // below the minimum
        {91, 0, 0x03, 5, 77},   // above the maximum
        {10, 0, 0x03, 3, 40},   // offer; money is not tested here
        {10, 1, 0x0C, 5, 78},   // quest 0 not done
        {1, 1, 0x0E, 3, 50},    // quest 0 done, level 0 means no bound
    };
    // A refusal shows as state 5 with the requirement's own text; an offer keeps state 3 and takes
    // the step's first text. The hero's money is 0 throughout, so the offer at level 10 proves
    // that picking the quest ignores the 5000.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 10 + c.quest);
        hero.level = static_cast<uint16_t>(c.level);
        States({c.stateByte}, 8, 0);
        quest->SetQuestNpc(c.quest);
        EXPECT_EQ(quest->GetCurrentState(), c.state);
        EXPECT_EQ(quest->GetCurrentText(), c.text);
    }
    EXPECT_EQ(quest->GetRequiredMoney(), 5000u);
}

TEST_F(ClassQuests, AcceptingTestsTheMoneyAndRefusalBuildsTheFailText) {
    Load({QuestRecordBytes(229, "A", 2, 7, 0, 0, 3, 0xFF, 40, -1, 0, 0, 5000, 3)});
    std::strcpy(g_DialogTable[3].text, "Not enough money.");
    // With no answers of its own, the dialogue gets a single one from text 609.
    g_DialogTable[3].answerCount = 0;
    g_TextTable.AddText(609, "Close");
    hero.money = 4999;
    States({0x03}, 4, 0);
    quest->SetQuestNpc(0);
    // True means the request was refused on the spot; having exactly the required sum is enough to
    // send it.
    EXPECT_TRUE(quest->SendQuestRequest());
    EXPECT_EQ(quest->GetCurrentState(), 5);
    EXPECT_EQ(quest->GetDialogNumber(), 3);
    EXPECT_STREQ(quest->GetDialogLine(0), "Not enough money.");
    EXPECT_EQ(quest->GetAnswerLineCount(), 1);
    EXPECT_STREQ(quest->GetAnswerLine(0), "1) Close");
    hero.money = 5000;
    EXPECT_FALSE(quest->SendQuestRequest());  // the request goes out instead
    // The text table is global and outlives the test.
    g_TextTable.RemoveText(609);
}

// The bag holds seven jewels, four at level 0 and three at level 3, plus two of the neighbouring
// type that must not count. Level -1 takes any level, so 10 wanted leaves 3 missing; 2 wanted at
// level 3 gives 0, not -1.
TEST_F(ClassQuests, MissingItemsCountMatchingTypeAndLevelAndNeverGoNegative) {
    const int jewel = 14 * 512 + 13;
    Carry(jewel, 0, 4);
    Carry(jewel, 3, 3);
    Carry(jewel + 1, 0, 2);
    struct Case {
        int count;
        int level;
        int missing;
    } cases[] = {{5, -1, 0}, {10, -1, 3}, {5, 3, 2}, {2, 3, 0}, {1, 7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count * 100 + c.level);
        EXPECT_EQ(quest->CountMissingItems(jewel, c.count, c.level), c.missing);
    }
}

TEST_F(ClassQuests, StepsInProgressRemindUntilEveryStepIsMet) {
    const int jewel = 14 * 512 + 13;
    Bytes kill = QuestRecordBytes(229, "K", 2, 7, 0, 0, 3, 0xFF, 40, -1, 0, 0, 0, 0);
    Bytes items = QuestRecordBytes(229, "I", 1, 14, 13, 255, 2, 0xFF, 60, -1, 0, 0, 0, 0);
    Load({kill, items});

    States({0x01}, 4, 0);  // quest 0 in progress
    quest->SetQuestNpc(0);
    EXPECT_EQ(quest->GetCurrentText(), 41);  // reminder
    EXPECT_FALSE(quest->IsQuestComplete());
    // Room for all five pairs; only the first is filled, with monster 7 killed 3 times, just what
    // the step asks.
    Bytes pairs(40, 0);
    Put32(pairs, 0, 7);
    Put32(pairs, 4, 3);
    quest->SetKillCounts(pairs.data());
    quest->SetQuestNpc(0);
    EXPECT_EQ(quest->GetCurrentText(), 42);  // finish
    EXPECT_TRUE(quest->IsQuestComplete());

    States({0x04}, 4, 0);  // quest 1 in progress
    quest->SetQuestNpc(1);
    EXPECT_EQ(quest->GetCurrentText(), 61);
    Carry(jewel, 9, 2);  // any level counts
    quest->SetQuestNpc(1);
    EXPECT_EQ(quest->GetCurrentText(), 62);
    EXPECT_TRUE(quest->IsQuestComplete());
    quest->SetQuestState(1, 0x08);  // done
    quest->SetQuestNpc(1);
    EXPECT_EQ(quest->GetCurrentText(), 63);
    // Complete means in progress with every step met, so a quest already done answers false.
    EXPECT_FALSE(quest->IsQuestComplete());
}

TEST_F(ClassQuests, AQuestWithoutAStepForTheClassSpeaksWithTheQuestBefore) {
    Load({QuestRecordBytes(229, "All", 2, 7, 0, 0, 3, 0xFF, 40, -1, 0, 0, 0, 0),
          QuestRecordBytes(229, "Class 2 only", 2, 7, 0, 0, 3, 0x04, 50, -1, 0, 0, 0, 0)});
    // Mask 0x04 admits class 2 alone, so for class 0 the current quest steps back from 1 to 0.
    States({0x0E}, 4, 0);  // quest 0 done, quest 1 open; class 0 has no step in quest 1
    quest->SetQuestNpc(1);
    EXPECT_EQ(quest->GetCurrentQuestIndex(), 0);
    EXPECT_EQ(quest->GetCurrentText(), 43);  // quest 0's "done"

    // Quest 0 itself without an entry for the class has nothing before it.
    Load({QuestRecordBytes(229, "Class 2 only", 2, 7, 0, 0, 3, 0x04, 50, -1, 0, 0, 0, 0)});
    States({0x03}, 4, 0);
    quest->SetQuestNpc(0);
    EXPECT_EQ(quest->GetCurrentQuestIndex(), 0);
    EXPECT_EQ(quest->GetCurrentText(), 0);
}

TEST_F(ClassQuests, DialogueLinesWrapTheTextAndNumberTheAnswers) {
    DialogInfo& d = g_DialogTable[5];
    std::memset(&d, 0, sizeof d);
    std::strcpy(d.text, "The road to the north is long and the wolves are hungry this winter, traveller.");
    d.answerCount = 12;  // more than ten: ten lines
    for (int i = 0; i < MAX_DIALOG_ANSWERS; ++i) std::snprintf(d.answers[i], 64, "Answer %d", i);
    std::strcpy(d.answers[1], "An answer that is far too long to stand on one line of the window");
    quest->BuildDialogLines(5);
    EXPECT_EQ(quest->GetDialogNumber(), 5);
    ASSERT_GE(quest->GetDialogLineCount(), 2);
    EXPECT_LE(quest->GetDialogLineCount(), QUEST_DIALOG_LINES);
    std::string joined;
    for (int i = 0; i < quest->GetDialogLineCount(); ++i) {
        // Strictly shorter, which leaves room for the terminating zero.
        EXPECT_LT(std::strlen(quest->GetDialogLine(i)), static_cast<size_t>(QUEST_LINE_WIDTH));
        joined += quest->GetDialogLine(i);
    }
    // Joining the lines without a separator gives the text back, so wrapping may not drop the
    // spaces at the breaks.
    EXPECT_EQ(joined, d.text);
    EXPECT_EQ(quest->GetAnswerLineCount(), 10);
    EXPECT_STREQ(quest->GetAnswerLine(0), "1) Answer 0");
    EXPECT_STREQ(quest->GetAnswerLine(9), "10) Answer 9");
    // A long answer is cut, not wrapped: each answer keeps one line, so line i stays answer i,
    // numbered i + 1.
    EXPECT_LT(std::strlen(quest->GetAnswerLine(1)), static_cast<size_t>(QUEST_LINE_WIDTH));
    EXPECT_EQ(std::string(quest->GetAnswerLine(1)).rfind("2) An answer", 0), 0u);

    // The index is one past the last record, and the lines built for dialogue 5 must be gone as
    // well.
    quest->BuildDialogLines(MAX_DIALOGS);  // no such record: nothing to show
    EXPECT_EQ(quest->GetDialogLineCount(), 0);
    EXPECT_EQ(quest->GetAnswerLineCount(), 0);
    std::memset(&d, 0, sizeof d);
}


}  // namespace
