// World 79, the united market place: its lamps, invisible emitters, market NPC looks and rain.
#include "world_behaviours/united_market_place_map.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "world/object_lights.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/world_objects.h"
#include "world/world_predicates.h"
#include "world_behaviours/emitters.h"
#include "world_behaviours/upcalls.h"

namespace {

// Gives the market's objects and NPCs their lights, particles and special draw passes, and runs
// its rain. For a lamp, the tick poses the bones and lights the ground, and the effects hook later
// puts sprites at the bones with the same pulse. Types 8 and 30 are held back by the mesh hook and
// drawn in the overlay hook instead. Rain drops are filled in by CreateAmbientParticle and then
// moved by MoveAmbientParticle until they reach the ground and splash. The bone helpers come in
// two kinds, one reading the shared matrices and one the character's own.
constexpr int kRainDrop = 30359;

// Stays within 0.6 to 1.0. The speed is in radians per unit of world time: 0.002 gives a slow
// swell of about 3142 units, 0.039 a flicker of about 161.
float Pulse(float speed) { return (std::sin(g_fWorldTime * speed) + 1.0f) * 0.2f + 0.6f; }

// The lamp's bones for this tick, then the ground lit around one of them.
void LightGroundAtBone(OBJECT* o, BmdModel* model, int bone, float pulse, int radius) {
    if (!model) return;
    // Origin, scale and pose must be in place before SharedBonePosition is asked, or the light
    // would land where the model was last used, since one model serves many objects.
    for (int c = 0; c < 3; ++c) model->Origin[c] = o->Position[c];
    model->Scale = o->Scale;
    model->AnimateBones(g_SharedBoneMatrices, o->AnimationFrame, o->PriorAnimationFrame, o->PriorAction, o->Angle,
                        o->HeadAngle, false, false);
    float at[3];
    if (!SharedBonePosition(model, bone, at)) return;
    const float light[3] = {pulse * 0.7f, pulse * 0.5f, pulse * 0.2f};
    AddTerrainLight(at[0], at[1], light, radius, g_TerrainFrameLight);
}

// Does not pose the model itself: the shared matrices must already hold this object's bones when
// it is called. A bone the model lacks simply gets no sprite.
void SpriteAtBone(OBJECT* o, BmdModel* model, int bone, float size, float grey) {
    float at[3];
    if (!SharedBonePosition(model, bone, at)) return;
    const float light[3] = {grey, grey, grey};
    CreateBillboardSprite(32131, at, size, light, o, 0.0f, 0);
}

void Splash(const Particle& drop) {
    // Three splashes in four use 30355, the fourth 30354.
    const int texture = Random() % 4 != 0 ? 30355 : 30354;
    SpawnParticle(texture, drop.Position, drop.Angle, drop.Light, 2, 1.0f, nullptr);
}

// A bone of the character's own matrices, scaled and moved to the model; false for a bone it lacks.
bool OwnBonePosition(OBJECT* o, BmdModel* model, int bone, float out[3]) {
    // Tested before the matrix is indexed, so a character without bones or a model with fewer
    // bones is declined, and out is then left unwritten; callers must not use it after false.
    if (!o->BoneTransform || bone < 0 || bone >= model->BoneCount) return false;
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    model->TransformPosition(o->BoneTransform[bone], origin, out, true);
    return true;
}

// Expects a non-null model, which DrawMonsterSkill checks. Each bone is tested separately, so a
// missing one costs only its own effects.
void DecorateSecondNpc(OBJECT* o, BmdModel* model) {
    float at[3];
    const float grey[3] = {0.8f, 0.8f, 0.8f};
    const float white[3] = {1.0f, 1.0f, 1.0f};
    const float amber[3] = {1.0f, 0.7f, 0.3f};
    if (OwnBonePosition(o, model, 43, at)) {
        SpawnParticle(32384 + Random() % 3, at, o->Angle, grey, 1, 0.6f, o);
        SpawnParticle(32260, at, o->Angle, grey, 6, 0.6f, o);
        CreateBillboardSprite(32231, at, 0.24f, white, o, 0.0f, 0);
    }
    if (OwnBonePosition(o, model, 79, at))
        for (int i = 0; i < 2; ++i) CreateBillboardSprite(32002, at, 0.6f, amber, o, 0.0f, 0);
    if (OwnBonePosition(o, model, 78, at)) {
        // Runs from 0.6 to 1.4, so red can go above 1 at the peak; the fixed 1 : 0.7 : 0.3 ratio
        // keeps the hue the same.
        const float c = (std::sin(g_fWorldTime * 0.03f) + 1.0f) * 0.4f + 0.6f;
        const float light[3] = {c, 0.7f * c, 0.3f * c};
        CreateBillboardSprite(32131, at, 0.5f * o->Scale, light, o, 0.0f, 0);
    }
    if (OwnBonePosition(o, model, 77, at)) CreateBillboardSprite(32231, at, 0.5f, white, o, 0.0f, 0);
    if (OwnBonePosition(o, model, 76, at)) CreateBillboardSprite(32131, at, 0.4f, amber, o, 0.0f, 0);
}

}  // namespace

// Offered every new object of every world, with no world test of its own; the answer stays no.
bool GMUnitedMarketPlace::SetupWorldObject(OBJECT* o) {
    if (o->Type != 67) return false;
    RegisterObjectLight(o);
    o->BoundingBoxMax[0] = 100.0f;
    o->BoundingBoxMax[1] = 100.0f;
    o->BoundingBoxMax[2] = 160.0f;
    o->HiddenMesh = -2;
    return false;
}

bool GMUnitedMarketPlace::TickWorldObject(OBJECT* o) {
    if (!IsUnitedMarketPlaceWorld()) return false;
    // Comes before the type switch so that every object ticked here has its fade updated, also
    // those the switch declines. Once alpha is below 0.01 the object is left alone, so a faded
    // lamp no longer lights the ground.
    UpdateObjectAlpha(o);
    if (o->Alpha < 0.01f) return false;
    // Guards the table index; a type outside it yields null, which LightGroundAtBone accepts by
    // doing nothing.
    BmdModel* model = o->Type >= 0 && o->Type < MAX_MODELS ? &g_ModelTable[o->Type] : nullptr;
    switch (o->Type) {
        case 8: ObjectAnimationSpeed(o) = 0.2f; return true;
        case 30: LightGroundAtBone(o, model, 1, Pulse(0.002f), 3); return true;
        case 35: LightGroundAtBone(o, model, 2, Pulse(0.039f), 1); return true;
        // These emitters show only through what DrawWorldObjectEffects spawns for them.
        case 54: case 55: case 56: case 57: case 58: o->HiddenMesh = -2; return true;
        default: return false;
    }
}

bool GMUnitedMarketPlace::DrawWorldObjectEffects(OBJECT* o, BmdModel* model) {
    if (!IsUnitedMarketPlaceWorld()) return false;
    const float white[3] = {1.0f, 1.0f, 1.0f};
    const float s = o->Scale;
    switch (o->Type) {
        case 30: {
            // Must use the speed given in TickWorldObject, or the sprites and the light on the
            // ground fall out of step. The grey runs from 0.3 to 0.5.
            const float e = Pulse(0.002f);
            for (int bone = 1; bone <= 3; ++bone) SpriteAtBone(o, model, bone, 1.5f * s, 0.5f * e);
            return true;
        }
        case 35: SpriteAtBone(o, model, 2, 1.5f * s, 0.7f * Pulse(0.039f)); return true;
        case 54: {
            const float dark[3] = {0.0f, 0.0f, 0.0f};
            SpawnParticle(32290, o->Position, o->Angle, dark, 0, 1.0f, nullptr);
            return true;
        }
        case 55: SpawnParticle(32288, o->Position, o->Angle, white, 8, s, nullptr); return true;
        case 56:
            // Thinned to about one call in eight; the type is claimed on the other calls as well.
            if (OneIn(8)) SpawnParticle(32287, o->Position, o->Angle, white, 4, s, nullptr);
            return true;
        case 57:
            SpawnFireEmitter(o);
            return true;
        case 58: {
            const float e = (std::sin(g_fWorldTime * 0.005f) + 1.0f) * 0.3f + 0.5f;
            const float light[3] = {0.4f * e, 0.4f * e, 0.2f * e};
            CreateBillboardSprite(32002, o->Position, 20.0f * s, light, o, 0.0f, 0);
            return true;
        }
        default: return false;
    }
}

// Objects 8 and 30 are drawn by the after-pass alone.
bool GMUnitedMarketPlace::DrawWorldObjectMesh(OBJECT* o, BmdModel*, bool) {
    if (!IsUnitedMarketPlaceWorld() || (o->Type != 8 && o->Type != 30)) return false;
    // Answering true drops the normal draw, so a type added to this test also needs a branch in
    // DrawWorldObjectOverlay or it will not appear.
    ObjectAfterPass(o) = 1;
    return true;
}

void GMUnitedMarketPlace::DrawWorldObjectOverlay(OBJECT* o, BmdModel* model, bool) {
    if (!IsUnitedMarketPlaceWorld() || !model) return;
    if (o->Type == 30) {
        model->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                          o->HiddenMesh);
        return;
    }
    if (o->Type != 8) return;
    for (int mesh = 2; mesh <= 4; ++mesh) model->RenderMesh(mesh, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight, 0.0f, 0.0f);
    // Scrolls from 0 down to -9.999 and starts over: time 12345 gives -2345, hence -2.345. The
    // wrap falls on a whole number of texture repeats, so a tiling texture shows no jump.
    const float flow = static_cast<float>(-WorldTimeInt() % 10000) * 0.001f;
    model->RenderMesh(1, 66, o->Alpha, 1, 0.3f, o->BlendMeshScrollU, flow);
    // Both offsets stay within 0.05 of zero, and their different speeds keep the sway from
    // following one straight line.
    model->RenderMesh(0, 66, o->Alpha, 0, 0.3f, std::sin(g_fWorldTime * 0.0007f) * 0.05f,
                      std::sin(g_fWorldTime * 0.001f) * 0.05f);
}

// The third market NPC keeps still: its default visuals are not made.
bool GMUnitedMarketPlace::DrawMonsterEffects(OBJECT* o, BmdModel* model) {
    return o && model && IsUnitedMarketPlaceWorld() && o->Type == 1121;
}

// The second market NPC smokes and glows at its bones; the first only keeps its default visuals away.
bool GMUnitedMarketPlace::DrawMonsterSkill(CHARACTER*, OBJECT* o, BmdModel* model) {
    // Goes by model type with no world test. Type 1120 is still claimed when the model is null; it
    // then just goes without decoration.
    if (!o || (o->Type != 1119 && o->Type != 1120)) return false;
    if (o->Type == 1120 && model) DecorateSecondNpc(o, model);
    return true;
}

bool GMUnitedMarketPlace::PickMonsterAction(CHARACTER* c, OBJECT*) {
    // Sets no action itself; true only claims the choice for monster type 507.
    return c && IsUnitedMarketPlaceWorld() && c->MonsterType == 507;
}

bool GMUnitedMarketPlace::EmitMonsterSound(OBJECT* o) {
    // Plays nothing itself; a distance of exactly 500 still counts as near and gives false.
    return IsUnitedMarketPlaceWorld() && o && HorizontalDistanceFromHero(o) > 500.0f;
}

bool GMUnitedMarketPlace::CreateAmbientParticle(Particle* p) {
    if (!IsUnitedMarketPlaceWorld() || !g_pHero) return false;
    p->Type = kRainDrop;
    const float* hero = g_pHero->Object.Position;
    p->Position[0] = hero[0] + static_cast<float>(Random() % 1600 - 800);
    p->Position[1] = hero[1] + static_cast<float>(Random() % 1400 - 500);
    p->Position[2] = hero[2] + static_cast<float>(Random() % 200 + 200);
    p->Angle[0] = -30.0f;
    p->Angle[1] = p->Angle[2] = 0.0f;
    mat34_t m;
    EulerToMatrix(p->Angle, m);
    // Rain falls at 20 to 43 per move, slanted by the rotation without changing that speed.
    const float fall[3] = {0.0f, 0.0f, -static_cast<float>(Random() % 24 + 20)};
    RotateVector(fall, m, p->Velocity);
    return true;
}

bool GMUnitedMarketPlace::MoveAmbientParticle(Particle* p) {
    if (!IsUnitedMarketPlaceWorld()) return false;
    if (p->Type == kRainDrop) {
        for (int c = 0; c < 3; ++c) p->Position[c] += p->Velocity[c];
        // Height is read at the drop's new x and y, after the move, so a drop drifting over a
        // slope meets the ground beneath it.
        const float ground = GetTerrainHeight(p->Position[0], p->Position[1]);
        if (p->Position[2] < ground) {
            p->Live = 0;
            // Lifted before Splash, which spawns at the drop's position. With ground at 90, a drop
            // going from 105 to 75 splashes at 100 instead of below the surface.
            p->Position[2] = ground + 10.0f;
            Splash(*p);
        }
        return true;
    }
    WanderAmbientParticle(p);
    return true;
}
