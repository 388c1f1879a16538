// The shop from the HUD's button: the opening check, the lists read from their folder, the open request,
// the server's answer showing window 66 with its first page and cash, Esc closing it again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/client_hooks.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/world_number.h"
#include "net/request_wire.h"
#include "receive/shop_handlers.h"
#include "platform/paths.h"
#include "shop/in_game_shop.h"
#include "shop/in_game_shop_system.h"
#include "shop/shop_msgboxes.h"
#include "shop/shop_purchase_boxes.h"
#include "shop/shop_storage_boxes.h"
#include "data/text_table.h"
#include "platform/window.h"
#include "support/scoped_texts.h"
#include "support/test_files.h"
#include "support/text_recorder.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/hud/main_frame_window.h"

namespace {

// A package of one product (7); `variants` lists the variant keys of a package sold by variant.
std::string PackageLine(int category, int key, const char* name, int kind = 0, const char* variants = nullptr) {
    std::vector<std::string> cols(27, "0");
    cols[0] = std::to_string(category);
    cols[2] = std::to_string(key);
    cols[3] = name;
    cols[5] = "12345";
    cols[6] = "Strong#and red";
    cols[9] = std::to_string(kind);
    cols[15] = "C";
    cols[19] = "7";
    cols[20] = "1031";
    cols[22] = variants ? "2" : "1";
    if (variants) cols[23] = variants;
    cols[25] = "77";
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
        // The banner is tried once per version in a process: each test gives it one not tried yet.
        static uint16_t s_BannerTries = 0;
        const uint16_t* banner = CInGameShopSystem::GetInstance()->GetBannerVersion();
        std::copy(banner, banner + 3, m_wSavedBanner);
        CInGameShopSystem::GetInstance()->SetBannerVersion(1, ++s_BannerTries, 0);
        // A working folder of this process: the run folder's data by links, the shop's script folder its
        // own, so the files written and removed here never meet a test that copies the run folder.
        const std::string work = test_support::ProcessScratchDir("shop_button");
        ASSERT_FALSE(work.empty());
        ASSERT_EQ(0, std::system(("mkdir '" + work + "/Data' && ln -s '" + VASK_BINARY_DIR + "/run/Data/'* '" + work +
                                  "/Data/'").c_str()));
        ASSERT_EQ(::chdir(work.c_str()), 0);
        m_wVersion = static_cast<uint16_t>(getpid() % 60000);
        char version[32];
        std::snprintf(version, sizeof(version), "031.0032.%03u", m_wVersion);
        // Spelled as the client spells it, so it lands in the working folder's own data folder.
        m_Script = platform::ResolvePath((work + "/data/InGameShopScript/" + version).c_str());
        const std::string folder = m_Script;
        ASSERT_EQ(0, std::system(("mkdir -p '" + folder + "'").c_str()));
        std::string packages;
        packages += PackageLine(11, 500, "Box", 184);
        packages += PackageLine(11, 501, "Pick", 0, "3|4");
        for (int i = 2; i < 10; ++i) packages += PackageLine(11, 500 + i, "Box");
        test_support::WriteWholeFile(folder + "/IBSCategory.txt", "1@Items@0@0@0@0@1\n11@Potions@0@0@1@0@0\n");
        test_support::WriteWholeFile(folder + "/IBSPackage.txt", packages);
        // Product 7: a 48-hour period (unit 172) as a whole, and variants 3 and 4 with their own codes.
        test_support::WriteWholeFile(folder + "/IBSProduct.txt",
                                     "7@Day@x@48@hour@100@0@0@0@0@0@0@0@1031@2@0@172\n"
                                     "7@Red@x@5@pcs@200@3@0@0@0@0@0@0@1040@7@0@0\n"
                                     "7@Blue@x@5@pcs@300@4@0@0@0@0@0@0@1041@7@0@0\n");
        ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
    }
    void TearDown() override {
        Boxes()->DeleteAllMsgBoxes();
        CInGameShopSystem::GetInstance()->SetOpenRequested(false);
        CInGameShopSystem::GetInstance()->SetShopUnavailable();
        g_pHero = m_pSavedHero;
        g_MapManager.WorldActive = m_iSavedWorld;
        g_wShopFileServerPort = m_wSavedPort;
        CInGameShopSystem::GetInstance()->SetBannerVersion(m_wSavedBanner[0], m_wSavedBanner[1], m_wSavedBanner[2]);
        g_HeroAttributes = nullptr;
        std::system(("rm -rf '" + m_Script + "'").c_str());
        framework_test::FrameworkTest::TearDown();
    }
    // A press and release over the HUD's shop button.
    static void ClickShopButton() { ClickAt(489 + 15, 429 + 20); }
    // A box's answer as its button posts it, the tick that handles it and the one that closes the box.
    static void Answer(VORN3B::CNewUIMessageBoxBase* box, int message) {
        Boxes()->PostMsg(box, message);
        Tick();
        Tick();
    }
    // The shop opened as the first test opens it, its requests read.
    void OpenShop(nettest::RequestWire& wire) {
        Receive(ReceiveIGSScriptVersion, {0xC1, 0, 0xD2, 0x0C, 31, 0, 32, 0, static_cast<uint8_t>(m_wVersion),
                                          static_cast<uint8_t>(m_wVersion >> 8)});
        m_Hero.SafeZone = 1;
        ClickShopButton();
        ASSERT_EQ(0x02, NextRequest(wire)[3]);
        Receive(ReceiveIGSOpenResult, {0xC1, 0, 0xD2, 0x02, 0x01});
        ASSERT_EQ(0x01, NextRequest(wire)[3]);
        ASSERT_EQ(0x05, NextRequest(wire)[3]);
        ASSERT_TRUE(CNewUISystem::GetInstance()->IsVisible(66));
        CNewUISystem::GetInstance()->Render();
        Boxes()->DeleteAllMsgBoxes();  // the banner's box
    }
    template <class T>
    static T* Current() {
        return dynamic_cast<T*>(Boxes()->GetCurrentMsgBox());
    }
    static void ClickAt(int x, int y) {
        g_iMouseX = x;
        g_iMouseY = y;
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
    uint16_t m_wSavedBanner[3] = {};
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

    // A hero on the move opens nothing, and is told nothing.
    m_Hero.SafeZone = 1;
    m_Hero.Moving = 1;
    ClickShopButton();
    EXPECT_TRUE(Boxes()->GetMsgBoxes().empty());
    EXPECT_TRUE(NextRequest(wire, 200).empty());
    m_Hero.Moving = 0;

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

// Buy on a package opens its box; its Buy the confirmation, whose OK sends the buy request.
TEST_F(ShopButtonTest, BuyingAWholePackageAndAVariantSendsTheirRequests) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(64));
    OpenShop(wire);
    if (HasFatalFailure()) return;
    struct Case {
        int slot;
        std::vector<uint8_t> request;
        const char* period;
        const char* price;
    } cases[] = {
        // package 500 in category 11, whole (variant 0), item 1031, column 26 = 77; 48 hours are 2 days
        {0, {0xC1, 22, 0xD2, 0x03, 0xF4, 1, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0x07, 0x04, 77, 0, 0, 0}, "2 ", "12,345 C"},
        // package 501's first variant, 3, with that variant's item code 1040
        {1, {0xC1, 22, 0xD2, 0x03, 0xF5, 1, 0, 0, 11, 0, 0, 0, 3, 0, 0, 0, 0x10, 0x04, 77, 0, 0, 0}, "-", "200 C"},
    };
    for (Case& c : cases) {
        ClickAt(162 + c.slot * 122 + 10, 126 + 10);
        auto* chooser = Current<CMsgBoxIGSConfirmBase>();
        ASSERT_NE(chooser, nullptr) << c.slot;
        EXPECT_EQ(c.slot == 0, dynamic_cast<CMsgBoxIGSBuyPackageItem*>(chooser) != nullptr);
        Answer(chooser, VORN3B::MSGBOX_MSG_OK);
        auto* confirm = Current<CMsgBoxIGSBuyConfirm>();
        ASSERT_NE(confirm, nullptr) << c.slot;
        EXPECT_EQ(c.price, confirm->GetPurchase().priceText);
        EXPECT_EQ(0u, confirm->GetPurchase().periodText.find(c.period)) << confirm->GetPurchase().periodText;
        EXPECT_TRUE(NextRequest(wire, 100).empty()) << "nothing is sent before the confirmation";
        Answer(confirm, VORN3B::MSGBOX_MSG_OK);
        EXPECT_EQ(c.request, NextRequest(wire)) << c.slot;
        Tick();
        EXPECT_TRUE(Boxes()->GetMsgBoxes().empty());
    }
}

// The whole package's description scrolls in its list without a band; the variant box lists its products,
// the first checked, and a click on another product makes that one the purchase.
TEST_F(ShopButtonTest, ThePurchaseBoxesListTheDescriptionAndTheProductsAClickChooses) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(67));
    OpenShop(wire);
    if (HasFatalFailure()) return;
    ClickAt(162 + 10, 126 + 10);
    auto* package = Current<CMsgBoxIGSBuyPackageItem>();
    ASSERT_NE(package, nullptr);
    CUIBuyingListBox& description = package->GetDescriptionList();
    ASSERT_EQ(description.GetRowCount(), 2);
    EXPECT_STREQ(description.GetRows().back().Text, "Strong");  // the first line on top
    EXPECT_STREQ(description.GetRows().front().Text, "and red");
    EXPECT_EQ(description.IsShowSelection(), 0);
    textrec::Install();
    package->Render();
    EXPECT_EQ(std::count_if(textrec::Texts().begin(), textrec::Texts().end(),
                            [](const textrec::Text& t) { return t.text == "Strong"; }),
              1)
        << "drawn by the list alone";
    CUIRenderText::GetInstance()->Release();
    ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));
    Boxes()->DeleteAllMsgBoxes();

    ClickAt(162 + 122 + 10, 126 + 10);
    auto* chooser = Current<CMsgBoxIGSBuySelectItem>();
    ASSERT_NE(chooser, nullptr);
    CUIPackCheckBuyingListBox& products = chooser->GetProductList();
    ASSERT_EQ(products.GetRowCount(), 2);
    EXPECT_STREQ(products.GetSelectedRow()->Name, "Red");
    EXPECT_EQ(chooser->GetPurchase().priceText, "200 C");
    CNewUISystem::GetInstance()->Render();
    Boxes()->Render();
    EXPECT_EQ(products.GetRows().back().CheckBox.Checked, 1);
    // A press on the lower line, Blue, as the frame loop reports it to the classic controls.
    g_iMouseX = products.GetX() + 30;
    g_iMouseY = products.GetRowY(0) + 10;
    g_bMouseLeftPressed = true;
    Tick();
    EXPECT_FALSE(g_bMouseLeftPressed) << "the list used up the press";
    g_bMouseLeftPressed = false;
    ASSERT_EQ(chooser, Current<CMsgBoxIGSBuySelectItem>()) << "a click on a product closes nothing";
    EXPECT_STREQ(products.GetSelectedRow()->Name, "Blue");
    EXPECT_EQ(chooser->GetPurchase().priceText, "300 C");
    EXPECT_EQ(chooser->GetItemModelCode(), 1041);
    // The chosen product's price shows under the list.
    textrec::Install();
    Boxes()->Render();
    const std::vector<textrec::Text>& drawn = textrec::Texts();
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const textrec::Text& t) { return t.text == "300 C"; }));
    EXPECT_FALSE(std::any_of(drawn.begin(), drawn.end(), [](const textrec::Text& t) { return t.text == "200 C"; }));
    Answer(chooser, VORN3B::MSGBOX_MSG_OK);
    auto* confirm = Current<CMsgBoxIGSBuyConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->GetPurchase().name, "Blue");
    Answer(confirm, VORN3B::MSGBOX_MSG_OK);
    const std::vector<uint8_t> buy = {0xC1, 22, 0xD2, 0x03, 0xF5, 1, 0, 0, 11, 0, 0, 0, 4, 0, 0, 0, 0x11, 0x04, 77, 0, 0, 0};
    EXPECT_EQ(buy, NextRequest(wire));
}

// The gift box refuses an empty recipient and the hero's own name; another name goes to the confirmation,
// whose OK sends the gift request with the typed name and message.
TEST_F(ShopButtonTest, AGiftNeedsAnotherPlayersNameAndCarriesTheMessage) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(65));
    OpenShop(wire);
    if (HasFatalFailure()) return;
    struct Case {
        const char* recipient;
        int refusal;  // 0: sent
    } cases[] = {{"", 3031}, {"tester", 3032}, {"Tester", 0}};
    for (const Case& c : cases) {
        ClickAt(162 + 10, 126 + 10);
        auto* package = Current<CMsgBoxIGSBuyPackageItem>();
        ASSERT_NE(package, nullptr);
        ASSERT_TRUE(package->GetGiftButton().IsEnabled()) << "kind 184 may be given";
        Answer(package, MSGBOX_MSG_IGS_GIFT);
        auto* gift = Current<CMsgBoxIGSSendGift>();
        ASSERT_NE(gift, nullptr);
        gift->GetMessageBox().SetText("for you");
        gift->GetMessageBox().GiveFocus();
        Tick();
        gift->GetRecipientBox().SetText(c.recipient);
        gift->GetRecipientBox().GiveFocus();
        Tick();
        EXPECT_STREQ(c.recipient, gift->GetRecipient());
        Answer(gift, VORN3B::MSGBOX_MSG_OK);
        if (c.refusal) {
            auto* box = Current<CMsgBoxIGSCommon>();
            ASSERT_NE(box, nullptr) << c.recipient;
            EXPECT_EQ(box->GetText(), g_TextTable.Get(c.refusal));
            EXPECT_TRUE(NextRequest(wire, 100).empty());
            Boxes()->DeleteAllMsgBoxes();
            continue;
        }
        auto* confirm = Current<CMsgBoxIGSSendGiftConfirm>();
        ASSERT_NE(confirm, nullptr);
        Answer(confirm, VORN3B::MSGBOX_MSG_OK);
        const std::vector<uint8_t> sent = NextRequest(wire);
        ASSERT_EQ(237u, sent.size());
        EXPECT_EQ(0x04, sent[3]);
        EXPECT_EQ(std::string("Tester\0\0\0\0\0", 11), std::string(sent.begin() + 26, sent.begin() + 37));
        EXPECT_EQ(std::string("for you"), std::string(reinterpret_cast<const char*>(sent.data() + 37)));
    }
    // A package that may not be given has its Gift button disabled: a click on it does nothing.
    ClickAt(162 + 2 * 122 + 10, 126 + 10);
    auto* plain = Current<CMsgBoxIGSBuyPackageItem>();
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->GetGiftButton().IsEnabled());
    Answer(plain, MSGBOX_MSG_IGS_GIFT);
    EXPECT_EQ(plain, Current<CMsgBoxIGSBuyPackageItem>());
}

// Storage rows from the server; the use button on the chosen row, its box and the confirmation send the use
// request, then the cash request. A row whose product the lists do not hold still completes the page.
TEST_F(ShopButtonTest, UsingAStoredItemSendsTheUseThenTheCashRequest) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(67));
    OpenShop(wire);
    if (HasFatalFailure()) return;
    auto* shop = dynamic_cast<CNewUIInGameShop*>(CNewUISystem::GetInstance()->GetNewUIWindow(66));
    ASSERT_NE(shop, nullptr);
    auto row = [](int32_t storage, int32_t item, int32_t product, int32_t option, uint8_t kind) {
        std::vector<uint8_t> f(33, 0);
        f[0] = 0xC1;
        f[2] = 0xD2;
        f[3] = 0x0D;
        for (int i = 0; i < 4; ++i) {
            f[4 + i] = static_cast<uint8_t>(storage >> (8 * i));
            f[8 + i] = static_cast<uint8_t>(item >> (8 * i));
            f[16 + i] = static_cast<uint8_t>(product >> (8 * i));
            f[20 + i] = static_cast<uint8_t>(option >> (8 * i));
        }
        f[32] = kind;
        return f;
    };
    Receive(ReceiveIGSStorageListInfo, {0xC1, 0, 0xD2, 0x06, 0, 0, 2, 0, 1, 0, 1, 0});
    Receive(ReceiveIGSStorageEntry, row(21, 22, 999, 0, 'P'));  // not in the lists: left out
    EXPECT_TRUE(shop->IsStoragePageIncomplete());
    Receive(ReceiveIGSStorageEntry, row(31, 32, 7, 4, 'p'));
    EXPECT_FALSE(shop->IsStoragePageIncomplete());
    ASSERT_EQ(1, shop->GetStorageListBox().GetRowCount());
    EXPECT_EQ(1, shop->GetStorageListBox().GetSelectLine()) << "the complete page selects its line";
    EXPECT_STREQ("Blue", shop->GetStorageListBox().GetRows().front().Name);

    ClickAt(572 + 10, 396 + 10);
    auto* info = Current<CMsgBoxIGSStorageItemInfo>();
    ASSERT_NE(info, nullptr);
    // The stored item's model is drawn in the message boxes' 3D pass while the box lives, and no longer.
    VORN3B::CNewUI3DRenderMng* models = CNewUISystem::GetInstance()->GetNewUI3DRenderMng();
    const VORN3B::INewUI3DRenderObj* model = info->GetItemModelObject();
    auto drawn = [&] {
        const VORN3B::CNewUI3DCamera* camera = models->FindCamera(VORN3B::UI3D_DEPTH_MSGBOX_AND_PICKED_ITEM);
        return camera && camera->HasRenderObj(model);
    };
    EXPECT_TRUE(drawn());
    EXPECT_EQ(info->GetItemModelCode(), 0x0411);
    Answer(info, VORN3B::MSGBOX_MSG_OK);
    auto* confirm = Current<CMsgBoxIGSUseItemConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(NextRequest(wire, 100).empty());
    Answer(confirm, VORN3B::MSGBOX_MSG_OK);
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 15, 0xD2, 0x0B, 31, 0, 0, 0, 32, 0, 0, 0, 0x11, 0x04, 'p'}), NextRequest(wire));
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 0x04, 0xD2, 0x01}), NextRequest(wire));
    Tick();
    Boxes()->DeleteAllMsgBoxes();
    EXPECT_FALSE(drawn());

    // With no row, the use button only says so.
    Receive(ReceiveIGSStorageListInfo, {0xC1, 0, 0xD2, 0x06, 0, 0, 0, 0, 0, 0, 0, 0});
    Tick();
    Boxes()->DeleteAllMsgBoxes();
    ClickAt(572 + 10, 396 + 10);
    auto* none = Current<CMsgBoxIGSCommon>();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetText(), g_TextTable.Get(3033));
}

// Every box of the purchase and storage chains on its own frame: its background picture over its
// rectangle (the narrow ones their frame's back), its buttons at their places in the button picture,
// its item model registered where it has one.
TEST_F(ShopButtonTest, EachShopBoxStandsOnItsOwnFrameWithItsButtonsInPlace) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(67));
    OpenShop(wire);
    if (HasFatalFailure()) return;
    const std::vector<std::string> lines = {"a", "b", "c"};
    struct Case {
        const char* box;
        std::function<CMsgBoxIGSConfirmBase*()> open;
        int x, y, w, h, back, backW, backH;
        int ok[2], gift[2], cancel[2];
        bool model;
    } cases[] = {
        {"package", [&] { ClickAt(162 + 10, 126 + 10); return Current<CMsgBoxIGSConfirmBase>(); },
         221, 69, 198, 291, 31690, 198, 291, {18, 253}, {74, 253}, {130, 253}, true},
        {"variant", [&] { ClickAt(162 + 122 + 10, 126 + 10); return Current<CMsgBoxIGSConfirmBase>(); },
         213, 41, 215, 346, 31691, 215, 346, {26, 309}, {82, 309}, {138, 309}, true},
        {"buy confirm", [&] {
             auto* b = OpenShopBox<CMsgBoxIGSBuyConfirm>();
             b->Initialize(1031, 500, 11, 0, 77, "Box", "1 C", "-");
             return b; },
         225, 125, 190, 179, 31322, 190, 179, {35, 140}, {-1, -1}, {105, 140}, false},
        {"gift", [&] {
             auto* b = OpenShopBox<CMsgBoxIGSSendGift>();
             b->Initialize(500, 11, 0, 1031, 77, "Box", "1 C", "-");
             return b; },
         215, 81, 210, 267, 31693, 210, 267, {35, 230}, {-1, -1}, {122, 230}, false},
        {"gift confirm", [&] {
             auto* b = OpenShopBox<CMsgBoxIGSSendGiftConfirm>();
             b->Initialize(500, 11, 0, 1031, 77, "Tester", "hi", lines);
             return b; },
         225, 125, 190, 179, 31322, 190, 179, {35, 140}, {-1, -1}, {105, 140}, false},
        {"stored", [&] {
             auto* b = OpenShopBox<CMsgBoxIGSStorageItemInfo>();
             b->Initialize(1, 2, 1031, 'P', "Box", "1", "-");
             return b; },
         215, 113, 210, 202, 31696, 210, 202, {43, 168}, {-1, -1}, {115, 168}, true},
        {"gift stored", [&] {
             auto* b = OpenShopBox<CMsgBoxIGSGiftStorageItemInfo>();
             b->Initialize(1, 2, 1031, 'G', "Friend", "hello", "Box", "1", "-");
             return b; },
         215, 61, 210, 306, 31697, 210, 306, {43, 270}, {-1, -1}, {115, 270}, true},
        {"use", [&] {
             auto* b = OpenShopBox<CMsgBoxIGSUseItemConfirm>();
             b->Initialize(1, 2, 1031, 'P', "Box");
             return b; },
         225, 125, 190, 179, 31322, 190, 179, {33, 140}, {-1, -1}, {105, 140}, false},
        {"buff warning", [&] {
             auto* b = OpenShopBox<CMsgBoxIGSUseBuffConfirm>();
             b->Initialize(1, 2, 1031, 'P', "Box", "Might");
             return b; },
         225, 135, 190, 159, 31322, 190, 159, {33, 120}, {-1, -1}, {105, 120}, false},
    };
    VORN3B::CNewUI3DRenderMng* models = CNewUISystem::GetInstance()->GetNewUI3DRenderMng();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        CMsgBoxIGSConfirmBase* box = c.open();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetX(), c.x);
        EXPECT_EQ(box->GetY(), c.y);
        EXPECT_EQ(box->GetWidth(), c.w);
        EXPECT_EQ(box->GetHeight(), c.h);
        const double back = framework_test::TextureName(c.back), button = framework_test::TextureName(31689);
        EXPECT_GT(back, 0) << "picture " << c.back << " loaded";
        glrec::Clear();
        ResetRenderStateCache();  // every picture bound anew, so each quad tells its texture
        box->Render();
        const std::vector<framework_test::Quad> quads = framework_test::RecordedQuads();
        auto drawn = [&](double texture, int x, int y, int w, int h) {
            return std::any_of(quads.begin(), quads.end(), [&](const framework_test::Quad& q) {
                return q.texture == texture && q.x == x && q.y == y && q.w == w && q.h == h;
            });
        };
        EXPECT_TRUE(drawn(back, c.x, c.y, c.backW, c.backH)) << "its background";
        EXPECT_TRUE(drawn(button, c.x + c.ok[0], c.y + c.ok[1], 52, 26)) << "OK";
        EXPECT_TRUE(drawn(button, c.x + c.cancel[0], c.y + c.cancel[1], 52, 26)) << "Cancel";
        EXPECT_EQ(box->HasGiftButton(), c.gift[0] >= 0);
        if (c.gift[0] >= 0) { EXPECT_TRUE(drawn(button, c.x + c.gift[0], c.y + c.gift[1], 52, 26)) << "Gift"; }
        const VORN3B::CNewUI3DCamera* camera = models->FindCamera(VORN3B::UI3D_DEPTH_MSGBOX_AND_PICKED_ITEM);
        EXPECT_EQ(c.model, camera && camera->HasRenderObj(box->GetItemModelObject()));
        // A click on Cancel closes the box and sends nothing.
        g_iMouseX = c.x + c.cancel[0] + 5;
        g_iMouseY = c.y + c.cancel[1] + 5;
        Answer(box, VORN3B::MSGBOX_MSG_LEFT_CLICK);
        Tick();
        EXPECT_TRUE(Boxes()->GetMsgBoxes().empty());
        EXPECT_TRUE(NextRequest(wire, 50).empty());
        Boxes()->DeleteAllMsgBoxes();
    }
}

// The package box's name, price and description list stand where its frame leaves them room, the variant
// box's product list and first model too; the gift box writes its texts in their places.
TEST_F(ShopButtonTest, ThePurchaseAndGiftBoxesPlaceTheirTextsAndListsOnTheirFrames) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(68));
    OpenShop(wire);
    if (HasFatalFailure()) return;
    ClickAt(162 + 10, 126 + 10);
    auto* package = Current<CMsgBoxIGSBuyPackageItem>();
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->GetDescriptionList().GetX(), 221 + 14);
    EXPECT_EQ(package->GetDescriptionList().GetY(), 69 + 216);
    textrec::Install();
    package->Render();
    auto text = [](const std::string& t) {
        for (const textrec::Text& d : textrec::Texts())
            if (d.text == t) return d;
        return textrec::Text{-1, -1, 0, 0, "", 0, nullptr, 0, 0};
    };
    EXPECT_EQ(text("Box").x, 221);
    EXPECT_EQ(text("Box").y, 69 + 100);
    EXPECT_EQ(text("Box").colour, textrec::Rgba(247, 186, 0));
    EXPECT_EQ(text("12,345 C").x, 221 + 118);
    EXPECT_EQ(text("12,345 C").y, 69 + 229);
    EXPECT_EQ(text("12,345 C").alignment, 4);
    EXPECT_EQ(text("Strong").x, 221 + 14 + 3) << "the description drawn by its list box";
    Boxes()->DeleteAllMsgBoxes();
    CUIRenderText::GetInstance()->Release();
    ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));

    ClickAt(162 + 122 + 10, 126 + 10);
    auto* variants = Current<CMsgBoxIGSBuySelectItem>();
    ASSERT_NE(variants, nullptr);
    EXPECT_EQ(variants->GetProductList().GetX(), 213 + 17);
    EXPECT_EQ(variants->GetProductList().GetY(), 41 + 277);
    EXPECT_EQ(variants->GetItemModelCode(), 1040) << "the first product's model";
    Boxes()->DeleteAllMsgBoxes();

    auto* gift = OpenShopBox<CMsgBoxIGSSendGift>();
    ASSERT_NE(gift, nullptr);
    gift->Initialize(500, 11, 0, 1031, 77, "Box", "12,345 C", "2 day");
    EXPECT_EQ(gift->GetRecipientBox().GetX(), 215 + 120);
    EXPECT_EQ(gift->GetRecipientBox().GetY(), 81 + 87);
    EXPECT_EQ(gift->GetMessageBox().GetX(), 215 + 22);
    EXPECT_EQ(gift->GetMessageBox().GetY(), 81 + 126);
    EXPECT_TRUE(gift->GetRecipientBox().HaveFocus());
    const std::vector<std::string> notice = gift->GetNoticeLines();
    ASSERT_FALSE(notice.empty());
    textrec::Install();
    gift->Render();
    struct Row {
        std::string text;
        int x, y, width, alignment;
        uint32_t colour;
    } expected[] = {
        {g_TextTable.Get(2916), 215, 81 + 10, 210, 3, textrec::Rgba(255, 255, 255)},
        {g_TextTable.Get(2918), 215 + 28, 81 + 87, 100, 1, textrec::Rgba(255, 255, 255)},
        {g_TextTable.Get(2919), 215, 81 + 110, 210, 3, textrec::Rgba(0, 0, 0)},
        {FormatTextName(g_TextTable.GetText(3037), "Box"), 215 + 30, 81 + 38, 143, 1, textrec::Rgba(247, 186, 0)},
        {FormatTextName(g_TextTable.GetText(3038), "12,345 C"), 215 + 30, 81 + 50, 143, 1, textrec::Rgba(247, 186, 0)},
        {FormatTextName(g_TextTable.GetText(3039), "2 day"), 215 + 30, 81 + 62, 143, 1, textrec::Rgba(247, 186, 0)},
        {notice[0], 215, 81 + 205, 210, 3, textrec::Rgba(255, 255, 255)},
    };
    // In drawing order: the title, the label, the line over the message, the three lines, the notice.
    const std::vector<textrec::Text>& drawn = textrec::Texts();
    ASSERT_GE(drawn.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Row& r = expected[i];
        SCOPED_TRACE(r.text);
        const textrec::Text& d = drawn[i];
        EXPECT_EQ(d.text, r.text);        EXPECT_EQ(d.colour, r.colour);
    }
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

// A set that does not load names its version and the failing step in its own text, which is the format.
TEST_F(ShopButtonTest, ALoadFailureFillsItsTextWithTheVersionAndTheMessage) {
    test_support::ScopedTexts texts;
    texts.Set(3030, "Banner %d.%d.%d: %s");
    const uint16_t* v = CInGameShopSystem::GetInstance()->GetBannerVersion();
    const std::string head =
        "Banner " + std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + ": ";
    EXPECT_FALSE(CInGameShopSystem::GetInstance()->BannerDownload());
    auto* box = Current<CMsgBoxIGSCommon>();
    ASSERT_NE(box, nullptr);
    const std::string& text = box->GetText();
    EXPECT_EQ(text.rfind(head, 0), 0u) << text;
    EXPECT_GT(text.size(), head.size()) << "the message follows";
    EXPECT_EQ(text.find('%'), std::string::npos) << text;
}

// The notice box keeps its narrow frame's width and grows a row for each line past three, its lines
// higher up as it grows and its OK button on its bottom band; Esc and a click beside the button leave
// it open, Enter closes it.
TEST_F(ShopButtonTest, TheNoticeBoxGrowsWithItsLinesAndOnlyItsOkClosesIt) {
    struct Case {
        const char* text;
        int lines, height, top;
    } cases[] = {
        {"One line.", 1, 109, 50},
        {"one#two#three", 3, 109, 40},
        {"one#two#three#four#five", 5, 129, 40},
        {"1#2#3#4#5#6#7#8#9", 7, 149, 40},  // cut at the seven lines it keeps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        OpenShopCommonBoxText(3028, c.text);
        auto* box = Current<CMsgBoxIGSCommon>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetTitle(), g_TextTable.Get(3028));
        EXPECT_EQ(box->GetLineCount(), c.lines);
        EXPECT_EQ(box->GetLine(0)[0], ' ') << "each piece behind a blank";
        EXPECT_EQ(box->GetX(), 225);
        EXPECT_EQ(box->GetY(), 160);
        EXPECT_EQ(box->GetWidth(), 190);
        EXPECT_EQ(box->GetHeight(), c.height);
        EXPECT_EQ(box->GetLinesTop(), c.top);
        EXPECT_EQ(box->GetOkButton().GetX(), 225 + 69);
        EXPECT_EQ(box->GetOkButton().GetY(), 160 + c.height - 31);
        EXPECT_EQ(box->GetOkButton().GetText(), g_TextTable.Get(228));
        Boxes()->DeleteAllMsgBoxes();
    }
    OpenShopCommonBoxText(3028, "Stay a while.");
    auto* box = Current<CMsgBoxIGSCommon>();
    ASSERT_NE(box, nullptr);
    Answer(box, VORN3B::MSGBOX_MSG_CANCEL);
    EXPECT_EQ(Current<CMsgBoxIGSCommon>(), box) << "Esc leaves it open";
    ClickAt(225 + 10, 160 + 10);
    EXPECT_EQ(Current<CMsgBoxIGSCommon>(), box) << "a click beside the button";
    Answer(box, VORN3B::MSGBOX_MSG_OK);
    EXPECT_TRUE(Boxes()->GetMsgBoxes().empty());
}

}  // namespace
