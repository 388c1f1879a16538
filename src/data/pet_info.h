// Pet information records of the living pet items (the spirit 6661 and the horse 6660): their derived
// combat values, their price and the horse's option.
#pragma once
#include <cstdint>

struct ITEM;

struct PetInfoRecord {
    int32_t type;  // -1 none, 0 spirit, 1 horse
    int32_t experience;
    int32_t nextExperience;
    uint16_t level;
    uint16_t life;
    uint16_t damageMin;
    uint16_t damageMax;
    uint16_t attackSpeed;
    uint16_t successRate;
};

// The last answer for any item that is not the hero's worn pet, and what its request asked for.
extern PetInfoRecord g_RequestedPetInfo;
struct PetInfoRequestMemory {
    uint32_t key;   // y high, x low
    uint16_t type;
    uint32_t word;  // the item's level/option word
};
extern PetInfoRequestMemory g_PetInfoRequest;

// Hero companion slot 8 maps to the hero's record 1, the left hand (slot 1) to record 0, any other
// item to g_RequestedPetInfo.
PetInfoRecord* GetPetInfoOfItem(const ITEM* item);
void ClearPetInfoCache();
// C1 A9 (pet type, window code, slot) for the item shown at (x, y), unless the last answer is for the
// same place, type and level/option word; true when it went.
bool SendRequestPetInfo(int x, int y, const ITEM* item, int windowCode, int slot);
// Fills next experience, damage, attack speed and success rate from level and the hero's statistics.
void DerivePetStats(PetInfoRecord* info);
// Option 176 of a type-6660 item from the horse's record: replaced where present, else appended.
void UpdatePetItemInfo(ITEM* item, const PetInfoRecord* info);
// Price of a pet item from its record; 0 without a pet.
uint32_t GetPetItemValue(const PetInfoRecord* info);
