// The combining recipe file: field offsets, block scrambling, the refusals and the file choice.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/items/mix_recipes.h"
#include "data/data_fixture.h"

using namespace fixture;
using namespace VORN3A;

namespace {

// The header is one 32-bit count for each of the 14 mix types, 14 * 4 = 56 bytes, and the records
// follow it without a gap.
constexpr size_t kHeader = 56, kRecord = 656;

// A file of the given per-type counts; record r of the whole file gets mix id 100 + r.
Bytes RecipeFile(const std::vector<int32_t>& counts, size_t cutAtEnd = 0) {
    Bytes header(kHeader, 0);
    for (size_t t = 0; t < counts.size(); ++t) Put32(header, t * 4, static_cast<uint32_t>(counts[t]));
    // The header and each record pass through Xor as blocks of their own, so a reader must
    // unscramble them block by block and not the file as one run.
    Xor(header.data(), header.size(), RECORD_KEY);
    Bytes file = header;
    int total = 0;
    // Counts outside 1 to 1000 add no records here: {1, -4}, {2, 1} gives one record behind the
    // header, and a count of 1001 gives the bare header.
    for (int32_t c : counts) total += c > 0 && c <= 1000 ? c : 0;
    for (int r = 0; r < total; ++r) {
        Bytes rec(kRecord, 0);
        Put32(rec, 0, static_cast<uint32_t>(r));
        Put32(rec, 4, static_cast<uint32_t>(100 + r));
        Put32(rec, 8, 3710);
        Put32(rec, 44, 0xFFFFFFFFu);  // no free-space check
        Put8(rec, 56, 'B');
        Put32(rec, 60, 11000);
        Put32(rec, 64, 40);  // more rate tokens than the record holds
        // The last of 32 rate tokens of 8 bytes: 68 + 31 * 8 = 316, and its slot ends at 324,
        // where the maximum rate begins. A wrong token size would show here.
        Put32(rec, 68 + 31 * 8, 32);
        Put32(rec, 324, 62);
        Put8(rec, 328, 'C');
        Put8(rec, 329, 'A');
        Put16(rec, 332, 6144);
        Put16(rec, 334, 6146);
        Put32(rec, 332 + 28, 1);
        // The last of eight sources of 40 bytes starts at 332 + 7 * 40 = 612; its flags at +36 end
        // at 652, where the source count begins.
        Put32(rec, 332 + 7 * 40 + 36, 0x10);
        Put32(rec, 652, 2);
        Xor(rec.data(), rec.size(), RECORD_KEY);
        file.insert(file.end(), rec.begin(), rec.end());
    }
    // cutAtEnd must not exceed the file size, since the unsigned subtraction would wrap.
    file.resize(file.size() - cutAtEnd);
    return file;
}

std::vector<int32_t> Counts(std::initializer_list<std::pair<int, int32_t>> set) {
    std::vector<int32_t> c(14, 0);
    for (auto [t, n] : set) c[static_cast<size_t>(t)] = n;
    return c;
}

}  // namespace

// Types are read in ascending order, so with two records for type 0 and one for type 13 the last
// list starts with record 2 of the file, which has mix id 102.
TEST(MixRecipeFile, RecordsAreReadFieldByFieldIntoTheirTypesListInFileOrder) {
    CMixRecipeMgr mgr;
    const Bytes file = RecipeFile(Counts({{0, 2}, {13, 1}}));
    ASSERT_EQ(mgr.LoadFromBytes(file.data(), file.size()), MixFileResult::Loaded);
    ASSERT_EQ(mgr.GetRecipes(0)->GetCount(), 2);
    EXPECT_EQ(mgr.GetRecipes(5)->GetCount(), 0);
    ASSERT_EQ(mgr.GetRecipes(13)->GetCount(), 1);
    EXPECT_EQ(mgr.GetRecipes(0)->GetRecipe(1)->MixId, 101);
    const MIX_RECIPE& m = *mgr.GetRecipes(13)->GetRecipe(0);
    EXPECT_EQ(m.Index, 2);
    EXPECT_EQ(m.MixId, 102);
    EXPECT_EQ(m.Name[0], 3710);
    EXPECT_EQ(m.ResultWidth, -1);
    EXPECT_EQ(m.ZenRule, 'B');
    EXPECT_EQ(m.Zen, 11000);
    EXPECT_EQ(m.RateTokenCount, MAX_MIX_RATE_TOKENS);
    EXPECT_EQ(m.RateTokens[31].Op, 32);
    EXPECT_EQ(m.MaxRate, 62);
    EXPECT_EQ(m.Kind, 'C');
    EXPECT_EQ(m.CharmsAllowed, 'A');
    EXPECT_EQ(m.Sources[0].TypeMin, 6144);
    EXPECT_EQ(m.Sources[0].TypeMax, 6146);
    EXPECT_EQ(m.Sources[0].CountMin, 1);
    EXPECT_EQ(m.Sources[7].RequiredFlags, 0x10u);
    EXPECT_EQ(m.SourceCount, 2);
    EXPECT_EQ(mgr.GetRecipes(14), nullptr);
    EXPECT_EQ(mgr.GetRecipes(0)->GetRecipe(2), nullptr);

    // Writing a record back gives the same bytes.
    uint8_t again[kRecord];
    // WriteMixRecipeRecord gives plain bytes, so the file's first record is unscrambled before the
    // two are compared.
    WriteMixRecipeRecord(*mgr.GetRecipes(0)->GetRecipe(0), again);
    Bytes first(file.begin() + kHeader, file.begin() + kHeader + kRecord);
    Xor(first.data(), first.size(), RECORD_KEY);
    Put32(first, 64, MAX_MIX_RATE_TOKENS);  // the count as the record holds it
    EXPECT_EQ(Bytes(again, again + kRecord), first);
}

TEST(MixRecipeFile, CountsAboveAThousandOrAFileEndingBeforeATypeAreRefused) {
    // What is left for the later types decides the result. Cutting 100 bytes from the single type
    // 13 record leaves 556 and no type after it, so it loads. Cutting 756 bytes from types 2 and 5
    // leaves 556 for type 2 and nothing for type 5, so the file is refused.
    const struct {
        const char* what;
        Bytes file;
        MixFileResult result;
    } cases[] = {
        {"a count of 1001", RecipeFile(Counts({{3, 1001}})), MixFileResult::VersionNotMatched},
        {"a count of 1000 with no records behind it", RecipeFile(Counts({{3, 1000}}), 1000 * kRecord),
         MixFileResult::VersionNotMatched},
        {"a short header", Bytes(20, 0), MixFileResult::VersionNotMatched},
        {"the last type's record cut short", RecipeFile(Counts({{13, 1}}), 100), MixFileResult::Loaded},
        {"an earlier type's record cut short", RecipeFile(Counts({{2, 1}, {5, 1}}), kRecord + 100),
         MixFileResult::VersionNotMatched},
        {"negative counts read nothing", RecipeFile(Counts({{1, -4}, {2, 1}})), MixFileResult::Loaded},
    };
    for (const auto& c : cases) {
        CMixRecipeMgr mgr;
        EXPECT_EQ(mgr.LoadFromBytes(c.file.data(), c.file.size()), c.result) << c.what;
        if (c.result != MixFileResult::Loaded) {
            for (int t = 0; t < MIX_TYPE_COUNT; ++t) EXPECT_EQ(mgr.GetRecipes(t)->GetCount(), 0) << c.what;
        }
    }
    // A cut record keeps what the file held and zero for the rest.
    CMixRecipeMgr mgr;
    // Cutting 648 of the 656 bytes leaves eight, the index and the mix id. The name at offset 8 is
    // the first field beyond the end.
    const Bytes cut = RecipeFile(Counts({{13, 1}}), kRecord - 8);
    ASSERT_EQ(mgr.LoadFromBytes(cut.data(), cut.size()), MixFileResult::Loaded);
    EXPECT_EQ(mgr.GetRecipes(13)->GetRecipe(0)->MixId, 100);
    EXPECT_EQ(mgr.GetRecipes(13)->GetRecipe(0)->Name[0], 0);
}

TEST(MixRecipeFile, MissingOrDamagedFilesAreFatalAndAReloadStartsEmpty) {
    const std::string dir = TempDir();
    FailureRecorder rec(dir);
    CMixRecipeMgr mgr;
    const std::string good = dir + "/Mix.bmd", bad = dir + "/Mix2.bmd";
    WriteFile(good, RecipeFile(Counts({{4, 3}})));
    WriteFile(bad, RecipeFile(Counts({{4, 2000}})));
    EXPECT_TRUE(mgr.OpenRecipeFile(good.c_str()));
    EXPECT_EQ(mgr.GetRecipes(4)->GetCount(), 3);
    // Loading replaces the lists, so the count stays 3 and does not become 6.
    EXPECT_TRUE(mgr.OpenRecipeFile(good.c_str()));
    EXPECT_EQ(mgr.GetRecipes(4)->GetCount(), 3);
    EXPECT_EQ(rec.SentDestroys(), 0);

    // A failed open empties the manager as well: the three recipes of the good file are gone
    // afterwards.
    EXPECT_FALSE(mgr.OpenRecipeFile(bad.c_str()));
    EXPECT_EQ(mgr.GetRecipes(4)->GetCount(), 0);
    EXPECT_NE(rec.Log().find(bad + " - Version not matched."), std::string::npos);
    EXPECT_FALSE(mgr.OpenRecipeFile((dir + "/None.bmd").c_str()));
    EXPECT_NE(rec.Log().find(dir + "/None.bmd - File not exist."), std::string::npos);
    EXPECT_EQ(rec.SentDestroys(), 2);
    EXPECT_EQ(rec.Boxes().size(), 2u);
}

TEST(MixRecipeFile, TheServerGroupChoosesTheFileAndTheMixTypeTheWindowCode) {
    // The name must match exactly. Another case, a longer name with the same start and null all
    // give the ordinary file.
    EXPECT_STREQ(MixRecipeFileFor("FINAL"), "Data\\Local\\Mix2.bmd");
    EXPECT_STREQ(MixRecipeFileFor("Final"), "Data\\Local\\Mix.bmd");
    EXPECT_STREQ(MixRecipeFileFor("FINAL2"), "Data\\Local\\Mix.bmd");
    EXPECT_STREQ(MixRecipeFileFor(nullptr), "Data\\Local\\Mix.bmd");
    const int codes[] = {3, 3, 3, 3, 5, 7, 8, 6, 9, 10, 11, 12, 13, 14};
    CMixRecipeMgr mgr;
    // The loop runs one step past both ends of the table; -1 and 14 give code 3, the same as the
    // first four types.
    for (int t = -1; t <= 14; ++t) {
        mgr.SetMixType(t);
        EXPECT_EQ(mgr.GetMixInventoryType(), t >= 0 && t < 14 ? codes[t] : 3) << t;
    }
}
