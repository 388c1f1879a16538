// The effects monsters and NPCs add to their bodies when drawn: extra glowing passes, glows at bones,
// particles, lightning, carried models and cloths, keyed by monster type and by model number.
#pragma once

struct CHARACTER;
struct OBJECT;

// The three bone matrices that the two-bodied monster type 77 leaves for its behaviour: bones 23 and
// 14 of its second body, then bone 24 of its first.
extern float g_TwinBodyBones[3][3][4];

// Before the worn parts, by monster type: extra body passes, glows, cloths and carried models.
void RenderMonsterTypeEffects(CHARACTER* character, OBJECT* object, bool highlight);
// The ground ring of monster types 232 and 233, drawn after their shadow.
void RenderMonsterGroundRing(OBJECT* object);
// Before the worn parts, by model number (737 and 1095).
void RenderModelEffectsBeforeParts(CHARACTER* character, OBJECT* object);
// After the weapons, by model number; false for a model without effects of its own.
bool RenderModelEffects(CHARACTER* character, OBJECT* object);

