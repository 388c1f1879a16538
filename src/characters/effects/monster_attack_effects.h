// The effects and sounds of a monster's attack tick by monster type, and those that link it to its target.
#pragma once

struct CHARACTER;

// One tick of an attack in progress (AttackTime not 0); the answer is not used.
bool UpdateMonsterBehaviour(CHARACTER* c);
