// The road to a purchase: the hero talks to a merchant, the talk answer opens the shop with the
// inventory, the stock list fills it, and a click and release on a stock item sends the purchase.
#include "hero_arrival_fixture.h"

#include <vector>

#include "data/class_change_quests.h"
#include "net/game_dispatcher.h"
#include "platform/window.h"
#include "receive/receive_handlers.h"
#include "ui/framework/key_state_table.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/shops/npc_shop.h"
#include "ui/windows/items/storage_inventory.h"

namespace {

using namespace arrival_test;

constexpr int kNpc = 4;
constexpr int kRepairMerchant = 243;

class NpcShopRoad : public HeroArrivalTest {
protected:
    void SetUp() override {
        HeroArrivalTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterReceiveHandlers();
        const uint8_t states[13] = {};
        g_csQuest.SetQuestStates(states, sizeof states, 50, 1);
        m_SavedBuy = g_iBuyPendingPrice;
        g_iBuyPendingPrice = 0;
        m_SavedActive = g_bWindowActive;
        g_bWindowActive = true;  // the key table reads keys only for the focused window
        CKeyStateTable::GetInstance().Clear();
    }
    void TearDown() override {
        CKeyStateTable::GetInstance().Clear();
        CNewUISystem::GetInstance()->HideAll();
        g_Characters[kNpc].Reset();
        g_csQuest.Clear();
        g_iBuyPendingPrice = m_SavedBuy;
        g_bWindowActive = m_SavedActive;
        HeroArrivalTest::TearDown();
    }
    static bool Dispatch(const std::vector<uint8_t>& f) {
        const int header = f[0] == 0xC2 ? 3 : 2;
        return DispatchGamePacket(f[header], f.data(), static_cast<int>(f.size()), false);
    }
    // One logic tick of the window framework with the left button released in it.
    static void ReleaseLeftAt(int x, int y) {
        g_iMouseX = x;
        g_iMouseY = y;
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
        CNewUISystem::GetInstance()->Update();
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
    }
    int32_t m_SavedBuy = 0;
    bool m_SavedActive = false;
};

TEST_F(NpcShopRoad, TheTalkAnswerOpensTheShopAndAClickOnItsStockBuys) {
    CHARACTER& npc = g_Characters[kNpc];
    npc.Reset();
    npc.Object.Live = 1;
    npc.MonsterType = kRepairMerchant;
    npc.Key = 0x0321;
    Place(npc, 101, 100);
    g_TalkNpc = kNpc;
    Run(2);
    EXPECT_EQ(wire.Next(kEncryptedWire), (std::vector<uint8_t>{0xC1, 0x05, 0x30, 0x03, 0x21}));

    ASSERT_TRUE(Dispatch({0xC1, 0x04, 0x30, 0x00}));
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->IsVisible(12));
    EXPECT_TRUE(ui->IsVisible(13));
    CNewUINPCShop* shop = GetNewUINPCShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsRepairShop()) << "the merchant the hero talked to repairs";

    std::vector<uint8_t> stock = {0xC2, 0x00, 0x00, 0x31, 0x00, 0x01, 10, 1, 0, 5, 0, 0, 14 << 4, 0xFF,
                                  0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    stock[2] = static_cast<uint8_t>(stock.size());
    ASSERT_TRUE(Dispatch(stock));
    ASSERT_NE(shop->GetInventoryCtrl()->FindItem(10), nullptr);

    // Stock slot 10: column 2, row 1 of the grid at (x + 15, y + 50).
    const int x = shop->GetX() + 15 + 2 * 20 + 10, y = shop->GetY() + 50 + 1 * 20 + 10;
    g_iMouseX = x;
    g_iMouseY = y;
    ui->Update();  // the grid learns the cell under the cursor
    ReleaseLeftAt(x, y);
    EXPECT_EQ(wire.Next(nettest::EncryptedSize(4)), (std::vector<uint8_t>{0xC1, 0x04, 0x32, 10}));
}

TEST_F(NpcShopRoad, TheStorageTalkAnswerOpensTheWarehouseAndItsListFillsIt) {
    constexpr uint8_t kStorageTalk = 2;
    ASSERT_TRUE(Dispatch({0xC1, 0x04, 0x30, kStorageTalk}));
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->IsVisible(8));
    EXPECT_TRUE(ui->IsVisible(13)) << "the bag opens beside the warehouse";
    EXPECT_FALSE(ui->IsVisible(12)) << "the warehouse is no shop";
    CNewUIStorageInventory* storage = GetNewUIStorageInventory();
    ASSERT_NE(storage, nullptr);

    std::vector<uint8_t> list = {0xC2, 0x00, 0x00, 0x31, 0x00, 0x01, 37, 1, 0, 5, 0, 0, 14 << 4, 0xFF,
                                 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    list[2] = static_cast<uint8_t>(list.size());
    ASSERT_TRUE(Dispatch(list));
    EXPECT_NE(storage->GetInventoryCtrl()->FindItem(37), nullptr);
    EXPECT_FALSE(storage->IsLoading());
    // The lock message gives the page numbers.
    ASSERT_TRUE(Dispatch({0xC1, 0x06, 0x83, 0x01, 0x02, 0x05}));
    EXPECT_TRUE(storage->IsLocked());
    EXPECT_EQ(storage->GetCurrentPage(), 2);
    EXPECT_EQ(storage->GetPageCount(), 5);
    ui->Hide(8);
    storage->SetPageInfo(0, 0);
    storage->ProcessLockResult(0);
}

}  // namespace
