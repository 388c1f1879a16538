// The window-group questions: an NPC or event window open, an item exchange open, trade and storage closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "data/items/item_record.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/windows/hud/hot_key_window.h"
#include "ui/windows/shops/my_shop_inventory.h"
#include "ui/windows/shops/personal_shop_prices.h"
#include "ui/windows/items/window_item_rules.h"

namespace {

// Gives every interface id from 1 to 85 a window, adding bare ones like this where the main scene
// has none, so that any combination can be shown and the group questions asked about it. OpenOnly
// hides everything and shows just the given ids, and the questions then answer from what is
// visible. The price test also fills the real own shop and the two personal shop price maps, which
// are shared state and are emptied at the end.
class IdWindow : public VORN3B::CNewUIEmptyWindow {
public:
    explicit IdWindow(int id) : m_iId(id) {}
    int GetInterfaceId() const override { return m_iId; }
    float GetLayerDepth() override { return 1.0f; }

private:
    int m_iId;
};

class WindowGroupsTest : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui()->CreateMainSceneWindows());
        for (int id = 1; id <= 85; ++id) {
            // Ids that already have a window keep it; a bare window is added only where the lookup
            // finds none.
            if (ui()->GetNewUIManager()->FindUIObj(id)) continue;
            m_Windows.emplace_back(new IdWindow(id));
            ASSERT_TRUE(m_Windows.back()->Create(ui()->GetNewUIManager()));
        }
        // What is visible is recorded after the bare windows exist, so the list can contain their
        // ids as well.
        for (int id = 1; id <= 85; ++id)
            if (ui()->IsVisible(id)) m_Shown.push_back(id);
    }
    void TearDown() override {
        ui()->GetNewUIManager()->ShowAll(false);
        // Visibility is restored while the bare windows are still alive, because the recorded ids
        // may belong to them; they are destroyed next, before the framework's own teardown.
        for (int id : m_Shown) ui()->GetNewUIManager()->Show(id, true);
        m_Windows.clear();
        framework_test::FrameworkTest::TearDown();
    }
    static CNewUISystem* ui() { return CNewUISystem::GetInstance(); }
    static void OpenOnly(std::initializer_list<int> ids) {
        // Hiding everything first makes each call independent of the one before; an empty list
        // leaves no window open.
        ui()->GetNewUIManager()->ShowAll(false);
        for (int id : ids) ui()->GetNewUIManager()->Show(id, true);
    }
    std::vector<std::unique_ptr<IdWindow>> m_Windows;
    std::vector<int> m_Shown;
};

TEST_F(WindowGroupsTest, EachWindowAloneCountsInItsOwnGroupOnly) {
    // The two lists share no id, so a single window changes at most one answer. Id 20 makes the
    // NPC question false and leaves the exchange question false, id 8 makes the exchange question
    // true, and id 13 affects neither.
    const std::vector<int> npc = {5, 19, 20, 21, 22, 23, 24, 25, 26, 29, 30, 58,
                                  59, 60, 61, 62, 63, 67, 69, 70, 71, 74, 76};
    const std::vector<int> exchange = {7, 8, 9, 12, 14, 15};
    OpenOnly({});
    EXPECT_TRUE(CNewUIHotKey::IsNoNpcWindowOpen());
    EXPECT_FALSE(CNewUIHotKey::IsItemExchangeWindowOpen());
    for (int id = 1; id <= 85; ++id) {
        SCOPED_TRACE(id);
        OpenOnly({id});
        // Without this check an id that failed to show would pass as belonging to no group.
        ASSERT_TRUE(ui()->IsVisible(id));
        EXPECT_EQ(CNewUIHotKey::IsNoNpcWindowOpen(), std::find(npc.begin(), npc.end(), id) == npc.end());
        EXPECT_EQ(CNewUIHotKey::IsItemExchangeWindowOpen(),
                  std::find(exchange.begin(), exchange.end(), id) != exchange.end());
    }
    // The inventory beside the own shop: the shop alone decides.
    OpenOnly({13, 14});
    EXPECT_TRUE(CNewUIHotKey::IsItemExchangeWindowOpen());
    EXPECT_TRUE(CNewUIHotKey::IsNoNpcWindowOpen());
}

TEST_F(WindowGroupsTest, TradeAndStorageAreClosedUnlessOneOfThemIsOpen) {
    struct Case {
        std::initializer_list<int> open;
        bool closed;
    };
    // This question is narrower than the item exchange one: 9 and 12 count as exchange windows
    // there, yet trade and storage are still closed with them open.
    for (const Case& c : {Case{{}, true}, {{8}, false}, {{7}, false}, {{7, 8}, false}, {{9, 12, 13}, true}}) {
        OpenOnly(c.open);
        EXPECT_EQ(IsTradeAndStorageClosed(), c.closed) << ::testing::PrintToString(std::vector<int>(c.open));
    }
}

TEST_F(WindowGroupsTest, AnOwnShopWithAnItemWithoutPriceIsUnpriced) {
    CNewUIMyShopInventory* shop = GetNewUIMyShopInventory();
    const uint8_t wire[ITEM_WIRE_SIZE] = {1, 0, 20};
    OpenOnly({14});
    EXPECT_TRUE(HasUnpricedShopItems());  // no item at all
    ASSERT_TRUE(shop->InsertItem(3, wire));
    ASSERT_TRUE(shop->InsertItem(9, wire));
    // The positions are written by hand to match slots 3 and 9 in a grid 8 wide, and the price
    // keys below are built from the same columns and rows.
    shop->FindItem(3)->posX = 3;
    shop->FindItem(9)->posX = 1;
    shop->FindItem(9)->posY = 1;
    // A price is stored under 204 plus the item's slot: 204 + 3 = 207 for the first, and 204 + 1 +
    // 8 = 213 for the second, which is 204 + 9.
    const int first = 204 + 3, second = 204 + 1 + 8;
    const struct {
        std::initializer_list<int> open;
        int kind;  // the price map the prices go into
        int firstPrice, secondPrice;  // 0: none stored
        bool unpriced;
    } cases[] = {
        {{14}, 1, 100, 0, true},    // the second item has no price
        {{14}, 1, 100, 5, false},
        {{14}, 1, 100, -3, true},   // below 1
        {{14}, 2, 100, 5, true},    // priced in the other shop's map only
        {{15}, 2, 100, 5, false},   // the other player's shop open: its map
        {{13}, 1, 100, 5, true},    // neither shop open: no price map
    };
    for (const auto& c : cases) {
        // Both maps are emptied for each case, since a price left from the case before could make
        // an unpriced item look priced.
        ClearPersonalShopPrices(1);
        ClearPersonalShopPrices(2);
        // A 0 in the table skips the store altogether, so the entry is absent; an entry that
        // exists with price 0 is tested separately after the loop.
        if (c.firstPrice) ReplaceShopPriceEntry(*GetPersonalShopPrices(c.kind), first, c.firstPrice);
        if (c.secondPrice) ReplaceShopPriceEntry(*GetPersonalShopPrices(c.kind), second, c.secondPrice);
        OpenOnly(c.open);
        EXPECT_EQ(HasUnpricedShopItems(), c.unpriced) << c.kind << " " << c.firstPrice << " " << c.secondPrice;
    }
    // The last case left 100 and 5 in map 1, so after this only the second item's zero can make
    // the shop unpriced. Window 14 has to be opened again because that case showed 13.
    ReplaceShopPriceEntry(*GetPersonalShopPrices(1), second, 0);
    OpenOnly({14});
    EXPECT_TRUE(HasUnpricedShopItems());  // an item priced 0
    // The shop window and both maps outlive this test, so the items and prices are taken out
    // again.
    shop->RemoveAllItems();
    ClearPersonalShopPrices(1);
    ClearPersonalShopPrices(2);
}

}  // namespace
