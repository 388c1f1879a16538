// The buff set of an object, its queries and the fixed replacement groups.
#include "data/buffs/buff.h"

#include <cstdio>
#include <cstring>
#include <exception>

#include "data/buffs/buff_script_loader.h"
#include "data/buffs/buff_state_system.h"

// Keeps an object's active buffs as the keys of an ordered map, so registering a number twice
// changes nothing and positions run from the lowest number up. Queries answer 0 when there is no
// such buff. Replacement takes its group from GetBuffReplacingGroup, clears it and then adds the
// new number.
void Buff::RegisterBuff(int32_t number) { m_Buffs.emplace(number, 1); }

bool Buff::UnregisterBuff(int32_t number) {
    if (m_Buffs.empty()) return false;
    return m_Buffs.erase(number) != 0;
}

void Buff::UnregisterBuffs(const std::list<int32_t>& numbers) {
    for (int32_t n : numbers) UnregisterBuff(n);
}

void Buff::RegisterBuffReplacingGroup(int32_t number) {
    std::list<int32_t> group;
    GetBuffReplacingGroup(number, group);
    // Must come before RegisterBuff, since the group contains the number itself: for 14 it clears
    // 14 to 17, then 14 goes back in.
    UnregisterBuffs(group);
    RegisterBuff(number);
}

bool Buff::IsBuffed(int32_t number) const {
    if (m_Buffs.empty()) return false;
    try {
        return m_Buffs.find(number) != m_Buffs.end();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "An exception occurred: %s\n", e.what());
        return false;
    }
}

// Walks from the start of the map, and a position holds only until the set changes.
int32_t Buff::GetBuffAt(int position) const {
    if (position < 0 || position >= GetBuffCount()) return 0;
    auto it = m_Buffs.begin();
    std::advance(it, position);
    return it->first;
}

// The order of the list decides, not that of the set: with 5 and 9 active, {9, 5} gives 9.
int32_t Buff::FindFirstBuffed(const std::list<int32_t>& numbers) const {
    if (m_Buffs.empty()) return 0;
    for (int32_t n : numbers)
        if (IsBuffed(n)) return n;
    return 0;
}

bool Buff::FindBuffNameByItem(int category, char* name) const {
    if (category < 0 || !name) return false;
    for (const auto& entry : m_Buffs) {
        const BuffScriptLoader* loader = GetBuffScriptLoader();
        if (!loader) return false;
        BuffInfo info = loader->GetBuffInfo(entry.first);
        if (info.m_byCategory != category) continue;
        // name needs room for 50 bytes, 49 copied and a closing zero; it stays untouched when the
        // answer is false.
        std::memcpy(name, info.m_szName, 49);
        name[49] = 0;
        return true;
    }
    return false;
}

// Appends without clearing the list. A number outside these ranges adds nothing, so registering it
// replaces no other buff; 101 brings in 40 to 43, 87, 88, 101 and 102.
void GetBuffReplacingGroup(int32_t number, std::list<int32_t>& list) {
    if (number >= 14 && number <= 17) list.insert(list.end(), {14, 15, 16, 17});
    if (number >= 21 && number <= 27) list.insert(list.end(), {21, 22, 23, 24, 25, 26, 27});
    if ((number >= 29 && number <= 31) || number == 119) list.insert(list.end(), {119, 29, 30, 31});
    if ((number >= 40 && number <= 43) || number == 101 || number == 102)
        list.insert(list.end(), {40, 41, 42, 43, 87, 88, 101, 102});
    if (number >= 44 && number <= 49) list.insert(list.end(), {44, 45, 46, 47, 48, 49, 89, 90});
    if (number >= 50 && number <= 54) list.insert(list.end(), {50, 51, 52, 53, 54});
}
