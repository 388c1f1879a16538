// The earthquake blow: its swing, impact, cracks and chains, and the ground pieces it leaves.
#include "data/effect_type_numbers.h"
#include "effects/skills/earthquake_blow.h"

#include <cmath>

#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"

namespace {

// Plays one ground-striking blow as a sequence driven by its remaining life: a swing carries the
// body along an arc, then single ticks fire the impact and the chains. EffectStartPosition holds
// the state shared between them: it anchors the swing first, then Impact overwrites it with the
// point that Chains builds on, so their order matters. EffectHitFlag is only read here, as a mode
// that switches tails, sparks, ripples and the impact point. Cracks, chains, flash and tails are
// spawned as separate effects with their own life, so they can outlast the driver.
constexpr int kBlowSound = 150;
constexpr int kBreakSound = 151;
constexpr int kBlueCaster = 705;
constexpr int kStoneCrack = 306, kChainA = 308, kChainB = 309;
constexpr int kFlash = 310;
constexpr uint16_t kNoCrackTiles = 0x04 | 0x08 | 0x10;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};
const float kNoAngle[3] = {0.0f, 0.0f, 0.0f};

bool InKorvathWorld() { return CMapManager::IsWorld25Group(g_MapManager.WorldActive); }

// point = base + offset turned by the owner's heading; an ownerless blow faces (0, 0, 0).
void InFrontOfOwner(const OBJECT* o, const float base[3], float dx, float dy, float out[3]) {
    const float offset[3] = {dx, dy, 0.0f};
    for (int c = 0; c < 3; ++c) out[c] = base[c];
    AddTurned(o->Owner ? o->Owner->Angle : kNoAngle, offset, out);
}

// The second angle is copied before Angle is turned by 330, so the plane of the arc comes from the
// original heading and not from the body's own turn. Skin is reused as a random 0 to 99 that
// Cracks adds to its five headings.
void CreateBlow(OBJECT* o) {
    float* plane = EffectSecondAngle(o);
    VectorCopy(o->Angle, plane);
    VectorCopy(o->Position, EffectStartPosition(o));
    EffectLifeTime(o) = 20;
    o->Skin = Random() % 100;
    o->Angle[2] += 330.0f;
    plane[0] += 80.0f;
    plane[2] += 180.0f;
    EffectGravity(o) = 50.0f;
    EffectMagicSerial(o) = TakeHeroAttackSerial();
}

// Makes two columns of four tails, the first spaced 50 apart downwards, the second 30 apart. p is
// moved in place between them, so the second column stands 20 to 49 further in x and -250 to 249
// in height from the first.
void DropTails(OBJECT* o) {
    float p[3];
    InFrontOfOwner(o, o->Position, -25.0f, -40.0f, p);
    for (int i = 0; i < 4; ++i) {
        const float at[3] = {p[0], p[1], p[2] - static_cast<float>(i * 50)};
        SpawnCompanion(EFFECT_TAIL, at, kNoAngle, o->Light, 0);
    }
    p[0] += static_cast<float>(Random() % 30 + 20);
    p[2] += static_cast<float>(Random() % 500 - 250);
    for (int i = 0; i < 4; ++i) {
        const float at[3] = {p[0], p[1], p[2] - static_cast<float>(i * 30)};
        SpawnCompanion(EFFECT_TAIL, at, kNoAngle, o->Light, 0);
    }
    PlaySoundEffect(kBlowSound, nullptr, 0);
}

// Position is rebuilt from the start position on each tick, so only the gravity field accumulates,
// and here it is a height offset, not a speed. Above life 15 the arc angle is (20 - t) * 15: t =
// 16 gives 60 degrees and a reach of about 225. From 15 down t is pinned to 12.5, so 7.5 * 18 =
// 135 degrees holds the reach at about 184.
void Swing(OBJECT* o) {
    const int life = EffectLifeTime(o);
    float t = EffectLife(o), k = 15.0f;
    if (life <= 15) t = 12.5f, k = 18.0f;
    // The flip must happen on one tick only. Stepped once per life value, the offset grows from 50
    // to 90 over lives 20 to 16, turns to -90 at 15 and ends that tick at -98; with the fixed 200
    // added below, this part of the height falls from 290 to 102.
    if (life == 15) EffectGravity(o) = -EffectGravity(o);
    if (EffectHitFlag(o) == 0 && life == 13) DropTails(o);
    const float a = (20.0f - t) * k;
    o->Angle[0] += 80.0f;
    EffectVelocity(o)[1] = std::sin(a * Q_PI / 180.0f) * 260.0f;
    EffectGravity(o) += t != 12.5f ? 8.0f : -8.0f;
    VectorCopy(EffectStartPosition(o), o->Position);
    AddTurned(EffectSecondAngle(o), EffectVelocity(o), o->Position);
    o->Position[2] += EffectGravity(o) + 200.0f;
}

void Sparks(OBJECT* o, const float impact[3]) {
    for (int i = 0; i < 8; ++i) {
        const float angle[3] = {o->Angle[0] + static_cast<float>(Random() % 60 - 60), o->Angle[1],
                                o->Angle[2] + static_cast<float>(Random() % 30 + 90)};
        const float at[3] = {impact[0] + static_cast<float>(Random() % 20 - 10),
                             impact[1] + static_cast<float>(Random() % 20 - 10), impact[2]};
        SpawnRibbon(RIBBON_SPARK01, at, at, angle, 0, nullptr, 10.0f, -1, 0, 0, -1, nullptr, -1);
        if (i == 0) SpawnParticle(PARTICLE_SPARK02, at, angle, kWhite, 0, 1.0f);
    }
    SpawnCompanion(kFlash, impact, kNoAngle, o->Light, 0);
}

// Lays up to five pieces on arms 72 degrees apart, 100 to 249 long, all turned by the random Skin:
// with Skin 30 the headings are 30, 102, 174, 246 and 318.
void Cracks(OBJECT* o, const float impact[3]) {
    const float lift = InKorvathWorld() ? 100.0f : 0.0f;
    for (int i = 0; i < 5; ++i) {
        float at[3] = {impact[0], impact[1], impact[2]};
        const float arm[3] = {0.0f, static_cast<float>(Random() % 150 + 100), 0.0f};
        const float turn[3] = {0.0f, 0.0f, static_cast<float>(o->Skin + i * 72)};
        AddTurned(turn, arm, at);
        at[2] += 3.0f;
        const int size = Random() % 50 + 40;
        const float angle[3] = {0.0f, 0.0f, static_cast<float>(Random() % 30 + 30)};
        // Any one of the three tile bits drops the piece. Arm, size and angle are drawn before
        // this test, so the number of Random() calls does not depend on the terrain.
        if (GetTerrainAttributeAt(at[0], at[1]) & kNoCrackTiles) continue;
        at[2] = GetTerrainHeight(at[0], at[1]) + 3.0f + lift;
        SpawnCompanion(EFFECT_CRACK_PIECE, at, angle, o->Light, 0, o->Owner, size);
        SpawnCompanion(kStoneCrack, at, angle, o->Light, 0, o->Owner, size);
    }
}

void Impact(OBJECT* o) {
    // Reusing the start position is possible because Swing, its other reader, has stopped running
    // by life 11.
    float* impact = EffectStartPosition(o);
    const int mode = EffectHitFlag(o);
    // Mode 3 strikes at the stored start position; the other modes strike in front of the owner,
    // measured from where the swing left the body.
    if (mode != 3) InFrontOfOwner(o, o->Position, -25.0f, -80.0f, impact);
    float offset = 25.0f;
    if (InKorvathWorld()) {
        // The ripple takes map cells of 100 units, so x = 12345 becomes cell 123. Modes that make
        // no ripple raise the impact point to 100 above the terrain instead of 25.
        if (mode == 0 || mode == 2)
            AddWaterRipple(static_cast<int>(impact[0] / 100.0f), static_cast<int>(impact[1] / 100.0f), 2, -1000);
        else
            offset = 100.0f;
    }
    impact[2] = GetTerrainHeight(impact[0], impact[1]) + offset;
    SpawnParticle(PARTICLE_EXPLOTION01, impact, kNoAngle, kWhite, 0, 0.5f);
    if (mode == 0) Sparks(o, impact);
    // Lowers the point after the explosion and sparks have used it: 25 - 27 puts the ground pieces
    // 2 below the terrain, or 73 above it with the raised offset. Chains later starts from this
    // lowered point.
    impact[2] -= 27.0f;
    if (o->Owner && o->Owner->Type != kBlueCaster)
        for (int type : {304, 302, 303}) SpawnCompanion(type, impact, kNoAngle, o->Light, 0, o, 150);
    Cracks(o, impact);
}

// Walks five chains outwards from the impact in four steps of 85 to 99. The side angle swings by
// 50 to 79, plus on the first and third pass, minus on the second and at random on the last, so
// each chain zigzags around its own heading.
void Chains(OBJECT* o) {
    const float* impact = EffectStartPosition(o);
    float points[5][3];
    float side[5] = {};
    for (float(&p)[3] : points) VectorCopy(impact, p);
    const float lift = InKorvathWorld() ? 100.0f : 0.0f;
    int r = 0;
    for (int pass = 0; pass < 4; ++pass) {
        const float step[3] = {0.0f, static_cast<float>(Random() % 15 + 85), 0.0f};
        if (pass == 3) r = Random();
        for (int i = 0; i < 5; ++i) {
            const float swing = static_cast<float>(Random() % 30 + 50);
            side[i] += (r & 1) ? -swing : swing;
            const float turn[3] = {0.0f, 0.0f, side[i] + static_cast<float>(i * (Random() % 10 + 62))};
            AddTurned(turn, step, points[i]);
            // A skipped point has already moved in x and y, so the next pass carries on from there
            // and the chain shows a gap instead of stopping.
            if ((GetTerrainAttributeAt(points[i][0], points[i][1]) & kNoCrackTiles) == kNoCrackTiles) continue;
            points[i][2] = GetTerrainHeight(points[i][0], points[i][1]) + 3.0f + lift;
            const float angle[3] = {0.0f, 0.0f, turn[2] + 270.0f};
            SpawnCompanion(kChainA, points[i], angle, o->Light, 0, o->Owner, 100);
            SpawnCompanion(kChainB, points[i], angle, o->Light, 0, o->Owner, 100);
        }
        ++r;
    }
    // Ends the driver here; its remaining ten ticks of life have no step to run.
    EffectLifeTime(o) = 0;
    PlaySoundEffect(kBreakSound, nullptr, 0);
}

// Impact and Chains each hang on one exact life value, so a value that is passed over would leave
// out its step. The chains also need the impact one tick earlier, since that sets their origin.
bool UpdateBlow(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    if (life >= 12 && life <= 20) Swing(o);
    else if (life == 11) Impact(o);
    else if (life == 10) Chains(o);
    return true;
}

void CreateGroundPiece(OBJECT* o) {
    const int sub = o->Skin;
    int life = 35;
    bool blend = true, glowing = false;
    switch (o->Type) {
    case 302:
        // An unlisted sub-type of 302 or 303 returns before life, scale and blend mesh are set, so
        // those fields keep the values they came with.
        if (sub > 1) return;
        life = sub == 0 ? 35 : 60;
        break;
    case 303:
        if (sub > 2) return;
        life = sub == 2 ? 50 : 20;
        glowing = sub == 1;
        break;
    case 304:
    case 307: blend = false; break;
    case 306:
    case 309: life = 40, glowing = sub == 1; break;
    case 308: life = 40; break;
    default: break;
    }
    EffectLifeTime(o) = life;
    // The target key carries the size in percent: 150 gives a scale of 1.5.
    o->Scale = static_cast<float>(EffectTargetKey(o)) / 100.0f;
    if (blend) o->BlendMesh = 0;
    if (glowing) EffectRenderFlags(o) = 128;
}

// The glow of the stone-throwing pieces: blue under a caster of type 705, red under any other owner.
void PieceGlow(OBJECT* o, float b) {
    o->BlendMeshScrollU = EffectLife(o) * -0.01f;
    // Without an owner the light stays full white and ignores the flicker.
    float c[3] = {1.0f, 1.0f, 1.0f};
    if (o->Owner) {
        const bool blue = o->Owner->Type == kBlueCaster;
        c[0] = blue ? 0.0f : b, c[1] = 0.0f, c[2] = blue ? b : 0.0f;
    }
    LightTerrainAt(o, c[0], c[1], c[2], 1);
}

void ThrowPieceStone(OBJECT* o) {
    float at[3];
    RandomPointWithin(o, 150, at);
    SpawnCompanion(RandomStone(), at, o->Angle, o->Light, 0);
}

// The rise lasts from the top of life down to the peak; below it the piece fades, sinks and throws.
void RisingPiece(OBJECT* o, int top, int peak, int sinkBelow, int stoneChance) {
    // For type 303 (top 20, peak 10) the brightness climbs from 0 at life 20 to 1.0 at life 10,
    // then falls from 0.9 at life 9.
    const int life = EffectLifeTime(o);
    if (life >= peak) {
        o->BlendMeshLight = static_cast<float>(top - life) * 0.1f;
        return;
    }
    if (life < sinkBelow) o->Position[2] -= 0.5f;
    o->BlendMeshLight = EffectLife(o) * 0.1f;
    // The test for a positive chance comes first because type 309 passes 0, and a remainder by
    // zero is undefined.
    if (stoneChance > 0 && life >= 5 && Random() % stoneChance == 0) ThrowPieceStone(o);
}

bool UpdateGroundPiece(OBJECT* o, int, const EffectTickLights& l) {
    const int life = EffectLifeTime(o);
    float divisor = 3.0f;
    int sinkBelow = 10;
    switch (o->Type) {
    case 303:
        // RisingPiece reads the life again, so an oversized piece already sinks and throws no
        // stone on this tick.
        if (o->Scale > 50.0f) EffectLifeTime(o) = 0;
        RisingPiece(o, 20, 10, 5, 10);
        PieceGlow(o, l.Flicker);
        return true;
    case 306:
        RisingPiece(o, 40, 30, 15, 15);
        PieceGlow(o, l.Flicker);
        return true;
    case 309:
        RisingPiece(o, 40, 30, 15, 0);
        PieceGlow(o, l.Flicker);
        return true;
    case 302:
        // Shakes on every third life value down to 18, by -0.4 to 0.3.
        if (life >= 16 && life % 3 == 0) SetCameraShake(static_cast<float>(Random() % 8 - 4) * 0.1f);
        break;
    case 304:
    case 307: divisor = 10.0f, sinkBelow = 13; break;
    default: break;
    }
    o->BlendMeshLight = EffectLife(o) * 0.1f / divisor;
    if (life < sinkBelow) o->Position[2] -= 0.5f;
    return true;
}

void CreateFlash(OBJECT* o) {
    o->BlendMesh = 0;
    o->BlendMeshLight = 1.5f;
    o->Scale = 0.5f;
    EffectLifeTime(o) = 15;
    o->Position[2] -= 15.0f;
    VectorCopy(kWhite, o->Light);
}

// Grows in two stages: 0.5, 1.7 and 2.9 on the first ticks, then only 0.1 a tick. The brightness
// set at creation holds until the scale passes 2.
bool UpdateFlash(OBJECT* o, int, const EffectTickLights& l) {
    if (o->Scale > 2.0f) {
        o->Scale += 0.1f;
        o->Position[0] -= 1.0f;
        o->Position[2] -= 1.5f;
        o->BlendMeshLight = EffectLife(o) / 30.0f;
    } else {
        o->Scale += 1.2f;
        o->Position[0] -= 1.2f;
        o->Position[2] -= 1.8f;
    }
    // A negative light is passed on purpose of the sign: it takes brightness from the terrain
    // instead of adding it.
    const float dark = -0.5f * l.Flicker;
    LightTerrainAt(o, dark, dark, dark, 5);
    return true;
}

// Replaces the light and angle given by the spawn, so what DropTails passes for them has no
// effect.
void CreateTail(OBJECT* o) {
    o->BlendMesh = -2;
    EffectLifeTime(o) = 6;
    o->Scale = 1.0f;
    EffectGravity(o) = 80.0f;
    o->Light[0] = o->Light[1] = o->Light[2] = 0.5f;
    o->Angle[0] = o->Angle[1] = 0.0f, o->Angle[2] = 45.0f;
}

bool UpdateTail(OBJECT* o, int, const EffectTickLights&) {
    // Here gravity is a falling speed: the first three ticks drop the tail by 80, 140 and 200.
    o->Position[2] -= EffectGravity(o);
    EffectGravity(o) += 60.0f;
    o->BlendMeshLight = EffectLife(o) / 20.0f;
    return true;
}

}  // namespace

void RegisterEarthquakeBlow() {
    RegisterEffectTypeBody(301, CreateBlow, UpdateBlow);
    for (int type = 302; type <= 309; ++type) RegisterEffectTypeBody(type, CreateGroundPiece, UpdateGroundPiece);
    RegisterEffectTypeBody(kFlash, CreateFlash, UpdateFlash);
    RegisterEffectTypeBody(EFFECT_TAIL, CreateTail, UpdateTail);
}
