// The option-save message read from the windows at the moment the player changes a binding, and the
// chat macros written by the command that defines them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "app/client_hooks.h"
#include "assets/texture_registry.h"
#include "assets/macro_file.h"
#include "data/hero_attributes.h"
#include "hero/chat/chat_commands.h"
#include "net/request_wire.h"
#include "platform/gl_api.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud/main_frame_window.h"
#include "ui/windows/hud/option_window.h"
#include "ui/windows/hud/skill_list_window.h"
#include "support/test_files.h"

namespace {

// The 30-byte block of an option-save frame as the server reads it.
std::vector<uint8_t> Block(const std::vector<uint8_t>& frame) {
    if (frame.size() != 34 || frame[0] != 0xC1 || frame[2] != 0xF3 || frame[3] != 0x30) return {};
    return std::vector<uint8_t>(frame.begin() + 4, frame.end());
}

TEST(OptionSaveWindows, EachBindingSendsWhatTheWindowsHold) {
    HeroAttributes hero{};
    g_HeroAttributes = &hero;
    InstallClientHooks();
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(62));
    hero.skills[3] = 0x0123;
    hero.skills[5] = 0x0456;
    // The window system loads the message boxes' pictures from the run folder.
    test_support::WorkingFolder run;
    ASSERT_TRUE(run.Enter(VASK_BINARY_DIR "/run"));
    platform::LoadNullGlApi();
    ASSERT_TRUE(CNewUISystem::GetInstance()->Create());
    CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
    ASSERT_NE(log, nullptr);
    log->ClearAllLines();
    for (int i = 0; i < 7; ++i) log->AddText("", "line", 2, 0);
    // The whisper rows are also rows of all messages, the list the log shows.
    ASSERT_EQ(log->GetLineCount(log->GetViewType()), 7);
    ASSERT_FLOAT_EQ(log->GetBackAlpha(), 0.6f);

    // Ctrl and Q on a small potion of level 2 in the inventory.
    GetNewUIMainFrameWindow()->BindItemHotKey(0, 7168 + 3, 2);
    std::vector<uint8_t> b = Block(wire.Next(34));
    ASSERT_EQ(b.size(), 30u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(b[i], 0xFF) << i;
    EXPECT_EQ(b[20], 0x01 | 0x08);  // automatic attack on, whisper sound off, slide help on
    EXPECT_EQ(b[21], 3);
    EXPECT_EQ(b[22], 0xFF);
    EXPECT_EQ(b[26], 2);
    EXPECT_EQ(b[24], 0x26);  // 7 lines / 3 = 2 in the high bits, alpha 0.6 in the low

    // The number key 1 takes skill-list entry 3, key 0 entry 5.
    GetNewUISkillList()->BindHotKey(1, 3);
    b = Block(wire.Next(34));
    ASSERT_EQ(b.size(), 30u);
    EXPECT_EQ(b[2], 0x01);
    EXPECT_EQ(b[3], 0x23);
    EXPECT_EQ(b[0], 0xFF);
    EXPECT_EQ(b[21], 3);  // the item hot key is still bound
    GetNewUISkillList()->BindHotKey(0, 5);
    b = Block(wire.Next(34));
    ASSERT_EQ(b.size(), 30u);
    EXPECT_EQ(b[0], 0x04);
    EXPECT_EQ(b[1], 0x56);

    // The option window's save button, after the switches changed.
    GetNewUIOptionWindow()->SetAutoAttack(false);
    GetNewUIOptionWindow()->SetWhisperSound(true);
    GetNewUIOptionWindow()->SetSlideHelp(false);
    GetNewUIOptionWindow()->Save();
    b = Block(wire.Next(34));
    ASSERT_EQ(b.size(), 30u);
    EXPECT_EQ(b[20], 0x02 | 0x04 | 0x10);
    EXPECT_TRUE(wire.Quiet());

    GetNewUIOptionWindow()->SetAutoAttack(true);
    GetNewUIOptionWindow()->SetWhisperSound(false);
    GetNewUIOptionWindow()->SetSlideHelp(true);
    GetNewUISkillList()->SetHotKey(0, -1);
    GetNewUISkillList()->SetHotKey(1, -1);
    GetNewUIMainFrameWindow()->SetItemHotKey(0, -1, 0);
    CNewUISystem::GetInstance()->Release();
    g_GlobalBitmap.UnloadAllImages();
    platform::LoadRealGlApi();
    g_HeroAttributes = nullptr;
}

// "/3 text" defines macro 2 and writes the file; macro lines, challenge words and other lines do not.
TEST(ChatMacros, TheDefiningCommandWritesTheFile) {
    const std::string dir = test_support::ProcessScratchDir("chat_macros");
    ASSERT_FALSE(dir.empty());
    std::filesystem::create_directories(dir + "/Data");
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    for (auto& m : g_MacroText) m[0] = '\0';

    EXPECT_TRUE(ExecuteChatCommand("/3 meet at the bridge", false));
    EXPECT_STREQ(g_MacroText[2], "meet at the bridge");
    EXPECT_TRUE(ExecuteChatCommand("/0 last one", false));
    EXPECT_STREQ(g_MacroText[9], "last one");
    EXPECT_TRUE(ExecuteChatCommand("/1", false));  // a bare word defines an empty macro
    EXPECT_STREQ(g_MacroText[0], "");
    EXPECT_FALSE(ExecuteChatCommand("/4 x", true));  // a macro being sent defines nothing
    EXPECT_STREQ(g_MacroText[3], "");
    EXPECT_FALSE(ExecuteChatCommand("/5 /GuildWar", false));
    EXPECT_STREQ(g_MacroText[4], "");
    EXPECT_FALSE(ExecuteChatCommand("hello", false));
    std::string big(400, 'z');
    EXPECT_TRUE(ExecuteChatCommand(("/6 " + big).c_str(), false));
    EXPECT_EQ(std::string(g_MacroText[5]).size(), static_cast<size_t>(MACRO_TEXT_MAX));

    // The file holds the ten texts line by line; reading it back gives them again.
    char copy[MACRO_COUNT][MACRO_TEXT_MAX + 1];
    std::memcpy(copy, g_MacroText, sizeof(copy));
    for (auto& m : g_MacroText) m[0] = '\0';
    ReadMacroFile("Data\\Macro.txt");
    for (int k = 0; k < MACRO_COUNT; ++k) EXPECT_STREQ(g_MacroText[k], copy[k]) << k;
    std::filesystem::current_path(saved);
}

}  // namespace
