// When an attack or skill in progress is released, the visuals of its wind-up, and the death sparks
// of action 6.
#pragma once

struct CHARACTER;
struct OBJECT;

// Sets g_AttackReleaseFrame for this character's attack and, for many skills, moves AttackTime to the
// release once the body's animation shows the blow landing; draws the wind-up of a few skills.
void UpdateCharacterSkillEffects(CHARACTER* character, OBJECT* body);
// 1 when a player body swings with its left hand (actions 41 and 42), else 0: the Weapon index of
// the attack hand.
int IsLeftHandAttackAction(const OBJECT* body);
// While action 6 passes frame 8: twenty sparks around the body, which turns white.
void SpawnActionBoneSparks(OBJECT* body);
// The point at the object's bone moved by the local offset, in world units; false when the model
// lacks the bone (the point is then the object's position).
bool GetBoneWorldPosition(OBJECT* object, int bone, const float offset[3], float out[3]);
// in moved by a random whole number in [-range, range] on each axis.
void RandomOffsetPosition(const float in[3], int range, float out[3]);
