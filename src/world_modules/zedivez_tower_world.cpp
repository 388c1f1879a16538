// The Zedivez tower's world objects: their set-up, sounds, lights, particles and mesh passes, and the boss
// body that sinks, rises and fades with the battle.
#include "world_modules/world_modules.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/upcalls.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"
#include "world/world_objects.h"
#include "world_behaviours/direction.h"
#include "world_behaviours/emitters.h"
#include "world_modules/zedivez_tower_state.h"

namespace {

// Gives the world objects of world 39 their behaviour, chosen by type number in hooks for set-up,
// ticking, effects, meshes and a late overlay pass. Outside that world the hooks decline with
// false, except that the mesh hook hands the object to DrawZedivezMonsterMesh. The hooks pass
// state to each other through the object: HiddenMesh doubles as a signal, Light and UserVector2
// carry the fade, and ObjectAfterPass leaves a mesh to the overlay. The boss body, type 0, also
// follows the shared director, whose triggers and stage numbers settle its height before its
// pending action runs.
constexpr float kBodyRisen = -749.5f, kBodySunk = -2749.5f;
const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Returns a reference into the director singleton, so clearing a trigger through it changes the
// state that the rest of the program sees.
CZedivezDirection& Scene() { return CDirection::GetInstance()->m_ZedivezDirection; }
int T() { return WorldTimeInt(); }

// The same value goes into all three channels, and only the object's x and y are used, so its
// height has no influence on the lit ground.
void GreyTerrainLight(const OBJECT* o, float grey, int radius) {
    const float rgb[3] = {grey, grey, grey};
    AddTerrainLight(o->Position[0], o->Position[1], rgb, radius, g_TerrainFrameLight);
}

// An emitter shows its particles once after each load.
void EmitOnce(OBJECT* o, int count, float r, float g, float b, int subType) {
    // HiddenMesh at -2 is also the mark that the particles were already sent. A type that
    // SetupWorldObject sets to -2 would therefore never emit through here.
    if (o->HiddenMesh == -2) return;
    const float light[3] = {r, g, b};
    for (int i = 0; i < count; ++i) SpawnParticle(32146, o->Position, o->Angle, light, subType, o->Scale, o);
    o->HiddenMesh = -2;
}

void Spark(OBJECT* o, int type, int subType, float width) {
    // Start and target are both the object's own position. Callers scale the width, so an object
    // of scale 2 with a factor of 15 gets a ribbon 30 wide.
    SpawnRibbon(type, o->Position, o->Position, o->Angle, subType, nullptr, width, -1, 0, 0, -1, kWhite, -1);
}

// The body sinks with the stage, rises on the director's trigger and runs its pending action.
void DrawBossBody(OBJECT* o, BmdModel* m) {
    CZedivezDirection& scene = Scene();
    const int detail = scene.m_iBossBattleState;
    // Undoes the -2 that DrawBossBodyMeshes sets at the end of a fade. While the trigger is up the
    // value is left alone, or the faded body would reappear on the next draw.
    if (!scene.GetAnimTrigger()) o->HiddenMesh = 0;
    if (detail >= 3 && detail <= 18) o->Position[2] = kBodyRisen;
    if (scene.GetRiseTrigger()) {
        // The height is tested before the step, so the trigger falls on the call after the body
        // has arrived. The climb of 2000 units at 13 a call takes 154 steps, since 154 * 13 =
        // 2002.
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
        SpawnParticle(PARTICLE_SMOKE01, at, o->Angle, smoke, 43, 1.5f, nullptr);
    }
    // Comes after the other height changes so that it wins: stage 18 is first set to kBodyRisen
    // above and still ends the call at kBodySunk.
    if (detail == 18 || scene.m_iState == 1) o->Position[2] = kBodySunk;
    // Runs last, so the pending action receives the body with this frame's height already settled.
    Zedivez3rdWorld::UpdateVesraAttackEffects(o, m);
}

// Render flags of the mesh passes.
constexpr int kTextured = 2, kChrome = 4, kTexturedChrome = 6, kTexturedAdditive = 66;

// The light stays on the model until it is written again, so each mesh drawn afterwards inherits
// it. Cases that tint one mesh must set the light again before the next.
void SetBodyLight(BmdModel* m, float r, float g, float b) {
    m->Light[0] = r, m->Light[1] = g, m->Light[2] = b;
}

// One mesh with the object's own alpha and blend light; the blend mesh, scrolls and texture as given.
void Mesh(const OBJECT* o, BmdModel* m, int mesh, int flags, int blendMesh, float u, float v, int texture = -1) {
    m->RenderMesh(mesh, flags, o->Alpha, blendMesh, o->BlendMeshLight, u, v, texture);
}
// Short form for meshes that keep the blend mesh and scroll values stored on the object.
void Mesh(const OBJECT* o, BmdModel* m, int mesh, int flags) {
    Mesh(o, m, mesh, flags, o->BlendMesh, o->BlendMeshScrollU, o->BlendMeshScrollV);
}

// The body's pulse colour, kept so that a fade starts from the last pulse.
float* BodySecondColour(OBJECT* o) { return o->UserVector2; }

// The body fades while the death sequence runs and pulses its veins otherwise.
void DrawBossBodyMeshes(OBJECT* o, BmdModel* m) {
    const bool fading = Scene().GetAnimTrigger();
    if (fading) {
        // Each draw divides the light by 1.02. Starting from the 1.0 that the other branch left,
        // it takes 152 draws to fall to 0.05 or below.
        for (float& c : o->Light) c /= 1.02f;
        SetBodyLight(m, o->Light[0], o->Light[1], o->Light[2]);
        // Testing one channel is enough because the other branch sets all three alike. The floor
        // of 0.05 is written back on each later draw, and the next division takes the light under
        // it again, so the body stays hidden until the trigger falls.
        if (o->Light[0] <= 0.05f) {
            o->Light[0] = o->Light[1] = o->Light[2] = 0.05f;
            o->HiddenMesh = -2;
        }
    } else {
        // Resets the object's light only. The model keeps the light it arrived with for the plain
        // meshes below, until bodyLight sets white.
        o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
    }
    // Mesh 1 is left out because it gets three passes of its own below.
    for (int mesh : {0, 2, 3, 4, 5, 6, 7, 8}) Mesh(o, m, mesh, kTextured);
    // Called twice, because the vein pass in between replaces the model's light and the last plain
    // pass needs the body's light back.
    const auto bodyLight = [o, m, fading] {
        if (fading) SetBodyLight(m, o->Light[0], o->Light[1], o->Light[2]);
        else SetBodyLight(m, 1.0f, 1.0f, 1.0f);
    };
    bodyLight();
    Mesh(o, m, 1, kTexturedChrome, o->BlendMesh, o->BlendMeshScrollU, o->BlendMeshScrollV, 32042);
    float* second = BodySecondColour(o);
    if (fading) {
        // Uses the same divisor as the body light, so veins and body darken at the same rate.
        for (int c = 0; c < 3; ++c) second[c] /= 1.02f;
    } else {
        // p swings between -0.12 and 0.12, so green moves between 0.18 and 0.42 and stays the
        // strongest channel. One pulse takes about 6283 units of world time.
        const float p = std::sin(g_fWorldTime * 0.001f) * 0.12f;
        second[0] = p + 0.05f, second[1] = p + 0.3f, second[2] = p + 0.21f;
    }
    SetBodyLight(m, second[0], second[1], second[2]);
    Mesh(o, m, 1, kTexturedAdditive, o->BlendMesh, o->BlendMeshScrollU, o->BlendMeshScrollV, 32355);
    bodyLight();
    Mesh(o, m, 1, kTextured);
}

}  // namespace

namespace Zedivez3rdWorld {

// Returns true for every type in world 39, including those that need no set-up.
bool SetupWorldObject(OBJECT* o) {
    if (!IsZedivez3rdWorld()) return false;
    switch (o->Type) {
        // The drop equals the distance between kBodyRisen and kBodySunk, so a body placed at
        // -749.5 starts at -2749.5.
        case 0: o->Position[2] -= 2000.0f; break;
        // Type 54 leaves this value again for a moment: its effects set -1 as a signal to
        // TickWorldObject.
        case 32: case 47: case 51: case 52: case 53: case 54: case 57: case 58: case 70: o->HiddenMesh = -2; break;
        default: break;
    }
    return true;
}

bool TickWorldObject(OBJECT* o) {
    if (!IsZedivez3rdWorld()) return false;
    // Truncated to whole units: scale 1 gives 1, scale 2 gives 2 and scale 4 gives 3. Type 50
    // computes a wider radius of its own.
    const int radius = static_cast<int>(o->Scale / 2.0f + 1.0f);
    switch (o->Type) {
        case 25: PlaySoundEffect(711); break;
        case 40: case 41: case 42: PlaySoundEffect(707); break;
        case 45:
            // Lights up on about one tick in three, with a grey between 0.9 and 1.8, which gives
            // an uneven flicker.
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
            // The value -1 means that DrawWorldObjectEffects has thrown a spark since the last
            // tick. Putting -2 back uses the signal up, so one spark gives one flash of light.
            if (o->HiddenMesh == -1) {
                o->HiddenMesh = -2;
                GreyTerrainLight(o, static_cast<float>(3 + Random() % 4) * 0.3f, radius);
            }
            break;
        case 71: PlaySoundEffect(710); break;
        case 73: PlaySoundEffect(709); break;
        default: break;
    }
    // Requested for every object ticked in this world, whatever its type and after its own sound.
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
            // a runs from 0.5 to 1.5 and drives both colour and size, so the sprites grow from
            // about 0.21 to 0.63 as they brighten.
            const float a = (std::sin(t * 0.002f) + 2.0f) * 0.5f;
            const float light[3] = {0.3f * a, 0.5f * a, a};
            const float offset[3] = {-1.0f, 0.0f, 0.0f};
            float at[3] = {o->Position[0], o->Position[1], o->Position[2]};
            SharedBonePosition(m, 1, at, offset);
            CreateBillboardSprite(32002, at, a / 2.4f, light, o, 0.0f, 0);
            // The two 32114 sprites turn at different speeds, one full turn in 720 units of world
            // time and the other in 1440, so their pattern keeps shifting.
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
            // Takes the light stored on the object, unlike types 52 and 53, which overwrite that
            // light before they spawn.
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
                SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, o->Light, 46, o->Scale, nullptr);
            }
            break;
        case 54:
            if (Random() % 3 == 0) {
                // Signals the spark to TickWorldObject. Several sparks before the next tick still
                // leave one signal.
                o->HiddenMesh = -1;
                Spark(o, 32134, 19, o->Scale * 10.0f);
            }
            break;
        case 74:
            // Checked on each draw, so the sparks stop with the first draw after the tower opens.
            if (g_bTowerOpen) o->HiddenMesh = -2;
            else if (Random() % 5 == 0) Spark(o, 32135, 11, o->Scale * 15.0f);
            break;
        default: break;
    }
    return true;
}

// A true result says the mesh is dealt with, even where nothing was drawn yet. Types without a
// case here fall through to DrawZedivezMonsterMesh, in this world too.
bool DrawWorldObjectMesh(OBJECT* o, BmdModel* m, int flag) {
    if (!IsZedivez3rdWorld()) return DrawZedivezMonsterMesh(o, m, flag);
    const int t = T();
    switch (o->Type) {
        case 0: DrawBossBodyMeshes(o, m); break;
        case 2:
            Mesh(o, m, 0, kChrome, o->BlendMesh, o->BlendMeshScrollU, o->BlendMeshScrollV, 32216);
            SetBodyLight(m, 0.3f, 0.3f, 0.3f);
            Mesh(o, m, 0, kTexturedAdditive);
            break;
        case 15: case 16: case 17:
            Mesh(o, m, 0, kTextured);
            // The modulus makes the scroll end on a whole number, 10000 * 0.0005 = 5, so a
            // repeating texture does not jump when the time wraps. Change the two numbers
            // together.
            Mesh(o, m, 1, kTextured, 1, 0.0f, -static_cast<float>(t % 10000) * 0.0005f);
            break;
        case 33:
            Mesh(o, m, 0, kTextured);
            Mesh(o, m, 1, kTexturedAdditive, 1, 0.0f, -static_cast<float>(t % 2000) * 0.0005f);
            break;
        case 40: case 41: case 42:
            SetBodyLight(m, 0.6f, 0.7f, 1.0f);
            Mesh(o, m, 1, kChrome);
            SetBodyLight(m, 0.7f, 0.6f, 0.7f);
            Mesh(o, m, 0, kTexturedAdditive, 0, 0.0f, -static_cast<float>(t % 200000) * 0.00001f);
            break;
        case 43: {
            Mesh(o, m, 2, kTextured);
            // Mesh 0 is drawn twice, first in white and then in the light the model came with, so
            // that light has to be kept across the first pass.
            const float kept[3] = {m->Light[0], m->Light[1], m->Light[2]};
            SetBodyLight(m, 1.0f, 1.0f, 1.0f);
            Mesh(o, m, 0, kTexturedAdditive, 0, 0.0f, static_cast<float>(t % 5000) * 0.0001f - 0.1f, 32357);
            SetBodyLight(m, kept[0], kept[1], kept[2]);
            Mesh(o, m, 0, kTextured);
            const float g = std::sin(g_fWorldTime * 0.0015f) * 0.2f + 0.4f;
            SetBodyLight(m, g, g, g);
            Mesh(o, m, 1, kTextured);
            break;
        }
        // Draws nothing now. The mark asks for the later pass, and DrawWorldObjectOverlay has a
        // case for each of these types.
        case 8: case 10: case 19: case 20: case 21: case 24: case 25: case 73: ObjectAfterPass(o) = 1; break;
        case 407:
            SetBodyLight(m, o->Light[0], o->Light[1], o->Light[2]);
            Mesh(o, m, 0, kTexturedAdditive);
            // Back to white, so that the tint does not carry over to whatever the model draws
            // next.
            SetBodyLight(m, 1.0f, 1.0f, 1.0f);
            break;
        case 408: Mesh(o, m, 1, kTextured); break;
        case 409: case 410: case 411: case 412: case 413: Mesh(o, m, 0, kTexturedAdditive); break;
        case 1079:
            SetBodyLight(m, 1.0f, 1.0f, 1.0f);
            Mesh(o, m, 0, kChrome);
            Mesh(o, m, 0, kTexturedAdditive);
            SetBodyLight(m, 10.0f, 10.0f, 10.0f);
            for (int mesh : {0, 1, 2}) Mesh(o, m, mesh, kTextured);
            Mesh(o, m, 3, kTexturedAdditive, 3, 0.0f, static_cast<float>(t % 2000) * 0.001f);
            break;
        default: return DrawZedivezMonsterMesh(o, m, flag);
    }
    return true;
}

bool DrawWorldObjectOverlay(OBJECT* o, BmdModel* m) {
    if (!IsZedivez3rdWorld()) return false;
    const int t = T();
    switch (o->Type) {
        case 8:
        case 10:
            // Type 8 has its plain meshes at 1 to 5 and type 10 at 1 to 7. The additive mesh 0
            // follows, so that it blends over them.
            for (int mesh = 1; mesh <= (o->Type == 8 ? 5 : 7); ++mesh) Mesh(o, m, mesh, kTextured);
            Mesh(o, m, 0, kTexturedAdditive);
            break;
        case 19:
        case 20: {
            const int k = o->Type == 19 ? 7 : 6;
            // Mesh k is left out of the body pass and then drawn alone with its own scroll.
            // HiddenMesh must return to -1 afterwards, or the mesh would stay hidden.
            o->HiddenMesh = k;
            m->RenderBody(kTextured, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU,
                          o->BlendMeshScrollV, k);
            o->HiddenMesh = -1;
            Mesh(o, m, k, kTextured, k, 0.0f, -static_cast<float>(t % 10000) * 0.0001f);
            break;
        }
        case 21: {
            const float g = std::sin(g_fWorldTime * 0.002f) * 0.2f + 0.5f;
            SetBodyLight(m, g, g, g);
            Mesh(o, m, 0, kTexturedAdditive);
            break;
        }
        case 24:
        case 25:
            for (int mesh : {0, 2, 3}) Mesh(o, m, mesh, kTextured);
            Mesh(o, m, 1, kTexturedAdditive);
            break;
        case 73:
            // The mesh hook has only marked this type, so returning here leaves it undrawn while
            // the tower is open.
            if (g_bTowerOpen) return false;
            // The same mesh is drawn twice, scrolling once along V and once along U, so two moving
            // patterns cross.
            Mesh(o, m, 0, kTexturedAdditive, 0, 0.0f, static_cast<float>(t % 10000) * 0.0002f);
            Mesh(o, m, 0, kTexturedAdditive, 0, static_cast<float>(t % 10000) * 0.0002f, 0.0f);
            break;
        case 406:
            SetBodyLight(m, o->Light[0], o->Light[1], o->Light[2]);
            Mesh(o, m, 0, kTextured);
            for (int mesh : {1, 2}) Mesh(o, m, mesh, kTexturedAdditive);
            SetBodyLight(m, 1.0f, 1.0f, 1.0f);
            break;
        case 414:
            SetBodyLight(m, o->Light[0], o->Light[1], o->Light[2]);
            Mesh(o, m, 0, kTexturedAdditive, 0, 0.0f, -static_cast<float>(t % 2000) * 0.001f);
            Mesh(o, m, 1, kTexturedAdditive, 1, -static_cast<float>(t % 2000) * 0.001f, 0.0f);
            break;
        default: return false;
    }
    return true;
}

}  // namespace Zedivez3rdWorld
