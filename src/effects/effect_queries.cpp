// Effect queries and removal over the effect pool and the hero pool, and the small effect helpers.
#include "effects/effect_queries.h"

#include <functional>

#include "assets/bmd_model.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "effects/owner_slots.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/skill_effect_mgr.h"
#include "effects/skills/swing_trails.h"
#include "effects/upcalls.h"

namespace {

// Finds and ends effects by type, owner and sub-type, first in the common pool and then in the
// hero's skill pool. An index from owner to slots spares the owner queries a walk of the whole
// pool; each slot it offers is still tested against the effect's current fields. NoteEffectOwner
// feeds that index, so it must be called whenever a live effect gets a new owner. Removal goes
// through RemoveEffect, which does the clean-up some types need.
OwnerSlots<MAX_EFFECTS> s_EffectOwners;

// The owner a slot counts under at this moment: null once the effect has ended or its owner link
// has gone stale, whatever the index still holds.
const OBJECT* LiveOwner(int slot) {
    const OBJECT& o = g_EffectPool[slot];
    return o.Live && !o.Owner.Stale() ? o.Owner.Object : nullptr;
}

// The pointer may lie in the hero pool, a separate array, so std::less is used for a dependable
// order. The end is exclusive.
bool InEffectPool(const OBJECT* effect) {
    return !std::less<const OBJECT*>()(effect, g_EffectPool) &&
           std::less<const OBJECT*>()(effect, g_EffectPool + MAX_EFFECTS);
}

// Visits the effect pool's live effects of the type, owner and sub-type, in slot order, until visit
// answers true; whether it did.
template <class Visit>
bool FindEffectsOf(int type, const OBJECT* owner, int subType, Visit visit) {
    auto matching = [&](int slot) { return IsEffectOf(g_EffectPool[slot], type, owner, subType) && visit(g_EffectPool[slot]); };
    if (owner) return s_EffectOwners.Find(owner, LiveOwner, matching);
    // Effects without an owner are never filed, so a null owner needs the full walk. It matches
    // effects that have no owner, not effects of any owner.
    for (int slot = 0; slot < MAX_EFFECTS; ++slot)
        if (matching(slot)) return true;
    return false;
}

[[gnu::noinline]] bool RemoveFoundEffects(int type, const OBJECT* owner, int subType) {
    bool found = false;
    // The visitor answers false even after a match, so the walk goes on and removes every match
    // instead of stopping at the first.
    FindEffectsOf(type, owner, subType, [&](OBJECT& o) {
        RemoveEffect(&o);
        found = true;
        return false;
    });
    return found;
}

void SpawnEnergyRibbons(OBJECT* target, const float point[3], float reach, int subType, float width) {
    for (int k = 0; k < 3; ++k) {
        vec3_t angle;
        angle[0] = static_cast<float>(Random() % 90);
        angle[1] = 0.0f;
        angle[2] = static_cast<float>(Random() % 360);
        mat34_t m;
        EulerToMatrix(angle, m);
        const vec3_t offset = {0.0f, -reach, 0.0f};
        vec3_t turned;
        RotateVector(offset, m, turned);
        vec3_t start;
        // With all angles 0 and a reach of 500 the turned offset is (0, -500, 0), so the ribbon
        // starts at the point plus (0, 500, 0), and the next line lifts it by 120. The random
        // angles spread the three starts around the point.
        for (int c = 0; c < 3; ++c) start[c] = point[c] - turned[c];
        start[2] += 120.0f;
        SpawnRibbon(32224, start, point, angle, subType, target, width, -1, 0, 0, -1, nullptr, -1);
    }
}

}  // namespace

bool IsEffectOf(const OBJECT& o, int type, const OBJECT* owner, int subType) {
    return o.Live && o.Type == type && o.Owner == owner && (subType == -1 || o.Skin == subType);
}

OBJECT* RemoveEffect(OBJECT* effect) {
    if (!effect) return effect;
    // Ribbons and swing trails are looked up by this effect, so they go while its slot is still
    // live and cannot yet be given to a new effect.
    if (effect->Type == EFFECT_SUMMON_STORM)
        for (int sub = 48; sub <= 53; ++sub) RemoveRibbons(32223, effect, sub);
    if (effect->Type == 506) RemoveObjectSwingTrailsOf(effect);
    effect->Live = 0;
    effect->Owner = nullptr;
    return effect;
}

void RemoveEffectsOfType(int type) {
    for (OBJECT& o : g_EffectPool)
        if (o.Live && o.Type == type) RemoveEffect(&o);
    g_SkillEffectMgr.RemoveEffectsOfType(type);
}

// Unlike in the owner queries, -1 is no wildcard here: it matches only a Skin of -1.
void RemoveEffectsOfTypeAndSubType(int type, int subType) {
    for (OBJECT& o : g_EffectPool)
        if (o.Live && o.Type == type && o.Skin == subType) RemoveEffect(&o);
    for (int i = 0; i < MAX_SKILL_EFFECTS; ++i) {
        OBJECT* o = g_SkillEffectMgr.GetEffect(i);
        if (o->Live && o->Type == type && o->Skin == subType) RemoveEffect(o);
    }
}

void NoteEffectOwner(OBJECT* effect) {
    if (!effect || !effect->Owner) return;
    // The slot number is a pointer difference, which has a meaning only inside g_EffectPool, so
    // the pool is tested first.
    if (InEffectPool(effect)) s_EffectOwners.Note(effect->Owner, static_cast<int>(effect - g_EffectPool));
    else g_SkillEffectMgr.NoteOwner(effect);
}

bool RemoveEffectsOf(int type, const OBJECT* owner, int subType) {
    // The common case, asked of every character each frame: the owner holds nothing in the pool, and
    // the walk (kept out of line) is not even set up.
    if ((!owner || s_EffectOwners.MayHold(owner)) && RemoveFoundEffects(type, owner, subType)) return true;
    return g_SkillEffectMgr.RemoveEffectsOf(type, owner, subType);
}

bool HasEffect(int type, const OBJECT* owner, int subType) {
    if (FindEffectsOf(type, owner, subType, [](OBJECT&) { return true; })) return true;
    return g_SkillEffectMgr.HasEffect(type, owner, subType);
}

bool HasEffectOf(int type, const OBJECT* owner) {
    if (FindEffectsOf(type, owner, -1, [](OBJECT&) { return true; })) return true;
    return g_SkillEffectMgr.HasEffectOf(type, owner);
}

void DetachEffectsFromOwnerType(int ownerType) {
    if (ownerType < 0) return;
    for (OBJECT& o : g_EffectPool)
        if (o.Type == EFFECT_AIR_FORCE && o.Owner && o.Owner->Type == ownerType) o.Owner = nullptr;
}

// Compares the stored pointers alone and never looks into the object. Live flags are ignored, so
// ended slots let go as well. It has to run before the memory is given back: a later object at the
// same address would otherwise pass for the old owner.
void LetGoOfFollowers(const OBJECT* gone) {
    if (!gone) return;
    for (OBJECT& o : g_EffectPool)
        if (o.Owner.Object == gone) o.Owner = nullptr;
    for (int i = 0; i < MAX_SKILL_EFFECTS; ++i) {
        OBJECT* o = g_SkillEffectMgr.GetEffect(i);
        if (o->Owner.Object == gone) o->Owner = nullptr;
    }
    for (Particle& p : g_ParticlePool)
        if (p.Target.Object == gone) p.Target = nullptr;
    for (RibbonTrail& r : g_RibbonPool)
        if (r.Target.Object == gone) r.Target = nullptr;
}

bool IsValueInList(const int32_t* list, int count, int value) {
    if (!list) return false;
    for (int i = 0; i < count; ++i)
        if (list[i] == value) return true;
    return false;
}

void SetRecordVector(BmdModel* model, float r, float g, float b) {
    if (!model) return;
    model->Light[0] = r;
    model->Light[1] = g;
    model->Light[2] = b;
}

void RefreshHeroGuildRing() {
    if (!g_pHero) return;
    OBJECT* body = &g_pHero->Object;
    // Removal comes before the world test, so outside a team-battle world the call just takes the
    // ring away.
    RemoveEffectsOf(EFFECT_GUILD_RING, body, 0);
    if (!IsTeamBattleWorld(g_MapManager.WorldActive)) return;
    const float none[3] = {0.0f, 0.0f, 0.0f};
    SpawnEffect(EFFECT_GUILD_RING, body->Position, none, none, 0, body, -1, 0, 0, 0, 0.0f, -1);
}

void SpawnEnergyRibbonsAt(OBJECT* target, const float point[3]) { SpawnEnergyRibbons(target, point, 500.0f, 8, 10.0f); }

void SpawnEnergyRibbonsToEffect(OBJECT* effect) {
    if (!effect) return;
    // Sub-type 5 asks for ribbons of sub-type 11; any other number is passed on as it is, so 3
    // stays 3.
    const int subType = effect->Skin == 5 ? 11 : effect->Skin;
    SpawnEnergyRibbons(effect->Owner, effect->Position, 200.0f, subType, 5.0f);
}
