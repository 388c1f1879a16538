// The Korvath monsters' look that follows their buffs 2 and 4.
#include "world_modules/korvath_buff_look.h"

#include "data/model_numbers.h"
#include "data/object_records.h"
#include "world_modules/korvath_monsters.h"

namespace KorvathWorld {

// The ended shield is marked for the next mesh pass, which shows it breaking (ApplyBuffEndLook).
void UpdateMonsterBuffLook(OBJECT* object) {
    if (!object || object->Type == MODEL_PLAYER) return;
    if (object->Buffs.IsBuffed(4)) {
        BuffEndMark(object) = 33;
        object->Buffs.UnregisterBuff(4);
    } else if (object->Buffs.IsBuffed(2)) {
        BuffEndMark(object) = 34;
        object->Buffs.UnregisterBuff(2);
    }
}

}  // namespace KorvathWorld
