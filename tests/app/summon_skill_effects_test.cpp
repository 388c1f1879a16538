// The summon skills cast at a tile: the circle under the caster and the creature of the book's grade,
// made through the real effect families.
#include <gtest/gtest.h>

#include "app/client_hooks.h"
#include "characters/upcalls.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "pets/summon_system.h"
#include "platform/gl_api.h"

namespace {

// Casts summon skills and updates the summoner's book, then counts what is alive in the global
// effect and ribbon pools. Character slot 9 serves as the caster; the fixture copies it out
// beforehand and back afterwards. Both pools are emptied around each test, because the counts
// cover the whole pool and not just the caster's own effects. Some tests also empty them between
// cases.
class SummonSkillEffects : public ::testing::Test {
protected:
    void SetUp() override {
        platform::LoadNullGlApi();
        InstallClientHooks();
        Clear();
        // World 74 shows no summoned creature; a world an earlier test left active is not this test's.
        savedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 0;
        saved = g_Characters[9];
        caster = &g_Characters[9];
        caster->Object.Live = 1;
        // On the scale of 100 units a tile that the position check below shows, this is tile 50,
        // 50, away from the cast's target at 52, 47.
        caster->Object.Position[0] = 5000.0f, caster->Object.Position[1] = 5000.0f, caster->Object.Position[2] = 0.0f;
    }
    void TearDown() override {
        Clear();
        g_Characters[9] = saved;
        g_MapManager.WorldActive = savedWorld;
    }
    static void Clear() {
        for (OBJECT& o : g_EffectPool) o.Reset();
        for (RibbonTrail& r : g_RibbonPool) r = RibbonTrail{};
    }
    // A negative sub-type matches any. Effects keep their sub-type in Skin, while ribbons have a
    // SubType field of their own.
    static int Count(int type, int subType = -1) {
        int n = 0;
        for (const OBJECT& o : g_EffectPool) n += o.Live && o.Type == type && (subType < 0 || o.Skin == subType);
        return n;
    }
    static int Ribbons(int type, int subType = -1) {
        int n = 0;
        for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type && (subType < 0 || r.SubType == subType);
        return n;
    }
    CHARACTER saved;
    int savedWorld = 0;
    CHARACTER* caster = nullptr;
};

TEST_F(SummonSkillEffects, EachSkillShowsTheCircleAndItsCreatureByTheBooksGrade) {
    struct Case {
        int skill, bookLevel, creature, grade, ribbons;
    };
    // Book levels 0 and 3 give grade 0, level 8 gives 1, levels 11 and 12 give 2. Ribbons are
    // expected for skill 225 alone: 2 at grade 0 and 8 at grade 2.
    for (const Case& c : {Case{223, 3, 443, 0, 0}, Case{224, 8, 444, 1, 0}, Case{224, 12, 444, 2, 0},
                          Case{225, 0, 445, 0, 2}, Case{225, 11, 445, 2, 8}}) {
        Clear();
        caster->Weapon[1].Level = static_cast<uint8_t>(c.bookLevel);
        g_SummonSystem.CreateSkillEffect(c.skill, caster, &caster->Object, 52, 47);
        // The circle is made of seven effect types, one of each, whichever skill is cast.
        for (int type = 436; type <= 442; ++type) EXPECT_EQ(Count(type, 0), 1) << c.skill << " " << type;
        EXPECT_EQ(Count(32140), 2);
        // Creature 445 carries its grade in the target key and not in Skin, which stays 0, so the
        // object itself has to be found.
        if (c.creature == 445) {
            OBJECT* centre = nullptr;
            for (OBJECT& o : g_EffectPool)
                if (o.Live && o.Type == 445 && o.Skin == 0) centre = &o;
            ASSERT_NE(centre, nullptr);
            EXPECT_EQ(EffectTargetKey(centre), c.grade);
            // Tile 52, 47 becomes 5200, 4700: the creature stands at the target, not at the
            // caster's 5000, 5000.
            EXPECT_FLOAT_EQ(centre->Position[0], 5200.0f);
            EXPECT_FLOAT_EQ(centre->Position[1], 4700.0f);
        } else {
            EXPECT_EQ(Count(c.creature, c.grade), 1) << c.skill << " " << c.bookLevel;
        }
        EXPECT_EQ(Ribbons(32220), c.ribbons) << c.skill << " " << c.bookLevel;
    }
}

TEST_F(SummonSkillEffects, TheIdleCreatureGivesWayToTheCast) {
    SpawnEffect(433, caster->Object.Position, caster->Object.Angle, caster->Object.Light, 0, &caster->Object);
    ASSERT_EQ(Count(433, 0), 1);
    // The idle creature is type 433, which the curse test pairs with skill 223, yet a cast of 224
    // must still remove it.
    g_SummonSystem.CreateSkillEffect(224, caster, &caster->Object, 52, 47);
    EXPECT_EQ(Count(433, 0), 0);
}

TEST_F(SummonSkillEffects, CurseMarksAreSubTypeOneAndLeaveTheBooksSpiritAlone) {
    for (int skill : {223, 224}) {
        Clear();
        const int type = skill == 223 ? 433 : 434;
        // The spirit shares its type with the curse mark and differs only by sub-type 0, so a
        // removal by type alone would take it too.
        SpawnEffect(type, caster->Object.Position, caster->Object.Angle, caster->Object.Light, 0, &caster->Object);
        g_SummonSystem.AddTargetEffect(skill, &caster->Object);
        // The repeated call must not add a second mark.
        g_SummonSystem.AddTargetEffect(skill, &caster->Object);
        EXPECT_EQ(Count(type, 1), 1) << skill;
        g_SummonSystem.RemoveTargetEffect(skill, &caster->Object);
        EXPECT_EQ(Count(type, 1), 0) << skill;
        EXPECT_EQ(Count(type, 0), 1) << skill;
    }
}

TEST_F(SummonSkillEffects, BookShowsItsRibbonsRingAndIdleCreatureAndTakesThemAwayWhenPutDown) {
    const float savedTime = g_fWorldTime;
    caster->SafeZone = 0;
    caster->Object.CurrentAction = 0;
    struct Case {
        int model, level, ring;
    };
    // The ring is expected at levels 12 and 13 but not at 4. Model 3723 lies above 3720 and shows
    // no idle creature, though it still gets its ribbons.
    for (const Case& c : {Case{3718, 4, 0}, Case{3719, 12, 1}, Case{3723, 13, 1}}) {
        Clear();
        // Some frame time shows the creature whatever the bearer's seed.
        bool shown = false;
        // Time runs from 0 to at most 19900 in steps of 100 and stops at the first creature. For
        // model 3723 the loop runs to its end, which is what shows that none appears.
        for (int step = 0; step < 200 && !shown; ++step) {
            g_fWorldTime = step * 100.0f;
            UpdateSummonEquipmentEffect(caster, c.model, c.level, 0);
            shown = Count(433, 0) + Count(434, 0) + Count(435, 0) > 0;
        }
        EXPECT_EQ(shown, c.model <= 3720) << c.model;
        // Still four after as many as 200 updates, so repeated calls must not pile up ribbons.
        EXPECT_EQ(Ribbons(322, 14), 4) << c.model;
        EXPECT_EQ(Count(432), c.ring) << c.model;
        // Another model in the same call means the book is gone, and its effects must go at once.
        UpdateSummonEquipmentEffect(caster, 1200, 0, 0);
        EXPECT_EQ(Ribbons(322, 14), 0);
        EXPECT_EQ(Count(432) + Count(433, 0) + Count(434, 0) + Count(435, 0), 0);
    }
    g_fWorldTime = savedTime;
}

}  // namespace
