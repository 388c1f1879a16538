// The glow that sits on bone 37 or 28 of its owner, spins, swells and then dims.
#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "data/object_records.h"
#include "effects/particles/particle_steps.h"
#include "effects/particles/particle_types.h"

namespace {

constexpr int kBoneGlow = 32377;

void UpdateBoneGlow(Particle& p) {
    if (p.SubType < 0 || p.SubType > 3) return;
    const bool slow = p.SubType < 2;
    const bool left = p.SubType % 2 == 1;
    p.Rotation += (slow ? 5.0f : 20.0f) * (left ? -1.0f : 1.0f);
    OBJECT* owner = LiveFollowed(p.Target);
    // A missing bone is logged by the query and leaves the glow where it was.
    if (owner && owner->Type >= 0 && owner->Type < MAX_MODELS)
        g_ModelTable[owner->Type].TransformByObjectBone(p.Position, owner, left ? 28 : 37);
    p.Scale += slow ? 0.01f : 0.04f;
    if (p.Scale >= 0.8f) DivideParticleLight(p, slow ? 1.05f : 1.33f);
}

}  // namespace

bool CreateBoneGlowParticle(Particle& p, float scale, const float light[3]) {
    (void)scale, (void)light;
    if (p.Type != kBoneGlow) return false;
    p.Scale = 0.2f;
    if (p.SubType == 0 || p.SubType == 1) p.LifeTime = 100;
    else if (p.SubType == 2 || p.SubType == 3) p.LifeTime = 25;
    return true;
}

bool UpdateBoneGlowParticle(Particle& p) {
    if (p.Type != kBoneGlow) return false;
    UpdateBoneGlow(p);
    return true;
}
