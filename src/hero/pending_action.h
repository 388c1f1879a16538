// The executor of the hero's pending action (least form: the hero stands and the action is done).
#pragma once

struct CHARACTER;
struct OBJECT;

// Pending actions: 0 none, 1 pick up, 2 talk, 3 attack, 4 sit or lean, 5 cast the queued skill.
void ExecuteHeroPendingAction(CHARACTER* hero, OBJECT* object);
