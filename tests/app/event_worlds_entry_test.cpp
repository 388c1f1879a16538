// Entering the Durizi Ridazi and Doppelganger worlds of the sample data and driving them through the
// receive table: the barriers open and close on the event state, the scores reach the relic boxes, the
// rosters come from the monster creator and the arena frame follows its messages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/client_hooks.h"
#include "characters/character_table.h"
#include "characters/character_visuals.h"
#include "characters/monster_creation.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/effect_queries.h"
#include "net/game_dispatcher.h"
#include "platform/gl_api.h"
#include "support/started_window_system.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/doppel_ganger_frame.h"
#include "world/sample_world.h"
#include "world/terrain_grids.h"
#include "world/world_loading.h"
#include "world/world_objects.h"
#include "world_behaviours/world_hooks.h"

namespace {

class EventWorldsEntry : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_FALSE(SampleRunDir().empty());
        platform::LoadNullGlApi();
        InstallClientHooks();
        ASSERT_TRUE(m_Windows.Start());
        g_iSceneState = 5;
        m_SavedWorld = g_MapManager.WorldActive;
    }
    void TearDown() override {
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        m_Windows.Stop();
        UnloadWorld();
        DeleteAllWorldObjects();
        for (int key = 700; key < 710; ++key) DeleteCharacterByKey(key);
        CursedTemple::GetInstance()->Reset();
        CursedTemple::GetInstance()->m_BarrierTiles.clear();
        CursedTemple::GetInstance()->m_wHolyItemHolderKey = 0xFFFF;
        g_MapManager.WorldActive = m_SavedWorld;
        g_iSceneState = 0;
    }
    static void Enter(int world) {
        g_MapManager.WorldActive = world;
        g_MapManager.LoadWorld(world);
    }
    static bool Dispatch(std::vector<uint8_t> body) {
        body.insert(body.begin(), {0xC1, 0});
        body[1] = static_cast<uint8_t>(body.size());
        return DispatchGamePacket(body[2], body.data(), static_cast<int>(body.size()), false);
    }
    struct Tiles {
        int barrier = 0, safe = 0;
    };
    static Tiles Count() {
        Tiles t;
        for (uint16_t v : g_TerrainAttribute) {
            t.barrier += (v & TW_EVENT) != 0;
            t.safe += (v & TW_SAFEZONE) != 0;
        }
        return t;
    }
    test_support::StartedWindowSystem m_Windows;

private:
    int m_SavedWorld = 0;
};

// Every event world loads the shared folder with its barriers; opening them keeps the safe zone whole.
TEST_F(EventWorldsEntry, TheBarriersOpenAndCloseOnTheEventState) {
    for (int world : {45, 48, 50}) {
        SCOPED_TRACE("world " + std::to_string(world));
        Enter(world);
        const Tiles before = Count();
        ASSERT_GT(before.barrier, 0);
        Dispatch({0xBF, 0x09, 0, 1});
        EXPECT_EQ(CursedTemple::GetInstance()->m_iState, 2);
        EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(31));
        Dispatch({0xBF, 0x09, 0, 2});
        EXPECT_EQ(Count().barrier, 0);
        EXPECT_EQ(Count().safe, before.safe);
        EXPECT_EQ(static_cast<int>(CursedTemple::GetInstance()->m_BarrierTiles.size()), before.barrier);
        Dispatch({0xBF, 0x09, 0, 3});
        EXPECT_EQ(Count().barrier, before.barrier);
        EXPECT_EQ(Count().safe, before.safe);
        Dispatch({0xBF, 0x09, 0, 4});  // back to no event for the next world
        CursedTemple::GetInstance()->Reset();
    }
}

// The monster creator makes the event rosters; a score reaches the relic box of the side that scored.
TEST_F(EventWorldsEntry, TheRostersComeFromTheMonsterCreator) {
    const struct {
        int world, type, model;
    } cases[] = {{46, 380, 1089}, {46, 383, 1090}, {46, 387, 734}, {65, 529, 800}, {67, 535, 1129}, {68, 532, 616}};
    int key = 700;
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " type " + std::to_string(c.type));
        Enter(c.world);
        CHARACTER* m = CreateMonsterByType(c.type, 120, 130, key++);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Object.Type, c.model);
        EXPECT_NE(m->Name[0], 0);
    }
    Enter(46);
    Dispatch({0xBF, 0x01, 0, 0, 0xFF, 0xFF, 0, 0, 1, 0, 2, 0});
    EXPECT_EQ(CursedTemple::GetInstance()->m_bAlliedScored, 1);
    EXPECT_EQ(CursedTemple::GetInstance()->m_bCultScored, 0);
}

// A Doppelganger bursts once in its life, and one made later in the record an earlier one left bursts too.
TEST_F(EventWorldsEntry, EveryNewDoppelgangerBurstsOnce) {
    Enter(65);
    CHARACTER* first = nullptr;
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE("life " + std::to_string(life));
        RemoveEffectsOfType(EFFECT_SLIME_CHIP);
        CHARACTER* m = CreateMonsterByType(533, 120, 130, 700);
        ASSERT_NE(m, nullptr);
        if (!first) first = m;
        ASSERT_EQ(m, first);  // the record the first one left
        OBJECT* o = &m->Object;
        ASSERT_EQ(o->Type, 801);
        o->Visible = 1;
        o->CurrentAction = 7;
        o->AnimationFrame = 18.5f;
        UpdateCharacterVisuals(m, o);
        EXPECT_TRUE(HasEffect(EFFECT_SLIME_CHIP, o, -1));
        RemoveEffectsOfType(EFFECT_SLIME_CHIP);
        o->CurrentAction = 7;
        o->AnimationFrame = 18.5f;
        UpdateCharacterVisuals(m, o);
        EXPECT_FALSE(HasEffect(EFFECT_SLIME_CHIP, o, -1)) << "once per creation";
        DeleteCharacterByKey(700);
    }
}

// The arena's start opens its frame through the table; its messages move the frame; the result stops it.
TEST_F(EventWorldsEntry, TheArenaFrameFollowsItsMessages) {
    Enter(66);
    Dispatch({0xBF, 0x10, 2});
    ASSERT_TRUE(CNewUISystem::GetInstance()->IsVisible(68));
    auto* frame = dynamic_cast<CNewUIDoppelGangerFrame*>(CNewUISystem::GetInstance()->GetNewUIWindow(68));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsEventRunning());
    Dispatch({0xBF, 0x0F, 22});
    EXPECT_FLOAT_EQ(frame->m_fGaugeTarget, 1.0f);
    Dispatch({0xBF, 0x14, 4, 2});
    EXPECT_EQ(frame->m_iCounter, 2);
    Dispatch({0xBF, 0x13, 3});
    EXPECT_FALSE(frame->IsEventRunning());
    EXPECT_TRUE(frame->m_bTimerStopped);
}

}  // namespace
