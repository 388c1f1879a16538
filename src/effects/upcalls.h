// The calls the effect code makes up into the folders above it, grouped by the folder that defines each.
#pragma once

struct OBJECT;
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
namespace CastleSiegeWorld {
// A stone's strike on the destructible world objects of its block within the range: a touch wears the first
// one down; otherwise it must lie within the height too, and the stone is marked landed. True when one was hit.
bool HitObjectsInBlock(OBJECT* effect, float range, float height, bool touchOnly);
// The hero within the radius of the point (ground plane) takes the action and tells the server.
void ApplySkillToHero(const float point[3], float radius, int action);
// Every player character in the castle battle within the radius of the point takes the action.
void SetActionInRange(const float point[3], float radius, int action);
}  // namespace CastleSiegeWorld

// --- ui/windows/
// The catapult window clears the stone point its camera follows.
void ResetCatapultCamera();
// The catapult window's followed point: the game camera stands around it while it is not (0, 0, 0).
void SetCatapultCameraTarget(float x, float y, float z);
