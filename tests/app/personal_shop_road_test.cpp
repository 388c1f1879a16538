// The road through personal shops with the real windows: an item dropped on the own shop asks its price,
// the move and the price go to the server, the shop opens under its title and closes by the server's
// word; another player's shop opens with its list, a click on an item asks to buy it and the answer
// puts it in the bag; the titles of shops in view and their changes.
#include "hero_arrival_fixture.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "core/language_helper.h"
#include "core/mouse_state.h"
#include "net/game_dispatcher.h"
#include "net/game_session.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "receive/receive_handlers.h"
#include "support/client_fonts.h"
#include "ui/framework/item_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/text_input_msgbox.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/my_shop_inventory.h"
#include "ui/windows/shops/personal_shop_prices.h"
#include "ui/windows/shops/personal_shop_titles.h"
#include "ui/windows/shops/purchase_shop_inventory.h"

namespace {

using namespace arrival_test;

// Works the shop windows by mouse state, box buttons and server frames, then checks the requests
// sent and the items and prices kept. A request is read back with Next, its answer goes in through
// Dispatch, and Ok confirms the box on top in between. On the wire the bag's cells count from 12
// and a shop's from 204, so bag cell 9 is slot 21 and shop cell 3 is slot 207. Prices sit in two
// global tables, 1 for the own shop and 2 for the viewed one, and TearDown empties both.
const uint8_t kPotion[12] = {1, 0, 3, 0, 0, 14 << 4, 0xFF, 0, 0, 0, 0, 0};

class PersonalShopRoad : public HeroArrivalTest {
protected:
    void SetUp() override {
        HeroArrivalTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so this one has to stop by
        // itself.
        if (HasFatalFailure()) return;
        // The dispatcher needs its handlers before a test passes it the first frame.
        RegisterReceiveHandlers();
        m_SavedPending = g_bItemMovePending;
        g_bItemMovePending = false;
        m_SavedKey = g_HeroKey;
        // The global key and the hero's own must agree; the frame that closes the shop names the
        // hero by these bytes, 00 42.
        g_HeroKey = 0x0042;
        Hero().Key = 0x0042;
        Hero().Object.Kind = 1;
        m_bSavedActive = g_bWindowActive;
        g_bWindowActive = true;
        m_pLanguage.reset(new CLanguageHelper("Eng"));  // the boxes' fields take typed text through it
        CreateClientFonts();  // the shop's title entry measures in them, as in the client's game scene
    }
    void TearDown() override {
        CKeyStateTable::GetInstance().Clear();
        // The boxes go before the language helper is released further down, as their text fields
        // work through it.
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        // The item held by the mouse is shared by all grids and would otherwise pass into the next
        // test.
        CNewUIInventoryCtrl::DeletePickedItem();
        CNewUISystem::GetInstance()->HideAll();
        GetNewUIMyShopInventory()->ClearTitle();
        ClearPersonalShopPrices(1);
        ClearPersonalShopPrices(2);
        GetPersonalShopTitleMng()->RemoveAllTitles();
        test_support::DeleteTestClientFonts();
        m_pLanguage.reset();
        g_bWindowActive = m_bSavedActive;
        g_HeroKey = m_SavedKey;
        g_bItemMovePending = m_SavedPending;
        // The base comes last, since the steps above still use the windows it started.
        HeroArrivalTest::TearDown();
    }
    static bool Dispatch(const std::vector<uint8_t>& f) {
        // A C2 frame has a length of two bytes, which moves its head code from byte 2 to byte 3.
        return DispatchGamePacket(f[0] == 0xC2 ? f[3] : f[2], f.data(), static_cast<int>(f.size()), false);
    }
    static VORN3B::CNewUIMessageBoxBase* Box() { return VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox(); }
    // The OK of the box on top, then the next ticks that close it.
    static void Ok() {
        ASSERT_NE(Box(), nullptr);
        // Posting only queues the message; the box acts on it in Update. Where one box leads to
        // another, as from the price to its confirmation, the new one is on top when this returns.
        VORN3B::CNewUIMessageBoxMng::GetInstance()->PostMsg(Box(), VORN3B::MSGBOX_MSG_OK);
        VORN3B::CNewUIMessageBoxMng::GetInstance()->Update();
        VORN3B::CNewUIMessageBoxMng::GetInstance()->Update();
    }
    static void Press(int key, bool release) {
        // With release the key goes down and up again, a whole click. Without it the key stays
        // down until the caller clears the table.
        CKeyStateTable::GetInstance().StepKey(key, true);
        if (release) CKeyStateTable::GetInstance().StepKey(key, false);
    }
    // The size is that of the plain frame; the wire is asked for the encrypted length that belongs
    // to it.
    std::vector<uint8_t> Next(size_t plain) { return wire.Next(nettest::EncryptedSize(plain)); }
    bool m_SavedPending = false;
    uint16_t m_SavedKey = 0;
    bool m_bSavedActive = false;
    std::unique_ptr<CLanguageHelper> m_pLanguage;
};

TEST_F(PersonalShopRoad, ADroppedItemAsksItsPriceAndTheShopOpensUnderItsTitleOnlyWhenTheServerSaysSo) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUIMyShopInventory* shop = GetNewUIMyShopInventory();
    CNewUIMyInventory* bag = ui->GetNewUIMyInventory();
    ui->Show(14);
    ASSERT_TRUE(ui->IsVisible(14));
    // Cell 9 is the second column of the second row in a grid eight cells wide, which is why the
    // mouse goes one cell of 20 and then 5 more in both directions.
    ASSERT_TRUE(bag->InsertItem(9, kPotion));
    CNewUIInventoryCtrl* bagGrid = bag->GetInventoryCtrl(0);
    // Lifted from the bag by a click on it.
    g_iMouseX = bagGrid->GetX() + 20 + 5;
    g_iMouseY = bagGrid->GetY() + 20 + 5;
    bagGrid->Update();
    bagGrid->UpdateMouseEvent();  // the button up over it first
    Press(platform::VK_LBUTTON, true);
    bagGrid->UpdateMouseEvent();
    // The click is wiped here, so that the shop window sees only the press made for it below.
    CKeyStateTable::GetInstance().Clear();
    ASSERT_NE(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
    // Released over the shop's first cell.
    g_iMouseX = shop->GetInventoryCtrl()->GetX() + 5;
    g_iMouseY = shop->GetInventoryCtrl()->GetY() + 5;
    Press(platform::VK_LBUTTON, true);
    shop->UpdateMouseEvent();
    CKeyStateTable::GetInstance().Clear();
    // The cast tells the kinds of box apart: a text entry asks the price, and an item box then
    // asks to confirm it.
    auto* priceBox = dynamic_cast<VORN3B::CNewUITextInputMsgBox*>(Box());
    ASSERT_NE(priceBox, nullptr) << "the price box";
    EXPECT_TRUE(wire.Quiet()) << "nothing moves before the price";
    priceBox->GetInputBox()->SetText("0");
    Ok();
    EXPECT_EQ(Box(), priceBox) << "no price keeps the box open";
    priceBox->GetInputBox()->SetText("1500");
    Ok();
    const auto* check = dynamic_cast<VORN3B::CNewUI3DItemCommonMsgBox*>(Box());
    ASSERT_NE(check, nullptr) << "the confirmation";
    EXPECT_EQ(static_cast<int>(check->GetItem().type), CNewUIItemMng::GetItemTypeFromBytes(kPotion)) << "it shows the item being priced";
    EXPECT_EQ(check->GetParam(), 1500);
    EXPECT_TRUE(wire.Quiet());
    Ok();
    // Slot 21 is bag cell 9, and 1500 is 0x05DC, sent low byte first as DC 05 00 00. The price
    // goes out before the move, while the item is still in the bag.
    EXPECT_EQ(Next(9), (std::vector<uint8_t>{0xC1, 9, 0x3F, 0x01, 21, 0xDC, 0x05, 0, 0})) << "priced where it lies";
    const std::vector<uint8_t> move = Next(19);
    ASSERT_EQ(move.size(), 19u);
    // The move leads from place 0, slot 21, to place 4, slot 204, the shop's first cell. The item
    // bytes in between are not compared.
    EXPECT_EQ((std::vector<int>{move[2], move[3], move[4], move[17], move[18]}), (std::vector<int>{0x24, 0, 21, 4, 204}));
    int price = 0;
    // The client files the price under the shop slot 204 at once, before the server has answered
    // the move.
    EXPECT_TRUE(GetPersonalShopItemPrice(204, &price, 1));
    EXPECT_EQ(price, 1500);

    std::vector<uint8_t> placed = {0xC1, 17, 0x24, 0, 204};
    // The answer gives the new slot and the item's 12 bytes, 5 + 12 = 17 in all. Only with it does
    // the item leave the bag and appear in shop cell 0.
    placed.insert(placed.end(), kPotion, kPotion + 12);
    ASSERT_TRUE(Dispatch(placed));
    ASSERT_NE(shop->FindItem(0), nullptr);
    EXPECT_EQ(bagGrid->GetNumberOfItems(), 0);

    // No title: nothing goes.
    shop->ClearTitle();
    shop->OpenShop();
    // Without a title no request leaves the client, so there is no answer to wait for.
    EXPECT_TRUE(wire.Quiet());
    shop->m_Title = "Blades";
    shop->GetTitleBox().SetText("Blades");
    shop->OpenShop();
    Ok();
    std::vector<uint8_t> open = {0xC1, 40, 0x3F, 0x02, 'B', 'l', 'a', 'd', 'e', 's'};
    // Four header bytes and a title field of 36, filled up with zeros.
    open.resize(40, 0);
    EXPECT_EQ(Next(40), open);
    // The confirmation already hides the window, though the shop itself is not open yet.
    EXPECT_FALSE(ui->IsVisible(14));
    EXPECT_FALSE(shop->IsShopOpened()) << "open only by the server's word";
    shop->m_Title = "Blades";
    shop->GetTitleBox().SetText("Blades");
    ASSERT_TRUE(Dispatch({0xC1, 5, 0x3F, 0x02, 1}));
    EXPECT_TRUE(shop->IsShopOpened());
    EXPECT_TRUE(GetPersonalShopTitleMng()->IsShopTitleVisible(g_pHero));
    // The last two bytes are the hero's key 0x0042. The same frame ends the shop and takes down
    // the title over the hero.
    ASSERT_TRUE(Dispatch({0xC1, 7, 0x3F, 0x03, 1, 0x00, 0x42}));
    EXPECT_FALSE(shop->IsShopOpened());
    EXPECT_FALSE(GetPersonalShopTitleMng()->IsShopTitleVisible(g_pHero));
}

TEST_F(PersonalShopRoad, APressOnAViewedItemAsksToBuyItAndTheAnswerMovesItIntoTheBag) {
    CHARACTER& seller = Target(101, 100, 0x0123);
    seller.Object.Kind = 1;
    std::strcpy(seller.Name, "Ilsa");
    // The titles of the shops in view, then a change of this one's: only for the name it was sent for.
    std::vector<uint8_t> titles = {0xC2, 0, 44, 0x3F, 0x00, 1, 0x01, 0x23, 'C', 'h', 'e', 'a', 'p'};
    // Six header bytes with a count of 1, the seller's two-byte key and a 36-byte title make 44.
    titles.resize(44, 0);
    ASSERT_TRUE(Dispatch(titles));
    std::string title;
    EXPECT_TRUE(GetPersonalShopTitleMng()->GetShopTitleText(&seller, title));
    EXPECT_EQ(title, "Cheap");
    // The wrong name comes first, while the title is still the old one, so a change taken by key
    // alone would show up as Pots.
    for (const char* name : {"Orlo", "Ilsa"}) {
        std::vector<uint8_t> change = {0xC1, 52, 0x3F, 0x10, 0x01, 0x23, 'P', 'o', 't', 's'};
        // The title fills bytes 6 to 41, the name bytes 42 to 51.
        change.resize(42, 0);
        change.insert(change.end(), name, name + 4);
        change.resize(52, 0);
        ASSERT_TRUE(Dispatch(change));
        GetPersonalShopTitleMng()->GetShopTitleText(&seller, title);
        EXPECT_EQ(title, std::string(name) == "Ilsa" ? "Pots" : "Cheap") << name;
    }

    // The list: one potion at 204 for 70 zen.
    std::vector<uint8_t> list(75, 0);
    // The list is 55 bytes of header and one entry of 20: the slot at 55, the item at 56 to 67 and
    // the price from 71, low byte first.
    list[0] = 0xC2;
    list[2] = 75;
    list[3] = 0x3F;
    list[4] = 0x05;
    list[5] = 1;
    list[6] = 0x01;
    list[7] = 0x23;
    std::memcpy(&list[18], "Potions", 7);
    list[54] = 1;
    list[55] = 204;
    std::memcpy(&list[56], kPotion, 12);
    list[71] = 70;
    ASSERT_TRUE(Dispatch(list));
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->IsVisible(15));
    CNewUIPurchaseShopInventory* shop = ui->GetNewUIPurchaseShopInventory();
    ASSERT_EQ(shop->GetInventoryCtrl()->GetNumberOfItems(), 1);

    // A press on an empty cell opens nothing; on the item, the buy box.
    g_iMouseX = shop->GetInventoryCtrl()->GetX() + 20 * 5 + 5;
    g_iMouseY = shop->GetInventoryCtrl()->GetY() + 5;
    Press(platform::VK_LBUTTON, false);
    EXPECT_FALSE(shop->UpdateMouseEvent()) << "the press is the window's";
    CKeyStateTable::GetInstance().Clear();
    EXPECT_EQ(Box(), nullptr);
    // Only x changes; y already points into the first row.
    g_iMouseX = shop->GetInventoryCtrl()->GetX() + 5;
    Press(platform::VK_LBUTTON, false);
    shop->UpdateMouseEvent();
    CKeyStateTable::GetInstance().Clear();
    const auto* buyBox = dynamic_cast<VORN3B::CNewUI3DItemCommonMsgBox*>(Box());
    ASSERT_NE(buyBox, nullptr);
    EXPECT_EQ(static_cast<int>(buyBox->GetItem().type), CNewUIItemMng::GetItemTypeFromBytes(kPotion)) << "it shows the item to buy";
    Ok();
    std::vector<uint8_t> buy = {0xC1, 17, 0x3F, 0x06, 0x01, 0x23, 'I', 'l', 's', 'a'};
    // The name field is filled up to byte 15, so that the wanted slot 204 comes last, as the 17th
    // byte.
    buy.resize(16, 0);
    buy.push_back(204);
    EXPECT_EQ(Next(17), buy);

    std::vector<uint8_t> bought = {0xC1, 20, 0x3F, 0x06, 1, 0, 0};
    bought.insert(bought.end(), kPotion, kPotion + 12);
    // The answer names only the bag slot, 30 - 12 = cell 18, and not the shop slot. Even so the
    // bought item and its price must leave the viewed shop.
    bought.push_back(30);
    ASSERT_TRUE(Dispatch(bought));
    EXPECT_EQ(shop->GetInventoryCtrl()->GetNumberOfItems(), 0);
    EXPECT_FALSE(GetPersonalShopItemPrice(204, nullptr, 2));
    EXPECT_NE(ui->GetNewUIMyInventory()->GetInventoryCtrl(0)->FindItem(18), nullptr) << "bag slot 30";
}

// A shop list or refresh (3F 05 / 3F 13) from the seller 0x0123: each 20-byte entry a wire slot, an item
// and, at its 16th byte, its price.
std::vector<uint8_t> ShopItems(uint8_t subCode, const std::vector<std::pair<int, int>>& entries) {
    // The header ends with the item count at byte 54. The length stays open until the entries are
    // in.
    std::vector<uint8_t> f(55, 0);
    f[0] = 0xC2;
    f[3] = 0x3F;
    f[4] = subCode;
    f[5] = 1;
    f[6] = 0x01;
    f[7] = 0x23;
    f[54] = static_cast<uint8_t>(entries.size());
    for (const auto& [slot, price] : entries) {
        f.push_back(static_cast<uint8_t>(slot));
        f.insert(f.end(), kPotion, kPotion + 12);
        // The slot, 12 item bytes and these 3 zeros make 16, which puts the price at byte 16 of
        // the entry.
        f.resize(f.size() + 3, 0);
        for (int i = 0; i < 4; ++i) f.push_back(static_cast<uint8_t>(price >> (8 * i)));
    }
    // The length goes high byte first, unlike the prices. Two entries give 55 + 40 = 95 bytes.
    f[1] = static_cast<uint8_t>(f.size() >> 8);
    f[2] = static_cast<uint8_t>(f.size());
    return f;
}

TEST_F(PersonalShopRoad, ARefreshReplacesTheViewedItemsOnlyWhileTheShopIsViewedAndARefusedPriceTakesTheHeldItem) {
    CHARACTER& seller = Target(101, 100, 0x0123);
    seller.Object.Kind = 1;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUIPurchaseShopInventory* viewed = ui->GetNewUIPurchaseShopInventory();
    ASSERT_TRUE(Dispatch(ShopItems(0x05, {{204, 70}})));
    ASSERT_TRUE(ui->IsVisible(15));
    ASSERT_TRUE(Dispatch(ShopItems(0x13, {{205, 80}, {207, 90}})));
    // Two items and not three: the refresh clears the first list before it fills in its own.
    EXPECT_EQ(viewed->GetInventoryCtrl()->GetNumberOfItems(), 2);
    int price = 0;
    EXPECT_TRUE(GetPersonalShopItemPrice(207, &price, 2));
    EXPECT_EQ(price, 90);
    // Hiding the window ends the viewing, so the refresh that follows must leave the grid empty
    // although it carries an item.
    ui->Hide(15);
    ASSERT_TRUE(Dispatch(ShopItems(0x13, {{204, 10}})));
    EXPECT_EQ(viewed->GetInventoryCtrl()->GetNumberOfItems(), 0) << "a refresh of a shop not viewed changes nothing";

    // The own shop: a held item priced for cell 3, which the server refuses.
    CNewUIMyShopInventory* shop = GetNewUIMyShopInventory();
    ui->Show(14);
    CNewUIMyInventory* bag = ui->GetNewUIMyInventory();
    ASSERT_TRUE(bag->InsertItem(9, kPotion));
    CNewUIInventoryCtrl* bagGrid = bag->GetInventoryCtrl(0);
    // This puts the item in the mouse's hold directly, without the clicks the first test goes
    // through.
    ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(bagGrid, bagGrid->FindItem(9)));
    // Cell 3 is slot 204 + 3 = 207, the slot whose price is set next, so the answer meets the
    // state of a price request under way.
    shop->SetTargetSlot(3);
    SetPersonalShopItemPrice(207, 500, 1);
    // The last byte is the verdict, 1 for accepted and 0 for refused. Neither answer names a slot,
    // so the client has to remember which one it priced.
    ASSERT_TRUE(Dispatch({0xC1, 5, 0x3F, 0x01, 1}));
    EXPECT_NE(CNewUIInventoryCtrl::GetPickedItem(), nullptr) << "an accepted price keeps the item";
    EXPECT_TRUE(wire.Quiet());
    ASSERT_TRUE(Dispatch({0xC1, 5, 0x3F, 0x01, 0}));
    // A refusal drops the held item and its price on the client's side, and the request below
    // fetches the bag as the server has it.
    EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
    EXPECT_FALSE(GetPersonalShopItemPrice(207, nullptr, 1));
    EXPECT_EQ(Next(4), (std::vector<uint8_t>{0xC1, 4, 0xF3, 0x10})) << "the whole inventory again";
}

// A right click re-prices an item where it lies; when the server refuses the price, the shop keeps no
// price the server does not hold.
TEST_F(PersonalShopRoad, ARefusedNewPriceOfAShopItemLeavesItUnpriced) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUIMyShopInventory* shop = GetNewUIMyShopInventory();
    ui->Show(14);
    ASSERT_TRUE(ui->IsVisible(14));
    ASSERT_TRUE(shop->InsertItem(3, kPotion));
    SetPersonalShopItemPrice(207, 500, 1);
    CNewUIInventoryCtrl* grid = shop->GetInventoryCtrl();
    // Cell 3 lies three cells of 20 to the right in the first row.
    g_iMouseX = grid->GetX() + 3 * 20 + 5;
    g_iMouseY = grid->GetY() + 5;
    grid->Update();
    Press(platform::VK_RBUTTON, false);
    shop->UpdateMouseEvent();
    CKeyStateTable::GetInstance().Clear();
    auto* priceBox = dynamic_cast<VORN3B::CNewUITextInputMsgBox*>(Box());
    ASSERT_NE(priceBox, nullptr) << "the price box";
    priceBox->GetInputBox()->SetText("900");
    Ok();
    Ok();  // the confirmation
    // The item already lies in the shop, so its own slot 207 is sent. 900 is 0x0384, low byte
    // first 84 03.
    EXPECT_EQ(Next(9), (std::vector<uint8_t>{0xC1, 9, 0x3F, 0x01, 207, 0x84, 0x03, 0, 0})) << "priced where it lies";
    int price = 0;
    ASSERT_TRUE(GetPersonalShopItemPrice(207, &price, 1));
    // The new price replaces the old 500 before the server answers, so after a refusal there is no
    // old price to return to.
    ASSERT_EQ(price, 900);
    ASSERT_TRUE(Dispatch({0xC1, 5, 0x3F, 0x01, 0}));
    EXPECT_FALSE(GetPersonalShopItemPrice(207, nullptr, 1)) << "the refused price is not kept";
    // Only the price goes; the item itself stays in its cell.
    EXPECT_NE(shop->FindItem(3), nullptr);
    EXPECT_EQ(Next(4), (std::vector<uint8_t>{0xC1, 4, 0xF3, 0x10}));
}

}  // namespace
