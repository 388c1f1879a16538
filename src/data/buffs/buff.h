// The buff set of an object: the ordered set of its active buff numbers and the replacement groups.
#pragma once
#include <cstdint>
#include <list>
#include <map>

class Buff {
public:
    Buff() = default;
    virtual ~Buff() { m_Buffs.clear(); }

    void RegisterBuff(int32_t number);
    // False when the set was empty or did not hold the number.
    bool UnregisterBuff(int32_t number);
    void UnregisterBuffs(const std::list<int32_t>& numbers);
    // Drops the number's replacement group (itself included), then registers it.
    void RegisterBuffReplacingGroup(int32_t number);
    bool IsBuffed(int32_t number) const;
    bool HasAnyBuff() const { return !m_Buffs.empty(); }
    int GetBuffCount() const { return static_cast<int>(m_Buffs.size()); }
    // The number at a position of the ascending order; 0 out of range.
    int32_t GetBuffAt(int position) const;
    // The first of the list that is active, in list order; 0 when none.
    int32_t FindFirstBuffed(const std::list<int32_t>& numbers) const;
    // Erases every entry; no effect, attribute or timer is touched.
    void ClearBuffs() { m_Buffs.clear(); }
    // Name (up to 49 characters) of the first active buff, ascending, whose category is `category`.
    bool FindBuffNameByItem(int category, char* name) const;

private:
    std::map<int32_t, int32_t> m_Buffs;  // number -> 1; used as an ordered set
};

// Appends the numbers to remove before `number` is registered by RegisterBuffReplacingGroup.
void GetBuffReplacingGroup(int32_t number, std::list<int32_t>& list);
