// Fireworks: the launcher and its rockets, the firecracker burst, its small crackers and the crackling spray.
#include "effects/world/firework_effects.h"

#include <algorithm>

#include "assets/effect_textures.h"
#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/sprite_pool.h"

namespace {

// Runs fireworks as chains of effects that spawn one another. A launcher lets off rockets at
// random, and a rocket throws its sparks on its last tick of life. A burst does most of its work
// in its set-up and then scatters small crackers, which draw themselves as one sprite per tick.
// The spray makes ribbons at fixed points of its life. The steps time themselves by the remaining
// life, so changing a starting life also moves the moments they test for.
constexpr int kRocket = 32211;
constexpr int kCracker = 32406;
// A texture id, not an effect type, though the ranges overlap: 32406 is the cracker as an effect
// and its third picture as a texture.
constexpr int kCrackerPictures = 32404;  // firecracker0001 .. firecracker0007
constexpr int kLaunchSound = 88;
constexpr int kBangSound = 89;
constexpr int kCrackleSound = 838;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

int R(int n) { return Random() % n; }
float RF(int n) { return static_cast<float>(Random() % n); }

// Each channel lies between 0.3 and 0.999, so no colour comes out near black.
void RandomCrackerLight(float out[3]) {
    for (int c = 0; c < 3; ++c) out[c] = RF(700) * 0.001f + 0.3f;
}

void CreateLauncher(OBJECT* o) {
    o->Angle[0] = o->Angle[1] = o->Angle[2] = 0.0f;
    o->Position[2] = 100.0f;
    EffectLifeTime(o) = 75;
}

bool UpdateLauncher(OBJECT* o, int, const EffectTickLights&) {
    // A life of 75 counted down by ones gives about 15 chances at one in three, so around five
    // rockets per launcher.
    if (EffectLifeTime(o) % 5 == 0 && R(3) == 0) SpawnCompanion(kRocket, o->Position, o->Angle, o->Light, 0);
    return true;
}

void CreateRocket(OBJECT* o) {
    o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
    float* velocity = EffectVelocity(o);
    velocity[0] = RF(9) - 4.0f;
    velocity[1] = RF(9) - 4.0f;
    velocity[2] = 26.0f;
    // Sub type 1 bursts after a much shorter flight, with a life of 4 to 6 instead of 12.
    EffectLifeTime(o) = o->Skin == 1 ? R(3) + 4 : 12;
    PlaySoundEffect(kLaunchSound, o);
}

bool UpdateRocket(OBJECT* o, int, const EffectTickLights& lights) {
    // Tests for 1 rather than 0 so that the burst happens while the rocket still gets a step.
    if (EffectLifeTime(o) == 1) {
        // The sub type and the colour are drawn once, outside the loop, so all 80 sparks of a
        // burst match. Red is 0.4, 0.7 or 1.0, green 0 to 0.3 and blue 0, which keeps bursts
        // between red and orange.
        const int k = R(30);
        const float burst[3] = {RF(3) * 0.3f + 0.4f, RF(4) * 0.1f, 0.0f};
        for (int i = 0; i < 80; ++i) SpawnParticle(kRocket, o->Position, o->Angle, burst, k, 1.0f);
        PlaySoundEffect(kBangSound, o);
    }
    // The trail uses the same particle type as the burst; sub type -1 sets it apart from the
    // burst's 0 to 29.
    SpawnParticle(kRocket, o->Position, o->Angle, o->Light, -1, 1.0f);
    const float f = lights.Flicker;
    LightTerrainAt(o, f * 0.4f, f * 0.3f, f * 0.2f, 1);
    return true;
}

void CreateBurst(OBJECT* o) {
    EffectLifeTime(o) = 30;
    SpawnParticle(PARTICLE_EXPLOTION01_MONO, o->Position, o->Angle, o->Light, 0, 0.6f);
    for (int i = 0; i < 60; ++i) SpawnParticle(PARTICLE_SPARK03, o->Position, o->Angle, kWhite, 27, 1.0f);
    for (int i = 0; i < 30; ++i) SpawnParticle(PARTICLE_SPARK03, o->Position, o->Angle, kWhite, 28, 1.0f);
    // The shock ring lands off the centre; the burst itself stays where it was made, and keeps the ring's
    // point for the caller, whose point moves there.
    const float ring[3] = {o->Position[0] + RF(100) - 50.0f, o->Position[1] + RF(100) - 50.0f, o->Position[2]};
    VectorCopy(ring, EffectStartPosition(o));
    CreateBillboardSprite(TEXTURE_SHOCKWAVE, ring, RF(10) * 0.1f + 1.5f, o->Light, o, 0.0f, 0);
    float light[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 60; ++i) {
        // A new colour for each spark. The last one stays in light and tints the companions made
        // below.
        RandomCrackerLight(light);
        SpawnParticle(PARTICLE_SHINY01, o->Position, o->Angle, light, 6, 1.0f);
    }
    if (o->Skin == 1) {
        SpawnCompanion(EFFECT_ROCK_BURST, o->Position, o->Angle, light, 1);
        // Types 201 to 204 are the light holiday figures of the festival effects; two are thrown,
        // with this burst as their owner.
        for (int i = 0; i < 2; ++i) SpawnCompanion(201 + R(4), o->Position, o->Angle, light, 0, o);
    }
    PlaySoundEffect(kCrackleSound, o);
}

bool UpdateBurst(OBJECT* o, int, const EffectTickLights&) {
    // One tick in five makes a cracker, so a life of 30 yields about six, each up to 150 away on
    // either axis and scaled 0.5 to 0.9.
    if (R(5) != 0) return true;
    float light[3];
    RandomCrackerLight(light);
    const float at[3] = {o->Position[0] + RF(300) - 150.0f, o->Position[1] + RF(300) - 150.0f, o->Position[2]};
    SpawnCompanion(kCracker, at, o->Angle, light, 0, o, -1, RF(5) * 0.1f + 0.5f);
    return true;
}

void CreateCracker(OBJECT* o) {
    EffectLifeTime(o) = 15;
    o->Angle[2] = RandomHeading();
}

// Seven pictures over the first seven ticks, then the last one sinking and fading.
bool UpdateCracker(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    int picture = 6;
    if (life >= 8) {
        // Each tick advances 0.875 of a picture: life 15 and 14 both show picture 0, 13 shows 1
        // and 8 shows 6. The min keeps the index inside the seven pictures.
        picture = std::min(6, static_cast<int>(static_cast<float>(15 - life) * 0.125f * 7.0f));
    } else {
        o->Position[2] -= 1.0f;
        // Light and scale change on the object itself, so the fade and growth build up from tick
        // to tick.
        for (float& c : o->Light) c /= 1.05f;
        o->Scale *= 1.02f;
    }
    CreateBillboardSprite(kCrackerPictures + picture, o->Position, o->Scale, o->Light, o, o->Angle[2], 0);
    return true;
}

void CreateSpray(OBJECT* o) {
    EffectLifeTime(o) = 31;
    float* velocity = EffectVelocity(o);
    velocity[0] = velocity[1] = velocity[2] = 0.0f;
}

bool UpdateSpray(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    // Five ribbons, spaced seven or eight ticks apart. The first value equals the life given in
    // the set-up, so the two must change together.
    if (life != 31 && life != 24 && life != 17 && life != 9 && life != 1) return true;
    const float at[3] = {o->Position[0] + RF(200) - 100.0f, o->Position[1] + RF(200) - 100.0f, o->Position[2]};
    // Start and end are the same point, and the spray's own Skin is handed on to the ribbon.
    SpawnRibbon(RIBBON_SPIRIT_JOINT, at, at, o->Angle, 25, o, 1.0f, -1, static_cast<uint16_t>(o->Skin), 0,
                -1, nullptr, -1);
    return true;
}

}  // namespace

void RegisterFireworkEffects() {
    RegisterEffectTypeBody(EFFECT_FIREWORK_LAUNCHER, CreateLauncher, UpdateLauncher);
    RegisterEffectTypeBody(kRocket, CreateRocket, UpdateRocket);
    RegisterEffectTypeBody(EFFECT_FIREWORK_BURST, CreateBurst, UpdateBurst);
    RegisterEffectTypeBody(kCracker, CreateCracker, UpdateCracker);
    RegisterEffectTypeBody(EFFECT_FIREWORK_SPRAY, CreateSpray, UpdateSpray);
}
