// Learning a master skill: the confirmation box and its request, and where slots and icons sit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "data/text_table.h"
#include "net/request_wire.h"
#include "ui/framework/framework_fixture.h"
#include "ui/windows/hud/master_skill_learn.h"
#include "ui/windows/hud/master_skill_tree.h"

namespace {

using namespace VORN3B;

// Opens the master skill confirmation box, answers it by a posted message and reads what reaches
// the network wire; two plain tests check the slot and icon arithmetic. The fixture puts known
// words under the box's two text numbers and keeps the tree window's pending skill and points,
// because the box takes both its text and its request from that shared window. The pending values
// must therefore be set before the box is opened.
class MasterSkillLearnTest : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        g_TextTable.RemoveText(1771);
        g_TextTable.RemoveText(1772);
        g_TextTable.AddText(1771, "Learn it?");
        g_TextTable.AddText(1772, "Points: %d");
        m_iSavedSkill = GetNewUIMasterSkillTree()->GetPendingSkill();
        m_bySavedPoints = GetNewUIMasterSkillTree()->GetPendingPoints();
    }
    void TearDown() override {
        GetNewUIMasterSkillTree()->SetPendingSkill(m_iSavedSkill);
        GetNewUIMasterSkillTree()->SetPendingPoints(m_bySavedPoints);
        g_TextTable.RemoveText(1771);
        g_TextTable.RemoveText(1772);
        Boxes()->DeleteAllMsgBoxes();
        framework_test::FrameworkTest::TearDown();
    }
    int m_iSavedSkill = 0;
    uint8_t m_bySavedPoints = 0;
};

TEST_F(MasterSkillLearnTest, OkSendsThePendingSkillAndCancelSendsNothing) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(233));
    GetNewUIMasterSkillTree()->SetPendingSkill(300);
    GetNewUIMasterSkillTree()->SetPendingPoints(1);
    // Cancel runs first on the same wire, so a request sent by mistake would show up in its own
    // Quiet check.
    for (int answer : {MSGBOX_MSG_CANCEL, MSGBOX_MSG_OK}) {
        SCOPED_TRACE(answer);
        CLayoutHolder<CMaster_Level_Interface> holder;
        CNewUICommonMessageBox* box = nullptr;
        ASSERT_TRUE(OpenMsgBox(&holder, &box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetKind(), MSGBOX_COMMON_TYPE_OKCANCEL);
        std::vector<std::string> lines;
        for (const MsgBoxTextLine* l : box->GetLines()) lines.push_back(l->text);
        EXPECT_EQ(lines, (std::vector<std::string>{"Learn it?", "Points: 1"}));
        // The mouse is set as pressed and held so that the test can see the closing box clear
        // both.
        g_bMouseLeftPressed = g_bMouseLeftHeld = true;
        Boxes()->PostMsg(box, answer);
        Tick();
        Tick();
        EXPECT_TRUE(Boxes()->IsEmpty());
        EXPECT_FALSE(g_bMouseLeftPressed || g_bMouseLeftHeld);
        if (answer == MSGBOX_MSG_OK) {
            // The second byte is the length, 8, and the last four are the skill, low byte first:
            // 300 is 0x012C, sent as 2C 01 00 00.
            EXPECT_EQ(wire.Next(8), (std::vector<uint8_t>{0xC1, 0x08, 0xF3, 0x52, 0x2C, 0x01, 0x00, 0x00}));
        }
        EXPECT_TRUE(wire.Quiet(20));
    }
}

TEST(MasterSkillSlot, ColumnsStepBy49AndRowsBy41FromEachTreesOrigin) {
    struct Case {
        int tree, position, row, x, y;
    };
    // The column is (position - 1) % 4 and the row is passed in. Position 8 of tree 2 is column 3:
    // 431 + 3 * 49 = 578, and row 9 gives 55 + 8 * 41 = 383. The trees start at x 11, 221 and 431.
    const Case cases[] = {
        {0, 1, 1, 11, 55}, {0, 4, 1, 158, 55}, {0, 5, 2, 11, 96}, {1, 2, 3, 270, 137}, {2, 8, 9, 578, 383},
    };
    for (const Case& c : cases) {
        int x = 0, y = 0;
        GetMasterSkillSlot(c.tree, c.position, c.row, &x, &y);
        EXPECT_EQ(x, c.x) << c.tree << " " << c.position;
        EXPECT_EQ(y, c.y) << c.tree << " " << c.position;
    }
}

TEST(MasterSkillIcon, TwentyFiveIconsARow) {
    struct Case {
        int icon;
        float u, v;
    };
    // A step is 0.0390625 across and 0.0546875 down. Icon 53 is 2 * 25 + 3: third step across,
    // 0.1171875, and second down, 0.109375.
    const Case cases[] = {{0, 0.0f, 0.0f}, {24, 0.9375f, 0.0f}, {25, 0.0f, 0.0546875f}, {53, 0.1171875f, 0.109375f}};
    for (const Case& c : cases) {
        // Starts outside the valid range, so an output left unwritten fails the comparison.
        float u = -1, v = -1;
        GetMasterSkillIconUV(c.icon, &u, &v);
        EXPECT_FLOAT_EQ(u, c.u) << c.icon;
        EXPECT_FLOAT_EQ(v, c.v) << c.icon;
    }
}

}  // namespace
