// The dev server's class skills, read from the run folder's table, and the skill list frame.
#include "devserver/world/class_skills.h"

#include <algorithm>
#include <bitset>

#include "common/text_rows.h"
#include "data/items/item_table.h"
#include "devserver/items/bag.h"
#include "devserver/store/store.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "devserver/request_log.h"

namespace {

// A C1 frame holds 6 bytes before the entries and 4 a skill.
constexpr size_t MAX_CLASS_SKILLS = 60;
constexpr int BASE_CLASSES = 7;

std::vector<uint16_t> s_Skills[BASE_CLASSES];
constexpr int kSkillNumbers = 650;  // a class skill row's number is at most 649
// The skills some item kind carries, taken from the item table once with the class skills.
std::bitset<kSkillNumbers> s_WeaponSkills;

constexpr int kHands = 2;  // wire slots 0 and 1: the right and the left hand

// The skill an item of the type carries with its skill option; 0 for none (or without the item table).
int SkillOfKind(int type) {
    const ItemInfo* table = DevItemTable();
    return table && type >= 0 && type < MAX_ITEM_TYPES ? table[type].skillNumber : 0;
}

void TakeWeaponSkills() {
    s_WeaponSkills.reset();
    for (int type = 0; type < MAX_ITEM_TYPES; ++type) {
        const int skill = SkillOfKind(type);
        if (skill > 0 && skill < kSkillNumbers) s_WeaponSkills.set(static_cast<size_t>(skill));
    }
}

bool IsWeaponSkill(uint16_t skill) { return skill < kSkillNumbers && s_WeaponSkills.test(skill); }

bool HandCarries(const std::vector<DevStoredItem>& items, uint16_t skill) {
    for (const DevStoredItem& item : items)
        if (item.place >= 0 && item.place < kHands && item.skill && SkillOfKind(item.type) == skill) return true;
    return false;
}

}  // namespace

void InitDevClassSkills(const std::string& dataDir) {
    for (std::vector<uint16_t>& skills : s_Skills) skills.clear();
    TakeWeaponSkills();
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Server\\class_skills.txt").c_str());
    // base class, skill number
    const TextRows table = ReadTextRows(path, 2);
    for (const std::string& error : table.errors) LogEvent("class skills: %s", error.c_str());
    for (const TextRow& row : table.rows) {
        long baseClass = 0, skill = 0;
        if (!ParseTextNumber(row.fields[0], 10, 0, BASE_CLASSES - 1, &baseClass) ||
            !ParseTextNumber(row.fields[1], 10, 1, 649, &skill)) {
            LogEvent("class skills: %s", TextRowError(path, row, "not a class skill row").c_str());
            continue;
        }
        std::vector<uint16_t>& skills = s_Skills[baseClass];
        if (skills.size() >= MAX_CLASS_SKILLS) {
            LogEvent("class skills: %s", TextRowError(path, row, "more skills than a list frame holds").c_str());
            continue;
        }
        skills.push_back(static_cast<uint16_t>(skill));
    }
}

std::vector<uint16_t> DevClassSkills(int baseClass) {
    if (baseClass < 0 || baseClass >= BASE_CLASSES) return {};
    return s_Skills[baseClass];
}

std::vector<uint16_t> DevHeroSkills(int baseClass, const std::vector<DevStoredItem>& items) {
    std::vector<uint16_t> skills;
    for (uint16_t skill : DevClassSkills(baseClass))
        if (!IsWeaponSkill(skill) || HandCarries(items, skill)) skills.push_back(skill);
    return skills;
}

void BuildDevSkillList(CStreamPacketEngine& e, const std::vector<uint16_t>& skills) {
    const size_t count = std::min(skills.size(), MAX_CLASS_SKILLS);
    e.Init(0xC1, 0xF3);
    e.AddByte(0x11, false);
    e.AddByte(static_cast<uint8_t>(count), false).AddByte(0, false);
    for (size_t i = 0; i < count; ++i) {
        e.AddByte(static_cast<uint8_t>(i), false);
        e.AddWord(skills[i], false).AddByte(0, false);
    }
}
