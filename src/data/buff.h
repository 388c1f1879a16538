// The buff set of an object: the ordered set of its active buff numbers (least form: register and ask).
#pragma once
#include <cstdint>
#include <map>

class Buff {
public:
    Buff() = default;
    virtual ~Buff() { m_Buffs.clear(); }

    void RegisterBuff(int32_t number) { m_Buffs.emplace(number, 1); }
    bool IsBuffed(int32_t number) const { return !m_Buffs.empty() && m_Buffs.count(number) != 0; }
    void ClearBuffs() { m_Buffs.clear(); }

private:
    std::map<int32_t, int32_t> m_Buffs;
};

// The hero's buff set. Stands in for g_pHero->Object.Buffs until OBJECT carries its buff set.
Buff& HeroBuffs();
