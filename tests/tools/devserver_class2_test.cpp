// The bowman's quickened draw as the dev server keeps it: a state on its caster, ended by taking its
// buff off, since the client ends no buff by the draw's end message.
#include <gtest/gtest.h>

#include "devserver/world/buffs.h"
#include "devserver_two_heroes.h"

namespace {

class DevServerClass2Draw : public DevServerTwoHeroes {};

TEST_F(DevServerClass2Draw, TheDrawPutsItsBuffOnTheCasterAndTakesItOffWhenItsTimeHasRun) {
    const uint8_t hi = static_cast<uint8_t>(m_Key >> 8), lo = static_cast<uint8_t>(m_Key);
    Tick(1000);
    On(0, OnMagic, {0, 77, hi, lo});
    const std::vector<uint8_t> put = {0xC1, 7, 0x07, 1, hi, lo, 6};
    EXPECT_EQ(To(0, 0x07), std::vector<std::vector<uint8_t>>{put});
    EXPECT_EQ(To(1, 0x07), std::vector<std::vector<uint8_t>>{put});
    s_Sent.clear();
    Tick(1000 + DEV_SKILL_STATE_MS);
    const std::vector<uint8_t> off = {0xC1, 7, 0x07, 0, hi, lo, 6};
    EXPECT_EQ(To(0, 0x07), std::vector<std::vector<uint8_t>>{off});
    EXPECT_EQ(To(1, 0x07), std::vector<std::vector<uint8_t>>{off});
    EXPECT_TRUE(To(0, 0x1B).empty()) << "no end message the client would not take";
    EXPECT_NE(Log().find("skill state: skill 77 on "), std::string::npos);
}

}  // namespace
