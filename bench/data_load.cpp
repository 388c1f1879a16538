// Benchmark: loading the whole sample data set (every table file datakit writes), and the item rules.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
#include "platform/paths.h"
#include "sample_data.h"

namespace {

namespace fs = std::filesystem;

// The sample data set, written once.
const std::string& SampleData() {
    // Filled at the first call and kept for the whole program. An empty string stands for a failed
    // write; it is kept too, so a later call does not try again.
    static const std::string dir = WriteBenchSampleData("vask_bench_data");
    return dir;
}

// Owns the storage the global table pointers refer to. The benchmarks hold it in static objects so
// the pointers stay valid between calls, and the vectors must not be resized after construction.
// Building a second object points the globals at that one.
struct Tables {
    std::vector<ItemInfo> items = std::vector<ItemInfo>(MAX_ITEM_TYPES);
    std::vector<SkillInfo> skills = std::vector<SkillInfo>(MAX_SKILLS);
    std::vector<GateInfo> gates = std::vector<GateInfo>(MAX_GATES);
    HeroAttributes hero{};
    Tables() {
        g_ItemInfo = items.data();
        g_SkillInfo = skills.data();
        g_GateInfo = gates.data();
        g_HeroAttributes = &hero;
        InitHeroAttributes(&hero);
    }
};

// Callers pick files by position, such as 1 for the item table and 11 for the prices, so a new
// file belongs at the end.
std::vector<std::string> DataFiles(const std::string& d) {
    return {d + "/Data/Local/Text.bmd",         d + "/Data/Local/Item.bmd",       d + "/Data/Local/Skill.bmd",
            d + "/Data/Gate.bmd",               d + "/Data/Local/Filter.bmd",     d + "/Data/Local/FilterName.bmd",
            d + "/Data/Local/MonsterSkill.bmd", d + "/Data/Local/Dialog.bmd",     d + "/Data/Local/NpcName.txt",
            d + "/Data/Local/JewelOfHarmonyOption.bmd", d + "/Data/Local/ItemAddOption.bmd",
            d + "/Data/Local/ItemPrice.txt"};
}

void BM_LoadSampleDataSet(benchmark::State& state) {
    const std::string& d = SampleData();
    if (d.empty()) {
        state.SkipWithError("datakit could not write the sample data");
        return;
    }
    // Must exist before the loaders run, since it sets the globals they fill.
    static Tables tables;
    int64_t bytes = 0;
    // Sizes are summed outside the timed loop. This form of file_size throws when a file is
    // missing.
    for (const std::string& f : DataFiles(d)) bytes += static_cast<int64_t>(fs::file_size(f));
    const std::vector<std::string> f = DataFiles(d);
    std::vector<ItemAddOptioninfo> addOptions(1);
    for (auto _ : state) {
        // Built anew in each iteration, so its construction and destruction are timed as well.
        CTextTable texts;
        benchmark::DoNotOptimize(texts.Load(f[0].c_str(), TEXT_COUNTRY_MASK_STARTUP));
        benchmark::DoNotOptimize(LoadItemTable(f[1].c_str()));
        benchmark::DoNotOptimize(LoadSkillTable(f[2].c_str()));
        benchmark::DoNotOptimize(LoadGateTable(f[3].c_str()));
        benchmark::DoNotOptimize(LoadFilterTable(f[4].c_str()));
        benchmark::DoNotOptimize(LoadFilterNameTable(f[5].c_str()));
        benchmark::DoNotOptimize(LoadMonsterSkillTable(f[6].c_str()));
        benchmark::DoNotOptimize(LoadDialogTable(f[7].c_str()));
        // Starts each load from an empty list instead of the count the previous iteration left.
        g_NpcNameCount = 0;
        benchmark::DoNotOptimize(LoadNpcNames(f[8].c_str()));
        // One buffer serves two files, so the harmony options have to be parsed before the second
        // read refills it.
        std::vector<uint8_t> bytesOf;
        platform::ReadFileBytes(f[9].c_str(), bytesOf);
        JewelHarmonyInfo harmony;
        harmony.LoadFromBytes(bytesOf.data(), bytesOf.size());
        platform::ReadFileBytes(f[10].c_str(), bytesOf);
        addOptions[0].LoadFromBytes(bytesOf.data(), bytesOf.size());
        CMemScript script;
        script.OpenFile(f[11].c_str());
        CItemPrice prices;
        prices.Load(script);
        benchmark::DoNotOptimize(prices.Entries().size());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["data_set_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LoadSampleDataSet)->Unit(benchmark::kMillisecond);

// Deriving and pricing every sample item kind at every level.
void BM_DeriveAndPriceItems(benchmark::State& state) {
    const std::string& d = SampleData();
    static Tables tables;
    // The tables are built one line earlier because the load writes through g_ItemInfo. The empty
    // check comes first, so no path is built from a failed write.
    if (d.empty() || !LoadItemTable(DataFiles(d)[1].c_str())) {
        state.SkipWithError("no item table");
        return;
    }
    // Slots with an empty name are unused. Collecting the others here keeps the scan out of the
    // timing.
    std::vector<int> kinds;
    for (int t = 0; t < MAX_ITEM_TYPES; ++t)
        if (g_ItemInfo[t].name[0]) kinds.push_back(t);
    int64_t n = 0;
    for (auto _ : state) {
        for (int t : kinds)
            for (int level = 0; level < 16; ++level) {
                // A zeroed item for each level, so nothing derived for the previous level carries
                // over.
                ITEM item{};
                item.type = static_cast<int16_t>(t);
                item.durability = g_ItemInfo[t].durability;
                // The level takes bits 3 to 6, which 0x85 leaves clear: level 0 gives 0x85, level
                // 1 gives 0x8D and level 15 gives 0xFD, which still fits a byte.
                DeriveItemAttributes(&item, (level << 3) | 0x85, 0x3F, 0);
                benchmark::DoNotOptimize(ComputeItemPrice(&item, PRICE_SELL));
                ++n;
            }
    }
    // The total over all iterations, 16 for each kind in each pass.
    state.SetItemsProcessed(n);
}
BENCHMARK(BM_DeriveAndPriceItems);

}  // namespace
