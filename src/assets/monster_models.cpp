// Monster models loaded on demand into 610 + look, their per-look settings, and their release.
#include "assets/monster_models.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/error_report.h"
#include "assets/bmd_model.h"
#include "assets/load_data.h"
#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "data/world_number.h"
#include "platform/gl_api.h"

namespace {

// Loads a monster look into its slot of g_ModelTable on first request, then tunes it from constant
// tables. OpenMonsterModel is the way in: it reads the model, then its textures, and only then
// applies play speeds and sounds, because those steps write into the loaded model. The tables are
// searched by look number, and a look without a row keeps the defaults. Whether a look is already
// loaded is judged from the action and mesh counts in the shared table, so there is no separate
// flag to keep in step. DeleteMonsterModels releases the model slots and ranges of sound slots.
constexpr int kRepeat = 0x2901;
constexpr int kNearest = 0x2600;
// ApplySpeeds writes a table speed only when it is 0 or more, so a negative number marks a gap. A
// speed of 0 would count as a real setting and be written.
constexpr float X = -1.0f;  // speed left as it is

// Models with fewer actions than a setting names keep what they have.
void Speed(BmdModel& m, int action, float speed) {
    // The model must be loaded before this is called: without an action array, or with an action
    // number past its end, nothing is written. That lets the default and table loops run over
    // fixed ranges without asking how many actions a model has.
    if (m.Actions && action >= 0 && action < m.ActionCount) m.Actions[action].PlaySpeed = speed;
}
// Sets the flag only and has no way to clear it; it has the same bounds as Speed, so a missing
// action is passed over.
void Once(BmdModel& m, int action) {
    if (m.Actions && action >= 0 && action < m.ActionCount) m.Actions[action].PlayOnce = 1;
}

// One row of play speeds shared by several looks. Rows are searched from top to bottom, and their
// order matters only if a look is listed in more than one of them.
struct SpeedRow {
    // The -1 is needed even when few looks are given: the language fills the rest of the array
    // with zeros, and without the end mark those zeros would match look 0. Seven looks and the
    // mark fill the array.
    int Looks[8];       // ended by -1
    // The index is the action number, 0 to 10. Columns past 6 are the only place where this code
    // sets a speed for those actions, as the defaults stop at 6; look 32, for example, gets 0.4
    // for actions 7 to 10.
    float Speeds[11];   // by action; X keeps the speed
};

// clang-format off
const SpeedRow kSpeedRows[] = {
    {{2, 8, -1}, {X, X, 0.7f, X, X, X, X, X, X, X, X}},
    {{6, 19, -1}, {X, X, 0.6f, X, X, X, X, X, X, X, X}},
    {{9, -1}, {X, X, 1.2f, X, X, X, X, X, X, X, X}},
    {{10, 13, -1}, {X, X, 0.28f, X, X, X, X, X, X, X, X}},
    {{12, 28, -1}, {X, X, 0.3f, X, X, X, X, X, X, X, X}},
    {{17, 21, -1}, {X, X, 0.5f, X, X, X, X, X, X, X, X}},
    {{20, -1}, {X, X, 0.4f, X, X, X, X, X, X, X, X}},
    {{39, -1}, {X, X, 0.22f, X, X, X, X, X, X, X, X}},
    {{41, -1}, {X, X, 0.18f, X, X, X, X, X, X, X, X}},
    {{94, -1}, {X, X, 0.2f, X, X, X, X, X, X, X, X}},
    {{105, -1}, {X, X, 0.15f, X, X, X, X, X, X, X, X}},
    {{148, 207, -1}, {X, X, 0.46f, X, X, X, X, X, X, X, X}},
    {{42, -1}, {X, X, X, 0.35f, 0.35f, X, X, X, X, X, X}},
    {{44, -1}, {X, X, X, X, X, X, 0.3f, X, X, X, X}},
    {{63, 66, 69, -1}, {X, X, X, X, X, X, 0.1f, X, X, X, X}},
    {{100, 101, 104, 195, 196, -1}, {X, X, X, X, X, X, 0.2f, X, X, X, X}},
    {{136, 137, 138, 141, 201, 203, -1}, {X, X, X, X, X, X, 0.25f, X, X, X, X}},
    {{147, 206, -1}, {X, X, X, X, X, X, 0.13f, X, X, X, X}},
    {{49, 50, 51, 52, 53, 54, 56, -1}, {X, X, X, X, X, X, 0.22f, X, X, X, X}},
    {{14, -1}, {X, 0.35f, X, X, X, X, X, X, X, X, X}},
    {{31, -1}, {X, 0.8f, X, 0.5f, 0.7f, X, X, 0.8f, X, X, X}},
    {{32, -1}, {X, X, X, X, X, X, X, 0.4f, 0.4f, 0.4f, 0.4f}},
    {{34, -1}, {X, X, X, 0.5f, 0.5f, X, X, X, X, X, X}},
    {{37, -1}, {X, X, X, 0.15f, 0.15f, X, 0.2f, X, X, X, X}},
    {{86, -1}, {0.05f, 0.05f, 0.1f, X, X, X, X, X, X, X, X}},
    {{64, -1}, {X, X, X, 0.3f, 0.25f, 0.15f, 0.25f, X, X, X, X}},
    {{67, -1}, {X, X, X, 0.2f, 0.3f, X, X, X, X, X, X}},
    {{70, 71, -1}, {X, X, 0.3f, 0.5f, 0.5f, X, X, X, X, X, X}},
    {{72, -1}, {X, X, 0.3f, 0.4f, 0.4f, X, X, X, X, X, X}},
    {{89, -1}, {X, X, X, X, X, X, X, 0.33f, 0.33f, 0.33f, X}},
    {{92, -1}, {X, X, X, X, X, X, X, 0.33f, 0.33f, X, X}},
    {{99, -1}, {X, X, X, 0.37f, 0.37f, X, 0.15f, X, X, X, X}},
    {{102, 194, -1}, {0.15f, 0.15f, 0.3f, 0.23f, 0.23f, X, 0.15f, X, X, X, X}},
    {{106, 197, -1}, {0.25f, 0.25f, 0.23f, 0.28f, 0.28f, X, 0.19f, X, X, X, X}},
    {{107, 109, -1}, {0.25f, 0.25f, 0.27f, 0.3f, 0.3f, X, 0.3f, X, X, X, X}},
    {{108, -1}, {0.25f, 0.25f, 0.27f, 0.25f, 0.25f, X, 0.25f, X, X, X, X}},
    {{110, -1}, {X, X, X, 0.23f, 0.23f, X, 0.2f, X, X, X, X}},
    {{111, 198, -1}, {0.25f, 0.25f, 0.27f, 0.27f, 0.27f, X, 0.25f, X, X, X, X}},
    {{112, 199, -1}, {X, X, X, 0.26f, 0.26f, X, 0.21f, X, X, X, X}},
    {{113, 200, -1}, {0.25f, 0.25f, 0.25f, 0.3f, 0.3f, 0.5f, 0.3f, X, X, X, X}},
    {{114, -1}, {0.25f, 0.25f, 0.34f, 0.33f, 0.33f, X, 0.23f, X, X, X, X}},
    {{115, -1}, {0.25f, 0.25f, 0.34f, 0.23f, 0.23f, X, 0.23f, X, X, X, X}},
    {{116, -1}, {0.25f, 0.25f, 0.34f, 0.25f, 0.25f, X, 0.25f, X, X, X, X}},
    {{118, 119, -1}, {X, X, X, X, X, X, 0.12f, 0.12f, X, X, X}},
    {{121, -1}, {0.22f, 0.22f, 0.25f, 0.25f, 0.25f, X, 0.12f, 0.22f, 0.25f, 0.25f, X}},
    {{122, -1}, {X, X, X, X, X, 0.3f, 0.22f, X, X, X, X}},
    {{127, -1}, {0.4f, 0.4f, 0.4f, X, X, 0.4f, 0.5f, X, X, X, X}},
    {{128, -1}, {0.25f, 0.28f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, X, X, X, X}},
    {{129, -1}, {0.2f, 0.2f, 0.25f, 0.3f, 0.3f, 0.25f, 0.23f, X, X, X, X}},
    {{130, -1}, {0.25f, 0.25f, 0.25f, 0.5f, 0.5f, 0.25f, 0.3f, X, X, X, X}},
    {{131, -1}, {0.45f, 0.45f, 0.45f, 0.45f, 0.45f, 0.45f, 0.45f, X, X, X, X}},
    {{132, -1}, {0.2f, 0.2f, 0.25f, 0.35f, 0.35f, 0.25f, 0.3f, X, X, X, X}},
    {{133, -1}, {0.25f, 0.25f, 0.2f, 0.35f, 0.35f, 0.25f, 0.2f, X, X, X, X}},
    {{134, -1}, {0.25f, 0.25f, 0.25f, 0.33f, 0.33f, 0.25f, 0.22f, X, X, X, X}},
    {{135, -1}, {0.25f, 0.25f, 0.25f, 0.3f, 0.3f, 0.25f, 0.28f, X, X, X, X}},
    {{139, -1}, {X, X, X, 0.4f, 0.4f, X, 0.25f, X, X, X, X}},
    {{140, -1}, {X, X, X, 0.45f, 0.45f, X, 0.25f, X, X, X, X}},
    {{142, 143, 144, 202, -1}, {X, X, 0.25f, X, X, X, 0.2f, X, X, X, X}},
    {{145, -1}, {X, X, 0.6f, 0.4f, X, X, 0.35f, X, X, X, X}},
    {{149, 208, -1}, {X, X, 0.25f, 0.21f, X, X, 0.23f, X, X, X, X}},
    {{150, -1}, {X, X, 0.2f, 0.25f, 0.25f, 0.35f, 0.18f, 0.25f, 0.25f, 0.25f, X}},
    {{154, -1}, {0.3f, 0.3f, 0.6f, X, X, 0.5f, 0.5f, X, X, X, X}},
    {{155, -1}, {X, 0.3f, 0.29f, X, X, X, 0.4f, X, X, X, X}},
    {{157, -1}, {0.28f, X, 0.3f, 0.17f, X, 0.25f, 0.2f, X, X, X, X}},
    {{158, -1}, {0.25f, X, 0.3f, 0.28f, X, 0.2f, 0.18f, X, X, X, X}},
    {{159, -1}, {0.2f, X, 0.4f, 0.17f, X, 0.25f, 0.2f, X, X, X, X}},
    {{160, 161, -1}, {0.28f, X, 0.5f, 0.17f, X, 0.25f, 0.4f, X, X, X, X}},
    {{162, 163, -1}, {0.28f, X, 0.3f, 0.25f, 0.25f, 0.25f, 0.25f, X, X, X, X}},
    {{164, -1}, {0.3f, 0.3f, 0.4f, 0.38f, 0.4f, 0.5f, 0.2f, 0.4f, 0.38f, 0.38f, X}},
    {{165, -1}, {0.3f, 0.3f, 0.5f, 0.86f, 0.86f, 0.5f, 0.4f, 0.4f, 0.76f, X, X}},
    {{166, -1}, {0.6f, 0.6f, 0.55f, 0.75f, 0.5f, 0.5f, 0.3f, 0.8f, 0.5f, X, X}},
    {{167, -1}, {0.6f, 0.6f, 0.5f, 0.71f, 0.4f, 0.5f, 0.3f, 0.8f, 0.4f, X, X}},
    {{168, -1}, {0.3f, 0.3f, 0.4f, 0.33f, 0.38f, 0.5f, 0.3f, X, 0.4f, 0.45f, X}},
    {{169, -1}, {0.3f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f, 0.4f, 0.45f, 0.45f, X, X}},
    {{170, -1}, {0.3f, 0.3f, 0.35f, 0.4f, 0.35f, 0.5f, 0.35f, X, 0.4f, X, X}},
    {{171, -1}, {0.3f, 0.3f, 0.4f, 0.45f, 0.5f, 0.5f, 0.3f, X, 0.45f, X, X}},
    {{172, -1}, {0.25f, 0.2f, 0.5f, 0.66f, 0.33f, 0.5f, 0.55f, X, X, X, X}},
    {{173, -1}, {0.25f, 0.2f, 0.4f, 0.33f, 0.36f, 0.5f, 0.3f, 0.4f, X, X, X}},
    {{174, -1}, {0.3f, 0.3f, 0.65f, 0.86f, 0.86f, 0.5f, 0.3f, 0.86f, X, X, X}},
    {{175, -1}, {0.6f, 0.6f, 0.8f, 0.96f, 0.96f, 1.0f, 0.3f, X, X, X, X}},
    {{176, -1}, {0.25f, 0.2f, 0.2f, 0.4f, 0.38f, 0.5f, 0.4f, X, 0.38f, X, X}},
    {{177, -1}, {0.3f, 0.3f, 0.37f, 0.33f, 0.33f, 0.5f, 0.3f, X, X, X, X}},
    {{178, -1}, {0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.45f, 0.4f, X, X, X}},
    {{180, -1}, {0.25f, 0.2f, 0.55f, 0.66f, 0.66f, 0.5f, 0.55f, X, X, X, X}},
    {{181, -1}, {0.3f, 0.3f, 0.35f, 0.33f, 0.33f, 0.5f, 0.3f, X, X, X, X}},
    {{189, 190, -1}, {X, X, X, X, X, 0.25f, 0.3f, X, X, X, X}},
    {{191, -1}, {0.5f, 0.4f, 0.68f, 0.5f, 0.5f, 1.0f, 1.1f, 0.99f, X, X, X}},
    {{192, -1}, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, X, X}},
};
// clang-format on

const char* TextureFolder(int n) {
    // The folder depends on the world active at the moment of loading. As a loaded look is not
    // opened again, its textures stay those of that world until the slot is released.
    const int world = g_MapManager.WorldActive;
    // Looks 70 to 72 take their textures from another folder in Chaos Castle only; in other worlds
    // they fall through to the common one.
    if (CMapManager::IsChaosCastle(world) && n >= 70 && n <= 72) return "Npc\\";
    if (CMapManager::IsSiegeWarfareWorld(world) && n == 74) return "Object31\\";
    return "Monster\\";
}

// Three layers are applied in turn, and a later one overrides an earlier one: common defaults, a
// scale for a few looks, then the exact speeds of the table rows. Changing the order would scale
// the table speeds or overwrite them with defaults.
void ApplySpeeds(BmdModel& m, int n) {
    static const float kDefault[7] = {0.25f, 0.2f, 0.34f, 0.33f, 0.33f, 0.5f, 0.55f};
    for (int a = 0; a < 7; ++a) Speed(m, a, kDefault[a]);
    // Action 6 is set to play once for every look that has it; the looks listed at the end get the
    // same for action 1.
    Once(m, 6);
    // The scale reaches actions 0 to 5 and leaves action 6 at its default. For look 3, action 0
    // becomes 0.25 * 1.2 = 0.3, while action 6 stays 0.55.
    float scale = 1.0f;
    if (n == 3) scale = 1.2f;
    if (n == 5 || n == 25) scale = 0.7f;
    if (n == 37 || n == 42) scale = 0.4f;
    // The exact comparison is sound here, since scale holds either the untouched 1.0f or one of
    // the literals above. For look 42, action 3 becomes 0.33 * 0.4 = 0.132, which its table row
    // then replaces with 0.35; action 2 has no table speed and stays at 0.136.
    if (scale != 1.0f)
        for (int a = 0; a < 6 && a < m.ActionCount && m.Actions; ++a) m.Actions[a].PlaySpeed *= scale;
    // The search does not stop at a match, so if a look stood in two rows both would be applied
    // and the lower one would win wherever both name a speed.
    for (const SpeedRow& row : kSpeedRows) {
        bool match = false;
        // The bound of 8 ends the scan when a row has no room for its end mark, and the sign test
        // ends it earlier otherwise.
        for (int i = 0; i < 8 && row.Looks[i] >= 0; ++i) match = match || row.Looks[i] == n;
        if (!match) continue;
        for (int a = 0; a < 11; ++a)
            if (row.Speeds[a] >= 0.0f) Speed(m, a, row.Speeds[a]);
    }
    if (n == 14 || n == 31 || n == 39 || n == 40) Once(m, 1);
}

// The older looks' sounds (2 buffers, 3D), sound set and head bone. Files count up from First;
// "slot:name" places a file in a given slot.
struct SoundRow {
    int Looks[4];      // ended by -1
    // Runs parallel to Looks, so both must be kept in the same order: in the row of looks 3, 29
    // and 39, the bones are 16, 20 and 19. A look left without an entry would get bone 0, not -1.
    int HeadBones[4];  // per look, -1 for none
    // The slot of the first file; it has no bearing on files that carry their own slot, and rows
    // made up only of those have 0 here.
    int First;
    // Names are separated by spaces, so a name cannot contain one. They are relative to the sound
    // folder and have no extension; both are added on loading.
    const char* Files;
    // These numbers are not the file slots. The files of look 1 go into slots 215 to 219 while its
    // set reads 5 to 9, which is 210 less. A set may also name a sound from another row's files,
    // so check those before moving a slot.
    int16_t Set[10];
};

// clang-format off
const SoundRow kSoundRows[] = {
    {{0, 30, -1}, {20, 20}, 210, "mBull1 mBull2 mBullAttack1 mBullAttack2 mBullDie", {0, 1, 2, 3, 4, -1, -1, -1, -1, -1}},
    {{1, -1}, {5}, 215, "mHound1 mHound2 mHoundAttack1 mHoundAttack2 mHoundDie", {5, 6, 7, 8, 9, -1, -1, -1, -1, -1}},
    {{2, -1}, {7}, 220, "mBudge1 mBudgeAttack1 mBudgeDie", {10, 11, 11, 11, 12, -1, -1, -1, -1, -1}},
    {{9, -1}, {-1}, 223, "mSpider1", {13, 13, 13, 13, 13, -1, -1, -1, -1, -1}},
    {{3, 29, 39, -1}, {16, 20, 19}, 225, "mDarkKnight1 mDarkKnight2 mDarkKnightAttack1 mDarkKnightAttack2 mDarkKnightDie", {15, 16, 17, 18, 19, -1, -1, -1, -1, -1}},
    {{4, -1}, {20}, 230, "mWizard1 mWizard2 mWizardAttack1 mWizardAttack2 mWizardDie", {20, 21, 22, 23, 24, -1, -1, -1, -1, -1}},
    {{5, -1}, {20}, 235, "mGiant1 mGiant2 mGiantAttack1 mGiantAttack2 mGiantDie", {25, 26, 27, 28, 29, -1, -1, -1, -1, -1}},
    {{6, -1}, {-1}, 240, "mLarva1 mLarva2", {30, 31, 30, 31, 31, -1, -1, -1, -1, -1}},
    {{8, -1}, {16}, 242, "mHellSpider1 mHellSpiderAttack1 mHellSpiderDie", {32, 33, 33, 33, 34, -1, -1, -1, -1, -1}},
    {{7, -1}, {20}, 245, "mGhost1 mGhost2 mGhostAttack1 mGhostAttack2 mGhostDie", {35, 36, 37, 38, 39, -1, -1, -1, -1, -1}},
    {{10, -1}, {20}, 250, "mOgre1 mOgre2 mOgreAttack1 mOgreAttack2 mOgreDie", {40, 41, 42, 43, 44, -1, -1, -1, -1, -1}},
    {{11, -1}, {20}, 255, "mGorgon1 mGorgon2 mGorgonAttack1 mGorgonAttack2 mGorgonDie", {45, 46, 47, 48, 49, -1, -1, -1, -1, -1}},
    {{15, -1}, {19}, 260, "mIceMonster1 mIceMonster2 mIceMonsterDie", {50, 51, 50, 50, 52, -1, -1, -1, -1, -1}},
    {{17, -1}, {-1}, 263, "mWorm1 mWorm2 mWormDie", {53, 53, 55, 55, 55, -1, -1, -1, -1, -1}},
    {{16, -1}, {-1}, 266, "mHomord1 mHomord2 mHomordAttack1 mHomordDie", {56, 57, 58, 58, 59, -1, -1, -1, -1, -1}},
    {{18, -1}, {16}, 270, "mIceQueen1 mIceQueen2 mIceQueenAttack1 mIceQueenAttack2 mIceQueenDie", {60, 61, 62, 63, 64, -1, -1, -1, -1, -1}},
    {{14, -1}, {20}, 275, "mAssassinAttack1 mAssassinAttack2 mAssassinDie", {-1, -1, 65, 66, 67, -1, -1, -1, -1, -1}},
    {{19, -1}, {6}, 282, "mGoblin1 mGoblin2 mGoblinAttack1 mGoblinAttack2 mGoblinDie", {72, 73, 74, 75, 76, -1, -1, -1, -1, -1}},
    {{156, -1}, {-1}, 282, "mGoblin1 mGoblin2 mGoblinAttack1 mGoblinAttack2 mGoblinDie", {72, 73, 74, 75, 76, -1, -1, -1, -1, -1}},
    {{20, -1}, {-1}, 287, "mScorpion1 mScorpion2 mScorpionAttack1 mScorpionAttack2 mScorpionDie", {77, 78, 79, 80, 81, -1, -1, -1, -1, -1}},
    {{21, -1}, {5}, 292, "mBeetle1 mBeetleAttack1 mBeetleDie", {82, 82, 83, 83, 84, -1, -1, -1, -1, -1}},
    {{22, -1}, {6}, 295, "mHunter1 mHunter2 mHunterAttack1 mHunterAttack2 mHunterDie", {85, 86, 87, 88, 89, -1, -1, -1, -1, -1}},
    {{23, -1}, {6}, 300, "mWoodMon1 mWoodMon2 mWoodMonAttack1 mWoodMonAttack2 mWoodMonDie", {90, 91, 92, 93, 94, -1, -1, -1, -1, -1}},
    {{24, -1}, {16}, 305, "mArgon1 mArgon2 mArgonAttack1 mArgonAttack2 mArgonDie", {95, 96, 97, 98, 99, -1, -1, -1, -1, -1}},
    {{25, -1}, {5}, 310, "mGolem1 mGolem2 mGolemAttack1 mGolemAttack2 mGolemDie", {100, 101, 102, 103, 104, -1, -1, -1, -1, -1}},
    {{26, -1}, {6}, 315, "mYeti1 mSatanAttack1 mYetiDie", {105, 105, 106, 106, 107, -1, -1, -1, -1, -1}},
    {{27, -1}, {6}, 318, "mBalrog1 mBalrog2 mWizardAttack2 mGorgonAttack2 mBalrogDie", {108, 109, 110, 111, 112, -1, -1, -1, -1, -1}},
    {{28, -1}, {5}, 323, "mShadow1 mShadow2 mShadowAttack1 mShadowAttack2 mShadowDie", {113, 114, 115, 116, 117, -1, -1, -1, -1, -1}},
    {{31, -1}, {-1}, 333, "mYeti1 mBullAttack1 mYetiDie", {123, 123, 124, 124, 125, -1, -1, -1, -1, -1}},
    {{32, -1}, {6}, 336, "mBali1 mBali2 mBaliAttack1 mBaliAttack2", {126, 127, 128, 129, 127, -1, -1, -1, -1, -1}},
    {{33, -1}, {-1}, 340, "mBahamut1 mYeti1", {130, 130, 131, 131, 130, -1, -1, -1, -1, -1}},
    {{34, -1}, {20}, 342, "mBepar1 mBepar2 mBalrog1", {132, 133, 104, 104, 133, -1, -1, -1, -1, -1}},
    {{35, -1}, {19}, 345, "mValkyrie1 mBaliAttack2 mValkyrieDie", {135, 135, 136, 136, 137, -1, -1, -1, -1, -1}},
    {{36, 40, -1}, {19, 6}, 348, "mLizardKing1 mLizardKing2 mGorgonDie", {138, 139, 138, 139, 140, -1, -1, -1, -1, -1}},
    {{37, -1}, {-1}, 351, "mHydra1 mHydraAttack1", {141, 141, 142, 142, 141, -1, -1, -1, -1, -1}},
    {{41, -1}, {3}, 353, "iron1 iron_attack1", {143, 143, 144, 144, 144, -1, -1, -1, -1, -1}},
    {{42, -1}, {20}, 355, "jaikan1 jaikan2 jaikan_attack1 jaikan_attack2 jaikan_die", {145, 146, 147, 148, 149, -1, -1, -1, -1, -1}},
    {{43, -1}, {7}, 360, "blood1 blood_attack1 blood_attack2 blood_die", {150, 150, 151, 152, 153, -1, -1, -1, -1, -1}},
    {{44, -1}, {6}, 364, "death1 death_attack1 death_die", {154, 154, 155, 155, 156, -1, -1, -1, -1, -1}},
    {{45, -1}, {6}, 367, "mutant1 mutant2 mutant_attack1", {157, 158, 159, 159, 159, -1, -1, -1, -1, -1}},
    {{46, -1}, {7}, 0, "372:mOrcArcherAttack1 214:mBullDie", {-1, -1, 162, 162, 4, -1, -1, -1, -1, -1}},
    {{47, -1}, {20}, 0, "296:mHunter2 214:mBullDie 371:mOrcCapAttack1", {86, 86, 161, 161, 4, -1, -1, -1, -1, -1}},
    {{48, -1}, {20}, 0, "370:mCursedKing1 374:mCursedKing2 373:mCursedKingDie1", {160, 164, -1, -1, 163, -1, -1, -1, -1, -1}},
    {{54, -1}, {-1}, 375, "mDrakan1 mDrakanAttack1 mDrakanDie", {165, 165, 166, 166, 167, -1, -1, -1, -1, -1}},
    {{53, -1}, {-1}, 378, "mPhantom1 mPhantomAttack1 mPhantomDie", {168, 168, 169, 169, 170, -1, -1, -1, -1, -1}},
    {{51, -1}, {-1}, 381, "mRainner1 mRainnerAttack1 mRainnerDie", {171, -1, 172, 172, 173, -1, -1, -1, -1, -1}},
    {{50, -1}, {-1}, 385, "mAlquamosAttack1 mAlquamosDie", {175, 175, 175, 175, 176, -1, -1, -1, -1, -1}},
    {{49, -1}, {-1}, 387, "mMolt1 mMoltAttack1 mMoltDie", {177, 177, 178, 178, 179, -1, -1, -1, -1, -1}},
    {{52, -1}, {-1}, 390, "mMegaCrust1 mMegaCrustAttack1 mMegaCrustDie", {180, 180, 181, 181, 182, -1, -1, -1, -1, -1}},
    {{55, -1}, {-1}, 393, "mPhoenix1 mPhoenix1 mPhoenixAttack1", {183, 184, 185, 185, -1, -1, -1, -1, -1, -1}},
    {{62, -1}, {-1}, 396, "mMagicSkull mMagicSkull", {186, -1, -1, -1, 187, -1, -1, -1, -1, -1}},
    {{58, -1}, {-1}, 0, "398:mHunter2 401:mGhaintOrgerDie", {188, -1, 190, -1, 191, -1, -1, -1, -1, -1}},
    {{59, -1}, {-1}, 0, "214:mBullDie 398:mHunter2 399:mBlackSkullDie 400:mBlackSkullAttack", {188, -1, 190, -1, 189, -1, -1, -1, -1, -1}},
    {{57, -1}, {-1}, 402, "mRedSkull mRedSkullDie mRedSkullAttack", {192, -1, 194, -1, 193, -1, -1, -1, -1, -1}},
    {{63, -1}, {-1}, 405, "mDAngelIdle mDAngelAttack mDAngelDeath", {195, 195, 196, 196, 197, -1, -1, -1, -1, -1}},
    {{65, -1}, {-1}, 408, "mBSoldierIdle1 mBSoldierIdle2 mBSoldierAttack1 mBSoldierAttack2 mBSoldierDeath", {198, 199, 200, 201, 202, -1, -1, -1, -1, -1}},
    {{66, -1}, {-1}, 413, "mEsisIdle mEsisAttack1 mEsisAttack2 mEsisDeath", {203, 203, 204, 205, 206, -1, -1, -1, -1, -1}},
    {{67, -1}, {-1}, 417, "mDsIdle1 mDsIdle2 mDsAttack1 mDsAttack2 mDsDeath mLsIdle1 mLsIdle2 mLsAttack1 mLsAttack2 mLsDeath", {207, 208, 209, 210, 211, 212, 213, 214, 215, 216}},
    {{68, -1}, {-1}, 427, "mNecronIdle1 mNecronIdle2 mNecronAttack1 mNecronAttack2 mNecronDeath", {217, 218, 219, 220, 221, -1, -1, -1, -1, -1}},
    {{69, -1}, {-1}, 432, "mSvIdle1 mSvIdle2 mSvAttack1 mSvAttack2 mSvDeath mLvIdle1 mLvIdle2 mLvAttack1 mLvAttack2 mLvDeath", {222, 223, 224, 225, 226, 227, 228, 229, 230, 231}},
    {{64, -1}, {-1}, 442, "mVirazuIdle mVirazuAttack1 mVirazuAttack2", {232, 232, 233, 234, -1, -1, -1, -1, -1, -1}},
    {{70, 71, -1}, {20, 20}, 371, "mOrcCapAttack1", {-1, -1, 161, 161, -1, -1, -1, -1, -1, -1}},
    {{72, -1}, {20}, 372, "mOrcArcherAttack1", {-1, -1, 162, 162, -1, -1, -1, -1, -1, -1}},
    {{73, -1}, {-1}, 442, "BattleCastle\\oCDoorDis", {-1, -1, -1, -1, 232, -1, -1, -1, -1, -1}},
    {{76, -1}, {-1}, 443, "BattleCastle\\m_BowMercAttack BattleCastle\\m_BowMercDeath", {-1, -1, 233, 233, 234, -1, -1, -1, -1, -1}},
    {{77, -1}, {-1}, 445, "BattleCastle\\m_SpearMercAttack BattleCastle\\m_SpearMercDeath", {-1, -1, 235, 235, 236, -1, -1, -1, -1, -1}},
    {{86, -1}, {-1}, 0, "", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
};
// clang-format on

// The later looks' sounds: not 3D, no sound set, no head bone; every file has its slot.
struct LaterSoundRow {
    // Holds two looks at most together with the end mark, which is needed for the same reason as
    // in SpeedRow.
    int Looks[3];  // ended by -1
    int Buffers;
    const char* Files;
};

// clang-format off
const LaterSoundRow kLaterSoundRows[] = {
    {{128, -1}, 1, "752:w52\\SE_Mon_rabbitstrange_attack01 753:w52\\SE_Mon_rabbitstrange_death01"},
    {{129, -1}, 1, "754:w52\\SE_Mon_rabbitugly_breath01 755:w52\\SE_Mon_rabbitugly_attack01 756:w52\\SE_Mon_rabbitugly_death01"},
    {{130, -1}, 1, "757:w52\\SE_Mon_wolfhuman_move02 758:w52\\SE_Mon_wolfhuman_attack01 759:w52\\SE_Mon_wolfhuman_death01"},
    {{131, -1}, 1, "760:w52\\SE_Mon_butterflypollution_move01 761:w52\\SE_Mon_butterflypollution_death01"},
    {{132, -1}, 1, "762:w52\\SE_Mon_curserich_move01 763:w52\\SE_Mon_curserich_attack01 764:w52\\SE_Mon_curserich_death01"},
    {{133, -1}, 1, "765:w52\\SE_Mon_totemgolem_move01 766:w52\\SE_Mon_totemgolem_move02 767:w52\\SE_Mon_totemgolem_attack01 768:w52\\SE_Mon_totemgolem_attack02 769:w52\\SE_Mon_totemgolem_death01"},
    {{134, -1}, 1, "770:w52\\SE_Mon_beastwoo_move01 771:w52\\SE_Mon_beastwoo_attack01 772:w52\\SE_Mon_beastwoo_death01"},
    {{135, -1}, 1, "773:w52\\SE_Mon_beastwooleader_move01 774:w52\\SE_Mon_beastwooleader_attack01 772:w52\\SE_Mon_beastwoo_death01"},
    {{136, 137, -1}, 1, "782:w57\\Sorvi-Attack 783:w57\\Sorvi-Death"},
    {{138, -1}, 1, "784:w57\\Sorvi-Attack1 783:w57\\Sorvi-Death"},
    {{139, -1}, 1, "785:w57\\ShadowPawn-Attack 788:w57\\Shadow-Death"},
    {{140, -1}, 1, "786:w57\\ShadowKnight-Attack 788:w57\\Shadow-Death"},
    {{141, -1}, 1, "787:w57\\ShadowRook-Attack 788:w57\\Shadow-Death"},
    {{142, -1}, 1, "789:w57\\Naipin-Thunder 792:w57\\Naipin-Attack 793:w57\\Naipin-Death"},
    {{143, -1}, 1, "790:w57\\Naipin-Ghost 792:w57\\Naipin-Attack 793:w57\\Naipin-Death"},
    {{144, -1}, 1, "791:w57\\Naipin-Blaze 792:w57\\Naipin-Attack 793:w57\\Naipin-Death"},
    {{145, -1}, 1, "759:w52\\SE_Mon_wolfhuman_death01 811:w58w59\\IceWalker_attack 812:w58w59\\IceWalker_move"},
    {{146, -1}, 1, "819:w58w59\\GiantMammoth_move 820:w58w59\\GiantMammoth_attack 821:w58w59\\GiantMammoth_death"},
    {{147, -1}, 1, "813:w58w59\\IceGiant_move 814:w58w59\\IceGiant_death"},
    {{148, -1}, 1, "244:m\xC7\xEF\xBD\xBA\xC6\xC4\xC0\xCC\xB4\xF5\xC1\xD7\xB1\xE2 815:w58w59\\Coolertin_attack 816:w58w59\\Coolertin_move"},
    {{149, -1}, 1, "817:w58w59\\IronKnight_move 818:w58w59\\IronKnight_attack 364:death1"},
    {{150, -1}, 1, "822:w58w59\\Vavozuv_attack1 823:w58w59\\Vavozuv_attack2 824:w58w59\\Vavozuv_cure 825:w58w59\\Vavozuv_rage 826:w58w59\\Vavozuv_word1 827:w58w59\\Vavozuv_word2 828:w58w59\\Vavozuv_word3 829:w58w59\\Vavozuv_word4"},
    {{155, -1}, 4, "839:xmas\\DarkSanta_Idle01 840:xmas\\DarkSanta_Idle02 841:xmas\\DarkSanta_Walk01 842:xmas\\DarkSanta_Walk02 843:xmas\\DarkSanta_Attack01 844:xmas\\DarkSanta_Damage01 845:xmas\\DarkSanta_Damage02 846:xmas\\DarkSanta_Death01"},
    {{157, -1}, 4, "853:w64\\ZombieWarrior_attack 854:w64\\ZombieWarrior_damage01 855:w64\\ZombieWarrior_damage02 858:w64\\ZombieWarrior_death 856:w64\\ZombieWarrior_move01 857:w64\\ZombieWarrior_move02"},
    {{158, -1}, 4, "859:w64\\RaisedGladiator_attack 860:w64\\RaisedGladiator_damage01 861:w64\\RaisedGladiator_damage02 862:w64\\RaisedGladiator_death 863:w64\\RaisedGladiator_move01 864:w64\\RaisedGladiator_move02"},
    {{159, -1}, 4, "865:w64\\AshesButcher_attack 866:w64\\AshesButcher_damage01 867:w64\\AshesButcher_damage02 868:w64\\AshesButcher_death 869:w64\\AshesButcher_move01 870:w64\\AshesButcher_move02"},
    {{160, -1}, 4, "871:w64\\BloodAssassin_attack 872:w64\\BloodAssassin_damage01 873:w64\\BloodAssassin_damage02 874:w64\\BloodAssassin_death 875:w64\\BloodAssassin_move01 876:w64\\BloodAssassin_move02"},
    {{162, -1}, 4, "877:w64\\BurningLavaGolem_attack01 878:w64\\BurningLavaGolem_attack02 879:w64\\BurningLavaGolem_damage01 880:w64\\BurningLavaGolem_damage02 881:w64\\BurningLavaGolem_death 882:w64\\BurningLavaGolem_move01 883:w64\\BurningLavaGolem_move02"},
    {{189, -1}, 4, "890:Doppelganger\\Butcher_attack 891:Doppelganger\\Butcher_death"},
    {{190, -1}, 4, "892:Doppelganger\\Angerbutcher_attack 893:Doppelganger\\Angerbutcher_death"},
    {{191, -1}, 4, "888:Doppelganger\\Doppelganger_attack 889:Doppelganger\\Doppelganger_death"},
};
// clang-format on

void LoadSoundList(const char* files, int first, int buffers, bool is3D);

// Fixes the two settings that all the older rows share, so only the later rows have to carry a
// buffer count.
void LoadSounds(const SoundRow& row) { LoadSoundList(row.Files, row.First, 2, true); }

// Walks the list in place without copying it. An empty list loads nothing, as in the row of look
// 86. With first at 215, the list "mHound1 mHound2" loads Data\Sound\mHound1.wav into slot 215 and
// mHound2.wav into 216.
void LoadSoundList(const char* files, int first, int buffers, bool is3D) {
    int slot = first;
    const char* p = files;
    while (*p) {
        while (*p == ' ') ++p;
        const char* end = p;
        while (*end && *end != ' ') ++end;
        // Reached with an empty name only when spaces trail the last file; without this exit an
        // empty name would be loaded.
        if (end == p) break;
        const char* name = p;
        for (const char* c = p; c < end; ++c)
            if (*c == ':') {  // a given slot
                // The conversion stops at the colon by itself. The given slot also becomes the new
                // counting point: a file without a slot after "372:a" would go into 373.
                slot = std::atoi(p);
                name = c + 1;
            }
        char path[96];
        // The length limits the output to this one name, because the text runs on into the next
        // file rather than ending here. A path longer than the buffer is cut to 95 characters.
        std::snprintf(path, sizeof(path), "Data\\Sound\\%.*s.wav", static_cast<int>(end - name), name);
        // The counter moves on after every file, whether or not its slot was given.
        LoadSoundEffect(slot++, path, buffers, is3D);
        p = end;
    }
}

void ApplySoundRow(BmdModel& m, int n) {
    // Finding a row here does not end the function; the older rows are still searched afterwards.
    for (const LaterSoundRow& row : kLaterSoundRows)
        for (int i = 0; i < 3 && row.Looks[i] >= 0; ++i)
            if (row.Looks[i] == n) LoadSoundList(row.Files, 0, row.Buffers, false);
    // Opening either of the two looks loads the shared files into slots 278 to 281 and fills in
    // both models' settings. The slots are written as fixed numbers, so they would have to follow
    // if the start of the monster range moved.
    if (n == 12 || n == 13) {  // the two yetis share one row and set both slots
        // Passed straight to LoadSounds and never searched, so its looks, bones and set are only
        // placeholders; the real sets are the two arrays below, which differ in the second entry
        // alone.
        static const SoundRow yeti = {{-1}, {-1}, 278, "mYeti1 mYeti2 mYetiAttack1 mYetiDie", {}};
        static const int16_t first[10] = {68, 68, 70, 70, 71, -1, -1, -1, -1, -1};
        static const int16_t second[10] = {68, 69, 70, 70, 71, -1, -1, -1, -1, -1};
        LoadSounds(yeti);
        SetModelSoundSet(622, first);
        SetModelSoundSet(623, second);
        g_ModelTable[622].HeadBone = 20;
        g_ModelTable[623].HeadBone = 20;
        return;
    }
    for (const SoundRow& row : kSoundRows)
        for (int i = 0; i < 4 && row.Looks[i] >= 0; ++i)
            if (row.Looks[i] == n) {
                LoadSounds(row);
                SetModelSoundSet(MODEL_MONSTER_FIRST + n, row.Set);
                // The bone is picked by the position of the look within the row, not by the look
                // number: look 40 is second in its row and gets 6.
                m.HeadBone = row.HeadBones[i];
                return;
            }
}

}  // namespace

// An out-of-range slot is ignored without a message. The array must hold ten numbers, -1 included
// for unused places; they are copied, so the caller may discard it afterwards.
void SetModelSoundSet(int slot, const int16_t sounds[10]) {
    if (slot < 0 || slot >= MAX_MODELS) return;
    for (int i = 0; i < 10; ++i) g_ModelTable[slot].SoundSet[i] = sounds[i];
}

// Safe to call repeatedly for the same look, as the work is done once. The order inside matters:
// model, textures, then speeds and sounds.
void OpenMonsterModel(int n) {
    // Numbers past the monster range would write into other subsystems' slots.
    const bool inRange = n >= 0 && n <= MODEL_MONSTER_LAST - MODEL_MONSTER_FIRST;
    // An out-of-range number borrows the slot of look 0 just to give the reference below something
    // valid to refer to. Nothing is written through it, because the function returns once the
    // refusal is logged.
    const int slot = MODEL_MONSTER_FIRST + (inRange ? n : 0);
    BmdModel& m = g_ModelTable[slot];
    // A creation of a model already loaded is no news: only the loads and the refusals are logged.
    if (inRange && (m.ActionCount > 0 || m.MeshCount > 0)) return;
    // The opening text is 17 characters long, so the number starts at offset 17. With 11
    // characters of number and the 4 bytes that follow, at most 32 of the 40 are used.
    char line[40] = "OpenMonsterModel(";
    char* end = std::to_chars(line + 17, line + 28, n).ptr;  // an int takes at most 11 characters
    // Four bytes are copied because the closing zero counts as well; to_chars does not write one.
    std::memcpy(end, ")\r\n", 4);
    // Logged ahead of the load, so a look whose load fails still leaves its line.
    g_ErrorReport.WriteText(line);
    if (!inRange) return;
    // File numbers start at 1 and looks at 0, so look 0 asks for file number 1.
    g_LoadData.OpenModel(slot, "Data\\Monster\\", "Monster", n + 1);
    // Without meshes there is nothing to texture or tune. If the action count is zero too, the
    // next request for this look tries the load again.
    if (m.MeshCount <= 0) return;
    g_LoadData.OpenTexture(slot, TextureFolder(n), kRepeat, kNearest);
    // This look brings six more models with it, icegiantpart_1 to icegiantpart_6, placed in slots
    // 479 to 484, which lie outside the monster range. They are loaded only when the main model
    // has meshes.
    if (n == 147) {
        for (int i = 0; i < 6; ++i) {
            char stem[32];
            std::snprintf(stem, sizeof(stem), "icegiantpart_%d", i + 1);
            g_LoadData.OpenModel(479 + i, "Data\\Monster\\", stem);
            g_LoadData.OpenTexture(479 + i, "Monster\\", kRepeat, kNearest);
        }
    }
    if (n == 52) {  // before its speeds and sounds
        // Clamped to the edge so that sampling at the border does not wrap round to the opposite
        // side; the pair for look 42 further down repeats instead.
        LoadBitmap("Monster\\iui02.tga", 30546, GL_NEAREST, GL_CLAMP_TO_EDGE, true);
        LoadBitmap("Monster\\iui03.tga", 30548, GL_NEAREST, GL_CLAMP_TO_EDGE, true);
    }
    // Has to follow OpenModel: before the load there are no actions, and the settings would be
    // dropped silently.
    ApplySpeeds(m, n);
    ApplySoundRow(m, n);
    if (n == 42) {
        LoadBitmap("Monster\\bv01_2.jpg", 32172, GL_LINEAR, GL_REPEAT, true);
        LoadBitmap("Monster\\bv02_2.jpg", 32173, GL_LINEAR, GL_REPEAT, true);
    }
    if (n == 27) m.ScrollMesh = 1;
}

// The counterpart of OpenMonsterModel for all looks at once. A look can be loaded again only when
// both its counts are back at zero, as that is what the opening check reads.
void DeleteMonsterModels() {
    for (int i = MODEL_MONSTER_FIRST; i <= MODEL_MONSTER_LAST; ++i) g_ModelTable[i].Release();
    // This range takes in every slot filled by kSoundRows and by the two yetis, the highest being
    // 446. An older row placed past 449 would need the bound raised with it.
    for (int i = 210; i <= 449; ++i) ReleaseSoundEffect(i);
    for (int i = 752; i <= 781; ++i) ReleaseSoundEffect(i);
}
