// The shop's definitions of the receive handlers' upward calls, for programs that do not link it.
#include <cstdio>
#include <string>

#include "fakes/fake_calls.h"
#include "receive/upcalls.h"

namespace {

// Stands in for the shop by turning each command from the receive handlers into one recorded call,
// its arguments flattened to text that a test can compare. Nothing is kept from those calls. The
// open flag is the only state: a test sets it, IsIGSShopOpen answers it without recording, and the
// reset hook closes the shop again.
bool g_bShopOpen = false;
const fakes::ResetHook kReset([] { g_bShopOpen = false; });

// The comma depends on the text so far, which is empty only before the first value, so {1, 0, 2}
// gives "1,0,2".
std::string Join(std::initializer_list<long long> values) {
    std::string text;
    for (long long v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

}  // namespace

// Whether the fake shop takes storage rows; reset to false before each test.
void SetFakeIGSShopOpen(bool open) { g_bShopOpen = open; }

void SendRequestIGSCashPoint() { fakes::Record("SendRequestIGSCashPoint"); }
void SendRequestIGSFirstStoragePage() { fakes::Record("SendRequestIGSFirstStoragePage"); }
void SendRequestIGSCurrentStoragePage() { fakes::Record("SendRequestIGSCurrentStoragePage"); }

void SetIGSCashValues(double value1, double value2, double value3, double value4, double value5) {
    char text[160];
    // %g drops trailing zeros and keeps six significant digits: 1500.0 is recorded as "1500", but
    // 1234567.0 as "1.23457e+06".
    std::snprintf(text, sizeof(text), "%g,%g,%g,%g,%g", value1, value2, value3, value4, value5);
    fakes::Record("SetIGSCashValues", text);
}

void ClearIGSOpenRequest() { fakes::Record("ClearIGSOpenRequest"); }
void ShowInGameShopWindow() { fakes::Record("ShowInGameShopWindow"); }
void SetIGSScriptVersion(uint16_t v1, uint16_t v2, uint16_t v3) { fakes::Record("SetIGSScriptVersion", Join({v1, v2, v3})); }
void SetIGSBannerVersion(uint16_t v1, uint16_t v2, uint16_t v3) { fakes::Record("SetIGSBannerVersion", Join({v1, v2, v3})); }
bool IsIGSShopOpen() { return g_bShopOpen; }

void SetIGSStorageListInfo(int first, int rowCount, int pageCount, int currentPage) {
    fakes::Record("SetIGSStorageListInfo", Join({first, rowCount, pageCount, currentPage}));
}

void AddIGSStorageItem(int32_t v1, int32_t v2, int32_t v3, int32_t package, int32_t product, int32_t cash,
                       uint8_t kind, const char* sender, const char* message) {
    std::string text = Join({v1, v2, v3, package, product, cash, kind});
    // A null sender leaves just the seven numbers. With a sender, message is read too and must not
    // be null, giving for example "1,2,3,4,5,6,7 'Ann' 'Hi'".
    if (sender) text += std::string(" '") + sender + "' '" + message + "'";
    fakes::Record("AddIGSStorageItem", text);
}

void SetIGSServerPackageCount(int count) { fakes::Record("SetIGSServerPackageCount", std::to_string(count)); }

void AddIGSServerPackages(const int32_t* packages, int count) {
    std::string text;
    // A count of zero or less reads nothing from packages and records an empty text.
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + std::to_string(packages[i]);
    fakes::Record("AddIGSServerPackages", text);
}
