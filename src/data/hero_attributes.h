// The hero's attribute record: server values, values derived from stats and equipment, and the rules.
#pragma once
#include <cstdint>

#include "data/items/item_record.h"

constexpr int MAX_HERO_SKILLS = 650;
constexpr int MAX_EQUIPMENT = 12;

struct HeroAttributes {
    uint8_t classCode;  // base class in bits 0-2, grade bits 3 and 4
    uint16_t level;
    int32_t levelUpPoints;
    int32_t experience;
    int32_t nextExperience;
    int32_t strength;
    int32_t agility;
    int32_t vitality;
    int32_t energy;
    int32_t command;
    int32_t life;
    int32_t mana;
    int32_t maxLife;
    int32_t maxMana;
    int32_t shield;
    int32_t maxShield;
    uint16_t attackRateByLevel;
    uint16_t defenseRateByLevel;
    uint16_t addedStrength;
    uint16_t addedAgility;
    uint16_t addedVitality;
    uint16_t addedEnergy;
    uint16_t addedExtra1;  // cleared with the others
    uint16_t addedExtra2;
    uint16_t addedCommand;
    uint16_t ability;
    int32_t maxAbility;
    uint16_t attackSpeed;
    uint16_t attackRate;
    uint16_t attackDamageMin1;
    uint16_t attackDamageMax1;
    uint16_t attackDamageMin2;
    uint16_t attackDamageMax2;
    uint16_t magicSpeed;
    uint16_t magicDamageMin;
    uint16_t magicDamageMax;
    uint16_t secondMagicDamageMin;
    uint16_t secondMagicDamageMax;
    uint16_t defenseRate;
    uint16_t defense;
    uint16_t magicDefense;
    uint16_t walkSpeed;
    uint8_t skillCount;
    uint8_t useKindSkillCount;  // listed skills whose record's use kind is 1
    uint16_t skills[MAX_HERO_SKILLS];
    int32_t coolDowns[MAX_HERO_SKILLS];
    ITEM equipment[MAX_EQUIPMENT];
    int32_t money;
    int32_t storageMoney;
    uint8_t effectFlag;   // bits 0, 1 and 3: the three timed effects run
    uint8_t statusFlags;  // bits 0 to 3 tint the hero's body
    uint8_t skillFlag;
    uint8_t extraSkillCost;  // added to a class-2 skill's mana while buff 6 is on the hero
    uint8_t releaseCounter;  // one more for each counted skill and arrow volley the hero releases
    uint16_t addedPoints;    // statistic points added by fruit, and their maximum
    uint16_t maxAddedPoints;
    uint16_t removedPoints;  // statistic points taken back, and their maximum
    uint16_t maxRemovedPoints;
    uint16_t resetCount;
    uint8_t expansionCount;  // opened inventory expansion pages

    void CalculateAttackDamage();
    void CalculateMagicDamage();
    void CalculateClass5Damage();
    void CalculateAttackRate();
    void CalculateDefenseRate();
    void CalculateDefense();
    void CalculateMagicDefense();
    void CalculateWalkSpeed();
    void CalculateLevelDefenseRate();
    void CalculateLevelAttackRate();
    void ClearAddedStats();
    void ApplyBuffStatBonuses();
    bool HasBrokenEquipment() const;
};

// A statistic's total: the server's base value plus the added value, cut to 16 bits (the sum wraps).
inline uint16_t StatTotal(int32_t base, uint16_t added) {
    return static_cast<uint16_t>(static_cast<uint32_t>(base) + added);
}

// The five statistics that item requirements name, each as StatTotal counts it: the wear rule and the
// tooltip's shortfall lines read these.
struct StatTotals {
    int strength, agility, vitality, energy, command;
};
inline StatTotals GetStatTotals(const HeroAttributes& h) {
    return {StatTotal(h.strength, h.addedStrength), StatTotal(h.agility, h.addedAgility),
            StatTotal(h.vitality, h.addedVitality), StatTotal(h.energy, h.addedEnergy),
            StatTotal(h.command, h.addedCommand)};
}

// The one record, allocated and zeroed by start-up.
extern HeroAttributes* g_HeroAttributes;
// The result of the character code's last full-set check: the set level (0, or 9..15) and the bonus
// flag; the defence calculation reads them.
extern int g_FullSetLevel;
// F3 E1: the values the server works out for the character information window, in the message's order.
constexpr int HERO_DISPLAY_VALUES = 34;
extern int32_t g_HeroDisplayValues[HERO_DISPLAY_VALUES];
extern uint8_t g_FullSetBonus;

void InitHeroAttributes(HeroAttributes* hero);
// The first slot of the hero's skill list that holds the skill, -1 when none does (or no hero).
int FindSkillInHeroList(int skill);
void RecalculateHeroAttributes();
void GetBuffStatBonuses(int* strength, int* agility, int* vitality, int* energy, int* command);

void AddSpecialOptionValue(uint16_t* value, int id, const ITEM* item);
void AddSpecialOptionPercent(uint16_t* value, int id, const ITEM* item, int percent);
uint16_t GetItemDefense(const ITEM* item);
uint16_t GetItemMagicDefense(const ITEM* item);
uint16_t GetItemWalkSpeed(const ITEM* item);
