// The castle-siege world's objects and ambience: which objects the battle shows or hides, the breakable
// walls and their broken form, the fire lights, the music that follows the siege flag, the embers and the
// battle's stones and arrows around the hero.
#pragma once

struct OBJECT;
struct Particle;
class BmdModel;

namespace CastleSiegeWorld {
// By type, shown or hidden as the siege runs or not; other types unchanged.
void ApplySiegeVisibility(OBJECT* object);
// The hooks of world 30's objects; each answers false elsewhere.
bool SetupWorldObject(OBJECT* object);
bool TickWorldObject(OBJECT* object);
// A free ambient slot: an ember around the hero, in world 55 always and in world 30 while the battle
// runs and the hero stands in its area.
bool CreateAmbientParticle(Particle* particle);
// The music (again after 1800 s or when the flag changed), the castle's ambient sounds and, while the
// battle runs, its stones and arrows around the hero.
bool UpdateAmbientEffect(int& chosenIndex, int& count);
// Breakable walls show their broken form once; always false, so the common step goes on.
bool ObjectAmbientEffect(OBJECT* object, int& chosenIndex, int& count);
// Each drawn frame: the fires' smoke by the siege flag, the banner light's pulse; true for every object
// of world 30.
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
// The objects' own mesh passes; any other body goes to DrawMonsterMesh.
bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model);
// The siege creatures' bodies: the gate and the guard stone break into pieces on action 6, the siege
// object draws more passes the higher its level, the attacking catapult carries its stone, the barrier
// shimmers; false for other models (and for the gate, whose common drawing follows).
bool DrawMonsterMesh(OBJECT* object, BmdModel* model);
}  // namespace CastleSiegeWorld
