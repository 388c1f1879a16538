// The scripted body motions of a character: spin and push-back, the death fade and flight, the head
// turn of monsters, and the idle life of NPCs and player-model figures (no idle texts yet).
#pragma once

struct CHARACTER;
struct OBJECT;
class BmdModel;

// Spin, push-back slide toward the target tile and the bounce of model 288.
void UpdateCharacterPushBack(CHARACTER* character, OBJECT* object);
// One tick of the death sequence (nothing while Dying is 0): fade in, then sink and fade out; a
// record other than the hero's is released once its alpha drops below 0.01.
void UpdateCharacterDeath(CHARACTER* character, OBJECT* object, BmdModel* model);
// One step of the ballistic flight of a dead body from its flight start position.
void UpdateDeathFlight(CHARACTER* character, OBJECT* object);
// A standing monster now and then glances aside; a walking one looks at its target.
void UpdateHeadAngle(CHARACTER* character);
// Turns the head toward the target when it lies within 90 degrees of the facing.
void LookAtCharacter(OBJECT* object, OBJECT* target);

// NPC speech balloons (least form: none are shown yet).
void ShowNpcIdleText(CHARACTER* character, OBJECT* object);
// The next idle action of a figure whose action ended: back to 1 from any other action; from 1
// mostly 1 again, sometimes one of the gestures 191, 193, 205 or 199.
void PickIdleVariation(CHARACTER* character, OBJECT* object);
