// The castle's NPC windows as a player uses them: the castle window's pages, boxes and requests, the
// guard's registration and lists, the gateman's fee and entry, the gate lever and the lucky coins.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "data/guild_mark_cache.h"
#include "net/request_wire.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/senatus_info.h"
#include "ui/windows/events/castle_msgbox_layouts.h"
#include "ui/windows/siege/castle_window.h"
#include "ui/windows/siege/catapult_window.h"
#include "ui/windows/events/exchange_lucky_coin.h"
#include "ui/windows/siege/gate_keeper.h"
#include "ui/windows/siege/gate_switch_window.h"
#include "ui/windows/siege/gateman_window.h"
#include "ui/windows/siege/guard_window.h"
#include "ui/windows/siege/guards_man.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/events/registration_lucky_coin.h"

namespace {

using Bytes = std::vector<uint8_t>;
// Drives the castle NPC windows through simulated mouse and key input and compares the requests
// they send byte by byte. A test fills the global siege or gate data, shows a window by its id,
// takes the opening request off the wire where there is one, then clicks and reads what follows.
// Wire reads are in order, so a request left unread would turn up in the next comparison. Button
// locks are often refreshed by drawing, which is why Render comes before many of the clicks. The
// fixture swaps the global data for fresh objects and puts the old ones back afterwards.
constexpr int kGuard = 22, kCastle = 23, kGateman = 24, kGateSwitch = 25, kCatapult = 26, kMix = 9, kRegister = 61,
              kExchange = 62;
// The short frame read when the guard, gateman, lever or catapult window ends its talk. The castle
// and lucky coin windows send the other one, so a test must expect the frame that belongs to its
// window.
const Bytes kTalkEnd = {0xC1, 0x03, 0x31};
const Bytes kMixExit = {0xC1, 0x03, 0x87};

// Shares one request wire and fresh siege data among the tests. The helpers hide the input steps,
// so a test body reads as a list of player actions and the frames they cause.
class CastleWindows : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // checked here before the rest runs on a half-built HUD.
        if (HasFatalFailure()) return;
        m_SavedSenatus = g_SenatusInfo;
        m_SavedGuards = g_GuardsMan;
        // Selections, rates, registration and similar state live in globals and would leak from
        // one test into the next. Fresh objects give each test the same start.
        g_SenatusInfo = CSenatusInfo();
        g_GuardsMan = CUIGuardsMan();
        g_pGateKeeper = &m_Keeper;
        // Short templates stand in for the game's texts, so a test can spell out the whole line it
        // expects. Template 1553 gives "Step 2 for 1,000,000 zen" once the amount has been
        // grouped.
        SetText(1617, "Cost %d");
        SetText(1553, "Step %d for %d zen");
        SetText(1566, "First %d");
        SetText(1567, "Second %d");
        ASSERT_TRUE(wire.Open(247));
    }
    void TearDown() override {
        CNewUISystem* ui = CNewUISystem::GetInstance();
        // Hiding comes first, while the test's own siege and gate data is still installed, because
        // closing a window runs its code and may send a request.
        for (int id : {kGuard, kCastle, kGateman, kGateSwitch, kCatapult, kMix, kRegister, kExchange}) ui->Hide(id);
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        g_SenatusInfo = m_SavedSenatus;
        g_GuardsMan = m_SavedGuards;
        g_pGateKeeper = m_SavedKeeper;
        g_bMouseLeftPressed = false;
        // The escape tests leave their key down, so the key table has to be emptied here or the
        // next test would start with a pressed key.
        CKeyStateTable::GetInstance().Clear();
        platform::ResetClockHooks();
        hud_test::HudTest::TearDown();
    }
    template <class W>
    static W* Window(int id) {
        // The dynamic cast yields null when the id belongs to a window of another class, so a
        // wrong id does not pass as the wanted type.
        return dynamic_cast<W*>(CNewUISystem::GetInstance()->GetNewUIWindow(id));
    }
    // A press and release at the point, through the window's mouse pass.
    template <class W>
    static void ClickAt(W* window, int x, int y) {
        g_iMouseX = x;
        g_iMouseY = y;
        // Both key steps run before the single mouse pass, so the window sees the button already
        // released over the point. The table is cleared afterwards so that a later pass does not
        // see the same release again.
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
        window->UpdateMouseEvent();
        CKeyStateTable::GetInstance().Clear();
    }
    template <class W>
    static void Click(W* window, VORN3B::CNewUIButton& button) {
        // The cursor goes 12 pixels in from the button's top left corner, so a button must be
        // larger than that in both directions for the click to land.
        ClickAt(window, button.GetX() + 12, button.GetY() + 12);
    }
    // A tab pressed in the window's update pass.
    template <class W>
    static void PressTab(W* window, VORN3B::CNewUIRadioGroupButton& tabs, int tab) {
        int x = 0, y = 0;
        // The tab's position is asked from the group, so the press follows the layout. Unlike
        // ClickAt this sends no release, and it runs Update instead of the mouse pass.
        tabs.GetButtonPos(tab, &x, &y);
        g_iMouseX = x + 5;
        g_iMouseY = y + 5;
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        window->Update();
        CKeyStateTable::GetInstance().Clear();
    }
    // The parameters are not in the record's order: life comes before defence and recovery here,
    // while the record stores defence and recovery first. Keep the mapping below in step with the
    // struct, since swapped int fields would still compile.
    static SenatusNpcRecord Record(int kind, int index, int maxHP, int hp, int defense, int recovery, bool exists) {
        return SenatusNpcRecord{kind, index, defense, recovery, maxHP, hp, static_cast<uint8_t>(exists)};
    }
    // Callers test the result against null to learn whether a confirmation box has been opened.
    static VORN3B::CNewUICommonMessageBox* Confirmation() { return VORN3B::CCastleMsgBoxLayout::GetMsgBox(); }
    static std::vector<std::string> Lines(const VORN3B::CNewUICommonMessageBox* box) {
        std::vector<std::string> lines;
        for (const VORN3B::MsgBoxTextLine* l : box->GetLines()) lines.push_back(l->text);
        return lines;
    }
    // The castle window open on a page, its opening requests taken off the wire.
    CNewUICastleWindow* OpenCastle(int tab) {
        // Opening sends three requests in a fixed order. They are taken off here so that a later
        // Quiet or Next in the test sees just what the player's action caused.
        CNewUISystem::GetInstance()->Show(kCastle);
        for (const Bytes& b : {Bytes{0xC1, 4, 0xB3, 1}, Bytes{0xC1, 4, 0xB3, 2}, Bytes{0xC1, 4, 0xB2, 8}})
            EXPECT_EQ(wire.Next(b.size()), b);
        CNewUICastleWindow* w = Window<CNewUICastleWindow>(kCastle);
        // Tab 0 is the page the window opens on, so a press is needed for the others only.
        if (tab != 0) PressTab(w, w->GetTabs(), tab);
        return w;
    }
    void HeroInGuild(uint8_t status, int level, const char* guild, const char* alliance) {
        m_Hero->GuildStatus = status;
        m_Attributes->level = static_cast<uint16_t>(level);
        // The hero points to slot 5 of the guild mark table. The slot is cleared before the names
        // are copied, so nothing of an earlier case remains, and both names must fit their fields
        // because strcpy does not check.
        m_Hero->GuildIndex = 5;
        std::memset(&g_GuildMarks[5], 0, sizeof g_GuildMarks[5]);
        std::strcpy(g_GuildMarks[5].guildName, guild);
        std::strcpy(g_GuildMarks[5].unionName, alliance);
    }
    // The guard window open in a siege state, from its talk answer.
    CNewUIGuardWindow* OpenGuard(int state, const char* owner = "") {
        // The frame starts as zeros, so the owner's name at byte 24 ends in a zero as long as it
        // is shorter than the 22 bytes left. Byte 5 carries the siege state that decides what the
        // pages offer.
        Bytes talk(46, 0);
        talk[0] = 0xC1;
        talk[1] = 46;
        talk[2] = 0xB2;
        talk[4] = 1;
        talk[5] = static_cast<uint8_t>(state);
        std::memcpy(&talk[24], owner, std::strlen(owner));
        CNewUISystem::GetInstance()->Show(kGuard);
        // The window asks for the state when it is shown. The test takes that request and hands
        // over the answer itself, since no server is there to reply.
        EXPECT_EQ(wire.Next(4), (Bytes{0xC1, 4, 0xB2, 3}));
        CNewUIGuardWindow* w = Window<CNewUIGuardWindow>(kGuard);
        EXPECT_TRUE(w->SetSiegeInfo(talk.data()));
        return w;
    }

    nettest::RequestWire wire;
    CSenatusInfo m_SavedSenatus;
    CUIGuardsMan m_SavedGuards;
    // The gateman's data a manager would own, in place of whatever stood before the test.
    CUIGateKeeper m_Keeper;
    // Initialised when the fixture is constructed, which is before SetUp redirects the global
    // pointer, so it holds the earlier keeper for TearDown to put back.
    CUIGateKeeper* m_SavedKeeper = g_pGateKeeper;
};

TEST_F(CastleWindows, OpeningStartsOnTheGatesAndAsksInOrderAndClosingEndsTheMixTalkOnce) {
    // Selections other than 0 are set first, so the later checks for 0 prove that opening resets
    // them and did not just find them untouched.
    g_SenatusInfo.SelectGate(4);
    g_SenatusInfo.SelectStatue(2);
    CNewUICastleWindow* w = OpenCastle(2);
    EXPECT_EQ(w->GetCurrentTab(), 2);
    CNewUISystem::GetInstance()->Hide(kCastle);
    EXPECT_EQ(wire.Next(3), kMixExit);
    // One frame has been read and the wire must now be empty, which catches a second exit sent by
    // the same closing.
    EXPECT_TRUE(wire.Quiet());
    w = OpenCastle(0);
    EXPECT_EQ(w->GetCurrentTab(), 0);
    EXPECT_EQ(g_SenatusInfo.GetSelectedGateIndex(), 0);
    EXPECT_EQ(g_SenatusInfo.GetSelectedStatueIndex(), 0);
    // The fourth tab hands over to the mix window; this window loses only its flag, so no 87 now.
    PressTab(w, w->GetTabs(), 3);
    EXPECT_EQ(wire.Next(4), (Bytes{0xC1, 4, 0xBD, 0x09})) << "the mix window's own opening";
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(kMix));
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(kCastle));
    EXPECT_TRUE(wire.Quiet());
}

// Sets one record per case, clicks its button, checks the price line and then confirms. Opening
// has reset the selection to 0, so the record in slot 0 is the one acted on. Its own index is 1,
// and the request carries that 1 and not the slot number.
TEST_F(CastleWindows, AConfirmedActionSendsTheRequestOfTheSelectedRecordAsItStandsAtOk) {
    const struct {
        const char* what;
        int tab;
        SenatusNpcRecord record;
        int button;
        std::vector<std::string> lines;  // the middle line of the box
        // Numbers go low byte first: kind 277 is 0x115 and is sent as 15 01 00 00. Upgrades add
        // two more numbers, the type and the new value. Life 2,500,000 is 0x2625A0, so it ends in
        // A0 25 26 00, and recovery 2 asks for 3.
        Bytes request;
    } cases[] = {
        {"a destroyed gate is bought back", 0, Record(277, 1, 1900000, 0, 0, 0, false), CNewUICastleWindow::BTN_BUY,
         {"Cost 9,500,000"}, {0xC1, 12, 0xB2, 5, 0x15, 1, 0, 0, 1, 0, 0, 0}},
        {"a damaged gate is repaired", 0, Record(277, 1, 1900000, 1899000, 1, 0, true), CNewUICastleWindow::BTN_REPAIR,
         {"Cost 1,005,000"}, {0xC1, 12, 0xB2, 6, 0x15, 1, 0, 0, 1, 0, 0, 0}},
        {"a gate's life at level 0 goes to 2,500,000", 0, Record(277, 1, 1900000, 1900000, 0, 0, true),
         CNewUICastleWindow::BTN_HP, {"Step 2 for 1,000,000 zen"},
         {0xC1, 20, 0xB2, 7, 0x15, 1, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 0xA0, 0x25, 0x26, 0}},
        {"a gate at life level 1 shows step 3", 0, Record(277, 1, 2500000, 2500000, 0, 0, true),
         CNewUICastleWindow::BTN_HP, {"Step 3 for 1,000,000 zen"},
         {0xC1, 20, 0xB2, 7, 0x15, 1, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 0xE0, 0x67, 0x35, 0}},
        {"a statue at life level 1 shows step 5", 1, Record(283, 1, 2200000, 2200000, 0, 0, true),
         CNewUICastleWindow::BTN_HP, {"Step 5 for 1,000,000 zen"},
         {0xC1, 20, 0xB2, 7, 0x1B, 1, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 0x40, 0xE1, 0x33, 0}},
        {"a statue's life at level 0 goes to 2,200,000", 1, Record(283, 1, 1500000, 1500000, 0, 0, true),
         CNewUICastleWindow::BTN_HP, {"Step 3 for 1,000,000 zen"},
         {0xC1, 20, 0xB2, 7, 0x1B, 1, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 0xC0, 0x91, 0x21, 0}},
        {"a statue's recovery", 1, Record(283, 1, 1500000, 1500000, 0, 2, true), CNewUICastleWindow::BTN_RECOVERY,
         {"Step 7 for 5,000,000 zen"},
         {0xC1, 20, 0xB2, 7, 0x1B, 1, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CNewUICastleWindow* w = OpenCastle(c.tab);
        *(c.tab == 0 ? g_SenatusInfo.GetGate(0) : g_SenatusInfo.GetStatue(0)) = c.record;
        w->Render();  // the page sets the buttons' locks
        Click(w, w->GetButton(c.button));
        VORN3B::CNewUICommonMessageBox* box = Confirmation();
        ASSERT_NE(box, nullptr);
        // The size is asserted before the middle line is read, because indexing a shorter list
        // would be out of range.
        ASSERT_EQ(Lines(box).size(), 3u);
        EXPECT_EQ(Lines(box)[1], c.lines[0]);
        EXPECT_TRUE(wire.Quiet()) << "nothing leaves before OK";
        // The OK handler is called directly, so the test does not depend on where the box places
        // its button.
        VORN3B::CCastleMsgBoxLayout::OkBtnDown(box, {});
        EXPECT_EQ(wire.Next(c.request.size()), c.request);
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        // Each case closes the window and reads the exit frame, because the next OpenCastle
        // expects its first opening request at the head of the wire.
        CNewUISystem::GetInstance()->Hide(kCastle);
        EXPECT_EQ(wire.Next(3), kMixExit);
    }
}

// A pending action outside 1 to 10 confirms nothing: the box closes and no request leaves.
TEST_F(CastleWindows, AConfirmationOfNoKnownActionSendsNothing) {
    CNewUICastleWindow* w = OpenCastle(0);
    for (int action : {0, 11, -1}) {
        SCOPED_TRACE(action);
        w->SetCastleAction(action);
        // The box is opened directly and not through a page button, so that the unknown action set
        // above is the one still pending at OK.
        VORN3B::CNewUICommonMessageBox* box = OpenLayoutMsgBox<VORN3B::CCastleMsgBoxLayout>();
        ASSERT_NE(box, nullptr);
        VORN3B::CCastleMsgBoxLayout::OkBtnDown(box, {});
        EXPECT_TRUE(wire.Quiet());
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
    }
    CNewUISystem::GetInstance()->Hide(kCastle);
    EXPECT_EQ(wire.Next(3), kMixExit);
}

// The window stays open while the record in slot 0 changes from case to case. Render has to follow
// each change, since it brings the locks in line with the record before the click.
TEST_F(CastleWindows, LockedAndUndrawnButtonsTakeNoClick) {
    const struct {
        const char* what;
        // The maximum life tells the life level: a gate has 1,900,000 at level 0 and 2,500,000 at
        // level 1, and 5,200,000 is level 3, where no further step is offered.
        SenatusNpcRecord record;
        int button;
    } cases[] = {
        {"repair at full life", Record(277, 1, 1900000, 1900000, 0, 0, true), CNewUICastleWindow::BTN_REPAIR},
        {"life at level 3", Record(277, 1, 5200000, 5200000, 0, 0, true), CNewUICastleWindow::BTN_HP},
        {"defence at level 3", Record(277, 1, 1900000, 1900000, 3, 0, true), CNewUICastleWindow::BTN_DEFENSE},
        {"buy while the gate stands", Record(277, 1, 1900000, 1000, 0, 0, true), CNewUICastleWindow::BTN_BUY},
        {"repair of a destroyed gate", Record(277, 1, 1900000, 0, 0, 0, false), CNewUICastleWindow::BTN_REPAIR},
    };
    CNewUICastleWindow* w = OpenCastle(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        *g_SenatusInfo.GetGate(0) = c.record;
        w->Render();
        Click(w, w->GetButton(c.button));
        // A confirmation box is the sign of an accepted click. A quiet wire would prove nothing
        // here, as requests leave after OK and not on the click.
        EXPECT_TRUE(VORN3B::CNewUIMessageBoxMng::GetInstance()->IsEmpty());
    }
}

TEST_F(CastleWindows, AMapClickSelectsTheIconUnderTheCursorOnlyWhileThePressFlagIsSet) {
    CNewUICastleWindow* w = OpenCastle(0);
    const int x = w->GetX(), y = w->GetY();
    // Three pixels into the fourth icon, taken from the window's own icon table so that the test
    // follows a change of the layout.
    g_iMouseX = x + CASTLE_GATE_ICONS[3].dx + 3;
    g_iMouseY = y + CASTLE_GATE_ICONS[3].dy + 3;
    w->UpdateMouseEvent();
    EXPECT_EQ(g_SenatusInfo.GetSelectedGateIndex(), 0) << "no press";
    // The map reads this global flag and not the key table, so ClickAt would not be enough to
    // select an icon.
    g_bMouseLeftPressed = true;
    w->UpdateMouseEvent();
    EXPECT_EQ(g_SenatusInfo.GetSelectedGateIndex(), 3);
    g_iMouseX = x + 20;  // inside the map, between the icons
    g_iMouseY = y + 80;
    w->UpdateMouseEvent();
    // A press that hits no icon keeps the selection, so the page still has a gate to act on.
    EXPECT_EQ(g_SenatusInfo.GetSelectedGateIndex(), 3);
}

TEST_F(CastleWindows, TheRatesMoveWithinZeroToThreeAndLeaveOnlyOnTheConfirmedApplyHighByteFirst) {
    CNewUICastleWindow* w = OpenCastle(2);
    // Five clicks overshoot the range on purpose, and the rate stops at 3. For the second rate,
    // going down from 0 must stay at 0, otherwise the following up click would end at 0 and not at
    // 1.
    for (int i = 0; i < 5; ++i) Click(w, w->GetButton(CNewUICastleWindow::BTN_RATE1_UP));
    Click(w, w->GetButton(CNewUICastleWindow::BTN_RATE2_DOWN));
    Click(w, w->GetButton(CNewUICastleWindow::BTN_RATE2_UP));
    EXPECT_EQ(g_SenatusInfo.GetFirstRate(), 3);
    EXPECT_EQ(g_SenatusInfo.GetSecondRate(), 1);
    EXPECT_TRUE(wire.Quiet());
    Click(w, w->GetButton(CNewUICastleWindow::BTN_APPLY));
    ASSERT_NE(Confirmation(), nullptr);
    EXPECT_EQ(Lines(Confirmation())[0], "First 3");
    VORN3B::CCastleMsgBoxLayout::OkBtnDown(Confirmation(), {});
    // One apply sends two frames, the first rate and then the second. Byte 4 tells which rate it
    // is, and the value fills four bytes with the high byte first, so 3 becomes 00 00 00 03.
    EXPECT_EQ(wire.Next(9), (Bytes{0xC1, 9, 0xB2, 9, 1, 0, 0, 0, 3}));
    EXPECT_EQ(wire.Next(9), (Bytes{0xC1, 9, 0xB2, 9, 2, 0, 0, 0, 1}));
}

TEST_F(CastleWindows, TheWithdrawalSendsItsAmountLowByteFirstAndIgnoresZeroAndEmpty) {
    CNewUICastleWindow* w = OpenCastle(2);
    Click(w, w->GetButton(CNewUICastleWindow::BTN_WITHDRAW));
    VORN3B::CNewUITextInputMsgBox* box = VORN3B::CCastleWithdrawMsgBoxLayout::GetMsgBox();
    ASSERT_NE(box, nullptr);
    for (const char* ignored : {"", "0"}) {
        box->GetInputBox()->SetText(ignored);
        VORN3B::CCastleWithdrawMsgBoxLayout::OkBtnDown(box, {});
        EXPECT_TRUE(wire.Quiet()) << '"' << ignored << '"';
        // The box must survive a refused amount, both for the player to type another and because
        // the same pointer is used again below.
        EXPECT_FALSE(VORN3B::CNewUIMessageBoxMng::GetInstance()->IsEmpty());
    }
    box->GetInputBox()->SetText("1234");
    VORN3B::CCastleWithdrawMsgBoxLayout::OkBtnDown(box, {});
    // 1234 is 0x04D2 and goes out as D2 04 00 00, the reverse of the byte order used for the
    // rates.
    EXPECT_EQ(wire.Next(8), (Bytes{0xC1, 8, 0xB2, 0x10, 0xD2, 0x04, 0, 0}));
}

// One call groups one number. "Life 1000 / 1000" needs two: the first changes the left number, and
// the second no longer finds plain digits there and moves on to the right one. A text without the
// value, or a value below 1,000, stays as it is.
TEST_F(CastleWindows, DigitGroupingRewritesTheFirstPlainOccurrence) {
    const struct {
        std::string text;
        int64_t value;
        std::string grouped;
    } cases[] = {{"Life 1000 / 1000", 1000, "Life 1,000 / 1000"},
                 {"Life 1,000 / 1000", 1000, "Life 1,000 / 1,000"},
                 {"no number", 1234567, "no number"},
                 {"Treasury 1234567", 1234567, "Treasury 1,234,567"},
                 {"999 stays", 999, "999 stays"}};
    for (const auto& c : cases) {
        std::string text = c.text;
        CNewUICastleWindow::InsertDigitGrouping64(text, c.value);
        EXPECT_EQ(text, c.grouped);
    }
}

TEST_F(CastleWindows, TheGuardsRegisterButtonTakesClicksOnlyWhereThePageShowsIt) {
    const struct {
        const char* what;
        // In these cases 0x80 marks a guild master and 0x20 an ordinary member.
        uint8_t status;
        int level, state;
        const char* owner;
        bool registered;
        Bytes request;  // empty: nothing leaves
        bool levelBox;
    } cases[] = {
        {"a master of level 200 registers", 0x80, 200, 1, "Others", false, {0xC1, 4, 0xB2, 1}, false},
        {"a master below 200 gets the level box", 0x80, 199, 1, "Others", false, {}, true},
        {"a member sees a text; the hidden button takes no click", 0x20, 300, 1, "Others", false, {}, false},
        {"an owner guild's master finds the button locked", 0x80, 300, 1, "Keep", false, {}, false},
        {"the alliance holds the castle", 0x80, 300, 1, "Allies", false, {}, false},
        {"a castle without an owner is nobody's", 0x80, 300, 1, "", false, {0xC1, 4, 0xB2, 1}, false},
        {"a registered guild sees its text", 0x80, 300, 1, "Others", true, {}, false},
        {"another state shows no button", 0x80, 300, 2, "Others", false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Just the owner "Allies" starts with an A, so that case alone puts the hero's guild in
        // the alliance that holds the castle.
        HeroInGuild(c.status, c.level, "Keep", c.owner[0] == 'A' ? "Allies" : "");
        g_GuardsMan.SetRegistered(c.registered);
        CNewUIGuardWindow* w = OpenGuard(c.state, c.owner);
        PressTab(w, w->GetTabs(), 1);
        // The page decides while drawing whether the register button is shown and whether it is
        // locked, so the click must follow a Render.
        w->Render();
        Click(w, w->GetRegisterButton());
        if (c.request.empty()) EXPECT_TRUE(wire.Quiet());
        else EXPECT_EQ(wire.Next(c.request.size()), c.request);
        // The level box tells the two silent outcomes apart: a master below level 200 gets a
        // message, while a hidden or locked button gives no reaction.
        EXPECT_EQ(!VORN3B::CNewUIMessageBoxMng::GetInstance()->IsEmpty(), c.levelBox);
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        CNewUISystem::GetInstance()->Hide(kGuard);
        EXPECT_EQ(wire.Next(3), kTalkEnd);
    }
}

TEST_F(CastleWindows, TheMarkButtonSendsTheFirstMarksSlotAndTheMarksAddUp) {
    HeroInGuild(0x20, 250, "Keep", "");
    g_GuardsMan.SetRegistered(true);
    EXPECT_EQ(g_GuardsMan.FindMarkSlot(), -1);
    // The arguments are the slot, the type, the level and the count. Marks of level 3 count, so
    // the total is 4 + 6 = 10 and the nine at level 2 are left out, although they lie in an
    // earlier slot.
    Carry(10, ITEM_TYPE_SIEGE_MARK, 2, 9);  // a mark item of another level does not count
    Carry(17, ITEM_TYPE_SIEGE_MARK, 3, 4);
    Carry(30, ITEM_TYPE_SIEGE_MARK, 3, 6);
    EXPECT_EQ(g_GuardsMan.GetMarkCount(), 10);
    EXPECT_EQ(g_GuardsMan.FindMarkSlot(), 17);
    CNewUIGuardWindow* w = OpenGuard(3);
    PressTab(w, w->GetTabs(), 1);
    w->Render();
    EXPECT_FALSE(w->GetMarkButton().IsLocked());
    Click(w, w->GetMarkButton());
    // The last byte is the inventory slot of the first mark stack, 17, and not the number of
    // marks.
    EXPECT_EQ(wire.Next(5), (Bytes{0xC1, 5, 0xB2, 4, 17}));
    Bag()->RemoveAllItems();
    // The button keeps its old state until the page is drawn again, so emptying the bag needs
    // another Render before the lock is checked.
    w->Render();
    EXPECT_TRUE(w->GetMarkButton().IsLocked()) << "no mark: locked and grey";
    EXPECT_EQ(w->GetMarkButton().GetCaptionColor(), 0xFF646464u);
}

TEST_F(CastleWindows, EnteringTheListTabAsksForTheStatesListOnce) {
    const struct {
        // States 1 and 3 ask for the B4 list, and 5 and 6 for the B5 list. The other states tried
        // have no list and send nothing.
        int state;
        Bytes request;
    } cases[] = {{1, {0xC1, 3, 0xB4}}, {3, {0xC1, 3, 0xB4}}, {5, {0xC1, 3, 0xB5}}, {6, {0xC1, 3, 0xB5}},
                 {0, {}},           {2, {}},           {8, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        CNewUIGuardWindow* w = OpenGuard(c.state);
        PressTab(w, w->GetTabs(), 2);
        if (c.request.empty()) EXPECT_TRUE(wire.Quiet());
        else EXPECT_EQ(wire.Next(3), c.request);
        PressTab(w, w->GetTabs(), 2);
        EXPECT_TRUE(wire.Quiet()) << "the list tab is already current";
        CNewUISystem::GetInstance()->Hide(kGuard);
        EXPECT_EQ(wire.Next(3), kTalkEnd);
    }
}

// Steps that overshoot are cut to the limit: 500 + 300 is 800, then 1,100 becomes 1,000, and 200 -
// 300 becomes 0. In the last case 2,147,483,000 + 1,000 does not fit 32 bits, so the limit must be
// applied without letting the sum wrap.
TEST_F(CastleWindows, TheEditedFeeMovesInStepsWithinZeroAndTheMaximum) {
    const struct {
        int32_t fee, max, step;
        bool up;
        std::vector<int32_t> after;
    } cases[] = {{500, 1000, 300, true, {800, 1000, 1000}},
                 {200, 1000, 300, false, {0, 0}},
                 {500, 1000, 0, true, {500}},
                 {2147483000, 2147483647, 1000, true, {2147483647}}};
    for (const auto& c : cases) {
        g_pGateKeeper->SetGateData(GATE_VISITOR_OWNER, true, c.fee, c.max, c.step);
        for (int32_t expected : c.after) {
            if (c.up) g_pGateKeeper->IncreaseFee();
            else g_pGateKeeper->DecreaseFee();
            EXPECT_EQ(g_pGateKeeper->GetEditFee(), expected) << c.fee << " step " << c.step;
        }
    }
}

TEST_F(CastleWindows, TheOwnerSetsTheFeeHighByteFirstAndEntersWithTheFeeLowByteFirst) {
    // The fee has a different value in each of its low three bytes, so a wrong byte order shows.
    // One step of 0x10000 makes the edited fee 0x020203, well under the maximum.
    g_pGateKeeper->SetGateData(GATE_VISITOR_OWNER, false, 0x010203, 5000000, 0x10000);
    CNewUISystem::GetInstance()->Show(kGateman);
    CNewUIGatemanWindow* w = Window<CNewUIGatemanWindow>(kGateman);
    Click(w, w->GetFeeUpButton());
    Click(w, w->GetApplyButton());
    EXPECT_EQ(wire.Next(9), (Bytes{0xC1, 9, 0xB2, 9, 3, 0x00, 0x02, 0x02, 0x03}));
    // The gate's switch reacts to the press flag, as the castle map does. The flag is dropped
    // right after the pass, or later passes would ask again.
    g_bMouseLeftPressed = true;
    g_iMouseX = w->GetX() + 40;
    g_iMouseY = w->GetY() + 112;
    w->UpdateMouseEvent();
    g_bMouseLeftPressed = false;
    EXPECT_EQ(wire.Next(5), (Bytes{0xC1, 5, 0xB2, 0x1F, 1})) << "asks for the opposite of closed";
    EXPECT_FALSE(g_pGateKeeper->IsGateOpen()) << "the answer changes the state";
    w->Render();
    Click(w, w->GetEnterButton());
    // The entry carries the fee in force, 0x010203, and not the edited 0x020203, because no answer
    // has confirmed the new fee. The owner also gets in while the gate is still closed.
    EXPECT_EQ(wire.Next(8), (Bytes{0xC1, 8, 0xB9, 5, 0x03, 0x02, 0x01, 0x00}));
    EXPECT_EQ(wire.Next(3), kTalkEnd);
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(kGateman));
}

TEST_F(CastleWindows, APayingVisitorEntersWithEnoughZenAndOnlyThroughAnOpenGate) {
    const struct {
        const char* what;
        bool open;
        // The limits are tried on both sides of the fee of 700: exactly 700 is enough, and 699
        // opens the money box. 700 is 0x02BC, hence BC 02 in the entry request.
        int64_t money;
        bool enters, moneyBox;
    } cases[] = {{"the fee exactly", true, 700, true, false},
                 {"one zen short", true, 699, false, true},
                 {"a closed gate locks the button", false, 5000, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_pGateKeeper->SetGateData(GATE_VISITOR_PAYING, c.open, 700, 1000, 100);
        m_Attributes->money = static_cast<decltype(m_Attributes->money)>(c.money);
        CNewUISystem::GetInstance()->Show(kGateman);
        CNewUIGatemanWindow* w = Window<CNewUIGatemanWindow>(kGateman);
        w->Render();
        Click(w, w->GetEnterButton());
        if (c.enters) {
            EXPECT_EQ(wire.Next(8), (Bytes{0xC1, 8, 0xB9, 5, 0xBC, 0x02, 0, 0}));
            EXPECT_EQ(wire.Next(3), kTalkEnd);
        } else {
            EXPECT_TRUE(wire.Quiet());
        }
        EXPECT_EQ(!VORN3B::CNewUIMessageBoxMng::GetInstance()->IsEmpty(), c.moneyBox);
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        // Entering has already closed the window and its talk end has been read. Otherwise the
        // window is still open and has to be closed here, with its frame taken off before the next
        // case.
        if (!CNewUISystem::GetInstance()->IsVisible(kGateman)) continue;
        CNewUISystem::GetInstance()->Hide(kGateman);
        EXPECT_EQ(wire.Next(3), kTalkEnd);
    }
}

TEST_F(CastleWindows, TheLeverSendsItsRequestThenEndsTheTalkAndEscapeOnlyEndsIt) {
    CNewUISystem::GetInstance()->Show(kGateSwitch);
    CNewUIGateSwitchWindow* w = Window<CNewUIGateSwitchWindow>(kGateSwitch);
    Click(w, w->GetLeverButton());
    // Just the length of the lever request is checked. Reading it also clears the way for the talk
    // end that must follow it.
    EXPECT_EQ(wire.Next(7).size(), 7u) << "the lever request";
    EXPECT_EQ(wire.Next(3), kTalkEnd);
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(kGateSwitch));
    CNewUISystem::GetInstance()->Show(kGateSwitch);
    CKeyStateTable::GetInstance().StepKey(platform::VK_ESCAPE, true);
    w->UpdateKeyEvent();
    EXPECT_EQ(wire.Next(3), kTalkEnd);
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(CastleWindows, TheRegisterButtonWaitsForItsAnswerUntilTheWindowOpensAgain) {
    // The clock is set by hand before the window opens, so the minute that passes later takes no
    // real time.
    platform::UseManualClock(1000);
    Carry(0, 7169, 0, 1);
    CNewUISystem::GetInstance()->Show(kRegister);
    EXPECT_EQ(wire.Next(4), (Bytes{0xC1, 4, 0xBF, 0x0B}));
    auto* w = Window<CNewUIRegistrationLuckyCoin>(kRegister);
    // One coin is in the bag, yet the count is 0, so the count is not taken from the inventory.
    EXPECT_EQ(w->GetCoinCount(), 0);
    ASSERT_NE(w->GetDisplayCoin(), nullptr);
    EXPECT_EQ(w->GetDisplayCoin()->type, ITEM_TYPE_LUCKY_COIN);
    EXPECT_TRUE(Bag()->GetInventoryCtrl(0)->IsLocked()) << "nothing is picked up while the window is open";
    Click(w, w->GetRegisterButton());
    EXPECT_EQ(wire.Next(4), (Bytes{0xC1, 4, 0xBF, 0x0C}));
    EXPECT_TRUE(w->IsRegisterButtonLocked());
    EXPECT_EQ(w->GetRegisterButton().GetCaptionColor(), 0xFF808080u);
    Click(w, w->GetRegisterButton());
    EXPECT_TRUE(wire.Quiet()) << "a second click while the answer is pending";
    // An answer that never comes: no time-out unlocks it, opening the window again does.
    platform::ManualClockAdvance(60000);
    w->Update();
    EXPECT_TRUE(w->IsRegisterButtonLocked());
    CNewUISystem::GetInstance()->Hide(kRegister);
    EXPECT_EQ(wire.Next(3), kMixExit);
    // The window object outlives Hide, so the pointer stays usable, but the coin it displayed is
    // given up on closing.
    EXPECT_EQ(w->GetDisplayCoin(), nullptr);
    EXPECT_FALSE(Bag()->GetInventoryCtrl(0)->IsLocked());
    CNewUISystem::GetInstance()->Show(kRegister);
    EXPECT_EQ(wire.Next(4), (Bytes{0xC1, 4, 0xBF, 0x0B}));
    EXPECT_FALSE(w->IsRegisterButtonLocked());
    CNewUISystem::GetInstance()->Hide(kRegister);
    EXPECT_EQ(wire.Next(3), kMixExit);
}

TEST_F(CastleWindows, EachExchangeButtonAsksForItsCoinsAndLocksAllThree) {
    const uint8_t coins[] = {10, 20, 30};
    platform::UseManualClock(1000);
    // Each round opens the window again after the last one left its buttons locked. That the next
    // click sends a request shows that opening unlocks them.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CNewUISystem::GetInstance()->Show(kExchange);
        auto* w = Window<CNewUIExchangeLuckyCoin>(kExchange);
        EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(13)) << "the inventory opens beside it";
        Click(w, w->GetExchangeButton(i));
        EXPECT_EQ(wire.Next(8), (Bytes{0xC1, 8, 0xBF, 0x0D, coins[i], 0, 0, 0}));
        for (int b = 0; b < 3; ++b) EXPECT_TRUE(w->GetExchangeButton(b).IsLocked());
        // A different button is tried, which shows that one pending exchange blocks the others too
        // and not just the one pressed.
        Click(w, w->GetExchangeButton((i + 1) % 3));
        EXPECT_TRUE(wire.Quiet());
        // No time-out: the buttons wait for the answer.
        platform::ManualClockAdvance(60000);
        w->Update();
        for (int b = 0; b < 3; ++b) EXPECT_TRUE(w->GetExchangeButton(b).IsLocked());
        CNewUISystem::GetInstance()->Hide(kExchange);
        EXPECT_EQ(wire.Next(3), kMixExit);
    }
}

TEST_F(CastleWindows, TheCatapultFiresAtTheChosenTargetOnlyAndEndsTheTalk) {
    const struct {
        int kind, targets;
    } kinds[] = {{1, 4}, {2, 3}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        CNewUISystem::GetInstance()->Show(kCatapult);
        CNewUICatapultWindow* w = Window<CNewUICatapultWindow>(kCatapult);
        // The test sets the state through the pointer from the window system, so it must be the
        // same object that the state message reaches through GetInstance.
        ASSERT_EQ(w, CNewUICatapultWindow::GetInstance()) << "the state message's window is the one drawn";
        w->SetCatapultState(0x1234, k.kind);
        EXPECT_EQ(w->GetTargets().GetCount(), k.targets);
        EXPECT_TRUE(w->GetFireButton().IsLocked());
        Click(w, w->GetFireButton());
        EXPECT_TRUE(wire.Quiet()) << "no target, no shot";
        g_iMouseX = w->GetX() + 100;  // an empty part of the window lets the click through
        g_iMouseY = w->GetY() + 300;
        // True means the window did not use the mouse, so the click goes on to whatever lies
        // behind it.
        EXPECT_TRUE(w->UpdateMouseEvent());
        Click(w, *w->GetTargets().GetButton(0));
        // A chosen target is shown by its locked button. Choosing a second one must release the
        // first, so that one target at most is marked.
        Click(w, *w->GetTargets().GetButton(1));
        EXPECT_FALSE(w->GetTargets().GetButton(0)->IsLocked()) << "the first choice is white again";
        EXPECT_TRUE(w->GetTargets().GetButton(1)->IsLocked());
        EXPECT_FALSE(w->GetFireButton().IsLocked());
        Click(w, w->GetFireButton());
        // The key 0x1234 goes high byte first, and the target is counted from 1, so the second
        // button sends 2.
        EXPECT_EQ(wire.Next(7), (Bytes{0xC1, 7, 0xB7, 0x01, 0x12, 0x34, 2}));
        EXPECT_EQ(wire.Next(3), kTalkEnd);
        EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(kCatapult));
    }
    CNewUISystem::GetInstance()->Show(kCatapult);
    CKeyStateTable::GetInstance().StepKey(platform::VK_ESCAPE, true);
    Window<CNewUICatapultWindow>(kCatapult)->UpdateKeyEvent();
    EXPECT_EQ(wire.Next(3), kTalkEnd);
    EXPECT_TRUE(wire.Quiet());
}

}  // namespace
