// datakit family "mix recipes": Mix.bmd and Mix2.bmd, the combining recipes per mix type.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/items/mix_recipes.h"
#include "data/table_file.h"
#include "datakit/datakit.h"
#include "datakit/table_common.h"

using namespace datakit;
using namespace VORN3A;

namespace {

// Turns one table of combining recipes into two files and prints such a file back. BuildMixRecipes
// reads the rows once, and RecipeFile picks those meant for the wanted file, sorts them into one
// list per mix type and has the lists packed into bytes. RecipeOf translates a single row, using
// Split to separate its sources. DumpMixRecipes loads the bytes through the client's recipe
// manager and prints a line per recipe.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

MIX_RECIPE RecipeOf(const std::vector<std::string>& r, int index) {
    MIX_RECIPE m;
    // What is not assigned below stays zero, and SourceCount has to start at zero because it is
    // the write position for the sources.
    std::memset(&m, 0, sizeof m);
    m.Index = index;
    m.MixId = static_cast<int32_t>(Num(r, 2));
    m.Name[0] = static_cast<int32_t>(Num(r, 3));
    m.Desc[0] = static_cast<int32_t>(Num(r, 4));
    m.ResultWidth = static_cast<int32_t>(Num(r, 5));
    m.ResultHeight = static_cast<int32_t>(Num(r, 6));
    m.MinLevel = static_cast<int32_t>(Num(r, 7));
    // The rule is a single character, and only the first one of the column is kept. An empty
    // column gives 0, which the dump shows as '-'.
    m.ZenRule = r.size() > 8 && !r[8].empty() ? static_cast<uint8_t>(r[8][0]) : 0;
    m.Zen = static_cast<int32_t>(Num(r, 9));
    m.MaxRate = static_cast<int32_t>(Num(r, 10));
    m.Kind = r.size() > 11 && !r[11].empty() ? static_cast<uint8_t>(r[11][0]) : 0;
    // The rate is the recipe's highest rate: one token.
    m.RateTokenCount = 1;
    m.RateTokens[0].Op = 32;
    // The sources column may be absent: RecipeFile asks for twelve columns, and this is the
    // thirteenth.
    if (r.size() > 12)
        for (const std::string& source : Split(r[12], ';')) {
            const std::vector<long> v = NumList(source);
            // A source needs six numbers. Incomplete ones are passed over without taking a place,
            // and the count is tested before it is raised, so the array is not overrun; further
            // sources are dropped without a message.
            if (v.size() < 6 || m.SourceCount >= MAX_MIX_SOURCES) continue;
            MIX_RECIPE_ITEM& s = m.Sources[m.SourceCount++];
            s.TypeMin = static_cast<int16_t>(v[0]);
            s.TypeMax = static_cast<int16_t>(v[1]);
            s.LevelMin = static_cast<int32_t>(v[2]);
            s.LevelMax = static_cast<int32_t>(v[3]);
            s.CountMin = static_cast<int32_t>(v[4]);
            s.CountMax = static_cast<int32_t>(v[5]);
            s.OptionMax = 255;
            s.DurabilityMax = 255;
        }
    return m;
}

std::vector<uint8_t> RecipeFile(const std::vector<std::vector<std::string>>& rows, const char* file) {
    std::vector<MIX_RECIPE> lists[MIX_TYPE_COUNT];
    for (const auto& r : rows) {
        const long type = Num(r, 1);
        // The type is checked before it is used as an index into lists.
        if (r.size() < 12 || type < 0 || type >= MIX_TYPE_COUNT) continue;
        const std::vector<std::string> files = Split(r[0], ',');
        bool mine = false;
        // A row can belong to both files: "1,2" splits into "1" and "2" and is taken in each call.
        // The match is exact, so "1, 2" would miss the second file because of the space.
        for (const std::string& f : files) mine = mine || f == file;
        // The list's length before the insertion becomes the recipe's index, so each type counts
        // from 0 within its file. A row left out of one file leaves no gap, and the same recipe
        // can have different indexes in the two.
        if (mine) lists[type].push_back(RecipeOf(r, static_cast<int>(lists[type].size())));
    }
    return BuildMixRecipeFile(lists);
}

bool BuildMixRecipes(const BuildContext& ctx) {
    const auto rows = ReadSampleTable(ctx.sampleDir + "/mix_recipes.txt");
    // The second file is not written when the first fails.
    return WriteOut(ctx, "Data\\Local\\Mix.bmd", RecipeFile(rows, "1")) &&
           WriteOut(ctx, "Data\\Local\\Mix2.bmd", RecipeFile(rows, "2"));
}

DumpResult DumpMixRecipes(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!IsFile(path, "Mix.bmd") && !IsFile(path, "Mix2.bmd")) return DumpResult::NotMine;
    // A manager of its own keeps the dump apart from any recipes loaded elsewhere.
    CMixRecipeMgr mgr;
    if (mgr.LoadFromBytes(bytes.data(), bytes.size()) != MixFileResult::Loaded)
        return Refused(path, "version not matched");
    std::printf("# mixType\tindex\tmixId\tname\tzenRule\tzen\tmaxRate\tkind\tsources\n");
    for (int t = 0; t < MIX_TYPE_COUNT; ++t) {
        const CMixRecipes* list = mgr.GetRecipes(t);
        for (int i = 0; i < list->GetCount(); ++i) {
            const MIX_RECIPE* m = list->GetRecipe(i);
            std::printf("%d\t%d\t%d\t%d\t%c\t%d\t%d\t%c\t%d\n", t, m->Index, m->MixId, m->Name[0],
                        m->ZenRule ? m->ZenRule : '-', m->Zen, m->MaxRate, m->Kind ? m->Kind : '-', m->SourceCount);
        }
    }
    return DumpResult::Printed;
}

}  // namespace

DATAKIT_REGISTER("mix recipes", BuildMixRecipes, DumpMixRecipes);
