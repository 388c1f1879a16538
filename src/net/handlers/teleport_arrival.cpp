// The arrival of a character that has just teleported in, shared by the relocation and viewport handlers.
#include "net/handlers/teleport_arrival.h"

#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "data/object_records.h"
#include "effects/effect_pool.h"

void StartTeleportIn(OBJECT* object) {
    if (!object) return;
    SetAction(object, 151, true);
    object->AnimationFrame = 5.0f;
    object->Alpha = 1.0f;
    SpawnEffect(32049, object->Position, object->Angle, object->Light, 0, object);
    PlaySoundEffect(118, object);
}
