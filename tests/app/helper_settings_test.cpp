// The helper's settings record: the defaults' packing, the unpacking rules, the AE request and answer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../net/request_wire.h"
#include "helper_fixture.h"
#include "receive/pet_handlers.h"

namespace {

// Checks the helper's settings as a byte record: PackSettings turns the fields into it,
// UnpackSettings reads it back, ReceiveHelperSettings takes it out of a frame and SendSettings
// puts it into one. Packed supplies the record that tests patch or wrap in a frame, while the wire
// test works with a helper of its own. WordAt and DwordAt read the record's wider values low byte
// first. Offsets stand here as plain numbers, so a change to the layout has to be made here too.
uint16_t WordAt(const uint8_t* r, int offset) { return static_cast<uint16_t>(r[offset] | (r[offset + 1] << 8)); }
// The top byte is widened before its shift: as a plain int, a byte of 0x80 or more shifted by 24
// would run into the sign bit.
uint32_t DwordAt(const uint8_t* r, int offset) {
    return r[offset] | (r[offset + 1] << 8) | (r[offset + 2] << 16) | (static_cast<uint32_t>(r[offset + 3]) << 24);
}

class HelperSettings : public HelperFixture {
protected:
    std::vector<uint8_t> Packed() const {
        // Filled with 0xCC first, so a byte that PackSettings leaves unwritten shows up where a
        // test expects 0.
        std::vector<uint8_t> record(HELPER_SETTINGS_RECORD_SIZE, 0xCC);
        EXPECT_TRUE(helper.PackSettings(record.data()));
        return record;
    }
};

TEST_F(HelperSettings, DefaultsPackToTheirKnownBytes) {
    const std::vector<uint8_t> r = Packed();
    EXPECT_EQ(r[0], 0xF8);
    // Two ranges share this byte: 8 for pick-up in the high nibble, 6 for hunting in the low one.
    EXPECT_EQ(r[1], 0x86);
    EXPECT_EQ(WordAt(r.data(), 2), 4);
    EXPECT_EQ(r[4], 0xFF);
    EXPECT_EQ(r[5], 0xFF);
    EXPECT_EQ(WordAt(r.data(), 14), 7);
    // Four percentages of 50, kept as tenths in one nibble each.
    EXPECT_EQ(WordAt(r.data(), 22), 0x5555);
    EXPECT_EQ(DwordAt(r.data(), 24), (1u << 0) | (1u << 4) | (1u << 8) | (1u << 23));
    // Runs over the name fields as well, which begin at byte 64 and must be zero while no name is
    // set.
    for (int i = 28; i < HELPER_SETTINGS_RECORD_SIZE; ++i) ASSERT_EQ(r[i], 0) << "byte " << i;
}

TEST_F(HelperSettings, EveryFieldComesBackFromItsRecord) {
    helper.m_iHuntingRange = 3;
    helper.m_iPickRange = 5;
    helper.m_iMaxSecondsAway = 12;
    helper.m_iBasicSkill = 19;
    // The values are skill, use by delay, delay, use by condition, condition source and condition
    // count.
    helper.m_ActivationSkill[0] = {41, 1, 15, 0, 0, 0};
    helper.m_ActivationSkill[1] = {42, 0, 0, 1, 1, 3};
    helper.m_iBuffSkill[2] = 27;
    helper.m_byPotionPercent = 55;  // travels as 5
    helper.m_byPartyHealPercent = 100;
    helper.m_bCombo = helper.m_bAutoRepair = helper.m_bPartyAutoAccept = helper.m_bSpareOption = 1;
    helper.m_bPickMoney = 0;
    helper.m_iPetCommand = 2;
    helper.m_strPickName[0] = "Jewel of Spark";
    helper.m_strPickName[1] = "exactly16charsXY";
    helper.m_strPickName[11] = "twenty characters ok";
    const std::vector<uint8_t> r = Packed();
    // Name fields are 16 bytes apiece. A name of exactly 16 has no closing zero, so reading it
    // back has to stop at the field's end.
    EXPECT_EQ(std::memcmp(&r[64 + 16], "exactly16charsXY", 16), 0);
    EXPECT_EQ(r[64 + 32], 0);  // the next field starts empty

    // A second helper, so a value that UnpackSettings misses can't pass by being left over from
    // the packing side.
    CNewUIHelper back(nullptr);
    back.UnpackSettings(r.data());
    EXPECT_EQ(back.m_iHuntingRange, 3);
    EXPECT_EQ(back.m_iPickRange, 5);
    EXPECT_EQ(back.m_iMaxSecondsAway, 12);
    EXPECT_EQ(back.m_iBasicSkill, 19);
    EXPECT_EQ(back.m_ActivationSkill[0].skill, 41);
    EXPECT_EQ(back.m_ActivationSkill[0].useByDelay, 1);
    EXPECT_EQ(back.m_ActivationSkill[0].delay, 15);
    EXPECT_EQ(back.m_ActivationSkill[1].useByCondition, 1);
    EXPECT_EQ(back.m_ActivationSkill[1].conditionSource, 1);
    EXPECT_EQ(back.m_ActivationSkill[1].conditionCount, 3);
    EXPECT_EQ(back.m_iBuffSkill[2], 27);
    EXPECT_EQ(back.m_byPotionPercent, 50);
    EXPECT_EQ(back.m_byPartyHealPercent, 100);
    EXPECT_EQ(back.m_bCombo, 1);
    EXPECT_EQ(back.m_bAutoRepair, 1);
    EXPECT_EQ(back.m_bPartyAutoAccept, 1);
    EXPECT_EQ(back.m_bSpareOption, 1);
    EXPECT_EQ(back.m_bPickMoney, 0);
    EXPECT_EQ(back.m_bAutoPotion, 1);
    EXPECT_EQ(back.m_iPetCommand, 2);
    EXPECT_EQ(back.m_strPickName[0], "Jewel of Spark");
    EXPECT_EQ(back.m_strPickName[1], "exactly16charsXY");
    EXPECT_EQ(back.m_strPickName[11], "twenty character");
}

TEST_F(HelperSettings, OutOfRangeNibblesFallBackToDefaults) {
    struct Case {
        uint8_t ranges;  // pick range high nibble, hunting range low
        uint16_t percents;
        int hunting, pick, potion, heal, drain, partyHeal;
    };
    // Ranges count from 1 to 8, tenths from 0 to 10. In the third row 0xF1 gives hunting 1 and
    // pick-up 15, which becomes 8; 0xA1B0 gives, from the lowest nibble up, 0, 11, 1 and 10, so
    // potion 0, heal 50 as the fallback, drain 10 and party heal 100.
    const Case cases[] = {
        {0x00, 0x0000, 6, 8, 0, 0, 0, 0},
        {0x99, 0xBCDF, 6, 8, 50, 50, 50, 50},
        {0xF1, 0xA1B0, 1, 8, 0, 50, 10, 100},
        {0x18, 0x0A05, 8, 1, 50, 0, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.ranges));
        std::vector<uint8_t> r = Packed();
        r[1] = c.ranges;
        r[22] = static_cast<uint8_t>(c.percents);
        r[23] = static_cast<uint8_t>(c.percents >> 8);
        helper.UnpackSettings(r.data());
        EXPECT_EQ(helper.m_iHuntingRange, c.hunting);
        EXPECT_EQ(helper.m_iPickRange, c.pick);
        EXPECT_EQ(helper.m_byPotionPercent, c.potion);
        EXPECT_EQ(helper.m_byHealPercent, c.heal);
        EXPECT_EQ(helper.m_byDrainLifePercent, c.drain);
        EXPECT_EQ(helper.m_byPartyHealPercent, c.partyHeal);
        // The next case packs this same helper, so the values just unpacked must not carry over.
        helper.ResetSettings();
    }
}

TEST_F(HelperSettings, ANameEndsAtItsFirstZero) {
    std::vector<uint8_t> r = Packed();
    // The literal is 15 characters and its closing zero, exactly one field, so the second name
    // stays untouched.
    std::memcpy(&r[64], "Ring\0junk tail!", 16);
    helper.UnpackSettings(r.data());
    EXPECT_EQ(helper.m_strPickName[0], "Ring");
    EXPECT_TRUE(helper.m_strPickName[1].empty());
}

TEST_F(HelperSettings, ARecordMarkedEmptyChangesNothing) {
    std::vector<uint8_t> r(HELPER_SETTINGS_RECORD_SIZE, 0);
    r[0] = 0xFF;
    // Would read as pick-up range 2 and hunting range 3 if the mark in byte 0 were ignored.
    r[1] = 0x23;
    r[24] = 0xFF;
    const std::vector<uint8_t> before = Packed();
    helper.UnpackSettings(r.data());
    EXPECT_EQ(Packed(), before);
}

// The AE answer: defaults first, then the record only when the status byte is 0.
TEST_F(HelperSettings, AnswerRestoresDefaultsAndUnpacksOnlyOnStatusZero) {
    // The length is high byte first, unlike the record's words: 0x0105 is 261, five bytes up to
    // the status and 256 of record.
    std::vector<uint8_t> frame = {0xC2, 0x01, 0x05, 0xAE, 0x00};
    helper.m_iHuntingRange = 2;
    std::vector<uint8_t> record = Packed();
    frame.insert(frame.end(), record.begin(), record.end());
    // The record already holds range 2. With 7 in the helper, a 6 afterwards must come from the
    // defaults and a 2 from the record.
    helper.m_iHuntingRange = 7;
    helper.m_bCombo = 1;
    frame[4] = 1;
    ReceiveHelperSettings(frame.data());
    EXPECT_EQ(helper.m_iHuntingRange, 6);
    EXPECT_EQ(helper.m_bCombo, 0);
    frame[4] = 0;
    ReceiveHelperSettings(frame.data());
    EXPECT_EQ(helper.m_iHuntingRange, 2);

    // A status with no record after it: a refusal still restores the defaults; status 0 without the
    // record it announces is dropped.
    const struct {
        uint8_t status;
        int range;
    } bare[] = {{1, 6}, {0, 7}};
    // In the second row 7 survives, so the length has to be checked before the defaults are
    // restored.
    for (const auto& c : bare) {
        helper.m_iHuntingRange = 7;
        const std::vector<uint8_t> answer = {0xC2, 0x00, 0x05, 0xAE, c.status};
        ReceiveHelperSettings(answer.data());
        EXPECT_EQ(helper.m_iHuntingRange, c.range) << int(c.status);
    }
}

TEST(HelperSettingsWire, SendGoesOutAsAPlainC2FrameWithTheRecord) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(109));
    CNewUIHelper helper(nullptr);
    helper.SendSettings();
    const std::vector<uint8_t> frame = wire.Next(5 + HELPER_SETTINGS_RECORD_SIZE);
    ASSERT_EQ(frame.size(), 5u + HELPER_SETTINGS_RECORD_SIZE);
    EXPECT_EQ(std::vector<uint8_t>(frame.begin(), frame.begin() + 5),
              (std::vector<uint8_t>{0xC2, 0x01, 0x05, 0xAE, 0x00}));
    uint8_t record[HELPER_SETTINGS_RECORD_SIZE];
    helper.PackSettings(record);
    EXPECT_EQ(std::vector<uint8_t>(frame.begin() + 5, frame.end()),
              std::vector<uint8_t>(record, record + HELPER_SETTINGS_RECORD_SIZE));
}

}  // namespace
