// The executor of the hero's pending action (least form).
#include "hero/pending_action.h"

#include "data/object_records.h"

void ExecuteHeroPendingAction(CHARACTER* hero, OBJECT* /*object*/) {
    if (hero) hero->PendingAction = 0;
}
