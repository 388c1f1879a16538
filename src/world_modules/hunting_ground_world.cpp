// The hunting ground (world 31): its butterflies, bobbing and glowing objects, rare ambience and ground
// mist, and wherever the server places them the cursed knights' family with their looks and sounds.
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "assets/bmd_model.h"
#include "assets/mesh_render.h"
#include "assets/monster_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/bone_registry.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "characters/passes/equipment_parts.h"
#include "characters/upcalls.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"
#include "world_modules/hero_mist.h"
#include "world_modules/module_mesh_passes.h"
#include "world_modules/module_monster_making.h"
#include "world_modules/module_monster_sounds.h"
#include "world_modules/module_weapon_trails.h"
#include "world_modules/world_modules.h"

// Gives the hunting ground its scenery effects, ground mist and monsters through hooks whose
// result is mostly whether the object, character or particle slot was dealt with. The hooks for
// world objects, monster ticks, monster actions and mist work only in world 31, while spawning,
// monster meshes, skill looks and weapon trails go by type alone and so work in other worlds too.
// SpawnMonster registers bones under names that the skill drawing later looks up by the same
// strings, so both sides must change together. One sound flag per monster links the attack
// drawing: a cue sets it, and DrawMonsterSkill clears it in actions 0 and 1.
bool IsHuntingGroundWorld() { return g_MapManager.WorldActive == 31; }

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};
// One time for the whole world rather than one per object. It starts at 0, so the ambience plays
// on the first object tick once the system's tick count is above 300000.
uint32_t s_dwLastAmbience = 0;

// The chance is taken per call, so an effect guarded by it in a draw hook comes more often at a
// higher frame rate. n must not be 0.
bool OneIn(int n) { return Random() % n == 0; }
float T() { return g_fWorldTime; }

// The body lit by its own light times c, the light given back afterwards.
void DimmedBody(OBJECT* o, BmdModel* m, float c) {
    // The copy has to be taken before the first SetModelLight overwrites the model's light. The
    // callers' factor runs from 0.4 to 1.4, so a light of 0.5 is drawn between 0.2 and 0.7 and is
    // 0.5 again afterwards.
    const float kept[3] = {m->Light[0], m->Light[1], m->Light[2]};
    SetModelLight(m, kept[0] * c, kept[1] * c, kept[2] * c);
    ObjectBody(o, m, 2);
    SetModelLight(m, kept[0], kept[1], kept[2]);
}

// Draws the body with one mesh index left out. DrawMonsterMesh leaves out mesh 1 of type 691 and
// mesh 5 of type 697 this way and then draws that mesh itself with its own light or texture.
void HiddenMeshBody(OBJECT* o, BmdModel* m, int hidden) {
    m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV, hidden);
}

// The knights' one-shot sounds: 0 armed, 1 played.
int32_t& Latch(OBJECT* o) { return MonsterSoundFlag(o); }
// The flag is shared by all latched cues of one monster, so after the first cue the next stays
// silent until action 0 or 1 has rearmed it. The slot argument is worked out before the test, so a
// random slot uses up a random number even when nothing is played.
void PlayLatched(OBJECT* o, int slot) {
    if (Latch(o)) return;
    Latch(o) = 1;
    PlaySoundEffect(slot);
}

// Callers hand in an uninitialised point, so out may be read only when the result is true.
bool NamedPoint(const OBJECT* o, const char* bone, float out[3], float x = 0.0f, float y = 0.0f, float z = 0.0f) {
    const float offset[3] = {x, y, z};
    return GetBonePositionOffset(o, bone, offset, out);
}

void NamedSprite(OBJECT* o, const char* bone, float scale, const float light[3], float x = 0.0f, float y = 0.0f,
                 float z = 0.0f) {
    float p[3];
    if (NamedPoint(o, bone, p, x, y, z)) CreateBillboardSprite(32002, p, scale, light, o, 0.0f, 0);
}

}  // namespace

namespace HuntingGroundWorld {

// The limits are exclusive and only x and y count; a point at x = 5449 is outside, whatever its
// height.
bool IsInMistArea(const float p[3]) { return p[0] > 5449.0f && p[0] < 17822.0f && p[1] > 6784.0f && p[1] < 22419.0f; }

// Returns true for every object of this world, including those it leaves unchanged.
bool SetupWorldObject(OBJECT* o) {
    if (!IsHuntingGroundWorld()) return false;
    // The random phase, 0 to 9.99 (a draw of 537 gives 5.37), is added to the sine's argument in
    // the tick and the mesh drawing, which keeps neighbouring objects from moving or pulsing in
    // step.
    if (o->Type == 27 || o->Type == 54) o->Timer = static_cast<float>(Random() % 1000) * 0.01f;
    return true;
}

// Types without a case still reach the ambience check and return true, so the shared sound does
// not depend on which object happens to be ticked.
bool TickWorldObject(OBJECT* o) {
    if (!IsHuntingGroundWorld()) return false;
    const uint32_t now = platform::GetTickCount();
    switch (o->Type) {
        case 1: case 44: case 45:
            // The window is open for 10 ms in every 1024 ms and a butterfly is made only by a tick
            // that falls inside it, which is roughly one tick in a hundred. All these objects read
            // the same clock, so they tend to release theirs together.
            if (now % 1024 < 10) {
                const int subType = o->Type == 1 ? 0 : o->Type == 44 ? 1 : 2;
                SpawnEffect(EFFECT_BUTTERFLY, o->Position, o->Angle, kWhite, subType, o, -1, 0, 0, 0, 0.0f, -1);
            }
            o->HiddenMesh = -2;
            break;
        case 3: case 53: o->HiddenMesh = -2; break;
        // The sine is added to the height instead of replacing it, so it acts as a speed of at
        // most 0.3 per tick. The rise and the fall cancel out over a full wave, and the object
        // bobs about the place where it was put.
        case 27: o->Position[2] += std::sin(T() * 0.0024f + o->Timer) * 0.3f; break;
        case 42: {
            // A fresh strength of 0.3 to 0.6 on every tick makes the light flicker. A draw of 1
            // gives 0.4 and the light 0.36, 0.08, 0.04.
            const float f = static_cast<float>(Random() % 4 + 3) * 0.1f;
            const float light[3] = {0.9f * f, 0.2f * f, 0.1f * f};
            AddTerrainLight(o->Position[0], o->Position[1], light, 3, g_TerrainFrameLight);
            o->HiddenMesh = -2;
            break;
        }
        default: break;
    }
    // The unsigned difference stays right when the tick count wraps round to 0. The object that
    // finds the five minutes passed stores the new time, so the objects ticked after it do not
    // play the sound again.
    if (now - s_dwLastAmbience > 300000u) {
        s_dwLastAmbience = now;
        PlaySoundEffect(495);
    }
    return true;
}

bool DrawWorldObjectEffects(OBJECT* o, BmdModel* m) {
    if (!IsHuntingGroundWorld()) return false;
    switch (o->Type) {
        case 3: if (OneIn(3)) SpawnParticle(32288, o->Position, o->Angle, kWhite, 3, o->Scale, nullptr); break;
        case 53:
            if (OneIn(3)) SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, kWhite, 22, o->Scale, nullptr);
            break;
        case 49: {
            float p[3];
            // Only this type needs the model, so a null one is turned away here and not at the
            // top. The sprites are skipped as well when the bone point cannot be found.
            if (!m || !SweptBonePoint(m, 3, 0.0f, -10.0f, 0.0f, p)) break;
            const float red[3] = {1.0f, 0.0f, 0.0f}, grey[3] = {0.3f, 0.3f, 0.3f};
            // The sine part lies between 0.3 and 1.0, so this glow swells from 0.66 to 1.5, while
            // the red sprite below it in the code keeps a steady 0.5.
            CreateBillboardSprite(32002, p, (std::sin(T() * 0.002f) * 0.35f + 0.65f) * 1.2f + 0.3f, red, o, 0.0f, 0);
            CreateBillboardSprite(32002, p, 0.5f, red, o, 0.0f, 0);
            CreateBillboardSprite(32114, p, 1.2f, grey, nullptr, static_cast<float>(Random() % 360), 0);
            break;
        }
        default: break;
    }
    return true;
}

// A type without a case here, or an object in another world, falls through to the monsters'
// drawing, whose result is then returned. That is why no false is returned for a foreign world,
// unlike in the other world object hooks.
bool DrawWorldObjectMesh(OBJECT* o, BmdModel* m, int renderPass) {
    if (!m) return false;
    if (IsHuntingGroundWorld()) {
        switch (o->Type) {
            case 27: case 54: DimmedBody(o, m, std::sin(T() * 0.0012f + o->Timer) * 0.5f + 0.9f); return true;
            case 10:
                SetModelLight(m, 0.56f, 0.8f, 0.81f);
                ObjectBody(o, m, 2);
                return true;
            case 52: DimmedBody(o, m, std::sin(T() * 0.0009f + o->Timer) * 0.5f + 0.9f); return true;
            default: break;
        }
    }
    return DrawMonsterMesh(o, m, renderPass);
}

// Draws a known monster in one or more layers and returns false for other types without having
// drawn them. The light is kept at the top because nearly every case tints the model, and it is
// put back at the single exit.
bool DrawMonsterMesh(OBJECT* o, BmdModel* m, int renderPass) {
    const float kept[3] = {m->Light[0], m->Light[1], m->Light[2]};
    // Capped at 1.3, so b rests there while the sine is positive and dips to 0.5 at its lowest
    // point.
    const float b = std::fmin(std::sin(T() * 0.0012f) * 0.8f + 1.3f, 1.3f);
    // Runs from 0 to just under 2 and starts again every 10000 units of world time; at 2500 it is
    // 0.5. The restart drops by two whole units, which does not show on a texture that repeats
    // once per unit.
    const float c = static_cast<float>(WorldTimeInt() % 10000) * 0.0002f;
    // The object's blend and scroll values are read at each call, so a case that changes them
    // first affects the meshes it draws afterwards.
    const auto mesh = [o, m](int index, int flags, int texture = -1) {
        m->RenderMesh(index, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                      texture);
    };
    // Unknown types have to leave before the matrix is pushed, since an early return further down
    // would miss the matching pop. A new type needs an entry here as well as in the second switch.
    switch (o->Type) {
        case 368: case 369: case 692: case 693: case 694: case 695: break;
        case 691: HiddenMeshBody(o, m, 1); break;
        case 697: HiddenMeshBody(o, m, 5); break;
        default: return false;
    }
    PushModelMatrix();
    switch (o->Type) {
        case 368:
            SetModelLight(m, 1.0f, 1.0f, 1.0f);
            // The mesh is drawn twice in the same place: plainly with no blend mesh, then as blend
            // mesh 0 with texture 32246 on top.
            m->RenderMesh(0, 2, o->Alpha, -1, 1.0f, o->BlendMeshScrollU, o->BlendMeshScrollV);
            m->RenderMesh(0, 2, o->Alpha, 0, 1.0f, o->BlendMeshScrollU, o->BlendMeshScrollV, 32246);
            break;
        case 369:
            SetModelLight(m, 1.0f, 1.0f, 1.0f);
            // The scroll swings between -2.5 and 2.5 for this draw and is left at 1 afterwards, so
            // no earlier value of the field survives this case.
            o->BlendMeshScrollU = std::sin(T() * 0.00008f) * 2.5f;
            m->RenderMesh(0, 2, o->Alpha, 0, 1.0f, o->BlendMeshScrollU, o->BlendMeshScrollV);
            o->BlendMeshScrollU = 1.0f;
            break;
        case 691:
            SetModelLight(m, 0.6f, 0.4f, 0.4f);
            mesh(1, 2);
            break;
        case 692:
            SetModelLight(m, kept[0] * b, kept[1] * b, kept[2] * b);
            // ScrollMesh picks the mesh that the offsets c apply to. It belongs to the model and
            // not to the object, so it goes back to -1 before the next mesh is drawn.
            m->ScrollMesh = 0;
            m->RenderMesh(0, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight, c, c);
            mesh(0, 66);
            m->ScrollMesh = -1;
            SetModelLight(m, kept[0], kept[1], kept[2]);
            mesh(1, 2);
            break;
        case 693:
            SetModelLight(m, 1.0f, 1.0f, 1.0f);
            m->RenderMesh(0, 2, o->Alpha, -1, 1.0f, o->BlendMeshScrollU, o->BlendMeshScrollV);
            SetModelLight(m, 0.8f, 0.6f, 1.0f);
            m->RenderMesh(0, 68, o->Alpha, -1, 1.0f, o->BlendMeshScrollU, o->BlendMeshScrollV);
            break;
        case 694: {
            // A nonzero pass starts from full light, and base is read after that change so that
            // the tints below multiply the right value. With b at 1.3 such a pass draws mesh 1 in
            // 0.13, 1.3, 0.13.
            if (renderPass) SetModelLight(m, 1.0f, 1.0f, 1.0f);
            const float base[3] = {m->Light[0], m->Light[1], m->Light[2]};
            SetModelLight(m, 0.1f * b * base[0], b * base[1], 0.1f * b * base[2]);
            m->ScrollMesh = 1;
            m->RenderMesh(1, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight, c, c);
            if (renderPass) mesh(1, 68, 32042);
            else mesh(1, 66);
            m->ScrollMesh = -1;
            SetModelLight(m, base[0], base[1], base[2]);
            // Mesh 0 ignores the object's alpha and pulses between 0.6 and 1.0 instead.
            m->RenderMesh(0, 2, std::sin(T() * 0.0012f) * 0.2f + 0.8f, o->BlendMesh, o->BlendMeshLight,
                          o->BlendMeshScrollU, o->BlendMeshScrollV);
            if (renderPass) mesh(0, 68, 32042);
            m->ScrollMesh = 2;
            m->RenderMesh(2, 2, o->Alpha, 2, 0.5f, o->BlendMeshScrollU, o->BlendMeshScrollV);
            if (renderPass) {
                mesh(2, 68, 32042);
                o->Scale = m->Scale;
            }
            m->ScrollMesh = -1;
            break;
        }
        case 695: {
            if (renderPass) SetModelLight(m, 1.0f, 1.0f, 1.0f);
            const float base[3] = {m->Light[0], m->Light[1], m->Light[2]};
            SetModelLight(m, 0.5f * base[0], 0.6f * base[1], 0.8f * base[2]);
            mesh(0, 2);
            if (renderPass) mesh(0, 68, 32042);
            // Mesh 1 gets a fixed light, whereas mesh 0 above is a tint of the light the pass came
            // with.
            SetModelLight(m, 0.5f, 0.8f, 0.6f);
            mesh(1, 2);
            if (renderPass) mesh(1, 68, 32042);
            break;
        }
        case 697:
            // Written on every draw, so the layers below stay opaque even if a fade was set
            // elsewhere.
            o->Alpha = 1.0f;
            m->RenderMesh(5, 2, o->Alpha, -1, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV, 32245);
            m->RenderMesh(5, 2, o->Alpha, -1, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
            SetModelLight(m, 1.0f, 0.5f, 0.0f);
            mesh(4, 68);
            SetModelLight(m, 0.75f, 0.65f, 0.5f);
            for (int i : {0, 1, 3}) mesh(i, 68);
            // The last layer over mesh 0 pulses through its blend light, from 0.3 to 0.9.
            m->RenderMesh(0, 2, o->Alpha, 0, std::sin(T() * 0.0012f) * 0.3f + 0.6f, o->BlendMeshScrollU,
                          o->BlendMeshScrollV, 32244);
            break;
        default: break;
    }
    PopModelMatrix();
    SetModelLight(m, kept[0], kept[1], kept[2]);
    return true;
}

namespace {

// The cursed knight walks on the player's skeleton in a full dark set.
CHARACTER* MakeCursedKnight(int tileX, int tileY, int key) {
    // The tile numbers are narrowed to one byte, so they must lie between 0 and 255.
    CHARACTER* c = CreateCharacter(key, MODEL_PLAYER, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f);
    if (!c) return nullptr;
    std::snprintf(c->Name, sizeof c->Name, "%s", "\xc0\xfa\xc1\xd6\xb9\xde\xc0\xba\x20\xb1\xe2\xbb\xe7");
    c->Object.Skin = 1;
    // The five types lie 512 apart and go into body parts 1 to 5; part 0 is not set by this loop.
    const int16_t armour[5] = {4722, 5234, 5746, 6258, 6770};
    for (int i = 0; i < 5; ++i) {
        c->BodyPart[i + 1].Type = armour[i];
        c->BodyPart[i + 1].Level = 9;
    }
    c->Weapon[0].Type = 1153;
    c->Weapon[1].Type = 4222;
    c->PKLevel = 6;
    SetCharacterHeadAndScale(c);
    return c;
}

}  // namespace

// Null means either that the type is not listed here or that the character could not be made. Two
// types may share one model, as 293 and 303 do, and then get the same bone names.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) {
    switch (type) {
        case 290: return MakeModuleMonster(81, tileX, tileY, key, 1.2f, {{"Monster81_EyeRight", 29}, {"Monster81_EyeLeft", 30}});
        case 291:
            return MakeModuleMonster(82, tileX, tileY, key, 1.8f,
                                     {{"Monster82_RHand", 45}, {"Monster82_LHand", 34}, {"Monster82_Eye", 48},
                                      {"Monster82_Back", 46}});
        case 292: return MakeModuleMonster(83, tileX, tileY, key, 1.4f, {{"Monster83_Tail", 62}});
        case 293: case 303:
            return MakeModuleMonster(84, tileX, tileY, key, 1.4f,
                                     {{"Monster84_PoisonTop", 53}, {"Monster84_PoisonRight", 54},
                                      {"Monster84_PoisonLeft", 55}, {"Monster84_LeftHand", 37},
                                      {"Monster84_RightHand", 50}});
        case 294: case 302:
            return MakeModuleMonster(85, tileX, tileY, key, 0.7f, {{"Monster85_LeftEye", 18}, {"Monster85_RightEye", 19}});
        case 295: {
            CHARACTER* c = MakeModuleMonster(
                87, tileX, tileY, key, 2.0f,
                {{"Monster87_LeftEye", 8}, {"Monster87_RightEye", 9}, {"Monster87_LeftHand", 16}});
            // The arrival sound is tied to a character that really was made.
            if (c) PlaySoundEffect(522);
            return c;
        }
        case 297: return MakeCursedKnight(tileX, tileY, key);
        default: return nullptr;
    }
}

// The result is false even when the ground was lit. The light goes into the grid of the current
// frame, so it has to be added again on each draw.
bool DrawMonsterEffects(OBJECT* o, BmdModel*) {
    if (o->Type == 692) {
        const float light[3] = {1.0f, 0.2f, 0.1f};
        AddTerrainLight(o->Position[0], o->Position[1], light, 3, g_TerrainFrameLight);
    }
    return false;
}

void DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (o->Type != 695 || (o->CurrentAction != 3 && o->CurrentAction != 4)) return;
    // The points are gathered for the steps within the last frame instead of once per draw, which
    // keeps a fast swing's trail curved. A step adds an edge only when both of its ends were
    // found, and bones 23 and 34 are handled independently.
    SweepLastFrameStep(m, o, [&](int) {
        float a[3], b[3];
        if (SweptBonePoint(m, 23, 0.0f, -10.0f, -80.0f, a) && SweptBonePoint(m, 23, 30.0f, -30.0f, -230.0f, b))
            AddWeaponSwingPoint(c, a, b, kWhite, 3, true, 23);
        if (SweptBonePoint(m, 34, 30.0f, 10.0f, 80.0f, a) && SweptBonePoint(m, 34, 30.0f, -65.0f, 230.0f, b))
            AddWeaponSwingPoint(c, a, b, kWhite, 3, true, 34);
    });
}

namespace {

// The fire giant's slam flashes at its hand and on every player standing in its reach.
void SlamAround(OBJECT* o, const float at[3]) {
    const float down[3] = {-90.0f, 0.0f, o->Angle[2]};
    const auto flash = [](const float p[3], const float angle[3], const float light[3]) {
        SpawnEffect(EFFECT_CRATER, p, angle, light, 2, nullptr, -1, 0, 0, 0, 0.0f, -1);
        SpawnRibbon(RIBBON_MOTION_BLUR, p, p, angle, 6, nullptr, 200.0f, -1, 0, 0, -1, nullptr, -1);
        SpawnEffect(EFFECT_BURNING_GROUND, p, angle, light, 3, nullptr, -1, 0, 0, 0, 0.0f, -1);
    };
    // At the hand the crater and the ribbon take the angle pitched by -90 degrees, while the
    // burning ground keeps the giant's own angle. Players get their own angle for all three.
    SpawnEffect(EFFECT_CRATER, at, down, o->Light, 2, nullptr, -1, 0, 0, 0, 0.0f, -1);
    SpawnRibbon(RIBBON_MOTION_BLUR, at, at, down, 6, nullptr, 200.0f, -1, 0, 0, -1, nullptr, -1);
    SpawnEffect(EFFECT_BURNING_GROUND, at, o->Angle, o->Light, 3, nullptr, -1, 0, 0, 0, 0.0f, -1);
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        OBJECT& p = g_Characters[i].Object;
        if (!p.Live || !p.Visible || p.Kind != 1 || p.Type != MODEL_PLAYER) continue;
        const float dx = p.Position[0] - at[0], dy = p.Position[1] - at[1];
        const float distance = std::sqrt(dx * dx + dy * dy);
        // The reach is a ring measured on the ground, without height. A player 300 and 400 away
        // along the axes is at 500 and gets the flash; one at exactly 200 or 1100 does not.
        if (distance > 200.0f && distance < 1100.0f) flash(p.Position, p.Angle, kWhite);
    }
}

void DrawFireGiant(OBJECT* o, BmdModel* m) {
    const int action = o->CurrentAction;
    const float f = o->AnimationFrame;
    float p[3];
    // The first draw in action 6 swaps the body for pieces and clears Live. Returning here keeps
    // the hand fire and smoke off a body that is already gone.
    if (action == 6) {
        if (m) m->CreateMeshEffects(0, 367, 0, o->Angle, o);
        o->Live = 0;
        PlaySoundEffect(521);
        return;
    }
    if (NamedPoint(o, "Monster82_LHand", p, 5.0f, 10.0f, 5.0f)) {
        SpawnParticle(PARTICLE_FANTA_F, p, o->Angle, kWhite, 3, 3.4f, o);
        SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, kWhite, 21, 2.5f, nullptr);
    }
    if (NamedPoint(o, "Monster82_RHand", p)) {
        SpawnParticle(PARTICLE_FANTA_F, p, o->Angle, kWhite, 4, 3.4f, o);
        SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, kWhite, 21, 2.5f, nullptr);
    }
    if (NamedPoint(o, "Monster82_Eye", p, -20.0f, -2.0f, -10.0f)) {
        SpawnParticle(PARTICLE_FANTA_F, p, o->Angle, kWhite, 0, 0.8f, nullptr);
        SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, kWhite, 21, 0.8f, nullptr);
    }
    if (NamedPoint(o, "Monster82_Back", p)) SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, kWhite, 21, 0.8f, nullptr);
    if (OneIn(20)) PlaySoundEffect(517 + Random() % 2);
    // The animation frame moves in fractions, so a range is tested instead of one value, and the
    // flag keeps the slam to one per attack. The bone is looked up last: if that fails the flag is
    // still 0, and the next draw within the range tries again.
    if (action == 3 && f >= 8.4f && f <= 10.2f && !Latch(o) && NamedPoint(o, "Monster82_RHand", p)) {
        Latch(o) = 1;
        SlamAround(o, p);
        PlaySoundEffect(519);
    }
    if (action == 4 && f >= 5.0f && f <= 5.7f && !Latch(o) && NamedPoint(o, "Monster82_LHand", p, 80.0f, 40.0f, -25.0f)) {
        Latch(o) = 1;
        SpawnExplosion(p, false, 1);
        PlaySoundEffect(520);
    }
}

void DrawPoisonGolem(OBJECT* o, BmdModel* m) {
    const int action = o->CurrentAction;
    const float f = o->AnimationFrame;
    const float l[3] = {0.4f, 1.0f, 0.7f};
    float p[3];
    if (action == 2 || action == 10) PlayLatched(o, 506 + Random() % 2);
    if (action == 6) {
        if (m) m->CreateMeshEffects(0, 367, 1, o->Angle, o);
        o->Live = 0;
        PlaySoundEffect(511);
        return;
    }
    if (action == 3) {
        PlayLatched(o, 510);
        // The spray leaves one side or the other; on the frames without a new side it keeps the left.
        const char* side = "Monster84_PoisonLeft";
        if (OneIn(2)) {
            // The left side comes out in three draws of four: half of them get no new side and
            // keep it, and half of the rest choose it.
            side = OneIn(2) ? "Monster84_PoisonLeft" : "Monster84_PoisonRight";
            if (NamedPoint(o, side, p))
                SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, l, 11, static_cast<float>(Random() % 32 + 50) * 0.025f,
                              nullptr);
        }
        if (NamedPoint(o, side, p)) {
            // The spray swings 45 degrees to either side as world time runs, and is sent out on
            // every draw of action 3 where the bone is found.
            const float angle[3] = {-55.0f, std::sin(T() * 0.03f) * 45.0f, o->Angle[2]};
            SpawnEffect(EFFECT_SIEGE_PIECE, p, angle, l, 3, nullptr, -1, 0, 0, 0, 0.0f, -1);
        }
    }
    if (action == 4 && f >= 3.5f && f <= 4.2f) {
        // The smoke comes on every draw inside the frame range, but the sound only once.
        PlayLatched(o, 508 + Random() % 2);
        for (const char* hand : {"Monster84_RightHand", "Monster84_LeftHand"})
            if (NamedPoint(o, hand, p))
                SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, l, 11, static_cast<float>(Random() % 32 + 50) * 0.05f,
                              nullptr);
    }
    for (const char* bone : {"Monster84_PoisonTop", "Monster84_PoisonRight", "Monster84_PoisonLeft"})
        if (OneIn(10) && NamedPoint(o, bone, p)) SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, l, 23, 1.0f, nullptr);
}

}  // namespace

// The types with a case end at the common rearming step below, so a new case should break and not
// return. Other types leave before their flag is touched.
bool DrawMonsterSkill(CHARACTER*, OBJECT* o, BmdModel* m) {
    const int action = o->CurrentAction;
    const float ember[3] = {0.9f, 0.2f, 0.1f};
    float p[3];
    switch (o->Type) {
        case 691:
            NamedSprite(o, "Monster81_EyeRight", 0.5f, ember);
            NamedSprite(o, "Monster81_EyeLeft", 0.5f, ember);
            // This sound is held back by chance and not by the flag, so it leaves the flag free
            // for the attack sounds that follow.
            if ((action == 2 || action == 10) && OneIn(15)) PlaySoundEffect(501 + Random() % 2);
            if (action == 3 || action == 4) PlayLatched(o, 503 + Random() % 2);
            if (action == 6) PlayLatched(o, 505);
            break;
        case 692: DrawFireGiant(o, m); break;
        case 693:
            if (action == 2 || action == 10) PlayLatched(o, 512 + Random() % 2);
            if (action == 3 || action == 4) PlayLatched(o, 514 + Random() % 2);
            if (action == 6) PlayLatched(o, 516);
            if (action == 4) {
                const auto jitter = [] { return static_cast<float>(Random() % 12 - 6); };
                // Three separate initialisers fix the order of the random draws; as arguments of
                // one call their order would be up to the compiler. Each offset is -6 to 5.
                const float x = jitter(), y = jitter(), z = jitter();
                if (NamedPoint(o, "Monster83_Tail", p, x, y, z)) {
                    CreateBillboardSprite(32114, p, 2.5f, o->Light, o, 0.0f, 1);
                    CreateBillboardSprite(32141, p, 0.8f, o->Light, o, 0.0f, 0);
                    const float fire[3] = {1.0f, 0.3f, 0.0f};
                    for (int i = 0; i < 2; ++i) SpawnParticle(PARTICLE_THUNDER01, p, o->Angle, fire, 0, 1.0f, nullptr);
                }
            }
            break;
        case 694: DrawPoisonGolem(o, m); break;
        case 695:
            NamedSprite(o, "Monster85_LeftEye", 0.7f, ember);
            NamedSprite(o, "Monster85_RightEye", 0.7f, ember);
            if ((action == 2 || action == 10) && OneIn(10)) {
                SpawnParticle(PARTICLE_SMOKE02, o->Position, o->Angle, o->Light, 0, 1.0f, nullptr);
                PlaySoundEffect(496 + Random() % 2);
            }
            if (action == 3 || action == 4) PlayLatched(o, 498 + Random() % 2);
            if (action == 6) PlayLatched(o, 500);
            break;
        case 697:
            for (const char* eye : {"Monster87_LeftEye", "Monster87_RightEye"}) {
                NamedSprite(o, eye, 0.5f, ember, 0.0f, -2.0f, 0.0f);
                NamedSprite(o, eye, 0.5f, ember, 0.0f, -2.0f, 0.0f);
            }
            if (action == 3) PlayLatched(o, 523 + Random() % 2);
            if (action == 6) PlayLatched(o, 526);
            if (action == 4) {
                // The flag is tested here because PlayLatched guards only the sound. It sets the
                // flag as well, so it has to come after the lightning has been made.
                if (!Latch(o)) {
                    SpawnEffect(EFFECT_LIGHTNING_CALL, o->Position, o->Angle, o->Light, 0, o, -1, 0, 0, 0, 0.0f, -1);
                    PlayLatched(o, 525);
                }
                if (NamedPoint(o, "Monster87_LeftHand", p, 0.0f, 0.0f, -10.0f)) {
                    SpawnParticle(PARTICLE_FANTA_F, p, o->Angle, kWhite, 3, 3.0f, o);
                    SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, kWhite, 21, 2.0f, nullptr);
                }
            }
            break;
        default: return false;
    }
    // Rearms the cues once the monster is back in action 0 or 1.
    if (action == 0 || action == 1) Latch(o) = 0;
    return false;
}

// Makes nothing itself; it only reports for which monster types the tick counts as handled.
bool TickMonsterEffects(CHARACTER* c, OBJECT*, BmdModel*) {
    if (!IsHuntingGroundWorld()) return false;
    switch (c->MonsterType) {
        case 291: case 292: case 293: case 295: case 303: return true;
        default: return false;
    }
}

bool PickMonsterAction(CHARACTER* c, OBJECT* o) {
    if (!c || !IsHuntingGroundWorld() || c->MonsterType != 291) return false;
    // Skill 50 leads to action 3, where DrawFireGiant makes the slam, and the others to action 4,
    // where it makes the explosion.
    SetAction(o, c->Skill == 50 ? 3 : 4, true);
    return true;
}

bool CreateAmbientParticle(Particle* slot) {
    // The hero is tested before his position is read, and the random draw comes last so that it is
    // spent only inside the mist area.
    if (!IsHuntingGroundWorld() || !g_pHero || !IsInMistArea(g_pHero->Object.Position) || !OneIn(30)) return false;
    static const float kNear[5] = {300.0f, 250.0f, 200.0f, 300.0f, 400.0f};
    float q[3] = {0.0f, 0.0f, 0.0f};
    MistPointAroundHero(kNear, q);
    // The shift has to run first because it also moves the point. A walking hero always gets the
    // mist, a standing one half the time, so about one call in 30 or one in 60 makes some.
    if (ShiftAheadOfWalkingHero(q) || OneIn(2)) {
        // The ground height is read only after the shift, at the point's final x and y.
        q[2] = static_cast<float>(Random() % 20) + GetTerrainHeight(q[0], q[1]);
        const float zero[3] = {0.0f, 0.0f, 0.0f};
        const float light[3] = {0.05f, 0.05f, 0.1f};
        SpawnParticle(32146, q, zero, light, 8, 0.4f, nullptr);
    }
    // The mist is made through SpawnParticle, so the slot offered here is given back, also when no
    // mist was made.
    slot->Live = 0;
    return true;
}

}  // namespace HuntingGroundWorld
