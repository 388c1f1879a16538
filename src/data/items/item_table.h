// The item kind table: the 84-byte ItemInfo record, its loader and the item type predicates.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int MAX_ITEM_TYPES = 8192;  // 16 groups of 512
constexpr int ITEM_GROUP_SIZE = 512;
constexpr size_t ITEM_INFO_FILE_SIZE = 84;

// One item kind, fields in file order.
struct ItemInfo {
    char name[30];
    int16_t twoHanded;
    uint16_t itemLevel;
    uint16_t equipSlot;
    int16_t skillNumber;
    uint8_t width;
    uint8_t height;
    uint8_t minDamage;
    uint8_t maxDamage;
    uint8_t defenseRate;
    uint8_t defense;
    uint8_t magicDefense;
    int8_t attackSpeed;
    uint8_t walkSpeed;
    uint8_t durability;
    uint8_t magicDurability;
    uint8_t magicPower;
    uint16_t requiredStrength;
    uint16_t requiredAgility;
    uint16_t requiredEnergy;
    uint16_t requiredVitality;
    uint16_t requiredCommand;
    uint16_t requiredLevel;
    uint16_t value;
    uint32_t fixedPrice;
    uint8_t setStatKind;
    uint8_t classGrade[7];
    uint8_t resistance[7];
    uint8_t unused83;
};
static_assert(sizeof(ItemInfo) == 84, "ItemInfo keeps the file layout");

// 8192 records, allocated and zeroed by start-up.
extern ItemInfo* g_ItemInfo;

// Fills g_ItemInfo; on a missing or corrupted file the table stays as it was (fatal report).
bool LoadItemTable(const char* fileName);
// Decodes one 84-byte file record (already descrambled) into a record.
void ReadItemInfoRecord(const uint8_t* bytes, ItemInfo* out);
// Encodes a record into its 84 file bytes (not scrambled); datakit's writer.
void WriteItemInfoRecord(const ItemInfo& in, uint8_t* bytes);

// The item type of a 12-byte wire item.
int GetItemTypeFromBytes(const uint8_t* bytes);
int GetScrollSkillNumber(int type);
bool IsItemInGroup2Set(int type);
int GetPackedJewelIndex(int type, int isModelNumber);
