// The gate swing: one type of world object swings open over a number of object passes.
#include "world_behaviours/gate_swing.h"

#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/world_number.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"
#include "world/world_objects.h"
#include "world_behaviours/chaos_castle_world.h"

// Animates a falling gate from a few globals shared by all objects of the pass. StartGateSwing
// fills them, UpdateGateSwing then acts on each object according to the steps left, and the last
// step resets them so that later calls leave at once.
int g_iGateSwingWorld = -1;
int g_iGateSwingType = -1;
float g_fGateSwingSpeed = -1.0f;

void ResetGateSwing() {
    g_iGateSwingWorld = g_iGateSwingType = g_iGateSwingSteps = -1;
    g_fGateSwingSpeed = -1.0f;
}

void StartGateSwing(int world, int type, int steps, int speed) {
    g_iGateSwingWorld = world;
    g_iGateSwingType = type;
    g_iGateSwingSteps = steps;
    g_fGateSwingSpeed = static_cast<float>(speed);
}

void UpdateGateSwing(OBJECT* o) {
    // A single negative value is enough to mean that no swing runs.
    if (g_iGateSwingWorld < 0 || g_iGateSwingType < 0 || g_iGateSwingSteps < 0) return;
    if (g_MapManager.WorldActive != g_iGateSwingWorld) return;
    if (ChaosCastleWorld::UpdateRingFall(o)) return;
    // The two objects behind the gate show once it has opened.
    if (o->Type == 9 || o->Type == 10) {
        if (g_iGateSwingSteps == 0) {
            o->HiddenMesh = -1;
            o->UserWord1 = 4;
        }
        return;
    }
    if (o->Type != g_iGateSwingType) return;
    // The swing opens at exactly 20 steps left; one started with fewer steps skips this pose and
    // the sound.
    if (g_iGateSwingSteps == 20) {
        o->Angle[0] = 35.0f;
        o->HiddenMesh = -1;
        PlaySoundEffect(137);
    }
    // From 35 with a start speed of 2 the angle goes 37, 40.5, 45.5, 52, 60, 69.5, 80.5, 93.
    o->Angle[0] += g_fGateSwingSpeed;
    g_fGateSwingSpeed += 1.5f;
    if (o->Angle[0] >= 90.0f) {
        // Past 90 the gate bounces back by the steps left, so later bounces are smaller. In the
        // run above, 93 comes with 13 steps left and falls to exactly 80, which raises the smoke.
        o->Angle[0] -= static_cast<float>(g_iGateSwingSteps);
        g_fGateSwingSpeed = 2.0f;
        if (o->Angle[0] == 80.0f)
            for (int i = 0; i < 10; ++i) {
                const float at[3] = {o->Position[0] + static_cast<float>(Random() % 300 - 150),
                                     o->Position[1] - static_cast<float>(Random() % 20 + 600), o->Position[2]};
                SpawnParticle(PARTICLE_SMOKE02, at, o->Angle, o->Light, 0, 1.0f, nullptr);
            }
    }
    if (g_iGateSwingSteps == 0) {
        o->HiddenMesh = -2;
        o->Angle[0] = 90.0f;
        // The steps go to -1 here, so objects looked at later in the same pass already find no
        // swing.
        ResetGateSwing();
        SetTerrainAttributeRect(13, 70, 3, 6, TW_NOGROUND, false);
    }
}
