// Opening boxes through layouts: who owns the box and the layout when, the newest-box pointer, and
// the refusals.
#include <gtest/gtest.h>

#include <string>

#include "ui/framework/common_msgbox.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/msgbox_layout.h"

using namespace VORN3B;

namespace {

// Follows message boxes from their layouts into the manager by counting the live objects of both
// kinds. A holder makes a layout together with its box, and applying the layout fills the box and
// leaves it with the manager, so the layout dies with the holder while the box lives until it is
// closed or the manager goes. The layout class also keeps a static pointer to its newest box,
// which has to follow each opening and deletion. The counters are shared by the tests, so the
// fixture resets them around each one.
int s_LiveLayouts = 0;
int s_LiveBoxes = 0;

struct CountedBox : CNewUICommonMessageBox {
    CountedBox() { ++s_LiveBoxes; }
    // Boxes are deleted through base pointers, so the count falls only because the destructor is
    // virtual.
    ~CountedBox() override { --s_LiveBoxes; }
};

// A layout as the program writes them: it fetches its box and fills it in.
class CNoticeLayout : public TMsgBoxLayout<CountedBox> {
public:
    CNoticeLayout() { ++s_LiveLayouts; }
    ~CNoticeLayout() override { --s_LiveLayouts; }
    bool SetLayout() override {
        CountedBox* box = GetMsgBox();
        // GetMsgBox can answer null when no box was made, and returning false then reports the
        // layout as failed instead of filling in nothing.
        if (!box) return false;
        box->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL);
        box->AddText("Accept the invitation?");
        return true;
    }
};

class CCommonLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override {
        CNewUICommonMessageBox* box = GetMsgBox();
        if (!box) return false;
        box->CreateEmpty(MSGBOX_COMMON_TYPE_OK);
        return true;
    }
};

class MsgBoxLayoutTest : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        s_LiveLayouts = 0;
    }
    void TearDown() override {
        // The base tear-down has to run first, because it deletes the boxes still open; counting
        // before it would report them as leaked.
        framework_test::FrameworkTest::TearDown();
        EXPECT_EQ(s_LiveBoxes, 0) << "every box is deleted with the manager";
        s_LiveBoxes = 0;
    }
};

TEST_F(MsgBoxLayoutTest, AnOpeningMakesOneBoxThatOutlivesItsLayout) {
    {
        CLayoutHolder<CNoticeLayout> holder;
        EXPECT_TRUE(OpenMsgBox(&holder));
        EXPECT_EQ(s_LiveLayouts, 1);
        ASSERT_EQ(Boxes()->GetMsgBoxes().size(), 1u);
        EXPECT_EQ(Boxes()->GetMsgBoxes().back(), CNoticeLayout::GetMsgBox());
        EXPECT_EQ(CNoticeLayout::GetMsgBox()->GetLines().size(), 1u);
    }
    EXPECT_EQ(s_LiveLayouts, 0) << "the layout goes with its holder";
    EXPECT_EQ(s_LiveBoxes, 1) << "the box stays open";

    // A second opening of the same layout: a second box behind the first, and the pointer names it.
    CountedBox* second = nullptr;
    {
        // The first holder is gone by now, so this one makes a fresh layout. The static pointer
        // moves to the new box although the first is still the current one.
        CLayoutHolder<CNoticeLayout> holder;
        EXPECT_TRUE(OpenMsgBox(&holder, &second));
    }
    ASSERT_EQ(Boxes()->GetMsgBoxes().size(), 2u);
    EXPECT_EQ(Boxes()->GetMsgBoxes()[1], second);
    EXPECT_EQ(CNoticeLayout::GetMsgBox(), second);
    EXPECT_NE(Boxes()->GetCurrentMsgBox(), second) << "it waits for the first";
    EXPECT_EQ(s_LiveBoxes, 2);
}

TEST_F(MsgBoxLayoutTest, TheNewestBoxPointerIsClearedWhenItsBoxIsDeleted) {
    CLayoutHolder<CNoticeLayout> holder;
    ASSERT_TRUE(OpenMsgBox(&holder));
    CountedBox* box = CNoticeLayout::GetMsgBox();
    ASSERT_NE(box, nullptr);
    // Posting only queues the close. The box is deleted inside the following Tick, so the local
    // pointer must not be followed after that.
    Boxes()->PostMsg(box, MSGBOX_MSG_CLOSE);
    Tick();
    EXPECT_TRUE(Boxes()->IsEmpty());
    EXPECT_EQ(CNoticeLayout::GetMsgBox(), nullptr) << "no pointer to freed memory";
    EXPECT_EQ(s_LiveBoxes, 0);
}

TEST_F(MsgBoxLayoutTest, WithoutTheManagerNothingOpensAndTheBoxIsDeletedAtOnce) {
    CNewUISystem::GetInstance()->Release();
    // A made-up non-null value shows that the opener really writes null on failure; starting from
    // null would prove nothing. It is compared but not followed.
    CountedBox* box = reinterpret_cast<CountedBox*>(0x1);
    {
        CLayoutHolder<CNoticeLayout> holder;
        EXPECT_FALSE(OpenMsgBox(&holder, &box));
    }
    EXPECT_EQ(box, nullptr) << "the opener learns that no box was made";
    EXPECT_EQ(s_LiveBoxes, 0) << "its container deleted the refused box";
    EXPECT_EQ(CNoticeLayout::GetMsgBox(), nullptr);
    // The system is created again so that the fixture's tear-down finds it as SetUp left it.
    ASSERT_TRUE(CNewUISystem::GetInstance()->Create());
}

TEST_F(MsgBoxLayoutTest, AHolderOpensOnceAndAnEmptyHolderDoesNothing) {
    CLayoutHolder<CNoticeLayout> holder;
    ASSERT_TRUE(OpenMsgBox(&holder));
    CountedBox* untouched = reinterpret_cast<CountedBox*>(0x2);
    // The holder still has its layout from the first opening, so this call fails before it writes
    // the out pointer, unlike an opening that fails for want of the manager.
    EXPECT_FALSE(OpenMsgBox(&holder, &untouched));
    EXPECT_EQ(untouched, reinterpret_cast<CountedBox*>(0x2));
    EXPECT_EQ(Boxes()->GetMsgBoxes().size(), 1u);
    holder.Release();
    EXPECT_EQ(s_LiveLayouts, 0);
    holder.Release();  // empty: nothing
    EXPECT_FALSE(holder.Apply());
    // The second form with no pointer is the first form.
    EXPECT_TRUE(OpenMsgBox<CNoticeLayout>(&holder, nullptr));
    // One box from the first opening and one from the emptied and reused holder.
    EXPECT_EQ(Boxes()->GetMsgBoxes().size(), 2u);
}

TEST_F(MsgBoxLayoutTest, AHolderMakesOneLayoutAndItsReleasedBoxStillAnswers) {
    CountedBox* box = nullptr;
    {
        CLayoutHolder<CNoticeLayout> holder;
        ASSERT_TRUE(holder.Create());
        EXPECT_FALSE(holder.Create()) << "a full holder refuses";
        EXPECT_EQ(s_LiveLayouts, 1);
        // The box appears in the manager at Create, before Apply has filled it in.
        EXPECT_EQ(Boxes()->GetMsgBoxes().size(), 1u) << "and makes no second box";
        ASSERT_TRUE(holder.Apply());
        box = CNoticeLayout::GetMsgBox();
        holder.Release();
        EXPECT_EQ(s_LiveLayouts, 0);
        EXPECT_EQ(holder.GetLayout(), nullptr);
    }
    EXPECT_EQ(s_LiveLayouts, 0) << "the destructor found the holder empty";
    ASSERT_EQ(Boxes()->GetCurrentMsgBox(), box);
    Boxes()->PostMsg(box, MSGBOX_MSG_OK);
    // The answer and the close that follows it take a tick each, so one Tick would leave the box
    // open.
    Tick();
    Tick();
    EXPECT_TRUE(Boxes()->IsEmpty()) << "the box answers its OK after its layout is gone";
}

TEST_F(MsgBoxLayoutTest, AnOkNoticeLeavesTheLayoutsBoxPointerAlone) {
    CLayoutHolder<CCommonLayout> holder;
    ASSERT_TRUE(OpenMsgBox(&holder));
    CNewUICommonMessageBox* laidOut = CCommonLayout::GetMsgBox();
    // This box is opened without the layout class, so the newest box in the manager and the one
    // the layout points to differ from here on.
    ASSERT_TRUE(CreateOkMessageBox("Done."));
    EXPECT_EQ(CCommonLayout::GetMsgBox(), laidOut);
    EXPECT_NE(Boxes()->GetMsgBoxes().back(), laidOut);
}

TEST_F(MsgBoxLayoutTest, AContainerDeletesOnlyABoxItStillOwns) {
    {
        CNewUIMessageBoxFactory::TContainer<CountedBox> kept;
        EXPECT_EQ(s_LiveBoxes, 1);
    }
    EXPECT_EQ(s_LiveBoxes, 0);
    CountedBox* taken = nullptr;
    {
        CNewUIMessageBoxFactory::TContainer<CountedBox> handed;
        // Adding moves ownership from the container to the manager. The state then reads 2, and
        // the container's destructor leaves the box alone.
        taken = Boxes()->AddMsgBox(&handed);
        EXPECT_EQ(handed.GetState(), 2);
    }
    EXPECT_EQ(s_LiveBoxes, 1);
    EXPECT_EQ(Boxes()->GetCurrentMsgBox(), taken);
    // The factory deletes only what it owns.
    CountedBox stranger;
    // This box lives on the stack, so deleting it would corrupt memory; the manager has to look it
    // up in its own list first. The count of 2 below is this box plus the one the manager holds.
    Boxes()->DeleteMsgBox(&stranger);
    EXPECT_EQ(s_LiveBoxes, 2);
    EXPECT_EQ(Boxes()->GetMsgBoxes().size(), 1u);
}

}  // namespace
