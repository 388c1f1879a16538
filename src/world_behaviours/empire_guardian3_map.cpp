// World 71, the third fortress world: its three monsters, and the rest asked of the world-69 object first.
#include "world_behaviours/empire_guardian3_map.h"

#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "world/followers.h"
#include "world/upcalls.h"
#include "world_behaviours/emitters.h"
#include "world_behaviours/empire_guardian1_map.h"
#include "world_behaviours/fortress_steps.h"
#include "world_behaviours/upcalls.h"

using namespace fortress;

namespace {

// Runs the looks, sounds and action choices of world 71, mostly by handing the call to the
// world-69 object. Spawning, skill drawing, action choice, visuals and sounds ask that object
// first, and only what it declines reaches the code for models 780, 786 and 787 here. One flag,
// m_bBurst510, links three steps: SpawnMonster clears it, PickMonsterAction raises it on skill 59,
// and UpdateOwnMonsterVisuals shows the burst during action 7 and clears it again.
GMEmpireGuardian1* Fortress() { return GetEmpireGuardian1Map(69); }
bool InWorld() { return g_MapManager.IsEmpireGuardian3(); }

// Gives whole steps: a remainder of 0 becomes -40 and 79 becomes 39, so the spread leans one unit
// to the negative side.
float Jitter() { return static_cast<float>(Random() % 80 - 40); }

// One batch of sparks off the two blades of the pose in the shared bone buffer: embers, then pale glints.
void BladeSparks(OBJECT* o, BmdModel* m) {
    const float pale[3] = {0.9f, 0.9f, 0.9f};
    // Two bones for each blade, the same pairs that DrawWeaponTrail uses for the trails of model
    // 780.
    static const int kBones[4] = {24, 25, 43, 44};
    for (int pass = 0; pass < 2; ++pass)
        for (int bone : kBones) {
            // Drawn afresh for each bone in each pass, so an ember and a glint of the same bone do
            // not share a spot. One batch makes at most eight particles, four per pass.
            const float offset[3] = {Jitter(), Jitter(), Jitter()};
            float p[3];
            if (!SharedBonePosition(m, bone, p, offset)) continue;
            if (pass == 0) ParticleAt(PARTICLE_FIRE01, p, 0, 1.0f, o->Light, o);
            else ParticleAt(32385, p, 3, 1.0f, pale, o);
        }
}

// The assassin leader's slash: its blade trail, then four green (or white) streaks along the blade,
// each 30 lower than the one before.
void AssassinSlash(CHARACTER* c, OBJECT* o, BmdModel* m) {
    const float orange[3] = {1.0f, 0.5f, 0.2f};
    float a[3] = {}, b[3] = {};
    // Stays false if the pass takes no sample, and then no streak is spawned from the zeroed
    // points.
    bool posed = false;
    SampledPass(o, m, 8, 6.0f, [&](int) {
        WeaponTrailPoint(c, m, 49, 51, orange, 2, 0);
        // Each sample overwrites a and b, so after the pass they hold the blade as it stood in the
        // last one. The second bone is read only if the first was found, which is why both must
        // succeed before the points are used.
        posed = SharedBonePosition(m, 49, a) && SharedBonePosition(m, 51, b);
    });
    if (!posed) return;
    const float green[3] = {0.1f, 0.6f, 0.3f}, white[3] = {1.0f, 1.0f, 1.0f};
    // The caller comes here in actions 4 and 8, so white is the colour of action 8.
    const float* colour = o->CurrentAction == 4 ? green : white;
    for (int i = 0; i < 4; ++i) {
        // The drop adds up because a and b are changed in place: the streaks lie 0, 30, 60 and 90
        // below the blade.
        if (i > 0) a[2] -= 30.0f, b[2] -= 30.0f;
        // The record's target key and skill words (a character's stay as its creation left them).
        SpawnRibbon(RIBBON_MOTION_BLUR, a, b, o->Angle, 10, o, 150.0f, static_cast<int16_t>(o->UserWord2), o->UserWord1,
                    1, -1, colour, -1);
    }
}

}  // namespace

bool GMEmpireGuardian3::SetupWorldObject(OBJECT* o) { return SetupFortressObject(o); }

bool GMEmpireGuardian3::TickWorldObject(OBJECT* o) {
    // Outside world 71 the test stops the expression early, so the shared step does not run and
    // the answer is false.
    return InWorld() && TickFortressObject(o, m_fSharedFrame, 0.44f, true);
}

bool GMEmpireGuardian3::DrawWorldObjectEffects(OBJECT* o, BmdModel* m) {
    return InWorld() && DrawFortressObjectEffects(o, m, true);
}

bool GMEmpireGuardian3::DrawWorldObjectMesh(OBJECT* o, BmdModel* m, bool flag) {
    return InWorld() && Fortress()->DrawWorldObjectMesh(o, m, flag);
}

void GMEmpireGuardian3::DrawWorldObjectOverlay(OBJECT* o, BmdModel* m, bool) {
    if (InWorld()) DrawFortressObjectOverlay(o, m);
}

// This call and the three below go straight to the world-69 object with no test of the current
// world here.
void GMEmpireGuardian3::DrawScreenWeather() { Fortress()->DrawScreenWeather(); }
void GMEmpireGuardian3::EmitObjectSound(OBJECT* o) { Fortress()->EmitObjectSound(o); }
bool GMEmpireGuardian3::CreateAmbientParticle(Particle* p) { return Fortress()->CreateAmbientParticle(p); }
bool GMEmpireGuardian3::DrawMonsterEffects(OBJECT* o, BmdModel* m) { return Fortress()->DrawMonsterEffects(o, m); }

CHARACTER* GMEmpireGuardian3::SpawnMonster(int type, int tileX, int tileY, int key) {
    // A null answer is taken to mean the type is not one of the world-69 object's, so the table
    // below is tried next.
    if (CHARACTER* c = Fortress()->SpawnMonster(type, tileX, tileY, key)) return c;
    struct Kind {
        int number;
        const char* name;
        float scale;
    };
    Kind k;
    switch (type) {
        // The numbers 170, 176 and 177 each lie 610 below the models 780, 786 and 787 that the
        // rest of the code tests for.
        case 510: k = {170, "\xC4\xAB\xC5\xE4", 1.35f}; break;
        case 516: k = {176, "\xBE\xCF\xBB\xEC\xB4\xDC\xC0\xE5", 1.55f}; break;
        case 517: k = {177, "\xB1\xE2\xB8\xB6\xB4\xDC\xC0\xE5", 1.25f}; break;
        default: return nullptr;
    }
    CHARACTER* c = GMEmpireGuardian1::CreateFortressMonster(k.number, k.name, k.scale, tileX, tileY, key);
    if (!c) return nullptr;
    // The flag belongs to the map, so a value left by an earlier monster would make the new one
    // start with action 7. The reset also drops a burst still waiting for another monster 510.
    if (type == 510) m_bBurst510 = 0;
    return c;
}

void GMEmpireGuardian3::DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (o->Type == 776 || (o->Type >= 788 && o->Type <= 791)) {
        Fortress()->DrawWeaponTrail(c, o, m);
        return;
    }
    const float w[3] = {0.9f, 0.5f, 0.4f}, white[3] = {1.0f, 1.0f, 1.0f};
    const int a = o->CurrentAction;
    if (o->Type == 780) {
        // The two blades strike one after the other in action 3: bones 24 and 25 first, then 43
        // and 44. In action 4 both leave trails in the same frames.
        if (a == 3 && InFrame(o, 4.2f, 6.6f)) SampledTrail(c, o, m, 24, 25, 3, 5.0f, w, 2, 1);
        if (a == 3 && InFrame(o, 10.2f, 12.6f)) SampledTrail(c, o, m, 43, 44, 3, 5.0f, w, 2, 0);
        if (a == 4 && InFrame(o, 6.2f, 8.2f)) {
            SampledTrail(c, o, m, 43, 44, 3, 5.0f, w, 2, 0);
            SampledTrail(c, o, m, 24, 25, 3, 5.0f, w, 2, 1);
        } else if (a == 8 && InFrame(o, 6.2f, 8.2f) && c) {
            // Worked out once, before the pass, so all samples of a call agree on it. The spark
            // window lies inside the trail window: at frame 7.0 there are trails alone, at 7.5
            // trails and sparks.
            const bool sparks = InFrame(o, 7.4f, 8.0f);
            SampledPass(o, m, 16, 10.0f, [&](int) {
                WeaponTrailPoint(c, m, 43, 44, w, 2, 10);
                WeaponTrailPoint(c, m, 24, 25, w, 2, 21);
                // Must stay inside the pass, since BladeSparks reads the sample's pose from the
                // shared bone buffer. Eight batches of up to eight particles make as many as 64
                // for one sample.
                for (int batch = 0; sparks && batch < 8; ++batch) BladeSparks(o, m);
            });
        }
    } else if (o->Type == 787 && a == 3 && InFrame(o, 4.2f, 8.9f)) {
        SampledTrail(c, o, m, 36, 35, 5, 5.0f, white, 6, 0);
    }
}

bool GMEmpireGuardian3::DrawMonsterSkill(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (Fortress()->DrawMonsterSkill(c, o, m)) return true;
    // Model 786 is claimed though nothing is drawn for it here.
    if (o->Type == 786) return true;
    if (o->Type != 780) return false;
    const float grey[3] = {0.4f, 0.4f, 0.4f};
    float p[3];
    for (int bone : {9, 10, 28, 29, 47, 48, 123, 124, 119, 120, 125, 126}) {
        if (!BonePoint(m, o, bone, nullptr, p)) continue;
        // Two sprites share each point, a small one of 0.4 inside a wide one of 1.2.
        Sprite(32429, p, 0.4f, grey, o);
        Sprite(32429, p, 1.2f, grey, o);
    }
    // The glints appear on about one call in three, while the sprites above are drawn on each
    // call.
    if (Random() % 3 == 0) {
        const float pale[3] = {0.9f, 0.9f, 0.9f};
        for (int bone : {54, 58, 64, 65, 69, 70, 77, 78, 83, 87, 91, 92})
            if (BonePoint(m, o, bone, nullptr, p)) ParticleAt(32385, p, 3, 0.2f, pale, o);
    }
    // Half strength and blend mesh 1 are fixed here, where other mesh draws pass the object's own
    // Alpha and BlendMesh, so this layer does not follow the object's fading.
    m->RenderMesh(1, 68, 0.5f, 1, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
    Buff81Sparks(o, m);
    return true;
}

bool GMEmpireGuardian3::PickMonsterAction(CHARACTER* c, OBJECT* o) {
    if (!InWorld() || !c) return false;
    if (Fortress()->PickMonsterAction(c, o)) return true;
    // A skill of -1 becomes 65535 through this cast. It matches none of the numbers below, so the
    // monster falls back to action 3.
    const int skill = static_cast<uint16_t>(c->MonsterSkill);
    int action = 3;
    switch (c->MonsterType) {
        case 510:
            // While a burst is waiting, the skill is ignored and action 7 is picked again. This
            // lasts until UpdateOwnMonsterVisuals has shown the burst and cleared the flag.
            if (m_bBurst510) action = 7;
            else if (skill == 58) action = 4;
            else if (skill == 59) action = 7, m_bBurst510 = 1;
            else if (skill == 60) action = 8;
            break;
        case 516: action = skill == 47 ? 4 : skill == 53 ? 8 : 3; break;
        case 517: action = skill == 54 ? 4 : skill == 55 ? 7 : skill == 56 ? 8 : 3; break;
        // Leaves before the skill is reset, so an unclaimed monster keeps its MonsterSkill for
        // whoever handles it next.
        default: return false;
    }
    SetAction(o, action, true);
    // Uses the skill up; without this the next pick would repeat the same special action.
    c->MonsterSkill = -1;
    return true;
}

bool GMEmpireGuardian3::UpdateMonsterVisuals(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (Fortress()->UpdateMonsterVisuals(c, o, m)) return true;
    return UpdateOwnMonsterVisuals(c, o, m);
}

bool GMEmpireGuardian3::UpdateOwnMonsterVisuals(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!m) return false;
    const int a = o->CurrentAction;
    switch (o->Type) {
        case 780:
            // Action 7 lasts over many calls, and clearing the flag at the first keeps the burst
            // to one. With several monsters 510 present, the first to get here in action 7 takes
            // it.
            if (a == 7 && m_bBurst510) {
                Burst(o);
                m_bBurst510 = 0;
            }
            return true;
        case 786:
            if (a == 3 && InFrame(o, 2.0f, 15.0f)) {
                const float green[3] = {0.3f, 0.8f, 0.4f};
                SampledPass(o, m, 10, 10.0f,
                            [&](int) { ObjectTrailPoint(o, m, 49, 51, green, 3, false, o->Skin + 1, -1); });
            }
            if ((a == 4 || a == 8) && c && (c->AttackTime == 1 || c->AttackTime == 2))
                Effect(EFFECT_SPARK_BALL, o->Position, 1, o->Light, o, o);
            // The window is a tenth of a frame wide, which keeps the four streaks to a sliver of
            // the action instead of adding more throughout the swing.
            if ((a == 4 || a == 8) && c && InFrame(o, 4.5f, 4.6f)) AssassinSlash(c, o, m);
            return true;
        case 787: {
            float p[3];
            if ((a == 0 || a == 1) && InFrame(o, 4.5f, 10.0f) && BonePoint(m, o, 15, nullptr, p)) {
                // This writes the object's own light, so the colour outlives the call. Actions 4
                // and 6 below set none and use o->Light as they find it.
                o->Light[0] = 0.8f, o->Light[1] = 0.4f, o->Light[2] = 0.1f;
                ParticleAt(32260, p, 3, 0.2f, o->Light, o);
                ParticleAt(32288, p, 13, 1.0f, o->Light, o);
            } else if (a == 2) {
                o->Light[0] = 0.5f, o->Light[1] = 0.2f, o->Light[2] = 0.1f;
                // The windows match those in EmitMonsterSound: frame 7.5 puts dust at bone 32 with
                // sound 928, frame 1.5 at bone 19 with sound 929, and frame 4 gives -1 and no
                // dust.
                const int bone = InFrame(o, 7.0f, 8.0f) ? 32 : InFrame(o, 1.0f, 2.0f) ? 19 : -1;
                if (bone >= 0 && BonePoint(m, o, bone, nullptr, p)) {
                    p[2] += 25.0f;
                    ParticleAt(32263, p, 3, 2.0f, o->Light, o);
                }
            } else if (a == 4) {
                // The ring step counts in UserByte3, so the counter is put back to zero outside
                // the window and the next ring starts from the beginning.
                if (o->AnimationFrame >= 3.8f && o->AnimationFrame <= 9.4f) CreateEffectRingAroundTarget(c, o, m, 14);
                else o->UserByte3 = 0;  // the ring step's counter
            } else if (a == 6) {
                for (int bone : {30, 17, 2, 6, 98, 91})
                    if (BonePoint(m, o, bone, nullptr, p)) ParticleAt(PARTICLE_SMOKE02, p, 1, 0.3f, o->Light, o);
                // Bone 2 is in both lists and gets both kinds of particle.
                for (int bone : {2, 3})
                    if (BonePoint(m, o, bone, nullptr, p)) ParticleAt(32104, p, 3, 0.3f, o->Light, o);
            }
            return true;
        }
        default: return false;
    }
}

bool GMEmpireGuardian3::EmitMonsterSound(OBJECT* o) {
    if (!InWorld()) return false;
    if (Fortress()->EmitMonsterSound(o)) return true;
    if (!IsOwnModel(o->Type)) return false;
    // A distant monster is still claimed, only silently.
    if (FarFromHero(o)) return true;
    // These tables are indexed by action, and 0 means no sound. The bound tested below must match
    // each length: nine entries here, ten for model 787, which also has a sound for action 9.
    static const int k780[9] = {0, 0, 918, 921, 917, 0, 916, 910, 917};
    static const int k786[9] = {0, 0, 900, 921, 922, 0, 925, 0, 922};
    static const int k787[10] = {0, 0, 0, 926, 927, 0, 821, 0, 926, 927};
    const int a = o->CurrentAction;
    int sound = 0;
    if (o->Type == 780 && a < 9) sound = k780[a];
    else if (o->Type == 786 && a < 9) sound = k786[a];
    else if (o->Type == 787 && a < 10) sound = k787[a];
    // The table holds 0 for action 2, so the steps are heard only inside these two frame windows.
    if (o->Type == 787 && a == 2) {
        if (InFrame(o, 7.0f, 8.0f)) PlaySoundEffect(928);
        if (InFrame(o, 1.0f, 2.0f)) PlaySoundEffect(929);
    }
    if (sound) PlaySoundEffect(sound);
    return true;
}
