// The play speeds of the player model's attack and skill actions, the per-tick animation step of a
// character, and what a character does when a one-shot action has played through.
#pragma once

struct CHARACTER;
struct OBJECT;
class BmdModel;

// Writes the play speed of one action of the shared player model (nothing when it lacks the action).
void SetPlayerActionSpeed(int action, float speed);
// The attack and skill actions of the player model at the hero's attack and magic speed.
void UpdateAttackAnimationSpeeds();
// One tick of the body's animation: true while the action runs, false when it has played through
// or is frozen (buffs 61 and 72).
bool AnimateCharacter(CHARACTER* character, OBJECT* object);
// The per-tick step with the choice that follows an action that has played through; the model is
// the body's model record, prepared for it by the caller.
void AdvanceCharacterAnimation(CHARACTER* character, OBJECT* object, BmdModel* model);
void EndPlayerAction(CHARACTER* character, OBJECT* object);
void EndMonsterAction(CHARACTER* character, OBJECT* object);
