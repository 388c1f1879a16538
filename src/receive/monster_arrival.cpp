// The arrival of monsters and summoned creatures that the viewport messages report as newly created.
#include "receive/monster_arrival.h"

#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "core/random.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "world_behaviours/direction.h"

// The action is set and taken as the prior one too, so the arrival does not blend from an old action.
static void SetArrivalAction(OBJECT& o, int action) {
    SetAction(&o, action);
    o.PriorAction = static_cast<uint16_t>(action);
}

// In the ZozAvuz event's state 3 the altar monsters stand at once.
static void PlaySummonArrival(OBJECT& o) {
    if (CDirection::GetInstance()->m_MVP1STDirection.m_iState == 3) {
        o.Alpha = 1.0f;
        return;
    }
    o.Alpha = 0.0f;
    float position[3] = {o.Position[0] + 20.0f, o.Position[1] + 20.0f, o.Position[2]};
    const float widths[4] = {60.0f, 50.0f, 50.0f, 60.0f};
    for (float width : widths)
        SpawnRibbon(32135, position, position, o.Angle, 7, &o, width + static_cast<float>(Random() % 10));
    for (int i = 0; i < 3; ++i) SpawnParticle(32105, o.Position, o.Angle, o.Light, 1, 5.0f, &o);
    float raised[3] = {o.Position[0], o.Position[1], o.Position[2] + 120.0f};
    for (int i = 0; i < 4; ++i) SpawnRibbon(32134, raised, raised, o.Angle, 17, &o, 10.0f);
}

void PlayMonsterAppearance(CHARACTER* character) {
    if (!character) return;
    OBJECT& o = character->Object;
    switch (character->MonsterType) {
    case 21:
        SetArrivalAction(o, 1);
        o.Alpha = 1.0f;
        PlaySoundEffect(19);
        break;
    case 44:
        SetArrivalAction(o, 1);
        o.Alpha = 1.0f;
        PlaySoundEffect(334);
        break;
    case 53:
    case 54:
        character->SparkleTimer = 60;
        SetArrivalAction(o, 1);
        o.Alpha = 1.0f;
        break;
    case 85: case 91: case 97: case 114: case 120: case 126:
        PlaySoundEffect(371);
        break;
    case 340: case 341: case 344: case 345: case 440:
        PlaySummonArrival(o);
        break;
    case 362:
    case 363:
        SetArrivalAction(o, 7);
        o.Alpha = 0.0f;
        break;
    default:
        if (o.Type == MODEL_PLAYER) {
            SetArrivalAction(o, 229);
            o.Alpha = 1.0f;
        } else {
            o.Alpha = 0.0f;
        }
        break;
    }
}
