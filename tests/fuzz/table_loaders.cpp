// Fuzzes the data table loaders, the script readers and the item rules: no read past what was read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/word_filter.h"
#include "data/text_wrap.h"
#include "data/items/harmony_options.h"
#include "data/hero_attributes.h"
#include "data/items/item_add_options.h"
#include "data/items/item_price.h"
#include "data/items/item_rules.h"
#include "data/items/item_table.h"
#include "data/mem_script.h"
#include "data/skill_table.h"
#include "data/small_tables.h"
#include "data/text_table.h"
#include "core/packet_reader.h"
#include "temp_file.h"

namespace {

using fuzz_support::WriteTemp;

// Owns the storage that the global table pointers refer to. The constructor stores addresses of
// its own members, so a copied or moved instance would leave the globals pointing at the old one.
struct Tables {
    std::vector<ItemInfo> items = std::vector<ItemInfo>(MAX_ITEM_TYPES);
    std::vector<SkillInfo> skills = std::vector<SkillInfo>(MAX_SKILLS);
    std::vector<GateInfo> gates = std::vector<GateInfo>(MAX_GATES);
    HeroAttributes hero{};
    JewelHarmonyInfo harmony;
    Tables() {
        g_pJewelHarmonyInfo = &harmony;
        g_ItemInfo = items.data();
        g_SkillInfo = skills.data();
        g_GateInfo = gates.data();
        g_HeroAttributes = &hero;
        InitHeroAttributes(&hero);
    }
};

// An item from fuzz bytes on a kind whose record the bytes also give; then every rule on it.
void RunItemRules(const uint8_t* data, size_t size) {
    // Eight lead bytes and one full record must be there. This keeps the fixed indexes up to
    // data[8] in range and stops the size subtraction for the reader below from wrapping.
    if (size < 8 + ITEM_INFO_FILE_SIZE) return;
    // The low byte comes first: 0x05, 0x01 gives 261 before the remainder, which keeps the index
    // inside the item table.
    const int type = (data[0] | (data[1] << 8)) % MAX_ITEM_TYPES;
    ReadItemInfoRecord(data + 8, &g_ItemInfo[type]);
    ITEM item{};
    item.type = static_cast<int16_t>(type);
    item.durability = data[2];
    item.excellent = data[4];
    item.setOption = data[5];
    DeriveItemAttributes(&item, data[3], data[4], data[5]);
    if (item.specialCount > 8) std::abort();
    for (int mode = 0; mode < 3; ++mode) ComputeItemPrice(&item, mode);
    CanHeroUseItem(&item);
    HeroAttributes& h = *g_HeroAttributes;
    h.classCode = data[6];
    // The product is computed as int, so a byte of 255 gives 76500, more than 16 bits hold.
    h.strength = data[7] * 300;
    // Past the record: the harmony option and the server's statistics, whole 32-bit values.
    PacketReader extra(data + 8 + ITEM_INFO_FILE_SIZE, size - 8 - ITEM_INFO_FILE_SIZE);
    item.harmonyKind = extra.Byte() % 12;
    item.harmonyLevel = extra.Byte() % 16;
    // Five values of four bytes each, taken all or none. With fewer bytes left, strength keeps the
    // value from data[7] and the other four keep what the hero already had.
    if (extra.Has(20)) {
        h.strength = extra.Int();
        h.agility = extra.Int();
        h.vitality = extra.Int();
        h.energy = extra.Int();
        h.command = extra.Int();
    }
    CanHeroUseItem(&item);
    // Nothing here empties the slot afterwards, so the recount can also meet items that earlier
    // inputs put in other slots.
    h.equipment[data[6] % MAX_EQUIPMENT] = item;
    RecalculateHeroAttributes();
    GetDurabilityPenalty(data[2], data[8], data[3], data[4], data[5]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once, on the first call, before any loader can follow the global pointers. Later
    // inputs share it, so table contents carry over unless a case resets them.
    static Tables tables;
    if (size == 0) return 0;
    const uint8_t* body = data + 1;
    const size_t n = size - 1;
    // Remainders 0 to 10 have their own case and 11 falls to the item rules, so a first byte of 23
    // runs those.
    switch (data[0] % 12) {
        case 0: {
            CTextTable t;
            t.LoadFromBytes(body, n, ~0u);
            break;
        }
        case 1: LoadItemTable(WriteTemp(body, n)); break;
        case 2: LoadSkillTable(WriteTemp(body, n)); break;
        case 3: LoadGateTable(WriteTemp(body, n)); break;
        case 4:
            LoadFilterTable(WriteTemp(body, n));
            // The scratch file is rewritten with the same bytes, so both filter loaders see the
            // whole input.
            LoadFilterNameTable(WriteTemp(body, n));
            if (g_FilterWordCount > MAX_FILTER_WORDS || g_FilterNameWordCount > MAX_FILTER_NAME_WORDS) std::abort();
            break;
        case 5: LoadMonsterSkillTable(WriteTemp(body, n)); break;
        case 6: LoadDialogTable(WriteTemp(body, n)); break;
        case 7:
            std::memset(g_NpcNames, 0, sizeof g_NpcNames);
            g_NpcNameCount = 0;
            LoadNpcNames(WriteTemp(body, n));
            break;
        case 8: {
            // Assigned in place, so the global harmony pointer stays valid while the previous
            // input's options go.
            tables.harmony = JewelHarmonyInfo();
            tables.harmony.LoadFromBytes(body, n);
            static std::vector<ItemAddOptioninfo> add(1);
            add[0].LoadFromBytes(body, n);
            break;
        }
        case 9: {
            CMemScript s;
            s.OpenBuffer("fuzz", body, n);
            CItemPrice prices;
            prices.Load(s);
            break;
        }
        case 10: {
            std::string text(reinterpret_cast<const char*>(body), n);
            std::string z(text.c_str());
            char rows[6][24];
            // The width runs from 1 to 24 and so never exceeds a row: n = 23 gives 24, n = 24
            // gives 1.
            int used = WrapTextToBuffer(z.c_str(), &rows[0][0], 6, 1 + (n % 24));
            if (used < 0 || used > 6) std::abort();
            CheckNameCharacters(z.c_str(), data[0] & 1);
            ContainsFilterNameWord(z.c_str());
            break;
        }
        default: RunItemRules(body, n); break;
    }
    return 0;
}
