// What the behaviour worlds share: chances, bone positions, the emitters and embers of the fire fields and
// arenas, and the hero's distance.
#pragma once

struct OBJECT;
class BmdModel;

// True on one draw in n of the game's random source.
bool OneIn(int n);
// The world position of a bone of the shared bone buffer the renderer has just filled, moved by a local
// offset when one is given; false, and out left as it was, for a bone the model does not have.
bool SharedBonePosition(BmdModel* model, int bone, float out[3], const float* offset = nullptr);
struct Particle;

// The fire emitter's frame: a flare at the object and one of the three flame particles.
void SpawnFireEmitter(OBJECT* object);
// The invisible emitters 0 to 6 of the fire fields (the PK field and the second arena): waterfall, sparks,
// smoke, red mist, spark ribbons, grey sparks and fire; each hides its model. False for another type.
bool DrawFieldEmitter(OBJECT* object);
// An ember drifting around the hero (none without a hero), turning at random when asked; its light is
// the caller's. False when it filled nothing.
bool FillDriftingEmber(Particle* particle, bool turns);
void SetRedLight(Particle* particle);
// The arenas' sparkle set in a light: one of three sparkles and always the first.
void SpawnSparkles(OBJECT* object, const float light[3]);
// One in three, a pale flare somewhere within the object's scale × 60.
void SpawnFlareDrift(OBJECT* object);
// The arenas' blue sparkles (type 47) and flare drift (48); false for another type.
bool DrawSparkleOrFlare(OBJECT* object);
// Mist of the object's scale, owned by it, while it has not yet had its first tick (its tick hides it).
void SpawnMistBeforeTheFirstTick(OBJECT* object, int count, int subType, float grey);
// The fire fields' blocks 67 and 68: a scrolled body, a red chrome glow of the given strength and two red
// flares at bone 6; block 67 waits at its first frame until a 2-in-1000 draw lets it swing once, and
// smokes (the given sub-type) as it swings; 68 smokes in frames 7 to 13.
void DrawSwingingBlock(OBJECT* object, BmdModel* model, float glow, int swingSmoke);
// How far the object stands from the hero in the ground plane (0 without a hero).
float HorizontalDistanceFromHero(const OBJECT* object);
