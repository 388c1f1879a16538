// The state of one release shared by the caster-side and the target-side results: the caster, its
// target key and skill slot, and the working light.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "assets/upcalls.h"
#include "characters/effects/skill_release_effects.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/one_of.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "world/terrain_queries.h"

namespace skill_release {

inline void SetLight(float light[3], float r, float g, float b) {
    light[0] = r;
    light[1] = g;
    light[2] = b;
}

inline bool SoundsOutsideSelection() { return g_iSceneState != 2; }

// The ribbon services registered with the release hooks.

// One release: the caster, its target key and skill slot, the working light.
struct Release {
    CHARACTER* c;
    OBJECT* o;
    float* light;
    int key;
    int slot;

    // An effect at the point with the caster's angle and the caster's own light unless given.
    void Effect(int type, const float* at, int sub = 0, OBJECT* owner = nullptr, int targetKey = -1, int skill = 0,
                const float* angle = nullptr, const float* colour = nullptr, float scale = 0.0f) const {
        SpawnEffect(type, at ? at : o->Position, angle ? angle : o->Angle,
                                        colour ? colour : o->Light, sub, owner, targetKey, skill, 0, 0, scale, -1);
    }
    // The same in the working light: the results that name a light or are white.
    void LitEffect(int type, const float* at, int sub = 0, OBJECT* owner = nullptr, int targetKey = -1, int skill = 0,
                   const float* angle = nullptr, float scale = 0.0f) const {
        Effect(type, at, sub, owner, targetKey, skill, angle, light, scale);
    }
    // An effect owned by the caster with its target key and the slot of the skill.
    void KeyedEffect(int type, const float* at, int sub = 0) const { Effect(type, at, sub, o, key, slot); }
    void Ribbon(int type, const float* from, const float* to, const float* angle, int sub, OBJECT* target,
                float width, int16_t firstValue = -1, uint16_t secondValue = 0, uint8_t byte = 0,
                int extra = -1) const {
        SpawnRibbon(type, from, to, angle, sub, target, width, firstValue, secondValue, byte,
                                        extra, nullptr, -1);
    }
    // The hero's release counter goes up for the hero's counted skills.
    void Count() const {
        if (c == g_pHero && g_HeroAttributes) ++g_HeroAttributes->releaseCounter;
    }
    // The thrown-weapon effects draw the right-hand item at its level.
    void WeaponFields() const {
        o->WeaponType = static_cast<int16_t>(c->Weapon[0].Type - MODEL_ITEM);
        o->WeaponLevel = c->Weapon[0].Level;
    }
    void TilePoint(float out[3]) const {
        out[0] = (static_cast<float>(c->SkillTargetX) + 0.5f) * 100.0f;
        out[1] = (static_cast<float>(c->SkillTargetY) + 0.5f) * 100.0f;
        out[2] = GetTerrainHeight(out[0], out[1]);
    }
    void Above(float height, float out[3]) const {
        out[0] = o->Position[0];
        out[1] = o->Position[1];
        out[2] = o->Position[2] + height;
    }
};


inline Release BeginRelease(CHARACTER* c, OBJECT* o, float light[3]) {
    return Release{c, o, light, static_cast<int16_t>(o->UserWord2), FindHeroSkillSlot(c->Skill)};
}

// The record at TargetIndex; null for none or an index outside the table.
inline CHARACTER* TargetOf(const CHARACTER* c) {
    if (c->TargetIndex < 0 || c->TargetIndex >= MAX_CHARACTERS) return nullptr;
    return &g_Characters[c->TargetIndex];
}

}  // namespace skill_release
