// The per-frame visuals of a character: model record, safe zone, head turn, weapon and monster lights,
// sparks, ribbons and particles at bones, texture scrolling, the hero's footsteps and water splashes.
#pragma once

struct CHARACTER;
struct OBJECT;

void UpdateCharacterVisuals(CHARACTER* character, OBJECT* object);
// One footstep of the hero, its sound chosen by the world and the ground under the hero.
void PlayFootstepSound();
// During action 2: one spark on the ground near the object.
void SpawnActionGroundSparks(OBJECT* object);
