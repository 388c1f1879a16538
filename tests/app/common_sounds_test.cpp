// The common sound table fills its slots from the sample data; a missing file leaves only its slot empty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/client_hooks.h"
#include "assets/asset_fixtures.h"
#include "assets/common_sounds.h"
#include "assets/sound_effects.h"

namespace {

// Loads the common sounds through OpenSounds and checks, slot by slot, what ended up in the sound
// table. One test works on a sample data set it builds and deletes a file from; the other compares
// the slots with a table of expected rows, using the shared run folder. Both change the process's
// working directory before InitDirectSound and OpenSounds, then shut sound down and restore the
// directory. The two OpenAL Soft variables are set while globals are initialised, ahead of any
// test body, so no real audio device is needed.
const bool kNoDevice = (setenv("ALSOFT_DRIVERS", "no-such-driver", 1), setenv("ALSOFT_CONF", "/nonexistent", 1), true);

// Loads from a data set of its own because it deletes a file; the shared run folder could not be
// changed this way without affecting other tests.
TEST(CommonSounds, SlotsFilledWithTheirCountsAndAMissingFileLeavesItsSlotEmpty) {
    const std::string dir = fixtures::BuildSampleDataSet("common_sounds");
    // This is the tenth file of the row that starts at slot 690, so its slot is 690 + 9 = 699. It
    // has to go before OpenSounds runs.
    std::filesystem::remove(dir + "/Data/Sound/pWpain2.wav");
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    // Initialisation is expected to return 0 even though the driver setting names no usable
    // backend.
    ASSERT_EQ(InitDirectSound(nullptr), 0);

    OpenSounds();
    const struct {
        // buffers is the count kept for one slot, not a run of slots: slot 466 has 3 buffers, yet
        // 467 is expected to be empty below.
        int slot, buffers;
    } cases[] = {{0, 1},   {3, 1},   {8, 2},   {19, 1},  {116, 2}, {159, 1}, {326, 1}, {464, 4}, {465, 1},
                 {466, 3}, {698, 1}, {721, 1}, {809, 4}, {838, 4}, {932, 4}, {945, 4}, {946, 4}};
    for (const auto& c : cases) {
        // The samples include both ends of some rows: 932 and 945 are the first and last of a
        // 14-file row, and 946 begins the next. Slot 698 is the direct neighbour of the removed
        // file and must still be filled.
        EXPECT_EQ(GetSoundEffectBufferCount(c.slot), c.buffers) << c.slot;
        EXPECT_NE(GetSoundEffectBuffer(c.slot), 0) << c.slot;
    }
    EXPECT_EQ(GetSoundEffectBuffer(699), 0);  // its file was removed
    // These numbers lie in gaps between rows. For example, the row at 0 has four files and ends at
    // 3, and the next starts at 5, so a row that ran one file too far would show up in slot 4.
    for (int slot : {4, 24, 25, 140, 160, 450, 467, 931}) EXPECT_EQ(GetSoundEffectBuffer(slot), 0) << slot;

    ShutdownDirectSound();
    std::filesystem::current_path(saved);
}

}  // namespace

namespace {

// The table as the sound layout gives it: first slot, its files in order, the buffer count.
struct TableRow {
    // Slot of files[0]; files[i] belongs to slot first + i, so inserting a name in the middle
    // shifts the expected slot of every later name in that row.
    int first;
    std::vector<const char*> files;
    // Applies to every file of the row, so neighbouring slots with different counts need separate
    // rows, as 464, 465 and 466 do with 4, 1 and 3.
    int buffers;
};

// Built once on the first call and returned by reference. Rows need not be in slot order: the
// holiday rows come last although 722 to 726 fall between the rows at 721 and 727.
const std::vector<TableRow>& ExpectedTable() {
    static const std::vector<TableRow> rows = {
        {0, {"aWind.wav", "aRain.wav", "aForest.wav", "aDungeon.wav"}, 1},
        {5, {"aTower.wav", "aWater.wav", "desert.wav"}, 1},
        {8, {"pWalk(Soil).wav", "pWalk(Grass).wav", "pWalk(Snow).wav", "pSwim.wav"}, 2},
        {12, {"aBird1.wav", "aBird2.wav", "aBat.wav", "aMouse.wav", "aGrate.wav"}, 1},
        {17, {"aDoor.wav", "aCastleDoor.wav"}, 1},
        {19, {"mAssassin1.wav"}, 1},
        {20, {"aHeaven.wav", "aThunder01.wav", "aThunder02.wav", "aThunder03.wav"}, 1},
        {29, {"pGetItem.wav", "pDropItem.wav", "pDropMoney.wav"}, 1},
        {32, {"pDrink.wav", "pEatApple.wav", "pHeartBeat.wav", "pEnergy.wav"}, 1},
        {60, {"eSwingWeapon1.wav", "eSwingWeapon2.wav", "eSwingLightSword.wav"}, 2},
        {64, {"eExplosion.wav"}, 1},
        {66, {"eMeteorite.wav"}, 2},
        {68, {"eBreak.wav"}, 1},
        {69, {"eGem.wav"}, 1},
        {70, {"eMeleeHit1.wav", "eMeleeHit2.wav", "eMeleeHit3.wav", "eMeleeHit4.wav", "eMeleeHit5.wav"}, 2},
        {75, {"eMissileHit1.wav", "eMissileHit2.wav", "eMissileHit3.wav", "eMissileHit4.wav"}, 2},
        {80, {"eThunder.wav"}, 1},
        {85, {"eBow.wav", "eCrossbow.wav", "eMix.wav"}, 2},
        {88, {"eFirecracker1.wav", "eFirecracker2.wav", "eMedal.wav"}, 1},
        {94, {"eMonsterBoom1.wav", "eMonsterBoom2.wav"}, 2},
        {96, {"pMaleScream.wav", "eWallFall.wav"}, 1},
        {102, {"nMalonSkillMaster.wav"}, 1},
        {103, {"ePhoenixExp.wav"}, 1},
        {105, {"pMaleScream1.wav", "pMaleScream2.wav", "pMaleScream3.wav", "pMaleDie.wav", "pFemaleScream1.wav",
               "pFemaleScream2.wav"}, 2},
        {111, {"sKnightDefense.wav", "sKnightSkill1.wav", "sKnightSkill2.wav", "sKnightSkill3.wav",
               "sKnightSkill4.wav"}, 1},
        {116, {"sTornado.wav", "sEvil.wav", "sMagic.wav", "sHellFire.wav", "sIce.wav", "sFlame.wav", "sAquaFlash.wav"}, 2},
        {123, {"mBone1.wav", "mBone2.wav"}, 2},
        {125, {"eRidingSpear.wav", "eRaidShoot.wav", "eSwellLife.wav"}, 1},
        {129, {"ePiercing.wav", "eIceArrow.wav", "eTelekinesis.wav", "eSoulBarrier.wav", "eBloodAttack.wav",
               "eHitGate.wav", "eHitGate2.wav", "eHitCristal.wav", "eDownGate.wav", "eCrow.wav"}, 1},
        {142, {"eBlastPoison_1.wav", "eBlastPoison_2.wav", "eSuddenIce_1.wav", "eSuddenIce_2.wav"}, 2},
        {146, {"eHellFire2_1.wav", "eHellFire2_2.wav", "eCombo.wav", "eRageBlow_1.wav", "eRageBlow_2.wav",
               "eRageBlow_3.wav", "pLevelUp.wav"}, 1},
        {156, {"eElec1.wav", "eElec2.wav", "aChaos.wav", "aChaosEnd.wav"}, 1},
        {326, {"mShadowAttack1.wav"}, 1},
        {451, {"pHorseStep1.wav", "pHorseStep2.wav", "pHorseStep3.wav", "pDarkPain.wav", "pDarkDeath.wav",
               "sDarkSpear.wav", "eFirebust.wav", "eFirebustBoom.wav", "eSummon.wav", "sDarkElecSpikeReady.wav",
               "sDarkElecSpike.wav", "sDarkEarthQuake.wav", "sDarkCritical.wav"}, 1},
        {464, {"DSpirit_Missile.wav"}, 4},
        {465, {"DSpirit_Shout.wav"}, 1},
        {466, {"DSpirit_Rush.wav"}, 3},
        {690, {"pW_run-01.wav", "pW_run-02.wav", "pW_run-03.wav", "pW_step-01.wav", "pW_step-02.wav", "pWdeath.wav",
               "pWidle1.wav", "pWidle2.wav", "pWpain1.wav", "pWpain2.wav", "pWskill.wav"}, 1},
        {721, {"Jewel_Sound.wav"}, 1},
        {727, {"virazuitem.wav", "shieldclash.wav", "infinityArrow.wav", "Darklord_firescream.wav"}, 1},
        {748, {"SE_Ev_rabbit_walk.wav", "SE_Ev_rabbit_damage.wav", "SE_Ev_rabbit_death.wav",
               "SE_Ev_rabbit_Explosion.wav"}, 1},
        {795, {"SE_Ch_summoner_skill05_explosion01.wav", "SE_Ch_summoner_skill05_explosion03.wav",
               "SE_Ch_summoner_skill06_requiem01.wav", "SE_Ch_summoner_skill06_requiem02.wav", "Rargle.wav",
               "SE_Ch_summoner_skill01_lightningof.wav", "SE_Ch_summoner_skill03_sleep.wav",
               "SE_Ch_summoner_skill04_blind.wav", "SE_Ch_summoner_skill02_ssonze.wav",
               "SE_Ch_summoner_skill08_chainlightning.wav", "SE_Ch_summoner_skill07_lifedrain.wav",
               "SE_Ch_summoner_weakness.wav", "SE_Ch_summoner_innovation.wav", "Berserker.wav"}, 1},
        {809, {"cherryblossom\\Eve_CherryBlossoms01.wav", "cherryblossom\\Eve_CherryBlossoms02.wav"}, 4},
        {830, {"BLOW_OF_DESTRUCTION.wav", "flame_strike.wav", "gigantic_storm.wav", "lightning_shock.wav",
               "SwellofMagicPower.wav", "multi_shot.wav", "recover.wav", "caotic.wav"}, 4},
        {838, {"xmas\\Christmas_Fireworks01.wav"}, 4},
        {932, {"Ragefighter\\Rage_Thrust.wav", "Ragefighter\\Rage_Thrust_Att.wav", "Ragefighter\\Rage_Stamp.wav",
               "Ragefighter\\Rage_Stamp_Att.wav", "Ragefighter\\Rage_Giantswing.wav",
               "Ragefighter\\Rage_Giantswing_Att.wav", "Ragefighter\\Rage_Darkside.wav",
               "Ragefighter\\Rage_Darkside_Att.wav", "Ragefighter\\Rage_Dragonlower.wav",
               "Ragefighter\\Rage_Dragonlower_Att.wav", "Ragefighter\\Rage_Dragonkick.wav",
               "Ragefighter\\Rage_Dragonkick_Att.wav", "Ragefighter\\Rage_Buff_1.wav", "Ragefighter\\Rage_Buff_2.wav"}, 4},
        {946, {"w69w70w71w72\\Defender_attack2.wav"}, 4},
        // The holiday events' sounds, loaded between the rows.
        {722, {"xmasjumpsanta.wav", "xmasjumpsasum.wav", "xmasjumpsnowman.wav", "xmasturn.wav"}, 1},
        {726, {"newyeardie.wav"}, 1},
        {884, {"UmbMon_Walk01.wav", "UmbMon_Walk02.wav", "UmbMon_Damage01.wav", "UmbMon_Dead.wav"}, 1},
    };
    return rows;
}

// Each slot holds the file of its row with the row's count, so a swapped pair of files fails.
TEST(CommonSounds, EverySlotHoldsTheFileOfItsRow) {
    const std::string dir = std::string(VASK_BINARY_DIR) + "/run";  // the sample run folder, read only
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    ASSERT_EQ(InitDirectSound(nullptr), 0);
    // Must come before OpenSounds, or the slots of the holiday rows would have no registered
    // loader to fill them.
    InstallClientHooks();  // the holiday events load theirs through the registered owners
    OpenSounds();
    int slots = 0;
    for (const TableRow& row : ExpectedTable())
        for (size_t i = 0; i < row.files.size(); ++i) {
            const int slot = row.first + static_cast<int>(i);
            // Wrapping both sides in std::string compares the text rather than the pointers. Slot
            // 810, for instance, must give Data\Sound\cherryblossom\Eve_CherryBlossoms02.wav,
            // backslashes included.
            EXPECT_EQ(std::string(GetSoundEffectFile(slot)), std::string("Data\\Sound\\") + row.files[i]) << slot;
            EXPECT_EQ(GetSoundEffectBufferCount(slot), row.buffers) << slot;
            ++slots;
        }
    // Counts the files listed in the expected table, so a row or name dropped from it by accident
    // fails here instead of silently checking less. The nine are 4 + 1 + 4 from the last three
    // rows.
    EXPECT_EQ(slots, 184 + 9);  // the table and the nine event slots
    // Slots of other loaders stay empty.
    for (int slot : {4, 24, 25, 140, 160, 210, 450, 467, 731, 931}) EXPECT_STREQ(GetSoundEffectFile(slot), "") << slot;
    ShutdownDirectSound();
    std::filesystem::current_path(saved);
}

}  // namespace
