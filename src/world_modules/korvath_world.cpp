// The Korvath worlds' own objects, ambience, underwater shadows and entrance portals.
#include "data/effect_type_numbers.h"
#include "world_modules/korvath_world.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/mesh_render.h"
#include "assets/monster_models.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/character_actions.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/world_number.h"
#include "world/ambient_creatures.h"
#include "world/world_objects.h"
#include "world_behaviours/emitters.h"
#include "world_modules/korvath_monsters.h"
#include "world_modules/korvath_water.h"

namespace KorvathWorld {
namespace {

// Gives the Korvath worlds' scenery its sounds, particles, motion and mesh passes, chosen by
// object type. Outside these worlds the object tick, object effects, ambience and creature
// creation do nothing and answer false or 0, while the portal type 232 is handled in any world.
// Floating objects are pushed and set on the water in the effects pass and get their shadow in the
// mesh pass. CreateBoid fills a creature slot, MoveBoid steers and ends it, and
// DrawWorldObjectMesh draws it black as type 643.
bool InKorvath() { return CMapManager::IsWorld25Group(g_MapManager.WorldActive); }

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// The glowing orb of the objects 12 and 32, at bone 5 of the pose just drawn.
void SpawnOrbSprite(OBJECT* o, BmdModel* model) {
    float at[3];
    if (!SharedBonePosition(model, 5, at)) return;
    const float light[3] = {0.6f, 0.6f, 1.0f};
    // The size swings between 0.6 and 1.2 with the world time, one full swing in about 6283 units.
    CreateBillboardSprite(32002, at, 0.9f + 0.3f * std::sin(g_fWorldTime * 0.001f), light, o, 0.0f, 0);
}

// Overwrites the height from the current x and y, so it has to run after anything that moves the
// object sideways. Without a water surface the height is 0 and the object sits at 180.
void RideTheWater(OBJECT* o) { o->Position[2] = GetWaterHeight(o->Position[0], o->Position[1]) + 180.0f; }

// The waterfall emitters 36 to 40: a particle of their own at the object, drawn at half size.
void SpawnFall(OBJECT* o, int texture) {
    SpawnParticle(texture, o->Position, o->Angle, kWhite, 0, 1.0f, nullptr);
}

// The hero's attack actions that push the floating objects; the range from 259 is taken to end at 265,
// where the skill actions of the dual-weapon class begin again.
bool IsPushingAction(int a) {
    return (a >= 15 && a <= 37) || (a >= 110 && a <= 121) || (a >= 126 && a <= 129) || (a >= 259 && a <= 265) ||
           (a >= 266 && a <= 273);
}

// The objects that show no water light on their skin.
bool IsDry(int type) {
    switch (type) {
    case 2: case 4: case 12: case 14: case 15: case 18: case 20: case 21: case 27: case 29: case 30: case 31:
    case 32: case 41: case 43: case 52: case 54: case 55:
        return true;
    default: return false;
    }
}

// The same three types that DrawWorldObjectEffects sets on the water; a type added to one place
// needs the other to both float and cast a shadow.
bool IsFloating(int type) { return type == 15 || type == 29 || type == 32; }

}  // namespace

bool SetupWorldObject(OBJECT*) { return false; }

bool TickWorldObject(OBJECT* o) {
    if (!InKorvath()) return false;
    // Type 36 is outside this range because its effects case sets the same value itself.
    if (o->Type >= 37 && o->Type <= 40) o->HiddenMesh = -2;
    return true;
}

// True for every type in these worlds, also for one without a case; false means another world.
bool DrawWorldObjectEffects(OBJECT* o, BmdModel* model) {
    if (!InKorvath()) return false;
    switch (o->Type) {
    case 12: SpawnOrbSprite(o, model); break;
    case 15:
    case 29:
        // The push comes first: it changes x and y, from which the water height is then read.
        PushFloatingObject(o);
        RideTheWater(o);
        break;
    case 32:
        PushFloatingObject(o);
        SpawnOrbSprite(o, model);
        RideTheWater(o);
        break;
    case 35: {
        const float light[3] = {0.3f, 0.6f, 1.0f};
        SpawnParticle(PARTICLE_FLARE01, o->Position, o->Angle, light, 6, 1.0f, o);
        o->HiddenMesh = -2;
        break;
    }
    case 36:
        SpawnFall(o, 32283);
        o->Scale = 0.5f;
        o->HiddenMesh = -2;
        break;
    case 37:
        SpawnFall(o, 32290);
        o->Scale = 0.5f;
        PlaySoundEffect(470);
        break;
    case 38:
        // The particle is left to chance, but the sound is asked for on every call.
        if (OneIn(2)) SpawnFall(o, 32286);
        PlaySoundEffect(470);
        o->Scale = 0.5f;
        break;
    case 39:
        SpawnFall(o, 32288 + Random() % 2);
        o->Scale = 0.5f;
        break;
    case 40:
        if (OneIn(4)) SpawnFall(o, 32287);
        o->Scale = 0.5f;
        break;
    default: break;
    }
    return true;
}

// Moves the object away from the hero while one of his pushing actions runs. With the hero 30
// units to the lower x side, dx is -30, the drift starts at 18, is damped to 10.8 and moves the
// object by that; the next call moves it 6.48. When the action ends the early return leaves the
// remaining drift in its fields.
void PushFloatingObject(OBJECT* o) {
    if (!g_pHero || !IsPushingAction(g_pHero->Object.CurrentAction)) return;
    // The drift and spin live in the fields the other pushed objects use for theirs.
    float* drift = o->Motion;
    float* spin = o->HeadTargetAngle;
    const float dx = g_pHero->Object.Position[0] - o->Position[0];
    const float dy = g_pHero->Object.Position[1] - o->Position[1];
    if (drift[0] < 0.1f && std::sqrt(dx * dx + dy * dy) < 50.0f) {
        drift[0] = -0.6f * dx;
        drift[1] = -0.6f * dy;
        drift[2] = 0.0f;
    }
    for (int c = 0; c < 3; ++c) {
        drift[c] *= 0.6f;
        spin[c] *= 0.6f;
        o->Position[c] += drift[c];
        o->Angle[c] += spin[c];
    }
}

bool DrawWorldObjectMesh(OBJECT* o, BmdModel* m) {
    if (!m) return false;
    const bool here = InKorvath();
    if (o->Type == 643 && here) {
        // Zero light turns the creature into a black shape. The light belongs to the model and
        // outlasts this call, so it is set back to 1 afterwards.
        m->Light[0] = m->Light[1] = m->Light[2] = 0.0f;
        m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                      o->HiddenMesh);
        m->Light[0] = m->Light[1] = m->Light[2] = 1.0f;
        return true;
    }
    if (o->Type == 232) {
        const float f = o->Skin == 1 ? 0.1f : 1.0f;
        m->Light[0] = 1.0f;
        m->Light[1] = m->Light[2] = f;
        m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV, -1);
        return true;
    }
    if (here && o->Type >= 0 && o->Type < 160) {
        m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                      o->HiddenMesh);
        // Types 67 to 159 get the plain body alone; the water light, extra mesh and shadow are for
        // 0 to 66.
        if (o->Type > 66) return true;
        if (!IsDry(o->Type)) {
            // The water light is a second, fainter body pass with a brightness between 0.2 and
            // 0.4. The cycle counter picks its texture: at 5 it is 30323.
            const float c = 0.3f + 0.1f * std::sin(g_fWorldTime * 0.002f);
            m->Light[0] = m->Light[1] = m->Light[2] = c;
            m->RenderBody(2, 0.3f, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                          o->HiddenMesh, 30318 + g_iAnimationCycle32);
        }
        // Mesh index 1 exists only when the model has at least two meshes.
        if (o->Type == 34 && m->MeshCount > 1) {
            PushModelMatrix();
            m->RenderMesh(1, 68, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
            PopModelMatrix();
        }
        if (IsFloating(o->Type)) {
            // The shadow is drawn opaque, whatever blend the body passes left on.
            DisableAlphaBlend();
            m->Light[0] = m->Light[1] = m->Light[2] = 0.1f;
            m->RenderBody(34, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                          o->HiddenMesh);
            m->Light[0] = m->Light[1] = m->Light[2] = 1.0f;
        }
        return true;
    }
    return DrawMonsterMesh(o, m);
}

// Writes chosen only on the path that picks an index from 0 to count - 1; the other true answers
// leave it as the caller set it.
bool UpdateAmbientEffect(int& chosen, int& count) {
    if (!InKorvath()) return false;
    PlaySoundEffect(467);
    if (g_iLogicTickCount % 100 == 0) PlaySoundEffect(468 + Random() % 2);
    // The boss area's growl, for every hero standing in it.
    if (g_iLogicTickCount % 50 == 0 && g_pHero) {
        const int x = g_pHero->PositionX, y = g_pHero->PositionY;
        if (x >= 25 && x <= 51 && y >= 44 && y <= 119) PlaySoundEffect(473 + Random() % 2);
    }
    // The test for zero also protects the remainder below from dividing by zero.
    if (OneIn(10) && count != 0) {
        chosen = Random() % count;
        return true;
    }
    if (Random() % 5 != 0) return true;
    if (!g_pHero) return true;
    const float* hero = g_pHero->Object.Position;
    // Random() % 800 - 400 gives -400 to 399, so spark and stone share a point in a square around
    // the hero.
    const float x = hero[0] + static_cast<float>(Random() % 800 - 400);
    const float y = hero[1] + static_cast<float>(Random() % 800 - 400);
    const float spark[3] = {x, y, hero[2] + 50.0f};
    const float blue[3] = {0.3f, 0.8f, 1.0f};
    SpawnParticle(PARTICLE_FLARE01, spark, g_pHero->Object.Angle, blue, 7, 1.0f, &g_pHero->Object);
    if (OneIn(15)) {
        const float stone[3] = {x, y, hero[2] + 800.0f};
        const float none[3] = {0.0f, 0.0f, 0.0f};
        SpawnEffect(EFFECT_ORNAMENT, stone, none, blue, 0, nullptr, -1, 0, 0, 0, 0.0f, 0);
        PlaySoundEffect(471);
    }
    return true;
}

// The dark shapes under the water: a free flying slot gets one on every hundredth tick only.
int CreateBoid(OBJECT* o) {
    // In these worlds the answer is 1 whether or not a creature was made; o->Live tells which.
    if (!InKorvath()) return 0;
    if (g_iLogicTickCount % 100 != 0) {
        o->Live = 0;
        return 1;
    }
    o->Live = 1;
    RenewSlot(o);
    OpenMonsterModel(33);
    o->Type = 643;
    // 6 to 8 times 0.05 adds 0.3 to 0.4, so the scale lies between 2.8 and 2.9.
    o->Scale = 2.5f + static_cast<float>(Random() % 3 + 6) * 0.05f;
    o->Alpha = o->AlphaTarget = 1.0f;
    ObjectAnimationSpeed(o) = static_cast<float>(Random() % 10 + 10) * 0.04f;
    // Yields -1.5, -0.5 or 0.5, never zero, so the path is always curved.
    BoidTurnRate(o) = static_cast<float>(Random() % 3) - 1.5f;
    o->Skin = 0;
    o->HiddenMesh = 5;
    o->BlendMesh = -1;
    CreatureLifetime(o) = 200;
    SetAction(o, 2);
    o->Angle[0] = o->Angle[1] = 0.0f;
    o->Angle[2] = static_cast<float>(75 - Random() % 30);
    const float* hero = g_pHero ? g_pHero->Object.Position : nullptr;
    const float hx = hero ? hero[0] : 0.0f, hy = hero ? hero[1] : 0.0f, hz = hero ? hero[2] : 0.0f;
    // It starts 1000 to 1199 units from the hero on x, 301 to 500 on y, both on the lower side,
    // and 800 below him. Without a hero the origin takes his place.
    o->Position[0] = hx - 1000.0f - static_cast<float>(Random() % 200);
    o->Position[1] = hy - 500.0f + static_cast<float>(Random() % 200);
    o->Position[2] = hz - 800.0f;
    return 1;
}

// It wanders in slow curves; near the end of its life it dives, fading and speeding up.
void MoveBoid(OBJECT* o) {
    o->Angle[2] += BoidTurnRate(o);
    if (Random() % 5 == 0) BoidTurnRate(o) = -BoidTurnRate(o);
    // Twenty calls in this branch bring the alpha from 1 to about 0.026 and tilt the shape by 40
    // degrees, so it has nearly vanished before its slot is freed below zero.
    if (CreatureLifetime(o) < 20) {
        o->Alpha /= 1.2f;
        ObjectAnimationSpeed(o) += 0.5f;
        o->Angle[0] += 2.0f;
    }
    if (CreatureLifetime(o) < 0) o->Live = 0;
}

bool DrawPortalEffects(OBJECT* o) {
    if (o->Type != 232) return false;
    if (o->CurrentAction == 0) {
        // The point is picked once, so both smoke particles of a call start at the same spot.
        const float at[3] = {o->Position[0] + static_cast<float>(Random() % 200 - 100),
                             o->Position[1] + static_cast<float>(Random() % 100 - 50), o->Position[2]};
        for (int i = 0; i < 2; ++i) SpawnParticle(PARTICLE_SMOKE02, at, o->Angle, o->Light, 0, 1.0f, nullptr);
        SpawnEffect(EFFECT_STONE1, o->Position, o->Angle, o->Light, 0, nullptr, -1, 0, 0, 0, 0.0f, 0);
        SpawnEffect(EFFECT_STONE2, o->Position, o->Angle, o->Light, 0, nullptr, -1, 0, 0, 0, 0.0f, 0);
    }
    o->BlendMesh = 1;
    // Pulses between 0 and 1.
    o->BlendMeshLight = 0.5f + 0.5f * std::sin(g_fWorldTime * 0.001f);
    return true;
}

bool DrawPortalSkill(OBJECT* o) {
    if (o->Type != 232) return false;
    if (o->CurrentAction == 1) {
        if (KorvathCounter(o) == 0) {
            float at[3];
            if (g_ModelTable[o->Type].TransformByObjectBone(at, o, 8)) {
                const float red[3] = {1.0f, 0.1f, 0.1f};
                SpawnParticle(32266, at, o->Angle, red, 0, 3.0f, nullptr);
            }
        }
        // Counts on even when the bone lookup fails. The values run 0, 1, 2, 3, 4 and back to 0,
        // so a particle is tried on one call in five during action 1.
        if (++KorvathCounter(o) >= 5) KorvathCounter(o) = 0;
    }
    return true;
}

}  // namespace KorvathWorld
