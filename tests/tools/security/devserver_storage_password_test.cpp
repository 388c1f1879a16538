// The warehouse lock's password is compared off the server's loop, as a login's is, and past five wrong
// ones the account's tries are refused uncompared, from a new connection too.
#include "../devserver_hero.h"
#include "devserver/items/shop_requests.h"
#include "devserver/items/storage_lock.h"
#include "devserver/items/storage_requests.h"
#include "devserver/store/storage_lock_store.h"

namespace {

class StoragePassword : public DevServerHero {
protected:
    static void Request(bool (*handler)(int, PacketReader&), std::vector<uint8_t> fields) {
        PacketReader r(fields.data(), fields.size());
        ASSERT_TRUE(handler(0, r));
    }
    static void Open() { Request(OnTalk, {kKeeper >> 8, kKeeper & 0xFF}); }
    static void SendLock(uint8_t mode, uint16_t pin, const std::string& password) {
        std::vector<uint8_t> fields = {mode, static_cast<uint8_t>(pin), static_cast<uint8_t>(pin >> 8)};
        fields.resize(3 + 20);
        std::copy(password.begin(), password.end(), fields.begin() + 3);
        Request(OnStorageLock, fields);
    }
    // The lock answers sent to slot 0, their results.
    static std::vector<int> Results() {
        std::vector<int> out;
        for (const auto& f : SentOf(0x83)) out.push_back(f.size() == 6u ? f[3] : -1);
        return out;
    }
    void Lock() {
        ASSERT_TRUE(InsertDevItem("Fighter", {12, 0, 0, 22}));
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        Open();
        Move(0, 12, 2, 0);
        s_Sent.clear();
        SendLock(1, 1234, "oak");
        ASSERT_EQ(Results(), std::vector<int>{1});
    }
};

TEST_F(StoragePassword, ThePasswordIsComparedOffTheLoopAndItsAnswerComesAfter) {
    ASSERT_NO_FATAL_FAILURE(Lock());
    s_Sent.clear();
    SendLock(2, 0, "oak");
    EXPECT_TRUE(Results().empty()) << "compared on the server's loop";
    EXPECT_TRUE(DevSecretAsidePending(0));
    // A second try while the first is compared is refused, uncompared.
    SendLock(2, 0, "elm");
    EXPECT_EQ(Results(), std::vector<int>{13});
    AwaitAsideSecrets();
    EXPECT_EQ(Results(), (std::vector<int>{13, 0}));
    DevStorageLock lock;
    EXPECT_FALSE(LoadDevStorageLock("fighter", &lock)) << "the right password took the lock off";
    // A connection that closes while its password is compared gets no answer, and its slot's next
    // connection no one else's.
    s_Sent.clear();
    SendLock(1, 1234, "oak");
    SendLock(2, 0, "oak");
    ASSERT_TRUE(DevSecretAsidePending(0));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    EXPECT_FALSE(DevSecretAsidePending(0));
    s_Sent.clear();
    for (int i = 0; i < 50; ++i) {
        TakeFinishedDevLogins(platform::GetTickCount());
        platform::SleepMs(1);
    }
    EXPECT_TRUE(Results().empty());
    EXPECT_TRUE(LoadDevStorageLock("fighter", &lock));
}

TEST_F(StoragePassword, PastFiveWrongPasswordsTheAccountsTriesAreRefusedUncompared) {
    ASSERT_NO_FATAL_FAILURE(Lock());
    s_Sent.clear();
    for (int i = 0; i < DEV_STORAGE_PIN_TRIES; ++i) {
        SendLock(2, 0, "elm" + std::to_string(i));
        AwaitAsideSecrets();
    }
    EXPECT_EQ(Results(), std::vector<int>(DEV_STORAGE_PIN_TRIES, 11));
    // From this connection and from the account's next one, the right password as well.
    for (bool reconnect : {false, true}) {
        SCOPED_TRACE(reconnect ? "a new connection" : "the same connection");
        if (reconnect) {
            ASSERT_NO_FATAL_FAILURE(Reconnect());
            Open();
        }
        for (const char* password : {"ash", "oak"}) {
            s_Sent.clear();
            SendLock(2, 0, password);
            EXPECT_FALSE(DevSecretAsidePending(0)) << password << " compared";
            EXPECT_EQ(Results(), std::vector<int>{13}) << password;
        }
    }
    DevStorageLock lock;
    EXPECT_TRUE(LoadDevStorageLock("fighter", &lock));
}

}  // namespace
