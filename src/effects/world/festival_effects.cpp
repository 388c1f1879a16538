// Holiday figures that burst out, tumble and bounce, the harvest moon and the Halloween candy scatter.
#include "data/effect_type_numbers.h"
#include "effects/world/festival_effects.h"

#include "core/random.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "world/terrain_queries.h"

namespace {

// Works in pairs: a set-up writes life, fall speed, push and turn axis into the effect's shared
// slots, and a step reads them back each tick. The figure pair serves types 201 to 214 and 250 to
// 255 and branches on the type range, so an axis or speed written at creation must suit the branch
// its step will take. The moon pair branches on Skin instead. The candy scatter has no step: its
// set-up throws out 24 candy figures, which then run through the figure pair.
constexpr int kWaterfall3 = 32288;
constexpr int kSmokeLines01 = 32384;
constexpr int kPumpkin = 254;

int R(int n) { return Random() % n; }
float RF(int n) { return static_cast<float>(Random() % n); }

bool IsCandy(int type) { return type >= 250 && type <= 255; }
bool IsNewYear(int type) { return type >= 205 && type <= 211; }
bool IsHarvest(int type) { return type >= 212 && type <= 214; }

// Types 254 and 255 are 2.0 in either sub type; the other candies reach 2.0 only with sub type 1
// and are 0.6 otherwise.
float BaseScale(int type, int subType) {
    switch (type) {
    case 201: return 1.0f;
    case 202: case 203: case 204: return 0.7f;
    case 205: return 2.5f;
    case 206: return 3.0f;
    case 209: return 1.0f;
    case 207: case 208: case 210: case 211: return 1.6f;
    case 212: return 0.5f;
    case 213: case 214: return 0.8f;
    default: return subType == 1 || type == 254 || type == 255 ? 2.0f : 0.6f;
    }
}

void CreateFigure(OBJECT* o) {
    const int type = o->Type;
    const int sub = o->Skin;
    if (IsCandy(type) && sub != 0 && sub != 1) return;
    // Half of the 207s and 208s swap to the other type. Both numbers are registered with the same
    // set-up and step, so the change is harmless to the tick; the code below reads o->Type to see
    // the new value.
    if ((type == 207 || type == 208) && R(2) == 0) o->Type = type == 207 ? 208 : 207;
    // The jitter runs from -0.10 to +0.08 around the base scale.
    o->Scale = (RF(10) - 5.0f) * 0.02f + BaseScale(o->Type, sub);
    float push[3] = {0.0f, 0.0f, 0.0f};
    if (o->Type <= 204) {
        EffectLifeTime(o) = 50 + R(10);
        EffectGravity(o) = 15.0f + RF(5);
        push[0] = (RF(60) - 30.0f) * 0.15f, push[1] = (RF(60) - 30.0f) * 0.15f, push[2] = -1.5f;
    } else if (IsNewYear(o->Type)) {
        EffectLifeTime(o) = 50 + R(10);
        EffectGravity(o) = 10.0f + RF(10);
        push[0] = (RF(10) - 5.0f) * 0.13f, push[1] = (RF(60) - 40.0f) * 0.13f;
    } else if (IsHarvest(o->Type)) {
        EffectLifeTime(o) = 50 + R(10);
        EffectGravity(o) = 10.0f + RF(10);
        push[0] = (RF(10) - 5.0f) * 0.12f, push[1] = (RF(60) - 30.0f) * 0.12f;
    } else if (sub == 0) {
        EffectLifeTime(o) = 50 + R(10);
        EffectGravity(o) = 10.0f + RF(10);
        push[0] = (RF(60) - 30.0f) * 0.2f, push[1] = (RF(60) - 30.0f) * 0.2f;
    } else {
        EffectLifeTime(o) = 40 + R(10);
        EffectGravity(o) = 10.0f + RF(10);
        push[0] = (RF(60) - 30.0f) * 0.15f, push[1] = (RF(60) - 30.0f) * 0.15f, push[2] = -1.5f;
    }
    // The heading has to be drawn before the push is turned by it. AddTurned adds to its target,
    // so the velocity is cleared first or values left in the slot would leak in.
    for (float& a : o->Angle) a = RandomHeading();
    float* velocity = EffectVelocity(o);
    velocity[0] = velocity[1] = velocity[2] = 0.0f;
    AddTurned(o->Angle, push, velocity);
    // The harvest figures always turn about x and keep whatever axis the slot held.
    if (!IsHarvest(o->Type)) EffectStateCounter(o) = R(3);
}

bool UpdateFigure(OBJECT* o, int, const EffectTickLights&) {
    const int type = o->Type;
    if (IsCandy(type) && o->Skin != 0 && o->Skin != 1) return true;
    // Light figures spin 20 degrees a tick and fall at half the stored speed; the others spin 10
    // and fall at one and a half times it.
    const bool light = type <= 204 || IsCandy(type);
    const int axis = EffectStateCounter(o);
    if (IsHarvest(type)) o->Angle[0] += 10.0f;
    else if (axis >= 0 && axis <= 2) o->Angle[axis] += light ? 20.0f : 10.0f;
    float* velocity = EffectVelocity(o);
    if (!light) {
        // New Year figures add their velocity again at the end of the step, so 1.2 + 1 gives them
        // the same 2.2 sideways as the harvest figures, which skip that last addition.
        const float k = IsHarvest(type) ? 2.2f : 1.2f;
        o->Position[0] += velocity[0] * k;
        o->Position[1] += velocity[1] * k;
    }
    float& vs = EffectGravity(o);
    o->Position[2] += vs * (light ? 0.5f : 1.5f);
    // The speed drops after the move, so a light figure starting at 15 rises 7.5, then 6.75, and
    // so on.
    vs -= 1.5f;
    float ground = GetTerrainHeight(o->Position[0], o->Position[1]);
    if (type <= 204) ground += 3.0f;
    if (ground > o->Position[2]) {
        o->Position[2] = ground;
        // The bounce keeps 30 percent of the speed: -11.5 becomes +3.45. Each contact also costs
        // two extra ticks of life, so figures lying on the ground go sooner than those in the air.
        vs *= -0.3f;
        EffectLifeTime(o) -= 2;
    }
    if (!IsHarvest(type))
        for (int c = 0; c < 3; ++c) o->Position[c] += velocity[c];
    if (type == kPumpkin && R(3) == 0)
        SpawnParticle(PARTICLE_FIRE01, o->Position, o->Angle, o->Light, 5, RF(10) * 0.01f + 0.4f);
    return true;
}

void CreateMoon(OBJECT* o) {
    switch (o->Skin) {
    case 0:
        o->Alpha = 0.6f;
        EffectLifeTime(o) = 70;
        EffectStateCounter(o) = 0;
        break;
    case 1: {
        EffectLifeTime(o) = 50;
        float* velocity = EffectVelocity(o);
        // For this sub type the caller passes the velocity in the angle argument. It is moved over
        // axis by axis, then the angle is cleared so that it doesn't turn anything.
        for (int c = 0; c < 3; ++c) velocity[c] = o->Angle[c], o->Angle[c] = 0.0f;
        break;
    }
    case 2: EffectLifeTime(o) = 1; break;
    default: break;
    }
}

bool UpdateMoon(OBJECT* o, int, const EffectTickLights&) {
    switch (o->Skin) {
    case 0:
        o->Angle[2] += 5.0f;
        // Green falls faster than red and blue, so the light shifts in tint as it dims over the
        // last 24 ticks.
        if (EffectLifeTime(o) < 25) o->Light[0] -= 0.05f, o->Light[1] -= 0.06f, o->Light[2] -= 0.05f;
        break;
    case 1: {
        const float* velocity = EffectVelocity(o);
        for (int c = 0; c < 3; ++c) o->Position[c] += velocity[c];
        // One of three consecutive smoke-line types is picked each tick, so the trail doesn't
        // repeat a single picture.
        SpawnParticle(kSmokeLines01 + R(3), o->Position, o->Angle, o->Light, 0, 1.0f);
        SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, o->Light, 11, 1.0f);
        if (R(2) == 0) SpawnParticle(kWaterfall3, o->Position, o->Angle, o->Light, 3, 3.0f);
        break;
    }
    case 2: o->Scale += 0.01f; break;
    default: break;
    }
    return true;
}

// Pumpkins and stars come twice as often as each candy.
void CreateCandyScatter(OBJECT* o) {
    if (o->Skin != 0) return;
    EffectLifeTime(o) = 0;
    // Eight equal entries with 254 and 255 listed twice: of 24 throws, about six go to each of
    // those two and three to each other type. The draw below must match the table's length.
    static const int kCandies[8] = {250, 251, 253, 252, 254, 255, 254, 255};
    for (int i = 0; i < 24; ++i) SpawnCompanion(kCandies[R(8)], o->Position, o->Angle, o->Light, 0);
}

}  // namespace

void RegisterFestivalEffects() {
    for (int type = 201; type <= 214; ++type) RegisterEffectTypeBody(type, CreateFigure, UpdateFigure);
    for (int type = 250; type <= 255; ++type) RegisterEffectTypeBody(type, CreateFigure, UpdateFigure);
    RegisterEffectTypeBody(EFFECT_MOON, CreateMoon, UpdateMoon);
    RegisterEffectTypeBody(EFFECT_CANDY_SCATTER, CreateCandyScatter, nullptr);
}
