// The common sound table: which wave file goes into which shared sound slot.
#include "assets/common_sounds.h"

#include <cstdio>

#include "assets/asset_loads.h"
#include "assets/upcalls.h"

namespace {

// Keeps the shared sounds in one table and walks it, row by row, for two callers.
// VisitCommonSounds hands the rows to a visitor of the caller's choice, while OpenSounds sends
// them to the visitor that AssetLoader returns and calls the holiday loaders after two particular
// rows. Both go through VisitTable, so a row added to the table reaches both without further code.
// Nothing is stored between calls.
struct CommonSound {
    // The number handed to the visitor, not the row's index: the fifth row already holds slot 5,
    // as slot 4 is left out.
    int slot;
    // May name a subfolder too: "xmas\\Christmas_Fireworks01.wav" is looked for in the xmas folder
    // below the sound folder.
    const char* file;  // under "Data\Sound\"
    // From 1 to 4 in this table, and passed to the visitor unchanged.
    int buffers;
    // Passed on unchanged as well; no row above slot 124 sets it.
    bool is3D;
};

// The rows are visited in the order written here. Slots rise from row to row and no slot occurs
// twice, but there are gaps, so a sound cannot be found by using its slot as an index. Take care
// with slots 727 and 838: OpenSounds ties the holiday sounds to them, and if either row were
// removed or renumbered, those loaders would no longer run and nothing would report it.
const CommonSound kCommonSounds[] = {
    {0, "aWind.wav", 1, false},
    {1, "aRain.wav", 1, false},
    {2, "aForest.wav", 1, false},
    {3, "aDungeon.wav", 1, false},
    {5, "aTower.wav", 1, false},
    {6, "aWater.wav", 1, false},
    {7, "desert.wav", 1, false},
    {8, "pWalk(Soil).wav", 2, false},
    {9, "pWalk(Grass).wav", 2, false},
    {10, "pWalk(Snow).wav", 2, false},
    {11, "pSwim.wav", 2, false},
    {12, "aBird1.wav", 1, true},
    {13, "aBird2.wav", 1, true},
    {14, "aBat.wav", 1, true},
    {15, "aMouse.wav", 1, true},
    {16, "aGrate.wav", 1, true},
    {17, "aDoor.wav", 1, false},
    {18, "aCastleDoor.wav", 1, false},
    {19, "mAssassin1.wav", 1, true},
    {20, "aHeaven.wav", 1, false},
    {21, "aThunder01.wav", 1, false},
    {22, "aThunder02.wav", 1, false},
    {23, "aThunder03.wav", 1, false},
    {29, "pGetItem.wav", 1, false},
    {30, "pDropItem.wav", 1, false},
    {31, "pDropMoney.wav", 1, false},
    {32, "pDrink.wav", 1, false},
    {33, "pEatApple.wav", 1, false},
    {34, "pHeartBeat.wav", 1, false},
    {35, "pEnergy.wav", 1, false},
    {60, "eSwingWeapon1.wav", 2, false},
    {61, "eSwingWeapon2.wav", 2, false},
    {62, "eSwingLightSword.wav", 2, false},
    {64, "eExplosion.wav", 1, true},
    {66, "eMeteorite.wav", 2, true},
    {68, "eBreak.wav", 1, true},
    {69, "eGem.wav", 1, false},
    {70, "eMeleeHit1.wav", 2, false},
    {71, "eMeleeHit2.wav", 2, false},
    {72, "eMeleeHit3.wav", 2, false},
    {73, "eMeleeHit4.wav", 2, false},
    {74, "eMeleeHit5.wav", 2, false},
    {75, "eMissileHit1.wav", 2, false},
    {76, "eMissileHit2.wav", 2, false},
    {77, "eMissileHit3.wav", 2, false},
    {78, "eMissileHit4.wav", 2, false},
    {80, "eThunder.wav", 1, true},
    {85, "eBow.wav", 2, false},
    {86, "eCrossbow.wav", 2, false},
    {87, "eMix.wav", 2, false},
    {88, "eFirecracker1.wav", 1, true},
    {89, "eFirecracker2.wav", 1, true},
    {90, "eMedal.wav", 1, true},
    {94, "eMonsterBoom1.wav", 2, false},
    {95, "eMonsterBoom2.wav", 2, false},
    {96, "pMaleScream.wav", 1, false},
    {97, "eWallFall.wav", 1, false},
    {102, "nMalonSkillMaster.wav", 1, false},
    {103, "ePhoenixExp.wav", 1, true},
    {105, "pMaleScream1.wav", 2, false},
    {106, "pMaleScream2.wav", 2, false},
    {107, "pMaleScream3.wav", 2, false},
    {108, "pMaleDie.wav", 2, false},
    {109, "pFemaleScream1.wav", 2, false},
    {110, "pFemaleScream2.wav", 2, false},
    {111, "sKnightDefense.wav", 1, false},
    {112, "sKnightSkill1.wav", 1, false},
    {113, "sKnightSkill2.wav", 1, false},
    {114, "sKnightSkill3.wav", 1, false},
    {115, "sKnightSkill4.wav", 1, false},
    {116, "sTornado.wav", 2, true},
    {117, "sEvil.wav", 2, true},
    {118, "sMagic.wav", 2, true},
    {119, "sHellFire.wav", 2, true},
    {120, "sIce.wav", 2, true},
    {121, "sFlame.wav", 2, true},
    {122, "sAquaFlash.wav", 2, true},
    {123, "mBone1.wav", 2, true},
    {124, "mBone2.wav", 2, true},
    {125, "eRidingSpear.wav", 1, false},
    {126, "eRaidShoot.wav", 1, false},
    {127, "eSwellLife.wav", 1, false},
    {129, "ePiercing.wav", 1, false},
    {130, "eIceArrow.wav", 1, false},
    {131, "eTelekinesis.wav", 1, false},
    {132, "eSoulBarrier.wav", 1, false},
    {133, "eBloodAttack.wav", 1, false},
    {134, "eHitGate.wav", 1, false},
    {135, "eHitGate2.wav", 1, false},
    {136, "eHitCristal.wav", 1, false},
    {137, "eDownGate.wav", 1, false},
    {138, "eCrow.wav", 1, false},
    {142, "eBlastPoison_1.wav", 2, false},
    {143, "eBlastPoison_2.wav", 2, false},
    {144, "eSuddenIce_1.wav", 2, false},
    {145, "eSuddenIce_2.wav", 2, false},
    {146, "eHellFire2_1.wav", 1, false},
    {147, "eHellFire2_2.wav", 1, false},
    {148, "eCombo.wav", 1, false},
    {149, "eRageBlow_1.wav", 1, false},
    {150, "eRageBlow_2.wav", 1, false},
    {151, "eRageBlow_3.wav", 1, false},
    {152, "pLevelUp.wav", 1, false},
    {156, "eElec1.wav", 1, false},
    {157, "eElec2.wav", 1, false},
    {158, "aChaos.wav", 1, false},
    {159, "aChaosEnd.wav", 1, false},
    {326, "mShadowAttack1.wav", 1, false},
    {451, "pHorseStep1.wav", 1, false},
    {452, "pHorseStep2.wav", 1, false},
    {453, "pHorseStep3.wav", 1, false},
    {454, "pDarkPain.wav", 1, false},
    {455, "pDarkDeath.wav", 1, false},
    {456, "sDarkSpear.wav", 1, false},
    {457, "eFirebust.wav", 1, false},
    {458, "eFirebustBoom.wav", 1, false},
    {459, "eSummon.wav", 1, false},
    {460, "sDarkElecSpikeReady.wav", 1, false},
    {461, "sDarkElecSpike.wav", 1, false},
    {462, "sDarkEarthQuake.wav", 1, false},
    {463, "sDarkCritical.wav", 1, false},
    {464, "DSpirit_Missile.wav", 4, false},
    {465, "DSpirit_Shout.wav", 1, false},
    {466, "DSpirit_Rush.wav", 3, false},
    {690, "pW_run-01.wav", 1, false},
    {691, "pW_run-02.wav", 1, false},
    {692, "pW_run-03.wav", 1, false},
    {693, "pW_step-01.wav", 1, false},
    {694, "pW_step-02.wav", 1, false},
    {695, "pWdeath.wav", 1, false},
    {696, "pWidle1.wav", 1, false},
    {697, "pWidle2.wav", 1, false},
    {698, "pWpain1.wav", 1, false},
    {699, "pWpain2.wav", 1, false},
    {700, "pWskill.wav", 1, false},
    {721, "Jewel_Sound.wav", 1, false},
    {727, "virazuitem.wav", 1, false},
    {728, "shieldclash.wav", 1, false},
    {729, "infinityArrow.wav", 1, false},
    {730, "Darklord_firescream.wav", 1, false},
    {748, "SE_Ev_rabbit_walk.wav", 1, false},
    {749, "SE_Ev_rabbit_damage.wav", 1, false},
    {750, "SE_Ev_rabbit_death.wav", 1, false},
    {751, "SE_Ev_rabbit_Explosion.wav", 1, false},
    {795, "SE_Ch_summoner_skill05_explosion01.wav", 1, false},
    {796, "SE_Ch_summoner_skill05_explosion03.wav", 1, false},
    {797, "SE_Ch_summoner_skill06_requiem01.wav", 1, false},
    {798, "SE_Ch_summoner_skill06_requiem02.wav", 1, false},
    {799, "Rargle.wav", 1, false},
    {800, "SE_Ch_summoner_skill01_lightningof.wav", 1, false},
    {801, "SE_Ch_summoner_skill03_sleep.wav", 1, false},
    {802, "SE_Ch_summoner_skill04_blind.wav", 1, false},
    {803, "SE_Ch_summoner_skill02_ssonze.wav", 1, false},
    {804, "SE_Ch_summoner_skill08_chainlightning.wav", 1, false},
    {805, "SE_Ch_summoner_skill07_lifedrain.wav", 1, false},
    {806, "SE_Ch_summoner_weakness.wav", 1, false},
    {807, "SE_Ch_summoner_innovation.wav", 1, false},
    {808, "Berserker.wav", 1, false},
    {809, "cherryblossom\\Eve_CherryBlossoms01.wav", 4, false},
    {810, "cherryblossom\\Eve_CherryBlossoms02.wav", 4, false},
    {830, "BLOW_OF_DESTRUCTION.wav", 4, false},
    {831, "flame_strike.wav", 4, false},
    {832, "gigantic_storm.wav", 4, false},
    {833, "lightning_shock.wav", 4, false},
    {834, "SwellofMagicPower.wav", 4, false},
    {835, "multi_shot.wav", 4, false},
    {836, "recover.wav", 4, false},
    {837, "caotic.wav", 4, false},
    {838, "xmas\\Christmas_Fireworks01.wav", 4, false},
    {932, "Ragefighter\\Rage_Thrust.wav", 4, false},
    {933, "Ragefighter\\Rage_Thrust_Att.wav", 4, false},
    {934, "Ragefighter\\Rage_Stamp.wav", 4, false},
    {935, "Ragefighter\\Rage_Stamp_Att.wav", 4, false},
    {936, "Ragefighter\\Rage_Giantswing.wav", 4, false},
    {937, "Ragefighter\\Rage_Giantswing_Att.wav", 4, false},
    {938, "Ragefighter\\Rage_Darkside.wav", 4, false},
    {939, "Ragefighter\\Rage_Darkside_Att.wav", 4, false},
    {940, "Ragefighter\\Rage_Dragonlower.wav", 4, false},
    {941, "Ragefighter\\Rage_Dragonlower_Att.wav", 4, false},
    {942, "Ragefighter\\Rage_Dragonkick.wav", 4, false},
    {943, "Ragefighter\\Rage_Dragonkick_Att.wav", 4, false},
    {944, "Ragefighter\\Rage_Buff_1.wav", 4, false},
    {945, "Ragefighter\\Rage_Buff_2.wav", 4, false},
    {946, "w69w70w71w72\\Defender_attack2.wav", 4, false},
};

// Calls after once for each row, when the visitor has returned from that row, so a caller can slip
// its own work in between two rows without a second copy of the loop.
template <typename AfterRow>
void VisitTable(AssetLoadVisitor& v, AfterRow after) {
    // One buffer serves all rows. The path a visitor receives is overwritten by the next row and
    // gone when the walk ends, so a visitor that needs it later has to copy it.
    char path[160];
    for (const CommonSound& s : kCommonSounds) {
        // The folder prefix takes 11 characters and the closing zero one, which leaves 148 for the
        // file name. snprintf would cut a longer name short without an error, and the visitor
        // would get a wrong path; the names in the table are far below that.
        std::snprintf(path, sizeof(path), "Data\\Sound\\%s", s.file);
        v.Sound(s.slot, path, s.buffers, s.is3D);
        // Passes the slot and not the row index, so callers can pick out a sound by number even if
        // rows are added before it.
        after(s.slot);
    }
}

}  // namespace

// The empty callback means the visitor gets the table rows and nothing else; the holiday sounds
// that OpenSounds adds do not pass through here. Code that uses this walk to learn which sounds
// are loaded has to account for those separately.
void VisitCommonSounds(AssetLoadVisitor& visitor) {
    VisitTable(visitor, [](int) {});
}

// AssetLoader is called once, and the visitor it returns takes the whole table. The callback
// captures nothing and decides by the slot number alone.
void OpenSounds() {
    // The holiday events load their own sounds between the rows.
    VisitTable(AssetLoader(), [](int slot) {
        // This runs after row 727 and before row 728, so the order is 727, the Xmas sounds, the
        // New Year sounds, then 728. Moving the row in the table moves these loads with it.
        if (slot == 727) {
            LoadXmasSounds();
            LoadNewYearSounds();
        } else if (slot == 838) {
            // Comes between row 838 and the next one, 932, again by the place of the row in the
            // table.
            LoadUmbrellaSounds();
        }
    });
}
