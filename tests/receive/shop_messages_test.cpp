// The shop's messages: result boxes and the requests after a success, the cash values, the open
// answer, the storage header and rows, versions and the server-listed packages.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fakes/fake_calls.h"
#include "receive/shop_handlers.h"

// Opens or closes the fake shop, which decides whether storage and gift rows are taken. It is
// declared by hand, so a change of its parameter elsewhere shows up only when linking.
void SetFakeIGSShopOpen(bool open);

namespace {

// The length is kept in one byte, so a frame may have at most 255 bytes; the largest here has 244.
// Bytes not filled in later stay zero.
std::vector<uint8_t> Frame(uint8_t sub, size_t size) {
    std::vector<uint8_t> f(size, 0);
    f[0] = 0xC1;
    f[1] = static_cast<uint8_t>(size);
    f[2] = 0xD2;
    f[3] = sub;
    return f;
}

// Copies the double's bits into an integer and writes them low byte first. Going byte by byte also
// allows offsets that are not a multiple of 8, such as 5.
void PutDouble(std::vector<uint8_t>& f, size_t at, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    for (int i = 0; i < 8; ++i) f[at + i] = static_cast<uint8_t>(bits >> (8 * i));
}

void PutInt(std::vector<uint8_t>& f, size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

using Handler = void (*)(const uint8_t*);

// One result code and the complete list of calls it must cause, in order.
struct ResultCase {
    Handler handler;
    uint8_t sub;
    uint8_t code;
    std::vector<std::string> calls;
};

// Box 2945,890 is the answer to a code the handler does not know. The codes are each handler's
// own: 10 is unknown to the buy result but has its own text for a gift. After a purchase the first
// storage page is requested, after using an item the current one.
TEST(ShopMessages, ResultCodesOpenTheirBoxAndOnlySuccessSendsTheFollowUps) {
    const ResultCase cases[] = {
        {ReceiveIGSBuyResult, 3, 0,
         {"OpenShopCommonBox 2900,2901", "SendRequestIGSCashPoint", "SendRequestIGSFirstStoragePage"}},
        {ReceiveIGSBuyResult, 3, 9, {"OpenShopCommonBox 2902,3264"}},
        {ReceiveIGSBuyResult, 3, 0xFF, {"OpenShopCommonBox 2902,2954"}},
        {ReceiveIGSBuyResult, 3, 0xFE, {"OpenShopCommonBox 2902,2953"}},
        {ReceiveIGSBuyResult, 3, 10, {"OpenShopCommonBox 2945,890"}},
        {ReceiveIGSGiftResult, 4, 0, {"OpenShopCommonBox 2910,2911", "SendRequestIGSCashPoint"}},
        {ReceiveIGSGiftResult, 4, 6, {"OpenShopCommonBox 2945,2958"}},
        {ReceiveIGSGiftResult, 4, 10, {"OpenShopCommonBox 2912,3264"}},
        {ReceiveIGSGiftResult, 4, 20, {"OpenShopCommonBox 2912,3263"}},
        {ReceiveIGSGiftResult, 4, 0xFF, {"OpenShopCommonBox 2912,2954"}},
        {ReceiveIGSGiftResult, 4, 11, {"OpenShopCommonBox 2945,890"}},
        {ReceiveIGSUseItemResult, 0x0B, 0, {"OpenShopCommonBox 2924,2925", "SendRequestIGSCurrentStoragePage"}},
        {ReceiveIGSUseItemResult, 0x0B, 22, {"OpenShopCommonBox 2928,3036"}},
        {ReceiveIGSUseItemResult, 0x0B, 0xFE, {"OpenShopCommonBox 2928,2967"}},
        {ReceiveIGSUseItemResult, 0x0B, 5, {"OpenShopCommonBox 2945,890"}},
    };
    for (const ResultCase& c : cases) {
        // The recording grows with every case, so its length is noted to compare only the calls
        // this case adds.
        const size_t before = fakes::Calls().size();
        std::vector<uint8_t> f = Frame(c.sub, 5);
        f[4] = c.code;
        c.handler(f.data());
        const std::vector<std::string> seen(fakes::Calls().begin() + static_cast<long>(before), fakes::Calls().end());
        EXPECT_EQ(seen, c.calls) << "sub " << int(c.sub) << " code " << int(c.code);
    }
}

// The setter's order is not the frame's: it takes offsets 5, 29, 37, 13 and 21, which is why the
// values are laid out as 1, 4, 5, 2, 3. The last double ends at 45, so 44 bytes are one too few.
TEST(ShopMessages, CashValuesGoToTheirSettersByOffset) {
    std::vector<uint8_t> f = Frame(1, 45);
    const double at[5] = {1, 4, 5, 2, 3};  // offsets 5, 13, 21, 29, 37
    for (int i = 0; i < 5; ++i) PutDouble(f, 5 + 8 * i, at[i]);
    ReceiveIGSCashPoint(f.data());
    EXPECT_EQ(fakes::Calls().back(), "SetIGSCashValues 1,2,3,4,5");
    const size_t before = fakes::Calls().size();
    std::vector<uint8_t> shortFrame = Frame(1, 44);
    ReceiveIGSCashPoint(shortFrame.data());
    EXPECT_EQ(fakes::Count("SetIGSCashValues"), 1) << "a short frame sets nothing";
    EXPECT_EQ(fakes::Calls().size(), before);
}

TEST(ShopMessages, OpenAnswerClearsTheRequestAndOpensOnlyWhenAllowed) {
    std::vector<uint8_t> f = Frame(2, 5);
    ReceiveIGSOpenResult(f.data());
    // Compares the whole recording, so it must be empty when the test begins.
    EXPECT_EQ(fakes::Calls(), std::vector<std::string>{"ClearIGSOpenRequest"});
    f[4] = 7;
    ReceiveIGSOpenResult(f.data());
    // The first entry is still from the refused answer. For the allowed one the request is cleared
    // and both queries are sent before the window is shown.
    const std::vector<std::string> expected = {"ClearIGSOpenRequest", "ClearIGSOpenRequest", "SendRequestIGSCashPoint",
                                               "SendRequestIGSFirstStoragePage", "ShowInGameShopWindow"};
    EXPECT_EQ(fakes::Calls(), expected);
}

// Converting a double outside the int32 range is undefined in C++, so the limits have to be
// applied before the cast. NaN compares false with everything and needs its own answer, 0.
TEST(ShopMessages, CashAmountTruncatesTowardZeroAndStaysInsideInt32) {
    const struct {
        double amount;
        int32_t expected;
    } cases[] = {
        {1999.9, 1999}, {-3.7, -3}, {0.0, 0}, {2147483647.0, INT32_MAX}, {1e12, INT32_MAX},
        {-2147483648.0, INT32_MIN}, {-1e12, INT32_MIN}, {NAN, 0}, {INFINITY, INT32_MAX}, {-INFINITY, INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(CashAmountToInt(c.amount), c.expected) << c.amount;
}

// Five integers fill offsets 4 to 23, the amount 24 to 31 and the type letter 32, where 'c'
// arrives as 99. The first call relies on the fake shop starting closed.
TEST(ShopMessages, StorageRowsAreDroppedWhileTheShopIsClosed) {
    std::vector<uint8_t> f = Frame(0x0D, 33);
    for (int i = 0; i < 5; ++i) PutInt(f, 4 + 4 * i, 10 + i);
    PutDouble(f, 24, -3.7);
    f[32] = 'c';
    ReceiveIGSStorageEntry(f.data());
    EXPECT_EQ(fakes::Count("AddIGSStorageItem"), 0);
    SetFakeIGSShopOpen(true);
    ReceiveIGSStorageEntry(f.data());
    EXPECT_EQ(fakes::Calls().back(), "AddIGSStorageItem 10,11,12,13,14,-3,99");
}

TEST(ShopMessages, GiftRowsCarryTheSenderAtMostTenCharactersAndTheMessage) {
    SetFakeIGSShopOpen(true);
    std::vector<uint8_t> f = Frame(0x0E, 244);
    f[1] = 244;
    PutDouble(f, 24, 1999.9);
    f[32] = 'P';
    // The sender's field is offsets 33 to 43. Filled with eleven letters it has no end mark, so a
    // reader without a limit would run on into the message at 44.
    std::memset(&f[33], 'N', 11);  // no zero in the sender's field
    std::memcpy(&f[44], "hello", 5);
    ReceiveIGSGiftEntry(f.data());
    EXPECT_EQ(fakes::Calls().back(), "AddIGSStorageItem 0,0,0,0,0,1999,80 'NNNNNNNNNN' 'hello'");
}

TEST(ShopMessages, StorageHeaderHandsThePageCountBeforeTheCurrentPage) {
    std::vector<uint8_t> f = Frame(6, 12);
    const uint8_t words[] = {9, 0, 4, 0, 2, 0, 3, 0};  // first, rows, current page, page count
    std::memcpy(&f[4], words, sizeof(words));
    ReceiveIGSStorageListInfo(f.data());
    // The frame holds the current page 2 before the page count 3; the call receives them the other
    // way round.
    EXPECT_EQ(fakes::Calls().back(), "SetIGSStorageListInfo 9,4,3,2");
}

TEST(ShopMessages, VersionsAndServerPackagesReachTheShop) {
    std::vector<uint8_t> v = Frame(0x0C, 10);
    // Three 16-bit numbers, low byte first: the middle one is 2 + 1 * 256 = 258, which a reader
    // with the bytes swapped would get wrong.
    const uint8_t version[] = {1, 0, 2, 1, 3, 0};
    std::memcpy(&v[4], version, sizeof(version));
    ReceiveIGSScriptVersion(v.data());
    v[3] = 0x15;
    ReceiveIGSBannerVersion(v.data());
    std::vector<uint8_t> count = Frame(0x13, 6);
    count[4] = 3;
    ReceiveIGSPackageCount(count.data());
    std::vector<uint8_t> list = Frame(0x14, 40);
    // Nine integers from offset 4 end exactly at 40, the frame's full length.
    for (int i = 0; i < 9; ++i) PutInt(list, 4 + 4 * i, 100 + i);
    ReceiveIGSPackageList(list.data());
    const std::vector<std::string> expected = {"SetIGSScriptVersion 1,258,3", "SetIGSBannerVersion 1,258,3",
                                               "SetIGSServerPackageCount 3",
                                               "AddIGSServerPackages 100,101,102,103,104,105,106,107,108"};
    EXPECT_EQ(fakes::Calls(), expected);
}

}  // namespace
