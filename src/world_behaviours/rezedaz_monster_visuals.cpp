// The Rezedaz monsters' mesh passes, effects of a frame, swing trails and skill visuals.
#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "world/upcalls.h"
#include "world/world_predicates.h"
#include "world_behaviours/doppel_ganger_monsters.h"
#include "world_behaviours/emitters.h"
#include "world_behaviours/fortress_steps.h"
#include "world_behaviours/rezedaz_map.h"
#include "world_behaviours/upcalls.h"

using fortress::BonePoint;
using fortress::SampledTrail;

namespace {

// The trails' icy light.
const float kIce[3] = {1.0f, 1.2f, 2.0f};

// Draws one mesh with the object's own alpha, blend mesh, blend light and scroll. Passes that need
// another value for one of these call RenderMesh directly instead.
void Mesh(OBJECT* o, BmdModel* m, int mesh, int flags) {
    m->RenderMesh(mesh, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
}

// The ice giant shatters once: a spray of ice from its bones and its six pieces.
void ShatterIceGiant(OBJECT* o, BmdModel* m) {
    const float ice[3] = {0.3f, 0.6f, 1.0f}, white[3] = {1.0f, 1.0f, 1.0f};
    float p[3];
    // Up to 96 shards: twelve from each of eight bones, each shard one of the kinds 490 to 492. A
    // bone that yields no point is skipped and the rest still burst.
    for (int bone : {4, 7, 10, 22, 39, 44, 12, 24}) {
        if (!BonePoint(m, o, bone, nullptr, p)) continue;
        for (int i = 0; i < 12; ++i) SpawnEffect(490 + Random() % 3, p, o->Angle, ice, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
    }
    // DrawMonsterSkill calls this while UserInt2 is 100, so moving it to 90 is what stops the
    // giant from shattering again on the next call.
    o->UserInt2 = 90;
    o->CastShadow = 0;
    static const int kPieces[6][2] = {{479, 5}, {480, 3}, {481, 11}, {482, 23}, {483, 39}, {484, 45}};
    // Each row pairs an effect number with the bone it starts from. Unlike the loose shards, the
    // pieces are handed the giant as their object.
    for (const auto& piece : kPieces)
        if (BonePoint(m, o, piece[1], nullptr, p))
            SpawnEffect(piece[0], p, o->Angle, white, 0, o, 0, 0, 0, 0, 0.0f, -1);
}

// Green sparks off the bones of a falling monster, puffs near it and smoke farther out.
struct DeathBurst {
    // Half-widths, in world units, of the squares around the monster in which the puffs and the
    // farther smoke are scattered.
    int near, far;
    float flash, ring, smoke, spark;  // the scales of its four pieces
};
// Meant to be called again and again while the monster falls: each call makes its own rolls, so
// the burst builds up from many thin layers. The callers limit it by animation frame.
void SpawnDeathBurst(OBJECT* o, BmdModel* m, const DeathBurst& b) {
    const float green[3] = {0.0f, 1.0f, 0.2f}, leaf[3] = {0.1f, 1.0f, 0.1f}, white[3] = {1.0f, 1.0f, 1.0f};
    // About two calls in three reach the bones, and there each bone has a one in five chance for
    // each of the two spark kinds, rolled separately.
    if (Random() % 3 != 0) {
        for (int bone = 0; bone < m->BoneCount; ++bone) {
            float p[3];
            if (!BonePoint(m, o, bone, nullptr, p)) continue;
            if (Random() % 5 == 0) SpawnParticle(32290, p, o->Angle, green, 8, 2.0f, nullptr);
            if (Random() % 5 == 0) SpawnParticle(32288, p, o->Angle, leaf, 8, 2.5f, nullptr);
        }
    }
    // A fresh roll, independent of the one for the sparks, lets the smoke through on about one
    // call in three.
    if (Random() % 3 != 0) return;
    const float near[3] = {o->Position[0] + RandomFloat(2 * b.near) - b.near, o->Position[1] + RandomFloat(2 * b.near) - b.near,
                           o->Position[2]};
    SpawnParticle(PARTICLE_SMOKE01, near, o->Angle, white, 1, b.flash, nullptr);
    SpawnParticle(PARTICLE_SMOKE01, near, o->Angle, white, 24, b.ring, nullptr);
    float far[3] = {o->Position[0] + RandomFloat(2 * b.far) - b.far, o->Position[1] + RandomFloat(2 * b.far) - b.far, o->Position[2]};
    SpawnEffect(EFFECT_CLOUD_PATCH, far, o->Angle, leaf, 0, nullptr, -1, 0, 0, 0, b.smoke, -1);
    // The same point serves twice: the cloud patch lies at the monster's own height, then the
    // spark goes 50 above it.
    far[2] += 50.0f;
    SpawnParticle(PARTICLE_SPARK03, far, o->Angle, white, 5, b.spark, nullptr);
}

// The boss's blue burst: a flash, three rings around him, a sinking ring and a wave.
void VavozuvBurst(OBJECT* o) {
    const float blue[3] = {0.3f, 0.5f, 1.0f}, deep[3] = {0.0f, 0.0f, 1.0f}, wave[3] = {0.1f, 0.2f, 1.0f};
    SpawnEffect(EFFECT_HIT_RING, o->Position, o->Angle, blue, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
    for (int i = 0; i < 3; ++i) {
        // The rings stand 200 units out at 0, 120 and 240 degrees, measured on the world axes and
        // not from the boss's facing. For i = 1 the offset is about (-173, -100).
        const float a = static_cast<float>(i) * 120.0f * 3.14159265f / 180.0f;
        const float p[3] = {o->Position[0] - std::sin(a) * 200.0f, o->Position[1] + std::cos(a) * 200.0f,
                            o->Position[2]};
        SpawnEffect(EFFECT_FIRE_CIRCLE, p, o->Angle, blue, 0, o, -1, 0, 0, 0, 0.0f, -1);
    }
    SpawnEffect(EFFECT_FIRE_CIRCLE, o->Position, o->Angle, deep, 1, o, -1, 0, 0, 0, 0.0f, -1);
    SpawnEffect(EFFECT_GRAND_CRACK, o->Position, o->Angle, wave, 0, o, -1, 0, 0, 0, 2.0f, -1);
}

// Vavozuv's attacks: the hail of his first, the green breath of his second, the bursts of 7 and 8, his fall.
void VavozuvActionEffects(OBJECT* o, BmdModel* m) {
    // The effects are timed by animation frame, with no memory of having fired. A window such as
    // 3.7 to 4.0 therefore spawns its effects on each call that falls inside it, and widening it
    // multiplies them.
    const float f = o->AnimationFrame;
    float p[3];
    switch (o->CurrentAction) {
        case 3:
            // The hail falls around the local hero, not around the boss, so it needs a hero to
            // exist.
            if (f >= 3.7f && f <= 4.0f && g_pHero) {
                const float blue[3] = {0.2f, 0.4f, 1.0f};
                const float front[3] = {o->Position[0], o->Position[1] + 30.0f, o->Position[2]};
                SpawnEffect(EFFECT_MAGIC_MARK, front, o->Angle, blue, 0, o, -1, 0, 0, 0, 1.5f, -1);
                const float* hero = g_pHero->Object.Position;
                for (int i = 0; i < 20; ++i) {
                    const int kind = Random() % 2 == 0 ? 493 : 491;
                    // The scatter is centred 500 along x and 200 along y from the hero. Rolls of
                    // 10, 10 and 5 give a point at hero + (500, 200, 800).
                    const float at[3] = {(RandomFloat(20) - 10.0f) * 80.0f + hero[0] + 500.0f,
                                         (RandomFloat(20) - 10.0f) * 80.0f + hero[1] + 200.0f, hero[2] + 300.0f + RandomFloat(10) * 100.0f};
                    SpawnEffect(kind, at, o->Angle, blue, 1, nullptr, -1, 0, 0, 0, RandomFloat(10) / 5.0f + 1.0f, -1);
                }
            }
            break;
        case 4: {
            const float green[3] = {0.0f, 0.9f, 0.1f};
            // The breath at bone 0 comes with every call of this action, while the fan below waits
            // for frames 6.8 to 7.0.
            if (BonePoint(m, o, 0, nullptr, p)) {
                SpawnParticle(32288, p, o->Angle, green, 11, 2.0f, nullptr);
                SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, green, 52, 2.0f, nullptr);
            }
            if (f >= 6.8f && f <= 7.0f) {
                const float up[3] = {o->Position[0], o->Position[1], o->Position[2] + 100.0f};
                for (int i = 0; i < 5; ++i) {
                    // Five headings, 20 degrees apart, from 150 to 230 degrees past the boss's
                    // facing. With a facing of 0 the first is about (-10, -17.3, 0), and it is
                    // passed where the other effects take the object's angle.
                    const float a = (o->Angle[2] + 150.0f + 20.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
                    const float heading[3] = {-std::sin(a) * 20.0f, std::cos(a) * 20.0f, 0.0f};
                    SpawnEffect(EFFECT_MOON, up, heading, green, 1, nullptr, -1, 0, 0, 0, 0.4f, -1);
                }
            }
            break;
        }
        case 8:
            if (f >= 6.6f && f <= 7.0f) VavozuvBurst(o);
            break;
        case 7:
            if (f <= 3.0f) {
                const float blue[3] = {0.3f, 0.5f, 1.0f}, pink[3] = {1.0f, 0.8f, 0.8f}, dust[3] = {0.7f, 0.7f, 0.8f};
                float at[3];
                // Rolls a new point into the shared array, within 1000 units of the boss on x and
                // y. It is called before each falling piece so that the three come down apart.
                const auto place = [o, &at] {
                    at[0] = o->Position[0] + RandomFloat(2000) - 1000.0f;
                    at[1] = o->Position[1] + RandomFloat(2000) - 1000.0f;
                    at[2] = RandomFloat(100) + 500.0f;
                };
                place();
                SpawnEffect(491, at, o->Angle, blue, 2, nullptr, -1, 0, 0, 0, RandomFloat(20) / 5.0f + 2.0f, -1);
                place();
                SpawnEffect(493, at, o->Angle, blue, 2, nullptr, -1, 0, 0, 0, RandomFloat(10) / 5.0f + 0.5f, -1);
                place();
                SpawnEffect(EFFECT_FALLING_STONE, at, o->Angle, pink, 2, nullptr, -1, 0, 0, 0, RandomFloat(10) / 20.0f + 0.05f, -1);
                // No new roll here: the dust keeps the stone's point and moves at most 40 units
                // from it on each axis, so it appears beside the stone.
                at[0] += RandomFloat(80) - 40.0f;
                at[1] += RandomFloat(80) - 40.0f;
                SpawnParticle(32288 + Random() % 2, at, o->Angle, dust, 2, 1.0f, nullptr);
            }
            if (f >= 5.0f && f <= 7.0f) {
                // A new whole-number shake is picked on each call from frame 5 to 7. The other
                // frames of this action set it back to zero, so the two branches belong together.
                SetCameraShake(static_cast<float>(Random() % 4 - 2));
                if (f >= 5.6f && f <= 6.1f) {
                    VavozuvBurst(o);
                    PlaySoundEffect(706);
                }
            } else {
                SetCameraShake(0.0f);
            }
            break;
        case 6:
            // The values are the near and far half-widths, then the flash, ring, smoke and spark
            // scales. Each is twice what types 758 and 817 use in DrawMonsterEffects.
            if (f <= 8.0f) SpawnDeathBurst(o, m, {200, 250, 1.0f, 2.5f, 2.0f, 1.5f});
            break;
        default: break;
    }
}

// Sparks off the iron knight's joints, and the ice that bursts from them as it falls.
void IronKnightSparks(OBJECT* o, BmdModel* m) {
    float p[3];
    for (int bone : {20, 37, 45, 51}) {
        // Each joint sparks on about one call in six. The roll comes first, so the bone point is
        // worked out just for the joints that passed it.
        if (Random() % 6 >= 1 || !BonePoint(m, o, bone, nullptr, p)) continue;
        static const float kPale[3] = {0.8f, 0.8f, 0.8f}, kBlue[3] = {0.3f, 0.6f, 1.0f};
        const float* light = Random() % 3 == 0 ? kPale : kBlue;
        SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, light, 50, 1.0f, nullptr);
        SpawnParticle(32384 + Random() % 3, p, o->Angle, light, 2, 0.8f, nullptr);
    }
    // What follows belongs to the first frame of the fall: six shards from each of the four
    // joints, on each call made before the frame reaches 1.0.
    if (o->CurrentAction != 6 || o->AnimationFrame >= 1.0f) return;
    const float ice[3] = {0.3f, 0.5f, 1.0f};
    for (int bone : {20, 37, 45, 51}) {
        if (!BonePoint(m, o, bone, nullptr, p)) continue;
        for (int i = 0; i < 6; ++i) SpawnEffect(490 + Random() % 3, p, o->Angle, ice, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
    }
}

// The iron knight's second attack, by the ticks it has run: lightning gathers behind it, its hand's reach is
// kept as the attack point, the bolt runs out of the hand and shocks a live target, then the attack ends.
void IronKnightBolt(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!c) return;
    const int t = c->AttackTime;
    // In this function forward is (s, -k) and backward is (-s, k). At 90 degrees s is 1 and k is
    // 0, so the lightning starts 1400 towards negative x and the hand reaches 300 towards positive
    // x. Keep the signs in step in all three places.
    const float a = o->Angle[2] * 3.14159265f / 180.0f, s = std::sin(a), k = std::cos(a);
    if (t > 1 && t <= 8) {
        for (int i = 0; i < 3; ++i) {
            const float raised[3] = {o->Position[0], o->Position[1], o->Position[2] + 120.0f};
            float p[3];
            RandomOffsetPosition(raised, 300, p);
            p[0] -= 1400.0f * s;
            p[1] += 1400.0f * k;
            // Each ribbon begins and ends at the same point and gets the knight as its object.
            // Ticks 2 to 8 add three per call.
            SpawnRibbon(322, p, p, o->Angle, 2, o, 40.0f, -1, 0, 0, -1, nullptr, -1);
        }
    }
    float hand[3];
    if (!fortress::MatrixPoint(m, o, 26, nullptr, hand)) return;
    // Up to tick 8 the point follows the hand, 300 units ahead of it. After that it is left alone,
    // so the aim stays fixed while the bolt runs.
    if (t <= 8) {
        o->UserVector2[0] = hand[0] + 300.0f * s;
        o->UserVector2[1] = hand[1] - 300.0f * k;
        o->UserVector2[2] = hand[2];
    }
    if (t > 5 && t <= 12) {
        // The bolt moves out by 10 units a tick, from 80 at tick 6 to 140 at tick 12.
        const float reach = static_cast<float>(t - 8) * 10.0f + 100.0f;
        const float p[3] = {hand[0] + reach * s, hand[1] - reach * k, hand[2]};
        const float white[3] = {1.0f, 1.0f, 1.0f};
        SpawnEffect(EFFECT_SPEAR, p, o->Angle, white, 1, o, -1, 0, 0, 0, 0.0f, -1);
        OBJECT* target = fortress::TargetObject(c);
        // The target can be null. A live one is marked on ticks 10 to 12, later than the first
        // spears at tick 6, and each mark sets the counter back to 35.
        if (target && t > 9) target->UserByte4 = 35;  // the target's shock counter
    }
    // This comes after the spear step, so tick 12 still gets its last spear before the attack is
    // released.
    if (t > 11) {
        ReleaseCharacterAttack(c);
        SpawnEffect(EFFECT_COMBO, o->Position, o->Angle, o->Light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
    }
}

// The mammoth's stamp: frost puffs and rings at its foot, and a spray of ice.
void MammothStamp(OBJECT* o, BmdModel* m) {
    float p[3];
    // Without the foot's point there is nowhere to put the effects, so the whole stamp is dropped.
    if (!fortress::MatrixPoint(m, o, 28, nullptr, p)) return;
    const float frost[3] = {0.7f, 0.7f, 1.0f}, pale[3] = {0.9f, 0.9f, 0.9f}, ice[3] = {0.4f, 0.8f, 0.9f};
    for (int i = 0; i < 2; ++i) SpawnParticle(32260, p, o->Angle, frost, 7, 2.0f, nullptr);
    // Sub-type 13 is listed twice on purpose of the loop: two identical waves are spawned on top
    // of one of sub-type 8.
    for (int sub : {8, 13, 13}) SpawnEffect(EFFECT_SHOCK_WAVE, p, o->Angle, pale, sub, nullptr, -1, 0, 0, 0, 0.0f, -1);
    for (int i = 0; i < 60; ++i) SpawnEffect(490 + Random() % 3, p, o->Angle, ice, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
}

// Vavozuv's glowing eye, hands and orb.
void VavozuvGlow(OBJECT* o, BmdModel* m) {
    for (int i = 0; i < 3; ++i) m->Origin[i] = o->Position[i];
    // The pulse runs from 0 to 2 and repeats about every 1571 units of world time. It adds up to
    // 0.4 to the sprite sizes, 0.5 to the eye's light and 0.2 to the hands' light.
    const float wave = std::sin(g_fWorldTime * 0.004f) + 1.0f;
    const float q = wave * 0.2f, p0 = wave * 0.25f, r = wave * 0.1f;
    const int t = WorldTimeInt();
    const float eye[3] = {0.3f + p0, 0.6f + p0, 1.0f + p0}, hand[3] = {0.1f + r, 0.2f + r, 1.0f + r};
    const float ahead[3] = {0.0f, 10.0f, 0.0f};
    float p[3];
    if (BonePoint(m, o, 9, ahead, p))
        for (float size : {2.0f, 2.0f, 3.0f}) CreateBillboardSprite(32002, p, size + q, eye, o, 0.0f, 0);
    for (int bone : {70, 74}) {
        if (!BonePoint(m, o, bone, nullptr, p)) continue;
        CreateBillboardSprite(32002, p, 2.1f + q, hand, o, static_cast<float>(t) * 0.08f, 0);
        CreateBillboardSprite(32119, p, 1.8f + q, hand, o, 0.0f, 0);
    }
    if (BonePoint(m, o, 71, nullptr, p)) {
        // The orb's layers turn against each other: these two go backwards, the second twice as
        // fast as the first, while two of the layers below go forwards.
        CreateBillboardSprite(31764, p, 0.6f, hand, o, -static_cast<float>(t) * 0.1f, 0);
        CreateBillboardSprite(31764, p, 0.4f, hand, o, -static_cast<float>(t) * 0.2f, 0);
        CreateBillboardSprite(32002, p, 2.3f + q, hand, o, 0.0f, 0);
        CreateBillboardSprite(32114, p, 2.3f + q, hand, o, static_cast<float>(t) * 0.08f, 0);
        CreateBillboardSprite(32119, p, 2.3f + q, hand, o, static_cast<float>(t) * 0.15f, 0);
        SpawnParticle(PARTICLE_SPARK03, p, o->Angle, hand, 11, 1.5f, nullptr);
    }
    if (BonePoint(m, o, 72, nullptr, p)) {
        CreateBillboardSprite(32002, p, 1.8f + q, hand, o, 0.0f, 0);
        CreateBillboardSprite(32119, p, 1.3f + q, hand, o, 0.0f, 0);
    }
}

// The three eggs of a cluster: copies beside and beyond the egg itself, each glowing at its own bones
// while whole and fading through its shell as it breaks.
void DrawEggCluster(OBJECT* o, BmdModel* m) {
    // The spacing between the copies: 60 for type 761, 100 for the other clusters.
    const float d = o->Type == 761 ? 60.0f : 100.0f;
    const float home[2] = {o->Position[0], o->Position[1]};
    static const int kGlowBones[3][3] = {{57, -1, -1}, {95, 115, -1}, {95, 115, 173}};
    // The row is picked by type, so this function expects 761, 762 or 763. They glow at one, two
    // and three bones, and -1 ends a row early.
    const int* glow = kGlowBones[o->Type - 761];
    // Swings between 0.2 and 1.2, so the glow dims but never goes out.
    const float g = (std::sin(g_fWorldTime * 0.004f) + 1.2f) * 0.5f + 0.1f;
    const float light[3] = {0.1f * g, 0.6f * g, 0.7f * g};
    for (int copy = 0; copy < 3; ++copy) {
        // Copy 0 stands at +d on x, copy 1 at +d on both axes and copy 2 at home. The object's
        // real position is borrowed for this, because the model is prepared from the object for
        // each copy.
        o->Position[0] = copy < 2 ? home[0] + d : home[0];
        o->Position[1] = copy == 1 ? home[1] + d : home[1];
        if (!PrepareObjectModel(o, true, 0, 0)) continue;
        if (o->CurrentAction == 6) {
            for (int n : {0, 1, 2}) Mesh(o, m, n, 0x2);
            // The shell's light falls as the animation runs: 1.0 at frame 5, 0.5 at frame 12.5 and
            // 0 at frame 20. The glow sprites are skipped while the egg breaks.
            m->RenderMesh(3, 0x42, o->Alpha, 3, (20.0f - o->AnimationFrame) / 15.0f, o->BlendMeshScrollU,
                          o->BlendMeshScrollV);
            continue;
        }
        m->RenderBody(0x2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                      o->HiddenMesh);
        for (int i = 0; i < 3 && glow[i] >= 0; ++i) {
            float p[3];
            if (!BonePoint(m, o, glow[i], nullptr, p)) continue;
            CreateBillboardSprite(32002, p, 3.0f, light, o, 0.0f, 0);
            if (Random() % 100 == 0) SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, light, 33, 1.0f, nullptr);
        }
    }
    // Puts the real position back. The loop must not return early, or the egg would stay where the
    // last copy was drawn.
    o->Position[0] = home[0];
    o->Position[1] = home[1];
}

}  // namespace

namespace VORN4A {

// Picks the mesh passes by monster type. The passes of a type are layered, with later ones drawn
// over earlier ones, so their order is part of the look. Types not named here go to the egg
// cluster.
void CGM_Rezedaz::DrawMonsterMesh(OBJECT* o, BmdModel* m) {
    const int dying = o->CurrentAction == 6;
    switch (o->Type) {
        case 755: case 758: case 817: Mesh(o, m, 0, 0x2); Mesh(o, m, 1, 0x42); break;
        case 756: case 815:
            m->RenderBody(0x2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                          o->HiddenMesh);
            Mesh(o, m, 1, 0x10040);
            break;
        case 757: case 816:
            if (dying) break;  // only its shattered pieces are seen
        {
            // Pairs of mesh and flags, drawn from left to right. Meshes 1 and 3 each get a plain
            // pass first and then two more on top.
            static const int kPasses[8][2] = {{0, 0x2}, {1, 0x2}, {1, 0x42}, {1, 0x20042},
                                              {2, 0x2}, {3, 0x2}, {3, 0x42}, {3, 0x46}};
            m->Light[0] = m->Light[1] = m->Light[2] = 1.0f;
            for (const auto& pass : kPasses) Mesh(o, m, pass[0], pass[1]);
            break;
        }
        case 759: case 818:
            Mesh(o, m, 0, 0x2);
            // A falling knight keeps just the plain pass of mesh 0; the pulsing layers and the
            // whole of mesh 1 are left out.
            if (dying) break;
            // The blend light pulses between 0.2 and 1.0, so this layer never vanishes.
            m->RenderMesh(0, 0x42, o->Alpha, 0, (std::sin(g_fWorldTime * 0.01f) + 1.0f) * 0.4f + 0.2f,
                          o->BlendMeshScrollU, o->BlendMeshScrollV, 32398);
            m->RenderMesh(1, 0x2, 0.4f, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
            m->RenderMesh(1, 0x42, o->Alpha, 1, 0.7f, o->BlendMeshScrollU, o->BlendMeshScrollV);
            m->RenderMesh(1, 0x44, 0.5f, 1, 0.5f, o->BlendMeshScrollU, o->BlendMeshScrollV);
            break;
        case 760: {
            for (int n : {0, 1, 2}) Mesh(o, m, n, 0x2);
            Mesh(o, m, 3, 0x42);
            Mesh(o, m, 4, 0x2);
            // Scrolls both texture axes together, from 0 to just under 2, so a time of 7500 gives
            // 1.5. The jump back to 0 spans two whole texture lengths and does not show on a
            // repeating texture.
            const float d = static_cast<float>(WorldTimeInt() % 10000) * 0.0002f;
            m->RenderMesh(5, 0x42, o->Alpha, 5, o->BlendMeshLight, d, d);
            Mesh(o, m, 4, 0x1042);
            const float glow = (std::sin(g_fWorldTime * 0.002f) + 1.0f) * 0.5f;
            // The same pass four times over, to build up a stronger glow than one pass with a
            // light of at most 1 gives.
            for (int i = 0; i < 4; ++i)
                m->RenderMesh(0, 0x42, o->Alpha, 0, glow, o->BlendMeshScrollU, o->BlendMeshScrollV, 32396);
            // The boss's look follows the detail state: from 3 he gains these two layers, and
            // DrawMonsterEffects adds red smoke from 4.
            if (m_byBossDetailState >= 3) {
                m->RenderMesh(1, 0x10042, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU,
                              o->BlendMeshScrollV, 32276);
                Mesh(o, m, 1, 0x1042);
            }
            Mesh(o, m, 3, 0x42);
            break;
        }
        default: DrawEggCluster(o, m); break;
    }
}

bool CGM_Rezedaz::DrawMonsterEffects(OBJECT* o, BmdModel* m) {
    // Type numbers are matched only inside the Rezedaz worlds, and a missing model ends the step
    // before any bone is read.
    if (!IsRezedazWorld() || !m) return false;
    float p[3];
    switch (o->Type) {
        case 755: DrawIceWalkerEffects(o, m); break;
        case 758: case 817:
            if (o->CurrentAction == 6 && o->AnimationFrame <= 8.0f)
                SpawnDeathBurst(o, m, {100, 125, 0.5f, 1.25f, 1.0f, 0.75f});
            if ((o->CurrentAction == 3 || o->CurrentAction == 4) && o->AnimationFrame >= 1.7f &&
                o->AnimationFrame <= 2.0f && BonePoint(m, o, 19, nullptr, p)) {
                static const float kBlue[3] = {0.4f, 0.6f, 1.0f}, kGreen[3] = {0.0f, 0.9f, 0.1f};
                // Both attacks spray from the same bone in the same frames; the colour alone tells
                // them apart, blue for action 3 and green for action 4.
                SpawnEffect(EFFECT_SPRAY, p, o->Angle, o->CurrentAction == 3 ? kBlue : kGreen, 0, nullptr, -1, 0, 0, 0, 1.0f, -1);
            }
            break;
        case 761: case 762: case 763:
            if (o->CurrentAction == 6 && o->AnimationFrame <= 12.0f) {
                const float blue[3] = {0.2f, 0.4f, 1.0f};
                // The 100 on x moves the puff towards the copies that DrawEggCluster draws beside
                // the egg, since the object's position is that of the home egg alone.
                const float at[3] = {o->Position[0] + 100.0f + static_cast<float>(Random() % 60 - 30),
                                     o->Position[1] + static_cast<float>(Random() % 60 - 30),
                                     o->Position[2] + static_cast<float>(Random() % 20 - 10)};
                SpawnParticle(PARTICLE_SMOKE01, at, o->Angle, blue, 11, 1.2f, nullptr);
                if (Random() % 2 == 0) {
                    const float near[3] = {o->Position[0] + static_cast<float>(Random() % 200 - 100),
                                           o->Position[1] + static_cast<float>(Random() % 200 - 100), o->Position[2]};
                    SpawnEffect(EFFECT_CLOUD_PATCH, near, o->Angle, blue, 0, nullptr, -1, 0, 0, 0, 1.0f, -1);
                }
            }
            break;
        // The stamp's window is one animation step wide, so it strikes as the frame passes 8 and
        // not through the rest of the attack.
        case 756: case 815:
            if (o->CurrentAction == 4 && fortress::InFrame(o, 8.0f, 8.0f + fortress::ActionSpeed(m, o)))
                MammothStamp(o, m);
            if (o->CurrentAction == 6) {
                // The smoke below takes its colour from the object's light, so that is set to
                // white first.
                o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
                // The tail and spine bones the mammoths register under their names, in that order.
                static const int kNumbers[] = {45, 6, 7, 3, 4, 5};
                // Odd and even places in the list get different smoke: bones 45, 7 and 4 use
                // sub-type 53, and bones 6, 3 and 5 use sub-type 3. Reordering the list would
                // change which bone gets which.
                for (int i = 0; i < 6; ++i)
                    if (BonePoint(m, o, kNumbers[i], nullptr, p))
                        SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, o->Light, i % 2 ? 3 : 53, 3.5f, nullptr);
            }
            break;
        case 760:
            VavozuvActionEffects(o, m);
            if (m_byBossDetailState >= 4 && m_byBossDetailState <= 8) {
                // The smoke grows with the detail state: 0.5 at 4 and 5, 1.0 at 6, 1.5 at 7 and 8.
                const float s = m_byBossDetailState <= 5 ? 0.5f : m_byBossDetailState == 6 ? 1.0f : 1.5f;
                const float red[3] = {1.0f, 0.1f, 0.1f};
                if (Random() % 2 == 0) {
                    for (int bone : {34, 52}) {
                        if (!BonePoint(m, o, bone, nullptr, p)) continue;
                        SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, red, 50, s, nullptr);
                        SpawnParticle(32384 + Random() % 3, p, o->Angle, red, 0, s, nullptr);
                    }
                }
                // Still inside the range above, so this means states 7 and 8. It skips the coin
                // toss and adds its particles on each call, sized by the boss's own scale.
                if (m_byBossDetailState >= 7)
                    for (int bone : {34, 52})
                        if (BonePoint(m, o, bone, nullptr, p)) SpawnParticle(32392, p, o->Angle, red, 0, o->Scale, nullptr);
            }
            break;
        default: break;
    }
    return false;
}

void CGM_Rezedaz::DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!m || (o->Type != 757 && o->Type != 816)) return;
    // The giant's trail is limited to the swing itself, frames 3 to 8 of either attack. The knight
    // and the boss draw theirs from DrawMonsterSkill with no such limit.
    if ((o->CurrentAction == 3 || o->CurrentAction == 4) && o->AnimationFrame >= 3.0f && o->AnimationFrame <= 8.0f)
        SampledTrail(c, o, m, 35, 36, 10, 10.0f, kIce, 0);
}

bool CGM_Rezedaz::DrawMonsterSkill(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!m) return true;
    switch (o->Type) {
        case 757: case 816:
            if (o->CurrentAction == 4 && o->AnimationFrame > 7.4f && o->AnimationFrame < 7.7f)
                SpawnRingOfBursts(o->Position, 5);
            // The value 100 is the sign that the giant has not shattered yet; ShatterIceGiant
            // replaces it, so later calls in the same fall pass by.
            if (o->CurrentAction == 6 && o->UserInt2 == 100) ShatterIceGiant(o, m);
            break;
        case 759: case 818:
            SampledTrail(c, o, m, 35, 36, 10, 10.0f, kIce, 3);
            IronKnightSparks(o, m);
            // The bolt counts attack ticks rather than animation frames, so it has to be called
            // throughout action 4 for its stages to follow one another.
            if (o->CurrentAction == 4) IronKnightBolt(c, o, m);
            break;
        case 760:
            SampledTrail(c, o, m, 69, 73, 10, 10.0f, kIce, 0);
            VavozuvGlow(o, m);
            break;
        default: break;
    }
    return true;
}

}  // namespace VORN4A
