// Pet information of pet items (least form: no item carries pet information yet).
#include "data/pet_info.h"

static const PET_INFO kNoPet = {-1, 0, 0, 0, 0, 0, 0, 0, 0};

const PET_INFO* GetPetInfoOfItem(const ITEM*) { return &kNoPet; }

void UpdatePetItemInfo(ITEM*, const PET_INFO*) {}

int64_t GetPetItemValue(const PET_INFO* info) {
    if (!info || info->kind < 0) return 0;
    return static_cast<int64_t>(info->level) * (info->kind == 0 ? 1000000 : 2000000);
}
