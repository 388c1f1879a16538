// The point a skill aims at: the selected character, or the ground under the cursor.
#include "hero/skills/skill_target_point.h"
#include "pets/upcalls.h"

#include "core/picking.h"
#include "data/object_records.h"
#include "hero/hero_control.h"
#include "world/terrain_render.h"

// Sets the aim that the range and line of sight tests read. A selected character wins over the
// ground. RenderTerrain(true) has to run before the pick result and collision point are read. A
// hit at x 12350 gives tile 123.
bool GetSkillTargetPoint(CHARACTER* hero) {
    if (!hero) return false;
    if (g_SelectedCharacter >= 0 && g_SelectedCharacter < MAX_CHARACTERS) {
        const CHARACTER& c = g_Characters[g_SelectedCharacter];
        g_TargetX = c.PositionX;
        g_TargetY = c.PositionY;
        for (int i = 0; i < 3; ++i) hero->SkillTargetPosition[i] = c.Object.Position[i];
        return true;
    }
    RenderTerrain(true);
    if (!g_TerrainPicked) return false;
    for (int i = 0; i < 3; ++i) hero->SkillTargetPosition[i] = g_vCollisionPoint[i];
    g_TargetX = static_cast<int>(g_vCollisionPoint[0] / 100.0f);
    g_TargetY = static_cast<int>(g_vCollisionPoint[1] / 100.0f);
    return true;
}
