// The Zedivez bosses' arena effects: the spinning storm, the summoning glow, the whirlwind around the hero,
// the swelling aura, the slanting blue-burning stones with their pieces, and the trail of glowing hands.
#include "data/effect_type_numbers.h"
#include "effects/bosses/zedivez_boss_effects.h"

#include <cmath>

#include "assets/skill_models.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "world/upcalls.h"

namespace {

// Runs the storm, the summoning glow and effect types 406 to 414 as pairs of a set-up and a
// per-tick step, bound to their types at the end. A set-up writes lifetime, scale, angles and
// speeds into the effect's general fields and the step reads them back, so gravity or the start
// position may hold something other than its name says. A step returns false exactly where it has
// removed its own effect, and does not touch the effect afterwards. Stones break into pieces when
// they land, and a moving hand leaves still hands behind it.
constexpr int kWhirlwind = 406, kSwellingAura = 407;
constexpr int kStoneFirst = 408, kStoneLast = 410, kPieceA = 411, kPieceB = 412, kBlueFire = 413, kHands = 414;
constexpr int kClud64 = 32260, kJointThunder = 32134, kSmoke01 = 32101, kExplosion01 = 32095, kFire01 = 32071;

const float kStoneBlue[3] = {0.3f, 0.5f, 1.0f};
const float kStormBlue[3] = {0.3f, 0.5f, 0.6f};

void ScaleLight(OBJECT* o, float k) {
    for (float& c : o->Light) c *= k;
}

void DivideLight(OBJECT* o, float by) {
    for (float& c : o->Light) c /= by;
}

void Lightning(OBJECT* o, const float from[3], const float to[3], const float angle[3]) {
    SpawnRibbon(kJointThunder, from, to, angle, 20, o, 20.0f, -1, 0, 0, -1, nullptr, -1);
}

// Skin picks the form: 0 and 2 are tipped by 90 degrees and spun by the step, while 1 keeps its
// given angle and scale and stores a random turning speed in gravity. Other skins get no lifetime
// here.
void CreateStorm(OBJECT* o) {
    o->BlendMesh = 0;
    switch (o->Skin) {
    case 0:
        o->Angle[0] = 90.0f;
        EffectLifeTime(o) = 35;
        o->Scale = RandomFloat(10) / 100.0f + 0.5f;
        break;
    case 1:
        EffectLifeTime(o) = 60;
        EffectGravity(o) = RandomFloat(10, 30);
        break;
    case 2:
        EffectLifeTime(o) = 100;
        o->Angle[0] = 90.0f;
        o->Scale = 1.0f;
        break;
    default: break;
    }
}

// The step of skin 1. The two cloud puffs sit 200 units out on opposite sides, because their
// headings differ by 180 degrees. Dividing the heading by 3 makes the puffs circle at a third of
// the effect's own turning speed.
void UpdateStormSpin(OBJECT* o) {
    for (int i = 0; i < 2; ++i) {
        const float turn[3] = {o->Angle[0], o->Angle[1], o->Angle[2] / 3.0f + static_cast<float>(i * 180)};
        const float out[3] = {0.0f, 200.0f, 0.0f};
        float p[3];
        VectorCopy(o->Position, p);
        AddTurned(turn, out, p);
        SpawnParticle(kClud64, p, o->Angle, kStormBlue, 1, 1.0f);
    }
    // One random point near the storm serves both the lightning and the stone, so the stone
    // appears close to the bolt.
    const float q[3] = {o->Position[0] + RandomFloat(600, -300), o->Position[1] + RandomFloat(600, -300), o->Position[2]};
    const float r[3] = {q[0] + RandomFloat(100, -50), q[1] + RandomFloat(100, -50), q[2]};
    const float down[3] = {90.0f, 0.0f, 0.0f};
    Lightning(o, q, r, down);
    const float rock[3] = {q[0] + RandomFloat(100, -50), q[1] + RandomFloat(100, -50), q[2]};
    SpawnCompanion(RandomStone(), rock, o->Angle, kStormBlue, 2);
    // Gravity is the turn in degrees per tick here, not a fall.
    o->Angle[2] += EffectGravity(o);
    DivideLight(o, 1.02f);
    o->Alpha += 0.01f;
}

bool UpdateStorm(OBJECT* o, int, const EffectTickLights&) {
    switch (o->Skin) {
    case 0:
    case 2:
        o->Angle[1] += 40.0f;
        if (EffectLifeTime(o) <= 5) DivideLight(o, 1.01f);
        if (o->Skin == 2) SpawnCompanion(RandomStone(), o->Position, o->Angle, o->Light, 2);
        return true;
    case 1:
        UpdateStormSpin(o);
        // Red alone decides when the storm is dark enough to remove. Sixty divisions by 1.02 leave
        // about 0.30 of the starting light, so a bright storm does not reach 0.05 within 60 steps,
        // while a dim one can end early.
        if (o->Light[0] <= 0.05f) {
            RemoveEffect(o);
            return false;
        }
        return true;
    default: return true;
    }
}

void CreateSummonGlow(OBJECT* o) {
    EffectLifeTime(o) = 60;
    o->BlendMesh = 0;
    o->Scale = o->Skin == 0 ? 0.7f : 1.2f;
    o->Angle[2] += RandomHeading();
}

// The glow swells, then dies away. Thirty steps of 1.03 raise the light about 2.4 times and thirty
// of 1.08 cut it about 10 times, so it ends near a quarter of its starting light.
bool UpdateSummonGlow(OBJECT* o, int, const EffectTickLights&) {
    if (EffectLifeTime(o) >= 30)
        ScaleLight(o, 1.03f);
    else
        DivideLight(o, 1.08f);
    o->Angle[2] += 1.0f;
    return true;
}

void CreateWhirlwind(OBJECT* o) {
    EffectLifeTime(o) = 50;
    o->BlendMesh = 0;
    o->Angle[0] = 90.0f;
    o->Scale = 3.5f;
    // The hero's place is copied once, so the lightning stays around where the hero stood at
    // creation and does not follow. Without a hero the start position keeps the value it had.
    if (g_pHero) VectorCopy(g_pHero->Object.Position, EffectStartPosition(o));
}

bool UpdateWhirlwind(OBJECT* o, int, const EffectTickLights&) {
    if (EffectLifeTime(o) <= 30) DivideLight(o, 1.1f);
    o->Angle[1] += 30.0f;
    const float* centre = EffectStartPosition(o);
    for (int i = 0; i < 5; ++i) {
        // Each of the five tries has an even chance, which gives two or three bolts per tick on
        // average, scattered around the stored centre.
        if (Random() % 2 != 0) continue;
        const float q[3] = {centre[0] + RandomFloat(2000, -1000), centre[1] + RandomFloat(2000, -1000), centre[2]};
        const float r[3] = {q[0] + RandomFloat(200, -100), q[1] + RandomFloat(200, -100), q[2]};
        const float angle[3] = {90.0f, 0.0f, o->Angle[2]};
        Lightning(o, q, r, angle);
    }
    return true;
}

void CreateSwellingAura(OBJECT* o) {
    EffectLifeTime(o) = 50;
    o->Scale = 50.0f;
}

bool UpdateSwellingAura(OBJECT* o, int, const EffectTickLights&) {
    if (EffectLifeTime(o) <= 20) DivideLight(o, 1.2f);
    // The sine follows the world clock and not the aura's age, so an aura may begin by growing or
    // by shrinking. The change is at most 2 per tick, from a starting scale of 50.
    o->Scale += std::sin(g_fWorldTime * 0.005f) * 2.0f;
    o->Angle[1] += 10.0f;
    SetCameraShake(RandomFloat(6, -6) * 0.5f);
    return true;
}

// The fixed slant of the falling stones and their blue fire.
void Slant(OBJECT* o) { SetVector(EffectSecondAngle(o), 0.0f, 30.0f, 0.0f); }

void CreateFallingStone(OBJECT* o) {
    EffectLifeTime(o) = 40;
    o->Scale = RandomFloat(8, 15) * 0.1f + 6.0f;
    // The step below does not add this velocity to the position itself; it just watches for the
    // ground.
    SetVector(EffectVelocity(o), 0.0f, 0.0f, -60.0f);
    Slant(o);
    SpawnRibbon(kSmoke01, o->Position, o->Position, EffectSecondAngle(o), 2, o, 100.0f, -1, 0, 0, -1, nullptr, -1);
}

// Turns a landed stone into its burst. The height is set to the ground first, since the fire,
// smoke, pieces and explosion all take their places from the stone's position.
void StoneLands(OBJECT* o, float ground) {
    o->Position[2] = ground;
    SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
    const float zero[3] = {0.0f, 0.0f, 0.0f}, flame[3] = {0.0f, 0.6f, 1.0f};
    SpawnCompanion(EFFECT_INFERNO, o->Position, zero, flame, 2, o, 30);
    for (int i = 0; i < 15; ++i) {
        const float p[3] = {o->Position[0] + RandomFloat(160, -80), o->Position[1] + RandomFloat(160, -100), o->Position[2] + 50.0f};
        SpawnParticle(kSmoke01, p, o->Angle, kStoneBlue, 11, RandomFloat(32, 80) * 0.025f);
    }
    for (int i = 0; i < 6; ++i)
        SpawnCompanion(Random() % 2 == 0 ? kPieceA : kPieceB, o->Position, o->Angle, kStoneBlue, 0);
    const float blast[3] = {o->Position[0], o->Position[1], o->Position[2] + 80.0f};
    SpawnParticle(kExplosion01, blast, o->Angle, kStoneBlue, 0, 4.0f);
}

bool UpdateFallingStone(OBJECT* o, int, const EffectTickLights&) {
    // The fixed slant is put back each tick, so an angle given at the spawn does not last.
    VectorCopy(EffectSecondAngle(o), o->Angle);
    const float ground = GroundUnder(o);
    if (!(ground > o->Position[2])) return true;
    // The burst reads the stone's position and angle, so it has to come before the removal.
    StoneLands(o, ground);
    RemoveEffect(o);
    return false;
}

void CreatePiece(OBJECT* o) {
    const float out[3] = {0.0f, RandomFloat(256, 64) * 0.1f, 0.0f};
    EffectLifeTime(o) = Random() % 16 + 32;
    o->Scale = RandomFloat(10) / 3.0f + 1.0f;
    o->Angle[2] = RandomHeading();
    float* velocity = EffectVelocity(o);
    // Cleared first because AddTurned adds the turned vector to what is already there.
    SetVector(velocity, 0.0f, 0.0f, 0.0f);
    AddTurned(o->Angle, out, velocity);
    EffectGravity(o) = RandomFloat(16, 8);
}

// Moves a piece by hand: the sideways velocity loses a tenth each tick, so a piece thrown at 10
// drifts less than 100 units in all. Gravity is the vertical speed, positive upwards, and drops by
// 3 per tick.
bool UpdatePiece(OBJECT* o, int, const EffectTickLights&) {
    float* velocity = EffectVelocity(o);
    for (int c = 0; c < 3; ++c) o->Position[c] += velocity[c], velocity[c] *= 0.9f;
    o->Position[2] += EffectGravity(o);
    EffectGravity(o) -= 3.0f;
    const float ground = GroundUnder(o);
    if (ground > o->Position[2]) {
        o->Position[2] = ground;
        // The bounce returns half the speed: a piece falling at 20 leaves the ground at 10. Each
        // contact also costs 4 of the lifetime, so pieces that lie on the ground vanish sooner.
        EffectGravity(o) = -EffectGravity(o) * 0.5f;
        EffectLifeTime(o) -= 4;
        o->Angle[0] -= o->Scale * 128.0f;
    } else {
        o->Angle[0] -= o->Scale * 32.0f;
    }
    if (Random() % 10 == 0) SpawnParticle(kFire01, o->Position, o->Angle, o->Light, 15, 1.0f);
    return true;
}

void CreateBlueFire(OBJECT* o) {
    // Skin carries the type number of a stone, and the fire is sized to suit: a spawn scale of 5
    // gives 4.0 for 408, 3.0 for 409 and 2.5 for 410. Other skins keep the full scale.
    const float share = o->Skin == 408 ? 0.8f : o->Skin == 409 ? 0.6f : o->Skin == 410 ? 0.5f : 1.0f;
    o->Scale = SpawnScaleArgument() * share;
    EffectLifeTime(o) = 40;
    SetVector(EffectVelocity(o), 0.0f, 0.0f, -60.0f);
    Slant(o);
}

bool UpdateBlueFire(OBJECT* o, int, const EffectTickLights&) {
    VectorCopy(EffectSecondAngle(o), o->Angle);
    if (!(GroundUnder(o) > o->Position[2])) return true;
    RemoveEffect(o);
    return false;
}

void CreateHands(OBJECT* o) {
    if (o->Skin != 0 && o->Skin != 1) return;
    EffectLifeTime(o) = 20;
    // The start position holds the original light as a colour, because the step darkens Light
    // itself.
    VectorCopy(o->Light, EffectStartPosition(o));
}

// Skin 0 walks backwards and drops a skin 1 hand at each step; skin 1 stays in place and fades.
// Smoke and new hands use the stored light, so they start at full brightness however dark the
// walker is.
bool UpdateHands(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin != 0 && o->Skin != 1) return true;
    DivideLight(o, 1.17f);
    const float* base = EffectStartPosition(o);
    const float above[3] = {o->Position[0], o->Position[1], o->Position[2] + 100.0f};
    SpawnParticle(kSmoke01, above, o->Angle, base, 17, 10.0f);
    if (o->Skin == 1) return true;
    // At scale 1 this is a step of 80 units or somewhat more, against the way the hand faces.
    const float step[3] = {0.0f, (-80.0f - RandomFloat(30)) * o->Scale, 0.0f};
    AddTurned(o->Angle, step, o->Position);
    SpawnCompanion(kHands, o->Position, o->Angle, base, 1, nullptr, -1, o->Scale + 0.2f);
    // From a red of 1.0, nineteen divisions by 1.17 leave just over 0.05 and the twentieth goes
    // below it, which matches the lifetime of 20.
    if (o->Light[0] <= 0.05f) {
        RemoveEffect(o);
        return false;
    }
    return true;
}

}  // namespace

void RegisterZedivezBossEffects() {
    RegisterEffectTypeBody(EFFECT_BOSS_STORM, CreateStorm, UpdateStorm);
    RegisterEffectTypeBody(EFFECT_SUMMON_GLOW, CreateSummonGlow, UpdateSummonGlow);
    RegisterEffectTypeBody(kWhirlwind, CreateWhirlwind, UpdateWhirlwind);
    RegisterEffectTypeBody(kSwellingAura, CreateSwellingAura, UpdateSwellingAura);
    // The three stone types share one pair of functions, so a change to the fall or the landing
    // affects them all.
    for (int type = kStoneFirst; type <= kStoneLast; ++type)
        RegisterEffectTypeBody(type, CreateFallingStone, UpdateFallingStone);
    RegisterEffectTypeBody(kPieceA, CreatePiece, UpdatePiece);
    RegisterEffectTypeBody(kPieceB, CreatePiece, UpdatePiece);
    RegisterEffectTypeBody(kBlueFire, CreateBlueFire, UpdateBlueFire);
    RegisterEffectTypeBody(kHands, CreateHands, UpdateHands);
}
