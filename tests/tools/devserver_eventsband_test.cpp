// The dev server's world messages: the weather told on every world entry, the world event while the
// tower's battle runs, the move list's result, the sworn hero shown to those who see it and the reward
// claimed in a faction's dialogue.
#include <cstring>
#include <filesystem>

#include "tools/devserver_arena.h"
#include "tools/devserver_two_heroes.h"
#include "data/quest_manager.h"
#include "devserver/control.h"
#include "devserver/social/chat.h"
#include "devserver/social/sworn.h"
#include "devserver/world/moves.h"
#include "devserver/world/sky.h"

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes kClearSky = {0xC1, 0x04, 0x0F, 0x00};

// The position of the first frame of the opcode (and sub-code when given) among those sent to slot 0;
// -1 when none went.
int FirstAt(uint8_t opcode, int subCode = -1) {
    int at = 0;
    for (const devserver_hero::SentFrame& f : s_Sent) {
        if (f.slot != 0) continue;
        if (f.bytes[0] == 0xC1 && f.bytes[2] == opcode && (subCode < 0 || f.bytes[3] == subCode)) return at;
        ++at;
    }
    return -1;
}

class EventsBandSky : public DevServerArena {
protected:
    void TearDown() override {
        ResetDevSky();
        DevServerArena::TearDown();
    }
    static void EnterTower() {
        ASSERT_TRUE(SendDevPlayerToGate(0, kEntranceGate));
        Operator("tower start");
        PacketReader r(nullptr, 0);
        ASSERT_TRUE(OnZedivezEntry(0, r));
        ASSERT_EQ(Where().world, kTowerWorld);
    }
    static std::vector<Bytes> WorldEvents() {
        std::vector<Bytes> out;
        for (const Bytes& f : SentOf(0x0B)) out.emplace_back(f.begin() + 3, f.end());
        return out;
    }
};

TEST_F(EventsBandSky, EveryWorldEntryIsToldTheSkyAfterTheAnswerThatLoadsTheWorld) {
    // The join: after its answer, which the client's world load follows.
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    EXPECT_EQ(SentOf(0x0F), (std::vector<Bytes>{kClearSky}));
    EXPECT_GT(FirstAt(0x0F), FirstAt(0xF3, 0x03));
    // A gate to another world: after the teleport answer.
    s_Sent.clear();
    ASSERT_TRUE(SendDevPlayerToGate(0, kEntranceGate));
    EXPECT_EQ(SentOf(0x0F), (std::vector<Bytes>{kClearSky}));
    EXPECT_GT(FirstAt(0x0F), FirstAt(0x1C));
    EXPECT_TRUE(WorldEvents().empty());
    // The world event begins, told once; a world load forgets it, so it is told again after the sky.
    s_Sent.clear();
    SetDevWorldEvent(true);
    SetDevWorldEvent(true);
    EXPECT_EQ(WorldEvents(), (std::vector<Bytes>{{1, 1}}));
    s_Sent.clear();
    ASSERT_TRUE(SendDevPlayerToGate(0, 4));
    EXPECT_EQ(WorldEvents(), (std::vector<Bytes>{{1, 1}}));
    EXPECT_GT(FirstAt(0x0B), FirstAt(0x0F));
}

TEST_F(EventsBandSky, TheTowersBattleIsTheWorldsEventFromItsStartUntilItEndsEitherWay) {
    const struct {
        const char* what;
        bool leave;  // the last entrant leaves the tower, else the time runs out
    } endings[] = {{"the time runs out", false}, {"its last entrant leaves", true}};
    for (const auto& e : endings) {
        SCOPED_TRACE(e.what);
        ASSERT_NO_FATAL_FAILURE(EnterTower());
        EXPECT_TRUE(WorldEvents().empty());  // only open for entry
        Pass(kOpenMs);
        EXPECT_EQ(WorldEvents(), (std::vector<Bytes>{{1, 1}}));
        s_Sent.clear();
        if (e.leave) ASSERT_TRUE(SendDevPlayerToGate(0, kEntranceGate));
        Pass(e.leave ? 1000 : kRunMs);
        // The gate's world load still hears it on (the round sees its entrant gone at its next turn).
        EXPECT_EQ(WorldEvents(), e.leave ? (std::vector<Bytes>{{1, 1}, {0, 1}}) : (std::vector<Bytes>{{0, 1}}));
        EXPECT_FALSE(DevWorldEventOn());
        Pass(kResultMs + 1000);  // shut again for the next
        s_Sent.clear();
    }
}

class EventsBandMoves : public DevServerArena {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerArena::SetUp());
        const std::string data = m_Folder.Path() + "/Data";
        std::filesystem::copy_file(std::string(VASK_BINARY_DIR) + "/run/Data/Local/movereq.bmd",
                                   data + "/Local/movereq.bmd");
        Write(data + "/Server/move_targets.txt", "1\t4\n");
        InitDevMoves(m_Folder.Path());
    }
    // The hero of the level carrying the zen enters anew and asks for the move list's destination 1,
    // the town at level 10 for 1000 zen.
    void AskAs(int level, uint32_t zen) {
        OnWorldConnectionClosed(0);  // which stores what the hero had
        DevProgress stored;
        ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &stored));
        stored.level = level;
        stored.zen = zen;
        stored.world = 0;
        ASSERT_TRUE(SaveDevCharacterProgress("Fighter", stored));
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        s_Sent.clear();
        const uint8_t fields[6] = {0, 0, 0, 0, 1, 0};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnMoveList(0, r));
    }
};

TEST_F(EventsBandMoves, TheMoveListsResultFollowsTheStoredPaymentOrTheRefusal) {
    struct Case {
        int level;
        uint32_t zen;
        uint8_t result;
        uint32_t zenAfter;
    };
    for (const Case& c : {Case{9, 5000, 0, 5000}, Case{10, 999, 0, 999}, Case{10, 1500, 1, 500}}) {
        SCOPED_TRACE(c.level * 100000 + static_cast<int>(c.zen));
        ASSERT_NO_FATAL_FAILURE(AskAs(c.level, c.zen));
        const auto results = SentOf(0x8E, 0x01);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0][4], c.result);
        EXPECT_EQ(StoredAtFirst(0x8E, 0x01).zen, c.zenAfter);
        // A granted move's teleport answer goes before it, a refused one sends none.
        EXPECT_EQ(FirstAt(0x1C) >= 0 && FirstAt(0x1C) < FirstAt(0x8E, 0x01), c.result == 1);
    }
}

constexpr uint16_t kSmith = 0x0208;  // the dialogue NPC appended after the fixture's eight spawns

class EventsBandSworn : public DevServerTwoHeroes {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerTwoHeroes::SetUp());
        ResetDevSworn();
        const std::string data = m_Folder.Path() + "/Data";
        std::ofstream(data + "/Server/spawns.txt", std::ios::app) << "0\t229\t124\t126\t1\t0\t0\n";
        NpcDialogueRecord dialogue{};
        dialogue.key = 229 * 65536u;
        dialogue.words = 100;
        Bytes record(NPC_DIALOGUE_RECORD_SIZE);
        WriteNpcDialogueRecord(dialogue, record.data());
        Xor3ByteKey(record.data(), static_cast<int>(record.size()));
        std::ofstream(data + "/Local/NPCDialogue.bmd", std::ios::binary)
            .write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
        ASSERT_NO_FATAL_FAILURE(Restart());
        OnWorldConnectionClosed(1);  // gone with the restart: back in
        OnDevConnectionClosed(1);
        ASSERT_NO_FATAL_FAILURE(JoinOther());
        s_Sent.clear();
    }
    void TearDown() override {
        ResetDevSworn();
        DevServerTwoHeroes::TearDown();
    }
    // The F8 05 entries sent to the slot: faction, key and grade of each.
    static std::vector<std::vector<int>> Shown(int slot) {
        std::vector<std::vector<int>> out;
        for (const devserver_hero::SentFrame& f : s_Sent) {
            if (f.slot != slot || f.bytes[0] != 0xC2 || f.bytes[3] != 0xF8 || f.bytes[4] != 0x05) continue;
            for (size_t at = 6; at + 16 <= f.bytes.size(); at += 16)
                out.push_back({f.bytes[at], (f.bytes[at + 1] << 8 | f.bytes[at + 2]) & 0x7FFF, f.bytes[at + 8]});
        }
        return out;
    }
};

TEST_F(EventsBandSworn, TheSwornHeroIsShownToItselfAndToThoseWhoSeeIt) {
    ASSERT_TRUE(DevPlayerSees(1, 0));
    const int key = DevPlayerKey(0);
    ASSERT_TRUE(RunDevControlLine("sworn Fighter 2"));
    for (int slot : {0, 1}) EXPECT_EQ(Shown(slot), (std::vector<std::vector<int>>{{2, key, 1}})) << slot;
    s_Sent.clear();
    ASSERT_TRUE(RunDevControlLine("sworn Fighter 0"));
    for (int slot : {0, 1}) EXPECT_EQ(Shown(slot), (std::vector<std::vector<int>>{{0, key, 0}})) << slot;
}

TEST_F(EventsBandSworn, TheRewardClaimIsAnsweredByTheHerosFactionAtTheDialogueOnly) {
    const struct {
        const char* what;
        const char* line;  // the operator's line before the claim, or none
        bool talk;
        uint8_t faction, result;
    } steps[] = {
        {"away from the NPC", nullptr, false, 1, 6},
        {"unsworn", nullptr, true, 1, 5},
        {"sworn to it", "sworn Fighter 1", false, 1, 1},
        {"sworn to the other", nullptr, false, 2, 5},
        {"no such faction", nullptr, false, 3, 6},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.line) ASSERT_TRUE(RunDevControlLine(s.line));
        if (s.talk) ASSERT_NO_FATAL_FAILURE(On(0, OnTalk, {kSmith >> 8, kSmith & 0xFF}));
        s_Sent.clear();
        ASSERT_NO_FATAL_FAILURE(On(0, OnSwornReward, {s.faction}));
        EXPECT_EQ(SentOf(0xF8, 0x0A), (std::vector<Bytes>{{0xC1, 0x05, 0xF8, 0x0A, s.result}}));
    }
}

}  // namespace

namespace {

// The chat line frames (C1 00) sent to the slot.
std::vector<Bytes> ChatLinesTo(int slot) {
    std::vector<Bytes> out;
    for (const devserver_hero::SentFrame& f : s_Sent)
        if (f.slot == slot && f.bytes[0] == 0xC1 && f.bytes[2] == 0x00) out.push_back(f.bytes);
    return out;
}

// A faction line reaches the heroes sworn to the speaker's faction, its mark kept; an unsworn speaker is
// told so, and a hero of the other faction or none hears nothing.
TEST_F(EventsBandSworn, AFactionLineReachesTheHeroesOfTheSpeakersFaction) {
    // Said as the slot's hero: the 10-byte name field, then the text.
    auto Say = [](int slot, const char* text) {
        Bytes fields(10, 0);
        fields.insert(fields.end(), text, text + std::strlen(text));
        On(slot, OnChat, fields);
    };
    Say(0, "$for the banner");
    ASSERT_EQ(ChatLinesTo(0).size(), 0u);  // unsworn: a notice, no line
    EXPECT_FALSE(SentOf(0x0D).empty());
    ASSERT_TRUE(RunDevControlLine("sworn Fighter 1"));
    const struct {
        const char* what;
        const char* trader;  // the operator's line for the other hero first, or none
        bool heard;
    } steps[] = {{"the other unsworn", nullptr, false}, {"the other sworn alike", "sworn Trader 1", true},
                 {"the other sworn against", "sworn Trader 2", false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.trader) ASSERT_TRUE(RunDevControlLine(s.trader));
        s_Sent.clear();
        Say(0, "$for the banner");
        ASSERT_EQ(ChatLinesTo(0).size(), 1u);
        const Bytes line = ChatLinesTo(0)[0];
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&line[3]), 7), std::string("Fighter", 7));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&line[13]), 15), "$for the banner");
        EXPECT_EQ(ChatLinesTo(1).size(), s.heard ? 1u : 0u);
    }
}

}  // namespace
