// The mesh passes of one posed placed object: ghost pass, light presets, buff tints, world hooks,
// the world-object types, the default pass and the closing passes.
#include "characters/passes/object_mesh_passes.h"

#include <cmath>
#include <cstdlib>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/effect_textures.h"
#include "assets/upcalls.h"
#include "assets/mesh_render.h"
#include "characters/passes/object_type_passes.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/particle_type_numbers.h"
#include "data/world_number.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"
#include "world/world_objects.h"

namespace {

// Decides which passes draw one object and in which order. RenderObjectMeshes takes the first
// route that fits: the ghost pass, the subtract pass, the early types and the objects of the
// current world each end the draw. The rest get a buff tint, then one body drawer out of the world
// hooks, the type passes or the default pass, and then the closing passes. The light is kept on
// the model and not passed along, so each step draws in what the step before left there. Scroll
// helpers must set ScrollMesh back before they return.
constexpr int TEX_KNIGHT_BLUE = 32478;
constexpr int NO_STREAMING_MESH = -1;  // 255 in the signed byte of the model record
constexpr int BUFF_INVISIBLE = 18;

void SetLight(BmdModel* m, float r, float g, float b) {
    m->Light[0] = r, m->Light[1] = g, m->Light[2] = b;
}

// One pass with the object's standard arguments.
void Body(BmdModel* m, OBJECT* o, int flags, int texture = -1) {
    m->RenderBody(flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                  o->HiddenMesh, texture);
}
void Mesh(BmdModel* m, OBJECT* o, int mesh, int flags, int texture = -1) {
    m->RenderMesh(mesh, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                  texture);
}
// The same with the scroll offsets at 0.
void MeshStill(BmdModel* m, OBJECT* o, int mesh, int flags, int texture = -1) {
    m->RenderMesh(mesh, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, 0.0f, 0.0f, texture);
}

// Pairs of siege marks that fight on one side.
bool SameSiegeSide(int heroMark, int mark) {
    static const int kPairs[][2] = {{6, 9}, {7, 10}, {8, 11}, {12, 13}};
    for (const auto& p : kPairs)
        if (heroMark == p[0] || heroMark == p[1]) return mark == p[0] || mark == p[1];
    return true;  // a hero without a siege mark sees every ghost
}

// The half-transparent chrome of a follower or pet whose owner is invisible; nothing during a
// siege for an owner of the other side.
void RenderGhostPass(OBJECT* o, BmdModel* m) {
    const bool siege = IsCastleSiegeInProgress();
    // Outside a siege the loop does not run at all. In a siege it looks for the owner's character,
    // skips the hero, and leaves before anything is drawn if that owner is invisible and on the
    // other side.
    for (int i = 0; siege && i < MAX_CHARACTERS; ++i) {
        CHARACTER* c = GetCharacter(i);
        if (!c || &c->Object != o->Owner || c == g_pHero) continue;
        if (!c->Object.Buffs.IsBuffed(BUFF_INVISIBLE)) continue;
        if (g_pHero && !SameSiegeSide(g_pHero->MarkKind, c->MarkKind)) return;
    }
    SetLight(m, 1, 1, 1);
    for (int i = 0; i < m->MeshCount; ++i)
        m->RenderMesh(i, MESH_ENV_SWIRL_STRONG | MESH_ADDITIVE, 0.5f, o->BlendMesh, o->BlendMeshLight,
                      o->BlendMeshScrollU * 8.0f, o->BlendMeshScrollV * 2.0f, TEXTURE_ENV_CHROME02);
}

// Period times step should be 1: 4000 * 0.00025 and 5000 * 0.0002 both are. The offset then runs
// from 0 almost to -1 and starts over, which shows no jump on a repeating texture. At time 1000
// the two give -0.25 and -0.2.
float TimeScroll(int period, float step) {
    const int t = WorldTimeInt();
    return -static_cast<float>(t % period) * step;
}

// Durizi Ridazi world objects; true when the type is one of them.
bool RenderCursedTempleObject(OBJECT* o, BmdModel* m) {
    switch (o->Type) {
        case 32:
            MeshStill(m, o, 0, 0x2);
            MeshStill(m, o, 1, 0x6);
            // Mesh 2 is drawn twice with different scroll speeds, so the two layers slide over
            // each other.
            m->ScrollMesh = 2;
            m->RenderMesh(2, 0x42, o->Alpha, o->BlendMesh, o->BlendMeshLight, TimeScroll(4000, 0.00025f),
                          o->BlendMeshScrollV);
            m->RenderMesh(2, 0x42, o->Alpha, o->BlendMesh, o->BlendMeshLight, TimeScroll(5000, 0.0002f),
                          o->BlendMeshScrollV);
            m->ScrollMesh = NO_STREAMING_MESH;
            return true;
        case 39: case 41:
            MeshStill(m, o, 1, 0x2);
            MeshStill(m, o, 0, 0x42);
            return true;
        case 46:
            MeshStill(m, o, 0, 0x2), MeshStill(m, o, 1, 0x2), MeshStill(m, o, 2, 0x42);
            return true;
        case 62: {
            MeshStill(m, o, 2, 0x2), MeshStill(m, o, 2, 0x46), MeshStill(m, o, 1, 0x42), MeshStill(m, o, 0, 0x46);
            // Runs between 0 and 1, which makes the two red sprites swell from 1.5 to 2.0.
            const float l = std::sin(g_fWorldTime * 0.001f) * 0.5f + 0.5f;
            const float red[3] = {1.0f, 0.5f, 0.5f}, white[3] = {1, 1, 1};
            const float left[3] = {6, 5, 2}, right[3] = {6, -5, 2}, none[3] = {0, 0, 0};
            float p[3];
            // The shared matrices must hold this object's pose at this moment. The offsets for
            // bones 22 and 23 mirror each other on Y.
            m->TransformPosition(g_SharedBoneMatrices[22], left, p, false);
            CreateBillboardSprite(32114, p, l / 2 + 1.5f, red, nullptr, 0.0f, 0);
            m->TransformPosition(g_SharedBoneMatrices[23], right, p, false);
            CreateBillboardSprite(32114, p, l / 2 + 1.5f, red, nullptr, 0.0f, 0);
            if (Random() % 5 == 0) {
                m->TransformPosition(g_SharedBoneMatrices[20], none, p, false);
                SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, white, 0, 1.0f, nullptr);
            }
            return true;
        }
        case 67: case 68:
            m->RenderBody(0x2, o->Alpha, o->BlendMesh, o->BlendMeshLight, 0, 0, -1);
            m->RenderBody(0x46, o->Alpha, o->BlendMesh, o->BlendMeshLight, 0, 0, -1);
            return true;
        case 64: case 65: case 66: case 80:
            // Drawn by the world objects' after-pass.
            ObjectAfterPass(o) = 1;
            return true;
        default:
            return false;
    }
}

// The chrome stream of the lava objects of world 4 over the saved light.
void RenderLavaStream(OBJECT* o, BmdModel* m, int streamMesh) {
    float saved[3];
    // Saved before the red light is set, so that the second pass is drawn in the light the caller
    // chose.
    VectorCopy(m->Light, saved);
    SetLight(m, 1.0f, 0.2f, 0.1f);
    m->ScrollMesh = static_cast<int8_t>(streamMesh);
    Body(m, o, 0x2, TEXTURE_ENV_CHROME01);
    VectorCopy(saved, m->Light);
    m->ScrollMesh = NO_STREAMING_MESH;
    Body(m, o, 0x2);
}

// The world objects tied to one world; true when the object's type is one of the current world's.
bool RenderWorldObjectType(OBJECT* o, BmdModel* m) {
    // Type numbers are tested together with the world, because the same number can stand for
    // something else elsewhere. A temple object that is not handled falls through to the tests
    // below.
    const int world = g_MapManager.WorldActive;
    if (g_MapManager.IsCursedTemple() && RenderCursedTempleObject(o, m)) return true;
    const int type = o->Type;
    if (world == 0 && type == 105) {
        for (int i = 0; i < 3; ++i) MeshStill(m, o, i, 0x2);
        // Mesh 3 is its own blend mesh here, whatever the object's BlendMesh says.
        m->RenderMesh(3, 0x2, o->Alpha, 3, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
        return true;
    }
    if (world == 4) {
        if (type == 23) return Body(m, o, 0x2), true;
        if (type == 19 || type == 20) return RenderLavaStream(o, m, 2), true;
        if (type == 3 || type == 4) return RenderLavaStream(o, m, 1), true;
    }
    if (world == 8 && type == 81) {
        Mesh(m, o, 0, 0x2);
        Mesh(m, o, 0, 0x44, TEXTURE_ENV_CHROME01);
        return true;
    }
    if (CMapManager::IsBloodCastle(world) && (type == 28 || type == 29)) {
        Body(m, o, 0x2);
        EnableAlphaBlend(true);
        // The shadow's origin is the ground below the object, so it lies on the terrain even when
        // the object stands higher.
        m->Origin[0] = o->Position[0], m->Origin[1] = o->Position[1];
        m->Origin[2] = GetTerrainHeight(o->Position[0], o->Position[1]);
        m->RenderShadow(o->BlendMesh, 2, -1, -1);
        o->HiddenMesh = -1;
        return true;
    }
    if (world == 3 && type == 375) {
        SetLight(m, 0.8f, 0.8f, 0.8f);
        m->ScrollMesh = 0;
        Mesh(m, o, 0, 0x80);
        m->ScrollMesh = NO_STREAMING_MESH;
        return true;
    }
    if (world == 55 && type == 90) {
        SetLight(m, 1, 1, 1);
        // Written to the object itself, so both values stay in force after this draw.
        o->Alpha = 1.0f, o->BlendMeshLight = 1.0f;
        m->ScrollMesh = 0;
        Mesh(m, o, 0, 0x80);
        m->ScrollMesh = NO_STREAMING_MESH;
        return true;
    }
    return false;
}

// Replaces a light preset set earlier. Buff 55 takes precedence over 86: with both and no 56 the
// tint is the one for 55 alone. Without these buffs the light is left alone.
void ApplyBuffTint(OBJECT* o, BmdModel* m) {
    const bool b55 = o->Buffs.IsBuffed(55), b56 = o->Buffs.IsBuffed(56);
    if (b55 && b56) SetLight(m, 0.3f, 1.0f, 0.8f);
    else if (b55) SetLight(m, 0.3f, 1.0f, 0.5f);
    else if (b56 || o->Buffs.IsBuffed(86)) SetLight(m, 0.3f, 0.5f, 1.0f);
}

// The per-world modules in their fixed order, then the world behaviour registry.
bool AskWorldHooks(OBJECT* o, BmdModel* m, int extra) {
    const int set = extra != 0;
    // The chain stops at the first module that returns true, so the order decides who draws when
    // two would accept the same object. Most modules get extra reduced to 0 or 1, one gets it in
    // full, and some get a fixed 0 or none.
    return KorvathWorld::DrawWorldObjectMesh(o, m) || CastleSiegeWorld::DrawWorldObjectMesh(o, m) ||
           HuntingGroundWorld::DrawWorldObjectMesh(o, m, set) || ZozAvuz35::DrawWorldObjectMesh(o, m) ||
           EdrinWorld::DrawWorldObjectMesh(o, m, set) || ZozAvuz34::DrawWorldObjectMesh(o, m, extra) ||
           Zedivez1stWorld::DrawWorldObjectMesh(o, m, 0) || Zedivez2ndWorld::DrawWorldObjectMesh(o, m, 0) ||
           Zedivez3rdWorld::DrawWorldObjectMesh(o, m, set) || DrawGM3rdChangeUpWorldObjectMesh(o, m, 0) ||
           DrawCursedTempleWorldObjectMesh(o, m, set) || GMNewTown::DrawWorldObjectMesh(o, m, set) ||
           GMSwampOfQuiet::DrawWorldObjectMesh(o, m, set) || DrawMapProcessWorldObjectMesh(o, m, 0);
}

void RenderClosingPasses(OBJECT* o, BmdModel* m) {
    const bool b56 = o->Buffs.IsBuffed(56);
    // The light is set again for buff 86 because the body passes in between may have changed it.
    if (!b56 && o->Buffs.IsBuffed(86)) SetLight(m, 0.3f, 0.5f, 1.0f);
    if (b56 || o->Buffs.IsBuffed(86))
        m->RenderBody(0x2, o->Alpha, -2, 1.0f, o->BlendMeshScrollU, o->BlendMeshScrollV, o->HiddenMesh);
    RenderTypeClosingPasses(o, m);
    // Blend mesh 0 and hidden mesh -1 are given directly, so the object's own choices do not count
    // in this layer.
    if (o->Type == 607 || o->Type == 608)
        m->RenderBody(0x2, o->Alpha, 0, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV, -1);
}

}  // namespace

void RenderObjectMeshes(OBJECT* o, bool, int, int extra) {
    // A hidden mesh of -2 means that nothing of the object is drawn; other values just go on to
    // the passes.
    if (!o || o->HiddenMesh == -2) return;
    BmdModel* m = GetModel(o->Type);
    if (!m || m->MeshCount == 0) return;
    // The value 10 asks for the ghost look, which replaces the whole body, closing passes
    // included.
    if (extra == 10) return RenderGhostPass(o, m);

    const int world = g_MapManager.WorldActive;
    if (world == 10 && o->Type == 641) SetLight(m, 0.02f, 0.05f, 0.15f);
    if (g_MapManager.IsWorld9() && o->Type == 628) SetLight(m, 0.0f, 0.3f, 1.0f);
    if (extra != 0 && o->Type == 637) SetLight(m, 0.0f, 0.0f, 1.0f);

    // Comes after the presets, so the subtract pass is drawn in their light, but before the tints
    // and hooks, which it skips.
    if (ObjectExtraRenderFlags(o) == MESH_SUBTRACT) return Body(m, o, MESH_SUBTRACT | MESH_TEXTURED);
    // What is drawn here gets neither buff tint nor closing passes.
    if (RenderTypePassesBeforeHooks(o, m) || RenderWorldObjectType(o, m)) return;

    ApplyBuffTint(o, m);
    const int type = o->Type;
    // The exact comparison catches a light that was assigned 0.05f, not one that fades close to
    // it. A half-faded object, with alpha below 1, keeps its dim light.
    if ((type == 645 || type == 625 || type == 660 || type == 661) && o->Alpha == 1.0f && o->BlendMeshLight == 0.05f)
        o->BlendMeshLight = 1.0f;
    // The short circuit leaves one drawer for the body: type passes are asked after all hooks
    // refuse, and the default pass runs when those refuse too. The blue texture is for type 366
    // with skin 2 or 3; otherwise -1 names no texture.
    if (!AskWorldHooks(o, m, extra) && !RenderTypePassesAfterHooks(o, m, extra))
        Body(m, o, MESH_TEXTURED, type == 366 && (o->Skin == 2 || o->Skin == 3) ? TEX_KNIGHT_BLUE : -1);
    // Runs whichever of the three drew the body, so the buff layers also lie over bodies drawn by
    // a world hook.
    RenderClosingPasses(o, m);
}
