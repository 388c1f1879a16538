// The item quick slots: the family each slot uses, the item a use takes, the count, and the use request
// with its hold-back, its trade rule and its buff rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/mouse_state.h"
#include "data/text_table.h"
#include "fakes/fake_calls.h"
#include "fakes/helper/ui_windows_calls.h"
#include "fakes/hero/ui_windows_calls.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud_fixture.h"

namespace {

using hud_test::HudTest;

// Returns the slots of the live main frame by reference, so what a test binds here is what the key
// and mouse handling sees.
CNewUIItemHotKey& Slots() { return GetNewUIMainFrameWindow()->GetItemHotKeys(); }

// Counts the requests recorded by the fake sender, which is how the tests tell a use that was sent
// from one held back.
int UseRequests() { return fakes::Count("SendRequestUseItem"); }

// A type of -1 leaves the slot unbound. lo and hi are the first and last type of the family, both
// included.
struct RangeCase {
    int slot, type, level, lo, hi;
};

// An unbound slot falls back to its own default, while a bound type brings its family to whichever
// slot holds it: 7170 in slot 2 gives 7168 to 7171. Type 7188 depends on its level: at 0 it stands
// alone, at 2 the slot uses its default, so slot 3 gives 7203 to 7205 and slot 2 gives 7176.
TEST(ItemHotKeyRange, EachSlotUsesItsTypesFamilyOrItsDefault) {
    const RangeCase cases[] = {
        {0, -1, 0, 7168, 7171},   {1, -1, 0, 7172, 7174},   {2, -1, 0, 7176, 7176},   {3, -1, 0, 7203, 7205},
        {2, 7170, 0, 7168, 7171}, {0, 7173, 0, 7172, 7174}, {1, 7204, 3, 7203, 7205}, {0, 7207, 0, 7206, 7208},
        {3, 7188, 0, 7188, 7188}, {3, 7188, 2, 7203, 7205}, {2, 7188, 2, 7176, 7176}, {0, 7301, 0, 7301, 7301},
        {1, 7248, 0, 7248, 7248},
    };
    for (const RangeCase& c : cases) {
        // A new object for each case keeps an earlier binding from deciding the range.
        CNewUIItemHotKey slots;
        slots.SetHotKey(c.slot, c.type, c.level);
        int lo = 0, hi = 0;
        slots.GetHotKeyCommonItem(c.slot, &lo, &hi);
        EXPECT_EQ(lo, c.lo) << c.slot << " " << c.type << " " << c.level;
        EXPECT_EQ(hi, c.hi) << c.slot << " " << c.type << " " << c.level;
    }
}

TEST(ItemHotKeyRange, ATypeThatMayNotBeBoundClearsTheSlot) {
    CNewUIItemHotKey slots;
    slots.SetHotKey(1, 7170, 4);
    EXPECT_EQ(slots.GetHotKeyType(1), 7170);
    EXPECT_EQ(slots.GetHotKeyLevel(1), 4);
    for (int type : {7179, 7423, 7187, 0}) {
        // The slot is bound to a valid type first, so that -1 afterwards shows that the refused
        // type cleared it instead of leaving the old binding.
        slots.SetHotKey(1, 7170, 4);
        slots.SetHotKey(1, type, 2);
        EXPECT_EQ(slots.GetHotKeyType(1), -1) << type;
        EXPECT_EQ(slots.GetHotKeyLevel(1), 0) << type;
    }
    slots.SetHotKey(-1, 7170, 1);  // no slot: nothing
    EXPECT_EQ(slots.GetHotKeyType(-1), -1);
}

TEST_F(HudTest, TheHighestTypeOfTheFamilyIsUsedAndEveryLevelOfThePotionsCounted) {
    Slots().SetHotKey(0, 7170, 0);
    Carry(3, 7169, 2, 5);
    Carry(10, 7171, 0, 3);
    Carry(11, 7172, 0, 9);  // another family
    // With false the call returns the bag index of the item to use. 7171 is higher than 7169, so
    // index 10 is chosen although the slot was bound to 7170.
    EXPECT_EQ(Slots().GetHotKeyItemIndex(0, false), 10);
    // With true it returns the count: 5 + 3 = 8. The level 2 potion is included although the slot
    // is bound at level 0, and the 9 of type 7172 are not.
    EXPECT_EQ(Slots().GetHotKeyItemIndex(0, true), 8);
}

TEST_F(HudTest, AnEmptySlotUsesItsDefaultAndCountsByPieceForScrolls) {
    // Nothing to use is -1 when asking for an index but 0 when asking for a count, so callers must
    // not treat the two alike.
    EXPECT_EQ(Slots().GetHotKeyItemIndex(2, false), -1);
    EXPECT_EQ(Slots().GetHotKeyItemIndex(2, true), 0);
    Carry(20, 7176, 0, 4);
    EXPECT_EQ(Slots().GetHotKeyItemIndex(2, false), 20);
    Slots().SetHotKey(1, 7177, 0);
    // Three items with 5 each count as 3, not 15: this type is counted by piece.
    for (int slot : {30, 31, 32}) Carry(slot, 7177, 0, 5);
    EXPECT_EQ(Slots().GetHotKeyItemIndex(1, true), 3);
}

TEST_F(HudTest, ATypeRangeOtherThanThePotionsKeepsToTheSlotsLevel) {
    Slots().SetHotKey(3, 7204, 1);
    Carry(1, 7203, 1, 2);
    Carry(2, 7204, 1, 2);
    Carry(3, 7205, 0, 2);  // the right type at another level
    // 7205 is the highest type in the range but has level 0, so 7204 at index 2 is used and the
    // count is 2 + 2 = 4. Once that is deleted, the search falls back to 7203 at index 1.
    EXPECT_EQ(Slots().GetHotKeyItemIndex(3, false), 2);
    EXPECT_EQ(Slots().GetHotKeyItemIndex(3, true), 4);
    Bag()->DeleteItem(2);
    EXPECT_EQ(Slots().GetHotKeyItemIndex(3, false), 1);
}

TEST_F(HudTest, TheFirstPageIsSearchedFirstFromItsRightmostColumn) {
    Bag()->SetExpansionPageCount(1);  // the second page is opened
    // All three items have the same type and level, so only their place in the bag decides which
    // is used.
    Slots().SetHotKey(0, 7168, 0);
    Carry(70, 7168, 0, 1);  // second page
    Carry(40, 7168, 0, 1);  // first page, column 0
    Carry(5, 7168, 0, 1);   // first page, column 5
    EXPECT_EQ(Slots().GetHotKeyItemIndex(0, false), 5);
    Bag()->DeleteItem(5);
    Bag()->DeleteItem(40);
    EXPECT_EQ(Slots().GetHotKeyItemIndex(0, false), 70);
}

TEST_F(HudTest, TwoPressesBeforeTheAnswerSendOneRequest) {
    Slots().SetHotKey(0, 7168, 0);
    Carry(12, 7168, 0, 3);
    PressKeys({'Q'});
    EXPECT_FALSE(Slots().UpdateKeyEvent());
    // The key is still down and is consumed again, but the delay started by the first use keeps a
    // second request from being sent.
    EXPECT_FALSE(Slots().UpdateKeyEvent());
    EXPECT_EQ(UseRequests(), 1);
    // The request has to name bag index 12, where the item lies, not the number of the quick slot.
    EXPECT_NE(std::find(fakes::Calls().begin(), fakes::Calls().end(), "SendRequestUseItem 12"), fakes::Calls().end());
    // The server's answer lets the next one go.
    fakes::g_iPotionUseDelay = 0;
    EXPECT_FALSE(Slots().UpdateKeyEvent());
    EXPECT_EQ(UseRequests(), 2);
}

TEST_F(HudTest, AKeyWithNothingToUseIsNotConsumed) {
    // W belongs to slot 1, whose default family is 7172 to 7174. The bag holds none of these yet,
    // so the key is passed on.
    PressKeys({'W'});
    EXPECT_TRUE(Slots().UpdateKeyEvent());
    ReleaseKeys();
    Carry(12, 7172, 0, 3);
    EXPECT_TRUE(Slots().UpdateKeyEvent());  // no key this tick
    EXPECT_EQ(UseRequests(), 0);
}

TEST_F(HudTest, WithTheTradeOpenTheKeyWritesTheWarningAndSendsNothing) {
    SetText(474, "Not while trading.");
    Carry(12, 7168, 0, 3);
    fakes::g_iPotionUseDelay = 10;  // a use already on its way: the warning still comes
    CNewUISystem::GetInstance()->Show(7);
    // The delay set above could also keep the request from being sent, so the test must be sure
    // that the trade window is really open.
    ASSERT_TRUE(CNewUISystem::GetInstance()->IsVisible(7));
    PressKeys({'Q'});
    EXPECT_FALSE(Slots().UpdateKeyEvent());
    EXPECT_EQ(UseRequests(), 0);
    CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
    const CChatLogLine* line = log->GetLine(4, 0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, "Not while trading.");
}

// The buff rule belongs to the key path only. The same item in the same slot is refused with a box
// for Q and sent for a right click, even with that box still open.
TEST_F(HudTest, UnderTheBlockingBuffsTheKeyOpensTheBoxButARightClickUsesTheItem) {
    SetText(2530, "Not under this effect.");
    Slots().SetHotKey(0, 7248, 0);
    Carry(12, 7248, 0, 1);
    g_pHero->Object.Buffs.RegisterBuff(52);
    PressKeys({'Q'});
    EXPECT_FALSE(Slots().UpdateKeyEvent());
    EXPECT_EQ(UseRequests(), 0);
    EXPECT_FALSE(Boxes()->IsEmpty());
    ReleaseKeys();
    g_iMouseX = 15;
    g_iMouseY = 450;
    g_bMouseRightPressed = true;
    Slots().UpdateMouseEvent();
    EXPECT_EQ(UseRequests(), 1);
    // A click that uses an item clears the flag, so the same press can't be handled twice.
    EXPECT_FALSE(g_bMouseRightPressed);
}

TEST_F(HudTest, ARightClickOffTheSlotsOrWhileTheHelperPlaysUsesNothing) {
    // No slot is bound in this test: slot 0 finds the item through its default family, 7168 to
    // 7171.
    Carry(12, 7168, 0, 1);
    g_iMouseX = 200;
    g_iMouseY = 450;
    g_bMouseRightPressed = true;
    Slots().UpdateMouseEvent();
    EXPECT_EQ(UseRequests(), 0);
    // A click that uses nothing leaves the flag set. The test relies on this, as the same press
    // serves all three updates and sends its one request only when the mouse is over the slot and
    // the helper has stopped.
    EXPECT_TRUE(g_bMouseRightPressed);
    g_iMouseX = 15;
    fakes::g_bHelperRunning = true;
    Slots().UpdateMouseEvent();
    EXPECT_EQ(UseRequests(), 0);
    fakes::g_bHelperRunning = false;
    Slots().UpdateMouseEvent();
    EXPECT_EQ(UseRequests(), 1);
}

}  // namespace
