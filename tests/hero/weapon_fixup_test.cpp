// The lone left-hand weapon moved to the right hand on a click (and counted in its hand until the answer), the item-move request read back off a
// loopback wire, the item's wire bytes and the equip rule.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "hero/hero_control.h"
#include "items/upcalls.h"
#include "receive/item_handlers.h"
#include "net/request_wire.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"

namespace {

using nettest::EncryptedSize;

// A private item table and hero record, the old ones put back afterwards.
class EquipFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedTable = g_ItemInfo;
        m_SavedHero = g_HeroAttributes;
        // The empty parentheses zero the whole table. A class grade of 0 admits no class, so a
        // type can be worn only after Kind has set it up.
        m_Table.reset(new ItemInfo[MAX_ITEM_TYPES]());
        g_ItemInfo = m_Table.get();
        m_Hero.reset(new HeroAttributes());
        // A zeroed record would hold type 0, which is an item type; -1 is what marks a slot as
        // empty.
        for (ITEM& item : m_Hero->equipment) item.type = -1;
        g_HeroAttributes = m_Hero.get();
        g_Characters[0].Reset();
        g_pHero = &g_Characters[0];
        g_pHero->Class = 1;
        // A pending move left over from another test would keep the next request from being sent.
        g_bItemMovePending = false;
    }
    void TearDown() override {
        g_bItemMovePending = false;
        g_pHero = nullptr;
        g_Characters[0].Reset();
        // The globals have to let go of the private table and hero record here, because m_Table
        // and m_Hero free them when the fixture is destroyed.
        g_ItemInfo = m_SavedTable;
        g_HeroAttributes = m_SavedHero;
    }
    // An item kind for every class, worn in the slot kind given.
    void Kind(int type, int slotKind, int twoHanded = 0) {
        ItemInfo& info = g_ItemInfo[type];
        info.equipSlot = static_cast<uint16_t>(slotKind);
        info.twoHanded = static_cast<int16_t>(twoHanded);
        // Grade 1 lets a hero of the first grade wear the item, so class alone is no obstacle
        // unless a test lowers or raises an entry.
        for (uint8_t& g : info.classGrade) g = 1;
    }
    static ITEM Item(int type) {
        ITEM item = {};
        item.type = static_cast<int16_t>(type);
        item.socketBonus = 255;
        std::memset(item.socketBytes, 255, sizeof item.socketBytes);  // no socket, as the server sends it
        return item;
    }

    std::unique_ptr<ItemInfo[]> m_Table;
    std::unique_ptr<HeroAttributes> m_Hero;
    ItemInfo* m_SavedTable = nullptr;
    HeroAttributes* m_SavedHero = nullptr;
};

TEST_F(EquipFixture, TheEquipRuleWeighsClassSlotKindsAndRequirements) {
    Kind(10, 0);      // one-handed weapon
    Kind(11, 0, 1);   // two-handed weapon
    Kind(2000, 0);    // a weapon below 2560
    Kind(2600, 0);    // a weapon in 2560..3072
    Kind(2063, 0);
    Kind(2070, 0);
    Kind(6000, 10);   // a ring
    Kind(4000, 2);    // a helm
    // Slot 0 is the right hand and slot 1 the left. In the left hand, class 1 takes a one-handed
    // weapon, class 5 takes 2000 but not 2600, and classes 0 and 4 take none. Both slots 10 and 11
    // accept a ring.
    const struct {
        int baseClass, slot, type, rightHand, leftHand;
        bool fits;
    } cases[] = {
        {1, 0, 10, -1, -1, true},   {1, 1, 10, -1, -1, true},    {1, 1, 11, -1, -1, false},
        {1, 1, 10, 11, -1, false},  {0, 1, 10, -1, -1, false},   {0, 0, 11, -1, -1, true},
        {5, 1, 2000, -1, -1, true}, {5, 1, 2600, -1, -1, false}, {4, 1, 2000, -1, -1, false},
        {0, 10, 6000, -1, -1, true}, {0, 11, 6000, -1, -1, true}, {0, 9, 6000, -1, -1, false},
        {0, 3, 4000, -1, -1, false}, {0, 2, 4000, -1, -1, true},
        // The bow class: with a bow of 2048..2559 (not 2055) in the left hand only 2063 fits the right.
        {2, 0, 2070, -1, 2050, false}, {2, 0, 2063, -1, 2050, true}, {2, 0, 2070, -1, 2055, true},
    };
    for (const auto& c : cases) {
        g_pHero->Class = static_cast<uint8_t>(c.baseClass);
        m_Hero->equipment[0] = Item(c.rightHand);
        // Item does not copy twoHanded from the table, so the worn record gets the flag here. With
        // weapon 11 in the right hand, weapon 10 must not fit the left.
        if (c.rightHand == 11) m_Hero->equipment[0].twoHanded = 1;
        m_Hero->equipment[1] = Item(c.leftHand);
        const ITEM item = Item(c.type);
        EXPECT_EQ(CNewUIMyInventory::IsEquipable(c.slot, &item), c.fits)
            << "class " << c.baseClass << " slot " << c.slot << " type " << c.type;
    }
    Kind(5, 5);
    const ITEM gloves = Item(5);
    // The last case of the table left weapon 2055 in this hand.
    m_Hero->equipment[1] = Item(-1);
    g_pHero->Class = 0;
    EXPECT_TRUE(CNewUIMyInventory::IsEquipable(5, &gloves));
    g_pHero->Class = 6;
    EXPECT_FALSE(CNewUIMyInventory::IsEquipable(5, &gloves)) << "slot 5 never fits class 6";

    // Class, grade and statistics.
    g_pHero->Class = 1;
    m_Hero->equipment[0] = Item(-1);
    ITEM sword = Item(10);
    EXPECT_TRUE(CNewUIMyInventory::IsEquipable(0, &sword));
    g_ItemInfo[10].classGrade[1] = 0;
    EXPECT_FALSE(CNewUIMyInventory::IsEquipable(0, &sword)) << "class not allowed";
    // The entry is the lowest grade that may wear the item: 0 shuts the class out, 1 admits the
    // first grade, 2 asks for the second.
    g_ItemInfo[10].classGrade[1] = 2;
    EXPECT_FALSE(CNewUIMyInventory::IsEquipable(0, &sword)) << "grade too low";
    // Bit 8 of the class byte marks the second grade. 1 | 8 is 9, still base class 1, and now
    // meets the entry of 2.
    g_pHero->Class = 1 | 8;
    EXPECT_TRUE(CNewUIMyInventory::IsEquipable(0, &sword));
    m_Hero->strength = 40;
    sword.requiredStrength = 41;
    EXPECT_FALSE(CNewUIMyInventory::IsEquipable(0, &sword));
    // The strength asked for drops to the hero's own 40, which leaves level 2 against the required
    // 3 as the shortfall under test.
    sword.requiredStrength = 40;
    sword.requiredLevel = 3;
    m_Hero->level = 2;
    EXPECT_FALSE(CNewUIMyInventory::IsEquipable(0, &sword));
    EXPECT_FALSE(CNewUIMyInventory::IsEquipable(0, nullptr));
    EXPECT_FALSE(CNewUIMyInventory::IsEquipable(12, &sword));
}

TEST(ItemWireBytes, ARecordGivesBackTheBytesItWasMadeFrom) {
    const std::vector<std::vector<uint8_t>> cases = {
        {0x05, 0x7B, 0x2A, 0x00, 0x00, 0x00, 0x00, 255, 255, 255, 255, 255},  // level, luck, skill
        {0x12, 0x03, 0x10, 0xC5, 0x06, 0x20, 0x00, 255, 255, 255, 255, 255},  // ninth index bit, excellent
        {0x03, 0x00, 0x40, 0x00, 0x01, 0x5E, 0x37, 255, 255, 255, 255, 255},  // add option, period, harmony
        {0x1A, 0x00, 0x50, 0x00, 0x00, 0x00, 0x04, 254, 120, 7, 255, 255},    // socket item (type 26)
    };
    for (const auto& bytes : cases) {
        ITEM* item = CNewUIItemMng::GetInstance()->CreateItem(bytes.data());
        ASSERT_NE(item, nullptr);
        // The buffer starts as 0xEE, so a byte the writer skips shows up as a difference instead
        // of passing as a zero.
        std::vector<uint8_t> out(ITEM_WIRE_SIZE, 0xEE);
        WriteItemWireBytes(*item, out.data());
        EXPECT_EQ(out, bytes) << "type " << item->type;
        CNewUIItemMng::GetInstance()->DeleteItem(item);
    }
}

// Drives the move from the mouse click to the bytes on the wire: ControlHero reads the global
// mouse, scene and hero state, and the request is read back from the loopback. It needs the window
// system, so SetUp enters the run folder and creates that before the private tables go in.
class WeaponFixupTest : public EquipFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(::chdir(VASK_BINARY_DIR "/run"), 0);
        ASSERT_TRUE(CNewUISystem::GetInstance()->Create());
        EquipFixture::SetUp();
        ASSERT_TRUE(wire.Open(139));
        // From here to the reset of the hero, the state is set so that a click reaches the weapon
        // move: a live hero, scene state 5, the pointer off the windows and no warp wait.
        g_pHero->Object.Live = 1;
        g_pHero->Object.Alpha = 1.0f;
        g_pHero->Object.CurrentAction = 1;
        g_iSceneState = 5;
        g_bMouseOverInterface = false;
        g_WarpWaitTicks = 0;
        g_iHeroClickDelay = 6;
        ResetHeroOnWorldEntry();
        // A type is its group times 512 plus an index: 1600 is 3 * 512 + 64, 2585 is 5 * 512 + 25
        // and 2600 is 5 * 512 + 40.
        Kind(3, 0);      // group 0, one-handed
        Kind(1600, 0);   // group 3
        Kind(2585, 0);   // group 5, index 25
        Kind(2600, 0);   // group 5, index 40
    }
    void TearDown() override {
        CNewUIInventoryCtrl::DeletePickedItem();
        EquipFixture::TearDown();
        g_iSceneState = 0;
        CNewUISystem::GetInstance()->Release();
        EXPECT_EQ(::chdir(VASK_BINARY_DIR), 0);
    }
    // One call of ControlHero with the button down is one click. The button is let go straight
    // afterwards, so a later call does not see it held.
    void Click() {
        g_bMouseLeftPressed = true;
        g_iHeroClickRepeat = 100;
        ControlHero();
        g_bMouseLeftPressed = false;
    }
    // The request that the answer of the server ends.
    static void Answer() {
        // The answer has the same code as the request, 0x24. Its arrival clears
        // g_bItemMovePending.
        uint8_t answer[17] = {0xC1, 17, 0x24, 0, 0};
        ReceiveEquipmentItem(answer, true);
    }
    nettest::RequestWire wire;
};

TEST_F(WeaponFixupTest, ALoneLeftWeaponMovesRightWithOneRequestAtATime) {
    ITEM sword = Item(3);
    sword.levelOption = 0x1C;
    sword.durability = 33;
    sword.excellent = 2;
    m_Hero->equipment[1] = sword;
    Click();
    // Byte 4 is the left-hand slot 1. The item's twelve wire bytes follow from byte 5, where type
    // 3, level byte 0x1C, durability 33 and excellent 2 can be told apart.
    const std::vector<uint8_t> expected = {0xC1, 19, 0x24, 0, 1, 3, 0x1C, 33, 2, 0, 0, 0, 255, 255, 255, 255, 255, 0, 0};
    // Reset first so that a serial of 0 or more must come from the frame read next.
    wire.lastSerial = -1;
    EXPECT_EQ(wire.Next(EncryptedSize(19)), expected);
    EXPECT_GE(wire.lastSerial, 0) << "sent in the clear";
    // The hand is emptied at once, before the server answers. The item and where it came from are
    // kept in g_EquipMoveItem and g_EquipMoveSource meanwhile.
    EXPECT_EQ(m_Hero->equipment[1].type, -1);
    EXPECT_EQ(m_Hero->equipment[1].levelOption, 0u);
    EXPECT_EQ(g_EquipMoveItem.type, 3);
    EXPECT_EQ(g_EquipMoveItem.durability, 33);
    EXPECT_EQ(g_EquipMoveSource.owner, EQUIP_MOVE_FROM_EQUIPMENT);
    EXPECT_EQ(g_EquipMoveSource.slot, 1);
    EXPECT_EQ(g_EquipMoveSource.extra, 0);
    EXPECT_TRUE(g_bItemMovePending);

    // While that move is unanswered the next weapon still leaves the left hand, unsent.
    m_Hero->equipment[1] = Item(2600);
    Click();
    EXPECT_EQ(m_Hero->equipment[1].type, -1);
    EXPECT_TRUE(wire.Quiet());
    // The answer frees the next request.
    Answer();
    EXPECT_FALSE(g_bItemMovePending);
    // The click before emptied this hand without sending anything, so the weapon has to be put
    // back for a request to go out.
    m_Hero->equipment[1] = Item(2600);
    Click();
    const std::vector<uint8_t> second = wire.Next(EncryptedSize(19));
    ASSERT_EQ(second.size(), 19u);
    // Type 2600 is split on the wire: the low byte of index 40 is in byte 5 and group 5 in the
    // high four bits of byte 10.
    EXPECT_EQ(second[5], 2600 & 0xFF);
    EXPECT_EQ(second[10] >> 4, 5);
}

TEST_F(WeaponFixupTest, OnlyALoneFittingOneHandedWeaponMoves) {
    // Each of the first five rows has one reason against the move, and the last row shows that the
    // same setup does move a weapon.
    const struct {
        int right, left;
        bool picked, fits, moves;
        const char* why;
    } cases[] = {
        {-1, 1600, false, true, false, "group 3 is no weapon"},
        {-1, 2585, false, true, false, "group 5 indices 21 to 29 stay"},
        {3, 3, false, true, false, "the right hand is taken"},
        {-1, 3, true, true, false, "an item is held on the cursor"},
        {-1, 3, false, false, false, "the left weapon does not fit"},
        {-1, 2600, false, true, true, "a group 5 weapon moves"},
    };
    for (const auto& c : cases) {
        // The flag is cleared for each row, since a move still pending would empty the hand
        // without sending a request.
        g_bItemMovePending = false;
        m_Hero->equipment[0] = Item(c.right);
        m_Hero->equipment[1] = Item(c.left);
        // Entry 1 belongs to the hero's class 1, so a 0 here makes the left weapon unfit without
        // changing its kind.
        g_ItemInfo[c.left].classGrade[1] = c.fits ? 1 : 0;
        if (c.picked) {
            ITEM held = Item(3);
            ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, &held));
        }
        Click();
        CNewUIInventoryCtrl::DeletePickedItem();
        EXPECT_EQ(m_Hero->equipment[1].type, c.moves ? -1 : c.left) << c.why;
        EXPECT_EQ(g_bItemMovePending, c.moves) << c.why;
        // Reading the request here empties the wire, so the check after the loop finds just what a
        // refused row might have sent.
        if (c.moves) { EXPECT_EQ(wire.Next(EncryptedSize(19)).size(), 19u) << c.why; }
        g_ItemInfo[c.left].classGrade[1] = 1;
    }
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(WeaponFixupTest, TheMovedWeaponStaysInTheLeftHandForTheDamageUntilTheAnswer) {
    int hand = -1;
    EXPECT_EQ(GetHeroWeaponInTransit(&hand), nullptr);
    // The hand is written even when no weapon is returned: -1 becomes 0.
    EXPECT_EQ(hand, 0);
    m_Hero->equipment[1] = Item(3);
    Click();
    const ITEM* moving = GetHeroWeaponInTransit(&hand);
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->type, 3);
    EXPECT_EQ(hand, 1);
    Answer();
    EXPECT_EQ(GetHeroWeaponInTransit(&hand), nullptr);
    // Another window's pending move carries no weapon of the hero's.
    g_bItemMovePending = true;
    EXPECT_EQ(GetHeroWeaponInTransit(&hand), nullptr);
}

}  // namespace
