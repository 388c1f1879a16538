// The move check over a move list file: which lines are moves, which destination they name, and when the
// hero's wings, helper or rings refuse the move with a line in the system log.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/hero_attributes.h"
#include "data/move_command_data.h"
#include "data/table_file.h"
#include "data/text_table.h"
#include "hero/chat/chat_commands.h"
#include "hero/move_command_check.h"
#include "support/move_list_file.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

// Loads a small move list, equips a local hero and compares both the answer of CheckMoveCommand
// and the line it leaves in the system log. True means the move was refused and the line is used
// up; false lets it go on as chat. The destination names, refusal messages and localized move word
// come from the global text table, which the fixture fills before each test and clears afterwards.
// The hero is reached through g_HeroAttributes, so that pointer is swapped for the test and put
// back.
constexpr int kWings = 12 * 512 + 3;
constexpr int kNone = -1;

class MoveCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pSaved = g_HeroAttributes;
        InitHeroAttributes(&m_Hero);
        // Runs after InitHeroAttributes, so every equipment slot ends up empty whatever the
        // initialisation wrote there.
        for (ITEM& item : m_Hero.equipment) item.type = kNone;
        g_HeroAttributes = &m_Hero;
        // Texts 37 and 55 name the two destinations that can be refused, and they match two of the
        // list's records; texts 261 and 263 are the messages expected in the log.
        SetText(37, "Ravor");
        SetText(55, "Vedozi");
        SetText(260, "");
        SetText(261, "No mount may go to Ravor.");
        SetText(263, "Vedozi needs wings.");
        LoadList({{"Kaldun", "kaldun"}, {"Ravor", "ravor"}, {"Vedozi", "vedozi"}});
        GetNewUISystemLogWindow()->ClearAllLines();
    }
    static void LoadList(const std::vector<std::pair<const char*, const char*>>& names) {
        std::vector<MOVE_COMMAND_INFO> rows;
        uint32_t index = 1;
        // Indexes count up from 1 in the order given, so the caller decides which record comes
        // first.
        for (const auto& n : names) rows.push_back(test_support::MoveRow(index++, n.first, 0, 0, n.second));
        ASSERT_TRUE(test_support::LoadMoveList(rows));
    }
    void TearDown() override {
        // The list is the client's start-up data: none of this test's stays.
        CMoveCommandData::GetInstance()->Clear();
        GetNewUISystemLogWindow()->ClearAllLines();
        for (int number : {37, 55, 260, 261, 263}) g_TextTable.RemoveText(number);
        g_HeroAttributes = m_pSaved;
    }
    static void SetText(int number, const char* text) {
        // Removing first lets a second call replace a text, as the last test does with number 260.
        g_TextTable.RemoveText(number);
        g_TextTable.AddText(number, text);
    }
    void Equip(int wings, int helper, int ringA = kNone, int ringB = kNone) {
        // All four slots are written on each call, so a ring from an earlier case cannot linger:
        // the defaults empty both ring slots. kWings is 12 * 512 + 3 = 6147 and fits int16_t.
        m_Hero.equipment[7].type = static_cast<int16_t>(wings);
        m_Hero.equipment[8].type = static_cast<int16_t>(helper);
        m_Hero.equipment[10].type = static_cast<int16_t>(ringA);
        m_Hero.equipment[11].type = static_cast<int16_t>(ringB);
    }
    static std::string LoggedLine() {
        const CChatLogLine* line = GetNewUISystemLogWindow()->GetLine(0);
        // Text and type are joined so that one comparison covers both, as in "Vedozi needs wings.
        // #3". An empty log gives an empty string, which is what an accepted move expects.
        return line ? line->text + " #" + std::to_string(line->type) : std::string();
    }

    HeroAttributes m_Hero = {};
    HeroAttributes* m_pSaved = nullptr;
};

TEST_F(MoveCheckTest, TheEquipmentRefusesOnlyTheTwoNamedDestinations) {
    struct Case {
        const char* line;
        int wings, helper, ringA, ringB;
        const char* logged;  // "" when the line goes on as chat
    } const cases[] = {
        {"/move Ravor", kNone, 6658, kNone, kNone, "No mount may go to Ravor. #3"},
        {"/move ravor", kWings, 6659, kNone, kNone, "No mount may go to Ravor. #3"},
        {"/MOVE Ravor", kNone, kNone, kNone, kNone, ""},
        {"/move Vedozi", kWings, kNone, kNone, kNone, ""},
        {"/move Vedozi", kWings, 6658, kNone, kNone, "Vedozi needs wings. #3"},
        {"/move Vedozi", kNone, kNone, kNone, kNone, "Vedozi needs wings. #3"},
        {"/move Vedozi", kNone, 6693, kNone, kNone, ""},
        {"/move Vedozi", kNone, 6660, kNone, kNone, ""},
        {"/move Vedozi", kWings, kNone, 6666, kNone, "Vedozi needs wings. #3"},
        {"/move Vedozi", kWings, kNone, kNone, 6778, "Vedozi needs wings. #3"},
        {"all of us /move vedozi now", kNone, kNone, kNone, kNone, "Vedozi needs wings. #3"},
        {"/move Kaldun", kNone, 6658, kNone, kNone, ""},
        {"/move Nowhere", kNone, 6658, kNone, kNone, ""},
        {"Vedozi anyone?", kNone, kNone, kNone, kNone, ""},
    };
    for (const Case& c : cases) {
        GetNewUISystemLogWindow()->ClearAllLines();
        Equip(c.wings, c.helper, c.ringA, c.ringB);
        // A refusal and its log line go together: the answer must be true exactly when the case
        // names a message.
        EXPECT_EQ(CheckMoveCommand(c.line), c.logged[0] != 0) << c.line << " helper " << c.helper;
        EXPECT_EQ(LoggedLine(), c.logged) << c.line << " helper " << c.helper;
    }
}

TEST_F(MoveCheckTest, TheEarlierRecordDecidesWhenTwoMatch) {
    Equip(kNone, kNone);
    // Confirms that this equipment is refused with the fixture's list, so the false below can be
    // put down to the order of the records.
    ASSERT_TRUE(CheckMoveCommand("/move Vedozi"));
    // "Vedo" before "Vedozi" matches the line first and names no refused destination.
    LoadList({{"Vedo", "vedo"}, {"Vedozi", "vedozi"}});
    EXPECT_FALSE(CheckMoveCommand("/move Vedozi"));
    LoadList({{"Vedozi", "vedozi"}, {"Vedo", "vedo"}});
    EXPECT_TRUE(CheckMoveCommand("/move Vedozi"));
}

TEST_F(MoveCheckTest, TheLocalizedMoveWordIsFoundInTheUpperCaseLine) {
    Equip(kNone, 6658);
    EXPECT_FALSE(CheckMoveCommand("/go Ravor"));  // no move word known yet
    // Written in upper case because the line is compared in upper case: "/go Ravor" is searched as
    // "/GO RAVOR".
    SetText(260, "/GO");
    EXPECT_TRUE(CheckMoveCommand("/go Ravor"));
    // The chat line's interpreter consumes the refused move, a macro's too.
    EXPECT_TRUE(ExecuteChatCommand("/move Ravor", false));
    EXPECT_TRUE(ExecuteChatCommand("/move Ravor", true));
    // Kaldun is not a refused destination, so the interpreter does not consume the line even with
    // helper 6658 equipped.
    EXPECT_FALSE(ExecuteChatCommand("/move Kaldun", false));
}

}  // namespace
