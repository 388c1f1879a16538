// The castle-siege, altar and map-entry boxes: their kinds, lines and places, and what their answers send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/class_change_quests.h"
#include "data/text_table.h"
#include "fakes/fake_calls.h"
#include "net/request_wire.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/siege_altar_msgbox_layouts.h"

using namespace VORN3B;

namespace {

// Each text number is stored as "text N", so a test can name an expected line by its table number:
// a box built from number 1498 must read "text 1498". A layout that shows a further number needs
// that number in the SetUp list too.
class SiegeAltarLayoutsTest : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is tested here
        // before the text table is used.
        if (HasFatalFailure()) return;
        for (int n : {1429, 1430, 1627, 1628, 860, 1953, 1954, 1952, 1956, 2004, 2005, 2008, 2003, 2002, 1498, 1662,
                      1663, 1664, 1677})
            g_TextTable.AddText(n, ("text " + std::to_string(n)).c_str());
    }
    void TearDown() override {
        // The quest state is global. The gatekeeper test writes to it, and without this the next
        // test would start with that state.
        g_csQuest.Clear();
        framework_test::FrameworkTest::TearDown();
    }
    template <class L>
    static CNewUICommonMessageBox* Open() {
        CLayoutHolder<L> holder;
        CNewUICommonMessageBox* box = nullptr;
        // ASSERT_TRUE cannot stand in a function that returns a value, so a failure is only
        // recorded here, and the callers check the pointer for null before using it.
        EXPECT_TRUE(OpenMsgBox(&holder, &box));
        return box;
    }
    static std::vector<std::string> Lines(const CNewUICommonMessageBox* box) {
        std::vector<std::string> lines;
        for (const MsgBoxTextLine* l : box->GetLines()) lines.push_back(l->text);
        return lines;
    }
    // Posts the answer and runs the ticks the manager needs to carry it out.
    static void Answer(CNewUIMessageBoxBase* box, int msg) {
        // After an answer that closes the box the pointer must not be used again. Only a refused
        // answer leaves it usable.
        Boxes()->PostMsg(box, msg);
        Tick();
        Tick();
    }
};

template <class L>
void ExpectNotice(std::vector<std::string> lines, const char* name) {
    SCOPED_TRACE(name);
    CLayoutHolder<L> holder;
    CNewUICommonMessageBox* box = nullptr;
    // A failed ASSERT leaves only this helper: the calling test goes on with its next notice, and
    // the trace name tells which one failed.
    ASSERT_TRUE(OpenMsgBox(&holder, &box));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetKind(), MSGBOX_COMMON_TYPE_OK);
    EXPECT_EQ(box->GetDepth(), 3.0f);
    std::vector<std::string> got;
    for (const MsgBoxTextLine* l : box->GetLines()) {
        got.push_back(l->text);
        EXPECT_EQ(l->colour, 0xFFFFFFFFu);
        EXPECT_FALSE(l->bold);
    }
    // Comparing whole vectors checks the number and order of the lines as well as their words.
    EXPECT_EQ(got, lines);
    // Notices get no answer here, so each box is removed by hand before the next one opens.
    CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
}

TEST_F(SiegeAltarLayoutsTest, TheNoticesAreOkBoxesOfTheirWhiteLines) {
    ExpectNotice<CSiegeLevelMsgBoxLayout>({"text 1429", "text 1430"}, "siege level");
    ExpectNotice<CGatemanMoneyMsgBoxLayout>({"text 1627", "text 1628"}, "gate fee");
    ExpectNotice<CGatemanFailMsgBoxLayout>({"text 860"}, "gate failure");
    ExpectNotice<CCry_Wolf_Set_Temple>({"text 1953", "text 1954"}, "bound");
    ExpectNotice<CCry_Wolf_Set_Temple1>({"text 1952"}, "declined");
    ExpectNotice<CCry_Wolf_Dont_Set_Temple>({"text 1956"}, "riding");
    ExpectNotice<CCry_Wolf_Dont_Set_Temple1>({"text 2004", "text 2005"}, "failed below 260");
    ExpectNotice<CCry_Wolf_Wat_Set_Temple1>({"text 2008"}, "failed from 260");
    ExpectNotice<CCry_Wolf_Destroy_Set_Temple>({"text 2003"}, "no contracts");
    ExpectNotice<CCry_Wolf_Ing_Set_Temple>({"text 2002"}, "bound already");
}

TEST_F(SiegeAltarLayoutsTest, TheSurrenderIsSentOnOkAndCancelSendsNothing) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(214));
    // Cancel goes first, so the silence checked after it cannot be confused with the request that
    // OK sends.
    for (int answer : {MSGBOX_MSG_CANCEL, MSGBOX_MSG_OK}) {
        SCOPED_TRACE(answer);
        CNewUICommonMessageBox* box = Open<CSiegeGiveUpMsgBoxLayout>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetKind(), MSGBOX_COMMON_TYPE_OKCANCEL);
        EXPECT_EQ(Lines(box), std::vector<std::string>{"text 1498"});
        Answer(box, answer);
        EXPECT_TRUE(Boxes()->IsEmpty());
        if (answer == MSGBOX_MSG_OK) { EXPECT_EQ(wire.Next(5), (std::vector<uint8_t>{0xC1, 0x05, 0xB2, 0x02, 0x01})); }
        // Checked for both answers: after Cancel nothing at all was sent, after OK nothing beyond
        // the one frame of 5 bytes just read.
        EXPECT_TRUE(wire.Quiet(20));
    }
}

TEST_F(SiegeAltarLayoutsTest, TheGatekeeperEntryStandsHigherAndOpensOnlyWithItsQuest) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(215));
    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        // State 1 is stored as 0x10 and state 2 as 0x20. It is set before the box opens, because
        // the button is checked right after opening, with no tick between.
        g_csQuest.SetQuestState(6, static_cast<uint8_t>(state << 4));  // quest 6: bits 4 and 5
        CNewUICommonMessageBox* box = Open<CMapEnterGateKeeperMsgBoxLayout>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetX(), 205);
        EXPECT_EQ(box->GetY(), 50);
        EXPECT_EQ(box->GetKind(), MSGBOX_COMMON_TYPE_OKCANCEL);
        EXPECT_EQ(Lines(box), (std::vector<std::string>{"text 1662", " ", "text 1663", " ", "text 1664", " ",
                                                       "text 1677"}));
        EXPECT_TRUE(box->GetLines()[0]->bold);
        EXPECT_EQ(box->GetLines()[0]->colour, 0xFF49B0FFu);
        // The blank spacers count as lines, so index 2 is "text 1663" and index 1 is the " "
        // before it.
        EXPECT_EQ(box->GetLines()[2]->colour, 0xFF61F191u);
        // Only state 1 enables OK; 0 and 2 both leave it disabled.
        EXPECT_EQ(box->GetOkButton().IsEnabled(), state == 1);
        if (state != 1) {
            Answer(box, MSGBOX_MSG_OK);
            EXPECT_FALSE(Boxes()->IsEmpty()) << "a disabled OK takes no answer, Enter's neither";
            EXPECT_TRUE(wire.Quiet(20));
            // The same box pointer serves again because the refused OK left the box open.
            Answer(box, MSGBOX_MSG_CANCEL);
            EXPECT_TRUE(Boxes()->IsEmpty()) << "Cancel closes a box whose OK is disabled";
            EXPECT_TRUE(wire.Quiet(20));
            continue;
        }
        Answer(box, MSGBOX_MSG_OK);
        EXPECT_TRUE(Boxes()->IsEmpty());
        EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0xD0, 0x08}));
    }
}

}  // namespace
