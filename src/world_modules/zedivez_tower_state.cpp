// The Zedivez tower's copy of the boss battle: the tower-open flag and its attribute grid, the boss
// body's storm, volleys and death sequence, the two counters and the outcome panel.
#include "world_modules/zedivez_tower_state.h"

#include <cstdio>

#include "assets/bmd_model.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/upcalls.h"
#include "core/draw_2d.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/timer.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world/terrain_grids.h"
#include "world/upcalls.h"
#include "world_modules/upcalls.h"
#include "world_behaviours/direction.h"
#include "world_behaviours/emitters.h"

// Keeps the tower battle's progress in globals and plays the boss body's attacks from them.
// SetZedivez3rdState stores which sequence to run, and UpdateVesraAttackEffects runs a part of it
// on each call until the sequence sets the state back to -1. A raised animation trigger overrides
// the stored state and forces the death sequence. The outcome is kept apart from this: SetResult
// stores it, and RenderResult fades its panel in, holds it and then clears it.
bool g_bTowerOpen = false;
// The last open value that SetTowerState acted on. Comparing against it avoids loading the same
// grid again.
bool g_bTowerOpenApplied = false;
// -1 means idle; otherwise 0 is the storm, 1 the volleys and 2 the death.
int g_iZedivez3rdState = -1;
bool g_bVesraStoneArmed = false;
// Volleys already dropped. Zero also means the next one need not wait.
int g_iVesraStoneVolleys = 0;
int g_iVesraSceneStep = 0;
// -1 shows no panel, 0 is failure and 1 is success.
int g_iZedivezResult = -1;
float g_fZedivezResultAlpha = 0.1f;
int g_iZedivezMonsterCount = 0;
int g_iZedivezUserCount = 0;

namespace {

constexpr int kTowerWorld = 39;
enum { kStorm = 0, kVolleys = 1, kDeath = 2 };
// Each wait has its own timer number, so one countdown doesn't disturb another.
enum { kVolleyTimer = 0, kDeathBurstTimer = 1, kDeathSmokeTimer = 2, kSuccessTimer = 3, kFailureTimer = 4 };

CZedivezDirection& Scene() { return CDirection::GetInstance()->m_ZedivezDirection; }

const float kWhite[3] = {1.0f, 1.0f, 1.0f};
// A whole number from 0 to n - 1; n must not be zero.
float R(int n) { return static_cast<float>(Random() % n); }
// Falls back to the world's origin when there is no hero. The array is static so that the returned
// pointer stays valid.
const float* HeroAt() {
    static const float kOrigin[3] = {0.0f, 0.0f, 0.0f};
    return g_pHero ? g_pHero->Object.Position : kOrigin;
}

void Effect(int type, const float at[3], const OBJECT* body, const float light[3], int subType, float scale = 0.0f) {
    SpawnEffect(type, at, body->Angle, light, subType, nullptr, -1, 0, 0, 0, scale, 0);
}

// The storm: a whirl at the body's bone 34, a hundred stones around the hero, then its sound.
void Storm(OBJECT* body, BmdModel* m) {
    const float offset[3] = {R(60) - 150.0f, 0.0f, 0.0f};
    float at[3] = {body->Position[0], body->Position[1], body->Position[2]};
    SharedBonePosition(m, 34, at, offset);
    const float blue[3] = {0.2f, 0.2f, 0.4f};
    Effect(406, at, body, blue, 0);
    const float* h = HeroAt();
    for (int i = 0; i < 100; ++i) {
        const int stone = RandomStone();
        // Stones lie on a grid with steps of 90, from -900 to +810 around the hero, and start 500
        // to 900 units below him.
        const float x = h[0] + (R(20) - 10.0f) * 90.0f;
        const float y = h[1] + (R(20) - 10.0f) * 90.0f;
        const float z = h[2] - R(5) * 100.0f - 500.0f;
        const float p[3] = {x, y, z};
        Effect(stone, p, body, kWhite, 2);
    }
    // Ends the storm after one pass; otherwise the next call would spawn another hundred stones.
    g_iZedivez3rdState = -1;
    PlaySoundEffect(703);
}

// Four volleys of ten burning stones, a second apart, falling ahead of the hero.
void Volleys(OBJECT* body) {
    if (!g_bVesraStoneArmed) return;
    // The first volley skips the timer and drops at once; the later ones wait for it.
    if (g_iVesraStoneVolleys != 0 && !GetTimeCheck()->CheckTime(kVolleyTimer, 1000)) return;
    const float* h = HeroAt();
    for (int i = 0; i < 10; ++i) {
        // The added 500 moves the whole field along X, so stones land from 300 behind to 1220
        // ahead of the hero on that axis.
        const float x = h[0] + (R(20) - 10.0f) * 80.0f + 500.0f;
        const float y = h[1] + (R(20) - 10.0f) * 80.0f;
        const float z = h[2] + 300.0f + R(10) * 100.0f;
        const float scale = static_cast<float>(Random() % 10) / 3.0f + 5.0f;
        const int stone = 408 + Random() % 3;
        const float p[3] = {x, y, z};
        Effect(stone, p, body, kWhite, 0, scale);
        // The companion effect gets the stone's type as its subtype, along with the same place and
        // scale, so the two match.
        Effect(413, p, body, kWhite, stone, scale);
    }
    // The fourth volley raises the count to 4 and ends the attack. All three values are cleared
    // together, so the next attack starts from the first volley.
    if (++g_iVesraStoneVolleys > 3) {
        g_iZedivez3rdState = -1;
        g_bVesraStoneArmed = false;
        g_iVesraStoneVolleys = 0;
    }
}

void BoneParticle(BmdModel* m, const OBJECT* body, int bone, const float offset[3], int type, const float light[3],
                  int subType, float scale) {
    float at[3] = {body->Position[0], body->Position[1], body->Position[2]};
    SharedBonePosition(m, bone, at, offset);
    SpawnParticle(type, at, body->Angle, light, subType, scale, nullptr);
}

// The body's death: bursts, arrows of light, explosions with smoke, then the trigger is lowered.
void DeathSequence(OBJECT* body, BmdModel* m) {
    CZedivezDirection& scene = Scene();
    // State 2 alone does nothing; the sequence moves only while the trigger is raised.
    if (!scene.GetAnimTrigger()) return;
    static const int kBones[11] = {3, 5, 18, 19, 23, 25, 26, 27, 28, 29, 30};
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    switch (g_iVesraSceneStep) {
        case 0:
            if (Random() % 5 == 0) {
                const int bone = 33 + Random() % 42;
                const float scale = 1.5f + static_cast<float>(Random() % 10) / 20.0f;
                for (int i = 0; i < 3; ++i) BoneParticle(m, body, bone, zero, 32095, kWhite, 1, scale);
            }
            // Step 0 lasts until this timer reports 1200; until then each call has a 1 in 5 chance
            // of a burst.
            if (GetTimeCheck()->CheckTime(kDeathBurstTimer, 1200)) g_iVesraSceneStep = 1;
            PlaySoundEffect(702);
            break;
        case 1:
        // Steps 1 and 3 take one call each: they send three arrows and move on at once.
        case 3: {
            const float down[3] = {0.0f, -100.0f, 0.0f};
            const struct {
                int bone;
                const float* offset;
            } arrows[3] = {{11, down}, {21, zero}, {24, zero}};
            for (const auto& a : arrows) {
                float at[3] = {body->Position[0], body->Position[1], body->Position[2]};
                SharedBonePosition(m, a.bone, at, a.offset);
                Effect(407, at, body, kWhite, 0);
            }
            ++g_iVesraSceneStep;
            break;
        }
        case 2:
        case 4: {
            const float ember[3] = {1.0f, 0.5f, 0.3f};
            for (int i = 0; i < 3; ++i) {
                const int bone = kBones[Random() % 11];
                const float near[3] = {R(100) - 50.0f, R(100) - 50.0f, R(100) - 50.0f};
                // The three explosions grow in turn: 1.0 to 1.9, then 2.5 to 3.4, then 4.0 to 4.9.
                const float scale = 1.0f + 1.5f * static_cast<float>(i) + static_cast<float>(Random() % 10) / 10.0f;
                BoneParticle(m, body, bone, near, 32095, kWhite, 1, scale);
                const int smokeBone = kBones[Random() % 11];
                const float wide[3] = {R(200) - 100.0f, R(200) - 100.0f, R(200) - 100.0f};
                const float smokeScale = 1.5f + R(4);
                BoneParticle(m, body, smokeBone, wide, 32101, ember, 47, smokeScale);
            }
            // Leads from step 2 to the second set of arrows, and from step 4 to step 5, which the
            // default case finishes.
            if (GetTimeCheck()->CheckTime(kDeathSmokeTimer, 1200)) ++g_iVesraSceneStep;
            break;
        }
        default:
            g_iZedivez3rdState = -1;
            // Must be lowered here, or UpdateVesraAttackEffects would set the death state again
            // and the sequence would restart from step 0.
            scene.SetAnimTrigger(false);
            g_iVesraSceneStep = 0;
            break;
    }
}

void RenderPanel(int texture, int timer) {
    // Rises by 0.01 per call from 0.1, so the fade takes about 90 calls and its speed follows the
    // frame rate. The timer is consulted only once the panel is fully opaque.
    if (g_fZedivezResultAlpha <= 1.0f) {
        g_fZedivezResultAlpha += 0.01f;
    } else if (GetTimeCheck()->CheckTime(timer, 5000)) {
        g_fZedivezResultAlpha = 0.1f;
        g_iZedivezResult = -1;
    }
    EnableAlphaBlend(true);
    // The fractions pick the 372 by 99 picture out of a 512 by 128 texture.
    RenderBitmap(texture, 134.0f, 54.0f, 372.0f, 99.0f, 0.0f, 0.0f, 372.0f / 512.0f, 99.0f / 128.0f, true, true,
                 g_fZedivezResultAlpha);
}

}  // namespace

bool IsZedivez3rdWorld() { return g_MapManager.WorldActive == kTowerWorld; }

void SetZedivez3rdState(uint8_t value) {
    // Stored without a range check; a number above 2 matches no sequence and does nothing.
    g_iZedivez3rdState = value;
    if (value == kVolleys) g_bVesraStoneArmed = true;
}

namespace Zedivez3rdWorld {

// Resets this module's own values only; the stage and detail held by the direction object are not
// touched.
void ClearState() {
    g_bTowerOpen = g_bTowerOpenApplied = false;
    g_iZedivez3rdState = -1;
    g_bVesraStoneArmed = false;
    g_iVesraStoneVolleys = 0;
    g_iVesraSceneStep = 0;
    g_iZedivezResult = -1;
    g_fZedivezResultAlpha = 0.1f;
    g_iZedivezMonsterCount = g_iZedivezUserCount = 0;
    // The second world's entrance device was a character of the old world.
    LinkZedivezEntranceDevice(nullptr);
}

bool IsTowerOpen() { return g_bTowerOpen; }

void SetDirectionState(uint8_t stage, uint8_t detail) { Scene().SetState(stage, detail); }

void SetTowerState(uint8_t stage, uint8_t detail) {
    // Open only in stage 4 with detail 1 or 2; each other pair closes the tower again.
    g_bTowerOpen = stage == 4 && (detail == 1 || detail == 2);
    if (g_bTowerOpen == g_bTowerOpenApplied) return;
    g_bTowerOpenApplied = g_bTowerOpen;
    if (!IsZedivez3rdWorld()) return;
    const int folder = kTowerWorld + 1;
    int number = folder;
    if (g_bTowerOpen) {
        PlaySoundEffect(708);
        number = folder * 10 + 1;
    }
    char path[64];
    // With folder 40, the closed tower loads EncTerrain40.att and the open one EncTerrain401.att,
    // since 40 * 10 + 1 = 401.
    std::snprintf(path, sizeof path, "Data\\World%d\\EncTerrain%d.att", folder, number);
    OpenTerrainAttribute(path);
}

void UpdateVesraAttackEffects(OBJECT* body, BmdModel* model) {
    // Comes before the switch, so death cuts off a storm or volley attack that is still pending.
    if (Scene().GetAnimTrigger()) g_iZedivez3rdState = kDeath;
    switch (g_iZedivez3rdState) {
        case kStorm: Storm(body, model); break;
        case kVolleys: Volleys(body); break;
        case kDeath: DeathSequence(body, model); break;
        default: break;
    }
}

void SetMonsterCount(uint8_t monsters, uint8_t users) {
    g_iZedivezMonsterCount = monsters;
    g_iZedivezUserCount = users;
}

int GetMonsterCount() { return g_iZedivezMonsterCount; }
int GetUserCount() { return g_iZedivezUserCount; }

// Failure is accepted at any stage, success only while the stage is 3. Other values leave the
// stored outcome unchanged.
void SetResult(uint8_t outcome) {
    if (outcome == 0) g_iZedivezResult = 0;
    else if (outcome == 1 && Scene().m_iState == 3) g_iZedivezResult = 1;
}

void RenderSuccessPanel() { RenderPanel(32358, kSuccessTimer); }
void RenderFailurePanel() { RenderPanel(32359, kFailureTimer); }

void RenderResult() {
    if (!IsZedivez3rdWorld()) return;
    if (g_iZedivezResult == 1) RenderSuccessPanel();
    else if (g_iZedivezResult == 0) RenderFailurePanel();
}

}  // namespace Zedivez3rdWorld
