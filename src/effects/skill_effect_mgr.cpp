// The hero's skill-effect pool.
#include "effects/skill_effect_mgr.h"

#include <functional>

#include "effects/effect_queries.h"
#include "effects/effect_update.h"

// Keeps the hero body's own effects in a fixed array. A slot comes from FindFreeSlot and must have
// its owner set before NoteOwner files it in the m_Owners index. Queries and removals that name an
// owner then go through that index in Find; without an owner they walk the whole array.
CSkillEffectMgr g_SkillEffectMgr;

CSkillEffectMgr::CSkillEffectMgr() { Reset(); }

OBJECT* CSkillEffectMgr::GetEffect(int slot) {
    if (slot < 0 || slot >= MAX_SKILL_EFFECTS) return nullptr;
    return &m_Effects[slot];
}

bool CSkillEffectMgr::IsSkillEffect(int type, int subType, const OBJECT* owner) const {
    if (!g_pHero || !owner || owner != &g_pHero->Object) return false;
    switch (type) {
    case 238:
    case 242:
    case 32077: return subType == 0;
    case 293: return subType < 2;
    case 292:
    case 415:
    case 32039:
    case 32089: return true;
    default: return false;
    }
}

OBJECT* CSkillEffectMgr::FindFreeSlot() {
    for (OBJECT& o : m_Effects)
        if (!o.Live) return &o;
    return &m_Effects[MAX_SKILL_EFFECTS - 1];
}

void CSkillEffectMgr::NoteOwner(const OBJECT* effect) {
    // std::less also orders pointers from different arrays, which the built-in < does not promise.
    // A record of another pool is thus turned away before the subtraction below, which is defined
    // only inside m_Effects.
    const std::less<const OBJECT*> before;
    if (!effect || before(effect, m_Effects) || !before(effect, m_Effects + MAX_SKILL_EFFECTS)) return;
    m_Owners.Note(effect->Owner, static_cast<int>(effect - m_Effects));
}

template <class Visit>
bool CSkillEffectMgr::Find(int type, const OBJECT* owner, int subType, Visit visit) const {
    auto matching = [&](int slot) { return IsEffectOf(m_Effects[slot], type, owner, subType) && visit(slot); };
    if (owner) {
        // A dead slot reports no owner, so an entry left by an earlier effect no longer matches.
        auto liveOwner = [this](int slot) -> const OBJECT* { return m_Effects[slot].Live ? m_Effects[slot].Owner.Object : nullptr; };
        return m_Owners.Find(owner, liveOwner, matching);
    }
    for (int slot = 0; slot < MAX_SKILL_EFFECTS; ++slot)
        if (matching(slot)) return true;
    return false;
}

bool CSkillEffectMgr::RemoveFound(int type, const OBJECT* owner, int subType) {
    bool found = false;
    Find(type, owner, subType, [&](int slot) {
        RemoveEffect(&m_Effects[slot]);
        found = true;
        // False keeps the walk going, so all matches are removed and not just the first.
        return false;
    });
    return found;
}

void CSkillEffectMgr::RemoveEffectsOfType(int type) {
    for (OBJECT& o : m_Effects)
        if (o.Live && o.Type == type) RemoveEffect(&o);
}

bool CSkillEffectMgr::HasEffect(int type, const OBJECT* owner, int subType) const {
    return Find(type, owner, subType, [](int) { return true; });
}

bool CSkillEffectMgr::HasEffectOf(int type, const OBJECT* owner) const { return HasEffect(type, owner, -1); }

void CSkillEffectMgr::UpdateEffects() {
    for (int i = 0; i < MAX_SKILL_EFFECTS; ++i)
        if (m_Effects[i].Live) UpdateEffect(&m_Effects[i], i);
}

// m_Owners is not cleared here: its entries go stale because each slot now reports no owner.
void CSkillEffectMgr::Reset() {
    for (OBJECT& o : m_Effects) {
        RemoveEffect(&o);
        o.Live = 0;
        o.Owner = nullptr;
    }
}
