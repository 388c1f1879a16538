// A skill used on a target is told back to its caster and to those who see it, so its animation plays.
#include <gtest/gtest.h>

#include "devserver/social/parties.h"
#include "devserver_two_heroes.h"

namespace {

// Trader casts the blade's blow with the blade in hand.
class DevServerSkillUse : public DevServerTwoHeroes {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerTwoHeroes::SetUp());
        ASSERT_NO_FATAL_FAILURE(HoldBladeWithSkill("Trader"));
    }
    std::string ClassSkillRows() const override { return "0\t19\n0\t63\n"; }  // the blade's blow and the party skill
};

TEST_F(DevServerSkillUse, TheCasterAndThoseWhoSeeItAreToldTheSkillItsCasterAndItsTarget) {
    const uint16_t target = 0x0123;
    On(1, OnMagic, {0, 19, static_cast<uint8_t>(target >> 8), static_cast<uint8_t>(target)});
    const std::vector<uint8_t> told = {0xC1, 9, 0x19, 0, 19, static_cast<uint8_t>(m_OtherKey >> 8),
                                       static_cast<uint8_t>(m_OtherKey), static_cast<uint8_t>(0x80 | target >> 8),
                                       static_cast<uint8_t>(target)};
    int caster = 0, seer = 0;
    for (const SentFrame& f : s_Sent) {
        if (f.bytes.size() < 3 || f.bytes[2] != 0x19) continue;
        EXPECT_EQ(f.bytes, told);
        (f.slot == 1 ? caster : seer) += f.slot == 1 || f.slot == 0;
    }
    EXPECT_EQ(caster, 1);
    EXPECT_EQ(seer, 1);
    // Without the mana for it the skill is refused and nobody is told.
    for (int i = 0; i < 200; ++i) On(1, OnMagic, {0, 19, 0x01, 0x23});
    ASSERT_NE(Log().find("too little mana"), std::string::npos);
    s_Sent.clear();
    On(1, OnMagic, {0, 19, 0x01, 0x23});
    for (const SentFrame& f : s_Sent) EXPECT_NE(f.bytes[2], 0x19) << "a refused skill told to slot " << f.slot;
}

// The party skill used on the caster itself: refused, mana and all, in no party; told to the caster and
// the one who sees it once the two are a party.
TEST_F(DevServerSkillUse, ThePartySkillIsToldOnlyInAParty) {
    const auto told = [] {
        int n = 0;
        for (const SentFrame& f : s_Sent) n += f.bytes.size() > 4 && f.bytes[2] == 0x19 && f.bytes[4] == DEV_PARTY_SKILL;
        return n;
    };
    const auto manaTold = [] {
        int n = 0;
        for (const SentFrame& f : s_Sent) n += f.bytes.size() > 2 && f.bytes[2] == 0x27;
        return n;
    };
    const std::vector<uint8_t> cast = {0, DEV_PARTY_SKILL, static_cast<uint8_t>(m_OtherKey >> 8),
                                       static_cast<uint8_t>(m_OtherKey)};
    On(1, OnMagic, cast);
    EXPECT_EQ(told(), 0);
    EXPECT_EQ(manaTold(), 0) << "a refused party skill paid its mana";
    EXPECT_NE(Log().find("refused: the hero is in no party"), std::string::npos);
    ASSERT_EQ(JoinDevParty(1, 0), DEV_PARTY_JOINED);
    s_Sent.clear();
    On(1, OnMagic, cast);
    EXPECT_EQ(told(), 2);
    EXPECT_EQ(manaTold(), 1);
}

}  // namespace
