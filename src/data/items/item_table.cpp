// The item kind table: its loader from Item.bmd and the item type predicates.
#include "data/items/item_table.h"

#include <cstring>
#include <vector>

#include "core/constants/data_keys.h"
#include "data/items/item_record.h"
#include "data/record_writer.h"
#include "data/table_file.h"

// Holds the item kind table and fills it from a scrambled file, one fixed-size record per item
// type. The loader takes the whole block into memory, compares a checksum over the bytes as
// stored, and only then descrambles and decodes each record into its slot. The table itself is not
// allocated here, so it must exist before loading. The writer produces the same layout from a
// record, and the small functions at the end work on item type numbers alone.
ItemInfo* g_ItemInfo = nullptr;

// The record is always ITEM_INFO_FILE_SIZE bytes, so each field is read at its fixed offset.
void ReadItemInfoRecord(const uint8_t* bytes, ItemInfo* out) {
    static_assert(ITEM_INFO_FILE_SIZE == 84, "field offsets below");
    // The offsets are absolute, so changing the width of one field means moving the offset of each
    // field after it here, in the writer and in ItemInfo.
    RecordText(out->name, sizeof out->name, bytes, 30);
    out->twoHanded = static_cast<int16_t>(RecordWord(bytes + 30));
    out->itemLevel = RecordWord(bytes + 32);
    out->equipSlot = RecordWord(bytes + 34);
    out->skillNumber = static_cast<int16_t>(RecordWord(bytes + 36));
    out->width = bytes[38];
    out->height = bytes[39];
    out->minDamage = bytes[40];
    out->maxDamage = bytes[41];
    out->defenseRate = bytes[42];
    out->defense = bytes[43];
    out->magicDefense = bytes[44];
    out->attackSpeed = static_cast<int8_t>(bytes[45]);
    out->walkSpeed = bytes[46];
    out->durability = bytes[47];
    out->magicDurability = bytes[48];
    out->magicPower = bytes[49];
    out->requiredStrength = RecordWord(bytes + 50);
    out->requiredAgility = RecordWord(bytes + 52);
    out->requiredEnergy = RecordWord(bytes + 54);
    out->requiredVitality = RecordWord(bytes + 56);
    out->requiredCommand = RecordWord(bytes + 58);
    out->requiredLevel = RecordWord(bytes + 60);
    out->value = RecordWord(bytes + 62);
    out->fixedPrice = RecordDword(bytes + 64);
    out->setStatKind = bytes[68];
    std::memcpy(out->classGrade, bytes + 69, 7);
    std::memcpy(out->resistance, bytes + 76, 7);
    out->unused83 = bytes[83];
}

// Unlike the reader, this has no offsets: the order and width of the calls are the layout. They
// add up to the full 84 bytes, and a swapped or dropped call would shift everything behind it.
void WriteItemInfoRecord(const ItemInfo& in, uint8_t* bytes) {
    RecordWriter w(bytes, ITEM_INFO_FILE_SIZE);
    w.Text(in.name, 30);
    w.Word(static_cast<uint16_t>(in.twoHanded));
    w.Word(in.itemLevel);
    w.Word(in.equipSlot);
    w.Word(static_cast<uint16_t>(in.skillNumber));
    w.Byte(in.width);
    w.Byte(in.height);
    w.Byte(in.minDamage);
    w.Byte(in.maxDamage);
    w.Byte(in.defenseRate);
    w.Byte(in.defense);
    w.Byte(in.magicDefense);
    w.Byte(static_cast<uint8_t>(in.attackSpeed));
    w.Byte(in.walkSpeed);
    w.Byte(in.durability);
    w.Byte(in.magicDurability);
    w.Byte(in.magicPower);
    w.Word(in.requiredStrength);
    w.Word(in.requiredAgility);
    w.Word(in.requiredEnergy);
    w.Word(in.requiredVitality);
    w.Word(in.requiredCommand);
    w.Word(in.requiredLevel);
    w.Word(in.value);
    w.Dword(in.fixedPrice);
    w.Byte(in.setStatKind);
    w.Bytes(in.classGrade, 7);
    w.Bytes(in.resistance, 7);
    // Written back as read, so that decoding and encoding a record keeps this byte.
    w.Byte(in.unused83);
}

bool LoadItemTable(const char* fileName) {
    std::vector<uint8_t> file;
    if (!ReadTableFile(fileName, file)) return false;
    // The block as stored, zero past a short file; the checksum decides before anything is copied.
    // A whole file is decoded where it was read.
    const size_t blockSize = MAX_ITEM_TYPES * ITEM_INFO_FILE_SIZE;
    // The 4 extra bytes are the stored checksum that follows the records.
    if (file.size() < blockSize + 4) file.resize(blockSize + 4, 0);
    uint8_t* block = file.data();
    const uint32_t stored = RecordDword(block + blockSize);
    // The checksum covers the scrambled bytes, so it has to run before the loop below descrambles
    // the block in place.
    if (ComputeFileChecksum(block, static_cast<uint32_t>(blockSize), ITEM_FILE_CHECKSUM_KEY) != stored) {
        ReportTableFileFailure(TABLE_FILE_CORRUPTED, fileName);
        return false;
    }
    if (!g_ItemInfo) return false;
    for (int t = 0; t < MAX_ITEM_TYPES; ++t) {
        uint8_t* rec = block + t * ITEM_INFO_FILE_SIZE;
        DescrambleItemRecord(rec, static_cast<int>(ITEM_INFO_FILE_SIZE));
        ReadItemInfoRecord(rec, &g_ItemInfo[t]);
    }
    return true;
}

// Combines the low byte, a 256 bit and a group in the high nibble of byte 5. With bytes[0] = 5,
// bytes[3] = 0x80 and bytes[5] = 0xE0 the result is 5 + 256 + 14 * 512 = 7429. The largest result
// is 8191, so it always fits the table.
int GetItemTypeFromBytes(const uint8_t* bytes) {
    int type = bytes[0];
    if (bytes[3] & 0x80) type += 256;
    type += (bytes[5] >> 4) * ITEM_GROUP_SIZE;
    return type;
}

// Three types break the run and have their own numbers; the rest follow the offset, so 7680 gives
// 1 and 7700 gives 21.
int GetScrollSkillNumber(int type) {
    switch (type) {
        case 7696: return 38;
        case 7697: return 39;
        case 7698: return 40;
        default: return type - 7679;
    }
}

// Type 1040 lies inside the span but is not part of the set.
bool IsItemInGroup2Set(int type) { return (type >= 1032 && type <= 1039) || type == 1041 || type == 1042; }

int GetPackedJewelIndex(int type, int isModelNumber) {
    return GetJewelIndex(type, JEWEL_INDEX_NO_SINGLE, isModelNumber);
}
