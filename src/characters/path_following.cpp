// Walking a searched path: the per-tick path step of the characters, the steering along the path's
// curve, the move speed per tick, and the flock steering of the ambient ground creatures.
#include "characters/path_following.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "characters/action_inputs.h"
#include "characters/character_actions.h"
#include "characters/character_passes.h"
#include "characters/path_finder.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace {

// Walks characters along searched routes and turns flock creatures by their neighbours. A call to
// UpdateCharacterPath either searches, when the character stands away from its target tile, or
// lets FollowPath steer and then moves the character forward; Moving selects the branch.
// CurrentStep and SubStep carry the progress between calls. FollowPath changes the drawn position
// only on arrival, so covering the distance is left to MoveCharacterForward. GetCharacterMoveSpeed
// also updates RunCounter, so calling it is not a pure query.
constexpr int kRunThreshold = 40;

// Catmull-Rom weights of P0..P3 at t = 0.25, 0.5 and 0.75 between P1 and P2.
constexpr float kCurveWeights[3][4] = {
    {-0.0703125f, 0.8671875f, 0.2265625f, -0.0234375f},
    {-0.0625f, 0.5625f, 0.5625f, -0.0625f},
    {-0.0234375f, 0.2265625f, 0.8671875f, -0.0703125f},
};

float TileCentre(int tile) { return (static_cast<float>(tile) + 0.5f) * TERRAIN_SCALE; }

// With 5 steps, -1 becomes 0 and 7 becomes 4. The count must be at least 1, which FollowPath
// ensures by leaving early on an empty path.
int ClampStep(int step, int count) { return step < 0 ? 0 : step > count - 1 ? count - 1 : step; }

bool Walks731Action(int action) {
    return action == 3 || action == 4 || action == 8 || action == 9 || action == 11;
}

}  // namespace

void UpdateCharacterPath(CHARACTER* c, OBJECT* o) {
    if (!c || !o || c == g_pHero) return;
    if (c->Dying) {
        // A dying character no longer walks, but type 612 is still kept at terrain height.
        if (o->Type == 612) o->Position[2] = GetTerrainHeight(o->Position[0], o->Position[1]);
        return;
    }
    if (c->MonsterType == 383 || c->MonsterType == 384) {
        c->Moving = 0;
        return;
    }
    if (!c->Moving) {
        if (c->SparkleTimer || o->Type == 617) return;
        if (c->TargetX == c->PositionX && c->TargetY == c->PositionY) return;
        const int world = g_MapManager.WorldActive;
        // The wall is the lowest attribute value that blocks, so in worlds 65 to 68 the values 2
        // and 3 can be walked.
        const int wall = world >= 65 && world <= 68 ? 4 : 2;
        // Success only sets Moving; the first step is taken on the next call. After a failure the
        // search runs again on each call while the target differs.
        if (FindPathTo(c->PositionX, c->PositionY, c->TargetX, c->TargetY, &c->Path, 0.0f, wall)) c->Moving = 1;
        return;
    }
    // Type 731 keeps its current action while it plays one of the listed ones; everyone else is
    // put into the walk action.
    if (!(o->Type == 731 && Walks731Action(o->CurrentAction))) SetCharacterWalkAction(c);
    // Returns on arrival before the forward move, which would push the character off its final
    // position. EndDirection counts from 1 in steps of 45 degrees: 1 faces 0 and 3 faces 90.
    if (FollowPath(c, true)) {
        c->Moving = 0;
        SetCharacterStandAction(c);
        o->Angle[2] = static_cast<float>((c->EndDirection - 1) * 45);
    }
    MoveCharacterForward(c);
}

bool FollowPath(CHARACTER* c, bool turn) {
    if (!c) return false;
    CharacterPath& p = c->Path;
    OBJECT& o = c->Object;
    const int count = p.StepCount > MAX_PATH_STEPS ? MAX_PATH_STEPS : p.StepCount;
    if (p.CurrentStep >= count) return false;
    // The logical tile changes to the next step as soon as a section begins, ahead of the drawn
    // position.
    if (p.SubStep == 0) {
        const int next = ClampStep(p.CurrentStep + 1, count);
        c->PositionX = p.X[next];
        c->PositionY = p.Y[next];
    }
    float points[4][2];
    for (int i = 0; i < 4; ++i) {
        // The four points are the steps from one behind to two ahead, clamped at the ends. In a
        // path of 5, step 0 uses 0, 0, 1, 2 and step 3 uses 2, 3, 4, 4.
        const int step = ClampStep(p.CurrentStep - 1 + i, count);
        points[i][0] = TileCentre(p.X[step]);
        points[i][1] = TileCentre(p.Y[step]);
    }
    // Kept for SubStep 3, which aims at the next tile centre itself.
    float aim[3] = {points[2][0], points[2][1], 0.0f};
    if (p.SubStep < 3) {
        // Each row sums to 1. On a straight line with points at 0, 1, 2 and 3 the first row gives
        // 1.25, a quarter of the way from P1 to P2.
        const float* w = kCurveWeights[p.SubStep];
        for (int axis = 0; axis < 2; ++axis)
            aim[axis] =
                w[0] * points[0][axis] + w[1] * points[1][axis] + w[2] * points[2][axis] + w[3] * points[3][axis];
    }
    if (Distance2D(o.Position, aim) <= PATH_ARRIVAL_DISTANCE) {
        // At most one sub-step is passed per call, and aim is not recomputed, so the turn below
        // still uses the point just reached.
        if (++p.SubStep > 3) {
            p.SubStep = 0;
            ++p.CurrentStep;
            // At or past the last step (a one-step path has no curve to walk): arrived.
            if (p.CurrentStep >= count - 1) {
                p.CurrentStep = static_cast<uint8_t>(count - 1);
                c->PositionX = p.X[count - 1];
                c->PositionY = p.Y[count - 1];
                // The last sub-step was 3, so aim is the centre of the final tile; snapping to it
                // removes the remaining arrival distance.
                o.Position[0] = aim[0];
                o.Position[1] = aim[1];
                return true;
            }
        }
    }
    if (turn) {
        const float heading = CalcAngle(o.Position[0], o.Position[1], aim[0], aim[1]);
        const float difference = AngleDifference(o.Angle[2], heading);
        // A difference of 30 degrees is turned by a limit of 15, which smooths the curve; from 45
        // upward the heading is taken at once.
        o.Angle[2] = difference >= 45.0f ? heading : TurnAngle(o.Angle[2], heading, difference / 2.0f);
    }
    return false;
}

float GetCharacterMoveSpeed(CHARACTER* c) {
    if (!c) return 0.0f;
    const OBJECT& o = c->Object;
    float speed = c->MoveSpeed;
    if (o.Type == MODEL_PLAYER && o.Kind == 1) {
        if (IsHolyItemHolder(c)) {
            // Returns before the world and buff rules, so the holder's speed stays 8 whatever else
            // applies.
            c->RunCounter = kRunThreshold;
            return 8.0f;
        }
        if (RidesMount(c, MODEL_MOUNT_7830)) {
            if (c->RunCounter < 10)
                speed = 15.0f;
            else if (c->RunCounter < 20)
                speed = 16.0f;
            else
                speed = c->Helper.Option1 ? 19.0f : 17.0f;
        } else if (RidesMount(c, MODEL_MOUNT_7797)) {
            // Setting the counter to the threshold means that the plain branch gives 15 straight
            // away after dismounting, instead of 12.
            c->RunCounter = kRunThreshold;
            speed = 17.0f;
        } else if (!IsRunnerSkin(o.Skin) && !c->SafeZone &&
                   (c->Wing.Type != -1 || IsFlyingMountModel(c->Helper.Type))) {
            c->RunCounter = kRunThreshold;
            speed = c->Wing.Type == 7286 || c->Wing.Type == 7317 ? 16.0f : 15.0f;
        } else {
            speed = c->RunCounter < kRunThreshold ? 12.0f : 15.0f;
        }
    }
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive)) {
        // Replaces any speed chosen above, but the slowing buffs still act on it: 15 becomes 7.5
        // with buff 56.
        c->RunCounter = kRunThreshold;
        speed = 15.0f;
    }
    if (o.Buffs.IsBuffed(56))
        speed *= 0.5f;
    else if (o.Buffs.IsBuffed(86))
        speed *= 0.33f;
    // Checked last, so buff 32 gives 20 even to a slowed character. Of the two slowing buffs, 56
    // wins when both are set.
    if (o.Buffs.IsBuffed(32)) {
        c->RunCounter = kRunThreshold;
        speed = 20.0f;
    }
    return speed;
}

// Turns one creature by the average pull of the live others closer than 400: away from those
// within 80, along with the rest. Only the heading changes.
void SteerFlockMember(OBJECT* self, int selfIndex, OBJECT* objects, int count) {
    if (!self || !objects) return;
    float pull[2] = {0.0f, 0.0f};
    int neighbours = 0;
    for (int j = 0; j < count; ++j) {
        const OBJECT& other = objects[j];
        if (j == selfIndex || !other.Live) continue;
        const float d = Distance2D(self->Position, other.Position);
        if (d >= 400.0f) continue;
        float v[3] = {0.0f, 0.0f, 0.0f};
        if (d < 80.0f) {
            v[0] = self->Position[0] - other.Position[0];
            v[1] = self->Position[1] - other.Position[1];
        } else {
            // Toward where the neighbour is heading: its look-ahead point seen from it and from here.
            v[0] = (other.Motion[0] - other.Position[0]) + (other.Motion[0] - self->Position[0]);
            v[1] = (other.Motion[1] - other.Position[1]) + (other.Motion[1] - self->Position[1]);
        }
        // Unit length gives each neighbour the same weight, whatever its distance.
        VectorNormalize(v);
        pull[0] += v[0];
        pull[1] += v[1];
        ++neighbours;
    }
    // Without neighbours the heading is kept, and the division below never sees zero.
    if (neighbours == 0) return;
    const float aimX = self->Position[0] + pull[0] / static_cast<float>(neighbours);
    const float aimY = self->Position[1] + pull[1] / static_cast<float>(neighbours);
    const int heading = CalcHeadingInt(self->Position[0], self->Position[1], aimX, aimY);
    // FallSpeed serves as the turn amount here and loses its fraction, so a value below 1 passes
    // 0.
    self->Angle[2] = static_cast<float>(
        TurnAngleInt(static_cast<int>(self->Angle[2]), heading, static_cast<int>(self->FallSpeed)));
}
