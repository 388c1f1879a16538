// The per-frame visuals of a character (least form: a monster's head turns toward its glance or target).
#include "characters/character_visuals.h"

#include "characters/idle_life.h"
#include "core/math_3d.h"
#include "data/object_records.h"

void UpdateCharacterVisuals(CHARACTER* c, OBJECT* o) {
    if (o->Kind == 2) UpdateHeadAngle(c);
    o->HeadAngle[0] = TurnAngle(o->HeadAngle[0], o->HeadTargetAngle[0], 5.0f);
    o->HeadAngle[1] = TurnAngle(o->HeadAngle[1], o->HeadTargetAngle[1], 5.0f);
}
