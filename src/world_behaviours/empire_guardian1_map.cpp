// World 69, the first fortress world, and what every fortress world 69 to 74 shares: the weather, the
// fortress roster with its attack actions, the gates and the statue, the monster visuals and sounds.
#include "world_behaviours/empire_guardian1_map.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "assets/bone_animation.h"
#include "assets/skill_models.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "world/followers.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"
#include "world/world_objects.h"
#include "world_behaviours/emitters.h"
#include "world_behaviours/fortress_steps.h"
#include "world_behaviours/screen_layers.h"
#include "world_behaviours/upcalls.h"

using namespace fortress;

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// The wide test, true in every fortress world. The monster methods and the mesh pass use it, while
// the tick, the effects and the overlay of world objects ask IsEmpireGuardian1 and so run in the
// first world only.
bool InFortress() { return g_MapManager.IsEmpireGuardian(); }

// The gates' fixed places in the first three fortress worlds.
const GatePlace kGatePlaces[] = {
    {793, 69, 233, 233, 55, 55, 23350, 5520, 0},        {793, 69, 165, 167, 25, 27, 16710, 2620, 0},
    {793, 70, 49, 51, 64, 66, 5075, 6490, 0},           {793, 70, 40, 42, 116, 118, 4200, 11680, 0},
    {793, 71, 118, 120, 191, 193, 11985, 19250, 0.9f},  {793, 71, 221, 223, 159, 161, 22300, 16000, 1.08f},
    {794, 69, 234, 234, 28, 28, 23450, 2820, 0},        {794, 69, 216, 216, 80, 80, 21650, 8000, 0},
    {794, 69, 194, 194, 25, 25, 19450, 2530, 0},        {794, 69, 153, 155, 52, 54, 15510, 5360, 1.15f},
    {794, 69, 180, 180, 79, 79, 18070, 7950, 0},        {794, 70, 74, 76, 66, 68, 7620, 6740, 1.17f},
    {794, 70, 18, 20, 64, 66, 1950, 6500, 0},           {794, 70, 36, 38, 92, 94, 3770, 9250, 1.1f},
    {794, 70, 54, 56, 153, 155, 5515, 15350, 1.15f},    {794, 70, 106, 108, 111, 113, 10830, 11180, 1.05f},
    {794, 71, 145, 147, 190, 192, 14700, 19140, 1.28f}, {794, 71, 88, 90, 194, 196, 9010, 19580, 1.1f},
    {794, 71, 221, 223, 133, 135, 22300, 13360, 1.1f},  {794, 71, 222, 224, 192, 194, 22305, 19280, 1.1f},
    {794, 71, 166, 168, 216, 218, 16720, 21750, 1.23f},
};

// One row ties three numberings together: type is what SpawnMonster is asked for, number picks the
// model file, and 610 + number is the model type that the drawing switches test. Monster 508 has
// number 168 and so is drawn as 778; 526 has 185 and becomes 795.
struct Guardian {
    int type, number;
    const char* name;
    float scale;
    int burst;  // index into m_bBossBurst, -1 none
};

// Names in code page 949.
const Guardian kRoster[] = {
    {506, 166, "\xB7\xB9\xC0\xCC\xB8\xF3\xB5\xE5", 1.45f, 0},
    {507, 167, "\xBF\xA1\xB8\xA3\xC4\xAD\xB4\xC0", 1.25f, 1},
    {508, 168, "\xB5\xA5\xBD\xBD\xB7\xAF", 1.55f, 2},
    {511, 171, "\xB0\xA5\xB8\xAE\xBE\xC6", 1.35f, 3},
    {512, 172, "\xBA\xB4\xC2\xFC\xC0\xE5\xB1\xB3", 1.27f, -1},
    {513, 173, "\xC0\xFC\xC5\xF5\xB1\xB3\xB0\xFC", 1.25f, -1},
    {518, 178, "\xBC\xF6\xC8\xA3\xB1\xBA\xB9\xE6\xC6\xD0\xBA\xB4", 1.2f, -1},
    {519, 179, "\xBC\xF6\xC8\xA3\xB1\xBA\xC4\xA1\xC0\xAF\xBA\xB4", 0.9f, -1},
    {520, 180, "\xB1\xE2\xBB\xE7\xB4\xDC", 1.1f, -1},
    {521, 181, "\xC8\xA3\xC0\xA7\xBA\xB4", 1.1f, -1},
    {524, 183, "\xC3\xA2\xBB\xEC\xC7\xFC\x20\xBC\xBA\xB9\xAE", 1.25f, -1},
    {525, 184, "\xBB\xE7\xC0\xDA\xB8\xD3\xB8\xAE\x20\xBC\xBA\xB9\xAE", 1.25f, -1},
    {526, 185, "\xBC\xAE\xBB\xF3", 0.6f, -1},
};

// Walks the roster and hands back a pointer into the constant table, which the caller must not
// free. A type without a row gives null, and SpawnMonster then creates nothing.
const Guardian* FindGuardian(int type) {
    for (const Guardian& g : kRoster)
        if (g.type == type) return &g;
    return nullptr;
}

// The attack action of a skill; 0 for a skill off the row (action 3). burstSkill 59 sets the flag.
struct SkillAction {
    int skill, action;
};
// The first matching row wins. For monster 506, skill 52 gives action 8 and skill 60 gives action
// 4, while an unlisted skill such as 10 falls through to 3.
int ActionOfSkill(const SkillAction* rows, size_t n, int skill) {
    for (size_t i = 0; i < n; ++i)
        if (rows[i].skill == skill) return rows[i].action;
    return 3;
}

// The sound of a model's action, by the table of the fortress monsters (0 none; -1 the walk pair 905/906 in
// the step frames, -2 one of the pair on every call).
struct ActionSounds {
    // Object type the row belongs to, that is 610 plus the roster number, not the monster type.
    int model;
    // Actions 0 and 1 share the idle sound, and action 6 plays the die sound. Action 5 has no
    // column and stays silent.
    int idle, walk, attack3, attack4, die, action7, action8;
};
// Types 790, 791 and 793 to 795 have no row, so EmitMonsterSound returns false for them. A new
// monster needs a row here before it is heard.
const ActionSounds kSounds[] = {
    {776, 0, -1, 903, 909, 908, 910, 909}, {777, 0, -2, 903, 904, 908, 910, 911},
    {778, 0, -1, 921, 912, 908, 907, 913}, {781, 0, 918, 903, 919, 916, 907, 919},
    {782, 0, -1, 903, 920, 908, 0, 920},   {783, 0, -1, 921, 922, 908, 0, 923},
    {788, 0, -1, 921, 922, 930, 0, 0},     {789, 931, 0, 21, 824, 455, 0, 0},
};

// Turns a walk code into a sound number. A code of zero or more is returned as it is, so 918 plays
// on each call of the walk and 0 means silence; with -1 a frame outside both step windows also
// gives 0.
int WalkSound(int code, const OBJECT* o) {
    if (code == -2) return EitherWalkSound();
    if (code != -1) return code;
    if (InFrame(o, 7.0f, 8.0f)) return 905;
    if (InFrame(o, 1.0f, 2.0f)) return 906;
    return 0;
}

// One effect 517 an animation cycle: armed (100) at the cycle's start, re-armed (101 to 100) half way.
void SparkStep(OBJECT* o, BmdModel* m) {
    float p[3];
    // Needs UserInt1 to start at 100, which SetupFortressObject sets for types 115 and 117; with
    // another starting value neither branch would ever run. Since the armed value changes at once,
    // several draws inside the short window still give one effect.
    if (o->AnimationFrame > 0.0f && o->AnimationFrame < 0.4f && o->UserInt1 == 100) {
        if (SharedBonePosition(m, 9, p)) {
            // The effect is handed the object itself, so the object's rotation is zeroed just for
            // the call and put back right after it, before anything else can see it.
            const float saved[3] = {o->Angle[0], o->Angle[1], o->Angle[2]};
            o->Angle[0] = o->Angle[1] = o->Angle[2] = 0.0f;
            Effect(517, p, 0, kWhite, o, o);
            for (int c = 0; c < 3; ++c) o->Angle[c] = saved[c];
        }
        // Set even when bone 9 was not found, so a failed lookup uses up this cycle's turn instead
        // of retrying on the next draw.
        o->UserInt1 = 101;
    } else if (o->AnimationFrame > 7.0f && o->AnimationFrame < 7.5f && o->UserInt1 == 101) {
        o->UserInt1 = 100;
    }
}

// Three pairs of slashes fanned ahead of the object, the outer two turned ten degrees out; its place and
// heading are the same afterwards.
void SlashFan(OBJECT* o, int key) {
    const float saved[3] = {o->Position[0], o->Position[1], o->Position[2]};
    const float yaw = o->Angle[2];
    for (int side = 0; side < 3; ++side) {
        float at[3] = {saved[0], saved[1], saved[2]};
        // Side 0 starts at the object with its own heading. Side 1 starts 80 units along the local
        // x axis and side 2 at -80. With a yaw of 30 the three headings are 30, 40 and 20 degrees.
        if (side > 0) {
            mat34_t turn;
            // The matrix is built before the yaw is changed, so the sideways offset follows the
            // true heading and not the one turned by ten degrees.
            EulerToMatrix(o->Angle, turn);
            const vec3_t offset = {side == 1 ? 80.0f : -80.0f, 0.0f, 0.0f};
            vec3_t d;
            RotateVector(offset, turn, d);
            for (int c = 0; c < 3; ++c) at[c] += d[c];
            o->Angle[2] = yaw + (side == 1 ? 10.0f : -10.0f);
        }
        SpawnEffect(EFFECT_FIRE_DART1, at, o->Angle, o->Light, 1, o, key, 9, 0, 0, 0.0f, -1);
        SpawnEffect(EFFECT_FIRE_DART2, at, o->Angle, o->Light, 1, o, key, 9, 0, 0, 0.0f, -1);
        // Put back on each pass and not only after the loop, because the next pass builds its
        // matrix from o->Angle.
        o->Angle[2] = yaw;
    }
}

// Monster 508's third attack: three streaks fall on it from random heights around, red sparks fly off
// its bones and a blast leaves its hand once.
void StreakStorm(OBJECT* o, BmdModel* m, float speed) {
    for (int i = 0; i < 3; ++i) {
        // First angle 0 to 89 degrees, heading 0 to 359. The same angles place the start of the
        // streak and are passed on to the ribbon.
        const float a[3] = {static_cast<float>(Random() % 90), 0.0f, static_cast<float>(Random() % 360)};
        mat34_t turn;
        EulerToMatrix(a, turn);
        const vec3_t reach = {0.0f, -500.0f, 0.0f};
        vec3_t v;
        RotateVector(reach, turn, v);
        // Turning the reach keeps its length, so each streak starts 500 units from the point 120
        // above the object's position, whatever the draw, and runs to that position.
        const float from[3] = {o->Position[0] - v[0], o->Position[1] - v[1], o->Position[2] - v[2] + 120.0f};
        SpawnRibbon(RIBBON_ENERGY_JOINT, from, o->Position, a, 17, o, 10.0f, -1, 0, 0, -1, nullptr, -1);
    }
    const float red[3] = {1.0f, 0.1f, 0.0f};
    float p[3];
    // Ten rounds with up to two sparks each, one at a random bone from 0 to 61 and one at bone 50,
    // so bone 50 sparks the most. Sizes run from 0.5 to 2.48. A bone that gives no point just
    // loses its spark.
    for (int i = 0; i < 10; ++i) {
        if (MatrixPoint(m, o, Random() % 62, nullptr, p))
            ParticleAt(PARTICLE_FLARE01, p, 5, static_cast<float>(Random() % 100) / 50.0f + 0.5f, red, o);
        if (MatrixPoint(m, o, 50, nullptr, p))
            ParticleAt(PARTICLE_FLARE01, p, 5, static_cast<float>(Random() % 100) / 50.0f + 0.5f, red, o);
    }
    // The window is as wide as the animation speed the caller passes in. An animation that
    // advances by that much per call lands in it about once per attack, whereas a wider window
    // would repeat the blast.
    if (InFrame(o, 4.5f, 4.5f + speed) && MatrixPoint(m, o, 11, nullptr, p)) Effect(301, p, 1, red, o, o);
}

// The healer's staff glows while it stands or walks; it sends its beam to the target it heals.
void HealerVisuals(CHARACTER* c, OBJECT* o, BmdModel* m) {
    const int a = o->CurrentAction;
    // Actions above 4 get neither glow nor beam.
    if (a > 4) return;
    const float ahead[3] = {10.0f, 0.0f, 0.0f};
    float p[3];
    if (!MatrixPoint(m, o, 55, ahead, p)) return;
    // With Pulse at -1, g is 0.2 and k is 1; with Pulse at 1, g is 0.5 and k is 2. So g sets the
    // brightness of the first sprite and k swells the second one during an attack.
    const float g = ((Pulse(0.001f) + 1.0f) * 0.3f + 0.4f) * 0.5f, k = (Pulse(0.001f) + 1.0f) * 0.5f + 1.0f;
    const float glow[3] = {g, g, g}, half[3] = {0.5f, 0.5f, 0.5f};
    const float spin = -g_fWorldTime * 0.1f;
    // Standing and walking use fixed sizes and end here. The code below is reached only in actions
    // 3 and 4.
    if (a <= 2) {
        Sprite(32229, p, 1.5f, glow, o);
        Sprite(32229, p, 1.2f, half, o, spin);
        return;
    }
    const int texture = a == 3 ? 32231 : 32229;
    Sprite(texture, p, 1.5f, glow, o);
    // The spinning sprite grows with the animation: size 0 at frame 0, and at frame 10 with k at 1
    // it is 1.2 × 10 × 0.15 = 1.8.
    Sprite(texture, p, 1.2f * k * o->AnimationFrame * 0.15f, half, o, spin);
    OBJECT* target = TargetObject(c);
    // Without a target the staff still glows, because both sprites are drawn before this test.
    if (!target) return;
    // There is no upper frame limit, so the two ribbons and the spark are spawned on each call
    // from frame 10 to the end of the action. Action 4 instead places its ground effect at the
    // target in the short window up to 4.8.
    if (a == 3 && o->AnimationFrame > 10.0f) {
        const float red[3] = {0.88f, 0.12f, 0.08f};
        float q[3];
        if (!MatrixPoint(m, o, 55, nullptr, q)) return;
        const float tilt[3] = {-60.0f, 0.0f, o->Angle[2]};
        SpawnRibbon(RIBBON_THUNDER_JOINT, q, target->Position, tilt, 27, target, 50.0f, -1, 0, 0, -1, red, -1);
        SpawnRibbon(RIBBON_THUNDER_JOINT, q, target->Position, tilt, 27, target, 10.0f, -1, 0, 0, -1, red, -1);
        ParticleAt(PARTICLE_THUNDER01, q, 0, 1.0f, red, o);
    } else if (a == 4 && o->AnimationFrame > 4.5f && o->AnimationFrame <= 4.8f) {
        SpawnEffect(EFFECT_MAGIC_GROUND2, target->Position, target->Angle, target->Light, 1, target, -1, 0, 0, 0, 0.0f,
                    -1);
    }
}

}  // namespace

// ---- world objects ----

bool fortress::SetupFortressObject(OBJECT* o) {
    // The value 100 arms the spark cycle that SparkStep runs when these two types are drawn. True
    // means the type was set up here.
    if (o->Type == 115 || o->Type == 117) {
        o->UserInt1 = 100;
        return true;
    }
    if (o->Type >= 129 && o->Type <= 132) {
        // Drops the fraction and wraps to whole degrees: 725.8 becomes 725 and then 5, and -30.5
        // becomes -30, since the remainder keeps its sign. The wrap comes first so that the stored
        // initial angle is the wrapped one.
        o->Angle[2] = static_cast<float>(static_cast<int>(o->Angle[2]) % 360);
        for (int c = 0; c < 3; ++c) {
            ObjectInitialAngle(o)[c] = o->Angle[c];
            ObjectInitialPosition(o)[c] = o->Position[c];
        }
        return true;
    }
    return false;
}

// The common world-object pass has faded and animated the object once; the fast types get the rest of their
// speed here.
bool fortress::TickFortressObject(OBJECT* o, float& shared, float type64Speed, bool hideHandled) {
    // An object that is all but faded out is left alone: no extra animation, no change to the
    // shared frame, and false to the caller.
    if (o->Alpha < 0.01f) return false;
    // Total speed as a multiple of the normal one. One share has been played already, so only
    // factor - 1 is added below: type 128 with factor 6 advances by five more times its speed
    // here.
    float factor = 1.0f;
    if (o->Type == 20) factor = 2.0f;
    else if (o->Type >= 122 && o->Type <= 124) factor = 3.0f;
    else if (o->Type == 128) factor = 6.0f;
    BmdModel* m = GetModel(o->Type);
    if (factor > 1.0f && m && m->ActionCount > 0) {
        // PlayAnimation is not told an action. The model is looked up by type, not held by the
        // object, so its current action has to be set to this object's before it plays.
        m->CurrentAction = o->CurrentAction;
        m->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction,
                         ObjectAnimationSpeed(o) * (factor - 1.0f));
    }
    switch (o->Type) {
        case 20:
            // Keeps all objects of type 20 on one frame. The one that is ahead moves the shared
            // frame on, and one that lags is pulled up to it. A lag of more than 10 counts as a
            // wrapped animation: with shared at 18 and an object at 1, shared drops to 1 instead
            // of pulling the object back to 18.
            if (shared - o->AnimationFrame > 10.0f || shared < o->AnimationFrame) shared = o->AnimationFrame;
            else o->AnimationFrame = shared;
            return true;
        // Written after this tick's animation has been played, so the new speed counts from the
        // next one.
        case 36: ObjectAnimationSpeed(o) = 0.02f; return true;
        case 64: ObjectAnimationSpeed(o) = type64Speed; return true;
        case 79: case 80: case 82: case 83: case 84: case 85: case 86:
        case 129: case 130: case 131: case 132:
            // These types appear only through the sprites and particles that
            // DrawFortressObjectEffects gives them; a type added here needs a case there too, or
            // nothing of it is seen. The caller chooses through hideHandled whether this counts as
            // handled.
            o->HiddenMesh = -2;
            return hideHandled;
        // Grows on each tick without being wrapped. The overlay pass reads it when it draws type
        // 81.
        case 81: o->BlendMeshScrollV += 0.015f; return true;
        // Also reached by types 122 to 124 and 128, which have had their extra animation above but
        // still report false.
        default: return false;
    }
}

// True means the type belongs to this function, even on a frame in which it spawns nothing.
// Several cases read the shared bone buffer, so the call has to come while that buffer still holds
// this object's bones.
bool fortress::DrawFortressObjectEffects(OBJECT* o, BmdModel* m, bool withType51) {
    const float s = o->Scale;
    switch (o->Type) {
        case 20: case 51: {
            if (o->Type == 51 && !withType51) return false;
            // Type 20 sparks twice per animation, around frames 6 and 16, and type 51 only the
            // first time. The first burst is thrown the opposite way, 180 degrees from the
            // heading. Each draw inside a window spawns a new set.
            const bool first = o->AnimationFrame > 5.4f && o->AnimationFrame < 6.5f;
            const bool second = o->Type == 20 && o->AnimationFrame > 15.4f && o->AnimationFrame < 16.5f;
            if (!first && !second) return true;
            float a[3] = {0.0f, 0.0f, first ? o->Angle[2] + 180.0f : o->Angle[2]};
            for (int i = 0; i < 4; ++i) {
                // Tilt of 150 to 209 degrees, drawn anew for each of the four ribbons. The
                // particle after the loop reuses the last of these draws.
                a[0] = static_cast<float>(150 + Random() % 60);
                SpawnRibbon(RIBBON_SPARK01, o->Position, o->Position, a, 5, o, 10.0f, -1, 0, 0, -1, nullptr, -1);
            }
            SpawnParticle(PARTICLE_SPARK02, o->Position, a, o->Light, 11, 1.0f, nullptr);
            return true;
        }
        case 37: {
            // Brightness from 0.42 with Pulse at -1 to 0.7 with Pulse at 1.
            const float c = ((Pulse(0.039f) + 1.0f) * 0.2f + 0.6f) * 0.7f;
            const float colour[3] = {c, c, c};
            float p[3];
            if (SharedBonePosition(m, 1, p)) Sprite(32131, p, 4.0f * s, colour, o);
            return true;
        }
        case 79: SpawnFireEmitter(o); return true;
        case 80: {
            // d runs from 0.4 to 1.0, so the blue channel moves between 0.2 and 0.5 and the other
            // two between 0.04 and 0.1.
            const float d = (Pulse(0.04f) + 1.0f) * 0.3f + 0.4f;
            const float colour[3] = {0.1f * d, 0.1f * d, 0.5f * d};
            Sprite(32002, o->Position, 8.0f * s, colour, o);
            return true;
        }
        case 82: ParticleAt(32290, o->Position, 9, s, kWhite, o); return true;
        case 83: ParticleAt(32288, o->Position, 14, s, kWhite, o); return true;
        case 84:
            if (Random() % 8 == 0) ParticleAt(32287, o->Position, 4, s, kWhite, o);
            return true;
        case 86: case 129: case 130: {
            static const float kSmoke[3][3] = {{0.05f, 0.02f, 0.01f}, {0.01f, 0.02f, 0.05f}, {0.01f, 0.05f, 0.02f}};
            // Row of the smoke table: 86 gives 0, 129 gives 1 and 130 gives 2. Another type
            // sharing this case would need its own row, as nothing checks the index.
            const int k = o->Type == 86 ? 0 : o->Type - 128;
            if (Random() % 6 == 0) ParticleAt(32146, o->Position, 21, s, kSmoke[k], o, o);
            return true;
        }
        case 131: case 132:
            // A single draw decides for the whole set, so the double-sized particle appears only
            // together with the smaller ones: one of them for type 131 and two for 132.
            if (Random() % 3 == 0) {
                if (o->Type == 131) {
                    ParticleAt(PARTICLE_SMOKE01, o->Position, 22, s, kWhite, o);
                } else {
                    for (int i = 0; i < 2; ++i) ParticleAt(PARTICLE_SMOKE01, o->Position, 60, s, kWhite, o, o);
                }
                ParticleAt(PARTICLE_SMOKE01, o->Position, 21, 2.0f * s, kWhite, o, o);
            }
            return true;
        case 12: {
            // The absolute value makes d swing between 0.1 and 1.0. At scale 1 the glow's size
            // therefore goes from 0.03 to 0.3 while its brightness follows d, over a red sprite of
            // constant size.
            const float d = std::fabs(Pulse(0.0008f)) * 0.9f + 0.1f, size = s * 0.3f * d;
            const float red[3] = {0.9f, 0.1f, 0.1f}, glow[3] = {d, d, d};
            const float eyes[2][3] = {{8.0f, -3.0f, -3.0f}, {3.0f, -3.0f, -3.5f}};
            for (int i = 0; i < 2; ++i) {
                float p[3];
                // Each of the two bones is tested by itself, so a missing one costs only its own
                // pair of sprites.
                if (!SharedBonePosition(m, 2 + i, p, eyes[i])) continue;
                Sprite(32118, p, 0.5f, red, o);
                Sprite(32118, p, size, glow, o);
            }
            return true;
        }
        case 50: {
            const float deep[3] = {0.05f, 0.1f, 0.3f}, up[3] = {0.0f, 0.0f, 5.0f};
            const float saved[3] = {o->Angle[0], o->Angle[1], o->Angle[2]};
            // ParticleAt is given the object, so its angles are replaced while the particles are
            // made and restored after the loop. Leaving the loop early would leave the object
            // turned, hence continue and not return for a missing bone.
            o->Angle[0] = 0.0f, o->Angle[1] = -1.0f, o->Angle[2] = 0.0f;
            for (int bone = 2; bone <= 7; ++bone) {
                float p[3];
                if (!SharedBonePosition(m, bone, p, up)) continue;
                ParticleAt(32394, p, 4, 0.6f * s, deep, o);
                ParticleAt(32394, p, 4, 0.3f * s, kWhite, o);
            }
            for (int c = 0; c < 3; ++c) o->Angle[c] = saved[c];
            return true;
        }
        case 64: {
            const float f = o->AnimationFrame;
            // Two dust puffs per animation, around frames 10.5 and 24.5, with three particles on
            // each draw inside a window.
            if (!((f > 9.5f && f < 11.5f) || (f > 23.5f && f < 25.5f))) return true;
            // Only the z angle is used, so the 30-unit offset stays level even if the object is
            // tilted. It points to the heading turned by 90 degrees.
            const float turn[3] = {0.0f, 0.0f, o->Angle[2] + 90.0f};
            mat34_t m34;
            EulerToMatrix(turn, m34);
            const vec3_t ahead = {0.0f, 30.0f, 0.0f};
            vec3_t d;
            RotateVector(ahead, m34, d);
            const float p[3] = {o->Position[0] + d[0], o->Position[1] + d[1], o->Position[2] + d[2]};
            const float dust[3] = {0.04f, 0.03f, 0.02f};
            for (int i = 0; i < 3; ++i) ParticleAt(32146, p, 22, s, dust, o, o);
            return true;
        }
        case 85:
            // The clock takes the place of a random draw: two values in every 200 pass, so objects
            // of this type drawn at the same clock value burst together. A frame that falls
            // outside those two values spawns nothing.
            if (WorldTimeInt() % 200 <= 1) {
                const float grey[3] = {0.5f, 0.5f, 0.5f};
                // Four to seven effects per burst. The cast cuts the scale down to a whole number,
                // so 1.7 is passed as 1 and any scale below 1 as 0.
                const int n = 4 + Random() % 4;
                // The truncated scale rides in the ninth argument, the hit flag.
                for (int i = 0; i < n; ++i)
                    SpawnEffect(EFFECT_BURNING_GROUND, o->Position, o->Angle, grey, 6, nullptr, -1, 0,
                                static_cast<int>(s), 0, 0.0f, -1);
            }
            return true;
        default: return false;
    }
}

// Second half of the drawing of the types that DrawWorldObjectMesh puts off by setting
// ObjectAfterPass. The two lists have to agree: a type put off there without a case here would not
// be drawn.
void fortress::DrawFortressObjectOverlay(OBJECT* o, BmdModel* m) {
    if (!m) return;
    switch (o->Type) {
        case 0: case 1: case 3: case 44:
            m->RenderMesh(0, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
            m->RenderMesh(1, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
            // Mesh 2 is named as its own blend mesh, with a light that pulses from 0.2 to 1.0
            // instead of the object's BlendMeshLight.
            m->RenderMesh(2, 66, o->Alpha, 2, (Pulse(0.0015f) + 1.0f) * 0.4f + 0.2f, o->BlendMeshScrollU,
                          o->BlendMeshScrollV);
            break;
        case 81:
            m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                          o->HiddenMesh);
            break;
        default: break;
    }
}

bool GMEmpireGuardian1::SetupWorldObject(OBJECT* o) { return SetupFortressObject(o); }

bool GMEmpireGuardian1::TickWorldObject(OBJECT* o) {
    if (!g_MapManager.IsEmpireGuardian1()) return false;
    // m_fSharedFrame lives in the world object between calls, which is how one type 20 object
    // passes its frame on to the next.
    return TickFortressObject(o, m_fSharedFrame, 0.64f, true);
}

bool GMEmpireGuardian1::DrawWorldObjectEffects(OBJECT* o, BmdModel* m) {
    if (!g_MapManager.IsEmpireGuardian1()) return false;
    return DrawFortressObjectEffects(o, m, true);
}

// True means the object has been drawn or put off here. A missing model gives false before
// anything is touched.
bool GMEmpireGuardian1::DrawWorldObjectMesh(OBJECT* o, BmdModel* m, bool) {
    if (!InFortress() || !m) return false;
    // Reads the object's scroll and blend values at the moment of each call. Changes made to o or
    // to m->Light between two calls therefore affect the later meshes only, and the cases below
    // depend on that order.
    const auto mesh = [o, m](int n, int flags) {
        m->RenderMesh(n, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
    };
    switch (o->Type) {
        // Nothing is drawn now; the flag asks for the later pass, where DrawFortressObjectOverlay
        // renders these five types.
        case 0: case 1: case 3: case 44: case 81: ObjectAfterPass(o) = 1; return true;
        case 37: mesh(0, 2); mesh(1, 66); return true;
        case 41:
            mesh(0, 2);
            mesh(2, 2);
            // Scales the light by 0.1 to 1.1. Meshes 0 and 2 come first because the change is
            // meant for mesh 1 alone and is not undone here.
            for (float& c : m->Light) c *= Pulse(0.002f) * 0.5f + 0.6f;
            mesh(1, 66);
            return true;
        case 47:
            mesh(0, 2);
            mesh(1, 2);
            mesh(2, 2);
            // A light above 1 brightens the last mesh only, so mesh 3 must stay after the other
            // three. Type 48 does the same with mesh 0 at 1.1.
            m->Light[0] = m->Light[1] = m->Light[2] = 1.2f;
            mesh(3, 2);
            return true;
        case 48:
            mesh(1, 2);
            mesh(2, 2);
            m->Light[0] = m->Light[1] = m->Light[2] = 1.1f;
            mesh(0, 2);
            return true;
        case 49: case 70: mesh(1, 2); mesh(2, 2); mesh(0, 66); return true;
        case 64:
            mesh(0, 2);
            mesh(3, 2);
            mesh(2, 2);
            // Pure red for mesh 1, which is why the three plain meshes are drawn before this line.
            m->Light[0] = 1.0f, m->Light[1] = m->Light[2] = 0.0f;
            mesh(1, 68);
            mesh(1, 68);
            return true;
        case 115: case 117: {
            // Type 117 has one plain mesh more than 115, which moves its second scrolling mesh
            // from number 3 to 4.
            const bool five = o->Type == 117;
            mesh(0, 2);
            mesh(2, 2);
            if (five) mesh(3, 2);
            // The clock restarts every 25000 units, and 25000 × 0.0004 is exactly 10, so a
            // repeating texture shows no jump at the restart. At 5000 the first mesh is scrolled
            // by 2.0 and the second by -2.0.
            const float t = static_cast<float>(WorldTimeInt() % 25000);
            o->BlendMeshScrollV = t * 0.0004f;
            m->ScrollMesh = 1;
            mesh(1, 2);
            o->BlendMeshScrollV = t * -0.0004f;
            m->ScrollMesh = five ? 4 : 3;
            mesh(five ? 4 : 3, 2);
            // The scroll mesh is a setting of the model and not of the object, so it is cleared
            // before the model is used for anything else.
            m->ScrollMesh = -1;
            // Comes after the meshes and reads bone 9 from the shared bone buffer, which must
            // still hold this object's pose.
            SparkStep(o, m);
            return true;
        }
        case 55: case 517: case 519: case 520: case 521: case 522: case 523: case 524: case 525: case 526:
        case 527: case 528: case 529: case 530: case 531: case 533: case 534: case 535: case 536:
            m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                          o->HiddenMesh);
            return true;
        // Every type listed here has a case in DrawGuardianMonsterMesh; its result is not looked
        // at, so a type without one would be reported as drawn while nothing appears.
        case 776: case 777: case 781: case 782: case 788: case 793: case 794: case 795:
            DrawGuardianMonsterMesh(o, m);
            return true;
        default: return false;
    }
}

void GMEmpireGuardian1::DrawWorldObjectOverlay(OBJECT* o, BmdModel* m, bool) {
    if (g_MapManager.IsEmpireGuardian1()) DrawFortressObjectOverlay(o, m);
}

bool GMEmpireGuardian1::DrawGuardianMonsterMesh(OBJECT* o, BmdModel* m) {
    const auto mesh = [o, m](int n, int flags) {
        m->RenderMesh(n, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
    };
    const auto body = [o, m] {
        m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                      o->HiddenMesh);
    };
    switch (o->Type) {
        case 793:
            SnapGate(o, g_MapManager.WorldActive, kGatePlaces, std::size(kGatePlaces));
            body();
            return true;
        case 794:
            SnapGate(o, g_MapManager.WorldActive, kGatePlaces, std::size(kGatePlaces));
            // In action 6 the whole body disappears, and DrawMonsterEffects spawns the effects
            // that take its place. Type 793 above is drawn in every action.
            if (o->CurrentAction != 6) body();
            return true;
        case 795:
            if (o->CurrentAction != 6) body();
            return true;
        case 776: {
            body();
            // The light is changed for one mesh only. All three channels are built from red: a red
            // of 0.3 gives 0.9, 2.7 and 2.7. The saved values return before mesh 3 is drawn.
            const float saved[3] = {m->Light[0], m->Light[1], m->Light[2]};
            const float r = m->Light[0];
            m->Light[0] = 3.0f * r, m->Light[1] = m->Light[2] = 9.0f * r;
            m->RenderMesh(1, 66, o->Alpha, 1, (Pulse(0.003f) + 1.0f) * 0.5f, o->BlendMeshScrollU, o->BlendMeshScrollV,
                          32432);
            for (int c = 0; c < 3; ++c) m->Light[c] = saved[c];
            mesh(3, 68);
            return true;
        }
        case 777:
            // Mesh 3 is drawn a second time with other flags on top of its plain pass, so the
            // plain one has to come first.
            for (int n : {0, 1, 2, 3}) mesh(n, 2);
            mesh(3, 68);
            mesh(4, 2);
            return true;
        case 781:
            for (int n : {0, 1, 3}) mesh(n, 2);
            // Mesh 2 gets no plain pass, only these two with special flags, which is why the loop
            // above leaves it out.
            mesh(2, 66);
            mesh(2, 4098);
            return true;
        case 782:
            for (int n : {0, 1, 2}) mesh(n, 2);
            // A second layer over the plain mesh 2, with alpha and blend light both fixed at 0.3
            // instead of taken from the object.
            m->RenderMesh(2, 68, 0.3f, 2, 0.3f, o->BlendMeshScrollU, o->BlendMeshScrollV);
            return true;
        case 788: body(); return true;
        default: return false;
    }
}

// ---- weather ----

void GMEmpireGuardian1::DrawScreenWeather() {
    const float t = ScreenLayerTime();
    // Weather 2 lays two drifting layers of different tiling over the screen on every frame.
    // Weather 3 flashes two layers moving in opposite directions on about one frame in 20. The
    // other values draw nothing here; weathers 1 and 3 also get falling particles from
    // CreateAmbientParticle.
    if (m_iWeather == 2) {
        EnableAdditiveBlend();
        gl.Color3f(0.6f, 0.6f, 0.9f);
        RenderScreenLayer(SCREEN_LAYER_FINE, t * 0.00005f, t * 0.00008f, 2.0f, 2.0f);
        RenderScreenLayer(SCREEN_LAYER_FINE, -t * 0.00005f, 0.0f, 0.3f, 0.3f);
    } else if (m_iWeather == 3 && Random() % 20 == 0) {
        EnableAdditiveBlend();
        gl.Color3f(0.7f, 0.7f, 0.9f);
        RenderScreenLayer(SCREEN_LAYER_FINE, t * 0.0006f, -t * 0.0006f, 3.0f, 2.0f);
        RenderScreenLayer(SCREEN_LAYER_FINE, -t * 0.0006f, t * 0.0006f, 3.0f, 2.0f);
    }
}

bool GMEmpireGuardian1::CreateAmbientParticle(Particle* p) {
    if (!InFortress() || !g_pHero) return false;
    // Only weathers 1 and 3 fill the particle; false leaves it untouched.
    if (m_iWeather != 1 && m_iWeather != 3) return false;
    p->Type = 30359;
    const float* hero = g_pHero->Object.Position;
    // Start box around the hero: -300 to 499 in x, -400 to 399 in y and 400 to 599 above.
    p->Position[0] = hero[0] + static_cast<float>(Random() % 800 - 300);
    p->Position[1] = hero[1] + static_cast<float>(Random() % 800 - 400);
    p->Position[2] = hero[2] + static_cast<float>(Random() % 200 + 400);
    p->Angle[0] = -30.0f;
    p->Angle[1] = p->Angle[2] = 0.0f;
    mat34_t turn;
    EulerToMatrix(p->Angle, turn);
    // A fall of 30 to 53 units per step, tilted by the -30 degrees set above. The particle takes
    // its first step at once, so the terrain height is read under the moved place.
    const vec3_t fall = {0.0f, 0.0f, -static_cast<float>(Random() % 24 + 30)};
    RotateVector(fall, turn, p->Velocity);
    for (int c = 0; c < 3; ++c) p->Position[c] += p->Velocity[c];
    const float h = GetTerrainHeight(p->Position[0], p->Position[1]);
    // Half of the particles are left to fall. The other half never fall: each is switched off and
    // replaced at once by a splash 10 units above the terrain, of kind 30354 one time in four and
    // otherwise 30355. Both ways return true.
    if (Random() % 2 != 0) return true;
    p->Live = 0;
    p->Position[2] = h + 10.0f;
    // p->Light is not set in this function, so the splash takes the light that the caller left in
    // the particle.
    SpawnParticle(Random() % 4 == 0 ? 30354 : 30355, p->Position, p->Angle, p->Light, 0, 1.0f, nullptr);
    return true;
}

void GMEmpireGuardian1::EmitObjectSound(OBJECT*) {
    // Called per object but meant for the whole world: the first call in a logic tick stores the
    // tick number, and later calls in that tick stop here. Without it the sound would start once
    // per object.
    if (!InFortress() || m_iSoundTick == g_iLogicTickCount) return;
    m_iSoundTick = g_iLogicTickCount;
    int sound = 0;
    // The fourth fortress world has its own sound whatever the weather. Elsewhere weathers 1, 2
    // and 3 give 896, 897 and 898, and any other value is silent.
    if (g_MapManager.IsEmpireGuardian4()) sound = 899;
    else if (m_iWeather >= 1 && m_iWeather <= 3) sound = 895 + m_iWeather;
    if (sound) PlaySoundEffect(sound);
}

// ---- monsters ----

CHARACTER* GMEmpireGuardian1::CreateFortressMonster(int number, const char* name, float scale, int tileX, int tileY,
                                                     int key) {
    // The model is opened before the character is created with its type. Number 166 opens that
    // model and creates type 776.
    OpenMonsterModel(number);
    // Tiles are cut to eight bits, so only 0 to 255 arrive unchanged.
    CHARACTER* c = CreateCharacter(key, 610 + number, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f);
    if (!c) return nullptr;
    // Cuts a long name to the field and always ends it with a zero. Name and scale are written
    // after creation, so that they replace whatever CreateCharacter has set.
    std::snprintf(c->Name, sizeof c->Name, "%s", name);
    c->Object.Scale = scale;
    return c;
}

CHARACTER* GMEmpireGuardian1::SpawnMonster(int type, int tileX, int tileY, int key) {
    const Guardian* g = FindGuardian(type);
    if (!g) return nullptr;
    CHARACTER* c = CreateFortressMonster(g->number, g->name, g->scale, tileX, tileY, key);
    if (!c) return nullptr;
    OBJECT* o = &c->Object;
    // One flag per kind of boss and not per character. Clearing it keeps a new boss from starting
    // with a burst left pending by an earlier one; two bosses of the same kind would share it.
    if (g->burst >= 0) m_bBossBurst[g->burst] = 0;
    switch (type) {
        case 508: {
            static const char* const kBones[] = {"node_eyes01", "node_eyes02", "node_blade01",
                                                 "node_blade05", "node_blade04", "node_blade02"};
            static const int kNumbers[] = {14, 15, 71, 72, 73, 74};
            // The names are tied to the numbers 14, 15 and 71 to 74 first, because the update
            // below asks for the bone points by those same numbers.
            for (int i = 0; i < 6; ++i) RegisterBone(c, kBones[i], kNumbers[i]);
            UpdateObjectBonePoints(o, GetModel(o->Type), 14, 15, 71, 72, 73, 74);
            const float blue[3] = {0.7f, 0.7f, 1.0f};
            SpawnRibbon(RIBBON_LASER_JOINT, o->Position, o->Position, o->Angle, 24, o, 10.0f, -1, 0, 0, -1, blue, -1);
            SpawnRibbon(RIBBON_LASER_JOINT, o->Position, o->Position, o->Angle, 25, o, 10.0f, -1, 0, 0, -1, blue, -1);
            // Four ribbons that are alike except for v, which runs from 0 to 3 and tells them
            // apart.
            for (int v = 0; v < 4; ++v)
                SpawnRibbon(RIBBON_LASER_JOINT, o->Position, o->Position, o->Angle, 54, o, 100.0f,
                            static_cast<int16_t>(v), 0, 0, -1, blue, -1);
            break;
        }
        case 518:
            // UpdateMonsterVisuals keeps the last heading of this monster in BonePoints[0] and
            // copies it back during action 7. The zeros give it a defined value should action 7
            // come first.
            for (int i = 0; i < 3; ++i) o->BonePoints[0][i] = o->BonePoints[1][i] = 0.0f;
            break;
        case 524: o->CastShadow = 0; break;
        case 525: case 526:
            o->CastShadow = 0;
            // Arms the one-time collapse in DrawMonsterEffects, which runs only while this is 100.
            o->UserInt1 = 100;
            break;
        default: break;
    }
    return c;
}

bool GMEmpireGuardian1::PickMonsterAction(CHARACTER* c, OBJECT* o) {
    if (!InFortress() || !c) return false;
    int burst = -1;
    int action = 3;
    // A used-up skill of -1 becomes 65535 here, which matches no row and so gives the default
    // action 3.
    const int skill = static_cast<uint16_t>(c->MonsterSkill);
    switch (c->MonsterType) {
        case 506: {
            static const SkillAction kRows[] = {{52, 8}, {59, 7}, {60, 4}};
            burst = 0;
            action = ActionOfSkill(kRows, std::size(kRows), skill);
            break;
        }
        case 507: {
            static const SkillAction kRows[] = {{59, 7}, {62, 4}, {63, 8}};
            burst = 1;
            action = ActionOfSkill(kRows, std::size(kRows), skill);
            break;
        }
        case 508: {
            static const SkillAction kRows[] = {{57, 4}, {58, 8}, {59, 7}};
            burst = 2;
            action = ActionOfSkill(kRows, std::size(kRows), skill);
            break;
        }
        case 511: {
            static const SkillAction kRows[] = {{58, 4}, {59, 7}, {60, 8}};
            burst = 3;
            action = ActionOfSkill(kRows, std::size(kRows), skill);
            break;
        }
        case 513: {
            static const SkillAction kRows[] = {{47, 4}, {49, 7}};
            action = ActionOfSkill(kRows, std::size(kRows), skill);
            break;
        }
        case 518: {
            static const SkillAction kRows[] = {{44, 7}, {45, 4}};
            action = ActionOfSkill(kRows, std::size(kRows), skill);
            break;
        }
        case 519: action = skill == 46 ? 4 : 3; break;
        // Types without a case keep both their action and their pending skill, and the caller gets
        // false.
        default: return false;
    }
    // Skill 59 raises the boss's flag, and its row already gives action 7. While the flag is up,
    // any further skill is turned into action 7 as well. UpdateMonsterVisuals lowers it once it
    // has played the burst.
    if (burst >= 0) {
        if (m_bBossBurst[burst]) action = 7;
        else if (skill == 59) m_bBossBurst[burst] = 1;
    }
    SetAction(o, action, true);
    // Marks the skill as used, so the next pick without a new skill falls back to action 3.
    c->MonsterSkill = -1;
    return true;
}

bool GMEmpireGuardian1::DrawMonsterEffects(OBJECT* o, BmdModel* m) {
    if (!InFortress() || (o->Type != 794 && o->Type != 795)) return false;
    // While it stands, type 795 only glows at bones 3 and 4. The factor c runs from 0.4 to 0.8, so
    // the brightest colour is 0.8, 0.64 and 0.16.
    if (o->Type == 795 && o->CurrentAction != 6) {
        const float c = Pulse(0.003f) * 0.2f + 0.6f;
        const float colour[3] = {c, 0.8f * c, 0.2f * c};
        for (int bone : {3, 4}) {
            float p[3];
            if (BonePoint(m, o, bone, nullptr, p)) Sprite(32429, p, 1.0f, colour, o);
        }
        return true;
    }
    // The collapse belongs to action 6 and happens once: SpawnMonster sets 100, and the next line
    // changes it to 90, so later frames of the same action stop here.
    if (o->CurrentAction != 6 || o->UserInt1 != 100) return true;
    o->UserInt1 = 90;
    float p[3] = {o->Position[0], o->Position[1], o->Position[2]};
    if (o->Type == 794) {
        const float up[3] = {0.0f, 0.0f, 200.0f};
        MatrixPoint(m, o, 0, up, p);
        Effect(518, p, 0, o->Light, o, o, 0);
        return true;
    }
    MatrixPoint(m, o, 1, nullptr, p);
    Effect(532, p, 0, o->Light, o, o, 0);
    Effect(536, o->Position, 0, o->Light, o);
    const float saved = o->Angle[2];
    o->Angle[0] = o->Angle[1] = 0.0f;
    // One random heading is shared by the three stones, while the kind of stone is drawn for each.
    // Afterwards only the yaw is put back.
    o->Angle[2] = static_cast<float>(Random() % 360);
    for (int i = 0; i < 3; ++i) Effect(RandomStone(), p, 0, o->Light, o);
    o->Angle[2] = saved;
    return true;
}

// Draws a trail between two bones of the weapon, but only in the attack frames listed per type.
// Type 777 is not here, as UpdateMonsterVisuals draws its trail.
void GMEmpireGuardian1::DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!c || !m) return;
    const int a = o->CurrentAction;
    const float fire[3] = {0.9f, 0.2f, 0.1f}, grey[3] = {0.5f, 0.5f, 0.5f}, steel[3] = {0.5f, 0.5f, 0.7f};
    const float orange[3] = {1.0f, 0.2f, 0.0f};
    switch (o->Type) {
        case 776:
            if ((a == 3 && o->AnimationFrame >= 4.0f && o->AnimationFrame <= 11.0f) ||
                ((a == 4 || a == 8) && o->AnimationFrame >= 5.0f && o->AnimationFrame <= 10.0f))
                SampledTrail(c, o, m, 32, 33, 5, 5.0f, fire, 0);
            break;
        case 781: {
            const float amber[3] = {1.0f, 0.4f, 0.0f};
            // The three attacks of type 781 use the same two bones and differ in frame window,
            // colour and the last argument. At most one trail is drawn per call, since the actions
            // exclude each other.
            if (a == 3 && InFrame(o, 4.0f, 6.0f)) SampledTrail(c, o, m, 69, 49, 28, 10.0f, orange, 7);
            else if (a == 4 && InFrame(o, 4.0f, 7.5f)) SampledTrail(c, o, m, 69, 49, 28, 10.0f, kWhite, 2);
            else if (a == 8 && InFrame(o, 4.5f, 7.8f)) SampledTrail(c, o, m, 69, 49, 28, 10.0f, amber, 8);
            break;
        }
        case 782:
            if (a == 3 || a == 4) SampledTrail(c, o, m, 33, 34, 10, 10.0f, steel, 0);
            break;
        case 783:
            if (a == 3 && InFrame(o, 4.0f, 11.7f)) SampledTrail(c, o, m, 36, 37, 18, 10.0f, orange, 7);
            else if (a == 4 && InFrame(o, 4.0f, 6.84f)) SampledTrail(c, o, m, 36, 37, 16, 10.0f, kWhite, 1);
            else if (a == 7 && InFrame(o, 4.0f, 6.0f)) SampledTrail(c, o, m, 36, 37, 28, 10.0f, orange, 7);
            break;
        case 790:
            if (a == 3 || a == 4) SampledTrail(c, o, m, 28, 29, 10, 10.0f, grey, 0);
            break;
        case 791:
            if ((a == 3 || a == 4) && o->AnimationFrame >= 0.0f && o->AnimationFrame <= 10.0f)
                SampledTrail(c, o, m, 37, 38, 20, 20.0f, grey, 0);
            break;
        default: break;
    }
}

bool GMEmpireGuardian1::DrawMonsterSkill(CHARACTER*, OBJECT* o, BmdModel* m) {
    switch (o->Type) {
        case 776: case 778: case 781: Buff81Sparks(o, m); return true;
        case 777: {
            // Runs from -0.025 to 0.475 and is added to both colour and size, so the sprites
            // brighten and swell together. Green, for example, goes from 0.725 to 1.225.
            const float c = (Pulse(0.004f) + 0.9f) * 0.25f;
            const float colour[3] = {0.05f + c, 0.75f + c, 0.35f + c};
            const float low[3] = {0.0f, 0.0f, -10.0f}, high[3] = {0.0f, 0.0f, 10.0f};
            float p[3];
            for (int bone : {41, 42}) {
                if (BonePoint(m, o, bone, low, p)) Sprite(32002, p, 1.0f + c, colour, o);
                if (BonePoint(m, o, bone, high, p)) Sprite(32002, p, 1.0f + c, colour, o);
            }
            const float side[3] = {0.0f, 6.0f, 0.0f};
            // The sprites shrink along the chain by 0.15 per bone: 1.2 at bone 50 down to 0.45 at
            // bone 55, before the pulse c is added.
            for (int bone = 50; bone <= 55; ++bone)
                if (BonePoint(m, o, bone, side, p)) Sprite(32002, p, 1.2f - 0.15f * (bone - 50) + c, colour, o);
            Buff81Sparks(o, m);
            return true;
        }
        case 782: {
            const float colour[3] = {0.5f, 0.5f, 0.8f};
            float p[3];
            for (int bone : {8, 12, 25})
                if (BonePoint(m, o, bone, nullptr, p)) Sprite(32002, p, 3.1f, colour, o);
            if (o->AnimationFrame > 2.0f && o->AnimationFrame < 3.0f) {
                o->UserInt3 = 0;
                if (BonePoint(m, o, 11, nullptr, p)) ParticleAt(PARTICLE_SMOKE01, p, 4, 1.0f, kWhite, o);
            }
            return true;
        }
        case 788: return true;
        case 789: {
            // Attacks 3 and 4 are left to HealerVisuals, where the staff's second sprite grows
            // with the animation frame. The steady glow below would lie on top of it.
            if (o->CurrentAction == 3 || o->CurrentAction == 4) return true;
            const float ahead[3] = {10.0f, 0.0f, 0.0f};
            float p[3];
            if (!MatrixPoint(m, o, 55, ahead, p)) return true;
            const float c = ((Pulse(0.001f) + 1.0f) * 0.3f + 0.4f) * 0.5f;
            const float colour[3] = {c, c, c}, half[3] = {0.5f, 0.5f, 0.5f};
            Sprite(32229, p, 1.5f, colour, o);
            Sprite(32229, p, 1.2f, half, o, -g_fWorldTime * 0.1f);
            return true;
        }
        default: return false;
    }
}

// Runs the timed effects of each monster's actions and plays out the bursts that PickMonsterAction
// has flagged. The result depends on the type: 778 returns false even after it has spawned
// something.
bool GMEmpireGuardian1::UpdateMonsterVisuals(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!InFortress() || !m) return false;
    const int a = o->CurrentAction;
    // Used as the width of frame windows for effects that should come once per action, since an
    // animation advancing by this amount per call meets such a window about once.
    const float speed = ActionSpeed(m, o);
    float p[3];
    switch (o->Type) {
        case 776:
            // Lowering the flag straight after Burst gives one burst per skill 59. This boss may
            // also play it in actions 0, 1 and 3, so a flag still up after its action is not lost;
            // the other three wait for action 7.
            if ((a == 0 || a == 1 || a == 3 || a == 7) && m_bBossBurst[0]) {
                Burst(o);
                m_bBossBurst[0] = 0;
            } else if (a == 2) {
                const float fire[3] = {0.9f, 0.2f, 0.1f};
                if (InFrame(o, 7.5f, 8.0f) && BonePoint(m, o, 54, nullptr, p))
                    ParticleAt(PARTICLE_SMOKE02, p, 0, 0.1f, fire, o);
                if (InFrame(o, 0.0f, 1.0f) && BonePoint(m, o, 59, nullptr, p))
                    ParticleAt(PARTICLE_SMOKE02, p, 0, 0.1f, fire, o);
            } else if (a == 4 && InFrame(o, 2.5f, 2.5f + speed)) {
                const float up[3] = {0.0f, 0.0f, 100.0f};
                if (MatrixPoint(m, o, 31, up, p)) Effect(301, p, 1, kWhite, o, o);
            } else if (a == 8) {
                if (InFrame(o, 7.0f, 7.0f + speed)) {
                    Effect(238, o->Position, 0, o->Light, o);
                    Effect(239, o->Position, 0, o->Light, o);
                }
                // Unlike the pair above, this one has no frame window: each call during action 8
                // drops one effect at a random place up to 512 units away in x and y.
                const float around[3] = {o->Position[0] + static_cast<float>(Random() % 1024 - 512),
                                         o->Position[1] + static_cast<float>(Random() % 1024 - 512), o->Position[2]};
                Effect(229, around, 0, o->Light, o);
            }
            return true;
        case 777:
            if (a == 7 && m_bBossBurst[1]) {
                Burst(o);
                m_bBossBurst[1] = 0;
            }
            if (a == 8 && o->AnimationFrame >= 3.4f && o->AnimationFrame <= 9.0f) CreateEffectRingAroundTarget(c, o, m, 12);
            // Passes the character's key on to the slashes, or -1 when there is no character.
            if (a == 4 && InFrame(o, 4.0f, 4.4f)) SlashFan(o, c ? c->Key : -1);
            if ((a == 3 || a == 4 || a == 8) && InFrame(o, 2.0f, 15.0f)) {
                const float green[3] = {0.3f, 0.8f, 0.4f};
                SampledTrail(c, o, m, 39, 40, 25, 10.0f, green, 0);
            }
            return true;
        case 778:
            if (a == 4 && InFrame(o, 4.5f, 4.5f + speed)) {
                // The sword flies to the target; without a character at the target index none is thrown.
                const float* target = TargetPosition(c);
                if (target && MatrixPoint(m, o, 20, nullptr, p)) {
                    const float to[3] = {target[0], target[1], target[2]};
                    // The fourth argument, a colour in the other calls, carries the target's
                    // position here.
                    Effect(552, p, 0, to, o, o, -1, 1.8f);
                }
            } else if (a == 7 && m_bBossBurst[2]) {
                Burst(o);
                m_bBossBurst[2] = 0;
            } else if (a == 8) {
                StreakStorm(o, m, speed);
            }
            return false;
        case 781: {
            static const float kGold[3] = {1.0f, 0.8f, 0.2f};
            // Pairs of bone and size in tenths: 5 is drawn at 0.5 and 40 at 4.0.
            static const int kGlow[13][2] = {{81, 5}, {82, 13}, {83, 20}, {105, 5}, {104, 13}, {103, 20}, {10, 15},
                                             {9, 20}, {6, 40}, {13, 20}, {30, 20}, {32, 20}, {75, 20}};
            for (const auto& g : kGlow)
                if (BonePoint(m, o, g[0], nullptr, p)) Sprite(32429, p, g[1] * 0.1f, kGold, o);
            const float e = Pulse(0.003f) * 0.2f + 0.6f;
            const float ember[3] = {e, 0.5f * e, 0.4f * e};
            // A sprite on each of 24 bones, at 0.6 except for bones 68 and 70 at 0.3 and bone 69
            // at 0.2.
            for (int bone = 49; bone <= 72; ++bone) {
                const float size = bone == 68 || bone == 70 ? 0.3f : bone == 69 ? 0.2f : 0.6f;
                if (BonePoint(m, o, bone, nullptr, p)) Sprite(32400, p, size, ember, o);
            }
            if (a == 4 && InFrame(o, 2.5f, 2.5f + speed)) {
                const float up[3] = {0.0f, 0.0f, 100.0f};
                if (MatrixPoint(m, o, 11, up, p)) Effect(301, p, 1, ember, o, o);
            }
        }
            // Stands outside the block above, so the glow is drawn in every action and the burst
            // or the ring comes on top of it.
            if (a == 7 && m_bBossBurst[3]) {
                Burst(o);
                m_bBossBurst[3] = 0;
            } else if (a == 8 && o->AnimationFrame >= 3.4f && o->AnimationFrame <= 9.0f) {
                CreateEffectRingAroundTarget(c, o, m, 12);
            }
            return true;
        case 783:
            if (a == 2) {
                // Overwrites the object's own light, which then serves as the smoke's colour and
                // keeps this value after the walk.
                o->Light[0] = 0.5f, o->Light[1] = 0.2f, o->Light[2] = 0.1f;
                const float raise[3] = {0.0f, 0.0f, 25.0f};
                for (int i = 0; i < 2; ++i) {
                    // The first pass covers frames 7 to 8 with bone 53 and the second frames 1 to
                    // 2 with bone 48. These are the windows in which WalkSound gives 905 and 906,
                    // so smoke and step sound belong together.
                    if (!InFrame(o, i == 0 ? 7.0f : 1.0f, i == 0 ? 8.0f : 2.0f)) continue;
                    if (!BonePoint(m, o, i == 0 ? 53 : 48, nullptr, p)) continue;
                    for (int k = 0; k < 3; ++k) p[k] += raise[k];
                    ParticleAt(PARTICLE_SMOKE02, p, 1, 1.0f, o->Light, o);
                }
            } else if (a == 7 && o->AnimationFrame >= 5.0f && o->AnimationFrame <= 5.8f) {
                for (int i = 0; i < 2; ++i) Effect(MODEL_WAVES, o->Position, 1, o->Light, o);
                Effect(328, o->Position, 0, o->Light, o);
                PlaySoundEffect(456);
            }
            return true;
        case 788:
            if (a == 4 && InFrame(o, 4.0f, 5.0f)) {
                mat34_t turn;
                EulerToMatrix(o->Angle, turn);
                // Turned by the object's angles, this puts the effect 100 units along the local -y
                // axis and 100 up.
                const vec3_t ahead = {0.0f, -100.0f, 100.0f};
                vec3_t d;
                RotateVector(ahead, turn, d);
                const float at[3] = {o->Position[0] + d[0], o->Position[1] + d[1], o->Position[2] + d[2]};
                const float pale[3] = {0.8f, 0.8f, 1.0f};
                Effect(553, at, 0, pale, o, o);
            } else if (a == 7) {
                // Action 7 holds the monster at the heading it had before, because the angles
                // saved on the last call are written back. The copy below then stores the same
                // values again; in every other action it records the current heading.
                for (int i = 0; i < 3; ++i) o->Angle[i] = o->BonePoints[0][i];
            }
            for (int i = 0; i < 3; ++i) o->BonePoints[0][i] = o->Angle[i];
            return true;
        case 789: HealerVisuals(c, o, m); return true;
        default: return false;
    }
}

bool GMEmpireGuardian1::EmitMonsterSound(OBJECT* o) {
    if (!InFortress()) return false;
    // A monster too far from the hero counts as handled but stays silent.
    if (FarFromHero(o)) return true;
    for (const ActionSounds& s : kSounds) {
        if (s.model != o->Type) continue;
        int sound = 0;
        switch (o->CurrentAction) {
            case 0: case 1: sound = s.idle; break;
            case 2: sound = WalkSound(s.walk, o); break;
            case 3: sound = s.attack3; break;
            case 4: sound = s.attack4; break;
            case 6: sound = s.die; break;
            case 7: sound = s.action7; break;
            case 8: sound = s.action8; break;
            default: break;
        }
        // Nothing here remembers what was played, so a sound is requested on every call while its
        // action lasts. A 0 from the table or from WalkSound requests none.
        if (sound) PlaySoundEffect(sound);
        return true;
    }
    return false;
}
