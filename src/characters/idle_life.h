// The scripted body motions of a character: spin and push-back, the death fade and flight, the head
// turn of monsters, the idle life of NPCs and player-model figures, and the hero's timed counters.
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

// The hero's three timed counters run down; a counter at 0 clears its flag bit, and while the
// second is 0 the damage values are recomputed without the timed bonus. Nothing for other records.
void UpdateHeroTimers(CHARACTER* character);
// Now and then an NPC of a few models says its line in a speech balloon.
void ShowNpcIdleText(CHARACTER* character, OBJECT* object);
// The next idle action of a figure whose action ended: back to 1 from any other action; from 1
// mostly 1 again, sometimes one of the gestures 191, 193, 205 or 199; then the figure's line of the
// world goes into its speech balloon.
void PickIdleVariation(CHARACTER* character, OBJECT* object);
