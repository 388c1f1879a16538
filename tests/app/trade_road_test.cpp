// The road into a trade: another player's request opens the answer box, its OK answers the server,
// the server's acceptance opens the trade window, and a trade end waits for an unanswered item move.
#include "hero_arrival_fixture.h"

#include <cstring>
#include <vector>

#include "net/game_dispatcher.h"
#include "receive/item_handlers.h"
#include "receive/receive_handlers.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/my_inventory.h"
#include "ui/windows/trade.h"

namespace {

using namespace arrival_test;

class TradeRoad : public HeroArrivalTest {
protected:
    void SetUp() override {
        HeroArrivalTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterReceiveHandlers();
        m_SavedPending = g_bItemMovePending;
        g_bItemMovePending = false;
    }
    void TearDown() override {
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        CNewUISystem::GetInstance()->HideAll();
        g_bItemMovePending = m_SavedPending;
        g_bTradeExitDeferred = 0;
        HeroArrivalTest::TearDown();
    }
    static bool Dispatch(const std::vector<uint8_t>& f) {
        return DispatchGamePacket(f[2], f.data(), static_cast<int>(f.size()), false);
    }
    static std::vector<uint8_t> Request(const char* name) {
        std::vector<uint8_t> f = {0xC1, 13, 0x36};
        f.resize(13, 0);
        std::memcpy(f.data() + 3, name, std::strlen(name));
        return f;
    }
    static std::vector<uint8_t> Accepted(const char* name) {
        std::vector<uint8_t> f = {0xC1, 20, 0x37, 1};
        f.resize(20, 0);
        std::memcpy(f.data() + 4, name, std::strlen(name));
        f[14] = 88;  // level 88
        f[16] = 0x44;  // guild key 0x44
        return f;
    }
    bool m_SavedPending = false;
};

TEST_F(TradeRoad, ARequestOpensTheAnswerBoxAndTheAcceptanceOpensTheTradeWindow) {
    ASSERT_TRUE(Dispatch(Request("Ilsa")));
    VORN3B::CNewUIMessageBoxBase* box = VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox();
    ASSERT_NE(box, nullptr);
    auto* common = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(box);
    ASSERT_NE(common, nullptr);
    // A second request while the first box is open keeps the first box naming its own requester.
    ASSERT_TRUE(Dispatch(Request("Orlo")));
    EXPECT_STREQ(common->GetRequesterName(), "Ilsa");
    const korrim::xstreambuf none;
    box->FindMsgHandler(VORN3B::MSGBOX_MSG_OK)(box, none);
    EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0x37, 0x01}));

    ASSERT_TRUE(Dispatch(Accepted("Ilsa")));
    CNewUISystem* ui = CNewUISystem::GetInstance();
    EXPECT_TRUE(ui->IsVisible(7));
    CNewUITrade* trade = GetNewUITrade();
    ASSERT_NE(trade, nullptr);
    EXPECT_STREQ(trade->GetPartnerName(), "Ilsa");
    EXPECT_EQ(trade->GetPartnerLevel(), 88);
    EXPECT_EQ(trade->GetPartnerGuildKey(), 0x44u);
}

TEST_F(TradeRoad, ARequestWhileTheWarehouseIsOpenIsRefusedAtOnce) {
    CNewUISystem::GetInstance()->Show(8);
    ASSERT_TRUE(Dispatch(Request("Ilsa")));
    EXPECT_EQ(VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox(), nullptr);
    EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0x37, 0x00}));
}

TEST_F(TradeRoad, ATradeEndDuringAnUnansweredMoveWaitsForTheMovesAnswer) {
    ASSERT_TRUE(Dispatch(Accepted("Ilsa")));
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->IsVisible(7));
    g_bItemMovePending = true;
    ASSERT_TRUE(Dispatch({0xC1, 0x04, 0x3D, 0x01}));
    EXPECT_TRUE(ui->IsVisible(7)) << "the end waits for the move's answer";
    // A second end while the first waits is lost.
    ASSERT_TRUE(Dispatch({0xC1, 0x04, 0x3D, 0x03}));
    EXPECT_EQ(g_DeferredTradeExit[3], 0x01);
    ASSERT_TRUE(Dispatch({0xC1, 0x04, 0x24, 0xFF}));  // the move refused
    EXPECT_FALSE(ui->IsVisible(7));
    EXPECT_EQ(g_bTradeExitDeferred, 0);
}

}  // namespace
