// The general particle pool: the creator's slot search and common values, the wind and the update frame.
#include "effects/particles/particle_pool.h"

#include <algorithm>

#include "assets/upcalls.h"
#include "characters/upcalls.h"
#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_types.h"
#include "platform/reach_log.h"

Particle g_ParticlePool[MAX_PARTICLES];
float g_ParticleWindVelocity[3] = {0.0f, 0.0f, 0.0f};
float g_ParticleWind[3] = {0.0f, 0.0f, 0.0f};

namespace {
// Every slot below it is live: a creation searches from here, as a full pool would otherwise be
// walked from the start for each new particle. Every end of a particle in the pool's own loops lowers
// it to that slot, so the search still takes the first free slot.
int s_iFirstFreeParticle = 0;

void NoteParticleSlotFree(int slot) {
    if (slot < s_iFirstFreeParticle) s_iFirstFreeParticle = slot;
}
}  // namespace

int SpawnParticle(int type, const float position[3], const float angle[3], const float light[3], int subType,
                  float scale, OBJECT* owner) {
    for (int i = s_iFirstFreeParticle; i < MAX_PARTICLES; ++i) {
        Particle& p = g_ParticlePool[i];
        if (p.Live) continue;
        platform::NoteReach("particle", type, subType);
        p.Live = 1;
        // A creation the type makes in turn searches from here: this slot may end before it.
        s_iFirstFreeParticle = i;
        p.Type = p.TexType = type;
        p.SubType = subType;
        for (int c = 0; c < 3; ++c) {
            p.Position[c] = p.StartPosition[c] = position ? position[c] : 0.0f;
            p.Light[c] = light ? light[c] : 0.0f;
        }
        p.Scale = scale;
        p.Gravity = 0.0f;
        p.LifeTime = 2;
        p.Frame = 0;
        p.Target = owner;
        p.Rotation = 0.0f;
        p.EnableMove = 1;
        // Alpha and TurningForce stay as the slot's last user left them: the types that read them set them.
        for (int c = 0; c < 3; ++c) {
            p.Angle[c] = angle ? angle[c] : 0.0f;
            p.Velocity[c] = 0.0f;
        }
        CreateParticleOfType(p, scale, light ? light : p.Light);
        if (!p.Live) NoteParticleSlotFree(i);
        else if (s_iFirstFreeParticle == i) s_iFirstFreeParticle = i + 1;
        return i;
    }
    s_iFirstFreeParticle = MAX_PARTICLES;
    return 0;
}

void UpdateParticles() {
    for (int c = 0; c < 2; ++c) {
        float v = g_ParticleWindVelocity[c] + static_cast<float>(Random() % 2001 - 1000) * 0.0006f;
        g_ParticleWindVelocity[c] = std::clamp(v, -0.6f, 0.6f);
    }
    for (int c = 0; c < 2; ++c)
        g_ParticleWind[c] = std::clamp(g_ParticleWind[c] + g_ParticleWindVelocity[c], -1.7f, 1.7f);

    for (int i = 0; i < MAX_PARTICLES; ++i) {
        Particle& p = g_ParticlePool[i];
        if (!p.Live) {
            NoteParticleSlotFree(i);  // also a slot ended outside the pool's own loops
            continue;
        }
        p.LifeTime -= 1;
        if (p.LifeTime <= 0) p.Live = 0;
        if (p.EnableMove) MoveByAngle(p.Position, p.Angle, p.Velocity);
        // The type's step may end this slot and create in its place.
        const int firstFree = s_iFirstFreeParticle;
        NoteParticleSlotFree(i);
        // A target whose slot another object has taken since is let go before the type's step.
        if (IsPoolRecord(p.Target)) HeldFollowed(p.Target);
        UpdateParticleOfType(p);
        if (!p.Live) NoteParticleSlotFree(i);
        else if (s_iFirstFreeParticle == i && firstFree > i) s_iFirstFreeParticle = firstFree;
    }
}

void UpdateParticleBonePosition(Particle& particle) {
    OBJECT* owner = particle.Target;
    if (!owner || !g_pHero || owner->Type < 0 || owner->Type >= MAX_MODELS) return;
    BmdModel& model = g_ModelTable[owner->Type];
    const float offset[3] = {0.0f, particle.Type == 32115 || particle.Type == 32231 ? -120.0f : 0.0f, 0.0f};
    for (int c = 0; c < 3; ++c) model.Origin[c] = owner->Position[c];
    const int bone = g_pHero->Weapon[particle.SubType % 2 == 0 ? 0 : 1].LinkBone;
    if (bone >= MAX_BONES || (model.BoneCount > 0 && bone >= model.BoneCount)) return;
    const float(*matrix)[4] = owner->BoneTransform ? owner->BoneTransform[bone] : g_SharedBoneMatrices[bone];
    model.TransformPosition(matrix, offset, particle.Position, true);
}

bool RemoveParticleOfType(int type) {
    for (int i = 0; i < MAX_PARTICLES; ++i) {
        Particle& p = g_ParticlePool[i];
        if (!p.Live || p.Type != type) continue;
        p.Live = 0;
        p.Target = nullptr;
        NoteParticleSlotFree(i);
        return true;
    }
    return false;
}

void ClearParticles() {
    for (Particle& p : g_ParticlePool) p.Live = 0;
    s_iFirstFreeParticle = 0;
    ForgetParticleFamilies();
}
