// What the castle siege does for the catapult stones that land in it: the strike on breakable objects and
// the knock-back of the hero and of the players around an impact.
#include "world_modules/castle_siege_strikes.h"

#include <cmath>

#include "characters/action_inputs.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "characters/hand_table_actions.h"
#include "data/buff_changes.h"
#include "data/object_records.h"

namespace CastleSiegeWorld {
namespace {

constexpr int kKnockBackAction = 141;
// The object kind of the characters taking part in the castle battle.
constexpr int kBattleKind = 128;

bool Within(const OBJECT& o, const float point[3], float radius) {
    return std::hypot(o.Position[0] - point[0], o.Position[1] - point[1]) <= radius;
}

}  // namespace

// STAND-IN (per-world modules): the destructible byte and the damage of the castle's world objects are not
// kept yet, so no stone hits one.
bool HitObjectsInBlock(OBJECT*, float, float, bool) { return false; }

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
        if (!o.Live || o.Kind != kBattleKind || o.Type != PLAYER_MODEL || o.CurrentAction == action) continue;
        if (Within(o, point, radius)) SetAction(&o, action);
    }
}

}  // namespace CastleSiegeWorld
