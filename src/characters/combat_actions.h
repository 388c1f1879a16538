// Choosing a character's attack, skill, shot, hit and death actions with their sounds, the fall of a
// body, and the action of a monster's skill.
#pragma once

struct CHARACTER;
struct OBJECT;

// Melee attack action and sound; the attack counter cycles the combo variants.
void SetCharacterAttackAction(CHARACTER* character);
void SetCharacterMagicAction(CHARACTER* character);
// A bow or crossbow shot; without either the action stays.
void SetCharacterBowAction(CHARACTER* character);
// 151 for a player body, 5 for any other.
void SetCharacterShockAction(CHARACTER* character);
// Hit action and pain sound of a received hit; nothing for a dying or mounted character, during the
// actions a hit may not break, or for no damage.
void PlayCharacterHitReaction(CHARACTER* character, int damage);
void SetCharacterDieAction(CHARACTER* character);
// The action of the monster's current skill by its place in the monster's skill row; false for the
// places 5 to 9. The skill is used up.
bool SetMonsterSkillAction(CHARACTER* character, OBJECT* object);
// One step of a falling body.
void ApplyFallStep(CHARACTER* character, OBJECT* object);
// The riding cast action by the mount alone: 82 on 7795 to 7797, 92 on 7830, else 80.
int MountCastAction(const CHARACTER* character);
// The same while riding: 80 in a safe zone whatever the mount.
int RidingCastAction(const CHARACTER* character);
// One of four actions by the mount: 7795, 7796, 7830, any other.
int ActionByMount(const CHARACTER* character, int on7795, int on7796, int on7830, int other);
