// Buttons, radio buttons, check boxes, option groups, the scroll bar and the number renderer, driven
// through the key-state table and the cursor as the windows drive them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "framework_fixture.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_check_box.h"
#include "ui/framework/new_ui_radio_button.h"
#include "ui/framework/new_ui_scroll_bar.h"

namespace {

using framework_test::FrameworkTest;
using framework_test::RecordedQuads;
using namespace VORN3B;

// One tick of the left button: down or up, with the cursor at (x, y).
void MouseTick(bool down, int x, int y) {
    g_iMouseX = x;
    g_iMouseY = y;
    CKeyStateTable::GetInstance().StepKey(1, down);
}

TEST_F(FrameworkTest, PushButtonStatesFollowTheLeftButtonAndItsPictureRows) {
    CNewUIButton b;
    b.SetButtonRect(100, 100, 50, 20, 50, 20, 1);
    b.SetImageStates(true, 31326, true, false, true);
    struct Step {
        bool down;
        int x, y;
        int state, row;
        bool click;
    } steps[] = {
        {false, 10, 10, 0, 0, false},    // up, outside
        {false, 110, 105, 2, 1, false},  // up, over it
        {true, 110, 105, 0, 0, false},   // the tick of the press shows the normal row
        {true, 110, 105, 1, 2, false},   // held from the second tick
        {false, 110, 105, 0, 0, true},   // released inside: a click
        {true, 10, 10, 0, 0, false},     // pressed outside ...
        {true, 110, 105, 1, 2, false},   // ... held while moving in ...
        {false, 110, 105, 0, 0, true},   // ... and released inside: a click too
        {true, 110, 105, 0, 0, false},
        {false, 300, 300, 0, 0, false},  // released outside: no click
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("tick " + std::to_string(i));
        MouseTick(steps[i].down, steps[i].x, steps[i].y);
        EXPECT_EQ(b.UpdateMouseEvent(), steps[i].click);
        EXPECT_EQ(b.GetState(), steps[i].state);
        EXPECT_EQ(b.GetRow(), steps[i].row);
    }
    // A locked button keeps its picture and never clicks; unlocked it works from the next tick.
    MouseTick(false, 110, 105);
    b.UpdateMouseEvent();
    ASSERT_EQ(b.GetRow(), 1);
    b.Lock();
    MouseTick(true, 110, 105);
    MouseTick(true, 110, 105);
    EXPECT_FALSE(b.UpdateMouseEvent());
    MouseTick(false, 110, 105);
    EXPECT_FALSE(b.UpdateMouseEvent());
    EXPECT_EQ(b.GetState(), 2);
    EXPECT_EQ(b.GetRow(), 1);
    b.Unlock();
    MouseTick(true, 110, 105);
    MouseTick(true, 110, 105);
    b.UpdateMouseEvent();
    MouseTick(false, 110, 105);
    EXPECT_TRUE(b.UpdateMouseEvent());

    // Without the over row: held is row 1 and cursor-over keeps the picture it had.
    CNewUIButton plain;
    plain.SetButtonRect(0, 0, 10, 10, 10, 10, 0);
    plain.SetImageStates(true, 31326, false, false, false);
    MouseTick(true, 5, 5);
    MouseTick(true, 5, 5);
    plain.UpdateMouseEvent();
    EXPECT_EQ(plain.GetRow(), 1);
    MouseTick(false, 5, 5);
    plain.UpdateMouseEvent();
    MouseTick(false, 5, 5);
    plain.UpdateMouseEvent();
    EXPECT_EQ(plain.GetState(), 2);
    EXPECT_EQ(plain.GetRow(), 0);
}

TEST_F(FrameworkTest, ButtonColoursAlphaAndTheTooltipThatEndsAt640) {
    CNewUIButton b;
    b.SetButtonRect(600, 100, 30, 20, 30, 20, 0);
    b.SetImageStates(true, 31326, true, false, false);
    b.SetStateColor(0, MakeColorRGBA(10, 20, 30, 255));  // the current state: at once
    EXPECT_EQ(b.GetPictureColor(), MakeColorRGBA(10, 20, 30, 255));
    b.SetStateColor(2, MakeColorRGBA(1, 2, 3, 4));  // another: only when entered
    EXPECT_EQ(b.GetPictureColor(), MakeColorRGBA(10, 20, 30, 255));
    b.SetStateColor(7, 0);  // unregistered: nothing
    MouseTick(false, 610, 105);
    b.UpdateMouseEvent();
    EXPECT_EQ(b.GetPictureColor(), MakeColorRGBA(1, 2, 3, 4));
    b.SetAlphaF(0.5f, false);
    EXPECT_EQ(b.GetPictureColor(), MakeColorRGBA(1, 2, 3, 127));
    EXPECT_EQ(b.GetCaptionColor(), 0xFFFFFFFFu);
    b.SetAlphaF(0.0f, true);
    EXPECT_EQ(b.GetCaptionColor(), 0x00FFFFFFu);

    struct Case {
        int buttonX;
        bool above;
        float width, height;
        float x, y;
    } cases[] = {
        {600, false, 100, 12, 534, 122},  // would pass 640: its box (width + 6) ends at 640
        {600, true, 100, 12, 534, 86},
        {100, false, 40, 12, 95, 122},    // centred under the button
        {600, false, 10, 12, 610, 122},   // narrow enough to stay centred
    };
    for (const Case& c : cases) {
        CNewUIButton t;
        t.SetButtonRect(c.buttonX, 100, 30, 20, 30, 20, 0);
        t.SetToolTipText("tip", c.above);
        float x = 0, y = 0;
        t.GetToolTipPos(c.width, c.height, &x, &y);
        EXPECT_FLOAT_EQ(x, c.x) << c.buttonX << " " << c.width;
        EXPECT_FLOAT_EQ(y, c.y);
        EXPECT_LE(x + c.width + 6, 640.0f);
    }
}

TEST_F(FrameworkTest, ButtonWithoutPicturesDrawsOnlyItsCaptionAndTheTooltipUnderTheCursor) {
    CNewUIButton b;
    b.SetButtonRect(600, 100, 30, 20, 30, 20, 0);
    b.ChangeText("Go");
    b.SetToolTipText("A rather long tooltip text", false);
    g_iMouseX = 10;
    g_iMouseY = 10;
    glrec::Clear();
    b.Render();
    const size_t withoutTip = RecordedQuads().size();
    g_iMouseX = 610;
    g_iMouseY = 105;
    glrec::Clear();
    b.Render();
    const std::vector<framework_test::Quad> quads = RecordedQuads();
    // The picture is not drawn; the caption is, and the tooltip adds its own quads.
    EXPECT_GT(quads.size(), withoutTip);
    double right = 0;
    for (const framework_test::Quad& q : quads) right = std::max(right, q.x + q.w);
    // Shifted left so that its box ends at the right edge (the text renderer rounds to whole pixels).
    EXPECT_GE(right, 634.0);
    EXPECT_LE(right, 641.0);
}

TEST_F(FrameworkTest, RadioGroupKeepsOneButtonOnAndReportsOnlyAChange) {
    CNewUIRadioGroupButton g;
    g.CreateButtons(3, 31326, false);
    g.SetButtonsPos(true, 100, 50, 40, 20, 5);
    g.SetButtonTexts({"A", "B"});  // fewer texts than buttons
    EXPECT_EQ(g.GetSelectedIndex(), 0);
    EXPECT_EQ(g.GetButton(0)->GetState(), 1);
    EXPECT_EQ(g.GetButton(0)->GetRow(), 1);
    EXPECT_EQ(g.GetButton(1)->GetCaption(), "B");
    EXPECT_EQ(g.GetButton(2)->GetCaption(), "");
    int x = -1, y = -1;
    g.GetButtonPos(2, &x, &y);
    EXPECT_EQ(x, 100 + 2 * 45);
    EXPECT_EQ(y, 50);
    g.GetButtonPos(3, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    // A press on the button that is on changes nothing.
    MouseTick(true, 110, 55);
    EXPECT_EQ(g.UpdateMouseEvent(), -1);
    EXPECT_EQ(g.GetButton(0)->GetState(), 1);
    // A press on another turns it on and every other off.
    MouseTick(false, 150, 55);
    MouseTick(true, 150, 55);
    EXPECT_EQ(g.UpdateMouseEvent(), 1);
    EXPECT_EQ(g.GetSelectedIndex(), 1);
    EXPECT_EQ(g.GetButton(0)->GetState(), 0);
    EXPECT_EQ(g.GetButton(1)->GetState(), 1);
    EXPECT_EQ(g.GetButton(1)->GetCaptionColor(), 0xFFFFFFFFu);
    EXPECT_EQ(g.GetButton(0)->GetCaptionColor(), MakeColorRGBA(181, 181, 181, 255));
    // Held is not a press: nothing more happens.
    MouseTick(true, 150, 55);
    EXPECT_EQ(g.UpdateMouseEvent(), -1);
    // A locked button cannot be turned on by the mouse, only by SelectButton.
    g.GetButton(2)->Lock();
    MouseTick(false, 195, 55);
    MouseTick(true, 195, 55);
    EXPECT_EQ(g.UpdateMouseEvent(), -1);
    EXPECT_EQ(g.GetButton(2)->GetState(), 0);
    g.SelectButton(2);
    EXPECT_EQ(g.GetSelectedIndex(), 2);
    EXPECT_EQ(g.GetButton(2)->GetState(), 1);
    EXPECT_EQ(g.GetButton(1)->GetState(), 0);
    // An index past the end keeps the selection but turns every button off.
    g.SelectButton(7);
    EXPECT_EQ(g.GetSelectedIndex(), 2);
    EXPECT_EQ(g.GetButton(2)->GetState(), 0);
}

TEST_F(FrameworkTest, CheckBoxFlipsOnReleaseAndTheOptionGroupKeepsItsSelection) {
    COptionButtonGroup g;
    g.CreateBoxes(31326, 200, 100, 15, 15, 3);
    g.SetBoxText(0, 0, 0, "one");
    g.SetBoxText(1, 0, 20, "two");
    g.SetBoxText(2, 0, 40, "three");
    g.SetBoxText(9, 0, 0, "none");  // no such box: nothing
    EXPECT_EQ(g.GetBox(2)->GetY(), 140);
    g.Render();
    EXPECT_TRUE(g.GetBox(0)->IsChecked());
    EXPECT_FALSE(g.GetBox(1)->IsChecked());

    // A release over box 1 checks it and selects it.
    MouseTick(true, 205, 125);
    MouseTick(false, 205, 125);
    EXPECT_TRUE(g.UpdateMouseEvent());
    EXPECT_EQ(g.GetSelected(), 1);
    g.Render();
    EXPECT_FALSE(g.GetBox(0)->IsChecked());
    // A click on the checked box unchecks it for the tick only: the next Render checks it again.
    MouseTick(true, 205, 125);
    MouseTick(false, 205, 125);
    g.UpdateMouseEvent();
    EXPECT_FALSE(g.GetBox(1)->IsChecked());
    EXPECT_EQ(g.GetSelected(), 1);
    g.Render();
    EXPECT_TRUE(g.GetBox(1)->IsChecked());
    // A press without a release, or a release outside, flips nothing.
    CNewUICheckBox box;
    box.SetRect(10, 10, 15, 15);
    MouseTick(true, 12, 12);
    EXPECT_FALSE(box.UpdateMouseEvent());
    MouseTick(false, 40, 40);
    EXPECT_FALSE(box.UpdateMouseEvent());
    EXPECT_FALSE(box.IsChecked());
}

TEST_F(FrameworkTest, ScrollBarTrackValueClampAndDrag) {
    CNewUIScrollBar bar;
    ASSERT_TRUE(bar.Create(300, 100, 130));
    EXPECT_EQ(bar.GetTrackLength(), 100);
    EXPECT_EQ(bar.GetThumbX(), 296);
    bar.SetMaxValue(10);
    struct Case {
        float set, position;
        int value, thumbY;
    } cases[] = {{0.55f, 0.55f, 5, 155}, {-0.5f, 0.0f, 0, 100}, {2.0f, 1.0f, 10, 200}, {0.0f, 0.0f, 0, 100}};
    for (const Case& c : cases) {
        bar.SetPercent(c.set);
        EXPECT_FLOAT_EQ(bar.GetPercent(), c.position) << c.set;
        EXPECT_EQ(bar.GetCurrentValue(), c.value) << c.set;
        EXPECT_EQ(bar.GetThumbY(), c.thumbY) << c.set;
    }
    bar.SetMaxValue(0);
    bar.SetPercent(1.0f);
    EXPECT_EQ(bar.GetCurrentValue(), 1);
    bar.SetMaxValue(-4);
    bar.SetPercent(1.0f);
    EXPECT_EQ(bar.GetCurrentValue(), 1);

    // Grab the thumb, drag far below: it stops at the bottom; a release anywhere ends the drag.
    bar.SetPercent(0.0f);
    MouseTick(true, 300, 110);
    EXPECT_TRUE(bar.UpdateMouseEvent());
    EXPECT_TRUE(bar.IsDragging());
    MouseTick(true, 900, 470);
    EXPECT_FALSE(bar.UpdateMouseEvent());
    bar.Update();
    EXPECT_FLOAT_EQ(bar.GetPercent(), 1.0f);
    MouseTick(false, 900, 470);
    EXPECT_FALSE(bar.UpdateMouseEvent());
    EXPECT_FALSE(bar.IsDragging());
    // A press on the track jumps the thumb there.
    MouseTick(true, 302, 150);
    EXPECT_FALSE(bar.UpdateMouseEvent());
    EXPECT_FLOAT_EQ(bar.GetPercent(), 0.5f);
    // Disabled: presses are ignored, but a release still ends a drag.
    MouseTick(false, 302, 150);
    bar.UpdateMouseEvent();
    MouseTick(true, 300, 160);
    ASSERT_TRUE(bar.UpdateMouseEvent());
    bar.SetEnabled(false);
    MouseTick(false, 300, 160);
    bar.UpdateMouseEvent();
    EXPECT_FALSE(bar.IsDragging());
    MouseTick(true, 300, 160);
    EXPECT_FALSE(bar.UpdateMouseEvent());
    MouseTick(false, 302, 120);
    MouseTick(true, 302, 120);
    bar.UpdateMouseEvent();
    EXPECT_FLOAT_EQ(bar.GetPercent(), 0.5f);

    // A bar shorter than its thumb still travels one pixel.
    CNewUIScrollBar little;
    little.Create(10, 10, 20);
    EXPECT_EQ(little.GetTrackLength(), 1);
}

TEST_F(FrameworkTest, RenderNumberScalesItsDigitsAndOverlapsThem) {
    glrec::Clear();
    EXPECT_FLOAT_EQ(RenderUINumber(100, 50, 45, 0.3f), 100.0f);
    EXPECT_TRUE(RecordedQuads().empty());
    glrec::Clear();
    const float next = RenderUINumber(100, 50, 45, 1.3f);
    std::vector<framework_test::Quad> quads = RecordedQuads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NEAR(quads[0].x, 88.0, 1e-3);  // two digits of 12 centred on 100
    EXPECT_NEAR(quads[1].x, 97.6, 1e-3);  // 0.8 of a digit further
    EXPECT_NEAR(quads[0].w, 12.0, 1e-3);
    EXPECT_NEAR(quads[0].h, 16.0, 1e-3);
    EXPECT_NEAR(quads[0].u, 4 * 12.0 / 128.0, 1e-4);
    EXPECT_NEAR(quads[1].u, 5 * 12.0 / 128.0, 1e-4);
    EXPECT_FLOAT_EQ(next, 88.0f + 2 * 9.6f);
    // Scale 2: digits (2 - 0.3) * 12 by (2 - 0.3) * 16.
    glrec::Clear();
    RenderUINumber(0, 0, 7, 2.0f);
    quads = RecordedQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].w, 1.7 * 12, 1e-3);
    EXPECT_NEAR(quads[0].h, 1.7 * 16, 1e-3);
}

}  // namespace
