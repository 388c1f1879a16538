// The boxes the frame loop and the resolution change open over the game: in the box manager, with
// their lines, kinds and what their buttons do.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/screen_size.h"
#include "data/text_table.h"
#include "fakes/fake_calls.h"
#include "platform/messages.h"
#include "support/said_boxes.h"
#include "ui/framework/change_resolution_msgbox.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/server_lost_msgbox.h"

using namespace VORN3B;

namespace {

// Catches the two ways these boxes could act outside the game: platform boxes are collected in
// m_Said and window messages by Proc. The resolution to go back to is global, so it is saved and
// restored around each test.
class SceneBoxesTest : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        g_TextTable.RemoveText(SERVER_LOST_TEXT);
        g_TextTable.AddText(SERVER_LOST_TEXT, "The server connection was lost.");
        m_iSavedPrev = g_iPrevResolution;
        // Messages posted by an earlier test must not reach the window procedure set in this one.
        platform::ResetMessageQueue();
        m_Said.Start();
    }
    void TearDown() override {
        m_Said.Stop();
        Boxes()->DeleteAllMsgBoxes();
        platform::ResetMessageQueue();
        g_iPrevResolution = m_iSavedPrev;
        framework_test::FrameworkTest::TearDown();
    }
    template <class L>
    static CNewUICommonMessageBox* Build() {
        // GetMsgBox is static, but it is read before the layout is deleted. The box itself is not
        // the layout's and stays usable afterwards.
        L* layout = new L();  // as the callers do: the layout builds the box and goes
        EXPECT_TRUE(layout->Build());
        CNewUICommonMessageBox* box = L::GetMsgBox();
        delete layout;
        return box;
    }
    static std::vector<std::string> Lines(const CNewUICommonMessageBox* box) {
        std::vector<std::string> lines;
        for (const MsgBoxTextLine* l : box->GetLines()) lines.push_back(l->text);
        return lines;
    }
    // The message is only queued by PostMsg; the ticks let the box handle it and be removed.
    static void Answer(CNewUIMessageBoxBase* box, int msg) {
        Boxes()->PostMsg(box, msg);
        Tick();
        Tick();
    }
    // The destroy messages the main window's procedure was sent, with their reason.
    static std::vector<uintptr_t>& Destroys() {
        static std::vector<uintptr_t> s_Destroys;
        return s_Destroys;
    }
    static intptr_t Proc(uint32_t message, uintptr_t wParam, intptr_t) {
        if (message == platform::MSG_DESTROY) Destroys().push_back(wParam);
        return 0;
    }
    // The bar after each line makes the breaks visible, so a test can check where a long text was
    // wrapped.
    static std::string Joined(const CNewUICommonMessageBox* box) {
        std::string text;
        for (const MsgBoxTextLine* l : box->GetLines()) text += l->text + "|";
        return text;
    }
    test_support::SaidBoxes m_Said;
    int m_iSavedPrev = 0;
};

TEST_F(SceneBoxesTest, TheServerLostBoxWaitsInTheGameUntilItsButtonEndsTheRun) {
    Destroys().clear();
    // Set before the box is built, so a destroy message sent too early would be noticed as well.
    platform::SetWindowProc(Proc);
    CNewUICommonMessageBox* box = Build<CServerLostMsgBoxLayout>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetKind(), MSGBOX_COMMON_TYPE_OK);
    EXPECT_EQ(Lines(box), std::vector<std::string>{"The server connection was lost."});
    EXPECT_TRUE(m_Said.Texts().empty()) << "no platform box over the game";
    // Nothing ends while the box waits.
    Tick();
    EXPECT_TRUE(Destroys().empty());
    EXPECT_FALSE(Boxes()->IsEmpty());

    Answer(box, MSGBOX_MSG_OK);
    EXPECT_TRUE(Boxes()->IsEmpty());
    // A lost connection ends the run as a failure.
    EXPECT_EQ(Destroys(), std::vector<uintptr_t>{platform::DESTROY_AFTER_FAILURE});
    // Takes the recording procedure out again, so later tests do not report to it.
    platform::SetWindowProc(nullptr);
}

TEST_F(SceneBoxesTest, TheResolutionBoxKeepsTheSizeOnOkAndGoesBackOnCancel) {
    // An earlier resolution of 3 makes going back recognisable in the record as "SaveResolution
    // 3".
    g_iPrevResolution = 3;
    // OK has to come first: the search below covers the whole record, and the entry left by the
    // cancel would make a later OK look as if it had gone back.
    for (int answer : {MSGBOX_MSG_OK, MSGBOX_MSG_CANCEL}) {
        SCOPED_TRACE(answer);
        const int before = fakes::Count("SaveResolution");
        CNewUICommonMessageBox* box = Build<CChangeResolutionMsgBoxLayout>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetKind(), MSGBOX_COMMON_TYPE_OKCANCEL);
        EXPECT_EQ(box->GetDepth(), 11.0f);
        // The first line wraps at the box's width.
        EXPECT_EQ(Joined(box), "This resolution is larger than your| desktop!|Do you want to keep it?|");
        EXPECT_EQ(fakes::Count("SaveResolution"), before) << "nothing changes before the answer";
        Answer(box, answer);
        EXPECT_TRUE(Boxes()->IsEmpty());
        const std::vector<std::string>& calls = fakes::Calls();
        const bool wentBack = std::find(calls.begin(), calls.end(), "SaveResolution 3") != calls.end();
        EXPECT_EQ(wentBack, answer == MSGBOX_MSG_CANCEL);
    }
    EXPECT_TRUE(m_Said.Texts().empty());
}

}  // namespace
