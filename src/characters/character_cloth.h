// The cloth sets of characters, monsters and worn parts: which pieces an owner gets, how the armour
// piece follows the armour, stepping and drawing a set, and releasing it.
#pragma once

struct CHARACTER;
struct OBJECT;
struct CharacterPart;
class CPhysicsCloth;

// Room of every grid-cloth array, the most pieces any set counts: a set made for one class and
// later adjusted for another never reaches past its array.
constexpr int CLOTH_ARRAY_ROOM = 6;

// Any argument may be null. The object's cloth array is released and deleted; each of the six body
// parts' and the given part's cloth objects are released and deleted.
void DeleteCharacterCloth(CHARACTER* character, OBJECT* object, CharacterPart* part);

// Piece i of the object's cloth array, of the class it was made with; null when the object has none.
CPhysicsCloth* GetObjectCloth(OBJECT* object, int index);

// The cape set of a caped character or monster by base class, wing and armour (the object must
// have no cloth yet).
void CreateCapeCloth(CHARACTER* character, OBJECT* object);
// Base class 4 only: piece 3 follows the armour of the set made earlier.
void UpdateArmourCloth(CHARACTER* character, OBJECT* object);
// The cloth of the monster types that wear one (mesh-bound or grid); false for any other type. A
// mesh-bound cloth takes its vertices from the transformed-vertex buffer: transform the model first.
bool CreateMonsterCloth(CHARACTER* character, OBJECT* object);
// The two pieces of the player body with skin 194.
void CreateSkinCloth(OBJECT* object);
// The time step of every cloth in a drawn frame (a frozen cloth is stepped with 0).
constexpr float CLOTH_FRAME_STEP = 0.005f;

// Steps every counted piece that was made (five steps of step) and draws it in colour (null: white);
// bit i of skipPieces leaves piece i alone. A torn piece deletes all cloth of the owner (the next draw
// makes it again) and answers false.
bool RenderObjectCloth(CHARACTER* character, OBJECT* object, const float* colour, unsigned skipPieces = 0,
                       float step = CLOTH_FRAME_STEP);
// The cape of the renderer's cape pass: made at the first draw, adjusted to the armour on later
// draws, then (when draw) stepped and drawn as RenderObjectCloth does; while the character pass holds
// its capes (cloth_batch.h) they are stepped and drawn at the end of the pass.
void RenderCharacterCape(CHARACTER* character, OBJECT* object, const float* colour, bool draw = true,
                         unsigned skipPieces = 0, float step = CLOTH_FRAME_STEP);

// The pants models whose part record carries a mesh-bound cape.
bool IsPantsCapeModel(int model);
// The part renderer's cape of a pants part drawn on object: made when the record has none, stepped
// and written into the transformed-vertex buffer (call after the model's vertices are transformed
// with world placement, before its meshes are drawn). A record holding a cloth while its model is
// not a caped pants model loses it.
void RenderPartCloth(OBJECT* object, CharacterPart* part, int model);
