// What the castle siege does for the catapult stones that land in it: the strike on breakable objects and
// the knock-back of the hero and of the players around an impact.
#include "world_modules/castle_siege_strikes.h"

#include <cmath>

#include "characters/action_inputs.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "characters/hand_table_actions.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "world/world_objects.h"
#include "world_modules/castle_siege_state.h"

namespace CastleSiegeWorld {
namespace {

constexpr int kKnockBackAction = 141;
// The object kind of the characters taking part in the castle battle.
constexpr int kBattleKind = 128;

constexpr float kGrazeDamage = 0.3f, kStrikeDamage = 1.0f, kBreakingDamage = 5.0f;
// The sub-type and hidden-mesh value by which the stone's update sees that it struck.
constexpr int kStruck = 99, kStruckLife = 15;
constexpr uint8_t kBroken = 99;

void Wear(OBJECT* o, float damage) {
    if (o->DamageState != 0) return;
    o->Timer += damage;
    if (o->Timer >= kBreakingDamage) o->DamageState = kBroken;
}

bool Within(const OBJECT& o, const float point[3], float radius) {
    return IsWithinRange2D(point[0], point[1], o.Position, radius);
}

}  // namespace

bool HitObjectsInBlock(OBJECT* effect, float range, float height, bool touchOnly) {
    const int column = static_cast<int>(effect->Position[0] / OBJECT_BLOCK_SIZE);
    const int row = static_cast<int>(effect->Position[1] / OBJECT_BLOCK_SIZE);
    if (effect->Position[0] < 0.0f || effect->Position[1] < 0.0f || column >= OBJECT_BLOCK_COUNT ||
        row >= OBJECT_BLOCK_COUNT)
        return false;
    for (OBJECT* o = g_ObjectBlocks[column * OBJECT_BLOCK_COUNT + row].Head; o; o = o->Next) {
        if (!o->Live || o->HiddenMesh != -1 || !o->Destructible) continue;
        if (!Within(*o, effect->Position, range)) continue;
        if (!touchOnly && !(std::fabs(effect->Position[2] - o->Position[2]) < height)) continue;
        Wear(o, touchOnly ? kGrazeDamage : kStrikeDamage);
        if (touchOnly) return true;
        effect->UserInt2 = kStruckLife;  // the effect's life left
        effect->Skin = kStruck;
        effect->HiddenMesh = kStruck;
        return true;
    }
    return false;
}

void ApplySkillToHero(const float point[3], float radius, int action) {
    if (!g_pHero) return;
    OBJECT& o = g_pHero->Object;
    if (!Within(o, point, radius) || o.CurrentAction == action) return;
    if (g_pHero->Helper.Type == MODEL_MOUNT_7830 && action == kKnockBackAction)
        SetActionByWeaponsB(g_pHero, &o);
    else
        SetAction(&o, action);
    SendActionRequest(o.Angle[2], static_cast<uint8_t>(action));
}

void SetActionInRange(const float point[3], float radius, int action) {
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        OBJECT& o = g_Characters[i].Object;
        if (!o.Live || o.Kind != kBattleKind || o.Type != MODEL_PLAYER || o.CurrentAction == action) continue;
        if (Within(o, point, radius)) SetAction(&o, action);
    }
}

}  // namespace CastleSiegeWorld
