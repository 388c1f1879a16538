// Stones, shards, bones and thrown debris: pieces that fly out, tumble, bounce and fade.
#include "data/effect_type_numbers.h"
#include "effects/skills/stone_effects.h"

#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/particles/particle_pool.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"

namespace {

// Rocks that crash keep no count of their own; they end after this many ticks at most.
constexpr int kRockLife = 100;

// Reads the height under the current x and y, so the moment of the call matters: FragmentStep and
// TumblingStep ask after they have moved, UpdateFallingRock before.
float Ground(const OBJECT* o) { return GetTerrainHeight(o->Position[0], o->Position[1]); }

// One of four scales from 0.8 to 1.1.
float SmallScale() { return static_cast<float>(Random() % 4 + 8) * 0.1f; }

// For these types, the position given at creation of skin 5 is itself the offset from the owner.
// Other stones give a world position.
bool IsHeldBone(int type) { return type == 260 || type == 261 || type == 276 || type == 277; }

// These skins add their launch velocity to the position as it stands, since Launch has already
// turned it.
bool IsFallingSub(int sub) { return sub == 0 || sub == 10 || sub == 12; }

// velocity = the launch vector turned by the angle.
void Launch(OBJECT* o, const float v[3]) {
    float* velocity = EffectVelocity(o);
    // AddTurned adds to its target, so an old velocity must be cleared first.
    velocity[0] = velocity[1] = velocity[2] = 0.0f;
    AddTurned(o->Angle, v, velocity);
}

// drift = (0, (r(128) + 64) × 0.1, 0) turned by the angle, raised by 15.
void SetFragmentDrift(OBJECT* o) {
    float* drift = EffectSecondAngle(o);
    drift[0] = drift[1] = drift[2] = 0.0f;
    const float v[3] = {0.0f, static_cast<float>(Random() % 128 + 64) * 0.1f, 0.0f};
    AddTurned(o->Angle, v, drift);
    drift[2] += 15.0f;
}

// The scale is (r(13) + 3) x step, drawn after the life.
void CreateFragment(OBJECT* o, float scaleStep) {
    float* velocity = EffectVelocity(o);
    velocity[0] = velocity[1] = velocity[2] = 0.0f;
    EffectLifeTime(o) = 20 + Random() % 16;
    o->Scale = static_cast<float>(Random() % 13 + 3) * scaleStep;
    EffectGravity(o) = static_cast<float>(3 + Random() % 3);
    // The heading must be drawn before the drift, which is turned by it.
    o->Angle[2] = RandomHeading();
    SetFragmentDrift(o);
}

// Set-up for loose debris, called directly for some types and by CreateStone for skins it has no
// case for. The launch vector is chosen by type and skin, then turned by a random heading.
void CreateDebris(OBJECT* o) {
    if (o->Type == EFFECT_BOULDER || o->Type == 277) {
        // Spreads the pieces over a box from -64 to 63 on each side and up to 179 high, so they do
        // not all start at one point.
        o->Position[0] += static_cast<float>(Random() % 128 - 64);
        o->Position[1] += static_cast<float>(Random() % 128 - 64);
        o->Position[2] += static_cast<float>(Random() % 180);
    }
    float v[3] = {0.0f, 0.0f, 0.0f};
    if (o->Type == EFFECT_ICE02 || o->Type == EFFECT_ORB_SHARD) {
        o->BlendMesh = 0;
        o->BlendMeshLight = o->Type == EFFECT_ICE02 ? 0.3f : 1.0f;
        v[1] = static_cast<float>(Random() % 256 + 64) * 0.1f;
        o->Position[2] += 50.0f;
        // Skin 13 of this type is thrown twice as hard: the speed is drawn again, from 12.8 to
        // 63.8 instead of 6.4 to 31.9.
        if (o->Type == EFFECT_ICE02 && o->Skin == 13) v[1] = static_cast<float>(Random() % 256 + 64) * 0.2f;
    } else if (o->Skin != 1) {
        // Skin 1 is passed over, so its launch vector stays zero and gravity alone moves it.
        v[1] = static_cast<float>(Random() % 256 + 64) * 0.1f;
    }
    if (o->Type == EFFECT_ORB_SHARD && o->Skin == 14) {
        EffectLifeTime(o) = 15 + Random() % 5;
        o->Angle[0] = static_cast<float>(Random() % 60 - 30);
        o->Angle[1] = static_cast<float>(Random() % 60 - 30);
        o->Angle[2] = RandomHeading();
        Launch(o, v);
        // Keeps only the direction. TumblingStep multiplies this unit vector by 25 to 29, so the
        // speed drawn above has no effect on this skin.
        VectorNormalize(EffectVelocity(o));
        EffectGravity(o) = 0.0f;
        return;
    }
    // Skin 13 lives 100 to 115 ticks, the others 32 to 47. TumblingStep takes 4 off for each
    // bounce of a falling skin.
    EffectLifeTime(o) = (o->Skin == 13 ? 100 : 32) + Random() % 16;
    o->Scale = SmallScale();
    // Launch turns the vector by this heading, so it must be set first.
    o->Angle[2] = RandomHeading();
    Launch(o, v);
    EffectGravity(o) = static_cast<float>(8 + Random() % 16);
}

void CreateStone(OBJECT* o) {
    const float scaleArgument = SpawnScaleArgument();
    // Done before the skin 5 branch, so the lift is part of the offset at which the bone is held.
    if (o->Type == 260) o->Position[2] += 150.0f;
    if (o->Type == 261) o->Position[2] += 100.0f;
    if (o->Skin == 5) {
        EffectLifeTime(o) = 60;
        o->Scale = SmallScale();
        float* start = EffectStartPosition(o);
        if (IsHeldBone(o->Type)) {
            // The given position becomes the offset, and HoldAtOwner later adds the owner's place
            // to it. A type 260 made at height 20 is held 170 above its owner.
            VectorCopy(o->Position, start);
            if (o->Owner) VectorCopy(o->Owner->Position, o->Position);
        } else if (o->Owner) {
            // Held where it was made, at that offset from its owner.
            VectorSubtract(o->Position, o->Owner->Position, start);
        }
        return;
    }
    switch (o->Skin) {
    case 10:
    case 12: {
        const bool big = o->Skin == 10;
        // Skin 10 flies out at 12.8 to 63.8 with a first lift of 28 to 43 and a scale of 0.75 to
        // 0.9. Skin 12 gets half that speed, a lift of 8 to 23 and a scale of 1.5 to 1.8.
        const float v[3] = {0.0f, static_cast<float>(Random() % 256 + 64) * (big ? 0.2f : 0.1f), 0.0f};
        EffectLifeTime(o) = 32 + Random() % 16;
        o->Scale = static_cast<float>(Random() % 4 + 15) * (big ? 0.05f : 0.1f);
        o->Angle[2] = RandomHeading();
        Launch(o, v);
        EffectGravity(o) = static_cast<float>((big ? 28 : 8) + Random() % 16);
        return;
    }
    case 11:
        // No velocity is set: this piece is very large, 6.4 to 8.8, stays in place, and is faded
        // by UpdateStone below a life of 10.
        EffectLifeTime(o) = 40;
        o->Scale = static_cast<float>(Random() % 4 + 8) * 0.8f;
        o->Angle[2] = RandomHeading();
        return;
    case 13:
    case 14: CreateFragment(o, 0.08f * scaleArgument); return;
    default: CreateDebris(o); return;
    }
}

// Skin 1 is a small fragment. The others start ahead of the thrower at a height of 150, with the
// offset turned by the angle but the velocity left unturned.
void CreateThrownStone(OBJECT* o) {
    if (o->Skin == 1) {
        CreateFragment(o, 0.04f);
        return;
    }
    const bool snow = o->Type == 262;
    const float offset[3] = {0.0f, snow ? -40.0f : -60.0f, 150.0f};
    AddTurned(o->Angle, offset, o->Position);
    float* velocity = EffectVelocity(o);
    velocity[0] = 0.0f, velocity[1] = -40.0f, velocity[2] = 10.0f;
    EffectLifeTime(o) = 20;
    o->Scale = snow ? 1.2f : 1.0f;
}

void CreateSawBlade(OBJECT* o) {
    EffectLifeTime(o) = 10;
    o->Position[2] += 130.0f;
    const float v[3] = {0.0f, -60.0f, 0.0f};
    // The throw is turned once here, before UpdateSawBlade starts to spin the angle.
    Launch(o, v);
}

// Starts a stone 200 to 327 up and 50 to 81 out along negative y, turned by the angle, with a fall
// speed of 0 to 3 that UpdateShedStone then raises.
void CreateShedStone(OBJECT* o) {
    EffectLifeTime(o) = 24 + Random() % 16;
    o->Scale = static_cast<float>(Random() % 8 + 6) * 0.1f;
    EffectGravity(o) = -static_cast<float>(Random() % 4);
    float offset[3];
    offset[0] = static_cast<float>(Random() % 64 - 32);
    offset[1] = -static_cast<float>(Random() % 32 + 50);
    offset[2] = static_cast<float>(Random() % 128 + 200);
    AddTurned(o->Angle, offset, o->Position);
}

void CreateFallingRock(OBJECT* o) {
    EffectLifeTime(o) = kRockLife;
    o->Scale = static_cast<float>(Random() % 10 + 4) * 0.1f;
    // Small rocks fall faster: a scale of 0.4 gives -37.5 and -75, a scale of 1.0 gives -15 and
    // -30. The scale is at least 0.4, so the division is never by zero.
    float* velocity = EffectVelocity(o);
    velocity[0] = 0.0f, velocity[1] = -15.0f / o->Scale, velocity[2] = -30.0f / o->Scale;
    o->Skin = 1;
}

void CreateFallingPiece(OBJECT* o) {
    EffectLifeTime(o) = 50;
    o->Scale = 0.8f;
    EffectSpeed(o) = 1.0f;
    o->Angle[0] = 0.0f;
    o->BlendMesh = 0;
    float* velocity = EffectVelocity(o);
    velocity[0] = 0.0f, velocity[1] = -50.0f, velocity[2] = 0.0f;
    EffectGravity(o) = -10.0f;
}

// Flies the fragment by its drift and bounces it off the ground. With a gravity of 4, the lift of
// 15 becomes 11, 7, 3 and then -1, so it climbs 21 before it falls.
void FragmentStep(OBJECT* o) {
    float* drift = EffectSecondAngle(o);
    drift[2] -= EffectGravity(o);
    for (int c = 0; c < 3; ++c) o->Position[c] += drift[c];
    // The spin slows as the life runs down.
    const float tilt = static_cast<float>(EffectLifeTime(o)) * 0.5f;
    o->Angle[0] += tilt;
    o->Angle[1] += tilt;
    const float ground = Ground(o);
    if (o->Position[2] + EffectVelocity(o)[2] > ground) return;
    o->Position[2] = ground;
    drift[0] *= 0.6f;
    drift[1] *= 0.6f;
    // The bounce is as strong as the life left: a fall of -17 turns into 8 at a life of 25, but
    // gives -2 at 15.
    drift[2] += static_cast<float>(EffectLifeTime(o));
    // Small and negative results become zero, so a late fragment comes to rest instead of sinking.
    if (drift[2] < 0.5f) drift[2] = 0.0f;
    // The fade is counted in ground contacts, not in ticks; a fragment still in the air keeps its
    // alpha.
    o->Alpha -= 0.1f;
}

// The common motion of debris: move by velocity, slow it, then move vertically by gravity, which
// here is a speed and not a constant pull. Skins 0, 10, 12 and 13 fall and bounce; the rest return
// early and never test the ground.
void TumblingStep(OBJECT* o) {
    const int sub = o->Skin;
    float* velocity = EffectVelocity(o);
    if (o->Type == EFFECT_ORB_SHARD && sub == 14) {
        const float back = static_cast<float>(25 + Random() % 5);
        // Subtracted, so the shard moves against its stored direction, at 25 to 29 a tick before
        // the slowing below.
        for (int c = 0; c < 3; ++c) o->Position[c] -= velocity[c] * back;
        // Starting from a glow of 1.0, the last ten ticks bring it down to zero.
        if (EffectLifeTime(o) < 11) o->BlendMeshLight -= 0.1f;
    } else if (IsFallingSub(sub)) {
        for (int c = 0; c < 3; ++c) o->Position[c] += velocity[c];
    } else {
        // Turned by the current angle on each tick. For skins whose heading also changes by 20 a
        // tick, the path curls.
        AddTurned(o->Angle, velocity, o->Position);
    }
    // Slowed after the move, so the whole sideways travel stays below ten times the first speed:
    // 20 gives less than 200.
    for (int c = 0; c < 3; ++c) velocity[c] *= 0.9f;
    o->Position[2] += EffectGravity(o);

    if (!IsFallingSub(sub) && sub != 13) {
        if (sub == 1) {
            EffectGravity(o) += 0.5f;
        } else if (o->Type != EFFECT_ORB_SHARD) {
            o->Angle[2] += 20.0f;
            // Raised and not lowered, so these pieces drift upwards ever faster.
            EffectGravity(o) += 0.5f;
        }
        return;
    }
    EffectGravity(o) -= 3.0f;
    const float ground = Ground(o);
    if (ground > o->Position[2]) {
        o->Position[2] = ground;
        // Half the speed comes back, reversed: -20 turns into 10. The 4 ticks taken from the life
        // below make a bouncing piece end sooner.
        EffectGravity(o) *= -0.5f;
        EffectLifeTime(o) -= 4;
        // A hit tips the piece four times as far as a tick in the air, 128 degrees against 32 at a
        // scale of 1.
        o->Angle[0] -= o->Scale * 128.0f;
    } else {
        o->Angle[0] -= o->Scale * 32.0f;
    }
    // About one falling tick in ten leaves smoke or fire, depending on the type; skin 10 leaves
    // none.
    if (sub == 10 || Random() % 10 != 0) return;
    if (o->Type == EFFECT_ICE02 || o->Type == 281 || o->Type == 282)
        SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, o->Light, 0, 1.0f);
    else if (o->Type == EFFECT_STONE1 || o->Type == EFFECT_STONE2)
        SpawnParticle(PARTICLE_FIRE01, o->Position, o->Angle, o->Light, 1 + Random() % 3, 1.0f);
}

// Held at its offset from the owner; without one it stays where it is.
void HoldAtOwner(OBJECT* o) {
    if (!o->Owner) return;
    for (int c = 0; c < 3; ++c) o->Position[c] = o->Owner->Position[c] + EffectStartPosition(o)[c];
}

// A held stone of skin 5 does not check whether its owner still lives and ends by its life of 60.
bool UpdateStone(OBJECT* o, int, const EffectTickLights&) {
    switch (o->Skin) {
    case 5: HoldAtOwner(o); return true;
    case 11:
        if (EffectLifeTime(o) < 10) o->Alpha *= 0.8f;
        return true;
    case 13:
    case 14: FragmentStep(o); return true;
    default: TumblingStep(o); return true;
    }
}

// Unlike UpdateStone, a held piece is removed as soon as its owner is missing or no longer live.
// The other skins tumble.
bool UpdateBoneOrBoulder(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin != 5) {
        TumblingStep(o);
        return true;
    }
    if (!o->Owner || !o->Owner->Live) {
        RemoveEffect(o);
        return true;
    }
    HoldAtOwner(o);
    return true;
}

bool UpdateTumbling(OBJECT* o, int, const EffectTickLights&) {
    TumblingStep(o);
    return true;
}

bool UpdateThrownStone(OBJECT* o, int, const EffectTickLights&) {
    if (o->Type == 258 && o->Skin == 1) {
        FragmentStep(o);
        return true;
    }
    // The throw starts with an upward speed of 10, so it peaks after 5 ticks at 2.0 a tick, or
    // after 4 at 2.5.
    EffectVelocity(o)[2] -= o->Type == 262 ? 2.5f : 2.0f;
    ExplodeEffectNearOwner(o);
    return true;
}

bool UpdateSawBlade(OBJECT* o, int, const EffectTickLights&) {
    o->Angle[2] -= 30.0f;
    return true;
}

// Falls one unit a tick faster each time. A contact with the ground returns 40 percent of the
// speed, takes 4 ticks of life and adds 2 to the speed along negative y, so the stone skips away.
bool UpdateShedStone(OBJECT* o, int, const EffectTickLights&) {
    o->Position[2] += EffectGravity(o);
    EffectGravity(o) -= 1.0f;
    const float ground = Ground(o);
    if (ground > o->Position[2]) {
        o->Position[2] = ground;
        EffectGravity(o) *= -0.4f;
        EffectLifeTime(o) -= 4;
        EffectVelocity(o)[1] -= 2.0f;
    }
    return true;
}

bool UpdateFallingRock(OBJECT* o, int, const EffectTickLights&) {
    const float ground = Ground(o);
    // Tested before this tick's move, so the rock breaks on the tick after it has gone below the
    // ground. Over a void tile it keeps falling.
    const bool crashed = !OverVoidTile(o) && ground > o->Position[2];
    if (crashed) o->Position[2] = ground;
    float crash[3], tilt[3];
    // Copied now, on the ground and before the velocity is added, because the pieces are made
    // after the slot has been freed.
    VectorCopy(o->Position, crash);
    VectorCopy(o->Angle, tilt);
    for (int c = 0; c < 3; ++c) o->Position[c] += EffectVelocity(o)[c];
    o->Angle[0] += 10.0f / o->Scale;
    SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, o->Light, 3, 1.0f);
    if (crashed) {
        // Freed before its pieces are made, which may take this very slot.
        RemoveEffect(o);
        // A shake between -0.8 and -0.1, never zero.
        SetCameraShake(static_cast<float>(Random() % 8 - 8) * 0.1f);
        for (int i = 0; i < 5; ++i) SpawnCompanion(281 + Random() % 2, crash, tilt, o->Light, 0);
        // The rock is gone here, and its slot may already hold one of the pieces.
        return false;
    }
    // The common frame skips these; one falling over a void would otherwise keep its slot for good.
    if (--EffectLifeTime(o) <= 0) RemoveEffect(o);
    return false;
}

}  // namespace

// Types share steps across set-ups, so a change to TumblingStep reaches stones, bones, debris and
// the falling piece of type 289 alike. Types 281 and 282 are registered as debris and are also
// what a crashing rock breaks into.
void RegisterStoneEffects() {
    for (int type : {EFFECT_STONE1, EFFECT_STONE2, 263, 264}) RegisterEffectTypeBody(type, CreateStone, UpdateStone);
    for (int type : {260, 261, EFFECT_BOULDER, 277}) RegisterEffectTypeBody(type, CreateStone, UpdateBoneOrBoulder);
    for (int type : {EFFECT_ICE02, 281, 282, EFFECT_ORB_SHARD}) RegisterEffectTypeBody(type, CreateDebris, UpdateTumbling);
    RegisterEffectTypeBody(258, CreateThrownStone, UpdateThrownStone);
    RegisterEffectTypeBody(262, CreateThrownStone, UpdateThrownStone);
    RegisterEffectTypeBody(259, CreateSawBlade, UpdateSawBlade);
    RegisterEffectTypeBody(265, CreateShedStone, UpdateShedStone);
    for (int type : {278, 279, 280}) RegisterEffectTypeBody(type, CreateFallingRock, UpdateFallingRock);
    RegisterEffectTypeBody(289, CreateFallingPiece, UpdateTumbling);
}
