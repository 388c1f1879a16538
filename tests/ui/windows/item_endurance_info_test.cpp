// The durability panel: which worn items get an icon, the icon column laid out from the free screen
// width, and the two rings sharing one cell.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/item_record.h"
#include "data/item_table.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/item_endurance_info.h"

namespace {

// Tests run against the real panel window: a test puts items straight into the hero's equipment,
// then asks the panel either whether a slot counts as worn out or where its icons would go. The
// fixture swaps the global item table for a private one, so full durability is 255 for the six
// types used here. Worn slots and the table pointer are global state, which is why teardown resets
// both.
constexpr int kHelm = 7 * 512 + 1, kArmour = 8 * 512 + 1, kSword = 1, kRing = 6 * 512 + 8;

class DurabilityPanel : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        m_SavedTable = g_ItemInfo;
        // The entries start zeroed, so a type without a durability set in the next line has a full
        // durability of 0.
        m_Table.reset(new ItemInfo[MAX_ITEM_TYPES]());
        for (int type : {kHelm, kArmour, kSword, kRing, 2055, 2063}) m_Table[type].durability = 255;
        g_ItemInfo = m_Table.get();
    }
    void TearDown() override {
        for (ITEM& e : g_HeroAttributes->equipment) e.type = -1;
        // The private table dies with the fixture object, so the global pointer must leave it
        // first.
        g_ItemInfo = m_SavedTable;
        hud_test::HudTest::TearDown();
    }
    static CNewUIItemEnduranceInfo* Panel() {
        // The cast gives null when window 56 is absent or of another class.
        return dynamic_cast<CNewUIItemEnduranceInfo*>(CNewUISystem::GetInstance()->GetNewUIWindow(56));
    }
    static void Wear(int slot, int type, int durability) {
        ITEM& e = g_HeroAttributes->equipment[slot];
        e = ITEM{};
        e.type = static_cast<int16_t>(type);
        e.durability = static_cast<uint8_t>(durability);
    }
    static std::vector<CNewUIItemEnduranceInfo::IconCell> Icons() {
        CNewUIItemEnduranceInfo::IconCell cells[12];
        // The count returned bounds the copy; cells past it were never filled.
        const int n = Panel()->LayoutIcons(cells, 12);
        return std::vector<CNewUIItemEnduranceInfo::IconCell>(cells, cells + n);
    }
    std::unique_ptr<ItemInfo[]> m_Table;
    ItemInfo* m_SavedTable = nullptr;
};

TEST_F(DurabilityPanel, AnIconFromHalfItsDurabilityButNeverForArrowsOrBolts) {
    ASSERT_NE(Panel(), nullptr);
    const struct {
        int slot, type, durability;
        // Half of 255 is 127.5, so 128 shows nothing and 127 does. Type 2055 is refused in slot 1
        // but not in slot 0, so the exception depends on slot and type together.
        bool icon;
    } rows[] = {{2, kHelm, 128, false}, {2, kHelm, 127, true}, {2, kHelm, 0, true}, {8, kHelm, 0, false},
                {1, 2055, 0, false},    {0, 2063, 0, false},   {0, 2055, 0, true}};
    for (const auto& r : rows) {
        Wear(r.slot, r.type, r.durability);
        EXPECT_EQ(CNewUIItemEnduranceInfo::IsWornOut(r.slot, g_HeroAttributes->equipment[r.slot]), r.icon)
            << r.slot << " " << r.type << " " << r.durability;
    }
}

TEST_F(DurabilityPanel, IconsFillColumnsOfTwoFromTheFreeScreenEdgeLeftwards) {
    Wear(0, kSword, 10);
    Wear(2, kHelm, 10);
    Wear(3, kArmour, 10);
    CNewUISystem::GetInstance()->HideAll();
    ASSERT_EQ(GetFreeScreenWidth(), 640);
    std::vector<CNewUIItemEnduranceInfo::IconCell> icons = Icons();
    ASSERT_EQ(icons.size(), 3u);
    // Cells step by 25: 640 - 25 = 615, rows at 140 and 165, then the third icon opens a column at
    // 615 - 25 = 590.
    const int expected[3][3] = {{0, 615, 140}, {2, 615, 165}, {3, 590, 140}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(icons[i].slot, expected[i][0]);
        EXPECT_EQ(icons[i].x, expected[i][1]);
        EXPECT_EQ(icons[i].y, expected[i][2]);
    }
    // The inventory takes the right edge: the column follows.
    CNewUISystem::GetInstance()->Show(13);
    EXPECT_EQ(Icons().at(0).x, 425);
    CNewUISystem::GetInstance()->Hide(13);
    EXPECT_EQ(Icons().at(0).x, 615);
}

TEST_F(DurabilityPanel, TwoWornRingsShareOneCellAndOneStep) {
    CNewUISystem::GetInstance()->HideAll();
    Wear(10, kRing, 0);
    Wear(11, kRing, 0);
    Wear(2, kHelm, 0);
    const std::vector<CNewUIItemEnduranceInfo::IconCell> icons = Icons();
    ASSERT_EQ(icons.size(), 3u);
    // Slot 2 was worn last yet comes first: the order is by slot.
    EXPECT_EQ(icons[0].slot, 2);
    EXPECT_EQ(icons[1].slot, 10);
    EXPECT_EQ(icons[2].slot, 11);
    // The helm has the cell at 140, so both rings get the next one, side by side and 11 wide.
    EXPECT_EQ(icons[1].y, 165);
    EXPECT_EQ(icons[2].y, 165);
    EXPECT_EQ(icons[1].width, 11);
    EXPECT_EQ(icons[2].x, icons[1].x + 11);
}

}  // namespace
