// The character frame passes (least form: the forward step of a walking character).
#include "characters/character_passes.h"

#include <cmath>

#include "characters/action_inputs.h"
#include "characters/path_following.h"
#include "core/math_3d.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world/terrain_queries.h"

void MoveCharacterForward(CHARACTER* c) {
    if (!c) return;
    OBJECT& o = c->Object;
    const float step[3] = {0.0f, -GetCharacterMoveSpeed(c), 0.0f};
    MoveByAngle(o.Position, o.Angle, step);
    const int world = g_MapManager.WorldActive;
    o.Position[2] = GetTerrainHeight(o.Position[0], o.Position[1]);
    if (world >= 0 && c->Helper.Type == MODEL_MOUNT_7796 && !c->SafeZone)
        o.Position[2] += world == 8 || world == 10 ? 90.0f : 30.0f;
    if (o.Type == 612) o.Position[2] += 70.0f - 70.0f * std::fabs(std::sin(o.Timer));
    o.Timer += 0.15f;
}
