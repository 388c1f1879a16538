// Hands each particle to the family that has a case for its type.
#include "effects/particles/particle_types.h"

#include <cstdint>

#include "data/particle_record.h"

bool CreateParticleOfType(Particle& p, float scale, const float light[3]) {
    return CreateFlareFamilyParticle(p, scale, light) || CreateSmokeParticle(p, scale, light) ||
           CreateSparkParticle(p, scale, light) || CreateSpark32049Particle(p, scale, light) ||
           CreateFireParticle(p, scale, light) || CreateWaterParticle(p, scale, light) ||
           CreateShineParticle(p, scale, light) || CreateSnowParticle(p, scale, light) ||
           CreateImpactParticle(p, scale, light) || CreateMistParticle(p, scale, light) ||
           CreateFirePuffParticle(p, scale, light) || CreateLayeredFireParticle(p, scale, light) ||
           CreateBoneGlowParticle(p, scale, light) || CreateSmokeLineParticle(p, scale, light) ||
           CreateStrikeParticle(p, scale, light) || CreateShortLivedParticle(p, scale, light) ||
           CreateCloudParticle(p, scale, light);
}

namespace {

// The update families in the order they are asked; the last also answers for a type no family takes.
constexpr int kUpdateFamilies = 17;

bool UpdateInFamily(int family, Particle& p) {
    switch (family) {
    case 0: return UpdateFlareFamilyParticle(p);
    case 1: return UpdateSmokeParticle(p);
    case 2: return UpdateSparkParticle(p);
    case 3: return UpdateSpark32049Particle(p);
    case 4: return UpdateFireParticle(p);
    case 5: return UpdateWaterParticle(p);
    case 6: return UpdateShineParticle(p);
    case 7: return UpdateSnowParticle(p);
    case 8: return UpdateImpactParticle(p);
    case 9: return UpdateMistParticle(p);
    case 10: return UpdateFirePuffParticle(p);
    case 11: return UpdateLayeredFireParticle(p);
    case 12: return UpdateBoneGlowParticle(p);
    case 13: return UpdateSmokeLineParticle(p);
    case 14: return UpdateStrikeParticle(p);
    case 15: return UpdateShortLivedParticle(p);
    default: return UpdateCloudParticle(p);
    }
}

// Asks the families in turn until one takes the particle; the one that did (or the last).
int WalkUpdateFamilies(Particle& p) {
    int family = 0;
    while (family < kUpdateFamilies - 1 && !UpdateInFamily(family, p)) ++family;
    if (family == kUpdateFamilies - 1) UpdateInFamily(family, p);
    return family;
}

// A family takes its types by type alone and leaves a particle it does not take untouched, so the
// family the first particle of a type found is the one every later particle of it would find: the
// pool's types are remembered here instead of walking up to seventeen families a particle a tick.
constexpr int kFirstRememberedType = 30000;
constexpr int kRememberedTypes = 4096;
int8_t s_UpdateFamilyOfType[kRememberedTypes];  // the family + 1; 0 while no particle of the type was updated

}  // namespace

void UpdateParticleOfType(Particle& p) {
    const int k = p.Type - kFirstRememberedType;
    if (k < 0 || k >= kRememberedTypes) {
        WalkUpdateFamilies(p);
        return;
    }
    int8_t& known = s_UpdateFamilyOfType[k];
    if (known) UpdateInFamily(known - 1, p);
    else known = static_cast<int8_t>(WalkUpdateFamilies(p) + 1);
}

void ForgetParticleFamilies() {
    for (int8_t& f : s_UpdateFamilyOfType) f = 0;
}
