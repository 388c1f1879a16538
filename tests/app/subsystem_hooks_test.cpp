// The hooks the client registers at start-up, seen working through the messages that reach them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>

#include "../net/request_wire.h"
#include "app/music_control.h"
#include "app/settings.h"
#include "assets/texture_registry.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "net/game_dispatcher.h"
#include "receive/connection_handlers.h"
#include "platform/gl_api.h"
#include "ui/framework/new_ui_system.h"
#include "support/test_files.h"

namespace {

TEST(SubsystemHooks, LogOutAnswerResetsTheSessionAndStopsTheMusic) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(48));
    HeroAttributes hero;
    std::memset(&hero, 0, sizeof(hero));
    hero.money = 500;
    hero.storageMoney = 7;
    hero.effectFlag = 0x09;
    g_HeroAttributes = &hero;
    g_HeroSpeedEffectTime[1] = 48;
    g_bMusicOn = 1;
    g_bExiting = false;  // a window an earlier test destroyed marked the client as closing
    PlayMp3(g_MusicFileNames[21]);
    ASSERT_STRNE(g_CurrentMusic, "");
    g_iSceneState = 5;

    // Log-out answer 1: back to the character scene, through the dispatcher's table.
    const uint8_t answer[] = {0xC1, 0x05, 0xF1, 0x02, 0x01};
    EXPECT_TRUE(DispatchGamePacket(0xF1, answer, sizeof(answer), false));
    EXPECT_EQ(g_iSceneState, 4);
    EXPECT_EQ(wire.Next(5).size(), 5u);  // the character-list request comes first
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x31}));  // the reset closes the NPC function
    EXPECT_EQ(hero.money, 0);
    EXPECT_EQ(hero.storageMoney, 0);
    EXPECT_EQ(hero.effectFlag, 0);
    EXPECT_EQ(g_HeroSpeedEffectTime[1], 0);
    EXPECT_STREQ(g_CurrentMusic, "");

    g_HeroAttributes = nullptr;
    g_iSceneState = 1;
}

TEST(SubsystemHooks, TheWindowSystemHoldsItsWindowsFromTheFirstAsk) {
    CNewUISystem* system = CNewUISystem::GetInstance();
    ASSERT_NE(system->GetNewUIMiniMap(), nullptr);
    ASSERT_NE(system->GetNewUIItemMng(), nullptr);
    ASSERT_NE(system->GetNewUIMyInventory(), nullptr);
    EXPECT_NE(system->GetNewUIQuestProgress(), nullptr);
    EXPECT_NE(system->GetNewUIQuestProgressByEtc(), nullptr);
    EXPECT_NE(system->GetNewUIChatLogWindow(), nullptr);
    EXPECT_EQ(CNewUISystem::GetInstance()->GetNewUIMyInventory(), system->GetNewUIMyInventory());
    // The slide window comes and goes with Create and Release; Create loads the message boxes'
    // pictures from the run folder.
    test_support::WorkingFolder run;
    ASSERT_TRUE(run.Enter(VASK_BINARY_DIR "/run"));
    platform::LoadNullGlApi();
    EXPECT_TRUE(system->Create());
    EXPECT_NE(system->GetNewUISlideWindow(), nullptr);
    system->Release();
    EXPECT_EQ(system->GetNewUISlideWindow(), nullptr);
    g_GlobalBitmap.UnloadAllImages();
    platform::LoadRealGlApi();
}

}  // namespace
