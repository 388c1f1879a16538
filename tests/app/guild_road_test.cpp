// The guild as the running client meets it: G opens the guild window, which asks for the member list
// whose answer through the dispatcher fills it; the master's creation dialogue opens the creation window.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/object_records.h"
#include "net/game_dispatcher.h"
#include "net/request_wire.h"
#include "platform/gl_api.h"
#include "support/started_window_system.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/social/guild_info_window.h"
#include "ui/windows/hud/hot_key_window.h"

namespace {

// The code is read from byte 2, where a C1 frame with its one-byte length has it, so this shortcut
// suits C1 frames only. The C2 list below has its code at byte 3 and goes to DispatchGamePacket
// directly.
bool Dispatch(const std::vector<uint8_t>& f) { return DispatchGamePacket(f[2], f.data(), static_cast<int>(f.size()), false); }

class GuildRoad : public ::testing::Test {
protected:
    // The hero record is filled before the windows start, and the globals it replaces are saved
    // first so that TearDown can put them back.
    void SetUp() override {
        std::memcpy(m_SavedMembers, g_GuildMembers, sizeof m_SavedMembers);
        m_iSavedCount = g_GuildMemberCount;
        m_pSavedHero = g_pHero;
        for (CHARACTER& c : g_Characters) c.Reset();
        g_pHero = &g_Characters[0];
        std::strcpy(g_pHero->Name, "Hero");
        g_pHero->GuildStatus = 0x80;
        platform::LoadNullGlApi();
        ASSERT_TRUE(m_Windows.Start());
        ASSERT_TRUE(wire.Open(245));
        CKeyStateTable::GetInstance().Clear();
    }
    // The message boxes and the guild window are cleared while the window system still runs. The
    // saved member list is copied back after that, so nothing done here can disturb it.
    void TearDown() override {
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        CKeyStateTable::GetInstance().Clear();
        GetNewUIGuildInfoWindow()->ClearGuildMemberList();
        m_Windows.Stop();
        for (CHARACTER& c : g_Characters) c.Reset();
        std::memcpy(g_GuildMembers, m_SavedMembers, sizeof m_SavedMembers);
        g_GuildMemberCount = m_iSavedCount;
        g_pHero = m_pSavedHero;
    }

    test_support::StartedWindowSystem m_Windows;
    nettest::RequestWire wire;
    GuildMemberInfo m_SavedMembers[MAX_GUILD_MEMBERS];
    int32_t m_iSavedCount = 0;
    CHARACTER* m_pSavedHero = nullptr;
};

TEST_F(GuildRoad, GOpensTheGuildWindowWhoseListRequestIsAnsweredIntoIt) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Window 6 must start hidden, or its being visible later would not prove that the key opened
    // it.
    ASSERT_FALSE(ui->IsVisible(6));
    const bool savedActive = g_bWindowActive;
    const bool savedLock = GetNewUIHotKey()->IsLocked();
    // Key states count only for the active window, and a locked hot key window could swallow the
    // key, so both are set for the press and put back after it.
    g_bWindowActive = true;
    GetNewUIHotKey()->SetLocked(false);
    CKeyStateTable::GetInstance().StepKey(0x47, true);
    // False means that the key was taken and goes no further.
    EXPECT_FALSE(GetNewUIHotKey()->UpdateKeyEvent());
    EXPECT_TRUE(ui->IsVisible(6));
    EXPECT_EQ(GetNewUIGuildInfoWindow()->GetCurrentTab(), 1);
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x52}));
    g_bWindowActive = savedActive;
    GetNewUIHotKey()->SetLocked(savedLock);

    // A 24-byte head and one 13-byte record make 37 bytes, which fit the low length byte at index
    // 2, so the high one at index 1 stays 0. The record holds the name from index 24 and the
    // status in its last byte, index 36.
    std::vector<uint8_t> list(24 + 13, 0);
    list[0] = 0xC2;
    list[2] = static_cast<uint8_t>(list.size());
    list[3] = 0x52;
    list[5] = 1;
    std::memcpy(&list[24], "Hero", 4);
    list[24 + 12] = 0x80;
    ASSERT_TRUE(DispatchGamePacket(0x52, list.data(), static_cast<int>(list.size()), false));
    EXPECT_EQ(g_GuildMemberCount, 1);
    EXPECT_EQ(GetNewUIGuildInfoWindow()->GetMemberListBox().GetRowCount(), 1);
}

TEST_F(GuildRoad, TheCreationDialogueOpensTheCreationWindowAndItsCloseIsSent) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(Dispatch({0xC1, 0x03, 0x54}));
    EXPECT_TRUE(ui->IsVisible(21));
    // Hiding the window is what sends the close request, so no button has to be pressed here.
    ui->Hide(21);
    EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0x54, 0x00}));
}

}  // namespace
