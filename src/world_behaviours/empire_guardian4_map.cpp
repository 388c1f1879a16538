// World 72, the fourth fortress world (and the world objects of 73 and 74): the boss with his five swords,
// the second warrior, the weekend gates, and the rest asked of the world-69 object first.
#include "world_behaviours/empire_guardian4_map.h"

#include <cmath>
#include <iterator>

#include "assets/bmd_model.h"
#include "assets/load_data.h"
#include "assets/monster_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "world/upcalls.h"
#include "world_behaviours/emitters.h"
#include "world_behaviours/empire_guardian1_map.h"
#include "world_behaviours/fortress_steps.h"
#include "world_behaviours/upcalls.h"

using namespace fortress;

namespace {

// Runs world 72's objects and monsters, asking the world-69 object first for spawning, action
// choice, visuals and sounds. The boss is driven by a table: his current action selects a row,
// which says which swords hover with him and which fly at the target. Two burst flags belong to
// the map, not to a monster; spawning clears them, PickMonsterAction raises them on skill 59, and
// UpdateMonsterVisuals shows the burst in action 7 and clears them. The sword models are loaded
// when the boss spawns, before his visuals need them.
constexpr int GL_REPEAT_WRAP = 0x2901;
constexpr int GL_NEAREST_FILTER = 0x2600;

GMEmpireGuardian1* Fortress() { return GetEmpireGuardian1Map(69); }
bool InWorld() { return g_MapManager.IsEmpireGuardian4(); }

// A row gives model, world, a range along each axis and the exact place, at a hundred units to a
// range step. In the first row 49 to 51 holds 5080 and 68 to 70 holds 6920. A moved gate needs its
// ranges and its place changed together.
const GatePlace kWeekendGates[] = {
    {796, 72, 49, 51, 68, 70, 5080, 6920, 1.0f},     {796, 72, 51, 53, 190, 192, 5270, 19120, 1.0f},
    {796, 72, 196, 198, 131, 133, 19750, 13220, 1.0f}, {797, 72, 80, 82, 68, 70, 8115, 6880, 0.8f},
    {797, 72, 31, 33, 89, 91, 3250, 9000, 0.9f},     {797, 72, 33, 35, 175, 177, 3470, 17600, 0.8f},
    {797, 72, 68, 70, 165, 167, 6915, 16650, 0.9f},  {797, 72, 155, 157, 131, 133, 15710, 13250, 0.9f},
    {797, 72, 223, 225, 158, 160, 22500, 16000, 0.8f}, {797, 72, 213, 215, 23, 25, 21480, 2430, 0.9f},
};

// The boss's swords are effect types 542 to 546, the model numbers their files are loaded into.
const char* const kSwordFiles[] = {"Boss_Karane_sword_left01", "Boss_Karane_sword_left02", "Boss_Karane_sword_right01",
                                   "Boss_Karane_sword_right02", "Boss_Karane_sword_main01"};

// File i goes into model 542 + i, so the order of kSwordFiles decides which sword a number means:
// 542 is the first left one, 546 the main one. Reordering the list would break the bits and
// numbers in kSwordActions.
void LoadSwordModels() {
    for (int i = 0; i < 5; ++i) g_LoadData.OpenModel(542 + i, "Data\\Monster\\", kSwordFiles[i]);
    for (int i = 0; i < 5; ++i) g_LoadData.OpenTexture(542 + i, "Monster\\", GL_REPEAT_WRAP, GL_NEAREST_FILTER);
}

// A sword's effect type and the bone of the boss from which it starts its flight.
struct Throw {
    int sword, bone;
};
struct SwordAction {
    int action;
    uint8_t resting;  // bit i: sword 542 + i stays with the boss
    float windowEnd;  // thrown swords leave in [0, windowEnd)
    int subType;
    Throw thrown[5];
    // Needed because thrown has a fixed length of five and its unused entries are zeros, not
    // swords.
    int throwCount;
};
// In each row the resting bits and the thrown list share out the five swords with no overlap. For
// action 3, 0x15 has bits 0, 2 and 4 set, so 542, 544 and 546 stay while 543 and 545 fly. Change
// one side and the other must follow, or a sword is shown twice or vanishes.
const SwordAction kSwordActions[] = {
    {3, 0x15, 0.5f, 1, {{543, 2}, {545, 10}}, 2},
    {4, 0x1A, 0.7f, 1, {{542, 4}, {544, 8}}, 2},
    {7, 0x1F, 0.0f, 1, {}, 0},
    {8, 0x00, 0.5f, 3, {{542, 4}, {544, 8}, {543, 2}, {545, 10}, {546, 6}}, 5},
    {9, 0x0F, 0.5f, 1, {{546, 6}}, 1},
};

// One sample of the second warrior's charged blade: an ember at its tip and a crackle drawn in to it
// from a random direction.
void BladeCrackle(OBJECT* o, BmdModel* m) {
    float p[3];
    // Reads the pose of the current sample, so this belongs inside a SampledPass; without the
    // bone, neither ember nor crackle appears.
    if (!SharedBonePosition(m, 61, p)) return;
    ParticleAt(PARTICLE_FIRE01, p, 0, 1.0f, o->Light, o);
    const float r[3] = {static_cast<float>(Random() % 360), 0.0f, static_cast<float>(Random() % 360)};
    mat34_t turn;
    EulerToMatrix(r, turn);
    // The arm is 100 to 199 units long and is turned by the random angles. Added to the tip, it
    // gives the ribbon's far end, so crackles of differing length close in from all round.
    const vec3_t reach = {0.0f, static_cast<float>(Random() % 100 + 100), 0.0f};
    vec3_t d;
    RotateVector(reach, turn, d);
    const float from[3] = {p[0] + d[0], p[1] + d[1], p[2] + d[2]};
    const float white[3] = {1.0f, 1.0f, 1.0f};
    SpawnRibbon(RIBBON_THUNDER_JOINT, from, p, r, 3, nullptr, 10.0f, 10, 10, 0, -1, white, -1);
}

}  // namespace

bool GMEmpireGuardian4::SetupWorldObject(OBJECT* o) {
    // The common setup has first say; only an object it declines is tested for type 10.
    if (SetupFortressObject(o)) return true;
    if (o->Type != 10) return false;
    o->UserInt1 = Random() % 50;  // its start delay in ticks
    return true;
}

bool GMEmpireGuardian4::TickWorldObject(OBJECT* o) {
    if (!InWorld()) return false;
    if (o->Type == 10) {
        if (o->UserInt1 > 0) {
            --o->UserInt1;
            // Both frames are held at 0 during the countdown, so there is no earlier pose to blend
            // from when the animation starts. With a delay of 3, three ticks are held and the
            // fourth runs freely. Random delays keep neighbouring objects out of step.
            o->AnimationFrame = o->PriorAnimationFrame = 0.0f;
        }
        // Answers false even after holding the frame, so type 10 is not claimed.
        return false;
    }
    return TickFortressObject(o, m_fSharedFrame, 0.64f, true);
}

bool GMEmpireGuardian4::DrawWorldObjectEffects(OBJECT* o, BmdModel* m) {
    if (!InWorld()) return false;
    if (o->Type == 158) {
        const float white[3] = {1.0f, 1.0f, 1.0f};
        ParticleAt(PARTICLE_SMOKE01, o->Position, 64, o->Scale, white, o, o);
        return true;
    }
    if (o->Type == 157) {
        // Returning true claims the object, so it does not go on to the common effects either.
        if (g_MapManager.WorldActive != 72) return true;  // the town's copies stay dark
        const float side[3] = {4.0f, 0.0f, 0.0f}, flat[3] = {0.0f, 0.0f, 0.0f};
        const float amber[3] = {0.9f, 0.5f, 0.0f}, ember[3] = {0.75f, 0.3f, 0.0f}, white[3] = {1.0f, 1.0f, 1.0f};
        float p[3];
        for (int bone : {22, 23, 25}) {
            if (!SharedBonePosition(m, bone, p, side)) continue;
            for (int i = 0; i < 5; ++i) {
                // Amber and a smaller ember at one point, five times over three bones: up to 30
                // particles a call. Sizes follow the object's scale.
                SpawnParticle(32394, p, flat, amber, 3, 0.2f * o->Scale, nullptr);
                SpawnParticle(32394, p, flat, ember, 3, 0.1f * o->Scale, nullptr);
            }
        }
        for (int bone : {26, 24, 21}) {
            if (!SharedBonePosition(m, bone, p, side)) continue;
            for (int i = 0; i < 4; ++i) ParticleAt(PARTICLE_SMOKE01, p, 65, 0.1f * o->Scale, white, o, o);
        }
        return true;
    }
    return DrawFortressObjectEffects(o, m, false);
}

bool GMEmpireGuardian4::DrawWorldObjectMesh(OBJECT* o, BmdModel* m, bool flag) {
    if (!InWorld() || !m) return false;
    if (Fortress()->DrawWorldObjectMesh(o, m, flag)) return true;
    // Reads the model's light at the moment of the call, so a case that wants its own light must
    // set it first.
    const auto body = [o, m] {
        m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                      o->HiddenMesh);
    };
    switch (o->Type) {
        case 96: case 97: case 100:
            m->Light[0] = m->Light[1] = m->Light[2] = 0.170382f;
            body();
            return true;
        // Monster models 774 and 775 are drawn here too, through the same method that is open to
        // other callers.
        case 774: case 775: return DrawGuardianMonsterMesh(o, m);
        case 796:
            // Must come before the draw, so that the gate is already in its place from the table
            // when it is rendered.
            SnapGate(o, g_MapManager.WorldActive, kWeekendGates, std::size(kWeekendGates));
            body();
            return true;
        case 797:
            // In action 6 the gate's body is no longer drawn, but it is still claimed.
            // DrawMonsterEffects shows effect 518 during that same action.
            if (o->CurrentAction == 6) return true;
            SnapGate(o, g_MapManager.WorldActive, kWeekendGates, std::size(kWeekendGates));
            body();
            return true;
        default: return false;
    }
}

bool GMEmpireGuardian4::DrawGuardianMonsterMesh(OBJECT* o, BmdModel* m) {
    if (o->Type == 774) {
        m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                      o->HiddenMesh);
        return true;
    }
    if (o->Type != 775) return false;
    for (int n = 0; n < 4; ++n)
        m->RenderMesh(n, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
    // The extra pass over mesh 3 needs a dim light of 0.3. The old light is saved and put back so
    // that later draws of this model are not darkened.
    const float saved[3] = {m->Light[0], m->Light[1], m->Light[2]};
    m->Light[0] = m->Light[1] = m->Light[2] = 0.3f;
    m->RenderMesh(3, 68, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
    for (int c = 0; c < 3; ++c) m->Light[c] = saved[c];
    return true;
}

void GMEmpireGuardian4::DrawWorldObjectOverlay(OBJECT* o, BmdModel* m, bool) {
    if (InWorld()) DrawFortressObjectOverlay(o, m);
}

void GMEmpireGuardian4::DrawScreenWeather() { Fortress()->DrawScreenWeather(); }
void GMEmpireGuardian4::EmitObjectSound(OBJECT* o) { Fortress()->EmitObjectSound(o); }

CHARACTER* GMEmpireGuardian4::SpawnMonster(int type, int tileX, int tileY, int key) {
    if (CHARACTER* c = Fortress()->SpawnMonster(type, tileX, tileY, key)) return c;
    struct Kind {
        int number;
        const char* name;
        float scale;
    };
    Kind k;
    switch (type) {
        case 504: k = {164, "\xB0\xA1\xB5\xE5\xB7\xD0\x20\xC4\xCC\xB9\xD9\xB3\xD7", 1.4f}; break;
        // Types 505 and 522 share number, name and scale, and so the same visuals and the same
        // burst flag.
        case 505: case 522: k = {165, "\xC1\xA6\xB8\xB0\xC6\xAE", 1.45f}; break;
        case 527: k = {186, "\xC1\xD6\xB8\xBB\x20\xC3\xA2\xBB\xEC\x20\xBC\xBA\xB9\xAE", 1.25f}; break;
        case 528: k = {187, "\xC1\xD6\xB8\xBB\x20\xBC\xBA\xB9\xAE", 1.25f}; break;
        default: return nullptr;
    }
    CHARACTER* c = GMEmpireGuardian1::CreateFortressMonster(k.number, k.name, k.scale, tileX, tileY, key);
    if (!c) return nullptr;
    OBJECT* o = &c->Object;
    switch (type) {
        case 504:
            // Effects 542 to 546 use these models, and UpdateMonsterVisuals asks for them as soon
            // as the boss is shown.
            LoadSwordModels();
            m_bBurst504 = 0;
            break;
        case 505: case 522: m_bBurst505 = 0; break;
        case 527: o->CastShadow = 0; break;
        case 528:
            o->CastShadow = 0;
            // Arms the one-time effect: DrawMonsterEffects waits for exactly 100 and lowers it to
            // 90.
            o->UserInt1 = 100;
            break;
        default: break;
    }
    return c;
}

bool GMEmpireGuardian4::DrawMonsterEffects(OBJECT* o, BmdModel* m) {
    if (!InWorld()) return false;
    if (Fortress()->DrawMonsterEffects(o, m)) return true;
    if (o->Type != 797) return false;
    if (o->CurrentAction == 6 && o->UserInt1 == 100) {
        // Any value but 100 would do to stop a repeat; with 90 the later calls of action 6 find
        // nothing to fire.
        o->UserInt1 = 90;
        const float ahead[3] = {200.0f, 0.0f, 0.0f};
        // Starts as the object's own position, which serves as the place of the effect if
        // MatrixPoint leaves p unwritten.
        float p[3] = {o->Position[0], o->Position[1], o->Position[2]};
        MatrixPoint(m, o, 0, ahead, p);
        Effect(518, p, 1, o->Light, o, o, 0);
    }
    return true;
}

void GMEmpireGuardian4::DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    // Only the models the world-69 object handles get trails here; those of model 775 come from
    // UpdateMonsterVisuals.
    if (o->Type == 776 || (o->Type >= 788 && o->Type <= 791)) Fortress()->DrawWeaponTrail(c, o, m);
}

bool GMEmpireGuardian4::DrawMonsterSkill(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (Fortress()->DrawMonsterSkill(c, o, m)) return true;
    if (!m) return false;
    float p[3];
    if (o->Type == 774) {
        for (int i = 0; i < 3; ++i) m->Origin[i] = o->Position[i];
        const float d = (Pulse(0.004f) + 1.0f) * 0.25f, k = (Pulse(0.004f) + 1.0f) * 0.2f;
        const float glow[3] = {0.9f + d, 0.3f + d, 0.2f + d};
        const float front[3] = {0.0f, 5.0f, 0.0f}, back[3] = {0.0f, -10.0f, 0.0f};
        if (BonePoint(m, o, 57, front, p)) {
            Sprite(32429, p, 1.5f + k, glow, o);
            Sprite(32429, p, 2.0f + k, glow, o);
        }
        const float red[3] = {1.0f, 0.0f, 0.0f};
        if (BonePoint(m, o, 57, back, p)) ParticleAt(PARTICLE_SPARK03, p, 10, 2.0f, red, o);
        Buff81Sparks(o, m);
        // The boss is left unclaimed although his glow has been drawn, unlike models 775 and 792,
        // which end with true.
        return false;
    }
    if (o->Type != 775 && o->Type != 792) return false;
    for (int i = 0; i < 3; ++i) m->Origin[i] = o->Position[i];
    // The cosine plus one runs from 0 to 2, so a size of 1.6 + w * 0.2 swings between 1.6 and 2.0.
    // One swing takes about 1571 units of g_fWorldTime.
    const float s = Pulse(0.004f) + 1.0f, w = std::cos(g_fWorldTime * 0.004f) + 1.0f;
    const float g1[3] = {0.6f + s * 0.05f, 0.2f + s * 0.05f, 0.1f + s * 0.05f};
    for (int bone : {50, 54, 59, 60, 53, 55, 56, 57})
        if (BonePoint(m, o, bone, nullptr, p)) Sprite(32002, p, 1.6f + s * 0.2f, g1, o);
    const float g2[3] = {0.9f + w * 0.1f, 0.1f + w * 0.1f, 0.6f + w * 0.1f};
    for (int bone : {29, 30, 31, 67, 66, 65, 9, 28, 64}) {
        // Bones 31 and 67 get smaller glows, from 0.96 up to 1.36 at the peak of the swing.
        const float size = (bone == 31 || bone == 67) ? 0.96f : 1.6f;
        if (BonePoint(m, o, bone, nullptr, p)) Sprite(32002, p, size + w * 0.2f, g2, o);
    }
    const float g3[3] = {0.9f + w * 0.25f, 0.1f + w * 0.25f, 0.4f + w * 0.25f};
    // The second round lays the same sprites on the same three points again, so they count double.
    for (int round = 0; round < 2; ++round)
        for (int bone : {7, 11, 33})
            if (BonePoint(m, o, bone, nullptr, p)) Sprite(32002, p, 1.3f + w * 0.2f, g3, o);
    if (BonePoint(m, o, 5, nullptr, p)) Sprite(32002, p, 2.3f + w * 0.2f, g3, o);
    Buff81Sparks(o, m);
    return true;
}

bool GMEmpireGuardian4::PickMonsterAction(CHARACTER* c, OBJECT* o) {
    if (!InWorld() || !c) return false;
    if (Fortress()->PickMonsterAction(c, o)) return true;
    const int skill = static_cast<uint16_t>(c->MonsterSkill);
    int action = 3;
    if (c->MonsterType == 504) {
        // A waiting burst outranks whatever skill has come in, so action 7 holds until the visuals
        // clear the flag.
        if (m_bBurst504) action = 7;
        else if (skill == 59) action = 7, m_bBurst504 = 1;
        else if (skill == 64) action = 4;
        else if (skill == 65) action = 8;
        else if (skill == 66) action = 9;
    } else if (c->MonsterType == 505) {
        if (m_bBurst505) action = 7;
        else if (skill == 55) action = 4;
        else if (skill == 59) action = 7, m_bBurst505 = 1;
        else if (skill == 61) action = 8;
    } else {
        // Type 522 ends here as well, with its MonsterSkill untouched: only 504 and 505 are
        // claimed by this code.
        return false;
    }
    SetAction(o, action, true);
    // Marks the skill as used; cast to 16 bits on the next pick it reads 65535, which gives the
    // plain action 3.
    c->MonsterSkill = -1;
    return true;
}

bool GMEmpireGuardian4::UpdateMonsterVisuals(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!InWorld() || !m) return false;
    if (Fortress()->UpdateMonsterVisuals(c, o, m)) return true;
    const int a = o->CurrentAction;
    if (o->Type == 774) {
        // Stands in for actions without a row, such as standing or walking: all five bits are set
        // and nothing is thrown. It also means row is never null.
        static const SwordAction kOther = {-1, 0x1F, 0.0f, 1, {}, 0};
        const SwordAction* row = &kOther;
        for (const SwordAction& r : kSwordActions)
            if (r.action == a) row = &r;
        for (int i = 0; i < 5; ++i)
            if (row->resting & (1 << i)) Effect(542 + i, o->Position, 0, o->Light, o, o, -1, o->Scale);
        // A thrown sword flies to the target; without a character at the target index none is thrown.
        const float* target = TargetPosition(c);
        if (target && InFrame(o, 0.0f, row->windowEnd)) {
            // The target's place travels in the argument where the resting swords pass o->Light,
            // so for thrown swords these three numbers are a position and not a colour.
            const float to[3] = {target[0], target[1], target[2]};
            for (int i = 0; i < row->throwCount; ++i) {
                float p[3];
                if (MatrixPoint(m, o, row->thrown[i].bone, nullptr, p))
                    Effect(row->thrown[i].sword, p, row->subType, to, o, o, -1, o->Scale);
            }
        }
        // Clearing the flag at once keeps the burst to a single call of an action that spans many.
        if (a == 7 && m_bBurst504) {
            Burst(o);
            m_bBurst504 = 0;
        }
        return true;
    }
    if (o->Type != 775 && o->Type != 792) return false;
    const float white[3] = {1.0f, 1.0f, 1.0f};
    if (a == 3 && InFrame(o, 7.5f, 10.8f)) {
        const float orange[3] = {1.0f, 0.5f, 0.2f};
        SampledPass(o, m, 14, 10.0f, [&](int) {
            // The two edges use separate keys, 1 and 2 against 11 and 12, so no trail key is
            // shared between them.
            for (int key : {1, 2}) ObjectTrailPoint(o, m, 61, 51, orange, 0, true, key, 30);
            for (int key : {11, 12}) ObjectTrailPoint(o, m, 52, 60, orange, 0, true, key, 30);
        });
    }
    if (a == 4 && o->AnimationFrame >= 3.0f && o->AnimationFrame <= 5.0f)
        Effect(EFFECT_SPARK_BALL, o->Position, 1, o->Light, o, o);
    // The crackle covers only the later part of the blade trail below: at frame 7 there is the
    // trail alone, at frame 9 both.
    if (a == 4 && InFrame(o, 8.0f, 10.1f)) SampledPass(o, m, 100, 10.0f, [&](int) { BladeCrackle(o, m); });
    if (a == 4 && InFrame(o, 6.0f, 10.1f)) SampledTrail(c, o, m, 61, 51, 40, 10.0f, white, 2, 0);
    // One flag serves all monsters of this look, so the first of them in action 7 uses up the
    // burst.
    if (a == 7 && m_bBurst505) {
        Burst(o);
        m_bBurst505 = 0;
    }
    if (a == 8 && o->AnimationFrame >= 0.2f && o->AnimationFrame <= 1.0f) {
        // Without a target there is nowhere to aim, and the effect is left out. As with the
        // swords, the position goes in the place of the light.
        if (const float* target = TargetPosition(c)) {
            const float to[3] = {target[0], target[1], target[2]};
            Effect(547, o->Position, 0, to, o, o, -1, 1.0f);
        }
    }
    if (a == 8 && InFrame(o, 9.8f, 14.0f)) {
        SampledPass(o, m, 10, 10.0f, [&](int) {
            for (int key = 0; key < 3; ++key) ObjectTrailPoint(o, m, 58, 52, white, 10, false, key, -1);
        });
    }
    return true;
}

bool GMEmpireGuardian4::EmitMonsterSound(OBJECT* o) {
    if (!InWorld()) return false;
    if (Fortress()->EmitMonsterSound(o)) return true;
    if (o->Type != 774 && o->Type != 775) return false;
    // Claimed but silent when far from the hero.
    if (FarFromHero(o)) return true;
    const int a = o->CurrentAction;
    if (o->Type == 774) {
        const int sound = a == 2 ? 900 : a == 6 ? 902 : a == 7 ? 901 : 0;
        if (sound) PlaySoundEffect(sound);
        return true;
    }
    // Indexed by action, with 0 for silence. Action 2 is 0 because its sound is drawn at random
    // below, 905 or 906.
    static const int k775[9] = {0, 0, 0, 903, 133, 0, 908, 907, 904};
    if (a == 2) PlaySoundEffect(Random() % 2 ? 906 : 905);
    else if (a < 9 && k775[a]) PlaySoundEffect(k775[a]);
    // Comes on top of the table's 904, so action 8 starts two sounds in one call.
    if (a == 8) PlaySoundEffect(830);
    return true;
}
