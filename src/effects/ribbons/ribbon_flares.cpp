// The flare ribbons (types 32131 and 32229): spirals, columns and sparks bound to a target, and the curves.
#include "effects/ribbons/ribbon_flares.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "data/object_records.h"
#include "effects/ribbons/ribbon_family_helpers.h"
#include "effects/ribbons/ribbon_flare_curves.h"
#include "effects/ribbons/ribbon_tail.h"

namespace {

// Creates and moves flares around a target or a fixed anchor, and passes sub-types it has no case
// for to the curve functions. CreateFlareRibbon sets defaults, lets the sub-type change them and
// stores the anchor in TargetPosition last; the update rules then work from that anchor, from
// Direction and from the remaining life. After its own rule a flare goes through CommonEnd for the
// shared fade, unless the rule reported an early end. Velocity is often a radius here and
// Direction a climb, a phase or an offset.
float Hundredths(int modulo, int offset) { return static_cast<float>(Random() % modulo + offset) / 100.0f; }

// The flare bound to bone 33 of its target.
void OnTargetBone(RibbonTrail& r) {
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    RibbonBonePoint(r.Target, r.Target->Type, 33, origin, true, r.Position);
}

void CreateSpiral(RibbonTrail& r, float width) {
    if (r.Type == 32131 && r.SubType == 18) r.BlendMode = 4;
    r.Width = width;
    // The climb per tick, 0 to 1.49; a wide spiral replaces it below with 2.00 to 4.49.
    r.Direction[2] = Hundredths(150, 0);
    // A random phase, so spirals made together start at different points of the circle.
    r.Direction[1] = static_cast<float>(Random() % 500 - 250);
    // The radius of the circle, not a speed.
    r.Velocity = 40.0f;
    if (r.Width > 10.0f) {
        r.LifeTime = 50;
        r.Direction[2] = Hundredths(250, 200);
    }
    if (r.Target) VectorCopy(r.Target->Light, r.Light);
}

void CreateWideningSpiral(RibbonTrail& r, float width) {
    r.BlendMode = 4;
    r.Width = width;
    r.TexType = 32220;
    r.Direction[2] = Hundredths(150, 0);
    r.Direction[1] = static_cast<float>(Random() % 500 - 250);
    r.Velocity = 30.0f;
    SetRibbonLight(r, 0.2f, 0.4f, 0.8f);
    // A narrow one keeps the default life of 100 and its slower climb.
    if (r.Width > 10.0f) {
        r.Direction[2] = Hundredths(250, 150);
        r.LifeTime = 20;
        r.Position[2] += static_cast<float>(Random() % 25);
    }
}

// A column flare: rise (or fall) speed, width, a random life and its colour.
void CreateColumn(RibbonTrail& r, float width, float rise, float grey) {
    r.Direction[2] = rise;
    r.Width = width;
    // Gives 25 to 74 ticks. Most columns stand still until 25 are left, so the random part is the
    // time they wait.
    r.LifeTime = Random() % 50 + 25;
    SetRibbonLight(r, grey, grey, grey);
}

// False when the flare freed itself (sub-type 20 without a target).
bool CreateBoundFlare(RibbonTrail& r, const RibbonSpawnArgs& args) {
    const float width = args.Width;
    switch (r.SubType) {
    case 0: case 10: case 18: CreateSpiral(r, width); break;
    case 14: case 15: CreateWideningSpiral(r, width); break;
    case 2: case 24: case 50: case 51:
        if (r.SubType == 24) r.TexType = 32231;
        if (r.SubType >= 50) r.TexType = 32229;
        CreateColumn(r, width, static_cast<float>(Random() % 20 + 35), 1.0f);
        break;
    case 19: CreateColumn(r, width, -static_cast<float>(Random() % 20 + 35), 1.0f); break;
    case 13: CreateColumn(r, width, static_cast<float>(Random() % 20 + 35), 0.5f); break;
    case 5:
        r.LifeTime = 2, r.MaxTails = 3;
        r.Direction[2] = -static_cast<float>(Random() % 3 + 40);
        SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
        break;
    case 41: {
        r.Width = width, r.LifeTime = 40, r.MaxTails = 50;
        const float r1 = static_cast<float>(Random() % 300) / 1000.0f;
        const float r2 = static_cast<float>(Random() % 300) / 1000.0f;
        // Red and green fall by up to 0.299 while blue stays full, giving sparks from white to
        // pale blue.
        SetRibbonLight(r, 1.0f - r1, 1.0f - r2, 1.0f);
        r.Direction[2] = static_cast<float>(Random() % 5 + 5);
        break;
    }
    case 42: {
        r.Direction[0] = 0.0f, r.Direction[1] = -15.0f, r.Direction[2] = 0.0f;
        mat34_t m;
        EulerToMatrix(r.Angle, m);
        float out[3];
        RotateVector(r.Direction, m, out);
        // Direction does two jobs: first it moves the centre 15 away from the spawn point, then it
        // is set to the orbit's radius of 50.
        VectorAdd(r.Position, out, r.Position);
        VectorCopy(r.Position, r.StartPosition);
        r.Direction[1] = -50.0f;
        r.TailEnabled = 0, r.Width = width;
        SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
        break;
    }
    // Has no tail of its own; it lives to spawn sub-type 44 sparks.
    case 43: r.LifeTime = 100, r.MaxTails = 0, r.TailEnabled = 0; break;
    case 44:
        r.Width = width, r.LifeTime = 15, r.MaxTails = 30, r.TailEnabled = 1;
        r.Direction[2] = static_cast<float>(Random() % 2 + 2);
        break;
    case 20:
        if (!r.Target) {
            r.Live = 0;
            return false;
        }
        r.LifeTime = 30, r.MaxTails = 10, r.Width = width, r.TexType = 32211;
        SetRibbonLight(r, 0.8f, 0.3f, 1.0f);
        OnTargetBone(r);
        break;
    case 16: {
        r.LifeTime = 60, r.TailEnabled = 0, r.Width = width;
        SetRibbonLight(r, 0.1f, 0.1f, 0.1f);
        mat34_t m;
        EulerToMatrix(r.Angle, m);
        // MaxTails is still the default of 20, so the pillar is laid 1000 high at once.
        for (int i = 0; i < r.MaxTails; ++i) {
            r.Position[2] += 50.0f;
            BuildRibbonTail(&r, m, false);
        }
        break;
    }
    case 17:
        r.Position[0] += static_cast<float>(Random() % 500 - 500);
        r.Position[1] += static_cast<float>(Random() % 500 - 500);
        r.Direction[0] = r.Direction[1] = r.Direction[2] = 0.0f;
        // Between 0.4 and 8.36, added to the climb each tick by Wanderer.
        r.Velocity = static_cast<float>(Random() % 200 + 10) / 25.0f;
        r.Width = width, r.LifeTime = Random() % 10 + 20;
        SetRibbonLight(r, 0.0f, 0.0f, 1.0f);
        break;
    default:
        // A sub-type the curves do not know either is left without a tail.
        if (!CreateFlareCurve(r, args)) r.TailEnabled = 0;
        break;
    }
    return true;
}

// Stands on the anchor in x and y and moves by its rise in height.
void RiseOnAnchor(RibbonTrail& r) {
    r.Position[0] = r.TargetPosition[0];
    r.Position[1] = r.TargetPosition[1];
    r.Position[2] += r.Direction[2];
}

void Spiral(RibbonTrail& r) {
    const float life = static_cast<float>(r.LifeTime);
    float theta = 0.0f;
    // A key other than -1 sets the pace: with key 20 the angle changes by 0.05 radians per tick of
    // life, against 0.1 without a key. Sub-type 18 turns twice as fast as that, and backwards with
    // SkillIndex 1.
    if (r.TargetKey != -1)
        theta = (life + r.Direction[1]) / static_cast<float>(r.TargetKey);
    else if (r.SubType == 18)
        theta = (2.0f * life + r.Direction[1]) * 0.1f * (r.SkillIndex == 1 ? -1.0f : 1.0f);
    else
        theta = (life + r.Direction[1]) * 0.1f;
    r.Position[0] = r.TargetPosition[0] + std::cos(theta) * r.Velocity;
    r.Position[1] = r.TargetPosition[1] - std::sin(theta) * r.Velocity;
    if (r.SubType == 0) r.Position[2] += r.Direction[2];
    if (r.SubType == 10) r.Position[2] -= r.Direction[2];
    if (r.SubType == 18) {
        r.Position[2] += 1.1f * r.Direction[2];
        r.Velocity += 0.1f;
        r.Width += 0.2f;
    }
}

void WideningSpiral(RibbonTrail& r) {
    if (!r.Target) return;
    // The phase itself advances by 4 a tick, which is 0.4 radians, and sub-type 15 mirrors the
    // turn.
    const float theta = r.Direction[1] * 0.1f * (r.SubType == 15 ? -1.0f : 1.0f);
    r.Position[0] = r.TargetPosition[0] + std::cos(theta) * r.Velocity;
    r.Position[1] = r.TargetPosition[1] - std::sin(theta) * r.Velocity;
    r.Position[2] += r.Direction[2];
    // The radius starts to grow in the last 20 ticks, or almost at once for a wide spiral, whose
    // whole life is 20.
    if (r.LifeTime < 20) r.Velocity += 5.0f;
    r.Width += 1.0f;
    r.Direction[1] += 4.0f;
    r.Direction[2] += Hundredths(200, 200);
}

void Column(RibbonTrail& r) {
    switch (r.SubType) {
    case 2: case 24: case 50: case 51:
        // Rises from its first tick and, once 25 ticks are left, a second time through the next
        // block: a speed of 40 then becomes 50 and 55, and the head climbs 105 in one tick.
        if (r.SubType == 51) {
            r.Direction[2] += 10.0f;
            RiseOnAnchor(r);
        }
        if (r.LifeTime <= 25 || r.SubType == 50) {
            r.Direction[2] += 5.0f;
            RiseOnAnchor(r);
        }
        break;
    case 19:
    case 13:
        if (r.LifeTime <= 25) {
            // Sub-type 19 starts with a negative speed, so this makes it fall faster.
            r.Direction[2] += r.SubType == 19 ? -5.0f : 1.0f;
            RiseOnAnchor(r);
        }
        break;
    case 5:
        // Starts at -40 to -42, so the first drop is 100 to 102 and the next 60 more.
        r.Direction[2] -= 60.0f;
        RiseOnAnchor(r);
        r.Width = static_cast<float>(Random() % 4 + 6);
        break;
    case 41:
        if (r.LifeTime <= 20) {
            r.Direction[2] += 1.0f;
            RiseOnAnchor(r);
            DimRibbonLight(r, 1.1f);
        }
        LightGroundUnder(r.Position, r.Light[0], r.Light[1], r.Light[2], 1);
        break;
    default: break;
    }
}

// A source without a target goes alone: the frame lets go of a target whose slot was freed, so every
// source of that target ends in its own turn (a call to free the target's sources with a null target
// would match every source in the world).
bool SourceLost(RibbonTrail& r) {
    if (r.Target) return false;
    r.Live = 0;
    return true;
}

// False when it ended early.
bool SparkOrbit(RibbonTrail& r) {
    r.Angle[2] += 15.0f;
    if (SourceLost(r)) return false;
    // Holds the life up while the target lasts; this also keeps CommonEnd from fading the source.
    r.LifeTime = 100;
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    float out[3];
    RotateVector(r.Direction, m, out);
    VectorAdd(r.StartPosition, out, r.Position);
    const int chance = Random() % 100;
    // Starting from angle 0, a multiple of 45 comes on every third tick, and then a spark follows
    // in 51 cases out of 100.
    if (static_cast<int>(r.Angle[2]) % 45 == 0 && chance <= 50) {
        const float none[3] = {0.0f, 0.0f, 0.0f};
        SpawnRibbon(32131, r.Position, r.Position, none, 41, nullptr, r.Width, -1, 0, 0, -1, nullptr, -1);
    }
    LightGroundUnder(r.TargetPosition, r.Light[0], r.Light[1], r.Light[2], 2);
    return true;
}

// False when it ended early.
bool SparkSource(RibbonTrail& r) {
    if (SourceLost(r)) return false;
    r.LifeTime = 100;
    if (Random() % 3 == 0) {
        VectorCopy(r.Target->Position, r.Position);
        r.Position[2] += 30.0f;
        r.Position[0] += static_cast<float>(Random() % 60 - 30);
        r.Position[1] += static_cast<float>(Random() % 60 - 30);
        const float light[3] = {r.Light[0], r.Light[1], r.Light[2]};
        // Passes its light along because sub-type 44 sets none at creation, unlike the sparks of
        // SparkOrbit.
        SpawnRibbon(32131, r.Position, r.Position, r.Angle, 44, r.Target, r.Width, 0, 0, 0, 0, light, -1);
    }
    return true;
}

// False when it ended early; risen tells the caller to end it after the common end.
bool RisingSpark(RibbonTrail& r, bool& risen) {
    if (!r.Target || !r.Target->Live) {
        r.Live = 0;
        return false;
    }
    // Created with a life of 15, so it rises from its first tick.
    if (r.LifeTime <= 20) {
        r.Direction[2] += 1.0f;
        RiseOnAnchor(r);
        DimRibbonLight(r, 1.05f);
        RibbonSprite(32374, r.Position, 1.5f, r.Light, nullptr, 0.0f);
        RibbonSprite(32374, r.Position, 0.5f, r.Light, nullptr, 0.0f);
        risen = r.Position[2] >= 400.0f;
    }
    return true;
}

void Pillar(RibbonTrail& r) {
    if (!r.Target) return;
    float shift[3];
    // Old place minus new, then subtracted from the corners: a target going from 100 to 130 gives
    // -30, which moves the segments 30 forward. TargetPosition remembers the place for the next
    // tick.
    VectorSubtract(r.TargetPosition, r.Target->Position, shift);
    VectorCopy(r.Target->Position, r.TargetPosition);
    const int n = std::min(r.NumTails, MAX_RIBBON_TAILS);
    for (int j = 0; j < n; ++j)
        for (auto& corner : r.Tails[j]) VectorSubtract(corner, shift, corner);
    if (r.LifeTime < 20)
        DimRibbonLight(r, 1.1f);
    else if (r.LifeTime < 40)
        SetRibbonLight(r, 0.25f, 0.25f, 0.25f);
    else
        for (float& c : r.Light) c *= 1.04f;
}

void Wanderer(RibbonTrail& r) {
    if (r.Target && r.Target->CurrentAction < 15) {
        r.Direction[0] += 4.0f * std::sin(static_cast<float>(Random() % 360) * 0.1f);
        r.Direction[1] += 4.0f * std::cos(static_cast<float>(Random() % 360) * 0.1f);
        // Direction is the whole offset from the anchor, not a step, so a Velocity of 4 puts the
        // head 4, 8, then 12 above it.
        r.Direction[2] += r.Velocity;
        VectorAdd(r.TargetPosition, r.Direction, r.Position);
    } else {
        // Without a target, or once its action reaches 15, the flare loses 10 extra ticks of life
        // per update.
        r.LifeTime -= 10;
    }
    // Below 10 CommonEnd fades it as well, which makes the division 1.69 a tick.
    if (r.LifeTime < 12) DimRibbonLight(r, 1.3f);
}

bool LetsGoOnAction(int action) {
    return (action >= 15 && action <= 37) || (action >= 60 && action <= 64) || action == 259 || action == 260;
}

void CommonEnd(RibbonTrail& r) {
    const int sub = r.SubType;
    if (sub != 5 && sub != 7 && sub != 11 && r.LifeTime < 10) DimRibbonLight(r, 1.3f);
    if ((sub == 0 || sub == 10 || sub == 18) && r.Width < 40.0f && r.Target &&
        LetsGoOnAction(r.Target->CurrentAction)) {
        // Sub-type 1 has no update rule, so the flare stays where it was let go and fades out over
        // at most 10 ticks. The change also keeps this branch from running again. Sub-type 18
        // widens as it goes and is no longer let go from a width of 40 up.
        r.SubType = 1;
        r.TailEnabled = 0;
        r.LifeTime = std::min(r.LifeTime, 10);
    }
}

}  // namespace

void CreateFlareRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    // Set before the sub-type runs, since several keep these values and the pillar counts its
    // segments by MaxTails.
    r.LifeTime = 100;
    r.MaxTails = 20;
    r.Width = 10.0f;
    if (!CreateBoundFlare(r, args)) return;
    VectorCopy(args.TargetPosition, r.TargetPosition);
}

bool UpdateFlareRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    bool endedEarly = false;
    bool risen = false;
    switch (r.SubType) {
    case 0: case 10: case 18: Spiral(r); break;
    case 14: case 15: WideningSpiral(r); break;
    case 2: case 24: case 50: case 51: case 19: case 13: case 5: case 41: Column(r); break;
    case 42: endedEarly = !SparkOrbit(r); break;
    case 43: endedEarly = !SparkSource(r); break;
    case 44: endedEarly = !RisingSpark(r, risen); break;
    case 20:
        if (!r.Target) {
            r.Live = 0;
            endedEarly = true;
        } else {
            OnTargetBone(r);
        }
        break;
    case 16: Pillar(r); break;
    case 17: Wanderer(r); break;
    default: UpdateFlareCurve(r, slotIndex, endedEarly); break;
    }
    if (!endedEarly) CommonEnd(r);
    // Waits until after CommonEnd, so a spark that has reached its height still gets its last
    // fade.
    if (risen) r.Live = 0;
    return true;
}
