// The second Zedivez world's entrance device with the client's own entry window: its run from the enter
// gesture sends exactly one C1 04 D1 01, from frame 42, none for a dead hero, and stands idle at frame 50.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "assets/bmd_model.h"
#include "characters/character_table.h"
#include "characters/upcalls.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "net/request_wire.h"
#include "support/started_window_system.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/zedivez2nd_enter_npc.h"
#include "world/sample_world.h"
#include "world/world_loading.h"
#include "world_modules/world_modules.h"

namespace {

using Bytes = std::vector<uint8_t>;

class ZedivezEntrance : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_TRUE(m_Windows.Start());
        m_SavedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 38;
        BmdModel& device = g_ModelTable[1077];
        device.Actions = m_Actions;
        device.ActionCount = 2;
    }
    void TearDown() override {
        DeleteCharacterByKey(kKey);
        g_ModelTable[1077].Actions = nullptr;
        g_ModelTable[1077].ActionCount = 0;
        g_pHero->Dying = 0;
        g_MapManager.WorldActive = m_SavedWorld;
        m_Windows.Stop();
    }
    static CNewUIZedivez2ndEnterNpc* Window() {
        return dynamic_cast<CNewUIZedivez2ndEnterNpc*>(CNewUISystem::GetInstance()->GetNewUIWindow(29));
    }
    static constexpr int kKey = 6900;
    test_support::StartedWindowSystem m_Windows;
    BmdAction m_Actions[2] = {};
    int m_SavedWorld = 0;
};

TEST_F(ZedivezEntrance, EachRunOfTheDeviceSendsOneEnterRequestAndNoneForADeadHero) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(157));
    CHARACTER* device = Zedivez2ndWorld::SpawnMonster(367, 100, 120, kKey);
    ASSERT_NE(device, nullptr);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetNpcObject(), &device->Object);

    const struct {
        int deathCounter;
        bool sent;
    } runs[] = {{0, true}, {0, true}, {1, false}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.deathCounter);
        g_pHero->Dying = static_cast<uint8_t>(run.deathCounter);
        // The window's enter gesture starts the run.
        device->Object.CurrentAction = 1;
        Window()->SetGesturePending(1);
        for (int f = 0; f <= 50; ++f) {
            device->Object.AnimationFrame = static_cast<float>(f);
            DrawMonsterSkill(device, &device->Object, &g_ModelTable[1077]);
            if (f == 41) { EXPECT_TRUE(wire.Quiet(20)) << "nothing before frame 42"; }
        }
        if (run.sent) { EXPECT_EQ(wire.Next(4), (Bytes{0xC1, 0x04, 0xD1, 0x01})); }
        EXPECT_TRUE(wire.Quiet()) << "one request a run";
        EXPECT_EQ(device->Object.CurrentAction, 0);
        EXPECT_FALSE(Window()->IsGesturePending());
        EXPECT_FALSE(Window()->IsRequestSent());
    }
}

// The device is a character of the old world: a world load leaves the window without it, so the enter
// button no longer works a record that another character may take.
TEST_F(ZedivezEntrance, AWorldLoadForgetsTheDevice) {
    ASSERT_FALSE(SampleRunDir().empty());  // the world's files
    CHARACTER* device = Zedivez2ndWorld::SpawnMonster(367, 100, 120, kKey);
    ASSERT_NE(device, nullptr);
    ASSERT_NE(Window(), nullptr);
    ASSERT_EQ(Window()->GetNpcObject(), &device->Object);
    // The load frees the NPC models: the fixture's actions are not the model's to free.
    g_ModelTable[1077].Actions = nullptr;
    g_ModelTable[1077].ActionCount = 0;
    g_MapManager.LoadWorld(g_MapManager.WorldActive);
    EXPECT_EQ(Window()->GetNpcObject(), nullptr);
    UnloadWorld();
}

}  // namespace
