// The character frame passes: the logic pass over the table every tick, the render pass every frame,
// and the small services around them (the forward step, the bone points of an object).
#include "characters/character_passes.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/mesh_render.h"
#include "characters/action_inputs.h"
#include "characters/character_render.h"
#include "characters/character_update.h"
#include "characters/character_visuals.h"
#include "characters/cloth_batch.h"
#include "characters/path_following.h"
#include "characters/passes/transformed_body_passes.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/scene_state.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"
#include "world/view_frustum.h"

namespace {

constexpr int KIND_NO_TILE = 8;
constexpr int SIEGE_WORLD_31 = 31;

// Positions are in world units and the test wants terrain cells, hence the division.
bool InView(const OBJECT& o) {
    return IsInViewFrustum2D(o.Position[0] / TERRAIN_SCALE, o.Position[1] / TERRAIN_SCALE, -20.0f);
}

// The pair of side marks the hero's mark belongs to; false for a mark of no side.
bool MarkPair(int mark, int& a, int& b) {
    // Either mark of a pair gives the same answer: 6 and 9 both yield a = 6, b = 9. For a mark of
    // no side a and b are left untouched, so the result must be checked first.
    switch (mark) {
        case 6: case 9: a = 6, b = 9; return true;
        case 7: case 10: a = 7, b = 10; return true;
        case 8: case 11: a = 8, b = 11; return true;
        case 12: case 13: a = 12, b = 13; return true;
        default: return false;
    }
}

// An invisible siege enemy stays hidden, and cannot stay the hero's target.
bool IsHiddenSiegeEnemy(int index, const CHARACTER& c) {
    // The hero is never hidden, and the null test must come before the hero's mark is read. A hero
    // with mark 7 still sees buffed characters of marks 7 and 10, but not one of mark 8.
    if (&c == g_pHero || !g_pHero || !IsCastleSiegeInProgress() || !c.Object.Buffs.IsBuffed(18)) return false;
    int a = 0, b = 0;
    if (!MarkPair(g_pHero->MarkKind, a, b) || c.MarkKind == a || c.MarkKind == b) return false;
    // A side effect in the render pass: the target is dropped as soon as its character is hidden.
    if (g_pHero->TargetIndex == index) g_pHero->TargetIndex = -1;
    return true;
}

}  // namespace

void MoveCharacters() {
    // The whole grid is cleared first, as a character may have left the tile it marked last tick.
    // The complement is an int, hence the cast.
    for (uint16_t& word : g_TerrainAttribute) word &= static_cast<uint16_t>(~TW_CHARACTER);
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        CHARACTER& c = g_Characters[i];
        OBJECT& o = c.Object;
        if (o.Live && !c.Dying && o.Kind != KIND_NO_TILE)
            g_TerrainAttribute[GetTerrainIndexWrapped(c.PositionX, c.PositionY)] |= TW_CHARACTER;
        o.Visible = InView(o) ? 1 : 0;
    }
    // A second loop, so that the first character updated already finds the tiles of the last one
    // marked.
    for (int i = 0; i < MAX_CHARACTERS; ++i) UpdateCharacter(&g_Characters[i]);
    SendPendingBodyBurstRequest();
    UpdateSwingTrails();
}

void UpdateCharacter(CHARACTER* c) {
    if (!c || !c->Object.Live) return;
    OBJECT& o = c->Object;
    // Saved before the path update, which may move the character.
    VectorCopy(o.Position, o.PriorPosition);
    // Worked out again because this function can also be called for one character outside the
    // pass.
    o.Visible = InView(o) ? 1 : 0;
    UpdateCharacterPath(c, &o);
    UpdateCharacterActions(c, &o);
    UpdateCharacterVisuals(c, &o);
    CastleSiegeWorld::UpdateMonsterPosition(c, &o);
    CastleSiegeWorld::QueueLevelGauge(&o);
}

void RenderCharacters() {
    // The capes are stepped together on the workers once every character has set its bones.
    BeginClothBatch();
    // Skipped characters use continue, so both passes opened here are closed after the loop.
    BeginHeldMeshPasses();
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        CHARACTER& c = g_Characters[i];
        OBJECT& o = c.Object;
        if (IsHiddenSiegeEnemy(i, c)) continue;
        if (&c == g_pHero && (c.ControlFlags & 4) && g_iSceneState == 5) {
            // Out of reach of the picking ray.
            o.CollisionBox[0][0] = 1000.0f;
            o.CollisionBox[1][0] = 1.0f;
            o.CollisionBox[2][1] = 1.0f;
            o.CollisionBox[3][2] = 1.0f;
            continue;
        }
        if (!o.Live || !o.Visible) continue;
        RenderCharacter(&c, &o, IsCharacterHighlighted(i));
        if (o.Type == MODEL_PLAYER) CastleSiegeWorld::DrawCharacterZoneEffect(&c, &o);
    }
    EndHeldMeshPasses();
    // Must follow the loop: the queued capes need the bones set while their characters were drawn.
    FlushClothBatch();
    const int world = g_MapManager.WorldActive;
    if (CMapManager::IsSiegeWarfareWorld(world) || world == SIEGE_WORLD_31) CastleSiegeWorld::EndCharacterPass();
}

void MoveCharacterForward(CHARACTER* c) {
    if (!c) return;
    OBJECT& o = c->Object;
    // Forward is the negative y axis of the object, turned into world space by its angles.
    const float step[3] = {0.0f, -GetCharacterMoveSpeed(c), 0.0f};
    MoveByAngle(o.Position, o.Angle, step);
    // Height is read at the new x and y, so the character follows the ground after the move.
    o.Position[2] = GetTerrainHeight(o.Position[0], o.Position[1]) + MountLift(c);
    // Adds a hop between 0 and 70: at Timer 0 the lift is 70, at a quarter turn it is 0. With 0.15
    // added per call it repeats about every 21 calls.
    if (o.Type == 612) o.Position[2] += 70.0f - 70.0f * std::fabs(std::sin(o.Timer));
    o.Timer += 0.15f;
}

float MountLift(const CHARACTER* c) {
    const int world = g_MapManager.WorldActive;
    if (world < 0 || !RidesMount(c, MODEL_MOUNT_7796)) return 0.0f;
    return world == 8 || world == 10 ? 90.0f : 30.0f;
}

void UpdateObjectBonePoints(OBJECT* o, BmdModel* model, int a, int b, int c, int d, int e, int f) {
    if (!o || !model || !o->BoneTransform) return;
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    // The arguments come in pairs with the second one first: b fills point 0, a point 1, d point
    // 2, c point 3.
    const int bones[6] = {b, a, d, c, f, e};  // indexed by the point they fill
    for (int point = 0; point < 6; ++point) {
        const int bone = bones[point];
        // A bone of -1 or out of range leaves its point at the earlier value.
        if (bone == -1 || bone < 0 || bone >= model->BoneCount) continue;
        float p[3];
        model->TransformPosition(o->BoneTransform[bone], zero, p, false);
        // Scale and position are applied here: a coordinate of 10 with Scale 1.5 and position 200
        // becomes 215.
        for (int k = 0; k < 3; ++k) o->BonePoints[point][k] = p[k] * model->Scale + o->Position[k];
    }
}
