// Matching the placed items against the recipes of one mix type: the current recipe, its rate and
// zen, the most similar recipe, and whether an item may be placed at all.
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/items/harmony_options.h"
#include "data/items/item_record.h"
#include "data/items/mix_recipes.h"
#include "data/items/socket_items.h"

namespace VORN3A {

namespace {

// Finds which recipe of a mix type the placed items satisfy and works out its success rate and
// zen. Each recipe is tried in order against a scratch count kept in every entry, and the first
// that uses up the items wins. Its value sums then feed a small recursive evaluator that runs the
// recipe's rate tokens. A second pass scores all recipes for likeness, so that a nearest one can
// be named even without a full match. The manager methods at the end forward to the list of the
// current mix type and supply defaults when there is none.
enum RateOp {
    RATE_NUMBER = 0,
    RATE_PLUS = 1,
    RATE_MINUS = 2,
    RATE_TIMES = 3,
    RATE_DIVIDE = 4,
    RATE_OPEN = 5,
    RATE_CLOSE = 6,
    RATE_INT = 7,
    RATE_MAX_RATE = 32,
    RATE_TOTAL_VALUE = 33,
    RATE_WING_VALUE = 34,
    RATE_EXCELLENT_VALUE = 35,
    RATE_EQUIPMENT_VALUE = 36,
    RATE_SET_VALUE = 37,
    RATE_FIRST_LEVEL = 38,
    RATE_NON_MIX_VALUE = 39,
    RATE_LUCK = 64,
};

constexpr int kCharmType = 7221, kChaosCharmType = 7264;
constexpr int kMaxCharmBonus = 10;

// Truncation towards zero; tokens are data, so a division by zero or a huge value lands on an end.
int TruncateRate(float v) {
    // NaN fails both comparisons below, so it needs its own test before the cast.
    if (std::isnan(v)) return 0;
    // This is the largest float below 2^31. Converting a float outside the int range is undefined,
    // so the ends are cut off before the cast.
    if (v >= 2147483520.0f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483520.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(v);
}

// All ranges include both ends. The flags work one way: each required bit must be present, while
// extra bits do no harm. Required flags 5 accept an entry with 7 but refuse one with 4.
bool Matches(const MIX_RECIPE_ITEM& s, const CMixItem& e) {
    return s.TypeMin <= e.m_sType && e.m_sType <= s.TypeMax && s.LevelMin <= e.m_iLevel &&
           e.m_iLevel <= s.LevelMax && s.DurabilityMin <= e.m_iDurability && e.m_iDurability <= s.DurabilityMax &&
           s.OptionMin <= e.m_iOption && e.m_iOption <= s.OptionMax &&
           (e.m_dwFlags & s.RequiredFlags & 31u) == (s.RequiredFlags & 31u);
}

// Kinds 'H' and 'I' take only one half of the type run 6244-6273.
bool PassesHalfRule(const MIX_RECIPE& r, const CMixItem& e) {
    if (e.m_sType < 6244 || e.m_sType > 6273) return true;
    // 6244 is 100 past the base and therefore even, so kind 'H' takes it and kind 'I' takes 6245.
    const bool odd = (e.m_sType - 6144) % 2 != 0;
    if (r.Kind == 'H') return !odd;
    if (r.Kind == 'I') return odd;
    return true;
}

// Charms may stay unused in the grid without spoiling a match, provided the recipe allows them.
bool IsAllowedLeftover(const MIX_RECIPE& r, const CMixItem& e) {
    return (e.m_sType == kCharmType && r.CharmsAllowed == 'A') ||
           (e.m_sType == kChaosCharmType && r.SecondCharmsAllowed == 'A');
}

// Weapons and armour that kind 'G' takes only from level 4 on.
bool NeedsLevelFour(int t) {
    static const int16_t kRuns[][2] = {
        {0, 2},       {4, 4},       {512, 514},   {1024, 1026}, {1537, 1539}, {1541, 1542}, {2048, 2051},
        {2056, 2059}, {2560, 2562}, {3072, 3076}, {3078, 3079}, {3081, 3082}, {3584, 3584}, {3586, 3586},
        {3588, 3592}, {3594, 3596}, {4096, 4096}, {4098, 4098}, {4100, 4104}, {4106, 4108}, {4608, 4608},
        {4610, 4610}, {4612, 4616}, {4618, 4620}, {5120, 5120}, {5122, 5122}, {5124, 5128}, {5130, 5132},
        {5632, 5632}, {5634, 5634}, {5636, 5640}, {5642, 5644}};
    for (const auto& run : kRuns)
        if (t >= run[0] && t <= run[1]) return true;
    return false;
}

// Refusals that the source ranges cannot express, asked when an item is about to be placed. Kind
// 'C' needs the item itself, because the socket manager judges the item and not the entry.
bool KindRefuses(const MIX_RECIPE& r, const CMixItem& probe, const ITEM* item) {
    const int t = probe.m_sType;
    switch (r.Kind) {
        case 'B': return t == 1030 || t == 2054 || t == 2567;
        case 'C': return probe.m_bAddOption || g_SocketItemMgr.IsSocketItem(item);
        case 'D': return probe.m_bCape != 0;
        // This kind is a positive list: everything but equipment and wings is refused.
        case 'E': return !(probe.m_bIsEquipment || probe.m_bWing1 || probe.m_bWing2 || probe.m_bWing3);
        case 'G': return probe.m_iLevel < 4 && NeedsLevelFour(t);
        default: return false;
    }
}

}  // namespace

void CMixRecipes::ClearCheckRecipeResult() {
    m_iCurMixIndex = 0;
    m_iMostSimilarMixIndex = 0;
    m_iSuccessRate = 0;
    m_iReqZen = 0;
    m_bFindMixLuckItem = false;
    m_dwTotalItemValue = m_dwExcellentItemValue = m_dwEquipmentItemValue = 0;
    m_dwWingItemValue = m_dwSetItemValue = m_dwTotalNonMixItemValue = 0;
    m_iFirstItemLevel = m_iFirstItemType = 0;
    m_byFirstItemSocketCount = 0;
    for (int i = 0; i < 5; ++i) {
        // 255 stands for no seed, the same value the manager returns for a socket that does not
        // exist.
        m_byFirstItemSocketSeed[i] = 255;
        m_byFirstItemSocketLevel[i] = 0;
    }
    m_wTotalCharmBonus = 0;
}

// Takes entries source by source, using m_iTestCount as what is still free. The caller must refill
// those counts before each recipe, since this sets them to 0 even when the recipe fails in the
// end.
bool CMixRecipes::CheckRecipeSource(const MIX_RECIPE& recipe, CMixItemInventory& inv) {
    CMixItem* items = inv.GetItems();
    bool found = false;
    for (int s = 0; s < recipe.SourceCount; ++s) {
        const MIX_RECIPE_ITEM& src = recipe.Sources[s];
        // A source of lowest count 0 keeps the mark of the one before: the first always needs an item.
        if (src.CountMin != 0) found = false;
        int taken = 0;
        for (int i = 0; i < inv.GetCount(); ++i) {
            CMixItem& e = items[i];
            if (!Matches(src, e) || e.m_iTestCount <= 0) continue;
            // An entry is taken whole or not at all. With a highest count of 3, an entry of 5 is
            // passed over, and so is an entry of 2 once 2 have been taken. The sum is made in 64
            // bits so that it cannot overflow.
            if (static_cast<int64_t>(taken) + e.m_iTestCount > src.CountMax) continue;
            if (!PassesHalfRule(recipe, e)) continue;
            taken += e.m_iTestCount;
            e.m_iTestCount = 0;
            found = true;
            // Remembers the item taken for the first source; the rate tokens and the socket
            // getters read it later. If several entries match, the last one taken stays.
            if (s == 0) {
                m_iFirstItemLevel = e.m_iLevel;
                m_iFirstItemType = e.m_sType;
                m_byFirstItemSocketCount = e.m_bySocketCount;
                for (int k = 0; k < 5; ++k) {
                    m_byFirstItemSocketSeed[k] = e.m_bySocketSeed[k];
                    m_byFirstItemSocketLevel[k] = e.m_bySocketLevel[k];
                }
            }
        }
        if (!found || taken < src.CountMin) return false;
    }
    // Anything still free was not wanted by any source, so one foreign item defeats the recipe,
    // charms aside.
    for (int i = 0; i < inv.GetCount(); ++i)
        if (items[i].m_iTestCount > 0 && !IsAllowedLeftover(recipe, items[i])) return false;
    return true;
}

// Sums over every entry in the grid, including allowed leftovers such as charms. An entry can
// count in several sums at once. The sums are cleared first, so calling this again does not add up
// twice.
void CMixRecipes::CalcValueSums(const CMixItemInventory& inv) {
    m_bFindMixLuckItem = false;
    m_dwTotalItemValue = m_dwExcellentItemValue = m_dwEquipmentItemValue = 0;
    m_dwWingItemValue = m_dwSetItemValue = m_dwTotalNonMixItemValue = 0;
    m_wTotalCharmBonus = 0;
    const CMixItem* items = inv.GetItems();
    for (int i = 0; i < inv.GetCount(); ++i) {
        const CMixItem& e = items[i];
        if (e.m_bHasLuck) m_bFindMixLuckItem = true;
        m_dwTotalItemValue += e.m_dwMixValue;
        if (e.m_dwFlags & 1) m_dwExcellentItemValue += e.m_dwMixValue;
        if (e.m_bIsEquipment) m_dwEquipmentItemValue += e.m_dwMixValue;
        if (e.m_bWing1) m_dwWingItemValue += e.m_dwMixValue;
        if (e.m_dwFlags & 4) m_dwSetItemValue += e.m_dwMixValue;
        if (!e.m_bMaterial) m_dwTotalNonMixItemValue += e.m_dwMixValue;
        // Charms stack, so the bonus grows by the number of pieces and not by the number of
        // entries.
        if (e.m_bCharm) m_wTotalCharmBonus = static_cast<uint16_t>(m_wTotalCharmBonus + e.m_iCount);
    }
}

// Reading past the last token yields a closing bracket, so an unfinished formula ends instead of
// running off the array.
int CMixRecipes::TokenOp() const {
    return m_iTokenIndex < m_pTokenRecipe->RateTokenCount ? m_pTokenRecipe->RateTokens[m_iTokenIndex].Op : RATE_CLOSE;
}

// Lowest level of the evaluator: it adds and subtracts terms until a closing bracket or the end.
// It leaves the bracket for Factor to step over. The tokens 10 + 3 * 4 give 22, because Term
// handles 3 * 4 before the sum is made.
float CMixRecipes::Expression() {
    float result = 0;
    while (m_iTokenIndex < m_pTokenRecipe->RateTokenCount && TokenOp() != RATE_CLOSE) {
        const int op = TokenOp();
        if (op == RATE_PLUS) {
            ++m_iTokenIndex;
            result += Term();
        } else if (op == RATE_MINUS) {
            ++m_iTokenIndex;
            result -= Term();
        } else {
            result = Term();
        }
    }
    return result;
}

// Multiplies and divides from left to right and hands back at a plus or minus without consuming
// it, so that Expression sees the sign.
float CMixRecipes::Term() {
    float result = 0;
    while (m_iTokenIndex < m_pTokenRecipe->RateTokenCount && TokenOp() != RATE_CLOSE) {
        const int op = TokenOp();
        if (op == RATE_TIMES) {
            ++m_iTokenIndex;
            result *= Factor();
        } else if (op == RATE_DIVIDE) {
            ++m_iTokenIndex;
            // A zero divisor is not caught here; the infinity or NaN travels on as a float until
            // TruncateRate turns it into an int.
            result /= Factor();
        } else if (op == RATE_PLUS || op == RATE_MINUS) {
            return result;
        } else {
            result = Factor();
        }
    }
    return result;
}

// Reads one value and always moves on by at least one token, even for an unknown operation, which
// counts as 0. That is what keeps the loops above from standing still on odd data.
float CMixRecipes::Factor() {
    float value = 0;
    switch (TokenOp()) {
        case RATE_NUMBER: value = m_pTokenRecipe->RateTokens[m_iTokenIndex].Value; break;
        case RATE_OPEN:
            ++m_iTokenIndex;
            value = Expression();
            break;
        case RATE_INT:
            // For the tokens INT ( 7 / 2 ) this lands on the 7; Expression gives 3.5 and stops at
            // the closing bracket, and the result is 3.
            m_iTokenIndex += 2;  // the function and its opening bracket
            value = static_cast<float>(TruncateRate(Expression()));
            break;
        case RATE_MAX_RATE: value = static_cast<float>(m_pTokenRecipe->MaxRate); break;
        case RATE_TOTAL_VALUE: value = static_cast<float>(m_dwTotalItemValue); break;
        case RATE_WING_VALUE: value = static_cast<float>(m_dwWingItemValue); break;
        case RATE_EXCELLENT_VALUE: value = static_cast<float>(m_dwExcellentItemValue); break;
        case RATE_EQUIPMENT_VALUE: value = static_cast<float>(m_dwEquipmentItemValue); break;
        case RATE_SET_VALUE: value = static_cast<float>(m_dwSetItemValue); break;
        case RATE_FIRST_LEVEL: value = static_cast<float>(m_iFirstItemLevel); break;
        case RATE_NON_MIX_VALUE: value = static_cast<float>(m_dwTotalNonMixItemValue); break;
        case RATE_LUCK: value = m_bFindMixLuckItem ? 25.0f : 0.0f; break;
        default: break;
    }
    // Steps over the value just read or, after a bracketed part, over its closing bracket.
    ++m_iTokenIndex;
    return value;
}

// Needs the value sums and the first item level to be set already, since the tokens read them. The
// token pointer is valid only during the evaluation and is cleared afterwards.
int CMixRecipes::CalcSuccessRate(const MIX_RECIPE& recipe) {
    m_pTokenRecipe = &recipe;
    m_iTokenIndex = 0;
    int rate = TruncateRate(Expression());
    m_pTokenRecipe = nullptr;
    // The order matters: charms are added after the recipe's own cap and can lift the rate above
    // it, but not above 100. A computed 90 with a MaxRate of 75 and 10 charms gives 85.
    if (rate > recipe.MaxRate) rate = recipe.MaxRate;
    if (recipe.CharmsAllowed == 'A') rate += m_wTotalCharmBonus;
    if (rate > 100) rate = 100;
    return rate;
}

int CMixRecipes::CalcReqZen(const MIX_RECIPE& recipe, const CMixItemInventory& inv) const {
    switch (recipe.ZenRule) {
        case 'A':
        case 'C': return recipe.Zen;
        case 'B': {
            // Zen is charged per percent here, so the success rate must be computed first. A rate
            // of 60 with 10000 zen gives 600000. The product is made in 64 bits and clamped to the
            // int range.
            const int64_t zen = static_cast<int64_t>(m_iSuccessRate) * recipe.Zen;
            if (zen > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
            if (zen < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
            return static_cast<int>(zen);
        }
        case 'D': {
            // Rule 'D' prices by the first placed entry, so an empty grid or an unloaded harmony
            // table costs nothing.
            if (inv.GetCount() <= 0 || !g_pJewelHarmonyInfo) return 0;
            const CMixItem& first = inv.GetItems()[0];
            const int t = first.m_sType;
            // Maps the item type to one of three harmony groups: up to 2559 is 0, 2560 to 3071 is
            // 1, and 3072 to 6143 is 2.
            const int itemClass = t >= 0 && t <= 2559 ? 0 : t <= 3071 ? 1 : t <= 6143 ? 2 : 0;
            const int level = first.m_wHarmonyLevel;
            if (level >= HARMONY_LEVELS) return 0;  // the level comes from the item bytes
            // The fourteen zen values start 120 bytes into the record: the last of the first value
            // run, then the second run.
            const HarmonyOptionRecord& option = g_pJewelHarmonyInfo->GetOption(itemClass, first.m_wHarmonyKind);
            return level == 0 ? option.values[HARMONY_LEVELS - 1] : option.values2[level - 1];
        }
        default: return 0;
    }
}

// Scores how near the grid comes to a recipe without demanding full counts. Like CheckRecipeSource
// it uses up m_iTestCount, so the counts must be refilled first; needed must start at each
// source's highest count and comes back reduced by what was found.
int CMixRecipes::EvaluateSimilarity(const MIX_RECIPE& recipe, CMixItemInventory& inv, int32_t* needed) const {
    CMixItem* items = inv.GetItems();
    int score = 0;
    for (int s = 0; s < recipe.SourceCount; ++s) {
        const MIX_RECIPE_ITEM& src = recipe.Sources[s];
        for (int i = 0; i < inv.GetCount(); ++i) {
            CMixItem& e = items[i];
            if (!Matches(src, e) || e.m_iTestCount <= 0 || !PassesHalfRule(recipe, e)) continue;
            // Early sources weigh more: 10 for the first, 5 for the second, 3 for later ones. Type
            // 6159 and entries larger than the source can take add just 1, so they hardly point to
            // a recipe.
            if (e.m_sType == 6159 || src.CountMax < e.m_iTestCount) score += 1;
            else score += s == 0 ? 10 : s == 1 ? 5 : 3;
            if (e.m_iTestCount > 0 && needed[s] > 0) {
                needed[s] -= e.m_iTestCount;
                // With a highest count of 3, an entry of 5 keeps 2, which must find another source
                // or be refused below. An entry of 2 drops to -1 and counts as used up.
                e.m_iTestCount -= src.CountMax;
            }
        }
    }
    for (int i = 0; i < inv.GetCount(); ++i)
        if (items[i].m_iTestCount > 0 && !IsAllowedLeftover(recipe, items[i])) return 0;
    return score;
}

// Fills in the current and the most similar recipe. Both indexes are one-based, so 0 means none.
void CMixRecipes::CheckRecipe(CMixItemInventory& inv) {
    CMixItem* items = inv.GetItems();
    auto refill = [&] {
        for (int i = 0; i < inv.GetCount(); ++i) items[i].m_iTestCount = items[i].m_iCount;
    };
    m_iCurMixIndex = 0;
    m_iSuccessRate = 0;
    m_iReqZen = 0;
    for (int r = 0; r < GetCount(); ++r) {
        refill();
        if (!CheckRecipeSource(m_Recipes[r], inv)) continue;
        m_iCurMixIndex = r + 1;
        // These three steps build on each other: the rate reads the sums, and the zen may read the
        // rate.
        CalcValueSums(inv);
        m_iSuccessRate = CalcSuccessRate(m_Recipes[r]);
        m_iReqZen = CalcReqZen(m_Recipes[r], inv);
        break;
    }
    m_iMostSimilarMixIndex = 0;
    // With an empty grid no recipe can score, so a list of one recipe names that one directly.
    if (inv.GetCount() == 0 && GetCount() == 1) {
        m_iMostSimilarMixIndex = 1;
        return;
    }
    int best = 0;
    for (int r = 0; r < GetCount(); ++r) {
        const MIX_RECIPE& recipe = m_Recipes[r];
        int32_t needed[MAX_MIX_SOURCES] = {};
        for (int s = 0; s < recipe.SourceCount; ++s) needed[s] = recipe.Sources[s].CountMax;
        // The matching pass and each scoring round use up the counts, so every recipe starts from
        // a fresh set.
        refill();
        int score = EvaluateSimilarity(recipe, inv, needed);
        // A single weak hit says too little when there are several recipes to choose from.
        if (score == 1 && GetCount() > 1) score = 0;
        // On equal scores the earlier recipe stays, unless the later one is the recipe that really
        // matches; then the two results agree.
        if (score > best || (score == best && score > 0 && r + 1 == m_iCurMixIndex)) {
            best = score;
            m_iMostSimilarMixIndex = r + 1;
            for (int s = 0; s < MAX_MIX_SOURCES; ++s) m_iMostSimilarSourceNeeded[s] = needed[s];
        }
    }
}

// Decides from the item and the grid whether a placement makes sense, without asking whether the
// counts would fit a recipe. Charms are tried first, as they need no source of their own.
bool CMixRecipes::IsMixSource(const ITEM* item, const CMixItemInventory& inv) const {
    int charms = 0, chaosCharms = 0;
    const CMixItem* items = inv.GetItems();
    for (int i = 0; i < inv.GetCount(); ++i) {
        if (items[i].m_bCharm) charms += items[i].m_iCount;
        if (items[i].m_bChaosCharm) ++chaosCharms;
    }
    CMixItem probe;
    probe.SetItem(item, 0);
    const MIX_RECIPE* cur = GetCurRecipe();
    // The limit counts pieces: with 7 charms placed, a stack of 3 is accepted and a stack of 4 is
    // not. Before any recipe matches, charms are accepted as well.
    if (probe.m_bCharm && (!cur || cur->CharmsAllowed == 'A') && charms + probe.m_iCount <= kMaxCharmBonus)
        return true;
    if (probe.m_bChaosCharm && (!cur || cur->SecondCharmsAllowed == 'A') && chaosCharms == 0) return true;
    for (const MIX_RECIPE& recipe : m_Recipes) {
        // Once charms lie in the grid, only recipes that allow them can still be reached.
        if (charms > 0 && recipe.CharmsAllowed != 'A') continue;
        for (int s = 0; s < recipe.SourceCount; ++s)
            if (Matches(recipe.Sources[s], probe) && !KindRefuses(recipe, probe, item)) return true;
    }
    return false;
}

// Results belong to the grid as it was at this call, so it has to run again after the placed items
// or the mix type change.
void CMixRecipeMgr::CheckMixInventory() {
    m_iEmpty = m_MixItemInventory.GetCount() == 0 ? 1 : 0;
    if (CMixRecipes* list = GetRecipes(m_iMixType)) list->CheckRecipe(m_MixItemInventory);
}

bool CMixRecipeMgr::IsMixSource(const ITEM* item) const {
    const CMixRecipes* list = Current();
    return item && list && list->IsMixSource(item, m_MixItemInventory);
}

const MIX_RECIPE* CMixRecipeMgr::GetCurRecipe() const {
    const CMixRecipes* list = Current();
    return list ? list->GetCurRecipe() : nullptr;
}

const MIX_RECIPE* CMixRecipeMgr::GetMostSimilarRecipe() const {
    const CMixRecipes* list = Current();
    return list ? list->GetMostSimilarRecipe() : nullptr;
}

int CMixRecipeMgr::GetCurRecipeNumber() const {
    const MIX_RECIPE* r = GetCurRecipe();
    return r ? r->MixId : 0;
}

int CMixRecipeMgr::GetSuccessRate() const {
    const CMixRecipes* list = Current();
    // The recipe is asked for as well, so the rate reads 0 while nothing matches.
    return list && list->GetCurRecipe() ? list->GetSuccessRate() : 0;
}

int CMixRecipeMgr::GetReqZen() const {
    const CMixRecipes* list = Current();
    return list && list->GetCurRecipe() ? list->GetReqZen() : 0;
}

int CMixRecipeMgr::GetFirstItemSocketCount() const {
    const CMixRecipes* list = Current();
    return list ? list->m_byFirstItemSocketCount : 0;
}

int CMixRecipeMgr::GetFirstItemSocketSeed(int i) const {
    const CMixRecipes* list = Current();
    // The index is checked against both the item's socket count and the array size of 5, since the
    // count comes from the item.
    return list && i >= 0 && i < list->m_byFirstItemSocketCount && i < 5 ? list->m_byFirstItemSocketSeed[i] : 255;
}

int CMixRecipeMgr::GetFirstItemSocketLevel(int i) const {
    const CMixRecipes* list = Current();
    return list && i >= 0 && i < list->m_byFirstItemSocketCount && i < 5 ? list->m_byFirstItemSocketLevel[i] : 0;
}

// Here n counts from 0 over the entries that have a grade and skips the others. If the entries
// carry 255, 2 and 4, n = 1 returns 4. Past the last one the result is 255.
int CMixRecipeMgr::GetGemGradeOfItem(int n) const {
    const CMixItem* items = m_MixItemInventory.GetItems();
    for (int i = 0; i < m_MixItemInventory.GetCount(); ++i) {
        if (items[i].m_byGemGrade == 255) continue;
        if (n-- == 0) return items[i].m_byGemGrade;
    }
    return 255;
}

void CMixRecipeMgr::ResetCurRecipe() {
    // The list is looked up by mix type, so its results must be cleared before the type is set to
    // 0.
    if (CMixRecipes* list = GetRecipes(m_iMixType)) list->ClearCheckRecipeResult();
    m_iMixType = 0;
}

}  // namespace VORN3A
