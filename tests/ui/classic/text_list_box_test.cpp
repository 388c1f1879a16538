// The list box template on a small row type inside the window manager stand-in: rows at the front and
// the newest 150 kept, scrolling, selection and marks, the messages 9, 14, 15 and 16, the row walks, and
// the wheel, arrows, track, thumb and keys.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/window.h"
#include "ui/classic/classic_fixture.h"
#include "ui/classic/list_scroll_bar.h"
#include "ui/classic/text_list_box.h"

using namespace classic_test;

namespace {

struct TEST_ROW {
    int32_t Marked;
    int number;
};

class CTestListBox : public CUITextListBox<TEST_ROW> {
public:
    CTestListBox(int lines, int selectable, int textured) {
        m_iLineNum = lines;
        m_bSelectable = selectable;
        m_bTexturedBar = textured;
        SetPosition(100, 300);  // the bottom edge
        SetSize(200, 13 * lines);
    }
    void AddText(int number) {
        m_Rows.push_front({0, number});
        TrimRows();
    }
    void RenderFrame() override {
        if (m_iState != UI_STATE_DRAG) LayoutScrollBar();
    }
    int RenderRow(int line) override {
        drawn.emplace_back(line, m_Cursor->number);
        return resultOf ? resultOf(m_Cursor->number) : 1;
    }
    int RowAction(int line) override {
        acted.emplace_back(line, m_Cursor->number);
        // A click on the line selects it and toggles its mark.
        const int top = m_iY - 13 * (line + 1);
        if (g_bMouseLeftPressed && IsMouseInBox(m_iX, top, m_iWidth - 15, 13, 1)) {
            SetSelectLine(m_iScrollOffset + line + 1);
            m_Cursor->Marked = !m_Cursor->Marked;
            g_bMouseLeftPressed = false;
        }
        return 1;
    }
    void Fill(int count) {
        for (int i = 0; i < count; ++i) AddText(i);
    }
    void SetKeepBottom(int keep) { m_bKeepBottom = keep; }
    void SetBarStyle(int style) { m_iBarStyle = style; }
    int KeyRepeat() const { return m_iKeyRepeat; }
    std::vector<std::pair<int, int>> drawn, acted;
    int (*resultOf)(int) = nullptr;
};

bool s_bUpHeld = false;
bool UpSource(int vk) { return vk == platform::VK_UP && s_bUpHeld; }

class ListBoxTest : public ClassicTest {
protected:
    void TearDown() override {
        platform::SetKeyHeldSource(nullptr);
        ClassicTest::TearDown();
    }
    // One logic tick of the owner: the frame loop clears the hover id, the box updates, then draws.
    int Tick(CTestListBox& box) {
        g_iHoverControlId = 0;
        int r = box.Update();
        box.Render();
        return r;
    }
};

}  // namespace

TEST_F(ListBoxTest, RowsGoInAtTheFrontAndTheNewest150AreKept) {
    CTestListBox box(6, 1, 0);
    box.Fill(152);
    ASSERT_EQ(box.GetRowCount(), 150);
    EXPECT_EQ(box.GetRows().front().number, 151);  // the newest on the bottom line
    EXPECT_EQ(box.GetRows().back().number, 2);     // the two oldest left
    box.SetSelectLine(5);
    box.TrimRows();  // exactly at the limit: nothing removed, the selection cleared
    EXPECT_EQ(box.GetRowCount(), 150);
    EXPECT_EQ(box.GetSelectLine(), 0);
    box.Render();
    std::vector<std::pair<int, int>> bottom(box.drawn.begin(), box.drawn.begin() + 2);
    EXPECT_EQ(bottom, (std::vector<std::pair<int, int>>{{0, 151}, {1, 150}}));
    EXPECT_EQ(box.drawn.size(), 6u);
    box.Clear();
    EXPECT_EQ(box.GetRowCount(), 0);
    EXPECT_EQ(box.GetScrollOffset(), 0);
}

TEST_F(ListBoxTest, ScrollStaysInsideZeroToRowsLessLines) {
    struct Case {
        int rows, lines, offset, n, result;
    } cases[] = {
        {40, 6, 3, 5, 0},       {40, 6, 0, -1000, 34}, {40, 6, 10, -3, 13}, {40, 6, 40, 0, 34},
        {4, 6, 3, -1000, 3},    // fewer rows than lines: even a stale offset stays
        {6, 6, 0, -1, 0},
    };
    for (const Case& c : cases) {
        CTestListBox box(c.lines, 0, 0);
        box.Fill(c.rows);
        box.SetScrollOffset(c.offset);
        box.Scroll(c.n);
        EXPECT_EQ(box.GetScrollOffset(), c.result) << c.rows << " rows, offset " << c.offset << ", Scroll(" << c.n << ")";
    }
}

TEST_F(ListBoxTest, SelectedLineMarksAndTheLineCount) {
    CTestListBox box(6, 1, 0);
    box.MoveSelectionUp(1);
    EXPECT_EQ(box.GetSelectLine(), 0);
    box.Fill(12);
    box.SetSelectLine(1000);
    EXPECT_EQ(box.GetSelectLine(), 12);
    box.MoveSelectionUp(1);
    EXPECT_EQ(box.GetSelectLine(), 12);  // stays on the last line
    box.SetSelectLine(1);
    box.MoveSelectionDown(1);
    EXPECT_EQ(box.GetSelectLine(), 1);
    box.SetSelectLine(0);
    box.MoveSelectionUp(2);
    box.MoveSelectionDown(2);
    EXPECT_EQ(box.GetSelectLine(), 0);  // nothing selected: nothing moves
    EXPECT_EQ(box.GetSelectedRow(), box.GetRows().end());
    box.SetSelectLine(3);
    EXPECT_EQ(box.GetSelectedRow()->number, 9);

    EXPECT_FALSE(box.HasSelection());
    box.GetRows()[2].Marked = 1;
    box.GetRows()[7].Marked = 1;
    EXPECT_TRUE(box.HasSelection());
    std::deque<TEST_ROW*> picked;
    TEST_ROW outside{1, -1};
    picked.push_back(&outside);
    EXPECT_EQ(box.CollectSelected(picked), 2);  // appended to what the caller held
    ASSERT_EQ(picked.size(), 3u);
    EXPECT_EQ(picked[1]->number, 9);
    EXPECT_EQ(picked[2]->number, 4);
    box.SetAllSelected(0);
    EXPECT_FALSE(box.HasSelection());

    box.ResizeLineNum(-5);
    EXPECT_EQ(box.GetLineNum(), 3);
    box.ResizeLineNum(2);
    EXPECT_EQ(box.GetLineNum(), 9);

    CTestListBox empty(6, 1, 0);
    empty.SetSelectLine(3);
    EXPECT_EQ(empty.GetSelectLine(), 0);
    empty.MoveSelectionDown(1);
    EXPECT_EQ(empty.GetSelectLine(), 0);
}

TEST_F(ListBoxTest, ResizeMessageCountsLinesFromTheHeightOnlyInsideAWindow) {
    CUIWindowMgr* mgr = FriendWindow().GetWindowMgr();
    const int window = mgr->AddWindow(0, 10, 10, "list");
    struct Case {
        int height, lines;
    } cases[] = {{78, 5}, {85, 6}, {91, 6}, {97, 6}, {98, 7}, {13, 0}, {6, 0}};
    for (const Case& c : cases) {
        CTestListBox box(3, 0, 0);
        box.SetParentId(window);
        box.SetSize(200, c.height);
        box.SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
        EXPECT_EQ(box.GetLineNum(), c.lines) << "height " << c.height;  // trunc(height / 13 - 0.5)
    }
    // The line count comes from the height before this message's resize rule applies it.
    CTestListBox sized(3, 0, 0);
    sized.SetParentId(window);
    sized.SetSize(200, 40);
    sized.SetResizeRule(0, 200, 200);
    sized.SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
    EXPECT_EQ(sized.GetLineNum(), 2);
    EXPECT_EQ(sized.GetHeight(), 200);
    sized.SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
    EXPECT_EQ(sized.GetLineNum(), 14);

    // Keep-bottom: the offset follows so the top row stays, then is clamped.
    CTestListBox keep(6, 0, 0);
    keep.SetParentId(window);
    keep.SetKeepBottom(1);
    keep.Fill(30);
    for (int i = 0; i < 30; ++i) keep.GetLines().push_front({0, i});
    keep.SetScrollOffset(10);
    keep.SetSize(200, 50);  // 3 lines
    keep.SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
    EXPECT_EQ(keep.GetLineNum(), 3);
    EXPECT_EQ(keep.GetScrollOffset(), 13);

    // No parent window: only the line rebuild runs.
    CTestListBox loose(6, 0, 0);
    loose.Fill(20);
    loose.SetScrollOffset(4);
    loose.SetSize(200, 200);
    loose.SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
    EXPECT_EQ(loose.GetLineNum(), 6);
    EXPECT_EQ(loose.GetScrollOffset(), 4);
}

TEST_F(ListBoxTest, FarEndAndSelectionMessagesScrollTheSelectedRowIntoView) {
    CTestListBox box(6, 1, 0);
    box.Fill(10);
    box.SetSelectLine(6);
    box.SendUIMessageNow(UI_MSG_SELECT_UP, 0, nullptr);
    EXPECT_EQ(box.GetSelectLine(), 7);
    EXPECT_EQ(box.GetScrollOffset(), 1);
    box.SendUIMessageNow(UI_MSG_SELECT_DOWN, 0, nullptr);
    EXPECT_EQ(box.GetSelectLine(), 6);
    EXPECT_EQ(box.GetScrollOffset(), 1);
    box.SetSelectLine(1);
    box.SendUIMessageNow(UI_MSG_SELECT_DOWN, 0, nullptr);
    EXPECT_EQ(box.GetScrollOffset(), 0);  // the selected row becomes the bottom line

    box.SendUIMessageNow(UI_MSG_LIST_FAR_END, 0, nullptr);
    EXPECT_EQ(box.GetScrollOffset(), 4);
    EXPECT_EQ(box.GetSelectLine(), 10);

    CTestListBox fewer(6, 1, 0);
    fewer.Fill(4);
    fewer.SetScrollOffset(2);
    fewer.SendUIMessageNow(UI_MSG_LIST_FAR_END, 0, nullptr);
    EXPECT_EQ(fewer.GetScrollOffset(), 2);
    EXPECT_EQ(fewer.GetSelectLine(), 4);
    CTestListBox empty(6, 1, 0);
    empty.SendUIMessageNow(UI_MSG_LIST_FAR_END, 0, nullptr);
    EXPECT_EQ(empty.GetSelectLine(), 0);
    CTestListBox unselectable(6, 0, 0);
    unselectable.Fill(10);
    unselectable.SendUIMessageNow(UI_MSG_LIST_FAR_END, 0, nullptr);
    EXPECT_EQ(unselectable.GetSelectLine(), 0);
    unselectable.SendUIMessageNow(UI_MSG_SELECT_UP, 0, nullptr);
    EXPECT_EQ(unselectable.GetSelectLine(), 0);
}

TEST_F(ListBoxTest, RowWalksFollowTheLineProtocolAndAModalWindowStopsTheClicks) {
    CTestListBox box(6, 1, 0);
    box.Fill(20);
    box.SetScrollOffset(5);
    // Row 14 takes three lines (-2), row 13 none (0): it shares its line with row 12.
    box.resultOf = [](int number) { return number == 14 ? -2 : number == 13 ? 0 : 1; };
    box.Render();
    EXPECT_EQ(box.drawn, (std::vector<std::pair<int, int>>{{0, 14}, {3, 13}, {3, 12}, {4, 11}, {5, 10}}));

    // A click on line 2 of a box scrolled by 5 reaches the row at index 7.
    box.resultOf = nullptr;
    g_iMouseX = 150;
    g_iMouseY = 300 - 13 * 2 - 5;
    g_bMouseLeftPressed = true;
    Tick(box);
    EXPECT_EQ(box.GetSelectLine(), 8);
    EXPECT_EQ(box.GetRows()[7].Marked, 1);
    EXPECT_EQ(box.GetRows()[7].number, 12);
    EXPECT_EQ(g_iFocusControlId, box.GetControlId());

    g_iModalWindowId = 77;
    box.acted.clear();
    g_bMouseLeftPressed = true;
    Tick(box);
    EXPECT_TRUE(box.acted.empty());
    g_iMouseWheel = 1;
    Tick(box);  // scrolling still works
    EXPECT_EQ(box.GetScrollOffset(), 8);
}

TEST_F(ListBoxTest, WheelArrowsAndTrackScrollAndArrowsRepeatAfterFifteenTicks) {
    CTestListBox box(6, 0, 0);
    box.Fill(40);
    box.Render();
    g_iMouseX = 150;
    g_iMouseY = 280;
    g_iMouseWheel = 1;  // one notch away from the player: three older rows
    EXPECT_EQ(Tick(box), 1);
    EXPECT_EQ(box.GetScrollOffset(), 3);
    EXPECT_EQ(g_iMouseWheel, 0);
    EXPECT_TRUE(g_bMouseOverInterface);
    g_iMouseX = 400;
    g_iMouseWheel = -1;
    EXPECT_EQ(Tick(box), 0);
    EXPECT_EQ(box.GetScrollOffset(), 3);  // not over the box
    g_iMouseWheel = 0;

    // The down arrow of the flush layout at (x + width - 13, y - 13): one line at once, then every
    // tick after fifteen counted ones.
    g_iMouseX = 100 + 200 - 8;
    g_iMouseY = 300 - 6;
    g_bMouseLeftPressed = true;
    std::vector<int> offsets;
    for (int i = 0; i < 20; ++i) {
        Tick(box);
        offsets.push_back(box.GetScrollOffset());
    }
    std::vector<int> expected = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0, 0, 0};
    EXPECT_EQ(offsets, expected);
    g_bMouseLeftPressed = false;
    Tick(box);

    // A click on the track above the thumb pages toward the older rows, below it toward row 0.
    box.SetScrollOffset(10);
    box.Render();
    const float thumb = box.GetThumbY();
    g_iMouseX = 100 + 200 - 6;
    g_iMouseY = static_cast<int>(thumb) - 3;
    g_bMouseLeftPressed = true;
    Tick(box);
    EXPECT_EQ(box.GetScrollOffset(), 16);
    g_bMouseLeftPressed = false;
    Tick(box);
    g_iMouseY = static_cast<int>(box.GetThumbY() + box.GetThumbHeight()) + 2;
    g_bMouseLeftPressed = true;
    Tick(box);
    EXPECT_EQ(box.GetScrollOffset(), 10);
    g_bMouseLeftPressed = false;

    // In a window of the friend system the wait counts only ticks after the manager drew.
    VORN3B::CNewUIFriendWindow& host = FriendWindow();
    box.SetParentId(host.GetWindowMgr()->AddWindow(0, 0, 0, "w"));
    box.SetScrollOffset(30);
    g_iMouseX = 100 + 200 - 8;
    g_iMouseY = 300 - 6;
    g_bMouseLeftPressed = true;
    host.UpdateMouseEvent();  // not drawn since
    for (int i = 0; i < 40; ++i) Tick(box);
    EXPECT_EQ(box.GetScrollOffset(), 29);  // only the first press acted
    host.Render();
    for (int i = 0; i < 16; ++i) Tick(box);
    EXPECT_LT(box.GetScrollOffset(), 29);
}

TEST_F(ListBoxTest, ThumbDragsSetTheOffsetInBothLayouts) {
    CTestListBox box(6, 0, 0);
    box.Fill(40);
    box.Render();
    g_iMouseX = 100 + 200 - 6;
    g_iMouseY = static_cast<int>(box.GetThumbY() + box.GetThumbHeight() / 2);
    g_bMouseLeftPressed = true;
    Tick(box);
    ASSERT_EQ(box.GetState(), UI_STATE_DRAG);
    EXPECT_EQ(g_iCaptureControlId, box.GetControlId());
    g_iMouseY = 10;  // above the track, far from the box: the drag goes on
    Tick(box);
    EXPECT_EQ(box.GetScrollOffset(), 34);
    g_iMouseY = 470;  // below the track less the thumb
    Tick(box);
    EXPECT_EQ(box.GetScrollOffset(), 0);
    g_bMouseLeftPressed = false;
    Tick(box);
    EXPECT_EQ(box.GetState(), 0);
    EXPECT_EQ(g_iCaptureControlId, 0);

    // Textured: the thumb box is 20 high and travels 30 short of the bottom; with as many rows as
    // lines a drag keeps offset 0.
    CTestListBox textured(6, 0, 1);
    textured.Fill(6);
    textured.Render();
    EXPECT_EQ(textured.GetThumbHeight(), 20);
    EXPECT_EQ(textured.GetThumbY(), 300 - 78);  // every row shown: the thumb at the top
    g_iMouseX = 100 + 200 - 5;
    g_iMouseY = static_cast<int>(textured.GetThumbY()) + 5;
    g_bMouseLeftPressed = true;
    g_iHoverControlId = 0;
    textured.Update();
    ASSERT_EQ(textured.GetState(), UI_STATE_DRAG);
    g_iMouseY = 290;
    g_iHoverControlId = 0;
    textured.Update();
    EXPECT_EQ(textured.GetScrollOffset(), 0);
    g_bMouseLeftPressed = false;
    textured.Update();

    CTestListBox texturedMany(6, 0, 1);
    texturedMany.Fill(26);
    texturedMany.Render();
    g_iMouseY = static_cast<int>(texturedMany.GetThumbY()) + 5;
    g_bMouseLeftPressed = true;
    g_iHoverControlId = 0;
    texturedMany.Update();
    g_iMouseY = 0;  // the thumb stops at the track top: the oldest rows
    g_iHoverControlId = 0;
    texturedMany.Update();
    EXPECT_EQ(texturedMany.GetScrollOffset(), 20);
    g_bMouseLeftPressed = false;
    texturedMany.Update();

    // Fewer rows than lines: thumb and track do nothing.
    CTestListBox few(6, 0, 0);
    few.Fill(3);
    few.Render();
    g_iMouseY = static_cast<int>(few.GetThumbY()) + 2;
    g_bMouseLeftPressed = true;
    g_iHoverControlId = 0;
    few.Update();
    EXPECT_EQ(few.GetState(), 0);
    g_bMouseLeftPressed = false;
}

TEST_F(ListBoxTest, InsetLayoutAndAHeldUpKeyOnTheFocusedBox) {
    CTestListBox inset(6, 1, 0);
    inset.SetBarStyle(0);
    inset.SetPosition(100, 340);
    inset.SetSize(200, 250);
    inset.Fill(40);
    inset.Render();
    EXPECT_EQ(inset.GetTrackTop(), 111);
    EXPECT_EQ(inset.GetTrackBottom(), 323);
    // The up arrow at (x + width - 21, 98), the down arrow at y 319: eight units left of the flush ones.
    g_iMouseX = 100 + 200 - 21 + 2;
    g_iMouseY = 99;
    g_bMouseLeftPressed = true;
    Tick(inset);
    EXPECT_EQ(inset.GetScrollOffset(), 1);
    g_bMouseLeftPressed = false;
    Tick(inset);
    g_iMouseY = 320;
    g_bMouseLeftPressed = true;
    Tick(inset);
    EXPECT_EQ(inset.GetScrollOffset(), 0);
    g_bMouseLeftPressed = false;
    g_iMouseX = g_iMouseY = 0;
    Tick(inset);

    platform::SetKeyHeldSource(UpSource);
    CTestListBox box(6, 1, 0);
    box.Fill(20);
    box.SetSelectLine(1);
    s_bUpHeld = true;
    std::vector<int> lines;
    for (int i = 0; i < 9; ++i) {
        Tick(box);
        lines.push_back(box.GetSelectLine());
    }
    EXPECT_EQ(lines, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1})) << "not focused: the keys are not its";
    g_iFocusControlId = box.GetControlId();
    lines.clear();
    for (int i = 0; i < 9; ++i) {
        Tick(box);
        lines.push_back(box.GetSelectLine());
    }
    // Posted on the first tick and handled at the next update; then five quiet ticks; then every tick.
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 2, 2, 2, 2, 2, 3, 4}));
    s_bUpHeld = false;
    Tick(box);
    EXPECT_EQ(box.KeyRepeat(), 0);
}

TEST_F(ClassicTest, TexturedTrackIsCapsAndMiddlePiecesWithTheLastOneSqueezed) {
    const std::string dir = ScratchDir("scroll_track");
    WriteWhiteOzt(dir + "/mid.OZT", 8, 16);
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(TEXTURE_LIST_SCROLL_MIDDLE, (dir + "/mid.tga").c_str(), GL_NEAREST,
                                         GL_CLAMP_TO_EDGE));
    auto pieceHeights = [] {
        std::vector<double> h;
        std::vector<glrec::Call> v = glrec::Named("Vertex2f");
        for (size_t i = 0; i + 3 < v.size(); i += 4) h.push_back(std::round((v[i].args[1] - v[i + 1].args[1]) * 100) / 100);
        return h;
    };
    glrec::Clear();
    RenderListScrollTrack(10, 10, 40);  // p = 15: two whole pieces and one of 4
    EXPECT_EQ(pieceHeights(), (std::vector<double>{3, 15, 15, 4, 3}));
    glrec::Clear();
    RenderListScrollTrack(10, 10, 6);
    EXPECT_EQ(pieceHeights(), (std::vector<double>{3, 0, 3}));
    glrec::Clear();
    RenderListScrollThumb(5, 5, true);
    std::vector<glrec::Call> colours = glrec::Named("Color3f");
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_NEAR(colours[0].args[0], 200 / 255.0, 1e-6);
    EXPECT_EQ(colours[1].args[0], 1.0);
    EXPECT_EQ(pieceHeights(), (std::vector<double>{30}));
}
