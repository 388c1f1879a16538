// Pet information of pet items (least form: no item carries pet information yet).
#pragma once
#include <cstdint>

struct ITEM;

struct PET_INFO {
    int32_t kind;  // -1: the item has no pet
    int32_t level;
};

// The pet information of a pet item; kind -1 when it has none.
const PET_INFO* GetPetInfoOfItem(const ITEM* item);
// Copies the pet's values into a type-6660 item.
void UpdatePetItemInfo(ITEM* item, const PET_INFO* info);
// Price of a pet item from its pet; 0 without a pet.
int64_t GetPetItemValue(const PET_INFO* info);
