// The guardian worlds' ground slash toward a target and the shock ring in front of a monster.
#include "data/effect_type_numbers.h"
#include "effects/skills/guardian_slash.h"

#include <cmath>

#include "assets/effect_textures.h"
#include "assets/skill_models.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/sprite_pool.h"
#include "world/upcalls.h"

namespace {

// Sets up and steps the slash and the shock ring, which the effect pool calls through the
// functions registered at the end. A slash of Skin 0 steps away from its owner, keeps the target
// point in its start position and spawns a Skin 1 twin there. Both begin with a life of 40, wait
// until it is below 25 and strike when it reads 23. The first then cracks the ground along the way
// to the target, while the twin sprays water and breaks the ground at the target itself. The shock
// ring just grows and fades while it is redrawn on each tick.
constexpr int kSlash = 547, kShockRing = 553;
constexpr int kWaterfall5 = 32290, kWaterfall3 = 32288, kSmoke01 = 32101, kFire03 = 32073;
constexpr float kCrackSpacing = 55.0f;

// Gives 0 to n - 1; n must not be 0, because it is the divisor.
int R(int n) { return Random() % n; }

const float kBright[3] = {1.2f, 1.2f, 1.2f};
const float kWaterBlue[3] = {0.3f, 0.3f, 1.0f};

void CreateSlash(OBJECT* o) {
    if (o->Skin == 0) {
        EffectLifeTime(o) = 40;
        const float back[3] = {-20.0f, -100.0f, 0.0f};
        AddTurned(o->Owner ? o->Owner->Angle : o->Angle, back, o->Position);
        // Light arrives holding the target point, not a colour, so it has to be saved before the
        // next line overwrites it.
        VectorCopy(o->Light, EffectStartPosition(o));
        VectorCopy(kBright, o->Light);
        // The twin takes the Skin 1 branch, which spawns nothing, so the chain ends after one.
        SpawnEffect(kSlash, EffectStartPosition(o), o->Angle, kBright, 1, o->Owner, -1, 0, 0, 0, o->Scale, -1);
    } else if (o->Skin == 1) {
        EffectLifeTime(o) = 40;
        VectorCopy(kBright, o->Light);
        // An absolute height, whatever the height of the target point.
        o->Position[2] = 150.0f;
        o->Scale *= 2.0f;
    }
}

void DimLight(OBJECT* o) {
    // Ten ticks of this take 1.2 down to about 0.74.
    for (float& l : o->Light) l /= 1.05f;
}

// Cracks zig-zag from the slash toward its target, 55 units apart.
void CrackLine(OBJECT* o) {
    float d[3];
    VectorSubtract(EffectStartPosition(o), o->Position, d);
    // One crack per 100 units plus one, though they stand 55 apart: a distance of 450 gives 5
    // cracks, the last 220 units along. The length must be taken before d is normalized in place.
    const int n = static_cast<int>(std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) / 100.0f) + 1;
    VectorNormalize(d);
    const float* base = o->Owner ? o->Owner->Angle : o->Angle;
    for (int i = 0; i < n; ++i) {
        const float p[3] = {o->Position[0] + d[0] * kCrackSpacing * i, o->Position[1] + d[1] * kCrackSpacing * i,
                            o->Position[2] + d[2] * kCrackSpacing * i};
        const float turn = static_cast<float>(10 + R(20));
        // Even cracks turn 10 to 29 degrees one way and odd ones the other, which makes the
        // zig-zag.
        const float a[3] = {base[0], base[1], base[2] + (i % 2 == 0 ? turn : -turn)};
        SpawnEffect(EFFECT_LINE_CRACK, p, a, kWaterBlue, 0, o, 0, 0, 0, 0, o->Scale, -1);
    }
}

void SlashAtMonster(OBJECT* o, int life) {
    // Shakes between -0.4 and 0.3 while life is 15 to 24; the zero afterwards brings the camera
    // back to rest.
    SetCameraShake(life < 15 ? 0.0f : (R(8) - 4) * 0.1f);
    if (life == 23) {
        for (int i = 0; i < 2; ++i)
            SpawnEffect(EFFECT_WATER_STAIN, o->Position, o->Angle, kWaterBlue, 0, o, EffectTargetKey(o), 0, 0,
                        EffectExtraByte(o), o->Scale, -1);
        SpawnEffect(EFFECT_WIDE_CRACK, o->Position, o->Angle, kWaterBlue, 0, o, 0, 0, 0, 0, o->Scale * 0.2f, -1);
        CrackLine(o);
    }
}

void SlashAtTarget(OBJECT* o, int life) {
    // The caller lets in only lives below 25, so the spray runs from 24 down to 15.
    if (life > 14)
        for (int i = 0; i < 15; ++i) {
            const float dx = static_cast<float>(R(400) - 200);
            const float dy = static_cast<float>(R(400) - 200);
            const float dz = static_cast<float>(R(400) - 200);
            const float p[3] = {o->Position[0] + dx, o->Position[1] + dy, o->Position[2] + dz};
            // A Scale of 2 gives sizes from 3.2 to 4.1.
            const float s = o->Scale * 1.6f + R(10) * 0.1f;
            SpawnParticle(R(2) == 0 ? kWaterfall5 : kWaterfall3, p, o->Angle, kWaterBlue, 8, s);
            const float white[3] = {1.0f, 1.0f, 1.0f};
            if (R(2) == 0) SpawnParticle(kSmoke01, p, o->Angle, white, 55, o->Scale * 0.9f);
        }
    if (life != 23) return;
    SpawnEffect(EFFECT_WATER_STAIN, o->Position, o->Angle, kWaterBlue, 0, o, -1, 0, 0, 0, o->Scale * 1.1f, -1);
    SpawnEffect(EFFECT_WATER_STAIN, o->Position, o->Angle, kWaterBlue, 0, o, -1, 0, 0, 0, o->Scale * 1.2f, -1);
    SpawnEffect(EFFECT_GRAND_CRACK, o->Position, o->Angle, kWaterBlue, 0, o, -1, 0, 0, 0, o->Scale * 0.4f, -1);
    // The bound is rolled again on each pass: five stones are certain, a sixth follows in two
    // cases of three and a seventh after it in one of three.
    for (int count = 0; count < 5 + R(3); ++count) {
        const float r = static_cast<float>(R(150));
        const float turn[3] = {0.0f, 0.0f, static_cast<float>(R(360))};
        const float out[3] = {0.0f, r, 0.0f};
        float p[3];
        VectorCopy(o->Position, p);
        AddTurned(turn, out, p);
        SpawnEffect(RandomStone(), p, o->Angle, o->Light, 13);
    }
}

bool UpdateSlash(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    if ((o->Skin != 0 && o->Skin != 1) || life >= 25) return true;
    if (o->Skin == 0)
        SlashAtMonster(o, life);
    else
        SlashAtTarget(o, life);
    DimLight(o);
    return true;
}

void CreateShockRing(OBJECT* o) {
    EffectLifeTime(o) = 20;
    o->Scale = 0.9f;
}

bool UpdateShockRing(OBJECT* o, int, const EffectTickLights&) {
    // The ring keeps its first size and light until life drops below 19. Five steps then bring
    // Scale from 0.9 to about 1.45 and Light to under a fifth.
    if (EffectLifeTime(o) < 19) {
        for (float& l : o->Light) l /= 1.4f;
        o->Scale *= 1.1f;
    }
    CreateBillboardSprite(TEXTURE_SHOCK_WAVE, o->Position, o->Scale, o->Light, o->Owner, 0.0f, 0);
    SpawnParticle(kFire03, o->Position, o->Angle, o->Light, 16, 2.5f);
    return true;
}

}  // namespace

void RegisterGuardianSlash() {
    RegisterEffectTypeBody(kSlash, CreateSlash, UpdateSlash);
    RegisterEffectTypeBody(kShockRing, CreateShockRing, UpdateShockRing);
}
