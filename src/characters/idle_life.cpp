// The idle life of NPCs and player-model figures (least form: the figures' idle actions, no idle texts).
#include "characters/idle_life.h"

#include "characters/character_actions.h"
#include "core/random.h"
#include "data/object_records.h"

void ShowNpcIdleText(CHARACTER*, OBJECT*) {}

void PickIdleVariation(CHARACTER*, OBJECT* o) {
    if (!o) return;
    const int r = Random() % 100;
    if (o->CurrentAction != 1) {
        SetAction(o, 1, true);
        return;
    }
    int action = 1;
    if (r >= 95)
        action = 199;
    else if (r >= 90)
        action = 205;
    else if (r >= 85)
        action = 193;
    else if (r >= 80)
        action = 191;
    SetAction(o, action, true);
}
