// The event worlds' rosters made in any world (the Durizi Ridazi's 380-405, the arenas' 529-539) and
// the arenas' monster sounds, silent far from the hero.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "world/followers.h"
#include "world_behaviours/behaviour_music.h"
#include "world_behaviours/map_process.h"
#include "world_behaviours/world_hooks.h"

namespace {

// Spawns each event monster by type number, through the registry or the temple itself, and
// compares the finished character record with a table row. The active world is deliberately varied
// or foreign, because these rosters must not depend on it. Before each spawn all character records
// are reset and given weapons, so a row that clears or replaces them can be told from one that
// leaves them alone. The last test instead places bare objects around a borrowed hero to see which
// ones the sound hook takes.
class EventRosters : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedRegistry = g_MapProcess;
        m_SavedHero = g_pHero;
        g_MapProcess = MakeMapProcess();
        for (int i = 0; i < MAX_CHARACTERS; ++i) m_WasLive[i] = g_Characters[i].Object.Live;
        // With no record live, a spawn isn't affected by characters that earlier tests left
        // behind.
        for (int i = 0; i < MAX_CHARACTERS; ++i) g_Characters[i].Object.Live = 0;
    }
    void TearDown() override {
        // Followers point at their owners by address, so those owned by a character record are
        // ended before the records are reset. Followers with other owners are left alone.
        for (OBJECT& f : g_Followers)
            if (f.Owner && f.Owner >= &g_Characters[0].Object && f.Owner <= &g_Characters[MAX_CHARACTERS].Object)
                f.Live = 0;
        // The array holds one record more than MAX_CHARACTERS, hence the inclusive bound here and
        // in ResetWithWeapons.
        for (int i = 0; i <= MAX_CHARACTERS; ++i) g_Characters[i].Reset();
        for (int i = 0; i < MAX_CHARACTERS; ++i) g_Characters[i].Object.Live = m_WasLive[i];
        // The hero pointer may still aim at this fixture's own m_Hero, which is destroyed soon
        // after.
        g_pHero = m_SavedHero;
        g_MapProcess = m_SavedRegistry;
        g_MapManager.WorldActive = m_SavedWorld;
    }
    // Weapons in every record, so that a roster row that clears them shows.
    static void ResetWithWeapons() {
        for (int i = 0; i <= MAX_CHARACTERS; ++i) {
            g_Characters[i].Reset();
            g_Characters[i].Weapon[0].Type = g_Characters[i].Weapon[1].Type = 5;
        }
    }
    static CHARACTER* Spawn(int type) {
        ResetWithWeapons();
        // The key is built from the type, so each row spawns under its own: type 530 gets 768 +
        // 530 = 1298.
        return g_MapProcess->SpawnMonster(type, 10, 12, 0x300 + type);
    }
    CHARACTER m_Hero;  // lent to g_pHero until TearDown takes it back

private:
    int m_SavedWorld = 0;
    std::shared_ptr<MapProcess> m_SavedRegistry;
    CHARACTER* m_SavedHero = nullptr;
    uint8_t m_WasLive[MAX_CHARACTERS] = {};
};

// The arena figures by the world-65 object, also outside the arenas; the later objects make none.
TEST_F(EventRosters, TheArenaRosterIsMadeInAnyWorld) {
    const struct {
        int world, type, model;
        float scale;
        // A class of -1, or a 0 in the other columns, means the row doesn't check that field.
        // Among the weapons, 5 is the one put there beforehand and left untouched, while -1 means
        // the spawn took it away.
        int classByte, helm, weapon0, weapon1, helper;
    } cases[] = {
        {66, 530, 799, 0.8f, -1, 0, 5, 5, 0},         {64, 529, 800, 1.0f, -1, 0, 0, 0, 0},
        {67, 531, 755, 1.2f, -1, 0, -1, -1, 0},       {68, 533, 801, 1.1f, -1, 0, 0, 0, 0},
        {64, 534, 1129, 1.0f, 2, 4734, 3200, 3202, 0}, {65, 537, 1129, 1.0f, 3, 9370, 1168, -1, 0},
        {66, 538, 1129, 1.0f, 4, 4748, 2171, 4216, 7797}, {1, 539, 1129, 1.0f, 5, 4761, 3715, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " in " + std::to_string(c.world));
        g_MapManager.WorldActive = c.world;
        CHARACTER* ch = Spawn(c.type);
        ASSERT_NE(ch, nullptr);
        EXPECT_EQ(ch->Object.Type, c.model);
        EXPECT_FLOAT_EQ(ch->Object.Scale, c.scale);
        EXPECT_NE(ch->Name[0], 0);
        if (c.classByte >= 0) { EXPECT_EQ(ch->Class, c.classByte); }
        if (c.helm) { EXPECT_EQ(ch->BodyPart[1].Type, c.helm); }
        if (c.weapon0) { EXPECT_EQ(ch->Weapon[0].Type, c.weapon0); }
        if (c.weapon1) { EXPECT_EQ(ch->Weapon[1].Type, c.weapon1); }
        if (c.helper) { EXPECT_EQ(ch->Helper.Type, c.helper); }
        if (c.type == 533) { EXPECT_EQ(ch->Object.CastShadow, 0); }
    }
    // 528 and 540 lie just outside the roster at either end. The world-66 object makes nothing
    // even for 530, a type the registry does make while world 66 is active.
    EXPECT_EQ(GetDoppelGanger1Map(65)->SpawnMonster(528, 1, 1, 5), nullptr);
    EXPECT_EQ(GetDoppelGanger1Map(65)->SpawnMonster(540, 1, 1, 5), nullptr);
    EXPECT_EQ(GetDoppelGanger2Map(66)->SpawnMonster(530, 1, 1, 5), nullptr);
}

TEST_F(EventRosters, TheDuriziRidaziRosterIsMadeInAnyWorld) {
    g_MapManager.WorldActive = 3;
    CursedTemple* temple = CursedTemple::GetInstance();
    const struct {
        int type, model, skin;
        float scale;
    } cases[] = {{380, 1089, 0, 1.0f}, {381, 1087, 0, 1.2f}, {383, 1090, 0, 1.8f}, {384, 1091, 0, 1.5f},
                 {385, 1086, 0, 0.95f}, {386, 733, 0, 1.0f}, {390, 734, 0, 1.0f}, {403, 735, 0, 1.0f},
                 {404, 1129, 256, 1.0f}, {405, 1129, 257, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ResetWithWeapons();
        // Both marks are raised before each spawn: making a relic box must clear its own side's
        // mark, 383 the allied and 384 the cult, and every other type must leave both standing.
        temple->m_bAlliedScored = temple->m_bCultScored = 1;
        CHARACTER* ch = temple->SpawnMonster(c.type, 5, 6, 0x400 + c.type);
        ASSERT_NE(ch, nullptr);
        EXPECT_EQ(ch->Object.Type, c.model);
        EXPECT_FLOAT_EQ(ch->Object.Scale, c.scale);
        EXPECT_EQ(ch->Object.Skin, c.skin);
        EXPECT_NE(ch->Name[0], 0);
        EXPECT_EQ(temple->m_bAlliedScored, c.type == 383 ? 0 : 1);
        EXPECT_EQ(temple->m_bCultScored, c.type == 384 ? 0 : 1);
        // The spirits lose the weapon 5 they were given in both hands.
        if (c.type >= 386 && c.type <= 403) {
            EXPECT_EQ(ch->Weapon[0].Type, -1);
            EXPECT_EQ(ch->Weapon[1].Type, -1);
        }
    }
    // The temple is a singleton that this fixture doesn't reset, so the marks are lowered here for
    // the tests that follow.
    temple->m_bAlliedScored = temple->m_bCultScored = 0;
    EXPECT_EQ(temple->SpawnMonster(379, 5, 6, 1), nullptr);
    EXPECT_EQ(temple->SpawnMonster(406, 5, 6, 1), nullptr);
}

// Far from the hero every arena monster is silent and the call is still handled.
TEST_F(EventRosters, ArenaMonstersAreSilentBeyond500Units) {
    m_Hero.Object.Position[0] = 1000.0f;
    m_Hero.Object.Position[1] = 1000.0f;
    g_pHero = &m_Hero;
    // An offset of 400 by 400 is about 566 units away, and there even model 12, which is refused
    // close by, counts as handled, so distance is judged before the model. At 300 by 300, about
    // 424, the model decides. World 69 is no arena and handles nothing, even at the hero's feet.
    const struct {
        int world, model;
        float dx, dy;
        bool handled;
    } cases[] = {{65, 12, 400.0f, 400.0f, true}, {67, 12, 300.0f, 300.0f, false}, {67, 801, 300.0f, 300.0f, true},
                 {68, 755, 0.0f, 499.0f, true},  {66, 12, 0.0f, 499.0f, false},   {69, 801, 0.0f, 0.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + " " + std::to_string(c.model));
        g_MapManager.WorldActive = c.world;
        OBJECT o{};
        o.Type = c.model;
        o.Position[0] = 1000.0f + c.dx;
        o.Position[1] = 1000.0f + c.dy;
        EXPECT_EQ(g_MapProcess->EmitMonsterSound(&o), c.handled);
    }
}

}  // namespace
