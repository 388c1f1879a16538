// The Durizi Ridazi worlds' scenery, NPC and spirit visuals, sounds, trails and attack choice.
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
#include "data/world_number.h"
#include "platform/clock.h"
#include "world/upcalls.h"
#include "world_behaviours/emitters.h"
#include "world_behaviours/fortress_steps.h"
#include "world_behaviours/upcalls.h"
#include "world_behaviours/world_hooks.h"

namespace {

using fortress::ParticleAt;
using fortress::Sprite;

// Draws and sounds the scenery, NPCs and spirits of an event world, each hook choosing its work by
// type number. Scenery goes through particle helpers such as Mist and Torch, while creatures take
// points from their bones and tie effects to the current action and frame. What has already been
// shown is remembered in the statue's UserWord2 and in the two scored flags, which SpawnMonster
// resets. The drawing hooks know a spirit by its object type, 733 to 735, but the tick and action
// hooks go by MonsterType.
bool InEventWorld() { return g_MapManager.IsCursedTemple(); }
// Swings between -1 and 1 with the world time, so callers add 1 where they need a value that isn't
// negative.
float Wave(float k) { return std::sin(g_fWorldTime * k); }
// A whole number from 0 to n - 1 as a float, while Random() isn't negative; Chance(80) - 40
// therefore spreads from -40 to 39.
float Chance(int n) { return static_cast<float>(Random() % n); }

// Takes a monster type, not a model number. The third of each group of three matches: 388, 391 and
// so on up to 403.
bool IsPoisonSpirit(int type) { return type >= 386 && type <= 403 && (type - 386) % 3 == 2; }

// False means there is no point to use, so callers skip the effect; RelicBoxScored instead fills
// the point beforehand.
bool Bone(BmdModel* m, OBJECT* o, int bone, float out[3], const float* offset = nullptr) {
    return fortress::MatrixPoint(m, o, bone, offset, out);
}

void SetColour(float out[3], float r, float g, float b) { out[0] = r, out[1] = g, out[2] = b; }

// The mist emitters: particle 32146 at the object, of its scale, owned by it.
void Mist(OBJECT* o, const float light[3], int subType, int type = 32146) {
    ParticleAt(type, o->Position, subType, o->Scale, light, o, o);
}

// The mist's default particle is replaced by 31763, and a sprite sized by the object's scale sits
// 20 above its position.
void Torch(OBJECT* o, const float light[3]) {
    Mist(o, light, 0, 31763);
    const float p[3] = {o->Position[0], o->Position[1], o->Position[2] + 20.0f};
    Sprite(32002, p, 6.0f * o->Scale, light, o);
}

// The fire bowl flickers in a short window that moves at random within each half second.
void FireBowl(OBJECT* o) {
    const int t = static_cast<int>(platform::TimeGetTime() % 500);
    const int s = Random() % 485;
    const int from = s + Random() % 5;
    const int to = s + Random() % 10 + 5;
    // The window is drawn afresh on each call. Its start is at most s + 4 and its end at least s +
    // 5, so it is never empty; it lasts 7.5 ms on average out of 500, which lets about 1.5 percent
    // of the calls through.
    if (t < from || t >= to) return;
    float light[3];
    SetColour(light, 1.0f, 0.8f, 0.8f);
    for (int i = 0; i < 4; ++i) fortress::Effect(420, o->Position, 0, light, o, o);
    fortress::Effect(420, o->Position, 1, light, o, o);
    SetColour(light, 0.7f, 0.7f, 0.8f);
    // One of two neighbouring particle types, 32288 or 32289, is chosen for each burst.
    const int kind = 32288 + Random() % 2;
    float p[3] = {o->Position[0], o->Position[1], o->Position[2]};
    p[0] += Chance(80) - 40.0f;
    p[1] += Chance(80) - 40.0f;
    ParticleAt(kind, p, 2, 1.0f, light, o);
    SetColour(light, 0.9f, 0.0f, 0.0f);
    ParticleAt(PARTICLE_SMOKE01, o->Position, 0, 1.5f, light, o);
}

// A faint strength from 0.03 to 0.093: a draw of 5 gives 0.065, which Teal turns into a green of
// about 0.045.
float TealH() { return Chance(10) * 0.007f + 0.03f; }
void Teal(OBJECT* o, float h) {
    const float light[3] = {0.2109375f * h, 0.69140625f * h, 0.5859375f * h};
    Mist(o, light, 15);
}
void Violet(OBJECT* o, float h) {
    const float light[3] = {0.86328125f * h, 0.47265625f * h, 0.78515625f * h};
    Mist(o, light, 15);
}

// The spirits' action sounds while the frame is at the start of the action.
void SpiritSounds(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!InEventWorld()) return;
    const float f = o->AnimationFrame;
    // The window is 0.2 wider than one step of the action's speed, so a frame that advances by
    // that step can't jump over it and miss the sound.
    if (!(f > 0.5f && f < 0.7f + fortress::ActionSpeed(m, o))) return;
    const bool lightningOrIce = o->Type == 733 || o->Type == 734;
    const int action = o->CurrentAction;
    int sound = 0;
    // A sound of 0 stands for silence: the poison spirit has none for action 0, while the other
    // two play 740 there.
    if (lightningOrIce) sound = action == 0 ? 740 : action == 2 ? 741 : action == 6 ? 743 : 0;
    else sound = action == 2 ? 741 : action == 6 ? 747 : 0;
    if (sound) PlaySoundEffect(sound);
    // Skill 14 is tested apart from the action, so its sound can play on top of the one above.
    if (c && c->Skill == 14) PlaySoundEffect(lightningOrIce ? 742 : 746);
}

// The array reference fixes the list at six bones. A bone that yields no point is passed over and
// the rest still spark.
void DeathSparks(BmdModel* m, OBJECT* o, const int (&bones)[6], const float light[3]) {
    float p[3];
    for (int b : bones)
        if (Bone(m, o, b, p)) ParticleAt(32104, p, 3, 0.5f, light, o);
}

// The spirits' head: two turning sprites at bone 8.
void SpiritHead(BmdModel* m, OBJECT* o, const float light[3], float inner, float outer) {
    const float offset[3] = {-2.0f, 14.0f, 0.0f};
    float p[3];
    if (!Bone(m, o, 8, p, offset)) return;
    // The two sprites turn in opposite directions, the outer one nearly four times as fast.
    Sprite(32114, p, inner, light, o, -g_fWorldTime * 0.08f);
    Sprite(32005, p, outer, light, o, g_fWorldTime * 0.3f);
}

// Shared by the lightning and ice spirits; the poison spirit passes its own six bones in
// DrawMonsterSkill.
constexpr int kSpiritDeathBones[6] = {7, 2, 14, 38, 73, 78};

void LightningSpirit(BmdModel* m, OBJECT* o) {
    const float light[3] = {0.6f, 0.0f, 0.0f};
    SpiritHead(m, o, light, 0.5f, 0.6f);
    // The hands stay lit for as long as action 3 or 4 lasts, since no frame is tested and each
    // call emits again.
    if (o->CurrentAction == 3 || o->CurrentAction == 4) {
        float p[3];
        // The two hands differ on purpose of the table: bone 17 throws three bolts a call and bone
        // 41 four.
        const struct { int bone, bolts; } hands[] = {{17, 3}, {41, 4}};
        for (const auto& hand : hands) {
            if (!Bone(m, o, hand.bone, p)) continue;
            for (int i = 0; i < hand.bolts; ++i) fortress::Effect(MODEL_LIGHTNING, p, 2, light, o, o);
            ParticleAt(32260, p, 4, 1.0f, light, o);
            Sprite(32002, p, 3.0f, light, o);
        }
    } else if (o->CurrentAction == 6) {
        DeathSparks(m, o, kSpiritDeathBones, light);
    }
}

// Built like LightningSpirit with the same hand and death bones, but with a spark in place of the
// bolts.
void IceSpirit(BmdModel* m, OBJECT* o) {
    const float light[3] = {0.4f, 0.4f, 1.0f};
    SpiritHead(m, o, light, 0.9f, 0.8f);
    if (o->CurrentAction == 3 || o->CurrentAction == 4) {
        float p[3];
        for (int bone : {17, 41}) {
            if (!Bone(m, o, bone, p)) continue;
            Sprite(32002, p, 3.0f, light, o);
            ParticleAt(32260, p, 4, 0.8f, light, o);
            // The wave moves the size by only 0.01 either way, between 0.69 and 0.71.
            ParticleAt(PARTICLE_SPARK03, p, 15, 0.7f + 0.01f * Wave(0.002f), light, o);
        }
    } else if (o->CurrentAction == 6) {
        DeathSparks(m, o, kSpiritDeathBones, light);
    }
}

void EventNpcSparkle(BmdModel* m, OBJECT* o) {
    if (o->CurrentAction != 1) return;
    const float a = fortress::ActionSpeed(m, o), f = o->AnimationFrame;
    float p[3];
    if (!Bone(m, o, 22, p)) return;
    // Covers nearly the whole gesture, so the sparkle is renewed on each call until the frame
    // passes 8.5 plus one step.
    if (f > 0.5f && f < 8.5f + a) {
        const float pale[3] = {0.8f, 0.8f, 1.0f};
        ParticleAt(32004, p, 2, 0.7f, pale, o);
        float random[3];
        // Each channel is drawn on its own, from 0 to 0.99, so the colour changes with every
        // particle.
        for (float& c : random) c = Chance(100) * 0.01f;
        ParticleAt(PARTICLE_SHINY01, p, 3, 0.8f, random, o);
    }
    // A short pulse inside the longer window above: its particle is added to the sparkle and
    // doesn't replace it.
    if (f > 7.3f && f < 7.5f + a) {
        const float light[3] = {0.7f, 0.7f, 1.0f};
        ParticleAt(32312, p, 3, 0.7f, light, o);
    }
}

void BlueNpcGlow(BmdModel* m, OBJECT* o) {
    const float blue[3] = {0.4f, 0.4f, 1.0f};
    float p[3];
    for (int b : {34, 48, 49, 20, 45, 19, 44, 22, 21, 47, 46})
        if (Bone(m, o, b, p)) Sprite(32002, p, 0.7f, blue, o);
    const float dark[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        const float x = Chance(120), y = Chance(70);
        // Two random bits choose the quadrant: 0 keeps both offsets, 1 turns x round, 2 turns y
        // and 3 both. The motes thus fall on all sides of bone 1 though Chance gives no negative
        // numbers.
        const int signs = Random() % 4;
        const float offset[3] = {(signs & 1) ? -x : x, (signs & 2) ? -y : y, Chance(50)};
        if (Bone(m, o, 1, p, offset)) ParticleAt(32260, p, 0, 0.7f, dark, o);
    }
}

// The statue breaks once in its life when it falls (action 6); standing, it glows blue at its top.
void Statue(BmdModel* m, OBJECT* o) {
    float p[3];
    if (o->CurrentAction == 6) {
        // UserWord2 is the latch that keeps the burst from repeating while action 6 goes on. It is
        // set only after bone 13 gave a point, so a failed lookup leaves the burst for a later
        // call.
        if (o->UserWord2 != 0 || !Bone(m, o, 13, p)) return;
        o->UserWord2 = 1;
        SetCameraShake(static_cast<float>(Random() % 16 - 8) * 0.1f);
        const float white[3] = {1.0f, 1.0f, 1.0f};
        const float top[3] = {p[0], p[1], p[2] + 250.0f};
        fortress::Effect(422, top, 0, white, o, o);
        for (int i = 0; i < 60; ++i) {
            // Each piece starts again from the bone's point, so the offsets don't add up from one
            // to the next: up to 40 to either side and 0 to 249 above.
            float at[3] = {p[0], p[1], p[2]};
            at[0] += Chance(80) - 40.0f;
            at[1] += Chance(80) - 40.0f;
            at[2] += Chance(250);
            fortress::Effect(421, at, 0, white, o, o);
        }
        const float grey[3] = {0.5f, 0.5f, 0.5f};
        for (int i = 0; i < 160; ++i) {
            float at[3] = {p[0], p[1], p[2]};
            at[0] += Chance(140) - 70.0f;
            at[1] += Chance(140) - 70.0f;
            // The smoke reaches from 100 below the bone to 299 above it, a taller and wider cloud
            // than the pieces.
            at[2] += Chance(400) - 100.0f;
            ParticleAt(PARTICLE_SMOKE01, at, 48, 1.0f, grey, o);
        }
        return;
    }
    float light[3];
    // Only the blue flickers, between 0.4, 0.5 and 0.6.
    SetColour(light, 0.2f, 0.3f, 0.4f + 0.1f * Chance(3));
    if (Bone(m, o, 13, p)) {
        ParticleAt(32132, p, 0, 0.15f, light, o);
        // The point is moved after the first particle, so only the larger flare sits 30 higher.
        p[2] += 30.0f;
        ParticleAt(PARTICLE_FLARE01, p, 1, 8.0f, light, o);
    }
    SetColour(light, 0.2f, 0.1f, 0.0f);
    if (Bone(m, o, 14, p)) ParticleAt(PARTICLE_FLARE01, p, 1, 4.0f, light, o);
}

// A relic box shows its side's score once after a score message raised it.
void RelicBoxScored(BmdModel* m, OBJECT* o, uint8_t& scored, int bone, const float glow[3], const float ring[3],
                    int subType) {
    if (!scored) return;
    // The object's own position goes in first because the result of Bone isn't tested here.
    float p[3] = {o->Position[0], o->Position[1], o->Position[2]};
    Bone(m, o, bone, p);
    fortress::Effect(EFFECT_FLARE, p, subType, glow, o);
    fortress::Effect(EFFECT_MAGIC_GROUND1, o->Position, 8, ring, o);
    // The flag is a reference to a member of the hooks, so clearing it ends the display until it
    // is raised again.
    scored = 0;
}

// Supplies the object's own alpha and blend values, so callers name only the mesh, the flags and,
// if need be, a texture. Draws that need other blend values call RenderMesh directly.
void Mesh(BmdModel* m, OBJECT* o, int mesh, int flags, int texture = -1) {
    m->RenderMesh(mesh, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                  texture);
}

}  // namespace

bool CursedTemple::SetupWorldObject(OBJECT*) { return false; }

// Answers true for each type in the event world, even one that emits nothing. The random tests
// thin the mist out per call, so its density depends on how often objects are drawn.
bool CursedTemple::DrawWorldObjectEffects(OBJECT* o, BmdModel*) {
    if (!InEventWorld()) return false;
    switch (o->Type) {
        case 54: {
            // Written to the object itself, so the grey light stays on it after this call.
            SetColour(o->Light, 0.15f, 0.15f, 0.15f);
            const float p[3] = {o->Position[0], o->Position[1], o->Position[2] - 100.0f};
            ParticleAt(PARTICLE_LIGHT_MOTE, p, 0, 1.0f, o->Light, o);
            ParticleAt(PARTICLE_LIGHT_MOTE, p, 3, 1.0f, o->Light, o);
            break;
        }
        case 70: if (Random() % 3 == 0) Teal(o, TealH()); break;
        case 71: if (Random() % 3 == 0) Violet(o, TealH()); break;
        case 72:
            if (Random() % 3 == 0) {
                // One strength is drawn for both colours, so the teal and the violet rise and fade
                // together.
                const float h = TealH();
                Teal(o, h);
                Violet(o, h);
            }
            break;
        case 73:
            if (Random() % 3 == 0) {
                // Runs from 0.03 to 0.048, which the factor 1.2 turns into a grey of 0.036 to
                // about 0.058.
                const float h = Chance(10) * 0.002f + 0.03f;
                const float light[3] = {1.2f * h, 1.2f * h, 1.2f * h};
                Mist(o, light, 15);
            }
            break;
        case 74:
            if (Random() % 2 == 0) {
                const float dark[3] = {0.0f, 0.0f, 0.0f};
                Mist(o, dark, 16);
            }
            break;
        case 75:
            // The rarest of the mists, one call in 35, with a strength anywhere from 0.03 to 0.48.
            if (Random() % 35 == 5) {
                const float h = Chance(10) * 0.05f + 0.03f;
                const float light[3] = {h, h, h};
                Mist(o, light, 0, 31761);
            }
            break;
        case 76: {
            // The flicker is in the red alone, about 0.71 to 1.70; the blue torch below does the
            // same with its blue.
            const float light[3] = {0.7058824f + Chance(100) * 0.01f, 0.2784314f, 0.21568628f};
            Torch(o, light);
            break;
        }
        case 77: {
            const float light[3] = {0.21484375f, 0.27734375f, 0.703125f + Chance(100) * 0.005f};
            Torch(o, light);
            break;
        }
        case 78: FireBowl(o); break;
        case 79:
            // Five particles a call, each with its own strength between 0.008 and 0.278, so the
            // layers differ.
            for (int i = 0; i < 5; ++i) {
                const float h = Chance(10) * 0.03f + 0.008f;
                const float light[3] = {0.390625f * h, 0.4296875f * h, 0.625f * h};
                Mist(o, light, 17);
            }
            break;
        default: break;
    }
    return true;
}

bool CursedTemple::DrawWorldObjectOverlay(OBJECT* o, BmdModel* m) {
    if (!InEventWorld() || !m) return false;
    // Only these four types get the extra body pass; others answer false with nothing drawn.
    if (o->Type != 64 && o->Type != 65 && o->Type != 66 && o->Type != 80) return false;
    m->RenderBody(0x42, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                  o->HiddenMesh);
    return true;
}

bool CursedTemple::DrawWorldObjectMesh(OBJECT* o, BmdModel* m, int) {
    if (!InEventWorld() || !m) return false;
    const float t = g_fWorldTime;
    switch (o->Type) {
        case 54:
            // The 2 stands where the overlay passes HiddenMesh, so mesh 2 is left out of the body
            // and drawn by itself on the next line. The blend light swings between 0.3 and 1.1.
            m->RenderBody(0x2, o->Alpha, o->BlendMesh, (Wave(0.002f) + 1.0f) * 0.4f + 0.3f, o->BlendMeshScrollU,
                          o->BlendMeshScrollV, 2);
            Mesh(m, o, 2, 0x42);
            return true;
        case 733: case 734:
            Mesh(m, o, 2, 0x2);
            // The light of this mesh swings from 0 to 6.4 and that of mesh 1 from 0 to 5.4, three
            // times as fast, so the two pulse out of step.
            m->RenderMesh(0, 0x42, t * 0.02f, 0, (Wave(0.002f) + 1.0f) * 3.2f, o->BlendMeshScrollU, o->BlendMeshScrollV);
            m->RenderMesh(1, 0x42, t * 0.02f, 0, (Wave(0.006f) + 1.0f) * 2.7f, o->BlendMeshScrollU, o->BlendMeshScrollV);
            m->RenderMesh(3, 0x42, t * 0.002f, 0, o->BlendMeshLight * 2.0f, -t * 0.002f, t * 0.02f);
            return true;
        case 1086:
            // The light is a field of the model, so the order counts: both passes over mesh 0 run
            // with it at 1, and the draws after the next change with it at 10.
            SetColour(m->Light, 1.0f, 1.0f, 1.0f);
            Mesh(m, o, 0, 0x4);
            Mesh(m, o, 0, 0x42);
            SetColour(m->Light, 10.0f, 10.0f, 10.0f);
            for (int mesh = 0; mesh < 3; ++mesh) Mesh(m, o, mesh, 0x2);
            m->RenderMesh(3, 0x42, o->Alpha, 3, o->BlendMeshLight, o->BlendMeshScrollU,
                          static_cast<float>(WorldTimeInt() % 2000) * 0.001f);
            return true;
        case 1088:
            // Its two glowing meshes; the common drawing of its body follows.
            m->RenderMesh(2, 0x42, o->Alpha, 5, Wave(0.002f) + 1.0f, o->BlendMeshScrollU, o->BlendMeshScrollV, 31755);
            m->RenderMesh(3, 0x42, o->Alpha, 2, (Wave(0.002f) + 1.0f) * 0.5f, 0.0f, 0.0f);
            return false;
        case 1089:
            // Nothing is drawn while the statue falls, yet the answer is true: the burst made in
            // Statue takes the place of the body.
            if (o->CurrentAction == 6) return true;
            for (int mesh : {0, 1, 3}) {
                Mesh(m, o, mesh, 0x2, o->HiddenMesh);
                Mesh(m, o, mesh, 0x42, o->HiddenMesh);
            }
            for (int mesh : {2, 4, 5}) Mesh(m, o, mesh, 0x42, o->HiddenMesh);
            return true;
        case 1090:
            Mesh(m, o, 0, 0x2, o->HiddenMesh);
            Mesh(m, o, 0, 0x42, o->HiddenMesh);
            Mesh(m, o, 1, 0x42, o->HiddenMesh);
            Mesh(m, o, 2, 0x42, o->HiddenMesh);
            Mesh(m, o, 2, 0x42, o->HiddenMesh);
            return true;
        case 1091:
            Mesh(m, o, 1, 0x2, o->HiddenMesh);
            Mesh(m, o, 1, 0x42, o->HiddenMesh);
            Mesh(m, o, 0, 0x42, o->HiddenMesh);
            Mesh(m, o, 0, 0x42, o->HiddenMesh);
            return true;
        default: return false;
    }
}

// Sets the height again on each call for the two NPC models, overriding whatever height they had.
bool CursedTemple::DrawMonsterEffects(OBJECT* o, BmdModel*) {
    if (!InEventWorld()) return false;
    if (o->Type == 1087) o->Position[2] = 225.0f;
    else if (o->Type == 1088) o->Position[2] = 250.0f;
    else return false;
    return true;
}

// The poison spirit's two arms: both pairs of bones for ten poses, then the second pair alone for ten more.
void CursedTemple::DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!InEventWorld() || !c || !m || !m->Bones || o->Type != 735) return;
    if (o->CurrentAction != 3 && o->CurrentAction != 4) return;
    const float light[3] = {1.0f, 0.2f, 0.5f};
    const float step = fortress::ActionSpeed(m, o);
    // The poses start one step behind the current frame and advance by a tenth of a step. With a
    // step of 0.5 at frame 4 they run from 3.5 to 4.45, and the eleventh is the current frame
    // itself.
    float frame = o->AnimationFrame - step;
    for (int i = 0; i < 20; ++i, frame += step / 10.0f) {
        // Each pose overwrites the shared matrices, so both arms must be read before the next one
        // is made; afterwards the matrices hold the last pose.
        m->AnimateBones(g_SharedBoneMatrices, frame, o->PriorAnimationFrame, o->PriorAction, o->Angle, o->HeadAngle,
                        false, true);
        float a[3], b[3];
        if (i < 10 && SharedBonePosition(m, 19, a) && SharedBonePosition(m, 21, b))
            AddWeaponSwingPoint(c, a, b, light, 1, false, 0);
        if (SharedBonePosition(m, 25, a) && SharedBonePosition(m, 27, b))
            AddWeaponSwingPoint(c, a, b, light, 1, false, 0);
    }
}

// Has no test of the world itself, so the visuals also show elsewhere; only the sounds are held
// back, by the test in SpiritSounds.
bool CursedTemple::DrawMonsterSkill(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!m) return false;
    if (o->Type == 733 || o->Type == 734 || o->Type == 735) SpiritSounds(c, o, m);
    switch (o->Type) {
        case 733: LightningSpirit(m, o); return true;
        case 734: IceSpirit(m, o); return true;
        case 735:
            if (o->CurrentAction == 6) {
                const float dark[3] = {0.0f, 0.0f, 0.0f};
                // The poison spirit has no head or hand effects here, only black sparks when it
                // dies.
                DeathSparks(m, o, {6, 2, 19, 25, 35, 40}, dark);
            }
            return true;
        case 1086: EventNpcSparkle(m, o); return true;
        case 1088: BlueNpcGlow(m, o); return false;
        case 1089: Statue(m, o); return true;
        case 1090: {
            const float glow[3] = {1.0f, 1.0f, 0.5f}, ring[3] = {0.9f, 0.7f, 0.4f};
            RelicBoxScored(m, o, m_bAlliedScored, 5, glow, ring, 1);
            return true;
        }
        case 1091: {
            const float glow[3] = {0.5f, 1.0f, 1.0f}, ring[3] = {0.7f, 0.8f, 0.9f};
            RelicBoxScored(m, o, m_bCultScored, 3, glow, ring, 2);
            return true;
        }
        default: return false;
    }
}

// A poison spirit's strike clouds its target and hisses.
bool CursedTemple::TickMonsterEffects(CHARACTER* c, OBJECT* o, BmdModel*) {
    if (!InEventWorld() || !c || !IsPoisonSpirit(c->MonsterType)) return false;
    // Repeats on each call while action 3 lasts. A spirit without a target still answers true, as
    // the result tells only that the type is handled.
    if (o->CurrentAction == 3 && c->TargetIndex != -1) {
        if (const float* target = fortress::TargetPosition(c)) {
            const float light[3] = {0.4f, 0.6f, 1.0f};
            for (int i = 0; i < 5; ++i) ParticleAt(PARTICLE_SMOKE01, target, 1, 1.0f, light, o);
            PlaySoundEffect(34);
        }
    }
    return true;
}

bool CursedTemple::PickMonsterAction(CHARACTER* c, OBJECT* o) {
    // Other monster types answer false, and no action is set for them here.
    if (!InEventWorld() || !c || !IsPoisonSpirit(c->MonsterType)) return false;
    return SetMonsterSkillAction(c, o);
}
