// The per-hand targeted weapon skill use of class codes 1, 3, 4 and 6.
#pragma once

struct CHARACTER;
struct ITEM;

// The fixed skills on the selected character and the skills the hand item carries; true when a skill
// was used (cast, started or walked toward), so the class skill functions do not run in this tick.
// The caller has queued the hero's current slot on the selection it may attack.
bool UseTargetedSkill(CHARACTER* hero, const ITEM* handItem);
