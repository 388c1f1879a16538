// The dispatch of particle creation and per-tick cases by type, and the family entry points it calls.
#pragma once

struct Particle;

// After the common creation values: the type's own creation case (a type without one keeps them);
// false when no family took the type.
bool CreateParticleOfType(Particle& p, float scale, const float light[3]);
// After the common per-tick steps: the type's own per-tick case.
void UpdateParticleOfType(Particle& p);
// Forgets which family each type belongs to (learnt again as the types are updated).
void ForgetParticleFamilies();

// Each family answers whether the type is one of its own (and then has run its case).
// Flares, ghost lights, torch flames and rain splashes.
bool CreateFlareFamilyParticle(Particle& p, float scale, const float light[3]);
bool UpdateFlareFamilyParticle(Particle& p);
// Clouds and cloud puffs.
bool CreateCloudParticle(Particle& p, float scale, const float light[3]);
bool UpdateCloudParticle(Particle& p);
// Smoke, haze and glow puffs (32101).
bool CreateSmokeParticle(Particle& p, float scale, const float light[3]);
bool UpdateSmokeParticle(Particle& p);
// Ballistic sparks, the spark sheet, electric arcs and lightning.
bool CreateSparkParticle(Particle& p, float scale, const float light[3]);
bool UpdateSparkParticle(Particle& p);
// The multi-purpose spark (32049).
bool CreateSpark32049Particle(Particle& p, float scale, const float light[3]);
bool UpdateSpark32049Particle(Particle& p);
// Fire tongues, flames, the trailing fire spark and the fire column.
bool CreateFireParticle(Particle& p, float scale, const float light[3]);
bool UpdateFireParticle(Particle& p);
// Water sheets, spray, droplets, foam, vapour and drops.
bool CreateWaterParticle(Particle& p, float scale, const float light[3]);
bool UpdateWaterParticle(Particle& p);
// Glints, hand twinkles, flared glints and falling petals.
bool CreateShineParticle(Particle& p, float scale, const float light[3]);
bool UpdateShineParticle(Particle& p);
// Snow puffs, blossom petals, thrown foliage and rising light motes.
bool CreateSnowParticle(Particle& p, float scale, const float light[3]);
bool UpdateSnowParticle(Particle& p);
// Circling and rising flares, impact sparks and glows, explosions, the burst strip and rings.
bool CreateImpactParticle(Particle& p, float scale, const float light[3]);
bool UpdateImpactParticle(Particle& p);
// Ground smoke, the orbiting puff, tinted smoke and dark clouds, the buff mist and the cloud trail.
bool CreateMistParticle(Particle& p, float scale, const float light[3]);
bool UpdateMistParticle(Particle& p);
// The glow burst and the two fire puffs.
bool CreateFirePuffParticle(Particle& p, float scale, const float light[3]);
bool UpdateFirePuffParticle(Particle& p);
// The three layers of short flames and their single-channel twins.
bool CreateLayeredFireParticle(Particle& p, float scale, const float light[3]);
bool UpdateLayeredFireParticle(Particle& p);
// The glow on bone 37 or 28 of its owner.
bool CreateBoneGlowParticle(Particle& p, float scale, const float light[3]);
bool UpdateBoneGlowParticle(Particle& p);
// Smoke-line wisps and lightning flashes.
bool CreateSmokeLineParticle(Particle& p, float scale, const float light[3]);
bool UpdateSmokeLineParticle(Particle& p);
// Impact glows and bone chips, the action glow, the six-frame flash, streaks, the pounding ball and blood.
bool CreateStrikeParticle(Particle& p, float scale, const float light[3]);
bool UpdateStrikeParticle(Particle& p);
// Short-lived types: growing flashes, animation strips, the shock wave, petals, pin lights and the plus.
bool CreateShortLivedParticle(Particle& p, float scale, const float light[3]);
bool UpdateShortLivedParticle(Particle& p);
