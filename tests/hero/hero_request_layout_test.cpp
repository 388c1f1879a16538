// The byte layout of the hero's chat, item-use and skill requests and the gates they apply, read back
// off a loopback wire.
#include <gtest/gtest.h>

#include "platform/clock.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/object_records.h"
#include "effects/magic_serial.h"
#include "hero/hero_control.h"
#include "hero/requests/hero_requests.h"
#include "hero/requests/skill_requests.h"
#include "net/request_wire.h"
#include "ui/framework/item_msgbox.h"

namespace {

using nettest::EncryptedSize;

class HeroRequestLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wire.Open(141));
        g_Characters[0].Reset();
        g_pHero = &g_Characters[0];
        std::strcpy(g_pHero->Name, "Brannoc_the");
        g_PotionUseDelay = 0;
        g_byUseItemOption = 0;
    }
    void TearDown() override {
        g_pHero = nullptr;
        g_Characters[0].Reset();
        g_PotionUseDelay = 0;
        g_byUseItemOption = 0;
    }
    // The next request, plain or enciphered as asked.
    std::vector<uint8_t> Next(size_t plainSize, bool encrypted) {
        wire.lastSerial = -1;
        std::vector<uint8_t> frame = wire.Next(encrypted ? EncryptedSize(plainSize) : plainSize);
        EXPECT_EQ(wire.lastSerial >= 0, encrypted);
        return frame;
    }
    nettest::RequestWire wire;
};

TEST_F(HeroRequestLayout, EachRequestCarriesItsFieldsInOrder) {
    const struct {
        const char* name;
        std::function<void()> send;
        bool encrypted;
        std::vector<uint8_t> frame;
    } cases[] = {
        {"area magic", [] {
             const uint16_t saved = g_MagicSerial;
             g_MagicSerial = 8;
             uint8_t slot = 0;
             SendRequestAreaMagic(0x1234, 300, 7, 0xB4, 3, 0x41, -1, &slot);
             g_MagicSerial = saved;
         }, true,
         {0xC1, 13, 0x1E, 0x12, 0x34, 44, 7, 0xB4, 3, 0x41, 0xFF, 0xFF, 9}},
        {"straight attack", [] { SendRequestStraightAttack(0x0265, 0x0A0B); }, true,
         {0xC1, 8, 0x4A, 0x02, 0x65, 0, 0x0A, 0x0B}},
        {"monk targets", [] { SendRequestMonkSkillTargets(0x0104, 0); }, false, {0xC1, 7, 0x4B, 0x01, 0x04, 0, 0}},
        {"use item", [] {
             g_byUseItemOption = 1;
             SendRequestUseItem(5);
         }, true, {0xC1, 6, 0x26, 17, 0, 1}},
    };
    for (const auto& c : cases) {
        c.send();
        EXPECT_EQ(Next(c.frame.size(), c.encrypted), c.frame) << c.name;
    }
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(HeroRequestLayout, AChatLineCarriesTenNameBytesAndAtMostNinetyTextBytes) {
    // A line is cut between characters and always ends in its zero; "\xB0\xA1" is one Hangul syllable.
    const struct {
        size_t length;
        const char* tail;  // appended after length letters
        size_t kept;       // bytes of the line that go out before the zero
    } cases[] = {{0, "", 0},  {5, "", 5},  {89, "", 89}, {90, "", 89},
                 {200, "", 89}, {88, "\xB0\xA1", 88}, {87, "\xB0\xA1", 89}};
    for (const auto& c : cases) {
        std::string line;
        for (size_t i = 0; i < c.length; ++i) line += static_cast<char>('a' + i % 26);
        line += c.tail;
        SendRequestChat(line.c_str());
        const std::vector<uint8_t> frame = Next(3 + 10 + c.kept + 1, false);
        ASSERT_EQ(frame.size(), 14 + c.kept) << c.length;
        EXPECT_EQ(std::string(frame.begin() + 3, frame.begin() + 13), std::string("Brannoc_th")) << c.length;
        EXPECT_EQ(std::string(frame.begin() + 13, frame.end() - 1), line.substr(0, c.kept)) << c.length;
        EXPECT_EQ(frame.back(), 0) << c.length;
    }
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(HeroRequestLayout, AnUnansweredUseHoldsTheNextBackHoweverLongUntilAnAnswer) {
    // The test's own clock, given back however the test ends.
    struct ManualClock {
        ManualClock() { platform::UseManualClock(50000); }
        ~ManualClock() { platform::ResetClockHooks(); }
    } clock;
    g_PotionUseDelay = 0;
    EXPECT_TRUE(SendRequestUseItemOn(20, 33));
    const std::vector<uint8_t> jewel = Next(6, true);
    ASSERT_EQ(jewel.size(), 6u);
    EXPECT_EQ(jewel[3], 20);
    EXPECT_EQ(jewel[4], 33);
    for (uint32_t wait : {3000u, 1000u, 600000u}) {
        platform::ManualClockAdvance(wait);
        EXPECT_FALSE(SendRequestUseItem(1)) << "no time frees the hold, after " << wait << " ms more";
        EXPECT_TRUE(wire.Quiet());
    }
    g_PotionUseDelay = 0;  // what every answer to a use does
    EXPECT_TRUE(SendRequestUseItem(1));
    EXPECT_EQ(Next(6, true)[3], 13);
}

TEST_F(HeroRequestLayout, TheMakersWordAndTheItemUseDelayHoldRequestsBack) {
    // One item use at a time until an answer sets the delay back.
    EXPECT_TRUE(SendRequestUseItem(0));
    EXPECT_EQ(g_PotionUseDelay, 10);
    EXPECT_EQ(Next(6, true)[3], 12);
    EXPECT_FALSE(SendRequestUseItem(1));
    EXPECT_TRUE(wire.Quiet());
    g_PotionUseDelay = 0;
    EXPECT_TRUE(SendRequestUseItem(2));
    EXPECT_EQ(Next(6, true)[3], 14);

    // The maker's word keeps the area and straight attacks home, not the monk's target list.
    std::strcpy(g_pHero->Name, "xHalvorn");
    SendRequestAreaMagic(1, 2, 3, 4, 0, 0, 0, nullptr);
    SendRequestStraightAttack(1, 2);
    EXPECT_TRUE(wire.Quiet());
    SendRequestMonkSkillTargets(1, 2);
    EXPECT_EQ(Next(7, false), (std::vector<uint8_t>{0xC1, 7, 0x4B, 0, 1, 0, 2}));
    std::strcpy(g_pHero->Name, "xhalvorn");
    SendRequestStraightAttack(1, 2);
    EXPECT_EQ(Next(8, true), (std::vector<uint8_t>{0xC1, 8, 0x4A, 0, 1, 0, 0, 2}));
}

}  // namespace
