// Display names of item kinds: the table name with its level, or a name of its own for some kinds and levels.
#include "data/items/item_names.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/one_of.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/skill_table.h"
#include "data/small_tables.h"
#include "data/text_table.h"

namespace {

constexpr int T(int group, int index) { return group * 512 + index; }

// The NPC whose shape the transformation ring takes at levels 0 to 5.
constexpr int kRingForms[6] = {2, 7, 14, 8, 9, 41};

// The prizes of the lottery ticket's third level, by the prize number in its kind's record.
const char* const kPrizes[10] = {
    "Holiday trip voucher", "Desktop computer", "Digital camera",   "Wireless mouse and keyboard",
    "256 MB memory module", "Six-month magazine", "Gift certificate", "Mug",
    "T-shirt",              "Ten-hour play voucher",
};

struct Writer {
    char* out;
    size_t size;
    void Text(const char* s) const { std::snprintf(out, size, "%s", s ? s : ""); }
    void Pair(const char* a, const char* b) const { std::snprintf(out, size, "%s %s", a ? a : "", b ? b : ""); }
    void Plus(const char* s, int n) const { std::snprintf(out, size, "%s +%d", s ? s : "", n); }
    void TextNumber(int n) const { Text(g_TextTable.GetText(n)); }
};

// One text by level (levels past the list give an empty name); 0 in the list stands for the kind's name.
bool ByLevel(const Writer& w, const char* name, int level, std::initializer_list<int> texts) {
    if (level < 0 || level >= static_cast<int>(texts.size())) return true;
    const int text = texts.begin()[level];
    if (text == 0)
        w.Text(name);
    else
        w.TextNumber(text);
    return true;
}

const char* NpcName(int npcType) {
    const char* found = nullptr;
    const int count = g_NpcNameCount < MAX_NPC_NAMES ? g_NpcNameCount : MAX_NPC_NAMES;
    for (int i = 0; i < count; ++i)
        if (g_NpcNames[i].type == npcType) found = g_NpcNames[i].name;  // the last one of that type
    return found;
}

// The names that are not the table name with its level; false for the kinds that use that rule.
bool WriteOwnName(const Writer& w, int type, int level, const char* name) {
    const int t = type;
    if (t == T(14, 23)) return ByLevel(w, name, level, {0, 906});
    if (t == T(14, 24)) return ByLevel(w, name, level, {0, 907});
    if (t == T(14, 25) || t == T(14, 26)) return w.Text(name), true;
    if (t == T(14, 12)) {
        if (level == 2) {
            const int prize = g_ItemInfo[t].durability;  // the record's byte 47
            if (prize < 10) w.Text(kPrizes[prize]);
            return true;
        }
        return ByLevel(w, name, level, {100, 101});
    }
    if (t == T(14, 11)) {
        if (level >= 8 && level <= 12) return w.Plus(g_TextTable.GetText(115), level - 7), true;
        if (level >= 13) return ByLevel(w, name, level - 13, {117, 1650, 1651});
        if (level == 4) return true;
        return ByLevel(w, name, level, {0, 105, 106, 107, -1, 109, 110, 111});
    }
    if (t == T(14, 9)) return ByLevel(w, name, level, {0, 108});
    if (t == T(13, 31)) {
        if (level == 0 || level == 1) w.Pair(g_TextTable.GetText(level == 0 ? 1187 : 1214), name);
        return true;
    }
    if (t == T(13, 19)) return w.TextNumber(809), true;
    if (t == T(13, 20)) return ByLevel(w, name, level, {0, 922, 928, 929});
    if (t == T(13, 15)) {
        constexpr int kTexts[5] = {168, 169, 167, 166, 1900};
        if (level >= 0 && level < 5) w.Pair(g_TextTable.GetText(kTexts[level]), name);
        return true;
    }
    if (t == T(13, 14)) return ByLevel(w, name, level, {0, 1235});
    if (t == T(13, 10)) {
        const char* npc = level >= 0 && level < 6 ? NpcName(kRingForms[level]) : nullptr;
        if (npc) w.Pair(npc, g_TextTable.GetText(103));
        return true;
    }
    if (t == T(12, 11)) {
        const int skill = level + 30;
        char skillName[sizeof(SkillInfo::name) + 1] = {};
        std::memcpy(skillName, SkillInfoOf(skill).name, sizeof skillName - 1);
        return w.Pair(skillName, g_TextTable.GetText(102)), true;
    }
    if (InRange(t, T(12, 32), T(12, 35))) return w.Text(name), true;
    if (t == T(14, 21)) return ByLevel(w, name, level, {0, 810, 1098, 1290});
    if (t == T(14, 32)) return ByLevel(w, name, level, {0, 2012});
    if (t == T(14, 33)) return ByLevel(w, name, level, {0, 2013});
    if (t == T(14, 34)) return ByLevel(w, name, level, {0, 2014});
    if (InRange(t, T(14, 45), T(14, 50))) return w.Text(name), true;
    // Jewel packs count their jewels' tens from 1.
    if (GetJewelIndex(t, JEWEL_INDEX_NO_SINGLE, 0) != -1) return w.Plus(name, level + 1), true;
    if (InRange(t, T(12, 60), T(12, 65)) || InRange(t, T(12, 70), T(12, 74)) || InRange(t, T(12, 100), T(12, 129)))
        return w.Text(name), true;
    if (t == T(14, 7)) return w.TextNumber(level == 0 ? 1413 : 1414), true;
    return false;
}

}  // namespace

void GetItemName(int type, int level, char* out, size_t outSize) {
    if (!out || outSize == 0) return;
    out[0] = 0;
    if (!g_ItemInfo || type < 0 || type >= MAX_ITEM_TYPES) return;
    char name[sizeof(g_ItemInfo[type].name) + 1];
    std::memcpy(name, g_ItemInfo[type].name, sizeof(g_ItemInfo[type].name));
    name[sizeof(name) - 1] = 0;
    const Writer w{out, outSize};
    if (WriteOwnName(w, type, level, name)) return;
    if (level > 0)
        w.Plus(name, level);
    else
        w.Text(name);
}
