// Tests of the castle-siege world's state: side marks, the gates' blocked tiles, the siege-point
// sparkle, the stones' wear on breakable walls and the music clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "characters/passes/decoration_parts.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/guild_mark_cache.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/fake_calls.h"
#include "platform/clock.h"
#include "world/terrain_grids.h"
#include "world/world_objects.h"
#include "world_modules/castle_siege_objects.h"
#include "world_modules/castle_siege_state.h"
#include "world_modules/castle_siege_strikes.h"
#include "world_modules/screen_overlays.h"

namespace {

// Checks the castle siege's state calls on the game's real globals: the world number, the siege
// flag, the tick, the hero, three character slots and the terrain grid. The fixture saves these,
// empties the slots and the grid, selects world 30 and puts everything back afterwards, so a test
// may write to them freely. The tests set a flag, buff or position, call the siege code, then read
// the fields it changed or the calls and effect spawns that the fakes recorded. A derived fixture
// adds two guild slots for the union tests.
class CastleSiegeStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 30;
        savedSiege = g_bCastleSiegeInProgress;
        savedTick = g_iLogicTickCount;
        savedHero = g_pHero;
        for (int i : kUsed) saved.push_back(g_Characters[i]);
        savedAttributes.assign(g_TerrainAttribute, g_TerrainAttribute + TERRAIN_CELLS);
        std::fill(g_TerrainAttribute, g_TerrainAttribute + TERRAIN_CELLS, 0);
        for (int i : kUsed) g_Characters[i] = CHARACTER{};
        CastleSiegeWorld::EndCharacterPass();  // no marker or gate left from before
        // EndCharacterPass can itself change gate tiles, so the grid is emptied a second time; a
        // test could otherwise start with tiles it did not set.
        std::fill(g_TerrainAttribute, g_TerrainAttribute + TERRAIN_CELLS, 0);
    }
    void TearDown() override {
        // The marks go while the characters still hold their pointers; the next line overwrites
        // the slots, and a decoration made by a test would be lost with them.
        for (int i : kUsed) DeleteCharacterMarks(&g_Characters[i]);
        for (size_t k = 0; k < saved.size(); ++k) g_Characters[kUsed[k]] = saved[k];
        std::copy(savedAttributes.begin(), savedAttributes.end(), g_TerrainAttribute);
        DeleteAllWorldObjects();
        g_MapManager.WorldActive = savedWorld;
        g_bCastleSiegeInProgress = savedSiege;
        g_iLogicTickCount = savedTick;
        g_pHero = savedHero;
        CastleSiegeWorld::MusicRestartTime() = 0.0f;
    }
    static bool Blocked(int x, int y) { return (g_TerrainAttribute[y * TERRAIN_SIZE + x] & TW_NOMOVE) != 0; }

    static constexpr int kUsed[3] = {30, 31, 32};
    int savedWorld = 0, savedTick = 0;
    bool savedSiege = false;
    CHARACTER* savedHero = nullptr;
    std::vector<CHARACTER> saved;
    std::vector<uint16_t> savedAttributes;
};

// Sides 15, 16, 17 and 14 give mark kinds 6, 7, 8 and 12. A decoration survives a change from kind
// 6 to 7 but not one into or out of kind 12. Value 8 is no side: the kind drops to 0, the
// decoration goes and the call returns false, while value 0 leaves kind 3 and its decoration alone
// and returns true.
TEST_F(CastleSiegeStateTest, SidesGiveTheirMarksAndOnlyACrossingOfSideFourteenDeletesTheDecoration) {
    struct Case {
        int world, kind;
        bool decorated;
        int value;
        int kindAfter;
        bool decorationKept, result;
    };
    const Case cases[] = {
        {30, 0, false, 15, 6, false, true},  {30, 0, false, 16, 7, false, true},
        {30, 0, false, 17, 8, false, true},  {30, 0, false, 14, 12, false, true},
        {30, 6, true, 16, 7, true, true},    {30, 7, true, 8, 0, false, false},
        {30, 12, true, 15, 6, false, true},  {30, 8, true, 14, 12, false, true},
        {30, 12, true, 14, 12, true, true},  {30, 3, true, 0, 3, true, true},
        {31, 0, false, 15, 0, false, false},
    };
    for (const Case& c : cases) {
        g_MapManager.WorldActive = c.world;
        CHARACTER& ch = g_Characters[kUsed[0]];
        DeleteCharacterMarks(&ch);
        ch.MarkKind = static_cast<uint8_t>(c.kind);
        // The character takes over the new decoration: SetSiegeCampMark may delete it, and
        // otherwise the next turn or TearDown does.
        CSIPartsMDL* decoration = c.decorated ? new CSParts() : nullptr;
        ch.MarkSprite = decoration;
        const std::string at = std::to_string(c.kind) + " <- " + std::to_string(c.value);
        EXPECT_EQ(SetSiegeCampMark(&ch, c.value), c.result) << at;
        EXPECT_EQ(ch.MarkKind, c.kindAfter) << at;
        EXPECT_EQ(c.decorated && ch.MarkSprite == decoration, c.decorationKept) << at;
    }
}

TEST_F(CastleSiegeStateTest, AGateBlocksItsFourTilesAndUnseenGatesAreFreedAfterTheCharacterPass) {
    // The gate at (93, 114) blocks the row y + 1 from x - 1 to x + 2, which is tiles 92 to 95 in
    // row 115. Its own tile stays free.
    UpdateCastleGateAttribute(93, 114, 1, 0);
    for (int x = 92; x <= 95; ++x) EXPECT_TRUE(Blocked(x, 115)) << x;
    EXPECT_FALSE(Blocked(91, 115));
    EXPECT_FALSE(Blocked(96, 115));
    EXPECT_FALSE(Blocked(93, 114));
    EXPECT_FALSE(Blocked(93, 116));
    EXPECT_FALSE(Blocked(67, 115));
    // Not a gate's tile: nothing changes.
    UpdateCastleGateAttribute(94, 114, 0, 0);
    EXPECT_TRUE(Blocked(93, 115));

    UpdateCastleGateAttribute(81, 161, 1, 0);
    CHARACTER& gate = g_Characters[kUsed[1]];
    gate.MonsterType = 277;
    // Updating a gate character tells EndCharacterPass that a gate was seen. This one is given no
    // position, and still both gates stay blocked after the first pass.
    CastleSiegeWorld::UpdateMonsterPosition(&gate, &gate.Object);
    CastleSiegeWorld::EndCharacterPass();
    EXPECT_TRUE(Blocked(93, 115));
    EXPECT_TRUE(Blocked(82, 162));
    // No gate was updated since the last end of a pass, so this one frees the tiles of both.
    CastleSiegeWorld::EndCharacterPass();
    for (int x = 92; x <= 95; ++x) EXPECT_FALSE(Blocked(x, 115)) << x;
    for (int x = 80; x <= 83; ++x) EXPECT_FALSE(Blocked(x, 162)) << x;
}

// The shield is buff 20. Each update of the crown, type 216, writes Pickable anew and also a
// shield state that belongs to the module and not to the character, which is why IsCrownShielded
// takes no argument.
TEST_F(CastleSiegeStateTest, TheCrownIsPickableOnlyUnderItsShieldAndTheGuardStonesOnlyInBattle) {
    CHARACTER& crown = g_Characters[kUsed[0]];
    crown.MonsterType = 216;
    crown.Pickable = 1;
    CastleSiegeWorld::UpdateMonsterPosition(&crown, &crown.Object);
    EXPECT_EQ(crown.Pickable, 0);
    EXPECT_FALSE(CastleSiegeWorld::IsCrownShielded());
    crown.Object.Buffs.RegisterBuff(20);
    CastleSiegeWorld::UpdateMonsterPosition(&crown, &crown.Object);
    EXPECT_EQ(crown.Pickable, 1);
    EXPECT_TRUE(CastleSiegeWorld::IsCrownShielded());
    // Puts the module's shield state back to off, as it would outlive this test's character.
    crown.Object.Buffs.ClearBuffs();
    CastleSiegeWorld::UpdateMonsterPosition(&crown, &crown.Object);

    CHARACTER& stone = g_Characters[kUsed[1]];
    stone.MonsterType = 283;
    for (bool siege : {true, false}) {
        g_bCastleSiegeInProgress = siege;
        CastleSiegeWorld::UpdateMonsterPosition(&stone, &stone.Object);
        EXPECT_EQ(stone.Object.HiddenMesh, siege ? -1 : -2);
        EXPECT_EQ(stone.Pickable, siege ? 1 : 0);
    }
}

// The level sits in EntryBits and is worth 10 of the bar a step: levels 1, 4 and 0 fill 10, 40 and
// 0, in the order queued. Level 5 is full and gets no gauge, nor does type 700. Rendering empties
// the queue, so a second call adds no bar.
TEST_F(CastleSiegeStateTest, TheSiegeObjectsBelowTheFullLevelShowTheirGaugeOnceEach) {
    struct Case {
        int type, level;
    };
    const Case cases[] = {{696, 1}, {696, 5}, {700, 2}, {696, 4}, {696, 0}};
    for (const Case& c : cases) {
        OBJECT o{};
        o.Type = c.type;
        o.EntryBits = static_cast<uint8_t>(c.level);
        // The object ends with this turn of the loop, before anything is drawn, so the queue must
        // not need it afterwards.
        CastleSiegeWorld::QueueLevelGauge(&o);
    }
    CastleSiegeWorld::RenderLevelGauges();
    std::vector<std::string> fills;
    for (const std::string& call : fakes::Calls())
        if (call.rfind("RenderGaugeBar", 0) == 0) fills.push_back(call.substr(call.find(" fill ")));
    EXPECT_EQ(fills, (std::vector<std::string>{" fill 10 green clamped", " fill 40 green clamped", " fill 0 green clamped"}));
    CastleSiegeWorld::RenderLevelGauges();
    EXPECT_EQ(fakes::Count("RenderGaugeBar"), 3);
}

// The siege point is at (9400, 18200) and its radius of 380 still counts: 380.0 away gives a
// sparkle, 380.1 does not. Tick 21 is no multiple of ten, and tick 30 at the very centre gives
// nothing without a siege.
TEST_F(CastleSiegeStateTest, ASideFourteenFighterSparklesUpToTheSiegePointsRadiusEveryTenthTick) {
    struct Case {
        float dy;
        int tick;
        bool siege;
        size_t sparkles;
    };
    const Case cases[] = {{380.0f, 20, true, 1}, {380.1f, 20, true, 0}, {380.0f, 21, true, 0}, {0.0f, 30, false, 0}};
    CHARACTER& c = g_Characters[kUsed[0]];
    OBJECT& o = c.Object;
    o.Live = o.Visible = 1;
    o.Buffs.RegisterBuff(14);
    for (const Case& k : cases) {
        fakes::EffectSpawns().clear();
        g_bCastleSiegeInProgress = k.siege;
        g_iLogicTickCount = k.tick;
        o.Position[0] = 9400.0f, o.Position[1] = 18200.0f + k.dy;
        CastleSiegeWorld::DrawCharacterZoneEffect(&c, &o);
        const auto sparkles = fakes::EffectSpawnsOf('P', 32242);
        ASSERT_EQ(sparkles.size(), k.sparkles) << k.dy << " tick " << k.tick;
        if (k.sparkles) { EXPECT_FLOAT_EQ(sparkles[0].position[1], o.Position[1]); }
    }
    o.Buffs.ClearBuffs();
}

// Wear adds up per hit: 0.3 for a graze, 1.0 for a strike. Sixteen grazes make 4.8 and the
// seventeenth 5.1, so the wall gives way between the two. DamageState stays 0 until then and jumps
// to 99, so it does not show the wear.
TEST_F(CastleSiegeStateTest, StonesWearABreakableWallUntilItBreaksAndStrikesMarkTheStone) {
    const float at[3] = {9400.0f, 10400.0f, 200.0f}, flat[3] = {0.0f, 0.0f, 0.0f};
    OBJECT* wall = CreateWorldObject(61, at, flat, 1.0f);
    ASSERT_NE(wall, nullptr);
    CastleSiegeWorld::SetupWorldObject(wall);
    EXPECT_EQ(wall->Destructible, 1);
    OBJECT stone{};
    stone.Position[0] = at[0] - 300.0f, stone.Position[1] = at[1], stone.Position[2] = at[2];
    // A graze wears 0.3: sixteen leave it whole, the seventeenth breaks it.
    for (int n = 0; n < 16; ++n) ASSERT_TRUE(CastleSiegeWorld::HitObjectsInBlock(&stone, 350.0f, 250.0f, true));
    EXPECT_EQ(wall->DamageState, 0);
    EXPECT_TRUE(CastleSiegeWorld::HitObjectsInBlock(&stone, 350.0f, 250.0f, true));
    EXPECT_EQ(wall->DamageState, 99);
    // Out of reach: nothing.
    EXPECT_FALSE(CastleSiegeWorld::HitObjectsInBlock(&stone, 299.0f, 250.0f, true));

    // A strike counts only within the height, on the first wall in reach.
    const float near[3] = {at[0], at[1] - 400.0f, at[2]};
    OBJECT* second = CreateWorldObject(62, near, flat, 1.0f);
    CastleSiegeWorld::SetupWorldObject(second);
    OBJECT high{};
    high.Position[0] = near[0], high.Position[1] = near[1], high.Position[2] = near[2] + 250.0f;
    // The height limit itself is not included: a difference of 250 misses and 249 hits.
    EXPECT_FALSE(CastleSiegeWorld::HitObjectsInBlock(&high, 200.0f, 250.0f, false));
    high.Position[2] = near[2] + 249.0f;
    EXPECT_TRUE(CastleSiegeWorld::HitObjectsInBlock(&high, 200.0f, 250.0f, false));
    EXPECT_FLOAT_EQ(second->Timer, 1.0f);
    EXPECT_EQ(high.Skin, 99);
    EXPECT_EQ(high.HiddenMesh, 99);
    EXPECT_EQ(high.UserInt2, 15);

    OBJECT beyond{};
    // With 16 blocks of 1600 a side, x 25610 is past the edge, and even a reach of a million hits
    // nothing from there.
    beyond.Position[0] = 16.0f * 1600.0f + 10.0f, beyond.Position[1] = at[1];
    EXPECT_FALSE(CastleSiegeWorld::HitObjectsInBlock(&beyond, 1.0e6f, 1.0e6f, true));
}

// MusicRestartTime holds the time of the last start in milliseconds, and 0 makes a tune due at
// once. Each start stops the old tune first, then plays castle.mp3 in peace or charge.mp3 in a
// siege, hence three stops for three starts.
TEST_F(CastleSiegeStateTest, TheMusicFollowsTheFlagAndIsStartedAgainAfterHalfAnHour) {
    int chosen = 0, count = 0;
    // A tick on which the battle around the hero throws nothing: the tunes are the last calls.
    g_iLogicTickCount = 1;
    g_bCastleSiegeInProgress = false;
    CastleSiegeWorld::MusicRestartTime() = 0.0f;
    ASSERT_TRUE(CastleSiegeWorld::UpdateAmbientEffect(chosen, count));
    EXPECT_EQ(fakes::Count("PlayMp3"), 1);
    EXPECT_EQ(fakes::Calls().back(), "PlayMp3 data\\music\\castle.mp3 0");
    CastleSiegeWorld::UpdateAmbientEffect(chosen, count);
    EXPECT_EQ(fakes::Count("PlayMp3"), 1);

    const float now = static_cast<float>(platform::GetTickCount());
    // The ages tried, 1700 s and 1800.5 s, keep clear of the 1800 s limit: a float holds every
    // whole millisecond only up to 16777216, about 4.7 hours of ticks, and rounds beyond that.
    CastleSiegeWorld::MusicRestartTime() = now - 1700.0f * 1000.0f;
    CastleSiegeWorld::UpdateAmbientEffect(chosen, count);
    EXPECT_EQ(fakes::Count("PlayMp3"), 1);
    CastleSiegeWorld::MusicRestartTime() = now - 1800.5f * 1000.0f;
    CastleSiegeWorld::UpdateAmbientEffect(chosen, count);
    EXPECT_EQ(fakes::Count("PlayMp3"), 2);

    // The siege message sets the clock to 0: the battle's tune at the next step.
    g_bCastleSiegeInProgress = true;
    CastleSiegeWorld::MusicRestartTime() = 0.0f;
    CastleSiegeWorld::UpdateAmbientEffect(chosen, count);
    EXPECT_EQ(fakes::Calls().back(), "PlayMp3 data\\music\\charge.mp3 0");
    EXPECT_EQ(fakes::Count("StopMp3"), 3);
    g_MapManager.WorldActive = 31;
    EXPECT_FALSE(CastleSiegeWorld::UpdateAmbientEffect(chosen, count));
}

// World 30 makes embers only in a siege and with the hero inside the battle's area; x 14801 is
// outside it. World 55 makes them at the same x without a siege and spreads them up to 1000 high
// instead of 300.
TEST_F(CastleSiegeStateTest, EmbersDriftOnlyOverTheBattleAndAlwaysInTheBurningLand) {
    g_pHero = &g_Characters[kUsed[0]];
    float* hero = g_pHero->Object.Position;
    struct Case {
        int world;
        bool siege;
        float x;
        bool ember;
        float spread;
    };
    const Case cases[] = {{30, true, 9000.0f, true, 300.0f}, {30, false, 9000.0f, false, 0.0f},
                          {30, true, 14801.0f, false, 0.0f}, {55, false, 14801.0f, true, 1000.0f}};
    for (const Case& c : cases) {
        g_MapManager.WorldActive = c.world;
        g_bCastleSiegeInProgress = c.siege;
        hero[0] = c.x, hero[1] = 9000.0f, hero[2] = 100.0f;
        float highest = 0.0f;
        for (int n = 0; n < 200; ++n) {
            Particle p{};
            const bool made = CastleSiegeWorld::CreateAmbientParticle(&p);
            ASSERT_EQ(made, c.ember) << c.world << " " << c.x;
            if (!made) break;
            EXPECT_EQ(p.Type, 32239);
            EXPECT_GE(p.Position[2], hero[2] + 50.0f);
            highest = std::max(highest, p.Position[2] - hero[2] - 50.0f);
        }
        if (c.ember) {
            EXPECT_LT(highest, c.spread);
            // Shows that the whole spread is used: with evenly drawn heights, 200 tries all
            // staying below 80 percent of it have a chance of about 4e-20.
            EXPECT_GT(highest, c.spread * 0.8f);
        }
    }
}

// The random numbers are scripted, so this test depends on the order in which UpdateAmbientEffect
// draws them: one more or one fewer draw before the arrows shifts the later values and changes the
// volley.
TEST_F(CastleSiegeStateTest, AVolleyFromTheWallFliesInPairsSixtyApartFacingTheHero) {
    g_pHero = &g_Characters[kUsed[0]];
    g_pHero->Object.Position[0] = 9000.0f;
    g_pHero->PositionY = 100;
    g_bCastleSiegeInProgress = true;
    // The clock is set to the present so that no tune falls due during the volleys.
    CastleSiegeWorld::MusicRestartTime() = static_cast<float>(platform::GetTickCount());
    int chosen = 0, count = 0;
    // Volley 1 scripts v = 0, which gives n = 1 and two arrows; volley 2 scripts v = 2, which
    // gives n = 2 and four.
    for (int volley : {1, 2}) {
        fakes::EffectSpawns().clear();
        g_iLogicTickCount = 60;
        // No sounds; the far stone (rand % 3 = 0) at d = -500 without jitter; then n = (v % 4 + 2) / 2
        // arrows twice over from o = -60n (pushed past -100 when nearer), the single arrow last.
        SetRandomScript({1, 0, 0, 20, 2 * volley - 2, 700, 0, 0, 0, 0, 0, 0});
        CastleSiegeWorld::UpdateAmbientEffect(chosen, count);
        std::vector<float> xs;
        for (const fakes::EffectSpawn& e : fakes::EffectSpawnsOf('E', 266))
            if (e.subType == 4 && e.position[1] == 9000.0f) {
                EXPECT_FLOAT_EQ(e.angle[2], 180.0f);
                xs.push_back(e.position[0]);
            }
        const int n = (2 * volley - 2 + 2) / 2;
        ASSERT_EQ(xs.size(), static_cast<size_t>(2 * n)) << volley;
        for (size_t k = 1; k < xs.size(); ++k) EXPECT_FLOAT_EQ(xs[k] - xs[k - 1], 60.0f);
    }
    SetRandomScript({});
    // Ticks off the beat make none.
    fakes::EffectSpawns().clear();
    g_iLogicTickCount = 61;
    CastleSiegeWorld::UpdateAmbientEffect(chosen, count);
    EXPECT_TRUE(fakes::EffectSpawnsOf('E', 266).empty());
}

// The setup chooses HiddenMesh from the flag as it stands then, -1 for shown and -2 for hidden, so
// the flag is set first and each case makes a new object. Type 4 belongs to the battle, 16 and 687
// to peace.
TEST_F(CastleSiegeStateTest, TheBattleShowsItsObjectsAndHidesThePeacesAndTheStatues) {
    struct Case {
        int type;
        bool siege;
        int hidden;
    };
    const Case cases[] = {{4, false, -2}, {4, true, -1}, {16, false, -1}, {16, true, -2},
                          {687, false, -1}, {687, true, -2}, {30, true, -1}};
    const float at[3] = {5000.0f, 5000.0f, 0.0f}, flat[3] = {0.0f, 0.0f, 0.0f};
    for (const Case& c : cases) {
        g_bCastleSiegeInProgress = c.siege;
        OBJECT* o = CreateWorldObject(c.type, at, flat, 1.0f);
        CastleSiegeWorld::SetupWorldObject(o);
        EXPECT_EQ(o->HiddenMesh, c.hidden) << c.type << (c.siege ? " siege" : " peace");
    }
}

// The buff named in the call is taken as ended; what counts is whether another side buff is still
// on. With 16 left, the end of 15 keeps the mark; with none left, the decoration goes and the kind
// returns to 0.
TEST_F(CastleSiegeStateTest, ASideMarkGoesOnlyWithTheLastSideBuff) {
    CHARACTER& c = g_Characters[kUsed[0]];
    c.MarkKind = 6;
    c.MarkSprite = new CSParts();
    c.Object.Buffs.RegisterBuff(16);
    CastleSiegeWorld::OnSiegeBuffEnded(&c, 15);
    EXPECT_NE(c.MarkSprite, nullptr);
    c.Object.Buffs.ClearBuffs();
    CastleSiegeWorld::OnSiegeBuffEnded(&c, 16);
    EXPECT_EQ(c.MarkSprite, nullptr);
    EXPECT_EQ(c.MarkKind, 0);
}

// Adds two guild slots: Oaks, a guild in the union of the same name, and Ash, a guild in the union
// Rivers. Only these two are saved, so tests should write to no others.
class CastleSiegeGuildTest : public CastleSiegeStateTest {
protected:
    void SetUp() override {
        CastleSiegeStateTest::SetUp();
        std::copy(g_GuildMarks, g_GuildMarks + 2, savedGuilds);
        Guild(0, "Oaks", "Oaks");
        Guild(1, "Rivers", "Ash");
    }
    void TearDown() override {
        std::copy(savedGuilds, savedGuilds + 2, g_GuildMarks);
        for (int i : kUsed) g_Characters[i].Object.Buffs.ClearBuffs();
        CastleSiegeStateTest::TearDown();
    }
    static void Guild(int slot, const char* unionName, const char* guildName) {
        GuildMarkSlot& g = g_GuildMarks[slot];
        std::snprintf(g.unionName, sizeof g.unionName, "%s", unionName);
        std::snprintf(g.guildName, sizeof g.guildName, "%s", guildName);
    }
    // k picks from kUsed, and guild is an index into g_GuildMarks. Calls with the same k return
    // the same character with its guild and status overwritten; marks and buffs stay as they were.
    static CHARACTER& Member(int k, int guild, uint8_t status = 0) {
        CHARACTER& c = g_Characters[kUsed[k]];
        c.Object.Live = c.Object.Visible = 1;
        c.GuildIndex = static_cast<int16_t>(guild);
        c.GuildStatus = status;
        return c;
    }
    GuildMarkSlot savedGuilds[2] = {};
};

// own gets buff 14 and mark 12 although it starts without a buff. other carries 14 and 16, loses
// 14 and ends on side 15 with mark 6. none shares other's guild but has no side buff, so it stays
// unmarked.
TEST_F(CastleSiegeGuildTest, AUnionsNoticeTakesItsMembersToSideFourteenAndTheOthersToTheirFirstSide) {
    CHARACTER& own = Member(0, 0);
    CHARACTER& other = Member(1, 1);
    other.Object.Buffs.RegisterBuff(14);
    other.Object.Buffs.RegisterBuff(16);
    CHARACTER& none = Member(2, 1);
    none.MarkKind = 0;
    CastleSiegeWorld::UpdateGuildMarks("Oaks");
    EXPECT_EQ(own.MarkKind, 12);
    EXPECT_TRUE(own.Object.Buffs.IsBuffed(14));
    // Side 15 is asked first and takes a side-14 fighter of another union.
    EXPECT_EQ(other.MarkKind, 6);
    EXPECT_TRUE(other.Object.Buffs.IsBuffed(15));
    EXPECT_FALSE(other.Object.Buffs.IsBuffed(14));
    EXPECT_EQ(none.MarkKind, 0);
}

// Status 0x80 is enough in Oaks, the guild its union is named after; 0x20 is not enough there but
// is in Ash, whose union has another name.
TEST_F(CastleSiegeGuildTest, ASiegeGuildIsNamedAndLedByTheHeroOrInAnotherUnion) {
    EXPECT_TRUE(CastleSiegeWorld::HasSiegeGuild(&Member(0, 0, 0x80)));
    EXPECT_FALSE(CastleSiegeWorld::HasSiegeGuild(&Member(0, 0, 0x20)));
    EXPECT_TRUE(CastleSiegeWorld::HasSiegeGuild(&Member(0, 1, 0x20)));
    Guild(0, "", "Oaks");
    EXPECT_TRUE(CastleSiegeWorld::HasSiegeGuild(&Member(0, 0, 0x80)));
    EXPECT_FALSE(CastleSiegeWorld::HasSiegeGuild(&Member(0, 0, 0x40)));
    Guild(0, "Oaks", "");
    EXPECT_FALSE(CastleSiegeWorld::HasSiegeGuild(&Member(0, 0, 0x80)));
    EXPECT_FALSE(CastleSiegeWorld::HasSiegeGuild(&Member(0, -1, 0x80)));
}

}  // namespace
