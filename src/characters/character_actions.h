// Setting a character object's action and choosing a character's stand action (least form: the
// action switch, and the stand action without weapons, mounts or buffs).
#pragma once

struct CHARACTER;
struct OBJECT;

// When the model has the action and it differs from the current one: the current action becomes the
// prior one, the action is set and its frame restarts; with blend 0 the prior frame is cleared too.
void SetAction(OBJECT* object, int action, int blend = 1);
// Players stand by class (1; 2 for base class 2, 3 for base class 5, 283 for base class 6);
// monsters and NPCs take action 0.
void SetCharacterStandAction(CHARACTER* character);
