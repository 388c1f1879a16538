// The laser joint ribbons (type 32223): trails anchored to a skeleton, homing bolts and two missiles.
#include "effects/ribbons/ribbon_laser_joints.h"

#include <algorithm>
#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/sound_effects.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_family_helpers.h"

namespace {

bool IsHomingBolt(int sub) {
    return sub == 0 || sub == 1 || sub == 6 || sub == 12 || sub == 13 || sub == 16 || sub == 44 || sub == 45 ||
           sub == 46;
}

// The point of the target's six bone-anchored points that a trail sits on; -1 for none.
int AnchorPoint(const RibbonTrail& r) {
    switch (r.SubType) {
    case 2: case 4: case 5: case 10: case 17: case 18: case 22: case 24: case 28: case 55: return 0;
    case 3: case 11: case 19: case 23: case 25: case 29: case 47: case 56: return 1;
    case 20: case 30: return 2;
    case 21: case 31: return 3;
    case 27: case 33: return 5;
    case 54: {
        static const int kByKey[4] = {3, 2, 5, 4};
        return r.TargetKey >= 0 && r.TargetKey <= 3 ? kByKey[r.TargetKey] : -1;
    }
    default: return -1;
    }
}

// The bone a ring trail (48 to 53) or the bone trail (57) sits on; -1 for the point anchors.
int AnchorBone(const RibbonTrail& r) {
    if (r.SubType >= 48 && r.SubType <= 53) {
        static const int kBones[6] = {24, 28, 32, 44, 48, 52};
        return kBones[r.SubType - 48];
    }
    return r.SubType == 57 ? r.TargetKey : -1;
}


void PutOnAnchor(RibbonTrail& r) {
    const int point = AnchorPoint(r);
    if (point >= 0) {
        VectorCopy(r.Target->BonePoints[point], r.Position);
        return;
    }
    const int bone = AnchorBone(r);
    if (bone >= 0) PutRibbonOnTargetBone(r, r.Target->AnimationFrame, bone);
}

void DefaultLight(RibbonTrail& r) {
    switch (r.SubType) {
    case 0: case 6: SetRibbonLight(r, 0.4f, 0.3f, 0.2f); break;
    case 1: SetRibbonLight(r, 0.1f, 0.1f, 0.5f); break;
    case 2: case 3: case 5: SetRibbonLight(r, 0.5f, 0.1f, 1.0f); break;
    case 4: SetRibbonLight(r, 0.3f, 0.15f, 0.1f); break;
    case 10: case 11: SetRibbonLight(r, 1.0f, 0.3f, 0.1f); break;
    case 12: case 13: SetRibbonLight(r, 0.7f, 0.3f, 1.0f); break;
    case 16: SetRibbonLight(r, 0.4f, 0.2f, 0.4f); break;
    case 17: SetRibbonLight(r, 0.8f, 0.2f, 1.0f); break;
    case 18: case 19: case 20: case 21: case 27: SetRibbonLight(r, 0.8f, 0.5f, 1.0f); break;
    case 42: SetRibbonLight(r, 0.0f, 0.0f, 0.0f); break;
    case 43: SetRibbonLight(r, 2.5f, 0.0f, 0.0f); break;
    case 46: SetRibbonLight(r, 0.1f, 0.25f, 0.1f); break;
    case 47: SetRibbonLight(r, 0.9f, 0.0f, 0.0f); break;
    default: SetRibbonLight(r, 1.0f, 1.0f, 1.0f); break;
    }
}

// Tail length and the anchored life of the trails that sit on their target.
int AnchoredTails(int sub) {
    switch (sub) {
    case 5: case 10: case 22: case 23: case 24: case 25: return 10;
    case 48: case 49: case 50: case 51: case 52: case 53: return 3;
    case 54: return 30;
    case 55: case 56: return 8;
    case 17: case 47: return 10;  // these two name no length of their own
    default: return 20;
    }
}

void Glow(RibbonTrail& r) {
    const float b = std::sin(g_fWorldTime * 0.002f);
    const int sub = r.SubType;
    if (sub == 2 || sub == 3 || sub == 22 || sub == 23) {
        const float k = sub <= 3 ? 0.3f * b + 0.8f : 0.2f * b + 0.8f;
        const float tint[3] = {sub <= 3 ? 0.5f * k : k, sub <= 3 ? 0.1f * k : k, k};
        const float c[3] = {tint[0] * r.Light[0], tint[1] * r.Light[1], tint[2] * r.Light[2]};
        SpawnParticle(32066, r.Position, r.Angle, c, sub <= 3 ? 0 : 4, 1.0f, nullptr);
    } else if (sub == 24 || sub == 25 || sub == 54) {
        const float k = sub == 54 ? 0.1f * b : 0.1f * b + 0.2f;
        const float c[3] = {k * r.Light[0], k * r.Light[1], k * r.Light[2]};
        RibbonSprite(sub == 54 ? 32018 : 32132, r.Position, k, c, r.Target, 0.0f);
    }
}

// The target's point a bolt homes on; without a target (the frame lets go of one whose slot was freed)
// the bolt goes on to where it last saw it.
bool AimAtTarget(RibbonTrail& r, float height) {
    return TargetPointAbove(r, height, r.TargetPosition);
}

void Climb(RibbonTrail& r) {
    const float sign = static_cast<float>(r.Counter);
    switch (r.SubType) {
    case 0: case 45:
        r.Angle[2] += 10.0f;
        r.Position[2] += 6.0f;
        break;
    case 12: case 13:
        r.Angle[2] += r.SubType == 12 ? 15.0f : -20.0f;
        r.Position[0] += sign * static_cast<float>(Random() % 5);
        r.Position[1] += sign * static_cast<float>(Random() % 5);
        r.Position[2] += 6.0f;
        break;
    case 16: case 46:
        r.Angle[2] -= 20.0f * sign;
        r.Position[0] += static_cast<float>(Random() % 5 + 3) * sign;
        r.Position[1] += static_cast<float>(Random() % 5 + 3) * sign;
        r.Position[2] += 8.0f;
        break;
    default:
        r.Angle[2] -= 10.0f;
        r.Position[2] += 5.0f;
        break;
    }
}

void Approach(RibbonTrail& r) {
    if (r.LifeTime >= 20) {
        r.Velocity = std::min(r.Velocity + 10.0f, 20.0f);
        AimAtTarget(r, 120.0f);
    } else {
        r.Velocity = std::min(r.Velocity + 12.0f, 20.0f);
        r.Position[0] += std::cos(3.14159265f / static_cast<float>(Random() % 180 + 150));
        r.Position[1] += std::sin(3.14159265f / static_cast<float>(Random() % 180 + 150));
    }
    FaceTarget(r.Position, r.Angle, r.TargetPosition, r.Velocity);
}

// Turns toward the aim and answers the distance; near it a hard turn costs speed.
float Home(RibbonTrail& r, float slowDown) {
    const float before = r.Angle[2];
    const float d = FaceTarget(r.Position, r.Angle, r.TargetPosition, r.Velocity);
    if (d > 35.0f && d <= 70.0f && std::fabs(before - r.Angle[2]) > 20.0f && r.Velocity >= 20.0f)
        r.Velocity -= slowDown;
    return d;
}

void HomingBolt(RibbonTrail& r) {
    const int sub = r.SubType;
    if (r.LifeTime >= 100 && sub != 44) {
        Climb(r);
    } else if (sub == 44 && r.LifeTime >= 10) {
        Approach(r);
    } else {
        const bool fast = sub == 12 || sub == 13 || sub == 16 || sub == 46;
        r.Velocity = fast ? std::min(r.Velocity + 7.0f, 40.0f) : std::min(r.Velocity + 5.0f, 30.0f);
        if (sub != 6) AimAtTarget(r, 120.0f);
        if (Home(r, 10.0f) <= 35.0f) {
            r.Live = 0;
            SpawnParticle(32066, r.Position, r.Angle, r.Light, 1, 1.0f, nullptr);
            PlaySoundEffect(35, nullptr, 0);
        }
    }
    const float s = GroundFlicker(8, 0.03f);
    LightGroundUnder(r.Position, 0.4f * s, s, 0.8f * s, 2);
    switch (sub) {
    case 0: case 1: SpawnParticle(32066, r.Position, r.Angle, r.Light, 0, 1.0f, nullptr); break;
    case 6: SpawnParticle(32066, r.Position, r.Angle, r.Light, 3, 0.05f, nullptr); break;
    case 12: case 13: case 44: {
        const bool small = sub == 44;
        RibbonSprite(32002, r.Position, small ? 0.2f : 1.0f, r.Light, nullptr, 0.0f);
        RibbonSprite(32114, r.Position, small ? 0.1f : 1.0f, r.Light, nullptr, static_cast<float>(Random() % 360));
        break;
    }
    case 16: case 46: {
        const float c[3] = {0.4f, sub == 16 ? 0.8f : 1.0f, sub == 16 ? 1.0f : 0.4f};
        SpawnParticle(32101, r.Position, r.Angle, c, 31, 0.8f, nullptr);
        break;
    }
    case 45: {
        const float white[3] = {1.0f, 1.0f, 1.0f};
        RibbonSprite(32231, r.Position, 0.3f, white, r.Target, 0.0f);
        break;
    }
    default: break;
    }
}

void ChargedMissile(RibbonTrail& r) {
    if (r.LifeTime >= 60) {
        r.Position[2] += 1.0f;
        r.Light[0] += 0.002f, r.Light[1] += 0.0015f, r.Light[2] += 0.011f;
    } else {
        SetRibbonLight(r, 0.4f, 0.3f, 2.2f);
        r.Velocity = std::min(r.Velocity + 5.0f, 30.0f);
    }
    AimAtTarget(r, 260.0f);
    if (Home(r, 10.0f) <= 35.0f) {
        r.Live = 0;
        PlaySoundEffect(35, nullptr, 0);
    }
    const float s = GroundFlicker(8, 0.03f);
    LightGroundUnder(r.Position, 0.4f * s, s, 0.8f * s, 2);
    SpawnParticle(32066, r.Position, r.Angle, r.Light, 5, 0.12f, nullptr);
}

void RedMissile(RibbonTrail& r) {
    r.Velocity = std::min(r.Velocity + 5.0f, 40.0f);
    AimAtTarget(r, 100.0f);
    r.Angle[2] = CalcAngle(r.Position[0], r.Position[1], r.TargetPosition[0], r.TargetPosition[1]);
    const float d = FaceTarget(r.Position, r.Angle, r.TargetPosition, r.Velocity);
    if (d <= 60.0f) {
        r.Live = 0;
        const float below[3] = {r.Position[0], r.Position[1], r.Position[2] - 60.0f};
        SpawnExplosion(below, true, 4);
    } else if (d >= 550.0f) {
        r.Live = 0;
    }
    const float s = GroundFlicker(8, 0.03f);
    LightGroundUnder(r.Position, s, 0.4f * s, 0.3f * s, 1);
    const float t = g_fWorldTime;
    const float k = (std::sin(t * 0.002f) + 1.0f) * 0.1f;
    const float ball[3] = {2.0f + k, 1.0f + k, 1.0f + k};
    RibbonSprite(32265, r.Position, 0.7f + k, ball, nullptr, t / 10.0f);
    float c[3];
    for (float& v : c) v = static_cast<float>(Random() % 10) * 0.03f;
    c[0] += 2.0f, c[1] += 0.4f, c[2] += 0.4f;
    RibbonSprite(32002, r.Position, 2.0f, c, nullptr, -t * 0.1f);
    RibbonSprite(32002, r.Position, 2.0f, c, nullptr, t * 0.12f);
    const float smoke[3] = {1.0f, 0.6f, 0.4f};
    SpawnParticle(32101, r.Position, r.Angle, smoke, 31, 1.0f, nullptr);
}

}  // namespace

void CreateLaserJointRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    const int sub = r.SubType;
    if (sub == 0 || sub == 1 || sub == 6 || sub == 45) {
        SetRibbonRun(r, 3.0f, 120, 8);
    } else if (sub == 12 || sub == 13 || sub == 16 || sub == 46) {
        SetRibbonRun(r, 10.0f, 120, 8);
        r.Counter = Random() % 2 != 0 ? 1 : -1;
        r.Angle[0] = static_cast<float>(Random() % 45);
        r.Angle[1] = static_cast<float>(Random() % 45);
    } else if (sub == 44) {
        SetRibbonRun(r, 3.0f, 45, 20);
    } else if (sub == 42 || sub == 43) {
        SetRibbonRun(r, 3.0f, 100, 6);
    } else {
        const bool brief = sub == 17 || sub == 47 || sub == 55 || sub == 56 || sub == 57;
        SetRibbonRun(r, 0.0f, brief ? (sub == 17 || sub == 47 ? 12 : 10) : LASER_LASTING_LIFE, AnchoredTails(sub));
        if (sub == 57) r.MaxTails = args.Link;
        if (sub == 54) r.TexType = 32049;
        if ((sub >= 28 && sub <= 31) || sub == 33) r.TexType = 32131;
        if (r.Target && AnchorPoint(r) >= 0) VectorCopy(r.Target->BonePoints[AnchorPoint(r)], r.Position);
    }
    if (!args.HasLight) DefaultLight(r);
    if (sub >= 48 && sub <= 53) SetRibbonLight(r, 0.5f, 0.5f, 0.9f);
    if (r.MaxTails < 0) r.MaxTails = 0;
}

bool UpdateLaserJointRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    const int sub = r.SubType;
    if (IsHomingBolt(sub)) {
        HomingBolt(r);
        return true;
    }
    if (sub == 42) {
        ChargedMissile(r);
        return true;
    }
    if (sub == 43) {
        RedMissile(r);
        return true;
    }
    // Anchored: gone with the target, tail and all.
    if (!r.Target) {
        r.Live = 0;
        return false;
    }
    PutOnAnchor(r);
    Glow(r);
    return true;
}
