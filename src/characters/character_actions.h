// Setting an object's action, and choosing a character's stand and walk actions with their sounds,
// the stand request and the walk play speeds of the player model.
#pragma once

#include <cstdint>

struct CHARACTER;
struct OBJECT;

// When the model has the action and it differs from the current one: the current action becomes the
// prior one, the action is set and its frame restarts; without keepPriorFrame the prior frame is
// cleared too (no blending from the old pose).
void SetAction(OBJECT* object, int action, bool keepPriorFrame = true);
// The action request C1 0x18: the direction of the heading (degrees) and the action, sent plain.
void SendActionRequest(float heading, uint8_t action);
// Resets the run counter, sets the stand action (by body, mount, wings, weapons, class, safe zone,
// world and buff 26, which also tells the server once), and now and then plays an idle sound.
void SetCharacterStandAction(CHARACTER* character);
// Advances the run counter, writes the walk play speeds of the player model, sets the walk or run
// action and plays the walk sounds.
void SetCharacterWalkAction(CHARACTER* character);
