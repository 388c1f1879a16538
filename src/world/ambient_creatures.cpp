// The flying and ground ambient creatures around the hero: spawning, moving and drawing.
#include "data/effect_type_numbers.h"
#include "world/ambient_creatures.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/upcalls.h"
#include "assets/monster_models.h"
#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/view_frustum.h"
#include "world/upcalls.h"
#include "world/world_object_behaviour.h"
#include "world/world_objects.h"

// Fills two fixed pools of creatures near the hero, moves them and draws them. The two spawn
// functions first refill free slots by the active world's rules and then step the live creatures;
// the render functions draw them, turned by 90 degrees for the call. Live marks a slot as used:
// spawning sets it, and a move clears it when the creature strays too far from the hero, has
// turned back twice, or by chance. What fields such as Skin and CreatureState mean depends on the
// type, so check the movers before reusing one.
OBJECT g_FlyingCreatures[MAX_FLYING_CREATURES];
OBJECT g_GroundCreatures[MAX_GROUND_CREATURES];

namespace {

// True once in n calls on average. n is a divisor and must not be 0.
bool Chance(int n) { return Random() % n == 0; }
int World() { return g_MapManager.WorldActive; }
// Without a hero the world origin stands in, so callers can index the result with no null test.
const float* Hero() {
    static const float kNone[3] = {0, 0, 0};
    return g_pHero ? g_pHero->Object.Position : kNone;
}
uint16_t HeroAttribute() { return GetTerrainAttributeAt(Hero()[0], Hero()[1]); }
int TileRow(float y) { return static_cast<int>(y / 100.0f); }
float HorizontalDistanceToHero(const OBJECT* o) {
    const float dx = o->Position[0] - Hero()[0], dy = o->Position[1] - Hero()[1];
    return std::sqrt(dx * dx + dy * dy);
}
bool IsSeaWorld(int w) { return w == 7 || w == 67; }
// A tile is 100 units wide. Points off the 256 x 256 grid give -1, which fails the comparisons
// with layer 5 and so counts as the wrong ground.
int TileLayerAt(float x, float y) {
    const int tx = static_cast<int>(x / 100.0f), ty = static_cast<int>(y / 100.0f);
    if (tx < 0 || ty < 0 || tx > 255 || ty > 255) return -1;
    return g_TerrainLayer1[GetTerrainIndex(tx, ty)];
}
void Ribbon(int type, OBJECT* o, int sub, float width) {
    SpawnRibbon(type, o->Position, o->Position, o->Angle, sub, o, width, -1, 0, 0, 0, nullptr, 0);
}
void SetLight(OBJECT* o, float v) { o->Light[0] = o->Light[1] = o->Light[2] = v; }

int FlyingSlotCount(int w) {
    if (IsSeaWorld(w)) return 40;
    if (w == 10) return 13;
    if (w == 51 || CMapManager::IsWorld25Group(w)) return 2;
    return 5;
}

void SpawnEventMonster(OBJECT* o) {
    OpenMonsterModel(31);
    o->Reset();
    o->Live = 1;
    RenewSlot(o);
    o->Type = 641;
    o->Scale = static_cast<float>(Random() % 3 + 6) * 0.1f;
    o->Alpha = o->AlphaTarget = 1.0f;
    ObjectAnimationSpeed(o) = 0.5f;
    o->TerrainLit = 1, o->AlphaFade = 0;
    // Skin 1 switches on the two extra body passes in RenderEventMonsterGlow; for this monster it
    // is not a count of turns.
    o->Skin = g_WorldEventState == 3 ? 1 : 0;
    o->HiddenMesh = o->BlendMesh = -1;
    // 128 to 255 steps, counted down by MoveEventMonster, which frees the slot at 0.
    CreatureLifetime(o) = Random() % 128 + 128;
    CreaturePhase(o) = static_cast<float>(Random() % 10) * 0.1f;
    o->Angle[2] = -90.0f;
    o->Position[0] = Hero()[0] + Random() % 600 - 100;
    o->Position[1] = Hero()[1] + Random() % 400 + 200;
    o->Position[2] = Hero()[2] + 300;
}

// Asked for each free slot on each pass. World 51 fills slot 0 alone, at 1 in 500 and not while
// the hero's SafeZone is 1; the sea worlds test the attribute under the hero, not under the
// creature.
bool WorldHasBirds(int w, int slot) {
    if (w == 0 || w == 1 || w == 3 || w == 4 || w == 10) return true;
    if (IsSeaWorld(w)) return HeroAttribute() == 0 || HeroAttribute() == 2;
    if (CMapManager::IsBloodCastle(w) || CMapManager::IsWorld25Group(w)) return true;
    return w == 51 && slot == 0 && Chance(500) && !(g_pHero && g_pHero->SafeZone == 1);
}

// Sets shared defaults, then picks the type by world. A setup function that returns non-zero has
// dealt with the creature itself, so the common scale, speed and placement at the end are skipped
// for it.
void SpawnCreature(OBJECT* o, int slot) {
    const int w = World();
    o->Reset();
    o->Live = 1;
    RenewSlot(o);
    ObjectAnimationSpeed(o) = 1.0f;
    o->TerrainLit = 1;
    CreatureLifetime(o) = 0;
    o->Skin = 0;
    SetLight(o, 0.5f);
    o->Alpha = 0.0f, o->AlphaTarget = 1.0f;
    CreatureTurnStep(o) = 13.0f;
    CreatureState(o) = 0;
    o->CurrentAction = 0;
    if (w == 0) o->Type = 175;
    else if (w == 1 || w == 4) o->Type = 177;
    else if (w == 3) o->Type = 176, ObjectAnimationSpeed(o) = 0.3f, o->TerrainLit = 0, SetLight(o, 1.0f);
    else if (CMapManager::IsBloodCastle(w)) o->Type = 190;
    else if (w == 51) {
        o->Type = 193, ObjectAnimationSpeed(o) = 0.0f, o->BlendMeshLight = 0.0f;
        o->Angle[0] = static_cast<float>(Random() % 314) / 100.0f;  // the drift heading
        CreatureRenderGroup(o) = 1;
    } else if (SetupWorld10Creature(o, slot) || SetupSeaCreature(o) || KorvathWorld::CreateBoid(o)) {
        return;
    }
    o->AlphaFade = 1;
    o->Scale = 0.8f;
    CreatureSpeed(o) = 10.0f;
    o->HiddenMesh = o->BlendMesh = -1;
    CreaturePhase(o) = static_cast<float>(Random() % 314) * 0.01f;
    o->Position[0] = Hero()[0] + Random() % 1024 - 512;
    o->Position[1] = Hero()[1] + Random() % 1024 - 512;
    o->Position[2] = GetTerrainHeight(o->Position[0], o->Position[1]) + Random() % 200 + 150;
    // Type 193 keeps its drift heading in Angle[0], in radians, and MoveDriftingCreature reads it
    // from there, so it has to survive the clearing of the angles.
    const float drift = o->Type == 193 ? o->Angle[0] : 0.0f;
    o->Angle[0] = o->Angle[1] = o->Angle[2] = 0.0f;
    if (o->Type == 193) o->Angle[0] = drift;
}

// Stands in for MoveCreature on type 641 while the event runs. There is no flock steering and no
// distance test here; the lifetime alone ends the flight.
void MoveEventMonster(OBJECT* o) {
    SetAction(o, 7, true);
    if (BmdModel* m = GetModel(o->Type); m && m->ActionCount > 0) {
        m->CurrentAction = o->CurrentAction;
        m->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, 0.5f);
    }
    mat34_t m;
    EulerToMatrix(o->Angle, m);
    // Scale sets the pace: 0.6 flies 24 units and adds 0.03 to the phase per step, 0.8 flies 32
    // and adds 0.04.
    const vec3_t step = {o->Scale * 40.0f, 0, 0};
    vec3_t p;
    RotateVector(step, m, p);
    o->Position[0] += p[0], o->Position[1] += p[1];
    // The sine swings the height between 300 and 400 units above the terrain.
    o->Position[2] = GetTerrainHeight(o->Position[0], o->Position[1]) + 300 - std::fabs(std::sin(CreaturePhase(o))) * 100 + 100;
    CreaturePhase(o) += o->Scale * 0.05f;
    if (--CreatureLifetime(o) <= 0) o->Live = 0;
    if (Chance(128)) PlaySoundEffect(334);
}

// Works in stages: animation, the type's own mover, then the shared flight step. Both moves can
// clear Live, so it is tested after each one, before turning, sounds and fading go on with the
// creature.
void MoveCreature(OBJECT* o, int slot) {
    const int w = World();
    if (BmdModel* m = GetModel(o->Type); m && m->ActionCount > 0) {
        m->CurrentAction = o->CurrentAction;
        float speed = (o->Type == 641 || o->Type == 643) ? 0.5f : 1.0f;
        if (w == 51 && o->CurrentAction < m->ActionCount) speed = m->Actions[o->CurrentAction].PlaySpeed;
        m->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, speed);
    }
    switch (o->Type) {
        case 175: case 190: MoveBird(o); break;
        case 176: MoveButterfly(o); break;
        case 177: MoveBat(o); break;
        case 192: MoveCirclingCreature(o); break;
        case 193: MoveDriftingCreature(o); break;
        case 322: MoveRibbonBird(o, slot); break;
        case 643: KorvathWorld::MoveBoid(o); break;
        default: break;
    }
    if (!o->Live) return;
    MoveFlyingCreature(o, slot);
    if (!o->Live) return;
    // An attribute of 1 under the hero turns sea creatures about. The lifetime then holds off the
    // next turn while it counts down from 10; without it the creature would flip on each step.
    if (IsSeaWorld(w) && CreatureLifetime(o) < 1 && HeroAttribute() == 1) {
        o->Angle[2] += 180.0f;
        if (o->Angle[2] >= 360.0f) o->Angle[2] -= 360.0f;
        CreatureLifetime(o) = 10;
        ++o->Skin;
    }
    // For the types tested here the second turn frees the slot. Type 192 has to stay out, because
    // its wing cycle reaches Skin 2 in normal flight.
    if (o->Type != 192 && o->Type != 193 && o->Skin > 1) {
        o->Live = 0;
        return;
    }
    --CreatureLifetime(o);
    if (HorizontalDistanceToHero(o) < 600.0f) {
        if (o->Type == 175) {
            if (Chance(512)) PlaySoundEffect(12, o);
            if (Chance(512)) PlaySoundEffect(13, o);
        } else if (o->Type == 177 && Chance(256)) PlaySoundEffect(14, o);
        else if (o->Type == 190 && Chance(128) && HeroAttribute() == 1) PlaySoundEffect(138, o);
    }
    UpdateObjectAlpha(o);
}

// The 0.2 shadow of a creature on the ground below it.
void RenderCreatureShadow(OBJECT* o, float alpha) {
    BmdModel* m = GetModel(o->Type);
    if (!m || m->MeshCount == 0) return;
    EnableAlphaBlend(true);
    gl.Color4f(0, 0, 0, alpha);
    m->Origin[0] = o->Position[0], m->Origin[1] = o->Position[1];
    // The shadow's origin lies on the terrain below the creature, not at its flying height.
    m->Origin[2] = GetTerrainHeight(o->Position[0], o->Position[1]);
    m->RenderShadow();
    // The colour is GL state that outlives this call; without the reset, later drawing that sets
    // no colour of its own would stay black and faint.
    gl.Color4f(1, 1, 1, 1);
}

// World 0 asks for the tile's layer, the other listed worlds for its attribute, and an unlisted
// world gets no ground creatures. Keep it in step with the turning rules in TurnsBack and
// MoveGroundCreature, or creatures may spawn on ground that turns them back at once.
bool GroundSpawnAllowed(int w, float x, float y) {
    const uint16_t a = GetTerrainAttributeAt(x, y);
    if (w == 0) return TileLayerAt(x, y) == 5;
    if (w == 1 || w == 6) return a < 8;
    if (IsSeaWorld(w) || w == 8 || w == 34 || CMapManager::IsWorld25Group(w) || w == 33 || w == 54)
        return a == 0 || a == 2;
    return false;
}

void SpawnGroundCreature(OBJECT* o) {
    const int w = World();
    // The spot lies up to 512 units from the hero on each axis. A refused spot leaves the slot
    // free, and the next pass tries a new one.
    const float x = Hero()[0] + Random() % 1024 - 512, y = Hero()[1] + Random() % 1024 - 512;
    if (!GroundSpawnAllowed(w, x, y)) return;
    if (w == 34 && g_pHero && g_pHero->SafeZone == 1) return;
    o->Reset();
    o->Live = 1;
    RenewSlot(o);
    o->Position[0] = x, o->Position[1] = y, o->Position[2] = Hero()[2];
    o->Alpha = 0.0f, o->AlphaTarget = 1.0f;
    o->BlendMesh = o->HiddenMesh = -1;
    SetLight(o, 0.5f);
    o->TerrainLit = 1, o->AlphaFade = 1;
    o->Skin = 0;
    CreatureLifetime(o) = Random() % 128;
    o->Scale = static_cast<float>(Random() % 4 + 4) * 0.1f;
    CreatureTurnStep(o) = 13.0f;
    float& speed = ObjectAnimationSpeed(o);
    // A type of -1 means no model: the move skips the animation and the renderer skips the
    // creature. The World25 group keeps it so and shows a ribbon alone.
    o->Type = -1;
    // Dividing by the scale makes small creatures quicker: scale 0.4 gives 1.5 and scale 0.7 about
    // 0.86. The move uses this speed for both the animation and the length of a step.
    if (w == 0) o->Type = 180, o->AlphaTarget = static_cast<float>(Random() % 2 + 2) * 0.1f, speed = 0.6f / o->Scale;
    else if (w == 1) o->Type = 178, speed = 0.6f / o->Scale;
    else if (w == 6) o->Type = 179, speed = 0.6f / o->Scale;
    else if (IsSeaWorld(w)) {
        o->Scale = static_cast<float>(Random() % 2 + 8) * 0.1f;
        // The hero's tile row splits the sea worlds in two. From row 128 on, the pulsing types 187
        // and 188 spawn, and SetupSeaCreature leaves the flying slots empty there.
        if (TileRow(Hero()[1]) >= 128) {
            o->Type = 187 + Random() % 2, o->BlendMesh = 0, o->BlendMeshLight = 1.0f;
            speed = 0.5f / o->Scale, CreatureTurnStep(o) = static_cast<float>(Random() % 2 + 1);
        } else {
            o->Type = 183 + Random() % 4, speed = 1.0f / o->Scale;
            CreatureTurnStep(o) = static_cast<float>(Random() % 2 + 2);
        }
        CreaturePhase(o) = static_cast<float>(Random() % 32) * 0.1f;
        o->Position[2] = GetTerrainHeight(x, y) + Random() % 150 + 50;
    } else if (w == 8 || w == 33) {
        o->Type = 180, o->Scale = static_cast<float>(Random() % 4 + 8) * 0.1f, speed = 2.5f / o->Scale;
        CreatureTurnStep(o) = 9.0f, CreatureLifetime(o) = 100;
        VectorCopy(o->Position, CreatureTrailAnchor(o));
        Ribbon(RIBBON_LASER_JOINT, o, 4, 30.0f);
    } else if (w == 34) {
        o->Type = 382, o->Scale = static_cast<float>(Random() % 4 + 8) * 0.1f;
        speed = static_cast<float>(Random() % 8 + 1) * 0.1f / o->Scale;
        VectorCopy(o->Position, CreatureTrailAnchor(o));
        CreatureTurnStep(o) = 1.0f, CreatureLifetime(o) = 100;
        Ribbon(32256, o, 0, 30.0f);
    }
    if (CMapManager::IsWorld25Group(w)) {
        o->Type = -1, o->Scale = static_cast<float>(Random() % 4 + 8) * 0.1f, speed = 2.5f / o->Scale;
        // In this group the lifetime is a real life span: the move frees the slot once it drops
        // below 2. In other worlds it decides only whether some types walk or rest.
        CreatureTurnStep(o) = 9.0f, CreatureLifetime(o) = 70;
        Ribbon(RIBBON_FLARE02, o, 8, 50.0f);
    }
}

// Whether the tile under a ground creature turns it back.
bool TurnsBack(const OBJECT* o, int w) {
    const uint16_t a = GetTerrainAttributeAt(o->Position[0], o->Position[1]);
    // Worlds 8 and 33 use type 180 as well, so the world is tested too. Layer 5 is the ground
    // GroundSpawnAllowed asks for in world 0.
    if (o->Type == 180 && (w == 0)) return TileLayerAt(o->Position[0], o->Position[1]) != 5;
    if (o->Type == 178) return a > 7;
    if (IsSeaWorld(w)) return a == 1 || a > 7;
    return false;
}

void MoveGroundCreature(OBJECT* o, int slot) {
    const int w = World();
    BmdModel* m = o->Type >= 0 ? GetModel(o->Type) : nullptr;
    if (m && m->ActionCount > 0) {
        m->CurrentAction = o->CurrentAction;
        m->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, ObjectAnimationSpeed(o) * 0.5f);
    }
    if (o->Type == 187 || o->Type == 188) {
        // The sine keeps the glow between 0.1 and 0.9, so it never goes fully dark.
        o->BlendMeshLight = std::sin(CreaturePhase(o)) * 0.4f + 0.5f;
        CreaturePhase(o) += 0.1f;
    }
    // Types 180 to 190 move on each step. Others, such as 178, walk while their lifetime is above
    // 0 and then stand until a 1-in-64 draw gives them a new one.
    const bool moving = (o->Type >= 180 && o->Type <= 190) || CreatureLifetime(o) > 0;
    if (moving) {
        o->CurrentAction = (o->Type == 179 || o->Type == 382) ? 1 : 0;
        SteerFlockMember(o, slot, g_GroundCreatures, MAX_GROUND_CREATURES);
        mat34_t mat;
        EulerToMatrix(o->Angle, mat);
        const vec3_t step = {static_cast<float>(Random() % 4 + 6) * ObjectAnimationSpeed(o), 0, 0};
        vec3_t p;
        RotateVector(step, mat, p);
        o->Position[0] += p[0], o->Position[1] += p[1];
        CreatureHeading(o)[0] = o->Position[0] + 3 * p[0], CreatureHeading(o)[1] = o->Position[1] + 3 * p[1];
        // Sea and World25 creatures are not pinned to the terrain; doing so would pull swimmers
        // down from the height they were given at spawning.
        if (!(IsSeaWorld(w) || CMapManager::IsWorld25Group(w)))
            o->Position[2] = GetTerrainHeight(o->Position[0], o->Position[1]);
        const bool flagged = w == 8 || CMapManager::IsWorld25Group(w) || w == 33 || w == 54;
        const uint16_t a = GetTerrainAttributeAt(o->Position[0], o->Position[1]);
        const bool turn = flagged ? (a == 1 || a > 7) : TurnsBack(o, w);
        if (turn) {
            o->Angle[2] += 180.0f;
            if (o->Angle[2] >= 360.0f) o->Angle[2] -= 360.0f;
            ++o->Skin;
        } else if (flagged && o->Skin > 0) {
            --o->Skin;
        }
        if (CMapManager::IsWorld25Group(w) && CreatureLifetime(o) < 2) o->Live = 0;
        if (o->Skin > 1) o->Live = 0;
        if (o->Type == 180 || o->Type == 382) VectorCopy(o->Position, CreatureTrailAnchor(o));
        if (HorizontalDistanceToHero(o) >= 1500.0f) o->Live = 0;
        if (o->Type == 178 && HorizontalDistanceToHero(o) < 600.0f && Chance(256)) PlaySoundEffect(15, o);
    } else {
        o->CurrentAction = 0;
    }
    --CreatureLifetime(o);
    if (CreatureLifetime(o) < 1 && o->Type != 179 && Chance(64)) CreatureLifetime(o) = Random() % 128;
    UpdateObjectAlpha(o);
}

}  // namespace

// Returns 0 outside world 10, so SpawnCreature goes on to the next setup. Slots 0 to 2 get the
// monster model of type 641, the remaining slots the ribbon bird 322.
int SetupWorld10Creature(OBJECT* o, int slot) {
    if (World() != 10) return 0;
    if (slot < 3) {
        OpenMonsterModel(31);
        o->Type = 641;
        o->Scale = static_cast<float>(Random() % 3 + 6) * 0.05f;
        o->Alpha = o->AlphaTarget = 1.0f;
        ObjectAnimationSpeed(o) = static_cast<float>(Random() % 10 + 10) * 0.02f;
        CreatureTurnStep(o) = static_cast<float>(Random() % 10 + 10) * 0.05f;
        o->TerrainLit = 1, o->AlphaFade = 0, o->Skin = 0;
        o->HiddenMesh = o->BlendMesh = -1;
        o->CurrentAction = 7;
        o->Angle[0] = o->Angle[1] = 0, o->Angle[2] = static_cast<float>(Random() % 360);
        // Up to 2000 units on each axis puts the far corner about 2828 away, inside the reach of
        // 4000 that MoveFlyingCreature grants type 641.
        o->Position[0] = Hero()[0] + Random() % 4000 - 2000;
        o->Position[1] = Hero()[1] + Random() % 4000 - 2000;
        o->Position[2] = Hero()[2] - 600;
        return 1;
    }
    o->Type = 322;
    ObjectAnimationSpeed(o) = 2.2f;
    o->TerrainLit = 0;
    CreatureLifetime(o) = 9600;
    // State 2 makes MoveFlyingCreature return at once, which leaves MoveRibbonBird as the only
    // code that moves this type and ends its flight.
    CreatureState(o) = 2;
    SetLight(o, 1.0f);
    o->AlphaFade = 1, o->Scale = 0.8f;
    o->HiddenMesh = o->BlendMesh = -1;
    CreaturePhase(o) = static_cast<float>(Random() % 314) * 0.01f;
    o->Position[0] = Hero()[0] + Random() % 1024 - 512;
    o->Position[1] = Hero()[1] + Random() % 1024 - 512;
    o->Position[2] = Hero()[2];
    CreatureSpeed(o) = 10.0f;
    Ribbon(322, o, 1, 25.0f);
    o->Angle[2] = static_cast<float>(Random() % 360);
    return 1;
}

int SetupSeaCreature(OBJECT* o) {
    if (!IsSeaWorld(World())) return 0;
    if (TileRow(Hero()[1]) >= 128) {
        // Takes back the Live set by SpawnCreature but still returns 1: the slot stays free and
        // the common placement, meant for a live creature, is not run.
        o->Live = 0;
        return 1;
    }
    o->Type = Chance(2) ? 181 : 182;
    CreatureTurnStep(o) = 15.0f;
    o->AlphaFade = 1, o->Scale = 0.8f;
    CreatureSpeed(o) = 10.0f;
    o->HiddenMesh = o->BlendMesh = -1;
    CreaturePhase(o) = static_cast<float>(Random() % 314) * 0.01f;
    ObjectAnimationSpeed(o) = Chance(10) ? 0.25f : 0.3f;
    o->TerrainLit = 0;
    o->Angle[0] = o->Angle[1] = o->Angle[2] = 0;
    SetLight(o, 1.0f);
    o->Position[0] = Hero()[0] + Random() % 1024 - 512;
    o->Position[1] = Hero()[1] + Random() % 1024 - 512;
    o->Position[2] = GetTerrainHeight(o->Position[0], o->Position[1]) + Random() % 200 + 150;
    return 1;
}

// A small state machine: 0 cruises, 1 dives, 3 recovers. It must not use 2, which
// MoveFlyingCreature takes as an order to leave the creature alone. A dive starts with the hero
// 200 to 400 units away, during the first quarter of each 8192 span of world time.
void MoveBird(OBJECT* o) {
    float* h = CreatureHeading(o);
    const float ground = GetTerrainHeight(o->Position[0], o->Position[1]);
    switch (CreatureState(o)) {
        case 0: {
            ObjectAnimationSpeed(o) = 1.0f;
            const float d = HorizontalDistanceToHero(o);
            if (WorldTimeInt() % 8192 < 2048 && d >= 200.0f && d <= 400.0f) CreatureState(o) = 1;
            o->Position[2] += static_cast<float>(Random() % 16 - 8);
            // Only the limits set the climb here. Between heights 200 and 600 the last value is
            // left standing, so the bird goes on towards the other limit.
            if (o->Position[2] < 200.0f) h[2] = 10.0f;
            if (o->Position[2] > 600.0f) h[2] = -10.0f;
            break;
        }
        case 1:
            h[2] = -20.0f;
            if (o->Position[2] < ground) {
                // The bird pulls up at speed 1.1 and loses 0.005 per step, so it is back in state
                // 0 after about 20 steps.
                CreatureState(o) = 3, ObjectAnimationSpeed(o) = 1.1f, h[2] = 20.0f;
                o->CurrentAction = 0;
            }
            break;
        case 3:
            o->Position[2] += static_cast<float>(Random() % 16 - 8);
            ObjectAnimationSpeed(o) -= 0.005f;
            if (ObjectAnimationSpeed(o) <= 1.0f) CreatureState(o) = 0;
            break;
        default: break;
    }
}

void MoveButterfly(OBJECT* o) {
    float* h = CreatureHeading(o);
    if (Chance(32)) {
        o->Angle[2] = static_cast<float>(Random() % 360);
        h[2] = static_cast<float>(Random() % 15 - 7);
    }
    h[2] += static_cast<float>(Random() % 15 - 7) * 0.2f;
    const float ground = GetTerrainHeight(o->Position[0], o->Position[1]);
    // Outside the band of 50 to 300 units above ground the climb shrinks by a fifth and is nudged
    // back by 1, which bends the path gently. Above the band, jitter aside, a climb of 5 becomes
    // 3, then 1.4, then 0.12, and then the butterfly sinks.
    if (o->Position[2] < ground + 50) h[2] = 0.8f * h[2] + 1;
    if (o->Position[2] > ground + 300) h[2] = 0.8f * h[2] - 1;
    o->Position[2] += static_cast<float>(Random() % 15 - 7) * 0.3f;
}

void MoveBat(OBJECT* o) {
    // Height is set afresh at 200 to 350 above the terrain, so a climb added by the shared flight
    // step does not build up. With 0.2 of phase per step, one swoop lasts about 16 steps.
    o->Position[2] = GetTerrainHeight(o->Position[0], o->Position[1]) + 350 - std::fabs(std::sin(CreaturePhase(o))) * 150;
    CreaturePhase(o) += 0.2f;
}

void MoveRibbonBird(OBJECT* o, int slot) {
    const float a = o->Angle[2], v = ObjectAnimationSpeed(o);
    o->Position[0] += std::sin(a) * v;
    o->Position[1] -= std::cos(a) * v;
    const float n = static_cast<float>(g_iLogicTickCount);
    // The slot enters both waves with a large factor, so birds curve differently at the same tick.
    // Their product keeps the change within 0.01 per step.
    o->Angle[2] += std::cos((n + slot * 41273 + 34571) * 0.0003f) * 0.01f * std::sin((n + slot * 5161 + 17732) * 0.0003f);
    if (HorizontalDistanceToHero(o) >= 1500.0f || Chance(5120)) o->Live = 0;
}

void MoveDriftingCreature(OBJECT* o) {
    o->Scale = 1.0f;
    if (Chance(500)) o->Angle[0] = static_cast<float>(Random() % 314) / 100.0f;
    // Angle[0] serves as a compass heading here, not as a pitch. SpawnCreature gives this type
    // animation speed 0, so the shared flight step adds no forward motion of its own.
    o->Position[0] += std::sin(o->Angle[0]) * 2;
    o->Position[1] += std::cos(o->Angle[0]) * 2;
    o->Angle[2] = 0;
    // Brightens from the 0 set at spawning to 1 in about ten steps and then stays there.
    o->BlendMeshLight = o->BlendMeshLight + 0.1f > 1.0f ? 1.0f : o->BlendMeshLight + 0.1f;
}

void MoveCirclingCreature(OBJECT* o) {
    const float t = g_fWorldTime, c = std::cos(t * 0.001f), s = std::sin(t * 0.001f), k = CreatureTurnStep(o);
    // The wing cycle: resting, beating up to frame 24, and back down to frame 0.
    if (o->Skin == 0) {
        o->AnimationFrame = 0.0f;
        if (Chance(120)) o->Skin = 1, o->AnimationFrame = 0.0f;
    } else if (o->Skin == 1 && static_cast<int>(o->AnimationFrame) == 24) {
        o->Skin = 2;
    } else if (o->Skin == 2 && static_cast<int>(o->AnimationFrame) == 0) {
        o->Skin = 0;
    }
    uint8_t& q = CreatureLoopPhase(o);
    float u, w;
    if (CreatureState(o) == 0) {
        u = c * k, w = s * k;
        // The loop phase counts how often the two step components overtake each other. At the
        // third crossing the components swap, and the circle is flown the other way round. Since
        // they are nearly equal at that moment, the swap causes no visible jerk.
        if (q == 0 && u > w) q = 1;
        else if (q == 1 && w > u) q = 2;
        else if (q == 2 && u > w) CreatureState(o) = 2, q = 0, u = s * k, w = c * k;
    } else {
        u = s * k, w = c * k;
        if (q == 0 && w > u) q = 1;
        else if (q == 1 && u > w) q = 2;
        else if (q == 2 && w > u) CreatureState(o) = 0, q = 0, u = c * k, w = s * k;
    }
    const float heading = CalcAngle(o->Position[0], o->Position[1], o->Position[0] + u, o->Position[1] + w);
    o->Position[0] += u, o->Position[1] += w;
    o->Position[2] += std::sin(t * 0.0005f);
    o->Angle[1] += std::sin(t * 0.001f) * 0.4f;
    // The renderer adds 90 degrees, which makes a full turn with these 270, so the model is drawn
    // at the heading itself.
    o->Angle[2] = heading + 270.0f;
}

void MoveFlyingCreature(OBJECT* o, int slot) {
    if (CreatureState(o) == 2) return;
    // Type 176 steers with the flock on only one step in four, which leaves room for the random
    // turns of MoveButterfly.
    if (o->Type != 176 || Chance(4)) SteerFlockMember(o, slot, g_FlyingCreatures, MAX_FLYING_CREATURES);
    EulerToMatrix(o->Angle, o->UserMatrix);
    const float v = ObjectAnimationSpeed(o);
    // Speed 1 means 25 units forward per step. The third element of the heading is a climb per
    // step, unlike the first two, which hold a point.
    vec3_t step = {v * 25.0f, 0, CreatureHeading(o)[2]};
    if (IsSeaWorld(World())) {
        float& p = CreaturePhase(o);
        // The phase climbs to 10 by 0.1, so a cycle takes about 100 steps. In its first half the
        // creature cruises at 8 to 31 times its speed with a turn step of 15, in the second it
        // darts at 32 to 63 times with a turn step of 5.
        if (p >= 5) step[0] = v * (Random() % 32 + 32), CreatureTurnStep(o) = 5;
        else step[0] = v * (Random() % 16 + (slot > 34 ? 16 : 8)), CreatureTurnStep(o) = 15;
        p += 0.1f;
        if (p >= 10) p = 0;
    }
    vec3_t r;
    RotateVector(step, o->UserMatrix, r);
    for (int c = 0; c < 3; ++c) o->Position[c] += r[c];
    // Stores a point three steps ahead of the new position, not a direction.
    CreatureHeading(o)[0] = o->Position[0] + 3 * r[0];
    CreatureHeading(o)[1] = o->Position[1] + 3 * r[1];
    const float d = HorizontalDistanceToHero(o);
    const float reach = o->Type == 641 ? 4000.0f : o->Type == 643 ? 3000.0f : 1500.0f;
    // A reach of 1500 marks the ordinary types. Outside world 51 they also vanish at 1 in 512 per
    // step, so slots come free even around a hero who stands still.
    if (d >= reach || (reach == 1500.0f && World() != 51 && Chance(512))) o->Live = 0;
}

void SpawnFlyingCreatures() {
    const int w = World();
    const bool event = g_WorldEventState != 0;
    if (event) {
        if (Chance(40)) {
            const float at[3] = {Hero()[0] + Random() % 600 - 200, Hero()[1] + Random() % 400 + 200,
                                 Hero()[2] + 300};
            const float zero[3] = {0, 0, 0}, white[3] = {1, 1, 1};
            SpawnEffect(EFFECT_FIRE_BALL, at, zero, white, 3, nullptr, -1, 0, 0, 0, 0.0f, -1);
            PlaySoundEffect(66);
        }
        // Negative amounts take light away around the hero for as long as the event runs.
        const float dark[3] = {-0.3f, -0.3f, -0.2f};
        AddTerrainLight(Hero()[0], Hero()[1], dark, 16, g_TerrainFrameLight);
    }
    const int slots = FlyingSlotCount(w);
    for (int i = 0; i < slots; ++i) {
        OBJECT* o = &g_FlyingCreatures[i];
        if (o->Live) continue;
        // During the event a free slot can only get the event's monster. Birds already in the air
        // are not removed; they fly on until their own move ends them.
        if (event) {
            if (Chance(300)) SpawnEventMonster(o);
        } else if (WorldHasBirds(w, i) && (!CMapManager::IsWorld25Group(w) || Chance(10))) {
            SpawnCreature(o, i);
        }
    }
    // Goes through the whole pool, not just the slots refilled above, so creatures left from a
    // world with a higher count still move and come free.
    for (int i = 0; i < MAX_FLYING_CREATURES; ++i) {
        OBJECT* o = &g_FlyingCreatures[i];
        if (!o->Live) continue;
        // A monster that outlives the event falls through to MoveCreature and is handled like the
        // type 641 of world 10.
        if (o->Type == 641 && event) MoveEventMonster(o);
        else MoveCreature(o, i);
    }
}

namespace {

// The flying monster glows in two body passes when it is the event's, and carries a red light
// while the event runs.
void RenderEventMonsterGlow(OBJECT* o) {
    BmdModel* m = GetModel(641);
    if (!m) return;
    if (o->Skin == 1) {
        RenderPartBody(m, o, 641, o->Alpha, 72, 1.0f, -1);
        RenderPartBody(m, o, 641, o->Alpha, 68, 1.0f, -1);
    }
    // Bone 11 is read below, so a model needs at least 12 bones to get the light.
    if (g_WorldEventState == 0 || m->BoneCount <= 11) return;
    const float point[3] = {0, -50, 0}, red[3] = {1, 0, 0}, white[3] = {1, 1, 1};
    float at[3];
    m->TransformPosition(g_SharedBoneMatrices[11], point, at, true);
    CreateBillboardSprite(32066, at, 1.0f, red, nullptr, 0.0f, 0);
    SpawnParticle(PARTICLE_FIRE01, at, o->Angle, white, 0, 1.0f, nullptr);
}

}  // namespace

void RenderFlyingCreatures(int group) {
    for (OBJECT& c : g_FlyingCreatures) {
        OBJECT* o = &c;
        // One call draws one group. SpawnCreature puts type 193 in group 1, so it can be drawn
        // apart from the others.
        if (!o->Live || CreatureRenderGroup(o) != group) continue;
        const float saved = o->Angle[2];
        // The quarter turn is for drawing only. The movers steer by Angle[2], so the saved value
        // must be put back, or the creature would veer by 90 degrees each frame.
        if (o->Type != 322) o->Angle[2] += 90.0f;
        o->Visible = IsInViewFrustum2D(o->Position[0] / 100.0f, o->Position[1] / 100.0f, -20.0f);
        if (o->Visible && o->Type != 322) {
            RenderWorldObject(o, true, 0, 0);
            if (o->Type == 193) {
                SpawnParticle(32146, o->Position, o->Angle, o->Light, 18, o->Scale, o);
            } else if (o->Type == 176) {
                const float h = static_cast<float>(Random() % 32 + 64) * 0.01f;
                const float light[3] = {0.2f * h, 0.4f * h, 0.4f * h};
                CreateBillboardSprite(32002, o->Position, 1.0f, light, nullptr, 0.0f, 0);
            } else if (o->Type == 190) {
                BmdModel* m = GetModel(190);
                const float h = static_cast<float>(Random() % 32 + 128) * 0.01f;
                const float light[3] = {h, 0.2f * h, 0};
                const float eyes[2][3] = {{-5, 0, 0}, {5, 0, 0}};
                for (const auto& e : eyes) {
                    float at[3];
                    if (m && m->BoneCount > 1) {
                        m->TransformPosition(g_SharedBoneMatrices[1], e, at, true);
                        CreateBillboardSprite(32002, at, 0.1f, light, nullptr, 0.0f, 0);
                    }
                }
            } else if (o->Type == 641) {
                RenderEventMonsterGlow(o);
            }
            // Type 192 has a full shadow or none, depending on whether its speed is non-zero; the
            // others get a faint one.
            const float shade = o->Type == 192 ? (CreatureSpeed(o) != 0.0f ? 1.0f : 0.0f) : 0.2f;
            if (World() != 10 && !(World() == 51 && o->Type == 193)) RenderCreatureShadow(o, shade);
        }
        o->Angle[2] = saved;
    }
}

void SpawnGroundCreatures() {
    const int w = World();
    // Elsewhere only the first three slots are refilled, though the second loop still moves
    // creatures in higher ones.
    const bool all = w == 7 || w == 8 || w == 34 || w == 67 || CMapManager::IsWorld25Group(w);
    const int slots = all ? MAX_GROUND_CREATURES : 3;
    for (int i = 0; i < slots; ++i)
        if (!g_GroundCreatures[i].Live) SpawnGroundCreature(&g_GroundCreatures[i]);
    for (int i = 0; i < MAX_GROUND_CREATURES; ++i)
        if (g_GroundCreatures[i].Live) MoveGroundCreature(&g_GroundCreatures[i], i);
}

void RenderGroundCreatures() {
    for (OBJECT& c : g_GroundCreatures) {
        OBJECT* o = &c;
        if (!o->Live || o->Type < 0) continue;
        const float saved = o->Angle[2];
        o->Angle[2] += 90.0f;
        o->Visible = IsInViewFrustum2D(o->Position[0] / 100.0f, o->Position[1] / 100.0f, -20.0f);
        if (o->Visible) {
            RenderWorldObject(o, false, 0, 0);
            if (o->Type != 187 && o->Type != 188 && World() != 10) RenderCreatureShadow(o, 0.2f);
        }
        o->Angle[2] = saved;
    }
}

// Clearing Live is enough to free a slot; the other fields keep old values until the next spawn
// calls Reset.
void ClearFlyingCreatures() {
    for (OBJECT& c : g_FlyingCreatures) c.Live = 0;
}

void ClearGroundCreatures() {
    for (OBJECT& c : g_GroundCreatures) c.Live = 0;
}
