// Monster bodies that break into pieces when they die: thrown pieces that tumble and bounce, the
// cursed temple's fragments and the dying assassins.
#include "effects/world/shattered_bodies.h"

#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "world/terrain_queries.h"

namespace {

// Files a set-up and a per-tick step under each type number, for three families of effects. Thrown
// pieces keep their motion in the second angle: ThrowInRandomHeading fills it at creation, then
// StepThrownPiece moves, tumbles and bounces the piece every tick, with the effect velocity held
// at zero. Temple fragments use the effect velocity instead and stop at one fixed height.
// Assassins hold a single action and thin out as their life ends.
constexpr int kTempleSmall = 421, kTempleBig = 422, kTotemFirst = 426, kTotemLast = 431;
constexpr int kShadowFirst = 452, kShadowRockFirst = 470, kShadowLast = 478, kIceGiantLast = 484;
// The later kind of shadow rock, thrown as the older one.
constexpr int kLaterRockFirst = 565, kLaterRockLast = 573;
constexpr int kGreenHead = 510, kRedHead = 511, kAssassinGreen = 512, kAssassinRed = 513;
// The temple floor is an absolute height, so the fragments take no account of the terrain below
// them.
constexpr float kTempleFloor = 290.0f, kPieceGravity = 3.5f, kTempleGravity = 2.5f;

int R(int n) { return Random() % n; }

bool IsHead(const OBJECT* o) { return o->Type == kGreenHead || o->Type == kRedHead; }

bool IsShadowRock(const OBJECT* o) {
    return (o->Type >= kShadowRockFirst && o->Type <= kShadowLast) ||
           (o->Type >= kLaterRockFirst && o->Type <= kLaterRockLast);
}

void CreatePiece(OBJECT* o) {
    const bool head = IsHead(o);
    EffectLifeTime(o) = R(30) + (head ? 50 : 30);
    // Heads are picked out first. Of the other types that use this set-up, the totem numbers 426
    // to 431 are the lowest, so one upper bound is enough to find them.
    o->Scale = head ? 1.0f : o->Type <= kTotemLast ? 0.17f : IsShadowRock(o) ? 1.3f : 1.1f;
    EffectSpeed(o) = head ? 1.0f : 0.0f;
    SetEffectTargetKey(o, -1);
    EffectGravity(o) = kPieceGravity;
    // A head leaves at 5.0 to 17.6 units a tick, (0 to 63 + 25) x 0.2, and rises at 25. Any other
    // piece leaves at 4.8 to 11.1 and rises at 15.
    if (head)
        ThrowInRandomHeading(o, 64, 25, 0.2f, 25.0f);
    else
        ThrowInRandomHeading(o, 64, 48, 0.1f, 15.0f);
    o->Skin = R(2);
    if (!head) RandomGrey(o);
    // StepThrownPiece adds this velocity's z in its floor test, so a value left here would shift
    // the height at which the piece lands.
    SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
}

bool UpdatePiece(OBJECT* o, int, const EffectTickLights&) {
    const bool shadow = (o->Type >= kShadowFirst && o->Type <= kIceGiantLast) || IsShadowRock(o);
    const ThrowRule rule{20.0f, shadow ? 0.5f : 0.8f, 0.6f, 5.0f, 0.05f, 0.15f};
    StepThrownPiece(o, rule);
    if (IsHead(o)) {
        const float white[3] = {1.0f, 1.0f, 1.0f};
        SpawnCompanion(EFFECT_FIRE_PIECES, o->Position, o->Angle, white, o->Type == kGreenHead ? 4 : 3, o);
    }
    return true;
}

void CreateTempleFragment(OBJECT* o) {
    EffectLifeTime(o) = R(40) + 180;
    o->Scale = R(6) * 0.1f + 0.1f;
    EffectSpeed(o) = 0.0f;
    SetEffectTargetKey(o, -1);
    EffectGravity(o) = kTempleGravity;
    const float vx = static_cast<float>(R(30) - 15);
    const float vy = static_cast<float>(R(30) - 15);
    SetVector(EffectVelocity(o), vx, vy, 0.0f);
    SetVector(o->Angle, 0.0f, 0.0f, static_cast<float>(R(360)));
    RandomGrey(o);
}

bool UpdateTempleFragment(OBJECT* o, int, const EffectTickLights&) {
    float& z = o->Position[2];
    if (z > kTempleFloor) {
        EffectVelocity(o)[2] -= EffectGravity(o);
        o->Angle[2] -= static_cast<float>(R(10));
    } else if (z < kTempleFloor) {
        z = kTempleFloor;
        SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
    }
    // The exact comparison holds because the clamp above assigned this same constant. Full alpha
    // takes 100 ticks to run out.
    if (z == kTempleFloor) o->Alpha -= 0.01f;
    return true;
}

void CreateAssassin(OBJECT* o) {
    o->Scale = 1.0f;
    EffectLifeTime(o) = R(30) + 40;
    EffectSpeed(o) = 0.4f;
    o->CurrentAction = 6;
}

bool UpdateAssassin(OBJECT* o, int, const EffectTickLights&) {
    ++EffectStateCounter(o);
    // Gives 1.9 at life 19 and 0.9 at life 9, so alpha is below 1 from life 9 down.
    if (EffectLifeTime(o) < 20) o->Alpha = EffectLifeTime(o) * 0.1f;
    return true;
}

}  // namespace

// The second angle is cleared first because AddTurned adds to it. Its z is written last, so a tilt
// already in the angle's x or y can't change the rise.
void ThrowInRandomHeading(OBJECT* o, int spread, int least, float unit, float z) {
    o->Angle[2] = static_cast<float>(R(360));
    const float throwVector[3] = {0.0f, (R(spread) + least) * unit, 0.0f};
    SetVector(EffectSecondAngle(o), 0.0f, 0.0f, 0.0f);
    AddTurned(o->Angle, throwVector, EffectSecondAngle(o));
    EffectSecondAngle(o)[2] = z;
}

void RandomGrey(OBJECT* o) {
    const float g = R(6) * 0.1f + 0.5f;
    SetVector(o->Light, g, g, g);
}

bool StepThrownPiece(OBJECT* o, const ThrowRule& rule) {
    float* t = EffectSecondAngle(o);
    t[2] -= EffectGravity(o);
    VectorAdd(o->Position, t, o->Position);
    // The ground is read after the move, at the new x and y, so on a slope the piece meets the
    // height it is now above.
    const float floor = GetTerrainHeight(o->Position[0], o->Position[1]) + rule.FloorRise;
    const float life = static_cast<float>(EffectLifeTime(o));
    if (floor < o->Position[2] + EffectVelocity(o)[2]) {
        // The turn slows as life runs out: at a rate of 0.15 it is 6 degrees at life 40 and 1.5 at
        // life 10.
        const float turn = (o->Skin == 0 ? 1.0f : -1.0f) * life * rule.TumbleRate;
        o->Angle[0] += turn;
        o->Angle[1] += turn;
        return false;
    }
    o->Position[2] = floor;
    t[0] *= rule.Damping;
    t[1] *= rule.Damping;
    // Bounces weaken with life. Under UpdatePiece's rule a fall of -10 at life 40 becomes -10 + 24
    // = 14. A piece at rest first gets -3.5 from gravity, and at life 14 the bounce makes that
    // 4.9, under the limit of 5, so it stays down.
    t[2] += life * rule.BounceRate;
    if (t[2] < rule.StopBelow) t[2] = 0.0f;
    o->Alpha -= rule.Fade;
    return true;
}

void RegisterShatteredBodies() {
    for (int type : {kTempleSmall, kTempleBig}) RegisterEffectTypeBody(type, CreateTempleFragment, UpdateTempleFragment);
    for (int type = kTotemFirst; type <= kTotemLast; ++type) RegisterEffectTypeBody(type, CreatePiece, UpdatePiece);
    for (int type = kShadowFirst; type <= kIceGiantLast; ++type) RegisterEffectTypeBody(type, CreatePiece, UpdatePiece);
    for (int type = kLaterRockFirst; type <= kLaterRockLast; ++type) RegisterEffectTypeBody(type, CreatePiece, UpdatePiece);
    for (int type : {kGreenHead, kRedHead}) RegisterEffectTypeBody(type, CreatePiece, UpdatePiece);
    for (int type : {kAssassinGreen, kAssassinRed}) RegisterEffectTypeBody(type, CreateAssassin, UpdateAssassin);
}
