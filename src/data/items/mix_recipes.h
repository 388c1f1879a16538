// The combining recipes: the recipe file's records, one list per mix type, and the one manager that
// loads them at every login request.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct ITEM;

namespace VORN3A {

constexpr int MIX_TYPE_COUNT = 14;
constexpr int MAX_MIX_RECIPES_PER_TYPE = 1000;
constexpr size_t MIX_RECIPE_HEADER_SIZE = 56;
constexpr size_t MIX_RECIPE_RECORD_SIZE = 656;
constexpr int MAX_MIX_RATE_TOKENS = 32;
constexpr int MAX_MIX_SOURCES = 8;

// One ingredient: an item matches when every range holds.
struct MIX_RECIPE_ITEM {
    int16_t TypeMin, TypeMax;
    int32_t LevelMin, LevelMax;
    int32_t OptionMin, OptionMax;
    int32_t DurabilityMin, DurabilityMax;
    int32_t CountMin, CountMax;  // CountMin 0: an optional source
    uint32_t RequiredFlags;      // bit 0 excellent, 1 high level, 2 set, 3 harmony, 4 sockets
};

struct MIX_RATE_TOKEN {
    int32_t Op;
    float Value;
};

struct MIX_RECIPE {
    int32_t Index;  // position within its mix type's list
    int32_t MixId;  // the recipe number the server knows
    int32_t Name[3];
    int32_t Desc[3];
    int32_t Advice[3];
    int32_t ResultWidth, ResultHeight;  // width -1: no free-space check
    int32_t MinLevel;
    uint8_t ZenRule;  // 'A'..'D', anything else: no zen
    int32_t Zen;
    int32_t RateTokenCount;
    MIX_RATE_TOKEN RateTokens[MAX_MIX_RATE_TOKENS];
    int32_t MaxRate;
    uint8_t Kind;
    uint8_t CharmsAllowed;        // 'A': items of type 7221 may be added
    uint8_t SecondCharmsAllowed;  // 'A': items of type 7264 may be added
    MIX_RECIPE_ITEM Sources[MAX_MIX_SOURCES];
    int32_t SourceCount;
};

// One record from its 656 unscrambled bytes, and back.
void ReadMixRecipeRecord(const uint8_t* bytes, MIX_RECIPE& out);
void WriteMixRecipeRecord(const MIX_RECIPE& in, uint8_t* bytes);
// A whole recipe file of the lists, one per mix type, each block scrambled as the loader expects.
std::vector<uint8_t> BuildMixRecipeFile(const std::vector<MIX_RECIPE> (&lists)[MIX_TYPE_COUNT]);

// One entry of the placed-item summary: an item, or identical items merged.
class CMixItem {
public:
    virtual ~CMixItem() = default;
    // Clears every field; sockets empty.
    void Reset();
    // The entry an item makes, worth mixValue.
    void SetItem(const ITEM* item, uint32_t mixValue);
    // Same kind for merging: type, level, option and flags, and the durability unless stacked.
    bool IsSameItem(const CMixItem& other) const;

    int16_t m_sType = 0;
    int32_t m_iLevel = 0, m_iOption = 0, m_iDurability = 0;
    uint32_t m_dwFlags = 0;  // bit 0 excellent, 1 high level, 2 set, 3 harmony, 4 sockets
    int32_t m_iCount = 0;
    int32_t m_iTestCount = 0;  // units not yet taken by a source during one test
    int32_t m_bHasLuck = 0, m_bIsEquipment = 0, m_bStack = 0;
    int32_t m_bWing1 = 0, m_bWing2 = 0, m_bWing3 = 0;
    uint32_t m_dwMixValue = 0;
    int32_t m_bCharm = 0, m_bChaosCharm = 0, m_bMaterial = 0, m_bAddOption = 0, m_bCape = 0;
    uint16_t m_wHarmonyKind = 0, m_wHarmonyLevel = 0;
    uint8_t m_bySocketCount = 0;
    uint8_t m_bySocketSeed[5] = {255, 255, 255, 255, 255};
    uint8_t m_bySocketLevel[5] = {0, 0, 0, 0, 0};
    uint8_t m_byGemGrade = 255;
};

constexpr int MAX_MIX_ITEMS = 32;

class CMixItemInventory {
public:
    void Clear() { m_iCount = 0; }
    // Adds one placed item, merged into the first same entry; a 33rd kind is dropped.
    void AddItem(const ITEM* item);
    int GetCount() const { return m_iCount; }
    CMixItem* GetItems() { return m_Items; }
    const CMixItem* GetItems() const { return m_Items; }

private:
    CMixItem m_Items[MAX_MIX_ITEMS];
    int m_iCount = 0;
};

// What an item is worth to the rate: a few materials have their own worth, the rest their buy price.
uint32_t GetMixItemValue(const ITEM* item);

class CMixRecipes {
public:
    virtual ~CMixRecipes() = default;
    void Clear() {
        m_Recipes.clear();
        ClearCheckRecipeResult();
    }
    void Add(const MIX_RECIPE& recipe) { m_Recipes.push_back(recipe); }
    int GetCount() const { return static_cast<int>(m_Recipes.size()); }
    // Null outside the list.
    const MIX_RECIPE* GetRecipe(int index) const;

    // Forgets the last test: recipes, rate, zen, sums and the first item.
    void ClearCheckRecipeResult();
    // Finds the current recipe and its rate and zen, then ranks the most similar one.
    void CheckRecipe(CMixItemInventory& inv);
    bool IsMixSource(const ITEM* item, const CMixItemInventory& inv) const;
    const MIX_RECIPE* GetCurRecipe() const { return GetRecipe(m_iCurMixIndex - 1); }
    const MIX_RECIPE* GetMostSimilarRecipe() const { return GetRecipe(m_iMostSimilarMixIndex - 1); }
    int GetSuccessRate() const { return m_iSuccessRate; }
    int GetReqZen() const { return m_iReqZen; }

    // Texts; each answers 1 when it wrote a line, the source line its colour code.
    int GetRecipeName(const MIX_RECIPE* recipe, char* out, size_t size, int line, bool asSimilar) const;
    int GetSourceName(int source, char* out, size_t size, bool empty) const;

    int m_iFirstItemLevel = 0, m_iFirstItemType = 0;
    uint8_t m_byFirstItemSocketCount = 0;
    uint8_t m_byFirstItemSocketSeed[5] = {255, 255, 255, 255, 255};
    uint8_t m_byFirstItemSocketLevel[5] = {0, 0, 0, 0, 0};

private:
    bool CheckRecipeSource(const MIX_RECIPE& recipe, CMixItemInventory& inv);
    int EvaluateSimilarity(const MIX_RECIPE& recipe, CMixItemInventory& inv, int32_t* needed) const;
    void CalcValueSums(const CMixItemInventory& inv);
    int CalcReqZen(const MIX_RECIPE& recipe, const CMixItemInventory& inv) const;
    int CalcSuccessRate(const MIX_RECIPE& recipe);
    float Expression();
    float Term();
    float Factor();
    int TokenOp() const;

    std::vector<MIX_RECIPE> m_Recipes;
    int m_iCurMixIndex = 0;          // index + 1, 0 none
    int m_iMostSimilarMixIndex = 0;  // index + 1, 0 none
    int m_iSuccessRate = 0;
    int m_iReqZen = 0;
    bool m_bFindMixLuckItem = false;
    uint32_t m_dwTotalItemValue = 0, m_dwExcellentItemValue = 0, m_dwEquipmentItemValue = 0,
             m_dwWingItemValue = 0, m_dwSetItemValue = 0, m_dwTotalNonMixItemValue = 0;
    uint16_t m_wTotalCharmBonus = 0, m_wTotalChaosCharmCount = 0;
    int32_t m_iMostSimilarSourceNeeded[MAX_MIX_SOURCES] = {};
    int m_iTokenIndex = 0;
    const MIX_RECIPE* m_pTokenRecipe = nullptr;
};

enum class MixFileResult { Loaded, NotExist, VersionNotMatched };

class CMixRecipeMgr {
public:
    // Empties all lists, then loads the file; a missing file, a count above 1000 or a file that ends
    // before a type's records is fatal (log, box, the window's destroy) and answers false.
    bool OpenRecipeFile(const char* fileName);
    // The same from the bytes of a recipe file, without the fatal report.
    MixFileResult LoadFromBytes(const uint8_t* data, size_t size);

    int GetMixType() const { return m_iMixType; }
    void SetMixType(int type) { m_iMixType = type; }
    // The window code that item moves into and out of the combining grid carry.
    int GetMixInventoryType() const;
    // Null for a type outside 0..13.
    const CMixRecipes* GetRecipes(int mixType) const;
    CMixRecipes* GetRecipes(int mixType);

    void ClearMixItemInventory() { m_MixItemInventory.Clear(); }
    void AddItemToMixItemInventory(const ITEM* item) { m_MixItemInventory.AddItem(item); }
    // Sets the empty flag, then matches and ranks the current type's recipes.
    void CheckMixInventory();
    bool IsMixSource(const ITEM* item) const;
    bool IsReadyToMix() const { return GetCurRecipe() != nullptr; }
    const MIX_RECIPE* GetCurRecipe() const;
    const MIX_RECIPE* GetMostSimilarRecipe() const;
    int GetCurRecipeNumber() const;
    int GetSuccessRate() const;
    int GetReqZen() const;
    int GetFirstItemSocketCount() const;
    int GetFirstItemSocketSeed(int i) const;
    int GetFirstItemSocketLevel(int i) const;
    // Gem grade of the n-th entry that is a gem, 255 when none.
    int GetGemGradeOfItem(int n) const;
    int GetMixSubType() const { return m_iMixSubType; }
    void SetMixSubType(int i) { m_iMixSubType = i; }
    uint8_t GetPlusChaosRate() const { return m_byPlusChaosRate; }
    void SetPlusChaosRate(uint8_t b) { m_byPlusChaosRate = b; }
    bool IsMixInventoryEmpty() const { return m_iEmpty != 0; }
    // Forgets the current type's test and returns to mix type 0.
    void ResetCurRecipe();

    int GetCurRecipeName(char* out, size_t size, int line) const;
    int GetCurRecipeDesc(char* out, size_t size, int line) const;
    int GetMostSimilarRecipeName(char* out, size_t size, int line) const;
    int GetRecipeAdvice(char* out, size_t size, int line) const;
    int GetSourceName(int source, char* out, size_t size) const;

private:
    const CMixRecipes* Current() const { return GetRecipes(m_iMixType); }

    CMixRecipes m_Recipes[MIX_TYPE_COUNT];
    CMixItemInventory m_MixItemInventory;
    int m_iMixType = 0;
    int m_iMixSubType = 0;
    int m_iEmpty = 1;
    uint8_t m_byPlusChaosRate = 0;
};

// Data\Local\Mix2.bmd for the server group named "FINAL", Data\Local\Mix.bmd for every other.
const char* MixRecipeFileFor(const char* groupName);

}  // namespace VORN3A

extern VORN3A::CMixRecipeMgr g_MixRecipeMgr;
