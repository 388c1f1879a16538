// The effect pool and the shared part of the effect creator.
#include "effects/effect_pool.h"

#include <functional>

#include "assets/upcalls.h"
#include "world/upcalls.h"

#include "effects/effect_fields.h"
#include "effects/effect_types.h"
#include "effects/damage_numbers.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/skill_effect_mgr.h"
#include "effects/particles/small_particles.h"
#include "effects/sprite_pool.h"
#include "effects/world/weather.h"
#include "platform/reach_log.h"

// Hands out effect records from a fixed array and sets them up. A spawn finds a free slot here or
// in the hero's skill pool, writes the shared defaults and the caller's arguments into it, then
// runs the Create body registered for the type, which may change any of them. Records are reused
// in place, and the Live flag alone tells whether a slot may be taken.
OBJECT g_EffectPool[MAX_EFFECTS];

namespace {

// Carries the raw scale to the Create body, which is given just the effect. A spawn made inside
// that body overwrites it, so it has to be read before any such spawn.
float g_ScaleArgument = 0.0f;

OBJECT* FindEffectSlot(int type, int subType, const OBJECT* owner) {
    // A hero skill effect never falls back to the common pool.
    if (g_SkillEffectMgr.IsSkillEffect(type, subType, owner)) {
        OBJECT* o = g_SkillEffectMgr.FindFreeSlot();
        // The result is used without a null test; a record that is already live means the hero
        // pool is full, and nothing is created.
        return o->Live ? nullptr : o;
    }
    for (OBJECT& o : g_EffectPool)
        if (!o.Live) return &o;
    return nullptr;
}

void CopyVector(const float* from, float to[3]) {
    for (int c = 0; c < 3; ++c) to[c] = from ? from[c] : 0.0f;
}

}  // namespace

void SpawnEffect(int type, const float position[3], const float angle[3], const float light[3], int subType,
                 OBJECT* owner, int targetKey, int skill, int hitFlag, int extraByte, float scale, int extraWord) {
    SpawnHeldEffect(type, position, angle, light, subType, owner, targetKey, skill, hitFlag, extraByte, scale,
                    extraWord);
}

OBJECT* SpawnHeldEffect(int type, const float position[3], const float angle[3], const float light[3], int subType,
                        OBJECT* owner, int targetKey, int skill, int hitFlag, int extraByte, float scale,
                        int extraWord) {
    OBJECT* o = FindEffectSlot(type, subType, owner);
    if (!o) return nullptr;
    platform::NoteReach("effect", type, subType);
    // The slot is claimed before the Create body runs, so effects spawned by that body cannot land
    // in it.
    o->Live = 1;
    RenewSlot(o);
    o->Type = type;
    o->Skin = subType;
    o->TerrainLit = 1;
    o->HiddenMesh = -1;
    o->BlendMesh = -1;
    o->BlendMeshLight = 1.0f;
    o->BlendMeshScrollU = o->BlendMeshScrollV = 0.0f;
    o->AnimationFrame = 0.0f;
    EffectMarker(o) = 0;
    o->Alpha = 1.0f;
    o->PriorAnimationFrame = 0.0f;
    o->Scale = scale > 0.0f ? scale : 0.9f;
    o->Owner = owner;
    NoteEffectOwner(o);
    EffectSpeed(o) = 0.3f;
    SetEffectTargetKey(o, targetKey);
    EffectHitFlag(o) = static_cast<uint8_t>(hitFlag);
    EffectSkill(o) = static_cast<uint16_t>(skill);
    EffectRenderFlags(o) = 0;
    EffectHitPause(o) = 0;
    o->CurrentAction = 0;
    EffectExtraByte(o) = static_cast<uint8_t>(extraByte);
    EffectExtraWord(o) = static_cast<int16_t>(extraWord);
    CopyVector(light, o->Light);
    CopyVector(angle, o->Angle);
    CopyVector(position, o->Position);
    CopyVector(position, o->PriorPosition);
    float* velocity = EffectVelocity(o);
    velocity[0] = velocity[1] = velocity[2] = 0.0f;
    // A type without a set-up of its own would otherwise live as long as the slot's last effect
    // happened to have left (for ever, for a counter far from 0): it lives one tick.
    EffectLifeTime(o) = 1;
    g_ScaleArgument = scale;
    if (const EffectTypeBody* body = FindEffectTypeBody(type))
        if (body->Create) body->Create(o);
    // Needed when the Create body swapped the owner, since the first filing was under the
    // caller's.
    if (o->Owner != owner) NoteEffectOwner(o);
    return o;
}

float SpawnScaleArgument() { return g_ScaleArgument; }

bool IsPoolRecord(const OBJECT* o) {
    // std::less orders pointers into unrelated arrays, which a plain < does not promise. The last
    // range ends after the entry at index MAX_CHARACTERS, so the character table counts as
    // MAX_CHARACTERS + 1 entries.
    const std::less<const OBJECT*> before;
    auto within = [&](const OBJECT* first, const OBJECT* end) { return !before(o, first) && before(o, end); };
    const OBJECT* hero = g_SkillEffectMgr.GetEffect(0);
    return o && (within(g_EffectPool, g_EffectPool + MAX_EFFECTS) || within(hero, hero + MAX_SKILL_EFFECTS) ||
                 within(&g_Characters[0].Object, &g_Characters[MAX_CHARACTERS].Object + 1));
}

// Drops the live flags without RemoveEffect's clean-up; ribbons need none here, as their whole
// pool is emptied too.
void ClearEffectPools() {
    for (auto& s : g_SpritePool) s.Live = false;
    ClearAmbientParticles();
    ClearParticles();
    ClearSmallParticles();
    for (auto& d : g_DamageNumbers) d.Live = false;
    for (auto& r : g_RibbonPool) r.Live = false;
    for (auto& e : g_EffectPool) e.Live = false;
}
