// The Doppelganger and fortress event messages: the entry lock, the bars and markers of the frame, the
// result boxes, the fortress timer and its outcome, the Zedivez tower's entry NPC and time, each against a
// frame too short for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/text_format.h"
#include "data/text_table.h"
#include "receive/event_handlers.h"
#include "receive/frame_and_pools.h"
#include "support/started_window_system.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/doppel_ganger_frame.h"
#include "ui/windows/events/doppel_ganger_window.h"
#include "ui/windows/events/empire_guardian_timer.h"
#include "ui/windows/events/zedivez2nd_enter_npc.h"
#include "ui/windows/events/zedivez_info_window.h"

namespace {

using handler_tests::C1;
using VORN3B::CNewUIMessageBoxMng;

// Feeds event frames to the handlers while a window system is running, then looks at the windows
// themselves: their fields, whether they are visible, and whether a message box is open. The
// windows live in one shared system and are fetched by number, so SetUp must start it before a
// handler runs, and tests that loop close the boxes or reopen the window on each pass. Numbers of
// more than one byte stand low byte first in these frames. A frame too short for its fields has to
// leave the windows as they were.
class ArenaEventHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        // If the start fails, this assertion ends SetUp and the test body is skipped, but TearDown
        // still runs.
        ASSERT_TRUE(windows.Start());
        for (const auto& t : kTexts) {
            // Any text already under the number is taken out first, so the one from kTexts is what
            // the handlers find.
            g_TextTable.RemoveText(t.number);
            g_TextTable.AddText(t.number, t.text);
        }
    }
    void TearDown() override {
        // Boxes go while the window system still runs; Stop comes last.
        CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        for (const auto& t : kTexts) g_TextTable.RemoveText(t.number);
        windows.Stop();
    }
    static CNewUISystem* Ui() { return CNewUISystem::GetInstance(); }
    // The cast gives null when the window is missing or has another type, so tests check the
    // pointer or the window's visibility before they use it.
    static CNewUIDoppelGangerFrame* Frame() { return dynamic_cast<CNewUIDoppelGangerFrame*>(Ui()->GetNewUIWindow(68)); }
    static CNewUIDoppelGangerWindow* Entry() { return dynamic_cast<CNewUIDoppelGangerWindow*>(Ui()->GetNewUIWindow(67)); }
    static CNewUIEmpireGuardianTimer* Timer() { return dynamic_cast<CNewUIEmpireGuardianTimer*>(Ui()->GetNewUIWindow(72)); }
    static bool BoxOpen() { return !CNewUIMessageBoxMng::GetInstance()->IsEmpty(); }
    static void CloseBoxes() { CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes(); }
    struct Text {
        int number;
        const char* text;
    };
    // Each text has a %d, the place where a number is filled in.
    static constexpr Text kTexts[] = {{2799, "in %d min"}, {2801, "stage %d"}, {861, "%d zen"}};
    test_support::StartedWindowSystem windows;
};

TEST_F(ArenaEventHandlers, EntryResultsLockAndUnlockTheEnterButton) {
    ASSERT_NE(Entry(), nullptr);
    // Only result 4 unlocks. It stands twice, each time between locking results, so the button is
    // seen to change both ways. The last row leaves it locked, the state that the short frame
    // below must keep.
    const struct {
        uint8_t result;
        bool locked;
    } cases[] = {{1, true}, {4, false}, {2, true}, {5, true}, {0, true}, {4, false}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.result));
        ReceiveDoppelGangerEnterResult(C1({0xBF, 0x0E, c.result}).data());
        EXPECT_EQ(Entry()->IsEnterLocked(), c.locked);
    }
    ReceiveDoppelGangerEnterResult(C1({0xBF, 0x0E}).data());
    EXPECT_TRUE(Entry()->IsEnterLocked()) << "a frame without its result changes nothing";
}

TEST_F(ArenaEventHandlers, TheStartOpensTheFrameAndTheMessagesMoveItsBarsAndMarkers) {
    // State 1 must not open the frame; state 2 opens it with 600 seconds on the clock and a box.
    ReceiveDoppelGangerState(C1({0xBF, 0x10, 1}).data());
    EXPECT_FALSE(Ui()->IsVisible(68));
    ReceiveDoppelGangerState(C1({0xBF, 0x10, 2}).data());
    ASSERT_TRUE(Ui()->IsVisible(68));
    EXPECT_TRUE(BoxOpen());
    CNewUIDoppelGangerFrame* f = Frame();
    EXPECT_EQ(f->m_iTimeLeft, 600);
    EXPECT_TRUE(f->IsEventRunning());

    // The bar has 22 steps, so 11 sets the target to 0.5.
    ReceiveDoppelGangerGauge(C1({0xBF, 0x0F, 11}).data());
    EXPECT_FLOAT_EQ(f->m_fGaugeTarget, 0.5f);
    // Turning the marker on puts it there at once; later steps move only its target.
    ReceiveDoppelGangerMonsterGauge(C1({0xBF, 0x11, 0, 22}).data());
    EXPECT_TRUE(f->m_bMonsterMarker);
    EXPECT_FLOAT_EQ(f->m_MonsterMarker.position, 0.0f);
    ReceiveDoppelGangerMonsterGauge(C1({0xBF, 0x11, 0, 0}).data());
    EXPECT_FLOAT_EQ(f->m_MonsterMarker.target, 1.0f);
    EXPECT_FLOAT_EQ(f->m_MonsterMarker.position, 0.0f);
    ReceiveDoppelGangerMonsterGauge(C1({0xBF, 0x11, 1, 5}).data());
    EXPECT_FALSE(f->m_bMonsterMarker);

    // Two entries, then one that names a key again and a new one; the count runs past the frame.
    ReceiveDoppelGangerPartyPosition(C1({0xBF, 0x12, 0x2C, 0x01, 2, 0, 0x01, 0x02, 9, 22, 0x03, 0x04, 9, 0}).data());
    EXPECT_EQ(f->m_iTimeLeft, 300);
    ASSERT_EQ(f->m_PartyMarkers.size(), 2u);
    EXPECT_FLOAT_EQ(f->m_PartyMarkers[0x0201].target, 0.0f);
    EXPECT_FLOAT_EQ(f->m_PartyMarkers[0x0403].target, 1.0f);
    // The count says 5 but only key 0x0403 follows, and it is still read. Key 0x0201 is not named
    // this time, so its target reads -1.
    ReceiveDoppelGangerPartyPosition(C1({0xBF, 0x12, 10, 0, 5, 0, 0x03, 0x04, 9, 11}).data());
    EXPECT_EQ(f->m_iTimeLeft, 10);
    EXPECT_FLOAT_EQ(f->m_PartyMarkers[0x0201].target, -1.0f);
    EXPECT_FLOAT_EQ(f->m_PartyMarkers[0x0403].target, 0.5f);
    // With a count of 0 the time is still taken, and the last named key goes to -1 too.
    ReceiveDoppelGangerPartyPosition(C1({0xBF, 0x12, 7, 0, 0}).data());
    EXPECT_EQ(f->m_iTimeLeft, 7);
    EXPECT_FLOAT_EQ(f->m_PartyMarkers[0x0403].target, -1.0f);

    // The limit comes first in the frame, the counter second.
    ReceiveDoppelGangerCounts(C1({0xBF, 0x14, 3, 1}).data());
    EXPECT_EQ(f->m_iCounter, 1);
    EXPECT_EQ(f->m_iCounterLimit, 3);
}

TEST_F(ArenaEventHandlers, TheResultStopsTheClockAndTheTuneAndShowsItsBox) {
    // Result 0 also sets the clock to zero; the others freeze it where it stood. Result 3 has no
    // box but stops the event all the same.
    const struct {
        uint8_t result;
        bool box;
        int timeLeft;
    } cases[] = {{0, true, 0}, {1, true, 77}, {2, true, 77}, {3, false, 77}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.result));
        CloseBoxes();
        Ui()->Show(68);
        CNewUIDoppelGangerFrame* f = Frame();
        // Set anew for each row, because the row with result 0 leaves the clock at 0.
        f->SetRemainTime(77);
        ReceiveDoppelGangerResult(C1({0xBF, 0x13, c.result}).data());
        EXPECT_TRUE(f->m_bTimerStopped);
        EXPECT_FALSE(f->IsEventRunning());
        EXPECT_EQ(f->m_iTimeLeft, c.timeLeft);
        EXPECT_EQ(BoxOpen(), c.box);
        EXPECT_TRUE(Ui()->IsVisible(68)) << "the frame stays open";
        Ui()->Hide(68);
    }
}

TEST_F(ArenaEventHandlers, TheFortressTimerIsPrimedShownAndClosed) {
    ASSERT_NE(Timer(), nullptr);
    // Granted: the numbers and the time, no box, the window still closed.
    ReceiveEmpireGuardianEnter(C1({0xF7, 0x02, 0, 4, 6, 1, 0x20, 0xBF, 0x02, 0x00}).data());
    EXPECT_EQ(Timer()->m_iFirstNumber, 4);
    EXPECT_EQ(Timer()->m_iSecondNumber, 6);
    EXPECT_EQ(Timer()->m_dwTimeLeft, 180000u);
    EXPECT_FALSE(Ui()->IsVisible(72));
    EXPECT_FALSE(BoxOpen());
    for (uint8_t result : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(int(result));
        // Closed on each pass, or the box of the result before would satisfy the check.
        CloseBoxes();
        ReceiveEmpireGuardianEnter(C1({0xF7, 0x02, result, 0, 0, 0, 0x20, 0xBF, 0x02, 0x00}).data());
        EXPECT_TRUE(BoxOpen());
    }
    CloseBoxes();
    ReceiveEmpireGuardianEnter(C1({0xF7, 0x02, 6, 0, 0, 0, 0, 0, 0, 0}).data());
    EXPECT_FALSE(BoxOpen());

    // The time 0x10, 0x27, 0, 0 is 10000, and the last byte is the bracketed number 9.
    ReceiveEmpireGuardianWindow(C1({0xF7, 0x04, 2, 0, 0, 0, 0x10, 0x27, 0, 0, 9}).data());
    EXPECT_TRUE(Ui()->IsVisible(72));
    EXPECT_EQ(Timer()->m_iMode, 2);
    EXPECT_EQ(Timer()->m_dwTimeLeft, 10000u);
    EXPECT_EQ(Timer()->m_iBracketNumber, 9);
    // One byte short of the bracketed number: dropped.
    ReceiveEmpireGuardianWindow(C1({0xF7, 0x04, 1, 0, 0, 0, 0, 0, 0, 0}).data());
    EXPECT_EQ(Timer()->m_iMode, 2);

    for (uint8_t result : {0, 1, 2, 7}) {
        SCOPED_TRACE(int(result));
        CloseBoxes();
        Ui()->Show(72);
        ReceiveEmpireGuardianState(C1({0xF7, 0x06, result, 0, 0, 0, 100, 0, 0, 0}).data());
        // Result 7 brings no box, yet the timer window closes for it as for the others.
        EXPECT_EQ(BoxOpen(), result != 7);
        EXPECT_FALSE(Ui()->IsVisible(72));
    }
}

// A refusal is read by the fields of its result: the short answers the server sends are not dropped.
TEST_F(ArenaEventHandlers, ShortFortressAnswersAreReadByTheFieldsOfTheirResult) {
    // The length a frame needs depends on its result. Entry result 2 is complete with the result
    // alone, while 0 and 1 also need the time. Outcomes 0, 1 and 7 need nothing more, but outcome
    // 2 needs its number. Only an outcome that is accepted closes the timer.
    const struct {
        const char* what;
        void (*handler)(const uint8_t*);
        std::vector<uint8_t> frame;
        bool box, timerClosed;
    } cases[] = {
        {"entry refused", ReceiveEmpireGuardianEnter, C1({0xF7, 0x02, 2}), true, false},
        {"entry refused, last text", ReceiveEmpireGuardianEnter, C1({0xF7, 0x02, 5}), true, false},
        {"entry later, no time: dropped", ReceiveEmpireGuardianEnter, C1({0xF7, 0x02, 1, 0, 0, 0}), false, false},
        {"granted, no time: dropped", ReceiveEmpireGuardianEnter, C1({0xF7, 0x02, 0, 9, 9, 1}), false, false},
        {"outcome 0", ReceiveEmpireGuardianState, C1({0xF7, 0x06, 0}), true, true},
        {"outcome 1", ReceiveEmpireGuardianState, C1({0xF7, 0x06, 1}), true, true},
        {"outcome unknown", ReceiveEmpireGuardianState, C1({0xF7, 0x06, 7}), false, true},
        {"outcome 2, no number: dropped", ReceiveEmpireGuardianState, C1({0xF7, 0x06, 2, 0, 0, 0}), false, false},
        {"no result: dropped", ReceiveEmpireGuardianState, C1({0xF7, 0x06}), false, false},
    };
    ASSERT_NE(Timer(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloseBoxes();
        Ui()->Show(72);
        // The cut-off grant carries 9 in this place, so a 4 afterwards proves that it was dropped
        // before any field was written.
        Timer()->m_iFirstNumber = 4;
        c.handler(c.frame.data());
        EXPECT_EQ(BoxOpen(), c.box);
        EXPECT_EQ(Ui()->IsVisible(72), !c.timerClosed);
        EXPECT_EQ(Timer()->m_iFirstNumber, 4) << "a dropped grant primes nothing";
    }
}

// The tower's entry NPC takes the state unless a box is open and opens; its answer's box closes it.
TEST_F(ArenaEventHandlers, TheTowerEntryNpcShowsTheStateAndItsAnswerClosesIt) {
    auto* npc = dynamic_cast<CNewUIZedivez2ndEnterNpc*>(Ui()->GetNewUIWindow(29));
    auto* info = dynamic_cast<CNewUIZedivezInfoWindow*>(Ui()->GetNewUIWindow(40));
    ASSERT_TRUE(npc && info);
    // State 2 comes with the number 9, which shows up in the second line, and the time 0x2C, 0x01,
    // 0, 0, which is 300.
    ReceiveZedivezState(C1({0xD1, 0x00, 2, 5, 1, 9, 0x2C, 0x01, 0, 0}).data());
    EXPECT_TRUE(Ui()->IsVisible(29));
    EXPECT_EQ(npc->GetState(), 2);
    EXPECT_STREQ(npc->GetTitle(), g_TextTable.GetText(2152));
    ASSERT_EQ(npc->GetLineCount(), 2);
    EXPECT_EQ(std::string(npc->GetLine(1)), FormatTextNumber(g_TextTable.GetText(2154), 9));
    EXPECT_FALSE(npc->GetEnterButton().IsLocked());
    ReceiveZedivezState(C1({0xD1, 0x00, 3, 1, 0, 0, 0, 0, 0}).data());  // short of the time's last byte
    EXPECT_EQ(npc->GetState(), 2);

    ReceiveZedivezEntryAnswer(C1({0xD1, 0x01, 6}).data());
    EXPECT_TRUE(BoxOpen());
    EXPECT_FALSE(Ui()->IsVisible(29));
    // While the box is open a new state is not taken.
    ReceiveZedivezState(C1({0xD1, 0x00, 3, 5, 1, 9, 1, 0, 0, 0}).data());
    EXPECT_FALSE(Ui()->IsVisible(29));
    EXPECT_EQ(npc->GetState(), 2);

    const struct {
        uint8_t result;
        int text;
    } texts[] = {{0, 2170}, {2, 2172}, {3, 2170}, {4, 2170}, {5, 569}, {6, 2175}, {7, 2176}, {8, 2178}};
    for (const auto& t : texts) EXPECT_EQ(CNewUIZedivez2ndEnterNpc::MessageText(t.result), t.text) << int(t.result);

    ReceiveZedivezTimeLeft(C1({0xD1, 0x05, 0x10, 0x27, 0, 0}).data());  // 10000 ms
    EXPECT_EQ(info->m_dwSeconds, 10u);
    // 4.5 of 10 seconds have passed and 5.5 remain, shown as 6: a second that has begun still
    // counts in full.
    EXPECT_EQ(info->SecondsLeft(info->m_dwArrivalTick + 4500), 6u);
    // Long after the end the result stays at 0. The values are unsigned, so a plain subtraction
    // would wrap to a huge number.
    EXPECT_EQ(info->SecondsLeft(info->m_dwArrivalTick + 60000), 0u);
    ReceiveZedivezTimeLeft(C1({0xD1, 0x05, 0x10, 0x27, 0}).data());  // three bytes of four: dropped
    EXPECT_EQ(info->m_dwSeconds, 10u);
}

}  // namespace
