// The party as the running client meets it: messages through the dispatcher fill the party list and
// the HUD, an invitation opens the box whose OK answers the inviter, and P opens the party window.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/object_records.h"
#include "data/party_list.h"
#include "net/game_dispatcher.h"
#include "net/request_wire.h"
#include "platform/gl_api.h"
#include "support/started_window_system.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_base.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/hud/hot_key_window.h"
#include "ui/windows/social/party_info_window.h"
#include "ui/windows/social/party_list_window.h"

namespace {

// Plays server frames into the game dispatcher and reads the client's replies off a loopback wire.
// The fixture saves the global party list, count and hero pointer, makes character 0 the hero and
// starts the window system, then undoes this in reverse. In between, a test dispatches a frame,
// ticks the window or box it concerns and compares the bytes that come out. Dispatch takes the
// head code from byte 2, so it suits only frames with a one-byte length.
bool Dispatch(const std::vector<uint8_t>& f) { return DispatchGamePacket(f[2], f.data(), static_cast<int>(f.size()), false); }

class PartyRoad : public ::testing::Test {
protected:
    void SetUp() override {
        std::memcpy(m_SavedList, g_PartyList, sizeof m_SavedList);
        m_iSavedCount = g_iPartyCount;
        m_pSavedHero = g_pHero;
        for (CHARACTER& c : g_Characters) c.Reset();
        g_pHero = &g_Characters[0];
        std::strcpy(g_pHero->Name, "Hero");
        platform::LoadNullGlApi();
        // The null GL functions are loaded before the windows start, so nothing here needs a
        // graphics context.
        ASSERT_TRUE(m_Windows.Start());
        ASSERT_TRUE(wire.Open(231));
        CKeyStateTable::GetInstance().Clear();
    }
    void TearDown() override {
        // Boxes a test left open go while the window system is still running.
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        CKeyStateTable::GetInstance().Clear();
        m_Windows.Stop();
        for (CHARACTER& c : g_Characters) c.Reset();
        std::memcpy(g_PartyList, m_SavedList, sizeof m_SavedList);
        g_iPartyCount = m_iSavedCount;
        g_pHero = m_pSavedHero;
    }

    test_support::StartedWindowSystem m_Windows;
    nettest::RequestWire wire;
    PARTY_MEMBER m_SavedList[MAX_PARTY_MEMBERS];
    int32_t m_iSavedCount = 0;
    CHARACTER* m_pSavedHero = nullptr;
};

TEST_F(PartyRoad, TheListReachesTheHudAndTheWindowsLeaveButton) {
    // After the five header bytes, the last being the member count, come entries of 24 bytes with
    // the name first and the member's number at byte 10.
    std::vector<uint8_t> f = {0xC1, 0, 0x42, 0x01, 2};
    for (const char* name : {"Hero", "Anna"}) {
        std::vector<uint8_t> e(24, 0);
        std::memcpy(e.data(), name, std::strlen(name));
        e[10] = name[0] == 'H' ? 7 : 9;
        f.insert(f.end(), e.begin(), e.end());
    }
    // The length is known only now: 5 + 2 * 24 = 53.
    f[1] = static_cast<uint8_t>(f.size());
    EXPECT_TRUE(Dispatch(f));
    ASSERT_EQ(g_iPartyCount, 2);
    CNewUIPartyListWindow* hud = GetNewUIPartyListWindow();
    ASSERT_NE(hud, nullptr);
    hud->Update();
    EXPECT_TRUE(hud->IsActive());
    EXPECT_TRUE(hud->IsHeroLeader());
    // The HUD's leave button on Anna's row removes her by her number.
    CNewUIPartyInfoWindow* info = CNewUISystem::GetInstance()->GetNewUIPartyInfoWindow();
    ASSERT_NE(info, nullptr);
    info->RequestLeaveParty(1);
    EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0x43, 9}));
    // A kick ends the party, and the HUD goes quiet on its next tick.
    EXPECT_TRUE(Dispatch({0xC1, 0x03, 0x43}));
    hud->Update();
    EXPECT_FALSE(hud->IsActive());
}

TEST_F(PartyRoad, AnInvitationsOkAnswersTheInviterEncrypted) {
    // The key 0x0123 is what the invitation carries as 01 23, high byte first, and the answer must
    // repeat it.
    CHARACTER& inviter = g_Characters[5];
    std::strcpy(inviter.Name, "Toma");
    inviter.Key = 0x0123;
    inviter.Object.Live = 1;
    EXPECT_TRUE(Dispatch({0xC1, 0x05, 0x40, 0x01, 0x23}));
    VORN3B::CNewUIMessageBoxMng* boxes = VORN3B::CNewUIMessageBoxMng::GetInstance();
    VORN3B::CNewUIMessageBoxBase* box = boxes->GetCurrentMsgBox();
    ASSERT_NE(box, nullptr);
    boxes->PostMsg(box, VORN3B::MSGBOX_MSG_OK);
    boxes->Update();
    // The wait is for the encrypted length, while the comparison is with the six plain bytes.
    const std::vector<uint8_t> answer = wire.Next(nettest::EncryptedSize(6));
    EXPECT_EQ(answer, (std::vector<uint8_t>{0xC1, 0x06, 0x41, 0x01, 0x01, 0x23}));
}

TEST_F(PartyRoad, PTogglesThePartyWindowWhichAsksForTheList) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_FALSE(ui->IsVisible(3));
    const bool savedActive = g_bWindowActive;
    const bool savedLock = GetNewUIHotKey()->IsLocked();
    g_bWindowActive = true;
    GetNewUIHotKey()->SetLocked(false);
    CKeyStateTable::GetInstance().StepKey(0x50, true);
    // False means the key was taken.
    EXPECT_FALSE(GetNewUIHotKey()->UpdateKeyEvent());
    EXPECT_TRUE(ui->IsVisible(3));
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x42}));
    // The fixture does not cover these two globals, so the test puts them back itself.
    g_bWindowActive = savedActive;
    GetNewUIHotKey()->SetLocked(savedLock);
}

}  // namespace
