// The dev server's fight rules: the monster table, the one damage formula, the one experience formula,
// what a level gives, and the frames of a blow and a death.
#include "devserver/world/fight_rules.h"

#include <algorithm>
#include <climits>

#include "common/text_rows.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"

namespace {

// LoadDevMonsterTypes reads the fields by position, so a new column needs this count, its own
// check and its own index there.
constexpr size_t COLUMNS = 14;

}  // namespace

// The list is emptied first, so an unreadable file leaves it empty. A rejected row does not change
// the result, which tells only whether the file was read.
bool LoadDevMonsterTypes(const std::string& path, std::vector<DevMonsterType>* types) {
    types->clear();
    const TextRows table = ReadTextRows(path, COLUMNS);
    for (const std::string& error : table.errors) LogEvent("fight: %s", error.c_str());
    for (const TextRow& row : table.rows) {
        long v[COLUMNS] = {};
        // The count stops at the first field that is no whole number from 0 to INT_MAX, so the
        // narrowing casts below lose nothing.
        size_t read = 0;
        while (read < COLUMNS && ParseTextNumber(row.fields[read], 10, 0, INT_MAX, &v[read])) ++read;
        // The field count is tested first. Minimum damage may not exceed maximum, life and
        // interval must be at least 1, and an index above 511 would run into the next group's
        // types.
        if (read < COLUMNS || v[3] > v[4] || v[2] < 1 || v[7] < 1 || v[10] > 15 || v[11] > 511 || v[12] > 15 ||
            v[13] > 100) {
            LogEvent("fight: %s", TextRowError(path, row, "not a monster row").c_str());
            continue;
        }
        DevMonsterType t;
        t.type = static_cast<int>(v[0]);
        t.level = static_cast<int>(v[1]);
        t.life = static_cast<int>(v[2]);
        t.minDamage = static_cast<int>(v[3]);
        t.maxDamage = static_cast<int>(v[4]);
        t.range = static_cast<int>(v[5]);
        t.defence = static_cast<int>(v[6]);
        t.intervalMs = static_cast<int>(v[7]);
        t.experience = static_cast<int>(v[8]);
        t.zen = static_cast<int>(v[9]);
        // Group 14, index 3 becomes 14 * 512 + 3 = 7171.
        t.itemType = static_cast<int>(v[10] * 512 + v[11]);
        t.itemLevel = static_cast<int>(v[12]);
        t.itemChance = static_cast<int>(v[13]);
        types->push_back(t);
    }
    return table.read;
}

// The span counts both ends, so the maximum can be rolled: 10 to 14 spans 5, roll 7 leaves 2, the
// blow is 12, and defence 5 lets 7 through. A maximum below the minimum gives a span of 1, so the
// blow is the minimum.
int DevDamage(int minDamage, int maxDamage, int defence, int roll) {
    const int span = std::max(1, maxDamage - minDamage + 1);
    const int blow = minDamage + (roll < 0 ? -roll : roll) % span;
    return std::max(0, blow - defence);
}

// Multiplying before halving keeps the half: level 1 gives 6, or 9 with a skill.
int DevHeroMinDamage(int level, bool skill) {
    const int base = 4 + 2 * level;
    return skill ? base * 3 / 2 : base;
}

int DevHeroMaxDamage(int level, bool skill) {
    const int base = 8 + 3 * level;
    return skill ? base * 3 / 2 : base;
}

// A table value of 200 for a level 20 monster gives a level 23 hero 200 * 7 / 10 = 140. From ten
// levels above, the kill gives nothing.
int DevKillExperience(int tableExperience, int monsterLevel, int heroLevel) {
    const int above = std::min(10, std::max(0, heroLevel - monsterLevel));
    return tableExperience * (10 - above) / 10;
}

// Level 1 needs 40 * 1 * 6 = 240 and level 10 needs 6000; a level below 1 counts as 1.
uint64_t DevNextLevelExperience(int level) {
    const uint64_t l = static_cast<uint64_t>(std::max(1, level));
    return 40 * l * (l + 5);
}

int DevMaxLife(int level) { return 60 + 5 * (std::max(1, level) - 1); }
int DevMaxMana(int level) { return 20 + 3 * (std::max(1, level) - 1); }
// A twentieth rounds down to 0 for a maximum under 20, so at least 1 is given.
int DevRegenStep(int maximum) { return std::max(1, maximum / 20); }

void BuildDevDamage(CStreamPacketEngine& e, uint16_t key, int damage, uint32_t life, uint32_t shield) {
    e.Init(0xC1, 0x11);
    e.AddWordBE(key, false);
    e.AddZeros(2, false);
    e.AddByte(0, false);  // kind 0: a plain blow
    e.AddZeros(4, false);
    e.AddDword(life, false).AddDword(shield, false);
    // A negative damage would turn into a huge unsigned number, so it is sent as 0.
    e.AddDword(static_cast<uint32_t>(std::max(0, damage)), false).AddDword(0, false);
}

void BuildDevDeath(CStreamPacketEngine& e, uint16_t key, uint16_t skill, uint16_t killerKey) {
    e.Init(0xC1, 0x17);
    e.AddWordBE(key, false).AddWordBE(skill, false).AddWordBE(killerKey, false);
}

// For the transformation ring the level itself is the monster type, so level 3 shows type 3, while
// level 2 and those above 5 transform nobody.
int DevTransformationOf(int type, int level) {
    if (type == DEV_FIGURE_RING) return level == 0 ? DEV_FIGURE_TYPE : -1;
    if (type == DEV_CAROL_RING) return level == 0 ? DEV_CAROL_TYPE : -1;
    return type == DEV_TRANSFORM_RING && (level == 0 || level == 1 || level == 3 || level == 4 || level == 5) ? level : -1;
}

void BuildDevHeroSpeedEffect(CStreamPacketEngine& e, uint8_t kind, uint16_t value) {
    e.Init(0xC1, 0x29);
    e.AddByte(kind, false).AddWord(value, false);
}

bool DevPotionRestores(int type, int maxLife, int maxMana, int* life, int* mana) {
    // Group 14: indexes 0 to 3 give back life, 4 to 6 mana, each a larger share than the one before.
    constexpr int kPotions = 14 * 512;
    // Index 2 gives back 45 percent of the life, 47 of 105, and index 5 gives 40 percent of the
    // mana.
    const int index = type - kPotions;
    if (index < 0 || index > 6) return false;
    *life = index <= 3 ? maxLife * (index + 1) * 15 / 100 : 0;
    *mana = index >= 4 ? maxMana * (index - 3) * 20 / 100 : 0;
    return true;
}
