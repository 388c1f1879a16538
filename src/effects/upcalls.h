// The calls the effect code makes up into the folders above it, grouped by the folder that defines each.
#pragma once

struct Particle;

// --- items/
// A world of team battles, where the hero wears the guild ring.
bool IsTeamBattleWorld(int world);

// --- world_behaviours/ and world_modules/ (which do not stand on the effects, so their files cannot
// include this header)
// The weather slots of the behaviour worlds: filling a free one, moving a live one; true when done.
bool CreateBehaviourAmbientParticle(Particle* particle);
bool MoveBehaviourAmbientParticle(Particle* particle);
// A free weather slot that no weather creator of the older worlds took: true when filled or ended.
bool CreateModuleAmbientParticle(Particle* particle);

// --- ui/windows/
// The catapult window clears the stone point its camera follows.
void ResetCatapultCamera();
