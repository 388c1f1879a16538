// The actions picked by what each hand holds: the cast of skill 76, and the hit, run and walk on mount 7830.
#pragma once

struct CHARACTER;
struct OBJECT;

// Each sets the action on the character's own body, keeping the prior frame; the object argument
// is the caller's view of that body and is not used otherwise.
void SetActionByWeaponsA(CHARACTER* character, OBJECT* object);  // cast of skill 76
void SetActionByWeaponsB(CHARACTER* character, OBJECT* object);  // hit reaction on mount 7830
void SetActionByWeaponsC(CHARACTER* character, OBJECT* object);  // run on mount 7830
void SetActionByWeaponsD(CHARACTER* character, OBJECT* object);  // walk on mount 7830

// Mounted variants of the skill actions, for the followers of a mounted owner.
bool IsMountSkillAction(int action);
bool IsMount7830SkillAction(int action);
