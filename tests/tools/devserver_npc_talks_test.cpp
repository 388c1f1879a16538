// The dev server's NPC windows that are no shop: a dialogue NPC opens the dialogue, whose answers get the
// quest list, a quest chosen and the Sworn faction joined and left; the duel channel NPC lists the
// running duels and answers a watch; the point-reset NPC opens its box and takes the reset there only.
#include "devserver_two_heroes.h"

#include "data/class_change_quests.h"
#include "data/quest_manager.h"
#include "data/table_file.h"
#include "devserver/social/duels.h"
#include "devserver/world/npc_dialogues.h"
#include "devserver/store/quest_store.h"
#include "devserver/items/shop_requests.h"
#include "devserver/social/sworn.h"

namespace {

// The spawns appended after the fixture's eight, in this order.
constexpr uint16_t kDialogueNpc = 0x0208, kDuelNpc = 0x0209, kResetNpc = 0x020A;
constexpr int kDialogueType = 229;
using Frames = std::vector<std::vector<uint8_t>>;

class DevServerNpcTalks : public DevServerTwoHeroes {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerTwoHeroes::SetUp());
        const std::string data = m_Folder.Path() + "/Data";
        std::ofstream(data + "/Server/spawns.txt", std::ios::app)
            << "0\t" << kDialogueType << "\t124\t126\t1\t0\t0\n0\t" << DEV_DUEL_CHANNEL_NPC << "\t126\t127\t1\t0\t0\n0\t"
            << DEV_POINT_RESET_NPC << "\t124\t127\t1\t0\t0\n";
        // One dialogue of the NPC; three progress records, the first steps of quests 1 and 2 among them.
        NpcDialogueRecord dialogue{};
        dialogue.key = kDialogueType * 65536u;
        dialogue.words = 100;
        WriteTable(data + "/Local/NPCDialogue.bmd", dialogue, NPC_DIALOGUE_RECORD_SIZE, WriteNpcDialogueRecord);
        std::string progress;
        for (uint32_t code : {0x10001u, 0x10002u, 0x20001u}) {
            QuestProgressRecord rec{};
            rec.quest = code;
            uint8_t bytes[QUEST_PROGRESS_RECORD_SIZE];
            WriteQuestProgressRecord(rec, bytes);
            Xor3ByteKey(bytes, sizeof bytes);
            progress.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
        }
        std::ofstream(data + "/Local/QuestProgress.bmd", std::ios::binary) << progress;
        // A class-change quest of the dialogue NPC: one kill for every class.
        QuestRecord quest;
        std::memset(static_cast<void*>(&quest), 0, sizeof quest);
        quest.npc = kDialogueType;
        quest.stepCount = 1;
        quest.steps[0].kind = 2;
        quest.steps[0].count = 1;
        for (uint8_t& c : quest.steps[0].classFlags) c = 1;
        std::vector<uint8_t> quests(static_cast<size_t>(MAX_QUESTS) * QUEST_RECORD_SIZE, 0);
        WriteQuestRecord(quest, quests.data());
        for (int i = 0; i < MAX_QUESTS; ++i) DescrambleRecord(quests.data() + i * QUEST_RECORD_SIZE, QUEST_RECORD_SIZE);
        std::ofstream(data + "/Local/Quest.bmd", std::ios::binary)
            .write(reinterpret_cast<const char*>(quests.data()), static_cast<std::streamsize>(quests.size()));
        ASSERT_NO_FATAL_FAILURE(Restart());  // the other hero is gone with the restart: back in
        LeaveOther();
        ASSERT_NO_FATAL_FAILURE(JoinOther());
        s_Sent.clear();
    }
    template <typename R, typename W>
    static void WriteTable(const std::string& path, const R& rec, size_t size, W write) {
        std::vector<uint8_t> bytes(size);
        write(rec, bytes.data());
        Xor3ByteKey(bytes.data(), static_cast<int>(size));
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(size));
    }
    static void TalkTo(int slot, uint16_t key) { On(slot, OnTalk, {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)}); }
    // The frames of slot 0 with the opcode and sub-code, after the sub-code.
    static Frames Of(uint8_t opcode, uint8_t sub) {
        Frames out;
        for (const SentFrame& f : s_Sent)
            if (f.slot == 0 && f.bytes[0] == 0xC1 && f.bytes[2] == opcode && f.bytes[3] == sub)
                out.emplace_back(f.bytes.begin() + 4, f.bytes.end());
        return out;
    }
    static std::vector<uint8_t> Name(const char* name) {
        std::vector<uint8_t> bytes(10, 0);
        std::memcpy(bytes.data(), name, std::strlen(name));
        return bytes;
    }
};

// The NPC's class-change quest answers its talk until the hero has finished it; then its dialogue does.
TEST_F(DevServerNpcTalks, AQuestLeftAtTheNpcComesBeforeItsDialogue) {
    TalkTo(0, kDialogueNpc);
    EXPECT_EQ(SentOf(0xA1).size(), 1u) << "the quest window";
    EXPECT_TRUE(Of(0xF9, 0x01).empty());
    ASSERT_TRUE(SaveDevQuestState("Fighter", {0, DEV_QUEST_DONE, 0}));
    s_Sent.clear();
    TalkTo(0, kDialogueNpc);
    EXPECT_TRUE(SentOf(0xA1).empty());
    EXPECT_EQ(Of(0xF9, 0x01).size(), 1u) << "the dialogue";
}

TEST_F(DevServerNpcTalks, TheDialogueOpensAndItsAnswersAreTakenWhileItIsOpen) {
    ASSERT_TRUE(SaveDevQuestState("Fighter", {0, DEV_QUEST_DONE, 0}));
    TalkTo(0, kDialogueNpc);
    EXPECT_EQ(Of(0xF9, 0x01), (Frames{{kDialogueType, 0, 0, 0, 0, 0, 0, 0}})) << "the type at 4, no points at 8";
    EXPECT_TRUE(SentOf(0x30).empty()) << "no shop window";

    // Each answer's request and what slot 0 is sent back, sub-codes after the opcode.
    const struct {
        const char* what;
        bool (*handler)(int, PacketReader&);
        std::vector<uint8_t> fields;
        uint8_t opcode, sub;
        Frames answers;
        int faction;  // the hero's faction after it
    } steps[] = {
        {"the quest list", OnNpcQuestList, {}, 0xF6, 0x0A, {{0, 0, 2, 0, 1, 0, 1, 0, 1, 0, 2, 0}}, 0},
        {"a first step chosen", OnNpcQuestChoice, {1, 0, 1, 0, 1}, 0xF6, 0x0B, {{1, 0, 1, 0}}, 0},
        {"a step not offered", OnNpcQuestChoice, {2, 0, 1, 0, 1}, 0xF6, 0x0B, {}, 0},
        {"joins faction 2", OnSwornJoin, {2}, 0xF8, 0x02, {{0, 2}}, 2},
        {"joins again", OnSwornJoin, {1}, 0xF8, 0x02, {{1, 2}}, 2},
        {"leaves", OnSwornLeave, {}, 0xF8, 0x04, {{0}}, 0},
        {"leaves again", OnSwornLeave, {}, 0xF8, 0x04, {{1}}, 0},
        {"joins faction 3", OnSwornJoin, {3}, 0xF8, 0x02, {{2, 0}}, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s_Sent.clear();
        ASSERT_NO_FATAL_FAILURE(On(0, s.handler, s.fields));
        EXPECT_EQ(Of(s.opcode, s.sub), s.answers);
        EXPECT_EQ(DevSwornFaction(0), s.faction);
    }
    // The join told the client the faction as the ranking does.
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(On(0, OnSwornJoin, {1}));
    ASSERT_EQ(Of(0xF8, 0x07).size(), 1u);
    EXPECT_EQ(Of(0xF8, 0x07)[0][0], 1);
    EXPECT_EQ(Of(0xF8, 0x02), (Frames{{0, 1}}));

    // The window closed: nothing more is taken, and the other hero never talked.
    ASSERT_NO_FATAL_FAILURE(On(0, OnCloseTalk, {}));
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(On(0, OnNpcQuestList, {}));
    ASSERT_NO_FATAL_FAILURE(On(0, OnSwornLeave, {}));
    EXPECT_TRUE(Of(0xF6, 0x0A).empty());
    EXPECT_EQ(Of(0xF8, 0x04), (Frames{{2}}));
    EXPECT_EQ(DevSwornFaction(0), 1);
    ASSERT_NO_FATAL_FAILURE(On(1, OnSwornJoin, {1}));
    EXPECT_EQ(DevSwornFaction(1), 0);
}

TEST_F(DevServerNpcTalks, TheDuelChannelsListTheRunningDuelsAndAWatchIsAnswered) {
    TalkTo(0, kDuelNpc);
    EXPECT_EQ(Of(0x30, 33), (Frames{{0, 0}})) << "the duel channel window";
    const Frames empty = {std::vector<uint8_t>(4 * 22, 0)};
    EXPECT_EQ(Of(0xAA, 0x06), empty);
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(On(0, OnDuelWatch, {0}));
    ASSERT_EQ(Of(0xAA, 0x07).size(), 1u);
    EXPECT_EQ(Of(0xAA, 0x07)[0][0], 27) << "no duel on channel 0";

    // The two heroes duel: channel 0 is theirs.
    std::vector<uint8_t> ask = {static_cast<uint8_t>(m_OtherKey >> 8), static_cast<uint8_t>(m_OtherKey)};
    const std::vector<uint8_t> trader = Name("Trader"), fighter = Name("Fighter");
    ask.insert(ask.end(), trader.begin(), trader.end());
    ASSERT_NO_FATAL_FAILURE(On(0, OnDuelRequest, ask));
    std::vector<uint8_t> accept = {1, static_cast<uint8_t>(m_Key >> 8), static_cast<uint8_t>(m_Key)};
    accept.insert(accept.end(), fighter.begin(), fighter.end());
    ASSERT_NO_FATAL_FAILURE(On(1, OnDuelAnswer, accept));
    s_Sent.clear();
    TalkTo(0, kDuelNpc);
    std::vector<uint8_t> channels = fighter;
    channels.insert(channels.end(), trader.begin(), trader.end());
    channels.push_back(1);
    channels.push_back(1);
    channels.resize(4 * 22, 0);
    EXPECT_EQ(Of(0xAA, 0x06), (Frames{channels}));
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(On(0, OnDuelWatch, {0}));
    ASSERT_EQ(Of(0xAA, 0x07).size(), 1u);
    EXPECT_EQ(Of(0xAA, 0x07)[0][0], 27) << "a duellist watches no duel, its own neither";
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(On(0, OnDuelWatch, {1}));
    ASSERT_EQ(Of(0xAA, 0x07).size(), 1u);
    EXPECT_EQ(Of(0xAA, 0x07)[0][0], 27) << "channel 1 has no duel";
}

TEST_F(DevServerNpcTalks, ThePointResetOpensItsBoxAndIsTakenOnlyThere) {
    ASSERT_NO_FATAL_FAILURE(On(0, OnPointReset, {2}));
    EXPECT_NE(Log().find("point reset of slot 0 refused"), std::string::npos) << "no talk yet";
    TalkTo(0, kResetNpc);
    EXPECT_EQ(Of(0x30, 25), (Frames{{0, 0}})) << "the point-reset box";
    ASSERT_NO_FATAL_FAILURE(On(0, OnPointReset, {2}));
    EXPECT_NE(Log().find("Fighter resets its points"), std::string::npos);
    // Another NPC's talk takes it back.
    TalkTo(0, kDialogueNpc);
    const size_t before = Log().size();
    ASSERT_NO_FATAL_FAILURE(On(0, OnPointReset, {2}));
    EXPECT_NE(Log().find("point reset of slot 0 refused", before), std::string::npos);
}

}  // namespace
