// The timed notice boxes: the siege layouts, the bar's clock and drawing, and the holy-item box's
// completion and cancel rules on a manual clock.
#include <gtest/gtest.h>

#include "data/object_records.h"
#include "data/text_table.h"
#include "fakes/fake_calls.h"
#include "net/request_wire.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "ui/framework/cursed_temple_progress_msgbox.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/progress_msgbox.h"

using namespace VORN3B;

namespace {

// The clock starts well above zero, so a box that took its times from zero instead of from the
// clock would fail the checks.
constexpr uint32_t kStart = 50000;

// Holds the clock still at kStart, so time passes only when a test advances it and every end time
// and fill width can be computed exactly.
class ProgressMsgBoxTest : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        platform::UseManualClock(kStart);
    }
    void TearDown() override {
        // The clock hooks are global; without this reset later tests would run on the stopped
        // clock.
        platform::ResetClockHooks();
        framework_test::FrameworkTest::TearDown();
    }
    // The layout holder is gone when this returns, while the box lives on in the message-box
    // manager. On failure the result may be null, and as EXPECT does not stop the test, callers
    // check the pointer before using it.
    template <class L>
    static typename L::MsgBoxType* Open() {
        CLayoutHolder<L> holder;
        typename L::MsgBoxType* box = nullptr;
        EXPECT_TRUE(OpenMsgBox(&holder, &box));
        return box;
    }
    // The fill's width in the last drawn frame, -1 when none was drawn.
    static double FillWidth(CNewUIMessageBoxBase* box) {
        // Drops quads of earlier frames, so the width found belongs to this Render. A fill drawn
        // with no width gives 0, which stays distinct from the -1 for no fill at all.
        glrec::Clear();
        box->Render();
        for (const framework_test::Quad& q : framework_test::RecordedQuads())
            if (q.texture == framework_test::TextureName(TEXTURE_MSGBOX_BAR_SWITCH_02)) return q.w;
        return -1;
    }
};

// A text id of 0 means the layout brings no line of its own. A failed ASSERT leaves only this
// helper, so the calls after it in the test still run.
template <class L>
void ExpectSiegeBox(int text, const char* name) {
    SCOPED_TRACE(name);
    // For a layout without text the line is stored under id 1, so the table is not asked to take
    // an entry under 0.
    g_TextTable.AddText(text ? text : 1, "siege line");
    CProgressMsgBox* box = nullptr;
    {
        // The holder ends with this block, so all checks below run on a box that has outlived it.
        CLayoutHolder<L> holder;
        ASSERT_TRUE(OpenMsgBox(&holder, &box));
    }
    ASSERT_NE(box, nullptr);
    // Centred on the 640 wide screen: (640 - 230) / 2 = 205.
    EXPECT_EQ(box->GetX(), 205);
    EXPECT_EQ(box->GetY(), 100);
    EXPECT_EQ(box->GetWidth(), 230);
    EXPECT_EQ(box->GetHeight(), 117);
    EXPECT_EQ(box->GetDepth(), 3.0f);
    EXPECT_TRUE(box->IsMouseThrough());
    EXPECT_EQ(box->GetDuration(), 3000u);
    EXPECT_EQ(box->GetStartTime(), kStart);
    EXPECT_EQ(box->GetEndTime(), kStart + 3000);
    ASSERT_EQ(box->GetLines().size(), text ? 1u : 0u);
    if (text) {
        EXPECT_EQ(box->GetLines()[0]->text, "siege line");
        EXPECT_EQ(box->GetLines()[0]->colour, 0xFFFFFFFFu);
        EXPECT_FALSE(box->GetLines()[0]->bold);
    }
    // Leaves the manager empty for the next layout, as the boxes are opened one after another in
    // the same test.
    CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
}

TEST_F(ProgressMsgBoxTest, EverySiegeLayoutMakesAThreeSecondBoxWithItsText) {
    ExpectSiegeBox<CCrownSwitchPopLayout>(1484, "pop");
    ExpectSiegeBox<CCrownSwitchPushLayout>(1485, "push");
    ExpectSiegeBox<CCrownSwitchOtherPushLayout>(0, "other push");
    ExpectSiegeBox<CSealRegisterStartLayout>(0, "seal start");
    ExpectSiegeBox<CSealRegisterSuccessLayout>(1490, "seal success");
    ExpectSiegeBox<CSealRegisterFailLayout>(0, "seal fail");
    ExpectSiegeBox<CSealRegisterOtherLayout>(1492, "seal other");
    ExpectSiegeBox<CSealRegisterOtherCampLayout>(1982, "other camp");
    ExpectSiegeBox<CCrownDefenseRemoveLayout>(1493, "defence off");
    ExpectSiegeBox<CCrownDefenseCreateLayout>(1494, "defence on");
}

TEST_F(ProgressMsgBoxTest, TheBoxClosesItselfAtItsEndTimeAndNotByEnterOrEscape) {
    CProgressMsgBox* box = Open<CCrownSwitchPushLayout>();
    ASSERT_NE(box, nullptr);
    // One millisecond before the end of the 3000, so a box that disappears in the loop was closed
    // by the key and not by time.
    platform::ManualClockAdvance(2999);
    for (int key : {platform::VK_RETURN, platform::VK_ESCAPE}) {
        PressKeys({key});
        Tick();
        ReleaseKeys();
        Tick();
        EXPECT_EQ(Boxes()->GetCurrentMsgBox(), box) << key;
    }
    // Two keys, each with one tick held and one released, make the four updates expected here.
    EXPECT_GE(fakes::Count("UpdateMainFrameItemHotKeys"), 4) << "the hot keys work under the box";
    // Brings the clock exactly to the end time: reaching it is enough, it need not be passed.
    platform::ManualClockAdvance(1);
    Tick();
    EXPECT_TRUE(Boxes()->IsEmpty()) << "deleted in the tick its time ran out";
}

TEST_F(ProgressMsgBoxTest, ABoxOfNoDurationClosesAtItsFirstUpdate) {
    CProgressMsgBox* box = Open<CCrownSwitchPopLayout>();
    ASSERT_NE(box, nullptr);
    // The end time now equals the current time, so the box is due although the clock never moves.
    box->SetDuration(0);
    Tick();
    EXPECT_TRUE(Boxes()->IsEmpty());
}

TEST_F(ProgressMsgBoxTest, SetDurationRestartsTheFillFromEmptyAndMovesTheEnd) {
    CProgressMsgBox* box = Open<CSealRegisterStartLayout>();
    ASSERT_NE(box, nullptr);
    platform::ManualClockAdvance(1500);
    // A full fill is 150 wide, and 1500 of 3000 ms have passed: 150 * 0.5 = 75.
    EXPECT_DOUBLE_EQ(FillWidth(box), 75.0);
    // Both the start and the end are counted anew from now: the clock stands at kStart + 1500,
    // which makes the end kStart + 7500.
    box->SetDuration(6000);
    EXPECT_EQ(box->GetEndTime(), kStart + 1500 + 6000);
    EXPECT_DOUBLE_EQ(FillWidth(box), 0.0);
    // The clock is now at kStart + 6000, beyond the first end at kStart + 3000. The fill shows
    // 4500 of 6000 ms, 150 * 0.75 = 112.5.
    platform::ManualClockAdvance(4500);
    EXPECT_DOUBLE_EQ(FillWidth(box), 112.5);
    Tick();
    EXPECT_EQ(Boxes()->GetCurrentMsgBox(), box) << "the old end time no longer closes it";
}

TEST_F(ProgressMsgBoxTest, TheBarSitsAboveTheBottomAndMovesDownAsLinesGrowTheBox) {
    // This layout has no text of its own, so the box holds exactly the lines added below.
    CProgressMsgBox* box = Open<CCrownSwitchOtherPushLayout>();
    ASSERT_NE(box, nullptr);
    const struct {
        const char* text;
        // The smallest box, 117 high, has room for two lines; each further line adds 15, giving
        // 132 and 147.
        int height;
    } steps[] = {{"one", 117}, {"two", 117}, {"three", 132}, {"four", 147}};
    for (const auto& s : steps) {
        box->AddText(s.text);
        EXPECT_EQ(box->GetHeight(), s.height) << s.text;
        glrec::Clear();
        box->Render();
        int frames = 0;
        for (const framework_test::Quad& q : framework_test::RecordedQuads()) {
            if (q.texture == framework_test::TextureName(TEXTURE_MSGBOX_BAR_SWITCH_01)) {
                ++frames;
                EXPECT_DOUBLE_EQ(q.x, 205 + 35);
                // The bar hangs from the bottom edge, 50 above it: y is 167 at height 117 and 182
                // at height 132.
                EXPECT_DOUBLE_EQ(q.y, 100 + s.height - 50) << s.text;
                EXPECT_DOUBLE_EQ(q.w, 160);
                EXPECT_DOUBLE_EQ(q.h, 18);
            }
            if (q.texture == framework_test::TextureName(TEXTURE_MSGBOX_BAR_SWITCH_02)) {
                // The fill lies 5 inside the frame on each side, which leaves 160 - 2 * 5 = 150
                // for a full bar.
                EXPECT_DOUBLE_EQ(q.x, 205 + 40);
                EXPECT_DOUBLE_EQ(q.y, 100 + s.height - 45) << s.text;
                EXPECT_DOUBLE_EQ(q.h, 8);
            }
        }
        // Counting the frames also catches a Render that draws no bar, where the position checks
        // above would never run.
        EXPECT_EQ(frames, 1) << s.text;
    }
}

// The Durizi Ridazi window as the box sees it: registered under its id and shown.
class CTempleWindow : public CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return INTERFACE_CURSED_TEMPLE_SYSTEM; }
    float GetLayerDepth() override { return 1.5f; }
};

// Sets up what the box watches while its bar runs: a hero that is not hindered and a visible event
// window. Both must be in place before a box is opened, or its first update would cancel it.
class CursedTempleBoxTest : public ProgressMsgBoxTest {
protected:
    void SetUp() override {
        ProgressMsgBoxTest::SetUp();
        m_pSavedHero = g_pHero;
        g_pHero = &m_Hero;
        // Action 1 is one of those that do not cancel, so a case starts from a hero free to go on.
        m_Hero.Object.CurrentAction = 1;
        ASSERT_TRUE(m_Window.Create(CNewUISystem::GetInstance()->GetNewUIManager()));
        CNewUISystem::GetInstance()->GetNewUIManager()->Show(INTERFACE_CURSED_TEMPLE_SYSTEM, true);
        ASSERT_TRUE(wire.Open(211));
    }
    void TearDown() override {
        m_Window.Release();
        // The hero pointer is global and m_Hero ends with the fixture, so it must not be left
        // pointing there.
        g_pHero = m_pSavedHero;
        ProgressMsgBoxTest::TearDown();
    }
    CCursedTempleProgressMsgBox* OpenStatue(uint32_t key) {
        CCursedTempleProgressMsgBox* box = Open<CCursedTempleHolicItemGetLayout>();
        // The null check passes a failed opening on to the caller's ASSERT instead of crashing
        // here.
        if (box) box->SetNpcKey(key);
        return box;
    }
    // The frame on the wire of an encrypted talk request.
    static constexpr size_t kTalkWire = 13;

    nettest::RequestWire wire;
    CHARACTER m_Hero{};
    CHARACTER* m_pSavedHero = nullptr;
    CTempleWindow m_Window;
};

TEST_F(CursedTempleBoxTest, TheFullBarSendsTheTalkRequestAndClosesTheBox) {
    g_TextTable.AddText(2417, "Taking the holy item");
    CCursedTempleProgressMsgBox* box = OpenStatue(0x1234);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetEndTime(), kStart + 10000);
    EXPECT_TRUE(box->IsMouseThrough());
    ASSERT_EQ(box->GetLines().size(), 1u);
    EXPECT_EQ(box->GetLines()[0]->text, "Taking the holy item");
    // One millisecond short of the 10000: the box must still be open and nothing sent.
    platform::ManualClockAdvance(9999);
    Tick();
    EXPECT_EQ(Boxes()->GetCurrentMsgBox(), box);
    EXPECT_TRUE(wire.Quiet());
    platform::ManualClockAdvance(1);
    Tick();
    EXPECT_TRUE(Boxes()->IsEmpty());
    // The key set in OpenStatue ends the request with its high byte first, so 0x1234 becomes 0x12,
    // 0x34.
    EXPECT_EQ(wire.Next(kTalkWire), (std::vector<uint8_t>{0xC1, 0x05, 0x30, 0x12, 0x34}));
    EXPECT_NE(wire.lastSerial, -1) << "sent encrypted";
    EXPECT_EQ(fakes::Count("MarkCursedTempleTime"), 1);
    // Completion only marks the time; giving up the pending state belongs to the cancel path.
    EXPECT_EQ(fakes::Count("SetCursedTemplePendingState"), 0);
}

TEST_F(CursedTempleBoxTest, AHinderedHeroOrAHiddenEventWindowCancelsWithoutARequest) {
    // A buff of 0 means that none is registered. The rows that do not cancel matter as much: buff
    // 58 lies between cancelling ones, and 274 does not fit in one byte, so an action cut to 8
    // bits would be seen as 18.
    const struct {
        const char* what;
        int buff;
        int action;
        bool hideWindow;
        bool cancels;
    } cases[] = {
        {"buff 57", 57, 1, false, true},   {"buff 61", 61, 1, false, true},   {"buff 65", 65, 1, false, true},
        {"buff 72", 72, 1, false, true},   {"buff 58", 58, 1, false, false},  {"action 15", 0, 15, false, true},
        {"action 274", 0, 274, false, false}, {"action 0", 0, 0, false, false}, {"action 230", 0, 230, false, false},
        {"action 126", 0, 126, false, true}, {"window hidden", 0, 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CCursedTempleProgressMsgBox* box = OpenStatue(0x0102);
        ASSERT_NE(box, nullptr);
        // The record grows over all rows, so each one compares with its own starting count.
        const int before = fakes::Count("SetCursedTemplePendingState");
        if (c.buff) m_Hero.Object.Buffs.RegisterBuff(c.buff);
        m_Hero.Object.CurrentAction = static_cast<uint16_t>(c.action);
        if (c.hideWindow) CNewUISystem::GetInstance()->GetNewUIManager()->Show(INTERFACE_CURSED_TEMPLE_SYSTEM, false);
        Tick();
        EXPECT_EQ(Boxes()->IsEmpty(), c.cancels);
        EXPECT_EQ(fakes::Count("SetCursedTemplePendingState") - before, c.cancels ? 1 : 0);
        EXPECT_TRUE(wire.Quiet(20));
        // Everything the row changed is undone, since hero, window and manager are shared by all
        // rows. Rows that do not cancel still have their box open at this point.
        if (c.buff) m_Hero.Object.Buffs.UnregisterBuff(c.buff);
        m_Hero.Object.CurrentAction = 1;
        CNewUISystem::GetInstance()->GetNewUIManager()->Show(INTERFACE_CURSED_TEMPLE_SYSTEM, true);
        Boxes()->DeleteAllMsgBoxes();
        // Messages still waiting are dropped along with the boxes, so no answer of this row is
        // handled in the next.
        Boxes()->ClearMsgs();
    }
}

// Both answers of one tick run, the completion first: the talk request goes once, then the cancel
// gives the pending use up.
TEST_F(CursedTempleBoxTest, CompletionAndCancelInOneTickBothRunAndSendOnce) {
    CCursedTempleProgressMsgBox* box = OpenStatue(0x0A0B);
    ASSERT_NE(box, nullptr);
    // Time and hindrance are both set before the single Tick, so one update finds the box complete
    // and cancelled at once.
    platform::ManualClockAdvance(10000);
    m_Hero.Object.Buffs.RegisterBuff(57);
    Tick();
    EXPECT_TRUE(Boxes()->IsEmpty());
    // Neither answer may stay queued for a box that has already been deleted.
    EXPECT_EQ(Boxes()->GetMsgCount(), 0u);
    EXPECT_EQ(wire.Next(kTalkWire), (std::vector<uint8_t>{0xC1, 0x05, 0x30, 0x0A, 0x0B}));
    EXPECT_TRUE(wire.Quiet());
    EXPECT_EQ(fakes::Count("MarkCursedTempleTime"), 1);
    EXPECT_EQ(fakes::Count("SetCursedTemplePendingState"), 1);
    ASSERT_FALSE(fakes::Calls().empty());
    // The cancel comes last, which proves the order: had it run first, MarkCursedTempleTime would
    // end the record.
    EXPECT_EQ(fakes::Calls().back(), "SetCursedTemplePendingState 0") << "after the completion's time mark";
}

TEST_F(CursedTempleBoxTest, TheHandlersDoNothingForABoxOfAnotherClass) {
    // The handlers are given a box through its base class, so they must check the actual class
    // before reading a key from it. A plain CProgressMsgBox has none, and they pass the message on
    // without a request or a time mark.
    CProgressMsgBox* other = Open<CCrownSwitchPopLayout>();
    ASSERT_NE(other, nullptr);
    const korrim::xstreambuf none;
    EXPECT_EQ(CCursedTempleProgressMsgBox::Done(other, none), MSGBOX_RESULT_NEXT);
    EXPECT_EQ(CCursedTempleProgressMsgBox::Cancel(other, none), MSGBOX_RESULT_NEXT);
    EXPECT_EQ(Boxes()->GetMsgCount(), 0u);
    EXPECT_TRUE(wire.Quiet());
    EXPECT_EQ(fakes::Count("MarkCursedTempleTime"), 0);
}

}  // namespace
