// Using items from the bag: the right-click decision table with its event tickets, the hold-back of a
// second use, wearing by right click, the repair click, jewels and their level limits, the custom
// command, and the confirmation boxes (fruits, portal charms, the horn repair) with the fruit question.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/portal_positions.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "fakes/hero/ui_windows_calls.h"
#include "net/map_server_change.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "ui/framework/item_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/item_use.h"
#include "ui/windows/items/item_use_msgbox_layouts.h"
#include "ui/windows/shops/npc_shop.h"

namespace {

using nettest::EncryptedSize;

// The sword is group 0, index 1, and the ring is 3080. SetUp makes just these two wearable, in
// slots 0 and 10.
constexpr int kSword = 1, kRing = 6 * 512 + 8;
// The table test gives these two scrolls required levels of 100 and 101, one on each side of the
// limit for a hero of level 100.
constexpr int kScrollReached = 15 * 512 + 3, kScrollAbove = 15 * 512 + 4;

// Runs the real bag window against an item table owned by the fixture. Tests put items in as wire
// bytes, imitate the mouse, and then look at the fake call log, the frames on the wire, the chat
// lines and the open boxes.
class ItemUse : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be checked
        // here before the globals below are touched.
        if (HasFatalFailure()) return;
        m_SavedTable = g_ItemInfo;
        m_Table.reset(new ItemInfo[MAX_ITEM_TYPES]());
        for (int t = 0; t < MAX_ITEM_TYPES; ++t) {
            // One cell for each type lets a test put any item in any free bag slot without working
            // out how far it reaches into the neighbouring cells.
            m_Table[t].width = m_Table[t].height = 1;
            m_Table[t].equipSlot = 255;
        }
        Wearable(kSword, 0);
        Wearable(kRing, 10);
        // The global now points into memory owned by this fixture. TearDown has to put the old
        // pointer back before m_Table is destroyed, or it would be left dangling.
        g_ItemInfo = m_Table.get();
        m_SavedPending = g_bItemMovePending;
        m_SavedOption = g_byUseItemOption;
        m_SavedPortals = g_PortalMgr;
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedTeleport = g_bTeleportPending;
        // A move still marked as pending from an earlier test would hold back the wearing by right
        // click, so each test starts with the flag down.
        g_bItemMovePending = false;
        g_byUseItemOption = 0;
        g_HeroAttributes->level = 100;
        g_pHero->Class = 1;
        CKeyStateTable::GetInstance().Clear();
        CNewUISystem::GetInstance()->Show(13);
        ASSERT_TRUE(wire.Open(242));
    }
    // Picked item, boxes and worn items go first, while the fixture's table is still in place. The
    // saved globals come back after that, and the base class is torn down last.
    void TearDown() override {
        CNewUIInventoryCtrl::DeletePickedItem();
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        // GoogleTest calls TearDown even when SetUp failed, so the bag may not exist here.
        if (CNewUIMyInventory* bag = Bag()) bag->UnequipAllItems();
        CKeyStateTable::GetInstance().Clear();
        g_ItemInfo = m_SavedTable;
        g_bItemMovePending = m_SavedPending;
        g_byUseItemOption = m_SavedOption;
        g_PortalMgr = m_SavedPortals;
        g_MapManager.WorldActive = m_SavedWorld;
        g_bTeleportPending = m_SavedTeleport;
        hud_test::HudTest::TearDown();
    }
    // Sets the slot where a type is worn and gives the same grade to each class, so the class of
    // the hero does not decide whether the item can be put on.
    void Wearable(int type, int slot) {
        m_Table[type].equipSlot = static_cast<uint16_t>(slot);
        for (uint8_t& c : m_Table[type].classGrade) c = 1;
    }
    // A wire item of any group at a level-and-option byte.
    static std::vector<uint8_t> Wire(int type, int levelOption, int durability = 1) {
        // The type is spread over three bytes: the low eight bits in byte 0, bit 8 as the top bit
        // of byte 3, and the group in the high half of byte 5. Type 7181 is 14 * 512 + 13, so byte
        // 0 is 13, byte 3 is 0 and byte 5 is 0xE0.
        std::vector<uint8_t> b(12, 0);
        b[0] = static_cast<uint8_t>(type & 0xFF);
        // Takes the finished byte and not a level: callers shift the level by 3 themselves, so
        // level 3 is passed as 24, and 0x04 alone is the luck bit at level 0.
        b[1] = static_cast<uint8_t>(levelOption);
        b[2] = static_cast<uint8_t>(durability);
        b[3] = (type & 0x100) ? 0x80 : 0;
        b[5] = static_cast<uint8_t>((type >> 9) << 4);
        for (int i = 6; i < 12; ++i) b[i] = 0xFF;
        return b;
    }
    static void MouseOverBag(int bagSlot) {
        // The bag is eight columns of cells 20 wide and 20 high, and the added 10 aims at the
        // middle of a cell. Slot 20 is column 4, row 2, so the mouse stands 105 right of and 250
        // below the window's corner.
        g_iMouseX = Bag()->GetX() + 15 + bagSlot % 8 * 20 + 10;
        g_iMouseY = Bag()->GetY() + 200 + bagSlot / 8 * 20 + 10;
    }
    static bool RightClick(int bagSlot) {
        MouseOverBag(bagSlot);
        // One step from a cleared table makes a fresh press. The table is cleared again after the
        // call, so that the next RightClick is a new press and not a button held down.
        CKeyStateTable::GetInstance().StepKey(platform::VK_RBUTTON, true);
        // Raised by hand so that a test can see whether the bag took the click for itself: the
        // flag is down again afterwards if it did.
        g_bMouseRightPressed = true;
        const bool handled = Bag()->ProcessBagMouse();
        CKeyStateTable::GetInstance().Clear();
        return handled;
    }
    // The jewel in bag slot 0 is taken onto the cursor and released over a bag slot; true when handled.
    static bool DropJewelOn(int bagSlot) {
        ITEM* jewel = Bag()->FindItemBySlot(0);
        // The cursor's item is made from the jewel while the jewel is still in the bag; only then
        // is it removed from its cell. If either step before that fails, the test is marked as
        // failed and no mouse event is sent.
        if (!jewel || !CNewUIInventoryCtrl::CreatePickedItem(Bag()->GetInventoryCtrl(0), jewel)) {
            ADD_FAILURE() << "no jewel in bag slot 0 to take";
            return false;
        }
        Bag()->GetInventoryCtrl(0)->RemoveItem(jewel);
        MouseOverBag(bagSlot);
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        // The drop happens on the release, so the button has to go down and up before the bag
        // looks at it.
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
        const bool handled = Bag()->ProcessBagMouse();
        CKeyStateTable::GetInstance().Clear();
        return handled;
    }
    static int Boxes() { return static_cast<int>(VORN3B::CNewUIMessageBoxMng::GetInstance()->GetMsgBoxes().size()); }
    static int ChatLines() { return CNewUISystem::GetInstance()->GetNewUIChatLogWindow()->GetLineCount(4); }

    nettest::RequestWire wire;
    std::unique_ptr<ItemInfo[]> m_Table;
    ItemInfo* m_SavedTable = nullptr;
    bool m_SavedPending = false;
    uint8_t m_SavedOption = 0;
    CPortalMgr m_SavedPortals;
    int m_SavedWorld = 0;
    uint8_t m_SavedTeleport = 0;
};

// Each row puts one item in bag slot 9, right-clicks it and checks four outcomes: a use request,
// an event-entry frame, new chat lines and open boxes. The click counts as handled in each row,
// also when the item is refused.
TEST_F(ItemUse, TheRightClickTableUsesSendsTicketsOrRefuses) {
    struct Case {
        const char* what;
        int type, levelOption;
        // True when exactly one use request is expected. Tickets that enter an event have false
        // here, because they send their own frame in its place.
        bool used;
        std::vector<uint8_t> entry;  // the event-entry frame, empty for none
        int chat, boxes;
        // Rows that stop early get a durability of 1 and no outstanding teleport. The row that
        // sets teleportPending has to spell out the durability before it.
        int durability = 1;
        uint8_t teleportPending = 0;
    } cases[] = {
        {"a potion", 7169, 0, true, {}, 0, 0},
        {"a scroll at level 0", 7188, 0, true, {}, 0, 0},
        {"that scroll at level 1", 7188, 1 << 3, false, {}, 0, 0},
        {"a charm at level 14", 7179, 14 << 3, true, {}, 0, 0},
        {"that charm at level 3", 7179, 3 << 3, false, {}, 0, 0},
        {"a level-0 ticket with its luck bit", 6674, 0x04, false, {}, 1, 0},
        {"that ticket at level 3", 6674, 3 << 3, false, {0xC1, 0x05, 0x91, 2, 2}, 0, 0},
        {"an invitation", 6707, 2 << 3, false, {0xC1, 0x05, 0x91, 5, 2}, 0, 0},
        {"a cloak", 7187, 1 << 3, false, {0xC1, 0x05, 0x91, 1, 1}, 0, 0},
        {"the command fruit of another class", 6714, 0, false, {}, 0, 1},
        {"a level-4 fruit of another class", 6671, 32, false, {}, 0, 1},
        {"a skill scroll the hero's level reaches", kScrollReached, 0, true, {}, 0, 0},
        {"a skill scroll above the hero's level", kScrollAbove, 0, false, {}, 0, 0},
        {"a scroll used while no teleport is outstanding", 7178, 0, true, {}, 0, 0},
        {"that scroll while a gate or teleport request awaits its answer", 7178, 0, false, {}, 0, 0, 1, 1},
        {"a scroll of the buffs 50-54 while none is on", 7246, 0, true, {}, 0, 0},
        {"an item of row 18 at level 0", 6667, 0, true, {}, 0, 0},
        {"that item at level 2", 6667, 2 << 3, false, {}, 0, 0},
        {"a ticket used outside a safe zone", 6704, 0, true, {}, 0, 0},
        {"an entry item outside a safe zone", 6777, 0, false, {}, 0, 1},
        {"an invitation that asks first", 6722, 0, false, {}, 0, 1},
        {"a strength fruit whose points can all be taken", 6710, 0, true, {}, 0, 0, 2},
        {"a strength fruit with more points than are left", 6710, 0, false, {}, 0, 1, 3},
    };
    SetText(2089, "the ticket has no level");
    // The hero's level is 100 from SetUp, so a requirement equal to the level passes and one above
    // it is refused.
    m_Table[kScrollReached].requiredLevel = 100;
    m_Table[kScrollAbove].requiredLevel = 101;
    // 22 points above the class's base strength of 28.
    g_HeroAttributes->strength = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A use in one row would otherwise hold back the use in the next, and that row would look
        // like a refusal.
        fakes::g_iPotionUseDelay = 0;
        g_bTeleportPending = c.teleportPending;
        // The fake log and the chat keep growing through the loop, so both are measured as a
        // difference from the start of the row.
        const int usesBefore = fakes::Count("SendRequestUseItem");
        const int chatBefore = ChatLines();
        ASSERT_TRUE(Bag()->InsertItem(9, Wire(c.type, c.levelOption, c.durability).data()));
        EXPECT_TRUE(RightClick(9));
        EXPECT_EQ(fakes::Count("SendRequestUseItem") - usesBefore, c.used ? 1 : 0);
        // Rows without an entry frame must send nothing at all. In the frames 0x91 is followed by
        // two bytes that depend on the item: the ticket at level 3 expects 2, 2 and the cloak at
        // level 1 expects 1, 1.
        if (c.entry.empty()) EXPECT_TRUE(wire.Quiet());
        else EXPECT_EQ(wire.Next(5), c.entry);
        EXPECT_EQ(ChatLines() - chatBefore, c.chat);
        // Compared as a plain count and not as a difference, which works because the boxes are
        // deleted at the end of each row.
        EXPECT_EQ(Boxes(), c.boxes);
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        // Frees slot 9, since the insert of the next row has to succeed there. The fake request
        // takes nothing out of the bag.
        Bag()->DeleteItem(9);
    }
}

// The use delay is not reset between the two clicks, unlike in the table test, so the second click
// is still handled but sends no request.
TEST_F(ItemUse, TwoQuickRightClicksOnAPotionSendOneUseAndNeitherReachesTheWorld) {
    ASSERT_TRUE(Bag()->InsertItem(3, Wire(7169, 0, 5).data()));
    EXPECT_TRUE(RightClick(3));
    EXPECT_FALSE(g_bMouseRightPressed) << "the click does not reach the hero";
    EXPECT_TRUE(RightClick(3));
    EXPECT_EQ(fakes::Count("SendRequestUseItem"), 1);
    // The logged number is the plain bag slot, 3, with no offset added. The request that uses one
    // item on another logs different numbers, with 12 added.
    EXPECT_NE(std::find(fakes::Calls().begin(), fakes::Calls().end(), "SendRequestUseItem 3"), fakes::Calls().end());
}

// Slots 0 and 1 are the two hands and 10 and 11 the two rings. The item in the bag has the same
// type as the one already worn, so its first choice is taken and it has to go to the other place.
TEST_F(ItemUse, ATakenSlotSendsAOneHandedWeaponToTheLeftHandAndARingToTheSecondRing) {
    struct Case {
        const char* what;
        int type, worn, other;  // the type, the slot already worn, the slot it goes to
    } cases[] = {{"a one-handed sword", kSword, 0, 1}, {"a ring", kRing, 10, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The move sent in the previous row never gets an answer here, so its pending flag is
        // lowered by hand.
        g_bItemMovePending = false;
        Bag()->EquipItem(c.worn, Wire(c.type, 0, 20).data());
        ASSERT_TRUE(Bag()->InsertItem(5, Wire(c.type, 0, 20).data()));
        EXPECT_TRUE(RightClick(5));
        // Bytes 3 and 4 name the place the item leaves and bytes 17 and 18 the place it goes to.
        // The twelve bytes between them, as many as Wire builds, are not compared.
        const std::vector<uint8_t> move = wire.Next(EncryptedSize(19));
        ASSERT_EQ(move.size(), 19u);
        EXPECT_EQ(move[3], 0);   // from the inventory
        // Bag slots follow the twelve equipment slots on the wire, so bag slot 5 is sent as 5 + 12
        // = 17. An equipment slot is sent as it is, which is why byte 18 is just 1 or 11.
        EXPECT_EQ(move[4], 17);  // bag slot 5
        EXPECT_EQ(move[17], 0);  // to the inventory's
        EXPECT_EQ(move[18], c.other);
        // With the other place taken too, nothing happens.
        g_bItemMovePending = false;
        Bag()->EquipItem(c.other, Wire(c.type, 0, 20).data());
        EXPECT_TRUE(RightClick(5));
        // The pending flag was lowered before this click, so the silence comes from both places
        // being taken and not from a move that waits for its answer.
        EXPECT_TRUE(wire.Quiet());
        Bag()->DeleteItem(5);
        Bag()->UnequipAllItems();
    }
}

// The shop is open in repair mode but cannot repair, so the outcome rests on the inventory's own
// repair alone. The click is handled both times, and only with that repair enabled does a request
// go out.
TEST_F(ItemUse, ARepairClickAtAShopThatCannotRepairNeedsTheInventorysOwnRepair) {
    ASSERT_TRUE(Bag()->InsertItem(2, Wire(kSword, 0, 3).data()));
    CNewUISystem::GetInstance()->Show(12);
    wire.Next(3, 200);  // what closing an earlier shop may have left
    GetNewUINPCShop()->SetRepairShop(false);
    Bag()->SetRepairMode(true);
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own);
        Bag()->SetRepairEnabled(own);
        MouseOverBag(2);
        // A press is enough for a repair, while dropping a jewel needs the release as well.
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        EXPECT_TRUE(Bag()->ProcessBagMouse());
        CKeyStateTable::GetInstance().Clear();
        // The fourth byte is the item's place on the wire: bag slot 2 plus 12 is 14.
        if (own) EXPECT_EQ(wire.Next(EncryptedSize(5)), (std::vector<uint8_t>{0xC1, 0x05, 0x34, 14, 1}));
        else EXPECT_TRUE(wire.Quiet());
    }
}

// The limit looks at the level the item has before the jewel. Blessing works on level 5 and is
// refused on 6; soul works on 8 and is refused on 9.
TEST_F(ItemUse, AJewelOfBlessingStopsAtLevelSixAndOfSoulAtNine) {
    struct Case {
        int jewel, level;
        bool applied;
    } cases[] = {{7181, 5, true}, {7181, 6, false}, {7182, 8, true}, {7182, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.jewel) + " on level " + std::to_string(c.level));
        fakes::g_iPotionUseDelay = 0;
        const int before = fakes::Count("SendRequestUseItemOn");
        // The jewel has to lie in bag slot 0, because that is where DropJewelOn picks it up.
        ASSERT_TRUE(Bag()->InsertItem(0, Wire(c.jewel, 0).data()));
        ASSERT_TRUE(Bag()->InsertItem(20, Wire(kSword, c.level << 3, 20).data()));
        const bool handled = DropJewelOn(20);
        EXPECT_EQ(handled, c.applied) << "a refused jewel is an ordinary move onto a taken cell";
        EXPECT_EQ(fakes::Count("SendRequestUseItemOn") - before, c.applied ? 1 : 0);
        // Both numbers are bag slots with 12 added: the jewel in slot 0 gives 12 and the sword in
        // slot 20 gives 32.
        if (c.applied) { EXPECT_EQ(fakes::Calls().back(), "SendRequestUseItemOn 12 32"); }
        // A refused jewel can still be on the cursor, and the next row picks up a new one, so the
        // cursor is emptied here.
        CNewUIInventoryCtrl::DeletePickedItem();
        Bag()->RemoveAllItems();
    }
}

// The harmony jewels only add refusals: never on arrows or bolts, nor on a socket item; the first only on
// an item without harmony of a kind that takes it, the refining ones only on an item with harmony.
TEST_F(ItemUse, TheHarmonyJewelsKeepTheRefusalsOfArrowsBoltsAndSocketItems) {
    // By group and index the bolts are 4:7, the arrows 4:15, the socket item 0:26 and the
    // jewellery 13:8.
    constexpr int kBolts = 2055, kArrows = 2063, kSocketStaff = 26, kJewellery = 6664;
    struct Case {
        // A harmony of 0 means the target has none. Arrows with harmony 3 are still refused by
        // jewel 7211, which takes the sword with 3, so that refusal comes from the kind of item
        // and not from missing harmony.
        int jewel, target, harmony;
        bool applied;
    } cases[] = {
        {7210, kSword, 0, true},        {7210, kArrows, 0, false},      {7210, kBolts, 0, false},
        {7210, kSocketStaff, 0, false}, {7210, kSword, 3, false},       {7210, kJewellery, 0, false},
        {7211, kSword, 3, true},        {7211, kSword, 0, false},       {7211, kArrows, 3, false},
        {7212, kBolts, 3, false},       {7212, kSocketStaff, 3, false}, {7212, kSword, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.jewel) + " on " + std::to_string(c.target) + " harmony " +
                     std::to_string(c.harmony));
        fakes::g_iPotionUseDelay = 0;
        const int before = fakes::Count("SendRequestUseItemOn");
        ASSERT_TRUE(Bag()->InsertItem(0, Wire(c.jewel, 0).data()));
        ASSERT_TRUE(Bag()->InsertItem(20, Wire(c.target, 0, 20).data()));
        // Wire has no parameter for harmony, so the value is written onto the item after the bag
        // has created it and before the jewel is dropped.
        Bag()->FindItemBySlot(20)->harmonyKind = static_cast<uint16_t>(c.harmony);
        EXPECT_EQ(DropJewelOn(20), c.applied);
        EXPECT_EQ(fakes::Count("SendRequestUseItemOn") - before, c.applied ? 1 : 0);
        CNewUIInventoryCtrl::DeletePickedItem();
        Bag()->RemoveAllItems();
    }
}

// Answers the question both ways for the same fruit, which stays in slot 7 because the fake
// request does not consume it. After either answer the use option has to be back at 0.
TEST_F(ItemUse, TheFruitQuestionUsesTheFruitOnceAndForgetsItsChoice) {
    ASSERT_TRUE(Bag()->InsertItem(7, Wire(6671, 1 << 3).data()));
    const korrim::xstreambuf none;
    for (const int option : {VORN3B::MSGBOX_MSG_FRUIT_OPTION1, VORN3B::MSGBOX_MSG_FRUIT_OPTION0}) {
        SCOPED_TRACE(option);
        fakes::g_iPotionUseDelay = 0;
        // The box learns which item it is about from this key, so the key has to be set before the
        // box is opened.
        Bag()->SetStandbyItemKey(Bag()->FindItemBySlot(7)->key);
        CLayoutHolder<VORN3B::CUseFruitCheckMsgBoxLayout> holder;
        ASSERT_TRUE(OpenMsgBox(&holder));
        VORN3B::CUseFruitCheckMsgBox* box = VORN3B::CUseFruitCheckMsgBoxLayout::GetMsgBox();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->GetLines().size(), 2u);
        // The handler is looked up by its message and called directly, so the test needs no mouse
        // position over a button.
        box->FindMsgHandler(option)(box, none);
        EXPECT_NE(std::find(fakes::Calls().begin(), fakes::Calls().end(), "SendRequestUseItem 7"), fakes::Calls().end());
        EXPECT_EQ(g_byUseItemOption, 0) << "later uses of any item carry the first way again";
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
    }
    // The fruit left the bag between the two boxes: the question has no item and sends nothing.
    const int uses = fakes::Count("SendRequestUseItem");
    fakes::g_iPotionUseDelay = 0;
    // The standby key is left as it was and now names an item that is gone. The delay was reset
    // just before, so a missing request cannot be put down to the hold-back.
    Bag()->DeleteItem(7);
    CLayoutHolder<VORN3B::CUseFruitCheckMsgBoxLayout> holder;
    EXPECT_FALSE(OpenMsgBox(&holder));
    VORN3B::CUseFruitCheckMsgBox* box = VORN3B::CUseFruitCheckMsgBoxLayout::GetMsgBox();
    // Opening reports false, yet the box can still be reached, so its answer is tried too and must
    // send nothing.
    ASSERT_NE(box, nullptr);
    box->FindMsgHandler(VORN3B::MSGBOX_MSG_FRUIT_OPTION1)(box, none);
    EXPECT_EQ(fakes::Count("SendRequestUseItem"), uses);
    EXPECT_EQ(g_byUseItemOption, 0);
}

// The same item type opens one of two boxes by its durability: 2 asks to mark the place and 1 asks
// to go back. Both send one use request after OK, but only the first saves a position.
TEST_F(ItemUse, ThePortalCharmAsksAndOnlyTheSettingOneRemembersWhereTheHeroStands) {
    g_MapManager.WorldActive = 0;
    g_pHero->PositionX = 131;
    g_pHero->PositionY = 77;
    SetText(2607, "go back?");
    SetText(2609, "mark here?");
    const korrim::xstreambuf none;
    struct Case {
        int durability, text;
        bool remembers;
    } cases[] = {{2, 2609, true}, {1, 2607, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.durability);
        // Forgets the mark saved by the first row; otherwise the second row would find a saved
        // position that it did not make.
        g_PortalMgr.ResetPortalPosition();
        fakes::g_iPotionUseDelay = 0;
        const int uses = fakes::Count("SendRequestUseItem 4");
        ASSERT_TRUE(Bag()->InsertItem(4, Wire(6726, 0, c.durability).data()));
        EXPECT_TRUE(RightClick(4));
        ASSERT_EQ(Boxes(), 1);
        // The two layouts have box types of their own, so the cast brings both arms of the
        // conditional to their common base.
        VORN3B::CNewUICommonMessageBox* box =
            c.durability == 2 ? static_cast<VORN3B::CNewUICommonMessageBox*>(VORN3B::CUsePortalCharmMsgBoxLayout::GetMsgBox())
                              : VORN3B::CReturnPortalCharmMsgBoxLayout::GetMsgBox();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->GetLines().size(), 1u);
        EXPECT_EQ(box->GetLines()[0]->text, g_TextTable.GetText(c.text));
        EXPECT_EQ(fakes::Count("SendRequestUseItem 4"), uses) << "nothing before the answer";
        box->FindMsgHandler(VORN3B::MSGBOX_MSG_OK)(box, none);
        EXPECT_EQ(g_PortalMgr.IsPortalPositionSaved(), c.remembers);
        EXPECT_EQ(fakes::Count("SendRequestUseItem 4"), uses + 1);
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        Bag()->DeleteItem(4);
    }
}

// Runs cancel first and OK second, each with a fresh jewel and horn. Dropping the jewel is handled
// at once, but the request waits for the answer and is counted from the start of the pass.
TEST_F(ItemUse, TheHornRepairBoxUsesTheJewelOnTheHornOnlyOnOkAndGivesTheJewelBackEitherWay) {
    const korrim::xstreambuf none;
    for (const int answer : {VORN3B::MSGBOX_MSG_CANCEL, VORN3B::MSGBOX_MSG_OK}) {
        SCOPED_TRACE(answer);
        fakes::g_iPotionUseDelay = 0;
        const int uses = fakes::Count("SendRequestUseItemOn 12 32");
        ASSERT_TRUE(Bag()->InsertItem(0, Wire(7181, 0).data()));
        ASSERT_TRUE(Bag()->InsertItem(20, Wire(6693, 0, 100).data()));
        EXPECT_TRUE(DropJewelOn(20));
        VORN3B::CFenrirRepairMsgBox* box = VORN3B::CFenrirRepairMsgBoxLayout::GetMsgBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetValue1(), 0);
        // This is the horn's place as the request will carry it, bag slot 20 plus 12. It matches
        // the second number in the logged call.
        EXPECT_EQ(box->GetValue2(), 32);
        EXPECT_EQ(fakes::Count("SendRequestUseItemOn 12 32"), uses) << "the box asks first";
        // Checked before the answer because the empty cursor expected afterwards would prove
        // nothing if no jewel had been there to begin with.
        ASSERT_NE(CNewUIInventoryCtrl::GetPickedItem(), nullptr) << "the jewel waits on the cursor, hidden";
        box->FindMsgHandler(answer)(box, none);
        EXPECT_EQ(fakes::Count("SendRequestUseItemOn 12 32") - uses, answer == VORN3B::MSGBOX_MSG_OK ? 1 : 0);
        EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
        EXPECT_NE(Bag()->FindItemBySlot(0), nullptr) << "the jewel is back in its cell";
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        Bag()->RemoveAllItems();
    }
}

// The potion is one that a plain right click would use, as the first row of the table test shows.
// With both keys held the click is still handled, but it sends the command frame instead.
TEST_F(ItemUse, AltAndCtrlWithARightClickSendTheCustomCommandAndUseNothing) {
    ASSERT_TRUE(Bag()->InsertItem(10, Wire(7169, 0, 5).data()));
    fakes::g_iPotionUseDelay = 0;
    MouseOverBag(10);
    CKeyStateTable& keys = CKeyStateTable::GetInstance();
    // A single step would count as a fresh press, so both keys are stepped twice to be held. The
    // right button gets just one step, because it has to be newly pressed.
    for (int tick = 0; tick < 2; ++tick) {  // down since the tick before: held
        keys.StepKey(platform::VK_MENU, true);
        keys.StepKey(platform::VK_CONTROL, true);
    }
    keys.StepKey(platform::VK_RBUTTON, true);
    EXPECT_TRUE(Bag()->ProcessBagMouse());
    keys.Clear();
    // Byte 4 is the item's place on the wire, bag slot 10 plus 12. The second byte, 0x08, is the
    // length of the whole frame.
    EXPECT_EQ(wire.Next(8), (std::vector<uint8_t>{0xC1, 0x08, 0xFF, 0x23, 22, 0, 0, 0}));
    EXPECT_EQ(fakes::Count("SendRequestUseItem"), 0);
}

// For type 6671 the level picks the statistic: 0 is energy, 3 strength and 4 command. Level 5 has
// no name and leaves an empty first line. The part-charge fruits are told apart by type, all at
// level 0, and show three lines instead of two.
TEST_F(ItemUse, TheFruitBoxesNameTheStatisticByLevelOrTypeAndTheFruitsOkAsksTheWay) {
    const struct {
        int text;
        const char* words;
    } texts[] = {{166, "strength"}, {167, "agility"}, {168, "energy"}, {169, "vitality"}, {1900, "command"},
                 {376, "take it?"}, {2524, "fewer points"}, {2525, "go on?"}};
    for (const auto& t : texts) SetText(t.text, t.words);
    struct Case {
        int type, level;
        bool partCharge;
        std::vector<std::string> lines;
    } cases[] = {
        {6671, 0, false, {"energy", "take it?"}},
        {6671, 3, false, {"strength", "take it?"}},
        {6671, 4, false, {"command", "take it?"}},
        {6671, 5, false, {"", "take it?"}},
        {6710, 0, true, {"strength", "fewer points", "go on?"}},
        {6712, 0, true, {"vitality", "fewer points", "go on?"}},
        {6714, 0, true, {"command", "fewer points", "go on?"}},
    };
    const korrim::xstreambuf none;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " level " + std::to_string(c.level));
        ASSERT_TRUE(Bag()->InsertItem(6, Wire(c.type, c.level << 3).data()));
        Bag()->SetStandbyItemKey(Bag()->FindItemBySlot(6)->key);
        // A pointer to the shared base class lets both branches feed the same checks. The box is
        // used after the holder has gone out of scope, and the manager removes it at the end of
        // the row.
        VORN3B::CNewUI3DItemCommonMsgBox* box = nullptr;
        if (c.partCharge) {
            CLayoutHolder<VORN3B::CUsePartChargeFruitMsgBoxLayout> holder;
            ASSERT_TRUE(OpenMsgBox(&holder));
            box = VORN3B::CUsePartChargeFruitMsgBoxLayout::GetMsgBox();
        } else {
            CLayoutHolder<VORN3B::CUseFruitMsgBoxLayout> holder;
            ASSERT_TRUE(OpenMsgBox(&holder));
            box = VORN3B::CUseFruitMsgBoxLayout::GetMsgBox();
        }
        ASSERT_NE(box, nullptr);
        std::vector<std::string> lines;
        for (const auto* line : box->GetLines()) lines.push_back(line->text);
        EXPECT_EQ(lines, c.lines);
        if (!c.partCharge) {
            // Its OK asks which way, in the fruit question.
            box->FindMsgHandler(VORN3B::MSGBOX_MSG_OK)(box, none);
            const auto& open = VORN3B::CNewUIMessageBoxMng::GetInstance()->GetMsgBoxes();
            // Looks for a box of the right type among those open instead of counting them, so it
            // makes no difference whether the first box is still there.
            EXPECT_TRUE(std::any_of(open.begin(), open.end(), [](VORN3B::CNewUIMessageBoxBase* b) {
                return dynamic_cast<VORN3B::CUseFruitCheckMsgBox*>(b) != nullptr;
            }));
        }
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        Bag()->DeleteItem(6);
    }
}

}  // namespace
