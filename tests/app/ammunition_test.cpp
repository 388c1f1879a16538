// The ammunition check before a bow or crossbow shoots and the reload of the empty hand from the bag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/text_table.h"
#include "hero/skills/ammunition.h"
#include "net/request_wire.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/hud/system_log_window.h"
#include "support/test_files.h"

namespace {

using nettest::EncryptedSize;

// Runs CheckHeroAmmunition against a real inventory window, a recorded request wire and the system
// log. A test puts items straight into the hero's hands and into the bag, calls the check, then
// looks at its answer and at four traces: the cursor, the bag cell, the log lines and the bytes
// sent. A reload lifts a stack from the bag onto the cursor and asks the server to move it, so the
// check still answers false in that call. The fixture swaps in its own HeroAttributes and resets
// the bag, cursor and log around each test.
constexpr int kBow = 2048, kCrossbow = 2056, kArrows = 2063, kBolts = 2055;

// Packs an item the way InsertItem reads it: the type's low byte, bit 8 as the top bit of byte 3,
// and the rest in the high half of byte 5. Arrows, 2063, give 15 in byte 0, nothing in byte 3 and
// 0x40 in byte 5, since 2063 >> 9 is 4.
std::vector<uint8_t> WireItem(int type, uint8_t durability) {
    std::vector<uint8_t> b(12, 0);
    b[0] = static_cast<uint8_t>(type & 0xFF);
    b[2] = durability;
    b[3] = (type & 0x100) ? 0x80 : 0;
    b[5] = static_cast<uint8_t>((type >> 9) << 4);
    b[6] = 0xFF;
    return b;
}

class AmmunitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wire.Open(184));
        m_SavedAttributes = g_HeroAttributes;
        m_SavedPending = g_bItemMovePending;
        m_Attributes.reset(new HeroAttributes());
        InitHeroAttributes(m_Attributes.get());
        g_HeroAttributes = m_Attributes.get();
        // The reload depends on this class: with class code 0 the search finds no stack even when
        // arrows lie in the bag.
        g_HeroAttributes->classCode = 2;
        g_bItemMovePending = false;
        g_TextTable.AddText(250, "reloaded");
        g_TextTable.AddText(251, "no ammunition");
        // The game scene's windows load their pictures from the sample run folder.
        ASSERT_TRUE(m_RunFolder.Enter(VASK_BINARY_DIR "/run"));
        ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
        // As after a join with every expansion page opened: stacks may lie on any page.
        CNewUISystem::GetInstance()->GetNewUIMyInventory()->SetExpansionPageCount(4);
        ResetWindows();
    }
    void TearDown() override {
        // The cursor, bag and log must be emptied while the windows still exist, so this comes
        // before their release.
        ResetWindows();
        CNewUISystem::GetInstance()->ReleaseMainSceneWindows();
        g_TextTable.RemoveText(250);
        g_TextTable.RemoveText(251);
        g_bItemMovePending = m_SavedPending;
        // The global pointer goes back before m_Attributes is destroyed with the fixture, or it
        // would be left pointing at freed memory.
        g_HeroAttributes = m_SavedAttributes;
    }
    // Leaves the hands as they are; a test that loops over cases sets those itself.
    static void ResetWindows() {
        CNewUIInventoryCtrl::DeletePickedItem();
        Inventory()->RemoveAllItems();
        GetNewUISystemLogWindow()->ClearAllLines();
    }
    static CNewUIMyInventory* Inventory() { return CNewUISystem::GetInstance()->GetNewUIMyInventory(); }
    // Writes the equipment record directly, so no request is sent. The record is blanked first so
    // that nothing from an earlier item survives, and type -1 makes the hand empty.
    void Hand(int slot, int type, uint8_t durability = 1) {
        ITEM& hand = g_HeroAttributes->equipment[slot];
        hand = ITEM{};
        hand.type = static_cast<int16_t>(type);
        hand.durability = durability;
    }
    // A failed insert ends this helper but not the test that called it, so the checks after it
    // still run.
    static void Bag(int slot, int type) { ASSERT_TRUE(Inventory()->InsertItem(slot, WireItem(type, 100).data())); }
    static int Lines(const char* text) {
        int n = 0;
        for (int i = 0; i < GetNewUISystemLogWindow()->GetLineCount(); ++i)
            n += GetNewUISystemLogWindow()->GetLine(i)->text == text;
        return n;
    }
    // Answers -1 for an empty cursor, which tells a started reload from one that was held back.
    static int HeldType() {
        const CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
        return held ? held->GetItem()->type : -1;
    }

    nettest::RequestWire wire;
    HeroAttributes* m_SavedAttributes = nullptr;
    std::unique_ptr<HeroAttributes> m_Attributes;
    bool m_SavedPending = false;
    test_support::WorkingFolder m_RunFolder;
};

TEST_F(AmmunitionTest, WithoutABowHandTheHeroMayAlwaysShoot) {
    Hand(0, 3);  // a sword
    // With arrows at hand, an empty bag can't be the reason that nothing is reloaded; the sword
    // has to be.
    Bag(0, kArrows);
    EXPECT_TRUE(CheckHeroAmmunition());
    EXPECT_EQ(HeldType(), -1);
    EXPECT_EQ(GetNewUISystemLogWindow()->GetLineCount(), 0);
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(AmmunitionTest, AnswersByTheAmmunitionInTheOtherHand) {
    // The bow sits in slot 1 with its arrows in slot 0, the crossbow the other way round. Shooting
    // needs the matching type and a durability of at least 1; bolts beside a bow fail even with 5
    // left.
    const struct {
        int weaponSlot, weapon, ammoSlot, ammo;
        uint8_t durability;
        bool shoots;
    } cases[] = {
        {1, kBow, 0, kArrows, 1, true},      {1, kBow, 0, kArrows, 0, false}, {1, kBow, 0, kBolts, 5, false},
        {0, kCrossbow, 1, kBolts, 1, true},  {0, kCrossbow, 1, kBolts, 0, false},
        {0, kCrossbow, 1, kArrows, 5, false},
    };
    for (const auto& c : cases) {
        ResetWindows();  // the bag's cell 5 is taken by the last case's stack
        Hand(0, -1);
        Hand(1, -1);
        Hand(c.weaponSlot, c.weapon);
        Hand(c.ammoSlot, c.ammo, c.durability);
        // The bag holds a stack that would fit, so a reload would be possible if a spent or wrong
        // stack counted as an empty hand.
        Bag(5, c.weaponSlot == 1 ? kArrows : kBolts);
        EXPECT_EQ(CheckHeroAmmunition(), c.shoots) << c.weapon << " " << c.ammo << " " << int(c.durability);
        // A hand that is not empty is never reloaded.
        EXPECT_EQ(HeldType(), -1);
        EXPECT_NE(Inventory()->FindItemBySlot(5, 0), nullptr);
    }
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(AmmunitionTest, AnEmptyBowHandTakesTheFirstStackOfPageZeroFromTheRight) {
    Hand(1, kBow);
    Bag(2 * 8 + 1, kArrows);  // page 0, column 1
    Bag(0 * 8 + 6, kArrows);  // column 6, row 0
    Bag(5 * 8 + 6, kArrows);  // column 6, row 5: the lowest of the right-most column that holds one
    Bag(3 * 8 + 7, kBolts);   // column 7, another ammunition
    Bag(64 + 7, kArrows);     // an expansion page, further right but on a later page
    // Page 0 is searched before the later pages, from the right-most column leftwards and from the
    // bottom row up. Column 7 holds bolts, so column 6 is next, where row 5 (5 * 8 + 6 = 46) comes
    // before row 0 (slot 6). Slot 71 lies further right but on the next page.
    EXPECT_EQ(FindAmmunitionSlot(), 46);
    // Counts stacks, not single arrows, over the opened pages: slots 17, 6, 46 and 71. The bolts
    // in slot 31 are left out.
    EXPECT_EQ(CountAmmunition(), 4);
    EXPECT_FALSE(CheckHeroAmmunition());
    const std::vector<uint8_t> move = wire.Next(EncryptedSize(19));
    ASSERT_EQ(move.size(), 19u);
    // Bag slots travel 12 higher than their index, so slot 46 is sent as 58.
    EXPECT_EQ(std::vector<uint8_t>(move.begin(), move.begin() + 5), (std::vector<uint8_t>{0xC1, 19, 0x24, 0, 46 + 12}));
    EXPECT_EQ(move[5], kArrows & 0xFF);
    EXPECT_EQ(move[17], 0);
    EXPECT_EQ(move[18], 0);  // into the right hand
    EXPECT_TRUE(g_bItemMovePending);
    // The stack leaves its cell at once, without waiting for the server's answer.
    EXPECT_EQ(Inventory()->FindItemBySlot(46, 0), nullptr);
    EXPECT_EQ(HeldType(), kArrows);
    EXPECT_EQ(Lines("reloaded"), 1);
    // Until the answer the hand stays empty, and the held stack stops a second reload.
    EXPECT_FALSE(CheckHeroAmmunition());
    EXPECT_TRUE(wire.Quiet());
    EXPECT_EQ(Lines("reloaded"), 1);
    EXPECT_EQ(FindAmmunitionSlot(), 6);  // column 6 still holds one
    // A refused move puts the stack back where it lay.
    g_bItemMovePending = false;
    CNewUIInventoryCtrl::ReturnPickedItem();
    EXPECT_EQ(HeldType(), -1);
    ASSERT_NE(Inventory()->FindItemBySlot(46, 0), nullptr);
    EXPECT_EQ(Inventory()->FindItemBySlot(46, 0)->type, kArrows);
}

TEST_F(AmmunitionTest, ACrossbowsBoltsGoIntoTheLeftHand) {
    Hand(0, kCrossbow);
    // Slot 70 is 64 + 6, so the search has to go past page 0, where the arrows in slot 3 don't fit
    // a crossbow.
    Bag(70, kBolts);  // only on an expansion page
    Bag(3, kArrows);
    EXPECT_FALSE(CheckHeroAmmunition());
    const std::vector<uint8_t> move = wire.Next(EncryptedSize(19));
    ASSERT_EQ(move.size(), 19u);
    EXPECT_EQ(move[4], 70 + 12);
    EXPECT_EQ(move[5], kBolts & 0xFF);
    EXPECT_EQ(move[18], 1);
    EXPECT_EQ(HeldType(), kBolts);
}

TEST_F(AmmunitionTest, AnOutstandingMoveLeavesTheStackInTheBag) {
    Hand(1, kBow);
    Bag(9, kArrows);
    // The same bag and hand reload as soon as this flag is cleared, so the flag alone holds the
    // first call back, and it does so without a log line.
    g_bItemMovePending = true;
    EXPECT_FALSE(CheckHeroAmmunition());
    EXPECT_NE(Inventory()->FindItemBySlot(9, 0), nullptr);
    EXPECT_EQ(HeldType(), -1);
    EXPECT_EQ(Lines("reloaded"), 0);
    EXPECT_TRUE(wire.Quiet());
    g_bItemMovePending = false;
    EXPECT_FALSE(CheckHeroAmmunition());
    EXPECT_EQ(wire.Next(EncryptedSize(19)).size(), 19u);
    EXPECT_EQ(Inventory()->FindItemBySlot(9, 0), nullptr);
}

TEST_F(AmmunitionTest, AnItemOnTheCursorStopsTheReloadSilently) {
    Hand(1, kBow);
    Bag(9, kArrows);
    // The reload carries its stack on the cursor, so an item already there has to block it. The
    // bag does hold arrows, hence the missing "no ammunition" line.
    ITEM held{};
    held.type = 3;
    ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, &held));
    EXPECT_FALSE(CheckHeroAmmunition());
    EXPECT_NE(Inventory()->FindItemBySlot(9, 0), nullptr);
    EXPECT_EQ(GetNewUISystemLogWindow()->GetLineCount(), 0);
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(AmmunitionTest, AnEmptyBagIsToldOnceAndOtherClassesFindNothing) {
    Hand(1, kBow);
    // Three checks in a row leave one line, as would happen while the attack button is held.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(CheckHeroAmmunition());
    EXPECT_EQ(Lines("no ammunition"), 1);
    EXPECT_EQ(GetNewUISystemLogWindow()->GetLine(0)->type, 4);
    GetNewUISystemLogWindow()->ClearAllLines();
    // The bow stays in the hand; the class alone makes the search give -1 and the count 0, and the
    // cleared log is told about it again.
    g_HeroAttributes->classCode = 0;
    Bag(9, kArrows);
    EXPECT_EQ(FindAmmunitionSlot(), -1);
    EXPECT_EQ(CountAmmunition(), 0);
    EXPECT_FALSE(CheckHeroAmmunition());
    EXPECT_EQ(Lines("no ammunition"), 1);
    EXPECT_NE(Inventory()->FindItemBySlot(9, 0), nullptr);
    EXPECT_TRUE(wire.Quiet());
}

}  // namespace
