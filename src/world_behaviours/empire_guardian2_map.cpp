// World 70, the second fortress world: its three monsters, and the rest asked of the world-69 object first.
#include "world_behaviours/empire_guardian2_map.h"

#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "world/followers.h"
#include "world/frame_windows.h"
#include "world/upcalls.h"
#include "world_behaviours/empire_guardian1_map.h"
#include "world_behaviours/fortress_steps.h"
#include "world_behaviours/upcalls.h"

using namespace fortress;

namespace {

// World 70 keeps one set of shared rules by asking the world-69 object, fetched by its own number
// 69 and not by the current world. Where a method asks it, that answer comes first and the code
// here handles only what it declines.
GMEmpireGuardian1* Fortress() { return GetEmpireGuardian1Map(69); }
bool InWorld() { return g_MapManager.IsEmpireGuardian2(); }

// The first fifth of a frame of the archmage's fall, when its two glow rings start.
FrameWindow s_ArchmageFall(6, -1.0f, 0.2f);

// The archmage's glowing hands and staff, its green casting sparks and its green fall.
void DrawArchmageSkill(OBJECT* o, BmdModel* m) {
    // The factor e scales the blue, green and jade sprites together: a pulse of -1 gives 0.7, 0
    // gives 0.85 and 1 gives 1.0.
    const float e = (Pulse(0.08f) + 1.0f) * 0.5f * 0.3f + 0.7f;
    const float blue[3] = {0.1f * e, 0.6f * e, e}, green[3] = {0.1f * e, e, 0.2f * e}, jade[3] = {0.1f * e, e, 0.3f * e};
    const float grey[3] = {0.5f, 0.5f, 0.5f};
    float p[3];
    for (int bone : {93, 100, 47, 54})
        if (BonePoint(m, o, bone, nullptr, p)) Sprite(32002, p, 3.0f, blue, o);
    for (int bone : {92, 99, 46, 53, 95, 88, 42, 49})
        if (BonePoint(m, o, bone, nullptr, p)) Sprite(32002, p, 1.0f, green, o);
    for (int bone : {80, 34}) {
        if (!BonePoint(m, o, bone, nullptr, p)) continue;
        Sprite(32002, p, 3.0f, jade, o);
        ParticleAt(32216, p, 0, 0.9f, grey, o, o);
    }
    UpdateObjectBonePoints(o, m, 80, 34, -1, -1, -1, -1);
    // Asked on every call, before the action is known, though the answer is used only in the
    // action 6 branch.
    const bool rings = s_ArchmageFall.Met(*o);
    if (o->CurrentAction == 3 || o->CurrentAction == 4) {
        const float mint[3] = {0.3f, 1.0f, 0.8f}, dark[3] = {0.0f, 0.4f, 0.0f};
        for (int bone : {80, 34}) {
            if (!BonePoint(m, o, bone, nullptr, p)) continue;
            ParticleAt(32289, p, 15, 2.0f, mint, o);
            for (int i = 0; i < 2; ++i) ParticleAt(PARTICLE_SPARK03, p, 13, 1.0f, dark, o, o);
        }
    } else if (o->CurrentAction == 6) {
        // Both values are written to the object itself and nothing here puts them back, so later
        // draws of the same object see them too.
        o->BlendMesh = -2;
        o->CastShadow = 0;
        const float lime[3] = {0.1f, 1.0f, 0.2f}, pale[3] = {0.4f, 1.0f, 0.6f};
        if (o->AnimationFrame <= 3.0f) {
            for (int i = 0; i < 5; ++i) ParticleAt(PARTICLE_SMOKE01, o->Position, 39, 1.0f, lime, o);
            Effect(MODEL_INFERNO, o->Position, 9, o->Light, o, o);
        }
        if (rings) {
            Effect(403, o->Position, 1, pale, o, o);
            Effect(403, o->Position, 2, pale, o, o);
        }
    }
}

}  // namespace

bool GMEmpireGuardian2::SetupWorldObject(OBJECT* o) { return SetupFortressObject(o); }

bool GMEmpireGuardian2::TickWorldObject(OBJECT* o) {
    // InWorld comes first, so outside this world no object is touched. The shared frame is this
    // world's own, apart from the one in the world-69 object. The final false makes types with a
    // hidden mesh answer not handled.
    return InWorld() && TickFortressObject(o, m_fSharedFrame, 0.64f, false);
}

bool GMEmpireGuardian2::DrawWorldObjectEffects(OBJECT* o, BmdModel* m) {
    return InWorld() && DrawFortressObjectEffects(o, m, true);
}

bool GMEmpireGuardian2::DrawWorldObjectMesh(OBJECT* o, BmdModel* m, bool flag) {
    if (!InWorld() || !m) return false;
    // The shared kinds are drawn by the world-69 object; only a type it declines reaches the
    // switch, which knows this world's own three models.
    if (Fortress()->DrawWorldObjectMesh(o, m, flag)) return true;
    const auto mesh = [o, m](int n, int flags) {
        m->RenderMesh(n, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
    };
    switch (o->Type) {
        case 779:
            m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                          o->HiddenMesh);
            return true;
        // Mesh 2 is drawn twice, with flags 2 and then 68, so the second pass lies over the first
        // and must stay after it.
        case 784: mesh(0, 2); mesh(1, 2); mesh(2, 2); mesh(2, 68); return true;
        case 785:
            // The green tint goes into the model's light, so it has to be set before the first
            // mesh of the body is drawn.
            if (o->CurrentAction == 6) m->Light[0] = 0.3f, m->Light[1] = 1.0f, m->Light[2] = 0.2f;
            mesh(0, 2);
            mesh(1, 2);
            mesh(2, 2);
            // Mesh 3 passes its own blend mesh 3 and a fixed light of 0.5, so the object's
            // BlendMesh, which the archmage's fall sets to -2, does not reach it.
            m->RenderMesh(3, 66, o->Alpha, 3, 0.5f, o->BlendMeshScrollU, o->BlendMeshScrollV);
            return true;
        default: return false;
    }
}

void GMEmpireGuardian2::DrawWorldObjectOverlay(OBJECT* o, BmdModel* m, bool) {
    if (InWorld()) DrawFortressObjectOverlay(o, m);
}

// The weather number is a field of the world-69 object, so screen weather, sound and rain are
// forwarded there and this world holds no copy. These three calls make no world check of their
// own.
void GMEmpireGuardian2::DrawScreenWeather() { Fortress()->DrawScreenWeather(); }
void GMEmpireGuardian2::EmitObjectSound(OBJECT* o) { Fortress()->EmitObjectSound(o); }
bool GMEmpireGuardian2::CreateAmbientParticle(Particle* p) { return Fortress()->CreateAmbientParticle(p); }
bool GMEmpireGuardian2::DrawMonsterEffects(OBJECT* o, BmdModel* m) {
    return InWorld() && Fortress()->DrawMonsterEffects(o, m);
}

// Tries the shared roster first, then this world's three kinds. The model type is 610 plus the
// number in the table: monster 509 has 169 and becomes object type 779, 514 becomes 784 and 515
// becomes 785. Drawing, visuals and sounds test those object types, while action picking tests the
// monster type.
CHARACTER* GMEmpireGuardian2::SpawnMonster(int type, int tileX, int tileY, int key) {
    if (CHARACTER* c = Fortress()->SpawnMonster(type, tileX, tileY, key)) return c;
    struct Kind {
        int number;
        const char* name;
        float scale;
    };
    Kind k;
    switch (type) {
        case 509: k = {169, "\xB9\xF6\xB8\xF3\xC6\xAE", 1.3f}; break;
        case 514: k = {174, "\xB1\xE2\xBB\xE7\xB4\xDC\xC0\xE5", 1.35f}; break;
        case 515: k = {175, "\xB4\xEB\xB8\xB6\xB9\xFD\xBB\xE7", 1.3f}; break;
        default: return nullptr;
    }
    CHARACTER* c = GMEmpireGuardian1::CreateFortressMonster(k.number, k.name, k.scale, tileX, tileY, key);
    // A failed spawn leaves before the burst flag is cleared, so it changes no state.
    if (!c) return nullptr;
    OBJECT* o = &c->Object;
    // The flag belongs to the map object, not to the monster, so a burst left over from an earlier
    // 509 is dropped when a new one appears.
    if (type == 509) m_bBurst = 0;
    if (type == 515) {
        UpdateObjectBonePoints(o, GetModel(o->Type), 79, 33, -1, -1, -1, -1);
        const float white[3] = {1.0f, 1.0f, 1.0f};
        for (int sub : {22, 23}) SpawnRibbon(RIBBON_LASER_JOINT, o->Position, o->Position, o->Angle, sub, o, 30.0f, -1,
                                             0, 0, -1, white, -1);
    }
    return c;
}

void GMEmpireGuardian2::DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    // Only these shared models are passed on. Type 779 gets its trail in UpdateMonsterVisuals
    // instead, from bones 34 and 35.
    if (o->Type == 777 || (o->Type >= 788 && o->Type <= 791)) Fortress()->DrawWeaponTrail(c, o, m);
}

bool GMEmpireGuardian2::DrawMonsterSkill(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (Fortress()->DrawMonsterSkill(c, o, m)) return true;
    if (o->Type == 779) {
        // k runs with the pulse: -1 gives 0 and 1 gives 0.5, so the sprite size goes from 1.5 to
        // 2.0 and the colour from 0.1, 0.4, 0.8 to 0.6, 0.9, 1.3.
        const float k = (Pulse(0.004f) + 1.0f) * 0.25f;
        const float colour[3] = {0.1f + k, 0.4f + k, 0.8f + k};
        float p[3];
        for (int bone : {21, 38})
            if (BonePoint(m, o, bone, nullptr, p)) Sprite(32002, p, 1.5f + k, colour, o);
        Buff81Sparks(o, m);
    } else if (o->Type == 785) {
        DrawArchmageSkill(o, m);
    }
    return true;
}

// The archmage's spells land on its target: the target index is checked before its place is read.
bool GMEmpireGuardian2::TickMonsterEffects(CHARACTER* c, OBJECT* o, BmdModel*) {
    // Second half of the archmage's attack: PickMonsterAction chooses the action, and this step
    // turns the target index or the stored skill number into an effect.
    if (!InWorld() || !c || c->MonsterType != 515) return false;
    OBJECT* target = TargetObject(c);
    if (o->CurrentAction == 3) {
        // A target index of -1 means this attack has already been spent. It is set below after the
        // first cast, so later ticks of action 3 add no further fire ball.
        if (c->TargetIndex == -1) return true;
        // Without a target object no ball is made, but the sound still plays and the attack still
        // counts as spent.
        if (target) SpawnEffect(EFFECT_FIRE_BALL, target->Position, o->Angle, o->Light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
        PlaySoundEffect(66);
        c->TargetIndex = -1;
        c->MonsterSkill = -1;
        return true;
    }
    // Skill 51 needs a target. While there is none the number stays stored and the next tick tries
    // again.
    if (c->MonsterSkill == 51 && target) {
        SpawnEffect(EFFECT_BURNING_GROUND, target->Position, target->Angle, target->Light, 0, target, -1, 0, 0, 0, 0.0f,
                    -1);
        PlaySoundEffect(121);
        c->MonsterSkill = -1;
    } else if (c->MonsterSkill == 52) {
        // The place is drawn around the caster, not the target: a remainder of 0 gives an offset
        // of -512 and 1023 gives 511 on each ground axis, with the height unchanged. Another ball
        // falls on each tick that still finds 52 here.
        const float around[3] = {o->Position[0] + static_cast<float>(Random() % 1024 - 512),
                                 o->Position[1] + static_cast<float>(Random() % 1024 - 512), o->Position[2]};
        SpawnEffect(EFFECT_FIRE_BALL, around, o->Angle, o->Light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
        PlaySoundEffect(66);
    }
    return true;
}

bool GMEmpireGuardian2::PickMonsterAction(CHARACTER* c, OBJECT* o) {
    if (!InWorld() || !c) return false;
    if (Fortress()->PickMonsterAction(c, o)) return true;
    // As an unsigned 16-bit number the empty skill -1 becomes 65535, which matches none of the
    // skills below, so the plain attack, action 3, remains.
    const int skill = static_cast<uint16_t>(c->MonsterSkill);
    int action = 3;
    switch (c->MonsterType) {
        case 509:
            // While a burst waits to be shown, action 7 is chosen again whatever the skill.
            // UpdateMonsterVisuals clears the flag when it shows the burst.
            if (m_bBurst) action = 7;
            else if (skill == 59) action = 7, m_bBurst = 1;
            else if (skill == 60) action = 4;
            else if (skill == 61) action = 8;
            break;
        case 514: action = skill == 47 ? 4 : skill == 50 ? 7 : 3; break;
        case 515:
            // The tick step uses and clears the spell's skill number.
            if (skill == 51 || skill == 52) {
                // Returns before the common end, which would set MonsterSkill to -1 and leave
                // TickMonsterEffects no spell to cast.
                SetAction(o, 4, true);
                return true;
            }
            break;
        default: return false;
    }
    SetAction(o, action, true);
    c->MonsterSkill = -1;
    return true;
}

bool GMEmpireGuardian2::UpdateMonsterVisuals(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!InWorld() || !m) return false;
    if (Fortress()->UpdateMonsterVisuals(c, o, m)) return true;
    const int a = o->CurrentAction;
    if (o->Type == 779) {
        const float white[3] = {1.0f, 1.0f, 1.0f};
        if (a == 2) {
            // The dimmed light is also the colour handed to the smoke below, so it is set before
            // the puffs are made.
            o->Light[0] = o->Light[1] = o->Light[2] = 0.4f;
            const float raise[3] = {0.0f, 0.0f, 25.0f};
            float p[3];
            // Two frame windows of the walk each have their own bone, 42 here and 49 below, with
            // the puff raised by 25.
            if (InFrame(o, 6.8f, 7.5f) && BonePoint(m, o, 42, nullptr, p)) {
                for (int i = 0; i < 3; ++i) p[i] += raise[i];
                ParticleAt(PARTICLE_SMOKE01, p, 0, 1.0f, o->Light, o);
            }
            if (InFrame(o, 0.8f, 1.5f) && BonePoint(m, o, 49, nullptr, p)) {
                for (int i = 0; i < 3; ++i) p[i] += raise[i];
                ParticleAt(PARTICLE_SMOKE01, p, 0, 1.0f, o->Light, o);
            }
        }
        if ((a == 3 || a == 8) && InFrame(o, 6.0f, 12.0f)) SampledTrail(c, o, m, 34, 35, 10, 10.0f, white, 0);
        if (a == 4 && InFrame(o, 6.0f, 10.0f)) SampledTrail(c, o, m, 34, 35, 10, 10.0f, white, 0);
        // Showing the burst clears the flag, so it appears once for each time PickMonsterAction
        // sets it, however many updates action 7 lasts.
        if (a == 7 && m_bBurst) {
            Burst(o);
            m_bBurst = 0;
        } else if (a == 4 && o->AnimationFrame >= 5.4f && o->AnimationFrame <= 11.0f) {
            CreateEffectRingAroundTarget(c, o, m, 14);
        } else if (a == 8 && o->AnimationFrame >= 1.7f && o->AnimationFrame <= 2.3f) {
            // The slash flies to the target; without a character at the target index none is made.
            if (const float* target = TargetPosition(c)) {
                // Light carries the target's coordinates into the effect here, not a colour, and
                // the object's former light is overwritten.
                for (int i = 0; i < 3; ++i) o->Light[i] = target[i];
                Effect(547, o->Position, 0, o->Light, o, o, -1, 1.0f);
            }
        }
        return true;
    }
    if (o->Type == 784) {
        const float k = (Pulse(0.004f) + 1.0f) * 0.25f;
        const float grey[3] = {0.7f + k, 0.7f + k, 0.7f + k};
        float p[3];
        for (int bone : {21, 11})
            if (BonePoint(m, o, bone, nullptr, p)) Sprite(32002, p, 2.0f + k, grey, o);
        const float blue[3] = {0.4f, 0.5f, 0.7f};
        if (MatrixPoint(m, o, 8, nullptr, p)) Sprite(32400, p, 2.0f, blue, o);
        if ((a == 4 || a == 7) && o->AnimationFrame >= 6.6f && o->AnimationFrame <= 7.4f) {
            // Leaving here is harmless to the heading, as the angle is changed only further down;
            // the sound is skipped as well.
            if (!BonePoint(m, o, 23, nullptr, p)) return true;
            p[2] -= 150.0f;
            const float saved = o->Angle[2];
            // The turn of 5 applies only while the effects are made. The saved angle is put back
            // afterwards, or the monster would turn a little further on every update inside the
            // window.
            o->Angle[2] += 5.0f;
            if (a == 4) {
                Effect(328, p, 0, o->Light, o);
            } else {
                for (int i = 0; i < 6; ++i) Effect(MODEL_WAVES, p, 1, o->Light, o);
                for (int i = 0; i < 5; ++i) Effect(328, p, 0, o->Light, o);
            }
            o->Angle[2] = saved;
            PlaySoundEffect(456);
        }
        return true;
    }
    return false;
}

bool GMEmpireGuardian2::EmitMonsterSound(OBJECT* o) {
    if (!InWorld()) return false;
    if (Fortress()->EmitMonsterSound(o)) return true;
    // Far from the hero this world's own three types still answer handled, just without a sound;
    // other types answer false.
    if (FarFromHero(o)) return o->Type == 779 || o->Type == 784 || o->Type == 785;
    // Only the walk of 779 and 784 draws.
    int sound = 0;
    switch (o->Type) {
        case 779: {
            static const int kByAction[9] = {0, 0, 0, 914, 915, 0, 916, 907, 914};
            // The table is indexed by action and ends at 8, so the test against 9 guards the read.
            // An entry of 0 means silence, and action 2 takes the walk sound instead of its entry.
            sound = o->CurrentAction == 2 ? EitherWalkSound() : o->CurrentAction < 9 ? kByAction[o->CurrentAction] : 0;
            break;
        }
        case 784: {
            static const int kByAction[9] = {0, 0, 0, 923, 923, 0, 908, 0, 923};
            sound = o->CurrentAction == 2 ? EitherWalkSound() : o->CurrentAction < 9 ? kByAction[o->CurrentAction] : 0;
            break;
        }
        case 785: {
            static const int kByAction[9] = {0, 0, 900, 66, 734, 0, 924, 0, 64};
            sound = o->CurrentAction < 9 ? kByAction[o->CurrentAction] : 0;
            // The plain attack has two sounds: 66 is played at once and 64 replaces the table's
            // value for the common end.
            if (o->CurrentAction == 3) {
                PlaySoundEffect(66);
                sound = 64;
            }
            break;
        }
        default: return false;
    }
    if (sound) PlaySoundEffect(sound);
    return true;
}
