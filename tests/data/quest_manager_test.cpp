// Quest manager: the three quest tables, dialogue and progress lookups, the quest record message,
// the hero's and the NPC's quest lists, and the request/reward rows of the quest windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/screen_size.h"
#include "data/class_change_quests.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/quest_manager.h"
#include "data/small_tables.h"
#include "data/table_file.h"
#include "data/text_table.h"
#include "data_fixture.h"
#include "quest_records.h"
#include "net/packet_builder.h"
#include "net/request_wire.h"
#include "window_recorder.h"

using fixture::Bytes;
using fixture::Put16;
using fixture::Put32;

namespace {

using namespace questtest;

// Feeds CQuestMng with tables and messages built in memory and checks its lookups, quest lists,
// window rows and requests. Table records are scrambled one by one and joined, then loaded in the
// order that the lookups depend on: dialogue and progress records hold only word numbers, which
// the words table turns into text. Quest values carry the quest number in the high 16 bits and the
// step in the low 16. The fixture records window calls and watches the item manager for leaks, and
// a second fixture reads real requests from a connection.
Bytes DialogueRecord(uint32_t key, uint32_t words, std::vector<std::pair<uint32_t, int32_t>> answers) {
    Bytes b(NPC_DIALOGUE_RECORD_SIZE, 0);
    Put32(b, 0, key);
    Put32(b, 4, words);
    for (size_t i = 0; i < answers.size(); ++i) {
        Put32(b, 8 + 8 * i, answers[i].first);
        Put32(b, 12 + 8 * i, static_cast<uint32_t>(answers[i].second));
    }
    return Scrambled(b);
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class QuestManager : public ::testing::Test {
protected:
    void SetUp() override {
        mng = std::make_unique<CQuestMng>();
        // The item manager is shared, so the leak check compares with the count found here rather
        // than with zero.
        liveItems = items()->GetLiveItemCount();
        // These texts are removed one by one in TearDown, which leaves other entries of the global
        // table in place.
        for (auto [n, t] : std::initializer_list<std::pair<int, const char*>>{
                 {1361, "None"}, {2809, "Requests"}, {2810, "Rewards"}, {2812, "reached"}, {2814, "Quest finished."},
                 {3082, "Choose %d of these"}, {3075, "Hunt %d: %d/%d"}, {3078, "Visit %d %s"}, {2994, "Points %d"}})
            g_TextTable.AddText(n, t);
        std::memset(g_NpcNames, 0, sizeof g_NpcNames);
        // Only these two numbers have names: 7 appears in kill requests, 229 is the NPC who
        // speaks.
        g_NpcNames[0] = {7, "Wolf"};
        g_NpcNames[1] = {229, "Old Smith"};
        g_NpcNameCount = 2;
    }
    void TearDown() override {
        mng.reset();
        EXPECT_EQ(items()->GetLiveItemCount(), liveItems);  // records gave their items back
        for (int n : {1361, 2809, 2810, 2812, 2814, 3082, 3075, 3078, 2994}) g_TextTable.RemoveText(n);
        g_NpcNameCount = 0;
    }
    static CNewUIItemMng* items() { return CNewUIItemMng::GetInstance(); }
    // Gives an empty vector when the manager refuses to build the rows. Otherwise the size is
    // always maxRows, whatever number of rows was filled, so a caller has to look at the texts to
    // find the end.
    std::vector<SQuestContents> Rows(uint32_t quest, int maxRows = 20) {
        std::vector<SQuestContents> rows(maxRows);
        if (!mng->BuildRequestRewardText(rows.data(), maxRows, quest)) return {};
        return rows;
    }
    std::unique_ptr<CQuestMng> mng;
    int liveItems = 0;
    fixture::WindowRecorder windows;
};

TEST_F(QuestManager, TablesLoadRecordByRecordAndTheFirstOfAKeyStays) {
    // The key joins NPC 229 in the high half with dialogue 1 in the low half. The second record
    // repeats the key with word 999, and the lookup below must still find word 100.
    const Bytes dialogues = Join({DialogueRecord(229u * 65536 + 1, 100, {{101, 1}, {0, 9}, {102, 0}}),
                                  DialogueRecord(229u * 65536 + 1, 999, {}), Bytes(40, 0xEE)});  // short tail
    mng->LoadNpcDialogues(dialogues.data(), dialogues.size());
    // The first quest refers to words 200 to 202 and 204, which are loaded next; its title,
    // subtitle, request and start text are read through them.
    const Bytes progress = Join({ProgressRecord(0x10001, 0, 200, 202, 204), ProgressRecord(0x20001, 1, 210, 0, 0)});
    mng->LoadQuestProgress(progress.data(), progress.size());
    Bytes words = Join({WordsRecord(100, "Hello"), WordsRecord(101, "Yes"), WordsRecord(102, "No"),
                        WordsRecord(100, "Again"), WordsRecord(200, "Title"), WordsRecord(201, "Sub"),
                        WordsRecord(202, "Bring it"), WordsRecord(204, "Start")});
    const Bytes bad = WordsRecord(300, std::string(1100, 'x'));  // longer than 1024: the rest is not read
    words.insert(words.end(), bad.begin(), bad.end());
    mng->LoadQuestWords(words.data(), words.size());

    // Dialogue lookups use the current NPC as half of the key, so the same number finds nothing
    // until SetCurrentNpc is called.
    EXPECT_EQ(mng->GetNpcDialogueText(1), nullptr);  // no NPC yet
    mng->SetCurrentNpc(229);
    EXPECT_EQ(mng->GetCurrentNpc(), 229);
    EXPECT_STREQ(mng->GetCurrentNpcName(), "Old Smith");
    EXPECT_STREQ(mng->GetNpcDialogueText(1), "Hello");
    EXPECT_STREQ(mng->GetNpcAnswerText(1, 0), "Yes");
    EXPECT_EQ(mng->GetNpcAnswerResult(1, 0), 1);
    EXPECT_EQ(mng->GetNpcAnswerText(1, 1), nullptr);  // words number 0: no answer
    EXPECT_EQ(mng->GetNpcAnswerResult(1, 1), -1);
    // An index past the last answer gives -1, the same result as an empty answer.
    EXPECT_EQ(mng->GetNpcAnswerResult(1, 10), -1);
    EXPECT_EQ(mng->GetNpcDialogueText(2), nullptr);

    EXPECT_STREQ(mng->GetQuestTitle(0x10001), "Title");
    EXPECT_STREQ(mng->GetQuestSubtitle(0x10001), "Sub");
    EXPECT_STREQ(mng->GetQuestRequestText(0x10001, 0), "Bring it");
    EXPECT_EQ(mng->GetQuestRequestText(0x10001, 1), nullptr);
    EXPECT_STREQ(mng->GetQuestStartText(0x10001), "Start");
    EXPECT_EQ(mng->GetQuestTitle(0x10002), nullptr);
    EXPECT_EQ(mng->GetQuestWords(300), nullptr);
    // Nine word records went in. The second 100 is dropped and the overlong 300 ends the read,
    // which leaves 100, 101, 102, 200, 201, 202 and 204.
    EXPECT_EQ(mng->GetAllQuestWords().size(), 7u);
}

TEST_F(QuestManager, MissingFilesAreReportedAndTheOthersStillRead) {
    const std::string dir = fixture::TempDir();
    fixture::FailureRecorder rec(dir);
    const auto cwd = std::filesystem::current_path();
    // LoadQuestData opens its files relative to the working directory, so only the words file
    // written below is found.
    std::filesystem::current_path(dir);
    std::filesystem::create_directories("Data/Local");
    fixture::WriteFile("Data/Local/QuestWords.bmd", WordsRecord(5, "Kept"));
    mng->LoadQuestData();
    std::filesystem::current_path(cwd);
    EXPECT_EQ(rec.Log().find("Data\\Local\\NPCDialogue.bmd file not found.\r\n") != std::string::npos, true);
    EXPECT_EQ(rec.Log().find("Data\\Local\\QuestProgress.bmd file not found.\r\n") != std::string::npos, true);
    EXPECT_EQ(rec.Log().find("QuestWords.bmd"), std::string::npos);
    // One posted message for each of the two missing files; the first failure does not stop the
    // load.
    EXPECT_EQ(rec.PostedMessages(), 2);
    EXPECT_STREQ(mng->GetQuestWords(5), "Kept");
}

TEST_F(QuestManager, RecordMessageSortsRewardsAndGivesOldItemsBack) {
    // The arguments after the quest value are the numbers of requests and rewards and how many
    // rewards may be chosen.
    RecordMessage m(0x10005, 2, 3, 1);
    m.Request(0, 4, 0, 3, 1, 14 * 512 + 13);
    m.Request(1, 1, 7, 10, 12);
    // Bit 0x20 marks a random reward and the rest is its kind, so 0x24 is a random reward of kind
    // 4.
    m.Reward(0, 0x24, 0, 1, 7 * 512 + 300);  // random item
    m.Reward(1, 2, 0, 5000);                 // fixed zen
    m.Reward(2, 0x21, 0, 800);               // random experience
    ASSERT_TRUE(mng->SetQuestRequestReward(m.b.data(), m.b.size()));
    const QuestRequestReward* r = mng->FindQuestProgress(0x10005);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->requestCount, 2);
    ASSERT_NE(r->requests[0].item, nullptr);
    EXPECT_EQ(r->requests[0].item->type, 14 * 512 + 13);
    EXPECT_EQ(r->requests[1].item, nullptr);
    EXPECT_EQ(r->rewardCount, 1);
    EXPECT_EQ(r->randomRewardCount, 2);
    EXPECT_EQ(r->chooseCount, 1);
    // Fixed rewards come first whatever their place in the message: the zen sent second is now
    // entry 0. The random ones follow in their own order with bit 0x20 removed, so kinds 4 and 1
    // stand at 1 and 2.
    EXPECT_EQ(r->rewards[0].kind, 2u);
    EXPECT_EQ(r->rewards[1].kind, 4u);
    ASSERT_NE(r->rewards[1].item, nullptr);
    EXPECT_EQ(r->rewards[1].item->type, 7 * 512 + 300);
    EXPECT_EQ(r->rewards[2].kind, 1u);
    // Two items are held, one for the request of kind 4 and one for the random item reward.
    EXPECT_EQ(items()->GetLiveItemCount(), liveItems + 2);

    RecordMessage empty(0x10005, 0, 0, 0);  // replaces the record: its items go back
    ASSERT_TRUE(mng->SetQuestRequestReward(empty.b.data(), empty.b.size()));
    EXPECT_EQ(items()->GetLiveItemCount(), liveItems);
    // The record is looked up again because the earlier pointer belongs to the replaced one. Zero
    // requests and zero rewards are each stored as one entry, which the windows show as None.
    r = mng->FindQuestProgress(0x10005);
    EXPECT_EQ(r->requestCount, 1);
    EXPECT_EQ(r->rewardCount, 1);
    EXPECT_EQ(r->randomRewardCount, 0);

    RecordMessage many(0x10006, 200, 200, 0);  // counts beyond five entries stop at five
    for (int i = 0; i < 5; ++i) many.Request(i, 8, 0, 1, 1);
    ASSERT_TRUE(mng->SetQuestRequestReward(many.b.data(), many.b.size()));
    EXPECT_EQ(mng->FindQuestProgress(0x10006)->requestCount, 5);
    // A message one byte short is refused as a whole.
    EXPECT_FALSE(mng->SetQuestRequestReward(m.b.data(), m.b.size() - 1));
    EXPECT_EQ(mng->FindQuestProgress(0x99), nullptr);
}

TEST_F(QuestManager, RequestRewardRowsShowProgressInTheirColours) {
    RecordMessage m(0x10005, 3, 2, 1);
    m.Request(0, 1, 7, 10, 12);     // kill 12 of 10 wolves
    m.Request(1, 0x40, 33, 5, 2);   // text-table format
    m.Request(2, 0x100, 9, 0, 0);   // visit: not yet
    m.Reward(0, 2, 0, 5000);
    m.Reward(1, 0x30, 0, 40);       // random kind 0x10
    ASSERT_TRUE(mng->SetQuestRequestReward(m.b.data(), m.b.size()));
    const auto rows = Rows(0x10005);
    ASSERT_EQ(rows.size(), 20u);
    // rowKind is 0 for headings, 1 for requests and 2 for rewards. Requests are 0xFF67BFDF when
    // met and 0xFF1E1EFF when not, and random rewards have a colour of their own. The kill row
    // shows 10/10 although 12 were counted, since progress is capped at the goal. The visit row
    // keeps its %s because only the number is filled in.
    struct Row {
        const char* text;
        uint32_t colour;
        int rowKind;
    } expected[] = {
        {"Requests", 0xFF4DE6B3, 0},
        {"Mon.: Wolf x 10/10", 0xFF67BFDF, 1},
        {"Hunt 33: 2/5", 0xFF1E1EFF, 1},
        {"Visit 9 %s", 0xFF1E1EFF, 1},
        {"Rewards", 0xFF4DE6B3, 0},
        {"Zen: 5000", 0xFF67BFDF, 2},
        {"Choose 1 of these", 0xFF4DE6B3, 0},
        {"Points 40", 0xFFDF6767, 2},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(rows[i].text, expected[i].text);
        EXPECT_EQ(rows[i].colour, expected[i].colour);
        EXPECT_EQ(rows[i].rowKind, expected[i].rowKind);
        EXPECT_EQ(rows[i].font, expected[i].rowKind == 0 ? g_hFontBold : g_hFontNormal);
    }
    // The row also carries the request's kind and target number, here kind 1 and monster 7.
    EXPECT_EQ(rows[1].entryKind, 1u);
    EXPECT_EQ(rows[1].id, 7);
    // Eight rows are filled, so the ninth is the first blank one.
    EXPECT_STREQ(rows[8].text, "");

    EXPECT_TRUE(Rows(0x10005, 7).empty());  // 3 + 1 + 1 + 3 rows do not fit in 7
    // Exactly enough room is accepted; the limit is not off by one.
    EXPECT_EQ(Rows(0x10005, 8).size(), 8u);

    RecordMessage none(0x10007, 0, 0, 0);
    ASSERT_TRUE(mng->SetQuestRequestReward(none.b.data(), none.b.size()));
    const auto plain = Rows(0x10007);
    ASSERT_FALSE(plain.empty());
    // A quest without requests or rewards still gets both headings, each followed by None, in the
    // colour of a met request.
    EXPECT_STREQ(plain[1].text, "None");
    EXPECT_EQ(plain[1].colour, 0xFF67BFDF);
    EXPECT_STREQ(plain[2].text, "Rewards");
    EXPECT_STREQ(plain[3].text, "None");

    RecordMessage longName(0x10008, 1, 0, 0);
    longName.Request(0, 1, 229, 1, 0);
    // The row is 6 characters of "Mon.: ", 51 of the name and 6 of " x 0/1", 63 in all, so a long
    // name must come through uncut.
    std::snprintf(g_NpcNames[1].name, sizeof g_NpcNames[1].name, "%s", std::string(51, 'n').c_str());
    ASSERT_TRUE(mng->SetQuestRequestReward(longName.b.data(), longName.b.size()));
    EXPECT_EQ(std::strlen(Rows(0x10008)[1].text), 63u);
}

TEST_F(QuestManager, CurrentQuestKeepsTheHeroListAndOpensItsWindow) {
    const Bytes progress = ProgressRecord(0x20001, 1, 210, 0, 213);
    mng->LoadQuestProgress(progress.data(), progress.size());
    // 65541 is 0x10005: quest 1, step 5.
    EXPECT_EQ(QuestValueNumber(65541), 1);
    EXPECT_EQ(QuestValueStep(65541), 5);

    mng->SetCurrentQuest(0x30002);
    // No progress record was loaded for this quest, and it opens the first window.
    mng->SetCurrentQuest(65541);
    EXPECT_TRUE(windows.visible[INTERFACE_QUEST_PROGRESS]);
    EXPECT_EQ(windows.questProgress[INTERFACE_QUEST_PROGRESS], 65541u);
    mng->SetCurrentQuest(0x20001);  // kind 1: the second window
    EXPECT_TRUE(windows.visible[INTERFACE_QUEST_PROGRESS_ETC]);
    EXPECT_EQ(windows.questProgress[INTERFACE_QUEST_PROGRESS_ETC], 0x20001u);
    // The list is kept in ascending order, not in the order of the calls, in which 0x30002 came
    // first.
    EXPECT_EQ(mng->GetHeroQuestList(), (std::list<uint32_t>{65541, 0x20001, 0x30002}));

    // 65791 is 0x100FF, and step 0xFF means finished. It takes the place of 65541, closes both
    // windows and writes text 2814 to the chat log with no sender name.
    mng->SetCurrentQuest(65791);  // quest 1 finished
    EXPECT_FALSE(windows.visible[INTERFACE_QUEST_PROGRESS]);
    EXPECT_FALSE(windows.visible[INTERFACE_QUEST_PROGRESS_ETC]);
    EXPECT_TRUE(mng->IsQuestInList(65791));
    EXPECT_FALSE(mng->IsQuestInList(65541));
    ASSERT_EQ(windows.chatLog.size(), 1u);
    EXPECT_EQ(windows.chatLog[0].text, "Quest finished.");
    EXPECT_EQ(windows.chatLog[0].name, "");
    EXPECT_EQ(windows.chatLog[0].kind, 4);

    mng->SetCurrentQuest(0);  // neither added nor matched
    // Removal goes by quest number: step 9 was never listed, yet 0x30002 leaves the list.
    mng->RemoveQuestFromHeroList(0x30009);
    EXPECT_EQ(mng->GetHeroQuestList(), (std::list<uint32_t>{65791, 0x20001}));

    const uint32_t values[3] = {0x20001, 0x10001, 0x40001};  // only 0x20001 has a start text
    const Bytes words = WordsRecord(213, "Start");
    // The words must be loaded before SetQuestIndices, which drops values whose start text cannot
    // be found. It also replaces the old list, so 65791 is gone afterwards.
    mng->LoadQuestWords(words.data(), words.size());
    mng->SetQuestIndices(values, 3);
    EXPECT_EQ(mng->GetHeroQuestList(), (std::list<uint32_t>{0x20001}));
}

TEST_F(QuestManager, NpcListAndRequestResults) {
    EXPECT_TRUE(mng->IsQuestListEmpty());
    mng->SendQuestListRequest();  // nothing to ask for
    const uint32_t values[3] = {0x10000, 0x20003, 0x20005};
    mng->SetNpcQuestList(values, 3);
    EXPECT_FALSE(mng->IsQuestListEmpty());
    mng->RemoveQuestFromList(0x10000);  // step 0: kept
    // Both 0x20003 and 0x20005 belong to quest 2. One call removes one entry, the first, although
    // neither has step 9.
    mng->RemoveQuestFromList(0x20009);  // the first entry of quest 2 goes
    EXPECT_EQ(mng->GetNpcQuestList(), (std::list<uint32_t>{0x10000, 0x20005}));
    // A null array empties the list whatever count comes with it.
    mng->SetNpcQuestList(nullptr, 4);
    EXPECT_TRUE(mng->IsQuestListEmpty());

    // A quest without a stored result counts as not done.
    EXPECT_EQ(mng->IsQuestRequestDone(0x50001), 0);
    mng->SetQuestRequestResult(0x50001, 1);
    // The result stored for step 1 also answers for step 0xFF, since both are quest 5.
    EXPECT_EQ(mng->IsQuestRequestDone(0x500FF), 1);  // by quest number
}


using test_support::DataRows;

TEST(QuestDatakit, DumpsOfTheWrittenFilesGiveTheSourceRowsBack) {
    const std::string dir = fixture::TempDir(), set = test_support::SampleRunFolder();
    const std::string datakit = std::string(VASK_BINARY_DIR) + "/datakit";
    // Each table is paired with the text source its dump must reproduce.
    const std::pair<const char*, const char*> files[] = {{"Quest.bmd", "quests.txt"},
                                                         {"NPCDialogue.bmd", "quest_dialogues.txt"},
                                                         {"QuestProgress.bmd", "quest_progress.txt"},
                                                         {"QuestWords.bmd", "quest_words.txt"}};
    for (auto [file, source] : files) {
        SCOPED_TRACE(file);
        const std::string out = dir + "/" + file + ".txt";
        ASSERT_EQ(std::system((datakit + " dump '" + set + "/Data/Local/" + file + "' > '" + out + "'").c_str()), 0);
        const auto rows = DataRows(fixture::ReadWholeFile(out));
        // Without this check two empty results would compare as equal.
        EXPECT_FALSE(rows.empty());
        // Both sides pass through DataRows, so only the rows it returns have to agree, not the
        // whole files.
        EXPECT_EQ(rows, DataRows(fixture::ReadWholeFile(std::string(VASK_SOURCE_DIR) + "/tools/datakit/sample/" + source)));
    }
}

// The two requests as the peer reads them off the wire.
class QuestRequestsOnTheWire : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wire.Open(61));
        // A zeroed hero gives the quest code defined attributes to read.
        std::memset(&hero, 0, sizeof hero);
        g_HeroAttributes = &hero;
    }
    // The attributes are a member of this fixture, so the global pointer must be cleared before
    // they are destroyed.
    void TearDown() override { g_HeroAttributes = nullptr; }
    std::vector<uint8_t> NextRequest(size_t wireBytes) { return wire.Next(wireBytes); }
    nettest::RequestWire wire;
    HeroAttributes hero;
};

TEST_F(QuestRequestsOnTheWire, AcceptAndQuestListRequests) {
    auto quest = std::make_unique<CSQuest>();
    // Two bits hold each quest's state: 0x2A is 00 10 10 10 in binary, so quests 0, 1 and 2 read 2
    // and quest 3 reads 0.
    const uint8_t states[1] = {0x2A};  // quests 0 to 2 done: class 1 stands at 3
    quest->SetQuestStates(states, 1, 4, 1);
    ASSERT_EQ(quest->GetCurrentQuestIndex(), 3);
    EXPECT_FALSE(quest->SendQuestRequest());  // no requirement: the request goes out
    // C1 A2 enciphered: one 11-byte block behind the two C3 header bytes.
    EXPECT_EQ(NextRequest(2 + 11), (std::vector<uint8_t>{0xC1, 5, 0xA2, 3, 1}));

    CQuestMng mng;
    const uint32_t values[2] = {0x00120004, 0x00130001};
    mng.SetNpcQuestList(values, 2);
    mng.SendQuestListRequest();
    // The first listed value travels low byte first, 0x00120004 as 04 00 12 00. The second entry
    // leaves no trace in the request.
    EXPECT_EQ(NextRequest(9), (std::vector<uint8_t>{0xC1, 9, 0xF6, 0x0A, 0x04, 0x00, 0x12, 0x00, 0x00}));
}

}  // namespace
