// The siege-side mark a character wears in the castle-siege world.
#include "world_modules/siege_camp_mark.h"

#include "characters/decoration_parts.h"
#include "data/object_records.h"
#include "data/world_number.h"

void SetSiegeCampMark(CHARACTER* character, int value) {
    if (!character || !CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive)) return;
    int mark = 0;
    switch (value) {
    case 14: mark = 12; break;
    case 15: mark = 6; break;
    case 16: mark = 7; break;
    case 17: mark = 8; break;
    default: return;
    }
    DeleteCharacterMarks(character);
    character->MarkKind = static_cast<uint8_t>(mark);
}

namespace CastleSiegeWorld {

// STAND-IN (world_modules): the least form, the mark goes with its buff.
void ApplyBuffMark(CHARACTER* character, int buff) {
    if (!character || buff < 14 || buff > 17 || !CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive)) return;
    DeleteCharacterMarks(character);
}

}  // namespace CastleSiegeWorld
