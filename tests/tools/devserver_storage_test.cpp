// The dev server's warehouse: opened at its keeper, items moved in, about and out by the grid rules, zen
// deposited and withdrawn, each stored before its answer and still there after a restart.
#include "devserver_hero.h"

#include "devserver/items/shop_requests.h"
#include "devserver/items/storage_lock.h"
#include "devserver/items/storage_requests.h"
#include "devserver/store/storage_lock_store.h"

namespace {

constexpr int kShortBlade = 0;  // one cell wide, three high
constexpr int kDraught = 14 * 512 + 3;

class DevServerStorage : public DevServerHero {
protected:
    static void Request(bool (*handler)(int, PacketReader&), std::vector<uint8_t> fields) {
        PacketReader r(fields.data(), fields.size());
        ASSERT_TRUE(handler(0, r));
    }
    static void Open() { Request(OnTalk, {kKeeper >> 8, kKeeper & 0xFF}); }
    static void Move(uint8_t fromWindow, uint8_t from, uint8_t toWindow, uint8_t to) {
        uint8_t fields[16] = {fromWindow, from};
        fields[14] = toWindow;
        fields[15] = to;
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnEquipmentMove(0, r));
    }
    static void Lock(uint8_t mode, uint16_t pin, const std::string& password) {
        std::vector<uint8_t> fields = {mode, static_cast<uint8_t>(pin), static_cast<uint8_t>(pin >> 8)};
        fields.resize(3 + 20);
        std::copy(password.begin(), password.end(), fields.begin() + 3);
        Request(OnStorageLock, fields);
        AwaitAsideSecrets();
    }
    // The last lock answer's result, -1 for none.
    static int LockResult() {
        const auto answers = SentOf(0x83);
        if (answers.empty()) return -1;
        EXPECT_EQ(answers.back().size(), 6u);
        return answers.back().size() == 6u ? answers.back()[3] : -1;
    }
    // The storage as {cell, type} now.
    static std::vector<std::vector<int>> Kept() {
        std::vector<std::vector<int>> out;
        for (const DevStoredItem& i : LoadDevStorage("fighter")) out.push_back({i.place, i.type});
        return out;
    }
};

TEST_F(DevServerStorage, ItemsGoInAndOutByTheGridRulesEachStoredBeforeItsAnswer) {
    ASSERT_TRUE(InsertDevItem("Fighter", {12, kShortBlade, 0, 22}));
    ASSERT_TRUE(InsertDevItem("Fighter", {15, kDraught, 0, 3}));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    s_Sent.clear();
    Move(0, 12, 2, 0);
    EXPECT_EQ(SentOf(0x24).back(), PaddedAnswer(0x24, {0xFF}, 17)) << "moved with no warehouse open";
    Open();
    EXPECT_EQ(SentOf(0x30).back(), (std::vector<uint8_t>{0xC1, 6, 0x30, 2, 0, 0}));
    struct Step {
        uint8_t fromWindow, from, toWindow, to;
        int answerWindow;  // -1: refused
        std::vector<std::vector<int>> kept, carried;  // {cell or wire slot, type} after it
    };
    const std::vector<std::vector<int>> bag = {{12, kShortBlade}, {15, kDraught}};
    const Step steps[] = {
        {0, 12, 2, 0, 2, {{0, kShortBlade}}, {{15, kDraught}}},
        {2, 0, 2, 1, 2, {{1, kShortBlade}}, {{15, kDraught}}},
        {0, 15, 2, 9, -1, {{1, kShortBlade}}, {{15, kDraught}}},    // under the blade
        {0, 15, 2, 120, -1, {{1, kShortBlade}}, {{15, kDraught}}},  // past the warehouse
        {2, 5, 0, 20, -1, {{1, kShortBlade}}, {{15, kDraught}}},    // nothing there
        {2, 1, 0, 7, -1, {{1, kShortBlade}}, {{15, kDraught}}},     // not into the equipment
        {2, 1, 0, 15, -1, {{1, kShortBlade}}, {{15, kDraught}}},    // the draught's cell
        {0, 15, 2, 2, 2, {{1, kShortBlade}, {2, kDraught}}, {}},
        {2, 1, 0, 20, 0, {{2, kDraught}}, {{20, kShortBlade}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.from) + " to " + std::to_string(step.to));
        s_Sent.clear();
        Move(step.fromWindow, step.from, step.toWindow, step.to);
        const auto answers = SentOf(0x24);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(Kept(), step.kept);
        EXPECT_EQ(StoredPlaces(), step.carried);
        if (step.answerWindow < 0) {
            EXPECT_EQ(answers[0], PaddedAnswer(0x24, {0xFF}, 17));
            continue;
        }
        ASSERT_EQ(answers[0].size(), 5u + 12u);
        EXPECT_EQ(answers[0][3], step.answerWindow);
        EXPECT_EQ(answers[0][4], step.to);
        for (const SentFrame& f : s_Sent)
            if (f.bytes[0] == 0xC1 && f.bytes[2] == 0x24) {
                EXPECT_EQ(f.storage.size(), step.kept.size()) << "answered before the store";
            }
    }
    // The warehouse is the account's, there again after a restart; closed, it takes nothing.
    ASSERT_NO_FATAL_FAILURE(Restart());
    s_Sent.clear();
    Open();
    std::vector<std::vector<int>> listed;
    for (const SentFrame& f : s_Sent)
        if (f.bytes[0] == 0xC2 && f.bytes[3] == 0x31)
            for (size_t at = 6; at + 13 <= f.bytes.size(); at += 13)
                listed.push_back({f.bytes[at], GetItemTypeFromBytes(&f.bytes[at + 1]), f.bytes[at + 3]});
    EXPECT_EQ(listed, (std::vector<std::vector<int>>{{2, kDraught, 3}}));
    Request(OnStorageClose, {});
    s_Sent.clear();
    Move(0, 20, 2, 30);
    EXPECT_EQ(SentOf(0x24).back(), PaddedAnswer(0x24, {0xFF}, 17));
    EXPECT_EQ(StoredPlaces(), (std::vector<std::vector<int>>{{20, kShortBlade}}));
}

TEST_F(DevServerStorage, ZenGoesInAndOutWithinWhatEachSideHolds) {
    OnWorldConnectionClosed(0);
    DevProgress p;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
    p.zen = 1000;
    ASSERT_TRUE(SaveDevCharacterProgress("Fighter", p));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    s_Sent.clear();
    Open();
    EXPECT_EQ(SentOf(0x81).back(), (std::vector<uint8_t>{0xC1, 12, 0x81, 1, 0, 0, 0, 0, 0xE8, 3, 0, 0}));
    struct Step {
        uint8_t direction;
        uint32_t amount;
        bool done;
        uint32_t kept, carried;  // after it
    };
    for (const Step& step : {Step{0, 300, true, 300, 700}, Step{1, 500, false, 300, 700}, Step{0, 701, false, 300, 700},
                             Step{0, 0, false, 300, 700}, Step{2, 10, false, 300, 700}, Step{1, 100, true, 200, 800}}) {
        SCOPED_TRACE(std::to_string(step.direction) + " " + std::to_string(step.amount));
        s_Sent.clear();
        Request(OnStorageZen, {step.direction, static_cast<uint8_t>(step.amount), static_cast<uint8_t>(step.amount >> 8), 0, 0});
        const auto answers = SentOf(0x81);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0][3], step.done ? 1 : 0);
        if (step.done) {
            EXPECT_EQ(Dword(answers[0], 4), step.kept);
            EXPECT_EQ(Dword(answers[0], 8), step.carried);
            EXPECT_EQ(StoredAtFirst(0x81).zen, step.carried) << "answered before the store";
        }
        EXPECT_EQ(LoadDevStorageZen("fighter"), step.kept);
        ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
        EXPECT_EQ(p.zen, step.carried);
    }
}

// The lock: set only on a warehouse that holds something, told at each opening, kept over a restart;
// while shut nothing comes out; wrong PINs are refused, five in a row shut the PIN out until the password
// takes the lock off; a PIN's leading zeros drop out as the client sends it.
TEST_F(DevServerStorage, TheLockKeepsAPinAndPasswordAndRefusesWhatItShould) {
    OnWorldConnectionClosed(0);
    DevProgress p;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
    p.zen = 1000;
    ASSERT_TRUE(SaveDevCharacterProgress("Fighter", p));
    ASSERT_TRUE(InsertDevItem("Fighter", {12, kShortBlade, 0, 22}));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    s_Sent.clear();
    Lock(1, 1234, "oak");
    EXPECT_EQ(LockResult(), -1) << "answered with no warehouse open";
    Open();
    EXPECT_EQ(SentOf(0x83).back(), (std::vector<uint8_t>{0xC1, 6, 0x83, 0, 0, 1}));
    struct Step {
        uint8_t mode;
        uint16_t pin;
        const char* password;
        int result;
    };
    const auto play = [](std::initializer_list<Step> steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(std::to_string(step.mode) + " " + std::to_string(step.pin) + " " + step.password);
            s_Sent.clear();
            Lock(step.mode, step.pin, step.password);
            EXPECT_EQ(LockResult(), step.result);
        }
    };
    play({{1, 1234, "oak", 13}, {0, 1234, "", 0}, {2, 0, "oak", 13}});  // an empty warehouse takes no lock
    Request(OnStorageZen, {0, 44, 1, 0, 0});
    Move(0, 12, 2, 0);
    play({{1, 1234, "", 13}, {1, 10000, "oak", 13}, {3, 1234, "oak", 13}, {1, 1234, "oak", 1}, {1, 5678, "elm", 13}});
    // Locked: told at the next opening and after a restart, and shut until the PIN is typed.
    ASSERT_NO_FATAL_FAILURE(Restart());
    s_Sent.clear();
    Open();
    EXPECT_EQ(SentOf(0x83).back(), (std::vector<uint8_t>{0xC1, 6, 0x83, 1, 0, 1}));
    s_Sent.clear();
    Request(OnStorageZen, {1, 100, 0, 0, 0});
    EXPECT_EQ(SentOf(0x81).back().at(3), 0) << "zen out of a shut warehouse";
    Move(2, 0, 0, 20);
    EXPECT_EQ(SentOf(0x24).back(), PaddedAnswer(0x24, {0xFF}, 17)) << "an item out of a shut warehouse";
    play({{0, 4321, "", 10}, {0, 4321, "", 10}, {0, 1234, "", 12}});
    s_Sent.clear();
    Request(OnStorageZen, {1, 100, 0, 0, 0});
    EXPECT_EQ(SentOf(0x81).back().at(3), 1) << "zen out of the opened warehouse";
    Move(2, 0, 0, 20);
    EXPECT_EQ(SentOf(0x24).back().at(3), 0) << "an item out of the opened warehouse";
    Move(0, 20, 2, 0);
    // The next visit is shut again; five wrong PINs shut out the right one, the password helps.
    Open();
    play({{0, 1, "", 10}, {0, 2, "", 10}, {0, 3, "", 10}, {0, 4, "", 10}, {0, 5, "", 10}, {0, 1234, "", 13}});
    DevStorageLock lock;
    ASSERT_TRUE(LoadDevStorageLock("fighter", &lock));
    EXPECT_EQ(lock.wrongPins, DEV_STORAGE_PIN_TRIES);
    EXPECT_TRUE(DevStorageShut(0));
    play({{2, 0, "elm", 11}, {2, 0, "oak", 0}});
    EXPECT_FALSE(LoadDevStorageLock("fighter", &lock));
    EXPECT_FALSE(DevStorageShut(0));
    // A PIN of 0042 arrives as 42, and opens as 42.
    play({{1, 42, "ash", 1}});
    Open();
    play({{0, 42, "", 12}});
}

}  // namespace
