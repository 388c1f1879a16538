// How the ZozAvuz monsters look and sound: their mesh passes, bone effects, weapon trails, action sounds,
// attack-tick effects and the rings under the altars.
#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/mesh_render.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/bone_registry.h"
#include "characters/character_actions.h"
#include "characters/character_passes.h"
#include "characters/effect_bone_points.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/world_number.h"
#include "world/terrain_render.h"
#include "world/upcalls.h"
#include "world_modules/module_mesh_passes.h"
#include "world_modules/module_monster_sounds.h"
#include "world_modules/module_weapon_trails.h"
#include "world_modules/world_modules.h"
#include "world_modules/zozavuz_event.h"

namespace {

// Draws and sounds the event's monsters by type number, through hooks for meshes, effects, weapon
// trails, skills and attack ticks. The ZozAvuz34 hooks hold the larger share, and the ZozAvuz35
// ones reuse the same helpers for lights, trails and attack effects. Timing comes from two
// sources: drawing code watches the animation frame, and tick code watches the character's
// AttackTime. The drawing code also consumes g_bZozAvuzBattleStart, which SetState raises, and
// some strikes need the shared bone matrices posed one step back before they ask for bone points.
const float kWhite[3] = {1.0f, 1.0f, 1.0f};
const float kEmbers[3] = {0.9f, 0.2f, 0.1f};

bool OneIn(int n) { return Random() % n == 0; }
bool InWorld34Or9() { return IsZozAvuzWorld() || g_MapManager.IsWorld9(); }

float PlaySpeed(const OBJECT* o, const BmdModel* m) {
    // Without a model, an action table or a valid action the speed is 0. FrameCrosses then has an
    // empty range and never reports a hit.
    if (!m || !m->Actions || o->CurrentAction >= m->ActionCount) return 0.0f;
    return m->Actions[o->CurrentAction].PlaySpeed;
}

// The frame passed `at` in this step of the animation.
bool FrameCrosses(const OBJECT* o, const BmdModel* m, float at) {
    const float f = o->AnimationFrame;
    // The range is one play speed wide, so a frame that advances by that speed lands in it once.
    // With at = 7.5 and a speed of 0.4, frame 7.3 fails, 7.7 passes and 8.1 fails.
    return at <= f && f < at + PlaySpeed(o, m);
}

// The model posed one play-speed step back, into the shared bone matrices.
void PoseOneStepBack(OBJECT* o, BmdModel* m) {
    // On a failed check the shared matrices keep whatever pose they held before.
    if (!m || !m->Actions || o->CurrentAction >= m->ActionCount) return;
    const float head[2] = {o->HeadAngle[0], o->HeadAngle[1]};
    m->AnimateBones(g_SharedBoneMatrices, o->AnimationFrame - PlaySpeed(o, m), o->PriorAnimationFrame, o->PriorAction,
                    o->Angle, head, false, false);
}

void Effect(int type, const float at[3], const OBJECT* o, const float light[3], int subType, OBJECT* owner = nullptr,
            int targetKey = -1, int hitFlag = 0) {
    SpawnEffect(type, at, o->Angle, light, subType, owner, targetKey, 0, hitFlag, 0, 0.0f, -1);
}

void SpawnAt(int type, const float at[3], const OBJECT* o, const float light[3], int subType, float scale = 1.0f) {
    SpawnParticle(type, at, o->Angle, light, subType, scale, nullptr);
}

// Walking and running kick up a little dust now and then.
void Dust(const OBJECT* o, const float light[3]) {
    // Actions 2 and 10 are the moving ones, and about one draw in ten leaves a puff at the
    // object's position.
    if ((o->CurrentAction == 2 || o->CurrentAction == 10) && OneIn(10))
        SpawnAt(PARTICLE_SMOKE02, o->Position, o, light, 0);
}

// Every mesh drawn plain, then again with the second flags and texture.
void TwoPasses(OBJECT* o, BmdModel* m, int flags, int texture) {
    // Each mesh gets its second pass straight after its plain one, before the next mesh starts.
    // Neither pass sets the light, so callers do that first, and the push must keep its matching
    // pop.
    PushModelMatrix();
    for (int i = 0; i < m->MeshCount; ++i) {
        m->RenderMesh(i, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
        m->RenderMesh(i, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                      texture);
    }
    PopModelMatrix();
}

void BodyWithoutMesh5(OBJECT* o, BmdModel* m) {
    // The last argument names the mesh to leave out, here 5.
    m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV, 5);
}

void NamedSprite(OBJECT* o, const char* bone, int texture, float scale, const float light[3], float rotation = 0.0f) {
    float p[3];
    // When the model has no bone of that name the sprite is skipped and the caller is not told.
    if (GetBonePosition(o, bone, p)) CreateBillboardSprite(texture, p, scale, light, o, rotation, 0);
}

// The head glow of model 705 outside its death, and its dust.
void DrawHeadGlow(OBJECT* o) {
    if (o->CurrentAction != 6) NamedSprite(o, "Monster95_Head", 32002, 3.5f, kEmbers);
}

void DrawSplitterLights(OBJECT* o) {
    const float r = static_cast<float>(Random() % 360);
    // q runs from 0.5 to 2.1, so the green of the core moves between 0.25 and 1.05.
    const float q = std::sin(g_fWorldTime * 0.0012f) * 0.8f + 1.3f;
    // The lights shrink to half size during actions 3 and 4.
    const float k = o->CurrentAction == 3 || o->CurrentAction == 4 ? 0.5f : 1.0f;
    const float core[3] = {0.0f, 0.5f * q, 0.1f * q};
    NamedSprite(o, "Monster96_Center", 32002, k, core);
    const float grey[3] = {0.5f, 0.5f, 0.5f};
    for (const char* bone : {"Monster96_Top", "Monster96_Bottom"}) {
        NamedSprite(o, bone, 32114, 0.5f * k, grey, r);
        // Uses the same random angle in the opposite sense, so the two sprites at each end mirror
        // each other.
        NamedSprite(o, bone, 32114, 0.5f * k, grey, 360.0f - r);
    }
}

void DrawPiercing(OBJECT* o) {
    const float f = o->AnimationFrame;
    // A range of frames, not a crossing: the effect is spawned on every draw from frame 4 to frame
    // 6.
    if (o->CurrentAction == 4 && f >= 4.0f && f <= 6.0f) {
        const float light[3] = {1.0f, 0.0f, 0.5f};
        Effect(328, o->Position, o, light, 1);
    }
}

// The attack effect when the attack tick counter reaches its tick.
bool AttackEffectAt(CHARACTER* c, OBJECT* o, int effect, int tick) {
    // An exact match, so the effect belongs to one value of the counter. The object goes along as
    // owner and its SkillTarget as the target key.
    if (c->AttackTime != tick) return false;
    SpawnEffect(effect, o->Position, o->Angle, o->Light, 1, o, o->SkillTarget, 0, 0, 0, 0.0f, -1);
    return true;
}

// The result tells whether the type has visuals here. Both callers in this file ignore it and
// decide their own return value.
bool ZozAvuz35Visuals(OBJECT* o) {
    switch (o->Type) {
        case 705:
            DrawHeadGlow(o);
            Dust(o, kEmbers);
            return true;
        case 706: DrawSplitterLights(o); return true;
        case 707: DrawPiercing(o); return true;
        default: return false;
    }
}

}  // namespace

namespace ZozAvuz34 {

// False means that no case took the model and nothing was drawn. The types that get two passes
// have their light set first, because TwoPasses draws with whatever light is on the model.
bool DrawMonsterMesh(OBJECT* o, BmdModel* m, int renderMode) {
    if (!m) return false;
    switch (o->Type) {
        case 641: case 652: case 653: case 654:
            SetModelLight(m, 0.6f, 0.8f, 0.6f);
            TwoPasses(o, m, 68, 32042);
            return true;
        case 699:
            SetModelLight(m, 1.0f, 1.0f, 1.0f);
            TwoPasses(o, m, 576, 32267);
            return true;
        case 701: BodyWithoutMesh5(o, m); return true;
        case 703: {
            PushModelMatrix();
            for (int i = 0; i < m->MeshCount; ++i) {
                if (i == 2) {
                    // The veil: faint, blended as a whole and lit flat.
                    if (o->Alpha > 0.3f) o->Alpha = 0.3f;
                    o->BlendMesh = -2;
                    m->ScrollMesh = 2;
                } else {
                    // Needed on each other mesh, because the -2 given to mesh 2 stays on the
                    // object and would reach the meshes behind it.
                    o->BlendMesh = -1;
                }
                // Wraps at 10000 * 0.0005 = 5, a whole number of texture widths, so the scroll
                // does not jump.
                o->BlendMeshScrollU = static_cast<float>(WorldTimeInt() % 10000) * 0.0005f;
                m->RenderMesh(i, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU,
                              o->BlendMeshScrollV);
            }
            PopModelMatrix();
            // The cap was written to the object itself and would otherwise carry over into later
            // draws. The value becomes full opacity, not the one the object came with.
            o->Alpha = 1.0f;
            return true;
        }
        case 704:
            SetModelLight(m, 1.0f, 1.0f, 1.0f);
            PushModelMatrix();
            BodyWithoutMesh5(o, m);
            PopModelMatrix();
            return true;
        case 705:
        case 708:
            // Mode 0 draws the plain body. In other modes the two types share both passes and
            // differ only in the blue of the light, 0.8 for 705 and 0.6 for 708.
            if (renderMode == 0) {
                BodyWithoutMesh5(o, m);
            } else {
                SetModelLight(m, 0.5f, 0.5f, o->Type == 705 ? 0.8f : 0.6f);
                TwoPasses(o, m, 68, 32042);
            }
            return true;
        default: return false;
    }
}

// Returns true in one case only, when type 709 fires its shot. A failed bone lookup breaks out of
// the switch and ends in false like the rest.
bool DrawMonsterEffects(CHARACTER*, OBJECT* o, BmdModel* m) {
    float p[3];
    switch (o->Type) {
        case 699: {
            UpdateObjectBonePoints(o, m, 9, 10, -1, -1, -1, -1);
            // Sets the pose for the SweptBonePoint call below. It has to come first, and it runs
            // on each draw although only the strike uses it.
            PoseOneStepBack(o, m);
            // The strike needs action 4 and the step that passes frame 7.5. On the other draws the
            // monster may leave dust instead.
            if (o->CurrentAction == 4 && FrameCrosses(o, m, 7.5f)) {
                if (!SweptBonePoint(m, 33, 0.0f, 0.0f, 0.0f, p)) break;
                Effect(32240, p, o, o->Light, 2);
                SpawnAt(PARTICLE_EXPLOTION01, p, o, kWhite, 2);
                for (int i = 0; i < 6; ++i) Effect(276, p, o, o->Light, 10);
            } else {
                const float stone[3] = {0.6f, 0.55f, 0.5f};
                Dust(o, stone);
            }
            break;
        }
        case 701: case 703: Dust(o, kEmbers); break;
        case 702:
            if (IsBattleState() && g_bZozAvuzBattleStart) {
                // Lowered before the bone is looked up, so the start of the battle is used up even
                // if the lookup fails. With several monsters of this type, only the first one
                // drawn shows the burst.
                g_bZozAvuzBattleStart = false;
                if (!bonefx::Point(o, m, 27, p)) break;
                const float red[3] = {1.0f, 0.2f, 0.2f};
                Effect(32240, p, o, o->Light, 2);
                for (int i = 0; i < 2; ++i) SpawnAt(32261, p, o, red, 1);
                for (int i = 0; i < 5; ++i) Effect(32278, p, o, red, 8);
            }
            break;
        case 704:
            if (o->CurrentAction == 3 && FrameCrosses(o, m, 6.5f)) {
                // The lookup guards everything below it, so without the bone no part of the burst
                // appears.
                if (!bonefx::Point(o, m, 27, p)) break;
                const float orange[3] = {1.0f, 0.6f, 0.4f};
                Effect(32240, p, o, o->Light, 2);
                for (int i = 0; i < 2; ++i) SpawnAt(32261, p, o, kWhite, 1);
                for (int i = 0; i < 5; ++i) Effect(32278, p, o, orange, 8);
                for (int i = 0; i < 4; ++i) {
                    Effect(276, p, o, o->Light, 10);
                    Effect(MODEL_STONE2, p, o, o->Light, 0);
                }
            } else {
                Dust(o, kWhite);
            }
            break;
        case 705:
            DrawHeadGlow(o);
            if (o->CurrentAction == 3 && FrameCrosses(o, m, 2.5f)) {
                const float up[3] = {0.0f, 0.0f, 100.0f};
                // Only the large one throws its ball.
                if (o->Scale > 1.25f && bonefx::Point(o, m, 20, up, p)) Effect(301, p, o, kWhite, 1, o, -1, 1);
            } else {
                Dust(o, kWhite);
            }
            break;
        case 706: DrawSplitterLights(o); break;
        case 707: DrawPiercing(o); break;
        case 708: {
            PoseOneStepBack(o, m);
            float q[3];
            if (o->CurrentAction == 4 && FrameCrosses(o, m, 5.5f)) {
                // Both points are fetched before anything is spawned, so if either fails no stones
                // appear at all. Bone 24 gets six stones and bone 16 gets one.
                if (!SweptBonePoint(m, 24, 0.0f, 0.0f, 0.0f, p) || !SweptBonePoint(m, 16, 0.0f, 0.0f, 0.0f, q)) break;
                for (int i = 0; i < 6; ++i) Effect(MODEL_STONE2, p, o, o->Light, 0);
                Effect(MODEL_STONE2, q, o, o->Light, 0);
            } else {
                const float earth[3] = {0.5f, 0.45f, 0.4f};
                Dust(o, earth);
            }
            break;
        }
        case 709:
            // The chance is taken on each draw during the battle: at 60 draws a second it succeeds
            // about every 1.7 seconds. Timer at 1.0 marks a shot as loaded.
            if (IsBattleState() && OneIn(100)) {
                SetAction(o, 3);
                o->Timer = 1.0f;
            }
            // Waits for frame 5 of the aiming action, with Timer used as a flag that holds exactly
            // 1.0 or 0.0 here.
            if (o->CurrentAction == 3 && o->Timer == 1.0f && o->AnimationFrame >= 5.0f) {
                Effect(284, o->Position, o, o->Light, 1, o, o->SkillTarget);
                // Unloads the shot. Without this the effect would start again on each later draw
                // of the same action.
                o->Timer = 0.0f;
                return true;
            }
            break;
        default: break;
    }
    return false;
}

}  // namespace ZozAvuz34

namespace ZozAvuz35 {

// Returns false even after drawing, so the result does not tell the caller whether this type had
// visuals.
bool DrawMonsterEffects(OBJECT* o, BmdModel*) {
    if (IsZozAvuz35World()) ZozAvuz35Visuals(o);
    return false;
}

}  // namespace ZozAvuz35

namespace {

// The trails both modules draw: the claws of 705 and the lance of 707.
void SharedTrails(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (o->Type == 705 && o->CurrentAction == 4) {
        SweepLastFrameStep(m, o, [&](int) {
            float a[3], b[3];
            // A point is added only when both ends of the ribbon were found. The claws use bones
            // 80 and 82 with offsets of -90 and 90, so each ribbon is 90 units wide and they lie
            // on opposite sides of their bones.
            if (SweptBonePoint(m, 80, 0.0f, 0.0f, -90.0f, a) && SweptBonePoint(m, 80, 0.0f, 0.0f, 0.0f, b))
                AddWeaponSwingPoint(c, a, b, kWhite, 3, true, 80);
            if (SweptBonePoint(m, 82, 0.0f, 0.0f, 90.0f, a) && SweptBonePoint(m, 82, 0.0f, 0.0f, 0.0f, b))
                AddWeaponSwingPoint(c, a, b, kWhite, 3, true, 84);
        });
    } else if (o->Type == 707 && o->CurrentAction == 3) {
        SweepLastFrameStep(m, o, [&](int) {
            float a[3], b[3];
            // The lance ribbon reaches 120 units out from bone 25.
            if (SweptBonePoint(m, 25, 0.0f, 0.0f, 120.0f, a) && SweptBonePoint(m, 25, 0.0f, 0.0f, 0.0f, b))
                AddWeaponSwingPoint(c, a, b, kWhite, 3, true, 25);
        });
    }
}

// The blade along the first weapon's link bone, from 60 to 150 units out.
bool WeaponBladePoints(CHARACTER* c, BmdModel* m, float a[3], float b[3]) {
    // Gives a ribbon 90 units wide. If the second lookup fails, a may already be written, so use
    // neither point when the result is false.
    const int bone = c->Weapon[0].LinkBone;
    return SweptBonePoint(m, bone, 0.0f, 0.0f, -60.0f, a) && SweptBonePoint(m, bone, 0.0f, 0.0f, -150.0f, b);
}

}  // namespace

namespace ZozAvuz35 {

void DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) { SharedTrails(c, o, m); }

// True comes back only on the tick that starts an effect. Types 701 and 706 both wait for tick 14,
// as they do in world 34.
bool TickMonsterEffects(CHARACTER* c, OBJECT* o, BmdModel*) {
    if (!IsZozAvuz35World()) return false;
    switch (o->Type) {
        case 701: return AttackEffectAt(c, o, 295, 14);
        case 706: return AttackEffectAt(c, o, 272, 14);
        default: return false;
    }
}

bool DrawMonsterSkill(CHARACTER*, OBJECT*, BmdModel*) { return false; }

}  // namespace ZozAvuz35

namespace ZozAvuz34 {

// Draws the shared trails first and then those of types 699, 702, 703, 704 and 708. The action and
// frame are read once before the sweeps, so their frame windows hold for a whole sweep.
void DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    SharedTrails(c, o, m);
    const int action = o->CurrentAction;
    const float f = o->AnimationFrame;
    switch (o->Type) {
        case 699: {
            if (action != 3) break;
            // The first spark flies white; the later ones and the trail take the deep blue.
            float light[3] = {1.0f, 1.0f, 1.0f};
            SweepLastFrameStep(m, o, [&](int) {
                float a[3], b[3];
                if (!WeaponBladePoints(c, m, a, b)) return;
                if (f > 3.5f && f < 4.5f) SpawnParticle(32261, b, o->Angle, light, 0, 1.0f, nullptr);
                // The colour lives outside the callback, so the change lasts for the remaining
                // steps of this sweep. The next draw creates the variable again and starts from
                // white.
                light[0] = 0.0f, light[1] = 0.0f, light[2] = 5.0f;
                AddWeaponSwingPoint(c, a, b, light, 3, true, 80);
            });
            break;
        }
        case 702:
            // Action 8 shows smoke and sparks at the left hand and leaves before the trail code,
            // which is meant for actions 3 and 4.
            if (action == 8) {
                float p[3];
                if (!GetBonePosition(o, "Left_Hand", p)) break;
                const float smoke[3] = {0.2f, 0.2f, 0.7f};
                const float spark[3] = {0.3f, 0.3f, 0.4f};
                SpawnAt(PARTICLE_SMOKE01, p, o, smoke, 27);
                SpawnAt(32003, p, o, spark, 2, 0.8f);
                SpawnAt(32003, p, o, spark, 2, 0.6f);
                break;
            }
            if (action != 3 && action != 4) break;
            // The window is open at both ends, and the effect is spawned on every draw that falls
            // inside it, not once per swing.
            if (action == 4 && f > 4.5f && f < 5.0f) Effect(379, o->Position, o, o->Light, 2, o);
            SweepLastFrameStep(m, o, [&](int) {
                float a[3], b[3];
                if (WeaponBladePoints(c, m, a, b)) AddWeaponSwingPoint(c, a, b, kWhite, 3, true, 80);
            });
            break;
        case 703: {
            if (action != 3 && action != 4) break;
            const float green[3] = {0.2f, 1.0f, 0.4f};
            SweepLastFrameStep(m, o, [&](int) {
                float a[3], b[3];
                // The ribbon stretches 250 units along the y axis of bone 27.
                if (SweptBonePoint(m, 27, 0.0f, 250.0f, 0.0f, a) && SweptBonePoint(m, 27, 0.0f, 0.0f, 0.0f, b))
                    AddWeaponSwingPoint(c, a, b, green, 3, true, 80);
            });
            // Ends the case outside frames 4.5 to 5.0. The trail above has been added by then, so
            // only the spirits depend on this window.
            if (f <= 4.5f || f >= 5.0f) break;
            const int index = c->TargetIndex;
            // An index outside the character table gives no target, and the check below then skips
            // the spirits without reading the table.
            CHARACTER* target = index >= 0 && index < MAX_CHARACTERS ? &g_Characters[index] : nullptr;
            const float offset[3] = {80.0f, 0.0f, 20.0f};
            float p[3];
            if (!target || !bonefx::Point(o, m, 0, offset, p)) break;
            // Added after the bone lookup, so this lift is straight up in the world, while the 80
            // and 20 above are offsets from bone 0.
            p[2] += 50.0f;
            // The third value carries the top of the target's bounding box through the light
            // parameter, so this array is not a plain colour.
            const float light[3] = {0.0f, 0.0f, target->Object.BoundingBoxMax[2]};
            // Four spirits leave together: two subtypes to each side, at right angles to the way
            // the monster faces.
            for (float turn : {90.0f, -90.0f}) {
                const float angle[3] = {0.0f, 0.0f, o->Angle[2] + turn};
                for (int subType : {0, 1})
                    SpawnEffect(EFFECT_SPIRIT, p, angle, light, subType, &target->Object, -1, 0, 0, 0, 0.0f, -1);
            }
            break;
        }
        case 704: {
            if (action != 4) break;
            // The sweep below turns the object itself, so the angle must be put back, or the
            // monster would keep turning with each draw.
            const float savedTurn = o->Angle[2];
            // The flame sweeps round as the body turns through its spin.
            SweepLastFrameStep(m, o, [&](int) {
                float p[3];
                if (f > 5.0f && f < 7.0f && SweptBonePoint(m, 16, 0.0f, 100.0f, -150.0f, p))
                    SpawnParticle(PARTICLE_FIRE01, p, o->Angle, kWhite, 0, 1.0f, nullptr);
                // Turns on each step, even when no flame is drawn, so that the angle keeps pace
                // with the sweep. Five steps would make a quarter turn, 5 * 18 = 90 degrees.
                o->Angle[2] -= 18.0f;
            });
            o->Angle[2] = savedTurn;
            break;
        }
        case 708:
            if (action != 3) break;
            SweepLastFrameStep(m, o, [&](int) {
                float a[3], b[3];
                // Each ribbon runs between two bones, 12 to 16 and 20 to 24, instead of along one.
                // The two lookups are separate, so one ribbon can appear without the other.
                if (SweptBonePoint(m, 12, 20.0f, 0.0f, 0.0f, a) && SweptBonePoint(m, 16, 60.0f, 0.0f, 0.0f, b))
                    AddWeaponSwingPoint(c, a, b, kWhite, 3, true, 23);
                if (SweptBonePoint(m, 20, 20.0f, 0.0f, 0.0f, a) && SweptBonePoint(m, 24, 60.0f, 0.0f, 0.0f, b))
                    AddWeaponSwingPoint(c, a, b, kWhite, 3, true, 24);
            });
            break;
        default: break;
    }
}

namespace {

// One monster type's row of sound numbers, read by PlayActionSound. A 0 stands for an action
// without a sound.
struct ZozAvuzSounds {
    int model;
    // The pair handed to TakeMonsterSound for the times when none of the listed actions applies.
    int idle[2];
    // Paired in PlayActionSound with the action numbers 3, 4, 6, 8 and 9, in this order.
    int attack3, attack4, death, skill8, skill9;
    // Returned by DrawMonsterSkill as its result. It is false for 699 and 702, the two rows that
    // have skill sounds.
    bool handled;
};

// Returns a pointer into a static table, so it stays valid, or null for a type without a row.
// DrawMonsterSkill uses the null to leave other monsters alone.
const ZozAvuzSounds* FindSounds(int model) {
    static const ZozAvuzSounds kSounds[] = {
        {699, {558, 559}, 560, 561, 562, 563, 564, false}, {701, {553, 554}, 555, 556, 557, 0, 0, true},
        {702, {565, 566}, 567, 568, 569, 570, 571, false}, {703, {572, 573}, 574, 575, 576, 0, 0, true},
        {704, {548, 549}, 550, 551, 552, 0, 0, true},      {705, {528, 529}, 530, 531, 532, 0, 0, true},
        {706, {543, 544}, 545, 546, 547, 0, 0, true},      {707, {538, 539}, 540, 541, 542, 0, 0, true},
        {708, {533, 534}, 535, 536, 537, 0, 0, true},
    };
    for (const ZozAvuzSounds& s : kSounds)
        if (s.model == model) return &s;
    return nullptr;
}

void PlayActionSound(OBJECT* o, const ZozAvuzSounds& s) {
    const int sound = TakeMonsterSound(
        o, s.idle, {{3, s.attack3}, {4, s.attack4}, {6, s.death}, {8, s.skill8}, {9, s.skill9}});
    // 0 means there is nothing to play on this draw, either because no sound is due or because the
    // row holds none for the action.
    if (sound) PlaySoundEffect(sound);
    ClearMonsterSoundWhenStanding(o);
}

// The tank's shot sounds once in its aim (3) and its fall (6); its volley (4) sounds on every frame.
void PlayTankSound(OBJECT* o) {
    const int action = o->CurrentAction;
    if (action == 3 || action == 4 || action == 6) {
        if (!MonsterSoundFlag(o)) {
            MonsterSoundFlag(o) = 1;
            PlaySoundEffect(action == 6 ? 578 : 577);
        }
    }
    // Action 4 lowers the flag that was raised just above, which is why the volley sounds again on
    // the next draw. Actions 3 and 6 keep it raised and so sound once.
    if (action != 3 && action != 6) MonsterSoundFlag(o) = 0;
}

void DrawCasterGlows(OBJECT* o) {
    // Drawn once per call, so the centre sprites flicker together: the large ones between 3.5 and
    // 4.15, the turning one between 0.8 and 0.93.
    const float e = static_cast<float>(Random() % 14) / 100.0f;
    const float h = static_cast<float>(Random() % 360);
    const float blue[3] = {0.3f, 0.3f, 0.7f};
    NamedSprite(o, "Monster94_zx", 32257, 1.5f, kWhite);
    // The same sprite is drawn three times in one place to strengthen the glow.
    for (int i = 0; i < 3; ++i) NamedSprite(o, "Monster94_zx", 32002, 5.0f * e + 3.5f, blue);
    NamedSprite(o, "Monster94_zx", 32258, e + 0.8f, blue, h);
    const float violet[3] = {0.1f, 0.0f, 0.6f};
    const float pale[3] = {0.7f, 0.7f, 1.0f};
    NamedSprite(o, "Monster94_zx01", 32114, 0.8f, violet, h);
    // The pale sprite appears on about half of the draws, turned opposite to the violet one, which
    // makes the glow twinkle.
    if (OneIn(2)) NamedSprite(o, "Monster94_zx01", 32114, 0.8f, pale, 360.0f - h);
    NamedSprite(o, "Monster94_zx01", 32002, 1.5f, blue);
}

// The rings under an altar take the colour of the state its buffs show.
void DrawAltarRings(OBJECT* o) {
    const float w = g_fWorldTime;
    // g moves between 0.16 and 0.24 and p between 0.18 and 0.38, in step with each other.
    const float g = std::sin(w * 0.002f) * 0.04f + 0.2f;
    const float p = std::sin(w * 0.002f) * 0.1f + 0.28f;
    float a1 = 0.0f, a2 = 0.0f;
    float k[3] = {0.1f, 0.1f, 0.1f};
    EnableAdditiveBlend();
    // The tests run in order and later ones overwrite the colour, so 21 or 24 wins over 22 or 25,
    // which win over 23. The angles set for 23 remain unless a later test replaces them.
    if (o->Buffs.IsBuffed(23)) {
        k[0] = g, k[1] = g, k[2] = 0.05f;
        a1 = w * 0.01f;
        a2 = -w * 0.01f;
        // Written to the object, so the motes' colour stays in its light after this call.
        o->Light[0] = 0.09f, o->Light[1] = 0.09f, o->Light[2] = 0.04f;
        for (int subType : {0, 1}) SpawnParticle(PARTICLE_LIGHT_MOTE, o->Position, o->Angle, o->Light, subType, 1.0f,
                                                 nullptr);
    }
    if (o->Buffs.IsBuffed(25) || o->Buffs.IsBuffed(22)) k[0] = p, k[1] = 0.1f, k[2] = 0.1f;
    if (o->Buffs.IsBuffed(21) || o->Buffs.IsBuffed(24)) {
        // Only the inner ring turns for these buffs. Both rings turn, in opposite senses, when
        // buff 23 is on.
        a1 = w * 0.01f;
        k[0] = 0.15f, k[1] = 0.15f, k[2] = p;
    }
    // Doubles the colour after the choice is settled: an altar with none of these buffs goes from
    // 0.1 to 0.2, and the peak of p from 0.38 to 0.76.
    for (float& c : k) c *= 2.0f;
    RenderTerrainAlphaBitmap(32259, o->Position[0], o->Position[1], 2.8f, 2.8f, k, a1, 1.0f, 5.0f);
    RenderTerrainAlphaBitmap(32259, o->Position[0], o->Position[1], 3.6f, 3.6f, k, a2, 1.0f, 5.0f);
    // Ends the blending begun above, so that it does not reach whatever is drawn next.
    DisableAlphaBlend();
}

}  // namespace

// Draws the altars' rings and plays the monsters' action sounds in world 34 or 9. Altars and the
// tank leave early with false, because they have no row in the sound table.
bool DrawMonsterSkill(CHARACTER*, OBJECT* o, BmdModel*) {
    if (!InWorld34Or9()) return false;
    if (o->Type >= 1072 && o->Type <= 1076) {
        DrawAltarRings(o);
        return false;
    }
    if (o->Type == 709) {
        PlayTankSound(o);
        return false;
    }
    const ZozAvuzSounds* sounds = FindSounds(o->Type);
    if (!sounds) return false;
    if (o->Type != 703) ZozAvuz35Visuals(o);
    PlayActionSound(o, *sounds);
    if (o->Type == 703) DrawCasterGlows(o);
    // The row decides the result, so 699 and 702 report false although their sounds have been
    // dealt with.
    return sounds->handled;
}

// Runs on attack ticks and matches exact values of AttackTime. Only the types that go through
// AttackEffectAt can return true; 652 and 654 return false even when they spawn something.
bool TickMonsterEffects(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!InWorld34Or9()) return false;
    switch (o->Type) {
        case 701: return AttackEffectAt(c, o, 295, 14);
        case 706: return AttackEffectAt(c, o, 272, 14);
        // Starts the same effect, 284, as the standing shot in DrawMonsterEffects, but on tick 15
        // of an attack.
        case 709: return AttackEffectAt(c, o, 284, 15);
        case 652:
            if (c->AttackTime == 1) SpawnRingOfBursts(o->Position, 0);
            // Needs monster type 59 and skill 50 as well as tick 14, so other monsters with this
            // model show only the burst at tick 1.
            if (c->AttackTime == 14 && c->MonsterType == 59 && c->Skill == 50)
                for (int i = 0; i < 18; ++i) {
                    // Eighteen staffs at 20 degrees apart close the circle: the last, i = 17,
                    // stands at 340 degrees from the facing.
                    const float angle[3] = {o->Angle[0], o->Angle[1], o->Angle[2] + 20.0f * static_cast<float>(i)};
                    SpawnEffect(EFFECT_FALLING_STAFF, o->Position, angle, o->Light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
                }
            return false;
        case 654:
            if (c->AttackTime == 1) PlaySoundEffect(117);
            // The flames are renewed on each call, whatever the attack counter says; only the
            // sound above waits for tick 1.
            for (int i = 0; i < 4; ++i) {
                // Two flames at each hand's weapon, a little apart along the grip.
                const float offset[3] = {0.0f, 0.0f, i % 2 == 0 ? 0.0f : -30.0f};
                float p[3];
                // i / 2 picks the weapon, 0 for the first two flames and 1 for the last two.
                // Within each pair the second sits 30 units further down the bone's z axis.
                if (bonefx::Point(o, m, c->Weapon[i / 2].LinkBone, offset, p))
                    SpawnParticle(PARTICLE_FIRE01, p, o->Angle, o->Light, 0, 1.0f, nullptr);
            }
            return false;
        default: return false;
    }
}

}  // namespace ZozAvuz34
