// The skill table: the 88-byte SkillInfo record, its loader and the skill number predicates.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int MAX_SKILLS = 650;
constexpr size_t SKILL_INFO_FILE_SIZE = 88;

// One skill, fields in file order.
struct SkillInfo {
    char name[32];
    uint16_t requiredLevel;
    uint16_t damage;
    uint16_t manaCost;
    uint16_t abilityCost;
    uint32_t distance;
    int32_t coolDown;
    int32_t energyFactor;
    uint16_t requiredCommand;
    uint8_t setOptionKind;
    uint8_t useKind;
    int32_t baseSkill;
    uint8_t requiredCount;
    uint8_t guildRankFlags[3];
    uint8_t classFlags[7];
    uint8_t treeRow;
    uint16_t iconIndex;
    uint8_t skillType;
    uint8_t unused75;
    uint16_t requiredStrength;
    uint16_t unused78;
    uint16_t requiredAgility;
    uint8_t unused82[3];
    uint8_t treeGroup;
    uint16_t buffNumber;
};
static_assert(sizeof(SkillInfo) == 88, "SkillInfo keeps the file layout");

// 650 records, allocated and zeroed by start-up.
extern SkillInfo* g_SkillInfo;
// Every read of the table goes through here: a number outside it (or no table yet) answers from a zeroed record.
const SkillInfo& SkillInfoOf(int number);

bool LoadSkillTable(const char* fileName);
void ReadSkillInfoRecord(const uint8_t* bytes, SkillInfo* out);
void WriteSkillInfoRecord(const SkillInfo& in, uint8_t* bytes);

bool IsValidSkill(int number);
bool IsSkillOfType(int number, int type);
bool IsSkillType3(int number);
bool IsSkillType1(int number);
// Energy a skill needs for a hero of the base class (0: none).
int GetSkillEnergyRequirement(int number, int baseClass);
