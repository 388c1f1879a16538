// The castle-siege world's creatures: the castle gate's open and closed states and bounds, and the
// catapults' rest after a shot.
#include "world_modules/castle_siege_monsters.h"

#include "characters/character_actions.h"
#include "characters/upcalls.h"
#include "data/object_records.h"
#include "data/world_number.h"

namespace CastleSiegeWorld {
namespace {

constexpr int kGateModel = 683, kAttackingCatapultModel = 1060;
constexpr int kGateType = 277, kAttackingCatapult = 221, kDefendingCatapult = 222;
constexpr int kGateOpenBuff = 13;
constexpr int kGateOpen = 2, kRest = 0;

void SetBounds(OBJECT& o, float x, float y, float zLow, float zHigh) {
    o.BoundingBoxMin[0] = -x, o.BoundingBoxMin[1] = -y, o.BoundingBoxMin[2] = zLow;
    o.BoundingBoxMax[0] = x, o.BoundingBoxMax[1] = y, o.BoundingBoxMax[2] = zHigh;
}

}  // namespace

bool SetMonsterEquipment(CHARACTER* character, int model) {
    if (!character) return false;
    if (model == kGateModel) {
        SetBounds(character->Object, 140.0f, 140.0f, 0.0f, 300.0f);
        character->AttackCounter = 0;
        return true;
    }
    if (model == kAttackingCatapultModel) SetBounds(character->Object, 200.0f, 50.0f, -100.0f, 100.0f);
    return false;
}

bool SetMonsterAttackAction(CHARACTER* character, OBJECT* object) {
    if (!character || !object || !CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive)) return false;
    switch (character->MonsterType) {
        case kGateType: {
            const bool open = object->Buffs.IsBuffed(kGateOpenBuff);
            character->Pickable = open ? 0 : 1;
            SetAction(object, open ? kGateOpen : kRest, true);
            return true;
        }
        case kAttackingCatapult:
        case kDefendingCatapult:
            SetAction(object, kRest, true);
            return true;
        default:
            return false;
    }
}

}  // namespace CastleSiegeWorld
