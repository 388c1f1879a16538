// The siege catapult window (least form: the catapult it serves, its shots and hits, and the aim point
// the game camera follows; no buttons or drawing yet).
#include "ui/windows/catapult_window.h"

#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "data/object_records.h"

namespace {

// Plays catapult shots as effects: DoFireCatapult throws a stone from the catapult that has the
// key, while DoCatapultHit throws one from a fixed place and adds a shock wave at the target. Both
// scale tiles to world units, so tile (50, 30) becomes (5000, 3000), and both end with the same
// sound. GetAimPoint stands apart from them and only reads the stored point or the hero.
constexpr int kStoneOfKind1 = 350, kStoneOfKind2 = 351;
constexpr int kShockWave = 32278, kShotSound = 490;
constexpr float kTile = 100.0f, kTargetHeight = 100.0f, kLaunchHeight = 500.0f;

// Another kind gives 0, which both callers take as no stone; the sound, and the shock wave of a
// hit, still follow.
int StoneOfKind(int kind) { return kind == 1 ? kStoneOfKind1 : kind == 2 ? kStoneOfKind2 : 0; }

}  // namespace

CNewUICatapultWindow* CNewUICatapultWindow::GetInstance() {
    static CNewUICatapultWindow s_window;
    return &s_window;
}

void CNewUICatapultWindow::GetAimPoint(float out[3]) const {
    // One coordinate other than zero is enough to count as set, so storing three zeros returns the
    // aim to the hero.
    const bool set = m_vAimPoint[0] != 0.0f || m_vAimPoint[1] != 0.0f || m_vAimPoint[2] != 0.0f;
    const float* from = set ? m_vAimPoint : g_pHero->Object.Position;
    for (int i = 0; i < 3; ++i) out[i] = from[i];
}

void CNewUICatapultWindow::DoFireCatapult(int key, int result, int kind, int targetX, int targetY) {
    // A key nobody has falls on the spare record.
    OBJECT& catapult = g_Characters[FindCharacterByKey(key)].Object;
    SetAction(&catapult, 1, true);
    const bool own = result == 1;
    // The hero's own shot carries the key as two bytes: 0x1234 gives low 0x34 and high 0x12. Other
    // shots carry zeros.
    const int low = own ? key & 0xFF : 0, high = own ? (key >> 8) & 0xFF : 0;
    const float start[3] = {catapult.Position[0], catapult.Position[1], kLaunchHeight};
    const float target[3] = {kTile * targetX, kTile * targetY, kTargetHeight};
    if (const int stone = StoneOfKind(kind))
        SpawnEffect(stone, start, target, catapult.Light, own ? 1 : 0, g_pHero ? &g_pHero->Object : nullptr, 1, low,
                    high, 0, 0.0f, -1);
    PlaySoundEffect(kShotSound);
}

void CNewUICatapultWindow::DoCatapultHit(int kind, int targetX, int targetY) {
    static const float kFrom1[3] = {9200.0f, 3000.0f, kLaunchHeight}, kFrom2[3] = {9400.0f, 19000.0f, kLaunchHeight};
    static const float kGlow[3] = {1.0f, 0.3f, 0.1f}, kZero[3] = {0.0f, 0.0f, 0.0f};
    const float target[3] = {kTile * targetX, kTile * targetY, kTargetHeight};
    OBJECT* hero = g_pHero ? &g_pHero->Object : nullptr;
    // Without a hero the stone takes the glow colour as its light, and the shock wave below a zero
    // angle.
    const float* light = hero ? hero->Light : kGlow;
    if (const int stone = StoneOfKind(kind))
        SpawnEffect(stone, kind == 1 ? kFrom1 : kFrom2, target, light, 0, hero, 1, 0, 0, 0, 0.0f, -1);
    SpawnEffect(kShockWave, target, hero ? hero->Angle : kZero, kGlow, 6, nullptr, -1, 0, 0, 0, 0.0f, -1);
    PlaySoundEffect(kShotSound);
}
