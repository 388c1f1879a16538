// Hands each particle to the family that has a case for its type.
#include "effects/particle_types.h"

void CreateParticleOfType(Particle& p, float scale, const float light[3]) {
    if (CreateFlareFamilyParticle(p, scale, light)) return;
    CreateCloudParticle(p, scale, light);
}

void UpdateParticleOfType(Particle& p) {
    if (UpdateFlareFamilyParticle(p)) return;
    UpdateCloudParticle(p);
}
