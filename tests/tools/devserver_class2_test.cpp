// The bowman's quickened draws as the dev server keeps them: a state on their caster, ended by taking its
// buff off, since the client ends no buff by a draw's end message.
#include <gtest/gtest.h>

#include <string>

#include "devserver/world/buffs.h"
#include "devserver_two_heroes.h"

namespace {

class DevServerClass2Draw : public DevServerTwoHeroes {
protected:
    std::string ClassSkillRows() const override { return "0\t77\n0\t441\n"; }  // the two draws
};

TEST_F(DevServerClass2Draw, TheDrawPutsItsBuffOnTheCasterAndTakesItOffWhenItsTimeHasRun) {
    const uint8_t hi = static_cast<uint8_t>(m_Key >> 8), lo = static_cast<uint8_t>(m_Key);
    struct Draw {
        uint16_t skill;
        uint8_t buff;
    };
    uint32_t now = 1000;
    for (const Draw draw : {Draw{77, 6}, Draw{441, 143}}) {
        SCOPED_TRACE(draw.skill);
        s_Sent.clear();
        Tick(now);
        On(0, OnMagic, {static_cast<uint8_t>(draw.skill >> 8), static_cast<uint8_t>(draw.skill), hi, lo});
        const std::vector<uint8_t> put = {0xC1, 7, 0x07, 1, hi, lo, draw.buff};
        EXPECT_EQ(To(0, 0x07), std::vector<std::vector<uint8_t>>{put});
        EXPECT_EQ(To(1, 0x07), std::vector<std::vector<uint8_t>>{put});
        s_Sent.clear();
        now += DEV_SKILL_STATE_MS;
        Tick(now);
        const std::vector<uint8_t> off = {0xC1, 7, 0x07, 0, hi, lo, draw.buff};
        EXPECT_EQ(To(0, 0x07), std::vector<std::vector<uint8_t>>{off});
        EXPECT_EQ(To(1, 0x07), std::vector<std::vector<uint8_t>>{off});
        EXPECT_TRUE(To(0, 0x1B).empty()) << "no end message the client would not take";
        EXPECT_NE(Log().find("skill state: skill " + std::to_string(draw.skill) + " on "), std::string::npos);
        now += 1000;
    }
}

}  // namespace
