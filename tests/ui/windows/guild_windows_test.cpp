// The guild windows: the member capacity, the tabs and their requests, the master's buttons and the
// boxes they open, the creation window's checks, mark and requests, and the sworn ranking window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "data/guild_mark_cache.h"
#include "data/text_table.h"
#include "fakes/fake_calls.h"
#include "hud_fixture.h"
#include "net/game_session.h"
#include "net/request_wire.h"
#include "platform/edit_field.h"
#include "support/gl_recorder.h"
#include "support/text_recorder.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/text_input_msgbox.h"
#include "ui/windows/social/guild_info_window.h"
#include "ui/windows/social/guild_make_window.h"
#include "ui/windows/social/guild_msgbox_layouts.h"
#include "ui/windows/social/guild_position_box.h"
#include "ui/windows/social/sworn_ranking.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr int VK_LBUTTON = 1;

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A packet's fixed-width text, padded with zeros. The text must not be longer than the width,
// because its full length is copied; a text of exactly that width ends without a zero.
Bytes Field(const char* text, size_t width) {
    Bytes b(width, 0);
    std::memcpy(b.data(), text, std::strlen(text));
    return b;
}

class GuildWindows : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        // The member table, the guild mark cache and the hero's key are globals that outlive a
        // test, so they are copied before the values below replace them.
        std::memcpy(m_SavedMembers, g_GuildMembers, sizeof m_SavedMembers);
        m_iSavedCount = g_GuildMemberCount;
        m_SavedSlot = g_GuildMarks[kSlot];
        m_SavedScratch = g_GuildMarks[1999];
        m_wSavedKey = g_HeroKey;
        std::strcpy(m_Hero->Name, "Hero");
        m_Hero->GuildStatus = 0x80;
        m_Hero->GuildIndex = kSlot;
        // The two bytes of the key differ, so a request that carries it also shows their order.
        g_HeroKey = 0x0A0B;
        g_GuildMarks[kSlot] = GuildMarkSlot{5, "", "Eagles", {}};
        // One member of each kind the tests need: the master, one without a position and one who
        // holds position 0x40. They stand in list rows 1, 2 and 3.
        Members({{"Hero", 0x80}, {"Anna", 0}, {"Toma", 0x40}});
        ASSERT_TRUE(wire.Open(244));
    }
    void TearDown() override {
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        Info()->ClearGuildMemberList();
        Info()->ClearUnionGuildList();
        std::memcpy(g_GuildMembers, m_SavedMembers, sizeof m_SavedMembers);
        g_GuildMemberCount = m_iSavedCount;
        g_GuildMarks[kSlot] = m_SavedSlot;
        g_GuildMarks[1999] = m_SavedScratch;
        g_HeroKey = m_wSavedKey;
        hud_test::HudTest::TearDown();
    }
    static CNewUIGuildInfoWindow* Info() { return GetNewUIGuildInfoWindow(); }
    static CNewUIGuildMakeWindow* Make() { return CNewUISystem::GetInstance()->GetNewUIGuildMakeWindow(); }
    // The table and the window's list as a member-list message leaves them; row 1 is the first member.
    static void Members(std::vector<std::pair<const char*, uint8_t>> members) {
        Info()->ClearGuildMemberList();
        g_GuildMemberCount = static_cast<int32_t>(members.size());
        for (size_t i = 0; i < members.size(); ++i) {
            GuildMemberInfo& m = g_GuildMembers[i];
            // The entry is cleared first, so that fields this helper does not set keep nothing
            // from the previous member.
            m = GuildMemberInfo{};
            std::strcpy(m.Name, members[i].first);
            m.Status = members[i].second;
        }
        // The list puts the newest entry in row 1, so the members are added from last to first.
        // The condition tests i before lowering it, which ends the loop at 0 although size_t
        // cannot go negative.
        for (size_t i = members.size(); i-- > 0;) Info()->AddGuildMember(g_GuildMembers[i]);
    }
    // Sets the cursor and a finished click but delivers nothing. The caller has to run the
    // window's UpdateMouseEvent afterwards.
    static void ClickAt(int x, int y) {
        g_iMouseX = x;
        g_iMouseY = y;
        CKeyStateTable& t = CKeyStateTable::GetInstance();
        t.Clear();
        t.StepKey(VK_LBUTTON, true);
        t.StepKey(VK_LBUTTON, false);
    }
    // The middle: the member tab's buttons overlap at their edges.
    static void ClickButton(VORN3B::CNewUIButton& b) { ClickAt(b.GetX() + 30, b.GetY() + 10); }
    // The tabs answer to the press, so the click made by ClickAt is cleared and only a press is
    // stepped. The tabs lie 56 pixels apart: tab 2 is clicked at x + 142.
    static void ClickTab(int tab) {
        ClickAt(Info()->GetX() + 30 + 56 * tab, Info()->GetY() + 80);
        CKeyStateTable& t = CKeyStateTable::GetInstance();
        t.Clear();
        t.StepKey(VK_LBUTTON, true);
        Info()->UpdateMouseEvent();
        t.Clear();
    }
    // Opening the window asks for the member list. Reading that request here leaves the wire ready
    // for what the test itself causes.
    void OpenInfo() {
        CNewUISystem::GetInstance()->Show(6);
        EXPECT_EQ(Next(3), (Bytes{0xC1, 3, 0x52}));
    }
    static VORN3B::CNewUIMessageBoxBase* CurrentBox() {
        return VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox();
    }
    // Works on the box that is current now, so a chain of boxes takes one call for each answer.
    static void Answer(int message) {
        VORN3B::CNewUIMessageBoxBase* box = CurrentBox();
        ASSERT_NE(box, nullptr);
        VORN3B::CNewUIMessageBoxMng::GetInstance()->PostMsg(box, message);
        // The answer, then in the next tick the close it posted.
        VORN3B::CNewUIMessageBoxMng::GetInstance()->Update();
        VORN3B::CNewUIMessageBoxMng::GetInstance()->Update();
    }
    // The tests that expect silence pass a shorter wait, as they always sit it out in full, and
    // then check for an empty result.
    Bytes Next(size_t size, int timeoutMs = 500) { return wire.Next(size, timeoutMs); }

    static constexpr int kSlot = 21;
    nettest::RequestWire wire;
    GuildMemberInfo m_SavedMembers[MAX_GUILD_MEMBERS];
    int32_t m_iSavedCount = 0;
    GuildMarkSlot m_SavedSlot{}, m_SavedScratch{};
    uint16_t m_wSavedKey = 0;
};

TEST(GuildCapacity, ATenthOfTheLevelAndForBaseClassFourTheLeadershipCappedAt80) {
    // For base class 4, level 400 and leadership 1000 give 40 + 100 = 140, capped at 80. Code 4 |
    // 8 still counts as class 4: 20 + 15 = 35. Other classes ignore the leadership. Tenths are cut
    // off, so level 9 gives 0 and leadership 9 adds nothing.
    const struct {
        uint8_t classCode;
        int level, leadership, capacity;
    } cases[] = {
        {4, 400, 1000, 80}, {4 | 8, 200, 150, 35}, {1, 400, 1000, 40}, {2, 9, 500, 0}, {4, 30, 9, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GuildMemberCapacity(c.classCode, c.level, c.leadership), c.capacity)
            << int(c.classCode) << " " << c.level << " " << c.leadership;
}

TEST_F(GuildWindows, TheMastersMemberLineShowsTheCapacityOthersTheCountAlone) {
    SetText(1362, "%d/%d");
    SetText(1310, "%d members");
    // Class 4 at level 400 with 1000 leadership reaches the cap, hence the 80 beside the three
    // members.
    m_Attributes->classCode = 4;
    m_Attributes->level = 400;
    m_Attributes->command = 1000;
    EXPECT_EQ(CNewUIGuildInfoWindow::MemberCountText(), "3/80");
    m_Hero->GuildStatus = 0x40;
    EXPECT_EQ(CNewUIGuildInfoWindow::MemberCountText(), "3 members");
}

TEST_F(GuildWindows, OpeningShowsTheMemberTabAndTheUnionListIsAskedOncePerVisit) {
    // The union tab sends its request only for a guild with a union, so the name has to be there
    // before the tab is clicked.
    std::strcpy(g_GuildMarks[kSlot].unionName, "Union");
    OpenInfo();
    ClickTab(0);
    EXPECT_EQ(Info()->GetCurrentTab(), 0);
    CNewUISystem::GetInstance()->Hide(6);
    OpenInfo();
    EXPECT_EQ(Info()->GetCurrentTab(), 1);
    // The second click on the same tab has to stay silent, since the list was asked for in this
    // visit. Hiding and showing the window starts a new visit, and the request is sent again.
    ClickTab(2);
    ClickTab(2);
    EXPECT_EQ(Next(3), (Bytes{0xC1, 3, 0xE9}));
    EXPECT_TRUE(Next(3, 200).empty());
    CNewUISystem::GetInstance()->Hide(6);
    OpenInfo();
    ClickTab(2);
    EXPECT_EQ(Next(3), (Bytes{0xC1, 3, 0xE9}));
}

TEST_F(GuildWindows, WithoutAUnionOrAGuildTheUnionTabAsksNothing) {
    // The first pass keeps the hero's guild but gives it no union name; the second leaves the hero
    // without a guild. The tab changes in both.
    for (int16_t index : {static_cast<int16_t>(kSlot), static_cast<int16_t>(-1)}) {
        m_Hero->GuildIndex = index;
        OpenInfo();
        ClickTab(2);
        EXPECT_EQ(Info()->GetCurrentTab(), 2);
        EXPECT_TRUE(Next(3, 200).empty()) << index;
        CNewUISystem::GetInstance()->Hide(6);
    }
}

TEST_F(GuildWindows, AppointingSendsTheKindByTheMembersPositionAndTheChosenCode) {
    // The kind tells whether the member already held a position: Anna has none and gets kind 1,
    // Toma has 0x40 and gets kind 2. The code follows the choice in the box, 64 for the first and
    // 32 for the second.
    const struct {
        int row;  // counted from 1, the first member first
        int choice;
        uint8_t kind, code;
        const char* name;
    } cases[] = {{2, 0, 1, 64, "Anna"}, {3, 1, 2, 32, "Toma"}};
    OpenInfo();
    for (const auto& c : cases) {
        Info()->GetMemberListBox().SetSelectLine(c.row);
        ClickButton(Info()->GetButton(1));
        Info()->UpdateMouseEvent();
        auto* box = dynamic_cast<VORN3B::CGuild_ToPerson_Position*>(CurrentBox());
        ASSERT_NE(box, nullptr) << c.name;
        // The box opens with the first position chosen, so Anna's case needs no choice before OK.
        EXPECT_EQ(box->GetChoice(), 0);
        if (c.choice == 1) Answer(MSGBOX_MSG_GUILD_POSITION_2);
        Answer(VORN3B::MSGBOX_MSG_OK);
        // The order is fixed: the talk ends, the appointment follows, and then the member list is
        // asked for anew so that the window shows the change.
        EXPECT_EQ(Next(3), (Bytes{0xC1, 3, 0x31})) << c.name;
        EXPECT_EQ(Next(15), Cat({{0xC1, 15, 0xE1, c.kind, c.code}, Field(c.name, 10)})) << c.name;
        EXPECT_EQ(Next(3), (Bytes{0xC1, 3, 0x52})) << c.name;
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
    }
}

// The position box's frame is 192 high, its back 222 x 182 under the top, five strips and the
// bottom, inside the 230 x 267 rectangle that takes the mouse.
TEST_F(GuildWindows, ThePositionBoxFrameIsShorterThanItsRectangle) {
    OpenInfo();
    Info()->GetMemberListBox().SetSelectLine(2);
    ClickButton(Info()->GetButton(1));
    Info()->UpdateMouseEvent();
    auto* box = dynamic_cast<VORN3B::CGuild_ToPerson_Position*>(CurrentBox());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetHeight(), 267);
    glrec::Clear();
    box->Render();
    const int x = box->GetX(), y = box->GetY();
    // The back begins 2 below the box's top and ends at 184. The top covers 0 to 67 and the bottom
    // 142 to 192, which leaves 75 pixels for the five strips between them.
    const struct {
        int texture;
        double x, y, w, h;
    } expected[] = {{31322, x + 0.0, y + 2.0, 222, 182}, {31319, x + 0.0, y + 0.0, 230, 67},
                    {31321, x + 0.0, y + 142.0, 230, 50}};
    const std::vector<framework_test::Quad> quads = framework_test::RecordedQuads();
    for (const auto& e : expected) {
        SCOPED_TRACE(e.texture);
        const double name = framework_test::TextureName(e.texture);
        // Finds the first quad with the texture; the check below keeps a missing one from being
        // dereferenced.
        const auto q = std::find_if(quads.begin(), quads.end(),
                                    [name](const framework_test::Quad& d) { return d.texture == name; });
        ASSERT_NE(q, quads.end());
        EXPECT_NEAR(q->x, e.x, 0.01);
        EXPECT_NEAR(q->y, e.y, 0.01);
        EXPECT_NEAR(q->w, e.w, 0.01);
        EXPECT_NEAR(q->h, e.h, 0.01);
    }
    const double middle = framework_test::TextureName(31320);
    EXPECT_EQ(std::count_if(quads.begin(), quads.end(),
                            [middle](const framework_test::Quad& d) { return d.texture == middle; }),
              5);
    VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
}

TEST_F(GuildWindows, CancellingAPositionSendsKindThreeAndOnlyHoldersQualify) {
    OpenInfo();
    Info()->GetMemberListBox().SetSelectLine(2);  // Anna holds no position
    ClickButton(Info()->GetButton(2));
    Info()->UpdateMouseEvent();
    EXPECT_EQ(CurrentBox(), nullptr);
    // Toma, in row 3, holds a position, so the same button now opens the question.
    Info()->GetMemberListBox().SetSelectLine(3);
    ClickButton(Info()->GetButton(2));
    Info()->UpdateMouseEvent();
    ASSERT_NE(CurrentBox(), nullptr);
    Answer(VORN3B::MSGBOX_MSG_OK);
    // Kind 3 takes the position away, so the code is 0. No end of the talk goes ahead of it here,
    // unlike with an appointment.
    EXPECT_EQ(Next(15), Cat({{0xC1, 15, 0xE1, 3, 0}, Field("Toma", 10)}));
}

TEST_F(GuildWindows, ExpellingAndLeavingEndInOneRequestThatNamesTheTarget) {
    // Both ways end in the same 0x53 request, and the name tells them apart: a member's name for
    // expelling, the hero's own for leaving. Row 0 stands for no selection.
    const struct {
        const char* what;
        uint8_t heroStatus;
        int button;
        int row;
        const char* name;
    } cases[] = {{"the master expels Anna", 0x80, 3, 2, "Anna"}, {"a member leaves", 0, 0, 0, "Hero"}};
    for (const auto& c : cases) {
        m_Hero->GuildStatus = c.heroStatus;
        // The hero's status is held twice, on the character and in the member table, and the two
        // are kept in step.
        g_GuildMembers[0].Status = c.heroStatus;
        OpenInfo();
        // The button for leaving is used on tab 0, while the window opens on tab 1, where the
        // expel button is.
        if (c.button == 0) ClickTab(0);
        if (c.row) Info()->GetMemberListBox().SetSelectLine(c.row);
        ClickButton(Info()->GetButton(c.button));
        Info()->UpdateMouseEvent();
        if (c.button == 3) {
            auto* warning = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(CurrentBox());
            ASSERT_NE(warning, nullptr);
            ASSERT_EQ(warning->GetLines().size(), 2u);
            EXPECT_TRUE(warning->GetLines()[1]->bold);
            Answer(VORN3B::MSGBOX_MSG_OK);  // the warning, then the password
        }
        auto* password = dynamic_cast<VORN3B::CNewUITextInputMsgBox*>(CurrentBox());
        ASSERT_NE(password, nullptr) << c.what;
        password->GetInputBox()->SetText("secret");
        Answer(VORN3B::MSGBOX_MSG_OK);
        // The 33 bytes are the 3 of the head, 10 for the name and 20 for the password.
        EXPECT_EQ(Next(33), Cat({{0xC1, 33, 0x53}, Field(c.name, 10), Field("secret", 20)})) << c.what;
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        CNewUISystem::GetInstance()->Hide(6);
    }
}

TEST_F(GuildWindows, LeavingTheUnionAsksTheServerUnlessTheGuildLeadsIt) {
    SetText(1387, "asked");
    GetNewUISystemLogWindow()->ClearAllLines();
    // The union is named differently from the guild, so the hero's guild is a member of it and not
    // its leader.
    std::strcpy(g_GuildMarks[kSlot].unionName, "Union");
    OpenInfo();
    ClickTab(2);
    ASSERT_EQ(Next(3), (Bytes{0xC1, 3, 0xE9}));
    ClickButton(Info()->GetButton(5));
    Info()->UpdateMouseEvent();
    // The request ends in the hero's key 0x0A0B, high byte first.
    EXPECT_EQ(Next(7), (Bytes{0xC1, 7, 0xE5, 1, 2, 0x0A, 0x0B}));
    ASSERT_EQ(GetNewUISystemLogWindow()->GetLineCount(), 1);
    EXPECT_STREQ(GetNewUISystemLogWindow()->GetLine(0)->text.c_str(), "asked");

    // A union that has the guild's own name is led by that guild. The same button then opens a box
    // and sends nothing.
    std::strcpy(g_GuildMarks[kSlot].unionName, "Eagles");
    ClickButton(Info()->GetButton(5));
    Info()->UpdateMouseEvent();
    EXPECT_TRUE(Next(7, 200).empty());
    EXPECT_NE(CurrentBox(), nullptr);
}

TEST_F(GuildWindows, RemovingAUnionGuildSendsItsNameButNeverTheOwnGuild) {
    std::strcpy(g_GuildMarks[kSlot].unionName, "Eagles");
    Info()->AddUnionGuild(nullptr, "Eagles", 10);
    Info()->AddUnionGuild(nullptr, "Hawks", 4);
    OpenInfo();
    ClickTab(2);
    ASSERT_EQ(Next(3), (Bytes{0xC1, 3, 0xE9}));
    Info()->GetUnionListBox().SetSelectLine(2);  // the own guild
    ClickButton(Info()->GetButton(4));
    Info()->UpdateMouseEvent();
    EXPECT_EQ(CurrentBox(), nullptr);
    Info()->GetUnionListBox().SetSelectLine(1);
    ClickButton(Info()->GetButton(4));
    Info()->UpdateMouseEvent();
    Answer(VORN3B::MSGBOX_MSG_OK);
    // The guild name's field is 8 bytes wide, against 10 for a member's name, which makes 12 with
    // the 4 bytes ahead of it.
    EXPECT_EQ(Next(12), Cat({{0xC1, 12, 0xEB, 1}, Field("Hawks", 8)}));
}

TEST_F(GuildWindows, TheMemberThumbFollowsTheCursorFromItsGrabAndScrollsWholeLines) {
    std::vector<std::string> names;
    std::vector<std::pair<const char*, uint8_t>> members;
    for (int i = 0; i < 40; ++i) names.push_back("M" + std::to_string(i));
    // The pointers are taken in a loop of their own once all names are stored: a growing vector
    // moves its strings, which would leave earlier pointers dangling. The names also have to live
    // until Members has copied them.
    for (const std::string& n : names) members.push_back({n.c_str(), 0});
    Members(members);
    OpenInfo();
    CNewUIGuildInfoWindow* w = Info();
    const int start = w->GetMemberListBox().GetScrollOffset();
    ASSERT_EQ(start, 40 - 18);  // the first members shown
    g_iMouseX = w->GetX() + 170;
    g_iMouseY = w->GetY() + 130;
    CKeyStateTable& t = CKeyStateTable::GetInstance();
    t.Clear();
    // The button is pressed on the thumb and stays down, which starts the drag that the steps
    // below continue.
    t.StepKey(VK_LBUTTON, true);
    EXPECT_FALSE(w->UpdateMouseEvent());
    ASSERT_TRUE(w->IsDragging());
    // The thumb travels 200 pixels for 22 lines, and part lines are dropped: 50 pixels are 5.5
    // lines and scroll 5. Positions beyond the ends are held at 200 and 0. Each dy counts from the
    // grab and not from the previous step.
    const struct {
        int dy, thumb, offset;
    } steps[] = {{100, 100, start - 11}, {50, 50, start - 5}, {500, 200, 0}, {-30, 0, start}};
    for (const auto& c : steps) {
        g_iMouseY = w->GetY() + 130 + c.dy;
        w->DragThumb();
        EXPECT_EQ(w->GetThumbPosition(), c.thumb) << c.dy;
        EXPECT_EQ(w->GetMemberListBox().GetScrollOffset(), c.offset) << c.dy;
    }
    // The drag ends at the first mouse pass that finds the button up, not at the release itself.
    t.StepKey(VK_LBUTTON, false);
    w->UpdateMouseEvent();
    EXPECT_FALSE(w->IsDragging());
}

TEST_F(GuildWindows, AHeroWithoutAGuildSeesNoTabsAndAMemberTheChosenOne) {
    // Status 255 is a hero without a guild, for whom no tab strip is drawn at all. The other two
    // see the strip and exactly one highlighted tab.
    const struct {
        uint8_t status;
        int tab;
        size_t strips;
    } cases[] = {{255, 1, 0}, {0x80, 1, 1}, {0x20, 0, 1}};
    for (const auto& c : cases) {
        m_Hero->GuildStatus = c.status;
        OpenInfo();
        // Tab 1 is already chosen when the window opens, so only another one has to be clicked.
        if (c.tab != 1) ClickTab(c.tab);
        glrec::Clear();
        Info()->Render();
        std::vector<framework_test::Quad> strips, chosen;
        for (const auto& q : framework_test::RecordedQuads()) {
            if (q.texture == framework_test::TextureName(31467)) strips.push_back(q);
            if (q.texture == framework_test::TextureName(31468)) chosen.push_back(q);
        }
        EXPECT_EQ(strips.size(), c.strips) << int(c.status);
        ASSERT_EQ(chosen.size(), c.strips) << int(c.status);
        // The highlight moves by 55 pixels for each tab: x + 12 for tab 0 and x + 67 for tab 1.
        if (c.strips) { EXPECT_NEAR(chosen[0].x, Info()->GetX() + 12 + 55 * c.tab, 0.01) << int(c.status); }
        CNewUISystem::GetInstance()->Hide(6);
    }
}

TEST_F(GuildWindows, AChallengeNamesTheChallengerAndOnlyARefusalForgetsTheWar) {
    SetText(430, "%s challenges");
    SetText(431, "war?");
    // Accepting sends 1 and keeps the war state, since the war is to follow. Refusing sends 0 and
    // clears the state once.
    const struct {
        int answer;
        uint8_t sent;
        int cleared;
    } cases[] = {{VORN3B::MSGBOX_MSG_OK, 1, 0}, {VORN3B::MSGBOX_MSG_CANCEL, 0, 1}};
    for (const auto& c : cases) {
        // Counted before each case, because the fake's calls add up over both of them.
        const int before = fakes::Count("ClearGuildWarState");
        CLayoutHolder<VORN3B::CGuildWarMsgBoxLayout> holder;
        ASSERT_TRUE(OpenMsgBox(&holder));
        auto* box = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(CurrentBox());
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->GetLines().size(), 2u);
        EXPECT_EQ(box->GetLines()[0]->text, "Rivals challenges");
        EXPECT_EQ(box->GetLines()[1]->text, "war?");
        Answer(c.answer);
        EXPECT_EQ(Next(4), (Bytes{0xC1, 4, 0x61, c.sent})) << c.answer;
        EXPECT_EQ(fakes::Count("ClearGuildWarState") - before, c.cleared) << c.answer;
        EXPECT_EQ(CurrentBox(), nullptr);
    }
}

class GuildMake : public GuildWindows {
protected:
    // Brings the creation window to step 1, the name and the mark, with its opening request
    // already read from the wire.
    void Start() {
        CNewUISystem::GetInstance()->Show(21);
        ClickButton(Make()->GetButton(0));
        Make()->UpdateMouseEvent();
        ASSERT_EQ(Next(4), (Bytes{0xC1, 4, 0x54, 1}));
        ASSERT_EQ(Make()->GetStep(), 1);
    }
    // Types the name and presses the button that leads to step 2. This overload would hide the
    // base class's Next for the wire, hence the using declaration after it.
    void Next(const char* name) {
        Make()->GetNameBox().SetText(name);
        ClickButton(Make()->GetButton(2));
        Make()->UpdateMouseEvent();
    }
    using GuildWindows::Next;
};

TEST_F(GuildMake, NameAndMarkChecksRunInOrder) {
    SetText(391, "bad characters");
    SetText(390, "too short");
    SetText(426, "no mark");
    // Each name fails at one check alone: \"abc_\" is long enough and painted but holds an
    // underscore, \"abc\" is one character short, and the first \"Abc1\" lacks just the mark. The
    // last case passes all three and moves on.
    const struct {
        const char* name;
        bool painted;
        const char* refusal;
    } cases[] = {
        {"abc_", true, "bad characters"}, {"abc", true, "too short"}, {"Abc1", false, "no mark"}, {"Abc1", true, nullptr},
    };
    for (const auto& c : cases) {
        Start();
        // The mark may still hold the previous case's cell, so it is wiped before each one. A
        // single coloured cell is enough to count as painted.
        std::memset(Make()->GetMark(), 0, 64);
        if (c.painted) Make()->GetMark()[9] = 3;
        Next(c.name);
        auto* box = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(CurrentBox());
        if (c.refusal) {
            ASSERT_NE(box, nullptr) << c.name;
            EXPECT_EQ(box->GetLines()[0]->text, c.refusal) << c.name;
            EXPECT_EQ(Make()->GetStep(), 1) << c.name;
        } else {
            EXPECT_EQ(box, nullptr) << c.name;
            EXPECT_EQ(Make()->GetStep(), 2) << c.name;
        }
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        CNewUISystem::GetInstance()->Hide(21);
        // Hiding the window sends the close in every case, whichever step it had reached. It has
        // to be read before the next Start.
        ASSERT_EQ(Next(4), (Bytes{0xC1, 4, 0x54, 0})) << c.name;
    }
}

TEST_F(GuildMake, CreatingSendsTheNameAndThePackedMarkThenTheClose) {
    Start();
    // Different values in neighbouring cells show the order within a byte: the 64 cells are packed
    // in pairs, the first in the high half, so 1 and 2 become 0x12. Cell 63 with 15 becomes 0x0F
    // in the last byte, 31.
    const uint8_t row[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::memset(Make()->GetMark(), 0, 64);
    std::memcpy(Make()->GetMark(), row, sizeof row);
    Make()->GetMark()[63] = 15;
    Next("Hawk");
    ASSERT_EQ(Make()->GetStep(), 2);
    // The union list draws its marks through the cache's scratch entry in between.
    Info()->AddUnionGuild(nullptr, "Other", 1);
    // Drawing the other guild writes to that scratch entry. The request below must still carry the
    // hero's drawing, so the mark cannot be kept there.
    Info()->GetUnionListBox().Render();
    ClickButton(Make()->GetButton(4));
    Make()->UpdateMouseEvent();
    Bytes mark(32, 0);
    mark[0] = 0x12, mark[1] = 0x34, mark[2] = 0x56, mark[3] = 0x78, mark[31] = 0x0F;
    // The 44 bytes are 4 of the head, 8 for the name and 32 for the packed mark.
    EXPECT_EQ(Next(44), Cat({{0xC1, 44, 0x55, 0}, Field("Hawk", 8), mark}));
    EXPECT_EQ(Next(4), (Bytes{0xC1, 4, 0x54, 0}));
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(21));
    // The keyboard goes back to the game with the hidden name box: the hot keys work again.
    EXPECT_FALSE(Make()->GetNameBox().HaveFocus());
    EXPECT_EQ(platform::GetFocusEditField(), nullptr);
}

TEST_F(GuildMake, PaletteClicksChooseTheColourAndClosingUnstartedStillSendsTheClose) {
    SetText(1303, "Create");
    CNewUISystem::GetInstance()->Show(21);
    CNewUISystem::GetInstance()->Hide(21);
    EXPECT_EQ(Next(4), (Bytes{0xC1, 4, 0x54, 0}));
    Start();
    // The cursor goes 5 pixels into the fourth of the palette's 20-pixel cells. That cell gives
    // colour 11, so a cell's place in the row is not its colour number.
    ClickAt(Make()->GetX() + 15 + 20 * 3 + 5, Make()->GetY() + 280 + 5);
    // The palette is driven by the mouse's pressed flag and the grid by its held flag, so the test
    // sets these directly. One is cleared before the other is set, to keep the two actions apart.
    g_bMouseLeftPressed = true;
    Make()->UpdateMouseEvent();
    EXPECT_EQ(g_GuildMarkColor, 11);
    g_bMouseLeftPressed = false;
    g_bMouseLeftHeld = true;
    // The grid starts at 50, 100 with cells of 15 pixels. One pixel inside column 2 of row 1 is
    // cell 8 * 1 + 2 = 10.
    g_iMouseX = Make()->GetX() + 50 + 15 * 2 + 1;
    g_iMouseY = Make()->GetY() + 100 + 15 * 1 + 1;
    Make()->UpdateMouseEvent();
    g_bMouseLeftHeld = false;
    EXPECT_EQ(Make()->GetMark()[8 * 1 + 2], 11);
    // The chosen colour is a global that the fixture does not give back, so the test resets it.
    g_GuildMarkColor = 0;
}

// The editor's grid and the confirmation's mark stand in frames of two edge textures.
TEST_F(GuildMake, TheEditorAndTheConfirmationFrameTheMark) {
    // In step 1 the frame lies 5 pixels outside the grid on each side: the grid starts at 50, 100
    // and is 8 * 15 = 120 wide, which makes 130 from 45, 95.
    const struct {
        int step;
        double x, y, w, h;
    } cases[] = {{1, 45, 95, 130, 130}, {2, 72, 70, 53, 53}};
    CNewUISystem::GetInstance()->Show(21);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The step is set directly, so neither a name nor a mark is needed to draw the
        // confirmation.
        Make()->SetStep(c.step);
        glrec::Clear();
        Make()->Render();
        const double x = Make()->GetX() + c.x, y = Make()->GetY() + c.y;
        const double line = framework_test::TextureName(31073), side = framework_test::TextureName(31054);
        // Both horizontal edges use one texture and both vertical ones the other, all 2 pixels
        // thick. The lower edge is one pixel longer than the upper.
        const framework_test::Quad edges[] = {{line, x, y, c.w, 2},
                                              {line, x, y + c.h, c.w + 1, 2},
                                              {side, x, y, 2, c.h},
                                              {side, x + c.w, y, 2, c.h}};
        const std::vector<framework_test::Quad> quads = framework_test::RecordedQuads();
        for (const auto& e : edges) {
            // The edges may be drawn in any order and among other quads of the same texture, so
            // each one is searched for by its place and size.
            EXPECT_TRUE(std::any_of(quads.begin(), quads.end(), [&e](const framework_test::Quad& d) {
                return d.texture == e.texture && std::abs(d.x - e.x) < 0.01 && std::abs(d.y - e.y) < 0.01 &&
                       std::abs(d.w - e.w) < 0.01 && std::abs(d.h - e.h) < 0.01;
            })) << e.x << ", " << e.y << " " << e.w << " x " << e.h;
        }
    }
    CNewUISystem::GetInstance()->Hide(21);
    EXPECT_EQ(Next(4), (Bytes{0xC1, 4, 0x54, 0}));
}

class SwornRanking : public GuildWindows {
protected:
    static CNewUISwornRanking* Window() { return GetNewUISwornRanking(); }
};

TEST(SwornMarks, GradesCountDownTheSheetAndOnlyFactionOneTakesTheFirstSheet) {
    // The cell is 14 minus the grade, counted along rows of five: grade 1 is cell 13, column 3 of
    // row 2, and grade 9 is cell 5, column 0 of row 1. Grades 0 and 15 lie outside 1 to 14 and
    // take the first cell.
    const struct {
        int faction, grade, texture, column, row;
    } cases[] = {
        {1, 14, 31771, 0, 0}, {1, 1, 31771, 3, 2}, {2, 0, 31772, 0, 0}, {3, 9, 31772, 0, 1}, {1, 15, 31771, 0, 0},
    };
    for (const auto& c : cases) {
        const SwornMarkCell cell = GetSwornMarkCell(c.faction, c.grade);
        EXPECT_EQ(cell.texture, c.texture) << c.faction << " " << c.grade;
        EXPECT_EQ(cell.column, c.column) << c.faction << " " << c.grade;
        EXPECT_EQ(cell.row, c.row) << c.faction << " " << c.grade;
    }
}

// The ranking and the contribution points stand right-aligned in their 170-wide rows that begin at the
// window's left edge, inside the window, not in a box ending there.
TEST_F(SwornRanking, TheRankingAndPointsStandRightAlignedInTheirRows) {
    CNewUISwornRanking* w = Window();
    ASSERT_NE(w, nullptr);
    SetText(3099, "%s");
    // SetFamily refuses a hero without a faction, so one is set first.
    m_Hero->SwornFaction = 1;
    ASSERT_TRUE(w->SetFamily());
    w->SetRanking(42);
    w->SetContribution(7);
    textrec::Install();
    w->Render();
    // The window draws other texts too. The two figures are copied out by their content, and the
    // copies remain valid after the renderer is released.
    std::vector<textrec::Text> figures;
    for (const textrec::Text& t : textrec::Texts())
        if (t.text == "42" || t.text == "7") figures.push_back(t);
    CUIRenderText::GetInstance()->Release();
    ASSERT_EQ(figures.size(), 2u);
    for (const textrec::Text& t : figures) {
        SCOPED_TRACE(t.text);
        EXPECT_EQ(t.x, w->GetX());
        EXPECT_EQ(t.y, w->GetY() + (t.text == "42" ? 157 : 180));
        EXPECT_EQ(t.boxWidth, 170);
        EXPECT_EQ(t.alignment, 4) << "right-aligned inside the box from x";
    }
}

TEST_F(SwornRanking, OpeningAsksForTheFiguresAndTheSettersClampThem) {
    CNewUISwornRanking* w = Window();
    ASSERT_NE(w, nullptr);
    CNewUISystem::GetInstance()->Show(75);
    // Opening sends one request for the figures; the setters tested below take the values.
    EXPECT_EQ(Next(4), (Bytes{0xC1, 4, 0xF8, 0x0B}));
    EXPECT_EQ(w->GetX(), 450);
    // Zero and negative ranks are refused and read as a dash. A rank of ten digits is accepted,
    // but its text is cut after nine.
    const struct {
        int32_t rank;
        bool ok;
        const char* text;
    } ranks[] = {{0, false, "-"}, {-3, false, "-"}, {42, true, "42"}, {1234567890, true, "123456789"}};
    for (const auto& r : ranks) {
        EXPECT_EQ(w->SetRanking(r.rank), r.ok) << r.rank;
        EXPECT_STREQ(w->GetRanking(), r.text) << r.rank;
    }
    w->SetContribution(-8);
    EXPECT_EQ(w->GetContribution(), 0);
    // A negative number of points to the next grade is stored as -1, whereas a negative
    // contribution becomes 0.
    w->SetNextGradePoints(-2);
    EXPECT_EQ(w->GetNextGradePoints(), -1);
}

// The explanation under the figures: both texts wrapped in the box beside the bar, which shows only
// when they overflow and scrolls them by whole lines.
TEST_F(SwornRanking, TheExplanationFillsTheBoxAndTheBarShowsOnlyWhenItOverflows) {
    CNewUISwornRanking* w = Window();
    ASSERT_NE(w, nullptr);
    CNewUISystem::GetInstance()->Show(75);
    SetText(3101, "Short");
    SetText(3102, "Words");
    w->Update();
    // Each of the two texts fills one line, and the box puts a space in front of every line.
    EXPECT_EQ(w->GetTextBox().GetLineCount(), 2);
    EXPECT_STREQ(w->GetTextBox().GetLineText(0), " Short");
    EXPECT_FALSE(w->GetScrollBar().IsVisible());

    // The \"#\" separates lines, so the 30 words give 30 lines and text 3102 adds the 31st.
    std::string many;
    for (int i = 0; i < 30; ++i) many += (i ? "#" : "") + std::string("Line");
    SetText(3101, many.c_str());
    w->Update();
    w->Update();  // refilled each tick, not appended
    // Two updates have run by now. Had the second appended its lines, the count would be 62.
    const int lines = w->GetTextBox().GetLineCount();
    EXPECT_EQ(lines, 31);
    EXPECT_GT(w->GetTextBox().GetMaxScroll(), 0);
    EXPECT_TRUE(w->GetScrollBar().IsVisible());
    CNewUISystem::GetInstance()->Hide(75);
}

TEST_F(SwornRanking, TheFamilyNamesTheFactionOrRefusesWithTextThreeThousandNinetyFour) {
    SetText(3092, "FirstFaction");
    SetText(3093, "Second");
    SetText(3094, "none");
    // Factions 1 and 3 share text 3092, and faction 2 has 3093. The name is cut after nine
    // characters, so \"FirstFaction\" becomes \"FirstFact\". Faction 0 is refused and leaves one
    // line in the system log.
    const struct {
        uint8_t faction;
        bool ok;
        const char* name;
    } cases[] = {{1, true, "FirstFact"}, {3, true, "FirstFact"}, {2, true, "Second"}, {0, false, nullptr}};
    for (const auto& c : cases) {
        // Emptied for each case, so that the single line counted after a refusal belongs to that
        // refusal.
        GetNewUISystemLogWindow()->ClearAllLines();
        m_Hero->SwornFaction = c.faction;
        EXPECT_EQ(Window()->SetFamily(), c.ok) << int(c.faction);
        if (c.ok) EXPECT_STREQ(Window()->GetFactionName(), c.name);
        else EXPECT_EQ(GetNewUISystemLogWindow()->GetLineCount(), 1);
    }
}

TEST_F(SwornRanking, GradeTitlesComeFromOneTextAndOutOfRangeGradesReadTheLast) {
    // Builds \"T1#T2#...#T14\", one title for each grade in rising order, split at the \"#\".
    std::string titles;
    for (int i = 1; i <= 14; ++i) titles += (i > 1 ? "#T" : "T") + std::to_string(i);
    SetText(3104, titles.c_str());
    // The titles are cut from the text at this call, so the text has to be set before it.
    Window()->BuildGradeTitles();
    EXPECT_STREQ(Window()->GetGradeTitle(1), " T1");
    EXPECT_STREQ(Window()->GetGradeTitle(14), " T14");
    // Grade 0 has no title of its own and reads the one of grade 14, so the lookup never leaves
    // the table.
    EXPECT_STREQ(Window()->GetGradeTitle(0), " T14");
}

}  // namespace
