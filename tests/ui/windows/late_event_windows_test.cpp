// The Doppelganger, Dododa Ridevido, golden archer and Zedivez entry windows as a player meets them:
// which bag item each entry takes, the requests byte for byte, the locks, the boxes and the lines drawn.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/event_window_state.h"
#include "hud_fixture.h"
#include "net/request_wire.h"
#include "platform/clock.h"
#include "support/text_recorder.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/events/doppel_ganger_frame.h"
#include "ui/windows/events/doppel_ganger_window.h"
#include "ui/windows/events/empire_guardian_npc.h"
#include "ui/windows/events/empire_guardian_timer.h"
#include "ui/windows/events/gold_bowman_window.h"
#include "ui/windows/events/zedivez2nd_enter_npc.h"
#include "ui/windows/events/zoz_avuz.h"
#include "world_behaviours/zozavuz_event_state.h"

namespace {

using Bytes = std::vector<uint8_t>;
using hud_test::ItemBytes;
// The numbers under which the window system looks up, shows and hides these windows; they must
// match the class given to Window<>.
constexpr int kDoppel = 67, kFortress = 71, kFortressTimer = 72, kCoupon = 59, kHandIn = 60, kTowerEntry = 29;

// Adds to the HUD fixture a wire on which the requests can be read back, plus two known message
// texts. Tests act through clicks or direct calls and then check the bytes sent, the box shown or
// the lines drawn.
class LateEventWindows : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be checked here before its results are used.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(wire.Open(249));
        CKeyStateTable::GetInstance().Clear();
        SetText(2779, "no ticket");
        SetText(896, "no room");
    }
    void TearDown() override {
        CNewUISystem* ui = CNewUISystem::GetInstance();
        // Windows are hidden while the wire and the base fixture still exist, since hiding some of
        // them sends a request. The base TearDown comes last, mirroring SetUp.
        ui->HideAll();
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        CUIRenderText::GetInstance()->Release();
        textrec::Texts().clear();
        platform::ResetClockHooks();
        CKeyStateTable::GetInstance().Clear();
        hud_test::HudTest::TearDown();
    }
    // Gives "" when there is no box, when the current one is of another class, or when it has no
    // lines. The pointer leads into the box's own text, so it must not be used after the box is
    // deleted.
    static const char* BoxLine() {
        auto* box = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(
            VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox());
        return box && !box->GetLines().empty() ? box->GetLines().front()->text.c_str() : "";
    }
    static void CloseBoxes() { VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes(); }
    // Replaces the whole bag. A refused insert fails the test but, being an assertion in a helper,
    // leaves only this function; the calling test runs on.
    static void Fill(const std::vector<std::pair<int, Bytes>>& bag) {
        Bag()->RemoveAllItems();
        for (const auto& [slot, bytes] : bag) ASSERT_TRUE(Bag()->InsertItem(slot, bytes.data()));
    }
    // The drawn texts in order.
    static std::vector<std::string> Drawn(VORN3B::CNewUIObj* window) {
        // Earlier records are dropped so that only this Render counts. They stay in place
        // afterwards, which lets a caller read the colours too.
        textrec::Texts().clear();
        window->Render();
        std::vector<std::string> out;
        for (const textrec::Text& t : textrec::Texts()) out.push_back(t.text);
        return out;
    }
    nettest::RequestWire wire;
};

// The level-0 ticket before the card, the card at any level; the slot goes out as the bag numbers it.
TEST_F(LateEventWindows, TheDoppelgangerEntryTakesTheTicketThenTheCardOrSaysThereIsNone) {
    auto* window = Window<CNewUIDoppelGangerWindow>(kDoppel);
    ASSERT_NE(window, nullptr);
    const struct {
        const char* what;
        std::vector<std::pair<int, Bytes>> bag;
        // The second byte is the length of the request and the last one the bag slot. In the first
        // case the item in slot 9 wins over the one in slot 2, so the kind of item decides before
        // the slot order does.
        Bytes sent;  // empty: the box instead
    } cases[] = {
        {"both: the level-0 ticket", {{2, ItemBytes(6781, 0)}, {9, ItemBytes(7279, 0)}}, {0xC1, 5, 0xBF, 0x0E, 9}},
        {"a ticket of another level is passed over", {{1, ItemBytes(7279, 2)}, {20, ItemBytes(6781, 3)}},
         {0xC1, 5, 0xBF, 0x0E, 20}},
        {"neither", {{1, ItemBytes(7279, 1)}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A box left by the previous case would otherwise be read as the answer to this one.
        CloseBoxes();
        Fill(c.bag);
        CNewUISystem::GetInstance()->Show(kDoppel);
        // False means that the window took the mouse pass, so it goes no further; it does not mean
        // that the click failed.
        EXPECT_FALSE(Click(window, window->GetEnterButton()));
        // Where nothing should arrive the limit is 200 instead of 2000, because that wait has to
        // run out in full.
        EXPECT_EQ(wire.Next(5, c.sent.empty() ? 200 : 2000), c.sent);
        EXPECT_STREQ(BoxLine(), c.sent.empty() ? "no ticket" : "");
        EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(kDoppel)) << "the window stays open";
    }
}

// A status of 0 leaves the button as the opening left it; another value greys it; answers 1-3 lock
// it and 4 frees it; closing sends nothing.
TEST_F(LateEventWindows, TheDoppelgangerEnterButtonFollowsTheStatusAndTheAnswers) {
    auto* window = Window<CNewUIDoppelGangerWindow>(kDoppel);
    ASSERT_NE(window, nullptr);
    // The ticket lies in slot 0, so the request further down must end in 0: the first slot is a
    // valid find and not a sign of "none".
    Fill({{0, ItemBytes(7279, 0)}});
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ui->Show(kDoppel);
    window->SetStatusValue(0);
    // The window is drawn after each new status and before the button is read, so the check sees
    // the state the player would see.
    window->Render();
    EXPECT_FALSE(window->GetEnterButton().IsLocked());
    window->SetStatusValue(3);
    window->Render();
    EXPECT_TRUE(window->GetEnterButton().IsLocked());
    EXPECT_EQ(window->GetEnterButton().GetCaptionColor(), MakeColorRGBA(100, 100, 100, 255));
    Click(window, window->GetEnterButton());
    EXPECT_TRUE(wire.Next(5, 200).empty()) << "a locked button sends nothing";
    // Reopening must undo the lock left by status 3; otherwise the player could not enter on a
    // later visit.
    ui->Hide(kDoppel);
    ui->Show(kDoppel);
    EXPECT_FALSE(window->IsEnterLocked()) << "every opening frees it";
    // Locked and freed again with no frame between, so only the last call may count when the
    // button is clicked.
    window->SetEnterLock(1);
    window->SetEnterLock(0);
    window->Render();
    Click(window, window->GetEnterButton());
    EXPECT_EQ(wire.Next(5), (Bytes{0xC1, 5, 0xBF, 0x0E, 0}));
    EXPECT_FALSE(Click(window, window->GetCloseButton()));
    EXPECT_FALSE(ui->IsVisible(kDoppel));
    EXPECT_TRUE(wire.Next(3, 200).empty());
}

// Each click on enter sends C1 F7 01 01 again; closing the window sends nothing.
TEST_F(LateEventWindows, TheFortressEntrySendsItsRequestOnEveryClick) {
    auto* window = Window<CNewUIEmpireGuardianNPC>(kFortress);
    ASSERT_NE(window, nullptr);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ui->Show(kFortress);
    // The second round shows that the first click neither closes the window nor locks its button.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Click(window, window->GetEnterButton()));
        EXPECT_EQ(wire.Next(5), (Bytes{0xC1, 5, 0xF7, 0x01, 0x01}));
    }
    // Key 27 is Escape. The false from UpdateKeyEvent says that the window used the key, and it
    // closes without a request.
    CKeyStateTable::GetInstance().StepKey(27, true);
    EXPECT_FALSE(window->UpdateKeyEvent());
    EXPECT_FALSE(ui->IsVisible(kFortress));
    EXPECT_TRUE(wire.Next(3, 200).empty());
}

// The time as minutes, seconds and the count, its colour by the minutes; the state line by state.
TEST_F(LateEventWindows, TheFortressTimerShowsTheReportedTimeInItsColourAndTheStateLine) {
    auto* timer = Window<CNewUIEmpireGuardianTimer>(kFortressTimer);
    ASSERT_NE(timer, nullptr);
    SetText(2844, "ready");
    SetText(865, "left");
    SetText(2845, "go");
    SetText(2805, "zone %d of %d");
    const struct {
        uint32_t ms;
        int state;
        // The time is split into minutes and seconds, with the bracket number behind: 125000 ms is
        // 125 s, so 2 minutes and 5 seconds, "02:05(3)". The three rows take 2, 0 and 3 minutes to
        // reach three different colours.
        const char* time;
        uint32_t colour;
        const char* stateLine;  // null: none
    } cases[] = {
        {125000, 1, "02:05(3)", MakeColorRGBA(255, 70, 0, 255), "ready"},
        {59000, 2, "00:59(3)", MakeColorRGBA(255, 0, 0, 255), "left (go)"},
        {180000, 3, "03:00(3)", MakeColorRGBA(255, 150, 0, 255), nullptr},
    };
    // The recorder has to be in place before the first Drawn call, or there would be no texts to
    // compare.
    textrec::Install();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        timer->m_dwTimeLeft = c.ms;
        timer->m_iMode = c.state;
        timer->m_iBracketNumber = 3;
        timer->m_iFirstNumber = 2;
        timer->m_iSecondNumber = 4;
        const std::vector<std::string> drawn = Drawn(timer);
        // The drawing order is part of the check: the zone line, then the state line if the state
        // has one, then the time. State 2 joins two texts into one line, and state 3 has none.
        std::vector<std::string> expected = {"zone 2 of 4"};
        if (c.stateLine) expected.push_back(c.stateLine);
        expected.push_back(c.time);
        EXPECT_EQ(drawn, expected);
        // The time is drawn last, so the last record carries its colour.
        EXPECT_EQ(textrec::Texts().back().colour, c.colour);
    }
}

// The coupon's characters in three groups of four, each ended by 0; no bag room, no request.
TEST_F(LateEventWindows, TheCouponGoesOutInThreeGroupsWhenTheBagHasRoom) {
    auto* window = Window<CNewUIGoldBowmanWindow>(kCoupon);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetCouponBox(), nullptr);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    Bag()->RemoveAllItems();
    ui->Show(kCoupon);
    window->GetCouponBox()->SetText("ABCDE");
    Click(window, window->GetActionButton());
    // Three bytes of header and three groups of five make 18. "ABCDE" fills the first group with
    // ABCD and its 0, the second with E and four zeros, and leaves the third all zero.
    EXPECT_EQ(wire.Next(18), (Bytes{0xC1, 18, 0x9D, 'A', 'B', 'C', 'D', 0, 'E', 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    char kept[16] = {};
    window->GetCouponBox()->GetText(kept, sizeof kept);
    EXPECT_STREQ(kept, "ABCDE") << "the box keeps its text";
    // A full bag: the box says so and nothing goes.
    for (int slot = 0; slot < 64; ++slot) ASSERT_TRUE(Bag()->InsertItem(slot, ItemBytes(7189, 0).data()));
    Click(window, window->GetActionButton());
    EXPECT_TRUE(wire.Next(18, 200).empty());
    EXPECT_STREQ(BoxLine(), "no room");
    // Closing empties the box and the answer line and ends the talk.
    std::strcpy(g_szGoldBowmanText, "registered");
    ui->Hide(kCoupon);
    EXPECT_EQ(wire.Next(3), (Bytes{0xC1, 3, 0x97}));
    EXPECT_STREQ(g_szGoldBowmanText, "");
    // The box is read after reopening, so text from the last visit must not come back.
    ui->Show(kCoupon);
    window->GetCouponBox()->GetText(kept, sizeof kept);
    EXPECT_STREQ(kept, "");
}

// The first event item's slot goes out; without one nothing; closing clears the event count.
TEST_F(LateEventWindows, TheHandInWindowSendsTheFirstEventItemAndTakesEveryMousePass) {
    auto* window = Window<CNewUIGoldBowmanLena>(kHandIn);
    ASSERT_NE(window, nullptr);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Slot 5 comes first but holds the item at level 1, which does not count. Of the two at level
    // 0, the lower slot 7 is sent and 11 is left.
    Fill({{5, ItemBytes(7189, 1)}, {7, ItemBytes(7189, 0)}, {11, ItemBytes(7189, 0)}});
    ui->Show(kHandIn);
    EXPECT_FALSE(Click(window, window->GetActionButton()));
    EXPECT_EQ(wire.Next(5), (Bytes{0xC1, 5, 0x95, 0x00, 7}));
    // Only the level 1 item remains, so the window finds nothing to hand in and keeps silent.
    Fill({{5, ItemBytes(7189, 1)}});
    EXPECT_FALSE(Click(window, window->GetActionButton()));
    EXPECT_TRUE(wire.Next(5, 200).empty());
    EXPECT_FALSE(HudTest::Click(window, 5, 5)) << "far from the window the pass is still taken";
    // Any value but 0 would do; it makes the reset on closing visible.
    g_iEventValue = 12;
    ui->Hide(kHandIn);
    EXPECT_EQ(wire.Next(3), (Bytes{0xC1, 3, 0x97}));
    EXPECT_EQ(g_iEventValue, 0);
    EXPECT_TRUE(HudTest::Click(window, 5, 5)) << "hidden, it takes nothing";
}

// The tower's entry lines by state, detail, players and the enter flag.
TEST_F(LateEventWindows, TheTowerEntryNpcWritesTheLinesOfItsState) {
    auto* npc = Window<CNewUIZedivez2ndEnterNpc>(kTowerEntry);
    ASSERT_NE(npc, nullptr);
    const struct {
        int number;
        const char* text;
    } texts[] = {{2163, "open"},     {2164, "enter now"}, {2165, "%d in"},   {2167, "%d free"}, {2168, "full"},
                 {2172, "too low"},  {2149, "sealed"},    {2150, "later"},   {2151, "%d h"},    {2152, "battle"},
                 {2153, "%d inside"}, {2157, "%d left"},  {2170, "closed"}};
    for (const auto& t : texts) SetText(t.number, t.text);
    // Players count against a limit of 15: 14 leaves "1 free", 15 is "full" and 16 writes no line.
    // With detail 1 the line is "too low" for flag 0 and 16 players, yet "enter now" for flag 0
    // and 3. The 7200 seconds are shown as hours, 7200 / 3600 = 2.
    const struct {
        uint8_t state, detail, flag, players;
        uint32_t seconds;
        const char* title;
        std::vector<std::string> lines;
    } cases[] = {
        {2, 7, 1, 14, 0, "open", {"14 in", "1 free"}},
        {2, 7, 1, 15, 0, "open", {"full"}},
        {2, 7, 1, 16, 0, "open", {}},
        {2, 1, 1, 16, 0, "open", {"enter now"}},
        {2, 1, 0, 16, 0, "open", {"too low"}},
        {2, 1, 0, 3, 0, "open", {"enter now"}},
        {4, 2, 0, 0, 7200, "sealed", {"later", "2 h"}},
        {3, 9, 0, 6, 0, "battle", {"6 inside", "6 left"}},
        {2, 19, 0, 6, 0, "battle", {}},
        {9, 0, 0, 0, 0, "closed", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + "/" + std::to_string(c.detail) + "/" + std::to_string(c.players));
        // SetEnterInfo opens the window by itself; hiding it first makes the visibility check
        // count for each case.
        CNewUISystem::GetInstance()->Hide(kTowerEntry);
        npc->SetEnterInfo(c.state, c.detail, c.flag, c.players, c.seconds);
        EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(kTowerEntry));
        EXPECT_STREQ(npc->GetTitle(), c.title);
        std::vector<std::string> lines;
        for (int i = 0; i < npc->GetLineCount(); ++i) lines.push_back(npc->GetLine(i));
        EXPECT_EQ(lines, c.lines);
        // The flag alone decides the lock, whatever the lines say: the row with flag 0 and 3
        // players reads "enter now" but its button is locked.
        EXPECT_EQ(npc->GetEnterButton().IsLocked(), c.flag != 1);
    }
}

// The wings, rings and cloak the tower asks for, in the order it checks them.
TEST_F(LateEventWindows, TheTowerChecksTheHerosEquipmentBeforeTheGesture) {
    auto* npc = Window<CNewUIZedivez2ndEnterNpc>(kTowerEntry);
    ASSERT_NE(npc, nullptr);
    CHARACTER entrance;
    npc->SetNpcObject(&entrance.Object);
    // Each refusal has its own number, and an earlier check wins. The first row also wears wings
    // and the tower ring, which would pass, so the cape alone gives 5. A cloak in slot 8 can
    // replace the wings in slot 7, and the ring counts in slot 10 as well as 11.
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> worn;  // slot, type
        int message;  // 0: the gesture starts
    } cases[] = {
        {"the forbidden cape first", {{8, 6658}, {10, 6694}, {7, 6144}}, 5},
        {"a transformation ring", {{7, 6144}, {10, 6666}}, 6},
        {"no wings nor cloak", {{11, 6694}}, 7},
        {"wings and the tower ring", {{7, 6180}, {11, 6694}}, 0},
        {"a cloak and the ring on the left", {{8, 6660}, {10, 6694}}, 0},
        {"wings without the ring", {{7, 6686}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // -1 marks a slot as empty. All are cleared before each case, or a ring or cape from the
        // previous one would still count.
        for (ITEM& item : m_Attributes->equipment) item.type = -1;
        for (const auto& [slot, type] : c.worn) m_Attributes->equipment[slot].type = static_cast<int16_t>(type);
        if (c.message != 0) EXPECT_EQ(CNewUIZedivez2ndEnterNpc::CheckEquipment(), c.message);
        else EXPECT_EQ(CNewUIZedivez2ndEnterNpc::CheckEquipment(), 0);
    }
    // Entering with the ring and wings hides the window and starts the gesture; no request yet.
    for (ITEM& item : m_Attributes->equipment) item.type = -1;
    m_Attributes->equipment[7].type = 6180;
    m_Attributes->equipment[11].type = 6694;
    // Flag 1 leaves the enter button unlocked, which the click below needs.
    npc->SetEnterInfo(2, 1, 1, 3, 0);
    EXPECT_FALSE(Click(npc, npc->GetEnterButton()));
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(kTowerEntry));
    EXPECT_TRUE(npc->IsGesturePending());
    // While the NPC gestures (its action 1, which the test's model-less NPC cannot take) a state report
    // is dropped; the answer ends the gesture.
    entrance.Object.CurrentAction = 1;
    npc->SetEnterInfo(3, 1, 1, 3, 0);
    EXPECT_EQ(npc->GetState(), 2);
    // Called directly, since the gesture cannot play to its end here. The last byte is 1 for
    // entering, where the refresh request carries 0.
    npc->SendEnterRequest();
    EXPECT_EQ(wire.Next(4), (Bytes{0xC1, 4, 0xD1, 0x01}));
    EXPECT_TRUE(npc->IsRequestSent());
    // The answer clears both the pending gesture and the sent mark, so that a later try can start
    // afresh.
    npc->ReceiveEnterResult(4);
    EXPECT_FALSE(npc->IsGesturePending());
    EXPECT_FALSE(npc->IsRequestSent());
    EXPECT_EQ(entrance.Object.AnimationFrame, 0.0f);
    // The window holds the address of a local object, so it must let go before that object's
    // lifetime ends.
    npc->SetNpcObject(nullptr);
}

// The refresh button sends once and waits a second; the window asks again every two seconds.
TEST_F(LateEventWindows, TheTowerEntryRefreshesEveryTwoSecondsAndItsButtonOncePerSecond) {
    auto* npc = Window<CNewUIZedivez2ndEnterNpc>(kTowerEntry);
    ASSERT_NE(npc, nullptr);
    // With a manual clock the intervals are exact and need no waiting; TearDown gives the real
    // clock back.
    platform::UseManualClock(100000);
    npc->SetEnterInfo(2, 1, 1, 3, 0);
    npc->Update();
    EXPECT_EQ(wire.Next(4), (Bytes{0xC1, 4, 0xD1, 0x00})) << "the first update asks at once";
    // The clock now reads 101500, only 1500 after the first request, so the update stays silent.
    // The button has its own limit and may still send.
    platform::ManualClockAdvance(1500);
    npc->Update();
    EXPECT_TRUE(wire.Next(4, 200).empty());
    EXPECT_FALSE(Click(npc, npc->GetRefreshButton()));
    EXPECT_EQ(wire.Next(4), (Bytes{0xC1, 4, 0xD1, 0x00}));
    // At 102000 just 500 have passed since the click that sent, less than the second the button
    // waits.
    platform::ManualClockAdvance(500);
    Click(npc, npc->GetRefreshButton());
    EXPECT_TRUE(wire.Next(4, 200).empty()) << "a second click within a second sends nothing";
    // 104001 is more than two seconds after every earlier request, so the update asks by itself
    // again.
    platform::ManualClockAdvance(2001);
    npc->Update();
    EXPECT_EQ(wire.Next(4), (Bytes{0xC1, 4, 0xD1, 0x00}));
    // Without an entry NPC the enter button does nothing.
    EXPECT_FALSE(Click(npc, npc->GetEnterButton()));
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(kTowerEntry));
}

// Each new minute counts 60 s, the same minute again 40 s, then 20 s, then nothing more.
TEST_F(LateEventWindows, TheAltarClockCountsSixtyFortyAndTwentySecondsOfAMinute) {
    CNewUIZozAvuz* window = GetNewUIZozAvuz();
    ASSERT_NE(window, nullptr);
    // Hiding and showing gives a fresh opening, whatever earlier tests left, and the clock must
    // then stand still until the first report.
    CNewUISystem::GetInstance()->Hide(51);
    CNewUISystem::GetInstance()->Show(51);
    EXPECT_FALSE(window->IsClockRunning());
    // The reports carry only a minute, so repeats narrow it down: 5 gives 60000 ms, then 40000,
    // then 20000, and a fourth 5 stays at 20000. The change to 4 starts again at 60000.
    const struct {
        uint8_t minute;
        int remaining;
    } reports[] = {{5, 60000}, {5, 40000}, {5, 20000}, {5, 20000}, {4, 60000}, {4, 40000}};
    for (const auto& r : reports) {
        window->SetRemainTime(7, r.minute);
        EXPECT_EQ(window->GetRemainMs(), r.remaining) << int(r.minute);
        EXPECT_EQ(window->GetMinutes(), r.minute);
    }
    EXPECT_TRUE(window->IsClockRunning());
    EXPECT_EQ(window->GetFirstValue(), 7);
}

// The altar pictures by the byte's two halves, and the points as nine digits.
// The altar event's ranking: the heading, a row for each ranked place only, four blank lines in
// magenta whatever the ranking, then the outcome's lines.
TEST_F(LateEventWindows, TheAltarRankingSkipsEmptyPlacesAndAlwaysShowsItsFourBlankLines) {
    // The ranking lives in globals, so scores, classes, names and result are copied here and
    // written back at the end.
    int32_t scores[ZOZAVUZ_RANK_ROWS];
    uint8_t classes[ZOZAVUZ_RANK_ROWS];
    char names[ZOZAVUZ_RANK_ROWS][ZOZAVUZ_RANK_NAME + 1];
    std::memcpy(scores, g_iZozAvuzRankScore, sizeof scores);
    std::memcpy(classes, g_byZozAvuzRankClass, sizeof classes);
    std::memcpy(names, g_szZozAvuzRankName, sizeof names);
    const uint8_t savedResult = g_byZozAvuzResult;
    for (const auto& [n, text] : std::vector<std::pair<int, const char*>>{
             {680, "Rank"}, {681, "Name"}, {1973, "Class"}, {1977, "Points"}, {2000, "Won"}, {2001, "Well held"},
             {2009, "Lost"}})
        SetText(n, text);
    // A score of -1 marks an empty place. All rows start empty, and then places 0 and 2 are
    // filled, leaving a gap between them.
    for (int i = 0; i < ZOZAVUZ_RANK_ROWS; ++i) g_iZozAvuzRankScore[i] = -1;
    g_iZozAvuzRankScore[0] = 900;
    std::strcpy(g_szZozAvuzRankName[0], "Aster");
    g_iZozAvuzRankScore[2] = 300;
    std::strcpy(g_szZozAvuzRankName[2], "Brin");
    const uint32_t heading = MakeColorRGBA(255, 148, 21, 255), magenta = MakeColorRGBA(255, 0, 255, 255);
    const struct {
        uint8_t result;
        std::vector<std::string> outcome;
    } cases[] = {{1, {"Won", "Well held"}}, {0xFF, {"Lost"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.result));
        g_byZozAvuzResult = c.result;
        VORN3B::CNewUICommonMessageBox* box = OpenLayoutMsgBox<VORN3B::CCry_Wolf_Result_Set_Temple>();
        ASSERT_NE(box, nullptr);
        const auto& lines = box->GetLines();
        // One heading, two ranked rows, four blank lines and the outcome: 9 lines when won, 8 when
        // lost.
        ASSERT_EQ(lines.size(), 1 + 2 + 4 + c.outcome.size());
        EXPECT_EQ(lines[0]->text, "Rank    Name    Class    Points");
        EXPECT_EQ(lines[0]->colour, heading);
        // rfind from position 0 that returns 0 means "starts with". The class column is left out
        // of the comparison, as the test sets no classes.
        EXPECT_EQ(lines[1]->text.rfind("1      Aster      ", 0), 0u) << lines[1]->text;
        EXPECT_NE(lines[1]->text.find("      900"), std::string::npos) << lines[1]->text;
        // The row shows 3 although it is the second one drawn: the number follows the place in the
        // table, not the count of rows shown.
        EXPECT_EQ(lines[2]->text.rfind("3      Brin      ", 0), 0u) << lines[2]->text;
        for (int i = 3; i < 7; ++i) {
            EXPECT_EQ(lines[i]->text, "    ");
            EXPECT_EQ(lines[i]->colour, magenta);
        }
        for (size_t i = 0; i < c.outcome.size(); ++i) {
            EXPECT_EQ(lines[7 + i]->text, c.outcome[i]);
            EXPECT_EQ(lines[7 + i]->colour, magenta);
        }
        for (const auto* line : lines) EXPECT_FALSE(line->bold);
        // The references into the box end here, and the next case starts without an open box.
        CloseBoxes();
    }
    std::memcpy(g_iZozAvuzRankScore, scores, sizeof scores);
    std::memcpy(g_byZozAvuzRankClass, classes, sizeof classes);
    std::memcpy(g_szZozAvuzRankName, names, sizeof names);
    g_byZozAvuzResult = savedResult;
}

TEST_F(LateEventWindows, TheAltarPicturesAndThePointDigits) {
    // With a high half of 1, low 1 and 2 give 23 and 24, while 0 and 3 both give 25. With a high
    // half of 0 or 2, low 1 gives 7; 0x02 gives 8, and 0x00 and 0x23 give -1 for no picture.
    const struct {
        uint8_t altar;
        int image;
    } altars[] = {{0x12, 24}, {0x11, 23}, {0x13, 25}, {0x10, 25}, {0x02, 8}, {0x01, 7}, {0x00, -1}, {0x23, -1}, {0x21, 7}};
    for (const auto& a : altars) EXPECT_EQ(CNewUIZozAvuz::AltarImage(a.altar), a.image) << int(a.altar);
    // Short numbers are filled with leading zeros, a negative one counts as 0, and 999999999 is
    // the largest that nine digits can hold.
    const struct {
        int32_t points;
        const char* digits;
    } points[] = {{12345, "000012345"}, {0, "000000000"}, {999999999, "999999999"}, {-4, "000000000"}};
    for (const auto& p : points) {
        int d[9];
        CNewUIZozAvuz::PointDigits(p.points, d);
        std::string text;
        // The digits come highest first, so appending them in array order gives the number as
        // read.
        for (int k : d) text += static_cast<char>('0' + k);
        EXPECT_EQ(text, p.digits) << p.points;
    }
}

// The frame's time as the messages set it with a running hundredths field, 00 once stopped; its bar
// and markers ease a hundredth a frame, and a marker switched on stands at its place at once.
TEST_F(LateEventWindows, TheDoppelgangerFrameShowsTheTimeAndEasesItsBarAndMarkers) {
    auto* frame = Window<CNewUIDoppelGangerFrame>(68);
    ASSERT_NE(frame, nullptr);
    CNewUISystem::GetInstance()->Show(68);
    char time[32];
    // Before any message the frame stands at 10:00. The same 1234 is passed again after the stop,
    // where the last field must no longer follow it; 125 seconds then read as 2 * 60 + 5.
    frame->FormatTime(time, sizeof time, 1234);
    EXPECT_STREQ(time, "10:00:65");
    frame->SetRemainTime(125);
    frame->SetTimerStopped(1);
    frame->FormatTime(time, sizeof time, 1234);
    EXPECT_STREQ(time, "02:05:00");
    // A step never passes its target: from 0.495 to 0.5 only 0.005 is missing, so it lands on 0.5
    // and not on 0.505. It works downwards too, 0.5 to 0.49, and equal values stay.
    const struct {
        float shown, target, next;
    } steps[] = {{0.0f, 0.5f, 0.01f}, {0.495f, 0.5f, 0.5f}, {0.5f, 0.2f, 0.49f}, {0.3f, 0.3f, 0.3f}};
    for (const auto& c : steps) EXPECT_FLOAT_EQ(CNewUIDoppelGangerFrame::EaseToward(c.shown, c.target), c.next);
    frame->SetMonsterMarker(1, 0.75f);
    EXPECT_FLOAT_EQ(frame->m_MonsterMarker.position, 0.75f);
    // The marker is already on, so this only sets a new target; no frame is drawn in between, and
    // the position stays at 0.75.
    frame->SetMonsterMarker(1, 0.25f);
    EXPECT_FLOAT_EQ(frame->m_MonsterMarker.position, 0.75f) << "an on marker eases";
    // Switching off forgets the easing, so the next switch on places the marker directly instead
    // of sliding it from its old position.
    frame->SetMonsterMarker(0, 0.0f);
    frame->SetMonsterMarker(1, 0.25f);
    EXPECT_FLOAT_EQ(frame->m_MonsterMarker.position, 0.25f) << "off and on again jumps";
}

}  // namespace
