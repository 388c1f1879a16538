// What the castle siege does for the catapult stones that land in it: the strike on breakable objects and
// the knock-back of the hero and of the players around an impact.
#pragma once

struct OBJECT;

namespace CastleSiegeWorld {
// A flying stone's strike on the breakable world objects of its block; false when none was struck.
bool IsInWorldBlock(OBJECT* effect, float radius, float height, bool impact, bool unused);
// The hero within the radius of the point (ground plane), not yet in the action, takes it and tells the server.
void ApplySkillToHero(const float point[3], float radius, int action);
// Every live player character of the battle within the radius of the point, not yet in the action, takes it.
void SetActionInRange(const float point[3], float radius, int action);
}  // namespace CastleSiegeWorld
