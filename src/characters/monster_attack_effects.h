// The effects and sounds of a monster's attack tick by monster type, and those that link it to its target.
#pragma once

struct CHARACTER;

// Bone matrices of the type-77 monster drawn last, kept by its renderer for its target effects:
// slot 0 and 1 of its second model, slot 2 of its own.
extern float g_MonsterSavedBones[3][3][4];

// One tick of an attack in progress (AttackTime not 0); the answer is not used.
bool UpdateMonsterBehaviour(CHARACTER* c);
