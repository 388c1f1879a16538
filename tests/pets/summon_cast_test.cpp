// The hero's summoning cast: its target, its queue, the range gate, the magic request and the cast
// effects that follow it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/bmd_model.h"
#include "effects/effect_queries.h"
#include "effects/magic_serial.h"
#include "fakes/fake_calls.h"
#include "fakes/hero/characters_calls.h"
#include "fakes/hero/data_calls.h"
#include "pets/pet_fixture.h"
#include "pets/summon_system.h"

namespace {

// Sets the hero in slot 0 and a possible target in slot 1, with the serial at 4 so that a request
// sent must carry 5.
class SummonCast : public pettest::PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        savedSerial = g_MagicSerial;
        g_MagicSerial = 4;
        CHARACTER& hero = g_Characters[0];
        hero.Object.Angle[2] = 90.0f;
        // Divided by 100 and cut down, these give 40 and 50, the same tile as the foe's.
        hero.SkillTargetPosition[0] = 4090.0f;
        hero.SkillTargetPosition[1] = 5010.0f;
        CHARACTER& foe = g_Characters[1];
        foe.Key = 0x1234;
        foe.PositionX = 40;
        foe.PositionY = 50;
        // Differs from the foe's tile, so a test can tell whether a cast replaced the hero's
        // target or left it.
        fakes::g_iHeroTargetX = 7;
        fakes::g_iHeroTargetY = 8;
    }
    void TearDown() override {
        g_MagicSerial = savedSerial;
        PetFixture::TearDown();
    }
    // The result is 0 for a foreign skill, a finished cast and a queued one alike, so the tests
    // judge by the recorded calls.
    int Cast(int skill) { return g_SummonSystem.CastSummonSkill(skill, &g_Characters[0], &g_Characters[0].Object); }
    // Returns the first area magic request by its prefix, or an empty string when none was sent.
    static std::string Request() {
        for (const std::string& call : fakes::Calls())
            if (call.rfind("SendRequestAreaMagic", 0) == 0) return call;
        return "";
    }
    uint16_t savedSerial = 0;
};

TEST_F(SummonCast, OtherSkillsAreNotTheSummonersToCast) {
    EXPECT_EQ(Cast(222), 0);
    EXPECT_TRUE(fakes::Calls().empty());
}

TEST_F(SummonCast, AnAttackableTargetGivesItsKeyAndTileAndTheCastFollows) {
    // Both settings are needed: a selected character that may not be attacked is treated as no
    // target.
    fakes::g_bMayAttack = true;
    fakes::g_iSelectedCharacter = 1;
    EXPECT_EQ(Cast(223), 0);
    EXPECT_EQ(fakes::Count("QueueHeroSkill"), 1);
    EXPECT_NE(std::find(fakes::Calls().begin(), fakes::Calls().end(), "QueueHeroSkill 0 223 1"), fakes::Calls().end());
    // Tile from the hero's target position, heading 90 degrees as 64, the key, the next serial, and the
    // summoner's own hidden name.
    EXPECT_EQ(Request(), "SendRequestAreaMagic 223 40,50 64 0 0 key 4660 serial 5 uemzbyd");
    EXPECT_EQ(fakes::g_iHeroTargetX, 40);
    EXPECT_EQ(fakes::g_iHeroTargetY, 50);
    // The effect number is the skill plus 220: 223 gives 443, 224 gives 444.
    EXPECT_TRUE(HasEffectOf(443, nullptr));
}

TEST_F(SummonCast, TheCastActionFollowsTheMount) {
    BmdModel& body = g_ModelTable[1129];
    const int16_t savedActions = body.ActionCount;
    // Raised to cover the highest action expected here, 175. The model table is shared, so the old
    // count is put back after the loop.
    body.ActionCount = 200;
    g_Characters[0].Object.Type = 1129;
    const struct {
        int mount, action;
    } cases[] = {{-1, 172}, {7795, 173}, {7796, 174}, {7830, 175}, {7797, 172}};
    for (const auto& c : cases) {
        g_Characters[0].Helper.Type = static_cast<int16_t>(c.mount);
        // Reset each round, so that an action left by the case before cannot pass for this one's.
        // Mount 7797 has no action of its own and gets 172, as no mount does.
        g_Characters[0].Object.CurrentAction = 1;
        g_SummonSystem.CreateSkillEffect(224, &g_Characters[0], &g_Characters[0].Object, 3, 4);
        EXPECT_EQ(g_Characters[0].Object.CurrentAction, c.action) << c.mount;
    }
    body.ActionCount = savedActions;
}

TEST_F(SummonCast, WithoutATargetTheTileOfTheGroundPointGoesWithZeroKeyBytes) {
    fakes::g_iSelectedCharacter = 1;  // selected, but not one the hero may attack
    EXPECT_EQ(Cast(224), 0);
    EXPECT_EQ(Request(), "SendRequestAreaMagic 224 7,8 64 0 0 key 0 serial 5 uemzbyd");
    EXPECT_TRUE(HasEffectOf(444, nullptr));
}

// Queuing comes before the range check, and the serial is taken only after it: it stays at 4 when
// nothing is sent.
TEST_F(SummonCast, OutOfRangeTheSkillIsQueuedAndNothingElse) {
    fakes::g_bHeroInSkillRange = false;
    EXPECT_EQ(Cast(225), 0);
    EXPECT_EQ(fakes::Count("QueueHeroSkill"), 1);
    EXPECT_EQ(Request(), "");
    EXPECT_FALSE(HasEffectOf(445, nullptr));
    EXPECT_EQ(g_MagicSerial, 4);
}

}  // namespace
