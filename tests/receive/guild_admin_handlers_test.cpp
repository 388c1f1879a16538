// The guild administration messages: the member table and its bounds, the removal results, positions,
// relationships and their texts, the union list, the creation dialogue and the war and alliance answers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/language_helper.h"
#include "data/guild_mark_cache.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "fakes/fake_calls.h"
#include "frame_and_pools.h"
#include "net/game_session.h"
#include "net/request_wire.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/timers.h"
#include "receive/chat_handlers.h"
#include "receive/guild_handlers.h"
#include "receive/guild_war_marks.h"
#include "receive/hero_handlers.h"
#include "support/started_window_system.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/login/ui_manager.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/social/command_window.h"
#include "ui/windows/social/guild_info_window.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

using handler_tests::C1;
using Bytes = std::vector<uint8_t>;

// One 13-byte entry of the member list frame. The name is copied by its length into the first ten
// bytes and the three numbers follow at offsets 10, 11 and 12, so a name longer than ten
// characters would run into them.
struct Member {
    const char* name;
    uint8_t number, connection, status;
};

// C2 0x52 with the declared count and the entries given.
Bytes MemberList(uint8_t declared, int32_t score, const char* hostile, const std::vector<Member>& members) {
    // The header takes 24 bytes: length at 1 and 2, opcode at 3, declared count at 5, score at 8
    // to 11 and the name from 13. The entries begin at offset 24, and the name must end before
    // that.
    Bytes f(24, 0);
    f[0] = 0xC2;
    f[3] = 0x52;
    f[5] = declared;
    // The score goes out low byte first, unlike the frame length below; -5 becomes FB FF FF FF.
    for (int b = 0; b < 4; ++b) f[8 + b] = static_cast<uint8_t>(score >> (8 * b));
    std::memcpy(&f[13], hostile, std::strlen(hostile));
    for (const Member& m : members) {
        Bytes e(13, 0);
        std::memcpy(e.data(), m.name, std::strlen(m.name));
        e[10] = m.number;
        e[11] = m.connection;
        e[12] = m.status;
        f.insert(f.end(), e.begin(), e.end());
    }
    // The length is written last because it depends on the entries actually appended, high byte
    // first: 90 members give 24 + 90 * 13 = 1194 bytes, so 0x04 and 0xAA. It is independent of the
    // declared count, which lets a test make the two disagree.
    f[1] = static_cast<uint8_t>(f.size() >> 8);
    f[2] = static_cast<uint8_t>(f.size());
    return f;
}

// Saves the guild globals, starts the window system and gives the hero a known guild and key, so
// that each test can tell a changed value from an untouched one.
class GuildAdminHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        // The saving comes before the first assertion because googletest calls TearDown even when
        // SetUp fails; restoring values that had not been saved yet would spoil the globals for
        // later tests.
        std::memcpy(m_SavedMembers, g_GuildMembers, sizeof m_SavedMembers);
        m_iSavedCount = g_GuildMemberCount;
        m_iSavedScore = g_GuildScore;
        m_pSavedHero = g_pHero;
        m_wSavedKey = g_HeroKey;
        m_SavedSlot = g_GuildMarks[kSlot];
        m_bSavedOldInput = g_bOldWinTextInput;
        m_bSavedGuildMake = g_bGuildMakeDialog;
        ASSERT_TRUE(m_Windows.Start());
        for (CHARACTER& c : g_Characters) c.Reset();
        // The hero sits in record 3; tests that need an applicant use record 9, so the two never
        // share a record.
        g_pHero = &g_Characters[3];
        g_pHero->GuildStatus = 0x80;
        g_pHero->GuildIndex = kSlot;
        g_HeroKey = 0x0102;
        g_GuildMarks[kSlot] = GuildMarkSlot{55, "Union", "Eagles", {}};
        GetNewUISystemLogWindow()->ClearAllLines();
        Chat()->ClearAllLines();
        // Each text is replaced by "t" and its number, so an expected "t512" checks which text
        // number the handler chose, whatever the wording of the real text.
        for (int n : {512, 568, 1374, 1376, 522, 1252, 1384, 1381, 1382, 1250, 1255, 1328, 516, 942, 520, 429,
                      1280, 1281, 1283, 503, 510, 2992})
            SetText(n, ("t" + std::to_string(n)).c_str());
    }
    void TearDown() override {
        // A number may be listed twice, as 1280 is when a test sets it again, so its removal is
        // repeated here for a text that is already gone.
        for (int n : m_Texts) g_TextTable.RemoveText(n);
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        GetNewUISystemLogWindow()->ClearAllLines();
        Chat()->ClearAllLines();
        // The lists are emptied while the window system still runs, before Stop. The saved globals
        // go back after both, so that nothing the clearing does to the member count or the score
        // outlasts the test.
        Window()->ClearGuildMemberList();
        Window()->ClearUnionGuildList();
        ClearGuildWarState();
        g_bGuildWarActive = 0;
        for (CHARACTER& c : g_Characters) c.Reset();
        m_Windows.Stop();
        g_GuildMarks[kSlot] = m_SavedSlot;
        std::memcpy(g_GuildMembers, m_SavedMembers, sizeof m_SavedMembers);
        g_GuildMemberCount = m_iSavedCount;
        g_GuildScore = m_iSavedScore;
        g_pHero = m_pSavedHero;
        g_HeroKey = m_wSavedKey;
        g_bOldWinTextInput = m_bSavedOldInput;
        g_bGuildMakeDialog = m_bSavedGuildMake;
    }
    void SetText(int number, const char* text) {
        // The old text is removed before the new one is added, which makes the call a replacement,
        // and the number is noted so that TearDown takes the text out again.
        g_TextTable.RemoveText(number);
        g_TextTable.AddText(number, text);
        m_Texts.push_back(number);
    }
    static CNewUIGuildInfoWindow* Window() { return GetNewUIGuildInfoWindow(); }
    static CNewUIChatLogWindow* Chat() { return CNewUISystem::GetInstance()->GetNewUIChatLogWindow(); }
    static std::vector<std::string> SystemLines() {
        std::vector<std::string> out;
        CNewUISystemLogWindow* log = GetNewUISystemLogWindow();
        for (int i = 0; i < log->GetLineCount(); ++i) out.push_back(log->GetLine(i)->text);
        return out;
    }
    static std::string LastChatLine() {
        // Without a line the result is an empty string, so a test that expects a text fails on the
        // comparison instead of reading through a null pointer.
        const CChatLogLine* line = Chat()->GetLine(4, 0);
        return line ? line->text : "";
    }

    static constexpr int kSlot = 12;
    test_support::StartedWindowSystem m_Windows;
    GuildMemberInfo m_SavedMembers[MAX_GUILD_MEMBERS];
    int32_t m_iSavedCount = 0, m_iSavedScore = 0;
    CHARACTER* m_pSavedHero = nullptr;
    uint16_t m_wSavedKey = 0;
    GuildMarkSlot m_SavedSlot{};
    bool m_bSavedOldInput = false, m_bSavedGuildMake = false;
    std::vector<int> m_Texts;
};

// The number of stored members is bounded three ways: by the declared count, by the entries the
// frame length covers and by the table. Nine declared in a 50-byte frame (24 + 2 * 13) store 2,
// and 90 that are really there store 80.
TEST_F(GuildAdminHandlers, TheMemberListStoresWhatTheFrameAndTheTableHold) {
    const struct {
        const char* what;
        uint8_t declared;
        int entries;
        int expected;
    } cases[] = {
        {"as sent", 3, 3, 3},
        {"more than the frame holds", 9, 2, 2},
        {"more than the table's 80 records", 90, 90, 80},
        {"none", 0, 0, 0},
    };
    for (const auto& c : cases) {
        std::vector<Member> members;
        std::vector<std::string> names;
        for (int i = 0; i < c.entries; ++i) names.push_back("M" + std::to_string(i));
        // The members point into the strings of names, so names must be complete first. Filling
        // both in one loop could let the vector reallocate, moving the short strings and leaving
        // earlier pointers dangling.
        for (int i = 0; i < c.entries; ++i) members.push_back({names[i].c_str(), static_cast<uint8_t>(i), 0x81, 0});
        ReceiveGuildMemberList(MemberList(c.declared, 10, "Foes", members).data());
        EXPECT_EQ(g_GuildMemberCount, c.expected) << c.what;
        EXPECT_EQ(Window()->GetMemberListBox().GetRowCount(), c.expected) << c.what;
        if (c.expected > 0) {
            // The last stored row is the one that shows an off-by-one: with 90 entries, index 79
            // must hold "M79".
            EXPECT_STREQ(g_GuildMembers[c.expected - 1].Name, names[c.expected - 1].c_str()) << c.what;
        }
    }
}

TEST_F(GuildAdminHandlers, TheMemberListTakesScoreServerAndTheGuildsOwnName) {
    // A leftover union row is planted so that the test can see the member list empty the union
    // list as well.
    Window()->AddUnionGuild(nullptr, "Old", 3);
    ReceiveGuildMemberList(
        MemberList(2, -5, "Wolves12", {{"Anna", 7, 0x83, 0x40}, {"Toma", 8, 0x03, 0x20}}).data());
    // A negative score is stored as zero, not as a huge or negative number.
    EXPECT_EQ(g_GuildScore, 0);
    // The connection byte carries a flag in its top bit: 0x83 gives server 3, while 0x03, without
    // the flag, gives 0xFF even though its low bits are the same.
    EXPECT_EQ(g_GuildMembers[0].Server, 3);
    EXPECT_EQ(g_GuildMembers[1].Server, 0xFF);
    EXPECT_EQ(g_GuildMembers[0].Number, 7);
    EXPECT_EQ(g_GuildMembers[1].Status, 0x20);
    EXPECT_STREQ(Window()->GetGuildName(), "Wolves12");
    EXPECT_STREQ(Window()->GetHostileGuildName(), "") << "the list names the hero's own guild, no rival";
    EXPECT_EQ(Window()->GetUnionGuildCount(), 0);
    EXPECT_EQ(CNewUIGuildInfoWindow::FindGuildMemberIndex("Toma"), 1);
    // The lookup wants the whole name: "Tom" is only the start of "Toma" and must yield -1, not
    // index 1.
    EXPECT_EQ(CNewUIGuildInfoWindow::FindGuildMemberIndex("Tom"), -1);
}

TEST_F(GuildAdminHandlers, RemovalResultsEndTheHerosGuildOrAskForTheListAgain) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(241));
    // Results 1 and 4 both put the hero out of the guild, but only 4 also frees the mark slot.
    // Result 5 leaves the hero in and asks for the list again, and 9 stands for a value that
    // changes nothing.
    const struct {
        int result;
        const char* line;
        bool out, slotFreed, asksList;
    } cases[] = {
        {1, "t512", true, false, false},
        {4, "", true, true, false},
        {5, "t568", false, false, true},
        {9, "", false, false, false},
    };
    for (const auto& c : cases) {
        Chat()->ClearAllLines();
        // The whole state is set again for each case, because a removal in an earlier one has
        // already changed the status, the slot key, the member count and the war flag.
        g_pHero->GuildStatus = 0x80;
        g_pHero->GuildRelationship = 2;
        g_pHero->GuildIndex = kSlot;
        g_GuildMarks[kSlot].key = 55;
        g_GuildMemberCount = 4;
        g_bGuildWarActive = 1;
        CNewUISystem::GetInstance()->Show(6);
        (void)wire.Next(3, 300);  // the opening's own list request
        ReceiveGuildMasterResult(C1({0x53, static_cast<uint8_t>(c.result)}).data());
        if (*c.line) { EXPECT_EQ(LastChatLine(), c.line) << c.result; }
        EXPECT_EQ(g_pHero->GuildStatus, c.out ? 0xFF : 0x80) << c.result;
        EXPECT_EQ(g_pHero->GuildRelationship, c.out ? 0 : 2) << c.result;
        // After a removal the count is -1 and not 0, which keeps "no guild" apart from the empty
        // list that a frame with no entries stores.
        EXPECT_EQ(g_GuildMemberCount, c.out ? -1 : 4) << c.result;
        EXPECT_EQ(g_bGuildWarActive, c.out ? 0 : 1) << c.result;
        EXPECT_EQ(CNewUISystem::GetInstance()->IsVisible(6), !c.out) << c.result;
        EXPECT_EQ(g_GuildMarks[kSlot].key, c.slotFreed ? -1 : 55) << c.result;
        EXPECT_EQ(g_pHero->GuildIndex, c.slotFreed ? -1 : kSlot) << c.result;
        if (c.asksList) EXPECT_EQ(wire.Next(3, 500), (Bytes{0xC1, 3, 0x52})) << c.result;
        else EXPECT_TRUE(wire.Next(3, 200).empty()) << c.result;
        // The window is still open after the results that keep the hero in the guild; hiding it
        // lets the next case start from a closed one.
        CNewUISystem::GetInstance()->Hide(6);
    }
}

TEST_F(GuildAdminHandlers, AssignmentAndRelationshipResultsWriteTheirTexts) {
    // For 0xE6 the third body byte picks the text in most rows: 23 gives t1252, 0 gives t1328 and
    // 0x55 is refused. When it is 1, the first two bytes decide, so {2, 7, 1} gives t1384 and {1,
    // 5, 1} the error line.
    const struct {
        uint8_t opcode;
        Bytes body;
        const char* line;
    } cases[] = {
        {0xE1, {1, 1}, "t1374"},
        {0xE1, {3, 1}, "t1376"},
        {0xE1, {4, 1}, "Invalid GuildAssign"},
        {0xE1, {2, 0x10}, "t522"},
        {0xE1, {1, 0x40}, "Invalid GuildAssign"},
        {0xE6, {1, 1, 23, 0, 0}, "t1252"},
        {0xE6, {1, 1, 21, 0, 0}, "t1250"},
        {0xE6, {1, 1, 26, 0, 0}, "t1255"},
        {0xE6, {2, 7, 1, 0, 0}, "t1384"},
        {0xE6, {1, 1, 1, 0, 0}, "t1381"},
        {0xE6, {1, 5, 1, 0, 0}, "Invalid GuildRelationShipResult"},
        {0xE6, {1, 1, 0, 0, 0}, "t1328"},
        {0xE6, {1, 1, 0x55, 0, 0}, "Invalid GuildRelationShipResult"},
    };
    for (const auto& c : cases) {
        // The log is cleared for each case, so the size check below proves that one message wrote
        // exactly one line.
        GetNewUISystemLogWindow()->ClearAllLines();
        Bytes body = c.body;
        body.insert(body.begin(), c.opcode);
        const Bytes f = C1(body);
        if (c.opcode == 0xE1) ReceiveGuildAssign(f.data());
        else ReceiveGuildRelationShipResult(f.data());
        ASSERT_EQ(SystemLines().size(), 1u) << c.line;
        EXPECT_EQ(SystemLines()[0], c.line);
        EXPECT_EQ(GetNewUISystemLogWindow()->GetLine(0)->type, 3);
    }
}

TEST_F(GuildAdminHandlers, LeavingTheUnionEmptiesOnlyTheHerosOwnUnionName) {
    // The last two bytes are a character key, high byte first. 0x0202 is somebody else and leaves
    // the name alone; 0x0102 is the hero's key from SetUp and empties it.
    ReceiveGuildRelationShipResult(C1({0xE6, 1, 2, 1, 0x02, 0x02}).data());
    EXPECT_STREQ(g_GuildMarks[kSlot].unionName, "Union");
    ReceiveGuildRelationShipResult(C1({0xE6, 1, 2, 1, 0x01, 0x02}).data());
    EXPECT_STREQ(g_GuildMarks[kSlot].unionName, "");
}

TEST_F(GuildAdminHandlers, TheUnionListUnpacksMarksHighNibbleFirstAndStopsOnAFailedResult) {
    Window()->AddUnionGuild(nullptr, "Old", 3);
    // Byte 5 of this frame is 0, where the good answer below has 1. The old row still goes, but no
    // row is added although the byte before it says 1.
    ReceiveUnionList(C1({0xE9, 0, 1, 0, 0, 0}).data());
    EXPECT_EQ(Window()->GetUnionGuildCount(), 0);

    // After the header bytes comes one row: the value 17, 32 mark bytes and eight name characters.
    // The name fills its field with no closing zero, so the stored row has to end it itself.
    Bytes body = {0xE9, 0, 1, 1, 0, 0, 17};
    Bytes mark(32, 0);
    // Each mark byte holds two cells, so 32 bytes become 64. 0x12 in byte 0 gives cells 0 and 1
    // the values 1 and 2; 0xF0 in byte 31 gives cells 62 and 63 the values 15 and 0.
    mark[0] = 0x12;
    mark[31] = 0xF0;
    body.insert(body.end(), mark.begin(), mark.end());
    for (char ch : std::string("Hawks123")) body.push_back(static_cast<uint8_t>(ch));
    ReceiveUnionList(C1(body).data());
    ASSERT_EQ(Window()->GetUnionGuildCount(), 1);
    const UNIONGUILD_TEXT& row = Window()->GetUnionListBox().GetRows().front();
    EXPECT_STREQ(row.Name, "Hawks123");
    EXPECT_EQ(row.Value, 17);
    EXPECT_EQ(row.Mark[0], 1);
    EXPECT_EQ(row.Mark[1], 2);
    EXPECT_EQ(row.Mark[62], 15);
    EXPECT_EQ(row.Mark[63], 0);
}

TEST_F(GuildAdminHandlers, AnApplicationStoresTheKeyAndAsksWithTheApplicantsName) {
    // The message brings only a key, high byte first. The applicant's name in the box has to come
    // from the live character record that holds 0x0A0B.
    std::strcpy(g_Characters[9].Name, "Toma");
    g_Characters[9].Key = 0x0A0B;
    g_Characters[9].Object.Live = 1;
    ReceiveGuildApply(C1({0x50, 0x0A, 0x0B}).data());
    EXPECT_EQ(g_iGuildRequestKey, 0x0A0B);
    auto* box =
        dynamic_cast<VORN3B::CNewUICommonMessageBox*>(VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox());
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetLines().size(), 2u);
    EXPECT_EQ(box->GetLines()[0]->text, "Toma");
    EXPECT_EQ(box->GetLines()[1]->text, "t429");
}

// A second application while the first box waits: each box answers its own applicant.
TEST_F(GuildAdminHandlers, EachApplicationBoxAnswersItsOwnApplicant) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(236));
    VORN3B::CNewUIMessageBoxMng* boxes = VORN3B::CNewUIMessageBoxMng::GetInstance();
    ReceiveGuildApply(C1({0x50, 0x0A, 0x0B}).data());
    // The first box is remembered here because the second application puts another box on the
    // manager's list; the message below must go to this one and not to whichever is current.
    VORN3B::CNewUIMessageBoxBase* first = boxes->GetCurrentMsgBox();
    ReceiveGuildApply(C1({0x50, 0x0C, 0x0D}).data());
    ASSERT_EQ(boxes->GetMsgBoxes().size(), 2u);
    ASSERT_NE(first, nullptr);
    // PostMsg only queues the press; the answer is sent when Update handles it.
    boxes->PostMsg(first, VORN3B::MSGBOX_MSG_OK);
    boxes->Update();
    // The 1 accepts, and the key must be the first applicant's although a later application has
    // arrived since.
    EXPECT_EQ(wire.Next(6, 500), (Bytes{0xC1, 6, 0x51, 1, 0x0A, 0x0B}));
    boxes->Update();  // the answered box closes
    ASSERT_EQ(boxes->GetMsgBoxes().size(), 1u);
    VORN3B::CNewUIMessageBoxBase* second = boxes->GetCurrentMsgBox();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    boxes->PostMsg(second, VORN3B::MSGBOX_MSG_CANCEL);
    boxes->Update();
    // Cancel sends the same message with 0 in place of 1, and with the second applicant's key.
    EXPECT_EQ(wire.Next(6, 500), (Bytes{0xC1, 6, 0x51, 0, 0x0C, 0x0D}));
}

TEST_F(GuildAdminHandlers, ARelationshipRequestWhileABoxIsOpenIsRefusedAtOnce) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(242));
    ASSERT_TRUE(VORN3B::CreateOkMessageBox("busy"));
    // A copy of the four pending bytes is taken so that the refused request can be shown to leave
    // them as they were; a box already open may still depend on them.
    const Bytes pending(Window()->GetPendingRelationship(), Window()->GetPendingRelationship() + 4);
    ReceiveGuildRelationShip(C1({0xE5, 2, 1, 0x0A, 0x0C}).data());
    // The refusal repeats the two request bytes and the key, with 0 between them. The accepted
    // request at the end of this test has 1 in that place.
    EXPECT_EQ(wire.Next(8, 500), (Bytes{0xC1, 8, 0xE6, 2, 1, 0, 0x0A, 0x0C}));
    EXPECT_EQ(Bytes(Window()->GetPendingRelationship(), Window()->GetPendingRelationship() + 4), pending);

    VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
    std::strcpy(g_Characters[9].Name, "Toma");
    g_Characters[9].Key = 0x0A0B;
    g_Characters[9].Object.Live = 1;
    // Text 1280 is used as a format, so it needs a %s here for the applicant's name to show up in
    // the first line.
    SetText(1280, "%s asks");
    ReceiveGuildRelationShip(C1({0xE5, 1, 1, 0x0A, 0x0B}).data());
    auto* box =
        dynamic_cast<VORN3B::CNewUICommonMessageBox*>(VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox());
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetLines().size(), 3u);
    EXPECT_EQ(box->GetLines()[0]->text, "Toma asks");
    EXPECT_EQ(box->GetLines()[1]->text, "t1281");
    VORN3B::CNewUIMessageBoxMng::GetInstance()->PostMsg(box, VORN3B::MSGBOX_MSG_OK);
    VORN3B::CNewUIMessageBoxMng::GetInstance()->Update();
    EXPECT_EQ(wire.Next(8, 500), (Bytes{0xC1, 8, 0xE6, 1, 1, 1, 0x0A, 0x0B}));
}

TEST_F(GuildAdminHandlers, CreationAnswersOpenAndCloseTheCreationWindow) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ReceiveCreateGuildMaster(C1({0x54}).data());
    EXPECT_TRUE(ui->IsVisible(21));
    // The talk's dialogue holds the keyboard, over the classic input flag a text field left.
    g_bOldWinTextInput = true;
    g_bGuildMakeDialog = true;
    // Result 6 is a refusal: it writes its text and leaves the window and both input flags as they
    // were, so the player can try again. Result 1 below closes the window and resets them.
    ReceiveCreateGuildResult(C1({0x56, 6}).data());
    EXPECT_EQ(LastChatLine(), "t942");
    EXPECT_TRUE(ui->IsVisible(21));
    EXPECT_TRUE(g_bOldWinTextInput && g_bGuildMakeDialog) << "a refusal keeps the dialogue's input";
    ReceiveCreateGuildResult(C1({0x56, 1}).data());
    EXPECT_FALSE(ui->IsVisible(21));
    // The count covers both answers, so it also shows that the refusal did not clear the typed
    // name.
    EXPECT_EQ(fakes::Count("ClearGuildNameInputLine"), 1);
    EXPECT_FALSE(g_bOldWinTextInput) << "the input state is reset";
    EXPECT_FALSE(g_bGuildMakeDialog);
}

TEST_F(GuildAdminHandlers, WarAnswersKeepOrClearTheWarStateAndScoresAreStored) {
    // Result 3 forgets the enemy's name only while no war is active. With a war running the same
    // refusal must keep it, since the name belongs to that war.
    const struct {
        uint8_t result;
        uint8_t active;
        const char* line;
        bool cleared;
    } cases[] = {{1, 0, "t520", false}, {3, 0, "t522", true}, {3, 1, "t522", false}};
    for (const auto& c : cases) {
        Chat()->ClearAllLines();
        g_bGuildWarActive = c.active;
        std::strcpy(g_GuildWarEnemyName, "Foes");
        ReceiveDeclareWarResult(C1({0x60, c.result}).data());
        EXPECT_EQ(LastChatLine(), c.line) << int(c.result);
        EXPECT_EQ(g_GuildWarEnemyName[0] == 0, c.cleared) << int(c.result);
    }
    ReceiveGuildWarScore(C1({0x64, 4, 9}).data());
    EXPECT_EQ(g_bGuildWarActive, 1);
    EXPECT_EQ(g_iGuildWarScore[0], 4);
    EXPECT_EQ(g_iGuildWarScore[1], 9);
}

TEST_F(GuildAdminHandlers, AChallengeStoresAnEightCharacterNameTerminated) {
    // The eight letters fill the whole name field, so the stored copy needs a ninth byte for its
    // end.
    ReceiveDeclareWarRequest(C1({0x61, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 0}).data());
    EXPECT_STREQ(g_GuildWarEnemyName, "ABCDEFGH");
    EXPECT_FALSE(VORN3B::CNewUIMessageBoxMng::GetInstance()->IsEmpty());
}

// The guild handlers on a clock that moves only when told; a sleep really waits, and is counted.
class GuildUnionTimer : public GuildAdminHandlers {
protected:
    void SetUp() override {
        GuildAdminHandlers::SetUp();
        s_dwNow = 5000;
        s_dwSlept = 0;
        // The hooks capture nothing and reach the test's clock through static members, which is
        // why the time and the sleep total are static and are set anew for each test.
        platform::SetClockHooks({[] { return s_dwNow; }, [](uint32_t ms) {
                                     s_dwSlept += ms;
                                     std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                                 }});
    }
    void TearDown() override {
        // Timers and queued messages outlive a test unless they are dropped here, and one left
        // over could fire in a later test.
        platform::KillAllTimers();
        platform::ResetMessageQueue();
        platform::ResetClockHooks();
        GuildAdminHandlers::TearDown();
    }
    // Whether the pump posts the union list's timer message now (other messages are let go).
    static bool UnionTimerFires() {
        platform::PostDueTimers();
        bool fired = false;
        // The loop empties the queue instead of stopping at the first match, so a message left
        // from this call cannot be taken for a new firing in the next one.
        for (platform::Message m{}; platform::PeekMessage(&m, true);)
            fired |= m.message == platform::MSG_TIMER && m.wParam == UNION_LIST_TIMER_ID;
        return fired;
    }
    static uint32_t s_dwNow, s_dwSlept;
};
uint32_t GuildUnionTimer::s_dwNow = 0, GuildUnionTimer::s_dwSlept = 0;

TEST_F(GuildUnionTimer, AnAllianceAnswerClearsTheListAndAsksAgainFromATimerOnlyAboveTwoRows) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(243));
    // Two rows are the most that bring no new request; three are the fewest that do.
    const struct {
        int rows;
        bool asks;
    } cases[] = {{2, false}, {3, true}};
    for (const auto& c : cases) {
        for (int i = 0; i < c.rows; ++i) Window()->AddUnionGuild(nullptr, ("G" + std::to_string(i)).c_str(), 1);
        const uint32_t slept = s_dwSlept;
        ReceiveGuildAllianceInfo(C1({0xEB, 0x01, 1}).data());
        EXPECT_EQ(s_dwSlept, slept) << c.rows;  // the game thread went on at once
        EXPECT_EQ(Window()->GetUnionGuildCount(), 0) << c.rows;
        EXPECT_TRUE(wire.Next(3, 200).empty()) << c.rows;
        // One millisecond short of the period nothing may fire; the next step lands exactly on it,
        // which pins the delay from both sides.
        s_dwNow += UNION_LIST_TIMER_MS - 1;
        EXPECT_FALSE(UnionTimerFires()) << c.rows;
        s_dwNow += 1;
        const bool fired = UnionTimerFires();
        EXPECT_EQ(fired, c.asks) << c.rows;
        // The test stands in for the program's message loop here: the timer message alone sends
        // nothing until this function is called.
        if (fired) OnUnionListTimer();
        if (c.asks) EXPECT_EQ(wire.Next(3, 1500), (Bytes{0xC1, 3, 0xE9})) << c.rows;
        // One request: the timer stops with it.
        s_dwNow += UNION_LIST_TIMER_MS;
        EXPECT_FALSE(UnionTimerFires()) << c.rows;
        EXPECT_TRUE(wire.Next(3, 200).empty()) << c.rows;
    }
    ReceiveGuildAllianceInfo(C1({0xEB, 0x01, 0}).data());
    // The log was not cleared since SetUp, so a single line also proves that the two successful
    // answers above wrote nothing to it.
    ASSERT_EQ(SystemLines().size(), 1u);
    EXPECT_EQ(SystemLines()[0], "t1328");
}

TEST_F(GuildAdminHandlers, AGuildNoticeReachesTheGuildWindowsNoticeList) {
    CLanguageHelper language{"Eng"};  // the notice is wrapped by its width
    Window()->ClearGuildNoticeList();
    // With the two header bytes in front, these eleven put the text at offset 13 of the frame. The
    // 2 is what sends the notice to the guild window's list.
    Bytes body = {0x0D, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (char ch : std::string("meet at noon")) body.push_back(static_cast<uint8_t>(ch));
    body.push_back(0);
    ReceiveNotice(C1(body).data());
    ASSERT_EQ(Window()->GetNoticeListBox().GetRowCount(), 1);
    EXPECT_STREQ(Window()->GetNoticeListBox().GetRows().front().Text, "meet at noon");
    Window()->ClearGuildNoticeList();
}

}  // namespace
