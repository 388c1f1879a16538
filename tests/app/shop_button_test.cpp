// The shop from the HUD's button: the opening check, the lists read from their folder, the open request,
// the server's answer showing window 66 with its first page and cash, Esc closing it again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/client_hooks.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "net/request_wire.h"
#include "receive/shop_handlers.h"
#include "platform/paths.h"
#include "shop/in_game_shop.h"
#include "shop/in_game_shop_system.h"
#include "shop/shop_msgboxes.h"
#include "data/text_table.h"
#include "platform/window.h"
#include "support/test_files.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/main_frame_window.h"

namespace {

std::string PackageLine(int category, int key, const char* name) {
    std::vector<std::string> cols(27, "0");
    cols[0] = std::to_string(category);
    cols[2] = std::to_string(key);
    cols[3] = name;
    cols[5] = "12345";
    cols[15] = "C";
    cols[22] = "1";
    std::string line;
    for (size_t i = 0; i < cols.size(); ++i) line += (i ? "@" : "") + cols[i];
    return line + "\n";
}

// The next request on the wire, unchained, past the keep-alive pings (C1 03 71) the ticks may send.
std::vector<uint8_t> NextRequest(nettest::RequestWire& wire, int timeoutMs = 2000) {
    std::vector<uint8_t>& pending = wire.pending;
    auto need = [&](size_t n) {
        while (pending.size() < n) {
            const std::vector<uint8_t> more = wire.peer->Receive(n - pending.size(), timeoutMs);
            if (more.empty()) return false;
            pending.insert(pending.end(), more.begin(), more.end());
        }
        return true;
    };
    for (;;) {
        if (!need(3) || !need(pending[1])) return {};
        std::vector<uint8_t> frame(pending.begin(), pending.begin() + pending[1]);
        pending.erase(pending.begin(), pending.begin() + pending[1]);
        if (frame[1] == 3 && frame[2] == 0x71) continue;
        UnchainFrame(frame.data(), static_cast<int>(frame.size()));
        return frame;
    }
}

class ShopButtonTest : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        InstallClientHooks();
        m_pSavedHero = g_pHero;
        m_iSavedWorld = g_MapManager.WorldActive;
        m_wSavedPort = g_wShopFileServerPort;
        std::memset(&m_Attributes, 0, sizeof(m_Attributes));
        g_HeroAttributes = &m_Attributes;
        m_Hero.Reset();
        std::strcpy(m_Hero.Name, "tester");
        g_pHero = &m_Hero;
        g_MapManager.WorldActive = 7;
        g_wShopFileServerPort = 9;  // nothing listens there: a set not on disk fails at once
        // A version of this process alone: the suite's programs share the run folder.
        m_wVersion = static_cast<uint16_t>(getpid() % 60000);
        char version[32];
        std::snprintf(version, sizeof(version), "031.0032.%03u", m_wVersion);
        // Spelled as the client spells it, so it lands in the run folder's own data folder.
        m_Script = platform::ResolvePath((std::string(VASK_BINARY_DIR) + "/run/data/InGameShopScript/" + version).c_str());
        const std::string folder = m_Script;
        ASSERT_EQ(0, std::system(("mkdir -p '" + folder + "'").c_str()));
        std::string packages;
        for (int i = 0; i < 10; ++i) packages += PackageLine(11, 500 + i, "Box");
        test_support::WriteWholeFile(folder + "/IBSCategory.txt", "1@Items@0@0@0@0@1\n11@Potions@0@0@1@0@0\n");
        test_support::WriteWholeFile(folder + "/IBSPackage.txt", packages);
        test_support::WriteWholeFile(folder + "/IBSProduct.txt", "7@Day@x@1@day@100@0\n");
        ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
    }
    void TearDown() override {
        Boxes()->DeleteAllMsgBoxes();
        CInGameShopSystem::GetInstance()->SetOpenRequested(false);
        CInGameShopSystem::GetInstance()->SetShopUnavailable();
        g_pHero = m_pSavedHero;
        g_MapManager.WorldActive = m_iSavedWorld;
        g_wShopFileServerPort = m_wSavedPort;
        g_HeroAttributes = nullptr;
        std::system(("rm -rf '" + m_Script + "'").c_str());
        framework_test::FrameworkTest::TearDown();
    }
    // A press and release over the HUD's shop button.
    static void ClickShopButton() {
        g_iMouseX = 489 + 15;
        g_iMouseY = 429 + 20;
        Tick();
        CKeyStateTable& keys = CKeyStateTable::GetInstance();
        for (bool down : {true, true, false}) {
            keys.StepKey(platform::VK_LBUTTON, down);
            Tick();
        }
        keys.Clear();
    }
    static void Receive(void (*handler)(const uint8_t*), std::vector<uint8_t> frame) {
        frame[1] = static_cast<uint8_t>(frame.size());
        handler(frame.data());
    }
    HeroAttributes m_Attributes;
    CHARACTER m_Hero;
    CHARACTER* m_pSavedHero = nullptr;
    int m_iSavedWorld = 0;
    uint16_t m_wSavedPort = 0;
    std::string m_Script;
    uint16_t m_wVersion = 0;
};

TEST_F(ShopButtonTest, TheButtonOpensTheShopOnTheServersAnswerAndEscClosesIt) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(63));
    CNewUISystem* ui = CNewUISystem::GetInstance();
    Receive(ReceiveIGSScriptVersion, {0xC1, 0, 0xD2, 0x0C, 31, 0, 32, 0, static_cast<uint8_t>(m_wVersion),
                                      static_cast<uint8_t>(m_wVersion >> 8)});

    // Outside a town and a safe zone the shop refuses with its box and sends nothing.
    ClickShopButton();
    ASSERT_EQ(Boxes()->GetMsgBoxes().size(), 1u);
    auto* box = dynamic_cast<CMsgBoxIGSCommon*>(Boxes()->GetCurrentMsgBox());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetText(), g_TextTable.Get(3051));
    EXPECT_TRUE(NextRequest(wire, 200).empty());
    Boxes()->DeleteAllMsgBoxes();

    m_Hero.SafeZone = 1;
    ClickShopButton();
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 0x05, 0xD2, 0x02, 0x00}), NextRequest(wire));
    EXPECT_TRUE(CInGameShopSystem::GetInstance()->IsOpenRequested());
    EXPECT_FALSE(ui->IsVisible(66));
    CNewUIMainFrameWindow* frame = GetNewUIMainFrameWindow();
    EXPECT_EQ(frame->GetMenuButtonState(0), 1) << "the button looks pressed while the shop is asked for";
    // A second click before the answer sends nothing again.
    ClickShopButton();
    EXPECT_TRUE(NextRequest(wire, 200).empty());

    Receive(ReceiveIGSOpenResult, {0xC1, 0, 0xD2, 0x02, 0x01});
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 0x04, 0xD2, 0x01}), NextRequest(wire));
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 0x0A, 0xD2, 0x05, 1, 0, 0, 0, 'S', 0}), NextRequest(wire));
    ASSERT_TRUE(ui->IsVisible(66));
    EXPECT_FALSE(CInGameShopSystem::GetInstance()->IsOpenRequested());
    EXPECT_EQ(CInGameShopSystem::GetInstance()->GetDisplayCount(), 9);
    EXPECT_EQ(CInGameShopSystem::GetInstance()->GetPageCount(), 2);
    ui->Render();
    // No banner set lies on disk and the file server is not there: its box, and the shop stays open.
    ASSERT_EQ(Boxes()->GetMsgBoxes().size(), 1u);
    EXPECT_NE(dynamic_cast<CMsgBoxIGSCommon*>(Boxes()->GetCurrentMsgBox())->GetText().find(g_TextTable.Get(3030)),
              std::string::npos);
    Boxes()->DeleteAllMsgBoxes();

    PressKeys({platform::VK_ESCAPE});
    Tick();
    ReleaseKeys();
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 0x05, 0xD2, 0x02, 0x01}), NextRequest(wire));
    EXPECT_FALSE(ui->IsVisible(66));
    EXPECT_EQ(frame->GetMenuButtonState(0), 0);
}

TEST_F(ShopButtonTest, ABannerThatDoesNotLoadIsLeftOutAndTheClientGoesOn) {
    auto* shop = dynamic_cast<CNewUIInGameShop*>(CNewUISystem::GetInstance()->GetNewUIWindow(66));
    ASSERT_NE(shop, nullptr);
    const std::string bad = m_Script + "/not_a_picture.jpg";
    test_support::WriteWholeFile(bad, "not a picture");
    shop->SetBanner(bad.c_str(), "http://example.invalid/");
    EXPECT_FALSE(shop->IsBannerShown());
    shop->SetBanner(bad.c_str(), "#none");
    EXPECT_FALSE(shop->IsBannerClickable());
}

}  // namespace
