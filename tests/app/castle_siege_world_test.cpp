// The castle siege played in its world: entering it asks for the gates, the siege messages through the
// dispatcher set the flag, read the battle's terrain and mark the hero, a catapult shot flies to its
// tile and wears the wall there, and the senate's messages fill the castle's records.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/client_hooks.h"
#include "characters/character_passes.h"
#include "characters/character_render.h"
#include "characters/character_table.h"
#include "characters/character_visuals.h"
#include "characters/effects/monster_attack_effects.h"
#include "characters/passes/decoration_parts.h"
#include "core/scene_state.h"
#include "data/guild_mark_cache.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_update.h"
#include "net/game_dispatcher.h"
#include "net/game_session.h"
#include "net/request_wire.h"
#include "platform/clock.h"
#include "support/started_window_system.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/senatus_info.h"
#include "ui/windows/siege/catapult_window.h"
#include "ui/windows/siege/siege_warfare.h"
#include "world/sample_world.h"
#include "world/terrain_grids.h"
#include "world/world_loading.h"
#include "world/world_objects.h"
#include "world_modules/castle_siege_state.h"

namespace {

constexpr int kHero = 0, kCatapult = 1;

class CastleSiegeWorld30 : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_FALSE(SampleRunDir().empty());
        ASSERT_TRUE(m_Windows.Start());
        InstallClientHooks();  // the stones' bodies, as start-up registers them
        platform::UseManualClock(500000);
        g_iSceneState = 5;
        m_Siege = g_bCastleSiegeInProgress;
        m_Senatus = g_SenatusInfo;
        m_SavedHero = g_pHero;
        m_SavedHeroKey = g_HeroKey;
        g_pHero = &g_Characters[kHero];
        g_HeroKey = g_pHero->Key = 0x0321;  // the world load keeps the hero's record
        OBJECT& hero = g_pHero->Object;
        hero.Live = 1;
        hero.Position[0] = 2000.0f, hero.Position[1] = 2000.0f;
        g_MapManager.WorldActive = 30;
    }
    void TearDown() override {
        for (OBJECT& e : g_EffectPool) e.Live = 0;
        g_pHero->Object.Buffs.ClearBuffs();
        g_pHero->GuildIndex = -1;
        // As a log-out leaves it: no world data or characters, the camera on no stone.
        ReleaseWorldData();
        CNewUICatapultWindow::GetInstance()->SetCameraTarget(0.0f, 0.0f, 0.0f);
        g_pHero = m_SavedHero;
        g_HeroKey = m_SavedHeroKey;
        g_bCastleSiegeInProgress = m_Siege;
        g_SenatusInfo = m_Senatus;
        m_Windows.Stop();
        platform::ResetClockHooks();
        g_iSceneState = 0;
        g_MapManager.WorldActive = -1;
    }
    static void Send(std::vector<uint8_t> body) {
        body.insert(body.begin(), {0xC1, 0});
        body[1] = static_cast<uint8_t>(body.size());
        ASSERT_TRUE(DispatchGamePacket(body[2], body.data(), static_cast<int>(body.size()), false));
    }
    static void SendLong(std::vector<uint8_t> body) {
        body.insert(body.begin(), {0xC2, 0, 0});
        body[1] = static_cast<uint8_t>(body.size() >> 8), body[2] = static_cast<uint8_t>(body.size());
        ASSERT_TRUE(DispatchGamePacket(body[3], body.data(), static_cast<int>(body.size()), false));
    }
    static bool GateClosed() { return (g_TerrainAttribute[115 * TERRAIN_SIZE + 93] & TW_NOMOVE) != 0; }
    static OBJECT* WorldObjectAt(int type, float x, float y) {
        for (OBJECT_BLOCK& b : g_ObjectBlocks)
            for (OBJECT* o = b.Head; o; o = o->Next)
                if (o->Type == type && o->Position[0] == x && o->Position[1] == y) return o;
        return nullptr;
    }
    static int WorldObjectsOf(int type) {
        int n = 0;
        for (OBJECT_BLOCK& b : g_ObjectBlocks)
            for (OBJECT* o = b.Head; o; o = o->Next) n += o->Type == type;
        return n;
    }
    static OBJECT* LiveEffect(int type) {
        for (OBJECT& e : g_EffectPool)
            if (e.Live && e.Type == type) return &e;
        return nullptr;
    }
    test_support::StartedWindowSystem m_Windows;
    bool m_Siege = false;
    CSenatusInfo m_Senatus;
    CHARACTER* m_SavedHero = nullptr;
    int m_SavedHeroKey = 0;
};

TEST_F(CastleSiegeWorld30, TheSiegeMessagesSetTheFlagReadTheBattlesTerrainAndMarkTheHero) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(165));
    g_bCastleSiegeInProgress = false;
    g_MapManager.LoadWorld(30);
    EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0xB9, 0x02}));
    EXPECT_EQ(WorldObjectsOf(687), 5);
    EXPECT_FALSE(GateClosed());
    auto* siege = dynamic_cast<CNewUISiegeWarfare*>(CNewUISystem::GetInstance()->GetNewUIWindow(53));
    ASSERT_NE(siege, nullptr);
    // A soldier's frame: the battle's start and end fill and empty its battle skills.
    g_pHero->MarkKind = 7;
    g_pHero->GuildStatus = 0x20;
    siege->InitState();
    ASSERT_NE(siege->GetPanel(), nullptr);

    Send({0xB2, 0x17, 1});
    EXPECT_TRUE(IsCastleSiegeInProgress());
    EXPECT_TRUE(siege->GetPanel()->IsSkillPanelShown());
    EXPECT_TRUE(GateClosed());
    // No gate came into view before the characters were drawn: the gates stand open.
    RenderCharacters();
    EXPECT_FALSE(GateClosed());
    Send({0xB2, 0x17, 1});
    EXPECT_TRUE(GateClosed());
    Send({0xB2, 0x17, 0});
    EXPECT_FALSE(IsCastleSiegeInProgress());
    EXPECT_FALSE(siege->GetPanel()->IsSkillPanelShown());
    EXPECT_FALSE(GateClosed());
    siege->ResetState();
    g_pHero->GuildStatus = 255;
    g_pHero->MarkKind = 0;

    Send({0xB2, 0x19, 2});
    EXPECT_EQ(g_pHero->MarkKind, 6);
    Send({0xB2, 0x19, 5});
    EXPECT_EQ(g_pHero->MarkKind, 6);
    Send({0xB2, 0x19, 4});
    EXPECT_EQ(g_pHero->MarkKind, 8);
    Send({0xB2, 0x19, 1});
    EXPECT_EQ(g_pHero->MarkKind, 12);

    // Elsewhere the message only sets the flag; entering the castle then reads the battle's terrain.
    g_MapManager.WorldActive = 0;
    Send({0xB2, 0x17, 1});
    EXPECT_TRUE(IsCastleSiegeInProgress());
    g_MapManager.WorldActive = 30;
    g_MapManager.LoadWorld(30);
    EXPECT_TRUE(GateClosed());
}

TEST_F(CastleSiegeWorld30, AUnionsNoticeMarksItsMembersAndIsTold) {
    g_MapManager.LoadWorld(30);
    const int slot = 3;
    GuildMarkSlot saved = g_GuildMarks[slot];
    std::snprintf(g_GuildMarks[slot].unionName, 9, "%s", "Oaks");
    std::snprintf(g_GuildMarks[slot].guildName, 9, "%s", "Acorn");
    g_pHero->GuildIndex = slot;
    g_pHero->Object.Visible = 1;
    Send({0xB2, 0x18, 1, 'O', 'a', 'k', 's', 0, 0, 0, 0});
    EXPECT_EQ(g_pHero->MarkKind, 12);
    EXPECT_TRUE(g_pHero->Object.Buffs.IsBuffed(14));
    g_pHero->Object.Buffs.ClearBuffs();
    g_GuildMarks[slot] = saved;
}

TEST_F(CastleSiegeWorld30, TheHerosCatapultShotFliesToItsTileAndWearsTheWallThere) {
    g_MapManager.LoadWorld(30);
    Send({0xB2, 0x17, 1});
    OBJECT* wall = WorldObjectAt(61, 9400.0f, 10400.0f);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->Destructible, 1);
    CHARACTER& catapult = g_Characters[kCatapult];
    catapult.Key = 0x1234;
    catapult.Object.Live = 1;
    catapult.Object.Position[0] = 9400.0f, catapult.Object.Position[1] = 4000.0f;
    catapult.Object.Light[0] = catapult.Object.Light[1] = catapult.Object.Light[2] = 1.0f;

    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(166));
    Send({0xB7, 0x01, 1, 0x12, 0x34, 94, 104, 1});
    OBJECT* stone = LiveEffect(350);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->Skin, 1);
    EXPECT_EQ(stone->Owner, &g_pHero->Object);
    EXPECT_EQ(EffectHitFlag(stone), 0x12);
    EXPECT_EQ(EffectSkill(stone), 0x34);
    EXPECT_FLOAT_EQ(EffectThirdPosition(stone)[1], 10400.0f);
    for (int tick = 0; tick < 300 && wall->Timer == 0.0f; ++tick) UpdateEffects();
    EXPECT_GT(wall->Timer, 0.0f);
    // The landing is told once, with the catapult's key high byte first.
    EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 0x06, 0xB7, 0x04, 0x12, 0x34}));

    // Another's shot lands from the fixed place of its kind; no camera follows it.
    for (OBJECT& e : g_EffectPool) e.Live = 0;
    Send({0xB7, 0x02, 2, 100, 120});
    OBJECT* other = LiveEffect(351);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Skin, 0);
    EXPECT_FLOAT_EQ(EffectStartPosition(other)[1], 19000.0f);
    EXPECT_FLOAT_EQ(EffectThirdPosition(other)[0], 10000.0f);
    EXPECT_FLOAT_EQ(EffectThirdPosition(other)[1], 12000.0f);
}

// A catapult's four targets lie ten tiles apart in a row: one wall of each breakable kind stands on it,
// and the gunner's post is fenced round.
TEST_F(CastleSiegeWorld30, EachKindOfBreakableWallStandsOnTheTargetsRowBeforeAFencedCatapultPost) {
    g_MapManager.LoadWorld(30);
    const struct {
        int type;
        float x;
    } kWalls[] = {{61, 9400.0f}, {62, 8400.0f}, {63, 10400.0f}, {64, 11400.0f}};
    for (const auto& w : kWalls) {
        const OBJECT* wall = WorldObjectAt(w.type, w.x, 10400.0f);
        ASSERT_NE(wall, nullptr) << w.type;
        EXPECT_EQ(wall->Destructible, 1) << w.type;
    }
    // The catapult post: the gunner's tile open, every tile round it closed.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            EXPECT_EQ((g_TerrainAttribute[(114 + dy) * TERRAIN_SIZE + 98 + dx] & TW_NOMOVE) != 0, dx || dy)
                << dx << "," << dy;
}

TEST_F(CastleSiegeWorld30, TheSiegeCreaturesFromTheServerShowThemselvesThroughTheCharacterPasses) {
    g_MapManager.LoadWorld(30);
    Send({0xB2, 0x17, 0});
    // A crown stand, a guard stone and type 288 come into view while no battle runs, all facing 90.
    Send({0x13, 0x00, 3,                                   //
          0x04, 0x01, 0x00, 217 & 0xFF, 60, 60, 60, 60, 3 << 4, 0,  //
          0x04, 0x02, 0x01, 283 & 0xFF, 62, 60, 62, 60, 3 << 4, 0,  //
          0x04, 0x03, 0x01, 288 & 0xFF, 64, 60, 64, 60, 3 << 4, 0});
    CHARACTER* stand = &g_Characters[FindCharacterByKey(0x0401)];
    CHARACTER* stone = &g_Characters[FindCharacterByKey(0x0402)];
    CHARACTER* marker = &g_Characters[FindCharacterByKey(0x0403)];
    ASSERT_EQ(stand->MonsterType, 217);
    ASSERT_EQ(stone->MonsterType, 283);
    ASSERT_EQ(marker->MonsterType, 288);
    OBJECT* aurora = LiveEffect(359);
    ASSERT_NE(aurora, nullptr);
    EXPECT_EQ(aurora->Owner, &stone->Object);
    const float lowered = stand->Object.Position[2];

    // The battle starts: the stand rises to where it was made as it is drawn, and can be picked.
    Send({0xB2, 0x17, 1});
    stand->Object.Visible = 1;
    RenderCharacter(stand, &stand->Object, false);
    EXPECT_FLOAT_EQ(stand->Object.Position[2], lowered + 100.0f);
    EXPECT_EQ(stand->Pickable, 1);

    // The guard stone's logic tick turns it to face 0.
    stone->Object.Visible = 1;
    UpdateCharacterVisuals(stone, &stone->Object);
    EXPECT_FLOAT_EQ(stone->Object.Angle[2], 0.0f);

    // Type 288 makes its falling blade on every tick of its attack, and nothing else of the site's own.
    for (OBJECT& e : g_EffectPool) e.Live = 0;
    marker->AttackTime = 1;
    EXPECT_TRUE(UpdateMonsterBehaviour(marker));
    EXPECT_NE(LiveEffect(32215), nullptr);
    DeleteCharactersExcept(g_HeroKey);
}

TEST_F(CastleSiegeWorld30, TheSenatesMessagesFillTheCastlesRecords) {
    g_SenatusInfo = CSenatusInfo();
    auto dword = [](std::vector<uint8_t>& b, uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    // Two records announced past the frame's end are left out; a statue of slot 5 is no record.
    std::vector<uint8_t> list = {0xB3, 1, 0, 0, 0};
    dword(list, 4);
    for (uint32_t index : {3u, 5u}) {
        dword(list, index == 3 ? 277 : 283);
        dword(list, index);
        for (uint32_t v : {1u, 0u, 2500000u, 2400000u}) dword(list, v);
        list.insert(list.end(), {0, 0, 1, 0});
    }
    SendLong(list);
    EXPECT_EQ(g_SenatusInfo.GetGate(2)->hp, 2400000);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(g_SenatusInfo.GetStatue(slot)->kind, 0) << slot;

    std::vector<uint8_t> upgrade = {0xB2, 0x07, 1, 0, 0, 0};
    for (uint32_t v : {277u, 3u, 3u, 3500000u}) dword(upgrade, v);
    Send(upgrade);
    EXPECT_EQ(g_SenatusInfo.GetGate(2)->maxHP, 3500000);
    EXPECT_EQ(g_SenatusInfo.GetGate(2)->hp, 3500000);

    Send({0xB2, 0x10, 1, 0, 0, 0, 0, 0, 0x01, 0x00, 0x00});
    EXPECT_EQ(g_SenatusInfo.GetMoney(), 0x010000);
}

}  // namespace
