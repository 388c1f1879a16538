// The dev server's quests that need no NPC: offered on a refresh, taken, gone on with or given up, and
// finished for zen once the hero has the level; the event counters and the reset box's figures.
#include "tools/devserver_hero.h"

#include "data/quest_manager.h"
#include "data/table_file.h"
#include "devserver/items/shop_requests.h"
#include "devserver/store/quest_store.h"
#include "devserver/store/store_sql.h"
#include "devserver/world/npc_dialogues.h"
#include "devserver/world/quests.h"

namespace {

using namespace devserver_hero;
using Frames = std::vector<std::vector<uint8_t>>;

constexpr uint16_t kResetNpc = 0x0208;  // the spawn added after the fixture's eight
// The codes travel low byte first, so kFirst shows up in the expected frames as 1, 0, 2, 0 and
// kLast as 2, 0, 2, 0.
constexpr uint32_t kFirst = 0x20001, kLast = 0x20002;

// SetUp adds the reset NPC and three quest records to the fixture's data and restarts the server
// on them. The tests then call the request handlers directly on slot 0 and read the answers from
// s_Sent, which they clear before a step whose frames they count.
class QuestBandAway : public DevServerHero {
protected:
    // The base SetUp comes first because it provides the folder written to here. The restart comes
    // after both files are written, and the last clear drops the frames of that entry, so each
    // test starts with none sent.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerHero::SetUp());
        const std::string data = m_Folder.Path() + "/Data";
        std::ofstream(data + "/Server/spawns.txt", std::ios::app) << "0\t" << DEV_POINT_RESET_NPC << "\t124\t126\t1\t0\t0\n";
        // An NPC's quest (first window) and a quest of the second window: a step with two options, then
        // a last step.
        std::string progress;
        for (uint32_t code : {0x10001u, kFirst, kLast}) {
            QuestProgressRecord rec{};
            rec.quest = code;
            rec.kind = code == 0x10001u ? 0 : 1;
            rec.startText = 1;
            // kLast keeps its requests at zero, and that is what makes it a step to complete
            // instead of one that offers options.
            if (code != kLast) rec.requests[0] = rec.requests[1] = 2;
            uint8_t bytes[QUEST_PROGRESS_RECORD_SIZE];
            WriteQuestProgressRecord(rec, bytes);
            // Each record is keyed by itself, before it is appended, so the key starts afresh at
            // every record.
            Xor3ByteKey(bytes, sizeof bytes);
            progress.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
        }
        std::ofstream(data + "/Local/QuestProgress.bmd", std::ios::binary) << progress;
        ASSERT_NO_FATAL_FAILURE(Restart());
        s_Sent.clear();
    }
    // The handler must return true even for a step it refuses; a refusal shows only in the frames
    // sent, or in their absence.
    static void Call(bool (*handler)(int, PacketReader&), const std::vector<uint8_t>& body) {
        PacketReader r(body.data(), body.size());
        ASSERT_TRUE(handler(0, r));
    }
    // Builds a request body: the code, low byte first, then the tail. Code(kFirst, {1}) gives 1,
    // 0, 2, 0, 1, which asks for option 1.
    static std::vector<uint8_t> Code(uint32_t code, std::vector<uint8_t> tail = {}) {
        std::vector<uint8_t> b = {static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8),
                                  static_cast<uint8_t>(code >> 16), static_cast<uint8_t>(code >> 24)};
        b.insert(b.end(), tail.begin(), tail.end());
        return b;
    }
    // The frames of the F6 (or F2) sub-code sent to slot 0.
    static Frames Of(uint8_t opcode, uint8_t sub) {
        Frames out;
        for (const std::vector<uint8_t>& f : SentOf(opcode))
            if (f[3] == sub) out.push_back(f);
        return out;
    }
    // Clears s_Sent before asking, so frames of earlier steps must be checked before this is
    // called. With no offer frame the list comes back empty.
    static std::vector<uint32_t> Offered() {
        s_Sent.clear();
        Call(OnAwayQuestOffers, {});
        const Frames f = Of(0xF6, 0x03);
        std::vector<uint32_t> out;
        // The codes start at byte 8, four bytes each; a 12-byte frame therefore holds one.
        for (size_t at = 8; !f.empty() && at + 4 <= f[0].size(); at += 4) out.push_back(Dword(f[0], at));
        EXPECT_EQ(Of(0xF6, 0x1B).size(), out.size()) << "each offer's record";
        return out;
    }
    // The hero leaves, is stored at the level and enters again.
    void ReturnAtLevel(int level) {
        // The row is changed between the hero's leaving and the next entry, so the new login reads
        // the new level. The new connection has its own key, which Login needs in m_Key.
        OnWorldConnectionClosed(0);
        OnDevConnectionClosed(0);
        devstore::Statement up("UPDATE characters SET level = ?2 WHERE name = ?1");
        ASSERT_TRUE(up.Text(1, "Fighter").Int(2, level).Run());
        ResetDevLogins();
        SetDevExpectedClient(kVersion, kSerial, kSerial);
        m_Key = OnWorldConnectionOpened(0);
        Login();
    }
};

TEST_F(QuestBandAway, AQuestIsTakenGoneOnAndFinishedForZenOnceTheHeroHasTheLevel) {
    ASSERT_NO_FATAL_FAILURE(ReturnAtLevel(1));
    // Checked before Offered, which would clear the frames of the entry.
    EXPECT_EQ(SentOf(0xA5), (Frames{{0xC1, 15, 0xA5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}))
        << "no entries counted, none limited";
    EXPECT_EQ(Of(0xF6, 0x20).size(), 1u) << "the world entry's refresh";
    EXPECT_EQ(Offered(), (std::vector<uint32_t>{kFirst})) << "neither the NPC's quest nor a later step";

    ASSERT_TRUE(ChooseDevAwayQuest(0, kFirst));
    ASSERT_EQ(Of(0xF6, 0x0C).size(), 1u);
    EXPECT_EQ(Dword(Of(0xF6, 0x0C)[0], 4), kFirst);
    EXPECT_EQ(Of(0xF6, 0x0C)[0][8], 0) << "a step with options asks nothing";
    EXPECT_TRUE(Offered().empty()) << "running";
    s_Sent.clear();
    Call(OnAwayQuestList, {});
    EXPECT_EQ(Of(0xF6, 0x1A), (Frames{{0xC1, 9, 0xF6, 0x1A, 1, 1, 0, 2, 0}}));

    s_Sent.clear();
    Call(OnAwayQuestOption, Code(kFirst, {1}));
    const Frames last = Of(0xF6, 0x0C);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(Dword(last[0], 4), kLast);
    EXPECT_EQ(Dword(last[0], 11), 8u) << "a level request";
    // The quest number is the low half of the code: 2 for kLast, and 5 * 2 = 10.
    EXPECT_EQ(Dword(last[0], 17), 10u) << "level 5 a quest number";
    EXPECT_EQ(last[0][21], 1) << "the hero's level as its current value";
    EXPECT_EQ(Dword(last[0], 131), 2u) << "zen";
    EXPECT_EQ(Dword(last[0], 137), 2000u);

    const uint32_t zen = StoredAtFirst(0xF6).zen;
    s_Sent.clear();
    Call(OnAwayQuestComplete, Code(kLast));
    // The code is echoed and the last byte is the result: 2 here for the refusal, 1 below once the
    // level is reached.
    EXPECT_EQ(Of(0xF6, 0x0D), (Frames{{0xC1, 9, 0xF6, 0x0D, 2, 0, 2, 0, 2}})) << "level 1 of 10";
    ASSERT_NO_FATAL_FAILURE(ReturnAtLevel(10));
    s_Sent.clear();
    // The quest is not chosen again after the new login, so its running step must have outlived
    // the connection.
    Call(OnAwayQuestComplete, Code(kLast));
    EXPECT_EQ(Of(0xF6, 0x0D), (Frames{{0xC1, 9, 0xF6, 0x0D, 2, 0, 2, 0, 1}}));
    EXPECT_EQ(StoredAtFirst(0xF6).zen, zen + 2000) << "the zen stored before the answer";
    Call(OnAwayQuestComplete, Code(kLast));
    // s_Sent was not cleared after the first completion, so a count still at 1 means the second
    // got no answer.
    EXPECT_EQ(Of(0xF6, 0x0D).size(), 1u) << "done once";
    EXPECT_TRUE(Offered().empty()) << "done";

    // The lists changed: the end of the talk asks the client to fetch them, once.
    s_Sent.clear();
    EndDevAwayQuestTalk(0);
    EndDevAwayQuestTalk(0);
    EXPECT_EQ(Of(0xF6, 0x20).size(), 1u);
}

TEST_F(QuestBandAway, AQuestGivenUpIsOfferedAgainAndWrongStepsAreRefused) {
    Call(OnAwayQuestOption, Code(kFirst, {1}));
    Call(OnAwayQuestComplete, Code(kLast));
    // False leaves the choice to the caller's other handling, while true means it was dealt with
    // here, even when refused as on the next line.
    EXPECT_FALSE(ChooseDevAwayQuest(0, 0x10001)) << "an NPC's quest is the dialogue's";
    EXPECT_TRUE(ChooseDevAwayQuest(0, kLast)) << "taken as refused: not a first step";
    EXPECT_TRUE(s_Sent.empty()) << "nothing of a quest not taken";

    ASSERT_TRUE(ChooseDevAwayQuest(0, kFirst));
    s_Sent.clear();
    Call(OnAwayQuestComplete, Code(kFirst));
    Call(OnAwayQuestOption, Code(kFirst, {3}));
    EXPECT_TRUE(s_Sent.empty()) << "a step with options is not completed; no third option";
    // Option 1 leads on to the next step, and option 2 gives the quest up.
    Call(OnAwayQuestOption, Code(kFirst, {2}));
    EXPECT_EQ(Of(0xF6, 0x0F), (Frames{{0xC1, 8, 0xF6, 0x0F, 1, 0, 2, 0}}));
    EXPECT_EQ(Offered(), (std::vector<uint32_t>{kFirst}));
}

TEST_F(QuestBandAway, TheResetBoxHasTheQuestPointsAndItsResetFindsNothing) {
    // One quest is done and one still running, so the points checked below show that only the done
    // one counts.
    ASSERT_TRUE(SaveDevQuestState("Fighter", {0, DEV_QUEST_DONE, 0}));
    ASSERT_TRUE(SaveDevQuestState("Fighter", {1, DEV_QUEST_RUNNING, 0}));
    // The NPC's key goes high byte first, unlike the quest codes.
    Call(OnTalk, {kResetNpc >> 8, kResetNpc & 0xFF});
    const Frames info = Of(0xF2, 0x00);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].size(), 68u);
    EXPECT_EQ(Dword(info[0], 4 + 16), static_cast<uint32_t>(DEV_QUEST_REWARD_POINTS)) << "one quest done";
    EXPECT_EQ(Dword(info[0], 4 + 12), 0u) << "no points spent";
    // No reset answer has been sent by the talk alone, so the one found below comes from
    // OnPointReset.
    EXPECT_TRUE(Of(0xF2, 0x01).empty());
    Call(OnPointReset, {2});
    EXPECT_EQ(Of(0xF2, 0x01), (Frames{{0xC1, 4, 0xF2, 0x01}}));
}

}  // namespace
