// The item kind table: its loader from Item.bmd and the item type predicates.
#include "data/item_table.h"

#include <cstring>
#include <vector>

#include "core/constants/data_keys.h"
#include "core/packet_reader.h"
#include "data/item_record.h"
#include "data/record_writer.h"
#include "data/table_file.h"

// Loads the item kind table from its file and answers questions about item type numbers.
// LoadItemTable checks the stored block against its checksum, then descrambles each record and has
// ReadItemInfoRecord unpack it into g_ItemInfo. That array is not made here, so it must exist
// before the load. WriteItemInfoRecord is the reverse of the unpacking, and the remaining
// functions work on type numbers or wire bytes without touching the table.
ItemInfo* g_ItemInfo = nullptr;

// The reads carry no offsets, so their order is the file layout: 30 name bytes, 4 words, 12 single
// bytes, 7 words, a dword and 15 closing bytes make 84. Moving one read shifts every field after
// it.
void ReadItemInfoRecord(const uint8_t* bytes, ItemInfo* out) {
    PacketReader r(bytes, ITEM_INFO_FILE_SIZE);
    r.Text(out->name, sizeof out->name, 30);
    out->twoHanded = r.Short();
    out->itemLevel = r.Word();
    out->equipSlot = r.Word();
    out->skillNumber = r.Short();
    out->width = r.Byte();
    out->height = r.Byte();
    out->minDamage = r.Byte();
    out->maxDamage = r.Byte();
    out->defenseRate = r.Byte();
    out->defense = r.Byte();
    out->magicDefense = r.Byte();
    out->attackSpeed = r.Char();
    out->walkSpeed = r.Byte();
    out->durability = r.Byte();
    out->magicDurability = r.Byte();
    out->magicPower = r.Byte();
    out->requiredStrength = r.Word();
    out->requiredAgility = r.Word();
    out->requiredEnergy = r.Word();
    out->requiredVitality = r.Word();
    out->requiredCommand = r.Word();
    out->requiredLevel = r.Word();
    out->value = r.Word();
    out->fixedPrice = r.Dword();
    out->setStatKind = r.Byte();
    r.Bytes(out->classGrade, 7);
    r.Bytes(out->resistance, 7);
    out->unused83 = r.Byte();
}

// Must mirror ReadItemInfoRecord field by field. The bytes come out in plain form, while
// LoadItemTable expects scrambled records followed by a checksum. The casts keep the bit pattern,
// so a skillNumber of -1 is written as 65535 and reads back as -1.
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
    w.Byte(in.unused83);
}

bool LoadItemTable(const char* fileName) {
    std::vector<uint8_t> file;
    if (!ReadTableFile(fileName, file)) return false;
    // The block as stored, zero past a short file; the checksum decides before anything is copied.
    const size_t blockSize = MAX_ITEM_TYPES * ITEM_INFO_FILE_SIZE;
    std::vector<uint8_t> block(blockSize, 0);
    PacketReader r(file.data(), file.size());
    r.Bytes(block.data(), blockSize);
    uint32_t stored = r.Dword();
    // The checksum covers the bytes while still scrambled, so this test has to come before the
    // descrambling below, which changes the block in place.
    if (ComputeFileChecksum(block.data(), static_cast<uint32_t>(blockSize), ITEM_FILE_CHECKSUM_KEY) != stored) {
        ReportTableFileFailure(TABLE_FILE_CORRUPTED, fileName);
        return false;
    }
    if (!g_ItemInfo) return false;
    for (int t = 0; t < MAX_ITEM_TYPES; ++t) {
        uint8_t* rec = block.data() + t * ITEM_INFO_FILE_SIZE;
        DescrambleItemRecord(rec, static_cast<int>(ITEM_INFO_FILE_SIZE));
        ReadItemInfoRecord(rec, &g_ItemInfo[t]);
    }
    return true;
}

// Needs at least 6 bytes. Byte 0 and the top bit of byte 3 form a 9-bit index, and the high half
// of byte 5 is the group: 20, 0x80 and 0xC0 give index 276 of group 12.
int GetItemTypeFromBytes(const uint8_t* bytes) {
    int type = bytes[0];
    if (bytes[3] & 0x80) type += 256;
    type += (bytes[5] >> 4) * ITEM_GROUP_SIZE;
    return type;
}

// By default type 7680 gives skill 1 and 7695 gives 16. The three listed types break that run:
// 7696 gives 38, not 17, and 7699 is back on the rule with 20.
int GetScrollSkillNumber(int type) {
    switch (type) {
        case 7696: return 38;
        case 7697: return 39;
        case 7698: return 40;
        default: return type - 7679;
    }
}

// Type 1040 lies between the accepted values and is left out.
bool IsItemInGroup2Set(int type) { return (type >= 1032 && type <= 1039) || type == 1041 || type == 1042; }

int GetPackedJewelIndex(int type, int isModelNumber) {
    return GetJewelIndex(type, JEWEL_INDEX_PACKED_ONLY, isModelNumber);
}
