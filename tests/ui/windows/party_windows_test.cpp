// The party window and the party list HUD: the tab an opening chooses, who may click which member
// button and what it sends, the party search's requests, level range and filters, the HUD's life bars
// and the leader's hand-over.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/party_list.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "hud_fixture.h"
#include "net/request_wire.h"
#include "platform/edit_field.h"
#include "platform/window.h"
#include "support/gl_recorder.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/windows/social/party_info_window.h"
#include "ui/windows/social/party_list_window.h"
#include "ui/windows/social/party_msgbox_layouts.h"

namespace {

using framework_test::RecordedQuads;
using framework_test::TextureName;

constexpr int VK_LBUTTON = 1;
constexpr int VK_ESCAPE = 27;

// The tests work on the client's own party globals: SetUp keeps a copy of the list, the count and
// the active world, and TearDown puts them back. The hero is called "Hero", so the place of that
// name in the list decides who leads: first means leader, any later row means plain member. What
// the windows send arrives on the wire, where Next takes one request and Quiet confirms that none
// came.
class PartyWindows : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // lines below would run on a fixture that is half built.
        if (HasFatalFailure()) return;
        std::memcpy(m_SavedList, g_PartyList, sizeof m_SavedList);
        m_iSavedCount = g_iPartyCount;
        m_iSavedWorld = g_MapManager.WorldActive;
        // The copy above must be taken before this wipe, or TearDown would bring back an empty
        // party.
        std::memset(g_PartyList, 0, sizeof g_PartyList);
        g_iPartyCount = 0;
        std::strcpy(m_Hero->Name, "Hero");
        // Text 3410 is the password box's placeholder. The password tests expect it back in an
        // empty box and expect it not to be sent as a password.
        SetText(3410, "Password");
        ASSERT_TRUE(wire.Open(221));
    }
    void TearDown() override {
        // The globals outlive the fixture, so without this the next test would begin with the
        // party and the world left here.
        std::memcpy(g_PartyList, m_SavedList, sizeof m_SavedList);
        g_iPartyCount = m_iSavedCount;
        g_MapManager.WorldActive = m_iSavedWorld;
        hud_test::HudTest::TearDown();
    }
    static CNewUIPartyInfoWindow* Info() { return CNewUISystem::GetInstance()->GetNewUIPartyInfoWindow(); }
    // Members with numbers 40, 41 ... that differ from their rows.
    static void Party(std::vector<const char*> names) {
        // Only the named rows are written. Entries past the new count keep what an earlier call
        // gave them, and the count alone says how many are in the party.
        g_iPartyCount = static_cast<int32_t>(names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            std::strcpy(g_PartyList[i].name, names[i]);
            // Row 2 gets number 42, so a request that carried the row instead of the member's
            // number would show a 2 and fail the comparison.
            g_PartyList[i].number = static_cast<uint8_t>(40 + i);
        }
    }
    // A left click released over the point in this tick.
    static void ClickAt(int x, int y) {
        g_iMouseX = x;
        g_iMouseY = y;
        CKeyStateTable& t = CKeyStateTable::GetInstance();
        // What an earlier click left is wiped first. The press then has to be stepped before the
        // release, because a release is a change from down to up.
        t.Clear();
        t.StepKey(VK_LBUTTON, true);
        t.StepKey(VK_LBUTTON, false);
    }
    // Two pixels inside the top left corner, read from the button at the time of the call, so the
    // tests need not repeat the layout of the window.
    static void ClickButton(VORN3B::CNewUIButton& b) { ClickAt(b.GetX() + 2, b.GetY() + 2); }
    // The caller names the length of the request it expects. Show(3) sends a list request of its
    // own, so tests read those three bytes first, and the next read then starts at the request
    // they are about.
    std::vector<uint8_t> Next(size_t size) { return wire.Next(size, 500); }

    nettest::RequestWire wire;
    PARTY_MEMBER m_SavedList[MAX_PARTY_MEMBERS];
    int32_t m_iSavedCount = 0;
    int m_iSavedWorld = 0;
};

TEST_F(PartyWindows, OpeningChoosesTheTabByThePartyAndAsksForTheList) {
    // An empty party opens on tab 1 and a party of two on tab 0.
    const struct {
        int members;
        int tab;
    } cases[] = {{0, 1}, {2, 0}};
    for (const auto& c : cases) {
        g_iPartyCount = c.members;
        CNewUISystem::GetInstance()->Show(3);
        EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(3));
        EXPECT_EQ(Info()->GetCurrentTab(), c.tab) << c.members;
        // Opening by itself sends this request, in both cases. The second byte is the length of
        // the whole frame, as in the longer requests below.
        EXPECT_EQ(Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x42})) << c.members;
        // Hidden again so that the next case is a new opening, which has to choose its tab and ask
        // for the list afresh.
        CNewUISystem::GetInstance()->Hide(3);
    }
}

TEST_F(PartyWindows, TheLeaderRemovesAnyMemberAndAMemberOnlyLeavesByTheMembersNumber) {
    const struct {
        const char* what;
        std::vector<const char*> names;
        // Indexed by row. The leader may click each of the three, while the second member may
        // click row 1 alone, which is the hero's own.
        bool clickable[3];
    } cases[] = {
        {"the hero leads", {"Hero", "Anna", "Toma"}, {true, true, true}},
        {"the hero is the second member", {"Anna", "Hero", "Toma"}, {false, true, false}},
    };
    for (const auto& c : cases) {
        for (int row = 0; row < 3; ++row) {
            Party(c.names);
            CNewUISystem::GetInstance()->Show(3);
            // The opening's list request has to come off the wire here, or it would be read as the
            // button's request and would break the Quiet check of the refused rows.
            ASSERT_EQ(Next(3).size(), 3u);
            ClickButton(Info()->GetMemberButton(row));
            Info()->UpdateMouseEvent();
            if (c.clickable[row]) {
                // The last byte is the member's number: a click in row 1 sends 41, not 1.
                EXPECT_EQ(Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0x43, static_cast<uint8_t>(40 + row)}))
                    << c.what << " row " << row;
            } else {
                EXPECT_TRUE(wire.Quiet()) << c.what << " row " << row;
            }
            ReleaseKeys();
            CNewUISystem::GetInstance()->Hide(3);
        }
    }
}

TEST_F(PartyWindows, EachMemberRowDrawsItsLifeOutOf147Pixels) {
    Party({"Hero", "Anna", "Toma"});
    // Current life and maximum for each row. 147 * 500 / 1000 is 73.5, and the expected 73 shows
    // that the width is cut to whole pixels. The third row has a maximum of 0 and must give an
    // empty bar instead of a division by zero.
    const int32_t life[3][2] = {{500, 1000}, {1000, 1000}, {5, 0}};
    for (int i = 0; i < 3; ++i) {
        g_PartyList[i].values[0] = life[i][0];
        g_PartyList[i].values[1] = life[i][1];
    }
    CNewUISystem::GetInstance()->Show(3);
    ASSERT_EQ(Next(3).size(), 3u);
    Info()->Update();
    // Cleared right before Render, so the recorder holds the quads of this one drawing.
    glrec::Clear();
    Info()->Render();
    std::vector<framework_test::Quad> bars;
    for (const auto& q : RecordedQuads())
        if (q.texture == TextureName(31563)) bars.push_back(q);
    // The row with width 0 still records a quad, so the bars can be matched to the members by
    // index. If empty bars were skipped, the count would be 2.
    ASSERT_EQ(bars.size(), 3u);
    const double widths[3] = {73, 147, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(bars[i].x, Info()->GetX() + 20, 0.01) << i;
        // Rows are 63 apart, start 73 below the window's top and carry the bar 36 further down.
        // For row 2 that is 73 + 126 + 36 = 235.
        EXPECT_NEAR(bars[i].y, Info()->GetY() + 73 + 63 * i + 36, 0.01) << i;
        EXPECT_NEAR(bars[i].w, widths[i], 0.01) << i;
    }
}

TEST_F(PartyWindows, EscClosesTheWindowAndTheCloseBoxToo) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ui->Show(3);
    PressKeys({VK_ESCAPE});
    // False is the answer expected from a handler that has used the input, here by closing the
    // window.
    EXPECT_FALSE(Info()->UpdateKeyEvent());
    EXPECT_FALSE(ui->IsVisible(3));
    // Esc must be up before the window opens again, so that the second closing can only come from
    // the mouse.
    ReleaseKeys();
    ui->Show(3);
    g_iMouseX = Info()->GetX() + 170;
    g_iMouseY = Info()->GetY() + 8;
    // The close box is tried with the pressed flag alone; no click is stepped through the key
    // table as the member buttons need.
    g_bMouseLeftPressed = true;
    EXPECT_FALSE(Info()->UpdateMouseEvent());
    EXPECT_FALSE(ui->IsVisible(3));
}

TEST_F(PartyWindows, RegisteringSendsTheClassesRangeAndADigitPassword) {
    CNewUIPartyInfoWindow* w = Info();
    CNewUISystem::GetInstance()->Show(3);
    ASSERT_EQ(Next(3).size(), 3u);
    // The range stays within 10 and 130 in steps of 10.
    for (int i = 0; i < 3; ++i) {
        ClickButton(w->GetLevelPlusButton());
        w->UpdateMouseEvent();
    }
    EXPECT_EQ(w->GetLevelRange(), 130);
    // Two more steps than the 12 that lead from 130 down to 10. Without the lower limit the range
    // would end at -10.
    for (int i = 0; i < 14; ++i) {
        ClickButton(w->GetLevelMinusButton());
        w->UpdateMouseEvent();
    }
    EXPECT_EQ(w->GetLevelRange(), 10);
    // Boxes 1 and 6 are cleared so that the request shows which byte belongs to which class, with
    // one gap inside the row and one at its end.
    w->GetClassBox(1).SetChecked(false);
    w->GetClassBox(6).SetChecked(false);
    w->GetPasswordBox().SetText("0123456789");
    g_iMouseX = g_iMouseY = 0;
    ClickButton(w->GetRegisterButton());
    w->UpdateMouseEvent();
    // Byte 4 is the register flag, bytes 8 to 14 are the seven class boxes with zeros for 1 and 6,
    // byte 16 is the range of 10 and byte 20 says that a password follows.
    std::vector<uint8_t> expected = {0xC1, 41, 0xFF, 0x04, 1, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 10, 0, 0, 0, 1};
    const char* digits = "0123456789";
    expected.insert(expected.end(), digits, digits + 10);
    // The password takes the twenty bytes after byte 20: ten digits, then zeros up to the length
    // of 41.
    expected.resize(41, 0);
    EXPECT_EQ(Next(41), expected);
    // The state changes with the click itself; the test feeds the window no answer from a server.
    EXPECT_TRUE(w->IsRegistered());
    // Withdrawing sends flag 0; the placeholder is no password.
    w->GetPasswordBox().SetText("Password");
    ClickButton(w->GetRegisterButton());
    w->UpdateMouseEvent();
    // Without a password the frame ends after its flag in byte 20, so it is 21 bytes long instead
    // of 41, and the length byte says so. Classes and range are still sent when withdrawing.
    EXPECT_EQ(Next(21),
              (std::vector<uint8_t>{0xC1, 21, 0xFF, 0x04, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 10, 0, 0, 0, 0}));
    EXPECT_FALSE(w->IsRegistered());
    // Registering again at once is refused.
    ClickButton(w->GetRegisterButton());
    w->UpdateMouseEvent();
    EXPECT_TRUE(wire.Quiet());
    EXPECT_FALSE(w->IsRegistered());
}

TEST_F(PartyWindows, ThePasswordBoxKeepsTenDigitsAndTakesThePlaceholderBackWhenLeftEmpty) {
    CNewUIPartyInfoWindow* w = Info();
    CNewUISystem::GetInstance()->Show(3);
    ASSERT_EQ(Next(3).size(), 3u);
    const struct {
        const char* typed;
        // A letter is dropped from between the digits, the eleventh digit is cut off the end, and
        // both an empty box and the untouched placeholder read as the placeholder.
        const char* kept;
    } cases[] = {{"12a3", "123"}, {"98765432101", "9876543210"}, {"", "Password"}, {"Password", "Password"}};
    for (const auto& c : cases) {
        w->GetPasswordBox().SetText(c.typed);
        g_iMouseX = w->GetX() + 20;
        g_iMouseY = w->GetY() + 300;
        // SetText puts the text into the box unfiltered by any typing, so the window is given one
        // mouse pass with the button down before the text is read.
        g_bMouseLeftPressed = true;
        w->UpdateMouseEvent();
        // Let go again, so that each case brings a press of its own.
        g_bMouseLeftPressed = false;
        char text[20];
        w->GetPasswordText(text);
        EXPECT_STREQ(text, c.kept) << c.typed;
    }
}

TEST_F(PartyWindows, JoinSendsTheLeaderAndTwentyPasswordBytes) {
    const struct {
        const char* password;
        bool with;
    } cases[] = {{"", false}, {"4711", true}};
    for (const auto& c : cases) {
        Info()->RequestJoinParty("Leader", c.password, c.with);
        // The leader's name fills bytes 4 to 14, padded with zeros, and byte 15 tells whether a
        // password is given. "Leader" takes six of those eleven bytes.
        std::vector<uint8_t> expected = {0xC1, 36,  0xFF, 0x05, 'L', 'e', 'a', 'd',
                                         'e',  'r', 0,    0,    0,   0,   0,   static_cast<uint8_t>(c.with)};
        expected.insert(expected.end(), c.password, c.password + std::strlen(c.password));
        // The twenty password bytes are sent even when there is none, so this frame is 36 long in
        // both cases, unlike the registration, which drops them.
        expected.resize(36, 0);
        EXPECT_EQ(Next(36), expected) << c.password;
    }
}

TEST_F(PartyWindows, TheJoinPasswordBoxFramesItsFieldAndAnswersEnterWhileTheFieldHasTheKeys) {
    SetText(3437, "This party is locked.");
    SetText(3438, "Its password:");
    // The braces set the other fields to zero, so the lock is what decides between the password
    // box and a direct join.
    PartySearchEntry locked = {};
    std::strcpy(locked.leaderName, "Leader");
    locked.world = 31;
    locked.hasPassword = true;
    locked.memberCount = 2;
    CNewUIPartyInfoWindow* w = Info();
    w->SetPartySearchList({locked});
    CNewUISystem::GetInstance()->Show(3);
    ASSERT_EQ(Next(3).size(), 3u);
    w->SelectTab(2);
    // In the search tab Update asks for the list, and the request is taken off the wire below so
    // that the join's own request can be compared at the end.
    w->Update();
    EXPECT_EQ(Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0xFF, 0x03})) << "the search tab asks for the list";
    ClickButton(w->GetJoinButton(0));
    w->UpdateMouseEvent();
    // The click is wiped once it has opened the box, so that the same release cannot also count as
    // a click on the new box.
    CKeyStateTable::GetInstance().Clear();
    auto* box = dynamic_cast<VORN3B::CNewUITextInputMsgBox*>(Boxes()->GetCurrentMsgBox());
    ASSERT_NE(box, nullptr) << "a locked party's join opens the password box";
    CUITextInputBox* field = box->GetInputBox();
    ASSERT_NE(field, nullptr);

    // Two one-line texts: the box grows one line from 132, field and buttons with it.
    EXPECT_EQ(box->GetX(), 205);
    EXPECT_EQ(box->GetHeight(), 147);
    // The field is 100 wide and starts at 270, so its middle is at 320, the middle of the 640 wide
    // screen.
    EXPECT_EQ(field->GetX(), 270);
    EXPECT_EQ(field->GetY(), 172);
    EXPECT_EQ(field->GetWidth(), 100);
    EXPECT_TRUE(field->IsPassword());
    EXPECT_TRUE(field->HasOption(TEXTBOX_DARK_BACKDROP));
    EXPECT_NEAR(box->GetOkButton().GetX(), 235, 0.01);
    EXPECT_NEAR(box->GetCancelButton().GetX(), 350, 0.01);
    EXPECT_NEAR(box->GetOkButton().GetY(), 197, 0.01);
    // The recorder is emptied after the layout checks, so the count below takes in the box's own
    // drawing and nothing drawn earlier.
    glrec::Clear();
    box->Render();
    int middles = 0;
    for (const framework_test::Quad& q : RecordedQuads()) middles += q.texture == TextureName(31320);
    EXPECT_EQ(middles, 2) << "one middle strip per text line";

    // The field has the keys; the box manager follows it, so Enter, through the window manager's key
    // pass, still answers the box.
    EXPECT_TRUE(field->HaveFocus());
    // The manager takes over the field's handle in its Update, so this pass has to come before the
    // focus window is compared.
    Boxes()->Update();
    // Checked first because two null handles would also compare equal and hide a field without a
    // handle.
    ASSERT_NE(field->GetHandle(), nullptr);
    EXPECT_EQ(Boxes()->GetFocusWindow(), field->GetHandle());
    field->SetText("4711");
    PressKeys({platform::VK_RETURN});
    // Enter goes through the window manager and not straight to the box, so the test covers the
    // whole way the key takes while a field has the focus.
    CNewUISystem::GetInstance()->GetNewUIManager()->UpdateKeyEvent();
    ReleaseKeys();
    Boxes()->Update();  // the answer, which posts the close
    Boxes()->Update();
    // The same frame as a direct join with a password: flag 1 in byte 15 and "4711" from byte 16
    // on.
    std::vector<uint8_t> expected = {0xC1, 36, 0xFF, 0x05, 'L', 'e', 'a', 'd', 'e', 'r', 0, 0, 0, 0, 0, 1,
                                     '4',  '7', '1',  '1'};
    expected.resize(36, 0);
    EXPECT_EQ(Next(36), expected);
    EXPECT_TRUE(Boxes()->IsEmpty());
    EXPECT_EQ(Boxes()->GetFocusWindow(), nullptr) << "the keys go back to the client's window";
    EXPECT_EQ(platform::GetFocusEditField(), nullptr);
}

TEST_F(PartyWindows, TheSearchListSkipsByTheScrollBarBeforeTheFilters) {
    SetText(55, "North");
    SetText(59, "South");
    // The active world decides what the same-world filter keeps: the entries with world 10, which
    // are those whose number divides by 3.
    g_MapManager.WorldActive = 10;
    std::vector<PartySearchEntry> list;
    for (int i = 0; i < 20; ++i) {
        PartySearchEntry e = {};
        e.id = i;
        std::snprintf(e.leaderName, sizeof e.leaderName, "L%d", i);
        // World, lock and size repeat every 3, 4 and 5 entries, so each filter removes a different
        // set. Entries 0, 5, 10 and 15 have five members and count as full, the others have two.
        e.world = i % 3 == 0 ? 10 : 31;
        e.hasPassword = i % 4 == 0;
        e.memberCount = i % 5 == 0 ? 5 : 2;
        list.push_back(e);
    }
    CNewUIPartyInfoWindow* w = Info();
    w->SetPartySearchList(list);
    CNewUISystem::GetInstance()->Show(3);
    ASSERT_EQ(Next(3).size(), 3u);
    w->SelectTab(2);
    // Reads the displayed list anew at each call, since Update builds it again from the scroll bar
    // and the filters.
    auto ids = [w] {
        std::vector<int> out;
        for (const PartySearchEntry& e : w->GetDisplayedList()) out.push_back(e.id);
        return out;
    };
    w->Update();
    EXPECT_EQ(Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0xFF, 0x03}));
    // With the bar at the top and no filter set, the displayed list holds all twenty entries; it
    // is not cut to the rows that fit on the window.
    EXPECT_EQ(ids().size(), 20u);
    EXPECT_EQ(w->GetDisplayedList()[1].rowY, w->GetDisplayedList()[0].rowY + 20);
    const struct {
        const char* what;
        float scroll;
        bool password, sameWorld, full;
        // In the last case seven entries are skipped first, then 10 and 15 fall out as full.
        // Filtering first and then skipping seven would begin with 9 instead of 7.
        std::vector<int> expected;
    } cases[] = {
        {"the bar at the bottom skips seven",
         1.0f,
         false,
         false,
         false,
         {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {"password parties hidden", 0.0f, true, false, false, {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15, 17, 18, 19}},
        {"only this world's parties", 0.0f, false, true, false, {0, 3, 6, 9, 12, 15, 18}},
        {"full parties hidden, after the skip", 1.0f, false, false, true, {7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19}},
    };
    for (const auto& c : cases) {
        // Each case sets the bar and the three filters, so nothing carries over from the case
        // before.
        w->GetScrollBar().SetPercent(c.scroll);
        w->GetPasswordFilter().SetChecked(c.password);
        w->GetSameWorldFilter().SetChecked(c.sameWorld);
        w->GetFullPartyFilter().SetChecked(c.full);
        // The new settings reach the displayed list through Update, so it must run before the
        // numbers are read.
        w->Update();
        EXPECT_EQ(ids(), c.expected) << c.what;
    }
    // The list is asked for once per stay in the tab.
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(PartyWindows, AHoveredPartysTooltipSpansItsLevelsWithinOneAnd400) {
    SetText(368, "Level");
    SetText(3434, "Locked");
    SetText(21, "Mage");
    SetText(3150, "Lancer");
    const struct {
        int level, range;
        bool password;
        const char* span;
    } cases[] = {{395, 10, false, "Level:385 - 400"}, {5, 10, true, "Level:1 - 15"}, {100, 30, false, "Level:70 - 130"}};
    for (const auto& c : cases) {
        PartySearchEntry e = {};
        std::strcpy(e.leaderName, "Lead");
        e.level = c.level;
        e.levelRange = c.range;
        // Two classes are wanted, and each gets a line of its own. With the five lines above them
        // that makes seven, and a lock adds the eighth.
        e.classes[1] = e.classes[6] = 1;
        e.hasPassword = c.password;
        ClearTooltipLines();
        const int lines = WritePartySearchTooltip(e);
        // An ASSERT, because the checks below read single lines by number and mean nothing if the
        // count is wrong.
        ASSERT_EQ(lines, c.password ? 8 : 7) << c.level;
        EXPECT_STREQ(g_TooltipText[0], "[Lead]");
        EXPECT_EQ(g_TooltipColor[0], 3);
        EXPECT_STREQ(g_TooltipText[1], "\n");
        EXPECT_STREQ(g_TooltipText[4], c.span) << c.level;
        EXPECT_STREQ(g_TooltipText[5], "Mage");
        EXPECT_STREQ(g_TooltipText[6], "Lancer");
        if (c.password) {
            EXPECT_STREQ(g_TooltipText[7], "Locked");
            EXPECT_EQ(g_TooltipColor[7], 2);
        }
    }
}

TEST_F(PartyWindows, TheHudDrawsALifeBarOfTenthsPerMember) {
    Party({"Hero", "Anna", "Toma", "Bo"});
    // Life comes in tenths of a bar 69 wide: 5 gives 34.5, and 15 is held to 10 so that the bar
    // does not run out of its frame.
    const uint8_t tenths[4] = {10, 5, 0, 15};
    for (int i = 0; i < 4; ++i) g_PartyList[i].hpLevel = tenths[i];
    CNewUIPartyListWindow* hud = GetNewUIPartyListWindow();
    ASSERT_NE(hud, nullptr);
    hud->SetPos(561, 14);
    // Update turns the HUD on or off by the party count, so it has to run after the count changes
    // and before IsActive or Render is looked at.
    hud->Update();
    ASSERT_TRUE(hud->IsActive());
    glrec::Clear();
    hud->Render();
    std::vector<framework_test::Quad> bars;
    for (const auto& q : RecordedQuads())
        if (q.texture == TextureName(31571)) bars.push_back(q);
    ASSERT_EQ(bars.size(), 4u);
    const double widths[4] = {69, 34.5, 0, 69};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(bars[i].x, 565, 0.01) << i;
        // Rows are 24 apart with the bar 16 down: the fourth stands at 14 + 72 + 16 = 102. The
        // widths keep their fraction here, while the party window cuts its bars to whole pixels.
        EXPECT_NEAR(bars[i].y, 14 + 24 * i + 16, 0.01) << i;
        EXPECT_NEAR(bars[i].w, widths[i], 0.01) << i;
    }
    // Without a party the HUD neither draws nor takes the mouse.
    g_iPartyCount = 0;
    hud->Update();
    EXPECT_FALSE(hud->IsActive());
    glrec::Clear();
    hud->Render();
    EXPECT_TRUE(RecordedQuads().empty());
}

TEST_F(PartyWindows, OnlyTheLeaderHandsTheLeadershipOverByTheMembersFlag) {
    CNewUIPartyListWindow* hud = GetNewUIPartyListWindow();
    ASSERT_NE(hud, nullptr);
    hud->SetPos(561, 14);
    const struct {
        const char* what;
        std::vector<const char*> names;
        bool sends;
    } cases[] = {{"the hero leads", {"Hero", "Anna", "Toma"}, true},
                 {"another leads", {"Anna", "Hero", "Toma"}, false}};
    for (const auto& c : cases) {
        Party(c.names);
        hud->Update();
        // A point in row 2, 48 below the top row, which belongs to the member numbered 42. That
        // number is the last byte of the request.
        g_iMouseX = 561 + 55;
        g_iMouseY = 14 + 24 * 2 + 5;
        g_bMouseLeftPressed = true;
        // False in both cases: the HUD takes the click over its row even when the hero is no
        // leader and nothing is sent.
        EXPECT_FALSE(hud->UpdateMouseEvent()) << c.what;
        if (c.sends)
            EXPECT_EQ(Next(5), (std::vector<uint8_t>{0xC1, 0x05, 0xF3, 0x78, 42})) << c.what;
        else
            EXPECT_TRUE(wire.Quiet()) << c.what;
        g_bMouseLeftPressed = false;
    }
}

TEST_F(PartyWindows, AHoveredMemberBecomesTheTargetOfTheListedSkillsOfThreeBaseClasses) {
    CNewUIPartyListWindow* hud = GetNewUIPartyListWindow();
    ASSERT_NE(hud, nullptr);
    Party({"Hero", "Anna"});
    m_Hero->Key = 0x0101;
    // The skill in use is found through this slot, which is why each case writes its skill into
    // skills[4].
    m_Hero->SkillSlot = 4;
    const struct {
        const char* what;
        uint8_t heroClass;
        // The second case adds 0x18 to base class 2, which makes 0x1A. The grade bits have to be
        // left out before the classes are compared, or a graded hero would not be recognised.
        int skill;
        int16_t targetKey;
        bool selects;
    } cases[] = {
        {"base class 0, skill 16", 0, 16, 0x0202, true},
        {"base class 2 in its third grade, skill 217", 2 | 0x18, 217, 0x0202, true},
        {"base class 5, skill 423", 5, 423, 0x0202, true},
        {"base class 1 never selects", 1, 16, 0x0202, false},
        {"a skill off the list", 0, 17, 0x0202, false},
        {"skill 15 of class 0 on the hero's own key", 0, 15, 0x0101, false},
        {"skill 15 of class 0 on another", 0, 15, 0x0202, true},
    };
    for (const auto& c : cases) {
        m_Hero->Class = c.heroClass;
        m_Attributes->skills[4] = static_cast<uint16_t>(c.skill);
        g_Characters[12].Key = c.targetKey;
        // The link from the party row to the character table: row 1 points at character 12, whose
        // key decides whether the target is the hero.
        g_PartyList[1].characterIndex = 12;
        // The log of calls grows over the cases, so only the difference tells what this case did.
        const int before = fakes::Count("SetSelectedCharacter");
        EXPECT_EQ(hud->SelectSkillTarget(1), c.selects) << c.what;
        EXPECT_EQ(fakes::Count("SetSelectedCharacter") - before, c.selects ? 1 : 0) << c.what;
        if (c.selects) { EXPECT_EQ(fakes::Calls().back(), "SetSelectedCharacter 12") << c.what; }
    }
    // TearDown restores the party and the world but not the character table, so the entry used
    // here is reset by hand.
    g_Characters[12].Reset();
}

TEST_F(PartyWindows, BuffIconsStackLeftOfTheRowInColumnsOfTwo) {
    CNewUIPartyListWindow* hud = GetNewUIPartyListWindow();
    ASSERT_NE(hud, nullptr);
    hud->SetPos(561, 14);
    Party({"Hero", "Anna"});
    PartyMemberBuffs buffs = {};
    // Buffs find their row by the member's name. Anna is in row 1, so the icons start at 14 + 24 =
    // 38.
    std::strcpy(buffs.name, "Anna");
    buffs.count = 4;
    const uint8_t ids[4] = {1, 2, 85, 96};
    for (int j = 0; j < 4; ++j) buffs.entries[j].buff = ids[j];
    hud->SetMemberBuffs(buffs);
    hud->Update();
    glrec::Clear();
    hud->Render();
    std::vector<framework_test::Quad> icons;
    for (const auto& q : RecordedQuads())
        if (q.texture == TextureName(31751) || q.texture == TextureName(31752)) icons.push_back(q);
    ASSERT_EQ(icons.size(), 4u);
    const struct {
        int sheet;
        double x, y, u, v;
    } expected[4] = {
        {31751, 553, 38, 0, 0},
        {31751, 553, 49.5, 7.5 / 96, 0},
        {31752, 546.5, 38, 4 * 7.5 / 96, 0},
        {31752, 546.5, 49.5, 5 * 7.5 / 96, 10.5 / 96},
    };
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(icons[j].texture, TextureName(expected[j].sheet)) << j;
        EXPECT_NEAR(icons[j].x, expected[j].x, 0.01) << j;
        EXPECT_NEAR(icons[j].y, expected[j].y, 0.01) << j;
        EXPECT_NEAR(icons[j].w, 7.5, 0.01) << j;
        EXPECT_NEAR(icons[j].u, expected[j].u, 0.001) << j;
        EXPECT_NEAR(icons[j].v, expected[j].v, 0.001) << j;
    }
}

TEST_F(PartyWindows, TheHudFollowsTheFreeAreasRightEdge) {
    CNewUIPartyListWindow* hud = GetNewUIPartyListWindow();
    ASSERT_NE(hud, nullptr);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ui->Show(3);
    // 79 is the distance from the HUD's left to its right edge. No Update runs in between, so the
    // move has to happen as part of Show and Hide themselves.
    EXPECT_EQ(hud->GetX() + 79, GetFreeScreenWidth());
    ui->Hide(3);
    EXPECT_EQ(hud->GetX() + 79, GetFreeScreenWidth());
    // With the window closed the whole width of 640 is free again.
    EXPECT_EQ(hud->GetX(), 640 - 79);
}

}  // namespace

namespace {

TEST_F(PartyWindows, TheInvitationBoxAnswersTheInviterItShowsEvenAfterALaterInvitation) {
    g_iPartyRequestKey = 0x0123;
    CLayoutHolder<CPartyMsgBoxLayout> layout;
    ASSERT_TRUE(OpenMsgBox(&layout));
    VORN3B::CNewUIMessageBoxBase* box = VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox();
    ASSERT_NE(box, nullptr);
    // A second invitation arrives while the first box is open.
    g_iPartyRequestKey = 0x0456;
    // The handler is looked up and called directly, without a mouse click, and gets an empty
    // buffer because this answer needs no data.
    const korrim::xstreambuf none;
    box->FindMsgHandler(VORN3B::MSGBOX_MSG_OK)(box, none);
    // The request travels enciphered, so more than its six bytes are read from the wire. The key
    // ends the frame with its high byte first: 0x0123 is the first inviter, while the second would
    // give 04 56.
    EXPECT_EQ(Next(nettest::EncryptedSize(6)), (std::vector<uint8_t>{0xC1, 0x06, 0x41, 0x01, 0x01, 0x23}));
    VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
    g_iPartyRequestKey = 0;
}

}  // namespace
