// The road to a combination: the talk answer opens the combining window beside the bag, a bag item
// dropped on its grid asks for the move, the move answer puts it there, and the mix button's
// confirmation sends the combining request.
#include "hero_arrival_fixture.h"

#include <vector>

#include "data/items/item_table.h"
#include "data/items/mix_recipes.h"
#include "net/game_dispatcher.h"
#include "platform/window.h"
#include "receive/receive_handlers.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/mix_inventory.h"

namespace {

using namespace arrival_test;

// Item types are group times 512 plus index: 14 * 512 + 13 = 7181, the same item the twelve bytes
// further down spell out.
constexpr int kJewel = 7181;
constexpr int kMixWindow = 9;

// Puts back the globals the test overwrites: the active flag, the pending-move flag and recipe
// list 7, so the tests that run later in the process find them as they were.
class MixRoad : public HeroArrivalTest {
protected:
    void SetUp() override {
        HeroArrivalTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // set-up would go on over a half-built fixture.
        if (HasFatalFailure()) return;
        RegisterReceiveHandlers();
        m_SavedActive = g_bWindowActive;
        g_bWindowActive = true;
        m_SavedPending = g_bItemMovePending;
        g_bItemMovePending = false;
        // A copy by value, since the test empties the manager's own list in place.
        m_SavedList = *g_MixRecipeMgr.GetRecipes(7);
        CKeyStateTable::GetInstance().Clear();
    }
    void TearDown() override {
        CKeyStateTable::GetInstance().Clear();
        CNewUIInventoryCtrl::DeletePickedItem();
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        if (CNewUIMixInventory* mix = GetNewUIMixInventory()) mix->RemoveAllItems();
        CNewUISystem::GetInstance()->HideAll();
        *g_MixRecipeMgr.GetRecipes(7) = m_SavedList;
        g_MixRecipeMgr.ResetCurRecipe();
        g_bItemMovePending = m_SavedPending;
        g_bWindowActive = m_SavedActive;
        HeroArrivalTest::TearDown();
    }
    static bool Dispatch(const std::vector<uint8_t>& f) {
        // A C2 frame has two length bytes and so its code at index 3; the others have one and the
        // code at index 2. C1 04 30 11 gives 0x30.
        const int header = f[0] == 0xC2 ? 3 : 2;
        return DispatchGamePacket(f[header], f.data(), static_cast<int>(f.size()), false);
    }
    // One tick of the window framework with a left press and release at the point.
    static void ClickAt(int x, int y) {
        g_iMouseX = x;
        g_iMouseY = y;
        // Three passes, so the windows meet the new pointer position, the press and the release
        // one at a time.
        CNewUISystem::GetInstance()->Update();
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        CNewUISystem::GetInstance()->Update();
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
        CNewUISystem::GetInstance()->Update();
    }
    VORN3A::CMixRecipes m_SavedList;
    bool m_SavedActive = false;
    bool m_SavedPending = false;
};

TEST_F(MixRoad, TheTalkAnswerOpensTheWindowADroppedJewelMovesInAndTheMixButtonSends) {
    VORN3A::MIX_RECIPE r{};
    r.MixId = 42;
    r.ResultWidth = -1;
    r.MaxRate = 100;
    r.SourceCount = 1;
    // One source slot that takes exactly one item of one type. The minimums stay zero from the
    // braces and the maximums are 255, so level, option and durability cannot rule the jewel out.
    r.Sources[0].TypeMin = r.Sources[0].TypeMax = kJewel;
    r.Sources[0].LevelMax = r.Sources[0].OptionMax = r.Sources[0].DurabilityMax = 255;
    r.Sources[0].CountMin = r.Sources[0].CountMax = 1;
    *g_MixRecipeMgr.GetRecipes(7) = VORN3A::CMixRecipes();
    g_MixRecipeMgr.GetRecipes(7)->Add(r);

    constexpr uint8_t kMixTalk = 17;  // mix type 7
    ASSERT_TRUE(Dispatch({0xC1, 0x04, 0x30, kMixTalk}));
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->IsVisible(kMixWindow));
    EXPECT_TRUE(ui->IsVisible(13)) << "the bag opens beside the window";
    // Opening the window sends a request of its own, which has to be read here before the move
    // request is looked for.
    EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0xBD, 0x09}));
    CNewUIMixInventory* mix = GetNewUIMixInventory();
    ASSERT_NE(mix, nullptr);

    // A jewel of blessing from bag slot 3 on the cursor, released over grid cell 9 (column 1, row 1).
    CNewUIMyInventory* bag = ui->GetNewUIMyInventory();
    // Byte 0 is the index 13 and the high half of byte 5 the group 14.
    uint8_t jewel[12] = {13, 0, 1, 0, 0, 14 << 4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0};
    ASSERT_TRUE(bag->InsertItem(3, jewel));
    ITEM* held = bag->GetInventoryCtrl(0)->FindItem(3);
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(bag->GetInventoryCtrl(0), held));
    CNewUIInventoryCtrl* grid = mix->GetInventoryCtrl();
    // Cells are 20 units wide and 8 to a row: one cell plus half a cell each way is the middle of
    // column 1, row 1, index 1 * 8 + 1 = 9.
    ClickAt(grid->GetX() + 20 + 10, grid->GetY() + 20 + 10);
    // The frame travels encrypted, so the encrypted length is asked for; what comes back is the 19
    // plain bytes that the offsets below index.
    const std::vector<uint8_t> move = wire.Next(nettest::EncryptedSize(19));
    ASSERT_EQ(move.size(), 19u);
    EXPECT_EQ(move[2], 0x24);
    EXPECT_EQ(move[4], 3 + 12) << "the bag slot on the wire";
    EXPECT_EQ(move[17], 6) << "mix type 7's window code";
    EXPECT_EQ(move[18], 9);

    // The length 0x11 is 17: five bytes of header, window code and cell, then the twelve item
    // bytes.
    std::vector<uint8_t> answer = {0xC1, 0x11, 0x24, 6, 9};
    answer.insert(answer.end(), jewel, jewel + 12);
    ASSERT_TRUE(Dispatch(answer));
    EXPECT_NE(grid->FindItem(9), nullptr);
    EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr);

    // The recipe is met; the mix button opens the confirmation, whose OK sends the combination.
    ui->Update();
    EXPECT_TRUE(g_MixRecipeMgr.IsReadyToMix());
    ClickAt(mix->GetX() + 73 + 20, mix->GetY() + 380 + 15);
    VORN3B::CNewUIMessageBoxMng* boxes = VORN3B::CNewUIMessageBoxMng::GetInstance();
    ASSERT_FALSE(boxes->IsEmpty());
    boxes->PostMsg(boxes->GetCurrentMsgBox(), VORN3B::MSGBOX_MSG_OK);
    boxes->Update();
    boxes->Update();
    // Byte 3 is the MixId of the recipe added above, so the request names the recipe that was met.
    EXPECT_EQ(wire.Next(5), (std::vector<uint8_t>{0xC1, 0x05, 0x86, 42, 0}));
    EXPECT_EQ(mix->GetMixState(), CNewUIMixInventory::MIX_REQUESTED);
}

}  // namespace
