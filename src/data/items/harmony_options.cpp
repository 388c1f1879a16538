// Harmony options: the table of JewelOfHarmonyOption.bmd and an item's harmony effects.
#include "data/items/harmony_options.h"

#include <cstring>
#include <vector>

#include "core/packet_reader.h"
#include "data/items/item_record.h"
#include "data/record_writer.h"
#include "data/table_file.h"

// Reads the harmony option table and turns an item's harmony kind and level into effect values.
// The records lie in one array, 10 options for each of 3 item kinds, and start out empty until
// LoadFromBytes replaces them. GetItemOption derives the kind from the item type, picks the record
// through GetOption and writes the value for the item's level into the fields of the requested
// use.
JewelHarmonyInfo* g_pJewelHarmonyInfo = nullptr;

// The numbers become -1, not 0, so a record that was never loaded differs from one that holds
// zeros.
static void SetEmpty(HarmonyOptionRecord* r) {
    r->unused0 = -1;
    std::memset(r->name, 0, sizeof r->name);
    r->unused64 = -1;
    for (int i = 0; i < HARMONY_LEVELS; ++i) r->values[i] = r->values2[i] = -1;
}

// The layout is 4 + 60 + 4 + 14 x 4 + 14 x 4 = 180 bytes, read strictly in this order.
void ReadHarmonyRecord(const uint8_t* bytes, HarmonyOptionRecord* out) {
    PacketReader r(bytes, HARMONY_RECORD_FILE_SIZE);
    out->unused0 = r.Int();
    r.Text(out->name, sizeof out->name, 60);
    out->unused64 = r.Int();
    for (int32_t& v : out->values) v = r.Int();
    for (int32_t& v : out->values2) v = r.Int();
}

// Mirrors ReadHarmonyRecord. The XOR that LoadFromBytes undoes is not applied here.
void WriteHarmonyRecord(const HarmonyOptionRecord& in, uint8_t* bytes) {
    RecordWriter w(bytes, HARMONY_RECORD_FILE_SIZE);
    w.Dword(static_cast<uint32_t>(in.unused0));
    w.Text(in.name, 60);
    w.Dword(static_cast<uint32_t>(in.unused64));
    for (int32_t v : in.values) w.Dword(static_cast<uint32_t>(v));
    for (int32_t v : in.values2) w.Dword(static_cast<uint32_t>(v));
}

JewelHarmonyInfo::JewelHarmonyInfo() {
    for (auto& r : m_Records) SetEmpty(&r);
    SetEmpty(&m_Empty);
}

void JewelHarmonyInfo::LoadFromBytes(const uint8_t* data, size_t size) {
    // Works on a copy because the XOR changes bytes in place and data is const. The cut to the
    // block size also keeps the record count within the array's 30 entries.
    std::vector<uint8_t> block(data, data + (size < HARMONY_FILE_BLOCK ? size : HARMONY_FILE_BLOCK));
    Xor3ByteKey(block.data(), static_cast<int>(block.size()));
    // Only whole records that the file holds replace their empty form.
    size_t records = block.size() / HARMONY_RECORD_FILE_SIZE;
    // A 400-byte input fills 2 records. The last 40 bytes are ignored and the other 28 records
    // stay empty.
    for (size_t i = 0; i < records; ++i) ReadHarmonyRecord(block.data() + i * HARMONY_RECORD_FILE_SIZE, &m_Records[i]);
}

// With 512 types to a group, groups 0 to 4 are kind 0, group 5 is kind 1 and groups 6 to 11 are
// kind 2. Anything else, including type -1, is kind 3, which has no harmony options.
int JewelHarmonyInfo::GetItemKind(int type) {
    if (type >= 0 && type <= 2559) return 0;
    if (type >= 2560 && type <= 3071) return 1;
    if (type >= 3072 && type <= 6143) return 2;
    return 3;
}

// Option 0 passes here although it has no record, so GetItemOption tests for it separately.
bool JewelHarmonyInfo::IsValidOption(int kind, int option) {
    if (kind == 0) return option >= 0 && option <= 10;
    if (kind == 1 || kind == 2) return option >= 0 && option <= 8;
    return false;
}

const HarmonyOptionRecord& JewelHarmonyInfo::GetOption(int kind, int option) const {
    if (kind < 0 || kind >= HARMONY_KINDS || option < 1 || option > HARMONY_OPTIONS_PER_KIND) return m_Empty;
    // Options count from 1, so kind 1 option 3 is record 12.
    return m_Records[kind * HARMONY_OPTIONS_PER_KIND + option - 1];
}

// Nothing is reset here: the caller passes a fresh effect, and a return without a match leaves it
// as it was. A valid flag says that the use applies to the item's kind, not that a value was set:
// kind 0 with option 6 sets attackValid and no number.
void JewelHarmonyInfo::GetItemOption(HarmonyOptionEffect* effect, const ITEM* item, int use) const {
    if (!effect || !item) return;
    const int kind = GetItemKind(item->type);
    const int option = item->harmonyKind;
    if (option == 0 || kind == 3 || !IsValidOption(kind, option)) return;
    // Levels beyond the record's 14 give no value.
    const int level = item->harmonyLevel;
    const int v = level < HARMONY_LEVELS ? GetOption(kind, option).values[level] : 0;
    if (use == HARMONY_USE_REQUIREMENT) {
        if (kind == 0) {
            effect->requirementValid = true;
            if (option == 3) effect->strengthReduction = v;
            if (option == 4) effect->agilityReduction = v;
        } else if (kind == 1) {
            effect->requirementValid = true;
            if (option == 2) effect->strengthReduction = v;
            if (option == 3) effect->agilityReduction = v;
        }
    } else if (use == HARMONY_USE_ATTACK) {
        if (kind == 0) {
            effect->attackValid = true;
            if (option == 1) effect->minAttackDamage = v;
            if (option == 2) effect->maxAttackDamage = v;
            // One value serves both ends: option 5 at level 3 puts values[3] into the minimum and
            // the maximum.
            if (option == 5) effect->minAttackDamage = effect->maxAttackDamage = v;
            if (option == 7) effect->attackValue5 = v;
            if (option == 8) effect->attackValue4 = v;
        } else if (kind == 1) {
            effect->attackValid = true;
            if (option == 1) effect->magicDamage = v;
            if (option == 4) effect->attackValue5 = v;
            if (option == 7) effect->attackValue4 = v;
        }
    } else if (use == HARMONY_USE_DEFENSE && kind == 2) {
        // Kind 2 takes part in this use alone; the two branches above leave the effect untouched
        // for it.
        effect->defenseValid = true;
        if (option == 1) effect->defense = v;
        if (option == 2) effect->defenseValue2 = v;
        if (option == 3) effect->defenseValue3 = v;
        if (option == 6) effect->defenseValue4 = v;
    }
}

JewelHarmonyInfo* CreateJewelHarmonyInfo() {
    return CreateTableFromDataFile<JewelHarmonyInfo>("Data\\Local\\JewelOfHarmonyOption.bmd",
                                                     "JewelOfHarmonyOption.bmd && JewelOfHarmonySmelt.bmd",
                                                     HARMONY_FILE_BLOCK);
}
