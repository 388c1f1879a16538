// Worlds 57 and 58, the Rezedaz ice field and hatchery: the boss event's state and earthquakes, the world
// objects, the monster roster with its attack actions and sounds, and the snow.
#include "world_behaviours/rezedaz_map.h"

#include <cmath>
#include <cstdio>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/monster_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/ribbon_type_numbers.h"
#include "platform/clock.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"
#include "world/world_objects.h"
#include "world/world_predicates.h"
#include "world_behaviours/emitters.h"
#include "world_behaviours/upcalls.h"

namespace {

// One row holds everything that SpawnMonster and PickMonsterAction need for a kind. The model is
// 610 plus the number, so 145 becomes 755 and 205 becomes 815. A secondSkill of -1 marks kinds
// that take no action from the table: 459 has its own method, and PickMonsterAction answers false
// for 460 to 462.
struct IceMonster {
    int type, number;
    const char* name;
    float scale;
    int secondSkill;   // the skill that takes action 4
    bool alwaysClear;  // the skill number is cleared whatever the action
};

// Names in code page 949; the variants' first word is a mark of three bytes before the kind's name.
const IceMonster kRoster[] = {
    {454, 145, "\xBE\xC6\xC0\xCC\xBD\xBA\x20\xBF\xF6\xC4\xBF", 1.2f, 29, false},
    {455, 146, "\xC0\xDA\xC0\xCC\xBE\xF0\xC6\xAE\x20\xB8\xC5\xB8\xD3\xB5\xE5", 1.7f, 30, false},
    {456, 147, "\xBE\xC6\xC0\xCC\xBD\xBA\x20\xC0\xDA\xC0\xCC\xBE\xF0\xC6\xAE", 1.0f, 31, false},
    {457, 148, "\xC4\xF0\xB7\xAF\xC6\xBE", 1.0f, 32, false},
    {458, 149, "\xBE\xC6\xC0\xCC\xBE\xF0\x20\xB3\xAA\xC0\xCC\xC6\xAE", 1.5f, 33, false},
    {459, 150, "\xBC\xBC\xB7\xE7\xC6\xC7", 2.0f, -1, false},
    {460, 151, "\xB0\xC5\xB4\xEB\x20\xB0\xC5\xB9\xCC\xBE\xCB", 0.3f, -1, false},
    {461, 152, "\xB0\xC5\xB4\xEB\x20\xB0\xC5\xB9\xCC\xBE\xCB", 0.3f, -1, false},
    {462, 153, "\xB0\xC5\xB4\xEB\x20\xB0\xC5\xB9\xCC\xBE\xCB", 0.3f, -1, false},
    {562, 205, "\xB4\xC5\xA9\x20\xC0\xDA\xC0\xCC\xBE\xF0\xC6\xAE\x20\xB8\xC5\xB8\xD3\xB5\xE5", 1.9f, 75, true},
    {563, 206, "\xB4\xC5\xA9\x20\xC0\xDA\xC0\xCC\xBE\xF0\xC6\xAE", 1.1f, 76, true},
    {564, 207, "\xB4\xC5\xA9\x20\xC4\xF0\xB7\xAF\xC6\xBE", 1.3f, 77, true},
    {565, 208, "\xB4\xC5\xA9\x20\xBE\xC6\xC0\xCC\xBE\xF0\x20\xB3\xAA\xC0\xCC\xC6\xAE", 1.8f, 32, true},
};

// The pointer leads into the constant table and stays valid; a type not in the roster gives null,
// which both callers test.
const IceMonster* FindIceMonster(int type) {
    for (const IceMonster& m : kRoster)
        if (m.type == type) return &m;
    return nullptr;
}

// The action sounds of the Rezedaz models: attack (3, 4), walk with its chance (0: every call), death,
// the idle sound (0 and 1) and the boss's second skill (8).
struct IceSounds {
    // The second entry is the model of the variant that shares these sounds, such as 816 beside
    // 757. A kind without a variant repeats its own number, so the search can compare both entries
    // without a special case.
    int models[2];
    int attack, walk, walkChance, death, idle, action8;
};
const IceSounds kSounds[] = {
    {{755, 755}, 811, 812, 20, 759, 0, 0}, {{756, 815}, 820, 819, 100, 821, 0, 0},
    {{757, 816}, 0, 813, 100, 814, 0, 0},  {{758, 817}, 815, 816, 20, 244, 0, 0},
    {{759, 818}, 818, 817, 0, 364, 817, 0}, {{760, 760}, 822, 0, 0, 827, 0, 823},
};

// The ice crystals 19 to 21 sparkle through action 0 and rest in action 1 until a draw wakes them.
void Sparkle(OBJECT* o, BmdModel* m) {
    const float white[3] = {1.0f, 1.0f, 1.0f};
    const float f = o->AnimationFrame;
    // A bone that gives no position is skipped without a particle, so the bone numbers below need
    // no check of their own.
    const auto at = [o, m, &white](int bone, int texture, int subType, float scale) {
        float p[3];
        if (SharedBonePosition(m, bone, p)) SpawnParticle(texture, p, o->Angle, white, subType, scale, nullptr);
    };
    const auto bones = [&at](int from, int to, int texture, int subType, float scale) {
        for (int b = from; b <= to; ++b) at(b, texture, subType, scale);
    };
    // Crystal 20 draws its own meshes (never the body) in every action, resting or not.
    if (o->Type == 20) {
        m->RenderMesh(0, 0x2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
        m->RenderMesh(1, 0x2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
        m->RenderMesh(1, 0x280, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU,
                      o->BlendMeshScrollV, 32273);
        m->RenderMesh(1, 0x44, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU,
                      o->BlendMeshScrollV, 32273);
    }
    // Which remainder wakes the crystal does not change the odds: each type has one chance in
    // forty per draw, or about forty draws of rest on average.
    const int wake = o->Type == 19 ? 30 : o->Type == 20 ? 25 : 19;
    if (o->CurrentAction == 1) {
        // The draw that wakes the crystal still returns, so the sparkle begins with the next one.
        if (Random() % 40 == wake) o->CurrentAction = 0;
        return;
    }
    if (o->CurrentAction != 0) return;
    const int last = m->BoneCount - 1;
    switch (o->Type) {
        case 19:
            // The windows light all bones first and then the groups 6 to 8, 9 to 11 and 12 to 19
            // in turn, so the sparkle travels along the model. Frames between the windows get only
            // the particles that follow for every bone.
            if (f >= 2.0f && f <= 5.0f) bones(0, last, 32290, 7, 1.0f);
            if (f >= 11.0f && f <= 12.0f) bones(6, 8, 32290, 7, 1.0f);
            if (f >= 13.0f && f <= 14.0f) bones(9, 11, 32290, 7, 1.0f);
            if (f >= 15.0f && f <= 17.0f) bones(12, 19, 32290, 7, 1.0f);
            bones(0, last, 32288, 8, 1.5f);
            if (f >= 19.5f) o->CurrentAction = 1;
            break;
        case 20:
            at(5, 32288, 8, 2.0f);
            if (f <= 8.0f) {
                at(6, 32288, 8, 1.5f);
                at(6, 32290, 7, 0.1f);
            }
            if (f >= 12.0f) {
                at(6, 32288, 8, 2.0f);
                at(6, 32290, 7, 0.1f);
            }
            if (f <= 15.0f)
                for (int b : {8, 11}) {
                    at(b, 32288, 9, 2.0f);
                    at(b, 32290, 7, 0.1f);
                }
            if (f >= 19.0f) o->CurrentAction = 1;
            break;
        default:
            if (f >= 4.0f && f <= 8.0f) {
                at(7, 32288, 9, 0.5f);
                at(7, 32290, 7, 1.0f);
                at(7, 32287, 5, 1.0f);
                // Each row pairs a bone number with a particle scale. The bone is held as a float
                // and cast back to int, which is exact for such small whole numbers.
                static const float kScales[7][2] = {{16, 0.5f}, {17, 0.7f}, {20, 0.3f}, {21, 0.3f},
                                                    {22, 0.5f}, {23, 0.3f}, {24, 0.3f}};
                for (const auto& k : kScales) at(static_cast<int>(k[0]), 32287, 5, k[1]);
            }
            if (f >= 19.0f) o->CurrentAction = 1;
            break;
    }
}

}  // namespace

namespace VORN4A {

// True means that the object is taken care of: 373 needs nothing more, and 376 also starts its
// warp effects. The three portal numbers passed on are the types that DrawWorldObjectMesh draws
// only while m_bObjectsActive is set.
bool CGM_Rezedaz::SetupWorldObject(OBJECT* o) {
    if (o->Type == 373) return true;
    if (o->Type != 376) return false;
    static const float kLift[3][3] = {{0.0f, -40.0f, 520.0f}, {0.0f, -36.0f, 520.0f}, {0.0f, -20.0f, 520.0f}};
    static const int kPortals[3] = {376, 377, 378};
    SpawnWarpEffects(o, kLift, kPortals, 3, 1);
    return true;
}

bool CGM_Rezedaz::TickWorldObject(OBJECT* o) {
    if (!IsRezedazWorld()) return false;
    switch (o->Type) {
        // The light swings between 0 and 2.
        case 22: o->BlendMeshLight = std::sin(g_fWorldTime * 0.001f) + 1.0f; return true;
        case 70: case 80: o->HiddenMesh = -2; return true;
        default:
            // The boss effects have to advance once per logic tick, but this method runs for many
            // objects. The first object to reach this branch records the tick and does the update,
            // and the others find the number already equal. Without this test every object would
            // spawn its own earthquake. The answer is still false, because the object itself was
            // not handled.
            if (m_iEffectTick != g_iLogicTickCount) {
                m_iEffectTick = g_iLogicTickCount;
                UpdateBossEffects();
            }
            return false;
    }
}

bool CGM_Rezedaz::DrawWorldObjectEffects(OBJECT* o, BmdModel*) {
    if (o->Type != 70 && o->Type != 80) return false;
    static const float kBlue[3] = {0.1f, 0.4f, 1.0f}, kRed[3] = {0.7f, 0.2f, 0.1f};
    const float* light = o->Type == 70 ? kBlue : kRed;
    static const int kKinds[3][2] = {{32392, 2}, {32393, 6}, {32394, 2}};
    // One particle is drawn from the three kinds and a second of type 32392 always follows, so
    // about one call in three spawns 32392 twice.
    const int k = Random() % 3;
    SpawnParticle(kKinds[k][0], o->Position, o->Angle, light, kKinds[k][1], o->Scale, nullptr);
    SpawnParticle(32392, o->Position, o->Angle, light, 2, o->Scale, nullptr);
    return true;
}

// The gate effects show only while the objects are active; the hatchery's object 82 stands still meanwhile.
bool CGM_Rezedaz::DrawWorldObjectMesh(OBJECT* o, BmdModel* m, bool) {
    if (!IsRezedazWorld() || !m) return false;
    const auto body = [o, m](int flags, int hidden) {
        m->RenderBody(flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                      hidden);
    };
    switch (o->Type) {
        case 373: case 374: case 375:
            m->Light[0] = m->Light[1] = m->Light[2] = 1.0f;
            o->BlendMeshLight = 1.0f;
            if (o->Type == 375) m->RenderMesh(0, 0x80, o->Alpha, o->BlendMesh, o->BlendMeshLight);
            else body(o->Type == 373 ? 0x2 : 0x40, o->HiddenMesh);
            return true;
        case 376: case 377: case 378:
            // Returning true without drawing is what hides the portals: the object counts as
            // handled. SetBossState turns the flag off for boss states above 6.
            if (!m_bObjectsActive) return true;
            m->Light[0] = 0.5f, m->Light[1] = 0.6f, m->Light[2] = 1.0f;
            o->BlendMeshLight = 0.8f;
            if (o->Type == 378) m->RenderMesh(0, 0x2, o->Alpha, o->BlendMesh, o->BlendMeshLight);
            else body(o->Type == 376 ? 0x2 : 0x40, -1);
            return true;
        // The intensities lie in a global array of fixed size, so both loops stop at its limits as
        // well as at the model's own counts; a larger model would otherwise write past the end.
        // The values have to be in place before the body is drawn.
        case 6: case 7: case 8: case 9: case 10: case 11: case 12:
            // The ice rocks take an even half light over every vertex instead of their shading.
            for (int mesh = 0; mesh < m->MeshCount && mesh < MAX_MESHES; ++mesh)
                for (int j = 0; j < m->Meshes[mesh].NormalCount && j < MAX_VERTICES; ++j) g_VertexIntensity[mesh][j] = 0.5f;
            o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
            body(0x2, -1);
            return true;
        case 82:
            // Both the current and the prior frame are held at zero until the objects are active,
            // so the animation starts from its beginning.
            if (!m_bObjectsActive) o->AnimationFrame = o->PriorAnimationFrame = 0.0f;
            body(0x2, o->HiddenMesh);
            return true;
        case 16:
            if (o->AnimationFrame >= 19.0f) SetAction(o, Random() % 2, true);
            body(0x2, -1);
            return true;
        case 17:
            if (o->CurrentAction <= 1 && o->AnimationFrame >= 19.0f) {
                // One draw decides both chance and direction. Values 90 to 99 choose a long
                // action, 3 when odd and 2 when even; lower ones choose 1 or 0 in the same way. So
                // 93 gives action 3, 94 gives 2 and 40 gives 0: 45 percent each for the short
                // actions, 5 percent each for the long ones.
                const int f = Random() % 100;
                SetAction(o, f > 89 ? (f % 2 ? 3 : 2) : f % 2, true);
            } else if ((o->CurrentAction == 2 && o->AnimationFrame >= 97.0f) ||
                       (o->CurrentAction == 3 && o->AnimationFrame >= 98.0f)) {
                // A long action always goes back to 0 or 1, so two long ones never follow each
                // other directly.
                SetAction(o, Random() % 2, true);
            }
            body(0x2, -1);
            return true;
        case 46: case 53: case 76:
            // These are the same three types that DrawWorldObjectOverlay draws a second time; the
            // two lists have to stay equal.
            ObjectAfterPass(o) = 1;
            body(0x2, -1);
            return true;
        case 19: case 20: case 21:
            Sparkle(o, m);
            // Crystal 20 is left out because Sparkle has already drawn its meshes; a body pass
            // would draw them again.
            if (o->Type != 20) body(0x2, -1);
            return true;
        case 57: body(0x2, o->HiddenMesh); return true;
        case 68: case 69: case 71:
            // The light swings between 0.3 and 1.3, so these objects never go dark.
            m->RenderBody(0x2, o->Alpha, 0, (std::sin(g_fWorldTime * 0.001f) + 1.0f) * 0.5f + 0.3f,
                          o->BlendMeshScrollU, o->BlendMeshScrollV, -1);
            return true;
        default:
            // These ranges are 610 plus the roster's numbers, 145 to 153 and 205 to 208. A new
            // roster entry outside them would not be drawn through here.
            if ((o->Type >= 755 && o->Type <= 763) || (o->Type >= 815 && o->Type <= 818)) {
                DrawMonsterMesh(o, m);
                return true;
            }
            return false;
    }
}

void CGM_Rezedaz::DrawWorldObjectOverlay(OBJECT* o, BmdModel* m, bool) {
    if (!m || (o->Type != 46 && o->Type != 53 && o->Type != 76)) return;
    if (o->Type == 76) {
        // Each colour channel moves between 0.3 and 0.7 at its own speed, so the tint drifts
        // instead of merely growing brighter and darker.
        o->Light[0] = 0.5f + 0.2f * std::sin(g_fWorldTime * 0.002f);
        o->Light[1] = 0.5f + 0.2f * std::sin(g_fWorldTime * 0.0015f);
        o->Light[2] = 0.5f + 0.2f * std::sin(g_fWorldTime * 0.0014f);
    }
    m->RenderBody(0x2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                  o->HiddenMesh);
}

void CGM_Rezedaz::SetBossState(uint8_t state, uint8_t value) {
    // Code 11 carries a detail value instead of a new state. It returns early, so the main state,
    // the music flag, the active objects and the effect timer all stay as they were.
    if (state == 11) {
        m_byBossDetailState = value;
        if (value == 3 || value == 4 || value == 6 || value == 7) PlaySoundEffect(825);
        return;
    }
    m_byBossState = state;
    if (state == 1 || state == 2) PlaySoundEffect(0);
    if (state == 4) {
        PlaySoundEffect(826);
        m_bHatcheryMusic = 1;
    }
    // The music flag changes only at states 4 and 10; the states between them leave it on.
    if (state == 10) m_bHatcheryMusic = 0;
    // States 0 to 6 keep the portals and object 82 active, and from 7 on they stop.
    m_bObjectsActive = m_byBossState <= 6;
    if (state == 1 || state == 2) {
        // Starts the earthquake that UpdateBossEffects runs, with an interval of 500 for state 1
        // and 1000 for state 2. The active flag is needed as well, since UpdateBossEffects does
        // nothing without it.
        m_BossEffectTimer.SetInterval(state == 1 ? 500 : 1000);
        m_bBossEffectActive = 1;
    }
}

void CGM_Rezedaz::UpdateBossEffects() {
    if (!m_bBossEffectActive) return;
    // The state can move on while an earthquake is still running. This ends it at once and clears
    // the camera shake, which would otherwise keep its last value.
    if (m_byBossState > 2) {
        m_BossEffectTimer.Reset();
        m_bBossEffectActive = 0;
        SetCameraShake(0.0f);
        return;
    }
    m_BossEffectTimer.Update(platform::GetTickCount());
    // The earthquake ends after a single interval. Only state 2 moves the camera, so only there
    // does the shake have to be set back to zero.
    if (m_BossEffectTimer.IsElapsed()) {
        m_BossEffectTimer.Reset();
        m_bBossEffectActive = 0;
        if (m_byBossState == 2) SetCameraShake(0.0f);
        return;
    }
    // About half of the ticks spawn effects, which makes the earthquake irregular.
    if (Random() % 2 == 0) SpawnEarthquakeEffects();
}

void CGM_Rezedaz::SpawnEarthquakeEffects() {
    if (!g_pHero) return;
    OBJECT* hero = &g_pHero->Object;
    // The place is drawn before the scale: rand % scaleRange / scaleDivisor + scaleBase.
    const auto effect = [hero](int type, float spread, int heightRange, int heightBase, const float light[3],
                               int scaleRange, float scaleDivisor, float scaleBase) {
        // Subtracting half the spread centres the place on the hero: a spread of 1600 reaches
        // about 800 units to each side. The height is absolute and does not follow the hero.
        const float half = spread / 2.0f;
        // Values in a braced list are evaluated from left to right, so the random numbers are
        // drawn in the order x, y, height. As plain function arguments their order would not be
        // fixed.
        const float p[3] = {hero->Position[0] + RandomFloat(static_cast<int>(spread)) - half,
                            hero->Position[1] + RandomFloat(static_cast<int>(spread)) - half,
                            RandomFloat(heightRange) + static_cast<float>(heightBase)};
        // A range of 20, a divisor of 5 and a base of 2 give scales from 2 to about 6; 10, 200 and
        // 0.005 give 0.005 to about 0.055.
        const float scale = RandomFloat(scaleRange) / scaleDivisor + scaleBase;
        SpawnEffect(type, p, hero->Angle, light, 2, nullptr, -1, 0, 0, 0, scale, -1);
    };
    const float white[3] = {1.0f, 1.0f, 1.0f}, pink[3] = {1.0f, 0.8f, 0.8f};
    if (m_byBossState <= 1) {
        const float dust[3] = {0.4f, 0.4f, 0.5f};
        // Each call spawns fifteen effects and fifteen particles here, while state 2 spawns only
        // three larger effects and shakes the camera.
        for (int i = 0; i < 5; ++i) {
            effect(490, 1600.0f, 100, 600, white, 20, 5.0f, 2.0f);
            effect(492, 1600.0f, 100, 600, white, 10, 5.0f, 0.5f);
            effect(420, 1600.0f, 100, 600, pink, 10, 200.0f, 0.005f);
            for (int k = 0; k < 3; ++k) {
                const float p[3] = {hero->Position[0] + RandomFloat(1000) - 500.0f, hero->Position[1] + RandomFloat(1000) - 500.0f,
                                    RandomFloat(150) + 760.0f};
                const int texture = 32288 + Random() % 2;
                const float scale = RandomFloat(20) / 40.0f + 0.2f;
                SpawnParticle(texture, p, hero->Angle, dust, 13, scale, nullptr);
            }
        }
    } else if (m_byBossState == 2) {
        const float blue[3] = {0.3f, 0.5f, 1.0f};
        // The remainder is 0 or 1, so the shake is -1.0 or -0.5 and never zero. It stays set until
        // UpdateBossEffects clears it.
        SetCameraShake(static_cast<float>(Random() % 2 - 2) * 0.5f);
        effect(491, 2000.0f, 100, 500, blue, 20, 5.0f, 2.0f);
        effect(493, 2000.0f, 100, 500, blue, 10, 5.0f, 0.5f);
        effect(420, 2000.0f, 100, 500, pink, 10, 20.0f, 0.05f);
    }
}

bool CGM_Rezedaz::CreateAmbientParticle(Particle* p) {
    if (!IsRezedazWorld() || !g_pHero) return false;
    p->Type = 30357;
    p->Scale = RandomFloat(10) + 3.0f;
    // One flake in ten is drawn again with a scale of 10 to about 13; the others lie between 3 and
    // about 13.
    if (Random() % 10 == 0) p->Scale = RandomFloat(3) + 10.0f;
    const float* hero = g_pHero->Object.Position;
    p->Position[0] = hero[0] + RandomFloat(1600) - 800.0f;
    // The range is not centred: it reaches about 500 units to one side of the hero and 900 to the
    // other.
    p->Position[1] = hero[1] + RandomFloat(1400) - 500.0f;
    p->Position[2] = hero[2] + RandomFloat(200) + 200.0f;
    p->Angle[0] = -(RandomFloat(30) + 50.0f);
    p->Angle[1] = p->Angle[2] = 0.0f;
    mat34_t turn;
    // The angle has to be complete before the matrix is built. Turning the straight downward
    // vector by it slants the fall, and since a rotation keeps the length, the speed stays between
    // 30 and about 50.
    EulerToMatrix(p->Angle, turn);
    const vec3_t fall = {0.0f, 0.0f, -(RandomFloat(20) + 30.0f)};
    RotateVector(fall, turn, p->Velocity);
    return true;
}

// Does not test the world; an unknown type or a character that could not be created gives null.
// The model is opened before the character that refers to it, and tile coordinates are narrowed to
// eight bits, so they must lie in 0 to 255.
CHARACTER* CGM_Rezedaz::SpawnMonster(int type, int tileX, int tileY, int key) {
    const IceMonster* kind = FindIceMonster(type);
    if (!kind) return nullptr;
    OpenMonsterModel(kind->number);
    CHARACTER* c =
        CreateCharacter(key, 610 + kind->number, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f);
    if (!c) return nullptr;
    std::snprintf(c->Name, sizeof c->Name, "%s", kind->name);
    OBJECT* o = &c->Object;
    o->Scale = kind->scale;
    c->Weapon[0].Type = -1;
    c->Weapon[1].Type = -1;
    switch (type) {
        case 455: case 562: {
            static const char* const kBones[] = {"GIANT_MAMUD_BIP_TAIL",    "GIANT_MAMUD_BIP_TAIL_1",
                                                 "GIANT_MAMUD_BIP_TAIL_2",  "GIANT_MAMUD_BIP_SPAIN_1",
                                                 "GIANT_MAMUD_BIP_SPAIN_2", "GIANT_MAMUD_BIP_SPAIN_3"};
            static const int kNumbers[] = {45, 6, 7, 3, 4, 5};
            // Names and numbers are paired by position and the count is written out, so a new bone
            // needs an entry in both arrays and a higher limit.
            for (int i = 0; i < 6; ++i) RegisterBone(c, kBones[i], kNumbers[i]);
            break;
        }
        case 456: case 563: o->UserInt2 = 100; break;  // the one-shot marker of its visuals
        case 459:
            // In boss states 2 to 4 the boss appears at height 1000. The flag makes the next call
            // of DoVavozuvSkillAction set it down on the terrain, whatever the skill.
            if (m_byBossState >= 2 && m_byBossState <= 4) {
                o->Position[2] = 1000.0f;
                m_bBossGroundSnap = 1;
            }
            break;
        case 460: case 461: case 462:
            o->CastShadow = 0;
            o->ShadowPass = 0;
            break;
        default: break;
    }
    return c;
}

bool CGM_Rezedaz::PickMonsterAction(CHARACTER* c, OBJECT* o) {
    if (!IsRezedazWorld() || !c) return false;
    if (c->MonsterType == 459) {
        DoVavozuvSkillAction(c, o);
        return true;
    }
    const IceMonster* kind = FindIceMonster(c->MonsterType);
    if (!kind || kind->secondSkill < 0) return false;
    // A cleared skill of -1 reads as 65535 after the cast and matches no secondSkill, so the
    // monster makes its ordinary attack, action 3.
    const bool second = static_cast<uint16_t>(c->MonsterSkill) == kind->secondSkill;
    SetAction(o, second ? 4 : 3, true);
    // Type 454 with skill 29 takes action 4 and the skill is cleared; with skill 5 it takes action
    // 3 and keeps the 5. Type 562 would clear the 5 as well.
    if (second || kind->alwaysClear) c->MonsterSkill = -1;
    return true;
}

void CGM_Rezedaz::DoVavozuvSkillAction(CHARACTER* c, OBJECT* o) {
    const int skill = static_cast<uint16_t>(c->MonsterSkill);
    // Puts the boss on the terrain for skill 37, for numbers outside 34 to 42 (a cleared skill
    // reads as 65535) and once after it has spawned in the air. The other skills keep its present
    // height. This comes before the switch because skills 39 and 42 place their effects at
    // o->Position.
    if (skill == 37 || skill < 34 || skill > 42 || m_bBossGroundSnap) {
        o->Position[2] = GetTerrainHeight(o->Position[0], o->Position[1]);
        m_bBossGroundSnap = 0;
    }
    switch (skill) {
        case 34: SetAction(o, 4, true); break;
        case 35: SetAction(o, 3, true); break;
        case 36: SetAction(o, 8, true); break;
        case 37: SetAction(o, 7, true); break;
        case 38: SetAction(o, 9, true); PlaySoundEffect(829); break;
        case 39: {
            SetAction(o, 9, true);
            PlaySoundEffect(824);
            // Twenty ribbons start within about 200 units of the boss on each horizontal axis and
            // 100 below it, each with its own random heading.
            for (int i = 0; i < 20; ++i) {
                const float p[3] = {o->Position[0] + RandomFloat(400) - 200.0f, o->Position[1] + RandomFloat(400) - 200.0f,
                                    o->Position[2] - 100.0f};
                const float a[3] = {0.0f, 0.0f, RandomFloat(360)};
                SpawnRibbon(RIBBON_FLARE, p, p, a, 2, nullptr, 40.0f, -1, 0, 0, -1, nullptr, -1);
            }
            const float light[3] = {1.0f, 0.5f, 0.1f};
            for (int i = 0; i < 2; ++i)
                SpawnEffect(EFFECT_MAGIC_GROUND2, o->Position, o->Angle, light, 13, o, -1, 0, 0, 0, 8.0f, -1);
            break;
        }
        case 40: SetAction(o, 9, true); PlaySoundEffect(828); break;
        // Skill 41 leaves the current action running, unlike numbers without a case, which take
        // action 9.
        case 41: break;
        case 42: {
            SetAction(o, 9, true);
            const float light[3] = {0.3f, 0.2f, 0.1f};
            SpawnEffect(EFFECT_BOSS_STORM, o->Position, o->Angle, light, 1, nullptr, -1, 0, 0, 0, 1.6f, -1);
            SpawnEffect(EFFECT_SUMMON_GLOW, o->Position, o->Angle, light, 3, nullptr, -1, 0, 0, 0, 0.0f, -1);
            break;
        }
        default: SetAction(o, 9, true); break;
    }
}

bool CGM_Rezedaz::EmitMonsterSound(OBJECT* o) {
    if (!IsRezedazWorld()) return false;
    // The distance is tested before the table, so an object more than 500 units away counts as
    // handled whatever its model.
    if (HorizontalDistanceFromHero(o) > 500.0f) return true;
    for (const IceSounds& s : kSounds) {
        if (o->Type != s.models[0] && o->Type != s.models[1]) continue;
        int sound = 0;
        switch (o->CurrentAction) {
            case 0: case 1: sound = s.idle; break;
            // The zero test has to come first, since a remainder by zero is undefined. A chance of
            // 20 or 100 plays the walk sound on about one call in that many.
            case 2: sound = (s.walkChance == 0 || Random() % s.walkChance == 0) ? s.walk : 0; break;
            case 3: case 4: sound = s.attack; break;
            case 6: sound = s.death; break;
            case 8: sound = s.action8; break;
            default: break;
        }
        if (sound) PlaySoundEffect(sound);
        // A matched model gives true even when its action has no sound. Models 761 to 763 have no
        // row, so when near they reach the false below.
        return true;
    }
    return false;
}

}  // namespace VORN4A
