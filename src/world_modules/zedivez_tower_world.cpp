// The Zedivez tower's world objects: their set-up, sounds, lights and particles, and the boss body that
// sinks, rises and fades with the battle.
#include "world_modules/world_modules.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/upcalls.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"
#include "world_behaviours/direction.h"
#include "world_behaviours/emitters.h"
#include "world_modules/zedivez_tower_state.h"

namespace {

constexpr float kBodyRisen = -749.5f, kBodySunk = -2749.5f;
const float kWhite[3] = {1.0f, 1.0f, 1.0f};

CZedivezDirection& Scene() { return CDirection::GetInstance()->m_ZedivezDirection; }
int T() { return static_cast<int>(g_fWorldTime); }

void GreyTerrainLight(const OBJECT* o, float grey, int radius) {
    const float rgb[3] = {grey, grey, grey};
    AddTerrainLight(o->Position[0], o->Position[1], rgb, radius, g_TerrainFrameLight);
}

// An emitter shows its particles once after each load.
void EmitOnce(OBJECT* o, int count, float r, float g, float b, int subType) {
    if (o->HiddenMesh == -2) return;
    const float light[3] = {r, g, b};
    for (int i = 0; i < count; ++i) SpawnParticle(32146, o->Position, o->Angle, light, subType, o->Scale, o);
    o->HiddenMesh = -2;
}

void Spark(OBJECT* o, int type, int subType, float width) {
    SpawnRibbon(type, o->Position, o->Position, o->Angle, subType, nullptr, width, -1, 0, 0, -1, kWhite, -1);
}

// The body sinks with the stage, rises on the director's trigger and runs its pending action.
void DrawBossBody(OBJECT* o, BmdModel* m) {
    CZedivezDirection& scene = Scene();
    const int detail = scene.m_iBossBattleState;
    if (!scene.GetAnimTrigger()) o->HiddenMesh = 0;
    if (detail >= 3 && detail <= 18) o->Position[2] = kBodyRisen;
    if (scene.GetRiseTrigger()) {
        if (o->Position[2] >= kBodyRisen) {
            scene.SetRiseTrigger(false);
            o->Position[2] = kBodyRisen;
        }
        SetCameraShake(static_cast<float>(Random() % 6 - 3) * 2.0f);
        o->Position[2] += 13.0f;
        PlaySoundEffect(701);
    } else if (o->AnimationFrame >= 5.0f && o->AnimationFrame < 12.5f) {
        const float offset[3] = {static_cast<float>(Random() % 20 - 30), static_cast<float>(Random() % 20 - 30), 0.0f};
        float at[3] = {o->Position[0], o->Position[1], o->Position[2]};
        SharedBonePosition(m, 34, at, offset);
        const float smoke[3] = {0.08f, 0.08f, 0.08f};
        SpawnParticle(32101, at, o->Angle, smoke, 43, 1.5f, nullptr);
    }
    if (detail == 18 || scene.m_iState == 1) o->Position[2] = kBodySunk;
    Zedivez3rdWorld::UpdateVesraAttackEffects(o, m);
}

}  // namespace

namespace Zedivez3rdWorld {

bool SetupWorldObject(OBJECT* o) {
    if (!IsZedivez3rdWorld()) return false;
    switch (o->Type) {
        case 0: o->Position[2] -= 2000.0f; break;
        case 32: case 47: case 51: case 52: case 53: case 54: case 57: case 58: case 70: o->HiddenMesh = -2; break;
        default: break;
    }
    return true;
}

bool TickWorldObject(OBJECT* o) {
    if (!IsZedivez3rdWorld()) return false;
    const int radius = static_cast<int>(o->Scale / 2.0f + 1.0f);
    switch (o->Type) {
        case 25: PlaySoundEffect(711); break;
        case 40: case 41: case 42: PlaySoundEffect(707); break;
        case 45:
            if (Random() % 3 == 0) {
                o->HiddenMesh = -2;
                GreyTerrainLight(o, static_cast<float>(3 + Random() % 4) * 0.3f, radius);
            }
            break;
        case 48: o->HiddenMesh = -2; break;
        case 50:
            if (Random() % 3 == 0)
                GreyTerrainLight(o, static_cast<float>(Random() % 10) * 0.2f, static_cast<int>(o->Scale + 1.0f));
            break;
        case 54:
            if (o->HiddenMesh == -1) {
                o->HiddenMesh = -2;
                GreyTerrainLight(o, static_cast<float>(3 + Random() % 4) * 0.3f, radius);
            }
            break;
        case 71: PlaySoundEffect(710); break;
        case 73: PlaySoundEffect(709); break;
        default: break;
    }
    PlaySoundEffect(712);
    return true;
}

bool DrawWorldObjectEffects(OBJECT* o, BmdModel* m) {
    if (!IsZedivez3rdWorld()) return false;
    const float t = g_fWorldTime;
    switch (o->Type) {
        case 0: DrawBossBody(o, m); break;
        case 1: EmitOnce(o, 10, 0.0f, 0.03f, 0.04f, 1); break;
        case 5: {
            const float a = (std::sin(t * 0.002f) + 2.0f) * 0.5f;
            const float light[3] = {0.3f * a, 0.5f * a, a};
            const float offset[3] = {-1.0f, 0.0f, 0.0f};
            float at[3] = {o->Position[0], o->Position[1], o->Position[2]};
            SharedBonePosition(m, 1, at, offset);
            CreateBillboardSprite(32002, at, a / 2.4f, light, o, 0.0f, 0);
            CreateBillboardSprite(32114, at, a / 2.4f, light, o, static_cast<float>((T() / 2) % 360), 0);
            CreateBillboardSprite(32114, at, a / 2.4f, light, o, static_cast<float>((T() / 4) % 360), 0);
            break;
        }
        case 11: EmitOnce(o, 10, 0.1f, 0.1f, 0.1f, 3); break;
        case 32:
            if (Random() % 3 == 0) {
                const float light[3] = {0.4f, 0.6f, 0.7f};
                SpawnParticle(32300, o->Position, o->Angle, light, 1, 1.0f, nullptr);
            }
            break;
        case 46: EmitOnce(o, 20, 0.25f, 0.25f, 0.25f, 7); break;
        case 47:
            if (Random() % 5 == 0) Spark(o, 32135, 11, o->Scale * 15.0f);
            break;
        case 48:
            if (Random() % 3 == 0) SpawnParticle(32146, o->Position, o->Angle, o->Light, 10, o->Scale, o);
            break;
        case 49: EmitOnce(o, 10, 0.0f, 0.06f, 0.1f, 1); break;
        case 50: EmitOnce(o, 10, 0.1f, 0.1f, 0.1f, 4); break;
        case 52:
            if (Random() % 3 == 0) {
                o->Light[0] = 0.5f, o->Light[1] = 1.0f, o->Light[2] = 0.7f;
                SpawnParticle(32283, o->Position, o->Angle, o->Light, 1, o->Scale, nullptr);
            }
            break;
        case 53:
            if (Random() % 3 == 0) {
                o->Light[0] = o->Light[1] = o->Light[2] = 0.3f;
                SpawnParticle(32101, o->Position, o->Angle, o->Light, 46, o->Scale, nullptr);
            }
            break;
        case 54:
            if (Random() % 3 == 0) {
                o->HiddenMesh = -1;
                Spark(o, 32134, 19, o->Scale * 10.0f);
            }
            break;
        case 74:
            if (g_bTowerOpen) o->HiddenMesh = -2;
            else if (Random() % 5 == 0) Spark(o, 32135, 11, o->Scale * 15.0f);
            break;
        default: break;
    }
    return true;
}

// STAND-IN (per-world modules): the tower's own mesh and second passes are not drawn yet; the default
// renderer draws its objects, and the tower monsters' passes are asked in every world.
bool DrawWorldObjectMesh(OBJECT* o, BmdModel* m, int flag) { return DrawZedivezMonsterMesh(o, m, flag); }
bool DrawWorldObjectOverlay(OBJECT*, BmdModel*) { return false; }

}  // namespace Zedivez3rdWorld
