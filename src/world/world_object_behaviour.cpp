// What world objects do by world and model type, per tick and after they are drawn.
#include "world/world_object_behaviour.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/skill_models.h"
#include "assets/upcalls.h"
#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_camera_state.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"
#include "world/world_objects.h"
#include "world/world_predicates.h"

// Drives world objects and the weather around the hero. Each tick MoveWorldObjectByType fades and
// animates an object, then hands it to the rules of the active world, or to TickWorldObject where
// this code has none. RenderWorldObjectByType adds sprites and particles after the draw, since
// many of them sit on the bone matrices the draw left behind. The ambience functions share a
// strike value and a counter: UpdateWorldAmbience may draw a strike from this counter, and
// UpdateObjectAmbience uses the strike it is handed to choose between counting objects and making
// sparks.
int g_WorldAmbienceCounter = 0;

namespace {

// True about once in n calls, so the rate of an effect depends on how often its caller runs. n
// must not be 0.
bool Chance(int n) { return Random() % n == 0; }
int T() { return WorldTimeInt(); }
// Runs from 0 down towards -1 when period times step is 1, then starts again, so a repeating
// texture shows no jump: time 1250 with period 1000 and step 0.001 gives -0.25. Callers negate it
// to scroll the other way.
float Scroll(int period, float step) { return -static_cast<float>(T() % period) * step; }

// Only the mesh is hidden; the object still ticks, and its draw step can still make particles.
void Hide(OBJECT* o) { o->HiddenMesh = -2; }

// The light is added to this frame's terrain light, so a lamp has to call it again on each tick to
// stay lit.
void TerrainLight(const OBJECT* o, float r, float g, float b, int radius) {
    const float rgb[3] = {r, g, b};
    AddTerrainLight(o->Position[0], o->Position[1], rgb, radius, g_TerrainFrameLight);
}

void Puffs(OBJECT* o, int kind, float x, float y, float z) { SpawnPuffsAtObjectOffset(kind, o, x, y, z); }

// Without a light of its own, the particle takes the object's current light.
void Particle(int type, const float at[3], const OBJECT* o, int sub, float scale, const float* light = nullptr,
              OBJECT* owner = nullptr) {
    SpawnParticle(type, at, o->Angle, light ? light : o->Light, sub, scale, owner);
}

void Effect(int type, const float at[3], const OBJECT* o, int sub = 0, const float* light = nullptr) {
    SpawnEffect(type, at, o->Angle, light ? light : o->Light, sub, nullptr, -1, 0, 0, 0, 0.0f,
                                    -1);
}

// Picks a new step of 0.1 on each call: a spread of 6 over a base of 4 gives 0.4 to 0.9.
float BlendFlicker(int spread, int base) { return static_cast<float>(Random() % spread + base) * 0.1f; }

// The doors of world 2 open before the hero and return once he has gone.
void MoveDoor(OBJECT* o) {
    if (!g_pHero) return;
    // Distance is measured from the resting place, not from where the door is now, so the door's
    // own sliding cannot change whether it counts as near.
    float* rest = ObjectInitialPosition(o);
    const float restAngle = ObjectInitialAngle(o)[2];
    const float dx = g_pHero->Object.Position[0] - rest[0], dy = g_pHero->Object.Position[1] - rest[1];
    const float d = std::sqrt(dx * dx + dy * dy);
    // Out of range, the door turns back in steps of 10 and covers a fifth of the remaining way
    // each tick: 100 units off becomes 80, then 64.
    if (d >= 200.0f) {
        o->Angle[2] = TurnAngle(o->Angle[2], restAngle, 10.0f);
        o->Position[0] += (rest[0] - o->Position[0]) * 0.2f;
        o->Position[1] += (rest[1] - o->Position[1]) * 0.2f;
        return;
    }
    // Opening depends on the hero's distance alone, not on time. At 150 units k is 50, and a
    // sliding door stands 100 units from its resting place.
    const float k = 200.0f - d;
    // Only the four right angles have a rule. A door resting at another angle does not move here,
    // though its sound is still requested.
    const int facing = static_cast<int>(restAngle);
    if (o->Type == 86) {
        if (facing == 90) o->Position[1] = rest[1] + 2 * k;
        else if (facing == 270) o->Position[1] = rest[1] - 2 * k;
        else if (facing == 0) o->Position[0] = rest[0] + 2 * k;
        else if (facing == 180) o->Position[0] = rest[0] - 2 * k;
        PlaySoundEffect(18);
        return;
    }
    // The swing starts from a fixed angle and grows by half a degree per unit: with the hero 100
    // units away, a door facing 90 stands at -20 and one facing 270 at 380.
    if (facing == 90) o->Angle[2] = 30.0f - 0.5f * k;
    else if (facing == 270) o->Angle[2] = 330.0f + 0.5f * k;
    else if (facing == 0) o->Angle[2] = 300.0f - 0.5f * k;
    else if (facing == 180) o->Angle[2] = 240.0f + 0.5f * k;
    PlaySoundEffect(17);
}

// The numbers are model types of world 0. A comma joins two actions in one case, so both run
// before the break.
void MoveWorld0(OBJECT* o) {
    switch (o->Type) {
        case 50: Puffs(o, 0, 0, 0, 200); break;
        case 51: Puffs(o, 0, 0, -30, 60); break;
        case 52: Puffs(o, 0, 0, 0, 60), o->BlendMeshLight = BlendFlicker(6, 4); break;
        case 55: Puffs(o, 0, -150, -150, 140), Puffs(o, 0, 150, -150, 140); break;
        case 80: Puffs(o, 0, 90, -200, 30), Puffs(o, 0, 90, 200, 30); break;
        case 90: {
            // One random value scales all three channels, so the lamp flickers in brightness but
            // keeps its colour.
            const float u = BlendFlicker(2, 6);
            TerrainLight(o, u, 0.8f * u, 0.6f * u, 3);
            break;
        }
        case 117: case 122: o->BlendMeshLight = BlendFlicker(4, 4); break;
        case 118: case 119: o->BlendMeshScrollV = Scroll(1000, 0.001f); break;
        // The three types map to puff kinds 0, 1 and 2. The object itself is only a marker for the
        // emitter, so it is hidden.
        case 130: case 131: case 132: Puffs(o, o->Type - 130, 0, 0, 0), Hide(o); break;
        case 150: {
            const float u = BlendFlicker(4, 3);
            TerrainLight(o, u, 0.6f * u, 0.2f * u, 3);
            break;
        }
        default: break;
    }
}

void MoveWorld1To3(OBJECT* o, int world) {
    // The model entry is shared by all objects of this type: ScrollMesh set through it applies to
    // each of them, while the scroll offsets are kept per object.
    BmdModel& m = g_ModelTable[o->Type];
    const int type = o->Type;
    if (world == 1) {
        if (type >= 22 && type <= 24) m.ScrollMesh = 1, o->BlendMeshScrollV = Scroll(1000, 0.001f);
        else if (type == 39 || type == 40 || type == 51) Hide(o);
        else if (type == 41) Puffs(o, 0, 0, -30, 240);
        else if (type == 42) Puffs(o, 0, 0, 0, 190);
        else if (type == 52) {
            // The effect starts in about a third of the ticks, and the object that marks its place
            // stays hidden.
            if (Chance(3)) Effect(265, o->Position, o);
            Hide(o);
        }
    } else if (world == 2) {
        if (type == 20 || type == 65 || type == 86 || type == 88) MoveDoor(o);
        else if (type == 30) {
            const float at[3] = {o->Position[0], o->Position[1], o->Position[2] + 160};
            Particle(PARTICLE_FANTA_F, at, o, 0, o->Scale);
            Particle(PARTICLE_SMOKE01, at, o, 21, static_cast<float>(Random() % 9) * 0.1f + 0.5f);
        } else if (type == 66) Puffs(o, 0, 0, 0, 50);
        else if (type == 78) o->BlendMeshLight = BlendFlicker(4, 4);
    } else if (world == 3) {
        // Scroll is already negative, so the minus sign makes this offset rise from 0 towards 1.
        if (type == 18) o->BlendMeshScrollV = -Scroll(1000, 0.001f);
        else if (type == 39) o->BlendMesh = 1;
        else if (type == 41) o->BlendMesh = 0, o->BlendMeshScrollV = -Scroll(2000, 0.0005f);
        else if (type == 42) m.ScrollMesh = 0, o->BlendMeshScrollU = Scroll(500, 0.002f);
        else if (type == 43) m.ScrollMesh = 0, o->BlendMeshScrollU = -Scroll(500, 0.002f);
        else if (type == 373) {
            const float at[3] = {o->Position[0], o->Position[1] - 50, o->Position[2] + 350};
            // A fixed grey replaces the object's own light, so the sparks look the same however
            // the object is lit.
            const float grey[3] = {0.5f, 0.5f, 0.5f};
            Particle(PARTICLE_SPARK03, at, o, 9, 1.4f, grey);
        }
    }
}

void MoveWorld4To7(OBJECT* o, int world) {
    const int type = o->Type;
    const float t = g_fWorldTime;
    if (world == 4) {
        if (type == 3 || type == 4) o->BlendMeshScrollU = Scroll(1000, 0.001f);
        else if (type == 18 || type == 23) o->BlendMesh = 1;
        else if (type == 19 || type == 20) o->BlendMesh = 4, o->BlendMeshScrollU = Scroll(1000, 0.001f);
        else if (type == 24) {
            Hide(o);
            if (Chance(64)) Effect(EFFECT_BURNING_GROUND, o->Position, o);
        } else if (type == 25) Hide(o);
        else if (type == 38 || type == 39) PushObjectAwayFromHero(o);
    } else if (world == 5) {
        if (type == 2) o->BlendMesh = 0;
        else if (type == 3) o->BlendMesh = 0, o->BlendMeshLight = BlendFlicker(4, 6);
    } else if (world == 6) {
        if (type == 21) o->BlendMesh = 3, o->BlendMeshScrollV = Scroll(1000, 0.001f);
        else if (type == 38) Hide(o);
    } else if (world == 7) {
        if (type == 22) {
            Hide(o);
            // The timer runs from 0 to 10 in steps of 0.1 and starts again, about 100 ticks in
            // all. Drops fall only in its second half, which gives spells of dripping and pauses
            // of equal length.
            o->Timer += 0.1f;
            if (o->Timer > 10.0f) o->Timer = 0.0f;
            if (o->Timer > 5.0f) Particle(PARTICLE_DROP01, o->Position, o, 0, 1.0f);
        } else if (type == 23) o->BlendMesh = 0, o->BlendMeshLight = std::sin(t * 0.002f) * 0.3f + 0.5f;
        else if (type == 32 || type == 34) o->BlendMesh = 1, o->BlendMeshLight = std::sin(t * 0.004f) * 0.5f + 0.5f;
        else if (type == 38) o->BlendMesh = 0;
        else if (type == 40) {
            o->BlendMesh = 0;
            o->BlendMeshLight = std::sin(t * 0.004f) * 0.3f + 0.5f;
            // Animate has already run for this tick, so the new speed first shows on the next one.
            ObjectAnimationSpeed(o) = 0.05f;
        }
    }
}

void MoveWorld8(OBJECT* o) {
    const float t = g_fWorldTime;
    switch (o->Type) {
        case 2: o->BlendMesh = 0, o->BlendMeshScrollU = Scroll(1000, 0.001f); break;
        case 4: {
            // Swings between 0.3 and 1, so the glow dims but does not go out. The same value
            // lights the terrain, which keeps ground and mesh in step.
            const float p = std::sin(t * 0.002f) * 0.35f + 0.65f;
            o->BlendMesh = 0, o->BlendMeshLight = p, o->BlendMeshScrollV = Scroll(10000, 0.0001f);
            TerrainLight(o, p, p, p, 3);
            break;
        }
        case 7: {
            // The object's angle shifts the phase, so neighbours turned differently do not pulse
            // together: 10 degrees more puts the wave 2 radians ahead.
            const float p = std::sin((o->Angle[2] * 100 + t) * 0.002f) * 0.35f + 0.65f;
            o->BlendMesh = 0, o->BlendMeshLight = p;
            TerrainLight(o, p, 0.6f * p, 0.2f * p, 3);
            break;
        }
        case 11: case 13: case 73: case 75: case 79: o->BlendMeshScrollV = Scroll(10000, 0.0002f); break;
        case 72: o->BlendMesh = 0, o->BlendMeshScrollV = Scroll(10000, 0.0002f); break;
        // Both axes get the same offset, so the texture moves diagonally.
        case 12: o->BlendMeshScrollU = o->BlendMeshScrollV = Scroll(50000, 0.00005f); break;
        case 61: case 65: case 66: {
            o->BlendMesh = 1, o->BlendMeshScrollV = Scroll(1000, 0.001f);
            const float p = std::sin(t * 0.002f) * 0.35f + 0.65f;
            TerrainLight(o, p, 0.6f * p, 0.2f * p, 2);
            break;
        }
        case 63: case 64: Hide(o); break;
        case 82: o->BlendMesh = 0, o->Light[0] = o->Light[1] = o->Light[2] = 1.0f; break;
        default: break;
    }
}

void MoveWorld55(OBJECT* o) {
    const int type = o->Type;
    if (type == 84 || type == 85 || type == 87 || type == 89) Hide(o);
    else if (type == 86 || type == 90) {
        // UpdateObjectAlpha has already run in this tick, so the value set here is the one that
        // stands when the object is drawn. Type 86 becomes a faint red, type 90 an opaque white.
        o->Alpha = type == 86 ? 0.2f : 1.0f;
        o->Light[0] = 1, o->Light[1] = type == 86 ? 0.0f : 1.0f, o->Light[2] = o->Light[1];
        o->Angle[2] -= type == 86 ? 0.6f : 0.23f;
        o->BlendMesh = -2;
    }
}

// Decides who moves an object: worlds listed here stay with the functions above, the rest go to
// TickWorldObject. World 10 has no move function of its own, so its entry just keeps its objects
// away from TickWorldObject.
bool HasWorldTable(int world) {
    return (world >= 0 && world <= 8) || world == 10 || CMapManager::IsBloodCastle(world) || world == 55;
}

void Animate(OBJECT* o) {
    BmdModel* m = GetModel(o->Type);
    // A missing model, or one without actions, has nothing to play.
    if (!m || m->ActionCount <= 0) return;
    // Objects of one type share the model, so the action must be set again before each of them is
    // played.
    m->CurrentAction = o->CurrentAction;
    float speed = ObjectAnimationSpeed(o);
    const int world = g_MapManager.WorldActive;
    if (world == 8 && o->Type == 8) speed *= 4.0f;
    // For these types the action's own speed replaces the object's. The index is checked first
    // because the action number comes from the object and not from the model.
    if (IsRezedazWorld() && (o->Type == 16 || o->Type == 17 || o->Type == 68) && o->CurrentAction < m->ActionCount)
        speed = m->Actions[o->CurrentAction].PlaySpeed;
    // Frame and prior action are passed by address from the object, so each object keeps its own
    // place in the animation although the model is shared.
    m->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, speed);
}

// Sprites at bones of the drawn model, in the light given.
void BoneSprite(BmdModel* m, OBJECT* o, int texture, int bone, float scale, const float light[3],
                const float offset[3] = nullptr, float rotation = 0.0f) {
    static const float kOrigin[3] = {0, 0, 0};
    // A bone number out of range is ignored, so no sprite is made and no matrix is read.
    if (bone < 0 || bone >= MAX_BONES) return;
    float at[3];
    // The matrices are shared between models, so the pose must still be that of this object when
    // the sprite is placed. The offset is relative to the bone.
    m->TransformPosition(g_SharedBoneMatrices[bone], offset ? offset : kOrigin, at, false);
    CreateBillboardSprite(texture, at, scale, light, o, rotation, 0);
}

void RotatingPair(BmdModel* m, OBJECT* o, int texture, int bone, float scale, const float light[3],
                  const float offset[3] = nullptr) {
    // One turn takes 3600 units of world time. The two copies turn in opposite directions, which
    // makes the flare shimmer instead of visibly spinning.
    const float r = static_cast<float>(T() / 10 % 360);
    BoneSprite(m, o, texture, bone, scale, light, offset, r);
    BoneSprite(m, o, texture, bone, scale, light, offset, -r);
}

// Invisible emitters make their particles once and stay hidden. The particle marker says they are made:
// fog wisps that follow the emitter clear it as they end, so the fog comes back once it is drawn again.
void EmitOnce(OBJECT* o, int type, int count, int sub, const float* light, OBJECT* owner) {
    if (o->ParticleMarker == -2) return;
    for (int i = 0; i < count; ++i) Particle(type, o->Position, o, sub, o->Scale, light, owner);
    o->ParticleMarker = -2;
    Hide(o);
}

void DrawWorld0To4(OBJECT* o, BmdModel* m, int world, float v) {
    const int type = o->Type;
    if (world == 0 && type == 56) {
        const float light[3] = {0.6f * v, 0.3f * v, 0.1f * v};
        // The flicker drives size as well as colour: v runs from 0.70 to 0.99, so the sprites
        // measure 3.5 to 4.95.
        BoneSprite(m, o, 32002, 48, 5 * v, light), BoneSprite(m, o, 32002, 57, 5 * v, light);
    } else if (world == 0 && type == 105) {
        o->BlendMeshLight = 1.0f;
        o->BlendMeshScrollV = Scroll(1000, 0.001f);
        // Smoke rises in about half of the draws, from two bones, each shifted by -16 to 15 units
        // on two axes so that the puffs do not line up.
        if (Chance(2)) {
            const float white[3] = {1, 1, 1};
            float at[3];
            const float a[3] = {float(Random() % 32 - 16), -20, float(Random() % 32 - 16)};
            m->TransformPosition(g_SharedBoneMatrices[1], a, at, false);
            Particle(PARTICLE_SMOKE01, at, o, 0, 1.0f, white);
            const float b[3] = {float(Random() % 32 - 16), -80, float(Random() % 32 - 16)};
            m->TransformPosition(g_SharedBoneMatrices[4], b, at, false);
            Particle(PARTICLE_SMOKE01, at, o, 0, 1.0f, white);
        }
    } else if (world == 2 && type == 100) {
        const float light[3] = {v, v, v}, up[3] = {0, 0, 150};
        RotatingPair(m, o, 32066, 0, 2.5f, light, up);
    } else if (world == 2 && type == 103) {
        // A new action is chosen only on the last frame, so the running one is played to its end:
        // action 1 about once in 32, otherwise 0. The index test has to come first, because the
        // key count is read through it.
        if (o->CurrentAction < m->ActionCount && m->CurrentFrame == m->Actions[o->CurrentAction].KeyCount - 1)
            SetAction(o, Chance(32) ? 1 : 0, true);
    } else if (world == 3) {
        const float light[3] = {0.4f * v, 0.7f * v, v};
        if (type == 1) for (int b : {2, 4, 6}) BoneSprite(m, o, 32002, b, 0.5f, light);
        else if (type == 9) BoneSprite(m, o, 32002, 1, 1.5f, light);
        else if (type == 17) for (int b : {4, 7, 10, 13}) BoneSprite(m, o, 32002, b, 1.0f, light);
        else if (type == 35) BoneSprite(m, o, 32002, 3, 1.5f, light);
        else if (type == 39) {
            const float blue[3] = {0.4f * v, 0.8f * v, v}, white[3] = {1, 1, 1};
            RotatingPair(m, o, 32066, 57, 1.0f, blue);
            // Five neighbouring bones each carry a steady white sprite, and about once in 32 draws
            // a pair of glints as well.
            for (int b = 61; b <= 65; ++b) {
                BoneSprite(m, o, 32002, b, 1.0f, white);
                if (Chance(32)) {
                    float at[3];
                    const float zero[3] = {0, 0, 0};
                    m->TransformPosition(g_SharedBoneMatrices[b], zero, at, false);
                    Particle(PARTICLE_SHINY01, at, o, 0, 1.0f, white), Particle(PARTICLE_SHINY01, at, o, 1, 1.0f,
                                                                                white);
                }
            }
            // The bone count is tested first, so a model with fewer bones skips the sparks.
            if (m->BoneCount > 58 && Chance(8)) {
                float at[3];
                const float zero[3] = {0, 0, 0};
                m->TransformPosition(g_SharedBoneMatrices[58], zero, at, false);
                for (int i = 0; i < 8; ++i) {
                    // Each of the eight sparks gets its own random direction, and the ribbon and
                    // the particle of a pair share it so that they belong together.
                    const float a[3] = {float(Random() % 60 + 60), 140, float(Random() % 30)};
                    SpawnRibbon(RIBBON_SPARK01, at, at, a, 0, nullptr, 10.0f, -1, 0, 0, -1, nullptr, -1);
                    SpawnParticle(PARTICLE_SPARK02, at, a, white, 0, 1.0f, nullptr);
                }
            }
        }
    } else if (world == 4) {
        if (type == 19 || type == 20) {
            const float red[3] = {v, 0.2f * v, 0}, blue[3] = {0.4f * v, 0.8f * v, v};
            // Texture and colour change together: type 19 is the red variant, type 20 the blue
            // one.
            const int texture = type == 19 ? 32141 : 32066;
            const float* light = type == 19 ? red : blue;
            RotatingPair(m, o, texture, 15, 0.3f, light), RotatingPair(m, o, texture, 19, 0.3f, light);
            RotatingPair(m, o, texture, 21, 1.5f, light);
        } else if (type == 40) {
            const float light[3] = {v, v, v};
            // Placed from the object's position and not from a bone, so this flare does not follow
            // the animation.
            const float at[3] = {o->Position[0], o->Position[1], o->Position[2] + 260};
            const float r = static_cast<float>(T() / 10 % 360);
            CreateBillboardSprite(32066, at, 2.5f, light, o, r, 0);
            CreateBillboardSprite(32066, at, 2.5f, light, o, -r, 0);
        }
    }
}

void DrawWorld6To10(OBJECT* o, BmdModel* m, int world, float v) {
    const int type = o->Type;
    const float t = g_fWorldTime;
    if (world == 6 && type == 9) {
        const float light[3] = {0.6f * v, 0.3f * v, 0.1f * v};
        BoneSprite(m, o, 32002, 1, 5 * v, light);
    } else if (world == 8) {
        if (type == 60) EmitOnce(o, 32101, 20, 6, nullptr, nullptr);
        else if (type == 63 || type == 64) {
            // The angle shifts the phase here too, so differently turned lights pulse apart. The
            // value stays between 0.4 and 1 and sets both colour and size.
            const float p = std::sin((o->Angle[2] * 5 + t) * 0.002f) * 0.3f + 0.7f;
            const float blue[3] = {p / 1.7f, p, p}, red[3] = {p, 0.32f * p, 0.32f * p};
            BoneSprite(m, o, 32291, 2, 1.5f * p, type == 63 ? blue : red);
        } else if (type == 70) {
            Hide(o);
            if (Chance(5)) Particle(PARTICLE_SMOKE01, o->Position, o, 7, o->Scale);
        } else if (type == 76) {
            Hide(o);
            // Smoke comes in bursts, in about the last tenth of every 5000 units of time.
            if (T() % 5000 > 4500) Particle(PARTICLE_SMOKE01, o->Position, o, 4, o->Scale);
        } else if (type == 83) {
            Hide(o);
            // The angle serves as a delay within a cycle of 10000: an object at 90 degrees gets a
            // delay of 900 and erupts while the phase lies between 4400 and 4900. Objects at
            // different angles therefore erupt in turn.
            const int a = static_cast<int>(o->Angle[2]) * 10, phase = T() % 10000;
            if (a + 3500 < phase && phase < a + 4000) {
                Particle(PARTICLE_SMOKE01, o->Position, o, 8, o->Scale);
                // About a third of the draws in an eruption add a smaller puff, up to 64 units to
                // the side, and a stone.
                if (Chance(3)) {
                    const float at[3] = {o->Position[0] + Random() % 128 - 64,
                                         o->Position[1] + Random() % 128 - 64, o->Position[2]};
                    Particle(PARTICLE_SMOKE01, at, o, 4, o->Scale * 0.5f);
                    Effect(RandomStone(), o->Position, o);
                }
            }
        }
    } else if (world == 9 && type == 2) {
        const float white[3] = {1, 1, 1}, offset[3] = {-15, 0, 0};
        float at[3];
        auto spray = [&](int bone) {
            m->TransformPosition(g_SharedBoneMatrices[bone], offset, at, false);
            Particle(30355, at, o, 0, 1.0f, white);
        };
        if (Chance(4)) spray(23);
        if (Chance(4)) spray(31);
        // Bone 23 sprays on every draw, with a second spray now and then from the chance above;
        // bone 31 has only its chance.
        spray(23);
    } else if (world == 10) {
        const float dark[3] = {0.1f, 0.1f, 0.1f};
        // The type doubles as the particle's sub-kind. The object is passed as owner so that the
        // particles can find the emitter they belong to.
        if (type >= 0 && type <= 2) EmitOnce(o, 32146, 20, type, dark, o);
        else if (type >= 3 && type <= 5) EmitOnce(o, 32146, 10, type, dark, o);
        else if (type == 10) {
            const float white[3] = {1, 1, 1}, zero[3] = {0, 0, 0};
            float at[3];
            m->TransformPosition(g_SharedBoneMatrices[3], zero, at, false);
            Particle(PARTICLE_FLARE01, at, o, 0, 1.0f, white);
        }
    }
}

void DrawBloodCastleAnd55(OBJECT* o, BmdModel* m, int world) {
    const int type = o->Type;
    const float t = g_fWorldTime;
    if (CMapManager::IsBloodCastle(world)) {
        if (type == 11) {
            // The phase depends on the angle, so the lights of differently turned objects do not
            // swell together. At the low point the value is 0 and the sprites go black.
            const float p = std::sin((o->Angle[2] * 20 + t) * 0.001f) * 0.5f + 0.5f;
            const float light[3] = {p, 0.5f * p, 0}, up[3] = {0, 0, 2};
            for (int b : {1, 2, 4, 6, 9, 10, 11}) BoneSprite(m, o, 32002, b, 0.5f, light, up);
        } else if (type == 13) {
            const float p = std::sin(t * 0.001f) * 0.3f + 0.7f;
            const float light[3] = {p, p, p};
            BoneSprite(m, o, 32131, 3, p + 0.5f, light);
        } else if (type == 37) {
            o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
            if (Chance(2)) {
                // Both blocks advance the same timer but test it two counts apart: this one emits
                // when it stands at 2, 6 or 10, the next at 0, 4 or 8. The two kinds of burst
                // therefore take turns, at a pace set by the random gates.
                const int before = static_cast<int>(o->Timer + 2);
                o->Timer += 1.0f;
                if (before % 4 == 0)
                    Particle(PARTICLE_FI02, o->Position, o, 0, 1.0f), Particle(32263, o->Position, o, 0, 1.0f);
            }
            if (Chance(2)) {
                // If the block above also ran in this draw, the timer read here is already one
                // higher.
                const int before = static_cast<int>(o->Timer);
                o->Timer += 1.0f;
                if (before % 4 == 0) {
                    const float pink[3] = {1.0f, 0.8f, 0.8f};
                    Particle(32146, o->Position, o, 6, 1.0f), Particle(32263, o->Position, o, 1, 1.0f);
                    Particle(PARTICLE_FLARE, o->Position, o, 4, 0.19f, pink);
                }
            }
        }
    } else if (world == 55) {
        if (type == 84 && Chance(5)) {
            const float ember[3] = {1.0f, 0.4f, 0.2f};  // a warm glow for the furnace sparks
            Particle(32146, o->Position, o, 10, o->Scale, ember, o);
        } else if (type == 89 && T() % 8000 >= 7950) {
            const float at[3] = {o->Position[0] + Random() % 2048 - 1024, o->Position[1] + Random() % 2048 - 1024,
                                 o->Position[2] + 3000 + Random() % 600};
            Effect(229, at, o, 9);
        }
    }
}

// Differs from HasWorldTable: worlds 1, 5 and 7 are left out and 9 is added.
// RenderWorldObjectByType picks by range only after this test, so world 1 goes to
// DrawWorldObjectEffects although it is below 4.
bool HasDrawTable(int world) {
    return world == 0 || world == 2 || world == 3 || world == 4 || world == 6 || world == 8 || world == 9 ||
           world == 10 || CMapManager::IsBloodCastle(world) || world == 55;
}

// Without a hero the ambience falls back to the map's origin, so callers need no null test of
// their own.
float HeroPosition(int axis) { return g_pHero ? g_pHero->Object.Position[axis] : 0.0f; }

}  // namespace

// The order matters: the fade is settled first, a vanished object stops there, and animation comes
// before the world's rules, which may overwrite what the earlier steps set.
void MoveWorldObjectByType(OBJECT* o) {
    const int world = g_MapManager.WorldActive;
    if (world == 9) {
        // This runs once for each object moved, not once per tick, so the number of flashes grows
        // with the number of objects. They are confined to the first quarter of every 4000 units
        // of time.
        if (T() % 4000 < 1000 && Chance(100)) {
            const float a = static_cast<float>(Random() % 12 + 4) * 0.1f;
            const float rgb[3] = {0.2f * a, 0.3f * a, 0.5f * a};
            const float x = HeroPosition(0) + Random() % 1200 - 600;
            const float y = HeroPosition(1) + Random() % 1200 - 600;
            AddTerrainLight(x, y, rgb, 12, g_TerrainFrameLight);
        }
        PlaySoundEffect(1, nullptr, 1);
    }
    const int tile = g_iHeroGroundTile;
    // These objects fade out while the hero stands on ground tile 4 and come back when he leaves
    // it. The next rule does the same for world 2 with tile 3 and tiles from 10 up.
    if (world == 0 && (o->Type == 125 || o->Type == 126)) o->AlphaTarget = tile == 4 ? 0.0f : 1.0f;
    if (world == 2 && (o->Type == 81 || o->Type == 82 || o->Type == 96 || o->Type == 98 || o->Type == 99))
        o->AlphaTarget = (tile == 3 || tile >= 10) ? 0.0f : 1.0f;
    UpdateObjectAlpha(o);
    // A faded object is neither animated nor given effects. Its target was set above this test, so
    // it can still fade in again on a later tick.
    if (o->Alpha < 0.01f) return;
    Animate(o);
    if (g_iSceneState == 2 || g_iSceneState == 4) {
        if (o->Type == 160 || o->Type == 161) o->BlendMeshScrollV = Scroll(4000, 0.00025f);
        // The scene's lamp brightens with the camera's opening move and then stays lit.
        if (o->Type == 162) {
            const SceneCameraAnimator& camera = g_SceneCameraAnimator;
            // While the phase is 0 the lamp gains 0.02 per count and reaches the steady 1.5 at a
            // count of 75.
            const float l = camera.phase != 0 ? 1.5f : 0.02f * static_cast<float>(camera.counter);
            o->Light[0] = o->Light[1] = o->Light[2] = l;
            o->BlendMeshLight = l;
        }
    }
    if (!HasWorldTable(world) || world == 9) {
        TickWorldObject(o);
        return;
    }
    // The ranges rely on the test above having turned away worlds without rules; a new world needs
    // both an entry in HasWorldTable and a branch here.
    if (world == 0) MoveWorld0(o);
    else if (world <= 3) MoveWorld1To3(o, world);
    else if (world <= 7) MoveWorld4To7(o, world);
    else if (world == 8) MoveWorld8(o);
    else if (CMapManager::IsBloodCastle(world)) {
        // These two types show only while the state word is 4.
        if ((o->Type == 9 || o->Type == 10) && ObjectStateWord(o) != 4) Hide(o);
    } else if (world == 55) MoveWorld55(o);
}

void RenderWorldObjectByType(OBJECT* o) {
    if (!o) return;
    BmdModel* m = &g_ModelTable[o->Type];
    // One flicker value per object and draw, from 0.70 to 0.99; each sprite of the object that
    // uses it brightens and dims with the others.
    const float v = static_cast<float>(Random() % 30 + 70) * 0.01f;
    const int world = g_MapManager.WorldActive;
    if (!HasDrawTable(world)) {
        DrawWorldObjectEffects(o, m);
        return;
    }
    if (world <= 4) DrawWorld0To4(o, m, world, v);
    else if (world <= 10) DrawWorld6To10(o, m, world, v);
    else DrawBloodCastleAnd55(o, m, world);
}

// Returns 0 when nothing strikes, which is the case in 49 calls out of 50 before any random strike
// is drawn.
int UpdateSkyLightning() {
    if (!Chance(50)) return 0;
    const float l = static_cast<float>(Random() % 4 + 4) * 0.05f;
    const float rgb[3] = {0.3f * l, 0.3f * l, 0.081f * l};
    AddTerrainLight(HeroPosition(0) + Random() % 300 - 150, HeroPosition(1), rgb, 2, g_TerrainFrameLight);
    const float hero[3] = {HeroPosition(0), HeroPosition(1), HeroPosition(2)}, zero[3] = {0, 0, 0};
    SpawnEffect(EFFECT_CLOUD, hero, zero, rgb, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
    // The test avoids a division by zero while nothing has been counted. The draw itself can give
    // 0 too, which callers cannot tell from no strike: a counter of 40 gives 0 to 39.
    const int strike = g_WorldAmbienceCounter != 0 ? Random() % g_WorldAmbienceCounter : 0;
    // About one flash in five also gets a visible bolt, so one call in 250 on average.
    if (Chance(5)) {
        struct Layout {
            float first[3];
            float angle;
            float second[3];
        };
        static const Layout kLayouts[4] = {{{-400, -1000, 0}, 240, {-200, -1000, 0}},
                                           {{-300, -400, 0}, 210, {-500, -1000, 0}},
                                           {{-200, -400, 0}, 235, {-1000, -1500, 0}},
                                           {{-200, 400, 0}, 200, {-600, -1200, 0}}};
        const int pick = Random() % 4;
        const Layout& lay = kLayouts[pick];
        vec3_t turn = {0, 0, -45};
        mat34_t m1, m2;
        EulerToMatrix(turn, m1);
        vec3_t first, w, s;
        RotateVector(lay.first, m1, first);
        // The second layout is mirrored through the hero, so its bolt starts from the opposite
        // side.
        for (int c = 0; c < 3; ++c) s[c] = pick == 1 ? hero[c] - first[c] : hero[c] + first[c];
        vec3_t byAngle = {0, 0, lay.angle};
        EulerToMatrix(byAngle, m2);
        RotateVector(lay.second, m2, w);
        // The ends lie at equal distances on either side of s, lowered by 300. The first layout's
        // second vector is about 1020 long, which puts its ends about 2040 units apart.
        const float from[3] = {s[0] + w[0], s[1] + w[1], s[2] + w[2] - 300};
        const float to[3] = {s[0] - w[0], s[1] - w[1], s[2] - w[2] - 300};
        for (int i = 0; i < 2; ++i)
            SpawnRibbon(RIBBON_THUNDER_BOLT, from, to, zero, 0, nullptr, float(Random() % 10 + 40), -1, 0, 0,
                                            0, nullptr, 0);
    }
    return strike;
}

void UpdateWorldAmbience(int& strike) {
    // True means the ambience has been dealt with, and the rules below are skipped.
    if (UpdateAmbientEffect(strike, g_WorldAmbienceCounter)) return;
    const int world = g_MapManager.WorldActive;
    if (world == 10) {
        // The strike is replaced on each call, so it has to be used before the next one.
        strike = UpdateSkyLightning();
        if (Chance(10)) {
            const float at[3] = {HeroPosition(0) + Random() % 5000 - 2500, HeroPosition(1) + Random() % 5000 - 2500,
                                 HeroPosition(2) - 1000};
            const float zero[3] = {0, 0, 0}, white[3] = {1, 1, 1};
            SpawnEffect(EFFECT_FLARE01, at, zero, white, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
        }
    } else if (CMapManager::IsBloodCastle(world)) {
        // The range is not centred on the hero: it runs from 300 units before him to 599 beyond on
        // both axes, and 250 to 299 above.
        const float at[3] = {HeroPosition(0) + Random() % 900 - 300, HeroPosition(1) + Random() % 900 - 300,
                             HeroPosition(2) + Random() % 50 + 250};
        if (Chance(4)) {
            const float zero[3] = {0, 0, 0}, white[3] = {1, 1, 1};
            SpawnParticle(PARTICLE_FLARE, at, zero, white, 3, 0.19f, nullptr);
        }
    }
}

void UpdateObjectAmbience(OBJECT* o, int& strike, int& counter) {
    if (g_MapManager.WorldActive != 10) {
        ObjectAmbientEffect(o, strike, counter);
        return;
    }
    // With no strike each object is counted and nothing else happens. During a strike the count is
    // taken back for each object that makes no spark, so only those that do are added to it.
    ++counter;
    if (strike == 0) return;
    // Only types 0 to 5 can spark, and each has one chance in ten.
    if (!(Chance(10) && o->Type >= 0 && o->Type <= 5)) {
        --counter;
        return;
    }
    // The object's own light is overwritten with three separate values from 0 to 0.18, and the
    // sprite below is drawn with them.
    for (float& c : o->Light) c = static_cast<float>(Random() % 10) / 50.0f;
    CreateBillboardSprite(32147, o->Position, 0.5f, o->Light, g_pHero ? &g_pHero->Object : nullptr,
                                              0.0f, 0);
    // Start and end are the same point, with the object passed along as owner; each of the two
    // ribbons gets its own random value from 10 to 29.
    for (int i = 0; i < 2; ++i)
        SpawnRibbon(RIBBON_THUNDER_JOINT, o->Position, o->Position, o->Angle, 6, o, float(Random() % 20 + 10), -1,
                                        0, 0, 0, nullptr, 0);
}
