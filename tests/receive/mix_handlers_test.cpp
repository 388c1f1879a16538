// The talk answers that open the combining window and the NPC menus, the combining result, the mix
// lists, the rate and tax answers, and the jewel NPC's results.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/hero_attributes.h"
#include "data/items/mix_recipes.h"
#include "data/text_table.h"
#include "net/request_wire.h"
#include "receive/event_handlers.h"
#include "receive/item_handlers.h"
#include "receive/siege_handlers.h"
#include "support/started_window_system.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/events/cursed_temple_enter.h"
#include "ui/windows/events/doppel_ganger_window.h"
#include "ui/windows/items/gem_integration_msgbox.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/jewel_mix.h"
#include "ui/windows/items/mix_inventory.h"
#include "ui/windows/npcs/npc_menu_msgbox.h"
#include "ui/windows/hud/system_log_window.h"
#include "frame_and_pools.h"

namespace {

using namespace handler_tests;

// Feeds hand-built server frames to the receive handlers for talk answers, combining and jewel
// results, then checks the windows and boxes shown, the log lines written and the requests sent on
// the wire. Two helpers build item bytes and long-frame headers. The fixture starts the window
// system and lends it hero attributes and numbered placeholder texts. Handlers, windows and tests
// meet in globals such as g_MixRecipeMgr, g_bJewelMixWaiting and g_MixTaxRate, so TearDown puts
// them back. Requests are read in the order they were sent, the window's open request before its
// close request.
std::vector<uint8_t> WireItem(int group, int index) {
    std::vector<uint8_t> b(12, 0);
    b[0] = static_cast<uint8_t>(index);
    b[2] = 1;
    // The group fills the high nibble: group 14 gives 0xE0. Only groups 0 to 15 fit.
    b[5] = static_cast<uint8_t>(group << 4);
    b[6] = 0xFF;
    return b;
}

// Puts the long header before a body: 0xC2 and the total size, high byte first. The size counts
// the three header bytes and is taken before the insert changes body.size(). A 42-byte body gives
// 45, so the header is C2 00 2D.
std::vector<uint8_t> C2(std::vector<uint8_t> body) {
    const size_t size = body.size() + 3;
    body.insert(body.begin(), {0xC2, static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size & 0xFF)});
    return body;
}

// Saves the globals before the first ASSERT, because googletest runs TearDown even when SetUp
// stops early, and TearDown writes the saved values back.
class MixHandlers : public ::testing::Test {
protected:
    test_support::StartedWindowSystem m_Windows;
    void SetUp() override {
        m_SavedHero = g_HeroAttributes;
        m_Hero.reset(new HeroAttributes());
        InitHeroAttributes(m_Hero.get());
        g_HeroAttributes = m_Hero.get();
        m_iSavedTax = g_MixTaxRate;
        // The windows start only after g_HeroAttributes points at initialised attributes, so
        // nothing they read at start comes from an earlier test.
        ASSERT_TRUE(m_Windows.Start());
        ASSERT_TRUE(wire.Open(252));
        for (int n : {594, 595, 596, 2105, 2061, 1208, 1811, 1817}) SetText(n);
        GetNewUISystemLogWindow()->ClearAllLines();
    }
    void TearDown() override {
        // Boxes, mix items and visible windows belong to the window system, so they are cleared
        // while it still runs, before Stop.
        Boxes()->DeleteAllMsgBoxes();
        if (CNewUIMixInventory* mix = GetNewUIMixInventory()) mix->RemoveAllItems();
        CNewUISystem::GetInstance()->HideAll();
        g_MixRecipeMgr.ResetCurRecipe();
        ResetJewelMixState();
        m_Windows.Stop();
        for (int n : m_Texts) g_TextTable.RemoveText(n);
        GetNewUISystemLogWindow()->ClearAllLines();
        g_MixTaxRate = m_iSavedTax;
        // The global pointer leaves m_Hero here; the attributes themselves are freed later, when
        // the fixture is destroyed.
        g_HeroAttributes = m_SavedHero;
    }
    // Text n reads "tN" ("tN %s" for the formats of mix types 5 and 6).
    void SetText(int n) {
        std::string text = "t" + std::to_string(n);
        // Text 2105 is used as a format: filled with text 2061 it gives "t2105 t2061", the line
        // the result test expects for mix type 5.
        if (n == 2105) text += " %s";
        // Removing first makes sure the placeholder replaces any text already stored under that
        // number.
        g_TextTable.RemoveText(n);
        g_TextTable.AddText(n, text.c_str());
        m_Texts.push_back(n);
    }
    static VORN3B::CNewUIMessageBoxMng* Boxes() { return VORN3B::CNewUIMessageBoxMng::GetInstance(); }
    static bool ChatSaid(const char* text) {
        CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
        return log && log->FindText(text, 1);
    }
    // With an empty log the index is -1 and the line must come back null, which turns into an
    // empty string. Tests that expect no system line compare with that.
    static std::string LastSystemLine() {
        CNewUISystemLogWindow* log = GetNewUISystemLogWindow();
        const auto* line = log->GetLine(log->GetLineCount() - 1);
        return line ? line->text : std::string();
    }
    // Receives the requests that handlers and windows send. A request left unread would be in the
    // way of the next comparison.
    nettest::RequestWire wire;
    std::vector<int> m_Texts;
    std::unique_ptr<HeroAttributes> m_Hero;
    HeroAttributes* m_SavedHero = nullptr;
    int m_iSavedTax = 0;
};

TEST_F(MixHandlers, TheTalkAnswerOpensTheMixWindowWithItsTypeAndTheMenuBoxes) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Function 3 brings both the combining window and a box, 17, 19, 21 and 22 the window alone, 8
    // neither of them, and the others a box alone.
    const struct {
        int function;
        int mixType;  // -1: the mix window stays closed
        bool box;
    } rows[] = {{3, 0, true}, {17, 7, false}, {19, 6, false}, {21, 8, false}, {22, 9, false}, {7, -1, true},
                {23, -1, true}, {24, -1, true}, {32, -1, true}, {9, -1, true}, {8, -1, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.function);
        // The temporary frame lives until the whole statement ends, so the pointer stays valid
        // during the call.
        ASSERT_TRUE(ReceiveTalk(C1({0x30, static_cast<uint8_t>(row.function)}).data(), false));
        // Window 9 is the combining window; it may be visible only in rows that name a mix type.
        EXPECT_EQ(ui->IsVisible(9), row.mixType != -1);
        if (row.mixType != -1) {
            EXPECT_EQ(g_MixRecipeMgr.GetMixType(), row.mixType);
            // Opening the window sends BD 09. It is read here, before HideAll adds the close
            // request behind it.
            EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0xBD, 0x09}));
        }
        EXPECT_EQ(!Boxes()->IsEmpty(), row.box);
        // Boxes and windows are removed after each row, so the next row's checks see only what its
        // own answer opened.
        Boxes()->DeleteAllMsgBoxes();
        ui->HideAll();
        if (row.mixType != -1) { EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x87})); }
        // Function 8 opens the shop, whose close request has to be taken off the wire too, or the
        // later Next and Quiet checks would meet it.
        if (row.function == 8) {
            EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x31})) << "the shop's close";
        }
    }
    // The jewel NPC opens nothing while a jewel request waits; the castle function sends B2 00.
    g_bJewelMixWaiting = 1;
    // The same answer opened a box in the rows above, so the waiting flag alone makes the
    // difference here.
    ReceiveTalk(C1({0x30, 9}).data(), false);
    EXPECT_TRUE(Boxes()->IsEmpty());
    g_bJewelMixWaiting = 0;
    ReceiveTalk(C1({0x30, 13}).data(), false);
    // Being the next request on the wire, B2 00 also shows that the refused jewel talk before it
    // sent nothing.
    EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0xB2, 0x00}));
    EXPECT_TRUE(wire.Quiet(20));
}

// Each function opens its own window by number, and two of the windows take a value from the bytes
// after the function.
TEST_F(MixHandlers, TheNpcsWithWindowsOfTheirOwnOpenThemWithTheirValues) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const struct {
        int function, window;
    } rows[] = {{12, 23}, {20, 30}, {35, 67}, {36, 71}, {37, 76}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.function);
        // All rows carry the values 4 and 7. The window of function 20 takes the second as its
        // enter count, the window of function 35 the first as its status.
        ASSERT_TRUE(ReceiveTalk(C1({0x30, static_cast<uint8_t>(row.function), 4, 7}).data(), false));
        EXPECT_TRUE(ui->IsVisible(row.window));
        EXPECT_FALSE(ui->IsVisible(12)) << "the shop opened instead";
        ui->HideAll();
    }
    // The cast gives null if the number holds another kind of window, hence the two asserts before
    // the values are read. The values are read after HideAll, so hiding must not clear them.
    auto* enter = dynamic_cast<CNewUICursedTempleEnter*>(ui->GetNewUIWindow(30));
    auto* doppel = dynamic_cast<CNewUIDoppelGangerWindow*>(ui->GetNewUIWindow(67));
    ASSERT_NE(enter, nullptr);
    ASSERT_NE(doppel, nullptr);
    EXPECT_EQ(enter->GetEnterCount(), 7);
    EXPECT_EQ(doppel->GetStatusValue(), 4);
    // TearDown does not touch these two values, so the test sets them back to 0 itself.
    enter->SetEnterInfo(0, 0);
    doppel->SetStatusValue(0);
}

// The wing combination offer has OK alone: Esc keeps it, OK opens the combining window on that combination.
TEST_F(MixHandlers, TheWingOfferOpensTheCombiningWindowOnItsCombination) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Starting from type 0 makes the 5 read at the end proof that the OK button set it.
    g_MixRecipeMgr.SetMixType(0);
    ASSERT_TRUE(ReceiveTalk(C1({0x30, 18}).data(), false));
    auto* box = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(Boxes()->GetCurrentMsgBox());
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetLines().size(), 3u);
    EXPECT_TRUE(box->GetLines()[0]->bold);
    EXPECT_EQ(box->GetLines()[2]->colour, 0xFF67BFDFu);
    // PostMsg only queues the message; the manager acts on it in Update.
    Boxes()->PostMsg(box, VORN3B::MSGBOX_MSG_CANCEL);
    Boxes()->Update();
    EXPECT_EQ(Boxes()->GetCurrentMsgBox(), box) << "no Cancel: the offer stays";
    EXPECT_FALSE(ui->IsVisible(9));
    Boxes()->PostMsg(box, VORN3B::MSGBOX_MSG_OK);
    Boxes()->Update();
    // The box has to be gone only after the second Update. From here on the test asks the manager
    // and no longer uses box, which may have been destroyed.
    Boxes()->Update();
    EXPECT_TRUE(Boxes()->IsEmpty());
    EXPECT_TRUE(ui->IsVisible(9));
    EXPECT_EQ(g_MixRecipeMgr.GetMixType(), 5);
    EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0xBD, 0x09}));
    // Hiding here and not in TearDown lets the test read the close request.
    ui->HideAll();
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x87}));
    g_MixRecipeMgr.SetMixType(0);
}

// The rate is the byte after BD 09. The second frame ends before it, and the handler must keep the
// 25 it has rather than read past the end or fall back to 0.
TEST_F(MixHandlers, TheOpenAnswerGivesTheWindowItsBonusRate) {
    ReceiveZozavuzBenefit(C1({0xBD, 0x09, 25}).data());
    EXPECT_EQ(g_MixRecipeMgr.GetPlusChaosRate(), 25);
    ReceiveZozavuzBenefit(C1({0xBD, 0x09}).data());
    EXPECT_EQ(g_MixRecipeMgr.GetPlusChaosRate(), 25) << "a frame without the rate";
    g_MixRecipeMgr.SetPlusChaosRate(0);
}

// Walks the result codes: 0 and 2 hand the grid back ready with its three items, 1 and 100 finish
// and leave only the result, and 7 finishes with the items untouched. For code 0 the mix type
// picks the chat text, and type 4 says nothing.
TEST_F(MixHandlers, TheCombiningResultReleasesTheWindowAndSaysWhatHappened) {
    CNewUIMixInventory* mix = GetNewUIMixInventory();
    ASSERT_NE(mix, nullptr);
    const std::vector<uint8_t> item = WireItem(14, 13);
    const struct {
        int result, mixType, state;
        const char* chat;    // the newest chat line, or null
        const char* system;  // the newest system line, or null
        int items;
    } rows[] = {
        {0, 0, CNewUIMixInventory::MIX_READY, "t594", nullptr, 3},
        {0, 5, CNewUIMixInventory::MIX_READY, "t2105 t2061", nullptr, 3},
        {0, 4, CNewUIMixInventory::MIX_READY, nullptr, nullptr, 3},
        {1, 1, CNewUIMixInventory::MIX_FINISHED, nullptr, "t595", 1},
        {2, 0, CNewUIMixInventory::MIX_READY, "t596", nullptr, 3},
        {100, 0, CNewUIMixInventory::MIX_FINISHED, nullptr, nullptr, 1},
        {7, 0, CNewUIMixInventory::MIX_FINISHED, nullptr, nullptr, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.result);
        // A fresh "-" line goes in before each row. A silent row must still find it as the newest
        // line, and no row can pass on the text of the row before.
        CNewUISystem::GetInstance()->GetNewUIChatLogWindow()->AddText("", "-", 4, 0);
        GetNewUISystemLogWindow()->ClearAllLines();
        mix->RemoveAllItems();
        // Slot 0 is filled as well, so a result can lie there only if the handler clears the grid
        // first.
        for (int slot : {0, 9, 20}) ASSERT_TRUE(mix->InsertItem(slot, WireItem(14, 13).data()));
        g_MixRecipeMgr.SetMixType(row.mixType);
        // No row expects this state afterwards, so every result code, the unknown 7 included, has
        // to end the request.
        mix->SetMixState(CNewUIMixInventory::MIX_REQUESTED);
        std::vector<uint8_t> body = {0x86, static_cast<uint8_t>(row.result)};
        // Every frame carries an item, even for failures. The count of 3 after codes 0, 2 and 7
        // shows that it is ignored there.
        body.insert(body.end(), item.begin(), item.end());
        ReceiveMix(C1(body).data());
        EXPECT_EQ(mix->GetMixState(), row.state);
        EXPECT_FALSE(mix->GetInventoryCtrl()->IsLocked());
        EXPECT_EQ(ChatSaid(row.chat ? row.chat : "-"), true);
        EXPECT_EQ(LastSystemLine(), row.system ? row.system : "");
        EXPECT_EQ(mix->GetInventoryCtrl()->GetNumberOfItems(), row.items);
        // The items put in and the result are equal, so the count and the slot tell them apart,
        // not the item's contents.
        if (row.items == 1) { EXPECT_NE(mix->GetInventoryCtrl()->FindItem(0), nullptr) << "the result lies in slot 0"; }
    }
}

TEST_F(MixHandlers, TheMixListsFillTheGridTheRateAndTaxAnswersReachTheWindow) {
    CNewUIMixInventory* mix = GetNewUIMixInventory();
    ASSERT_NE(mix, nullptr);
    for (int kind : {3, 5}) {
        SCOPED_TRACE(kind);
        // Emptying the grid makes the second round's count come from its own frame and not from
        // the first round.
        mix->RemoveAllItems();
        std::vector<uint8_t> body = {0x31, static_cast<uint8_t>(kind), 40};  // more entries than sent
        for (int slot : {4, 31, 77}) {
            // Each entry is a slot byte and a 12-byte item. Three entries and the three leading
            // bytes make a 42-byte body, far less than the 40 announced entries would need.
            body.push_back(static_cast<uint8_t>(slot));
            const std::vector<uint8_t> item = WireItem(14, 13);
            body.insert(body.end(), item.begin(), item.end());
        }
        ReceiveTradeInventory(C2(body).data());
        EXPECT_EQ(mix->GetMixState(), CNewUIMixInventory::MIX_FINISHED);
        EXPECT_EQ(mix->GetInventoryCtrl()->GetNumberOfItems(), 2) << "slot 77 lies past the 32 cells";
        if (kind == 5) { EXPECT_TRUE(ChatSaid("t1208")); }
    }
    // The amounts come low byte first: 40 42 0F 00 is 0x000F4240, or 1000000 zen, and 10 27 00 00
    // is 0x2710, or 10000 tax.
    ReceiveMixRate(C1({0x88, 0x00, 55, 0, 0, 0, 0x40, 0x42, 0x0F, 0x00, 0x10, 0x27, 0, 0}).data());
    EXPECT_EQ(mix->m_iServerRate, 55);
    EXPECT_EQ(mix->m_iServerZen, 1000000);
    EXPECT_EQ(mix->m_iServerTax, 10000);
    // The tax rate is the last byte, 7, and not the 1 before it.
    ReceiveTaxInfo(C1({0xB2, 0x1A, 1, 7}).data());
    EXPECT_EQ(g_MixTaxRate, 7);
}

// Sub-code 0 goes to the integration handler and 1 to the unmix handler. Success opens a box and
// keeps the wait flag, known failures clear it with a system line, and unknown codes such as 0/6
// and 1/9 change nothing.
TEST_F(MixHandlers, JewelResultsEndTheWaitExceptOnSuccessAndUnknownCodes) {
    const struct {
        int sub, result;
        bool waitingAfter, box;
        const char* system;
    } rows[] = {
        {0, 1, true, true, ""},     {0, 4, false, false, "t1817"}, {0, 5, false, false, "t1811"},
        {0, 6, true, false, ""},    {1, 1, true, true, ""},        {1, 8, false, false, "t1811"},
        {1, 9, true, false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.sub) + "/" + std::to_string(row.result));
        GetNewUISystemLogWindow()->ClearAllLines();
        // Set again for every row, because the failure rows clear it.
        g_bJewelMixWaiting = 1;
        const std::vector<uint8_t> frame = C1({0xBC, static_cast<uint8_t>(row.sub), static_cast<uint8_t>(row.result)});
        if (row.sub == 0) ReceiveGemIntegrationResult(frame.data());
        else ReceiveGemUnmixResult(frame.data());
        EXPECT_EQ(g_bJewelMixWaiting != 0, row.waitingAfter);
        EXPECT_EQ(!Boxes()->IsEmpty(), row.box);
        EXPECT_EQ(LastSystemLine(), row.system);
        // A box left from a success row would make the next row's IsEmpty check wrong.
        Boxes()->DeleteAllMsgBoxes();
    }
}

}  // namespace
