// The amount box of trade, storage and the own shop: its text and field, and OK handing on only an
// amount other than zero.
#include <gtest/gtest.h>

#include <string>

#include "data/text_table.h"
#include "ui/framework/amount_msgbox_layout.h"
#include "ui/framework/framework_fixture.h"

namespace {

using namespace VORN3B;

// Opens an amount box through a test layout, types into its field, posts OK and lets the manager's
// updates carry the answer to the layout's callback. The callback leaves the amount here, and -1
// means it has not run: a field of digits cannot yield that value.
int s_Amount = -1;

class CTestAmountLayout : public CAmountMsgBoxLayout {
public:
    bool SetLayout() override {
        return SetAmountLayout(4242, 6, [](CNewUIMessageBoxBase* box, int amount) {
            s_Amount = amount;
            return CloseMsgBoxWithSound(box);
        });
    }
};

class AmountMsgBoxTest : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        // A fatal failure in the base set-up only leaves that function, so it is checked here
        // before the rest runs.
        if (HasFatalFailure()) return;
        g_TextTable.RemoveText(4242);
        g_TextTable.AddText(4242, "How much?");
        s_Amount = -1;
    }
    void TearDown() override {
        g_TextTable.RemoveText(4242);
        // Boxes go while their manager still exists; the base tear-down releases the window
        // system.
        Boxes()->DeleteAllMsgBoxes();
        framework_test::FrameworkTest::TearDown();
    }
};

TEST_F(AmountMsgBoxTest, OkHandsOnANonZeroAmountAndKeepsTheBoxOpenOtherwise) {
    const struct {
        const char* typed;
        int amount;  // -1: OK leaves the box open
    } cases[] = {{"", -1}, {"0", -1}, {"000", -1}, {"120", 120}, {"0042", 42}, {"999999", 999999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        s_Amount = -1;
        CNewUITextInputMsgBox* box = OpenLayoutMsgBox<CTestAmountLayout>();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->GetLines().size(), 1u);
        EXPECT_EQ(box->GetLines()[0]->text, std::string("How much?"));
        ASSERT_NE(box->GetInputBox(), nullptr);
        EXPECT_TRUE(box->GetInputBox()->HasOption(TEXTBOX_DIGITS_ONLY));
        box->GetInputBox()->SetText(c.typed);
        Boxes()->PostMsg(box, MSGBOX_MSG_OK);
        // The first update handles the posted OK, the second the close that the callback's answer
        // brings.
        Boxes()->Update();
        Boxes()->Update();
        EXPECT_EQ(s_Amount, c.amount);
        EXPECT_EQ(Boxes()->GetCurrentMsgBox() == box, c.amount == -1);
        Boxes()->DeleteAllMsgBoxes();
    }
}

TEST_F(AmountMsgBoxTest, TheFieldTakesNoMoreDigitsThanTheLayoutAllows) {
    CNewUITextInputMsgBox* box = OpenLayoutMsgBox<CTestAmountLayout>();
    ASSERT_NE(box, nullptr);
    // Eight digits against a limit of six: the first six stay, so OK hands on 123456.
    box->GetInputBox()->SetText("12345678");
    Boxes()->PostMsg(box, MSGBOX_MSG_OK);
    Boxes()->Update();
    Boxes()->Update();
    EXPECT_EQ(s_Amount, 123456);
}

}  // namespace
