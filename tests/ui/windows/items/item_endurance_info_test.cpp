// The durability panel: which worn items get an icon, the icon column laid out from the free screen
// width, the two rings sharing one cell, and the life bars with their hit areas.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/items/item_endurance_info.h"

namespace {

// An item type is its group times 512 plus an index within the group, so the helm is 3585, the
// armour 4097 and the ring 3080. The sword is index 1 of group 0.
constexpr int kHelm = 7 * 512 + 1, kArmour = 8 * 512 + 1, kSword = 1, kRing = 6 * 512 + 8;
// SetUp gives this type no durability in the item table, yet its life bar is expected to have a
// maximum of 255, so that maximum can't come from the table entry.
constexpr int kSpiritItem = 6661;

class DurabilityPanel : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be checked
        // here before any of the game's globals are replaced.
        if (HasFatalFailure()) return;
        m_SavedTable = g_ItemInfo;
        m_Table.reset(new ItemInfo[MAX_ITEM_TYPES]());
        // With a maximum of 255, half is 127.5, which puts the icon's limit between 127 and 128.
        for (int type : {kHelm, kArmour, kSword, kRing, 2055, 2063}) m_Table[type].durability = 255;
        g_ItemInfo = m_Table.get();
        m_SavedStrengthen = g_iStrengthenValue;
    }
    void TearDown() override {
        // The pet pointer may hold the address of a member of this fixture, so it is cleared
        // before the fixture is destroyed. The equipment is global too, and type -1 marks a slot
        // as empty for the next test.
        g_pHero->Pet = nullptr;
        for (ITEM& e : g_HeroAttributes->equipment) e.type = -1;
        // The global must stop pointing at m_Table here, because the unique_ptr frees the array
        // when the fixture is destroyed, after TearDown.
        g_ItemInfo = m_SavedTable;
        g_iStrengthenValue = m_SavedStrengthen;
        hud_test::HudTest::TearDown();
    }
    // Gives null when window 56 is missing or is of another class.
    static CNewUIItemEnduranceInfo* Panel() {
        return dynamic_cast<CNewUIItemEnduranceInfo*>(CNewUISystem::GetInstance()->GetNewUIWindow(56));
    }
    // Replaces the whole item, so nothing of the slot's previous item is left. The durability is
    // stored in eight bits and must be from 0 to 255; the slot is not range-checked.
    static void Wear(int slot, int type, int durability) {
        ITEM& e = g_HeroAttributes->equipment[slot];
        e = ITEM{};
        e.type = static_cast<int16_t>(type);
        e.durability = static_cast<uint8_t>(durability);
    }
    // LayoutIcons fills the caller's array, is told it has room for 12 cells, and returns how many
    // it used. Only those are copied out, so a test can check the size as well as the order.
    static std::vector<CNewUIItemEnduranceInfo::IconCell> Icons() {
        CNewUIItemEnduranceInfo::IconCell cells[12];
        const int n = Panel()->LayoutIcons(cells, 12);
        return std::vector<CNewUIItemEnduranceInfo::IconCell>(cells, cells + n);
    }
    std::unique_ptr<ItemInfo[]> m_Table;
    ItemInfo* m_SavedTable = nullptr;
    int32_t m_SavedStrengthen = 0;
    // Only its address is used, as a pet pointer that is not null.
    int m_PetMarker = 0;
};

TEST_F(DurabilityPanel, AnIconFromHalfItsDurabilityButNeverForArrowsOrBolts) {
    ASSERT_NE(Panel(), nullptr);
    // 128 of 255 is over half and gives no icon, while 127 does. Slot 8 gives none even at 0. Type
    // 2055 is left out in slot 1 but not in slot 0, so the ammunition rule depends on the slot and
    // type together.
    const struct {
        int slot, type, durability;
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
    // Any open window could narrow the free width, and the x values below hold only for the full
    // 640.
    CNewUISystem::GetInstance()->HideAll();
    ASSERT_EQ(GetFreeScreenWidth(), 640);
    std::vector<CNewUIItemEnduranceInfo::IconCell> icons = Icons();
    ASSERT_EQ(icons.size(), 3u);
    // Each row is slot, x, y. The first column starts at 640 - 25 = 615 and holds y 140 and 165;
    // the third icon starts the next column at 590, back at the top.
    const int expected[3][3] = {{0, 615, 140}, {2, 615, 165}, {3, 590, 140}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(icons[i].slot, expected[i][0]);
        EXPECT_EQ(icons[i].x, expected[i][1]);
        EXPECT_EQ(icons[i].y, expected[i][2]);
    }
    // The inventory takes the right edge: the column follows.
    CNewUISystem::GetInstance()->Show(13);
    // 425 is 190 less than 615. Using at() makes an empty layout throw instead of reading past the
    // end.
    EXPECT_EQ(Icons().at(0).x, 425);
    CNewUISystem::GetInstance()->Hide(13);
    EXPECT_EQ(Icons().at(0).x, 615);
}

TEST_F(DurabilityPanel, TwoWornRingsShareOneCellAndOneStep) {
    CNewUISystem::GetInstance()->HideAll();
    // The rings are put on before the helm, yet the helm's cell is expected first: the order
    // follows the slot number, not the order of wearing.
    Wear(10, kRing, 0);
    Wear(11, kRing, 0);
    Wear(2, kHelm, 0);
    const std::vector<CNewUIItemEnduranceInfo::IconCell> icons = Icons();
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0].slot, 2);
    EXPECT_EQ(icons[1].slot, 10);
    EXPECT_EQ(icons[2].slot, 11);
    // The helm takes the first row at 140, so both rings land on the second at 165, each 11 wide
    // and side by side.
    EXPECT_EQ(icons[1].y, 165);
    EXPECT_EQ(icons[2].y, 165);
    EXPECT_EQ(icons[1].width, 11);
    EXPECT_EQ(icons[2].x, icons[1].x + 11);
}

TEST_F(DurabilityPanel, TheLifeBarsFollowTheHelperTheClassAndTheServersValueAndCatchTheMouse) {
    SetText(353, "Guardian");
    SetText(1214, "Spirit");
    SetText(356, "Strength");
    Wear(8, kHelm, 200);  // what the helper slot holds gives the helper bar its life
    // This item stays worn through all the cases, so whether the spirit bar appears depends on the
    // class and the pet alone. Its durability of 90 is the bar's value.
    Wear(1, kSpiritItem, 90);
    struct Case {
        const char* what;
        int heroClass, helperModel, serverValue;
        bool spirit;  // the dark spirit's pet is made
        std::vector<std::string> labels;
        std::vector<int> values, maxima;
    } cases[] = {
        {"no helper, a class without bars", 1, -1, 40, true, {}, {}, {}},
        {"the guardian worn", 1, 7793, 0, false, {"Guardian"}, {200}, {255}},
        {"the dark spirit's class with its pet", 4, 7793, 0, true, {"Guardian", "Spirit"}, {200, 90}, {255, 255}},
        {"that class with the spirit carried but no pet", 4, -1, 0, false, {}, {}, {}},
        {"the class of the server's value", 2, -1, 40, false, {"Strength"}, {40}, {100}},
        {"that class at value 0", 2, -1, 0, false, {}, {}, {}},
        {"a server value past the bar's end", 2, -1, 180, false, {"Strength"}, {100}, {100}},
    };
    // Every case sets the class, helper, server value and pet again, so none inherits a state from
    // the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_pHero->Class = static_cast<uint8_t>(c.heroClass);
        g_pHero->Helper.Type = static_cast<int16_t>(c.helperModel);
        g_iStrengthenValue = c.serverValue;
        // Only whether there is one is read: any object stands for the pet.
        g_pHero->Pet = c.spirit ? reinterpret_cast<CSPetDarkSpirit*>(&m_PetMarker) : nullptr;
        std::vector<std::string> labels;
        std::vector<int> values, maxima;
        // The vectors are compared element by element, so the order of the bars is tested too: the
        // guardian comes before the spirit.
        for (const auto& bar : Panel()->LifeBars()) {
            labels.push_back(bar.label);
            values.push_back(bar.value);
            maxima.push_back(bar.maximum);
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(maxima, c.maxima);
        // Each bar's hit area is 57 x 23, 24 apart from the panel's corner.
        const int bars = static_cast<int>(c.labels.size());
        g_iMouseX = Panel()->GetX() + 30;
        // The loop goes one step past the last bar. With two bars the mouse is at 10, 34 and 58
        // below the corner: the first two hit and return false, and the third is below the last
        // bar's end at 47 and returns true. With no bars the first position already passes
        // through.
        for (int k = 0; k <= bars; ++k) {
            g_iMouseY = Panel()->GetY() + 24 * k + 10;
            EXPECT_EQ(Panel()->UpdateMouseEvent(), k == bars) << "bar " << k;
        }
    }
}

}  // namespace
