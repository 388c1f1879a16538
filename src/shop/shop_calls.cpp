// The shop's side of the calls from the receive handlers and the HUD: the state and the window they reach.
#include "receive/upcalls.h"
#include "shop/in_game_shop.h"
#include "shop/in_game_shop_system.h"
#include "shop/shop_requests.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud/main_frame_window.h"
#include "ui/windows/upcalls.h"

namespace {

CNewUIInGameShop* ShopWindow() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? dynamic_cast<CNewUIInGameShop*>(ui->GetNewUIWindow(66)) : nullptr;
}

CInGameShopSystem* Shop() { return CInGameShopSystem::GetInstance(); }

}  // namespace

void SendRequestIGSFirstStoragePage() {
    CNewUIInGameShop* window = ShopWindow();
    SendRequestIGSStorageList(1, window ? window->GetStorageKindCode() : 'S');
}

void SendRequestIGSCurrentStoragePage() {
    if (CNewUIInGameShop* window = ShopWindow()) window->SendRequestStorageList();
}

void SetIGSCashValues(double value1, double value2, double value3, double value4, double value5) {
    Shop()->SetCashValue1(value1);
    Shop()->SetCashValue2(value2);
    Shop()->SetCashValue3(value3);
    Shop()->SetCashValue4(value4);
    Shop()->SetCashValue5(value5);
}

void ClearIGSOpenRequest() { Shop()->SetOpenRequested(false); }

void ShowInGameShopWindow() {
    if (CNewUISystem* ui = CNewUISystem::GetInstance()) ui->Show(66);
}

void SetIGSScriptVersion(uint16_t v1, uint16_t v2, uint16_t v3) {
    Shop()->SetScriptVersion(v1, v2, v3);
    Shop()->SetShopAvailable();
}

void SetIGSBannerVersion(uint16_t v1, uint16_t v2, uint16_t v3) { Shop()->SetBannerVersion(v1, v2, v3); }

bool IsIGSShopOpen() { return Shop()->IsShopAvailable(); }

void SetIGSStorageListInfo(int first, int rowCount, int pageCount, int currentPage) {
    if (CNewUIInGameShop* window = ShopWindow()) window->SetStorageListInfo(first, rowCount, pageCount, currentPage);
}

void AddIGSStorageItem(int32_t v1, int32_t v2, int32_t v3, int32_t package, int32_t product, int32_t cash,
                       uint8_t kind, const char* sender, const char* message) {
    if (CNewUIInGameShop* window = ShopWindow()) {
        window->AddStorageItem(v1, v2, v3, package, product, cash, kind, sender, message);
    }
}

void SetIGSServerPackageCount(int count) { Shop()->SetServerPackageCount(count); }

void AddIGSServerPackages(const int32_t* packages, int count) { Shop()->AddServerPackages(packages, count); }

// The opening or closing once the script set is loaded.
static bool ToggleLoadedShop() {
    CInGameShopSystem* shop = Shop();
    // Both openers hand a freshly loaded banner to the window: the button's first opening shows it too.
    if (shop->IsBannerDownload() && shop->BannerDownload()) {
        if (CNewUIInGameShop* window = ShopWindow()) window->SetBanner(shop->GetBannerImagePath(), shop->GetBannerLinkUrl());
    }
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui && ui->IsVisible(66)) {
        SendRequestIGSOpen(1);
        ui->Hide(66);
        return true;
    }
    // An answer still awaited: the click is taken, nothing goes out again.
    if (shop->IsOpenRequested()) return true;
    SendRequestIGSOpen(0);
    shop->SetOpenRequested(true);
    if (CNewUIMainFrameWindow* frame = GetNewUIMainFrameWindow()) frame->SetMenuButtonState(0, 1);
    return true;
}

bool ToggleInGameShop() {
    if (!CNewUIInGameShop::IsInGameShopOpen()) return false;
    CInGameShopSystem* shop = Shop();
    // A list file still being opened again: the press is taken, the tick that opens it goes on.
    if (shop->IsListRetryPending()) return true;
    if (shop->IsScriptDownload() && !shop->ScriptDownload()) return shop->IsListRetryPending();
    return ToggleLoadedShop();
}

void ProcessInGameShop() {
    if (Shop()->RetryListFiles() && CNewUIInGameShop::IsInGameShopOpen()) ToggleLoadedShop();
}

bool PressInGameShopButton() { return ToggleInGameShop(); }

bool PressInGameShopKey() { return ToggleInGameShop(); }
