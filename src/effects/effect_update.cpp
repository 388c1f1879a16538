// The per-tick effect frame and the loop over the effect pools.
#include "data/effect_type_numbers.h"
#include "effects/effect_update.h"

#include "assets/bmd_model.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/skill_effect_mgr.h"
#include "effects/upcalls.h"
#include "world/terrain_queries.h"

namespace {

// Runs one logic tick for the pooled effects. UpdateEffects walks the pool in slot order and
// passes each live record to UpdateEffect, which lets go of a stale owner, saves the old position,
// runs the type's registered body and then applies the common animation, movement and life
// count-down. A body that returns false takes over the rest of the tick, count-down included.
constexpr int SCENE_GAME = 5;
constexpr uint16_t ACTION_STOPPED = 255;

// target += the effect's velocity turned by the angle.
void AddTurnedVelocity(OBJECT* o, const float angle[3], float target[3]) {
    mat34_t m;
    EulerToMatrix(angle, m);
    vec3_t step;
    RotateVector(EffectVelocity(o), m, step);
    for (int c = 0; c < 3; ++c) target[c] += step[c];
}

// Draws 0.7 to 1.0, then takes off 0.2 for each tick of life below 5. At life 2 that is 0.6 off,
// leaving 0.1 to 0.4; at life 0 the result is held at 0.
float FlickerBrightness(int lifeTime) {
    float b = static_cast<float>(Random() % 4 + 7) * 0.1f;
    if (lifeTime < 5) b -= static_cast<float>(5 - lifeTime) * 0.2f;
    return b < 0.0f ? 0.0f : b;
}

// Types listed here skip both Animate and Move, but their life still counts down.
bool StandsStill(const OBJECT* o) {
    switch (o->Type) {
    case 290:
    case 291:
    case 301:
    case 329:
    case 381:
    case 423: return true;
    case 235:
    case 236: return o->Skin == 5;
    case 324: return o->Skin == 3;
    default: return false;
    }
}

// Steps the model's current action; the action stops (255) at its end and then stands still.
void Animate(OBJECT* o) {
    BmdModel* model = GetModel(o->Type);
    if (!model) return;
    // The model is looked up by type, so this effect's own action has to be set on it before it
    // plays.
    model->CurrentAction = o->CurrentAction;
    if (o->CurrentAction == ACTION_STOPPED) return;
    if (model->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, EffectSpeed(o)))
        return;
    // Reached when the animation has run out: the frame is parked at the action's key count, or
    // left alone if the model has no such action.
    const bool known = model->Actions && o->CurrentAction < model->ActionCount;
    o->AnimationFrame = known ? static_cast<float>(model->Actions[o->CurrentAction].KeyCount) : o->AnimationFrame;
    o->CurrentAction = ACTION_STOPPED;
}

void Move(OBJECT* o) {
    switch (o->Type) {
    case 32089:
    case 32090:
    case 32091:
    case 350:
    case 351:
    case 364: return;
    case 259:
    case 322: MoveEffectByVelocity(o, false); return;
    // Moves the stored start position, not the effect's own position.
    case 295: AddTurnedVelocity(o, o->Angle, EffectStartPosition(o)); return;
    case 366:
        if (BmdModel* model = GetModel(o->Type)) {
            model->CurrentAction = o->CurrentAction;
            model->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, EffectSpeed(o));
        }
        MoveEffectByVelocity(o, true);
        return;
    default: MoveEffectByVelocity(o, true); return;
    }
}

}  // namespace

void UpdateEffect(OBJECT* o, int slot) {
    if (!o) return;
    // Every rule sees the owner it was given, live or not, or none: one whose slot another object has
    // taken since is let go before the rule runs, so no effect follows whatever took the slot.
    if (IsPoolRecord(o->Owner)) HeldFollowed(o->Owner);
    // Taken before the body runs, so a body that moves the effect still leaves the position it had
    // when this run began.
    VectorCopy(o->Position, o->PriorPosition);
    EffectTickLights lights;
    lights.Flicker = FlickerBrightness(EffectLifeTime(o));
    lights.White[0] = lights.White[1] = lights.White[2] = 1.0f;

    if (const EffectTypeBody* body = FindEffectTypeBody(o->Type))
        if (body->Update && !body->Update(o, slot, lights)) return;

    if (!StandsStill(o)) {
        if (o->Type >= 175 && o->Type <= 608) Animate(o);
        Move(o);
    }

    // Counts down before the test, so an effect entering with life 1 is freed in this run.
    if (--EffectLifeTime(o) <= 0) {
        RemoveEffect(o);
        return;
    }
    const bool runsTwice = (o->Type == EFFECT_FIRE_BALL && o->Skin == 3) || (o->Type == 32002 && o->Skin == 0);
    // The odd test stops the recursion: life 10 drops to 9, runs again to 8 and stops. Life 9
    // drops to 8 and runs once.
    if (runsTwice && o->Live && (EffectLifeTime(o) & 1)) UpdateEffect(o, slot);
}

void UpdateEffects() {
    if (g_iSceneState == SCENE_GAME) ResetCatapultCamera();
    // Live is read as each slot is reached, so an effect placed in a higher slot during the loop
    // is still ticked in this pass.
    for (int i = 0; i < MAX_EFFECTS; ++i)
        if (g_EffectPool[i].Live) UpdateEffect(&g_EffectPool[i], i);
    g_SkillEffectMgr.UpdateEffects();
}

bool BounceEffectOnGround(OBJECT* o) {
    float& gravity = EffectGravity(o);
    o->Position[2] += gravity;
    gravity -= 1.0f;
    const float ground = GetTerrainHeight(o->Position[0], o->Position[1]);
    if (!(ground > o->Position[2])) return false;
    o->Position[2] = ground;
    // Gravity serves as vertical speed: -10 moves the effect down 10, becomes -11, and on impact
    // turns into +4.4.
    gravity = -gravity * 0.4f;
    EffectVelocity(o)[1] *= 0.4f;
    return true;
}

void MoveEffectByVelocity(OBJECT* o, bool inOwnFrame) {
    const float* velocity = EffectVelocity(o);
    if (!inOwnFrame) {
        for (int c = 0; c < 3; ++c) o->Position[c] += velocity[c];
        return;
    }
    MoveObjectAlongAngle(o, o->Angle);
}

void MoveObjectAlongAngle(OBJECT* o, const float angle[3]) { AddTurnedVelocity(o, angle, o->Position); }
