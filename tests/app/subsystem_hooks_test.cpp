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
#include "data/items/item_record.h"
#include "net/game_dispatcher.h"
#include "receive/connection_handlers.h"
#include "platform/gl_api.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud/mini_map.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/npcs/quest_progress.h"
#include "support/test_files.h"

namespace {

// Sends a log-out answer through the packet dispatcher and checks the session state it clears,
// then takes the window system through its life and checks which windows exist after each step.
// The first test fills the hero, music and scene globals by hand and reads the resulting requests
// from a wire in the order they were sent. The second turns the system's getters into a row of
// flags and compares it with the expected row. Create comes before CreateMainSceneWindows, and the
// two release calls undo them in reverse.
TEST(SubsystemHooks, LogOutAnswerResetsTheSessionAndStopsTheMusic) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(48));
    HeroAttributes hero;
    std::memset(&hero, 0, sizeof(hero));
    // Non-zero starting values make the zeros after the packet evidence of the reset.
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
    // The packet's second byte is its whole length, 5, its third repeats the code 0xF1 passed as
    // the first argument, and its last is the answer, 1.
    EXPECT_TRUE(DispatchGamePacket(0xF1, answer, sizeof(answer), false));
    EXPECT_EQ(g_iSceneState, 4);
    // The reads take 5 and then 3 bytes, so they depend on the order of sending; swapped requests
    // would be cut at the wrong place.
    EXPECT_EQ(wire.Next(5).size(), 5u);  // the character-list request comes first
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x31}));  // the reset closes the NPC function
    EXPECT_EQ(hero.money, 0);
    EXPECT_EQ(hero.storageMoney, 0);
    EXPECT_EQ(hero.effectFlag, 0);
    EXPECT_EQ(g_HeroSpeedEffectTime[1], 0);
    EXPECT_STREQ(g_CurrentMusic, "");

    // The hero is a local of this test, so the global must let go of it before the function
    // returns.
    g_HeroAttributes = nullptr;
    g_iSceneState = 1;
}

// Which of the system's windows exist after each step of its life.
struct WindowsPresent {
    // The rows below are filled by position, so the order here must match the one in Present and
    // in the expected lists.
    bool chatLog, itemMng, myInventory, miniMap, questProgress, questProgressByEtc, slide;
};

WindowsPresent Present(CNewUISystem* system) {
    return {system->GetNewUIChatLogWindow() != nullptr,     system->GetNewUIItemMng() != nullptr,
            system->GetNewUIMyInventory() != nullptr,       system->GetNewUIMiniMap() != nullptr,
            system->GetNewUIQuestProgress() != nullptr,     system->GetNewUIQuestProgressByEtc() != nullptr,
            system->GetNewUISlideWindow() != nullptr};
}

void ExpectPresent(CNewUISystem* system, const WindowsPresent& want, const char* step) {
    // Adds the step's name to any failure below, since the same checks run for five steps.
    SCOPED_TRACE(step);
    const WindowsPresent got = Present(system);
    EXPECT_EQ(got.chatLog, want.chatLog);
    EXPECT_EQ(got.itemMng, want.itemMng);
    EXPECT_EQ(got.myInventory, want.myInventory);
    EXPECT_EQ(got.miniMap, want.miniMap);
    EXPECT_EQ(got.questProgress, want.questProgress);
    EXPECT_EQ(got.questProgressByEtc, want.questProgressByEtc);
    EXPECT_EQ(got.slide, want.slide);
}

TEST(SubsystemHooks, TheWindowSystemHoldsEachWindowFromTheStepThatMakesIt) {
    CNewUISystem* system = CNewUISystem::GetInstance();
    // The system is a single shared instance that an earlier test may have used, so it is emptied
    // first.
    system->Release();
    ExpectPresent(system, {false, false, false, false, false, false, false}, "before Create");
    // Create loads the message boxes' pictures from the run folder.
    test_support::WorkingFolder run;
    ASSERT_TRUE(run.Enter(VASK_BINARY_DIR "/run"));
    platform::LoadNullGlApi();
    ASSERT_TRUE(system->Create());
    ExpectPresent(system, {true, false, false, false, false, false, true}, "after Create");
    // The cast brings both sides to the same base pointer type, so the comparison is of the
    // object's identity.
    EXPECT_EQ(system->GetNewUIWindow(41), static_cast<VORN3B::CNewUIEmptyWindow*>(system->GetNewUIChatLogWindow()));
    ASSERT_TRUE(system->CreateMainSceneWindows());
    ExpectPresent(system, {true, true, true, true, true, true, true}, "after CreateMainSceneWindows");
    EXPECT_EQ(system->GetNewUIItemMng(), CNewUIItemMng::GetInstance());
    EXPECT_EQ(system->GetNewUIWindow(13), static_cast<VORN3B::CNewUIEmptyWindow*>(system->GetNewUIMyInventory()));
    EXPECT_EQ(system->GetNewUIWindow(73), static_cast<VORN3B::CNewUIEmptyWindow*>(system->GetNewUIMiniMap()));
    EXPECT_EQ(system->GetNewUIWindow(69), static_cast<VORN3B::CNewUIEmptyWindow*>(system->GetNewUIQuestProgress()));
    EXPECT_EQ(system->GetNewUIWindow(70), static_cast<VORN3B::CNewUIEmptyWindow*>(system->GetNewUIQuestProgressByEtc()));
    // Takes away just the five windows the main scene added; the chat log and the slide window
    // stay until Release.
    system->ReleaseMainSceneWindows();
    ExpectPresent(system, {true, false, false, false, false, false, true}, "after ReleaseMainSceneWindows");
    system->Release();
    ExpectPresent(system, {false, false, false, false, false, false, false}, "after Release");
    // The pictures were loaded under the null GL table, so they are dropped before the real one
    // comes back and never reach it.
    g_GlobalBitmap.UnloadAllImages();
    platform::LoadRealGlApi();
}

}  // namespace
