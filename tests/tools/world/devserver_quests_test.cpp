// The dev server's class-change quests: the states a hero has, the talk to a quest NPC, taking a quest on
// by its requirements, its kills counted by the fight, its finish with the items it asks for and the
// points it gives, all kept over a restart.
#include "devserver/world/quests.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/class_change_quests.h"
#include "data/table_file.h"
#include "devserver/store/quest_store.h"
#include "devserver/items/shop_requests.h"
#include "devserver/store/store_sql.h"
#include "tools/devserver_hero.h"

namespace {

constexpr uint16_t kQuestNpc = 0x0208;  // the spawn added after the fixture's eight
constexpr int kQuestNpcType = 229;
constexpr int kStepBlade = 0;  // group 0, index 0

using Frames = std::vector<std::vector<uint8_t>>;

class DevServerQuests : public DevServerHero {
protected:
    void SetUp() override {
        DevServerHero::SetUp();
        const std::string data = m_Folder.Path() + "/Data";
        std::ofstream(data + "/Server/spawns.txt", std::ios::app) << "0\t" << kQuestNpcType << "\t124\t126\t1\t0\t0\n";
        // 0: kill one of type 40; 1: bring a short blade, after 0; 2: from level 50.
        std::vector<QuestRecord> quests(3);
        std::memset(static_cast<void*>(quests.data()), 0, quests.size() * sizeof(QuestRecord));
        for (QuestRecord& q : quests) {
            q.npc = kQuestNpcType;
            q.stepCount = 1;
            q.requirementCount = 1;
            for (uint8_t& c : q.steps[0].classFlags) c = 1;
            q.requirements[0].group = 255;
            q.requirements[0].quest = -1;
        }
        quests[0].steps[0] = Step(2, 40, 0, 1);
        quests[1].steps[0] = Step(1, 0, 0, 1);
        quests[1].requirements[0].quest = 0;
        quests[2].steps[0] = Step(2, 41, 0, 1);
        quests[2].requirements[0].minLevel = 50;
        std::vector<uint8_t> file(static_cast<size_t>(MAX_QUESTS) * QUEST_RECORD_SIZE, 0);
        for (size_t i = 0; i < quests.size(); ++i) WriteQuestRecord(quests[i], file.data() + i * QUEST_RECORD_SIZE);
        for (int i = 0; i < MAX_QUESTS; ++i) DescrambleRecord(file.data() + i * QUEST_RECORD_SIZE, QUEST_RECORD_SIZE);
        std::ofstream(data + "/Local/Quest.bmd", std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        ASSERT_NO_FATAL_FAILURE(Restart());
        s_Sent.clear();
    }
    static QuestStep Step(uint8_t kind, uint16_t type, uint8_t index, uint8_t count) {
        QuestStep s{};
        s.kind = kind;
        s.type = type;
        s.index = index;
        s.level = 255;
        s.count = count;
        for (uint8_t& c : s.classFlags) c = 1;
        return s;
    }
    static void Call(bool (*handler)(int, PacketReader&), const std::vector<uint8_t>& body) {
        PacketReader r(body.data(), body.size());
        ASSERT_TRUE(handler(0, r));
    }
    static void Talk() { Call(OnTalk, {kQuestNpc >> 8, kQuestNpc & 0xFF}); }
    static void Answer(int quest) { Call(OnQuestAnswer, {static_cast<uint8_t>(quest), 1}); }
    // The last C1 A2 answer as quest, result and state byte.
    static std::vector<int> LastAnswer() {
        const Frames a = SentOf(0xA2);
        if (a.empty()) return {};
        return {a.back()[3], a.back()[4], a.back()[5]};
    }
    static uint32_t Points() {
        DevProgress p;
        EXPECT_TRUE(LoadDevCharacterProgress("Fighter", &p));
        return p.points;
    }
};

TEST_F(DevServerQuests, AQuestIsTakenAtItsNpcItsKillsCountedAndItIsFinishedForPoints) {
    Call(OnQuestStates, {});
    EXPECT_EQ(SentOf(0xA0), (Frames{{0xC1, 0x05, 0xA0, 3, 0xFF}})) << "three quests, all untouched";
    Answer(0);
    EXPECT_TRUE(SentOf(0xA2).empty()) << "away from the NPC";

    Talk();
    EXPECT_EQ(SentOf(0xA1), (Frames{{0xC1, 0x05, 0xA1, 0, 0xFF}}));
    Answer(0);
    EXPECT_EQ(LastAnswer(), (std::vector<int>{0, 0, 0xFD})) << "quest 0 running";
    ASSERT_EQ(SentOf(0xA4).size(), 1u);
    EXPECT_EQ(SentOf(0xA4)[0].size(), 48u);
    EXPECT_EQ(Dword(SentOf(0xA4)[0], 8), 40u);
    EXPECT_EQ(Dword(SentOf(0xA4)[0], 12), 0u);
    Answer(0);
    EXPECT_EQ(LastAnswer(), (std::vector<int>{0, 1, 0xFD})) << "not done: no kill yet";

    // A kill of another type counts nothing; the asked one counts and is told.
    s_Sent.clear();
    Attack(kSmall);
    EXPECT_TRUE(SentOf(0xA4).empty());
    Attack(kWeak);
    ASSERT_EQ(SentOf(0xA4).size(), 1u);
    EXPECT_EQ(Dword(SentOf(0xA4)[0], 12), 1u);
    ASSERT_EQ(LoadDevQuestStates("Fighter").size(), 1u);
    EXPECT_EQ(LoadDevQuestStates("Fighter")[0].kills, 1);

    const uint32_t before = Points();  // the kill's level-up points among them
    Answer(0);
    EXPECT_EQ(LastAnswer(), (std::vector<int>{0, 0, 0xFE})) << "quest 0 done";
    EXPECT_EQ(Points(), before + DEV_QUEST_REWARD_POINTS);
    const Frames rewards = SentOf(0xA3);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0], (std::vector<uint8_t>{0xC1, 0x07, 0xA3, static_cast<uint8_t>(m_Key >> 8),
                                                static_cast<uint8_t>(m_Key), 200, DEV_QUEST_REWARD_POINTS}));
    // The NPC speaks of its next quest now.
    s_Sent.clear();
    Talk();
    EXPECT_EQ(SentOf(0xA1), (Frames{{0xC1, 0x05, 0xA1, 1, 0xFE}}));
}

// A second click on the NPC while the quest window stands reopens it, and the client's close of the old
// window (C1 31) reaches the server after the talk: the answers still count at the NPC, and only there.
TEST_F(DevServerQuests, AnswersCountWhileTheNpcIsInViewWhateverTheWindowsClose) {
    Talk();
    Call(OnCloseTalk, {});
    Answer(0);
    EXPECT_EQ(LastAnswer(), (std::vector<int>{0, 0, 0xFD})) << "taken after the window's close";

    s_Sent.clear();
    for (uint8_t x : {133, 141}) ASSERT_NO_FATAL_FAILURE(StandAt(x, 126));  // 17 tiles east of the NPC
    Answer(0);
    EXPECT_TRUE(SentOf(0xA2).empty()) << "the NPC is out of view";
    for (uint8_t x : {133, 125}) ASSERT_NO_FATAL_FAILURE(StandAt(x, 126));
    Answer(0);
    EXPECT_EQ(LastAnswer(), (std::vector<int>{0, 1, 0xFD})) << "back in view: answered (no kill yet)";

    // A new connection in the slot has talked to nobody.
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    s_Sent.clear();
    Answer(0);
    EXPECT_TRUE(SentOf(0xA2).empty()) << "no talk since the entry";
}

TEST_F(DevServerQuests, RequirementsRefuseAQuestAndItsItemsAreTakenWhenItIsFinished) {
    Talk();
    Answer(1);
    EXPECT_EQ(LastAnswer(), (std::vector<int>{1, 1, 0xFF})) << "quest 0 not done";
    Answer(2);
    EXPECT_EQ(LastAnswer(), (std::vector<int>{2, 1, 0xFF})) << "below level 50";
    EXPECT_TRUE(LoadDevQuestStates("Fighter").empty());

    ASSERT_TRUE(SaveDevQuestState("Fighter", {0, DEV_QUEST_DONE, 0}));
    Answer(1);
    EXPECT_EQ(LastAnswer(), (std::vector<int>{1, 0, 0xF6}));
    Answer(1);
    EXPECT_EQ(LastAnswer(), (std::vector<int>{1, 1, 0xF6})) << "no blade in the bag";
    ASSERT_TRUE(InsertDevItem("Fighter", {0, kStepBlade, 0, 20}));
    const uint32_t before = Points();
    Answer(1);
    EXPECT_EQ(LastAnswer(), (std::vector<int>{1, 1, 0xF6})) << "a worn blade is not given";
    ASSERT_TRUE(InsertDevItem("Fighter", {12 + 5, kStepBlade, 0, 20}));
    s_Sent.clear();
    Answer(1);
    EXPECT_EQ(LastAnswer(), (std::vector<int>{1, 0, 0xFA}));
    EXPECT_EQ(StoredPlaces(), (std::vector<std::vector<int>>{{0, kStepBlade}})) << "the bag's blade taken";
    EXPECT_EQ(Points(), before + DEV_QUEST_REWARD_POINTS);

    // Kept: after a restart the states are the same.
    ASSERT_NO_FATAL_FAILURE(Restart());
    s_Sent.clear();
    Call(OnQuestStates, {});
    EXPECT_EQ(SentOf(0xA0), (Frames{{0xC1, 0x05, 0xA0, 3, 0xFA}}));
}

// A quest of the class-change table gives the class in place of points, only to the class it changes
// from; the class is stored before the reward shows it to those in view, and outlasts a restart.
TEST_F(DevServerQuests, AClassChangeQuestGivesTheThirdClassOnlyToASecondClassHero) {
    std::ofstream(m_Folder.Path() + "/Data/Server/quest_rewards.txt") << "# quest\treward kind\n0\t204\n";
    ASSERT_NO_FATAL_FAILURE(Restart());
    const auto storedClass = [] {
        devstore::Statement q("SELECT class FROM characters WHERE name = 'Fighter'");
        return q.Row() ? static_cast<int>(q.ColumnInt(0)) : -1;
    };
    const auto runKilled = [&] {
        Talk();
        Answer(0);
        Attack(kWeak);
    };
    struct Case {
        const char* what;
        int classByte;
        bool taken;
    };
    const Case refused[] = {
        {"a first class", 0 << 5, false},
        {"a third class", 0 << 5 | 0x18, false},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(devstore::Exec(("UPDATE characters SET class = " + std::to_string(c.classByte) +
                                    " WHERE name = 'Fighter'").c_str()));
        s_Sent.clear();
        Talk();
        Answer(0);
        EXPECT_EQ(LastAnswer(), (std::vector<int>{0, 1, 0xFF})) << "not taken";
        EXPECT_TRUE(LoadDevQuestStates("Fighter").empty());
    }
    // A hero who took it as second class and is no longer (a store changed by hand) cannot finish it.
    ASSERT_TRUE(devstore::Exec("UPDATE characters SET class = 0x10 WHERE name = 'Fighter'"));
    runKilled();
    ASSERT_EQ(LoadDevQuestStates("Fighter").size(), 1u);
    ASSERT_TRUE(devstore::Exec("UPDATE characters SET class = 0x18 WHERE name = 'Fighter'"));
    Answer(0);
    EXPECT_EQ(LastAnswer(), (std::vector<int>{0, 1, 0xFD})) << "running, not done";
    EXPECT_EQ(storedClass(), 0x18);

    ASSERT_TRUE(devstore::Exec("UPDATE characters SET class = 0x10 WHERE name = 'Fighter'"));
    const uint32_t before = Points();
    s_Sent.clear();
    Answer(0);
    EXPECT_EQ(LastAnswer(), (std::vector<int>{0, 0, 0xFE})) << "done";
    EXPECT_EQ(storedClass(), 0x18) << "the third class stored";
    EXPECT_EQ(Points(), before) << "no points beside the class";
    EXPECT_EQ(SentOf(0xA3), (Frames{{0xC1, 0x07, 0xA3, static_cast<uint8_t>(m_Key >> 8), static_cast<uint8_t>(m_Key),
                                      204, 0x18}}));
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(storedClass(), 0x18);
}

}  // namespace
