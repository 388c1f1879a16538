// The combining recipes: the recipe file's records, one list per mix type, and the one manager that
// loads them at every login request.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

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

class CMixRecipes {
public:
    virtual ~CMixRecipes() = default;
    void Clear() { m_Recipes.clear(); }
    void Add(const MIX_RECIPE& recipe) { m_Recipes.push_back(recipe); }
    int GetCount() const { return static_cast<int>(m_Recipes.size()); }
    // Null outside the list.
    const MIX_RECIPE* GetRecipe(int index) const;

private:
    std::vector<MIX_RECIPE> m_Recipes;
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

private:
    CMixRecipes m_Recipes[MIX_TYPE_COUNT];
    int m_iMixType = 0;
};

// Data\Local\Mix2.bmd for the server group named "FINAL", Data\Local\Mix.bmd for every other.
const char* MixRecipeFileFor(const char* groupName);

}  // namespace VORN3A

extern VORN3A::CMixRecipeMgr g_MixRecipeMgr;
