// The Korvath monsters' look that follows their buffs 2 and 4.
#include "world_modules/korvath_buff_look.h"

#include "data/object_records.h"

namespace KorvathWorld {

// STAND-IN (world_modules): only the buff set changes.
void UpdateMonsterBuffLook(OBJECT* object) {
    constexpr int kPlayerModel = 1129;
    if (!object || object->Type == kPlayerModel) return;
    if (object->Buffs.IsBuffed(4)) object->Buffs.UnregisterBuff(4);
    else if (object->Buffs.IsBuffed(2)) object->Buffs.UnregisterBuff(2);
}

}  // namespace KorvathWorld
