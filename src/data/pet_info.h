// Pet information of pet items (least form: no item carries pet information yet).
#pragma once
#include <cstdint>

struct ITEM;

struct PET_INFO {
    int32_t kind;  // -1: the item has no pet; 0 dark spirit, 1 dark horse
    int32_t experience;
    int32_t nextExperience;
    uint16_t level;
    uint16_t life;
    uint16_t damageMin;
    uint16_t damageMax;
    uint16_t attackSpeed;
    uint16_t attackRate;
};

// The pet information of a pet item; kind -1 when it has none.
const PET_INFO* GetPetInfoOfItem(const ITEM* item);
// Copies the pet's values into a type-6660 item.
void UpdatePetItemInfo(ITEM* item, const PET_INFO* info);
// Price of a pet item from its pet; 0 without a pet.
int64_t GetPetItemValue(const PET_INFO* info);
