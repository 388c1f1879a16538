// The boss swords' rising strike: each sword rises, flies over its target, drops beside it and fades;
// the central sword bursts lightning, stones and smoke at the target point.
#include "effects/bosses/boss_sword_rising_strike.h"

#include <cmath>

#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/bosses/boss_sword_keys.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"

namespace {

// Plays the strike from keyframes laid down once: CreateRisingStrike records a path and a fade on
// the sword, and UpdateRisingStrike samples them at each tick and sets off lights, sounds and the
// burst when the remaining life reaches fixed values. o->Light carries the target point rather
// than a colour, so the spawner has to fill it before creation and it must stay intact until
// StrikeBurst has read it. The type number sets a small delay, so the swords follow one another.
constexpr int kMain = 546, kLife = 60;
constexpr int kPlaces = EffectKeys::TRACK_B, kAlphas = EffectKeys::TRACK_B;

int R(int n) { return Random() % n; }

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Lightning ring, crater, stones, smoke, shock waves and a flash at the target point.
void StrikeBurst(OBJECT* o) {
    const float* t = o->Light;
    for (int i = 0; i < 5; ++i) {
        // Spaces the five bolts 72 degrees apart, at 0, 72, 144, 216 and 288 from the sword's
        // heading, 200 units out from the target.
        const float turn[3] = {0.0f, 0.0f, static_cast<float>(i * 72) + o->Angle[2]};
        const float out[3] = {0.0f, 200.0f, 0.0f};
        float p[3];
        VectorCopy(t, p);
        AddTurned(turn, out, p);
        SpawnEffect(EFFECT_STRIKE, p, o->Angle, kWhite, 1);
    }
    SpawnEffect(EFFECT_CRATER, t, o->Angle, kWhite, 2, nullptr, -1, 0, 0, 0, 1.5f, -1);
    for (int i = 0; i < 20; ++i) SpawnEffect(EFFECT_STONE2, t, o->Angle, kWhite, 0);
    const float smoke[3] = {0.7f, 0.7f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        const float x = static_cast<float>(R(200) - 100);
        const float y = static_cast<float>(R(200) - 100);
        const float z = static_cast<float>(R(200) - 100);
        const float p[3] = {t[0] + x, t[1] + y, t[2] + z};
        SpawnParticle(32260, p, o->Angle, smoke, 7, 2.0f);
    }
    const float shock[3] = {0.3f, 0.2f, 1.0f};
    for (int i = 0; i < 2; ++i) SpawnEffect(EFFECT_SHOCK_WAVE, t, o->Angle, shock, 11);
    const float flash[3] = {0.0f, 0.2f, 1.0f};
    const float above[3] = {t[0], t[1], t[2] + 100.0f};
    SpawnEffect(EFFECT_BLUE_FIRE, above, o->Angle, flash, 1, nullptr, -1, 0, 0, 0, 1.0f, -1);
}

}  // namespace

void CreateRisingStrike(OBJECT* o) {
    o->Keys.Clear();
    EffectLifeTime(o) = kLife;
    EffectStepCounter(o) = kLife;
    o->HiddenMesh = 1;
    o->Alpha = 1.0f;
    EffectRenderVariant(o) = 0;
    VectorCopy(o->Angle, EffectSecondAngle(o));
    VectorCopy(o->Position, EffectStartPosition(o));
    const float* p = o->Position;
    const float* t = o->Light;
    const float ground = GetTerrainHeight(t[0], t[1]);
    const float rise = static_cast<float>(900 + R(100) - 50);
    const float dx = static_cast<float>(R(200) - 100);
    const float dy = static_cast<float>(R(200) - 100);
    const float drop = static_cast<float>(R(100) - 50);
    const float p1[3] = {p[0] + dx, p[1] + dy, p[2] + rise};
    // Shifts p1 by the level vector from start to target, so the random dx and dy carry over and
    // the sword lands beside the target: start x 0, target x 500 and dx 40 give p1 x 40 and p2 x
    // 540.
    const float p2[3] = {p1[0] + t[0] - p[0], p1[1] + t[1] - p[1], p1[2]};
    const float p3[3] = {p2[0], p2[1], ground + 120.0f + drop};
    // Delays a sword by 0.03 per type number: 542 starts at 0, while 546 starts at 0.12 and
    // reaches p3 at 0.62.
    const float d = static_cast<float>(o->Type - 542) * 0.03f;
    AddVectorKey(o, kPlaces, d, 0.22f + d, p, p1);
    AddVectorKey(o, kPlaces, 0.22f + d, 0.35f + d, p1, p2);
    AddVectorKey(o, kPlaces, 0.35f + d, 0.5f + d, p2, p3);
    // Holds the landing point up to 1.01 so that a sample at time 1.0 still falls inside a key.
    AddVectorKey(o, kPlaces, 0.5f + d, 1.01f, p3, p3);
    // The fade has no delay added, so the later swords are already fading while they drop.
    AddFloatKey(o, kAlphas, 0.5f, 1.01f, 1.0f, 0.0f);
    // Sampled before the ribbon is spawned, because the ribbon takes o->Position for both of its
    // ends.
    SampleSwordTracks(o, 0.0f, false);
    SpawnRibbon(32132, o->Position, o->Position, o->Angle, 20, o, 160.0f, 40, 0, 0, -1, nullptr, -1);
}

void UpdateRisingStrike(OBJECT* o) {
    SampleSwordTracks(o, SwordTime(o), false);
    const int life = EffectLifeTime(o);
    if (o->Type >= 542 && o->Type <= 545) LightTerrainAt(o, 0.0f, 0.2f, 0.9f, 2);
    if (o->Type == kMain && life == 40) StrikeBurst(o);
    if (life == 15) SpawnSwordCopy(o, o->Type, 12, o->Owner);
    const int half = EffectStepCounter(o) / 2;
    // With half at 30 the shaking covers life 35 down to 11, with a strength of -1.0 or -0.5.
    if (10 < life && life <= half + 5) SetCameraShake(static_cast<float>(R(2) - 2) * 0.5f);
    if (life == kLife) PlaySoundEffect(19);
    if (life == half + 2) PlaySoundEffect(832);
    if (life == half + 5) PlaySoundEffect(150);
}
