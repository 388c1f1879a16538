// Pet information records: which record an item reads, the derived combat values, price and horse option.
#include "data/pet_info.h"

#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "net/packet_builder.h"

// Picks the record a pet item reads, asks the server for a pet's record and computes combat
// values, price and the horse option from it. SendRequestPetInfo and ClearPetInfoCache share the
// remembered request, and a type of -1 in the shared record means no answer is held.
// DerivePetStats and UpdatePetItemInfo read the record's level and the hero's statistics, so their
// results are only as fresh as their last call.
PetInfoRecord g_RequestedPetInfo = {-1, 0, 0, 0, 0, 0, 0, 0, 0};
PetInfoRequestMemory g_PetInfoRequest = {};

// Worn pets are matched by address, not by type, so a copy of a worn item gets the shared record.
// The result is never null.
PetInfoRecord* GetPetInfoOfItem(const ITEM* item) {
    if (item && g_HeroAttributes && g_pHero) {
        if (item == &g_HeroAttributes->equipment[8]) return &g_pHero->PetItemInfo[1];
        if (item == &g_HeroAttributes->equipment[1]) return &g_pHero->PetItemInfo[0];
    }
    return &g_RequestedPetInfo;
}

void ClearPetInfoCache() {
    g_PetInfoRequest = {};
    g_RequestedPetInfo.type = -1;
}

bool SendRequestPetInfo(int x, int y, const ITEM* item, int windowCode, int slot) {
    if (!item) return false;
    const uint32_t key = (static_cast<uint32_t>(y) << 16) | (static_cast<uint32_t>(x) & 0xFFFF);
    const uint16_t type = static_cast<uint16_t>(item->type);
    const uint32_t word = item->levelOption;
    // While the held type is -1 the same request may go out again; once an answer is held, only a
    // change of place, type or word sends one.
    if (g_RequestedPetInfo.type != -1 && g_PetInfoRequest.key == key && g_PetInfoRequest.type == type &&
        g_PetInfoRequest.word == word)
        return false;
    g_PetInfoRequest = {key, type, word};
    SendByteRequest(0xA9, {static_cast<uint8_t>(item->type == 6660 ? 1 : 0), static_cast<uint8_t>(windowCode),
                           static_cast<uint8_t>(slot)});
    return true;
}

void DerivePetStats(PetInfoRecord* info) {
    if (!info || (info->type != 0 && info->type != 1)) return;
    const int64_t level = info->level;
    const int64_t n = level + 1;
    // Worked in 64 bits before narrowing: level 1 gives n = 2 and 12 * 8 * 100 = 9600.
    info->nextExperience = static_cast<int32_t>((n + 10) * n * n * n * 100);
    const HeroAttributes* h = g_HeroAttributes;
    const int64_t a = h ? int64_t{h->strength} + h->addedStrength : 0;
    const int64_t b = h ? int64_t{h->command} + h->addedCommand : 0;
    if (info->type == 0) {
        info->damageMin = static_cast<uint16_t>(level * 15 + b / 8 + 180);
        info->damageMax = static_cast<uint16_t>(level * 15 + b / 4 + 200);
    } else {
        // Each division truncates on its own: strength 200, command 100 and level 10 give 20 + 10
        // + 50 = 80, and a maximum of 80 + 40 = 120.
        info->damageMin = static_cast<uint16_t>(a / 10 + b / 10 + level * 5);
        info->damageMax = static_cast<uint16_t>(info->damageMin + info->damageMin / 2);
    }
    info->attackSpeed = static_cast<uint16_t>(level * 4 / 5 + b / 50 + 20);
    info->successRate = static_cast<uint16_t>(level * 16 + 1000);
}

void UpdatePetItemInfo(ITEM* item, const PetInfoRecord* info) {
    constexpr uint16_t kHorseOption = 176;
    if (!item || !info || item->type != 6660) return;
    const int added = g_HeroAttributes ? g_HeroAttributes->addedAgility : 0;
    // With 40 added agility and level 10 this is 2 + 20 + 5 = 27.
    const uint8_t value = static_cast<uint8_t>(added / 20 + info->level * 2 + 5);
    const int count = item->specialCount < 8 ? item->specialCount : 8;
    for (int i = 0; i < count; ++i) {
        if (item->specialId[i] == kHorseOption) {
            item->specialValue[i] = value;
            return;
        }
    }
    if (count >= 8) return;  // the list is full: nowhere to append
    item->specialId[count] = kHorseOption;
    item->specialValue[count] = value;
    item->specialCount = static_cast<uint8_t>(count + 1);
}

uint32_t GetPetItemValue(const PetInfoRecord* info) {
    if (!info) return 0;
    if (info->type == 0) return info->level * 1000000u;
    if (info->type == 1) return info->level * 2000000u;
    return 0;
}
