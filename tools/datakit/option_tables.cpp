// datakit family "option tables": harmony options, item add-options and the item price list.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/items/harmony_options.h"
#include "data/items/item_add_options.h"
#include "data/items/item_price.h"
#include "data/items/item_table.h"
#include "data/mem_script.h"
#include "data/table_file.h"
#include "datakit/datakit.h"
#include "datakit/table_common.h"

using namespace datakit;

namespace {

// Builds and prints three option files: two binary tables of fixed-size records, each XORed as one
// block, and a plain text price list. In the binary tables a record's place follows from the
// numbers in its row, not from the order of the rows. The dumpers read the files back through the
// data classes, and the last two functions join the three parts into one family. Join makes the
// comma lists of the harmony dump.
std::string Join(const int32_t* v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(v[i]);
    return s;
}

// ---- JewelOfHarmonyOption.bmd: 30 records, one XOR over the whole block.
bool BuildHarmony(const BuildContext& ctx) {
    std::vector<uint8_t> out(HARMONY_FILE_BLOCK);
    JewelHarmonyInfo empty;  // records start in their empty form
    std::vector<HarmonyOptionRecord> recs(HARMONY_KINDS * HARMONY_OPTIONS_PER_KIND, empty.GetOption(0, 0));
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/harmony.txt")) {
        long kind = Num(r, 0), option = Num(r, 1);
        // Kinds count from 0 but options from 1, so option 0 is skipped and option
        // HARMONY_OPTIONS_PER_KIND is still valid.
        if (r.size() < 5 || kind < 0 || kind >= HARMONY_KINDS || option < 1 || option > HARMONY_OPTIONS_PER_KIND) continue;
        // Kind 0, option 1 is record 0; kind 1, option 1 is record HARMONY_OPTIONS_PER_KIND, right
        // after the last option of kind 0.
        HarmonyOptionRecord& h = recs[kind * HARMONY_OPTIONS_PER_KIND + option - 1];
        h.unused0 = static_cast<int32_t>(option);
        std::snprintf(h.name, sizeof h.name, "%s", ToClientText(r[2]).c_str());
        h.unused64 = 0;
        auto v = NumList(r[3]), v2 = NumList(r[4]);
        // Both lists are fitted to HARMONY_LEVELS: missing values become 0 and extra ones are
        // dropped.
        for (int i = 0; i < HARMONY_LEVELS; ++i) {
            h.values[i] = i < static_cast<int>(v.size()) ? static_cast<int32_t>(v[i]) : 0;
            h.values2[i] = i < static_cast<int>(v2.size()) ? static_cast<int32_t>(v2[i]) : 0;
        }
    }
    for (size_t i = 0; i < recs.size(); ++i) WriteHarmonyRecord(recs[i], out.data() + i * HARMONY_RECORD_FILE_SIZE);
    // The XOR must come after the last record is in place; a record written later would stand as
    // plain bytes in a scrambled block.
    Xor3ByteKey(out.data(), static_cast<int>(out.size()));
    return WriteOut(ctx, "Data\\Local\\JewelOfHarmonyOption.bmd", out);
}

// This reader and the next two keep what a short file holds: nothing to refuse.
DumpResult DumpHarmony(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!IsFile(path, "JewelOfHarmonyOption.bmd")) return DumpResult::NotMine;
    JewelHarmonyInfo info;
    info.LoadFromBytes(bytes.data(), bytes.size());
    std::printf("# kind\toption\tname\tvalues\tvalues2\n");
    for (int k = 0; k < HARMONY_KINDS; ++k)
        for (int o = 1; o <= HARMONY_OPTIONS_PER_KIND; ++o) {
            const HarmonyOptionRecord& h = info.GetOption(k, o);
            // A slot is passed over only when both signs of emptiness are there, the -1 and the
            // missing name.
            if (h.unused0 == -1 && !h.name[0]) continue;
            std::printf("%d\t%d\t%s\t%s\t%s\n", k, o, FromClientText(h.name).c_str(), Join(h.values, HARMONY_LEVELS).c_str(),
                        Join(h.values2, HARMONY_LEVELS).c_str());
        }
    return DumpResult::Printed;
}

// ---- ItemAddOption.bmd: 8192 records, one XOR over the whole block.
bool BuildAddOptions(const BuildContext& ctx) {
    std::vector<uint8_t> out(MAX_ITEM_TYPES * ADD_OPTION_RECORD_FILE_SIZE, 0);
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/add_options.txt")) {
        // Group and index become one flat number: group 1, index 0 is ITEM_GROUP_SIZE. The dump
        // takes it apart again with / and %.
        long type = Num(r, 0) * ITEM_GROUP_SIZE + Num(r, 1);
        if (r.size() < 9 || type < 0 || type >= MAX_ITEM_TYPES) continue;
        ItemAddOptionRecord a{};
        a.primaryKind = static_cast<uint8_t>(Num(r, 2));
        a.primaryValue = static_cast<uint16_t>(Num(r, 3));
        a.option1Kind = static_cast<uint8_t>(Num(r, 4));
        a.option1Value = static_cast<uint16_t>(Num(r, 5));
        a.option2Kind = static_cast<uint8_t>(Num(r, 6));
        a.option2Value = static_cast<uint16_t>(Num(r, 7));
        a.time = static_cast<int32_t>(Num(r, 8));
        WriteAddOptionRecord(a, out.data() + type * ADD_OPTION_RECORD_FILE_SIZE);
    }
    // Slots that no row named are still zero here. The XOR changes them too, and reading the file
    // undoes it, which gives back the zeros the dump tests for.
    Xor3ByteKey(out.data(), static_cast<int>(out.size()));
    return WriteOut(ctx, "Data\\Local\\ItemAddOption.bmd", out);
}

DumpResult DumpAddOptions(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!IsFile(path, "ItemAddOption.bmd")) return DumpResult::NotMine;
    std::vector<ItemAddOptioninfo> holder(1);  // large: kept off the stack
    holder[0].LoadFromBytes(bytes.data(), bytes.size());
    std::printf("# group\tindex\tprimaryKind\tprimaryValue\toption1Kind\toption1Value\toption2Kind\toption2Value\ttime\n");
    for (int t = 0; t < MAX_ITEM_TYPES; ++t) {
        const ItemAddOptionRecord& a = holder[0].GetOption(t);
        // A kind, the primary value or the time brings a record into the list; option1Value or
        // option2Value alone does not.
        if (!a.primaryKind && !a.primaryValue && !a.option1Kind && !a.option2Kind && !a.time) continue;
        std::printf("%d\t%d\t%u\t%u\t%u\t%u\t%u\t%u\t%d\n", t / ITEM_GROUP_SIZE, t % ITEM_GROUP_SIZE, a.primaryKind,
                    a.primaryValue, a.option1Kind, a.option1Value, a.option2Kind, a.option2Value, a.time);
    }
    return DumpResult::Printed;
}

// ---- ItemPrice.txt: already a text file; written with "*" for any and ended by "end".
bool BuildPrices(const BuildContext& ctx) {
    std::string text = "// group index level option price; * is any\r\n";
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/item_prices.txt")) {
        if (r.size() < 5) continue;
        // The fields are copied as text and never parsed, so a "*" in the sample reaches the file
        // unchanged.
        text += r[0] + "\t" + r[1] + "\t" + r[2] + "\t" + r[3] + "\t" + r[4] + "\r\n";
    }
    text += "end\r\n";
    return WriteOut(ctx, "Data\\Local\\ItemPrice.txt", std::vector<uint8_t>(text.begin(), text.end()));
}

DumpResult DumpPrices(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!IsFile(path, "ItemPrice.txt")) return DumpResult::NotMine;
    CMemScript script;
    script.OpenBuffer(path.c_str(), bytes.data(), bytes.size());
    CItemPrice prices;
    prices.Load(script);
    // The loaded entries hold -1 where level or option may be anything; it is printed as "*"
    // again, the form the sample file uses.
    auto any = [](int v) { return v == -1 ? std::string("*") : std::to_string(v); };
    std::printf("# group\tindex\tlevel\toption\tprice\n");
    for (const ItemPriceEntry& e : prices.Entries())
        std::printf("%d\t%d\t%s\t%s\t%d\n", e.type / ITEM_GROUP_SIZE, e.type % ITEM_GROUP_SIZE, any(e.level).c_str(),
                    any(e.option).c_str(), e.price);
    return DumpResult::Printed;
}

// The && stops at the first failure: if the harmony table cannot be written, the other two are not
// tried.
bool BuildOptionTables(const BuildContext& ctx) { return BuildHarmony(ctx) && BuildAddOptions(ctx) && BuildPrices(ctx); }

DumpResult DumpOptionTables(const std::string& path, const std::vector<unsigned char>& bytes) {
    // Each dumper answers NotMine for a file name other than its own, and the three names differ,
    // so their order here does not matter.
    return FirstDump({DumpHarmony, DumpAddOptions, DumpPrices}, path, bytes);
}

}  // namespace

DATAKIT_REGISTER("option tables", BuildOptionTables, DumpOptionTables);
