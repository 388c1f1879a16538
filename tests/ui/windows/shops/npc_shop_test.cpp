// The NPC shop window: buying with a fresh click, the sale frames by where the item came from and the
// refusals that keep it on the cursor, repairing, the close request, and the gamble merchant's box.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/mouse_state.h"
#include "data/items/item_record.h"
#include "data/items/item_rules.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "ui/framework/item_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/items/gamble_system.h"
#include "ui/windows/hud_fixture.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/shops/npc_shop.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/items/repair_cost.h"
#include "items/number_format.h"
#include "data/items/item_table.h"
#include "data/items/money_color.h"
#include "support/text_recorder.h"

namespace {

using nettest::EncryptedSize;

// The kind used wherever a test needs an ordinary item. The grid of the shop is stocked with it,
// and a sale of it goes out without the box that a guarded item opens first.
constexpr int kPotion = 7169;

// Drives the real shop window through its own input path: place the mouse with OverStock, make a
// click with ReleaseLeft, let the shop handle it with Tick, then read what was sent from wire. The
// window, key table, cursor item, message boxes and pending price are shared by the whole process,
// so each test has to start from and leave behind a neutral state.
class NpcShop : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so it has to be
        // asked for here before anything relies on the base's setup.
        if (HasFatalFailure()) return;
        m_SavedBuy = g_iBuyPendingPrice;
        // A purchase is held back while this price is not zero, so a value left from elsewhere
        // would keep the buying tests from sending.
        g_iBuyPendingPrice = 0;
        CKeyStateTable::GetInstance().Clear();
        ASSERT_TRUE(wire.Open(241));
        ASSERT_NE(Shop(), nullptr);
    }
    void TearDown() override {
        // The cursor item, boxes and gamble state go first, while the base fixture still stands;
        // its own TearDown comes last.
        CNewUIInventoryCtrl::DeletePickedItem();
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        GetGambleSystem()->Reset();
        CKeyStateTable::GetInstance().Clear();
        g_iBuyPendingPrice = m_SavedBuy;
        hud_test::HudTest::TearDown();
    }
    static CNewUINPCShop* Shop() { return GetNewUINPCShop(); }
    // Opens the shop as the talk answer does, with the stock's first row holding potions.
    void OpenShop(bool leftHeld = false) {
        // Down for a second tick: held.
        for (int tick = 0; tick < 2 && leftHeld; ++tick) CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        // 12 is the shop window's id, the same one the closing test hides. The button has to be
        // down in the key table during this call, which is why the clear follows it.
        CNewUISystem::GetInstance()->Show(12);
        CKeyStateTable::GetInstance().Clear();
        // The close request the shop sends when it is closed in another test is not this test's.
        for (int slot : {0, 1, 2}) ASSERT_TRUE(Shop()->InsertItem(slot, hud_test::PotionBytes(kPotion, 0, 1).data()));
    }
    // Leaves the left button in the state of just released, which is what the shop acts on. The
    // press before it is needed, since a release only counts after a press.
    static void ReleaseLeft() {
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
    }
    // Points at the middle of a stock cell: cells are 20 wide and high, starting 15 right of and
    // 50 below the window's corner. Column 2 of row 0 gives x + 15 + 40 + 10 = x + 65 and y + 60.
    // The update lets the shop take in the new position before the click comes.
    static void OverStock(int column, int row) {
        g_iMouseX = Shop()->GetX() + 15 + column * 20 + 10;
        g_iMouseY = Shop()->GetY() + 50 + row * 20 + 10;
        Shop()->Update();
    }
    // One pass of mouse handling. The keys are cleared afterwards so a release is seen by one pass
    // only and each further click needs its own ReleaseLeft.
    static void Tick() {
        Shop()->UpdateMouseEvent();
        CKeyStateTable::GetInstance().Clear();
    }
    nettest::RequestWire wire;
    int32_t m_SavedBuy = 0;
};

// With the button held while the shop opens, the first release belongs to the opening click and
// only arms buying; the second release is a full click and buys.
TEST_F(NpcShop, TheClickThatOpenedTheShopBuysNothingTheNextOneBuys) {
    OpenShop(true);
    EXPECT_FALSE(Shop()->IsBuyArmed());
    OverStock(2, 0);
    ReleaseLeft();
    Tick();
    EXPECT_TRUE(wire.Quiet());
    EXPECT_EQ(g_iBuyPendingPrice, 0);
    ReleaseLeft();
    Tick();
    // The last byte is the stock slot: column 2 of row 0 is slot 2, one of the three that OpenShop
    // fills. Next is given the encrypted length, while the bytes compared are the four plain ones.
    EXPECT_EQ(wire.Next(EncryptedSize(4)), (std::vector<uint8_t>{0xC1, 0x04, 0x32, 2}));
    // A purchase whose answer has not come holds the next one back.
    g_iBuyPendingPrice = 5;
    ReleaseLeft();
    Tick();
    EXPECT_TRUE(wire.Quiet());
}

// The wire counts the equipment slots first and the bag after them, so a bag slot is sent with 12
// added (21 goes out as 33, 100 as 112) and equipment slot 6 goes out as 6.
TEST_F(NpcShop, ASaleSendsTheWireSlotOfWhereTheItemCameFrom) {
    Bag()->SetExpansionPageCount(2);
    OpenShop();
    // A grid that belongs to neither the bag nor the equipment. An item lifted from it has no wire
    // slot, so the shop must send nothing and leave it on the cursor.
    CNewUIInventoryCtrl otherGrid;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(otherGrid.Create(ui->GetNewUI3DRenderMng(), ui->GetNewUIItemMng(), nullptr, 0, 0, 8, 4));
    struct Case {
        const char* what;
        int page;           // -1 the equipment, -2 another window's grid
        int slot;           // bag slot, or equipment slot
        int expected;       // wire slot sent, -1 none
    } cases[] = {
        {"first page", 0, 21, 33},
        {"expansion page 2", 2, 100, 112},
        {"equipment", -1, 6, 6},
        {"another window's grid", -2, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ITEM held{};
        held.type = kPotion;
        CNewUIInventoryCtrl* source = nullptr;
        if (c.page >= 0) {
            source = Bag()->GetInventoryCtrl(c.page);
            // The picked item knows its origin as column and row within its page, so the bag slot
            // is first reduced to a cell of that page. Cell 21 becomes column 5, row 2, as 2 * 8 +
            // 5 = 21.
            const int cell = CNewUIMyInventory::GetSlotInPage(c.slot, 64);
            held.posX = static_cast<uint8_t>(cell % 8);
            held.posY = static_cast<uint8_t>(cell / 8);
        } else if (c.page == -1) {
            // Without a source grid the item counts as worn, and posX alone names the equipment
            // slot. The row of 1 must not enter the result: 6 is sent, not 1 * 8 + 6.
            held.posX = static_cast<uint8_t>(c.slot);
            held.posY = 1;
        } else {
            source = &otherGrid;
            held.posX = static_cast<uint8_t>(c.slot);
        }
        ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(source, &held));
        // Well below the first row, where the stock lies.
        OverStock(5, 5);
        ReleaseLeft();
        Tick();
        if (c.expected < 0) {
            EXPECT_TRUE(wire.Quiet());
            EXPECT_FALSE(Shop()->IsSellPending());
            EXPECT_NE(CNewUIInventoryCtrl::GetPickedItem(), nullptr) << "the item stays on the cursor";
        } else {
            EXPECT_EQ(wire.Next(EncryptedSize(4)), (std::vector<uint8_t>{0xC1, 0x04, 0x33, static_cast<uint8_t>(c.expected)}));
            EXPECT_TRUE(Shop()->IsSellPending());
            // While the sale waits for its answer, another drop sells nothing.
            ReleaseLeft();
            Tick();
            EXPECT_TRUE(wire.Quiet());
            // Stands in for the server's answer; left set, it would block the sale of the next
            // case.
            Shop()->SetSellPending(false);
        }
        CNewUIInventoryCtrl::DeletePickedItem();
    }
}

TEST_F(NpcShop, ASaleAboveTheZenLimitIsRefusedWithTheItemKeptOnTheCursor) {
    SetText(3148, "too much zen");
    OpenShop();
    ITEM held{};
    held.type = kPotion;
    held.durability = 1;
    held.posX = 6;
    held.posY = 1;
    // Taken from the same item that is sold below, so the limit is met to the unit whatever the
    // price rules give.
    const uint32_t price = ComputeItemPrice(&held, PRICE_SELL);
    for (const bool over : {true, false}) {
        SCOPED_TRACE(over);
        // Money plus price comes to the limit plus one in the first round and to exactly the limit
        // in the second. With a price of 10 that is limit - 9, refused, and limit - 10, sold: the
        // limit itself is still allowed.
        g_HeroAttributes->money = static_cast<int32_t>(NPC_SHOP_ZEN_LIMIT - price + (over ? 1 : 0));
        ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, &held));
        const int linesBefore = GetNewUISystemLogWindow()->GetLineCount();
        OverStock(0, 3);
        ReleaseLeft();
        Tick();
        if (over) {
            EXPECT_TRUE(wire.Quiet());
            EXPECT_EQ(GetNewUISystemLogWindow()->GetLineCount(), linesBefore + 1);
            EXPECT_NE(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
        } else {
            // The item was picked up with no source grid, so its posX of 6 is sent as the
            // equipment slot.
            EXPECT_EQ(wire.Next(EncryptedSize(4)), (std::vector<uint8_t>{0xC1, 0x04, 0x33, 6}));
        }
        CNewUIInventoryCtrl::DeletePickedItem();
        Shop()->SetSellPending(false);
    }
}

// Cancelling and confirming run through the same opening steps, and only the handler called at the
// end differs. Nothing may be sent before that answer.
TEST_F(NpcShop, AValuableItemAsksFirstItsOkSellsAndItsCancelGivesTheItemBack) {
    OpenShop();
    const korrim::xstreambuf none;
    for (const int answer : {VORN3B::MSGBOX_MSG_CANCEL, VORN3B::MSGBOX_MSG_OK}) {
        SCOPED_TRACE(answer);
        ITEM held{};
        held.type = 0;
        held.excellent = 1;  // an excellent option makes it one the client guards
        held.durability = 20;
        // Column 5 of row 2 is bag slot 21, the cell that cancelling must fill again and that
        // confirming sells as wire slot 33.
        held.posX = 5;
        held.posY = 2;
        // The bag page is given as the source so that cancelling has a grid to put the item back
        // into.
        ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(Bag()->GetInventoryCtrl(0), &held));
        OverStock(4, 6);
        ReleaseLeft();
        Tick();
        EXPECT_TRUE(wire.Quiet()) << "the box asks first";
        EXPECT_FALSE(Shop()->IsSellPending());
        ASSERT_NE(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
        EXPECT_FALSE(CNewUIInventoryCtrl::GetPickedItem()->IsVisible()) << "hidden while the box is open";
        VORN3B::CNewUI3DItemCommonMsgBox* box = VORN3B::CHighValueItemCheckMsgBoxLayout::GetMsgBox();
        ASSERT_NE(box, nullptr);
        // Calls the handler registered for the button directly, so the test does not depend on
        // where the box draws it.
        box->FindMsgHandler(answer)(box, none);
        if (answer == VORN3B::MSGBOX_MSG_OK) {
            EXPECT_EQ(wire.Next(EncryptedSize(4)), (std::vector<uint8_t>{0xC1, 0x04, 0x33, 12 + 21}));
            EXPECT_TRUE(Shop()->IsSellPending());
            EXPECT_NE(CNewUIInventoryCtrl::GetPickedItem(), nullptr) << "the sale's answer settles the item";
        } else {
            EXPECT_TRUE(wire.Quiet());
            EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
            EXPECT_NE(Bag()->FindItemBySlot(21), nullptr) << "back in its cell";
        }
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        CNewUIInventoryCtrl::DeletePickedItem();
        // Cancelling has put the item back into slot 21, which must be empty again before the next
        // round.
        Bag()->RemoveAllItems();
        Shop()->SetSellPending(false);
    }
}

TEST_F(NpcShop, ShiftLRepairsEverythingAnywhereAndLTogglesRepairOnlyAtARepairShop) {
    OpenShop();
    // Returns what the shop's key handling returns: false when the shop took the key, true when it
    // let it pass on.
    auto press = [](int key, bool shift) {
        CKeyStateTable& keys = CKeyStateTable::GetInstance();
        // Two steps make Shift a held key, while the single step below makes the other key a fresh
        // press.
        if (shift) keys.StepKey(platform::VK_SHIFT, true), keys.StepKey(platform::VK_SHIFT, true);
        keys.StepKey(key, true);
        const bool passed = Shop()->UpdateKeyEvent();
        keys.Clear();
        return passed;
    };
    Shop()->SetRepairShop(false);
    EXPECT_FALSE(press('L', true));
    // Sent although the shop was just marked as no repair shop: repairing everything does not ask
    // for one, unlike the plain key.
    EXPECT_EQ(wire.Next(EncryptedSize(5)), (std::vector<uint8_t>{0xC1, 0x05, 0x34, 0xFF, 0x00}));
    EXPECT_TRUE(press('L', false)) << "no repair mode away from a repair shop";
    EXPECT_EQ(Shop()->GetRepairState(), CNewUINPCShop::REPAIR_OFF);
    Shop()->SetRepairShop(true);
    EXPECT_FALSE(press('L', false));
    EXPECT_EQ(Shop()->GetRepairState(), CNewUINPCShop::REPAIR_ON);
    // The bag's repair mode has to follow the shop's, both on and off.
    EXPECT_EQ(Bag()->IsRepairMode(), 1);
    EXPECT_FALSE(press('L', false));
    EXPECT_EQ(Bag()->IsRepairMode(), 0);
}

// The total beside the repair-all button: every worn item the hero wears or carries, less the bag's kinds
// that never count, the unrepairable worn ones and those without a price; the shop shows it as it stands.
TEST_F(NpcShop, TheRepairTotalCountsWhatTheRulesCountAndTheShopShowsIt) {
    std::unique_ptr<ItemInfo[]> table(new ItemInfo[MAX_ITEM_TYPES]());
    // Every kind gets the same size, level, value and full durability, so differences in the total
    // come from the rules on kinds and not from the item data.
    for (int t = 0; t < MAX_ITEM_TYPES; ++t) {
        table[t].width = table[t].height = 1;
        table[t].durability = 30;
        table[t].itemLevel = 40;
        table[t].value = 20;
    }
    // Puts the global table back on every way out, a failed assertion included. It is declared
    // after the table and so destroyed before it, which keeps the global from pointing at freed
    // memory.
    struct KeptTable {
        ItemInfo* saved = g_ItemInfo;
        ~KeptTable() { g_ItemInfo = saved; }
    } kept;
    g_ItemInfo = table.get();
    // Durability 1 against the table's 30 leaves something to repair.
    const auto worn = [](int type) {
        ITEM item{};
        item.type = static_cast<int16_t>(type);
        item.durability = 1;
        return item;
    };
    const auto cost = [&](int type) {
        const ITEM item = worn(type);
        return ComputeItemRepairCost(&item);
    };
    const auto carry = [](int type) {
        std::vector<uint8_t> bytes = hud_test::ItemBytes(type, 0);
        // The low index bits do not reach past 255. Kind 6655 is 12 * 512 + 511 and needs the
        // flag; 6656 is 13 * 512 + 0 and does not.
        if (type % 512 >= 256) bytes[3] |= 0x80;  // the ninth index bit
        return Bag()->InsertItem(0, bytes.data());
    };
    // In the bag: each end of every range of kinds that never counts, and a kind beside it that does.
    const struct {
        int type;
        bool counts;
    } bag[] = {
        {2054, true},  {2055, false}, {2056, true},  {2062, true},  {2063, false}, {2064, true},  {6150, true},
        {6151, false}, {6163, false}, {6164, true},  {6273, true},  {6274, false}, {6278, false}, {6655, true},
        {6656, false}, {6659, false}, {6662, true},  {6666, false}, {6669, true},  {6670, false}, {6676, false},
        {6686, true},  {6687, false}, {6693, false}, {6694, false}, {6695, true},  {6699, false}, {6704, false},
        {6705, true},  {6709, true},  {6710, false}, {6732, false}, {6733, true},  {6735, true},  {6736, false},
        {6750, false}, {6751, true},  {6753, false}, {6754, false}, {6755, true},  {6762, false}, {6763, false},
        {6765, false}, {6771, false}, {6772, true},  {6777, false}, {6779, false}, {6780, true},  {6781, false},
        {6783, false}, {6784, true},  {7167, true},  {7168, false},
        {6685, true},  // unrepairable, but the bag does not ask
    };
    // One item at a time lies in the bag, so the total is either exactly its cost or zero.
    for (const auto& c : bag) {
        SCOPED_TRACE(c.type);
        ASSERT_GT(cost(c.type), 0) << "a kind that costs nothing would show no skip";
        ASSERT_TRUE(carry(c.type));
        ComputeEquipmentRepairCost();
        EXPECT_EQ(g_TotalRepairCost, c.counts ? cost(c.type) : 0);
        Bag()->RemoveAllItems();
    }
    // Worn: a repairable kind counts, one at full durability and an unrepairable one do not.
    ASSERT_GT(cost(6685), 0);
    const ITEM sword = worn(3);
    ITEM shield = worn(3073);
    // Equal to the table's full durability, so there is nothing to repair.
    shield.durability = 30;
    m_Attributes->equipment[0] = sword;
    m_Attributes->equipment[1] = shield;
    // The same kind that counts in the bag list above: being unrepairable matters only when it is
    // worn.
    m_Attributes->equipment[2] = worn(6685);
    ComputeEquipmentRepairCost();
    EXPECT_EQ(g_TotalRepairCost, cost(3));
    // A pet without its record has no price: it adds nothing, where its fellow kind of a price does.
    EXPECT_EQ(cost(6660), 0);
    EXPECT_GT(cost(6662), 0);
    // Equipment and bag together, and what the shop draws of the sum, recomputed by its update.
    ASSERT_TRUE(carry(6705));
    OpenShop();
    Shop()->SetRepairShop(true);
    Shop()->Update();
    // The sword is still worn from the step above, and 6705 is one of the kinds that count in the
    // bag.
    const int total = cost(3) + cost(6705);
    EXPECT_EQ(g_TotalRepairCost, total);
    char shown[64];
    FormatDecimalNumber(total, shown, sizeof shown, 0);
    // The recorder has to be in place before the shop draws.
    textrec::Install();
    Shop()->Render();
    const textrec::Text* drawn = nullptr;
    // The window draws many texts, so the total is picked out by its place beside the button.
    for (const textrec::Text& t : textrec::Texts())
        if (t.x == Shop()->GetX() + 100 && t.y == Shop()->GetY() + 362) drawn = &t;
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->text, shown);
    EXPECT_EQ(drawn->colour, GetMoneyColor(static_cast<uint64_t>(total)));
    // The shop outlives the test and would stay a repair shop for the next one.
    Shop()->SetRepairShop(false);
}

TEST_F(NpcShop, ClosingSendsTheCloseRequestAndForgetsTheShop) {
    OpenShop();
    Shop()->SetTaxRate(7);
    Shop()->SetRepairShop(true);
    // A pending sale must keep Escape from closing the window, as its answer still has to settle
    // the item.
    Shop()->SetSellPending(true);
    CKeyStateTable::GetInstance().StepKey(0x1B, true);
    Shop()->UpdateKeyEvent();
    CKeyStateTable::GetInstance().Clear();
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(12)) << "Escape waits for the sale's answer";
    Shop()->SetSellPending(false);
    CNewUISystem::GetInstance()->Hide(12);
    // Read at its plain length of 3, unlike the buy, sell and repair requests, which are read at
    // their encrypted size.
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x31}));
    EXPECT_EQ(Shop()->GetTaxRate(), 0);
    EXPECT_FALSE(Shop()->IsRepairShop());
    EXPECT_EQ(Shop()->GetInventoryCtrl()->GetNumberOfItems(), 0);
}

// A click on the stock only notes the slot and opens a box; the purchase is sent when the box is
// confirmed, and only if the gamble shop is still on at that moment.
TEST_F(NpcShop, TheGambleMerchantAsksFirstAndBuysNothingOnceTheShopClosed) {
    GetGambleSystem()->SetGambleShop(true);
    OpenShop();
    OverStock(1, 0);
    ReleaseLeft();
    Tick();
    EXPECT_TRUE(wire.Quiet()) << "the box asks before anything is sent";
    VORN3B::CNewUIMessageBoxBase* box = VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GetGambleSystem()->GetBuySlot(), 1);
    const korrim::xstreambuf none;
    // The same box is confirmed twice. With the gamble state reset nothing goes out; once the shop
    // is on again the same handler sends slot 1, so the silence before came from the closed shop
    // and not from a dead handler.
    for (const bool closed : {true, false}) {
        if (closed) {
            GetGambleSystem()->Reset();
        } else {
            GetGambleSystem()->SetGambleShop(true);
        }
        box->FindMsgHandler(VORN3B::MSGBOX_MSG_OK)(box, none);
        if (closed) EXPECT_TRUE(wire.Quiet());
        else EXPECT_EQ(wire.Next(EncryptedSize(4)), (std::vector<uint8_t>{0xC1, 0x04, 0x32, 1}));
    }
}

}  // namespace
