// The castle-siege world's creatures: the castle gate's open and closed states and bounds, the sparks of
// blows on the gate and the guard stones, the catapults' rest after a shot, and the guards' alert.
#include "data/effect_type_numbers.h"
#include "world_modules/castle_siege_monsters.h"

#include <cmath>
#include <cstdio>

#include "assets/monster_models.h"
#include "assets/npc_models.h"
#include "assets/upcalls.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "core/random.h"
#include "characters/upcalls.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world/upcalls.h"
#include "world_modules/castle_siege_state.h"

namespace CastleSiegeWorld {
namespace {

// Creates the siege creatures from a table and runs the ones with behaviour of their own.
// SpawnMonster opens the model, creates the character and applies its table row. The guards keep
// their state in the object's user fields and share one alert state: UpdateGuard raises them and
// lets them stand down, PickMonsterAction starts an attack, and SetMonsterAttackAction brings them
// back to watch afterwards. The gate is open while its object carries buff 13, which decides its
// action, whether it can be picked and whether blows make sparks.
constexpr int kGateModel = 683, kAttackingCatapultModel = 1060;
constexpr int kGateType = 277, kAttackingCatapult = 221, kDefendingCatapult = 222;
constexpr int kGateOpenBuff = 13;
constexpr int kGateOpen = 2, kRest = 0;
constexpr int kGuardTypeA = 286, kGuardTypeB = 287, kGuardModelA = 686, kGuardModelB = 687;
constexpr int kGuardAttack = 5, kGuardOnWatch = 4, kGuardTurn = 2;
constexpr int kAlerted = 2, kAlertTicks = 300;
constexpr float kGuardSight = 500.0f;
constexpr int kPlayerKind = 1;

// The guard's own state: whether it is up (0 down, 1 on watch, 3 attacking) and its ticks left.
uint8_t& GuardActive(OBJECT& o) { return o.UserByte1; }
// Goes down by one on each UpdateGuard call. For a guard that is down it is set to 0 first, so it
// rests at -1.
int32_t& GuardCountdown(OBJECT& o) { return o.UserInt1; }

bool IsGuard(const CHARACTER& c) { return c.MonsterType == kGuardTypeA || c.MonsterType == kGuardTypeB; }

// A guard's action set outright, from its first frame.
void SetGuardAction(OBJECT& o, int action) {
    // The prior action and frame are overwritten too, so nothing of the old pose remains to blend
    // from.
    o.CurrentAction = o.PriorAction = static_cast<uint16_t>(action);
    o.AnimationFrame = o.PriorAnimationFrame = 0.0f;
}

// The alert state is shared, so one guard raised by a player raises the others at their next
// UpdateGuard.
void RaiseGuard(OBJECT& o) {
    SetGuardAction(o, kGuardOnWatch);
    SetGuardAlertState(kAlerted);
    GuardActive(o) = 1;
    GuardCountdown(o) = kAlertTicks;
}

// The siege creatures the server places, with the model each stands on: an NPC model (opened by
// slot), a monster model (610 + its number) or, for type 104, world-object model 11 (nothing to open).
enum class Opened { Nothing, Npc, Monster };
// One row per monster type, read by SpawnMonster. The opened field picks which loader runs before
// the character is created, and a row without keepWeapons has both weapon slots emptied.
struct SiegeKind {
    int type, model;
    Opened opened;
    const char* name;  // code page 949; null keeps the name the monster table gives
    float scale;       // 0 keeps the model's own
    float outline;     // 0 keeps the default
    bool noShadow, keepWeapons, notPickable;
    int blendMesh;     // -1 none
    bool effect359;    // the standing glow under it
};
constexpr float kKeep = 0.0f;
// In the names of 217 and 218 the closing digit stands in a literal of its own, because right
// after \xC7 it would be read as one more digit of the hex escape.
const SiegeKind kSiegeKinds[] = {
    {104, 11, Opened::Nothing, nullptr, kKeep, kKeep, true, true, false, -1, false},
    {215, 1067, Opened::Npc, "\xBF\xD5\xB0\xFC", 1.52f, kKeep, true, false, true, -1, false},
    {216, 1064, Opened::Npc, "\xBF\xD5\xB0\xFC", kKeep, kKeep, true, false, false, -1, false},
    {217, 1065, Opened::Npc, "\xBF\xD5\xB0\xFC \xB9\xDF\xC6\xC7" "2", kKeep, kKeep, false, false, false, -1, false},
    {218, 1065, Opened::Npc, "\xBF\xD5\xB0\xFC \xB9\xDF\xC6\xC7" "1", kKeep, kKeep, false, false, false, -1, false},
    {219, 1063, Opened::Npc, "\xBC\xBA\xB9\xAE \xBD\xBA\xC0\xA7\xC4\xA1", 1.1f, kKeep, false, false, false, -1, false},
    {220, 687, Opened::Monster, "\xBB\xE7\xB3\xC9\xC5\xCD \xB9\xAE\xC1\xF6\xB1\xE2", 1.1f, kKeep, false, false, false, -1, false},
    {221, 1060, Opened::Npc, nullptr, 0.8f, 1.03f, true, false, false, -1, false},
    {222, 1061, Opened::Npc, nullptr, 0.8f, 1.03f, true, false, false, -1, false},
    {223, 1062, Opened::Npc, "\xBF\xF8\xB7\xCE\xBF\xF8", 1.1f, kKeep, false, false, false, -1, false},
    // Five bytes, the last the start of an unfinished character, as the server's table has it.
    {224, 1066, Opened::Npc, "\xB1\xC0\xA7\xBA\xB4", 1.0f, kKeep, false, false, false, -1, false},
    {277, 683, Opened::Monster, nullptr, 1.0f, kKeep, true, false, false, -1, false},
    {278, 696, Opened::Monster, nullptr, 1.0f, kKeep, true, false, false, 3, true},
    {283, 684, Opened::Monster, nullptr, 1.0f, 1.03f, true, false, false, -1, true},
    {285, 684, Opened::Monster, nullptr, 1.0f, kKeep, true, false, false, -1, false},
    {286, 686, Opened::Monster, nullptr, 1.0f, kKeep, false, false, false, -1, false},
    {287, 687, Opened::Monster, nullptr, 1.0f, kKeep, false, false, false, -1, false},
    {288, 689, Opened::Monster, nullptr, 1.0f, 1.04f, true, false, false, -1, false},
};
constexpr int kCrownStandA = 217, kCrownStandB = 218, kClerk = 224, kGuardB = 287, kGuardStone = 283,
              kWatcher = 288;
// Has to equal the constant of the same name in castle_siege_monster_visuals.cpp, or a stand would
// jump from its spawn height at the first DrawMonsterSkill in peace.
constexpr float kStandLowered = 100.0f;

// x and y are half widths around the object's position, so the gate's 140 makes a box 280 wide;
// the two z values are taken as given.
void SetBounds(OBJECT& o, float x, float y, float zLow, float zHigh) {
    o.BoundingBoxMin[0] = -x, o.BoundingBoxMin[1] = -y, o.BoundingBoxMin[2] = zLow;
    o.BoundingBoxMax[0] = x, o.BoundingBoxMax[1] = y, o.BoundingBoxMax[2] = zHigh;
}

// The offsets are along the world's axes and don't turn with the object's angle.
void Spark(int type, int subType, const OBJECT& o, float dx, float dy, float dz) {
    const float at[3] = {o.Position[0] + dx, o.Position[1] + dy, o.Position[2] + dz};
    SpawnEffect(type, at, o.Angle, o.Light, subType, nullptr, -1, 0, 0, 0, 0.0f, -1);
}

}  // namespace

void OnTargetHit(OBJECT* object) {
    if (!object || !CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive)) return;
    if (object->Type == kGateModel) {
        // An open gate gives no sparks at all.
        if (object->Buffs.IsBuffed(kGateOpenBuff)) return;
        // With buff 10 or 11 on the hero the front spark is left out, while the five in the loop
        // still come. Without a hero the front spark is made.
        const bool shielded = g_pHero && (g_pHero->Object.Buffs.IsBuffed(10) || g_pHero->Object.Buffs.IsBuffed(11));
        if (!shielded) Spark(327, 6, *object, 60.0f, -100.0f, 150.0f);
        for (int n = 0; n < 5; ++n) {
            // Picks one of the types 356, 357 and 358, with subtype 1 or 2, at a height from 200
            // to 229.
            const int type = 356 + Random() % 3;
            const float dz = 200.0f + static_cast<float>(Random() % 30);
            Spark(type, Random() % 2 + 1, *object, 0.0f, 0.0f, dz);
        }
    } else if (object->Type == MODEL_GUARD_STONE) {
        // Each round is an even chance, so a blow on the guard stone makes anything from no spark
        // to five.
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
    // The catapult gets its bounds here too, but the answer stays false; only the gate answers
    // true.
    if (model == kAttackingCatapultModel) SetBounds(character->Object, 200.0f, 50.0f, -100.0f, 100.0f);
    return false;
}

bool SetMonsterAttackAction(CHARACTER* character, OBJECT* object) {
    if (!character || !object || !CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive)) return false;
    if (IsGuard(*character)) {
        const int action = object->CurrentAction;
        // A guard that was attacking goes back on watch with a full countdown and renews the
        // shared alert. One on watch or turning starts the watch action over, and one at rest
        // stays at rest.
        if (action == kGuardAttack) RaiseGuard(*object);
        else if (action == kGuardOnWatch || action == kGuardTurn) SetGuardAction(*object, kGuardOnWatch);
        else if (action == kRest) SetGuardAction(*object, kRest);
        else return false;
        return true;
    }
    switch (character->MonsterType) {
        case kGateType: {
            // The buff is read afresh each time: open means action 2 and not pickable, closed
            // means action 0 and pickable again.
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

// Gives null outside a siege world, for a type the table doesn't hold, and when the character
// can't be created, so callers must check the result.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) {
    if (!CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive)) return nullptr;
    const SiegeKind* kind = nullptr;
    for (const SiegeKind& k : kSiegeKinds)
        if (k.type == type) kind = &k;
    if (!kind) return nullptr;
    if (kind->opened == Opened::Npc) OpenNpcModel(kind->model);
    // Table models count from 610 for monsters: type 277 has model 683 and opens monster model 73.
    // This comes before CreateCharacter, which is given the same model.
    if (kind->opened == Opened::Monster) OpenMonsterModel(kind->model - 610);
    // The tiles are cut to one byte, so a coordinate has to lie in 0 to 255; 256 would become 0.
    CHARACTER* c = CreateCharacter(key, kind->model, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f);
    if (!c) return nullptr;
    OBJECT& o = c->Object;
    c->NoPushBack = 1;
    // snprintf cuts a name that is too long for the field and still ends it with a null.
    if (kind->name) std::snprintf(c->Name, sizeof c->Name, "%s", kind->name);
    if (kind->scale != kKeep) o.Scale = kind->scale;
    if (kind->outline != kKeep) o.OutlineScale = kind->outline;
    if (kind->noShadow) o.CastShadow = 0;
    if (kind->notPickable) c->Pickable = 0;
    if (!kind->keepWeapons) c->Weapon[0].Type = c->Weapon[1].Type = -1;
    if (kind->blendMesh >= 0) o.BlendMesh = kind->blendMesh;
    if (type == kClerk) o.Skin = 10 + Random() % 2;
    if (type == kGuardB) o.Skin = 30;
    // A stone made in peace starts hidden; DrawMonsterMesh sets the value back to -1 when it draws
    // the stone in battle.
    if (type == kGuardStone) o.HiddenMesh = IsCastleSiegeInProgress() ? -1 : -2;
    if (type == kWatcher) o.HiddenMesh = -1;
    // The crown's stands sink out of reach while no battle runs.
    if (type == kCrownStandA || type == kCrownStandB) {
        // The base must be stored before the stand is lowered. Stored afterwards, it would already
        // be 100 too low, and DrawMonsterSkill would take off another 100 in peace.
        CrownStandBaseHeight(o) = o.Position[2];
        if (!IsCastleSiegeInProgress()) o.Position[2] -= kStandLowered;
    }
    if (kind->effect359) SpawnEffect(EFFECT_AURORA, o.Position, o.Angle, o.Light, 0, &o, 120, 0, 0, 0, 0.0f, -1);
    return c;
}

// Tests the model and not the monster type, and neither the world nor the guard's present state
// matters.
bool PickMonsterAction(CHARACTER* character, OBJECT* object) {
    if (!character || !object || (object->Type != kGuardModelA && object->Type != kGuardModelB)) return false;
    GuardActive(*object) = 3;
    SetGuardAction(*object, kGuardAttack);
    return true;
}

void UpdateGuard(CHARACTER* character, OBJECT* object) {
    if (!character || !object || !IsGuard(*character) || !CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive))
        return;
    OBJECT& o = *object;
    // A guard that is down rises when a player stands in its lane or when another guard has set
    // the alert. It starts with 300 ticks, and the decrement below already makes that 299 in the
    // same call.
    if (GuardActive(o) == 0) {
        GuardCountdown(o) = 0;
        if (IsPlayerNear(&o, 1, kGuardSight) || GuardAlertState() == kAlerted) RaiseGuard(o);
    }
    // An attacking guard never stands down here. One on watch is tested once its countdown is
    // below 0 or the shared alert has been cleared: raised at 300, it reaches -1 after 301 calls
    // and is tested in the next one. A player still in the lane gives it 300 more.
    if (o.CurrentAction != kGuardAttack && GuardActive(o) != 0 && (GuardCountdown(o) < 0 || GuardAlertState() == 0)) {
        if (IsPlayerNear(&o, 1, kGuardSight)) {
            GuardCountdown(o) = kAlertTicks;
            SetGuardAlertState(kAlerted);
        } else {
            SetGuardAction(o, kRest);
            GuardActive(o) = 0;
            // Clearing the shared alert makes the other guards on watch check their own lanes at
            // their next update, and those that see no player stand down as well.
            SetGuardAlertState(0);
        }
    }
    --GuardCountdown(o);
}

bool IsPlayerNear(const OBJECT* object, int mode, float range) {
    if (!object) return false;
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        const OBJECT& p = g_Characters[i].Object;
        if (p.Kind != kPlayerKind || p.Type != MODEL_PLAYER || !p.Visible) continue;
        // Object minus player, so a positive dy means that the player stands at the lower Y.
        const float dx = object->Position[0] - p.Position[0], dy = object->Position[1] - p.Position[1];
        // Mode 1 is a narrow lane on one side: less than 1 unit off in X and up to the range in Y.
        // For a guard at Y 1000 with range 500, a player at Y 700 counts and one at Y 1100
        // doesn't. Modes other than 0 and 1 use the flat distance, without height.
        const bool near = mode == 0   ? dx < range && dy < 100.0f
                          : mode == 1 ? std::fabs(dx) < 1.0f && dy > 0.0f && dy < range
                                      : std::hypot(dx, dy) < range;
        if (near) return true;
    }
    return false;
}

}  // namespace CastleSiegeWorld
