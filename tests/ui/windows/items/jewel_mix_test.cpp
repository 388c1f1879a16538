// Jewel combining and un-mixing: the bag count and price, the two requests, and the splitting box
// that ends the dialogue even without a chosen bundle.
#include <gtest/gtest.h>

#include <vector>

#include "net/request_wire.h"
#include "platform/window.h"
#include "ui/classic/ui_control.h"
#include "ui/classic/unmix_list_boxes.h"
#include "ui/classic/upcalls.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/items/gem_integration_msgbox.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/items/jewel_mix.h"

namespace {

constexpr int kBless = 7181, kSoul = 7182;

// A bundle of blessings (group 12, index 30) holding (level + 1) x 10 jewels.
std::vector<uint8_t> BundleBytes(int level) {
    std::vector<uint8_t> b(12, 0);
    b[0] = 30;
    b[1] = static_cast<uint8_t>(level << 3);
    b[2] = 1;
    b[5] = static_cast<uint8_t>(12 << 4);
    b[6] = 0xFF;
    return b;
}

class JewelMix : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(wire.Open(253));
        ResetJewelMixState();
        SetText(1817, "too few jewels");
        SetText(1818, "no bundle");
    }
    void TearDown() override {
        Boxes()->DeleteAllMsgBoxes();
        ResetJewelMixState();
        ClearUnmixList();
        hud_test::HudTest::TearDown();
    }
    static bool Said(const char* text) {
        CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
        return log && log->FindText(text, 1);
    }
    nettest::RequestWire wire;
};

TEST_F(JewelMix, ACombineCountsOnlySingleJewelsOfTheKindOnOpenPages) {
    // 28 blessings and a bundle of them on the first page, one more on the open expansion page, and one
    // on the second expansion page, which then closes.
    Bag()->SetExpansionPageCount(2);
    for (int slot = 0; slot < 28; ++slot) Carry(slot, kBless, 0, 1);
    for (int slot = 29; slot < 34; ++slot) Carry(slot, kSoul, 0, 1);
    ASSERT_TRUE(Bag()->InsertItem(40, BundleBytes(0).data()));
    Carry(70, kBless, 0, 1);
    Carry(100, kBless, 0, 1);
    ASSERT_EQ(CNewUIMyInventory::GetPageOfSlot(70), 1);
    ASSERT_EQ(CNewUIMyInventory::GetPageOfSlot(100), 2);
    ASSERT_NE(Bag()->FindItemBySlot(100), nullptr);
    Bag()->SetExpansionPageCount(1);
    SetJewelMixMode(JEWEL_MIX_COMBINE);
    SetJewelMixJewel(0);
    SetJewelMixCount(GetJewelCountOfChoice(2));
    EXPECT_FALSE(CheckUnmixTarget());
    EXPECT_TRUE(Said("too few jewels"));
    EXPECT_EQ(GetJewelMixJewel(), -1) << "a refusal clears the chosen jewel";
    SendJewelMixRequest();
    EXPECT_TRUE(wire.Quiet(20));
    Carry(50, kBless, 0, 1);
    SetJewelMixJewel(0);
    ASSERT_TRUE(CheckUnmixTarget());
    EXPECT_EQ(GetJewelMixFound(), 30);
    EXPECT_EQ(GetJewelMixPrice(), 1500000);
    SendJewelMixRequest();
    EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 0x06, 0xBC, 0x00, 0x00, 0x02}));
    SendJewelMixRequest();
    EXPECT_TRUE(wire.Quiet(20)) << "a second request while the first waits";
    EXPECT_EQ(GetJewelCountOfChoice(3), -1);
}

TEST_F(JewelMix, AnUnmixSendsTheBundlesWireSlot) {
    Bag()->SetExpansionPageCount(1);
    ASSERT_TRUE(Bag()->InsertItem(70, BundleBytes(2).data()));
    ASSERT_TRUE(BuildUnmixList());
    SetJewelMixMode(JEWEL_MIX_UNMIX);
    SelectUnmixTarget(70, 2);
    EXPECT_EQ(GetJewelMixPrice(), 1000000);
    SetJewelMixJewel(1);
    SendJewelMixRequest();
    EXPECT_EQ(wire.Next(7), (std::vector<uint8_t>{0xC1, 0x07, 0xBC, 0x01, 0x00, 0x02, 82}));
    // A slot that holds no bundle is refused.
    ResetJewelMixState();
    SetJewelMixMode(JEWEL_MIX_UNMIX);
    SelectUnmixTarget(71, 2);
    EXPECT_TRUE(Said("no bundle"));
    SendJewelMixRequest();
    EXPECT_TRUE(wire.Quiet(20));
}

TEST_F(JewelMix, LeavingTheWorldForgetsAWaitingRequestAndTheChoice) {
    for (int slot = 0; slot < 10; ++slot) Carry(slot, kSoul, 0, 1);
    SetJewelMixMode(JEWEL_MIX_COMBINE);
    SetJewelMixJewel(2);
    SetJewelMixCount(10);
    ASSERT_TRUE(CheckUnmixTarget());
    SendJewelMixRequest();
    ASSERT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 0x06, 0xBC, 0x00, 0x01, 0x00}));
    ASSERT_EQ(g_bJewelMixWaiting, 1);
    ClearAllItems();
    EXPECT_EQ(g_bJewelMixWaiting, 0) << "the jewel NPC would stay shut for the next visit";
    EXPECT_EQ(GetJewelMixJewel(), -1);
    EXPECT_EQ(GetJewelMixPrice(), -1);
}

TEST_F(JewelMix, SplittingWithoutAChosenBundleEndsTheDialogue) {
    ASSERT_TRUE(Bag()->InsertItem(3, BundleBytes(0).data()));
    ASSERT_TRUE(VORN3B::OpenJewelMixMenu());
    Boxes()->PostMsg(Boxes()->GetCurrentMsgBox(), VORN3B::MSGBOX_MSG_GEM_DISJOINT);
    // The boxes alone, so the position panel sends no ping onto the wire.
    Boxes()->Update();
    Boxes()->Update();
    ASSERT_EQ(Boxes()->GetMsgBoxes().size(), 1u);
    auto* split = dynamic_cast<VORN3B::CGemIntegrationDisjointMsgBox*>(Boxes()->GetCurrentMsgBox());
    ASSERT_NE(split, nullptr);
    GetUnmixgemList().SetSelectLine(0);
    Boxes()->PostMsg(split, VORN3B::MSGBOX_MSG_GEM_DISJOINT_SELECT);
    // The boxes alone, so the position panel sends no ping onto the wire.
    Boxes()->Update();
    Boxes()->Update();
    EXPECT_TRUE(Boxes()->IsEmpty());
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x31})) << "the jewel NPC would wait for good";
}

TEST_F(JewelMix, ABundleThatLeftTheBagBeforeTheConfirmationIsNotAskedFor) {
    ASSERT_TRUE(Bag()->InsertItem(3, BundleBytes(0).data()));
    for (const bool stillThere : {true, false}) {
        SCOPED_TRACE(stillThere ? "the bundle is there" : "the bundle left");
        ASSERT_TRUE(VORN3B::OpenJewelMixMenu());
        Boxes()->PostMsg(Boxes()->GetCurrentMsgBox(), VORN3B::MSGBOX_MSG_GEM_DISJOINT);
        Boxes()->Update();
        Boxes()->Update();
        auto* split = dynamic_cast<VORN3B::CGemIntegrationDisjointMsgBox*>(Boxes()->GetCurrentMsgBox());
        ASSERT_NE(split, nullptr);
        GetUnmixgemList().SetSelectLine(1);
        if (!stillThere) Bag()->DeleteItem(3);
        Boxes()->PostMsg(split, VORN3B::MSGBOX_MSG_GEM_DISJOINT_SELECT);
        Boxes()->Update();
        Boxes()->Update();
        if (stillThere) {
            ASSERT_NE(dynamic_cast<VORN3B::CNewUICommonMessageBox*>(Boxes()->GetCurrentMsgBox()), nullptr) << "the confirmation";
            Boxes()->DeleteAllMsgBoxes();
            ResetJewelMixState();
            continue;
        }
        EXPECT_TRUE(Said("no bundle"));
        EXPECT_TRUE(Boxes()->IsEmpty()) << "a confirmation whose OK would split what is not there";
        EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x31}));
        EXPECT_TRUE(wire.Quiet(20));
    }
}

// The un-mix list answers the arrow keys while the box updates it, and the keyboard goes back to the
// control that held it.
TEST_F(JewelMix, TheUnmixListTakesTheArrowKeysOnlyWhileTheBoxUpdatesIt) {
    ASSERT_TRUE(Bag()->InsertItem(40, BundleBytes(0).data()));
    ASSERT_TRUE(Bag()->InsertItem(50, BundleBytes(1).data()));
    ASSERT_TRUE(BuildUnmixList());
    CUIUnmixgemList& list = GetUnmixgemList();
    ASSERT_EQ(list.GetRowCount(), 2);
    list.SetSelectLine(2);
    const int savedFocus = g_iFocusControlId;
    g_iFocusControlId = 12345;  // a text field holds the keyboard
    static bool s_Down = false;
    platform::SetKeyHeldSource([](int key) { return s_Down && key == platform::VK_DOWN; });
    s_Down = true;
    list.Update();  // not published: the list leaves the key alone
    list.Update();
    EXPECT_EQ(list.GetSelectLine(), 2);
    UpdateUnmixList();  // the key is seen and queued
    UpdateUnmixList();  // and handled
    EXPECT_EQ(list.GetSelectLine(), 1);
    EXPECT_EQ(g_iFocusControlId, 12345);
    s_Down = false;
    platform::SetKeyHeldSource(nullptr);
    g_iFocusControlId = savedFocus;
}

}  // namespace
