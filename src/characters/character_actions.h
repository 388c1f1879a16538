// Setting a character object's action (least form: the action switch the handlers and data rules use).
#pragma once

struct OBJECT;

// When the model has the action and it differs from the current one: the current action becomes the
// prior one, the action is set and its frame restarts; with blend 0 the prior frame is cleared too.
void SetAction(OBJECT* object, int action, int blend = 1);
