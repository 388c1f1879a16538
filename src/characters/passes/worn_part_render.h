// Drawing one part a character wears (weapon, back item, wings, mount, ornament, hand model) on a bone
// of its skeleton, and the per-model part objects that the parts are drawn through.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;
struct CharacterPart;

constexpr int MAX_PART_OBJECTS = 8192;

// The part object of a model number below 8192 (shared by every wearer of the model); null above.
OBJECT* GetPartObject(int model);

// Held: the part follows its link bone with the offset in the bone's frame. Mounted: it is fixed to
// the bone by the model's local placement (for model 587 the offset holds its angles). The right
// hand flag is false only for the left weapon of a pair.
void RenderCharacterPart(float offsetX, float offsetY, float offsetZ, CHARACTER* character, CharacterPart* part,
                         int model, int level, int option, bool mounted, bool scaleVertices, uint32_t extraFlags,
                         bool rightHand);

// The local placement of a mounted model (angles in degrees, translation), first matching row.
void GetMountedPlacement(int model, int monsterType, float angles[3], float translation[3]);
