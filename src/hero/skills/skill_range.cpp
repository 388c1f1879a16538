// Skill range and line of sight between tiles, and the stop of a character's walk.
#include "hero/skills/skill_range.h"

#include <cmath>

#include "characters/path_finder.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "data/skill_manager.h"
#include "data/world_number.h"
#include "hero/hero_control.h"
#include "hero/requests/hero_walk.h"
#include "hero/skills/skill_casts.h"
#include "hero/upcalls.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace {

// Answers whether a target tile is near enough and in plain sight, and either casts a hand skill
// there or starts the walk to it. UseSkillOnTarget fills the shared target tile and the skill
// queue first, because both the cast and the walk work from them. Tiles lie in one array of 256
// per row, so coordinates run from 0 to 255.
constexpr int kGridLast = 255;

int OnGrid(int v) { return v < 0 ? 0 : (v > kGridLast ? kGridLast : v); }

bool SelectedSeesThroughWalls() {
    // No selection is -1, so the range is checked before the character array is read.
    if (g_SelectedCharacter < 0 || g_SelectedCharacter >= MAX_CHARACTERS) return false;
    const int model = g_Characters[g_SelectedCharacter].Object.Type;
    return model == 793 || model == 794 || model == 796 || model == 797;
}

// Values 0 to 3 do not block, and any of the three bits opens a tile: 0x04 blocks, 0x24 does not.
bool Blocks(uint16_t attribute) { return attribute >= 4 && !(attribute & (0x20 | 0x40 | 0x80)); }

}  // namespace

bool IsWithinRange(CHARACTER* character, int x, int y, float range) {
    if (!character) return false;
    const float dx = static_cast<float>(character->PositionX - x);
    const float dy = static_cast<float>(character->PositionY - y);
    const float distance = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    // The distance is straight and the limit counts as inside: 3 tiles across and 4 down make 5,
    // which range 5 reaches and 4.9 does not.
    return range >= distance;
}

bool HasLineOfSight(int x1, int y1, int x2, int y2) {
    // Ends off the grid would walk the index past it; the walk keeps to the rectangle of its ends.
    x1 = OnGrid(x1), y1 = OnGrid(y1), x2 = OnGrid(x2), y2 = OnGrid(y2);
    const bool exempt = SelectedSeesThroughWalls();
    int index = GetTerrainIndexWrapped(x1, y1);
    int dx = x2 - x1, dy = y2 - y1;
    // One step in y is a whole row of 256 cells.
    int stepX = 1, stepY = 256;
    if (dx < 0) dx = -dx, stepX = -1;
    if (dy < 0) dy = -dy, stepY = -256;
    const bool alongX = dx > dy;
    const int major = alongX ? dx : dy, minor = alongX ? dy : dx;
    const int majorStep = alongX ? stepX : stepY, minorStep = alongX ? stepY : stepX;
    int error = 0;
    for (int i = 0; i <= major; ++i) {
        if (index < 0 || index >= TERRAIN_CELLS) return false;
        if (!exempt && Blocks(g_TerrainAttribute[index])) return false;
        error += minor;
        // The error adds up the shorter side and moves the line sideways once it passes half the
        // longer one. From (0,0) to (4,2) the tiles tested are (0,0), (1,0), (2,1), (3,1) and
        // (4,2).
        if (error > major / 2) {
            index += minorStep;
            error -= major;
        }
        index += majorStep;
    }
    return true;
}

void CancelCharacterMove(CHARACTER* character, int flag) {
    if (character && flag == 1) character->Moving = 0;
}

bool UseSkillOnTarget(CHARACTER* hero, OBJECT* heroObject, const ITEM* handItem, int skill) {
    if (!hero || !heroObject || !handItem) return false;
    if (g_SelectedCharacter < 0 || g_SelectedCharacter >= MAX_CHARACTERS) return false;
    const CHARACTER& target = g_Characters[g_SelectedCharacter];
    g_TargetX = target.PositionX;
    g_TargetY = target.PositionY;
    g_QueuedSkillIsSlot = 0;
    // CastTargetSkill takes its skill and target from the queue and not from arguments, so the
    // queue is set before the range test.
    g_QueuedSkill = skill;
    g_QueuedSkillTarget = g_SelectedCharacter;
    float range = CSkillManager::GetSkillDistance(skill, hero);
    // At 1.8 a diagonal neighbour, 1.41 away, is in reach and a tile two steps off is not.
    if (skill >= 19 && skill <= 23 && CMapManager::IsBloodCastle(g_MapManager.WorldActive)) range = 1.8f;
    if (IsWithinRange(hero, g_TargetX, g_TargetY, range)) {
        CastTargetSkill(hero, heroObject);
        return true;
    }
    return WalkToCastQueuedSkill(hero, heroObject, range);
}

bool WalkToCastQueuedSkill(CHARACTER* hero, OBJECT* heroObject, float range) {
    if (!FindPathTo(hero->PositionX, hero->PositionY, g_TargetX, g_TargetY, &hero->Path, range, 2)) return false;
    if (!IsHelperAttackBlocked()) return false;
    hero->Moving = 1;
    hero->PendingAction = 5;
    BeginHeroWalk(hero, heroObject);
    return true;
}
