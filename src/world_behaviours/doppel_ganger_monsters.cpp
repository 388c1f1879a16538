// The Doppelganger arenas' monster visuals of every logic tick, shared by the four arena worlds 65 to 68.
#include "world_behaviours/doppel_ganger_monsters.h"

#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "world/upcalls.h"
#include "world/world_predicates.h"
#include "world_behaviours/doppel_ganger_maps.h"
#include "world_behaviours/fortress_steps.h"

namespace {

// With a spread of 140 the offset runs from -70 to 69, in whole units.
float Around(float centre, int spread) { return centre + static_cast<float>(Random() % spread - spread / 2); }

// Once in its life, when it has fallen far enough: smoke, sparks, fifteen coins and a flash, then it rises.
void CoinBurst(OBJECT* o) {
    // Copied once, so all the bursts below scatter around the same point.
    const float x = o->Position[0], y = o->Position[1], z = o->Position[2];
    const float green[3] = {0.2f, 1.0f, 0.3f};
    for (int i = 0; i < 6; ++i) {
        const float p[3] = {Around(x, 140), Around(y, 140), z};
        SpawnEffect(EFFECT_CLOUD_PATCH, p, o->Angle, green, 0, nullptr, -1, 0, 0, 0, 2.0f, -1);
    }
    const float pale[3] = {0.4f, 1.0f, 0.6f};
    for (int i = 0; i < 3; ++i) {
        const float p[3] = {Around(x, 100), Around(y, 100), z + 10.0f + static_cast<float>(Random() % 20) * 10.0f};
        // A scale from 0.7 to 1.4 in steps of 0.1.
        SpawnParticle(PARTICLE_EXPLOTION01_MONO, p, o->Angle, pale, 0, static_cast<float>(Random() % 8 + 7) * 0.1f,
                      nullptr);
    }
    const float coin[3] = {0.0f, 0.5f, 0.0f};
    for (int i = 0; i < 15; ++i) {
        const float p[3] = {Around(x, 200), Around(y, 200), z + static_cast<float>(Random() % 10) * 10.0f};
        SpawnEffect(EFFECT_SLIME_CHIP, p, o->Angle, coin, 0, o, 0, 0, 0, 0, 0.0f, -1);
    }
    const float spark[3] = {0.2f, 0.9f, 0.3f};
    for (int i = 0; i < 30; ++i) {
        const float p[3] = {Around(x, 300), Around(y, 300), z + 20.0f + static_cast<float>(Random() % 10) * 10.0f};
        SpawnParticle(PARTICLE_SPARK03, p, o->Angle, spark, 31, 1.0f, nullptr);
    }
    const float flash[3] = {0.8f, 1.0f, 0.8f};
    SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, flash, 54, 2.8f, nullptr);
    // Leaves action 7, which the caller tests for before it starts a burst.
    SetAction(o, 3, true);
}

}  // namespace

void DrawIceWalkerEffects(OBJECT* o, BmdModel* m) {
    float p[3];
    // Both bounds are exclusive. Each call that finds the frame inside this short window spawns a
    // mist, so the number depends on how fast the animation runs.
    if (o->CurrentAction == 4 && o->AnimationFrame > 4.4f && o->AnimationFrame < 4.7f) {
        if (fortress::BonePoint(m, o, 8, nullptr, p))
            SpawnEffect(EFFECT_MIST, p, o->Angle, o->Light, 0, nullptr, -1, 0, 0, 0, 0.2f, -1);
    } else if (o->CurrentAction == 6) {
        // Set before the spawns because the smoke takes its colour from the object's light. The
        // object keeps this white light afterwards.
        o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
        if (fortress::BonePoint(m, o, 6, nullptr, p))
            SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, o->Light, 3, 3.5f, nullptr);
        // Looked up separately from bone 6, so one missing bone does not suppress the other's
        // smoke.
        if (fortress::BonePoint(m, o, 79, nullptr, p))
            SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, o->Light, 53, 3.5f, nullptr);
    }
}

// True says that the type belongs to this roster, even when nothing was spawned on this tick.
bool DrawDoppelGangerMonsterEffects(OBJECT* o, BmdModel* m) {
    switch (o->Type) {
        case 755: DrawIceWalkerEffects(o, m); return true;
        case 799: case 800:
            // Actions 0, 1, 3 and 4 are turned into 2, while others such as 7 pass. The number is
            // written directly, without SetAction, so the animation frame is not touched here.
            if (o->CurrentAction == 0 || o->CurrentAction == 1 || o->CurrentAction == 3 || o->CurrentAction == 4)
                o->CurrentAction = 2;
            return true;
        case 801:
            // Frame 18 lies well into action 7. BurstFlag keeps the remaining frames, and any
            // later action 7, from bursting again; nothing in this function clears it.
            if (o->CurrentAction == 7 && o->AnimationFrame > 18.0f && o->BurstFlag == 0) {
                o->BurstFlag = 1;
                CoinBurst(o);
            }
            return true;
        default: return false;
    }
}


// Each arena's object acts in its own world only.
bool CGMDoppelGangerArena::DrawMonsterEffects(OBJECT* o, BmdModel* m) {
    // The world is tested first, so outside its own world an arena spawns nothing and answers
    // false even for a type of the roster.
    return InOwnWorld() && DrawDoppelGangerMonsterEffects(o, m);
}
