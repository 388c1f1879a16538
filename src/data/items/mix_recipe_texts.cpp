// The words of a recipe: its name, description and advice lines, and one coloured line per ingredient.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/items/item_add_options.h"
#include "data/items/item_names.h"
#include "data/items/mix_recipes.h"
#include "data/text_format.h"
#include "data/text_table.h"

namespace VORN3A {

namespace {

// An ingredient line is joined in a work buffer of this size; a longer line is cut, never overrun.
constexpr size_t kSourceLineBuffer = 100;

// Adds to the text in the buffer, cut at the buffer's end.
__attribute__((format(printf, 3, 4))) void AppendText(char* text, size_t size, const char* format, ...) {
    const size_t used = std::strlen(text);
    if (used + 1 >= size) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(text + used, size - used, format, args);
    va_end(args);
}

int CopyOut(const char* text, char* out, size_t size) {
    if (!out || size == 0) return 0;
    std::snprintf(out, size, "%s", text);
    return 1;
}

int TextLine(const int32_t* numbers, int line, char* out, size_t size) {
    if (line < 1 || line > 3 || numbers[line - 1] < 1) return 0;
    return CopyOut(Text(numbers[line - 1]), out, size);
}

// "A +n" and the like lose their level: the name ends before the character in front of the '+'.
void CutLevel(char* name) {
    const size_t len = std::strlen(name);
    for (size_t i = len >= 3 ? len - 3 : 0; i < len; ++i) {
        if (name[i] != '+') continue;
        name[i > 0 ? i - 1 : 0] = 0;
        return;
    }
}

bool Range(const MIX_RECIPE_ITEM& s, int a, int b) { return s.TypeMin == a && s.TypeMax == b; }
bool Exactly(const MIX_RECIPE_ITEM& s, int t) { return s.TypeMin == t && s.TypeMax == t; }

// The replaced name of a source that stands for more than one kind.
void RangeName(const MIX_RECIPE_ITEM& s, char* line, size_t size) {
    char work[kSourceLineBuffer];
    if (s.RequiredFlags & 2) std::snprintf(work, sizeof work, "%s", Text(2335));
    else if (Range(s, 0, 6143) || Range(s, 0, 7167)) std::snprintf(work, sizeof work, "%s", Text(2336));
    else if (Range(s, 0, 3071)) std::snprintf(work, sizeof work, "%s", Text(2337));
    else if (Range(s, 3072, 6143)) std::snprintf(work, sizeof work, "%s", Text(2338));
    else if (Range(s, 6144, 6146) || Exactly(s, 6185)) std::snprintf(work, sizeof work, "%s", Text(2339));
    else if (Range(s, 6147, 6150) || Exactly(s, 6186)) std::snprintf(work, sizeof work, "%s", Text(2348));
    else if (Exactly(s, 1030) || Exactly(s, 2054) || Exactly(s, 2567)) std::snprintf(work, sizeof work, "%s", Text(2340));
    else if (Range(s, 6204, 6209)) std::snprintf(work, sizeof work, "%s", Text(2680));
    else if (Range(s, 6214, 6218)) std::snprintf(work, sizeof work, "%s", Text(2681));
    else if (Range(s, 6244, 6273)) std::snprintf(work, sizeof work, "%s", Text(2682));
    else if (Range(s, 6244, 6272)) std::snprintf(work, sizeof work, "%s (%s)", Text(2682), Text(2684));
    else if (Range(s, 6245, 6273)) std::snprintf(work, sizeof work, "%s (%s)", Text(2682), Text(2685));
    else {
        std::snprintf(work, sizeof work, "%s", line);
        CutLevel(work);
    }
    std::snprintf(line, size, "%s", work);
}

}  // namespace

int CMixRecipes::GetRecipeName(const MIX_RECIPE* recipe, char* out, size_t size, int line, bool asSimilar) const {
    if (!recipe || !out || (line != 1 && line != 2)) return 0;
    if (recipe->Kind == 'C') {
        std::vector<std::string> lines;
        if (g_pItemAddOptioninfo) g_pItemAddOptioninfo->BuildOptionText(lines, m_iFirstItemType);
        // The table always gives two texts; an item without added options gives two empty ones.
        bool none = true;
        for (const std::string& text : lines) none = none && text.empty();
        if (none || asSimilar) return line == 1 ? CopyOut(Text(2194), out, size) : 0;
        if (static_cast<size_t>(line) > lines.size()) return 0;
        return CopyOut(lines[static_cast<size_t>(line - 1)].c_str(), out, size);
    }
    if (line != 1) return 0;
    const int32_t* n = recipe->Name;
    if (n[1] == 0) std::snprintf(out, size, "%s", Text(n[0]));
    else if (n[2] == 0) std::snprintf(out, size, "%s %s", Text(n[0]), Text(n[1]));
    else std::snprintf(out, size, "%s %s %s", Text(n[0]), Text(n[1]), Text(n[2]));
    return 1;
}

int CMixRecipes::GetSourceName(int source, char* out, size_t size, bool empty) const {
    const MIX_RECIPE* recipe = GetMostSimilarRecipe();
    if (!recipe || source < 0 || source >= recipe->SourceCount || !out || size == 0) return 0;
    const MIX_RECIPE_ITEM& s = recipe->Sources[source];
    char line[kSourceLineBuffer];
    GetItemName(s.TypeMin, s.LevelMin, line, sizeof line);
    const bool levelFree = s.LevelMin == 0 && s.LevelMax == 255;
    const bool optionFree = s.OptionMin == 0 && s.OptionMax == 255;
    const bool single = s.TypeMin == s.TypeMax && (s.LevelMin == s.LevelMax || levelFree) &&
                        (s.OptionMin == s.OptionMax || optionFree);
    if (!single) RangeName(s, line, sizeof line);
    if (s.DurabilityMin == s.DurabilityMax) AppendText(line, sizeof line, "(%d)", s.DurabilityMin);
    if (!single) {
        if (!levelFree) {
            if (s.LevelMin == s.LevelMax) AppendText(line, sizeof line, " +%d", s.LevelMin);
            else if (s.LevelMin == 0) AppendText(line, sizeof line, " +%d%s", s.LevelMax, Text(2342));
            else if (s.LevelMax == 255) AppendText(line, sizeof line, " +%d%s", s.LevelMin, Text(2341));
            else AppendText(line, sizeof line, " +%d~%d", s.LevelMin, s.LevelMax);
        }
        if (!optionFree) {
            if (s.OptionMin == s.OptionMax) AppendText(line, sizeof line, " +%d%s", s.OptionMin, Text(2343));
            else if (s.OptionMin == 0) AppendText(line, sizeof line, " +%d%s%s", s.OptionMax, Text(2343), Text(2342));
            else if (s.OptionMax == 255) AppendText(line, sizeof line, " +%d%s%s", s.OptionMin, Text(2343), Text(2341));
            else AppendText(line, sizeof line, " +%d~%d%s", s.OptionMin, s.OptionMax, Text(2343));
        }
    }
    if (s.CountMin == 0 && s.CountMax == 255) AppendText(line, sizeof line, " (%s)", Text(2344));
    else if (s.CountMin == s.CountMax) AppendText(line, sizeof line, " %d%s", s.CountMin, Text(2345));
    else if (s.CountMin == 0) AppendText(line, sizeof line, " %d%s %s", s.CountMax, Text(2345), Text(2342));
    else if (s.CountMax == 255) AppendText(line, sizeof line, " %d%s %s", s.CountMin, Text(2345), Text(2341));
    else AppendText(line, sizeof line, " %d~%d%s", s.CountMin, s.CountMax, Text(2345));
    int prefix = 0;
    if (s.RequiredFlags & 16) prefix = 2650;
    else if (s.RequiredFlags & 8) prefix = 1550;
    else if (s.RequiredFlags & 4) prefix = 1089;
    else if (s.RequiredFlags & 1) prefix = 620;
    if (prefix) {
        char work[kSourceLineBuffer] = {};
        AppendText(work, sizeof work, "%s %s", Text(prefix), line);
        std::memcpy(line, work, sizeof line);
    }
    std::snprintf(out, size, "%s", line);
    if (empty) return s.CountMin > 0 ? 1 : 2;
    const int n = m_iMostSimilarSourceNeeded[source];
    if (n == 0) return 3;
    if (n < s.CountMax) return s.CountMin > 1 ? 2 : 3;
    return s.CountMin == 0 ? 2 : 1;
}

int CMixRecipeMgr::GetCurRecipeName(char* out, size_t size, int line) const {
    const CMixRecipes* list = Current();
    if (!list || !out) return 0;
    if (const MIX_RECIPE* cur = list->GetCurRecipe()) return list->GetRecipeName(cur, out, size, line, false);
    if (line != 1) return 0;
    static const int kTypeNames[] = {1212, 2061, 2062, 2063};
    if (m_iMixType >= 4 && m_iMixType <= 7) CopyOut(FormatTextName(Text(1213), Text(kTypeNames[m_iMixType - 4])).c_str(), out, size);
    else std::snprintf(out, size, "%s", Text(601));
    return 1;
}

int CMixRecipeMgr::GetMostSimilarRecipeName(char* out, size_t size, int line) const {
    const CMixRecipes* list = Current();
    return list ? list->GetRecipeName(list->GetMostSimilarRecipe(), out, size, line, true) : 0;
}

int CMixRecipeMgr::GetCurRecipeDesc(char* out, size_t size, int line) const {
    const MIX_RECIPE* r = GetCurRecipe();
    return r ? TextLine(r->Desc, line, out, size) : 0;
}

int CMixRecipeMgr::GetRecipeAdvice(char* out, size_t size, int line) const {
    const MIX_RECIPE* r = GetMostSimilarRecipe();
    return r ? TextLine(r->Advice, line, out, size) : 0;
}

int CMixRecipeMgr::GetSourceName(int source, char* out, size_t size) const {
    const CMixRecipes* list = Current();
    return list ? list->GetSourceName(source, out, size, m_iEmpty != 0) : 0;
}

}  // namespace VORN3A
