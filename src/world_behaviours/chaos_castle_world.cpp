// The Zivad Ivodov worlds' rules: the collapse stage, the ring table and the hooks of the arena's objects.
#include "world_behaviours/chaos_castle_world.h"

#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "world/upcalls.h"
#include "world/world_objects.h"
#include "world_behaviours/emitters.h"
#include "world_behaviours/gate_swing.h"

// Runs an arena floor that loses its three rings one after another, driven by the single stage
// number below. A warning stage raises dust on a ring's tiles, a collapsing stage lets
// UpdateRingFall shake and sink its pieces, and the first piece to find the steps used up moves
// the stage on. DrawWorldObjectEffects shows and hides object types by that stage. Lightning is
// handed along: UpdateAmbientEffect draws a number, ObjectAmbientEffect counts it down over the
// type 3 objects and arms one, and StrikeLightningObject plays it out.
uint8_t g_byChaosCastleStage = 255;
uint8_t g_bChaosCastleFirstStrike = 1;

// Four strips make a ring and meet without overlapping, so a tile lies in one strip at most. Each
// ring starts two tiles further in: x runs 23 to 44, then 25 to 42, then 27 to 40.
const ChaosCastleRect g_ChaosCastleRings[CHAOS_CASTLE_RINGS][CHAOS_CASTLE_RING_RECTS] = {
    {{23, 75, 44, 76}, {43, 77, 44, 108}, {23, 107, 42, 108}, {23, 77, 24, 106}},
    {{25, 77, 42, 78}, {41, 79, 42, 106}, {25, 105, 40, 106}, {25, 79, 26, 104}},
    {{27, 79, 40, 80}, {39, 81, 40, 104}, {27, 103, 38, 104}, {27, 81, 28, 102}},
};

namespace {

bool InChaosCastle() { return CMapManager::IsChaosCastle(g_MapManager.WorldActive); }
float HeroZ() { return g_pHero ? g_pHero->Object.Position[2] : 0.0f; }
// A whole offset from -n/2 to n/2 - 1 while Random() isn't negative: Spread(300) gives -150 to
// 149.
float Spread(int n) { return static_cast<float>(Random() % n - n / 2); }
const float kWhite[3] = {1.0f, 1.0f, 1.0f};

void ShakeCamera() { SetCameraShake(static_cast<float>(Random() % 3 - 3) * 0.1f); }

// The stage a floor piece's ring collapses in, and the stage its fall ends in; false for other types.
bool RingOfPiece(int type, int* collapsing, int* gone) {
    // The type numbers don't follow the order of the rings: 30 to 35 fall second, at stage 4, and
    // 24 to 29 last, at stage 7.
    if ((type >= 0 && type <= 5) || (type >= 13 && type <= 17)) *collapsing = 1, *gone = 2;
    else if (type >= 30 && type <= 35) *collapsing = 4, *gone = 5;
    else if (type >= 24 && type <= 29) *collapsing = 7, *gone = 8;
    else return false;
    return true;
}

// The ring the count's warning stage points at: 0 -> ring 0, 3 -> ring 1, 6 -> ring 2.
int WarnedRing() {
    switch (g_byChaosCastleStage) {
        case 0: return 0;
        case 3: return 1;
        case 6: return 2;
        default: return -1;
    }
}

bool InRect(const ChaosCastleRect& r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }

void StrikeLightningObject(OBJECT* o, BmdModel* m) {
    uint16_t& state = ObjectStateWord(o);
    int32_t& counter = ObjectCounter(o);
    if (state == 0 || o->HiddenMesh == -2) return;
    float p[3] = {o->Position[0], o->Position[1], o->Position[2]};
    SharedBonePosition(m, 1, p);
    if (counter == 10) {
        SpawnRibbon(RIBBON_THUNDER_BOLT, p, p, o->Angle, 2, nullptr, static_cast<float>(Random() % 10 + 60), -1, 0, 0,
                    -1, kWhite, -1);
        PlaySoundEffect(156 + Random() % 2);
    }
    // A strike armed at 10 shoots its bolt on the first call, counts down to 4 and disarms on the
    // seventh, so one arming gives one bolt.
    if (counter < 5) state = 0;
    else --counter;
}

// Each burst point bursts once: count, sub-type and colour by its type.
void BurstOnce(OBJECT* o) {
    if (o->HiddenMesh == -2) return;
    static const struct {
        int count, subType;
        float grey;
    } kBursts[] = {{10, 0, 0}, {10, 1, 0}, {10, 2, 0}, {5, 3, 0}, {5, 4, 0}, {5, 5, 0}, {7, 7, 0.3f}};
    // The caller passes only types 6 to 12, which keeps the index inside the seven rows; type 9
    // takes row 3, five particles of sub-type 3.
    const auto& b = kBursts[o->Type - 6];
    const float dark[3] = {0.05f, 0.05f, 0.1f}, grey[3] = {b.grey, b.grey, b.grey};
    for (int i = 0; i < b.count; ++i)
        SpawnParticle(32146, o->Position, o->Angle, b.grey > 0 ? grey : dark, b.subType, o->Scale, o);
    o->HiddenMesh = -2;
}

}  // namespace

namespace ChaosCastleWorld {

bool SetupWorldObject(OBJECT* o) {
    if (!InChaosCastle()) return false;
    const int t = o->Type;
    // These types stay hidden until DrawWorldObjectEffects reaches their stage. The saved position
    // is the height from which UpdateRingFall sinks types 24 to 35.
    if ((t >= 18 && t <= 21) || (t >= 24 && t <= 35)) {
        o->HiddenMesh = -2;
        float* start = ObjectStartPosition(o);
        for (int c = 0; c < 3; ++c) start[c] = o->Position[c];
    }
    return true;
}

bool UpdateAmbientEffect(int& strike, int& counter) {
    if (!InChaosCastle()) return false;
    if (Random() % 10 == 0 && counter > 0) {
        // Runs from 0 to counter - 1, and a 0 picks no object.
        strike = Random() % counter;
        return true;
    }
    if (g_pHero && !g_pHero->SafeZone && Random() % 10 == 0) {
        const float* h = g_pHero->Object.Position;
        const float x = h[0] + Spread(800), y = h[1] + Spread(800);
        const float p[3] = {x, y, h[2] - 150.0f};
        SpawnRibbon(32284, p, p, g_pHero->Object.Angle, 9, nullptr, static_cast<float>(Random() % 10 + 50), -1, 0, 0,
                    -1, kWhite, -1);
    }
    return true;
}

bool ObjectAmbientEffect(OBJECT* o, int& strike, int& counter) {
    if (!InChaosCastle()) return false;
    if (o->Type != 3) return true;
    ++counter;
    if (g_bChaosCastleFirstStrike) {
        ObjectCounter(o) = 10;
        ObjectStateWord(o) = 1;
        g_bChaosCastleFirstStrike = 0;
    } else if (strike != 0) {
        ObjectCounter(o) = 10;
        ObjectStateWord(o) = 0;
        // A strike of 3 disarms the first two objects it meets and arms the third; at 0 the
        // objects after it are left as they are.
        if (--strike == 0) ObjectStateWord(o) = 1;
    }
    return true;
}

bool UpdateRingFall(OBJECT* o) {
    if (!InChaosCastle()) return false;
    int collapsing, gone;
    if (!RingOfPiece(o->Type, &collapsing, &gone) || g_byChaosCastleStage != collapsing) return true;
    const int s = g_iGateSwingSteps;
    if (s >= 30) {
        const float p[3] = {o->Position[0] + Spread(300), o->Position[1], HeroZ()};
        SpawnParticle(32105, p, o->Angle, kWhite, 0, 1.5f, nullptr);
        ShakeCamera();
    } else if (s > 0) {
        // Measured from the start height, not from the last one: with 20 steps left and a speed of
        // 2 the piece is 10 * 2 = 20 below it. The speed is shared by the pieces and grows with
        // each one handled.
        o->Position[2] = ObjectStartPosition(o)[2] - static_cast<float>(30 - s) * g_fGateSwingSpeed;
        g_fGateSwingSpeed += 0.4f;
    } else {
        o->HiddenMesh = -2;
        // One piece does this for the whole ring: with the stage changed the others return early
        // above, and DrawWorldObjectEffects hides them by the new stage.
        g_byChaosCastleStage = static_cast<uint8_t>(gone);
        ResetGateSwing();
    }
    return true;
}

bool DrawWorldObjectEffects(OBJECT* o, BmdModel* m) {
    if (!InChaosCastle()) return false;
    const int t = o->Type;
    const int stage = g_byChaosCastleStage;
    if (t >= 0 && t <= 3) StrikeLightningObject(o, m);
    if ((t >= 0 && t <= 5) || (t >= 13 && t <= 17)) {
        // 255 must be ruled out here, or the idle state would count as a late stage and hide the
        // outer floor.
        if (stage >= 2 && stage != 255) o->HiddenMesh = -2;
    } else if (t >= 6 && t <= 12) {
        BurstOnce(o);
    } else if (t >= 18 && t <= 21) {
        o->HiddenMesh = stage == 7 || stage == 8 ? -1 : -2;
    } else if (t >= 24 && t <= 29) {
        // Visible from the collapse of the ring outside it until its own ring is gone at 8. The
        // idle 255 passes the second test, so these pieces are hidden then too.
        if (stage == 4 || stage == 5) o->HiddenMesh = -1;
        else if (stage >= 8) o->HiddenMesh = -2;
    } else if (t >= 30 && t <= 35) {
        if (stage == 1 || stage == 2) o->HiddenMesh = -1;
        else if (stage >= 5) o->HiddenMesh = -2;
    }
    return true;
}

void CreateRandomEffect(int x, int y) {
    if (!InChaosCastle() || Random() % 8 != 0) return;
    const int ring = WarnedRing();
    if (ring < 0) return;
    for (const ChaosCastleRect& r : g_ChaosCastleRings[ring]) {
        if (!InRect(r, x, y)) continue;
        // A tile is 100 units wide, and the jitter adds -15 to 14: column 23 gives 2285 to 2314.
        const float px = static_cast<float>(x * 100 + Random() % 30 - 15);
        const float py = static_cast<float>(y * 100 + Random() % 30 - 15);
        const float p[3] = {px, py, HeroZ()};
        const float flat[3] = {0.0f, 0.0f, 0.0f};
        SpawnParticle(32105, p, flat, kWhite, 0, 1.5f, nullptr);
        if (Random() % 5 == 0) ShakeCamera();
        return;
    }
}

}  // namespace ChaosCastleWorld
