// The item tooltip as a player sees it: the exact lines of a weapon, a set armour, a socket item, a
// harmony item, an add-option item and a timed item, the shop prices, and the placing of the box.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <memory>
#include <string>
#include <vector>

#include "core/language_helper.h"
#include "core/screen_size.h"
#include "data/items/harmony_options.h"
#include "data/items/item_rules.h"
#include "data/items/item_add_options.h"
#include "data/items/set_item_options.h"
#include "data/skill_table.h"
#include "data/items/socket_items.h"
#include "data/table_file.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "data/upcalls.h"
#include "data/window_recorder.h"
#include "fakes/fake_calls.h"
#include "fakes/ui_framework/data_calls.h"
#include "net/request_wire.h"
#include "platform/fonts.h"
#include "data/rules_fixture.h"
#include "tooltip_fixture.h"

using namespace fixture;

namespace {

using Line = TooltipBoxRecorder::Line;

constexpr int kBlade = 0, kKris = 1, kStaff = 26, kHelm = 7 * 512 + 1, kArmour = 8 * 512 + 1, kPendant = 13 * 512 + 1,
              kRing = 13 * 512 + 10;
constexpr int kStorm = 3;  // the armour's set
constexpr int kScroll = 15 * 512 + 1;
const char kLongText[] =
    "An old scroll that tells of the seven towers beyond the eastern sea and of those who guarded them#"
    "Read it twice";

class ItemTooltipTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
        m_Dir = TempDir();
        SetWindowSize(800, 600);

        for (auto [n, text] : std::vector<std::pair<int, const char*>>{
                 {20, "Wizard"}, {21, "Knight"}, {63, "Price: %s"}, {81, "Skill damage: %d"}, {159, "Option"},
                 {423, "Not enough money"}, {950, "Strength +%d"}, {951, "Agility +%d"}, {1089, "Set"},
                 {1101, "No price set"}, {2184, "Life +%d"}, {2185, "Mana +%d"}, {2298, "d"}, {2299, "h"},
                 {2300, "m"}, {2301, "s"}, {2640, "Fire"}, {2650, "Socket"}, {2652, "No item applied"},
                 {2655, "Socket %d: %s"}, {2656, "Bonus socket option"}, {3265, "Period item"}, {3266, "Expired"}})
            g_TextTable.AddText(n, text);

        LoadTooltipTables();
        LoadSets();
        LoadSockets();
        m_SavedHarmony = g_pJewelHarmonyInfo;
        g_pJewelHarmonyInfo = &m_Harmony;
        LoadHarmony();
        g_pItemAddOptioninfo = &m_AddOptions;
        LoadAddOptions();
        m_Skills.assign(MAX_SKILLS, SkillInfo{});
        m_SavedSkills = g_SkillInfo;
        g_SkillInfo = m_Skills.data();
        m_Skills[19].manaCost = 15;
        Hero().level = 30;
        Hero().money = 1000;
    }
    void TearDown() override {
        g_SkillInfo = m_SavedSkills;
        g_pJewelHarmonyInfo = m_SavedHarmony;
        g_SocketItemMgr.LoadFromBytes(nullptr, 0);
        g_ItemTooltipTables.ClearMaps();
        Bytes noSets(SET_TYPE_FILE_BLOCK, 0);
        Append32(noSets, ComputeFileChecksum(noSets.data(), static_cast<uint32_t>(SET_TYPE_FILE_BLOCK), ITEM_SET_TYPE_FILE_CHECKSUM_KEY));
        CSItemOption::GetInstance()->LoadSetTypeFromBytes(noSets.data(), noSets.size());
        CSItemOption::GetInstance()->LoadSetOptionFromBytes(nullptr, 0);
        RulesTest::TearDown();
    }

    void LoadTooltipTables() {
        auto write = [&](const char* name, const Bytes& bytes) {
            const std::string path = m_Dir + "/" + name;
            WriteFile(path, bytes);
            return path;
        };
        // Records with their title colour 5, bold titles and entry colours by position (0, 1, 2 ...).
        Bytes blade = ItemRecord(0, kBlade, "Short Blade", -1, {1, 2, 4});
        Bytes kris = ItemRecord(0, kKris, "Kris", -1, {8});
        Bytes staff = ItemRecord(0, kStaff, "Socket Staff", -1, {1});
        Bytes armour = ItemRecord(8, 1, "Leather Armor", -1, {3});
        Bytes pendant = ItemRecord(13, 1, "Pendant of Life", -1, {5, 6});
        Bytes ring = ItemRecord(13, 10, "Ring of Time", -1);
        Bytes scroll = ItemRecord(15, 1, "Scroll of Lore", -1, {9, 10});
        Bytes pet = ItemRecord(13, 4, "Guardian", -1);
        const std::string items = write("TooltipItem.bmd", MakeFile({blade, kris, staff, armour, pendant, ring, scroll, pet},
                                                                    TOOLTIP_ITEM_RECORDS, TOOLTIP_ITEM_RECORD_SIZE));
        const std::string levels = write("TooltipLevel.bmd", MakeFile({}, TOOLTIP_LEVEL_RECORDS, TOOLTIP_LEVEL_RECORD_SIZE));
        const std::string texts = write(
            "TooltipText.bmd",
            MakeFile({TextRecord(1, "Attack power: %d~%d", 0), TextRecord(2, "Durability: %d", 1),
                      TextRecord(3, "Defense: %d", 2), TextRecord(4, "Required level: %d", 5),
                      TextRecord(5, "Life +%d", 219), TextRecord(6, "Lasts %s", 221), TextRecord(8, "Sharp edge", -1),
                      TextRecord(9, kLongText, -1), TextRecord(10, "Worth %d%%", 1)},
                     TOOLTIP_TEXT_RECORDS, TOOLTIP_TEXT_RECORD_SIZE));
        FailureRecorder recorder(m_Dir);
        ItemTooltipTables& t = g_ItemTooltipTables;
        ASSERT_TRUE(t.LoadItemTable(items.c_str()) && t.LoadLevelTable(levels.c_str()) && t.LoadTextTable(texts.c_str()));
        t.ClearMaps();
        t.BuildItemMap();
        t.BuildLevelMap();
        t.BuildTextMap();
    }
    // The armour and a helm of the set "Storm" in tier 1: step 1 gives strength and agility, the full
    // set (three parts) strength.
    void LoadSets() {
        Bytes types(SET_TYPE_FILE_BLOCK, 0);
        types[kArmour * 4] = kStorm;
        types[kHelm * 4] = kStorm;
        for (size_t at = 0; at < types.size(); at += 4) DescrambleRecord(&types[at], 4);
        Append32(types, ComputeFileChecksum(types.data(), static_cast<uint32_t>(SET_TYPE_FILE_BLOCK), ITEM_SET_TYPE_FILE_CHECKSUM_KEY));
        ASSERT_TRUE(CSItemOption::GetInstance()->LoadSetTypeFromBytes(types.data(), types.size()));
        Bytes options(SET_OPTION_FILE_BLOCK, 0);
        for (int i = 0; i < SET_OPTION_RECORDS; ++i) {
            ItemSetOptionRecord r{};
            std::memset(r.stepOptions, 255, sizeof r.stepOptions);
            std::memset(r.singleOptions, 255, sizeof r.singleOptions);
            std::memset(r.fullOptions, 255, sizeof r.fullOptions);
            r.fullCount = 255;
            if (i == kStorm) {
                std::strcpy(r.name, "Storm");
                r.stepOptions[0] = 0;
                r.stepValues[0] = 5;
                r.stepOptions[1] = 1;
                r.stepValues[1] = 6;
                r.fullCount = 4;
                r.fullOptions[0] = 0;
                r.fullValues[0] = 20;
                std::memset(r.classes, 1, sizeof r.classes);
            }
            WriteSetOptionRecord(r, &options[i * SET_OPTION_RECORD_FILE_SIZE]);
            DescrambleRecord(&options[i * SET_OPTION_RECORD_FILE_SIZE], static_cast<int>(SET_OPTION_RECORD_FILE_SIZE));
        }
        Append32(options, 0);
        CSItemOption::GetInstance()->LoadSetOptionFromBytes(options.data(), options.size());
        CSItemOption::GetInstance()->CheckItemSetOptions();
    }
    void LoadSockets() {
        Bytes file(SOCKET_FILE_SIZE, 0);
        SocketOptionRecord fire{0, 1, "Attack up", 1, {}, {5, 6, 7, 8, 9}, {}, {}};
        SocketOptionRecord bonus{0, 0, "Bonus attack", 1, {}, {7, 0, 0, 0, 0}, {}, {}};
        WriteSocketRecord(fire, &file[0]);
        WriteSocketRecord(bonus, &file[SOCKET_RECORDS_PER_TABLE * SOCKET_RECORD_FILE_SIZE]);
        for (size_t at = 0; at < file.size(); at += SOCKET_RECORD_FILE_SIZE)
            DescrambleRecord(&file[at], static_cast<int>(SOCKET_RECORD_FILE_SIZE));
        g_SocketItemMgr.LoadFromBytes(file.data(), file.size());
    }
    void LoadHarmony() {
        Bytes file(HARMONY_FILE_BLOCK, 0);
        for (int i = 0; i < HARMONY_KINDS * HARMONY_OPTIONS_PER_KIND; ++i) {
            HarmonyOptionRecord r{};
            if (i == 1) {  // kind 0 (weapons), option 2
                std::strcpy(r.name, "Attack power");
                r.values[3] = 12;
            }
            WriteHarmonyRecord(r, &file[i * HARMONY_RECORD_FILE_SIZE]);
        }
        Xor3ByteKey(file.data(), static_cast<int>(file.size()));
        m_Harmony.LoadFromBytes(file.data(), file.size());
    }
    void LoadAddOptions() {
        Bytes file(MAX_ITEM_TYPES * ADD_OPTION_RECORD_FILE_SIZE, 0);
        ItemAddOptionRecord life{1, 0, 50, 1, 0, 50, 2, 0, 30, 3600};
        WriteAddOptionRecord(life, &file[kPendant * ADD_OPTION_RECORD_FILE_SIZE]);
        Xor3ByteKey(file.data(), static_cast<int>(file.size()));
        m_AddOptions.LoadFromBytes(file.data(), file.size());
    }

    // An item of a kind every class may use, with fixed values.
    ITEM Item(int type, int level = 0) {
        Kind(type);
        ITEM item = Make(type, level);
        item.durability = 25;
        for (uint8_t& o : item.socketOption) o = SOCKET_EMPTY;
        item.socketBonus = SOCKET_EMPTY;
        return item;
    }

    // The lines of the tooltip of an item built at (100, 200); the box it asked for is kept.
    std::vector<Line> Tooltip(const ITEM& item, int slotKind = 0, bool compact = false) {
        m_Box.Clear();
        ClearTooltipLines();
        BuildItemTooltipText(100, 200, &item, false, slotKind, compact);
        return m_Box.lines.size() == 1 ? m_Box.lines[0] : std::vector<Line>();
    }

    CLanguageHelper m_Language{"Eng"};  // texts are measured (and wrapped) through it
    TooltipBoxRecorder m_Box;
    std::string m_Dir;
    JewelHarmonyInfo m_Harmony;
    JewelHarmonyInfo* m_SavedHarmony = nullptr;
    ItemAddOptioninfo m_AddOptions;
    std::vector<SkillInfo> m_Skills;
    SkillInfo* m_SavedSkills = nullptr;
};

const Line H{"\n", 0, 0};  // a half-height spacer

TEST_F(ItemTooltipTest, EachKindOfItemGivesItsLines) {
    // A weapon: title with its level, the record's lines wrapped with a leading blank, the classes
    // that may use it, its special option.
    ITEM blade = Item(kBlade, 3);
    blade.minDamage = 10;
    blade.maxDamage = 20;
    blade.requiredLevel = 20;
    blade.specialCount = 1;
    blade.specialId[0] = 19;
    const uint8_t firstTwo[7] = {1, 1, 0, 0, 0, 0, 0};
    std::memcpy(g_ItemInfo[kBlade].classGrade, firstTwo, 7);
    SetHeroClass(0);
    // Armour of the set, in the bag: the set's name first, its stat bonus, the set block with every
    // option inactive while no part of the set is worn.
    ITEM armour = Item(kArmour);
    armour.defense = 12;
    armour.setOption = 1 | (2 << 2);
    g_ItemInfo[kArmour].setStatKind = 1;
    // A socket staff from the wire: a fire socket of level 1, an empty socket, bonus option 0.
    Kind(kStaff);
    const uint8_t wire[12] = {kStaff, 0, 25, 0, 0, 0, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF};
    ITEM* made = CNewUIItemMng::GetInstance()->CreateItem(wire);
    ITEM staff = *made;
    CNewUIItemMng::GetInstance()->DeleteItem(made);
    staff.minDamage = 30;
    staff.maxDamage = 40;
    // Harmony option 2 of the weapons at harmony level 3 on a +5 dagger.
    ITEM kris = Item(kKris, 5);
    kris.harmonyKind = 2;
    kris.harmonyLevel = 3;
    // An item with its add-option: the record's values in the body, the option lines after it.
    ITEM pendant = Item(kPendant);
    pendant.addOption = 1;
    // An item with an end date (2023-11-14 22:13:20 UTC); a ring lists no classes.
    ITEM ring = Item(kRing);
    ring.periodItem = 1;
    ring.endTime = 1700000000u;

    const struct {
        const char* name;
        const ITEM* item;
        std::vector<Line> lines;
    } cases[] = {
        // The special option's line is the item texts' own (their fake writes the option and its values).
        {"weapon", &blade,
         {{"Short Blade +3", 1, 1}, H, {" Attack power: 10~20", 0, 1}, {" Durability: 25", 1, 1},
          {" Required level: 20", 2, 1}, H, {"Wizard", 0, 0}, {"Knight", 5, 0}, H, {"Option 19: 0 15", 1, 0}, H}},
        {"set armour", &armour,
         {{"Storm Leather Armor", 9, 1}, H, {" Defense: 12", 0, 1}, {"Strength +10", 1, 0}, H, H,
          {"Set Option", 3, 0}, H, H, {"Strength +5", 10, 0}, {"Agility +6", 10, 0}, {"Strength +20", 10, 0}, H, H}},
        {"socket item", &staff,
         {{"Socket Staff", 12, 1}, H, {" Attack power: 30~40", 0, 1}, H, H, {"Socket Option", 6, 0}, H,
          {"Socket 1: Fire(Attack up +5)", 1, 0}, {"Socket 2: No item applied", 10, 0}, H, {"Bonus socket option", 6, 0},
          H, {"Bonus attack +7", 1, 0}}},
        {"harmony", &kris, {{"Kris +5", 5, 1}, H, {" Sharp edge", 0, 1}, H, {"Attack power +12", 3, 1}, H, H}},
        {"add-option", &pendant,
         {{"Pendant of Life", 5, 1}, H, {" Life +50", 0, 1}, {" Lasts 1 h 0 m 0 s", 1, 1}, H, {"Life +50", 11, 1},
          {"Mana +30", 11, 1}, H, H}},
        {"timed item", &ring, {{"Ring of Time", 5, 1}, H, H, {"Period item", 13, 0}, {"2023-11-14  22:13", 1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int halfBefore = g_TooltipHalfLineCount;
        EXPECT_EQ(Tooltip(*c.item), c.lines);
        ASSERT_EQ(m_Box.boxes.size(), 1u);
        // The box below the point, centred text, framed; no line height, so nothing lifts it.
        const TooltipBoxRecorder::Box b = m_Box.boxes[0];
        EXPECT_EQ(b.x, 100);
        EXPECT_EQ(b.y, 220);
        EXPECT_EQ(b.lines, static_cast<int>(c.lines.size()));
        EXPECT_EQ(b.width, 0);
        EXPECT_EQ(b.align, 3);
        EXPECT_EQ(b.anchor, 0);
        EXPECT_EQ(b.frame, 1);
        // The socket block counts its own spacers.
        EXPECT_EQ(g_TooltipHalfLineCount - halfBefore, c.item == &staff ? 4 : 0);
    }

    // Expired, the end date gives way to its notice; an end date without its time shows no tooltip.
    ring.expired = 1;
    EXPECT_EQ(Tooltip(ring), (std::vector<Line>{{"Ring of Time", 5, 1}, H, H, {"Expired", 2, 0}}));
    ring.expired = 0;
    ring.endTime = 0;
    EXPECT_TRUE(Tooltip(ring).empty());
    EXPECT_TRUE(m_Box.boxes.empty());
    // The compact form of the quest list leaves out the set and socket blocks and grows upwards from y.
    EXPECT_EQ(Tooltip(staff, 0, true).size(), 4u);
    ASSERT_EQ(m_Box.boxes.size(), 1u);
    EXPECT_EQ(m_Box.boxes[0].y, 200);
    EXPECT_EQ(m_Box.boxes[0].anchor, 8);
}

TEST_F(ItemTooltipTest, LongTextsGoToTheSkillTreeWrapperTwoHundredUnitsWide) {
    // The record's texts are wrapped by the master skill tree's AddTooltipLines (mode 1: 200 units), in
    // the entry's colour and weight; a formatted text goes as it shows, its own percent sign kept.
    ITEM scroll = Item(kScroll);
    const std::vector<Line> lines = Tooltip(scroll);
    const std::string text = kLongText;
    EXPECT_EQ(fakes::Calls(),
              (std::vector<std::string>{"AddTooltipLines " + text + " mode 1 line 2 colour 0 bold 1",
                                        "AddTooltipLines Worth 25% mode 1 line 4 colour 1 bold 1 literal",
                                        "RenderTooltipBox 100,220 lines 6"}));
    // What the wrapper wrote stays in place: each piece with its blank (one line each from the fake).
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[2].text, " " + text.substr(0, text.find('#')));
    EXPECT_EQ(lines[3].text, " " + text.substr(text.find('#') + 1));
    EXPECT_EQ(lines[4], (Line{" Worth 25%", 1, 1}));
}

TEST_F(ItemTooltipTest, FormatCodesOfBundlesSocketsAndAddOptions) {
    Kind(7181);
    std::strcpy(g_ItemInfo[7181].name, "Jewel of Bless");
    ITEM bundle = Item(6174, 2);  // a bundle of level 2 holds 30 jewels
    ITEM sphere = Item(6244);     // the first seed sphere: option 0 at sphere level 1
    ITEM pendant = Item(kPendant);
    ITEM plain = Item(kKris);
    const struct {
        const ITEM* item;
        int code;
        const char* text;
        const char* expected;
    } cases[] = {
        {&bundle, 215, "%d x %s", "30 x Jewel of Bless"},
        {&plain, 215, "%d x %s", ""},  // no bundle
        {&sphere, 216, "Option: %s", "Option: Attack up"},
        {&sphere, 217, "Value: %s", "Value: +5"},
        {&pendant, 219, "Life +%d", "Life +50"},
        {&pendant, 220, "Then %d", "Then 50"},
        {&pendant, 221, "For %s", "For 1 h 0 m 0 s"},
    };
    for (const auto& c : cases) {
        int colour = 0;
        const int level = static_cast<int>((c.item->levelOption >> 3) & 15);
        EXPECT_EQ(FormatTooltipValue(c.text, &colour, nullptr, c.code, c.item, &g_ItemInfo[c.item->type], level),
                  c.expected)
            << c.code;
    }
    // Without the add-option table the add-option codes show nothing.
    g_pItemAddOptioninfo = nullptr;
    EXPECT_EQ(FormatTooltipValue("Life +%d", nullptr, nullptr, 219, &pendant, nullptr, 0), "");
}

TEST_F(ItemTooltipTest, PetItemsAskForTheirPetAndShowItsTooltip) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(57));
    g_TextTable.AddText(1187, "Guardian");
    fakes::g_iPointedInventorySlot = 8;  // the pet slot of the equipment
    ITEM guardian = Item(6660);
    BuildItemTooltipText(100, 200, &guardian, false, 0, false);
    // C1 A9: 1 for this pet, the window code, the pointed slot; sent plain.
    EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 6, 0xA9, 1, 0, 8}));
    // The pet code draws the tooltip.
    EXPECT_EQ(fakes::Calls(), (std::vector<std::string>{"BuildPetInfoTooltip 100,200 type 6660 slot kind 0"}));
    // In another window (the storage, code 1) it asks with that window's code and slot.
    fakes::g_iPointedWindowCode = 1;
    fakes::g_iPointedInventorySlot = 17;
    BuildItemTooltipText(140, 60, &guardian, false, 1, false);
    EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 6, 0xA9, 1, 1, 17}));
    // With no window's slot under the mouse the tooltip shows without asking.
    fakes::g_iPointedInventorySlot = -1;
    BuildItemTooltipText(100, 200, &guardian, false, 0, false);
    EXPECT_TRUE(wire.Quiet());
    EXPECT_EQ(fakes::Count("BuildPetInfoTooltip"), 3);
}

TEST_F(ItemTooltipTest, PersonalShopPricesAndTheirNotes) {
    ITEM kris = Item(kKris);
    kris.posX = 2;
    kris.posY = 1;  // slot 204 + 2 + 8
    fakes::g_PersonalShopPrices[214] = 1500000;
    fakes::g_iPersonalShopWindowKind = 2;  // another player's shop
    std::vector<Line> lines = Tooltip(kris, 4);
    ASSERT_GE(lines.size(), 5u);
    // The price by its size (written by the item texts, plain in their fake), the hero's shortfall, then
    // the title.
    EXPECT_EQ(fakes::Count("GetPersonalShopItemPrice"), 1);
    EXPECT_EQ(lines[0], (Line{"Price: 1500000", 3, 1}));
    EXPECT_EQ(lines[1], H);
    EXPECT_EQ(lines[2], (Line{"Not enough money", 2, 1}));
    EXPECT_EQ(lines[3], H);
    EXPECT_EQ(lines[4], (Line{"Kris", 5, 1}));
    // Colour bands of the price: 2 from ten million, 4 from a hundred thousand, 0 below.
    for (auto [price, colour] : {std::pair<int, int>{10000000, 2}, {100000, 4}, {99999, 0}}) {
        fakes::g_PersonalShopPrices[214] = price;
        EXPECT_EQ(Tooltip(kris, 5)[0].colour, colour) << price;
    }
    // Not a shop slot: no price.
    EXPECT_EQ(Tooltip(kris, 0)[0].text, "Kris");
    // The own shop without a price for the slot says so.
    fakes::g_PersonalShopPrices.clear();
    fakes::g_iPersonalShopWindowKind = 1;
    lines = Tooltip(kris, 4);
    EXPECT_EQ(lines[0], (Line{"No price set", 2, 1}));
}

TEST_F(ItemTooltipTest, TheNpcShopShowsItsBuyingOrSellingPrice) {
    g_TextTable.AddText(1620, "Sells for %s (%s)");
    WindowRecorder windows;
    ITEM kris = Item(kKris);
    g_ItemInfo[kKris].value = 12;
    auto price = [](const ITEM& item, int mode) {
        char out[32];
        FormatDecimalNumber(ComputeItemPrice(&item, mode), out, sizeof out, 0);
        return std::string(out);
    };
    ASSERT_NE(price(kris, 1), "0");
    EXPECT_EQ(Tooltip(kris)[0].text, "Kris");  // the shop is closed: no price
    windows.visible[12] = true;
    // In the title's colour and weight, then a spacer; selling quotes the taxed and the plain price.
    std::vector<Line> lines = Tooltip(kris);
    EXPECT_EQ(lines[0], (Line{"Price: " + price(kris, 1), 5, 1}));
    EXPECT_EQ(lines[1], H);
    EXPECT_EQ(lines[2].text, "Kris");
    m_Box.Clear();
    ClearTooltipLines();
    BuildItemTooltipText(100, 200, &kris, true, 0, false);
    ASSERT_EQ(m_Box.lines.size(), 1u);
    EXPECT_EQ(m_Box.lines[0][0].text, "Sells for " + price(kris, 0) + " (" + price(kris, 0) + ")");
}

TEST_F(ItemTooltipTest, TheBoxIsLiftedToEndAboveTheFrame) {
    ITEM armour = Item(kArmour);
    armour.setOption = 1;
    m_Box.lineHeight = 15;
    const int count = static_cast<int>(Tooltip(armour).size());
    ASSERT_GT(count, 0);
    int full = 0, half = 0;
    for (int i = 0; i < count; ++i) (g_TooltipText[i][0] == '\n' ? half : full)++;
    const int height = static_cast<int>((full * 15 + half * 7.5f) / (g_fScreenRateY / 1.1f));
    BuildItemTooltipText(100, 400, &armour, false, 0, false);
    EXPECT_EQ(m_Box.boxes.back().y, 420 - height);  // 420 would be passed
    BuildItemTooltipText(100, 10, &armour, false, 0, false);
    EXPECT_EQ(m_Box.boxes.back().y, 30);  // room enough: 20 below the point
}

}  // namespace
