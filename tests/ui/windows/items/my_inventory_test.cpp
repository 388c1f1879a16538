// The inventory window: bag slots over its pages, the queries, the equipment slot clicks, and dropping
// the cursor item on the ground with its request.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "characters/passes/equipment_parts.h"
#include "core/constants/data_keys.h"
#include "core/camera.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/fake_calls.h"
#include "fakes/world_modules/ui_windows_calls.h"
#include "core/mouse_state.h"
#include "data/items/harmony_options.h"
#include "data/items/item_record.h"
#include "data/items/mix_recipes.h"
#include "data/pet_info.h"
#include "data/items/item_table.h"
#include "data/quest_manager.h"
#include "data/items/set_item_options.h"
#include "data/items/socket_items.h"
#include "data/items/tooltip_tables.h"
#include "data/table_file.h"
#include "data/upcalls.h"
#include "data/world_number.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/items/inven_expansion.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/hud/main_frame_window.h"
#include "ui/windows/items/mix_inventory.h"
#include "ui/windows/shops/my_shop_inventory.h"
#include "ui/windows/items/storage_inventory.h"
#include "world_behaviours/direction.h"
#include "world/terrain_grids.h"
#include "world/terrain_render.h"
#include "world/view_frustum.h"

namespace {

// The base page has 64 cells and each of the four expansion pages 32, all eight cells wide. Slot
// 160 is 64 + 3 * 32 and so cell 0 of page 4; slot 191 is the last one.
TEST(BagSlots, PagesCellsAndSlotsOfTheBag) {
    const struct {
        int slot, page, cell;
    } rows[] = {{0, 0, 0}, {63, 0, 63}, {64, 1, 0}, {95, 1, 31}, {96, 2, 0}, {160, 4, 0}, {191, 4, 31}};
    for (const auto& r : rows) {
        EXPECT_EQ(CNewUIMyInventory::GetPageOfSlot(r.slot), r.page) << r.slot;
        EXPECT_EQ(CNewUIMyInventory::GetSlotInPage(r.slot, 64), r.cell) << r.slot;
        EXPECT_EQ(CNewUIMyInventory::ToBagSlot(r.cell, r.page), r.slot) << r.slot;
    }
    // Slots outside the bag, above or below, give page 5, one past the last page, so a caller has
    // to compare with the page count before using the result as an index.
    EXPECT_EQ(CNewUIMyInventory::GetPageOfSlot(192), 5);
    EXPECT_EQ(CNewUIMyInventory::GetPageOfSlot(-1), 5);
    EXPECT_EQ(CNewUIMyInventory::GetSlotInPage(205, 64), -1);
    // Page 2 starts at slot 64 + 32 = 96, and column 7 of row 3 is cell 3 * 8 + 7 = 31, which
    // makes 127.
    EXPECT_EQ(CNewUIMyInventory::ToBagSlotXY(7, 3, 2), 127);
    EXPECT_EQ(CNewUIMyInventory::ToBagSlotXY(5, 2, 0), 21);
}

// An item type is its group times 512 plus its number in the group. The ring is 6 * 512 + 8 =
// 3080, the pendant 3081, and the two small numbers are items of group 0.
constexpr int kSword = 1, kTall = 3, kRing = 6 * 512 + 8, kPendant = 6 * 512 + 9;

// The window system's windows with a private item table of a few sizes and slot kinds; the key table,
// the move flag, the world, the tower event's state, the socket table and the mouse are put back
// afterwards.
class InventoryWindow : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        m_SavedTable = g_ItemInfo;
        // All entries start at zero, so a type has a size and a worn slot only once Kind has given
        // it them.
        m_Table.reset(new ItemInfo[MAX_ITEM_TYPES]());
        Kind(kSword, 1, 3, 0);
        Kind(kTall, 2, 3, 0);
        Kind(kRing, 1, 1, 10);
        Kind(kPendant, 1, 1, 9);
        // Set after the kinds are filled in. The table belongs to the fixture, so TearDown must
        // put the old pointer back before the fixture object is destroyed.
        g_ItemInfo = m_Table.get();
        m_SavedPending = g_bItemMovePending;
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedActive = g_bWindowActive;
        m_SavedTowerState = CDirection::GetInstance()->m_ZedivezDirection.m_iState;
        g_bItemMovePending = false;
        g_MapManager.WorldActive = 0;
        g_bWindowActive = true;
        CKeyStateTable::GetInstance().Clear();
        g_HeroAttributes->level = 100;
    }
    // Held and worn items go first, while the private table that describes them is still the
    // current one. The shared pointers and flags follow, and the base fixture is taken down last.
    void TearDown() override {
        CNewUIInventoryCtrl::DeletePickedItem();
        // The bag can be missing when the base SetUp stopped early, because TearDown runs even
        // then.
        if (CNewUIMyInventory* bag = Bag()) bag->UnequipAllItems();
        CKeyStateTable::GetInstance().Clear();
        g_ItemInfo = m_SavedTable;
        g_bItemMovePending = m_SavedPending;
        g_MapManager.WorldActive = m_SavedWorld;
        g_bWindowActive = m_SavedActive;
        CDirection::GetInstance()->m_ZedivezDirection.m_iState = m_SavedTowerState;
        g_SocketItemMgr.LoadFromBytes(nullptr, 0);  // the program loads no socket table of its own
        hud_test::HudTest::TearDown();
    }
    // Sets the size in cells and the slot an item is worn in. Grade 1 for every class keeps the
    // hero's class from deciding the cases, which are about slots, requirements and worlds.
    void Kind(int type, int w, int h, int slot) {
        m_Table[type].width = static_cast<uint8_t>(w);
        m_Table[type].height = static_cast<uint8_t>(h);
        m_Table[type].equipSlot = static_cast<uint16_t>(slot);
        for (uint8_t& c : m_Table[type].classGrade) c = 1;
    }
    // Builds the 12 bytes of an item as the server sends them. The type is spread out: its low
    // eight bits in byte 0, bit 8 as 0x80 in byte 3, and the group in the upper half of byte 5.
    // For the ring, 3080, that gives 0x08, 0 and 0x60.
    static std::vector<uint8_t> Wire(int type) {
        std::vector<uint8_t> b(12, 0);
        b[0] = static_cast<uint8_t>(type & 0xFF);
        b[2] = 20;
        b[3] = (type & 0x100) ? 0x80 : 0;
        b[5] = static_cast<uint8_t>((type >> 9) << 4);
        // 255 in a socket byte means that there is no socket.
        for (int i = 7; i < 12; ++i) b[i] = 0xFF;
        return b;
    }
    // One step down is a fresh press; a second step without a release in between makes the key
    // count as held.
    static void Press(int key) { CKeyStateTable::GetInstance().StepKey(key, true); }
    // Down in one tick, up in the next: released in that tick.
    static void Release(int key) {
        CKeyStateTable::GetInstance().StepKey(key, true);
        CKeyStateTable::GetInstance().StepKey(key, false);
    }
    static void MouseAt(int x, int y) {
        g_iMouseX = x;
        g_iMouseY = y;
    }

    std::unique_ptr<ItemInfo[]> m_Table;
    ItemInfo* m_SavedTable = nullptr;
    bool m_SavedPending = false;
    int m_SavedWorld = 0;
    bool m_SavedActive = false;
    int32_t m_SavedTowerState = 0;
};

TEST_F(InventoryWindow, OnlyThePagesInUseTakeItemsOrAnswerQueries) {
    // The number given is that of the extra pages and is cut to four, so 7 gives five pages. A
    // negative number closes the base page too, and then even slot 0 takes nothing.
    Bag()->SetExpansionPageCount(7);
    EXPECT_EQ(Bag()->GetPageCount(), 5);
    Bag()->SetExpansionPageCount(-1);
    EXPECT_EQ(Bag()->GetPageCount(), 0);
    EXPECT_FALSE(Bag()->InsertItem(0, Wire(kSword).data()));

    Bag()->SetExpansionPageCount(2);
    EXPECT_EQ(Bag()->GetPageCount(), 3);
    // With three pages the slots end at 64 + 2 * 32 - 1 = 127, so 128 is the first slot of a
    // closed page.
    EXPECT_FALSE(Bag()->InsertItem(128, Wire(kSword).data()));
    EXPECT_EQ(Bag()->FindItemBySlot(128), nullptr);
    ASSERT_TRUE(Bag()->InsertItem(100, Wire(kSword).data()));
    ASSERT_TRUE(Bag()->InsertItem(7, Wire(kSword).data()));
    EXPECT_EQ(Bag()->FindItemBySlot(100), Bag()->FindItemBySlot(100 + 16)) << "the sword is three cells tall";
    // The first page wins though each page is scanned backward.
    EXPECT_EQ(Bag()->FindItemReverseIndex(kSword), 7);
    // Items are counted once here, whatever their size, and only those on pages in use.
    EXPECT_EQ(Bag()->GetTotalItemCount(), 2);
    // The index runs through the pages in order: 0 is the sword at slot 7, 1 the one at slot 100.
    // An index equal to the count gives null.
    EXPECT_EQ(Bag()->GetItemByIndex(1), Bag()->FindItemBySlot(100));
    EXPECT_EQ(Bag()->GetItemByIndex(Bag()->GetTotalItemCount()), nullptr);
    // This count goes by cells: two swords of three cells each make 6, where GetTotalItemCount
    // gives 2.
    EXPECT_EQ(Bag()->GetItemCountOfType(kSword), 6);
    // Fewer pages: the item on page 2 is out of sight.
    Bag()->SetExpansionPageCount(1);
    // Closing a page hides its items from the queries, so callers can't rely on a slot that was
    // valid while more pages were open.
    EXPECT_EQ(Bag()->FindItemBySlot(100), nullptr);
    EXPECT_EQ(Bag()->GetTotalItemCount(), 1);
}

TEST_F(InventoryWindow, ATallItemFindsRoomOnAnExpansionPageOnlyWhenOneIsOpened) {
    Bag()->SetExpansionPageCount(1);
    // Rings of one cell fill the base page without a gap, so the two by three item can't fit there
    // and the search has to go on to the next page, which starts at slot 64.
    for (int slot = 0; slot < 64; ++slot) ASSERT_TRUE(Bag()->InsertItem(slot, Wire(kRing).data()));
    ITEM tall{};
    tall.type = kTall;
    EXPECT_EQ(Bag()->FindEmptySlotForItem(&tall), 64);
    Bag()->SetExpansionPageCount(0);
    // -1 means no room. The same bag answers differently here because the search covers the pages
    // in use alone.
    EXPECT_EQ(Bag()->FindEmptySlotForItem(&tall), -1);
}

// The table names slot 10 for the ring, and slot 11 is accepted as its pair. The pendant's slot 9
// has no such partner.
TEST_F(InventoryWindow, RingsFitBothRingSlotsAndAPendantOnlyItsOwn) {
    ITEM ring{}, pendant{};
    ring.type = kRing;
    pendant.type = kPendant;
    const struct {
        const ITEM* item;
        int slot;
        bool fits;
    } rows[] = {{&ring, 10, true}, {&ring, 11, true}, {&ring, 9, false},
                {&pendant, 9, true}, {&pendant, 10, false}, {&pendant, 11, false}};
    // IsEquipable is static and takes the item and the slot; it judges without putting the item
    // on, so the rows don't affect one another.
    for (const auto& r : rows) EXPECT_EQ(CNewUIMyInventory::IsEquipable(r.slot, r.item), r.fits) << r.slot;
}

// Sockets of strength (38) and agility (39) lower the matching requirement, for the slot's rule as for
// the tooltip's "met": both read one computation.
TEST_F(InventoryWindow, StrengthAndAgilitySocketsLowerTheRequirementsTheSlotChecks) {
    // A whole socket file in memory, empty but for two records. An option's number is also its
    // place in the file, so option 38 starts at 38 times the record size.
    std::vector<uint8_t> file(SOCKET_FILE_SIZE, 0);
    for (int option : {38, 39}) {
        SocketOptionRecord r{};
        r.valueKind = 1;
        // The one value filled in, and the one that socket level 1 reads below: 20 points off the
        // requirement.
        r.values[0] = 20;
        WriteSocketRecord(r, &file[option * SOCKET_RECORD_FILE_SIZE]);
    }
    // The loader expects the encoded form. The three key bytes start again at each record, which
    // is why the index is first reduced by the record size and then by 3; counting through the
    // whole file would garble records whose size isn't a multiple of 3.
    for (size_t i = 0; i < file.size(); ++i) file[i] ^= RECORD_KEY[i % SOCKET_RECORD_FILE_SIZE % 3];
    g_SocketItemMgr.LoadFromBytes(file.data(), file.size());
    // With 80 points and 20 off, a requirement of 100 is just met, while 101 leaves 81 and fails.
    g_HeroAttributes->strength = 80;
    g_HeroAttributes->agility = 80;
    const struct {
        int socket;  // 255: none
        int strength, agility;  // required
        bool fits;
    } rows[] = {{255, 100, 0, false}, {38, 100, 0, true}, {38, 101, 0, false}, {38, 0, 100, false},
                {39, 0, 100, true},  {39, 100, 0, false}, {255, 80, 80, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "socket " << r.socket << " needs " << r.strength << "/" << r.agility);
        ITEM sword{};
        sword.type = kSword;
        sword.socketCount = 1;
        sword.socketOption[0] = static_cast<uint8_t>(r.socket);
        sword.socketLevel[0] = 1;
        sword.requiredStrength = static_cast<uint16_t>(r.strength);
        sword.requiredAgility = static_cast<uint16_t>(r.agility);
        EXPECT_EQ(CNewUIMyInventory::IsEquipable(0, &sword), r.fits);
        // An empty text is the tooltip's sign for a requirement that is met. Both values, 202 and
        // 203, have to come back empty for the item to count as usable.
        const bool met = FormatTooltipValue("%d", nullptr, nullptr, 202, &sword, nullptr, 0).empty() &&
                         FormatTooltipValue("%d", nullptr, nullptr, 203, &sword, nullptr, 0).empty();
        EXPECT_EQ(met, r.fits) << "the tooltip agrees";
    }
}

// A harmony option of strength or agility lowers that requirement by its value at the option's level,
// once the item's own level has reached that level; options 3 and 4 of arms, 2 and 3 of staves.
TEST_F(InventoryWindow, HarmonyLowersItsRequirementFromTheOptionsLevelOn) {
    // 5 * 512, the first item of group 5. It uses the second block of harmony options, where
    // strength and agility are options 2 and 3 instead of 3 and 4.
    constexpr int kStaff = 2560;
    Kind(kStaff, 1, 3, 0);
    std::vector<uint8_t> file(HARMONY_FILE_BLOCK, 0);
    for (const auto& [kind, option] : std::vector<std::pair<int, int>>{{0, 3}, {0, 4}, {1, 2}, {1, 3}}) {
        HarmonyOptionRecord r{};
        // The value at level n is 10 * n, so each level takes off a different amount: level 1
        // leaves 90 of 100 and fails against the hero's 80, level 2 leaves 80 and passes.
        for (int level = 0; level < HARMONY_LEVELS; ++level) r.values[level] = 10 * level;
        // Options are numbered from 1 within their kind, hence the - 1. A record left at zero
        // takes nothing off, so a lookup in the wrong place shows up as a refusal.
        WriteHarmonyRecord(r, &file[static_cast<size_t>(kind * HARMONY_OPTIONS_PER_KIND + option - 1) *
                                    HARMONY_RECORD_FILE_SIZE]);
    }
    // Encoded as one run over the whole block, unlike the socket file above, whose key starts
    // again at every record.
    Xor3ByteKey(file.data(), static_cast<int>(file.size()));
    JewelHarmonyInfo table;
    table.LoadFromBytes(file.data(), file.size());
    // Keeps the pointer from before the swap below and puts it back on every way out. Declared
    // after the table, it is destroyed first, so the global doesn't point at a dead table.
    struct KeptHarmony {
        JewelHarmonyInfo* saved = g_pJewelHarmonyInfo;
        ~KeptHarmony() { g_pJewelHarmonyInfo = saved; }
    } kept;
    g_pJewelHarmonyInfo = &table;
    g_HeroAttributes->strength = 80;
    g_HeroAttributes->agility = 80;
    const struct {
        const char* what;
        int type, option, harmonyLevel, level, strength, agility;
        bool fits;
    } rows[] = {
        {"20 off at harmony level 2", kSword, 3, 2, 4, 100, 0, true},
        {"the option's level, not the item's", kSword, 3, 1, 4, 100, 0, false},
        {"the item below the option's level", kSword, 3, 2, 1, 100, 0, false},
        {"the item at the option's level", kSword, 3, 2, 2, 100, 0, true},
        {"one short", kSword, 3, 2, 4, 101, 0, false},
        {"strength does not lower agility", kSword, 3, 2, 4, 0, 100, false},
        {"agility", kSword, 4, 2, 4, 0, 100, true},
        {"agility does not lower strength", kSword, 4, 2, 4, 100, 0, false},
        {"beyond the record's levels", kSword, 3, 14, 15, 100, 0, false},
        {"a staff's strength", kStaff, 2, 2, 4, 100, 0, true},
        {"a staff's agility", kStaff, 3, 2, 4, 0, 100, true},
        {"a staff's option 3 is not strength", kStaff, 3, 2, 4, 100, 0, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        ITEM item{};
        item.type = static_cast<int16_t>(r.type);
        // The item's level sits above the lowest three bits of levelOption, so level 4 is stored
        // as 32.
        item.levelOption = static_cast<uint32_t>(r.level << 3);
        // This field takes the number of the option. Whether it is read as an option of arms or of
        // staves follows from the item's type, as the last row shows: option 3 on a staff lowers
        // agility, not strength.
        item.harmonyKind = static_cast<uint16_t>(r.option);
        item.harmonyLevel = static_cast<uint16_t>(r.harmonyLevel);
        item.requiredStrength = static_cast<uint16_t>(r.strength);
        item.requiredAgility = static_cast<uint16_t>(r.agility);
        // 255 marks no socket. Left at zero the bytes would name option 0.
        for (uint8_t& s : item.socketOption) s = 255;
        EXPECT_EQ(CNewUIMyInventory::IsEquipable(0, &item), r.fits);
    }
}

// While the hero plays actions 233 to 236, no mount or horse goes on; the spirit and other items do.
TEST_F(InventoryWindow, NoMountGoesOnDuringActions233To236) {
    // The three mounts 6658, 6659 and 6693 go into slot 8 like the horse 6660, while the spirit
    // 6661 goes into slot 1.
    for (int t : {6658, 6659, 6693}) Kind(t, 1, 1, 8);
    Kind(6660, 1, 1, 8);
    Kind(6661, 1, 1, 1);
    // Enough command for the spirit, so that its rows depend on the action alone.
    g_HeroAttributes->command = 200;
    for (int type : {6658, 6659, 6660, 6693, 6661, kRing}) {
        // 232 and 237 lie just outside the range and must let every item through.
        for (int action : {232, 233, 234, 235, 236, 237}) {
            SCOPED_TRACE(::testing::Message() << "item " << type << " in action " << action);
            g_pHero->Object.CurrentAction = static_cast<decltype(g_pHero->Object.CurrentAction)>(action);
            ITEM item{};
            item.type = static_cast<int16_t>(type);
            const bool mount = type != 6661 && type != kRing;
            EXPECT_EQ(CNewUIMyInventory::IsEquipable(g_ItemInfo[type].equipSlot, &item),
                      !(mount && action >= 233 && action <= 236));
        }
    }
    // The fixture doesn't save the hero's action, so it is put back here; the checks above are
    // EXPECTs and can't leave the case early.
    g_pHero->Object.CurrentAction = 0;
}

// The mounts by world and event: none in world 7, the first one neither in world 10 nor in the tower
// world before its event, and none for a hero under the battle's buff while the ZozAvuz battle runs.
TEST_F(InventoryWindow, TheMountsFollowTheWorldAndTheEventState) {
    for (int t : {6658, 6659, 6693}) Kind(t, 1, 1, 8);
    Kind(6661, 1, 1, 1);
    g_HeroAttributes->command = 200;  // the spirit at pet level 0 needs 185
    CZedivezDirection& tower = CDirection::GetInstance()->m_ZedivezDirection;
    // World 39 is the one that looks at the tower's state: at 0 it refuses 6658 but not 6659, and
    // at 3 it lets 6658 through. The battle refuses only when war and buff come together, since
    // the spirit passes with either one alone, and the ring passes even with both.
    const struct {
        int world, towerState;
        bool war, battleBuff;
        int type;
        bool fits;
    } rows[] = {
        {0, 0, false, false, 6658, true},    {7, 0, false, false, 6659, false}, {10, 0, false, false, 6658, false},
        {39, 0, false, false, 6658, false},  {39, 0, false, false, 6659, true}, {39, 3, false, false, 6658, true},
        {0, 0, true, true, 6658, false},     {0, 0, true, true, 6661, false},   {0, 0, true, true, 6693, false},
        {0, 0, true, false, 6661, true},     {0, 0, false, true, 6661, true},   {0, 0, true, true, kRing, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "world " << r.world << " state " << r.towerState << " war " << r.war
                                          << " buff " << r.battleBuff << " item " << r.type);
        g_MapManager.WorldActive = r.world;
        tower.m_iState = r.towerState;
        fakes::g_bZozAvuzWarState = r.war;
        // Buffs stay on the hero from row to row, so each row starts without them and adds number
        // 26 only if it asks for it.
        g_pHero->Object.Buffs.ClearBuffs();
        if (r.battleBuff) g_pHero->Object.Buffs.RegisterBuff(26);
        ITEM item{};
        item.type = r.type;
        EXPECT_EQ(CNewUIMyInventory::IsEquipable(g_ItemInfo[r.type].equipSlot, &item), r.fits);
    }
}

// A mount that goes on flashes at the hero, outside a safe zone and the chaos castle only; the other
// helpers do not.
TEST_F(InventoryWindow, PuttingAMountOnFlashesAtTheHeroOutsideTheSafeZone) {
    for (int t : {6656, 6658, 6659, 6693}) Kind(t, 1, 1, 8);
    // Asks the map manager for the first world it counts as a chaos castle, so the case holds no
    // world number of its own.
    int castle = 0;
    while (!CMapManager::IsChaosCastle(castle)) ++castle;
    // An uneven position, so that an effect made at the origin or with swapped axes would not
    // match.
    const float at[3] = {1200, 3400, 50};
    std::memcpy(g_pHero->Object.Position, at, sizeof at);
    const struct {
        int type, world;
        uint8_t safeZone;
        bool flash;
    } rows[] = {{6658, 0, 0, true}, {6659, 0, 0, true}, {6693, 0, 0, true},
                {6658, 0, 1, false}, {6656, 0, 0, false}, {6658, castle, 0, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "item " << r.type << " world " << r.world << " safe " << +r.safeZone);
        g_MapManager.WorldActive = r.world;
        g_pHero->SafeZone = r.safeZone;
        // The fake keeps every spawn of earlier rows and cases, so a row is judged by how many
        // were added.
        const size_t before = fakes::EffectSpawnsOf('E', 32141).size();
        Bag()->EquipItem(8, Wire(r.type).data());
        const std::vector<fakes::EffectSpawn> made = fakes::EffectSpawnsOf('E', 32141);
        // An ASSERT, because made.back() below is this row's effect only if one was really added.
        ASSERT_EQ(made.size() - before, r.flash ? 1u : 0u);
        if (r.flash) {
            const fakes::EffectSpawn& e = made.back();
            EXPECT_EQ(e.subType, 1);
            EXPECT_EQ(e.owner, &g_pHero->Object);
            EXPECT_EQ(e.targetKey, -1);
            EXPECT_EQ(std::vector<float>(e.position, e.position + 3), std::vector<float>(at, at + 3));
        }
        // Empties the slot, so the next row again puts an item on and doesn't replace one.
        Bag()->UnequipItem(8);
    }
}

// The lists that hovering shows are drawn after the item models: the socket bonus while its label is
// under the cursor, the set options while their list is switched on, a worn slot's tooltip while it
// is pointed at; nothing is queued otherwise.
TEST_F(InventoryWindow, HoveredLabelsAndSlotsQueueTheirListsAboveTheModels) {
    CNewUIMyInventory* bag = Bag();
    ASSERT_NE(bag, nullptr);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ui->Show(13);
    VORN3B::CNewUI3DRenderMng* mng = ui->GetNewUI3DRenderMng();
    ASSERT_NE(mng, nullptr);
    VORN3B::CNewUI3DCamera* camera = mng->FindCamera(5.5f);
    ASSERT_NE(camera, nullptr);
    const std::vector<uint8_t> sword = Wire(kSword);
    // Gives slot 0 something to show; the row with the empty armour slot then stands for a slot
    // without an item.
    bag->EquipItem(0, sword.data());
    const struct {
        int dx, dy;
        bool setList;
        size_t queued;
    } cases[] = {
        {150, 300, false, 0},  // over the bag's empty cells
        {110, 25, false, 1},   // the socket label
        {150, 300, true, 1},   // the set list switched on
        {38, 110, false, 1},   // the worn weapon's slot
        {100, 110, false, 1},  // the empty armour slot: queued, its tooltip draws nothing
    };
    for (const auto& c : cases) {
        // The offsets are counted from the window's corner. Update works out what the mouse points
        // at and Render queues the list for it, so the mouse has to be placed before both.
        MouseAt(bag->GetX() + c.dx, bag->GetY() + c.dy);
        bag->Update();
        CSItemOption::GetInstance()->SetShowSetOptions(c.setList);
        // The camera isn't rendered in this case, so its queue keeps growing; what counts is the
        // difference made by one Render.
        const size_t before = camera->GetUI2DEffectCount();
        bag->Render();
        EXPECT_EQ(camera->GetUI2DEffectCount() - before, c.queued) << c.dx << "," << c.dy;
    }
    // The switch is shared by the whole program and the fixture doesn't restore it.
    CSItemOption::GetInstance()->SetShowSetOptions(false);
    ui->Hide(13);
}

TEST_F(InventoryWindow, ALeftClickLiftsAWornItemThatStaysWornUntilTheAnswer) {
    Bag()->SetExpansionPageCount(0);
    CNewUISystem::GetInstance()->Show(13);
    Bag()->EquipItem(10, Wire(kRing).data());
    ASSERT_EQ(g_HeroAttributes->equipment[10].type, kRing);
    MouseAt(Bag()->GetX() + 60, Bag()->GetY() + 155);  // over the left ring slot
    // Finds the slot under the mouse. UpdateMouseEvent then acts on that stored slot, so without
    // this pass the click would have no slot to lift from.
    Bag()->Update();
    ASSERT_EQ(Bag()->GetPointedEquipmentSlot(), 10);
    Release(platform::VK_LBUTTON);
    Bag()->UpdateMouseEvent();
    const CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
    ASSERT_NE(held, nullptr);
    // No owning grid is how a held item says that it comes from the worn slots; the source slot
    // then is a worn slot and not a bag cell.
    EXPECT_EQ(held->GetOwnerInventory(), nullptr);
    EXPECT_EQ(held->GetSourceSlot(), 10);
    EXPECT_EQ(g_HeroAttributes->equipment[10].type, kRing) << "nothing moves before the server answers";
    // Lifting is local. The flag belongs to a move that was asked for, and nothing has been asked
    // for yet.
    EXPECT_FALSE(g_bItemMovePending);
    // Closing the window with the base page alone gives the item back.
    CNewUISystem::GetInstance()->Hide(13);
    EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
    // The item never left the equipment, so giving it back means no more than letting go of the
    // cursor's copy.
    EXPECT_EQ(g_HeroAttributes->equipment[10].type, kRing);
}

TEST_F(InventoryWindow, TheHeldItemIsDrawnOnTheLayerAboveEveryWindowsItems) {
    Bag()->SetExpansionPageCount(0);
    ASSERT_TRUE(Bag()->InsertItem(3, Wire(kRing).data()));
    CNewUIInventoryCtrl* grid = Bag()->GetInventoryCtrl(0);
    ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(grid, grid->FindItem(3)));
    const CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
    VORN3B::CNewUI3DRenderMng* mng = CNewUISystem::GetInstance()->GetNewUI3DRenderMng();
    ASSERT_NE(mng, nullptr);
    // Collects the depth of each camera that draws the held item. Comparing the whole list proves
    // two things: the right layer has it, and no second layer draws it again.
    const auto holders = [&] {
        std::vector<float> depths;
        for (VORN3B::CNewUI3DCamera* camera : mng->GetCameras())
            if (camera->HasRenderObj(held)) depths.push_back(camera->GetLayerDepth());
        return depths;
    };
    EXPECT_EQ(holders(), std::vector<float>({VORN3B::UI3D_DEPTH_MSGBOX_AND_PICKED_ITEM}));
    CNewUIInventoryCtrl::DeletePickedItem();
    EXPECT_TRUE(holders().empty()) << "a let-go item is drawn no more";
}

TEST_F(InventoryWindow, PointingAtAnotherSlotForgetsThePetAnswerUnlessAnItemIsHeld) {
    Bag()->SetExpansionPageCount(0);
    CNewUISystem::GetInstance()->Show(13);
    // The first field is the type. Any value but -1 shows that an answer is being kept.
    const PetInfoRecord answer = {1, 0, 1100, 0, 0, 0, 0, 0, 0};
    g_RequestedPetInfo = answer;
    MouseAt(Bag()->GetX() + 60, Bag()->GetY() + 155);
    Bag()->Update();
    ASSERT_EQ(Bag()->GetPointedEquipmentSlot(), 10);
    // The slot changed from none to 10, so the old answer, which belonged to another item, is
    // dropped and the type reads -1.
    EXPECT_EQ(g_RequestedPetInfo.type, -1);
    g_RequestedPetInfo = answer;
    Bag()->Update();  // the same slot
    EXPECT_EQ(g_RequestedPetInfo.type, 1);
    Bag()->EquipItem(10, Wire(kRing).data());
    Release(platform::VK_LBUTTON);
    Bag()->UpdateMouseEvent();
    ASSERT_NE(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
    // Moving off the slots would normally drop the answer as well; with an item on the cursor it
    // is kept.
    MouseAt(0, 0);
    Bag()->Update();  // off the slots with the ring held
    EXPECT_EQ(g_RequestedPetInfo.type, 1);
    // The cache is shared, so the record put in here is cleared for the cases that follow.
    ClearPetInfoCache();
}

// The living pets: each asks the server for its values as it goes on (the spirit first gets its pet
// object), and taking it off forgets its record (the spirit's object goes with it).
TEST_F(InventoryWindow, TheLivingPetsAskForTheirValuesAsTheyGoOnAndForgetThemAsTheyComeOff) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(254));
    Kind(6660, 1, 1, 8);
    Kind(6661, 1, 1, 1);
    // The horse uses record 1 and pet type 1, the spirit record 0 and pet type 0. The flag says
    // whether a pet object has to be made and deleted with the item.
    const struct {
        int type, slot, record;
        uint8_t petType;
        bool spirit;
    } cases[] = {{6660, 8, 1, 1, false}, {6661, 1, 0, 0, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        // The fakes count calls over the whole run, so both numbers are taken before the item goes
        // on and compared as differences.
        const int made = fakes::Count("CreatePetDarkSpirit"), gone = fakes::Count("DeletePetDarkSpirit");
        Bag()->EquipItem(k.slot, Wire(k.type).data());
        // After the code 0xA9 come the pet type, a zero and the slot the item is worn in, so the
        // horse sends 1, 0, 8 and the spirit 0, 0, 1.
        EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 6, 0xA9, k.petType, 0, static_cast<uint8_t>(k.slot)}));
        EXPECT_EQ(fakes::Count("CreatePetDarkSpirit") - made, k.spirit ? 1 : 0);
        *g_pHero->GetPetInfo(k.record) = PetInfoRecord{static_cast<int32_t>(k.petType), 0, 1100, 1, 200, 0, 0, 0, 0};
        Bag()->UnequipItem(k.slot);
        // Type -1 marks an empty record. It was filled by hand just before, so the check shows
        // that taking the item off is what cleared it.
        EXPECT_EQ(g_pHero->GetPetInfo(k.record)->type, -1);
        EXPECT_EQ(fakes::Count("DeletePetDarkSpirit") - gone, k.spirit ? 1 : 0);
    }
    // Another item sends nothing.
    Bag()->EquipItem(10, Wire(kRing).data());
    EXPECT_TRUE(wire.Quiet());
}

// A dark spirit item let go over nothing goes back into its emptied slot and brings its pet back with
// the values the pet had; in the chaos castle, where no pet may come, it goes back without one.
TEST_F(InventoryWindow, AReturnedDarkSpiritItemBringsItsPetBackOutsideTheChaosCastle) {
    nettest::RequestWire wire;  // wearing it asks for the pet's values
    ASSERT_TRUE(wire.Open(254));
    Kind(6661, 1, 1, 1);
    const int savedWorld = g_MapManager.WorldActive;
    // The fixture doesn't save the hero's weapons, so the left hand is kept here and put back at
    // the end.
    const int16_t savedLeftHand = g_pHero->Weapon[1].Type;
    int castle = 0;
    while (!CMapManager::IsChaosCastle(castle)) ++castle;
    for (const int world : {0, castle}) {
        SCOPED_TRACE(world);
        g_MapManager.WorldActive = world;
        Bag()->EquipItem(1, Wire(6661).data());
        ITEM* worn = &g_HeroAttributes->equipment[1];
        // A null grid means that the item is lifted from the worn slots.
        ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, worn));
        CNewUIInventoryCtrl::GetPickedItem()->GetItem()->posX = 1;  // lifted from slot 1
        CNewUIInventoryCtrl::GetPickedItem()->GetItem()->posY = 1;
        worn->type = -1;  // the server took it off meanwhile
        // The hero's left hand still shows the spirit although the slot is empty, the state in
        // which the returned item finds him.
        g_pHero->Weapon[1].Type = MODEL_DARK_SPIRIT_PART;
        // Taken after EquipItem, so that calls made while putting the item on don't count as the
        // return's.
        const int remade = fakes::Count("RemakePetDarkSpirit"), valued = fakes::Count("SetPetInfo");
        CNewUIInventoryCtrl::ReturnPickedItem();
        EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
        EXPECT_EQ(worn->type, 6661);
        const bool pet = world == 0;
        EXPECT_EQ(fakes::Count("RemakePetDarkSpirit") - remade, pet ? 1 : 0);
        EXPECT_EQ(fakes::Count("SetPetInfo") - valued, pet ? 1 : 0);
        // Clears slot 1 so that the second world begins like the first.
        Bag()->UnequipItem(1);
    }
    g_pHero->Weapon[1].Type = savedLeftHand;
    g_MapManager.WorldActive = savedWorld;
}

// The pet information request names the window by its code: the bag's worn slots and cells are 0, a
// storage cell 1; the bag comes first, and a window's slot counts only while it is open.
TEST_F(InventoryWindow, ThePointedItemPlaceNamesTheWindowByItsCode) {
    Bag()->SetExpansionPageCount(0);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ui->Show(13);
    // Set to values that neither place has, so the checks below can pass only if the function
    // wrote both.
    int code = -1, slot = -1;
    MouseAt(Bag()->GetX() + 60, Bag()->GetY() + 155);
    Bag()->Update();
    ASSERT_TRUE(FindPointedItemPlace(&code, &slot));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(slot, 10);
    MouseAt(0, 0);
    // The bag remembers the slot it pointed at; a pass with the mouse elsewhere is needed before
    // it stops answering for slot 10.
    Bag()->Update();
    EXPECT_FALSE(FindPointedItemPlace(&code, &slot));

    CNewUIStorageInventory* storage = GetNewUIStorageInventory();
    ASSERT_NE(storage, nullptr);
    ui->Show(8);
    CNewUIInventoryCtrl* grid = storage->GetInventoryCtrl();
    ASSERT_NE(grid, nullptr);
    // Column 2 and row 1, five units inside the cell.
    MouseAt(grid->GetX() + 2 * INVENTORY_SQUARE + 5, grid->GetY() + INVENTORY_SQUARE + 5);
    grid->Update();
    ASSERT_TRUE(FindPointedItemPlace(&code, &slot));
    EXPECT_EQ(code, 1);
    EXPECT_EQ(slot, grid->GetPointedSquareIndex());
    // Without this the check above would also hold if both sides said -1 for no cell.
    EXPECT_GE(slot, 0);
    ui->Hide(8);
    EXPECT_FALSE(FindPointedItemPlace(&code, &slot)) << "a closed storage points at nothing";
}

TEST_F(InventoryWindow, AWornItemDroppedOnItsOwnSlotGoesBackWithoutARequest) {
    Bag()->SetExpansionPageCount(0);
    CNewUISystem::GetInstance()->Show(13);
    Bag()->EquipItem(10, Wire(kRing).data());
    MouseAt(Bag()->GetX() + 60, Bag()->GetY() + 155);
    // Placed and updated once for both clicks: the mouse doesn't move, so slot 10 is the source
    // and the target.
    Bag()->Update();
    Release(platform::VK_LBUTTON);
    Bag()->UpdateMouseEvent();
    ASSERT_NE(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
    // The first click lifted the ring, this one lets it go. Source and target being the same, it
    // is put down at once and no answer is waited for, which the unset move flag shows.
    Release(platform::VK_LBUTTON);
    Bag()->UpdateMouseEvent();
    EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
    EXPECT_FALSE(g_bItemMovePending);
    EXPECT_EQ(g_HeroAttributes->equipment[10].type, kRing);
}

TEST_F(InventoryWindow, RepairFromLevelFiftyTheShopButtonFromSixAndEscapeCloses) {
    Bag()->SetExpansionPageCount(0);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Each limit is tried from both sides: 5 and 6 for the shop button, 49 and 50 for repair.
    const struct {
        int level;
        bool repair, shop;
    } rows[] = {{5, false, false}, {6, false, true}, {49, false, true}, {50, true, true}};
    for (const auto& r : rows) {
        g_HeroAttributes->level = static_cast<uint16_t>(r.level);
        ui->Show(13);
        EXPECT_EQ(Bag()->IsRepairEnabled(), r.repair) << r.level;
        EXPECT_EQ(Bag()->IsMyShopEnabled(), r.shop) << r.level;
        // Removes the keys of the row before; otherwise the S pressed there would still be down.
        CKeyStateTable::GetInstance().Clear();
        Press('L');
        Bag()->UpdateKeyEvent();
        EXPECT_EQ(Bag()->IsRepairMode(), r.repair ? 1 : 0) << r.level;
        // S at a level without the shop button is used up and opens nothing.
        CKeyStateTable::GetInstance().Clear();
        Press('S');
        // False means that the key was used up, so windows further down don't get it, even where
        // the button isn't there.
        EXPECT_FALSE(Bag()->UpdateKeyEvent()) << r.level;
        EXPECT_EQ(Bag()->GetMyShopButtonState(), r.shop ? 1 : 0) << r.level;
        ui->Hide(14);
        // Repair mode is switched on in the level 50 row, and closing has to end it or the bag
        // would open in that mode next time.
        ui->Hide(13);
        EXPECT_EQ(Bag()->IsRepairMode(), 0) << "closing ends repair mode";
    }
    ui->Show(13);
    CKeyStateTable::GetInstance().Clear();
    // 0x1B is the Escape key.
    Press(0x1B);
    EXPECT_FALSE(Bag()->UpdateKeyEvent());
    EXPECT_FALSE(ui->IsVisible(13));
}

TEST_F(InventoryWindow, CtrlWithQWERBindsThePotionUnderTheCursorToThatHotKey) {
    constexpr int kPotion = 14 * 512 + 2;
    Kind(kPotion, 1, 1, 0);
    Bag()->SetExpansionPageCount(0);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ui->Show(13);
    std::vector<uint8_t> potion = Wire(kPotion);
    // On the wire the level sits above the lowest three bits of byte 1, so 3 is written as 24.
    potion[1] = 3 << 3;  // level 3
    ASSERT_TRUE(Bag()->InsertItem(0, potion.data()));
    // An item that is no potion, for the row that must bind nothing although Ctrl is held.
    ASSERT_TRUE(Bag()->InsertItem(2, Wire(kRing).data()));
    const CNewUIInventoryCtrl* grid = Bag()->GetInventoryCtrl(0);
    // The hot keys are numbered in the order Q, W, E, R, so W is 1 and R is 3. One row leaves out
    // Ctrl and one points at the ring; both must leave their key alone.
    const struct {
        int cell, key;
        bool ctrl;
        int boundKey, type, level;
    } rows[] = {{0, 'W', true, 1, kPotion, 3}, {0, 'R', true, 3, kPotion, 3}, {0, 'E', false, 2, -1, 0},
                {2, 'Q', true, 0, -1, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        // Read before the press, so a row that binds nothing is compared with what was there,
        // whatever that is.
        const int before = GetNewUIMainFrameWindow()->GetItemHotKey(r.boundKey);
        MouseAt(grid->GetX() + r.cell * INVENTORY_SQUARE + 10, grid->GetY() + 10);
        CKeyStateTable::GetInstance().Clear();
        if (r.ctrl) {  // held: down since the last tick
            // 0x11 is the Ctrl key. Two steps make it held, while the letter pressed after it is
            // fresh in this tick.
            Press(0x11);
            Press(0x11);
        }
        Press(r.key);
        Bag()->UpdateKeyEvent();
        const int after = GetNewUIMainFrameWindow()->GetItemHotKey(r.boundKey);
        if (r.type == -1) {
            EXPECT_EQ(after, before) << "no binding";
        } else {
            EXPECT_EQ(after, r.type);
            EXPECT_EQ(GetNewUIMainFrameWindow()->GetItemHotKeyLevel(r.boundKey), r.level);
        }
    }
}

// Null when there is no window 84 or it is of another class, so the cases assert on it before use.
CNewUIInvenExpansion* Panel() {
    return dynamic_cast<CNewUIInvenExpansion*>(CNewUISystem::GetInstance()->GetNewUIWindow(84));
}

TEST_F(InventoryWindow, TheExpansionCountOpensPagesAndGivesTheBagItsPages) {
    ASSERT_NE(Panel(), nullptr);
    // A count out of range is not cut down: 5 answers false and leaves the base page alone. That
    // differs from the bag's own SetExpansionPageCount, which cuts 7 to five pages. A count of 0
    // answers false as well, with the same single page.
    const struct {
        int count;
        bool answer;
        int pages;
        bool opened[4];
    } rows[] = {{0, false, 1, {false, false, false, false}},
                {2, true, 3, {true, true, false, false}},
                {4, true, 5, {true, true, true, true}},
                {5, false, 1, {false, false, false, false}}};
    for (const auto& r : rows) {
        EXPECT_EQ(Panel()->SetExpansionCount(r.count), r.answer) << r.count;
        EXPECT_EQ(Bag()->GetPageCount(), r.pages) << r.count;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(Panel()->IsPageOpened(k), r.opened[k]) << r.count << " area " << k;
    }
    // The page areas stand down the panel, 87 units apart.
    Panel()->SetPos(260, 0);
    int x = 0, y = 0;
    Panel()->GetPagePos(2, &x, &y);
    EXPECT_EQ(x, 274);
    EXPECT_EQ(y, 46 + 87 * 2);
}

TEST_F(InventoryWindow, ThePanelMovesTheOpenSideWindowLeftAndBackButNotTheCharacterWindow) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    VORN3B::CNewUIEmptyWindow* shop = ui->GetNewUIWindow(12);
    ASSERT_TRUE(shop && Panel());
    // One page has to be open, because the checks below look at grid 1 inside the panel.
    Panel()->SetExpansionCount(1);
    ui->Show(13);
    ui->GetNewUIManager()->Show(12, true);
    ui->Show(84);
    // The side window makes room by 190 units, from 260 to 70, and goes back to 260 when the panel
    // closes.
    EXPECT_EQ(shop->GetX(), 70);
    // The expansion page sits in the panel's first page area and is shown.
    ASSERT_TRUE(ui->IsVisible(84));
    EXPECT_EQ(Bag()->GetInventoryCtrl(1)->GetX(), Panel()->GetX() + 14);
    EXPECT_TRUE(Bag()->GetInventoryCtrl(1)->IsVisible());
    ui->Hide(84);
    EXPECT_EQ(shop->GetX(), 260);
    // The page's grid follows the panel: the bag keeps page 1, but without the panel there is
    // nowhere to show it.
    EXPECT_FALSE(Bag()->GetInventoryCtrl(1)->IsVisible());

    // The shop is closed first so that the character window is the only side window the panel
    // could move.
    ui->GetNewUIManager()->Show(12, false);
    ui->GetNewUIManager()->Show(16, true);
    VORN3B::CNewUIEmptyWindow* character = ui->GetNewUIWindow(16);
    ASSERT_NE(character, nullptr);
    const int before = character->GetX();
    // The call still answers true; it is the unchanged position that shows the character window
    // being left out.
    EXPECT_TRUE(Panel()->PlaceSideWindow(0));
    EXPECT_EQ(character->GetX(), before);
}

// The length on the wire of an encrypted request: two head bytes, then the rest without its first
// byte in blocks of 8, each sent as 11. A 6-byte drop has 5 bytes to encode, one block, and takes
// 13; a 19-byte move has 18, three blocks, and takes 35.
size_t EncryptedSize(size_t plain) { return 2 + ((plain - 1 + 7) / 8) * 11; }

// A flat world under a camera straight above tile (10, 10), so the ground pick finds that tile.
class GroundDrop : public InventoryWindow {
protected:
    // Sets up the smallest scene a ground click needs: flat heights, one block of the view and a
    // ray pointing straight down. All of these are globals, so each is saved before it is changed.
    void SetUp() override {
        InventoryWindow::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(m_Wire.Open(216));
        m_SavedDying = g_pHero->Dying;
        m_SavedRepeat = g_iHeroClickRepeat, m_SavedDelay = g_iHeroClickDelay;
        std::memcpy(m_SavedEye, g_vCameraEye, sizeof m_SavedEye);
        std::memcpy(m_SavedRay, g_MouseRayTarget, sizeof m_SavedRay);
        std::memcpy(m_SavedViewX, g_GroundViewX, sizeof m_SavedViewX);
        std::memcpy(m_SavedViewY, g_GroundViewY, sizeof m_SavedViewY);
        m_SavedView[0] = g_ViewStartX, m_SavedView[1] = g_ViewStartY, m_SavedView[2] = g_ViewEndX,
        m_SavedView[3] = g_ViewEndY;
        // Copied before the terrain is flattened. TearDown takes an empty copy as the sign that
        // SetUp didn't get this far and then leaves the heights alone.
        m_SavedHeights.assign(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS);
        std::fill(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS, 0.0f);
        g_ViewStartX = g_ViewStartY = 8;
        g_ViewEndX = g_ViewEndY = 8;
        // The ground view spans the whole 256 by 256 map, so no tile is cut off by the view's
        // edges.
        const float corners[4][2] = {{0, 0}, {0, 256}, {256, 256}, {256, 0}};
        for (int k = 0; k < 4; ++k) g_GroundViewX[k] = corners[k][0], g_GroundViewY[k] = corners[k][1];
        // Tiles are 100 units wide, so 1040 and 1030 both fall into tile 10. The ray runs from 500
        // above the ground to 500 below it and meets the flat ground at that same spot.
        const vec3_t eye = {1040, 1030, 500}, target = {1040, 1030, -500};
        for (int k = 0; k < 3; ++k) g_vCameraEye[k] = eye[k], g_MouseRayTarget[k] = target[k];
    }
    // Puts back the camera, the view, the terrain and the hero, then lets the parent fixture do
    // its part, which still needs the hero and the bag.
    void TearDown() override {
        std::memcpy(g_vCameraEye, m_SavedEye, sizeof m_SavedEye);
        std::memcpy(g_MouseRayTarget, m_SavedRay, sizeof m_SavedRay);
        std::memcpy(g_GroundViewX, m_SavedViewX, sizeof m_SavedViewX);
        std::memcpy(g_GroundViewY, m_SavedViewY, sizeof m_SavedViewY);
        g_ViewStartX = m_SavedView[0], g_ViewStartY = m_SavedView[1], g_ViewEndX = m_SavedView[2],
        g_ViewEndY = m_SavedView[3];
        if (!m_SavedHeights.empty()) std::copy(m_SavedHeights.begin(), m_SavedHeights.end(), g_TerrainHeight);
        g_pHero->Dying = m_SavedDying;
        g_iHeroClickRepeat = m_SavedRepeat, g_iHeroClickDelay = m_SavedDelay;
        InventoryWindow::TearDown();
    }
    // Lifts the item of the bag slot onto the cursor as the grid's pick-up does.
    void PickUpFromBag(int bagSlot) {
        const int page = CNewUIMyInventory::GetPageOfSlot(bagSlot);
        CNewUIInventoryCtrl* grid = Bag()->GetInventoryCtrl(page);
        ITEM* item = Bag()->FindItemBySlot(bagSlot);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(grid, item));
        // Removed after the cursor has taken the item over, since the pointer comes from this
        // grid. From here on the item is on the cursor and no longer in the bag.
        grid->RemoveItem(item);
    }
    // One click on the ground at the left of the screen.
    bool ClickGround() {
        MouseAt(100, 100);
        Press(platform::VK_LBUTTON);
        return Bag()->UpdateMouseEvent();
    }

    nettest::RequestWire m_Wire;
    vec3_t m_SavedEye{}, m_SavedRay{};
    float m_SavedViewX[4] = {}, m_SavedViewY[4] = {};
    int m_SavedView[4] = {};
    std::vector<float> m_SavedHeights;
    uint8_t m_SavedDying = 0;
    int m_SavedRepeat = 0, m_SavedDelay = 0;
};

TEST_F(GroundDrop, OpeningReportsTheFulfilledQuestStepOnce) {
    constexpr uint32_t kQuest = 0x1000F;
    // The quest number follows the two code bytes lowest byte first: 0x1000F becomes 0F 00 01 00.
    const std::vector<uint8_t> report = {0xC1, 8, 0xF6, 0x10, 0x0F, 0x00, 0x01, 0x00};
    // Both conditions are needed: the quest must be in the list and its request must be fulfilled.
    // Each of the other rows leaves out one of them.
    const struct {
        bool inList, done, sent;
    } rows[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.inList) + std::to_string(r.done));
        // The quest manager is shared, so each row starts from an empty one, and the last row's
        // state is cleared after the loop.
        g_QuestMng.Clear();
        if (r.inList) g_QuestMng.SetCurrentQuest(kQuest);
        if (r.done) g_QuestMng.SetQuestRequestResult(kQuest, 1);
        CNewUISystem::GetInstance()->Show(13);
        if (r.sent) { EXPECT_EQ(m_Wire.Next(report.size()), report); }
        EXPECT_TRUE(m_Wire.Quiet());
        // Reporting takes the fulfilled mark away, which is why a second opening has nothing to
        // send. In the last row the quest isn't in the list, nothing is sent and the mark stays.
        EXPECT_EQ(g_QuestMng.IsQuestRequestDone(kQuest), r.done && !r.sent ? 1 : 0);
        // Opened again: the report went once.
        CNewUISystem::GetInstance()->Hide(13);
        CNewUISystem::GetInstance()->Show(13);
        EXPECT_TRUE(m_Wire.Quiet());
        CNewUISystem::GetInstance()->Hide(13);
    }
    g_QuestMng.Clear();
}

TEST_F(GroundDrop, AnItemOfAnExpansionPageIsDroppedByItsWireSlot) {
    Bag()->SetExpansionPageCount(1);
    ASSERT_TRUE(Bag()->InsertItem(64 + 5, Wire(kRing).data()));
    // With the storage open the click is used up and nothing goes.
    CNewUISystem::GetInstance()->GetNewUIManager()->Show(8, true);
    PickUpFromBag(64 + 5);
    EXPECT_FALSE(ClickGround());
    CNewUISystem::GetInstance()->GetNewUIManager()->Show(8, false);
    // The button is still down from the refused click; without clearing, the second one would not
    // be a fresh press.
    CKeyStateTable::GetInstance().Clear();
    EXPECT_FALSE(ClickGround());
    // Tile 10, 10 and then the slot as the server counts it: 69 in the bag plus the 12 worn slots
    // gives 81.
    const std::vector<uint8_t> expected = {0xC1, 0x06, 0x23, 10, 10, 81};
    EXPECT_EQ(m_Wire.Next(EncryptedSize(expected.size())), expected);
    EXPECT_NE(CNewUIInventoryCtrl::GetPickedItem(), nullptr) << "the item waits on the cursor for the answer";
}

// A dying hero drops nothing from the bag; either way the held button does not walk the hero at once.
TEST_F(GroundDrop, ADyingHeroKeepsTheBagItemAndTheClickNeverWalks) {
    Bag()->SetExpansionPageCount(0);
    ASSERT_TRUE(Bag()->InsertItem(3, Wire(kRing).data()));
    // Lifted once for both rows. Neither a refused drop nor a sent one takes it off the cursor, so
    // the second row finds it still held.
    PickUpFromBag(3);
    const struct {
        uint8_t dying;
        bool sent;
    } rows[] = {{4, false}, {0, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.dying);
        g_pHero->Dying = r.dying;
        // Values unlike the expected ones, so the 0 and 6 checked below must have been written by
        // this click.
        g_iHeroClickRepeat = 9, g_iHeroClickDelay = 0;
        CKeyStateTable::GetInstance().Clear();
        EXPECT_FALSE(ClickGround());
        const std::vector<uint8_t> expected = {0xC1, 0x06, 0x23, 10, 10, 15};
        if (r.sent) { EXPECT_EQ(m_Wire.Next(EncryptedSize(expected.size())), expected); }
        // After the expected request, if there was one, nothing more may follow; for the dying
        // hero this is the proof that nothing went at all.
        EXPECT_TRUE(m_Wire.Quiet());
        EXPECT_EQ(g_iHeroClickRepeat, 0);
        EXPECT_EQ(g_iHeroClickDelay, 6);
    }
}

TEST_F(GroundDrop, AWornItemIsDroppedByItsEquipmentSlot) {
    Bag()->SetExpansionPageCount(0);
    Bag()->EquipItem(0, Wire(kSword).data());
    ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, &g_HeroAttributes->equipment[0]));
    EXPECT_FALSE(ClickGround());
    // Worn slots go out as they are, without the 12 added to bag slots, so the weapon's slot is 0.
    const std::vector<uint8_t> expected = {0xC1, 0x06, 0x23, 10, 10, 0};
    EXPECT_EQ(m_Wire.Next(EncryptedSize(expected.size())), expected);
}

TEST_F(GroundDrop, BelowTheWindowsOrWithoutGroundNothingIsDropped) {
    Bag()->SetExpansionPageCount(0);
    ASSERT_TRUE(Bag()->InsertItem(3, Wire(kRing).data()));
    PickUpFromBag(3);
    MouseAt(100, 429);  // the bottom frame's row
    Press(platform::VK_LBUTTON);
    // True: the click isn't taken for a drop there and is left to whatever comes next.
    EXPECT_TRUE(Bag()->UpdateMouseEvent());
    // The ray misses the ground: the pass goes on as without an item.
    CKeyStateTable::GetInstance().Clear();
    // 900 is above the eye at 500, so the ray climbs and can't meet the ground at height 0.
    g_MouseRayTarget[2] = 900;
    EXPECT_TRUE(ClickGround());
    // Then a drop that does find the ground is the first request on the wire.
    g_MouseRayTarget[2] = -500;
    CKeyStateTable::GetInstance().Clear();
    EXPECT_FALSE(ClickGround());
    const std::vector<uint8_t> expected = {0xC1, 0x06, 0x23, 10, 10, 15};
    EXPECT_EQ(m_Wire.Next(EncryptedSize(expected.size())), expected);
}

TEST_F(GroundDrop, AnItemHeldFromTheShopOrTheCombiningGridGoesOntoTheSlotItIsLetGoOver) {
    Bag()->SetExpansionPageCount(0);
    CNewUISystem::GetInstance()->Show(13);
    const struct {
        const char* what;
        CNewUIInventoryCtrl* grid;
        // The shop's cells are sent from 204 on, so cell 3 is 207, while the combining grid sends
        // the bare cell number. The combining window's code follows from the mix type that is set
        // when this table is built.
        int window, slot;  // the source as the request names it
    } sources[] = {
        {"own shop", GetNewUIMyShopInventory()->GetInventoryCtrl(), 4, 204 + 3},
        {"combining", GetNewUIMixInventory()->GetInventoryCtrl(), g_MixRecipeMgr.GetMixInventoryType(), 3},
    };
    for (const auto& source : sources) {
        SCOPED_TRACE(source.what);
        ASSERT_NE(source.grid, nullptr);
        ASSERT_TRUE(source.grid->AddItem(3, Wire(kRing).data()));
        ITEM* ring = source.grid->FindItem(3);
        ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(source.grid, ring));
        // Out of its grid, as after a real pick-up, so the ring exists on the cursor alone until
        // the server answers.
        source.grid->RemoveItem(ring);
        MouseAt(Bag()->GetX() + 60, Bag()->GetY() + 155);  // over the left ring slot
        Bag()->Update();
        CKeyStateTable::GetInstance().Clear();
        Release(platform::VK_LBUTTON);
        Bag()->UpdateMouseEvent();
        const std::vector<uint8_t> frame = m_Wire.Next(EncryptedSize(19));
        ASSERT_EQ(frame.size(), 19u);
        // Bytes 3 and 4 name the source window and slot, byte 5 is the low byte of the item type,
        // 3080 & 0xFF = 8, and bytes 17 and 18 name the target: window 0, the bag, and worn slot
        // 10.
        EXPECT_EQ(std::vector<int>({frame[2], frame[3], frame[4], frame[5], frame[17], frame[18]}),
                  std::vector<int>({0x24, source.window, source.slot, kRing & 0xFF, 0, 10}));
        EXPECT_EQ(g_HeroAttributes->equipment[10].type, -1) << "nothing is worn before the answer";
        CNewUIInventoryCtrl::DeletePickedItem();
        // Nobody answers here, so the move is ended by hand; otherwise the second source would
        // find a move still under way.
        g_bItemMovePending = false;
    }
}

}  // namespace
