// The slash commands of chat lines: what each sends, reports and answers, read back off a loopback wire.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/macro_file.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "hero/chat/chat_commands.h"
#include "hero/hero_control.h"
#include "net/request_wire.h"
#include "ui/framework/logout_requests.h"
#include "ui/windows/shops/personal_shop_titles.h"
#include "ui/windows/hud/system_log_window.h"
#include "world_behaviours/duel_manager.h"

namespace {

using nettest::EncryptedSize;

// Runs whole chat lines through ExecuteChatCommand and reads back its effects: the answer whether
// the line is used up, the request frames on a loopback wire, the last system log line, the stored
// macros and the shop title switch. The hero is record 0 and the player Brin is record 5. The
// fixture points the globals at its own attributes and texts and restores them afterwards.
// SetUpCase rebuilds the scene before each row of the request table, so a row's hook only has to
// change what that row is about.
constexpr int kTarget = 5;

class ChatCommands : public ::testing::Test {
protected:
    void SetUp() override {
        savedHero_ = g_pHero;
        g_pHero = &g_Characters[0];
        savedAttributes_ = g_HeroAttributes;
        g_HeroAttributes = &attributes_;
        // Needs both pointers set above, because it writes the guild status through g_pHero and
        // fills attributes_.
        SetUpCase();
        std::memcpy(savedMacros_, g_MacroText, sizeof savedMacros_);
        // An empty text takes the entry out of the table, so words that the table supplies cannot
        // match by accident. The title test later gives 1136 and 1137 a text of their own.
        for (int n : {248, 249, 688, 753, 908, 909, 1118, 1136, 1137, 1354, 1356, 1357}) SetText(n, "");
        SetText(915, "a duel is on");
        SetText(1150, "not here");
        SetText(1355, "no guild");
        SetText(1358, "allied with %s");
        SetText(1359, "rivals with %s");
        SetText(1360, "no longer rivals with %s");
        // The number is filled in by the command: a hero of level 29 reads "level 30 first".
        SetText(2704, "level %d first");
        // A failed assertion here skips the test body, but TearDown still runs and restores the
        // globals.
        ASSERT_TRUE(wire_.Open(223));
    }
    void TearDown() override {
        for (auto& [number, saved] : savedTexts_) {
            g_TextTable.RemoveText(number);
            // saved.first tells whether the entry existed before. One that did not is only
            // removed, not added back as an empty text.
            if (saved.first) g_TextTable.AddText(number, saved.second.c_str());
        }
        // The records back as a leaving character leaves them.
        for (int i : {0, kTarget, kTarget + 1}) g_Characters[i].Reset();
        std::memcpy(g_MacroText, savedMacros_, sizeof savedMacros_);
        // attributes_ is a member of the fixture, so the global must stop pointing at it before
        // the fixture is destroyed.
        g_HeroAttributes = savedAttributes_;
        g_pHero = savedHero_;
        g_SelectedCharacter = -1;
        g_DuelMgr.m_bDuelOn = false;
        g_bLogOutRequested = 0;
        GetNewUISystemLogWindow()->ClearAllLines();
        GetPersonalShopTitleMng()->EnableTitles();
    }
    // The hero at (100, 100) in a guild, and a player a tile off, facing it; no selection, no duel.
    void SetUpCase() {
        Place(0, "Orla", 0, 100, 100);
        g_pHero->GuildStatus = 0x80;
        Place(kTarget, "Brin", 180, 101, 100);
        // Goes out high byte first, as the 0x12, 0x34 in the expected frames.
        g_Characters[kTarget].Key = 0x1234;
        // Keeps the record after the target out of the scene, so Brin is the one player these
        // tests place near the hero.
        g_Characters[kTarget + 1].Object.Live = 0;
        g_SelectedCharacter = -1;
        attributes_ = HeroAttributes{};
        // Above the level 30 that a duel asks for; the "duel low" row drops it to 29.
        attributes_.level = 50;
        g_DuelMgr.m_bDuelOn = false;
        g_MapManager.WorldActive = 0;
        g_bLogOutRequested = 0;
        // Lets a row that reports nothing expect an empty last line instead of the message of the
        // row before.
        GetNewUISystemLogWindow()->ClearAllLines();
    }
    static void Place(int i, const char* name, float heading, int x, int y) {
        CHARACTER& c = g_Characters[i];
        // strcpy stops at the terminator, so a longer earlier name would leave bytes behind it
        // without this.
        std::memset(c.Name, 0, sizeof c.Name);
        std::strcpy(c.Name, name);
        c.Object.Live = 1;
        c.Object.Kind = 1;
        c.Object.Type = 1129;
        c.Object.Angle[2] = heading;
        c.Transformed = 0;
        c.PositionX = x;
        c.PositionY = y;
    }
    void SetText(int number, const char* text) {
        // Only the first change of a number saves the old text. SetUp empties 1136 and the title
        // test sets it again; saving twice would restore the test's own value.
        if (!savedTexts_.count(number)) {
            const bool had = g_TextTable.Entries().count(number) != 0;
            savedTexts_[number] = {had, had ? g_TextTable.Get(number) : std::string()};
        }
        // The old entry goes first in either case, and an empty text then leaves the number
        // without an entry.
        g_TextTable.RemoveText(number);
        if (text[0]) g_TextTable.AddText(number, text);
    }
    static std::string LastSystemLine() {
        const CNewUISystemLogWindow* log = GetNewUISystemLogWindow();
        return log->GetLineCount() ? log->GetLine(log->GetLineCount() - 1)->text : "";
    }
    nettest::RequestWire wire_;
    // By text number: whether the entry existed, and its text if it did.
    std::map<int, std::pair<bool, std::string>> savedTexts_;
    CHARACTER* savedHero_ = nullptr;
    HeroAttributes attributes_{};
    HeroAttributes* savedAttributes_ = nullptr;
    char savedMacros_[MACRO_COUNT][MACRO_TEXT_MAX + 1] = {};
};

// The name padded with zeros to ten bytes. With the six bytes before it a frame is 16 long, which
// is the length byte in those rows.
const std::vector<uint8_t> kBrin = {'B', 'r', 'i', 'n', 0, 0, 0, 0, 0, 0};

std::vector<uint8_t> Join(std::vector<uint8_t> head, const std::vector<uint8_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Used: the client keeps the line; otherwise it also goes out as chat.
TEST_F(ChatCommands, EachPlayerCommandSendsItsRequestAndAnswersWhetherTheLineIsUsed) {
    const struct {
        const char* name;
        std::function<void()> before;
        const char* line;
        bool used;
        std::vector<std::vector<uint8_t>> frames;  // plain form; C3 ones listed with encrypted set
        // Runs parallel to frames and needs one flag for each, because the loop reads both with
        // the same index.
        std::vector<bool> encrypted;
        const char* systemLog;
    } cases[] = {
        {"duel", [] {}, "/DuelStart", false, {Join({0xC1, 16, 0xAA, 0x01, 0x12, 0x34}, kBrin)}, {true}, ""},
        {"duel far", [] { g_Characters[kTarget].PositionX = 102; }, "/duelstart", false, {}, {}, ""},
        {"duel low", [] { g_HeroAttributes->level = 29; }, "/duelstart", true, {}, {}, "level 30 first"},
        {"duel on", [] { g_DuelMgr.m_bDuelOn = true; }, "/duelstart", false, {}, {}, "a duel is on"},
        {"duel end", [] { g_DuelMgr.m_bDuelOn = true; }, "/duelend", false, {{0xC1, 4, 0xAA, 0x03}}, {true}, ""},
        {"duel end off", [] {}, "/duelend", false, {}, {}, ""},
        {"chaos", [] { g_MapManager.WorldActive = 18; }, "/duelstart", false, {}, {}, "not here"},
        {"filter", [] {}, "/filter gold", false, {}, {}, ""},
        {"union", [] {}, "/union", true, {{0xC1, 7, 0xE5, 1, 1, 0x12, 0x34}}, {false}, "allied with Brin"},
        {"rival", [] {}, "/RIVAL", true, {{0xC1, 7, 0xE5, 2, 1, 0x12, 0x34}}, {false}, "rivals with Brin"},
        {"rival off", [] {}, "/rivaloff", true, {{0xC1, 5, 0x18, 1, 0x92}, {0xC1, 7, 0xE5, 2, 2, 0x12, 0x34}},
         {false, false}, "no longer rivals with Brin"},
        {"no guild", [] { g_pHero->GuildStatus = 0xFF; }, "/union", true, {}, {}, "no guild"},
        {"shop far", [] { g_Characters[kTarget].PositionX = 140; }, "/purchase", true,
         {Join({0xC1, 16, 0x3F, 0x05, 0x12, 0x34}, kBrin)}, {true}, ""},
        // Inside a line the word still runs the view; the next word is the name wanted.
        {"shop mid-line", [] {}, "buy /purchase Brin now", true, {}, {}, ""},
        {"shop selected", [] { g_SelectedCharacter = kTarget; }, "a /purchase", true,
         {Join({0xC1, 16, 0x3F, 0x05, 0x12, 0x34}, kBrin)}, {true}, ""},
        {"shop named", [] { g_Characters[kTarget].Object.Angle[2] = 0; }, "/purchase Brin", true,
         {Join({0xC1, 16, 0x3F, 0x05, 0x12, 0x34}, kBrin)}, {true}, ""},
        {"shop nobody", [] { g_Characters[kTarget].Object.Angle[2] = 0; }, "/purchase", true, {}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the hook, which changes the scene that this builds; the other way round
        // the change would be lost.
        SetUpCase();
        c.before();
        EXPECT_EQ(ExecuteChatCommand(c.line, false), c.used);
        for (size_t k = 0; k < c.frames.size(); ++k) {
            const size_t plain = c.frames[k].size();
            // An encrypted frame has another length on the wire, so that length is asked for,
            // while the comparison is with the plain bytes.
            EXPECT_EQ(wire_.Next(c.encrypted[k] ? EncryptedSize(plain) : plain), c.frames[k]) << k;
        }
        // Catches a request that the row does not list, and is the whole wire check for rows
        // without frames. It also shows that the next row starts with nothing left to read.
        EXPECT_TRUE(wire_.Quiet());
        EXPECT_EQ(LastSystemLine(), c.systemLog);
    }
}

// The digit picks the entry: "/1" writes entry 0 and "/0" writes entry 9. The text starts at index
// 3, so "/0xsay" stores "say" and the x is skipped.
TEST_F(ChatCommands, MacroWordsStoreFromTheFourthCharacterOnlyInTypedLines) {
    const struct {
        const char* line;
        bool macroLine, logOut;
        bool used;
        // Index into g_MacroText that the row looks at, one below the digit typed.
        int entry;
        const char* stored;
    } cases[] = {
        {"/1 hello", false, false, true, 0, "hello"},
        {"/0xsay", false, false, true, 9, "say"},   // any third character
        {"/2", false, false, true, 1, ""},          // two or three characters: an empty macro
        {"/3x", false, false, true, 2, ""},
        {"/4 /GuildWar", false, false, false, 3, "keep"},
        {"/5 hello", true, false, false, 4, "keep"},  // a macro line defines nothing
        {"/6 hello", false, true, false, 5, "keep"},  // nor a line during a log-out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Refilling the entries tells an untouched macro, still "keep", from one stored as empty,
        // as "/2" does.
        for (auto& m : g_MacroText) std::strcpy(m, "keep");
        g_bLogOutRequested = c.logOut;
        EXPECT_EQ(ExecuteChatCommand(c.line, c.macroLine), c.used);
        EXPECT_STREQ(g_MacroText[c.entry], c.stored);
    }
}

TEST_F(ChatCommands, TheShopTitleWordsSwitchTheTitlesAndStillGoOutAsChat) {
    SetText(1136, "/titles on");
    SetText(1137, "/titles off");
    // SetUp does not touch 1138 and 1139; SetText saves their old texts here, so TearDown restores
    // them too.
    SetText(1138, "titles shown");
    SetText(1139, "titles hidden");
    // The answer is false although the command has acted: the titles are already hidden, and the
    // line still goes out as chat.
    EXPECT_FALSE(ExecuteChatCommand("/titles off", false));
    EXPECT_FALSE(GetPersonalShopTitleMng()->AreTitlesShown());
    EXPECT_EQ(LastSystemLine(), "titles hidden");
    // The titles are hidden from the step before, so finding them still hidden shows that the
    // capital T kept the word from matching. The built-in words differ: "/DuelStart" and "/RIVAL"
    // work in the request table.
    EXPECT_FALSE(ExecuteChatCommand("/Titles on", false));  // a text-table word matches with case
    EXPECT_FALSE(GetPersonalShopTitleMng()->AreTitlesShown());
    EXPECT_FALSE(ExecuteChatCommand("/titles on", false));
    EXPECT_TRUE(GetPersonalShopTitleMng()->AreTitlesShown());
    // Checks the type of the newest log line as well, which LastSystemLine leaves out because it
    // returns only the text.
    EXPECT_EQ(GetNewUISystemLogWindow()->GetLine(GetNewUISystemLogWindow()->GetLineCount() - 1)->type, 3);
}

}  // namespace
