// The crown-switch records from the siege message and the event result reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/event_records.h"

namespace {

// Builds a crown-switch frame the way the message lays it out: the key high byte first in bytes 4
// and 5 (322 is 0x0142, so 0x01 then 0x42), two state bytes, then the guild and player names. The
// size checks let a test ask for a shorter frame without writing past the vector.
std::vector<uint8_t> CrownFrame(int key, uint8_t s1, uint8_t s2, const char* guild, const char* name, size_t size = 26) {
    std::vector<uint8_t> f(size, 0);
    f[0] = 0xC1;
    f[1] = static_cast<uint8_t>(size);
    f[2] = 0xB2;
    f[3] = 0x20;
    if (size > 5) {
        f[4] = static_cast<uint8_t>(key >> 8);
        f[5] = static_cast<uint8_t>(key);
    }
    if (size > 7) {
        f[6] = s1;
        f[7] = s2;
    }
    if (size >= 26) {
        // A name that fills its field gets no terminator: "GUILDFUL" takes bytes 8 to 15 and
        // "TenLetters" bytes 16 to 25, the last of the frame.
        std::memcpy(&f[8], guild, std::min<size_t>(8, std::strlen(guild)));
        std::memcpy(&f[16], name, std::min<size_t>(10, std::strlen(name)));
    }
    return f;
}

}  // namespace

TEST(CrownSwitches, FirstMessageAllocatesAndFillsTheSwitchOfItsKey) {
    FreeCrownSwitches();
    const std::vector<uint8_t> frame = CrownFrame(322, 1, 9, "GUILDFUL", "TenLetters");
    EXPECT_TRUE(StoreCrownSwitchInfo(frame.data()));
    ASSERT_NE(g_pCrownSwitches, nullptr);
    const CrownSwitchRecord& first = g_pCrownSwitches[0];
    EXPECT_EQ(first.state1, 1);
    EXPECT_EQ(first.state2, 9);
    // Passes only if the record ends the name itself, as the frame holds no zero after it.
    EXPECT_STREQ(first.guildName, "GUILDFUL");
    EXPECT_STREQ(first.playerName, "TenLetters");
    EXPECT_EQ(g_pCrownSwitches[1].state1, 0);
    EXPECT_STREQ(g_pCrownSwitches[1].playerName, "");

    EXPECT_TRUE(StoreCrownSwitchInfo(CrownFrame(323, 2, 0, "Owls", "Nim").data()));
    EXPECT_STREQ(g_pCrownSwitches[1].guildName, "Owls");
    EXPECT_STREQ(g_pCrownSwitches[0].playerName, "TenLetters");
    // A frame cut after its key: the fields it lacks read as zero.
    EXPECT_TRUE(StoreCrownSwitchInfo(CrownFrame(322, 5, 5, "", "", 6).data()));
    // Switch 0 held state 1 and a guild name, so the zeros show that a short frame overwrites old
    // values.
    EXPECT_EQ(g_pCrownSwitches[0].state1, 0);
    EXPECT_STREQ(g_pCrownSwitches[0].guildName, "");
    EXPECT_TRUE(FreeCrownSwitches());
    EXPECT_EQ(g_pCrownSwitches, nullptr);
}

TEST(EventResult, ClearEmptiesBothSides) {
    EventResultRecord r;
    // Nonzero filler, so that each zero below must come from the clear.
    std::memset(&r, 0x41, sizeof r);
    ClearEventResult(&r);
    EXPECT_EQ(r.state, 0);
    EXPECT_EQ(r.firstScore, 0);
    EXPECT_EQ(r.secondScore, 0);
    for (char c : r.firstName) EXPECT_EQ(c, 0);
    for (char c : r.secondName) EXPECT_EQ(c, 0);
    ClearEventResult(nullptr);
}
