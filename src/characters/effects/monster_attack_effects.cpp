// The effects and sounds of a monster's attack tick by monster type, and those that link it to its target.
#include "characters/effects/monster_attack_effects.h"

#include <initializer_list>

#include "assets/bmd_model.h"
#include "assets/skill_models.h"
#include "assets/upcalls.h"
#include "assets/sound_effects.h"
#include "characters/character_update.h"
#include "characters/model_pass_draw.h"
#include "characters/effects/monster_render_effects.h"
#include "characters/effects/teleport_ranged_attacks.h"
#include "characters/upcalls.h"
#include "core/one_of.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "world/upcalls.h"

namespace {

// One call's state: the attacker, its model, the working offset and light, and the target if any.
struct Tick {
    CHARACTER* c;
    OBJECT* o;
    BmdModel* model;
    int time;
    float d[3];
    float w[3];
    OBJECT* target;
};


void Set3(float out[3], float x, float y, float z) {
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

// The world point of the working offset at a bone of the model, false for a bone the model lacks.
bool BonePointWith(const Tick& t, const float (*matrix)[4], float out[3]) {
    if (!t.model || !matrix) return false;
    t.model->TransformPosition(matrix, t.d, out, true);
    return true;
}

bool BonePoint(const Tick& t, int bone, float out[3]) {
    if (!t.model || !t.o->BoneTransform || bone < 0 || bone >= t.model->BoneCount) return false;
    return BonePointWith(t, t.o->BoneTransform[bone], out);
}

bool HandPoint(const Tick& t, int hand, float out[3]) { return BonePoint(t, t.c->Weapon[hand].LinkBone, out); }

void Effect(int type, const float p[3], const float angle[3], const float light[3], int sub, OBJECT* owner) {
    SpawnEffect(type, p, angle, light, sub, owner, -1, 0, 0, 0, 0.0f, -1);
}

void Ribbon(int type, const float from[3], const float to[3], const float angle[3], int sub, OBJECT* target,
            float width) {
    // The wide ring ribbons take their two values after the width as 0, 0.
    const int16_t first = type == RIBBON_SPIRIT_JOINT ? 0 : -1;
    SpawnRibbon(type, from, to, angle, sub, target, width, first, 0, 0, -1, nullptr, -1);
}

void Particle(const Tick& t, int type, const float p[3], const float light[3]) {
    SpawnParticle(type, p, t.o->Angle, light, 0, 1.0f, nullptr);
}

void Sound(int n) { PlaySoundEffect(n, nullptr, 0); }

void Ring(const Tick& t) { SpawnRingOfBursts(t.o->Position, 0); }

void Scatter(const Tick& t, int r, float out[3]) {
    const float* p = t.o->Position;
    out[0] = p[0] + static_cast<float>(Random() % (2 * r) - r);
    out[1] = p[1] + static_cast<float>(Random() % (2 * r) - r);
    out[2] = p[2];
}

// An effect 229 somewhere around the attacker, with its sound.
void ScatteredBurst(const Tick& t) {
    float p[3];
    Scatter(t, 512, p);
    Effect(229, p, t.o->Angle, t.o->Light, 0, nullptr);
    Sound(66);
}

// Effects in a full circle of 20-degree steps, from the angle given.
void Circle(int type, const Tick& t, const float base[3], int sub, OBJECT* owner) {
    for (int i = 0; i < 18; ++i) {
        const float a[3] = {base[0], base[1], base[2] + 20.0f * static_cast<float>(i)};
        Effect(type, t.o->Position, a, t.o->Light, sub, owner);
    }
}

// Ribbons from and to a point over the attacker, each at its own random angle.
void RibbonBall(const Tick& t, int count, int sub, float width) {
    const float p[3] = {t.o->Position[0], t.o->Position[1], t.o->Position[2] + 100.0f};
    for (int i = 0; i < count; ++i) {
        float a[3];
        for (float& v : a) v = static_cast<float>(Random() % 360);
        Ribbon(RIBBON_SPIRIT_JOINT, p, p, a, sub, nullptr, width);
    }
}

void StrikePoint(const Tick& t, const float p[3]) {
    for (int k = 0; k < 3; ++k) t.o->UserVector3[k] = p[k];
}

void RingAndFlash(const Tick& t) {
    Ring(t);
    Effect(MODEL_INFERNO, t.o->Position, t.o->Angle, t.o->Light, 0, nullptr);
}

void OwnEffects(Tick& t) {
    const int type = t.c->MonsterType;
    const bool skill50 = t.c->Skill == 50;
    OBJECT* o = t.o;
    const float* ang = o->Angle;
    const float* pos = o->Position;
    const float* light = o->Light;
    if (type == 35 && skill50 && t.time == 1) {
        const float flat[3] = {0.0f, 0.0f, 0.0f};
        Circle(229, t, flat, 1, o);
        Sound(66);
    }
    if ((type == 38 || type == 67) && skill50) {
        if (t.time == 1) {
            Effect(238, pos, ang, light, 0, nullptr);
            Effect(239, pos, ang, light, 0, nullptr);
            Sound(119);
        }
        ScatteredBurst(t);
    }
    if (type == 42 && skill50) {
        float p[3];
        if (t.time == 1 && BonePoint(t, 11, p)) {
            const float angles[3][3] = {{ang[0] - 20.0f, ang[1], ang[2] - 30.0f},
                                        {ang[0] - 30.0f, ang[1], ang[2]},
                                        {ang[0] - 20.0f, ang[1], ang[2] + 30.0f}};
            for (const auto& a : angles) Effect(229, p, a, light, 2, nullptr);
            Sound(66);
        }
        ScatteredBurst(t);
    }
    if (type == 45) {
        for (int i = 0; i < 4; ++i) {
            for (float& v : t.d) v = static_cast<float>(Random() % 32 - 16);
            float p[3];
            if (!BonePoint(t, 2, p)) continue;
            Particle(t, PARTICLE_DROP01, p, t.w);
            Particle(t, 32084, p, t.w);
        }
    }
    if (type == 49) {
        float p[3];
        if (t.time % 5 == 1 && BonePoint(t, 63, p)) Effect(32090, p, ang, light, 0, nullptr);
        if (skill50 && t.time == 1) {
            const float fade = static_cast<float>(15 - t.time) * 0.1f;
            Set3(t.w, fade * 0.3f, fade * 0.6f, fade * 1.0f);
            const float above[3] = {pos[0], pos[1], pos[2] + 50.0f};
            for (int k = 1; k <= 9; ++k) {
                const float a[3] = {ang[0], ang[1], ang[2] + 20.0f + 40.0f * static_cast<float>(k)};
                Effect(EFFECT_FLAME_STREAM, above, a, t.w, 0, nullptr);
            }
        }
    }
    if (IsOneOf(type, {53, 58, 59}) && t.time == 1) Ring(t);
    if (type == 59 && skill50 && t.time == 14) Circle(3705, t, ang, 0, nullptr);
    if (IsOneOf(type, {54, 57, 151}) && t.time == 1) {
        Effect(273, pos, ang, light, 0, o);
        if (type == 57) {
            for (float turn : {20.0f, -20.0f}) {
                const float a[3] = {ang[0], ang[1], ang[2] + turn};
                Effect(273, pos, a, light, 0, o);
            }
        }
    }
    if ((type == 61 || type == 63) && t.time == 1) RingAndFlash(t);
    if (type == 63 && skill50) {
        float p[3];
        Scatter(t, 400, p);
        Effect(292, p, ang, light, 0, nullptr);
        if (t.time == 14) Circle(3705, t, ang, 0, nullptr);
    }
    if (type == 66 && skill50 && t.time == 1) Effect(MODEL_INFERNO, pos, ang, light, 1, nullptr);
    if (type == 70 && t.time == 5 && t.target) {
        for (int i = 0; i < 20; ++i) Effect(32149, t.target->Position, t.target->Angle, t.w, 0, nullptr);
    }
    if (IsOneOf(type, {71, 74, 301}) && (o->CurrentAction == 3 || o->CurrentAction == 4) && t.time == 5) RingAndFlash(t);
    if (type == 72 && skill50 && t.time == 14) RibbonBall(t, 36, 1, 60.0f);
    if (type == 73 || type == 75) {
        const float tilted[3] = {ang[0] + 45.0f, ang[1], ang[2]};
        if (o->CurrentAction == 3 && t.time == 11) {
            RingAndFlash(t);
            for (int i = 0; i < 5; ++i) {
                Set3(t.w, 1.0f, 0.5f, 0.0f);
                float p[3];
                p[0] = pos[0] + static_cast<float>(Random() % 1001 - 500);
                p[1] = pos[1] + static_cast<float>(Random() % 1001 - 500);
                p[2] = pos[2] + 500.0f;
                StrikePoint(t, p);
                Effect(313, p, tilted, t.w, 1, o);
            }
        } else if (o->CurrentAction != 3 && t.time == 13) {
            Set3(t.w, 1.0f, 0.5f, 0.0f);
            Set3(t.d, -50.0f, 100.0f, 0.0f);
            float p[3];
            if (BonePoint(t, 11, p)) {
                StrikePoint(t, p);
                Effect(313, p, tilted, t.w, 1, o);
            }
            Sound(66);
        }
    }
    if (type == 77 && skill50 && (t.time == 2 || t.time == 6)) RibbonBall(t, 40, 3, 50.0f);
    if (IsOneOf(type, {89, 95, 112, 118, 124, 130, 143}) && skill50) {
        if (Random() % 2 == 1)
            ScatteredBurst(t);
        else if (t.time == 1)
            Effect(MODEL_INFERNO, pos, ang, light, 1, nullptr);
    }
    if (type == 103 && skill50) ScatteredBurst(t);
}

// Ribbons from one hand bone per shot to the target, at a random turn, with a wide and a thin pass.
void HandRibbons(const Tick& t, int count, int perRightHand, int type, int sub, bool thinPass, int particle,
                 const float* particleLight) {
    for (int k = 0; k < count; ++k) {
        float p[3];
        if (!HandPoint(t, k < perRightHand ? 0 : 1, p)) continue;
        const float a[3] = {0.0f, 0.0f, static_cast<float>(Random() % 360)};
        Ribbon(type, p, t.target->Position, a, sub, t.target, 50.0f);
        if (thinPass) Ribbon(type, p, t.target->Position, a, sub, t.target, 10.0f);
        if (particle) Particle(t, particle, p, particleLight);
    }
}

void LightningHands(const Tick& t) {
    if (t.time == 1) Sound(117);
    HandRibbons(t, 4, 2, 32138, 0, false, 32071, t.o->Light);
}

// Ribbons from alternating hands whose turn sweeps with the tick and the clock.
void SweepingHands(const Tick& t) {
    if (t.time == 1) Sound(80);
    const int n = 3 * t.time + WorldTimeInt() / 10;
    const float a = 45.0f - static_cast<float>(n % 90) + 180.0f;
    for (int k = 0; k < 4; ++k) {
        float p[3];
        if (!HandPoint(t, k % 2, p)) continue;
        const float angle[3] = {0.0f, 0.0f, a + 270.0f * static_cast<float>(k)};
        Ribbon(32138, p, t.target->Position, angle, 1, t.target, 50.0f);
        Particle(t, PARTICLE_FIRE01, p, t.o->Light);
    }
}

// A bolt at a point of the body and a ribbon that holds it to the target.
void BoltAt(const Tick& t, const float p[3], const float angle[3], bool toTarget) {
    Effect(313, p, angle, t.w, 1, nullptr);
    Ribbon(RIBBON_THUNDER_JOINT, p, toTarget ? t.target->Position : p, angle, 2, t.target, 50.0f);
}

bool IsArcher(int type) { return IsOneOf(type, {163, 165, 167, 169, 171, 173, 427}); }

void Skill17Effects(Tick& t) {
    const int type = t.c->MonsterType;
    OBJECT* o = t.o;
    const float* ang = o->Angle;
    if (type == 37) LightningHands(t);
    if (type == 46) {
        if (t.time == 1) Sound(117);
        for (int k = 0; k < 4; ++k) {
            float p[3];
            if (!HandPoint(t, k < 2 ? 0 : 1, p)) continue;
            const float flat[3] = {0.0f, 0.0f, 0.0f};
            Ribbon(32019, p, t.target->Position, flat, 1, t.target, 50.0f);
            Ribbon(32019, p, t.target->Position, flat, 1, t.target, 10.0f);
        }
    }
    if (type == 61) {
        HandRibbons(t, 6, 3, 32134, 2, true, 0, nullptr);
        LightningHands(t);
    }
    if (type == 66) SweepingHands(t);
    if (type == 69 && t.time == 1) {
        float hand[3];
        if (!HandPoint(t, 0, hand)) Set3(hand, o->Position[0], o->Position[1], o->Position[2]);
        for (int i = 0; i < 4; ++i) {
            Ribbon(RIBBON_FLARE, o->Position, o->Position, ang, 7, t.target, 50.0f);
            Ribbon(RIBBON_FLARE, hand, o->Position, ang, 7, t.target, 50.0f);
        }
    }
    if ((type == 73 || type == 75) && o->CurrentAction == 4 && t.time == 13) {
        Set3(t.w, 1.0f, 0.5f, 0.0f);
        Set3(t.d, -50.0f, 100.0f, 0.0f);
        float p[3];
        const float tilted[3] = {ang[0] + 45.0f, ang[1], ang[2]};
        if (BonePoint(t, 11, p)) BoltAt(t, p, tilted, true);
    }
    if (type == 77 && t.time == 14) {
        float p[3];
        if (BonePointWith(t, g_TwinBodyBones[2], p)) BoltAt(t, p, ang, false);
    }
    if (IsOneOf(type, {87, 93, 99, 116, 122, 128, 141}) && t.time == 13) {
        Set3(t.w, 1.0f, 1.0f, 1.0f);
        Set3(t.d, 60.0f, 30.0f, 0.0f);
        float p[3];
        if (BonePoint(t, 6, p)) Effect(229, p, ang, o->Light, 5, nullptr);
    }
    if (IsOneOf(type, {89, 95, 112, 118, 124, 130, 143}) && t.time == 14) {
        Set3(t.d, 0.0f, 0.0f, 0.0f);
        float p[3];
        if (BonePoint(t, 33, p)) BoltAt(t, p, ang, false);
    }
    if (IsArcher(type)) {
        if (t.c->Weapon[0].Type == 3204) {
            if (t.time == 8) FireArrowVolley(t.c, o, o, 0, 0, 0);
        } else if (o->CurrentAction == 3 && t.time == 15) {
            float p[3];
            GetObjectOffsetPosition(o, -20.0f, -90.0f, 100.0f, p);
            Effect(EFFECT_FLAME_STREAM, p, ang, t.w, 0, o);
        } else if (o->CurrentAction == 4 && t.time == 8) {
            const float ember[3] = {0.8f, 0.5f, 0.1f};
            if (Random() % 2 == 0) {
                for (int i = 0; i < 2; ++i) Effect(292, t.target->Position, ang, o->Light, 0, o);
            } else {
                for (int i = 0; i < 2; ++i) Effect(229, t.target->Position, ang, ember, 6, nullptr);
            }
        }
    }
}

void Skill3Effects(Tick& t) {
    const int type = t.c->MonsterType;
    OBJECT* o = t.o;
    if (type == 34) {
        HandRibbons(t, 4, 2, 32134, 0, true, 32054, t.w);
    } else if (type == 37) {
        LightningHands(t);
    } else if (type == 48) {
        HandRibbons(t, 6, 3, 32134, 2, true, 0, nullptr);
    } else if (type == 77) {
        float p[3];
        if (t.time < 8 || !BonePointWith(t, g_TwinBodyBones[0], p)) return;
        for (int i = 0; i < 4; ++i) {
            const float a[3] = {0.0f, 0.0f, static_cast<float>(Random() % 360)};
            Ribbon(RIBBON_THUNDER_JOINT, p, t.target->Position, a, 0, t.target, 80.0f);
        }
    } else if (IsOneOf(type, {89, 95, 112, 118, 124, 130, 143})) {
        SweepingHands(t);
    } else if (IsOneOf(type, {386, 389, 392, 395, 398, 401})) {
        Set3(t.w, 8.0f, 0.0f, 0.0f);
        const float a[3] = {-60.0f, 0.0f, o->Angle[2]};
        for (int bone : {17, 41}) {
            float p[3];
            if (!BonePoint(t, bone, p)) continue;
            Ribbon(RIBBON_THUNDER_JOINT, p, t.target->Position, a, 21, t.target, 50.0f);
            Particle(t, PARTICLE_THUNDER01, p, t.w);
        }
    } else {
        if (o->Type == MODEL_PLAYER)
            Set3(t.d, 0.0f, 0.0f, 0.0f);
        else
            Set3(t.d, 0.0f, -130.0f, 0.0f);
        const float a[3] = {-60.0f, 0.0f, o->Angle[2]};
        float p[3];
        if (!HandPoint(t, 0, p)) return;
        Ribbon(RIBBON_THUNDER_JOINT, p, t.target->Position, a, 0, t.target, 50.0f);
        Ribbon(RIBBON_THUNDER_JOINT, p, t.target->Position, a, 0, t.target, 10.0f);
        Particle(t, PARTICLE_THUNDER01, p, t.w);
    }
}

}  // namespace

bool UpdateMonsterBehaviour(CHARACTER* c) {
    if (!c) return false;
    OBJECT* o = &c->Object;
    BmdModel* model = GetModel(o->Type);
    if (TickMonsterEffects(c, o, model)) return true;

    Tick t{c, o, model, c->AttackTime, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, nullptr};
    if (c->TargetIndex >= 0 && c->TargetIndex < MAX_CHARACTERS) t.target = &g_Characters[c->TargetIndex].Object;

    const int type = c->MonsterType;
    if (type == 301 || (type >= 35 && type <= 151)) OwnEffects(t);
    if (!t.target) return false;
    if (c->Skill == 17 && type <= 427) Skill17Effects(t);
    if (c->Skill == 3) Skill3Effects(t);
    return false;
}
