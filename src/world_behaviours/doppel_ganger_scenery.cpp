// The Doppelganger arenas' scenery meshes and after-pass, the first three arenas' emitters and world 66's
// embers; the arenas' shared monster meshes, trails and skill visuals.
#include "assets/effect_textures.h"
#include "world_behaviours/doppel_ganger_maps.h"

#include <algorithm>
#include <cmath>

#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/particle_type_numbers.h"
#include "platform/gl_api.h"
#include "world/world_objects.h"
#include "world/world_predicates.h"
#include "world_behaviours/behaviour_music.h"
#include "world_behaviours/emitters.h"
#include "world_behaviours/fortress_steps.h"

namespace {

// Draws the arenas' scenery and shared monsters in two passes and starts their particles.
// DrawWorldObjectMesh handles the monster models itself and gives other types to the arena's
// DrawSceneryMesh, which either draws at once or marks the object for the later pass.
// DrawWorldObjectOverlay then draws the marked types, so a type added to one switch needs its case
// in the other. Ticks set the hidden mesh, blend mesh and light values that these draws read from
// the object. The model is shared state, so its scroll mesh is put back after each use.
constexpr int8_t kNoScrollMesh = -1;
const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Swings between -1 and 1. With k at 0.001 a full swing takes about 6283 units of world time, and
// callers shift and scale the result into the light range they need.
float Pulse(float k) { return std::sin(g_fWorldTime * k); }
// The world time's place in a period of m milliseconds, times k.
float Cycle(int m, float k) { return static_cast<float>(WorldTimeInt() % m) * k; }

// One mesh with the object's alpha, blend mesh, blend light and scroll unless given.
struct MeshValues {
    float alpha, blendLight, u, v;
    int blendMesh;
};
// A copy, so a caller can change one value for one draw and leave the object itself as it was.
MeshValues Own(const OBJECT* o) {
    return {o->Alpha, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV, o->BlendMesh};
}
void Mesh(BmdModel* m, int mesh, int flags, int texture, const MeshValues& v) {
    m->RenderMesh(mesh, flags, v.alpha, v.blendMesh, v.blendLight, v.u, v.v, texture);
}
void Mesh(BmdModel* m, const OBJECT* o, int mesh, int flags, int texture = -1) { Mesh(m, mesh, flags, texture, Own(o)); }
void Body(BmdModel* m, const OBJECT* o, int flags) {
    m->RenderBody(flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                  o->HiddenMesh);
}

// The pulsing glow of the arenas' body pass: blend mesh 0 lit by light.
void GlowingBody(BmdModel* m, const OBJECT* o, float light) {
    m->RenderBody(0x02, o->Alpha, 0, light, o->BlendMeshScrollU, o->BlendMeshScrollV, o->HiddenMesh);
}

// Mesh 0 drawn additively with its texture running along v, with the model's scrolling mesh set meanwhile.
void ScrolledMesh(BmdModel* m, const OBJECT* o, float u, float v) {
    m->ScrollMesh = 0;
    MeshValues values = Own(o);
    values.u = u, values.v = v;
    Mesh(m, 0, 0x42, -1, values);
    m->ScrollMesh = kNoScrollMesh;
}
// The scroll along v runs from 0 to just under 1 in 10000 milliseconds, so 2500 gives 0.25. It
// covers one whole unit, so the jump back to 0 does not show on a repeating texture.
void RunningWater(BmdModel* m, const OBJECT* o) { ScrolledMesh(m, o, o->BlendMeshScrollU, Cycle(10000, 0.0001f)); }

// Answering true without drawing makes the mesh pass count the object as done; it appears only
// because the overlay draws it later.
bool MarkForAfterPass(OBJECT* o) {
    ObjectAfterPass(o) = 1;
    return true;
}

// The butchers' embers and blood, and the angry butcher's whole-body glow and fire.
void DrawButcher(CHARACTER* c, OBJECT* o, BmdModel* m) {
    float p[3];
    // The chance is tested first, so the bone is worked out only on about one call in four.
    if (Random() % 4 == 0 && fortress::BonePoint(m, o, 6, nullptr, p)) {
        p[1] += 50.0f;
        fortress::ParticleAt(PARTICLE_SMOKE01, p, 61, 1.0f, kWhite, o);
    }
    // Needs a character that is not dying; with no character the blood is left out, but the embers
    // and the glow still run.
    if (c && c->Dying == 0 && Random() % 4 == 0) {
        // A copy is scattered by -32 to 31 along x and y and by -16 to 15 along z, so the object
        // does not move.
        float at[3] = {o->Position[0], o->Position[1], o->Position[2]};
        at[0] += static_cast<float>(Random() % 64 - 32);
        at[1] += static_cast<float>(Random() % 64 - 32);
        at[2] += static_cast<float>(Random() % 32 - 16);
        fortress::ParticleAt(PARTICLE_SMOKE02, at, 0, 1.0f, kWhite, o);
    }
    // Type 799 stops here; everything below is for type 800 alone.
    if (o->Type != 800) return;
    const float glow[3] = {1.0f, 0.2f, 0.1f};
    for (int b = 2; b <= 34; ++b) {
        // Picks bones 2 to 11, 21 to 23, 33 and 34, at most 15 sprites on each call.
        const bool lit = b <= 11 || (b >= 21 && b <= 23) || b >= 33;
        if (lit && fortress::BonePoint(m, o, b, nullptr, p)) CreateBillboardSprite(32002, p, 3.1f, glow, o, 0.0f, 0);
    }
    for (int i = 0; i < 30; ++i) {
        // The number may name a bone that yields no point; that round is then skipped, so 30 is
        // the upper limit of fire particles and not a fixed count.
        const int bone = Random() % 50;
        float offset[3];
        for (float& d : offset) d = static_cast<float>(Random() % 10 - 20);
        const int kind = Random() % 3;
        if (!fortress::BonePoint(m, o, bone, nullptr, p)) continue;
        for (int k = 0; k < 3; ++k) p[k] += offset[k];
        if (kind == 0) fortress::ParticleAt(32390, p, 0, 0.8f, kWhite, o);
        else if (kind == 1) fortress::ParticleAt(32369, p, 4, 0.8f, kWhite, o);
        else fortress::ParticleAt(32391, p, 0, 0.8f, kWhite, o);
    }
}

}  // namespace

// ---- the monsters, alike in every arena ----

bool CGMDoppelGangerArena::DrawWorldObjectMesh(OBJECT* o, BmdModel* m, bool) {
    if (!InOwnWorld() || !m) return false;
    switch (o->Type) {
        case 616:
            Mesh(m, o, 0, 0x02, 32425);
            Mesh(m, o, 1, 0x02);
            return true;
        case 755:
            Mesh(m, o, 0, 0x02, 32423);
            Mesh(m, o, 1, 0x42, 32424);
            return true;
        case 799: case 800: {
            // The three meshes are drawn first as the base, then mesh 0 once more with its own
            // glow texture on top.
            for (int mesh = 0; mesh < 3; ++mesh) Mesh(m, o, mesh, 0x02);
            MeshValues glow = Own(o);
            // The swing of -1 to 1 becomes a light of 0 to 0.8, so the glow fades out fully but
            // never reaches full strength.
            glow.blendMesh = 0, glow.blendLight = (Pulse(0.003f) + 1.0f) * 0.5f * 0.8f;
            Mesh(m, 0, 0x42, 32421, glow);
            return true;
        }
        case 801: return true;  // drawn only by its skill pass
        // The monster types are taken by the cases above, so an arena's own scenery switch never
        // sees them.
        default: return DrawSceneryMesh(o, m);
    }
}

void CGMDoppelGangerArena::DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (o->Type != 799 && o->Type != 800) return;
    // The trail covers action 2 as well as 3 and 4, the two that MonsterSound treats as strikes.
    if (o->CurrentAction < 2 || o->CurrentAction > 4) return;
    const float colour[3] = {0.6f, 0.4f, 0.2f};
    fortress::SampledTrail(c, o, m, 33, 34, 10, 10.0f, colour, 0);
}

// True means the model was handled here. For type 801 this is the only place its mesh is drawn,
// since the mesh pass answers true without drawing it.
bool CGMDoppelGangerArena::DrawMonsterSkill(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!m) return false;
    switch (o->Type) {
        case 799: case 800: DrawButcher(c, o, m); return true;
        case 801: {
            Mesh(m, o, 0, 0x42);
            MeshValues faint = Own(o);
            // The second pass draws the same mesh with other flags at a fixed alpha of 0.3,
            // whatever the object's own alpha is.
            faint.alpha = 0.3f;
            Mesh(m, 0, 0x44, -1, faint);
            return true;
        }
        default: return false;
    }
}

// ---- world 65 ----

bool CGMDoppelGanger1::TickWorldObject(OBJECT* o) {
    if (!InOwnWorld()) return false;
    switch (o->Type) {
        // The light runs from 0 to 2, so it goes above the normal full value of 1 for half of each
        // swing.
        case 22: o->BlendMeshLight = Pulse(0.001f) + 1.0f; return true;
        // These four types serve as emitters: the tick hides them and DrawWorldObjectEffects
        // starts their particles.
        case 70: case 80: case 99: case 101: o->HiddenMesh = -2; return true;
        default: return false;
    }
}

bool CGMDoppelGanger1::DrawWorldObjectEffects(OBJECT* o, BmdModel*) {
    if (!InOwnWorld()) return false;
    switch (o->Type) {
        case 70: {
            const float blue[3] = {0.1f, 0.4f, 1.0f};
            SpawnSparkles(o, blue);
            return true;
        }
        case 80: {
            const float red[3] = {0.7f, 0.2f, 0.1f};
            SpawnSparkles(o, red);
            return true;
        }
        case 99: {
            // The tick sets -2 on this type, so the ten particles below are started only by draws
            // that come before its first tick.
            if (o->HiddenMesh == -2) return true;
            const float light[3] = {0.04f, 0.06f, 0.08f};
            for (int i = 0; i < 10; ++i) SpawnParticle(32146, o->Position, o->Angle, light, 3, o->Scale, o);
            return true;
        }
        case 101: SpawnFlareDrift(o); return true;
        default: return false;
    }
}

bool CGMDoppelGanger1::DrawSceneryMesh(OBJECT* o, BmdModel* m) {
    switch (o->Type) {
        case 19: case 20: case 31: case 33: case 98: return MarkForAfterPass(o);
        case 76:
            // Both draws are additive, so the mesh adds its light twice; with one of them gone it
            // would look dimmer.
            Mesh(m, o, 0, 0x42);
            Mesh(m, o, 0, 0x42);
            return true;
        case 102:
            Mesh(m, o, 1, 0x02);
            // The minus sign runs the texture the other way: 1000 milliseconds into the 4000 gives
            // -0.25.
            ScrolledMesh(m, o, o->BlendMeshScrollU, -Cycle(4000, 0.00025f));
            return true;
        default: return false;
    }
}

void CGMDoppelGanger1::DrawWorldObjectOverlay(OBJECT* o, BmdModel* m, bool) {
    if (!InOwnWorld() || !m) return;
    switch (o->Type) {
        case 19: case 20: case 31: Body(m, o, 0x02); break;
        case 33: RunningWater(m, o); break;
        case 98:
            Mesh(m, o, 0, 0x42);
            Mesh(m, o, 0, 0x44);
            break;
        default: break;
    }
}

// ---- world 66 ----

// Offered every new object of every world, with no world test of its own.
bool CGMDoppelGanger2::SetupWorldObject(OBJECT* o) {
    // The same seven types that DrawFieldEmitter turns into emitters, so the two ranges belong
    // together.
    if (o->Type < 0 || o->Type > 6) return false;
    ObjectViewMargin(o) = -300.0f;
    return true;
}

bool CGMDoppelGanger2::TickWorldObject(OBJECT* o) {
    if (!InOwnWorld()) return false;
    if ((o->Type >= 0 && o->Type <= 6) || o->Type == 47 || o->Type == 48) {
        o->HiddenMesh = -2;
        return true;
    }
    return false;
}

bool CGMDoppelGanger2::DrawWorldObjectEffects(OBJECT* o, BmdModel*) {
    if (!InOwnWorld()) return false;
    // The first call answers for types 0 to 6 and the second for 47 and 48, so no object is
    // handled twice.
    return DrawFieldEmitter(o) || DrawSparkleOrFlare(o);
}

bool CGMDoppelGanger2::DrawSceneryMesh(OBJECT* o, BmdModel* m) {
    switch (o->Type) {
        case 10: case 19: case 20: case 31: case 33: return MarkForAfterPass(o);
        case 15:
            // This type scrolls through the whole-body draw, so the scroll mesh is set and cleared
            // by hand here instead of through ScrolledMesh.
            m->ScrollMesh = 0;
            m->RenderBody(0x02, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, -Cycle(10000, 0.0001f),
                          -1);
            m->ScrollMesh = kNoScrollMesh;
            return true;
        case 16: GlowingBody(m, o, (Pulse(0.002f) + 1.0f) * 0.5f); return true;
        case 67: case 68: DrawSwingingBlock(o, m, 0.5f, 24); return true;
        case 72: {
            Mesh(m, o, 0, 0x02);
            MeshValues glow = Own(o);
            // Keeps the light of mesh 1 between 0.5 and 1, so it pulses without going dark.
            glow.blendMesh = 1, glow.blendLight = (Pulse(0.003f) + 1.0f) * 0.25f + 0.5f;
            Mesh(m, 1, 0x02, -1, glow);
            return true;
        }
        default: return false;
    }
}

void CGMDoppelGanger2::DrawWorldObjectOverlay(OBJECT* o, BmdModel* m, bool) {
    if (!InOwnWorld() || !m) return;
    switch (o->Type) {
        case 10: case 19: case 20: case 31: Body(m, o, 0x02); break;
        case 16: GlowingBody(m, o, (Pulse(0.002f) + 1.0f) * 0.5f); break;
        case 33: RunningWater(m, o); break;
        default: break;
    }
}

bool CGMDoppelGanger2::CreateAmbientParticle(Particle* p) {
    // The fill fails when there is no hero; the particle is then refused before its colour is set.
    if (!InOwnWorld() || !FillDriftingEmber(p, false)) return false;
    SetRedLight(p);
    return true;
}

// ---- world 67 ----

bool CGMDoppelGanger3::TickWorldObject(OBJECT* o) {
    if (!InOwnWorld()) return false;
    switch (o->Type) {
        case 22:
            // Emits in the second half of each cycle of about a hundred ticks.
            o->HiddenMesh = -2;
            o->Timer += 0.1f;
            // The timer gains 0.1 a tick and starts over past 10. The wrap comes before the test,
            // so the tick that passes 10 already counts as the silent half, and particles start
            // only while the timer is above 5.
            if (o->Timer > 10.0f) o->Timer = 0.0f;
            if (o->Timer > 5.0f) SpawnParticle(PARTICLE_DROP01, o->Position, o->Angle, o->Light, 0, 1.0f, nullptr);
            return true;
        // The light stays between 0.2 and 0.8.
        case 23: o->BlendMesh = 0, o->BlendMeshLight = Pulse(0.002f) * 0.3f + 0.5f; return true;
        case 32: case 34: o->BlendMesh = 1, o->BlendMeshLight = Pulse(0.004f) * 0.5f + 0.5f; return true;
        // The after-pass draws this type with the object's blend mesh, so the value set here
        // decides how it looks there.
        case 38: o->BlendMesh = 0; return true;
        case 40:
            o->BlendMesh = 0;
            o->BlendMeshLight = Pulse(0.004f) * 0.3f + 0.5f;
            ObjectAnimationSpeed(o) = 0.05f;
            return true;
        case 47: case 48: o->HiddenMesh = -2; return true;
        default: return false;
    }
}

// The registry asks it only in world 67.
bool CGMDoppelGanger3::DrawWorldObjectEffects(OBJECT* o, BmdModel*) { return DrawSparkleOrFlare(o); }

bool CGMDoppelGanger3::DrawSceneryMesh(OBJECT* o, BmdModel* m) {
    switch (o->Type) {
        case 19: case 20: case 31: case 33: case 38: return MarkForAfterPass(o);
        case 43:
            Mesh(m, o, 0, 0x02);
            Mesh(m, o, 1, 0x42);
            return true;
        default: return false;
    }
}

void CGMDoppelGanger3::DrawWorldObjectOverlay(OBJECT* o, BmdModel* m, bool) {
    if (!InOwnWorld() || !m) return;
    switch (o->Type) {
        case 19: case 20: case 31: Body(m, o, 0x02); break;
        case 33: RunningWater(m, o); break;
        case 38:
            // Doubles the light the model already holds and caps it at 1: 0.3 becomes 0.6, 0.7
            // becomes 1. It changes the model in place, so it has to come before the draw.
            for (float& c : m->Light) c = std::min(1.0f, c * 2.0f);
            m->RenderBody(0x42, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV, -1);
            break;
        default: break;
    }
}

// ---- world 68 (its ticks and emitters stand beside its class) ----

bool CGMDoppelGanger4::DrawSceneryMesh(OBJECT* o, BmdModel* m) {
    switch (o->Type) {
        case 19: case 20: case 31: case 33: case 76: case 77: case 91: case 92: case 95: case 105:
            return MarkForAfterPass(o);
        case 103: {
            // Mesh 1 is left out of the body and drawn alone with its pulsing light.
            o->HiddenMesh = 1;
            m->RenderBody(0x02, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV, 1);
            MeshValues glow = Own(o);
            // The light of mesh 1 runs from 0 to 1, while the rest of the body keeps the object's
            // own blend light.
            glow.blendMesh = 1, glow.blendLight = (Pulse(0.002f) + 1.0f) * 0.5f;
            Mesh(m, 1, 0x02, -1, glow);
            return true;
        }
        case 142:
            Mesh(m, o, 1, 0x02);
            Mesh(m, o, 0, 0x44);
            return true;
        default: return false;
    }
}

void CGMDoppelGanger4::DrawWorldObjectOverlay(OBJECT* o, BmdModel* m, bool) {
    if (!InOwnWorld() || !m) return;
    switch (o->Type) {
        case 19: case 20: case 31: case 77: case 91: case 92: Body(m, o, 0x02); break;
        case 33: RunningWater(m, o); break;
        case 76:
            // Replaces whatever light the model held with an even grey before the mesh is drawn.
            m->Light[0] = m->Light[1] = m->Light[2] = 0.52f;
            // Here the texture moves along u and v stays the object's own. A full unit takes
            // 100000 milliseconds, ten times as long as the running water.
            ScrolledMesh(m, o, -Cycle(100000, 0.00001f), o->BlendMeshScrollV);
            break;
        case 95: {
            gl.PushMatrix();
            Mesh(m, o, 0, 0x42);
            Mesh(m, o, 0, 0x84, TEXTURE_ENV_CHROME01);
            gl.PopMatrix();
            const float dim[3] = {0.1f, 0.1f, 0.3f};
            float p[3];
            // Puts a dim blue sprite on each of the first ten bones; a model with fewer bones
            // simply gets fewer sprites. The shared bone matrices must still hold this object's
            // pose.
            for (int b = 0; b < 10; ++b)
                if (SharedBonePosition(m, b, p)) CreateBillboardSprite(32049, p, 7.5f, dim, o, 0.0f, 0);
            break;
        }
        case 105:
            Body(m, o, 0x02);
            // Lays the chrome texture over mesh 1 after the body, so the body has to be drawn
            // first.
            Mesh(m, o, 1, 0x44, TEXTURE_ENV_CHROME01);
            break;
        default: break;
    }
}
