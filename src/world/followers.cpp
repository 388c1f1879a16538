// The follower slots: mounts and flying companions that go with an owner, their flight and drawing.
#include "world/followers.h"

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/upcalls.h"
#include "core/math_3d.h"
#include "core/one_of.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "world/terrain_queries.h"
#include "world/view_frustum.h"
#include "world/upcalls.h"
#include "world/world_object_behaviour.h"
#include "world/world_objects.h"

// A fixed pool. A slot is free while Live is 0, and freeing one only clears Live, so the old field
// values stay until CreateFollower fills the slot again. Owner is a borrowed pointer that the tick
// and draw code dereferences.
OBJECT g_Followers[MAX_FOLLOWERS];

namespace {

// This type may exist without a player as owner. It leaves sparks and carries a glow sprite, while
// COMPANION_QUIET shares its flight but has neither.
constexpr int COMPANION = 7793;
constexpr int COMPANION_QUIET = 7794;
constexpr int BUFF_INVISIBLE = 18;
constexpr int SAFE_ZONE = 0x01;

// The heading of the flying companions: a step in their own frame.
inline float* FollowerHeading(OBJECT* o) { return o->Motion; }

bool IsMount(int t) { return t == 226 || t == 233 || t == 323 || (t >= 384 && t <= 387); }
bool IsFlyer(int t) { return t == COMPANION || t == COMPANION_QUIET; }
bool AirWorld() {
    const int w = g_MapManager.WorldActive;
    return w == 8 || w == 10 || IsZedivezEarlyState();
}
// False for a follower without an owner, so callers that need one still have to test Owner
// themselves.
bool OwnerInvisible(const OBJECT* f) { return f->Owner && f->Owner->Buffs.IsBuffed(BUFF_INVISIBLE); }

// Runs on each tick a mount action is chosen, so SetAction is called only on a change; otherwise
// the animation would be set anew every tick. The speed is written either way.
void Follow(OBJECT* f, int action, float speed) {
    if (f->CurrentAction != action) SetAction(f, action, true);
    ObjectAnimationSpeed(f) = speed;
}

// Maps the owner's action to the mount's. The last row also zeroes UserByte3, the charge counter,
// so a charge that follows an idle spell starts counting from the beginning.
void MountAction226(OBJECT* f, int o) {
    if (o == 87) Follow(f, 3, 0.34f);
    else if (o == 79) Follow(f, 1, 0.34f);
    else if (InRange(o, 82, 86)) Follow(f, 2, 0.34f);
    else if (o == 88) Follow(f, 5, 1.0f);
    else if (o == 89) Follow(f, 6, 1.0f);
    else Follow(f, 0, 0.3f), f->UserByte3 = 0;
}

// Type 323 has separate actions for the air worlds, type 233 only for owner actions 68 and 69.
// Owner action 20, for example, gives 3 for type 323 in world 10, and 2 for type 323 on the ground
// or for type 233 anywhere. MoveMount repeats the moving pair (3 or 2) in its dust test, so change
// both together.
void MountAction233And323(OBJECT* f, int o) {
    const bool air = AirWorld(), is323 = f->Type == 323;
    int action;
    const bool moving = InRange(o, 15, 37) || o == 74 || o == 75 || o == 259 || o == 260;
    if (moving) action = is323 && air ? 3 : 2;
    else if (o == 68 || o == 69) action = air ? 7 : 6;
    else if (InRange(o, 38, 59) || o == 161 || o == 162 || o == 165 || o == 166 || o == 169 || o == 170)
        action = is323 ? (air ? 5 : 4) : 3;
    else action = is323 && air ? 1 : 0;
    Follow(f, action, 0.34f);
}

// True when the owner's action is one of the rows that raise dust.
bool MountAction384(OBJECT* f, int o) {
    // The ranges don't overlap, so the order of the rows is free. An owner action in no row keeps
    // the mount's present action and speed and returns true.
    if (InRange(o, 90, 101) || o == 163 || o == 167 || o == 171 || o == 282) Follow(f, 3, 0.4f);
    else if (InRange(o, 102, 105)) Follow(f, 4, 0.4f);
    else if (InRange(o, 106, 109)) Follow(f, 5, 0.4f);
    else if (InRange(o, 122, 125) || o == 231) Follow(f, 0, 0.4f);
    else if (InRange(o, 278, 281)) Follow(f, 5, 0.4f);
    else if (InRange(o, 262, 265)) Follow(f, 4, 0.4f);
    else if (InRange(o, 274, 277) || InRange(o, 247, 255)) Follow(f, 0, 0.4f);
    else if (InRange(o, 126, 129) || InRange(o, 266, 269)) Follow(f, 1, 1.0f);
    else if (InRange(o, 110, 121) || InRange(o, 270, 273)) Follow(f, 2, 0.6f);
    else return true;  // unchanged
    return InRange(o, 126, 129) || InRange(o, 266, 269) || InRange(o, 110, 121) || InRange(o, 270, 273);
}

// The ground dust of running mounts, 1 in chance per tick outside the water worlds while the owner
// shows: light smoke in the smoke worlds (world 2, and for mount 226 the Rezedaz worlds too), else
// sand, red under mount 226, none in the air worlds.
void MountDust(OBJECT* f, int chance) {
    const int w = g_MapManager.WorldActive;
    // The chance is a divisor and must not be 0; 2 means about every second tick. It is drawn
    // last, after the tests that rule dust out altogether.
    if (CMapManager::IsWorld25Group(w) || OwnerInvisible(f) || Random() % chance != 0) return;
    const bool is226 = f->Type == 226;
    const float at[3] = {f->Position[0] + Random() % 64 - 32, f->Position[1] + Random() % 64 - 32,
                         f->Position[2] + Random() % 32 - 16};
    const float white[3] = {1, 1, 1}, red[3] = {1, 0, 0};
    if (w == 2 || (is226 && (w == 57 || w == 58 || w == 65)))
        SpawnParticle(PARTICLE_SMOKE01, at, f->Angle, white, 0, 1.0f, nullptr);
    else if (w != 10 && !IsZedivezEarlyState())
        SpawnParticle(PARTICLE_SMOKE02, at, f->Angle, is226 ? red : white, 0, 1.0f, nullptr);
}

// The byte counter of the charge and of the target ring.
inline uint8_t& FollowerCounter(OBJECT* o) { return o->UserByte3; }

// Shortens the effect call: angle and light come from f, which need not be a follower, since
// BlastRing passes whichever object should light the blast.
void Spawn(int type, const float at[3], const OBJECT* f, int sub = 0, OBJECT* owner = nullptr, int hit = 0) {
    SpawnEffect(type, at, f->Angle, f->Light, sub, owner, -1, 0, hit, 0, 0.0f, -1);
}

// The point at radius from the centre, turned by the angle (degrees) about z.
void PointOnRing(const float centre[3], float radius, float angle, float out[3]) {
    // Angle 0 gives the point at centre plus radius along y; a radius of 0 gives the centre
    // itself.
    const vec3_t turn = {0, 0, angle}, local = {0, radius, 0};
    mat34_t m;
    EulerToMatrix(turn, m);
    vec3_t p;
    RotateVector(local, m, p);
    for (int c = 0; c < 3; ++c) out[c] = centre[c] + p[c];
}

// Six blasts on a ring around a point, from a random angle on, 60 degrees apart.
void BlastRing(const float centre[3], float radius, const OBJECT* lit, bool mixed) {
    const float start = static_cast<float>(Random() % 360);
    // Counting from 1 to 6 adds 60 to 360 degrees, so the last blast sits at the start angle and
    // none falls on another.
    for (int i = 1; i <= 6; ++i) {
        float at[3];
        PointOnRing(centre, radius, start + 60.0f * i, at);
        // The coin is tossed for each blast when mixed is set; otherwise the type is always 332.
        Spawn(mixed && Random() % 2 ? 331 : 332, at, lit);
    }
}

// The owner's burst shows as three ribbons from each of four points around the mount, once; the
// horse's large burst (flag 2, from a pet answer) three times as many, as the spirit's large one.
void MountBurstRibbons(OBJECT* f) {
    OBJECT* owner = f->Owner;
    if (!owner || (owner->BurstFlag != 1 && owner->BurstFlag != 2)) return;
    // Over the four points this makes 12 ribbons for flag 1 and 36 for flag 2.
    const int perPoint = owner->BurstFlag == 2 ? 9 : 3;
    for (int i = 1; i <= 4; ++i) {
        const float angle[3] = {0, 0, 90.0f * i};
        float at[3];
        PointOnRing(f->Position, 50.0f, angle[2], at);
        for (int r = 0; r < perPoint; ++r)
            SpawnRibbon(RIBBON_FLARE, at, at, angle, 0, f, 40.0f, -1, 0, 0, 0, nullptr, 0);
    }
    // This runs on each tick of the mount, so the flag is cleared once it has been shown; left
    // set, the ribbons would spawn again on the next tick.
    owner->BurstFlag = 0;
}

// Mounts are drawn without translate, so the bones of their last pose hold world points.
// The charge swings leave a trail on the hero's weapon trail from bone 9 of the mount.
void MountSwingTrail(BmdModel* m) {
    // Bone 9 is read below, so the model needs at least ten bones.
    if (!m || m->BoneCount <= 9 || !g_pHero) return;
    const float nearLocal[3] = {60, 0, 0}, farLocal[3] = {0, 0, 0}, white[3] = {1, 1, 1};
    float a[3], b[3];
    m->TransformPosition(g_SharedBoneMatrices[9], nearLocal, a, false);
    m->TransformPosition(g_SharedBoneMatrices[9], farLocal, b, false);
    AddWeaponSwingPoint(g_pHero, a, b, white, 0, false, 0);
}

// The dust clouds of a mount running in world 10: an effect at a bone point and a few particles.
void SkyDust(OBJECT* f, BmdModel* m, int bone, const float local[3], float shiftX, float lift, bool jitter) {
    if (!m || bone >= m->BoneCount) return;
    float at[3];
    m->TransformPosition(g_SharedBoneMatrices[bone], local, at, false);
    at[0] += shiftX, at[2] += lift;
    const float white[3] = {1, 1, 1};
    // The jitter moves only the shock wave. The particles scatter around the unmoved point.
    float spot[3] = {at[0], at[1], at[2]};
    if (jitter) spot[0] += Random() % 16 - 8, spot[1] += Random() % 16 - 8;
    SpawnEffect(EFFECT_SHOCK_WAVE, spot, f->Angle, white, 1, nullptr, -1, 0, 0, 0, 0.0f, -1);
    // The limit is drawn again on each pass, so there are 5 to 9 particles, but not evenly spread:
    // nine needs four lucky draws in a row, about 4 in 100 calls.
    for (int i = 0; i < 5 + Random() % 5; ++i) {
        const float p[3] = {at[0] + Random() % 50 - 25, at[1] + Random() % 50 - 25, at[2] + Random() % 16 - 18};
        SpawnParticle(PARTICLE_SMOKE01, p, f->Angle, white, 0, 1.0f, nullptr);
    }
}

// Called after MountAction226, because it goes by the action chosen there: 1 raises dust, any
// other may leave a particle at bone 27, and 3 adds the charge effects.
void MountEffects226(OBJECT* f) {
    BmdModel* m = GetModel(226);
    const float frame = f->AnimationFrame;
    if (f->CurrentAction == 1 && (g_MapManager.WorldActive == 10 || IsZedivezEarlyState())) {
        const float local[3] = {120, 0, static_cast<float>(Random() % 64 - 32)};
        // The frame windows overlap and the first match wins: frame 1.15 uses bone 19 though it
        // also lies in the window of bone 25. Reordering the rows would move the dust to other
        // bones.
        if (frame > 1.0f && frame < 1.2f) SkyDust(f, m, 19, local, 0, 0, true);
        else if (frame > 1.1f && frame < 1.4f) SkyDust(f, m, 25, local, 0, 0, true);
        else if (frame > 1.3f && frame < 1.6f) SkyDust(f, m, 32, local, 0, 0, true);
        else if (frame > 1.5f && frame <= 1.8f) SkyDust(f, m, 38, local, 0, 0, true);
    } else if (f->CurrentAction == 1) {
        MountDust(f, 2);
    }
    // Bone 27 is read below, hence the bone count test. The particle comes about one tick in
    // three.
    if (f->CurrentAction != 1 && f->Owner && !OwnerInvisible(f) && Random() % 3 == 0 && m && m->BoneCount > 27) {
        const float local[3] = {50, -4, 0};
        float at[3];
        m->TransformPosition(g_SharedBoneMatrices[27], local, at, false);
        const int w = g_MapManager.WorldActive;
        SpawnParticle(w == 7 || w == 67 ? 32214 : 32101, at, f->Angle, f->Light, 0, 1.0f, nullptr);
    }
    if (f->CurrentAction == 3) {
        MountSwingTrail(m);
        // Advances the charge counter once per tick in action 3, so a second call in the same tick
        // would make the rings grow too fast.
        UpdateMountChargeEffects(f, m);
    }
    MountBurstRibbons(f);
}

// Pins the mount to its owner and derives its action from the owner's. It keeps no motion of its
// own; position and angle are overwritten each tick.
void MoveMount(OBJECT* f, bool inWindow) {
    OBJECT* owner = f->Owner;
    if (!owner) return;
    // The early return also skips the copying of position, action and Live below, so a hidden
    // mount stays as it was until the owner leaves the zone. Window mounts are exempt.
    if (!inWindow && (GetTerrainAttributeAt(owner->Position[0], owner->Position[1]) & SAFE_ZONE)) {
        f->Alpha = 0.0f;  // not shown in town
        return;
    }
    const int t = f->Type;
    if (t != 226) {
        if (owner->TeleportState == 1 || owner->TeleportState == 2) {
            // From full alpha the fade takes about ten ticks. In any other teleport state the
            // mount is back at full alpha at once. Type 226 takes no part in this.
            f->Alpha -= 0.1f;
            if (f->Alpha < 0.0f) f->Alpha = 0.0f;
        } else {
            f->Alpha = 1.0f;
        }
    }
    VectorCopy(owner->Position, f->Position);
    VectorCopy(owner->Angle, f->Angle);
    if (t == 226 || t >= 384) VectorCopy(owner->HeadAngle, f->HeadAngle);
    if (t == 226) g_ModelTable[226].HeadBone = 7;
    // Must follow the copy of the owner's position. As that copy is fresh each tick, the offset of
    // 10 or 30 does not add up.
    if (t == 323 && g_MapManager.WorldActive != -1) f->Position[2] -= AirWorld() ? 10.0f : 30.0f;
    const int o = owner->CurrentAction;
    if (t == 226) {
        MountAction226(f, o);
        MountEffects226(f);
    } else if (t == 233 || t == 323) {
        MountAction233And323(f, o);
        // Tests for the moving action that MountAction233And323 has just picked.
        if (f->CurrentAction == (t == 323 && AirWorld() ? 3 : 2) && g_MapManager.WorldActive != 10 &&
            !IsZedivezEarlyState())
            MountDust(f, 2);
    } else if (MountAction384(f, o)) {
        if (g_MapManager.WorldActive == 10) {
            BmdModel* m = GetModel(t);
            const float local[3] = {120, 0, 32};
            // Two short frame windows, so dust comes only at those moments of the animation and
            // not on every tick.
            if (f->AnimationFrame > 1.0f && f->AnimationFrame < 1.2f) SkyDust(f, m, 22, local, 40, 0, false);
            else if (f->AnimationFrame > 4.8f && f->AnimationFrame <= 5.0f) SkyDust(f, m, 44, local, 40, 700, false);
        } else {
            MountDust(f, 3);
        }
    }
    // The mount's slot becomes free as soon as its owner is no longer live.
    f->Live = owner->Live;
}

// Steers a flyer around its owner; w is the distance from which it turns back. With w at 0 the
// flyer always counts as far and keeps turning towards the owner.
void Fly(OBJECT* f, const float owner[3], float w) {
    const float dx = owner[0] - f->Position[0], dy = owner[1] - f->Position[1];
    const float d2 = dx * dx + dy * dy;
    // Compares squares, which saves a root. With w at 150, an offset of 90 and 120 gives 22500,
    // exactly the limit, and counts as far.
    const bool far = d2 >= w * w;
    if (far) f->Angle[2] = TurnAngle(f->Angle[2], CalcAngle(f->Position[0], f->Position[1], owner[0], owner[1]), 20);
    mat34_t m;
    EulerToMatrix(f->Angle, m);
    vec3_t step;
    RotateVector(FollowerHeading(f), m, step);
    for (int c = 0; c < 3; ++c) f->Position[c] += step[c];
    f->Position[2] += static_cast<float>(Random() % 16 - 8);
    float* h = FollowerHeading(f);
    // A new heading is drawn about once in 32 ticks and kept in between, so crossing the limit
    // changes the speed only at the next draw. Far flyers get 12.8 to 19.1 units per tick, near
    // ones 1.6 to 7.9 and a random direction.
    if (Random() % 32 == 0) {
        const int s = far ? Random() % 64 + 128 : Random() % 64 + 16;
        if (!far) f->Angle[2] = static_cast<float>(Random() % 360);
        h[0] = 0, h[1] = -s * 0.1f, h[2] = static_cast<float>(Random() % 64 - 32) * 0.1f;
    }
    // Pulls the flyer towards the band 100 to 200 above the owner. The change adds up in the
    // stored heading while it is outside and takes effect from the next tick, as this tick's step
    // is already made.
    if (f->Position[2] < owner[2] + 100) h[2] += 1.5f;
    if (f->Position[2] > owner[2] + 200) h[2] -= 1.5f;
}

}  // namespace

// The result steers the loop in CreateFollowers: true means the slot is taken and the next should
// be tried, false means stop, either because this slot was filled or because nothing may be
// created.
bool CreateFollower(int model, const float position[3], OBJECT* owner, OBJECT* f, int subType) {
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive) || !f) return false;
    if (f->Live) return true;
    f->Type = model;
    f->Live = 1;
    RenewSlot(f);
    f->Visible = 0;
    f->TerrainLit = 1;
    f->AlphaFade = 0;
    f->Owner = owner;
    f->Skin = subType;
    f->HiddenMesh = -1, f->BlendMesh = -1, f->BlendMeshLight = 1.0f;
    f->Scale = 0.7f;
    f->UserInt2 = 30;  // lifetime
    f->Alpha = 0.0f, f->AlphaTarget = 1.0f;
    for (int c = 0; c < 3; ++c) {
        f->Position[c] = position ? position[c] : 0.0f;
        f->Angle[c] = owner ? owner->Angle[c] : 0.0f;
        f->Light[c] = 3.0f;
        // A zero heading means a new flyer makes no sideways move until Fly draws its first
        // heading.
        FollowerHeading(f)[c] = 0.0f;
    }
    f->AnimationFrame = f->PriorAnimationFrame = 0.0f;
    f->CurrentAction = f->PriorAction = 0;
    ObjectAnimationSpeed(f) = 0.5f;
    if (model == 226) f->Scale = 1.0f;
    if (model == 233 || model == 323 || (model >= 384 && model <= 387)) f->Scale = 0.9f;
    // Without an owner the scatter is centred on the position passed in, which was copied above.
    const float* base = owner ? owner->Position : f->Position;
    if (model == COMPANION) {
        f->BlendMesh = 1;
        f->Position[0] = base[0] + Random() % 512 - 256;
        f->Position[1] = base[1] + Random() % 512 - 256;
        f->Position[2] = base[2] + Random() % 128 + 128;
    } else if (model == COMPANION_QUIET) {
        f->Position[0] = base[0] + Random() % 128 - 64;
        f->Position[1] = base[1] + Random() % 128 - 64;
        // Needs the new x and y from the two lines before, since the ground height is taken at
        // that spot and not at the owner's.
        f->Position[2] = GetTerrainHeight(f->Position[0], f->Position[1]) + Random() % 100;
    }
    return false;
}

// Fills the first free slot and stops. When all slots are live, nothing is created and the caller
// is not told.
void CreateFollowers(int model, const float position[3], OBJECT* owner, int subType) {
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive)) return;
    if (model != COMPANION && (!owner || owner->Type != MODEL_PLAYER)) return;
    for (OBJECT& f : g_Followers)
        if (!CreateFollower(model, position, owner, &f, subType)) return;
}

bool MoveFollower(OBJECT* f, bool inWindow) {
    if (!f || !f->Live) return true;
    const int world = g_MapManager.WorldActive;
    // In scene state 5 a follower is dropped when its owner is missing, not live or of another
    // Kind than 1, except in worlds 65 to 68. Ownerless ones survive in other scene states.
    if (g_iSceneState == 5 && !(world >= 65 && world <= 68) && (!f->Owner || !f->Owner->Live || f->Owner->Kind != 1)) {
        f->Live = 0;
        return true;
    }
    UpdateObjectAlpha(f);
    float owner[3] = {0, 0, 0};
    if (f->Owner) VectorCopy(f->Owner->Position, owner);
    // Stays 0 for a COMPANION whose owner is invisible or missing, which also gets no sparks.
    float w = 0.0f;
    if (IsMount(f->Type)) {
        MoveMount(f, inWindow);
    } else if (f->Type == COMPANION) {
        if (f->Owner && !OwnerInvisible(f)) {
            w = 150.0f;
            const float dim[3] = {0.4f, 0.4f, 0.4f};
            for (int i = 0; i < 4; ++i) {
                const float at[3] = {f->Position[0] + Random() % 16 - 8, f->Position[1] + Random() % 16 - 8,
                                     f->Position[2] + Random() % 16 - 8};
                SpawnParticle(PARTICLE_SPARK02, at, f->Angle, dim, 1, 1.0f, nullptr);
            }
        }
    } else if (f->Type == COMPANION_QUIET) {
        w = 150.0f;
    }
    if (BmdModel* m = GetModel(f->Type); m && m->ActionCount > 0) {
        // The model record is shared by followers of the same type, and PlayAnimation is not
        // handed the action, so it must be set here before each call.
        m->CurrentAction = f->CurrentAction;
        m->PlayAnimation(&f->AnimationFrame, &f->PriorAnimationFrame, &f->PriorAction, ObjectAnimationSpeed(f));
    }
    // Flight comes last, so the sparks above mark the place the companion is about to leave.
    if (IsFlyer(f->Type)) Fly(f, owner, w);
    return true;
}

void MoveFollowers() {
    for (OBJECT& f : g_Followers) MoveFollower(&f, false);
}

// A follower in a window skips the frustum test and keeps its scale; in the world both are set
// here on each draw.
bool RenderFollower(OBJECT* f, bool inWindow) {
    if (!f || !f->Live) return true;
    // The frustum test takes tiles of 100 units, so x 1250 is passed as 12.5.
    f->Visible = inWindow ? 1 : IsInViewFrustum2D(f->Position[0] / 100.0f, f->Position[1] / 100.0f, -20.0f);
    if (!f->Visible) return true;
    // The same owner rule as in CreateFollowers, checked again here before drawing.
    if (f->Type != COMPANION && (!f->Owner || f->Owner->Type != MODEL_PLAYER)) return true;
    if (!inWindow) {
        // Replaces the scale from CreateFollower. Types 384 to 387 keep theirs, except in scene
        // state 4, where the value 1.2 goes to every type.
        if (g_iSceneState == 4) f->Scale = 1.2f;
        else if (!(f->Type >= 384 && f->Type <= 387)) f->Scale = 1.0f;
    }
    RenderWorldObject(f, false, 0, OwnerInvisible(f) ? 10 : 0);
    if (f->Type == COMPANION) {
        // A new factor from 0.70 to 0.99 on each draw makes the glow flicker.
        const float k = static_cast<float>(Random() % 30 + 70) * 0.01f;
        const float light[3] = {0.5f * k, 0.8f * k, 0.6f * k};
        CreateBillboardSprite(32002, f->Position, 1.0f, light, f, 0.0f, 0);
    }
    return true;
}

void RenderFollowers() {
    for (OBJECT& f : g_Followers) RenderFollower(&f, false);
}

// Call this before the owner's storage goes away, because live followers still read through Owner.
// A null owner frees the ownerless followers.
void RemoveFollowers(OBJECT* owner) {
    for (OBJECT& f : g_Followers)
        if (f.Live && f.Owner == owner) f.Live = 0;
}

bool IsHelperPetItem(const ITEM* item) {
    return item && ((item->type >= 6656 && item->type <= 6661) || item->type == 6693);
}

// The counter in UserByte3 sets the size of the blast rings and the moment of the burst;
// MountAction226 sets it back when the owner's action matches none of its rows.
void UpdateMountChargeEffects(OBJECT* f, BmdModel*) {
    if (!f) return;
    uint8_t& counter = FollowerCounter(f);
    ++counter;
    if (g_iLogicTickCount % 10 == 0) Spawn(EFFECT_SHOCK_WAVE, f->Position, f);
    if (f->AnimationFrame >= 8.0f && f->AnimationFrame <= 9.5f) {
        SetCameraShake(static_cast<float>(Random() % 3 - 3) * 0.7f);
        // Only odd counts make a ring, and the halving drops the remainder: count 5 gives 2 * 150
        // = 300, count 7 gives 450. Even counts in the window only shake the camera.
        if (counter % 2 == 1) BlastRing(f->Position, static_cast<float>(counter / 2) * 150.0f, f, true);
    } else if (counter == 19) {
        Spawn(301, f->Position, f, 0, f, 2);
        // The count then runs 254, 255, 0 and up again, so in an unbroken charge the next burst
        // can come 22 ticks after this one.
        counter = 253;  // wraps to 0 three ticks later
    }
}

void CreateEffectRingAroundTarget(CHARACTER* attacker, OBJECT* object, BmdModel* model, int frame) {
    if (!attacker || !object || !model) return;
    // The counter lives on object, not on the target, and rises on each call that passes the null
    // test, even when no target is found.
    const int c = ++FollowerCounter(object);
    CHARACTER* target = attacker->TargetIndex >= 0 && attacker->TargetIndex < MAX_CHARACTERS
                            ? GetCharacter(attacker->TargetIndex)
                            : nullptr;
    // Rings appear while the frame is at most 2 ahead of the count. The radius grows by 40 on
    // every second count: 3 gives 40, 4 gives 80.
    if (target && frame >= c && frame <= c + 2) BlastRing(target->Object.Position, (c / 2) * 40.0f, &target->Object, false);
    if (target && frame == c + 1) {
        SetCameraShake(static_cast<float>(Random() % 3 - 3) * 0.7f);
        Spawn(301, target->Object.Position, &target->Object, 0, object, 2);
    }
    // Once the count has overtaken the frame, as when the animation starts over, it returns to 0
    // for the next round.
    if (frame < c) FollowerCounter(object) = 0;
}
