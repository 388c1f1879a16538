// What a newcomer meets in the sample set: no gate strands anyone (every world a gate leads to has a way
// back to the town open at any level), the town's fighting monsters stand outside its safe zone with the
// weak ones nearest, ready-made characters stand at the levels the features ask, and every item a newcomer
// starts with or can buy has a tooltip with the shop's price line, and every class wears its starting
// weapon at level 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/rules_fixture.h"
#include "data/small_tables.h"
#include "data/items/set_item_options.h"
#include "data/items/tooltip_tables.h"
#include "data/skill_table.h"
#include "data/world_number.h"
#include "platform/paths.h"
#include "world/terrain_queries.h"
#include "world/world_fatal.h"
#include "world_behaviours/map_process.h"
#include "devserver/items/bag.h"
#include "devserver/items/starting_items.h"
#include "devserver/world/class_skills.h"
#include "devserver/world/fight_rules.h"
#include "devserver/store/store.h"

namespace {

constexpr int kTown = 0;
// The town's safe zone in the sample attributes.
constexpr int kSafeX1 = 118, kSafeX2 = 142, kSafeY1 = 113, kSafeY2 = 137;

class SampleGates : public ::testing::Test {
protected:
    void SetUp() override {
        m_pSaved = g_GateInfo;
        g_GateInfo = m_Gates.data();
        ASSERT_TRUE(LoadGateTable((std::string(VASK_BINARY_DIR) + "/run/Data/Gate.bmd").c_str()));
    }
    void TearDown() override { g_GateInfo = m_pSaved; }
    std::vector<GateInfo> m_Gates = std::vector<GateInfo>(MAX_GATES);
    GateInfo* m_pSaved = nullptr;
};

TEST_F(SampleGates, EveryWorldAGateLeadsToHasAWayToTheTownOpenAtAnyLevel) {
    std::set<int> reached, homeward;
    for (const GateInfo& g : m_Gates) {
        if (g.kind != 1 || g.target >= MAX_GATES) continue;
        const GateInfo& to = m_Gates[g.target];
        if (g.world == kTown && to.world != kTown) reached.insert(to.world);
        if (g.world != kTown && to.world == kTown && g.minLevel == 0) homeward.insert(g.world);
    }
    ASSERT_FALSE(reached.empty());
    for (int world : reached) EXPECT_TRUE(homeward.count(world)) << "world " << world << " has no way home";
}

// A gate's entrance is marked on the ground: its tiles are rock (layer value 7), the grass round it not.
TEST_F(SampleGates, AGatesEntranceIsMarkedOnTheGround) {
    const GateInfo& gate = m_Gates[1];
    ASSERT_EQ(gate.kind, 1);
    ASSERT_EQ(gate.world, kTown);
    std::vector<uint8_t> map;
    ASSERT_TRUE(ReadEncodedWorldFile((std::string(VASK_BINARY_DIR) + "/run/Data/World1/EncTerrain1.map").c_str(), map));
    ASSERT_GE(map.size(), 2u + 256u * 256u);
    const auto layer1 = [&](int x, int y) { return map[2 + static_cast<size_t>(GetTerrainIndex(x, y))]; };
    for (int y = gate.y1; y <= gate.y2; ++y)
        for (int x = gate.x1; x <= gate.x2; ++x) EXPECT_EQ(layer1(x, y), 7) << x << "," << y;
    EXPECT_NE(layer1(gate.x1 - 2, gate.y1 - 2), 7);
    EXPECT_NE(layer1(gate.x2 + 2, gate.y2 + 2), 7);
}

// The worlds a player can be led to: by a gate, the behaviour registry, or a world module of the client
// (the modules' own worlds, as their code names them).
TEST_F(SampleGates, EveryWorldAGateTheRegistryOrAModuleLeadsToHasData) {
    std::set<int> worlds = {30, 31, 33, 34, 35, 37, 38, 39, 40, 41, 42, 51, 54, 56, 64, 73, 74};
    for (const GateInfo& g : m_Gates)
        if (g.kind == 2) worlds.insert(g.world);
    MapProcess registry;
    registry.RegisterMaps();
    for (int world = 0; world < 256; ++world)
        if (registry.HasWorld(world)) worlds.insert(world);
    for (int world : worlds) {
        const int folder = CMapManager::GetFolderNumber(world);
        const std::string terrain = std::string(VASK_BINARY_DIR) + "/run/Data/World" + std::to_string(folder) +
                                    "/EncTerrain" + std::to_string(folder) + ".map";
        EXPECT_TRUE(platform::FileExists(terrain.c_str())) << "world " << world << " has no data";
    }
}

TEST(SampleSpawns, TheTownsMonstersStandOutsideItsSafeZoneTheWeakOnesNearest) {
    // Monster types and levels of the sample set, then the town's spawns of those types.
    std::map<int, int> levels;
    std::ifstream monsters(std::string(VASK_BINARY_DIR) + "/run/Data/Server/monsters.txt");
    for (std::string line; std::getline(monsters, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        int type = 0, level = 0;
        if (row >> type >> level) levels[type] = level;
    }
    std::ifstream spawns(std::string(VASK_BINARY_DIR) + "/run/Data/Server/spawns.txt");
    int fighters = 0, nearestWeak = 1000, nearestStrong = 1000;
    for (std::string line; std::getline(spawns, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        int world = 0, type = 0, x = 0, y = 0;
        if (!(row >> world >> type >> x >> y) || world != kTown || !levels.count(type)) continue;
        ++fighters;
        EXPECT_FALSE(x >= kSafeX1 && x <= kSafeX2 && y >= kSafeY1 && y <= kSafeY2)
            << "monster type " << type << " at " << x << "," << y << " stands where no one fights";
        const int out = std::max({kSafeX1 - x, x - kSafeX2, kSafeY1 - y, y - kSafeY2});
        int& nearest = levels[type] <= 5 ? nearestWeak : nearestStrong;
        nearest = std::min(nearest, out);
    }
    EXPECT_GE(fighters, 3);
    EXPECT_LE(nearestWeak, 4) << "no weak monster just outside the safe zone";
    EXPECT_LT(nearestWeak, nearestStrong) << "a strong monster stands nearer the zone than the weak ones";
}

TEST(SampleCharacters, TheReadyMadeCharactersStandAtTheLevelsOfTradeDuelAndHelper) {
    std::string error;
    ASSERT_TRUE(OpenDevStore(std::string(VASK_BINARY_DIR) + "/run/Data/Server/world.db", &error)) << error;
    struct Expected {
        const char* account;
        const char* name;
        int level;
    };
    for (const Expected& e : {Expected{"sable", "Sablewind", 30}, Expected{"sable", "Keeneye", 80},
                              Expected{"rook", "Rookwood", 30}, Expected{"rook", "Briarveil", 30}}) {
        SCOPED_TRACE(e.name);
        int level = 0;
        for (const DevCharacter& c : LoadDevCharacters(e.account))
            if (c.name == e.name) level = c.level;
        EXPECT_EQ(level, e.level);
        DevProgress p;
        ASSERT_TRUE(LoadDevCharacterProgress(e.name, &p));
        EXPECT_GT(p.zen, 0u);
        int base = -1;
        for (const DevCharacter& c : LoadDevCharacters(e.account))
            if (c.name == e.name) base = c.serverClass >> 5;
        const DevProgress start = DevStartProgress(base);
        const uint32_t spent = p.strength - start.strength + p.agility - start.agility + p.vitality - start.vitality +
                               p.energy - start.energy;
        EXPECT_EQ(p.points + spent, static_cast<uint32_t>((e.level - 1) * DEV_LEVEL_UP_POINTS))
            << "the points of its levels, spent on its statistics or unspent";
        EXPECT_GT(p.points, 0u) << "some points left for the player to spend";
        EXPECT_GE(LoadDevItems(e.name).size(), 3u) << "a weapon and potions in the bag";
    }
    CloseDevStore();
}

// The client draws no tooltip, and so no price, for an item without a tooltip record.
TEST(SampleItems, EveryItemCarriedFromTheStartOrSoldInAShopHasATooltipWithAPrice) {
    ItemTooltipTables tables;
    ASSERT_TRUE(tables.LoadItemTable((std::string(VASK_BINARY_DIR) + "/run/Data/Local/TooltipItem.bmd").c_str()));
    tables.BuildItemMap();
    const struct {
        const char* file;
        int skipped;  // columns before the item group
    } lists[] = {{"shops.txt", 1}, {"starting_items.txt", 0}};
    int items = 0;
    for (const auto& list : lists) {
        std::ifstream in(std::string(VASK_SOURCE_DIR) + "/tools/datakit/sample/" + list.file);
        ASSERT_TRUE(in.good()) << list.file;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream row(line);
            int skipped = 0, group = -1, index = -1;
            for (int i = 0; i < list.skipped; ++i) row >> skipped;
            if (!(row >> group >> index)) continue;
            ++items;
            const TooltipItemRecord* record = tables.FindItem(group * 512 + index);
            ASSERT_NE(record, nullptr) << list.file << ": item " << group << "/" << index << " has no tooltip";
            EXPECT_EQ(record->noPrice, 0) << list.file << ": item " << group << "/" << index << " shows no price";
        }
    }
    EXPECT_GE(items, 5);
}

// The sample town's NPCs carry names in the script of the rest of its texts: a player of the sample set
// reads every one (Hangul keeps its own test of the font path, with the text context). The guild keeper
// keeps his Hangul name: the client opens the guild-creation window only on the keyed line of a speaker
// of exactly that name.
TEST(SampleNpcs, EveryNpcNameIsInTheLatinScript) {
    constexpr int kGuildKeeper = 241;
    std::vector<NpcNameEntry> saved(g_NpcNames, g_NpcNames + MAX_NPC_NAMES);
    const int savedCount = g_NpcNameCount;
    ASSERT_TRUE(LoadNpcNames((std::string(VASK_BINARY_DIR) + "/run/Data/Local/NpcName.txt").c_str()));
    EXPECT_GT(g_NpcNameCount, 5);
    for (int i = 0; i < g_NpcNameCount; ++i) {
        const NpcNameEntry& n = g_NpcNames[i];
        const bool latin = std::all_of(n.name, n.name + strnlen(n.name, sizeof n.name),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (n.type == kGuildKeeper) {
            EXPECT_STREQ(n.name, "\xB1\xE6\xB5\xE5 \xB8\xB6\xBD\xBA\xC5\xCD") << "the name the client listens for";
            continue;
        }
        EXPECT_TRUE(latin) << "the name of NPC type " << n.type << " is in another script";
    }
    std::copy(saved.begin(), saved.end(), g_NpcNames);
    g_NpcNameCount = savedCount;
}

// The client's own rules: the class grades and the requirements of the item at its level, against the
// statistics the dev server gives a new character of each base class.
class SampleStartingItems : public RulesTest {
protected:
    // The lowest class grade from which the base class wears a new item of the kind once the hero's level
    // and statistics meet its requirements; 0 when no grade does.
    int GradeWearing(int type, int base) {
        const ITEM item = Make(type);
        HeroAttributes& h = Hero();
        h.level = std::max<int>(1, item.requiredLevel);
        h.strength = item.requiredStrength;
        h.agility = item.requiredAgility;
        h.energy = item.requiredEnergy;
        h.vitality = item.requiredVitality;
        h.command = item.requiredCommand;
        const uint8_t gradeBits[] = {0, 0x08, 0x18};
        for (int grade = 1; grade <= 3; ++grade) {
            SetHeroClass(static_cast<uint8_t>(base | gradeBits[grade - 1]));
            if (CanHeroUseItem(&item)) return grade;
        }
        return 0;
    }
    // The lowest class grade from which the base class wears every one of the kinds; 0 when no grade does.
    int GradeWearingAll(const std::vector<int>& types, int base) {
        int highest = 0;
        for (int type : types) {
            const int grade = GradeWearing(type, base);
            if (grade == 0) return 0;
            highest = std::max(highest, grade);
        }
        return highest;
    }
};

TEST_F(SampleStartingItems, EveryClassWearsEachStartingItemMadeToBeWornAndHoldsAWeapon) {
    const std::string run = std::string(VASK_BINARY_DIR) + "/run";
    ASSERT_TRUE(LoadItemTable((run + "/Data/Local/Item.bmd").c_str()));
    InitDevBags(run);
    InitDevStartingItems(run);
    ASSERT_FALSE(DevStartingItems().empty());
    for (int base = 0; base < 7; ++base) {
        const DevProgress start = DevStartProgress(base);
        HeroAttributes& h = Hero();
        h.level = 1;
        h.strength = static_cast<int32_t>(start.strength);
        h.agility = static_cast<int32_t>(start.agility);
        h.vitality = static_cast<int32_t>(start.vitality);
        h.energy = static_cast<int32_t>(start.energy);
        h.command = static_cast<int32_t>(start.command);
        SetHeroClass(static_cast<uint8_t>(base));
        int weapons = 0;
        for (const DevStoredItem& carried : DevStartingItems()) {
            const ItemInfo& kind = g_ItemInfo[carried.type];
            // Potions and jewels have no slot of the twelve.
            if (kind.equipSlot >= MAX_EQUIPMENT) continue;
            const ITEM item = Make(carried.type, carried.level, 0, 0, 0, carried.durability);
            EXPECT_TRUE(CanHeroUseItem(&item)) << "base class " << base << " cannot wear item " << carried.type
                                               << " (strength " << item.requiredStrength << " of " << h.strength
                                               << ", agility " << item.requiredAgility << " of " << h.agility << ")";
            if (kind.equipSlot == 0 && CanHeroUseItem(&item)) ++weapons;
        }
        EXPECT_GE(weapons, 1) << "base class " << base << " starts with no weapon it can hold";
    }
}

// A weapon skill is cast only from an item carrying it. Each skill of a base class that an item kind
// carries (given from the first entry, or the class named for it by the skill table) comes with kinds the
// class may wear and none it may not; a skill given from the first entry comes with one worn from the
// first class grade.
TEST_F(SampleStartingItems, EveryClassWearsTheItemsCarryingItsSkills) {
    const std::string run = std::string(VASK_BINARY_DIR) + "/run";
    ASSERT_TRUE(LoadItemTable((run + "/Data/Local/Item.bmd").c_str()));
    std::vector<SkillInfo> skills(MAX_SKILLS);
    SkillInfo* const savedSkills = g_SkillInfo;
    g_SkillInfo = skills.data();
    const bool skillsRead = LoadSkillTable((run + "/Data/Local/Skill.bmd").c_str());
    g_SkillInfo = savedSkills;
    ASSERT_TRUE(skillsRead);
    InitDevClassSkills(run);
    std::map<int, std::vector<int>> carriers;  // skill: the item kinds carrying it
    for (int type = 0; type < MAX_ITEM_TYPES; ++type)
        if (g_ItemInfo[type].skillNumber != 0) carriers[g_ItemInfo[type].skillNumber].push_back(type);
    int checked = 0;
    for (int base = 0; base < 7; ++base) {
        std::map<int, bool> own;  // skill: given from the first entry
        for (const auto& [skill, kinds] : carriers)
            if (skill < MAX_SKILLS && skills[static_cast<size_t>(skill)].classFlags[base]) own[skill] = false;
        for (uint16_t skill : DevClassSkills(base))
            if (carriers.count(skill)) own[skill] = true;
        for (const auto& [skill, first] : own) {
            int lowest = 0;
            for (int type : carriers[skill]) {
                const int grade = GradeWearing(type, base);
                EXPECT_NE(grade, 0) << "base class " << base << " cannot wear item " << type << " of its skill " << skill;
                if (grade != 0 && (lowest == 0 || grade < lowest)) lowest = grade;
            }
            if (first) EXPECT_EQ(lowest, 1) << "base class " << base << " wears no item of its first skill " << skill;
            ++checked;
        }
    }
    InitDevClassSkills("");
    EXPECT_GE(checked, 4) << "the blades' and the bows' skills";
}

// A ready-made character is a first-grade hero of its class: each item it carries that has a slot of the
// twelve is one its class wears from the first grade.
TEST_F(SampleStartingItems, EachReadyMadeCharactersClassWearsWhatItCarries) {
    const std::string run = std::string(VASK_BINARY_DIR) + "/run";
    ASSERT_TRUE(LoadItemTable((run + "/Data/Local/Item.bmd").c_str()));
    std::string error;
    ASSERT_TRUE(OpenDevStore(run + "/Data/Server/world.db", &error)) << error;
    int worn = 0;
    for (const char* account : {"sable", "rook"}) {
        for (const DevCharacter& c : LoadDevCharacters(account)) {
            const int base = c.serverClass >> 5;
            for (const DevStoredItem& carried : LoadDevItems(c.name)) {
                if (g_ItemInfo[carried.type].equipSlot >= MAX_EQUIPMENT) continue;
                ++worn;
                EXPECT_EQ(GradeWearing(carried.type, base), 1)
                    << c.name << " (base class " << base << ") carries item " << carried.type << " it cannot wear";
            }
        }
    }
    CloseDevStore();
    EXPECT_GE(worn, 3) << "each ready-made character's weapon";
}

// A ready-made character wears and uses each item it carries that has a slot of the twelve, by the
// client's rules, at its own level and with its own statistics as the store keeps them; and its bag holds
// each item where it stands, by the item's size, inside the bag and over no cell of another.
TEST_F(SampleStartingItems, EachReadyMadeCharacterUsesWhatItCarriesAndItsBagCoversNoCellTwice) {
    const std::string run = std::string(VASK_BINARY_DIR) + "/run";
    ASSERT_TRUE(LoadItemTable((run + "/Data/Local/Item.bmd").c_str()));
    InitDevBags(run);
    std::string error;
    ASSERT_TRUE(OpenDevStore(run + "/Data/Server/world.db", &error)) << error;
    int characters = 0, worn = 0;
    for (const char* account : {"sable", "rook"}) {
        for (const DevCharacter& c : LoadDevCharacters(account)) {
            SCOPED_TRACE(c.name);
            ++characters;
            DevProgress p;
            ASSERT_TRUE(LoadDevCharacterProgress(c.name, &p));
            HeroAttributes& h = Hero();
            h.level = static_cast<int16_t>(p.level);
            h.strength = static_cast<int32_t>(p.strength);
            h.agility = static_cast<int32_t>(p.agility);
            h.vitality = static_cast<int32_t>(p.vitality);
            h.energy = static_cast<int32_t>(p.energy);
            h.command = static_cast<int32_t>(p.command);
            SetHeroClass(static_cast<uint8_t>(c.serverClass >> 5));
            std::vector<DevStoredItem> bag;
            for (const DevStoredItem& carried : LoadDevItems(c.name)) {
                ASSERT_GE(carried.place, DEV_FIRST_BAG_SLOT) << "item " << carried.type << " is worn, not carried";
                bag.push_back(carried);
                bag.back().place -= DEV_FIRST_BAG_SLOT;
                if (g_ItemInfo[carried.type].equipSlot >= MAX_EQUIPMENT) continue;
                ++worn;
                const ITEM item = Make(carried.type, carried.level, 0, 0, 0, carried.durability);
                EXPECT_TRUE(CanHeroUseItem(&item))
                    << "item " << carried.type << " +" << carried.level << " asks level " << item.requiredLevel
                    << ", strength " << item.requiredStrength << ", agility " << item.requiredAgility << ", energy "
                    << item.requiredEnergy << ", vitality " << item.requiredVitality << " of a hero of level " << h.level
                    << " with " << h.strength << ", " << h.agility << ", " << h.energy << ", " << h.vitality;
            }
            for (const DevStoredItem& item : bag)
                EXPECT_TRUE(FitsInDevGrid(bag, DEV_BAG_COLUMNS, DEV_BAG_ROWS, item.place, item.type, item.place))
                    << "item " << item.type << " in bag cell " << item.place << " leaves the bag or covers another";
        }
    }
    CloseDevStore();
    EXPECT_EQ(characters, 4);
    EXPECT_GE(worn, 5) << "each ready-made character's weapon or book, and the archer's arrows";
}

// A set's class digit is read per base class: 0 not meant for it, 1 meant for it, 2 after its second-class
// change. A class the set is meant for wears every part of the set by the grade its digit names.
TEST_F(SampleStartingItems, EachSetIsMeantOnlyForClassesThatWearItsParts) {
    const std::string run = std::string(VASK_BINARY_DIR) + "/run";
    ASSERT_TRUE(LoadItemTable((run + "/Data/Local/Item.bmd").c_str()));
    auto sets = std::make_unique<CSItemOption>();
    ASSERT_TRUE(sets->OpenItemSetType((run + "/Data/Local/ItemSetType.bmd").c_str()));
    ASSERT_TRUE(sets->OpenItemSetOption((run + "/Data/Local/ItemSetOption.bmd").c_str()));
    std::map<int, std::vector<int>> parts;  // set number: the item kinds in it, either tier
    for (int type = 0; type < MAX_ITEM_TYPES; ++type)
        for (int tier = 1; tier <= 2; ++tier)
            if (const int set = sets->GetSetNumber(type, tier); set > 0 && set < SET_OPTION_RECORDS)
                parts[set].push_back(type);
    ASSERT_GE(parts.size(), 4u);
    for (const auto& [set, kinds] : parts) {
        const ItemSetOptionRecord& option = sets->GetSetOption(set);
        SCOPED_TRACE(std::string(option.name, strnlen(option.name, sizeof option.name)));
        int meant = 0;
        for (int base = 0; base < 7; ++base) {
            const int digit = option.classes[base];
            if (digit == 0) continue;
            ++meant;
            const int grade = GradeWearingAll(kinds, base);
            EXPECT_TRUE(grade != 0 && grade <= digit)
                << "meant for base class " << base << " from grade " << digit << ", which wears all its parts "
                << (grade ? "from grade " + std::to_string(grade) : std::string("at no grade"));
        }
        EXPECT_GE(meant, 1) << "meant for no class";
    }
}

}  // namespace
