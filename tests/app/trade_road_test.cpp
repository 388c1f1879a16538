// The road into a trade: another player's request opens the answer box, its OK answers the server,
// the server's acceptance opens the trade window, and a trade end waits for an unanswered item move;
// in the trade, the partner's swapped valuables, the accept wait and the zen offer.
#include "hero_arrival_fixture.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "core/mouse_state.h"
#include "core/screen_size.h"
#include "data/hero_attributes.h"
#include "data/items/item_table.h"
#include "net/game_dispatcher.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "receive/item_handlers.h"
#include "receive/receive_handlers.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/trade.h"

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
        m_iSavedMoney = g_HeroAttributes ? g_HeroAttributes->money : 0;
        m_bSavedActive = g_bWindowActive;
        g_bWindowActive = true;  // the keys count only in the active window
        Moves().clear();
        platform::SetCursorMoveSink([](int x, int y) { Moves().push_back({x, y}); });
    }
    void TearDown() override {
        if (g_HeroAttributes) g_HeroAttributes->money = m_iSavedMoney;
        g_bWindowActive = m_bSavedActive;
        CKeyStateTable::GetInstance().Clear();
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        CNewUISystem::GetInstance()->HideAll();
        g_bItemMovePending = m_SavedPending;
        g_bTradeExitDeferred = 0;
        platform::SetCursorMoveSink(nullptr);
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
    // 0x39: the partner put an item of (group, index) at that level into the slot.
    static std::vector<uint8_t> PartnerItem(int slot, int group, int index, int level) {
        std::vector<uint8_t> f = {0xC1, 16, 0x39, static_cast<uint8_t>(slot)};
        const uint8_t item[12] = {static_cast<uint8_t>(index), static_cast<uint8_t>(level << 3), 20, 0, 0,
                                  static_cast<uint8_t>(group << 4), 0xFF, 0, 0, 0, 0, 0};
        f.insert(f.end(), item, item + 12);
        return f;
    }
    static std::vector<uint8_t> PartnerItemGone(int slot) { return {0xC1, 4, 0x38, static_cast<uint8_t>(slot)}; }
    // A press and release on the own accept button, then the window's mouse pass.
    static void ClickAccept(CNewUITrade* trade) {
        g_iMouseX = trade->GetX() + 144 + 18;
        g_iMouseY = trade->GetY() + 390 + 14;
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
        trade->UpdateMouseEvent();
        CKeyStateTable::GetInstance().Clear();
    }
    std::vector<uint8_t> NextAccept() { return wire.Next(nettest::EncryptedSize(4)); }
    std::vector<uint8_t> NextMove() { return wire.Next(nettest::EncryptedSize(19)); }
    static std::vector<uint8_t> Potion() {
        const uint8_t item[12] = {1, 0, 3, 0, 0, 14 << 4, 0xFF, 0, 0, 0, 0, 0};
        return std::vector<uint8_t>(item, item + 12);
    }
    // 0x24: the moved item now stands in that window's slot.
    static std::vector<uint8_t> Moved(int window, int slot) {
        std::vector<uint8_t> f = {0xC1, 17, 0x24, static_cast<uint8_t>(window), static_cast<uint8_t>(slot)};
        const std::vector<uint8_t> item = Potion();
        f.insert(f.end(), item.begin(), item.end());
        return f;
    }
    // A right press over the cell (column, row) of the grid, then the mouse pass of the window.
    // Every kind one cell, as the right-click moves need their sizes; the table it replaced comes back.
    struct OneCellItems {
        OneCellItems() : saved(g_ItemInfo), table(new ItemInfo[MAX_ITEM_TYPES]()) {
            for (int t = 0; t < MAX_ITEM_TYPES; ++t) table[t].width = table[t].height = 1;
            g_ItemInfo = table.get();
        }
        ~OneCellItems() { g_ItemInfo = saved; }
        ItemInfo* saved;
        std::unique_ptr<ItemInfo[]> table;
    };
    template <class Pass>
    static void RightClick(const CNewUIInventoryCtrl* grid, int column, int row, Pass pass) {
        g_iMouseX = grid->GetX() + column * 20 + 10;
        g_iMouseY = grid->GetY() + row * 20 + 10;
        CKeyStateTable::GetInstance().StepKey(platform::VK_RBUTTON, true);
        pass();
        CKeyStateTable::GetInstance().Clear();
    }
    // Where the client moved the pointer, in window pixels.
    static std::vector<std::pair<int, int>>& Moves() {
        static std::vector<std::pair<int, int>> s_Moves;
        return s_Moves;
    }
    bool m_SavedPending = false;
    int m_iSavedMoney = 0;
    bool m_bSavedActive = false;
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

// The opened trade puts the pointer at the same height, left of the window, in the window's pixels.
TEST_F(TradeRoad, TheOpenedTradeMovesThePointerOffTheWindow) {
    const unsigned savedWidth = g_iWindowWidth, savedHeight = g_iWindowHeight;
    g_iWindowWidth = 1280, g_iWindowHeight = 960;
    g_iMouseX = 401, g_iMouseY = 241;
    EXPECT_TRUE(Dispatch(Accepted("Ilsa")));
    g_iWindowWidth = savedWidth, g_iWindowHeight = savedHeight;
    // 401 x 260 / 640 = 162 interface units, 324 pixels; 241 units down are 482 pixels.
    EXPECT_EQ(Moves(), (std::vector<std::pair<int, int>>{{324, 482}}));
}

TEST_F(TradeRoad, ARequestWhileTheWarehouseIsOpenIsRefusedAtOnce) {
    CNewUISystem::GetInstance()->Show(8);
    ASSERT_TRUE(Dispatch(Request("Ilsa")));
    EXPECT_EQ(VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox(), nullptr);
    EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0x37, 0x00}));
}

// The mix, the event entry, the warehouse and the cash shop refuse a trade; a personal shop asks the hero.
TEST_F(TradeRoad, OnlyTheMixEventEntryWarehouseAndCashShopRefuseARequest) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    VORN3B::CNewUIMessageBoxMng* boxes = VORN3B::CNewUIMessageBoxMng::GetInstance();
    const struct {
        int window;
        bool refused;
    } cases[] = {{9, true}, {29, true}, {8, true}, {66, true}, {14, false}, {15, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ui->Show(c.window);
        ASSERT_TRUE(ui->IsVisible(c.window));
        // What opening the window sent and showed is not the answer.
        boxes->DeleteAllMsgBoxes();
        while (!wire.peer->Receive(4096, 100).empty()) {
        }
        wire.pending.clear();
        ASSERT_TRUE(Dispatch(Request("Ilsa")));
        EXPECT_EQ(boxes->GetCurrentMsgBox() == nullptr, c.refused);
        if (c.refused) EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0x37, 0x00}));
        else EXPECT_TRUE(wire.Quiet());
        boxes->DeleteAllMsgBoxes();
        ui->Hide(c.window);
    }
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

TEST_F(TradeRoad, AValuableThePartnerSwapsForAWorseOneIsMarkedAndTheAcceptAsksFirst) {
    ASSERT_TRUE(Dispatch(Accepted("Ilsa")));
    CNewUITrade* trade = GetNewUITrade();
    ASSERT_NE(trade, nullptr);
    CNewUIInventoryCtrl* partner = trade->GetPartnerInventoryCtrl();
    ASSERT_NE(partner, nullptr);
    ASSERT_TRUE(Dispatch(PartnerItem(0, 0, 1, 7)));  // a Long Blade +7
    ASSERT_EQ(partner->GetNumberOfItems(), 1);
    ASSERT_TRUE(Dispatch(PartnerItemGone(0)));
    EXPECT_EQ(partner->GetNumberOfItems(), 0);
    const struct {
        int level;
        bool marked;
    } comebacks[] = {{5, true}, {7, false}, {9, false}};
    for (const auto& c : comebacks) {
        ASSERT_TRUE(Dispatch(PartnerItem(0, 0, 1, c.level)));
        ASSERT_EQ(partner->GetNumberOfItems(), 1) << c.level;
        EXPECT_EQ(partner->GetItem(0)->colorState, c.marked ? CNewUITrade::MARKED_COLOR_STATE : 0) << c.level;
        EXPECT_EQ(trade->IsAlert(), c.marked) << c.level;
        if (c.marked) {
            ClickAccept(trade);
            auto* alert = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(
                VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox());
            ASSERT_NE(alert, nullptr) << "the alert box asks before the accept";
            EXPECT_EQ(alert->GetLines().size(), 4u);
            EXPECT_EQ(trade->GetMyAccept(), 0);
            EXPECT_TRUE(wire.Quiet());
            VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        }
        ASSERT_TRUE(Dispatch(PartnerItemGone(0)));
    }
    // Twelve equal valuables each match the one remembered: every match is kept within its list.
    ASSERT_TRUE(Dispatch(PartnerItem(0, 14, 13, 0)));
    ASSERT_TRUE(Dispatch(PartnerItemGone(0)));
    for (int slot = 0; slot < 12; ++slot) ASSERT_TRUE(Dispatch(PartnerItem(slot, 14, 13, 0)));
    EXPECT_EQ(partner->GetNumberOfItems(), 12);
    EXPECT_FALSE(trade->IsAlert());
}

TEST_F(TradeRoad, AfterThePartnerChangesTheOfferTheAcceptWaitsItsPassesAndZenIsCheckedAgainstHoldings) {
    ASSERT_TRUE(Dispatch(Accepted("Ilsa")));
    CNewUITrade* trade = GetNewUITrade();
    ASSERT_NE(trade, nullptr);
    ASSERT_NE(g_HeroAttributes, nullptr);
    ClickAccept(trade);
    EXPECT_EQ(NextAccept(), (std::vector<uint8_t>{0xC1, 0x04, 0x3C, 0x01}));
    ASSERT_TRUE(Dispatch({0xC1, 0x04, 0x3C, 0x02}));  // the partner changed the offer
    EXPECT_EQ(trade->GetMyAccept(), 0);
    EXPECT_EQ(trade->GetAcceptWait(), CNewUITrade::ACCEPT_WAIT_PASSES);
    for (int pass = 2; pass < CNewUITrade::ACCEPT_WAIT_PASSES; ++pass) trade->UpdateButtons();
    ClickAccept(trade);  // the wait's last but one pass
    EXPECT_TRUE(wire.Quiet()) << "inert while the wait runs";
    EXPECT_EQ(VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox(), nullptr);
    ClickAccept(trade);
    // Every toggle sets the alert: the accept after one asks first.
    EXPECT_NE(VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox(), nullptr);
    VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();

    g_HeroAttributes->money = 1000;
    trade->SetMyZen(1001);
    EXPECT_NE(VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox(), nullptr) << "text 423";
    EXPECT_TRUE(wire.Quiet());
    VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
    trade->SetMyZen(600);
    EXPECT_EQ(wire.Next(8), (std::vector<uint8_t>{0xC1, 0x08, 0x3A, 0x00, 0x58, 0x02, 0x00, 0x00}));
    EXPECT_EQ(trade->GetAcceptWait(), 0) << "no zen was offered before";
    ASSERT_TRUE(Dispatch({0xC1, 0x04, 0x3A, 0x01}));
    EXPECT_EQ(trade->GetMyZen(), 600u);
    // The offered zen counts as held: 1,600 may be offered now, and changing it starts the wait.
    trade->SetMyZen(1600);
    EXPECT_EQ(wire.Next(8), (std::vector<uint8_t>{0xC1, 0x08, 0x3A, 0x00, 0x40, 0x06, 0x00, 0x00}));
    EXPECT_EQ(trade->GetAcceptWait(), CNewUITrade::ACCEPT_WAIT_PASSES);
}

TEST_F(TradeRoad, RightClicksOfferABagItemAndTakeItBackAndTheGridsChangeOnlyWithTheAnswers) {
    const OneCellItems sizes;
    ASSERT_TRUE(Dispatch(Accepted("Ilsa")));
    CNewUITrade* trade = GetNewUITrade();
    CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    ASSERT_TRUE(trade && bag);
    CNewUIInventoryCtrl* own = trade->GetMyInventoryCtrl();
    CNewUIInventoryCtrl* bagGrid = bag->GetInventoryCtrl(0);
    ASSERT_TRUE(own && bagGrid);
    ASSERT_TRUE(bag->InsertItem(9, Potion().data()));  // column 1, row 1
    RightClick(bagGrid, 1, 1, [bag] { bag->ProcessBagMouse(); });
    EXPECT_EQ(NextAccept(), (std::vector<uint8_t>{0xC1, 0x04, 0x3C, 0x00})) << "an offer goes unaccepted";
    std::vector<uint8_t> move = NextMove();
    ASSERT_EQ(move.size(), 19u);
    EXPECT_EQ((std::vector<int>{move[2], move[3], move[4], move[17], move[18]}), (std::vector<int>{0x24, 0, 21, 1, 0}))
        << "from bag slot 9 into the first own cell";
    EXPECT_EQ(own->GetNumberOfItems(), 0) << "nothing moves before the answer";
    g_bItemMovePending = false;
    RightClick(bagGrid, 1, 1, [bag] { bag->ProcessBagMouse(); });
    EXPECT_TRUE(wire.Quiet()) << "one right-click move at a time";
    ASSERT_TRUE(Dispatch(Moved(1, 0)));
    EXPECT_EQ(own->GetNumberOfItems(), 1);
    EXPECT_EQ(bagGrid->GetNumberOfItems(), 0) << "the offered item left the bag";

    g_bItemMovePending = false;
    RightClick(own, 0, 0, [trade] { trade->UpdateMouseEvent(); });
    move = NextMove();
    ASSERT_EQ(move.size(), 19u);
    EXPECT_EQ((std::vector<int>{move[2], move[3], move[4], move[17]}), (std::vector<int>{0x24, 1, 0, 0}));
    EXPECT_GE(move[18], 12) << "a bag slot";
    // The wait starts with the take-back; the pass that sent it counts as its first.
    EXPECT_EQ(trade->GetAcceptWait(), CNewUITrade::ACCEPT_WAIT_PASSES - 1) << "taking an item back starts the wait";
    ASSERT_TRUE(Dispatch(Moved(0, 210)));
    EXPECT_EQ(own->GetNumberOfItems(), 1) << "an answer into the own shop ends no take-back";
    ASSERT_TRUE(Dispatch(Moved(0, move[18])));
    EXPECT_EQ(own->GetNumberOfItems(), 0);
    EXPECT_EQ(bagGrid->GetNumberOfItems(), 1);

    // A refused move lets the next right-click go.
    g_bItemMovePending = false;
    RightClick(bagGrid, (move[18] - 12) % 8, (move[18] - 12) / 8, [bag] { bag->ProcessBagMouse(); });
    ASSERT_EQ(NextAccept().size(), 4u);
    ASSERT_EQ(NextMove().size(), 19u);
    ASSERT_TRUE(Dispatch({0xC1, 0x04, 0x24, 0xFF}));
    EXPECT_FALSE(trade->IsAutoMoving());
    EXPECT_EQ(bagGrid->GetNumberOfItems(), 1);
}

TEST(TradeLevelBand, OnlyTheBandOfThePartnersLevelShowsInItsColour) {
    const struct {
        int level, band;
        uint32_t color;
    } cases[] = {
        {450, 400, MakeColorRGBA(255, 153, 153, 255)}, {400, 400, MakeColorRGBA(255, 153, 153, 255)},
        {399, 300, MakeColorRGBA(255, 153, 255, 255)}, {200, 200, MakeColorRGBA(210, 230, 255, 255)},
        {150, 100, MakeColorRGBA(0, 201, 24, 255)},    {50, 50, MakeColorRGBA(255, 150, 0, 255)},
        {49, 10, MakeColorRGBA(255, 0, 0, 255)},       {1, 10, MakeColorRGBA(255, 0, 0, 255)},
    };
    for (const auto& c : cases) {
        uint32_t color = 0;
        EXPECT_EQ(CNewUITrade::GetPartnerLevelBand(c.level, &color), c.band) << c.level;
        EXPECT_EQ(color, c.color) << c.level;
    }
}

}  // namespace
