// What the castle siege does for the catapult stones that land in it: the strike on breakable objects and
// the knock-back of the hero and of the players around an impact.
#pragma once

struct OBJECT;

namespace CastleSiegeWorld {
// A stone's strike on the destructible world objects of its block; false when none was hit.
bool HitObjectsInBlock(OBJECT* effect, float range, float height, bool touchOnly);
// The hero within the radius of the point (ground plane), not yet in the action, takes it and tells the server.
void ApplySkillToHero(const float point[3], float radius, int action);
// Every live player character of the battle (object kind 128) within the radius, not yet in the action, takes it.
void SetActionInRange(const float point[3], float radius, int action);
}  // namespace CastleSiegeWorld
