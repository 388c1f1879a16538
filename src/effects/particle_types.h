// The dispatch of particle creation and per-tick cases by type, and the family entry points it calls.
#pragma once

struct Particle;

// After the common creation values: the type's own creation case (a type without one keeps them).
void CreateParticleOfType(Particle& p, float scale, const float light[3]);
// After the common per-tick steps: the type's own per-tick case.
void UpdateParticleOfType(Particle& p);

// Flares, ghost lights, torch flames and rain splashes.
bool CreateFlareFamilyParticle(Particle& p, float scale, const float light[3]);
bool UpdateFlareFamilyParticle(Particle& p);
// Clouds and cloud puffs.
bool CreateCloudParticle(Particle& p, float scale, const float light[3]);
bool UpdateCloudParticle(Particle& p);
