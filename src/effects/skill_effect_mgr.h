// The hero's own skill-effect pool: 100 slots beside the effect pool, numbered 200..299 when drawn.
#pragma once
#include "data/object_records.h"
#include "effects/owner_slots.h"

constexpr int MAX_SKILL_EFFECTS = 100;

class CSkillEffectMgr {
public:
    CSkillEffectMgr();
    virtual ~CSkillEffectMgr() = default;
    CSkillEffectMgr(const CSkillEffectMgr&) = delete;
    CSkillEffectMgr& operator=(const CSkillEffectMgr&) = delete;

    // The slot's record; null outside 0..99.
    OBJECT* GetEffect(int slot);
    // Whether an effect of this type and sub-type owned by this object belongs here: only the hero's
    // body owns them, and only a few types do.
    bool IsSkillEffect(int type, int subType, const OBJECT* owner) const;
    // The first free slot; the last one when all are live (which the creator then finds taken).
    OBJECT* FindFreeSlot();
    // Files a slot of this pool under its effect's owner (other records are left alone).
    void NoteOwner(const OBJECT* effect);
    // Ends every live effect of the type and owner (sub-type -1: any); whether any was found.
    bool RemoveEffectsOf(int type, const OBJECT* owner, int subType) {
        // Most owners hold nothing here: answered without a walk.
        return (!owner || m_Owners.MayHold(owner)) && RemoveFound(type, owner, subType);
    }
    void RemoveEffectsOfType(int type);
    bool HasEffect(int type, const OBJECT* owner, int subType) const;
    bool HasEffectOf(int type, const OBJECT* owner) const;
    // One tick of every live slot, in slot order.
    void UpdateEffects();
    // Ends every slot.
    void Reset();

private:
    // Visits the live effects of the type, owner and sub-type in slot order until visit answers true.
    template <class Visit>
    bool Find(int type, const OBJECT* owner, int subType, Visit visit) const;
    bool RemoveFound(int type, const OBJECT* owner, int subType);

    OBJECT m_Effects[MAX_SKILL_EFFECTS];
    // Queries drop the entries they find stale.
    mutable OwnerSlots<MAX_SKILL_EFFECTS> m_Owners;
};

extern CSkillEffectMgr g_SkillEffectMgr;
