// Hands each particle to the family that has a case for its type.
#include "effects/particles/particle_types.h"

void CreateParticleOfType(Particle& p, float scale, const float light[3]) {
    if (CreateFlareFamilyParticle(p, scale, light)) return;
    if (CreateSmokeParticle(p, scale, light)) return;
    if (CreateSparkParticle(p, scale, light)) return;
    if (CreateSpark32049Particle(p, scale, light)) return;
    if (CreateFireParticle(p, scale, light)) return;
    if (CreateWaterParticle(p, scale, light)) return;
    if (CreateShineParticle(p, scale, light)) return;
    if (CreateSnowParticle(p, scale, light)) return;
    if (CreateImpactParticle(p, scale, light)) return;
    if (CreateMistParticle(p, scale, light)) return;
    if (CreateFirePuffParticle(p, scale, light)) return;
    if (CreateLayeredFireParticle(p, scale, light)) return;
    if (CreateBoneGlowParticle(p, scale, light)) return;
    if (CreateSmokeLineParticle(p, scale, light)) return;
    if (CreateStrikeParticle(p, scale, light)) return;
    if (CreateShortLivedParticle(p, scale, light)) return;
    CreateCloudParticle(p, scale, light);
}

void UpdateParticleOfType(Particle& p) {
    if (UpdateFlareFamilyParticle(p)) return;
    if (UpdateSmokeParticle(p)) return;
    if (UpdateSparkParticle(p)) return;
    if (UpdateSpark32049Particle(p)) return;
    if (UpdateFireParticle(p)) return;
    if (UpdateWaterParticle(p)) return;
    if (UpdateShineParticle(p)) return;
    if (UpdateSnowParticle(p)) return;
    if (UpdateImpactParticle(p)) return;
    if (UpdateMistParticle(p)) return;
    if (UpdateFirePuffParticle(p)) return;
    if (UpdateLayeredFireParticle(p)) return;
    if (UpdateBoneGlowParticle(p)) return;
    if (UpdateSmokeLineParticle(p)) return;
    if (UpdateStrikeParticle(p)) return;
    if (UpdateShortLivedParticle(p)) return;
    UpdateCloudParticle(p);
}
