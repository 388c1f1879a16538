// The one-shot bursts fired at a point: spark explosions, fire sprays, rings of bursts.
#include "effects/skills/explosion_bursts.h"

#include <cmath>

#include "assets/skill_models.h"
#include "characters/upcalls.h"
#include "assets/sound_effects.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"
#include "world/upcalls.h"

namespace {

// Fires bursts that keep no state of their own: each call spawns particles and stones at once and
// returns. The kind argument picks colours, counts and sub-types, and its meaning differs between
// the functions, except that SpawnRingOfBursts hands its kind on to SpawnExplosion for each point.
// The point functions return without effect on a null point. ExplodeEffectNearOwner works
// differently: it is meant to be called for a living effect, watches its distance to the owner and
// changes its remaining life.
constexpr int kDinoFlash = 32096;
constexpr int kGroundGlow = 32141;
constexpr int kFireFlow = 32372;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Gives a pitch of 150 to 209 and a heading of 0 to 29 degrees, in whole degrees.
void NewSparkAngle(float angle[3]) {
    angle[0] = static_cast<float>(150 + Random() % 60);
    angle[1] = 0.0f;
    angle[2] = static_cast<float>(Random() % 30);
}

// Spawns any effect type, not just stones, with a null pointer in the owner's place;
// ExplodeEffectNearOwner uses it for follow-up effects too.
void Stone(int type, const float* at, const float* angle, const float* light, int subType, float scale = 0.0f) {
    SpawnEffect(type, at, angle, light, subType, nullptr, -1, 0, 0, 0, scale, -1);
}

}  // namespace

void SpawnExplosion(const float point[3], bool flash, int kind) {
    if (!point) return;
    const float p[3] = {point[0], point[1], point[2] + 80.0f};
    // The array is shared with the flash below: after sparks it holds the last spark's angle,
    // while kind 5 leaves it at zero.
    float angle[3] = {0.0f, 0.0f, 0.0f};
    if (kind != 5) {
        float light[3] = {1.0f, 1.0f, 1.0f};
        int subType = 2;
        int count = 20;
        // Kinds without a case, such as 0 and 1, keep white light, sub-type 2 and twenty sparks.
        switch (kind) {
        case 2: light[0] = 0.7f, light[1] = 0.7f, light[2] = 1.0f, subType = 8; break;
        case 3: light[0] = 1.0f, light[1] = 0.7f, light[2] = 0.4f, subType = 8; break;
        case 4: light[0] = 1.0f, light[1] = 0.5f, light[2] = 0.3f, subType = 8, count = 5; break;
        case 6: light[0] = light[1] = light[2] = 0.3f, subType = 10; break;
        default: break;
        }
        for (int i = 0; i < count; ++i) {
            NewSparkAngle(angle);
            SpawnParticle(PARTICLE_SPARK02, p, angle, light, subType, 1.0f, nullptr);
        }
    }
    if (!flash) return;
    switch (kind) {
    case 2:
    case 5: {
        const float c[3] = {0.3f, 0.6f, 1.0f};
        SpawnParticle(PARTICLE_EXPLOTION01_MONO, p, angle, c, 0, 1.0f, nullptr);
        break;
    }
    case 6: {
        const float c[3] = {0.3f, 0.3f, 0.3f};
        SpawnParticle(PARTICLE_EXPLOTION01_MONO, p, angle, c, 0, 1.0f, nullptr);
        break;
    }
    case 3: {
        const float c[3] = {1.0f, 0.6f, 0.3f};
        SpawnParticle(PARTICLE_EXPLOTION01_MONO, p, angle, c, 0, 1.0f, nullptr);
        break;
    }
    // Kind 4 layers two smaller flashes, 0.5 and 0.3, in slightly different oranges.
    case 4: {
        const float a[3] = {1.0f, 0.4f, 0.2f};
        const float b[3] = {1.0f, 0.6f, 0.2f};
        SpawnParticle(PARTICLE_EXPLOTION01_MONO, p, angle, a, 0, 0.5f, nullptr);
        SpawnParticle(PARTICLE_EXPLOTION01_MONO, p, angle, b, 0, 0.3f, nullptr);
        break;
    }
    default: {
        const float c[3] = {0.7f, 0.7f, 0.7f};
        SpawnParticle(PARTICLE_EXPLOTION01, p, angle, c, 0, 1.0f, nullptr);
        break;
    }
    }
}

void SpawnSparkExplosion(const float point[3], bool bigFlash, float extraScale) {
    if (!point) return;
    const float p[3] = {point[0], point[1], point[2] + 30.0f};
    float angle[3];
    for (int i = 0; i < 20; ++i) {
        NewSparkAngle(angle);
        SpawnParticle(PARTICLE_SPARK02, p, angle, kWhite, 2, 1.0f, nullptr);
    }
    const float still[3] = {0.0f, 0.0f, 0.0f};
    // extraScale counts only for the big flash: 1.5 gives a size of 5.5, while the other flash
    // stays at 4.
    if (bigFlash)
        SpawnParticle(PARTICLE_EXPLOTION01_MONO, p, still, kWhite, 0, 4.0f + extraScale, nullptr);
    else
        SpawnParticle(kDinoFlash, p, still, kWhite, 0, 4.0f, nullptr);
}

void SpawnFireSparks(const float point[3], int kind, float scale) {
    if (!point) return;
    float angle[3];
    NewSparkAngle(angle);
    // A scale of exactly 1.0 is a signal for random sizes, not a size: fire points then get 0 to
    // 1.35 in steps of 0.15. Other values are used as given, and also switch the stones to
    // sub-type 14 and scale the glow.
    const bool randomSizes = scale == 1.0f;
    // When the first pass stops before it picks a point, the rest lands on the caller's point.
    float q[3] = {point[0], point[1], point[2]};
    // Each kind decides here how many fire points appear, and a break also cancels the later pass.
    // Kind 2 gives none in 10 percent of calls, one in 9 and two in 81; kind 1 gives one in four
    // of five calls; kind 3 gives two; other kinds give one in a third of calls.
    for (int pass = 0; pass < 2; ++pass) {
        int spreadXY = 30, shiftXY = 15, spreadZ = 80, liftZ = 30;
        if (kind == 2) {
            if (Random() % 10 == 0) break;
            spreadXY = 150, shiftXY = 75, spreadZ = 130, liftZ = 30;
        } else if (kind == 1) {
            if (pass == 1 || Random() % 5 == 0) break;
            spreadXY = 80, shiftXY = 40, spreadZ = 120, liftZ = 30;
        } else if (kind == 3) {
            spreadXY = 90, shiftXY = 40, spreadZ = 100, liftZ = 70;
        } else {
            if (pass == 1 || Random() % 3 != 0) break;
        }
        // The shift roughly centres the spread, so kind 2 lands -75 to 74 away in x and y, and 30
        // to 159 above the point.
        q[0] = point[0] + static_cast<float>(Random() % spreadXY - shiftXY);
        q[1] = point[1] + static_cast<float>(Random() % spreadXY - shiftXY);
        q[2] = point[2] + static_cast<float>(Random() % spreadZ + liftZ);
        const float size = randomSizes ? static_cast<float>(Random() % 10) * 0.15f : scale;
        SpawnParticle(kFireFlow, q, angle, kWhite, 0, size, nullptr);
    }
    // Glow, stones and sparks come even when no fire point was made, and only at the last q, not
    // at both points.
    const float glow[3] = {1.0f, 0.5f, 0.2f};
    SpawnParticle(kGroundGlow, q, angle, glow, 0, randomSizes ? 1.0f : 2.2f * scale, nullptr);
    const float stoneLight[3] = {1.0f, 0.6f, 0.2f};
    for (int i = 0; i < 3; ++i) {
        if (randomSizes)
            Stone(RandomStone(), q, angle, stoneLight, 13, 0.9f);
        else
            Stone(RandomStone(), q, angle, stoneLight, 14, 2.2f * scale);
    }
    const int sparks = kind == 3 ? 20 : 5;
    for (int i = 0; i < sparks; ++i) SpawnParticle(PARTICLE_SPARK02, q, angle, kWhite, 2, 1.0f, nullptr);
}

void SpawnRingOfBursts(const float point[3], int kind) {
    if (!point) return;
    const float radius = (kind == 2 || kind == 3 || kind == 5) ? 240.0f : 220.0f;
    float light[3] = {1.0f, 1.0f, 1.0f};
    for (int k = 0; k < 8; ++k) {
        // Points stand 45 degrees apart, each found by turning an arm of length radius along
        // negative y.
        const vec3_t angle = {0.0f, 0.0f, static_cast<float>(k * 45)};
        mat34_t m;
        EulerToMatrix(angle, m);
        const vec3_t offset = {0.0f, -radius, 0.0f};
        vec3_t turned;
        RotateVector(offset, m, turned);
        const float b[3] = {point[0] + turned[0], point[1] + turned[1], point[2] + turned[2]};
        // SpawnExplosion raises its point by 80 itself, so the explosion sits above the stones,
        // which start at b.
        SpawnExplosion(b, true, kind);
        switch (kind) {
        case 1:
            for (int i = 0; i < 2; ++i) Stone(RandomStone(), b, angle, light, 0);
            break;
        case 2:
        case 3:
            for (int i = 0; i < 3; ++i) Stone(RandomStone(), b, angle, light, 10);
            break;
        case 5:
            // Set before the stones of the first point, so all of them get the blue; the other
            // kinds leave the light white.
            light[0] = 0.3f, light[1] = 0.6f, light[2] = 1.0f;
            for (int i = 0; i < 3; ++i) Stone(490 + Random() % 3, b, angle, light, 0);
            break;
        default:
            Stone(RandomStone(), b, angle, light, 1);
            Stone(RandomStone(), b, angle, light, 0);
            break;
        }
    }
}

// Call it on each tick of the effect, since it only tests the present distance. Nothing happens
// without an owner or while the owner is not live or not visible, and the effect then runs out its
// own life.
void ExplodeEffectNearOwner(OBJECT* effect) {
    if (!effect || !effect->Owner) return;
    OBJECT* owner = effect->Owner;
    if (!owner->Live || !owner->Visible) return;
    const float dx = effect->Position[0] - owner->Position[0];
    const float dy = effect->Position[1] - owner->Position[1];
    // Height is left out, so an effect flying well above its owner still counts as near.
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance > 100.0f) return;
    // Set before the switch so that types without a case end as well; type 258 may overwrite it
    // below.
    EffectLifeTime(effect) = 1;
    switch (effect->Type) {
    // Sub-type 1 of the same type is the burst stage of the energy ball.
    case 216: Stone(216, effect->Position, effect->Angle, effect->Light, 1); break;
    case 229:
        if (effect->Skin == 1)
            for (int i = 0; i < 2; ++i) Stone(RandomStone(), effect->Position, effect->Angle, effect->Light, 0);
        break;
    case 258:
        // Type 258 needs to come closer: at distance 60 its life is set to 100 so that it keeps
        // going, and within 30 it bursts into twenty sub-type 1 effects with fire.
        if (distance > 30.0f) {
            EffectLifeTime(effect) = 100;
            break;
        }
        for (int i = 0; i < 20; ++i) {
            Stone(258, effect->Position, effect->Angle, effect->Light, 1);
            SpawnParticle(PARTICLE_FIRE01, effect->Position, effect->Angle, effect->Light, 0, 1.0f, effect);
        }
        PlaySoundEffect(68);
        break;
    case 262:
        for (int i = 0; i < 2; ++i) {
            Stone(263 + Random() % 2, effect->Position, effect->Angle, effect->Light, 0);
            SpawnParticle(PARTICLE_SMOKE01, effect->Position, effect->Angle, effect->Light, 0, 1.0f, nullptr);
        }
        PlaySoundEffect(68);
        break;
    case 32054: SpawnParticle(PARTICLE_SPARK03, effect->Position, effect->Angle, kWhite, 1, 6.0f, nullptr); break;
    default: break;
    }
}
