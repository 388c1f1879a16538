// The character frame passes: the logic pass over the table every tick, the render pass every frame,
// and the small services around them (the forward step, the bone points of an object).
#pragma once

struct CHARACTER;
struct OBJECT;
class BmdModel;

// Rebuilds the occupied-tile bits, refreshes every record's view flag, updates records 0..399 in
// index order and ages the swing trails.
void MoveCharacters();
// One live character's logic step: view flag, path, actions, visuals, the siege position fix.
void UpdateCharacter(CHARACTER* character);
// Draws every live, visible record; a hidden hero is neither drawn nor pickable.
void RenderCharacters();

// Moves the body forward along its facing by its move speed and puts it on the ground (above it on
// the flying mount 7796 outside a safe zone).
void MoveCharacterForward(CHARACTER* character);
// How far the flying mount 7796 lifts the character off the ground outside a safe zone: 90 in worlds
// 8 and 10, else 30; 0 on any other helper and before a world is active.
float MountLift(const CHARACTER* character);
// BonePoints from up to six bones: a → 1, b → 0 always; c → 3, d → 2, e → 5, f → 4 unless -1.
void UpdateObjectBonePoints(OBJECT* object, BmdModel* model, int a, int b, int c, int d, int e, int f);
