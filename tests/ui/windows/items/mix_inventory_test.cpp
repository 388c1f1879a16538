// The combining window: the open and close requests by mix type, the mix button's checks and the
// confirmation that sends the combining request, the rate requests, the zen with tax and the moves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/items/mix_recipes.h"
#include "net/request_wire.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "support/gl_recorder.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/mix_inventory.h"
#include "ui/windows/items/mix_msgbox_layouts.h"

using namespace VORN3A;

namespace {

// The id under which CNewUISystem shows, hides and reports the combining window in these cases.
constexpr int kMixWindow = 9;
// 7181 is 14 * 512 + 13. The same number indexes the ItemInfo tables that the two move cases
// build, so the jewel's size is set at table[kJewel].
constexpr int kJewel = 7181;  // group 14, so PotionBytes makes it

// Builds a recipe with a single source, exactly one kJewel, and leaves every field it doesn't set
// at zero. Callers vary the id, the zen and the lowest hero level; a case that needs another item
// overwrites the source's type range after the call.
MIX_RECIPE OneJewelRecipe(int mixId, int zen, int minLevel) {
    MIX_RECIPE r{};
    r.MixId = mixId;
    // A text number, not a character: SetUp stores "Jewel Trick" under 3901, and that is how the
    // name gets into the level refusal and onto the confirmation's first line.
    r.Name[0] = 3901;
    r.ResultWidth = -1;
    r.MinLevel = minLevel;
    r.ZenRule = 'A';
    // Together with rule 'A' this is the price before tax. With zen 1000 and a tax of 10 the
    // button asks for 1100, so a hero with 1099 is turned down.
    r.Zen = zen;
    r.MaxRate = 100;
    r.RateTokenCount = 1;
    // The one token gives a rate of 40, which GetMixRate returns once no server-rated recipe is
    // current.
    r.RateTokens[0] = MIX_RATE_TOKEN{0, 40.0f};
    r.SourceCount = 1;
    r.Sources[0].TypeMin = r.Sources[0].TypeMax = kJewel;
    // The lower bounds stay zero, so a jewel of whatever level, option or durability from 0 to 255
    // matches.
    r.Sources[0].LevelMax = r.Sources[0].OptionMax = r.Sources[0].DurabilityMax = 255;
    r.Sources[0].CountMin = r.Sources[0].CountMax = 1;
    return r;
}

// Gives each case a live window, a wire that catches the requests, and empty recipe lists. The
// recipe lists, the tax rate and the mix type are shared by the whole program, so whatever a case
// changes there has to be put back in TearDown.
class MixWindow : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        // A fatal failure in the base SetUp merely returns from that function, so without this
        // check the lines below would go on with a window system that may not be there.
        if (HasFatalFailure()) return;
        // The wire has to be open before a window is shown, because showing the window already
        // sends a request.
        ASSERT_TRUE(wire.Open(251));
        ASSERT_NE(Mix(), nullptr);
        m_iSavedTax = g_MixTaxRate;
        m_iSavedSubType = g_MixRecipeMgr.GetMixSubType();
        for (CMixRecipes& list : m_SavedLists) list = CMixRecipes();
        for (int t = 0; t < MIX_TYPE_COUNT; ++t) m_SavedLists[t] = *g_MixRecipeMgr.GetRecipes(t);
        // Emptied after the loop above has copied all lists. A case then matches just the recipes
        // it adds itself, and a grid that matches none gives "no combination".
        for (int t = 0; t < MIX_TYPE_COUNT; ++t) g_MixRecipeMgr.GetRecipes(t)->Clear();
        // Known wording for the texts the window looks up, so that Said can compare whole lines.
        // Text 580 takes 591 into its %s: "no %s" and "combination" give "no combination".
        SetText(596, "not enough zen");
        SetText(580, "no %s");
        SetText(591, "combination");
        SetText(2347, "level %d for %s");
        SetText(593, "empty the grid first");
        SetText(3901, "Jewel Trick");
    }
    // Undoes the case from the outside in: boxes, grid, window, then the shared recipe state, and
    // the base fixture last because the calls before it still use its windows.
    void TearDown() override {
        Boxes()->DeleteAllMsgBoxes();
        // Has to come before the Hide below: the window refuses to close while its grid holds an
        // item, and would stay open for the next case.
        Mix()->RemoveAllItems();
        CNewUISystem::GetInstance()->Hide(kMixWindow);
        g_MixRecipeMgr.ResetCurRecipe();
        for (int t = 0; t < MIX_TYPE_COUNT; ++t) *g_MixRecipeMgr.GetRecipes(t) = m_SavedLists[t];
        g_MixTaxRate = m_iSavedTax;
        g_MixRecipeMgr.SetMixSubType(m_iSavedSubType);  // the socket cases choose one
        platform::ResetClockHooks();
        hud_test::HudTest::TearDown();
    }
    static CNewUIMixInventory* Mix() { return GetNewUIMixInventory(); }
    // Whether the newest chat-log row says exactly this.
    static bool Said(const char* text) {
        CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
        // Without a chat log the answer is false, so an expected line counts as not said and the
        // case fails instead of crashing.
        return log && log->FindText(text, 1);
    }
    // The type is set before Show because opening acts on it: type 0 brings up the menu. The
    // helper also takes the open request off the wire, so a caller's next read starts at what
    // follows. Its ASSERT returns from the helper alone; the calling case runs on after a failure.
    void OpenWithType(int type) {
        g_MixRecipeMgr.SetMixType(type);
        CNewUISystem::GetInstance()->Show(kMixWindow);
        ASSERT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0xBD, 0x09}));
    }
    nettest::RequestWire wire;
    int m_iSavedTax = 0;
    int m_iSavedSubType = 0;
    // Full copies of the lists, one for each mix type, assigned back in TearDown.
    CMixRecipes m_SavedLists[MIX_TYPE_COUNT];
};

TEST_F(MixWindow, OpeningAndClosingSendTheRequestsOfTheMixType) {
    const struct {
        int type;
        bool menu;
        // The whole frame that closing must send: C1, the length 3 and the code. Type 4 has a code
        // of its own, 0x31; the other types tried here share 0x87.
        std::vector<uint8_t> close;
    } cases[] = {{0, true, {0xC1, 0x03, 0x87}}, {4, false, {0xC1, 0x03, 0x31}}, {7, false, {0xC1, 0x03, 0x87}},
                 {13, false, {0xC1, 0x03, 0x87}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        OpenWithType(c.type);
        EXPECT_EQ(Boxes()->IsEmpty(), !c.menu) << "only mix type 0 opens the chaos-mix menu";
        // Removes type 0's menu without answering it, so the close request read below comes from
        // Hide and not from a menu choice.
        Boxes()->DeleteAllMsgBoxes();
        CNewUISystem::GetInstance()->Hide(kMixWindow);
        EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(kMixWindow));
        EXPECT_EQ(wire.Next(3), c.close);
        // Type 0 is also the reset value, so it is the rows for 4, 7 and 13 that show the type
        // being changed back.
        EXPECT_EQ(g_MixRecipeMgr.GetMixType(), 0) << "closing forgets the mix type";
    }
    // An item in the grid keeps the window open.
    OpenWithType(7);
    ASSERT_TRUE(Mix()->InsertItem(0, hud_test::PotionBytes(kJewel, 0, 1).data()));
    CNewUISystem::GetInstance()->Hide(kMixWindow);
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(kMixWindow));
    EXPECT_TRUE(Said("empty the grid first"));
    // The refused close must not tell the server that the window was closed. The jewel is still in
    // the grid here; TearDown takes it out before it hides the window.
    EXPECT_TRUE(wire.Quiet(20));
}

TEST_F(MixWindow, TheChaosMixMenuPicksTheTypeAndItsCloseShutsTheWindow) {
    OpenWithType(0);
    ASSERT_FALSE(Boxes()->IsEmpty());
    // Posting the message takes the place of a click on the menu entry. It has no effect until the
    // boxes are updated.
    Boxes()->PostMsg(Boxes()->GetCurrentMsgBox(), VORN3B::MSGBOX_MSG_CHAOSMIX_TYPE2);
    // The boxes alone, so the position panel sends no ping onto the wire.
    Boxes()->Update();
    // After the second pass the message has been handled and the box is gone, which the checks
    // below rely on.
    Boxes()->Update();
    EXPECT_EQ(g_MixRecipeMgr.GetMixType(), 2);
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(kMixWindow));
    EXPECT_TRUE(Boxes()->IsEmpty());
    CNewUISystem::GetInstance()->Hide(kMixWindow);
    // Type 2 closes with the same frame as type 0. Reading it here leaves the wire empty for the
    // second half of the case.
    ASSERT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x87}));
    OpenWithType(0);
    Boxes()->PostMsg(Boxes()->GetCurrentMsgBox(), VORN3B::MSGBOX_MSG_CANCEL);
    // The boxes alone, so the position panel sends no ping onto the wire.
    Boxes()->Update();
    Boxes()->Update();
    // No Hide was called in this half: cancelling the menu is what closes the window and sends the
    // close request.
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(kMixWindow));
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x87}));
}

// The rows pass one check more each time: first no recipe matches, then the zen is one short, then
// the level is one short, then everything fits. With 1000 zen and a tax of 10 percent the price is
// 1100, so 1099 and 1100 stand on either side of the limit, as 49 and 50 do for the level.
TEST_F(MixWindow, TheMixButtonChecksZenRecipeAndLevelAndTheBoxSendsTheCombining) {
    g_MixRecipeMgr.GetRecipes(7)->Add(OneJewelRecipe(300, 1000, 50));
    const struct {
        const char* what;
        bool placed;
        int money, level, tax;
        const char* line;  // null: the confirmation box opens
    } cases[] = {
        {"nothing placed", false, 5000, 60, 0, "no combination"},
        {"the tax makes the zen short", true, 1099, 60, 10, "not enough zen"},
        {"too low a level", true, 1100, 49, 10, "level 50 for Jewel Trick"},
        {"every check passes", true, 1100, 50, 10, nullptr},
    };
    OpenWithType(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The window stays open over all rows, so the jewel of the row before has to go before
        // another is placed in the same cell.
        Mix()->RemoveAllItems();
        if (c.placed) { ASSERT_TRUE(Mix()->InsertItem(5, hud_test::PotionBytes(kJewel, 0, 1).data())); }
        g_HeroAttributes->money = c.money;
        g_HeroAttributes->level = static_cast<uint16_t>(c.level);
        g_MixTaxRate = c.tax;
        // Lets the window match the grid against the recipes again before the button is pressed;
        // Mix works with the recipe found here.
        Mix()->Update();
        Mix()->Mix();
        if (c.line) {
            EXPECT_TRUE(Said(c.line));
            EXPECT_TRUE(Boxes()->IsEmpty());
        } else {
            ASSERT_FALSE(Boxes()->IsEmpty());
        }
    }
    auto* box = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(Boxes()->GetCurrentMsgBox());
    // The cast gives null for a box of another class, so this has to hold before the lines are
    // read.
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->GetLines().empty());
    EXPECT_EQ(box->GetLines()[0]->text, "Jewel Trick");
    Boxes()->PostMsg(box, VORN3B::MSGBOX_MSG_OK);
    // The boxes alone, so the position panel sends no ping onto the wire.
    Boxes()->Update();
    Boxes()->Update();
    // A mix id above 255 goes out as its low byte.
    EXPECT_EQ(wire.Next(5), (std::vector<uint8_t>{0xC1, 0x05, 0x86, 300 & 0xFF, 0x00}));
    // From the request until the window is set back to MIX_READY the grid is locked, so the items
    // that were sent for combining stay where they are.
    EXPECT_EQ(Mix()->GetMixState(), CNewUIMixInventory::MIX_REQUESTED);
    EXPECT_TRUE(Mix()->GetInventoryCtrl()->IsLocked());
    Mix()->SetMixState(CNewUIMixInventory::MIX_READY);
    EXPECT_FALSE(Mix()->GetInventoryCtrl()->IsLocked());
}

TEST_F(MixWindow, AServerRatedRecipeAsksForItsRateAtMostEveryHalfSecond) {
    // A clock moved by hand makes the limit exact. The first request goes out at 10000, at 10500
    // nothing may go, and at 10501 the next one does.
    platform::UseManualClock(10000);
    g_MixRecipeMgr.GetRecipes(7)->Add(OneJewelRecipe(22, 1000, 0));  // rated by the server
    // Both recipes accept the same jewel. The one added first is taken, as the 22 in the expected
    // request shows.
    g_MixRecipeMgr.GetRecipes(7)->Add(OneJewelRecipe(21, 1000, 0));  // rated here
    OpenWithType(7);
    ASSERT_TRUE(Mix()->InsertItem(0, hud_test::PotionBytes(kJewel, 0, 1).data()));
    Mix()->Update();
    // Put in directly, in place of a server answer. The 66 is neither recipe's own 40, so the
    // check below tells the two sources of the rate apart.
    Mix()->m_iServerRate = 66;
    // After the code 0x88 and a zero byte comes the recipe id in four bytes, lowest first: 22, 0,
    // 0, 0.
    const std::vector<uint8_t> ask = {0xC1, 0x08, 0x88, 0x00, 22, 0, 0, 0};
    // Reading the rate is also what sends the request: the call returns the rate held at the
    // moment and doesn't wait for the answer.
    EXPECT_EQ(Mix()->GetMixRate(), 66);
    EXPECT_EQ(wire.Next(8), ask);
    platform::ManualClockAdvance(500);
    Mix()->GetMixRate();
    EXPECT_TRUE(wire.Quiet(20)) << "not before 500 ms have passed";
    platform::ManualClockAdvance(1);
    Mix()->GetMixRate();
    EXPECT_EQ(wire.Next(8), ask);
    // The first recipe gone, the second is rated here and the server's rate is forgotten.
    CMixRecipes* list = g_MixRecipeMgr.GetRecipes(7);
    *list = CMixRecipes();
    list->Add(OneJewelRecipe(21, 1000, 0));
    Mix()->Update();
    // Well past the half second, so the silence checked below comes from the recipe being rated
    // here and not from the time limit.
    platform::ManualClockAdvance(1000);
    EXPECT_EQ(Mix()->GetMixRate(), 40);
    EXPECT_EQ(Mix()->m_iServerRate, 0);
    EXPECT_TRUE(wire.Quiet(20));
}

TEST_F(MixWindow, TheSeedMixesNeedAChosenSocketOfTheRightKind) {
    SetText(2652, "empty");
    // A sword of group 0 with two sockets: the first empty, the second holding option 3.
    std::vector<uint8_t> sword(12, 0);
    sword[0] = 26;
    sword[2] = 10;
    sword[6] = 0xFF;
    // Bytes 7 to 11 stand for one socket each: 254 is a socket with nothing in it and 255 is no
    // socket at all, which is why the list gets two rows.
    sword[7] = 254;
    sword[8] = 3;
    sword[9] = sword[10] = sword[11] = 255;
    const struct {
        int type, select;
        int text;  // the refusal, 0 when the confirmation opens
        int subType;
    } cases[] = {{12, 0, 2676, -1}, {12, 2, 0, 0}, {12, 1, 2677, -1},
                 {13, 0, 2678, -1}, {13, 1, 0, 1}, {13, 2, 2679, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " select " + std::to_string(c.select));
        // Each refusal carries its own number in its text, so a check can't pass on the wrong
        // refusal.
        for (int n : {2676, 2677, 2678, 2679}) SetText(n, ("refused " + std::to_string(n)).c_str());
        MIX_RECIPE r = OneJewelRecipe(60, 0, 0);
        r.Sources[0].TypeMin = r.Sources[0].TypeMax = 26;
        *g_MixRecipeMgr.GetRecipes(c.type) = CMixRecipes();
        g_MixRecipeMgr.GetRecipes(c.type)->Add(r);
        // Sub types outlive the window, so a value accepted in the row before has to be cleared or
        // a refusal would seem to have chosen one.
        g_MixRecipeMgr.SetMixSubType(-1);
        OpenWithType(c.type);
        ASSERT_TRUE(Mix()->InsertItem(0, sword.data()));
        // Fills the socket list from the sword in the grid; a line can be chosen only after that.
        Mix()->Update();
        ASSERT_EQ(Mix()->GetSocketList().GetRowCount(), 2);
        Mix()->GetSocketList().SetSelectLine(c.select);
        Mix()->Mix();
        if (c.text) {
            EXPECT_TRUE(Said(("refused " + std::to_string(c.text)).c_str()));
            EXPECT_TRUE(Boxes()->IsEmpty());
        } else {
            EXPECT_FALSE(Boxes()->IsEmpty());
        }
        EXPECT_EQ(g_MixRecipeMgr.GetMixSubType(), c.subType);
        Boxes()->DeleteAllMsgBoxes();
        // With the sword still inside, the Hide below would be refused and no close request would
        // come.
        Mix()->RemoveAllItems();
        CNewUISystem::GetInstance()->Hide(kMixWindow);
        ASSERT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x87}));
        EXPECT_EQ(Mix()->GetSocketList().GetRowCount(), 0) << "closing clears the socket list";
    }
}

// The tax is cut to whole zen: 7 percent of 999 is 69.93, so 69 is added and the total is 1068.
// The row with 2000000000 has a total of 3000000000, more than a signed 32-bit number holds, and
// its product with the rate is larger still.
TEST(MixZenWithTax, AddsTheTaxInSixtyFourBits) {
    const struct {
        int64_t zen;
        int rate;
        int64_t total;
    } cases[] = {{1000, 0, 1000}, {999, 7, 1068}, {2000000000, 50, 3000000000LL}, {3000000, 100, 6000000}};
    for (const auto& c : cases) EXPECT_EQ(CNewUIMixInventory::GetReqZenWithTax(c.zen, c.rate), c.total) << c.zen;
}

TEST_F(MixWindow, ABagItemMovesInOnlyWhenTheAnswerComesAndARefusalLeavesItInTheBag) {
    std::unique_ptr<ItemInfo[]> table(new ItemInfo[MAX_ITEM_TYPES]());
    // The table starts all zero; the jewel needs a size of one cell to take a place in the two
    // grids.
    table[kJewel].width = table[kJewel].height = 1;
    ItemInfo* savedTable = g_ItemInfo;
    const bool savedPending = g_bItemMovePending;
    g_ItemInfo = table.get();
    g_bItemMovePending = false;
    // Puts the globals back on every way out, a failed ASSERT included. It is declared after the
    // table and so destroyed before it, which means g_ItemInfo doesn't point at freed memory in
    // between.
    struct Restore {
        ItemInfo* table;
        bool pending;
        ~Restore() {
            g_ItemInfo = table;
            g_bItemMovePending = pending;
        }
    } restore{savedTable, savedPending};
    g_MixRecipeMgr.GetRecipes(7)->Add(OneJewelRecipe(21, 1000, 0));
    OpenWithType(7);
    Carry(0, kJewel, 0, 1);
    ASSERT_NE(Bag()->GetInventoryCtrl(0)->FindItem(0), nullptr);
    // The mouse over the jewel's cell of the bag.
    CNewUIInventoryCtrl* grid = Bag()->GetInventoryCtrl(0);
    g_iMouseX = grid->GetX() + 5;
    g_iMouseY = grid->GetY() + 5;
    Mix()->MoveItemFromInventory();
    EXPECT_TRUE(Mix()->IsMovePending());
    // Next is told the encrypted length to read, yet hands back the 19 plain bytes, which the
    // positions below count from.
    const std::vector<uint8_t> move = wire.Next(nettest::EncryptedSize(19));
    ASSERT_EQ(move.size(), 19u);
    EXPECT_EQ(move[2], 0x24);
    EXPECT_EQ(move[3], 0);   // from the bag
    // The request numbers the worn slots first, 0 to 11, so bag slot n goes out as n + 12.
    EXPECT_EQ(move[4], 12);  // bag slot 0
    EXPECT_EQ(move[17], 6);  // mix type 7's window code
    EXPECT_EQ(move[18], 0);  // the first free cell
    Mix()->MoveItemFromInventory();
    EXPECT_TRUE(wire.Quiet(20)) << "one move at a time";
    // A refusal ends the wait without touching either grid: the jewel is still counted in the bag,
    // and the same move can be asked for again.
    Mix()->OnItemMoveFailed();
    g_bItemMovePending = false;  // as the refusal's handler leaves it
    EXPECT_FALSE(Mix()->IsMovePending());
    EXPECT_EQ(Bag()->GetInventoryCtrl(0)->GetNumberOfItems(), 1);
    Mix()->MoveItemFromInventory();
    ASSERT_EQ(wire.Next(nettest::EncryptedSize(19)).size(), 19u);
    // The acceptance does both halves at once: the jewel leaves the bag and appears in the
    // combining grid from the bytes of the answer.
    Mix()->OnItemMovedIn(0, hud_test::PotionBytes(kJewel, 0, 1).data());
    EXPECT_EQ(Bag()->GetInventoryCtrl(0)->GetNumberOfItems(), 0);
    EXPECT_EQ(Mix()->GetInventoryCtrl()->GetNumberOfItems(), 1);
}

TEST_F(MixWindow, AnAskedMixSparklesOverTheGridForFiftyFramesAndAReadyWindowNever) {
    ASSERT_TRUE(Mix()->InsertItem(9, hud_test::PotionBytes(kJewel, 0, 1).data()));
    VORN3B::CNewUI3DCamera* camera = CNewUISystem::GetInstance()->GetNewUI3DRenderMng()->FindCamera(5.5f);
    ASSERT_NE(camera, nullptr) << "the grid's item models have their camera";
    const auto frame = [&] {
        Mix()->Render();
        // Read between the two renders: the window's Render queues the sparkle, and the camera's
        // Render uses the queue up. That is why the count stays at 1 frame after frame instead of
        // growing.
        const size_t queued = camera->GetUI2DEffectCount();
        camera->Render();
        return queued;
    };
    EXPECT_EQ(frame(), 0u) << "a ready window";
    Mix()->SetMixState(CNewUIMixInventory::MIX_REQUESTED);
    EXPECT_EQ(Mix()->GetSparkleCount(), CNewUIMixInventory::SPARKLE_FRAMES);
    for (int i = 0; i < 30; ++i) ASSERT_EQ(frame(), 1u);
    // The result arrives: the rest of the sparkles still run, then none.
    Mix()->SetMixState(CNewUIMixInventory::MIX_FINISHED);
    // Finishing doesn't restart or cut off the count. With 30 frames shown, 20 are left.
    EXPECT_EQ(Mix()->GetSparkleCount(), CNewUIMixInventory::SPARKLE_FRAMES - 30);
    // Five frames more than the 20 still due, which shows that the count stops at zero and doesn't
    // run below it.
    for (int i = 0; i < 25; ++i) frame();
    EXPECT_EQ(Mix()->GetSparkleCount(), 0);
    Mix()->SetMixState(CNewUIMixInventory::MIX_READY);
    EXPECT_EQ(frame(), 0u);
}

// A held item the window would refuse shows even the free landing cells in the warning colour, and a
// press over them sends nothing; an accepted one shows them in the normal colour.
TEST_F(MixWindow, ARefusedHeldItemShowsTheWarningColourOnFreeCellsAndIsNotSent) {
    std::unique_ptr<ItemInfo[]> table(new ItemInfo[MAX_ITEM_TYPES]());
    // In the same group as the jewel, 14 * 512 + 1, but outside the recipe's type range, so the
    // window has no use for it.
    constexpr int kPotion = 7169;
    for (int type : {kJewel, kPotion}) table[type].width = table[type].height = 1;
    ItemInfo* savedTable = g_ItemInfo;
    g_ItemInfo = table.get();
    // The held item is deleted first, while the private table is still in place, and the table
    // pointer is put back last. As a local object this also runs when an ASSERT ends the case
    // early.
    struct Restore {
        ItemInfo* table;
        ~Restore() {
            CNewUIInventoryCtrl::DeletePickedItem();
            platform::LoadNullGlApi();
            g_ItemInfo = table;
        }
    } restore{savedTable};
    g_MixRecipeMgr.GetRecipes(7)->Add(OneJewelRecipe(21, 1000, 0));
    OpenWithType(7);
    Carry(0, kJewel, 0, 1);
    Carry(1, kPotion, 0, 1);
    CNewUIInventoryCtrl* bagGrid = Bag()->GetInventoryCtrl(0);
    CNewUIInventoryCtrl* grid = Mix()->GetInventoryCtrl();
    // Both colours are read before an item is held, because UpdateMouseEvent shows a refusal by
    // changing the grid's normal colour itself; read later, "normal" could already be the warning
    // colour.
    float normal[3], warning[3];
    grid->GetSquareColorNormal(normal);
    grid->GetSquareColorWarning(warning);
    // The jewel is accepted in the ready state, the potion is not, and even the jewel is refused
    // while a mix is requested. The last row repeats the first to show that the normal colour
    // comes back after refusals.
    const struct {
        int bagSlot;
        int state;
        bool accepted;
    } cases[] = {{0, CNewUIMixInventory::MIX_READY, true},
                 {1, CNewUIMixInventory::MIX_READY, false},
                 {0, CNewUIMixInventory::MIX_REQUESTED, false},
                 {0, CNewUIMixInventory::MIX_READY, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bagSlot << " state " << c.state);
        Mix()->SetMixState(c.state);
        ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(bagGrid, bagGrid->FindItem(c.bagSlot)));
        // 25 units to the right falls into the second column, so the free landing cell is 1, the
        // number that move[18] must carry.
        g_iMouseX = grid->GetX() + 25;  // over the free cell 1
        g_iMouseY = grid->GetY() + 5;
        Mix()->UpdateMouseEvent();
        float shown[3];
        grid->GetSquareColorNormal(shown);
        const float* expected = c.accepted ? normal : warning;
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(shown[i], expected[i]) << i;
        // The recorder is in place for the grid's drawing alone; the search below then looks for
        // one Color4f with the expected colour at an opacity of 0.4, within rounding.
        glrec::Install();
        grid->Render(false);
        bool landing = false;
        for (const glrec::Call& call : glrec::Named("Color4f"))
            landing = landing || (std::abs(call.args[0] - expected[0]) < 1e-6 &&
                                  std::abs(call.args[1] - expected[1]) < 1e-6 &&
                                  std::abs(call.args[2] - expected[2]) < 1e-6 && std::abs(call.args[3] - 0.4) < 1e-6);
        EXPECT_TRUE(landing) << "the landing cell in its colour";
        platform::LoadNullGlApi();
        // A press sends only the accepted item, into the cell under it.
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        Mix()->UpdateMouseEvent();
        // Lets go of the button, so that the first UpdateMouseEvent of the next row sees no press.
        CKeyStateTable::GetInstance().Clear();
        if (c.accepted) {
            const std::vector<uint8_t> move = wire.Next(nettest::EncryptedSize(19));
            ASSERT_EQ(move.size(), 19u);
            EXPECT_EQ(move[3], 0);
            EXPECT_EQ(move[4], 12 + c.bagSlot);
            EXPECT_EQ(move[18], 1);
        }
        EXPECT_TRUE(wire.Quiet(20));
        g_bItemMovePending = false;  // no answer comes
        CNewUIInventoryCtrl::DeletePickedItem();  // the bag still holds the item: it was never lifted
    }
}

}  // namespace
