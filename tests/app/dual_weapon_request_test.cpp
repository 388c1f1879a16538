// The dual-weapon class's magic request and dash on a manual clock, read back off a loopback wire.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "characters/dualweapon/monk_system.h"
#include "core/math_3d.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "hero/requests/skill_requests.h"
#include "net/request_wire.h"
#include "platform/clock.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace {

// Drives CMonkSystem's skill requests and dash through the client's own globals and checks the
// bytes that reach a loopback wire. A test sends a request, then either reads the next frame and
// compares it with the one Magic builds, or expects the wire to stay quiet. The sends share
// g_SkillRequestTick, which is measured against the manual clock, so tests step the clock whenever
// spacing must not decide the result. The hero's name, the active world and the terrain attributes
// can also stop a request or dash, so the fixture sets them to values that let one through.
constexpr uint32_t kStart = 100000;

// An encrypted request's size on the wire for its plain frame size.
using nettest::EncryptedSize;

// Builds the expected frame after decryption: type, total length 7, code 0x19, then skill and key
// with the high byte first. Skill 262 is 0x0106 and key 0x1234, which gives C1 07 19 01 06 12 34.
std::vector<uint8_t> Magic(int skill, int key) {
    return {0xC1, 0x07, 0x19, static_cast<uint8_t>(skill >> 8), static_cast<uint8_t>(skill),
            static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
}

class DualWeaponRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wire.Open(137));
        platform::UseManualClock(kStart);
        // Slot 0 serves as the hero and slot 3 as the dash target.
        for (int i : {0, 3}) g_Characters[i].Reset();
        m_pSavedHero = g_pHero;
        g_pHero = &g_Characters[0];
        std::strcpy(g_pHero->Name, "Rivka");
        m_SavedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 0;
        // With the clock at 100000, a zero stamp lies far outside the spacing, so a test's first
        // request is not held back.
        g_SkillRequestTick = 0;
        std::memset(g_TerrainAttribute, 0, sizeof(g_TerrainAttribute));
    }
    void TearDown() override {
        platform::ResetClockHooks();
        g_pHero = m_pSavedHero;
        for (int i : {0, 3}) g_Characters[i].Reset();
        g_MapManager.WorldActive = m_SavedWorld;
        g_SkillRequestTick = 0;
        std::memset(g_TerrainAttribute, 0, sizeof(g_TerrainAttribute));
    }
    // The next magic request, checked to have travelled enciphered.
    std::vector<uint8_t> NextMagic() {
        // Clearing the serial first keeps one left by an earlier enciphered frame from satisfying
        // the check below.
        wire.lastSerial = -1;
        std::vector<uint8_t> frame = wire.Next(EncryptedSize(7));
        EXPECT_GE(wire.lastSerial, 0) << "sent in the clear";
        return frame;
    }

    nettest::RequestWire wire;
    CMonkSystem monk;
    int m_SavedWorld = 0;
    CHARACTER* m_pSavedHero = nullptr;
};

TEST_F(DualWeaponRequestTest, MagicRequestsAreSpacedUnlessExempt) {
    monk.SendSkillRequest(262, 0x1234);
    EXPECT_EQ(NextMagic(), Magic(262, 0x1234));
    EXPECT_EQ(g_SkillRequestTick, kStart);

    // Exactly 300 ms is still too soon. The limit is strict, so the request one millisecond later,
    // at 301, goes out.
    platform::ManualClockAdvance(300);
    monk.SendSkillRequest(262, 0x1234);
    EXPECT_TRUE(wire.Quiet()) << "300 ms after the last one";
    EXPECT_EQ(g_SkillRequestTick, kStart) << "a dropped request leaves the time";

    platform::ManualClockAdvance(1);
    monk.SendSkillRequest(558, 0x0102);
    EXPECT_EQ(NextMagic(), Magic(558, 0x0102));

    // Exempt skills go at once and still renew the time, which then holds a spaced skill back.
    for (int skill : {40, 43, 261, 263, 336, 339, 342, 392, 552, 555, 559}) {
        // One millisecond is far inside the spacing, so only the exemption can let these through.
        // It also changes the clock each round, which would expose a stamp that was not renewed.
        platform::ManualClockAdvance(1);
        monk.SendSkillRequest(skill, 7);
        EXPECT_EQ(NextMagic(), Magic(skill, 7)) << skill;
        EXPECT_EQ(g_SkillRequestTick, platform::GetTickCount()) << skill;
    }
    platform::ManualClockAdvance(300);
    monk.SendSkillRequest(264, 7);
    EXPECT_TRUE(wire.Quiet());

    // A time stamp ahead of the clock holds requests too.
    g_SkillRequestTick = platform::GetTickCount() + 200;
    monk.SendSkillRequest(264, 7);
    EXPECT_TRUE(wire.Quiet());
    // The gap counts in both directions: a stamp 200 ms ahead holds the request, one 301 ms ahead
    // lets it go.
    g_SkillRequestTick = platform::GetTickCount() + 301;
    monk.SendSkillRequest(264, 7);
    EXPECT_EQ(NextMagic(), Magic(264, 7));
}

TEST_F(DualWeaponRequestTest, SiegeSkillsStayHomeOutsideTheSiege) {
    // The stamp is still 0 and refused sends leave it there, so spacing cannot be what stops these
    // skills.
    for (int skill : {44, 45, 46, 57, 73, 74, 269}) {
        monk.SendSkillRequest(skill, 1);
        EXPECT_FALSE(IsSkillAllowedOnMap(skill)) << skill;
    }
    EXPECT_TRUE(wire.Quiet());
    EXPECT_EQ(g_SkillRequestTick, 0u);
    // The siege-warfare world without a running siege allows them no more.
    for (int world = 0; world < 100; ++world) {
        if (!CMapManager::IsSiegeWarfareWorld(world)) continue;
        g_MapManager.WorldActive = world;
        EXPECT_FALSE(IsSkillAllowedOnMap(44)) << world;
    }
    g_MapManager.WorldActive = 0;
    // Several of these numbers border the refused ones: 43 and 47 enclose 44 to 46, while 268 and
    // 270 enclose 269.
    for (int skill : {41, 43, 47, 268, 270}) EXPECT_TRUE(IsSkillAllowedOnMap(skill)) << skill;
    monk.SendSkillRequest(268, 1);
    EXPECT_EQ(NextMagic(), Magic(268, 1));
}

// The match is a case-sensitive substring search: extra letters around the word still block the
// request, while another case or one missing letter lets it pass.
TEST_F(DualWeaponRequestTest, TheMakersWordAnywhereInTheNameKeepsRequestsHome) {
    const struct {
        const char* name;
        bool sent;
    } names[] = {{"Halvorn", false}, {"xHalvorn", false}, {"aHalvornb", false}, {"halvorn", true},
                 {"Halvor", true},   {"Halvon", true},    {"HALVORN", true},   {"Hal", true}};
    for (const auto& n : names) {
        std::strcpy(g_pHero->Name, n.name);
        // A full second clears the 300 ms spacing, leaving the name as the only thing that
        // decides.
        platform::ManualClockAdvance(1000);
        const uint32_t before = g_SkillRequestTick;
        monk.SendSkillRequest(262, 5);
        if (n.sent) {
            EXPECT_EQ(NextMagic(), Magic(262, 5)) << n.name;
        } else {
            EXPECT_TRUE(wire.Quiet()) << n.name;
            EXPECT_EQ(g_SkillRequestTick, before) << n.name;
        }
    }
}

// Tiles are 100 units wide. The aim point (1550, 1050) lies in tile (15, 10), and attribute bits
// 0x0004 or 0x0008 there refuse the dash. Otherwise the hero, 500 units away at (1050, 1050),
// stops 100 short at x 1450, which is tile (14, 10).
TEST_F(DualWeaponRequestTest, TheDashStopsOneTileShortUnlessTheTileIsClosed) {
    CHARACTER& hero = *g_pHero;
    CHARACTER& target = g_Characters[3];
    // The magic request carries this key, not the character index 3 passed to the dash.
    target.Key = 0x0203;
    // The target stands away from the aim point on purpose, so the checks can tell which of the
    // two positions each step uses.
    target.Object.Position[0] = 1620.0f, target.Object.Position[1] = 1260.0f;
    hero.Object.CurrentAction = 248;
    const int checkTile = GetTerrainIndex(15, 10);
    const struct {
        uint16_t attribute;
        bool dashes;
    } tiles[] = {{0x0004, false}, {0x0008, false}, {0x000C, false}, {0x0001, true}, {0x0002, true}, {0x0010, true}};
    for (const auto& t : tiles) {
        // A successful dash overwrites the aim point and heading, so each row sets them again.
        hero.Object.Position[0] = 1050.0f, hero.Object.Position[1] = 1050.0f, hero.Object.Angle[2] = 0.0f;
        hero.SkillTargetPosition[0] = 1550.0f, hero.SkillTargetPosition[1] = 1050.0f;
        g_TerrainAttribute[checkTile] = t.attribute;
        platform::ManualClockAdvance(1000);
        EXPECT_EQ(monk.DashToTarget(&hero, 3, 262), t.dashes) << t.attribute;
        if (!t.dashes) {
            EXPECT_TRUE(wire.Quiet()) << t.attribute;
            EXPECT_EQ(hero.SkillTargetPosition[0], 1550.0f);
            continue;
        }
        // The position frame goes first, in plain form, and the magic request follows. Reading
        // them in the other order would fail.
        EXPECT_EQ(wire.Next(5), (std::vector<uint8_t>{0xC1, 0x05, 0x15, 14, 10})) << t.attribute;
        EXPECT_EQ(NextMagic(), Magic(262, 0x0203));
        // After the dash the aim point becomes the target's real position, and the heading below
        // is computed towards that as well.
        EXPECT_EQ(hero.SkillTargetPosition[0], 1620.0f);
        EXPECT_EQ(hero.SkillTargetPosition[1], 1260.0f);
        EXPECT_EQ(hero.Object.Angle[2], CalcAngle(1050.0f, 1050.0f, 1620.0f, 1260.0f));
    }

    // A diagonal approach stops a tile-length short on the line: (1550, 1550) from (1050, 1050).
    g_TerrainAttribute[checkTile] = 0;
    // The line is about 707 units long. Stopping 100 short covers about 429 on each axis, so the
    // hero ends near (1479, 1479), in tile (14, 14).
    hero.SkillTargetPosition[0] = 1550.0f, hero.SkillTargetPosition[1] = 1550.0f;
    platform::ManualClockAdvance(1000);
    EXPECT_TRUE(monk.DashToTarget(&hero, 3, 262));
    EXPECT_EQ(wire.Next(5), (std::vector<uint8_t>{0xC1, 0x05, 0x15, 14, 14}));
    EXPECT_EQ(NextMagic(), Magic(262, 0x0203));

    // No target: nothing.
    for (int index : {-1, -5, 400, 1000}) {
        // Moving the clock on rules out spacing as the reason nothing is sent.
        platform::ManualClockAdvance(1000);
        EXPECT_FALSE(monk.DashToTarget(&hero, index, 262)) << index;
    }
    EXPECT_TRUE(wire.Quiet());

    // Past the window of action 249 the body keeps its heading.
    hero.Object.CurrentAction = 249;
    hero.Object.Angle[2] = 33.0f;
    // The third argument decides here: 2 keeps the heading at 33, while 1 with the same two floats
    // lets the hero turn in the last case.
    monk.SetEffectWindow(1.0f, 2.0f, 2);
    hero.SkillTargetPosition[0] = 1550.0f, hero.SkillTargetPosition[1] = 1050.0f;
    platform::ManualClockAdvance(1000);
    EXPECT_TRUE(monk.DashToTarget(&hero, 3, 558));
    EXPECT_EQ(hero.Object.Angle[2], 33.0f);
    EXPECT_EQ(wire.Next(5), (std::vector<uint8_t>{0xC1, 0x05, 0x15, 14, 10}));
    EXPECT_EQ(NextMagic(), Magic(558, 0x0203));
    // Inside the window it turns.
    monk.SetEffectWindow(1.0f, 2.0f, 1);
    hero.SkillTargetPosition[0] = 1550.0f, hero.SkillTargetPosition[1] = 1050.0f;
    platform::ManualClockAdvance(1000);
    EXPECT_TRUE(monk.DashToTarget(&hero, 3, 558));
    EXPECT_NE(hero.Object.Angle[2], 33.0f);
}

}  // namespace
