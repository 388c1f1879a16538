// The castle-siege world's creatures: the castle gate's open and closed states and bounds, the sparks of
// blows on the gate and the guard stones, and the catapults' rest after a shot.
#include "world_modules/castle_siege_monsters.h"

#include "assets/upcalls.h"
#include "characters/character_actions.h"
#include "core/random.h"
#include "characters/upcalls.h"
#include "data/object_records.h"
#include "data/world_number.h"

namespace CastleSiegeWorld {
namespace {

constexpr int kGateModel = 683, kGuardStoneModel = 684, kAttackingCatapultModel = 1060;
constexpr int kGateType = 277, kAttackingCatapult = 221, kDefendingCatapult = 222;
constexpr int kGateOpenBuff = 13;
constexpr int kGateOpen = 2, kRest = 0;

void SetBounds(OBJECT& o, float x, float y, float zLow, float zHigh) {
    o.BoundingBoxMin[0] = -x, o.BoundingBoxMin[1] = -y, o.BoundingBoxMin[2] = zLow;
    o.BoundingBoxMax[0] = x, o.BoundingBoxMax[1] = y, o.BoundingBoxMax[2] = zHigh;
}

void Spark(int type, int subType, const OBJECT& o, float dx, float dy, float dz) {
    const float at[3] = {o.Position[0] + dx, o.Position[1] + dy, o.Position[2] + dz};
    SpawnEffect(type, at, o.Angle, o.Light, subType, nullptr, -1, 0, 0, 0, 0.0f, -1);
}

}  // namespace

void OnTargetHit(OBJECT* object) {
    if (!object || !CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive)) return;
    if (object->Type == kGateModel) {
        if (object->Buffs.IsBuffed(kGateOpenBuff)) return;
        const bool shielded = g_pHero && (g_pHero->Object.Buffs.IsBuffed(10) || g_pHero->Object.Buffs.IsBuffed(11));
        if (!shielded) Spark(327, 6, *object, 60.0f, -100.0f, 150.0f);
        for (int n = 0; n < 5; ++n) {
            const int type = 356 + Random() % 3;
            const float dz = 200.0f + static_cast<float>(Random() % 30);
            Spark(type, Random() % 2 + 1, *object, 0.0f, 0.0f, dz);
        }
    } else if (object->Type == kGuardStoneModel) {
        for (int n = 0; n < 5; ++n)
            if (Random() % 2 == 0) Spark(318, 0, *object, 0.0f, 0.0f, 200.0f + static_cast<float>(Random() % 30));
    }
}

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
