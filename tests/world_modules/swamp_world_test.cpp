// The swamp: a Shadow piece breaks apart once, the attack choice by skill, sounds only near the hero, and
// the Sorvi claw trails in any world.
#include <gtest/gtest.h>

#include "world_modules/module_world_fixture.h"

#include <set>
#include <vector>

#include "assets/bmd_model.h"
#include "characters/character_table.h"
#include "characters/rigged_model.h"
#include "characters/upcalls.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/effects/characters_calls.h"
#include "platform/gl_api.h"
#include "world_modules/world_modules.h"

namespace {

// Spawns the swamp's monsters in world 56, puts them into a chosen action and frame, and calls the
// drawing, action, sound and trail functions on them. Results are read from the effect and
// swing-point fakes or from the character itself. The fake logs are global and keep growing, so
// they are emptied wherever a count has to start afresh. Tests that need the hooks to decline, or
// to work outside the swamp, change the active world midway.
class SwampWorld : public ModuleWorldTest {
protected:
    SwampWorld() : ModuleWorldTest(56, kKey) {}
    static constexpr int kKey = 7100;
};

TEST_F(SwampWorld, AShadowPawnBreaksIntoItsNineArmourPiecesOnce) {
    Rig(749, 50);
    CHARACTER* pawn = GMSwampOfQuiet::SpawnMonster(444, 30, 30, kKey);
    ASSERT_NE(pawn, nullptr);
    EXPECT_EQ(pawn->Object.Type, 749);
    EXPECT_FLOAT_EQ(pawn->Object.Scale, 1.1f);
    EXPECT_NE(pawn->Name[0], 0);
    // Set to 1 so that the 0 checked at the end can come only from the break-up.
    pawn->Object.CastShadow = 1;
    for (int frame = 0; frame < 3; ++frame) DrawMonsterSkill(pawn, &pawn->Object, &g_ModelTable[749]);
    EXPECT_TRUE(fakes::EffectSpawnsOf('E', 452).empty()) << "alive it only smokes";
    pawn->Object.CurrentAction = 6;
    for (int frame = 0; frame < 3; ++frame) DrawMonsterSkill(pawn, &pawn->Object, &g_ModelTable[749]);
    // A multiset ignores the order of the pieces but keeps duplicates, so a second break-up during
    // the three draws would fail the comparison.
    std::multiset<int> pieces;
    for (const fakes::EffectSpawn& s : fakes::EffectSpawns())
        if (s.kind == 'E') pieces.insert(s.type);
    EXPECT_EQ(pieces, (std::multiset<int>{452, 453, 454, 455, 456, 457, 458, 459, 460}));
    EXPECT_EQ(pawn->Object.CastShadow, 0);
    // Outside the swamp nothing shows.
    fakes::EffectSpawns().clear();
    g_MapManager.WorldActive = 57;
    DrawMonsterSkill(pawn, &pawn->Object, &g_ModelTable[749]);
    EXPECT_TRUE(fakes::EffectSpawns().empty());
}

TEST_F(SwampWorld, TheKnightAndTheRookBreakIntoTheirOwnNinePiecesAndTheBlueNaipinsBlowCallsItsBolt) {
    const struct {
        int type, model, firstPiece;
    } cases[] = {{445, 750, 461}, {446, 751, 470}};
    // The nine pieces have consecutive types: 461 to 469 for monster 445 and 470 to 478 for 446,
    // following the pawn's 452 to 460.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        fakes::EffectSpawns().clear();
        Rig(c.model, 50);
        CHARACTER* piece = GMSwampOfQuiet::SpawnMonster(c.type, 30, 30, kKey + 1);
        ASSERT_NE(piece, nullptr);
        piece->Object.CurrentAction = 6;
        for (int frame = 0; frame < 3; ++frame) DrawMonsterSkill(piece, &piece->Object, &g_ModelTable[c.model]);
        std::multiset<int> pieces, expected;
        for (const fakes::EffectSpawn& s : fakes::EffectSpawns())
            if (s.kind == 'E') pieces.insert(s.type);
        for (int i = 0; i < 9; ++i) expected.insert(c.firstPiece + i);
        EXPECT_EQ(pieces, expected);
        // Both rows spawn under the same key, so the first monster has to go before the next is
        // made.
        DeleteCharacterByKey(kKey + 1);
    }
    fakes::EffectSpawns().clear();
    Rig(752, 50);
    CHARACTER* naipin = GMSwampOfQuiet::SpawnMonster(447, 30, 30, kKey + 2);
    ASSERT_NE(naipin, nullptr);
    naipin->Object.CurrentAction = 4;
    naipin->Object.AnimationFrame = 7.4f;
    DrawMonsterEffects(naipin, &naipin->Object, &g_ModelTable[752]);
    const std::vector<fakes::EffectSpawn> bolts = fakes::EffectSpawnsOf('E', 488);
    ASSERT_EQ(bolts.size(), 1u);
    EXPECT_EQ(bolts[0].subType, 0);
}

TEST_F(SwampWorld, MedusaAttacksByItsSkillAndTheQueenByHerMonsterSkill) {
    BmdAction actions[10] = {};
    const struct {
        int world, model, skill, monsterSkill;
        bool handled;
        int action;
    } cases[] = {
        {56, 802, 38, 0, true, 4},  {56, 802, 387, 0, true, 4}, {56, 802, 237, 0, true, 8}, {56, 802, 9, 0, true, 3},
        {56, 811, 0, 72, true, 4},  {56, 814, 0, 71, true, 3},  {56, 812, 0, 73, true, 4}, {56, 813, 0, 73, true, 3},
        {56, 746, 0, 72, false, 0}, {57, 811, 0, 72, false, 0},
    };
    // Model 802 chooses by Skill, where 38 and 387 give action 4, 237 gives 8 and 9 gives 3.
    // Models 811 to 814 choose by MonsterSkill, and the same value can differ by model: 73 gives 4
    // for 812 but 3 for 813.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << " " << c.model << " " << c.skill << " " << c.monsterSkill);
        BmdModel& body = g_ModelTable[c.model];
        // The global model table borrows a local array here, so the pointer must be cleared before
        // the test returns. The checks in between are EXPECTs, which do not leave the loop early.
        // Ten entries cover the highest action chosen, 8.
        body.Actions = actions;
        body.ActionCount = 10;
        g_MapManager.WorldActive = c.world;
        CHARACTER m;
        m.Object.Type = c.model;
        m.Skill = static_cast<uint16_t>(c.skill);
        m.MonsterSkill = static_cast<int16_t>(c.monsterSkill);
        EXPECT_EQ(GMSwampOfQuiet::PickMonsterAction(&m, &m.Object), c.handled);
        EXPECT_EQ(m.Object.CurrentAction, c.action);
        // A handled choice uses up the monster skill by setting it to -1, even for model 802,
        // which chose by Skill. A declined one leaves it as it was.
        EXPECT_EQ(m.MonsterSkill, c.handled ? -1 : c.monsterSkill);
        body.Actions = nullptr;
        body.ActionCount = 0;
    }
}

TEST_F(SwampWorld, ItsMonstersAreHeardOnlyWithin500OfTheHero) {
    const struct {
        int model;
        float distance;
        bool answered;
    } cases[] = {{749, 100.0f, true}, {749, 501.0f, true}, {0, 100.0f, false}, {0, 600.0f, true}, {802, 10.0f, true}};
    // Past 500 the answer is true without regard to the model: model 0 is refused at 100 but
    // answered at 600. True therefore does not mean that a sound was played.
    for (const auto& c : cases) {
        OBJECT o;
        o.Type = c.model;
        o.CurrentAction = 3;
        o.Position[0] = m_Hero.Object.Position[0] + c.distance;
        o.Position[1] = m_Hero.Object.Position[1];
        EXPECT_EQ(EmitMonsterSound(&o), c.answered) << c.model << " " << c.distance;
    }
    g_MapManager.WorldActive = 51;
    OBJECT near;
    near.Type = 749;
    EXPECT_FALSE(GMSwampOfQuiet::EmitMonsterSound(&near));
}

TEST_F(SwampWorld, TheSorviClawTrailsAreSweptInAnyWorldWithinTheirWindows) {
    Rig(748, 90);
    BmdModel& body = g_ModelTable[748];
    const struct {
        int model;
        float frame;
        size_t points;
    } cases[] = {{748, 6.0f, 100}, {748, 10.5f, 0}, {746, 7.6f, 50}, {747, 7.5f, 0}, {811, 6.0f, 50}, {749, 6.0f, 0}};
    g_MapManager.WorldActive = 0;
    for (const auto& c : cases) {
        fakes::g_SwingPoints.clear();
        CHARACTER m;
        m.Object.Type = c.model;
        m.Object.CurrentAction = 3;
        m.Object.AnimationFrame = c.frame;
        // Every row is swept with the bones of model 748; the trail is chosen by the type in the
        // character's object. At frame 6, model 748 leaves 100 points and 811 leaves 50, while 748
        // at frame 10.5 is past its window and leaves none.
        DrawWeaponTrail(&m, &m.Object, &body);
        EXPECT_EQ(fakes::g_SwingPoints.size(), c.points) << c.model << " " << c.frame;
    }
}

}  // namespace
