// Ground smoke, the orbiting puff, tinted smoke and dark clouds, the buff mist chain and the cloud trail.
#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/texture_registry.h"
#include "core/math_3d.h"
#include "core/scene_state.h"
#include "data/buffs/buff.h"
#include "data/object_records.h"
#include "effects/particles/particle_steps.h"
#include "effects/particles/particle_types.h"
#include "world/terrain_queries.h"

namespace {

constexpr int kMist = 32434;
// The owner must still carry this buff when a puff ends for UpdateMist to spawn the next one.
constexpr int kMistBuff = 113;
constexpr int kMistBone = 18;

// Taken from the world clock, not drawn, so puffs made at the same clock value start at the same
// turn.
void ClockRotation(Particle& p) { p.Rotation = static_cast<float>(WorldTimeInt() % 360); }

// Speeds up before moving: with g = 0.2 from rest, three ticks climb 0.2, 0.4 and 0.6.
void Rise(Particle& p, float g) {
    p.Gravity += g;
    p.Position[2] += p.Gravity;
}

// (x, y, z) turned by the Euler angles into out.
void Turned(const float angle[3], float x, float y, float z, float out[3]) {
    mat34_t m;
    EulerToMatrix(angle, m);
    const vec3_t v = {x, y, z};
    RotateVector(v, m, out);
}

void CreateGroundSmoke(Particle& p, float scale) {
    p.LifeTime = 32;
    p.Position[0] += RandomFloat(16) - 8.0f;
    p.Position[1] += RandomFloat(16) - 8.0f;
    p.Scale = (RandomFloat(32) + 32.0f) * 0.01f * scale;
    float speed = 3.0f;
    if (p.SubType != 0) {
        // The heading has to be drawn before SetTurnedVelocity turns the speed by it; the random
        // Angle[0] comes after that call, so it does not tilt the path.
        p.Angle[2] = RandomFloat(360);
        speed = 15.0f;
    }
    SetTurnedVelocity(p, p.Angle, 0.0f, speed, 0.0f);
    p.Angle[0] = RandomFloat(360);
    if (p.SubType == 1 || p.SubType == 6) {
        p.LifeTime = 40;
        // These two subtypes do not drift: the velocity just set is wiped.
        for (float& c : p.Velocity) c = 0.0f;
        p.Position[2] += RandomFloat(16) - 8.0f;
    }
}

void UpdateGroundSmoke(Particle& p) {
    // The subtypes with a life of 40 open at 1.25, above full, and come down to 1 at life 32.
    const float l = static_cast<float>(p.LifeTime) / 32.0f;
    SetParticleLight(p, l, l, l);
    p.Scale += 0.08f;
    AddVelocityOnWorldAxes(p);
    // Losing a tenth each tick limits the drift: a speed of 3 carries the smoke about 30 units at
    // most, 15 about 150.
    for (float& c : p.Velocity) c *= 0.9f;
    if (p.SubType == 6) {
        // Takes back part of the growth above, leaving 0.03 a tick; this subtype rises freely
        // instead of lying on the terrain.
        p.Scale -= 0.05f;
        p.Position[2] += 4.0f;
    } else if (p.SubType != 5) {
        // The quad's lower edge rests on the ground.
        const float h = g_GlobalBitmap.GetTexture(static_cast<uint32_t>(p.Type))->Height;
        // The height is set anew from the terrain under the drifted x and y, so earlier changes of
        // z are lost. A texture 64 high at scale 0.5 puts the centre 16 above the ground.
        p.Position[2] = GetTerrainHeight(p.Position[0], p.Position[1]) + h * p.Scale * 0.5f;
    }
}

void CreateOrbitingPuff(Particle& p) {
    p.LifeTime = 50;
    p.Scale = (RandomFloat(32) + 64.0f) * 0.01f;
    p.Angle[0] = p.Angle[1] = 0.0f;
    p.Angle[2] = RandomFloat(360);
    // Drawn into locals because C++ does not fix the order in which arguments are evaluated, and
    // the two draws must not swap.
    const float y = RandomFloat(64);
    const float z = RandomFloat(16) + 16.0f;
    // StartPosition holds an offset from the owner here, not a place. The angles are cleared
    // afterwards because UpdateOrbitingPuff turns that offset by them, starting from zero.
    Turned(p.Angle, 0.0f, y, z, p.StartPosition);
    for (float& c : p.Angle) c = 0.0f;
}

void UpdateOrbitingPuff(Particle& p) {
    const float l = p.LifeTime < 10 ? 1.0f - static_cast<float>(10 - p.LifeTime) * 0.1f : 1.0f;
    SetParticleLight(p, l, l, l);
    // Without an owner it circles the point it was made at.
    if (LiveFollowed(p.Target)) {
        float offset[3];
        // Turns the stored offset by the whole angle so far, so no rounding error builds up in the
        // offset.
        Turned(p.Angle, p.StartPosition[0], p.StartPosition[1], p.StartPosition[2], offset);
        // Position is written just here, so a puff with no live owner gets no new position from
        // this function while its angle and size go on changing.
        for (int c = 0; c < 3; ++c) p.Position[c] = p.Target->Position[c] + offset[c];
    }
    p.Angle[1] += 5.0f;
    p.Scale -= 0.01f;
}

void CreateTintedSmoke(Particle& p, float scale, const float light[3]) {
    switch (p.SubType) {
    case 0: case 1: case 2:
        p.LifeTime = p.SubType == 1 ? 30 : 55;
        // TurningForce stores the tint. UpdateTintedSmoke works out Light from it on each tick, so
        // the fade with life does not eat into the tint itself.
        for (int c = 0; c < 3; ++c) p.TurningForce[c] = light[c];
        p.Angle[0] = RandomFloat(4) - 2.0f;
        ClockRotation(p);
        break;
    case 3: case 4:
        p.LifeTime = p.SubType == 3 ? 60 : 30;
        p.TexType = p.SubType == 3 ? 32260 : 32288;
        p.Scale = (RandomFloat(64) + 64.0f) * scale * 0.02f;
        p.Rotation = RandomFloat(360);
        p.Position[0] += RandomFloat(250) - 125.0f;
        p.Position[1] += RandomFloat(250) - 125.0f;
        p.Position[2] -= RandomFloat(45);
        p.Gravity = (RandomFloat(100) - 50.0f) * 0.1f;
        SetParticleLight(p, 1.0f, 1.0f, 1.0f);
        break;
    default: break;
    }
}

void LowerTint(float& c, float step) {
    // The test comes before the step, so a channel can end slightly below 0.1: 0.105 becomes 0.09
    // and then stays.
    if (c > 0.1f) c -= step;
}

void UpdateTintedSmoke(Particle& p) {
    switch (p.SubType) {
    case 0: case 1: case 2: {
        // Subtype 0 loses red fast and green slowly and so leans to blue; 2 loses blue fast and
        // leans to red; 1 keeps its tint.
        if (p.SubType == 0) LowerTint(p.TurningForce[0], 0.015f);
        if (p.SubType != 1) LowerTint(p.TurningForce[1], 0.005f);
        if (p.SubType == 2) LowerTint(p.TurningForce[2], 0.015f);
        // Subtype 1 lives 30 ticks but is measured against the same 55, so it opens at about 0.55
        // of its tint.
        const float l = static_cast<float>(p.LifeTime) / 55.0f;
        for (int c = 0; c < 3; ++c) p.Light[c] = l * p.TurningForce[c];
        Rise(p, p.SubType == 1 ? 0.1f : 0.2f);
        p.Scale += 0.03f;
        p.Rotation += p.Angle[0];
        break;
    }
    case 3: case 4:
        if (p.Light[0] <= 0.05f) EndParticle(p);
        DivideParticleLight(p, 1.012f);
        p.Scale += 0.01f;
        p.Rotation += p.Gravity / 2.0f;
        // Gravity serves as both spin and climb. A drawn -3 turns the cloud by -1.5 on the first
        // tick, then this flip makes it climb 3 and turn +1.5 a tick from there.
        if (p.Gravity <= 0.0f) p.Gravity = -p.Gravity;
        p.Position[2] += p.Gravity;
        break;
    default: break;
    }
}

void CreateMist(Particle& p) {
    // Draws in the order life, turn, size.
    auto size = [] { return (RandomFloat(20) + 20.0f) / 50.0f; };
    switch (p.SubType) {
    case 0:
        p.LifeTime = Random() % 5 + 33;
        p.Rotation = RandomFloat(90) + 270.0f;
        p.Scale = size() * 0.5f;
        break;
    case 1:
        p.LifeTime = Random() % 5 + 27;
        p.Rotation = RandomFloat(90);
        p.Scale = size() * 1.5f;
        break;
    case 2:
        p.LifeTime = Random() % 5 + 38;
        p.Rotation = RandomFloat(90) + 135.0f;
        p.Scale = size();
        break;
    default: return;
    }
    p.Alpha = 0.0f;
    // The tint that UpdateMist multiplies by Alpha; with Alpha and Light at zero the puff is dark
    // until its first update.
    p.TurningForce[0] = 1.0f, p.TurningForce[1] = 0.0f, p.TurningForce[2] = 0.6f;
    SetParticleLight(p, 0.0f, 0.0f, 0.0f);
}

void UpdateMist(Particle& p) {
    if (p.SubType < 0 || p.SubType > 2) return;
    // Holds 0.7 down to life 10, then loses 0.1 a tick: 0.6 at life 9, 0.2 at life 5. The puff
    // thus ends shortly before its life runs out, inside this call, where the respawn at the
    // bottom can see it.
    if (p.LifeTime > 9) p.Alpha = 0.7f;
    else p.Alpha -= 0.1f;
    if (p.Alpha < 0.1f) EndParticle(p);
    for (int c = 0; c < 3; ++c) p.Light[c] = p.Alpha * p.TurningForce[c];
    OBJECT* owner = LiveFollowed(p.Target);
    // Without an owner there is no bone to cling to nor a buff to go on with.
    if (!owner) return;
    float at[3] = {p.Position[0], p.Position[1], p.Position[2]};
    // The range check guards the index into the model table; an owner type outside it leaves the
    // puff at its own position, with just the height offset below applied.
    if (owner->Type >= 0 && owner->Type < MAX_MODELS) g_ModelTable[owner->Type].TransformByObjectBone(at, owner, kMistBone);
    switch (p.SubType) {
    case 0: p.Scale *= 1.05f; at[2] -= 10.0f; break;
    case 1: p.Scale *= 1.02f; at[2] += 10.0f; break;
    default: p.Scale *= 1.03f; at[2] += 25.0f; break;
    }
    for (int c = 0; c < 3; ++c) p.Position[c] = at[c];
    // Each puff hands on to a successor of the same subtype, so the mist lasts as long as the
    // owner and the buff do. CreateMist draws the new life, turn and size afresh.
    if (!p.Live && owner->Buffs.IsBuffed(kMistBuff)) SpawnParticle(kMist, at, p.Angle, p.Light, p.SubType, 1.0f, owner);
}

void UpdateCloudTrail(Particle& p) {
    float step[3];
    Turned(p.Angle, 0.0f, -13.0f, 0.0f, step);
    for (int c = 0; c < 3; ++c) p.Position[c] += step[c];
    p.Scale += 0.065f;
    // White light falls under the limit tested next on the thirteenth tick, well before the 32
    // ticks of life are over.
    DivideParticleLight(p, 1.6f);
    if (p.Light[0] + p.Light[1] + p.Light[2] <= 0.01f) EndParticle(p);
    // About one tick in ten goes on to spawn a particle; the tick that ends the trail can do so
    // too, since EndParticle does not leave this function.
    if (Random() % 10 != 0) return;
    // The scatter widens with the cloud: up to 70 units on each axis at scale 1.
    const float r = 70.0f * p.Scale;
    float at[3];
    for (int c = 0; c < 3; ++c) at[c] = (RandomFloat(2000) - 1000.0f) * 0.001f;
    for (int c = 0; c < 3; ++c) at[c] = p.Position[c] + r * at[c];
    SpawnParticle(32119, at, p.Angle, p.Light, 0, 0.5f, nullptr);
}

}  // namespace

bool CreateMistParticle(Particle& p, float scale, const float light[3]) {
    switch (p.Type) {
    case 32102: case 32105: CreateGroundSmoke(p, scale); return true;
    case 32103: CreateOrbitingPuff(p); return true;
    case 32104: CreateTintedSmoke(p, scale, light); return true;
    case kMist: CreateMist(p); return true;
    // Size, heading and light are left as they arrived, and UpdateCloudTrail works on from them.
    case 32397: p.Alpha = 1.0f; p.LifeTime = 32; p.Rotation = RandomFloat(360); return true;
    default: return false;
    }
}

// Returns false for types it does not own, as the create function does; a type added to one switch
// needs its case in the other too.
bool UpdateMistParticle(Particle& p) {
    switch (p.Type) {
    case 32102: case 32105: UpdateGroundSmoke(p); return true;
    case 32103: UpdateOrbitingPuff(p); return true;
    case 32104: UpdateTintedSmoke(p); return true;
    case kMist: UpdateMist(p); return true;
    case 32397: UpdateCloudTrail(p); return true;
    default: return false;
    }
}
