// The first Zedivez world (37, and world 40 that shares its object numbers): its objects' speeds, scrolls,
// flickering lights, sounds, emitters and mesh passes, and the bodies of its monsters in every world.
#include <cmath>

#include "assets/bmd_model.h"
#include "assets/mesh_render.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"
#include "world/world_objects.h"
#include "world_modules/module_mesh_passes.h"
#include "world_modules/module_weapon_trails.h"
#include "world_modules/world_modules.h"

// Gives the objects of worlds 37 and 40 their motion, glow, sounds and emitters, and draws the
// bodies of a set of monsters wherever they appear. The tick writes speeds, scrolls and hidden
// marks into the object, and the drawing methods read those fields back, so the stages share state
// through OBJECT. DrawWorldObjectMesh draws an object at once, puts it off to
// DrawWorldObjectOverlay by setting ObjectAfterPass, or hands it to DrawMonsterMesh, which tests
// no world.
bool IsZedivez1stWorld() { return g_MapManager.WorldActive == 37; }
bool IsWorld40() { return g_MapManager.WorldActive == 40; }

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

bool InItsWorlds() { return IsZedivez1stWorld() || IsWorld40(); }
// True for about one call in n; n must not be zero because it divides. The roll is made per call,
// so an effect behind it comes more often when drawings come faster.
bool OneIn(int n) { return Random() % n == 0; }
float T() { return g_fWorldTime; }

// Takes type and subtype side by side, whereas SpawnParticle wants the subtype after the light.
void ObjectParticle(const OBJECT* o, int type, int subType, const float light[3], float scale, OBJECT* owner = nullptr) {
    SpawnParticle(type, o->Position, o->Angle, light, subType, scale, owner);
}

// A fire light from 0.3 to 0.6 of its colour; the emitter itself is never drawn.
void FireLight(OBJECT* o, float r, float g, float b) {
    // Random() % 4 gives 0 to 3, so c is 0.3, 0.4, 0.5 or 0.6, rolled again at each call; that is
    // the flicker.
    const float c = 0.1f * static_cast<float>(3 + Random() % 4);
    const float light[3] = {r * c, g * c, b * c};
    AddTerrainLight(o->Position[0], o->Position[1], light, 3, g_TerrainFrameLight);
    o->HiddenMesh = -2;
}

void Clouds(OBJECT* o, int subType, float grey) {
    // The tick puts -2 on types 62, 107 and 108, the ones that come here, so the twenty puffs are
    // laid only by a drawing made before that mark is set. Without this test they would be added
    // at each drawing.
    if (o->HiddenMesh == -2) return;
    const float light[3] = {grey, grey, grey};
    for (int i = 0; i < 20; ++i) ObjectParticle(o, 32146, subType, light, o->Scale, o);
}

// Zero offsets ask for the bone's own origin. Callers read out only after a true answer.
bool BonePoint(BmdModel* m, int bone, float out[3]) { return SweptBonePoint(m, bone, 0.0f, 0.0f, 0.0f, out); }

// A lightning arc thrown at random from a glowing point.
void Arc(const float at[3], const float angle[3], int subType, float width, int chance) {
    // Both ends start at the point and are pushed apart: a moves 50 to 149 down in x and 0 to 49
    // down in y, b moves 0 to 79 and 0 to 49 up. The offsets are rolled before the chance, so a
    // call uses five random numbers even when no ribbon comes.
    float a[3] = {at[0], at[1], at[2]}, b[3] = {at[0], at[1], at[2]};
    a[0] -= 50.0f + static_cast<float>(Random() % 100);
    b[0] += static_cast<float>(Random() % 80);
    a[1] -= static_cast<float>(Random() % 50);
    b[1] += static_cast<float>(Random() % 50);
    a[2] += 10.0f;
    b[2] += 10.0f;
    if (OneIn(chance))
        SpawnRibbon(RIBBON_THUNDER_JOINT, a, b, angle, subType, nullptr, width, -1, 0, 0, -1, nullptr, -1);
}

}  // namespace

namespace Zedivez1stWorld {

// True in world 37 alone; world 40 gets false here although the tick and the drawing methods serve
// it too.
bool SetupWorldObject(OBJECT*) { return IsZedivez1stWorld(); }

// In these two worlds the answer is true for every type, including those without a case in the
// switch.
bool TickWorldObject(OBJECT* o) {
    if (!InItsWorlds()) return false;
    switch (o->Type) {
        case 44: ObjectAnimationSpeed(o) = 0.02f; break;
        case 46:
            ObjectAnimationSpeed(o) = 0.01f;
            // Swings between 0.2 and 1.8.
            o->BlendMeshLight = 1.0f + 0.8f * std::sin(0.0015f * T());
            PlaySoundEffect(616);
            break;
        // The mark hides the emitter's mesh. Types 59, 81, 82 and 83 go on emitting, as their
        // effect cases do not test it.
        case 59: case 62: case 81: case 82: case 83: case 107: case 108: o->HiddenMesh = -2; break;
        case 60: FireLight(o, 0.9f, 0.2f, 0.1f); break;
        case 61: FireLight(o, 1.0f, 0.6f, 0.2f); break;
        case 70: {
            ObjectAnimationSpeed(o) = 0.04f;
            // c runs from 0.1 to 1.0 at the same rate and phase as the sprites
            // DrawWorldObjectEffects hangs on bone 6, so the ground light and the glow swell
            // together.
            const float c = 0.55f + 0.45f * std::sin(0.002f * T());
            const float light[3] = {1.4f * c, 0.7f * c, 0.4f * c};
            AddTerrainLight(o->Position[0], o->Position[1], light, 4, g_TerrainFrameLight);
            break;
        }
        case 76: case 96: o->Alpha = 0.5f; break;
        case 77:
            // 10000 times 0.0002 is 2, a whole number of texture lengths, so the scroll shows no
            // jump when the clock wraps.
            o->BlendMeshScrollV = NegatedClockMod(10000) * 0.0002f;
            PlaySoundEffect(614);
            break;
        case 90: ObjectAnimationSpeed(o) = 0.04f; break;
        case 92: PlaySoundEffect(615); break;
        case 97:
            o->HiddenMesh = -2;
            // Timer climbs by 0.1 a tick and restarts after passing 10, while particles come only
            // above 5: about fifty quiet ticks, then about fifty with a particle each.
            o->Timer += 0.1f;
            if (o->Timer > 10.0f) o->Timer = 0.0f;
            if (o->Timer > 5.0f) ObjectParticle(o, 32214, 5, o->Light, 1.0f);
            break;
        case 98: PlaySoundEffect(617); break;
        case 102: o->BlendMeshLight = 1.0f + std::sin(0.001f * T()); break;
        default: break;
    }
    // Asked for by each object ticked, whatever its type.
    PlaySoundEffect(618);
    return true;
}

// The model may be null: cases that need a bone or a mesh test it first and drop their effect,
// while the others work from the object alone.
bool DrawWorldObjectEffects(OBJECT* o, BmdModel* m) {
    if (!InItsWorlds()) return false;
    float p[3];
    switch (o->Type) {
        // The spawn window is 10 counts out of every 1024 of the clock, so roughly one drawing in
        // a hundred falls inside it.
        case 37:
            // Butterflies now and then; the emitter itself stays undrawn.
            if (platform::GetTickCount() % 1024 < 10)
                SpawnEffect(EFFECT_BUTTERFLY, o->Position, o->Angle, kWhite, 3, o, -1, 0, 0, 0, 0.0f, -1);
            o->HiddenMesh = -2;
            break;
        case 59: if (OneIn(3)) ObjectParticle(o, 32101, 21, kWhite, o->Scale); break;
        case 61: if (OneIn(3)) ObjectParticle(o, 32282, 0, kWhite, o->Scale); break;
        case 62: Clouds(o, 20, 0.04f); break;
        case 70: {
            if (!m || !BonePoint(m, 6, p)) break;
            // s runs from 0.8 to 2.8, which makes the orange sprite 5.6 to 19.6 in size and the
            // grey one inside it 3.2 to 11.2.
            const float s = 1.8f + std::sin(0.002f * T());
            const float orange[3] = {0.8f, 0.4f, 0.2f}, grey[3] = {0.65f, 0.65f, 0.65f};
            CreateBillboardSprite(32049, p, 7.0f * s, orange, o, 0.0f, 0);
            CreateBillboardSprite(32049, p, 4.0f * s, grey, o, 0.0f, 0);
            break;
        }
        case 81: if (OneIn(2)) ObjectParticle(o, 32286, 2, kWhite, o->Scale); break;
        case 82: ObjectParticle(o, 32288, 4, kWhite, o->Scale); break;
        case 83: if (OneIn(3)) ObjectParticle(o, 32287, 2, kWhite, o->Scale); break;
        case 85:
            if (!m) break;
            PushModelMatrix();
            ObjectMesh(o, m, 3, 66);
            ObjectMesh(o, m, 3, 132, 32042);
            PopModelMatrix();
            break;
        case 92: {
            float q[3];
            // The arc needs both ends, so one missing bone drops it.
            if (!m || !BonePoint(m, 1, p) || !BonePoint(m, 2, q)) break;
            if (Random() % 30 == 1)
                SpawnRibbon(RIBBON_THUNDER_JOINT, p, q, o->Angle, 18, nullptr, 50.0f, -1, 0, 0, -1, nullptr, -1);
            break;
        }
        case 96:
            if (!m) break;
            // The falling water: lit flat and cut only where it is fully clear.
            m->ScrollMesh = 0;
            // This test and ScrollMesh outlive the call, so both are put back right after the
            // mesh; otherwise later draws would inherit them.
            gl.AlphaFunc(GL_GREATER, 0.0f);
            m->RenderMesh(0, 2, 1.0f, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU,
                          NegatedClockMod(20000) * 0.00005f);
            gl.AlphaFunc(GL_GREATER, 0.25f);
            m->ScrollMesh = -1;
            break;
        case 98:
            // The roll comes first, so the bone is looked up in only about a third of the
            // drawings.
            if (OneIn(3) && m && BonePoint(m, 1, p)) {
                const float light[3] = {0.5f, 0.6f, 0.1f};
                SpawnParticle(32300, p, o->Angle, light, 2, 1.0f, nullptr);
            }
            break;
        case 105: {
            if (!m || !BonePoint(m, 4, p)) break;
            // s runs from 0 to 1 and lights both the particle and the sprite, so the point fades
            // to black and back.
            const float s = (1.0f + std::sin(0.001f * T())) / 2.0f;
            const float light[3] = {s, s, s};
            SpawnParticle(PARTICLE_THUNDER01, p, o->Angle, light, 0, 1.5f, nullptr);
            CreateBillboardSprite(32049, p, 10.0f, light, o, 0.0f, 0);
            Arc(p, o->Angle, 8, 40.0f, 20);
            break;
        }
        case 107: Clouds(o, 2, 0.06f); break;
        case 108: Clouds(o, 7, 0.2f); break;
        case 110: {
            if (!m || !BonePoint(m, 1, p)) break;
            const float s = (1.5f + std::sin(0.002f * T())) / 2.0f;
            const float light[3] = {0.6f * s, s, 0.8f * s};
            CreateBillboardSprite(32002, p, 1.1f, light, o, 0.0f, 0);
            break;
        }
        default: break;
    }
    return true;
}

// True means the object is dealt with, even if it was merely put off. Each type put off here needs
// a case in DrawWorldObjectOverlay, or it would not be drawn at all.
bool DrawWorldObjectMesh(OBJECT* o, BmdModel* m, int /*flag*/) {
    if (!m) return false;
    if (InItsWorlds()) {
        switch (o->Type) {
            case 76: case 77: case 91: case 92: case 95: case 105:
                // Drawn over the rest in the after pass.
                ObjectAfterPass(o) = 1;
                return true;
            case 103:
                // Mesh 1 is marked hidden before the body is drawn, then drawn by itself with a
                // blend light going from 0 to 1.
                o->HiddenMesh = 1;
                ObjectBody(o, m, 2);
                m->RenderMesh(1, 2, o->Alpha, 1, (1.0f + std::sin(0.002f * T())) / 2.0f, o->BlendMeshScrollU,
                              o->BlendMeshScrollV);
                return true;
            default: break;
        }
    }
    // Reached in any world, and in worlds 37 and 40 by types without a case above.
    return DrawMonsterMesh(o, m);
}

bool DrawWorldObjectOverlay(OBJECT* o, BmdModel* m) {
    if (!InItsWorlds() || !m) return false;
    switch (o->Type) {
        case 76:
            // A fixed grey replaces the light the model came with; the half alpha comes from the
            // tick.
            SetModelLight(m, 0.52f, 0.52f, 0.52f);
            m->ScrollMesh = 0;
            m->RenderMesh(0, 66, o->Alpha, o->BlendMesh, o->BlendMeshLight, NegatedClockMod(100000) * 0.00001f,
                          o->BlendMeshScrollV);
            m->ScrollMesh = -1;
            break;
        case 77: case 91: case 92: ObjectBody(o, m, 2); break;
        case 95: {
            PushModelMatrix();
            ObjectMesh(o, m, 0, 66);
            ObjectMesh(o, m, 0, 131200, 32042);
            PopModelMatrix();
            const float light[3] = {0.1f, 0.1f, 0.3f};
            float p[3];
            // The sprites come after the matrix is popped, and a bone that gives no point is
            // skipped.
            for (int bone = 0; bone < 10; ++bone)
                if (BonePoint(m, bone, p)) CreateBillboardSprite(32049, p, 7.5f, light, o, 0.0f, 0);
            break;
        }
        case 105:
            ObjectBody(o, m, 2);
            ObjectMesh(o, m, 1, 68, 32042);
            break;
        default: return false;
    }
    return true;
}

// Uses the model without a null test, so callers must check it first, as DrawWorldObjectMesh does.
// pulse runs from 0 to 2; cases that need 0 to 1 halve it.
bool DrawMonsterMesh(OBJECT* o, BmdModel* m) {
    const float pulse = 1.0f + std::sin(0.002f * T());
    switch (o->Type) {
        case 716: case 807:
            ObjectBody(o, m, 2);
            // Action 6 is the death, during which the two pulsing passes are left out.
            if (o->CurrentAction != 6) {
                m->RenderMesh(0, 66, o->Alpha, 0, pulse, o->BlendMeshScrollU, o->BlendMeshScrollV, 32295);
                m->RenderMesh(1, 66, o->Alpha, 1, pulse, o->BlendMeshScrollU, o->BlendMeshScrollV, 32296);
            }
            return true;
        case 717:
            SetModelLight(m, 1.0f, 1.0f, 1.0f);
            m->RenderMesh(0, 2, 1.0f, -1, 1.0f, 0.0f, 0.0f);
            m->RenderMesh(1, 2, 1.0f, -1, 1.0f, 0.0f, 0.0f);
            m->RenderMesh(2, 66, o->Alpha, 2, pulse / 2.0f, 0.0f, 0.0f);
            m->RenderMesh(3, 66, o->Alpha, 3, pulse / 2.0f, 0.0f, 0.0f);
            m->RenderMesh(4, 2, 1.0f, -1, 1.0f, 0.0f, 0.0f);
            return true;
        case 718: case 723: case 810: ObjectBody(o, m, 2); return true;
        case 719: {
            // Copied before the body is drawn, so that mesh 4 is dimmed from the light the model
            // arrived with.
            const float kept[3] = {m->Light[0], m->Light[1], m->Light[2]};
            PushModelMatrix();
            ObjectBody(o, m, 2);
            m->ScrollMesh = 1;
            m->RenderMesh(1, 66, 1.0f, 0, o->BlendMeshLight, o->BlendMeshScrollU, 0.0005f * T());
            m->RenderMesh(3, 68, 1.0f, 0, o->BlendMeshLight, o->BlendMeshScrollU, 0.001f * T(), 32042);
            const float k = 0.5f + 0.5f * std::sin(0.001f * T());
            SetModelLight(m, kept[0] * k, kept[1] * k, kept[2] * k);
            m->RenderMesh(4, 66, 1.0f, 2, o->BlendMeshLight, 0.0001f * T(), -0.0005f * T());
            PopModelMatrix();
            return true;
        }
        case 720:
            if (o->CurrentAction == 6) {
                if (o->Alpha < 0.0f) o->Alpha = 0.0f;
                o->CastShadow = 0;
                // A dying body is drawn whole while alpha is above 0.8, and from 0.8 down through
                // pass 66 with its alpha: 0.85 takes the first branch, 0.8 the second.
                if (o->Alpha > 0.8f) {
                    ObjectBody(o, m, 2);
                } else {
                    m->RenderBody(66, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU,
                                  o->BlendMeshScrollV, -1);
                }
                ObjectMesh(o, m, 0, 68, 32042);
            } else {
                ObjectBody(o, m, 2);
                m->RenderMesh(0, 66, o->Alpha, 0, pulse, o->BlendMeshScrollU, o->BlendMeshScrollV, 32305);
            }
            return true;
        case 721: case 808:
            SetModelLight(m, 1.0f, 1.0f, 1.0f);
            ObjectBody(o, m, 2);
            m->RenderMesh(1, 66, o->Alpha, 1, pulse / 2.0f, 0.0f, 0.0f);
            ObjectMesh(o, m, 1, 576);
            return true;
        case 722: case 809:
            ObjectMesh(o, m, 0, 2);
            // Mesh 1 drops out at death while meshes 0 and 2 stay.
            if (o->CurrentAction != 6) ObjectMesh(o, m, 1, 66);
            ObjectMesh(o, m, 2, 2);
            return true;
        default: return false;
    }
}

}  // namespace Zedivez1stWorld
