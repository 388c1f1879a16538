// The action sounds of the modules' own monsters: an idle sound now and then, each attack once.
#include "world_modules/module_monster_sounds.h"

#include "assets/sound_effects.h"
#include "core/random.h"
#include "data/object_records.h"

int32_t& MonsterSoundFlag(OBJECT* o) { return o->UserInt3; }

int TakeMonsterSound(OBJECT* o, const int idle[2], std::initializer_list<ActionSound> sounds) {
    const int action = o->CurrentAction;
    if ((action == 2 || action == 10) && Random() % 15 == 0) PlaySoundEffect(idle[Random() % 2]);
    for (const ActionSound& s : sounds) {
        if (s.action != action || !s.sound) continue;
        if (MonsterSoundFlag(o)) return 0;
        MonsterSoundFlag(o) = 1;
        return s.sound;
    }
    return 0;
}

void ClearMonsterSoundWhenStanding(OBJECT* o) {
    if (o->CurrentAction == 0 || o->CurrentAction == 1) MonsterSoundFlag(o) = 0;
}
